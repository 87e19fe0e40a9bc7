#include "framework/Ftrvwddg.h"

#include "framework/Ftrvprot.h"

TFmTRVWDDlgBase::TFmTRVWDDlgBase(TComponent* AOwner) : TFmTRVWDBase(AOwner) {
  StatBar = TRVNowyPasek(this);
  TRVPrzygotujPasek(StatBar, [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    StatBarButtonClick(Sender, AButton, Handled);
  });
}

TFmTRVWDDlgBase::~TFmTRVWDDlgBase() = default;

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
