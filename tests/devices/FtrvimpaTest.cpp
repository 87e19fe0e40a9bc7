// Pulling printer and till receipts onto an invoice, a return or a complaint:
// the import set, the initial choice, the lines written onto the document
// in memory, the re-import questions, and the import window driven through
// its bar, its boxes and its keys.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Ftrvimpa.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "goods/Dtrvtow.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Velcont.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// TDateTime counts days, so 14 March 2026 becomes "46095.000000", ready to be pasted into an SQL
// value list. std::to_string follows the C locale, so the text stays one SQL value only while the
// decimal sign is a point.
std::string Dzien(int r, int m, int d) { return std::to_string(static_cast<double>(EncodeDate(r, m, d))); }

// Tests fill a fresh database with receipts through Drukarka and Kasa, create the target with Cel,
// run an import and compare the result as text from Linie or Wiersze. The goods, the till and the
// parameters set in SetUp are the common starting point, and each test overrides just what it
// depends on.
class ImportParagonu : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    // As at the program's start.
    ZainstalujWartosciTowaruDlaPozycji();
    // Stawka is in hundredths of a percent: 500 is 5% and 2300 is 23%. TypTowaru separates goods
    // (0), packaging (1) and services (2), which the window counts and chooses differently. The
    // till has KasaId 7 but Numer 3, so a mix-up of the two shows in the window's device label.
    baza->ExecSQLSkrypt(
        "insert into Towar (TowId, Nazwa, Skrot, TypTowaru, Stawka, CenaDet, Aktywny) values "
        "(1, 'Chleb żytni razowy 500 g', 'CHLEB ZYT', 0, 500, 6.49, 1),"
        "(2, 'Masło extra 82% 200 g', 'MASLO EXTRA', 0, 500, 7.99, 1),"
        "(3, 'Butelka zwrotna 0,5 l', 'BUTELKA 0,5', 1, 2300, 0.50, 1),"
        "(4, 'Piwo jasne pełne 0,5 l', 'PIWO JASNE', 0, 2300, 3.69, 1),"
        "(5, 'Usługa pakowania prezentu', 'PAKOWANIE', 2, 2300, 5.00, 1);"
        "insert into Kasa (KasaId, Numer, Nazwa, Rodzaj) values (7, 3, 'Kasa główna przy wejściu', 1);");
    UtworzWykazy();
    // The goods buffer is read after the inserts above, so it holds items 1 to 5. Goods that a
    // test adds, or deletes, later make the buffer and the database differ, and some tests rely on
    // that.
    wykazy->OdswiezBuforTowarow(false);
    // Parameter 141 decides about the window: 0 imports without it, 1 shows it with the choice
    // locked, 2 lets the user choose. 126 set to 1 joins imported rows to matching document lines.
    // 139 and 140 say whether sold packaging starts chosen, 139 for document type 33 and 140 for
    // type 8.
    Ustaw(141, 2);
    Ustaw(126, 0);
    Ustaw(139, 1);
    Ustaw(140, 1);
  }
  void TearDown() override {
    // The document was built over the plain pointer wykazy.get(). Left to the fixture's
    // destructor, it would outlive the base TearDown, so it is released first.
    cel.reset();
    UstawCzytnikWartosciTowaru({});
    BazaOknaTest::TearDown();
  }
  void Ustaw(int numer, int wartosc) { wykazy->GetParam(numer, true)->SetAsInteger(wartosc); }
  // A printer receipt (type 21) of the day with lines "towId:ilosc:cenaNetto".
  void Drukarka(int dokId, const std::string& nr, int dzien, std::initializer_list<std::tuple<int, double, double>> linie,
                double rabat = 0) {
    // dzien is a day of March 2026. rabat is a fraction, so 0.05 means 5%; it is stored on the
    // receipt header and does not change the line prices written below.
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Aktywny, NrDok, Data, RabatProc) values (" +
                  std::to_string(dokId) + ", 21, 1, 1, '" + nr + "', " + Dzien(2026, 3, dzien) + ", " +
                  std::to_string(rabat) + ")");
    int k = 0;
    for (const auto& [towId, ilosc, cena] : linie) {
      ++k;
      // The sign of the quantity picks the column: 2 gives IloscPlus 2 and IloscMinus 0, while -1
      // gives 0 and 1. Wartosc keeps the sign, so -1 at 3.00 is stored as -3.00.
      const std::string plus = ilosc >= 0 ? std::to_string(ilosc) : "0";
      const std::string minus = ilosc >= 0 ? "0" : std::to_string(-ilosc);
      // The rate and goods type are copied from Towar by the select. A towId that Towar lacks
      // therefore inserts no line and raises no error.
      baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, TypTowaru, IloscPlus, "
                    "IloscMinus, CenaPoRab, CenaPrzedRab, Metoda, Wartosc) select " +
                    std::to_string(dokId) + ", " + std::to_string(k) + ", " + std::to_string(k) + ", TowId, 2, Stawka, "
                    "TypTowaru, " + plus + ", " + minus + ", " + std::to_string(cena) + ", " + std::to_string(cena) +
                    ", 0, " + std::to_string(ilosc * cena) + " from Towar where TowId = " + std::to_string(towId));
    }
  }
  // A till receipt with lines (towId, typPozPar, ilosc, brutto).
  void Kasa(int parId, const std::string& cechy, std::initializer_list<std::tuple<int, int, double, double>> linie,
            const std::string& karta = "") {
    // Each receipt belongs to till 7 and is dated 14 March 2026, 10:05. IloscPoz counts the lines
    // passed in, so a line that a test inserts by hand afterwards is not included in it.
    baza->ExecSQL("insert into Paragon (ParId, KasaId, DataCzas, TypPar, CechyPar, KodKarty, Aktywny, IloscPoz) values (" +
                  std::to_string(parId) + ", 7, " +
                  std::to_string(static_cast<double>(EncodeDateTime(2026, 3, 14, 10, 5, 0, 0))) + ", 0, '" + cechy +
                  "', '" + karta + "', 1, " + std::to_string(linie.size()) + ")");
    int k = 0;
    // brutto is the gross value of the whole line, not a unit price: 4 pieces at 3.69 are passed
    // as 14.76. As in Drukarka, goods must exist in Towar at this moment, so tests about missing
    // goods remove or repoint them after this call.
    for (const auto& [towId, typ, ilosc, brutto] : linie)
      baza->ExecSQL("insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto) "
                    "select " + std::to_string(parId) + ", " + std::to_string(++k) + ", TowId, " + std::to_string(typ) +
                    ", Stawka, " + std::to_string(ilosc) + ", 0, " + std::to_string(brutto) +
                    " from Towar where TowId = " + std::to_string(towId));
  }
  // Every call replaces the document held in cel, and the previous one is destroyed. Pointers from
  // an earlier call must not be used afterwards, and Linie describes the latest document.
  TDmTRVDokument* Cel(int typ) {
    cel = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    cel->Nowy();
    cel->SetTypDok(static_cast<std::int16_t>(typ));
    cel->SetMagId(1);
    return cel.get();
  }
  // Builds the window object without showing it, so a test can load receipts and read rows
  // directly, without the modal loop or the import functions.
  std::unique_ptr<TFmTRVImportParagonu> Okno(TDmTRVDokument* d) {
    return std::make_unique<TFmTRVImportParagonu>(nullptr, d);
  }
  // Lines of the target as "towId x ilosc @ cena".
  std::string Linie() {
    std::string s;
    TDmTRVPozycjeDok* p = cel->GetPozycje();
    for (int i = 0; i < p->GetLiczbaPozycji(); ++i) {
      // Reading a line means making it the current one, so after Linie the document stands on its
      // last line. A test that then asks for a line property gets that line's value.
      p->UstawPozycje(i);
      char buf[96];
      // Fixed precision hides floating point noise and makes rounding visible: 17.00 over 3 pieces
      // prints as 5.6667.
      std::snprintf(buf, sizeof buf, "%s%d x %.3f @ %.4f", s.empty() ? "" : "; ", p->GetTowId(),
                    static_cast<double>(p->GetIlosc()), static_cast<double>(p->GetCenaPoRab()));
      s += buf;
    }
    return s;
  }
  // Gives each window row as "towId:ilosc", with "+" after a chosen one: "4:1.000+ 3:-1.000" is
  // one chosen sale and one unchosen return. A row without goods shows -1 as its towId.
  static std::string Wiersze(TFmTRVImportParagonu* o) {
    std::string s;
    for (int i = 0; i < o->GetLiczbaWierszy(); ++i) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s%d:%.3f%s", s.empty() ? "" : " ", o->GetTowId(i),
                    static_cast<double>(o->GetIlosc(i)), o->CzyWybrana(i) ? "+" : "");
      s += buf;
    }
    return s;
  }
  TDataModulePtr<TDmTRVDokument> cel;
};

