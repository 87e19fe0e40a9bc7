#include "controls/Mctlname.h"

#include "controls/Mctrlerr.h"
#include "qx7tools/Txtools.h"

const char* const MNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

namespace {
bool IsNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

AnsiString MValidateName(const AnsiString& name, const TMNameErrors& codes) {
  AnsiString t = Trim(name);
  // Any byte of a multi-byte character is outside the set as well.
  for (char c : t)
    if (!IsNameChar(static_cast<unsigned char>(c))) RaiseCtrlsError(codes.IllegalChars, name);
  if (!t.empty() && IsDigit(t[0])) RaiseCtrlsError(codes.LeadingDigit, name);
  return t;
}

bool MIsTheSameName(const AnsiString& a, const AnsiString& b) {
  AnsiString ta = Trim(a), tb = Trim(b);
  if (ta.empty() || tb.empty()) return false;
  return AnsiCompareText(ta, tb) == 0;
}

AnsiString MNameFromCaption(const AnsiString& caption) {
  AnsiString d = TxTools::DelAnyOtherChar(TxTools::NoPl(caption), MNameChars);
  if (!d.empty() && IsDigit(d[0])) d = "_" + d;
  return d;
}
