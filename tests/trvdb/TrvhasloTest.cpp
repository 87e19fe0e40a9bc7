// Passwords: a salted one-way hash, checked by hashing again; writing it
// leaves no trace in the operation dump or the log file; the service check
// asks the logged-in user for his own password.
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvhaslo.h"

#include <filesystem>

namespace {

class Hasla : public trvtest::DbTest {
protected:
  void TearDown() override {
    UstawPytanieOHaslo(nullptr);
    DbTest::TearDown();
  }
  AnsiString Zapisany(int uzId) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select Haslo from Uzytkownik where UzId = " + std::to_string(uzId));
    return q.GetField(0)->GetAsString();
  }
};

TEST(Haslo, AHashIsSaltedAndOnlyTheRightPasswordMatches) {
  const AnsiString a = HaszujHasloUzytkownika("Żółw 2026");
  const AnsiString b = HaszujHasloUzytkownika("Żółw 2026");
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find("Żółw"), std::string::npos);
  EXPECT_EQ(a.rfind("$argon2id$", 0), 0u);
  const struct {
    const char* haslo;
    bool zgodne;
  } przypadki[] = {{"Żółw 2026", true}, {"żółw 2026", false}, {"Żółw 2026 ", true}, {"Żółw2026", false}, {"", false}, {"Żółw", false}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(SprawdzHasloUzytkownika(p.haslo, a), p.zgodne) << p.haslo;
    EXPECT_EQ(SprawdzHasloUzytkownika(p.haslo, b), p.zgodne) << p.haslo;
  }
  // An empty password is a password like any other; a text that is no hash matches nothing.
  EXPECT_TRUE(SprawdzHasloUzytkownika("", HaszujHasloUzytkownika("")));
  for (const char* zly : {"", "   ", "Żółw 2026", "$argon2id$v=19$m=65536,t=2,p=1$zzz$zzz"})
    EXPECT_FALSE(SprawdzHasloUzytkownika("Żółw 2026", zly)) << zly;
}

TEST_F(Hasla, TheStoredHashLeavesNoTraceInTheDumpOrTheLog) {
  baza->ZapiszHasloUzytkownika(1, "tajne-hasło");
  const AnsiString hash = Zapisany(1);
  ASSERT_FALSE(hash.empty());
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(1, "tajne-hasło"));
  EXPECT_FALSE(baza->SprawdzHasloUzytkownika(1, "tajne-haslo"));
  EXPECT_FALSE(baza->SprawdzHasloUzytkownika(2, "tajne-hasło"));
  // A failing statement on the table writes the log file: still no hash.
  EXPECT_ANY_THROW(baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator) values (1, 'x')"));
  const std::string dump = baza->KontekstDump();
  EXPECT_NE(dump.find("set Haslo = :Haslo"), std::string::npos);
  EXPECT_EQ(dump.find(hash), std::string::npos);
  EXPECT_EQ(dump.find("tajne"), std::string::npos);
  if (std::filesystem::exists(baza->GetPlikLogu())) {
    const std::string log = trvtest::ReadFile(baza->GetPlikLogu());
    EXPECT_EQ(log.find(hash), std::string::npos);
    EXPECT_EQ(log.find("tajne"), std::string::npos);
  }
}

// A password is set and checked alike without the blanks at its ends.
TEST_F(Hasla, BlanksAtThePasswordsEndsCountOnNeitherSide) {
  const struct {
    const char* ustawione;
    const char* podane;
    bool zgodne;
  } przypadki[] = {
      {"tajne", "tajne ", true},   {"tajne", " tajne", true},  {" tajne ", "tajne", true},
      {"ta jne", "ta jne ", true}, {"tajne", "ta jne", false}, {"tajne", "Tajne ", false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string("[") + p.ustawione + "] [" + p.podane + "]");
    baza->ZapiszHasloUzytkownika(1, p.ustawione);
    EXPECT_EQ(baza->SprawdzHasloUzytkownika(1, p.podane), p.zgodne);
    EXPECT_EQ(SprawdzHasloUzytkownika(p.podane, HaszujHasloUzytkownika(p.ustawione)), p.zgodne);
  }
}

TEST_F(Hasla, TheServiceCheckAsksForTheOwnPasswordOnlyWhenThereIsOne) {
  int pytan = 0;
  AnsiString odpowiedz;
  bool anuluj = false;
  UstawPytanieOHaslo([&](int operacja, const AnsiString& login, AnsiString& haslo) {
    ++pytan;
    EXPECT_EQ(operacja, 3);
    EXPECT_EQ(login, "admin");
    haslo = odpowiedz;
    return !anuluj;
  });
  // No password: not asked.
  EXPECT_NO_THROW(baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3));
  EXPECT_EQ(pytan, 0);
  baza->ZapiszHasloUzytkownika(1, "serwis");
  odpowiedz = "serwis";
  EXPECT_NO_THROW(baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3));
  odpowiedz = "Serwis";
  try {
    baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3);
    FAIL() << "a wrong password passed";
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::ZleHaslo);
  }
  anuluj = true;
  EXPECT_THROW(baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3), EAbort);
  EXPECT_EQ(pytan, 3);
  // Nobody to ask: refused.
  UstawPytanieOHaslo(nullptr);
  try {
    baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3);
    FAIL() << "passed without a question";
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::BrakPytaniaOHaslo);
  }
}

}  // namespace
