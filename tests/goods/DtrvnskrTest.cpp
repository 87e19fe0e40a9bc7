// The short-name module on a database built from schema/: the rules and
// their storage, the checks with their messages, the searches in both
// database kinds and the generator with its numbering.
#include "context/Dwykazy.h"
#include "goods/classification/Dtrvnskr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Reguly = std::function<void(TDmTRVNazwySkrocone&)>;

// A goods item seen through its short names.
class Towar : public TTRVSkrotyTowaru {
public:
  // The constructor takes its strings by value and moves them in, so a test can pass literals and
  // the item stays valid on its own for as long as the test keeps it.
  Towar(AnsiString skrot, std::vector<AnsiString> kody) : skrot_(std::move(skrot)), kody_(std::move(kody)) {}
  void GetSkrot(AnsiString& tekst) override { tekst = skrot_; }
  int GetIloscKodowDod() override { return static_cast<int>(kody_.size()); }
  // The code is trimmed here, before the module sees it, so a case such as " mleko 2 " reaches the
  // comparison as "mleko 2". An index outside the list throws from at() instead of returning a
  // blank name.
  void GetSkrotKoduDod(int i, AnsiString& tekst) override { tekst = Trim(kody_.at(i)); }

private:
  AnsiString skrot_;
  std::vector<AnsiString> kody_;
};

class NazwySkrocone : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    // Naming DbTest skips any SetUp declared between it and this fixture, so UtworzWykazy has to
    // be called here. Modul() hands wykazy to each module it makes.
    DbTest::SetUp();
    UtworzWykazy();
  }
  // Connects again in the database kind; modules made afterwards use it.
  void PolaczWTrybie(int tryb) {
    // The same dbPath is opened again, so rows inserted before the switch are still there
    // afterwards. The ASSERT leaves only this helper, not the test that called it.
    baza->Odlacz();
    ASSERT_TRUE(baza->Polacz(dbPath, tryb, "", "", false));
  }
  // Each call gives a module with default rules and no index yet. Tests rely on this to stop one
  // case's settings or remembered names from answering the next case.
  TDataModulePtr<TDmTRVNazwySkrocone> Modul() { return MakeDataModule<TDmTRVNazwySkrocone>(nullptr, wykazy.get()); }
  // Additional codes go first because their rows point to items through TowId.
  void Wyczysc() { baza->ExecSQLSkrypt("delete from KodDod; delete from Towar"); }
  // An empty list still saves a set. The settings test depends on a save replacing the keys of the
  // previous case: otherwise the maximum of 40 left by one case would show up where the next
  // expects 12.
  void Zapisz(const char* nazwa, std::initializer_list<std::pair<const char*, const char*>> wartosci) {
    TTRVParametryKonfiguracji zbior;
    for (const auto& [klucz, wartosc] : wartosci) zbior.DodajParametr(klucz, wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, nazwa);
  }
};

