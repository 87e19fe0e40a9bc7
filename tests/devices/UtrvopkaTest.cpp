// Device operations' helpers: till-server orders with the question about
// pending ones and their change log, the parameters shown for an operation,
// and the receipt lookups by number and by system number.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvlika.h"
#include "devices/Utrvopka.h"
#include "devices/Utrvzlec.h"
#include "documents/Dtrvdok.h"
#include "framework/Dtrvlist.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/devices/ZleceniaTestSupport.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs the device-operation functions against a test database with one store, tills 4 and 5 and
// printer 6, then reads the tables back to see what was written. Zlecenie places the earlier
// orders straight into the database, with no question asked and no row in the change log codes
// read here. The function under test then finds them waiting and asks through the scripted message
// box, so the answer has to be queued before the call. Afterwards Oczekujace gives the orders
// still waiting and Rejestr the change log.
class OperacjeUrzadzen : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    baza->SetBlokadaMigracjiWag(true);
    // Device 6 alone has Rodzaj 3 and Typ POSNET; the tests of receipt parameters and of the
    // driver name tell it from tills 4 and 5 by that.
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ) values "
        "(4, 1, 1, 'Kasa przy wejściu', 1, 'ELZAB'), (5, 1, 2, 'Kasa mięsna', 1, 'ELZAB'),"
        "(6, 1, 3, 'Posnet Thermal HD', 3, 'POSNET');");
    UtworzWykazy();
  }
  // Fills a new list from the database at each call, so the text shows what is stored and not what
  // a test remembers. The identifiers are joined by commas in list order; with no order waiting
  // the text is empty.
  std::string Oczekujace(int kasaId, int typ) {
    TTRVListaZlecenSerKas l(baza.get());
    OdswiezZlecenia(l, kasaId, typ);
    std::string wynik;
    for (int i = 0; i < l.GetIlosc(); ++i) wynik += (wynik.empty() ? "" : ",") + l.GetZlecId(i);
    return wynik;
  }
  // Counts the commas and adds one, so "a,b" gives 2. The empty text is handled first, because it
  // has no comma either and would count as 1.
  int IleOczekujacych(int kasaId, int typ) {
    const std::string s = Oczekujace(kasaId, typ);
    return s.empty() ? 0 : static_cast<int>(std::count(s.begin(), s.end(), ',')) + 1;
  }
  // The identifier is read only after Zapisz, since the order is built without one.
  std::string Zlecenie(int kasaId, int typ) {
    TTRVZlecenieSerKas z(kasaId, "", 0, static_cast<std::uint8_t>(typ));
    z.Zapisz(baza.get(), 1, nullptr);
    return z.ZlecId;
  }
  // Each row becomes "Kod|Opis|Tabela|Id". Sorting by code and then by device makes the expected
  // lists independent of the order of writing.
  std::vector<std::string> Rejestr() {
    TKMQuery q(nullptr);
    trvtest::Otworz(q, *baza,
                    "select Kod, Opis, Tabela, Id from RejestrZmian where Kod between 541 and 545 order by 1, 4");
    std::vector<std::string> w;
    for (q.First(); !q.GetEof(); q.Next())
      w.push_back(q.GetField(0)->GetAsString() + "|" + q.GetField(1)->GetAsString() + "|" +
                  q.GetField(2)->GetAsString() + "|" + q.GetField(3)->GetAsString());
    return w;
  }
};

