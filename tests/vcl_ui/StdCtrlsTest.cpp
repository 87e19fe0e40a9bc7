// The standard controls, menus, dialogs, the clipboard and form images.
#include "tests/support/FormularzTest.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/ActnList.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/Clipbrd.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QImage>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <thread>

using namespace trvtest;

namespace {

class StdCtrlsTest : public FormularzTest {
protected:
  // The position and size are fixed because tests below depend on them; the saved picture, for
  // one, must measure 400 by 300.
  void SetUp() override {
    ZacznijZFormularzem(50, 50, 400, 300);
  }
  // The form owns the control, so the tests never delete what they make here. The control keeps
  // its default bounds, so tests that click several of them place them first.
  template <class T>
  T* Make(TWinControl* parent = nullptr) {
    auto* c = new T(form.get());
    c->SetParent(parent ? parent : form.get());
    return c;
  }
};

TEST_F(StdCtrlsTest, EditKeepsItsTextWithOrWithoutAWidget) {
  auto* e = Make<TEdit>();
  int changes = 0;
  e->OnChange = [&](TObject*) { ++changes; };
  e->SetText("przed");
  EXPECT_EQ(changes, 1);
  // Storing the text that is already there is no change, so OnChange stays silent.
  e->SetText("przed");
  EXPECT_EQ(changes, 1);
  form->Show();
  EXPECT_EQ(e->GetText(), "przed");
  e->SetFocus();
  e->SelectAll();
  TypeText(form.get(), "Zażółć");
  EXPECT_EQ(e->GetText(), "Zażółć");
  EXPECT_TRUE(e->GetModified());
  // The first letter replaces the selection in one change, and the other five add one each: six on
  // top of the one from SetText.
  EXPECT_EQ(changes, 1 + 6);
  // Positions count characters from 0, not bytes: 1 and 3 in "Zażółć" skip the Z and take "ażó",
  // though each of those accented letters is two bytes in UTF-8.
  e->SetSelStart(1);
  e->SetSelLength(3);
  EXPECT_EQ(e->GetSelText(), "ażó");
  PressKey(form.get(), VK_BACK);
  EXPECT_EQ(e->GetText(), "Złć");

  // The case applies at once to the text already there, and afterwards to what is typed.
  e->SetCharCase(ecUpperCase);
  EXPECT_EQ(e->GetText(), "ZŁĆ");
  e->SetSelStart(1);
  TypeText(form.get(), "ą");
  EXPECT_EQ(e->GetText(), "ZĄŁĆ");
  // The text already has four characters, so the next one typed is dropped.
  e->SetMaxLength(4);
  TypeText(form.get(), "x");
  EXPECT_EQ(e->GetText(), "ZĄŁĆ");
}

// The limit holds back typing and pasting only: a longer text the program
// put in may be shortened or kept as long, never lengthened, and undo gives
// back what the user deleted.
TEST_F(StdCtrlsTest, AnEditsLimitHoldsBackOnlyWhatTheUserPutsIn) {
  auto* e = Make<TEdit>();
  e->SetMaxLength(4);
  form->Show();
  e->SetText("Gdańsk Główny");
  e->SetFocus();
  // Checks that go through the Qt widget show that it and the control hold the same text, not just
  // that the control remembers it.
  auto* le = static_cast<QLineEdit*>(e->Widget());
  EXPECT_EQ(le->text().toStdString(), "Gdańsk Główny");
  // One character typed over another keeps the length; the next would lengthen it.
  e->SetSelStart(0);
  e->SetSelLength(1);
  // X replaces the selected G, and the length stays 13. Y would make it 14, above the limit of 4,
  // and is dropped.
  TypeText(form.get(), "XY");
  EXPECT_EQ(e->GetText(), "Xdańsk Główny");
  PressKey(form.get(), VK_END);
  PressKey(form.get(), VK_BACK);
  EXPECT_EQ(e->GetText(), "Xdańsk Główn");
  // Undo takes the text from 12 back to 13 characters, both far above the limit, so it must not be
  // treated as typing.
  PressKey(form.get(), 'Z', {ssCtrl});
  EXPECT_EQ(e->GetText(), "Xdańsk Główny");
  // A paste fits what room there is, never half of a character.
  e->SetText("ab");
  PressKey(form.get(), VK_END);
  // With "ab" in place there is room for two of the three pasted characters. The emoji counts as
  // one although it takes two UTF-16 units; counting units would leave no room for the "ż".
  QApplication::clipboard()->setText(QString::fromUtf8("😀ż😀"));
  PressKey(form.get(), 'V', {ssCtrl});
  EXPECT_EQ(e->GetText(), "ab😀ż");
  EXPECT_EQ(le->text().toStdString(), "ab😀ż");
}

// What the program puts in while the user types (a handler of the change
// completing the text) is kept whole too.
TEST_F(StdCtrlsTest, AComboKeepsWhatItsChangeHandlerPutsInWhole) {
  auto* c = Make<TComboBox>();
  c->SetMaxLength(3);
  // The handler changes the text it is being told about. Its own text is no longer "gd", so it
  // does not set the text again if it is called once more.
  c->OnChange = [c](TObject*) {
    if (c->GetText() == "gd") c->SetText("Gdańsk Główny");
  };
  form->Show();
  c->SetFocus();
  TypeText(form.get(), "gd");
  EXPECT_EQ(c->GetText(), "Gdańsk Główny");
  // The combo's inner line edit must hold all 13 characters too, although the limit is 3 and the
  // change began with typing.
  EXPECT_EQ(static_cast<QComboBox*>(c->Widget())->lineEdit()->text().toStdString(), "Gdańsk Główny");
}

TEST_F(StdCtrlsTest, ANulPutIntoATextIsRefused) {
  auto* e = Make<TEdit>();
  auto* m = Make<TMemo>();
  m->SetTop(100);
  form->Show();
  // The nul is joined on as a QChar, because fromUtf8 reads a C string and would stop at a nul
  // inside the literal.
  const QString zNul = QString::fromUtf8("Kłos") + QChar(0) + QString::fromUtf8("ż");
  // Inserting through the widget goes round the control's setters, as a paste would. Only the nul
  // is dropped; the "ż" after it is kept.
  static_cast<QLineEdit*>(e->Widget())->insert(zNul);
  EXPECT_EQ(e->GetText(), "Kłosż");
  EXPECT_EQ(static_cast<QLineEdit*>(e->Widget())->text().toStdString(), "Kłosż");
  static_cast<QPlainTextEdit*>(m->Widget())->insertPlainText(zNul);
  EXPECT_EQ(m->GetText(), "Kłosż");
}

// A memo keeps what the user puts in composed, as the edits do: a letter
// pasted with its accent apart is the one letter.
TEST_F(StdCtrlsTest, AMemoKeepsPastedLettersComposed) {
  auto* m = Make<TMemo>();
  form->Show();
  m->SetFocus();
  // The accents follow their letters as combining marks, while Ł and ł have no such decomposition
  // and are written whole. The single line feed has to come back as CR LF.
  QApplication::clipboard()->setText(QString::fromUtf8("\u0141o\u0301dz\u0301\nZ\u0307o\u0301\u0142c\u0301"));
  PressKey(form.get(), 'V', {ssCtrl});
  EXPECT_EQ(m->GetText(), "Łódź\r\nŻółć");
  EXPECT_EQ(m->GetLines()->Get(1), "Żółć");
}

// Positions and lengths of a selection count characters: a letter outside
// the basic plane (an emoji) is one, so a selection never takes half of it
// and what replaces it is stored whole, in an edit and in a memo alike.
TEST_F(StdCtrlsTest, SelectionsCountAnEmojiAsOneCharacter) {
  auto* e = Make<TEdit>();
  auto* m = Make<TMemo>();
  m->SetTop(60);
  const std::pair<TWinControl*, std::string> przypadki[] = {{e, "a😀bc"}, {m, "x\r\na😀bc"}};
  for (const auto& [c, tekst] : przypadki) {
    SCOPED_TRACE(tekst);
    // In the memo "x\r\n" comes before the tested line and counts as three characters, the break
    // being two, so all its positions shift by 3.
    const int przed = c == e ? 0 : 3;
    // The init-capture c = c makes an ordinary variable of the structured binding, which a C++17
    // lambda cannot capture directly.
    auto selStart = [&, c = c] { return c == e ? e->GetSelStart() : m->GetSelStart(); };
    // The start is set before the length, because the length is counted from the start then in
    // force.
    auto zaznacz = [&, c = c](int od, int ile) {
      if (c == e) {
        e->SetSelStart(od);
        e->SetSelLength(ile);
      } else {
        m->SetSelStart(od);
        m->SetSelLength(ile);
      }
    };
    auto zaznaczone = [&, c = c] { return c == e ? e->GetSelText() : m->GetSelText(); };
    c->SetText(tekst);
    form->Show();
    c->SetFocus();
    // In "a😀bc" the b is character 2. Counted in UTF-16 units, position 2 would fall inside the
    // emoji.
    zaznacz(przed + 2, 1);
    EXPECT_EQ(zaznaczone(), "b");
    zaznacz(przed + 1, 1);
    EXPECT_EQ(zaznaczone(), "😀");
    TypeText(form.get(), "ź");
    EXPECT_EQ(c->GetText(), c == e ? "aźbc" : "x\r\naźbc");
    c->SetText(tekst);
    // End stops at the end of a line; in the memo, Ctrl+End is needed to reach the end of the
    // whole text.
    PressKey(form.get(), VK_END, c == e ? TShiftState{} : TShiftState{ssCtrl});
    EXPECT_EQ(selStart(), przed + 4);
    // From the end, two steps left pass c and b and stop right after the emoji, at character 2 of
    // the line.
    PressKey(form.get(), VK_LEFT);
    PressKey(form.get(), VK_LEFT);
    EXPECT_EQ(selStart(), przed + 2);
  }
  // Without a widget the same counts hold.
  TEdit bez(nullptr);
  bez.SetText("😀ab");
  bez.SelectAll();
  EXPECT_EQ(bez.GetSelLength(), 3);
  bez.SetSelStart(1);
  bez.SetSelLength(1);
  EXPECT_EQ(bez.GetSelText(), "a");
  // Replacing the selected "a" must find the same place with no widget to ask: after one
  // character, not after the emoji's four bytes.
  bez.SetSelText("ż");
  EXPECT_EQ(bez.GetText(), "😀żb");
}

TEST_F(StdCtrlsTest, MemoJoinsLinesWithCrLfAndCountsBreaksTwice) {
  auto* m = Make<TMemo>();
  m->GetLines()->Add("pierwsza");
  m->GetLines()->Add("druga");
  EXPECT_EQ(m->GetText(), "pierwsza\r\ndruga");
  form->Show();
  m->SetFocus();
  // "pierwsza" has 8 characters and the break counts as 2, so position 10 is the start of "druga".
  m->SetSelStart(10);
  EXPECT_EQ(m->GetSelStart(), 10);
  TypeText(form.get(), "X");
  EXPECT_EQ(m->GetLines()->Get(1), "Xdruga");
  // The caret stands after the X just typed, so Enter splits "Xdruga" into "X" and "druga".
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ(m->GetLines()->GetCount(), 3);
  EXPECT_EQ(m->GetText(), "pierwsza\r\nX\r\ndruga");

  // Without WantReturns Enter belongs to the form (the default button).
  m->SetWantReturns(false);
  auto* ok = Make<TButton>();
  ok->SetDefault(true);
  int pressed = 0;
  ok->OnClick = [&](TObject*) { ++pressed; };
  m->SetFocus();
  // The memo has the focus, yet Enter reaches the default button, and the unchanged line count
  // shows that no break was inserted as well.
  PressKey(form.get(), VK_RETURN);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(m->GetLines()->GetCount(), 3);
}

TEST_F(StdCtrlsTest, CheckBoxAndRadioButtonsFireOnClickOnEveryChange) {
  auto* cb = Make<TCheckBox>();
  cb->SetCaption("Aktywny");
  int clicks = 0;
  cb->OnClick = [&](TObject*) { ++clicks; };
  // Setting the state from code raises OnClick just as a mouse click does. Code that sets a check
  // box must expect its handler to run.
  cb->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  form->Show();
  Click(cb);
  EXPECT_FALSE(cb->GetChecked());
  EXPECT_EQ(clicks, 2);
  // With the grey state allowed, a click goes from unchecked to grey and from grey to checked.
  cb->SetAllowGrayed(true);
  Click(cb);
  EXPECT_EQ(cb->GetState(), cbGrayed);
  Click(cb);
  EXPECT_EQ(cb->GetState(), cbChecked);

  auto* r1 = Make<TRadioButton>();
  auto* r2 = Make<TRadioButton>();
  // The buttons are placed apart so that each click lands on the one meant.
  r1->SetBounds(0, 40, 100, 17);
  r2->SetBounds(0, 60, 100, 17);
  int r2clicks = 0;
  r2->OnClick = [&](TObject*) { ++r2clicks; };
  r1->SetChecked(true);
  // Both buttons have the same parent, which makes them one group: checking r2 unchecks r1.
  Click(r2);
  EXPECT_TRUE(r2->GetChecked());
  EXPECT_FALSE(r1->GetChecked());
  EXPECT_EQ(r2clicks, 1);
  // A click on the checked button keeps it checked.
  Click(r2);
  EXPECT_TRUE(r2->GetChecked());
  // The tab stop moves with the check, so Tab enters the group at its chosen button.
  EXPECT_TRUE(r2->GetTabStop());
  EXPECT_FALSE(r1->GetTabStop());
}

TEST_F(StdCtrlsTest, RadioGroupSelectsByIndexAndByClick) {
  auto* g = Make<TRadioGroup>();
  g->SetCaption("Kodowanie");
  g->SetBounds(10, 10, 200, 120);
  g->GetItems()->Add("Windows");
  g->GetItems()->Add("Latin II");
  g->GetItems()->Add("Mazovia");
  int clicks = 0;
  g->OnClick = [&](TObject*) { ++clicks; };
  // Choosing by index from code raises OnClick, unlike the combo and list boxes below, where it
  // stays silent.
  g->SetItemIndex(1);
  EXPECT_TRUE(g->GetButton(1)->GetChecked());
  EXPECT_EQ(clicks, 1);
  form->Show();
  Click(g->GetButton(2));
  EXPECT_EQ(g->GetItemIndex(), 2);
  EXPECT_FALSE(g->GetButton(1)->GetChecked());
  EXPECT_EQ(clicks, 2);
  // The buttons share the box below its caption.
  EXPECT_GT(g->GetButton(0)->GetTop(), 8);
  // The last button has to end inside the box's height of 120.
  EXPECT_LE(g->GetButton(2)->GetTop() + g->GetButton(2)->GetHeight(), g->GetHeight());
}

TEST_F(StdCtrlsTest, ComboBoxSelectsItemsAndReportsUserChoices) {
  auto* c = Make<TComboBox>();
  c->SetStyle(csDropDownList);
  c->GetItems()->Add("Przelew");
  c->GetItems()->Add("Gotówka");
  c->GetItems()->Add("Karta");
  std::vector<std::string> log;
  c->OnChange = [&](TObject*) { log.push_back("change " + c->GetText()); };
  c->OnClick = [&](TObject*) { log.push_back("click"); };
  c->OnDropDown = [&](TObject*) { log.push_back("drop"); };
  c->OnCloseUp = [&](TObject*) { log.push_back("closeup"); };
  // A choice made by the program raises no event; the log stays empty until the user acts.
  c->SetItemIndex(1);
  EXPECT_EQ(c->GetText(), "Gotówka");
  EXPECT_TRUE(log.empty());
  form->Show();
  c->SetFocus();
  PressKey(form.get(), VK_DOWN);
  EXPECT_EQ(c->GetItemIndex(), 2);
  // OnClick comes before OnChange, and by then GetText already returns the new item.
  EXPECT_EQ(log, (std::vector<std::string>{"click", "change Karta"}));
  c->SetDroppedDown(true);
  EXPECT_TRUE(c->GetDroppedDown());
  c->SetDroppedDown(false);
  EXPECT_FALSE(c->GetDroppedDown());
  EXPECT_EQ(log.back(), "closeup");
  // Opening and closing the list from code raises both events, the drop before the close-up.
  EXPECT_EQ(log[log.size() - 2], "drop");

  // A text equal to an item's selects that item. Deleting the selected item afterwards leaves no
  // selection, which is -1.
  c->SetText("Karta");
  EXPECT_EQ(c->GetItemIndex(), 2);
  c->GetItems()->Delete(2);
  EXPECT_EQ(c->GetItemIndex(), -1);

  // This combo keeps its default style, which accepts typing. A text that matches no item is kept,
  // with the index at -1.
  auto* e = Make<TComboBox>();
  e->GetItems()->Add("a");
  e->SetFocus();
  TypeText(form.get(), "xy");
  EXPECT_EQ(e->GetText(), "xy");
  EXPECT_EQ(e->GetItemIndex(), -1);
}

TEST_F(StdCtrlsTest, ListBoxSelection) {
  auto* l = Make<TListBox>();
  for (const char* s : {"jeden", "dwa", "trzy"}) l->GetItems()->Add(s);
  int clicks = 0;
  l->OnClick = [&](TObject*) { ++clicks; };
  l->SetItemIndex(0);
  EXPECT_EQ(clicks, 0);
  form->Show();
  l->SetFocus();
  PressKey(form.get(), VK_DOWN);
  EXPECT_EQ(l->GetItemIndex(), 1);
  EXPECT_TRUE(l->GetSelected(1));
  EXPECT_FALSE(l->GetSelected(0));
  // The exact number of OnClick calls for one key press is left open; at least one is required.
  EXPECT_GE(clicks, 1);
  // -1 says that the list allows a single selection only, so there is nothing to count.
  EXPECT_EQ(l->GetSelCount(), -1);
  l->SetMultiSelect(true);
  l->SetSelected(0, true);
  l->SetSelected(2, true);
  // Item 1 stays selected when multiple selection is switched on, and items 0 and 2 join it.
  EXPECT_EQ(l->GetSelCount(), 3);
  EXPECT_GT(l->GetItemHeight(), 10);
}

TEST_F(StdCtrlsTest, PageControlShowsTheActivePageAndAsksBeforeAChange) {
  auto* pc = Make<TPageControl>();
  pc->SetAlign(alClient);
  auto* p1 = new TTabSheet(form.get());
  p1->SetPageControl(pc);
  p1->SetCaption("Ogólne");
  auto* p2 = new TTabSheet(form.get());
  p2->SetPageControl(pc);
  p2->SetCaption("Szczegóły");
  auto* hidden = new TTabSheet(form.get());
  hidden->SetPageControl(pc);
  hidden->SetCaption("Ukryta");
  hidden->SetTabVisible(false);
  auto* e1 = new TEdit(form.get());
  e1->SetParent(p1);
  auto* e2 = new TEdit(form.get());
  e2->SetParent(p2);
  // The first page added becomes the active one without being asked for.
  EXPECT_EQ(pc->GetActivePage(), p1);
  EXPECT_TRUE(p1->GetVisible());
  EXPECT_FALSE(p2->GetVisible());
  // The tab index counts visible tabs, so a page with a hidden tab has none and gets -1, though it
  // is still one of the control's pages.
  EXPECT_EQ(hidden->GetTabIndex(), -1);
  EXPECT_EQ(p2->GetTabIndex(), 1);

  form->Show();
  EXPECT_EQ(p1->GetBoundsRect(), pc->GetDisplayRect());
  // An edit on a page that is not shown cannot take the focus.
  EXPECT_FALSE(e2->CanFocus());
  e1->SetFocus();

  bool allow = false;
  int changes = 0;
  // The handler answers with the current value of allow, so one handler both refuses the first
  // click and permits the second.
  pc->OnChanging = [&](TObject*, bool& a) { a = allow; };
  pc->OnChange = [&](TObject*) { ++changes; };
  TRect tab = pc->TabRect(1);
  // Stops the test when the tab has no area, as the middle of an empty rectangle would send the
  // clicks elsewhere.
  ASSERT_FALSE(tab.IsEmpty());
  ClickAt(pc, tab.Left + tab.Width() / 2, tab.Top + tab.Height() / 2);
  EXPECT_EQ(pc->GetActivePage(), p1);
  // A refused change leaves the page as it was and raises no OnChange.
  EXPECT_EQ(changes, 0);
  allow = true;
  ClickAt(pc, tab.Left + tab.Width() / 2, tab.Top + tab.Height() / 2);
  EXPECT_EQ(pc->GetActivePage(), p2);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(p2->GetVisible());
  EXPECT_FALSE(p1->GetVisible());
  // A click on a tab focuses the page control.
  EXPECT_EQ(form->GetActiveControl(), pc);

  pc->SetActivePageIndex(0);
  // Setting the page from code raises no OnChange, whereas SelectNextPage below does: its two
  // calls bring the count from 1 to 3.
  EXPECT_EQ(changes, 1);
  e1->SetFocus();
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->GetActivePage(), p2);
  // The focus left the page that went away for the new one.
  EXPECT_EQ(form->GetActiveControl(), e2);
  // From p2 the next page would be the one with the hidden tab; it is skipped and the search wraps
  // round to p1.
  pc->SelectNextPage(true);
  EXPECT_EQ(pc->GetActivePage(), p1);
  EXPECT_EQ(changes, 3);
  // Deleting a page takes it out of the control. The two left are p1 and the page with the hidden
  // tab, which still counts.
  delete p2;
  EXPECT_EQ(pc->GetPageCount(), 2);
}

