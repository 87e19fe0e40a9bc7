#pragma once
// TDmTRVKategoria: one goods category (a row of Kategoria) with its
// parameters in order and their defaults (KatParam), the size parameter and
// the automatic code format (Zasob 1012 'Format' and 'ParRozmiar'); the
// goods of a category and its delete.
#include "framework/Dtrveltb.h"
#include "framework/Utrvpodz.h"

#include <vector>

class TDmTRVListaParametrow;
class TDmTRVParametr;
class TDmTRVTowar;
class TMField;
class TTRVBazaDanych;
class TVelSetOfIntegers;

class TDmTRVKategoria : public TDmTRVElementTabeli {
public:
  TDmTRVKategoria(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVKategoria() override;

  // The category's edit form.
  TFmTRVFormularzElementu* UtworzFormularz() override;

  AnsiString GetNazwa();
  void UstawNazwe(const AnsiString& nazwa);
  // The category's parameters in order with WartDom, edited in memory.
  TDmTRVListaParametrow* GetListaParametrow();
  // A list-kind parameter of the category; negative: none.
  void UstawParametrRozmiaru(int parId);
  int GetParRozmiarId();
  TDmTRVParametr* GetParametrRozmiaru();
  // The typed format checked (2413 with the reason) and stored with
  // parameter ids; unsupported characters of a stored format shown back
  // unchanged keep it (a warning box with ostrzegaj).
  void UstawFormatKodu(const AnsiString& tekst, bool ostrzegaj);
  AnsiString FormatKoduDoWyswietlenia();
  // The code of an item by the stored format; the producer's code is read
  // only when the producer differs from the caller's cached one.
  AnsiString UtworzKodAutomatyczny(TDmTRVTowar* towar, int licznik, AnsiString& kodKontrCache, int& kontrIdCache);
  bool CzyNazwaZajeta(int& katId, const AnsiString& nazwa, int pomijanyKatId);
  void ZapiszParametry(int katId);
  // A parameter of the list as ZapiszParametry writes it: its default in
  // range (bezWartosci: NULL in the list and left so).
  struct TParametrKategorii {
    int parId;
    bool bezWartosci;
    int wartDom;
  };
  std::vector<TParametrKategorii> ParametryDoZapisu();
  // A save writes the parameter list: a new category, or a list read and
  // changed.
  bool CzyParametryDoZapisu() { return CzyNowy() || ParametryZmienione(GetId()); }
  void ZapiszZasoby(int katId);

  AnsiString FormatKodu;

protected:
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int id) override;
  // The parameter list was read and changed, or the code format or the size
  // parameter reads otherwise than stored.
  bool ZmianyPozaRekordem() override;
  // The parameter rows written become those read.
  void PoZapisaniu() override;
  void PoWycofaniu() override { parametryOdczytane_.OdrzucZapisane(); }

private:
  void SprawdzNazwe(int pomijanyKatId);
  bool ZasobyZmienione(int katId);
  // The parameter list was read and differs from the one read.
  bool ParametryZmienione(int katId);
  // The list's rows as ZapiszParametry writes them, by parameter (nowa: a
  // new category's, whose defaults left NULL are written as 0), and as read.
  TTRVWierszePodzbioru WierszeParametrow(bool nowa);
  TTRVWierszePodzbioru WierszeOdczytane();
  TTRVPodzbior parametryOdczytane_{"KatParam", "KatId", "ParId, Kolejnosc, WartDom"};
  // The ParId of list row k; -1 without one.
  int ParIdWiersza(int k);
  // The row of the parameter; -1 without one.
  int WierszParametru(int parId);
  TDmTRVListaParametrow* ListaParametrow = nullptr;
  TDmTRVParametr* ParametrRozmiaru = nullptr;
  int ParRozmiarId = -1;
  TMField* FNazwa = nullptr;
};

// The first goods item of the category with its trimmed name; false and
// towId -1 without one.
bool ZnajdzTowarKategorii(TTRVBazaDanych* baza, int katId, int& towId, AnsiString& nazwa);
// Raises ETRVWDError 2879 naming a goods item of the category before
// anything is deleted; logs 182. In the caller's transaction or its own.
void UsunKategorie(TTRVBazaDanych* baza, int katId);
// Brings the goods' values into line with their categories' parameters:
// values of parameters the category lacks go (all of an item without a
// category), a parameter the category has and the item lacks gets the
// category's default; each parameter in a transaction of its own, or all
// in the caller's.
void PrzebudujWartosciParametrow(TDmTRVWDWykazy* wykazy);
// Removes from parIdy every parameter missing from one of the categories;
// the count removed (0 when either set is empty).
int ZawezDoWspolnychParametrow(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* parIdy, TVelSetOfIntegers* katIdy);
