// The label printer: its queue, the document data of its rows, the printer
// description, and the conversation with a label server (the peer
// TRV_ETYKIETY): connecting and starting the server, writing variables, the
// error and warning check and the closing conversation.
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvprgr.h"
#include "goods/Dtrvtow.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7files/Mddecli.h"
#include "qx7files/Mserport.h"
#include "qx7print/Mprinter.h"
#include "qx7tools/Tdttools.h"
#include "stock/Dtrvjm.h"
#include "tests/exchange/EtykietyPeer.h"
#include "tests/support/DrukarkiSystemu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <map>
#include <sstream>

namespace {

using trvtest::Komunikat;
using trvtest::PeerEtykiet;

// Each test starts with a new database in the temporary folder, the shared data module on it and
// one printer, d, named and given the format "Polka". A test queues labels or talks to the label
// server through d, then judges the outcome from the queue's rows, the printer's counters, the
// database's log file, the message boxes in script and the record of what the peer received. The
// peer is created by the test, because some tests need a server already running and others need
// the printer to start it.
class DrukarkaEtykiet : public trvtest::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(trvtest::PolaczZNowaBaza(tmp.Path(), dbPath, baza));
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    etykiety = std::make_unique<TTRVEtykiety>(wykazy.get());
    // The fixture never deletes d; it is used only while etykiety lives.
    d = etykiety->DodajDrukarke();
    d->Nazwa = "Zebra w magazynie";
    d->Format = "Polka";
  }
  // Released in the reverse order of building: the printers were built on wykazy and wykazy on
  // baza, so each goes before what it was given. The peer outlives the printer that may still be
  // connected to it.
  void TearDown() override {
    etykiety.reset();
    wykazy.reset();
    baza.reset();
    peer.reset();
    UiTest::TearDown();
  }
  // One queue row in comparable form. The defaulted equality compares the four fields, with dane
  // compared as an address only, so two equal snapshots at different addresses make different
  // rows.
  struct Wiersz {
    int towId;  // -1: null
    int ile;
    void* dane;
    std::string kod;
    bool operator==(const Wiersz&) const = default;
  };
  // Walks the dataset itself and leaves its cursor past the last row, so a test that reads fields
  // afterwards must call First again. Nulls become -1 and "<null>", which keeps a null barcode
  // apart from an empty one.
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
    // A log file that does not exist yet reads as empty text, so a test can count entries before
    // anything was logged.
    return std::filesystem::exists(baza->GetPlikLogu(), ec) ? trvtest::ReadFile(baza->GetPlikLogu()) : "";
  }
  // Counts overlapping matches too, since the search resumes one character after the last hit:
  // "aa" is found twice in "aaa", at 0 and 1.
  static size_t Ile(const std::string& tekst, const std::string& co) {
    size_t n = 0;
    for (size_t p = tekst.find(co); p != std::string::npos; p = tekst.find(co, p + 1)) ++n;
    return n;
  }
  // A printer on the parallel port, talking to a server already running.
  void Polacz(const std::string& skrypt = "{}") {
    peer = std::make_unique<PeerEtykiet>(tmp);
    // The peer has to be listening before PolaczZSerwerem(false), because false only looks for a
    // running server and does not start one.
    peer->Uruchom("TRV_ETYKIETY", skrypt);
    // The spaces around the server name and the port are deliberate: the connection has to succeed
    // although the settings are padded.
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
  // The row's pointer is read back as a TObject*, so the expected address is formed through that
  // base as well; a base and the object containing it need not share an address.
  void* dane = static_cast<void*>(static_cast<TObject*>(dok));
  // Takes the label by value and returns the changed copy, so the table can wrap Etykieta(...) in
  // place.
  auto cena = [&](TTRVDaneEtykiety e) {
    e.JestCenaDet = true;
    e.CenaDet = 4.99L;
    return e;
  };
  auto kod = [&](TTRVDaneEtykiety e) {
    e.Kod = " 5901234123457 ";
    return e;
  };
  // Without sumuj, 2 and 3 labels of the same goods and document merge to 5; with it the larger
  // number stays, 3. A given price makes a separate row without sumuj but still merges with it. A
  // barcode makes a separate row even for two equal barcodes, and a different document does too.
  // Counts are held to 1..999, so 0 becomes 1 and 1500 becomes 999, together 1000. Goods -1 add no
  // row.
  const struct {
    const char* opis;
    std::vector<std::pair<bool, TTRVDaneEtykiety>> dodane;
    std::vector<Wiersz> wiersze;
    // The expected label total, not the row count: the barcode case has three rows with 2 + 3 + 1
    // = 6 labels.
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
    // Reopening the queue drops the rows of the previous case. IleWKolejce is a separate counter
    // that this does not touch, so it is zeroed by hand.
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
  // The same goods with sumuj would merge if queued by id; with a goods card given, the second
  // call still makes its own row, and the total is 2 + 3 = 5.
  d->DodajDoKolejki(true, towar.get(), Etykieta(7, 3));
  const auto w = Wiersze();
  ASSERT_EQ(w.size(), 2u);
  // Rows made from a card carry a null goods id, shown as -1; the goods are identified by the
  // snapshot in the row's data instead.
  for (const auto& r : w) EXPECT_EQ(r.towId, -1);
  // The dataset returns an untyped pointer, so it is first taken back to TObject*, the type the
  // rows hold, and only then checked for the snapshot class.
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
  // The two documents differ in type, 2 and 31, and share the date and the contractor, so a
  // difference between their rows comes from the type and not from missing contractor data.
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
  // Fills only the rows queued for the given document. The padded invoice number, like the padded
  // document number, short name and code in the database, must arrive trimmed.
  d->UzupelnijDaneDokumentu(pz.get(), " FV 881/12/2026 ");
  d->UzupelnijDaneDokumentu(fd.get(), "FV 1");
  d->DSKolejka->First();
  EXPECT_EQ(d->fNrDok->GetAsString(), "PZ 12/2026");
  EXPECT_EQ(d->fNrFakt->GetAsString(), "FV 881/12/2026");
  EXPECT_DOUBLE_EQ(static_cast<double>(d->fDataDok->GetAsDateTime()), data);
  EXPECT_EQ(d->fNazwaDostawcy->GetAsString(), "Hurt-Łódź");
  EXPECT_EQ(d->fKodDostawcy->GetAsString(), "D0042");
  d->DSKolejka->Next();
  // For type 31 the texts are written as empty strings, not left null, while the date is null. The
  // third row, which has no document, keeps its null, so the two states can be told apart.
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
  trvtest::DrukarkiSystemu drukarki(tmp, TRV_PEERS_DIR);
  drukarki.Ustaw({"Biuro_HP", "Zebra_ZD420"}, "Biuro_HP");
  struct Przypadek {
    int rodzaj;
    const char* driver;
    const char* baud;
    std::uint8_t stop;
    const char* opis;
  };
  const std::uint8_t parzystosc = TMSerialPort::ParseParity("Even", 0);
  // Kind 1 is described by the parallel port, kind 2 by the serial port and its settings, kind 0
  // by a system printer, and kind 3 gives empty text. Stop values 1 and 2 read as 1.5 and 2, while
  // 7 drops the stop part, and an empty baud text drops the baud part. A system printer is matched
  // regardless of case and outer spaces and shown in the system's spelling; an unknown name is
  // shown trimmed as entered.
  const Przypadek przypadki[] = {
      {1, "", "9600", 0, "/dev/lp0"},
      {2, "", "9600", 1, "/dev/ttyS0 baud=9600 parity=E data=8 stop=1.5"},
      {2, "", "", 2, "/dev/ttyS0 parity=E data=8 stop=2"},
      {2, "", "9600", 7, "/dev/ttyS0 baud=9600 parity=E data=8"},
      {0, " zebra_zd420 ", "", 0, "Zebra_ZD420"},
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
  EXPECT_EQ(TMPrinter::CurrentPrinterName(), "Zebra_ZD420") << "an unknown name leaves the current printer";
  // The current printer is set through a static call and would carry over into later tests, so it
  // is cleared here.
  TMPrinter::SetCurrentPrinterName("");
}

// ---------------------------------------------------------------- the conversation

TEST_F(DrukarkaEtykiet, ConnectingAndClosingSayWhatTheProtocolSays) {
  // Both variables hold nothing but white space. The busy text must then count as idle and the
  // error text as no error, which is why no box is expected below.
  Polacz(R"({"zmienne": {"zajety": " \t\r\n ", "blad": "\r\n"}})");
  // With true the printer holds the closing conversation and the server ends; with false, as
  // another test uses it, the server stays up and can be connected to again.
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
  // Only the script is prepared here. The server is not running, so the connection can succeed
  // only if PolaczZSerwerem(true) starts it.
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
  // The number in a header is the byte length of the data that follows it: "/dev/lp0" has 8 bytes
  // and "zamknij" has 7.
  EXPECT_NE(peer->Odebrane().find("INIT ETYKIETY\nPOKE drukarka 8\n/dev/lp0"), std::string::npos);
  EXPECT_NE(peer->Odebrane().find("EXEC 7\nzamknij"), std::string::npos);
}

// The service the client asks for is the name the started program listens
// under: both come from Sterownik through one cleaning.
TEST_F(DrukarkaEtykiet, AMixedCaseNameFindsTheServerItStarts) {
  peer = std::make_unique<PeerEtykiet>(tmp);
  peer->Uruchom("TRV_ETYKIETY");
  d->Sterownik = " Trv_Etykiety ";
  d->PolaczZSerwerem(false);
  EXPECT_TRUE(d->DDEClient->GetConnected()) << "a running server is found at the first try";
  d->RozlaczZSerwerem(true);
  // The first server must be gone before the second half, otherwise PolaczZSerwerem(true) would
  // simply find it and start nothing.
  EXPECT_TRUE(peer->Zakonczony());
  // Clears the record of the first server, so the INIT checked at the end can only come from the
  // one started below.
  std::filesystem::remove(peer->Zapis());

  peer->Skrypt("{}");
  QElapsedTimer zegar;
  zegar.start();
  d->PolaczZSerwerem(true);
  EXPECT_TRUE(d->DDEClient->GetConnected());
  EXPECT_LT(zegar.elapsed(), 1500) << "the started server is found without waiting out the limit";
  d->RozlaczZSerwerem(true);
  EXPECT_NE(peer->Odebrane().find("INIT ETYKIETY\nPOKE drukarka"), std::string::npos);
}

TEST_F(DrukarkaEtykiet, NamesThatDoNotLeadToAProgramThereStartNothing) {
  peer = std::make_unique<PeerEtykiet>(tmp);
  d->Sterownik = "   ";
  // A blank name is no error even when starting is allowed: the call returns unconnected, unlike
  // the names below, which throw.
  d->PolaczZSerwerem(true);
  EXPECT_FALSE(d->DDEClient->GetConnected());
  for (const char* nazwa : {"BRAK_TAKIEGO", "../exchange/TRV_ETYKIETY", "/bin/sh"}) {
    d->Sterownik = nazwa;
    EXPECT_THROW(d->PolaczZSerwerem(true), std::exception) << nazwa;
    EXPECT_FALSE(d->DDEClient->GetConnected()) << nazwa;
    // The busy flag must be released on the way out of the exception; left set, it would keep
    // DrukujKolejke from starting a run.
    EXPECT_FALSE(d->Zajeta) << nazwa;
    // The same name without permission to start a server gives no exception, only no connection.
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
  // The third argument true makes the write quiet: the refusal is logged, nothing is thrown and
  // the connection stays. The second refusal of the same variable adds no entry, even with a
  // different value.
  d->UstawZmienna("4.99", "cena_det", true);
  d->UstawZmienna("5.49", "cena_det", true);
  d->UstawZmienna("Mąka", "nazwa", true);
  EXPECT_TRUE(d->DDEClient->GetConnected());
  EXPECT_EQ(Ile(Log(), tekst), 1u);
  // The loud write logs again although the quiet one already had, hence 2 entries in total, and
  // then throws and disconnects.
  EXPECT_THROW(d->UstawZmienna("4.99", "cena_det", false), EMDDEError);
  EXPECT_FALSE(d->DDEClient->GetConnected()) << "a loud write disconnects";
  EXPECT_EQ(Ile(Log(), tekst), 2u);
}

TEST_F(DrukarkaEtykiet, TheErrorCheckAsksWhetherToGoOn) {
  Polacz(R"({"zmienne": {"blad": " Brak taśmy ", "ostrzezenie": "Mało etykiet"}})");
  // The answers are used in order: Yes to the error lets the check go on to the warning, and No to
  // the warning raises EAbort.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  EXPECT_THROW(d->SprawdzBladIOstrzezenie(true), EAbort);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Wydruk etykiety", "Brak taśmy\r\nCzy kontynuować ?"));
  EXPECT_EQ(script.boxes[1].Text, "Mało etykiet\r\nCzy kontynuować ?");
  // A POKE of length 0 writes empty text, which is how a message is cleared after it is read. The
  // warning is cleared even though its question was answered No.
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
  // The kind of program is taken from the database behind the data module, so another one, created
  // with 6, is put in for a single call. It is a local object that dies before TearDown, so the
  // earlier pointer has to be put back.
  wlasne->Baza = &inna;
  d->SprawdzBladIOstrzezenie(true);
  wlasne->Baza = dotad;
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_NE(peer->Odebrane().find("POKE blad 0\n"), std::string::npos) << "still cleared";
}

TEST_F(DrukarkaEtykiet, LongServerTextsAreCutBeforeTheyAreShown) {
  Polacz(R"({"zmienne": {"blad": ")" + std::string(1500, 'x') + R"("}})");
  script.AnswerBox(IDOK);
  // With false nothing is asked, so the box holds the bare text without the question line: exactly
  // 1000 of the 1500 characters.
  d->SprawdzBladIOstrzezenie(false);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, std::string(1000, 'x'));
}


// ---------------------------------------------------------------- the print run

// One message the server received.
struct Wiadomosc {
  // For POKE and EXEC, dane is the data sent; for other kinds, such as REQ, it stays empty. An
  // EXEC has no nazwa.
  std::string rodzaj, nazwa, dane;
};

// Splits the record by the lengths in its headers, because data follows its header line directly,
// has no end mark and may itself contain line breaks. In "POKE blad 0\nEXEC 5\nmaluj" the first
// message takes 0 bytes, so the next header starts at once, and the second takes the 5 bytes
// "maluj".
std::vector<Wiadomosc> Rozbierz(const std::string& t) {
  std::vector<Wiadomosc> w;
  size_t p = 0;
  while (p < t.size()) {
    const size_t koniec = t.find('\n', p);
    // A header line not yet ended is left out rather than read in part.
    if (koniec == std::string::npos) break;
    const std::string linia = t.substr(p, koniec - p);
    p = koniec + 1;
    std::istringstream s(linia);
    Wiadomosc m;
    s >> m.rodzaj;
    // Reset for each message, so a kind without a length takes no data and reading goes on at the
    // next line.
    size_t n = 0;
    if (m.rodzaj == "POKE")
      s >> m.nazwa >> n;
    else if (m.rodzaj == "EXEC")
      s >> n;
    else
      s >> m.nazwa;
    m.dane = t.substr(p, n);
    p += n;
    w.push_back(m);
  }
  return w;
}

// Adds what a whole print run needs: units, contractors, two goods, a note, the euro rate and a
// delivery document. Goods 7 have a producer, a note and a shelf life, goods 8 have none of these,
// which gives the tests both full and empty variables.
class WydrukEtykiet : public DrukarkaEtykiet {
protected:
  void SetUp() override {
    DrukarkaEtykiet::SetUp();
    ZainstalujJednostkiTowarow();
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Skrot, KodKontr, Aktywny) values "
        "(5, 'Hurtownia Łódź Sp. z o.o.', 'Hurt-Łódź', 'D0042', 1), (6, 'Mlekovita Sp. z o.o.', 'MLEKOVITA', 'P0006', 1)");
    // Prices are net and Stawka is in hundredths of a percent, so labels show 6.4959 * 1.23 = 7.99
    // for goods 7 and 4.7524 * 1.05 = 4.99 for goods 8. Changing a price or rate here changes the
    // expected values in the tests below.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, Aktywny, Stawka, JMId, Producent, IleWCalosci, TermWazn, CenaEw, "
        "CenaDet, CenaHurt, CenaNoc, CenaDod, Opis1, Opis2, Opis3, Opis4, Indeks1, Indeks2) values "
        "(7, 'Masło ekstra 82% 200 g', 'MASŁO EKSTRA', '5900512300016', 1, 2300, 1, 6, 0.2, 30, 4.87, 6.4959, 5.6829, "
        "7.3089, 6.9024, 'Produkt polski', '', '', '', '10.51.30', '10.51.30.0'), "
        "(8, 'Ser żółty Gouda plastry 150 g', 'GOUDA', 'PL-GOUDA-150', 1, 500, 1, null, 0, 0, 3.10, 4.7524, 4.2762, "
        "5.2286, 4.5619, '', '', '', '', '', '')");
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (7, 0, 'Przechowywać w lodówce', 0)");
    baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Aktywny) values (3, 'EUR', 'Euro', 4.2817, "
                  "4.2817, 1)");
    const double data = EncodeDate(2026, 12, 14);
    baza->ExecSQL("insert into Dok (DokId, Data, DataDod, NrDok, TypDok, Aktywny) values (10, " + std::to_string(data) +
                  ", null, 'PZ 12/2026', 2, 1)");
    baza->ExecSQL("insert into DokKontr (DokId, KontrId) values (10, 5)");
    pz = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    pz->Wczytaj(10);
    // Padded and ending in two slashes on purpose: the format path sent to the server must still
    // be "/srv/etykiety/Polka.dlx".
    d->Katalog = "  /srv/etykiety//  ";
  }
  // The hook goes first, since a test's hook may refer to that test's locals. The printers go
  // before pz, because queued rows hold a pointer to that document. The unit factory was installed
  // globally in SetUp and is taken out here, and the base class then finds etykiety already empty.
  void TearDown() override {
    Application->Script.ModalHook = nullptr;
    etykiety.reset();
    pz.reset();
    UstawFabrykeJednostek(nullptr);
    DrukarkaEtykiet::TearDown();
  }
  // Queues n labels of the goods for the delivery document.
  void Dodaj(int towId, int n, bool zDokumentem = true) {
    TTRVDaneEtykiety e = Etykieta(towId, n, zDokumentem ? pz.get() : nullptr);
    e.OpisPartii1 = " Partia 2026/48 ";
    e.OpisPartii2 = "Chłodnia 2";
    e.IloscTowaru = 24;
    d->DodajDoKolejki(false, nullptr, e);
  }
  // What the server received since the mark, as messages.
  std::vector<Wiadomosc> Od(size_t znacznik) { return Rozbierz(peer->Odebrane().substr(znacznik)); }
  // The commands sent: "format <file>", "maluj <ilosc>", "drukuj".
  static std::vector<std::string> Polecenia(const std::vector<Wiadomosc>& w) {
    std::vector<std::string> p;
    // The amount travels as a variable ahead of the command, so the last one written is remembered
    // and joined to the next "maluj".
    std::string ilosc;
    for (const auto& m : w) {
      if (m.rodzaj == "POKE" && m.nazwa == "ilosc") ilosc = m.dane;
      if (m.rodzaj == "POKE" && m.nazwa == "format") p.push_back("format " + m.dane);
      if (m.rodzaj == "EXEC") p.push_back(m.dane == "maluj" ? "maluj " + ilosc : m.dane);
    }
    return p;
  }
  // The variables of the last label sent.
  static std::map<std::string, std::string> Zmienne(const std::vector<Wiadomosc>& w) {
    // A later write replaces an earlier one, so after several labels the last value of each
    // variable remains. A variable not written since the mark is absent, not empty.
    std::map<std::string, std::string> z;
    for (const auto& m : w)
      if (m.rodzaj == "POKE") z[m.nazwa] = m.dane;
    return z;
  }
  // Hides the base class method of the same name: in this fixture Wiersze() is the number of rows,
  // not their contents.
  int Wiersze() const { return d->DSKolejka->GetCount(); }
  int PierwszyTowar() {
    d->DSKolejka->First();
    return d->fTowId->GetAsInteger();
  }
  int IleWPierwszym() {
    d->DSKolejka->First();
    return d->fIleEtykiet->GetAsInteger();
  }
  TDataModulePtr<TDmTRVDokument> pz;
};

