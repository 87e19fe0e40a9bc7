// Every element class through its save on a database built from schema/:
// loaded with its columns filled and with its nullable columns NULL, saved
// unchanged by Zapisz and by its form's OK, nothing stored changes, not even
// a row's version or the change log; a change of one field writes that field
// and the change log; a save whose transaction rolls back leaves the
// database as it was and the element as edited, so the retry writes the
// change.
#include "admin/Dtrvkraj.h"
#include "admin/Dtrvuzyt.h"
#include "admin/Dtrvwal.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvkthp.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvpar.h"
#include "documents/Dtrvdok.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvform.h"
#include "goods/Dtrvtow.h"
#include "goods/barcodes/Dtrvkw.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Dtrvwzor.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvmag.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/PrawaUzytkownika.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/ZrzutBazy.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

struct TKlasa {
  const char* nazwa;
  // The rows the class is loaded from, each id once with its columns filled
  // and once with the nullable ones NULL.
  std::string dane;
  std::vector<int> idy;
  std::function<TDmTRVElement*(TDmTRVWDWykazy*)> utworz;
  // The change-log codes a save of a changed record writes.
  std::set<int> logZawsze;
  // The table and key of the record, for the change the retry writes.
  const char* tabela;
  const char* poleId;
  // Records whose form asks once more before it saves ("Czy na pewno ...").
  std::set<int> pytaDwaRazy = {};
  // Tables whose stamps a save of a changed record moves.
  std::set<std::string> stemple = {};
  // The text field the change tests set.
  const char* pole = "Nazwa";
  // Columns of the record's row that a save of a change also stamps.
  std::set<std::string> stemplowane = {};
  // Saved through its form's OK too (a class without a form, or whose form
  // still writes what it shows, by Zapisz only).
  bool przezFormularz = true;
};

template <class T>
std::function<TDmTRVElement*(TDmTRVWDWykazy*)> Klasa() {
  return [](TDmTRVWDWykazy* w) -> TDmTRVElement* { return CreateDataModule<T>(nullptr, w); };
}

