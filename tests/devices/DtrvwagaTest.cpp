// The scale at the till: its settings, the weighing dialog driven against a
// simulated scale (the driver program in its kind-7 role), and which goods
// may be weighed.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvwaga.h"
#include "devices/Ftrvzwaz.h"
#include "devices/Utrvstzw.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Mexcept.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using trvtest::WaitUntil;

class Waga : public trvtest::BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    ASSERT_TRUE(baza->GetPolaczenieAktywne());
  }
  // The order matters: destroying the scale module closes its session through the driver, so the
  // driver must go last. The list only holds a raw pointer to it.
  void TearDown() override {
    skala.reset();
    wykazy.reset();
    sterownik.reset();
    BazaOknaTest::TearDown();
  }
  // Writes the machine-wide settings the module reads: the device and default code in the main
  // key, the driver's own parameters in a subkey named after the driver's code. The padded values
  // let tests check trimming.
  void Ustawienia(const char* typ, const char* kod) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\WagaPrzyKasie", true));
    reg.WriteString("TypUrzadzenia", typ);
    reg.WriteString("KodDomyslny", kod);
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\WagaPrzyKasie\\DIBAL_WPK", true));
    reg.WriteString("Port", " COM4 ");
    reg.WriteInteger("Predkosc", 19200);
  }
  // A scale that answers the readings in turn (each {"w": status, "o": {...}}).
  void Uruchom(const std::string& odczyty, const std::string& zapytaj = R"([{"w": 1}])", int limit = 1500) {
    // The script gives each driver function its list of answers. Opening a session returns 41, the
    // handle that later calls in the log carry.
    trvtest::WriteFile(tmp.File("waga.json"), R"({"typ": 7, "nazwa": "Waga Dibal", "kod": "DIBAL_WPK", "kontekst": 9,
      "parametry": {"701": [{"rodzaj": 1, "nazwa": "Port", "domyslna": "COM1"},
                            {"rodzaj": 4, "nazwa": "Predkosc", "domyslna": "9600"}]},
      "odpowiedzi": {"WPKOtworzSesje": [{"w": 41}], "WPKZapytaj": )" + zapytaj +
                                                     R"(, "WPKSprawdzOdpowiedz": )" + odczyty +
                                                     R"(, "WPKTrybJalowy": [{"w": 1}], "WPKZamknijSesje": [{"w": 0}]}})");
    // The limit bounds the wait for an answer; tests with a silent driver pass 300 to fail sooner.
    sterownik = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik",
                                                 {"--skrypt", tmp.File("waga.json"), "--zapis", tmp.File("zapis.txt")},
                                                 limit);
    lista.Add(sterownik.get());
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &lista, baza.get(), nullptr);
    skala = MakeDataModule<TDmTRVWagaPrzyKasie>(nullptr, wykazy.get());
    // The name differs from the driver's "Waga Dibal" in case and spaces and must still select it.
    Ustawienia(" waga DIBAL ", "2000000000008");
    ASSERT_TRUE(skala->WczytajUstawienia(false));
    ASSERT_TRUE(skala->Polacz());
    // Starting the weighing comes last, as it needs the open connection. A refusal leaves this
    // helper as EAbort.
    skala->Zwaz();
  }
  std::string Zapis() { return trvtest::ReadFile(tmp.File("zapis.txt")); }
  // Reads once as a timer tick would, with the timer held off.
  static TFmTRVZwaz* Zwaz(TCustomForm* f) {
    auto* z = dynamic_cast<TFmTRVZwaz*>(f);
    // Needed before every manual read, since a read after which weighing goes on leaves the timer
    // enabled. A stray tick would use up the next scripted answer.
    z->Timer->SetEnabled(false);
    z->TimerTimer();
    return z;
  }

  TList lista;
  std::unique_ptr<TTRVSterownikZewnetrzny> sterownik;
  TDataModulePtr<TDmTRVWagaPrzyKasie> skala;
};