TEST_F(StdCtrlsTest, StatusBarPanelsAndOwnerDrawing) {
  auto* sb = Make<TStatusBar>();
  sb->GetPanels()->Add()->SetText("Gotowe");
  sb->GetPanels()->GetItem(0)->SetWidth(100);
  TStatusPanel* own = sb->GetPanels()->Add();
  own->SetStyle(psOwnerDraw);
  TRect drawn;
  // Called for the owner-drawn panel only; the check against own would fail if the text panel were
  // passed as well.
  sb->OnDrawPanel = [&](TStatusBar* bar, TStatusPanel* p, const TRect& r) {
    EXPECT_EQ(bar, sb);
    EXPECT_EQ(p, own);
    drawn = r;
    bar->GetCanvas()->GetBrush()->SetColor(clRed);
    bar->GetCanvas()->FillRect(r);
  };
  form->Show();
  EXPECT_EQ(sb->GetAlign(), alBottom);
  EXPECT_EQ(sb->GetTop(), form->GetClientHeight() - sb->GetHeight());
  // The last panel stretches to the bar's right edge less 2 pixels, whatever width it was given.
  EXPECT_EQ(sb->PanelRect(1).Right, form->GetClientWidth() - 2);
  // Grabbing the form makes it paint, which runs the handler, so drawn may be read only after
  // this.
  QImage img = Grab(form.get());
  EXPECT_FALSE(drawn.IsEmpty());
  // The rectangle is relative to the status bar and the picture to the form, so the bar's position
  // is added. The small offsets move the probe off the panel's edge.
  QColor c = img.pixelColor(drawn.Left + 5 + sb->GetLeft(), drawn.Top + 3 + sb->GetTop());
  EXPECT_EQ(FromQColor(c), clRed);
}