const std::vector<TKlasa>& Klasy() {
  static const std::vector<TKlasa> klasy = {
      {"Jednostka", "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', -2), (2, 'kg', NULL)", {1, 2},
       Klasa<TDmTRVJednostka>(), {143}, "JM", "JMId"},
      {"Waluta",
       "insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values"
       " (1, 'USD', 'Dolar amerykański', 3.95, 3.9, 0.01, 0.02, 2, 1),"
       " (2, 'EUR', 'Euro', NULL, NULL, NULL, NULL, 0, 1),"
       " (3, 'PLN', 'Złoty', NULL, NULL, NULL, NULL, 1, 1)",
       {1, 2, 3}, Klasa<TDmTRVWaluta>(), {188}, "Waluta", "WalId"},
      {"Urzadzenie",
       "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep przy Rynku');"
       "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko) values"
       " (1, 1, 3, 'Kasa przy wejściu', 1, 'BRAK', 1, 'KASA-99'), (2, 1, 0, NULL, 2, NULL, 1, NULL);"
       "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (1, 'KolejnoscStawek0', '2300')",
       {1, 2}, Klasa<TDmTRVKasa>(), {504}, "Kasa", "KasaId", {2}, {"Konfig"}},
      {"Kraj",
       "insert into Waluta (WalId, Kod, Nazwa) values (1, 'EUR', 'Euro');"
       "insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, 1, 'DE', 'Niemcy')",
       {1}, Klasa<TDmTRVKraj>(), {166}, "Kraj", "KrajId"},
      {"Magazyn", "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep przy Rynku')", {1, 2},
       Klasa<TDmTRVMagazyn>(), {123}, "Magazyn", "MagId"},
      {"KodWazony",
       "insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie) values"
       " (1, 21, 'Wagowe', 5, 0, 0, 3), (2, NULL, 'Puste', NULL, NULL, NULL, NULL)",
       {1, 2}, Klasa<TDmTRVKodWazony>(), {153}, "KodWazony", "KWId", {}, {"Konfig"}},
      {"Kategoria",
       "insert into Kategoria (KatId, Nazwa) values (1, 'Napoje'), (2, 'Soki');"
       "insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 1, 'Format', ''), (1012, 1, 'ParRozmiar', '-1')",
       {1, 2}, Klasa<TDmTRVKategoria>(), {183}, "Kategoria", "KatId", {}, {"Konfig"}},
      {"Parametr",
       "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Rozmiar', 1, 30, 50),"
       " (4, 'Kolor', 0, 0, 0);"
       "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (4, 2, 1, 'zielony'), (4, 1, 3, NULL)",
       {3, 4}, Klasa<TDmTRVParametr>(), {}, "Parametr", "ParId", {}, {"Konfig"}},
      {"Grupa",
       "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Rozmiar', 1, 30, 50);"
       "insert into GrupaTow (GrId, Nazwa, Opis) values (2, 'Obuwie', 'Buty'), (3, 'Pusta', NULL);"
       "insert into GrWartosc (GrId, ParId, Wartosc) values (2, 3, 40), (2, 3, 41), (2, 3, 42)",
       {2, 3}, Klasa<TDmTRVGrupa>(), {}, "GrupaTow", "GrId"},
      {"Wzorzec",
       "insert into Asort (AsId, Nazwa) values (1, 'Słodycze');"
       "insert into Towar (TowId, Nazwa, AsId) values (1, 'Czekolada', 1), (2, 'Kakao', 1);"
       "insert into Wzorzec (WzId, TypWzorca, Nazwa, Param1, Param2) values (2, 0, 'Kosz świąteczny', 1, 0),"
       " (3, 0, 'Kosz pusty', NULL, NULL);"
       "insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (2, 1, 1, 2, 0), (2, 5, 2, 1, 0)",
       {2, 3}, Klasa<TDmTRVWzorzec>(), {163}, "Wzorzec", "WzId"},
      {"Asortyment",
       "insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy) values (3, 'Napoje', 0.2, 0), (4, 'Pieczywo', NULL, NULL)",
       {3, 4}, Klasa<TDmTRVAsortyment>(), {173}, "Asort", "AsId", {}, {"Konfig"}},
      {"Artykul", "insert into Artykul (ArtId, ArtNazwa) values (6, 'Koszula męska')", {6}, Klasa<TDmTRVArtykul>(),
       {}, "Artykul", "ArtId", {}, {}, "ArtNazwa"},
      {"KthParam",
       "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (2, 1, 'Branża', 0), (3, 2, 'Region', 0);"
       "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (1, 2, 1, 'Spożywcza'), (2, 2, 4, 'Inna')",
       {2, 3}, Klasa<TDmTRVKthParam>(), {}, "KthParam", "KthParId"},
      {"Kontrahent",
       "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, Ulica, Kod, Miasto, Bank, Konto, Dostawca) values"
       " (7, 'Hurtownia Mąki', 'Hurtownia Mąki', 'Polna 1', '90-001', 'Łódź', 'Bank Polski', '11 2222 3333', 1),"
       " (8, 'Piekarnia', NULL, NULL, NULL, NULL, NULL, NULL, 0)",
       {7, 8}, Klasa<TDmTRVKontrahent>(), {304, 306}, "Kontrahent", "KontrId", {8}, {}, "Nazwa", {"Zmiana"}, false},
      {"Towar",
       "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
       "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
       "insert into Vat (Stawka) values (2300);"
       "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
       "  PoziomCen, Aktywny, Indeks1, Opis1) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0,"
       "  2300, 7, 10, 9, 0, 1, 'SWW-10', 'Tłoczony'),"
       " (11, 'Woda', 'Woda', '5900001000021', 3, 1, 0, 2300, NULL, NULL, NULL, NULL, 1, NULL, NULL)",
       {10, 11}, Klasa<TDmTRVTowar>(), {204, 206}, "Towar", "TowId", {}, {}, "Nazwa",
       {"Zmiana", "ZmianaIstotna", "NrZmiany"}, false},
      {"HarmWpis",
       "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo)"
       "  values (4, 1, 'Promocja zimowa', '', 1, 0, 47000, 47010.5), (5, 1, 'Pusta', NULL, 1, 0, 47000, 47000)",
       {4, 5}, Klasa<TDmTRVHarmWpis>(), {332}, "HarmWpis", "HarmId", {}, {}, "Nazwa", {"Zmiana"}},
      {"Paragon",
       "insert into Paragon (ParId, KasaId, DataCzas, TypPar, Kasjer, KodKarty, Aktywny, IloscPoz, Brutto)"
       "  values (9, 4, 47000.5123, 0, 'Jan', '', 1, 0, 0), (10, 4, 47000.25, 0, NULL, NULL, 1, 0, NULL)",
       {9, 10}, Klasa<TDmTRVParagon>(), {}, "Paragon", "ParId", {}, {}, "Kasjer", {"Zmiana"}, false},
      {"Dokument",
       "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
       "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
       "  Aktywny, DoZaplaty, Zaplacono) values (10, 1, 1, 47000, 47000.75, 14, 1, 1, 'FV/1', 31, 1, -100.5, 0),"
       " (11, 1, 1, 47001, 47001, NULL, NULL, 2, NULL, 31, 1, NULL, NULL)",
       {10, 11}, Klasa<TDmTRVDokument>(), {404}, "Dok", "DokId", {}, {}, "NrDok", {"Zmiana"}, false},
  };
  return klasy;
}

