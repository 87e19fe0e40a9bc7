// The EDI type codes and the per-type EDI settings of configuration
// "TypyDokEDI".
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/edi/Dtrvedi.h"
#include "devices/Utrvster.h"
#include "documents/Dtrvdok.h"
#include "exchange/edi/Utrvtedi.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "tests/support/WykazyNaBazie.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(KodTypuEDI, CodesAndDescriptions) {
  const struct {
    int typ;
    const char* kod;
    const char* opis;
  } przypadki[] = {{0, "PZ", "PZ"},
                   {3, "ROZB", "rozbieżność z dostawy"},
                   {20, "FW_KOR", "faktura korygująca dla odbiorcy"},
                   {33, "HZC_PROMOCJA", "wpis HZC: tymczasowa zmiana cen (promocja)"},
                   {34, "FW_WE", "faktura własna"},
                   {36, "CENNIK_DOST", "cennik dostawcy"},
                   {37, "", ""},
                   {255, "", ""}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(KodTypuEDI(static_cast<std::uint8_t>(p.typ), false), p.kod) << p.typ;
    EXPECT_EQ(KodTypuEDI(static_cast<std::uint8_t>(p.typ), true), p.opis) << p.typ;
  }
  std::uint8_t cel = 0;
  EXPECT_FALSE(TypEDIDlaImportu(20, cel));
  EXPECT_EQ(cel, 19);
  EXPECT_TRUE(TypEDIDlaImportu(21, cel));
  EXPECT_EQ(cel, 21);
}

TEST(UstawieniaTypowDokEDI, SeventyTwoParametersWithTheirDefaults) {
  TTRVUstawieniaTypowDokEDI u;
  TMCfgParams* p = u.Ustawienia->GetParams();
  ASSERT_EQ(p->GetCount(), 72);
  EXPECT_EQ(p->GetParams(0)->GetName(), "PZ_AutoEksportEDI");
  EXPECT_EQ(p->GetParams(0)->GetValue(), "0");
  EXPECT_EQ(p->GetParams(1)->GetName(), "PZ_ImportEDIJako");
  EXPECT_EQ(p->GetParams(1)->GetValue(), "PZ");
  EXPECT_EQ(p->GetParams(71)->GetName(), "CENNIK_DOST_ImportEDIJako");
  EXPECT_EQ(u.Ustawienia->FindParam("FW_KOR_ImportEDIJako")->GetValue(), "FW");
  EXPECT_EQ(u.Ustawienia->FindParam("HZC_ZMIANA_AutoEksportEDI"), nullptr);
  EXPECT_EQ(u.Ustawienia->FindParam("HZC_PROMOCJA_ImportEDIJako")->GetValue(), "HZC_PROMOCJA");
}

class UstawieniaEDI : public trvtest::WykazyNaBazieTest {
protected:
  void Konfig(const std::string& nazwa, const std::string& wartosc) {
    baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('TypyDokEDI', '" + nazwa + "', '" +
                  wartosc + "')");
  }
};

TEST_F(UstawieniaEDI, StoredValuesReplaceKnownNamesOnly) {
  Konfig("WZ_AutoEksportEDI", "1");
  Konfig("fw_kor_importedijako", "FW_KOR");
  Konfig("Obcy_Parametr", "x");
  TTRVUstawieniaTypowDokEDI u;
  u.Wczytaj(wykazy.get());
  EXPECT_EQ(u.Ustawienia->GetParams()->GetCount(), 72);
  EXPECT_EQ(u.Ustawienia->FindParam("WZ_AutoEksportEDI")->GetValue(), "1");
  EXPECT_EQ(u.Ustawienia->FindParam("FW_KOR_ImportEDIJako")->GetValue(), "FW_KOR");
  EXPECT_EQ(u.Ustawienia->FindParam("PZ_AutoEksportEDI")->GetValue(), "0");
  EXPECT_EQ(u.Ustawienia->FindParam("Obcy_Parametr"), nullptr);
}

TEST_F(UstawieniaEDI, DatabaseErrorsPassOn) {
  baza->ExecSQL("drop table Konfig");
  TTRVUstawieniaTypowDokEDI u;
  EXPECT_ANY_THROW(u.Wczytaj(wykazy.get()));
}

