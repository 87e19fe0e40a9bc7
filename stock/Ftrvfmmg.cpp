/*
 * Edits a warehouse's name and, when parameter 4 is nonzero, a price choice whose stored value is
 * the combo index itself. The constructor reads the parameter once, and the flag then decides the
 * layout, the visibility of the combo and whether its value may be written back. DaneDoKontrolki
 * and KontrolkaDoDanych each handle one control per call and end in the base class.
 */
#include "stock/Ftrvfmmg.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "framework/Utrvform.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

TFmTRVFormularzMagazynu::TFmTRVFormularzMagazynu(TComponent* owner, TDmTRVMagazyn* magazyn)
    : TFmTRVFormularzNazwany(owner, magazyn, "Magazyn", 9), Magazyn(magazyn) {
  SetName("FmTRVFormularzMagazynu");
  CenySpWidoczne = Wykazy->GetParam(4, true)->GetAsInteger() != 0;
  SetClientWidth(450);
  SetClientHeight(CenySpWidoczne ? 84 : 70);
  // Without the price row the name sits at 14 in a height of 70; with it the rows start at 8 and
  // 34 in a height of 84.
  const int y = CenySpWidoczne ? 8 : 14;

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 52, y + 3, 60);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 230, y, 210, 21);
  LblNazwa->SetFocusControl(EdNazwa);

  LblCenySp = NowaEtykieta(this, this, "LblCenySp", "Zmiany cen sp. na dostawach:", 52, y + 29, 175);
  CbCenySp = NowaListaOkna(this, this, "CbCenySp", 230, y + 26, 140, 21);
  for (const char* s : {"<wszystkie>", "detaliczny", "hurtowy", "nocny"}) CbCenySp->GetItems()->Add(s);
  LblCenySp->SetVisible(CenySpWidoczne);
  CbCenySp->SetVisible(CenySpWidoczne);
  SetActiveControl(EdNazwa);
}

bool TFmTRVFormularzMagazynu::CzyEdycja() { return Wykazy->Baza->GetUprawnienia()->Contains(1); }

void TFmTRVFormularzMagazynu::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == EdNazwa) {
    if (CzyEdycja() && Trim(EdNazwa->GetText()) != Magazyn->GetNazwa()) Magazyn->UstawNazwe(EdNazwa->GetText());
  } else if (kontrolka == CbCenySp) {
    const int i = CbCenySp->GetItemIndex();
    // A hidden combo writes nothing, and -1 for no selection is dropped, so the cast to an
    // unsigned byte gets 0 to 3.
    if (CzyEdycja() && CenySpWidoczne && i >= 0 && i <= 3 && i != Magazyn->GetCenySp())
      Magazyn->UstawCenySp(static_cast<std::uint8_t>(i));
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzMagazynu::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(Magazyn->GetNazwa());
    EdNazwa->SetEnabled(CzyEdycja());
  } else if (kontrolka == CbCenySp) {
    CbCenySp->SetItemIndex(Magazyn->GetCenySp());
    CbCenySp->SetEnabled(CzyEdycja());
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzMagazynu::UstawTytul() {
  SetCaption(Magazyn->CzyNowy() ? AnsiString("Nowy magazyn") : "Magazyn [" + IntToStr(Magazyn->GetId()) + "]");
}
