#include "stock/Dtrvlimg.h"

#include "framework/Utrvwder.h"
#include "context/Dwykazy.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"

TDmTRVListaMagazynow::TDmTRVListaMagazynow(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache)
    : TDmTRVListaElementow(owner, wykazy, bezCache) {
  Query->GetFields()->Add("MagId", mftInteger);
  Query->GetFields()->Add("Nazwa", mftString);
}

bool TDmTRVListaMagazynow::CzyPoleSortowania(AnsiString& pole) {
  for (const char* nazwa : {"MagId", "Nazwa"})
    if (TMField::IsTheSameName(pole, nazwa)) {
      pole = nazwa;
      return true;
    }
  return false;
}

TFmTRVWykazElementow* TDmTRVListaMagazynow::UtworzWykaz(std::uint8_t tryb) {
  (void)tryb;
  return nullptr;
}

void TDmTRVListaMagazynow::PrzygotujSQL() {
  const AnsiString kierunek = Rosnaco ? "asc" : "desc";
  AnsiString porzadek = "order by MagId asc";
  if (TMField::IsTheSameName(Sortowanie, "MagId"))
    porzadek = "order by MagId " + kierunek;
  else if (TMField::IsTheSameName(Sortowanie, "Nazwa"))
    porzadek = "order by Nazwa " + kierunek + ", MagId asc";
  AnsiString warunek;
  TVelSetOfIntegers magazyny(100);
  if (TylkoMagazynyUzytkownika && Wykazy->GetMagazynyUzytkownika(&magazyny)) {
    warunek = "where MagId in (-1";
    for (int i = 0; i < magazyny.GetCount(); ++i) warunek += ", " + IntToStr(magazyny.GetValues(i));
    warunek += ")\r\n";
  }
  Query->GetSQL()->SetText("select MagId, Nazwa from Magazyn\r\n" + warunek + porzadek);
}

void TDmTRVListaMagazynow::GetOpis(AnsiString& opis) {
  opis = GetIndeks() < 0 ? AnsiString() : Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaMagazynow::KopiujZElementu(TDmTRVElement*) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

TDmTRVElement* TDmTRVListaMagazynow::UtworzElement(TDmTRVElement*) {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

void TDmTRVListaMagazynow::UsunElement(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }
