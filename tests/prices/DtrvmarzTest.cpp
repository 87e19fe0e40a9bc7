// The margin calculator on a database built from schema/: its rules read
// from the stored configurations and the prices brought to their endings.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "prices/Dtrvmarz.h"
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One price range as it is stored: the start as text, the rounding, and the endings separated by
// semicolons. Rounding 0 takes the nearer candidate, 1 the lower and 2 the upper. The texts go
// into the configuration unchanged, so tests can also store malformed ones.
struct Zakres {
  const char* odCeny;
  int zaokraglanie;
  const char* koncowki;
};

// Tests first store rules with Zapisz and then make a calculator with Utworz, because the
// calculator reads its configuration when it is made. A calculator that already exists sees new
// rules only after Wczytaj.
class Marzownik : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    // Net mode is the default here, so the expected prices are the endings themselves, with no tax
    // division.
    UstawBrutto(false);
  }
  void UstawBrutto(bool brutto) { wykazy->GetParam(0, true)->SetAsInteger(brutto ? 1 : 0); }
  // Stores the rules of a level: its ranges and, when given, PilnowacMinCeny.
  void Zapisz(const char* nazwa, const std::vector<Zakres>& zakresy, const char* pilnowac = nullptr) {
    TTRVParametryKonfiguracji zbior;
    // Left out when not given, so that the calculator's own default applies.
    // EachLevelReadsItsOwnConfiguration shows that this default is true.
    if (pilnowac) zbior.DodajParametr("PilnowacMinCeny", pilnowac, 0);
    // Names are numbered from 0 without gaps: OdCeny0, Zaokraglanie0, Koncowki0, then OdCeny1 and
    // so on.
    for (std::size_t n = 0; n < zakresy.size(); ++n) {
      const std::string nr = std::to_string(n);
      zbior.DodajParametr("OdCeny" + nr, zakresy[n].odCeny, 0);
      zbior.DodajParametr("Zaokraglanie" + nr, std::to_string(zakresy[n].zaokraglanie), 0);
      zbior.DodajParametr("Koncowki" + nr, zakresy[n].koncowki, 0);
    }
    // An empty set replaces the former rules as well; several tests rely on this to get a
    // calculator without ranges.
    baza->ZapiszKonfiguracje(&zbior, nazwa);
  }
  // The module must be released through FreeDataModule, hence the custom deleter. As it is a plain
  // function pointer, m = Utworz(1) can reuse the variable; the new calculator is then made before
  // the old one is freed.
  std::unique_ptr<TDmTRVMarzownik, void (*)(TDmTRVMarzownik*)> Utworz(int poziom) {
    return {UtworzMarzownik(wykazy.get(), static_cast<std::uint8_t>(poziom)),
            [](TDmTRVMarzownik* m) { FreeDataModule(m); }};
  }
};

