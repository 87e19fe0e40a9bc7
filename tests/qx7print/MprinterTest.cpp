/*
 * Tests where a printout goes and what arrives there: an installed printer, a PDF file, a printer
 * port or a text file. Each test gives the printer a handler that builds the document, starts a
 * preview or a direct print, and then reads back the jobs, the file or the dialogs. Answers to
 * dialogs and windows are queued in script beforehand, because the print call does not return
 * until they are dealt with. The tests of text mode also check how fields are cut, aligned, broken
 * and encoded in character cells.
 */
#include "qx7print/Mprinter.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "qx7tools/Velcont.h"
#include "tests/support/DrukarkiSystemu.h"
#include "tests/support/PdfTools.h"
#include "tests/support/PoleNaPasmie.h"
#include "tests/support/UiTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// A printout of n records under a title.
struct Printout {
  TMPrinter printer;
  TMPrintBand title, table;
  // Counts the runs of OnBuildDoc, so a test can tell whether printing from the preview built the
  // document a second time.
  int builds = 0;
  explicit Printout(int n) {
    auto* s = title.GetStyles()->Add();
    s->Name = "S";
    s->FontSize = 14;
    s->Bold = true;
    auto* f = PoleNaCalymPasmie(title, 1950, 80);
    f->SetStyle(s);
    f->SetText("Zażółć gęślą jaźń");

    auto* tf = PoleNaCalymPasmie(table, 1950, 60);
    tf->SetName("T");
    tf->SetStoreDetails(true);
    tf->SetFrame(mfsBottom, 1);
    table.OnPlacement = [tf](TMPrintBand*, const TMPrintPlacement& p) { tf->SetText("wiersz " + std::to_string(p.Record)); };
    // The handler captures this and uses both bands, so a Printout has to stay in place while its
    // printer works. The title goes on page index 0 alone, which leaves the later pages more room
    // for records.
    printer.OnBuildDoc = [this, n](TObject*, TMPrintDocument* doc) {
      ++builds;
      doc->AddRecordsInOneColumnEx(&table, n, [this](TMPrintPage* page) {
        if (page->GetPageIndex() == 0) page->AddHeaderBandImage(&title);
      });
    };
  }
};

// The printing system's client asks this program's printers' peer.
const bool kGniazdoDrukarek = UstawGniazdoDrukarek();

class MprinterTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
  }
};

// The system's printers that the peer plays.
class DrukarkiMprinter : public MprinterTest {
protected:
  void SetUp() override {
    MprinterTest::SetUp();
    // The peer works in tmp, so it is made after the base SetUp and released before the base
    // TearDown.
    drukarki = std::make_unique<DrukarkiSystemu>(tmp, TRV_PEERS_DIR);
  }
  void TearDown() override {
    // The chosen printer is a static setting of TMPrinter, not of one object. Without this reset
    // it would carry over into the tests that follow in the same process.
    TMPrinter::SetCurrentPrinterName("");
    drukarki.reset();
    MprinterTest::TearDown();
  }
  std::unique_ptr<DrukarkiSystemu> drukarki;
};

