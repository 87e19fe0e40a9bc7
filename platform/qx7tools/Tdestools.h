#pragma once
// TdesTools: DES (FIPS 46-3) over a key made from two texts, and a printable
// text form of an encrypted text. The layout of that form and the key
// derivation are fixed in this folder's README: every program that reads the
// stored texts must use the same.
#include <array>
#include <cstdint>
#include <string>

class TdesTools {
public:
  using TBlok = std::array<uint8_t, 8>;

  // tryb true: CBC with a fresh random vector for every text; false: CBC with
  // a zero vector (equal texts give equal results). The key comes from both
  // texts (see the README).
  TdesTools(bool tryb, const std::string& tekst1, const std::string& tekst2);
  // A key given directly (8 bytes, parity bits ignored).
  explicit TdesTools(const TBlok& klucz);

  // Upper-case hexadecimal, no ";" nor blanks; "" stays "".
  std::string EncryptToStr(const std::string& tekst) const;
  // False (wynik "") for a text not made under this key or damaged.
  bool DecryptFromStr(const std::string& zakodowany, std::string& wynik) const;

  // One block in ECB (the standard's known answers).
  TBlok EncryptBlock(const TBlok& blok) const;
  TBlok DecryptBlock(const TBlok& blok) const;

private:
  void UstawKlucz(const TBlok& klucz);
  uint64_t Szyfruj(uint64_t blok, bool odwrotnie) const;

  bool tryb_;
  std::array<uint64_t, 16> podklucze_{};
};
