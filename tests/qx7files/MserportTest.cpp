// The serial-port codes and their texts.
#include "qx7files/Mserport.h"

#include <gtest/gtest.h>

namespace {

// The default 99 is not among the codes tried, so a text that is not recognised cannot pass as its
// own code.
TEST(MSerialPort, TextsGoBackToTheirCodesAndUnknownTextsGiveTheDefault) {
  for (std::uint8_t k = 0; k < 14; ++k) EXPECT_EQ(TMSerialPort::ParseBaudRate(TMSerialPort::BaudRateText(k), 99), k);
  for (std::uint8_t k = 0; k < 5; ++k) EXPECT_EQ(TMSerialPort::ParseParity(TMSerialPort::ParityText(k), 99), k);
  // For the byte size the code is the number of bits itself, 5 to 8.
  for (std::uint8_t k = 5; k <= 8; ++k) EXPECT_EQ(TMSerialPort::ParseByteSize(TMSerialPort::ByteSizeText(k), 99), k);
  for (std::uint8_t k = 0; k < 3; ++k) EXPECT_EQ(TMSerialPort::ParseStopBits(TMSerialPort::StopBitsText(k), 99), k);
  const struct {
    std::uint8_t kod;
    const char* tekst;
  } teksty[] = {{6, "9600"}, {11, "115200"}, {2, "Even"}, {1, "1.5"}};
  EXPECT_EQ(TMSerialPort::BaudRateText(teksty[0].kod), teksty[0].tekst);
  EXPECT_EQ(TMSerialPort::BaudRateText(teksty[1].kod), teksty[1].tekst);
  EXPECT_EQ(TMSerialPort::ParityText(teksty[2].kod), teksty[2].tekst);
  EXPECT_EQ(TMSerialPort::StopBitsText(teksty[3].kod), teksty[3].tekst);
  // Spaces around the text are ignored, and the next check shows that case does not matter either.
  EXPECT_EQ(TMSerialPort::ParseBaudRate(" 19200 ", 0), 8);
  EXPECT_EQ(TMSerialPort::ParseParity("even", 0), 2);
  for (const char* zly : {"", "szybko", "9601"}) EXPECT_EQ(TMSerialPort::ParseBaudRate(zly, 3), 3) << zly;
  EXPECT_EQ(TMSerialPort::ParseParity("Parzysta", 4), 4);
  // Nine bits are outside 5 to 8, so the default comes back.
  EXPECT_EQ(TMSerialPort::ParseByteSize("9", 8), 8);
  EXPECT_EQ(TMSerialPort::ParseStopBits("3", 0), 0);
  // One past the last code, 2 for stop bits and 13 for baud rates, gives an empty text.
  EXPECT_EQ(TMSerialPort::StopBitsText(3), "");
  EXPECT_EQ(TMSerialPort::BaudRateText(14), "");
}

}  // namespace
