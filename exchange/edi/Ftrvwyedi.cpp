/*
 * Lets the user pick an EDI driver from a drop-down list and sets it as the converter of the given
 * data module. WybierzFormatEDI fills the combo, runs the dialog and applies the choice, while the
 * dialog class just routes Enter and the status buttons. When the list is not to be shown, the
 * function returns after the format check.
 */
#include "exchange/edi/Ftrvwyedi.h"

#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "controls/Velstbtn.h"
#include "devices/Utrvster.h"
#include "exchange/edi/Dtrvedi.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\WyborEDI";

}  // namespace

TFmTRVWyborEDI::TFmTRVWyborEDI(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  UstawDialogStaly(this, "FmTRVWyborEDI", "Wybierz format EDI", 320);

  DodajOkIAnuluj("Dalej", "Anuluj", "F2, Enter");
  StatBar->FindButton("Anuluj")->SetShortCutText("Esc");

  LblTyp = NowaEtykieta(this, this, "LblTyp", "Sterownik:", 10, 14);
  CbTyp = new TComboBox(this);
  CbTyp->SetName("CbTyp");
  CbTyp->SetParent(this);
  CbTyp->SetStyle(csDropDownList);
  CbTyp->SetBounds(84, 10, 226, 23);
  LblTyp->SetFocusControl(CbTyp);
  CbTyp->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  CbTyp->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  CbTyp->SetTabOrder(0);
  SetClientHeight(44 + StatBar->GetHeight());
}

void TFmTRVWyborEDI::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == CbTyp) {
    // The combo keeps the focus with Ctrl+Enter as well; plain Enter also presses OK.
    przejdzDalej = false;
    if (!ctrlEnter)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVWyborEDI::UstawPrzyciski(TMStatusButtonBar* pasek) { TFmTRVWDDlgBase::UstawPrzyciski(pasek); }

bool TFmTRVWyborEDI::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void WybierzFormatEDI(TDmTRVEDI* edi) {
  edi->SprawdzWyborFormatu(edi->PokazacListe);
  if (!edi->PokazacListe) return;
  auto okno = std::make_unique<TFmTRVWyborEDI>(nullptr);
  // Items are added in driver order, so the combo index is the driver number passed to
  // UstawKonwerter; a sorted list would break that.
  for (int i = 0; i < edi->LiczbaSterownikow(); ++i) okno->CbTyp->GetItems()->Add(edi->GetSterownik(i)->Sterownik->Nazwa);
  const int nr = edi->NumerKonwertera();
  // A converter number outside the list leaves the combo without a selection.
  okno->CbTyp->SetItemIndex(nr >= 0 && nr < okno->CbTyp->GetItems()->GetCount() ? nr : -1);
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  // Abort raises an exception, so the converter stays as it was and the caller's next steps are
  // skipped.
  if (!ok) Abort();
  int i = okno->CbTyp->GetItemIndex();
  if (i < 0 || i >= edi->LiczbaSterownikow()) i = 0;
  edi->UstawKonwerter(i);
}
