#pragma once
// The code of the product's error a step raises, for tests of data modules.
#include "framework/Utrvwder.h"
#include "vcl/core/SysUtils.h"

#include <functional>

namespace trvtest {

// Runs f; answers the code of the ETRVWDError it raised (0: none) and, when
// opis is given, the error's description.
inline int KodBledu(const std::function<void()>& f, AnsiString* opis = nullptr) {
  try {
    f();
  } catch (const ETRVWDError& e) {
    if (opis) {
      AnsiString komunikat;
      e.GetTekstyBledu(komunikat, *opis);
    }
    return e.GetKod();
  }
  return 0;
}

// The same; wewnetrzny tells whether the error carries an inner exception.
inline int KodBledu(const std::function<void()>& f, bool* wewnetrzny) {
  try {
    f();
  } catch (const ETRVWDError& e) {
    *wewnetrzny = e.Inner() != nullptr;
    return e.GetKod();
  }
  return 0;
}

}  // namespace trvtest
