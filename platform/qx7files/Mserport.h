#pragma once
// TMSerialPort: the codes of a serial port's settings and their texts. Each
// parser takes the text back to its code and answers the default for a text
// it does not know.
#include "vcl/core/SysUtils.h"

#include <cstdint>

class TMSerialPort {
public:
  // Baud rate: codes 0..13 for 110 to 256000.
  static AnsiString BaudRateText(std::uint8_t kod);
  static std::uint8_t ParseBaudRate(const AnsiString& tekst, std::uint8_t domyslny);
  // Parity: 0 "None", 1 "Odd", 2 "Even", 3 "Mark", 4 "Space".
  static AnsiString ParityText(std::uint8_t kod);
  static std::uint8_t ParseParity(const AnsiString& tekst, std::uint8_t domyslny);
  // Byte size: the number of data bits, 5..8.
  static AnsiString ByteSizeText(std::uint8_t kod);
  static std::uint8_t ParseByteSize(const AnsiString& tekst, std::uint8_t domyslny);
  // Stop bits: 0, 1, 2 for "1", "1.5", "2".
  static AnsiString StopBitsText(std::uint8_t kod);
  static std::uint8_t ParseStopBits(const AnsiString& tekst, std::uint8_t domyslny);
};
