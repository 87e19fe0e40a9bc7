// A document's lines on a database built from schema/: the cursor, the
// accessors' clamps, added lines' numbers, loading of stored, flagged and
// replica documents with the lines' batch data and settlements, the rules
// on document values, the line texts, the lot mode of a type and the
// arithmetic of one line.
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "documents/Dtrvrozb.h"
#include "framework/Ftrvprgr.h"
#include "tests/support/UiTestSupport.h"
#include "documents/Utrvrozp.h"
#include "controls/Cfgparam.h"
#include "qx7data/Kmquery.h"
#include "tests/documents/DocTestDb.h"
#include "vcl/core/DateUtils.h"

#include <cmath>
#include <string>

namespace {

// Fixture for the line tests. Before each test it makes a document object on the base fixture's
// wykazy, and tests reach the lines either through that document's GetPozycje or through Wolne,
// which feeds a lines object from a literal SELECT. Rows are mostly put in with plain SQL through
// Natywnie, then loaded, changed in memory and checked through accessors or by reading the
// database back. Sumy extends this with a helper that builds whole documents.
class Pozycje : public trvtest::DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // Both modules were created with wykazy.get(), so they have to go before the base fixture's
    // TearDown.
    d.reset();
    wolne.reset();
    DocTest::TearDown();
  }
  // A lines object without a document over one SELECT.
  TDmTRVPozycjeDok* Wolne(const std::string& sql) {
    // The member holds one lines object at a time. A second call replaces the first, so a pointer
    // returned earlier must not be used afterwards; the loops below fetch p anew in each pass.
    wolne = MakeDataModule<TDmTRVPozycjeDok>(nullptr, wykazy.get(), nullptr);
    // The handler has to be set before Wczytaj, since it supplies the statement to load. It
    // captures sql by value, so it does not depend on the caller's string staying alive.
    wolne->OnPrzygotujSQL = [sql](TDmTRVPozycjeDok*, TKMQuery* q) { q->GetSQL()->SetText(sql); };
    wolne->Wczytaj();
    return wolne.get();
  }
  TDataModulePtr<TDmTRVDokument> d;
  TDataModulePtr<TDmTRVPozycjeDok> wolne;
};

TEST_F(Pozycje, ANewDocumentsLinesAreEmptyAndNumberedFromOne) {
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // A repeated call has to give the same object, or lines added through one pointer would be
  // missing from the other.
  EXPECT_EQ(p, d->GetPozycje());
  EXPECT_EQ(p->GetLiczbaPozycji(), 0);
  EXPECT_EQ(p->GetPoziomCen(), 1);
  p->DodajPozycje(42);
  EXPECT_EQ(p->GetLiczbaPozycji(), 1);
  EXPECT_EQ(p->GetKolejnosc(), 1);
  EXPECT_EQ(p->GetTowId(), 42);
  // A new line starts at -1, the rate that the value table further down labels exempt. A rate of 0
  // is a different case there.
  EXPECT_EQ(p->GetStawka(), -1);
  EXPECT_EQ(p->GetMetoda(), 1);
  EXPECT_EQ(p->GetPoziomCen(), 1);
  // The document has not been stored, so there is no DokId to put on its lines.
  EXPECT_EQ(p->QLinie->FieldByName("DokId")->GetIsNull(), true);
  p->DodajPozycje(43);
  EXPECT_EQ(p->GetKolejnosc(), 2);
  p->UsunPozycje();
  EXPECT_EQ(p->GetLiczbaPozycji(), 1);
}

TEST_F(Pozycje, AddedLinesFollowTheHighestStoredNumberAndTheCursorChecksItsRange) {
  // Kolejnosc and NrPozycji are deliberately out of step: the line numbered 7 stands third by
  // NrPozycji. Sorted by NrPozycji the numbers read 1, 2, 7, which is why index 2 is expected to
  // give 7.
  Natywnie(
      "insert into Dok (DokId, TypDok, MagId, Aktywny) values (5, 2, 1, 1);"
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz) values (5, 7, 3, 11, 1), (5, 1, 1, 12, 1),"
      " (5, 2, 2, 13, 1);");
  d->Wczytaj(5);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  ASSERT_EQ(p->GetLiczbaPozycji(), 3);
  p->UstawPozycje(2);
  EXPECT_EQ(p->GetKolejnosc(), 7);  // read in NrPozycji order
  p->DodajPozycje(20);
  // The next number is the highest one plus one, 7 + 1 = 8, not the line count plus one. Counting
  // from 4 would run into the stored 7 after three additions.
  EXPECT_EQ(p->GetKolejnosc(), 8);
  p->DodajPozycje(21);
  EXPECT_EQ(p->GetKolejnosc(), 9);
  p->UstawPozycje(1);
  // Indexes are zero-based, so the line count, 5 by now, is the first value past the end, and -1
  // is the first before the start.
  for (int n : {p->GetLiczbaPozycji(), -1}) {
    try {
      p->UstawPozycje(n);
      // Reached if no exception came. FAIL returns from the test function, so the remaining value
      // is then not tried.
      FAIL() << n;
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), 2009);
      AnsiString komunikat, opis;
      e.GetTekstyBledu(komunikat, opis);
      EXPECT_EQ(komunikat, "Pozycja linii dokumentu poza zakresem");
    }
    // A refused move leaves the cursor on the line chosen before the loop.
    EXPECT_EQ(p->GetPozycja(), 1);
  }
  // A new load frees the lines with the other parts.
  d->Wczytaj(5);
  // The two added lines were not saved, so the count is back to 3. The lines object is fetched
  // again because p belonged to the previous load.
  EXPECT_EQ(d->GetPozycje()->GetLiczbaPozycji(), 3);
}

// The accessors' clamps on a free-standing lines object.
TEST_F(Pozycje, AccessorsClampWhatIsStored) {
  // The first SELECT names the columns and the second one matches them by position, so a column
  // added to one row needs a value at the same place in the other. Row one mostly holds values
  // beyond one end of each range, row two values beyond the other end or plain valid ones.
  TDmTRVPozycjeDok* p = Wolne(
      "select 1 as Kolejnosc, 103 as TypPoz, 0 as PoziomCen, -2 as Metoda, 5 as TypTowaru, 1.5 as RabatProc,"
      " 2 as TypDok, 12300 as Param2, null as TowId, -3.12345 as IloscPlus, null as IloscMinus, -1 as CenaPoRab"
      " union all "
      "select 2, -4, 9, 12, 2, -0.1, 2, 12300, 7, 1, 0.5, 2.5");
  ASSERT_EQ(p->GetLiczbaPozycji(), 2);
  p->UstawPozycje(0);
  // GetTypPoz turns a kind it does not accept into 0, while GetKodTypuPoz still shows the stored
  // 103. Code that must tell such kinds apart has to use the second.
  EXPECT_EQ(p->GetTypPoz(), 0);
  EXPECT_EQ(p->GetKodTypuPoz(), 103);
  // Price level and method go to the nearest limit: 0 becomes 1 and 9 becomes 7 for the level, -2
  // becomes 0 and 12 becomes 10 for the method.
  EXPECT_EQ(p->GetPoziomCen(), 1);
  EXPECT_EQ(p->GetMetoda(), 0);
  // Unlike the level and the method, an unknown goods kind falls back to 0 instead of the nearest
  // limit: 5 reads as 0, while 2 is kept.
  EXPECT_EQ(p->GetTypTowaru(), 0);
  // The discount stops just short of 1, so dividing a price by one minus the discount cannot
  // divide by zero. The setter test below relies on the same limit.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetRabatProc()), 0.9999);
  EXPECT_EQ(p->GetTowId(), -1);
  // Quantities are rounded to 3 decimals and may be negative. The NULL IloscMinus counts as 0, so
  // the net quantity equals IloscPlus. A negative price, in contrast, reads as 0.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetIloscPlus()), -3.123);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetIlosc()), -3.123);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetCenaPoRab()), 0);
  p->UstawPozycje(1);
  EXPECT_EQ(p->GetTypPoz(), 0);
  EXPECT_EQ(p->GetPoziomCen(), 7);
  EXPECT_EQ(p->GetMetoda(), 10);
  EXPECT_EQ(p->GetTypTowaru(), 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetRabatProc()), 0);
  p->SetTypPoz(9);
  // The setter clamps before it stores: after SetTypPoz(9) even the unclamped reader gives 0.
  EXPECT_EQ(p->GetKodTypuPoz(), 0);
  p->SetTypPoz(4);
  EXPECT_EQ(p->GetTypPoz(), 4);
  // Without the columns, retail prices count as gross and purchase prices as net.
  EXPECT_TRUE(p->GetCenySpBrutto());
  EXPECT_FALSE(p->GetCenyZakBrutto());
  EXPECT_EQ(p->GetOpcja1(), 0);
}

// For types 2 and 4, Param2 carries the rate plus 10000: 12300 gives 2300, 25000 gives 15000,
// which is cut to 9900, and 500 lies below the offset and imposes nothing. Type 34 looks at Opcja1
// instead, where 3 imposes rate 0 and 1 imposes none. Type 5 ignores the same Param2 that works
// for type 2.
TEST_F(Pozycje, ARateImposedByTheDocument) {
  const struct {
    int typDok, param2, opcja1;
    bool jest;
    int stawka;
  } przypadki[] = {{2, 12300, 0, true, 2300}, {2, 25000, 0, true, 9900}, {2, 500, 0, false, 77},
                   {4, 10800, 0, true, 800},  {34, 0, 3, true, 0},        {34, 0, 1, false, 77},
                   {5, 12300, 0, false, 77}};
  for (const auto& c : przypadki) {
    TDmTRVPozycjeDok* p = Wolne("select 1 as Kolejnosc, " + std::to_string(c.typDok) + " as TypDok, " +
                                std::to_string(c.param2) + " as Param2, " + std::to_string(c.opcja1) +
                                " as Opcja1");
    // 77 marks an untouched output: when no rate is imposed, the caller's value has to stay as it
    // was.
    StawkaVat s = 77;
    EXPECT_EQ(p->GetStawkaSzczegolna(s), c.jest) << c.typDok << " " << c.param2;
    EXPECT_EQ(s, c.stawka) << c.typDok << " " << c.param2;
  }
}

// Entries are kept in order of line number, then znaczenie, whatever the order of the calls. The
// pair is the key, so the second text for (1, 5) replaces the first. The sorted list is therefore
// (1, -3), (1, 5), (2, 1).
TEST_F(Pozycje, LineTextsAreSortedTrimmedAndCut) {
  TTRVTekstyPoz lista;
  UstawTekstPoz(&lista, 2, 1, " drugi ", false);
  UstawTekstPoz(&lista, 1, 5, "pierwszy", false);
  UstawTekstPoz(&lista, 1, -3, "ujemny", false);
  UstawTekstPoz(&lista, 1, 5, std::string(300, 'x'), false);
  int kolejnosc;
  AnsiString tekst;
  std::int8_t znaczenie;
  ASSERT_TRUE(GetTekstPozNr(&lista, 0, kolejnosc, tekst, znaczenie));
  EXPECT_EQ(znaczenie, -3);
  ASSERT_TRUE(GetTekstPozNr(&lista, 1, kolejnosc, tekst, znaczenie));
  EXPECT_EQ(tekst, std::string(255, 'x'));
  ASSERT_TRUE(GetTekstPozNr(&lista, 2, kolejnosc, tekst, znaczenie));
  EXPECT_EQ(kolejnosc, 2);
  EXPECT_EQ(tekst, "drugi");
  EXPECT_FALSE(GetTekstPozNr(&lista, 3, kolejnosc, tekst, znaczenie));
  // Reading past the end returns false and also sets the line number to -1.
  EXPECT_EQ(kolejnosc, -1);
  // Setting a text that is blank after trimming removes the entry, so the list drops from three to
  // two.
  UstawTekstPoz(&lista, 2, 1, "   ", false);
  EXPECT_EQ(lista.size(), 2u);
  // A blank at the cut is trimmed away; Polish letters count as one each.
  std::string polskie;
  for (int i = 0; i < 254; ++i) polskie += "ą";
  // The limit of 255 falls right after the blank, leaving 254 letters and one blank, and trimming
  // then removes the blank. Trimming before the cut alone would leave it there. Counting bytes
  // would also cut too early, as each of these letters takes two bytes in UTF-8.
  UstawTekstPoz(&lista, 3, 0, polskie + " " + std::string(50, 'b'), false);
  ASSERT_TRUE(GetTekstPozNr(&lista, 2, kolejnosc, tekst, znaczenie));
  EXPECT_EQ(tekst, polskie);
  WyczyscTekstyPoz(&lista);
  // The rows of document 5 are inserted in reverse order of znaczenie, so finding 'opis' at index
  // 1 shows that loading sorts and trims as well. The row of document 6 must not be counted.
  Natywnie("insert into TekstPoz values (5, 1, 2, '  opis  '), (5, 1, 1, 'a'), (6, 1, 1, 'inny');"
           "insert into SklepTekstPoz values (3, 40, 2, 1, 'sklep');");
  EXPECT_EQ(WczytajTekstyPoz(&lista, wykazy.get(), -1, 5, false), 2);
  ASSERT_TRUE(GetTekstPozNr(&lista, 1, kolejnosc, tekst, znaczenie));
  EXPECT_EQ(tekst, "opis");
  // With a shop number the texts come from SklepTekstPoz under the shop's own document number; -1
  // in its place selects TekstPoz. With no document number either, nothing is read.
  EXPECT_EQ(WczytajTekstyPoz(&lista, wykazy.get(), 3, 40, false), 1);
  EXPECT_EQ(WczytajTekstyPoz(&lista, wykazy.get(), -1, -1, false), 0);
  WyczyscTekstyPoz(&lista);
}