TEST_F(StdCtrlsTest, ProgressBarStaysInRange) {
  auto* p = Make<TProgressBar>();
  // The default range is 0 to 100: 150 is stored as 100 and -3 as 0, rather than being refused.
  p->SetPosition(150);
  EXPECT_EQ(p->GetPosition(), 100);
  p->SetPosition(-3);
  EXPECT_EQ(p->GetPosition(), 0);
  p->SetStep(30);
  p->StepIt();
  p->StepIt();
  EXPECT_EQ(p->GetPosition(), 60);
  // Lowering the maximum below the current position, 60, pulls the position down with it.
  p->SetMax(50);
  EXPECT_EQ(p->GetPosition(), 50);
}

TEST_F(StdCtrlsTest, LabelSizesItselfToItsText) {
  auto* l = Make<TLabel>();
  l->SetCaption("Nr rachunku:");
  int w = l->GetWidth();
  // A canvas with the label's font gives the expected width, so the test does not depend on the
  // pixels of one particular font.
  TCanvas m;
  m.SetFont(l->GetFont());
  EXPECT_EQ(w, m.TextWidth("Nr rachunku:"));
  l->SetCaption("&Nazwa");
  // The "&" marks the accelerator and is not drawn, so it adds nothing to the width.
  EXPECT_EQ(l->GetWidth(), m.TextWidth("Nazwa"));
  l->SetAutoSize(false);
  l->SetCaption("Bardzo długi napis");
  // With AutoSize off, the longer caption leaves the width at that of "Nazwa".
  EXPECT_EQ(l->GetWidth(), m.TextWidth("Nazwa"));
}