// Combining is a flag on loading a receipt. With it, equal goods at the same price add up even
// across receipts, but a sale and a return of the same goods stay apart.
TEST_F(ImportParagonu, PrinterLinesCombineOnlyThroughTheListEntry) {
  Ustaw(141, 0);
  Drukarka(101, "PAR/0001", 14, {{1, 1, 6.00}, {1, 1, 6.00}, {4, 2, 3.0}, {4, -1, 3.0}});
  Drukarka(102, "PAR/0002", 14, {{1, 1, 6.00}});

  auto o = Okno(Cel(33));
  // With true, the two lines of receipt 101 and the one of 102 become a single row of 3 pieces
  // worth 3 x 6.00 = 18.00.
  ASSERT_TRUE(o->DodajParagonZDrukarki(101, true));
  ASSERT_TRUE(o->DodajParagonZDrukarki(102, true));
  EXPECT_EQ(Wiersze(o.get()), "1:3.000 4:2.000 4:-1.000");
  EXPECT_NEAR(static_cast<double>(o->GetNetto(0)), 18.00, 1e-9);

  auto o2 = Okno(Cel(33));
  ASSERT_TRUE(o2->DodajParagonZDrukarki(101, false));
  EXPECT_EQ(Wiersze(o2.get()), "1:1.000 1:1.000 4:2.000 4:-1.000");

  TVelSetOfIntegers wybrane;
  wybrane.Add(101);
  // The list entry combines, so goods 1 arrive as one line of 2. The -1 row of goods 4 is not
  // chosen initially and so never reaches the document.
  ASSERT_TRUE(ImportujParagonNaDokument(Cel(33), &wybrane, -1));
  EXPECT_EQ(Linie(), "1 x 2.000 @ 6.0000; 4 x 2.000 @ 3.0000");
  EXPECT_EQ(cel->GetTekst(29), "PAR/0001");

  // The third argument tells a printer receipt (true) from a till receipt (false). This entry
  // keeps the two equal lines separate.
  ASSERT_TRUE(ImportujParagonNaDokumentZKasy(Cel(33), 101, true, -1));
  EXPECT_EQ(Linie(), "1 x 1.000 @ 6.0000; 1 x 1.000 @ 6.0000; 4 x 2.000 @ 3.0000");
}

