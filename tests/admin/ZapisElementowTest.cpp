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
#include "controls/Cfgparam.h"
#include "contractors/Dtrvkthp.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvpar.h"
#include "documents/Dtrvdok.h"
#include "exchange/labels/Utrvetyk.h"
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
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvharm.h"
#include "prices/Dtrvliha.h"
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
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs the same save checks over a table of element classes. Klasy gives one TKlasa per class: its
// rows as SQL, its factory and what a changed save may write. ZapisElementow fills a database from
// that record, loads an element with Wczytany, saves it and compares dumps of the database taken
// before and after. A second suite repeats the rollback check for the classes that have an entry
// in ZmianySzczegolow, where the change is made to data beside the row. A new class is covered by
// adding an entry to Klasy, whose values follow the order of the fields here.
struct TKlasa {
  // Also part of the window's check name and the key into ZmianySzczegolow, so a rename here has
  // to be made there too.
  const char* nazwa;
  // The rows the class is loaded from, each id once with its columns filled
  // and once with the nullable ones NULL.
  std::string dane;
  // The first id is the one the change tests edit, and the queries in ZmianySzczegolow name it
  // literally.
  std::vector<int> idy;
  // Returns a new element that the caller owns; the fixture frees it through FreeDataModule.
  std::function<TDmTRVElement*(TDmTRVWDWykazy*)> utworz;
  // The change-log codes a save of a changed record writes.
  std::set<int> logZawsze;
  // The table and key of the record, for the change the retry writes.
  const char* tabela;
  // Joined with tabela and pole into the query of Nazwa, so all three must be real names in the
  // schema.
  const char* poleId;
  // Records whose form asks once more before it saves ("Czy na pewno ...").
  std::set<int> pytaDwaRazy = {};
  // Tables a save of a changed record writes anew (its stamps, lines its
  // Part has every such save renumber).
  std::set<std::string> stemple = {};
  // The text field the change tests set.
  const char* pole = "Nazwa";
  // Columns of the record's row that a save of a change also stamps.
  std::set<std::string> stemplowane = {};
  // Saved through its form's OK too (a class without a form of its own, the
  // receipt and the document, by Zapisz only).
  bool przezFormularz = true;
  // Reads the data the element keeps beside its row (child rows, settings,
  // links), as its form does when it opens.
  std::function<void(TDmTRVElement*)> czytajSzczegoly = {};
};

// Gives factories of different element classes one common signature, so that they fit the utworz
// field. The element is made with a null first argument and handed out as a bare pointer for the
// caller to free.
template <class T>
std::function<TDmTRVElement*(TDmTRVWDWykazy*)> Klasa() {
  return [](TDmTRVWDWykazy* w) -> TDmTRVElement* { return CreateDataModule<T>(nullptr, w); };
}

