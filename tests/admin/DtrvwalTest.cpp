// The currency element on a real database: its checks, the home currency's
// fixed rates, the rights that guard the currency and its rates, the change
// log and the rate history written day by day.
#include "admin/Dtrvwal.h"
#include "context/Dwykazy.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/PrawaUzytkownika.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Waluta : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    baza->ExecSQL(
        "insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values "
        "(1, 'PLN', 'Złoty polski', 1, 1, 0, 0, 1, 1), (2, 'USD', 'Dolar amerykański', 3.95, 3.9, 0.01, 0.02, 2, 1), "
        "(3, 'CHF', 'Frank szwajcarski', 4.5, 4.45, 0, 0, 0, 0)");
  }
  TDataModulePtr<TDmTRVWaluta> Nowa(const std::string& kod, const std::string& nazwa) {
    auto w = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
    w->SetKod(kod);
    w->SetNazwa(nazwa);
    return w;
  }
  TDataModulePtr<TDmTRVWaluta> Wczytana(int id) {
    auto w = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
    w->Wczytaj(id);
    return w;
  }
  std::vector<std::string> Wiersze(const std::string& sql) { return trvtest::ListaWierszy(*baza, sql); }
  // The code and extra text of the ETRVWDError the step raised.
  static std::pair<int, std::string> Blad(const std::function<void()>& krok) {
    try {
      krok();
    } catch (const ETRVWDError& e) {
      return {e.GetKod(), e.TekstDodatkowy};
    }
    return {0, ""};
  }
  void Prawa(const std::vector<int>& prawa) { trvtest::PrawaZalogowanego(*baza, prawa); }
};

TEST_F(Waluta, TheChecksBeforeASave) {
  const std::string przed = Wiersze("select count(*) from Waluta")[0];
  const struct {
    const char* kod;
    bool domyslna;
    int blad;
    const char* opis;
  } przypadki[] = {
      {"   ", false, 2918, ""},
      {" USD ", false, 2919, "\"Dolar amerykański\" (id: 2, status: aktywna, kod: USD)"},
      {"chf", false, 2919, "\"Frank szwajcarski\" (id: 3, status: usunięta, kod: CHF)"},
      {"EUR", true, 2920, "\"Złoty polski\" (id: 1, status: aktywna, kod: PLN)"},
  };
  for (const auto& p : przypadki) {
    auto w = Nowa(p.kod, "Nowa waluta");
    w->SetDomyslna(p.domyslna);
    EXPECT_EQ(Blad([&] { w->Zapisz(); }), std::make_pair(p.blad, std::string(p.opis))) << p.kod;
  }
  // Even a deleted home currency is one too many.
  baza->ExecSQL("update Waluta set Aktywny = 0 where WalId = 1");
  auto w = Nowa("EUR", "Euro");
  w->SetDomyslna(true);
  EXPECT_EQ(Blad([&] { w->Zapisz(); }).first, 2920);
  EXPECT_EQ(Wiersze("select count(*) from Waluta")[0], przed);
  // Its own code and home flag pass on update.
  baza->ExecSQL("update Waluta set Aktywny = 1 where WalId = 1");
  auto pln = Wczytana(1);
  EXPECT_EQ(Blad([&] { pln->Zapisz(); }).first, 0);
}

TEST_F(Waluta, TheHomeCurrencyReadsRate1AndStoresFixedRates) {
  baza->ExecSQL("update Waluta set Kurs = 2.5, KursZak = 2.4, Spread = 0.1 where WalId = 1");
  auto pln = Wczytana(1);
  EXPECT_EQ(pln->GetKurs(), 1);
  EXPECT_EQ(pln->GetKursZak(), 1);
  EXPECT_EQ(pln->GetSpread(), 0);
  pln->Zapisz();
  EXPECT_EQ(Wiersze("select Kurs, KursZak, Spread, SpreadZak from Waluta where WalId = 1"),
            std::vector<std::string>{"1|1|0|0"});
}

// An unchanged save leaves empty rates empty: the home currency's read as
// its fixed ones, a buying rate without a value as the selling rate.
TEST_F(Waluta, AnUnchangedSaveKeepsEmptyRates) {
  baza->ExecSQL("update Waluta set Kurs = NULL, KursZak = NULL, Spread = NULL, SpreadZak = NULL where WalId = 1");
  baza->ExecSQL("update Waluta set KursZak = NULL, SpreadZak = NULL where WalId = 2");
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    const std::string sql = "select WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny"
                            " from Waluta where WalId = " + std::to_string(id);
    const std::vector<std::string> przed = Wiersze(sql);
    Wczytana(id)->Zapisz();
    EXPECT_EQ(Wiersze(sql), przed);
  }
  // A rate typed stays a rate written.
  auto usd = Wczytana(2);
  usd->SetKursZak(3.85);
  usd->Zapisz();
  EXPECT_EQ(Wiersze("select Kurs, KursZak, SpreadZak from Waluta where WalId = 2"),
            std::vector<std::string>{"3.95|3.85|NULL"});
}

