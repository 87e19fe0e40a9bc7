#include "stock/Dtrvlijm.h"

#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "stock/Dtrvjm.h"
#include "stock/Ftrvwyjm.h"

TDmTRVListaJednostek::TDmTRVListaJednostek(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("JMId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  TMField* precyzja = Query->GetFields()->Add("Precyzja", mftInteger);
  precyzja->OnGetText = [this](TMField* pole, AnsiString& tekst, bool doWyswietlenia) {
    QueryFieldsPrecyzjaGetText(pole, tekst, doWyswietlenia);
  };
}

bool TDmTRVListaJednostek::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"JMId", "Nazwa", "Precyzja"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaJednostek::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazJednostek(nullptr, tryb, this);
}

void TDmTRVListaJednostek::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? "asc" : "desc";
  AnsiString porzadek = "order by JMId asc";
  if (TMField::IsTheSameName(Sortowanie, "JMId"))
    porzadek = "order by JMId " + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa " + kierunek + ", JMId asc";
  else if (TMField::IsTheSameName(Sortowanie, "Precyzja"))
    porzadek = "order by Precyzja " + kierunek + ", Nazwa asc, JMId asc";
  Query->GetSQL()->SetText("select JMId, Nazwa, Precyzja from JM\r\n" + porzadek);
}

AnsiString TDmTRVListaJednostek::GetNazwa() {
  return GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaJednostek::QueryFieldsPrecyzjaGetText(TMField* pole, AnsiString& tekst, bool) {
  int miejsca;
  std::uint8_t rodzaj;
  DekodujPrecyzje(pole, miejsca, rodzaj);
  double krok = 1;
  if (rodzaj == 2)
    krok = 0.25;
  else if (rodzaj == 1)
    krok = 0.5;
  else
    for (int i = 0; i < miejsca; ++i) krok /= 10;
  tekst = TfTools::ToString(krok, 3, 3);
}

void TDmTRVListaJednostek::KopiujZElementu(TDmTRVElement* element) {
  auto* jednostka = dynamic_cast<TDmTRVJednostka*>(element);
  if (!jednostka) return;
  Query->FieldByName("Nazwa")->SetAsString(jednostka->GetNazwa());
  TMField* precyzja = jednostka->Query->FieldByName("Precyzja");
  if (precyzja->GetIsNull())
    Query->FieldByName("Precyzja")->SetNull();
  else
    Query->FieldByName("Precyzja")->SetAsInteger(precyzja->GetAsInteger());
}

TDmTRVElement* TDmTRVListaJednostek::UtworzElement(TDmTRVElement*) {
  return CreateDataModule<TDmTRVJednostka>(nullptr, Wykazy);
}

void TDmTRVListaJednostek::UsunElement(int id) { UsunJednostke(Wykazy->Baza, id); }
