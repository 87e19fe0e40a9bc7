#include "framework/Ftrvbase.h"

#include "controls/Mgridwin.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvdg.h"
#include "framework/Ftrvwdbs.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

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

TFmTRVBase* NajblizszeOkno(const TControl* c) {
  for (TWinControl* p = c ? c->GetParent() : nullptr; p; p = p->GetParent())
    if (auto* f = dynamic_cast<TFmTRVBase*>(p)) return f;
  return nullptr;
}

TMGridWindowLink* Siatka(TControl* kontrolka) { return dynamic_cast<TMGridWindowLink*>(kontrolka); }

int Clamp(int v, int lo, int hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

}  // namespace

TFmTRVBase::TFmTRVBase(TComponent* AOwner) : TForm(AOwner) {
  GetFont()->SetName("Arial");
  GetFont()->SetHeight(-13);
  GetFont()->SetCharset(EASTEUROPE_CHARSET);
  SetColor(clBtnFace);
}

TFmTRVBase::~TFmTRVBase() = default;

TFmTRVBase* TFmTRVBase::OknoNadrzedne() const {
  TCustomForm* f = GetParentForm(this);
  if (!f || f == this) return nullptr;
  return dynamic_cast<TFmTRVBase*>(f);
}

std::vector<TFmTRVBase*> TFmTRVBase::OknaOsadzone() const {
  std::vector<TFmTRVBase*> out;
  for (TWinControl* c : TabOrderList())
    if (auto* f = dynamic_cast<TFmTRVBase*>(c); f && NajblizszeOkno(f) == this) out.push_back(f);
  return out;
}

TFmTRVBase* TFmTRVBase::ZnajdzFormeOsadzona(TControl* kontrolka) {
  TFmTRVBase* wynik = nullptr;
  for (TWinControl* p = kontrolka ? kontrolka->GetParent() : nullptr; p && p != this; p = p->GetParent())
    if (auto* f = dynamic_cast<TFmTRVBase*>(p)) wynik = f;
  return wynik;
}

TWinControl* TFmTRVBase::GetAktywnaKontrolka() {
  TCustomForm* f = GetParentForm(this);
  return (f ? f : this)->GetActiveControl();
}

// ---------------------------------------------------------------- virtual operations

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

