// Typed reads and writes of the numbered settings: the decode and encode
// handlers that the catalogue binds to its parameters.
#include "context/Dwykazy.h"

#include "controls/Cfgparam.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The five outputs of a decoder as one parameter list. TRV_WSZYSTKIE passes a handler's arguments
// in this same order, so the two lists must change together.
#define TRV_WYJSCIA AnsiString &AString, int &AInteger, double &AFloat, long double &AExtended, TDateTime &ADateTime

// The stored text, trimmed, as a whole number; inna when it is not one.
int Liczba(const TMCfgParam* p, int inna) { return StrToIntDef(Trim(p->GetValue()), inna); }

// A whole number in every output: text, integer, float, extended, date-time.
void WszystkieWyjscia(int n, TRV_WYJSCIA) {
  AString = IntToStr(n);
  AInteger = n;
  AFloat = n;
  AExtended = n;
  ADateTime = n;
}

// A date (or time) in every output: integer its whole days, text as given.
void WszystkieWyjscia(TDateTime d, const AnsiString& tekst, TRV_WYJSCIA) {
  AString = tekst;
  AInteger = static_cast<int>(d);
  AFloat = d;
  AExtended = d;
  ADateTime = d;
}

// The stored compact date (yyyymmdd...), trimmed, or 0 when it cannot be read.
TDateTime DataZwarta(const AnsiString& tekst) {
  try {
    // An exception while reading the text or taking its value ends as 0, so callers test for a low
    // date and need no handler of their own.
    return TdtTools().FromString(Trim(tekst), 13).Value();
  } catch (const std::exception&) {
    return 0;
  }
}

// A start date: the stored compact date when it has 8 characters or more and
// lies after 0.1, else 2 January 2006; the day only.
TDateTime DataOdDnia(const TMCfgParam* p) {
  const AnsiString t = Trim(p->GetValue());
  // Text under 8 characters is not parsed at all: "2024051" has 7 and goes straight to 0, then to
  // the default below.
  TDateTime d = vcl::utf8::Length(t) >= 8 ? DataZwarta(t) : 0;
  // The 0.1 limit also catches a value that holds only a small part of a day and no real date.
  if (d <= 0.1) d = EncodeDate(2006, 1, 2);
  return DateOf(d);
}

// Rounds to 4 decimals, halves away from zero: 0.12346 becomes 1234.6, then 1235, then 0.1235.
long double Zaokraglij4(long double x) { return std::round(x * 10000.0L) / 10000.0L; }

// The width is a minimum, not a limit: 7 gives "07" but 123 stays "123". Callers that need exactly
// two digits clamp to 0..99 first.
AnsiString DwieCyfry(int n) {
  char bufor[16];
  std::snprintf(bufor, sizeof bufor, "%02d", n);
  return bufor;
}

}  // namespace

// Heads of the handlers. A decoder fills references, so what it leaves alone keeps the caller's
// value.
#define TRV_DEKODER(nazwa)                                                                                 \
  void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString, int& AInteger, \
                             double& AFloat, long double& AExtended, TDateTime& ADateTime)
// An encoder gets its numbers by value, so it may clamp its own copy before passing it to
// DefaultEncode without touching the caller's.
#define TRV_KODER(nazwa)                                                                                        \
  void TDmTRVWDWykazy::nazwa(TMCfgParam* Sender, TMFieldType DataType, const AnsiString& AString, int AInteger, \
                             double AFloat, long double AExtended, TDateTime ADateTime)
// Uses the handler's parameters by name, so it works only inside a body headed by TRV_DEKODER.
#define TRV_DOMYSLNIE Sender->DefaultDecode(DataType, AString, AInteger, AFloat, AExtended, ADateTime)
#define TRV_WSZYSTKIE AString, AInteger, AFloat, AExtended, ADateTime

// ------------------------------------------------------------------ shared families

