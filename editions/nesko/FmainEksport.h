#pragma once
// Nesko's two export operations and its settlement as plain code over the
// database: one transfer per document, or one per supplier with the
// supplier's documents added up, each settled by a payment document of type
// 51. The window fills TOpcjeEksportu before its worker starts and hands the
// file, the progress and the messages in through TZdarzeniaEksportu. Also
// the pieces the first-generation editions share with Pirrow: the progress
// of a phase, the payment date, the settlement of one document and the
// supplier records of a combined export.
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdint>
#include <functional>
#include <vector>

class TDmTRVDokument;
class TDmTRVWDWykazy;
class TVelSetOfIntegers;

namespace nesko {

// The run's options as the operations read them.
struct TOpcjeEksportu {
  TDmTRVWDWykazy* Wykazy = nullptr;
  // The selected documents; not owned.
  const TVelSetOfIntegers* Dokumenty = nullptr;
  AnsiString KontoFirmy;
  // 1 "Tani", 2 "Elixir".
  int TypPrzelewu = 1;
  std::uint8_t KodZrodlowy = 0;
  std::uint8_t KodDocelowy = 0;
  // CBDataZDokumentu and DateTimePicker.
  bool DataZDokumentu = true;
  TDateTime DataPrzelewu = 0;
  // CBDataZPrzelewu and DateTimePicker1.
  bool DataZPrzelewu = true;
  TDateTime DataRozliczenia = 0;
  // CBRozliczWyslane.
  bool Rozliczaj = true;
};

// What the operations need of their caller.
struct TZdarzeniaEksportu {
  // Writes one line (bytes of the file's code page) followed by CR LF.
  std::function<void(const AnsiString& linia)> ZapiszLinie;
  // A phase begins: its caption, percent 0.
  std::function<void(const AnsiString& tekst)> Faza;
  std::function<void(int procent)> Procent;
  // A stop was asked for.
  std::function<bool()> CzyPrzerwano;
  // A message with an OK button (caption "UWAGA").
  std::function<void(const AnsiString& tekst)> Komunikat;
  // A Yes/No question (caption "Uwaga"); true for Yes.
  std::function<bool(const AnsiString& tekst)> Pytaj;
  // A document was settled (its number).
  std::function<void(const AnsiString& nrDok)> Rozliczono;
};

// The progress of one phase of n items: before item i the percent
// (i + 1) * 100 / n is shown when it changed. A stop asked for is tested
// before every item, so nothing is written after it; it raises the silent
// abort.
class TPostep {
public:
  TPostep(const TZdarzeniaEksportu& z, const AnsiString& faza, int ilosc);
  void Krok(int i);

private:
  const TZdarzeniaEksportu& z_;
  int ilosc_;
  int ostatni_ = 0;
};

// The payment date of a loaded document: with zDokumentu its DataDod
// (types 31 and 32) or Data plus its payment term, else dataPrzelewu.
TDateTime DataPlatnosci(TDmTRVDokument* dokument, bool zDokumentu, TDateTime dataPrzelewu);

// Settles one document with a payment document of type 51 dated data:
// one settled row of kwota, Zaplacono kwota, the payment form, Opcja2 1,
// direction 0 for kwota above 0 else 1, the settled document's warehouse
// and supplier, text 17 prefiks + its number, text 18 its number and the
// supplier's texts 1, 2 and 4. Saved in its own transaction; answers the
// settled document's number.
AnsiString RozliczJedenDokument(TDmTRVWDWykazy* wykazy, int dokId, Extended kwota, TDateTime data,
                                const AnsiString& prefiks, int formaPlat);

// One supplier of a combined export: the running total of its documents,
// their numbers joined by ", ", the payment date of its last document.
struct TRekordLaczenia {
  Extended Suma = 0;
  AnsiString Tytul;
  TDateTime Data = 0;
  int KontrId = -1;
};

// Adds a document to the records (one per supplier in the order of first
// occurrence): a number is appended while the title is shorter than 140
// characters, and the title is cut to 140.
void DodajDoRekordow(std::vector<TRekordLaczenia>& rekordy, int kontrId, Extended kwota, const AnsiString& nrDok,
                     TDateTime data);

// The message about a supplier whose documents add up below 0.
AnsiString KomunikatSumyUjemnej(const AnsiString& nazwaDostawcy);

// Zaplacono − DoZaplaty of a loaded document: what is still to pay.
Extended KwotaOtwarta(TDmTRVDokument* dokument);

// Text 17 of Nesko's payment documents, before the number.
extern const char* const PrefiksRozliczenia;

// Nesko's settlement of one document (payment form 4).
bool RozliczDokument(TDmTRVWDWykazy* wykazy, int dokId, Extended kwota, TDateTime data);

// One transfer per selected document with an open amount of 0 or more, then
// their settlement.
void EksportujPojedynczo(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z);

// One transfer per supplier of its documents' total, then the settlement of
// every document of a supplier whose total is 0 or more.
void EksportujLaczac(const TOpcjeEksportu& o, const TZdarzeniaEksportu& z);

}  // namespace nesko
