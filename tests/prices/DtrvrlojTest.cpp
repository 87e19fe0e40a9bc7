// The loyalty-discount settings read from their stored configuration on a
// database built from schema/.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "prices/Dtrvrloj.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Each test stores text values in the configuration section, has the module under test load them
// with Wczytaj, and compares the two datasets it fills, DSZmiany for the rules and DSTypyKart for
// the card types. Storing has to come before Wczytaj, and so do the settings in wykazy that the
// lock depends on. The setters are then called straight on the loaded module.
class RabatyLojalnosciowe : public trvtest::WykazyDbTest {
protected:
  // The base set-up goes first because the module is built on wykazy.
  void SetUp() override {
    WykazyDbTest::SetUp();
    rabaty = MakeDataModule<TDmTRVRabatyLojalnosciowe>(nullptr, wykazy.get());
  }
  // The module is released while the wykazy it was given is still there.
  void TearDown() override {
    rabaty.reset();
    WykazyDbTest::TearDown();
  }
  // A save replaces the whole section: after Zapisz({}) and Wczytaj a name stored earlier reads as
  // empty.
  void Zapisz(std::initializer_list<std::pair<const char*, const char*>> wartosci) {
    TTRVParametryKonfiguracji zbior;
    for (const auto& [klucz, wartosc] : wartosci) zbior.DodajParametr(klucz, wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "RabatyLojalnosciowe");
  }
  // The member order matters, since both Reguly() and the expected tables fill this struct by
  // position.
  struct Regula {
    int typ, jaka, czas;
    double kwota, rabat;
    TDateTime start;
    bool operator==(const Regula&) const = default;
  };
  // Walks the dataset itself, so its cursor ends up past the last rule. The Extended amounts are
  // narrowed to double here, which is why the test compares them with a tolerance.
  std::vector<Regula> Reguly() {
    std::vector<Regula> r;
    TMDataSet* ds = rabaty->DSZmiany;
    for (ds->First(); !ds->GetEof(); ds->Next())
      r.push_back({ds->FieldByName("TypKarty")->GetAsInteger(), ds->FieldByName("JakaZmiana")->GetAsInteger(),
                   ds->FieldByName("CzasZmiany")->GetAsInteger(),
                   static_cast<double>(ds->FieldByName("KwotaZmiany")->GetAsExtended()),
                   static_cast<double>(ds->FieldByName("RabatPoZmianie")->GetAsExtended()),
                   ds->FieldByName("DataStartZmiany")->GetAsDateTime()});
    return r;
  }
  TDataModulePtr<TDmTRVRabatyLojalnosciowe> rabaty;
};

