#pragma once
// TDmTRVRabatyKasowe: the special till price and discount rules of the
// customer company, read from the configuration "Harvellin" when the object
// is made (price levels per kind of buyer, kinds barred from buying, the
// delivery-note contractor, the current limit period, the card reader's
// port), and the check of a scanned regular-customer card.
#include "framework/Dtrvwdbs.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/DateUtils.h"

#include <cstdint>

class TDmTRVWDWykazy;

// The day the card checks and the limit periods count with: today, or the
// day a test fixed (0 gives today back).
TDateTime DzisiejszaData();
void UstawDzisiejszaDate(TDateTime data);

enum TWynikKarty : std::uint8_t {
  wkPoprawna,
  wkPrzeterminowana,
  wkZablokowana,
  wkZlaSiec,
  wkZlaSuma,
  wkNieKarta,
  wkNieznana,
};

class TDmTRVRabatyKasowe : public TDmTRVWDBase {
public:
  TDmTRVRabatyKasowe(TComponent* owner, TDmTRVWDWykazy* wykazy);

  // Reads the configuration (every key but ZasadySpecjalne only while the
  // special rules are on) and the machine value PortCzytnika.
  void Wczytaj();
  // Setting 188.
  bool CzySkanowacKarteWszedzie();
  void WyczyscDaneKarty();
  // Trims kod and classifies it (settings 180..189), filling the card data.
  TWynikKarty RozpoznajKarte(AnsiString& kod, bool wymagana);
  // True for a valid card; raises 2888 (no card where one is required),
  // 2889, 2890, 2891, 2892. An unknown free-form card shows 2898 at once;
  // then, with zalozNowa, the special rules off and right 15 or 84, the user
  // may register it: a new customer with the code in the regular-customer
  // form, whose saved code is checked again. Otherwise the silent abort.
  bool SprawdzKarte(AnsiString& kod, bool wymagana, bool zalozNowa);

  TDmTRVWDWykazy* Wykazy;
  bool ZasadySpecjalne = false;
  bool SprawdzacLimit = false;
  bool WymuszacKarte = false;
  std::uint8_t PozCenBezKarty = 1;
  std::uint8_t PozCenPrac = 1;
  std::uint8_t PozCenCzas = 1;
  std::uint8_t PozCenKontr = 1;
  std::uint8_t PozCenWydz = 1;
  // Buyer kinds 1 Prac, 2 Czas, 3 Kontr, 4 Wydz barred from buying.
  TVelSetOfIntegers ZakazSprzedazy{100};
  int WZKontrId = -1;
  TDateTime OkresOd = 0;
  TDateTime OkresDo = 0;
  Extended LimitP = 0;
  Extended LimitK = 0;
  Extended LimitW = 0;
  AnsiString PortCzytnika;

  // The last card check.
  AnsiString NumerKarty;
  int RodzajKarty = 0;
  TDateTime TermWaznKarty = 0;
  int KontrIdKarty = -1;
  AnsiString NazwaKlienta;

private:
  TWynikKarty ZakonczFormat(const AnsiString& kod);
  // The card's holder by the card's code (KontrIdKarty, NazwaKlienta) with
  // its level and validity; false when the card is blocked.
  bool ZnajdzKlientaKarty(const AnsiString& kod, int& poziom, TDateTime& termin);
};

// Gives the goods code dialog its regular-customer cards (TTRVKartaKoduTowaru).
void ZainstalujKarteKoduTowaru();
