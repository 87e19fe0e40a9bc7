// Head-office control settings read from table Konfig, and the two record codecs.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "tests/context/KontekstTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

namespace {

// Checks two codecs that pack a record into a ";"-separated text, and the object that loads the
// settings of group KontrolaCentralna from table Konfig. The writers give one fixed layout, while
// the readers accept short or malformed texts and fall back field by field. The codec cases call
// plain functions without a database; the KontrolaCentralna cases store rows with Ustaw, call
// Wczytaj and look at the members.
TEST(KCStatus, WritesStateDateAndFlags) {
  const TDateTime data = EncodeDateTime(2024, 3, 9, 14, 30, 5, 0);
  // Only the sign of the state is written: 5 gives O, -3 gives Z and 0 gives D. The first and
  // third flags are C or L, the second T or N.
  EXPECT_EQ(ZakodujKCStatus(5, true, false, data, false), "O;20240309;C;N;L");
  EXPECT_EQ(ZakodujKCStatus(-3, false, true, data, true), "Z;20240309;L;T;C");
  EXPECT_EQ(ZakodujKCStatus(0, false, false, data, false).substr(0, 2), "D;");
}

TEST(KCStatus, RoundTripKeepsTheDateOnly) {
  const TDateTime data = EncodeDateTime(2024, 3, 9, 14, 30, 5, 0);
  for (int stan : {-7, 0, 1}) {
    // The three low bits of 0 to 7 run through each combination of the flags.
    for (int flagi = 0; flagi < 8; ++flagi) {
      const bool c1 = flagi & 1, t = flagi & 2, c2 = flagi & 4;
      int s = 99;
      TDateTime d = -1;
      // The flags start as the opposite of what is expected, so one the reader fails to set is
      // caught.
      bool a = !c1, b = !t, c = !c2;
      OdczytajKCStatus(ZakodujKCStatus(stan, c1, t, data, c2), s, d, a, b, c);
      EXPECT_EQ(s, stan < 0 ? -1 : stan > 0 ? 1 : 0);
      EXPECT_EQ(d, EncodeDate(2024, 3, 9));
      EXPECT_EQ(a, c1);
      EXPECT_EQ(b, t);
      EXPECT_EQ(c, c2);
    }
  }
}

TEST(KCStatus, ReadingIsLenientAndKeepsDefaults) {
  const struct {
    const char* tekst;
    int stan;
    TDateTime data;
    bool c1, t, c2;
  } przypadki[] = {
      {"", 0, 0, false, false, false},
      {"z", -1, 0, false, false, false},
      {" o ; 20240102 ; c ; t ; c ", 1, EncodeDate(2024, 1, 2), true, true, true},
      {"D;zla data;X;N;L", 0, 0, false, false, false},
      {"O;20240102103000", 1, EncodeDate(2024, 1, 2), false, false, false},
  };
  for (const auto& p : przypadki) {
    // No row expects 9, so a state or date left untouched by the reader fails the case.
    int s = 9;
    TDateTime d = 9;
    bool a = true, b = true, c = true;
    OdczytajKCStatus(p.tekst, s, d, a, b, c);
    EXPECT_EQ(s, p.stan) << p.tekst;
    EXPECT_EQ(d, p.data) << p.tekst;
    EXPECT_EQ(a, p.c1) << p.tekst;
    EXPECT_EQ(b, p.t) << p.tekst;
    EXPECT_EQ(c, p.c2) << p.tekst;
  }
}

TEST(KCCenySp, WritesKindValueAndMarginsAsPercentages) {
  // The fields do not follow the argument order: the first flag comes after the two limits and the
  // second flag last. Fractions are written times 100, so 0.1 becomes 10.00, and the value is
  // rounded to four places.
  EXPECT_EQ(ZakodujKCCenySp(2, true, false, 12.5, 0.1, 0.3, 0.2), "2;12.5000;10.00;30.00;T;20.00;N");
  EXPECT_EQ(ZakodujKCCenySp(3, false, true, 1.23456, 0, 1, 0.125), "3;1.2346;0.00;100.00;N;12.50;T");
}

TEST(KCCenySp, RoundTripAndDefaults) {
  int rodzaj;
  Extended wartosc, min, max, marza;
  bool f1, f2;
  OdczytajKCCenySp(ZakodujKCCenySp(2, true, false, 12.5, 0.1, 0.3, 0.2), rodzaj, wartosc, min, max, f1, marza, f2);
  EXPECT_EQ(rodzaj, 2);
  EXPECT_NEAR(wartosc, 12.5, 1e-12);
  EXPECT_NEAR(min, 0.1, 1e-12);
  EXPECT_NEAR(max, 0.3, 1e-12);
  EXPECT_NEAR(marza, 0.2, 1e-12);
  EXPECT_TRUE(f1);
  EXPECT_FALSE(f2);

  // A text cut after five fields: kind 1 reads as -1, 25 becomes 0.25, "x" gives 0, a lower-case t
  // counts as true, and the two absent fields become 0 and false.
  OdczytajKCCenySp("1;5;25;x;t", rodzaj, wartosc, min, max, f1, marza, f2);
  EXPECT_EQ(rodzaj, -1);
  EXPECT_NEAR(wartosc, 5, 1e-12);
  EXPECT_NEAR(min, 0.25, 1e-12);
  EXPECT_EQ(max, 0);
  EXPECT_TRUE(f1);
  EXPECT_EQ(marza, 0);
  EXPECT_FALSE(f2);

  // The variables still hold the previous read, so the zeros prove that an empty text resets them.
  OdczytajKCCenySp("", rodzaj, wartosc, min, max, f1, marza, f2);
  EXPECT_EQ(rodzaj, -1);
  EXPECT_EQ(wartosc, 0);
  EXPECT_FALSE(f1);
}

class KontrolaCentralna : public trvtest::KontekstTest {
protected:
  void SetUp() override {
    KontekstTest::SetUp();
    // Taken after the base SetUp, which creates wykazy; the fixture only borrows the pointer and
    // never deletes it.
    kc = wykazy->KontrolaCentralna;
  }
  void Ustaw(const std::string& nazwa, const std::string& wartosc) { Konfig("KontrolaCentralna", nazwa, wartosc); }
  TTRVKontrolaCentralna* kc = nullptr;
};

TEST_F(KontrolaCentralna, AMissingParameterLeavesItsMemberCleared) {
  Ustaw("ZarzTowK", "1");
  Ustaw("IlDniDostK", "-4");
  // Neither member has a row, so both must lose these values on loading. The stored -4 days is
  // read as 0.
  kc->ZarzDostK = true;
  kc->IlDniTowarK = 9;
  kc->Wczytaj();
  EXPECT_TRUE(kc->ZarzTowK);
  EXPECT_FALSE(kc->ZarzDostK);
  EXPECT_FALSE(kc->ZarzOdbK);
  EXPECT_FALSE(kc->ZarzUzytK);
  EXPECT_FALSE(kc->ZarzZrDostK);
  EXPECT_EQ(kc->IlDniTowarK, 0);
  EXPECT_EQ(kc->IlDniDostK, 0);
  EXPECT_EQ(kc->OstZmiana, 0);
}

TEST_F(KontrolaCentralna, EveryMemberWithTheChangeTimeKept) {
  // The value 2 shows that a switch need not be exactly 1 to count as on.
  for (const char* n : {"ZarzDostK", "ZarzOdbK", "ZarzTowK", "ZarzUzytK", "ZarzZrDostK"}) Ustaw(n, "2");
  Ustaw("IlDniTowarK", "14");
  Ustaw("IlDniDostK", "30");
  Ustaw("OstZmiana", " 20240102103005 ");
  kc->Wczytaj();
  EXPECT_TRUE(kc->ZarzDostK && kc->ZarzOdbK && kc->ZarzTowK && kc->ZarzUzytK && kc->ZarzZrDostK);
  EXPECT_EQ(kc->IlDniTowarK, 14);
  EXPECT_EQ(kc->IlDniDostK, 30);
  EXPECT_NEAR(kc->OstZmiana, EncodeDateTime(2024, 1, 2, 10, 30, 5, 0), 1e-9);
  // An unreadable time clears OstZmiana instead of keeping the earlier one, and the other members
  // still load.
  baza->ExecSQL("update Konfig set ParWartosc = 'wczoraj' where ParNazwa = 'OstZmiana'");
  kc->Wczytaj();
  EXPECT_EQ(kc->OstZmiana, 0);
  EXPECT_TRUE(kc->ZarzTowK);
}

TEST_F(KontrolaCentralna, AFailedReadKeepsTheMembers) {
  Ustaw("ZarzTowK", "1");
  Ustaw("IlDniTowarK", "5");
  kc->Wczytaj();
  // With the connection closed the read throws, and the members keep their values; a missing row,
  // by contrast, clears its member.
  baza->Odlacz();
  EXPECT_ANY_THROW(kc->Wczytaj());
  EXPECT_TRUE(kc->ZarzTowK);
  EXPECT_EQ(kc->IlDniTowarK, 5);
}

}  // namespace