TEST_F(StdCtrlsTest, SpeedButtonsOfAGroupStayDownOneAtATime) {
  auto* a = Make<TSpeedButton>();
  auto* b = Make<TSpeedButton>();
  a->SetBounds(0, 0, 23, 22);
  b->SetBounds(30, 0, 23, 22);
  int clicks = 0;
  a->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Click(a);
  EXPECT_EQ(clicks, 1);
  // Without a group the button springs back after the click; it stays down only once a group index
  // is set.
  EXPECT_FALSE(a->GetDown());
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  Click(a);
  EXPECT_TRUE(a->GetDown());
  Click(b);
  EXPECT_TRUE(b->GetDown());
  EXPECT_FALSE(a->GetDown());
  // A second click on the button that is down leaves it down, as the group does not allow all its
  // buttons to be up.
  Click(b);
  EXPECT_TRUE(b->GetDown());
  b->SetAllowAllUp(true);
  // Allowing all up on one button applies to its whole group, so it is read back from the other
  // one.
  EXPECT_TRUE(a->GetAllowAllUp());
  Click(b);
  EXPECT_FALSE(b->GetDown());
  // Released outside the button: no click.
  int before = clicks;
  QWidget* w = a->GetHandle();
  (void)w;
  // The button measures 23 by 22, so (100, 100) lies well outside it.
  ClickAt(a, 100, 100);
  EXPECT_EQ(clicks, before);
}

