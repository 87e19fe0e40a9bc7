// The goods of a supplier or producer, opened through its entry operations
// on a database built from schema/ and driven through its command bar and
// combos: the views of a head office, the head office's locks, the copy and
// paste of the list, the imposed suppliers of shops and their copying.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk1.h"
#include "goods/classification/Ftrvwytd.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvlimg.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Clipbrd.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Each test runs on a fresh database whose goods, suppliers and shops are picked so that every
// view of the window gives a different list. Supplier 7 has 1,2,3 as its own goods, 1,3 imposed in
// shop 50, 3,5 imposed in shop 51, and 2 as reported by shop 50. A test picks the installation's
// role with Centrala or SklepSieci, usually before Otworz, because the window decides on its shop
// list while opening.
class TowaryDostawcy : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    // The hooks in force before the test are kept here and put back in TearDown, so that what this
    // fixture installs doesn't reach tests of other fixtures.
    poprzednie = UstawMagazynyListyTowarow({});
    ZainstalujMagazynyListyTowarow();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    // Item 2 carries the supplier lock and item 4 the change lock, so each lock can be met alone.
    // Items 4 and 5 belong to producer 9, one locked and one free. Item 6 is inactive and has
    // TypTowaru 1; it must not turn up in any expected list.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, TypTowaru, Aktywny, Stawka, CKU, BlokDostawcow, BlokZmian, "
        "Producent, Zmiana) values\r\n"
        "(1, 'Mąka pszenna typ 450 1 kg', '5900001000011', 'MĄKA PSZENNA', 0, 1, 500, null, 0, 0, null, getdate()),\r\n"
        "(2, 'Cukier biały kryształ 1 kg', '5900001000028', 'CUKIER', 0, 1, 500, 'C-2', 1, 0, null, getdate()),\r\n"
        "(3, 'Sól kamienna jodowana 1 kg', '5900001000035', 'SÓL', 0, 1, 500, null, 0, 0, null, getdate()),\r\n"
        "(4, 'Kiełbasa śląska 1 kg', '2000004000001', 'KIEŁBASA ŚL.', 0, 1, 500, 'C-4', 0, 1, 9, getdate()),\r\n"
        "(5, 'Szynka wędzona', '2000005000008', 'SZYNKA WĘDZ.', 0, 1, 500, null, 0, 0, 9, getdate()),\r\n"
        "(6, 'Skrzynka plastikowa', 'S6', 'SKRZYNKA', 1, 0, 0, null, 0, 0, null, getdate())");
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca, Producent, Aktywny) values\r\n"
        "(7, 'Hurtownia Spożywcza „Łódź” Sp. z o.o.', 1, 0, 1),\r\n"
        "(8, 'Młyn Kujawski', 1, 0, 1),\r\n"
        "(9, 'Zakłady Mięsne Łuków S.A.', 0, 1, 1),\r\n"
        "(50, 'Sklep Gdańsk Wrzeszcz', 0, 0, 1),\r\n"
        "(51, 'Sklep Gdynia Orłowo', 0, 0, 1),\r\n"
        "(52, 'Sklep Sopot', 0, 0, 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (50, 1), (51, 2), (52, 3)");
    // Supplier 8 shares item 1 with supplier 7, so a list that failed to filter by contractor
    // would show.
    baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak, RabatOdWart) values (7, 1, 2.4, 0), (7, 2, 3.0, 0), "
                  "(7, 3, 0.9, 0), (8, 1, 2.45, 0)");
    // Imposed suppliers: Gdańsk (the first shop by name) has 7 for 1 and 3,
    // and 8 as well for 1; Gdynia has 7 for 3 and 5.
    baza->ExecSQL(
        "insert into SklepFlagi (SklepId, TowId, BlokDostawcow) values (50, 1, 1), (50, 3, 1), (51, 3, 1), "
        "(51, 5, 1)");
    baza->ExecSQL("insert into SklepNarzDost (SklepId, TowId, KontrId) values (50, 1, 7), (50, 1, 8), (50, 3, 7), "
                  "(51, 3, 7), (51, 5, 7)");
    // What Gdańsk reports: it buys goods 2 from supplier 7.
    baza->ExecSQL("insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (50, 17, 7)");
    baza->ExecSQL("insert into SklepTowar (SklepId, SklepTowId, TowId, TypTowaru) values (50, 102, 2, 0)");
    // The shop's report uses the shop's own numbers: 102 leads through SklepTowar to goods 2, and
    // 17 through SklepKontr to supplier 7. All three rows are needed for goods 2 to appear in the
    // reported view.
    baza->ExecSQL("insert into SklepDost (SklepId, SklepTowId, SklepKontrId) values (50, 102, 17)");
    Prawa({8, 11, 13, 26});
    UtworzWykazy();
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the lists first, then the database, and the goods
    // list hooks last.
    wykazy.reset();
    baza.reset();
    UstawMagazynyListyTowarow(poprzednie);
    BazaUiTest::TearDown();
  }
  // The given rights replace the earlier ones: after Prawa({8}) right 11 is gone. A window that is
  // already open needs UstawStan afterwards before its buttons follow.
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  // Three shops, to agree with the three rows of Sklep.
  void Centrala() {
    wykazy->CentralaSieci = true;
    wykazy->IloscSklepowWSieci = 3;
  }
  // CentralaSieci is left alone, so the window opens without views while the head office's locks
  // on goods are in force.
  void SklepSieci() {
    wykazy->IloscSklepowWSieci = 3;
    wykazy->GetParam(220, true)->SetAsInteger(2);
  }
  std::string Wiersze(const std::string& sql) { return trvtest::Wiersze(*baza, sql, ","); }
  // The ids of the list's rows in their order.
  static std::string Idy(TDmTRVListaElementow* l) {
    // An empty list gives an empty string, which the tests compare with "".
    std::string t;
    TVelSetOfIntegers idy;
    l->GetIdy(&idy);
    for (int i = 0; i < idy.GetCount(); ++i) t += (i ? "," : "") + std::to_string(idy.GetValues(i));
    return t;
  }
  static std::string Idy(TFmTRVWykazTowarowDostawcy* o) { return Idy(o->Lista); }
  static TMStatusButton* Przycisk(TFmTRVWykazTowarowDostawcy* o, const char* nazwa) {
    return o->StatBar->FindButton(nazwa);
  }
  // Runs krok on the supplier's (or producer's) window opened by its entry
  // operation, then closes it.
  void Otworz(bool dostawca, int kontrId, std::function<void(TFmTRVWykazTowarowDostawcy*)> krok) {
    // The expectations of a test live inside krok. If the window never opened they would be
    // skipped silently and the test would pass, so the flag is checked at the end.
    bool byl = false;
    // The step has to be registered before the entry operation is called, since that call returns
    // only once the window has closed. This is also why capturing krok and byl by reference works.
    NaNastepnymOknie<TFmTRVWykazTowarowDostawcy>(script, [&](auto* o) {
      byl = true;
      o->AktywujKontrolke(o->GrDane);
      o->UstawStan();
      krok(o);
      // A failed ASSERT in krok returns only from krok itself, so this line still runs and the
      // window closes. The rest of the test after Otworz is then still executed.
      o->SetModalResult(mrCancel);
    });
    if (dostawca)
      PokazTowaryDostawcy(wykazy.get(), kontrId);
    else
      PokazTowaryProducenta(wykazy.get(), kontrId);
    EXPECT_TRUE(byl);
  }
  // Chooses a combo item as a person does: the list closes on it.
  static void Wybierz(TTRVComboBox* c, int i) {
    // The index is set first because the handler, called by hand, works from the position it finds
    // in the combo.
    c->SetItemIndex(i);
    c->OnCloseUp(c);
  }

  TTRVMagazynyListyTowarow poprzednie;
};

