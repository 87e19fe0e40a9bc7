/*
 * Reads parameters either from Parametr alone or joined with KatParam for one category, as
 * FiltrKatId decides each time PrzygotujSQL builds the text. An edited parameter is copied into
 * the row by KopiujZElementu, which also derives a starting WartDom from it. The row getters read
 * the query directly and answer neutrally when there is no current row.
 */
#include "goods/classification/Dtrvlipa.h"

#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvwypa.h"
#include "qx7data/Kmquery.h"

namespace {

const TTRVOpisListy kOpis{"Parametr",
                          "ParId",
                          {{"ParId", mftInteger},
                           {"Nazwa", mftString},
                           {"TypPar", mftInteger},
                           {"WartMin", mftInteger},
                           {"WartMax", mftInteger},
                           {"WartDom", mftInteger}},
                          {"ParId", "Nazwa", "TypPar"},
                          "Nazwa",
                          UsunParametr,
                          nullptr,
                          UtworzElementListy<TDmTRVParametr>,
                          UtworzWykazListy<TFmTRVWykazParametrow, TDmTRVListaParametrow>};

}  // namespace

TDmTRVListaParametrow::TDmTRVListaParametrow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  // Only the displayed text changes; the field keeps its number, which CzyZakres and the sorting
  // use.
  UstawTekstPola("TypPar", &TDmTRVListaParametrow::QueryFieldsTypParGetText);
}

void TDmTRVListaParametrow::PrzygotujSQL() {
  const AnsiString kierunek = Kierunek();
  AnsiString sql;
  // Only the joined select has WartDom and Kolejnosc, because both belong to the link between a
  // category and a parameter.
  if (FiltrKatId < 0)
    sql = "select P.ParId, P.Nazwa, P.TypPar, P.WartMin, P.WartMax\r\nfrom Parametr P\r\n";
  else
    sql = "select P.ParId, P.Nazwa, P.TypPar, P.WartMin, P.WartMax, KP.WartDom\r\nfrom Parametr P, KatParam KP\r\n"
          "where P.ParId = KP.ParId and KP.KatId = " +
          IntToStr(FiltrKatId) + "\r\n";
  // The fallback order depends on the filter, since KP exists only in the join: ParId ascending
  // without it, Kolejnosc with it. Rows of equal TypPar follow by name ascending, whatever
  // Kierunek says.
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
  // A range 5..20 starts at 5 and a list whose first value is 3 starts at 3.
  if (p->CzyZakres())
    wartDom->SetAsInteger(p->GetWartMin());
  else if (p->IleWartosci() > 0)
    wartDom->SetAsInteger(p->GetWartosc(0));
  else
    wartDom->SetNull();
}

// An index below 0 means no current row, so these three getters test it before touching a field.
bool TDmTRVListaParametrow::CzyZakres() { return GetIndeks() >= 0 && Query->FieldByName("TypPar")->GetAsInteger() != 0; }
int TDmTRVListaParametrow::GetWartMin() { return GetIndeks() < 0 ? 0 : Query->FieldByName("WartMin")->GetAsInteger(); }
int TDmTRVListaParametrow::GetWartMax() { return GetIndeks() < 0 ? 0 : Query->FieldByName("WartMax")->GetAsInteger(); }

void TDmTRVListaParametrow::QueryFieldsTypParGetText(TMField* pole, AnsiString& tekst, bool) {
  tekst = pole->GetAsInteger() == 0 ? "Lista" : "Zakres";
}
