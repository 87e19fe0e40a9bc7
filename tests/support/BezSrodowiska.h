#pragma once
// A test that takes neither the user nor the database from the environment.
#include <cstdlib>

namespace trvtest {

// TRV_USER and TRV_DB are unset for the rest of the test.
inline void BezUzytkownikaIBazyZSrodowiska() {
  unsetenv("TRV_USER");
  unsetenv("TRV_DB");
}

}  // namespace trvtest