TEST_F(Waga, WithoutADriverListNothingIsOffered) {
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  skala = MakeDataModule<TDmTRVWagaPrzyKasie>(nullptr, wykazy.get());
  Ustawienia("Waga Dibal", " 2000000000008 ");
  EXPECT_FALSE(skala->WczytajUstawienia(false));
  // The default code is read and trimmed even though no driver was found and the load reported
  // false.
  EXPECT_EQ(skala->KodDomyslny, "2000000000008");
  EXPECT_EQ(skala->Config->GetParams()->GetCount(), 0);
  EXPECT_FALSE(skala->Polacz());
  bool koniec;
  long double w;
  AnsiString kod;
  EXPECT_THROW(skala->Zwaz(), EAbort);
  EXPECT_THROW(skala->OdczytajWynik(koniec, w, kod), EAbort);
  // Unlike starting and reading, stopping and finishing tolerate a missing connection, so they can
  // be called without checking for one.
  EXPECT_NO_THROW(skala->PrzerwijWazenie());
  EXPECT_NO_THROW(skala->Zakoncz());
}

TEST_F(Waga, ReadingsAreShownUntilTheFinalWeight) {
  // Status 1 is a current weight, 2 a final one and 0 no answer. The first five readings are taken
  // by hand below, and the sixth is left for the timer.
  Uruchom(R"([{"w": 1, "o": {"waga": "1.2345"}}, {"w": 1, "o": {"waga": "1.2349"}}, {"w": 1, "o": {"waga": "1.2352"}},
              {"w": 2, "o": {"waga": "0"}}, {"w": 0}, {"w": 2, "o": {"waga": "2.500", "kod": "2001234000005"}}])");
  EXPECT_EQ(skala->Config->FindParam("Port")->GetValue(), "COM4");
  // The registry holds the integer 19200 here, yet the parameter keeps the driver's default, while
  // the text value for Port is taken over and trimmed.
  EXPECT_EQ(skala->Config->FindParam("Predkosc")->GetValue(), "9600");
  script.OnModal([&](TCustomForm* f) {
    auto* z = dynamic_cast<TFmTRVZwaz*>(f);
    ASSERT_NE(z, nullptr);
    // Polling started with the first show.
    EXPECT_TRUE(z->Timer->GetEnabled());
    EXPECT_EQ(z->Timer->GetInterval(), 200u);
    Zwaz(f);
    EXPECT_EQ(z->PanMasa->GetCaption(), "1,235 ");
    Zwaz(f);
    // 1.2349 is only 0.0004 from the kept weight and is ignored. The next reading, 1.2352, is
    // 0.0007 from that kept 1.2345 and replaces it, although it is just 0.0003 from the reading
    // before. The caption shows 1,235 throughout.
    EXPECT_EQ(z->OstatniaWaga, 1.2345L);
    Zwaz(f);
    EXPECT_EQ(z->OstatniaWaga, 1.2352L);
    EXPECT_EQ(z->PanMasa->GetCaption(), "1,235 ");
    EXPECT_TRUE(z->Timer->GetEnabled());
    trvtest::CheckWindow(z, "Zwaz");
    EXPECT_EQ(z->StatBar->FindButton("Anuluj")->GetText(), "Rezygnacja");
    // A final weight of 0 is a current one: polling goes on.
    Zwaz(f);
    EXPECT_TRUE(z->JestWaga);
    EXPECT_EQ(z->GetModalResult(), mrNone);
    EXPECT_TRUE(z->Timer->GetEnabled());
    // No answer hides the weight.
    Zwaz(f);
    EXPECT_FALSE(z->JestWaga);
    EXPECT_EQ(z->PanMasa->GetCaption(), "");
    // The timer reads the final weight, which closes the dialog.
    WaitUntil([&] { return z->GetModalResult() != mrNone; });
    EXPECT_EQ(z->GetModalResult(), mrOk);
  });
  // Start values no weighing returns, so the checks prove that both results were written.
  long double waga = -1;
  AnsiString kod = "?";
  EXPECT_TRUE(WazenieNaWadzePrzyKasie(waga, kod, skala.get()));
  EXPECT_EQ(waga, 2.5L);
  EXPECT_EQ(kod, "2001234000005");
  // Ending a weighing only puts the scale in idle mode; the session stays open until the module is
  // destroyed.
  EXPECT_NE(Zapis().find(R"({"a":[41],"f":"WPKTrybJalowy"})"), std::string::npos);
  skala.reset();
  EXPECT_NE(Zapis().find(R"({"a":[41],"f":"WPKZamknijSesje"})"), std::string::npos);
}

