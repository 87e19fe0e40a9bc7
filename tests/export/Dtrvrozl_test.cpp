// The settlements printout of the export's unpaid-documents list on a real
// database: the records placed for the printed rows, the title block with
// the list's scope, the total left to pay, the page bands, and the printout
// as paper (PDF text and one page as a picture).
#include "export/Dtrvrozl.h"

#include "context/Dwykazy.h"
#include "export/Dtrvlifk.h"
#include "exchange/print/Dtrvdruk.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "qx7print/Mprinter.h"
#include "qx7tools/Velcont.h"
#include "tests/export/WydrukTestSupport.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <QImage>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Fixture for the printout: a database with the firm's details, two suppliers and a warehouse, the
// clock at 20 May 2024, and Drukuj, which takes the printed bands from the preview.
class Rozliczenia : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    SetClock([] { return EncodeDateTime(2024, 5, 20, 10, 0, 0, 0); });
    Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Nazwa1', 'Hurtownia Spożywcza'),"
        " ('Firma', 'Nazwa2', '„Pod Dębem” Sp. z o.o.'), ('Firma', 'Ulica', 'ul. Żółkiewskiego 12'),"
        " ('Firma', 'Kod', '31-539'), ('Firma', 'Miasto', 'Kraków'), ('Firma', 'Telefon', '12 655 40 11'),"
        " ('Firma', 'Bank', 'Bank Śląski'), ('Firma', 'Konto', '12 1240 4510 0000 1111 2222 3333'),"
        " ('Firma', 'NIP', '677-001-22-33')");
    Sql("insert into Kontrahent (KontrId, Nazwa, Dostawca) values (5, 'Młyn Zbożowy „Kłos” Sp. z o.o.', 1),"
        " (6, 'Zakłady Mięsne Żabiński', 1)");
    Sql("insert into Magazyn (MagId, Nazwa) values (2, 'Magazyn główny — Kraków')");
    UtworzWykazy();
    // Reads the settings only now, because the Konfig rows inserted above must already be there
    // for the firm block to be filled.
    wykazy->WczytajUstawienia();
    // The progress window, when it shows at all, just lets time pass.
    PrzepuszczajPostep([](TFmTRVProgress*) { Sleep(2); });
  }
  void TearDown() override {
    SetClock(nullptr);
    BazaOknaTest::TearDown();
  }
  // Works on the SQLite connection directly, so the text is sent as it stands and may hold several
  // statements, as Dokument needs.
  void Sql(const std::string& s) { static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(s); }

  // A supplier invoice of the contractor: due on DataDod plus the term.
  void Dokument(int id, int kontrId, const std::string& nr, double doZaplaty, double zaplacono, TDateTime dataDod,
                int termin = 0) {
    Sql("insert into Dok (DokId, Data, KolejnyWDniu, DataDod, TerminPlat, NrDok, TypDok, FormaPlat, DoZaplaty,"
        " Zaplacono) values (" +
        std::to_string(id) + ", " + std::to_string(EncodeDate(2024, 5, 2)) + ", " + std::to_string(id) + ", " +
        std::to_string(dataDod) + ", " + std::to_string(termin) + ", '" + nr + "', 31, 1, " +
        std::to_string(doZaplaty) + ", " + std::to_string(zaplacono) + ");"
        "insert into DokKontr (DokId, KontrId) values (" + std::to_string(id) + ", " + std::to_string(kontrId) +
        ")");
  }
  // The export's list as a run sets it up: payables, transfers, every contractor.
  TDataModulePtr<TDmTRVListaFakturNierozliczonychFK> Lista() {
    auto l = MakeDataModule<TDmTRVListaFakturNierozliczonychFK>(nullptr, wykazy.get(), 1);
    l->Naleznosci = false;
    l->RodzajePlatnosci.set(1);
    // Refreshed once here, so the documents have to be inserted before Lista is called.
    l->Odswiez();
    return l;
  }
  // Prints through DrukujRozliczenia; the preview's document as images.
  std::vector<Obraz> Drukuj(TDmTRVListaFakturNierozliczonych* lista, TVelSetOfIntegers* wiersze,
                            const std::string& pdf = "") {
    std::vector<Obraz> o;
    // The handler must be set before printing starts: the preview is modal, and DrukujRozliczenia
    // does not return until it is closed. Everything wanted from the document is therefore taken
    // inside the handler.
    script.OnModal([&](TCustomForm* f) {
      auto* podglad = dynamic_cast<TMPrintPreview*>(f);
      ASSERT_NE(podglad, nullptr);
      TMPrinter* drukarka = wykazy->GetDrukarka()->Drukarka;
      // The page count is kept in the fixture, since Drukuj returns just the images; it belongs to
      // the latest printout.
      strony = drukarka->GetDocument()->GetPageCount();
      if (!pdf.empty()) drukarka->WritePdf(pdf);
      o = Obrazy(drukarka->GetDocument());
      // Closing the preview lets DrukujRozliczenia return.
      Click(podglad->BtnZamknij);
    });
    DrukujRozliczenia(wykazy.get(), lista, wiersze);
    return o;
  }

  int strony = 0;
};

