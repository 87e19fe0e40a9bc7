#pragma once
// The export file of a run: written under a temporary name in the export
// folder and given its own name only when the run ends well, so the bank
// program never imports a half-written file; and what the user is told when
// a run that settled documents did not end well.
#include "vcl/core/SysUtils.h"

#include <memory>
#include <vector>

class TMFile;
class TSaveDialog;

// The temporary name of the export file sciezka: beside it, ".tmp" appended.
AnsiString NazwaTymczasowa(const AnsiString& sciezka);

// After a run whose files are closed. udany: the temporary file becomes
// sciezka, replacing a file of that name; a failing rename raises and leaves
// the temporary file. Otherwise the temporary file is removed, and the
// archive copy sciezkaArchiwum too when nothing was written to it.
void ZakonczPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum, bool udany);

// The warning after a run that did not end well but settled documents.
AnsiString KomunikatRozliczonych(const std::vector<AnsiString>& rozliczone);

// The files a run writes: the export file (open under its temporary name)
// and its archive copy (null without one).
struct TPlikiEksportu {
  std::unique_ptr<TMFile> Eksport;
  std::unique_ptr<TMFile> Archiwum;
  // The export file's own name (the temporary one is beside it).
  AnsiString Sciezka;
  AnsiString SciezkaArchiwum;
  TPlikiEksportu();
  ~TPlikiEksportu();
};

// Asks for the export file with the dialog, proposing nazwa in katalogWymiany
// (without a trailing separator). A name without an extension gets the
// filter's first one; an existing file is deleted after the question
// "... już istnieje. Czy usunąć go?". Opens it under its temporary name and,
// when katalogArchiwum is not empty, the archive copy nazwaArchiwum there
// (in katalogWymiany with "Arch_" in front when that is the same folder, or
// when the archive folder cannot be created, after telling the user).
// False when the dialog or the question is cancelled, or when a file cannot
// be opened ("Błąd otwarcia pliku ...", nothing left open).
bool OtworzPlikiEksportu(TSaveDialog* dialog, const AnsiString& katalogWymiany, const AnsiString& nazwa,
                         const AnsiString& katalogArchiwum, const AnsiString& nazwaArchiwum, TPlikiEksportu& pliki);