TEST_F(ImportParagonu, TillCancellingLinesAndPackagingChoice) {
  // The -1 line of goods 4 cancels one of the two sales, leaving a row of 1. The packaging lines,
  // type 2 returned and type 1 sold, are not netted against each other, which leaves four rows.
  Kasa(1, "T:000000123 P:000000456", {{4, 0, 1, 3.69}, {4, 0, 1, 3.69}, {4, 0, -1, -3.69}, {3, 2, -1, -0.5},
                                      {3, 1, 2, 1.0}, {5, 3, 1, 5.0}});
  // The two parameters take opposite values in each case, so the expected rows show which one
  // counts: type 33 follows 139 and type 8 follows 140. Only the sold packaging, the third row,
  // changes.
  struct Przypadek {
    int typ, p139, p140;
    const char* wiersze;
  } przypadki[] = {{33, 1, 0, "4:1.000+ 3:-1.000 3:2.000+ 5:1.000+"},
                   {33, 0, 1, "4:1.000+ 3:-1.000 3:2.000 5:1.000+"},
                   {8, 0, 1, "4:1.000+ 3:-1.000 3:2.000+ 5:1.000+"},
                   {8, 1, 0, "4:1.000+ 3:-1.000 3:2.000 5:1.000+"}};
  for (const auto& p : przypadki) {
    // The trace number packs the case into one value: type 33 with 139 on and 140 off reads 3310,
    // type 8 with the reverse reads 801.
    SCOPED_TRACE(p.typ * 100 + p.p139 * 10 + p.p140);
    Ustaw(139, p.p139);
    Ustaw(140, p.p140);
    auto o = Okno(Cel(p.typ));
    o->WczytajParagonZKasy(1);
    o->UstawWyborPoczatkowy();
    EXPECT_EQ(Wiersze(o.get()), p.wiersze);
    EXPECT_EQ(o->GetTypTowaru(1), 1);
    EXPECT_EQ(o->GetTypTowaru(3), 2);
    // Returned packaging stays unchosen even when the choice is set directly in code, not just
    // through the grid.
    o->UstawWybrana(1, true);
    EXPECT_FALSE(o->CzyWybrana(1));
    EXPECT_EQ(o->Numery, "T:000000123 P:000000456");
  }
  auto o = Okno(Cel(33));
  o->WczytajParagonZKasy(1);
  // 3.69 gross at 23%: VAT 0.69, net 3.00.
  EXPECT_NEAR(static_cast<double>(o->GetPodatek(0)), 0.69, 1e-9);
  EXPECT_NEAR(static_cast<double>(o->GetNetto(0)), 3.00, 1e-9);
  // Row 9 is past the last row. The getters answer with -1 and 0 there instead of failing.
  EXPECT_EQ(o->GetTowId(9), -1);
  EXPECT_EQ(o->GetIlosc(9), 0);
}

TEST_F(ImportParagonu, WritingJoinsExistingLinesAndCutsTheReceiptNumbers) {
  Ustaw(141, 0);
  Ustaw(126, 1);
  Drukarka(101, "PAR/0001", 14, {{1, 2, 6.0}});
  TDmTRVDokument* d = Cel(33);
  TDmTRVPozycjeDok* p = d->GetPozycje();
  // The existing line has the same goods and the same 5% rate as the receipt row, which lets the
  // two be joined: 1 piece for 5.00 meets 2 pieces for 12.00.
  p->DodajPozycje(1);
  p->SetStawka(500);
  p->UstawIloscIWartosc(5.0, 5.0, 1, 0, 0);
  // Adding ", PAR/0001" to 250 characters would make 260. The expected text drops the number and
  // ends in ",...", which comes to 255.
  d->SetTekst(29, std::string(250, 'x'));
  TVelSetOfIntegers wybrane;
  wybrane.Add(101);
  ASSERT_TRUE(ImportujParagonNaDokument(d, &wybrane, -1));
  // 5.00 + 12.00 net over 3 pieces.
  EXPECT_EQ(Linie(), "1 x 3.000 @ 5.6667");
  EXPECT_EQ(d->GetTekst(29), std::string(250, 'x') + ",...");

  // Off: a new line of its own.
  Ustaw(126, 0);
  TDmTRVDokument* d2 = Cel(33);
  d2->GetPozycje()->DodajPozycje(1);
  d2->GetPozycje()->SetStawka(500);
  d2->GetPozycje()->UstawIloscIWartosc(5.0, 5.0, 1, 0, 0);
  d2->SetTekst(29, std::string(250, 'x'));
  TVelSetOfIntegers w2;
  w2.Add(101);
  ASSERT_TRUE(ImportujParagonNaDokument(d2, &w2, -1));
  EXPECT_EQ(Linie(), "1 x 1.000 @ 5.0000; 1 x 2.000 @ 6.0000");
}

