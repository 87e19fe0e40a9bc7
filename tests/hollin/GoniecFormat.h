#pragma once
// The dBase III layout and the Goniec table written out by hand for the
// tests: little-endian numbers, 32-byte header and descriptors, 0x0D after
// them, records of a blank deletion flag and the fields back to back.
#include <map>
#include <string>
#include <vector>

namespace trvtest {

// ---- the format, by hand
inline std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
inline std::string Le32(int v) { return Le16(v & 0xFFFF) + Le16((v >> 16) & 0xFFFF); }

struct Pole {
  std::string nazwa;  // as stored
  char typ;
  int szerokosc;
  int dziesietne;
};

inline std::string Naglowek(int rr, int mm, int dd, int rekordow, const std::vector<Pole>& pola) {
  int dlugosc = 1;
  for (const Pole& p : pola) dlugosc += p.szerokosc;
  std::string h;
  h += '\x03';
  h += static_cast<char>(rr);
  h += static_cast<char>(mm);
  h += static_cast<char>(dd);
  h += Le32(rekordow);
  h += Le16(32 * static_cast<int>(pola.size()) + 33);
  h += Le16(dlugosc);
  h += std::string(20, '\0');
  for (const Pole& p : pola) {
    std::string d = p.nazwa;
    d.resize(11, '\0');
    d += p.typ;
    d += std::string(4, '\0');
    d += static_cast<char>(p.szerokosc);
    d += static_cast<char>(p.dziesietne);
    d += std::string(14, '\0');
    h += d;
  }
  return h + "\x0D";
}

// The Goniec table's fields, typed from its layout.
inline const std::vector<Pole> Goniec = {
    {"NR_KOM", 'C', 10, 0},    {"REFERENCJE", 'C', 11, 0}, {"BENE1", 'C', 35, 0},     {"BENE2", 'C', 35, 0},
    {"BENE3", 'C', 35, 0},     {"BENE4", 'C', 35, 0},      {"BANK1", 'C', 35, 0},     {"BANK2", 'C', 35, 0},
    {"BANK3", 'C', 35, 0},     {"BANK4", 'C', 35, 0},      {"RACHUNEK", 'C', 34, 0},  {"KWOTA", 'N', 15, 2},
    {"WALUTA", 'C', 3, 0},     {"DATA_OBC", 'D', 8, 0},    {"TYTULEM1", 'C', 35, 0},  {"TYTULEM2", 'C', 35, 0},
    {"TYTULEM3", 'C', 35, 0},  {"TYTULEM4", 'C', 35, 0},   {"KOSZTY", 'C', 3, 0},     {"INF_BANK1", 'C', 30, 0},
    {"INF_BANK2", 'C', 33, 0}, {"INF_BANK3", 'C', 33, 0},  {"INF_BANK4", 'C', 33, 0}, {"INF_BANK5", 'C', 33, 0},
    {"INF_BANK6", 'C', 33, 0}, {"Z_RACH", 'C', 34, 0},     {"KOD", 'C', 2, 0},        {"NOTATKI1", 'C', 35, 0},
    {"NOTATKI2", 'C', 35, 0},  {"BLEDY", 'C', 255, 0},     {"STAN", 'C', 1, 0},       {"REF_BANK", 'C', 16, 0},
    {"OPIS_BANK", 'C', 35, 0}, {"ZMIANA", 'C', 1, 0},
};

// One Goniec record: every field blank but those given ("N" right-aligned).
inline std::string RekordGonca(const std::map<std::string, std::string>& wartosci) {
  std::string r = " ";
  for (const Pole& p : Goniec) {
    std::string w;
    if (auto i = wartosci.find(p.nazwa); i != wartosci.end()) w = i->second;
    if (static_cast<int>(w.size()) > p.szerokosc) w.resize(static_cast<size_t>(p.szerokosc));
    const std::string odstep(static_cast<size_t>(p.szerokosc) - w.size(), ' ');
    r += p.typ == 'N' ? odstep + w : w + odstep;
  }
  return r;
}

}  // namespace trvtest
