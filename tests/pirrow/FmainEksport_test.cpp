// Pirrow's export operations on a real database: the order file's bytes
// against references written by hand, the own and payee account questions
// with the per-supplier memory of the single export, and the payments of the
// single and the combined settlement, dated today.
#include "editions/pirrow/FmainEksport.h"

#include "tests/nesko/NeskoTestDb.h"
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

// This heading opens the file even when no order follows. It is absent only when the run is
// aborted at the question about the firm's account.
const std::string Naglowek = "Zlecenia|IBM_LATIN2\r\n";
const std::string Firma = "95102010260000050201234567";
// The account of supplier 77 as the file holds it, without the prefix and spaces stored in the
// database.
const std::string Zak = "61109010140000071219812874";
const TDateTime Dzis = 45380;  // 29 March 2024

// Reuses the suppliers, documents and recorder of the Nesko fixture; the operations here take the
// same event callbacks. Only the options have a type of their own, so Opcje hides the inherited
// method rather than overriding it.
class PirrowEksport : public NeskoTest {
protected:
  void SetUp() override {
    NeskoTest::SetUp();
    // The clock stands at a fraction of a day, while the tests expect a payment's Data to be the
    // whole number 45380. A time of day left in the date would therefore fail them.
    SetClock([] { return Dzis + 0.4; });
    // One supplier for each kind of bad payee account: none, one of 20 digits, and one of 26
    // digits that differs from the account of 77 only in its check digits.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, Konto) values (79, 'Bez Konta', '');"
        "insert into Kontrahent (KontrId, Nazwa, Konto) values (80, 'Krótkie Konto', '1090 1014 0000 0712 1981');"
        "insert into Kontrahent (KontrId, Nazwa, Konto) values (81, 'Zła Suma', '62109010140000071219812874');");
  }
  void TearDown() override {
    // The clock is set outside the fixture object, so it must be given back or the fixed day would
    // reach later tests.
    SetClock(nullptr);
    NeskoTest::TearDown();
  }
  pirrow::TOpcjeEksportu Opcje() {
    pirrow::TOpcjeEksportu o;
    o.Wykazy = wykazy.get();
    o.Dokumenty = &wybrane;
    o.KontoFirmy = Firma;
    o.DataZDokumentu = true;
    o.DataPrzelewu = 45400;
    return o;
  }
};

TEST_F(PirrowEksport, SingleOrdersSettledOneByOneDatedToday) {
  // The default type 31 counts its 14 days from DataDod, 5 March, which gives 24/03/19. Type 34
  // below counts from Data, 10 March, which gives 24/03/24.
  Dokument(10, 77, "FV/1/2024", 100);
  Dokument(11, 77, "Korekta źródłowa", -5, 32);  // below 0: no order
  Dokument(12, 77, "FV|2", 50.5, 34);
  pirrow::EksportujPojedynczo(Opcje(), Zdarzenia());
  // The bar in "FV|2" becomes a slash here because the bar separates the fields. The text stored
  // with the payment, checked below, keeps the number unchanged.
  EXPECT_EQ(plik, Naglowek + "24/03/19|100.00|" + Firma + "|" + Zak + "|FV/1/2024| \r\n" + "24/03/24|50.50|" +
                      Firma + "|" + Zak + "|FV/2| \r\n");
  EXPECT_TRUE(pytania.empty());
  EXPECT_EQ(fazy, (std::vector<std::string>{"Eksport zobowiązań do Systemu DefCom 2000", "Rozliczanie dokumentów"}));
  const auto p = Platnosci();
  ASSERT_EQ(p.size(), 2u);
  // Payments come back by DokId, so the first belongs to document 10 and the second to 12. The
  // amount is joined to the id inside SQL and so reads "-100.0", with its decimal.
  EXPECT_EQ(Wiersze(p[0]), (std::vector<std::string>{"10:-100.0"}));
  EXPECT_EQ(Pole(p[0], "Data"), std::to_string(static_cast<int>(Dzis)));
  EXPECT_EQ(Pole(p[0], "FormaPlat"), "1");
  EXPECT_EQ(Pole(p[0], "Opcja2"), "1");
  EXPECT_EQ(Pole(p[0], "Opcja1"), "1");
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w DefCom2000, dokument nr.: FV/1/2024");
  EXPECT_EQ(Tekst(p[1], 17), "Rozliczono w DefCom2000, dokument nr.: FV|2");
  EXPECT_EQ(Pole("11", "Zaplacono"), "0");
}

