// The device list: the one-time scale migration, the statement and its
// order, the column texts, the rows each operation keeps over drivers played
// by the driver program, and the schedule time.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvharm.h"
#include "devices/Dtrvlika.h"
#include "devices/Utrvstzw.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlido.h"
#include "devices/Utrvopka.h"
#include "devices/Utrvzlec.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Velcont.h"
#include "tests/devices/ZleceniaTestSupport.h"
#include "tests/support/IdyListy.h"
#include "tests/support/Komunikat.h"
#include "tests/support/Wiersze.h"
#include "vcl/core/Registry.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace trvtest;

namespace {

std::vector<int> Posortowane(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class ListaKas : public WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep przy Rynku 12');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny) values "
        "(1, 1, 2, 'Kasa przy wejściu', 1, 'ELZAB_ALFA', 1), (2, 1, 1, 'Kasa główna', 1, '', 1),"
        "(3, 2, 2, 'Kasa stoisko mięsne', 1, 'WG_Dibal', 1), (4, 1, 5, 'Kasa stara', 1, 'ELZAB_ALFA', 0),"
        "(5, 1, 3, 'Waga etykietująca', 1, 'wg_dibal ', 1), (6, 1, 3, 'Drukarka Posnet', 3, 'POSNET', 1),"
        "(7, 1, 9, 'Terminal płatniczy', 7, '', 1), (8, 1, 4, 'Kasa bez magazynu', 1, '', 1);"
        "update Kasa set MagId = 99 where KasaId = 8;"
        "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (1, 'PoziomCen', ' 2 '), (2, 'PoziomCen', 'x');");
  }
  TDataModulePtr<TDmTRVListaKas> Lista(std::uint8_t operacja) {
    return MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), operacja, nullptr, nullptr, nullptr);
  }
  int Rodzaj(int id) {
    TKMQuery q(nullptr);
    trvtest::Otworz(q, *baza, "select Rodzaj from Kasa where KasaId = " + std::to_string(id));
    return q.GetFields()->GetField(0)->GetAsInteger();
  }
};

TEST_F(ListaKas, TheFirstRefreshTurnsTillsWithAScaleCodeIntoScalesOnce) {
  auto lista = Lista(0);
  lista->UstawSortowanie("Numer");
  lista->Odswiez();
  EXPECT_EQ(IdyListy(lista.get()), (std::vector<int>{2, 1}));
  EXPECT_EQ(Rodzaj(3), 2);
  EXPECT_EQ(Rodzaj(5), 2);
  EXPECT_EQ(Rodzaj(1), 1);
  // With a scale in the database nothing is turned any more.
  baza->ExecSQL("update Kasa set Rodzaj = 1, Typ = 'WG_Bizerba' where KasaId = 5");
  lista->Odswiez();
  EXPECT_EQ(Rodzaj(5), 1);
  EXPECT_EQ(Posortowane(IdyListy(lista.get())), (std::vector<int>{1, 2, 5}));
}

TEST_F(ListaKas, TheDatabaseFlagKeepsTillsWithAScaleCode) {
  baza->SetBlokadaMigracjiWag(true);
  auto lista = Lista(0);
  lista->Odswiez();
  EXPECT_EQ(Rodzaj(3), 1);
  EXPECT_EQ(Posortowane(IdyListy(lista.get())), (std::vector<int>{1, 2, 3, 5}));
}

TEST_F(ListaKas, ColumnTextsOfTheDriverTheActiveFlagTheKindAndThePriceLevel) {
  baza->SetBlokadaMigracjiWag(true);
  auto lista = Lista(5);
  lista->FiltrAktywnych = 2;
  lista->UstawSortowanie("KasaId");
  lista->Odswiez();
  // Kind 7 and a device of a missing warehouse never show.
  EXPECT_EQ(IdyListy(lista.get()), (std::vector<int>{1, 2, 3, 4, 5}));
  struct {
    int id;
    const char* typ;
    const char* aktywny;
    const char* rodzaj;
    const char* poziom;
    const char* magazyn;
  } const wiersze[] = {
      {1, "ELZAB_ALFA", "aktywna", "Kasa", "noc.", "Magazyn główny"},
      {2, "<nie wybrany>", "aktywna", "Kasa", "det.", "Magazyn główny"},
      {4, "ELZAB_ALFA", "usunięta", "Kasa", "", "Magazyn główny"},
      {3, "WG_Dibal", "aktywna", "Kasa", "", "Sklep przy Rynku 12"},
  };
  for (const auto& w : wiersze) {
    SCOPED_TRACE(w.id);
    ASSERT_TRUE(lista->Znajdz(w.id, -1));
    EXPECT_EQ(lista->Query->FieldByName("Typ")->GetDisplayText(), w.typ);
    EXPECT_EQ(lista->Query->FieldByName("Aktywny")->GetDisplayText(), w.aktywny);
    EXPECT_EQ(lista->Query->FieldByName("Rodzaj")->GetDisplayText(), w.rodzaj);
    EXPECT_EQ(lista->Query->FieldByName("PoziomCen")->GetDisplayText(), w.poziom);
    EXPECT_EQ(lista->Query->FieldByName("NazwaMagazynu")->GetAsString(), w.magazyn);
  }
  lista->Znajdz(1, -1);
  AnsiString opis;
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "[2] Kasa przy wejściu");
}

TEST_F(ListaKas, TheSortFieldGivesItsOrderClause) {
  baza->SetBlokadaMigracjiWag(true);
  const struct {
    const char* pole;
    bool rosnaco;
    const char* koniec;
  } przypadki[] = {
      {"poziomcen", false, "order by KP.ParWartosc desc, K.Numer asc, K.KasaId asc"},
      {"Numer", true, "order by K.Numer asc, K.KasaId asc"},
      {"NazwaMagazynu", false, "order by NazwaMagazynu desc, K.Numer asc, K.KasaId asc"},
      {"Stanowisko", true, "order by Stanowisko asc, K.Numer asc, K.KasaId asc"},
      {"KasaId", false, "order by K.KasaId desc"},
      {"Rodzaj", false, "order by K.KasaId asc"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pole);
    auto lista = Lista(0);
    lista->UstawSortowanie(p.pole);
    lista->UstawRosnaco(p.rosnaco);
    lista->Odswiez();
    const std::string sql = Trim(lista->Query->GetSQL()->GetText());
    EXPECT_TRUE(sql.ends_with(p.koniec)) << sql;
  }
  AnsiString pole = "nazwa";
  EXPECT_TRUE(Lista(0)->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "Nazwa");
  pole = "NazwaTypu";
  EXPECT_FALSE(Lista(0)->CzyPoleSortowania(pole));
}

TEST_F(ListaKas, KindsOutsideTheOperationOpenAnEmptyListWithoutAStatement) {
  auto lista = Lista(0);
  lista->Rodzaje = {3};
  lista->Odswiez();
  EXPECT_TRUE(lista->Query->GetOpenEmpty());
  EXPECT_EQ(lista->GetIlosc(), 0);
  // The document windows' constructor narrows a fiscal-printer list.
  auto drukarki = MakeDataModule<TDmTRVListaKas>(nullptr, nullptr, nullptr, nullptr, std::uint8_t{3}, wykazy.get());
  drukarki->Odswiez();
  EXPECT_EQ(IdyListy(drukarki.get()), (std::vector<int>{6}));
}

TEST_F(ListaKas, ScheduleTimeIsClampedAndTheEditedEntrysChangeReported) {
  auto lista = Lista(6);
  lista->UstawGodzineHarmonogramu(25);
  lista->UstawMinuteHarmonogramu(-3);
  lista->UstawDzienHarmonogramu(4);
  EXPECT_EQ(lista->Godzina, 23);
  EXPECT_EQ(lista->Minuta, 0);
  int d = -9, g = -9, m = -9;
  lista->PoprzedniaGodzina = 7;
  EXPECT_FALSE(lista->PodajZmianeTerminu(d, g, m));
  EXPECT_EQ(d, 4);
  EXPECT_EQ(g, 7);
  lista->PoprzedniDzien = 4;
  lista->PoprzedniaGodzina = 23;
  EXPECT_FALSE(lista->PodajZmianeTerminu(d, g, m));
  lista->PoprzedniaMinuta = 30;
  EXPECT_TRUE(lista->PodajZmianeTerminu(d, g, m));
  EXPECT_EQ(m, 30);
}

TEST_F(ListaKas, OnlyOperationsThatPlanKeepTheSchedule) {
  auto harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
  for (int op = 0; op <= 14; ++op) {
    auto lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), static_cast<std::uint8_t>(op),
                                                harmonogram.get(), nullptr, nullptr);
    const bool planuje = (op >= 6 && op <= 9) || op == 12 || op == 13;
    EXPECT_EQ(lista->Harmonogram != nullptr, planuje) << op;
  }
}

// ---------------------------------------------------------------- drivers of the driver program

const char* const Skrypty[] = {
    R"J({"typ": 1, "nazwa": "Elzab Alfa (kasy)", "kod": "KS_ALFA", "kontekst": 11,
        "wlasciwosci": {"102": "1", "103": "1", "104": "1", "105": "1"},
        "parametry": {"103": [{"rodzaj": 4, "nazwa": "MaksTowarow", "tytul": "Najwięcej towarów w paczce",
                               "domyslna": "500", "minimum": "1", "maksimum": "9999", "tag": 1}]},
        "odpowiedzi": {"SerKasJakSzukacParagonu": [{"w": 1, "o": {"p": 15}}]}})J",
    R"J({"typ": 1, "nazwa": "Novitus Beta", "kod": "KS_BETA", "kontekst": 12, "wlasciwosci": {"102": "1"}})J",
    R"J({"typ": 1, "nazwa": "Kasa Gamma", "kod": "KS_GAMMA", "kontekst": 13, "wlasciwosci": {"104": "1"},
        "odpowiedzi": {"SerKasJakSzukacParagonu": [{"w": 0}]}})J",
    R"J({"typ": 2, "nazwa": "Waga etykietująca", "kod": "WG_ETYKIETA", "kontekst": 14, "wlasciwosci": {"105": "1"}})J",
    R"J({"typ": 6, "nazwa": "Sprawdzarka sieciowa", "kod": "SC_601", "kontekst": 15, "wlasciwosci": {"601": "1"}})J",
    R"J({"typ": 6, "nazwa": "Sprawdzarka cen", "kod": "SC_CENY", "kontekst": 16})J",
    R"J({"typ": 10, "nazwa": "Licznik przy wejściu", "kod": "LK_WEJSCIE", "kontekst": 17})J",
    R"J({"typ": 5, "nazwa": "Posnet Thermal", "kod": "DF_POSNET", "kontekst": 18})J",
};

