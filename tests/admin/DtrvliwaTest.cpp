// The currency list on a real database: the euro currency it keeps in
// place with the configured euro rate, its filter and sort, and the lookup
// of a currency by a code read from a file.
#include "admin/Dtrvliwa.h"
#include "admin/Dtrvwal.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "tests/admin/KursEuroTestSupport.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Seeds the Waluta, Konfig and KursWaluty tables with direct SQL, then runs the list or a free
// lookup function and compares what comes back with what the tables hold. The fixture builds the
// list on the wykazy context from the base class, and its helpers read the database again on each
// call, so a value kept only in memory cannot pass for a stored one. Out parameters start with
// values that differ from the expected results, which shows that the functions really assign them.
class ListaWalut : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    lista = MakeDataModule<TDmTRVListaWalut>(nullptr, false, wykazy.get());
  }
  // The list was built from a raw pointer to wykazy, so it is released before the base TearDown
  // runs.
  void TearDown() override {
    lista.reset();
    WykazyDbTest::TearDown();
  }
  std::vector<std::string> Wiersze(const std::string& sql) { return trvtest::ListaWierszy(*baza, sql); }
  // The configured euro rate; -1 without the parameter.
  long double Euro() {
    // A new configuration object is filled on every call, so the result is the parameter as stored
    // now and not as read earlier.
    TMConfig config(nullptr);
    baza->WczytajKonfiguracje(&config, "KursyWalut");
    TMCfgParam* p = config.FindParam("EURO");
    return p ? p->GetAsExtended() : -1;
  }
  void UstawEuro(const std::string& wartosc) {
    trvtest::ZapiszKursEuro(*baza, wartosc);
  }
  std::vector<std::string> Waluty() { return Wiersze("select Kod, Nazwa, Kurs, KursZak, Aktywny from Waluta order by WalId"); }
  TDataModulePtr<TDmTRVListaWalut> lista;
};

TEST_F(ListaWalut, ARefreshCreatesTheEuroAndWritesItsRate) {
  baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                "(1, 'PLN', 'Złoty', 1, 1, 1, 1)");
  // Only PLN is in the table, so the refresh itself must add the euro row, put 4 in both rate
  // columns and record the same 4 in the parameter.
  lista->Odswiez();
  EXPECT_EQ(Waluty(), (std::vector<std::string>{"PLN|Złoty|1|1|1", "EUR|Euro|4|4|1"}));
  EXPECT_EQ(Euro(), 4);
  EXPECT_EQ(lista->GetIlosc(), 2);
  // The euro's rate changed in its form: the next refresh rewrites the parameter.
  auto euro = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
  // The euro took id 2, the next one after the inserted PLN row.
  euro->Wczytaj(2);
  euro->SetKurs(4.3125);
  euro->Zapisz();
  lista->Odswiez();
  // 4.3125 is 69/16, exact in binary, so the double given to SetKurs and this long double literal
  // compare equal.
  EXPECT_EQ(Euro(), 4.3125L);
  EXPECT_EQ(Wiersze("select count(*) from Waluta")[0], "2");
}