TRV_DEKODER(CfgParamsIleDniDecode) {
  (void)DataType;
  // Fills every output, so the asked type does not matter. "-5" and "abc" both give 0, and "12000"
  // gives 9999.
  WszystkieWyjscia(std::clamp(Liczba(Sender, 0), 0, 9999), TRV_WSZYSTKIE);
}

TRV_KODER(CfgParamsIleDniEncode) {
  // The order matters: DefaultEncode turns the given type into stored text, and the next line
  // reads that text back and stores it clamped. A stored 12000 is thus replaced by 9999.
  Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  Sender->SetValue(IntToStr(std::clamp(Liczba(Sender, 0), 0, 9999)));
}

TRV_DEKODER(CfgSprzedazParamsSprzedazRozliczacMinutDecode) {
  (void)DataType;
  WszystkieWyjscia(std::clamp(Liczba(Sender, 0), 0, 999), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgSprzedazParamsSprzedazCzasNaReklamacjeDecode) {
  (void)DataType;
  WszystkieWyjscia(std::clamp(Liczba(Sender, 0), 0, 999), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgZakres_1_999_Decode) {
  (void)DataType;
  // The fallback 0 lies below the range, so empty or unreadable text comes out as 1, like a stored
  // 0.
  WszystkieWyjscia(std::clamp(Liczba(Sender, 0), 1, 999), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgZSKZakresOd1Decode) {
  // The upper limit depends on the setting itself, through MaksimumWgLiczbyCyfr. std::clamp
  // requires that limit to be at least 1. Only the integer form is limited; other types take the
  // default reading.
  if (DataType == mftInteger)
    AInteger = std::clamp(Liczba(Sender, 0), 1, MaksimumWgLiczbyCyfr(Sender));
  else
    TRV_DOMYSLNIE;
}

TRV_KODER(CfgZSKZakresOd1Encode) {
  // Clamped before storing, with the same limits as the decoder, so an integer written here reads
  // back unchanged by the range.
  if (DataType == mftInteger) AInteger = std::clamp(AInteger, 1, MaksimumWgLiczbyCyfr(Sender));
  Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
}

TRV_DEKODER(CfgParamsKwotaDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftInteger && AInteger < 0) AInteger = 0;
  // Written as a negated comparison so that NaN, which fails every comparison, becomes 0 together
  // with the negative amounts.
  if (DataType == mftFloat && !(AFloat >= 0)) AFloat = 0;
  if (DataType == mftExtended && !(AExtended >= 0)) AExtended = 0;
}

// Only the extended form is corrected. Rounding comes before the clamp: 0.99996 rounds to 1 and is
// then held at 0.9999, whereas the reverse order could let 1 through.
TRV_DEKODER(CfgParamsRabatKthDecode) {
  TRV_DOMYSLNIE;
  // A customer discount lies within 0..0.9999, at 4 decimals.
  if (DataType == mftExtended) AExtended = std::clamp(Zaokraglij4(AExtended), 0.0L, 0.9999L);
}

TRV_DEKODER(CfgParamsMarginesZmianDecode) {
  long double x = 0;
  // Always read as extended into a local, whatever type was asked for, so that each form below
  // comes from the same rounded and clamped margin.
  Sender->DefaultDecode(mftExtended, AString, AInteger, AFloat, x, ADateTime);
  // A price-change margin lies within 0..1, at 4 decimals.
  x = std::clamp(Zaokraglij4(x), 0.0L, 1.0L);
  switch (DataType) {
    case mftInteger:
      // The cast drops the fraction, so the integer is 1 only for a full margin of 1 and 0 for
      // anything less.
      AInteger = static_cast<int>(x);
      break;
    case mftFloat:
      AFloat = static_cast<double>(x);
      break;
    case mftExtended:
      AExtended = x;
      break;
    case mftDateTime:
      ADateTime = 0;
      break;
    default:
      // The text form is a percentage: a margin of 0.125 is formatted from 12.5 and followed by "
      // %".
      AString = TxfTools::ToString(x * 100, 0, 2) + " %";
      break;
  }
}

// An id that is missing or not a whole number reads as -1, not 0.
// CfgFirmaParamsCentralaDlaSelmoDecode shares this handler.
TRV_DEKODER(CfgWykazyParamsDomyslnyIdDecode) {
  if (DataType == mftInteger)
    AInteger = Liczba(Sender, -1);
  else
    TRV_DOMYSLNIE;
}

namespace {

// The built-in names of the four roles, by the last digit of the setting's name.
void NazwaRoli(TMCfgParam* Sender, AnsiString& AString) {
  // A stored name wins; the built-in one is used only when nothing but blanks is stored.
  AString = Trim(AString);
  if (!AString.empty()) return;
  static const char* const Role[] = {"KASJER", "NADZÓR", "MENADŻER", "SERWIS"};
  const AnsiString& nazwa = Sender->GetName();
  // A setting whose name ends in "3" gives 3 and so Role[2], "MENADŻER". Any ending outside 1..4
  // leaves the text empty, and the empty-name test keeps back() off an empty string.
  const int nr = nazwa.empty() ? 0 : nazwa.back() - '0';
  if (nr >= 1 && nr <= 4) AString = Role[nr - 1];
}

}  // namespace

TRV_DEKODER(CfgWykazyParamsRolaUzytkownikaDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftString) NazwaRoli(Sender, AString);
}

TRV_DEKODER(CfgSprzedazParamsSprzedazRolaKasjeraDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftString) NazwaRoli(Sender, AString);
}

