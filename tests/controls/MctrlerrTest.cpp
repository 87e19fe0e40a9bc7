#include "controls/Mctrlerr.h"

#include <gtest/gtest.h>

namespace {

class MctrlerrTest : public ::testing::Test {
protected:
  void SetUp() override { saved = EMException::Language; }
  void TearDown() override { EMException::Language = saved; }
  int saved = 0;
};

struct DescriptionCase {
  int code;
  const char* text;
  int language;
  const char* description;
};

TEST_F(MctrlerrTest, DescriptionInsertsTheTextInEitherLanguage) {
  const DescriptionCase cases[] = {
      {525, "-1", 1, "Configuration parameter index -1 out of bounds"},
      {525, "-1", 0, "Indeks parametru konfiguracji -1 znajduje się poza zakresem listy"},
      {523, " Abc ", 1, "Configuration parameter name ' Abc ' already used in this configuration parameter list"},
      {521, "a b", 2, "Nazwa parametru konfiguracji 'a b' zawiera niedozwolone znaki"},
      {501, "2024-01-31", 1, "Date exceeds minimum of 2024-01-31"},
      {502, "2024-12-31", 0, "Data przekracza maksymalną 2024-12-31"},
      {514, "ignored", 1, "Section was not added to section list"},
      {536, "Enter", 0, "Nie znaleziono przycisku podpowiedzi o nazwie 'Enter'"},
      {547, "", 0, "Przycik paska nie został dodany do listy"},
      {548, "7", 1, "Tool button index 7 out of bounds"},
      {520, "x", 1, ""},
      {503, "x", 0, ""},
      {0, "x", 1, ""},
  };
  for (const auto& c : cases) {
    EMException::Language = c.language;
    EMCtrlsError e(c.code, c.text, nullptr);
    EXPECT_EQ(e.VelDescription(), c.description) << c.code << " language " << c.language;
    EXPECT_EQ(e.VelCode(), "CTRLS/" + std::to_string(c.code));
    EXPECT_EQ(e.VelIcon(), 1);
  }
}

TEST_F(MctrlerrTest, CatalogueHoldsTwentyEightCodesInBothLanguages) {
  for (int language : {0, 1}) {
    EMException::Language = language;
    int known = 0;
    for (int code = 490; code <= 560; ++code)
      if (!EMCtrlsError(code, "T", nullptr).VelDescription().empty()) ++known;
    EXPECT_EQ(known, 28) << "language " << language;
  }
}

TEST_F(MctrlerrTest, MessageFollowsTheLanguageSwitch) {
  EMCtrlsError e(526, "X", nullptr);
  EMException::Language = 1;
  EXPECT_EQ(e.VelMessage(), "Control component error");
  for (int language : {0, 2, -1}) {
    EMException::Language = language;
    EXPECT_EQ(e.VelMessage(), "Błąd komponentu kontrolki");
  }
  EXPECT_EQ(e.VelTitle(), EMException().VelTitle());
}

TEST_F(MctrlerrTest, CloneKeepsCodeAndTextButNoInnerException) {
  Exception inner("cause");
  EMCtrlsError e(515, "3", &inner);
  ASSERT_NE(e.Inner(), nullptr);
  std::unique_ptr<EMException> copy(e.Clone());
  auto* c = dynamic_cast<EMCtrlsError*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Code, 515);
  EXPECT_EQ(c->Text, "3");
  EXPECT_EQ(c->Inner(), nullptr);
}

TEST_F(MctrlerrTest, AssignCopiesCodeAndTextOnlyFromItsOwnKind) {
  EMCtrlsError target(511, "a", nullptr);
  EMCtrlsError other(546, "b", nullptr);
  target.Assign(&other);
  EXPECT_EQ(target.Code, 546);
  EXPECT_EQ(target.Text, "b");

  EMException plain;
  target.Assign(&plain);
  EXPECT_EQ(target.Code, 546);
  EXPECT_EQ(target.Text, "b");
}

TEST_F(MctrlerrTest, ShowsAsAnyCodedExceptionWhenCaughtByTheBase) {
  EMException::Language = 1;
  try {
    RaiseCtrlsError(526, "Waluta");
    FAIL() << "no raise";
  } catch (const EMException& e) {
    auto t = EMException::TextsOf(&e);
    EXPECT_EQ(t.icon, 1);
    EXPECT_EQ(t.code, "CTRLS/526");
    EXPECT_EQ(t.message, "Control component error");
    EXPECT_EQ(t.description, "Configuration parameter with name 'Waluta' was not found");
    EXPECT_TRUE(IsNameOfObjectParentClass(&e, "EMCtrlsError", true));
  }
}

}  // namespace
