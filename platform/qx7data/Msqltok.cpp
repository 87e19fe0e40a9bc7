/*
 * Cuts SQL text into tokens in one pass from left to right, choosing the kind by the character at
 * hand and at most the next one. The order of the tests matters, since comments and the N prefix
 * must be seen before operators and words. Each branch moves i forward, so the loop ends and the
 * tokens join without gaps. The macro and parameter code builds on this and on MSameWord.
 */
#include "qx7data/Msqltok.h"

namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name with accented characters stays one word.
bool IsWordStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '@' || c == '#' || c >= 0x80; }
bool IsWordChar(unsigned char c) { return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Moves i past the closing quote of a quoted part whose text starts at i (a
// doubled quote stands for itself); false when the text ends before it.
bool SkipQuoted(std::string_view s, size_t& i, char quote) {
  while (i < s.size()) {
    if (s[i] == quote) {
      // In 'it''s' the pair in the middle is stepped over as a whole; the last quote has no twin
      // and ends the text.
      if (i + 1 < s.size() && s[i + 1] == quote) {
        i += 2;
        continue;
      }
      ++i;
      return true;
    }
    ++i;
  }
  return false;
}

}  // namespace

bool MSameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    // Only A to Z are folded; other bytes, accented letters among them, must match exactly.
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y) return false;
  }
  return true;
}

bool MTokenizeSql(std::string_view s, std::vector<TMSqlToken>& out, size_t* errorPos) {
  out.clear();
  const size_t n = s.size();
  size_t i = 0;
  auto fail = [&](size_t at) {
    // The tokens read before the unterminated part remain in out.
    if (errorPos) *errorPos = at;
    return false;
  };
  while (i < n) {
    const size_t start = i;
    const unsigned char c = s[i];
    TMSqlTokenKind kind = TMSqlTokenKind::Other;
    if (IsSpace(c)) {
      while (i < n && IsSpace(s[i])) ++i;
      kind = TMSqlTokenKind::Space;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
      // The line break is left out of the comment and starts the next Space token.
      kind = TMSqlTokenKind::Comment;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      // As the engine reads it: the first "*/" ends the comment, whatever
      // "/*" stands inside.
      const size_t end = s.find("*/", i + 2);
      if (end == std::string_view::npos) return fail(start);
      i = end + 2;
      kind = TMSqlTokenKind::Comment;
    } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
      // Steps over the opening quote, and over the N as well when there is one; the token still
      // starts at the N.
      i += c == '\'' ? 1 : 2;
      if (!SkipQuoted(s, i, '\'')) return fail(start);
      kind = TMSqlTokenKind::String;
    } else if (c == '[' || c == '"') {
      ++i;
      // The closing character is the one that doubles: [a]]b] is a single name.
      if (!SkipQuoted(s, i, c == '[' ? ']' : '"')) return fail(start);
      kind = TMSqlTokenKind::QuotedName;
    } else if (IsDigit(c) || (c == '.' && i + 1 < n && IsDigit(s[i + 1]))) {
      while (i < n && IsDigit(s[i])) ++i;
      if (i < n && s[i] == '.') {
        ++i;
        while (i < n && IsDigit(s[i])) ++i;
      }
      if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        // Looks ahead with j so that i moves only for a complete exponent: "1e+5" is one number,
        // while "1e+" gives the number 1, the word e and the operator +.
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && IsDigit(s[j])) {
          i = j;
          while (i < n && IsDigit(s[i])) ++i;
        }
      }
      kind = TMSqlTokenKind::Number;
    } else if (IsWordStart(c)) {
      while (i < n && IsWordChar(s[i])) ++i;
      kind = TMSqlTokenKind::Word;
    } else if (c == ':' && i + 1 < n && IsWordStart(s[i + 1]) && s[i + 1] != '@' && s[i + 1] != '#') {
      // A colon without a name behind it, as in "12:30", does not get here and becomes Other.
      ++i;
      while (i < n && IsWordChar(s[i])) ++i;
      kind = TMSqlTokenKind::Param;
    } else {
      ++i;
      switch (c) {
        case '(': kind = TMSqlTokenKind::Open; break;
        case ')': kind = TMSqlTokenKind::Close; break;
        case '{': kind = TMSqlTokenKind::BraceOpen; break;
        case '}': kind = TMSqlTokenKind::BraceClose; break;
        case ',': kind = TMSqlTokenKind::Comma; break;
        case ';': kind = TMSqlTokenKind::Semicolon; break;
        case '<':
          // i already stands on the character after c, so "<>" and "<=" become one operator.
          if (i < n && (s[i] == '>' || s[i] == '=')) ++i;
          kind = TMSqlTokenKind::Operator;
          break;
        case '>':
        case '!':
          if (i < n && (s[i] == '=' || (c == '!' && (s[i] == '<' || s[i] == '>')))) ++i;
          kind = TMSqlTokenKind::Operator;
          break;
        case '|':
          if (i < n && s[i] == '|') ++i;
          kind = TMSqlTokenKind::Operator;
          break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '%':
        case '=':
        case '&':
        case '^':
        case '~':
        case '.': kind = TMSqlTokenKind::Operator; break;
        default: kind = TMSqlTokenKind::Other; break;
      }
    }
    out.push_back({kind, start, i - start});
  }
  return true;
}
