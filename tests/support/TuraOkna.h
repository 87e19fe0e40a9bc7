#pragma once
// The person's turn at the next modal window of a test: the window of the
// expected class with one of its controls focused.
#include "tests/support/UiTestSupport.h"

#include "vcl/ui/Forms.h"

#include <functional>

namespace trvtest {

// The next modal show must be a TOkno: its control fokus (a member pointer,
// e.g. &TOkno::GrDane) is focused, then the person's turn tura runs; with
// anulujOtwarte a window the turn leaves open is cancelled.
template <class TOkno, class TFokus>
void TuraNaOknie(UiScript& script, TFokus fokus, std::function<void(TOkno*)> tura, bool anulujOtwarte = false) {
  script.OnModal([fokus, tura, anulujOtwarte](TCustomForm* f) {
    auto* o = dynamic_cast<TOkno*>(f);
    ASSERT_NE(o, nullptr);
    (o->*fokus)->SetFocus();
    Application->ProcessMessages();
    tura(o);
    Application->ProcessMessages();
    if (anulujOtwarte && o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
  });
}

}  // namespace trvtest