TEST_F(ImportParagonu, NothingChosenWithoutAWindowShowsTheMessage) {
  Ustaw(141, 0);
  // With 139 off, packaging does not start chosen on type 33. It is the receipt's only row, so
  // nothing is left to pull.
  Ustaw(139, 0);
  Drukarka(101, "PAR/0001", 14, {{3, 4, 0.41}});
  TVelSetOfIntegers wybrane;
  wybrane.Add(101);
  // The answer is queued before the call because the box opens inside it.
  script.AnswerBox(IDOK);
  EXPECT_FALSE(ImportujParagonNaDokument(Cel(33), &wybrane, -1));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Wciąganie paragonu na dokument",
                                         "Nie ma ani jednej pozycji paragonu, którą możnaby wciągnąć na dokument !"));
  EXPECT_EQ(Linie(), "");
}

TEST_F(ImportParagonu, ReImportOntoAnInvoiceAsksAndNoDropsTheReceipt) {
  Ustaw(141, 0);
  Drukarka(101, "PAR/0001", 14, {{1, 1, 6.00}});
  Drukarka(102, "PAR/0002", 15, {{2, 1, 8.00}});
  // Text 22 on a receipt records an earlier invoice. Its second field is the date as yyyymmdd and
  // its third the number, and both come back in the question. Only receipt 101 has it, so a single
  // answer is enough for two receipts.
  baza->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (101, 22, '55;20260316;FV/12/2026')");
  TVelSetOfIntegers wybrane;
  wybrane.Add(101);
  wybrane.Add(102);
  script.AnswerBox(IDNO);
  ASSERT_TRUE(ImportujParagonNaDokument(Cel(36), &wybrane, -1));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Już była faktura do paragonu",
                "Paragon PAR/0001 został już wciągnięty na fakturę\r\nnr 'FV/12/2026' z dnia " +
                    DateToStr(EncodeDate(2026, 3, 16)) + ".\r\nCzy na pewno wciągnąć ten paragon na fakturę ?"));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  // The import removes the declined receipt from the caller's own set, so the caller can see which
  // receipts were taken.
  EXPECT_EQ(wybrane.GetCount(), 1);
  EXPECT_EQ(Linie(), "2 x 1.000 @ 8.0000");

  // All declined: false, nothing written; the single entry aborts silently.
  TVelSetOfIntegers jeden;
  jeden.Add(101);
  script.AnswerBox(IDNO);
  EXPECT_FALSE(ImportujParagonNaDokument(Cel(36), &jeden, -1));
  EXPECT_EQ(jeden.GetCount(), 0);
  script.AnswerBox(IDNO);
  EXPECT_THROW(ImportujParagonNaDokumentZKasy(Cel(36), 101, true, -1), EAbort);
  // Not asked for an ordinary invoice.
  EXPECT_TRUE(ImportujParagonNaDokumentZKasy(Cel(33), 101, true, -1));
}

