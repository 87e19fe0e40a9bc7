// The command bar: panels, keys through the window, mouse, help menu, press
// emulation, names, update brackets and sorting, on real windows.
#include "tests/support/FormularzTest.h"

#include "controls/Velstbtn.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Counts the layout passes that rebuild the panels.
class CountingBar : public TMStatusButtonBar {
public:
  using TMStatusButtonBar::TMStatusButtonBar;
  // Counts calls with Reset set, which rebuild the panels, and lets other updates pass uncounted.
  // Tests set the counter to 0 just before the step they measure.
  void UpdateButtons(bool Reset, bool Immediate) override {
    if (Reset) ++resets;
    TMStatusButtonBar::UpdateButtons(Reset, Immediate);
  }
  // The times let a test tell a delayed paint from an immediate one, which the count alone cannot
  // do.
  void Paint() override {
    ++paints;
    paintTimes.push_back(std::chrono::steady_clock::now());
    TMStatusButtonBar::Paint();
  }
  int resets = 0;
  int paints = 0;
  std::vector<std::chrono::steady_clock::time_point> paintTimes;
};

// The bar's handler writes the name of each button it is offered into offered and accepts it,
// unless the name is in declined. Together with editKeys this shows where a key ended up: with a
// command, with the edit, or with both.
class VelstbtnTest : public FormularzTest {
protected:
  // The window is made but not shown, so a test can add its buttons first and then call ShowForm.
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<TForm>(nullptr);
    form->SetCaption("Okno");
    form->SetBounds(50, 50, 560, 140);
    edit = Dodaj<TEdit>(8, 8, 200, 21);
    edit->SetTabStop(true);
    // Records the key without changing it, so it shows what the bar let through.
    edit->OnKeyDown = [this](TObject*, WORD& key, TShiftState) { editKeys.push_back(key); };
    bar = Dodaj<CountingBar>();
    bar->OnButtonClick = [this](TMStatusButtonBar* sender, TMStatusButton* b, bool& handled) {
      EXPECT_EQ(sender, bar);
      offered.push_back(b->GetName());
      handled = !declined.count(b->GetName());
    };
  }

  // The name is set before the text, because a caption names an unnamed button and a caption equal
  // to the old name follows a new one. Setting "Dodaj" first would name the button Dodaj, and the
  // name "Ins" would then overwrite the caption.
  TMStatusButton* AddButton(const std::string& name, const std::string& text, TShortCut key) {
    TMStatusButton* b = bar->GetButtons()->Add();
    b->SetName(name);
    b->SetText(text);
    b->SetShortCut(key);
    return b;
  }
  // The usual bar of a dialog.
  void AddDialogButtons() {
    AddButton("OK", "OK", VK_F2);
    AddButton("Anuluj", "Anuluj", VK_ESCAPE);
    AddButton("Drukuj", "Drukuj", VK_F4);
  }
  // The edit takes the focus, so a key the bar does not use has somewhere visible to go.
  void ShowForm() {
    form->Show();
    edit->SetFocus();
    Application->ProcessMessages();
  }
  // The centre of a button's panel.
  TPoint Centre(TMStatusButton* b) const {
    // Button and panel numbers part once a button is hidden, so the index has to be converted. A
    // button without a panel gives -1, so this suits visible buttons only.
    TRect r = bar->PanelRect(bar->BtnIdxToPanIdx(b->GetIndex()));
    return TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Sends one event straight to the bar's widget and returns once it is handled. The button is the
  // one that caused the event and held those down after it: a left press passes both, a move
  // passes no button but the held one, and a release passes none as held.
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* w = bar->GetHandle();
    QMouseEvent e(type, QPointF(x, y), QPointF(w->mapToGlobal(QPoint(x, y))), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  // Whether the panel's top edge is drawn raised (light) rather than sunken (dark).
  bool PanelRaised(TMStatusButton* b) {
    QImage img = bar->GetHandle()->grab().toImage();
    TRect r = bar->PanelRect(bar->BtnIdxToPanIdx(b->GetIndex()));
    // Looks at the top row 4 pixels in from the left, clear of the panel's corner.
    QColor top = img.pixelColor(r.Left + 4, r.Top);
    // A third colour would otherwise be taken for a sunken panel, so it fails here with the place
    // it was found.
    EXPECT_TRUE(top == ToQColor(clBtnHighlight) || top == ToQColor(clBtnShadow))
        << top.name().toStdString() << " at " << r.Left + 4 << "," << r.Top << " of " << img.width() << "x"
        << img.height() << " panel " << bar->BtnIdxToPanIdx(b->GetIndex());
    return top == ToQColor(clBtnHighlight);
  }

  TEdit* edit = nullptr;
  CountingBar* bar = nullptr;
  std::vector<WORD> editKeys;
  std::vector<std::string> offered;
  std::set<std::string> declined;
};

TEST_F(VelstbtnTest, OnlyTheFirst127VisibleButtonsGetPanelsAndAnEmptyBarHasTheFiller) {
  EXPECT_EQ(bar->GetButtons()->GetCount(), 0);
  ShowForm();
  // With no buttons the filler is the one panel.
  EXPECT_EQ(bar->GetPanelCount(), 1);
  bar->GetButtons()->BeginUpdate();
  for (int i = 0; i < 130; ++i) AddButton("B" + std::to_string(i), "Przycisk " + std::to_string(i), 0);
  bar->GetButtons()->EndUpdate();
  Application->ProcessMessages();
  // Of 130 buttons 127 get a panel, and the filler makes 128.
  EXPECT_EQ(bar->GetPanelCount(), 128);
  EXPECT_TRUE(bar->GetButtons()->GetButtons(126)->GetVisible());
  // A button beyond the limit is made invisible itself, not just left without a panel, and its
  // panel index is -1.
  EXPECT_FALSE(bar->GetButtons()->GetButtons(127)->GetVisible());
  EXPECT_EQ(bar->BtnIdxToPanIdx(126), 126);
  EXPECT_EQ(bar->BtnIdxToPanIdx(127), -1);
  EXPECT_EQ(bar->PanIdxToBtnIdx(126), 126);
  EXPECT_EQ(bar->PanIdxToBtnIdx(127), -1);
  // Hiding one lets the next take its place, still within the limit.
  bar->GetButtons()->GetButtons(3)->SetVisible(false);
  // With button 3 hidden, button 4 moves from panel 4 to panel 3, and the two conversions must
  // agree on it.
  EXPECT_EQ(bar->BtnIdxToPanIdx(4), 3);
  EXPECT_EQ(bar->PanIdxToBtnIdx(3), 4);
  // 126 visible buttons and the filler: button 127 was made invisible by the limit and does not
  // come back by itself.
  EXPECT_EQ(bar->GetPanelCount(), 127);
}

TEST_F(VelstbtnTest, TheBarIsAtLeast19PixelsHighAndGrowsWithItsFont) {
  AddDialogButtons();
  EXPECT_GE(bar->GetHeight(), 19);
  TCanvas c;
  c.SetFont(bar->GetFont());
  // The text height and 5 pixels, but not under 19.
  EXPECT_EQ(bar->GetHeight(), std::max(19, c.TextHeight("Wg") + 5));
  TFont big;
  big.SetName("DejaVu Sans");
  big.SetHeight(-24);
  // The font is set on the form alone; the bar follows it and changes its height.
  form->SetFont(&big);
  c.SetFont(bar->GetFont());
  EXPECT_EQ(bar->GetFont()->GetHeight(), -24);
  // Makes sure the large font passes the minimum, or the next check could not tell growth from the
  // floor of 19.
  EXPECT_GT(c.TextHeight("Wg") + 5, 19);
  EXPECT_EQ(bar->GetHeight(), c.TextHeight("Wg") + 5);
  // Aligned to the bottom of the window.
  ShowForm();
  EXPECT_EQ(bar->GetTop() + bar->GetHeight(), form->GetClientHeight());
  EXPECT_EQ(bar->GetWidth(), form->GetClientWidth());
}

TEST_F(VelstbtnTest, KeysFireTheirCommandsWhateverHasTheFocusAndADeclinedKeyReachesTheEdit) {
  AddDialogButtons();
  AddButton("Ukryty", "Ukryty", ShortCut('D', TShiftState{ssCtrl}))->SetVisible(false);
  AddButton("Wylaczony", "Wyłączony", VK_F5)->SetEnabled(false);
  AddButton("Usun", "Usuń", VK_DELETE);
  declined = {"Usun"};
  ShowForm();
  ASSERT_TRUE(edit->Focused());
  // A key with its shift state, the names the bar should offer to its handler, and whether the
  // focused edit should see the key.
  struct Case {
    WORD key;
    TShiftState shift;
    std::vector<std::string> offered;
    bool editGetsIt;
  };
  const std::vector<Case> cases = {
      {VK_F2, {}, {"OK"}, false},
      {VK_ESCAPE, {}, {"Anuluj"}, false},
      {'D', {ssCtrl}, {"Ukryty"}, false},  // invisible but enabled: still fires
      {VK_F5, {}, {}, true},               // disabled: its key does nothing
      {VK_DELETE, {}, {"Usun"}, true},     // declined: goes on to the edit
      {VK_F3, {}, {}, true},               // no such key
  };
  for (const Case& c : cases) {
    offered.clear();
    editKeys.clear();
    // The key is sent to the form while the edit has the focus, so the bar gets its chance before
    // the edit does.
    PressKey(form.get(), c.key, c.shift);
    EXPECT_EQ(offered, c.offered) << ShortCutToText(ShortCut(c.key, c.shift));
    bool got = std::find(editKeys.begin(), editKeys.end(), c.key) != editKeys.end();
    EXPECT_EQ(got, c.editGetsIt) << ShortCutToText(ShortCut(c.key, c.shift));
  }
  // Enabling a button gives its key back to it at once, hidden or not;
  // disabling one takes the key away.
  bar->FindButton("wylaczony")->SetEnabled(true);
  // Disabled and enabled again while hidden: the key must come back without the button being
  // shown.
  bar->FindButton("Ukryty")->SetEnabled(false);
  bar->FindButton("Ukryty")->SetEnabled(true);
  bar->FindButton("OK")->SetEnabled(false);
  offered.clear();
  editKeys.clear();
  PressKey(form.get(), VK_F5);
  PressKey(form.get(), 'D', TShiftState{ssCtrl});
  PressKey(form.get(), VK_F2);
  EXPECT_EQ(offered, (std::vector<std::string>{"Wylaczony", "Ukryty"}));
  // F5 and Ctrl+D were used up by their commands; F2 lost its button and passes through.
  EXPECT_EQ(editKeys, std::vector<WORD>{VK_F2});
  // The commands above posted the ends of their presses; they are handled here while the bar still
  // exists.
  Application->ProcessMessages();
}

TEST_F(VelstbtnTest, ADisabledButtonNeitherFiresNorShowsAPress) {
  AddDialogButtons();
  TMStatusButton* ok = bar->ButtonByName("OK");
  bool ownClick = false;
  // It would accept the click if it were asked, so ownClick staying false shows that a disabled
  // button does not reach its own handler.
  ok->OnClick = [&](TMStatusButton*, bool& handled) {
    ownClick = true;
    handled = true;
  };
  ok->SetEnabled(false);
  ShowForm();
  EXPECT_FALSE(ok->DoClick());
  EXPECT_TRUE(PanelRaised(ok));
  EXPECT_FALSE(bar->DoButtonClick(ok));
  TPoint p = Centre(ok);
  ClickAt(bar, p.X, p.Y);
  EXPECT_EQ(bar->GetPressedIndex(), -1);
  PressKey(form.get(), VK_F2);
  EXPECT_TRUE(offered.empty());
  EXPECT_FALSE(ownClick);
  // Nothing was posted: no press waits to be undone.
  QElapsedTimer t;
  t.start();
  Application->ProcessMessages();
  // A shown press lasts at least 100 ms, so getting through the messages in under 90 proves that
  // none was pending.
  EXPECT_LT(t.elapsed(), 90);
}

TEST_F(VelstbtnTest, PressEmulationShowsTheButtonDownWhileTheCommandRunsAndForAtLeast100Ms) {
  AddDialogButtons();
  TMStatusButton* ok = bar->ButtonByName("OK");
  ShowForm();
  EXPECT_TRUE(PanelRaised(ok));
  bool downDuringCommand = false;
  // Replaces the fixture's handler to look at the panel from inside the running command.
  bar->OnButtonClick = [&](TMStatusButtonBar*, TMStatusButton* b, bool& handled) {
    offered.push_back(b->GetName());
    // Visibility is tested first, because a hidden button has no panel for PanelRaised to look at.
    downDuringCommand = b->GetVisible() && !PanelRaised(b);
    handled = true;
  };
  QElapsedTimer t;
  t.start();
  EXPECT_TRUE(ok->DoClick());
  EXPECT_TRUE(downDuringCommand);
  // Still down once the command has returned, until the message loop takes the posted end.
  EXPECT_FALSE(PanelRaised(ok));
  // The panel is drawn down while the pressed index is -1: an emulated press does not show in that
  // index.
  EXPECT_EQ(bar->GetPressedIndex(), -1);
  Application->ProcessMessages();
  // The time runs from before DoClick, so the command and the wait for the end of the press
  // together take at least 100 ms.
  EXPECT_GE(t.elapsed(), 100);
  EXPECT_TRUE(PanelRaised(ok));
  // The key path shows the press as well.
  downDuringCommand = false;
  PressKey(form.get(), VK_ESCAPE);
  EXPECT_TRUE(downDuringCommand);
  Application->ProcessMessages();
  EXPECT_TRUE(PanelRaised(bar->ButtonByName("Anuluj")));
  // An invisible button fires without any press shown.
  TMStatusButton* hidden = AddButton("Ukryty", "Ukryty", VK_F9);
  hidden->SetVisible(false);
  downDuringCommand = false;
  offered.clear();
  t.restart();
  EXPECT_TRUE(hidden->DoClick());
  EXPECT_EQ(offered, std::vector<std::string>{"Ukryty"});
  Application->ProcessMessages();
  // With no panel to press there is nothing to wait for.
  EXPECT_LT(t.elapsed(), 90);
  // A bar freed before its posted end arrives: the end does nothing.
  EXPECT_TRUE(ok->DoClick());
  // Destroys the bar while the end of its press is still posted. From here on bar, edit and ok
  // point to freed objects.
  form.reset();
  t.restart();
  Application->ProcessMessages();
  EXPECT_LT(t.elapsed(), 90);
}

TEST_F(VelstbtnTest, ACommandThatReleasesItsWindowEndsThePressQuietly) {
  AddDialogButtons();
  ShowForm();
  // The unique_ptr gives the form up, because Release in the handler frees it later; keeping it
  // would free the form twice.
  TForm* f = form.release();
  bar->OnButtonClick = [f](TMStatusButtonBar*, TMStatusButton*, bool& handled) {
    f->Release();
    handled = true;
  };
  // The window is released in the middle of its own command, so the end of the press finds it gone
  // or going.
  PressKey(f, VK_F2);
  QElapsedTimer t;
  t.start();
  Application->ProcessMessages();
  EXPECT_LT(t.elapsed(), 90);
  EXPECT_EQ(Screen->GetFormCount(), 0);
}

TEST_F(VelstbtnTest, AButtonsMenuOpensAboveItsPanel) {
  AddDialogButtons();
  ShowForm();
  TPopupMenu menu(nullptr);
  menu.SetName("PopMenDrukuj");
  menu.GetItems()->Add(NewItem("Wydruk na &drukarce", 0, false, true, nullptr, "PMIDrukujNaDrukarce"));
  menu.GetItems()->Add(NewItem("Eksport do pliku &TXT", 0, false, true, nullptr, "PMIDrukujDoPliku"));
  std::vector<TPoint> at;
  // Takes the place of showing the menu: it records the position and returns null, as if nothing
  // had been chosen.
  Application->Script.PopupHook = [&](TPopupMenu* m, TPoint pos) -> TMenuItem* {
    EXPECT_EQ(m, &menu);
    at.push_back(pos);
    return nullptr;
  };
  TMStatusButton* drukuj = bar->ButtonByName("Drukuj");
  drukuj->DoPopupMenu(&menu);
  ASSERT_EQ(at.size(), 1u);
  // Drukuj is the third button, so its panel is number 2; the menu starts from the left end of
  // that panel at the top of the bar.
  TPoint corner = bar->ClientToScreen(TPoint(bar->PanelRect(2).Left, 0));
  // Raised by one menu line for each of the 2 entries, and stopped at the top of the screen: a
  // corner at 30 with lines of 20 gives 0, not -10.
  EXPECT_EQ(at[0], TPoint(corner.X, std::max(0, corner.Y - 2 * GetSystemMetrics(SM_CYMENU))));
  EXPECT_TRUE(menu.GetMenuAnimation().Contains(maBottomToTop));
  // Not for a disabled or hidden button, nor without a menu.
  drukuj->SetEnabled(false);
  drukuj->DoPopupMenu(&menu);
  drukuj->SetEnabled(true);
  drukuj->SetVisible(false);
  drukuj->DoPopupMenu(&menu);
  drukuj->SetVisible(true);
  drukuj->DoPopupMenu(nullptr);
  // The three calls above, disabled, hidden and without a menu, opened nothing more.
  EXPECT_EQ(at.size(), 1u);
}

TEST_F(VelstbtnTest, AClickFiresOnReleaseOverThePressedButtonOnly) {
  AddDialogButtons();
  ShowForm();
  TMStatusButton* ok = bar->ButtonByName("OK");
  TMStatusButton* anuluj = bar->ButtonByName("Anuluj");
  TPoint on = Centre(ok);
  TPoint off = Centre(anuluj);
  // Press, move off, release: nothing.
  Mouse(QEvent::MouseButtonPress, on.X, on.Y, Qt::LeftButton, Qt::LeftButton);
  // The mouse press is remembered by button index, while GetPressedShown tells whether the panel
  // is drawn down at the moment.
  EXPECT_EQ(bar->GetPressedIndex(), ok->GetIndex());
  EXPECT_TRUE(bar->GetPressedShown());
  EXPECT_FALSE(PanelRaised(ok));
  Mouse(QEvent::MouseMove, off.X, off.Y, Qt::NoButton, Qt::LeftButton);
  EXPECT_FALSE(bar->GetPressedShown());
  EXPECT_TRUE(PanelRaised(ok));
  // The release is over Anuluj, but that button was not the one pressed, so it does not fire
  // either.
  Mouse(QEvent::MouseButtonRelease, off.X, off.Y, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(bar->GetPressedIndex(), -1);
  // Press, move off, move back, release: once.
  Mouse(QEvent::MouseButtonPress, on.X, on.Y, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseMove, off.X, off.Y, Qt::NoButton, Qt::LeftButton);
  // Coming back shows the press again, and the release then counts as one click.
  Mouse(QEvent::MouseMove, on.X + 1, on.Y, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(bar->GetPressedShown());
  Mouse(QEvent::MouseButtonRelease, on.X + 1, on.Y, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(offered, std::vector<std::string>{"OK"});
  EXPECT_TRUE(PanelRaised(ok));
  // A double click fires once for each release.
  offered.clear();
  DoubleClickAt(bar, on.X, on.Y);
  EXPECT_EQ(offered, (std::vector<std::string>{"OK", "OK"}));
  // The strips between panels belong to no button.
  TRect r = bar->PanelRect(bar->BtnIdxToPanIdx(anuluj->GetIndex()));
  // The button answers from Left up to Right - 3; the last 2 pixels of its rectangle and the pixel
  // before Left hit nothing.
  EXPECT_EQ(bar->ButtonHit(r.Left - 1, on.Y), nullptr);
  EXPECT_EQ(bar->ButtonHit(r.Left, on.Y), anuluj);
  EXPECT_EQ(bar->ButtonHit(r.Right - 3, on.Y), anuluj);
  EXPECT_EQ(bar->ButtonHit(r.Right - 2, on.Y), nullptr);
  EXPECT_EQ(bar->ButtonHit(on.X, -1), nullptr);
}

TEST_F(VelstbtnTest, ARightClickWithin2PixelsOpensTheHelpMenuAndA3PixelDragDoesNot) {
  AddDialogButtons();
  bar->ButtonByName("Drukuj")->SetDescription("Wydruk listy");
  // Blanks at the ends are dropped, so the menu should show "F4, Ctrl+P".
  bar->ButtonByName("Drukuj")->SetShortCutText("  F4, Ctrl+P ");
  AddButton("Ukryty", "Ukryty", VK_F9)->SetVisible(false);
  AddButton("Zapis", "Zapis", VK_F6)->SetEnabled(false);
  ShowForm();
  TPoint at = Centre(bar->ButtonByName("Anuluj"));
  // A copy of what the menu held when it opened, taken entry by entry because the hook sees the
  // menu just for the call.
  struct Shown {
    std::vector<std::string> captions, keys;
    std::vector<bool> enabled;
    TPoint pos;
  } shown;
  int popups = 0;
  Application->Script.PopupHook = [&](TPopupMenu* menu, TPoint pos) -> TMenuItem* {
    ++popups;
    shown = Shown();
    shown.pos = pos;
    TMenuItem* items = menu->GetItems();
    for (int i = 0; i < items->GetCount(); ++i) {
      shown.captions.push_back(items->GetItem(i)->GetCaption());
      // The key text travels in the entry's hint.
      shown.keys.push_back(items->GetItem(i)->GetHint());
      shown.enabled.push_back(items->GetItem(i)->GetEnabled());
    }
    // Returning an entry stands for the user choosing it, so Anuluj should fire after the menu
    // closes.
    return items->Find("Anuluj");
  };
  // A 3-pixel drag opens nothing.
  Mouse(QEvent::MouseButtonPress, at.X, at.Y, Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseMove, at.X + 3, at.Y, Qt::NoButton, Qt::RightButton);
  // Going back to the start does not undo the drag: the farthest distance decides, not where the
  // button is released.
  Mouse(QEvent::MouseMove, at.X, at.Y, Qt::NoButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, at.X, at.Y, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(popups, 0);
  // Within 2 pixels it opens at that point, raised by the menu's height.
  Mouse(QEvent::MouseButtonPress, at.X, at.Y, Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseMove, at.X + 2, at.Y - 2, Qt::NoButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, at.X + 2, at.Y - 2, Qt::RightButton, Qt::NoButton);
  ASSERT_EQ(popups, 1);
  // Drukuj shows its description in place of its caption, the hidden button is left out, and the
  // disabled one is listed but cannot be chosen.
  EXPECT_EQ(shown.captions, (std::vector<std::string>{"OK", "Anuluj", "Wydruk listy", "Zapis"}));
  EXPECT_EQ(shown.keys, (std::vector<std::string>{"F2", "Esc", "F4, Ctrl+P", "F6"}));
  EXPECT_EQ(shown.enabled, (std::vector<bool>{true, true, true, false}));
  TPoint screen = bar->ClientToScreen(TPoint(at.X + 2, at.Y - 2));
  // Counted from the point of the release, not of the press, and raised by one menu line for each
  // of the 4 entries.
  EXPECT_EQ(shown.pos, TPoint(screen.X, std::max(0, screen.Y - 4 * GetSystemMetrics(SM_CYMENU))));
  // The chosen entry fired its command.
  EXPECT_EQ(offered, std::vector<std::string>{"Anuluj"});
  // The help key opens it at the bar's top-left corner.
  offered.clear();
  bar->SetHelpShortCut(VK_F1);
  bar->UpdateButtons(false, true);
  editKeys.clear();
  PressKey(form.get(), VK_F1);
  EXPECT_EQ(popups, 2);
  // The help key is used up by the bar and does not reach the edit.
  EXPECT_TRUE(editKeys.empty());
  TPoint corner = bar->ClientToScreen(TPoint(0, 0));
  // The same 4 entries raise it again, now from the corner of the bar.
  EXPECT_EQ(shown.pos, TPoint(corner.X, std::max(0, corner.Y - 4 * GetSystemMetrics(SM_CYMENU))));
  // The hook chose Anuluj the second time too, so the end of that press is handled before the test
  // leaves.
  Application->ProcessMessages();
}

TEST_F(VelstbtnTest, HelpMenuEntriesAreMeasuredInTwoColumnsWithTheKeyInBold) {
  AddDialogButtons();
  ASSERT_TRUE(bar->DoPrepareHelpMenu());
  TMenuItem* items = bar->GetHelpMenu()->GetItems();
  ASSERT_EQ(items->GetCount(), 3);
  TCanvas c;
  int w = 0, h = 0;
  // Calls the entry's measuring handler directly; w and h are its answers.
  items->GetItem(0)->OnMeasureItem(items->GetItem(0), &c, w, h);
  EXPECT_EQ(h, GetSystemMetrics(SM_CYMENU) - 1);
  // The caption column is as wide as the widest caption followed by "_", measured in the plain
  // font.
  int caption = std::max({c.TextWidth("OK_"), c.TextWidth("Anuluj_"), c.TextWidth("Drukuj_")});
  TFont bold;
  bold.Assign(c.GetFont());
  bold.SetStyle(TFontStyles{fsBold});
  TCanvas b;
  b.SetFont(&bold);
  // The key column is measured in bold with an extra "2" as its gap: the key F2 is measured as
  // "F22".
  int key = std::max({b.TextWidth("F22"), b.TextWidth("Esc2"), b.TextWidth("F42")});
  EXPECT_EQ(w, caption + key + 4);
  // The OnHelpPopup handler may add its own entries.
  bar->OnHelpPopup = [&](TObject* sender) {
    EXPECT_EQ(sender, bar);
    // An index below 0 is taken as the front, so -5 puts the entry first.
    bar->InsertButtonHelp(-5, bar->ButtonByName("Drukuj"));
  };
  ASSERT_TRUE(bar->DoPrepareHelpMenu());
  // Preparing again starts from an empty menu: 3 entries and the added one make 4, not 7.
  ASSERT_EQ(items->GetCount(), 4);
  EXPECT_EQ(items->GetItem(0)->GetCaption(), "Drukuj");
  // The tag carries the button's index, and Drukuj is button 2.
  EXPECT_EQ(items->GetItem(0)->GetTag(), 2);
}

TEST_F(VelstbtnTest, OnButtonClickThatSetsHandledStopsTheButtonsOwnClick) {
  AddDialogButtons();
  ShowForm();
  TMStatusButton* ok = bar->ButtonByName("OK");
  int own = 0;
  bool ownAnswer = false;
  // The bar's handler is asked first, and this one runs only if that leaves handled false; what it
  // sets is then the result of DoClick.
  ok->OnClick = [&](TMStatusButton* sender, bool& handled) {
    EXPECT_EQ(sender, ok);
    ++own;
    handled = ownAnswer;
  };
  EXPECT_TRUE(ok->DoClick());
  EXPECT_EQ(own, 0);
  declined = {"OK"};
  // Both handlers decline, so the click counts as not handled although the button's own handler
  // has run.
  EXPECT_FALSE(ok->DoClick());
  EXPECT_EQ(own, 1);
  ownAnswer = true;
  EXPECT_TRUE(ok->DoClick());
  EXPECT_EQ(own, 2);
  bar->OnButtonClick = nullptr;
  // Without a handler on the bar the click goes straight to the button's own.
  EXPECT_TRUE(bar->DoButtonClick(ok));
  EXPECT_EQ(own, 3);
  // A null button is answered with false.
  EXPECT_FALSE(bar->DoButtonClick(nullptr));
  Application->ProcessMessages();
}

TEST_F(VelstbtnTest, NamesFollowTheLibrarysRules) {
  TMStatusButtons* bs = bar->GetButtons();
  TMStatusButton* ok = AddButton("OK", "OK", VK_F2);
  // A name already used, in any letter case, raises 533 with the name as given.
  TMStatusButton* other = bs->Add();
  try {
    // Blanks and letter case are ignored in the comparison, so this clashes with OK, while the
    // error carries the text exactly as passed.
    other->SetName(" ok ");
    FAIL() << "no error";
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.Code, 533);
    EXPECT_EQ(e.Text, " ok ");
  }
  // In these cases 531 answers a blank or a letter outside plain ASCII, and 532 a digit at the
  // start.
  struct Bad {
    std::string name;
    int code;
  };
  for (const Bad& b : std::vector<Bad>{{"Zapis i", 531}, {"Usuń", 531}, {"2gi", 532}}) {
    try {
      other->SetName(b.name);
      // Records the failure and goes on to the next name, where FAIL above would leave the test.
      ADD_FAILURE() << b.name;
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, b.code) << b.name;
    }
  }
  // A caption names an unnamed button; a caption that makes a used name leaves it unnamed.
  other->SetText("Zapis i wyjście");
  // Blanks are dropped and the Polish letter becomes its plain one.
  EXPECT_EQ(other->GetName(), "Zapisiwyjscie");
  TMStatusButton* third = bs->Add();
  third->SetText("O.K.");
  // Without its dots the caption would give OK, which is taken; no error is raised and the caption
  // itself is kept.
  EXPECT_EQ(third->GetName(), "");
  EXPECT_EQ(third->GetText(), "O.K.");
  third->SetText("3 x Kod");
  // The name would start with a digit, so an underscore goes in front.
  EXPECT_EQ(third->GetName(), "_3xKod");
  // A caption equal to the old name follows a new name.
  ok->SetName("Zatwierdz");
  EXPECT_EQ(ok->GetText(), "Zatwierdz");
  other->SetName("Zapis");
  // This caption differed from the old name Zapisiwyjscie, so the new name leaves it alone.
  EXPECT_EQ(other->GetText(), "Zapis i wyjście");
  // Lookups.
  EXPECT_EQ(bar->FindButton(" zatwierdz "), ok);
  // FindButton answers null for an empty or unknown name, where ButtonByName raises 536 with that
  // name.
  EXPECT_EQ(bar->FindButton(""), nullptr);
  EXPECT_EQ(bar->FindButton("Brak"), nullptr);
  EXPECT_TRUE(ok->HasName("ZATWIERDZ"));
  try {
    bar->ButtonByName("Brak");
    ADD_FAILURE();
  } catch (const EMCtrlsError& e) {
    EXPECT_EQ(e.Code, 536);
    EXPECT_EQ(e.Text, "Brak");
  }
  // There are 3 buttons with indexes 0 to 2, so these are the values just outside both ends; the
  // error text is the index itself.
  for (int i : {-1, 3}) {
    try {
      bs->GetButtons(i);
      ADD_FAILURE() << i;
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, 535);
      EXPECT_EQ(e.Text, std::to_string(i));
    }
  }
  EXPECT_EQ(ok->GetDisplayName(), "Zatwierdz");
  bar->SetName("StatBar");
  EXPECT_EQ(ok->GetNamePath(), "StatBar.Buttons.Zatwierdz");
}

TEST_F(VelstbtnTest, KeyTextsAreTrimmedAndFallBackToTheKeysName) {
  TMStatusButton* b = AddButton("Usun", "Usuń", ShortCut(VK_DELETE, TShiftState{ssCtrl}));
  EXPECT_EQ(b->ShortCutResult(), "Ctrl+Del");
  b->SetShortCutText("  szary +  ");
  EXPECT_EQ(b->GetShortCutText(), "szary +");
  // The given text takes the place of the key's name; the name Ctrl+Del is used when there is
  // none.
  EXPECT_EQ(b->ShortCutResult(), "szary +");
  b->SetShortCutText("");
  b->SetShortCut(0);
  EXPECT_EQ(b->ShortCutResult(), "");
  // The panel is the key in bold, a "_" gap, the caption, a "_" gap and a pixel each side.
  TCanvas c;
  c.SetFont(bar->GetFont());
  TCanvas b2;
  TFont bold;
  bold.Assign(bar->GetFont());
  bold.SetStyle(TFontStyles{fsBold});
  b2.SetFont(&bold);
  // The button has no key text left, so the bold part is just its "_" gap; the 2 are the pixels at
  // the sides.
  int plain = c.TextWidth("Usuń_") + b2.TextWidth("_") + 2;
  ShowForm();
  EXPECT_EQ(bar->PanelRect(0).Right, plain);
}

TEST_F(VelstbtnTest, AnUpdateBracketLaysTheBarOutAtMostOnce) {
  AddDialogButtons();
  ShowForm();
  TMStatusButtons* bs = bar->GetButtons();
  TMStatusButton* ok = bar->ButtonByName("OK");
  // Nothing that shows changes: no layout, and a held button stays held.
  TPoint on = Centre(ok);
  // The button is held through the whole bracket, and its release near the end shows whether the
  // update has lost the press.
  Mouse(QEvent::MouseButtonPress, on.X, on.Y, Qt::LeftButton, Qt::LeftButton);
  bar->resets = 0;
  bs->BeginUpdate();
  // Setting a text to itself is no change, and neither is disabling a button and enabling it again
  // below.
  for (int i = 0; i < bs->GetCount(); ++i) bs->GetButtons(i)->SetText(bs->GetButtons(i)->GetText());
  bs->GetButtons(1)->SetEnabled(false);
  bs->GetButtons(1)->SetEnabled(true);
  bar->paints = 0;
  bar->paintTimes.clear();
  // Taken before EndUpdate, so the immediate paint lies close to 0 ms and stays well under the 80
  // ms limit that marks the delayed one.
  const auto ende = std::chrono::steady_clock::now();
  bs->EndUpdate();
  EXPECT_EQ(bar->resets, 0);
  // Painted at once and once more about 100 ms later (timed by the paints
  // themselves, so a slow machine cannot hide the second one).
  EXPECT_EQ(bar->paints, 1);
  auto spozniony = [&] {
    for (auto t : bar->paintTimes)
      if (t - ende >= std::chrono::milliseconds(80)) return true;  // coarse timers may fire 5 % early
    return false;
  };
  // Gives the second paint up to 3 seconds and stops as soon as it has come.
  QElapsedTimer t;
  t.start();
  while (!spozniony() && t.elapsed() < 3000) Wait(5);
  EXPECT_TRUE(spozniony());
  Mouse(QEvent::MouseButtonRelease, on.X, on.Y, Qt::LeftButton, Qt::NoButton);
  // The held button still fires, so the bracket did not drop the press.
  EXPECT_EQ(offered, std::vector<std::string>{"OK"});
  // Many changes inside nested brackets: one layout at the end.
  bs->BeginUpdate();
  bs->BeginUpdate();
  ok->SetText("Zapisz");
  bs->GetButtons(1)->SetShortCut(VK_F10);
  bs->GetButtons(2)->SetVisible(false);
  bs->EndUpdate();
  // The inner EndUpdate only closes its own level; the layout waits for the outer one.
  EXPECT_EQ(bar->resets, 0);
  bs->EndUpdate();
  EXPECT_EQ(bar->resets, 1);
  // Two visible buttons and the filler.
  EXPECT_EQ(bar->GetPanelCount(), 3);
  // Outside a bracket each change that shows lays it out.
  ok->SetText("OK");
  EXPECT_EQ(bar->resets, 2);
  ok->SetEnabled(false);
  // The enabled state changes how a button looks but not its width, so no layout is needed and the
  // count stays at 2.
  EXPECT_EQ(bar->resets, 2);
  // The new key works at once.
  offered.clear();
  PressKey(form.get(), VK_F10);
  // Anuluj is button 1, which was given F10 inside the bracket.
  EXPECT_EQ(offered, std::vector<std::string>{"Anuluj"});
  Application->ProcessMessages();
}

TEST_F(VelstbtnTest, SortButtonsOrdersByNameIgnoringCaseWithEmptyNamesFirst) {
  for (const char* n : {"beta", "", "Alfa", "gamma", "Delta"}) {
    TMStatusButton* b = bar->GetButtons()->Add();
    // An empty name is accepted, so a button may stay unnamed.
    b->SetName(n);
  }
  auto names = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < bar->GetButtons()->GetCount(); ++i) v.push_back(bar->GetButtons()->GetButtons(i)->GetName());
    return v;
  };
  bar->resets = 0;
  bar->SortButtons();
  EXPECT_EQ(names(), (std::vector<std::string>{"", "Alfa", "beta", "Delta", "gamma"}));
  // However many of the 5 buttons move, sorting lays the bar out once.
  EXPECT_EQ(bar->resets, 1);
  // The handler receives the result of the default comparison in r and may change it; turning its
  // sign gives exactly the reverse order.
  bar->OnCompareButtons = [](TMStatusButtonBar*, TMStatusButton*, TMStatusButton*, int& r) { r = -r; };
  bar->SortButtons();
  EXPECT_EQ(names(), (std::vector<std::string>{"gamma", "Delta", "beta", "Alfa", ""}));
}

