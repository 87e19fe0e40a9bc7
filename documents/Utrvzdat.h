#pragma once
// TTRVZakresDat: a user's choice of a date range for one of a document's
// three dates (Data, DataDod, DataPom), turned into a document list's lower
// and upper date limits and remembered per user in the registry under a
// name. Today is the current date of the clock (DateUtils' Date()).
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>

class TDmTRVListaDokumentowBase;

struct TTRVZakresDat {
  // Clears the dates, sets the date kind, then the defaults without payment
  // kinds.
  explicit TTRVZakresDat(std::uint8_t rodzajDaty = 0);

  // Kind 0 (all documents) for the second and auxiliary dates; for the
  // document date 5 (payable until today) with payment kinds, else 1
  // (today); 7 days, later documents too, the dates today, no payment
  // term. The document date's range is then normalised.
  void UstawDomyslne(bool platnosci);
  // Brings every field into its bounds; payment kinds without platnosci
  // become kind 0.
  void Normalizuj(bool platnosci);
  // The limits and a copy of the record into the list (the document date's
  // range is normalised first); the list's ZakresyUstalone is cleared.
  void Zastosuj(TDmTRVListaDokumentowBase* lista, bool platnosci);
  // The list window's label ("Data:", "Płatne do:") and text of the range,
  // normalised first.
  void GetOpisZakresu(AnsiString& etykieta, AnsiString& tekst, bool platnosci);
  // Saves the record under "Wykazy\ZakresListyDokumentow\" + the trimmed
  // name of the user's settings; errors propagate.
  void ZapiszZakres(const AnsiString& nazwa);
  // The record saved under the name, value by value where the value has its
  // type, over the defaults; normalised in every case.
  void WczytajZakres(const AnsiString& nazwa, bool platnosci);
  // The date-range dialog on a copy (placement under "Okna\" + nazwa); the
  // confirmed copy replaces the record, which is normalised either way.
  // True when the user confirmed.
  bool EdytujZakres(const AnsiString& nazwa, bool platnosci);

  // The lower and upper limits (0: none) and whether the kind is a payment
  // kind; a kind outside 0..6 gives the limits of kind 0.
  void Granice(TDateTime& dolna, TDateTime& gorna, bool& platnosc) const;

  std::uint8_t RodzajDaty = 0;
  // 0 all documents, 1 today, 2 the last IleOstatnichDni days, 3 from
  // DataPoczatkowa, 4 PoczatekZakresu to KoniecZakresu, 5 payable until
  // today + TerminPlatnosci days, 6 payable until DataPlatnosci.
  std::uint8_t JakiZakres = 0;
  int IleOstatnichDni = 7;
  // Kinds 1 to 3 have no upper limit.
  bool PrzyszloscTez = true;
  TDateTime DataPoczatkowa = 0;
  TDateTime PoczatekZakresu = 0;
  TDateTime KoniecZakresu = 0;
  int TerminPlatnosci = 0;
  TDateTime DataPlatnosci = 0;
};

// The registry's code letter of a kind: "W", "D", "O", "A", "Z", "T", "P"
// for 0..6; "W" for any other kind.
AnsiString KodZakresu(std::uint8_t rodzaj);
// The kind of the first character of the trimmed text in either case; "T"
// and "P" give 0 without platnosci, an unknown character or no text 0.
std::uint8_t ZakresZKodu(const AnsiString& tekst, bool platnosci);
// The date's digits "yyyymmdd".
AnsiString DataNaTekst(TDateTime data);
// The first 8 digits of the text read as "yyyymmdd"; today when the text
// holds fewer digits or they are no date.
TDateTime DataZTekstu(const AnsiString& tekst);