// A receipt already pulled onto the document (its number in text 29) is
// refused with a message, by either entry: the list entry drops it and
// pulls the others, the single entries pull nothing.
TEST_F(ImportParagonu, AReceiptAlreadyOnTheDocumentIsRefused) {
  Ustaw(141, 0);
  Ustaw(126, 1);
  Drukarka(101, "PAR/0001", 14, {{4, 1, 3.0}});
  Drukarka(102, "PAR/0002", 14, {{4, 1, 3.0}});
  // 7.38 gross at 23% is 6.00 net, or 3.00 a piece. This equals the printer price, so the rows
  // join into one line and the checks below can follow the quantity alone.
  Kasa(1, "T:000000123", {{4, 0, 2, 7.38}});
  TDmTRVDokument* d = Cel(33);
  TVelSetOfIntegers pierwszy;
  pierwszy.Add(101);
  ASSERT_TRUE(ImportujParagonNaDokument(d, &pierwszy, -1));
  ASSERT_TRUE(ImportujParagonNaDokumentZKasy(d, 1, false, 7));
  EXPECT_EQ(Linie(), "4 x 3.000 @ 3.0000");
  EXPECT_EQ(d->GetTekst(29), "PAR/0001, T:000000123");
  EXPECT_TRUE(script.boxes.empty());

  TVelSetOfIntegers wybrane;
  wybrane.Add(101);
  wybrane.Add(102);
  script.AnswerBox(IDOK);
  ASSERT_TRUE(ImportujParagonNaDokument(d, &wybrane, -1));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Wciąganie paragonu na dokument",
                                         "Paragon PAR/0001 został już wciągnięty na ten dokument.\r\n"
                                         "Nie można wciągnąć go drugi raz."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(wybrane.GetCount(), 1);
  EXPECT_EQ(Linie(), "4 x 4.000 @ 3.0000");
  EXPECT_EQ(d->GetTekst(29), "PAR/0001, T:000000123, PAR/0002");

  script.AnswerBox(IDOK);
  // The two refusals are reported differently: here the till receipt gives false, while the
  // printer receipt below raises EAbort. Both show the message first.
  EXPECT_FALSE(ImportujParagonNaDokumentZKasy(d, 1, false, 7));
  script.AnswerBox(IDOK);
  EXPECT_THROW(ImportujParagonNaDokumentZKasy(d, 102, true, -1), EAbort);
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[1].Text, "Paragon T:000000123 został już wciągnięty na ten dokument.\r\n"
                                  "Nie można wciągnąć go drugi raz.");
  EXPECT_EQ(script.boxes[2].Text, "Paragon PAR/0002 został już wciągnięty na ten dokument.\r\n"
                                  "Nie można wciągnąć go drugi raz.");
  EXPECT_EQ(Linie(), "4 x 4.000 @ 3.0000");
  EXPECT_EQ(d->GetTekst(29), "PAR/0001, T:000000123, PAR/0002");
}

TEST_F(ImportParagonu, AComplaintAlwaysShowsTheChoiceAndWritesNoTexts) {
  // Zero normally means no window, yet type 24 still opens it and allows the choice.
  Ustaw(141, 0);
  Drukarka(101, "PAR/0001", 14, {{1, 1, 6.00}, {2, 1, 8.00}}, 0.05);
  // The second field is empty here. On the invoice it is expected to be filled from the first,
  // giving "5900000123456;5900000123456;1;".
  baza->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (101, 33, '5900000123456;;1;')");
  TVelSetOfIntegers wybrane;
  wybrane.Add(101);
  bool wybor = false;
  // The handler is registered first because the import runs the window modally and returns only
  // after it closes.
  NaNastepnymOknie<TFmTRVImportParagonu>(script, [&](auto* o) {
    wybor = o->WyborDozwolony;
    EXPECT_EQ(o->GetCaption(), "Import paragonu fiskalnego na dokument reklamacji");
    o->StatBar->FindButton("OK")->DoClick();
  });
  ASSERT_TRUE(ImportujParagonNaDokument(Cel(24), &wybrane, -1));
  EXPECT_TRUE(wybor);
  EXPECT_EQ(cel->GetTekst(29), "");
  EXPECT_EQ(cel->GetTekst(33), "");
  // An invoice takes both.
  TVelSetOfIntegers w2;
  w2.Add(101);
  ASSERT_TRUE(ImportujParagonNaDokument(Cel(33), &w2, -1));
  EXPECT_EQ(cel->GetTekst(29), "PAR/0001");
  EXPECT_EQ(cel->GetTekst(33), "5900000123456;5900000123456;1;");
  EXPECT_NEAR(static_cast<double>(cel->GetRabatProc()), 0.05, 1e-9);
  // A return keeps its own discount.
  TVelSetOfIntegers w3;
  w3.Add(101);
  ASSERT_TRUE(ImportujParagonNaDokument(Cel(8), &w3, -1));
  EXPECT_NEAR(static_cast<double>(cel->GetRabatProc()), 0, 1e-9);
}

// ---------------------------------------------------------------- the window

class OknoImportuParagonu : public ImportParagonu {
protected:
  // Shows a window that the test built itself and runs krok inside its modal loop. If krok leaves
  // the result at 0, the window is cancelled, since otherwise the loop would not end and the test
  // would hang.
  void Pokaz(TFmTRVImportParagonu* o, std::function<void(TFmTRVImportParagonu*)> krok) {
    script.OnModal([o, krok](TCustomForm*) {
      Application->ProcessMessages();
      krok(o);
      if (o->GetModalResult() == 0) o->SetModalResult(mrCancel);
    });
    o->Pokaz();
  }
  static std::string Tekst(TMEditor* e) { return e->GetText(); }
  // The import window the import shows next: krok drives it once it has
  // painted; widziane tells it was shown.
  void NaOknieImportu(std::function<void(TFmTRVImportParagonu*)> krok) {
    // Used when the import creates the window itself. Nothing here sets a modal result, so krok
    // has to click OK or cancel.
    NaNastepnymOknie<TFmTRVImportParagonu>(script, [this, krok](auto* o) {
      widziane = true;
      Application->ProcessMessages();
      krok(o);
    });
  }
  // The names the import window shows in its first two rows; the import of
  // receipt 1 onto a document of type 33 is then cancelled.
  std::vector<std::string> NazwyDwochPozycji() {
    std::vector<std::string> nazwy;
    NaOknieImportu([&](TFmTRVImportParagonu* o) {
      for (int w : {0, 1}) {
        AnsiString n;
        // Column 1 is the name. The text is taken from the grid's own handler, so it is what the
        // user would see.
        o->GrPozycjeGetText(o->GrPozycje, 1, w, n);
        nazwy.push_back(n);
      }
      o->SetModalResult(mrCancel);
    });
    // Cancelling the window makes the import return false.
    EXPECT_FALSE(ImportujParagonNaDokumentZKasy(Cel(33), 1, false, 7));
    return nazwy;
  }

  // The checks inside a krok do not run if the window never opens. Testing this flag after the
  // import keeps such a test from passing unnoticed.
  bool widziane = false;
};

TEST_F(OknoImportuParagonu, GroupsCountersTotalsAndTheLook) {
  // After loading, rows 0 to 4 are these lines in order and row 5 comes from PAR/0002. The sold
  // and returned packaging at the same price remain rows 3 and 4.
  Drukarka(101, "PAR/0001", 14, {{1, 1, 6.00}, {2, 1, 8.00}, {4, 2, 3.0}, {3, 3, 0.41}, {3, -2, 0.41}});
  Drukarka(102, "PAR/0002", 16, {{5, 1, 4.07}});
  auto o = Okno(Cel(33));
  // The import functions are bypassed here, so the test sets the device kind by hand; the
  // "Drukarka:" label checked below goes with it.
  o->ZDrukarki = true;
  ASSERT_TRUE(o->DodajParagonZDrukarki(101, true));
  ASSERT_TRUE(o->DodajParagonZDrukarki(102, true));
  o->UstawWyborPoczatkowy();
  o->UstawWybrana(1, false);
  o->UstawWybrana(2, false);
  o->Przygotuj(true, false, 7);
  EXPECT_EQ(o->GetCaption(), "Import paragonu fiskalnego na fakturę");
  Pokaz(o.get(), [&](TFmTRVImportParagonu* f) {
    EXPECT_EQ(f->StUrzadzenie->GetCaption(), "[3] Kasa główna przy wejściu");
    EXPECT_EQ(f->LblUrzadzenie->GetCaption(), "Drukarka:");
    // The receipts have different dates, so the first and last are shown as a range. A single
    // receipt shows one date.
    EXPECT_EQ(f->StData->GetCaption(), DateToStr(EncodeDate(2026, 3, 14)) + " - " + DateToStr(EncodeDate(2026, 3, 16)));
    EXPECT_EQ(f->StCechy->GetCaption(), "PAR/0001, PAR/0002");
    // Sales: rows 0, 1, 2 and 5 (1 of 4 chosen); packaging 1/1; returns 0/1.
    EXPECT_EQ(f->CbFiltrTowary->GetState(), cbGrayed);
    // Rows 1 and 2 were unchosen above, so 0 and 5 remain of the four rows 0, 1, 2 and 5.
    EXPECT_EQ(f->LblLicznikTow->GetCaption(), "2/4");
    EXPECT_EQ(f->CbFiltrSpOpak->GetState(), cbChecked);
    EXPECT_EQ(f->LblLicznikSpOpak->GetCaption(), "1/1");
    EXPECT_EQ(f->LblLicznikZwOpak->GetCaption(), "0/1");
    // All rows: 6.30+8.40+7.38+1.51-1.01+5.01 gross.
    EXPECT_EQ(Tekst(f->MEdRazem), KwotaNaTekst(true, 27.59));
    // Chosen rows 0, 3 and 5: 6.30 + 1.51 + 5.01 = 12.82.
    EXPECT_EQ(Tekst(f->MEdWybrane), KwotaNaTekst(true, 12.82));
    CheckWindow(f, "FmTRVImportParagonu");

    // A click on the greyed box chooses the whole group, and the next one clears it. The packaging
    // group is untouched, so its 1.51 is what remains chosen.
    Click(f->CbFiltrTowary);
    EXPECT_EQ(f->CbFiltrTowary->GetState(), cbChecked);
    EXPECT_EQ(f->LblLicznikTow->GetCaption(), "4/4");
    Click(f->CbFiltrTowary);
    EXPECT_EQ(f->CbFiltrTowary->GetState(), cbUnchecked);
    EXPECT_EQ(f->LblLicznikTow->GetCaption(), "0/4");
    EXPECT_EQ(Tekst(f->MEdWybrane), KwotaNaTekst(true, 1.51));
    // The returned packaging can never be taken.
    bool ch = true, en = true;
    // Both flags start as true, so the checks below pass only if the handler really writes false
    // into them.
    f->GrPozycjeGetCheckState(f->GrPozycje, 0, 4, ch, en);
    EXPECT_FALSE(ch);
    EXPECT_FALSE(en);
    TColor bg = clWindow, fg = clWindowText;
    f->GrPozycjeGetColors(f->GrPozycje, 1, 4, bg, fg, false);
    EXPECT_EQ(fg, clGrayText);
    // F10 as the key of the box; Insert and Delete on the grid.
    f->GrPozycje->SetFocus();
    PressKey(f->GrPozycje, VK_F10);
    EXPECT_EQ(f->LblLicznikTow->GetCaption(), "4/4");
    // Delete clears every group, packaging included, whereas F10 changed the goods group alone.
    PressKey(f->GrPozycje, VK_DELETE);
    EXPECT_EQ(f->LblLicznikTow->GetCaption(), "0/4");
    EXPECT_EQ(f->LblLicznikSpOpak->GetCaption(), "0/1");
    // Enter with nothing chosen: the message, the window stays.
    script.AnswerBox(IDOK);
    PressKey(f->GrPozycje, VK_RETURN);
    EXPECT_EQ(f->GetModalResult(), 0);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Wciąganie paragonu na dokument");
    // Keypad "+" takes the current row and moves on.
    f->GrPozycje->SetSelRow(0);
    // The handler takes the key by reference, so it needs a variable and not the constant.
    WORD plus = VK_ADD;
    f->GrPozycjeKeyDown(f->GrPozycje, plus, {});
    EXPECT_TRUE(f->CzyWybrana(0));
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 1);
    // Accepting the window is what writes to the document. No import function is involved in this
    // test.
    PressKey(f->GrPozycje, VK_RETURN);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  EXPECT_EQ(Linie(), "1 x 1.000 @ 6.0000");
  // Both receipt numbers are recorded although the only row taken comes from PAR/0001.
  EXPECT_EQ(cel->GetTekst(29), "PAR/0001, PAR/0002");
}

// A row that cannot be pulled (a till line without goods) stops the pull
// before anything is written: the document stays as it was, the message
// names the row, the receipt and the reason, and the window stays open
// with its choice. Without that row the retry pulls every other row once.
TEST_F(OknoImportuParagonu, AFailingRowWritesNothingAndTheRetryPullsEachRowOnce) {
  // Joining is on so that leftovers would show: had the failed attempt written goods 4, the retry
  // would add to it and give 8 pieces instead of 4.
  Ustaw(126, 1);
  Kasa(1, "PAR/0001", {{4, 0, 4, 14.76}, {5, 3, 1, 6.15}});
  // Inserted directly because Kasa selects from Towar and cannot write a line with a null TowId.
  baza->ExecSQL("insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto)"
                " values (1, 3, null, 0, 2300, 1, 0, 2.46)");
  TDmTRVDokument* d = Cel(33);
  NaOknieImportu([&](TFmTRVImportParagonu* o) {
    EXPECT_EQ(Wiersze(o), "4:4.000+ 5:1.000+ -1:1.000+");
    script.AnswerBox(IDOK);
    o->StatBar->FindButton("OK")->DoClick();
    EXPECT_EQ(o->GetModalResult(), 0);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0],
                Komunikat("Wciąganie paragonu na dokument",
                          "Pozycji LP 3 nie można wciągnąć na dokument.\r\nNumer paragonu: PAR/0001\r\n"
                          "Przyczyna: pozycja paragonu nie wskazuje towaru.\r\n"
                          "Na dokument nie wciągnięto żadnej pozycji."));
    EXPECT_EQ(Linie(), "");
    EXPECT_EQ(d->GetTekst(29), "");
    EXPECT_EQ(Wiersze(o), "4:4.000+ 5:1.000+ -1:1.000+");
    // LP in the message counts from 1, so LP 3 is row index 2.
    o->UstawWybrana(2, false);
    o->StatBar->FindButton("OK")->DoClick();
    EXPECT_EQ(o->GetModalResult(), mrOk);
    // If OK failed to close the window, this would end the modal loop, so the test would fail on
    // the check above instead of hanging.
    if (o->GetModalResult() == 0) o->SetModalResult(mrCancel);
  });
  ASSERT_TRUE(ImportujParagonNaDokumentZKasy(d, 1, false, 7));
  EXPECT_TRUE(widziane);
  EXPECT_EQ(Linie(), "4 x 4.000 @ 3.0000; 5 x 1.000 @ 5.0000");
  EXPECT_EQ(d->GetTekst(29), "PAR/0001");
}

