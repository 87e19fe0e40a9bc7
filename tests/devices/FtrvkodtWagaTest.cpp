// The goods code dialog with a till scale: the scale is the driver program
// in its kind-7 role, named in the machine settings; "Zważ" weighs, the tare
// comes off the weight and a unit that may not be weighed is refused.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvwaga.h"
#include "devices/Ftrvzwaz.h"
#include "devices/Utrvstzw.h"
#include "framework/Utrvipcw.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvkodt.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using trvtest::Komunikat;
using trvtest::Wait;

// Drives the goods code dialog against a scripted driver process, so that a weight travels from
// the driver through the weighing window and the dialog to the caller's quantity. SetUp stores one
// item sold by the kilogram and one by the piece; Waga writes the settings, starts the driver and
// calls Przygotuj, which builds the modules over the driver list. Wybierz opens the dialog with a
// step to run inside it, and Wazenie, called from such a step, prepares the weighing window. A
// test must call Waga or Przygotuj before Wybierz.
class KodTowaruZWaga : public trvtest::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // As at the program's start.
    ZainstalujWageKoduTowaru();
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    ASSERT_TRUE(baza->Polacz(trvtest::CreateTestDatabase(tmp.Path()), 3, "", "", false));
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    // Item 30 is in kg with precision 3 and holds 0.250 in Opis1, the tare taken off its weight;
    // item 31 is in szt. with precision 0, the unit the refusal test relies on.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, JMId, TypTowaru, Aktywny, Opis1) values"
        " (30, 'Ser gouda w kawałku', '2001234000005', 2, 0, 1, '0.250'),"
        " (31, 'Woda mineralna 1,5 l', '5900006000019', 1, 0, 1, '')");
    bufor = std::make_unique<TTRVBuforTowarow>(nullptr, baza.get());
    bufor->WczytajZmiany(nullptr, nullptr);
  }
  void TearDown() override {
    // Released from user to used: both lists were built on wykazy, and wykazy on the driver list,
    // the buffer and the database.
    kody.reset();
    lista.reset();
    wykazy.reset();
    sterownik.reset();
    bufor.reset();
    baza.reset();
    UiTest::TearDown();
  }
  // A scale answering one final weight with the code (empty: none).
  void Waga(const std::string& waga, const std::string& kod) {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\WagaPrzyKasie", true));
    reg.WriteString("TypUrzadzenia", "Waga Dibal");
    // Stored with a space at each end; the test of the default code expects it in the field
    // without them.
    reg.WriteString("KodDomyslny", " 5900006000019 ");
    reg.CloseKey();
    // The script's name repeats TypUrzadzenia above. Both arguments are spliced in as plain text,
    // so they must need no JSON escaping.
    trvtest::WriteFile(tmp.File("waga.json"),
                       R"({"typ": 7, "nazwa": "Waga Dibal", "kod": "DIBAL_WPK", "kontekst": 9,
      "odpowiedzi": {"WPKOtworzSesje": [{"w": 41}], "WPKZapytaj": [{"w": 1}],
                     "WPKSprawdzOdpowiedz": [{"w": 2, "o": {"waga": ")" +
                           waga + R"(", "kod": ")" + kod + R"("}}],
                     "WPKTrybJalowy": [{"w": 1}], "WPKZamknijSesje": [{"w": 0}]}})");
    sterownik = TTRVSterownikZewnetrzny::Uruchom(TRV_PEERS_DIR, "trv_sterownik",
                                                 {"--skrypt", tmp.File("waga.json"), "--zapis", tmp.File("zapis.txt")},
                                                 1500);
    sterowniki.Add(sterownik.get());
    Przygotuj(&sterowniki);
  }
  // A null list stands for a machine without drivers. Setting 300 ends up as 1 here, so a test
  // that needs another value must change it after this call.
  void Przygotuj(TList* listaSterownikow) {
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, listaSterownikow, baza.get(), bufor.get());
    wykazy->GetParam(33, true)->SetValue("2");
    wykazy->GetParam(144, true)->SetValue("1");
    wykazy->GetParam(300, true)->SetValue("1");
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    kody = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
    kody->Odswiez();
  }
  // The weighing dialog reads the final weight at once.
  void Wazenie() {
    // Has to be queued before the key that opens the weighing window, because that window is modal
    // and the key press returns only once it closes. The timer is stopped and its handler called
    // once by hand, so the reading does not wait on real time.
    trvtest::NaNastepnymOknie<TFmTRVZwaz>(script, [](auto* z) {
      z->Timer->SetEnabled(false);
      z->TimerTimer();
      EXPECT_EQ(z->GetModalResult(), mrOk);
    });
  }
  bool Wybierz(std::function<void(TFmTRVKodTowaru*)> krok, int& towId, Extended& ilosc, bool& iloscPodana) {
    // Registered first, since the call below runs the dialog modally. iloscPodana goes in as true
    // whatever the caller passed.
    trvtest::NaOknie<TFmTRVKodTowaru>(script, krok);
    AnsiString kod;
    bool zListy = false, kodWazony = false, wartoscWKodzie = false;
    Extended wartosc = 0;
    iloscPodana = true;
    return WybierzTowarWgKodu(towId, kod, lista.get(), kody.get(), zListy, 1, kodWazony, wartoscWKodzie, wartosc,
                              ilosc, iloscPodana, nullptr, nullptr, nullptr);
  }

  std::unique_ptr<TTRVBazaDanych> baza;
  std::unique_ptr<TTRVBuforTowarow> bufor;
  TList sterowniki;
  std::unique_ptr<TTRVSterownikZewnetrzny> sterownik;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVListaTowarow> lista;
  TDataModulePtr<TDmTRVListaKodowWazonych> kody;
};