// One driver peer per script of Skrypty, the scripts' files in a new folder;
// the list holds the drivers.
void UruchomSterowniki(TempDir*& katalog, std::vector<std::unique_ptr<TTRVSterownikZewnetrzny>>*& sterowniki,
                       TList*& lista) {
  katalog = new TempDir();
  sterowniki = new std::vector<std::unique_ptr<TTRVSterownikZewnetrzny>>;
  lista = new TList;
  int i = 0;
  for (const char* skrypt : Skrypty) {
    const std::string plik = katalog->File("s" + std::to_string(i++) + ".json");
    WriteFile(plik, skrypt);
    sterowniki->push_back(TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", plik}));
    lista->Add(sterowniki->back().get());
  }
}

class OperacjeListy : public DbTest {
protected:
  static void SetUpTestSuite() {
    UruchomSterowniki(katalog, sterowniki, lista);
    sterowniki->back()->FlagaDrukarki = 1;
  }
  static void TearDownTestSuite() {
    delete lista;
    delete sterowniki;
    delete katalog;
  }
  void SetUp() override {
    DbTest::SetUp();
    baza->SetBlokadaMigracjiWag(true);
    const std::string tu = "'" + baza->GetNazwaStanowiska() + "'";
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko) values "
        "(1, 1, 1, 'Kasa 1', 1, 'ks_alfa', " + tu + "), (2, 1, 2, 'Kasa 2', 1, 'KS_BETA', " + tu + "),"
        "(3, 1, 3, 'Kasa na zapleczu', 1, 'KS_ALFA', 'KASA-ZAPLECZE'), (4, 1, 4, 'Kasa 4', 1, 'KS_NIEZNANY', " + tu + "),"
        "(5, 1, 1, 'Waga', 2, 'WG_ETYKIETA', " + tu + "), (6, 1, 1, 'Sprawdzarka 1', 4, 'SC_601', " + tu + "),"
        "(7, 1, 2, 'Sprawdzarka 2', 4, 'SC_CENY', " + tu + "), (8, 1, 1, 'Licznik', 5, 'LK_WEJSCIE', " + tu + "),"
        "(9, 1, 2, 'Licznik stary', 5, '', " + tu + "), (10, 1, 1, 'Drukarka 1', 3, 'DF_POSNET', " + tu + "),"
        "(11, 1, 2, 'Drukarka 2', 3, '', " + tu + "), (12, 1, 5, 'Kasa 5', 1, 'KS_GAMMA', " + tu + "),"
        "(13, 1, 1, 'Terminal', 7, 'KS_ALFA', " + tu + ")");
  }
  static TempDir* katalog;
  static std::vector<std::unique_ptr<TTRVSterownikZewnetrzny>>* sterowniki;
  static TList* lista;
};

TempDir* OperacjeListy::katalog = nullptr;
std::vector<std::unique_ptr<TTRVSterownikZewnetrzny>>* OperacjeListy::sterowniki = nullptr;
TList* OperacjeListy::lista = nullptr;

TEST_F(OperacjeListy, EachOperationKeepsTheRowsItsDriversCanServe) {
  const struct {
    int operacja;
    int program;
    bool tylkoSprawdzarki;
    bool zDokumentem;
    std::vector<int> idy;
  } przypadki[] = {
      {0, 4, false, false, {1, 2, 3, 4, 12}},
      {1, 4, false, false, {11}},
      {2, 4, false, false, {10}},
      {3, 4, false, false, {10, 11}},
      {4, 4, false, false, {1, 2, 3, 4, 10, 11, 12}},
      {5, 4, false, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12}},
      {6, 4, false, false, {1, 2, 3, 5, 7, 12}},
      {6, 4, true, false, {1, 2, 5, 7, 12}},
      {7, 4, false, false, {1, 2, 3, 5, 7, 12}},
      {7, 4, true, false, {}},
      {8, 4, false, false, {1, 2, 3, 12}},
      {8, 4, true, false, {1, 2, 12}},
      {9, 4, false, false, {1, 3}},
      {9, 4, true, false, {}},
      {10, 4, false, false, {1, 2, 3}},
      {10, 4, true, false, {1, 2}},
      {10, 4, false, true, {1, 2, 3, 10, 11, 12}},
      {11, 4, false, false, {}},
      {11, 7, false, false, {1, 2, 5, 6, 7, 8, 12}},
      {11, 7, true, false, {6, 8}},
      {11, 3, true, false, {1, 2, 5, 7, 12}},
      {11, 13, true, false, {1, 2, 5, 7, 12}},
      {11, 13, false, false, {}},
      {12, 4, false, false, {1, 3, 5}},
      {13, 4, false, false, {8}},
      {14, 4, false, false, {1, 2, 3, 4, 12}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE("operacja " + std::to_string(p.operacja) + ", program " + std::to_string(p.program) +
                 (p.tylkoSprawdzarki ? ", 363" : "") + (p.zDokumentem ? ", dokument" : ""));
    TTRVBazaDanych b(p.program, "test");
    ASSERT_TRUE(b.Polacz(dbPath, 3, "", "", false));
    b.SetBlokadaMigracjiWag(true);
    auto w = MakeDataModule<TDmTRVWDWykazy>(nullptr, lista, &b, nullptr);
    w->GetParam(363, true)->SetAsInteger(p.tylkoSprawdzarki ? 1 : 0);
    auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, w.get());
    auto l = MakeDataModule<TDmTRVListaKas>(nullptr, w.get(), static_cast<std::uint8_t>(p.operacja), nullptr,
                                            p.zDokumentem ? dokument.get() : nullptr, nullptr);
    l->Odswiez();
    EXPECT_EQ(Posortowane(IdyListy(l.get())), p.idy);
  }
}

