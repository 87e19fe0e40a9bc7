#include "goods/catalogue/Dtrvart.h"

#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "vcl/core/Utf8.h"

TDmTRVArtykul::TDmTRVArtykul(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  FArtId = Query->GetFields()->Add("ArtId", mftInteger);
  FArtNazwa = Query->GetFields()->Add("ArtNazwa", mftString);
}

TFmTRVFormularzElementu* TDmTRVArtykul::UtworzFormularz() {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

AnsiString TDmTRVArtykul::GetNazwa() { return FArtNazwa->GetAsString(); }

void TDmTRVArtykul::UstawNazwe(const AnsiString& nazwa) { FArtNazwa->SetAsString(ObetnijTekst(nazwa, 120)); }

void TDmTRVArtykul::PrzygotujOdczyt(int artId) {
  Query->GetSQL()->SetText("select ArtId, ArtNazwa from Artykul where ArtId = " + IntToStr(artId));
}

void TDmTRVArtykul::Inicjuj(bool nowy, int) {
  if (nowy) UstawNazwe("");
}

int TDmTRVArtykul::Dodaj() { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }

void TDmTRVArtykul::Popraw(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }

AnsiString WytnijRozmiarZNazwy(const AnsiString& nazwaArtykulu, const AnsiString& nazwaTowaru, bool& zgodna) {
  zgodna = false;
  const std::u32string a = vcl::utf8::ToU32(vcl::utf8::Upper(Trim(nazwaArtykulu)));
  const AnsiString t = ObetnijTekst(Trim(nazwaTowaru), 120);
  const std::u32string tu = vcl::utf8::ToU32(vcl::utf8::Upper(t));
  if (tu.size() < a.size()) return "";
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != tu[i]) return "";
  zgodna = true;
  return Trim(vcl::utf8::Mid(t, a.size()));
}

AnsiString NazwaTowaruRozmiaru(const AnsiString& nazwaArtykulu, const AnsiString& rozmiar) {
  return ObetnijTekst(Trim(Trim(nazwaArtykulu) + " " + Trim(rozmiar)), 120);
}