TEST_F(VelstbtnTest, AssignCopiesWhatShowsButNotTheDescriptionNorTheHandler) {
  TMStatusButton* a = AddButton("OK", "Zapis", VK_F2);
  a->SetShortCutText("F2, Enter");
  a->SetDescription("Zapis i wyjście");
  a->SetParam(7);
  a->SetVisible(false);
  a->OnClick = [](TMStatusButton*, bool&) {};
  TMStatusButton* b = bar->GetButtons()->Add();
  // The name is taken by a: the copy takes the one its caption gives.
  b->Assign(a);
  EXPECT_EQ(b->GetName(), "Zapis");
  EXPECT_EQ(b->GetText(), "Zapis");
  EXPECT_EQ(b->GetShortCutText(), "F2, Enter");
  EXPECT_FALSE(b->GetVisible());
  // The parameter is copied too, although it does not show on the bar.
  EXPECT_EQ(b->GetParam(), 7);
  EXPECT_EQ(b->GetShortCut(), VK_F2);
  EXPECT_EQ(b->GetDescription(), "");
  EXPECT_FALSE(b->OnClick);
  // A whole set copied to another bar.
  TMStatusButtonBar other(nullptr);
  other.SetButtons(bar->GetButtons());
  ASSERT_EQ(other.GetButtons()->GetCount(), 2);
  // On another bar the name OK is free, so the copy keeps it.
  EXPECT_EQ(other.GetButtons()->GetButtons(0)->GetName(), "OK");
  // A font is not something a button can copy from, so Assign raises an error.
  EXPECT_THROW(b->Assign(edit->GetFont()), Exception);
}