TEST_F(OperacjeListy, DriverNamesReplaceCodesAndAnUnknownCodeIsDropped) {
  auto w = MakeDataModule<TDmTRVWDWykazy>(nullptr, lista, baza.get(), nullptr);
  auto l = MakeDataModule<TDmTRVListaKas>(nullptr, w.get(), std::uint8_t{5}, nullptr, nullptr, nullptr);
  l->Odswiez();
  const std::pair<int, const char*> typy[] = {
      {1, "Elzab Alfa (kasy)"}, {4, "<nie wybrany>"}, {9, "<nie wybrany>"}, {8, "Licznik przy wejściu"}};
  for (const auto& [id, tekst] : typy) {
    ASSERT_TRUE(l->Znajdz(id, -1)) << id;
    EXPECT_EQ(l->Query->FieldByName("Typ")->GetDisplayText(), tekst) << id;
  }
  // Only the list forgets the code.
  l->Znajdz(4, -1);
  EXPECT_EQ(l->Query->FieldByName("Typ")->GetAsString(), "");
  TKMQuery q(nullptr);
  trvtest::Otworz(q, *baza, "select Typ from Kasa where KasaId = 4");
  EXPECT_EQ(q.GetFields()->GetField(0)->GetAsString(), "KS_NIEZNANY");
}


// ---------------------------------------------------------------- confirmation

class TFmOknoKas : public TFmTRVWykazElementow {
public:
  using TFmTRVWykazElementow::TFmTRVWykazElementow;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "TestKasy"; }
  void GetIkony(int& obraz, int& maska) override { obraz = maska = -1; }
  void UstawTytul(bool) override { SetCaption("Urządzenia"); }
};

class Zatwierdzenie : public BazaOknaTest {
protected:
  static void SetUpTestSuite() {
    UruchomSterowniki(katalog, sterowniki, lista);
  }
  static void TearDownTestSuite() {
    delete lista;
    delete sterowniki;
    delete katalog;
  }
  void SetUp() override {
    BazaOknaTest::SetUp();
    baza->SetBlokadaMigracjiWag(true);
    const std::string tu = "'" + baza->GetNazwaStanowiska() + "'";
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Stanowisko) values "
        "(1, 1, 1, 'Kasa 1', 1, 'KS_ALFA', " + tu + "), (2, 1, 2, 'Kasa 2', 1, 'KS_BETA', " + tu + "),"
        "(3, 1, 3, 'Kasa 3', 1, 'KS_GAMMA', " + tu + "), (5, 1, 1, 'Waga', 2, 'WG_ETYKIETA', " + tu + "),"
        "(6, 1, 3, 'Posnet Thermal HD', 3, 'DF_POSNET', " + tu + "), (7, 1, 4, 'Drukarka zapasowa', 3, '', " + tu + ")");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, lista, baza.get(), nullptr);
  }
  TDataModulePtr<TDmTRVListaKas> Lista(int operacja, TDmTRVHarmonogramSerKas* harmonogram = nullptr,
                                       TDmTRVDokument* dokument = nullptr) {
    auto l = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), static_cast<std::uint8_t>(operacja), harmonogram,
                                            dokument, &paragony);
    l->Odswiez();
    return l;
  }
  // OK in mode 5 with the devices marked.
  bool Zatwierdz(TDmTRVListaKas* l, std::initializer_list<int> idy, std::uint8_t tryb = 5) {
    TFmOknoKas okno(nullptr, l, tryb);
    TVelSetOfCoords zaznaczone;
    for (int id : idy) zaznaczone.Add(-1, id);
    return l->ZatwierdzWybor(&okno, &zaznaczone);
  }
  void Paragon(int dokId, int kasaId, int typ, int aktywny, int opcja1, int param1, const std::string& data,
               const std::string& tekst16) {
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Aktywny, NrDok, Data, Param1, Opcja1) values (" +
                  std::to_string(dokId) + ", " + std::to_string(typ) + ", 1, " + std::to_string(aktywny) + ", 'PA " +
                  std::to_string(dokId) + "', " + data + ", " + std::to_string(param1) + ", " + std::to_string(opcja1) +
                  ")");
    baza->ExecSQL("insert into DokKasa (DokId, KasaId) values (" + std::to_string(dokId) + ", " +
                  std::to_string(kasaId) + ")");
    if (!tekst16.empty())
      baza->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + std::to_string(dokId) + ", 16, '" +
                    tekst16 + "')");
  }
  static std::string Dzien(int d) { return std::to_string(static_cast<double>(EncodeDate(2026, 12, d))); }
  static TempDir* katalog;
  static std::vector<std::unique_ptr<TTRVSterownikZewnetrzny>>* sterowniki;
  static TList* lista;
  TVelSetOfIntegers paragony;
};

