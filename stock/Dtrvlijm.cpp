#include "stock/Dtrvlijm.h"

#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"

TDmTRVListaJednostek::TDmTRVListaJednostek(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("JMId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("Precyzja", mftInteger);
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
  (void)tryb;
  return nullptr;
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

void TDmTRVListaJednostek::KopiujZElementu(TDmTRVElement*) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

TDmTRVElement* TDmTRVListaJednostek::UtworzElement(TDmTRVElement*) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

void TDmTRVListaJednostek::UsunElement(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }
