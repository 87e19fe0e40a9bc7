#pragma once
// TFmTRVWDBase: the base of every window. Its controls keep no data: the
// window moves each value between a control and its data through virtual
// operations a derived window overrides for its own controls (DaneDoKontrolki,
// KontrolkaDoDanych, GetTekstKontrolki, EnterWKontrolce, UstawPrzyciski,
// PrzyciskStatusu); the base decides when they run, guards against re-entry,
// puts a refused value back and focuses its control, hands controls of
// embedded windows to those windows, and keeps the window's placement per
// user in the registry.
#include "framework/Ftrvokno.h"

#include <functional>
#include <vector>

class TMGridWindowLink;
class TSpeedButton;

class TFmTRVWDBase : public TTRVOknoEdycji<TFmTRVWDBase> {
public:
  explicit TFmTRVWDBase(TComponent* AOwner);
  ~TFmTRVWDBase() override;

  // Focuses the next (or previous) control in tab order, checking tab stops.
  void PrzejdzDoNastepnej(bool naprzod);
  // Presses the button visibly and runs its click handler; true when it ran
  // and the button's Tag is not 0.
  bool KliknijPrzycisk(TSpeedButton* przycisk);

  // The grid side of a control (a grid or single-field editor of the library), or null.
  static TMGridWindowLink* Siatka(TControl* kontrolka);
  // The registry key of the window settings, without the root's leading "\".
  static AnsiString KluczUstawien(const AnsiString& klucz);
};

extern template class TTRVOkno<TFmTRVWDBase>;
extern template class TTRVOknoEdycji<TFmTRVWDBase>;
