// The settlement of exported documents on a real database: payment
// documents of type 51 with their settled rows, paid amounts, texts and
// warehouse, for head-office documents and for shop replicas settled through
// their pointer documents.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "export/FmainRozlicz.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocTestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Different from both dates in Opcje (45400 and 45320), so a test can tell from the payment's date
// which source was used.
const TDateTime DataPrzelewu = 45310;  // 2024-01-18

// Settles supplier invoices against a real database and reads the result back with SQL. Contractor
// 77 has two invoices and 78 one, so a test can check that another contractor's document is left
// out of a shared payment.
class Rozliczenie : public trvtest::DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    // A fixed clock, so nothing saved depends on the time of the run.
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
    // Contractor 78 has no transfer names and no account, so its payment texts must come out
    // empty; texts carried over from 77 would be noticed.
    Natywnie(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');"
        "insert into Magazyn (MagId, Nazwa) values (2, 'Sklep');"
        "insert into Magazyn (MagId, Nazwa) values (5, 'Hurt');"
        "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Bank, Konto)"
        "  values (77, 'Hurtownia Żak', 'Hurtownia Żak', 'Spółka z o.o.', 'Polna 1', '00-950', 'Warszawa',"
        "  'PKO BP', '61 1090 1014 0000 0712 1981 2874');"
        "insert into Kontrahent (KontrId, Nazwa) values (78, 'Inny dostawca');"
        // Two supplier invoices of contractor 77 and one of 78, obligations
        // negative.
        "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
        "  DoZaplaty, Zaplacono) values (10, 1, 2, 45300, 45298, 14, 1, 'FV/1', 31, 1, -100.5, 0);"
        "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
        "  DoZaplaty, Zaplacono) values (11, 1, 2, 45301, 45299, 7, 2, 'FV/2', 31, 1, -250, 0);"
        "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
        "  DoZaplaty, Zaplacono) values (12, 1, 2, 45302, 45302, 0, 3, 'FV/3', 31, 1, -40, 0);"
        "insert into DokKontr (DokId, KontrId) values (10, 77);"
        "insert into DokKontr (DokId, KontrId) values (11, 77);"
        "insert into DokKontr (DokId, KontrId) values (12, 78);");
    // Keyed by shop and document, with -1 for the head office. The amounts are positive grosze
    // while the invoices are negative zlotys: 10050 here stands for -100.5 there.
    kwoty[{-1, 10}] = 10050;
    kwoty[{-1, 11}] = 25000;
    kwoty[{-1, 12}] = 4000;
  }
  void TearDown() override {
    // The clock is set through a free function, not on the fixture, so it must be reset or it
    // would go on into later tests.
    SetClock(nullptr);
    DocTest::TearDown();
  }

  TOpcjeRozliczenia Opcje() {
    TOpcjeRozliczenia o;
    // This date and the next differ, so the combined settlement's choice between them shows in the
    // saved document.
    o.DataPrzelewu = 45400;
    o.DataRozliczenia = 45320;
    // Captures the fixture, so the options must not outlive the test. It reads the map at call
    // time: an amount changed after Opcje() still counts. A missing key returns false and leaves
    // kwota as it was.
    o.KwotaDoZaplaty = [this](int sklepId, int dokId, Extended& kwota) {
      auto it = kwoty.find({sklepId, dokId});
      if (it == kwoty.end()) return false;
      kwota = it->second;
      return true;
    };
    // Doubles as a check: payer data may be asked for shop 3 and no other, so a head-office
    // settlement that asked for them would fail here.
    o.DanePlatnika = [](int sklepId) {
      EXPECT_EQ(sklepId, 3);
      return TDanePlatnikaTekst{"Sklep Żółw", "Oddział Łódź", "Łąkowa 3", "90-001 Łódź", "10901014",
                                "61109010140000071219812874"};
    };
    return o;
  }
  // The default condition is true for any row, so without a second argument the whole table is
  // counted.
  int Ile(const std::string& tabela, const std::string& warunek = "1 = 1") {
    return std::stoi(Wartosc("select count(*) from " + tabela + " where " + warunek));
  }
  // The only payment document of type 51.
  std::string Platnosc() {
    // EXPECT, not ASSERT: the fatal form cannot be used in a function that returns a value. With a
    // wrong count the test is marked as failed but goes on.
    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 1);
    return Wartosc("select DokId from Dok where TypDok = 51");
  }
  std::string Pole(const std::string& dokId, const std::string& pole) {
    return Wartosc("select " + pole + " from Dok where DokId = " + dokId);
  }
  // Znaczenie is the kind of text: the tests read 1, 2, 4 and 6 for the contractor, 17 and 18 for
  // the settled numbers and 122 to 126 for the shop.
  std::string Tekst(const std::string& dokId, int znaczenie) {
    return Wartosc("select Tekst from TekstDok where DokId = " + dokId + " and Znaczenie = " + std::to_string(znaczenie));
  }
  void Ustaw(const char* grupa, const char* nazwa, const std::string& wartosc) {
    // Any group other than "Inne" goes to CfgWykazy.
    TMConfig* cfg = std::string(grupa) == "Inne" ? wykazy->CfgInne : wykazy->CfgWykazy;
    cfg->ParamByName(nazwa)->SetValue(wartosc);
  }

  // Removes the payment documents made so far and what they paid, for the
  // next case of a table.
  void UsunPlatnosci() {
    // The dependent rows go first: their condition finds the payments through Dok, so deleting
    // those first would leave it nothing to match. Zaplacono is then zeroed in the whole of Dok.
    // The change log, the shop copies and the pointer documents of type 65 stay.
    const std::string platnosci = " where DokId in (select DokId from Dok where TypDok = 51);";
    Natywnie("delete from Rozlicza" + platnosci + "delete from TekstDok" + platnosci + "delete from DokKontr" +
             platnosci + "delete from Dok where TypDok = 51; update Dok set Zaplacono = 0;");
  }

  std::map<std::pair<int, int>, Extended> kwoty;
};

