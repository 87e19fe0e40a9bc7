/*
 * Reaches the context through one installed function pointer, so nothing here depends on the
 * context's full type.
 */
#include "framework/Utrvkram.h"

#include <atomic>

namespace {
std::atomic<TTRVWidokKontekstu> Widok{nullptr};
}

void UstawWidokKontekstu(TTRVWidokKontekstu widok) { Widok.store(widok); }

TTRVKontekstRamy* KontekstRamy(TDmTRVWDWykazy* wykazy) {
  // Read once, so the pointer tested is also the one called.
  const TTRVWidokKontekstu widok = Widok.load();
  return wykazy && widok ? widok(wykazy) : nullptr;
}
