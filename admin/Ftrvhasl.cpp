/*
 * Sets up the double password dialog with captions for either a new or a saved user, and wraps it
 * in one call that hands the entry back to the caller.
 */
#include "admin/Ftrvhasl.h"

#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\PierwszeHaslo";

}  // namespace

TFmTRVPierwszeHaslo::TFmTRVPierwszeHaslo(TComponent* owner) : TFmTRVPodwojneHaslo(owner) {
  UstawDialogStaly(this, "FmTRVPierwszeHaslo", "Podaj hasło dla nowego użytkownika", 305);
  SetClientHeight(81);

  // The base's bar holds the hidden "PrevCtrl", "NextCtrl", "Enter" and "CtrlEnter".
  DodajOkIAnuluj("OK", "Anuluj");

  DodajKlucz();

  LblHaslo1 = NowaEtykieta(this, this, "LblHaslo1", "Początkowe hasło:", 48, 10);
  LblHaslo2 = NowaEtykieta(this, this, "LblHaslo2", "Powtórz hasło:", 48, 36);
  EdHaslo1 = NoweHaslo("EdHaslo1", 170, 6, 127);
  EdHaslo2 = NoweHaslo("EdHaslo2", 170, 32, 127);
  EdHaslo1->SetTabOrder(0);
  EdHaslo2->SetTabOrder(1);
}

// The constructor already shows the new user's captions; this must run before the dialog is
// displayed to switch them.
void TFmTRVPierwszeHaslo::UstawNapisy(bool noweHaslo) {
  SetCaption(noweHaslo ? "Podaj nowe hasło" : "Podaj hasło dla nowego użytkownika");
  LblHaslo1->SetCaption(noweHaslo ? "Hasło" : "Początkowe hasło");
}

bool PodajPierwszeHaslo(AnsiString& haslo, bool noweHaslo) {
  // The dialog has no owner, so the unique_ptr frees it on return and on an exception.
  auto okno = std::make_unique<TFmTRVPierwszeHaslo>(nullptr);
  okno->UstawNapisy(noweHaslo);
  return okno->PodajHaslo(kKlucz, haslo);
}