// Each expected candidate is stored as taken before the next call, so the list is the sequence the
// generator walks through. With the default maximum of 12, "Sok jab 05l" has 11 characters and
// adding " 1" would make 13; the stem is therefore cut to 10, giving "Sok jab 05 1". With no
// separator only the digit needs room, so "MlekoŁaciate" loses one letter and becomes
// "MlekoŁaciat1".
TEST_F(NazwySkrocone, WorkedExamplesNumberTheCandidatesUntilOneIsFree) {
  const struct {
    const char* zrodlo;
    Reguly reguly;
    // The value -1 stands for the main code, which tries the bare stem first. An index from 0 up
    // stands for an additional code, for which UtworzSkrot starts at number 1 even when the stem
    // is free.
    int nrKodu;
    std::vector<const char*> kandydaci;
  } przypadki[] = {
      {"Sok jabłkowy 0,5l", nullptr, -1, {"Sok jab 05l", "Sok jab 05 1", "Sok jab 05 2"}},
      {"Mleko", nullptr, -1, {"Mleko", "Mleko 1", "Mleko 2"}},
      {"Mleko", nullptr, 0, {"Mleko 1", "Mleko 2"}},
      {"Mleko Łaciate", [](auto& m) { m.UstawSeparator(0); }, -1, {"MlekoŁaciate", "MlekoŁaciat1", "MlekoŁaciat2"}},
      {"Żółta ćma",
       [](auto& m) {
         m.CzyPolskieZnaki = false;
         m.CzyMaleLitery = false;
       },
       -1,
       {"ZOLTA CMA", "ZOLTA CMA 1"}},
      {"Jogurt 3% owoc",
       [](auto& m) {
         // The special characters have to be set before the separator, because UstawSeparator
         // ignores a character that is neither a blank, zero nor in that set.
         m.UstawZnakiSpecjalne("_%");
         m.UstawSeparator('_');
       },
       -1,
       {"Jog_3%_owoc", "Jog_3%_owo_1"}},
      // The filler up to MinDlugosc: the separator, else the first special
      // character, else the digit zero.
      {"Ser",
       [](auto& m) {
         m.UstawZnakiSpecjalne("_");
         m.UstawSeparator('_');
         // When numbered, the stem is filled only as far as the suffix leaves room: with a minimum
         // of 6 and a two-character suffix, "Ser" grows to four characters, giving "Ser__1" here
         // and "Ser0 1" or "Ser# 1" in the rows below.
         m.UstawMinDlugosc(6);
       },
       -1,
       {"Ser___", "Ser__1"}},
      {"Ser", [](auto& m) { m.UstawMinDlugosc(6); }, -1, {"Ser000", "Ser0 1"}},
      {"Ser", [](auto& m) {
         m.UstawZnakiSpecjalne("#");
         m.UstawMinDlugosc(6);
       }, -1, {"Ser###", "Ser# 1"}},
      // Whole words, cut at the end.
      {"Sok jabłkowy 0,5l", [](auto& m) { m.JakTworzycSkrot = 1; }, -1, {"Sok jabłkowy", "Sok jabłko 1"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.zrodlo);
    Wyczysc();
    // One module serves all candidates of a case, so rows added after its first search must be
    // noticed by the later ones.
    auto modul = Modul();
    if (p.reguly) p.reguly(*modul);
    // Starting from an even number makes the first candidate a main code, the second an additional
    // code, and so on.
    int towId = 100;
    for (const char* oczekiwany : p.kandydaci) {
      AnsiString skrot;
      EXPECT_EQ(modul->UtworzSkrot(p.zrodlo, nullptr, skrot, nullptr, -1, true, p.nrKodu), oczekiwany);
      EXPECT_EQ(skrot, oczekiwany);
      // Taken: alternately by a main code and by an additional code.
      const AnsiString wartosc = TxTools::ToDBField(skrot, -1);
      if (towId % 2 == 0) {
        baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot) values (" + IntToStr(towId) + ", 'x', " + wartosc + ")");
      } else {
        // The item gets no short name, so the KodDod row alone makes the candidate taken.
        baza->ExecSQL("insert into Towar (TowId, Nazwa) values (" + IntToStr(towId) + ", 'x')");
        baza->ExecSQL("insert into KodDod (TowId, Kod, Skrot) values (" + IntToStr(towId) + ", '1', " + wartosc + ")");
      }
      ++towId;
    }
  }
}

