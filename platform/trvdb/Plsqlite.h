#pragma once
// The collation PL and LIKE with SQL Server's rules on an SQLite connection:
// one registration for the programs' own connection and for the loadable
// extension trvpl (the sqlite3 shell and other tools). Plsqlite.cpp is built
// twice: into trvdb against the library, and into the extension against the
// routines SQLite hands it (TRV_ROZSZERZENIE_SQLITE).
struct sqlite3;

// Registers the collation PL and like(pattern, text[, escape]); answers
// SQLITE_OK or the first failing registration's code.
int TRVZarejestrujPL(sqlite3* db);