class ZapisElementow : public BazaWykazowTest, public ::testing::WithParamInterface<TKlasa> {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    plik = (tmp.Path() / "trv.db").string();
    baza->ExecSQLSkrypt(GetParam().dane);
    std::vector<int> prawa;
    for (int i = 0; i <= 300; ++i) prawa.push_back(i);
    Prawa(prawa);
    UtworzWykazy();
  }
  void TearDown() override {
    element.reset();
    BazaWykazowTest::TearDown();
  }
  TDmTRVElement* Wczytany(int id) {
    element.reset(GetParam().utworz(wykazy.get()));
    element->Wczytaj(id);
    return element.get();
  }
  // Everything stored, the row versions and the change log included.
  TZrzutBazy Zrzut() { return ZrzutBazy(plik, {}, true); }
  std::string Nazwa(int id) {
    return Jedno(std::string("select coalesce(") + GetParam().pole + ", 'NULL') from " + GetParam().tabela +
                 " where " + GetParam().poleId + " = " + std::to_string(id));
  }
  struct Usun {
    void operator()(TDmTRVElement* e) const { FreeDataModule(e); }
  };
  std::unique_ptr<TDmTRVElement, Usun> element;
  std::string plik;
};

TEST_P(ZapisElementow, AnUnchangedSaveChangesNothingStored) {
  for (int id : GetParam().idy) {
    SCOPED_TRACE(id);
    const TZrzutBazy przed = Zrzut();
    Wczytany(id)->Zapisz();
    EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "") << "Zapisz";
    if (!GetParam().przezFormularz) continue;
    Wczytany(id);
    NaNastepnymOknie<TFmTRVFormularzElementu>(script, [this, id](TFmTRVFormularzElementu* fm) {
      Application->ProcessMessages();
      script.AnswerBox(IDYES);
      if (GetParam().pytaDwaRazy.count(id)) script.AnswerBox(IDYES);
      PressKey(fm, VK_F2);
      EXPECT_EQ(fm->GetModalResult(), mrOk);
      if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(element->Edytuj());
    for (const ShownException& b : TakeExceptions())
      ADD_FAILURE() << b.code << " " << b.message << " " << b.description;
    EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "") << "OK";
  }
}