TEST_F(NazwySkrocone, GeneratorEdges) {
  // The item has additional codes 0 and 1, so the cases passing nrKodu 2 describe a new third
  // code, and every existing code counts as another one. "Mleko 1" and "Mleko 2" are both refused,
  // which leaves "Mleko 3".
  Towar towar("Mleko", {"Mleko 1", "Mleko 2"});
  // The batch list stands for names already given out but not yet in the database: no row holds
  // "Koszula", yet the generator must go on to "Koszula 1".
  TStringList partia;
  partia.Add("Koszula");
  const struct {
    const char* opis;
    std::function<AnsiString(TDmTRVNazwySkrocone&, AnsiString&)> utworz;
    const char* oczekiwany;
  } przypadki[] = {
      {"an additional code: the typed form is tried unnumbered first",
       [](auto& m, auto& s) { return m.UtworzSkrotPelny("Mleko", nullptr, s, -1, true, 0); }, "Mleko"},
      {"the typed form keeps whole words and cuts at the end",
       [](auto& m, auto& s) { return m.UtworzSkrotPelny("Sok jabłkowy 0,5l", nullptr, s, -1, true, -1); },
       "Sok jabłkowy"},
      {"a batch list holding the name",
       [&](auto& m, auto& s) { return m.UtworzSkrot("Koszula", nullptr, s, &partia, -1, true, -1); }, "Koszula 1"},
      {"the batch list compares trimmed and without case",
       [&](auto& m, auto& s) { return m.UtworzSkrot(" KOSZULA ", nullptr, s, &partia, -1, true, -1); },
       "KOSZULA 1"},
      {"nothing allowed in the source", [](auto& m, auto& s) { return m.UtworzSkrot("§ – … ©", nullptr, s, nullptr,
                                                                                    -1, true, -1); },
       ""},
      {"nothing allowed in the typed source",
       [](auto& m, auto& s) { return m.UtworzSkrotPelny("~~", nullptr, s, -1, true, -1); }, ""},
      {"the other codes of the item are passed over",
       [&](auto& m, auto& s) { return m.UtworzSkrot("Mleko", &towar, s, nullptr, -1, false, 2); }, "Mleko 3"},
      {"the main code of the item stops the unnumbered typed form",
       [&](auto& m, auto& s) { return m.UtworzSkrotPelny("mleko", &towar, s, -1, false, 2); }, "mleko 3"},
      {"tabs, line breaks and the other separators break words; runs of blanks are one break",
       [](auto& m, auto& s) { return m.UtworzSkrot("Chleb\t\"Wiejski\"\r\n - 'duży'", nullptr, s, nullptr, -1, true,
                                                   -1); },
       "Chl Wie duży"},
      {"an apostrophe kept as a special character reaches the database quoted",
       [](auto& m, auto& s) {
         // By default the apostrophe is one of the other separators and would break the word.
         // Making it a special character removes it from them, so "O'Hara" stays whole.
         m.UstawZnakiSpecjalne("'");
         return m.UtworzSkrot("O'Hara", nullptr, s, nullptr, -1, true, -1);
       },
       "O'Hara 1"},
  };
  // This row collides with "O'Hara" only if the apostrophe is escaped in the search and case is
  // ignored; the case then has to end at "O'Hara 1".
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot) values (1, 'Chleb', 'O''HARA')");
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto modul = Modul();
    // The old text must be overwritten even when nothing can be generated, so the cases expecting
    // an empty result also check that the output argument is cleared.
    AnsiString skrot = "stare";
    EXPECT_EQ(p.utworz(*modul, skrot), p.oczekiwany);
    EXPECT_EQ(skrot, p.oczekiwany);
  }
}

// Several inputs break more than one rule, and the message shows which is checked first: "łódź"
// reports Polish letters before small ones, and "A  B" without a separator reports a forbidden
// character, not a doubled blank. "ŻÓŁTA ĆMA ŹŻ" has exactly 12 characters and passes, so the
// length is counted in letters and not in UTF-8 bytes.
TEST_F(NazwySkrocone, SprawdzSkrotGivesTheFirstFailingRule) {
  // With separator zero a blank has no role left, so even a single one is a forbidden character.
  const Reguly separatorZero = [](auto& m) { m.UstawSeparator(0); };
  const struct {
    const char* skrot;
    // This flag changes only the wording, from "Skrót" to "Skrót kodu dodatkowego"; the rules are
    // the same for both.
    bool dodatkowy;
    Reguly reguly;
    bool wynik;
    const char* komunikat;
  } przypadki[] = {
      {"ABC", false, nullptr, true, "Skrót 'ABC' jest poprawny"},
      {" ABC ", true, nullptr, true, "Skrót kodu dodatkowego 'ABC' jest poprawny"},
      {"ABCDEFGHIJKLM", true, nullptr, false,
       "Skrót kodu dodatkowego 'ABCDEFGHIJKLM' jest za długi. Powinien mieć najwyżej długość 12"},
      {"ŻÓŁTA ĆMA ŹŻ", false, nullptr, true, "Skrót 'ŻÓŁTA ĆMA ŹŻ' jest poprawny"},
      {"A  B", false, nullptr, false, "Skrót 'A  B' zawiera sąsiadujące podwójne znaki odstępu"},
      {"A  B", false, separatorZero, false, "Skrót 'A  B' zawiera niedozwolone znaki"},
      {"A B", false, separatorZero, false, "Skrót 'A B' zawiera niedozwolone znaki"},
      {"   ", false, nullptr, false, "Skrót '' nie został wpisany"},
      {"AB", false, [](auto& m) { m.UstawMinDlugosc(5); }, false,
       "Skrót 'AB' jest za krótki. Powinien mieć przynajmniej długość 5"},
      {"A%B", false, nullptr, false, "Skrót 'A%B' zawiera niedozwolone znaki"},
      {"A%B", false, [](auto& m) { m.UstawZnakiSpecjalne("%"); }, true, "Skrót 'A%B' jest poprawny"},
      {"A_B", false,
       [](auto& m) {
         m.UstawZnakiSpecjalne("_");
         m.UstawSeparator('_');
       },
       true, "Skrót 'A_B' jest poprawny"},
      {"A B", false,
       [](auto& m) {
         // Once the underscore is the separator, the blank stops being allowed, which is why "A B"
         // fails here while "A_B" passes above.
         m.UstawZnakiSpecjalne("_");
         m.UstawSeparator('_');
       },
       false, "Skrót 'A B' zawiera niedozwolone znaki"},
      {"Łódź", false, [](auto& m) { m.CzyPolskieZnaki = false; }, false, "Skrót 'Łódź' zawiera polskie znaki"},
      {"Lodz", false, [](auto& m) { m.CzyMaleLitery = false; }, false, "Skrót 'Lodz' zawiera małe litery"},
      {"łódź", false,
       [](auto& m) {
         m.CzyPolskieZnaki = false;
         m.CzyMaleLitery = false;
       },
       false, "Skrót 'łódź' zawiera polskie znaki"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.skrot);
    auto modul = Modul();
    if (p.reguly) p.reguly(*modul);
    AnsiString komunikat;
    EXPECT_EQ(modul->SprawdzSkrot(p.skrot, komunikat, p.dodatkowy), p.wynik);
    EXPECT_EQ(komunikat, p.komunikat);
  }
}

