/*
 * Checks, compares and builds the identifiers of collection items. Validation and caption
 * conversion work byte by byte on plain ASCII, while comparison ends in a locale-aware call after
 * cheaper tests.
 */
#include "controls/Mctlname.h"

#include "controls/Mctrlerr.h"
#include "qx7tools/Txtools.h"

#include <string_view>

const char* const MNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

namespace {
bool IsNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

AnsiString MValidateName(const AnsiString& name, const TMNameErrors& codes) {
  // Errors carry the untrimmed name. An empty result passes.
  AnsiString t = Trim(name);
  // Any byte of a multi-byte character is outside the set as well.
  for (char c : t)
    if (!IsNameChar(static_cast<unsigned char>(c))) RaiseCtrlsError(codes.IllegalChars, name);
  if (!t.empty() && IsDigit(t[0])) RaiseCtrlsError(codes.LeadingDigit, name);
  return t;
}

bool MIsTheSameName(const AnsiString& a, const AnsiString& b) {
  // Trimmed in place: names are looked up often, mostly spelled as declared.
  auto trim = [](std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
  };
  // The views point into a and b, so nothing is copied.
  const std::string_view ta = trim(a), tb = trim(b);
  // Two empty names never match, so unnamed items can coexist.
  if (ta.empty() || tb.empty()) return false;
  if (ta == tb) return true;
  auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
  const auto fa = static_cast<unsigned char>(ta[0]), fb = static_cast<unsigned char>(tb[0]);
  // Differing ASCII first letters settle it early; a byte from 0x80 up needs the full comparison.
  if (fa < 0x80 && fb < 0x80 && upper(fa) != upper(fb)) return false;
  return AnsiCompareText(ta, tb) == 0;
}

AnsiString MNameFromCaption(const AnsiString& caption) {
  AnsiString d = TxTools::DelAnyOtherChar(TxTools::NoPl(caption), MNameChars);
  // "1 Raport" becomes "1Raport", then "_1Raport".
  if (!d.empty() && IsDigit(d[0])) d = "_" + d;
  return d;
}
