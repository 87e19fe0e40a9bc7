#include "framework/Ftrvrpdg.h"

#include "framework/Ftrvprot.h"

TFmTRVRapDlgBase::TFmTRVRapDlgBase(TComponent* AOwner) : TTRVDialogZPaskiem(AOwner) {}

TFmTRVRapDlgBase::~TFmTRVRapDlgBase() = default;

// The reduced protocol of the report dialogs: the moves commit nothing
// themselves, a grid is left from its edge rows without asking, and a memo
// keeps its arrows and its Enter.
void TFmTRVRapDlgBase::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  (void)Sender;
  Handled = false;
  if (!AButton) return;
  bool ruch = true;
  bool enter = true;
  bool dozwolonyPodczasEdycji = true;
  bool dozwolony = true;
  const bool poprzednie = AButton->HasName("PrevCtrl");
  const bool nastepne = AButton->HasName("NextCtrl");
  TWinControl* aktywna = GetAktywnaKontrolka();
  TMGridWindowLink* siatka = TRVSiatka(aktywna);
  auto* combo = dynamic_cast<TCustomComboBox*>(aktywna);

  if ((combo && combo->GetDroppedDown()) || (siatka && siatka->GridInExtendedEdition()) || TRVJestMenu(aktywna)) {
    ruch = enter = dozwolonyPodczasEdycji = dozwolony = false;
  } else if (siatka) {
    ruch = siatka->GridHasNoRows() || (siatka->GridOnFirstRow() && poprzednie) || (siatka->GridOnLastRow() && nastepne);
  } else if (dynamic_cast<TMemo*>(aktywna)) {
    // A memo keeps its arrows and its Enter.
    ruch = enter = false;
  }

  auto dalej = [&](bool naprzod) {
    if (TMGridWindowLink* s = TRVSiatka(GetAktywnaKontrolka())) s->HideEditorNoMove();
    PrzejdzDalej(naprzod);
  };
  if (poprzednie || nastepne) {
    if (!ruch) return;
    // The field is committed by its own exit handler.
    dalej(nastepne);
    Handled = true;
  } else if (AButton->HasName("Enter") || AButton->HasName("CtrlEnter")) {
    if (!enter) return;
    Handled = true;
    if (!aktywna) return;
    const bool ctrlEnter = AButton->HasName("CtrlEnter");
    bool przejdzDalej = !ctrlEnter;
    EnterWKontrolce(aktywna, przejdzDalej, ctrlEnter);
    if (przejdzDalej) dalej(true);
  } else {
    // The command takes what the user typed.
    if (dozwolonyPodczasEdycji && !TRVPrzyciskEdytora(AButton, siatka && siatka->GridEditingInNormalMode()))
      BeforeCommand();
    Handled = PrzyciskStatusu(AButton, dozwolonyPodczasEdycji, dozwolony);
  }
}