// ------------------------------------------------------------------ group Wykazy

TRV_DEKODER(CfgParamsKodKreskowyDecode) {
  // Empty or unreadable text counts as 0 and is raised to 1.
  if (DataType == mftInteger)
    AInteger = std::clamp(Liczba(Sender, 0), 1, 20);
  else
    TRV_DOMYSLNIE;
}

TRV_KODER(CfgParamsMinKodKreskowyEncode) {
  if (DataType != mftInteger) {
    Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
    return;
  }
  TMCfgParam* max = CfgWykazy->ParamByName("MaxKodKreskowy");
  // A minimum above the current maximum is dropped without a message and the old one stays. To
  // move a range from 1..8 to 10..13, write the maximum first, because 10 would be refused against
  // 8.
  if (max->GetAsInteger() >= AInteger) Sender->SetValue(IntToStr(AInteger));
}

TRV_KODER(CfgParamsMaxKodKreskowyEncode) {
  if (DataType != mftInteger) {
    Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
    return;
  }
  TMCfgParam* min = CfgWykazy->ParamByName("MinKodKreskowy");
  // The mirror of the minimum's check: going from 10..13 down to 1..8, write the minimum first,
  // because 8 would be refused against 10. Equal limits are accepted.
  if (min->GetAsInteger() <= AInteger) Sender->SetValue(IntToStr(AInteger));
}

TRV_DEKODER(CfgParamsPrefixKoduWlasnegoDecode) {
  // The integer stays within 200..209; a missing value reads as 200.
  if (DataType == mftInteger)
    AInteger = std::clamp(Liczba(Sender, 0), 200, 209);
  else
    TRV_DOMYSLNIE;
}

TRV_DEKODER(CfgParamsPierwszyKodWlasnyDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftInteger) AInteger = std::clamp(AInteger, 1, 9999999);
}

TRV_DEKODER(CfgWykazyParamsOffsetPLUDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftInteger) AInteger = std::clamp(AInteger, 1, 99999);
}

TRV_DEKODER(CfgWykazyParamsDniHistoriiDostawDecode) {
  if (DataType != mftInteger && DataType != mftString) {
    TRV_DOMYSLNIE;
    return;
  }
  // Unreadable text means 365 days, but a readable number is clamped: "0" gives 1, not 365. Number
  // and text are both set, so they agree whichever was asked for.
  const int n = std::clamp(Liczba(Sender, 365), 1, 9999);
  AInteger = n;
  AString = IntToStr(n);
}

