#include "framework/Dtrvprbs.h"
#include "framework/Dtrvwdbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> zdarzenia;

// A module whose events are wired by its constructor, as a stored design does.
template <class Base>
class Modul : public Base {
public:
  explicit Modul(TComponent* owner) : Base(owner) {
    this->OnCreate = [this](TObject*) { zdarzenia.push_back(gotowy ? "create:ready" : "create:early"); };
    this->OnDestroy = [this](TObject*) { zdarzenia.push_back(gotowy ? "destroy:alive" : "destroy:late"); };
    gotowy = true;
  }
  ~Modul() override {
    gotowy = false;
    zdarzenia.push_back("dtor");
  }
  bool gotowy = false;
};

template <class T>
class DataModuleBases : public ::testing::Test {};
using Bazy = ::testing::Types<TDmTRVWDBase, TDmTRVPrintBase>;
TYPED_TEST_SUITE(DataModuleBases, Bazy);

TYPED_TEST(DataModuleBases, CreationEventsRunOutsideTheConstructors) {
  zdarzenia.clear();
  auto* m = CreateDataModule<Modul<TypeParam>>(nullptr);
  FreeDataModule(m);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"create:ready", "destroy:alive", "dtor"}));
}

// A module whose step after construction fails.
template <class Base>
class Nieudany : public Modul<Base> {
public:
  using Modul<Base>::Modul;
  void AfterConstruction() override { throw Exception("nie"); }
};

TYPED_TEST(DataModuleBases, FailureAfterConstructionFreesTheModule) {
  zdarzenia.clear();
  EXPECT_THROW(CreateDataModule<Nieudany<TypeParam>>(nullptr), Exception);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"dtor"}));
}

}  // namespace