TEST_F(TowaryDostawcy, AProducerListHasNoViewsAndKeepsTheHeadOfficeChangeLock) {
  SklepSieci();
  Otworz(false, 9, [&](TFmTRVWykazTowarowDostawcy* o) {
    for (TControl* c : std::initializer_list<TControl*>{o->LblRodzajF, o->LblRodzaj, o->CbRodzaj, o->LblSklepF,
                                                        o->LblSklep, o->CbSklep})
      EXPECT_FALSE(c->GetVisible()) << c->GetName();
    // The panel keeps only the contractor's row here; with the view and shop combos shown, as in a
    // head office, it is 81 high.
    EXPECT_EQ(o->PanFiltry->GetHeight(), 33);
    EXPECT_EQ(o->LblDostawca->GetCaption(), "Producent:");
    EXPECT_EQ(o->StDostawca->GetCaption(), " Zakłady Mięsne Łuków S.A.");
    EXPECT_EQ(o->GetCaption(), "Lista towarów producenta / znaleziono: 2");
    EXPECT_EQ(Idy(o), "4,5");
    EXPECT_EQ(o->GrDane->GetColor(), RGB(255, 255, 224));
    // The views are numbered 0 for a producer's goods, 1 for a supplier's own goods, 2 for those
    // imposed in a shop and 3 for those a shop reports. The grid's colour changes with them.
    EXPECT_EQ(o->GetWidok(), 0);
    CheckWindow(o, "TowaryProducenta");

    // The central item 4 is locked by the head office at this shop.
    ASSERT_TRUE(o->Lista->Znajdz(4, -1));
    o->UstawStan();
    // The lock doesn't disable the button. It is checked when the removal is tried and comes out
    // as an error, so the key has to be pressed to see it.
    ASSERT_TRUE(Przycisk(o, "Del")->GetEnabled());
    PressKey(o, VK_DELETE);
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2864");
    EXPECT_EQ(bledy[0].description,
              "Towar ma założoną centralną blokadę zmian, uniemożliwiającą wykonanie wybranej operacji");
    EXPECT_EQ(Wiersze("select Producent from Towar where TowId = 4"), "9");

    // Item 5 goes after a Yes.
    ASSERT_TRUE(o->Lista->Znajdz(5, -1));
    // The helper queues both answers but presses Del once. That press takes the No and leaves the
    // producer in place; the next press, made below, takes the Yes.
    UsunKlawiszemDel(script, o, {IDNO, IDYES});
    EXPECT_EQ(Wiersze("select Producent from Towar where TowId = 5"), "9");
    PressKey(o, VK_DELETE);
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1],
                Komunikat("Towary producenta", "Czy na pewno usunąć towar z listy towarów producenta ?", IDNO));
    // A producer is a column of the goods row, not a separate link as with suppliers, so removal
    // clears the column and the goods item itself stays.
    EXPECT_EQ(Wiersze("select Producent from Towar where TowId = 5"), "NULL");
    EXPECT_EQ(Idy(o), "4");
    // The next pick opens on the removed item.
    ASSERT_NE(o->TowaryDoWyboru, nullptr);
    EXPECT_EQ(o->TowaryDoWyboru->PozycjaKlucz2, 5);

    // While the head office manages the goods nothing is added to a producer.
    wykazy->KontrolaCentralna->ZarzTowK = true;
    // The flag alone changes nothing on screen; UstawStan recomputes the buttons. Ins stays
    // visible and is only disabled, unlike the buttons of the read-only view, which disappear.
    o->UstawStan();
    EXPECT_TRUE(Przycisk(o, "Ins")->GetVisible());
    EXPECT_FALSE(Przycisk(o, "Ins")->GetEnabled());
  });
}

