// Every window of Brask on the demo database, shown as a person meets it in
// an export run: each one's texts fit their controls and a picture of it is
// saved in the build folder. The amounts follow the user's regional formats
// while the ".pli" file stays the same byte for byte.
#include "export/Fmain.h"

#include "contractors/Ftrvwyko.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "export/Fdirbox.h"
#include "export/Ftrvdsrc.h"
#include "export/Ftrvlifk.h"
#include "export/Orxkwoty.h"
#include "framework/Fkolkonf.h"
#include "framework/Frcbskl.h"
#include "framework/Ftrvprgr.h"
#include "tests/export/ExportTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tools/Trvdemo.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

class Okna : public BraskTest {
protected:
  void TearDown() override {
    GetFormatSettings();
    BraskTest::TearDown();
  }

  // A new demo database in its own folder, named by TRV_DB.
  void BazaDemo(const std::string& nazwa) {
    const fs::path katalog = tmp.Path() / nazwa;
    fs::create_directories(katalog / "Wymiana");
    wymiana = (katalog / "Wymiana").string();
    dbPath = CreateTestDatabase(katalog);
    setenv("TRV_DB", dbPath.c_str(), 1);
    TTRVBazaDanych baza(4, "test");
    ASSERT_TRUE(baza.Polacz(dbPath, 3, "", "", false));
    TRVWypelnijDemo(&baza);
    baza.Odlacz();
  }
  TFrmMain* Start() {
    delete okno;
    okno = nullptr;
    TFrmMain* f = Otworz();
    EXPECT_TRUE(TakeExceptions().empty());
    f->EdKatalogWymiany->SetText(wymiana);
    f->EdPlikEksportu->SetText("przelewy.pli");
    f->EdKatalogArchiwum->SetText("");
    return f;
  }
  static std::string Komorka(TMTextGrid* g, const std::string& kolumna, int wiersz) {
    return KomorkaSiatki(g, kolumna, wiersz, "<brak kolumny " + kolumna + ">");
  }
  // One export run over all suppliers and all their documents; each window
  // is checked when sprawdzaj is set. Answers the amounts shown for the
  // document and the file written.
  std::pair<std::string, std::string> Eksport(TFrmMain* f, bool sprawdzaj, const std::string& dokument) {
    const auto sprawdz = [sprawdzaj](TControl* okno, const std::string& nazwa) {
      if (sprawdzaj) CheckWindow(okno, nazwa);
    };
    // Each window's turn queues the next one's, so a window opened inside
    // a turn (the column dialog) comes first.
    std::string kwota;
    const auto kwoty = [&](TCustomForm* okno) {
      auto* d = dynamic_cast<TORXZmianaKwot*>(okno);
      ASSERT_NE(d, nullptr);
      for (int r = 0; r < d->DokGrid->GetRows(); ++r)
        if (Komorka(d->DokGrid, "NrDok", r) == dokument) kwota = Komorka(d->DokGrid, "DoWyplaty", r);
      // The test's screen is 800 pixels wide; the dialog's own size fits an office screen.
      if (sprawdzaj) d->SetBounds(d->GetLeft(), d->GetTop(), 1104, 460);
      sprawdz(d, "kwoty");
      // The columns behind the horizontal scroll (account, NIP, address) as whole.
      if (sprawdzaj) {
        d->SetBounds(d->GetLeft(), d->GetTop(), 2100, 460);
        sprawdz(d, "kwoty_wszystkie_kolumny");
        d->SetBounds(d->GetLeft(), d->GetTop(), 1104, 460);
      }
      PressKey(d, VK_F2);
    };
    const auto nierozliczone = [&](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
      ASSERT_NE(w, nullptr);
      // The test's screen is 800 pixels wide; the window's own width fits an office screen.
      if (sprawdzaj) w->SetWidth(1250);
      w->GrDane->SetFocus();
      PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
      sprawdz(w, "nierozliczone");
      if (sprawdzaj) {
        // Every shown column on the first screen, none behind the horizontal scroll.
        int kolumny = 0;
        for (int c = 0; c < w->Header->GetActiveSectionCount(); ++c)
          kolumny += w->Header->GetActiveSections(c)->GetRealSize();
        EXPECT_LE(kolumny, w->GrDane->GetClientWidth());
      }
      script.OnModal(kwoty);
      PressKey(w, VK_F2);
    };
    const auto dostawcy = [&](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazKontrahentow*>(okno);
      ASSERT_NE(w, nullptr);
      sprawdz(w, "dostawcy");
      if (sprawdzaj) {
        script.OnModal([](TCustomForm* d) {
          ASSERT_NE(dynamic_cast<TFmTRVKonfiguracjaKolumn*>(d), nullptr);
          CheckWindow(d, "kolumny");
          PressKey(d, VK_ESCAPE);
        });
        PressKey(w, VK_F8, {ssCtrl});
      }
      script.OnModal(nierozliczone);
      PressKey(w, VK_F3);
    };
    script.OnModal([&](TCustomForm* okno) {
      auto* z = dynamic_cast<TFmTRVZrodloDokumentow*>(okno);
      ASSERT_NE(z, nullptr);
      Click(z->RbWlasne);
      sprawdz(z, "zrodlo_dokumentow");
      script.OnModal(dostawcy);
      PressKey(z, VK_F2);
    });
    script.AcceptFile(wymiana + "/przelewy.pli");
    script.AnswerBox(IDOK);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    script.VerifyAllUsed();
    EXPECT_TRUE(TakeExceptions().empty());
    return {kwota, ReadFile(wymiana + "/przelewy.pli")};
  }

