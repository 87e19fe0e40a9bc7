// The older window and dialog bases on a small dialog driven through its
// command bar and keys: the protocol they share with the newer bases, the
// counted lock of the command buttons, embedded windows of both families.
#include "tests/framework/DialogTestSupport.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvdg.h"
#include "framework/Ftrvwddg.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace trvtest;

namespace {

// An older window embedded in the dialog: its own field, and the lock.
class TFmStareOsadzone : public TOsadzonePole<TFmTRVBase> {
public:
  // The window edits the caller's string through a reference, so the string has to outlive the
  // window; a commit here shows up directly in the fixture's osadzone.
  TFmStareOsadzone(TComponent* owner, std::string& wartosc) : TOsadzonePole(owner, wartosc, "EdOsadzone") {}
};

// A newer window: the older dialog does not hand it anything.
class TFmNoweOsadzone : public TFmTRVWDBase {
public:
  explicit TFmNoweOsadzone(TComponent* owner) : TFmTRVWDBase(owner) { EdNowe = Edycja(this, this, "EdNowe", 4); }
  void DaneDoKontrolki(TControl* k) override {
    // The count rises before the base is called, so a count still at 0 after a refresh proves that
    // this control was not offered to its own window.
    if (k == EdNowe) ++pokazane;
    TFmTRVWDBase::DaneDoKontrolki(k);
  }
  TEdit* EdNowe;
  int pokazane = 0;
};

// The dialog: a name, a code that must start with "A", a memo, an embedded
// window of each family, and the commands "OK" (F2) and "Drukuj" (F4).
class TFmStaryDialog : public TFmTRVDlgBase {
public:
  // The layout order matters to the tests: Down from EdNazwa is expected to reach EdKod, and Up
  // from MUwagi to return to EdKod.
  TFmStaryDialog(TComponent* owner, std::string& osadzone) : TFmTRVDlgBase(owner) {
    SetBounds(100, 80, 480, 360);
    DodajPolecenia(StatBar, {{"OK", VK_F2}, {"Drukuj", VK_F4}});
    EdNazwa = EdycjaZatwierdzana(this, "EdNazwa", 8);
    EdKod = EdycjaZatwierdzana(this, "EdKod", 36);
    MUwagi = Notatka(this, "MUwagi", 64, 50);
    Stare = Osadz(this, new TFmStareOsadzone(this, osadzone), 220, 8);
    Nowe = Osadz(this, new TFmNoweOsadzone(this), 220, 60);
  }

  void DaneDoKontrolki(TControl* k) override {
    if (k == EdNazwa)
      EdNazwa->SetText(nazwa);
    else if (k == EdKod)
      EdKod->SetText(kod);
    else
      TFmTRVDlgBase::DaneDoKontrolki(k);
  }
  // Data changes only after the check has passed, so a refused text leaves the old value to refill
  // the control from: "B7" throws and kod stays "A1".
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k == EdNazwa) {
      nazwa = EdNazwa->GetText();
    } else if (k == EdKod) {
      // An empty text is refused before its first character is looked at, with the same exception
      // as a code that starts with another letter.
      if (EdKod->GetText().empty() || EdKod->GetText()[0] != 'A') throw ETRVWDError(2405, "kod");
      kod = EdKod->GetText();
    } else {
      TFmTRVDlgBase::KontrolkaDoDanych(k);
    }
  }
  void EnterWKontrolce(TWinControl* k, bool& przejdzDalej, bool ctrlEnter) override {
    // Logged before przejdzDalej is altered, so the entry holds what the caller passed in; a call
    // without a control is written as "-".
    enterLog.push_back({k ? k->GetName() : "-", przejdzDalej, ctrlEnter});
    // With no control there is nowhere to move on from, so the base is called with the move
    // already switched off.
    if (!k) przejdzDalej = false;
    TFmTRVDlgBase::EnterWKontrolce(k, przejdzDalej, ctrlEnter);
  }
  void UstawPrzyciski(TMStatusButtonBar* pasek) override {
    stanLog.push_back("UstawPrzyciski");
    // Enabling follows the stored name, not the text being typed: it changes once nazwa has been
    // committed or assigned and the state is set again.
    pasek->FindButton("Drukuj")->SetEnabled(!nazwa.empty());
    TFmTRVDlgBase::UstawPrzyciski(pasek);
  }
  void PoUstawieniuPrzyciskow(TMStatusButtonBar* pasek) override {
    stanLog.push_back("PoUstawieniuPrzyciskow");
    TFmTRVDlgBase::PoUstawieniuPrzyciskow(pasek);
  }
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    // "OK" is counted and reported as handled whatever the two flags say; "Drukuj" and the rest
    // take the base's answer.
    if (p->HasName("OK")) {
      ++ok;
      return true;
    }
    return TFmTRVDlgBase::PrzyciskStatusu(p, dpe, d);
  }

  std::string nazwa = "Anna";
  // The starting code passes the check in KontrolkaDoDanych, so moving through the dialog raises
  // nothing until a test types a bad code.
  std::string kod = "A1";
  TEdit* EdNazwa;
  TEdit* EdKod;
  TMemo* MUwagi;
  TFmStareOsadzone* Stare;
  TFmNoweOsadzone* Nowe;
  int ok = 0;
  std::vector<std::tuple<std::string, bool, bool>> enterLog;
  std::vector<std::string> stanLog;
};

