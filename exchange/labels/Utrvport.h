#pragma once
// TTRVPortEtykiet: the ports a label printer may be attached to.
#include "vcl/core/SysUtils.h"

#include <cstdint>

struct TTRVPortEtykiet {
  AnsiString PortLPT;
  AnsiString PortCOM;
  // Codes of TMSerialPort; StopBits 0, 1, 2 mean 1, 1.5, 2.
  std::uint8_t BaudRate = 6;
  std::uint8_t Parity = 0;
  std::uint8_t StopBits = 0;
  std::uint8_t ByteSize = 8;
};