TEST_F(TowaryDostawcy, OutsideAHeadOfficeASupplierListShowsOnlyItsGoods) {
  SklepSieci();
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    // The shops' list is created only for a head office, so code that uses Sklepy must allow for
    // null.
    EXPECT_EQ(o->Sklepy, nullptr);
    for (TControl* c : std::initializer_list<TControl*>{o->LblRodzajF, o->LblRodzaj, o->CbRodzaj, o->LblSklepF,
                                                        o->LblSklep, o->CbSklep})
      EXPECT_FALSE(c->GetVisible()) << c->GetName();
    EXPECT_EQ(o->PanFiltry->GetHeight(), 33);
    EXPECT_EQ(o->LblDostawca->GetCaption(), "Dostawca:");
    EXPECT_EQ(o->StDostawca->GetCaption(), " Hurtownia Spożywcza „Łódź” Sp. z o.o.");
    EXPECT_EQ(o->GetCaption(), "Lista towarów dostawcy / znaleziono: 3");
    EXPECT_EQ(Idy(o), "1,2,3");
    EXPECT_EQ(o->GetWidok(), 1);
    EXPECT_EQ(o->GrDane->GetColor(), clWhite);
    EXPECT_FALSE(Przycisk(o, "Powiel")->GetVisible());
    // "Rodzaj", "Sklep" and "Powiel" do nothing.
    for (WORD k : {WORD(VK_F5), WORD(VK_F6)}) PressKey(o, k);
    PressKey(o, 'P', {ssCtrl});
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    EXPECT_FALSE(o->CbRodzaj->GetDroppedDown());
    EXPECT_EQ(o->GetWidok(), 1);
    EXPECT_TRUE(script.boxes.empty());

    // Item 2 is under the head office's supplier lock at this shop.
    ASSERT_TRUE(o->Lista->Znajdz(2, -1));
    // Item 2 has BlokDostawcow set and BlokZmian clear, so the error differs from the one a
    // producer's list gives for item 4: WD2869 here, WD2864 there.
    PressKey(o, VK_DELETE);
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2869");
    EXPECT_EQ(bledy[0].description,
              "Towar ma założoną centralną blokadę dostawców, uniemożliwiającą wykonanie wybranej operacji");
    ASSERT_TRUE(o->Lista->Znajdz(3, -1));
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_THAT(script.boxes.back(),
                Komunikat("Towary dostawcy", "Czy na pewno usunąć towar z listy towarów dostawcy ?"));
    // Only the link row of supplier 7 and item 3 goes; rows 1 and 2 remain, the refused removal of
    // item 2 included.
    EXPECT_EQ(Wiersze("select TowId from Dostawca where KontrId = 7 order by TowId"), "1,2");
    EXPECT_EQ(Idy(o), "1,2");
  });
}

