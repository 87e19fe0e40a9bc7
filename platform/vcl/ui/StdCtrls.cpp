/*
 * Backs the standard controls with Qt widgets, apart from the label, which paints itself. The
 * properties live in the controls' fields: without a widget the setters just store them,
 * SyncWidget pushes them into the widget, and with a widget the setters write to both. The user's
 * input comes back through Qt signals, which update the fields before the events fire. pushing_ is
 * raised around these transfers so that a change made on one side does not echo back as a new one.
 * Texts are UTF-8 here and UTF-16 in Qt, so positions pass through conversion helpers.
 */
#include "vcl/ui/StdCtrls.h"

#include "vcl/core/Props.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/VclWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QApplication>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// A NUL pasted into a text is refused at input: it would cut the text where
// it reaches a statement or a file.
std::string BezNul(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
  return s;
}

}  // namespace

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An unchecked cast: W must be the class, or a base of the class, that the control's CreateWidget
// made. A null pointer passes through without an error.
template <class W>
W* As(QWidget* w) {
  return static_cast<W*>(w);
}

// Characters (code points) of a text.
qsizetype Characters(const QString& s) {
  // A surrogate pair counts once, through its high half: a letter followed by an emoji is three
  // units but two characters.
  qsizetype n = 0;
  for (QChar c : s)
    if (!c.isLowSurrogate()) ++n;
  return n;
}

// The widget's index (UTF-16 units) of character n of s, never inside a
// surrogate pair (the length of s when past its end).
qsizetype UnitOfCharacter(const QString& s, qsizetype n) {
  // Steps two units over a complete pair and one over anything else. For a letter, an emoji and a
  // letter (4 units), n = 2 gives 1 + 2 = 3, n = 10 stops at 4, and n of 0 or less gives 0.
  qsizetype i = 0;
  for (; i < s.size() && n > 0; --n)
    i += s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
  return i;
}

// The characters before the widget's index i of s.
int CharacterOfUnit(const QString& s, qsizetype i) {
  return static_cast<int>(Characters(s.left(std::clamp<qsizetype>(i, 0, s.size()))));
}

// The first n characters of s, never half of a surrogate pair nor a letter
// without the accents that follow it.
QString FirstCharacters(const QString& s, qsizetype n) {
  // The cut may fall between a letter and its combining accent. For "e" plus a separate accent and
  // n = 1, i is 1, which is no boundary, so it steps back to 0 and nothing is returned. The result
  // can therefore hold fewer than n characters.
  qsizetype i = UnitOfCharacter(s, n);
  if (i < s.size()) {
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, s);
    letters.setPosition(static_cast<int>(i));
    if (!letters.isAtBoundary()) i = std::max<qsizetype>(0, letters.toPreviousBoundary());
  }
  return s.left(i);
}

// A line edit whose length limit holds back only what the user types, pastes
// or drops: a text the program puts in is kept and shown whole, and an edit
// of a longer text may shorten it or keep its length, never lengthen it.
class LimitedLineEdit : public QLineEdit {
public:
  explicit LimitedLineEdit(QWidget* parent) : QLineEdit(parent), limit_(new Limit(this)) {
    // Qt's own maximum length also cuts texts set by the program, so it is opened fully and the
    // validator does the limiting instead.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(limit_);
  }
  // 0: no limit.
  void SetTypingLimit(int v) { limit_->limit = std::max(0, v); }
  // Set while the program changes the text, also inside the user's event.
  bool& ProgramFlag() { return limit_->program; }

protected:
  // Lets QLineEdit handle an input event with typing switched on and the text before it
  // remembered, which is what the validator compares against. Outside such an event typing is off,
  // and the validator accepts whatever it is given.
  bool event(QEvent* e) override {
    if (!IsInput(e)) return QLineEdit::event(e);
    const QString before = text();
    limit_->last = before;
    limit_->refused = false;
    bool handled;
    {
      // The flag falls at the end of this block, before the check that follows, so the setText
      // there passes the validator without being limited itself.
      Pushing typing(limit_->typing);
      handled = QLineEdit::event(e);
    }
    // An edit Qt could not take back (an undo from the menu) is undone here.
    if (limit_->refused && Characters(text()) > std::max<qsizetype>(limit_->limit, Characters(before))) setText(before);
    limit_->refused = false;
    return handled;
  }

private:
  // Judges a candidate text of the edit: accepts it, refuses it, or rewrites it so that the part
  // put in fits. validate is const, so last and refused are mutable; they carry the text before
  // the edit into the comparison and the refusal back to event().
  class Limit : public QValidator {
  public:
    explicit Limit(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override {
      // What the user puts in is kept composed: a letter and its separate
      // accent (pasted from many documents) become the one letter.
      if (typing && !program) {
        QString composed = input.normalized(QString::NormalizationForm_C);
        if (composed != input) {
          // pos counts units of the uncomposed text, so it becomes the length of the composed part
          // before it: after "e" and a separate accent, 2 turns into 1.
          pos = static_cast<int>(input.left(pos).normalized(QString::NormalizationForm_C).size());
          input = std::move(composed);
        }
      }
      const qsizetype n = Characters(input);
      // The last test lets an overlong text shrink or keep its length. With limit 5 and a text of
      // 8 characters set by the program, an edit that leaves 7 or 8 passes, while one that makes 9
      // goes on to the trimming below.
      if (limit <= 0 || !typing || program || n <= limit || n <= Characters(last)) {
        last = input;
        return Acceptable;
      }
      // What the edit put in: between the parts it left as they were.
      qsizetype p = 0;
      // Finds the inserted part by stripping the common start and the common end. The end may not
      // reach into the start, hence shorter - p; otherwise repeated letters would be counted on
      // both sides.
      const qsizetype shorter = std::min(input.size(), last.size());
      while (p < shorter && input[p] == last[p]) ++p;
      // Two different characters can share their high surrogate. A common start that ends on one
      // would split the pair, so that half goes back to the inserted part.
      if (p > 0 && input[p - 1].isHighSurrogate()) --p;
      qsizetype s = 0;
      while (s < shorter - p && input[input.size() - 1 - s] == last[last.size() - 1 - s]) ++s;
      // The same from the other end: a common end that begins with a low surrogate gives that half
      // back.
      if (s > 0 && input[input.size() - s].isLowSurrogate()) --s;
      const QString put = input.mid(p, input.size() - s - p);
      // The space that the untouched parts leave. With limit 5, "abcd" edited to "abXYcd" has p =
      // 2, s = 2 and put "XY"; room is 5 - (6 - 2) = 1, so the text becomes "abXcd" with the
      // cursor at 3.
      const qsizetype room = limit - (n - Characters(put));
      // Room is negative when the text was already too long: with limit 5 and 8 characters,
      // replacing one by two gives 5 - (9 - 2) = -2. Nothing of the edit is kept then, and refused
      // tells event() to look whether the text really went back.
      if (room <= 0) {
        refused = true;
        return Invalid;
      }
      const QString fits = FirstCharacters(put, room);
      input = input.left(p) + fits + input.right(s);
      pos = static_cast<int>(p + fits.size());
      last = input;
      return Acceptable;
    }
    int limit = 0;
    bool typing = false;
    bool program = false;
    mutable QString last;
    mutable bool refused = false;
  };