TempDir* Zatwierdzenie::katalog = nullptr;
std::vector<std::unique_ptr<TTRVSterownikZewnetrzny>>* Zatwierdzenie::sterowniki = nullptr;
TList* Zatwierdzenie::lista = nullptr;

TEST(SlowaLiczb, SecondsAndMinutesTakeTheirPolishForms) {
  const std::pair<int, const char*> sekundy[] = {{22, " sekundy"}, {12, " sekund"}, {1, " sekundę"}, {0, " sekund"},
                                                {15, " sekund"}, {103, " sekundy"}, {25, " sekund"}};
  for (const auto& [n, slowo] : sekundy) EXPECT_EQ(SlowoSekund(n), slowo) << n;
  const std::pair<long double, const char*> minuty[] = {{2.5L, " minuty"}, {21, " minut"}, {24, " minuty"},
                                                       {21.004L, " minut"}, {1, " minutę"}, {0.5L, " minuty"}};
  for (const auto& [n, slowo] : minuty) EXPECT_EQ(SlowoMinut(n), slowo) << static_cast<double>(n);
  TMConfig poziom;
  poziom.DodajParametr("PoziomCen", "7", 1);
  EXPECT_EQ(TekstPodsumowaniaOperacji(12, &poziom, 0), "Zmiana poziomu cen na detaliczny dla 0 urządzeń.");
}

TEST_F(Zatwierdzenie, SummariesTellWhatThePeriodicOperationWillDo) {
  const struct {
    int operacja;
    std::vector<std::pair<const char*, const char*>> wartosci;
    std::initializer_list<int> urzadzenia;
    const char* tytul;
    const char* tekst;
  } przypadki[] = {
      {7, {{"SprawdzanieEksportuAutomatycznego", "15"}, {"WstrzymanieEksportuAutomatycznego", "5"}}, {1, 5},
       "Automatyczna aktualizacja towarów",
       "Sprawdzanie co 15 sekund dla 2 urządzeń.\r\nW razie wystąpienia błędu eksportu, sprawdzanie wstrzymane na 5 "
       "minut"},
      {7, {{"SprawdzanieEksportuAutomatycznego", "22"}, {"WstrzymanieEksportuAutomatycznego", "1"}}, {5},
       "Automatyczna aktualizacja towarów",
       "Sprawdzanie co 22 sekundy dla 1 urządzenia.\r\nW razie wystąpienia błędu eksportu, sprawdzanie wstrzymane na 1 "
       "minutę"},
      {7, {}, {}, "Automatyczna aktualizacja towarów", "Nie wybrano urządzeń. Automatyczny eksport wyłączony."},
      {9, {{"OkresImportuAutomatycznego", "2.5"}}, {1}, "Okresowy import danych o sprzedaży",
       "Import co 2.5 minuty z 1 kasy."},
      {9, {{"OkresImportuAutomatycznego", "24"}}, {1, 2}, "Okresowy import danych o sprzedaży",
       "Import co 24 minuty z 2 kas."},
      {13, {{"OkresImportuLicznikow", "21"}}, {1, 2, 3}, "Okresowy import liczników",
       "Import co 21 minut z 3 liczników."},
      {13, {}, {}, "Okresowy import liczników", "Nie wybrano urządzeń. Okresowy import liczników wyłączony."},
      {12, {{"PoziomCen", "1"}}, {5}, "Zmiana poziomu cen", "Zmiana poziomu cen na hurtowy dla 1 urządzenia."},
      {12, {}, {}, "Zmiana poziomu cen", "Zmiana poziomu cen na detaliczny dla 0 urządzeń."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    script.Clear();
    auto l = Lista(p.operacja);
    for (const auto& [nazwa, wartosc] : p.wartosci) l->CfgKontekst->ParamByName(nazwa)->SetAsString(wartosc);
    script.AnswerBox(IDOK);
    EXPECT_TRUE(Zatwierdz(l.get(), p.urzadzenia));
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat(p.tytul, p.tekst));
    EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONINFORMATION));
  }
  // Only mode 5 asks.
  script.Clear();
  EXPECT_TRUE(Zatwierdz(Lista(7).get(), {1}, 1));
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(Zatwierdzenie, PlanningAddsMovesOrRewritesTheScheduleEntry) {
  auto harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
  auto wpis = [&](int d, int g, int m, bool* aktywny = nullptr, std::string* urzadzenia = nullptr) {
    bool a = false, u = false;
    TDateTime czas = 0, kiedy = 0;
    TVelSetOfIntegers idy;
    const bool jest = WczytajWpisHarmonogramu(harmonogram.get(), d, g, m, 3, a, czas, kiedy, u, &idy, nullptr, false);
    if (aktywny) *aktywny = a;
    if (urzadzenia) *urzadzenia = FormatujListeIdow(&idy);
    return jest;
  };
  auto l = Lista(6, harmonogram.get());
  l->UstawDzienHarmonogramu(2);
  l->UstawGodzineHarmonogramu(8);
  l->UstawMinuteHarmonogramu(5);
  EXPECT_TRUE(Zatwierdz(l.get(), {1, 5}));
  std::string urzadzenia;
  bool aktywny = false;
  ASSERT_TRUE(wpis(2, 8, 5, &aktywny, &urzadzenia));
  EXPECT_TRUE(aktywny);
  EXPECT_EQ(urzadzenia, "1;5");
  // A taken slot.
  try {
    Zatwierdz(l.get(), {1});
    ADD_FAILURE() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2912);
  }
  // Edited with the time unchanged: rewritten in place.
  l->TrybWpisu = 3;
  l->PoprzedniDzien = 2;
  l->PoprzedniaGodzina = 8;
  l->PoprzedniaMinuta = 5;
  EXPECT_TRUE(Zatwierdz(l.get(), {2}));
  ASSERT_TRUE(wpis(2, 8, 5, &aktywny, &urzadzenia));
  EXPECT_FALSE(aktywny);
  EXPECT_EQ(urzadzenia, "2");
  // Edited with a new time: added there, the old one removed.
  l->TrybWpisu = 2;
  l->UstawGodzineHarmonogramu(9);
  l->UstawMinuteHarmonogramu(30);
  EXPECT_TRUE(Zatwierdz(l.get(), {1, 2}));
  EXPECT_FALSE(wpis(2, 8, 5));
  ASSERT_TRUE(wpis(2, 9, 30, &aktywny, &urzadzenia));
  EXPECT_TRUE(aktywny);
  EXPECT_EQ(urzadzenia, "1;2");
  EXPECT_TRUE(script.boxes.empty());
}