// A stored document's lines bring their batch and settlement; a flagged
// document's parked kinds read lowered.
TEST_F(Pozycje, StoredBatchesSettlementsAndParkedKinds) {
  // The type 10002 is type 2 with 10000 added, and its first line has kind 102. Partia and
  // RozliczeniePartii are filled without column lists, so these rows depend on the column order in
  // schema/.
  Natywnie(
      "insert into Dok (DokId, TypDok, MagId, Aktywny) values (5, 10002, 1, 1);"
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz) values (5, 1, 1, 11, 102), (5, 2, 2, 12, 2),"
      " (5, 3, 3, 13, 7);"
      "insert into Partia values (5, 2, 1, 12, 4.5, 'seria A', 'kolor', 45382);"
      "insert into RozliczeniePartii values (5, 3, 9, 4, 2.5), (5, 3, 8, 1, 1), (6, 3, 1, 1, 7);");
  d->Wczytaj(5);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(0);
  // Here even the unclamped reader gives 2, so the 100 was taken off during loading and not by the
  // accessor.
  EXPECT_EQ(p->GetKodTypuPoz(), 2);
  EXPECT_FALSE(p->CzyMaDodatkoweDane());
  p->UstawPozycje(1);
  ASSERT_TRUE(p->CzyMaDodatkoweDane());
  EXPECT_EQ(p->GetDodatkoweDane()->TypPartii, 1);
  EXPECT_EQ(p->GetDodatkoweDane()->Cecha1, "seria A");
  EXPECT_EQ(p->GetDodatkoweDane()->DataWazn, 45382);
  EXPECT_EQ(p->GetDodatkoweDane()->GetLiczbaRozliczen(), 0);
  p->UstawPozycje(2);
  TTRVDodatkoweDanePozycji* dane = p->GetDodatkoweDane();
  ASSERT_EQ(dane->GetLiczbaRozliczen(), 2);
  // Settlements come ordered by the batch's document, so 8 stands before 9 although it was
  // inserted later. The row of document 6 is left out.
  EXPECT_EQ(dane->GetPrtDokId(0), 8);
  EXPECT_EQ(dane->GetPrtKolejnosc(1), 4);
  EXPECT_DOUBLE_EQ(static_cast<double>(dane->GetRozliczenie(1)), 2.5);
  // An index past the last settlement gives -1 instead of an error, and TypPartii is -1 when the
  // line has settlements without a batch row.
  EXPECT_EQ(dane->GetPrtDokId(2), -1);
  EXPECT_EQ(dane->TypPartii, -1);
  // Lowering the kinds and attaching the batch data must leave no pending updates, otherwise a
  // document that was just loaded would look edited.
  EXPECT_FALSE(p->QLinie->GetUpdatesPending());
}

// Goods 501 of shop 3 is mapped to 11 and goods 502 has no mapping. The line with 501 has the
// higher Kolejnosc but the lower NrPozycji, so it comes first. The third line belongs to shop
// document 41 and must not appear.
TEST_F(Pozycje, AReplicasLinesMapTheShopsGoods) {
  wykazy->CentralaSieci = true;
  Natywnie(
      "insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 1');"
      "insert into Sklep (SklepId, NrSklepu, MagId) values (3, 1, 2);"
      "insert into SklepDok (SklepId, SklepDokId, DokId, TypDok, Aktywny) values (3, 40, 900, 31, 1);"
      "insert into SklepTowar (SklepId, SklepTowId, TowId) values (3, 501, 11);"
      "insert into SklepPozDok (SklepId, SklepDokId, Kolejnosc, SklepTowId, NrPozycji, TypPoz)"
      "  values (3, 40, 1, 502, 2, 1), (3, 40, 2, 501, 1, 1), (3, 41, 1, 501, 1, 1);");
  d->WczytajKopie(3, 40, false);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  ASSERT_EQ(p->GetLiczbaPozycji(), 2);
  p->UstawPozycje(0);
  EXPECT_EQ(p->GetTowId(), 11);
  EXPECT_EQ(p->GetSklepTowId(), 501);
  // The lines carry the DokId from the SklepDok row, 900, not the shop's own number 40.
  EXPECT_EQ(p->QLinie->FieldByName("DokId")->GetAsInteger(), 900);
  p->UstawPozycje(1);
  // Goods without a mapping read as -1, while the shop's number stays available, so the line is
  // kept and can still be identified.
  EXPECT_EQ(p->GetTowId(), -1);
  EXPECT_EQ(p->GetSklepTowId(), 502);
}

// A plain function of type and option, so no fixture or database is needed. Type 6 is the case
// where the option matters: 1 gives mode 11, while both 0 and 5 give 10, so the test is for
// exactly 1 and not for any nonzero value. Types 0 and -3 give mode 0.
TEST(TrybPartii, ByTypeAndOption) {
  const struct {
    int typ, opcja1, tryb;
  } przypadki[] = {{6, 0, 10},   {6, 1, 11},  {6, 5, 10},  {51, 0, 0},   {51, 1, 0},   {0, 0, 0},    {1000, 0, 0},
                   {2, 0, 3},    {4, 0, 5},   {12, 0, 4},  {14, 0, 1},   {16, 0, 2},   {25, 0, 7},   {78, 0, 8},
                   {82, 0, 6},   {100, 0, 9}, {101, 0, 11}, {998, 0, 0}, {33, 0, 10},  {53, 0, 0},   {1, 0, 11},
                   {26, 0, 5},   {88, 0, 7},  {91, 0, 3},  {80, 0, 10},  {997, 0, 11}, {-3, 0, 0}};
  for (const auto& c : przypadki)
    EXPECT_EQ(TrybPartiiDokumentu(static_cast<std::int16_t>(c.typ), c.opcja1), c.tryb) << c.typ << " " << c.opcja1;
}

