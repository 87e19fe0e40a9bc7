#include "goods/Dtrvlias.h"

#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"

TDmTRVListaAsortymentow* WspolnaListaAsortymentow = nullptr;
int SprawdzonyDomyslnyAsortyment = -1;

TDmTRVListaAsortymentow::TDmTRVListaAsortymentow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("AsId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("RodzicAsId", mftString);
}

bool TDmTRVListaAsortymentow::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"AsId", "Nazwa"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaAsortymentow::UtworzWykaz(std::uint8_t tryb) {
  (void)tryb;
  return nullptr;
}

void TDmTRVListaAsortymentow::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? " asc" : " desc";
  AnsiString porzadek = "order by AsId asc";
  if (TMField::IsTheSameName(Sortowanie, "AsId"))
    porzadek = "order by AsId" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa" + kierunek;
  Query->GetSQL()->SetText(
      "/* Drzewko asortymentow */\r\n"
      "select AsId, Nazwa,\r\n"
      "  (select Sciezka from Zasob\r\n"
      "   where Tabela = 1052 and Id = Asort.AsId and Typ = 'TREE_PARENT') as RodzicAsId\r\n"
      "from Asort\r\n" +
      porzadek);
}

AnsiString TDmTRVListaAsortymentow::GetNazwa() {
  return GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaAsortymentow::KopiujZElementu(TDmTRVElement*) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

TDmTRVElement* TDmTRVListaAsortymentow::UtworzElement(TDmTRVElement*) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

void TDmTRVListaAsortymentow::UsunElement(int) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}