TEST_F(NazwySkrocone, SprawdzInneKodyTowaruLooksAtTheOtherCodesOfTheItem) {
  // A code is never compared with itself: "Mleko" passes as the main code (-1) and "Mleko 2" as
  // additional code 1, but the same "MLEKO 2" fails for code 0. A blank name or a missing item has
  // nothing to collide with and passes.
  Towar towar("MLEKO", {"Mleko 1", " mleko 2 ", "Ser"});
  const struct {
    const char* skrot;
    TTRVSkrotyTowaru* towar;
    int nrKodu;
    bool wynik;
    const char* komunikat;
  } przypadki[] = {
      {"Mleko", nullptr, 0, true, "Skrót kodu dodatkowego 'Mleko'  nie jest używany dla innych kodów tego samego towaru"},
      {" ", &towar, -1, true, "Skrót ''  nie jest używany dla innych kodów tego samego towaru"},
      {"mleko", &towar, 1, false, "Skrót kodu dodatkowego 'mleko' jest używany dla kodu głównego tego samego towaru"},
      {"Mleko", &towar, -1, true, "Skrót 'Mleko'  nie jest używany dla innych kodów tego samego towaru"},
      {"MLEKO 2", &towar, -1, false, "Skrót 'MLEKO 2' jest używany dla kodu dodatkowego tego samego towaru"},
      {"MLEKO 2", &towar, 0, false,
       "Skrót kodu dodatkowego 'MLEKO 2' jest używany dla innego kodu dodatkowego tego samego towaru"},
      {"Mleko 2", &towar, 1, true,
       "Skrót kodu dodatkowego 'Mleko 2'  nie jest używany dla innych kodów tego samego towaru"},
  };
  auto modul = Modul();
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.komunikat);
    AnsiString komunikat;
    // The messages are compared exactly, including the two blanks before "nie" in the passing
    // ones.
    EXPECT_EQ(modul->SprawdzInneKodyTowaru(p.skrot, p.towar, komunikat, p.nrKodu), p.wynik);
    EXPECT_EQ(komunikat, p.komunikat);
  }
}

// The result is the TowId of the item holding the name, or -1 when it is free or blank. Deleted
// items still hold their names and differ only in the message.
TEST_F(NazwySkrocone, SprawdzUnikalnoscAnswersTheSameInBothDatabaseKinds) {
  const struct {
    const char* opis;
    const char* wiersze;
    const char* skrot;
    // The TowId to leave out covers the item's main code and its additional codes alike; -1 leaves
    // out nothing.
    int pomin;
    bool dodatkowy;
    int wynik;
    const char* komunikat;
  } przypadki[] = {
      {"its own short name", "insert into Towar (TowId, Nazwa, Skrot) values (5, 'Mleko', 'MLEKO')", "MLEKO", 5,
       false, -1, "Nie znaleziono towaru o nazwie skróconej 'MLEKO'"},
      {"a deleted item", "insert into Towar (TowId, Nazwa, Aktywny, Skrot) values (7, ' Mleko ', 0, 'MLEKO')", "MLEKO",
       -1, false, 7, "Skrót 'MLEKO' jest już używany przez usunięty towar [7]: Mleko"},
      {"an additional code",
       "insert into Towar (TowId, Nazwa) values (8, 'Ser');"
       "insert into KodDod (TowId, Kod, Skrot) values (8, '590', 'SER G')",
       " SER G ", 3, true, 8, "Skrót kodu dodatkowego 'SER G' jest już używany przez jeden z kodów dodatkowych towaru [8]: Ser"},
      {"an additional code of a deleted item",
       "insert into Towar (TowId, Nazwa, Aktywny) values (8, 'Ser', 0);"
       "insert into KodDod (TowId, Kod, Skrot) values (8, '590', 'SER G')",
       "SER G", -1, false, 8,
       "Skrót 'SER G' jest już używany przez jeden z kodów dodatkowych usuniętego towaru [8]: Ser"},
      {"an apostrophe", "insert into Towar (TowId, Nazwa, Skrot) values (9, 'Chleb O''Hara', 'O''HARA')", "O'HARA", -1,
       false, 9, "Skrót 'O'HARA' jest już używany przez towar [9]: Chleb O'Hara"},
      {"Polish letters without case", "insert into Towar (TowId, Nazwa, Skrot) values (12, 'Żurek', 'ŻUREK')",
       "żurek", -1, false, 12, "Skrót 'żurek' jest już używany przez towar [12]: Żurek"},
      {"main codes come first",
       "insert into Towar (TowId, Nazwa) values (10, 'Kod');"
       "insert into KodDod (TowId, Kod, Skrot) values (10, '1', 'WODA');"
       "insert into Towar (TowId, Nazwa, Skrot) values (11, 'Woda', 'WODA')",
       "WODA", -1, false, 11, "Skrót 'WODA' jest już używany przez towar [11]: Woda"},
      {"the left-out item's additional code",
       "insert into Towar (TowId, Nazwa) values (10, 'Kod');"
       "insert into KodDod (TowId, Kod, Skrot) values (10, '1', 'WODA')",
       "WODA", 10, false, -1, "Nie znaleziono towaru o nazwie skróconej 'WODA'"},
      {"an empty name", "insert into Towar (TowId, Nazwa, Skrot) values (13, 'Pusty', '')", "  ", -1, false, -1,
       "Pusta nazwa skrócona"},
  };
  for (int tryb : {0, 6}) {
    PolaczWTrybie(tryb);
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(p.opis) + ", kind " + std::to_string(tryb));
      // Reconnecting keeps the rows, so each case has to clear what the previous case or the
      // previous kind left.
      Wyczysc();
      baza->ExecSQLSkrypt(p.wiersze);
      // The module is made anew for each case because in kind 6 a filled index would go on
      // answering with names from rows already deleted.
      auto modul = Modul();
      AnsiString komunikat = "stary";
      EXPECT_EQ(modul->SprawdzUnikalnosc(p.skrot, komunikat, p.pomin, p.dodatkowy), p.wynik);
      EXPECT_EQ(komunikat, p.komunikat);
      // The index is created by the first real search, not with the module. A blank name is
      // answered before that, so it leaves the pointer null even in kind 6.
      EXPECT_EQ(modul->IndeksSkrotow != nullptr, tryb == 6 && Trim(p.skrot) != "");
    }
  }
}

