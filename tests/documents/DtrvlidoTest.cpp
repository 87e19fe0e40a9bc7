// The list of the documents of one type: the statement's additions by type,
// wanted columns and server kind, run on the fixture; the answers of the
// type tables; the sums row; the receipt pick without a target document.
#include "documents/Dtrvlido.h"

#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "tests/documents/DocTestDb.h"
#include "documents/Ftrvlido.h"
#include "framework/Ftrvprgr.h"
#include "documents/Utrvkart.h"
#include "qx7tools/Tdttools.h"
#include "tests/documents/DocOknoTestSupport.h"
#include "tests/documents/ListaNaSerwerze.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The list under a chosen server kind.
using ListaSerwera = NaSerwerze<TDmTRVListaDokumentow>;

// A list whose sums fail on demand.
class ListaAwaryjna : public TDmTRVListaDokumentow {
public:
  // Passes no owner, so that MakeDataModule can build the list from the dictionaries alone.
  explicit ListaAwaryjna(TDmTRVWDWykazy* wykazy) : TDmTRVListaDokumentow(nullptr, wykazy) {}
  // The summing asks for these captions, which makes this a place to break it. With Awaria off the
  // call goes on to the real type tables, so the window opens and sums normally before a test
  // turns the failure on.
  bool GetNazwyKwotRozliczen(AnsiString& doZaplaty, AnsiString& zaplacono, bool& aktywne) override {
    if (Awaria) throw ETRVWDError(2006);
    return TDmTRVListaDokumentow::GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywne);
  }
  bool Awaria = false;
};

class ListaDokumentowTest : public DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    // Receipts (21) of two shifts, purchase invoices (31) and a sales
    // invoice (33), goods receipts (2) with a settling invoice.
    Natywnie(
        "insert into Dok (DokId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny, Param1, Param2, Opcja1, Opcja3,"
        " DataDod, TerminPlat, FormaPlat, DoZaplaty, Zaplacono, Netto, Podatek, Razem) values"
        " (1, 45366, 1, 'PAR 1', 21, 1, 101, 7, 0, 0, 45366, 0, 0, 12.5, 12.5, 10.16, 2.34, 12.5),"
        " (2, 45366, 2, 'PAR 2', 21, 1, 102, 6, 0, 0, 45366, 0, 0, 30, 30, 24.39, 5.61, 30),"
        " (3, 45365, 1, 'PAR 3', 21, 1, 99, 7, 1, 0, 45365, 0, 0, 8, 8, 6.5, 1.5, 8),"
        " (4, 45360, 1, 'FZ 14/2024', 31, 1, 0, 0, 0, 1, 45358, 14, 1, -1230, -230, -1000, -230, 0),"
        " (5, 45362, 1, 'FZ 15/2024', 31, 1, 0, 0, 3, 2, 45362, 7, 0, -615, 0, -500, -115, 0),"
        " (6, 45363, 1, 'FV 3/2024', 33, 1, 0, 0, 0, 0, 45363, 21, 1, 369, 0, 300, 69, 0),"
        " (7, 45364, 1, 'PZ 8/2024', 2, 1, 0, 0, 0, 0, 45364, 0, 0, 0, 0, 1000, 230, 1230),"
        " (8, 45365, 1, 'PZ 9/2024', 2, 1, 0, 0, 1, 2, 45365, 0, 0, 0, 0, 500, 115, 615);"
        "insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values (4, 1, 7, 1230);");
  }
  // Clears the wanted columns and sets just those given, so that the additions to the statement
  // follow from the arguments and not from the default of showing every column. The list is
  // returned before its first refresh, leaving room for a test to add option values.
  TDataModulePtr<ListaSerwera> Lista(short typ, std::set<int> kolumny = {}, int serwer = 1) {
    auto l = MakeDataModule<ListaSerwera>(wykazy.get());
    l->TypDok = typ;
    // Picks the server kind whose SQL dialect the list writes.
    l->Rodzaj = serwer;
    l->Kolumny.reset();
    for (int k : kolumny) l->Kolumny.set(k);
    return l;
  }
  // Walks the rows in list order and leaves the current row on the last one, so a test that needs
  // a certain row must find it again afterwards.
  static std::vector<std::string> Numery(TDmTRVListaDokumentow* l) {
    std::vector<std::string> n;
    for (int i = 0; i < l->GetIlosc(); ++i) {
      l->UstawIndeks(i);
      n.push_back(l->GetNrDok());
    }
    return n;
  }
  // Reads the piece of SQL put into the named place of the statement. It is filled in while the
  // statement is prepared, so the callers refresh the list first.
  static std::string Makro(TDmTRVListaDokumentow* l, const char* nazwa) {
    return l->Query->ParamByName(nazwa)->GetAsString();
  }
};