  // What reaches the edit from the keyboard, the mouse (a middle-button paste,
  // a drop, the context menu) and the input method; undo and redo only take
  // back the user's own edits.
  static bool IsInput(QEvent* e) {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        return !k->matches(QKeySequence::Undo) && !k->matches(QKeySequence::Redo);
      }
      case QEvent::InputMethod:
      case QEvent::Drop:
      case QEvent::MouseButtonRelease:
      case QEvent::ContextMenu: return true;
      default: return false;
    }
  }

  Limit* limit_;
};

// Runs f, the program's change of the edit's text: no limit holds it back.
template <class F>
void AsProgram(QLineEdit* le, F f) {
  // A line edit of another class has no such validator, so f just runs. The flag matters when a
  // handler sets a longer text during the user's own event: typing is still on at that moment, and
  // program is what lets the text through.
  auto* limited = dynamic_cast<LimitedLineEdit*>(le);
  if (!limited) return f();
  Pushing program(limited->ProgramFlag());
  f();
}

// A check box or radio button that reacts to a click anywhere on it, as the
// window system's buttons do.
template <class B>
class WholeButton : public TVclWidget<B> {
public:
  WholeButton(TControl* c, QWidget* parent) : TVclWidget<B>(c, parent) {}

protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// The width the widget's style gives a button's text (the contents beside a
// check box's or radio button's mark, inside a push button's frame).
int ButtonContentsWidth(const TControl* c, QStyle::SubElement element) {
  QStyleOptionButton opt;
  // Without a widget the application's style answers, using the control's stored size and font, so
  // a caption can be measured before anything is shown.
  QWidget* w = c->Widget();
  if (w) opt.initFrom(w);
  // These three follow initFrom, which fills the same members from the widget and would overwrite
  // them.
  opt.rect = QRect(0, 0, c->GetWidth(), c->GetHeight());
  opt.fontMetrics = QFontMetrics(c->GetFont()->ToQFont());
  opt.direction = Qt::LeftToRight;
  const QStyle* style = w ? w->style() : QApplication::style();
  return style->subElementRect(element, &opt, w).width();
}

// Pairs the width the caption needs, plus extra for what stands beside it, with the width the
// style leaves for it. An empty caption adds no box.
void AddButtonBox(const TControl* c, QStyle::SubElement element, int extra, std::vector<TCaptionBox>& boxes) {
  const std::string text = c->GetText();
  if (text.empty()) return;
  boxes.push_back({text, CaptionTextWidth(c->GetFont(), text) + extra, ButtonContentsWidth(c, element)});
}

}  // namespace

// ---------------------------------------------------------------- TCustomLabel

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  ControlStyle << csReplicatable;
  SetBounds(0, 0, 65, 17);
}

// Measuring and drawing share these flags, so AdjustBounds, GetCaptionBoxes and Paint break lines
// and treat an ampersand alike. A flag added in one place alone would make the measured size
// differ from what is painted.
UINT TCustomLabel::TextFlags() const {
  UINT f = DT_EXPANDTABS;
  if (wordWrap_) f |= DT_WORDBREAK;
  if (alignment_ == taCenter) f |= DT_CENTER;
  if (alignment_ == taRightJustify) f |= DT_RIGHT;
  if (!showAccelChar_) f |= DT_NOPREFIX;
  return f;
}

void TCustomLabel::AdjustBounds() {
  if (!autoSize_) return;
  TCanvas c;
  c.SetFont(GetFont());
  std::string text = GetText();
  // An empty caption, or a lone ampersand taken as an accelerator mark, shows nothing to measure;
  // the space keeps the label one line high.
  if (text.empty() || (showAccelChar_ && text == "&")) text += " ";
  // A wrapped label keeps its width and lets the height follow from the text; an unwrapped one
  // takes both from the text.
  TRect r(0, 0, wordWrap_ ? GetWidth() : 0, 0);
  DrawText(&c, text, r, TextFlags() | DT_CALCRECT);
  int x = GetLeft();
  // Keeps the right edge in place: a label at 100 that shrinks from 65 to 45 wide moves to 100 +
  // 65 - 45 = 120.
  if (alignment_ == taRightJustify && !wordWrap_) x = GetLeft() + GetWidth() - r.Width();
  SetBounds(x, GetTop(), r.Width(), r.Height());
}

void TCustomLabel::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  const std::string text = GetText();
  if (text.empty()) return;
  TCanvas c;
  c.SetFont(GetFont());
  TRect r(0, 0, wordWrap_ ? GetWidth() : 0, 0);
  DrawText(&c, text, r, TextFlags() | DT_CALCRECT);
  // A wrapped caption runs out of height rather than width, so needed and available heights are
  // given, marked by the final true.
  if (wordWrap_)
    Boxes.push_back({text, r.Height(), GetClientHeight(), true});
  else
    Boxes.push_back({text, r.Width(), GetClientWidth()});
}

