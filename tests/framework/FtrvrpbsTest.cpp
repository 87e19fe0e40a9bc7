// The report window bases on a small report dialog driven through its
// command bar and keys: moves that leave committing to the fields' exit
// handlers, a memo that keeps its keys, Enter, commits, embedded report
// windows and the placement.
#include "tests/framework/DialogTestSupport.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvrpdg.h"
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

// An embedded report window with its own field and command.
class TFmRapOsadzony : public TOsadzonePole<TFmTRVRapBase> {
public:
  TFmRapOsadzony(TComponent* owner, std::string& wartosc) : TOsadzonePole(owner, wartosc, "EdOsadzony") {}
  // The command is tied to the embedded value: an empty string disables it. The base call still
  // has to follow, so that the other buttons get their state.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override {
    pasek->FindButton("Wybierz")->SetEnabled(!wartosc_.empty());
    TFmTRVRapBase::UstawPrzyciski(pasek);
  }
  // Returning true reports the command as handled. Any other button has to go on to the base, or
  // its command would be lost here.
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    if (!p->HasName("Wybierz")) return TFmTRVRapBase::PrzyciskStatusu(p, dpe, d);
    ++wybrane;
    return true;
  }
  int wybrane = 0;
};

// A report dialog: a period (from: committed on exit; to: committed only
// with every control), a description memo and an embedded window.
class TFmRapTestowy : public TFmTRVRapDlgBase {
public:
  // The two edits differ on purpose: EdOd gets an exit handler that commits it, while EdDo is a
  // plain edit whose text reaches do_ only when all controls are committed. The move tests also
  // rely on the order EdOd, EdDo, MOpis.
  TFmRapTestowy(TComponent* owner, std::string& osadzony) : TFmTRVRapDlgBase(owner) {
    SetBounds(100, 80, 480, 300);
    DodajPolecenia(StatBar, {{"Drukuj", VK_F2}, {"Wybierz", VK_F5}});
    EdOd = EdycjaZatwierdzana(this, "EdOd", 8);
    EdDo = Edycja(this, this, "EdDo", 36);
    MOpis = Notatka(this, "MOpis", 64, 60);
    Osadzony = Osadz(this, new TFmRapOsadzony(this, osadzony), 220, 8);
  }

  // Fills one control from its data field. Controls that this dialog doesn't know go to the base,
  // so a new field needs a branch both here and in KontrolkaDoDanych.
  void DaneDoKontrolki(TControl* k) override {
    if (k == EdOd)
      EdOd->SetText(od);
    else if (k == EdDo)
      EdDo->SetText(do_);
    else if (k == MOpis)
      MOpis->SetText(opis);
    else
      TFmTRVRapDlgBase::DaneDoKontrolki(k);
  }
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k == EdOd) {
      // The length is checked before od is assigned, so a refused text leaves the last accepted
      // value in place. "2024-02-01" has 10 characters and passes; "luty" has 4 and throws. Only
      // the length counts, not the digits.
      if (EdOd->GetText().size() != 10) throw ETRVWDError(2405, "data");
      od = EdOd->GetText();
    } else if (k == EdDo) {
      do_ = EdDo->GetText();
    } else if (k == MOpis) {
      opis = MOpis->GetText();
    } else {
      TFmTRVRapDlgBase::KontrolkaDoDanych(k);
    }
  }
  void EnterWKontrolce(TWinControl* k, bool& przejdzDalej, bool ctrlEnter) override {
    // Logged before the base call because przejdzDalej is passed by reference and the base could
    // change it; the log keeps the value as it arrived.
    enterLog.push_back({k ? k->GetName() : "-", przejdzDalej, ctrlEnter});
    TFmTRVRapDlgBase::EnterWKontrolce(k, przejdzDalej, ctrlEnter);
  }
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    if (p->HasName("Drukuj")) {
      // Committing comes first: if a control refuses its value, the exception leaves this method
      // and wydruki isn't raised.
      ZatwierdzKontrolki();
      ++wydruki;
      return true;
    }
    return TFmTRVRapDlgBase::PrzyciskStatusu(p, dpe, d);
  }

  std::string od = "2024-01-01";
  std::string do_ = "2024-01-31";
  std::string opis;
  TEdit* EdOd;
  TEdit* EdDo;
  TMemo* MOpis;
  TFmRapOsadzony* Osadzony;
  int wydruki = 0;
  // One entry per call: control name ("-" for null), przejdzDalej on entry, ctrlEnter.
  std::vector<std::tuple<std::string, bool, bool>> enterLog;
};

class RaportTest : public DialogTest<TFmRapTestowy> {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Set before the dialog opens, because the embedded field is expected to show this text from
    // the start.
    osadzone = "Sklep 1";
    Otworz(&TFmRapTestowy::EdOd);
  }
};

TEST_F(RaportTest, TheReportDialogHasItsFontAndItsHiddenMoves) {
  EXPECT_EQ(okno->GetFont()->GetName(), "Arial");
  EXPECT_EQ(okno->GetFont()->GetHeight(), -12);
  EXPECT_EQ(okno->GetFont()->GetCharset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(okno->StatBar->GetHelpShortCut(), VK_F1);
  // The four buttons are first put into the opposite state, visible and disabled, so the checks
  // below can pass only if UstawStan itself hides and enables them.
  for (const char* n : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"}) {
    okno->StatBar->ButtonByName(n)->SetVisible(true);
    okno->StatBar->ButtonByName(n)->SetEnabled(false);
  }
  okno->UstawStan();
  for (const char* n : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"}) {
    EXPECT_FALSE(okno->StatBar->ButtonByName(n)->GetVisible()) << n;
    EXPECT_TRUE(okno->StatBar->ButtonByName(n)->GetEnabled()) << n;
  }
  // The embedded window sets its command.
  EXPECT_TRUE(okno->StatBar->FindButton("Wybierz")->GetEnabled());
  // The embedded window sees the change because it works on this same string by reference; only
  // the button state needs UstawStan to catch up.
  osadzone.clear();
  okno->UstawStan();
  EXPECT_FALSE(okno->StatBar->FindButton("Wybierz")->GetEnabled());
}

TEST_F(RaportTest, DownInAMemoStaysInTheMemoAndEnterIsTheMemos) {
  okno->MOpis->SetFocus();
  okno->MOpis->SetText("pierwsza");
  // "pierwsza" has 8 letters, so position 8 is the end of the text, and the Enter below starts a
  // second line instead of splitting the word.
  okno->MOpis->SetSelStart(8);  // the last line: the window base would move on here
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->MOpis);
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->MOpis);
  Klawisz(VK_RETURN);
  TypeText(okno.get(), "druga");
  EXPECT_EQ(Aktywna(), okno->MOpis);
  EXPECT_EQ(okno->MOpis->GetText(), "pierwsza\r\ndruga");
  // An empty log shows that the memo used Enter for its line break and EnterWKontrolce was never
  // called.
  EXPECT_TRUE(okno->enterLog.empty());
  // Commands still reach the window.
  Klawisz(VK_F2);
  EXPECT_EQ(okno->wydruki, 1);
  EXPECT_EQ(okno->opis, "pierwsza\r\ndruga");
}

TEST_F(RaportTest, MovesLeaveCommittingToTheFieldsExitHandlers) {
  okno->EdOd->SetText("2024-02-01");
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->EdDo);
  EXPECT_EQ(okno->od, "2024-02-01");  // by its exit handler
  okno->EdDo->SetText("2024-02-29");
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->MOpis);
  EXPECT_EQ(okno->do_, "2024-01-31");  // no handler: not committed by the move
  // EdDo still holds the uncommitted "2024-02-29" after this detour; the F2 at the end of the test
  // is what moves it into do_.
  okno->EdDo->SetFocus();
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->EdOd);

  // A refused value on exit is put back and focused.
  okno->EdOd->SetText("luty");
  // The exit handler's commit throws on the 4-character text. The field then gets back
  // "2024-02-01", the value accepted by the first move, not the initial "2024-01-01".
  Klawisz(VK_DOWN);
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find("Błąd wprowadzania"), std::string::npos);
  EXPECT_EQ(okno->EdOd->GetText(), "2024-02-01");
  EXPECT_EQ(Aktywna(), okno->EdOd);
  // The flag must be down after a failed exit too, not just after a successful one.
  EXPECT_FALSE(okno->WTrakcieZmiany);

  // The report's command commits every control.
  Klawisz(VK_F2);
  EXPECT_EQ(okno->do_, "2024-02-29");
  EXPECT_EQ(okno->wydruki, 1);
}

