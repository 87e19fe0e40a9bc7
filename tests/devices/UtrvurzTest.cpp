// The head office's standing commands and the device object handed to a
// till-server driver.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvkasa.h"
#include "devices/Utrvpolc.h"
#include "devices/Utrvstzw.h"
#include "devices/Utrvurz.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"

#include <gtest/gtest.h>

namespace {

// Covers how standing commands load from Konfig, how a device object merges its settings and how
// it passes an operation on to a driver process. SetUp stores till 4 and builds wykazy on the open
// database, and the tests hand that module to whatever they create. Device tests load till 4 into
// a TDmTRVKasa first, since the device object takes its identity and its own settings from there.
class Urzadzenie : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    Sql("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Typ, Aktywny, Stanowisko)"
        " values (4, 1, 3, 'Kasa przy wejściu', 1, '', 1, 'KASA1')");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    // wykazy was built on the raw pointer from baza, so it goes before the base class tears down
    // its own state.
    wykazy.reset();
    DbTest::TearDown();
  }
  // The cast is unchecked and relies on the fixture's connection being a SQLite one.
  void Sql(const std::string& sql) { static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql); }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(Urzadzenie, HeadOfficeCommandsWithTheirDefaults) {
  TTRVPoleceniaCentraliDlaSklepu p(wykazy.get());
  // False before Wczytaj and true after it, so the defaults come from loading, not from the
  // constructor.
  EXPECT_FALSE(p.ReplikacjaSzablonowMenu);
  p.Wczytaj();
  EXPECT_TRUE(p.EksportPelny && p.ReplikacjaSzablonowMenu && p.BlokadaWzorcowPrzesuniec &&
              p.DokPrzesunieciaTylkoWzorce && p.ReplikacjaTowarowWTrybieZgodnosci);
  EXPECT_FALSE(p.ReplikacjaRegulPunktowych || p.SumowaniePunktowWCentrali || p.CentralnaObslugaReklamacji);
  EXPECT_EQ(p.OstatniEksportZeSklepu + p.PotwierdzenieEksportuZeSklepu + p.OstatniImportZCentrali, 0);
  EXPECT_EQ(p.ReplikacjaParagonow + p.JakaBlokadaMarzy, 0);
  EXPECT_EQ(p.MarginesProcBlokCenyZak + p.MarginesPLNBlokCenyZak, 0);

  // Values outside the range fall back: "3" gives replication 0 while "2" stays 2, and "x" reads
  // as 0. The margin lock ends at the nearest limit, so "5" gives 1 and "-4" gives 0.
  const struct {
    const char* paragony;
    const char* blokada;
    int replikacja, jakaBlokada;
  } przypadki[] = {{"3", "5", 0, 1}, {"2", "-4", 2, 0}, {"1", "1", 1, 1}, {"x", "0", 0, 0}};
  for (const auto& c : przypadki) {
    // The same object is loaded in each round, so Wczytaj has to replace what the previous case
    // left in it.
    Sql("delete from Konfig where ParGrupa = 'PoleceniaZCentrali'");
    Sql(std::string("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('PoleceniaZCentrali', "
                    "'ReplikacjaParagonow', '") + c.paragony + "'), ('PoleceniaZCentrali', 'JakaBlokadaMarzy', '" +
        c.blokada + "'), ('PoleceniaZCentrali', 'EksportPelny', '0'), ('PoleceniaZCentrali', "
        "'MarginesPLNBlokCenyZak', '2.5')");
    p.Wczytaj();
    EXPECT_EQ(p.ReplikacjaParagonow, c.replikacja) << c.paragony;
    EXPECT_EQ(p.JakaBlokadaMarzy, c.jakaBlokada) << c.blokada;
    EXPECT_FALSE(p.EksportPelny);
    EXPECT_EQ(p.MarginesPLNBlokCenyZak, 2.5L);
  }
}