// A line reads card type;kind;days;amount;discount;start. Amounts are in hundredths and discounts
// in hundredths of a percent, so 1500 and 500 become 15.00 and 0.05. Kinds N, P, O, S, D, M give 0
// to 5 in either case, and a line that stops before the kind gets 3, while an empty kind ("5;")
// drops it. Out-of-range numbers are clamped: "12;s;1200" ends as type 9, kind 3, 999 days. The
// start loses its time of day.
TEST_F(RabatyLojalnosciowe, RulesAreReadUpToTheFirstGapAndBadKindsAreDropped) {
  const TDateTime dzis = TdtTools::Date(Now());
  const TDateTime start = EncodeDate(2026, 3, 1);
  const struct {
    std::vector<std::pair<const char*, const char*>> klucze;
    std::vector<Regula> reguly;
  } przypadki[] = {
      // key 1 missing: reading stops at the gap
      {{{"Zmiana0", "1;N;30;1500;500;20260301120000"}, {"Zmiana2", "2;S;0;100;100"}},
       {{1, 0, 30, 15.00, 0.05, start}}},
      // an empty key 3 ends the list although key 4 exists
      {{{"Zmiana0", "0;p"}, {"Zmiana1", "0;o"}, {"Zmiana2", "0;D;7"}, {"Zmiana3", "  "}, {"Zmiana4", "0;M"}},
       {{0, 1, 0, 0.01, 0, dzis}, {0, 2, 0, 0.01, 0, dzis}, {0, 4, 7, 0.01, 0, dzis}}},
      // an unknown kind letter drops the line; the next key is still read
      {{{"Zmiana0", "2;X;10;100;250"}, {"Zmiana1", "12;s;1200;100;250"}}, {{9, 3, 999, 1.00, 0.025, dzis}}},
      // bad numbers and dates fall back: amount 0.01, discount 0, today
      {{{"Zmiana0", "-4;M;-5;abc;xyz;2026"}, {"Zmiana1", "3;D;5;0;1000000;20261301000000"}},
       {{0, 5, 0, 0.01, 0, dzis}, {3, 4, 5, 0.01, 0.9999, dzis}}},
      {{{"Zmiana0", "5"}}, {{5, 3, 0, 0.01, 0, dzis}}},
      {{{"Zmiana0", "5;"}}, {}},
  };
  // Each pass stores a full section, so a rule key left from the case before can't lengthen the
  // list. The saving is spelled out because Zapisz takes an initializer list and a case holds a
  // vector.
  for (const auto& p : przypadki) {
    TTRVParametryKonfiguracji zbior;
    for (const auto& [klucz, wartosc] : p.klucze) zbior.DodajParametr(klucz, wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "RabatyLojalnosciowe");
    rabaty->Wczytaj();
    const auto reguly = Reguly();
    // Stops the test on a wrong count, since the loop below indexes both vectors by the same i.
    // The message is the first key's text, which tells the cases apart.
    ASSERT_EQ(reguly.size(), p.reguly.size()) << p.klucze.front().second;
    for (std::size_t i = 0; i < reguly.size(); ++i) {
      EXPECT_EQ(reguly[i].typ, p.reguly[i].typ) << p.klucze.front().second;
      EXPECT_EQ(reguly[i].jaka, p.reguly[i].jaka) << p.klucze.front().second;
      EXPECT_EQ(reguly[i].czas, p.reguly[i].czas) << p.klucze.front().second;
      EXPECT_NEAR(reguly[i].kwota, p.reguly[i].kwota, 1e-9) << p.klucze.front().second;
      EXPECT_NEAR(reguly[i].rabat, p.reguly[i].rabat, 1e-9) << p.klucze.front().second;
      EXPECT_DOUBLE_EQ(reguly[i].start, p.reguly[i].start) << p.klucze.front().second;
    }
    EXPECT_EQ(rabaty->IloscRegul(), static_cast<int>(p.reguly.size()));
  }
}

// Names are trimmed and cut, limits are rounded and never negative: 150.555 becomes 150.56, -10
// becomes 0, and the piece count keeps three places, 12.3456 becoming 12.346.
TEST_F(RabatyLojalnosciowe, CardTypesKeepTheirNamesAndLimitsWithinBounds) {
  Zapisz({{"TypKarty0", "  Złota karta  "},
          {"TypKarty3", "Karta pracownicza sieci sklepów Żabka i Łoś"},  // 44 characters
          {"LimitDziennyKarty0", "150.555"},
          {"LimitTygodniowyKarty0", "-10"},
          {"LimitMiesiecznyKarty9", "3000"},
          {"SztukWMiesiacuDlaKarty0", "12.3456"},
          {"BlokadaKonfiguracji", "1"}});
  rabaty->Wczytaj();
  EXPECT_EQ(rabaty->NazwaTypuKarty(0), "Złota karta");
  // The 32nd character is the blank after "sklepów", so trimming after the cut leaves 31.
  EXPECT_EQ(rabaty->NazwaTypuKarty(3), "Karta pracownicza sieci sklepów");  // 32 characters, trimmed
  for (int typ : {-1, 10, 11}) EXPECT_EQ(rabaty->NazwaTypuKarty(typ), "") << typ;
  TMDataSet* ds = rabaty->DSTypyKart;
  // There is a record for each type from 0 to 9, including those without any stored key.
  ASSERT_EQ(ds->GetCount(), 10);
  const struct {
    int typ;
    const char* pole;
    double wartosc;
  } limity[] = {{0, "LimitDzienny", 150.56},  {0, "LimitTygodniowy", 0}, {9, "LimitMiesieczny", 3000},
                {0, "SztukWMiesiacu", 12.346}, {5, "LimitDzienny", 0}};
  // A record's position equals its card type, which the Indeks check confirms before the limit is
  // read.
  for (const auto& l : limity) {
    ds->SetPosition(l.typ);
    EXPECT_EQ(ds->FieldByName("Indeks")->GetAsInteger(), l.typ);
    EXPECT_NEAR(static_cast<double>(ds->FieldByName(l.pole)->GetAsExtended()), l.wartosc, 1e-9) << l.pole;
  }
  // outside a chain's shop the lock stays off
  EXPECT_FALSE(rabaty->BlokadaKonfiguracji);

  // a 40-character name keeps its first 32; setters ignore types outside 0..9
  rabaty->UstawNazweTypuKarty(1, std::string(40, 'K'));
  EXPECT_EQ(rabaty->NazwaTypuKarty(1), std::string(32, 'K'));
  // Types just outside both ends of the range: the calls have to return without an exception.
  rabaty->UstawNazweTypuKarty(10, "Nieistniejąca");
  rabaty->UstawLimitDzienny(-1, 5);

  // loading again clears what the configuration no longer holds
  Zapisz({});
  rabaty->Wczytaj();
  EXPECT_EQ(rabaty->NazwaTypuKarty(0), "");
  // The loop over the limits left the dataset on type 5, so type 0 has to be selected again.
  ds->SetPosition(0);
  EXPECT_EQ(ds->FieldByName("LimitDzienny")->GetAsExtended(), 0);
}

