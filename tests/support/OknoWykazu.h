#pragma once
// A list's window in a test: made by the list and set up, then shown
// modally with the person's turn.
#include "tests/support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace trvtest {

// A TOkno of the list in the mode, set up and refreshed as the list does.
template <class TOkno, class TLista>
std::unique_ptr<TOkno> OtworzWykaz(TLista* lista, std::uint8_t tryb = 0) {
  std::unique_ptr<TOkno> okno(dynamic_cast<TOkno*>(lista->UtworzWykaz(tryb)));
  EXPECT_NE(okno, nullptr);
  okno->Inicjuj(true);
  return okno;
}

// Shows the window modally with the person's turn; a window krok leaves open
// is cancelled. Answers the window's modal result.
template <class TOkno>
int PokazWykaz(UiScript& script, TOkno* okno, std::type_identity_t<std::function<void(TOkno*)>> krok) {
  script.OnModal([okno, krok](TCustomForm*) {
    krok(okno);
    if (okno->GetModalResult() == 0) okno->SetModalResult(mrCancel);
  });
  return okno->ShowModal();
}

}  // namespace trvtest
