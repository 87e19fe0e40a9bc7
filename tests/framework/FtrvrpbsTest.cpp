// The report window bases on a small report dialog driven through its
// command bar and keys: moves that leave committing to the fields' exit
// handlers, a memo that keeps its keys, Enter, commits, embedded report
// windows and the placement.
#include "tests/support/UiTestSupport.h"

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

TEdit* Edycja(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, int y) {
  auto* e = new TEdit(wlasciciel);
  e->SetName(nazwa);
  e->SetParent(rodzic);
  e->SetBounds(8, y, 150, 21);
  e->SetTabStop(true);
  return e;
}

// An embedded report window with its own field and command.
class TFmRapOsadzony : public TFmTRVRapBase {
public:
  TFmRapOsadzony(TComponent* owner, std::string& wartosc) : TFmTRVRapBase(owner), wartosc_(wartosc) {
    EdOsadzony = Edycja(this, this, "EdOsadzony", 4);
    EdOsadzony->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  }
  void DaneDoKontrolki(TControl* k) override {
    if (k == EdOsadzony)
      EdOsadzony->SetText(wartosc_);
    else
      TFmTRVRapBase::DaneDoKontrolki(k);
  }
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k == EdOsadzony)
      wartosc_ = EdOsadzony->GetText();
    else
      TFmTRVRapBase::KontrolkaDoDanych(k);
  }
  void UstawPrzyciski(TMStatusButtonBar* pasek) override {
    pasek->FindButton("Wybierz")->SetEnabled(!wartosc_.empty());
    TFmTRVRapBase::UstawPrzyciski(pasek);
  }
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    if (!p->HasName("Wybierz")) return TFmTRVRapBase::PrzyciskStatusu(p, dpe, d);
    ++wybrane;
    return true;
  }
  TEdit* EdOsadzony;
  int wybrane = 0;

private:
  std::string& wartosc_;
};

// A report dialog: a period (from: committed on exit; to: committed only
// with every control), a description memo and an embedded window.
class TFmRapTestowy : public TFmTRVRapDlgBase {
public:
  TFmRapTestowy(TComponent* owner, std::string& osadzony) : TFmTRVRapDlgBase(owner) {
    SetBounds(100, 80, 480, 300);
    for (auto [nazwa, klawisz] : {std::pair{"Drukuj", VK_F2}, {"Wybierz", VK_F5}}) {
      TMStatusButton* b = StatBar->GetButtons()->Add();
      b->SetName(nazwa);
      b->SetText(nazwa);
      b->SetShortCut(klawisz);
    }
    EdOd = Edycja(this, this, "EdOd", 8);
    EdOd->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    EdDo = Edycja(this, this, "EdDo", 36);
    MOpis = new TMemo(this);
    MOpis->SetName("MOpis");
    MOpis->SetParent(this);
    MOpis->SetBounds(8, 64, 200, 60);
    MOpis->SetTabStop(true);
    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetBounds(220, 8, 240, 40);
    Osadzony = new TFmRapOsadzony(this, osadzony);
    Osadzony->SetParent(panel);
    Osadzony->SetBounds(0, 0, 240, 40);
    Osadzony->Show();
  }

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
    enterLog.push_back({k ? k->GetName() : "-", przejdzDalej, ctrlEnter});
    TFmTRVRapDlgBase::EnterWKontrolce(k, przejdzDalej, ctrlEnter);
  }
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    if (p->HasName("Drukuj")) {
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
  std::vector<std::tuple<std::string, bool, bool>> enterLog;
};

class RaportTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    okno = std::make_unique<TFmRapTestowy>(nullptr, osadzony);
    okno->Show();
    okno->OdswiezKontrolki();
    okno->EdOd->SetFocus();
    Application->ProcessMessages();
  }
  void TearDown() override {
    okno.reset();
    UiTest::TearDown();
  }
  void Klawisz(WORD k, TShiftState s = TShiftState()) { PressKey(okno.get(), k, s); }
  TWinControl* Aktywna() { return okno->GetActiveControl(); }

  std::string osadzony = "Sklep 1";
  std::unique_ptr<TFmRapTestowy> okno;
};

TEST_F(RaportTest, TheReportDialogHasItsFontAndItsHiddenMoves) {
  EXPECT_EQ(okno->GetFont()->GetName(), "Arial");
  EXPECT_EQ(okno->GetFont()->GetHeight(), -12);
  EXPECT_EQ(okno->GetFont()->GetCharset(), EASTEUROPE_CHARSET);
  EXPECT_EQ(okno->StatBar->GetHelpShortCut(), VK_F1);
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
  osadzony.clear();
  okno->UstawStan();
  EXPECT_FALSE(okno->StatBar->FindButton("Wybierz")->GetEnabled());
}

