/*
 * Asks for a password typed twice and hands it back once both entries match. PodajHasloFtp makes
 * the dialog; PodajHaslo clears the entries, shows it modally and reads the first one after OK. A
 * change in either entry goes to ZmianaKontrolki, and the match is tested twice: in UstawPrzyciski
 * to enable OK and in PrzyciskStatusu when OK is pressed.
 */
#include "contractors/Ftrvpwd.h"

#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

TFmTRVPWD::TFmTRVPWD(TComponent* owner) : TFmTRVPodwojneHaslo(owner) {
  UstawDialogStaly(this, "FmTRVPWD", "Podaj hasło konta FTP", 320);
  SetClientHeight(74 + StatBar->GetHeight());

  DodajOkIAnuluj("OK", "Pozostaw dotychczasowe");

  DodajKlucz();

  // HaslaZgodne reads both edits without a null check, so they have to exist before the buttons
  // are first set.
  LblHaslo1 = NowaEtykieta(this, this, "LblHaslo1", "Początkowe hasło:", 48, 17, 118);
  EdHaslo1 = NoweHaslo("EdHaslo1", 170, 14, 134);
  LblHaslo2 = NowaEtykieta(this, this, "LblHaslo2", "Powtórz hasło:", 48, 45, 118);
  EdHaslo2 = NoweHaslo("EdHaslo2", 170, 42, 134);
}

TEdit* TFmTRVPodwojneHaslo::NoweHaslo(const char* nazwa, int x, int y, int szerokosc) {
  TEdit* e = NowePole(this, this, nazwa, x, y, szerokosc, 21, 16);
  e->SetPasswordChar(U'*');
  e->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  e->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  return e;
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
  // The bitmap is filled with the form's own colour, so the square around the key does not stand
  // out.
  c->GetBrush()->SetColor(GetColor());
  c->GetBrush()->SetStyle(bsSolid);
  c->FillRect(Rect(0, 0, 32, 32));
  c->GetPen()->SetColor(TColor(0x00206080));
  c->GetPen()->SetWidth(3);
  // With a clear brush Ellipse draws just the outline; a solid one would fill the ring.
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

// Compares the texts untrimmed: "abc" and "abc " differ, although PodajHaslo would trim both to
// "abc". Two empty entries match.
bool TFmTRVPodwojneHaslo::HaslaZgodne() const { return EdHaslo1->GetText() == EdHaslo2->GetText(); }

void TFmTRVPodwojneHaslo::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdHaslo2) {
    // Enter in the second entry presses OK instead of moving the focus on; Ctrl+Enter there does
    // neither.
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
