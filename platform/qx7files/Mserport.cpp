/*
 * Looks serial port settings up in constant tables, where a code is the position of its text. Baud
 * rate, parity and stop bits share two templates, Tekst from code to text and Kod back again; the
 * byte size needs no table, as its code is the digit itself.
 */
#include "qx7files/Mserport.h"

#include <array>

namespace {

// The order is the code: "115200" stands at 11, and an entry put in before it would shift that.
constexpr std::array<const char*, 14> Predkosci{"110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",
                                                "14400", "19200", "38400", "57600", "115200", "128000", "256000"};
constexpr std::array<const char*, 5> Parzystosci{"None", "Odd", "Even", "Mark", "Space"};
constexpr std::array<const char*, 3> BityStopu{"1", "1.5", "2"};

template <size_t N>
AnsiString Tekst(const std::array<const char*, N>& teksty, std::uint8_t kod) {
  // A code past the table's end gives an empty text.
  return kod < N ? teksty[kod] : "";
}

template <size_t N>
std::uint8_t Kod(const std::array<const char*, N>& teksty, const AnsiString& tekst, std::uint8_t domyslny) {
  // Outer blanks and letter case do not matter: " even " gives 2 for parity.
  const AnsiString t = UpperCase(Trim(tekst));
  for (size_t i = 0; i < N; ++i)
    if (t == UpperCase(teksty[i])) return static_cast<std::uint8_t>(i);
  return domyslny;
}

}  // namespace

AnsiString TMSerialPort::BaudRateText(std::uint8_t kod) { return Tekst(Predkosci, kod); }
std::uint8_t TMSerialPort::ParseBaudRate(const AnsiString& tekst, std::uint8_t domyslny) {
  return Kod(Predkosci, tekst, domyslny);
}
AnsiString TMSerialPort::ParityText(std::uint8_t kod) { return Tekst(Parzystosci, kod); }
std::uint8_t TMSerialPort::ParseParity(const AnsiString& tekst, std::uint8_t domyslny) {
  return Kod(Parzystosci, tekst, domyslny);
}
AnsiString TMSerialPort::ByteSizeText(std::uint8_t kod) {
  return kod >= 5 && kod <= 8 ? std::to_string(kod) : AnsiString();
}
std::uint8_t TMSerialPort::ParseByteSize(const AnsiString& tekst, std::uint8_t domyslny) {
  const AnsiString t = Trim(tekst);
  // Just one character may remain after trimming: "7" gives 7, "9" or "07" the default.
  return t.size() == 1 && t[0] >= '5' && t[0] <= '8' ? static_cast<std::uint8_t>(t[0] - '0') : domyslny;
}
AnsiString TMSerialPort::StopBitsText(std::uint8_t kod) { return Tekst(BityStopu, kod); }
std::uint8_t TMSerialPort::ParseStopBits(const AnsiString& tekst, std::uint8_t domyslny) {
  return Kod(BityStopu, tekst, domyslny);
}
