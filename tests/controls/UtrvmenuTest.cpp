// The menu bar and its drop-downs on a real form: captions and accelerators,
// keys, letters and Alt+letter through the form, the mouse, focus and the
// remembered path, executing, the drop-downs' measure, place and painting.
#include "controls/Utrvmenu.h"

#include "tests/support/FormularzTest.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Builds one menu entry and appends it under the parent, so the order of the calls fixes each
// entry's menu index. The new entry has no component owner, only its parent.
TMenuItem* Item(TMenuItem* parent, const std::string& caption) {
  auto* i = new TMenuItem(nullptr);
  i->SetCaption(caption);
  parent->Add(i);
  return i;
}

// Fixture with a three-item menu, two edits and the bar on a shown form. The tests read and steer
// the selection through the items' tags: the root's tag is the selected bar item, and an item's
// own tag is the selected row of its drop-down.
class UtrvmenuTest : public FormularzTest {
protected:
  // The form comes first because the menu takes it as owner and the controls are placed on it. The
  // menu tree is complete before SetMenuTemplate hands it to the bar.
  void SetUp() override {
    ZacznijZFormularzem(40, 40, 480, 300, -12);
    menu = new TMainMenu(form.get());
    TMenuItem* root = menu->GetItems();
    plik = Item(root, "&Plik");
    nowy = Item(plik, "&Nowy");
    sepSpaced = Item(plik, " - ");
    otworz = Item(plik, "&Otwórz");
    sepPlain = Item(plik, "-");
    eksport = Item(plik, "&Eksport");
    doPliku = Item(eksport, "Do &pliku");
    doSchowka = Item(eksport, "Do &schowka");
    zamknij = Item(plik, "Za&mknij");
    pomoc = Item(root, "P&omoc");
    oProgramie = Item(pomoc, "O &programie");
    podglad = Item(root, "Pod&gląd");
    strona = Item(podglad, "&Strona");
    edit1 = Dodaj<TEdit>(10, 200, 150, 21);
    edit1->SetTabStop(true);
    edit2 = Dodaj<TEdit>(200, 200, 150, 21);
    edit2->SetTabStop(true);
    bar = Dodaj<TTRVMenu>();
    bar->SetMenuTemplate(menu);
    Pokaz();
  }
  // Pending messages are run after the focus change, so the bar has handled it before a test looks
  // at the result.
  void FocusBar() {
    bar->SetFocus();
    Application->ProcessMessages();
  }
  // A point in the bar's own coordinates for ClickAt and MouseAt. Bottom / 2 is the vertical
  // middle as long as the item's rectangle starts at row 0.
  TPoint Center(int index) {
    TRect r = bar->RootItemRect(index);
    return TPoint((r.Left + r.Right) / 2 + 1, r.Bottom / 2);
  }
  // Index of the selected bar item. It reads through menu, so it cannot be called once the
  // template is deleted.
  int RootTag() { return menu->GetItems()->GetTag(); }
  // Items whose drop-downs are open, outermost level first. An empty vector means that nothing is
  // dropped down.
  std::vector<TMenuItem*> Shown() {
    std::vector<TMenuItem*> out;
    for (int i = 0; i < bar->GetSubMenuCount(); ++i) out.push_back(bar->GetSubMenu(i)->GetItem());
    return out;
  }
  // Opens Plik > Eksport with the keys.
  void OpenTwoLevels() {
    // The first Return opens Plik. Its tag is then set to 3, one short of Eksport's 4, so a single
    // Down lands on Eksport and the second Return opens it. A failed ASSERT here leaves only this
    // helper; the calling test carries on.
    FocusBar();
    PressKey(form.get(), VK_RETURN);
    plik->SetTag(eksport->GetMenuIndex() - 1);
    PressKey(form.get(), VK_DOWN);
    PressKey(form.get(), VK_RETURN);
    ASSERT_EQ(Shown(), (std::vector<TMenuItem*>{plik, eksport}));
  }

  TMainMenu* menu = nullptr;
  // The rows of Plik have the indices Nowy 0, " - " 1, Otwórz 2, "-" 3, Eksport 4 and Zamknij 5.
  // Inserting a row shifts the later ones and changes the walks the tests expect.
  TMenuItem *plik, *nowy, *sepSpaced, *otworz, *sepPlain, *eksport, *doPliku, *doSchowka, *zamknij;
  TMenuItem *pomoc, *oProgramie, *podglad, *strona;
  TEdit* edit1 = nullptr;
  TEdit* edit2 = nullptr;
  TTRVMenu* bar = nullptr;
};

// Checks the parser alone, without a form. In "a&&b&c" the pair becomes a literal "&" and the
// single one marks the c, giving "a&bc" with the accelerator at index 3 of the resulting text, not
// of the caption.
TEST(TRVMenuCaption, AmpersandsGiveTheTextAndTheAccelerator) {
  struct Case {
    const char* caption;
    const char* text;
    // Position in the trimmed text with the markers taken out, so " &Nowy  " gives 0; -1 means no
    // accelerator, and Accel is then 0.
    int pos;
    // A whole code point, since a letter such as ł takes more than one byte in UTF-8. The letter's
    // case is kept here; the bar lowers it when it stores it.
    char32_t accel;
  };
  const Case cases[] = {
      {"&&Plik", "&Plik", -1, 0},   {"Pod&gląd", "Podgląd", 3, U'g'}, {"Zapisz&", "Zapisz", -1, 0},
      {" &Nowy  ", "Nowy", 0, U'N'}, {"a&&b&c", "a&bc", 3, U'c'},     {"&&", "&", -1, 0},
      {"Za&łóż", "Załóż", 2, U'ł'},  {"bez", "bez", -1, 0},            {"&&&x", "&x", 1, U'x'},
  };
  for (const auto& c : cases) {
    TTRVMenuCaption r = PrepareTRVMenuCaption(c.caption);
    EXPECT_EQ(r.Text, c.text) << c.caption;
    EXPECT_EQ(r.AccelPos, c.pos) << c.caption;
    EXPECT_EQ(r.Accel, c.accel) << c.caption;
  }
}

TEST_F(UtrvmenuTest, BarItemsAreMeasuredWithoutAWindowAndStoreLowerCaseAccelerators) {
  TCanvas m;
  // The expected sizes are measured with the bar's own font, otherwise the widths would not be
  // comparable.
  m.SetFont(bar->GetFont());
  EXPECT_EQ(bar->GetItemHeight(), m.TextHeight("Wg") + 5);
  EXPECT_EQ(bar->GetHeight(), bar->GetItemHeight());
  // Text width plus the margin of 16 on both sides and one more pixel at each end.
  EXPECT_EQ(bar->GetItemWidth(0), m.TextWidth("Plik") + 2 * 16 + 2);
  EXPECT_EQ(bar->GetItemAccel(0), U'p');
  EXPECT_EQ(bar->GetItemAccel(2), U'g');
  EXPECT_EQ(bar->RootItemRect(1).Left, bar->GetItemWidth(0));
  // An index past the last item gives an empty rectangle instead of failing.
  EXPECT_EQ(bar->RootItemRect(7).Width(), 0);
  // The underline rows lie inside the text line.
  EXPECT_GE(bar->GetUnderlineTop(), 0);
  EXPECT_GT(bar->GetUnderlineBottom(), bar->GetUnderlineTop());
  EXPECT_LE(bar->GetUnderlineBottom(), m.TextHeight("Wg"));
  // "&&" and a trailing "&" give no accelerator.
  Item(menu->GetItems(), "&&Plik");
  Item(menu->GetItems(), "Zapisz&");
  // The two items were added after the bar got its template, so this also shows that the bar
  // follows later changes to the menu.
  EXPECT_EQ(bar->GetItemAccel(3), 0u);
  EXPECT_EQ(bar->GetItemAccel(4), 0u);
  // One Alt+letter action per bar item, none for an item without an accelerator.
  ASSERT_NE(bar->GetShortcutActions(), nullptr);
  // Three items from SetUp and the two added above.
  ASSERT_EQ(bar->GetShortcutActions()->GetActionCount(), 5);
  EXPECT_EQ(static_cast<TCustomAction*>(bar->GetShortcutActions()->GetAction(0))->GetShortCut(),
            TextToShortCut("Alt+P"));
  EXPECT_EQ(static_cast<TCustomAction*>(bar->GetShortcutActions()->GetAction(3))->GetShortCut(), 0);
}

