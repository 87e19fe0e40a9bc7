#pragma once
// The Brask window on a real database: TRV_DB points to a fresh database in
// the test's folder, and the exceptions the window shows are recorded.
#include "export/Fmain.h"
#include "tests/support/OknoNaBazie.h"
#include "tests/support/PartieZapisu.h"

namespace trvtest {

class BraskTest : public OknoNaBazie<TFrmMain> {};

}  // namespace trvtest