void TCustomLabel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}
void TCustomLabel::SetLayout(TTextLayout v) {
  layout_ = v;
  Invalidate();
}
void TCustomLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}
void TCustomLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  AdjustBounds();
  Invalidate();
}
void TCustomLabel::SetTransparent(bool v) {
  transparent_ = v;
  Invalidate();
}
void TCustomLabel::SetShowAccelChar(bool v) {
  showAccelChar_ = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::TextChanged() {
  AdjustBounds();
  TGraphicControl::TextChanged();
}

void TCustomLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TCustomLabel::Paint() {
  TCanvas* c = GetCanvas();
  TRect r = GetClientRect();
  if (!transparent_) {
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(GetColor());
    c->FillRect(r);
  }
  c->GetBrush()->SetStyle(bsClear);
  c->SetFont(GetFont());
  // Must come after SetFont, which would bring the label's own colour back.
  if (!GetEnabled()) c->GetFont()->SetColor(clGrayText);
  // The text is measured in a copy, because DT_CALCRECT changes the rectangle it is given. In a
  // client height of 40, a text 16 high leaves 24: centring lowers the top by 12, the remaining
  // layout by the full 24.
  if (layout_ != tlTop) {
    TRect m = r;
    int h = DrawText(c, GetText(), m, TextFlags() | DT_CALCRECT);
    int off = r.Height() - h;
    r.Top += layout_ == tlCenter ? off / 2 : off;
  }
  DrawText(c, GetText(), r, TextFlags());
}

// ---------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  ControlStyle = {csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight};
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  SetColor(clWindow);
}

// Applied on the way in, to texts from the program and from the user alike, so the stored text
// already has the chosen case.
std::string TCustomEdit::Cased(const std::string& s) const {
  if (charCase_ == ecUpperCase) return AnsiUpperCase(s);
  if (charCase_ == ecLowerCase) return AnsiLowerCase(s);
  return s;
}

void TCustomEdit::SetText(const std::string& v) { TWinControl::SetText(Cased(v)); }

// A text set by the program is pushed into the widget; one that came from the widget arrives with
// pushing_ raised and is not written back. Change runs in both cases.
void TCustomEdit::TextChanged() {
  if (widget_ && !pushing_) {
    Pushing p(pushing_);
    auto* le = As<QLineEdit>(widget_);
    AsProgram(le, [&] { le->setText(Q(TWinControl::GetText())); });
  }
  Change();
}

void TCustomEdit::DoEnter() {
  if (autoSelect_) SelectAll();
  TWinControl::DoEnter();
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

QWidget* TCustomEdit::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<LimitedLineEdit>(this, parentWidget);
  // Qt sends textEdited for edits but not for setText, so a text pushed by the program does not
  // mark the control as modified.
  QObject::connect(w, &QLineEdit::textEdited, w, [this](const QString&) { modified_ = true; });
  // Brings the user's text into the control without NULs and in the chosen case. If that altered
  // it, the corrected text goes back to the widget, and the cursor is restored because setText
  // moves it to the end. pushing_ stays raised throughout, so the correction does not enter this
  // handler again.
  QObject::connect(w, &QLineEdit::textChanged, w, [this, w](const QString& s) {
    if (pushing_) return;
    std::string typed = s.toStdString();
    std::string cased = Cased(BezNul(typed));
    Application->Guard(this, [&] {
      Pushing p(pushing_);
      if (cased != typed) {
        int pos = w->cursorPosition();
        w->setText(Q(cased));
        w->setCursorPosition(pos);
      }
      TWinControl::SetText(cased);
    });
  });
  return w;
}

namespace {

Qt::Alignment QtAlignmentOfEdit(TAlignment a) {
  const Qt::Alignment poziomo = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  return poziomo | Qt::AlignVCenter;
}

}  // namespace

void TCustomEdit::SyncWidget() {
  TWinControl::SyncWidget();
  auto* le = As<QLineEdit>(widget_);
  Pushing p(pushing_);
  // The text goes in before the selection: setText moves the cursor, and the positions below are
  // looked up in the widget's text.
  AsProgram(le, [&] { le->setText(Q(TWinControl::GetText())); });
  if (auto* limited = dynamic_cast<LimitedLineEdit*>(le)) limited->SetTypingLimit(maxLength_);
  le->setReadOnly(readOnly_);
  le->setEchoMode(passwordChar_ ? QLineEdit::Password : QLineEdit::Normal);
  le->setFrame(borderStyle_ != bsNone);
  le->setAlignment(QtAlignmentOfEdit(editAlignment_));
  const QString t = le->text();
  // setSelection takes a start and a length in units, so both ends are converted and then
  // subtracted. With an emoji first, selStart_ 1 and selLength_ 1 become start 2 and end 3, a
  // length of 1.
  const int start = static_cast<int>(UnitOfCharacter(t, selStart_));
  if (selLength_ > 0)
    le->setSelection(start, static_cast<int>(UnitOfCharacter(t, selStart_ + selLength_)) - start);
  else
    le->setCursorPosition(start);
}

void TCustomEdit::SetAlignment(TAlignment v) {
  editAlignment_ = v;
  if (widget_) As<QLineEdit>(widget_)->setAlignment(QtAlignmentOfEdit(v));
}

// A lower limit leaves the present text as it is; it takes effect with the user's next edit.
// Negative values count as 0, no limit.
void TCustomEdit::SetMaxLength(int v) {
  maxLength_ = std::max(0, v);
  if (auto* limited = dynamic_cast<LimitedLineEdit*>(widget_)) limited->SetTypingLimit(maxLength_);
}

void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (widget_) As<QLineEdit>(widget_)->setReadOnly(v);
}

// A nonzero character merely switches masking on; the mark shown is the one of the widget's style,
// not v.
void TCustomEdit::SetPasswordChar(char32_t v) {
  passwordChar_ = v;
  if (widget_) As<QLineEdit>(widget_)->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
  charCase_ = v;
  // Sends the stored text through Cased again. Going back to the normal case leaves the letters as
  // they are, since their earlier form is not kept.
  SetText(GetText());
}

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  if (widget_) As<QLineEdit>(widget_)->setFrame(v != bsNone);
}

// Positions and lengths count characters (code points), as every length of
// the system does; the widget counts UTF-16 units.
int TCustomEdit::GetSelStart() const {
  // Without a widget the stored value answers. With one, the cursor may stand at either end of a
  // selection, so selectionStart is asked; with nothing selected that is -1 and the cursor
  // position serves instead.
  if (!widget_) return selStart_;
  auto* le = As<QLineEdit>(widget_);
  return CharacterOfUnit(le->text(), le->hasSelectedText() ? le->selectionStart() : le->cursorPosition());
}