TEST_F(UstawieniaEDI, ImportTypeOfAFile) {
  Konfig("FW_KOR_ImportEDIJako", "FW_KOR");
  Konfig("ZD_ImportEDIJako", "XX");
  Konfig("WZ_ImportEDIJako", " mw ");
  Konfig("HZC_ZMIANA_AutoEksportEDI", "1");
  TTRVUstawieniaTypowDokEDI u;
  u.Wczytaj(wykazy.get());
  EXPECT_EQ(u.ImportujJako(20), 19);
  EXPECT_EQ(u.ImportujJako(2), 19);
  EXPECT_EQ(u.ImportujJako(9), 12);
  EXPECT_EQ(u.ImportujJako(0), 0);
  EXPECT_EQ(u.ImportujJako(40), 40);
  EXPECT_EQ(u.Ustawienia->FindParam("HZC_ZMIANA_AutoEksportEDI"), nullptr);
}

TEST(TypEDIZKodu, ReadingOrderAndAliases) {
  const struct {
    const char* kod;
    int typ;
    bool znaleziony;
  } przypadki[] = {{"  mw ", 12, true},   {"kor_wz", 17, true},  {"XYZ", 19, false}, {"", 19, false},
                   {"pz", 0, true},       {"CENNIK_DOST", 36, true}, {"FW_WE", 34, true}, {"hzc_promocja", 33, true},
                   {"MW_ZAK", 11, true}};
  for (const auto& p : przypadki) {
    bool znaleziony = !p.znaleziony;
    EXPECT_EQ(TypEDIZKodu(p.kod, znaleziony), p.typ) << p.kod;
    EXPECT_EQ(znaleziony, p.znaleziony) << p.kod;
  }
  for (int typ = 0; typ < IloscTypowEDI; ++typ) {
    bool znaleziony = false;
    EXPECT_EQ(TypEDIZKodu(KodTypuEDI(static_cast<std::uint8_t>(typ), false), znaleziony), typ);
  }
}

TEST(KodyEDI, PaymentFormsAndPriceLevels) {
  const std::pair<int, const char*> formy[] = {{-5, "GOT"}, {0, "GOT"},  {1, "PRZEL"}, {2, "CZEK"},
                                               {3, "KARTA"}, {4, "INNA"}, {9, "INNA"}};
  for (const auto& [forma, kod] : formy) EXPECT_EQ(KodFormyPlatnosciEDI(forma), kod) << forma;
  const std::pair<int, const char*> poziomy[] = {{0, "Det"}, {1, "Det"}, {2, "Hurt"}, {3, "Noc"}, {4, "Dod"},
                                                 {5, "Ew"},  {6, "Mag"}, {7, "Fifo"}, {8, "Det"}};
  for (const auto& [poziom, nazwa] : poziomy) EXPECT_EQ(NazwaPoziomuCenEDI(poziom), nazwa) << poziom;
}

class ModulEDI : public trvtest::WykazyNaBazieTest {
protected:
  void SetUp() override {
    WykazyNaBazieTest::SetUp();
    edi = MakeDataModule<TDmTRVEDI>(nullptr, wykazy.get());
  }
  void TearDown() override {
    edi.reset();
    wykazy.reset();
    for (TTRVSterownik* s : sterowniki) delete s;
    WykazyNaBazieTest::TearDown();
  }
  // An EDI driver with two parameters of configuration 401.
  TTRVSterownik* Sterownik(const std::string& nazwa, const std::string& kod, int typ = 4) {
    auto* s = new TTRVSterownik(typ);
    s->Nazwa = nazwa;
    s->NazwaKodowa = kod;
    s->KontekstBiblioteki = 1;
    s->TRVDLLParametr = [](int konf, int nr, AnsiString& n, AnsiString& tytul, AnsiString& domyslna, AnsiString&,
                           AnsiString&, int& tag) {
      if (konf != 401 || nr > 1) return 0;
      n = nr == 0 ? "Katalog" : "Format";
      tytul = n;
      domyslna = nr == 0 ? "/srv/edi" : "EDIFACT";
      tag = nr;
      return 1;
    };
    sterowniki.push_back(s);
    lista.Add(s);
    return s;
  }
  void ZListaSterownikow() {
    edi.reset();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &lista, baza.get(), nullptr);
    edi = MakeDataModule<TDmTRVEDI>(nullptr, wykazy.get());
  }
  static void Klucz(TRegistry& reg, const std::string& podklucz = "") {
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\EDI" + podklucz, true));
  }
  TDataModulePtr<TDmTRVEDI> edi;
  std::vector<TTRVSterownik*> sterowniki;
  TList lista;
};

