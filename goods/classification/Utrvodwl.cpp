/*
 * Runs a caller's query for records that refer to another one and returns its first row or throws
 * on it. The query must give the id in column 0 and the name in column 1.
 */
#include "goods/classification/Utrvodwl.h"

#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"

bool PierwszeOdwolanie(TTRVBazaDanych* baza, const AnsiString& sql, int& id, AnsiString& nazwa) {
  id = -1;
  nazwa = "";
  auto q = OtworzZapytanie(baza, sql);
  q->First();
  if (q->GetEof()) return false;
  id = q->GetField(0)->GetAsInteger();
  nazwa = Trim(q->GetField(1)->GetAsString());
  return true;
}

void OdmowGdyOdwolanie(TTRVBazaDanych* baza, int kod, const AnsiString& sql) {
  int id = -1;
  AnsiString nazwa;
  if (PierwszeOdwolanie(baza, sql, id, nazwa)) throw ETRVWDError(kod, "[" + IntToStr(id) + "] " + nazwa);
}
