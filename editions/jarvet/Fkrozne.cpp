/*
 * Swaps the decimal point of number texts and reads them as doubles, both by the system's
 * separator. The swap changes its text in place, while the reader works on a trimmed copy.
 */
#include "editions/jarvet/Fkrozne.h"

#include "framework/Utrvipcw.h"
#include "vcl/core/Utf8.h"

#include <charconv>

void ZamienSeparatorDziesietny(AnsiString& tekst) { ZamienSeparatorDziesietny(tekst, SystemowySeparatorDziesietny()); }

void ZamienSeparatorDziesietny(AnsiString& tekst, char32_t separator) {
  if (separator == U',') {
    const size_t kropka = tekst.find('.');
    if (kropka != AnsiString::npos) tekst[kropka] = ',';
    return;
  }
  const size_t przecinek = tekst.find(',');
  if (przecinek != AnsiString::npos) tekst.replace(przecinek, 1, vcl::utf8::FromU32(std::u32string(1, separator)));
}

bool TekstNaLiczbe(const AnsiString& tekst, double& liczba) {
  AnsiString t = Trim(tekst);
  const AnsiString separator = vcl::utf8::FromU32(std::u32string(1, SystemowySeparatorDziesietny()));
  if (separator != ".") {
    const size_t p = t.find(separator);
    if (p != AnsiString::npos) t.replace(p, separator.size(), ".");
  }
  // std::from_chars accepts no leading plus, so it is dropped first.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  double wynik = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), wynik);
  // The whole text must be used up: "12.5x" gives false and leaves liczba as it was.
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  liczba = wynik;
  return true;
}