TRV_KODER(CfgWykazyParamsDniHistoriiDostawEncode) {
  if (DataType != mftInteger && DataType != mftString) {
    Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
    return;
  }
  // The same fallback as in decoding: the text "abc" stores 365 and "0" stores 1.
  const int n = DataType == mftInteger ? AInteger : StrToIntDef(Trim(AString), 365);
  Sender->SetValue(IntToStr(std::clamp(n, 1, 9999)));
}

TRV_DEKODER(CfgWykazyParamsOkresObslugiHZCDecode) {
  if (DataType == mftInteger)
    AInteger = std::clamp(Liczba(Sender, 0), 1, 1800);
  else
    TRV_DOMYSLNIE;
}

TRV_KODER(CfgWykazyParamsOkresObslugiHZCEncode) {
  // The same 1..1800 range as the decoder, applied before the value is stored.
  if (DataType == mftInteger) AInteger = std::clamp(AInteger, 1, 1800);
  Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
}

// ------------------------------------------------------------------ groups Zakupy, Sprzedaz and DrukFisk

TRV_DEKODER(CfgZakupyParamsZakupyPodatekVatRRDecode) {
  if (DataType != mftInteger) {
    TRV_DOMYSLNIE;
    return;
  }
  // Hundredths of a percent, a multiple of 10.
  AInteger = (std::clamp(Liczba(Sender, 500), 0, 9900) + 5) / 10 * 10;
}

TRV_DEKODER(CfgSprzedazParamsZbijanieSpDetOdDatyDecode) {
  (void)DataType;
  const TDateTime d = DataOdDnia(Sender);
  WszystkieWyjscia(d, TdtTools::ToString(d, 1), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgDrukFiskParamsDrukFiskSiecNaKarcieDecode) {
  if (DataType != mftInteger && DataType != mftString) {
    TRV_DOMYSLNIE;
    return;
  }
  // The number and its text come from one clamped value: a stored "7" gives 7 and "07".
  const int n = std::clamp(Liczba(Sender, 0), 0, 99);
  AInteger = n;
  AString = DwieCyfry(n);
}

TRV_KODER(CfgDrukFiskParamsDrukFiskSiecNaKarcieEncode) {
  Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  // Read back after DefaultEncode, this is the value used for types other than text and integer,
  // and for text that is no number.
  const int zapisana = Liczba(Sender, 0);
  int n = zapisana;
  if (DataType == mftString) n = StrToIntDef(Trim(AString), zapisana);
  if (DataType == mftInteger) n = AInteger;
  // Replaces the stored text with the two-digit form: 7 becomes "07" and 150 becomes "99".
  Sender->SetValue(DwieCyfry(std::clamp(n, 0, 99)));
}

TRV_DEKODER(CfgDrukFiskParamsDrukFiskDodFPlatDecode) {
  TRV_DOMYSLNIE;
  if (DataType != mftString) return;
  // Kept as UTF-32 so that one Polish letter is one element; a search among UTF-8 bytes could
  // match half a letter.
  static const std::u32string Dozwolone =
      U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż0123456789_ ";
  AnsiString nazwa;
  size_t i = 0;
  while (i < AString.size()) {
    // Next moves i past a whole character, which is what ends the loop. Characters outside the
    // list are dropped, not replaced: "Karta-1!" becomes "Karta1".
    const char32_t c = vcl::utf8::Next(AString, i);
    if (Dozwolone.find(c) != std::u32string::npos) vcl::utf8::Append(nazwa, c);
  }
  nazwa = Trim(nazwa);
  const int limit = Sender->GetEditLimit();
  // The limit counts characters, not bytes, and 0 or less means none. The second trim is needed
  // because the cut may end on a blank: "Bon dar" cut to 4 leaves "Bon ", then "Bon".
  if (limit > 0 && vcl::utf8::Length(nazwa) > static_cast<size_t>(limit)) nazwa = Trim(vcl::utf8::Left(nazwa, limit));
  AString = nazwa;
}

// ------------------------------------------------------------------ group Firma

TRV_DEKODER(CfgFirmaParamsNrSklepuDecode) {
  // The head office is number 0 whatever is stored. A shop is held to the count of shops, so 12 in
  // a network of 5 reads as 5; std::max keeps the clamp's range valid for a negative count.
  if (DataType != mftInteger)
    TRV_DOMYSLNIE;
  else if (CentralaSieci)
    AInteger = 0;
  else
    AInteger = std::clamp(Liczba(Sender, 0), 0, std::max(IloscSklepowWSieci, 0));
}

TRV_DEKODER(CfgFirmaParamsNaliczaniePktLojWCentraliDecode) {
  TRV_DOMYSLNIE;
  if (DataType != mftInteger) return;
  int nr = 0, ilosc = 0;
  // The integer becomes 0 unless this is a network shop or the head office. The numbers the two
  // calls return are not used.
  if (!CzySklepSieci(nr, ilosc, false) && !CzyCentralaSieci(ilosc, false)) AInteger = 0;
}

TRV_DEKODER(CfgFirmaParamsCentralaDlaSelmoDecode) { CfgWykazyParamsDomyslnyIdDecode(Sender, DataType, TRV_WSZYSTKIE); }

// ------------------------------------------------------------------ group Centrala

TRV_DEKODER(CfgCentralaParamsPrefixCKUDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftString) AString = Trim(AString);
}