TEST_F(UtrvmenuTest, TheAcceleratorIsUnderlinedUnderItsOwnPixelsAndAnswersAltLetter) {
  FocusBar();
  // Selects Plik at level 0 without opening it, so the Podgląd item examined below is not the
  // selected one. Focus then goes to edit1, which the bar must later report as the previous
  // control.
  bar->DoSelectItem(0, 0, false);
  edit1->SetFocus();
  QImage img = Grab(bar);
  img.save(QString::fromStdString(PngPath("utrvmenu-bar.png")), "PNG");
  TCanvas m;
  m.SetFont(bar->GetFont());
  const TRect r = bar->RootItemRect(2);
  // Left edge of the text: one pixel, the margin of 16, and one more pixel, the left half of the
  // width formula 2 * 16 + 2.
  const int textLeft = r.Left + 1 + 16 + 1;
  const int textTop = (bar->GetItemHeight() - m.TextHeight("Wg")) / 2;
  // The g starts where "Pod" ends, so the underline has to cover the columns from l up to but not
  // including rr.
  const int l = textLeft + m.TextWidth("Pod"), rr = l + m.TextWidth("g");
  const QRgb ink = Rgb(bar->GetFont()->GetColor());
  for (int y = textTop + bar->GetUnderlineTop(); y < textTop + bar->GetUnderlineBottom(); ++y) {
    for (int x = l; x < rr; ++x) EXPECT_EQ(img.pixel(x, y), ink) << x << "," << y;
    // "Pod" has no descenders: nothing is underlined before the g.
    for (int x = textLeft; x < l - 1; ++x) EXPECT_NE(img.pixel(x, y), ink) << x << "," << y;
  }
  // Every caption fits its item.
  for (int i = 0; i < 3; ++i)
    EXPECT_LE(m.TextWidth(PrepareTRVMenuCaption(menu->GetItems()->GetItem(i)->GetCaption()).Text) + 2 * 16,
              bar->RootItemRect(i).Width());
  // Alt+g from another control opens Podgląd and takes the focus.
  PressKey(form.get(), 'G', {ssAlt});
  EXPECT_EQ(form->GetActiveControl(), bar);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{podglad}));
  EXPECT_EQ(bar->GetPrevControl(), edit1);
}

TEST_F(UtrvmenuTest, AnAcceleratorSharedByTwoItemsSelectsTheNextWithoutOpening) {
  TMenuItem* projekt = Item(menu->GetItems(), "&Projekt");  // shares "p" with Plik
  FocusBar();
  EXPECT_EQ(RootTag(), 0);
  PressKey(form.get(), 'P', {ssAlt});
  // The search starts after the current item and wraps: the selection goes from 0 to 3, back to 0
  // with the second Alt+P, and to 3 again with the plain letter.
  EXPECT_EQ(RootTag(), projekt->GetMenuIndex());
  EXPECT_TRUE(Shown().empty());
  PressKey(form.get(), 'P', {ssAlt});
  EXPECT_EQ(RootTag(), 0);
  TypeText(form.get(), "p");
  EXPECT_EQ(RootTag(), projekt->GetMenuIndex());
  EXPECT_TRUE(Shown().empty());
  // An upper-case letter matches nothing.
  TypeText(form.get(), "P");
  // Had "P" matched, the selection would have moved on from Projekt to Plik.
  EXPECT_EQ(RootTag(), projekt->GetMenuIndex());
  TypeText(form.get(), "O");
  EXPECT_TRUE(Shown().empty());
  // A single match opens its drop-down; inside it the letters search its rows.
  TypeText(form.get(), "o");
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{pomoc}));
  int about = 0;
  // The handler checks that the sender is the menu item itself, not the bar or the drop-down.
  oProgramie->OnClick = [&](TObject* s) {
    EXPECT_EQ(s, oProgramie);
    ++about;
  };
  // Two bar items also answer to "p", but with Pomoc open the letter goes to its rows and runs "O
  // &programie" at once.
  TypeText(form.get(), "p");
  EXPECT_EQ(about, 1);
}

TEST_F(UtrvmenuTest, AnAltLetterTheBarCannotUseGoesOnToTheFocusedControl) {
  std::vector<WORD> keys;
  edit1->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { keys.push_back(k); };
  edit1->SetFocus();
  plik->SetEnabled(false);
  PressKey(form.get(), 'P', {ssAlt});
  EXPECT_EQ(form->GetActiveControl(), edit1);
  // With Plik disabled the bar leaves the key unhandled, so the edit receives it as an ordinary
  // key press.
  EXPECT_EQ(keys, std::vector<WORD>{'P'});
  plik->SetEnabled(true);
  PressKey(form.get(), 'P', {ssAlt});
  EXPECT_EQ(form->GetActiveControl(), bar);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  // Still one key: this time the bar consumed Alt+P and the edit never saw it.
  EXPECT_EQ(keys.size(), 1u);
}