TEST_F(StdCtrlsTest, BitBtnKindsGiveCaptionAndResult) {
  auto* ok = Make<TBitBtn>();
  // The kind sets the caption, the modal result and the default flag together.
  ok->SetKind(bkOK);
  EXPECT_EQ(ok->GetCaption(), "OK");
  EXPECT_EQ(ok->GetModalResult(), mrOk);
  EXPECT_TRUE(ok->GetDefault());
  auto* close = Make<TBitBtn>();
  close->SetKind(bkClose);
  form->Show();
  // A close button hides its form by itself; no OnClick is assigned here.
  Click(close);
  EXPECT_FALSE(form->GetVisible());
  TBitmap glyph(16, 16);
  // A picture of its own means the button no longer matches a predefined kind, so the kind turns
  // to custom.
  ok->SetGlyph(&glyph);
  EXPECT_EQ(ok->GetKind(), bkCustom);
}

TEST_F(StdCtrlsTest, PopupMenusAreChosenThroughTheScript) {
  auto* menu = new TPopupMenu(form.get());
  menu->SetName("PopMen");
  std::string chosen;
  auto add = [&](const std::string& caption) {
    auto* item = new TMenuItem(form.get());
    item->SetCaption(caption);
    // The caption is captured by value, because the handler runs after add has returned and its
    // parameter is gone; chosen is by reference, as the test reads the result from it.
    item->OnClick = [&chosen, caption](TObject*) { chosen = caption; };
    menu->GetItems()->Add(item);
    return item;
  };
  add("&Szczegóły");
  TMenuItem* del = add("&Usuń");
  del->SetShortCut(ShortCut(VK_DELETE, {}));
  auto* panel = Make<TPanel>();
  panel->SetPopupMenu(menu);
  int popped = 0;
  menu->OnPopup = [&](TObject*) { ++popped; };
  form->Show();
  // The choice has to be queued before the click that opens the menu. It names the item without
  // "&", while the handler reports the caption with it.
  script.ChoosePopup("Usuń");
  RightClickAt(panel, 5, 5);
  EXPECT_EQ(popped, 1);
  EXPECT_EQ(chosen, "&Usuń");
  EXPECT_EQ(menu->GetPopupComponent(), panel);
  EXPECT_EQ(ShortCutToText(del->GetShortCut()), "Del");

  script.ChoosePopup("");
  menu->Popup(0, 0);
  EXPECT_EQ(chosen, "&Usuń");
}

