#pragma once
// TDmTRVAsortyment: one assortment (a row of Asort) with its parent link
// (Zasob 1052 "TREE_PARENT") and its default price modifiers;
// TTRVPrzydzialKategoriiDoAsortymentu: the goods categories allowed for an
// assortment (Zasob 1051 "Kategorie_n" rows of "Y<KatId>" tokens);
// CzyDozwolonyRodzic and UsunAsortyment.
#include "framework/Dtrvelem.h"
#include "qx7tools/Velcont.h"

class TMField;
class TTRVBazaDanych;

class TTRVPrzydzialKategoriiDoAsortymentu {
public:
  explicit TTRVPrzydzialKategoriiDoAsortymentu(TDmTRVWDWykazy* wykazy);

  // Empties the set and reads setting 61 into Aktywny.
  void Wyczysc();
  // Nothing is read or written while Aktywny is off.
  void Wczytaj(int asId);
  void Zapisz(int asId);
  // Every category is allowed while Aktywny is off.
  bool CzyDozwolona(int katId) const;
  void PobierzKategorie(TVelSetOfIntegers* cel) const;
  void UstawKategorie(const TVelSetOfIntegers* zrodlo);
  void DodajKategorie(int katId);
  // The categories differ from those read or last saved (always off while
  // Aktywny is off: nothing is written then).
  bool CzyZmieniony() const;
  // Once the save's transaction has committed: the categories are the ones read.
  void PrzyjmijZapisane();

  TDmTRVWDWykazy* Wykazy;
  bool Aktywny = false;
  TVelSetOfIntegers Kategorie{100};
  TVelSetOfIntegers Wczytane{100};
};

class TDmTRVAsortyment : public TDmTRVElement {
public:
  TDmTRVAsortyment(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVAsortyment() override;

  // The assortment form.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "AsId"; }
  AnsiString TabelaWersji() override { return "Asort"; }
  // WEdycji is set while the form runs.
  bool Edytuj() override;

  AnsiString GetNazwa();
  void UstawNazwe(const AnsiString& nazwa);

  // The modifiers in the forms of settings 1 (margin), 2 (wholesale
  // discount) and 3 (night surcharge); with all sale prices computed from the
  // purchase price the wholesale and night pairs are margins (setting 1).
  // A value meaning the same price relation as the stored one is not written.
  Extended GetMarza();
  Extended GetHurtRabat();
  Extended GetNocNarzut();
  Extended GetHurtRabatWgMarzy();
  Extended GetNocNarzutWgMarzy();
  void UstawMarze(Extended x);
  void UstawHurtRabat(Extended x);
  void UstawNocNarzut(Extended x);
  void UstawHurtRabatWgMarzy(Extended x);
  void UstawNocNarzutWgMarzy(Extended x);
  bool GetFormaMarzy();
  bool GetFormaRabatuHurtowego();
  bool GetFormaNarzutuNocnego();

  // The parent's id (-1 top level; a missing parent counts as none) and name.
  int GetRodzic();
  AnsiString GetNazwaRodzica();
  // Takes effect with the save; a negative id makes the assortment top level.
  void UstawRodzica(int asId);
  TTRVPrzydzialKategoriiDoAsortymentu* GetPrzydzialKategorii();
  // Another assortment (pomijanyAsId left out when not negative) has this name.
  bool CzyNazwaZajeta(int& asId, const AnsiString& nazwa, int pomijanyAsId);

  TTRVPrzydzialKategoriiDoAsortymentu* Przydzial = nullptr;
  bool WEdycji = false;
  bool WszystkieCenyOdCenyZak = false;

protected:
  void PrzygotujOdczyt(int asId) override;
  void Wyczysc() override;
  void Inicjuj(bool nowy, int id) override;
  int Dodaj() override;
  void Popraw(int asId) override;
  // The categories' assignment differs from the one read, or (outside the
  // edit form) the parent link reads otherwise than stored.
  bool ZmianyPozaRekordem() override;
  // The categories written become the ones read.
  void PoZapisaniu() override;

private:
  void ZwolnijRodzicaIPrzydzial();
  void WczytajRodzica();
  void SprawdzNazwe(int pomijanyAsId);
  void SprawdzRodzica(int asId);
  AnsiString KluczRodzica(int asId);
  // The stored parent link; false without its row.
  bool CzytajRodzica(int asId, AnsiString& zapisany);
  Extended Modyfikator(TMField* wartosc, TMField* opcja, bool forma);
  void UstawModyfikator(TMField* wartosc, TMField* opcja, bool forma, Extended x);

  TMField* FAsId = nullptr;
  TMField* FNazwa = nullptr;
  TMField* FMarza = nullptr;
  TMField* FHurtRabat = nullptr;
  TMField* FNocNarzut = nullptr;
  TMField* FOpcjaMarzy = nullptr;
  TMField* FOpcjaRabatu = nullptr;
  TMField* FOpcjaNarzutu = nullptr;
  TMField* FRodzicAsId = nullptr;
  bool rodzicWczytany_ = false;
  int rodzicId_ = -1;
  AnsiString rodzicNazwa_;
};

// False when rodzicAsId as asId's parent would close a cycle (the walk up
// the stored links stops at an id met before).
bool CzyDozwolonyRodzic(TDmTRVWDWykazy* wykazy, int rodzicAsId, int asId);
// Deletes an assortment with its till assignments, category rows and parent
// link; ETRVWDError 2809 while goods use it, 2932 while it is a parent.
void UsunAsortyment(TTRVBazaDanych* baza, int asId);