// The values of one line by kind and mode.
TEST_F(Pozycje, ValuesOfOneLine) {
  // Value-entered lines are shared by quantity: with 10 received and 5 issued, the receipt side of
  // 300 is 300 x 10 / 15 = 200, and VAT at rate 2300, that is 23 %, is 46. A side with no quantity
  // gets 0. The pack price row takes 60 per pack of 12, so 30 pieces come to 60 x 30 / 12 = 150.
  const struct {
    const char* opis;
    std::string wiersz;  // columns of the line
    // The kind picks the side of the line: in these rows 3 takes receipts, 6 issues and 0 the net
    // of both. A signed value of -50 thus counts as an issue of 50, as no receipt, and as -50 net.
    int rodzaj, tryb;
    // The mode decides where rounding happens. For 3 pieces at 0.99 and 23 %, mode 1 rounds VAT
    // per piece, 0.2277 to 0.23, giving 0.69. Mode 3 rounds the gross price, 1.2177 to 1.22, so
    // the gross value is 3.66; dividing by 1.23 gives a net of 2.98 and leaves 0.68 as VAT.
    double netto, podatek;
  } przypadki[] = {
      {"value-entered, share of receipts", "4 as Metoda, 10 as IloscPlus, 5 as IloscMinus, 300 as Wartosc, 2300 as Stawka",
       3, 2, 200.00, 46.00},
      {"value-entered, no receipt", "4 as Metoda, 0 as IloscPlus, 5 as IloscMinus, 300 as Wartosc, 2300 as Stawka", 3, 2,
       0, 0},
      {"value-entered, no issue", "4 as Metoda, 5 as IloscPlus, 0 as IloscMinus, 300 as Wartosc, 2300 as Stawka", 6, 2, 0,
       0},
      // Quantities that cancel out leave nothing to share the value by: it stays as entered.
      {"value-entered, cancelled, receipts", "4 as Metoda, 5 as IloscPlus, -5 as IloscMinus, 300 as Wartosc, 2300 as Stawka",
       3, 2, 300.00, 69.00},
      {"value-entered, cancelled, issues", "2 as Metoda, -5 as IloscPlus, 5 as IloscMinus, 300 as Wartosc, 2300 as Stawka",
       6, 3, 300.00, 69.00},
      {"value-entered, cancelled, net", "5 as Metoda, 5 as IloscPlus, -5 as IloscMinus, 300 as Wartosc, 2300 as Stawka",
       0, 2, 300.00, 69.00},
      {"signed value, issue", "9 as Metoda, -50 as Wartosc, 800 as Stawka", 6, 2, 50.00, 4.00},
      {"signed value, receipt kind", "9 as Metoda, -50 as Wartosc, 800 as Stawka", 3, 2, 0, 0},
      {"signed value, net kind", "9 as Metoda, -50 as Wartosc, 800 as Stawka", 0, 2, -50.00, -4.00},
      {"pack price", "8 as Metoda, 12 as IleWZgrzewce, 30 as IloscPlus, 60 as Wartosc, 0 as Stawka", 0, 2, 150.00, 0},
      {"unit VAT", "1 as Metoda, 3 as IloscPlus, 0.99 as CenaPoRab, 2300 as Stawka", 0, 1, 2.97, 0.69},
      {"gross value", "1 as Metoda, 3 as IloscPlus, 0.99 as CenaPoRab, 2300 as Stawka", 0, 3, 2.98, 0.68},
      {"exempt, gross", "1 as Metoda, 3 as IloscPlus, 0.99 as CenaPoRab, -1 as Stawka", 0, 3, 2.97, 0},
      {"zero rate, gross per unit", "1 as Metoda, 3 as IloscPlus, 0.99 as CenaPoRab, 0 as Stawka", 0, 1, 2.97, 0},
  };
  for (const auto& c : przypadki) {
    TDmTRVPozycjeDok* p = Wolne("select 1 as Kolejnosc, 2 as TypDok, " + c.wiersz);
    p->UstawPozycje(0);
    // Starting at -1 makes the rows that expect 0 fail if the call leaves its outputs unwritten.
    Extended netto = -1, podatek = -1;
    p->ObliczWartosci(netto, podatek, static_cast<std::uint8_t>(c.rodzaj), static_cast<std::uint8_t>(c.tryb));
    EXPECT_NEAR(static_cast<double>(netto), c.netto, 1e-9) << c.opis;
    EXPECT_NEAR(static_cast<double>(podatek), c.podatek, 1e-9) << c.opis;
  }
}

// The row in Upgrade turns lots on. Kind 2 then returns the stored Netto and Podatek without
// recalculating them. Kind 5 values the receipts at the warehouse price, 3 x 0.3333 = 0.9999, with
// VAT 0.229977, and kind 8 the issues, 1 x 0.3333. Rounding to 2 decimals would turn 0.9999 into
// 1.00.
TEST_F(Pozycje, WithLotsStoredWarehouseValuesAndSixDecimals) {
  Natywnie("insert into Upgrade (Nr) values (117);");
  TDmTRVPozycjeDok* p = Wolne(
      "select 1 as Kolejnosc, 2 as TypDok, 1 as Metoda, 3 as IloscPlus, 1 as IloscMinus, 0.3333 as CenaMag,"
      " 2300 as Stawka, 12.34 as Netto, 2.84 as Podatek");
  p->UstawPozycje(0);
  Extended netto, podatek;
  p->ObliczWartosci(netto, podatek, 2, 2);
  EXPECT_NEAR(static_cast<double>(netto), 12.34, 1e-9);
  EXPECT_NEAR(static_cast<double>(podatek), 2.84, 1e-9);
  p->ObliczWartosci(netto, podatek, 5, 0);
  EXPECT_NEAR(static_cast<double>(netto), 0.9999, 1e-9);
  EXPECT_NEAR(static_cast<double>(podatek), 0.229977, 1e-9);
  p->ObliczWartosci(netto, podatek, 8, 2);
  EXPECT_NEAR(static_cast<double>(netto), 0.3333, 1e-9);
}

