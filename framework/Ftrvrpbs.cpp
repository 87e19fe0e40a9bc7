#include "framework/Ftrvrpbs.h"

#include "controls/Mgridwin.h"
#include "framework/Ftrvbase.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

namespace {

// Sets a flag for the length of a step and puts back what it found, on failure too.
class TFlaga {
public:
  explicit TFlaga(bool& f) : flaga_(f), bylo_(f) { flaga_ = true; }
  ~TFlaga() { flaga_ = bylo_; }
  TFlaga(const TFlaga&) = delete;
  TFlaga& operator=(const TFlaga&) = delete;

private:
  bool& flaga_;
  bool bylo_;
};

TFmTRVRapBase* NajblizszeOkno(const TControl* c) {
  for (TWinControl* p = c ? c->GetParent() : nullptr; p; p = p->GetParent())
    if (auto* f = dynamic_cast<TFmTRVRapBase*>(p)) return f;
  return nullptr;
}

TMGridWindowLink* Siatka(TControl* kontrolka) { return dynamic_cast<TMGridWindowLink*>(kontrolka); }

}  // namespace

TFmTRVRapBase::TFmTRVRapBase(TComponent* AOwner) : TForm(AOwner) {
  GetFont()->SetName("Arial");
  GetFont()->SetHeight(-12);
  GetFont()->SetCharset(EASTEUROPE_CHARSET);
  SetColor(clBtnFace);
}

TFmTRVRapBase::~TFmTRVRapBase() = default;

TFmTRVRapBase* TFmTRVRapBase::OknoNadrzedne() const {
  TCustomForm* f = GetParentForm(this);
  if (!f || f == this) return nullptr;
  return dynamic_cast<TFmTRVRapBase*>(f);
}

std::vector<TFmTRVRapBase*> TFmTRVRapBase::OknaOsadzone() const {
  std::vector<TFmTRVRapBase*> out;
  for (TWinControl* c : TabOrderList())
    if (auto* f = dynamic_cast<TFmTRVRapBase*>(c); f && NajblizszeOkno(f) == this) out.push_back(f);
  return out;
}

TFmTRVRapBase* TFmTRVRapBase::ZnajdzFormeOsadzona(TControl* kontrolka) {
  TFmTRVRapBase* wynik = nullptr;
  for (TWinControl* p = kontrolka ? kontrolka->GetParent() : nullptr; p && p != this; p = p->GetParent())
    if (auto* f = dynamic_cast<TFmTRVRapBase*>(p)) wynik = f;
  return wynik;
}

TWinControl* TFmTRVRapBase::GetAktywnaKontrolka() {
  TCustomForm* f = GetParentForm(this);
  return (f ? f : this)->GetActiveControl();
}

// ---------------------------------------------------------------- virtual operations

void TFmTRVRapBase::UstawStan() {
  if (auto* o = OknoNadrzedne()) o->UstawStan();
}

void TFmTRVRapBase::ZatwierdzKontrolki() {
  if (auto* o = OknoNadrzedne()) {
    o->ZatwierdzKontrolki();
    return;
  }
  TFlaga zmiana(WTrakcieZmiany);
  for (TWinControl* k : TabOrderList()) {
    try {
      if (TMGridWindowLink* siatka = Siatka(k)) {
        // The grid's accept event commits the edited text as a change of its own.
        WTrakcieZmiany = false;
        try {
          siatka->HideEditorNoMove();
        } catch (...) {
          WTrakcieZmiany = true;
          throw;
        }
        WTrakcieZmiany = true;
        if (siatka->IsSingleFieldEditor() && k->GetEnabled() && !siatka->GetEditorReadOnly()) {
          AnsiString tekst;
          GetTekstKontrolki(tekst, k, false);
          siatka->SetEditorText(tekst);
          KontrolkaDoDanych(k);
        }
      } else {
        KontrolkaDoDanych(k);
      }
    } catch (...) {
      AktywujKontrolke(k);
      throw;
    }
  }
}

void TFmTRVRapBase::OdswiezKontrolki() {
  if (auto* o = OknoNadrzedne()) {
    o->OdswiezKontrolki();
    return;
  }
  {
    TFlaga zmiana(WTrakcieZmiany);
    for (TWinControl* k : TabOrderList()) DaneDoKontrolki(k);
  }
  UstawStan();
}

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

