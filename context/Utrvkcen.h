#pragma once
// TTRVKontrolaCentralna: which catalogues the chain's head office manages
// (settings group "KontrolaCentralna"), and the text codecs of the head-office
// status record (KCStatus) and imposed sale-price record (KCCenySp) kept with
// goods and contractors.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"

class TDmTRVWDWykazy;

class TTRVKontrolaCentralna : public TObject {
public:
  // wykazy is not owned; the members start cleared.
  explicit TTRVKontrolaCentralna(TDmTRVWDWykazy* wykazy);

  // Every flag false, both day counts 0, OstZmiana 0.
  void Wyczysc();
  // Reads the group; when the read fails the members keep what they had.
  void Wczytaj();

  TDmTRVWDWykazy* Wykazy;
  bool ZarzDostK = false;    // suppliers
  bool ZarzOdbK = false;     // customers
  bool ZarzTowK = false;     // goods
  bool ZarzUzytK = false;    // users
  bool ZarzZrDostK = false;  // supply sources
  int IlDniTowarK = 0;
  int IlDniDostK = 0;
  TDateTime OstZmiana = 0;
};

// "O", "D" or "Z" by the sign of stan; the date as yyyymmdd; "C"/"L", "T"/"N",
// "C"/"L"; joined by ";".
AnsiString ZakodujKCStatus(int stan, bool flagaC1, bool flagaT, TDateTime data, bool flagaC2);
// Fields missing or unreadable keep stan 0, data 0 and false flags.
void OdczytajKCStatus(const AnsiString& tekst, int& stan, TDateTime& data, bool& flagaC1, bool& flagaT,
                      bool& flagaC2);
// Kind; value with 4 decimals; the three margins (fractions) as percentages
// with 2 decimals at fields 3, 4 and 6; flaga1 and flaga2 as "T"/"N" at
// fields 5 and 7.
AnsiString ZakodujKCCenySp(int rodzaj, bool flaga1, bool flaga2, Extended wartosc, Extended marzaMin,
                           Extended marzaMax, Extended marza);
// Fields missing or unreadable keep rodzaj -1, the numbers 0 and false
// flags; a kind other than 2 or 3 reads -1.
void OdczytajKCCenySp(const AnsiString& tekst, int& rodzaj, Extended& wartosc, Extended& marzaMin,
                      Extended& marzaMax, bool& flaga1, Extended& marza, bool& flaga2);
