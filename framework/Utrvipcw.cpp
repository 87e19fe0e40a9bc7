#include "framework/Utrvipcw.h"

#include "framework/Utrvwder.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>

namespace {

constexpr double kJednostki[5] = {1, 0.1, 0.01, 0.001, 0.0001};
constexpr Extended kLimitTekstu = 1e10L;
constexpr Extended kLimitPola = 1e11L;

int Miejsca(int d, int maks = 4) { return std::clamp(d, 0, maks); }

Extended Zaokraglij(Extended x, int miejsca) { return TxfTools::Round(x, miejsca); }

struct Granice {
  int miejsca;
  Extended dolna, gorna;
};

Granice LiczGranice(int miejsca, int tryb, Extended limit) {
  Granice g;
  g.miejsca = Miejsca(miejsca);
  const double u = kJednostki[g.miejsca];
  g.gorna = Zaokraglij(limit - u, g.miejsca);
  g.dolna = tryb == 1 ? 0.0L : tryb == 2 ? Zaokraglij(u, g.miejsca) : -g.gorna;
  return g;
}

// The bounds of the two limits every field and text uses, reckoned once.
Granice ObliczGranice(int miejsca, int tryb, Extended limit) {
  const int l = limit == kLimitPola ? 0 : limit == kLimitTekstu ? 1 : -1;
  if (l < 0 || tryb < 0 || tryb > 2) return LiczGranice(miejsca, tryb, limit);
  static const std::array<Granice, 2 * 5 * 3> tabela = [] {
    std::array<Granice, 2 * 5 * 3> t{};
    for (int i = 0; i < 2; ++i)
      for (int m = 0; m < 5; ++m)
        for (int r = 0; r < 3; ++r) t[(i * 5 + m) * 3 + r] = LiczGranice(m, r, i == 0 ? kLimitPola : kLimitTekstu);
    return t;
  }();
  return tabela[(l * 5 + Miejsca(miejsca)) * 3 + tryb];
}

Extended Przytnij(Extended v, const Granice& g) { return std::clamp(v, g.dolna, g.gorna); }

// A field's value rounded to the decimals and clamped into the bounds; an
// infinite value goes to its bound and a value that is no number reads as 0,
// so a field reader never raises.
Extended ZPola(Extended v, const Granice& g) {
  if (std::isnan(v)) return Przytnij(0, g);
  if (std::isinf(v)) return v < 0 ? g.dolna : g.gorna;
  return Przytnij(Zaokraglij(v, g.miejsca), g);
}

// The written value rounded to 4 decimals; 2006 beyond the fields' limit.
Extended DoZapisu(Extended wartosc) {
  static const Extended limit = Zaokraglij(kLimitPola - 0.0001, 4);
  if (!std::isfinite(wartosc)) throw ETRVWDError(2006, "", nullptr);
  Extended v = Zaokraglij(wartosc, 4);
  if (v < -limit || v > limit) throw ETRVWDError(2006, "", nullptr);
  return v;
}

}  // namespace

char32_t SystemowySeparatorTysiecy() { return ThousandSeparator; }

char32_t SystemowySeparatorDziesietny() { return DecimalSeparator; }

void UstawSystemoweSeparatory(char32_t tysiecy, char32_t dziesietny) {
  if (tysiecy == 0 && dziesietny == 0) {
    GetFormatSettings();
    return;
  }
  ThousandSeparator = tysiecy;
  DecimalSeparator = dziesietny;
}

AnsiString LiczbaDlaUzytkownika(const AnsiString& tekst) {
  const char32_t separator = SystemowySeparatorDziesietny();
  if (separator == U'.' || separator == 0) return tekst;
  // The one point between digits of a signed decimal number, blanks and a
  // trailing " %" around it.
  size_t kropka = AnsiString::npos;
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c == '.') {
      const auto cyfra = [&](size_t j) { return std::isdigit(static_cast<unsigned char>(tekst[j])) != 0; };
      if (kropka != AnsiString::npos || i == 0 || i + 1 >= tekst.size() || !cyfra(i - 1) || !cyfra(i + 1))
        return tekst;
      kropka = i;
    } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != ' ' && c != '%') {
      return tekst;
    }
  }
  if (kropka == AnsiString::npos) return tekst;
  AnsiString wynik = tekst.substr(0, kropka);
  vcl::utf8::Append(wynik, separator);
  return wynik + tekst.substr(kropka + 1);
}