// Opens the dialog on the fixture's string, with the focus in EdNazwa; the tests count on that
// starting point.
class StareOknoTest : public DialogTest<TFmStaryDialog> {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Filled before the dialog opens, because the embedded window takes its first text from this
    // string.
    osadzone = "wewnątrz";
    Otworz(&TFmStaryDialog::EdNazwa);
  }
};

TEST_F(StareOknoTest, TheDialogHasItsBarInItsOwnFontAndSetsItsButtonsInTwoHooks) {
  EXPECT_EQ(okno->GetFont()->GetCharset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(okno->GetFont()->GetHeight(), -13);
  EXPECT_FALSE(okno->StatBar->GetParentFont());
  EXPECT_EQ(okno->StatBar->GetFont()->GetCharset(), DEFAULT_CHARSET);
  EXPECT_EQ(okno->StatBar->GetFont()->GetName(), "Arial");
  EXPECT_EQ(okno->StatBar->GetFont()->GetHeight(), -13);
  EXPECT_EQ(okno->StatBar->GetHelpShortCut(), VK_F1);
  EXPECT_EQ(okno->LicznikBlokad, 0);
  // The four navigation commands are on the bar from the start, though hidden, so they can be
  // found by name and passed to the click handler.
  for (const char* n : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"})
    EXPECT_FALSE(okno->StatBar->ButtonByName(n)->GetVisible()) << n;
  EXPECT_EQ(okno->StatBar->ButtonByName("CtrlEnter")->GetShortCut(), ShortCut(VK_RETURN, {ssCtrl}));

  // Emptying the log first makes the expected list hold the hooks of one UstawStan call only.
  okno->stanLog.clear();
  okno->nazwa.clear();
  // Shown by hand here, so that finding it hidden again below proves UstawStan hides it.
  okno->StatBar->FindButton("NextCtrl")->SetVisible(true);
  okno->UstawStan();
  EXPECT_EQ(okno->stanLog, (std::vector<std::string>{"UstawPrzyciski", "PoUstawieniuPrzyciskow"}));
  EXPECT_FALSE(okno->StatBar->FindButton("NextCtrl")->GetVisible());
  EXPECT_FALSE(okno->StatBar->FindButton("Drukuj")->GetEnabled());
  // A change of the active control sets the state again.
  okno->stanLog.clear();
  okno->EdKod->SetFocus();
  EXPECT_FALSE(okno->stanLog.empty());
}

TEST_F(StareOknoTest, LockedTwiceAndUnlockedOnceTheBarStillIgnoresClicksAndKeys) {
  // Shows that F2 works before the lock; otherwise an unchanged count afterwards would prove
  // nothing.
  Klawisz(VK_F2);
  EXPECT_EQ(okno->ok, 1);
  okno->ZablokujPrzyciski();
  okno->ZablokujPrzyciski();
  // Two locks less one unlock leave the counter at 1, and anything above 0 keeps the bar locked.
  okno->OdblokujPrzyciski();
  EXPECT_TRUE(okno->CzyPrzyciskiZablokowane());
  Klawisz(VK_F2);
  okno->StatBar->FindButton("OK")->DoClick();
  Klawisz(VK_DOWN);
  EXPECT_EQ(okno->ok, 1);
  EXPECT_EQ(Aktywna(), okno->EdNazwa);
  // Starts as true so that the false checked below must have been written by the handler.
  bool handled = true;
  okno->StatBarButtonClick(okno->StatBar, okno->StatBar->FindButton("Enter"), handled);
  EXPECT_FALSE(handled);
  EXPECT_TRUE(okno->enterLog.empty());

  // The second unlock brings the counter to 0, and both F2 and Down work again.
  okno->OdblokujPrzyciski();
  EXPECT_FALSE(okno->CzyPrzyciskiZablokowane());
  Klawisz(VK_F2);
  EXPECT_EQ(okno->ok, 2);
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->EdKod);
}

TEST_F(StareOknoTest, AnEmbeddedWindowLocksTheDialogItSitsIn) {
  EXPECT_EQ(okno->Stare->GetStatBar(), okno->StatBar);
  // The embedded window keeps no lock of its own here: the call raises the dialog's counter from 0
  // to 1, which is why the dialog's F2 stops working.
  okno->Stare->ZablokujPrzyciski();
  EXPECT_EQ(okno->LicznikBlokad, 1);
  EXPECT_TRUE(okno->Stare->CzyPrzyciskiZablokowane());
  Klawisz(VK_F2);
  EXPECT_EQ(okno->ok, 0);
  okno->Stare->OdblokujPrzyciski();
  Klawisz(VK_F2);
  EXPECT_EQ(okno->ok, 1);

  // At top level, without a dialog, the lock does nothing.
  TFmTRVBase sam(nullptr);
  sam.ZablokujPrzyciski();
  EXPECT_FALSE(sam.CzyPrzyciskiZablokowane());
  EXPECT_EQ(sam.GetStatBar(), nullptr);
}

TEST_F(StareOknoTest, TheTwoFamiliesDoNotDelegateToEachOther) {
  // The older dialog hands the controls of its older embedded window over...
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(okno->Stare->Pole), okno->Stare);
  EXPECT_EQ(okno->Stare->Pole->GetText(), "wewnątrz");
  okno->Stare->Pole->SetFocus();
  okno->Stare->Pole->SetText("nowa");
  // Moving the focus out of the embedded field is what commits it, so the string is checked only
  // after this.
  okno->EdNazwa->SetFocus();
  EXPECT_EQ(osadzone, "nowa");
  // ...but not those of a newer one.
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(okno->Nowe->EdNowe), nullptr);
  // Reset first, since opening the dialog may already have counted; what matters is that a refresh
  // of the older dialog adds nothing.
  okno->Nowe->pokazane = 0;
  okno->OdswiezKontrolki();
  EXPECT_EQ(okno->Nowe->pokazane, 0);

  // And the reverse: an older window in a newer dialog is on its own.
  TFmTRVWDDlgBase nowy(nullptr);
  std::string w;
  auto* stare = new TFmStareOsadzone(&nowy, w);
  stare->SetParent(&nowy);
  EXPECT_EQ(nowy.ZnajdzFormeOsadzona(stare->Pole), nullptr);
  EXPECT_EQ(stare->GetStatBar(), nullptr);
  stare->ZablokujPrzyciski();
  EXPECT_FALSE(stare->CzyPrzyciskiZablokowane());
}

