/*
 * Gives windows their common base by passing most calls to the shared protocol helpers and playing
 * a button press on screen before its handler runs.
 */
#include "framework/Ftrvwdbs.h"

#include "framework/Ftrvprot.h"
#include "vcl/ui/Buttons.h"

TFmTRVWDBase::TFmTRVWDBase(TComponent* AOwner) : TTRVOknoEdycji(AOwner) {}

TFmTRVWDBase::~TFmTRVWDBase() = default;

TMGridWindowLink* TFmTRVWDBase::Siatka(TControl* kontrolka) { return TRVSiatka(kontrolka); }

AnsiString TFmTRVWDBase::KluczUstawien(const AnsiString& klucz) { return TRVKluczUstawien(klucz); }

void TFmTRVWDBase::PrzejdzDoNastepnej(bool naprzod) { PrzejdzDalej(naprzod); }

bool TFmTRVWDBase::KliknijPrzycisk(TSpeedButton* przycisk) {
  if (!przycisk || !przycisk->GetEnabled() || !przycisk->OnClick) return false;
  przycisk->SetAllowAllUp(true);
  // A speed button stays down only inside a group; the group is dropped again before the handler,
  // and after an exception.
  przycisk->SetGroupIndex(1001);
  try {
    przycisk->SetDown(true);
    przycisk->Repaint();
    Sleep(100);
    przycisk->SetDown(false);
  } catch (...) {
    przycisk->SetGroupIndex(0);
    throw;
  }
  przycisk->SetGroupIndex(0);
  przycisk->OnClick(przycisk);
  return przycisk->GetTag() != 0;
}
