// The weighed-barcode list on a database built from schema/: its statement,
// recognition of codes under the barcode settings, the settings cache and
// the check-digit test in every mode.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <cmath>

using trvtest::Komunikat;

namespace {

// Runs each test on its own pair of data modules: the context, wykazy, built on the test database
// in SetUp, and a list built on that context when a test calls Lista. Tests first insert formats
// with Format, then call Lista, which reads them. Settings live in the context and reach the
// list's cache through Ustaw, while Nietypowy writes its value to the database, where the next
// list built finds it.
class ListaKodowWazonych : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    trvtest::EnsureApplication();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    // Goes first because a test's message box hook captures that test's locals by reference, and
    // they are gone by now. The list then goes before the context it was built on, and the context
    // before the database.
    Application->Script.Clear();
    lista.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  void Format(int prefix, int czescStala, int dodKontrola, int precyzja, int wartosc = 0) {
    // The value flag is the last argument but the fourth column, so the arguments are not joined
    // in their own order.
    baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                  " values (" + IntToStr(prefix) + ", 'Format', " + IntToStr(czescStala) + ", " +
                  IntToStr(wartosc) + ", " + IntToStr(dodKontrola) + ", " + IntToStr(precyzja) + ")");
  }
  // A second call replaces the list, so a pointer from an earlier call dangles. Formats inserted
  // after the call are not in the list until it is refreshed or built again.
  TDmTRVListaKodowWazonych* Lista() {
    lista = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
    lista->Odswiez();
    return lista.get();
  }
  // The context reloaded its settings with these values.
  void Ustaw(int numer, int wartosc) {
    wykazy->GetParam(numer, true)->SetAsInteger(wartosc);
    // The new stamp is what makes the list drop its cached settings; changing the parameter alone
    // leaves the old values in use.
    wykazy->CzasWczytania = SteadyMs();
  }
  void Nietypowy(const char* wartosc) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("NietypowyKodWaga", wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "ParametryZewn");
  }
  // Declared before lista so that it is destroyed after it, the same order as in TearDown.
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVListaKodowWazonych> lista;
};

// The results seen here: 0 leaves a code as an ordinary one, 1 is a pattern code, 2 a weighed code
// rewritten to its pattern, 3 a code refused. For 2112345012349 the prefix 21 and the constant
// part 12345 stay, 01234 with one decimal place gives 123.4, and the last six characters become
// question marks.
TEST_F(ListaKodowWazonych, WeighedCodeBecomesItsPatternCodeAndCarriesTheNumber) {
  Format(21, 5, 0, 1);  // 21SSSSS?????K
  auto* l = Lista();
  ASSERT_EQ(l->GetIlosc(), 1);
  EXPECT_EQ(l->GetWzorzecKodu(), "21SSSSS?????K");
  const struct {
    const char* kod;
    bool wzorce;
    int wynik;
    const char* poTym;
    long double wartosc;
  } przypadki[] = {
      {"2112345012349", false, 2, "2112345??????", 123.4L},
      {"2112345012340", false, 2, "2112345??????", 123.4L},  // the check digit is not tested
      {"2112345??????", true, 1, "2112345??????", 0},
      {"2212345012349", false, 0, "2212345012349", 0},  // no format of prefix 22
      {"5901234123457", false, 0, "5901234123457", 0},
      {"0000000", false, 3, "0000000", 0},
      {"0123", false, 3, "0123", 0},
      {"ABC", false, 3, "ABC", 0},
      {"", false, 3, "", 0},
      {"59012341234570", false, 3, "59012341234570", 0},
      {"AB-12", false, 3, "AB-12", 0},
  };
  for (const auto& p : przypadki) {
    AnsiString kod = p.kod;
    // Starts at -1 so that the expected 0 proves the call wrote the value itself.
    long double wartosc = -1;
    bool wartoscWKodzie = true;
    EXPECT_EQ(l->RozpoznajKod(kod, wartosc, wartoscWKodzie, p.wzorce, false), p.wynik) << p.kod;
    EXPECT_EQ(kod, p.poTym) << p.kod;
    EXPECT_NEAR(static_cast<double>(wartosc), static_cast<double>(p.wartosc), 1e-9) << p.kod;
  }
  AnsiString kod = "0123";
  long double wartosc = 0;
  bool flaga = false;
  try {
    // The last argument turns result 3 into an exception; the table above passes false and gets
    // the number back.
    l->RozpoznajKod(kod, wartosc, flaga, false, true);
    FAIL() << "no error for 0123";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2404);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(komunikat, "Błąd wprowadzania kodu kreskowego");
  }
}