namespace {

// A typed text with the user's decimal separator as the parser reads it
// (the parser itself takes "." and ",").
AnsiString ZSeparatoremParsera(const AnsiString& tekst) {
  const char32_t separator = SystemowySeparatorDziesietny();
  if (separator == U'.' || separator == U',' || separator == 0) return tekst;
  AnsiString znak;
  vcl::utf8::Append(znak, separator);
  const size_t gdzie = tekst.find(znak);
  if (gdzie == AnsiString::npos) return tekst;
  return tekst.substr(0, gdzie) + "." + tekst.substr(gdzie + znak.size());
}

}  // namespace

Extended LiczbaZTekstu(const AnsiString& tekst, int miejsca, int tryb, Extended limit) {
  Granice g = ObliczGranice(miejsca, tryb, limit);
  Extended wartosc;
  try {
    wartosc = TxfTools().FromString(ZSeparatoremParsera(Trim(tekst)), g.miejsca, true).Value();
  } catch (const Exception& e) {
    throw ETRVWDError(2405, "", &e);
  } catch (const std::exception&) {
    throw ETRVWDError(2405, "", nullptr);
  }
  if (wartosc < g.dolna || wartosc > g.gorna) throw ETRVWDError(2406, "", nullptr);
  return wartosc;
}

Extended LiczbaZPola(TMField* pole, int miejsca, int tryb, Extended limit) {
  Granice g = ObliczGranice(miejsca, tryb, limit);
  if (pole->GetIsNull()) return Przytnij(0, g);
  return ZPola(pole->GetAsExtended(), g);
}

Extended LiczbaZWartosci(const TMValue& wartosc, int miejsca, int tryb, Extended limit) {
  Granice g = ObliczGranice(miejsca, tryb, limit);
  Extended x = 0;
  switch (wartosc.kind) {
    case TMValue::Null: return Przytnij(0, g);
    case TMValue::Integer: x = static_cast<Extended>(wartosc.i); break;
    case TMValue::Float: x = wartosc.d; break;
    case TMValue::Text: {
      const AnsiString t = Trim(wartosc.s);
      x = t.empty() ? 0 : TxfTools::ParseDBField(t);
      break;
    }
  }
  return Przytnij(Zaokraglij(x, g.miejsca), g);
}

Extended PoprzedniaLiczbaZPola(TMField* pole, int miejsca, int tryb, Extended limit) {
  Granice g = ObliczGranice(miejsca, tryb, limit);
  if (pole->GetWasNull()) return Przytnij(0, g);
  return ZPola(pole->GetPreviousExtended(), g);
}

AnsiString LiczbaNaTekst(int miejsca, bool wszystkieMiejsca, Extended wartosc) {
  int d = Miejsca(miejsca);
  return TxfTools::ToString(wartosc, wszystkieMiejsca ? d : 0, std::max(d, 3));
}

AnsiString LiczbaNaTekstZSeparatorami(bool grupy, int miejsca, Extended wartosc) {
  int d = Miejsca(miejsca);
  Extended v = Zaokraglij(wartosc, d);
  if (!grupy) return TxfTools::ToString(v, d, d);

  char32_t separator = SystemowySeparatorTysiecy();
  if (separator < 1 || separator > 127) separator = ' ';
  // The rounded magnitude as digits: "1234567.89"; a value that rounds to
  // zero keeps no minus.
  AnsiString cyfry = TxfTools::ToString(std::fabs(v), d, d);
  size_t kropka = cyfry.find('.');
  AnsiString calkowite = cyfry.substr(0, kropka);
  AnsiString ulamek = kropka == AnsiString::npos ? AnsiString() : cyfry.substr(kropka + 1);

  AnsiString tekst = v < 0 ? "-" : "";
  size_t pierwsza = calkowite.size() % 3 == 0 ? 3 : calkowite.size() % 3;
  tekst += calkowite.substr(0, pierwsza);
  for (size_t i = pierwsza; i < calkowite.size(); i += 3) {
    vcl::utf8::Append(tekst, separator);
    tekst += calkowite.substr(i, 3);
  }
  if (d > 0) {
    vcl::utf8::Append(tekst, SystemowySeparatorDziesietny());
    tekst += ulamek;
  }
  return tekst;
}

