#pragma once
// What the tests of the drop-downs under an opener repeat; the tests open
// them under an opener at (500, 100, 22 x 21) on the screen.
#include "controls/Velgrid.h"
#include "framework/Ftrvdrpp.h"
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

namespace trvtest {

// A space on a row ticks or unticks its check box.
inline void Przelacz(TFmTRVDrzewkoPodPrzyciskiem* d, int wiersz) {
  d->GrTree->SetFocus();
  d->GrTree->SetSelRow(wiersz);
  PressKey(d->GrTree, VK_SPACE);
}

// A second click on the opener: its point is over the opener (20 to the
// right is not), the press keeps the drop-down open, the release confirms.
inline void KliknijNaOtwierajacym(TFmTRVDrzewkoPodPrzyciskiem* d) {
  const TPoint p = d->ScreenToClient(TPoint(510, 110));
  EXPECT_TRUE(d->CzyNadPrzyciskiem(p.X, p.Y));
  EXPECT_FALSE(d->CzyNadPrzyciskiem(p.X + 20, p.Y));
  MouseAt(d, MouseAction::Move, p.X, p.Y);
  MouseAt(d, MouseAction::Press, p.X, p.Y);
  EXPECT_EQ(d->GetModalResult(), mrNone);
  MouseAt(d, MouseAction::Release, p.X, p.Y);
}

// A press beside the opener and a release over it, which confirm nothing.
inline void WcisnijObokPuscNaOtwierajacym(TFmTRVDrzewkoPodPrzyciskiem* d) {
  const TPoint p = d->ScreenToClient(TPoint(510, 110));
  MouseAt(d, MouseAction::Press, p.X + 40, p.Y);
  MouseAt(d, MouseAction::Release, p.X, p.Y);
}

}  // namespace trvtest
