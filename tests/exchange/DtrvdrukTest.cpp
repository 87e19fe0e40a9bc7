#include "context/Dwykazy.h"
#include "exchange/print/Dtrvdruk.h"
#include "tests/support/PdfTools.h"
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class DtrvdrukTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, nullptr, nullptr);
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(DtrvdrukTest, TheContextKeepsOneModule) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(wykazy->GetDrukarka(), d);
  EXPECT_EQ(d->Wykazy, wykazy.get());
  EXPECT_EQ(d->Drukarka->GetJobTitle(), "Tarvik 7");
  EXPECT_EQ(d->Drukarka->GetCopies(), 1);
}

TEST_F(DtrvdrukTest, DrukujBuildsThePagesShowsThePreviewAndRestoresTheCopies) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  d->Drukarka->SetPdfFileName(tmp.File("d.pdf"));
  TMPrintBand band;
  auto* c = band.GetColumns()->Add();
  c->SetWidth(1950);
  auto* r = band.GetRows()->Add();
  r->SetHeight(50);
  auto* f = band.GetFields()->Add();
  f->SetBounds(c, r, c, r);
  f->SetText("Harmonogram");

  std::vector<std::string> log;
  script.OnModal([&](TCustomForm* form) {
    auto* preview = dynamic_cast<TMPrintPreview*>(form);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetCaption(), "Podgląd próbny");
    EXPECT_EQ(d->Drukarka->GetPrintOptions(), 2);
    EXPECT_EQ(d->Drukarka->GetJobTitle(), "zadanie");
    EXPECT_EQ(d->Drukarka->GetCopies(), 3);
    log.push_back("podglad");
    Click(preview->BtnDrukuj);
  });
  d->Drukuj(
      2, "Podgląd próbny",
      [&](TMPrintDocument* doc, TFmTRVProgress* postep) {
        EXPECT_EQ(postep, nullptr);
        EXPECT_EQ(doc, d->Dokument);
        log.push_back("buduj");
        doc->AddRecordsInOneColumnEx(&band, 1, nullptr);
        return doc->GetRecordCount();
      },
      "zadanie", 3, [&](TObject* s) { log.push_back(s == d ? "przed" : "?"); },
      [&](TObject* s) { log.push_back(s == d ? "po" : "?"); });
  EXPECT_EQ(log, (std::vector<std::string>{"przed", "buduj", "po", "podglad"}));
  EXPECT_EQ(d->Drukarka->GetCopies(), 1);
  EXPECT_FALSE(d->BudujStrony || d->PrzedBudowa || d->PoBudowie);
  EXPECT_NE(PdfText(tmp.File("d.pdf")).find("Harmonogram"), std::string::npos);
}

TEST_F(DtrvdrukTest, AFailingBuilderShowsNoPreviewAndLeavesTheModuleReady) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  bool po = false;
  TMPrintDocument* zbudowany = nullptr;
  EXPECT_THROW(d->Drukuj(
                   2, "",
                   [&](TMPrintDocument* doc, TFmTRVProgress*) -> int {
                     zbudowany = doc;
                     doc->NewPage(nullptr);
                     throw std::runtime_error("zepsute");
                   },
                   "", 2, nullptr, [&](TObject*) { po = true; }),
               std::runtime_error);
  EXPECT_TRUE(po);
  EXPECT_NE(zbudowany, nullptr);
  EXPECT_EQ(d->Drukarka->GetCopies(), 1);
  EXPECT_FALSE(d->BudujStrony || d->PoBudowie);
  EXPECT_TRUE(script.modalForms.empty());
}

}  // namespace