TEST_F(Urzadzenie, SettingsAreMergedDeviceFirst) {
  Sql("insert into Vat (Stawka) values (2300), (800)");
  Sql("insert into KodWazony (KWId, Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
      " values (1, 28, 'Wagowe', 5, 0, 0, 3)");
  auto kasa = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
  kasa->Wczytaj(4);
  kasa->CfgWlasne->DodajParametr("Port", "COM2", 0);
  // A parameter without a name must not reach the merged settings; the count checked below would
  // show it.
  kasa->CfgWlasne->GetParams()->Add()->SetValue("bez nazwy");
  wykazy->CfgUrzadzenia->DodajParametr("Port", "COM9", 0);
  TMConfig zadanie;
  zadanie.DodajParametr("RodzajTransmisji", "2", 0);
  zadanie.DodajParametr("ZSKTylkoSprawdzarki", "0", 0);

  TTRVUrzadzenie u(kasa.get(), &zadanie, "Eksport", nullptr);
  EXPECT_EQ(u.KasaId, 4);
  EXPECT_EQ(u.Numer, 3);
  EXPECT_EQ(u.Nazwa, "Kasa przy wejściu");
  EXPECT_EQ(u.Stanowisko, "KASA1");
  EXPECT_EQ(u.NazwaObiektu, "Eksport");
  // The device's COM2 wins over the shop's COM9.
  EXPECT_EQ(u.Konfiguracja->FindParam("Port")->GetValue(), "COM2");
  // The shop's value wins over the job's "0", so the job comes last and only fills gaps.
  EXPECT_EQ(u.Konfiguracja->FindParam("ZSKTylkoSprawdzarki")->GetValue(),
            wykazy->CfgUrzadzenia->FindParam("ZSKTylkoSprawdzarki")->GetValue());
  EXPECT_EQ(u.Konfiguracja->FindParam("RodzajTransmisji")->GetValue(), "2");
  // Port and ZSKTylkoSprawdzarki replace nothing in number, as the shop already has both.
  // RodzajTransmisji, known only to the job, is the one addition.
  EXPECT_EQ(u.Konfiguracja->GetParams()->GetCount(),
            wykazy->CfgUrzadzenia->GetParams()->GetCount() + 1);
  EXPECT_EQ(u.StawkiVat->GetIlosc(), 2);
  ASSERT_EQ(u.WzorceKodowWazonych->GetCount(), 1);
  // 13 characters is the length of an EAN-13 code.
  EXPECT_EQ(u.WzorceKodowWazonych->GetStrings(0).size(), 13u);

  // Without the job's settings the shop's device settings are still there.
  TTRVKonwerterFiltrowParagonuSerKas k(kasa.get(), nullptr, nullptr);
  EXPECT_NE(k.Konfiguracja->FindParam("ZSKTylkoSprawdzarki"), nullptr);
  EXPECT_EQ(k.NazwaObiektu, "");

  try {
    // The base class answers an unimplemented function with an error that carries the class name.
    u.FunkcjaZwrotna8("x");
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2029);
    EXPECT_EQ(e.VelDescription(), "Wywołano niezaimplementowaną funkcję dla klasy 'TTRVUrzadzenie'");
  }
  EXPECT_THROW(u.ZapiszParametr("Port", "COM1"), ETRVWDError);

  TTRVOknoUrzadzeniaSerKas okno(kasa.get(), nullptr);
  // Saving reaches both the till's own settings and the merged ones, and replaces an existing
  // value: Port goes from COM2 to COM5.
  EXPECT_TRUE(okno.ZapiszParametr("RaportDobowy", "1"));
  EXPECT_TRUE(okno.ZapiszParametr("Port", "COM5"));
  EXPECT_EQ(kasa->CfgWlasne->FindParam("RaportDobowy")->GetValue(), "1");
  EXPECT_EQ(kasa->CfgWlasne->FindParam("Port")->GetValue(), "COM5");
  EXPECT_EQ(okno.Konfiguracja->FindParam("RaportDobowy")->GetValue(), "1");
}

TEST_F(Urzadzenie, TheOperationRecordNamesTheFailingDriver) {
  // The answers to SerKasOperacja are used in turn, first a success and then a failure with code
  // 17.
  trvtest::WriteFile(tmp.File("kasa.json"), R"({
    "typ": 1, "nazwa": "Kasa Elzab", "kod": "ELZAB_K", "kontekst": 5,
    "wlasciwosciUrzadzenia": {"1102": " Kasa nie odpowiada "},
    "odpowiedzi": {
      "SerKasNazwaZasobuDzielonego": [{"o": {"tekst": "COM2"}}],
      "SerKasOperacja": [{"w": 1, "o": {"kod": 0}}, {"w": 0, "o": {"kod": 17, "dane": "ODP"}}]}})");
  auto s = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik", {"--skrypt", tmp.File("kasa.json")});
  auto kasa = MakeDataModule<TDmTRVKasa>(nullptr, wykazy.get());
  kasa->Wczytaj(4);
  // The device gets a raw pointer to the driver; s is declared earlier and so is destroyed later.
  TTRVUrzadzenie u(kasa.get(), nullptr, "", s.get());
  EXPECT_EQ(u.ZasobDzielony, "COM2");
  RekordOperacjiSerKas r;
  r.Dane = "EKSPORT";
  r.Tekst = "nic";
  EXPECT_EQ(u.WykonajOperacje(&r, 1, 2), 1);
  // A successful operation leaves the driver pointer null and the preset text alone.
  EXPECT_EQ(r.Sterownik, nullptr);
  EXPECT_EQ(r.Tekst, "nic");
  EXPECT_EQ(u.WykonajOperacje(&r, 1, 2), 0);
  EXPECT_EQ(r.Kod, 17);
  EXPECT_EQ(r.Dane, "ODP");
  EXPECT_EQ(r.Sterownik, s.get());
  // The text is the driver's property 1102 without its outer blanks.
  EXPECT_EQ(r.Tekst, "Kasa nie odpowiada");
}

}  // namespace