TEST_F(Waluta, ANewCurrencyItsBuyingRateAndTheChangeLog) {
  const char32_t separator = DecimalSeparator;
  DecimalSeparator = U',';
  auto w = Nowa("  EUR ", " Euro ");
  EXPECT_TRUE(w->CzyReszta());
  EXPECT_TRUE(w->CzyDlaSprzedazy());
  EXPECT_TRUE(w->CzyAktywny());
  w->SetKurs(4.3215);
  w->SetDlaZakupu(false);
  w->SetImportKursuSprzedazy(true);
  const int id = w->Zapisz();
  DecimalSeparator = separator;
  EXPECT_EQ(Wiersze("select Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny from Waluta where WalId = " +
                    std::to_string(id)),
            std::vector<std::string>{"EUR|Euro|4.3215|4.3215|NULL|NULL|26|1"});
  // A currency saved without its history opened writes none.
  EXPECT_EQ(Wiersze("select count(*) from KursWaluty")[0], "0");
  auto usd = Wczytana(2);
  usd->SetKurs(3.5);
  usd->SetKursZak(3.45);
  usd->Zapisz();
  EXPECT_EQ(Wiersze("select Kod, Opis from RejestrZmian where Tabela = 15 order by RzId"),
            (std::vector<std::string>{"185|EUR/4.3215/4.3215", "188|USD/3.5000/3.4500"}));
  // Codes and names are cut to 10 and 40 characters.
  auto dluga = Nowa("ABCDEFGHIJKLMN", std::string(50, 'x'));
  EXPECT_EQ(dluga->GetKod(), "ABCDEFGHIJ");
  EXPECT_EQ(dluga->GetNazwa(), std::string(40, 'x'));
}

TEST_F(Waluta, WithoutRight1OnlyRatesAndSpreadsAreSaved) {
  Prawa({42, 60});
  EXPECT_FALSE(CzyPrawoEdycjiWalut(wykazy.get()));
  EXPECT_TRUE(CzyPrawoEdycjiKursow(wykazy.get()));
  auto usd = Wczytana(2);
  usd->SetKod("USX");
  usd->SetNazwa("Dolar");
  usd->SetReszta(false);
  usd->SetAktywny(false);
  usd->SetKurs(4.05);
  usd->SetSpreadZak(0.03);
  usd->Zapisz();
  EXPECT_EQ(Wiersze("select Kod, Nazwa, Znaczenie, Aktywny, Kurs, SpreadZak from Waluta where WalId = 2"),
            std::vector<std::string>{"USD|Dolar amerykański|2|1|4.05|0.03"});
  // The log names the stored code, not the one that was never written.
  EXPECT_EQ(Wiersze("select Kod, Opis from RejestrZmian where Tabela = 15 order by RzId"),
            std::vector<std::string>{"188|USD/4.0500/3.9000"});
  // A code the save does not write is not checked either: another
  // currency's code, or none, does not stop a change of the rates.
  for (const char* kod : {"CHF", ""}) {
    SCOPED_TRACE(kod);
    auto w = Wczytana(2);
    w->SetKod(kod);
    w->SetKurs(4.10);
    EXPECT_NO_THROW(w->Zapisz());
    EXPECT_EQ(Wiersze("select Kod, Kurs from Waluta where WalId = 2"), std::vector<std::string>{"USD|4.1"});
  }
}

TEST_F(Waluta, DeleteAndRestoreAreLogged) {
  UsunWalute(baza.get(), 2);
  PrzywrocWalute(baza.get(), 3);
  EXPECT_EQ(Wiersze("select WalId, Aktywny from Waluta where WalId in (2, 3) order by WalId"),
            (std::vector<std::string>{"2|0", "3|1"}));
  EXPECT_EQ(Wiersze("select Kod, Id from RejestrZmian where Tabela = 15 order by RzId"),
            (std::vector<std::string>{"186|2", "187|3"}));
  int id = -1;
  bool aktywny = true;
  AnsiString kod, nazwa;
  EXPECT_TRUE(ZnajdzWaluteONazwie(wykazy.get(), id, aktywny, -1, " Dolar amerykański ", kod, nazwa));
  EXPECT_EQ(id, 2);
  EXPECT_FALSE(aktywny);
  EXPECT_FALSE(ZnajdzWaluteONazwie(wykazy.get(), id, aktywny, 2, "Dolar amerykański", kod, nazwa));
  EXPECT_EQ(id, -1);
}