TEST_F(Rozliczenia, AnEmptyListPlacesOneRecordWithTheColumnTitlesOnly) {
  auto l = Lista();
  ASSERT_EQ(l->GetIlosc(), 0);
  const auto o = Drukuj(l.get(), nullptr);
  const auto linie = Pasma(o, "BRozliczenia");
  // Even an empty list places one record, because the column titles and the page end are rows of
  // that same band.
  ASSERT_EQ(linie.size(), 1u);
  for (const char* w : {"RNadNaglowkiem", "RNaglowek", "RPodNaglowkiem", "RKoniecStrony"})
    EXPECT_TRUE(linie[0].Wiersz(w)) << w;
  for (const char* w : {"RRekord1", "RRekord2", "RPodsumowanie"}) EXPECT_FALSE(linie[0].Wiersz(w)) << w;
  // The summary row is hidden, yet its field is filled, with zero.
  EXPECT_EQ(linie[0].Pole("RazemWartosc"), KwotaNaTekst(true, 0));

  // The firm from the settings catalogue.
  const auto firma = Pasma(o, "BFirma");
  ASSERT_EQ(firma.size(), 1u);
  // The name is put together from Nazwa1 and Nazwa2 with a space between them.
  EXPECT_EQ(firma[0].Pole("Nazwa"), "Hurtownia Spożywcza „Pod Dębem” Sp. z o.o.");
  EXPECT_EQ(firma[0].Pole("Adres"), "ul. Żółkiewskiego 12, 31-539 Kraków");
  EXPECT_EQ(firma[0].Pole("NIP"), "NIP: 677-001-22-33");
  EXPECT_EQ(firma[0].Pole("Tel"), "Tel: 12 655 40 11");
  EXPECT_EQ(firma[0].Pole("BankKonto"), "Bank Śląski 12 1240 4510 0000 1111 2222 3333");
  const auto tytul = Pasma(o, "BTytul");
  ASSERT_EQ(tytul.size(), 1u);
  EXPECT_EQ(tytul[0].Pole("Tytul"), "ZOBOWIĄZANIA SKLEPU WZGLĘDEM DOSTAWCÓW");
  EXPECT_EQ(tytul[0].Pole("ParNazwa"), "Wykaz wydrukowano dnia ");
  EXPECT_EQ(tytul[0].Pole("ParWartosc"), "2024-05-20");
}