// Also drops the selection, so a caller who wants to select a range sets the start first and the
// length after it.
void TCustomEdit::SetSelStart(int v) {
  selStart_ = std::max(0, v);
  selLength_ = 0;
  if (!widget_) return;
  auto* le = As<QLineEdit>(widget_);
  le->setCursorPosition(static_cast<int>(UnitOfCharacter(le->text(), selStart_)));
}

int TCustomEdit::GetSelLength() const {
  if (!widget_) return selLength_;
  return static_cast<int>(Characters(As<QLineEdit>(widget_)->selectedText()));
}

void TCustomEdit::SetSelLength(int v) {
  // The user may have moved the cursor since the field was stored, so the start is read from the
  // widget again before the length is applied to it.
  selStart_ = GetSelStart();
  selLength_ = std::max(0, v);
  if (!widget_) return;
  auto* le = As<QLineEdit>(widget_);
  const QString t = le->text();
  const int start = static_cast<int>(UnitOfCharacter(t, selStart_));
  le->setSelection(start, static_cast<int>(UnitOfCharacter(t, selStart_ + selLength_)) - start);
}

std::string TCustomEdit::GetSelText() const {
  if (widget_) return As<QLineEdit>(widget_)->selectedText().toStdString();
  return vcl::utf8::Mid(GetText(), static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void TCustomEdit::SetSelText(const std::string& v) {
  // insert replaces the selected text or, without a selection, adds at the cursor. The control's
  // own text then follows through the textChanged handler.
  if (widget_) {
    auto* le = As<QLineEdit>(widget_);
    AsProgram(le, [&] { le->insert(Q(v)); });
    return;
  }
  const std::string t = GetText();
  const std::string nowy = vcl::utf8::Left(t, static_cast<size_t>(selStart_)) + v +
                           vcl::utf8::Mid(t, static_cast<size_t>(selStart_) + static_cast<size_t>(selLength_));
  // Without a widget the fields play the cursor: "abcdef" with start 2, length 3 and v "X" becomes
  // "abXf" with start 3. Measuring the left part instead of using selStart_ keeps a start beyond
  // the end within the text. Both fields are set before SetText, so an OnChange handler sees the
  // new position.
  selStart_ = static_cast<int>(vcl::utf8::Length(vcl::utf8::Left(t, static_cast<size_t>(selStart_))) +
                               vcl::utf8::Length(v));
  selLength_ = 0;
  SetText(nowy);
}

void TCustomEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(vcl::utf8::Length(GetText()));
  if (widget_) As<QLineEdit>(widget_)->selectAll();
}

bool TCustomEdit::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

// ---------------------------------------------------------------- TCustomMemo

TCustomMemo::TCustomMemo(TComponent* AOwner) : TWinControl(AOwner), lines_(std::make_unique<TStringList>()) {
  ControlStyle = {csClickEvents, csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
  // Changes to the lines, by the program or by the widget's handler, meet in LinesChanged, which
  // is also the way to OnChange.
  lines_->OnChange = [this](TObject*) { LinesChanged(); };
}

// The handler captures this, so it is taken off before the members go; a change reported while the
// list is being destroyed would reach a memo that is half gone.
TCustomMemo::~TCustomMemo() { lines_->OnChange = nullptr; }

// Lines are joined by CR LF, with none after the last: "a" and "b" give four characters. The
// selection positions count a line break as two for the same reason.
std::string TCustomMemo::GetText() const {
  std::string t;
  for (int i = 0; i < lines_->GetCount(); ++i) {
    if (i) t += "\r\n";
    t += lines_->Get(i);
  }
  return t;
}

void TCustomMemo::SetText(const std::string& v) {
  // Setting an equal text leaves the lines alone, so OnChange stays quiet and the widget keeps its
  // cursor.
  if (v == GetText()) return;
  lines_->SetText(v);
}

void TCustomMemo::LinesChanged() {
  // With pushing_ raised the lines were just filled from the widget. Writing them back would
  // replace the document while the user types, losing the cursor and the undo history.
  if (!pushing_) PushText();
  Change();
}

void TCustomMemo::PushText() {
  if (!widget_) return;
  Pushing p(pushing_);
  QString text;
  for (int i = 0; i < lines_->GetCount(); ++i) {
    if (i) text += QLatin1Char('\n');
    text += Q(lines_->Get(i));
  }
  As<QPlainTextEdit>(widget_)->setPlainText(text);
}

void TCustomMemo::Change() {
  if (OnChange) OnChange(this);
}

QWidget* TCustomMemo::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QPlainTextEdit>(this, parentWidget);
  QObject::connect(w, &QPlainTextEdit::textChanged, w, [this, w] {
    if (pushing_) return;
    Application->Guard(this, [&] {
      Pushing p(pushing_);
      // Set before the lines, because changing them fires OnChange, whose handler may ask whether
      // the memo was modified.
      modified_ = true;
      // What the user puts in is kept composed, as in the edits.
      lines_->SetText(BezNul(w->toPlainText().normalized(QString::NormalizationForm_C).toStdString()));
    });
  });
  return w;
}

void TCustomMemo::SyncWidget() {
  TWinControl::SyncWidget();
  auto* m = As<QPlainTextEdit>(widget_);
  PushText();
  m->setReadOnly(readOnly_);
  m->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  m->setTabChangesFocus(!wantTabs_);
  m->setHorizontalScrollBarPolicy(scrollBars_ == ssHorizontal || scrollBars_ == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                       : Qt::ScrollBarAlwaysOff);
  m->setVerticalScrollBarPolicy(scrollBars_ == ssVertical || scrollBars_ == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                                   : Qt::ScrollBarAlwaysOff);
  SetSelStart(selStart_);
  if (selLength_) SetSelLength(selLength_);
}

void TCustomMemo::SetReadOnly(bool v) {
  readOnly_ = v;
  if (widget_) As<QPlainTextEdit>(widget_)->setReadOnly(v);
}

void TCustomMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  if (widget_) As<QPlainTextEdit>(widget_)->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetWantTabs(bool v) {
  wantTabs_ = v;
  if (widget_) As<QPlainTextEdit>(widget_)->setTabChangesFocus(!v);
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  if (widget_) SyncWidget();
}

namespace {

// Memo positions: the widget counts a line break as one unit and a letter
// outside the basic plane as two, the VCL a line break as two characters
// and every letter as one.
int ToVclPos(const QString& text, int pos) {
  // In "ab\ncd" the widget's position 3, the start of "cd", becomes 1 + 1 + 2 = 4. The low half of
  // a pair adds nothing, as its high half was counted already.
  int v = 0;
  for (int i = 0; i < pos && i < text.size(); ++i) {
    if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) continue;
    v += text[i] == QLatin1Char('\n') ? 2 : 1;
  }
  return v;
}

int FromVclPos(const QString& text, int vclPos) {
  // The reverse walk, counting in VCL characters and stepping in widget units. In "ab\ncd" 4 gives
  // 3 again; 3, which lies between the two halves of the line break, also gives 3, the place after
  // it.
  int v = 0;
  int i = 0;
  while (i < text.size() && v < vclPos) {
    v += text[i] == QLatin1Char('\n') ? 2 : 1;
    i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
  }
  return i;
}

}  // namespace