// Moving an entry to another time is one piece of work: when the entry at
// the old time cannot be removed, no second entry is left at the new time.
TEST_F(Zatwierdzenie, AMoveThatFailsLeavesTheEntryAtItsOldTimeAlone) {
  auto harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
  auto jest = [&](int d, int g, int m) {
    bool a = false, u = false;
    TDateTime czas = 0, kiedy = 0;
    return WczytajWpisHarmonogramu(harmonogram.get(), d, g, m, 3, a, czas, kiedy, u, nullptr, nullptr, false);
  };
  auto l = Lista(6, harmonogram.get());
  l->UstawDzienHarmonogramu(2);
  l->UstawGodzineHarmonogramu(8);
  l->UstawMinuteHarmonogramu(5);
  ASSERT_TRUE(Zatwierdz(l.get(), {1}));
  baza->ExecSQLSkrypt("create trigger OdmowaUsuniecia before insert on RejestrZmian when new.Kod = 193 "
                      "begin select raise(abort, 'rejestr zablokowany'); end");
  l->TrybWpisu = 2;
  l->PoprzedniDzien = 2;
  l->PoprzedniaGodzina = 8;
  l->PoprzedniaMinuta = 5;
  l->UstawGodzineHarmonogramu(9);
  l->UstawMinuteHarmonogramu(30);
  EXPECT_ANY_THROW(Zatwierdz(l.get(), {1}));
  EXPECT_TRUE(jest(2, 8, 5));
  EXPECT_FALSE(jest(2, 9, 30)) << "the task would run at both times";
  // The retry moves it.
  baza->ExecSQL("drop trigger OdmowaUsuniecia");
  EXPECT_TRUE(Zatwierdz(l.get(), {1}));
  EXPECT_FALSE(jest(2, 8, 5));
  EXPECT_TRUE(jest(2, 9, 30));
}

TEST_F(Zatwierdzenie, CancelOnASummaryKeepsTheWindowAndPlansNothing) {
  auto harmonogram = MakeDataModule<TDmTRVHarmonogramSerKas>(nullptr, wykazy.get());
  auto l = Lista(12, harmonogram.get());
  script.AnswerBox(IDCANCEL);
  EXPECT_FALSE(Zatwierdz(l.get(), {5}));
  EXPECT_EQ(script.boxes[0].Caption, "Zmiana poziomu cen (planowanie)");
  bool a, u;
  TDateTime c, k;
  EXPECT_FALSE(WczytajWpisHarmonogramu(harmonogram.get(), 0, 0, 0, 4, a, c, k, u, nullptr, nullptr, false));
}