// A tidy status bar of panels: key in bold, then the caption; the filler to the right.
TEST_F(VelstbtnTest, ABarOfSevenButtonsLooksLikeTheFamilysBar) {
  bar->GetButtons()->BeginUpdate();
  AddButton("OK", "OK", VK_F2);
  AddButton("Anuluj", "Anuluj", VK_ESCAPE);
  AddButton("Wszystko", "Wszystko", VK_F3);
  AddButton("Drukuj", "Drukuj", VK_F4);
  AddButton("Ins", "Dodaj", VK_INSERT);
  AddButton("Del", "Usuń", VK_DELETE);
  AddButton("Szczegoly", "Szczegóły", VK_F7)->SetEnabled(false);
  bar->GetButtons()->EndUpdate();
  ShowForm();
  QImage img = Grab(form.get());
  std::string path = tmp.File("statbar.png");
  SaveControlToPng(form.get(), path);
  // When the variable names a directory, a copy of the picture is left there for a person to look
  // at; without it the step is skipped.
  if (const char* dir = std::getenv("TRV_SCREENSHOTS"))
    std::filesystem::copy_file(path, std::filesystem::path(dir) / "Velstbtn.png",
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(std::filesystem::exists(path));
  // Seven raised panels side by side, the filler after them without borders.
  EXPECT_EQ(bar->GetPanelCount(), 8);
  for (int p = 0; p < 7; ++p) {
    TMStatusButton* b = bar->GetButtons()->GetButtons(p);
    // Szczegoly is disabled, and its panel must be raised like the others.
    EXPECT_TRUE(PanelRaised(b)) << p;
  }
  TRect filler = bar->PanelRect(7);
  QImage bi = bar->GetHandle()->grab().toImage();
  // The same spot where a button's panel shows its light or dark edge has the plain face colour
  // here.
  EXPECT_EQ(bi.pixelColor(filler.Left + 4, filler.Top), ToQColor(clBtnFace));
  // The key text is drawn darker than the caption: bold.
  auto ink = [&](int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < bi.height(); ++y)
        if (bi.pixelColor(x, y).lightness() < 100) ++n;
    return n;
  };
  TRect first = bar->PanelRect(0);
  // More than 20 dark pixels show that the first panel has text drawn in it.
  EXPECT_GT(ink(first.Left, first.Right), 20);
  EXPECT_GT(img.width(), 0);
}

}  // namespace
