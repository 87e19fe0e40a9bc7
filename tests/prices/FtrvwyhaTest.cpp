// The window of price-schedule entries: its caption for a goods item and
// for a pick, the switch between purchase and sales entries by key, the
// status filter, the questions of delete and restore, and right 65.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "framework/Ftrvprgr.h"
#include "prices/Dtrvliha.h"
#include "prices/Ftrvwyha.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WyborWPolu.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Seeds a test database with one goods item and six schedule entries, then drives the entry window
// over them. The filters live in lista, not in the window, so a test sets them there and each
// window made by Okno afterwards counts and captions what they let through. Key presses and button
// clicks in a shown window change the same lista, and the tests read the result back from it.
// Questions are answered through script, whose answers have to be queued before the action that
// asks.
class WykazHarmonogramu : public WykazOknaTest<TDmTRVListaHarmWpisow, TFmTRVWykazHarmWpisow> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, CenaEw, CenaDet, Stawka, Zmiana) values "
                  "(120, 'Mleko łaciate 3,2% 1l', '5900820000120', 2.15, 3.49, 500, 1)");
    // The tests count types 0 and 1 as sales entries and 2 and 3 as purchase entries. Entry 6 is
    // inactive, so without a status filter the counts are four sales entries and one purchase
    // entry.
    baza->ExecSQL(
        "insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, CentrHarmId, WaznyOd, WaznyDo) "
        "values (1, 1, 'Promocja wiosenna na nabiał', 'NB', 1, 0, 40, 46100.5, 46110.75), "
        "(2, 0, 'Podwyżka cen mleka', '', 1, 0, null, 46095.25, 46095.25), "
        "(3, 1, 'Tydzień śniadaniowy', 'N', 1, 1, null, 46090, 46104.9993), "
        "(4, 1, 'Wyprzedaż zimowa', '', 1, 0, null, 46050, 46060), "
        "(5, 3, 'Promocja dostawcy Mlekpol', '', 1, 0, null, 46100, 46114), "
        "(6, 2, 'Nowe ceny zakupu nabiału', '', 0, 0, null, 46130, 46130)");
    baza->ExecSQL("insert into HarmCeny (HarmId, TowId, CenaDet, Inne) values (1, 120, 3.19, 'K0'), "
                  "(2, 120, 3.69, 'K0'), (3, 120, 3.29, 'K0'), (5, 120, 1.99, 'K0')");
    UtworzWykazy();
    // Made last, since it is handed the wykazy created just above.
    lista = MakeDataModule<TDmTRVListaHarmWpisow>(nullptr, false, wykazy.get());
  }
  // Reads the stored flag past the list, so a change made only in memory would not pass.
  std::string Aktywny(int id) { return Jedno("select Aktywny from HarmWpis where HarmId = " + std::to_string(id)); }
};

TEST_F(WykazHarmonogramu, CaptionsForAGoodsItemAndForAPick) {
  lista->FiltrTowId = 120;
  auto okno = Okno(0);
  // Three are found: entries 1, 2 and 3 have a price for item 120. Entry 4 has none, and entry 5
  // has one but is a purchase entry.
  EXPECT_EQ(okno->GetCaption(), "Harmonogram Zmian Cen dla [120] Mleko łaciate 3,2% 1l / znaleziono: 3");
  Pokaz(okno.get(), [](TFmTRVWykazHarmWpisow* o) { CheckWindow(o, "WykazHarmWpisow"); });
  // No goods row has id 77, so the caption carries a placeholder for the name instead of failing.
  lista->FiltrTowId = 77;
  EXPECT_EQ(Okno(0)->GetCaption(), "Harmonogram Zmian Cen dla [77] <bład odczytu towaru> / znaleziono: 0");
  // -1 takes the goods filter off, and entry 4 is counted again.
  lista->FiltrTowId = -1;
  EXPECT_EQ(Okno(5)->GetCaption(), "Harmonogram Zmian Cen wybierz wpis / znaleziono: 4");
  EXPECT_EQ(Okno(0)->GetCaption(), "Harmonogram Zmian Cen - wpisy / znaleziono: 4");
  EXPECT_EQ(Okno(1)->GetCaption(), "Harmonogram Zmian Cen - wybierz wpisy / znaleziono: 4");
}