TEST_F(ModulEDI, ComponentsAsDesigned) {
  const char* linie[] = {"LP", "Linia", "TowId", "Nazwa", "Kody", "Stawka", "JM", "NrWyd", "Dodatek", "Asortyment",
                         "Indeks1", "Indeks2", "Ilosc", "IleWZgrzewce", "PrzelicznikZKartyTowaru", "StanPocz", "Cena",
                         "CenaBrutto", "Wartosc", "WartoscBrutto", "CenaSp", "CenaSpBrutto", "CenaHurt",
                         "CenaHurtBrutto", "CenaDod", "CenaDodBrutto", "CenaNoc", "CenaNocBrutto", "IdxLinii"};
  ASSERT_EQ(edi->DSLinie->GetFieldCount(), 29);
  for (int i = 0; i < 29; ++i) EXPECT_EQ(edi->DSLinie->GetField(i)->GetName(), linie[i]);
  const char* partie[] = {"IdxPoz", "IdxPrt", "Ilosc", "CenaZak", "CenaZakBrutto", "NrPartii", "DataWazn", "Data",
                          "Opis1", "Opis2", "Opis3", "Opis4", "NrDostawy", "NrPozycji", "Dostarczono"};
  ASSERT_EQ(edi->DSPartie->GetFieldCount(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(edi->DSPartie->GetField(i)->GetName(), partie[i]);
  const char* lista[] = {"Wybrany", "Sciezka", "NazwaZb", "NrDok", "TypDok", "Data", "NrSklepu", "NazwaWystawcy",
                         "NIPWystawcy", "Magazyn"};
  ASSERT_EQ(edi->DSLista->GetFieldCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(edi->DSLista->GetField(i)->GetName(), lista[i]);
  EXPECT_EQ(edi->OpenDlg->GetTitle(), "IMPORT EDI - wskaż plik do wciągnięcia");
  EXPECT_EQ(edi->OpenDlg->GetFilter(), "Wszystkie pliki (*.*)|*.*");
  EXPECT_EQ(edi->SaveDlg->GetTitle(), "EKSPORT EDI: podaj nazwę dla nowego pliku");
  EXPECT_TRUE(edi->PlikImp->GetReadOnly());
  EXPECT_FALSE(edi->PlikExp->GetReadOnly());
  EXPECT_TRUE(edi->PlikListy->GetReadOnly());
}

TEST_F(ModulEDI, WithoutADriverListNothingIsChosen) {
  TRegistry reg;
  Klucz(reg);
  reg.WriteString("Konwerter", "EDIPLUS");
  edi->WczytajUstawieniaEDI();
  EXPECT_EQ(edi->LiczbaSterownikow(), 0);
  EXPECT_EQ(edi->NumerKonwertera(), -1);
  EXPECT_EQ(edi->Konwerter, "EDIPLUS");
  EXPECT_THROW(edi->GetSterownik(0), EListError);
}

TEST_F(ModulEDI, DriversTheirParametersAndTheMachineSettings) {
  Sterownik("EDI Plus", " EDIPLUS ");
  Sterownik("Bez nazwy kodowej", "  ");
  Sterownik("Kasa", "KASA1", 1);
  Sterownik("Hurt XML", "HXML");
  ZListaSterownikow();
  {
    TRegistry reg;
    Klucz(reg);
    reg.WriteString("Konwerter", " hurt xml ");
    reg.WriteInteger("Usuwac", 7);
    reg.WriteString("PokazacListe", "1");
    reg.WriteString("KatalogImpFTP", "  C:\\ftp\\in\\\\  ");
    reg.CloseKey();
    Klucz(reg, "\\EDIPLUS");
    reg.WriteString("Format", "XML");
    reg.WriteInteger("Katalog", 5);
  }
  edi->WczytajUstawieniaEDI();
  ASSERT_EQ(edi->LiczbaSterownikow(), 2);
  EXPECT_EQ(edi->GetSterownik(0)->Sterownik->Nazwa, "EDI Plus");
  EXPECT_EQ(edi->GetSterownik(1)->Sterownik->Nazwa, "Hurt XML");
  TMConfig* p = edi->GetSterownik(0)->Parametry;
  ASSERT_EQ(p->GetParams()->GetCount(), 2);
  EXPECT_EQ(p->FindParam("Format")->GetValue(), "XML");
  EXPECT_EQ(p->FindParam("Katalog")->GetValue(), "/srv/edi");
  EXPECT_EQ(edi->GetSterownik(1)->Parametry->FindParam("Format")->GetValue(), "EDIFACT");
  // The code name decides first, then the display name.
  EXPECT_EQ(edi->NumerKonwertera(), 1);
  edi->UstawKonwerter(0);
  EXPECT_EQ(edi->Konwerter, " EDIPLUS ");
  EXPECT_EQ(edi->NumerKonwertera(), 0);
  edi->UstawKonwerter(5);
  EXPECT_EQ(edi->Konwerter, "");
  EXPECT_EQ(edi->NumerKonwertera(), -1);
  EXPECT_EQ(edi->Usuwac, 0);
  EXPECT_FALSE(edi->PokazacListe);
  EXPECT_EQ(edi->KatalogImpFTP, "C:\\ftp\\in\\");
  {
    TRegistry reg;
    Klucz(reg);
    reg.WriteInteger("Usuwac", 2);
    reg.WriteInteger("PokazacListe", 1);
  }
  edi->WczytajUstawieniaEDI();
  EXPECT_EQ(edi->Usuwac, 2);
  EXPECT_TRUE(edi->PokazacListe);
  EXPECT_EQ(edi->Konwerter, " hurt xml ");
}

TEST_F(ModulEDI, PriceLevelNames) {
  int poziom = 3;
  EXPECT_TRUE(edi->PoziomCenZNazwy(poziom, " fifo "));
  EXPECT_EQ(poziom, 7);
  EXPECT_TRUE(edi->PoziomCenZNazwy(poziom, "HURT"));
  EXPECT_EQ(poziom, 2);
  EXPECT_FALSE(edi->PoziomCenZNazwy(poziom, "Cennik"));
  EXPECT_EQ(poziom, 2);
}

TEST_F(ModulEDI, DateAndVatParsers) {
  const struct {
    const char* tekst;
    bool ok;
    int r, m, d;
  } daty[] = {{"31-04-2012", false, 0, 0, 0}, {"5.13.2012", false, 0, 0, 0}, {"1/2/2012", true, 2012, 2, 1},
              {" 29_02_2024 ", true, 2024, 2, 29}, {"1.1.1899", false, 0, 0, 0}, {"1 2", false, 0, 0, 0},
              {"x.2.2012", false, 0, 0, 0}};
  for (const auto& p : daty) {
    TDateTime d = 0;
    EXPECT_EQ(edi->DataZEDI(d, p.tekst), p.ok) << p.tekst;
    if (p.ok) {
      EXPECT_EQ(d, EncodeDate(p.r, p.m, p.d)) << p.tekst;
    }
  }
  const struct {
    const char* tekst;
    bool ok;
    int stawka;
  } stawki[] = {{"ZW", true, -1}, {" zw ", true, -1}, {"5.5", true, 550}, {"23", true, 2300}, {"0", true, 0},
                {"101", false, 0}, {"-1", false, 0},  {"abc", false, 0}};
  for (const auto& p : stawki) {
    StawkaVat s = 77;
    EXPECT_EQ(edi->StawkaVatZEDI(s, p.tekst), p.ok) << p.tekst;
    EXPECT_EQ(s, p.ok ? p.stawka : 77) << p.tekst;
  }
}

TEST_F(ModulEDI, PriceAndNumberParsers) {
  const struct {
    const char* tekst;
    bool ok;
    double wartosc;
    bool brutto;
  } ceny[] = {{"x12", false, 0, false},         {" B12,30 ", true, 12.30, true}, {"n1234.50", true, 1234.5, false},
              {"N1,234.50", true, 1234.5, false}, {"b-3.5", true, -3.5, true},    {"n", false, 0, false},
              {"", false, 0, false}};
  for (const auto& p : ceny) {
    Extended w = 0;
    bool b = !p.brutto;
    EXPECT_EQ(edi->CenaZEDI(w, b, 2, p.tekst), p.ok) << p.tekst;
    if (p.ok) {
      EXPECT_NEAR(static_cast<double>(w), p.wartosc, 1e-9) << p.tekst;
      EXPECT_EQ(b, p.brutto) << p.tekst;
    }
  }
  Extended w = 0;
  EXPECT_TRUE(edi->LiczbaZEDI(w, "2.5", false));
  EXPECT_EQ(w, 2.5L);
  EXPECT_FALSE(edi->LiczbaZEDI(w, "-2", false));
  EXPECT_TRUE(edi->LiczbaZEDI(w, "-2", true));
  EXPECT_EQ(w, -2);
  EXPECT_FALSE(edi->LiczbaZEDI(w, "dwa", true));
  AnsiString pole;
  EXPECT_TRUE(edi->WartoscPolaEDI(pole, "Kod", "Linia:Nazwa{Sok}Kod{ 222 }Kod1{590123}"));
  EXPECT_EQ(pole, "222");
  EXPECT_TRUE(edi->WartoscPolaEDI(pole, "Kod1", "Linia:Nazwa{Sok}Kod{ 222 }Kod1{590123}"));
  EXPECT_EQ(pole, "590123");
  EXPECT_FALSE(edi->WartoscPolaEDI(pole, "Cena", "Linia:Nazwa{Sok}"));
  EXPECT_FALSE(edi->WartoscPolaEDI(pole, "Nazwa", "Linia:Nazwa{Sok"));
}

TEST_F(ModulEDI, LotRecords) {
  EXPECT_FALSE(edi->WczytajPartieEDI("Partia:IdxLinii{0}IdxPartii{0}CenaZak{n2.50}"));
  EXPECT_FALSE(edi->WczytajPartieEDI("Partia:IdxLinii{-1}IdxPartii{0}Ilosc{1}"));
  EXPECT_FALSE(edi->WczytajPartieEDI("Partia:IdxPartii{0}Ilosc{1}"));
  EXPECT_EQ(edi->DSPartie->GetCount(), 0);
  ASSERT_TRUE(edi->WczytajPartieEDI("Partia:IdxLinii{1}IdxPartii{2}Ilosc{-3.5}CenaZak{b2.12345}NrPartii{L-7}"
                                    "DataWazn{31.12.2027}Opis1{Półka A}Data{01.12.2026}NrDostawy{D/12}"
                                    "NrPozycji{x}Dostarczono{10}"));
  TMDataSet* p = edi->DSPartie;
  EXPECT_EQ(p->FieldByName("IdxPoz")->GetAsInteger(), 1);
  EXPECT_EQ(p->FieldByName("IdxPrt")->GetAsInteger(), 2);
  EXPECT_EQ(p->FieldByName("Ilosc")->GetAsExtended(), -3.5L);
  EXPECT_NEAR(static_cast<double>(p->FieldByName("CenaZak")->GetAsExtended()), 2.12345, 1e-9);
  EXPECT_EQ(p->FieldByName("CenaZakBrutto")->GetAsInteger(), 1);
  EXPECT_EQ(p->FieldByName("NrPartii")->GetAsString(), "L-7");
  EXPECT_EQ(p->FieldByName("DataWazn")->GetAsDateTime(), EncodeDate(2027, 12, 31));
  EXPECT_EQ(p->FieldByName("Data")->GetAsDateTime(), EncodeDate(2026, 12, 1));
  EXPECT_EQ(p->FieldByName("Opis1")->GetAsString(), "Półka A");
  EXPECT_TRUE(p->FieldByName("Opis2")->GetIsNull());
  EXPECT_EQ(p->FieldByName("NrDostawy")->GetAsString(), "D/12");
  EXPECT_TRUE(p->FieldByName("NrPozycji")->GetIsNull());
  EXPECT_EQ(p->FieldByName("Dostarczono")->GetAsExtended(), 10);
  EXPECT_EQ(p->GetCount(), 1);
}

class TypyDokumentowEDI : public trvtest::WykazyNaBazieTest {};

TEST_F(TypyDokumentowEDI, DocumentsAndScheduleEntries) {
  const struct {
    int typDok;
    int rodzaj;  // sales-invoice kind, -1 none
    bool opcja1;
    int typ;
  } przypadki[] = {{33, 2, false, 34}, {33, 0, false, 19}, {31, -1, false, 0}, {2, -1, false, 0},
                   {6, -1, true, 11},  {63, -1, false, 12}, {34, -1, false, 20}, {80, -1, true, 16},
                   {998, -1, false, 14}, {61, -1, false, 8}, {85, -1, false, 36}, {21, -1, false, 24}};
  for (const auto& p : przypadki) {
    baza->ExecSQL("delete from Dok");
    // The sales-invoice kind is held in Opcja1 too.
    const int opcja1 = p.rodzaj >= 0 ? p.rodzaj : (p.opcja1 ? 1 : 0);
    baza->ExecSQL("insert into Dok (DokId, TypDok, Opcja1) values (1, " + std::to_string(p.typDok) + ", " +
                  std::to_string(opcja1) + ")");
    auto d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    d->Wczytaj(1);
    if (p.rodzaj >= 0) {
      ASSERT_EQ(d->GetRodzajFakturyOdbiorcy(), p.rodzaj) << p.typDok;
    }
    EXPECT_EQ(TypEDIDokumentu(d.get()), p.typ) << p.typDok;
  }
  for (const auto& [rodzaj, typ] : {std::pair{0, 32}, {1, 33}, {2, 32}, {3, 33}}) {
    auto w = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    w->SetHarmTyp(static_cast<std::uint8_t>(rodzaj));
    EXPECT_EQ(TypEDIWpisuHarmonogramu(w.get()), typ) << rodzaj;
  }
}

}  // namespace
