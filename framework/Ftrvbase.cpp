#include "framework/Ftrvbase.h"

#include "framework/Ftrvdg.h"

TFmTRVBase::TFmTRVBase(TComponent* AOwner) : TTRVOknoEdycji(AOwner) {}

TFmTRVBase::~TFmTRVBase() = default;

// The lock of the command buttons is this family's own: a dialog counts it.
void TFmTRVBase::ZablokujPrzyciski() {
  if (auto* o = OknoNadrzedne()) o->ZablokujPrzyciski();
}

void TFmTRVBase::OdblokujPrzyciski() {
  if (auto* o = OknoNadrzedne()) o->OdblokujPrzyciski();
}

bool TFmTRVBase::CzyPrzyciskiZablokowane() {
  if (auto* o = OknoNadrzedne()) return o->CzyPrzyciskiZablokowane();
  return false;
}

TMStatusButtonBar* TFmTRVBase::GetStatBar() {
  // The windows around an embedded one are among its parents.
  for (TControl* c = this; c; c = c->GetParent())
    if (auto* d = dynamic_cast<TFmTRVDlgBase*>(c)) return d->StatBar;
  return nullptr;
}
