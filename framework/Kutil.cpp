#include "framework/Kutil.h"

#include "vcl/core/Utf8.h"

#include <array>

namespace {

// Unicode of the Windows-1250 bytes 0x80..0xFF (0: no character).
constexpr std::array<char16_t, 128> kGora1250 = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The Windows-1250 byte of a character; -1 when the code page has none.
int Bajt1250(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (int i = 0; i < 128; ++i)
    if (kGora1250[i] == c) return 0x80 + i;
  return -1;
}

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

// Weight of one character of a text already in capitals. A capital the code
// page lacks (the system's conversion keeps such a letter as it was) falls
// back to the original character; a character the code page lacks at all
// weighs as "?", its replacement in the code page.
int WagaWielkiej(char32_t oryginal) {
  int b = Bajt1250(vcl::utf8::ToUpper(oryginal));
  if (b < 0) b = Bajt1250(oryginal);
  if (b < 0) b = '?';
  return kWagi[static_cast<unsigned char>(b)];
}

}  // namespace

int WagaZnaku(unsigned char znak) { return kWagi[znak]; }

int PorownajTekstyPL(const AnsiString& a, const AnsiString& b) {
  size_t pa = 0, pb = 0;
  while (pa < a.size() && pb < b.size()) {
    int wa = WagaWielkiej(vcl::utf8::Next(a, pa));
    int wb = WagaWielkiej(vcl::utf8::Next(b, pb));
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  bool koniecA = pa >= a.size(), koniecB = pb >= b.size();
  if (koniecA && koniecB) return 0;
  return koniecA ? -1 : 1;
}