TEST_F(UtrvmenuTest, ClicksOnTheBarOpenSwitchAndCloseDropDowns) {
  ClickAt(bar, Center(0).X, Center(0).Y);
  EXPECT_EQ(form->GetActiveControl(), bar);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  // The drop-down hangs below the item, inside the form.
  TTRVSubMenu* sub = bar->GetSubMenu(0);
  EXPECT_EQ(sub->GetLeft(), bar->RootItemRect(0).Left);
  // The drop-down's position is in the form's coordinates, hence the bar's own top is added to the
  // item height.
  EXPECT_EQ(sub->GetTop(), bar->GetTop() + bar->GetItemHeight());
  ClickAt(bar, Center(1).X, Center(1).Y);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{pomoc}));
  ClickAt(bar, Center(1).X, Center(1).Y);
  EXPECT_TRUE(Shown().empty());
  // Closing by a second click on the same item keeps that item selected.
  EXPECT_EQ(RootTag(), 1);
  // Points on the bar's first row and column hit nothing.
  EXPECT_EQ(bar->TestMouseHit(0, 5), nullptr);
  EXPECT_EQ(bar->TestMouseHit(5, 0), nullptr);
  EXPECT_EQ(bar->TestMouseHit(1, 5), plik);
}

TEST_F(UtrvmenuTest, KeysWalkTheLevelsAndRightClosesTheDeepestOfTwo) {
  OpenTwoLevels();
  PressKey(form.get(), VK_RIGHT);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  // Closing the inner level leaves its parent row selected, so Return would open the same one
  // again.
  EXPECT_EQ(plik->GetTag(), eksport->GetMenuIndex());
  // With one level open Right moves to the next bar item and opens it.
  PressKey(form.get(), VK_RIGHT);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{pomoc}));
  PressKey(form.get(), VK_LEFT);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  // Escape with a drop-down open only closes it and keeps the focus on the bar. With nothing open
  // it gives the focus away, as the Tab test shows.
  PressKey(form.get(), VK_ESCAPE);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(form->GetActiveControl(), bar);
  // Without a drop-down Left wraps to the last item, selected without opening.
  PressKey(form.get(), VK_LEFT);
  // From item 0 to item 2, the last of the three.
  EXPECT_EQ(RootTag(), podglad->GetMenuIndex());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(UtrvmenuTest, UpAndDownReachASpacedSeparatorButSkipAPlainOne) {
  FocusBar();
  PressKey(form.get(), VK_RETURN);
  ASSERT_EQ(plik->GetTag(), 0);
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    PressKey(form.get(), VK_DOWN);
    seen.push_back(plik->GetTag());
  }
  const int sp = sepSpaced->GetMenuIndex(), ot = otworz->GetMenuIndex(), ek = eksport->GetMenuIndex(),
            za = zamknij->GetMenuIndex();
  // Starting at 0, the five steps give 1, 2, 4, 5 and 0: row 3, the plain separator, is passed
  // over and the end wraps to the start.
  EXPECT_EQ(seen, (std::vector<int>{sp, ot, ek, za, 0}));
  PressKey(form.get(), VK_UP);
  // Up wraps the other way, from 0 to 5. The next two steps give 4 and then 2, again passing row
  // 3.
  EXPECT_EQ(plik->GetTag(), za);
  PressKey(form.get(), VK_UP);
  PressKey(form.get(), VK_UP);
  EXPECT_EQ(plik->GetTag(), ot);
  // Drawn: " - " is a separator line, "-" gets no frame even when hot.
  TTRVSubMenu* sub = bar->GetSubMenu(0);
  QImage img = Grab(sub);
  img.save(QString::fromStdString(PngPath("utrvmenu-dropdown.png")), "PNG");
  const TRect spaced = sub->ItemRect(sp);
  const int mid = spaced.Top + spaced.Height() / 2;
  // ItemRect is in client coordinates while the grabbed image includes the drop-down's edge, so 3
  // is added to both coordinates. The separator is a grey line with a white one directly below it.
  EXPECT_EQ(img.pixel(3 + 5, 3 + mid), Rgb(clGray));
  EXPECT_EQ(img.pixel(3 + 5, 3 + mid + 1), Rgb(clWhite));
  const TRect plain = sub->ItemRect(sepPlain->GetMenuIndex());
  // Two moves are needed because a row becomes hot only after the mouse has really travelled; the
  // second adds 4 + 2 = 6 pixels.
  MouseAt(sub, MouseAction::Move, 10, plain.Top + 2);
  MouseAt(sub, MouseAction::Move, 14, plain.Top + 4);
  // The mouse can make a plain separator hot although the keys skip it; only its frame is left
  // out.
  EXPECT_EQ(sub->GetHotItem(), sepPlain->GetMenuIndex());
  EXPECT_NE(Grab(sub).pixel(3 + plain.Left, 3 + plain.Top), Rgb(clWhite));
  MouseAt(sub, MouseAction::Move, 10, spaced.Top + 2);
  EXPECT_EQ(sub->GetHotItem(), sp);
  EXPECT_EQ(Grab(sub).pixel(3 + spaced.Left, 3 + spaced.Top + 3), Rgb(clWhite));
  // The caption of every row fits the drop-down.
  TCanvas m;
  m.SetFont(bar->GetFont());
  for (int i = 0; i < plik->GetCount(); ++i)
    EXPECT_LE(m.TextWidth(PrepareTRVMenuCaption(plik->GetItem(i)->GetCaption()).Text) + 16 + 1,
              sub->GetClientWidth());
}