// The test above stores the same "1" without these two settings and reads the lock as off. Storing
// "0" afterwards shows that the shop settings alone don't turn it on.
TEST_F(RabatyLojalnosciowe, TheLockIsReadOnlyInAChainsShop) {
  Zapisz({{"BlokadaKonfiguracji", "1"}});
  wykazy->IloscSklepowWSieci = 20;
  wykazy->GetParam(220, true)->SetAsInteger(7);
  rabaty->Wczytaj();
  EXPECT_TRUE(rabaty->BlokadaKonfiguracji);
  Zapisz({{"BlokadaKonfiguracji", "0"}});
  rabaty->Wczytaj();
  EXPECT_FALSE(rabaty->BlokadaKonfiguracji);
}

TEST_F(RabatyLojalnosciowe, RuleSettersClampAndIgnoreMissingRules) {
  const int n = rabaty->DodajRegule();
  // The rows run in order on one rule and build on each other: the last one addresses a rule that
  // doesn't exist and expects the 999 left by the earlier CzasZmiany row. The discount is rounded
  // to four places (0.123456 to 0.1235) and held between 0 and 0.9999, and 0.75 of a day, 18:00,
  // is cut from the date.
  const struct {
    std::function<void()> ustaw;
    const char* pole;
    double wartosc;
  } przypadki[] = {
      {[&] { rabaty->UstawTypKartyReguly(n, 15); }, "TypKarty", 9},
      {[&] { rabaty->UstawTypKartyReguly(n, -2); }, "TypKarty", 0},
      {[&] { rabaty->UstawJakaZmiana(n, 6); }, "JakaZmiana", 5},
      {[&] { rabaty->UstawCzasZmiany(n, 1000); }, "CzasZmiany", 999},
      {[&] { rabaty->UstawKwoteZmiany(n, 0.004L); }, "KwotaZmiany", 0.01},
      {[&] { rabaty->UstawKwoteZmiany(n, 12.5L); }, "KwotaZmiany", 12.5},
      {[&] { rabaty->UstawRabatPoZmianie(n, 1.5L); }, "RabatPoZmianie", 0.9999},
      {[&] { rabaty->UstawRabatPoZmianie(n, 0.123456L); }, "RabatPoZmianie", 0.1235},
      {[&] { rabaty->UstawRabatPoZmianie(n, -0.1L); }, "RabatPoZmianie", 0},
      {[&] { rabaty->UstawDateStartuZmiany(n, EncodeDate(2026, 5, 4) + 0.75); }, "DataStartZmiany",
       EncodeDate(2026, 5, 4)},
      {[&] { rabaty->UstawCzasZmiany(n + 1, 5); }, "CzasZmiany", 999},  // no such rule
  };
  for (const auto& p : przypadki) {
    p.ustaw();
    // Selects the rule after the setter has run, so the check doesn't depend on where the setter
    // left the cursor. GetAsExtended reads whole numbers, amounts and dates alike, which lets one
    // column of doubles hold the expected values.
    rabaty->DSZmiany->SetPosition(n);
    EXPECT_NEAR(static_cast<double>(rabaty->DSZmiany->FieldByName(p.pole)->GetAsExtended()), p.wartosc, 1e-9)
        << p.pole;
  }
  // No rule has index 5, so the count stays at 1.
  rabaty->UsunRegule(5);
  EXPECT_EQ(rabaty->IloscRegul(), 1);
  rabaty->UsunRegule(n);
  EXPECT_EQ(rabaty->IloscRegul(), 0);
}

}  // namespace
