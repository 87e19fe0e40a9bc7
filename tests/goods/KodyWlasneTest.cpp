// Own codes, weighed own codes, short codes and code owners on a database
// built from schema/ with goods and extra codes in place.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

using trvtest::Komunikat;

namespace {

// Drives the weighed-code list against a real test database with scripted message boxes. A test
// first inserts formats, goods and extra codes, then calls Lista, which stores the settings and
// builds a fresh list that reads those rows. The list is then asked to complete or number a code,
// shorten it or find its owner. Boxes raised on the way are recorded in pytania and answered with
// odpowiedz, so a test can check both the wording and that nothing was asked.
class KodyWlasne : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    trvtest::EnsureApplication();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    Application->Script.MessageBoxHook = [this](const TMessageBoxInfo& box) {
      pytania.push_back(box);
      return odpowiedz;
    };
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so the script is cleared before the fixture goes.
    // The list is released before the context it was made with, and both before the base's
    // teardown.
    Application->Script.Clear();
    lista.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  // czescStala counts the fixed digits after the prefix. With 21 and 5 a pattern is 7 digits and
  // six question marks; with 27 and 4 it is 6 digits and seven, 13 characters either way.
  void Format(int prefix, int czescStala, int dodKontrola) {
    baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                  " values (" + IntToStr(prefix) + ", 'Format', " + IntToStr(czescStala) + ", 0, " +
                  IntToStr(dodKontrola) + ", 3)");
  }
  // The group 3, type 1 and index text are fixed here because OwnerOfACode expects them back. The
  // values are joined into the SQL text, so a name or code passed in must not contain an
  // apostrophe.
  void Towar(int id, const AnsiString& kod, int aktywny = 1, const AnsiString& nazwa = "Ser żółty gouda") {
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, AsId, TypTowaru, Indeks1) values (" + IntToStr(id) +
                  ", '" + nazwa + "', '" + kod + "', " + IntToStr(aktywny) + ", 3, 1, 'IND-" + IntToStr(id) + "')");
  }
  // ile goes into the statement unquoted, so it must be a numeric SQL literal such as "2.5".
  void KodDodatkowy(int towId, const AnsiString& kod, const char* ile) {
    baza->ExecSQL("insert into KodDod (TowId, Kod, IleWKodzie) values (" + IntToStr(towId) + ", '" + kod + "', " + ile +
                  ")");
  }
  // The context reloaded its settings with these values; then the list.
  TDmTRVListaKodowWazonych* Lista(std::initializer_list<std::pair<int, int>> ustawienia) {
    // Settings live in wykazy for the whole test, so a later call needs to name just those that
    // change: Lista({{11, 0}}) keeps the value given to 10 before.
    for (const auto& [numer, wartosc] : ustawienia) wykazy->GetParam(numer, true)->SetAsInteger(wartosc);
    wykazy->CzasWczytania = SteadyMs();
    // The previous list is replaced here, so a pointer returned by an earlier call must not be
    // used afterwards.
    lista = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
    lista->Odswiez();
    return lista.get();
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVListaKodowWazonych> lista;
  std::vector<TMessageBoxInfo> pytania;
  int odpowiedz = IDYES;
};

// Completion needs a known prefix and at least its seven fixed digits. Mode 0 completes when
// setting 16 is 1, while mode 3 does so with 16 at 0 and also cuts a longer code: 2112345678
// becomes 2112345 and six question marks. A full 13-digit code, prefix 22 and a code with a letter
// are refused.
TEST_F(KodyWlasne, WeighedCodesAreCompletedByMode) {
  Format(21, 5, 0);
  const struct {
    int automatyczne;
    const char* kod;
    int tryb;
    bool wynik;
    const char* poTym;
  } przypadki[] = {
      {1, "2112345", 0, true, "2112345??????"}, {1, "2112345", 2, true, "2112345??????"},
      {1, " 2112345 ", 2, true, "2112345??????"}, {1, "211234", 0, false, "211234"},
      {0, "2112345", 0, false, "2112345"},      {0, "2112345", 3, true, "2112345??????"},
      {0, "2112345678", 3, true, "2112345??????"}, {1, "2112345678", 0, false, "2112345678"},
      {0, "2112345678901", 3, false, "2112345678901"}, {1, "2212345", 0, false, "2212345"},
      {1, "21123A5", 3, false, "21123A5"},
  };
  for (const auto& p : przypadki) {
    auto* l = Lista({{16, p.automatyczne}, {17, 0}});
    // The method edits its argument, so each case works on a copy; after a refusal the copy must
    // still equal the input.
    AnsiString kod = p.kod;
    EXPECT_EQ(l->UzupelnijKodWazony(kod, static_cast<std::uint8_t>(p.tryb)), p.wynik) << p.kod << " mode " << p.tryb;
    EXPECT_EQ(kod, p.poTym) << p.kod << " mode " << p.tryb;
  }
  EXPECT_TRUE(pytania.empty());
}