TEST_F(TowaryDostawcy, AddingNeverOffersGoodsOnTheList) {
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    std::string oferowane;
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](auto* w) {
      EXPECT_EQ(w->Tryb, 5);
      oferowane += Idy(w->Lista);
      w->Zaznaczone->Add(-1, 5);
      w->SetModalResult(mrOk);
    });
    PressKey(o, VK_INSERT);
    // From goods 1 to 6 the list's own 1, 2 and 3 are left out, and so is the inactive 6, which
    // leaves 4 and 5.
    EXPECT_EQ(oferowane, "4,5");
    EXPECT_EQ(Wiersze("select TowId from Dostawca where KontrId = 7 order by TowId"), "1,2,3,5");
    EXPECT_EQ(Idy(o), "1,2,3,5");
    // The restriction is set on the picking list just for the time of the pick and taken off
    // afterwards, so no pointer to it stays behind.
    EXPECT_EQ(o->TowaryDoWyboru->TowaryDozwolone, nullptr);

    // At a chain shop goods under the head office's supplier lock are not
    // offered either (item 2).
    SklepSieci();
    // The callback appends to this string, so without clearing it the second pick would read as
    // "4,5" followed by the new ids.
    oferowane.clear();
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](auto* w) {
      oferowane += Idy(w->Lista);
      w->SetModalResult(mrCancel);
    });
    // Item 2 must leave the list first, or it would be missing from the offer merely for being on
    // it. With 1, 3 and 5 on the list, 2 and 4 would remain, and the supplier lock takes away 2.
    baza->ExecSQL("delete from Dostawca where KontrId = 7 and TowId = 2");
    o->Odswiez(true);
    PressKey(o, VK_INSERT);
    EXPECT_EQ(oferowane, "4");
    EXPECT_EQ(Idy(o), "1,3,5");

    // Without right 11 the list cannot change.
    Prawa({8});
    // Right 8 counts only for the imposed goods of a shop; the supplier's own list needs right 11.
    o->UstawStan();
    EXPECT_FALSE(Przycisk(o, "Ins")->GetEnabled());
    EXPECT_FALSE(Przycisk(o, "Del")->GetEnabled());
    EXPECT_FALSE(Przycisk(o, "Wklej")->GetEnabled());
  });
}

TEST_F(TowaryDostawcy, AHeadOfficeShowsTheImposedAndTheReportedGoodsOfAShop) {
  Centrala();
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    ASSERT_NE(o->Sklepy, nullptr);
    EXPECT_EQ(o->PanFiltry->GetHeight(), 81);
    EXPECT_TRUE(o->CbRodzaj->GetVisible());
    EXPECT_EQ(o->CbSklep->GetItems()->GetCount(), 3);
    EXPECT_EQ(o->CbSklep->GetItems()->Get(0), "Sklep Gdańsk Wrzeszcz");
    // The first shop by name is chosen as soon as the window opens, though the combo stays
    // disabled until a view that depends on a shop is picked.
    EXPECT_EQ(o->GetListaTowarow()->SklepFiltruDostawcy, 50);
    EXPECT_EQ(o->CbRodzaj->GetItemIndex(), 0);
    EXPECT_FALSE(o->CbSklep->GetEnabled());
    EXPECT_FALSE(Przycisk(o, "Powiel")->GetVisible());

    // F5 opens the views.
    PressKey(o, VK_F5);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbRodzaj);
    EXPECT_TRUE(o->CbRodzaj->GetDroppedDown());
    o->CbRodzaj->SetDroppedDown(false);
    // The combo's positions run one behind the view numbers: position 1 gives view 2 and position
    // 2 gives view 3.
    Wybierz(o->CbRodzaj, 1);
    EXPECT_EQ(o->GetWidok(), 2);
    // Shop 50 has three imposed rows, but the one for item 1 and supplier 8 belongs to another
    // supplier's list.
    EXPECT_EQ(Idy(o), "1,3");
    EXPECT_EQ(o->GrDane->GetColor(), RGB(255, 224, 224));
    EXPECT_TRUE(o->CbSklep->GetEnabled());
    EXPECT_EQ(o->CbSklep->GetItemIndex(), 0);
    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    EXPECT_TRUE(Przycisk(o, "Powiel")->GetVisible());
    EXPECT_TRUE(Przycisk(o, "Powiel")->GetEnabled());
    // The window's own width; the test screen's 800 pixels clamp its placement.
    o->SetWidth(1000);
    CheckWindow(o, "TowaryDostawcyNarzucane");

    // Another shop.
    Wybierz(o->CbSklep, 1);
    EXPECT_EQ(o->GetListaTowarow()->SklepFiltruDostawcy, 51);
    EXPECT_EQ(Idy(o), "3,5");
    // Right 8 decides in this view.
    Prawa({11});
    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    EXPECT_FALSE(Przycisk(o, "Ins")->GetEnabled());
    EXPECT_FALSE(Przycisk(o, "Powiel")->GetEnabled());
    Prawa({8});
    o->UstawStan();
    EXPECT_TRUE(Przycisk(o, "Ins")->GetEnabled());

    // What the shop reports: read only.
    Wybierz(o->CbSklep, 0);
    Wybierz(o->CbRodzaj, 2);
    EXPECT_EQ(o->GetWidok(), 3);
    EXPECT_EQ(Idy(o), "2");
    EXPECT_EQ(o->GrDane->GetColor(), RGB(224, 255, 224));
    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    for (const char* b : {"Ins", "Del", "Wklej", "Powiel"}) EXPECT_FALSE(Przycisk(o, b)->GetVisible()) << b;
    EXPECT_TRUE(Przycisk(o, "Kopiuj")->GetVisible());
    // Hidden buttons don't prove that their keys are dead, so the keys are pressed too. No
    // question may appear.
    PressKey(o, VK_DELETE);
    PressKey(o, VK_INSERT);
    EXPECT_TRUE(script.boxes.empty());
    o->SetWidth(1000);
    CheckWindow(o, "TowaryDostawcyZeSklepu");
  });
}