void UstawLiczbeWPolu(TMField* pole, Extended wartosc) { pole->SetAsExtended(DoZapisu(wartosc)); }

AnsiString LiczbaDoSQL(Extended wartosc) { return TxfTools::ToDBField(DoZapisu(wartosc), 1, 4); }

// Quantities.
Extended IloscZTekstu(const AnsiString& tekst, int miejsca, bool ujemne) {
  return LiczbaZTekstu(tekst, Miejsca(miejsca, 3), ujemne ? 0 : 1, kLimitTekstu);
}
Extended IloscZPola(TMField* pole, bool ujemne) { return LiczbaZPola(pole, 3, ujemne ? 0 : 1, kLimitPola); }
Extended IloscZWartosci(const TMValue& wartosc, bool ujemne) {
  return LiczbaZWartosci(wartosc, 3, ujemne ? 0 : 1, kLimitPola);
}
AnsiString IloscNaTekst(int miejsca, bool wszystkieMiejsca, Extended ilosc) {
  return LiczbaNaTekst(Miejsca(miejsca, 3), wszystkieMiejsca, ilosc);
}
void UstawIlosc(TMField* pole, Extended ilosc) { UstawLiczbeWPolu(pole, ilosc); }
AnsiString IloscDoSQL(Extended ilosc) { return LiczbaDoSQL(ilosc); }
void DodajIlosc(TMField* pole, Extended x) {
  UstawLiczbeWPolu(pole, Zaokraglij(IloscZPola(pole, true) + x, 3));
}

// Amounts.
Extended KwotaZTekstu(const AnsiString& tekst) { return LiczbaZTekstu(tekst, 2, 0, kLimitTekstu); }
Extended KwotaZPola(TMField* pole) { return LiczbaZPola(pole, 2, 0, kLimitPola); }
Extended PoprzedniaKwotaZPola(TMField* pole) { return PoprzedniaLiczbaZPola(pole, 2, 0, kLimitPola); }
AnsiString KwotaNaTekst(bool grupy, Extended kwota) { return LiczbaNaTekstZSeparatorami(grupy, 2, kwota); }
void UstawKwote(TMField* pole, Extended kwota) { UstawLiczbeWPolu(pole, kwota); }
AnsiString KwotaDoSQL(Extended kwota) { return LiczbaDoSQL(kwota); }

// Prices.
Extended CenaZTekstu(const AnsiString& tekst) { return LiczbaZTekstu(tekst, 2, 1, kLimitTekstu); }
Extended CenaZPola(TMField* pole) { return LiczbaZPola(pole, 4, 1, kLimitPola); }
Extended CenaZWartosci(const TMValue& wartosc) { return LiczbaZWartosci(wartosc, 4, 1, kLimitPola); }
AnsiString CenaNaTekst(bool grupy, Extended cena) { return LiczbaNaTekstZSeparatorami(grupy, 2, cena); }
AnsiString CenaBruttoNaTekst(StawkaVat stawka, bool grupy, Extended cenaNetto) {
  return LiczbaNaTekstZSeparatorami(grupy, 2, BruttoZNetto(stawka, cenaNetto));
}
void UstawCene(TMField* pole, Extended cena) { UstawLiczbeWPolu(pole, cena); }
AnsiString CenaDoSQL(Extended cena) { return LiczbaDoSQL(cena); }
Extended CenaNettoZTekstuBrutto(const AnsiString& tekst, StawkaVat stawka) {
  return NettoZBrutto(stawka, CenaZTekstu(tekst));
}

