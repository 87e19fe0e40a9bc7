// The country element on a real database: its checks in their order, the
// cut code and name, the VAT rates written only when they changed, the
// change log and the deletion a shop or a schedule entry refuses.
#include "admin/Dtrvkraj.h"
#include "context/Dwykazy.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/KodBledu.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Country 1 with code DE, currency 4 and three rates is the stored record that the tests update,
// collide with or delete.
class Kraj : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, Znaczenie, Aktywny) values "
                  "(3, 'PLN', 'Złoty', 1, 1, 1), (4, 'EUR', 'Euro', 4.3, 0, 1)");
    baza->ExecSQL("insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, 4, 'DE', 'Niemcy')");
    baza->ExecSQL("insert into KrajStawka (KrajId, Stawka) values (1, 1900), (1, 700), (1, -1)");
  }
  // Gives an element that is not stored yet; the caller decides when to call Zapisz.
  TDataModulePtr<TDmTRVKraj> Nowy(const std::string& kod, const std::string& nazwa, int walId) {
    auto k = MakeDataModule<TDmTRVKraj>(nullptr, wykazy.get());
    k->SetKod(kod);
    k->SetNazwa(nazwa);
    k->SetWalId(walId);
    return k;
  }
  std::vector<std::string> Wiersze(const std::string& sql) { return trvtest::ListaWierszy(*baza, sql); }
  // Countries, rates and change log entries as one text, "1/3/0" after SetUp. Comparing it before
  // and after a step shows whether anything was written or lost.
  std::string Stan() {
    return Wiersze("select count(*) from Kraj")[0] + "/" + Wiersze("select count(*) from KrajStawka")[0] + "/" +
           Wiersze("select count(*) from RejestrZmian")[0];
  }
  // Answers the error code the step raises, or 0 when it succeeds.
  static int Kod(const std::function<void()>& krok) { return trvtest::KodBledu(krok); }
};

TEST_F(Kraj, TheChecksComeInTheirOrderAndWriteNothing) {
  const std::string przed = Stan();
  // A row that breaks several rules shows which check comes first. The first row fails on name,
  // code and currency and gets 2934, the blank name; a blank code alone gives 2935. Code DE
  // without a currency gives 2937, so the missing currency is noticed before the duplicate code,
  // 2936. The row expecting 0 has to stay last, because it stores a country and changes the state
  // the others are compared with.
  const struct {
    const char* kod;
    const char* nazwa;
    int walId;
    int blad;
  } przypadki[] = {
      {"", "   ", -1, 2934}, {"  ", "Polska", 3, 2935}, {"DE", "Polska", -1, 2937},
      {" DE ", "Polska", 3, 2936}, {"PL", "Polska", 9, 2938}, {"PL", "Polska", 3, 0},
  };
  for (const auto& p : przypadki) {
    auto k = Nowy(p.kod, p.nazwa, p.walId);
    EXPECT_EQ(Kod([&] { k->Zapisz(); }), p.blad) << p.kod << "/" << p.nazwa << "/" << p.walId;
    if (p.blad) {
      EXPECT_EQ(Stan(), przed);
    }
  }
  // The country's own code passes on update.
  auto de = MakeDataModule<TDmTRVKraj>(nullptr, wykazy.get());
  // The search for a duplicate code has to leave out the record being saved, or no stored country
  // could be saved again.
  de->Wczytaj(1);
  EXPECT_EQ(Kod([&] { de->Zapisz(); }), 0);
}

TEST_F(Kraj, ANewCountryItsCutTextsRatesAndChangeLog) {
  auto k = Nowy("  ABCDEFGHIJKL ", "  " + std::string(70, 'a'), 3);
  // Spaces go before the cut: the twelve letters become ten. Cutting first would count the two
  // leading spaces and leave only eight letters.
  EXPECT_EQ(k->GetKod(), "ABCDEFGHIJ");
  EXPECT_EQ(k->GetNazwa(), std::string(60, 'a'));
  const int bez = k->Zapisz();
  EXPECT_EQ(Wiersze("select count(*) from KrajStawka where KrajId = " + std::to_string(bez))[0], "0");
  auto pl = Nowy(" PL ", "Polska", 3);
  EXPECT_FALSE(pl->StawkiZmienione);
  pl->DodajStawke(2300);
  pl->DodajStawke(800);
  // The rate 2300 is already there, so this call adds nothing and two rates remain.
  pl->DodajStawke(2300);
  EXPECT_TRUE(pl->StawkiZmienione);
  ASSERT_EQ(pl->GetIloscStawek(), 2);
  EXPECT_EQ(pl->GetStawka(0), 2300);
  const int id = pl->Zapisz();
  EXPECT_EQ(Wiersze("select Kod, WalId, Nazwa from Kraj where KrajId = " + std::to_string(id)),
            std::vector<std::string>{"PL|3|Polska"});
  EXPECT_EQ(Wiersze("select Stawka from KrajStawka where KrajId = " + std::to_string(id) + " order by Stawka"),
            (std::vector<std::string>{"800", "2300"}));
  // An added country is logged under 165, a changed one under 166 and a deleted one under 167,
  // each with table 19.
  EXPECT_EQ(Wiersze("select Kod, Opis, Tabela from RejestrZmian where Id = " + std::to_string(id)),
            std::vector<std::string>{"165|PL/WalId=3/Polska|19"});
}

