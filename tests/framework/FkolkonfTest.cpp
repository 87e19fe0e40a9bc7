// The column configuration dialog, driven through its command bar, check
// boxes and timeout field: the working copy, OK disabled with every column
// hidden, the designed columns, a fixed first column, unavailable columns,
// the timeout and the assortment choice.
#include "framework/Fkolkonf.h"

#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk1.h"
#include "tests/support/TuraOkna.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

class KonfiguracjaKolumnTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    TimeoutWyszukiwania = 10;
    forma = std::make_unique<TForm>(nullptr);
    kolumny = Naglowek({"A", "B", "C", "D"});
    domyslne = Naglowek({"A", "B", "C", "D"});
  }
  TMSections* Naglowek(std::initializer_list<const char*> nazwy) {
    auto* h = new TMHeader(forma.get());
    h->SetParent(forma.get());
    for (const char* n : nazwy) {
      TMSection* k = h->GetSections()->Add();
      k->SetName(n);
      k->SetTitle(std::string("Kolumna ") + n);
    }
    return h->GetSections();
  }
  static std::string Uklad(TMSections* s) {
    std::string u;
    for (int i = 0; i < s->GetCount(); ++i) {
      TMSection* k = s->GetSections(i);
      u += k->GetActive() ? k->GetName() : "-" + k->GetName();
    }
    return u;
  }
  // One turn at the dialog, its grid focused.
  void Tura(std::function<void(TFmTRVKonfiguracjaKolumn*)> krok) {
    TuraNaOknie<TFmTRVKonfiguracjaKolumn>(script, &TFmTRVKonfiguracjaKolumn::GrKolumny, krok);
  }
  static TMStatusButton* Przycisk(TFmTRVKonfiguracjaKolumn* d, const char* n) { return d->StatBar->ButtonByName(n); }
  static void Kliknij(TFmTRVKonfiguracjaKolumn* d, const char* n) { Przycisk(d, n)->DoClick(); }
  // The check box of a row as the grid shows it.
  static void Pole(TFmTRVKonfiguracjaKolumn* d, int w, bool& zaznaczone, bool& dostepne) {
    bool grayed = false;
    d->GrKolumny->GetCheckState(0, w, zaznaczone, dostepne, grayed);
  }

  std::unique_ptr<TForm> forma;
  TMSections* kolumny = nullptr;
  TMSections* domyslne = nullptr;
};

TEST_F(KonfiguracjaKolumnTest, HidingEveryColumnDisablesOkAndTheDefaultsBringThemBack) {
  kolumny->Find("B")->SetActive(false);
  Tura([](TFmTRVKonfiguracjaKolumn* d) {
    EXPECT_EQ(d->GetCaption(), "Konfiguracja kolumn wykazu");
    EXPECT_EQ(d->GrKolumny->GetRows(), 4);
    AnsiString t;
    d->GrKolumny->DoGetText(0, 2, t);
    EXPECT_EQ(t, "Kolumna C");
    EXPECT_TRUE(Przycisk(d, "OK")->GetEnabled());
    PressKey(d, VK_DELETE);  // "Zadna"
    EXPECT_FALSE(Przycisk(d, "OK")->GetEnabled());
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "-A-B-C-D");
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    PressKey(d, VK_F5);  // "Domyslne"
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "ABCD");
    EXPECT_TRUE(Przycisk(d, "OK")->GetEnabled());
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(KonfigurujKolumnyWykazu(kolumny, domyslne, "", nullptr, nullptr));
  EXPECT_EQ(Uklad(kolumny), "ABCD");
}

TEST_F(KonfiguracjaKolumnTest, CancelLeavesTheColumnsAndTheTimeoutAlone) {
  Tura([](TFmTRVKonfiguracjaKolumn* d) {
    PressKey(d, VK_DELETE);
    d->EdTimeout->SetText("30");
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(KonfigurujKolumnyWykazu(kolumny, nullptr, "", nullptr, nullptr));
  EXPECT_EQ(Uklad(kolumny), "ABCD");
  EXPECT_EQ(TimeoutWyszukiwania, 10);
}

TEST_F(KonfiguracjaKolumnTest, MovingTheThirdColumnUpMakesItSecondForTheCaller) {
  // A caller's column the copy does not name keeps its place.
  TMSection* ekstra = kolumny->Add();
  ekstra->SetName("E");
  Tura([](TFmTRVKonfiguracjaKolumn* d) {
    EXPECT_FALSE(Przycisk(d, "Domyslne")->GetEnabled());
    d->GrKolumny->SetSelRow(2);
    Kliknij(d, "Blizej");
    EXPECT_EQ(d->GrKolumny->GetSelRow(), 1);
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "ACBDE");
    d->GrKolumny->SetSelRow(4);
    EXPECT_FALSE(Przycisk(d, "Dalej")->GetEnabled());
    d->GrKolumny->SetSelRow(0);
    EXPECT_FALSE(Przycisk(d, "Blizej")->GetEnabled());
    PressKey(d, VK_F2);
  });
  kolumny->Find("E")->SetIndex(4);
  EXPECT_TRUE(KonfigurujKolumnyWykazu(kolumny, nullptr, "", nullptr, nullptr));
  EXPECT_EQ(Uklad(kolumny), "ACBDE");
}

TEST_F(KonfiguracjaKolumnTest, AFixedColumnStaysVisibleAndReturnsToTheFront) {
  kolumny->Find("C")->SetIndex(0);
  kolumny->Find("C")->SetActive(false);
  Tura([](TFmTRVKonfiguracjaKolumn* d) {
    // The fixed column came first and visible; its box is locked.
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "CABD");
    bool zaznaczone = false, dostepne = true;
    Pole(d, 0, zaznaczone, dostepne);
    EXPECT_TRUE(zaznaczone);
    EXPECT_FALSE(dostepne);
    d->GrKolumny->SetSelRow(0);
    EXPECT_FALSE(Przycisk(d, "Dalej")->GetEnabled());
    PressKey(d, VK_DELETE);
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "C-A-B-D");
    d->GrKolumny->SetSelRow(1);
    Kliknij(d, "Blizej");
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "-AC-B-D");
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(KonfigurujKolumnyWykazu(kolumny, nullptr, "C", nullptr, nullptr));
  EXPECT_EQ(Uklad(kolumny), "C-A-B-D");
}

