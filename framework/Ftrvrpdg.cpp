#include "framework/Ftrvrpdg.h"

#include "controls/Mgridwin.h"
#include "controls/Velstbtn.h"
#include "vcl/ui/StdCtrls.h"

namespace {

struct TPrzyciskUkryty {
  const char* nazwa;
  const char* tekst;
  WORD klawisz;
  TShiftState shift;
};

const TPrzyciskUkryty PrzyciskiUkryte[] = {
    {"PrevCtrl", "Poprz. pole", VK_UP, {}},
    {"NextCtrl", "Nast. pole", VK_DOWN, {}},
    {"Enter", "Zatw. pole", VK_RETURN, {}},
    {"CtrlEnter", "Zatw. pole", VK_RETURN, {ssCtrl}},
};

TMGridWindowLink* Siatka(TControl* kontrolka) { return dynamic_cast<TMGridWindowLink*>(kontrolka); }

}  // namespace

TFmTRVRapDlgBase::TFmTRVRapDlgBase(TComponent* AOwner) : TFmTRVRapBase(AOwner) {
  StatBar = new TMStatusButtonBar(this);
  StatBar->SetName("StatBar");
  StatBar->SetParent(this);
  StatBar->SetHelpShortCut(VK_F1);
  StatBar->OnButtonClick = [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    StatBarButtonClick(Sender, AButton, Handled);
  };
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  for (const TPrzyciskUkryty& p : PrzyciskiUkryte) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(p.nazwa);
    b->SetText(p.tekst);
    b->SetVisible(false);
    b->SetShortCut(ShortCut(p.klawisz, p.shift));
  }
  przyciski->EndUpdate();
}

TFmTRVRapDlgBase::~TFmTRVRapDlgBase() = default;

void TFmTRVRapDlgBase::Notification(TComponent* AComponent, TOperation Operation) {
  TFmTRVRapBase::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == StatBar) StatBar = nullptr;
}

void TFmTRVRapDlgBase::UstawStan() {
  if (!StatBar) return;
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  try {
    for (const TPrzyciskUkryty& p : PrzyciskiUkryte) {
      if (TMStatusButton* b = przyciski->Find(p.nazwa)) {
        b->SetEnabled(true);
        b->SetVisible(false);
      }
    }
    UstawPrzyciski(StatBar);
  } catch (...) {
    przyciski->EndUpdate();
    throw;
  }
  przyciski->EndUpdate();
}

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
  TMGridWindowLink* siatka = Siatka(aktywna);
  auto* combo = dynamic_cast<TCustomComboBox*>(aktywna);

  if ((combo && combo->GetDroppedDown()) || (siatka && siatka->GridInExtendedEdition())) {
    ruch = enter = dozwolonyPodczasEdycji = dozwolony = false;
  } else if (siatka) {
    ruch = siatka->GridHasNoRows() || (siatka->GridOnFirstRow() && poprzednie) || (siatka->GridOnLastRow() && nastepne);
  } else if (dynamic_cast<TMemo*>(aktywna)) {
    // A memo keeps its arrows and its Enter.
    ruch = enter = false;
  }

  auto dalej = [&](bool naprzod) {
    if (TMGridWindowLink* s = Siatka(GetAktywnaKontrolka())) s->HideEditorNoMove();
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
    Handled = PrzyciskStatusu(AButton, dozwolonyPodczasEdycji, dozwolony);
  }
}