int TCustomMemo::GetSelStart() const {
  if (!widget_) return selStart_;
  auto* m = As<QPlainTextEdit>(widget_);
  return ToVclPos(m->toPlainText(), m->textCursor().selectionStart());
}

void TCustomMemo::SetSelStart(int v) {
  selStart_ = std::max(0, v);
  selLength_ = 0;
  if (!widget_) return;
  auto* m = As<QPlainTextEdit>(widget_);
  QTextCursor c = m->textCursor();
  c.setPosition(FromVclPos(m->toPlainText(), selStart_));
  m->setTextCursor(c);
}

int TCustomMemo::GetSelLength() const {
  if (!widget_) return selLength_;
  auto* m = As<QPlainTextEdit>(widget_);
  QTextCursor c = m->textCursor();
  QString t = m->toPlainText();
  // Both ends are converted before subtracting, because the selection may contain line breaks or
  // pairs: units 1 to 4 of "ab\ncd" become 5 - 1 = 4 characters, not 3.
  return ToVclPos(t, c.selectionEnd()) - ToVclPos(t, c.selectionStart());
}

void TCustomMemo::SetSelLength(int v) {
  selStart_ = GetSelStart();
  selLength_ = std::max(0, v);
  if (!widget_) return;
  auto* m = As<QPlainTextEdit>(widget_);
  QString t = m->toPlainText();
  QTextCursor c = m->textCursor();
  // The first setPosition moves anchor and cursor together; the second, with KeepAnchor, moves the
  // cursor alone and so spans the selection.
  c.setPosition(FromVclPos(t, selStart_));
  c.setPosition(FromVclPos(t, selStart_ + selLength_), QTextCursor::KeepAnchor);
  m->setTextCursor(c);
}

std::string TCustomMemo::GetSelText() const {
  // Start and length count a line break as two, which fits GetText and its CR LF.
  return vcl::utf8::Mid(GetText(), static_cast<size_t>(GetSelStart()), static_cast<size_t>(GetSelLength()));
}

void TCustomMemo::SelectAll() {
  selStart_ = 0;
  selLength_ = static_cast<int>(vcl::utf8::Length(GetText()));
  if (widget_) As<QPlainTextEdit>(widget_)->selectAll();
}

bool TCustomMemo::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return true;
    // Return and Tab are claimed just when the memo takes them as text; otherwise they stay
    // available for the form's own use.
    case VK_RETURN: return wantReturns_;
    case VK_TAB: return wantTabs_;
    default: return false;
  }
}

void TCustomMemo::KeyPress(char32_t& Key) {
  // The base handling sees the character first. After it, a Return or Tab the memo does not want
  // is cleared, in line with WantsSpecialKey.
  TWinControl::KeyPress(Key);
  if (Key == U'\r' && !wantReturns_) Key = 0;
  if (Key == U'\t' && !wantTabs_) Key = 0;
}

// ---------------------------------------------------------------- buttons

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  ControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 75, 25);
}

QWidget* TButton::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QPushButton>(this, parentWidget);
  // In a Qt dialog an auto-default button reacts to Return by itself; here DialogChar decides
  // that.
  w->setAutoDefault(false);
  QObject::connect(w, &QPushButton::clicked, w, [this] { Application->Guard(this, [this] { Click(); }); });
  return w;
}

void TButton::SyncWidget() {
  TButtonControl::SyncWidget();
  auto* b = As<QPushButton>(widget_);
  b->setText(Q(GetText()));
  b->setDefault(default_);
}

void TButton::TextChanged() {
  if (widget_) As<QPushButton>(widget_)->setText(Q(GetText()));
}

void TButton::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  AddButtonBox(this, QStyle::SE_PushButtonContents, GlyphSpace(), Boxes);
}

void TButton::SetDefault(bool v) {
  default_ = v;
  if (widget_) As<QPushButton>(widget_)->setDefault(v);
}

void TButton::Click() {
  if (TCustomForm* f = GetParentForm(this)) {
    // A cancelling button drops what is being typed.
    if (modalResult_ != mrCancel) f->BeforeCommand();
    // Set before the base Click, so that a handler run from there can still replace the result.
    f->SetModalResult(modalResult_);
  }
  TButtonControl::Click();
}

// Offers the button a key typed elsewhere in the form. Return clicks it when it has the focus, or
// when it is the default and no other TButton is focused; Escape clicks it when it is the cancel
// button. A key with any shift state, or a button that cannot take the focus, is passed over.
bool TButton::DialogChar(WORD Key, TShiftState Shift) {
  if (!Shift.Empty() || !CanFocus()) return false;
  TCustomForm* f = GetParentForm(this);
  TWinControl* focused = f ? f->GetActiveControl() : nullptr;
  bool active = focused == this || (default_ && !dynamic_cast<TButton*>(focused));
  if ((Key == VK_RETURN && active) || (Key == VK_ESCAPE && cancel_)) {
    Click();
    return true;
  }
  return false;
}