TEST_F(KonfiguracjaKolumnTest, AnUnavailableColumnStaysHiddenAndLocked) {
  TStringList niedostepne;
  niedostepne.Add(" ");
  niedostepne.Add(" b ");
  Tura([](TFmTRVKonfiguracjaKolumn* d) {
    bool zaznaczone = true, dostepne = true;
    Pole(d, 1, zaznaczone, dostepne);
    EXPECT_FALSE(zaznaczone);
    EXPECT_FALSE(dostepne);
    PressKey(d, VK_DELETE);
    PressKey(d, VK_INSERT);  // "Wszystkie"
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "A-BCD");
    bool down = true;
    d->GrKolumnyButtonClick(d->GrKolumny, 0, 1, down);
    EXPECT_FALSE(down);
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(KonfigurujKolumnyWykazu(kolumny, nullptr, "", &niedostepne, nullptr));
  EXPECT_EQ(Uklad(kolumny), "A-BCD");
}

TEST_F(KonfiguracjaKolumnTest, TheTimeoutKeepsDigitsOnlyAndIsClampedOnOk) {
  struct Przypadek {
    const char* wpisany;
    int zapisany;
  };
  const Przypadek przypadki[] = {{"0", 1}, {"7x", 7}, {"", 10}, {"59", 59}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wpisany);
    TimeoutWyszukiwania = 10;
    Tura([&](TFmTRVKonfiguracjaKolumn* d) {
      EXPECT_EQ(d->EdTimeout->GetText(), "10");
      d->EdTimeout->SetText(p.wpisany);
      EXPECT_EQ(d->EdTimeout->GetText(), std::string(p.wpisany) == "7x" ? "7" : p.wpisany);
      PressKey(d, VK_F2);
    });
    KonfigurujKolumnyWykazu(kolumny, nullptr, "", nullptr, nullptr);
    EXPECT_EQ(TimeoutWyszukiwania, p.zapisany);
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy"));
    EXPECT_EQ(r.ReadInteger("Timeout"), p.zapisany);
  }
}

TEST_F(KonfiguracjaKolumnTest, TheAssortmentChoiceShowsOnlyWhenAsked) {
  int wysokoscZWyborem = 0;
  bool drzewko = true;
  Tura([&](TFmTRVKonfiguracjaKolumn* d) {
    EXPECT_TRUE(d->CbDrzewkoAsPoLewej->GetVisible());
    EXPECT_EQ(d->CbDrzewkoAsPoLewej->GetItemIndex(), 1);
    wysokoscZWyborem = d->PanKolumny->GetHeight();
    d->CbDrzewkoAsPoLewej->SetItemIndex(0);
    PressKey(d, VK_F2);
  });
  KonfigurujKolumnyWykazu(kolumny, nullptr, "", nullptr, &drzewko);
  EXPECT_FALSE(drzewko);
  Tura([&](TFmTRVKonfiguracjaKolumn* d) {
    EXPECT_FALSE(d->CbDrzewkoAsPoLewej->GetVisible());
    EXPECT_FALSE(d->LblDrzewkoAsPoLewej->GetVisible());
    EXPECT_EQ(d->PanKolumny->GetHeight(), wysokoscZWyborem + 32);
    PressKey(d, VK_ESCAPE);
  });
  KonfigurujKolumnyWykazu(kolumny, nullptr, "", nullptr, nullptr);
}

TEST_F(KonfiguracjaKolumnTest, KeypadKeysToggleRows) {
  Tura([](TFmTRVKonfiguracjaKolumn* d) {
    d->GrKolumny->SetSelRow(0);
    WORD minus = VK_SUBTRACT;
    d->GrKolumnyKeyDown(d->GrKolumny, minus, {});
    EXPECT_EQ(d->GrKolumny->GetSelRow(), 1);
    WORD gwiazdka = VK_MULTIPLY;
    d->GrKolumnyKeyDown(d->GrKolumny, gwiazdka, {});
    EXPECT_EQ(Uklad(d->GetKolumnyRobocze()), "A-B-C-D");
    PressKey(d, VK_ESCAPE);
  });
  KonfigurujKolumnyWykazu(kolumny, nullptr, "", nullptr, nullptr);
}

}  // namespace
