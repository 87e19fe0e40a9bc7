#pragma once
// A matcher for a message box the scripted person saw: its caption and text,
// and its default button where the test names one.
#include "vcl/ui/Forms.h"

#include <gmock/gmock.h>

#include <string>

namespace trvtest {

inline ::testing::Matcher<const TMessageBoxInfo&> Komunikat(const std::string& tytul, const std::string& tekst) {
  return ::testing::AllOf(::testing::Field("Caption", &TMessageBoxInfo::Caption, tytul),
                          ::testing::Field("Text", &TMessageBoxInfo::Text, tekst));
}

inline ::testing::Matcher<const TMessageBoxInfo&> Komunikat(const std::string& tytul, const std::string& tekst,
                                                            int domyslny) {
  return ::testing::AllOf(Komunikat(tytul, tekst),
                          ::testing::Field("DefaultButton", &TMessageBoxInfo::DefaultButton, domyslny));
}

}  // namespace trvtest
