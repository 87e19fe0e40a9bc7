/*
 * Asks in a small modal dialog which kind of device to add and gives the kind back as a number.
 * WybierzRodzajNowegoUrzadzenia checks the radio button of the incoming kind, shows the window and
 * reads the answer through Rodzaj. The same Rodzaj decides whether OK is enabled and whether Enter
 * may confirm, so the three agree on what counts as a choice.
 */
#include "devices/Fnowurz.h"

#include "controls/Velstbtn.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <memory>

TFmTRVNoweUrzadzenie::TFmTRVNoweUrzadzenie(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVNoweUrzadzenie");
  SetCaption("Nowe urządzenie...");
  SetBorderStyle(bsSingle);
  SetBorderIcons(TBorderIcons{biSystemMenu});
  SetClientWidth(260);
  SetClientHeight(150);

  StatBar->GetButtons()->AddRows(
      {{"OK", "Dalej", VK_F2, "", true}, {"Anuluj", "Rezygnacja", VK_ESCAPE, "", true}});

  // The window owns the radio buttons and frees them. Sharing it as parent also makes them one
  // group, in which checking one unchecks the others.
  auto radio = [this](const char* nazwa, const char* napis, int y) {
    auto* r = new TRadioButton(this);
    r->SetName(nazwa);
    r->SetParent(this);
    r->SetCaption(napis);
    r->SetBounds(24, y, 210, 21);
    r->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    r->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    return r;
  };
  RbWaga = radio("RbWaga", "&Waga", 14);
  RbSprawdzarka = radio("RbSprawdzarka", "&Sprawdzarka cen", 40);
  RbElektroEtykiety = radio("RbElektroEtykiety", "&Elektroniczne etykiety", 66);
  RbLicznik = radio("RbLicznik", "&Licznik klientów", 92);
}

// The numbers are device kinds, not positions: the third button gives 6 and the fourth 5.
int TFmTRVNoweUrzadzenie::Rodzaj() {
  if (RbWaga->GetChecked()) return 2;
  if (RbSprawdzarka->GetChecked()) return 4;
  if (RbElektroEtykiety->GetChecked()) return 6;
  if (RbLicznik->GetChecked()) return 5;
  return 0;
}

void TFmTRVNoweUrzadzenie::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == RbWaga || kontrolka == RbSprawdzarka || kontrolka == RbElektroEtykiety || kontrolka == RbLicznik) {
    // Enter must not move the focus on from a radio button. With a kind chosen it presses OK,
    // otherwise it stays put.
    przejdzDalej = false;
    if (Rodzaj() != 0)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVNoweUrzadzenie::UstawPrzyciski(TMStatusButtonBar* pasek) {
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    const bool wybrany = Rodzaj() != 0;
    ok->SetEnabled(wybrany);
    // The shortcut text names Enter only while Enter would confirm.
    ok->SetShortCutText(wybrany ? "F2, Enter" : "");
  }
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVNoweUrzadzenie::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] { return Rodzaj() != 0; });
}

bool WybierzRodzajNowegoUrzadzenia(std::uint8_t& rodzaj, TDmTRVWDWykazy*) {
  // A kind the dialog does not offer, such as 0 or 3, is replaced by 2 in the caller's variable,
  // and stays so after a cancel.
  if (rodzaj != 2 && rodzaj != 4 && rodzaj != 5 && rodzaj != 6) rodzaj = 2;
  std::unique_ptr<TFmTRVNoweUrzadzenie> okno(new TFmTRVNoweUrzadzenie(nullptr));
  okno->WczytajUstawieniaOkna("Okna\\NoweUrzadzenie", nullptr);
  okno->RbWaga->SetChecked(rodzaj == 2);
  okno->RbSprawdzarka->SetChecked(rodzaj == 4);
  okno->RbElektroEtykiety->SetChecked(rodzaj == 6);
  okno->RbLicznik->SetChecked(rodzaj == 5);
  okno->OdswiezKontrolki();
  const int wynik = okno->ShowModal();
  // The placement is stored before the result is looked at, so a cancelled dialog keeps its new
  // place too.
  okno->ZapiszUstawieniaOkna("Okna\\NoweUrzadzenie", nullptr);
  if (wynik != mrOk) return false;
  const int wybrany = okno->Rodzaj();
  if (wybrany == 0) return false;
  rodzaj = static_cast<std::uint8_t>(wybrany);
  return true;
}
