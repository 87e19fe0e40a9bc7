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

class TDmTRVDokument;
class TDmTRVHarmWpis;

// The type of a code (trimmed, any letter case; "MW" reads as MW_SP and
// "KOR_WZ" as ROZB_WYD_SP). An unknown code clears znaleziony and gives FW.
std::uint8_t TypEDIZKodu(const AnsiString& kod, bool& znaleziony);
// The EDI type of a document by its TypDok (PZ for every type without one).
std::uint8_t TypEDIDokumentu(TDmTRVDokument* dokument);
// HZC_PROMOCJA for a promotion entry (kinds 1 and 3), else HZC_ZMIANA.
std::uint8_t TypEDIWpisuHarmonogramu(TDmTRVHarmWpis* wpis);
// "GOT" (0 and below), "PRZEL", "CZEK", "KARTA", "INNA" (4 and above).
AnsiString KodFormyPlatnosciEDI(int formaPlat);
// "Det" .. "Fifo" for levels 1..7; "Det" for any other level.
AnsiString NazwaPoziomuCenEDI(int poziom);