TEST_F(NazwySkrocone, KindSixAnswersFromTheIndexAndJumpsOverGivenNumbers) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot) values (1, 'Mleko', 'Mleko'), (2, 'Ser', 'SER')");
  PolaczWTrybie(6);
  auto modul = Modul();
  AnsiString komunikat, skrot;
  // Searching for a name that is not there is enough to fill the index, with both rows inserted
  // above.
  EXPECT_EQ(modul->SprawdzUnikalnosc("Jogurt", komunikat, -1, false), -1);
  ASSERT_NE(modul->IndeksSkrotow, nullptr);
  EXPECT_EQ(modul->IndeksSkrotow->GetIloscNazw(), 2);

  // Rows gone from the database stay taken in memory.
  baza->ExecSQL("delete from Towar");
  // The table is empty now, so the id and the item name in the message can come only from memory.
  EXPECT_EQ(modul->SprawdzUnikalnosc("ser", komunikat, -1, false), 2);
  EXPECT_EQ(komunikat, "Skrót 'ser' jest już używany przez towar [2]: Ser");
  // A row added afterwards is found in the database and kept.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot) values (3, 'Kefir', 'KEFIR')");
  EXPECT_EQ(modul->SprawdzUnikalnosc("Kefir", komunikat, -1, false), 3);
  baza->ExecSQL("delete from Towar");
  // The row was deleted again after the first find, so this answer proves that a name found in the
  // database is added to the index.
  EXPECT_EQ(modul->SprawdzUnikalnosc("KEFIR", komunikat, -1, false), 3);
  // A registered short name is taken at once.
  modul->ZarejestrujSkrot(" Maślanka ", 4, false, "Maślanka", true);
  EXPECT_EQ(modul->SprawdzUnikalnosc("MAŚLANKA", komunikat, -1, false), 4);
  // The wording comes from the registration: it was passed as an additional code of an inactive
  // item.
  EXPECT_EQ(komunikat, "Skrót 'MAŚLANKA' jest już używany przez jeden z kodów dodatkowych usuniętego towaru [4]: Maślanka");

  // "Mleko" is taken by the indexed row, so a number is needed, and the search starts after the
  // remembered 57 instead of at 1.
  modul->IndeksSkrotow->ZapamietajNumer("Mleko", 57);
  EXPECT_EQ(modul->UtworzSkrot("Mleko", nullptr, skrot, nullptr, -1, true, -1), "Mleko 58");
  // The number moves on when a name is handed out, not when it is stored; nothing is inserted
  // between these calls, yet the next one gives 59.
  EXPECT_EQ(modul->IndeksSkrotow->OstatniNumer("MLEKO"), 58);
  // The next one jumps too; a free stem is not numbered.
  EXPECT_EQ(modul->UtworzSkrot("Mleko", nullptr, skrot, nullptr, -1, true, 0), "Mleko 59");
  EXPECT_EQ(modul->UtworzSkrot("Twaróg", nullptr, skrot, nullptr, -1, true, -1), "Twaróg");
  EXPECT_EQ(modul->IndeksSkrotow->OstatniNumer("Twaróg"), 0);
  // Past 99998 the candidate is taken untested.
  modul->IndeksSkrotow->ZapamietajNumer("Kefir", 99998);
  EXPECT_EQ(modul->UtworzSkrot("Kefir", nullptr, skrot, nullptr, -1, true, 0), "Kefir 99999");
  // The typed form neither reads nor moves the numbers.
  EXPECT_EQ(modul->UtworzSkrotPelny("Mleko", nullptr, skrot, -1, true, -1), "Mleko 1");
  EXPECT_EQ(modul->IndeksSkrotow->OstatniNumer("Mleko"), 59);
}

TEST_F(NazwySkrocone, ADatabaseErrorIsPassedOnAndAFailedFillIsNotKept) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot) values (1, 'Mleko', 'MLEKO')");
  // Renaming the table makes every read of additional codes fail while the main codes stay
  // readable. The change is in the database, so it outlasts the reconnections below.
  baza->ExecSQL("alter table KodDod rename to KodDodX");
  AnsiString komunikat;

  // Kind 0: the main codes answer before the additional codes are read.
  PolaczWTrybie(0);
  auto modul = Modul();
  EXPECT_EQ(modul->SprawdzUnikalnosc("MLEKO", komunikat, -1, false), 1);
  // No main code matches "SER", so the search goes on to the missing table and throws.
  EXPECT_ANY_THROW(modul->SprawdzUnikalnosc("SER", komunikat, -1, false));
  // The shared query must be closed even when the search ends in an exception.
  EXPECT_FALSE(modul->QSzukaj->GetActive());

  // Kind 6: the fill fails, no index is kept, and the next search fills it.
  PolaczWTrybie(6);
  modul = Modul();
  // The same name was found in kind 0, but here the whole index is filled before anything is
  // answered, so the missing table stops this search too.
  EXPECT_ANY_THROW(modul->SprawdzUnikalnosc("MLEKO", komunikat, -1, false));
  EXPECT_EQ(modul->IndeksSkrotow, nullptr);
  EXPECT_FALSE(modul->QSzukaj->GetActive());
  baza->ExecSQL("alter table KodDodX rename to KodDod");
  // The same module is used on purpose: it must recover by itself once the table is back.
  EXPECT_EQ(modul->SprawdzUnikalnosc("MLEKO", komunikat, -1, false), 1);
  ASSERT_NE(modul->IndeksSkrotow, nullptr);
  // A count of one shows that the failed attempt left no rows behind to be doubled by the second
  // fill.
  EXPECT_EQ(modul->IndeksSkrotow->GetIloscNazw(), 1);
  EXPECT_FALSE(modul->QSzukaj->GetActive());
}