struct ShortCutCase {
  TShortCut sc;
  const char* text;
};

TEST_F(StdCtrlsTest, ShortCutsHaveTheVclsTexts) {
  const ShortCutCase cases[] = {
      {ShortCut(VK_F2, {}), "F2"},
      {ShortCut(VK_F2, {ssShift}), "Shift+F2"},
      {ShortCut(VK_INSERT, {ssCtrl}), "Ctrl+Ins"},
      {ShortCut(VK_RETURN, {ssCtrl}), "Ctrl+Enter"},
      {ShortCut(VK_ESCAPE, {}), "Esc"},
      {ShortCut(VK_UP, {}), "Up"},
      {ShortCut('P', {ssCtrl}), "Ctrl+P"},
      {ShortCut('D', {ssCtrl, ssAlt}), "Ctrl+Alt+D"},
      {ShortCut(VK_NEXT, {}), "PgDn"},
  };
  // Each pair is checked in both directions, so the text made from a shortcut must also read back
  // as the same one. The modifiers have a fixed order, as in "Ctrl+Alt+D".
  for (const auto& c : cases) {
    EXPECT_EQ(ShortCutToText(c.sc), c.text);
    EXPECT_EQ(TextToShortCut(c.text), c.sc) << c.text;
  }
  // A shortcut is the key's code with a bit added for each modifier, so it can also be composed
  // with the constants.
  EXPECT_EQ(ShortCut(VK_F2, {ssCtrl}), TShortCut(VK_F2) | scCtrl);
  EXPECT_EQ(ShortCutToText(0), "");
  // An unknown text gives 0, the value that stands for no shortcut.
  EXPECT_EQ(TextToShortCut("Nic"), 0);
}

TEST_F(StdCtrlsTest, FileAndFolderDialogsAreAnsweredByTheScript) {
  TSaveDialog save(nullptr);
  save.SetTitle("Zapisz plik eksportu");
  save.SetFilter("Pliki PLI|*.pli|Wszystkie|*.*");
  save.SetDefaultExt("pli");
  save.SetInitialDir("/tmp/eksport");
  // Answers are queued before the dialog is opened; the script then records what the dialog was
  // asked with.
  script.AcceptFile("/tmp/eksport/przelewy");
  EXPECT_TRUE(save.Execute());
  // The answer has no extension, so the default "pli" is appended to it.
  EXPECT_EQ(save.GetFileName(), "/tmp/eksport/przelewy.pli");
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Save);
  EXPECT_EQ(script.dialogs[0].Title, "Zapisz plik eksportu");
  EXPECT_EQ(script.dialogs[0].Filter, "Pliki PLI|*.pli|Wszystkie|*.*");
  EXPECT_EQ(script.dialogs[0].InitialDir, "/tmp/eksport");
  script.CancelDialog();
  EXPECT_FALSE(save.Execute());
  // A cancelled dialog keeps the file name from the last accepted one.
  EXPECT_EQ(save.GetFileName(), "/tmp/eksport/przelewy.pli");

  TOpenDialog open(nullptr);
  open.SetOptions({ofAllowMultiSelect});
  // Two files need a full answer object, since AcceptFile takes a single path.
  TDialogAnswer two;
  two.Accepted = true;
  two.Files = {"/a.txt", "/b.txt"};
  script.AnswerDialog(two);
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.GetFiles()->GetCount(), 2);
  EXPECT_TRUE(script.dialogs.back().MultiSelect);

  std::string dir = "/tmp";
  script.AcceptFile("/tmp/wyciagi");
  // dir works in both directions: it gives the folder to start in, checked below as InitialDir,
  // and receives the chosen one.
  EXPECT_TRUE(SelectDirectory("Wybierz katalog", "", dir));
  EXPECT_EQ(dir, "/tmp/wyciagi");
  EXPECT_EQ(script.dialogs.back().Kind, TDialogKind::Folder);
  EXPECT_EQ(script.dialogs.back().InitialDir, "/tmp");

  TPrinterSetupDialog printer(nullptr);
  script.AcceptFile("");
  EXPECT_TRUE(printer.Execute());
  EXPECT_EQ(script.dialogs.back().Kind, TDialogKind::PrinterSetup);
}

TEST_F(StdCtrlsTest, MessageDlgButtonsDefaultsAndCaptions) {
  script.AnswerBox(mrNo);
  EXPECT_EQ(MessageDlg("Czy na pewno zapisać ?", mtConfirmation, {mbYes, mbNo}, 0, mbNo), mrNo);
  // This refers to an entry inside script.boxes, so it is read only before the next box is
  // recorded and may move the entries.
  const TMessageBoxInfo& b = script.boxes.back();
  EXPECT_EQ(b.Caption, "Potwierdź");
  EXPECT_EQ(b.Buttons, (std::vector<int>{mrYes, mrNo}));
  EXPECT_EQ(b.DefaultButton, mrNo);
  EXPECT_EQ(b.Icon, static_cast<UINT>(MB_ICONQUESTION));

  script.AnswerBox(mrYes);
  EXPECT_EQ(MessageDlg("Usunąć?", mtWarning, {mbNo, mbYes, mbCancel}, 0), mrYes);
  // The buttons come in a fixed order, Yes, No, Cancel, whatever order the caller lists them in.
  EXPECT_EQ(script.boxes.back().Buttons, (std::vector<int>{mrYes, mrNo, mrCancel}));
  // Without an explicit default the first button in that order, Yes, is the default one.
  EXPECT_EQ(script.boxes.back().DefaultButton, mrYes);

  script.AnswerBox(mrOk);
  ShowMessage("Zapisano");
  EXPECT_EQ(script.boxes.back().Text, "Zapisano");
  EXPECT_EQ(script.boxes.back().DefaultButton, mrOk);
}

