/*
 * Edits, searches, splits and wraps UTF-8 text by character, and turns it into SQL literals. Where
 * an operation has both forms, the static one does the work and the object form passes it the held
 * text; a changing operation then stores the result and returns the object. Code that needs
 * positions decodes the text to UTF-32, so that an index is a character number, and encodes the
 * result again. The SQL methods walk the bytes instead, since the ASCII characters they look for
 * never occur inside a multi-byte sequence. AutoBreak takes its widths from the caller's measuring
 * function.
 */
#include "qx7tools/Txtools.h"

#include "vcl/core/Utf8.h"

#include <QDir>

#include <algorithm>
#include <filesystem>

namespace u8 = vcl::utf8;

namespace {

std::u32string U32(std::string_view s) { return u8::ToU32(s); }
std::string U8(std::u32string_view s) { return u8::FromU32(s); }

bool InSet(const std::u32string& set, char32_t c) { return set.find(c) != std::u32string::npos; }

// Maps one character to one character and keeps its case, so NoPl leaves the character count as it
// was. A character without a case here comes back unchanged, which tells NoPl that there is
// nothing to replace.
char32_t PlainOf(char32_t c) {
  switch (c) {
    case U'ą': return U'a';
    case U'ć': return U'c';
    case U'ę': return U'e';
    case U'ł': return U'l';
    case U'ń': return U'n';
    case U'ó': return U'o';
    case U'ś': return U's';
    case U'ź': return U'z';
    case U'ż': return U'z';
    case U'Ą': return U'A';
    case U'Ć': return U'C';
    case U'Ę': return U'E';
    case U'Ł': return U'L';
    case U'Ń': return U'N';
    case U'Ó': return U'O';
    case U'Ś': return U'S';
    case U'Ź': return U'Z';
    case U'Ż': return U'Z';
    default: return c;
  }
}

// The standard find functions take an unsigned start, where a negative int would become a huge
// position and nothing would be found.
int Clamp0(int v) { return v < 0 ? 0 : v; }

std::string Pad(std::string_view text, char32_t c, int min, int max, bool left) {
  // The smaller limit wins: with min 5 and max 3 the text "7" is filled to 3 characters, not 5. A
  // negative limit gives a target that any text already reaches, so nothing is added.
  int target = std::min(min, max);
  int len = static_cast<int>(u8::Length(text));
  if (len >= target) return std::string(text);
  std::string fill;
  for (int i = len; i < target; ++i) u8::Append(fill, c);
  return left ? fill + std::string(text) : std::string(text) + fill;
}

// A negative n would leave the text whole here, so NCompare clamps it to 0 first.
std::u32string Prefix(std::string_view s, int n) {
  std::u32string u = U32(s);
  if (n >= 0 && static_cast<size_t>(n) < u.size()) u.resize(n);
  return u;
}

// Orders by code point, not by the Polish alphabet: ą (U+0105) comes after z (U+007A). When one
// text is the beginning of the other, the shorter comes first, so "ab" against "abc" gives -1.
int CompareU32(const std::u32string& a, const std::u32string& b, bool ignoreCase) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char32_t ca = ignoreCase ? u8::ToUpper(a[i]) : a[i];
    char32_t cb = ignoreCase ? u8::ToUpper(b[i]) : b[i];
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::u32string UpperU32(std::u32string s) {
  for (auto& c : s) c = u8::ToUpper(c);
  return s;
}

}  // namespace

int TxTools::Length() const { return static_cast<int>(u8::Length(text_)); }

// Changing operations -------------------------------------------------------

std::string TxTools::NoPl(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t p = 0; p < text.size();) {
    // Next moves p past the character, so its first byte is remembered here to copy an unchanged
    // character with its own bytes instead of encoding it again.
    size_t start = p;
    char32_t c = u8::Next(text, p);
    char32_t plain = PlainOf(c);
    if (plain == c)
      out.append(text.substr(start, p - start));
    else
      u8::Append(out, plain);
  }
  return out;
}
TxTools& TxTools::NoPl() {
  text_ = NoPl(text_);
  return *this;
}

std::string TxTools::DelAnyOtherChar(std::string_view text, std::string_view set) {
  std::u32string s = U32(set), out;
  for (char32_t c : U32(text))
    if (InSet(s, c)) out += c;
  return U8(out);
}
// The static form builds a new string before text_ is assigned, so set may even be a view into the
// held text.
TxTools& TxTools::DelAnyOtherChar(std::string_view set) {
  text_ = DelAnyOtherChar(text_, set);
  return *this;
}