TEST_F(Marzownik, BringsPricesToTheEndingsOfTheirRange) {
  // Most rows set a price between the two nearest prices with the ending. For 12.34 and X.99 these
  // are 11.99, 0.35 away, and 12.99, 0.65 away, so rounding 0 gives 11.99. For 12.49 both are 0.50
  // away and the upper one wins.
  const struct {
    std::vector<Zakres> zakresy;
    const char* pilnowac;
    // The price, the lowest allowed price and the expected result. The minimum matters only while
    // PilnowacMinCeny is on: with 12.10 the candidate 11.99 is refused and 12.99 taken, but with
    // "0" stored 11.99 stands.
    long double cena, minimalna, wynik;
  } przypadki[] = {
      {{{"0", 0, "X.99"}}, nullptr, 12.34L, 0, 11.99L},
      {{{"0", 0, "X.99"}}, nullptr, 12.49L, 0, 12.99L},  // a tie goes up
      {{{"0", 0, "X.99"}}, nullptr, 12.99L, 0, 12.99L},
      {{{"0", 0, "X.99"}}, nullptr, 0.05L, 0, 0.99L},  // no lower candidate above 0
      {{{"0", 0, "X.X9"}}, nullptr, 12.34L, 0, 12.39L},
      {{{"0", 1, "X.X9"}}, nullptr, 12.34L, 0, 12.29L},
      {{{"0", 0, "9.99"}}, nullptr, 23.45L, 0, 19.99L},
      {{{"0", 2, "9.99"}}, nullptr, 23.45L, 0, 29.99L},
      // the lower candidate 11.99 lies below the minimum
      {{{"0", 1, "X.99"}}, "1", 12.34L, 12.10L, 12.99L},
      {{{"0", 0, "X.99"}}, "1", 12.34L, 12.10L, 12.99L},
      {{{"0", 1, "X.99"}}, "0", 12.34L, 12.10L, 11.99L},
      // range 1's lower candidate lies below its start: range 0 gives 9.99
      {{{"0", 0, "X.99"}, {"10.00", 0, "9.99"}}, nullptr, 10.40L, 0, 9.99L},
      {{{"0", 0, "X.99"}, {"10.00", 2, "9.99"}}, nullptr, 10.40L, 0, 19.99L},
      // rounding 2 where range 0's upper candidate 5.50 lies beyond it: range 1
      // gives its smallest allowed price, or its start without endings
      {{{"0", 2, "X.50"}, {"5.20", 0, "X.99"}}, nullptr, 5.10L, 0, 5.99L},
      {{{"0", 2, "X.50"}, {"5.20", 0, ""}}, nullptr, 5.10L, 0, 5.20L},
      // rounding 1 with nothing allowed at or below the price: the upper candidate
      {{{"0", 1, "9.99"}}, nullptr, 5.00L, 0, 9.99L},
      // no ranges: rounded to 2 decimals, raised to the minimum
      {{}, nullptr, 12.344L, 0, 12.34L},
      {{}, nullptr, 12.345L, 0, 12.35L},
      {{}, "1", 3.00L, 4.56L, 4.56L},
      {{}, "0", 3.00L, 4.56L, 3.00L},
      // negative prices are taken as 0
      {{}, nullptr, -5.00L, -1.00L, 0},
  };
  for (const auto& p : przypadki) {
    // Each case replaces the whole configuration before a new calculator is made, so no range is
    // carried over from the case before.
    Zapisz("MarzownikDet", p.zakresy, p.pilnowac);
    auto m = Utworz(1);
    // The rate is in hundredths of a percent, 2300 being 23%, and doesn't change the result in net
    // mode. The tolerance absorbs the difference between long double results and decimal literals.
    EXPECT_NEAR(static_cast<double>(m->DociagnijCene(2300, p.cena, p.minimalna)), static_cast<double>(p.wynik), 1e-9)
        << static_cast<double>(p.cena) << " in " << p.zakresy.size() << " ranges";
  }
}

TEST_F(Marzownik, GrossModeWorksOnTheGrossPriceAndReturnsItNetUnrounded) {
  UstawBrutto(true);
  Zapisz("MarzownikDet", {{"0", 0, "X.99"}});
  auto m = Utworz(1);
  EXPECT_TRUE(m->CenyBrutto);
  // Net 10.00 at 22% is 12.20 gross, the nearer X.99 price is 11.99, and 11.99 / 1.22 is about
  // 9.8279. The tight tolerance would catch a net price rounded to two decimals.
  EXPECT_NEAR(static_cast<double>(m->DociagnijCene(2200, 10.00L, 0)), static_cast<double>(11.99L / 1.22L), 1e-12);
  Zapisz("MarzownikDet", {});
  m = Utworz(1);
  // without ranges: rounded as gross, returned as net
  EXPECT_NEAR(static_cast<double>(m->DociagnijCene(2200, 10.004L, 0)), static_cast<double>(12.20L / 1.22L), 1e-12);
}

// Levels 1, 2 and 3 read the Det, Hurt and Noc configurations, and 0 and 7 are both taken as 1.
// Different rules at each level make a mix-up visible: 12.34 becomes 11.99, 12.49 or 12.39.
TEST_F(Marzownik, EachLevelReadsItsOwnConfiguration) {
  Zapisz("MarzownikDet", {{"0", 0, "X.99"}});
  Zapisz("MarzownikHurt", {{"0", 0, "X.49"}}, "0");
  Zapisz("MarzownikNoc", {{"0", 2, "X.X9"}});
  const struct {
    int poziom, znormalizowany;
    long double wynik;
    bool pilnowac;
  } przypadki[] = {{1, 1, 11.99L, true}, {2, 2, 12.49L, false}, {3, 3, 12.39L, true},
                   {0, 1, 11.99L, true}, {7, 1, 11.99L, true}};
  for (const auto& p : przypadki) {
    auto m = Utworz(p.poziom);
    EXPECT_EQ(m->PoziomCen, p.znormalizowany);
    EXPECT_EQ(m->PilnowacMinCeny, p.pilnowac);
    EXPECT_NEAR(static_cast<double>(m->DociagnijCene(0, 12.34L, 0)), static_cast<double>(p.wynik), 1e-9)
        << p.poziom;
  }
}

