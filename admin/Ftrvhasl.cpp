#include "admin/Ftrvhasl.h"

#include "controls/Velstbtn.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kKlucz = "Okna\\PierwszeHaslo";
constexpr int kMaksDlugosc = 16;

TMStatusButton* Przycisk(TMStatusButtons* przyciski, const char* nazwa, const char* tekst, WORD klawisz,
                         TShiftState shift, bool widoczny) {
  TMStatusButton* b = przyciski->Add();
  b->SetName(nazwa);
  b->SetText(tekst);
  b->SetShortCut(ShortCut(klawisz, shift));
  b->SetVisible(widoczny);
  return b;
}

}  // namespace

TFmTRVPierwszeHaslo::TFmTRVPierwszeHaslo(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVPierwszeHaslo");
  SetCaption("Podaj hasło dla nowego użytkownika");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(305);
  SetClientHeight(81);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // The base's bar holds the hidden "PrevCtrl", "NextCtrl", "Enter" and "CtrlEnter".
  Przycisk(przyciski, "OK", "OK", VK_F2, {}, true);
  Przycisk(przyciski, "Anuluj", "Anuluj", VK_ESCAPE, {}, true);
  przyciski->EndUpdate();

  Image = new TImage(this);
  Image->SetName("Image");
  Image->SetParent(this);
  Image->SetBounds(8, 8, 32, 32);
  Image->SetTransparent(true);
  RysujKlucz();

  LblHaslo1 = new TLabel(this);
  LblHaslo1->SetName("LblHaslo1");
  LblHaslo1->SetParent(this);
  LblHaslo1->SetBounds(48, 10, 118, 17);
  LblHaslo1->SetCaption("Początkowe hasło:");
  LblHaslo2 = new TLabel(this);
  LblHaslo2->SetName("LblHaslo2");
  LblHaslo2->SetParent(this);
  LblHaslo2->SetBounds(48, 36, 118, 17);
  LblHaslo2->SetCaption("Powtórz hasło:");

  for (TEdit** ed : {&EdHaslo1, &EdHaslo2}) {
    *ed = new TEdit(this);
    (*ed)->SetParent(this);
    (*ed)->SetMaxLength(kMaksDlugosc);
    (*ed)->SetPasswordChar(U'*');
    (*ed)->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
    (*ed)->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  }
  EdHaslo1->SetName("EdHaslo1");
  EdHaslo1->SetBounds(170, 6, 127, 21);
  EdHaslo2->SetName("EdHaslo2");
  EdHaslo2->SetBounds(170, 32, 127, 21);
  EdHaslo1->SetTabOrder(0);
  EdHaslo2->SetTabOrder(1);
}

void TFmTRVPierwszeHaslo::RysujKlucz() {
  // A key: a ring and a shaft with two teeth.
  TBitmap obraz(32, 32);
  TCanvas* c = obraz.GetCanvas();
  c->GetBrush()->SetColor(GetColor());
  c->GetBrush()->SetStyle(bsSolid);
  c->FillRect(Rect(0, 0, 32, 32));
  c->GetPen()->SetColor(TColor(0x00206080));
  c->GetPen()->SetWidth(3);
  c->GetBrush()->SetStyle(bsClear);
  c->Ellipse(3, 9, 15, 21);
  c->MoveTo(15, 15);
  c->LineTo(29, 15);
  c->MoveTo(25, 15);
  c->LineTo(25, 21);
  c->MoveTo(21, 15);
  c->LineTo(21, 19);
  Image->GetPicture()->SetGraphic(&obraz);
}

void TFmTRVPierwszeHaslo::UstawNapisy(bool noweHaslo) {
  SetCaption(noweHaslo ? "Podaj nowe hasło" : "Podaj hasło dla nowego użytkownika");
  LblHaslo1->SetCaption(noweHaslo ? "Hasło" : "Początkowe hasło");
}

void TFmTRVPierwszeHaslo::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdHaslo2) {
    przejdzDalej = false;
    if (!ctrlEnter && StatBar)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVPierwszeHaslo::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    ok->SetEnabled(EdHaslo1->GetText() == EdHaslo2->GetText());
    ok->SetShortCutText(GetAktywnaKontrolka() == EdHaslo2 ? "F2, Enter" : "");
  }
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVPierwszeHaslo::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    ZatwierdzKontrolki();
    if (EdHaslo1->GetText() != EdHaslo2->GetText())
      UstawStan();
    else
      SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool PodajPierwszeHaslo(AnsiString& haslo, bool noweHaslo) {
  auto okno = std::make_unique<TFmTRVPierwszeHaslo>(nullptr);
  okno->UstawNapisy(noweHaslo);
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->EdHaslo1->SetText("");
  okno->EdHaslo2->SetText("");
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  if (ok) haslo = Trim(okno->EdHaslo1->GetText());
  return ok;
}