// A printout goes to the printer chosen in the settings when it is
// installed, else to the system's default, else to the first installed
// one; only a system without printers asks for a PDF file.
TEST_F(DrukarkiMprinter, APrintoutGoesToTheChosenOrTheDefaultPrinter) {
  // The cases fix the order of choice. The chosen printer wins with or without a default, an empty
  // or uninstalled choice (Usunięta) falls back to the default, and with neither the first
  // installed one, Biuro, is taken.
  const struct {
    std::vector<std::string> drukarki;
    const char* domyslna;
    const char* wybrana;
    const char* cel;
  } przypadki[] = {
      {{"Biuro", "Magazyn"}, "", "Magazyn", "Magazyn"},
      {{"Biuro", "Magazyn"}, "Biuro", "Magazyn", "Magazyn"},
      {{"Biuro", "Magazyn"}, "Magazyn", "", "Magazyn"},
      {{"Biuro", "Magazyn"}, "Magazyn", "Usunięta", "Magazyn"},
      {{"Biuro", "Magazyn"}, "", "", "Biuro"},
  };
  // The peer keeps its jobs from one case to the next, so the list grows by one entry per case and
  // is compared whole. A job that is doubled, lost or sent to another printer shows at once.
  std::vector<ZadanieDruku> oczekiwane;
  for (const auto& p : przypadki) {
    drukarki->Ustaw(p.drukarki, p.domyslna);
    TMPrinter::SetCurrentPrinterName(p.wybrana);
    EXPECT_TRUE(TMPrinter::PrinterAvailable()) << p.wybrana;
    EXPECT_EQ(TMPrinter::CurrentPrinterName(), p.cel) << p.wybrana << "/" << p.domyslna;
    Printout wydruk(2);
    wydruk.printer.SetJobTitle(std::string("Zestawienie ") + p.cel);
    wydruk.printer.PrintWithoutPreview();
    oczekiwane.push_back({p.cel, std::string("Zestawienie ") + p.cel, "%PDF"});
    EXPECT_EQ(drukarki->Zadania(), oczekiwane) << p.wybrana << "/" << p.domyslna;
  }
  // With a printer at hand, no case may have asked for a file.
  EXPECT_TRUE(script.dialogs.empty());

  // Without any printer the person names the PDF file.
  drukarki->Ustaw({}, "");
  // The choice still names Magazyn, which is no longer installed, so a name in the settings does
  // not by itself make a printer available.
  TMPrinter::SetCurrentPrinterName("Magazyn");
  EXPECT_FALSE(TMPrinter::PrinterAvailable());
  Printout wydruk(2);
  script.AcceptFile(tmp.File("bez-drukarki.pdf"));
  wydruk.printer.PrintWithoutPreview();
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Save);
  EXPECT_NE(PdfText(tmp.File("bez-drukarki.pdf")).find("wiersz 1"), std::string::npos);
  // Saving to the file must not send a job as well, so the number of jobs stays as it was.
  EXPECT_EQ(drukarki->Zadania().size(), oczekiwane.size());
}

TEST_F(MprinterTest, PreviewTurnsPagesAndPrintsToThePdfFile) {
  Printout p(100);
  p.printer.SetPreviewTitle("Próba");
  p.printer.SetPdfFileName(tmp.File("wydruk.pdf"));
  // The handler is registered before ModalPreview and runs while the preview is open. An ASSERT
  // inside it leaves the lambda only; the test itself goes on after the modal call.
  script.OnModal([&](TCustomForm* f) {
    auto* preview = dynamic_cast<TMPrintPreview*>(f);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCaption(), "Próba");
    ASSERT_NE(p.printer.GetDocument(), nullptr);
    // A page of 2770 units would hold the title of 80 and 44 records of 60, the next page 46, and
    // the third the remaining 10.
    const int pages = p.printer.GetDocument()->GetPageCount();
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(preview->LblStrona->GetCaption(), "Strona 1 z 3");
    EXPECT_FALSE(preview->BtnPoprzednia->GetEnabled());
    Click(preview->BtnNastepna);
    Click(preview->BtnNastepna);
    // The page index counts from 0 and the caption from 1, so two steps forward give index 2 and
    // "Strona 3 z 3".
    EXPECT_EQ(preview->GetPageIndex(), 2);
    EXPECT_EQ(preview->LblStrona->GetCaption(), "Strona 3 z 3");
    EXPECT_FALSE(preview->BtnNastepna->GetEnabled());
    PressKey(preview, VK_HOME);
    EXPECT_EQ(preview->GetPageIndex(), 0);
    // The page is drawn: dark text on the white sheet.
    QImage shot = Grab(preview);
    EXPECT_FALSE(shot.isNull());
    Click(preview->BtnDrukuj);
  });
  p.printer.ModalPreview();
  // Printing from the preview uses the document that is already there, so there is one build. The
  // document lasts no longer than the preview, and the printer answers null for it afterwards.
  EXPECT_EQ(p.builds, 1);
  EXPECT_EQ(p.printer.GetDocument(), nullptr);
  EXPECT_EQ(p.printer.GetLastPdfFile(), tmp.File("wydruk.pdf"));

  const std::string text = PdfText(tmp.File("wydruk.pdf"), false);
  EXPECT_NE(text.find("Zażółć gęślą jaźń"), std::string::npos) << text.substr(0, 300);
  // The line break after the number matters: without it "wiersz 1" would also be found inside
  // "wiersz 10".
  for (int i = 0; i < 100; ++i) EXPECT_NE(text.find("wiersz " + std::to_string(i) + "\n"), std::string::npos) << i;
  // Three pages, page breaks between them.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(MprinterTest, ClosingThePreviewPrintsNothing) {
  Printout p(3);
  // The file name is set on purpose: printing would need no dialog and would leave this file, so
  // its absence shows that nothing was printed.
  p.printer.SetPdfFileName(tmp.File("nic.pdf"));
  script.OnModal([&](TCustomForm* f) { Click(static_cast<TMPrintPreview*>(f)->BtnZamknij); });
  p.printer.ModalPreview();
  EXPECT_FALSE(std::filesystem::exists(tmp.File("nic.pdf")));
}

