#include "devices/Dtrvkasa.h"

#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"

TDmTRVKasa::TDmTRVKasa(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
  Query->GetFields()->Add("KasaId", mftInteger);
  Query->GetFields()->Add("MagId", mftInteger);
  pNumer_ = Query->GetFields()->Add("Numer", mftInteger);
  Query->GetFields()->Add("Rodzaj", mftInteger);
  Query->GetFields()->Add("Aktywny", mftInteger);
  pNazwa_ = Query->GetFields()->Add("Nazwa", mftString);
  Query->GetFields()->Add("Typ", mftString);
  Query->GetFields()->Add("Stanowisko", mftString);
}

TFmTRVFormularzElementu* TDmTRVKasa::UtworzFormularz() {
  throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr);
}

AnsiString TDmTRVKasa::GetNazwa() { return pNazwa_->GetAsString(); }

int TDmTRVKasa::GetNumer() { return pNumer_->GetAsInteger(); }

AnsiString TDmTRVKasa::GetOpis() { return "(" + IntToStr(GetNumer()) + ") " + GetNazwa(); }

void TDmTRVKasa::UstawNazwe(const AnsiString& nazwa) { pNazwa_->SetAsString(nazwa); }

void TDmTRVKasa::PrzygotujOdczyt(int id) {
  Query->GetSQL()->SetText("select * from Kasa where KasaId = " + IntToStr(id));
}

void TDmTRVKasa::Inicjuj(bool nowy, int id) {
  (void)id;
  if (!nowy) return;
  pNumer_->SetAsInteger(0);
  Query->FieldByName("Rodzaj")->SetAsInteger(1);
  Query->FieldByName("Aktywny")->SetAsInteger(1);
}

int TDmTRVKasa::Dodaj() { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }

void TDmTRVKasa::Popraw(int) { throw ETRVWDError(WD2029_BrakImplementacji, ClassName(), nullptr); }
