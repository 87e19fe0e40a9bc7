/*
 * Shows a modal dialog that collects a search text, a match mode and a name source, and hands them
 * back through reference arguments. The checked radio buttons are the whole state of the two
 * choices; F11 and F12 arrive as hidden status-bar buttons and move the check in PrzyciskStatusu.
 * Work on a radio button ends in UstawFokus, which posts a message to the dialog itself; Dispatch
 * passes it to WrocDoTekstu, which activates the text field. The caller's values change after an
 * OK with a non-empty text.
 */
#include "exchange/edi/Ftrvszedi.h"

#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\WyszukiwarkaEDI";

}  // namespace

TFmTRVWyszukiwarkaEDI::TFmTRVWyszukiwarkaEDI(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  UstawDialogStaly(this, "FmTRVWyszukiwarkaEDI", "Szukaj towarów o nazwie", 470);
  SetClientHeight(270);

  DodajOkIAnuluj("Szukaj pierwszej pozycji", "Rezygnacja", "F2, Enter");
  {
    TMStatusButtons* przyciski = StatBar->GetButtons();
    przyciski->BeginUpdate();
    // These buttons exist for their shortcuts: they stay invisible, and PrzyciskStatusu recognises
    // them by the names given here, so a renamed button would lose its key.
    auto ukryty = [przyciski](const char* nazwa, WORD klawisz) {
      TMStatusButton* b = przyciski->Add();
      b->SetName(nazwa);
      b->SetShortCut(ShortCut(klawisz, {}));
      b->SetVisible(false);
    };
    ukryty("JakSzukac", VK_F11);
    ukryty("GdzieSzukac", VK_F12);
    przyciski->EndUpdate();
  }

  // Each group of options gets a panel of its own because VCL radio buttons exclude one another
  // within one parent; on a shared parent, choosing a source would clear the match mode.
  auto panel = [this](const char* nazwa, int y, int h) {
    TPanel* p = NowyPanel(this, this, nazwa, alNone, bvLowered);
    p->SetBounds(8, y, 454, h);
    return p;
  };
  auto opcja = [this](TPanel* rodzic, const char* nazwa, const char* tekst, int y) {
    auto* r = new TRadioButton(this);
    r->SetName(nazwa);
    r->SetParent(rodzic);
    r->SetCaption(tekst);
    r->SetBounds(10, y, 436, 19);
    r->SetTabStop(false);
    r->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    r->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    r->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { RbMouseUp(s, b, sh, x, y); };
    return r;
  };

  LblJakSzukacS = NowaEtykieta(this, this, "LblJakSzukacS", "F11", 8, 10, 30);
  LblJakSzukac = NowaEtykieta(this, this, "LblJakSzukac", "Szukać nazwy:", 40, 10, 200);
  PanJakSzukac = panel("PanJakSzukac", 30, 46);
  RbPoczatek = opcja(PanJakSzukac, "RbPoczatek", "rozpoczynającej się od wpisanego tekstu", 3);
  RbFragment = opcja(PanJakSzukac, "RbFragment", "zawierającej wpisany tekst", 23);
  LblGdzieSzukacS = NowaEtykieta(this, this, "LblGdzieSzukacS", "F12", 8, 86, 30);
  LblGdzieSzukac = NowaEtykieta(this, this, "LblGdzieSzukac", "Szukać wśród:", 40, 86, 200);
  PanGdzieSzukac = panel("PanGdzieSzukac", 106, 66);
  RbEDI = opcja(PanGdzieSzukac, "RbEDI", "nazw odczytanych z pliku EDI", 3);
  RbBaza = opcja(PanGdzieSzukac, "RbBaza", "nazw odczytanych z bazy (gdy towar wybrany)", 23);
  RbOba = opcja(PanGdzieSzukac, "RbOba", "nazw z obu źródeł", 43);
  for (TLabel* l : {LblJakSzukacS, LblGdzieSzukacS}) l->GetFont()->SetStyle({fsBold});

  Lblfragment = NowaEtykieta(this, this, "Lblfragment", "Szukać tekstu:", 8, 185, 100);
  EdFragment = NowePoleOkna(this, this, "EdFragment", 112, 182, 350, 21);
  EdFragment->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  LblUwaga1 = NowaEtykieta(this, this, "LblUwaga1", "Zaznaczona zostanie pierwsza pozycja z towarem o pasującej nazwie.", 8, 216, 454);
  LblUwaga2 = NowaEtykieta(this, this, "LblUwaga2", "Wyszukiwanie kolejnej pozycji o pasującej nazwie - po przyciśnięciu Ctrl+N.", 8, 234, 454);
  for (TLabel* l : {LblUwaga1, LblUwaga2}) l->GetFont()->SetColor(clNavy);
  SetActiveControl(EdFragment);
}

void TFmTRVWyszukiwarkaEDI::UstawFokus() {
  // A VCL radio button takes TabStop back when it is checked, so clearing it once in the
  // constructor is not enough.
  for (TRadioButton* r : {RbPoczatek, RbFragment, RbEDI, RbBaza, RbOba}) r->SetTabStop(false);
  // Posted rather than done at once: the click or exit being handled finishes first, and the focus
  // moves afterwards.
  if (!WTrakcieZatwierdzania) PostMessage(this, WM_TRV_WROC_DO_TEKSTU, 0, 0);
}

void TFmTRVWyszukiwarkaEDI::RbMouseUp(TObject*, TMouseButton, TShiftState, int, int) { UstawFokus(); }

void TFmTRVWyszukiwarkaEDI::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_TRV_WROC_DO_TEKSTU)
    WrocDoTekstu(Message);
  else
    TFmTRVWDDlgBase::Dispatch(Message);
}

void TFmTRVWyszukiwarkaEDI::WrocDoTekstu(TMessage&) {
  // Tested again because a commit may have begun between the posting and the arrival of the
  // message.
  if (WTrakcieZatwierdzania) return;
  if (GetAktywnaKontrolka() != EdFragment) AktywujKontrolke(EdFragment);
}

bool TFmTRVWyszukiwarkaEDI::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  if (kontrolka == EdFragment) return true;
  return TFmTRVWDDlgBase::PrzejdzDoKontrolki(kontrolka, naprzod);
}

void TFmTRVWyszukiwarkaEDI::KontrolkaDoDanych(TWinControl* kontrolka) {
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
  if (kontrolka == EdFragment)
    UstawStan();
  else
    UstawFokus();
}

void TFmTRVWyszukiwarkaEDI::DaneDoKontrolki(TControl* kontrolka) {
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
  if (kontrolka != EdFragment) UstawFokus();
}

void TFmTRVWyszukiwarkaEDI::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka != EdFragment || ctrlEnter) {
    TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  // The focus is told to stay before OK is pressed; an OK refused for an empty text thus leaves
  // the user in the field.
  przejdzDalej = false;
  if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
}

void TFmTRVWyszukiwarkaEDI::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetEnabled(!EdFragment->GetText().empty());
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVWyszukiwarkaEDI::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK")) {
    // Repeats the condition of UstawPrzyciski, so an OK that comes by another way than the enabled
    // button cannot close the dialog with an empty text.
    if (!dozwolony || EdFragment->GetText().empty()) return false;
    SetModalResult(mrOk);
    return true;
  }
  // Flips between two states; with neither button checked the result is RbPoczatek.
  if (przycisk->HasName("JakSzukac")) {
    if (!dozwolony) return false;
    (RbPoczatek->GetChecked() ? RbFragment : RbPoczatek)->SetChecked(true);
    DaneDoKontrolki(EdFragment);
    return true;
  }
  // Goes round RbEDI, RbBaza, RbOba and back to RbEDI, which is also the choice when nothing is
  // checked.
  if (przycisk->HasName("GdzieSzukac")) {
    if (!dozwolony) return false;
    (RbEDI->GetChecked() ? RbBaza : RbBaza->GetChecked() ? RbOba : RbEDI)->SetChecked(true);
    DaneDoKontrolki(EdFragment);
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool PodajWzorzecSzukaniaEDI(AnsiString& tekst, bool& odPoczatku, bool& wPliku, bool& wBazie) {
  auto okno = std::make_unique<TFmTRVWyszukiwarkaEDI>(nullptr);
  // The flags map to one source button: wBazie false gives RbEDI whatever wPliku says, both true
  // give RbOba, wBazie alone gives RbBaza.
  okno->EdFragment->SetText(tekst);
  (odPoczatku ? okno->RbPoczatek : okno->RbFragment)->SetChecked(true);
  (!wBazie ? okno->RbEDI : wPliku ? okno->RbOba : okno->RbBaza)->SetChecked(true);
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // Saved before the result is examined, so the window settings are kept after a cancel too.
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  if (!ok || okno->EdFragment->GetText().empty()) return false;
  tekst = okno->EdFragment->GetText();
  odPoczatku = okno->RbPoczatek->GetChecked();
  // Each flag is the negation of the opposite single source, so RbOba yields true for both without
  // a case of its own.
  wPliku = !okno->RbBaza->GetChecked();
  wBazie = !okno->RbEDI->GetChecked();
  if (!wPliku && !wBazie) wPliku = wBazie = true;
  return true;
}