TEST_F(ListaKodowWazonych, PrecisionLongestPrefixAndTheValueFlag) {
  Format(21, 5, 0, 3, 1);
  Format(27, 4, 20, 0);  // 27GGSS??????K
  auto* l = Lista();
  AnsiString kod = "2112345012349";
  long double wartosc = 0;
  bool wartoscWKodzie = false;
  // The same digits 01234 now have three decimal places, which gives 1.234.
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, wartoscWKodzie, false, false), 2);
  EXPECT_NEAR(static_cast<double>(wartosc), 1.234, 1e-12);
  EXPECT_TRUE(wartoscWKodzie);
  kod = "2701990012345";
  // Four constant digits leave six for the value: 27, 0199, 001234 and the check digit 5, so the
  // value is 1234. The flag is still true from the call before, so the false below shows that it
  // is cleared.
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, wartoscWKodzie, false, false), 2);
  EXPECT_EQ(kod, "270199???????");
  EXPECT_NEAR(static_cast<double>(wartosc), 1234.0, 1e-9);
  EXPECT_FALSE(wartoscWKodzie);
}

TEST_F(ListaKodowWazonych, CacheFollowsTheContextsSettingsReload) {
  auto* l = Lista();
  AnsiString kod = "AB-12";
  long double wartosc = 0;
  bool flaga = false;
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 3);
  wykazy->GetParam(8, true)->SetAsInteger(1);  // not reloaded yet: the cache keeps its values
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 3);
  Ustaw(8, 1);
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 0);
  kod = "ŻÓŁW!";
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 0);
  // The backslash is refused even with setting 8 on, so the setting widens the accepted characters
  // without lifting the check.
  kod = "AB\\12";
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 3);
}

// A reload of the settings is seen whatever the wall clock does: put back an
// hour (the end of summer time) between the cache's reading and the reload.
TEST_F(ListaKodowWazonych, AReloadAfterTheWallClockWentBackIsSeen) {
  TDateTime teraz = EncodeDateTime(2026, 10, 25, 2, 50, 0, 0);
  SetClock([&teraz] { return teraz; });
  std::int64_t staly = 8'000'000;
  SetSteadyClock([&staly] { return staly; });
  // Both clocks hold references to the locals above. Declared after them, this guard runs before
  // they are destroyed, also when an assertion leaves the test early.
  Finally zegary{[] {
    SetClock(nullptr);
    SetSteadyClock(nullptr);
  }};
  auto* l = Lista();
  AnsiString kod = "AB-12";
  long double wartosc = 0;
  bool flaga = false;
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 3);
  teraz = IncHour(teraz, -1);
  // The wall clock falls from 2:50 to 1:50 while the steady clock gains 1000 ms. A cache comparing
  // wall times would take the reload for older than its own reading.
  staly += 1000;
  wykazy->WczytajUstawienia();
  // Set after the reload but before the next recognition, which is when the list reads its
  // settings again.
  wykazy->GetParam(8, true)->SetAsInteger(1);
  EXPECT_EQ(l->RozpoznajKod(kod, wartosc, flaga, false, false), 0);
}