TEST_F(RaportTest, DownInAMemoStaysInTheMemoAndEnterIsTheMemos) {
  okno->MOpis->SetFocus();
  okno->MOpis->SetText("pierwsza");
  okno->MOpis->SetSelStart(8);  // the last line: the window base would move on here
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->MOpis);
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->MOpis);
  Klawisz(VK_RETURN);
  TypeText(okno.get(), "druga");
  EXPECT_EQ(Aktywna(), okno->MOpis);
  EXPECT_EQ(okno->MOpis->GetText(), "pierwsza\r\ndruga");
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
  okno->EdDo->SetFocus();
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->EdOd);

  // A refused value on exit is put back and focused.
  okno->EdOd->SetText("luty");
  Klawisz(VK_DOWN);
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find("Błąd wprowadzania"), std::string::npos);
  EXPECT_EQ(okno->EdOd->GetText(), "2024-02-01");
  EXPECT_EQ(Aktywna(), okno->EdOd);
  EXPECT_FALSE(okno->WTrakcieZmiany);

  // The report's command commits every control.
  Klawisz(VK_F2);
  EXPECT_EQ(okno->do_, "2024-02-29");
  EXPECT_EQ(okno->wydruki, 1);
}

TEST_F(RaportTest, EnterGoesToTheWindowAndMovesOnWithoutAnActiveControlItOnlyCounts) {
  Klawisz(VK_RETURN);
  EXPECT_EQ(Aktywna(), okno->EdDo);
  Klawisz(VK_RETURN, {ssCtrl});
  EXPECT_EQ(Aktywna(), okno->EdDo);
  EXPECT_EQ(okno->enterLog, (std::vector<std::tuple<std::string, bool, bool>>{{"EdOd", true, false},
                                                                               {"EdDo", false, true}}));
  okno->enterLog.clear();
  okno->SetActiveControl(nullptr);
  bool handled = false;
  okno->StatBarButtonClick(okno->StatBar, okno->StatBar->FindButton("Enter"), handled);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(okno->enterLog.empty());
  EXPECT_EQ(Aktywna(), nullptr);
}

TEST_F(RaportTest, ARefusedValueStopsTheCommitAtItsControl) {
  okno->EdDo->SetFocus();
  okno->EdOd->SetText("zle");
  okno->EdDo->SetText("2024-03-31");
  EXPECT_THROW(okno->ZatwierdzKontrolki(), ETRVWDError);
  EXPECT_EQ(Aktywna(), okno->EdOd);
  EXPECT_EQ(okno->do_, "2024-01-31");  // after the refused one: not committed
  EXPECT_FALSE(okno->WTrakcieZmiany);
  okno->EdOd->SetText("2024-03-01");
}

TEST_F(RaportTest, EmbeddedReportWindowsGetTheirControlsAndCommands) {
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(okno->Osadzony->EdOsadzony), okno->Osadzony);
  EXPECT_EQ(okno->Osadzony->EdOsadzony->GetText(), "Sklep 1");
  okno->Osadzony->EdOsadzony->SetFocus();
  okno->Osadzony->EdOsadzony->SetText("Sklep 2");
  Klawisz(VK_F5);
  EXPECT_EQ(okno->Osadzony->wybrane, 1);
  okno->EdOd->SetFocus();
  EXPECT_EQ(osadzony, "Sklep 2");
}

TEST_F(RaportTest, AMaximisedReportWindowKeepsThePositionOfAnEarlierSave) {
  const char* klucz = "Okna\\Raport";
  TFmTRVRapBase o(nullptr);
  o.SetBounds(30, 40, 450, 320);
  TVelListOfIntegers par;
  par.Add(3);
  o.ZapiszUstawienia(klucz, &par);
  o.Show();
  o.SetWindowState(wsMaximized);
  Application->ProcessMessages();
  o.ZapiszUstawienia(klucz, &par);
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Raport"));
  EXPECT_EQ(r.ReadInteger("Maximized"), 1);
  EXPECT_EQ(r.ReadInteger("Left"), 30);
  EXPECT_EQ(r.ReadInteger("Width"), 450);
  r.CloseKey();

  TFmTRVRapBase p(nullptr);
  p.SetBounds(0, 0, 200, 100);
  TVelListOfIntegers wczytane;
  p.WczytajUstawienia(klucz, &wczytane);
  EXPECT_EQ(p.GetWindowState(), wsMaximized);
  ASSERT_EQ(wczytane.GetCount(), 1);
  EXPECT_EQ(wczytane.GetValues(0), 3);
}

}  // namespace