TEST_F(KodyWlasne, OwnWeighedCodesAreNumberedWithinTheSubGroup) {
  Format(27, 4, 20);  // 27GGSS??????K
  // Number 01 is taken by a main code and 03 by an extra code, so the first free number in
  // sub-group 15 is 02.
  Towar(1, "271501???????");
  Towar(2, "ABC");
  KodDodatkowy(2, "271503???????", "1");
  auto* l = Lista({{16, 0}, {17, 2}});
  AnsiString kod = "2715";
  // Mode 1 accepts the beginning of the code but assigns no number; the same text in mode 0 is
  // then numbered.
  EXPECT_TRUE(l->UzupelnijKodWazony(kod, 1));
  EXPECT_EQ(kod, "2715");
  EXPECT_TRUE(l->UzupelnijKodWazony(kod, 0));
  EXPECT_EQ(kod, "271502???????");
  EXPECT_TRUE(pytania.empty());

  l = Lista({{17, 1}});  // asks first; No keeps the code
  odpowiedz = IDNO;
  kod = "2715";
  EXPECT_FALSE(l->UzupelnijKodWazony(kod, 0));
  EXPECT_EQ(kod, "2715");
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_THAT(pytania[0], Komunikat("Początek kodu ważonego", "Czy założyć nowy kod ważony ?"));

  // Fills all two-digit numbers of sub-group 15, 01 to 99, so that no number is left to give.
  for (int n = 1; n <= 99; ++n)
    Towar(100 + n, "2715" + AnsiString(n < 10 ? "0" : "") + IntToStr(n) + "???????");
  l = Lista({{17, 2}});
  // Drops the question recorded earlier, so the size checked below counts this call's box alone.
  pytania.clear();
  kod = "2715";
  EXPECT_FALSE(l->UzupelnijKodWazony(kod, 0));
  EXPECT_EQ(kod, "2715");
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_THAT(pytania[0], Komunikat("Początek kodu ważonego",
                                    "Koniec zakresu numeracji ważonych kodów własnych\r\ndla przedrostka 27."));
}

// Setting 10 picks the kind of code: 0 a plain number from 1001, 1 an EAN-8, 2 an EAN-13. Setting
// 11 at 1 reuses gaps, at 0 it continues after the highest: with 1001, 1002 and 1004 taken the
// answers are 1003 and 1005.
TEST_F(KodyWlasne, FreeOwnCodeByKindAndReuse) {
  Towar(1, "1001");
  Towar(2, "1002");
  KodDodatkowy(2, "1004", "1");
  EXPECT_EQ(Lista({{10, 0}, {11, 1}})->PodajWolnyKodWlasny(), "1003");
  EXPECT_EQ(Lista({{11, 0}})->PodajWolnyKodWlasny(), "1005");
  baza->ExecSQLSkrypt("delete from Towar; delete from KodDod");
  // Codes below the range, 55 and 77, do not move the start of the numbering.
  Towar(1, "55");
  Towar(2, "77");
  EXPECT_EQ(Lista({{11, 1}})->PodajWolnyKodWlasny(), "1001");
  EXPECT_EQ(Lista({{11, 0}})->PodajWolnyKodWlasny(), "1001");
  EXPECT_EQ(Lista({{10, 1}, {11, 1}})->PodajWolnyKodWlasny(), "20000004");
  EXPECT_EQ(Lista({{10, 2}})->PodajWolnyKodWlasny(), "2000000000008");
  Towar(3, "20000004");
  // The number before the check digit rises from 2000000 to 2000001; its weighted sum is 2*3 + 1*3
  // = 9, so the check digit is 1.
  EXPECT_EQ(Lista({{10, 1}})->PodajWolnyKodWlasny(), "20000011");

  baza->ExecSQL("delete from Towar");
  // One transaction around the ten thousand inserts spares a commit for each row.
  baza->StartTransakcji();
  // Uses up 2000000 to 2009999. The last digit is a fixed 0, often not the right check digit
  // (2000000 needs 4), so the empty result shows that a number counts as taken by its first seven
  // digits.
  for (int n = 0; n <= 9999; ++n) {
    AnsiString kod = "200" + AnsiString(4 - IntToStr(n).size(), '0') + IntToStr(n) + "0";
    baza->ExecSQL("insert into KodDod (TowId, Kod) values (1, '" + kod + "')");
  }
  baza->KoniecTransakcji();
  EXPECT_EQ(Lista({{10, 1}, {11, 1}})->PodajWolnyKodWlasny(), "");
  EXPECT_EQ(Lista({{11, 0}})->PodajWolnyKodWlasny(), "");
}

