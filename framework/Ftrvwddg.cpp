#include "framework/Ftrvwddg.h"

#include "framework/Ftrvprot.h"

TFmTRVWDDlgBase::TFmTRVWDDlgBase(TComponent* AOwner) : TFmTRVWDBase(AOwner) {
  StatBar = TRVNowyPasek(this);
  TRVPrzygotujPasek(StatBar, [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    StatBarButtonClick(Sender, AButton, Handled);
  });
}

TFmTRVWDDlgBase::~TFmTRVWDDlgBase() = default;

void TFmTRVWDDlgBase::DodajOkIAnuluj(const AnsiString& ok, const AnsiString& anuluj, const AnsiString& skrotOk) {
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

void TFmTRVWDDlgBase::Notification(TComponent* AComponent, TOperation Operation) {
  TFmTRVWDBase::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == StatBar) StatBar = nullptr;
}

void TFmTRVWDDlgBase::UstawStan() {
  if (!StatBar) return;
  TRVUstawStanPaska(StatBar, [this] { UstawPrzyciski(StatBar); });
}

void TFmTRVWDDlgBase::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  (void)Sender;
  TRVKlikPaska(*this, AButton, Handled, !EnterTylkoWKontrolce);
}
