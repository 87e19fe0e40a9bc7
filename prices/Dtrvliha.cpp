#include "prices/Dtrvliha.h"

#include "context/Dwykazy.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvwyha.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace {

const char* const kNL = "\r\n";
const char* const PolaSortowania[] = {"HarmId", "HarmTyp", "Nazwa", "Uwzgledniony", "Aktywny", "WaznyOd", "WaznyDo"};

AnsiString Liczba(int n) { return std::to_string(n); }

}  // namespace

bool CzySklepemSieci(TDmTRVWDWykazy* wykazy) {
  int nr = 0, ilosc = 0;
  return wykazy->CzySklepSieci(nr, ilosc, false);
}

TDmTRVListaHarmWpisow::TDmTRVListaHarmWpisow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  TMFields* pola = Query->GetFields();
  pola->Add("HarmId", mftInteger);
  pola->Add("HarmTyp", mftInteger)->OnGetText = [this](TMField* s, AnsiString& t, bool d) {
    QueryFieldsHarmTypGetText(s, t, d);
  };
  pola->Add("Nazwa", mftString);
  pola->Add("Aktywny", mftInteger);
  pola->Add("Uwzgledniony", mftInteger)->OnGetText = [this](TMField* s, AnsiString& t, bool d) {
    QueryFieldsUwzglednionyGetText(s, t, d);
  };
  pola->Add("Opcje", mftString);
  pola->Add("CentrHarmId", mftInteger);
  for (const char* nazwa : {"WaznyOd", "WaznyDo"})
    pola->Add(nazwa, mftDateTime)->OnGetText = [this](TMField* s, AnsiString& t, bool d) {
      QueryFieldsDataCzasGetText(s, t, d);
    };
}

bool TDmTRVListaHarmWpisow::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : PolaSortowania)
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaHarmWpisow::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazHarmWpisow(nullptr, tryb, this);
}

void TDmTRVListaHarmWpisow::PrzygotujSQL() {
  AnsiString s = AnsiString("select HarmId, HarmTyp, Nazwa, Aktywny, Uwzgledniony, Opcje, CentrHarmId, WaznyOd, WaznyDo") +
                 kNL + "from HarmWpis" + kNL;
  s += "where HarmTyp in (" + Liczba(CenySp ? 0 : 2) + ", " + Liczba(CenySp ? 1 : 3) + ")" + kNL;
  switch (FiltrStatus) {
    case 0:
      s += "and   ((Uwzgledniony = " + Liczba(0) + " and Aktywny <> 0) or" + kNL;
      s += "       (Uwzgledniony = " + Liczba(1) + "))" + kNL;
      break;
    case 1: s += "and   Uwzgledniony = " + Liczba(0) + " and Aktywny <> 0" + kNL; break;
    case 2: s += "and   Uwzgledniony = " + Liczba(1) + kNL; break;
    case 3: s += "and   Uwzgledniony = " + Liczba(2) + " and Aktywny <> 0" + kNL; break;
    case 4: s += AnsiString("and   Aktywny = 0") + kNL; break;
    default: break;
  }
  if (FiltrTowId >= 0)
    s += "and   HarmId in (select HarmId from HarmCeny where TowId = " + Liczba(FiltrTowId) + ")" + kNL;
  AnsiString pole = "HarmId";
  for (const char* nazwa : PolaSortowania)
    if (TMField::IsTheSameName(Sortowanie, nazwa)) pole = nazwa;
  s += "order by " + pole + (Rosnaco ? " asc" : " desc");
  if (pole != "HarmId") s += ", HarmId asc";
  s += kNL;
  Query->GetSQL()->SetText(s);
}

void TDmTRVListaHarmWpisow::GetOpis(AnsiString& opis) {
  opis = GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaHarmWpisow::KopiujZElementu(TDmTRVElement* element) {
  auto* w = static_cast<TDmTRVHarmWpis*>(element);
  Query->FieldByName("HarmTyp")->SetAsInteger(w->GetHarmTyp());
  Query->FieldByName("Nazwa")->SetAsString(w->GetNazwa());
  Query->FieldByName("Aktywny")->SetAsInteger(w->CzyAktywny() ? 1 : 0);
  Query->FieldByName("Uwzgledniony")->SetAsInteger(w->GetUwzgledniony());
  Query->FieldByName("Opcje")->SetAsString(OpcjeNaTekst(w->GetNarzucany(), w->GetBlokadaCen()));
  TMField* centr = Query->FieldByName("CentrHarmId");
  if (w->GetCentrHarmId() < 0)
    centr->SetNull();
  else
    centr->SetAsInteger(w->GetCentrHarmId());
  Query->FieldByName("WaznyOd")->SetAsDateTime(w->GetWaznyOd());
  Query->FieldByName("WaznyDo")->SetAsDateTime(w->GetWaznyDo());
}

TDmTRVElement* TDmTRVListaHarmWpisow::UtworzElement(TDmTRVElement* wzor) {
  auto* wpis = CreateDataModule<TDmTRVHarmWpis>(nullptr, Wykazy);
  if (auto* w = dynamic_cast<TDmTRVHarmWpis*>(wzor)) {
    wpis->KopiujZ(w);
    return wpis;
  }
  if (!CenySp) wpis->SetHarmTyp(2);
  return wpis;
}

void TDmTRVListaHarmWpisow::UsunElement(int id) { DezaktywujWpis(Wykazy->Baza, id); }

void TDmTRVListaHarmWpisow::PrzywrocElement(int id) { AktywujWpis(Wykazy->Baza, id); }

void TDmTRVListaHarmWpisow::QueryFieldsHarmTypGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString() : NazwaTypuWpisu(Sender->GetAsInteger());
}

void TDmTRVListaHarmWpisow::QueryFieldsUwzglednionyGetText(TMField* Sender, AnsiString& Text, bool) {
  Text.clear();
  if (CzySklepemSieci(Wykazy) && !Query->FieldByName("CentrHarmId")->GetIsNull()) Text += "[C] ";
  if (!Sender->GetIsNull()) Text += NazwaStatusuWpisu(Sender->GetAsInteger());
}

void TDmTRVListaHarmWpisow::QueryFieldsDataCzasGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString()
                             : AnsiString(TdtTools::ToString(Sender->GetAsDateTime(), 1) + " " +
                                          TdtTools::ToString(Sender->GetAsDateTime(), 3));
}
