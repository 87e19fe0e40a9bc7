#include "goods/catalogue/Dtrvart.h"

#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"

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
