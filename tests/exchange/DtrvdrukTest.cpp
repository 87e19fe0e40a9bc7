#include "context/Dwykazy.h"
#include "exchange/print/Dtrvdruk.h"
#include "tests/support/PdfTools.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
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
  const std::thread::id gui = std::this_thread::get_id();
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
        EXPECT_NE(postep, nullptr) << "the progress service's step";
        EXPECT_NE(std::this_thread::get_id(), gui) << "on its worker thread";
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

TEST_F(DtrvdrukTest, OtherWindowsPaintNothingWhileThePagesAreBuilt) {
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  TForm okno(nullptr);
  okno.SetBounds(0, 0, 300, 200);
  okno.Show();
  Application->ProcessMessages();
  ASSERT_TRUE(okno.Widget()->updatesEnabled());
  bool malowanie = true;
  script.OnModal([&](TCustomForm* form) {
    EXPECT_TRUE(okno.Widget()->updatesEnabled()) << "again for the preview";
    form->SetModalResult(mrCancel);
  });
  d->Drukuj(
      2, "",
      [&](TMPrintDocument* doc, TFmTRVProgress*) {
        malowanie = okno.Widget()->updatesEnabled();
        doc->NewPage(nullptr);
        return 0;
      },
      "", 1, nullptr, nullptr);
  EXPECT_FALSE(malowanie);
  EXPECT_TRUE(okno.Widget()->updatesEnabled());
}

// Writes values under the product key's subkey of root.
void Zapisz(HKEY root, const std::string& podklucz, const std::function<void(TRegistry&)>& zapis) {
  TRegistry reg;
  reg.SetRootKey(root);
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\" + podklucz, true));
  zapis(reg);
}

TEST_F(DtrvdrukTest, SettingsOfTheUserWithTheirBounds) {
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) {
    r.WriteString("PDFFolder", "  /tmp/pdf\\\\ ");
    r.WriteInteger("FullPDFPath", 1);
    r.WriteInteger("WaitForPDF", 2);
    r.WriteInteger("Special", 2);
    r.WriteString("PDFDriver", "Nie ma takiej drukarki");
  });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  EXPECT_EQ(d->PDFFolder, "/tmp/pdf");
  EXPECT_TRUE(d->FullPDFPath);
  EXPECT_FALSE(d->WaitForPDF);
  EXPECT_EQ(d->Special, 2);
  // Only an installed printer is taken.
  EXPECT_EQ(d->PDFDriver, "");

  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry& r) {
    r.WriteInteger("Special", 3);
    r.WriteInteger("FullPDFPath", 2);
    r.WriteInteger("PDFFolder", 5);
  });
  d->WczytajUstawienia();
  EXPECT_EQ(d->Special, 0);
  EXPECT_FALSE(d->FullPDFPath);
  // A value of another type leaves the folder's default.
  EXPECT_EQ(d->PDFFolder, "c:");
}

TEST_F(DtrvdrukTest, WithoutTheUsersKeyTheOlderMachineKey) {
  const struct {
    int styl, obsluga, special;
  } przypadki[] = {{1, 1, 0}, {0, 1, 1}, {0, 0, 2}, {1, 0, 2}};
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  EXPECT_EQ(d->Special, 0);
  EXPECT_EQ(d->PDFFolder, "c:");
  for (const auto& p : przypadki) {
    Zapisz(HKEY_LOCAL_MACHINE, "Drukarka", [&](TRegistry& r) {
      r.WriteInteger("TextStyles", p.styl);
      r.WriteInteger("PrinterSupport", p.obsluga);
    });
    d->WczytajUstawienia();
    EXPECT_EQ(d->Special, p.special) << p.styl << p.obsluga;
  }
  // The user's key, once there, wins.
  Zapisz(HKEY_CURRENT_USER, "Wydruki", [](TRegistry&) {});
  d->WczytajUstawienia();
  EXPECT_EQ(d->Special, 2);
}

}  // namespace
