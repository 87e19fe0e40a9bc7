#pragma once
// TTRVPodzbior: an element's child set as read, saved as the rows the user
// added, changed or removed against it: a row nobody here changed is not
// written, so another program's change of it stands.
#include "vcl/core/SysUtils.h"

#include <map>

class TTRVBazaDanych;

// The rows of a child set by key: the key is the condition naming the row
// beside its owner ("ParId = 3"; empty for the owner's only row), the value
// the row's values after the owner's as the insert lists them.
using TTRVWierszePodzbioru = std::map<AnsiString, AnsiString>;

// Writes wiersze of owner id against wczytane to tabela: the rows gone or
// changed are deleted, then the new and changed ones inserted (wlasciciel:
// the owner's column; kolumny: the columns of the values after it).
void ZapiszZmianyPodzbioru(TTRVBazaDanych* baza, const AnsiString& tabela, const AnsiString& wlasciciel,
                           const AnsiString& kolumny, int id, const TTRVWierszePodzbioru& wczytane,
                           const TTRVWierszePodzbioru& wiersze);

class TTRVPodzbior {
public:
  TTRVPodzbior(const char* tabela, const char* wlasciciel, const char* kolumny)
      : tabela_(tabela), wlasciciel_(wlasciciel), kolumny_(kolumny) {}

  // The rows as read, or as the last committed save left them.
  void Przyjmij(TTRVWierszePodzbioru wiersze) { wczytane_ = std::move(wiersze); }
  void Wyczysc() { wczytane_.clear(); }
  const TTRVWierszePodzbioru& GetWczytane() const { return wczytane_; }
  // The rows of wiersze that differ from those read; all of them for a new
  // owner (nowy), whose rows read came from elsewhere.
  void Zapisz(TTRVBazaDanych* baza, int id, const TTRVWierszePodzbioru& wiersze, bool nowy = false) const {
    ZapiszZmianyPodzbioru(baza, tabela_, wlasciciel_, kolumny_, id, nowy ? TTRVWierszePodzbioru() : wczytane_,
                          wiersze);
  }

private:
  AnsiString tabela_;
  AnsiString wlasciciel_;
  AnsiString kolumny_;
  TTRVWierszePodzbioru wczytane_;
};
