#include "framework/Ftrvwdbs.h"

#include "controls/Mgridwin.h"
#include "controls/Velstbtn.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const KluczProgramu = "SOFTWARE\\QUILLON\\TRVWin";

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

TFmTRVWDBase* NajblizszeOkno(const TControl* c) {
  for (TWinControl* p = c ? c->GetParent() : nullptr; p; p = p->GetParent())
    if (auto* f = dynamic_cast<TFmTRVWDBase*>(p)) return f;
  return nullptr;
}

int Clamp(int v, int lo, int hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

}  // namespace

TFmTRVWDBase::TFmTRVWDBase(TComponent* AOwner) : TForm(AOwner) {
  GetFont()->SetName("Arial");
  GetFont()->SetHeight(-13);
  GetFont()->SetCharset(EASTEUROPE_CHARSET);
  SetColor(clBtnFace);
}

TFmTRVWDBase::~TFmTRVWDBase() = default;

TMGridWindowLink* TFmTRVWDBase::Siatka(TControl* kontrolka) { return dynamic_cast<TMGridWindowLink*>(kontrolka); }

AnsiString TFmTRVWDBase::KluczUstawien(const AnsiString& klucz) { return AnsiString(KluczProgramu) + "\\" + klucz; }

TFmTRVWDBase* TFmTRVWDBase::OknoNadrzedne() const {
  TCustomForm* f = GetParentForm(this);
  if (!f || f == this) return nullptr;
  return dynamic_cast<TFmTRVWDBase*>(f);
}

std::vector<TFmTRVWDBase*> TFmTRVWDBase::OknaOsadzone() const {
  std::vector<TFmTRVWDBase*> out;
  for (TWinControl* c : TabOrderList())
    if (auto* f = dynamic_cast<TFmTRVWDBase*>(c); f && NajblizszeOkno(f) == this) out.push_back(f);
  return out;
}

TFmTRVWDBase* TFmTRVWDBase::ZnajdzFormeOsadzona(TControl* kontrolka) {
  TFmTRVWDBase* wynik = nullptr;
  for (TWinControl* p = kontrolka ? kontrolka->GetParent() : nullptr; p && p != this; p = p->GetParent())
    if (auto* f = dynamic_cast<TFmTRVWDBase*>(p)) wynik = f;
  return wynik;
}

TWinControl* TFmTRVWDBase::GetAktywnaKontrolka() {
  TCustomForm* f = GetParentForm(this);
  return (f ? f : this)->GetActiveControl();
}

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

void TFmTRVWDBase::ZatwierdzKontrolki() {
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

void TFmTRVWDBase::OdswiezKontrolki() {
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

void TFmTRVWDBase::AktywujKontrolke(TControl* kontrolka) {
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

void TFmTRVWDBase::PrzejdzDoNastepnej(bool naprzod) {
  TCustomForm* f = GetParentForm(this);
  if (!f) f = this;
  f->SelectNext(f->GetActiveControl(), naprzod, true);
}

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

void TFmTRVWDBase::ZatwierdzBiezacaKontrolke() {
  TWinControl* k = GetAktywnaKontrolka();
  if (!k || Siatka(k) || WTrakcieZmiany) return;
  TFlaga zmiana(WTrakcieZmiany);
  KontrolkaDoDanych(k);
  DaneDoKontrolki(k);
}

void TFmTRVWDBase::ZmienJednaKontrolke(TWinControl* kontrolka, const std::function<void()>& zmiana) {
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

void TFmTRVWDBase::ZmianaKontrolki(TObject* Sender) {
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

void TFmTRVWDBase::MEditorAcceptText(TWinControl* Sender, int ACol, int ARow, const AnsiString Value, int SelIdx) {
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

void TFmTRVWDBase::MEditorGetEditText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  if (TMGridWindowLink* e = Siatka(Sender); e && e->IsSingleFieldEditor()) GetTekstKontrolki(Txt, Sender, false);
}

void TFmTRVWDBase::MEditorGetText(TWinControl* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)ACol;
  (void)ARow;
  if (TMGridWindowLink* e = Siatka(Sender); e && e->IsSingleFieldEditor()) GetTekstKontrolki(Txt, Sender, true);
}

// ---------------------------------------------------------------- keys and focus notices

bool TFmTRVWDBase::DialogKey(WORD Key, TShiftState Shift) {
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

void TFmTRVWDBase::FocusChanged(TWinControl* Control) {
  TForm::FocusChanged(Control);
  // A window going away has no state to set.
  if (!IsDestroying()) UstawStan();
}

// ---------------------------------------------------------------- placement

bool TFmTRVWDBase::WczytajUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  const int sw = Screen->GetWidth();
  const int sh = Screen->GetHeight();
  const bool sizeable = GetBorderStyle() == bsSizeable;
  int w = GetWidth();
  int h = GetHeight();
  if (sizeable) {
    w = Clamp(w, 0, sw);
    h = Clamp(h, 0, sh);
  }
  int l = (sw - w) / 2;
  int t = (sh - h) / 2;
  bool maks = false;
  bool znaleziono = false;
  const AnsiString pelny = KluczUstawien(klucz);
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
    WczytajZRejestru(rejestr.get(), pelny);
  }
  if (sizeable) {
    SetBounds(l, t, w, h);
    SetWindowState(maks ? wsMaximized : wsNormal);
  } else {
    SetBounds(l, t, GetWidth(), GetHeight());
  }
  return znaleziono;
}

void TFmTRVWDBase::ZapiszUstawieniaOkna(AnsiString klucz, TVelListOfIntegers* parametry) {
  const bool sizeable = GetBorderStyle() == bsSizeable;
  const AnsiString pelny = KluczUstawien(klucz);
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
  if (sizeable) rejestr->WriteInteger("Maximized", GetWindowState() == wsMaximized ? 1 : 0);
  if (GetWindowState() == wsNormal) {
    for (const char* n : {"Left", "Top", "Width", "Height"})
      if (rejestr->ValueExists(n)) rejestr->DeleteValue(n);
    rejestr->WriteInteger("Left", GetLeft());
    rejestr->WriteInteger("Top", GetTop());
    if (sizeable) {
      rejestr->WriteInteger("Width", GetWidth());
      rejestr->WriteInteger("Height", GetHeight());
    }
  }
  rejestr->CloseKey();
  ZapiszDoRejestru(rejestr.get(), pelny);
}