TEST_F(StdCtrlsTest, ClipboardCarriesTextAndPictures) {
  Clipboard()->SetAsText("TRV7_Lista\r\n1\r\n2");
  EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard()->GetAsText(), "TRV7_Lista\r\n1\r\n2");
  TBitmap b(3, 2);
  Clipboard()->Assign(&b);
  EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
  TPicture p;
  // The picture makes the round trip through the clipboard; its width of 3 shows that it is the
  // bitmap assigned above.
  p.Assign(Clipboard());
  EXPECT_EQ(p.GetWidth(), 3);
  Clipboard()->Clear();
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
}

class TSwatch : public TCustomControl {
public:
  using TCustomControl::TCustomControl;

protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(clNavy);
    GetCanvas()->FillRect(GetClientRect());
    GetCanvas()->GetPen()->SetColor(clYellow);
    GetCanvas()->MoveTo(0, 0);
    // A line leaves out its end point, so yellow covers x from 0 to 9 in the top row and x = 10
    // stays navy. The picture test below checks both sides of that border.
    GetCanvas()->LineTo(10, 0);
  }
};

TEST_F(StdCtrlsTest, AFormSavedAsPngShowsItsControls) {
  form->SetColor(clBtnFace);
  auto* sw = Make<TSwatch>();
  sw->SetBounds(20, 20, 40, 30);
  auto* b = Make<TButton>();
  b->SetCaption("Zapisz");
  b->SetBounds(100, 20, 90, 25);
  auto* l = Make<TLabel>();
  l->SetCaption("MMMMMM");
  l->SetLeft(20);
  l->SetTop(80);
  l->GetFont()->SetColor(clBlack);
  std::string path = tmp.File("form.png");
  // The form has not been shown, so saving must draw the controls without a window on screen.
  SaveControlToPng(form.get(), path);
  QImage img(QString::fromStdString(path));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.width(), 400);
  EXPECT_EQ(img.height(), 300);
  // clBtnFace names a system colour; it has to be resolved to RGB before it can equal a pixel.
  TColor face = ColorToRGB(clBtnFace);
  EXPECT_EQ(FromQColor(img.pixelColor(5, 5)), face);
  EXPECT_EQ(FromQColor(img.pixelColor(30, 25)), clNavy);
  // The swatch sits at (20, 20), so this is its first pixel, on the yellow line, and (30, 20) is
  // the first pixel past the line's end.
  EXPECT_EQ(FromQColor(img.pixelColor(20, 20)), clYellow);
  EXPECT_EQ(FromQColor(img.pixelColor(30, 20)), clNavy);
  // Counts the pixels in r that are not the form's background. The right and bottom edges are
  // excluded, as is usual for a TRect.
  auto differs = [&](TRect r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (FromQColor(img.pixelColor(x, y)) != face) ++n;
    return n;
  };
  // The button covers 90 * 25 = 2250 pixels. The low threshold asks only that something was drawn,
  // not how the style draws it; the empty area below must show nothing at all.
  EXPECT_GT(differs(Bounds(100, 20, 90, 25)), 200);
  EXPECT_GT(differs(l->GetBoundsRect()), 20);
  EXPECT_EQ(differs(Bounds(250, 150, 50, 50)), 0);
}

}  // namespace

TEST_F(StdCtrlsTest, DatePickerReportsEveryChangeAndTheCalendarsChoiceOnCloseUp) {
  auto* d = Make<TDateTimePicker>();
  d->SetDate(EncodeDate(2026, 11, 20));
  int zmiany = 0, zamkniecia = 0;
  TDateTime wybrana = 0;
  d->OnChange = [&](TObject*) { ++zmiany; };
  d->OnCloseUp = [&](TObject*) {
    ++zamkniecia;
    // The date is read inside the handler to prove that it is already the chosen one when the
    // close-up is raised.
    wybrana = d->GetDate();
  };
  form->Show();
  // The tests act on the Qt date editor itself, as a user would, so its type is checked before
  // use.
  auto* w = dynamic_cast<QDateEdit*>(d->GetHandle());
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->calendarWidget(), nullptr);
  // Typed part by part: changes, no close-up.
  w->setDate(QDate(2026, 11, 2));
  EXPECT_EQ(zmiany, 1);
  EXPECT_EQ(zamkniecia, 0);
  // The calendar's click: the date is set by the time the close-up is told.
  emit w->calendarWidget()->clicked(QDate(2026, 12, 24));
  EXPECT_EQ(zamkniecia, 1);
  EXPECT_EQ(wybrana, EncodeDate(2026, 12, 24));
  // The control's own way of choosing in the calendar must give the same result as the click: the
  // date set, then one close-up.
  d->ChooseInCalendar(EncodeDate(2027, 1, 6));
  EXPECT_EQ(zamkniecia, 2);
  EXPECT_EQ(wybrana, EncodeDate(2027, 1, 6));
}

namespace {

// A form that counts the commands announced to it.
class FormaPolecen : public TForm {
public:
  using TForm::TForm;
  // Counts the calls; the click handlers below read the count to see whether the form was told
  // before they ran.
  void BeforeCommand() override { ++polecenia; }
  int polecenia = 0;
};

}  // namespace