// Ranges are read in number order and must have rising starts. 5.004 counts as 5.00 once brought
// to two decimals, so it isn't above 5 and range 1 is dropped.
TEST_F(Marzownik, LoadingStopsAtTheFirstGapOrNonIncreasingStart) {
  const struct {
    std::vector<Zakres> zakresy;
    int ilosc;
    // The endings expected in range 0, as the digits after the X. Cyfr0 is their common digit
    // count, 0 when no ending was accepted.
    std::vector<int> koncowki0;
    int cyfr0;
  } przypadki[] = {
      {{{"5", 0, "X.99"}, {"5.004", 0, "X.49"}}, 1, {99}, 2},  // OdCeny1 not above OdCeny0
      {{{"0", 0, "X.49;9.99"}}, 1, {49}, 2},                  // another digit count is skipped
      {{{"0", 0, "X.4a;X.99"}}, 1, {}, 0},                    // a bad token ends the list
      {{{"-3", 7, "X.99"}, {"10", 1, "9.99"}, {"100", 2, "X9.00"}}, 3, {99}, 2},
  };
  for (const auto& p : przypadki) {
    Zapisz("MarzownikDet", p.zakresy);
    auto m = Utworz(1);
    // Fatal, because the loop below dereferences the endings of range 0. A range whose list was
    // rejected still has an ending object, just an empty one.
    ASSERT_EQ(m->GetIloscZakresow(), p.ilosc);
    std::vector<int> koncowki;
    for (int i = 0; i < m->GetKoncowki(0)->GetCount(); ++i) koncowki.push_back(m->GetKoncowki(0)->GetValues(i));
    EXPECT_EQ(koncowki, p.koncowki0);
    EXPECT_EQ(m->GetCyfrKoncowki(0), p.cyfr0);
  }
  // the last case: a negative start is 0, a rounding outside 0..2 counts as 0
  EXPECT_EQ(static_cast<double>(przypadki[3].ilosc), 3.0);
  Zapisz("MarzownikDet", przypadki[3].zakresy);
  auto m = Utworz(1);
  // A range ends one hundredth below the next start, so 10 after 0 gives 9.99, and the last range
  // has 0 because nothing follows it. The indexes -1 and 3 lie outside and must give zeros and a
  // null ending list.
  const struct {
    int i;
    double od, doCeny;
    int zaokr, cyfr;
    bool koncowki;
  } zakresy[] = {{0, 0, 9.99, 0, 2, true}, {1, 10, 99.99, 1, 3, true}, {2, 100, 0, 2, 3, true},
                 {-1, 0, 0, 0, 0, false}, {3, 0, 0, 0, 0, false}};
  for (const auto& z : zakresy) {
    EXPECT_NEAR(static_cast<double>(m->GetOdCeny(z.i)), z.od, 1e-9) << z.i;
    EXPECT_NEAR(static_cast<double>(m->GetDoCeny(z.i)), z.doCeny, 1e-9) << z.i;
    EXPECT_EQ(m->GetZaokraglanie(z.i), z.zaokr) << z.i;
    EXPECT_EQ(m->GetCyfrKoncowki(z.i), z.cyfr) << z.i;
    EXPECT_EQ(m->GetKoncowki(z.i) != nullptr, z.koncowki) << z.i;
  }
  // loading again replaces every range
  Zapisz("MarzownikDet", {});
  // Reads the configuration again on the same object; without clearing first, the three old ranges
  // would remain.
  m->Wczytaj();
  EXPECT_EQ(m->GetIloscZakresow(), 0);
}

