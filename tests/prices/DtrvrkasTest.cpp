// Whether the customer company's special till rules are on, as read from
// its stored configuration.
#include "context/Dwykazy.h"
#include "prices/Dtrvrkas.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

namespace {

class RabatyKasowe : public trvtest::DbTest {};

TEST_F(RabatyKasowe, TheSpecialRulesAreOnForANonZeroInteger) {
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  EXPECT_FALSE(MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get())->ZasadySpecjalne);
  const struct {
    const char* wartosc;
    bool wlaczone;
  } przypadki[] = {{"1", true}, {" 2 ", true}, {"-1", true}, {"0", false}, {"tak", false}, {"", false}};
  for (const auto& p : przypadki) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("ZasadySpecjalne", p.wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "Harvellin");
    EXPECT_EQ(MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get())->ZasadySpecjalne, p.wlaczone) << p.wartosc;
  }
}

}  // namespace
