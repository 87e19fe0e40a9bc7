/*
 * Supplies what the general table list needs to show countries: a description of the table, the
 * select with its order, and the copying of an edited country into the current row. KodWaluty is
 * no column of Kraj: the select computes it from Waluta, and KopiujZElementu has to look it up
 * separately.
 */
#include "admin/Dtrvlikr.h"

#include "admin/Dtrvkraj.h"
#include "admin/Dtrvwal.h"
#include "admin/Ftrvwykr.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"

namespace {

const TTRVOpisListy kOpis{
    "Kraj",
    "KrajId",
    {{"KrajId", mftInteger}, {"Nazwa", mftString}, {"Kod", mftString}, {"KodWaluty", mftString}, {"WalId", mftInteger}},
    {"KrajId", "Nazwa", "Kod", "KodWaluty"},
    "Nazwa",
    UsunKraj,
    nullptr,
    UtworzElementListy<TDmTRVKraj>,
    UtworzWykazListy<TFmTRVWykazKrajow, TDmTRVListaKrajow>};

}  // namespace

TDmTRVListaKrajow::TDmTRVListaKrajow(TComponent* owner, bool bezCache, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis) {}

// Orders on a column that may repeat end with KrajId, so equal rows keep a fixed sequence. Sorted
// by KodWaluty, countries sharing a currency follow by Kod in the same direction, then by id. An
// unknown sort name gives ascending ids.
void TDmTRVListaKrajow::PrzygotujSQL() {
  const AnsiString kierunek = Kierunek();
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

void TDmTRVListaKrajow::KopiujZElementu(TDmTRVElement* element) {
  auto* k = static_cast<TDmTRVKraj*>(element);
  Query->FieldByName("Nazwa")->SetAsString(k->GetNazwa());
  Query->FieldByName("Kod")->SetAsString(k->GetKod());
  Query->FieldByName("WalId")->SetAsInteger(k->GetWalId());
  // The element knows only the currency's id, so the currency is loaded here just for its code.
  auto waluta = MakeDataModule<TDmTRVWaluta>(nullptr, Wykazy);
  waluta->Wczytaj(k->GetWalId());
  Query->FieldByName("KodWaluty")->SetAsString(waluta->GetKod());
}