// The first accepted ending fixes the digit count. In X.49;9.99 that is 2, so lenient parsing
// skips the three-digit 9.99 while strict parsing raises error 2408. Spaces, a comma as separator
// and a trailing semicolon are accepted in both modes.
TEST_F(Marzownik, EndingTextsParseLenientlyOrStrictly) {
  const struct {
    const char* tekst;
    int lagodnieIlosc, cyfr;
    std::vector<int> wartosci;
    bool scisleBlad;
  } przypadki[] = {
      {"X.49;X.99", 2, 2, {49, 99}, false},
      {" X,49 ; X.99 ;", 2, 2, {49, 99}, false},
      {"X.49;9.99", 1, 2, {49}, true},
      {"X.4a;X.99", 0, 0, {}, true},
      {"9.99;X.99", 1, 3, {999}, true},
      {"X.99;;X.49", 1, 2, {99}, false},  // an empty word ends the list
      {"99", 1, 2, {9900}, false},
      {"X.9", 1, 1, {90}, false},
      {"X.999", 0, 0, {}, true},  // a third character after the separator
      {"9X.99", 0, 0, {}, true},   // X after a digit
      {"123456789", 0, 0, {}, true},
      {"", 0, 0, {}, false},
  };
  for (const auto& p : przypadki) {
    TVelSetOfIntegers koncowki;
    // Starts at a value no case expects, so a parser that left the count unset on empty or bad
    // text would be noticed.
    int cyfr = -1;
    EXPECT_EQ(ParsujKoncowki(p.tekst, true, cyfr, &koncowki), p.lagodnieIlosc) << p.tekst;
    EXPECT_EQ(cyfr, p.cyfr) << p.tekst;
    std::vector<int> wartosci;
    for (int i = 0; i < koncowki.GetCount(); ++i) wartosci.push_back(koncowki.GetValues(i));
    EXPECT_EQ(wartosci, p.wartosci) << p.tekst;
    if (p.scisleBlad) {
      try {
        ParsujKoncowki(p.tekst, false, cyfr, &koncowki);
        // Reached only when strict parsing didn't throw.
        ADD_FAILURE() << p.tekst << " was accepted";
      } catch (const ETRVWDError& e) {
        EXPECT_EQ(e.GetKod(), 2408) << p.tekst;
      }
    } else {
      // The set still holds the lenient result, yet the count must be the same and not the sum of
      // both runs.
      EXPECT_EQ(ParsujKoncowki(p.tekst, false, cyfr, &koncowki), p.lagodnieIlosc) << p.tekst;
    }
  }
}

TEST_F(Marzownik, CandidatesOfOneEnding) {
  // The digit count sets the step between prices with the same ending: 0.10 for 1, 1.00 for 2 and
  // 10.00 for 3. Dolna is the nearest such price at or below cena, gorna the nearest at or above,
  // and they are equal when the price already has the ending. The result is false when there is no
  // lower price above 0; dolna is then 0, but gorna is still valid.
  const struct {
    int wartosc;
    long double cena;
    int cyfr;
    long double dolna, gorna;
    bool ok;
  } przypadki[] = {
      {99, 12.34L, 2, 11.99L, 12.99L, true},  {99, 12.99L, 2, 12.99L, 12.99L, true},
      {99, 0.05L, 2, 0, 0.99L, false},         {999, 23.45L, 3, 19.99L, 29.99L, true},
      {9, 12.34L, 1, 12.29L, 12.39L, true},    {99, 0, 2, 0, 0.99L, false},
      {1099, 12.34L, 2, 11.99L, 12.99L, true},  // the value is taken within its window
  };
  for (const auto& p : przypadki) {
    // Both outputs start at -1, so the checks prove they are written even when the function
    // returns false.
    long double d = -1, g = -1;
    EXPECT_EQ(KandydaciKoncowki(p.wartosc, p.cena, p.cyfr, d, g), p.ok) << p.wartosc << " " << (double)p.cena;
    EXPECT_NEAR(static_cast<double>(d), static_cast<double>(p.dolna), 1e-9) << p.wartosc << " " << (double)p.cena;
    EXPECT_NEAR(static_cast<double>(g), static_cast<double>(p.gorna), 1e-9) << p.wartosc << " " << (double)p.cena;
  }
}

TEST_F(Marzownik, TheGoodsRecordBringsItsPricesToTheEndings) {
  Zapisz("MarzownikDet", {{"0", 0, "X.99"}});
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje')");
  // Turns parameter 1 on and parameter 4 off.
  for (int nr : {1, 4}) wykazy->GetParam(nr, true)->SetAsInteger(nr == 1 ? 1 : 0);
  wykazy->GetParam(31, true)->SetAsInteger(1);
  // Sets a factory for calculators that outlives the goods record. It must be in place before
  // PrzeliczCeny for the endings to apply.
  ZainstalujMarzownikiTowarow();
  auto towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  towar->SetCenaEw(10);
  towar->SetMarza(0.25L);
  towar->PrzeliczCeny(3);
  EXPECT_NEAR(static_cast<double>(towar->GetCenaDet()), 12.99, 1e-9);
  // Clears the factory so that later tests don't get it. The check above is not fatal, so this
  // line is reached even when the price is wrong.
  UstawFabrykeMarzownikow(nullptr);
}

}  // namespace
