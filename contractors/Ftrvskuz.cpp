/*
 * Shows the users assigned to a shop in a grid without cell editing and lets them be picked or
 * removed through the status bar buttons. The rows live in the contractor element, not in the
 * window: the grid asks it for each text, and after a change DaneDoKontrolki sets the row count
 * anew. OK takes the rows into the accepted set UzytkownicySklepu, and EdytujUzytkownikowSklepu
 * then rebuilds the rows from that set whichever way the dialog was left.
 */
#include "contractors/Ftrvskuz.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvkont.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QImage>
#include "vcl/ui/StdCtrls.h"

#include <memory>

TFmTRVSklepPowUz::TFmTRVSklepPowUz(TComponent* owner, TDmTRVKontrahent* kontrahent)
    : TFmTRVFormularzElementu(owner, kontrahent) {
  SetName("FmTRVSklepPowUz");
  SetCaption("Przydział");
  SetClientWidth(380);
  SetClientHeight(300 + StatBar->GetHeight());

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // The base form's buttons are found by name and relabelled, each skipped when it is not there.
  // The names themselves stay as they are, since PrzyciskStatusu goes by them.
  if (TMStatusButton* ok = przyciski->Find("OK")) {
    ok->SetText("Zapis i Wyjscie");
    ok->SetShortCut(ShortCut(VK_F2, {}));
  }
  if (TMStatusButton* zastosuj = przyciski->Find("Zastosuj")) {
    zastosuj->SetText("Ustaw");
    zastosuj->SetShortCut(ShortCut(VK_F2, TShiftState{ssShift}));
  }
  if (TMStatusButton* anuluj = przyciski->Find("Anuluj")) {
    anuluj->SetText("Wyjście");
    anuluj->SetShortCut(ShortCut(VK_ESCAPE, {}));
  }
  if (TMStatusButton* ctrlEnter = przyciski->Find("CtrlEnter")) ctrlEnter->SetText("Usuń");
  // The one button added here; UstawPrzyciski and PrzyciskStatusu find it by the name "Delete".
  TMStatusButton* usun = przyciski->Add();
  usun->SetName("Delete");
  usun->SetText("Usuń");
  usun->SetShortCut(ShortCut(VK_DELETE, {}));
  przyciski->EndUpdate();

  LblPrzydzial = NowaEtykieta(this, this, "LblPrzydzial", "Przydział użytkowników do sklepu:", 48, 14, 320);

  PanUzytkownicy = NowyPanel(this, this, "PanUzytkownicy", alNone, bvLowered);
  PanUzytkownicy->SetBounds(8, 44, 364, 250);

  MHeader1 = NowyNaglowek(this, PanUzytkownicy, "MHeader1", alTop);
  DodajSekcje(MHeader1, "SklepNazwa", "Nazwa Użytkownika", 340, maLeftTop, false);

  GRSklepUz = NowaSiatka<TMTextGrid>(this, PanUzytkownicy, "GRSklepUz", alClient);
  GRSklepUz->SetHeader(MHeader1);
  GRSklepUz->SetMode(mgmStatic);
  GRSklepUz->SetStyle(mgsRowSelect);
  GRSklepUz->SetThumbTracking(true);
  GRSklepUz->SetTabStop(true);
  // The grid is given no texts to keep: row r shows user r of the element, so the row count must
  // follow each change made there. Columns other than 0 and negative rows give an empty text.
  GRSklepUz->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) {
    t = c == 0 && r >= 0 ? GetKontrahent()->GetNazwaUzytkownikaSklepu(r) : AnsiString();
  };
  GRSklepUz->OnGetEditStyle = [](TMCustomGrid*, int, int, TMEditStyle& es, bool& allow) {
    es = mesStatic;
    allow = false;
  };
  GRSklepUz->OnGetColors = [](TMCustomGrid*, int, int, TColor&, TColor& tekst, bool podswietlony) {
    tekst = podswietlony ? clSilver : clGrayText;
  };
  GRSklepUz->OnGetImages = [](TMCustomGrid*, int, int&, int&, int& obraz, int&, bool) { obraz = 1; };
  GRSklepUz->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GRSklepUzKeyDown(s, k, sh); };
  GRSklepUz->OnButtonClick = [](TMCustomGrid*, int, int, bool&) {};
  GRSklepUz->OnSelectCell = [this](TObject*) { UstawStan(); };
  SetActiveControl(GRSklepUz);

  // Comes last because it needs the finished grid, to which it gives the row count and the images.
  DaneDoKontrolki(GRSklepUz);
}