// Values of lines.
Extended WartoscZPola(TMField* pole, bool ujemne) { return LiczbaZPola(pole, 4, ujemne ? 0 : 1, kLimitPola); }
AnsiString WartoscNaTekst(bool grupy, Extended wartosc) { return LiczbaNaTekstZSeparatorami(grupy, 2, wartosc); }
void UstawWartosc(TMField* pole, Extended wartosc) { UstawLiczbeWPolu(pole, wartosc); }

// Exchange rates.
namespace {
// The rate at 4 decimals, at least 0.0001.
Extended KursDodatni(Extended kurs) {
  Extended k = Zaokraglij(kurs, 4);
  return k > 0.0001L ? k : Zaokraglij(0.0001, 4);
}
}  // namespace

Extended KursZTekstu(const AnsiString& tekst) { return LiczbaZTekstu(tekst, 4, 2, kLimitTekstu); }
Extended KursZPola(TMField* pole) { return LiczbaZPola(pole, 4, 1, kLimitPola); }
AnsiString KursNaTekst(bool grupy, Extended kurs) { return LiczbaNaTekstZSeparatorami(grupy, 4, kurs); }
void UstawKurs(TMField* pole, Extended kurs) { UstawLiczbeWPolu(pole, kurs); }
AnsiString KursDoSQL(Extended kurs) { return LiczbaDoSQL(kurs); }
Extended KursOdwrotny(Extended kurs) { return KursDodatni(1 / KursDodatni(kurs)); }
Extended IloczynKursow(Extended kurs, Extended mnoznik) {
  return Zaokraglij(KursDodatni(kurs) * Zaokraglij(mnoznik, 4), 4);
}

// Spreads.
void PoprawSpread(Extended& spread, bool zWyjatkiem) {
  Extended f = Zaokraglij(1 + spread, 4);
  bool pozaZakresem = false;
  if (Zaokraglij(f - 0.0001, 4) < 0) {
    f = Zaokraglij(0.0001, 4);
    pozaZakresem = true;
  } else if (Zaokraglij(1.9999 - f, 4) < 0) {
    f = Zaokraglij(1.9999, 4);
    pozaZakresem = true;
  }
  if (pozaZakresem && zWyjatkiem) throw ETRVWDError(2414, "", nullptr);
  spread = Zaokraglij(f - 1, 4);
}

Extended SpreadZTekstu(const AnsiString& tekst) {
  Extended spread = TxfTools().FromString(tekst, 2, true).Value() * 0.01L;
  PoprawSpread(spread, true);
  return spread;
}
Extended SpreadZPola(TMField* pole) { return LiczbaZPola(pole, 4, 0, kLimitPola); }
AnsiString SpreadNaTekst(int miejsca, Extended spread) {
  PoprawSpread(spread, false);
  return TxfTools::ToString(spread * 100, Miejsca(miejsca, 2), 2);
}
void UstawSpread(TMField* pole, Extended spread) { UstawLiczbeWPolu(pole, spread); }

namespace {
Extended CzynnikSpreadu(Extended spread) {
  PoprawSpread(spread, false);
  return Zaokraglij(1 + spread, 4);
}
}  // namespace

Extended KursZeSpreadem(Extended kurs, Extended spread) {
  return Zaokraglij(KursDodatni(kurs) * CzynnikSpreadu(spread), 4);
}
Extended KursBezSpreadu(Extended kurs, Extended spread) {
  return Zaokraglij(KursDodatni(kurs) / CzynnikSpreadu(spread), 4);
}

Extended Iloczyn(Extended a, Extended b) { return a * b; }
Extended Iloraz(Extended dzielna, Extended dzielnik) { return dzielnik == 0 ? 0 : dzielna / dzielnik; }

int PorownajZaokraglone(int miejsca, Extended a, Extended b) {
  Extended x = Zaokraglij(a, miejsca), y = Zaokraglij(b, miejsca);
  return x < y ? -1 : x > y ? 1 : 0;
}
int PorownajIlosci(int miejsca, Extended a, Extended b) { return PorownajZaokraglone(Miejsca(miejsca, 3), a, b); }
int PorownajKwoty(Extended a, Extended b) { return PorownajZaokraglone(2, a, b); }
int PorownajCenyBrutto(StawkaVat stawka, Extended nettoA, Extended nettoB) {
  return PorownajZaokraglone(2, BruttoZNetto(stawka, nettoA), BruttoZNetto(stawka, nettoB));
}

