/*
 * Selects the contractor parameters of one Wymagany kind from KthParam, creates new ones of that
 * kind, renumbers them and copies them out with their values. PrzygotujSQL builds the select from
 * the current sorting, and the other functions read the rows through the same Query. The two free
 * functions therefore move the list's current row: PrzesunKthParam puts it back, while
 * PobierzParametryKth leaves it on the last row it read.
 */
#include "contractors/Dtrvlikp.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Ftrvwykp.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

namespace {

const TTRVOpisListy kOpis{"KthParam",
                          "KthParId",
                          {{"KthParId", mftInteger}, {"Nazwa", mftString}, {"Kolejnosc", mftInteger}},
                          {"KthParId", "Nazwa", "Kolejnosc"},
                          nullptr,
                          UsunKthParam};

}  // namespace

TDmTRVListaKthParam::TDmTRVListaKthParam(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t wymagany,
                                         bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpis), Wymagany(wymagany) {}

AnsiString TDmTRVListaKthParam::GetNazwa() { return Trim(Query->FieldByName("Nazwa")->GetAsString()); }

TFmTRVWykazElementow* TDmTRVListaKthParam::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazKthParam(nullptr, this, tryb);
}

void TDmTRVListaKthParam::PrzygotujSQL() {
  const AnsiString kierunek = Kierunek();
  // Any sorting other than the two names below falls back to the id. Both of those add KthParId,
  // so rows with an equal name or number still keep a fixed order.
  AnsiString porzadek = "order by KthParId" + kierunek;
  if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa" + kierunek + ", KthParId" + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Kolejnosc"))
    porzadek = "order by Kolejnosc" + kierunek + ", KthParId" + kierunek;
  Query->GetSQL()->SetText("select KthParId, Nazwa, Kolejnosc from KthParam\r\nwhere Wymagany = " +
                           IntToStr(Wymagany) + "\r\n" + porzadek);
}

void TDmTRVListaKthParam::KopiujZElementu(TDmTRVElement* element) {
  Query->FieldByName("Nazwa")->SetAsString(static_cast<TDmTRVKthParam*>(element)->GetNazwa());
}

TDmTRVElement* TDmTRVListaKthParam::UtworzElement(TDmTRVElement* wzor) {
  (void)wzor;
  auto* e = CreateDataModule<TDmTRVKthParam>(nullptr, Wykazy);
  // The select filters by Wymagany, so a new parameter must carry this list's kind to appear in
  // it.
  e->SetWymagany(Wymagany);
  return e;
}

void PrzesunKthParam(TDmTRVListaElementow* lista, int pozycja, bool wDol) {
  if (lista->Sortowanie != "Kolejnosc" || !lista->Rosnaco) return;
  const int n = lista->GetIlosc();
  if (wDol ? !(pozycja >= 0 && pozycja < n - 1) : !(pozycja > 0 && pozycja <= n - 1)) return;
  TTRVBazaDanych* baza = lista->Wykazy->Baza;
  TKMQuery* q = lista->Query;
  const int biezacy = q->GetPosition();
  TTRVTransakcja transakcja(baza);
  q->BeginScrollUpdate();
  try {
    for (int p = 0; p < n; ++p) {
      // Numbers come from row positions, so gaps and duplicates in the stored order vanish. With
      // four rows and pozycja 2 moving up, rows 0 to 3 get 0, 2, 1, 3; moving down they get 0, 1,
      // 3, 2.
      int v = p;
      if (!wDol && p == pozycja - 1) v = p + 1;
      if (!wDol && p == pozycja) v = p - 1;
      if (wDol && p == pozycja) v = p + 1;
      if (wDol && p == pozycja + 1) v = p - 1;
      q->SetPosition(p);
      if (q->FieldByName("Kolejnosc")->GetAsInteger() == v) continue;
      baza->ExecSQL("update KthParam set Kolejnosc = " + IntToStr(v) + "\r\nwhere KthParId = " +
                    IntToStr(q->FieldByName("KthParId")->GetAsInteger()));
    }
    q->SetPosition(biezacy);
    q->EndScrollUpdate();
  } catch (...) {
    q->SetPosition(biezacy);
    q->EndScrollUpdate();
    // Rethrowing skips Zatwierdz below, so a failed update never confirms a half-renumbered kind.
    throw;
  }
  transakcja.Zatwierdz();
}

void PobierzParametryKth(TDmTRVListaKthParam* lista, std::vector<TTRVParametrKth>& parametry) {
  parametry.clear();
  const int ile = lista->GetIlosc();
  for (int k = 0; k < ile; ++k) {
    lista->UstawIndeks(k);
    TTRVParametrKth p;
    p.Id = lista->GetId();
    p.Nazwa = lista->GetNazwa();
    // A row whose element is not a TDmTRVKthParam is still added, but without values. Ids and
    // texts are pushed in pairs, so one index serves both vectors.
    if (auto* element = dynamic_cast<TDmTRVKthParam*>(lista->ElementBiezacy()))
      for (int i = 0; i < element->GetIloscWartosci(); ++i) {
        p.IdyWartosci.push_back(element->GetIdWartosci(i));
        p.TekstyWartosci.push_back(element->GetTekstWartosci(i));
      }
    parametry.push_back(std::move(p));
  }
}