std::string TxTools::DelChars(std::string_view text, std::string_view set) {
  std::u32string s = U32(set), out;
  for (char32_t c : U32(text))
    if (!InSet(s, c)) out += c;
  return U8(out);
}
TxTools& TxTools::DelChars(std::string_view set) {
  text_ = DelChars(text_, set);
  return *this;
}

std::string TxTools::DelCharsFrom(std::string_view text, int pos, int count) {
  std::u32string u = U32(text);
  // A start outside the text or a count of 0 or less changes nothing. A count that runs past the
  // end is cut by erase: position 4, count 10 on "abcdef" leaves "abcd".
  if (pos < 0 || count <= 0 || static_cast<size_t>(pos) >= u.size()) return std::string(text);
  u.erase(pos, count);
  return U8(u);
}
TxTools& TxTools::DelCharsFrom(int pos, int count) {
  text_ = DelCharsFrom(text_, pos, count);
  return *this;
}

std::string TxTools::DelCharNo(std::string_view text, int pos) { return DelCharsFrom(text, pos, 1); }
TxTools& TxTools::DelCharNo(int pos) { return DelCharsFrom(pos, 1); }

std::string TxTools::AnyChar2Char(std::string_view text, std::string_view set, char32_t c) {
  std::u32string s = U32(set), u = U32(text);
  // One pass over the text, each character replaced at most once, so c may itself belong to set.
  for (auto& ch : u)
    if (InSet(s, ch)) ch = c;
  return U8(u);
}
TxTools& TxTools::AnyChar2Char(std::string_view set, char32_t c) {
  text_ = AnyChar2Char(text_, set, c);
  return *this;
}

std::string TxTools::Chars2Char(std::string_view text, char32_t from, char32_t to) {
  std::u32string u = U32(text);
  std::replace(u.begin(), u.end(), from, to);
  return U8(u);
}
TxTools& TxTools::Chars2Char(char32_t from, char32_t to) {
  text_ = Chars2Char(text_, from, to);
  return *this;
}

std::string TxTools::PadLeft(std::string_view text, char32_t c, int min, int max) {
  return Pad(text, c, min, max, true);
}
TxTools& TxTools::PadLeft(char32_t c, int min, int max) {
  text_ = PadLeft(text_, c, min, max);
  return *this;
}
std::string TxTools::PadRight(std::string_view text, char32_t c, int min, int max) {
  return Pad(text, c, min, max, false);
}
TxTools& TxTools::PadRight(char32_t c, int min, int max) {
  text_ = PadRight(text_, c, min, max);
  return *this;
}

// Queries --------------------------------------------------------------------

bool TxTools::ContainsAnyOtherChar(std::string_view text, std::string_view set) {
  std::u32string s = U32(set);
  // With an empty set, any character at all counts as an outside one.
  for (char32_t c : U32(text))
    if (!InSet(s, c)) return true;
  return false;
}
bool TxTools::ContainsAnyOtherChar(std::string_view set) const { return ContainsAnyOtherChar(text_, set); }

bool TxTools::ContainsChar(std::string_view text, char32_t c) {
  // A std::string can hold a zero character, which the search would otherwise find.
  if (c == 0) return false;
  return InSet(U32(text), c);
}
bool TxTools::ContainsChar(char32_t c) const { return ContainsChar(text_, c); }

// A negative from counts as 0, and one past the end gives -1; FindAnyChar and FindStr treat from
// the same way.
int TxTools::FindChar(std::string_view text, char32_t c, int from) {
  std::u32string u = U32(text);
  size_t p = u.find(c, Clamp0(from));
  return p == std::u32string::npos ? -1 : static_cast<int>(p);
}
int TxTools::FindChar(char32_t c, int from) const { return FindChar(text_, c, from); }

int TxTools::FindAnyChar(std::string_view text, std::string_view set, int from) {
  std::u32string u = U32(text), s = U32(set);
  if (s.empty()) return -1;
  size_t p = u.find_first_of(s, Clamp0(from));
  return p == std::u32string::npos ? -1 : static_cast<int>(p);
}
int TxTools::FindAnyChar(std::string_view set, int from) const { return FindAnyChar(text_, set, from); }

int TxTools::FindStr(std::string_view text, std::string_view str, int from) {
  std::u32string u = U32(text), s = U32(str);
  // An empty str is found at from itself while from is not past the end: on "abc", from 3 gives 3
  // and from 4 gives -1.
  size_t p = u.find(s, Clamp0(from));
  return p == std::u32string::npos ? -1 : static_cast<int>(p);
}
int TxTools::FindStr(std::string_view str, int from) const { return FindStr(text_, str, from); }

