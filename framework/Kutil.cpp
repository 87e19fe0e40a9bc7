#include "framework/Kutil.h"

#include "qx7tools/Codepage.h"
#include "trvdb/Plcoll.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <array>

namespace {

// The letters weigh as in the collation PL of the database (one table for
// both), except that here Ż comes before Ź.
std::array<int, 256> ZbudujWagi() {
  std::array<int, 256> w{};
  for (int b = 0; b < 256; ++b) {
    char32_t c = CodePageChar(TMCodePage::Windows1250, static_cast<unsigned char>(b));
    int waga = c ? WagaLiteryPL(c, true) : BrakWagiPL;
    w[b] = waga != BrakWagiPL ? waga : static_cast<signed char>(b);
  }
  return w;
}

const std::array<int, 256>& Wagi() {
  static const std::array<int, 256> wagi = ZbudujWagi();
  return wagi;
}

// The Windows-1250 bytes of one character in capitals, as the system's
// conversion gives them: a capital the code page lacks leaves the letter as it
// was; a character the code page lacks becomes its plain form or "?".
std::string Wielka1250(char32_t znak) {
  if (znak < 0x80) return std::string(1, static_cast<char>(znak >= 'a' && znak <= 'z' ? znak - 32 : znak));
  char32_t wielka = vcl::utf8::ToUpper(znak);
  std::string utf8;
  vcl::utf8::Append(utf8, wielka);
  std::string bajty = Utf8ToCodePage(utf8, TMCodePage::Windows1250);
  if (wielka != znak &&
      (bajty.size() != 1 || CodePageChar(TMCodePage::Windows1250, static_cast<unsigned char>(bajty[0])) != wielka)) {
    utf8.clear();
    vcl::utf8::Append(utf8, znak);
    bajty = Utf8ToCodePage(utf8, TMCodePage::Windows1250);
  }
  return bajty;
}

// Both texts in capitals, in Windows-1250.
std::string Tekst1250(const AnsiString& tekst) {
  std::string wynik;
  for (size_t p = 0; p < tekst.size();) wynik += Wielka1250(vcl::utf8::Next(tekst, p));
  return wynik;
}

}  // namespace

int WagaZnaku(unsigned char znak) { return Wagi()[znak]; }

int PorownajTekstyPL(const AnsiString& a, const AnsiString& b) {
  const std::string x = Tekst1250(a), y = Tekst1250(b);
  const size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i) {
    int wx = WagaZnaku(static_cast<unsigned char>(x[i]));
    int wy = WagaZnaku(static_cast<unsigned char>(y[i]));
    if (wx != wy) return wx < wy ? -1 : 1;
  }
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

std::vector<int> KluczTekstuPL(const AnsiString& tekst) {
  const std::string x = Tekst1250(tekst);
  std::vector<int> klucz(x.size());
  for (size_t i = 0; i < x.size(); ++i) klucz[i] = WagaZnaku(static_cast<unsigned char>(x[i]));
  return klucz;
}