TEST_F(RaportTest, EnterGoesToTheWindowAndMovesOnWithoutAnActiveControlItOnlyCounts) {
  Klawisz(VK_RETURN);
  EXPECT_EQ(Aktywna(), okno->EdDo);
  // Ctrl+Enter arrives with przejdzDalej false, so the focus stays in EdDo, whereas the plain
  // Enter above arrived with true and moved on from EdOd.
  Klawisz(VK_RETURN, {ssCtrl});
  EXPECT_EQ(Aktywna(), okno->EdDo);
  EXPECT_EQ(okno->enterLog, (std::vector<std::tuple<std::string, bool, bool>>{{"EdOd", true, false},
                                                                               {"EdDo", false, true}}));
  okno->enterLog.clear();
  okno->SetActiveControl(nullptr);
  bool handled = false;
  // The button is clicked directly, since without an active control there is no field to send a
  // key to. The click counts as handled, yet EnterWKontrolce isn't called.
  okno->StatBarButtonClick(okno->StatBar, okno->StatBar->FindButton("Enter"), handled);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(okno->enterLog.empty());
  EXPECT_EQ(Aktywna(), nullptr);
}

TEST_F(RaportTest, ARefusedValueStopsTheCommitAtItsControl) {
  // The focused field is taken before the others: here one after both.
  okno->Osadzony->Pole->SetFocus();
  okno->EdOd->SetText("zle");
  okno->EdDo->SetText("2024-03-31");
  EXPECT_THROW(okno->ZatwierdzKontrolki(), ETRVWDError);
  // The focus moves from the embedded field to the control that refused, so the user lands on the
  // value to correct.
  EXPECT_EQ(Aktywna(), okno->EdOd);
  EXPECT_EQ(okno->do_, "2024-01-31");  // after the refused one: not committed
  EXPECT_FALSE(okno->WTrakcieZmiany);
  // Puts a 10-character value back, so that a later exit from EdOd doesn't raise the error again.
  okno->EdOd->SetText("2024-03-01");
}

TEST_F(RaportTest, EmbeddedReportWindowsGetTheirControlsAndCommands) {
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(okno->Osadzony->Pole), okno->Osadzony);
  EXPECT_EQ(okno->Osadzony->Pole->GetText(), "Sklep 1");
  okno->Osadzony->Pole->SetFocus();
  okno->Osadzony->Pole->SetText("Sklep 2");
  Klawisz(VK_F5);
  EXPECT_EQ(okno->Osadzony->wybrane, 1);
  // Leaving the embedded field is the last step before its new text is expected in the shared
  // string.
  okno->EdOd->SetFocus();
  EXPECT_EQ(osadzone, "Sklep 2");
}

TEST_F(RaportTest, AMaximisedReportWindowKeepsThePositionOfAnEarlierSave) {
  const char* klucz = "Okna\\Raport";
  TFmTRVRapBase o(nullptr);
  o.SetBounds(30, 40, 450, 320);
  // An extra list of integers is saved along with the placement; its single value 3 must come back
  // below.
  TVelListOfIntegers par;
  par.Add(3);
  o.ZapiszUstawienia(klucz, &par);
  o.Show();
  o.SetWindowState(wsMaximized);
  // Lets the pending window messages run, so the second save meets a window that is really
  // maximised.
  Application->ProcessMessages();
  o.ZapiszUstawienia(klucz, &par);
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Raport"));
  EXPECT_EQ(r.ReadInteger("Maximized"), 1);
  // Left and Width still carry the 30 and 450 of the first save, although the second one ran on a
  // maximised window.
  EXPECT_EQ(r.ReadInteger("Left"), 30);
  EXPECT_EQ(r.ReadInteger("Width"), 450);
  r.CloseKey();

  TFmTRVRapBase p(nullptr);
  // The second window starts with other bounds and an empty list, so the maximised state and the 3
  // can come only from the stored settings.
  p.SetBounds(0, 0, 200, 100);
  TVelListOfIntegers wczytane;
  p.WczytajUstawienia(klucz, &wczytane);
  EXPECT_EQ(p.GetWindowState(), wsMaximized);
  ASSERT_EQ(wczytane.GetCount(), 1);
  EXPECT_EQ(wczytane.GetValues(0), 3);
}

}  // namespace