// The table is a static inside the function, so it is built on the first call, whatever the order
// of static initialisation, and the reference stays valid for the whole run. Entries are filled by
// position: one that needs a late field must spell out those before it, as Artykul passes {} for
// pytaDwaRazy and for stemple to reach "ArtNazwa".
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
       "insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, 1, 'DE', 'Niemcy'), (2, NULL, 'CZ', 'Czechy')",
       {1, 2}, Klasa<TDmTRVKraj>(), {166}, "Kraj", "KrajId"},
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
       "insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy) values (3, 'Napoje', 0.2, 0), (4, 'Pieczywo', NULL, NULL);"
       "insert into Kategoria (KatId, Nazwa) values (1, 'Soki'), (2, 'Wody');"
       "insert into Zasob (Tabela, Id, Typ, Sciezka) values (1051, 3, 'Kategorie_0', 'Y2; Y1')",
       {3, 4}, Klasa<TDmTRVAsortyment>(), {173}, "Asort", "AsId", {}, {"Konfig"}, "Nazwa", {}, true,
       [](TDmTRVElement* e) {
         // The categories' assignment is kept only while setting 61 is on.
         e->Wykazy->GetParam(61, true)->SetAsInteger(1);
         // The result is dropped: the call is made so that the element holds its category
         // assignment when it is saved.
         static_cast<TDmTRVAsortyment*>(e)->GetPrzydzialKategorii();
       }},
      {"Artykul", "insert into Artykul (ArtId, ArtNazwa) values (6, 'Koszula męska'), (7, NULL)", {6, 7},
       Klasa<TDmTRVArtykul>(),
       {}, "Artykul", "ArtId", {}, {}, "ArtNazwa"},
      {"KthParam",
       "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (2, 1, 'Branża', 0), (3, 2, 'Region', 0);"
       "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (1, 2, 1, 'Spożywcza'), (2, 2, 4, 'Inna')",
       {2, 3}, Klasa<TDmTRVKthParam>(), {}, "KthParam", "KthParId"},
      {"Kontrahent",
       "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, Ulica, Kod, Miasto, Bank, Konto, Dostawca) values"
       " (7, 'Hurtownia Mąki', 'Hurtownia Mąki', 'Polna 1', '90-001', 'Łódź', 'Bank Polski', '11 2222 3333', 1),"
       " (8, 'Piekarnia', NULL, NULL, NULL, NULL, NULL, NULL, 0);"
       "insert into Kontrahent (KontrId, Nazwa, Odbiorca, Staly) values (9, 'Sklep u Ani', 1, 1),"
       " (10, 'Sklep przy Rynku', 0, 1);"
       "insert into Sklep (SklepId, NrSklepu, NrSeryjny, WymImport, PelnyImport) values (10, 2, NULL, NULL, NULL);"
       "insert into KontrOpis (KontrId, Znaczenie, Tekst) values (7, 3, '/dostawy/wtorek'), (8, 2, NULL);"
       "insert into Osoba (KontrId, Nazwisko) values (7, 'Jan Nowak'), (7, 'Anna Kos'), (8, NULL)",
       {7, 8, 9, 10}, Klasa<TDmTRVKontrahent>(), {304, 306}, "Kontrahent", "KontrId", {8}, {}, "Nazwa", {"Zmiana"}, true,
       [](TDmTRVElement* e) {
         // The cast is unchecked and relies on this entry's own factory having made the element;
         // the same holds for the other readers in this table.
         auto* k = static_cast<TDmTRVKontrahent*>(e);
         // Each call brings in one kind of data kept beside the row, and the results are ignored.
         // Saving afterwards must recognise all of it as unchanged, the NULL text and NULL surname
         // of contractor 8 included.
         k->WczytajOpisy();
         k->GetWartosciParametrow();
         k->GetRabatyProducentowOdbiorcy();
         k->GetRabatyProducentowDostawcy();
         k->GetRabatyNaTowary();
       }},
      {"Towar",
       "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
       "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
       "insert into Vat (Stawka) values (2300);"
       "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
       "  PoziomCen, Aktywny, Indeks1, Opis1) values (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0,"
       "  2300, 7, 10, 9, 0, 1, 'SWW-10', 'Tłoczony'),"
       " (11, 'Woda', 'Woda', '5900001000021', 3, 1, 0, 2300, NULL, NULL, NULL, NULL, 1, NULL, NULL);"
       "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny');"
       "insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax) values (10, 1, 5, 0, 7, 1, 20),"
       " (11, 1, 0, 0, NULL, NULL, NULL);"
       "insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
       " (10, '5900001000038', 'Sok 1l', 1, 0, 0, 1);"
       "insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (10, 0, 'Chłodzić', 0),"
       " (10, 1, 'Dostawa rano', 0), (10, 24, '0.5', 0), (11, 25, '0', 0);"
       "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Pojemność', 1, 0, 5);"
       "insert into Kategoria (KatId, Nazwa) values (1, 'Soki');"
       "insert into KatParam (KatId, ParId, Kolejnosc) values (1, 3, 1);"
       "update Towar set KatId = 1;"
       "insert into TowWartosc (TowId, ParId, Wartosc) values (10, 3, 1), (11, 3, NULL);"
       "insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (7, 'Sadownik', 1, 1);"
       "insert into Dostawca (KontrId, TowId, CenaZak) values (7, 10, 6.5)",
       {10, 11}, Klasa<TDmTRVTowar>(), {204, 206}, "Towar", "TowId", {}, {}, "Nazwa",
       {"Zmiana", "ZmianaIstotna", "NrZmiany"}, true,
       [](TDmTRVElement* e) {
         auto* t = static_cast<TDmTRVTowar*>(e);
         // One buffer takes the four texts in turn; what they say is not checked, only that
         // reading them does not lead to a write.
         AnsiString tekst;
         t->GetNotatki(tekst);
         t->GetUwagiDoDostaw(tekst);
         t->GetZdjecie(tekst);
         t->GetAtrybuty(tekst);
         t->GetKosztTransportu();
         t->OtworzKodyDod();
         t->OtworzStany();
         t->OtworzWartosciParametrow();
         t->GetDostawcy();
       }},
      {"HarmWpis",
       "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo)"
       "  values (4, 1, 'Promocja zimowa', '', 1, 0, 47000, 47010.5), (5, 1, 'Pusta', NULL, 1, 0, 47000, 47000)",
       {4, 5}, Klasa<TDmTRVHarmWpis>(), {332}, "HarmWpis", "HarmId", {}, {}, "Nazwa", {"Zmiana"}},
      {"Paragon",
       "insert into Paragon (ParId, KasaId, DataCzas, TypPar, Kasjer, KodKarty, Aktywny, IloscPoz, Brutto)"
       "  values (9, 4, 47000.5123, 0, 'Jan', '', 1, 2, 12.5), (10, 4, 47000.25, 0, NULL, NULL, 1, 1, NULL);"
       "insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto) values"
       "  (9, 1, 5, 0, 2300, 1.5, 0, 10), (9, 2, 6, 0, 800, 1, 0, 2.5), (10, 1, NULL, 0, NULL, NULL, NULL, NULL);"
       "insert into ParWaluta (ParId, WalId, WalKwota, Kurs, ParKwota) values (9, 2, 3, 4.1667, 12.5)",
       {9, 10}, Klasa<TDmTRVParagon>(), {}, "Paragon", "ParId", {}, {"PozPar"}, "Kasjer", {"Zmiana"}, false,
       [](TDmTRVElement* e) {
         auto* p = static_cast<TDmTRVParagon*>(e);
         p->GetPozycje();
         // Null unless the currency amounts were installed, which SetUp does; without that the
         // ParWaluta row would take no part in the save.
         p->GetKwotyWalut();
       }},
      {"Dokument",
       "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
       "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, FormaPlat, KolejnyWDniu, NrDok, TypDok,"
       "  Aktywny, DoZaplaty, Zaplacono) values (10, 1, 1, 47000, 47000.75, 14, 1, 1, 'FV/1', 31, 1, -100.5, 0),"
       " (11, 1, 1, 47001, 47001, NULL, NULL, 2, NULL, 31, 1, NULL, NULL)",
       {10, 11}, Klasa<TDmTRVDokument>(), {404}, "Dok", "DokId", {}, {}, "NrDok", {"Zmiana"}, false},
      {"Uzytkownik",
       "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep przy Rynku');"
       "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny) values (1, 1, 3, 'Kasa 3', 1, 'BRAK', 1),"
       " (2, 1, 4, 'Kasa 4', 1, 'BRAK', 1);"
       "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera, KodKasjera) values"
       " (5, 'jan', 'Jan Kos', 1, 3, 'K-3'), (6, 'ola', NULL, 1, NULL, NULL);"
       "insert into Uprawnienie (UzId, Rodzaj) values (5, 60), (5, 57), (5, 11), (6, 60);"
       "insert into PowiazanieUz (UzId, RodzajPow, Id) values (5, 1007, 1), (5, 2000, 2)",
       {5, 6}, Klasa<TDmTRVUzytkownik>(), {134}, "Uzytkownik", "UzId", {}, {}, "Nazwisko", {}, true,
       [](TDmTRVElement* e) {
         auto* u = static_cast<TDmTRVUzytkownik*>(e);
         // The counts themselves are ignored; asking for them is how the tills, warehouses and
         // shops linked to the user come into play before the save.
         u->GetIloscKas();
         u->GetIloscMagazynow();
         u->GetIloscSklepow();
       }},
  };
  return klasy;
}

