#pragma once
// The fixture around the goods window: progress windows pass by themselves,
// and the goods lists' warehouse service is this product's for the test,
// the one before it given back after.
#include "goods/windows/Dtrvlitw.h"
#include "stock/Dtrvlimg.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UiTestSupport.h"

namespace trvtest {

class WykazTowarowUiTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    PrzepuszczajPostep();
    poprzednie = UstawMagazynyListyTowarow({});
    ZainstalujMagazynyListyTowarow();
  }
  void TearDown() override {
    UstawMagazynyListyTowarow(poprzednie);
    UiTest::TearDown();
  }

  TTRVMagazynyListyTowarow poprzednie;
};

}  // namespace trvtest