void TCheckControl::SyncWidget() {
  TButtonControl::SyncWidget();
  auto* b = As<QAbstractButton>(widget_);
  Pushing p(pushing_);
  b->setText(Q(GetText()));
  // Left justification means the text stands left of the mark, which Qt produces by a
  // right-to-left layout.
  b->setLayoutDirection(alignment_ == taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

void TCheckControl::TextChanged() {
  if (widget_) As<QAbstractButton>(widget_)->setText(Q(GetText()));
}

void TCheckControl::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (widget_) SyncWidget();
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TCheckControl(AOwner) {
  ControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 97, 17);
}

QWidget* TCustomCheckBox::CreateWidget(QWidget* parentWidget) {
  auto* w = new WholeButton<QCheckBox>(this, parentWidget);
  // The widget already shows the new state here, so SetState runs with pushing_ raised: it stores
  // the state and clicks but writes nothing back.
  QObject::connect(w, &QCheckBox::stateChanged, w, [this](int s) {
    if (pushing_) return;
    TCheckBoxState st = s == Qt::Checked ? cbChecked : s == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
    Application->Guard(this, [&] {
      Pushing p(pushing_);
      SetState(st);
    });
  });
  return w;
}

void TCustomCheckBox::SyncWidget() {
  TCheckControl::SyncWidget();
  auto* c = As<QCheckBox>(widget_);
  Pushing p(pushing_);
  c->setTristate(allowGrayed_);
  c->setCheckState(state_ == cbChecked ? Qt::Checked : state_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TCustomCheckBox::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  AddButtonBox(this, QStyle::SE_CheckBoxContents, 0, Boxes);
}

void TCustomCheckBox::SetState(TCheckBoxState v) {
  // An unchanged state ends here without a click. A real change ends in Click whether the user or
  // the program made it, so a handler that sets the state again runs once more if the value
  // differs.
  if (!SetChanged(state_, v)) return;
  if (widget_ && !pushing_) {
    Pushing p(pushing_);
    As<QCheckBox>(widget_)->setCheckState(v == cbChecked ? Qt::Checked
                                          : v == cbGrayed ? Qt::PartiallyChecked
                                                          : Qt::Unchecked);
  }
  Click();
}

void TCustomCheckBox::SetAllowGrayed(bool v) {
  allowGrayed_ = v;
  if (widget_) As<QCheckBox>(widget_)->setTristate(v);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TCheckControl(AOwner) {
  ControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 113, 17);
  SetTabStop(false);
}

QWidget* TRadioButton::CreateWidget(QWidget* parentWidget) {
  auto* w = new WholeButton<QRadioButton>(this, parentWidget);
  // Qt's own exclusivity is off because SetChecked unchecks the siblings itself and keeps their
  // checked_ fields right.
  w->setAutoExclusive(false);
  QObject::connect(w, &QRadioButton::clicked, w, [this, w](bool checked) {
    if (pushing_) return;
    Application->Guard(this, [&] {
      if (!checked) {
        // A click on the checked button keeps it checked.
        Pushing p(pushing_);
        w->setChecked(true);
        return;
      }
      SetChecked(true);
    });
  });
  return w;
}

void TRadioButton::SyncWidget() {
  TCheckControl::SyncWidget();
  Pushing p(pushing_);
  As<QRadioButton>(widget_)->setChecked(checked_);
}

void TRadioButton::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  AddButtonBox(this, QStyle::SE_RadioButtonContents, 0, Boxes);
}

void TRadioButton::SetChecked(bool v) {
  if (!SetChanged(checked_, v)) return;
  // The Tab stop goes with the check mark, so Tab enters a group of radio buttons at the checked
  // one.
  SetTabStop(v);
  if (widget_) {
    Pushing p(pushing_);
    As<QRadioButton>(widget_)->setChecked(v);
  }
  // Unchecking stops here, with no click, and that also ends the recursion from the loop below.
  // With A checked, checking B unchecks A through the loop, and just B clicks.
  if (!v) return;
  if (TWinControl* parent = GetParent()) {
    for (int i = 0; i < parent->GetControlCount(); ++i)
      if (auto other = dynamic_cast<TRadioButton*>(parent->GetControls(i)); other && other != this)
        other->SetChecked(false);
  }
  Click();
}

// ---------------------------------------------------------------- TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  ControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  // The title stands in the frame, 8 pixels in from either side.
  const std::string text = GetText();
  // At the initial width of 185 this leaves 169 pixels. The title is measured with a space after
  // it.
  if (!text.empty()) Boxes.push_back({text, CaptionTextWidth(GetFont(), text + " "), GetWidth() - 16});
}

void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
  TCustomControl::AdjustClientRect(Rect);
  TCanvas c;
  c.SetFont(GetFont());
  // Children start below the title line. If the base leaves 0, 0, 185, 105 and the font is 13
  // high, the top becomes 13 and the inset of 2 gives 2, 15, 183, 103.
  Rect.Top += c.TextHeight("0");
  Rect.Inflate(-2, -2);
}

QWidget* TCustomGroupBox::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QGroupBox>(this, parentWidget);
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

void TCustomGroupBox::SyncWidget() {
  TCustomControl::SyncWidget();
  As<QGroupBox>(widget_)->setTitle(Q(GetText()));
}

void TCustomGroupBox::TextChanged() {
  if (widget_) As<QGroupBox>(widget_)->setTitle(Q(GetText()));
}

bool TCustomGroupBox::PaintWidget(QWidget* w, QPaintEvent* e) {
  (void)w;
  (void)e;
  // Nothing is painted on this side; the frame and the title are left to the Qt widget.
  return false;
}

// ---------------------------------------------------------------- TCustomComboBox

