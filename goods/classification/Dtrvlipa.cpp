#include "goods/classification/Dtrvlipa.h"

#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvwypa.h"
#include "qx7data/Kmquery.h"

TDmTRVListaParametrow::TDmTRVListaParametrow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("ParId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  TMField* typ = Query->GetFields()->Add("TypPar", mftInteger);
  typ->OnGetText = [this](TMField* pole, AnsiString& tekst, bool doWyswietlenia) {
    QueryFieldsTypParGetText(pole, tekst, doWyswietlenia);
  };
  Query->GetFields()->Add("WartMin", mftInteger);
  Query->GetFields()->Add("WartMax", mftInteger);
  Query->GetFields()->Add("WartDom", mftInteger);
}

bool TDmTRVListaParametrow::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"ParId", "Nazwa", "TypPar"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaParametrow::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazParametrow(nullptr, tryb, this);
}

void TDmTRVListaParametrow::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? " asc" : " desc";
  AnsiString sql;
  if (FiltrKatId < 0)
    sql = "select P.ParId, P.Nazwa, P.TypPar, P.WartMin, P.WartMax\r\nfrom Parametr P\r\n";
  else
    sql = "select P.ParId, P.Nazwa, P.TypPar, P.WartMin, P.WartMax, KP.WartDom\r\nfrom Parametr P, KatParam KP\r\n"
          "where P.ParId = KP.ParId and KP.KatId = " +
          IntToStr(FiltrKatId) + "\r\n";
  if (TMField::IsTheSameName(Sortowanie, "ParId"))
    sql += "order by P.ParId" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    sql += "order by P.Nazwa" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "TypPar"))
    sql += "order by P.TypPar" + kierunek + ", Nazwa asc";
  else if (FiltrKatId < 0)
    sql += "order by P.ParId asc";
  else
    sql += "order by KP.Kolejnosc" + kierunek;
  Query->GetSQL()->SetText(sql);
}

void TDmTRVListaParametrow::KopiujZElementu(TDmTRVElement* element) {
  auto* p = dynamic_cast<TDmTRVParametr*>(element);
  if (!p) return;
  Query->FieldByName("Nazwa")->SetAsString(p->GetNazwa());
  Query->FieldByName("TypPar")->SetAsInteger(p->CzyZakres() ? 1 : 0);
  Query->FieldByName("WartMin")->SetAsInteger(p->GetWartMin());
  Query->FieldByName("WartMax")->SetAsInteger(p->GetWartMax());
  TMField* wartDom = Query->FieldByName("WartDom");
  if (p->CzyZakres())
    wartDom->SetAsInteger(p->GetWartMin());
  else if (p->IleWartosci() > 0)
    wartDom->SetAsInteger(p->GetWartosc(0));
  else
    wartDom->SetNull();
}

TDmTRVElement* TDmTRVListaParametrow::UtworzElement(TDmTRVElement*) {
  return CreateDataModule<TDmTRVParametr>(nullptr, Wykazy);
}

void TDmTRVListaParametrow::UsunElement(int id) { UsunParametr(Wykazy->Baza, id); }

AnsiString TDmTRVListaParametrow::GetNazwa() {
  return GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

bool TDmTRVListaParametrow::CzyZakres() { return GetIndeks() >= 0 && Query->FieldByName("TypPar")->GetAsInteger() != 0; }
int TDmTRVListaParametrow::GetWartMin() { return GetIndeks() < 0 ? 0 : Query->FieldByName("WartMin")->GetAsInteger(); }
int TDmTRVListaParametrow::GetWartMax() { return GetIndeks() < 0 ? 0 : Query->FieldByName("WartMax")->GetAsInteger(); }

void TDmTRVListaParametrow::QueryFieldsTypParGetText(TMField* pole, AnsiString& tekst, bool) {
  tekst = pole->GetAsInteger() == 0 ? "Lista" : "Zakres";
}
