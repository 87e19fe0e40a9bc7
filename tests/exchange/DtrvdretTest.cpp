// The label printer: its queue, the document data of its rows, the printer
// description, and the conversation with a label server (the peer
// TRV_ETYKIETY): connecting and starting the server, writing variables, the
// error and warning check and the closing conversation.
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Utrvetyk.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7files/Mddecli.h"
#include "qx7files/Mserport.h"
#include "qx7print/Mprinter.h"
#include "tests/exchange/EtykietyPeer.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace {

using trvtest::PeerEtykiet;

class DrukarkaEtykiet : public trvtest::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    dbPath = trvtest::CreateTestDatabase(tmp.Path());
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    ASSERT_TRUE(baza->Polacz(dbPath, 3, "", "", false));
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    etykiety = std::make_unique<TTRVEtykiety>(wykazy.get());
    d = etykiety->DodajDrukarke();
    d->Nazwa = "Zebra w magazynie";
    d->Format = "Polka";
  }
  void TearDown() override {
    etykiety.reset();
    wykazy.reset();
    baza.reset();
    peer.reset();
    UiTest::TearDown();
  }
  struct Wiersz {
    int towId;  // -1: null
    int ile;
    void* dane;
    std::string kod;
    bool operator==(const Wiersz&) const = default;
  };
  std::vector<Wiersz> Wiersze() {
    std::vector<Wiersz> w;
    for (d->DSKolejka->First(); !d->DSKolejka->GetEof(); d->DSKolejka->Next())
      w.push_back({d->fTowId->GetIsNull() ? -1 : d->fTowId->GetAsInteger(), d->fIleEtykiet->GetAsInteger(),
                   d->DSKolejka->GetData(), d->fKod->GetIsNull() ? "<null>" : d->fKod->GetAsString()});
    return w;
  }
  static TTRVDaneEtykiety Etykieta(int towId, int ile, TDmTRVDokument* dok = nullptr) {
    TTRVDaneEtykiety e;
    e.TowId = towId;
    e.IleEtykiet = ile;
    e.Dokument = dok;
    return e;
  }
  std::string Log() {
    std::error_code ec;
    return std::filesystem::exists(baza->GetPlikLogu(), ec) ? trvtest::ReadFile(baza->GetPlikLogu()) : "";
  }
  static size_t Ile(const std::string& tekst, const std::string& co) {
    size_t n = 0;
    for (size_t p = tekst.find(co); p != std::string::npos; p = tekst.find(co, p + 1)) ++n;
    return n;
  }
  // A printer on the parallel port, talking to a server already running.
  void Polacz(const std::string& skrypt = "{}") {
    peer = std::make_unique<PeerEtykiet>(tmp);
    peer->Uruchom("TRV_ETYKIETY", skrypt);
    d->Sterownik = " TRV_ETYKIETY ";
    d->RodzajDrukarki = 1;
    d->PortLPT = " /dev/lp0 ";
    d->PolaczZSerwerem(false);
    ASSERT_TRUE(d->DDEClient->GetConnected());
  }

  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::unique_ptr<TTRVEtykiety> etykiety;
  TDmTRVDrukarkaEtykiet* d = nullptr;
  std::unique_ptr<PeerEtykiet> peer;
};

// ---------------------------------------------------------------- the queue

TEST_F(DrukarkaEtykiet, AdditionsMergeOrMakeRowsByTheirRules) {
  int dokument = 0;
  auto* dok = reinterpret_cast<TDmTRVDokument*>(&dokument);  // only compared, never read
  void* dane = static_cast<void*>(static_cast<TObject*>(dok));
  auto cena = [&](TTRVDaneEtykiety e) {
    e.JestCenaDet = true;
    e.CenaDet = 4.99L;
    return e;
  };
  auto kod = [&](TTRVDaneEtykiety e) {
    e.Kod = " 5901234123457 ";
    return e;
  };
  const struct {
    const char* opis;
    std::vector<std::pair<bool, TTRVDaneEtykiety>> dodane;
    std::vector<Wiersz> wiersze;
    int wKolejce;
  } przypadki[] = {
      {"2 + 3", {{false, Etykieta(7, 2, dok)}, {false, Etykieta(7, 3, dok)}}, {{7, 5, dane, "<null>"}}, 5},
      {"sumuj", {{true, Etykieta(7, 2, dok)}, {true, Etykieta(7, 3, dok)}}, {{7, 3, dane, "<null>"}}, 3},
      {"sumuj keeps the larger", {{true, Etykieta(7, 3, dok)}, {true, cena(Etykieta(7, 2, dok))}}, {{7, 3, dane, "<null>"}}, 3},
      {"price given",
       {{false, Etykieta(7, 2, dok)}, {false, cena(Etykieta(7, 3, dok))}},
       {{7, 2, dane, "<null>"}, {7, 3, dane, "<null>"}},
       5},
      {"barcode",
       {{true, Etykieta(7, 2, dok)}, {true, kod(Etykieta(7, 3, dok))}, {true, kod(Etykieta(7, 1, dok))}},
       {{7, 2, dane, "<null>"}, {7, 3, dane, "5901234123457"}, {7, 1, dane, "5901234123457"}},
       6},
      {"other document", {{false, Etykieta(7, 2, dok)}, {false, Etykieta(7, 3)}}, {{7, 2, dane, "<null>"}, {7, 3, nullptr, "<null>"}}, 5},
      {"counts held", {{false, Etykieta(8, 0)}, {false, Etykieta(9, 1500)}}, {{8, 1, nullptr, "<null>"}, {9, 999, nullptr, "<null>"}}, 1000},
      {"no goods", {{false, Etykieta(-1, 4)}}, {}, 0},
  };
  for (const auto& p : przypadki) {
    d->DSKolejka->Close();
    d->DSKolejka->Open();
    d->IleWKolejce = 0;
    for (const auto& [sumuj, e] : p.dodane) d->DodajDoKolejki(sumuj, nullptr, e);
    EXPECT_EQ(Wiersze(), p.wiersze) << p.opis;
    EXPECT_EQ(d->IleWKolejce, p.wKolejce) << p.opis;
  }
}

TEST_F(DrukarkaEtykiet, GoodsCardsQueueTheirOwnSnapshotsAndNeverMerge) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot, Kod, Aktywny) values (7, 'Mąka pszenna 1 kg', 'MĄKA', "
                "'5900001000017', 1)");
  TDataModulePtr<TDmTRVTowar> towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  towar->Wczytaj(7);
  d->DodajDoKolejki(false, towar.get(), Etykieta(7, 2));
  d->DodajDoKolejki(true, towar.get(), Etykieta(7, 3));
  const auto w = Wiersze();
  ASSERT_EQ(w.size(), 2u);
  for (const auto& r : w) EXPECT_EQ(r.towId, -1);
  auto* migawka = dynamic_cast<TTRVTowarDlaEtykiety*>(static_cast<TObject*>(w[0].dane));
  ASSERT_NE(migawka, nullptr);
  EXPECT_NE(w[0].dane, w[1].dane);
  EXPECT_EQ(migawka->Id, 7);
  EXPECT_EQ(migawka->Nazwa, "Mąka pszenna 1 kg");
  EXPECT_EQ(migawka->Kod, "5900001000017");
  EXPECT_EQ(d->IleWKolejce, 5);
}

TEST_F(DrukarkaEtykiet, DocumentDataByTheDocumentsType) {
  baza->ExecSQL(
      "insert into Kontrahent (KontrId, Nazwa, Skrot, KodKontr, Aktywny) values (5, 'Hurtownia Łódź Sp. z o.o.', "
      "' Hurt-Łódź ', ' D0042 ', 1)");
  const double data = EncodeDate(2026, 12, 14);
  baza->ExecSQL("insert into Dok (DokId, Data, DataDod, NrDok, TypDok, Aktywny) values (10, " + std::to_string(data) +
                ", null, ' PZ 12/2026 ', 2, 1), (11, " + std::to_string(data) + ", null, 'FD 7/2026', 31, 1)");
  baza->ExecSQL("insert into DokKontr (DokId, KontrId) values (10, 5), (11, 5)");
  TDataModulePtr<TDmTRVDokument> pz = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  pz->Wczytaj(10);
  TDataModulePtr<TDmTRVDokument> fd = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  fd->Wczytaj(11);
  d->DodajDoKolejki(false, nullptr, Etykieta(7, 1, pz.get()));
  d->DodajDoKolejki(false, nullptr, Etykieta(8, 1, fd.get()));
  d->DodajDoKolejki(false, nullptr, Etykieta(9, 1));
  d->UzupelnijDaneDokumentu(pz.get(), " FV 881/12/2026 ");
  d->UzupelnijDaneDokumentu(fd.get(), "FV 1");
  d->DSKolejka->First();
  EXPECT_EQ(d->fNrDok->GetAsString(), "PZ 12/2026");
  EXPECT_EQ(d->fNrFakt->GetAsString(), "FV 881/12/2026");
  EXPECT_DOUBLE_EQ(static_cast<double>(d->fDataDok->GetAsDateTime()), data);
  EXPECT_EQ(d->fNazwaDostawcy->GetAsString(), "Hurt-Łódź");
  EXPECT_EQ(d->fKodDostawcy->GetAsString(), "D0042");
  d->DSKolejka->Next();
  EXPECT_FALSE(d->fNrDok->GetIsNull());
  EXPECT_EQ(d->fNrDok->GetAsString(), "");
  EXPECT_EQ(d->fNrFakt->GetAsString(), "");
  EXPECT_EQ(d->fNazwaDostawcy->GetAsString(), "");
  EXPECT_EQ(d->fKodDostawcy->GetAsString(), "");
  EXPECT_TRUE(d->fDataDok->GetIsNull());
  d->DSKolejka->Next();
  EXPECT_TRUE(d->fNrDok->GetIsNull()) << "a row of no document keeps no document data";
}

// ---------------------------------------------------------------- the description

TEST_F(DrukarkaEtykiet, PrinterDescriptionByKind) {
  TMPrinter::InstalledPrintersHook = [] { return std::vector<std::string>{"Biuro HP", "Zebra ZD420"}; };
  struct Przypadek {
    int rodzaj;
    const char* driver;
    const char* baud;
    std::uint8_t stop;
    const char* opis;
  };
  const std::uint8_t parzystosc = TMSerialPort::ParseParity("Even", 0);
  const Przypadek przypadki[] = {
      {1, "", "9600", 0, "/dev/lp0"},
      {2, "", "9600", 1, "/dev/ttyS0 baud=9600 parity=E data=8 stop=1.5"},
      {2, "", "", 2, "/dev/ttyS0 parity=E data=8 stop=2"},
      {2, "", "9600", 7, "/dev/ttyS0 baud=9600 parity=E data=8"},
      {0, " zebra zd420 ", "", 0, "Zebra ZD420"},
      {0, " Drukarka Kasia ", "", 0, "Drukarka Kasia"},
      {3, "", "", 0, ""},
  };
  for (const auto& p : przypadki) {
    d->RodzajDrukarki = static_cast<std::uint8_t>(p.rodzaj);
    d->Driver = p.driver;
    d->PortLPT = " /dev/lp0 ";
    d->PortCOM = " /dev/ttyS0 ";
    d->BaudRate = TMSerialPort::ParseBaudRate(p.baud, 99);
    d->Parity = parzystosc;
    d->ByteSize = 8;
    d->StopBits = p.stop;
    EXPECT_EQ(d->OpisDrukarki(), p.opis) << p.rodzaj << " " << p.driver;
  }
  EXPECT_EQ(TMPrinter::CurrentPrinterName(), "Zebra ZD420") << "an unknown name leaves the current printer";
  TMPrinter::InstalledPrintersHook = nullptr;
}

// ---------------------------------------------------------------- the conversation

TEST_F(DrukarkaEtykiet, ConnectingAndClosingSayWhatTheProtocolSays) {
  Polacz(R"({"zmienne": {"zajety": " \t\r\n ", "blad": "\r\n"}})");
  d->RozlaczZSerwerem(true);
  EXPECT_FALSE(d->DDEClient->GetConnected());
  EXPECT_FALSE(d->Zajeta);
  EXPECT_EQ(d->StanZamykania, 5);
  EXPECT_TRUE(peer->Zakonczony());
  EXPECT_EQ(peer->Odebrane(), trvtest::ReadFile((trvtest::SourceDir() / "tests/exchange/data/etykiety_zamkniecie.txt").string()));
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(DrukarkaEtykiet, AServerNotRunningIsStartedFromTheProgramsFolder) {
  peer = std::make_unique<PeerEtykiet>(tmp);
  peer->Skrypt("{}");
  d->Sterownik = " TRV_ETYKIETY ";
  d->RodzajDrukarki = 1;
  d->PortLPT = "/dev/lp0";
  QElapsedTimer zegar;
  zegar.start();
  d->PolaczZSerwerem(true);
  EXPECT_TRUE(d->DDEClient->GetConnected());
  EXPECT_LT(zegar.elapsed(), 2500);
  EXPECT_FALSE(d->Zajeta);
  d->RozlaczZSerwerem(true);
  EXPECT_NE(peer->Odebrane().find("INIT ETYKIETY\nPOKE drukarka 8\n/dev/lp0"), std::string::npos);
  EXPECT_NE(peer->Odebrane().find("EXEC 7\nzamknij"), std::string::npos);
}

TEST_F(DrukarkaEtykiet, NamesThatDoNotLeadToAProgramThereStartNothing) {
  peer = std::make_unique<PeerEtykiet>(tmp);
  d->Sterownik = "   ";
  d->PolaczZSerwerem(true);
  EXPECT_FALSE(d->DDEClient->GetConnected());
  for (const char* nazwa : {"BRAK_TAKIEGO", "../exchange/TRV_ETYKIETY", "/bin/sh"}) {
    d->Sterownik = nazwa;
    EXPECT_THROW(d->PolaczZSerwerem(true), std::exception) << nazwa;
    EXPECT_FALSE(d->DDEClient->GetConnected()) << nazwa;
    EXPECT_FALSE(d->Zajeta) << nazwa;
    d->PolaczZSerwerem(false);
    EXPECT_FALSE(d->DDEClient->GetConnected()) << nazwa;
  }
  EXPECT_EQ(peer->Odebrane(), "") << "no server was started";
}

TEST_F(DrukarkaEtykiet, AQuietWriteThatFailsIsLoggedOncePerConnection) {
  Polacz(R"({"odmowa": {"cena_det": "Brak zmiennej cena_det w formacie"}})");
  const std::string tekst =
      "Serwer wydruku etykiet ' TRV_ETYKIETY ': błąd ustawiania zmiennej 'cena_det'\r\nKomunikat: Brak zmiennej "
      "cena_det w formacie";
  d->UstawZmienna("4.99", "cena_det", true);
  d->UstawZmienna("5.49", "cena_det", true);
  d->UstawZmienna("Mąka", "nazwa", true);
  EXPECT_TRUE(d->DDEClient->GetConnected());
  EXPECT_EQ(Ile(Log(), tekst), 1u);
  EXPECT_THROW(d->UstawZmienna("4.99", "cena_det", false), EMDDEError);
  EXPECT_FALSE(d->DDEClient->GetConnected()) << "a loud write disconnects";
  EXPECT_EQ(Ile(Log(), tekst), 2u);
}

TEST_F(DrukarkaEtykiet, TheErrorCheckAsksWhetherToGoOn) {
  Polacz(R"({"zmienne": {"blad": " Brak taśmy ", "ostrzezenie": "Mało etykiet"}})");
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  EXPECT_THROW(d->SprawdzBladIOstrzezenie(true), EAbort);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text, "Brak taśmy\r\nCzy kontynuować ?");
  EXPECT_EQ(script.boxes[0].Caption, "Wydruk etykiety");
  EXPECT_EQ(script.boxes[1].Text, "Mało etykiet\r\nCzy kontynuować ?");
  EXPECT_NE(peer->Odebrane().find("REQ blad\nPOKE blad 0\nREQ ostrzezenie\nPOKE ostrzezenie 0\n"), std::string::npos);
  // Cleared: a second check shows nothing.
  d->SprawdzBladIOstrzezenie(true);
  EXPECT_EQ(script.boxes.size(), 2u);
}

TEST_F(DrukarkaEtykiet, ProgramsOfKindSixShowNoServerMessages) {
  Polacz(R"({"zmienne": {"blad": "Brak taśmy", "ostrzezenie": "Mało etykiet"}})");
  TTRVBazaDanych inna(6, "test");
  ASSERT_TRUE(inna.Polacz(dbPath, 3, "", "", false));
  TDmTRVWDWykazy* wlasne = d->Wykazy;
  TTRVBazaDanych* dotad = wlasne->Baza;
  wlasne->Baza = &inna;
  d->SprawdzBladIOstrzezenie(true);
  wlasne->Baza = dotad;
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_NE(peer->Odebrane().find("POKE blad 0\n"), std::string::npos) << "still cleared";
}

TEST_F(DrukarkaEtykiet, LongServerTextsAreCutBeforeTheyAreShown) {
  Polacz(R"({"zmienne": {"blad": ")" + std::string(1500, 'x') + R"("}})");
  script.AnswerBox(IDOK);
  d->SprawdzBladIOstrzezenie(false);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, std::string(1000, 'x'));
}

}  // namespace