TEST_F(ListaWalut, TheNewEurosCodeAndRateFollowTheHomeCurrencyAndTheSetting) {
  // With EUR already taken by the home currency the new row is coded EURO. Without a setting the
  // rate is 4, and a setting of 0 is raised to 0.0001, in the row and in the parameter alike.
  const struct {
    const char* domowa;
    const char* euro;
    const char* nowyKod;
    std::string kurs;
    long double zapisany;
  } przypadki[] = {
      {"EUR", "", "EURO", "4", 4},
      {"PLN", "0", "EUR", "0.0001", 0.0001L},
      {"PLN", "4.5678", "EUR", "4.5678", 4.5678L},
  };
  for (const auto& p : przypadki) {
    // Both deletes are needed: a euro row or parameter left from the former case would be found
    // and reused.
    baza->ExecSQL("delete from Waluta");
    baza->ExecSQL("delete from Konfig where ParGrupa = 'KursyWalut'");
    baza->ExecSQL(std::string("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                              "(1, '") + p.domowa + "', 'Waluta krajowa', 1, 1, 1, 1)");
    if (*p.euro) UstawEuro(p.euro);
    int walId = -1;
    AnsiString kod, nazwa;
    Extended kurs = 0, kursZak = 0;
    bool aktywny = false;
    PodajWaluteEuro(wykazy.get(), walId, kod, nazwa, kurs, kursZak, aktywny);
    EXPECT_EQ(kod, p.nowyKod) << p.domowa << " " << p.euro;
    EXPECT_EQ(Wiersze("select Kod, Kurs, KursZak from Waluta where WalId = " + std::to_string(walId)),
              std::vector<std::string>{std::string(p.nowyKod) + "|" + p.kurs + "|" + p.kurs});
    EXPECT_TRUE(aktywny);
    EXPECT_EQ(Euro(), p.zapisany);
  }
}

TEST_F(ListaWalut, ADeletedEuroIsFoundAndNotReplaced) {
  // The euro row is inactive and has no KursZak, so the 4.25 expected below cannot have come from
  // that column.
  baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                "(1, 'PLN', 'Złoty', 1, 1, 1, 1), (7, 'EUR', 'Euro', 4.25, null, 0, 0)");
  UstawEuro("4.25");
  int walId = -1;
  AnsiString kod, nazwa;
  Extended kurs = 0, kursZak = 0;
  bool aktywny = true;
  PodajWaluteEuro(wykazy.get(), walId, kod, nazwa, kurs, kursZak, aktywny);
  EXPECT_EQ(walId, 7);
  EXPECT_FALSE(aktywny);
  EXPECT_EQ(kursZak, 4.25L);
  EXPECT_EQ(Wiersze("select count(*) from Waluta")[0], "2");
  // The filter "usunięte" lists it alone.
  lista->FiltrAktywnych = 1;
  lista->Odswiez();
  ASSERT_EQ(lista->GetIlosc(), 1);
  EXPECT_EQ(lista->GetId(), 7);
  // Value 2 lists active and deleted currencies together.
  lista->FiltrAktywnych = 2;
  lista->Odswiez();
  EXPECT_EQ(lista->GetIlosc(), 2);
}

TEST_F(ListaWalut, TheStatementsOrderAndTheLatestTableNumbers) {
  baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                "(1, 'PLN', 'Złoty', 1, 1, 1, 1), (2, 'EUR', 'Euro', 4.3, 4.2, 0, 1), (3, 'USD', 'Dolar', 3.9, 3.8, 0, 1)");
  // Currency 2 takes NrTabeli from day 45001 and NrTabeliZak from day 45000, where the rates 4.3
  // and 4.2 agree with its own row. Currency 3 has 3.9 against 3.95 in KursWaluty, so its NrTabeli
  // is expected as NULL, while 3.8 agrees and its number is shown.
  baza->ExecSQL("insert into KursWaluty (WalId, Data, Kurs, NrTabeli, KursZak, NrTabeliZak) values "
                "(2, 45000, 4.1, '001/A/NBP', 4.2, '001/C/NBP'), (2, 45001, 4.3, '002/A/NBP', null, null),"
                "(3, 45001, 3.95, '002/A/NBP', 3.8, '002/C/NBP')");
  UstawEuro("4.3");
  // WalId is added as a second key to make the order definite, except when it is the sort field
  // itself. The field name may come in any letter case: "kod" ends up as Kod.
  const struct {
    const char* pole;
    bool rosnaco;
    const char* koniec;
    std::vector<std::string> wiersze;
  } przypadki[] = {
      {"WalId", false, "order by WalId desc", {"3|NULL|002/C/NBP", "2|002/A/NBP|001/C/NBP", "1|NULL|NULL"}},
      {"kod", true, "order by Kod asc, WalId asc", {"2|002/A/NBP|001/C/NBP", "1|NULL|NULL", "3|NULL|002/C/NBP"}},
      {"NrTabeliZak", false, "order by NrTabeliZak desc, WalId asc",
       {"3|NULL|002/C/NBP", "2|002/A/NBP|001/C/NBP", "1|NULL|NULL"}},
  };
  for (const auto& p : przypadki) {
    lista->Sortowanie = p.pole;
    lista->UstawRosnaco(p.rosnaco);
    lista->Odswiez();
    const std::string sql = lista->Query->GetSQL()->GetText();
    // GetText ends the statement with a line break of two characters, hence the 2: for "order by
    // WalId desc", 19 characters long, the last 21 are compared.
    EXPECT_EQ(sql.substr(sql.size() - std::string(p.koniec).size() - 2), std::string(p.koniec) + "\r\n") << p.pole;
    std::vector<std::string> w;
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      const auto tekst = [&](const char* pole) {
        TMField* f = lista->Query->FieldByName(pole);
        return f->GetIsNull() ? std::string("NULL") : std::string(f->GetAsString());
      };
      w.push_back(std::to_string(lista->GetId()) + "|" + tekst("NrTabeli") + "|" + tekst("NrTabeliZak"));
    }
    EXPECT_EQ(w, p.wiersze) << p.pole;
  }
  // The loop left the list on its last row, currency 1 with rate 1, which is displayed with four
  // decimals and a comma.
  EXPECT_EQ(lista->Query->FieldByName("Kurs")->GetDisplayText(), "1,0000");
  AnsiString pole = "nrtabeli";
  EXPECT_TRUE(lista->CzyPoleSortowania(pole));
  EXPECT_EQ(pole, "NrTabeli");
}

TEST_F(ListaWalut, ACodeFromAFileMatchesOnlyItself) {
  // As a LIKE pattern "U_D" would also match USD, and "%" any code; the rows are there to expose
  // that.
  baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                "(1, 'PLN', 'Złoty', 1, 1, 1, 1), (2, 'USD', 'Dolar', 3.9, 3.8, 0, 0), (3, 'usd', 'Dolar US', 3.95, 3.9, 0, 1),"
                "(4, 'U_D', 'Dziwna', 2, 2, 0, 1)");
  const struct {
    const char* kod;
    int walId;
    const char* nazwa;
    Extended kurs;
  } przypadki[] = {
      {"USD", 3, "Dolar US", 3.95L},  // active ones first, letter case ignored
      {"U_D", 4, "Dziwna", 2},
      {"%", -1, "", 4},
      {"U%", -1, "", 4},
      {"U_D%", -1, "", 4},
      {"PLN", -1, "", 4},  // never the home currency
      {"GBP", -1, "", 4},
  };
  for (const auto& p : przypadki) {
    // A failed search must give -1, an empty name and rate 4, so none of these starting values
    // could pass as its result.
    int walId = 0;
    AnsiString nazwa = "x";
    Extended kurs = 0;
    bool aktywny = false;
    EXPECT_EQ(ZnajdzWaluteWgKodu(wykazy.get(), p.kod, walId, nazwa, kurs, aktywny), p.walId >= 0) << p.kod;
    EXPECT_EQ(walId, p.walId) << p.kod;
    EXPECT_EQ(nazwa, p.nazwa) << p.kod;
    EXPECT_EQ(kurs, p.kurs) << p.kod;
  }
}

}  // namespace