TEST_F(PirrowEksport, OwnAccountQuestion) {
  const struct {
    const char* konto;
    const char* pytanie;  // "" when none is asked
  } konta[] = {
      {"9510201026000005020123456", "Nieprawidłowe konto firmy: 9510201026000005020123456\r\nCzy przerwać?"},
      {"", "Brak konta firmy\r\nCzy przerwać?"},
      // 26 digits whose check digits are wrong.
      {"96102010260000050201234567", "Nieprawidłowe konto firmy: 96102010260000050201234567\r\nCzy przerwać?"},
      {"95102010260000050201234567", ""},
  };
  // One document serves all the runs below. It stays unpaid because settlement is switched off, so
  // each run can export it again.
  Dokument(10, 77, "FV/1", 100);
  for (const auto& c : konta) {
    for (bool laczac : {false, true}) {
      SCOPED_TRACE(std::string(c.konto) + (laczac ? " combined" : " single"));
      auto o = Opcje();
      o.KontoFirmy = c.konto;
      o.Rozliczaj = false;
      auto run = [&] {
        // The options are captured by reference, and both kinds of export must ask the same
        // question about the firm's account and act alike on the answer.
        laczac ? pirrow::EksportujLaczac(o, Zdarzenia()) : pirrow::EksportujPojedynczo(o, Zdarzenia());
      };
      // Yes: the run stops before anything is written.
      plik.clear();
      pytania.clear();
      odpowiedzi = {true};
      if (*c.pytanie) {
        // Yes means "stop" here, the reverse of the payee question, where Yes means "send". The
        // empty file shows that the question comes before the heading.
        EXPECT_THROW(run(), EAbort);
        EXPECT_EQ(plik, "");
        EXPECT_EQ(pytania, (std::vector<std::string>{c.pytanie}));
      }
      // No: the file is written with that account.
      plik.clear();
      pytania.clear();
      // The queue is replaced, not extended: with a valid account no question was asked, and the
      // Yes queued above would still be waiting.
      odpowiedzi = {false};
      run();
      EXPECT_EQ(plik, Naglowek + "24/03/19|100.00|" + c.konto + "|" + Zak + "|FV/1| \r\n");
      EXPECT_EQ(pytania.size(), *c.pytanie ? 1u : 0u);
    }
  }
}

TEST_F(PirrowEksport, ASingleExportAsksPerSupplierUntilTheUserSaysYes) {
  Dokument(10, 79, "FA/1", 10);
  Dokument(11, 79, "FA/2", 20);
  const std::string pytanie = "Brak konta kontrahenta:\r\nBez Konta\r\nCzy wysyłać?";
  // Yes: asked once, both orders written with an empty account and settled.
  odpowiedzi = {true};
  // One answer is queued for two documents. A second question would get No from the empty queue
  // and the second order would be missing.
  pirrow::EksportujPojedynczo(Opcje(), Zdarzenia());
  EXPECT_EQ(pytania, (std::vector<std::string>{pytanie}));
  EXPECT_EQ(plik, Naglowek + "24/03/19|10.00|" + Firma + "||FA/1| \r\n" + "24/03/19|20.00|" + Firma + "||FA/2| \r\n");
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 2);
  // No: asked again for the second document; nothing written or settled.
  Natywnie("delete from Rozlicza; delete from TekstDok; delete from Dok where TypDok = 51;"
           "update Dok set Zaplacono = 0;");
  plik.clear();
  pytania.clear();
  odpowiedzi = {false, false};
  pirrow::EksportujPojedynczo(Opcje(), Zdarzenia());
  EXPECT_EQ(pytania, (std::vector<std::string>{pytanie, pytanie}));
  EXPECT_EQ(plik, Naglowek);
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
}

TEST_F(PirrowEksport, PayeeQuestionsForShortAndWrongAccounts) {
  Dokument(10, 80, "FA/1", 10);
  Dokument(11, 81, "FA/2", 20);
  // The answers follow the order of the suppliers: Yes goes to 80, No to 81.
  odpowiedzi = {true, false};
  pirrow::EksportujLaczac(Opcje(), Zdarzenia());
  EXPECT_EQ(pytania, (std::vector<std::string>{
                         "Nieprawidłowe konto kontrahenta:\r\nKrótkie Konto\r\n10901014000007121981\r\nCzy wysyłać?",
                         "Nieprawidłowe konto kontrahenta:\r\nZła Suma\r\n62109010140000071219812874\r\nCzy wysyłać?"}));
  // The accepted one is written with its 20 digits and settled; the refused
  // one is neither.
  EXPECT_EQ(plik, Naglowek + "24/03/19|10.00|" + Firma + "|10901014000007121981|FA/1| \r\n");
  const auto p = Platnosci();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Wiersze(p[0]), (std::vector<std::string>{"10:-10.0"}));
}

TEST_F(PirrowEksport, CombinedOrderSettledByOnePayment) {
  Dokument(10, 77, "FV/1", 100);
  Dokument(11, 77, "FV/2", 50);
  Dokument(12, 77, "K/1", -20, 32);
  Dokument(13, 78, "FB/1", 20);
  Dokument(14, 78, "KB/1", -30, 32);
  pirrow::EksportujLaczac(Opcje(), Zdarzenia());
  // Supplier 77 owes 100 + 50 - 20 = 130, written as one order with all three numbers in the
  // title. Supplier 78 comes to 20 - 30 = -10, so it gets a message instead of an order.
  EXPECT_EQ(plik, Naglowek + "24/03/19|130.00|" + Firma + "|" + Zak + "|FV/1, FV/2, K/1| \r\n");
  EXPECT_EQ(komunikaty, (std::vector<std::string>{
                            "Suma płatności wybranych faktur dostawcy:\nPiekarnia Bułka\njest ujemna. Faktury nie "
                            "zostaną wysłane."}));
  const auto p = Platnosci();
  ASSERT_EQ(p.size(), 1u);
  // One payment holds a row for each document, the correction with the opposite sign: -100 - 50 +
  // 20 gives the -130 checked next.
  EXPECT_EQ(Wiersze(p[0]), (std::vector<std::string>{"10:-100.0", "11:-50.0", "12:20.0"}));
  EXPECT_EQ(Pole(p[0], "Zaplacono"), "-130");
  EXPECT_EQ(Pole(p[0], "Opcja1"), "1");
  EXPECT_EQ(Pole(p[0], "Opcja2"), "1");
  EXPECT_EQ(Pole(p[0], "FormaPlat"), "1");
  EXPECT_EQ(Pole(p[0], "MagId"), "2");
  EXPECT_EQ(Pole(p[0], "Data"), std::to_string(static_cast<int>(Dzis)));
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p[0]), "77");
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w w DefCom2000, dokument nr.: FV/1, FV/2, K/1");
  EXPECT_EQ(Tekst(p[0], 18), "FV/1, FV/2, K/1");
  EXPECT_EQ(Tekst(p[0], 1), "Hurtownia Żak");
  // Settled numbers are reported per document, although a single payment covers them.
  EXPECT_EQ(rozliczone, (std::vector<std::string>{"FV/1", "FV/2", "K/1"}));
  EXPECT_EQ(Pole("13", "Zaplacono"), "0");
}

}  // namespace