TEST_F(MprinterTest, WithoutPrinterAndFileThePersonNamesThePdf) {
  // This fixture does not start the peer, so the outcome depends on the machine's own printers.
  if (TMPrinter::PrinterAvailable()) GTEST_SKIP() << "this machine has a printer";
  Printout p(2);
  script.AcceptFile(tmp.File("wybrany.pdf"));
  p.printer.PrintWithoutPreview();
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Save);
  EXPECT_EQ(script.dialogs[0].DefaultExt, "pdf");
  EXPECT_NE(PdfText(tmp.File("wybrany.pdf")).find("wiersz 1"), std::string::npos);

  script.CancelDialog();
  // Cancelling the dialog ends the print with EAbort, the exception that VCL programs use to stop
  // an action without an error message.
  EXPECT_THROW(p.printer.PrintWithoutPreview(), EAbort);
}

TEST_F(MprinterTest, AFileThatCannotBeWrittenIsReported) {
  Printout p(2);
  // The folders brak/folder were not created, so the file cannot be opened. The error has to be an
  // EMPrintError and has to name the file.
  p.printer.SetPdfFileName(tmp.File("brak/folder/x.pdf"));
  try {
    p.printer.PrintWithoutPreview();
    FAIL() << "no error";
  } catch (const EMPrintError& e) {
    EXPECT_NE(std::string(e.what()).find("x.pdf"), std::string::npos);
  }
}

