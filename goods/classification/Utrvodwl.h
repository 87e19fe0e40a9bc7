#pragma once
// What still refers to a record that is to be deleted: the first row of a
// query that reads the referring record's id and name.
#include "vcl/core/SysUtils.h"

class TTRVBazaDanych;

// The first row's id and trimmed name; false (id -1, name empty) without one.
bool PierwszeOdwolanie(TTRVBazaDanych* baza, const AnsiString& sql, int& id, AnsiString& nazwa);
// Throws error kod with "[id] name" of the first row, if there is one.
void OdmowGdyOdwolanie(TTRVBazaDanych* baza, int kod, const AnsiString& sql);