TEST_F(Rozliczenia, TheChosenRowsArePrintedNumberedAndTotalledAloneWithTheCountInTheTitle) {
  // Even positions go to contractor 5 and odd ones to 6. The amounts all differ, so a wrong row
  // among the chosen ones would show in the total.
  const double kwoty[] = {-100, -200.10, -1200.50, -40, -500, -60.25, -79.50, -80, -90, -1000};
  for (int i = 0; i < 10; ++i)
    Dokument(i + 1, i % 2 ? 6 : 5, "FZ " + std::to_string(i + 1), kwoty[i], 0, EncodeDate(2024, 5, 25));
  auto l = Lista();
  ASSERT_EQ(l->GetIlosc(), 10);
  TVelSetOfIntegers wiersze;
  // Row indexes count from 0 in the list's own order, newest first: 2, 6 and 9 are FZ 8, FZ 4 and
  // FZ 1.
  for (int r : {2, 6, 9}) wiersze.Add(r);
  std::vector<std::string> numery;
  Extended razem = 0;
  for (int r : {2, 6, 9}) {
    l->UstawIndeks(r);
    numery.push_back(l->GetNrDok());
    // What is left is negative when the firm owes it, while the printout shows it as positive,
    // hence the subtraction: 80 + 40 + 100 = 220.
    razem -= l->GetPozostalo();
  }

  const auto o = Drukuj(l.get(), &wiersze);
  const auto tytul = Pasma(o, "BTytul");
  ASSERT_EQ(tytul.size(), 1u);
  EXPECT_EQ(tytul[0].Pole("ParNazwa"), "Wybrano dokumentów:\nWykaz wydrukowano dnia ");
  EXPECT_EQ(tytul[0].Pole("ParWartosc"), "3 z 10\n2024-05-20");
  EXPECT_EQ(tytul[0].Pole("Data"), "Brak ograniczeń na datę - wszystkie dokumenty z bazy");

  const auto linie = Pasma(o, "BRozliczenia");
  ASSERT_EQ(linie.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // The numbering follows the printed rows, 1 to 3, not their places in the full list.
    EXPECT_EQ(linie[i].Pole("LP"), std::to_string(i + 1));
    EXPECT_EQ(linie[i].Pole("NrDok"), numery[i]);
    // Two row layouts take turns by printed position, so exactly one of them is shown in a record.
    EXPECT_EQ(linie[i].Wiersz("RRekord1"), i % 2 == 0) << i;
    EXPECT_EQ(linie[i].Wiersz("RRekord2"), i % 2 == 1) << i;
    // All three records fit on one page, so the column titles come with the first and the summary
    // with the last.
    EXPECT_EQ(linie[i].Wiersz("RNaglowek"), i == 0) << i;
    EXPECT_EQ(linie[i].Wiersz("RPodsumowanie"), i == 2) << i;
  }
  EXPECT_EQ(linie[1].Pole("NazwaKontrahenta"), "Zakłady Mięsne Żabiński");
  EXPECT_EQ(linie[2].Pole("RazemWartosc"), KwotaNaTekst(true, razem));
}