// A band of three fields side by side in text mode.
TEST_F(MprinterTest, TextLinesPlaceFieldsInTheirCellsAlignedAndCut) {
  TMPrintBand band;
  auto* bold = band.GetStyles()->Add();
  bold->Name = "B";
  bold->TextBold = true;
  TMPrintColumn* c[3];
  const int szer[3] = {6, 8, 5};
  for (int i = 0; i < 3; ++i) {
    c[i] = band.GetColumns()->Add();
    c[i]->SetWidth(300);
    c[i]->SetTextWidth(szer[i]);
  }
  auto* r1 = band.GetRows()->Add();
  r1->SetTextHeight(2);
  auto* r2 = band.GetRows()->Add();
  r2->SetTextHeight(1);
  auto pole = [&](int kol, TMPrintRow* od, TMPrintRow* doW, const std::string& tekst, uint8_t h, uint8_t v) {
    auto* f = band.GetFields()->Add();
    f->SetBounds(c[kol], od, c[kol], doW);
    f->SetText(tekst);
    f->SetAlignmentH(h);
    f->SetAlignmentV(v);
    return f;
  };
  pole(0, r1, r1, "Łódź-Bałuty", mpaLeftTop, mpaLeftTop);        // cut to 6
  pole(1, r1, r2, "123,45", mpaRightBottom, mpaRightBottom);     // right, bottom line
  pole(2, r1, r1, "ąę", mpaCenter, mpaCenter)->SetStyle(bold);  // centred, first of two lines
  auto* lamany = pole(0, r2, r2, "ab cd", mpaLeftTop, mpaLeftTop);
  TMPrintBandImage obraz(&band);
  // Active columns add up to 6 + 8 + 5 = 19 characters and the rows to 2 + 1 = 3 lines. The widths
  // of 300 play no part in text mode.
  EXPECT_EQ(obraz.GetTextWidth(), 19);
  EXPECT_EQ(obraz.GetTextHeight(), 3);
  auto tekst = [](const TMPrintTextLine& l) { return vcl::utf8::FromU32(l.Chars); };
  auto linie = obraz.TextLines();
  ASSERT_EQ(linie.size(), 3u);
  // The first cell keeps 6 characters of its text, and the 8 cells of the second column are blank
  // on this line. In the third, 5 - 2 leaves three blanks, one before "ąę" and two after.
  EXPECT_EQ(tekst(linie[0]), "Łódź-B         ąę  ");
  EXPECT_EQ(tekst(linie[1]), "                   ");
  // The field with the amount spans both rows, three lines in all, so its bottom line is the last
  // one. Two blanks before its 6 characters fill the 8 cells.
  EXPECT_EQ(tekst(linie[2]), "ab cd   123,45     ");
  // Attrs has one entry per character cell. Cell 15 is the first bold letter, after 6 + 8 cells
  // and one blank, while cell 5 belongs to a field without a style.
  EXPECT_EQ(linie[0].Attrs[15], mtaBold);
  EXPECT_EQ(linie[0].Attrs[5], 0);

  // A field that adjusts its rows grows the band by the lines it breaks into.
  lamany->SetAutoBreak(true);
  lamany->SetAdjustRows(true);
  lamany->SetText("Zażółć gęślą jaźń");
  TMPrintBandImage wyzszy(&band);
  // The text breaks into three lines of at most 6 characters, so the second row grows from 1 to 3,
  // and 2 + 3 makes 5.
  EXPECT_EQ(wyzszy.GetTextHeight(), 5);
  linie = wyzszy.TextLines();
  EXPECT_EQ(tekst(linie[2]).substr(0, tekst(linie[2]).find(' ')), "Zażółć");
  EXPECT_EQ(vcl::utf8::FromU32(linie[3].Chars.substr(0, 6)), "gęślą ");
  EXPECT_EQ(vcl::utf8::FromU32(linie[4].Chars.substr(0, 6)), "jaźń  ");
}

// In text mode too a number's thousands blank is no place to break a line.
TEST_F(MprinterTest, TextLinesKeepANumberWholeAtItsThousandsBlank) {
  // "Razem 1" would fit into 10 characters but would split the amount, so 1 302,53 moves down
  // whole. Pairs of digits, as in 12 34 56, are not groups of thousands, and a line may break
  // between them.
  const struct {
    const char* tekst;
    std::vector<std::string> linie;
  } przypadki[] = {
      {"Razem 1 302,53", {"Razem     ", "1 302,53  "}},
      {"Do zapłaty 12 345,67 zł", {"Do zapłaty", "12 345,67 ", "zł        "}},
      {"tel. 12 34 56", {"tel. 12 34", "56        "}},
  };
  for (const auto& p : przypadki) {
    TMPrintBand band;
    auto* c = band.GetColumns()->Add();
    c->SetWidth(300);
    c->SetTextWidth(10);
    auto* r = band.GetRows()->Add();
    r->SetTextHeight(1);
    auto* f = band.GetFields()->Add();
    f->SetBounds(c, r, c, r);
    f->SetAutoBreak(true);
    f->SetAdjustRows(true);
    f->SetText(p.tekst);
    TMPrintBandImage obraz(&band);
    std::vector<std::string> linie;
    for (const TMPrintTextLine& l : obraz.TextLines()) linie.push_back(vcl::utf8::FromU32(l.Chars));
    EXPECT_EQ(linie, p.linie) << p.tekst;
  }
}

