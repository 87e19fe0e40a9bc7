/*
 * Saves a child set by comparing two maps of rows and turning the differences into delete and
 * insert statements. Zapisz chooses what to compare against: the rows read, the rows written
 * earlier in the same transaction, or nothing. What it wrote waits in zapisane_ until the caller
 * reports a commit or a rollback.
 */
#include "framework/Utrvpodz.h"

#include "trvdb/Trvbaza.h"

void DodajWierszPodzbioru(TTRVWierszePodzbioru& wiersze, const AnsiString& klucz, const AnsiString& wartosci) {
  // emplace keeps the first row under a key; a second or third one only clears the values.
  const auto [w, nowy] = wiersze.emplace(klucz, wartosci);
  // No insert's values are empty.
  if (!nowy) w->second.clear();
}

void PorownajPodzbior(const TTRVWierszePodzbioru& wczytane, const TTRVWierszePodzbioru& wiersze,
                      const std::function<void(const AnsiString& klucz)>& usun,
                      const std::function<void(const AnsiString& klucz, const AnsiString& wartosci)>& wstaw) {
  // The removals first: a changed row's key is free for its insert.
  // A key without values now stays as stored.
  for (const auto& [klucz, wartosci] : wczytane) {
    // With A=1, B=2 read and A=1, B=3, C=4 now, B is removed, then B and C are inserted and A is
    // not touched.
    const auto w = wiersze.find(klucz);
    if (w == wiersze.end() || (w->second != wartosci && !w->second.empty())) usun(klucz);
  }
  for (const auto& [klucz, wartosci] : wiersze) {
    const auto w = wczytane.find(klucz);
    if (!wartosci.empty() && (w == wczytane.end() || w->second != wartosci)) wstaw(klucz, wartosci);
  }
}

void ZapiszZmianyPodzbioru(TTRVBazaDanych* baza, const AnsiString& tabela, const AnsiString& wlasciciel,
                           const AnsiString& kolumny, int id, const TTRVWierszePodzbioru& wczytane,
                           const TTRVWierszePodzbioru& wiersze, const TTRVZmianyPodzbioru* zmiany) {
  const AnsiString wlascicielId = IntToStr(id);
  PorownajPodzbior(
      wczytane, wiersze,
      [&](const AnsiString& klucz) {
        if (zmiany && zmiany->Usuwane) zmiany->Usuwane(klucz);
        // With an empty key the condition ends at the owner, so all of that owner's rows are
        // deleted.
        baza->ExecSQL("delete from " + tabela + "\r\nwhere " + wlasciciel + " = " + wlascicielId +
                      (klucz.empty() ? AnsiString() : " and " + klucz));
      },
      [&](const AnsiString& klucz, const AnsiString& wartosci) {
        if (zmiany && zmiany->Wstawiany) zmiany->Wstawiany(klucz, wartosci);
        baza->ExecSQL("insert into " + tabela + " (" + wlasciciel + ", " + kolumny + ")\r\nvalues (" + wlascicielId +
                      ", " + wartosci + ")");
      });
}

void TTRVPodzbior::Zapisz(TTRVBazaDanych* baza, int id, const TTRVWierszePodzbioru& wiersze, bool nowy,
                          const TTRVZmianyPodzbioru* zmiany) {
  // Number 0 means no transaction, so two saves outside one are never taken for the same.
  const long long transakcja = baza->GetNrTransakcji();
  if (!nowy && zapisane_ && zapisanyId_ == id && transakcja != 0 && transakcja == zapisanaTransakcja_) {
    // Saved before in the same transaction: against what that save wrote.
    ZapiszZmianyPodzbioru(baza, tabela_, wlasciciel_, kolumny_, id, *zapisane_, wiersze, zmiany);
    zapisane_ = wiersze;
    return;
  }
  if (!nowy && wlascicielId_ && *wlascicielId_ != id) {
    // Rows read of another owner, or none read: the stored ones all go.
    if (zmiany && zmiany->Usuwane) zmiany->Usuwane(AnsiString());
    baza->ExecSQL("delete from " + tabela_ + "\r\nwhere " + wlasciciel_ + " = " + IntToStr(id));
    // The stored rows are gone, so the comparison below starts from an empty set and inserts each
    // row that has values.
    nowy = true;
  }
  ZapiszZmianyPodzbioru(baza, tabela_, wlasciciel_, kolumny_, id, nowy ? TTRVWierszePodzbioru() : wczytane_, wiersze,
                        zmiany);
  // Noted only after the statements ran: if one throws, zapisane_ keeps its earlier content.
  // wczytane_ changes only in PrzyjmijZapisane.
  zapisane_ = wiersze;
  zapisanyId_ = id;
  zapisanaTransakcja_ = transakcja;
}

void TTRVPodzbior::Zapisane(TTRVBazaDanych* baza, int id, TTRVWierszePodzbioru wiersze) {
  zapisane_ = std::move(wiersze);
  zapisanyId_ = id;
  // Call it inside the transaction that wrote the rows, so that a second Zapisz there compares
  // against them.
  zapisanaTransakcja_ = baza->GetNrTransakcji();
}
