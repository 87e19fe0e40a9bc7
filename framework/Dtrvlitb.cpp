/*
 * Answers the list's virtual operations from a descriptor table, so a derived list supplies data
 * and function pointers instead of overrides. A null pointer for deleting or restoring makes that
 * operation do nothing, and one for the element or window yields null.
 */
#include "framework/Dtrvlitb.h"

#include "framework/Utrvkram.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "vcl/core/SysUtils.h"

TDmTRVListaTabeli::TDmTRVListaTabeli(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache,
                                     const TTRVOpisListy& opis)
    : TDmTRVListaElementow(owner, wykazy, bezCache), opis_(opis) {
  // Declared before the first open, because UstalPoleId then looks the key field up by name.
  for (const TTRVPoleListy& p : opis_.Pola) Query->GetFields()->Add(p.Nazwa, p.Typ);
}

bool TDmTRVListaTabeli::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : opis_.PolaSortowania)
    if (TMField::IsTheSameName(pole, nazwa)) {
      // Hands back the table's own spelling, which UstawSortowanie then stores.
      pole = nazwa;
      return true;
    }
  return false;
}

void TDmTRVListaTabeli::UsunElement(int id) {
  if (opis_.Usun) opis_.Usun(KontekstRamy(Wykazy)->BazaKontekstu(), id);
}

void TDmTRVListaTabeli::PrzywrocElement(int id) {
  if (opis_.Przywroc) opis_.Przywroc(KontekstRamy(Wykazy)->BazaKontekstu(), id);
}

TDmTRVElement* TDmTRVListaTabeli::UtworzElement(TDmTRVElement*) {
  return opis_.NowyElement ? opis_.NowyElement(Wykazy) : nullptr;
}

TFmTRVWykazElementow* TDmTRVListaTabeli::UtworzWykaz(std::uint8_t tryb) {
  return opis_.NowyWykaz ? opis_.NowyWykaz(this, tryb) : nullptr;
}

AnsiString TDmTRVListaTabeli::KolumnaSortowania() const {
  for (const char* nazwa : opis_.PolaSortowania)
    if (TMField::IsTheSameName(Sortowanie, nazwa)) return nazwa;
  // An empty result means no known column is set, so the caller should add no ordering.
  return AnsiString();
}

AnsiString TDmTRVListaTabeli::TekstWiersza(const char* pole) {
  return !pole || GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName(pole)->GetAsString());
}