TRV_DEKODER(CfgCentralaParamsOrvantaZamRapSprzedIloscDniDecode) {
  TRV_DOMYSLNIE;
  if (DataType == mftInteger && AInteger < 0) AInteger = 0;
}

TRV_DEKODER(CfgCentralaParamsJTrvReplKlientOdstepPolaczenDecode) {
  (void)DataType;
  AnsiString tekst = Trim(Sender->GetValue());
  int sekundy = 0;
  TDateTime czas = 0;
  // Takes the text, the count and the time together. The integer output then carries sekundy,
  // while float, extended and date-time share czas, so the numeric forms are not interchangeable.
  NormalizujGodzine(tekst, sekundy, czas);
  AString = tekst;
  AInteger = sekundy;
  AFloat = czas;
  AExtended = czas;
  ADateTime = czas;
}

TRV_DEKODER(CfgCentralaParamsDokReplikZamNaCentrZamOdDatyDecode) {
  (void)DataType;
  const TDateTime d = DataOdDnia(Sender);
  WszystkieWyjscia(d, TdtTools::ToString(d, 1), TRV_WSZYSTKIE);
}

// ------------------------------------------------------------------ group Inne

TRV_DEKODER(CfgInneParamsCenaFifoWCenieMagDecode) {
  TRV_DOMYSLNIE;
  // Settling by the outside program and warehouse lots exclude each other.
  if (DataType == mftInteger && CzyPartieMagazynowe()) AInteger = 0;
}

TRV_DEKODER(CfgInneParamsMaxRozmiarZdjeciaReklamacjiDecode) {
  (void)DataType;
  WszystkieWyjscia(std::clamp(Liczba(Sender, 0), 0, 9999), TRV_WSZYSTKIE);
}

TRV_KODER(CfgInneParamsMaxRozmiarZdjeciaReklamacjiEncode) {
  Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  Sender->SetValue(IntToStr(std::clamp(Liczba(Sender, 0), 0, 9999)));
}

