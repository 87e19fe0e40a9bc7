#include "framework/Ftrvrpbs.h"

#include "framework/Ftrvprot.h"

TFmTRVRapBase::TFmTRVRapBase(TComponent* AOwner) : TForm(AOwner) { TRVUstawWygladOkna(this, -12); }

TFmTRVRapBase::~TFmTRVRapBase() = default;

TFmTRVRapBase* TFmTRVRapBase::OknoNadrzedne() const { return TRVOknoNadrzedne(this); }

std::vector<TFmTRVRapBase*> TFmTRVRapBase::OknaOsadzone() const { return TRVOknaOsadzone(this); }

TFmTRVRapBase* TFmTRVRapBase::ZnajdzFormeOsadzona(TControl* kontrolka) {
  return TRVZnajdzFormeOsadzona(this, kontrolka);
}

TWinControl* TFmTRVRapBase::GetAktywnaKontrolka() { return TRVAktywnaKontrolka(this); }

// ---------------------------------------------------------------- virtual operations

void TFmTRVRapBase::UstawStan() {
  if (auto* o = OknoNadrzedne()) o->UstawStan();
}

// The report windows have no flag for the commit of every control.
void TFmTRVRapBase::ZatwierdzKontrolki() { TRVZatwierdzKontrolki(*this, nullptr); }

void TFmTRVRapBase::OdswiezKontrolki() { TRVOdswiezKontrolki(*this); }

void TFmTRVRapBase::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVRapBase::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->KontrolkaDoDanych(kontrolka);
}

void TFmTRVRapBase::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVRapBase::DaneDoKontrolki(TControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->DaneDoKontrolki(kontrolka);
}

void TFmTRVRapBase::UstawPrzyciski(TMStatusButtonBar* pasek) {
  for (TFmTRVRapBase* f : OknaOsadzone()) f->UstawPrzyciski(pasek);
}

bool TFmTRVRapBase::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  for (TFmTRVRapBase* f : OknaOsadzone())
    if (f->PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony)) return true;
  return false;
}

// ---------------------------------------------------------------- focus and changes

void TFmTRVRapBase::AktywujKontrolke(TControl* kontrolka) { TRVAktywujKontrolke(kontrolka); }

void TFmTRVRapBase::PrzejdzDalej(bool naprzod) { TRVPrzejdzDalej(this, naprzod); }

void TFmTRVRapBase::ZmianaKontrolki(TObject* Sender) { TRVZmianaKontrolki(*this, Sender); }

void TFmTRVRapBase::MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx) {
  (void)ACol;
  (void)ARow;
  (void)SelIdx;
  TRVMEditorAcceptText(*this, Sender, Value);
}

void TFmTRVRapBase::MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  TRVMEditorGetText(*this, Sender, Txt, false);
}

void TFmTRVRapBase::MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  TRVMEditorGetText(*this, Sender, Txt, true);
}

bool TFmTRVRapBase::DialogKey(WORD Key, TShiftState Shift) { return TRVDialogKey(*this, Key, Shift); }

void TFmTRVRapBase::FocusChanged(TWinControl* Control) {
  TForm::FocusChanged(Control);
  if (!IsDestroying()) UstawStan();
}

// ---------------------------------------------------------------- placement

// The report windows keep no further values of their own.
void TFmTRVRapBase::WczytajUstawienia(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVWczytajPolozenieOkna(this, klucz, parametry, nullptr);
}

void TFmTRVRapBase::ZapiszUstawienia(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVZapiszPolozenieOkna(this, klucz, parametry, nullptr);
}
