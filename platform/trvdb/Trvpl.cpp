// The loadable extension trvpl: the collation PL and LIKE of the programs'
// connection for the sqlite3 shell and any tool that loads extensions
// (".load trvpl" in the shell).
#include "trvdb/Plsqlite.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#define TRVPL_EXPORT extern "C" __attribute__((visibility("default")))

TRVPL_EXPORT int sqlite3_trvpl_init(sqlite3* db, char** blad, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  const int rc = TRVZarejestrujPL(db);
  if (rc != SQLITE_OK && blad) *blad = sqlite3_mprintf("trvpl: rejestracja sortowania PL nie powiodła się (%d)", rc);
  return rc;
}

// The entry point a loader tries when it does not derive one from the name.
TRVPL_EXPORT int sqlite3_extension_init(sqlite3* db, char** blad, const sqlite3_api_routines* api) {
  return sqlite3_trvpl_init(db, blad, api);
}