TEST_F(Rozliczenia, TheTotalAddsWhatIsLeftWithThousandGroupsAndOverdueRowsAreMarked) {
  // Fixes a space between thousands and a decimal comma, so the expected totals do not depend on
  // the machine's settings; the zeros further down end this.
  UstawSystemoweSeparatory(U' ', U',');
  // Due yesterday, today and tomorrow (DataDod plus the term).
  Dokument(1, 5, "FZ/wczoraj", -1200.50, 0, EncodeDate(2024, 5, 9), 10);
  // Partly paid: 100.00 less 20.50 leaves 79.50. It is due today, which already earns the "!!!"
  // mark, while a term of tomorrow does not.
  Dokument(2, 5, "FZ/dzis", -100.00, -20.50, EncodeDate(2024, 5, 20));
  Dokument(3, 5, "FZ/jutro", -79.50, 0, EncodeDate(2024, 5, 21));
  auto l = Lista();
  ASSERT_EQ(l->GetIlosc(), 3);
  const auto linie = Pasma(Drukuj(l.get(), nullptr), "BRozliczenia");
  ASSERT_EQ(linie.size(), 3u);
  std::map<std::string, std::string> przeterm;
  // Collected by document number, so the check does not rest on the order of the rows.
  for (const Obraz& x : linie) przeterm[x.Pole("NrDok")] = x.Pole("Przeterm");
  EXPECT_EQ(przeterm["FZ/wczoraj"], "!!!");
  EXPECT_EQ(przeterm["FZ/dzis"], "!!!");
  EXPECT_EQ(przeterm["FZ/jutro"], "");
  EXPECT_EQ(linie.back().Pole("RazemWartosc"), "1 359,50") << "1200.50 + 79.50 + 79.50";

  // The rows of -1200.50 and -79.50 alone.
  TVelSetOfIntegers wiersze;
  // Picks the rows by document number, as the list's order is not the order of insertion.
  for (int r = 0; r < l->GetIlosc(); ++r) {
    l->UstawIndeks(r);
    if (l->GetNrDok() != "FZ/dzis") wiersze.Add(r);
  }
  const auto dwie = Pasma(Drukuj(l.get(), &wiersze), "BRozliczenia");
  UstawSystemoweSeparatory(0, 0);
  ASSERT_EQ(dwie.size(), 2u);
  // 1200.50 + 79.50: the row left out must not add to the total, although the list still holds it.
  EXPECT_EQ(dwie.back().Pole("RazemWartosc"), "1 280,00");
}

TEST_F(Rozliczenia, TheTitleBlockTellsTheDateScopeAndTheFilters) {
  auto l = Lista();
  auto w = MakeDataModule<TDmTRVRozliczenia>(nullptr, wykazy.get(), l.get(), nullptr);
  // The bands come from the template, so it has to be loaded before BTytul can be placed.
  w->WczytajSzablon();
  const TDateTime maj1 = EncodeDate(2024, 5, 1), maj31 = EncodeDate(2024, 5, 31) + 0.5;
  const struct {
    // The bounds are compared by day. A start of 0.5 has a time but no date and counts as no lower
    // bound, and 1 May at 6:00 and at 18:00 are the same day. When filtering by term, the text
    // names the end date alone.
    TDateTime od, do_;
    bool wgTerminu;
    const char* tekst;
  } przypadki[] = {
      {0, 0, true, "Brak ograniczeń na datę - wszystkie dokumenty z bazy"},
      {maj1, maj31, true, "Dokumenty płatne do 2024-05-31"},
      {0.5, maj31, false, "Dokumenty wprowadzane do dnia 2024-05-31"},
      {maj1, 0, false, "Dokumenty wprowadzane od dnia 2024-05-01"},
      {maj1 + 0.25, maj1 + 0.75, false, "Dokumenty wprowadzane w dniu 2024-05-01"},
      {maj1, maj31, false, "Dokumenty wprowadzane od 2024-05-01 do 2024-05-31"},
  };
  for (const auto& c : przypadki) {
    l->DataOd = c.od;
    l->DataDo = c.do_;
    l->FiltrTerminu = c.wgTerminu;
    TMPrintPlacement p;
    // Placing the band is what fills its fields, so the text is read only afterwards.
    const auto obraz = w->BTytul->Place(p);
    EXPECT_EQ(w->BTytul->FieldByName("Data")->GetLines()->Get(0), c.tekst);
  }

  // Takes off the date bounds of the last row, leaving the contractor and the warehouse as the
  // filters in force.
  l->DataOd = l->DataDo = 0;
  l->FiltrKontrahenta = 5;
  l->FiltrMagazynu = 2;
  TMPrintPlacement p;
  const auto obraz = w->BTytul->Place(p);
  EXPECT_EQ(w->BTytul->FieldByName("Tytul")->GetLines()->Get(0), "ZOBOWIĄZANIA SKLEPU WZGLĘDEM KONTRAHENTA");
  TStrings* nazwy = w->BTytul->FieldByName("ParNazwa")->GetLines();
  TStrings* wartosci = w->BTytul->FieldByName("ParWartosc")->GetLines();
  // Warehouse and contractor come first and the print date last; the names and the values are
  // matched by line number.
  ASSERT_EQ(nazwy->GetCount(), 3);
  EXPECT_EQ(nazwy->Get(0), "Magazyn:");
  EXPECT_EQ(wartosci->Get(0), "Magazyn główny — Kraków");
  EXPECT_EQ(nazwy->Get(1), "Kontrahent:");
  EXPECT_EQ(wartosci->Get(1), "Młyn Zbożowy „Kłos” Sp. z o.o.");
  EXPECT_GT(w->BTytul->RowByName("RParametry")->GetHeight(), 3 * 30) << "three lines high";
}

