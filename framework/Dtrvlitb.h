#pragma once
// TDmTRVListaTabeli: a list of elements that declares what it shares with
// every such list in one table (TTRVOpisListy): its kind name and key field,
// the fields of its query, the columns it may be sorted by, the field that
// describes a row, the operations that delete and restore an element, and
// what makes its new element and its window.
#include "framework/Dtrvlist.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7data/Mtypes.h"
#include "vcl/core/DataModule.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class TTRVBazaDanych;
class TDmTRVListaTabeli;

// One field of a list's query.
struct TTRVPoleListy {
  const char* Nazwa;
  TMFieldType Typ;
};

struct TTRVOpisListy {
  // The clipboard's kind name and the key field.
  const char* NazwaListy;
  const char* PoleId;
  // Declared in this order by the constructor.
  std::vector<TTRVPoleListy> Pola{};
  // The columns the list may be sorted by, each in its own form.
  std::vector<const char*> PolaSortowania{};
  // The field whose trimmed text describes the current row; null when the
  // list describes its rows itself.
  const char* PoleOpisu = nullptr;
  void (*Usun)(TTRVBazaDanych* baza, int id) = nullptr;
  // Null: a deleted element cannot be restored.
  void (*Przywroc)(TTRVBazaDanych* baza, int id) = nullptr;
  // A new empty element (UtworzElementListy); null when the list makes its
  // elements itself.
  TDmTRVElement* (*NowyElement)(TDmTRVWDWykazy* wykazy) = nullptr;
  // The list's window in a mode (UtworzWykazListy); null when the list makes
  // its window itself.
  TFmTRVWykazElementow* (*NowyWykaz)(TDmTRVListaTabeli* lista, std::uint8_t tryb) = nullptr;
};

// A field of a derived list's query with the list's handler of its display
// text (null: the field's own text).
template <class TLista>
struct TTRVPoleZTekstem {
  const char* Nazwa;
  TMFieldType Typ;
  void (TLista::*Tekst)(TMField*, AnsiString&, bool);
};

// A new TElement of the context, without owner.
template <class TElement>
TDmTRVElement* UtworzElementListy(TDmTRVWDWykazy* wykazy) {
  return CreateDataModule<TElement>(nullptr, wykazy);
}

// A new TWykaz(owner null, mode, list) over a TLista.
template <class TWykaz, class TLista>
TFmTRVWykazElementow* UtworzWykazListy(TDmTRVListaTabeli* lista, std::uint8_t tryb) {
  return new TWykaz(nullptr, tryb, static_cast<TLista*>(lista));
}

class TDmTRVListaTabeli : public TDmTRVListaElementow {
public:
  // opis must outlive the list: a static table of the derived list.
  TDmTRVListaTabeli(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache, const TTRVOpisListy& opis);

  // One of the sort columns, written back in its own form.
  bool CzyPoleSortowania(AnsiString& pole) override;
  void GetNazweListy(AnsiString& nazwa) override { nazwa = opis_.NazwaListy; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = opis_.PoleId; }
  void GetOpis(AnsiString& opis) override { opis = TekstWiersza(opis_.PoleOpisu); }
  void UsunElement(int id) override;
  void PrzywrocElement(int id) override;
  // A new element; wzor is not used.
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;

protected:
  // The sort column that Sortowanie names, in its own form; empty for none.
  AnsiString KolumnaSortowania() const;
  // " asc" or " desc" by Rosnaco.
  AnsiString Kierunek() const { return Rosnaco ? " asc" : " desc"; }
  // The trimmed text of a field of the current row; empty without a row.
  AnsiString TekstWiersza(const char* pole);
  // A field's display text comes from a handler of the derived list.
  template <class TLista>
  void UstawTekstPola(const char* pole, void (TLista::*tekst)(TMField*, AnsiString&, bool)) {
    Query->FieldByName(pole)->OnGetText = [this, tekst](TMField* f, AnsiString& t, bool wyswietlany) {
      (static_cast<TLista*>(this)->*tekst)(f, t, wyswietlany);
    };
  }
  // Declares the fields in this order, each with its text handler.
  template <class TLista>
  void DodajPola(std::initializer_list<TTRVPoleZTekstem<TLista>> pola) {
    for (const TTRVPoleZTekstem<TLista>& p : pola) {
      Query->GetFields()->Add(p.Nazwa, p.Typ);
      if (p.Tekst) UstawTekstPola(p.Nazwa, p.Tekst);
    }
  }

private:
  const TTRVOpisListy& opis_;
};
