#pragma once
// The lot work of a document line's save (ZainstalujPartieZapisuPozycji)
// installed for the whole test program, as the program installs it at its
// start. The fixtures of the test programs whose tests save documents
// include it; one installation serves the program however many include it.
#include "stock/Dtrvrozl.h"

#include <gtest/gtest.h>

namespace trvtest {

class SrodowiskoPartiiZapisu : public ::testing::Environment {
public:
  void SetUp() override { ZainstalujPartieZapisuPozycji(); }
};

inline ::testing::Environment* const PartieZapisu = ::testing::AddGlobalTestEnvironment(new SrodowiskoPartiiZapisu);

}  // namespace trvtest
