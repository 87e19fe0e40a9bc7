#pragma once
// One gathered document of an export run and a contractor's ordered list of
// them (its invoices or its corrections), with the two amount orders.
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <functional>
#include <vector>

class TDmTRVDokument;
class TDmTRVWDWykazy;
class TFmTRVProgress;
class TVelPointerIndex;
class TVelSetOfIntegers;

// One chosen document.
struct TRekordPomocniczy {
  // Amount to pay in grosze: above 0 an invoice, 0 or below a correction.
  Extended Kwota = 0;
  // Transfer title, without double quotes.
  AnsiString Tytul;
  // The document's number (the title may be a section of it).
  AnsiString NrDok;
  // Payment date written on the transfer.
  TDateTime DataPlatnosci = 0;
  // The replica's shop and shop contractor; -1 for a head-office document.
  int SklepId = -1;
  int SklepKontrId = -1;
  // Head-office contractor (the payee).
  int KontrId = -1;
  // Head-office document: its DokId; replica: its SklepDokId.
  int DokId = -1;
};

// An ordered list of TRekordPomocniczy*. It owns its records, except a list
// made by the replica grouping (ZGrupowania), whose records belong to the
// contractor's own lists.
class TListaDokumentow : public TList {
public:
  TListaDokumentow() = default;
  explicit TListaDokumentow(bool zGrupowania) : ZGrupowania(zGrupowania) {}
  ~TListaDokumentow() override;
  TListaDokumentow(const TListaDokumentow&) = delete;
  TListaDokumentow& operator=(const TListaDokumentow&) = delete;

  TRekordPomocniczy* GetRekord(int i) const { return static_cast<TRekordPomocniczy*>(Get(i)); }
  // Empties the list; frees the records unless ZGrupowania.
  void Zwolnij();

  bool ZGrupowania = false;
};

// List comparators by Kwota (by the sign of the difference, so any two
// amounts order rightly however far apart).
// The amount of a run: whole grosze, halves away from zero, read as the
// decimal the value stands for (100.005 gives 10001, not its binary
// neighbour's 10000). Every file writes it and the settlement books it / 100.
Extended CaleGrosze(Extended grosze);
// The same of an amount in złoty: GroszeKwoty(100.005) is 10001; and the
// złoty of those whole grosze (100.01).
Extended GroszeKwoty(Extended zlote);
Extended KwotaDoGrosza(Extended zlote);

// The largest amount a bank line carries: 15 digits of grosze (below a
// thousand billion złoty), each whole grosz exact in a double.
constexpr Extended MaksGroszyPrzelewu = 999999999999999.0L;
// Refuses, before a line is built, an amount in grosze beyond every format's
// amount field (or no number): Exception "Kwota przelewu ... przekracza
// zakres pola kwoty w pliku banku." Every bank line writer calls it.
void SprawdzKwotePrzelewu(Extended grosze);

int PorownajKwotyRosnaco(void* a, void* b);
int PorownajKwotyMalejaco(void* a, void* b);

// The progress of a gathering: line 1 "Gromadzenie i porządkowanie danych",
// then per document read the percent and "dokument N z M", reported only
// when the percent changes; przebiegi: how many times each of the ilosc
// documents is counted. okno may be null.
class TPostepGromadzenia {
public:
  TPostepGromadzenia(TFmTRVProgress* okno, int ilosc, int przebiegi = 1);
  // Counts one document; a stop request raises the silent abort.
  void Nastepny();
  // Only the stop request: raises the silent abort.
  void Sprawdz() const;

private:
  TFmTRVProgress* okno_;
  int ilosc_;
  int przebiegi_;
  int zrobione_ = 0;
  int ostatni_ = 0;
};

// The base date of the payment: the second date for a supplier invoice and
// its correction, the document's date for any other type; plus the term.
TDateTime DataPlatnosciDokumentu(int typDok, TDateTime data, TDateTime dataDod, int terminPlat);
// The date a run's transfer or payment carries: never before the run's day
// (dzienBiegu, 0 for none), which a past due date becomes; a later one stays.
TDateTime DataWBiegu(TDateTime data, TDateTime dzienBiegu);

// What the gathering of head-office documents reads of the options.
struct TOpcjeGromadzenia {
  // CBDataZDokumentu: the document's due date, else DataPrzelewu.
  bool DataZDokumentu = true;
  TDateTime DataPrzelewu = 0;
  // The run's day, the earliest date a transfer carries.
  TDateTime DzienBiegu = 0;
  // The title from the document (its number when unset).
  std::function<AnsiString(TDmTRVDokument* dokument)> Tytul;
};

// Gathers the chosen head-office documents per contractor: kontrahenci
// receives the contractors in the order of their first document, faktury and
// korekty (emptied first, the caller owns what they hold) one list each per
// contractor: amounts above 0 by falling amount, the rest by rising amount.
// A document without an amount in kwoty (DokId -> double grosze) is left
// out. Titles are cleaned for the bank file. Runs on the worker thread.
void GromadzDokumentyCentrali(TDmTRVWDWykazy* wykazy, TFmTRVProgress* okno, const TVelSetOfIntegers& wybrane,
                              const TVelPointerIndex* kwoty, const TOpcjeGromadzenia& opcje,
                              TVelSetOfIntegers& kontrahenci, std::vector<TListaDokumentow*>& faktury,
                              std::vector<TListaDokumentow*>& korekty);