bool TxTools::ContainsStr(std::string_view text, std::string_view str, bool ignoreCase) {
  // The exact search can compare bytes, because valid UTF-8 never matches in the middle of a
  // character. Ignoring case needs both texts decoded and uppercased first.
  if (!ignoreCase) return text.find(str) != std::string_view::npos;
  return UpperU32(U32(text)).find(UpperU32(U32(str))) != std::u32string::npos;
}
bool TxTools::ContainsStr(std::string_view str, bool ignoreCase) const { return ContainsStr(text_, str, ignoreCase); }

int TxTools::Compare(std::string_view a, std::string_view b, bool ignoreCase) {
  return CompareU32(U32(a), U32(b), ignoreCase);
}
int TxTools::Compare(std::string_view other, bool ignoreCase) const { return Compare(text_, other, ignoreCase); }

int TxTools::NCompare(std::string_view a, std::string_view b, int n, bool ignoreCase) {
  // An n of 0 or less compares two empty prefixes and so gives 0, equal.
  return CompareU32(Prefix(a, Clamp0(n)), Prefix(b, Clamp0(n)), ignoreCase);
}
int TxTools::NCompare(std::string_view other, int n, bool ignoreCase) const {
  return NCompare(text_, other, n, ignoreCase);
}

long long TxTools::SubStringToUnsignedInt(int start, int len) const {
  if (start < 0 || len <= 0) return -1;
  std::u32string u = U32(text_);
  if (static_cast<size_t>(start) >= u.size()) return -1;
  // substr stops at the end of the text, so a len that reaches too far reads just what is there:
  // start 3, len 10 on "abc12" gives 12.
  std::u32string piece = u.substr(start, len);
  // Eighteen digits always fit in a long long, so the loop below cannot overflow. Leading zeros
  // count towards the limit.
  if (piece.size() > 18) return -1;
  long long v = 0;
  for (char32_t c : piece) {
    if (c < U'0' || c > U'9') return -1;
    v = v * 10 + (c - U'0');
  }
  return v;
}

// A null list is allowed and only the count is made. Empty fields are kept: "a;;b;" split at ';'
// gives "a", "", "b" and "", so 4.
int TxTools::ParseLineFields(std::string_view text, TStrings* list, char32_t separator) {
  if (list) list->Clear();
  if (text.empty()) return 0;
  std::u32string u = U32(text), field;
  int count = 0;
  auto flush = [&] {
    if (list) list->Add(U8(field));
    field.clear();
    ++count;
  };
  for (char32_t c : u) {
    if (c == separator)
      flush();
    else
      field += c;
  }
  // The last field has no separator after it and is added here, even when it is empty.
  flush();
  return count;
}
int TxTools::ParseLineFields(TStrings* list, char32_t separator) const {
  return ParseLineFields(text_, list, separator);
}

std::string TxTools::SelectWordEx(std::string_view text, int index, bool& end, std::string_view delimiters) {
  std::u32string u = U32(text), d = U32(delimiters);
  // Stays true unless the word is found, which lets a caller tell an empty word from a missing
  // one.
  end = true;
  if (index < 0) return {};
  int word = 0;
  size_t start = 0;
  // Runs one step past the last character, so the end of the text closes the last word like a
  // delimiter. In "a,,b" word 1 is empty with end false, and word 3 is missing. An empty text
  // still has an empty word 0, whereas ParseLineFields counts no fields in it.
  for (size_t i = 0; i <= u.size(); ++i) {
    if (i == u.size() || InSet(d, u[i])) {
      if (word == index) {
        end = false;
        return U8(u.substr(start, i - start));
      }
      ++word;
      start = i + 1;
    }
  }
  return {};
}
std::string TxTools::SelectWordEx(int index, bool& end, std::string_view delimiters) const {
  return SelectWordEx(text_, index, end, delimiters);
}
std::string TxTools::SelectWord(std::string_view text, int index, std::string_view delimiters) {
  bool end = false;
  return SelectWordEx(text, index, end, delimiters);
}
std::string TxTools::SelectWord(int index, std::string_view delimiters) const {
  return SelectWord(text_, index, delimiters);
}

// SQL ------------------------------------------------------------------------

std::string TxTools::ToDBField(std::string_view text, int maxLength) {
  // The cut comes before the doubling, so maxLength counts characters of the text and a doubled
  // quote is never split: "it's me" with maxLength 4 becomes 'it''s'.
  std::string_view cut = maxLength < 0 ? text : text.substr(0, u8::ByteOffset(text, maxLength));
  std::string out;
  out.reserve(cut.size() + 2);
  out += '\'';
  for (char c : cut) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}
std::string TxTools::ToDBField(int maxLength) const { return ToDBField(text_, maxLength); }

std::string TxTools::ToLikePattern(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '%' || c == '_' || c == '[' || c == ']') {
      out += '[';
      out += c;
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}
std::string TxTools::ToLikePattern() const { return ToLikePattern(text_); }

// Line breaking --------------------------------------------------------------

namespace {

// The text as it takes room: without showAmps a single & is dropped and && is one &.
std::string Shown(const std::u32string& s, bool showAmps) {
  if (showAmps) return u8::FromU32(s);
  std::u32string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == U'&') {
      // A pair gives one & and skips its second half; a lone one, also at the end, gives nothing.
      // So "&File" is measured as "File" and "A&&B" as "A&B".
      if (i + 1 < s.size() && s[i + 1] == U'&') {
        out += U'&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return u8::FromU32(out);
}

}  // namespace

std::string TxTools::AutoBreak(const std::function<int(const std::string&)>& textWidth, int width, int maxLines,
                               bool showAmps) const {
  // Shown is used for measuring only; the lines returned keep their & marks.
  auto fits = [&](const std::u32string& s) { return textWidth(Shown(s, showAmps)) <= width; };
  std::vector<std::u32string> lines;
  // Paragraphs are the text's own lines.
  std::u32string all = U32(text_);
  // Starts with one paragraph, so an empty text still gives one empty line. CR LF counts as one
  // break, a lone CR or LF as one each.
  std::vector<std::u32string> paragraphs(1);
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == U'\r') {
      if (i + 1 < all.size() && all[i + 1] == U'\n') ++i;
      paragraphs.emplace_back();
    } else if (all[i] == U'\n') {
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += all[i];
    }
  }
  for (const auto& para : paragraphs) {
    std::vector<std::u32string> words;
    std::u32string w;
    for (char32_t c : para) {
      // Runs of blanks only separate words. They are joined again with a single space, and blanks
      // at either end of a paragraph are lost.
      if (c == U' ' || c == U'\t') {
        if (!w.empty()) words.push_back(std::move(w));
        w.clear();
      } else {
        w += c;
      }
    }
    if (!w.empty()) words.push_back(std::move(w));
    std::u32string line;
    bool any = false;
    for (auto word : words) {
      std::u32string candidate = line.empty() ? word : line + U' ' + word;
      if (fits(candidate)) {
        line = std::move(candidate);
        continue;
      }
      // The word did not fit behind the current line, so that line is closed and the word is tried
      // again alone.
      if (!line.empty()) {
        lines.push_back(line);
        any = true;
        line.clear();
      }
      // A word wider than the width is cut by characters.
      while (!fits(word) && word.size() > 1) {
        // At least one character is taken each time, so the loop ends even when not a single
        // character fits the width.
        size_t n = 1;
        while (n < word.size() && fits(word.substr(0, n + 1))) ++n;
        lines.push_back(word.substr(0, n));
        any = true;
        word.erase(0, n);
      }
      line = std::move(word);
    }
    // A paragraph without words adds an empty line, which keeps blank lines in the text.
    if (!line.empty() || !any) lines.push_back(line);
  }
  if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) {
    // The last line kept takes up the rest and may become wider than width: lines a, b, c, d with
    // maxLines 2 become "a" and "b c d".
    std::u32string& last = lines[maxLines - 1];
    for (size_t i = maxLines; i < lines.size(); ++i) {
      if (!last.empty() && !lines[i].empty()) last += U' ';
      last += lines[i];
    }
    lines.resize(maxLines);
  }
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\r\n";
    out += U8(lines[i]);
  }
  return out;
}

std::string TxTools::AutoBreak(const TMTextMeasure& canvas, int width, int maxLines, bool showAmps) const {
  return AutoBreak([&](const std::string& s) { return canvas.TextWidth(s); }, width, maxLines, showAmps);
}

std::string TxTools::TempDirectory() { return QDir::tempPath().toStdString(); }

std::string TxTools::CurrentDirectory() {
  // With an error code current_path reports failure without an exception, and the caller gets an
  // empty string.
  std::error_code ec;
  auto p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}
