#include "admin/Dtrvlikr.h"

#include "admin/Dtrvkraj.h"
#include "admin/Dtrvwal.h"
#include "admin/Ftrvwykr.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"

TDmTRVListaKrajow::TDmTRVListaKrajow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("KrajId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("Kod", mftString);
  Query->GetFields()->Add("KodWaluty", mftString);
  Query->GetFields()->Add("WalId", mftInteger);
}

bool TDmTRVListaKrajow::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"KrajId", "Nazwa", "Kod", "KodWaluty"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaKrajow::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazKrajow(nullptr, tryb, this);
}

void TDmTRVListaKrajow::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? " asc" : " desc";
  AnsiString porzadek = "order by KrajId asc";
  if (TMField::IsTheSameName(Sortowanie, "KrajId"))
    porzadek = "order by KrajId" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa" + kierunek + ", KrajId asc";
  else if (TMField::IsTheSameName(Sortowanie, "Kod"))
    porzadek = "order by Kod" + kierunek + ", KrajId asc";
  else if (TMField::IsTheSameName(Sortowanie, "KodWaluty"))
    porzadek = "order by KodWaluty" + kierunek + ", Kod" + kierunek + ", KrajId asc";
  Query->GetSQL()->SetText(
      "select KrajId, Nazwa, Kod, WalId, (select top 1 Kod from Waluta where WalId = Kraj.WalId) as KodWaluty\r\n"
      "from Kraj\r\n" +
      porzadek);
}

void TDmTRVListaKrajow::GetOpis(AnsiString& opis) {
  opis = GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaKrajow::KopiujZElementu(TDmTRVElement* element) {
  auto* k = static_cast<TDmTRVKraj*>(element);
  Query->FieldByName("Nazwa")->SetAsString(k->GetNazwa());
  Query->FieldByName("Kod")->SetAsString(k->GetKod());
  Query->FieldByName("WalId")->SetAsInteger(k->GetWalId());
  auto waluta = MakeDataModule<TDmTRVWaluta>(nullptr, Wykazy);
  waluta->Wczytaj(k->GetWalId());
  Query->FieldByName("KodWaluty")->SetAsString(waluta->GetKod());
}

TDmTRVElement* TDmTRVListaKrajow::UtworzElement(TDmTRVElement*) { return CreateDataModule<TDmTRVKraj>(nullptr, Wykazy); }

void TDmTRVListaKrajow::UsunElement(int id) { UsunKraj(Wykazy->Baza, id); }
