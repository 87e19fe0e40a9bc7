#pragma once
// The code of the product's error a step raises, with the detail text the
// error carries beside its message.
#include "framework/Utrvwder.h"
#include "tests/support/KodBledu.h"
#include "vcl/core/SysUtils.h"

#include <functional>

namespace trvtest {

// KodBledu of f; when dodatek is given, also the error's TekstDodatkowy.
inline int KodIDodatekBledu(const std::function<void()>& f, AnsiString* dodatek = nullptr) {
  return KodBledu([&] {
    try {
      f();
    } catch (const ETRVWDError& e) {
      if (dodatek) *dodatek = e.TekstDodatkowy;
      throw;
    }
  });
}

}  // namespace trvtest
