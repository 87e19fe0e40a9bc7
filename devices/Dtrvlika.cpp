#include "devices/Dtrvlika.h"

#include "devices/Dtrvkasa.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"

TDmTRVListaKas::TDmTRVListaKas(TComponent* owner, TDmTRVWDWykazy* wykazy, int operacja, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache), Operacja(operacja) {
  Query->GetFields()->Add("KasaId", mftInteger);
  Query->GetFields()->Add("Numer", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("Rodzaj", mftInteger);
  Query->GetFields()->Add("Aktywny", mftInteger);
  UstawRodzaje();
}

TDmTRVListaKas::TDmTRVListaKas(TComponent* owner, TVelSetOfIntegers* wybrane, TDmTRVDokument* dokument,
                               TMConfig* parametry, std::uint8_t operacja, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaKas(owner, wykazy, operacja, false) {
  Wybrane = wybrane;
  Dokument = dokument;
  Parametry = parametry;
}

void TDmTRVListaKas::UstawRodzaje() {
  switch (Operacja) {
    case 0: Rodzaje = {1}; break;
    case 3: Rodzaje = {3}; break;
    case 4: Rodzaje = {1, 3}; break;
    default: Rodzaje.clear(); break;
  }
}

bool TDmTRVListaKas::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"KasaId", "Numer", "Nazwa"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaKas::UtworzWykaz(std::uint8_t) { return nullptr; }

void TDmTRVListaKas::PrzygotujSQL() {
  AnsiString s = "select KasaId, Numer, Nazwa, Rodzaj, Aktywny from Kasa\r\n";
  AnsiString warunek;
  if (!Rodzaje.empty()) {
    for (int r : Rodzaje) warunek += (warunek.empty() ? "Rodzaj in (" : ", ") + IntToStr(r);
    warunek += ")";
  }
  if (FiltrAktywnych == 0) warunek += AnsiString(warunek.empty() ? "" : " and ") + "Aktywny <> 0";
  if (FiltrAktywnych == 1) warunek += AnsiString(warunek.empty() ? "" : " and ") + "Aktywny = 0";
  if (!warunek.empty()) s += "where " + warunek + "\r\n";
  const AnsiString kierunek = Rosnaco ? "asc" : "desc";
  if (TMField::IsTheSameName(Sortowanie, "Numer"))
    s += "order by Numer " + kierunek + ", KasaId asc";
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    s += "order by Nazwa " + kierunek + ", KasaId asc";
  else if (TMField::IsTheSameName(Sortowanie, "KasaId"))
    s += "order by KasaId " + kierunek;
  else
    s += "order by KasaId asc";
  Query->GetSQL()->SetText(s);
}

void TDmTRVListaKas::GetOpis(AnsiString& opis) {
  opis = GetIndeks() < 0 ? AnsiString()
                         : "(" + IntToStr(Query->FieldByName("Numer")->GetAsInteger()) + ") " +
                               Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaKas::KopiujZElementu(TDmTRVElement* element) {
  auto* kasa = static_cast<TDmTRVKasa*>(element);
  Query->FieldByName("Numer")->SetAsInteger(kasa->GetNumer());
  Query->FieldByName("Nazwa")->SetAsString(kasa->GetNazwa());
}

TDmTRVElement* TDmTRVListaKas::UtworzElement(TDmTRVElement*) { return CreateDataModule<TDmTRVKasa>(nullptr, Wykazy); }

void TDmTRVListaKas::UsunElement(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }

void TDmTRVListaKas::PrzywrocElement(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }

int TDmTRVListaKas::GetRodzaj() {
  return GetIndeks() < 0 ? 0 : Query->FieldByName("Rodzaj")->GetAsInteger();
}