namespace {

class ComboWidget : public TVclWidget<QComboBox> {
public:
  ComboWidget(TCustomComboBox* c, QWidget* parent) : TVclWidget<QComboBox>(c, parent) {}
  void showPopup() override {
    // Comes before the list opens, so an OnDropDown handler can still fill the items about to be
    // shown.
    if (auto c = static_cast<TCustomComboBox*>(LinkedControl())) Application->Guard(c, [c] { c->WidgetDropDown(); });
    QComboBox::showPopup();
    // A list that did not open (it has no items) closes again at once.
    if (!view()->isVisible())
      if (auto c = static_cast<TCustomComboBox*>(LinkedControl())) Application->Guard(c, [c] { c->WidgetCloseUp(); });
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (auto c = static_cast<TCustomComboBox*>(LinkedControl())) Application->Guard(c, [c] { c->WidgetCloseUp(); });
  }
};

}  // namespace

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<TStringList>()) {
  ControlStyle = {csCaptureMouse, csSetCaption, csDoubleClicks, csFixedHeight};
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  SetColor(clWindow);
  // Runs after a change of the items. An index beyond the new end is dropped, but text_ stays, so
  // what stands in an editable combo survives a refill of its list.
  items_->OnChange = [this](TObject*) {
    if (itemIndex_ >= items_->GetCount()) itemIndex_ = -1;
    PushItems();
  };
}

TCustomComboBox::~TCustomComboBox() { items_->OnChange = nullptr; }

void TCustomComboBox::PushItems() {
  if (!widget_) return;
  Pushing p(pushing_);
  auto* c = As<QComboBox>(widget_);
  c->clear();
  for (int i = 0; i < items_->GetCount(); ++i) c->addItem(Q(items_->Get(i)));
  c->setCurrentIndex(itemIndex_);
  // clear and setCurrentIndex overwrite the edit's text, so the stored text is put back last.
  if (c->isEditable()) AsProgram(c->lineEdit(), [&] { c->setEditText(Q(text_)); });
}

void TCustomComboBox::SetItemIndex(int v) {
  // An index out of range counts as no selection instead of raising. The text follows the index,
  // and no event fires from here.
  if (v < -1 || v >= items_->GetCount()) v = -1;
  itemIndex_ = v;
  text_ = v >= 0 ? items_->Get(v) : std::string();
  if (widget_) {
    Pushing p(pushing_);
    auto* c = As<QComboBox>(widget_);
    c->setCurrentIndex(v);
    if (c->isEditable()) AsProgram(c->lineEdit(), [&] { c->setEditText(Q(text_)); });
  }
}

std::string TCustomComboBox::GetText() const { return text_; }

void TCustomComboBox::SetText(const std::string& v) {
  int i = -1;
  for (int k = 0; k < items_->GetCount(); ++k)
    if (items_->Get(k) == v) {
      i = k;
      break;
    }
  // A pure list can show nothing but its items, so a text that matches none clears the selection
  // and the text. An editable combo keeps any text, with index -1 when no item equals it exactly.
  if (style_ == csDropDownList) {
    SetItemIndex(i);
    return;
  }
  itemIndex_ = i;
  text_ = v;
  if (widget_) {
    Pushing p(pushing_);
    auto* c = As<QComboBox>(widget_);
    // Comes before the edit text, because setting the index writes that item's text, or an empty
    // one, into the edit.
    c->setCurrentIndex(i);
    AsProgram(c->lineEdit(), [&] { c->setEditText(Q(v)); });
  }
}

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
  style_ = v;
  if (widget_) SyncWidget();
}

void TCustomComboBox::SetDropDownCount(int v) {
  dropDownCount_ = std::max(1, v);
  if (widget_) As<QComboBox>(widget_)->setMaxVisibleItems(dropDownCount_);
}

void TCustomComboBox::SetMaxLength(int v) {
  maxLength_ = std::max(0, v);
  if (widget_) SyncWidget();
}

bool TCustomComboBox::GetDroppedDown() const { return dropped_; }

void TCustomComboBox::SetDroppedDown(bool v) {
  // dropped_ is not set here: showPopup and hidePopup, as overridden in ComboWidget, report back
  // through WidgetDropDown and WidgetCloseUp.
  if (v == dropped_) return;
  auto* c = As<QComboBox>(GetHandle());
  if (v)
    c->showPopup();
  else
    c->hidePopup();
}

void TCustomComboBox::Clear() {
  items_->Clear();
  // Emptying the items already drops the index; this empties the text as well.
  SetItemIndex(-1);
}

bool TCustomComboBox::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return true;
    // Return and Escape belong to the combo while its list is open; with the list closed they are
    // left to the form.
    case VK_RETURN:
    case VK_ESCAPE: return dropped_;
    default: return false;
  }
}

void TCustomComboBox::WidgetDropDown() {
  dropped_ = true;
  DropDown();
}

void TCustomComboBox::WidgetCloseUp() {
  // Qt may hide the popup more than once, or when it is not open; OnCloseUp fires once for an
  // opening.
  if (!dropped_) return;
  dropped_ = false;
  CloseUp();
}

void TCustomComboBox::Change() {
  if (OnChange) OnChange(this);
}
void TCustomComboBox::Select() {
  // An assigned OnSelect takes the place of OnChange for a pick from the list; typing in the edit
  // goes to Change directly.
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}
void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}
void TCustomComboBox::CloseUp() {
  if (OnCloseUp) OnCloseUp(this);
}

QWidget* TCustomComboBox::CreateWidget(QWidget* parentWidget) {
  auto* w = new ComboWidget(this, parentWidget);
  // activated comes from the user's pick, not from setCurrentIndex. Index and text are stored
  // before Click and Select, so the handlers read the new item.
  QObject::connect(w, &QComboBox::activated, w, [this](int index) {
    if (pushing_) return;
    Application->Guard(this, [&] {
      itemIndex_ = index;
      text_ = index >= 0 && index < items_->GetCount() ? items_->Get(index) : std::string();
      Click();
      Select();
    });
  });
  return w;
}