TEST_F(StareOknoTest, EnterCommitsAndMovesOnAndReachesTheWindowWithoutAnActiveControlToo) {
  okno->EdNazwa->SetText("Beata");
  Klawisz(VK_RETURN);
  EXPECT_EQ(okno->nazwa, "Beata");
  EXPECT_EQ(Aktywna(), okno->EdKod);
  Klawisz(VK_RETURN, {ssCtrl});  // handled, neither committed nor moved
  EXPECT_EQ(Aktywna(), okno->EdKod);

  okno->enterLog.clear();
  // The click handler still calls EnterWKontrolce with no active control, passing a null control
  // and przejdzDalej true, and reports the command as handled although the override cancels the
  // move.
  okno->SetActiveControl(nullptr);
  bool handled = false;
  okno->StatBarButtonClick(okno->StatBar, okno->StatBar->FindButton("Enter"), handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(okno->enterLog, (std::vector<std::tuple<std::string, bool, bool>>{{"-", true, false}}));
}

TEST_F(StareOknoTest, ARefusedValueIsPutBackAndTheUserStaysInTheControl) {
  // Down commits the field before it moves: refused, the user stays.
  okno->EdKod->SetFocus();
  okno->EdKod->SetText("B7");
  Klawisz(VK_DOWN);
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find("Błąd wprowadzania"), std::string::npos);
  EXPECT_EQ(Aktywna(), okno->EdKod);
  // Leaving the field puts the data's value back.
  Klawisz(VK_TAB);
  // The text was still "B7" after Down, so Tab refuses it a second time; this time the stored "A1"
  // replaces it and the focus comes back.
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(okno->EdKod->GetText(), "A1");
  EXPECT_EQ(Aktywna(), okno->EdKod);
  // The flag has to be lowered on the failing path too, or later changes would be taken for part
  // of this one.
  EXPECT_FALSE(okno->WTrakcieZmiany);

  // Commit of every control stops at the refused one and focuses it.
  okno->EdNazwa->SetFocus();
  okno->EdKod->SetText("X");
  EXPECT_THROW(okno->ZatwierdzKontrolki(), ETRVWDError);
  EXPECT_EQ(Aktywna(), okno->EdKod);
  EXPECT_FALSE(okno->WTrakcieZmiany);
  EXPECT_FALSE(okno->WTrakcieZatwierdzania);
  // Ends with an acceptable code, so a later commit of this field is not refused.
  okno->EdKod->SetText("A2");
}

