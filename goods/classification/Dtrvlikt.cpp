/*
 * Supplies TDmTRVListaSlownika with the description and select for listing Kategoria, and replaces
 * a blank name when a row is described. An edited category passes its name back through
 * KopiujZElementu.
 */
#include "goods/classification/Dtrvlikt.h"

#include "context/Dwykazy.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Ftrvwykt.h"
#include "qx7data/Kmquery.h"

namespace {

const TTRVOpisListy kOpis{"Kategoria",
                          "KatId",
                          {{"KatId", mftInteger}, {"Nazwa", mftString}},
                          {"KatId", "Nazwa"},
                          nullptr,
                          UsunKategorie,
                          nullptr,
                          UtworzElementListy<TDmTRVKategoria>,
                          UtworzWykazListy<TFmTRVWykazKategorii, TDmTRVListaKategorii>};

}  // namespace

TDmTRVListaKategorii::TDmTRVListaKategorii(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaSlownika(owner, wykazy, bezCache, kOpis, "select KatId, Nazwa from Kategoria") {}

void TDmTRVListaKategorii::GetOpis(AnsiString& opis) {
  opis = GetNazwa();
  if (opis.empty()) opis = "<bez nazwy>";
}

void TDmTRVListaKategorii::KopiujZElementu(TDmTRVElement* element) {
  // An element that is no TDmTRVKategoria changes nothing, and KatId is not copied.
  if (auto* k = dynamic_cast<TDmTRVKategoria*>(element)) Query->FieldByName("Nazwa")->SetAsString(k->GetNazwa());
}