TEST_F(NazwySkrocone, IndexKeepsItsOrder) {
  TTRVIndeksSkrotow indeks;
  // The third argument asks for sorted insertion, the fourth says whether the item is active, and
  // the last marks an additional code. Rows added with false in third place need Sortuj before
  // they are looked up.
  indeks.Dodaj("Żurek", 5, false, true, "Żurek", false);
  indeks.Dodaj("zupa", 4, false, true, "Zupa", true);
  indeks.Dodaj("ZUPA ", 9, false, false, "Zupa", false);
  indeks.Dodaj("Zupa", 2, false, true, "Zupa", false);
  indeks.Dodaj("   ", 1, false, true, "Pusty", false);
  indeks.Dodaj("Źródło", -1, false, true, "Bez id", false);
  indeks.Sortuj();
  // Six rows were offered and four kept: a blank name and a negative id are refused. Equal names
  // are separate rows, so "zupa" counts three times.
  EXPECT_EQ(indeks.GetIloscNazw(), 4);
  const struct {
    const char* skrot;
    int pomin;
    bool jest;
    int towId;
    bool dodatkowy;
  } przypadki[] = {
      {"zupa", -1, true, 2, false}, {"ZUPA", 2, true, 9, false}, {"zupa", 9, true, 2, false},
      {"ŻUREK", -1, true, 5, false}, {"Zurek", -1, false, 0, false}, {"", -1, false, 0, false},
      {"Zup", -1, false, 0, false},
  };
  // For "zupa" the main code of item 2 comes before that of item 9, though it was added later, and
  // the additional code of item 4 comes last. Only whole names match, and "Ż" is not "Z": "Zup"
  // and "Zurek" find nothing.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.skrot);
    int towId = 0;
    bool aktywny = false, dodatkowy = false;
    AnsiString nazwa;
    EXPECT_EQ(indeks.Znajdz(p.skrot, towId, aktywny, nazwa, dodatkowy, p.pomin), p.jest);
    if (p.jest) {
      EXPECT_EQ(towId, p.towId);
      EXPECT_EQ(dodatkowy, p.dodatkowy);
    }
  }
  // Sorted insertion goes after equal rows; an additional code after main codes.
  indeks.Dodaj("Zupa", 1, true, true, "Zupa", true);
  int towId;
  bool aktywny, dodatkowy;
  AnsiString nazwa;
  // With item 2 left out, 9 must still win: the new row has the lower id 1 but is an additional
  // code.
  EXPECT_TRUE(indeks.Znajdz("zupa", towId, aktywny, nazwa, dodatkowy, 2));
  EXPECT_EQ(towId, 9);

  // A lower number never replaces a higher one, so "Ser" stays at 5. Zero and a blank stem are not
  // stored, which leaves two entries, "Ser" and "Ąbc". Stems are compared trimmed and without
  // case.
  indeks.ZapamietajNumer("Ser", 5);
  indeks.ZapamietajNumer("SER", 3);
  indeks.ZapamietajNumer("Ąbc", 2);
  indeks.ZapamietajNumer("Abc", 0);
  indeks.ZapamietajNumer(" ", 7);
  EXPECT_EQ(indeks.GetIloscPoczatkow(), 2);
  EXPECT_EQ(indeks.OstatniNumer(" ser "), 5);
  EXPECT_EQ(indeks.OstatniNumer("ąBC"), 2);
  EXPECT_EQ(indeks.OstatniNumer("Abc"), 0);
  EXPECT_EQ(indeks.OstatniNumer(""), 0);
}

TEST_F(NazwySkrocone, SettersKeepTheInvariants) {
  auto m = Modul();
  EXPECT_EQ(m->ZnakiSpecjalne, "");
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U' ');
  EXPECT_EQ(m->InneSeparatory, "'\"");
  EXPECT_EQ(m->MinDlugosc, 1);
  EXPECT_EQ(m->MaxDlugosc, 12);

  // The minimum is held within 1 to 40 and the maximum within 5 to 40, and the limit just set
  // pushes the other one along: 50 becomes 40 and lifts the maximum from 12, then a maximum of 3
  // becomes 5 and pulls the minimum down.
  m->UstawMinDlugosc(50);
  EXPECT_EQ(m->MinDlugosc, 40);
  EXPECT_EQ(m->MaxDlugosc, 40);
  m->UstawMaxDlugosc(3);
  EXPECT_EQ(m->MaxDlugosc, 5);
  EXPECT_EQ(m->MinDlugosc, 5);
  m->UstawMinDlugosc(-3);
  EXPECT_EQ(m->MinDlugosc, 1);
  // Lowering the minimum does not restore the maximum.
  EXPECT_EQ(m->MaxDlugosc, 5);

  m->UstawSeparator('_');
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U' ');
  // Letters, blanks and repeats are dropped and the order is kept. A character cannot be in both
  // sets, so the apostrophe leaves InneSeparatory.
  m->UstawZnakiSpecjalne("a_%_ ą'");
  EXPECT_EQ(m->ZnakiSpecjalne, "_%'");
  EXPECT_EQ(m->InneSeparatory, "\"");
  m->UstawSeparator('_');
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U'_');
  m->UstawSeparator('x');
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U'_');
  // Of these characters the apostrophe and the percent sign are already special, the second dash
  // is a repeat and "x" is a letter, so only the dash and the quote remain.
  m->UstawInneSeparatory("'%-\"-x");
  EXPECT_EQ(m->InneSeparatory, "-\"");
  // The separator left out of the set becomes the set's first character, or 0.
  m->UstawZnakiSpecjalne("%");
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U'%');
  m->UstawSeparator('_');
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U'%');
  m->UstawZnakiSpecjalne("");
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U'\0');
  // The blank is accepted as separator although the special set is empty.
  m->UstawSeparator(' ');
  EXPECT_EQ(m->SpacjeZamienicNaZnak, U' ');
}

