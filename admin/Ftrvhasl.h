#pragma once
// TFmTRVPierwszeHaslo: the dialog that asks for a password twice, for a new
// user's initial password or for a saved user's new one. "OK" is enabled only
// while both entries are equal exactly as typed. It only collects the text.
#include "contractors/Ftrvpwd.h"

class TFmTRVPierwszeHaslo : public TFmTRVPodwojneHaslo {
public:
  explicit TFmTRVPierwszeHaslo(TComponent* owner);

  // The captions for a new password of a saved user (noweHaslo) or the
  // initial password of a new one.
  void UstawNapisy(bool noweHaslo);
};

// Asks for a password twice; true on OK with haslo set to the entry without
// blanks around it, false on cancel with haslo untouched. The placement is
// kept under "Okna\PierwszeHaslo" either way.
bool PodajPierwszeHaslo(AnsiString& haslo, bool noweHaslo);
