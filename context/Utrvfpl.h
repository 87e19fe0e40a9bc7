#pragma once
// TTRVFormyPlatnosci: the payment forms by code. Codes 0 to 4 are built in;
// codes from 5 up are the installation's own, read from table
// FormaPlatnosci. Never writes to the database.
#include "vcl/core/Classes.h"

class TDmTRVWDWykazy;
class TMDataSet;
class TMField;

class TTRVFormyPlatnosci : public TObject {
public:
  // The five built-in forms.
  explicit TTRVFormyPlatnosci(TDmTRVWDWykazy* wykazy);
  ~TTRVFormyPlatnosci() override;
  TTRVFormyPlatnosci(const TTRVFormyPlatnosci&) = delete;
  TTRVFormyPlatnosci& operator=(const TTRVFormyPlatnosci&) = delete;

  // The highest code + 1.
  int GetIlosc() const;
  // A negative code counts as 0; a code past the last gives "".
  AnsiString GetNazwe(int kod) const;
  // The short names of the built-in forms, else GetNazwe.
  AnsiString GetNazweSkrocona(int kod) const;
  // Names a user form (codes 0 to 4 stay): empty names are added up to the
  // code, and empty names at the end are dropped down to code 5.
  void UstawNazwe(int kod, const AnsiString& nazwa);
  // A new form after the last one.
  void Dodaj(const AnsiString& nazwa);
  // Drops the last user form and the empty ones before it.
  void UsunOstatnia();
  // Replaces the user forms by those of table FormaPlatnosci.
  void Wczytaj();
  // The trimmed first text (when not empty), then the short name of every code.
  void WypelnijListe(TStrings* lista, const AnsiString& pierwszy) const;

  TDmTRVWDWykazy* Wykazy;

private:
  TMDataSet* nazwy_;
  TMField* tekst_;
};