// Setting 19 is the mode, 9 keeps the leading zeros, and 20 and 21 bound the short code. From
// 2100012 the fixed part 00012 gives "00012" or "12"; 12345 lies above 999 and gives an empty
// text, as does mode 0.
TEST_F(KodyWlasne, ShortCodesOfWeighedCodes) {
  Format(21, 5, 0);
  const struct {
    int tryb, odZera;
    const char* kod;
    const char* krotki;
  } przypadki[] = {
      {1, 1, "2100012??????", "00012"}, {1, 0, "2100012??????", "12"}, {2, 1, "2100012??????", "12"},
      {1, 1, "2112345??????", ""},      {0, 1, "2100012??????", ""},   {1, 1, "2100012345678", "00012"},
      {1, 1, "2200012345678", ""},  // no format: result 0
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(Lista({{19, p.tryb}, {9, p.odZera}, {20, 1}, {21, 999}})->PodajKodKrotkiWazonego(p.kod), p.krotki)
        << p.kod << " mode " << p.tryb << " zero " << p.odZera;
  EXPECT_THROW(Lista({{19, 1}, {9, 0}})->PodajKodKrotkiWazonego("0123"), ETRVWDError);
  // Unlike the full code 2200012345678, which gives an empty text, a pattern whose prefix has no
  // format is an error.
  EXPECT_THROW(Lista({})->PodajKodKrotkiWazonego("2200012??????"), ETRVWDError);  // a pattern of no format
}

// The result tells where the code was found: 1 as a main code, 2 as an extra code, 0 nowhere.
TEST_F(KodyWlasne, OwnerOfACode) {
  Towar(17, "5901234123457", 0, "Masło ekstra 200 g");
  Towar(18, "96385074", 1, "Ser żółty");
  // A stored quantity of 0 is reported as 0.001, not as zero.
  KodDodatkowy(18, "2112345??????", "0");
  KodDodatkowy(18, "12345", "2.5");
  // The starting values differ from those expected of the first look-up, so an output left unset
  // would fail the test.
  int towId = -1;
  bool aktywny = true;
  AnsiString opis;
  int asId = -1;
  std::uint8_t typ = 9;
  bool indeks = false;
  long double ilosc = -1;
  auto* l = Lista({});
  EXPECT_EQ(l->ZnajdzTowarKodu("5901234123457", towId, aktywny, opis, &asId, &typ, &indeks, &ilosc), 1);
  EXPECT_EQ(towId, 17);
  EXPECT_FALSE(aktywny);
  EXPECT_EQ(opis, "Kod 5901234123457 jest kodem głównym usuniętego towaru [17]: Masło ekstra 200 g");
  EXPECT_EQ(asId, 3);
  EXPECT_EQ(typ, 1);
  EXPECT_TRUE(indeks);
  EXPECT_EQ(ilosc, 1);
  EXPECT_EQ(l->ZnajdzTowarKodu("2112345??????", towId, aktywny, opis, nullptr, nullptr, nullptr, &ilosc), 2);
  EXPECT_EQ(towId, 18);
  EXPECT_TRUE(aktywny);
  EXPECT_EQ(opis, "Kod 2112345?????? jest kodem dodatkowym towaru [18]: Ser żółty");
  EXPECT_NEAR(static_cast<double>(ilosc), 0.001, 1e-12);
  EXPECT_EQ(l->ZnajdzTowarKodu("12345", towId, aktywny, opis, nullptr, nullptr, nullptr, &ilosc), 2);
  EXPECT_NEAR(static_cast<double>(ilosc), 2.5, 1e-12);
  // An unknown code must leave towId as it was, though the description is still written.
  towId = 99;
  EXPECT_EQ(l->ZnajdzTowarKodu("O'Neil", towId, aktywny, opis), 0);
  EXPECT_EQ(towId, 99);
  EXPECT_EQ(opis, "Kod O'Neil nie jest wykorzystywany przez żaden towar");
}

// Codes are bound, not written into the text: looking up many codes
// prepares each of the two look-ups once, whatever the codes hold.
TEST_F(KodyWlasne, LookingUpManyCodesPreparesTheLookUpsOnce) {
  Towar(17, "5901234123457", 1, "Masło ekstra 200 g");
  KodDodatkowy(17, "12345", "6");
  auto* l = Lista({});
  // The counters belong to the SQLite connection class; the cast holds only while the test
  // database uses it.
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  int towId = -1;
  bool aktywny = false;
  AnsiString opis;
  long double ilosc = 0;
  // The first look-ups of each kind prepare their statements.
  l->ZnajdzTowarKodu("5901234123457", towId, aktywny, opis);
  // No goods item has this main code, so the look-up goes on to the extra codes and prepares the
  // second statement too.
  l->ZnajdzTowarKodu("12345", towId, aktywny, opis);
  // Requests served from the cache are subtracted, which leaves the statements really prepared.
  const std::size_t przygotowane = polaczenie->GetPrepares() - polaczenie->GetCacheHits();
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(l->ZnajdzTowarKodu("59000000" + IntToStr(10000 + i), towId, aktywny, opis), 0);
    // Joined into the SQL text, this code would turn the condition true for every row; bound, it
    // matches none.
    EXPECT_EQ(l->ZnajdzTowarKodu("1' or '1' = '1" + IntToStr(i), towId, aktywny, opis), 0);
  }
  EXPECT_EQ(l->ZnajdzTowarKodu("12345", towId, aktywny, opis, nullptr, nullptr, nullptr, &ilosc), 2);
  EXPECT_EQ(towId, 17);
  EXPECT_NEAR(static_cast<double>(ilosc), 6.0, 1e-12);
  EXPECT_EQ(polaczenie->GetPrepares() - polaczenie->GetCacheHits(), przygotowane);
}