TEST_F(WykazHarmonogramu, KeysSwitchTheKindOfEntriesAndTheFilter) {
  // Set before the window is made, so it opens with the purchase button already checked.
  lista->CenySp = false;
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazHarmWpisow* o) {
    EXPECT_TRUE(o->RbCenyZak->GetChecked());
    EXPECT_EQ(lista->GetIlosc(), 1);
    PressKey(o, 'Z', TShiftState{ssCtrl});
    EXPECT_FALSE(lista->CenySp) << "already purchase entries";
    EXPECT_EQ(lista->GetIlosc(), 1);
    PressKey(o, 'S', TShiftState{ssCtrl});
    EXPECT_TRUE(lista->CenySp);
    EXPECT_TRUE(o->RbCenySp->GetChecked());
    EXPECT_EQ(lista->GetIlosc(), 4);
    EXPECT_EQ(o->GetCaption(), "Harmonogram Zmian Cen - wpisy / znaleziono: 4");
    // The switch leaves the focus on the grid, so the keyboard goes on working on the entries.
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    // F6 opens the status filter; "trwające promocje" leaves the running one.
    PressKey(o, VK_F6);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbFiltrStatus);
    o->CbFiltrStatus->SetDroppedDown(false);
    WybierzWPolu(o, o->CbFiltrStatus, 2);
    EXPECT_EQ(lista->FiltrStatus, 2);
    ASSERT_EQ(lista->GetIlosc(), 1);
    // Entry 3 is the one sales promotion seeded with Uwzgledniony 1.
    EXPECT_EQ(lista->GetId(), 3);
    // A click on the purchase button switches back.
    o->RbCenyZak->SetChecked(true);
    EXPECT_FALSE(lista->CenySp);
    // The status filter outlives the switch: entry 5, counted at the start, is not a running
    // promotion and now drops out.
    EXPECT_EQ(lista->GetIlosc(), 0);
  });
}

TEST_F(WykazHarmonogramu, DeleteAndRestoreAskAndNeedTheRight) {
  // With this filter entry 2 is found both while active and after its delete, which the restore
  // below relies on.
  lista->FiltrStatus = 5;
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazHarmWpisow* o) {
    ASSERT_TRUE(lista->Znajdz(2, -1));
    EXPECT_TRUE(o->CzyMoznaUsunac());
    EXPECT_FALSE(o->CzyMoznaPrzywrocic());
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_THAT(script.boxes.back(),
                Komunikat("Harmonogram Zmian Cen", "Czy na pewno usunąć ten wpis z harmonogramu ?"));
    EXPECT_EQ(Aktywny(2), "1");
    // A delete keeps the row and sets Aktywny to 0, so the entry can be found again and restored.
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(Aktywny(2), "0");
    ASSERT_TRUE(lista->Znajdz(2, -1));
    // Starting at -1 makes the checks fail if GetIkony leaves either value unset.
    int obraz = -1, maska = -1;
    o->GetIkony(obraz, maska);
    EXPECT_EQ(obraz, 23);
    EXPECT_EQ(maska, 0);
    EXPECT_FALSE(o->CzyMoznaUsunac());
    EXPECT_TRUE(o->CzyMoznaPrzywrocic());
    script.AnswerBox(IDYES);
    EXPECT_TRUE(o->Przywroc());
    EXPECT_EQ(script.boxes.back().Text, "Czy na pewno przywrócić ten wpis harmonogramu ?");
    EXPECT_EQ(Aktywny(2), "1");
  });
  // At a chain shop the head office's entry is neither deleted nor restored.
  wykazy->IloscSklepowWSieci = 5;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  auto sklep = Okno(0);
  // Entry 1 has a CentrHarmId and so belongs to the head office; entry 2 has null there and stays
  // the shop's own.
  ASSERT_TRUE(lista->Znajdz(1, -1));
  EXPECT_FALSE(sklep->CzyMoznaUsunac());
  // An active entry cannot be restored anyway, so entry 1 is first made inactive. The SQL bypasses
  // the list, hence the refresh.
  baza->ExecSQL("update HarmWpis set Aktywny = 0 where HarmId = 1");
  lista->Odswiez();
  ASSERT_TRUE(lista->Znajdz(1, -1));
  EXPECT_FALSE(sklep->CzyMoznaPrzywrocic());
  ASSERT_TRUE(lista->Znajdz(2, -1));
  EXPECT_TRUE(sklep->CzyMoznaUsunac());
  // Without right 65 entries are browsed and opened only.
  baza->ExecSQL("delete from Uprawnienie where UzId = 1 and Rodzaj = 65");
  // The right was removed directly in the database, so the user's data are read again before the
  // next window is made.
  baza->OdswiezDaneUzytkownika();
  auto bez = Okno(0);
  ASSERT_TRUE(lista->Znajdz(2, -1));
  EXPECT_FALSE(bez->CzyMoznaDodac());
  EXPECT_FALSE(bez->CzyMoznaUsunac());
  EXPECT_TRUE(bez->CzyMoznaSzczegoly());
  ASSERT_TRUE(lista->Znajdz(1, -1));
  EXPECT_FALSE(bez->CzyMoznaPrzywrocic());
  script.VerifyAllUsed();
}

}  // namespace