  std::string wymiana;
};

TEST_F(Okna, EveryWindowOfAnExportRunShowsItsTextsWhole) {
  BazaDemo("demo");
  TFrmMain* f = Start();
  CheckWindow(f, "brask");

  // The payment forms, the folder chooser of the archive copy.
  script.OnModal([](TCustomForm* d) {
    ASSERT_NE(dynamic_cast<TFmTrvRapFiltrTypowDok*>(d), nullptr);
    CheckWindow(d, "formy_platnosci");
    PressKey(d, VK_F2);
  });
  Click(f->SbFormyPlatnosci);
  script.OnModal([](TCustomForm* d) {
    ASSERT_NE(dynamic_cast<TFrmDirBox*>(d), nullptr);
    CheckWindow(d, "wybor_folderu");
    PressKey(d, VK_ESCAPE);
  });
  Click(f->SBKatalogArchiwum);
  Application->ProcessMessages();
  script.VerifyAllUsed();

  Eksport(f, true, "FV/2231/MK");
}

TEST_F(Okna, TheChosenSuppliersLongNameShowsWholeInTheUnpaidListsFilterField) {
  BazaDemo("demo");
  TFrmMain* f = Start();
  const std::string nazwa = "Przedsiębiorstwo Handlowe „Gąsior” Stanisław Gąsior";
  script.OnModal([&](TCustomForm* okno) {
    auto* z = dynamic_cast<TFmTRVZrodloDokumentow*>(okno);
    ASSERT_NE(z, nullptr);
    Click(z->RbWlasne);
    script.OnModal([&](TCustomForm* okno) {
      auto* w = dynamic_cast<TFmTRVWykazKontrahentow*>(okno);
      ASSERT_NE(w, nullptr);
      TMCustomGrid* g = w->GrDane;
      int wiersz = -1;
      for (int r = 0; r < g->GetRows() && wiersz < 0; ++r) {
        AnsiString t;
        g->DoGetText(0, r, t);
        if (t == nazwa) wiersz = r;
      }
      ASSERT_GE(wiersz, 0);
      const TRect r = g->CellRect(0, wiersz);
      ClickAt(g, r.Left + 30, (r.Top + r.Bottom) / 2);
      script.OnModal([&](TCustomForm* okno) {
        auto* u = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
        ASSERT_NE(u, nullptr);
        u->SetWidth(1250);
        CheckWindow(u, "nierozliczone_dostawcy");
        EXPECT_EQ(u->EdFiltrKontrahent->GetText(), nazwa);
        EXPECT_LE(CaptionTextWidth(u->EdFiltrKontrahent->GetFont(), nazwa) + 8, u->EdFiltrKontrahent->GetWidth());
        PressKey(u, VK_ESCAPE);
      });
      PressKey(w, VK_F2);
    });
    PressKey(z, VK_F2);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(Okna, TheSourceQuestionFitsInTheInstalledFontAndTheCheckSeesAWiderOneCutIt) {
  script.OnModal([](TCustomForm* okno) {
    auto* z = dynamic_cast<TFmTRVZrodloDokumentow*>(okno);
    ASSERT_NE(z, nullptr);
    Grab(z);
    EXPECT_TRUE(CaptionsThatDoNotFit(z).empty());
    // DejaVu Sans, the font that stood in for the design font before.
    z->GetFont()->SetName("DejaVu Sans");
    Grab(z);
    std::vector<std::string> zle;
    for (const TCaptionMisfit& m : CaptionsThatDoNotFit(z)) zle.push_back(m.Control->GetName());
    EXPECT_EQ(zle, std::vector<std::string>{"LblPyt1"});
    PressKey(z, VK_ESCAPE);
  });
  bool repliki = false;
  EXPECT_FALSE(WybierzZrodloDokumentow(repliki));
}

TEST_F(Okna, TheAmountsFollowTheUsersFormatsAndTheFileDoesNot) {
  const struct {
    const char* locale;
    const char* kwota;
  } przypadki[] = {
      {"pl_PL.UTF-8", "4 410,00"},
      {"C", "4 410,00"},
      {"en_US.UTF-8", "4,410.00"},
  };
  std::map<std::string, std::string> pliki;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.locale);
    SetFormatSettings(GetLocaleFormatSettings(p.locale));
    BazaDemo(p.locale);
    TFrmMain* f = Start();
    auto [kwota, plik] = Eksport(f, false, "FV/2231/MK");
    EXPECT_EQ(kwota, p.kwota);
    ASSERT_FALSE(plik.empty());
    pliki[p.locale] = plik;
  }
  EXPECT_EQ(pliki["C"], pliki["pl_PL.UTF-8"]);
  EXPECT_EQ(pliki["en_US.UTF-8"], pliki["pl_PL.UTF-8"]);
  EXPECT_NE(pliki["C"].find("\"KOR/117/MK,FV/2231/MK,FV/2388/MK|||\""), std::string::npos);
}

}  // namespace
