/*
 * Parses an edit mask into a row of positions, each a literal or an input of some kind, and
 * applies it to the text of an edit control. Two forms of the text exist: the edit text, as long
 * as the mask with blanks in open positions, and the value, which Format and Unformat convert to
 * and from it. The control stores the edit text in its base class and hands out the value through
 * GetText. Keys and pastes change a copy of the edit text through Type or Erase, and Apply writes
 * it back.
 */
#include "vcl/ui/Mask.h"

#include "vcl/core/Utf8.h"

#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QLineEdit>

#include <algorithm>

namespace {

// The separators the mask's ':' and '/' stand for (the system's dashed dates).
constexpr char32_t kTimeSeparator = U':';
constexpr char32_t kDateSeparator = U'-';

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return QChar::isLetter(c); }

}  // namespace

// ---------------------------------------------------------------- TEditMask

TEditMask::TEditMask(const std::string& mask) {
  std::u32string m = vcl::utf8::ToU32(mask);
  // Fields are separated by unescaped ';'.
  std::vector<std::u32string> fields(1);
  for (size_t i = 0; i < m.size(); ++i) {
    // An escaped character in the first field is copied with its backslash, so "\;" does not end
    // the field and the loop below still sees the escape.
    if (m[i] == U'\\' && i + 1 < m.size() && fields.size() == 1) {
      fields.back() += m[i];
      fields.back() += m[++i];
    } else if (m[i] == U';' && fields.size() < 3) {
      fields.emplace_back();
    } else {
      fields.back() += m[i];
    }
  }
  // The mask "00/00;0;_" has three fields: the positions, '0' for a value without literals, and
  // '_' as the blank. A missing or empty field keeps the member's initial value.
  if (fields.size() > 1 && !fields[1].empty()) saveLiterals_ = fields[1][0] != U'0';
  if (fields.size() > 2 && !fields[2].empty()) blank_ = fields[2][0];

  Case current = Case::Keep;
  const std::u32string& p = fields[0];
  for (size_t i = 0; i < p.size(); ++i) {
    char32_t c = p[i];
    Position pos;
    switch (c) {
      case U'\\':
        // A backslash at the very end has nothing to escape and adds no position.
        if (i + 1 >= p.size()) continue;
        pos.literal = p[++i];
        break;
      case U'>':
        // "<>" is not special, but "><" ends case conversion: in ">L><L" the first letter is
        // raised to upper case and the second kept as typed.
        if (i + 1 < p.size() && p[i + 1] == U'<') {
          ++i;
          current = Case::Keep;
        } else {
          current = Case::Upper;
        }
        // Case marks and '!' change the state of the parser or the mask and take up no position,
        // hence continue instead of break.
        continue;
      case U'<': current = Case::Lower; continue;
      case U'!': leadingBlanks_ = true; continue;
      case U'0': pos.kind = Kind::Digit, pos.required = true; break;
      case U'9': pos.kind = Kind::Digit; break;
      case U'#': pos.kind = Kind::DigitOrSign; break;
      case U'L': pos.kind = Kind::Letter, pos.required = true; break;
      case U'l': pos.kind = Kind::Letter; break;
      case U'A': pos.kind = Kind::AlphaNum, pos.required = true; break;
      case U'a': pos.kind = Kind::AlphaNum; break;
      case U'C': pos.kind = Kind::Any, pos.required = true; break;
      case U'c': pos.kind = Kind::Any; break;
      case U':': pos.literal = kTimeSeparator; break;
      case U'/': pos.literal = kDateSeparator; break;
      case U'_': pos.literal = U' '; break;
      default: pos.literal = c; break;
    }
    if (pos.kind != Kind::Literal) pos.letterCase = current;
    positions_.push_back(pos);
  }
}

bool TEditMask::IsLiteral(int pos) const {
  return pos >= 0 && pos < Length() && positions_[pos].kind == Kind::Literal;
}

