/*
 * Encrypts texts with DES in CBC mode and writes them as hexadecimal. The constructors end in
 * UstawKlucz, which fills the sixteen subkeys that Szyfruj then reads for both directions.
 * EncryptToStr puts four hash bytes before the text, pads, chains the blocks and prints them;
 * DecryptFromStr undoes these steps in reverse and checks padding and hash before it gives any
 * text out. Blocks travel as 64-bit numbers whose highest bit is bit 1 of the tables.
 */
#include "qx7tools/Tdestools.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <vector>

namespace {

// The standard's tables, bit 1 being the most significant.
constexpr uint8_t IP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                            62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                            57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                            61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t FP[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                            38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                            36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                            34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
// Widens 32 bits to 48 by using the bits at the edges of each group of four twice.
constexpr uint8_t E[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                           12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                           22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
constexpr uint8_t P[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                           2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t PC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                             10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                             63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                             14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t PC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                             26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                             51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// Left rotations before each subkey; they add up to 28, a full turn of each key half.
constexpr uint8_t Przesuniecia[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// Each box is four rows of 16 laid end to end, so an entry is found at row * 16 + column.
constexpr uint8_t S[8][64] = {
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11},
};

// Picks bits of x (width wejscie, bit 1 the highest) in the table's order.
uint64_t Permutuj(uint64_t x, const uint8_t* tabela, int ile, int wejscie) {
  uint64_t wynik = 0;
  // Table entries count from 1 at the top, hence the shift by wejscie - entry: with a 64-bit
  // input, entry 58 shifts by 6. The first entry picked ends as the highest bit of the result,
  // which is ile bits wide.
  for (int i = 0; i < ile; ++i) wynik = (wynik << 1) | ((x >> (wejscie - tabela[i])) & 1u);
  return wynik;
}

// The first byte becomes the highest one, whatever the machine's byte order; DoBajtow is the exact
// inverse.
uint64_t ZBajtow(const uint8_t* b) {
  uint64_t x = 0;
  for (int i = 0; i < 8; ++i) x = (x << 8) | b[i];
  return x;
}

void DoBajtow(uint64_t x, uint8_t* b) {
  for (int i = 7; i >= 0; --i, x >>= 8) b[i] = static_cast<uint8_t>(x & 0xFF);
}

constexpr char Cyfry[] = "0123456789ABCDEF";

// Takes both letter cases, though EncryptToStr writes capitals only; -1 marks any other character.
int WartoscCyfry(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The first 4 bytes of SHA-256 of the text: the check that tells a wrong key.
std::string Skrot4(const std::string& tekst) {
  const QByteArray h = QCryptographicHash::hash(QByteArray::fromStdString(tekst), QCryptographicHash::Sha256);
  // The explicit length keeps zero bytes, which would otherwise end the string early.
  return std::string(h.constData(), 4);
}

}  // namespace

TdesTools::TdesTools(bool tryb, const std::string& tekst1, const std::string& tekst2) : tryb_(tryb) {
  QByteArray dane = QByteArray::fromStdString(tekst1);
  // The zero byte marks where the first text ends, so "ab" with "c" and "a" with "bc" give
  // different keys. Changing this join or the bytes taken from the hash makes stored texts
  // unreadable.
  dane.append('\0');
  dane.append(QByteArray::fromStdString(tekst2));
  const QByteArray h = QCryptographicHash::hash(dane, QCryptographicHash::Sha256);
  TBlok klucz;
  for (int i = 0; i < 8; ++i) klucz[i] = static_cast<uint8_t>(h[i]);
  UstawKlucz(klucz);
}

// With tryb_ false, EncryptToStr starts from a zero vector under a key given this way.
TdesTools::TdesTools(const TBlok& klucz) : tryb_(false) { UstawKlucz(klucz); }

void TdesTools::UstawKlucz(const TBlok& klucz) {
  // PC1 never names bits 8, 16 and so on up to 64, which is how the parity bits drop out.
  const uint64_t k = Permutuj(ZBajtow(klucz.data()), PC1, 56, 64);
  uint32_t c = static_cast<uint32_t>(k >> 28) & 0x0FFFFFFF;
  uint32_t d = static_cast<uint32_t>(k) & 0x0FFFFFFF;
  for (int i = 0; i < 16; ++i) {
    for (int j = 0; j < Przesuniecia[i]; ++j) {
      // A rotation within 28 bits: the top bit returns at the bottom, and the mask clears what
      // moved past bit 27. The halves carry over from round to round, so the subkeys must be made
      // in order.
      c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
      d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
    }
    podklucze_[i] = Permutuj((static_cast<uint64_t>(c) << 28) | d, PC2, 48, 56);
  }
}

// One routine serves both directions: decryption differs only in taking the subkeys from last to
// first.
uint64_t TdesTools::Szyfruj(uint64_t blok, bool odwrotnie) const {
  const uint64_t x = Permutuj(blok, IP, 64, 64);
  uint32_t l = static_cast<uint32_t>(x >> 32), r = static_cast<uint32_t>(x);
  for (int i = 0; i < 16; ++i) {
    const uint64_t e = Permutuj(r, E, 48, 32) ^ podklucze_[odwrotnie ? 15 - i : i];
    uint32_t s = 0;
    for (int j = 0; j < 8; ++j) {
      // Takes six bits at a time from the top of the 48: shift 42 for the first box, 0 for the
      // last.
      const unsigned szesc = static_cast<unsigned>(e >> (42 - 6 * j)) & 0x3F;
      // The outer two bits choose the row and the middle four the column. For 101101 the row is 3
      // and the column 6, so the first box gives entry 54, which is 1.
      const unsigned wiersz = ((szesc & 0x20) >> 4) | (szesc & 1);
      const unsigned kolumna = (szesc >> 1) & 0x0F;
      s = (s << 4) | S[j][wiersz * 16 + kolumna];
    }
    const uint32_t f = static_cast<uint32_t>(Permutuj(s, P, 32, 32));
    const uint32_t nowy = l ^ f;
    l = r;
    r = nowy;
  }
  // The halves go back crossed over, undoing the swap of the last round; without this, running the
  // subkeys backwards would not restore the block.
  return Permutuj((static_cast<uint64_t>(r) << 32) | l, FP, 64, 64);
}

TdesTools::TBlok TdesTools::EncryptBlock(const TBlok& blok) const {
  TBlok wynik;
  DoBajtow(Szyfruj(ZBajtow(blok.data()), false), wynik.data());
  return wynik;
}

TdesTools::TBlok TdesTools::DecryptBlock(const TBlok& blok) const {
  TBlok wynik;
  DoBajtow(Szyfruj(ZBajtow(blok.data()), true), wynik.data());
  return wynik;
}

std::string TdesTools::EncryptToStr(const std::string& tekst) const {
  if (tekst.empty()) return std::string();
  // Check bytes, the text, then padding of 1 to 8 bytes each holding its count.
  std::string dane = Skrot4(tekst) + tekst;
  // Padding is added even when the length already fits, so the last byte is a count in every case.
  // "abc" makes 4 + 3 = 7 bytes and gets 1; "abcd" makes 8 and gets 8 more.
  const size_t dopelnienie = 8 - dane.size() % 8;
  dane.append(dopelnienie, static_cast<char>(dopelnienie));
  uint64_t wektor = 0;
  if (tryb_) wektor = QRandomGenerator::system()->generate64();
  std::vector<uint8_t> wynik(8);
  // The vector is written out even when it is zero, so DecryptFromStr needs no knowledge of tryb_.
  // "abc" thus gives 16 bytes, or 32 digits, the shortest result for a text that isn't empty.
  DoBajtow(wektor, wynik.data());
  uint64_t poprzedni = wektor;
  for (size_t i = 0; i < dane.size(); i += 8) {
    // Each block is mixed with the encrypted block before it, or with the vector at the start, so
    // equal blocks within a text don't show as equal output.
    const uint64_t blok = ZBajtow(reinterpret_cast<const uint8_t*>(dane.data() + i)) ^ poprzedni;
    poprzedni = Szyfruj(blok, false);
    uint8_t b[8];
    DoBajtow(poprzedni, b);
    wynik.insert(wynik.end(), b, b + 8);
  }
  std::string tekstWynik;
  tekstWynik.reserve(wynik.size() * 2);
  for (uint8_t b : wynik) {
    tekstWynik += Cyfry[b >> 4];
    tekstWynik += Cyfry[b & 0x0F];
  }
  return tekstWynik;
}

bool TdesTools::DecryptFromStr(const std::string& zakodowany, std::string& wynik) const {
  // Cleared first so that every early return leaves it empty. An empty input also returns false,
  // although EncryptToStr gives "" for "", so callers must treat that case themselves.
  wynik.clear();
  // The vector and at least one block.
  if (zakodowany.size() < 32 || zakodowany.size() % 16 != 0) return false;
  std::vector<uint8_t> bajty(zakodowany.size() / 2);
  for (size_t i = 0; i < bajty.size(); ++i) {
    const int h = WartoscCyfry(zakodowany[2 * i]), l = WartoscCyfry(zakodowany[2 * i + 1]);
    if (h < 0 || l < 0) return false;
    bajty[i] = static_cast<uint8_t>(h * 16 + l);
  }
  uint64_t poprzedni = ZBajtow(bajty.data());
  std::string dane;
  for (size_t i = 8; i < bajty.size(); i += 8) {
    const uint64_t blok = ZBajtow(bajty.data() + i);
    uint8_t b[8];
    DoBajtow(Szyfruj(blok, true) ^ poprzedni, b);
    dane.append(reinterpret_cast<const char*>(b), 8);
    // The chain runs over the encrypted block, not the decrypted one.
    poprzedni = blok;
  }
  // At least one block was decoded, so back() is valid. The cast to unsigned keeps a byte above
  // 127 from turning into a huge size.
  const size_t dopelnienie = static_cast<uint8_t>(dane.back());
  // There must be room for the four check bytes besides the padding; this also keeps substr(4)
  // within range.
  if (dopelnienie < 1 || dopelnienie > 8 || dane.size() < 4 + dopelnienie) return false;
  for (size_t i = dane.size() - dopelnienie; i < dane.size(); ++i)
    if (static_cast<uint8_t>(dane[i]) != dopelnienie) return false;
  dane.resize(dane.size() - dopelnienie);
  const std::string tekst = dane.substr(4);
  // A wrong key can still produce valid padding by chance, so the text is hashed again and
  // compared before it is handed over.
  if (dane.compare(0, 4, Skrot4(tekst)) != 0) return false;
  wynik = tekst;
  return true;
}