// Each test runs once per TKlasa with a fresh fixture, so a change stored by one test is not seen
// by another.
class ZapisElementow : public BazaWykazowTest, public ::testing::WithParamInterface<TKlasa> {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    // The dumps read the database by this path and not through baza, so it must name the file that
    // the base class has just opened.
    plik = (tmp.Path() / "trv.db").string();
    // Runs as a script because most entries hold several statements, and before UtworzWykazy, so
    // that the lists are made over a filled database.
    baza->ExecSQLSkrypt(GetParam().dane);
    // The administrator's rights; the other users keep theirs.
    std::vector<int> prawa;
    // Rights 0 to 300 inclusive, 301 in all, so that no save or form is held back by a missing
    // one.
    for (int i = 0; i <= 300; ++i) prawa.push_back(i);
    PrawaZalogowanego(*baza, prawa);
    UtworzWykazy();
    // These installers act outside the fixture object, so what they set outlives it unless
    // TearDown clears it.
    ZainstalujKwotyWalutParagonu();
    ZainstalujKarteTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
  }
  void TearDown() override {
    // The element was made from wykazy, so it goes before the base class takes down the lists and
    // the database. Left to the unique_ptr's destructor, it would be freed only after them.
    element.reset();
    // Back to null, so that a later test in the same program does not find the receipt amounts or
    // the goods form constructor of this one.
    UstawKwotyWalutParagonu(nullptr);
    UstawKonstruktorKartyTowaru(nullptr);
    BazaWykazowTest::TearDown();
  }
  // Makes a new element and loads it, so nothing edited or read earlier is carried over. The
  // previous element is freed by the reset, and a pointer kept from an earlier call is then
  // dangling. The returned pointer stays owned by the fixture.
  TDmTRVElement* Wczytany(int id) {
    element.reset(GetParam().utworz(wykazy.get()));
    element->Wczytaj(id);
    return element.get();
  }
  // Everything stored, the row versions and the change log included.
  TZrzutBazy Zrzut() { return ZrzutBazy(plik, {}, true); }
  // Reads the tested field of one record from the database, not from the element. A NULL comes
  // back as the text 'NULL', which keeps it apart from an empty string.
  std::string Nazwa(int id) {
    return Jedno(std::string("select coalesce(") + GetParam().pole + ", 'NULL') from " + GetParam().tabela +
                 " where " + GetParam().poleId + " = " + std::to_string(id));
  }
  // Lets unique_ptr release the element with FreeDataModule in place of a plain delete.
  struct Usun {
    void operator()(TDmTRVElement* e) const { FreeDataModule(e); }
  };
  std::unique_ptr<TDmTRVElement, Usun> element;
  std::string plik;
};