// With a scale the dialog shows despite setting 300.
TEST_F(KodTowaruZWaga, TheWeightIsTheQuantityLessTheTareRoundedTo3Decimals) {
  Waga("2.5006", "2001234000005");
  int towId = -1;
  Extended ilosc = 0;
  bool podana = false;
  EXPECT_TRUE(Wybierz(
      [this](TFmTRVKodTowaru* o) {
        ASSERT_NE(o->Waga, nullptr);
        TMStatusButton* zwaz = o->StatBar->FindButton("Zwaz");
        EXPECT_TRUE(zwaz->GetVisible());
        EXPECT_TRUE(zwaz->GetEnabled());
        // Only an empty code field may be weighed.
        trvtest::TypeText(o, "59");
        EXPECT_FALSE(zwaz->GetEnabled());
        o->EdKod->SetText("");
        Wazenie();
        trvtest::PressKey(o, VK_F5);
        EXPECT_EQ(o->EdKod->GetText(), "2001234000005");
        // The dialog keeps the raw weight; the tare and the rounding show only in the returned
        // quantity: 2.5006 - 0.250 = 2.2506, which becomes 2.251.
        EXPECT_EQ(o->Ilosc, 2.5006L);
        EXPECT_TRUE(o->IloscPodana);
        EXPECT_TRUE(o->IloscZWagi);
        EXPECT_TRUE(o->PanIlosc->GetVisible());
        EXPECT_FALSE(zwaz->GetVisible());
        trvtest::CheckWindow(o, "FmTRVKodTowaru-waga");
        trvtest::PressKey(o, VK_RETURN);
        EXPECT_EQ(o->GetModalResult(), mrOk);
      },
      towId, ilosc, podana));
  EXPECT_EQ(towId, 30);
  EXPECT_TRUE(podana);
  EXPECT_EQ(ilosc, 2.251L);
  EXPECT_NE(trvtest::ReadFile(tmp.File("zapis.txt")).find("WPKZapytaj"), std::string::npos);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(KodTowaruZWaga, NoCodeFromTheScaleTakesTheDefaultAndItsUnitMayNotBeWeighed) {
  Waga("0.700", "");
  int towId = -1;
  Extended ilosc = 0;
  bool podana = false;
  script.AnswerBox(IDOK);
  EXPECT_FALSE(Wybierz(
      [this](TFmTRVKodTowaru* o) {
        Wazenie();
        trvtest::PressKey(o, VK_F5);
        // The scale sent an empty code, so the field takes KodDomyslny, the code of item 31, which
        // is counted in pieces.
        EXPECT_EQ(o->EdKod->GetText(), "5900006000019");
        trvtest::PressKey(o, VK_RETURN);
        // The refusal sets no modal result, so Enter does not accept the item and Wybierz returns
        // false.
        EXPECT_EQ(o->GetModalResult(), mrNone);
      },
      towId, ilosc, podana));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Towar nie może być ważony", "Jednostka miary wybranego towaru wyklucza jego ważenie"));
}

TEST_F(KodTowaruZWaga, WithoutADriverListThereIsNoScale) {
  Przygotuj(nullptr);
  // Przygotuj set this to 1; it goes back to 0 because no scale is there to make the dialog show
  // regardless.
  wykazy->GetParam(300, true)->SetValue("0");
  int towId = -1;
  Extended ilosc = 0;
  bool podana = false;
  Wybierz(
      [](TFmTRVKodTowaru* o) {
        EXPECT_EQ(o->Waga, nullptr);
        EXPECT_FALSE(o->StatBar->FindButton("Zwaz")->GetVisible());
      },
      towId, ilosc, podana);
}

}  // namespace
