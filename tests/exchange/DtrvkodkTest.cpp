// The two-server label client: its machine settings, the cleaned server
// names and the closing conversation with a label server.
#include "context/Dwykazy.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Dtrvkodk.h"
#include "exchange/labels/Utrvetyk.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mddecli.h"
#include "qx7files/Mserport.h"
#include "tests/exchange/EtykietyPeer.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using trvtest::Komunikat;
using trvtest::PeerEtykiet;

// Keeps one TDmTRVKodyKreskowe made with two null arguments, so these tests need no context or
// database. ZamykanieSerwera derives from it and adds a running server; both levels call the SetUp
// and TearDown of the class below them.
class KodyKreskowe : public trvtest::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    kody = MakeDataModule<TDmTRVKodyKreskowe>(nullptr, nullptr);
  }
  // The module goes first, while what UiTest::SetUp prepared still stands.
  void TearDown() override {
    kody.reset();
    UiTest::TearDown();
  }
  // Opens the settings key, creating it when it is missing, and hands it to pisz for writing. A
  // failed ASSERT_TRUE leaves just this helper, not the calling test; pisz is then not run.
  void Klucz(const std::function<void(TRegistry&)>& pisz) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\WydrukEtykiet", true));
    pisz(reg);
  }
  TDataModulePtr<TDmTRVKodyKreskowe> kody;
};

// Shows which of the two values decides RodzajSpec. A RodzajSpec in range wins over SpecLPT, as in
// the row with SpecLPT 1 and RodzajSpec 0, which gives 0. Without it SpecLPT 1 gives 1 and SpecLPT
// 0 gives 2. A RodzajSpec of 7 is no known kind and falls back to 2.
TEST_F(KodyKreskowe, SettingsAreTakenOnlyWhenPresentWithTheirType) {
  struct Przypadek {
    const char* opis;
    std::function<void(TRegistry&)> pisz;
    int rodzaj;
  };
  // Cut to a byte, 256 would become 0 and 257 would become 1. Both are results that other rows
  // expect, so the 2 in these rows tells the fallback from a wrapped value.
  const Przypadek przypadki[] = {
      {"RodzajSpec 7", [](TRegistry& r) { r.WriteInteger("RodzajSpec", 7); }, 2},
      // Out of a byte's range: the fallback, not the value wrapped.
      {"RodzajSpec 256", [](TRegistry& r) { r.WriteInteger("RodzajSpec", 256); }, 2},
      {"RodzajSpec 257", [](TRegistry& r) { r.WriteInteger("RodzajSpec", 257); }, 2},
      {"RodzajSpec -1", [](TRegistry& r) { r.WriteInteger("RodzajSpec", -1); }, 2},
      {"SpecLPT 0 alone", [](TRegistry& r) { r.WriteInteger("SpecLPT", 0); }, 2},
      {"SpecLPT 1 then RodzajSpec 0",
       [](TRegistry& r) {
         r.WriteInteger("SpecLPT", 1);
         r.WriteInteger("RodzajSpec", 0);
       },
       0},
      {"SpecLPT 1 alone", [](TRegistry& r) { r.WriteInteger("SpecLPT", 1); }, 1},
  };
  for (const auto& p : przypadki) {
    // The key is deleted before each row because values outlive the row that wrote them. A
    // RodzajSpec left from the row before would decide the rows that write SpecLPT alone.
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    reg.DeleteKey("SOFTWARE\\QUILLON\\TRVWin\\WydrukEtykiet");
    Klucz(p.pisz);
    // The field starts at 1, so a 0 or a 2 after the load must have been written by the load.
    kody->RodzajSpec = 1;
    kody->WczytajUstawieniaEtykiet();
    EXPECT_EQ(kody->RodzajSpec, p.rodzaj) << p.opis;
  }
}

// Mixes values the load must refuse with values it must take, in one key, so a refused value is
// also shown not to stop the reading of the others.
TEST_F(KodyKreskowe, ValuesOfAnotherTypeOrUnknownTextsKeepTheField) {
  // These two fields get known contents first. The key then offers a number where a text belongs
  // and a text that names no rate, and both fields must come through unchanged.
  kody->SterownikSys = "ETYK_SYS";
  kody->BaudRate = TMSerialPort::ParseBaudRate("19200", 0);
  Klucz([](TRegistry& r) {
    r.WriteInteger("SterownikSys", 5);
    // This name goes through the same cleaning as OczyscNazweSerwera: the letters become capitals,
    // and the blanks and the ą drop out. The port path and the format name below are taken as
    // written.
    r.WriteString("SterownikSpec", " etykiety zast ą ");
    r.WriteString("BaudRate", "szybko");
    r.WriteString("Parity", "Even");
    r.WriteString("StopBits", "1.5");
    r.WriteString("ByteSize", "7");
    r.WriteString("PortCOM", "/dev/ttyS1");
    r.WriteString("FormatSpec", "Półka");
  });
  kody->WczytajUstawieniaEtykiet();
  EXPECT_EQ(kody->SterownikSys, "ETYK_SYS");
  EXPECT_EQ(kody->SterownikSpec, "ETYKIETYZAST");
  EXPECT_EQ(TMSerialPort::BaudRateText(kody->BaudRate), "19200");
  EXPECT_EQ(TMSerialPort::ParityText(kody->Parity), "Even");
  EXPECT_EQ(kody->StopBits, 1);
  EXPECT_EQ(kody->ByteSize, 7);
  EXPECT_EQ(kody->PortCOM, "/dev/ttyS1");
  EXPECT_EQ(kody->FormatSpec, "Półka");
}

// Characters outside the kept set are dropped, not replaced, so the parts around them join:
// "../bin/trv_etykiety" loses its dots and slashes and becomes BINTRV_ETYKIETY. A name of blanks
// alone gives an empty text.
TEST(OczyscNazweSerwera, KeepsCapitalLettersDigitsAndUnderscores) {
  EXPECT_EQ(OczyscNazweSerwera(" etykiety zast ą "), "ETYKIETYZAST");
  EXPECT_EQ(OczyscNazweSerwera("../bin/trv_etykiety"), "BINTRV_ETYKIETY");
  EXPECT_EQ(OczyscNazweSerwera("Zebra2.exe"), "ZEBRA2EXE");
  EXPECT_EQ(OczyscNazweSerwera("  "), "");
}

class SlotyKontekstu : public trvtest::DbTest {};

// Walks the two context slots through their life: null at first, filled by the test, reached by a
// reload, and still filled when the context goes.
TEST_F(SlotyKontekstu, EmptyAtCreationReloadedWithTheSettingsAndFreedWithTheContext) {
  TDataModulePtr<TDmTRVWDWykazy> wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  EXPECT_EQ(wykazy->Etykiety, nullptr);
  EXPECT_EQ(wykazy->KodyKreskowe, nullptr);
  wykazy->WczytajUstawienia();  // nothing to reload
  // Both objects are made with the context as their owner and kept here as plain pointers, so the
  // test does not free them itself.
  wykazy->KodyKreskowe = CreateDataModule<TDmTRVKodyKreskowe>(nullptr, wykazy.get());
  wykazy->Etykiety = new TTRVEtykiety(wykazy.get());
  wykazy->Etykiety->DodajDrukarke();
  // Just the second printer gets a name, which later tells which of the two is left in the set.
  wykazy->Etykiety->DodajDrukarke()->Nazwa = "Zebra przy kasie";
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\WydrukEtykiet", true));
  reg.WriteString("SterownikSpec", "etykiety_spec");
  reg.WriteString("FormatSys", "Cenowka");
  // The reload is asked of the context, yet the values must arrive in the module in its slot. The
  // server name comes out in capitals, the format name as it was written.
  wykazy->WczytajUstawienia();
  EXPECT_EQ(wykazy->KodyKreskowe->SterownikSpec, "ETYKIETY_SPEC");
  EXPECT_EQ(wykazy->KodyKreskowe->FormatSys, "Cenowka");
  // A printer freed on its own leaves the set.
  FreeDataModule(wykazy->Etykiety->Drukarki[0]);
  // After the first printer is freed the second moves to index 0; no null entry stays behind.
  ASSERT_EQ(wykazy->Etykiety->Drukarki.size(), 1u);
  EXPECT_EQ(wykazy->Etykiety->Drukarki[0]->Nazwa, "Zebra przy kasie");
  // Released here with both slots still filled, so that freeing them belongs to the tested steps.
  wykazy.reset();
}

// ---------------------------------------------------------------- closing one server

class ZamykanieSerwera : public KodyKreskowe {
protected:
  // The peer needs the temporary folder of the base. Its constructor also points the runtime
  // folder and the peer's variables there, which must happen before a test opens a link.
  void SetUp() override {
    KodyKreskowe::SetUp();
    peer = std::make_unique<PeerEtykiet>(tmp);
  }
  // The client module is released while the server may still run; the peer is ended after it.
  void TearDown() override {
    KodyKreskowe::TearDown();
    peer.reset();
  }
  // Uruchom returns once the server has reported that it listens, so OpenLink cannot come too
  // early. The same service name is given to the server and to the client.
  void Polacz(const std::string& skrypt) {
    peer->Uruchom("ETYK_SPEC", skrypt);
    kody->DDEClientSpec->SetServiceName("ETYK_SPEC");
    kody->DDEClientSpec->OpenLink();
    ASSERT_TRUE(kody->DDEClientSpec->GetConnected());
  }
  std::unique_ptr<PeerEtykiet> peer;
};

// Expected records are put together from these two pieces: the opening with the question for the
// buffer count, and one polling step that reads the error, the warning and the busy text in that
// order.
const std::string kPoczatek = "INIT ETYKIETY\nREQ ile_w_buf\n";
const std::string kKrok = "REQ blad\nREQ ostrzezenie\nREQ zajety\n";

// A count of "0", an empty text and a text that is no number all mean an empty buffer: one polling
// step, then the closing command, and no question to the user.
TEST_F(ZamykanieSerwera, AnEmptyBufferClosesAtOnce) {
  for (const char* ile : {"0", "", "x"}) {
    Polacz(std::string(R"({"zmienne": {"ile_w_buf": ")") + ile + R"("}})");
    kody->ZamknijSerwerSpec();
    EXPECT_FALSE(kody->DDEClientSpec->GetConnected());
    EXPECT_FALSE(kody->Zajety);
    // Waiting for the process to end comes before reading the record, so the file is complete when
    // it is compared.
    EXPECT_TRUE(peer->Zakonczony()) << ile;
    EXPECT_EQ(peer->Odebrane(), kPoczatek + kKrok + "EXEC 7\nzamknij") << ile;
    EXPECT_TRUE(script.boxes.empty());
    // The next pass writes its record under the same path, so the old one must go.
    std::filesystem::remove(peer->Zapis());
  }
}

TEST_F(ZamykanieSerwera, LabelsLeftInTheBufferAskFirst) {
  // Yes prints the rest and No clears it, with a polling step before each command and another
  // before closing. Cancel sends nothing more, though the link is closed all the same. The number
  // after EXEC equals the length of the command: drukuj 6, zeruj 5, zamknij 7.
  const struct {
    int odpowiedz;
    std::string polecenia;
  } przypadki[] = {
      {IDYES, kKrok + "EXEC 6\ndrukuj" + kKrok + "EXEC 7\nzamknij"},
      {IDNO, kKrok + "EXEC 5\nzeruj" + kKrok + "EXEC 7\nzamknij"},
      {IDCANCEL, ""},
  };
  for (const auto& p : przypadki) {
    script.Clear();
    // The blanks around the 3 must not hide the count.
    Polacz(R"({"zmienne": {"ile_w_buf": " 3 "}})");
    script.AnswerBox(p.odpowiedz);
    kody->ZamknijSerwerSpec();
    EXPECT_FALSE(kody->DDEClientSpec->GetConnected()) << p.odpowiedz;
    EXPECT_EQ(peer->Odebrane(), kPoczatek + p.polecenia) << p.odpowiedz;
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Zamykanie serwera etykiet",
                                           "W buforze serwera wydruku etykiet na drukarkach specjalizowanych\r\n"
                                           "są jeszcze niewydrukowane etykiety !\r\n"
                                           "Czy wydrukować niepełną stronę z resztą etykiet przed zamknięciem ?\r\n"
                                           "Wybranie 'Anuluj' spowoduje, że serwer wydruku nie zostanie zamknięty\r\n"
                                           " a niewydrukowane etykiety pozostaną w buforze."));
    // After Cancel the server was not told to end, so a long wait would be wasted; 10 ms is enough
    // there. In the other cases it gets up to three seconds.
    peer->Zakonczony(p.odpowiedz == IDCANCEL ? 10 : 3000);
    std::filesystem::remove(peer->Zapis());
  }
}

// A text in blad stops the step at once: it is reset with a POKE of 0, then raised. The record
// therefore holds no request for ostrzezenie and no closing command, but the link must still be
// closed.
TEST_F(ZamykanieSerwera, AnErrorIsClearedAndRaisedBeforeTheWarningIsRead) {
  Polacz(R"({"zmienne": {"ile_w_buf": "0", "blad": " Brak taśmy w drukarce ", "ostrzezenie": "Mało etykiet"}})");
  kody->ZamknijSerwerSpec();
  EXPECT_EQ(peer->Odebrane(), kPoczatek + "REQ blad\nPOKE blad 0\n");
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  // The three parts are joined, so the checks do not depend on which of them carries the number or
  // the text.
  const std::string pokazane = bledy[0].code + " " + bledy[0].message + " " + bledy[0].description;
  EXPECT_NE(pokazane.find("2019"), std::string::npos) << pokazane;
  EXPECT_NE(pokazane.find("Błąd serwera wydruku kodów kreskowych"), std::string::npos) << pokazane;
  EXPECT_NE(pokazane.find("Brak taśmy w drukarce"), std::string::npos) << pokazane;
  EXPECT_FALSE(kody->DDEClientSpec->GetConnected());
}

// The server reports itself busy three times, so three polling steps find it busy and the fourth
// finds it idle. That makes four steps in the record before the closing command.
TEST_F(ZamykanieSerwera, ABusyServerIsWaitedForWithItsTextOnLineTwo) {
  Polacz(R"({"zmienne": {"ile_w_buf": "0"}, "zajety": {"tekst": "Drukowanie strony 2", "razy": 3}})");
  std::vector<std::string> linie;
  // The hook in place is kept, called from the new one and put back afterwards. The new hook
  // refers to local variables, so it must not stay installed when the test ends.
  auto dalej = Application->Script.ModalHook;
  Application->Script.ModalHook = [&](TCustomForm* okno) {
    if (auto* postep = dynamic_cast<TFmTRVProgress*>(okno)) {
      postep->PobierzKomunikaty();
      const std::string l2 = postep->Lbl2->GetCaption();
      // The hook can see the same text many times while the window waits; a line is recorded just
      // when it differs from the one before.
      if (linie.empty() || linie.back() != l2) linie.push_back(l2);
    }
    return dalej(okno);
  };
  kody->ZamknijSerwerSpec();
  Application->Script.ModalHook = dalej;
  EXPECT_EQ(peer->Odebrane(), kPoczatek + kKrok + kKrok + kKrok + kKrok + "EXEC 7\nzamknij");
  EXPECT_NE(std::find(linie.begin(), linie.end(), "Drukowanie strony 2"), linie.end());
}

// The server falls silent during the first polling step: the record ends with the request for
// blad. The missing answer does not count as an error text or as busy, so the client goes on to
// its command, and that raises the single exception.
TEST_F(ZamykanieSerwera, AServerThatStopsAnsweringLooksIdleAndTheCommandFails) {
  Polacz(R"({"zmienne": {"ile_w_buf": "0"}, "milczy_po": 2})");
  kody->ZamknijSerwerSpec();
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u) << "the command raised inside the step";
  EXPECT_FALSE(kody->DDEClientSpec->GetConnected());
  EXPECT_EQ(peer->Odebrane(), kPoczatek + "REQ blad\n");
}

}  // namespace
