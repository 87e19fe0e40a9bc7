// The goods card's helpers in the record: the stock rows' texts and the new
// unit of measure or category made from the card.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/classification/Dtrvkatg.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>

namespace {

// Asks the permission set on each call; no answer is kept here.
bool PrawoUzytkownika(TDmTRVWDWykazy* wykazy, int numer) { return wykazy->Baza->GetUprawnienia()->Contains(numer); }

// Stock and reservation may be negative; the limits are not.
bool UjemnaDozwolona(TMField* pole) { return pole->GetName() == "StanMag" || pole->GetName() == "BlokadaMag"; }

}  // namespace

// Serves four quantity columns and tells them apart by field name. Without right 26 a user sees
// StanMag, StanMin and StanMax blank, but still gets BlokadaMag.
void TDmTRVTowar::QStanyFieldsIloscGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text.clear();
  if (Sender->GetName() != "BlokadaMag" && !PrawoUzytkownika(Wykazy, 26)) return;
  Text = IloscNaTekst(GetPrecyzjeJM(), DisplayText, IloscZPola(Sender, UjemnaDozwolona(Sender)));
  // Only the displayed text is adapted for the user; the text for editing stays as IloscNaTekst
  // made it.
  if (DisplayText) Text = LiczbaDlaUzytkownika(Text);
}

void TDmTRVTowar::QStanyFieldsIloscSetText(TMField* Sender, const AnsiString& Text) {
  // Without the right the typed text is dropped silently and the field keeps its value.
  if (!PrawoUzytkownika(Wykazy, 26)) return;
  UstawIlosc(Sender, IloscZTekstu(Text, GetPrecyzjeJM(), false));
}

void TDmTRVTowar::QStanyFieldsCenaMagGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text.clear();
  if (!PrawoUzytkownika(Wykazy, 13)) return;
  Text = CenaNaTekst(DisplayText, CenaZPola(Sender));
}

void TDmTRVTowar::QStanyFieldsCenaMagSetText(TMField* Sender, const AnsiString& Text) {
  UstawCene(Sender, CenaZTekstu(Text));
}

// The handlers capture this, so the fields of QStany must not call them after the record is gone.
void TDmTRVTowar::PowiazPolaStanow() {
  for (const char* nazwa : {"StanMag", "BlokadaMag", "StanMin", "StanMax"})
    QStany->FieldByName(nazwa)->OnGetText = [this](TMField* f, AnsiString& t, bool w) {
      QStanyFieldsIloscGetText(f, t, w);
    };
  // Only the two limits accept a typed quantity; stock and reservation get no setter and are made
  // static below.
  for (const char* nazwa : {"StanMin", "StanMax"})
    QStany->FieldByName(nazwa)->OnSetText = [this](TMField* f, const AnsiString& t, int) {
      QStanyFieldsIloscSetText(f, t);
    };
  TMField* cena = QStany->FieldByName("CenaMag");
  cena->OnGetText = [this](TMField* f, AnsiString& t, bool w) { QStanyFieldsCenaMagGetText(f, t, w); };
  cena->OnSetText = [this](TMField* f, const AnsiString& t, int) { QStanyFieldsCenaMagSetText(f, t); };
  for (const char* nazwa : {"MagId", "Nazwa", "StanMag", "BlokadaMag"}) QStany->FieldByName(nazwa)->SetEditStyle(mesStatic);
  for (const char* nazwa : {"StanMag", "BlokadaMag", "CenaMag", "StanMin", "StanMax"})
    QStany->FieldByName(nazwa)->SetAlignment(maRightBottom);
}

bool TDmTRVTowar::DodajNowaJM() {
  // The hook can be read only by replacing it, so it is emptied and at once restored. Nothing may
  // run between these two calls.
  const TTRVFabrykaJednostek fabryka = UstawFabrykeJednostek(nullptr);
  UstawFabrykeJednostek(fabryka);
  if (!fabryka) return false;
  std::unique_ptr<TTRVJednostkaTowaru> jednostka(fabryka(Wykazy));
  TDmTRVElement* jm = jednostka->Element();
  jm->Nowy();
  // Raised before editing, so a listener can fill in the new unit first.
  if (OnPrzedNowaJM) OnPrzedNowaJM(this, jm);
  if (!jm->Edytuj()) return false;
  // Reached only after an accepted edit; a cancelled one leaves the card's unit as it was.
  SetJMId(jm->GetId());
  if (OnPoNowejJM) OnPoNowejJM(this, jm);
  return true;
}

bool TDmTRVTowar::DodajNowaKategorie() {
  auto asortyment = MakeDataModule<TDmTRVAsortyment>(nullptr, Wykazy);
  auto kategoria = MakeDataModule<TDmTRVKategoria>(nullptr, Wykazy);
  kategoria->Nowy();
  if (OnPrzedNowaKategoria) OnPrzedNowaKategoria(this, kategoria.get());
  if (!kategoria->Edytuj()) return false;
  const int katId = kategoria->GetId();
  const int asId = GetAsId();
  // With an assortment chosen and parameter 61 nonzero, the new category is also assigned to that
  // assortment, which is saved here and not with the goods record.
  if (asId >= 0 && Wykazy->GetParam(61, true)->GetAsInteger() != 0) {
    asortyment->Wczytaj(asId);
    asortyment->GetPrzydzialKategorii()->DodajKategorie(katId);
    asortyment->Zapisz();
  }
  // Set after the assortment is saved, so a failure there leaves the card's old category.
  SetKatId(katId);
  if (OnPoNowejKategorii) OnPoNowejKategorii(this, kategoria.get());
  return true;
}