TEST_F(Rozliczenie, OneInvoiceGetsItsOwnPaymentDocument) {
  // The amount is passed in zlotys with the sign of the invoice: -10050 * 0.01 = -100.5. The
  // combined settlement takes it from KwotaDoZaplaty instead.
  ASSERT_TRUE(RozliczDokument(wykazy.get(), Opcje(), -1, 10, DataPrzelewu, -10050 * 0.01L));
  // The settlement must close its own transaction, or the next one would start inside it.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  const std::string p = Platnosc();
  // The date passed in the call, not one of the two dates in the options.
  EXPECT_EQ(Pole(p, "Data"), "45310");
  EXPECT_EQ(Pole(p, "FormaPlat"), "1");
  EXPECT_EQ(Pole(p, "Opcja2"), "1");
  EXPECT_EQ(Pole(p, "Opcja1"), "1");  // direction: an invoice is paid out
  // The invoice itself is in warehouse 2, so 1 cannot have been copied from it.
  EXPECT_EQ(Pole(p, "MagId"), "1");   // DomyslnyMagazyn
  EXPECT_EQ(Pole(p, "Zaplacono"), "-100.5");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p), "77");
  // The first count rules out extra rows, the second checks the contents of the one there is.
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p), 1);
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p + " and RozliczanyDokId = 10 and Rozliczenie = -100.5"), 1);
  EXPECT_EQ(Pole("10", "Zaplacono"), "-100.5");
  EXPECT_EQ(Tekst(p, 17), "Rozliczono w MultiCash, dokument nr.: FV/1");
  EXPECT_EQ(Tekst(p, 18), "FV/1");
  EXPECT_EQ(Tekst(p, 1), "Hurtownia Żak");
  EXPECT_EQ(Tekst(p, 2), "Spółka z o.o.");
  EXPECT_NE(Tekst(p, 4).find("Polna 1"), std::string::npos);
  EXPECT_NE(Tekst(p, 4).find("Warszawa"), std::string::npos);
  EXPECT_EQ(Tekst(p, 6), "PKO BP 61 1090 1014 0000 0712 1981 2874");
  // No shop texts for a head-office document.
  EXPECT_EQ(Ile("TekstDok", "DokId = " + p + " and Znaczenie between 122 and 126"), 0);
}

TEST_F(Rozliczenie, OneByOneEachPaymentKeepsItsOwnValuesThroughReusedStatements) {
  // One run: the contractors' texts and columns are read once, the
  // statements of the save are prepared once and bound anew for each.
  TOpcjeRozliczenia opcje = Opcje();
  // Shared by the three calls below, as within one run. Values kept from an earlier document must
  // not leak into a later one.
  opcje.Pamiec = std::make_shared<TPamiecRozliczenia>();
  // An unchecked cast: it holds as long as the fixture's database runs on SQLite, and is needed to
  // reach the statement cache counter.
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  const std::size_t trafien = polaczenie->GetCacheHits();
  // The order is deliberate: 78's invoice stands between two of 77's. Its empty name must not be
  // left as "Hurtownia Żak", and the last payment must get that name back.
  const struct {
    int dokId;
    Extended kwota;
    const char* kontrahent;  // text 1: the name on transfers
  } przypadki[] = {{10, -100.5L, "Hurtownia Żak"}, {12, -40, ""}, {11, -250, "Hurtownia Żak"}};
  std::vector<std::string> platnosci;
  for (const auto& p : przypadki) {
    ASSERT_TRUE(RozliczDokument(wykazy.get(), opcje, -1, p.dokId, DataPrzelewu, p.kwota));
    // Read right after each save, while the highest id is still the payment just made.
    platnosci.push_back(Wartosc("select max(DokId) from Dok where TypDok = 51"));
  }
  // A lower bound rather than an exact count, so a few statements more or less do not break the
  // test.
  EXPECT_GT(polaczenie->GetCacheHits(), trafien + 10) << "the second and third saves reuse statements";
  ASSERT_EQ(Ile("Dok", "TypDok = 51"), 3);
  for (size_t i = 0; i < 3; ++i) {
    const auto& p = przypadki[i];
    const std::string& id = platnosci[i];
    SCOPED_TRACE(p.dokId);
    // The expected amount is read from the invoice through the same query helper, so both sides
    // have the same text form.
    const std::string kwota = Pole(std::to_string(p.dokId), "DoZaplaty");
    EXPECT_EQ(Pole(std::to_string(p.dokId), "Zaplacono"), kwota);
    EXPECT_EQ(Pole(id, "Zaplacono"), kwota);
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + id), 1);
    EXPECT_EQ(Wartosc("select RozliczanyDokId from Rozlicza where DokId = " + id), std::to_string(p.dokId));
    EXPECT_EQ(Tekst(id, 1), p.kontrahent);
    EXPECT_EQ(Tekst(id, 18), Pole(std::to_string(p.dokId), "NrDok"));
    // The change log names each payment once.
    EXPECT_EQ(Ile("RejestrZmian", "Id = " + id), 1);
  }
}

TEST_F(Rozliczenie, TheWarehouseSettingRule) {
  // The message about a missing warehouse goes through Application, which must exist before the
  // hook is set.
  trvtest::EnsureApplication();
  // The first setting decides whether the default is looked at at all. With "0" the default is
  // used if it exists: 5 gives 5, while -1 and 9 fall back to warehouse 2 of invoice 10.
  const struct {
    const char* rozlDokDomyslnyMagazyn;
    const char* domyslnyMagazyn;
    const char* magId;
  } przypadki[] = {
      {"1", "5", "2"},   // the settled document's, whatever the default names
      {"0", "5", "5"},   // the default warehouse
      {"0", "-1", "2"},  // no default: the settled document's
      {"0", "9", "2"},   // a default no longer there: the settled document's
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.rozlDokDomyslnyMagazyn) + "/" + c.domyslnyMagazyn);
    Ustaw("Inne", "RozlDokDomyslnyMagazyn", c.rozlDokDomyslnyMagazyn);
    Ustaw("Wykazy", "DomyslnyMagazyn", c.domyslnyMagazyn);
    // Needed before each settlement: invoice 10 would otherwise already be paid, and paying it
    // again would go past its due amount and be refused.
    UsunPlatnosci();
    RozliczDokument(wykazy.get(), Opcje(), -1, 10, DataPrzelewu, -100.5);
    EXPECT_EQ(Pole(Platnosc(), "MagId"), c.magId);
    auto o = Opcje();
    UsunPlatnosci();
    TVelSetOfIntegers dokumenty;
    dokumenty.Add(10);
    // The same rule is checked on the other way in, the combined settlement, which has its own
    // path to the payment document.
    RozliczDokumentyKontrahenta(wykazy.get(), o, 77, &dokumenty, nullptr, -1, -1);
    EXPECT_EQ(Pole(Platnosc(), "MagId"), c.magId);
    // A default no longer there is told once, after the settlements.
    std::vector<std::string> komunikaty;
    // The hook is set after both settlements, as the message appears only once the queue is
    // processed. It answers the box itself, so the test does not wait for a user.
    Application->Script.MessageBoxHook = [&](const TMessageBoxInfo& b) {
      komunikaty.push_back(b.Text);
      return IDOK;
    };
    Application->ProcessMessages();
    // The hook holds a reference to komunikaty, which goes out of scope with this pass of the
    // loop.
    Application->Script.MessageBoxHook = nullptr;
    // Two settlements ran, yet one message is expected: the notice is not repeated for each
    // payment.
    if (std::string(c.domyslnyMagazyn) == "9")
      EXPECT_EQ(komunikaty, std::vector<std::string>{
                                "Magazyn domyślny wybrany w ustawieniach (id 9) nie istnieje.\r\nDokumenty płatności "
                                "zapisano w magazynach rozliczanych dokumentów; w ustawieniach należy wybrać inny "
                                "magazyn domyślny."});
    else
      EXPECT_EQ(komunikaty, std::vector<std::string>{});
  }
}