TEST_F(Waga, EscWhileAWeightIsShownReturnsNothing) {
  // The leading w marks the text as a note that accompanies a valid reading; it is not part of
  // what is shown.
  Uruchom(R"([{"w": 1, "o": {"waga": "0.750"}, "k": ["wWaga niestabilna"]}])");
  script.OnModal([&](TCustomForm* f) {
    auto* z = Zwaz(f);
    EXPECT_TRUE(z->JestWaga);
    // The note was shown and the weighing goes on.
    auto pokazane = TakeExceptions();
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(pokazane[0].code, "WD2372");
    EXPECT_NE(pokazane[0].description.find("Waga niestabilna"), std::string::npos);
    EXPECT_TRUE(z->Timer->GetEnabled());
    // Keeps another tick from reading before Esc is pressed.
    z->Timer->SetEnabled(false);
    trvtest::PressKey(z, VK_ESCAPE);
    EXPECT_EQ(z->GetModalResult(), mrCancel);
  });
  long double waga = -1;
  AnsiString kod = "?";
  EXPECT_FALSE(WazenieNaWadzePrzyKasie(waga, kod, skala.get()));
  // The 0.750 on display was never final, so cancelling returns zero and an empty code.
  EXPECT_EQ(waga, 0);
  EXPECT_EQ(kod, "");
  EXPECT_NE(Zapis().find("WPKTrybJalowy"), std::string::npos);
}

TEST_F(Waga, AFailedReadClosesTheDialogAsCancelled) {
  Uruchom(R"([{"milcz": true}])", R"([{"w": 1}])", 300);
  script.OnModal([&](TCustomForm* f) {
    auto* z = Zwaz(f);
    // The read error is shown and kept inside the tick; the dialog only reports a cancel and stops
    // polling.
    EXPECT_EQ(z->GetModalResult(), mrCancel);
    EXPECT_FALSE(z->Timer->GetEnabled());
    auto pokazane = TakeExceptions();
    ASSERT_EQ(pokazane.size(), 1u);
    EXPECT_NE(pokazane[0].message.find("nie odpowiedział"), std::string::npos);
  });
  long double waga = -1;
  AnsiString kod;
  // The driver is silent from now on: ending the weighing fails as well.
  EXPECT_ANY_THROW(WazenieNaWadzePrzyKasie(waga, kod, skala.get()));
  // The weight is cleared even when the call ends in an exception.
  EXPECT_EQ(waga, 0);
  // Leaves no session to close, so the teardown does not call the silent driver again.
  skala->Polaczenie = 0;
}

TEST_F(Waga, AFailedWeighingWhoseEndFailsTooRaisesItsOwnError) {
  Uruchom(R"([{"milcz": true}])", R"([{"w": 1}])", 300);
  script.OnModal([&](TCustomForm* f) {
    // A read the driver does not answer; from then on it is silent.
    Zwaz(f);
    // Discards the shown read error, so that only the exception thrown next is in play.
    TakeExceptions();
    throw std::runtime_error("Okno ważenia nie zapisało ustawień");
  });
  long double waga = -1;
  AnsiString kod;
  // The driver is silent: ending the weighing fails after the dialog did.
  try {
    WazenieNaWadzePrzyKasie(waga, kod, skala.get());
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Okno ważenia nie zapisało ustawień"), std::string::npos) << e.what();
    // Both failures arrive in one exception: the dialog's error stays the message, and the failed
    // switch to idle mode is found in the description. The second error must not hide the first.
    auto* razem = dynamic_cast<const EMException*>(&e);
    ASSERT_NE(razem, nullptr);
    EXPECT_NE(razem->VelDescription().find("WPKTrybJalowy"), std::string::npos) << razem->VelDescription();
  }
  EXPECT_EQ(waga, 0);
  skala->Polaczenie = 0;
}

