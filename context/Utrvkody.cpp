/*
 * Turns small integer codes into names, packs a document type and a flag into one integer, and
 * parses ";"-separated texts. The name functions share one pattern: search a constant table and
 * return a fallback for a code that is not in it, so an unknown code never raises an error.
 * Nothing here keeps state between calls; only TrybBrumel depends on outside data, which it asks
 * of the wykazy object.
 */
#include "context/Utrvkody.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"

#include <initializer_list>
#include <utility>

namespace {

using Wpis = std::pair<int, const char*>;

// Returns the first match, or inny when there is none. The returned pointers refer to string
// literals, so they stay valid after the temporary table is gone.
const char* Szukaj(std::initializer_list<Wpis> tabela, int kod, const char* inny) {
  for (const Wpis& w : tabela)
    if (w.first == kod) return w.second;
  return inny;
}

}  // namespace

// The numbering has gaps, such as 22 and 62, and those codes give "". Names are not unique: 11 and
// 12 both give "MM", and 56 to 58 and 94 to 98 all give "ZMIANA_KASJERA", so a name cannot be
// turned back into one code.
AnsiString KodTypuDok(std::int16_t typDok) {
  static const Wpis nazwy[] = {
      {1, "OBR_OPAK"},
      {2, "PZ"},
      {3, "MP"},
      {4, "ZW_DOST"},
      {5, "WZ"},
      {6, "MW"},
      {7, "ZW_ODB"},
      {8, "ZW_PAR"},
      {9, "PW"},
      {10, "RW"},
      {11, "MM"},
      {12, "MM"},
      {13, "BLOK"},
      {14, "BO"},
      {15, "ROZL"},
      {16, "REM"},
      {17, "REM_ZAMR"},
      {18, "PRZEC"},
      {19, "PRZEC_ZAMR"},
      {20, "PAR"},
      {21, "PAR_DF"},
      {23, "STRATA"},
      {24, "REKL"},
      {25, "RECEPT"},
      {26, "ROZB_DOST"},
      {27, "WYMIANA"},
      {28, "WZ_PAR_DF"},
      {29, "KWOTY_W_WALUCIE"},
      {30, "BIL_OPAK"},
      {31, "FAKT_DOST"},
      {32, "FAKT_KOR_DOST"},
      {33, "FAKT_ODB"},
      {34, "FAKT_KOR_ODB"},
      {35, "FAKT_ODB_ORYG"},
      {36, "FAKT_FORM"},
      {37, "FAKT_KOR_FORM"},
      {38, "FAKT_FORM_ORYG"},
      {39, "FAKT_WEWN_DOST"},
      {40, "FAKT_PRO_FORMA"},
      {41, "ROZB_FAKT_ZAL"},
      {42, "ROZB_FAKT_ORYG"},
      {43, "NOTA_KSG"},
      {44, "KARTA_PRZEW"},
      {45, "ODB_CZESC"},
      {46, "ODB_CZESC"},
      {47, "ZAM_PROPOZ"},
      {48, "POTW_ZAM_ODB"},
      {49, "ZAM_ODB"},
      {50, "ZAM"},
      {51, "PLATN"},
      {52, "UTARG"},
      {53, "UTARG_DF"},
      {54, "PLATN_DF"},
      {55, "WYD_PREZ"},
      {56, "ZMIANA_KASJERA"},
      {57, "ZMIANA_KASJERA"},
      {58, "ZMIANA_KASJERA"},
      {59, "ANUL_PAR_DF"},
      {60, "STORNO_DF"},
      {61, "CENTRZAM"},
      {63, "CENTRMW"},
      {65, "WSK_DOK_SKL"},
      {66, "ZB_SP_DET"},
      {68, "KOL_FIFO"},
      {69, "FIFO_KOR"},
      {70, "STAN_ZM_KAS"},
      {73, "KOR_PRT_ZAMK_DNIA"},
      {74, "WYN_NAPR_STAN"},
      {75, "SPRZ_WIN"},
      {76, "ZWR_WIN"},
      {77, "PRZYJ_ZUZ_OPAK"},
      {78, "PRZES"},
      {80, "ROZB_WYD"},
      {81, "DOST_PRASY"},
      {82, "ROZL_PRASY"},
      {85, "CENNIK_DOST"},
      {86, "CENTR_KONTRAKT_DOST"},
      {87, "KONTRAKT_DOST"},
      {88, "PRZES_GRAT"},
      {91, "DOST_PAL"},
      {92, "STAN_STAC"},
      {94, "ZMIANA_KASJERA"},
      {95, "ZMIANA_KASJERA"},
      {96, "ZMIANA_KASJERA"},
      {97, "ZMIANA_KASJERA"},
      {98, "ZMIANA_KASJERA"},
      {100, "ZM_ST_VAT"},
      {998, "WZORZEC"},
  };
  for (const Wpis& w : nazwy)
    if (w.first == typDok) return w.second;
  return "";
}