void TFmTRVBase::ZatwierdzKontrolki() {
  if (auto* o = OknoNadrzedne()) {
    o->ZatwierdzKontrolki();
    return;
  }
  TFlaga zmiana(WTrakcieZmiany);
  struct Zatwierdzanie {
    bool& f;
    ~Zatwierdzanie() { f = false; }
  } zatwierdzanie{WTrakcieZatwierdzania};
  WTrakcieZatwierdzania = true;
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

void TFmTRVBase::OdswiezKontrolki() {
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

void TFmTRVBase::AktywujKontrolke(TControl* kontrolka) {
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

void TFmTRVBase::PrzejdzDalej(bool naprzod) {
  TCustomForm* f = GetParentForm(this);
  if (!f) f = this;
  f->SelectNext(f->GetActiveControl(), naprzod, true);
}

void TFmTRVBase::ZatwierdzBiezacaKontrolke() {
  TWinControl* k = GetAktywnaKontrolka();
  if (!k || Siatka(k) || WTrakcieZmiany) return;
  TFlaga zmiana(WTrakcieZmiany);
  KontrolkaDoDanych(k);
  DaneDoKontrolki(k);
}

void TFmTRVBase::ZmienJednaKontrolke(TWinControl* kontrolka, const std::function<void()>& zmiana) {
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

void TFmTRVBase::ZmianaKontrolki(TObject* Sender) {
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

void TFmTRVBase::MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx) {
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

void TFmTRVBase::MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  if (TMGridWindowLink* e = Siatka(Sender); e && e->IsSingleFieldEditor()) GetTekstKontrolki(Txt, Sender, false);
}

void TFmTRVBase::MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  if (TMGridWindowLink* e = Siatka(Sender); e && e->IsSingleFieldEditor()) GetTekstKontrolki(Txt, Sender, true);
}

// ---------------------------------------------------------------- keys and focus notices

bool TFmTRVBase::DialogKey(WORD Key, TShiftState Shift) {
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

bool TRVWczytajPolozenieOkna(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                             const std::function<void(TRegistry*, AnsiString)>& hak) {
  const int sw = Screen->GetWidth();
  const int sh = Screen->GetHeight();
  const bool sizeable = okno->GetBorderStyle() == bsSizeable;
  int w = okno->GetWidth();
  int h = okno->GetHeight();
  if (sizeable) {
    w = Clamp(w, 0, sw);
    h = Clamp(h, 0, sh);
  }
  int l = (sw - w) / 2;
  int t = (sh - h) / 2;
  bool maks = false;
  bool znaleziono = false;
  const AnsiString pelny = TFmTRVWDBase::KluczUstawien(klucz);
  auto rejestr = std::make_unique<TRegistry>();
  rejestr->SetRootKey(HKEY_CURRENT_USER);
  if (rejestr->OpenKeyReadOnly(pelny)) {
    if (parametry) {
      parametry->Clear();
      int v = 0;
      for (int i = 1; rejestr->TryReadInteger("Param" + std::to_string(i), v); ++i) parametry->Add(v);
    }
    int v = 0;
    if (rejestr->TryReadInteger("Maximized", v) && v != 0) {
      maks = true;
      znaleziono = true;
    }
    int lewy = 0;
    int gora = 0;
    if (rejestr->TryReadInteger("Left", lewy) && rejestr->TryReadInteger("Top", gora)) {
      int sz = 0;
      int wy = 0;
      if (sizeable && rejestr->TryReadInteger("Width", sz) && rejestr->TryReadInteger("Height", wy)) {
        w = Clamp(sz, 0, sw);
        h = Clamp(wy, 0, sh);
      }
      l = lewy < 0 ? 0 : lewy;
      if (l > sw - w) l = sw - w;
      t = gora < 0 ? 0 : gora;
      if (t > sh - h) t = sh - h;
      znaleziono = true;
    }
    rejestr->CloseKey();
    if (hak) hak(rejestr.get(), pelny);
  }
  if (sizeable) {
    okno->SetBounds(l, t, w, h);
    okno->SetWindowState(maks ? wsMaximized : wsNormal);
  } else {
    okno->SetBounds(l, t, okno->GetWidth(), okno->GetHeight());
  }
  return znaleziono;
}

void TRVZapiszPolozenieOkna(TCustomForm* okno, const AnsiString& klucz, TVelListOfIntegers* parametry,
                            const std::function<void(TRegistry*, AnsiString)>& hak) {
  const bool sizeable = okno->GetBorderStyle() == bsSizeable;
  const AnsiString pelny = TFmTRVWDBase::KluczUstawien(klucz);
  auto rejestr = std::make_unique<TRegistry>();
  rejestr->SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr->OpenKey(pelny, true)) return;
  if (parametry) {
    for (int i = 1; i <= parametry->GetCount() + 1; ++i) {
      const std::string nazwa = "Param" + std::to_string(i);
      if (rejestr->ValueExists(nazwa)) rejestr->DeleteValue(nazwa);
      if (i <= parametry->GetCount()) rejestr->WriteInteger(nazwa, parametry->GetValues(i - 1));
    }
  }
  if (rejestr->ValueExists("Maximized")) rejestr->DeleteValue("Maximized");
  if (sizeable) rejestr->WriteInteger("Maximized", okno->GetWindowState() == wsMaximized ? 1 : 0);
  if (okno->GetWindowState() == wsNormal) {
    for (const char* n : {"Left", "Top", "Width", "Height"})
      if (rejestr->ValueExists(n)) rejestr->DeleteValue(n);
    rejestr->WriteInteger("Left", okno->GetLeft());
    rejestr->WriteInteger("Top", okno->GetTop());
    if (sizeable) {
      rejestr->WriteInteger("Width", okno->GetWidth());
      rejestr->WriteInteger("Height", okno->GetHeight());
    }
  }
  rejestr->CloseKey();
  if (hak) hak(rejestr.get(), pelny);
}