TEST_F(Rozliczenie, AContractorsDocumentsShareOnePaymentOthersAreSkipped) {
  TVelSetOfIntegers dokumenty;
  dokumenty.Add(10);
  // Added between the other two, so skipping it must leave no gap: the rows of 77 are still
  // numbered 1 and 2.
  dokumenty.Add(12);  // contractor 78's
  dokumenty.Add(11);
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), Opcje(), 77, &dokumenty, nullptr, -1, -1));
  const std::string p = Platnosc();
  EXPECT_EQ(Pole(p, "Data"), "45320");  // DateTimePicker1
  EXPECT_EQ(Pole(p, "Opcja1"), "1");
  EXPECT_EQ(Pole(p, "FormaPlat"), "1");
  EXPECT_EQ(Pole(p, "Opcja2"), "1");
  // The amounts come from the callback in grosze and take the opposite sign: 10050 and 25000
  // become -100.5 and -250, together -350.5.
  EXPECT_EQ(Pole(p, "Zaplacono"), "-350.5");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p), "77");
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p), 2);
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p + " and Kolejnosc = 1 and RozliczanyDokId = 10 and Rozliczenie = -100.5"), 1);
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p + " and Kolejnosc = 2 and RozliczanyDokId = 11 and Rozliczenie = -250"), 1);
  EXPECT_EQ(Pole("11", "Zaplacono"), "-250");
  // The skipped invoice must stay open, even though it was in the set.
  EXPECT_EQ(Pole("12", "Zaplacono"), "0");
  EXPECT_EQ(Tekst(p, 17), "Rozliczono w MultiCash, dokument nr.: FV/1, FV/2");
  EXPECT_EQ(Tekst(p, 18), "FV/1, FV/2");
  EXPECT_EQ(Tekst(p, 1), "Hurtownia Żak");
  EXPECT_EQ(Tekst(p, 6), "PKO BP 61 1090 1014 0000 0712 1981 2874");
}

TEST_F(Rozliczenie, AnAmountAgainstTheDocumentsSignIsSettledAsTheTransferCarriesIt) {
  // The amounts dialog takes an amount of either sign: -20.00 on invoice
  // FV/1 compensates another invoice in a combined transfer, +30.00 on a
  // correction in the firm's favour goes out as a transfer of its own. Such
  // a settlement moves the document away from its due amount, never past
  // it: it is settled as the file carries it, not refused as paid meanwhile.
  Natywnie(
      "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
      "  DoZaplaty, Zaplacono) values (13, 1, 2, 45303, 45303, 0, 4, 'KFV/1', 32, 1, 30, 0);"
      "insert into DokKontr (DokId, KontrId) values (13, 77);");
  // Amounts from the callback change sign when settled: -2000 grosze become +20 on an invoice due
  // at -100.5. With -250 from the second invoice the payment totals -230.
  kwoty[{-1, 10}] = -2000;
  TVelSetOfIntegers dokumenty;
  dokumenty.Add(10);
  dokumenty.Add(11);
  ASSERT_NO_THROW(RozliczDokumentyKontrahenta(wykazy.get(), Opcje(), 77, &dokumenty, nullptr, -1, -1));
  EXPECT_EQ(Pole("10", "Zaplacono"), "20");
  EXPECT_EQ(Pole("11", "Zaplacono"), "-250");
  EXPECT_EQ(Pole(Platnosc(), "Zaplacono"), "-230");

  UsunPlatnosci();
  // The correction is due at +30, so -30 leads away from the due amount and is accepted.
  ASSERT_NO_THROW(RozliczDokument(wykazy.get(), Opcje(), -1, 13, DataPrzelewu, -30));
  EXPECT_EQ(Pole("13", "Zaplacono"), "-30");
  EXPECT_EQ(Pole(Platnosc(), "Opcja1"), "1");

  // Past the due amount in its own sign it is still refused, also for a
  // document paid past it already.
  UsunPlatnosci();
  // The payments were just removed, so the paid amount starts from 0: 30.01 goes one grosz past
  // the 30 due.
  EXPECT_THROW(RozliczDokument(wykazy.get(), Opcje(), -1, 13, DataPrzelewu, 30.01L), Exception);
  // Already 19.5 beyond the due -100.5. A further -5 has the due amount's sign and goes further
  // past it, so it is refused.
  Natywnie("update Dok set Zaplacono = -120 where DokId = 10;");
  EXPECT_THROW(RozliczDokument(wykazy.get(), Opcje(), -1, 10, DataPrzelewu, -5), Exception);
  // A refusal must leave no payment document behind.
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
}

TEST_F(Rozliczenie, CombinedPaymentsOfOneRunKeepTheirOwnRowsThroughReusedStatements) {
  // Two contractors settled one after the other, as a combined run does:
  // the second payment's rows, amounts and texts are its own, not the
  // values the statements were last run with.
  TOpcjeRozliczenia opcje = Opcje();
  opcje.Pamiec = std::make_shared<TPamiecRozliczenia>();
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  TVelSetOfIntegers dokumenty;
  // Both calls get the same set with all three invoices; each must pick those of its own
  // contractor.
  for (int id : {10, 11, 12}) dokumenty.Add(id);
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), opcje, 77, &dokumenty, nullptr, -1, -1));
  const std::string pierwsza = Wartosc("select max(DokId) from Dok where TypDok = 51");
  // Taken after the first payment, so the count below covers the second one alone.
  const std::size_t trafien = polaczenie->GetCacheHits();
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), opcje, 78, &dokumenty, nullptr, -1, -1));
  const std::string druga = Wartosc("select max(DokId) from Dok where TypDok = 51");
  EXPECT_GT(polaczenie->GetCacheHits(), trafien + 10) << "the second payment reuses the first one's statements";
  ASSERT_NE(pierwsza, druga);

  const struct {
    // The rows hold the amounts as SQLite joins a real number into text, "-250.0", while the
    // column read on its own comes back as "-250".
    std::string platnosc;
    const char* kontrahent;
    const char* zaplacono;
    std::vector<std::string> wiersze;  // Kolejnosc RozliczanyDokId Rozliczenie
    const char* tekst18;
  } przypadki[] = {
      {pierwsza, "77", "-350.5", {"1 10 -100.5", "2 11 -250.0"}, "FV/1, FV/2"},
      {druga, "78", "-40", {"1 12 -40.0"}, "FV/3"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.platnosc);
    EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p.platnosc), p.kontrahent);
    EXPECT_EQ(Pole(p.platnosc, "Zaplacono"), p.zaplacono);
    std::vector<std::string> wiersze;
    // Goes one past the expected number of rows, so that a surplus row would be read as well and
    // break the comparison.
    for (size_t k = 1; k <= p.wiersze.size() + 1; ++k) {
      const std::string w = Wartosc("select Kolejnosc || ' ' || RozliczanyDokId || ' ' || Rozliczenie from Rozlicza"
                                    " where DokId = " + p.platnosc + " and Kolejnosc = " + std::to_string(k));
      if (!w.empty()) wiersze.push_back(w);
    }
    EXPECT_EQ(wiersze, p.wiersze);
    EXPECT_EQ(Tekst(p.platnosc, 18), p.tekst18);
    EXPECT_EQ(Ile("RejestrZmian", "Id = " + p.platnosc), 1);
  }
  EXPECT_EQ(Tekst(pierwsza, 1), "Hurtownia Żak");
  EXPECT_EQ(Tekst(druga, 1), "");
  for (const char* id : {"10", "11", "12"}) EXPECT_EQ(Pole(id, "Zaplacono"), Pole(id, "DoZaplaty")) << id;
}

TEST_F(Rozliczenie, ManyDocumentsOfSeveralContractorsAreReadInPortionsAndSettledInOrder) {
  // 70 invoices of 77 and 3 of 78 interleaved in one set (more than one
  // read's portion, settled rows in more than one statement), settled by
  // two payments of one run: each payment its own rows in the set's order,
  // every document its own amount.
  std::string sql;
  TVelSetOfIntegers dokumenty;
  std::vector<int> ids77, ids78;
  for (int k = 0; k < 73; ++k) {
    const int id = 100 + k;
    // True for k = 7, 32 and 57, so documents 107, 132 and 157 belong to 78 and the other 70 to
    // 77.
    const int kontrId = k % 25 == 7 ? 78 : 77;
    (kontrId == 77 ? ids77 : ids78).push_back(id);
    // Each amount is different, so a mixed-up row is noticed: k = 0 gives 1.25 and 125 grosze, k =
    // 72 gives 73.25. A fraction of .25 is exact in binary, so the queries below can compare with
    // <>.
    const std::string kwota = std::to_string(k + 1) + ".25";
    sql += "insert into Dok (DokId, UzId, MagId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, Aktywny,"
           " DoZaplaty, Zaplacono) values (" + std::to_string(id) + ", 1, 2, 45300, 45298, 14, 1, 'FV/" +
           std::to_string(id) + "', 31, 1, -" + kwota + ", 0);"
           "insert into DokKontr (DokId, KontrId) values (" + std::to_string(id) + ", " + std::to_string(kontrId) + ");";
    kwoty[{-1, id}] = (k + 1) * 100 + 25;
    dokumenty.Add(id);
  }
  Natywnie(sql);
  ASSERT_EQ(ids78.size(), 3u);
  TOpcjeRozliczenia opcje = Opcje();
  opcje.Pamiec = std::make_shared<TPamiecRozliczenia>();
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), opcje, 77, &dokumenty, nullptr, -1, -1));
  const std::string pierwsza = Wartosc("select max(DokId) from Dok where TypDok = 51");
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), opcje, 78, &dokumenty, nullptr, -1, -1));
  const std::string druga = Wartosc("select max(DokId) from Dok where TypDok = 51");
  ASSERT_NE(pierwsza, druga);
  const struct {
    std::string platnosc;
    const std::vector<int>& ids;
  } przypadki[] = {{pierwsza, ids77}, {druga, ids78}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.platnosc);
    std::string oczekiwane, numery;
    for (size_t k = 0; k < p.ids.size(); ++k) {
      // Builds "1:100,2:101,...": numbering without gaps, with the documents in the order of the
      // set.
      oczekiwane += (k ? "," : "") + std::to_string(k + 1) + ":" + std::to_string(p.ids[k]);
      numery += (k ? ", " : "") + std::string("FV/") + std::to_string(p.ids[k]);
    }
    // The rows are sorted in the inner select because group_concat joins them in the order it
    // receives them.
    EXPECT_EQ(Wartosc("select group_concat(Kolejnosc || ':' || RozliczanyDokId, ',') from"
                      " (select * from Rozlicza where DokId = " + p.platnosc + " order by Kolejnosc)"),
              oczekiwane);
    // The text has a limit of 255 characters. 77's 70 numbers would take 70 * 8 - 2 = 558 and are
    // cut; 78's three need 22 and stay whole.
    EXPECT_EQ(Tekst(p.platnosc, 18), ObetnijTekst(numery, 255));
    EXPECT_EQ(Ile("Rozlicza", "DokId = " + p.platnosc + " and Rozliczenie <> (select DoZaplaty from Dok D"
                              " where D.DokId = RozliczanyDokId)"),
              0);
  }
  EXPECT_EQ(Ile("Dok", "DokId between 100 and 172 and Zaplacono <> DoZaplaty"), 0);
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + druga), "78");

  // A document missing from the database still stops the settlement, and
  // nothing of it is saved.
  UsunPlatnosci();
  TVelSetOfIntegers zBrakiem;
  // A valid document comes first, so the checks below also show that nothing done for it remains
  // once 999 cannot be found.
  zBrakiem.Add(10);
  zBrakiem.Add(999);
  EXPECT_ANY_THROW(RozliczDokumentyKontrahenta(wykazy.get(), opcje, 77, &zBrakiem, nullptr, -1, -1));
  // The error must not leave the transaction open, or later work would run inside it.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
  EXPECT_EQ(Pole("10", "Zaplacono"), "0");
}