// One field changed and saved: the record's row differs in that field, its
// version and the columns its save stamps; the change log gains only the
// class's entries and no other table changes but its stamps.
TEST_P(ZapisElementow, AOneFieldChangeWritesJustThat) {
  const TKlasa& k = GetParam();
  const int id = k.idy.front();
  const TZrzutBazy przed = Zrzut();
  Wczytany(id)->Query->FieldByName(k.pole)->SetAsString("Zmieniona");
  element->Zapisz();
  const TZrzutBazy po = Zrzut();
  // Positions in a dumped row: the rowid first, then the columns.
  std::set<std::size_t> wolne;
  std::size_t nrPola = 0, nrWersji = 0;
  for (int i = 0;; ++i) {
    const std::string nazwa = Jedno(std::string("select coalesce((select name from pragma_table_info('") + k.tabela +
                                    "') where cid = " + std::to_string(i) + "), '')");
    if (nazwa.empty()) break;
    if (nazwa == k.pole) nrPola = i + 1;
    if (nazwa == "Wersja") nrWersji = i + 1;
    if (k.stemplowane.count(nazwa)) wolne.insert(i + 1);
  }
  ASSERT_GT(nrPola, 0u);
  auto pola = [](const std::string& w) {
    std::vector<std::string> p;
    for (std::size_t a = 0;; ) {
      const std::size_t b = w.find('|', a);
      p.push_back(w.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) return p;
      a = b + 1;
    }
  };
  for (const auto& [tabela, wiersze] : po) {
    SCOPED_TRACE(tabela);
    const std::vector<std::string>& byly = przed.at(tabela);
    if (tabela == "RejestrZmian") {
      ASSERT_GE(wiersze.size(), byly.size());
      EXPECT_TRUE(std::equal(byly.begin(), byly.end(), wiersze.begin()));
      for (std::size_t i = byly.size(); i < wiersze.size(); ++i)
        EXPECT_TRUE(k.logZawsze.count(std::stoi(pola(wiersze[i])[2]))) << wiersze[i];
    } else if (tabela == k.tabela) {
      ASSERT_EQ(wiersze.size(), byly.size());
      for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const std::vector<std::string> a = pola(byly[i]), b = pola(wiersze[i]);
        ASSERT_EQ(a.size(), b.size());
        const bool ten = a[0] == std::to_string(id);
        for (std::size_t j = 0; j < a.size(); ++j) {
          if (ten && j == nrPola) {
            EXPECT_EQ(b[j], "'Zmieniona'");
          } else if (ten && j == nrWersji) {
            EXPECT_GT(std::stoll(b[j]), std::stoll(a[j]));
          } else if (!(ten && wolne.count(j))) {
            EXPECT_EQ(b[j], a[j]) << "column " << j << " of " << byly[i];
          }
        }
      }
    } else if (!k.stemple.count(tabela)) {
      EXPECT_EQ(wiersze, byly);
    }
  }
}

TEST_P(ZapisElementow, ARolledBackSaveIsWrittenByTheRetry) {
  const int id = GetParam().idy.front();
  TDmTRVElement* e = Wczytany(id);
  e->Query->FieldByName(GetParam().pole)->SetAsString("Zmieniona");
  const TZrzutBazy przed = ZrzutBazy(plik);
  baza->StartTransakcji();
  e->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(RoznicaZrzutow(przed, ZrzutBazy(plik)), "");
  EXPECT_TRUE(e->CzyDoZapisu());
  e->Zapisz();
  EXPECT_EQ(Nazwa(id), "Zmieniona");
  EXPECT_FALSE(e->CzyDoZapisu());
}

INSTANTIATE_TEST_SUITE_P(KazdaKlasa, ZapisElementow, ::testing::ValuesIn(Klasy()),
                         [](const ::testing::TestParamInfo<TKlasa>& i) { return std::string(i.param.nazwa); });

}  // namespace