// Each setter takes what was entered, derives the other figures and records the way of entry in
// Metoda, which ObliczWartosci later uses to choose its formula. A setter that left an old Metoda
// behind would have the line valued by the wrong rule.
TEST_F(Pozycje, SettersKeepPricesAndDiscountInStep) {
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->DodajPozycje(1);
  p->UstawIloscICene(2.5, 4, 1.5, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetRabatProc()), 0.9999);
  // The discount of 1.5 is first limited to 0.9999, so the price before discount is 2.5 / 0.0001 =
  // 25000.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetCenaPrzedRab()), 25000);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetWartosc()), 10);
  EXPECT_EQ(p->GetMetoda(), 1);
  p->UstawIloscICene(2.5, 4, -0.1, 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetRabatProc()), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetCenaPrzedRab()), 2.5);
  // The value follows the net quantity: 2.5 x (4 - 1) = 7.5.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetWartosc()), 7.5);
  p->UstawIloscIWartosc(3.33333, 99.99, 30, -6, 0);
  // A negative pack size becomes 0 and the price is kept to 4 decimals. The value stays 99.99 as
  // passed, not recomputed from the rounded price.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetIleWZgrzewce()), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetCenaPoRab()), 3.3333);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetWartosc()), 99.99);
  EXPECT_EQ(p->GetMetoda(), 4);
  p->UstawPrzychodICeny(5, 2, 4.5);
  EXPECT_EQ(p->GetMetoda(), 6);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetWartosc()), 9);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetIloscMinus()), 0);
  p->UstawIloscICeneBezRabatu(1.25, 0, 2);
  EXPECT_EQ(p->GetMetoda(), 0);
  // With issues alone the net quantity is negative: 1.25 x (0 - 2) = -2.5.
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetWartosc()), -2.5);
}

// New lots of a receipt's lines get numbers from the counter and expiry
// dates from the goods' shelf life.
TEST_F(Pozycje, NewLotsGetNumbersAndExpiryDates) {
  // ObslugaPartii of the goods points to a profile: 0 to A00, which has lots switched on, and 1 to
  // A01, which has a name and no such setting. Licznik holds the last number given out, so the
  // first new one is 42, and the format pads it to four digits: L0042.
  Natywnie(
      "insert into Upgrade (Nr) values (117);"
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Standard'),"
      " ('ProfilePrtMag', 'A00_PartieWOkresieOtwartym', '1'), ('ProfilePrtMag', 'A01_Nazwa', 'Bez numerow');"
      "insert into NumDok (TypNumeru, Licznik, Format) values (1001, 41, 'L\\4N');"
      "insert into Towar (TowId, Nazwa, ObslugaPartii, TermWazn) values (1, 'Jogurt', 0, 30), (2, 'Mąka', 1, 0),"
      " (3, 'Sól', 0, 0);");
  // The goods were inserted with plain SQL, so the goods buffer has to be refreshed before the
  // lines look up profiles and shelf lives.
  wykazy->OdswiezBuforTowarow(false);
  d->SetTypDok(2);
  d->SetData(EncodeDate(2024, 3, 1));
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // The splits are read once before they are edited.
  p->WczytajRozPrtMag();
  // Adds one lot entry to the split of the current line, so it must be called after DodajPozycje
  // for that line and before the next. TList holds pointers, so the entries returned stay valid
  // while the list grows.
  auto wpis = [&](int towId, int pmId, const char* nr) {
    TList* l = p->GetRozPrtMag(true);
    auto* w = static_cast<TTRVRozPrtMagJednejPoz*>(l->Get(DodajRozPrtMagJednejPoz(l, wykazy.get(), towId, pmId)));
    w->DaneNowejPrtMag.NrPartii = nr;
    return w;
  };
  p->DodajPozycje(1);
  TTRVRozPrtMagJednejPoz* a = wpis(1, -1, "");
  TTRVRozPrtMagJednejPoz* b = wpis(1, -2, "");
  TTRVRozPrtMagJednejPoz* c = wpis(1, -3, " WŁASNY ");
  TTRVRozPrtMagJednejPoz* zapisany = wpis(1, 4, "");
  p->DodajPozycje(2);
  TTRVRozPrtMagJednejPoz* bezProfilu = wpis(2, -1, "");
  p->DodajPozycje(3);
  TTRVRozPrtMagJednejPoz* bezTerminu = wpis(3, -1, "");
  d->NadajNumeryPartii();
  // Negative PMId values mark new lots. The two without a number take 42 and 43 in order; the one
  // with its own number keeps it, blanks included, and uses up nothing from the counter.
  EXPECT_EQ(a->DaneNowejPrtMag.NrPartii, "L0042");
  EXPECT_EQ(b->DaneNowejPrtMag.NrPartii, "L0043");
  EXPECT_EQ(c->DaneNowejPrtMag.NrPartii, " WŁASNY ");
  // The document's date plus the shelf life of 30 days: 1 March becomes 31 March.
  EXPECT_EQ(a->DaneNowejPrtMag.DataWazn, EncodeDate(2024, 3, 31));
  // PMId 4 is a lot that already exists, so neither a number nor a date is filled in.
  EXPECT_EQ(zapisany->DaneNowejPrtMag.NrPartii, "");
  EXPECT_EQ(zapisany->DaneNowejPrtMag.DataWazn, 0);
  EXPECT_EQ(bezProfilu->DaneNowejPrtMag.NrPartii, "");
  // Numbering runs on across lines, and the shelf life of 0 leaves the date empty without holding
  // back the number.
  EXPECT_EQ(bezTerminu->DaneNowejPrtMag.NrPartii, "L0044");
  EXPECT_EQ(bezTerminu->DaneNowejPrtMag.DataWazn, 0);
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 1001"), "44");
  // Inside a save that fails afterwards the counter stays as it was.
  a->DaneNowejPrtMag.NrPartii = "";
  // The counter is advanced inside the caller's transaction, so rolling back returns it to 44 and
  // the next save can use 45 again. A separate commit here would leave a gap after each failed
  // save.
  baza->StartTransakcji();
  d->NadajNumeryPartii();
  EXPECT_EQ(a->DaneNowejPrtMag.NrPartii, "L0045");
  baza->WycofTransakcji();
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 1001"), "44");
  // Without a counter and without a shelf life the line is skipped.
  Natywnie("delete from NumDok;");
  bezTerminu->DaneNowejPrtMag.NrPartii = "";
  a->DaneNowejPrtMag.NrPartii = "";
  d->NadajNumeryPartii();
  EXPECT_EQ(bezTerminu->DaneNowejPrtMag.NrPartii, "");
  EXPECT_EQ(a->DaneNowejPrtMag.NrPartii, "");
  // The missing counter must not be created on the way.
  EXPECT_EQ(Wartosc("select count(*) from NumDok"), "0");
}

