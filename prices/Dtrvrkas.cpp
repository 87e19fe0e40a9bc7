/*
 * Reads the cash-desk discount settings and recognises customer card codes scanned at the till.
 * RozpoznajKarte clears the card fields, matches the code against the enabled formats and fills in
 * number, kind, validity and holder. SprawdzKarte turns its result into true, false or an
 * exception, and may offer to create an unknown card and check it again. Validity and limit
 * periods are judged against DzisiejszaData, which a fixed date can replace for the whole program.
 */
#include "prices/Dtrvrkas.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Utrvean.h"
#include "goods/windows/Ftrvkodt.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <memory>

namespace utf8 = vcl::utf8;

namespace {

// Zero means that no date is fixed and the system date applies. The static is shared by all
// discount modules.
TDateTime& UstalonaData() {
  static TDateTime data = 0;
  return data;
}

bool Ustawienie(TDmTRVWDWykazy* wykazy, int numer) { return wykazy->GetParam(numer, true)->GetAsInteger() != 0; }

// Level keys: 1 -> 2, 2 -> 3, 3 -> 4, anything else 1.
std::uint8_t PoziomCen(TMConfig* config, const char* nazwa) {
  TMCfgParam* p = config->FindParam(nazwa);
  const int n = p ? StrToIntDef(Trim(p->GetAsString()), 0) : 0;
  return n >= 1 && n <= 3 ? static_cast<std::uint8_t>(n + 1) : 1;
}

int Liczba(TMConfig* config, const AnsiString& nazwa, int domyslna) {
  TMCfgParam* p = config->FindParam(nazwa);
  return p ? StrToIntDef(Trim(p->GetAsString()), domyslna) : domyslna;
}

// A missing, blank or unreadable date gives 0, so a bad setting does not stop the loading. Limit
// treats its amounts the same way and also raises negative ones to 0.
TDateTime Data(TMConfig* config, const AnsiString& nazwa) {
  TMCfgParam* p = config->FindParam(nazwa);
  if (!p || Trim(p->GetAsString()).empty()) return 0;
  try {
    return TdtTools::Date(p->GetAsDateTime());
  } catch (const std::exception&) {
    return 0;
  }
}

Extended Limit(TMConfig* config, const AnsiString& nazwa) {
  TMCfgParam* p = config->FindParam(nazwa);
  if (!p || Trim(p->GetAsString()).empty()) return 0;
  try {
    return std::max<Extended>(TxfTools::Round(p->GetAsExtended(), 2), 0);
  } catch (const std::exception&) {
    return 0;
  }
}

// The last day of month mm (clamped to 1..12) of the year ending in digit y
// nearest to today: from four years back to five years ahead, so a card is
// read alike on both sides of a decade's turn.
TDateTime WaznoscZ(char y, const AnsiString& mm) {
  int rok, miesiac, dzien;
  DecodeDate(DzisiejszaData(), rok, miesiac, dzien);
  // The digit is first placed in the current decade, then moved by ten years if too far off. In
  // 2029, digit 4 gives 2024, which is below 2025, so it becomes 2034; digit 5 stays 2025.
  int r = rok / 10 * 10 + (y - '0');
  if (r > rok + 5) r -= 10;
  else if (r < rok - 4) r += 10;
  const int m = std::clamp(StrToIntDef(mm, 1), 1, 12);
  // The day before the first of the next month is the last day of this one, leap years included;
  // December needs the next year.
  return m == 12 ? EncodeDate(r + 1, 1, 1) - 1 : EncodeDate(r, m + 1, 1) - 1;
}

AnsiString DwieCyfry(int n) { return (n < 10 ? "0" : "") + IntToStr(n); }

}  // namespace

TDateTime DzisiejszaData() { return UstalonaData() > 0 ? UstalonaData() : Date(); }

// The time part is cut off because the date is compared with whole days; zero or less returns to
// the system date.
void UstawDzisiejszaDate(TDateTime data) { UstalonaData() = data > 0 ? TdtTools::Date(data) : 0; }

TDmTRVRabatyKasowe::TDmTRVRabatyKasowe(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  WyczyscDaneKarty();
  Wczytaj();
}

void TDmTRVRabatyKasowe::Wczytaj() {
  ZakazSprzedazy.Clear();
  auto config = std::make_unique<TMConfig>(nullptr);
  Wykazy->Baza->WczytajKonfiguracje(config.get(), "Harvellin");
  ZasadySpecjalne = Liczba(config.get(), "ZasadySpecjalne", 0) != 0;
  // With the special rules off, none of the settings below is read, including the reader port.
  if (!ZasadySpecjalne) return;
  SprawdzacLimit = Liczba(config.get(), "SprawdzacLimit", 0) != 0;
  WymuszacKarte = Liczba(config.get(), "WymuszacKarte", 0) != 0;
  PozCenBezKarty = PoziomCen(config.get(), "PozCenBezKarty");
  PozCenPrac = PoziomCen(config.get(), "PozCenPrac");
  PozCenCzas = PoziomCen(config.get(), "PozCenCzas");
  PozCenKontr = PoziomCen(config.get(), "PozCenKontr");
  PozCenWydz = PoziomCen(config.get(), "PozCenWydz");
  const char* const kupujacy[] = {"SprzedawacPrac", "SprzedawacCzas", "SprzedawacKontr", "SprzedawacWydz"};
  for (int i = 0; i < 4; ++i)
    if (config->FindParam(kupujacy[i]) && Liczba(config.get(), kupujacy[i], 1) == 0) ZakazSprzedazy.Add(i + 1);
  WZKontrId = std::max(Liczba(config.get(), "WZKontrId", -1), -1);
  if (SprawdzacLimit) {
    // Six start dates delimit five periods; slot 0 is unused so that indexes match the key
    // numbers.
    TDateTime poczatki[7] = {};
    for (int i = 1; i <= 6; ++i) poczatki[i] = Data(config.get(), "Okres" + IntToStr(i) + "Od");
    const TDateTime dzis = DzisiejszaData();
    for (int i = 1; i <= 5; ++i) {
      // The start day belongs to the period and the end day to the next one. An unset end is 0 and
      // never matches, so the fifth period needs Okres6Od.
      if (!(poczatki[i] <= dzis && dzis < poczatki[i + 1])) continue;
      OkresOd = poczatki[i];
      OkresDo = poczatki[i + 1];
      LimitP = Limit(config.get(), "Limit" + IntToStr(i) + "P");
      LimitK = Limit(config.get(), "Limit" + IntToStr(i) + "K");
      LimitW = Limit(config.get(), "Limit" + IntToStr(i) + "W");
      break;
    }
  }
  config.reset();
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_LOCAL_MACHINE);
  if (rejestr.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Harvellin")) {
    std::string port;
    // Only a plain string counts.
    if (rejestr.GetDataType("PortCzytnika") == TRegDataType::rdString && rejestr.TryReadString("PortCzytnika", port))
      PortCzytnika = Trim(port);
  }
}

bool TDmTRVRabatyKasowe::CzySkanowacKarteWszedzie() { return Ustawienie(Wykazy, 188); }

// A holder id of -1 means none, and a validity of 0 means no expiry date.
void TDmTRVRabatyKasowe::WyczyscDaneKarty() {
  NumerKarty.clear();
  RodzajKarty = 0;
  TermWaznKarty = 0;
  KontrIdKarty = -1;
  NazwaKlienta.clear();
}

// Stores the holder's id and name as a side effect and returns whether the card is active. The
// name is kept even for a blocked card, as the message of SprawdzKarte shows it.
bool TDmTRVRabatyKasowe::ZnajdzKlientaKarty(const AnsiString& kod, int& poziom, TDateTime& termin) {
  AnsiString nazwa, nrAnalityki;
  bool kartaAktywna, aktywny;
  KontrIdKarty = ZnajdzKontrahentaPoKodzieKarty(Wykazy, kod, nazwa, true, -1, nrAnalityki, poziom, termin,
                                                kartaAktywna, aktywny);
  NazwaKlienta = nazwa;
  return kartaAktywna;
}

// The ending of the prefix formats: kind, holder, block and validity.
TWynikKarty TDmTRVRabatyKasowe::ZakonczFormat(const AnsiString& kod) {
  // The twelfth digit is the card kind, so kod must be a full thirteen-digit code, which the
  // callers check first.
  RodzajKarty = std::clamp(kod[11] - '0', 0, 9);
  int poziom;
  TDateTime termin;
  if (!ZnajdzKlientaKarty(NumerKarty, poziom, termin)) return wkZablokowana;
  // A card is still valid on its last day. The first test lets cards without a date through.
  if (TermWaznKarty >= 0.1 && DzisiejszaData() > TermWaznKarty) return wkPrzeterminowana;
  return wkPoprawna;
}