TEST_F(ListaDokumentowTest, TheStatementsAdditionsByTypeColumnsAndServerKind) {
  // The texts are compared exactly, with their leading spaces, line breaks and closing commas. The
  // rows prove that the finished statement also runs and filters as its text says.
  const struct {
    const char* nazwa;
    short typ;
    std::set<int> kolumny;
    int serwer;
    std::vector<int> opcje1, opcje3;
    const char* warunki;
    const char* pola;
    std::vector<std::string> wiersze;
  } przypadki[] = {
      {"no values", 2, {}, 1, {}, {}, "", "", {"PZ 9/2024", "PZ 8/2024"}},
      {"two value sets", 31, {}, 1, {0}, {1, 2}, "and   D.Opcja1 in (0)\r\nand   D.Opcja3 in (1, 2)", "",
       {"FZ 14/2024"}},
      {"three values of one option", 2, {}, 1, {0, 1, 2}, {}, "and   D.Opcja1 in (0, 1, 2)", "",
       {"PZ 9/2024", "PZ 8/2024"}},
      {"receipts", 21, {}, 1, {0}, {}, "and   D.Opcja1 in (0)", "D.Param1 as NrParagonu, D.Param2 as NrZmiany,",
       {"PAR 2", "PAR 1"}},
      {"purchase invoices, kind 3", 31, {10, 11}, 3, {}, {1, 2}, "and   D.Opcja3 in (1, 2)",
       " D.FormaPlat, (cast(D.DataDod as date) + D.TerminPlat) as DataPlat,", {"FZ 15/2024", "FZ 14/2024"}},
      {"purchase invoices, kind 1", 31, {10}, 1, {}, {}, "", "dateadd(day, D.TerminPlat, D.DataDod) as DataPlat,",
       {"FZ 15/2024", "FZ 14/2024"}},
      {"sales invoice", 33, {10, 11}, 1, {}, {}, "", " D.FormaPlat, dateadd(day, D.TerminPlat, D.Data) as DataPlat,",
       {"FV 3/2024"}},
      {"settling invoice, top 1", 2, {40}, 1, {}, {}, "",
       "(select top 1 DF.NrDok from Dok DF, Rozlicza R\r\n"
       "  where DF.DokId = R.DokId and R.RozliczanyDokId = D.DokId) as NrFaktury,",
       {"PZ 9/2024", "PZ 8/2024"}},
      {"settling invoice, min", 2, {40}, 3, {}, {}, "",
       "(select min(DF.NrDok) from Dok DF, Rozlicza R\r\n"
       "  where DF.DokId = R.DokId and R.RozliczanyDokId = D.DokId) as NrFaktury,",
       {"PZ 9/2024", "PZ 8/2024"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // A new list for each case keeps option values and columns of one case out of the next.
    auto l = Lista(p.typ, p.kolumny, p.serwer);
    // Values of one option are joined in a single "in" list, and the two options are combined with
    // "and". For type 31 with {0} and {1, 2}, invoice 4 fits with options 0 and 1, while invoice 5
    // fails because its first option is 3.
    for (int v : p.opcje1) l->GetWartosciOpcji1()->Add(v);
    for (int v : p.opcje3) l->GetWartosciOpcji3()->Add(v);
    l->Odswiez();
    EXPECT_EQ(Makro(l.get(), "DodatkoweWarunki"), p.warunki);
    // Kind 3 gets plain date addition and min(), kind 1 gets dateadd and top 1. The due date
    // counts from DataDod for purchase invoices and from Data for sales invoices.
    EXPECT_EQ(Makro(l.get(), "DodatkowePola"), p.pola);
    // The expected rows run from the latest date back: goods receipt PZ 9 of day 45365 stands
    // before PZ 8 of day 45364.
    EXPECT_EQ(Numery(l.get()), p.wiersze);
  }
  // The settling invoice's number and the due date as the rows hold them.
  auto l = Lista(2, {40});
  l->Odswiez();
  // Receipt 7 is the one that invoice 4 settles, so its row must carry that invoice's number.
  ASSERT_TRUE(l->Znajdz(7, -1));
  EXPECT_EQ(l->Query->FieldByName("NrFaktury")->GetAsString(), "FZ 14/2024");
  auto f = Lista(31, {10, 11}, 3);
  f->Odswiez();
  ASSERT_TRUE(f->Znajdz(4, -1));
  // DataDod 45358 plus 14 days is 45372. Counting from Data, 45360, would give 45374, so the check
  // tells the two dates apart.
  EXPECT_EQ(f->Query->FieldByName("DataPlat")->GetAsDateTime(), 45372.0);
}

TEST_F(ListaDokumentowTest, ReceiptsSortByShiftThenReceiptNumber) {
  // By shift and then receipt number the receipts are 6/102, 7/99 and 7/101, that is PAR 2, PAR 3,
  // PAR 1. Descending order reverses both keys; if it reversed the shift alone, PAR 3 would still
  // come before PAR 1. By receipt number alone the order is 99, 101, 102.
  const struct {
    const char* sortowanie;
    bool rosnaco;
    std::vector<std::string> wiersze;
  } przypadki[] = {
      {"NrZmiany", true, {"PAR 2", "PAR 3", "PAR 1"}},
      {"NrZmiany", false, {"PAR 1", "PAR 3", "PAR 2"}},
      {"NrParagonu", true, {"PAR 3", "PAR 1", "PAR 2"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.sortowanie) + (p.rosnaco ? " asc" : " desc"));
    auto l = Lista(21);
    // CzyPoleSortowania may rewrite the name it gets, so it works on a copy of the table's text.
    AnsiString nazwa = p.sortowanie;
    ASSERT_TRUE(l->CzyPoleSortowania(nazwa));
    l->UstawSortowanie(p.sortowanie);
    l->UstawRosnaco(p.rosnaco);
    l->Odswiez();
    EXPECT_EQ(Numery(l.get()), p.wiersze);
  }
  auto l = Lista(21);
  // The name is put into its proper spelling even though the answer is no, so a changed argument
  // does not mean that the name was accepted.
  AnsiString tekst = "tekst16";
  EXPECT_FALSE(l->CzyPoleSortowania(tekst));
  EXPECT_EQ(tekst, "Tekst16");
  auto z = Lista(2);
  // Shifts belong to receipts; the same name is refused for goods receipts, type 2.
  AnsiString zmiana = "NrZmiany";
  EXPECT_FALSE(z->CzyPoleSortowania(zmiana));
}

TEST_F(ListaDokumentowTest, ATypeNoTableNamesHasOnlyTheColumnsOfTheTextNumbers) {
  for (bool kierowca : {false, true}) {
    SCOPED_TRACE(kierowca);
    // Set before the list is made, since the list takes the driver setting from this parameter at
    // construction.
    wykazy->GetParam(333, true)->SetValue(kierowca ? "1" : "0");
    // Type 13 stands for a type without entries in the tables. The questions below must then
    // answer with empty names and false instead of failing.
    auto l = Lista(13);
    AnsiString a[6];
    bool roznica = true;
    l->GetNazwyKwot(false, a[0], a[1], a[2], a[3], a[4], a[5], roznica);
    for (const AnsiString& s : a) EXPECT_EQ(s, "");
    AnsiString dod, pom;
    l->GetNazwyDat(false, dod, pom);
    EXPECT_EQ(dod + pom, "");
    for (int n = 1; n <= 4; ++n) {
      bool aktywna = false;
      EXPECT_EQ(l->GetNazweOpcji(n, aktywna), "");
    }
    bool aktywna = false;
    AnsiString w, pole, sekcja, naglowek, tabela, prefiks;
    std::uint8_t nr = 0;
    EXPECT_FALSE(l->GetKolumneKwoty(0, aktywna, w, pole, sekcja, naglowek, nr));
    TVelSetOfIntegers typy;
    bool odStrony = false, przez = false;
    EXPECT_FALSE(l->GetDokumentPowiazany(0, aktywna, &typy, naglowek, pole, nr, tabela, prefiks, odStrony, przez));
    EXPECT_FALSE(l->CzyFiltrKontrahenta());
    EXPECT_EQ(l->GetFiltrKontrahenta(), -1);
    bool wariant = true;
    EXPECT_FALSE(l->CzyDanePlatnosci(wariant, false));
    EXPECT_FALSE(l->CzyTerminPlat(false));
    int nrOpcji = 0;
    EXPECT_FALSE(l->GetDefinicjeFiltruOpcji(naglowek, nullptr, nrOpcji));
    AnsiString doZaplaty, zaplacono;
    l->GetNazwyKwotRozliczen(doZaplaty, zaplacono, aktywna);
    EXPECT_EQ(doZaplaty + zaplacono, "");
    std::vector<int> teksty;
    // Goes through the whole range of text numbers, 1 to 127, and collects those with a caption
    // that is not blank. An unexpected extra caption fails the test just as a lost one does.
    for (int n = 1; n <= 127; ++n)
      if (!Trim(l->GetNazweTekstu(static_cast<std::uint8_t>(n), aktywna)).empty()) teksty.push_back(n);
    std::vector<int> oczekiwane;
    // Texts 9 to 12 depend on the driver setting; 28 and 71 to 80 are there in both passes. The
    // numbers must be added in rising order, because the vectors are compared element by element.
    if (kierowca) oczekiwane = {9, 10, 11, 12};
    oczekiwane.push_back(28);
    for (int n = 71; n <= 80; ++n) oczekiwane.push_back(n);
    EXPECT_EQ(teksty, oczekiwane);
    // The ten general texts are counted from 1 in their captions, so number 71 reads "Tekst 1".
    EXPECT_EQ(l->GetNazweTekstu(71, aktywna), "Tekst 1");
  }
}

TEST_F(ListaDokumentowTest, TypeTablesAnswerTheirColumnsAndFilters) {
  // Cash operations: the total is "Kwota", the operation hidden at first.
  auto k = Lista(54);
  bool aktywna = false;
  EXPECT_EQ(k->GetNazweRazem(aktywna), "Kwota");
  EXPECT_TRUE(aktywna);
  // A caption and the flag are separate answers: the operation column exists for this type
  // although it is not shown at first.
  EXPECT_EQ(k->GetNazweOpcji(2, aktywna), "Operacja");
  EXPECT_FALSE(aktywna);
  EXPECT_EQ(k->GetNazweTekstu(17, aktywna), "Tytułem");
  EXPECT_TRUE(aktywna);

  // Type 39's option filter needs two values at least.
  const struct {
    std::vector<int> wartosci;
    bool filtr;
    std::vector<std::string> pozycje;
  } przypadki[] = {
      {{4}, false, {}},
      {{1, 4, 5},
       true,
       {"<wszystkie>=-1", NazwaRodzajuFakturyZakupu(4) + "=4", NazwaRodzajuFakturyZakupu(5) + "=5"}},
  };
  for (const auto& p : przypadki) {
    auto l = Lista(39);
    for (int v : p.wartosci) l->GetWartosciOpcji1()->Add(v);
    TStringList pozycje;
    AnsiString naglowek;
    int nr = 0;
    EXPECT_EQ(l->GetDefinicjeFiltruOpcji(naglowek, &pozycje, nr), p.filtr);
    // Without a filter there are no items to compare, so the rest of the check is skipped.
    if (!p.filtr) continue;
    EXPECT_EQ(naglowek, "Rodzaj zakupu");
    EXPECT_EQ(nr, 1);
    std::vector<std::string> jest;
    for (int i = 0; i < pozycje.GetCount(); ++i) jest.push_back(pozycje.Get(i));
    EXPECT_EQ(jest, p.pozycje);
  }

  // Text 13 of goods receipts.
  auto pz = Lista(2);
  // The text is trimmed before it is compared, so " 1 " counts as 1. An empty text and an unknown
  // value such as 3 get the same answer.
  const std::pair<const char*, const char*> sprawdzono[] = {
      {"2", "TAK"}, {" 1 ", "NIE (akt)"}, {"", "NIE (nw)"}, {"3", "NIE (nw)"}};
  for (auto [tekst, wynik] : sprawdzono) EXPECT_EQ(pz->GetTekstTekstu(13, tekst, false), wynik) << tekst;

  // A receipt's card text shows its code.
  auto par = Lista(21);
  // The stored text is "4001;;3;", but the column shows just the card code from its first part.
  EXPECT_EQ(par->GetTekstTekstu(33, ZlozDaneKartyDokumentu(" 4001 ", "", 3, 0), false), "4001");
  std::uint8_t rodzaj = 0;
  EXPECT_TRUE(par->CzyFiltrStanowiska(rodzaj));
  EXPECT_EQ(rodzaj, 3);
  // Receipts' payment forms, in their column order.
  std::vector<std::string> kwoty;
  AnsiString w, pole, sekcja, naglowek;
  std::uint8_t nr = 0;
  // The false that GetKolumneKwoty returns past the last column ends the loop, so indexes must be
  // asked in turn from 0.
  for (int i = 0; par->GetKolumneKwoty(i, aktywna, w, pole, sekcja, naglowek, nr); ++i) kwoty.push_back(naglowek);
  EXPECT_EQ(kwoty, (std::vector<std::string>{"Czeki", "Karta", "Bony", "Waluta", "Gotówka", "Dod f plat"}));
  // Purchase invoices: the deliveries they settle.
  auto fz = Lista(31);
  TVelSetOfIntegers typy;
  AnsiString tabela, prefiks;
  // The two flags start as the opposite of the expected answers, which proves that the call writes
  // both of them.
  bool odStrony = false, przez = true;
  ASSERT_TRUE(fz->GetDokumentPowiazany(0, aktywna, &typy, naglowek, pole, nr, tabela, prefiks, odStrony, przez));
  EXPECT_EQ(naglowek, "Dostawy");
  EXPECT_EQ(pole, "DokPow1");
  EXPECT_EQ(nr, 43);
  EXPECT_EQ(tabela, "Rozlicza");
  EXPECT_EQ(prefiks, "Rozliczany");
  EXPECT_TRUE(odStrony);
  EXPECT_FALSE(przez);
  EXPECT_EQ(typy.GetCount(), 6);
  // Purchase invoices have a single related-document column, so index 1 ends the enumeration.
  EXPECT_FALSE(fz->GetDokumentPowiazany(1, aktywna, &typy, naglowek, pole, nr, tabela, prefiks, odStrony, przez));
}

TEST_F(ListaDokumentowTest, TheCardTextsPartsAndWholes) {
  // The parts are the first code, the second code, the kind and the date, parted by semicolons.
  // Codes are trimmed, and a date of 0 leaves the last part empty.
  EXPECT_EQ(ZlozDaneKartyDokumentu(" 12345 ", "", 3, 0), "12345;;3;");
  // Without a first code the whole text is empty, whatever the second code and the kind are.
  EXPECT_EQ(ZlozDaneKartyDokumentu("  ", "X", 3, 0), "");
  EXPECT_EQ(ZlozDaneKartyDokumentu("7", "8", 1, EncodeDateTime(2024, 3, 15, 10, 30, 0, 0)),
            "7;8;1;" + TdtTools::ToString(EncodeDateTime(2024, 3, 15, 10, 30, 0, 0), 13));
  // An empty second code is read as the first one, and kind 12 is not accepted and becomes 0,
  // while 4 is kept. The unreadable date x gives 0 without failing the parse. A missing first code
  // does fail it, even when the other parts are good.
  const struct {
    const char* tekst;
    bool wynik;
    const char* kod;
    const char* kod2;
    int rodzaj;
  } przypadki[] = {{"12345;;12;", true, "12345", "12345", 0},
                   {" 9 ; 10 ; 4 ; x", true, "9", "10", 4},
                   {";5;1;", false, "", "", 0},
                   {"", false, "", "", 0}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // The outputs start with values that no case expects, so the checks prove that a failed parse
    // clears them too.
    AnsiString kod = "?", kod2 = "?";
    int rodzaj = 9;
    TDateTime data = 1;
    EXPECT_EQ(RozbierzDaneKartyDokumentu(kod, kod2, rodzaj, data, p.tekst), p.wynik);
    EXPECT_EQ(kod, p.kod);
    EXPECT_EQ(kod2, p.kod2);
    EXPECT_EQ(rodzaj, p.rodzaj);
    EXPECT_EQ(data, 0);
  }
  AnsiString kod, kod2;
  int rodzaj = 0;
  TDateTime data = 0;
  const TDateTime chwila = EncodeDateTime(2024, 3, 15, 10, 30, 0, 0);
  ASSERT_TRUE(RozbierzDaneKartyDokumentu(kod, kod2, rodzaj, data, ZlozDaneKartyDokumentu("7", "8", 1, chwila)));
  // The date passes through text, so it is compared within 1e-6 of a day, less than a tenth of a
  // second.
  EXPECT_NEAR(data, chwila, 1e-6);
}

// ---------------------------------------------------------------- with the window

class ListaDokumentowOknoTest : public DocOknoTest {
protected:
  void SetUp() override {
    DocOknoTest::SetUp();
    // Two purchase invoices with negative amounts: -1230 and -615.5 to pay, with -230 paid on the
    // first. The odd groszy in invoice 5 make net and tax add up to exactly -615.5.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca) values (5, 'Hurtownia Społem sp. z o.o.', 1),"
        " (6, 'Mleczarnia Łowicz', 1);"
        "insert into Dok (DokId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny, DataDod, TerminPlat, DoZaplaty,"
        " Zaplacono, Netto, Podatek, Razem) values"
        " (4, 45366, 1, 'FZ 14/2024', 31, 1, 45364, 14, -1230, -230, -1000, -230, 0),"
        " (5, 45366, 2, 'FZ 15/2024', 31, 1, 45366, 7, -615.5, 0, -500.41, -115.09, 0);"
        "insert into DokKontr values (4, 5), (5, 6);");
  }
};

TEST_F(ListaDokumentowOknoTest, ThePickOfOneSumsThePayablesWithTheSignChanged) {
  // Set before the list and its window are made; both tests that expect working sums turn this
  // parameter on.
  wykazy->GetParam(306, true)->SetValue("1");
  auto l = MakeDataModule<TDmTRVListaDokumentow>(nullptr, wykazy.get());
  l->TypDok = 31;
  l->ZakresDaty.JakiZakres = 0;
  // The range is chosen and marked as settled before the window is made, and both invoices must be
  // in the list for the sums below to hold.
  l->UstawZakresyUstalone();
  // The window is declared after the list, so it is destroyed before the list it works on.
  std::unique_ptr<TFmTRVWykazElementow> okno(l->UtworzWykaz(1));
  EXPECT_TRUE(l->PodsumowanieWlaczone);
  auto* o = static_cast<TFmTRVWykazDokumentow*>(okno.get());
  // The amount sections are switched on before Inicjuj, so that they are already active when the
  // window first fills the list and its sums.
  for (const char* n : {"DoZaplaty", "Zaplacono", "Pozostalo"}) o->Header->GetSections()->Find(n)->SetActive(true);
  o->Inicjuj(true);
  EXPECT_EQ(l->GetIlosc(), 2);
  AnsiString tekst;
  // The name is matched without regard to case. The total of -1230 and -615.5 is shown with its
  // sign changed, as 1 845,50; what remains is 1845.5 - 230 = 1615.5.
  ASSERT_TRUE(l->GetSume(tekst, "dozaplaty", true));
  EXPECT_EQ(tekst, "1 845,50");
  ASSERT_TRUE(l->GetSume(tekst, "Zaplacono", true));
  EXPECT_EQ(tekst, "230,00");
  ASSERT_TRUE(l->GetSume(tekst, "Pozostalo", true));
  EXPECT_EQ(tekst, "1 615,50");
  // Brutto keeps its sign.
  ASSERT_TRUE(l->GetSume(tekst, "Brutto", true));
  EXPECT_EQ(tekst, "-1 845,50");
  // A column that is not an amount has no sum, and the answer is false.
  EXPECT_FALSE(l->GetSume(tekst, "Data", true));
  EXPECT_GT(o->GrSumy->GetHeight(), 0);

  // In browse mode the sums are off.
  std::unique_ptr<TFmTRVWykazElementow> przegladanie(l->UtworzWykaz(0));
  EXPECT_FALSE(l->PodsumowanieWlaczone);
  for (const char* n : TDmTRVListaDokumentow::NazwySum()) EXPECT_FALSE(l->GetSume(tekst, n, true)) << n;
}

TEST_F(ListaDokumentowOknoTest, AFailureWhileSummingSwitchesTheSumsOff) {
  wykazy->GetParam(306, true)->SetValue("1");
  auto l = MakeDataModule<ListaAwaryjna>(wykazy.get());
  l->TypDok = 31;
  l->ZakresDaty.JakiZakres = 0;
  l->UstawZakresyUstalone();
  std::unique_ptr<TFmTRVWykazElementow> okno(l->UtworzWykaz(1));
  auto* o = static_cast<TFmTRVWykazDokumentow*>(okno.get());
  o->Inicjuj(true);
  AnsiString tekst;
  // The sums must work first; otherwise the refusal at the end would prove nothing.
  EXPECT_TRUE(l->GetSume(tekst, "Brutto", true));
  l->Awaria = true;
  // The error reaches the caller, yet the list has already switched its sums off by then. GetSume
  // therefore refuses afterwards instead of giving out the totals from before the failure.
  EXPECT_THROW(o->OdswiezSumy(false), ETRVWDError);
  EXPECT_FALSE(l->PodsumowanieWlaczone);
  EXPECT_FALSE(l->GetSume(tekst, "Brutto", true));
}

}  // namespace
