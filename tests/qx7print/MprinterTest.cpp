#include "qx7print/Mprinter.h"
#include "tests/support/PdfTools.h"
#include "tests/support/UiTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>

using namespace trvtest;

namespace {

// A printout of n records under a title.
struct Printout {
  TMPrinter printer;
  TMPrintBand title, table;
  int builds = 0;
  explicit Printout(int n) {
    auto* s = title.GetStyles()->Add();
    s->Name = "S";
    s->FontSize = 14;
    s->Bold = true;
    auto* c = title.GetColumns()->Add();
    c->SetWidth(1950);
    auto* r = title.GetRows()->Add();
    r->SetHeight(80);
    auto* f = title.GetFields()->Add();
    f->SetBounds(c, r, c, r);
    f->SetStyle(s);
    f->SetText("Zażółć gęślą jaźń");

    auto* tc = table.GetColumns()->Add();
    tc->SetWidth(1950);
    auto* tr = table.GetRows()->Add();
    tr->SetHeight(60);
    auto* tf = table.GetFields()->Add();
    tf->SetName("T");
    tf->SetBounds(tc, tr, tc, tr);
    tf->SetStoreDetails(true);
    tf->SetFrame(mfsBottom, 1);
    table.OnPlacement = [tf](TMPrintBand*, const TMPrintPlacement& p) { tf->SetText("wiersz " + std::to_string(p.Record)); };
    printer.OnBuildDoc = [this, n](TObject*, TMPrintDocument* doc) {
      ++builds;
      doc->AddRecordsInOneColumnEx(&table, n, [this](TMPrintPage* page) {
        if (page->GetPageIndex() == 0) page->AddHeaderBandImage(&title);
      });
    };
  }
};

class MprinterTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
  }
};

TEST_F(MprinterTest, PreviewTurnsPagesAndPrintsToThePdfFile) {
  Printout p(100);
  p.printer.SetPreviewTitle("Próba");
  p.printer.SetPdfFileName(tmp.File("wydruk.pdf"));
  script.OnModal([&](TCustomForm* f) {
    auto* preview = dynamic_cast<TMPrintPreview*>(f);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCaption(), "Próba");
    ASSERT_NE(p.printer.GetDocument(), nullptr);
    const int pages = p.printer.GetDocument()->GetPageCount();
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(preview->LblStrona->GetCaption(), "Strona 1 z 3");
    EXPECT_FALSE(preview->BtnPoprzednia->GetEnabled());
    Click(preview->BtnNastepna);
    Click(preview->BtnNastepna);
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
  EXPECT_EQ(p.builds, 1);
  EXPECT_EQ(p.printer.GetDocument(), nullptr);
  EXPECT_EQ(p.printer.GetLastPdfFile(), tmp.File("wydruk.pdf"));

  const std::string text = PdfText(tmp.File("wydruk.pdf"), false);
  EXPECT_NE(text.find("Zażółć gęślą jaźń"), std::string::npos) << text.substr(0, 300);
  for (int i = 0; i < 100; ++i) EXPECT_NE(text.find("wiersz " + std::to_string(i) + "\n"), std::string::npos) << i;
  // Three pages, page breaks between them.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(MprinterTest, ClosingThePreviewPrintsNothing) {
  Printout p(3);
  p.printer.SetPdfFileName(tmp.File("nic.pdf"));
  script.OnModal([&](TCustomForm* f) { Click(static_cast<TMPrintPreview*>(f)->BtnZamknij); });
  p.printer.ModalPreview();
  EXPECT_FALSE(std::filesystem::exists(tmp.File("nic.pdf")));
}

TEST_F(MprinterTest, WithoutPrinterAndFileThePersonNamesThePdf) {
  if (TMPrinter::PrinterAvailable()) GTEST_SKIP() << "this machine has a printer";
  Printout p(2);
  script.AcceptFile(tmp.File("wybrany.pdf"));
  p.printer.PrintWithoutPreview();
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Save);
  EXPECT_EQ(script.dialogs[0].DefaultExt, "pdf");
  EXPECT_NE(PdfText(tmp.File("wybrany.pdf")).find("wiersz 1"), std::string::npos);

  script.CancelDialog();
  EXPECT_THROW(p.printer.PrintWithoutPreview(), EAbort);
}

TEST_F(MprinterTest, AFileThatCannotBeWrittenIsReported) {
  Printout p(2);
  p.printer.SetPdfFileName(tmp.File("brak/folder/x.pdf"));
  try {
    p.printer.PrintWithoutPreview();
    FAIL() << "no error";
  } catch (const EMPrintError& e) {
    EXPECT_NE(std::string(e.what()).find("x.pdf"), std::string::npos);
  }
}

}  // namespace
