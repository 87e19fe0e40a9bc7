#pragma once
// Typed decimal values: quantities, amounts, prices, line values, exchange
// rates and spreads read from text and fields, checked against their limits,
// written to fields, shown as text and put into SQL by one set of rules.
#include "framework/Utrvvat.h"

class TMField;
struct TMValue;

// Core functions. Decimals are clamped into 0..4; the largest magnitude
// allowed is the limit minus one unit of the last decimal (limits: 1e10 for
// text, 1e11 for fields). Sign modes (tryb): 0 signed, 1 not negative,
// 2 positive (at least one unit of the last decimal).
// Raises ETRVWDError 2405 for a text that is no number, 2406 for a number
// outside the bounds.
Extended LiczbaZTekstu(const AnsiString& tekst, int miejsca, int tryb, Extended limit);
// NULL reads as 0; the value is rounded and clamped into the bounds silently.
Extended LiczbaZPola(TMField* pole, int miejsca, int tryb, Extended limit);
Extended PoprzedniaLiczbaZPola(TMField* pole, int miejsca, int tryb, Extended limit);
// The same for a value read from a statement's row, as a field holding it
// reads it.
Extended LiczbaZWartosci(const TMValue& wartosc, int miejsca, int tryb, Extended limit);
// A quantity's text: all d decimals when wszystkieMiejsca is set, else only
// the significant ones, at most max(d, 3).
AnsiString LiczbaNaTekst(int miejsca, bool wszystkieMiejsca, Extended wartosc);
// Exactly d decimals; with grupy set, thousand groups and the separators of
// the system settings.
AnsiString LiczbaNaTekstZSeparatorami(bool grupy, int miejsca, Extended wartosc);
// Writes the value rounded to 4 decimals; ETRVWDError 2006 (field unchanged)
// beyond 1e11 - 0.0001 in magnitude.
void UstawLiczbeWPolu(TMField* pole, Extended wartosc);
// The SQL literal of the value rounded to 4 decimals; 2006 as above.
AnsiString LiczbaDoSQL(Extended wartosc);

// The separators of the system settings that grouped texts use: the
// regional globals ThousandSeparator and DecimalSeparator. A thousand
// separator outside the codes 1..127 is shown as a blank.
char32_t SystemowySeparatorTysiecy();
char32_t SystemowySeparatorDziesietny();
// Sets both separators; 0 for both takes the user's locale again.
void UstawSystemoweSeparatory(char32_t tysiecy, char32_t dziesietny);
// A number text written with the point (LiczbaNaTekst, the ungrouped
// LiczbaNaTekstZSeparatorami, the tools package) with the decimal separator
// of the system settings instead, as a window shows it; the point forms stay
// for files, SQL and stored texts. A text that is no such number (empty, a
// name) comes back unchanged. LiczbaZTekstu reads both forms.
AnsiString LiczbaDlaUzytkownika(const AnsiString& tekst);

// Quantities: up to 3 decimals.
Extended IloscZTekstu(const AnsiString& tekst, int miejsca, bool ujemne);
Extended IloscZPola(TMField* pole, bool ujemne);
Extended IloscZWartosci(const TMValue& wartosc, bool ujemne);
AnsiString IloscNaTekst(int miejsca, bool wszystkieMiejsca, Extended ilosc);
void UstawIlosc(TMField* pole, Extended ilosc);
AnsiString IloscDoSQL(Extended ilosc);
// Adds x to the quantity in the field.
void DodajIlosc(TMField* pole, Extended x);

// Amounts: 2 decimals, signed.
Extended KwotaZTekstu(const AnsiString& tekst);
Extended KwotaZPola(TMField* pole);
Extended PoprzedniaKwotaZPola(TMField* pole);
AnsiString KwotaNaTekst(bool grupy, Extended kwota);
void UstawKwote(TMField* pole, Extended kwota);
AnsiString KwotaDoSQL(Extended kwota);

// Prices: typed with 2 decimals, stored with 4, not negative.
Extended CenaZTekstu(const AnsiString& tekst);
Extended CenaZPola(TMField* pole);
Extended CenaZWartosci(const TMValue& wartosc);
AnsiString CenaNaTekst(bool grupy, Extended cena);
// The gross price of a net price at the rate, as CenaNaTekst shows it.
AnsiString CenaBruttoNaTekst(StawkaVat stawka, bool grupy, Extended cenaNetto);
void UstawCene(TMField* pole, Extended cena);
AnsiString CenaDoSQL(Extended cena);
// The net price of a gross price typed by the user (not rounded).
Extended CenaNettoZTekstuBrutto(const AnsiString& tekst, StawkaVat stawka);

