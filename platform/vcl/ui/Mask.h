#pragma once
// Edit masks in the VCL's syntax and the masked edit.
//
// A mask is "positions[;save literals[;blank]]". Positions: 0 digit,
// 9 optional digit, # optional digit or sign, L letter, l optional letter,
// A letter or digit, a optional letter or digit, C any character, c optional
// any character; > upper case and < lower case for what follows, <> neither;
// \ takes the next character as a literal; : and / are the time and date
// separators; _ is a literal blank; ! fills optional positions from the
// right; any other character is a literal. Save literals "0" keeps only the
// typed characters in Text (default "1"); blank is what an empty position
// shows (default "_").
#include "vcl/ui/StdCtrls.h"

#include <string>
#include <vector>

class EDBEditError : public Exception {
public:
  using Exception::Exception;
};

class TEditMask {
public:
  TEditMask() = default;
  explicit TEditMask(const std::string& mask);

  bool IsEmpty() const { return positions_.empty(); }
  bool SaveLiterals() const { return saveLiterals_; }
  char32_t Blank() const { return blank_; }
  // Positions of the edit text (literals and inputs).
  int Length() const { return static_cast<int>(positions_.size()); }
  bool IsLiteral(int pos) const;
  char32_t LiteralAt(int pos) const;
  bool IsRequired(int pos) const;
  // The character as position pos takes it (letter case applied), or 0 when
  // the position refuses it.
  char32_t Accept(int pos, char32_t c) const;
  // The first input position at or after pos (Length() when none).
  int NextInput(int pos) const;
  // The last input position before pos (-1 when none).
  int PrevInput(int pos) const;

  // The edit text of an empty field: literals and blanks.
  std::u32string EmptyText() const;
  // The edit text for a value: with save literals the value lines up with
  // the positions; without, its characters fill the input positions in turn.
  // Characters a position refuses stay blank.
  std::u32string Format(const std::u32string& value) const;
  // The value of an edit text: blanks become spaces, literals are dropped
  // unless saved.
  std::u32string Unformat(const std::u32string& editText) const;
  // The first required position left blank, or -1 when the text is complete.
  int FirstMissing(const std::u32string& editText) const;

  // Typing at the caret over the selection [selStart, selStart + selLength):
  // false (nothing changes) when the character is refused.
  bool Type(std::u32string& editText, int& caret, int selLength, char32_t c) const;
  // Backspace and Delete: clear the selection or the input position before
  // (after) the caret.
  void Erase(std::u32string& editText, int& caret, int selLength, bool forward) const;

private:
  enum class Kind : char { Literal, Digit, DigitOrSign, Letter, AlphaNum, Any };
  enum class Case : char { Keep, Upper, Lower };
  struct Position {
    Kind kind = Kind::Literal;
    bool required = false;
    Case letterCase = Case::Keep;
    char32_t literal = 0;
  };
  std::vector<Position> positions_;
  bool saveLiterals_ = true;
  char32_t blank_ = U'_';
  bool leadingBlanks_ = false;
};

// An edit with an edit mask: typing is refused where the mask does not take
// the character, Backspace and Delete leave blanks, and Text is the value
// without blanks (and without literals unless the mask saves them).
class TCustomMaskEdit : public TCustomEdit {
public:
  explicit TCustomMaskEdit(TComponent* AOwner);

  std::string GetEditMask() const { return editMask_; }
  void SetEditMask(const std::string& v);
  bool IsMasked() const { return !mask_.IsEmpty(); }
  // What the edit shows: literals and blanks included.
  std::string GetEditText() const;
  void SetEditText(const std::string& v);
  std::string GetText() const override;
  void SetText(const std::string& v) override;
  // Raises EDBEditError when a required position is blank, with the caret put there.
  virtual void ValidateEdit();

protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char32_t& Key) override;
  const TEditMask& Mask() const { return mask_; }

private:
  void Apply(const std::u32string& editText, int caret);
  void PasteText(const std::u32string& text);
  int Caret() const;
  std::string editMask_;
  TEditMask mask_;
};
