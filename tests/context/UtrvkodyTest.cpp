// The code tables: type names, the packed type column, the option texts and
// the ";"-field parsers.
#include "context/Dwykazy.h"
#include "context/Utrvkody.h"
#include "controls/Cfgparam.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include <set>

namespace {

// Checks the conversions between stored codes and their texts or flags, and the parsers of
// ";"-separated descriptions. Nearly all are functions of their arguments alone, so the cases are
// tables of inputs and results, with the input printed on a failure. The TrybBrumel cases at the
// end also need a database and the context object, because the answer depends on a stored row and
// on a setting.
TEST(KodTypuDok, NamedAndUnnamedCodes) {
  // Unnamed codes give an empty text. So does 10031, the packed form of type 31: a packed value
  // has to go through RozkodujNumerIFlage before its name is looked up.
  const struct {
    int typ;
    const char* nazwa;
  } przypadki[] = {
      {1, "OBR_OPAK"},      {2, "PZ"},       {11, "MM"},        {12, "MM"},         {22, ""},
      {31, "FAKT_DOST"},    {45, "ODB_CZESC"}, {46, "ODB_CZESC"}, {51, "PLATN"},    {56, "ZMIANA_KASJERA"},
      {62, ""},             {64, ""},        {65, "WSK_DOK_SKL"}, {79, ""},         {94, "ZMIANA_KASJERA"},
      {98, "ZMIANA_KASJERA"}, {99, ""},      {100, "ZM_ST_VAT"}, {101, ""},         {997, ""},
      {998, "WZORZEC"},     {999, ""},       {0, ""},           {-5, ""},           {10031, ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(KodTypuDok(static_cast<std::int16_t>(p.typ)), p.nazwa) << p.typ;
}

TEST(KodTypuDok, EightyEightCodesCarrySeventyNineNames) {
  // Codes and distinct names are counted apart because some codes share a name, as 45 and 46 do;
  // the set drops the repeats. A new named code changes the first total, and the second only if
  // its name is new.
  int kody = 0;
  std::set<std::string> nazwy;
  for (int typ = -10; typ <= 1100; ++typ) {
    const AnsiString nazwa = KodTypuDok(static_cast<std::int16_t>(typ));
    if (nazwa.empty()) continue;
    ++kody;
    nazwy.insert(nazwa);
  }
  EXPECT_EQ(kody, 88);
  EXPECT_EQ(nazwy.size(), 79u);
}

TEST(CzyFakturaDostawcy, OnlyTheInvoiceAndItsCorrection) {
  for (int typ = 0; typ <= 100; ++typ)
    EXPECT_EQ(CzyFakturaDostawcy(static_cast<std::int16_t>(typ)), typ == 31 || typ == 32) << typ;
}

TEST(RozkodujNumerIFlage, NumberAndFlagOfTheStoredValue) {
  // From 10000 up the flag is on and the rest is the number: 10005 gives 5 and true. A number
  // outside 1 to 999 becomes 999 and loses the flag, so 11000, with the rest 1000, gives 999 and
  // false, while 10999 keeps its flag.
  const struct {
    int wartosc;
    int numer;
    bool flaga;
  } przypadki[] = {
      {0, 999, false},      {1000, 999, false}, {10000, 999, false}, {5, 5, false},     {10005, 5, true},
      {11000, 999, false},  {10999, 999, true}, {1, 1, false},       {999, 999, false}, {-3, 999, false},
      {10031, 31, true},    {10001, 1, true},   {9999, 999, false},
  };
  for (const auto& p : przypadki) {
    // No row expects -7, so the function must set the number even when it returns false.
    std::int16_t numer = -7;
    EXPECT_EQ(RozkodujNumerIFlage(p.wartosc, numer), p.flaga) << p.wartosc;
    EXPECT_EQ(numer, p.numer) << p.wartosc;
  }
}

TEST(ZakodujNumerIFlage, OnlyFlagOneAddsTenThousand) {
  EXPECT_EQ(ZakodujNumerIFlage(1, 31), 10031);
  EXPECT_EQ(ZakodujNumerIFlage(2, 31), 31);
  EXPECT_EQ(ZakodujNumerIFlage(0, 31), 31);
  // Encoding does not check the number: -4 passes through unchanged, though decoding a negative
  // value gives 999.
  EXPECT_EQ(ZakodujNumerIFlage(0, -4), -4);
  std::int16_t numer = 0;
  EXPECT_TRUE(RozkodujNumerIFlage(ZakodujNumerIFlage(1, 65), numer));
  EXPECT_EQ(numer, 65);
}

TEST(KodyOpcji, TextsOfTheOptionTablesAndTheirOtherRow) {
  // Each table with codes in it, past its end and below it.
  const auto sprawdz = [](AnsiString (*nazwa)(int), std::initializer_list<std::pair<int, const char*>> przypadki) {
    // Takes any function from a code to a text, so one loop serves all the option tables.
    for (const auto& [kod, tekst] : przypadki) EXPECT_EQ(nazwa(kod), tekst) << kod;
  };
  sprawdz(NazwaRodzajuFakturyZakupu, {{0, "faktura VAT"},
                                      {2, "faktura VAT MP (mały podatnik)"},
                                      {4, "wewnątrzwspólnotowe nabycie 0%"},
                                      {6, "faktura VAT"}});
  sprawdz(NazwaRodzajuFakturySprzedazy, {{2, "wewnątrzwspólnotowa dostawa towarów"}, {-1, "faktura VAT"}});
  sprawdz(NazwaRodzajuFakturyDoParagonu, {{2, "zwrot VAT dla podróżnych"}, {3, "faktura VAT"}});
  sprawdz(NazwaRodzajuPrzyjeciaZwrotu,
          {{0, "dokument przychodowy - zwroty towarów"}, {3, "dokument przychodowy - oczywiste pomyłki w ewidencji"}});
  // Code 7 lies outside the table and gets the text of code 0; which row stands in for unknown
  // codes differs from table to table.
  sprawdz(NazwaStanuReklamacji, {{5, "pozytywnie rozpatrzona - wymiania"}, {0, "przyjęta"}, {7, "przyjęta"}});
  // Here unknown codes on both sides, -1 and 5, read as fulfilled and not as the waiting state of
  // code 0.
  sprawdz(NazwaStanuZamowienia,
          {{0, "oczekuje"}, {4, "częściowo zrealizowane"}, {-1, "zrealizowane"}, {5, "zrealizowane"}});
  sprawdz(NazwaStanuZmiany, {{0, "otwarta"}, {1, "zamknięta"}, {2, "rozliczona"}, {7, "zamknięta"}});
  sprawdz(NazwaPoziomuCen, {{1, "ceny detaliczne"}, {7, "ceny zakupu FIFO"}});
  sprawdz(NazwaPoziomuCenKrotka, {{5, "ewidencyjny"}, {8, "detaliczny"}});
}

TEST(KodyOpcji, ForeignPurchaseAndSaleKinds) {
  // Purchases and sales number their kinds separately: 2 is foreign only for a sale, 4 and 5 only
  // for a purchase. The range runs past both ends to catch a bound that is off by one.
  for (int r = -1; r <= 7; ++r) {
    EXPECT_EQ(CzyZakupZagraniczny(r), r >= 3 && r <= 5) << r;
    EXPECT_EQ(CzySprzedazZagraniczna(r), r == 2 || r == 3) << r;
  }
}

TEST(NazwaOperacjiKasowej, ShortAndLongForms) {
  EXPECT_EQ(NazwaOperacjiKasowej(3, false), "zerownie stanu gotówki na drukarce");
  EXPECT_EQ(NazwaOperacjiKasowej(3, true), "zerowanie gotówki");
  EXPECT_EQ(NazwaOperacjiKasowej(7, true), "wypłata za zw. par.");
  EXPECT_EQ(NazwaOperacjiKasowej(7, false), "wypłata za zwrot do paragonu");
  EXPECT_EQ(NazwaOperacjiKasowej(13, false), "rozliczenie sejfu");
  EXPECT_EQ(NazwaOperacjiKasowej(0, true), "normalna");
  EXPECT_EQ(NazwaOperacjiKasowej(14, false), "normalna wpłata / wypłata");
}

TEST(ParsujOpisTrzyPola, ReadsTheThreeFields) {
  int liczba;
  TDateTime data;
  AnsiString tekst;
  // Spaces around the fields are trimmed and the time part of the date is dropped.
  EXPECT_TRUE(ParsujOpisTrzyPola(" 12 ; 20240315101500 ; FV 1/2024 ", liczba, data, tekst));
  EXPECT_EQ(liczba, 12);
  EXPECT_EQ(TdtTools::ToString(data, 10), "2024-03-15 00:00:00");
  EXPECT_EQ(tekst, "FV 1/2024");

  // Zero is a valid number, and a fourth field does not disturb the result.
  EXPECT_TRUE(ParsujOpisTrzyPola("0;20240315;x;reszta", liczba, data, tekst));
  EXPECT_EQ(liczba, 0);
  EXPECT_EQ(tekst, "x");
}

TEST(ParsujOpisTrzyPola, MissingOrWrongFieldsGiveFalse) {
  // One bad field makes the result false, yet the good ones are still delivered. An unreadable
  // number comes out as -1, so a stored -1 counts as a failure too.
  const struct {
    const char* tekst;
    int liczba;
    bool zData;
    const char* trzecie;
  } przypadki[] = {
      {"7;;FV 2", 7, false, "FV 2"},         // empty date
      {"7;dzisiaj;FV 2", 7, false, "FV 2"},  // no date
      {"-1;20240315;FV 2", -1, true, "FV 2"},
      {"abc;20240315;FV 2", -1, true, "FV 2"},
      {"7;20240315", 7, true, ""},
      {"7;20240315;  ", 7, true, ""},
      {"", -1, false, ""},
  };
  for (const auto& p : przypadki) {
    int liczba = 99;
    // A starting date of 5 would pass the 0.1 test below, so a date the parser left alone shows up
    // in the rows without one.
    TDateTime data = 5;
    AnsiString tekst = "stary";
    EXPECT_FALSE(ParsujOpisTrzyPola(p.tekst, liczba, data, tekst)) << p.tekst;
    EXPECT_EQ(liczba, p.liczba) << p.tekst;
    EXPECT_EQ(data >= 0.1, p.zData) << p.tekst;
    EXPECT_EQ(tekst, p.trzecie) << p.tekst;
  }
}

TEST(TrzeciePoleTekstu, OnlyWhenASemicolonFollowsIt) {
  // The third field counts only when a semicolon closes it, so "a;b;c" gives nothing. Its spaces
  // are kept, unlike in ParsujOpisTrzyPola.
  const struct {
    const char* tekst;
    const char* pole;
  } przypadki[] = {
      {"a;b;c;d", "c"}, {"a;b;c;", "c"},     {"  a;b; c ;  ", " c "}, {"a;b;c", ""},
      {"a;b", ""},      {"", ""},            {"a;b;;d", ""},          {"1;2;3;4;5", "3"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TrzeciePoleTekstu(p.tekst), p.pole) << p.tekst;
}

// Based on the plain database fixture so that each case creates the context object itself, after
// any rows it needs are in.
class TrybBrumelTest : public trvtest::DbTest {};

TEST_F(TrybBrumelTest, WarehouseLotsGiveTwo) {
  // This row makes the difference: setting 323 is 1 here as well, which without the row would give
  // 1.
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  wykazy->GetParam(323, true)->SetValue("1");
  EXPECT_EQ(TrybBrumel(wykazy.get()), 2);
}

TEST_F(TrybBrumelTest, WithoutLotsSetting323DecidesBetweenOneAndZero) {
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  wykazy->GetParam(323, true)->SetValue("1");
  EXPECT_EQ(TrybBrumel(wykazy.get()), 1);
  // The same context object is asked again, so the mode has to follow the setting's current value.
  wykazy->GetParam(323, true)->SetValue("0");
  EXPECT_EQ(TrybBrumel(wykazy.get()), 0);
}

}  // namespace
