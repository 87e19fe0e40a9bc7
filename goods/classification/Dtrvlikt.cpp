#include "goods/classification/Dtrvlikt.h"

#include "context/Dwykazy.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Ftrvwykt.h"
#include "qx7data/Kmquery.h"
#include "vcl/core/SysUtils.h"

TDmTRVListaKategorii::TDmTRVListaKategorii(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("KatId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
}

bool TDmTRVListaKategorii::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"KatId", "Nazwa"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaKategorii::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazKategorii(nullptr, tryb, this);
}

void TDmTRVListaKategorii::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? " asc" : " desc";
  AnsiString porzadek = "order by KatId asc";
  if (TMField::IsTheSameName(Sortowanie, "KatId"))
    porzadek = "order by KatId" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa" + kierunek;
  Query->GetSQL()->SetText("select KatId, Nazwa from Kategoria\r\n" + porzadek);
}

AnsiString TDmTRVListaKategorii::GetNazwa() {
  return GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaKategorii::GetOpis(AnsiString& opis) {
  opis = GetNazwa();
  if (opis.empty()) opis = "<bez nazwy>";
}

void TDmTRVListaKategorii::KopiujZElementu(TDmTRVElement* element) {
  if (auto* k = dynamic_cast<TDmTRVKategoria*>(element)) Query->FieldByName("Nazwa")->SetAsString(k->GetNazwa());
}

TDmTRVElement* TDmTRVListaKategorii::UtworzElement(TDmTRVElement*) {
  return CreateDataModule<TDmTRVKategoria>(nullptr, Wykazy);
}

void TDmTRVListaKategorii::UsunElement(int id) { UsunKategorie(Wykazy->Baza, id); }
