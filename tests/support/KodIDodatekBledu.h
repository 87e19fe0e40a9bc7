#pragma once
// The code of the product's error a step raises, with the detail text the
// error carries beside its message.
#include "framework/Utrvwder.h"
#include "vcl/core/SysUtils.h"

#include <functional>

namespace trvtest {

// Runs f; answers the code of the ETRVWDError it raised (0: none) and, when
// dodatek is given, the error's TekstDodatkowy.
inline int KodIDodatekBledu(const std::function<void()>& f, AnsiString* dodatek = nullptr) {
  try {
    f();
  } catch (const ETRVWDError& e) {
    if (dodatek) *dodatek = e.TekstDodatkowy;
    return e.GetKod();
  }
  return 0;
}

}  // namespace trvtest