TEST_F(UtrvmenuTest, TheHotFrameWaitsUntilTheMouseHasMoved) {
  // The first move only gives a starting point, so a menu appearing under a resting mouse lights
  // nothing.
  MouseAt(bar, MouseAction::Move, Center(1).X, Center(1).Y);
  EXPECT_EQ(bar->GetHotItem(), -1);
  MouseAt(bar, MouseAction::Move, Center(1).X + 1, Center(1).Y + 1);
  EXPECT_EQ(bar->GetHotItem(), -1);  // 1 + 1 < 3
  MouseAt(bar, MouseAction::Move, Center(1).X + 2, Center(1).Y);
  // The steps add up: 1 + 1 and then 1 + 1 make 4, which passes the limit of 3, though the pointer
  // is now only 2 pixels from where it started.
  EXPECT_EQ(bar->GetHotItem(), 1);
  EXPECT_TRUE(bar->GetMouseCapture());
  MouseAt(bar, MouseAction::Move, Center(0).X, Center(0).Y);
  EXPECT_EQ(bar->GetHotItem(), 0);
  // Leaving the bar clears the hot item and the capture.
  QEvent leave(QEvent::Leave);
  // sendEvent delivers the event before it returns, so the checks can follow directly.
  QApplication::sendEvent(bar->Widget(), &leave);
  EXPECT_EQ(bar->GetHotItem(), -1);
  EXPECT_FALSE(bar->GetMouseCapture());
}

TEST_F(UtrvmenuTest, LeavesRunTheirClickUnderTheExecutingCountAndShowAnErrorOnce) {
  std::vector<bool> executing;
  // Records the flag from inside the click, the only moment at which it should be true.
  nowy->OnClick = [&](TObject*) { executing.push_back(bar->GetExecuting()); };
  zamknij->OnClick = [&](TObject*) { throw Exception("Nie można zamknąć okna"); };
  FocusBar();
  PressKey(form.get(), VK_RETURN);
  // The first Return opened Plik with row 0 selected, so this one runs Nowy.
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ(executing, std::vector<bool>{true});
  EXPECT_FALSE(bar->GetExecuting());
  // The command leaves the menu open and focused.
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  EXPECT_EQ(form->GetActiveControl(), bar);
  // A leaf without OnClick does nothing.
  plik->SetTag(otworz->GetMenuIndex());
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  EXPECT_TRUE(TakeExceptions().empty());
  plik->SetTag(zamknij->GetMenuIndex());
  PressKey(form.get(), VK_RETURN);
  auto shownNow = TakeExceptions();
  // The exception does not escape PressKey; it is shown to the user exactly once.
  ASSERT_EQ(shownNow.size(), 1u);
  EXPECT_EQ(shownNow[0].message, "Nie można zamknąć okna");
  // The executing state must be undone even when the handler throws, or the bar would stay marked
  // as busy.
  EXPECT_FALSE(bar->GetExecuting());
  PressKey(form.get(), VK_DOWN);
  // Zamknij is the last row, so Down wraps to 0, which also proves that the menu still takes keys
  // after the error.
  EXPECT_EQ(plik->GetTag(), 0);
}

