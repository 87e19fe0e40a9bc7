#include "framework/Utrvpodz.h"

#include "trvdb/Trvbaza.h"

void ZapiszZmianyPodzbioru(TTRVBazaDanych* baza, const AnsiString& tabela, const AnsiString& wlasciciel,
                           const AnsiString& kolumny, int id, const TTRVWierszePodzbioru& wczytane,
                           const TTRVWierszePodzbioru& wiersze) {
  const AnsiString wlascicielId = IntToStr(id);
  auto warunek = [&](const AnsiString& klucz) {
    return "where " + wlasciciel + " = " + wlascicielId + (klucz.empty() ? AnsiString() : " and " + klucz);
  };
  // The deletes first: a changed row's key is free for its insert.
  for (const auto& [klucz, wartosci] : wczytane) {
    const auto w = wiersze.find(klucz);
    if (w == wiersze.end() || w->second != wartosci) baza->ExecSQL("delete from " + tabela + "\r\n" + warunek(klucz));
  }
  for (const auto& [klucz, wartosci] : wiersze) {
    const auto w = wczytane.find(klucz);
    if (w != wczytane.end() && w->second == wartosci) continue;
    baza->ExecSQL("insert into " + tabela + " (" + wlasciciel + ", " + kolumny + ")\r\nvalues (" + wlascicielId + ", " +
                  wartosci + ")");
  }
}
