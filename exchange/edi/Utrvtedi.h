#pragma once
// The EDI document types 0..36: their codes (written into EDI files and
// used in setting names) and descriptions.
#include "vcl/core/SysUtils.h"

#include <cstdint>

// The number of EDI types (0..IloscTypowEDI - 1).
constexpr int IloscTypowEDI = 37;

// The type's code, or with opis its description; "" outside 0..36.
AnsiString KodTypuEDI(std::uint8_t typ, bool opis);
// The type an imported file of typ is placed on by default: typ itself
// (true), or FW (19) for FW_KOR (20) (false).
bool TypEDIDlaImportu(std::uint8_t typ, std::uint8_t& cel);
// The price-schedule entry types HZC_ZMIANA (32) and HZC_PROMOCJA (33).
bool CzyTypEDIHZC(std::uint8_t typ);