// With one order waiting at till 5, No leaves "old,new" there and a single new order at till 4.
// One waiting order is enough for the question to cover both devices.
TEST_F(OperacjeUrzadzen, NoKeepsPendingOrdersAndWritesEveryNewOne) {
  const std::string stare = Zlecenie(5, 1);
  TVelSetOfIntegers urzadzenia;
  urzadzenia.Add(4);
  urzadzenia.Add(5);
  TMConfig parametry;
  parametry.DodajParametr("RodzajTransmisji", "2", 1);
  TStringList zlecenia;
  script.AnswerBox(IDNO);
  UtworzZleceniaSerKas(wykazy.get(), 1, &urzadzenia, "", 0, &parametry, &zlecenia);
  // The box is read by index next, so a missing one has to end the test here.
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Co z wcześniejszymi zleceniami ?",
                                         "Są już oczekujące zlecenia eksportu dla wybranych urządzeń.\r\n"
                                         "Czy unieważnić teraz te wcześniejsze zlecenia ?",
                                         IDYES));
  ASSERT_EQ(zlecenia.GetCount(), 2);
  EXPECT_EQ(Oczekujace(4, 1), std::string(zlecenia.GetStrings(0)));
  EXPECT_EQ(Oczekujace(5, 1), stare + "," + std::string(zlecenia.GetStrings(1)));
  EXPECT_EQ(Rejestr(), (std::vector<std::string>{"543|WSZYST_T|6|4", "543|WSZYST_T|6|5"}));
}

TEST_F(OperacjeUrzadzen, YesCancelsThePendingOrdersOfEveryDeviceAfterOneQuestion) {
  Zlecenie(4, 2);
  Zlecenie(5, 2);
  Zlecenie(5, 1);  // another kind stays
  TVelSetOfIntegers urzadzenia;
  urzadzenia.Add(4);
  urzadzenia.Add(5);
  TStringList zlecenia;
  script.AnswerBox(IDYES);
  UtworzZleceniaSerKas(wykazy.get(), 2, &urzadzenia, "", 0, nullptr, &zlecenia);
  EXPECT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(Oczekujace(4, 2), std::string(zlecenia.GetStrings(0)));
  EXPECT_EQ(Oczekujace(5, 2), std::string(zlecenia.GetStrings(1)));
  EXPECT_EQ(IleOczekujacych(5, 1), 1);
  // The log code follows the kind of order: 543 for kind 1 in the test above, 544 for kind 2. The
  // cancelled orders add no row of their own.
  EXPECT_EQ(Rejestr(), (std::vector<std::string>{"544||6|4", "544||6|5"}));
}

// The cancellations and the new orders are one piece of work: when a new
// order cannot be written, the earlier ones still wait for the till server.
TEST_F(OperacjeUrzadzen, AFailedWriteLeavesThePendingOrdersWaiting) {
  const std::string stare4 = Zlecenie(4, 2);
  const std::string stare5 = Zlecenie(5, 2);
  // The trigger refuses till 5 only, so whatever was already done for till 4 has to be undone
  // together with the failed insert.
  baza->ExecSQLSkrypt("create trigger OdmowaZlecenia before insert on KasPar when new.KasaId = 5 "
                "begin select raise(abort, 'zapis zablokowany'); end");
  TVelSetOfIntegers urzadzenia;
  urzadzenia.Add(4);
  urzadzenia.Add(5);
  TStringList zlecenia;
  script.AnswerBox(IDYES);
  EXPECT_ANY_THROW(UtworzZleceniaSerKas(wykazy.get(), 2, &urzadzenia, "", 0, nullptr, &zlecenia));
  EXPECT_EQ(zlecenia.GetCount(), 0) << "no identifier of an order that was rolled back";
  EXPECT_EQ(Oczekujace(4, 2), stare4);
  EXPECT_EQ(Oczekujace(5, 2), stare5);
  EXPECT_TRUE(Rejestr().empty());
  // The retry asks again and writes each order once.
  baza->ExecSQL("drop trigger OdmowaZlecenia");
  // The first answer was used up by the failed call. The script is not cleared in between, so two
  // boxes are counted at the end.
  script.AnswerBox(IDYES);
  UtworzZleceniaSerKas(wykazy.get(), 2, &urzadzenia, "", 0, nullptr, &zlecenia);
  EXPECT_EQ(script.boxes.size(), 2u);
  ASSERT_EQ(zlecenia.GetCount(), 2);
  EXPECT_EQ(Oczekujace(4, 2), std::string(zlecenia.GetStrings(0)));
  EXPECT_EQ(Oczekujace(5, 2), std::string(zlecenia.GetStrings(1)));
  EXPECT_EQ(Rejestr(), (std::vector<std::string>{"544||6|4", "544||6|5"}));
}

