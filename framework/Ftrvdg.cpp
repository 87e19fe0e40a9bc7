#include "framework/Ftrvdg.h"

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

// A line break before the caret (wstecz) or at or after it.
bool KoniecLiniiWMemo(TCustomMemo* memo, bool wstecz) {
  const std::string tekst = memo->GetText();
  // SelStart counts characters.
  size_t bajt = 0;
  for (int i = 0; i < memo->GetSelStart() && bajt < tekst.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(tekst[bajt]);
    bajt += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  }
  if (bajt > tekst.size()) bajt = tekst.size();
  if (wstecz) return tekst.find_first_of("\r\n") < bajt;
  return tekst.find_first_of("\r\n", bajt) != std::string::npos;
}

TMGridWindowLink* Siatka(TControl* kontrolka) { return dynamic_cast<TMGridWindowLink*>(kontrolka); }

}  // namespace

TFmTRVDlgBase::TFmTRVDlgBase(TComponent* AOwner) : TFmTRVBase(AOwner) {
  StatBar = new TMStatusButtonBar(this);
  StatBar->SetName("StatBar");
  StatBar->SetParent(this);
  StatBar->SetParentFont(false);
  StatBar->GetFont()->SetCharset(DEFAULT_CHARSET);
  StatBar->GetFont()->SetName("Arial");
  StatBar->GetFont()->SetHeight(-13);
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

TFmTRVDlgBase::~TFmTRVDlgBase() = default;

void TFmTRVDlgBase::Notification(TComponent* AComponent, TOperation Operation) {
  TFmTRVBase::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == StatBar) StatBar = nullptr;
}

void TFmTRVDlgBase::ZablokujPrzyciski() { ++LicznikBlokad; }

void TFmTRVDlgBase::OdblokujPrzyciski() { --LicznikBlokad; }

bool TFmTRVDlgBase::CzyPrzyciskiZablokowane() { return LicznikBlokad > 0; }

void TFmTRVDlgBase::UstawStan() {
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
    PoUstawieniuPrzyciskow(StatBar);
  } catch (...) {
    przyciski->EndUpdate();
    throw;
  }
  przyciski->EndUpdate();
}

void TFmTRVDlgBase::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  (void)Sender;
  Handled = false;
  if (!AButton || CzyPrzyciskiZablokowane()) return;
  bool ruch = true;
  bool enter = true;
  bool dozwolonyPodczasEdycji = true;
  bool dozwolony = true;
  const bool poprzednie = AButton->HasName("PrevCtrl");
  const bool nastepne = AButton->HasName("NextCtrl");
  TWinControl* aktywna = GetAktywnaKontrolka();
  TMGridWindowLink* siatka = Siatka(aktywna);
  auto* memo = dynamic_cast<TCustomMemo*>(aktywna);
  auto* combo = dynamic_cast<TCustomComboBox*>(aktywna);

  if ((combo && combo->GetDroppedDown()) || (siatka && siatka->GridInExtendedEdition())) {
    ruch = enter = dozwolonyPodczasEdycji = dozwolony = false;
  } else if (siatka) {
    if (poprzednie || nastepne) {
      const bool naprzod = nastepne;
      ruch = siatka->GridHasNoRows() || (siatka->GridOnFirstRow() && !naprzod) ||
             (siatka->GridOnLastRow() && naprzod);
      if (ruch) CzyOpuscicSiatke(ruch, aktywna, naprzod);
    } else {
      ruch = false;
    }
    dozwolony = !siatka->GridEditingInNormalMode();
  } else if (memo) {
    ruch = memo->GetSelLength() == 0;
    enter = !memo->GetWantReturns();
  }

  if (poprzednie || nastepne) {
    if (!ruch) return;
    if (aktywna && PrzejdzDoKontrolki(aktywna, nastepne)) {
      Handled = true;
      return;
    }
    // In a memo the arrows move the caret between its lines.
    if (memo && KoniecLiniiWMemo(memo, poprzednie)) return;
    if (siatka) siatka->HideEditorNoMove();
    ZatwierdzBiezacaKontrolke();
    PrzejdzDalej(nastepne);
    Handled = true;
  } else if (AButton->HasName("Enter") || AButton->HasName("CtrlEnter")) {
    if (!enter) return;
    Handled = true;
    const bool ctrlEnter = AButton->HasName("CtrlEnter");
    bool przejdzDalej = !ctrlEnter;
    // This family hears Enter with or without an active control.
    EnterWKontrolce(aktywna, przejdzDalej, ctrlEnter);
    if (przejdzDalej) {
      if (TMGridWindowLink* s = Siatka(GetAktywnaKontrolka())) s->HideEditorNoMove();
      ZatwierdzBiezacaKontrolke();
      PrzejdzDalej(true);
    }
  } else {
    Handled = PrzyciskStatusu(AButton, dozwolonyPodczasEdycji, dozwolony);
  }
}