TEST_F(StareOknoTest, UpInAMemoLeavesItOnlyFromTheFirstLine) {
  okno->MUwagi->SetFocus();
  okno->MUwagi->SetText("pierwsza\r\ndruga");
  // "pierwsza" takes positions 0 to 7 and the line break 8 and 9, so 12 lies in the second line
  // while 3, used below, lies in the first.
  okno->MUwagi->SetSelStart(12);
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  okno->MUwagi->SetSelStart(3);
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->EdKod);
}

// Replaces both registry hooks with ones that only note the key they were given, leaving the
// placement itself to the base.
class StareOknoZHakami : public TFmTRVBase {
public:
  using TFmTRVBase::TFmTRVBase;
  void WczytajZRejestru(TRegistry*, AnsiString klucz) override { wczytany = klucz; }
  void ZapiszDoRejestru(TRegistry*, AnsiString klucz) override { zapisany = klucz; }
  AnsiString wczytany, zapisany;
};

TEST_F(StareOknoTest, PlacementIsKeptAsTheNewerBaseKeepsItWithTheHooks) {
  {
    // This window is gone before the second one is built, so the bounds and the value 5 can reach
    // the second only through the stored settings.
    StareOknoZHakami o(nullptr);
    o.SetBounds(30, 40, 450, 320);
    TVelListOfIntegers par;
    par.Add(5);
    o.ZapiszUstawieniaOkna("Okna\\Stare", &par);
    EXPECT_EQ(o.zapisany, "SOFTWARE\\QUILLON\\TRVWin\\Okna\\Stare");
  }
  StareOknoZHakami o(nullptr);
  // A fresh, empty list: the single 5 checked at the end must have been read back.
  TVelListOfIntegers par;
  EXPECT_TRUE(o.WczytajUstawieniaOkna("Okna\\Stare", &par));
  EXPECT_EQ(o.wczytany, "SOFTWARE\\QUILLON\\TRVWin\\Okna\\Stare");
  EXPECT_EQ(o.GetBoundsRect(), Bounds(30, 40, 450, 320));
  ASSERT_EQ(par.GetCount(), 1);
  EXPECT_EQ(par.GetValues(0), 5);
}

}  // namespace