TEST_F(OperacjeUrzadzen, CancelWritesNothing) {
  const std::string stare = Zlecenie(4, 7);
  TVelSetOfIntegers urzadzenia;
  urzadzenia.Add(4);
  TStringList zlecenia;
  script.AnswerBox(IDCANCEL);
  // Cancel leaves through EAbort, the exception that ends an operation without an error message.
  EXPECT_THROW(UtworzZleceniaSerKas(wykazy.get(), 7, &urzadzenia, "Raport dobowy", 3, nullptr, &zlecenia), EAbort);
  EXPECT_EQ(Oczekujace(4, 7), stare);
  EXPECT_EQ(zlecenia.GetCount(), 0);
  EXPECT_TRUE(Rejestr().empty());
}

TEST_F(OperacjeUrzadzen, TheQuestionsDefaultAndWordsFollowTheKind) {
  // The button offered first differs by kind: Cancel for 7, No for 3 and Yes for 0. Cancel keeps
  // the waiting order of a round, but the next round uses another kind and so meets only its own.
  const struct {
    int typ;
    const char* tekst;
    int domyslny;
  } przypadki[] = {
      {7, "Są już oczekujące zlecenia specjalne dla tego urządzenia.\r\nCzy unieważnić teraz te wcześniejsze zlecenia ?",
       IDCANCEL},
      {3,
       "Są już oczekujące zlecenia importu paragonu dla tego urządzenia.\r\nCzy unieważnić teraz te wcześniejsze "
       "zlecenia ?\r\nUwaga: ktoś na innym stanowisku może czekać na paragon z kasy !",
       IDNO},
      {0, "Są już oczekujące zlecenia testu połączenia dla tego urządzenia.\r\nCzy unieważnić teraz te wcześniejsze "
          "zlecenia ?",
       IDYES},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.typ);
    // Drops the box of the round before; otherwise the count of one and boxes[0] would not
    // describe this round.
    script.Clear();
    Zlecenie(6, p.typ);
    TVelSetOfIntegers urzadzenia;
    urzadzenia.Add(6);
    TStringList zlecenia;
    script.AnswerBox(IDCANCEL);
    EXPECT_THROW(UtworzZleceniaSerKas(wykazy.get(), static_cast<std::uint8_t>(p.typ), &urzadzenia, "", 0, nullptr,
                                      &zlecenia),
                 EAbort);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text, p.tekst);
    EXPECT_EQ(script.boxes[0].DefaultButton, p.domyslny);
  }
}

