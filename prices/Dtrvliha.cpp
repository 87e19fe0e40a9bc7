/*
 * Builds the query behind a browsable list of HarmWpis rows and moves data between those rows and
 * TDmTRVHarmWpis elements. The base list takes its columns and window from kOpis, while
 * PrzygotujSQL turns the public filter fields into conditions, so a caller sets the filters before
 * opening the list. UtworzElement supplies a new or copied element, and KopiujZElementu writes an
 * element's values into the query's fields by name. The GetText handlers change only the displayed
 * text, not the stored codes.
 */
#include "prices/Dtrvliha.h"

#include "context/Dwykazy.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvwyha.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Trvbaza.h"

#include <string>

namespace {

const char* const kNL = "\r\n";
// The field list repeats the select list of PrzygotujSQL, column for column. A column added to one
// belongs in the other, because the copying and display code finds its fields by name.
const TTRVOpisListy kOpis{"HarmWpis",
                          "HarmId",
                          {{"HarmId", mftInteger},
                           {"HarmTyp", mftInteger},
                           {"Nazwa", mftString},
                           {"Aktywny", mftInteger},
                           {"Uwzgledniony", mftInteger},
                           {"Opcje", mftString},
                           {"CentrHarmId", mftInteger},
                           {"WaznyOd", mftDateTime},
                           {"WaznyDo", mftDateTime}},
                          {"HarmId", "HarmTyp", "Nazwa", "Uwzgledniony", "Aktywny", "WaznyOd", "WaznyDo"},
                          "Nazwa",
                          DezaktywujWpis,
                          AktywujWpis,
                          nullptr,
                          UtworzWykazListy<TFmTRVWykazHarmWpisow, TDmTRVListaHarmWpisow>};

AnsiString Liczba(int n) { return std::to_string(n); }

}  // namespace

bool CzySklepemSieci(TDmTRVWDWykazy* wykazy) {
  int nr = 0, ilosc = 0;
  return wykazy->CzySklepSieci(nr, ilosc, false);
}

TDmTRVListaHarmWpisow::TDmTRVListaHarmWpisow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {
  using L = TDmTRVListaHarmWpisow;
  UstawTekstPola("HarmTyp", &L::QueryFieldsHarmTypGetText);
  UstawTekstPola("Uwzgledniony", &L::QueryFieldsUwzglednionyGetText);
  for (const char* nazwa : {"WaznyOd", "WaznyDo"}) UstawTekstPola(nazwa, &L::QueryFieldsDataCzasGetText);
}

void TDmTRVListaHarmWpisow::PrzygotujSQL() {
  AnsiString s = AnsiString("select HarmId, HarmTyp, Nazwa, Aktywny, Uwzgledniony, Opcje, CentrHarmId, WaznyOd, WaznyDo") +
                 kNL + "from HarmWpis" + kNL;
  s += "where HarmTyp in (" + Liczba(CenySp ? 0 : 2) + ", " + Liczba(CenySp ? 1 : 3) + ")" + kNL;
  // Uwzgledniony holds 0 planned, 1 running, 2 finished, so filter 3 asks for Uwzgledniony = 2.
  // Running rows are taken whatever their Aktywny; planned and finished ones must be active. A
  // value without a case, such as 5, adds no condition.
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
  // Zero counts as a goods id here; only a negative value turns the filter off.
  if (FiltrTowId >= 0)
    s += "and   HarmId in (select HarmId from HarmCeny where TowId = " + Liczba(FiltrTowId) + ")" + kNL;
  AnsiString pole = KolumnaSortowania();
  if (pole.empty()) pole = "HarmId";
  s += "order by " + pole + Kierunek();
  // HarmId breaks ties, so rows with equal sort values keep a fixed order. It is left out when it
  // is already the sort column.
  if (pole != "HarmId") s += ", HarmId asc";
  s += kNL;
  Query->GetSQL()->SetText(s);
}

// The cast is unchecked, so element must be a TDmTRVHarmWpis, as UtworzElement creates. HarmId is
// not written here.
void TDmTRVListaHarmWpisow::KopiujZElementu(TDmTRVElement* element) {
  auto* w = static_cast<TDmTRVHarmWpis*>(element);
  Query->FieldByName("HarmTyp")->SetAsInteger(w->GetHarmTyp());
  Query->FieldByName("Nazwa")->SetAsString(w->GetNazwa());
  Query->FieldByName("Aktywny")->SetAsInteger(w->CzyAktywny() ? 1 : 0);
  Query->FieldByName("Uwzgledniony")->SetAsInteger(w->GetUwzgledniony());
  Query->FieldByName("Opcje")->SetAsString(OpcjeNaTekst(w->GetNarzucany(), w->GetBlokadaCen()));
  TMField* centr = Query->FieldByName("CentrHarmId");
  // A negative id means no head-office entry and is stored as null; the "[C] " mark depends on
  // that null test.
  if (w->GetCentrHarmId() < 0)
    centr->SetNull();
  else
    centr->SetAsInteger(w->GetCentrHarmId());
  Query->FieldByName("WaznyOd")->SetAsDateTime(w->GetWaznyOd());
  Query->FieldByName("WaznyDo")->SetAsDateTime(w->GetWaznyDo());
}

TDmTRVElement* TDmTRVListaHarmWpisow::UtworzElement(TDmTRVElement* wzor) {
  auto* wpis = CreateDataModule<TDmTRVHarmWpis>(nullptr, Wykazy);
  // The cast gives null both for no wzor and for an element of another class, and either way a new
  // entry results. A copy keeps the type of its source, whichever list is open.
  if (auto* w = dynamic_cast<TDmTRVHarmWpis*>(wzor)) {
    wpis->KopiujZ(w);
    return wpis;
  }
  if (!CenySp) wpis->SetHarmTyp(2);
  return wpis;
}

void TDmTRVListaHarmWpisow::QueryFieldsHarmTypGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString() : NazwaTypuWpisu(Sender->GetAsInteger());
}

void TDmTRVListaHarmWpisow::QueryFieldsUwzglednionyGetText(TMField* Sender, AnsiString& Text, bool) {
  Text.clear();
  // CentrHarmId is read from the query's current row, not from Sender. The mark and the status
  // name are independent, so a null status can still show the mark alone.
  if (CzySklepemSieci(Wykazy) && !Query->FieldByName("CentrHarmId")->GetIsNull()) Text += "[C] ";
  if (!Sender->GetIsNull()) Text += NazwaStatusuWpisu(Sender->GetAsInteger());
}

void TDmTRVListaHarmWpisow::QueryFieldsDataCzasGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString()
                             : AnsiString(TdtTools::ToString(Sender->GetAsDateTime(), 1) + " " +
                                          TdtTools::ToString(Sender->GetAsDateTime(), 3));
}

void ZainstalujHarmonogramKartyTowaru() {
  UstawHarmonogramKartyTowaru([](TDmTRVWDWykazy* wykazy, int towId) {
    auto lista = MakeDataModule<TDmTRVListaHarmWpisow>(nullptr, false, wykazy);
    // CenySp and FiltrStatus keep their defaults, so the card shows planned and running sales
    // entries holding the item.
    lista->FiltrTowId = towId;
    lista->Przegladaj();
  });
}