TEST_F(TowaryDostawcy, RemovingTheOnlyImposedSupplierAsksAboutTheLock) {
  Centrala();
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    Wybierz(o->CbRodzaj, 1);
    o->AktywujKontrolke(o->GrDane);
    // Item 3 has only this supplier in Gdańsk: Yes, then Cancel leaves it.
    ASSERT_TRUE(o->Lista->Znajdz(3, -1));
    // One press of Del brings two questions here: Yes to the removal, then Cancel to the lock.
    // Cancel stops the whole operation, so the Yes given first has no effect either.
    UsunKlawiszemDel(script, o, {IDYES, IDCANCEL});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1],
                Komunikat("Jedyny dostawca",
                          "Towar ma w tym sklepie tylko tego jednego dostawcę.\r\n"
                          "Pozostawienie blokady dostawców uniemożliwi w tym sklepie przyjmowanie tego towaru.\r\n"
                          "Czy usunąć również blokadę dostawców ?",
                          IDNO));
    EXPECT_EQ(script.boxes[1].Buttons.size(), 3u);
    EXPECT_EQ(Idy(o), "1,3");
    EXPECT_EQ(Wiersze("select KontrId from SklepNarzDost where SklepId = 50 and TowId = 3"), "7");

    // Yes lifts the lock as well.
    ASSERT_TRUE(o->Lista->Znajdz(3, -1));
    UsunKlawiszemDel(script, o, {IDYES, IDYES});
    EXPECT_EQ(Wiersze("select count(*) from SklepNarzDost where SklepId = 50 and TowId = 3"), "0");
    // Lifting the lock sets the flag to 0; the SklepFlagi row itself stays, which is why a value
    // is read back and not an empty result.
    EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 50 and TowId = 3"), "0");
    EXPECT_EQ(Idy(o), "1");

    // Item 1 has supplier 8 too: no second question, the lock stays.
    script.boxes.clear();
    ASSERT_TRUE(o->Lista->Znajdz(1, -1));
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(Wiersze("select KontrId from SklepNarzDost where SklepId = 50 and TowId = 1"), "8");
    EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 50 and TowId = 1"), "1");
    EXPECT_EQ(Idy(o), "");
  });
}

TEST_F(TowaryDostawcy, CopyingAndPastingTheList) {
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    // The answer is queued before the key, because the message box opens and waits while the key
    // is still being handled.
    script.AnswerBox(IDOK);
    PressKey(o, 'C', {ssCtrl});
    // The copied text is a signature line, a line with the kind of data, then one id per line,
    // each line closed by CR LF. Pasting checks the kind, so the format has to match on both
    // sides.
    EXPECT_EQ(Clipboard()->GetAsText(), "TRV7_Lista\r\nTowar\r\n1\r\n2\r\n3\r\n");
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Skopiowano listę",
                                           "Identyfikatory towarów skopiowano do schowka Windows\r\n"
                                           "Przejdź do wykazu docelowego i użyj polecenia 'Ctrl+V Wklej'."));
    EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONINFORMATION));

    // The same list back: nothing to do.
    ASSERT_TRUE(Przycisk(o, "Wklej")->GetEnabled());
    // With 0 new and 0 missing goods there is nothing to ask, so the box only informs and is
    // answered with OK.
    script.AnswerBox(IDOK);
    PressKey(o, 'V', {ssCtrl});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_THAT(script.boxes[1], Komunikat("Kopiowanie listy",
                                           "Nowych towarów, których nie ma na liście: 0,\r\n"
                                           "dotychczasowych towarów, których nie ma wśród nowych: 0.\r\n"
                                           "Brak zmian."));

    // A list with 4 and 5 and without 2 and 3: cleared first.
    // Copied elsewhere; back in the window.
    Clipboard()->SetAsText("TRV7_Lista\r\nTowar\r\n1\r\n4\r\n5\r\n");
    o->Activate();
    script.AnswerBox(IDYES);
    PressKey(o, 'V', {ssCtrl});
    EXPECT_EQ(script.boxes.back().Text,
              "Nowych towarów, których nie ma na liście: 2,\r\n"
              "dotychczasowych towarów, których nie ma wśród nowych: 2.\r\n"
              "Czy przed dodaniem nowych towarów wyczyścić listę ?");
    EXPECT_EQ(script.boxes.back().DefaultButton, IDYES);
    EXPECT_EQ(Wiersze("select TowId from Dostawca where KontrId = 7 order by TowId"), "1,4,5");
    EXPECT_EQ(Idy(o), "1,4,5");

    // Only new goods: a Yes/No question; No changes nothing.
    Clipboard()->SetAsText("TRV7_Lista\r\nTowar\r\n1\r\n3\r\n4\r\n5\r\n");
    // The list is now 1,4,5, so only item 3 is new and nothing is missing. Without goods to clear,
    // the question changes to a plain one about adding.
    script.AnswerBox(IDNO);
    PressKey(o, 'V', {ssCtrl});
    EXPECT_EQ(script.boxes.back().Text,
              "Nowych towarów, których nie ma na liście: 1,\r\n"
              "dotychczasowych towarów, których nie ma wśród nowych: 0.\r\n"
              "Czy wpisać nowe towary na listę ?");
    EXPECT_EQ(Idy(o), "1,4,5");

    // Not an id list.
    Clipboard()->SetAsText("TRV7_Lista\r\nKontrahent\r\n7\r\n");
    PressKey(o, 'V', {ssCtrl});
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2893");
    EXPECT_NE(bledy[0].description.find("Zły rodzaj danych"), std::string::npos) << bledy[0].description;
  });
}

TEST_F(TowaryDostawcy, PastingIntoAShopsImposedListAsksWhetherToLiftLocks) {
  Centrala();
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    Wybierz(o->CbRodzaj, 1);
    o->AktywujKontrolke(o->GrDane);
    Clipboard()->SetAsText("TRV7_Lista\r\nTowar\r\n1\r\n2\r\n");
    o->Activate();
    // The first Yes clears the old goods before adding, the second lifts the locks of those
    // removed. Both must be waiting before the key is pressed.
    script.AnswerBox(IDYES);
    script.AnswerBox(IDYES);
    PressKey(o, 'V', {ssCtrl});
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Caption, "Czyszczenie listy");
    // The list was 1,3 and the pasted one is 1,2, so item 3 is the only one removed.
    EXPECT_EQ(script.boxes[1].Text.rfind("Towarów usuwanych z listy: 1\r\n", 0), 0u) << script.boxes[1].Text;
    EXPECT_EQ(script.boxes[1].DefaultButton, IDNO);
    EXPECT_TRUE(o->ZdejmowacBlokady);
    EXPECT_EQ(Idy(o), "1,2");
    // By goods id: 1 keeps its lock, 2 had no SklepFlagi row and gets one with the lock set, and 3
    // left the list and loses its lock.
    EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 50 order by TowId"), "1,1,0");
  });
}

TEST_F(TowaryDostawcy, CopyingAShopsImposedListToOtherShops) {
  Centrala();
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    Wybierz(o->CbRodzaj, 1);
    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    std::string oferowane;
    // No to lifting the locks of goods that drop out of a target shop's list. The answer stays in
    // ZdejmowacBlokady, checked further down.
    script.AnswerBox(IDNO);
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](auto* w) {
      oferowane += Idy(w->Lista);
      // The source shop 50 is not offered, and the other shops come already marked, so a target is
      // left out by removing its mark.
      EXPECT_TRUE(w->Zaznaczone->Contains(-1, 51));
      EXPECT_TRUE(w->Zaznaczone->Contains(-1, 52));
      w->Zaznaczone->Remove(-1, 52);
      w->SetModalResult(mrOk);
    });
    PressKey(o, 'P', {ssCtrl});
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Powielanie listy na inne sklepy");
    EXPECT_EQ(script.boxes[0].Text.rfind("Towarów w wyświetlanej liście: 2.\r\n", 0), 0u) << script.boxes[0].Text;
    EXPECT_EQ(oferowane, "51,52");
    EXPECT_FALSE(o->ZdejmowacBlokady);
    // The copy replaces the target's list: shop 51 had 3 and 5, and now has 1 and 3 like shop 50.
    // Item 3, in both, stays.
    EXPECT_EQ(Wiersze("select TowId from SklepNarzDost where SklepId = 51 and KontrId = 7 order by TowId"), "1,3");
    // Item 5 left the list, its lock stays (No).
    EXPECT_EQ(Wiersze("select BlokDostawcow from SklepFlagi where SklepId = 51 and TowId = 5"), "1");
    EXPECT_EQ(Wiersze("select count(*) from SklepNarzDost where SklepId = 52"), "0");
  });
}

