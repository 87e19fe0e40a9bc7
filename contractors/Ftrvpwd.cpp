#include "contractors/Ftrvpwd.h"

#include "controls/Velstbtn.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

TFmTRVPWD::TFmTRVPWD(TComponent* owner) : TFmTRVPodwojneHaslo(owner) {
  SetName("FmTRVPWD");
  SetCaption("Podaj hasło konta FTP");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(320);
  SetClientHeight(74 + StatBar->GetHeight());

  DodajOkIAnuluj("OK", "Pozostaw dotychczasowe");

  DodajKlucz();

  auto haslo = [this](const char* nazwaEtykiety, const char* napis, const char* nazwa, int y, TLabel*& etykieta) {
    etykieta = new TLabel(this);
    etykieta->SetName(nazwaEtykiety);
    etykieta->SetParent(this);
    etykieta->SetCaption(napis);
    etykieta->SetBounds(48, y + 3, 118, 17);
    auto* e = new TEdit(this);
    e->SetName(nazwa);
    e->SetParent(this);
    e->SetBounds(170, y, 134, 21);
    e->SetMaxLength(16);
    e->SetPasswordChar(U'*');
    e->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
    e->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    return e;
  };
  EdHaslo1 = haslo("LblHaslo1", "Początkowe hasło:", "EdHaslo1", 14, LblHaslo1);
  EdHaslo2 = haslo("LblHaslo2", "Powtórz hasło:", "EdHaslo2", 42, LblHaslo2);
}

void TFmTRVPodwojneHaslo::DodajKlucz() {
  Image = new TImage(this);
  Image->SetName("Image");
  Image->SetParent(this);
  Image->SetBounds(8, 8, 32, 32);
  Image->SetTransparent(true);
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

bool TFmTRVPodwojneHaslo::HaslaZgodne() const { return EdHaslo1->GetText() == EdHaslo2->GetText(); }

void TFmTRVPodwojneHaslo::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdHaslo2) {
    przejdzDalej = false;
    if (!ctrlEnter && StatBar)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVPodwojneHaslo::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    ok->SetEnabled(HaslaZgodne());
    ok->SetShortCutText(GetAktywnaKontrolka() == EdHaslo2 ? "F2, Enter" : "");
  }
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVPodwojneHaslo::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    if (HaslaZgodne()) return true;
    UstawStan();
    return false;
  });
}

bool TFmTRVPodwojneHaslo::PodajHaslo(const AnsiString& klucz, AnsiString& haslo) {
  WczytajUstawieniaOkna(klucz, nullptr);
  EdHaslo1->SetText("");
  EdHaslo2->SetText("");
  OdswiezKontrolki();
  const bool ok = ShowModal() == mrOk;
  ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) haslo = Trim(EdHaslo1->GetText());
  return ok;
}

bool PodajHasloFtp(AnsiString& haslo) {
  auto okno = std::make_unique<TFmTRVPWD>(nullptr);
  return okno->PodajHaslo("Okna\\FTP_PWD", haslo);
}