// Up to three passes for each id: a bare save, a save after the data beside the row was read, and
// OK in the form. All are compared with the one dump taken first, which stays a valid baseline
// because no pass may change anything.
TEST_P(ZapisElementow, AnUnchangedSaveChangesNothingStored) {
  for (int id : GetParam().idy) {
    SCOPED_TRACE(id);
    const TZrzutBazy przed = Zrzut();
    Wczytany(id)->Zapisz();
    EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "") << "Zapisz";
    // The data beside the row read as the form reads it: unchanged, it is
    // not written either.
    if (GetParam().czytajSzczegoly) {
      // Loaded again, so this pass does not lean on the element saved above.
      GetParam().czytajSzczegoly(Wczytany(id));
      element->Zapisz();
      EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "") << "Zapisz with the data beside the row";
      EXPECT_FALSE(element->CzyDoZapisu());
    }
    if (!GetParam().przezFormularz) continue;
    // A third fresh load, so the form opens an element that nobody has read details from yet.
    Wczytany(id);
    // Set up before Edytuj, because the window is opened inside that call and the callback has to
    // be waiting for it.
    NaNastepnymOknie<TFmTRVFormularzElementu>(script, [this, id](TFmTRVFormularzElementu* fm) {
      Application->ProcessMessages();
      CheckWindow(fm, std::string("ZapisElementu_") + GetParam().nazwa + "_" + std::to_string(id));
      // Answers must be ready before F2 is pressed. Most records get one Yes; those in
      // pytaDwaRazy, such as till 2 or contractor 8, get a second for the extra question.
      script.AnswerBox(IDYES);
      if (GetParam().pytaDwaRazy.count(id)) script.AnswerBox(IDYES);
      PressKey(fm, VK_F2);
      EXPECT_EQ(fm->GetModalResult(), mrOk);
      // If OK was refused, the window is still open with mrNone; cancelling it lets Edytuj return,
      // so the test fails instead of hanging.
      if (fm->GetModalResult() == mrNone) fm->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(element->Edytuj());
    // An error shown to the user while the form was open would otherwise pass unnoticed, so each
    // becomes a failure with its text.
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
  // The field is set straight on the query, without the form, so only the save itself is tested.
  Wczytany(id)->Query->FieldByName(k.pole)->SetAsString("Zmieniona");
  element->Zapisz();
  const TZrzutBazy po = Zrzut();
  // Positions in a dumped row: the rowid first, then the columns.
  std::set<std::size_t> wolne;
  // Position 0 is the rowid, so 0 can also stand for "not found": real columns start at 1.
  std::size_t nrPola = 0, nrWersji = 0;
  // Walks the columns by cid from 0 until the query finds none and coalesce yields an empty name.
  // The column with cid 2 is at position 3 in a dumped row, since the rowid comes first.
  for (int i = 0;; ++i) {
    const std::string nazwa = Jedno(std::string("select coalesce((select name from pragma_table_info('") + k.tabela +
                                    "') where cid = " + std::to_string(i) + "), '')");
    if (nazwa.empty()) break;
    if (nazwa == k.pole) nrPola = i + 1;
    if (nazwa == "Wersja") nrWersji = i + 1;
    if (k.stemplowane.count(nazwa)) wolne.insert(i + 1);
  }
  // Without a position for the field the comparison below would prove nothing. Wersja is expected
  // in the table as well: an nrWersji left at 0 would point at the rowid, which does not grow.
  ASSERT_GT(nrPola, 0u);
  // Cuts a dumped row at each '|', so "7|'a'|NULL" gives three parts. A text holding that
  // character would shift the positions after it, so keep it out of the rows in dane.
  auto pola = [](const std::string& w) {
    std::vector<std::string> p;
    for (std::size_t a = 0;; ) {
      const std::size_t b = w.find('|', a);
      p.push_back(w.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) return p;
      a = b + 1;
    }
  };
  // Goes through every dumped table, so a write to one that nobody thought of is caught too. The
  // at() expects the same tables in both dumps.
  for (const auto& [tabela, wiersze] : po) {
    SCOPED_TRACE(tabela);
    const std::vector<std::string>& byly = przed.at(tabela);
    // The log may only grow: the old entries must still stand unchanged at its start.
    if (tabela == "RejestrZmian") {
      ASSERT_GE(wiersze.size(), byly.size());
      EXPECT_TRUE(std::equal(byly.begin(), byly.end(), wiersze.begin()));
      // Part 2, the second column after the rowid, is the change code. Goods may add 204 and 206
      // only, while a class with an empty logZawsze may add no entry at all.
      for (std::size_t i = byly.size(); i < wiersze.size(); ++i)
        EXPECT_TRUE(k.logZawsze.count(std::stoi(pola(wiersze[i])[2]))) << wiersze[i];
    } else if (tabela == k.tabela) {
      // Saving an edited record may neither add nor remove rows in its own table.
      ASSERT_EQ(wiersze.size(), byly.size());
      for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const std::vector<std::string> a = pola(byly[i]), b = pola(wiersze[i]);
        ASSERT_EQ(a.size(), b.size());
        // Recognises the edited record by its rowid, which works because the key column holds the
        // same number.
        const bool ten = a[0] == std::to_string(id);
        for (std::size_t j = 0; j < a.size(); ++j) {
          if (ten && j == nrPola) {
            // The quotes belong to the value: the dump writes texts as quoted literals.
            EXPECT_EQ(b[j], "'Zmieniona'");
          } else if (ten && j == nrWersji) {
            // Only the edited record's version must rise; on other rows it falls to the equality
            // check below.
            EXPECT_GT(std::stoll(b[j]), std::stoll(a[j]));
          } else if (!(ten && wolne.count(j))) {
            EXPECT_EQ(b[j], a[j]) << "column " << j << " of " << byly[i];
          }
        }
      }
    } else if (!k.stemple.count(tabela)) {
      // Tables listed in stemple are not compared at all, such as PozPar for a receipt, whose
      // lines are renumbered by the save.
      EXPECT_EQ(wiersze, byly);
    }
  }
}

