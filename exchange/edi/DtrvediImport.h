#pragma once
// The EDI folder and the handled import files: files the user no longer
// needs are moved into "Usuniete" beside them, never deleted, and only
// files that lie inside one of the folders the import may touch.
#include "vcl/core/SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TStringList;

// The machine value "Katalog" of the key "EDI" when set, else the programs'
// folder followed by "EDI"; without a trailing separator.
AnsiString KatalogEDI();

// The file lies, after resolving links and "..", inside one of the folders
// (a folder that does not exist holds nothing).
bool CzyPlikWKatalogach(const AnsiString& plik, const std::vector<AnsiString>& katalogi);

// Moves every listed file (trimmed; empty entries skipped), each after a
// question, into the folder "Usuniete" beside it, under its own name or,
// when that is taken, with the extension ".001" .. ".999". A file outside
// dozwolone, a missing file, a folder that cannot be made and a move that
// fails are each reported with a warning and left where they are. The
// number of files moved.
int PrzeniesPlikiEDIDoUsunietych(const TStringList* pliki, const std::vector<AnsiString>& dozwolone);

// The bounds of the files the EDI drivers hand over (the import file and the
// choice list): bytes in one line before its end, bytes in the file.
constexpr std::size_t MaksDlugoscLiniiEDI = 65536;
constexpr std::int64_t MaksRozmiarPlikuEDI = std::int64_t{64} << 20;

// A line of the import file that is valid UTF-8 holding letters outside
// ASCII, which in Windows-1250 would read as other letters ("Ĺ‚" for "ł"):
// Latin letters, punctuation and currency signs, any character of three or
// four bytes (™, →, №), or any text with a byte that Windows-1250 has no
// letter for.
bool CzyLiniaWUTF8(const std::string& linia);
