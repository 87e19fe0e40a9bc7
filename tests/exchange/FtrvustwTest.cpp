#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "exchange/print/Dtrvdruk.h"
#include "exchange/print/Ftrvustw.h"
#include "tests/support/DrukarkiSystemu.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

class UstawieniaWydrukow : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    TMPrinter::SetCurrentPrinterName("");
    wykazy.reset();
    UiTest::TearDown();
  }
  void Zapisz(const std::function<void(TRegistry&)>& zapis) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Wydruki", true));
    zapis(reg);
  }
  static bool Wartosc(const char* nazwa, std::string& tekst, int& liczba) {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Wydruki")) return false;
    return reg.TryReadString(nazwa, tekst) || reg.TryReadInteger(nazwa, liczba);
  }
  static int Liczba(const char* nazwa) {
    std::string t;
    int l = -1;
    Wartosc(nazwa, t, l);
    return l;
  }
  static std::string Tekst(const char* nazwa) {
    std::string t = "?";
    int l;
    Wartosc(nazwa, t, l);
    return t;
  }
  bool Pokaz(const std::function<void(TFmTRVUstawieniaWydrukow*)>& krok) {
    script.OnModal([&](TCustomForm* f) {
      auto* u = dynamic_cast<TFmTRVUstawieniaWydrukow*>(f);
      ASSERT_NE(u, nullptr);
      krok(u);
    });
    return wykazy->GetDrukarka()->PokazUstawienia();
  }
  // Types text into the field as a person who first selects what is there.
  static void Wpisz(TFmTRVUstawieniaWydrukow* u, TEdit* pole, const std::string& tekst) {
    u->SetActiveControl(pole);
    pole->SelectAll();
    TypeText(u, tekst);
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(UstawieniaWydrukow, TheFormShowsTheSettingsAndFieldsKeepTheirBounds) {
  Zapisz([](TRegistry& r) {
    r.WriteInteger("DeadMarginLeft", 10);
    r.WriteInteger("DeadMarginTop", 5);
    r.WriteInteger("DeadMarginRight", 30);
    r.WriteInteger("DeadMarginBottom", 5);
    r.WriteInteger("ScrollDiv", 3);
    r.WriteInteger("Factor", 40);
    r.WriteInteger("TextHeight", 59);
    r.WriteInteger("MinRange", 4);
    r.WriteString("PortName", "lpt2");
    r.WriteInteger("CharSet", 2);
    r.WriteInteger("FormFeed", 3);
    r.WriteString("PDFFolder", "/home/kasia/Dokumenty/PDF");
  });
  wykazy->GetDrukarka()->WczytajUstawienia();
  EXPECT_TRUE(Pokaz([&](TFmTRVUstawieniaWydrukow* u) {
    EXPECT_EQ(u->GetCaption(), "Ustawienia wydruków");
    EXPECT_EQ(u->TbDiv->GetPosition(), 3);
    EXPECT_EQ(u->CbPortName->GetTRVText(), "LPT2");
    EXPECT_EQ(u->CbCharSet->GetTRVText(), "Latin 2");
    EXPECT_EQ(u->CbFormFeed->GetTRVText(), "za wyjątkiem ostatniej");
    EXPECT_EQ(u->CbPDFDriver->GetTRVText(), "<bez eksportu do PDF>");
    EXPECT_EQ(u->EdMargR->GetText(), "30");
    EXPECT_FALSE(u->SbMore->GetEnabled()) << "no printer is installed";
    EXPECT_TRUE(u->CbPDFDriver->GetEnabled()) << "the built-in writer stays";
    CheckWindow(u, "FmTRVUstawieniaWydrukow");

    // A margin lowers its opposite at once.
    Wpisz(u, u->EdMargL, "80");
    u->SetActiveControl(u->EdMargT);
    EXPECT_EQ(u->EdMargR->GetText(), "19");
    EXPECT_EQ(u->EdMargL->GetText(), "80");
    Wpisz(u, u->EdMargB, "95");
    u->SetActiveControl(u->EdMargR);
    EXPECT_EQ(u->EdMargT->GetText(), "4");

    const struct {
      TEdit* pole;
      const char* wpisane;
      const char* widac;
    } pola[] = {
        {u->EdTextHeight, "5", "10"}, {u->EdTextHeight, "-3", "10"}, {u->EdTextHeight, "99", "99"},
        {u->EdMinRange, "0", "1"},    {u->EdMinRange, "abc", "1"},   {u->EdFactor, "-3", "40"},
        {u->EdFactor, "1x", "40"},    {u->EdFactor, "75", "75"},
    };
    for (const auto& p : pola) {
      Wpisz(u, p.pole, p.wpisane);
      u->SetActiveControl(u->EdPDFFolder);
      EXPECT_EQ(p.pole->GetText(), p.widac) << p.pole->GetName() << " " << p.wpisane;
    }
    // The bar takes every move.
    u->SetActiveControl(u->TbDiv);
    PressKey(u->TbDiv, VK_RIGHT);
    EXPECT_EQ(u->TbDiv->GetPosition(), 4);
    PressKey(u, VK_F2);
  }));
  EXPECT_EQ(Liczba("DeadMarginLeft"), 80);
  EXPECT_EQ(Liczba("DeadMarginRight"), 19);
  EXPECT_EQ(Liczba("DeadMarginTop"), 4);
  EXPECT_EQ(Liczba("DeadMarginBottom"), 95);
  EXPECT_EQ(Liczba("TextHeight"), 99);
  EXPECT_EQ(Liczba("MinRange"), 1);
  EXPECT_EQ(Liczba("Factor"), 75);
  EXPECT_EQ(Liczba("ScrollDiv"), 4);
  EXPECT_EQ(Tekst("PortName"), "LPT2");
  EXPECT_EQ(Liczba("CharSet"), 2);
  EXPECT_EQ(Liczba("FormFeed"), 3);
}

TEST_F(UstawieniaWydrukow, TheFolderLosesTrailingSeparatorsAndBlanks) {
  EXPECT_TRUE(Pokaz([&](TFmTRVUstawieniaWydrukow* u) {
    Wpisz(u, u->EdPDFFolder, "  /home/kasia/PDF/ / ");
    u->SetActiveControl(u->CbFullPathInPDFJob);
    EXPECT_EQ(u->EdPDFFolder->GetText(), "/home/kasia/PDF");
    // Enter in the folder field opens the folder dialog and stays there.
    TDialogAnswer a;
    a.Accepted = true;
    a.Files = {"/srv/wydruki/PDF/"};
    script.AnswerDialog(a);
    u->SetActiveControl(u->EdPDFFolder);
    PressKey(u, VK_RETURN);
    ASSERT_EQ(script.dialogs.size(), 1u);
    EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Folder);
    EXPECT_EQ(script.dialogs[0].Title, "Wskaż katalog, w którym zapisywane są pliki PDF");
    EXPECT_EQ(script.dialogs[0].InitialDir, "/home/kasia/PDF");
    EXPECT_EQ(u->EdPDFFolder->GetText(), "/srv/wydruki/PDF");
    EXPECT_EQ(u->GetActiveControl(), u->EdPDFFolder);
    Wpisz(u, u->EdPDFFolder, "/srv/wydruki/PDF\\\\  ");
    PressKey(u, VK_F2);
  }));
  EXPECT_EQ(Tekst("PDFFolder"), "/srv/wydruki/PDF");
  EXPECT_EQ(wykazy->GetDrukarka()->PDFFolder, "/srv/wydruki/PDF");
}

