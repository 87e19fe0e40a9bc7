#include "framework/Ftrvokno.h"

#include "framework/Ftrvbase.h"
#include "framework/Ftrvprot.h"
#include "framework/Ftrvrpbs.h"
#include "framework/Ftrvwdbs.h"

template <class TOkno>
TTRVOkno<TOkno>::TTRVOkno(TComponent* AOwner, int wysokoscCzcionki) : TForm(AOwner) {
  TRVUstawWygladOkna(this, wysokoscCzcionki);
}

template <class TOkno>
TOkno* TTRVOkno<TOkno>::OknoNadrzedne() const {
  return TRVOknoNadrzedne(oknoRodzinyPtr());
}

template <class TOkno>
std::vector<TOkno*> TTRVOkno<TOkno>::OknaOsadzone() const {
  return TRVOknaOsadzone(oknoRodzinyPtr());
}

template <class TOkno>
TOkno* TTRVOkno<TOkno>::ZnajdzFormeOsadzona(TControl* kontrolka) {
  return TRVZnajdzFormeOsadzona(oknoRodzinyPtr(), kontrolka);
}

template <class TOkno>
TWinControl* TTRVOkno<TOkno>::GetAktywnaKontrolka() {
  return TRVAktywnaKontrolka(this);
}

// ---------------------------------------------------------------- virtual operations

template <class TOkno>
void TTRVOkno<TOkno>::UstawStan() {
  if (auto* o = OknoNadrzedne()) o->UstawStan();
}

template <class TOkno>
void TTRVOkno<TOkno>::OdswiezKontrolki() {
  TRVOdswiezKontrolki(oknoRodziny());
}

template <class TOkno>
void TTRVOkno<TOkno>::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

template <class TOkno>
void TTRVOkno<TOkno>::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->KontrolkaDoDanych(kontrolka);
}

template <class TOkno>
void TTRVOkno<TOkno>::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

template <class TOkno>
void TTRVOkno<TOkno>::DaneDoKontrolki(TControl* kontrolka) {
  if (auto* f = ZnajdzFormeOsadzona(kontrolka)) f->DaneDoKontrolki(kontrolka);
}

template <class TOkno>
void TTRVOkno<TOkno>::UstawPrzyciski(TMStatusButtonBar* pasek) {
  for (TOkno* f : OknaOsadzone()) f->UstawPrzyciski(pasek);
}

template <class TOkno>
bool TTRVOkno<TOkno>::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  for (TOkno* f : OknaOsadzone())
    if (f->PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony)) return true;
  return false;
}

// ---------------------------------------------------------------- focus and changes

template <class TOkno>
void TTRVOkno<TOkno>::AktywujKontrolke(TControl* kontrolka) {
  TRVAktywujKontrolke(kontrolka);
}

template <class TOkno>
void TTRVOkno<TOkno>::PrzejdzDalej(bool naprzod) {
  TRVPrzejdzDalej(this, naprzod);
}

template <class TOkno>
void TTRVOkno<TOkno>::ZmianaKontrolki(TObject* Sender) {
  TRVZmianaKontrolki(oknoRodziny(), Sender);
}

template <class TOkno>
void TTRVOkno<TOkno>::MEditorAcceptText(TWinControl* Sender, int, int, const AnsiString Value, int) {
  TRVMEditorAcceptText(oknoRodziny(), Sender, Value);
}

template <class TOkno>
void TTRVOkno<TOkno>::MEditorGetEditText(TWinControl* Sender, int, int, AnsiString& Txt) {
  TRVMEditorGetText(oknoRodziny(), Sender, Txt, false);
}

template <class TOkno>
void TTRVOkno<TOkno>::MEditorGetText(TWinControl* Sender, int, int, AnsiString& Txt) {
  TRVMEditorGetText(oknoRodziny(), Sender, Txt, true);
}

// ---------------------------------------------------------------- keys and focus notices

template <class TOkno>
bool TTRVOkno<TOkno>::DialogKey(WORD Key, TShiftState Shift) {
  return TRVDialogKey(*this, Key, Shift);
}

template <class TOkno>
void TTRVOkno<TOkno>::BeforeCommand() {
  TRVPrzyjmijEdycje(oknoRodziny());
}

template <class TOkno>
void TTRVOkno<TOkno>::FocusChanged(TWinControl* Control) {
  TForm::FocusChanged(Control);
  // A window going away has no state to set.
  if (!IsDestroying()) UstawStan();
}

// ---------------------------------------------------------------- the editing families

template <class TOkno>
void TTRVOknoEdycji<TOkno>::CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) {
  if (auto* f = this->ZnajdzFormeOsadzona(siatka)) f->CzyOpuscicSiatke(pozwol, siatka, naprzod);
}

template <class TOkno>
bool TTRVOknoEdycji<TOkno>::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  if (auto* f = this->ZnajdzFormeOsadzona(kontrolka)) return f->PrzejdzDoKontrolki(kontrolka, naprzod);
  return false;
}

template <class TOkno>
void TTRVOknoEdycji<TOkno>::ZatwierdzKontrolki() {
  TRVZatwierdzKontrolki(oknoRodziny(), &WTrakcieZatwierdzania);
}

template <class TOkno>
void TTRVOknoEdycji<TOkno>::WczytajZRejestru(TRegistry*, AnsiString) {}

template <class TOkno>
void TTRVOknoEdycji<TOkno>::ZapiszDoRejestru(TRegistry*, AnsiString) {}

template <class TOkno>
void TTRVOknoEdycji<TOkno>::ZatwierdzBiezacaKontrolke() {
  TRVZatwierdzBiezacaKontrolke(oknoRodziny());
}

template <class TOkno>
bool TTRVOknoEdycji<TOkno>::WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  return TRVWczytajPolozenieOkna(this, klucz, parametry,
                                 [this](TRegistry* r, AnsiString k) { WczytajZRejestru(r, k); });
}

template <class TOkno>
void TTRVOknoEdycji<TOkno>::ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVZapiszPolozenieOkna(this, klucz, parametry, [this](TRegistry* r, AnsiString k) { ZapiszDoRejestru(r, k); });
}

template class TTRVOkno<TFmTRVBase>;
template class TTRVOkno<TFmTRVWDBase>;
template class TTRVOkno<TFmTRVRapBase>;
template class TTRVOknoEdycji<TFmTRVBase>;
template class TTRVOknoEdycji<TFmTRVWDBase>;
