#pragma once
// The person's turn at the next modal form of a known class, and nothing
// more: no messages pumped first, nothing closed after.
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace trvtest {

// The next modal form must be a TOkno; krok drives it.
template <class TOkno>
void NaNastepnymOknie(UiScript& script, std::function<void(TOkno*)> krok) {
  script.OnModal([krok](TCustomForm* f) {
    if (auto* okno = dynamic_cast<TOkno*>(f)) krok(okno);
    else FAIL() << "the modal form is no " << typeid(TOkno).name();
  });
}

}  // namespace trvtest
