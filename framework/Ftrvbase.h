#pragma once
// TFmTRVBase: the older window base. It carries the same protocol between
// controls and data as TFmTRVWDBase (DaneDoKontrolki, KontrolkaDoDanych,
// GetTekstKontrolki, EnterWKontrolce, UstawPrzyciski, PrzyciskStatusu, the
// commits and refreshes, embedded windows, dialog keys, placement per user)
// and adds a lock on the command buttons, counted by the dialog it sits in.
// The families stay apart: this window delegates to and forwards to
// TFmTRVBase windows only.
#include "framework/Ftrvokno.h"

#include <functional>
#include <vector>

class TMGridWindowLink;

class TFmTRVBase : public TTRVOknoEdycji<TFmTRVBase> {
public:
  explicit TFmTRVBase(TComponent* AOwner);
  ~TFmTRVBase() override;

  // The button lock: forwarded to the enclosing window; at top level nothing
  // happens and the buttons are never locked.
  virtual void ZablokujPrzyciski();
  virtual void OdblokujPrzyciski();
  virtual bool CzyPrzyciskiZablokowane();
  // The command bar of the nearest dialog among this window and the windows around it; null when none.
  virtual TMStatusButtonBar* GetStatBar();
};

extern template class TTRVOkno<TFmTRVBase>;
extern template class TTRVOknoEdycji<TFmTRVBase>;