TEST_F(UtrvmenuTest, ALeafWhoseCommandTakesTheFocusAwayClosesTheDropDownItWasClickedIn) {
  // The focus change closes the drop-down while that drop-down is still handling the click.
  nowy->OnClick = [&](TObject*) { edit1->SetFocus(); };
  ClickAt(bar, Center(0).X, Center(0).Y);
  ASSERT_EQ(Shown(), (std::vector<TMenuItem*>{plik}));
  TTRVSubMenu* sub = bar->GetSubMenu(0);
  const TRect r = sub->ItemRect(nowy->GetMenuIndex());
  // The sub pointer is not used after this click, because the drop-down it points to gets closed.
  ClickAt(sub, 20, r.Top + r.Height() / 2);
  Application->ProcessMessages();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(form->GetActiveControl(), edit1);
  EXPECT_FALSE(bar->GetExecuting());
}

TEST_F(UtrvmenuTest, FocusOutAndBackReopensThePathUnlessTheBarSelectionChanged) {
  edit2->SetFocus();
  OpenTwoLevels();
  edit1->SetFocus();
  EXPECT_TRUE(Shown().empty());
  // The path has one index per level: bar item 0, then row 4 of Plik.
  EXPECT_EQ(bar->RememberedPath(), (std::vector<int>{0, eksport->GetMenuIndex()}));
  FocusBar();
  EXPECT_EQ(Shown(), (std::vector<TMenuItem*>{plik, eksport}));
  edit1->SetFocus();
  // The remembered path begins with 0. With the bar's selection now 1 it no longer fits, so
  // returning to the bar opens nothing.
  menu->GetItems()->SetTag(1);
  FocusBar();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(UtrvmenuTest, TabGivesTheFocusBackOrOnlyCallsOnDefocus) {
  edit2->SetFocus();
  FocusBar();
  EXPECT_EQ(bar->GetPrevControl(), edit2);
  PressKey(form.get(), VK_TAB);
  EXPECT_EQ(form->GetActiveControl(), edit2);
  FocusBar();
  std::vector<TWinControl*> asked;
  // Once a handler is set, the bar only names the proposed target and keeps the focus; moving it
  // is up to the handler.
  bar->OnDefocus = [&](TTRVMenu* s, TWinControl* target) {
    EXPECT_EQ(s, bar);
    asked.push_back(target);
  };
  PressKey(form.get(), VK_TAB);
  EXPECT_EQ(asked, std::vector<TWinControl*>{edit2});
  EXPECT_EQ(form->GetActiveControl(), bar);
  // Without a usable previous control the first tab stop is the target.
  edit2->SetEnabled(false);
  // Escape with no drop-down open asks for a target just as Tab does.
  PressKey(form.get(), VK_ESCAPE);
  EXPECT_EQ(asked.back(), edit1);
}

TEST_F(UtrvmenuTest, SettersClampTheirValues) {
  // Pointers to member functions let one loop drive three setters. The rows show a range of 0 to
  // 1000 for margins, 1 to 100 for the icon width and a minimum of 1 for the icon height.
  struct Case {
    void (TTRVMenu::*set)(int);
    int (TTRVMenu::*get)() const;
    int value, stored;
  };
  const Case cases[] = {
      {&TTRVMenu::SetMargins, &TTRVMenu::GetMargins, -5, 0},
      {&TTRVMenu::SetMargins, &TTRVMenu::GetMargins, 2000, 1000},
      {&TTRVMenu::SetIconWidth, &TTRVMenu::GetIconWidth, 500, 100},
      {&TTRVMenu::SetIconWidth, &TTRVMenu::GetIconWidth, 0, 1},
      {&TTRVMenu::SetIconHeight, &TTRVMenu::GetIconHeight, -3, 1},
      {&TTRVMenu::SetIconHeight, &TTRVMenu::GetIconHeight, 40, 40},
  };
  // The rows share one bar and run in order, so the margins are left at 1000, which the width
  // check after the loop relies on.
  for (const auto& c : cases) {
    (bar->*c.set)(c.value);
    EXPECT_EQ((bar->*c.get)(), c.stored) << c.value;
  }
  // Margins change the measured widths.
  TCanvas m;
  m.SetFont(bar->GetFont());
  EXPECT_EQ(bar->GetItemWidth(0), m.TextWidth("Plik") + 2 * 1000 + 2);
}

TEST_F(UtrvmenuTest, AFreedTemplateLeavesAnEmptyBar) {
  OpenTwoLevels();
  // Deleting the template with two levels open must clear the bar's pointer to it and close both
  // drop-downs. The item pointers of the fixture are not used after this.
  delete menu;
  menu = nullptr;
  EXPECT_EQ(bar->GetMenuTemplate(), nullptr);
  EXPECT_EQ(bar->GetSubMenuCount(), 0);
  QImage img = Grab(bar);
  // The middle of the former first item shows plain background, so no caption or frame is painted
  // there.
  EXPECT_EQ(img.pixel(Center(0).X, Center(0).Y), Rgb(bar->GetColor()));
  // None of these keys may touch the deleted menu; the letter and the click after them check the
  // same.
  for (WORD k : {VK_RETURN, VK_DOWN, VK_LEFT, VK_ESCAPE}) PressKey(form.get(), k);
  TypeText(form.get(), "p");
  ClickAt(bar, 20, 10);
  EXPECT_EQ(bar->TestMouseHit(20, 10), nullptr);
}

TEST_F(UtrvmenuTest, DropDownsStayInsideTheParent) {
  // A narrow, low form: the drop-downs of the last item move left and up.
  form->SetBounds(40, 40, 300, 120);
  Item(strona, "Ustawienia wydruku strony poziomo");
  // Giving Strona children turns it from a command into a row with a level of its own.
  for (int i = 0; i < 4; ++i) Item(strona, "Pozycja numer " + std::to_string(i + 1));
  FocusBar();
  bar->DoSelectItem(0, podglad->GetMenuIndex(), true);
  // The arguments are the level, the index in it and whether to open. Level 0 has to be open
  // first, since this index 0 means the Strona row inside Podgląd.
  bar->DoSelectItem(1, 0, true);
  ASSERT_EQ(Shown(), (std::vector<TMenuItem*>{podglad, strona}));
  // The limits are the form's client size, because the drop-downs lie inside the form and are not
  // windows of their own on the screen.
  const int cw = form->GetClientWidth(), ch = form->GetClientHeight();
  for (int i = 0; i < 2; ++i) {
    TTRVSubMenu* s = bar->GetSubMenu(i);
    EXPECT_GE(s->GetLeft(), 0);
    EXPECT_GE(s->GetTop(), 0);
    EXPECT_LE(s->GetLeft() + s->GetWidth(), cw);
    EXPECT_LE(s->GetTop() + s->GetHeight(), ch);
  }
  TTRVSubMenu* deep = bar->GetSubMenu(1);
  // Wider than half of the 300 pixel form, so the deeper drop-down is really forced against the
  // edge.
  EXPECT_GT(deep->GetWidth(), 150);
  EXPECT_EQ(deep->GetLeft() + deep->GetWidth(), cw);  // moved left to end at the edge
  EXPECT_EQ(deep->GetTop() + deep->GetHeight(), ch);  // moved up likewise
  // The later drop-down takes the mouse where both lie.
  TPoint p = deep->ClientToParent(TPoint(10, 10), form.get());
  EXPECT_EQ(bar->FindMouseHitSubMenu(p.X, p.Y), deep);
  QImage img = Grab(form.get());
  img.save(QString::fromStdString(PngPath("utrvmenu-form.png")), "PNG");
}

// Adds an image list with a single 16 x 16 picture, so 0 is the only image index in range.
class UtrvmenuIconTest : public UtrvmenuTest {
protected:
  void SetUp() override {
    UtrvmenuTest::SetUp();
    images = std::make_unique<TImageList>(nullptr);
    images->SetSize(16, 16);
    // The left eight columns are a solid colour. The right eight are fuchsia, which AddMasked
    // turns into transparency, so one picture tests both drawing and background.
    TBitmap b(16, 16);
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 16; ++y) b.GetCanvas()->SetPixel(x, y, x < 8 ? RGB(240, 30, 0) : clFuchsia);
    images->AddMasked(&b, clFuchsia);
  }
  void TearDown() override {
    images.reset();
    UtrvmenuTest::TearDown();
  }
  // Owned by the fixture, as the list has no component owner; the menu items are handed only the
  // raw pointer.
  std::unique_ptr<TImageList> images;
};

