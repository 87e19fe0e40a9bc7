#pragma once
// TDmTRVKthParam: one contractor parameter (a row of KthParam) with its
// list of values (KthParWartosc), edited in memory and written on save so
// that a value keeps its id through renames and moves.
#include "framework/Dtrveltb.h"

class TDmTRVWDWykazy;
class TKMQuery;
class TTRVBazaDanych;

// Trimmed, cut to 40 characters, trimmed again.
AnsiString NormalizujTekstWartosci(const AnsiString& tekst);
// The normalised texts are equal (case-sensitively).
bool TekstyWartosciRowne(const AnsiString& a, const AnsiString& b);
// Another parameter (any kind; not pominId when that is 0 or more) has the
// trimmed name, by the database's comparison; its id in id, else -1.
bool ZnajdzKthParamPoNazwie(TDmTRVWDWykazy* wykazy, int& id, const AnsiString& nazwa, int pominId);
// Deletes a parameter, its values and the contractors' choices of them (in
// a transaction of its own when none is open).
void UsunKthParam(TTRVBazaDanych* baza, int id);

class TDmTRVKthParam : public TDmTRVElementTabeli {
public:
  TDmTRVKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy);

  TFmTRVFormularzElementu* UtworzFormularz() override;
  // The row or the value list was changed since the load.
  bool CzyZmieniony() override;

  AnsiString GetNazwa();
  void SetNazwa(const AnsiString& nazwa);
  int GetWymagany();
  void SetWymagany(std::uint8_t rodzaj);

  int GetIloscWartosci();
  // -1 out of range or for a value not saved yet.
  int GetIdWartosci(int i);
  AnsiString GetTekstWartosci(int i);
  // Renames value i; a text equal to another value's (case-insensitively)
  // raises 2871 and changes nothing.
  void UstawTekstWartosci(int i, const AnsiString& tekst);
  // Appends a value; 2871 as above.
  void DodajWartosc(const AnsiString& tekst);
  void UsunWartosc(int i);
  void ZamienWartosci(int a, int b);

  TKMQuery* QWartosci = nullptr;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  bool ZmianyPozaRekordem() override { return zmienione_; }

private:
  void SprawdzPowtorzenie(const AnsiString& tekst, int pomin);
  void SprawdzPrzedZapisem(int pominId);
  void WstawWartosc(int id, int pozycja, const AnsiString& tekst);
  bool zmienione_ = false;
};
