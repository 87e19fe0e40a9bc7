#pragma once
// The export file of a run: written under a temporary name in the export
// folder and given its own name only when the run ends well, so the bank
// program never imports a half-written file; and what the user is told when
// a run that settled documents did not end well.
#include "vcl/core/SysUtils.h"

#include <vector>

// The temporary name of the export file sciezka: beside it, ".tmp" appended.
AnsiString NazwaTymczasowa(const AnsiString& sciezka);

// After a run whose files are closed. udany: the temporary file becomes
// sciezka, replacing a file of that name; a failing rename raises and leaves
// the temporary file. Otherwise the temporary file is removed, and the
// archive copy sciezkaArchiwum too when nothing was written to it.
void ZakonczPlikEksportu(const AnsiString& sciezka, const AnsiString& sciezkaArchiwum, bool udany);

// The warning after a run that did not end well but settled documents.
AnsiString KomunikatRozliczonych(const std::vector<AnsiString>& rozliczone);