// A goods item that cannot be loaded is named with the reason the goods
// record gives; with no window nothing is written either.
TEST_F(ImportParagonu, AGoodsItemThatCannotBeLoadedWritesNothing) {
  Ustaw(141, 0);
  Ustaw(126, 1);
  Kasa(1, "T:000000321", {{4, 0, 1, 3.69}, {5, 3, 1, 6.15}});
  // Deleted after the receipt is written, because Kasa needs the goods record. The buffer read in
  // SetUp still holds item 5, so loading the goods, not the buffer, has to detect the loss.
  baza->ExecSQL("delete from Towar where TowId = 5");
  TDmTRVDokument* d = Cel(33);
  script.AnswerBox(IDOK);
  EXPECT_FALSE(ImportujParagonNaDokumentZKasy(d, 1, false, 7));
  ASSERT_EQ(script.boxes.size(), 1u);
  const std::string& tekst = script.boxes[0].Text;
  const std::string poczatek = "Pozycji LP 2 nie można wciągnąć na dokument.\r\nNumer paragonu: T:000000321\r\n"
                               "Przyczyna: ";
  EXPECT_EQ(tekst.substr(0, poczatek.size()), poczatek) << tekst;
  // The wording of the reason is left open. The length check only demands that some reason stands
  // between the fixed beginning and the fixed ending.
  EXPECT_GT(tekst.size(), poczatek.size() + std::string("\r\nNa dokument nie wciągnięto żadnej pozycji.").size());
  EXPECT_EQ(Linie(), "");
  EXPECT_EQ(d->GetTekst(29), "");
}

