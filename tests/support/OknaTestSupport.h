#pragma once
// What the tests of the product's windows repeat around UiTest: progress
// windows that pass by themselves, the user's rights set in the database,
// and one turn at a modal form of a known class.
#include "framework/Ftrvprgr.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <functional>
#include <string>
#include <vector>

namespace trvtest {

// From now on progress windows shown modally pass without a turn of the
// person; tura, when given, sees each one first.
inline void PrzepuszczajPostep(std::function<void(TFmTRVProgress*)> tura = nullptr) {
  auto zwykly = Application->Script.ModalHook;
  Application->Script.ModalHook = [zwykly, tura](TCustomForm* f) {
    auto* postep = dynamic_cast<TFmTRVProgress*>(f);
    if (!postep) return zwykly(f);
    if (tura) tura(postep);
    return true;
  };
}

// The rights of the logged-in user are exactly prawa (every other row goes).
inline void NadajPrawa(TTRVBazaDanych& baza, const std::vector<int>& prawa) {
  baza.ExecSQL("delete from Uprawnienie");
  for (int x : prawa)
    baza.ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(baza.GetUzId()) + ", " +
                 std::to_string(x) + ")");
  baza.OdswiezDaneUzytkownika();
}

// The next modal form must be a TOkno: krok drives it, and a form it leaves
// open is cancelled.
template <class TOkno>
void NaOknie(UiScript& script, std::function<void(TOkno*)> krok) {
  script.OnModal([krok](TCustomForm* f) {
    auto* okno = dynamic_cast<TOkno*>(f);
    ASSERT_NE(okno, nullptr);
    Application->ProcessMessages();
    krok(okno);
    if (okno->GetModalResult() == mrNone) okno->SetModalResult(mrCancel);
  });
}

}  // namespace trvtest
