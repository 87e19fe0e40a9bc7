/*
 * Gives three dialog families one command bar and the usual confirm and cancel pair. The
 * constructor makes the bar and sends its clicks to the concrete dialog, which may pass them to
 * PrzyciskOkAnuluj; that method recognises the buttons by the names DodajOkIAnuluj gave them. The
 * explicit instantiations at the end allow the bodies to stay out of the header, so a further
 * family needs its own line there.
 */
#include "framework/Ftrvdlgp.h"

#include "framework/Ftrvdg.h"
#include "framework/Ftrvprot.h"
#include "framework/Ftrvrpdg.h"
#include "framework/Ftrvwddg.h"

template <class TOkno, class TDialog>
TTRVDialogZPaskiem<TOkno, TDialog>::TTRVDialogZPaskiem(TComponent* AOwner) : TOkno(AOwner) {
  StatBar = TRVNowyPasek(this);
  TRVPrzygotujPasek(StatBar, [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    // The cast is valid only if TDialog is the class derived from this template instance.
    static_cast<TDialog*>(this)->StatBarButtonClick(Sender, AButton, Handled);
  });
}

template <class TOkno, class TDialog>
void TTRVDialogZPaskiem<TOkno, TDialog>::UstawStan() {
  // StatBar is null once Notification has seen the bar removed, so a late refresh does nothing.
  if (!StatBar) return;
  TRVUstawStanPaska(StatBar, [this] { this->UstawPrzyciski(StatBar); });
}

template <class TOkno, class TDialog>
void TTRVDialogZPaskiem<TOkno, TDialog>::DodajOkIAnuluj(const AnsiString& ok, const AnsiString& anuluj,
                                                        const AnsiString& skrotOk) {
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  TMStatusButton* przyciskOk = przyciski->Add();
  przyciskOk->SetName("OK");
  przyciskOk->SetText(ok);
  przyciskOk->SetShortCut(ShortCut(VK_F2, {}));
  if (!skrotOk.empty()) przyciskOk->SetShortCutText(skrotOk);
  TMStatusButton* przyciskAnuluj = przyciski->Add();
  przyciskAnuluj->SetName("Anuluj");
  przyciskAnuluj->SetText(anuluj);
  przyciskAnuluj->SetShortCut(ShortCut(VK_ESCAPE, {}));
  przyciski->EndUpdate();
}

template <class TOkno, class TDialog>
bool TTRVDialogZPaskiem<TOkno, TDialog>::PrzyciskOkAnuluj(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                          bool dozwolony, const std::function<bool()>& zamknac) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    this->ZatwierdzKontrolki();
    // The fields are committed first, so zamknac judges the entered values. If it answers false
    // the dialog stays open, yet the press still counts as handled.
    if (!zamknac || zamknac()) this->SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    this->SetModalResult(mrCancel);
    return true;
  }
  return TOkno::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

template <class TOkno, class TDialog>
void TTRVDialogZPaskiem<TOkno, TDialog>::Notification(TComponent* AComponent, TOperation Operation) {
  TOkno::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == StatBar) StatBar = nullptr;
}

template class TTRVDialogZPaskiem<TFmTRVBase, TFmTRVDlgBase>;
template class TTRVDialogZPaskiem<TFmTRVWDBase, TFmTRVWDDlgBase>;
template class TTRVDialogZPaskiem<TFmTRVRapBase, TFmTRVRapDlgBase>;