TEST_F(Rozliczenie, TheDateOfACombinedSettlement) {
  // The run passes the date of the last transfer it wrote for the documents
  // (0: none given).
  const struct {
    // The first option is the main switch: while it is off, the settlement date is used. With it
    // on, the date of the transfer passed in wins; the second option matters only if that is 0.
    // Its row also shows that the last document decides, not the latest date: document 10 would
    // give 45298 + 14 = 45312.
    bool zPrzelewu, zDokumentu;
    TDateTime przelew;
    const char* data;
  } przypadki[] = {
      {false, true, 0, "45320"},      // DateTimePicker1
      {false, true, 45410, "45320"},  // DateTimePicker1 whatever the transfer's date
      {true, false, 0, "45400"},      // the transfer's date of DateTimePicker
      {true, true, 0, "45306"},       // the last document's DataDod + term: 45299 + 7
      {true, true, 45410, "45410"},   // the date of the transfer written
      {true, false, 45410, "45410"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.data);
    UsunPlatnosci();
    auto o = Opcje();
    o.DataZPrzelewu = c.zPrzelewu;
    o.DataZDokumentu = c.zDokumentu;
    TVelSetOfIntegers dokumenty;
    dokumenty.Add(10);
    dokumenty.Add(11);
    // The last argument is the date of the transfer written; the calls that leave it out rely on
    // its default.
    RozliczDokumentyKontrahenta(wykazy.get(), o, 77, &dokumenty, nullptr, -1, -1, nullptr, c.przelew);
    EXPECT_EQ(Pole(Platnosc(), "Data"), c.data);
  }
}

TEST_F(Rozliczenie, NoPaymentDocumentWhenNoneBelongs) {
  TVelSetOfIntegers dokumenty;
  dokumenty.Add(10);
  dokumenty.Add(11);
  // Nothing to settle counts as success: the call returns true both when no document is the
  // contractor's and when the set is empty.
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), Opcje(), 78, &dokumenty, nullptr, -1, -1));
  TVelSetOfIntegers pusty;
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), Opcje(), 77, &pusty, nullptr, -1, -1));
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
  EXPECT_EQ(Ile("Rozlicza"), 0);
}

TEST_F(Rozliczenie, HeadOfficeContractorOfAShopContractor) {
  Natywnie("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (3, 8, 77);");
  int kontrId = 0;
  PobierzKontrIdCentrali(baza.get(), 3, 8, kontrId);
  EXPECT_EQ(kontrId, 77);
  // The variable still holds 77 from the call before, so -1 proves that a missing pair is reported
  // and does not leave the old value.
  PobierzKontrIdCentrali(baza.get(), 3, 9, kontrId);
  EXPECT_EQ(kontrId, -1);
}

// ---------------------------------------------------------------- replicas

