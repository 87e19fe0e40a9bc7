// The fiscal-printer calls of a driver played by the driver program: one
// connection per device, the VAT-rate slots downloaded into the device's
// rate order, and a refusal.
#include "context/Dwykazy.h"
#include "devices/Dtrvkasa.h"
#include "devices/Utrvster.h"
#include "devices/Utrvstzw.h"
#include "framework/Utrvwder.h"
#include "tests/support/KodBledu.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Plays a fiscal printer through a separate driver program and checks its sessions and the
// download of its VAT rates. Drukarka writes the replies to a JSON script and starts the program,
// which records the calls it gets in zapis.txt. A test opens a session, downloads and closes;
// meanwhile kasa holds the connection number and the driver the set of devices in use. Opening
// also shows an information message, which TakeExceptions has to collect before later ones can be
// counted.
class DrukarkaFiskalna : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    // Rates are in hundredths of a percent, so 2300 is 23 %. Positions 12 and 29 lie beyond the 8
    // slots of the usual printer here, so a download has to clear them as well as fill its own.
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny');"
        "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ) values (6, 1, 1, 'Posnet Thermal HD', 3, '');"
        "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (6, 'KolejnoscStawek12', '700'),"
        "(6, 'KolejnoscStawek29', '0'), (6, 'KolejnoscStawek2', '2300');");
    UtworzWykazy();
    kasa = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
    kasa->Wczytaj(6);
  }
  void TearDown() override {
    // kasa was built on wykazy, which belongs to the base fixture, so it has to go before the base
    // is taken down.
    kasa.reset();
    BazaOknaTest::TearDown();
  }
  // The text in stawki is pasted into the script as it is and must be a complete JSON object. The
  // 501 answered to opening becomes the connection number.
  std::unique_ptr<TTRVSterownikZewnetrzny> Drukarka(int sloty, const std::string& stawki) {
    const std::string plik = tmp.File("drukarka.json");
    WriteFile(plik, R"({"typ": 5, "nazwa": "Posnet", "kod": "DF_POSNET", "kontekst": 5, "liczbaStawek": )" +
                        std::to_string(sloty) +
                        R"(, "odpowiedzi": {"DFOtworzSesje": [{"w": 501, "k": ["wDrukarka gotowa"]}],
                            "DFZamknijSesje": [{"w": 0}], "DFSciagnijStawki": [)" +
                        stawki + "]}}");
    return TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik",
                                           {"--skrypt", plik, "--zapis", tmp.File("zapis.txt")});
  }
  // Lists the positions in use as "position:rate "; the stored order reads "2:2300 12:700 29:0 ".
  // A rate of 0 is listed, so it differs from a position that is not set.
  std::string Stawki() {
    std::string w;
    for (int i = 0; i < 30; ++i)
      if (kasa->CzyPozycjaKolejnosciStawek(i)) w += std::to_string(i) + ":" + std::to_string(kasa->GetStawkeKolejnosci(i)) + " ";
    return w;
  }
  TDataModulePtr<TDmTRVKasa> kasa;
};

TEST_F(DrukarkaFiskalna, OneConnectionPerDeviceUntilItIsClosed) {
  auto s = Drukarka(8, R"({"w": 1})");
  OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  EXPECT_EQ(kasa->PolaczenieDrukarki, 501);
  EXPECT_TRUE(s->OtwarteSesje.Contains(6));
  // The driver's information is shown, not raised.
  ASSERT_EQ(TakeExceptions().size(), 1u);
  // The second opening has to fail because device 6 is still in the driver's set, and the first
  // connection stays usable for the closing below.
  try {
    OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
    ADD_FAILURE() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2847);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(opis, "Wskazana drukarka fiskalna jest aktualnie obsługiwana. Sprawdź, czy nie ma otwartego paragonu "
                    "w trybie online");
  }
  ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  EXPECT_EQ(kasa->PolaczenieDrukarki, 0);
  EXPECT_FALSE(s->OtwarteSesje.Contains(6));
  // The program must be told to close connection 501, not device 6.
  EXPECT_NE(ReadFile(tmp.File("zapis.txt")).find(R"({"a":[501],"f":"DFZamknijSesje"})"), std::string::npos)
      << ReadFile(tmp.File("zapis.txt"));
  // Closing takes the device out of the set, so it can be opened again.
  OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  TakeExceptions();
}