// The cast holds because the constructor accepts no other element than a TDmTRVKontrahent.
TDmTRVKontrahent* TFmTRVSklepPowUz::GetKontrahent() const { return static_cast<TDmTRVKontrahent*>(Element); }

bool TFmTRVSklepPowUz::CzyEdycja() {
  // KontrolaCentralna may be null, so it is tested before its flag is read; without it right 0
  // alone decides.
  if (Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzUzytK) return false;
  return Wykazy->Baza->GetUprawnienia()->Contains(0);
}

void TFmTRVSklepPowUz::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = 1;
  ikona2 = GetKontrahent()->GetAktywny() ? -1 : 0;
}

void TFmTRVSklepPowUz::UstawTytul() { SetCaption("Ustaw użytkowników"); }

void TFmTRVSklepPowUz::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GRSklepUz) {
    GRSklepUz->SetReadOnly(!CzyEdycja());
    GRSklepUz->SetImages(Wykazy->ImLWykazy);
    GRSklepUz->SetRows(GetKontrahent()->GetIloscUzytkownikowSklepu());
    // Repaints even when the row count is unchanged, as one user may have replaced another.
    GRSklepUz->Invalidate();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVSklepPowUz::UstawPrzyciski(TMStatusButtonBar* pasek) {
  UstawPrzyciskPaska(pasek, "Zastosuj", CzyEdycja(), true);
  if (TMStatusButton* usun = pasek->FindButton("Delete")) usun->SetEnabled(CzyEdycja());
}

bool TFmTRVSklepPowUz::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("Zastosuj")) {
    // Both changing buttons test CzyEdycja themselves and do not rely on having been disabled by
    // UstawPrzyciski.
    if (!dozwolony || !CzyEdycja()) return false;
    GetKontrahent()->WybierzUzytkownikowSklepu();
    DaneDoKontrolki(GRSklepUz);
    return true;
  }
  if (przycisk->HasName("Delete")) {
    if (!dozwolony || !CzyEdycja()) return false;
    GetKontrahent()->UsunUzytkownikaSklepu(GRSklepUz->GetSelRow());
    DaneDoKontrolki(GRSklepUz);
    return true;
  }
  if (przycisk->HasName("OK")) {
    // The rows must become the accepted set before the dialog ends, because
    // EdytujUzytkownikowSklepu reads that set right after ShowModal.
    GetKontrahent()->PobierzUzytkownikowSklepu(GetKontrahent()->UzytkownicySklepu);
    SetModalResult(mrOk);
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVSklepPowUz::GRSklepUzKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (!CzyEdycja() || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt) || Shift.Contains(ssShift)) return;
  // Numeric plus and minus change no assignment here; both move the selection one row down. With 3
  // rows, selection 1 goes to 2, and from 2 it stays, as 2 + 1 < 3 fails.
  if (Key != VK_ADD && Key != VK_SUBTRACT) return;
  const int wiersz = GRSklepUz->GetSelRow();
  GRSklepUz->InvalidateRowEx(wiersz);
  if (wiersz + 1 < GRSklepUz->GetRows()) GRSklepUz->SetSelRow(wiersz + 1);
  UstawStan();
  // A zeroed key counts as handled and is not processed further.
  Key = 0;
}

void OpisUzytkownikowSklepu(TDmTRVKontrahent* kontrahent, AnsiString& etykieta, AnsiString& tekst) {
  TVelSetOfIntegers idy(100);
  kontrahent->GetUzytkownicySklepu(&idy);
  // The count comes from the id set but the single name from row 0, so the set and the rows have
  // to agree when this is called.
  const int ile = idy.GetCount();
  etykieta = ile == 1 ? "Użytkownik:" : "Użytkownicy:";
  if (ile == 0)
    tekst = "<brak>";
  else if (ile == 1)
    tekst = kontrahent->GetNazwaUzytkownikaSklepu(0);
  else
    tekst = "Wybrano: " + IntToStr(ile);
}

void EdytujUzytkownikowSklepu(TDmTRVKontrahent* kontrahent) {
  auto dialog = std::make_unique<TFmTRVSklepPowUz>(nullptr, kontrahent);
  dialog->OdswiezKontrolki();
  dialog->ShowModal();
  // The result of ShowModal is not needed: after OK the accepted set matches the rows, after any
  // other exit it still holds the earlier users. A copy is passed, so the element does not rebuild
  // its rows from its own member.
  TVelSetOfIntegers przyjeci(100);
  przyjeci.CopySet(kontrahent->UzytkownicySklepu);
  kontrahent->UstawUzytkownikowSklepu(&przyjeci);
}