TEST_F(Rozliczenia, ALongListHasTheFirmAndTitleOnPageOneAndThePageFooterOnEveryPage) {
  for (int i = 0; i < 90; ++i)
    Dokument(i + 1, i % 3 ? 5 : 6, "FZ " + std::to_string(1000 + i) + "/05/2024", -100 - i, 0,
             EncodeDate(2024, 5, 10 + i % 20), 14);
  auto l = Lista();
  ASSERT_EQ(l->GetIlosc(), 90);
  const std::string pdf = tmp.File("rozliczenia.pdf");
  const auto o = Drukuj(l.get(), nullptr, pdf);
  // The checks on repeated titles and page numbers mean something only if the list runs over to a
  // second page.
  ASSERT_GE(strony, 2);
  for (const char* pasmo : {"BFirma", "BTytul"}) {
    const auto x = Pasma(o, pasmo);
    ASSERT_EQ(x.size(), 1u) << pasmo;
    // Pages are counted from 0 here, while the footer prints them from 1.
    EXPECT_EQ(x[0].strona, 0) << pasmo;
  }
  const auto stopki = Pasma(o, "BStrona");
  // One footer per page, in page order, each also giving the total number of pages.
  ASSERT_EQ(static_cast<int>(stopki.size()), strony);
  for (int s = 0; s < strony; ++s) {
    EXPECT_EQ(stopki[s].strona, s);
    EXPECT_EQ(stopki[s].Pole("NrStrony"), "STRONA " + std::to_string(s + 1));
    EXPECT_EQ(stopki[s].Pole("LiczbaStron"), "WSZYSTKICH STRON " + std::to_string(strony));
  }
  const auto linie = Pasma(o, "BRozliczenia");
  ASSERT_EQ(linie.size(), 90u);
  for (size_t i = 1; i < linie.size(); ++i)
    EXPECT_EQ(linie[i].Wiersz("RNaglowek"), linie[i].strona != linie[i - 1].strona) << i;

  // On paper.
  const std::string tekst = PdfText(pdf);
  Extended razem = 0;
  // The amounts run from 100 to 189, which makes 13005 in all.
  for (int i = 0; i < 90; ++i) razem += 100 + i;
  for (const std::string& t :
       {std::string("Hurtownia Spożywcza „Pod Dębem” Sp. z o.o."), std::string("ZOBOWIĄZANIA SKLEPU WZGLĘDEM DOSTAWCÓW"),
        std::string("Brak ograniczeń na datę"), std::string("Razem pozostało do zapłaty:"), KwotaNaTekst(true, razem),
        std::string("STRONA 2"), "WSZYSTKICH STRON " + std::to_string(strony)})
    EXPECT_NE(tekst.find(t), std::string::npos) << t;
  for (int i = 0; i < 90; ++i) {
    const std::string nr = "FZ " + std::to_string(1000 + i) + "/05/2024";
    EXPECT_NE(tekst.find(nr), std::string::npos) << nr;
  }
  // Goes to the working directory rather than to the test's temporary folder. The path has no
  // extension, as the picture is found under the name with .png added.
  const std::string png = (std::filesystem::current_path() / "rozliczenia").string();
  ASSERT_TRUE(PdfPageToPng(pdf, 1, 100, png));
  EXPECT_FALSE(QImage(QString::fromStdString(png + ".png")).isNull());
}

}  // namespace