TEST_F(WydrukEtykiet, OneRowOfTwoLabelsGoesOutAsTheReferenceSays) {
  Polacz();
  // Disconnects but leaves the server running, so the run has to connect by itself and the part of
  // the record after the mark starts with that connection.
  d->RozlaczZSerwerem(false);
  const size_t start = peer->Odebrane().size();
  Dodaj(7, 2);
  d->UzupelnijDaneDokumentu(pz.get(), " FV 881/12/2026 ");
  EXPECT_TRUE(d->DrukujKolejke(false));
  EXPECT_EQ(Wiersze(), 0);
  EXPECT_EQ(d->IleWKolejce, 0);
  EXPECT_EQ(d->IleWydrukowano, 2);
  EXPECT_FALSE(d->Zajeta);
  EXPECT_TRUE(d->DDEClient->GetConnected()) << "the connection stays open";
  std::string wzor = trvtest::ReadFile((trvtest::SourceDir() / "tests/exchange/data/etykiety_wydruk.txt").string());
  // The reference file has a placeholder for the day of the run and one for the euro rate, as
  // neither can be fixed in the file. They are 10 and 6 characters long, the lengths replaced
  // here.
  wzor.replace(wzor.find("RRRR-MM-DD"), 10, TdtTools::ToString(Date(), 1));
  wzor.replace(wzor.find("K.KKKK"), 6, "4.2817");
  EXPECT_EQ(peer->Odebrane().substr(start), wzor);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(WydrukEtykiet, PagesAreAskedForByBuforowanie) {
  Polacz();
  d->Format = "Polka";
  struct Przypadek {
    const char* opis;
    // Labels per page; 0 prints without pages, and then no "drukuj" is sent. With 10, 25 labels go
    // as 10, 10 and 5: a row is split at the page end, the format is written again after each
    // "drukuj", and the last 5 get none.
    int buforowanie;
    std::function<void()> dodaj;
    std::vector<std::string> polecenia;
  };
  const Przypadek przypadki[] = {
      {"no pages", 0, [&] {
         Dodaj(7, 3);
         Dodaj(8, 2);
       },
       {"format /srv/etykiety/Polka.dlx", "maluj 3", "maluj 2"}},
      {"25 on pages of 10", 10, [&] { Dodaj(7, 25); },
       {"format /srv/etykiety/Polka.dlx", "maluj 10", "drukuj", "format /srv/etykiety/Polka.dlx", "maluj 10", "drukuj",
        "format /srv/etykiety/Polka.dlx", "maluj 5"}},
      {"a page filled by two rows", 10, [&] {
         Dodaj(7, 4);
         // Without being forced, a run waits for a full page: 4 labels are too few, and the 6
         // added next make exactly 10.
         EXPECT_FALSE(d->DrukujKolejke(false)) << "4 of 10 start no run";
         Dodaj(8, 6);
       },
       {"format /srv/etykiety/Polka.dlx", "maluj 4", "maluj 6", "drukuj"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    d->Buforowanie = p.buforowanie;
    const size_t start = peer->Odebrane().size();
    p.dodaj();
    EXPECT_TRUE(d->DrukujKolejke(false));
    EXPECT_EQ(Polecenia(Od(start)), p.polecenia);
    EXPECT_EQ(Wiersze(), 0);
  }
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(WydrukEtykiet, TheLastIncompletePageStaysInTheServersBuffer) {
  Polacz();
  d->Buforowanie = 10;
  Dodaj(7, 25);
  EXPECT_TRUE(d->DrukujKolejke(false));
  EXPECT_EQ(d->IleWydrukowano, 25);
  // 25 labels are two full pages and 5 more. These count as printed, and the printer's own count
  // and the server's must agree on them.
  EXPECT_EQ(d->IleNaStronie, 5);
  EXPECT_EQ(Trim(d->DDEClient->Request("ile_w_buf")), "5");
}

TEST_F(WydrukEtykiet, ASecondFormatIsWrittenBeforeItsRowEvenMidPage) {
  Polacz();
  d->Buforowanie = 10;
  d->Format = "Polka";
  Dodaj(7, 3);
  // Each row keeps the format that was set when it was queued, so changing it here leaves the
  // first row on "Polka".
  d->Format = " Cenówka ";
  Dodaj(8, 2);
  EXPECT_FALSE(d->DrukujKolejke(false));
  const size_t start = peer->Odebrane().size();
  // True prints although 3 + 2 = 5 labels do not fill the page of 10. The format changes between
  // the rows without a "drukuj", so both share a page.
  EXPECT_TRUE(d->DrukujKolejke(true));
  EXPECT_EQ(Polecenia(Od(start)), (std::vector<std::string>{"format /srv/etykiety/Polka.dlx", "maluj 3",
                                                              "format /srv/etykiety/Cenówka.dlx", "maluj 2"}));
}

TEST_F(WydrukEtykiet, LabelValuesFollowTheRow) {
  Polacz();
  struct Przypadek {
    const char* opis;
    std::function<void()> dodaj;
    std::map<std::string, std::string> zmienne;
  };
  // With 6 in a barcode the rounded gross price is multiplied, 7.99 * 6 = 47.94, and the price per
  // whole unit is 47.94 / 0.2 = 239.70. Price level 3 puts the night price in cena_det, 7.3089 *
  // 1.23 = 8.99, and in euro 8.99 / 4.2817 = 2.10. A price given with the row replaces the one of
  // the goods: 5.6829 becomes 6.99 with tax, while 4.1234 is a purchase price and is only rounded
  // to 4.12.
  const Przypadek przypadki[] = {
      {"own barcode of 6",
       [&] {
         TTRVDaneEtykiety e = Etykieta(7, 1, pz.get());
         e.Kod = " 5900512300023 ";
         e.IleWKodzie = 6;
         d->DodajDoKolejki(false, nullptr, e);
       },
       {{"kod_kresk", "A5900512300023"}, {"cena_det", "47.94"}, {"cena_hurt", "41.94"}, {"cena_noc", "53.94"},
        {"cena_dod", "50.94"}, {"cena_zak", "29.22"}, {"cena_za_", "239.70"}}},
      {"price level 3",
       [&] {
         TTRVDaneEtykiety e = Etykieta(7, 1);
         e.PoziomCen = 3;
         d->DodajDoKolejki(false, nullptr, e);
       },
       {{"cena_det", "8.99"}, {"cena_noc", "8.99"}, {"cena_hurt", "6.99"}, {"cena_w_euro", "2.10"}}},
      {"prices of the row",
       [&] {
         TTRVDaneEtykiety e = Etykieta(7, 1);
         e.JestCenaDet = true;
         e.CenaDet = 5.6829L;
         e.JestCenaEw = true;
         e.CenaEw = 4.1234L;
         d->DodajDoKolejki(false, nullptr, e);
       },
       {{"cena_det", "6.99"}, {"cena_zak", "4.12"}, {"cena_hurt", "6.99"}}},
      {"letters, no producer, no whole unit, no document", [&] { Dodaj(8, 1, false); },
       {{"kod_kresk", "EPL-GOUDA-150"}, {"producent_ns", ""}, {"producent_kod", ""}, {"cena_za_", ""},
        {"cena_za_hurt", ""}, {"cena_za_noc", ""}, {"data_dok", ""}, {"nr_dok", ""}, {"nr_faktury", ""},
        {"termin_wazn", ""}, {"dostawca_ns", ""}, {"cena_det", "4.99"}, {"ilosc_towaru", "24"}}},
      {"own expiry date",
       [&] {
         TTRVDaneEtykiety e = Etykieta(7, 1);
         // The half day is noon; the label must show the date alone.
         e.TermWazn = EncodeDate(2027, 2, 1) + 0.5;
         d->DodajDoKolejki(false, nullptr, e);
       },
       {{"termin_wazn", "2027-02-01"}, {"data_dok", ""}, {"ilosc_towaru", ""}}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const size_t start = peer->Odebrane().size();
    p.dodaj();
    // Called in every case, also for rows without the document, whose data_dok must stay empty.
    d->UzupelnijDaneDokumentu(pz.get(), "FV 881/12/2026");
    EXPECT_TRUE(d->DrukujKolejke(false));
    const auto z = Zmienne(Od(start));
    // A variable never written reads as "<brak>", so it cannot pass for one that was written
    // empty.
    for (const auto& [nazwa, wartosc] : p.zmienne) EXPECT_EQ(z.count(nazwa) ? z.at(nazwa) : "<brak>", wartosc) << nazwa;
  }
}

TEST_F(WydrukEtykiet, PrzerwijLeavesTheRowWithItsRemainingLabels) {
  Polacz();
  d->Buforowanie = 10;
  Dodaj(7, 25);
  auto dalej = Application->Script.ModalHook;
  // Runs whenever a form is shown modally during the run. Once the first page of 10 is out it
  // presses the interrupt key in the progress window, and Przerwano keeps it from doing so twice.
  // The call is then handed to the earlier hook, so the scripted handling goes on.
  Application->Script.ModalHook = [&, dalej](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVProgress*>(f);
    if (o && d->IleWydrukowano >= 10 && !o->Przerwano) {
      o->PokazOkno();
      trvtest::PressKey(o, 'P', {ssCtrl});
    }
    return dalej(f);
  };
  const size_t start = peer->Odebrane().size();
  EXPECT_TRUE(d->DrukujKolejke(false));
  Application->Script.ModalHook = dalej;
  EXPECT_EQ(d->IleWydrukowano, 10);
  ASSERT_EQ(Wiersze(), 1);
  // Labels already sent are taken off the row: 25 - 10 = 15 stay queued for the next run.
  EXPECT_EQ(IleWPierwszym(), 15);
  EXPECT_EQ(Polecenia(Od(start)), (std::vector<std::string>{"format /srv/etykiety/Polka.dlx", "maluj 10", "drukuj"}));
  EXPECT_FALSE(d->Zajeta);
}

TEST_F(WydrukEtykiet, AServerErrorAnsweredNoEndsTheRunWithTheRowQueued) {
  Polacz(R"({"po": {"maluj": {"zmienne": {"blad": "Brak etykiet w podajniku"}}}})");
  Dodaj(7, 2);
  Dodaj(8, 3);
  script.AnswerBox(IDNO);
  // The result tells that a run took place, not that it finished: it is true although No ended it.
  // The error appears only after the first "maluj", so the 2 labels of goods 7 are out and their
  // row is gone, while goods 8 keep their 3.
  EXPECT_TRUE(d->DrukujKolejke(false));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Wydruk etykiety", "Brak etykiet w podajniku\r\nCzy kontynuować ?"));
  ASSERT_EQ(Wiersze(), 1);
  EXPECT_EQ(PierwszyTowar(), 8);
  EXPECT_EQ(IleWPierwszym(), 3);
  EXPECT_EQ(d->IleWydrukowano, 2);
}

TEST_F(WydrukEtykiet, ALoudWriteThatFailsDisconnectsLogsAndKeepsTheRow) {
  Polacz(R"({"odmowa": {"nazwa": "Brak zmiennej nazwa w formacie"}})");
  Dodaj(7, 2);
  EXPECT_TRUE(d->DrukujKolejke(false));
  // The exception does not leave DrukujKolejke; it is shown to the user, and the test collects it
  // here. Row and counter keep both labels, so the row can be printed again.
  const auto pokazane = TakeExceptions();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_NE(pokazane[0].message.find("Brak zmiennej nazwa w formacie"), std::string::npos);
  EXPECT_FALSE(d->DDEClient->GetConnected());
  EXPECT_NE(Log().find("błąd ustawiania zmiennej 'nazwa'"), std::string::npos);
  ASSERT_EQ(Wiersze(), 1);
  EXPECT_EQ(IleWPierwszym(), 2);
  EXPECT_EQ(d->IleWKolejce, 2);
}

TEST_F(WydrukEtykiet, AGoodsIdThatCannotBeLoadedStopsEveryRunAtIt) {
  Polacz();
  Dodaj(999, 1);
  Dodaj(7, 2);
  // The second pass shows that the failing row is neither removed nor skipped: it stays first and
  // holds back goods 7 in every run. The format is written before the goods are loaded, so it is
  // the one command sent.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const size_t start = peer->Odebrane().size();
    EXPECT_TRUE(d->DrukujKolejke(false));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    ASSERT_EQ(Wiersze(), 2);
    EXPECT_EQ(PierwszyTowar(), 999);
    EXPECT_EQ(Polecenia(Od(start)), std::vector<std::string>{"format /srv/etykiety/Polka.dlx"});
  }
}

TEST_F(WydrukEtykiet, ABusyPrinterStartsNothing) {
  Polacz();
  Dodaj(7, 2);
  const size_t start = peer->Odebrane().size();
  d->Zajeta = true;
  EXPECT_FALSE(d->DrukujKolejke(true));
  d->Zajeta = false;
  EXPECT_EQ(peer->Odebrane().size(), start);
  EXPECT_EQ(Wiersze(), 1);
  // The row is still in the queue; the counter alone decides that there is nothing to print.
  d->IleWKolejce = 0;
  EXPECT_FALSE(d->DrukujKolejke(true)) << "nothing queued";
}

TEST_F(WydrukEtykiet, AServerBusyIsWaitedFor) {
  Polacz(R"({"zajety": {"tekst": "Drukuję stronę", "razy": 3}})");
  Dodaj(7, 1);
  EXPECT_TRUE(d->DrukujKolejke(false));
  EXPECT_EQ(Wiersze(), 0);
  EXPECT_EQ(d->IleWydrukowano, 1);
}

// With an idle server a row's tick is followed at once by the next row's;
// the rows go out in their order, one "maluj" each, as before.
TEST_F(WydrukEtykiet, RowsFollowEachOtherAtOnceInTheirOrder) {
  Polacz();
  d->Buforowanie = 0;
  std::vector<std::string> oczekiwane{"format /srv/etykiety/Polka.dlx"};
  for (int i = 1; i <= 12; ++i) {
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, Stawka, JMId, CenaDet) values (" +
                  std::to_string(100 + i) + ", 'Jogurt naturalny " + std::to_string(i) + "', '59000" +
                  std::to_string(100 + i) + "', 1, 500, 1, 2.5)");
    Dodaj(100 + i, i);
    oczekiwane.push_back("maluj " + std::to_string(i));
  }
  const size_t start = peer->Odebrane().size();
  const auto poczatek = std::chrono::steady_clock::now();
  EXPECT_TRUE(d->DrukujKolejke(false));
  const auto czas = std::chrono::steady_clock::now() - poczatek;
  EXPECT_EQ(Polecenia(Od(start)), oczekiwane);
  EXPECT_EQ(Wiersze(), 0);
  // 1 + 2 + ... + 12 = 78 labels. The format is written once, since the rows share it.
  EXPECT_EQ(d->IleWydrukowano, 78);
  // Thirteen ticks at the period would take 1.3 s.
  EXPECT_LT(czas, std::chrono::milliseconds(650));
}

// A busy server is still asked again only after the period.
TEST_F(WydrukEtykiet, ABusyServerIsAskedAgainAfterThePeriod) {
  Polacz(R"({"zajety": {"tekst": "Drukuję stronę", "razy": 3}})");
  Dodaj(7, 1);
  const auto poczatek = std::chrono::steady_clock::now();
  EXPECT_TRUE(d->DrukujKolejke(false));
  // Three busy answers at a period of about 100 ms make some 300 ms of waiting; the bound is set
  // lower to leave room for timer inaccuracy.
  EXPECT_GE(std::chrono::steady_clock::now() - poczatek, std::chrono::milliseconds(250));
  EXPECT_EQ(d->IleWydrukowano, 1);
}

TEST_F(WydrukEtykiet, AFormatNameMustBeAPlainFileName) {
  Polacz();
  // Both kinds of slash are refused, and so are two dots even without one, as in "Polka..". The
  // name becomes part of a path under Katalog, so it must not lead to another folder.
  for (const char* format : {"../../etc/passwd", "inne/Polka", "..\\Polka", "Polka..", "/Polka"}) {
    SCOPED_TRACE(format);
    d->Format = format;
    Dodaj(7, 2);
    const size_t start = peer->Odebrane().size();
    EXPECT_TRUE(d->DrukujKolejke(false));
    const auto pokazane = TakeExceptions();
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_NE(pokazane[0].message.find("Niedozwolona nazwa formatu etykiety"), std::string::npos);
    for (const auto& m : Od(start)) EXPECT_NE(m.nazwa, "format");
    EXPECT_EQ(Wiersze(), 1);
    // The refused row stays queued, so it is dropped by hand, along with its count, before the
    // next name is tried.
    d->DSKolejka->Close();
    d->DSKolejka->Open();
    d->IleWKolejce = 0;
  }
}

}  // namespace