TEST_F(StdCtrlsTest, CommandsOfButtonsAndSpeedButtonsAreAnnouncedToTheFormFirst) {
  FormaPolecen f(nullptr);
  f.SetBounds(60, 60, 300, 200);
  auto* ed = new TEdit(&f);
  ed->SetParent(&f);
  ed->SetBounds(8, 8, 120, 23);
  auto* b = new TButton(&f);
  b->SetParent(&f);
  b->SetBounds(8, 40, 80, 25);
  auto* s = new TSpeedButton(&f);
  s->SetParent(&f);
  s->SetBounds(100, 40, 60, 25);
  std::vector<int> widziane;
  // Storing the count at the moment of the click shows the order: 1 at the first click means that
  // BeforeCommand had already been called.
  b->OnClick = [&](TObject*) { widziane.push_back(f.polecenia); };
  s->OnClick = [&](TObject*) { widziane.push_back(f.polecenia); };
  f.Show();
  ed->SetFocus();
  b->Click();
  Click(s);
  // A cancelling button drops what is typed.
  b->SetModalResult(mrCancel);
  b->Click();
  // The third click still runs OnClick, but the count stays at 2: a button with the cancel result
  // is not announced.
  EXPECT_EQ(widziane, (std::vector<int>{1, 2, 2}));
}

TEST_F(StdCtrlsTest, DatePickerKeepsItsDateWithinTheRange) {
  auto* d = Make<TDateTimePicker>();
  const TDateTime dzien = EncodeDate(2026, 11, 20);
  d->SetDate(dzien + 0.75);
  // The time of day, here 0.75 or 18:00, is cut off; the picker holds whole days.
  EXPECT_EQ(d->GetDate(), dzien);
  // A new limit applies at once and pulls the stored 20 November back to the 10th. The limit's own
  // half day is dropped too.
  d->SetMaxDate(EncodeDate(2026, 11, 10) + 0.5);
  EXPECT_EQ(d->GetDate(), EncodeDate(2026, 11, 10));
  d->SetDate(EncodeDate(2026, 12, 1));
  EXPECT_EQ(d->GetDate(), EncodeDate(2026, 11, 10));
  d->SetMinDate(EncodeDate(2026, 11, 5));
  d->SetDate(EncodeDate(2026, 1, 1));
  // A date outside the range is moved to the nearer limit rather than refused: 1 January becomes 5
  // November.
  EXPECT_EQ(d->GetDate(), EncodeDate(2026, 11, 5));
  // Shown, the widget takes the same range; 0 removes a limit.
  form->Show();
  auto* w = dynamic_cast<QDateEdit*>(d->GetHandle());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->maximumDate(), QDate(2026, 11, 10));
  EXPECT_EQ(w->date(), QDate(2026, 11, 5));
  d->SetMaxDate(0);
  d->SetDate(EncodeDate(2027, 3, 1));
  EXPECT_EQ(d->GetDate(), EncodeDate(2027, 3, 1));
  EXPECT_EQ(w->date(), QDate(2027, 3, 1));
}

// A picker nobody has set follows the day: built before midnight and read
// after it, it answers and shows the new day. One the program or the user
// set keeps its date.
TEST_F(StdCtrlsTest, AnUntouchedDatePickerFollowsTheDay) {
  TDateTime teraz = EncodeDateTime(2024, 4, 30, 23, 59, 0, 0);
  // The clock reads teraz by reference, so assigning to it moves the time for all the pickers.
  SetClock([&teraz] { return teraz; });
  // Restores the real clock on every way out, including an ASSERT that returns early. It is
  // declared after teraz and so runs while teraz still exists.
  Finally zegar{[] { SetClock(nullptr); }};
  auto* samo = Make<TDateTimePicker>();
  auto* dzis = Make<TDateTimePicker>();
  dzis->SetDateToday();
  auto* ustawiony = Make<TDateTimePicker>();
  // This is the same day the clock shows, so the test proves that setting a date ends the
  // following even when the value is today's.
  ustawiony->SetDate(EncodeDate(2024, 4, 30));
  auto* uzytkownika = Make<TDateTimePicker>();
  form->Show();
  auto* w = dynamic_cast<QDateEdit*>(uzytkownika->GetHandle());
  ASSERT_NE(w, nullptr);
  // A change made in the widget counts as the user's choice, and the picker stops following the
  // day.
  w->setDate(QDate(2024, 5, 10));
  EXPECT_FALSE(uzytkownika->GetFollowsToday());
  teraz = EncodeDateTime(2024, 5, 1, 0, 1, 0, 0);
  EXPECT_EQ(samo->GetDate(), EncodeDate(2024, 5, 1));
  // GetDate in the line before brought the widget up to date, so the widget is checked after it.
  EXPECT_EQ(dynamic_cast<QDateEdit*>(samo->GetHandle())->date(), QDate(2024, 5, 1));
  EXPECT_EQ(dzis->GetDate(), EncodeDate(2024, 5, 1));
  EXPECT_EQ(ustawiony->GetDate(), EncodeDate(2024, 4, 30));
  EXPECT_EQ(uzytkownika->GetDate(), EncodeDate(2024, 5, 10));

  // Read by a worker (a run's step) after the next midnight: the new day is
  // answered, the widget is left to the GUI thread, which shows the day at
  // its own next reading.
  teraz = EncodeDateTime(2024, 5, 2, 0, 1, 0, 0);
  TDateTime wWatku = 0;
  // join() waits for the worker, so wWatku is complete and may be read without a lock.
  std::thread([&] { wWatku = samo->GetDate(); }).join();
  EXPECT_EQ(wWatku, EncodeDate(2024, 5, 2));
  EXPECT_EQ(dynamic_cast<QDateEdit*>(samo->GetHandle())->date(), QDate(2024, 5, 1)) << "set off the GUI thread";
  // This reading on the GUI thread moves the widget to the new day, so the check that it still
  // shows 1 May has to come before it.
  EXPECT_EQ(samo->GetDate(), EncodeDate(2024, 5, 2));
  EXPECT_EQ(dynamic_cast<QDateEdit*>(samo->GetHandle())->date(), QDate(2024, 5, 2));
}