bool CzyFakturaDostawcy(std::int16_t typDok) { return typDok == 31 || typDok == 32; }

// The flag is carried by an offset of 10000: 10031 gives numer 31 and true, while 31 gives numer
// 31 and false. The result is the flag, not a sign of success, so an unreadable value shows only
// as numer 999, which is also a legal type.
bool RozkodujNumerIFlage(int wartosc, std::int16_t& numer) {
  // Stays in place for values that hold no type: 0, negatives, 1000 to 9999, 10000 itself and
  // 11000 upward.
  numer = 999;
  if (wartosc >= 10000) {
    const int reszta = wartosc - 10000;
    if (reszta >= 1 && reszta <= 999) {
      numer = static_cast<std::int16_t>(reszta);
      return true;
    }
    return false;
  }
  if (wartosc >= 1 && wartosc <= 999) numer = static_cast<std::int16_t>(wartosc);
  return false;
}

// Only flaga equal to 1 adds the offset; other non-zero flags store the bare number. numer is not
// checked, and RozkodujNumerIFlage restores it only within 1 to 999.
int ZakodujNumerIFlage(std::uint8_t flaga, std::int16_t numer) { return flaga == 1 ? numer + 10000 : numer; }

// Kind 0 is not listed and so reads as an ordinary VAT invoice, like every unknown kind.
AnsiString NazwaRodzajuFakturyZakupu(int rodzaj) {
  return Szukaj({{1, "rachunek (bez VAT)"},
                 {2, "faktura VAT MP (mały podatnik)"},
                 {3, "wewnątrzwspólnotowe nabycie towaru"},
                 {4, "wewnątrzwspólnotowe nabycie 0%"},
                 {5, "import spoza UE"}},
                rodzaj, "faktura VAT");
}

// The range must follow the table above: kinds 3, 4 and 5 are the foreign ones there.
bool CzyZakupZagraniczny(int rodzaj) { return rodzaj >= 3 && rodzaj <= 5; }

// Sale kinds are numbered apart from purchase kinds: 2 is an intra-EU supply here but a small
// taxpayer's invoice among purchases. A kind must therefore go to the function of its own side.
AnsiString NazwaRodzajuFakturySprzedazy(int rodzaj) {
  return Szukaj({{1, "rachunek (bez VAT)"}, {2, "wewnątrzwspólnotowa dostawa towarów"}, {3, "eksport usług"}}, rodzaj,
                "faktura VAT");
}

bool CzySprzedazZagraniczna(int rodzaj) { return rodzaj == 2 || rodzaj == 3; }

AnsiString NazwaRodzajuFakturyDoParagonu(int rodzaj) {
  return Szukaj({{1, "rachunek (bez VAT)"}, {2, "zwrot VAT dla podróżnych"}}, rodzaj, "faktura VAT");
}

AnsiString NazwaRodzajuPrzyjeciaZwrotu(int rodzaj) {
  return Szukaj({{1, "potwierdzenie zwrotów na kasach"},
                 {2, "dokument przychodowy - uznane reklamacje"},
                 {3, "dokument przychodowy - oczywiste pomyłki w ewidencji"}},
                rodzaj, "dokument przychodowy - zwroty towarów");
}

// State 0 has no entry and takes the fallback, the same text as an unknown state gets.
AnsiString NazwaStanuReklamacji(int stan) {
  return Szukaj({{1, "w rozpatrzeniu"},
                 {2, "u rzeczoznawcy"},
                 {3, "pozytywnie rozpatrzona - naprawa"},
                 {4, "pozytywnie rozpatrzona - przyjęcie zwrotu"},
                 {5, "pozytywnie rozpatrzona - wymiania"},
                 {6, "odrzucona"}},
                stan, "przyjęta");
}

// Here 0 is listed, so the fallback means completed: 5, any higher state and negative ones all
// give it.
AnsiString NazwaStanuZamowienia(int stan) {
  return Szukaj({{0, "oczekuje"},
                 {1, "odrzucone"},
                 {2, "potwierdzone"},
                 {3, "w realizacji"},
                 {4, "częściowo zrealizowane"}},
                stan, "zrealizowane");
}