// The save runs inside a transaction that the caller opened and then undoes, so the element cannot
// take its own successful return as proof that the change is stored.
TEST_P(ZapisElementow, ARolledBackSaveIsWrittenByTheRetry) {
  const int id = GetParam().idy.front();
  TDmTRVElement* e = Wczytany(id);
  e->Query->FieldByName(GetParam().pole)->SetAsString("Zmieniona");
  // Taken after the edit, which so far lives only in the element. It uses the default arguments,
  // unlike Zrzut, so the dump compared with it must be made the same way.
  const TZrzutBazy przed = ZrzutBazy(plik);
  baza->StartTransakcji();
  e->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(RoznicaZrzutow(przed, ZrzutBazy(plik)), "");
  // The element must still count as changed here; had the save already cleared that mark, the
  // retry would write nothing and the edit would be lost.
  EXPECT_TRUE(e->CzyDoZapisu());
  e->Zapisz();
  EXPECT_EQ(Nazwa(id), "Zmieniona");
  // This save ran outside the caller's transaction, so the change is now settled.
  EXPECT_FALSE(e->CzyDoZapisu());
}

// Names the cases after nazwa; gtest needs these to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(KazdaKlasa, ZapisElementow, ::testing::ValuesIn(Klasy()),
                         [](const ::testing::TestParamInfo<TKlasa>& i) { return std::string(i.param.nazwa); });