// Saves the recalculated warehouse figures of a stored, active document without a full save. A new
// document and an inactive one are passed over without an error.
TEST_F(Pozycje, WarehouseValuesGoStraightToTheDatabase) {
  Natywnie(
      "insert into Dok (DokId, TypDok, MagId, Aktywny, NettoMag, Kwota5) values (5, 16, 1, 1, 1, 1),"
      " (6, 2, 1, 0, 1, 1);"
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, CenaMag) values (5, 1, 1, 11, 1, 1),"
      " (5, 4, 2, 12, 1, 1);");
  d->ZapiszWartosciMagazynowe(0);  // new: nothing
  d->Wczytaj(6);
  d->ZapiszWartosciMagazynowe(0);  // inactive: nothing
  EXPECT_EQ(Wartosc("select NettoMag from Dok where DokId = 6"), "1");
  d->Wczytaj(5);
  d->SetNettoMag(12.5);
  d->SetKwota5(-3.25);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(1);
  p->SetCenaMag(2.34567);
  const TDateTime kiedy = EncodeDateTime(2024, 5, 6, 7, 8, 9, 0);
  d->ZapiszWartosciMagazynowe(kiedy);
  EXPECT_EQ(Wartosc("select NettoMag from Dok where DokId = 5"), "12.5");
  EXPECT_EQ(Wartosc("select Kwota5 from Dok where DokId = 5"), "-3.25");
  // The time given is stored as the change time. Comparing within 1e-6 of a day, about 0.09
  // seconds, allows for the conversion to text and back.
  EXPECT_NEAR(std::stod(Wartosc("select Zmiana from Dok where DokId = 5")), kiedy, 1e-6);
  // The price is written with 4 decimals, 2.34567 as 2.3457, and just to the line that was
  // changed.
  EXPECT_EQ(Wartosc("select CenaMag from PozDok where DokId = 5 and Kolejnosc = 4"), "2.3457");
  EXPECT_EQ(Wartosc("select CenaMag from PozDok where DokId = 5 and Kolejnosc = 1"), "1");
  d->ZapiszWartosciMagazynowe(0);
  // A time of 0 stands for the current time, so the stored value must lie more than a day after
  // the earlier one.
  EXPECT_GT(std::stod(Wartosc("select Zmiana from Dok where DokId = 5")), kiedy + 1);
  // No transaction may be left open, or the next save would run inside it.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A line whose warehouse price is stored already is not written again: the
// document's row and the changed line are the only rows written.
TEST_F(Pozycje, WarehouseValuesWriteOnlyTheLinesThatChanged) {
  Natywnie(
      "insert into Dok (DokId, TypDok, MagId, Aktywny, NettoMag) values (5, 2, 1, 1, 1);"
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, CenaMag) values (5, 1, 1, 11, 1, 1),"
      " (5, 2, 2, 12, 1, null), (5, 3, 3, 13, 1, 2.5), (5, 4, 4, 14, 1, 3);");
  d->Wczytaj(5);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->UstawPozycje(3);
  p->SetCenaMag(3.25);
  // The count is taken after the setup, so the difference covers the save alone.
  const long long przed = baza->ZapisaneWiersze();
  d->ZapiszWartosciMagazynowe(0);
  // Dok, the changed line 4 and line 2, whose price was NULL.
  EXPECT_EQ(baza->ZapisaneWiersze() - przed, 3);
  EXPECT_EQ(Wartosc("select group_concat(coalesce(CenaMag, 'NULL'), ' ') from (select CenaMag from PozDok"
                    " where DokId = 5 order by Kolejnosc)"),
            "1.0 0.0 2.5 3.25");
}

// Stored links read into the lines' splits and checked against the lots.
TEST_F(Pozycje, LotLinksAreReadCheckedAndFitted) {
  Natywnie(
      "insert into Upgrade (Nr) values (117);"
      "insert into Dok (DokId, TypDok, MagId, Aktywny) values (5, 2, 1, 1);"
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, Stawka, CenaPoRab)"
      " values (5, 1, 1, 11, 2, 10, 0, 2300, 2.499), (5, 3, 2, 12, 2, 4, 0, 2300, 1),"
      " (5, 3, 3, 12, 2, 4, 0, 2300, 1), (5, 4, 4, 13, 5, 4, 0, 2300, 1);"
      "insert into PrtMag (TowId, PMId, MagId, Status, Stawka, CenaZak) values"
      " (11, 1, 1, 1, 2300, 2.50), (11, 2, 1, 1, 2300, 2.49), (11, 3, 2, 1, 2300, 2.50), (11, 4, 1, 0, 2300, 2.50),"
      " (11, 5, 1, 1, 800, 2.50), (12, 1, 1, 1, 2300, 1), (13, 1, 1, 1, 2300, 1);"
      "insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt, Dzien) values"
      " (11, 1, 0, 5, 1, 2, 45000), (11, 2, 0, 5, 1, 2, null), (11, 3, 0, 5, 1, 2, null), (11, 4, 0, 5, 1, 2, null),"
      " (11, 5, 0, 5, 1, 2, null), (11, 1, 1, 5, 1, null, null), (99, 1, 0, 5, 3, 4, null),"
      " (12, 1, 0, 5, 3, 4, null), (13, 1, 0, 5, 4, 4, null);");
  d->Wczytaj(5);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  p->WczytajRozPrtMag();
  p->UstawPozycje(0);
  ASSERT_NE(p->GetRozPrtMag(false), nullptr);
  EXPECT_EQ(p->GetRozPrtMag(false)->GetCount(), 5);  // the origin row is no quantity
  EXPECT_EQ(static_cast<TTRVRozPrtMagJednejPoz*>(p->GetRozPrtMag(false)->Get(0))->Dzien, 45000);
  p->UstawPozycje(1);
  ASSERT_NE(p->GetRozPrtMag(false), nullptr);
  EXPECT_EQ(p->GetRozPrtMag(false)->GetCount(), 1);  // the other goods' row is ignored
  p->UstawPozycje(2);
  EXPECT_EQ(p->GetRozPrtMag(false), nullptr);  // a second line of number 3 gets nothing
  // The line's price of 2.499 is compared after rounding to 2 decimals, so it matches the lot at
  // 2.50. The one link left held 2 of the line's 10 pieces and is raised to the full 10.
  p->SprawdzRozPrtMag(true, false, 2, 0, 1);
  p->UstawPozycje(0);
  TList* l = p->GetRozPrtMag(false);
  ASSERT_EQ(l->GetCount(), 1);  // 2.49 goes, another warehouse, a closed lot, another rate go
  auto* w = static_cast<TTRVRozPrtMagJednejPoz*>(l->Get(0));
  EXPECT_EQ(w->PMId, 1);
  EXPECT_DOUBLE_EQ(static_cast<double>(w->IloscPrt), 10);  // the rest on the last entry of a receipt
  p->UstawPozycje(3);
  EXPECT_EQ(p->GetRozPrtMag(false)->GetCount(), 0);  // TypPoz 5 moves nothing
  // Skipping empties every split.
  p->SprawdzRozPrtMag(true, true, 2, 0, 1);
  p->UstawPozycje(1);
  EXPECT_EQ(p->GetRozPrtMag(false)->GetCount(), 0);
  // The starting 5 shows that a failed lookup also resets the output to 0.
  Extended stan = 5;
  EXPECT_FALSE(p->PodajStanPoczatkowy(11, stan, -1));
  EXPECT_EQ(stan, 0);
}

// The totals of a document from its lines.
class Sumy : public Pozycje {
protected:
  // A new document of the type with lines of (ilosc plus, minus, price after
  // discount, rate, goods kind).
  struct TLinia {
    double plus, minus, cena;
    int stawka, typTowaru = 0;
  };
  // Builds the document through the same setters that the program's lines use. The retail price is
  // twice the given price and the warehouse price half of it, so each total can be told apart.
  // DodajPozycje makes the new line current, so the setters after it apply to that line.
  TDmTRVPozycjeDok* Dokument(int typ, const std::vector<TLinia>& linie) {
    d->SetTypDok(static_cast<std::int16_t>(typ));
    TDmTRVPozycjeDok* p = d->GetPozycje();
    for (const TLinia& l : linie) {
      p->DodajPozycje(1);
      p->UstawIloscICene(l.cena, l.plus, 0, l.minus);
      p->SetStawka(static_cast<StawkaVat>(l.stawka));
      p->SetTypTowaru(static_cast<std::uint8_t>(l.typTowaru));
      p->SetCenaDet(l.cena * 2);
      p->SetCenaMag(l.cena / 2);
    }
    return p;
  }
  void Ustaw(int numer, int wartosc) { wykazy->GetParam(numer, true)->SetAsInteger(wartosc); }
};

// Each line's VAT is 0.33 x 0.23 = 0.0759, rounded to 0.08, and three of them make 0.24. With the
// setting on, VAT is taken once from the rate's net of 0.99.
TEST_F(Sumy, ThePerRateVatStepFollowsSetting331) {
  for (int ustawienie : {1, 0}) {
    Ustaw(331, ustawienie);
    // Each pass starts from an empty document, otherwise the lines of the previous pass would be
    // added in.
    d->Nowy();
    TDmTRVPozycjeDok* p = Dokument(1, {{1, 0, 0.33, 2300}, {1, 0, 0.33, 2300}, {1, 0, 0.33, 2300}});
    p->PrzeliczDokument(false, nullptr, 0);
    TDmTRVRozbicieDok* r = d->GetRozbicie();
    // Lines of the same rate share one row of the breakdown.
    ASSERT_EQ(r->GetIlosc(), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNetto()), 0.99);
    EXPECT_DOUBLE_EQ(static_cast<double>(d->GetPodatek()), ustawienie ? 0.23 : 0.24) << ustawienie;
  }
}

// The columns as stored (4 decimals), not as the 2-decimal readers show them:
// every figure is rounded where the rules round it, and no further.
TEST_F(Sumy, StoredColumnsAreRoundedWhereTheRulesRoundThem) {
  const struct {
    const char* opis;
    int ustawienie331;
    bool partie;
    std::vector<TLinia> linie;
    const char* kolumna;
    double oczekiwana;
  } przypadki[] = {
      // 0.76 at 23 %: VAT 0.1748 of the rate's net is 0.17 at 2 decimals.
      {"per-rate VAT of one line", 1, false, {{1, 0, 0.76, 2300}}, "Podatek", 0.17},
      // Three lines of 0.33: the rate's VAT 0.2277 becomes 0.23, the lines' own 0.24.
      {"per-rate VAT of three lines", 1, false, {{1, 0, 0.33, 2300}, {1, 0, 0.33, 2300}, {1, 0, 0.33, 2300}},
       "Podatek", 0.23},
      {"the lines' VAT without the per-rate step", 0, false,
       {{1, 0, 0.33, 2300}, {1, 0, 0.33, 2300}, {1, 0, 0.33, 2300}}, "Podatek", 0.24},
      // Halves of a grosz go away from zero: 0.125 and 0.375 are exact in binary.
      {"a half grosz up", 0, false, {{1, 0, 0.125, 0}}, "Netto", 0.13},
      {"two halves", 0, false, {{1, 0, 0.125, 0}, {1, 0, 0.375, 0}}, "Netto", 0.51},
      {"a half grosz of a return", 0, false, {{0, 1, 0.125, 0}}, "Netto", -0.13},
      // Lots in use: warehouse values keep 6 decimals while summed and are
      // stored with 4: 1.333 x 0.3333 = 0.4442889 -> 0.444289 -> 0.4443.
      {"warehouse value with lots", 0, true, {{1.333, 0, 0.6666, 2300}}, "NettoMag", 0.4443},
      {"warehouse values of two lines with lots", 0, true, {{1.333, 0, 0.6666, 2300}, {1.333, 0, 0.6666, 2300}},
       "NettoMag", 0.8886},
      // Without lots the same line's warehouse value has 2 decimals.
      {"warehouse value without lots", 0, false, {{1.333, 0, 0.6666, 2300}}, "NettoMag", 0.44},
  };
  for (const auto& c : przypadki) {
    // The database lives through all the rows of the table, so the lot switch has to be set or
    // removed each time. Two rows in succession turn it on, hence the insert that tolerates an
    // existing row.
    Natywnie(c.partie ? "insert or ignore into Upgrade (Nr) values (117);" : "delete from Upgrade where Nr = 117;");
    Ustaw(331, c.ustawienie331);
    d->Nowy();
    TDmTRVPozycjeDok* p = Dokument(1, c.linie);
    p->PrzeliczDokument(false, nullptr, 0);
    EXPECT_NEAR(static_cast<double>(d->Query->FieldByName(c.kolumna)->GetAsExtended()), c.oczekiwana, 1e-9)
        << c.opis;
  }
}

