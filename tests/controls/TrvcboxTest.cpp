// The owner-drawn combo box on a real window: selecting by text, keys,
// the close-up after the closing, the widened list, grayed items and the
// long text shown as a hint.
#include "tests/support/FormularzTest.h"

#include "controls/Trvcbox.h"
#include "vcl/ui/Forms.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class TrvcboxTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(20, 20, 420, 200);
    box = Dodaj<TTRVComboBox>(10, 10, 120, 21);
  }
  void TearDown() override {
    form.reset();
    Application->SetHintHidePause(2500);
    FormularzTest::TearDown();
  }
  void Items(const std::vector<std::string>& items) {
    box->GetItems()->Clear();
    for (const auto& s : items) box->GetItems()->Add(s);
  }
  void ShowForm() {
    form->Show();
    box->SetFocus();
    Application->ProcessMessages();
  }
  QComboBox* Qt() { return static_cast<QComboBox*>(box->GetHandle()); }
  // A key at the open list, where the window system sends it.
  void KeyAtList(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(Qt()->view(), &press);
  }
  void MoveMouse(int x, int y) {
    QWidget* w = box->GetHandle();
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(w->mapToGlobal(QPoint(x, y))), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  int TextWidth(const std::string& s) {
    TCanvas c;
    c.SetFont(box->GetFont());
    return c.TextWidth(s);
  }

  TTRVComboBox* box = nullptr;
};

TEST_F(TrvcboxTest, IsADropDownListWithoutSelectionAtFirst) {
  EXPECT_EQ(box->GetStyle(), csDropDownList);
  EXPECT_EQ(box->GetDropDownCount(), 8);
  EXPECT_FALSE(box->GetShowLongTextAsHint());
  Items({"a", "b"});
  EXPECT_EQ(box->GetTRVText(), "");
  box->SetItemIndex(1);
  EXPECT_EQ(box->GetTRVText(), "b");
}

TEST_F(TrvcboxTest, SetTRVTextPrefersTheExactItemThenTheFirstLooseOne) {
  struct Case {
    std::vector<std::string> items;
    int before;
    std::string value;
    int after;
  };
  const std::vector<Case> cases = {
      {{" a", "A"}, -1, "A", 1},          // exact, case-sensitive and untrimmed
      {{"A", "a"}, -1, "a ", 0},          // no exact match: the first loose one
      {{"a", " a "}, -1, " a ", 1},       // the exact one wins over an earlier loose one
      {{"Łódź", "Kraków"}, -1, " ŁÓDŹ\t", 0},  // Polish letters compare without case
      {{"A", "B"}, 1, "C", 1},            // no match: the selection stays
      {{"A", "B"}, 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Items(c.items);
    box->SetItemIndex(c.before);
    box->SetTRVText(c.value);
    EXPECT_EQ(box->GetItemIndex(), c.after);
  }
}

TEST_F(TrvcboxTest, LeftAndRightCloseAndOpenTheListAndArrowsKeepTheSelection) {
  Items({"jeden", "dwa", "trzy"});
  box->SetItemIndex(1);
  std::vector<WORD> seen;
  box->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { seen.push_back(key); };
  ShowForm();

  PressKey(form.get(), VK_LEFT);  // closed list: consumed, nothing changes
  EXPECT_FALSE(box->GetDroppedDown());
  PressKey(form.get(), VK_DOWN);
  PressKey(form.get(), VK_UP);
  EXPECT_EQ(box->GetItemIndex(), 1);
  EXPECT_FALSE(box->GetDroppedDown());

  PressKey(form.get(), VK_RIGHT);
  EXPECT_TRUE(box->GetDroppedDown());
  EXPECT_TRUE(Qt()->view()->isVisible());
  KeyAtList(Qt::Key_Right);  // open list: consumed, stays open
  EXPECT_TRUE(box->GetDroppedDown());
  KeyAtList(Qt::Key_Left);
  EXPECT_FALSE(box->GetDroppedDown());
  EXPECT_FALSE(Qt()->view()->isVisible());
  EXPECT_EQ(box->GetItemIndex(), 1);
  // The control's own key event comes first, for every key.
  EXPECT_EQ(seen, (std::vector<WORD>{VK_LEFT, VK_DOWN, VK_UP, VK_RIGHT, VK_RIGHT, VK_LEFT}));

  WORD key = VK_LEFT;
  EXPECT_TRUE(box->ProcessKeyDown(key, TShiftState()));
  EXPECT_EQ(key, 0);
  key = 0;
  EXPECT_FALSE(box->ProcessKeyDown(key, TShiftState()));
  key = 'A';
  EXPECT_FALSE(box->ProcessKeyDown(key, TShiftState()));
  EXPECT_EQ(key, 'A');
}

TEST_F(TrvcboxTest, CloseUpFiresOnceAfterTheClosingAndTheNewSelection) {
  Items({"jeden", "dwa", "trzy"});
  box->SetItemIndex(0);
  std::vector<std::string> events;
  box->OnSelect = [&](TObject*) { events.push_back("select " + box->GetTRVText()); };
  box->OnCloseUp = [&](TObject* sender) {
    EXPECT_EQ(sender, box);
    EXPECT_FALSE(box->GetDroppedDown());
    events.push_back("closeup " + box->GetTRVText());
  };
  ShowForm();

  box->SetDroppedDown(true);
  KeyAtList(Qt::Key_Down);
  KeyAtList(Qt::Key_Return);
  EXPECT_FALSE(box->GetDroppedDown());
  // Not from inside the closing: the posted message brings it.
  EXPECT_EQ(events, (std::vector<std::string>{"select dwa"}));
  Application->ProcessMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"select dwa", "closeup dwa"}));

  // A list without items closes at once and still reports it once.
  events.clear();
  box->GetItems()->Clear();
  PressKey(form.get(), VK_RIGHT);
  EXPECT_FALSE(box->GetDroppedDown());
  Application->ProcessMessages();
  Application->ProcessMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"closeup "}));
}