// A pasted list that clears the old goods first: an adding that fails takes
// the clearing back with it.
TEST_F(TowaryDostawcy, APasteWhoseAddingFailsKeepsTheListAsItWas) {
  // The trigger refuses item 5 only, so the clearing of 2 and 3 has been done and item 4 may have
  // been added by the time the paste fails.
  baza->ExecSQLSkrypt("create trigger DostawcaOdmowa before insert on Dostawca when new.TowId = 5"
                      " begin select raise(abort, 'odmowa'); end");
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    Clipboard()->SetAsText("TRV7_Lista\r\nTowar\r\n1\r\n4\r\n5\r\n");
    o->Activate();
    script.AnswerBox(IDYES);
    PressKey(o, 'V', {ssCtrl});
    EXPECT_EQ(TakeExceptions().size(), 1u);
    // All of it is rolled back together: 2 and 3 are there again and 4 is not.
    EXPECT_EQ(Wiersze("select TowId from Dostawca where KontrId = 7 order by TowId"), "1,2,3");
    // With the trigger gone the same paste goes through, which shows that the failed one left
    // neither an open transaction nor a window that refuses work.
    baza->ExecSQL("drop trigger DostawcaOdmowa");
    script.AnswerBox(IDYES);
    PressKey(o, 'V', {ssCtrl});
    EXPECT_EQ(Wiersze("select TowId from Dostawca where KontrId = 7 order by TowId"), "1,4,5");
    EXPECT_EQ(Idy(o), "1,4,5");
  });
}

// Copying to the shops: a shop whose adding fails keeps its list and its
// locks as they were.
TEST_F(TowaryDostawcy, ACopyWhoseAddingFailsLeavesTheShopAsItWas) {
  Centrala();
  const std::string lista = "select TowId from SklepNarzDost where SklepId = 51 and KontrId = 7 order by TowId";
  // Each row reads as goods id, colon, lock, so shop 51 starts with "3:1,5:1". A lock lifted or a
  // row added during the failed copy would change the text.
  const std::string blokady = "select TowId || ':' || BlokDostawcow from SklepFlagi where SklepId = 51 order by TowId";
  const std::string listaPrzed = Wiersze(lista), blokadyPrzed = Wiersze(blokady);
  baza->ExecSQLSkrypt("create trigger NarzOdmowa before insert on SklepNarzDost when new.SklepId = 51"
                      " begin select raise(abort, 'odmowa'); end");
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    Wybierz(o->CbRodzaj, 1);
    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    // Yes matters here: it makes the copy lift the lock of item 5, which leaves the list of shop
    // 51. With No the locks would stay anyway and the comparison at the end would prove nothing
    // about the rollback.
    script.AnswerBox(IDYES);
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](auto* w) {
      w->Zaznaczone->Remove(-1, 52);
      w->SetModalResult(mrOk);
    });
    PressKey(o, 'P', {ssCtrl});
    EXPECT_EQ(TakeExceptions().size(), 1u);
  });
  EXPECT_EQ(Wiersze(lista), listaPrzed);
  EXPECT_EQ(Wiersze(blokady), blokadyPrzed);
  // The failure must also end its transaction, or the next operation on this connection would run
  // inside it.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A marked target shop that the target list's filter hides (F5, regular
// contacts only) still gets its copy.
TEST_F(TowaryDostawcy, AMarkedShopTheTargetFilterHidesGetsItsCopy) {
  Centrala();
  // Shop 52 stops being a regular contact, so F5 in the target window hides it while its mark
  // stays.
  baza->ExecSQL("update Kontrahent set Staly = 0 where KontrId = 52");
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    Wybierz(o->CbRodzaj, 1);
    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    std::string widoczne;
    std::string tytul;
    script.AnswerBox(IDNO);
    NaNastepnymOknie<TFmTRVWykazZwykly>(script, [&](auto* w) {
      w->AktywujKontrolke(w->GrDane);
      PressKey(w, VK_F5);
      widoczne = Idy(w->Lista);
      tytul = w->GetCaption();
      CheckWindow(w, "SklepyDoceloweZUkrytymZaznaczeniem");
      // F2 accepts the marks as they stand. The copy must follow the marks and not the visible
      // rows: 51 is shown, 52 is not, and both get the list.
      PressKey(w, VK_F2);
    });
    PressKey(o, 'P', {ssCtrl});
    EXPECT_EQ(widoczne, "51");
    EXPECT_NE(tytul.find(" / zaznaczono: 2, w tym niewidocznych: 1"), std::string::npos) << tytul;
    EXPECT_EQ(Wiersze("select TowId from SklepNarzDost where SklepId = 51 and KontrId = 7 order by TowId"), "1,3");
    EXPECT_EQ(Wiersze("select TowId from SklepNarzDost where SklepId = 52 and KontrId = 7 order by TowId"), "1,3");
  });
}