TEST_F(UtrvmenuIconTest, WithoutImagesInRangeThereIsNoIconColumn) {
  plik->SetSubMenuImages(images.get());
  nowy->SetImageIndex(3);  // beyond the list
  FocusBar();
  PressKey(form.get(), VK_RETURN);
  TTRVSubMenu* sub = bar->GetSubMenu(0);
  EXPECT_FALSE(sub->GetIconColumn());
  QImage img = Grab(sub);
  // The first ink of the second row's text starts at Margins + 1 from the row's x (1).
  const TRect r = sub->ItemRect(otworz->GetMenuIndex());
  // Scans column by column from the left and stops at the first dark pixel, which is the left edge
  // of the text.
  int first = -1;
  for (int x = 0; x < sub->GetClientWidth() && first < 0; ++x)
    for (int y = r.Top; y < r.Bottom; ++y)
      if (qGray(img.pixel(3 + x, 3 + y)) < 100) {
        first = x;
        break;
      }
  EXPECT_GE(first, 1 + 16 + 1);
  // Up to two pixels of slack, because a glyph need not start exactly at its origin.
  EXPECT_LE(first, 1 + 16 + 1 + 2);
  // An image in range makes the column, and the images come from the nearest parent.
  bar->CloseUp();
  nowy->SetImageIndex(0);
  // A temporary drop-down is enough to ask which list Plik's rows would use.
  EXPECT_EQ(TTRVSubMenu(nullptr, bar, 0, plik).GetParentImages(), images.get());
}

