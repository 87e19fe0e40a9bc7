/*
 * Supplies TDmTRVListaSlownika with what it needs to list GrupaTow: kOpis ties the key, columns,
 * delete function and factories for element and window to the select passed beside it.
 */
#include "goods/classification/Dtrvligr.h"

#include "context/Dwykazy.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Ftrvwygr.h"
#include "qx7data/Kmquery.h"

namespace {

// These columns match the constructor's select, and KopiujZElementu finds them by name, so change
// them together.
const TTRVOpisListy kOpis{"Grupa",
                          "GrId",
                          {{"GrId", mftInteger}, {"Nazwa", mftString}, {"Opis", mftString}},
                          {"GrId", "Nazwa", "Opis"},
                          "Nazwa",
                          UsunFiltr,
                          nullptr,
                          UtworzElementListy<TDmTRVGrupa>,
                          UtworzWykazListy<TFmTRVWykazGrup, TDmTRVListaGrup>};

}  // namespace

TDmTRVListaGrup::TDmTRVListaGrup(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaSlownika(owner, wykazy, bezCache, kOpis, "select GrId, Nazwa, Opis from GrupaTow") {}

void TDmTRVListaGrup::KopiujZElementu(TDmTRVElement* element) {
  auto* g = dynamic_cast<TDmTRVGrupa*>(element);
  // An element of another class leaves the row untouched.
  if (!g) return;
  Query->FieldByName("Nazwa")->SetAsString(g->GetNazwa());
  Query->FieldByName("Opis")->SetAsString(g->GetOpis());
}