TEST_F(ListaKodowWazonych, WrongCheckDigitByMode) {
  auto* l = Lista();
  std::vector<TMessageBoxInfo> pytania;
  // The hook reads this variable at each question, so changing it later changes the answer without
  // a new hook.
  int odpowiedz = IDNO;
  Application->Script.MessageBoxHook = [&](const TMessageBoxInfo& box) {
    pytania.push_back(box);
    return odpowiedz;
  };
  // For 590123412345 the digits in odd places add up to 17 and those in even places to 22; 17 + 3
  // * 22 = 83, so the check digit is 7 and the final 0 is wrong.
  const AnsiString zly = "5901234123450";
  const AnsiString dobry = "5901234123457";
  AnsiString kod = zly;
  // Mode 2 corrects the code without asking, mode 1 returns false and leaves it alone, and mode 0
  // throws.
  EXPECT_TRUE(l->SprawdzSumeKontrolna(kod, 2));
  EXPECT_EQ(kod, dobry);
  kod = zly;
  EXPECT_FALSE(l->SprawdzSumeKontrolna(kod, 1));
  EXPECT_EQ(kod, zly);
  try {
    l->SprawdzSumeKontrolna(kod, 0);
    FAIL() << "no error in mode 0";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2826);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(opis, "Wprowadzony kod EAN 13: 5901234123450 ma źle wyliczoną sumę kontrolną");
  }
  // Modes 0 to 2 must not have asked anything; the first question belongs to mode 3.
  EXPECT_TRUE(pytania.empty());
  EXPECT_FALSE(l->SprawdzSumeKontrolna(kod, 3));
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_THAT(
      pytania[0],
      Komunikat("Błąd sumy kontrolnej kodu EAN 13",
                "Wprowadzony kod EAN 13 ma źle wyliczoną sumę kontrolną.\r\nCzy poprawić cyfrę kontrolną ?", IDNO));
  EXPECT_EQ(kod, zly);
  odpowiedz = IDYES;
  EXPECT_TRUE(l->SprawdzSumeKontrolna(kod, 3));
  EXPECT_EQ(kod, dobry);
  kod = zly;
  odpowiedz = IDNO;
  // After a No, mode 3 returns false but mode 4 aborts; the code stays as typed in both.
  EXPECT_THROW(l->SprawdzSumeKontrolna(kod, 4), EAbort);
  EXPECT_EQ(kod, zly);
  // Its computed check digit would be 5, yet the wrong 0 passes. The next code, whose digit should
  // be 4, is tested and fails.
  kod = "01234560";  // never tested as EAN-8 here
  EXPECT_TRUE(l->SprawdzSumeKontrolna(kod, 1));
  kod = "96385070";
  EXPECT_FALSE(l->SprawdzSumeKontrolna(kod, 1));
  kod = "036000291450";  // UPC-A tests are off by default
  EXPECT_TRUE(l->SprawdzSumeKontrolna(kod, 1));
  // Setting 15 turns the UPC-A test on: 3 * 14 + 16 = 58, so the check digit is 2.
  Ustaw(15, 1);
  EXPECT_FALSE(l->SprawdzSumeKontrolna(kod, 1));
  EXPECT_TRUE(l->SprawdzSumeKontrolna(kod, 2));
  EXPECT_EQ(kod, "036000291452");

  // With setting 14 at 0 the wrong code passes unchanged in all five modes. The answer is still
  // No, so a test that ran would fail, throw or ask.
  Ustaw(14, 0);
  pytania.clear();
  for (std::uint8_t tryb = 0; tryb <= 4; ++tryb) {
    kod = zly;
    // Cast to int because a std::uint8_t would be streamed as a character.
    EXPECT_TRUE(l->SprawdzSumeKontrolna(kod, tryb)) << int(tryb);
    EXPECT_EQ(kod, zly);
  }
  EXPECT_TRUE(pytania.empty());
}

TEST_F(ListaKodowWazonych, StatementListsPrefix20OnlyWithTheFlagAndOrdersByAcceptedFields) {
  Format(20, 5, 0, 3);
  Format(23, 5, 0, 3);
  EXPECT_EQ(Lista()->GetIlosc(), 1);
  Nietypowy("1");
  EXPECT_EQ(Lista()->GetIlosc(), 2);
  AnsiString pole = "czescstala";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
  // The name is matched regardless of case and rewritten to the column's own spelling.
  pole = "prefix";
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "Prefix");
  lista->UstawSortowanie("Prefix");
  lista->UstawRosnaco(false);
  lista->Odswiez();
  lista->UstawIndeks(0);
  EXPECT_EQ(lista->Query->FieldByName("Prefix")->GetAsInteger(), 23);
  lista->PrzygotujSQL();
  EXPECT_NE(lista->Query->GetSQL()->GetText().find("order by Prefix desc, KWId asc"), std::string::npos);
  // A field that is not accepted leaves the earlier order in force, descending direction included.
  lista->UstawSortowanie("CzescStala");
  lista->PrzygotujSQL();
  EXPECT_NE(lista->Query->GetSQL()->GetText().find("order by Prefix desc"), std::string::npos);  // refused: kept
}

}  // namespace