TEST_F(Zatwierdzenie, ASalesImportOfAnotherDayAsksFirst) {
  auto l = Lista(8);
  l->CfgKontekst->ParamByName("DataImportu")->SetAsDateTime(Date());
  EXPECT_TRUE(Zatwierdz(l.get(), {1}));
  EXPECT_TRUE(script.boxes.empty());
  l->CfgKontekst->ParamByName("DataImportu")->SetAsDateTime(Date() - 1);
  script.AnswerBox(IDNO);
  EXPECT_FALSE(Zatwierdz(l.get(), {1}));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Import danych o sprzedaży",
                                         "Data importu inna niż dzisiejsza !\r\nCzy na pewno kontynuować ?", IDNO));
  script.AnswerBox(IDYES);
  EXPECT_TRUE(Zatwierdz(l.get(), {1}));
}

TEST_F(Zatwierdzenie, AFiscalPrinterWithoutNumbersOpensTheReceiptPickerOfTheDay) {
  baza->ExecSQL("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ) values (9, 1, 5, 'Elzab Mera', 3, '')");
  Paragon(41, 6, 21, 1, 0, 118, Dzien(17), "RT;3;4411;");
  Paragon(42, 6, 21, 1, 0, 119, Dzien(17), "RT;3;4411;");
  Paragon(43, 6, 21, 1, 0, 120, Dzien(17), "RT;3;4412;");
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  const struct {
    int nrSys;
    std::string kandydaci;
  } przypadki[] = {{-1, ""}, {4411, "41;42"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nrSys);
    script.Clear();
    auto l = Lista(10, nullptr, dokument.get());
    l->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
    l->CfgKontekst->ParamByName("NumerSystemowy")->SetAsInteger(p.nrSys);
    std::string kandydaci = "?";
    int kasa = 0;
    TDateTime od = 0, doDnia = 0;
    script.OnModal([&](TCustomForm* f) {
      auto* okno = static_cast<TFmTRVWykazElementow*>(f);
      auto* dokumenty = static_cast<TDmTRVListaDokumentow*>(okno->Lista);
      kandydaci = dokumenty->IdyDokumentow ? FormatujListeIdow(dokumenty->IdyDokumentow) : "";
      kasa = dokumenty->FiltrKasy;
      od = dokumenty->DataOd;
      doDnia = dokumenty->DataDo;
      EXPECT_EQ(dokumenty->DokumentDocelowy, dokument.get());
      f->SetModalResult(mrCancel);
    });
    // Three marked devices: only the first counts.
    EXPECT_FALSE(Zatwierdz(l.get(), {9, 7, 6}));
    EXPECT_EQ(kandydaci, p.kandydaci);
    EXPECT_EQ(kasa, 6);
    EXPECT_GE(od, EncodeDate(2026, 12, 17));
    EXPECT_LT(doDnia, EncodeDate(2026, 12, 18) + 1);
    EXPECT_TRUE(script.boxes.empty());
  }
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(rej.OpenKeyReadOnly(KluczKontekstuUrzadzen(wykazy.get())));
  EXPECT_EQ(rej.ReadInteger("ParagonId0"), 6);
  EXPECT_FALSE(rej.ValueExists("ParagonId1"));
}

TEST_F(Zatwierdzenie, AReceiptThatCannotBePulledIsRefusedWithItsReason) {
  Paragon(51, 6, 2, 1, 0, 1, Dzien(17), "");
  Paragon(52, 6, 21, 0, 0, 2, Dzien(17), "");
  Paragon(53, 6, 21, 1, 1, 3, Dzien(17), "");
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  const struct {
    const char* parametr;
    int wartosc;
    std::string tekst;
    const char* tytul;
  } przypadki[] = {
      {"IdParagonuWBazie", 51, "Nie można wciągnąć paragonu o podanym id.\r\nPrzyczyna: Dokument o podanym id nie jest "
                               "paragonem.", "Błąd lub zły id paragonu"},
      {"IdParagonuWBazie", 52, "Nie można wciągnąć paragonu o podanym id.\r\nPrzyczyna: Paragon jest oznaczony jako "
                               "usunięty.", "Błąd lub zły id paragonu"},
      {"IdParagonuWBazie", 999, "Nie można wciągnąć paragonu o podanym id.\r\nPrzyczyna: Nie znaleziono dokumentu o "
                                "podanym id.", "Błąd lub zły id paragonu"},
      {"NumerParagonu", 3, "Nie można wciągnąć paragonu o podanym numerze.\r\nPrzyczyna: Paragon nie został "
                           "prawidłowo wydrukowany, najpierw napraw błąd.", "Błąd lub zły numer paragonu"},
      {"NumerParagonu", 77, "Nie znaleziono paragonu o numerze 77 dnia " + std::string(DateToStr(EncodeDate(2026, 12, 17))) + ".",
       "Błąd lub zły numer paragonu"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    script.Clear();
    auto l = Lista(10, nullptr, dokument.get());
    l->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
    l->CfgKontekst->ParamByName(p.parametr)->SetAsInteger(p.wartosc);
    script.AnswerBox(IDOK);
    EXPECT_FALSE(Zatwierdz(l.get(), {6}));
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat(p.tytul, p.tekst));
    EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  }
  EXPECT_TRUE(paragony.GetIsEmpty());
}

