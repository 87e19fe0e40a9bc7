#include "framework/Kutil.h"

#include "qx7tools/Codepage.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <array>

namespace {

// Capital letters in Polish order; the small letter of each weighs one more.
struct Litera {
  unsigned char wielka, mala;
};
constexpr Litera kLitery[] = {
    {'A', 'a'}, {0xA5, 0xB9}, {'B', 'b'}, {'C', 'c'}, {0xC6, 0xE6}, {'D', 'd'}, {'E', 'e'},
    {0xCA, 0xEA}, {'F', 'f'}, {'G', 'g'}, {'H', 'h'}, {'I', 'i'}, {'J', 'j'}, {'K', 'k'},
    {'L', 'l'}, {0xA3, 0xB3}, {'M', 'm'}, {'N', 'n'}, {0xD1, 0xF1}, {'O', 'o'}, {0xD3, 0xF3},
    {'P', 'p'}, {'Q', 'q'}, {'R', 'r'}, {'S', 's'}, {0x8C, 0x9C}, {'T', 't'}, {'U', 'u'},
    {'V', 'v'}, {'W', 'w'}, {'X', 'x'}, {'Y', 'y'}, {'Z', 'z'}, {0xAF, 0xBF}, {0x8F, 0x9F},
};

std::array<int, 256> ZbudujWagi() {
  std::array<int, 256> w{};
  for (int b = 0; b < 256; ++b) w[b] = static_cast<signed char>(b);
  int waga = 256;
  for (const Litera& l : kLitery) {
    w[l.wielka] = waga;
    w[l.mala] = waga + 1;
    waga += 2;
  }
  return w;
}

const std::array<int, 256> kWagi = ZbudujWagi();

// The Windows-1250 bytes of one character in capitals, as the system's
// conversion gives them: a capital the code page lacks leaves the letter as it
// was; a character the code page lacks becomes its plain form or "?".
std::string Wielka1250(char32_t znak) {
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

int WagaZnaku(unsigned char znak) { return kWagi[znak]; }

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