// Values of lines: 4 decimals.
Extended WartoscZPola(TMField* pole, bool ujemne);
AnsiString WartoscNaTekst(bool grupy, Extended wartosc);
void UstawWartosc(TMField* pole, Extended wartosc);

// Exchange rates: 4 decimals, positive when typed.
Extended KursZTekstu(const AnsiString& tekst);
Extended KursZPola(TMField* pole);
AnsiString KursNaTekst(bool grupy, Extended kurs);
void UstawKurs(TMField* pole, Extended kurs);
AnsiString KursDoSQL(Extended kurs);
// 1 / rate at 4 decimals; the rate and the result are at least 0.0001.
Extended KursOdwrotny(Extended kurs);
// rate x factor at 4 decimals; the rate is at least 0.0001.
Extended IloczynKursow(Extended kurs, Extended mnoznik);

// Spreads: the fraction added to a rate, -0.9999..0.9999.
Extended SpreadZTekstu(const AnsiString& tekst);
Extended SpreadZPola(TMField* pole);
AnsiString SpreadNaTekst(int miejsca, Extended spread);
void UstawSpread(TMField* pole, Extended spread);
// Brings the spread into -0.9999..0.9999; out of range with zWyjatkiem set
// raises ETRVWDError 2414.
void PoprawSpread(Extended& spread, bool zWyjatkiem);
Extended KursZeSpreadem(Extended kurs, Extended spread);
Extended KursBezSpreadu(Extended kurs, Extended spread);

Extended Iloczyn(Extended a, Extended b);
// 0 when the divisor is 0.
Extended Iloraz(Extended dzielna, Extended dzielnik);

// -1, 0 or 1 as a is less than, equal to or greater than b, both rounded first.
int PorownajZaokraglone(int miejsca, Extended a, Extended b);
int PorownajIlosci(int miejsca, Extended a, Extended b);
int PorownajKwoty(Extended a, Extended b);
int PorownajCenyBrutto(StawkaVat stawka, Extended nettoA, Extended nettoB);

// Numbers from outside: every typed value, stored value read back and value
// from a file, device, driver or peer is read against its kind's range
// before it is converted to a narrower type or stored.
enum class TTRVRodzajLiczby {
  Procent,      // -1000..1000, 2 decimals
  Ilosc,        // 0..1e10 - 0.001, 3 decimals
  Cena,         // 0..1e10 - 0.01, 2 decimals
  Waga,         // kilograms or metres kept as thousandths in 32 bits
  Licznik,      // 0..2147483647, whole
  PunktyBazowe, // a VAT rate in hundredths of a percent: 0..10000, -1 exempt
  Punkty,       // signed, 4 decimals, below 1e10
};

struct TTRVZakresLiczby {
  int miejsca;
  Extended dolna, gorna;
};

TTRVZakresLiczby ZakresLiczby(TTRVRodzajLiczby rodzaj);
// A typed text, read with the range's decimals (no exponent): ETRVWDError
// 2415 for a text that is no number, 2416 outside the range, both naming
// the field.
Extended LiczbaZZakresu(const AnsiString& tekst, const TTRVZakresLiczby& zakres, const AnsiString& pole);
Extended LiczbaZZakresu(const AnsiString& tekst, TTRVRodzajLiczby rodzaj, const AnsiString& pole);
// A value from a file, a device, a driver or a peer, rounded to the range's
// decimals: ETRVWDError 2058 (a program error) when it is no finite number
// or lies outside the range, naming what it was.
Extended WartoscZZakresu(Extended wartosc, const TTRVZakresLiczby& zakres, const AnsiString& co);
Extended WartoscZZakresu(Extended wartosc, TTRVRodzajLiczby rodzaj, const AnsiString& co);
// The same for a whole kind, as a 32-bit integer.
int CalkowitaZZakresu(Extended wartosc, TTRVRodzajLiczby rodzaj, const AnsiString& co);
// The range as "od A do B" in the user's format.
AnsiString OpisZakresu(const TTRVZakresLiczby& zakres);
// A peer's answer has passed a bound (a count, a size, a time): ETRVWDError
// 2059, a program error naming what passed it.
[[noreturn]] void PrzekroczonyLimitOdpowiedzi(const AnsiString& co);