// Each operation has a short and a long text in one row, and krotka picks the column. An unlisted
// kind gives the text for a normal payment in the chosen length.
AnsiString NazwaOperacjiKasowej(int rodzaj, bool krotka) {
  static const struct {
    int rodzaj;
    const char* krotka;
    const char* dluga;
  } operacje[] = {
      {1, "otwarcie zmiany", "otwarcie zmiany kasjera"},
      {2, "zamknięcie zmiany", "zamknięcie zmiany kasjera"},
      {3, "zerowanie gotówki", "zerownie stanu gotówki na drukarce"},
      {4, "doładowanie karty", "doładowanie karty"},
      {5, "rozładowanie karty", "rozładowanie karty"},
      {6, "zapłata za rachunek", "zapłata za rachunek"},
      {7, "wypłata za zw. par.", "wypłata za zwrot do paragonu"},
      {8, "wypłata do banku", "wypłata do banku"},
      {9, "otwarcie sejfu", "otwarcie sejfu"},
      {10, "zamknięcie sejfu", "zamknięcie sejfu"},
      {11, "wpłata do sejfu", "wpłata do sejfu"},
      {12, "wypłata z sejfu", "wypłata z sejfu"},
      {13, "rozliczenie sejfu", "rozliczenie sejfu"},
  };
  for (const auto& o : operacje)
    if (o.rodzaj == rodzaj) return krotka ? o.krotka : o.dluga;
  return krotka ? "normalna" : "normalna wpłata / wypłata";
}

// State 1 is not listed; like every value other than 0 and 2 it reads as closed.
AnsiString NazwaStanuZmiany(int stan) { return Szukaj({{0, "otwarta"}, {2, "rozliczona"}}, stan, "zamknięta"); }

// Levels 2 to 7 have names of their own; level 1 and all others give retail prices.
// NazwaPoziomuCenKrotka lists the same levels, so a new level belongs in both.
AnsiString NazwaPoziomuCen(int poziomCen) {
  return Szukaj({{2, "ceny hurtowe"},
                 {3, "ceny nocne"},
                 {4, "ceny dodatkowe"},
                 {5, "ceny ewidencyjne"},
                 {6, "ceny magazynowe"},
                 {7, "ceny zakupu FIFO"}},
                poziomCen, "ceny detaliczne");
}

AnsiString NazwaPoziomuCenKrotka(int poziomCen) {
  return Szukaj({{2, "hurtowy"}, {3, "nocny"}, {4, "dodatkowy"}, {5, "ewidencyjny"}, {6, "magazynowy"}, {7, "FIFO"}},
                poziomCen, "detaliczny");
}

// The outputs are filled even when the result is false: the text "7" gives liczba 7, data 0, an
// empty trzecie and false. Callers that need a complete record must test the result.
bool ParsujOpisTrzyPola(const AnsiString& tekst, int& liczba, TDateTime& data, AnsiString& trzecie) {
  liczba = -1;
  data = 0;
  trzecie.clear();
  TStringList pola;
  const int ile = TxTools::ParseLineFields(tekst, &pola, U';');
  if (ile >= 1) liczba = StrToIntDef(Trim(pola.GetStrings(0)), -1);
  if (ile >= 2) {
    try {
      data = TdtTools::Date(TdtTools().FromString(Trim(pola.GetStrings(1)), 13).Value());
    } catch (const EConvertError&) {
      data = 0;
    }
  }
  if (ile >= 3) trzecie = Trim(pola.GetStrings(2));
  // The integer may be 0, since -1 marks it as unread. A date counts whole days, so the limit 0.1
  // separates the unset value 0 from day 1 onward without an exact floating-point comparison.
  return liczba >= 0 && data >= 0.1 && !trzecie.empty();
}

// "a;b;c;" gives "c", while "a;b;c" has only three pieces and gives "". The field keeps its own
// inner spaces, as only the whole text is trimmed.
AnsiString TrzeciePoleTekstu(const AnsiString& tekst) {
  TStringList pola;
  // Four pieces mean that a ";" closes the third field.
  if (TxTools::ParseLineFields(Trim(tekst), &pola, U';') < 4) return "";
  return pola.GetStrings(2);
}

int TrybBrumel(TDmTRVWDWykazy* wykazy) {
  // Warehouse lots take precedence: setting 323 is not consulted when they are on.
  if (wykazy->CzyPartieMagazynowe()) return 2;
  return wykazy->GetParam(323, true)->GetAsInteger() != 0 ? 1 : 0;
}