// Returns 0 for inputs and for positions outside the mask.
char32_t TEditMask::LiteralAt(int pos) const { return IsLiteral(pos) ? positions_[pos].literal : 0; }

bool TEditMask::IsRequired(int pos) const { return pos >= 0 && pos < Length() && positions_[pos].required; }

char32_t TEditMask::Accept(int pos, char32_t c) const {
  // Returns the character to store, after any case conversion, or 0 when the position refuses it.
  // Control characters are refused everywhere.
  if (pos < 0 || pos >= Length() || c < 32) return 0;
  const Position& p = positions_[pos];
  if (p.letterCase == Case::Upper) c = vcl::utf8::ToUpper(c);
  if (p.letterCase == Case::Lower) c = vcl::utf8::ToLower(c);
  switch (p.kind) {
    case Kind::Literal: return 0;
    case Kind::Digit: return IsDigit(c) ? c : 0;
    case Kind::DigitOrSign: return IsDigit(c) || c == U'+' || c == U'-' ? c : 0;
    case Kind::Letter: return IsLetter(c) ? c : 0;
    case Kind::AlphaNum: return IsLetter(c) || IsDigit(c) ? c : 0;
    case Kind::Any: return c;
  }
  return 0;
}

int TEditMask::NextInput(int pos) const {
  for (int i = std::max(pos, 0); i < Length(); ++i)
    if (!IsLiteral(i)) return i;
  // Length() means no input at or after pos, so callers must compare before indexing.
  return Length();
}

int TEditMask::PrevInput(int pos) const {
  // Looks strictly before pos, as Backspace needs: with a literal at 2, PrevInput(3) gives 1.
  for (int i = std::min(pos, Length()) - 1; i >= 0; --i)
    if (!IsLiteral(i)) return i;
  return -1;
}

std::u32string TEditMask::EmptyText() const {
  std::u32string s;
  for (int i = 0; i < Length(); ++i) s += IsLiteral(i) ? positions_[i].literal : blank_;
  return s;
}

std::u32string TEditMask::Format(const std::u32string& value) const {
  std::u32string out = EmptyText();
  auto put = [&](int pos, char32_t c) {
    // Spaces and blanks in the value leave the position open; a refused character does the same.
    if (c == U' ' || c == blank_) return;
    if (char32_t a = Accept(pos, c)) out[pos] = a;
  };
  // A value saved with literals lines up with the mask index by index, so the literals in it are
  // skipped, not checked.
  if (saveLiterals_) {
    for (int i = 0; i < Length() && i < static_cast<int>(value.size()); ++i)
      if (!IsLiteral(i)) put(i, value[i]);
    return out;
  }
  int inputs = 0;
  for (int i = 0; i < Length(); ++i)
    if (!IsLiteral(i)) ++inputs;
  std::u32string v = value;
  // Pads on the left so a short value ends at the last input: "7" in the mask "!999;0;_" becomes
  // "__7".
  if (leadingBlanks_ && static_cast<int>(v.size()) < inputs) v.insert(0, inputs - v.size(), U' ');
  size_t k = 0;
  // Every input position uses up one character, even a refused one, so the later ones keep their
  // places.
  for (int i = 0; i < Length() && k < v.size(); ++i)
    if (!IsLiteral(i)) put(i, v[k++]);
  return out;
}

std::u32string TEditMask::Unformat(const std::u32string& editText) const {
  std::u32string out;
  for (int i = 0; i < Length(); ++i) {
    if (IsLiteral(i)) {
      if (saveLiterals_) out += positions_[i].literal;
      continue;
    }
    char32_t c = i < static_cast<int>(editText.size()) ? editText[i] : blank_;
    // Open positions become spaces instead of vanishing, so "1_3" is saved as "1 3" and Format can
    // restore it.
    out += c == blank_ ? U' ' : c;
  }
  return out;
}

