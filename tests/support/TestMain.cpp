#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "TestSupport.h"

#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
  // Every test sees the same regional formats, whatever the developer's
  // locale: the C locale, under which the program takes the Polish formats.
  setenv("LC_ALL", "C.UTF-8", 1);
  ::testing::InitGoogleMock(&argc, argv);
  if (trvtest::PoFlagachTestow) trvtest::PoFlagachTestow();
  // A process-wide fallback so nothing outside a fixture reaches real settings.
  auto processDir = std::make_unique<trvtest::TempDir>();
  trvtest::UseSettingsIn(processDir->Path());
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int rc = RUN_ALL_TESTS();
  return rc;
}
