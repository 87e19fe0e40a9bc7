#include "exchange/edi/Utrvtedi.h"

namespace {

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