// The older set is read only when the new one holds no key at all; the two are not merged. Stored
// values go through the same limits as the setters: a maximum of 50 becomes 40 and a minimum of 0
// becomes 1. The way of creating names ends up as 0 or 1, so 5 gives 1 and -2 gives 0.
TEST_F(NazwySkrocone, WczytajUstawieniaReadsTheNewKeysElseTheOlderOnes) {
  struct Oczekiwane {
    int jak;
    bool polskie, male;
    const char* specjalne;
    // The separator is stored as a decimal character code: "95" is the underscore, accepted
    // because the special characters include it, while "66" is the letter B and leaves the blank
    // in place.
    char32_t separator;
    const char* inne;
    int min, max;
  };
  const struct {
    const char* opis;
    std::initializer_list<std::pair<const char*, const char*>> nowe, stare;
    Oczekiwane o;
  } przypadki[] = {
      {"nothing stored", {}, {}, {0, true, true, "", U' ', "'\"", 1, 12}},
      {"only the older keys", {}, {{"SpacjeWSkrocie", "1"}, {"MaxSkrotTowaru", "20"}},
       {0, true, true, "", U'\0', "'\"", 1, 20}},
      {"older keys: underscore without special characters keeps the space",
       {},
       {{"SpacjeWSkrocie", "2"}, {"JakTworzycSkrotTowaru", "3"}},
       {1, true, true, "", U' ', "'\"", 1, 12}},
      {"the new keys",
       {{"JakTworzycSkrot", "5"},
        {"CzyPolskieZnaki", "0"},
        {"CzyMaleLitery", "1"},
        {"ZnakiSpecjalne", " _% "},
        {"SpacjeZamienicNaZnak", "95"},
        {"InneSeparatory", "%'"},
        {"MinDlugosc", "3"},
        {"MaxDlugosc", "50"}},
       {{"SpacjeWSkrocie", "1"}, {"MaxSkrotTowaru", "20"}},
       {1, false, true, "_%", U'_', "'", 3, 40}},
      {"one new key hides the older ones", {{"JakTworzycSkrot", "-2"}}, {{"SpacjeWSkrocie", "1"}},
       {0, true, true, "", U' ', "'\"", 1, 12}},
      {"a separator outside the special characters", {{"SpacjeZamienicNaZnak", "66"}, {"MinDlugosc", "0"}}, {},
       {0, true, true, "", U' ', "'\"", 1, 12}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Both sets are saved in every case, also when empty, so that no keys of the previous case
    // remain.
    Zapisz("NazwaSkrocona", p.nowe);
    Zapisz("Wykazy", p.stare);
    auto m = Modul();
    // A new module starts with the defaults and reads the stored settings only on this call.
    m->WczytajUstawienia();
    EXPECT_EQ(m->JakTworzycSkrot, p.o.jak);
    EXPECT_EQ(m->CzyPolskieZnaki, p.o.polskie);
    EXPECT_EQ(m->CzyMaleLitery, p.o.male);
    EXPECT_EQ(m->ZnakiSpecjalne, p.o.specjalne);
    EXPECT_EQ(m->SpacjeZamienicNaZnak, p.o.separator);
    EXPECT_EQ(m->InneSeparatory, p.o.inne);
    EXPECT_EQ(m->MinDlugosc, p.o.min);
    EXPECT_EQ(m->MaxDlugosc, p.o.max);
  }
}

}  // namespace
