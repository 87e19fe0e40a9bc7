/*
 * Computes and tests check digits by a single scheme: the input is reduced to digits, brought to a
 * fixed length and given a fresh check digit. The test completes a copy and compares it with the
 * original.
 */
#include "goods/barcodes/Utrvean.h"

#include "qx7tools/Txtools.h"

namespace {

const char* const kCyfry = "0123456789";

// GS1 modulo 10: weights 3 and 1 alternating from the rightmost digit.
char CyfraKontrolna(const std::string& cyfry) {
  // For 9638507 the sum is 86, so the digit is 4. The outer modulo turns a 10 into 0 when the sum
  // ends in 0. The input must be digits only.
  int suma = 0;
  bool trzy = true;
  for (auto it = cyfry.rbegin(); it != cyfry.rend(); ++it) {
    suma += (*it - '0') * (trzy ? 3 : 1);
    trzy = !trzy;
  }
  return static_cast<char>('0' + (10 - suma % 10) % 10);
}

std::string SameCyfry(const AnsiString& kod) {
  return Trim(TxTools::DelAnyOtherChar(kod, kCyfry));
}

void UzupelnijEAN(AnsiString& kod, std::size_t dlugosc) {
  std::string cyfry = SameCyfry(kod);
  if (cyfry.size() > dlugosc) cyfry.resize(dlugosc);
  cyfry.append(dlugosc - cyfry.size(), '0');
  kod = cyfry + CyfraKontrolna(cyfry);
}

}  // namespace

void UzupelnijEAN8(AnsiString& kod) { UzupelnijEAN(kod, 7); }

void UzupelnijEAN13(AnsiString& kod) { UzupelnijEAN(kod, 12); }

void UzupelnijUPC(AnsiString& kod) {
  std::string cyfry = SameCyfry(kod);
  if (cyfry.size() > 11) {
    cyfry.resize(11);
    kod = cyfry + CyfraKontrolna(cyfry);
    return;
  }
  if (cyfry.size() > 10) cyfry.resize(10);
  cyfry.insert(0, 10 - cyfry.size(), '0');
  // The added "0" does not alter the sum, as weights count from the right.
  kod = cyfry + CyfraKontrolna("0" + cyfry);
}

int SprawdzEAN(const AnsiString& kod) {
  if (kod.size() != 8 && kod.size() != 13) return 4;
  // Tested first, because completion would silently drop other characters.
  if (kod.find_first_not_of(kCyfry) != std::string::npos) return 4;
  AnsiString wzor = kod;
  if (kod.size() == 8) {
    UzupelnijEAN8(wzor);
    return wzor == kod ? 0 : 1;
  }
  UzupelnijEAN13(wzor);
  return wzor == kod ? 2 : 3;
}