TEST_F(Waga, ARefusedStartIsASilentAbort) {
  // The driver's error is shown when the start is refused, so the EAbort that follows only unwinds
  // the caller and adds no second message.
  EXPECT_THROW(Uruchom(R"([{"w": 0}])", R"([{"w": 0, "k": ["eBrak papieru w drukarce wagi"]}])"), EAbort);
  auto pokazane = TakeExceptions();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0].code, "WD2322");
}

TEST_F(Waga, WeighedGoodsByTheirUnit) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, JMId) values (1, 'Ser żółty', '2001', 3), "
                "(2, 'Jabłka', '2002', 7), (3, 'Woda', '5900', 5), (4, 'Usługa', '1', NULL)");
  // Declared before the lists that get its address, and filled once here; later inserts and
  // updates go to the database alone.
  TTRVBuforTowarow bufor(nullptr, baza.get());
  bufor.WczytajZmiany(nullptr, nullptr);
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), &bufor);
  // Written after the buffer was read.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, JMId) values (6, 'Woda Cisowianka', '5901', 5)");
  const struct {
    const char* jednostki;
    bool wyniki[6];  // goods 1..4, an id no goods item has, and the item the buffer lacks
  } przypadki[] = {{"", {true, true, true, true, true, true}},
                   {"3;7", {true, true, false, true, true, false}},
                   {" 5 ", {false, false, true, true, true, true}},
                   {"x;y", {true, true, true, true, true, true}}};
  for (const auto& p : przypadki) {
    wykazy->GetParam(33, true)->SetValue(p.jednostki);
    // With "3;7" goods 1 and 2 match by unit, 3 does not, and goods 4 without a unit and the
    // unknown id 5 count as weighed. Item 6, absent from the buffer, is still refused for its unit
    // 5. A list without a usable number restricts nothing.
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(CzyTowarWazony(wykazy.get(), t), p.wyniki[t - 1]) << p.jednostki << " " << t;
  }
  // Another program's change of a unit counts at once, whatever the buffer
  // holds.
  baza->ExecSQL("update Towar set JMId = 3 where TowId = 3");
  // Goods 1 and 3 swap sides: with "3" set, the units first loaded into the buffer would give the
  // opposite answers below.
  baza->ExecSQL("update Towar set JMId = 5 where TowId = 1");
  wykazy->GetParam(33, true)->SetValue("3");
  EXPECT_TRUE(CzyTowarWazony(wykazy.get(), 3));
  EXPECT_FALSE(CzyTowarWazony(wykazy.get(), 1));
  // The lists point to the local buffer, which is gone before TearDown runs, so they are released
  // here.
  wykazy.reset();
}


TEST_F(Waga, TheTillDisplayClosesItsConnection) {
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  TTRVSterownik s(0);
  std::vector<TTRVUchwyt> zamkniete;
  // Stands in for the driver's close function and records each handle it receives.
  s.TRVDLLWSKZamknijSesje = [&](TTRVUchwyt h) { zamkniete.push_back(h); };
  {
    auto w = MakeDataModule<TDmTRVWyswietlaczKasowy>(nullptr, wykazy.get());
    w->Sterownik = &s;
    w->Polaczenie = 23;
    w->Obiekt = new TObject;
  }
  {
    auto w = MakeDataModule<TDmTRVWyswietlaczKasowy>(nullptr, wykazy.get());
    // A driver without an open connection: destroying this module must not call close, so 23
    // remains the only recorded handle.
    w->Sterownik = &s;
  }
  EXPECT_EQ(zamkniete, std::vector<TTRVUchwyt>{23});
}

}  // namespace
