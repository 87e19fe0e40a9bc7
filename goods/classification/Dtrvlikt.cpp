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
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {}

void TDmTRVListaKategorii::PrzygotujSQL() {
  const AnsiString pole = KolumnaSortowania();
  const AnsiString porzadek = pole.empty() ? AnsiString("order by KatId asc") : "order by " + pole + Kierunek();
  Query->GetSQL()->SetText("select KatId, Nazwa from Kategoria\r\n" + porzadek);
}

void TDmTRVListaKategorii::GetOpis(AnsiString& opis) {
  opis = GetNazwa();
  if (opis.empty()) opis = "<bez nazwy>";
}

void TDmTRVListaKategorii::KopiujZElementu(TDmTRVElement* element) {
  if (auto* k = dynamic_cast<TDmTRVKategoria*>(element)) Query->FieldByName("Nazwa")->SetAsString(k->GetNazwa());
}