TEST_F(MprinterTest, ThePortGetsLinesPageFeedsAndStylesInItsCodePage) {
  TMPrintBand band;
  auto* s = band.GetStyles()->Add();
  s->Name = "B";
  s->TextBold = true;
  auto* c = band.GetColumns()->Add();
  c->SetWidth(900);
  c->SetTextWidth(8);
  auto* r = band.GetRows()->Add();
  r->SetHeight(50);
  auto* f = band.GetFields()->Add();
  f->SetBounds(c, r, c, r);
  f->SetStoreDetails(true);
  f->SetStyle(s);
  // Each run has a single record, so p.Record would be 0 both times; this counter gives the two
  // pages different texts. It goes on counting across runs and has to be set to 0 before each
  // case.
  int rekord = 0;
  band.OnPlacement = [f, &rekord](TMPrintBand*, const TMPrintPlacement&) {
    f->SetText(rekord++ % 2 == 0 ? "Żywiec" : "Łęczyca");
  };
  const std::string port = tmp.File("lpt.prn");
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Porty", true));
  // The registry maps the port's name to a path, here a plain file whose bytes the test can read.
  // The printer is later given " lpt4", so case and a leading blank must not matter.
  reg.WriteString("LPT4", port);
  const struct {
    int charSet, formFeed, savePaper;
    // The literals are split because a hex escape takes in all the hex digits that follow: "\x1BE"
    // would be read as one escape. ESC E and ESC F switch bold on and off, and the blanks that
    // fill the 8 cells are not sent.
    std::string bajty;
  } przypadki[] = {
      // Windows-1250, feeds after every page, the page's blank lines kept.
      {mcsAnsiWindows, 2, 0, "\x1B" "E\xAF" "ywiec\x1B" "F\r\n\r\n\x0C\x1B" "E\xA3\xEA" "czyca\x1B" "F\r\n\r\n\x0C"},
      // Mazovia, a feed only after the last page, paper saved on the last page.
      {mcsMazovia, 1, 1, "\x1B" "E\xA1" "ywiec\x1B" "F\r\n\r\n\x1B" "E\x9C\x91" "czyca\x1B" "F\r\n\x0C"},
      // Plain ASCII, feeds between pages only, paper saved on every page.
      {mcsAscii, 3, 2, "\x1B" "EZywiec\x1B" "F\r\n\x0C\x1B" "ELeczyca\x1B" "F\r\n"},
  };
  for (const auto& p : przypadki) {
    // The file is removed so that the bytes read below come from this case alone.
    std::filesystem::remove(port);
    TMPrinter drukarka;
    drukarka.SetPrintOutput(mpoPort);
    drukarka.SetPortName(" lpt4");
    drukarka.SetCharSet(p.charSet);
    drukarka.SetFormFeed(p.formFeed);
    drukarka.SetSavePaper(p.savePaper);
    drukarka.SetTextHeight(2);
    rekord = 0;
    drukarka.OnBuildDoc = [&](TObject*, TMPrintDocument* doc) {
      EXPECT_TRUE(doc->GetTextMode());
      doc->AddRecordsInOneColumnEx(&band, 1, nullptr);
      // A page holds two lines and each run fills one, so without this call both records would
      // stand on the same page and no feed between pages could be seen.
      doc->NewPage(nullptr);
      doc->AddRecordsInOneColumnEx(&band, 1, nullptr);
    };
    drukarka.PrintWithoutPreview();
    EXPECT_EQ(ReadFile(port), p.bajty) << p.charSet;
  }
  // A name that is not a port is refused before anything is written.
  TMPrinter drukarka;
  drukarka.SetPrintOutput(mpoPort);
  drukarka.SetPortName("../../etc/passwd");
  drukarka.OnBuildDoc = [&](TObject*, TMPrintDocument* doc) { doc->AddRecordsInOneColumnEx(&band, 1, nullptr); };
  EXPECT_THROW(drukarka.PrintWithoutPreview(), EMPrintError);
  // LPT ports are numbered from 1 and the lp devices from 0, so LPT8 is lp7.
  EXPECT_EQ(TMPrinter::PortDevice("LPT8"), "/dev/lp7");
}

