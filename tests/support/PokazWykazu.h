#pragma once
// A list window shown modally with the person's turn, then its settings
// stored as closing the window stores them.
#include "framework/Ftrvwyk.h"
#include "tests/support/OknoWykazu.h"
#include "tests/support/UiTestSupport.h"

#include <functional>

namespace trvtest {

// A window krok leaves open is cancelled; answers the window's modal result.
template <class TOkno>
int PokazIZapiszUstawienia(UiScript& script, TOkno* okno, std::function<void(TOkno*)> krok) {
  const int wynik = PokazWykaz(script, okno, krok);
  okno->ZapiszUstawieniaWykazu();
  return wynik;
}

}  // namespace trvtest