TEST_F(TrvcboxTest, TheOpenListIsWidenedToItsLongestItemWithinTheScreen) {
  const std::string longText = "Przedsiębiorstwo Handlowo-Usługowe Zbyszko";
  const int scroll = GetSystemMetrics(SM_CXVSCROLL);
  ShowForm();
  const int ih = box->GetItemHeight();
  const int h = box->GetHeight();
  const int screenLeft = box->ClientToScreen(TPoint(0, 0)).X;
  const int space = Screen->GetWidth() - screenLeft;
  ASSERT_GT(space, 300);

  struct Case {
    const char* what;
    int width;
    std::vector<std::string> items;
    int expectWidth;
    int expectHeight;
  };
  std::vector<std::string> many(10, "x");
  many[4] = longText;
  std::vector<Case> cases = {
      {"no items", 120, {}, 120, ih + h + 2},
      {"short items", 120, {"a", "bb"}, 120, 2 * ih + h + 2},
      {"long item", 120, {"a", longText}, TextWidth(longText) + 8, 2 * ih + h + 2},
      {"more than DropDownCount", 120, many, TextWidth(longText) + 8 + scroll, 8 * ih + h + 2},
      {"wider than the screen", 120, {std::string(300, 'W')}, space, ih + h + 2},
      {"control wider than the space", space + 40, {std::string(300, 'W')}, space + 40, ih + h + 2},
  };
  box->SetShowLongTextAsHint(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Items(c.items);
    box->SetWidth(c.width);
    int seenAtDropDown = -1;
    box->OnDropDown = [&](TObject*) { seenAtDropDown = box->GetWidth(); };
    box->SetDroppedDown(true);
    EXPECT_EQ(seenAtDropDown, c.width);  // OnDropDown comes before the widening
    EXPECT_EQ(box->GetDropDownExtent(), TSize(c.expectWidth, c.expectHeight));
    EXPECT_EQ(box->GetWidth(), c.expectWidth);
    EXPECT_EQ(box->GetLeft(), 10);
    // The list the window system shows is as wide, where the screen lets it.
    if (!c.items.empty() && c.expectWidth <= space) {
      EXPECT_GE(Qt()->view()->window()->width(), c.expectWidth);
    }
    box->SetDroppedDown(false);
    EXPECT_EQ(box->GetWidth(), c.width);
    Application->ProcessMessages();
  }

  // Without the option the list keeps the control's width.
  box->SetShowLongTextAsHint(false);
  box->SetWidth(120);
  Items({longText});
  box->SetDroppedDown(true);
  EXPECT_EQ(box->GetWidth(), 120);
  box->SetDroppedDown(false);
}

// The darkest pixel of each item row of the open list.
std::vector<int> DarkestPerItem(QComboBox* q, int count) {
  QImage img = q->view()->grab().toImage();
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    QRect r = q->view()->visualRect(q->model()->index(i, 0));
    int darkest = 3 * 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        QColor c = img.pixelColor(x, y);
        darkest = std::min(darkest, c.red() + c.green() + c.blue());
      }
    out.push_back(darkest);
  }
  return out;
}

TEST_F(TrvcboxTest, ItemsAreGrayedThroughTheEventAndAFailingHandlerLeavesThemNormal) {
  Items({"wybrana", "zwykła", "wyszarzona", "błąd"});
  box->SetItemIndex(0);
  std::vector<int> asked;
  box->OnIsItemGrayed = [&](TTRVComboBox* sender, int index, bool& grayed) {
    EXPECT_EQ(sender, box);
    EXPECT_FALSE(grayed);
    asked.push_back(index);
    if (index == 3) {
      grayed = true;
      throw std::runtime_error("handler failed");
    }
    grayed = index == 2;
  };
  ShowForm();
  box->SetDroppedDown(true);
  Application->ProcessMessages();
  std::vector<int> dark = DarkestPerItem(Qt(), 4);
  box->SetDroppedDown(false);

  for (int i = 0; i < 4; ++i) EXPECT_NE(std::find(asked.begin(), asked.end(), i), asked.end()) << i;
  QColor gray = ToQColor(clGrayText);
  int graySum = gray.red() + gray.green() + gray.blue();
  EXPECT_LT(dark[1], 100);             // plain text
  EXPECT_LT(dark[3], 100);             // the failing handler: plain text, nothing shown
  EXPECT_GE(dark[2], graySum - 30);    // grayed text is no darker than the gray
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(TrvcboxTest, TheClosedBoxPaintsItsSelectedItemThroughTheSameEvent) {
  Items({"zwykła", "wyszarzona"});
  box->OnIsItemGrayed = [](TTRVComboBox*, int index, bool& grayed) { grayed = index == 1; };
  auto* other = Dodaj<TEdit>(10, 60, 100, 21);
  form->Show();
  other->SetFocus();
  auto darkest = [&] {
    QImage img = box->GetHandle()->grab().toImage();
    int d = 3 * 255;
    // The text area, left of the drop button.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width() - GetSystemMetrics(SM_CXHSCROLL) - 4; ++x) {
        QColor c = img.pixelColor(x, y);
        if (x > 2 && y > 2 && y < img.height() - 3) d = std::min(d, c.red() + c.green() + c.blue());
      }
    return d;
  };
  box->SetItemIndex(0);
  const int plain = darkest();
  box->SetItemIndex(1);
  const int grayed = darkest();
  QColor gray = ToQColor(clGrayText);
  EXPECT_LT(plain, 100);
  EXPECT_GE(grayed, gray.red() + gray.green() + gray.blue() - 30);
}

TEST_F(TrvcboxTest, ALongSelectedTextIsShownAsTheHintWhileTheMouseIsOverIt) {
  const std::string text = "Bardzo długa nazwa parametru kontrahenta";
  Items({text, "   ", "krótka"});
  box->SetItemIndex(0);
  box->SetHint("Pomoc");
  box->SetShowHint(false);
  ShowForm();
  const int textArea = box->GetClientWidth() - GetSystemMetrics(SM_CXHSCROLL);

  // Off: nothing happens.
  MoveMouse(5, 5);
  EXPECT_FALSE(box->GetLongTextHintActive());

  box->SetShowLongTextAsHint(true);
  MoveMouse(5, 5);
  ASSERT_TRUE(box->GetLongTextHintActive());
  EXPECT_TRUE(box->GetShowHint());
  EXPECT_EQ(box->GetHint(), text);
  EXPECT_EQ(Application->GetHintHidePause(), 60000);
  EXPECT_TRUE(box->GetMouseCapture());
  EXPECT_EQ(Qt()->toolTip().toStdString(), text);

  MoveMouse(textArea - 1, 5);  // still over the text
  EXPECT_TRUE(box->GetLongTextHintActive());
  MoveMouse(textArea, 5);      // over the drop button: back as it was
  EXPECT_FALSE(box->GetLongTextHintActive());
  EXPECT_FALSE(box->GetShowHint());
  EXPECT_EQ(box->GetHint(), "Pomoc");
  EXPECT_EQ(Application->GetHintHidePause(), 2500);
  EXPECT_FALSE(box->GetMouseCapture());

  // A left press ends it before the press is handled; so does leaving the control.
  MoveMouse(5, 5);
  ASSERT_TRUE(box->GetLongTextHintActive());
  ClickAt(box, 5, 5);
  EXPECT_FALSE(box->GetLongTextHintActive());
  box->SetDroppedDown(false);
  MoveMouse(5, 5);
  ASSERT_TRUE(box->GetLongTextHintActive());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(box->GetHandle(), &leave);
  EXPECT_FALSE(box->GetLongTextHintActive());
  EXPECT_EQ(box->GetHint(), "Pomoc");

  // A blank selected text never starts it.
  box->SetItemIndex(1);
  MoveMouse(5, 5);
  EXPECT_FALSE(box->GetLongTextHintActive());

  // A text exactly ClientWidth - 4 wide starts it; one pixel less does not.
  box->SetItemIndex(2);
  box->SetWidth(TextWidth("krótka") + 5);
  MoveMouse(2, 5);
  EXPECT_FALSE(box->GetLongTextHintActive());
  box->SetWidth(TextWidth("krótka") + 4);
  MoveMouse(2, 5);
  EXPECT_TRUE(box->GetLongTextHintActive());

  // A box that goes away while its hint shows puts the application's pause back.
  delete box;
  box = nullptr;
  EXPECT_EQ(Application->GetHintHidePause(), 2500);
}

}  // namespace
