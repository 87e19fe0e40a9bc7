#include "admin/Dtrvuzyt.h"

#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"

TDmTRVUzytkownik::TDmTRVUzytkownik(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  Query->GetFields()->Add("UzId", mftInteger);
  pIdentyfikator_ = Query->GetFields()->Add("Identyfikator", mftString);
  Query->GetFields()->Add("Nazwisko", mftString);
  Query->GetFields()->Add("Aktywny", mftInteger);
  Query->GetFields()->Add("NrKasjera", mftInteger);
  Query->GetFields()->Add("KodKasjera", mftString);
}

TFmTRVFormularzElementu* TDmTRVUzytkownik::UtworzFormularz() {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

AnsiString TDmTRVUzytkownik::GetIdentyfikator() { return pIdentyfikator_->GetAsString(); }

void TDmTRVUzytkownik::PrzygotujOdczyt(int id) {
  Query->GetSQL()->SetText("select * from Uzytkownik where UzId = " + IntToStr(id));
}

void TDmTRVUzytkownik::Inicjuj(bool nowy, int id) {
  (void)id;
  if (nowy) Query->FieldByName("Aktywny")->SetAsInteger(1);
}

int TDmTRVUzytkownik::Dodaj() { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }

void TDmTRVUzytkownik::Popraw(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }
