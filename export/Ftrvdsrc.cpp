/*
 * Asks in a small modal window which of two document sources a run works on, and keeps the answer
 * with the window's stored settings. WybierzZrodloDokumentow puts the last choice into the radio
 * buttons, shows the window and reads the buttons back after it closes. While it is open, the
 * overrides deal with focus moves and Enter on the two radio buttons themselves and leave the rest
 * to the base class.
 */
#include "export/Ftrvdsrc.h"

#include "controls/Velstbtn.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <memory>

namespace {

const char* const KluczZrodla = "Okna\\ZrodloDokRozliczanych";

}  // namespace

TFmTRVZrodloDokumentow::TFmTRVZrodloDokumentow(TComponent* AOwner) : TFmTRVDlgBase(AOwner) {
  SetName("FmTRVZrodloDokumentow");
  SetCaption("Źródło dokumentów");
  SetBorderStyle(bsSingle);
  SetBorderIcons(TBorderIcons{biSystemMenu});
  SetClientWidth(330);
  SetClientHeight(140);

  DodajOkIAnuluj("OK", "Anuluj", "F2, Enter");

  LblPyt1 = new TLabel(this);
  LblPyt1->SetName("LblPyt1");
  LblPyt1->SetParent(this);
  LblPyt1->SetAutoSize(false);
  LblPyt1->SetAlignment(taCenter);
  LblPyt1->SetBounds(8, 12, 314, 16);
  LblPyt1->SetCaption("Rozliczanie dokumentów przez dokument zbiorczy");

  LblPyt2 = new TLabel(this);
  LblPyt2->SetName("LblPyt2");
  LblPyt2->SetParent(this);
  LblPyt2->SetBounds(24, 40, 120, 16);
  LblPyt2->SetCaption("Pokaż listę:");

  auto opcja = [this](const char* nazwa, const char* tekst, int gora, int kolejnosc) {
    auto* rb = new TRadioButton(this);
    rb->SetName(nazwa);
    rb->SetParent(this);
    rb->SetBounds(40, gora, 270, 17);
    rb->SetCaption(tekst);
    rb->SetTabOrder(kolejnosc);
    rb->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    rb->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    return rb;
  };
  RbWlasne = opcja("RbWlasne", "&własnych dokumentów centrali", 62, 0);
  RbRepliki = opcja("RbRepliki", "&replik dokumentów ze sklepów", 86, 1);
}

TFmTRVZrodloDokumentow::~TFmTRVZrodloDokumentow() = default;

bool TFmTRVZrodloDokumentow::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  if (kontrolka == RbWlasne) {
    if (naprzod) AktywujKontrolke(RbRepliki);
    // True is returned even when the focus stays put, so the base class is not asked to move it:
    // Up on RbWlasne does nothing.
    return true;
  }
  if (kontrolka == RbRepliki) {
    if (!naprzod) AktywujKontrolke(RbWlasne);
    return true;
  }
  return TFmTRVDlgBase::PrzejdzDoKontrolki(kontrolka, naprzod);
}

void TFmTRVZrodloDokumentow::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == RbWlasne || kontrolka == RbRepliki) UstawStan();
  TFmTRVDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVZrodloDokumentow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == RbWlasne || kontrolka == RbRepliki) {
    // Cleared before ctrlEnter is tested, so the base class also receives false after Ctrl+Enter.
    // Plain Enter ends here once OK has been clicked.
    przejdzDalej = false;
    if (!ctrlEnter) {
      StatBar->ButtonByName("OK")->DoClick();
      return;
    }
  }
  TFmTRVDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVZrodloDokumentow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (pasek == StatBar)
    if (TMStatusButton* ok = pasek->FindButton("OK")) ok->SetEnabled(RbWlasne->GetChecked() || RbRepliki->GetChecked());
  TFmTRVDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVZrodloDokumentow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // OK waits for one source chosen.
  if (przycisk->HasName("OK") && RbWlasne->GetChecked() == RbRepliki->GetChecked()) return false;
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool WybierzZrodloDokumentow(bool& repliki) {
  // The null owner leaves the window to the unique_ptr alone. It has to outlive ShowModal, because
  // the radio buttons are read after the window closes.
  std::unique_ptr<TFmTRVZrodloDokumentow> okno(new TFmTRVZrodloDokumentow(nullptr));
  TVelListOfIntegers parametry(100);
  okno->WczytajUstawieniaOkna(KluczZrodla, &parametry);
  // With no stored value the choice is -1: neither button gets checked, and OK stays refused until
  // the user picks one.
  int wybor = parametry.GetCount() > 0 ? parametry.GetValues(0) : -1;
  okno->RbWlasne->SetChecked(false);
  okno->RbRepliki->SetChecked(false);
  if (wybor == 0) okno->RbWlasne->SetChecked(true);
  else if (wybor == 1) okno->RbRepliki->SetChecked(true);
  okno->OdswiezKontrolki();
  bool wynik = okno->ShowModal() == mrOk;
  if (wynik) {
    const bool wlasne = okno->RbWlasne->GetChecked();
    const bool zRepliki = okno->RbRepliki->GetChecked();
    if (wlasne && !zRepliki) {
      repliki = false;
      wybor = 0;
    } else if (zRepliki && !wlasne) {
      repliki = true;
      wybor = 1;
    } else {
      // Both or neither checked counts as no answer, even after mrOk; repliki and wybor keep their
      // values.
      wynik = false;
    }
  }
  // The settings are written after a cancel too. wybor then still holds the value read at the
  // start, so a stored 1 stays 1.
  parametry.Clear();
  parametry.Add(wybor);
  okno->ZapiszUstawieniaOkna(KluczZrodla, &parametry);
  return wynik;
}