TEST_F(TowaryDostawcy, TheTitleCountsTheSummedWarehouses) {
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    struct Przypadek {
      int magazyny;
      const char* tytul;
    } przypadki[] = {{3, "Lista towarów dostawcy / znaleziono: 3 / mag: 3 wybrane"},
                     {12, "Lista towarów dostawcy / znaleziono: 3 / mag: 12 wybranych"},
                     {22, "Lista towarów dostawcy / znaleziono: 3 / mag: 22 wybrane"},
                     {1, "Lista towarów dostawcy / znaleziono: 3 / mag: Główny"}};
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.magazyny);
      TVelSetOfIntegers m;
      for (int i = 1; i <= p.magazyny; ++i) m.Add(i);
      wykazy->BuforTowarow->ZmienStanyDlaMagazynow(&m);
      o->UstawTytul(true);
      EXPECT_EQ(o->GetCaption(), p.tytul);
    }
    o->UstawTytul(false);
    EXPECT_EQ(o->GetCaption(), "Towary dostawcy");

    // The columns shown decide what the buffer computes.
    TTRVKolumnyListyTowarow kody;
    // With the default columns only code 0 is asked of the buffer; the codes of other columns are
    // added when those are shown.
    kody.set(0);
    EXPECT_EQ(o->GetListaTowarow()->KolumnyDoWyliczenia, kody);
    for (const char* s : {"CenaEw", "IloscZBlokada", "Kategoria"}) o->Header->FindSection(s)->SetActive(true);
    // The rights are cut before the columns are evaluated, because a shown column is computed only
    // if the user may see it: code 10 stays off while 17 and 21 come on.
    Prawa({11, 26});
    EXPECT_TRUE(o->PoZmianieKolumn());
    EXPECT_FALSE(o->GetListaTowarow()->KolumnyDoWyliczenia[10]);
    EXPECT_TRUE(o->GetListaTowarow()->KolumnyDoWyliczenia[17]);
    EXPECT_TRUE(o->GetListaTowarow()->KolumnyDoWyliczenia[21]);
    // The result tells whether the set of computed codes has changed, so a second call with the
    // same columns gives false.
    EXPECT_FALSE(o->PoZmianieKolumn());
    // The column's name is matched without regard to case.
    EXPECT_TRUE(o->CzyKolumnaWyszukiwania("kategoria"));
    EXPECT_FALSE(o->CzyKolumnaWyszukiwania("CenaDet"));
  });
}

// Both entry operations keep the window's columns under one list name.
TEST_F(TowaryDostawcy, TheColumnLayoutIsKeptUnderTheListsName) {
  Otworz(true, 7, [](TFmTRVWykazTowarowDostawcy* o) {
    EXPECT_FALSE(o->Header->FindSection("CKU")->GetActive());
    // Both columns are switched away from their defaults, one on and one off, so that the second
    // window can't pass by showing the default layout. The layout is stored when the window closes
    // at the end of Otworz.
    o->Header->FindSection("CKU")->SetActive(true);
    o->Header->FindSection("Skrot")->SetActive(false);
  });
  TRegistry r;
  // The false means that a missing key is not created, so success proves that closing the window
  // wrote it.
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\TowaryDostawcy\\CKU", false));
  Otworz(false, 9, [](TFmTRVWykazTowarowDostawcy* o) {
    EXPECT_TRUE(o->Header->FindSection("CKU")->GetActive());
    EXPECT_FALSE(o->Header->FindSection("Skrot")->GetActive());
  });
}

TEST_F(TowaryDostawcy, TheWarehousesOfTheStockColumnAndAnUnreadableContractor) {
  Otworz(true, 7, [&](TFmTRVWykazTowarowDostawcy* o) {
    EXPECT_TRUE(Przycisk(o, "Magazyn")->GetVisible());
    ASSERT_TRUE(Przycisk(o, "Magazyn")->GetEnabled());
    script.AnswerBox(IDOK);
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      // The marks are emptied first so that warehouse 1 is the only one chosen, whatever was
      // marked when the window opened.
      w->Zaznaczone->Clear();
      w->Zaznaczone->Add(-1, 1);
      w->SetModalResult(mrOk);
    });
    PressKey(o, 'M', {ssCtrl});
    EXPECT_EQ(o->GetCaption(), "Lista towarów dostawcy / znaleziono: 3 / mag: Główny");
    Prawa({11});
    o->UstawStan();
    EXPECT_FALSE(Przycisk(o, "Magazyn")->GetVisible());
  });
  // No contractor 99 exists. The window still opens, with question marks for the name and an empty
  // list, and the failed reading is reported as one error, collected after the close.
  Otworz(true, 99, [&](TFmTRVWykazTowarowDostawcy* o) {
    EXPECT_EQ(o->StDostawca->GetCaption(), " ???");
    EXPECT_EQ(Idy(o), "");
  });
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

}  // namespace
