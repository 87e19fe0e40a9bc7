// The fiscal-printer calls of a driver played by the driver program: one
// connection per device, the VAT-rate slots downloaded into the device's
// rate order, and a refusal.
#include "context/Dwykazy.h"
#include "devices/Dtrvkasa.h"
#include "devices/Utrvster.h"
#include "devices/Utrvstzw.h"
#include "framework/Utrvwder.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace trvtest;

namespace {

class DrukarkaFiskalna : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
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
    kasa.reset();
    BazaOknaTest::TearDown();
  }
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
  EXPECT_NE(ReadFile(tmp.File("zapis.txt")).find(R"({"a":[501],"f":"DFZamknijSesje"})"), std::string::npos)
      << ReadFile(tmp.File("zapis.txt"));
  OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  TakeExceptions();
}

TEST_F(DrukarkaFiskalna, DownloadedSlotsReplaceTheRateOrder) {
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

TEST_F(DrukarkaFiskalna, ARefusedDownloadChangesNothingAndEndsSilently) {
  auto s = Drukarka(8, R"({"w": 0, "k": ["Brak odpowiedzi drukarki"]})");
  OtworzSesjeDrukarkiFiskalnej(s.get(), kasa.get());
  TakeExceptions();
  const std::string przed = Stawki();
  EXPECT_THROW(SciagnijStawkiZDrukarki(s.get(), kasa.get()), EAbort);
  auto pokazane = TakeExceptions();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0].code, "WD2321");
  EXPECT_EQ(Stawki(), przed);
  ZamknijSesjeDrukarkiFiskalnej(s.get(), kasa.get());
}

}  // namespace
