// The goods window's label commands: offered in browse mode only with the
// context's label set, F3 the special and Ctrl+F3 the system label of the
// current goods; without a label set the keys do nothing.
#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "exchange/labels/Utrvetyk.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace trvtest;

namespace {

// Puts a recorder in place of the printing command, so a key press leaves a pair of goods id and
// label kind in wydruki and nothing is printed. The label set is left to each test.
class EtykietyWykazuTowarow : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, TypTowaru, Aktywny, Stawka, CenaDet) values "
                  "(1, 'Kawa mielona 250 g', '5900001000011', 'KAWA MIEL.', 1, 0, 1, 2300, 14.99), "
                  "(2, 'Herbata czarna 100 szt.', '5900001000028', 'HERBATA', 1, 0, 1, 2300, 9.49)");
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    ZainstalujEtykietyWykazuTowarow();
    // The installed command is copied before the recorder replaces it; taken later, the copy would
    // be the recorder.
    zainstalowany = DrukujEtykieteZWykazuTowarow;
    DrukujEtykieteZWykazuTowarow = [this](TDmTRVWDWykazy* w, int towId, bool systemowa) {
      EXPECT_EQ(w, wykazy.get());
      wydruki.emplace_back(towId, systemowa);
    };
  }
  // The recorder holds this fixture, so it is removed first. The context's plain pointer is
  // cleared before the label set it points to is freed, and the list goes before the context it
  // was built on.
  void TearDown() override {
    DrukujEtykieteZWykazuTowarow = nullptr;
    wykazy->Etykiety = nullptr;
    etykiety.reset();
    lista.reset();
    BazaUiTest::TearDown();
  }
  // The step is registered before Przegladaj opens the window, since it has to run while the
  // window is open.
  void Pokaz(std::function<void(TFmTRVWykazTowarow*)> krok) {
    NaOknie<TFmTRVWykazTowarow>(script, krok);
    lista->Przegladaj();
  }

  TDataModulePtr<TDmTRVListaTowarow> lista;
  std::unique_ptr<TTRVEtykiety> etykiety;
  TTRVDrukEtykietyZWykazuTowarow zainstalowany;
  std::vector<std::pair<int, bool>> wydruki;
};

TEST_F(EtykietyWykazuTowarow, WithoutALabelSetTheKeysDoNothing) {
  Pokaz([](TFmTRVWykazTowarow* o) {
    o->UstawStan();
    EXPECT_FALSE(o->StatBar->FindButton("Wszystko")->GetVisible());
    PressKey(o->GrDane, VK_F3);
    PressKey(o->GrDane, VK_F3, {ssCtrl});
  });
  EXPECT_TRUE(wydruki.empty());
  // The installed command asks nothing of a context without a label set.
  ASSERT_TRUE(zainstalowany);
  // Called directly, past the window, because the keys did not reach it.
  zainstalowany(wykazy.get(), 1, true);
}

TEST_F(EtykietyWykazuTowarow, F3PrintsTheSpecialAndCtrlF3TheSystemLabelOfTheCurrentGoods) {
  etykiety = std::make_unique<TTRVEtykiety>(wykazy.get());
  // The fixture keeps the ownership; the context gets a plain pointer.
  wykazy->Etykiety = etykiety.get();
  Pokaz([](TFmTRVWykazTowarow* o) {
    // Goods 2 are not the first row, so the id 2 in both records shows that the current row is
    // used. UstawStan then brings the buttons up to date.
    ASSERT_TRUE(o->Lista->Znajdz(2, -1));
    o->UstawStan();
    TMStatusButton* wszystko = o->StatBar->FindButton("Wszystko");
    EXPECT_TRUE(wszystko->GetVisible());
    EXPECT_TRUE(wszystko->GetEnabled());
    EXPECT_EQ(wszystko->GetText(), "Etykieta");
    EXPECT_EQ(wszystko->GetShortCutText(), "Ctrl+F3, F3");
    PressKey(o->GrDane, VK_F3);
    PressKey(o->GrDane, VK_F3, {ssCtrl});
  });
  ASSERT_EQ(wydruki.size(), 2u);
  // The second value is systemowa: false for the special label of F3, true for the system label of
  // Ctrl+F3.
  EXPECT_EQ(wydruki[0], std::make_pair(2, false));
  EXPECT_EQ(wydruki[1], std::make_pair(2, true));
}

}  // namespace