class HistoriaKursow : public Waluta {
protected:
  void SetUp() override {
    Waluta::SetUp();
    // Days 45000 (both sides), 45001 (selling only), 45002 (buying only).
    baza->ExecSQL(
        "insert into KursWaluty (WalId, Data, KursZr, Spread, Kurs, NrTabeli, KursZakZr, SpreadZak, KursZak, "
        "NrTabeliZak) values "
        "(2, 45000, 3.9, 0.01, 3.939, '001/A/NBP/2023', 3.9, 0.02, 3.978, '001/C/NBP/2023'),"
        "(2, 45001, 3.92, 0, 3.92, '002/A/NBP/2023', null, null, null, null),"
        "(2, 45002, null, null, null, null, 3.95, 0, 3.95, '003/C/NBP/2023')");
  }
  // Moves the opened history to the row of the day.
  static void NaDzien(TDmTRVWaluta* w, int dzien) {
    for (int i = 0; i < w->QKursy->GetCount(); ++i) {
      w->QKursy->SetPosition(i);
      if (static_cast<int>(w->QKursy->FieldByName("Data")->GetAsDateTime()) == dzien) return;
    }
    FAIL() << dzien;
  }
  static void WyczyscStrone(TDmTRVWaluta* w, bool sprzedaz) {
    for (const char* p : sprzedaz ? std::vector<const char*>{"KursZr", "Spread", "Kurs", "NrTabeli"}
                                  : std::vector<const char*>{"KursZakZr", "SpreadZak", "KursZak", "NrTabeliZak"})
      w->QKursy->FieldByName(p)->SetNull();
  }
  std::vector<std::string> Historia() {
    return Wiersze("select cast(Data as integer), Kurs, NrTabeli, KursZak, NrTabeliZak from KursWaluty "
                   "where WalId = 2 order by Data");
  }
};

TEST_F(HistoriaKursow, OnlyTheChangedDaysAreWritten) {
  auto w = Wczytana(2);
  EXPECT_FALSE(w->CzyZmieniony());
  w->QKursy->Open();
  ASSERT_EQ(w->QKursy->GetCount(), 3);
  w->QKursy->SetPosition(2);
  EXPECT_EQ(w->QKursy->FieldByName("Data")->GetDisplayText(), TdtTools::ToString(TDateTime(45002), 1));
  w->QKursy->SetPosition(0);
  EXPECT_EQ(w->QKursy->FieldByName("Spread")->GetDisplayText(), SpreadNaTekst(2, 0.01));
  EXPECT_EQ(w->QKursy->FieldByName("Kurs")->GetDisplayText(), "3,9390");
  w->QKursy->SetPosition(1);
  EXPECT_EQ(w->QKursy->FieldByName("KursZak")->GetDisplayText(), "");
  // Day 45000 emptied on the buying side keeps its selling side.
  NaDzien(w.get(), 45000);
  WyczyscStrone(w.get(), false);
  w->DodajDateZmianyKursu(false, TDateTime(45000.7));
  // Day 45001 emptied on its only side goes.
  NaDzien(w.get(), 45001);
  WyczyscStrone(w.get(), true);
  w->DodajDateZmianyKursu(true, TDateTime(45001));
  // Day 45002 gets a selling side too, changed in memory on its buying side without marking it.
  NaDzien(w.get(), 45002);
  w->QKursy->FieldByName("KursZr")->SetAsExtended(3.96);
  w->QKursy->FieldByName("Spread")->SetAsExtended(0);
  w->QKursy->FieldByName("Kurs")->SetAsExtended(3.96);
  w->QKursy->FieldByName("NrTabeli")->SetAsString("004/A/NBP/2023");
  w->QKursy->FieldByName("KursZak")->SetAsExtended(9.99);
  w->DodajDateZmianyKursu(true, TDateTime(45002));
  // A new day after the others.
  w->QKursy->Append();
  w->QKursy->FieldByName("WalId")->SetAsInteger(2);
  w->QKursy->FieldByName("Data")->SetAsDateTime(TDateTime(45003));
  w->QKursy->FieldByName("KursZak")->SetAsExtended(3.97);
  w->QKursy->FieldByName("KursZakZr")->SetAsExtended(3.97);
  w->QKursy->FieldByName("SpreadZak")->SetAsExtended(0);
  w->DodajDateZmianyKursu(false, TDateTime(45003));
  EXPECT_TRUE(w->CzyZmieniony());
  w->Zapisz();
  EXPECT_EQ(Historia(), (std::vector<std::string>{"45000|3.939|001/A/NBP/2023|NULL|NULL",
                                                  "45002|3.96|004/A/NBP/2023|3.95|003/C/NBP/2023",
                                                  "45003|NULL|NULL|3.97|NULL"}));
}

TEST_F(HistoriaKursow, ADayRemovedFromTheHistoryIsDeletedUnlessItsOtherSideStays) {
  auto w = Wczytana(2);
  w->QKursy->Open();
  NaDzien(w.get(), 45000);
  w->QKursy->Delete();
  NaDzien(w.get(), 45001);
  w->QKursy->Delete();
  // 45000 marked on both sides goes; 45001 marked on its buying side only keeps its selling side.
  w->DodajDateZmianyKursu(true, TDateTime(45000));
  w->DodajDateZmianyKursu(false, TDateTime(45000));
  w->DodajDateZmianyKursu(false, TDateTime(45001));
  w->Zapisz();
  EXPECT_EQ(Historia(), (std::vector<std::string>{"45001|3.92|002/A/NBP/2023|NULL|NULL",
                                                  "45002|NULL|NULL|3.95|003/C/NBP/2023"}));
}

}  // namespace
