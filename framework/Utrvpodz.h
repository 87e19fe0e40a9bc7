#pragma once
// TTRVPodzbior: an element's child set as read, saved as the rows the user
// added, changed or removed against it: a row nobody here changed is not
// written, so another program's change of it stands.
#include "vcl/core/SysUtils.h"

#include <functional>
#include <map>
#include <optional>

class TTRVBazaDanych;

// The rows of a child set by key: the key is the condition naming the row
// beside its owner ("ParId = 3"; empty for the owner's only row), the value
// the row's values after the owner's as the insert lists them.
using TTRVWierszePodzbioru = std::map<AnsiString, AnsiString>;

// Adds a row to wiersze. A key met twice (rows that cannot be told apart)
// gets no values: a save leaves such rows as they are stored, and the rows
// read so under a key now held once are written again.
void DodajWierszPodzbioru(TTRVWierszePodzbioru& wiersze, const AnsiString& klucz, const AnsiString& wartosci);

// The difference of wiersze against wczytane: usun for each row read that
// wiersze lacks or holds otherwise, then wstaw for each new or changed row.
void PorownajPodzbior(const TTRVWierszePodzbioru& wczytane, const TTRVWierszePodzbioru& wiersze,
                      const std::function<void(const AnsiString& klucz)>& usun,
                      const std::function<void(const AnsiString& klucz, const AnsiString& wartosci)>& wstaw);

// What a save's statements are about to do to the stored rows, told before
// each runs: Usuwane the condition of a delete beside the owner's (empty:
// all the owner's rows), Wstawiany the key and values of an insert. Either
// may be empty.
struct TTRVZmianyPodzbioru {
  std::function<void(const AnsiString& warunek)> Usuwane;
  std::function<void(const AnsiString& klucz, const AnsiString& wartosci)> Wstawiany;
};

// Writes wiersze of owner id against wczytane to tabela: the rows gone or
// changed are deleted, then the new and changed ones inserted (wlasciciel:
// the owner's column; kolumny: the columns of the values after it).
void ZapiszZmianyPodzbioru(TTRVBazaDanych* baza, const AnsiString& tabela, const AnsiString& wlasciciel,
                           const AnsiString& kolumny, int id, const TTRVWierszePodzbioru& wczytane,
                           const TTRVWierszePodzbioru& wiersze, const TTRVZmianyPodzbioru* zmiany = nullptr);

class TTRVPodzbior {
public:
  TTRVPodzbior(const char* tabela, const char* wlasciciel, const char* kolumny)
      : tabela_(tabela), wlasciciel_(wlasciciel), kolumny_(kolumny) {}

  // The rows as read, or as the last committed save left them: of the
  // element's own owner, or (id) of that owner only.
  void Przyjmij(TTRVWierszePodzbioru wiersze) { Ustaw(std::move(wiersze), std::nullopt); }
  void Przyjmij(TTRVWierszePodzbioru wiersze, int id) { Ustaw(std::move(wiersze), id); }
  // Nothing read.
  void Wyczysc() { Ustaw({}, std::nullopt); }
  // The owner's stored rows not known: a save of a stored owner replaces
  // them all.
  void NieWczytany() { Ustaw({}, -1); }
  const TTRVWierszePodzbioru& GetWczytane() const { return wczytane_; }
  // Writes the rows of wiersze that differ from those read; all of them for
  // a new owner (nowy), whose rows read came from elsewhere, and in place of
  // all stored ones for an owner the rows were not read for. They become
  // the rows read with PrzyjmijZapisane, once the save's transaction
  // committed.
  // zmiany, when given, hears of every delete and insert first.
  void Zapisz(TTRVBazaDanych* baza, int id, const TTRVWierszePodzbioru& wiersze, bool nowy = false,
              const TTRVZmianyPodzbioru* zmiany = nullptr);
  // Rows a save wrote by itself (a new owner's insert), taken as read with
  // PrzyjmijZapisane.
  void Zapisane(TTRVBazaDanych* baza, int id, TTRVWierszePodzbioru wiersze);
  void PrzyjmijZapisane() {
    if (zapisane_) wczytane_ = std::move(*zapisane_);
    if (zapisane_ && wlascicielId_) wlascicielId_ = zapisanyId_;
    zapisane_.reset();
  }
  // The save rolled back: the rows read stay those read.
  void OdrzucZapisane() { zapisane_.reset(); }

private:
  void Ustaw(TTRVWierszePodzbioru wiersze, std::optional<int> id) {
    wczytane_ = std::move(wiersze);
    wlascicielId_ = id;
    zapisane_.reset();
  }

  AnsiString tabela_;
  AnsiString wlasciciel_;
  AnsiString kolumny_;
  TTRVWierszePodzbioru wczytane_;
  // The owner the rows read are of; none: the element's own.
  std::optional<int> wlascicielId_;
  std::optional<TTRVWierszePodzbioru> zapisane_;
  int zapisanyId_ = -1;
  // The transaction the rows written were written in (0: none).
  long long zapisanaTransakcja_ = 0;
};
