#pragma once
// The record of one export run in EksportPrzebieg: written in the same
// transaction as each settlement, so the database always knows which part of
// the temporary export file holds the transfers of the documents it holds as
// settled. The run's end finishes the file from it; a run that was killed is
// finished at the program's next start (DokonczPrzerwanePrzebiegi).
#include "export/Cpelt1Plik.h"
#include "vcl/core/DateUtils.h"

#include <functional>

class TMFile;
class TTRVBazaDanych;

// The points of a run where a test may act: a transfer written to the files,
// a settlement committed with its record. Number: from 1 in the run.
enum class TPunktPrzebiegu { Zapis, Rozliczenie };
// Empty in the program; a test presses "Przerwij", raises or ends the
// process there.
extern std::function<void(TPunktPrzebiegu punkt, int numer)> PunktPrzebiegu;

class TPrzebiegEksportu {
public:
  // A new run of program writing sciezka (its temporary file) and the archive
  // copy sciezkaArchiwum (empty: none). baza null: no record is kept;
  // otherwise the record, with the temporary files' names, is written now,
  // so a run killed at any point leaves them known.
  // domknij: what a cut file of this format needs (TDomkniecie).
  void Rozpocznij(TTRVBazaDanych* baza, const AnsiString& program, const AnsiString& sciezka,
                  const AnsiString& sciezkaArchiwum, const TDomkniecie& domknij = {});
  // A transfer written to the files.
  void Zapisano();
  // rozlicz settles and answers how many documents the run has settled in
  // all; in the same transaction the record takes the files' lengths now
  // (flushed to disk first). Only after the commit does Czesc change; a
  // settlement that fails leaves the record as it was.
  void Rozlicz(TMFile* eksport, TMFile* archiwum, const std::function<int()>& rozlicz);
  // After the run, files closed. udany: the export file gets its name;
  // otherwise it is cut to the settled transfers (or removed when nothing was
  // settled). Then the record goes. True when a final file was written.
  bool Zakoncz(bool udany);
  const TCzescRozliczona& Czesc() const { return czesc_; }
  // No transfer was written since the run started.
  bool BezPrzelewow() const { return czesc_.Przelewy + czesc_.Nierozliczone == 0; }

private:
  TTRVBazaDanych* baza_ = nullptr;
  AnsiString program_, sciezka_, sciezkaArchiwum_;
  AnsiString tymczasowa_, archiwumTymczasowe_;
  TDomkniecie domknij_;
  TDateTime rozpoczety_ = 0;
  int id_ = -1;
  TCzescRozliczona czesc_;
  int zapisy_ = 0, rozliczenia_ = 0;
};

// A run left unfinished, as its record holds it.
struct TPrzerwanyPrzebieg {
  int Id = -1;
  AnsiString Plik, Archiwum;
  // The temporary files the run wrote (an archive in place: empty).
  AnsiString PlikTymczasowy, ArchiwumTymczasowe;
  TDateTime Rozpoczety = 0;
  TCzescRozliczona Czesc;
};

// The unfinished runs of program, oldest first.
std::vector<TPrzerwanyPrzebieg> PrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program);

// Finishes a run's file as a run that ended well would have: the temporary
// file its record names, cut to its settled transfers, gets its name, the
// archive copy is cut likewise; with nothing settled the temporary files
// are removed. Then the record goes. A file already renamed only loses its
// record. A temporary file still held by a running program raises.
void DokonczPrzebieg(TTRVBazaDanych* baza, const TPrzerwanyPrzebieg& przebieg, const TDomkniecie& domknij = {});

// The question about an unfinished run.
AnsiString PytanieOPrzebieg(const TPrzerwanyPrzebieg& przebieg);

// One payment document a run's settlement created: its supplier and
// account, the amount in grosze and the numbers of the documents it settled.
struct TPlatnoscPrzebiegu {
  int DokId = -1;
  Extended Grosze = 0;
  AnsiString Kontrahent, Konto;
  std::vector<AnsiString> Dokumenty;
};
// The payments of a run's record, in the order they were made.
std::vector<TPlatnoscPrzebiegu> PlatnosciPrzebiegu(TTRVBazaDanych* baza, int przebiegId);
// A run that settled documents whose temporary file and final file are both
// gone: no bank file can be made of it.
bool PlikPrzebieguUtracony(const TPrzerwanyPrzebieg& przebieg);
// The question then: how many documents, their sum, the file they were
// meant for, the first numbers; Yes lists them for a manual transfer, No
// keeps the record.
AnsiString PytanieOUtraconyPlik(const TPrzerwanyPrzebieg& przebieg, const std::vector<TPlatnoscPrzebiegu>& platnosci);
// Writes the list for a manual transfer beside the file the run meant
// (NazwaListyDokumentow): a line per payment with supplier, account, amount
// and documents, then the total. Answers its name, empty when it failed.
AnsiString ZapiszListeDoPrzelewu(const TPrzerwanyPrzebieg& przebieg, const std::vector<TPlatnoscPrzebiegu>& platnosci);

// For every unfinished run of program that settled documents asks whether
// to finish its file now (message box, Yes/No). Yes: DokonczPrzebieg; No:
// the record stays and the question comes again next time. A run that
// settled nothing is cleared without a question; a run whose temporary file
// a running program still holds is left alone.
void DokonczPrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program, const TDomkniecie& domknij = {});
