#include "goods/classification/Dtrvligr.h"

#include "context/Dwykazy.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Ftrvwygr.h"
#include "qx7data/Kmquery.h"
#include "vcl/core/SysUtils.h"

TDmTRVListaGrup::TDmTRVListaGrup(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("GrId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("Opis", mftString);
}

bool TDmTRVListaGrup::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"GrId", "Nazwa", "Opis"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaGrup::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazGrup(nullptr, tryb, this);
}

void TDmTRVListaGrup::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? " asc" : " desc";
  AnsiString porzadek = "order by GrId asc";
  for (const char* nazwa : {"GrId", "Nazwa", "Opis"})
    if (TMField::IsTheSameName(Sortowanie, nazwa)) porzadek = AnsiString("order by ") + nazwa + kierunek;
  Query->GetSQL()->SetText("select GrId, Nazwa, Opis from GrupaTow\r\n" + porzadek);
}

AnsiString TDmTRVListaGrup::GetNazwa() {
  return GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaGrup::KopiujZElementu(TDmTRVElement* element) {
  auto* g = dynamic_cast<TDmTRVGrupa*>(element);
  if (!g) return;
  Query->FieldByName("Nazwa")->SetAsString(g->GetNazwa());
  Query->FieldByName("Opis")->SetAsString(g->GetOpis());
}

TDmTRVElement* TDmTRVListaGrup::UtworzElement(TDmTRVElement*) { return CreateDataModule<TDmTRVGrupa>(nullptr, Wykazy); }

void TDmTRVListaGrup::UsunElement(int id) { UsunFiltr(Wykazy->Baza, id); }