TRV_DEKODER(CfgInneParamsIleDniRaportySzybkieDecode) {
  (void)DataType;
  // Only a lower limit here: large values pass as stored.
  WszystkieWyjscia(std::max(Liczba(Sender, 0), 0), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode) {
  (void)DataType;
  WszystkieWyjscia(std::clamp(Liczba(Sender, 0), 0, 999), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgInneParamsDataZmianyStawekVATDecode) {
  (void)DataType;
  const AnsiString t = Trim(Sender->GetValue());
  TDateTime d = t.empty() ? 0 : DataZwarta(t);
  if (d < 0.1) d = 0;
  // No date is a valid answer: it is given as 0 with an empty text, unlike the start dates, which
  // fall back to a default day.
  WszystkieWyjscia(d, d == 0 ? AnsiString() : TdtTools::ToString(d, 1), TRV_WSZYSTKIE);
}

TRV_DEKODER(CfgInneParamsGodzinaZamknieciaDniaDecode) {
  (void)DataType;
  int n = StrToIntDef(Sender->GetValue(), 0);
  // A negative value reads as one minute past midnight, while unreadable text gives 0, midnight
  // itself.
  if (n < 0) n = 1;
  // The last minute of the day is 23 * 60 + 59 = 1439.
  n = std::min(n, 1439);
  // 1350 minutes give "22:30". Integer, float and extended carry the minutes, but the date-time
  // carries the time of day, and the encoder below reads each type in the same way.
  AString = DwieCyfry(n / 60) + ":" + DwieCyfry(n % 60);
  AInteger = n;
  AFloat = n;
  AExtended = n;
  ADateTime = EncodeTime(n / 60, n % 60, 0, 0);
}

namespace {

// One or two digits.
bool CzescGodziny(const AnsiString& tekst, int& wartosc) {
  const AnsiString t = Trim(tekst);
  // Signs and inner blanks are refused, and with at most two digits std::stoi can neither fail nor
  // overflow.
  if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  wartosc = std::stoi(t);
  return true;
}

}  // namespace

TRV_KODER(CfgInneParamsGodzinaZamknieciaDniaEncode) {
  int minuty = 0;
  switch (DataType) {
    case mftInteger:
      minuty = AInteger;
      break;
    case mftFloat:
      // The clamp comes before the cast because converting an out-of-range double to int is
      // undefined. The lower bound -1 keeps a negative or non-finite value recognisable for the
      // step after the switch.
      minuty = std::isfinite(AFloat) ? static_cast<int>(std::clamp(std::trunc(AFloat), -1.0, 1439.0)) : -1;
      break;
    case mftExtended:
      minuty = std::isfinite(AExtended) ? static_cast<int>(std::clamp(std::trunc(AExtended), -1.0L, 1439.0L)) : -1;
      break;
    case mftDateTime: {
      int h = 0, m = 0, s = 0, ms = 0;
      // Only hours and minutes count; seconds and the date part are dropped.
      DecodeTime(ADateTime, h, m, s, ms);
      minuty = h * 60 + m;
      break;
    }
    default: {
      // "h:m" or "h;m"; any other text is ignored.
      const AnsiString t = Trim(AString);
      const size_t znak = t.find_first_of(":;");
      int h = 0, m = 0;
      // "7:5" gives 7 * 60 + 5 = 425. "24:00" fails on the hour and "7:05:30" on its second part,
      // and then the stored setting stays as it was.
      if (znak == AnsiString::npos || !CzescGodziny(t.substr(0, znak), h) || !CzescGodziny(t.substr(znak + 1), m) ||
          h > 23 || m > 59)
        return;
      minuty = h * 60 + m;
      break;
    }
  }
  if (minuty < 0) minuty = 1;
  minuty = std::min(minuty, 1439);
  // Stored as whole minutes whatever type came in, since the decoder reads the text as a number.
  Sender->DefaultEncode(mftInteger, AString, minuty, AFloat, AExtended, ADateTime);
}

TRV_DEKODER(CfgInneParamsOkresZamknietyNieDoRuszeniaDecode) {
  (void)DataType;
  const TDateTime granica = EncodeDate(2000, 1, 1);
  const AnsiString t = Trim(Sender->GetValue());
  TDateTime d = t.empty() ? 0 : DataZwarta(t);
  // Empty, unreadable and earlier dates all end at 1 January 2000, so the result is never without
  // a date.
  if (d < granica) d = granica;
  d = DateOf(d);
  WszystkieWyjscia(d, TdtTools::ToString(d, 1), TRV_WSZYSTKIE);
}