void TCustomComboBox::SyncWidget() {
  TWinControl::SyncWidget();
  auto* c = As<QComboBox>(widget_);
  bool editable = style_ == csDropDown || style_ == csSimple;
  c->setEditable(editable);
  c->setMaxVisibleItems(dropDownCount_);
  c->setInsertPolicy(QComboBox::NoInsert);
  // setEditable gives the combo a plain QLineEdit, which is replaced by the limited one. On a
  // later sync the limited edit is found in place and stays, together with its connections.
  if (editable && !dynamic_cast<LimitedLineEdit*>(c->lineEdit())) c->setLineEdit(new LimitedLineEdit(c));
  if (QLineEdit* le = c->lineEdit()) {
    if (auto* limited = dynamic_cast<LimitedLineEdit*>(le)) limited->SetTypingLimit(maxLength_);
    // SyncWidget runs again after changes of the style or the length limit. The property marks an
    // edit that is already connected; a second connection would fire Change twice for one key.
    if (!le->property("vclLinked").toBool()) {
      le->setProperty("vclLinked", true);
      QObject::connect(le, &QLineEdit::textEdited, le, [this](const QString& s) {
        if (pushing_) return;
        Application->Guard(this, [&] {
          text_ = BezNul(s.toStdString());
          itemIndex_ = -1;
          for (int k = 0; k < items_->GetCount(); ++k)
            if (items_->Get(k) == text_) itemIndex_ = k;
          Change();
        });
      });
    }
  }
  PushItems();
}

// ---------------------------------------------------------------- TCustomListBox

TCustomListBox::TCustomListBox(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<TStringList>()) {
  ControlStyle = {csSetCaption, csDoubleClicks};
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
  items_->OnChange = [this](TObject*) {
    // selected_ must have one entry per item before PushItems reads it. A change of the items
    // drops a multiple selection, while in single selection the current item is marked again.
    selected_.assign(items_->GetCount(), false);
    if (itemIndex_ >= items_->GetCount()) itemIndex_ = -1;
    if (itemIndex_ >= 0 && !multiSelect_) selected_[itemIndex_] = true;
    PushItems();
  };
}

TCustomListBox::~TCustomListBox() { items_->OnChange = nullptr; }

void TCustomListBox::PushItems() {
  if (!widget_) return;
  Pushing p(pushing_);
  auto* l = As<QListWidget>(widget_);
  l->clear();
  for (int i = 0; i < items_->GetCount(); ++i) l->addItem(Q(items_->Get(i)));
  PushSelection();
}

void TCustomListBox::PushSelection() {
  if (!widget_) return;
  Pushing p(pushing_);
  auto* l = As<QListWidget>(widget_);
  for (int i = 0; i < l->count() && i < static_cast<int>(selected_.size()); ++i) l->item(i)->setSelected(selected_[i]);
  // In multiple selection the current row moves without touching what is selected; in single
  // selection the current row is the selection.
  if (itemIndex_ >= 0)
    l->setCurrentRow(itemIndex_, multiSelect_ ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
}

void TCustomListBox::SetItemIndex(int v) {
  if (v < -1 || v >= items_->GetCount()) v = -1;
  itemIndex_ = v;
  if (!multiSelect_) {
    selected_.assign(items_->GetCount(), false);
    if (v >= 0) selected_[v] = true;
  }
  if (widget_) {
    Pushing p(pushing_);
    auto* l = As<QListWidget>(widget_);
    // PushSelection does nothing about a missing index, so the widget's current row is cleared
    // here. A multiple selection outlives that.
    if (v < 0) {
      if (!multiSelect_) l->clearSelection();
      l->setCurrentRow(-1);
    }
    PushSelection();
  }
}

void TCustomListBox::SetMultiSelect(bool v) {
  multiSelect_ = v;
  if (widget_)
    As<QListWidget>(widget_)->setSelectionMode(v ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
}

bool TCustomListBox::GetSelected(int index) const {
  // Unlike SetItemIndex, which turns a bad index into -1, the access to a single item raises.
  if (index < 0 || index >= static_cast<int>(selected_.size())) throw EListError("List index out of bounds");
  return selected_[index];
}

void TCustomListBox::SetSelected(int index, bool v) {
  if (index < 0 || index >= static_cast<int>(selected_.size())) throw EListError("List index out of bounds");
  if (!multiSelect_) {
    // Deselecting counts for the current item alone: with itemIndex_ 2, clearing item 2 gives -1,
    // while clearing item 5 leaves 2.
    SetItemIndex(v ? index : (itemIndex_ == index ? -1 : itemIndex_));
    return;
  }
  selected_[index] = v;
  PushSelection();
}

int TCustomListBox::GetSelCount() const {
  // -1 says that the list is in single selection, even when an item is selected.
  if (!multiSelect_) return -1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

int TCustomListBox::GetTopIndex() const {
  if (!widget_) return 0;
  auto* l = As<QListWidget>(widget_);
  // The item under a point just inside the top left corner is the first visible one; an empty list
  // has none there and gives 0.
  QListWidgetItem* item = l->itemAt(1, 1);
  return item ? l->row(item) : 0;
}

void TCustomListBox::SetTopIndex(int v) {
  if (!widget_ || v < 0 || v >= items_->GetCount()) return;
  auto* l = As<QListWidget>(widget_);
  l->scrollToItem(l->item(v), QAbstractItemView::PositionAtTop);
}

int TCustomListBox::GetItemHeight() const {
  TCanvas c;
  c.SetFont(GetFont());
  // The font alone decides while there is no widget or no item; otherwise the widget's own row
  // height wins if it is larger.
  int h = c.TextHeight("Wg") + 2;
  if (widget_ && items_->GetCount() > 0) h = std::max(h, As<QListWidget>(widget_)->sizeHintForRow(0));
  return h;
}

bool TCustomListBox::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Shift;
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN;
}

QWidget* TCustomListBox::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QListWidget>(this, parentWidget);
  // Copies the widget's whole selection and its current row before Click, so a handler sees the
  // two in agreement. Changes pushed by the program are held off by pushing_ and cause no click.
  QObject::connect(w, &QListWidget::itemSelectionChanged, w, [this, w] {
    if (pushing_) return;
    Application->Guard(this, [&] {
      for (int i = 0; i < w->count() && i < static_cast<int>(selected_.size()); ++i)
        selected_[i] = w->item(i)->isSelected();
      itemIndex_ = w->currentRow();
      Click();
    });
  });
  QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this](QListWidgetItem*) {
    Application->Guard(this, [this] { DblClick(); });
  });
  return w;
}

void TCustomListBox::SyncWidget() {
  TWinControl::SyncWidget();
  auto* l = As<QListWidget>(widget_);
  // The mode goes first: in single selection the widget would not hold the several selected items
  // that PushItems may restore.
  l->setSelectionMode(multiSelect_ ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  PushItems();
}
