#include "framework/Ftrvwdbs.h"

#include "framework/Ftrvprot.h"
#include "vcl/ui/Buttons.h"

TFmTRVWDBase::TFmTRVWDBase(TComponent* AOwner) : TForm(AOwner) { TRVUstawWygladOkna(this, -13); }

TFmTRVWDBase::~TFmTRVWDBase() = default;

TMGridWindowLink* TFmTRVWDBase::Siatka(TControl* kontrolka) { return TRVSiatka(kontrolka); }

AnsiString TFmTRVWDBase::KluczUstawien(const AnsiString& klucz) { return TRVKluczUstawien(klucz); }

TFmTRVWDBase* TFmTRVWDBase::OknoNadrzedne() const { return TRVOknoNadrzedne(this); }

std::vector<TFmTRVWDBase*> TFmTRVWDBase::OknaOsadzone() const { return TRVOknaOsadzone(this); }

TFmTRVWDBase* TFmTRVWDBase::ZnajdzFormeOsadzona(TControl* kontrolka) { return TRVZnajdzFormeOsadzona(this, kontrolka); }

TWinControl* TFmTRVWDBase::GetAktywnaKontrolka() { return TRVAktywnaKontrolka(this); }

// ---------------------------------------------------------------- virtual operations

void TFmTRVWDBase::UstawStan() {
  if (auto* o = OknoNadrzedne()) o->UstawStan();
}

void TFmTRVWDBase::CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) {
  if (auto* f = ZnajdzFormeOsadzona(siatka)) f->CzyOpuscicSiatke(pozwol, siatka, naprzod);
}

bool TFmTRVWDBase::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) return f->PrzejdzDoKontrolki(kontrolka, naprzod);
  return false;
}

void TFmTRVWDBase::ZatwierdzKontrolki() { TRVZatwierdzKontrolki(*this, &WTrakcieZatwierdzania); }

void TFmTRVWDBase::OdswiezKontrolki() { TRVOdswiezKontrolki(*this); }

void TFmTRVWDBase::WczytajZRejestru(TRegistry* rejestr, AnsiString klucz) {
  (void)rejestr;
  (void)klucz;
}

void TFmTRVWDBase::ZapiszDoRejestru(TRegistry* rejestr, AnsiString klucz) {
  (void)rejestr;
  (void)klucz;
}

void TFmTRVWDBase::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVWDBase::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->KontrolkaDoDanych(kontrolka);
}

void TFmTRVWDBase::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVWDBase::DaneDoKontrolki(TControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->DaneDoKontrolki(kontrolka);
}

void TFmTRVWDBase::UstawPrzyciski(TMStatusButtonBar* pasek) {
  for (TFmTRVWDBase* f : OknaOsadzone()) f->UstawPrzyciski(pasek);
}

bool TFmTRVWDBase::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  for (TFmTRVWDBase* f : OknaOsadzone())
    if (f->PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony)) return true;
  return false;
}

// ---------------------------------------------------------------- focus and commits

void TFmTRVWDBase::AktywujKontrolke(TControl* kontrolka) { TRVAktywujKontrolke(kontrolka); }

void TFmTRVWDBase::PrzejdzDoNastepnej(bool naprzod) { TRVPrzejdzDalej(this, naprzod); }

bool TFmTRVWDBase::KliknijPrzycisk(TSpeedButton* przycisk) {
  if (!przycisk || !przycisk->GetEnabled() || !przycisk->OnClick) return false;
  przycisk->SetAllowAllUp(true);
  przycisk->SetGroupIndex(1001);
  try {
    przycisk->SetDown(true);
    przycisk->Repaint();
    Sleep(100);
    przycisk->SetDown(false);
  } catch (...) {
    przycisk->SetGroupIndex(0);
    throw;
  }
  przycisk->SetGroupIndex(0);
  przycisk->OnClick(przycisk);
  return przycisk->GetTag() != 0;
}

void TFmTRVWDBase::ZatwierdzBiezacaKontrolke() { TRVZatwierdzBiezacaKontrolke(*this); }

void TFmTRVWDBase::ZmianaKontrolki(TObject* Sender) { TRVZmianaKontrolki(*this, Sender); }

void TFmTRVWDBase::MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx) {
  (void)ACol;
  (void)ARow;
  (void)SelIdx;
  TRVMEditorAcceptText(*this, Sender, Value);
}

void TFmTRVWDBase::MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  TRVMEditorGetText(*this, Sender, Txt, false);
}

void TFmTRVWDBase::MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  TRVMEditorGetText(*this, Sender, Txt, true);
}

// ---------------------------------------------------------------- keys and focus notices

bool TFmTRVWDBase::DialogKey(WORD Key, TShiftState Shift) { return TRVDialogKey(*this, Key, Shift); }

void TFmTRVWDBase::FocusChanged(TWinControl* Control) {
  TForm::FocusChanged(Control);
  // A window going away has no state to set.
  if (!IsDestroying()) UstawStan();
}

// ---------------------------------------------------------------- placement

bool TFmTRVWDBase::WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  return TRVWczytajPolozenieOkna(this, klucz, parametry,
                                 [this](TRegistry* r, AnsiString k) { WczytajZRejestru(r, k); });
}

void TFmTRVWDBase::ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVZapiszPolozenieOkna(this, klucz, parametry, [this](TRegistry* r, AnsiString k) { ZapiszDoRejestru(r, k); });
}