TEST_F(OperacjeUrzadzen, ChangeLogTextsOfReceiptImportAndSpecialOrders) {
  TVelSetOfIntegers urzadzenia;
  urzadzenia.Add(4);
  TStringList zlecenia;
  TMConfig bezDaty;
  UtworzZleceniaSerKas(wykazy.get(), 3, &urzadzenia, "", 0, &bezDaty, &zlecenia);
  auto lista = MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), std::uint8_t{10}, nullptr, nullptr, nullptr);
  // The date reaches the change log as 20261217. The first order was given a configuration without
  // this parameter, so its text there is empty.
  lista->CfgKontekst->ParamByName("DataParagonu")->SetAsDateTime(EncodeDate(2026, 12, 17));
  // Till 4 has to leave the set: its order of kind 3 is still waiting, and a second one would
  // bring up the question that this test expects not to see.
  urzadzenia.Clear();
  urzadzenia.Add(5);
  UtworzZleceniaSerKas(wykazy.get(), 3, &urzadzenia, "", 0, lista->CfgKontekst, &zlecenia);
  UtworzZleceniaSerKas(wykazy.get(), 7, &urzadzenia, "Raport dobowy", 12, nullptr, &zlecenia);
  // Sorted by code, the special order comes first although it was written last. Its text joins the
  // number and the name, 12 and "Raport dobowy".
  EXPECT_EQ(Rejestr(),
            (std::vector<std::string>{"541|12 - Raport dobowy|6|5", "545||6|4", "545|20261217|6|5"}));
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(OperacjeUrzadzen, ReceiptParametersShowOnlyForOneMarkedFiscalPrinter) {
  auto dokument = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  auto lista =
      MakeDataModule<TDmTRVListaKas>(nullptr, wykazy.get(), std::uint8_t{10}, nullptr, dokument.get(), nullptr);
  lista->Odswiez();
  // Joins the visible names in the order of the parameters, so the expected texts check that order
  // too.
  auto widoczne = [&] {
    std::string w;
    for (int i = 0; i < lista->CfgKontekst->GetParams()->GetCount(); ++i) {
      TMCfgParam* p = lista->CfgKontekst->GetParams()->GetParams(i);
      if (p->GetVisible()) w += (w.empty() ? "" : " ") + p->GetName();
    }
    return w;
  };
  TVelSetOfIntegers zaznaczone;
  PokazParametryOperacji(lista.get(), nullptr, &zaznaczone);
  EXPECT_EQ(widoczne(), "");
  zaznaczone.Add(6);
  PokazParametryOperacji(lista.get(), nullptr, &zaznaczone);
  EXPECT_EQ(widoczne(), "DataParagonu IdParagonuWBazie NumerParagonu NumerSystemowy");
  // A till marked beside the printer hides the three parameters that the call before had shown,
  // and only the date stays.
  zaznaczone.Add(4);
  PokazParametryOperacji(lista.get(), nullptr, &zaznaczone);
  EXPECT_EQ(widoczne(), "DataParagonu");
  // Null in place of the marks searches the whole list, and the name is matched without regard to
  // case or outer spaces. With marks given, only till 4 is left below, so the printer no longer
  // counts.
  EXPECT_TRUE(CzyJestUrzadzenieZeSterownikiem(lista.get(), " posnet", nullptr));
  zaznaczone.Remove(6);
  EXPECT_FALSE(CzyJestUrzadzenieZeSterownikiem(lista.get(), "POSNET", &zaznaczone));
}

TEST_F(OperacjeUrzadzen, ReceiptsFoundByNumberAndBySystemNumberOfTheDay) {
  // A date goes into the SQL as its TDateTime day number; 17 December 2026 becomes 46373.000000.
  const std::string dzien = std::to_string(static_cast<double>(EncodeDate(2026, 12, 17)));
  const std::string nastepny = std::to_string(static_cast<double>(EncodeDate(2026, 12, 18)));
  // Document 31 fits the search by number. Each of the others differs in one point: 32 in the
  // number, 33 in the day, 34 in the document type.
  baza->ExecSQLSkrypt("insert into Dok (DokId, TypDok, MagId, Aktywny, NrDok, Data, Param1) values "
                      "(31, 21, 1, 1, 'PA 31', " + dzien + ", 118), (32, 21, 1, 1, 'PA 32', " + dzien + ", 119),"
                      "(33, 21, 1, 1, 'PA 33', " + nastepny + ", 118), (34, 2, 1, 1, 'FV 34', " + dzien + ", 118);"
                      "insert into TekstDok (DokId, Znaczenie, Tekst) values (31, 16, 'RT;3;4411;A'),"
                      "(32, 16, 'RT;3;4411;B'), (33, 16, 'RT;3;4411;'), (34, 16, 'RT;3;4411;');");
  TVelSetOfIntegers wynik;
  // An identifier that no search can return; its absence afterwards shows that the result replaces
  // the set and is not added to it.
  wynik.Add(99);
  ZnajdzParagonyWgNumeru(wykazy.get(), 118, &wynik, EncodeDate(2026, 12, 17));
  EXPECT_EQ(FormatujListeIdow(&wynik), "31");
  ZnajdzParagonyWgNumeruSystemowego(wykazy.get(), 4411, &wynik, 3, EncodeDate(2026, 12, 17));
  EXPECT_EQ(FormatujListeIdow(&wynik), "31;32");
  // 441 is only the beginning of 4411, so finding nothing shows that the system number is compared
  // whole.
  ZnajdzParagonyWgNumeruSystemowego(wykazy.get(), 441, &wynik, 3, EncodeDate(2026, 12, 17));
  EXPECT_TRUE(wynik.GetIsEmpty());
}

}  // namespace