void TFmTRVRapBase::AktywujKontrolke(TControl* kontrolka) {
  if (!kontrolka) return;
  for (TWinControl* p = kontrolka->GetParent(); p; p = p->GetParent()) {
    auto* karta = dynamic_cast<TTabSheet*>(p);
    if (!karta) continue;
    if (!karta->GetTabVisible() || !karta->GetPageControl()) return;
    karta->GetPageControl()->SetActivePage(karta);
  }
  auto* k = dynamic_cast<TWinControl*>(kontrolka);
  if (!k || !k->CanFocus()) return;
  if (TCustomForm* f = GetParentForm(k)) f->SetActiveControl(k);
}

void TFmTRVRapBase::PrzejdzDalej(bool naprzod) {
  TCustomForm* f = GetParentForm(this);
  if (!f) f = this;
  f->SelectNext(f->GetActiveControl(), naprzod, true);
}

void TFmTRVRapBase::ZmienJednaKontrolke(TWinControl* kontrolka, const std::function<void()>& zmiana) {
  TFlaga flaga(WTrakcieZmiany);
  try {
    zmiana();
  } catch (...) {
    // Back to the data's value; the user stays in the control.
    DaneDoKontrolki(kontrolka);
    UstawStan();
    AktywujKontrolke(kontrolka);
    throw;
  }
  DaneDoKontrolki(kontrolka);
  UstawStan();
}

void TFmTRVRapBase::ZmianaKontrolki(TObject* Sender) {
  auto* k = dynamic_cast<TWinControl*>(Sender);
  if (WTrakcieZmiany || !k) return;
  ZmienJednaKontrolke(k, [&] {
    if (auto* e = dynamic_cast<TEdit*>(k);
        e && e != GetAktywnaKontrolka() && e->GetEnabled() && (e->GetSelStart() > 0 || e->GetSelLength() > 0)) {
      e->SetSelStart(0);
      e->SetSelLength(0);
    }
    if (!Siatka(k)) KontrolkaDoDanych(k);
  });
}

void TFmTRVRapBase::MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx) {
  (void)ACol;
  (void)ARow;
  (void)SelIdx;
  TMGridWindowLink* edytor = Siatka(Sender);
  if (WTrakcieZmiany || !edytor || !edytor->IsSingleFieldEditor()) return;
  ZmienJednaKontrolke(Sender, [&] {
    edytor->SetEditorText(Value);
    KontrolkaDoDanych(Sender);
  });
}

void TFmTRVRapBase::MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  if (TMGridWindowLink* e = Siatka(Sender); e && e->IsSingleFieldEditor()) GetTekstKontrolki(Txt, Sender, false);
}

void TFmTRVRapBase::MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  if (TMGridWindowLink* e = Siatka(Sender); e && e->IsSingleFieldEditor()) GetTekstKontrolki(Txt, Sender, true);
}

bool TFmTRVRapBase::DialogKey(WORD Key, TShiftState Shift) {
  if (Shift.Contains(ssAlt)) return TForm::DialogKey(Key, Shift);
  switch (Key) {
    case VK_TAB:
      if (Shift.Contains(ssCtrl)) return true;
      return TForm::DialogKey(Key, Shift);
    case VK_UP:
    case VK_DOWN: return DialogChar(Key, Shift);
    default:
      if (Key >= VK_F2 && Key <= VK_F10) {
        DialogChar(Key, Shift);
        return true;
      }
      return TForm::DialogKey(Key, Shift);
  }
}

void TFmTRVRapBase::FocusChanged(TWinControl* Control) {
  TForm::FocusChanged(Control);
  if (!IsDestroying()) UstawStan();
}

// ---------------------------------------------------------------- placement

void TFmTRVRapBase::WczytajUstawienia(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVWczytajPolozenieOkna(this, klucz, parametry, nullptr);
}

void TFmTRVRapBase::ZapiszUstawienia(AnsiString klucz, TVelListOfIntegers* parametry) {
  TRVZapiszPolozenieOkna(this, klucz, parametry, nullptr);
}