// A goods item written after the buffer was read is named from the database.
TEST_F(OknoImportuParagonu, AnItemTheBufferLacksIsNamedFromTheDatabase) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot, TypTowaru, Stawka, CenaDet, Aktywny) values "
                "(6, 'Jogurt naturalny 400 g', 'JOGURT NAT', 0, 500, 3.29, 1)");
  Kasa(1, "T:000000124", {{6, 0, 1, 3.29}, {1, 0, 1, 6.49}});
  EXPECT_EQ(NazwyDwochPozycji(), (std::vector<std::string>{"JOGURT NAT", "CHLEB ZYT"}));
}

// A goods item the database no longer has is named with nothing, not with
// the name of another goods item the buffer holds.
TEST_F(OknoImportuParagonu, AnItemNeitherTheBufferNorTheDatabaseHoldsHasNoName) {
  Kasa(1, "T:000000125", {{1, 0, 1, 6.49}, {2, 0, 1, 2.99}});
  // Kasa would skip a line whose goods do not exist, so the line is written with goods 2 and then
  // pointed at 99. The valid row comes first, so a name carried over from it would show up in the
  // second.
  baza->ExecSQL("update PozPar set TowId = 99 where ParId = 1 and Kolejnosc = 2");
  EXPECT_EQ(NazwyDwochPozycji(), (std::vector<std::string>{"CHLEB ZYT", ""}));
}

TEST_F(OknoImportuParagonu, WithoutAChoiceTheKeysDoNothingAndOkWritesTheInitialChoice) {
  Ustaw(141, 1);
  // With 140 off, the packaging on this type 8 document starts unchosen. A key that changed either
  // row would therefore alter the text compared below.
  Ustaw(140, 0);
  Kasa(1, "T:000000123", {{1, 0, 2, 12.60}, {3, 1, 2, 1.0}}, "2900000000017");
  NaOknieImportu([&](TFmTRVImportParagonu* o) {
    EXPECT_EQ(o->LblUrzadzenie->GetCaption(), "Kasa:");
    EXPECT_EQ(o->StData->GetCaption(), DateToStr(EncodeDate(2026, 3, 14)));
    AnsiString nazwa;
    o->GrPozycjeGetText(o->GrPozycje, 1, 0, nazwa);
    EXPECT_EQ(nazwa, "CHLEB ZYT");
    // The flags start opposite to what is expected of ch, and en starts true: the row must come
    // out as chosen but locked.
    bool ch = false, en = true;
    o->GrPozycjeGetCheckState(o->GrPozycje, 0, 0, ch, en);
    EXPECT_TRUE(ch);
    EXPECT_FALSE(en);
    o->GrPozycje->SetFocus();
    for (WORD k : {VK_F10, VK_F11, VK_INSERT, VK_DELETE}) PressKey(o->GrPozycje, k);
    for (WORD k : {VK_ADD, VK_SUBTRACT, VK_MULTIPLY})
      for (TShiftState sh : {TShiftState(), TShiftState{ssShift}}) {
        // A fresh copy for each call, since the handler can change the key it receives by
        // reference.
        WORD klawisz = k;
        o->GrPozycjeKeyDown(o->GrPozycje, klawisz, sh);
      }
    EXPECT_EQ(Wiersze(o), "1:2.000+ 3:2.000");
    EXPECT_FALSE(o->LblFiltrTowary->GetEnabled());
    CheckWindow(o, "FmTRVImportParagonuKasa");
    o->StatBar->FindButton("OK")->DoClick();
  });
  ASSERT_TRUE(ImportujParagonNaDokumentZKasy(Cel(8), 1, false, 7));
  EXPECT_TRUE(widziane);
  // 12.60 gross at 5% is 12.00 net, so 2 pieces at 6.00. The unchosen packaging is not written.
  EXPECT_EQ(Linie(), "1 x 2.000 @ 6.0000");
  EXPECT_EQ(cel->GetPozycje()->GetTypPoz(), 1);
  EXPECT_EQ(cel->GetTekst(29), "T:000000123");
  // The card number of the till receipt fills the first two fields, and the third is 0.
  EXPECT_EQ(cel->GetTekst(33), "2900000000017;2900000000017;0;");
}

}  // namespace