int TEditMask::FirstMissing(const std::u32string& editText) const {
  for (int i = 0; i < Length(); ++i) {
    if (!IsRequired(i)) continue;
    // Text shorter than the mask counts as blank from its end on.
    char32_t c = i < static_cast<int>(editText.size()) ? editText[i] : blank_;
    if (c == blank_ || c == U' ') return i;
  }
  return -1;
}

bool TEditMask::Type(std::u32string& editText, int& caret, int selLength, char32_t c) const {
  // Works on a copy, so a refused character leaves text, caret and selection as they were.
  std::u32string t = editText;
  t.resize(Length(), blank_);
  int p = std::clamp(caret, 0, Length());
  for (int i = p; i < p + selLength && i < Length(); ++i)
    if (!IsLiteral(i)) t[i] = blank_;
  // Typing the literal at the caret just steps over it: in "12-__" with the caret at 2, '-' moves
  // it to 3. Typing '3' there instead skips the literal and gives "12-3_" with the caret at 4.
  if (IsLiteral(p) && c == positions_[p].literal) {
    editText = t;
    caret = p + 1;
    return true;
  }
  int q = NextInput(p);
  if (q >= Length()) return false;
  char32_t a = Accept(q, c);
  // A space clears an optional position whose kind does not take spaces.
  if (!a && c == U' ' && !IsRequired(q)) a = blank_;
  if (!a) return false;
  t[q] = a;
  editText = t;
  int next = NextInput(q + 1);
  // After the last input the caret stops right behind it, before any closing literals.
  caret = next < Length() ? next : q + 1;
  return true;
}

void TEditMask::Erase(std::u32string& editText, int& caret, int selLength, bool forward) const {
  editText.resize(Length(), blank_);
  int p = std::clamp(caret, 0, Length());
  if (selLength > 0) {
    for (int i = p; i < p + selLength && i < Length(); ++i)
      if (!IsLiteral(i)) editText[i] = blank_;
    caret = p;
    return;
  }
  if (forward) {
    int q = NextInput(p);
    // Deleting forward leaves the caret where it was, even if the cleared input lies beyond a
    // literal.
    if (q < Length()) editText[q] = blank_;
    return;
  }
  // Backspace skips literals: from 3 in "12-__" it clears position 1 and puts the caret there.
  int q = PrevInput(p);
  if (q < 0) return;
  editText[q] = blank_;
  caret = q;
}

// ---------------------------------------------------------------- TCustomMaskEdit

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const std::string& v) {
  if (v == editMask_) return;
  // Read before the mask changes, because GetText interprets the stored text by the current mask;
  // SetText then lays the value out under the new one.
  std::string value = GetText();
  editMask_ = v;
  mask_ = TEditMask(v);
  SetText(value);
}

std::string TCustomMaskEdit::GetEditText() const { return TCustomEdit::GetText(); }

void TCustomMaskEdit::SetEditText(const std::string& v) {
  if (!IsMasked()) {
    TCustomEdit::SetText(v);
    return;
  }
  std::u32string t = vcl::utf8::ToU32(v);
  // The text is taken as edit text: cut or filled with blanks to the mask's length, with no check
  // of its characters.
  t.resize(mask_.Length(), mask_.Blank());
  TCustomEdit::SetText(vcl::utf8::FromU32(t));
}

std::string TCustomMaskEdit::GetText() const {
  if (!IsMasked()) return TCustomEdit::GetText();
  return vcl::utf8::FromU32(mask_.Unformat(vcl::utf8::ToU32(TCustomEdit::GetText())));
}

void TCustomMaskEdit::SetText(const std::string& v) {
  if (!IsMasked()) {
    TCustomEdit::SetText(v);
    return;
  }
  TCustomEdit::SetText(vcl::utf8::FromU32(mask_.Format(vcl::utf8::ToU32(v))));
}