// Param2 of 10800 imposes 8 %. The document net of both lines, 2 x 10 + 1 x 5 = 25, goes to that
// rate, while the retail values stay with the goods' own rates, 40 at 23 % and 10 at 5 %. That
// makes three rows from two lines.
TEST_F(Sumy, AnImposedRateTakesTheDocumentValuesOnly) {
  Ustaw(331, 0);
  d->Nowy();
  d->SetParam2(10800);
  TDmTRVPozycjeDok* p = Dokument(2, {{2, 0, 10, 2300}, {1, 0, 5, 500, 2}});
  p->PrzeliczDokument(false, nullptr, 0);
  TDmTRVRozbicieDok* r = d->GetRozbicie();
  ASSERT_EQ(r->GetIlosc(), 3);
  // Rows are found by their rate, so the test does not depend on the order of the breakdown.
  for (int i = 0; i < r->GetIlosc(); ++i) {
    if (r->GetStawka(i) == 800) {
      EXPECT_DOUBLE_EQ(static_cast<double>(r->GetNetto(i)), 25);
      EXPECT_DOUBLE_EQ(static_cast<double>(r->GetNettoDet(i)), 0);
    } else if (r->GetStawka(i) == 2300) {
      EXPECT_DOUBLE_EQ(static_cast<double>(r->GetNetto(i)), 0);
      EXPECT_DOUBLE_EQ(static_cast<double>(r->GetNettoDet(i)), 40);
    } else {
      EXPECT_EQ(r->GetStawka(i), 500);
      EXPECT_DOUBLE_EQ(static_cast<double>(r->GetNettoDet(i)), 10);
    }
  }
  // The second line has goods kind 2 and counts as a service: its 5 is in the service total as
  // well as in the overall net. The warehouse totals follow at half price: 2 x 5 + 1 x 2.5 = 12.5,
  // of which 2.5 is services.
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNettoUslugi()), 5);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNettoDetUslugi()), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNettoMag()), 12.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNettoMagUslugi()), 2.5);
}

// The line has 5 counted against a book stock of 7 at price 2. The net is the counted stock, 5 x 2
// = 10; Kwota1 is the difference at that price, -2 x 2 = -4, and Kwota5 the difference at the
// warehouse price of 1, -2.
TEST_F(Sumy, StocktakingSplitsTheDifferences) {
  Ustaw(331, 0);
  d->Nowy();
  d->SetPoziomCen(6);
  TDmTRVPozycjeDok* p = Dokument(16, {{5, 7, 2, 0}});
  p->PrzeliczDokument(false, nullptr, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNetto()), 10);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetKwota1()), -4);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetKwota7()), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetKwota5()), -2);
  // Only the warehouse values, from the last line on: nothing else moves.
  d->SetNetto(77);
  d->GetRozbicie()->Wyczysc();
  p->PrzeliczDokument(true, nullptr, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNetto()), 77);
  EXPECT_EQ(d->GetRozbicie()->GetIlosc(), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNettoMag()), 5);
  // With the line count as the starting index no line is left to go through, yet the total must
  // stay 5 and not drop to 0.
  p->PrzeliczDokument(true, nullptr, p->GetLiczbaPozycji());
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNettoMag()), 5);
}

// The book stock of a stocktaking document is its lines' IloscMinus per goods,
// read from memory with the cursor left where it was.
TEST_F(Pozycje, TheBookStockOfAStocktakingDocument) {
  // Goods 1 is on two lines, so its book stock is 5.5 + 0.25 = 5.75. Goods 2 has 0 on its line and
  // goods 4 no line at all: both give 0, and the return value tells them apart.
  d->Nowy();
  TDmTRVPozycjeDok* p = d->GetPozycje();
  const struct {
    int towId;
    double plus, minus;
  } linie[] = {{1, 7, 5.5}, {2, 3, 0}, {1, 1, 0.25}, {3, 0, 12.125}};
  for (const auto& l : linie) {
    p->DodajPozycje(l.towId);
    p->UstawIloscICene(0, l.plus, 0, l.minus);
  }
  p->UstawPozycje(1);
  const struct {
    int typDok, towId;
    bool jest;
    double stan;
  } przypadki[] = {{16, 1, true, 5.75}, {16, 2, true, 0}, {16, 3, true, 12.125}, {16, 4, false, 0},
                   {16, -1, false, 0},  {17, 3, true, 12.125}, {14, 1, false, 0}, {5, 1, false, 0}};
  for (const auto& c : przypadki) {
    d->SetTypDok(static_cast<std::int16_t>(c.typDok));
    // 99 shows that the output is set to 0 even when the call returns false, as for types 14 and
    // 5.
    Extended stan = 99;
    EXPECT_EQ(p->StanZRemanentu(c.towId, stan), c.jest) << c.typDok << " " << c.towId;
    EXPECT_DOUBLE_EQ(static_cast<double>(stan), c.stan) << c.typDok << " " << c.towId;
    EXPECT_EQ(p->GetPozycja(), 1);
  }
}

// Both lines are worth 3 x 2 = 6. The first is given kind 4 and so counts as the old rate, -6 at
// 23 %, against 6 at 8 %. The document net is therefore 0, while the breakdown shows the move
// between the rates.
TEST_F(Sumy, AVatChangeNegatesItsOldRateLines) {
  Ustaw(331, 0);
  d->Nowy();
  d->SetCzyOpcja2(true);
  TDmTRVPozycjeDok* p = Dokument(100, {{3, 0, 2, 2300}, {3, 0, 2, 800}});
  p->UstawPozycje(0);
  p->SetTypPoz(4);
  p->PrzeliczDokument(false, nullptr, 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(d->GetNetto()), 0);
  p->UstawPozycje(1);
  EXPECT_DOUBLE_EQ(static_cast<double>(p->GetWartosc()), 6);
  TDmTRVRozbicieDok* r = d->GetRozbicie();
  for (int i = 0; i < r->GetIlosc(); ++i)
    EXPECT_DOUBLE_EQ(static_cast<double>(r->GetNetto(i)), r->GetStawka(i) == 2300 ? -6 : 6);
  // A lines object without a document changes nothing.
  TDmTRVPozycjeDok* w = Wolne("select 1 as Kolejnosc, 2 as TypDok");
  // There is no document to receive totals; the check is that the call returns without an
  // exception.
  w->PrzeliczDokument(false, nullptr, 0);
}

// The stop flag is set before the calculation starts, so the loop over the lines has to notice it
// and leave with EAbort. Callers must therefore expect a calculation given a progress window to
// end part-way.
TEST_F(Sumy, AStopAskedInTheProgressWindowAborts) {
  // The progress window is a form, so the application object has to exist before it is created.
  trvtest::EnsureApplication();
  TDmTRVPozycjeDok* p = Dokument(2, {{1, 0, 1, 2300}, {1, 0, 1, 2300}, {1, 0, 1, 2300}});
  TFmTRVProgress okno(nullptr, true, nullptr, [](TFmTRVProgress*, bool&) {}, wykazy.get());
  okno.Przerwano = true;
  EXPECT_THROW(p->PrzeliczDokument(false, &okno, 0), EAbort);
}

}  // namespace