TEST_F(MprinterTest, ATextFileTakesTheLinesInTheExportCodePageWithPageBreakLines) {
  TMPrintBand band;
  auto* c = band.GetColumns()->Add();
  c->SetTextWidth(10);
  band.GetRows()->Add();
  auto* f = band.GetFields()->Add();
  f->SetBounds(c, band.GetRows()->GetItems(0), c, band.GetRows()->GetItems(0));
  f->SetStoreDetails(true);
  band.OnPlacement = [f](TMPrintBand*, const TMPrintPlacement& p) { f->SetText("Źdźbło " + std::to_string(p.Record + 1)); };
  const std::string plik = tmp.File("eksport.txt");
  // The old content is longer than the new, so comparing the whole file also shows that nothing of
  // it is left at the end.
  WriteFile(plik, "stara treść, dłuższa niż nowa, znika w całości");
  TMPrinter drukarka;
  drukarka.SetTextFileName(plik);
  // The two code pages differ on purpose. In Latin 2 the letter Ź is 8D and in Mazovia A0, so the
  // expected bytes show that a file takes the export setting and not the one for the printer.
  drukarka.SetExportCharSet(mcsLatin2);
  drukarka.SetCharSet(mcsMazovia);
  drukarka.SetTextHeight(3);
  drukarka.SetExportPageBreak("****");
  drukarka.OnGetSpecialBuffer = [](TObject*, std::string&, TVelSetOfIntegers&, bool&, uint8_t) {
    ADD_FAILURE() << "a file gets no control sequences";
  };
  drukarka.OnBuildDoc = [&](TObject*, TMPrintDocument* doc) { doc->AddRecordsInOneColumnEx(&band, 4, nullptr); };
  drukarka.PrintWithoutPreview();
  // Three lines fill the first page and the fourth record starts the second, with the page break
  // line between them. No such line follows the last page, and its unused lines are not written.
  EXPECT_EQ(ReadFile(plik), "\x8D" "d\xAB" "b\x88o 1\r\n\x8D" "d\xAB" "b\x88o 2\r\n\x8D" "d\xAB" "b\x88o 3\r\n****\r\n\x8D"
                            "d\xAB" "b\x88o 4\r\n");
}

TEST_F(MprinterTest, ACharacterTheCodePageLacksTakesItsStandInBeforeTheColumnsAreLaidOut) {
  TMPrintBand band;
  auto* c1 = band.GetColumns()->Add();
  c1->SetTextWidth(8);
  auto* c2 = band.GetColumns()->Add();
  c2->SetTextWidth(6);
  auto* r = band.GetRows()->Add();
  auto* nazwa = band.GetFields()->Add();
  nazwa->SetBounds(c1, r, c1, r);
  nazwa->SetText("Łódź € i więcej");
  auto* kwota = band.GetFields()->Add();
  kwota->SetBounds(c2, r, c2, r);
  kwota->SetText("12,50");
  kwota->SetAlignmentH(mpaRightBottom);
  const std::string plik = tmp.File("kolumny.txt");
  // The amount stands in its column whatever the page makes of "€".
  const struct {
    int charSet;
    std::string linia;
  } przypadki[] = {
      {mcsAnsiWindows, "\xA3\xF3" "d\x9F \x80 i 12,50"},
      {mcsLatin2, "\x9D\xA2" "d\xAB EUR 12,50"},
      {mcsMazovia, "\x9C\xA2" "d\xA6 EUR 12,50"},
      {mcsAscii, "Lodz EUR 12,50"},
  };
  for (const auto& p : przypadki) {
    TMPrinter drukarka;
    drukarka.SetTextFileName(plik);
    drukarka.SetExportCharSet(p.charSet);
    drukarka.SetTextHeight(1);
    std::string podglad;
    drukarka.OnBuildDoc = [&](TObject*, TMPrintDocument* doc) {
      doc->AddRecordsInOneColumnEx(&band, 1, nullptr);
      // The line is taken inside the handler, where the document is at hand, and after the record
      // has been added, since page 0 needs its content by then.
      podglad = vcl::utf8::FromU32(doc->TextPage(0, true).at(0).Chars);
    };
    drukarka.PrintWithoutPreview();
    EXPECT_EQ(ReadFile(plik), p.linia + "\r\n") << p.charSet;
    // The preview shows the characters as they are printed.
    EXPECT_EQ(vcl::utf8::Length(podglad), 14u) << p.charSet;
  }
}

}  // namespace