TEST_F(Kraj, RatesAreWrittenAgainOnlyWhenTheyChanged) {
  // A marker row shows whether the rates were rewritten.
  baza->ExecSQLSkrypt("create trigger ZnacznikStawek after insert on KrajStawka begin "
                "insert into TowKraj (KrajId, TowId) values (new.KrajId, new.Stawka); end");
  // The trigger copies each inserted rate into TowId, so TowKraj lists exactly the rates written
  // after this point.
  auto de = MakeDataModule<TDmTRVKraj>(nullptr, wykazy.get());
  de->Wczytaj(1);
  ASSERT_EQ(de->GetIloscStawek(), 3);
  EXPECT_EQ(de->GetStawka(2), -1);
  EXPECT_FALSE(de->CzyZmieniony());
  // Changing the name alone must leave the rates untouched, so the marker table stays empty after
  // the save.
  de->SetNazwa("Republika Federalna Niemiec");
  de->Zapisz();
  EXPECT_EQ(Wiersze("select count(*) from TowKraj")[0], "0");
  // The argument is an index, not a rate: position 1 of 1900, 700, -1 is 700.
  de->UsunStawke(1);
  EXPECT_TRUE(de->CzyZmieniony());
  de->Zapisz();
  EXPECT_EQ(Wiersze("select Stawka from KrajStawka where KrajId = 1 order by Stawka"),
            (std::vector<std::string>{"-1", "1900"}));
  // Only the rate taken is deleted; the others are not written again.
  EXPECT_EQ(Wiersze("select count(*) from TowKraj")[0], "0");
  // Of the three rates now held only 500 is new, and only it reaches the trigger.
  de->DodajStawke(500);
  de->Zapisz();
  EXPECT_EQ(Wiersze("select TowId from TowKraj"), std::vector<std::string>{"500"});
  // The country was saved more than once, so the newest entry is taken.
  EXPECT_EQ(Wiersze("select Opis from RejestrZmian where Kod = 166 order by RzId desc")[0],
            "DE/WalId=4/Republika Federalna Niemiec");
}

TEST_F(Kraj, ACountryOfAShopOrOfAScheduleEntryIsNotDeleted) {
  // This link to an item does not block the deletion; it has to disappear together with the
  // country.
  baza->ExecSQL("insert into TowKraj (KrajId, TowId) values (1, 100)");
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (21, 'Sklep Berlin', 1)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu, KrajId) values (21, 1, 1)");
  // The item links are counted too, so a refused deletion that had already removed some of them
  // would be noticed.
  const std::string przed = Stan() + Wiersze("select count(*) from TowKraj")[0];
  EXPECT_EQ(Kod([&] { UsunKraj(baza.get(), 1); }), 2939);
  // With the shop released, only the schedule entry can cause the next refusal.
  baza->ExecSQL("update Sklep set KrajId = null");
  baza->ExecSQL("insert into HarmWpis (HarmId, KrajId) values (5, 1)");
  EXPECT_EQ(Kod([&] { UsunKraj(baza.get(), 1); }), 2940);
  EXPECT_EQ(Stan() + Wiersze("select count(*) from TowKraj")[0], przed);
  baza->ExecSQL("delete from HarmWpis");
  UsunKraj(baza.get(), 1);
  // The country and its three rates are gone, and the single log entry is that of the deletion:
  // the refused attempts logged nothing.
  EXPECT_EQ(Stan(), "0/0/1");
  EXPECT_EQ(Wiersze("select count(*) from TowKraj")[0], "0");
  EXPECT_EQ(Wiersze("select Kod, Id, Tabela from RejestrZmian")[0], "167|1|19");
}

}  // namespace
