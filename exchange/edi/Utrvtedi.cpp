/*
 * Maps the numeric EDI types to their codes and descriptions and back, and maps documents,
 * schedule entries, payment forms and price levels to EDI values. One table indexed by type number
 * serves both directions, so a row's position is its type and the numbers returned by the switches
 * must agree with it. No function keeps state. Unknown input is answered with a default value, and
 * only the code lookup reports that it did so.
 */
#include "exchange/edi/Utrvtedi.h"

#include "documents/Dtrvdok.h"
#include "prices/Dtrvharm.h"

namespace {

// Row i is type i, so inserting or reordering rows would shift the numbers used as literals
// throughout this file. The codes are kept in upper case because TypEDIZKodu compares them with an
// upper-cased input.
const struct {
  const char* kod;
  const char* opis;
} TypyEDI[IloscTypowEDI] = {
    {"PZ", "PZ"},
    {"MP", "MP"},
    {"ZD", "zwrot do dostawcy"},
    {"ROZB", "rozbieżność z dostawy"},
    {"WYM", "wymiana towaru"},
    {"DOST_PRAS", "dostawa prasy"},
    {"ROZL_PRAS", "rozliczenie dostaw prasy"},
    {"KONTRAKT_DOST", "kontrakt z dostawcą"},
    {"ZAM", "zamówienie do dostawcy"},
    {"WZ", "WZ"},
    {"ZW_PAR", "zwrot do paragonu"},
    {"MW_ZAK", "MW w cenach zakupu"},
    {"MW_SP", "MW w cenach sprzedaży"},
    {"WZR_ZAK", "Wzorzec dok. w cenach zakupu"},
    {"WZR_SP", "Wzorzec dok. w cenach sprzedaży"},
    {"ZO", "zwrot od odbiorcy"},
    {"ROZB_WYD_ZAK", "rozbieżność z wydania w c. zakupu"},
    {"ROZB_WYD_SP", "rozbieżność z wydania w c. sprzedaży"},
    {"ZAM_ODB", "zamówienie od odbiorcy"},
    {"FW", "faktura własna"},
    {"FW_KOR", "faktura korygująca dla odbiorcy"},
    {"FAKT_KLI", "faktura do paragonu"},
    {"PRO_FORMA", "faktura pro-forma"},
    {"NOTA_KSG", "nota księgowa"},
    {"SP_DET", "paragon druk-fisk"},
    {"MM", "MM"},
    {"RM", "remanent"},
    {"PRZEC", "przecena"},
    {"PW", "PW"},
    {"RW", "RW"},
    {"STRATA", "dokument straty"},
    {"IMP_Z_KAS", "import sprzedaży z kasy"},
    {"HZC_ZMIANA", "wpis HZC: jednorazowa zmiana cen"},
    {"HZC_PROMOCJA", "wpis HZC: tymczasowa zmiana cen (promocja)"},
    {"FW_WE", "faktura własna"},
    {"CENTR_KONTRAKT_DOST", "centralny kontrakt dostawcy"},
    {"CENNIK_DOST", "cennik dostawcy"},
};

}  // namespace

AnsiString KodTypuEDI(std::uint8_t typ, bool opis) {
  // typ is unsigned, so this single upper bound covers the whole range check: 36 reads the last
  // row and 37 gives "".
  if (typ >= IloscTypowEDI) return "";
  return opis ? TypyEDI[typ].opis : TypyEDI[typ].kod;
}

bool TypEDIDlaImportu(std::uint8_t typ, std::uint8_t& cel) {
  if (typ == 20) {
    cel = 19;
    return false;
  }
  cel = typ;
  return true;
}

bool CzyTypEDIHZC(std::uint8_t typ) { return typ == 32 || typ == 33; }

namespace {

// The reading order of TypEDIZKodu: these first, then the rest in type order.
const std::uint8_t KolejnoscKodow[] = {0, 1, 2, 3, 4, 5, 6, 7, 36, 35, 8, 9, 10, 11, 12};

const char* const PoziomyCen[] = {"Det", "Hurt", "Noc", "Dod", "Ew", "Mag", "Fifo"};

}  // namespace

// The listed types are tried first and marked in sprawdzony, then the others by number. For
// example, " zam_odb " becomes "ZAM_ODB", is not among the listed ones, and is found in the second
// loop as 18. The aliases are tried only after the whole table has failed.
std::uint8_t TypEDIZKodu(const AnsiString& kod, bool& znaleziony) {
  const AnsiString k = UpperCase(Trim(kod));
  znaleziony = true;
  bool sprawdzony[IloscTypowEDI] = {};
  for (std::uint8_t typ : KolejnoscKodow) {
    sprawdzony[typ] = true;
    if (k == TypyEDI[typ].kod) return typ;
  }
  for (int typ = 0; typ < IloscTypowEDI; ++typ)
    if (!sprawdzony[typ] && k == TypyEDI[typ].kod) return static_cast<std::uint8_t>(typ);
  if (k == "MW") return 12;
  if (k == "KOR_WZ") return 17;
  znaleziony = false;
  return 19;
}

// Where a document kind exists in two price variants, CzyOpcja1 picks the purchase-price type:
// kind 80 gives 16 with it and 17 without. Since unlisted kinds also give 0, a result of 0 does
// not prove that the document is a PZ.
std::uint8_t TypEDIDokumentu(TDmTRVDokument* dokument) {
  switch (dokument->GetTypDok()) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 9;
    case 6:
    case 63: return dokument->CzyOpcja1() ? 11 : 12;
    case 7: return 15;
    case 8: return 10;
    case 9: return 28;
    case 10: return 29;
    case 11: return 25;
    case 16:
    case 17: return 26;
    case 18: return 27;
    case 20: return 31;
    case 21: return 24;
    case 23: return 30;
    case 26: return 3;
    case 27: return 4;
    case 33: {
      const int rodzaj = dokument->GetRodzajFakturyOdbiorcy();
      return rodzaj == 2 || rodzaj == 3 ? 34 : 19;
    }
    case 34: return 20;
    case 36: return 21;
    case 40: return 22;
    case 43: return 23;
    case 49: return 18;
    case 50:
    case 61: return 8;
    case 80: return dokument->CzyOpcja1() ? 16 : 17;
    case 81: return 5;
    case 82: return 6;
    case 85: return 36;
    case 86: return 35;
    case 87: return 7;
    case 998: return dokument->CzyOpcja1() ? 13 : 14;
    default: return 0;
  }
}

std::uint8_t TypEDIWpisuHarmonogramu(TDmTRVHarmWpis* wpis) {
  const int rodzaj = wpis->GetHarmTyp();
  return rodzaj == 1 || rodzaj == 3 ? 33 : 32;
}

AnsiString KodFormyPlatnosciEDI(int formaPlat) {
  if (formaPlat <= 0) return "GOT";
  switch (formaPlat) {
    case 1: return "PRZEL";
    case 2: return "CZEK";
    case 3: return "KARTA";
    default: return "INNA";
  }
}

// Levels count from 1 and the array from 0, so level 7 reads index 6, "Fifo". Level 1 needs no
// lookup because its name is also the fallback.
AnsiString NazwaPoziomuCenEDI(int poziom) { return poziom >= 2 && poziom <= 7 ? PoziomyCen[poziom - 1] : "Det"; }
