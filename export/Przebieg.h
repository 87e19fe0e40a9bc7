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

// The workstation a run's record names: the host's name. Empty in the
// program (the system's host name); a test gives each workstation its own.
extern std::function<AnsiString()> ZrodloNazwyStanowiska;
AnsiString NazwaStanowiska();
// The system user the program runs as.
AnsiString UzytkownikSystemu();
// A plain file's identity on its disk, kept by a rename (device, inode,
// birth time); empty for anything else, or nothing, at sciezka.
AnsiString WezelPliku(const AnsiString& sciezka);

class TPrzebiegEksportu {
public:
  // A new run of program writing sciezka (its temporary file) and the archive
  // copy sciezkaArchiwum (empty: none). baza null: no record is kept;
  // otherwise the record, with the temporary files' names, the workstation,
  // the system user and the process, is written now, so a run killed at any
  // point leaves them known.
  // domknij: what a cut file of this format needs (TDomkniecie).
  // rozliczanie: the run settles what it writes (off: its record only keeps
  // its files known, so a kill loses none of them).
  void Rozpocznij(TTRVBazaDanych* baza, const AnsiString& program, const AnsiString& sciezka,
                  const AnsiString& sciezkaArchiwum, const TDomkniecie& domknij = {}, bool rozliczanie = true);
  // A transfer written to the files.
  void Zapisano();
  // rozlicz settles and answers how many documents the run has settled in
  // all; in the same transaction the record takes the files' lengths now
  // (flushed to disk first). Only after the commit does Czesc change; a
  // settlement that fails leaves the record as it was. A record deleted or
  // changed by another program raises before rozlicz settles anything.
  void Rozlicz(TMFile* eksport, TMFile* archiwum, const std::function<int()>& rozlicz);
  // After the run, files closed. udany: the export file gets its name;
  // otherwise it is cut to the settled transfers (or removed when nothing was
  // settled). Then the record goes (when it is still this run's). True when
  // a final file was written.
  bool Zakoncz(bool udany);
  const TCzescRozliczona& Czesc() const { return czesc_; }
  // No transfer was written since the run started.
  bool BezPrzelewow() const { return czesc_.Przelewy + czesc_.Nierozliczone == 0; }

private:
  TTRVBazaDanych* baza_ = nullptr;
  AnsiString program_, sciezka_, sciezkaArchiwum_;
  AnsiString tymczasowa_, archiwumTymczasowe_, wezel_;
  AnsiString stanowisko_, uzytkownik_;
  int proces_ = 0;
  // What the record holds since the last settlement that wrote it.
  int zapisaneDokumenty_ = 0;
  std::int64_t zapisanaDlugosc_ = 0;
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
  // The temporary file's WezelPliku when the run started.
  AnsiString Wezel;
  // Where and by whom it ran.
  AnsiString Stanowisko, Uzytkownik;
  int Proces = 0;
  TDateTime Rozpoczety = 0;
  TCzescRozliczona Czesc;
  // The run settled what it wrote.
  bool Rozliczanie = true;
};

// The unfinished runs of program, oldest first.
std::vector<TPrzerwanyPrzebieg> PrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program);

// Empty when the record names only files its run makes: the temporary file
// is one of the export file's own temporary names (TMTempFile), the archive
// copy's likewise; otherwise the message that names the other path.
AnsiString BladPlikowPrzebiegu(const TPrzerwanyPrzebieg& przebieg);

// The message about a run of another workstation: whose it is, and that its
// record stays until that workstation finishes it.
AnsiString KomunikatObcegoPrzebiegu(const TPrzerwanyPrzebieg& przebieg);

// Finishes a run's file as a run that ended well would have: the temporary
// file its record names, cut to its settled transfers, gets its name, the
// archive copy likewise; with nothing settled the temporary files are
// removed. A file found under either name is not the run's (a later run's):
// it is moved aside first (OdsunPozniejszyPlik). Then the record goes. A
// file the temporary file became (the same WezelPliku) only loses its
// record; another file under the name is never taken for the run's. A record naming other files
// (BladPlikowPrzebiegu) or a temporary file still held by a running
// program raises with nothing touched. Answers what the user is told about
// the files moved aside (empty: none).
AnsiString DokonczPrzebieg(TTRVBazaDanych* baza, const TPrzerwanyPrzebieg& przebieg,
                           const TDomkniecie& domknij = {});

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
// A run that settled documents whose temporary file is gone and did not
// become the file under its name: no bank file can be made of it.
bool PlikPrzebieguUtracony(const TPrzerwanyPrzebieg& przebieg);
// The question then: how many documents, their sum, the file they were
// meant for, the first numbers; Yes lists them for a manual transfer, No
// keeps the record.
AnsiString PytanieOUtraconyPlik(const TPrzerwanyPrzebieg& przebieg, const std::vector<TPlatnoscPrzebiegu>& platnosci);
// Writes the list for a manual transfer beside the file the run meant
// (NazwaListyDokumentow): a line per payment with supplier, account, amount
// and documents, then the total. Answers its name, empty when it failed.
AnsiString ZapiszListeDoPrzelewu(const TPrzerwanyPrzebieg& przebieg, const std::vector<TPlatnoscPrzebiegu>& platnosci);

// A killed run without settlement whose temporary file holds transfers:
// where they were left (the file is neither cut nor renamed).
AnsiString KomunikatNierozliczonegoPrzebiegu(const TPrzerwanyPrzebieg& przebieg);

// For every unfinished run of program on this workstation that settled
// documents asks whether to finish its file now (message box, Yes/No). Yes:
// DokonczPrzebieg; No: the record stays and the question comes again next
// time. A run that settled nothing is cleared without a question (a run
// without settlement keeps what it wrote, KomunikatNierozliczonegoPrzebiegu); a run
// whose temporary file a running program still holds is left alone. A run
// of another workstation is only told (KomunikatObcegoPrzebiegu), a record
// naming other files only refused with its message: both records stay.
void DokonczPrzerwanePrzebiegi(TTRVBazaDanych* baza, const AnsiString& program, const TDomkniecie& domknij = {});