TEST_F(UstawieniaWydrukow, NoPdfExportChosenAndSavedEmptiesThePdfTarget) {
  Zapisz([](TRegistry& r) { r.WriteString("PDFDriver", SterownikPDFWbudowany); });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  ASSERT_EQ(d->PDFDriver, SterownikPDFWbudowany);
  EXPECT_TRUE(Pokaz([&](TFmTRVUstawieniaWydrukow* u) {
    EXPECT_EQ(u->CbPDFDriver->GetItemIndex(), 1);
    u->CbPDFDriver->SetItemIndex(0);
    PressKey(u, VK_F2);
  }));
  EXPECT_EQ(d->PDFDriver, "");
  EXPECT_FALSE(d->CzyJestSterownikPDF());
  EXPECT_EQ(Tekst("PDFDriver"), "");
}

TEST_F(UstawieniaWydrukow, AConfirmedPrinterSetUpCountsAsAChangeWithoutSaving) {
  DrukarkiSystemu drukarki(tmp, TRV_PEERS_DIR);
  drukarki.Ustaw({"Biuro_HP_LaserJet", "Magazyn_Epson_LQ"}, "Biuro_HP_LaserJet");
  Zapisz([](TRegistry& r) {
    r.WriteString("Driver", " magazyn_epson_lq ");
    r.WriteString("PDFDriver", "BIURO_HP_LASERJET");
    r.WriteInteger("Factor", 40);
  });
  TDmTRVDrukarka* d = wykazy->GetDrukarka();
  EXPECT_EQ(d->Driver, "Magazyn_Epson_LQ");
  EXPECT_EQ(d->PDFDriver, "Biuro_HP_LaserJet");
  EXPECT_TRUE(Pokaz([&](TFmTRVUstawieniaWydrukow* u) {
    EXPECT_EQ(u->CbDriver->GetTRVText(), "Magazyn_Epson_LQ");
    EXPECT_EQ(u->CbPDFDriver->GetItemIndex(), 2);
    EXPECT_TRUE(u->SbMore->GetEnabled());
    CheckWindow(u, "FmTRVUstawieniaWydrukowDrukarki");
    TDialogAnswer tak;
    tak.Accepted = true;
    script.AnswerDialog(tak);
    u->SetActiveControl(u->CbDriver);
    PressKey(u, VK_RETURN);
    ASSERT_EQ(script.dialogs.size(), 1u);
    EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::PrinterSetup);
    EXPECT_EQ(TMPrinter::CurrentPrinterName(), "Magazyn_Epson_LQ");
    EXPECT_NE(u->GetActiveControl(), u->CbDriver) << "a confirmed set-up moves on";
    EXPECT_TRUE(u->ZmienionoDrukarke);
    // A cancelled set-up keeps the focus.
    script.CancelDialog();
    u->SetActiveControl(u->CbPDFDriver);
    PressKey(u, VK_RETURN);
    EXPECT_EQ(u->GetActiveControl(), u->CbPDFDriver);
    Wpisz(u, u->EdFactor, "60");
    PressKey(u, VK_ESCAPE);
  }));
  EXPECT_EQ(Liczba("Factor"), 40) << "nothing is saved";
  EXPECT_EQ(Tekst("Driver"), " magazyn_epson_lq ");
  EXPECT_EQ(d->Drukarka->GetFactor(), 40);
}

TEST_F(UstawieniaWydrukow, LeavingWithoutSavingAnswersFalse) {
  EXPECT_FALSE(Pokaz([&](TFmTRVUstawieniaWydrukow* u) {
    u->CbPrintOutput->SetItemIndex(1);
    ClickCloseBox(u);
  }));
  EXPECT_EQ(Liczba("PrintOutput"), -1);
  EXPECT_EQ(wykazy->GetDrukarka()->Drukarka->GetPrintOutput(), mpoPrinter);
}

}  // namespace
