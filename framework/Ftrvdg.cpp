#include "framework/Ftrvdg.h"

#include "framework/Ftrvprot.h"

TFmTRVDlgBase::TFmTRVDlgBase(TComponent* AOwner) : TTRVDialogZPaskiem(AOwner) {
  // This family's bar keeps a font of its own.
  StatBar->SetParentFont(false);
  StatBar->GetFont()->SetCharset(DEFAULT_CHARSET);
  StatBar->GetFont()->SetName("Arial");
  StatBar->GetFont()->SetHeight(-13);
}

TFmTRVDlgBase::~TFmTRVDlgBase() = default;

void TFmTRVDlgBase::ZablokujPrzyciski() { ++LicznikBlokad; }

void TFmTRVDlgBase::OdblokujPrzyciski() { --LicznikBlokad; }

bool TFmTRVDlgBase::CzyPrzyciskiZablokowane() { return LicznikBlokad > 0; }

void TFmTRVDlgBase::UstawStan() {
  if (!StatBar) return;
  TRVUstawStanPaska(StatBar, [this] {
    UstawPrzyciski(StatBar);
    PoUstawieniuPrzyciskow(StatBar);
  });
}

void TFmTRVDlgBase::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  (void)Sender;
  Handled = false;
  // The bar is deaf while its buttons are locked.
  if (AButton && CzyPrzyciskiZablokowane()) return;
  // This family hears Enter with or without an active control.
  TRVKlikPaska(*this, AButton, Handled, true);
}