class RozliczenieReplik : public Rozliczenie {
protected:
  void SetUp() override {
    Rozliczenie::SetUp();
    // Set after the base SetUp, which provides wykazy.
    wykazy->CentralaSieci = true;
    // The shop's own contractors 8 and 9 stand for 77 and 78 at the head office. Contractor 8 has
    // other names and another account than 77, so a text shows which copy it came from. Both
    // replicas start with a null DokId, that is without a pointer document.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa) values (3, 'Sklep 1');"
        "insert into Sklep (SklepId, NrSklepu, MagId) values (3, 1, 2);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod,"
        "  Miasto, Bank, Konto) values (3, 8, 77, 'Żak w sklepie', 'Żak sklepowy', 'Dział zakupów', 'Leśna 5',"
        "  '90-002', 'Łódź', 'Pekao', '11 1240 0000 1111 2222 3333 4444');"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Nazwa) values (3, 9, 78, 'Inny');"
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, DataPom, NrDok, TypDok,"
        "  Aktywny, DoZaplaty, Zaplacono, Zmiana)"
        "  values (3, 40, null, 8, 45300, 45301, 45302, 'S/1/24', 31, 1, -120.00, 0, 1);"
        "insert into SklepDok (SklepId, SklepDokId, DokId, SklepKontrId, Data, DataDod, DataPom, NrDok, TypDok,"
        "  Aktywny, DoZaplaty, Zaplacono, Zmiana)"
        "  values (3, 41, null, 9, 45300, 45301, 45302, 'S/2/24', 31, 1, -30.00, 0, 1);");
    // Keyed by the shop and the shop's document number, in grosze: -120.00 is 12000.
    kwoty[{3, 40}] = 12000;
    kwoty[{3, 41}] = 3000;
  }
  // The three flags choose separately whether the payer's account, the payer's address and the
  // payee's data are the shop's.
  TOpcjeRozliczenia OpcjeReplik(bool konto, bool adres, bool uznawane) {
    TOpcjeRozliczenia o = Opcje();
    o.Repliki = true;
    o.KontoZeSklepu = konto;
    o.AdresZeSklepu = adres;
    o.KontoUznawaneZReplik = uznawane;
    return o;
  }
  // The pointer document of replica (3, sklepDokId).
  std::string Wskaznikowy(int sklepDokId) {
    // Empty until the replica has been settled, because DokId is null at first and the settlement
    // fills it in.
    return Wartosc("select DokId from SklepDok where SklepId = 3 and SklepDokId = " + std::to_string(sklepDokId));
  }
};

TEST_F(RozliczenieReplik, AReplicaIsSettledThroughItsPointerDocumentWithTheShopTexts) {
  ASSERT_TRUE(RozliczDokument(wykazy.get(), OpcjeReplik(true, true, true), 3, 40, DataPrzelewu, -120));
  const std::string w = Wskaznikowy(40);
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(Pole(w, "TypDok"), "65");
  const std::string p = Platnosc();
  // The settled row names the pointer document in Dok, not number 40, which means something only
  // together with its shop.
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p + " and RozliczanyDokId = " + w + " and Rozliczenie = -120"), 1);
  EXPECT_EQ(Pole(p, "Zaplacono"), "-120");
  EXPECT_EQ(Pole(p, "Opcja1"), "1");
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p), "77");
  EXPECT_EQ(Tekst(p, 17), "Rozliczono w MultiCash, dokument nr.: S/1/24");
  EXPECT_EQ(Tekst(p, 18), "S/1/24");
  // The system's own text, Polish letters as they are.
  EXPECT_EQ(Tekst(p, 122), "Sklep Żółw");
  EXPECT_EQ(Tekst(p, 123), "Oddział Łódź");
  // Street and post code with town are two fields of the payer data, joined here by a blank.
  EXPECT_EQ(Tekst(p, 124), "Łąkowa 3 90-001 Łódź");
  EXPECT_EQ(Tekst(p, 125), "61109010140000071219812874");
  // Four positions: the shop whose account was used, the shop whose address was used, then the
  // shop and the shop's contractor number for the payee's data.
  EXPECT_EQ(Tekst(p, 126), "3;3;3;8");
  // The contractor's texts of the shop's copy.
  EXPECT_EQ(Tekst(p, 1), "Żak sklepowy");
  EXPECT_EQ(Tekst(p, 2), "Dział zakupów");
  EXPECT_EQ(Tekst(p, 6), "Pekao 11 1240 0000 1111 2222 3333 4444");
}