void TCustomMaskEdit::ValidateEdit() {
  if (!IsMasked()) return;
  int missing = mask_.FirstMissing(vcl::utf8::ToU32(GetEditText()));
  if (missing < 0) return;
  // The caret goes to the first required position still open before the exception leaves the
  // method.
  SetSelStart(missing);
  throw EDBEditError("Nieprawidłowa wartość. Naciśnij Esc, aby porzucić zmiany.");
}

int TCustomMaskEdit::Caret() const {
  if (widget_) {
    // In characters, as the mask counts its positions.
    auto* le = static_cast<QLineEdit*>(widget_);
    // QLineEdit counts UTF-16 units, where a character outside the basic plane takes two;
    // converting the text left of the cursor gives the count in whole characters.
    return static_cast<int>(le->text().left(le->cursorPosition()).toStdU32String().size());
  }
  return GetSelStart();
}

void TCustomMaskEdit::Apply(const std::u32string& editText, int caret) {
  // Calls the base directly: this class's SetText would treat the finished edit text as a value
  // and format it again. The caret is set last, as it refers to the new text.
  TCustomEdit::SetText(vcl::utf8::FromU32(editText));
  SetModified(true);
  SetSelStart(caret);
}

void TCustomMaskEdit::PasteText(const std::u32string& text) {
  std::u32string t = vcl::utf8::ToU32(GetEditText());
  int caret = GetSelStart();
  int sel = GetSelLength();
  bool any = false;
  for (char32_t c : text) {
    // Refused characters are skipped and the rest go on, so pasting "12 34" into "00/00" still
    // fills all four digits.
    if (!mask_.Type(t, caret, sel, c)) continue;
    // The first accepted character has already cleared the selection; clearing it again would wipe
    // what was just pasted.
    sel = 0;
    any = true;
  }
  if (any) Apply(t, caret);
}

void TCustomMaskEdit::KeyDown(WORD& Key, TShiftState Shift) {
  TCustomEdit::KeyDown(Key, Shift);
  // The base call comes first and takes Key by reference; if it sets Key to 0, the mask leaves the
  // key alone.
  if (!IsMasked() || Key == 0) return;
  bool ctrl = Shift.Contains(ssCtrl);
  bool shift = Shift.Contains(ssShift);
  bool paste = (ctrl && Key == 'V') || (shift && !ctrl && Key == VK_INSERT);
  bool cut = (ctrl && Key == 'X') || (shift && !ctrl && Key == VK_DELETE);
  if (paste) {
    if (!GetReadOnly()) PasteText(QApplication::clipboard()->text().toStdU32String());
    Key = 0;
    return;
  }
  if (cut) {
    if (GetSelLength() > 0) QApplication::clipboard()->setText(QString::fromStdString(GetSelText()));
    Key = VK_DELETE;
  }
  if ((Key == VK_BACK || Key == VK_DELETE) && !ctrl) {
    if (!GetReadOnly()) {
      std::u32string t = vcl::utf8::ToU32(GetEditText());
      int sel = GetSelLength();
      int caret = sel > 0 ? GetSelStart() : Caret();
      mask_.Erase(t, caret, sel, Key == VK_DELETE);
      Apply(t, caret);
    }
    // The key is used up in a read-only edit too.
    Key = 0;
  }
}

void TCustomMaskEdit::KeyPress(char32_t& Key) {
  TCustomEdit::KeyPress(Key);
  if (!IsMasked() || Key == 0) return;
  // KeyDown has already done the erasing for Backspace, so its character is swallowed here.
  if (Key == U'\b') {
    Key = 0;
    return;
  }
  if (Key < 32) return;
  if (!GetReadOnly()) {
    std::u32string t = vcl::utf8::ToU32(GetEditText());
    int sel = GetSelLength();
    int caret = sel > 0 ? GetSelStart() : Caret();
    if (mask_.Type(t, caret, sel, Key)) Apply(t, caret);
  }
  // Cleared even when the mask refused the character, so it counts as handled and is not passed on
  // for insertion.
  Key = 0;
}