// A change of the data beside the row, and a query that reads it stored.
struct TZmianaSzczegolow {
  // Applied after czytajSzczegoly has run, so it changes data that the element has already loaded.
  std::function<void(TDmTRVElement*)> zmien;
  const char* sprawdz;
  // Compared as text with the single value that sprawdz selects, counts included, hence "1".
  const char* oczekiwane;
};

// Keyed by nazwa of TKlasa. The ids inside the queries are the first of each class's idy: user 5,
// goods 10, contractor 7 and assortment 3. A class listed here also needs czytajSzczegoly, which
// the test calls without checking that it is set.
const std::map<std::string, TZmianaSzczegolow>& ZmianySzczegolow() {
  static const std::map<std::string, TZmianaSzczegolow> zmiany = {
      {"Uzytkownik",
       {[](TDmTRVElement* e) { static_cast<TDmTRVUzytkownik*>(e)->SetKasaPrzydzielona(1, true); },
        "select count(*) from PowiazanieUz where UzId = 5 and Id = 2 and RodzajPow = 1000", "1"}},
      {"Towar",
       {[](TDmTRVElement* e) { static_cast<TDmTRVTowar*>(e)->SetNotatki("Przechowywać w chłodzie"); },
        "select Tekst from Notatki where TowId = 10 and Kolejnosc = 0", "Przechowywać w chłodzie"}},
      {"Kontrahent",
       {[](TDmTRVElement* e) { static_cast<TDmTRVKontrahent*>(e)->Osoby->Add("Ewa Lis"); },
        "select count(*) from Osoba where KontrId = 7 and Nazwisko = 'Ewa Lis'", "1"}},
      {"Asortyment",
       {[](TDmTRVElement* e) {
          TVelSetOfIntegers jedna(100);
          // Assortment 3 starts with 'Y2; Y1' stored; with category 2 alone assigned, 'Y2' must
          // remain, so the check also shows that the old entry is replaced and not added to.
          jedna.Add(2);
          static_cast<TDmTRVAsortyment*>(e)->GetPrzydzialKategorii()->UstawKategorie(&jedna);
        },
        "select Sciezka from Zasob where Tabela = 1051 and Id = 3", "Y2"}},
  };
  return zmiany;
}

// Copies, in the order of Klasy, the classes that have a change defined above; the rest are left
// out of the second suite.
std::vector<TKlasa> KlasyZeSzczegolami() {
  std::vector<TKlasa> w;
  for (const TKlasa& k : Klasy())
    if (ZmianySzczegolow().count(k.nazwa)) w.push_back(k);
  return w;
}

using ZapisSzczegolow = ZapisElementow;

// The data beside the row changed and saved inside a transaction the caller
// rolls back: nothing stays stored, and the retry writes the change; a save
// after it writes nothing more.
TEST_P(ZapisSzczegolow, ARolledBackChangeBesideTheRowIsWrittenByTheRetry) {
  // Cannot miss, since the suite's parameters were chosen by the presence of this key.
  const TZmianaSzczegolow& z = ZmianySzczegolow().at(GetParam().nazwa);
  TDmTRVElement* e = Wczytany(GetParam().idy.front());
  // Loading comes before the change, as it does when a form is opened and then edited.
  GetParam().czytajSzczegoly(e);
  z.zmien(e);
  const TZrzutBazy przed = Zrzut();
  baza->StartTransakcji();
  e->Zapisz();
  baza->WycofTransakcji();
  // Full dumps, so row versions and log entries must be rolled back along with the data.
  EXPECT_EQ(RoznicaZrzutow(przed, Zrzut()), "");
  e->Zapisz();
  EXPECT_EQ(Jedno(z.sprawdz), z.oczekiwane);
  // A new baseline with the change stored: the third save must find nothing left to write, which
  // shows that the retry cleared the marks of change.
  const TZrzutBazy po = Zrzut();
  e->Zapisz();
  EXPECT_EQ(RoznicaZrzutow(po, Zrzut()), "");
}

// ZapisSzczegolow is just another name for the same fixture, but gtest groups tests by the suite's
// name, so these parameters reach only the test above and not those of ZapisElementow.
INSTANTIATE_TEST_SUITE_P(KazdaKlasa, ZapisSzczegolow, ::testing::ValuesIn(KlasyZeSzczegolami()),
                         [](const ::testing::TestParamInfo<TKlasa>& i) { return std::string(i.param.nazwa); });

}  // namespace