TEST_F(UtrvmenuIconTest, ADisabledRowsIconIsGreyOnAnUnchangedBackground) {
  // Plik has no list of its own here, so the lookup has to go on to the root item.
  menu->GetItems()->SetSubMenuImages(images.get());  // found up the chain
  nowy->SetImageIndex(0);
  otworz->SetImageIndex(0);
  otworz->SetEnabled(false);
  FocusBar();
  PressKey(form.get(), VK_RETURN);
  TTRVSubMenu* sub = bar->GetSubMenu(0);
  ASSERT_TRUE(sub->GetIconColumn());
  // The icon height of 16 plus 2.
  EXPECT_GE(sub->GetRowHeight(), 18);
  PressKey(form.get(), VK_DOWN);
  PressKey(form.get(), VK_DOWN);
  // The selection goes from 0 to 1, 2 and then 4, since the plain separator is skipped, and ends
  // on Eksport, so no selection colouring disturbs the icons being compared.
  PressKey(form.get(), VK_DOWN);  // away from both rows
  QImage img = Grab(sub);
  img.save(QString::fromStdString(PngPath("utrvmenu-icons.png")), "PNG");
  // Reads a pixel of a row's icon: 3 for the edge, 1 for the row's left, 3 before the icon, and
  // the icon centred in the row's height.
  auto iconAt = [&](TMenuItem* item, int x, int y) {
    TRect r = sub->ItemRect(item->GetMenuIndex());
    return img.pixel(3 + 1 + 3 + x, 3 + r.Top + (r.Height() - 16) / 2 + y);
  };
  // The expected grey is the plain average of the three channels, 270 / 3 = 90, with no weighting
  // by brightness.
  const int g = (240 + 30 + 0) / 3;
  EXPECT_EQ(iconAt(nowy, 3, 5), qRgb(240, 30, 0));
  EXPECT_EQ(iconAt(otworz, 3, 5), qRgb(g, g, g));
  // Column 12 lies in the transparent half, so greying the icon must leave the drop-down's own
  // colour there.
  EXPECT_EQ(iconAt(otworz, 12, 5), Rgb(sub->GetColor()));
  // Clicking a disabled row or a plain separator changes nothing.
  const int tag = plik->GetTag();
  for (TMenuItem* it : {otworz, sepPlain}) {
    TRect r = sub->ItemRect(it->GetMenuIndex());
    ClickAt(sub, 20, r.Top + r.Height() / 2);
    // The selection stays on Eksport, where the Down keys left it.
    EXPECT_EQ(plik->GetTag(), tag);
    EXPECT_EQ(bar->GetSubMenuCount(), 1);
  }
  // A click on an enabled row with children opens the next level beside it.
  TRect er = sub->ItemRect(eksport->GetMenuIndex());
  ClickAt(sub, 20, er.Top + er.Height() / 2);
  ASSERT_EQ(Shown(), (std::vector<TMenuItem*>{plik, eksport}));
  // The next level starts 3 pixels right of the row and 3 below its top, converted from the
  // drop-down's client area to the form.
  TPoint beside = sub->ClientToParent(TPoint(er.Right + 3, er.Top + 3), form.get());
  EXPECT_EQ(bar->GetSubMenu(1)->GetLeft(), beside.X);
  EXPECT_EQ(bar->GetSubMenu(1)->GetTop(), beside.Y);
}

}  // namespace
