// The user element: loaded by id, its login.
#include "admin/Dtrvuzyt.h"
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "tests/support/TestDb.h"

namespace {

class Uzytkownik : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    DbTest::TearDown();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Uzytkownik, LoadsByIdAndGivesItsLogin) {
  auto u = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get());
  EXPECT_TRUE(u->CzyNowy());
  EXPECT_EQ(u->GetIdentyfikator(), "");
  u->Wczytaj(1);
  EXPECT_EQ(u->GetId(), 1);
  EXPECT_EQ(u->GetIdentyfikator(), "admin");
  try {
    u->Wczytaj(2);
    FAIL() << "no user 2";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2001);
  }
  EXPECT_TRUE(u->CzyNowy());
}

}  // namespace