// A look-up that found its owner leaves no read open on the connection: a
// change another program commits right after is what the connection reads
// next, in the look-up and in any other statement.
TEST_F(KodyWlasne, AFoundCodeLeavesNoReadOpen) {
  Towar(17, "5901234123457", 1, "Masło ekstra 200 g");
  auto* l = Lista({});
  int towId = -1;
  bool aktywny = false;
  AnsiString opis;
  ASSERT_EQ(l->ZnajdzTowarKodu("5901234123457", towId, aktywny, opis), 1);
  EXPECT_EQ(opis, "Kod 5901234123457 jest kodem głównym towaru [17]: Masło ekstra 200 g");
  {
    // A second connection to the same file plays the other program. In SQLite a read left open on
    // the first could block this write or keep the first on its old snapshot.
    TTRVBazaDanych inny(4, "test");
    ASSERT_TRUE(inny.Polacz(dbPath, 3, "", "", false));
    inny.ExecSQL("update Towar set Nazwa = 'Masło osełkowe 200 g', Aktywny = 0 where TowId = 17");
  }
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select Nazwa from Towar where TowId = 17");
  q.Open();
  EXPECT_EQ(q.FieldByName("Nazwa")->GetAsString(), "Masło osełkowe 200 g");
  q.Close();
  // The same list object must report the new name and state, so the look-up has to read the
  // database again.
  ASSERT_EQ(l->ZnajdzTowarKodu("5901234123457", towId, aktywny, opis), 1);
  EXPECT_FALSE(aktywny);
  EXPECT_EQ(opis, "Kod 5901234123457 jest kodem głównym usuniętego towaru [17]: Masło osełkowe 200 g");
}

}  // namespace