// Numbers from outside.
TTRVZakresLiczby ZakresLiczby(TTRVRodzajLiczby rodzaj) {
  switch (rodzaj) {
    case TTRVRodzajLiczby::Procent: return {2, -1000.0L, 1000.0L};
    case TTRVRodzajLiczby::Ilosc: return {3, 0.0L, Zaokraglij(kLimitTekstu - 0.001L, 3)};
    case TTRVRodzajLiczby::Cena: return {2, 0.0L, Zaokraglij(kLimitTekstu - 0.01L, 2)};
    case TTRVRodzajLiczby::Waga: return {3, 0.0L, 2147483.647L};
    case TTRVRodzajLiczby::Licznik: return {0, 0.0L, 2147483647.0L};
    case TTRVRodzajLiczby::PunktyBazowe: return {0, -1.0L, 10000.0L};
    case TTRVRodzajLiczby::Punkty: break;
  }
  const Extended g = Zaokraglij(kLimitTekstu - 0.0001L, 4);
  return {4, -g, g};
}

AnsiString OpisZakresu(const TTRVZakresLiczby& zakres) {
  const int d = Miejsca(zakres.miejsca);
  return "od " + LiczbaNaTekstZSeparatorami(true, d, zakres.dolna) + " do " +
         LiczbaNaTekstZSeparatorami(true, d, zakres.gorna);
}

Extended LiczbaZZakresu(const AnsiString& tekst, const TTRVZakresLiczby& zakres, const AnsiString& pole) {
  const int d = Miejsca(zakres.miejsca);
  Extended wartosc;
  try {
    wartosc = TxfTools().FromString(Trim(tekst), d, true).Value();
  } catch (const std::exception& e) {
    throw ETRVWDError(2415, "W polu „" + pole + "” nie ma poprawnej liczby: „" + Trim(tekst) + "”.", &e);
  }
  if (!std::isfinite(wartosc) || wartosc < zakres.dolna || wartosc > zakres.gorna)
    throw ETRVWDError(2416, "Pole „" + pole + "” przyjmuje wartości " + OpisZakresu(zakres) + ".", nullptr);
  return wartosc;
}

Extended LiczbaZZakresu(const AnsiString& tekst, TTRVRodzajLiczby rodzaj, const AnsiString& pole) {
  return LiczbaZZakresu(tekst, ZakresLiczby(rodzaj), pole);
}

Extended WartoscZZakresu(Extended wartosc, const TTRVZakresLiczby& zakres, const AnsiString& co) {
  const int d = Miejsca(zakres.miejsca);
  const Extended v = std::isfinite(wartosc) ? Zaokraglij(wartosc, d) : wartosc;
  if (!std::isfinite(v) || v < zakres.dolna || v > zakres.gorna) {
    const AnsiString tekst = std::isfinite(v) ? LiczbaNaTekstZSeparatorami(true, d, v) : AnsiString("?");
    throw ETRVWDError(2058, co + ": " + tekst + " (dopuszczalne wartości " + OpisZakresu(zakres) + ").", nullptr);
  }
  return v;
}

Extended WartoscZZakresu(Extended wartosc, TTRVRodzajLiczby rodzaj, const AnsiString& co) {
  return WartoscZZakresu(wartosc, ZakresLiczby(rodzaj), co);
}

int CalkowitaZZakresu(Extended wartosc, TTRVRodzajLiczby rodzaj, const AnsiString& co) {
  TTRVZakresLiczby z = ZakresLiczby(rodzaj);
  z.miejsca = 0;
  return static_cast<int>(WartoscZZakresu(wartosc, z, co));
}

void PrzekroczonyLimitOdpowiedzi(const AnsiString& co) { throw ETRVWDError(2059, co, nullptr); }