TEST_F(RozliczenieReplik, ShopTextsFollowTheOptions) {
  const struct {
    // One option at a time. The account option brings texts 122 and 125, the address option 124,
    // and the third switches text 1 to the shop's copy. In text 126 an unused option leaves its
    // position empty, and with none in use there is no text.
    bool konto, adres, uznawane;
    const char* t126;
    bool t122, t124;
    const char* t1;
  } przypadki[] = {
      {true, false, false, "3;;;", true, false, "Hurtownia Żak"},
      {false, true, false, ";3;;", false, true, "Hurtownia Żak"},
      {false, false, true, ";;3;8", false, false, "Żak sklepowy"},
      {false, false, false, "", false, false, "Hurtownia Żak"},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.t126);
    // Allows the same replica to be settled again. Its pointer document remains, with the paid
    // amount back at 0.
    UsunPlatnosci();
    RozliczDokument(wykazy.get(), OpcjeReplik(c.konto, c.adres, c.uznawane), 3, 40, DataPrzelewu, -120);
    const std::string p = Platnosc();
    EXPECT_EQ(Tekst(p, 126), c.t126);
    EXPECT_EQ(!Tekst(p, 122).empty(), c.t122);
    // The account follows the same option as the name in text 122, so one flag serves for both.
    EXPECT_EQ(!Tekst(p, 125).empty(), c.t122);
    EXPECT_EQ(!Tekst(p, 124).empty(), c.t124);
    EXPECT_EQ(Tekst(p, 1), c.t1);
  }
}

TEST_F(RozliczenieReplik, AContractorsReplicasShareOnePaymentThroughTheirPointers) {
  TVelSetOfCoords repliki;
  // The other contractor's replica comes first, so the skip happens before any row has been added.
  repliki.Add(3, 41);  // contractor 78's
  repliki.Add(3, 40);
  // 3 and 8 are the shop and its own number for the contractor; they identify the shop copy for
  // the payee's texts and the end of text 126.
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), OpcjeReplik(true, false, true), 77, nullptr, &repliki, 3, 8));
  const std::string w = Wskaznikowy(40);
  const std::string p = Platnosc();
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p), 1);
  EXPECT_EQ(Ile("Rozlicza", "DokId = " + p + " and RozliczanyDokId = " + w + " and Rozliczenie = -120"), 1);
  EXPECT_EQ(Pole(p, "Zaplacono"), "-120");
  // The default warehouse again, although the shop's own is 2.
  EXPECT_EQ(Pole(p, "MagId"), "1");
  EXPECT_EQ(Tekst(p, 17), "Rozliczono w MultiCash, dokument nr.: S/1/24");
  EXPECT_EQ(Tekst(p, 126), "3;;3;8");
  EXPECT_EQ(Tekst(p, 122), "Sklep Żółw");
  EXPECT_EQ(Tekst(p, 1), "Żak sklepowy");
}

TEST_F(RozliczenieReplik, WithoutATransfersDateAReplicasPaymentTakesTheShopCopysDueDate) {
  // The term is set on the shop copy alone, so a date that includes it can only come from there.
  Natywnie("update SklepDok set TerminPlat = 14 where SklepId = 3 and SklepDokId = 40;");
  auto o = OpcjeReplik(false, false, false);
  o.DataZPrzelewu = true;
  o.DataZDokumentu = true;
  TVelSetOfCoords repliki;
  repliki.Add(3, 40);
  // No transfer date is passed, so the option set above has to take the date from the document.
  ASSERT_TRUE(RozliczDokumentyKontrahenta(wykazy.get(), o, 77, nullptr, &repliki, -1, -1));
  // The shop copy's DataDod + term (45301 + 14), as its transfer is dated;
  // its pointer document (type 65) has the document's date and no term.
  EXPECT_EQ(Pole(Platnosc(), "Data"), "45315");
}

}  // namespace

namespace {

TEST(KwotyRozliczenia, AmountsAreReadFromTheAmountIndexes) {
  // The indexes hold pointers to these variables, not the numbers, so both must live as long as
  // the lookup is used.
  double a = 10050, b = 3000;
  TVelPointerIndex dokumenty, replikiSklepu3, repliki;
  // Head-office amounts sit in one flat index. Replicas need two steps: the shop number leads to
  // an index, and the document number in it to the amount.
  dokumenty.Add(10, &a);
  replikiSklepu3.Add(40, &b);
  repliki.Add(3, &replikiSklepu3);
  const auto kwota = KwotyZIndeksow(&dokumenty, &repliki);
  Extended k = 0;
  // Shop -1 selects the flat index, another shop number the nested one. The amount comes back as
  // stored, in grosze, with no change of sign.
  EXPECT_TRUE(kwota(-1, 10, k));
  EXPECT_EQ(k, 10050);
  EXPECT_TRUE(kwota(3, 40, k));
  EXPECT_EQ(k, 3000);
  // A miss on each path: an unknown document, an unknown replica of a known shop, and a shop with
  // no index of its own.
  EXPECT_FALSE(kwota(-1, 11, k));
  EXPECT_FALSE(kwota(3, 41, k));
  EXPECT_FALSE(kwota(4, 40, k));
  // Either index may be absent; the lookup then answers false instead of following a null pointer.
  EXPECT_FALSE(KwotyZIndeksow(nullptr, nullptr)(-1, 10, k));
}

}  // namespace