TEST_F(Zatwierdzenie, TillReceiptImportGoesThroughTheDriverAndTheTillServer) {
  auto l = Lista(10);
  l->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
  // The driver cannot tell how to find the receipt.
  try {
    Zatwierdz(l.get(), {3});
    ADD_FAILURE() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2901);
  }
  // Without the status window the program cannot talk to the till.
  try {
    Zatwierdz(l.get(), {2});
    ADD_FAILURE() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2035);
  }
  std::vector<std::pair<int, bool>> wywolania;
  wykazy->OnOknoStatusuKomunikacji = [&](TDmTRVWDWykazy* w, int a, int* id) {
    EXPECT_EQ(w, wykazy.get());
    wywolania.emplace_back(a, id != nullptr);
    if (id) *id = -1;
  };
  EXPECT_TRUE(Zatwierdz(l.get(), {2}));
  EXPECT_EQ(wywolania, (std::vector<std::pair<int, bool>>{{1, false}}));
  EXPECT_EQ(wykazy->TytulZlecen, "IMPORT PARAGONU");
  TTRVListaZlecenSerKas zlecenia(baza.get());
  OdswiezZlecenia(zlecenia, 2, 3);
  EXPECT_EQ(zlecenia.GetIlosc(), 1);
  // For a document the import's receipt comes back; a negative id failed.
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  auto zDokumentem = Lista(10, nullptr, dokument.get());
  zDokumentem->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
  script.AnswerBox(IDYES);  // the earlier order is cancelled
  script.AnswerBox(IDOK);
  EXPECT_FALSE(Zatwierdz(zDokumentem.get(), {2}));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[1], Komunikat("Import paragonu z kasy", "Nie udało się zaimportować paragonu z kasy."));
  EXPECT_EQ(wywolania.back(), std::make_pair(1, true));
}

TEST_F(Zatwierdzenie, ATillReceiptAlreadyStoredIsNotImportedAgain) {
  baza->ExecSQL("insert into Paragon (ParId, KasaId, DataCzas, TypPar, CechyPar, Aktywny) values (61, 1, " +
                std::to_string(static_cast<double>(EncodeDateTime(2026, 12, 17, 10, 15, 0, 0))) +
                ", 0, 'T:000000002 P:000000015', 1)");
  auto l = Lista(10);
  l->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
  script.AnswerBox(IDOK);
  EXPECT_TRUE(Zatwierdz(l.get(), {1}));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Znaleziono paragon",
                "Paragon jest już w bazie danych\r\ndlatego nie będzie ponownie importowany z kasy fiskalnej."));
}

TEST_F(Zatwierdzenie, SavedContextKeepsTheMarkedIdsAndAsksAboutAnotherTransmission) {
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(rej.OpenKey(KluczKontekstuUrzadzen(wykazy.get()), true));
  for (int i = 0; i < 5; ++i) rej.WriteInteger("EksportId" + std::to_string(i), 90 + i);
  rej.CloseKey();
  auto l = Lista(6);
  TVelSetOfIntegers idy;
  for (int id : {1, 2, 5}) idy.Add(id);
  PokazParametryOperacji(l.get(), nullptr, &idy);
  l->ZapiszKontekst(&idy);
  ASSERT_TRUE(rej.OpenKeyReadOnly(KluczKontekstuUrzadzen(wykazy.get())));
  EXPECT_EQ(rej.ReadInteger("EksportId0"), 1);
  EXPECT_EQ(rej.ReadInteger("EksportId1"), 2);
  EXPECT_EQ(rej.ReadInteger("EksportId2"), 5);
  EXPECT_FALSE(rej.ValueExists("EksportId3"));
  EXPECT_EQ(rej.ReadString("RodzajTransmisji"), "0");
  // The export driver's own parameter of the operation shows and is saved.
  EXPECT_EQ(rej.ReadString("MaksTowarow"), "500");
  EXPECT_FALSE(rej.ValueExists("PoziomCen"));
  rej.CloseKey();
  l->CfgKontekst->ParamByName("RodzajTransmisji")->SetAsInteger(2);
  idy.Remove(5);
  script.AnswerBox(IDNO);
  EXPECT_THROW(l->ZapiszKontekst(&idy), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Uwaga: domyślny eksport",
                        "Wybrano inny typ transmisji niż\r\n\"aktualizacja - otwarta zmiana fiskalna\".\r\n"
                        "Czy na pewno zachować takie ustawienia jako domyślne ?"));
  ASSERT_TRUE(rej.OpenKeyReadOnly(KluczKontekstuUrzadzen(wykazy.get())));
  EXPECT_EQ(rej.ReadString("RodzajTransmisji"), "0");
  EXPECT_TRUE(rej.ValueExists("EksportId2"));
  rej.CloseKey();
  // The next list of the operation starts from the saved values.
  script.AnswerBox(IDYES);
  l->ZapiszKontekst(&idy);
  EXPECT_EQ(Lista(6)->CfgKontekst->ParamByName("RodzajTransmisji")->GetAsInteger(), 2);
}

}  // namespace
