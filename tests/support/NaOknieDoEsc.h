#pragma once
// One turn at a modal window that Esc closes (a drop-down, a dialog): the
// window left open by the turn is closed with Esc, as a person would.
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace trvtest {

// The next modal form must be a TOkno; krok drives it.
template <class TOkno>
void NaOknieDoEsc(UiScript& script, std::function<void(TOkno*)> krok) {
  script.OnModal([krok](TCustomForm* f) {
    auto* okno = dynamic_cast<TOkno*>(f);
    ASSERT_NE(okno, nullptr);
    krok(okno);
    if (okno->GetModalResult() == mrNone) PressKey(okno, VK_ESCAPE);
  });
}

}  // namespace trvtest
