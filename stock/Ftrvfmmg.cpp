#include "stock/Ftrvfmmg.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

TFmTRVFormularzMagazynu::TFmTRVFormularzMagazynu(TComponent* owner, TDmTRVMagazyn* magazyn)
    : TFmTRVFormularzElementu(owner, magazyn), Magazyn(magazyn) {
  SetName("FmTRVFormularzMagazynu");
  CenySpWidoczne = Wykazy->GetParam(4, true)->GetAsInteger() != 0;
  SetClientWidth(450);
  SetClientHeight(CenySpWidoczne ? 84 : 70);
  const int y = CenySpWidoczne ? 8 : 14;

  LblNazwa = new TLabel(this);
  LblNazwa->SetName("LblNazwa");
  LblNazwa->SetParent(this);
  LblNazwa->SetCaption("Nazwa:");
  LblNazwa->SetBounds(52, y + 3, 60, 17);
  EdNazwa = new TEdit(this);
  EdNazwa->SetName("EdNazwa");
  EdNazwa->SetParent(this);
  EdNazwa->SetBounds(230, y, 210, 21);
  EdNazwa->SetTabStop(true);
  EdNazwa->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblNazwa->SetFocusControl(EdNazwa);

  LblCenySp = new TLabel(this);
  LblCenySp->SetName("LblCenySp");
  LblCenySp->SetParent(this);
  LblCenySp->SetCaption("Zmiany cen sp. na dostawach:");
  LblCenySp->SetBounds(52, y + 29, 175, 17);
  CbCenySp = new TTRVComboBox(this);
  CbCenySp->SetName("CbCenySp");
  CbCenySp->SetParent(this);
  CbCenySp->SetBounds(230, y + 26, 140, 21);
  CbCenySp->SetTabStop(true);
  for (const char* s : {"<wszystkie>", "detaliczny", "hurtowy", "nocny"}) CbCenySp->GetItems()->Add(s);
  CbCenySp->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  CbCenySp->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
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
