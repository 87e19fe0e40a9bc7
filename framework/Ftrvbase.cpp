#include "framework/Ftrvbase.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvdg.h"
#include "framework/Ftrvprot.h"

TFmTRVBase::TFmTRVBase(TComponent* AOwner) : TForm(AOwner) { TRVUstawWygladOkna(this, -13); }

TFmTRVBase::~TFmTRVBase() = default;

TFmTRVBase* TFmTRVBase::OknoNadrzedne() const { return TRVOknoNadrzedne(this); }

std::vector<TFmTRVBase*> TFmTRVBase::OknaOsadzone() const { return TRVOknaOsadzone(this); }

TFmTRVBase* TFmTRVBase::ZnajdzFormeOsadzona(TControl* kontrolka) { return TRVZnajdzFormeOsadzona(this, kontrolka); }

TWinControl* TFmTRVBase::GetAktywnaKontrolka() { return TRVAktywnaKontrolka(this); }

// ---------------------------------------------------------------- virtual operations

// The lock of the command buttons is this family's own: a dialog counts it.
void TFmTRVBase::ZablokujPrzyciski() {
  if (auto* o = OknoNadrzedne()) o->ZablokujPrzyciski();
}

void TFmTRVBase::OdblokujPrzyciski() {
  if (auto* o = OknoNadrzedne()) o->OdblokujPrzyciski();
}

bool TFmTRVBase::CzyPrzyciskiZablokowane() {
  if (auto* o = OknoNadrzedne()) return o->CzyPrzyciskiZablokowane();
  return false;
}

void TFmTRVBase::UstawStan() {
  if (auto* o = OknoNadrzedne()) o->UstawStan();
}

void TFmTRVBase::CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) {
  if (auto* f = ZnajdzFormeOsadzona(siatka)) f->CzyOpuscicSiatke(pozwol, siatka, naprzod);
}

bool TFmTRVBase::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) return f->PrzejdzDoKontrolki(kontrolka, naprzod);
  return false;
}

void TFmTRVBase::ZatwierdzKontrolki() { TRVZatwierdzKontrolki(*this, &WTrakcieZatwierdzania); }

void TFmTRVBase::OdswiezKontrolki() { TRVOdswiezKontrolki(*this); }

void TFmTRVBase::WczytajZRejestru(TRegistry* rejestr, AnsiString klucz) {
  (void)rejestr;
  (void)klucz;
}

void TFmTRVBase::ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz) {
  (void)rejestr;
  (void)klucz;
}

void TFmTRVBase::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVBase::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->KontrolkaDoDanych(kontrolka);
}

void TFmTRVBase::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVBase::DaneDoKontrolki(TControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->DaneDoKontrolki(kontrolka);
}

void TFmTRVBase::UstawPrzyciski(TMStatusButtonBar* pasek) {
  for (TFmTRVBase* f : OknaOsadzone()) f->UstawPrzyciski(pasek);
}

bool TFmTRVBase::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  for (TFmTRVBase* f : OknaOsadzone())
    if (f->PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony)) return true;
  return false;
}

TMStatusButtonBar* TFmTRVBase::GetStatBar() {
  // The windows around an embedded one are among its parents.
  for (TControl* c = this; c; c = c->GetParent())
    if (auto* d = dynamic_cast<TFmTRVDlgBase*>(c)) return d->StatBar;
  return nullptr;
}

// ---------------------------------------------------------------- focus and commits

void TFmTRVBase::AktywujKontrolke(TControl* kontrolka) { TRVAktywujKontrolke(kontrolka); }

void TFmTRVBase::PrzejdzDalej(bool naprzod) { TRVPrzejdzDalej(this, naprzod); }

void TFmTRVBase::ZatwierdzBiezacaKontrolke() { TRVZatwierdzBiezacaKontrolke(*this); }

void TFmTRVBase::ZmianaKontrolki(TObject* Sender) { TRVZmianaKontrolki(*this, Sender); }

void TFmTRVBase::MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx) {
  (void)ACol;
  (void)ARow;
  (void)SelIdx;
  TRVMEditorAcceptText(*this, Sender, Value);
}

void TFmTRVBase::MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  TRVMEditorGetText(*this, Sender, Txt, false);
}

void TFmTRVBase::MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  TRVMEditorGetText(*this, Sender, Txt, true);
}

// ---------------------------------------------------------------- keys and focus notices

bool TFmTRVBase::DialogKey(WORD Key, TShiftState Shift) { return TRVDialogKey(*this, Key, Shift); }

void TFmTRVBase::FocusChanged(TWinControl* Control) {
  TForm::FocusChanged(Control);
  if (!IsDestroying()) UstawStan();
}

// ---------------------------------------------------------------- placement

bool TFmTRVBase::WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  return TRVWczytajPolozenieOkna(this, klucz, parametry,
                                 [this](TRegistry* r, AnsiString k) { WczytajZRejestru(r, k); });
}

void TFmTRVBase::ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVZapiszPolozenieOkna(this, klucz, parametry, [this](TRegistry* r, AnsiString k) { ZapiszDoRejestru(r, k); });
}