TEST_F(DrukarkaFiskalna, DownloadedSlotsReplaceTheRateOrder) {
  // A slot is kept only where its flag is 1: the 700 in slot 2 is dropped, and the -1 in slot 7 is
  // kept as exempt. With 40 slots and only two answered, the rest count as not set.
  const struct {
    int sloty;
    std::string odpowiedz;
    std::string stawki;
  } przypadki[] = {
      {8, R"({"w": 1, "o": {"flagi": [1, 1, 0, 1, 0, 0, 0, 1], "stawki": [2300, 800, 700, 500, 0, 0, 0, -1]}})",
       "0:2300 1:800 3:500 7:-1 "},
      {40, R"({"w": 1, "o": {"flagi": [0, 1], "stawki": [0, 500]}})", "1:500 "},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sloty);
    kasa->Wczytaj(6);
    auto s = Drukarka(p.sloty, p.odpowiedz);
    OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
    SciagnijStawkiZDrukarki(s.get(), kasa.get());
    ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
    EXPECT_EQ(Stawki(), p.stawki);
    TakeExceptions();
  }
}

// A rate outside 0..100 % (-1 exempt) or a slot count beyond what a printer
// has is a program error before anything is narrowed or kept; the rate
// order stays as it was and an absurd count is not asked for.
TEST_F(DrukarkaFiskalna, RatesAndSlotCountsOutsideTheirRangeAreRefused) {
  // 67836 is 65536 + 2300, so cut to 16 bits it would pass for 23 %; 70000 would become 4464. The
  // messages count slots from 1, so the second value is "Stawka VAT 2".
  const struct {
    int sloty;
    std::string odpowiedz;
    std::string opis;
  } przypadki[] = {
      {8, R"({"w": 1, "o": {"flagi": [1, 1], "stawki": [2300, 70000]}})",
       "Stawka VAT 2 drukarki fiskalnej: 70 000 (dopuszczalne wartości od -1 do 10 000)."},
      {8, R"({"w": 1, "o": {"flagi": [1], "stawki": [67836]}})",
       "Stawka VAT 1 drukarki fiskalnej: 67 836 (dopuszczalne wartości od -1 do 10 000)."},
      {8, R"({"w": 1, "o": {"flagi": [0, 0, 1], "stawki": [0, 0, -5]}})",
       "Stawka VAT 3 drukarki fiskalnej: -5 (dopuszczalne wartości od -1 do 10 000)."},
      {50000000, R"({"w": 1})", "Liczba stawek VAT drukarki fiskalnej: 50 000 000 (dopuszczalne wartości od 0 do 255)."},
      {2000000000, R"({"w": 1})",
       "Liczba stawek VAT drukarki fiskalnej: 2 000 000 000 (dopuszczalne wartości od 0 do 255)."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    kasa->Wczytaj(6);
    const std::string przed = Stawki();
    // The record of calls must start empty, or a download from an earlier round would be found by
    // the search below.
    std::filesystem::remove(tmp.File("zapis.txt"));
    auto s = Drukarka(p.sloty, p.odpowiedz);
    OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
    AnsiString opis;
    EXPECT_EQ(KodBledu([&] { SciagnijStawkiZDrukarki(s.get(), kasa.get()); }, &opis), 2058);
    EXPECT_EQ(opis, p.opis);
    ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
    EXPECT_EQ(Stawki(), przed);
    // A count above 255 is refused before the download is asked for, so the call must not appear
    // in the record. With a good count the rates are asked for first and refused afterwards.
    if (p.sloty > 255) {
      EXPECT_EQ(ReadFile(tmp.File("zapis.txt")).find("DFSciagnijStawki"), std::string::npos);
    }
    TakeExceptions();
  }
}

TEST_F(DrukarkaFiskalna, ARefusedDownloadChangesNothingAndEndsSilently) {
  auto s = Drukarka(8, R"({"w": 0, "k": ["Brak odpowiedzi drukarki"]})");
  OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  // Takes away the information from opening, so that only the message of the download is counted
  // below.
  TakeExceptions();
  const std::string przed = Stawki();
  EXPECT_THROW(SciagnijStawkiZDrukarki(s.get(), kasa.get()), EAbort);
  auto pokazane = TakeExceptions();
  ASSERT_EQ(pokazane.size(), 1u);
  // The message has no letter e or w in front and is shown under the error code. It has been shown
  // by the time EAbort leaves the call, so the caller has nothing left to report.
  EXPECT_EQ(pokazane[0].code, "WD2321");
  EXPECT_EQ(Stawki(), przed);
  ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
}

}  // namespace
