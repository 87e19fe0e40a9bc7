#pragma once
// TTRVGrupaSklepow: the chain's shops in memory with their marks and order,
// and the named shop groups stored in Konfig under "GrupySklepow": listing
// them (moving the old per-user registry groups in first), reading, saving
// and deleting them.
#include "vcl/core/Classes.h"

class TDmTRVWDWykazy;
class TMDataSet;
class TMField;

class TTRVGrupaSklepow : public TObject {
public:
  explicit TTRVGrupaSklepow(TDmTRVWDWykazy* wykazy);
  ~TTRVGrupaSklepow() override;
  TTRVGrupaSklepow(const TTRVGrupaSklepow&) = delete;
  TTRVGrupaSklepow& operator=(const TTRVGrupaSklepow&) = delete;

  int GetIlosc() const;
  int IleWybranych() const;
  // The SklepId of the n-th marked shop in list order; -1 out of range.
  int PodajWybrany(int n) const;
  // Every shop of the chain by shop number, all marked.
  void Odswiez();
  // Stores the list as group nazwa (used as given), replacing one of that name;
  // the stored group's members that are shops the list does not hold keep
  // their rows.
  void Zapisz(const AnsiString& nazwa);
  // Applies a group of the old registry form; true when afterwards a shop is marked.
  bool WczytajZRejestru(const AnsiString& nazwa);

  TDmTRVWDWykazy* Wykazy;
  // SklepId, NrSklepu, Nazwa, Skrot, Wyswietlany; the record order is the group's order.
  TMDataSet* Sklepy;

private:
  friend bool WczytajGrupeSklepow(TTRVGrupaSklepow* grupa, const AnsiString& nazwa);
  // Finds sklepId from position p on, marks it, moves it to p; true when found.
  bool Umiesc(int p, int sklepId, bool wyswietlany);
  TMField* fSklepId_;
  TMField* fNrSklepu_;
  TMField* fNazwa_;
  TMField* fSkrot_;
  TMField* fWyswietlany_;
};

// Fills lista with the names of the stored groups, after moving the groups of
// the old registry form into Konfig; returns the number of names.
int PodajGrupySklepow(TDmTRVWDWykazy* wykazy, TStringList* lista);
// Applies the stored group to the list of grupa: marks and order, stopping at
// the first missing or malformed member row; true when a member row was read.
bool WczytajGrupeSklepow(TTRVGrupaSklepow* grupa, const AnsiString& nazwa);
// Deletes the stored group (the name taken literally).
void UsunGrupeSklepow(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa);
// Deletes the group of the old registry form.
void UsunGrupeZRejestru(TDmTRVWDWykazy* wykazy, const AnsiString& nazwa);
// Polish letters to Latin ones, only A-Z a-z 0-9 _, at most 32 characters;
// true when something is left.
bool NormalizujNazweGrupy(AnsiString& nazwa);