TWynikKarty TDmTRVRabatyKasowe::RozpoznajKarte(AnsiString& kod, bool wymagana) {
  kod = Trim(kod);
  WyczyscDaneKarty();
  const bool f180 = Ustawienie(Wykazy, 180), f181 = Ustawienie(Wykazy, 181), f182 = Ustawienie(Wykazy, 182),
             f183 = Ustawienie(Wykazy, 183), f184 = Ustawienie(Wykazy, 184);
  const bool dowolne = wymagana && Ustawienie(Wykazy, 189);
  const int e = SprawdzEAN(kod);
  // Under the special rules no code counts as a customer card, but the fields of the previous card
  // are already cleared.
  if (ZasadySpecjalne) return wkNieKarta;
  // Result 3 is the code with a wrong check digit: it is refused when setting 187 is on and
  // otherwise read like a correct one.
  const bool ean13 = e == 2 || e == 3;
  // After 2011 come the year digit, two month digits, four number digits and the kind.
  // 201160312342 plus a check digit gives number 1234, month 03, year digit 6 and kind 2.
  if (f184 && ean13 && kod.rfind("2011", 0) == 0) {
    if (Ustawienie(Wykazy, 187) && e == 3) return wkZlaSuma;
    NumerKarty = kod.substr(7, 4);
    TermWaznKarty = WaznoscZ(kod[4], kod.substr(5, 2));
    return ZakonczFormat(kod);
  }
  if ((f180 || f181 || f182 || f183) && ean13 && kod.rfind("99", 0) == 0) {
    if (Ustawienie(Wykazy, 187) && e == 3) return wkZlaSuma;
    // The configured network number is padded to two digits: 7 matches codes beginning 9907.
    const auto siec = [&](int numer) {
      return kod.substr(0, 4) == "99" + DwieCyfry(std::clamp(Wykazy->GetParam(numer, true)->GetAsInteger(), 0, 99));
    };
    // The order matters because the formats share the prefix 99. The narrower 993 and network
    // tests come first; format 180 accepts any remaining code and so takes precedence over 183.
    // Only format 180 carries a validity date.
    if (f181 && kod.rfind("993", 0) == 0) {
      NumerKarty = kod.substr(3, 8);
    } else if (f182 && (siec(185) || siec(186))) {
      NumerKarty = kod.substr(4, 7);
    } else if (f180) {
      NumerKarty = kod.substr(2, 6);
      TermWaznKarty = WaznoscZ(kod[8], kod.substr(9, 2));
    } else if (f183) {
      NumerKarty = kod.substr(2, 9);
    } else {
      // Codes starting with 99 end in this block, so they do not reach the free lookup below.
      return f182 ? wkZlaSiec : wkNieKarta;
    }
    return ZakonczFormat(kod);
  }
  if (dowolne) {
    int poziom;
    TDateTime termin;
    const bool kartaAktywna = ZnajdzKlientaKarty(kod, poziom, termin);
    // The holder is tested first, so an unknown code is not reported as blocked. Unlike the prefix
    // formats, validity and kind come from the customer's record.
    if (KontrIdKarty < 0) return wkNieznana;
    if (!kartaAktywna) return wkZablokowana;
    TermWaznKarty = termin;
    if (TermWaznKarty >= 0.1 && DzisiejszaData() > TermWaznKarty) return wkPrzeterminowana;
    RodzajKarty = std::clamp(poziom, 0, 9);
    return wkPoprawna;
  }
  return wkNieKarta;
}

// Returns false only for a code that is no card when none is required; a recognised but unusable
// card raises even then. Only an unknown card leaves the switch, and after a new customer is saved
// the loop checks the card again.
bool TDmTRVRabatyKasowe::SprawdzKarte(AnsiString& kod, bool wymagana, bool zalozNowa) {
  for (;;) {
    switch (RozpoznajKarte(kod, wymagana)) {
      case wkPoprawna:
        return true;
      case wkNieKarta:
        if (!wymagana) return false;
        throw ETRVWDError(2888, kod);
      case wkZlaSuma:
        throw ETRVWDError(2889, kod);
      case wkZlaSiec:
        throw ETRVWDError(2890, kod);
      case wkZablokowana:
        throw ETRVWDError(2891, NazwaKlienta);
      case wkPrzeterminowana:
        throw ETRVWDError(2892, TdtTools::ToString(TermWaznKarty, 1));
      case wkNieznana:
        break;
    }
    {
      // The error is shown, not thrown, so that the offer of a new card can follow.
      ETRVWDError blad(2898, kod);
      EMException::ShowExceptionNow(&blad);
    }
    const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
    // Creating a card needs a required card, the caller's consent and right 15 or 84. EAbort ends
    // the operation without a second message.
    if (!wymagana || !zalozNowa || ZasadySpecjalne || !(prawa->Contains(15) || prawa->Contains(84))) throw EAbort();
    if (Application->MessageBox("Czy założyć nową kartę stałego klienta ?", "Nieznany numer karty",
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
      throw EAbort();
    auto klient = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
    klient->SetOdbiorca(true);
    klient->SetKodKarty(kod);
    klient->TrybStalegoKlienta = true;
    if (!klient->Edytuj()) throw EAbort();
    // The card as saved is checked again.
    kod = klient->GetKodKarty();
  }
}

void ZainstalujKarteKoduTowaru() {
  UstawKarteKoduTowaru([](TDmTRVRabatyKasowe* rabaty, AnsiString& kod) {
    // Passing false for wymagana keeps the free lookup off, so ordinary goods codes simply return
    // false.
    return rabaty->CzySkanowacKarteWszedzie() && !rabaty->ZasadySpecjalne && rabaty->SprawdzKarte(kod, false, false);
  });
}
