#include "goods/catalogue/Dtrvliar.h"

#include "context/Dwykazy.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Ftrvwyar.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "vcl/core/SysUtils.h"

TDmTRVListaArtykulow::TDmTRVListaArtykulow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("ArtId", mftInteger);
  Query->GetFields()->Add("ArtNazwa", mftString);
}

TDmTRVListaArtykulow::~TDmTRVListaArtykulow() {
  if (Query) Query->SetLink(nullptr);
}

void TDmTRVListaArtykulow::UstawPostep(TFmTRVProgress* okno) {
  if (okno) {
    Warunki.PostepWczytywania = [](void* o, const AnsiString& tekst) {
      static_cast<TFmTRVProgress*>(o)->UstawTekst3(tekst);
    };
    Warunki.OknoPostepu = okno;
  } else {
    Warunki.PostepWczytywania = nullptr;
    Warunki.OknoPostepu = nullptr;
  }
}

int TDmTRVListaArtykulow::UstalKodSortowania(AnsiString& pole) {
  static const std::pair<const char*, int> kody[] = {{"ArtId", 0}, {"ArtNazwa", 4}};
  for (auto& [nazwa, kod] : kody)
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return kod;
    }
  return -1;
}

TFmTRVWykazElementow* TDmTRVListaArtykulow::UtworzWykaz(std::uint8_t tryb) {
  return new TFmTRVWykazArtykulow(nullptr, tryb, this);
}

void TDmTRVListaArtykulow::PowiazZBaza() {
  Query->SetConnection(nullptr);
  Query->SetLink(Wykazy->BuforTowarow);
}

void TDmTRVListaArtykulow::PrzygotujSQL() {
  TTRVWarunkiListyTowarow& w = Warunki;
  Query->GetSQL()->SetText(":Warunki");
  Query->ParamByName("Warunki")->SetAsPointer(&w);
  w.KolumnyDoWyliczenia = KolumnyWyliczane;
  w.FiltrAsortymentu = false;
  w.Asortymenty.Clear();
  w.Kategorie = nullptr;
  w.TowaryDozwolone = w.TowaryDostawcy = w.TowaryWykluczone = w.TowaryPozaWarunkami = nullptr;
  w.ProducentId = -1;
  w.Status = 10;
  w.TylkoCentralne = false;
  w.Zwykle = w.Prasa = w.Paliwa = w.Kartony = true;
  w.Winiety = w.Zestawy = false;
  w.Opakowania = w.Uslugi = w.PrePaidy = true;
  w.Kontekst = FiltrNazwy;
  w.KontekstPKWiU.clear();
  w.FiltrStawki = false;
  w.Stawka = -1;
  w.WynikArtykulow = true;
  w.ArtId = -1;
  w.UkrycNaKasie = 0;
  w.DodWartosci.Wyczysc();
  w.SzukanyTowId = SzukanyId;
  w.WierszPozycji = -1;
  AnsiString pole = Sortowanie;
  const int kod = UstalKodSortowania(pole);
  w.KodSortowania = static_cast<std::uint8_t>(kod < 0 ? 0 : kod);
  w.Rosnaco = Rosnaco;
}

void TDmTRVListaArtykulow::GetOpis(AnsiString& opis) { opis = Trim(Query->FieldByName("ArtNazwa")->GetAsString()); }

void TDmTRVListaArtykulow::KopiujZElementu(TDmTRVElement* element) {
  if (auto* a = dynamic_cast<TDmTRVArtykul*>(element)) Query->FieldByName("ArtNazwa")->SetAsString(a->GetNazwa());
}

void TDmTRVListaArtykulow::PoOdswiezeniu(bool pelne) {
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
  if (pelne && Warunki.WierszPozycji >= 0 && Warunki.WierszPozycji < GetIlosc()) UstawIndeks(Warunki.WierszPozycji);
}

TDmTRVElement* TDmTRVListaArtykulow::UtworzElement(TDmTRVElement* wzor) {
  auto* a = CreateDataModule<TDmTRVArtykul>(nullptr, Wykazy);
  if (auto* w = dynamic_cast<TDmTRVArtykul*>(wzor)) a->UstawNazwe(w->GetNazwa());
  return a;
}

void TDmTRVListaArtykulow::UsunElement(int id) { UsunArtykul(Wykazy->Baza, id); }
