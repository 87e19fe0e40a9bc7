#pragma once
// TxTools: text helpers built on one UTF-8 text. Every position, length and
// character counts characters, not bytes. Operations that change the text
// change the held text and return the object (chainable); each also has a
// static form that takes the text and returns the result.
#include "vcl/core/Classes.h"

#include <functional>
#include <string>
#include <string_view>

// Measures the width of a text in some font (a canvas does so); lets
// AutoBreak work without a window.
class TMTextMeasure {
public:
  virtual ~TMTextMeasure() = default;
  virtual int TextWidth(const std::string& text) const = 0;
};

class TxTools {
public:
  TxTools() = default;
  explicit TxTools(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  operator std::string() const { return text_; }
  // Length in characters.
  int Length() const;

  // Polish letters become their plain letters (ą -> a, Ł -> L, ...).
  TxTools& NoPl();
  static std::string NoPl(std::string_view text);
  // Keeps only the characters of set.
  TxTools& DelAnyOtherChar(std::string_view set);
  static std::string DelAnyOtherChar(std::string_view text, std::string_view set);
  // Removes every character of set.
  TxTools& DelChars(std::string_view set);
  static std::string DelChars(std::string_view text, std::string_view set);
  // Removes count characters from position pos.
  TxTools& DelCharsFrom(int pos, int count);
  static std::string DelCharsFrom(std::string_view text, int pos, int count);
  // Removes the character at pos (nothing when pos is outside the text).
  TxTools& DelCharNo(int pos);
  static std::string DelCharNo(std::string_view text, int pos);
  // Every character of set becomes c.
  TxTools& AnyChar2Char(std::string_view set, char32_t c);
  static std::string AnyChar2Char(std::string_view text, std::string_view set, char32_t c);
  // Every from becomes to.
  TxTools& Chars2Char(char32_t from, char32_t to);
  static std::string Chars2Char(std::string_view text, char32_t from, char32_t to);
  // Fills with c on the left (right) up to min characters, never past max
  // characters; a longer text is left whole.
  TxTools& PadLeft(char32_t c, int min, int max);
  static std::string PadLeft(std::string_view text, char32_t c, int min, int max);
  TxTools& PadRight(char32_t c, int min, int max);
  static std::string PadRight(std::string_view text, char32_t c, int min, int max);

  // True when the text holds a character outside set (false for an empty text).
  bool ContainsAnyOtherChar(std::string_view set) const;
  static bool ContainsAnyOtherChar(std::string_view text, std::string_view set);
  // False for the zero character.
  bool ContainsChar(char32_t c) const;
  static bool ContainsChar(std::string_view text, char32_t c);
  // Position (from 0) of the first c at or after from; -1 when absent.
  int FindChar(char32_t c, int from = 0) const;
  static int FindChar(std::string_view text, char32_t c, int from);
  // Position of the first character of set at or after from; -1 when absent.
  int FindAnyChar(std::string_view set, int from = 0) const;
  static int FindAnyChar(std::string_view text, std::string_view set, int from);
  // Position of the first occurrence of str at or after from; -1 when absent.
  int FindStr(std::string_view str, int from = 0) const;
  static int FindStr(std::string_view text, std::string_view str, int from);
  // The text holds str; ignoreCase compares letters without case.
  bool ContainsStr(std::string_view str, bool ignoreCase) const;
  static bool ContainsStr(std::string_view text, std::string_view str, bool ignoreCase);
  // <0, 0, >0; ignoreCase compares letters without case.
  int Compare(std::string_view other, bool ignoreCase) const;
  static int Compare(std::string_view a, std::string_view b, bool ignoreCase);
  // Compares only the first n characters of both texts.
  int NCompare(std::string_view other, int n, bool ignoreCase) const;
  static int NCompare(std::string_view a, std::string_view b, int n, bool ignoreCase);

  // The len characters from start read as an unsigned decimal number; -1
  // when that piece is empty or holds anything but digits.
  long long SubStringToUnsignedInt(int start, int len) const;
  // Clears list and adds the fields of the text split at separator; the
  // field count (0 for an empty text).
  int ParseLineFields(TStrings* list, char32_t separator) const;
  static int ParseLineFields(std::string_view text, TStrings* list, char32_t separator);
  // Word index (from 0) of the text, words separated by any character of
  // delimiters (each delimiter ends one word); "" for a missing word.
  std::string SelectWord(int index, std::string_view delimiters) const;
  static std::string SelectWord(std::string_view text, int index, std::string_view delimiters);
  // As SelectWord; end is set when the text has no word index.
  std::string SelectWordEx(int index, bool& end, std::string_view delimiters) const;
  static std::string SelectWordEx(std::string_view text, int index, bool& end, std::string_view delimiters);

  // A quoted SQL text literal: 'text' with every quote doubled, the text cut
  // to maxLength characters first (a negative maxLength: no cut).
  std::string ToDBField(int maxLength = -1) const;
  static std::string ToDBField(std::string_view text, int maxLength);
  // The text for a LIKE pattern that matches it literally: %, _, [ and ]
  // are each enclosed in brackets. The caller adds its own wildcards and
  // quotes the pattern with ToDBField.
  std::string ToLikePattern() const;
  static std::string ToLikePattern(std::string_view text);

  // The text broken into lines that fit width in the measured font, joined
  // by CR LF (TStrings::SetText splits them). Breaks at blanks, a word wider
  // than the width is cut by characters, existing line breaks stay. At most
  // maxLines lines (0 or less: no limit); the rest joins the last line.
  // showAmps false: a single & is an accelerator mark and takes no width.
  std::string AutoBreak(const TMTextMeasure& canvas, int width, int maxLines, bool showAmps) const;
  std::string AutoBreak(const std::function<int(const std::string&)>& textWidth, int width, int maxLines,
                        bool showAmps) const;

  // The folder for temporary files and the current folder (no trailing slash).
  static std::string TempDirectory();
  static std::string CurrentDirectory();

private:
  std::string text_;
};
