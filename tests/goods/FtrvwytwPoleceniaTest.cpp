// The goods window's filter panels and command bar, shown modally on the
// offscreen platform and driven through its controls and keys: the status,
// VAT, supplier, type and producer filters, the clear key that becomes Del
// in a filter field, the goods actions a filter takes away, the questions,
// and the tree's commands.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Fkolkonf.h"
#include "framework/Ftrvwyk1.h"
#include "goods/catalogue/Ftrvdras.h"
#include "contractors/Ftrvfntw.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Ftrvfmgr.h"
#include "goods/classification/Ftrvpwlt.h"
#include "goods/classification/Ftrvtypt.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlimg.h"
#include "tests/goods/WykazTowarowUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/Liczba.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WyborWPolu.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Each test sets up the database, wykazy and lista first, then calls Pokaz with a step that runs
// while the modal window is open. Checks that need the window live in the step; checks of the
// stored result can follow Pokaz. A test may call Pokaz twice, and what the first window left in
// lista is still there for the second unless a new list is made.
class PoleceniaWykazuTowarow : public WykazTowarowUiTest {
protected:
  void SetUp() override {
    WykazTowarowUiTest::SetUp();
    OtworzBaze();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    // Rates are kept in hundredths of a percent, so 2300 reads "23 %" and 800 reads "8 %"; -1 is
    // the exempt rate, shown as "ZW". Four rates plus "wszystkie" make the five items the VAT test
    // counts.
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500), (-1)");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Soki owocowe'), (3, 'Woda mineralna'),"
                  " (4, 'Pieczywo'), (5, 'Nabiał')");
    // These rows hang assortments 2 and 3 under 1. A filter on Napoje therefore takes in goods 1,
    // 2 and 3, while Pieczywo (4) and Nabiał (5) have nothing below them. The tree tests and the
    // check box test rely on this shape.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                  " (1052, 3, 'TREE_PARENT', '1')");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (30, 'Hurtownia Spożywcza „Sezam” Sp. z o.o.'),"
                  " (31, 'Zakłady Mięsne „Łuków” S.A.')");
    // The counts in the tests come from these rows: one item at 8 % (4), one at 23 % (3), three at
    // 5 % (1, 2, 5), and one whose name holds "masło" (5). A further item here changes those
    // expectations.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, AsId, TypTowaru, Aktywny, Stawka, CenaDet, Zmiana) "
        "values\r\n"
        "(1, 'Sok jabłkowy 1 l', '5900001000011', 'SOK JABŁK.', 1, 2, 0, 1, 500, 4.99, getdate()),\r\n"
        "(2, 'Woda Żywiec 1,5 l', '5900001000028', 'WODA ŻYW.', 1, 3, 0, 1, 500, 2.60, getdate()),\r\n"
        "(3, 'Napój gazowany cola', '5900001000035', 'COLA', 1, 1, 0, 1, 2300, 5.79, getdate()),\r\n"
        "(4, 'Chleb żytni 500 g', '2000004000004', 'CHLEB ŻYT.', 1, 4, 0, 1, 800, 6.20, getdate()),\r\n"
        "(5, 'Masło ekstra 200 g', '5900001000059', 'MASŁO', 1, 5, 0, 1, 500, 7.99, getdate())");
    Prawa({7, 11, 12, 26});
    UtworzWykazy();
    // The refresh tests take odswiezenia into przed just before the action and compare with that,
    // so refreshes made earlier, for example while the window opened, do not count.
    UtworzListeLiczacOdswiezenia();
  }
  void TearDown() override {
    WykazTowarowUiTest::TearDown();
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  // The window opens without the side tree.
  void BezDrzewka() {
    // Has to run before Pokaz, because the window looks the value up while it is being opened.
    // ASSERT_TRUE leaves only this helper when the key cannot be opened; the calling test goes on
    // and then meets the side tree it did not expect.
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey("\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\Towary"), true));
    r.WriteInteger("DrzewkoZLewej", 0);
  }
  // Runs krok while the goods window is shown modally (opened as its owners open it).
  void Pokaz(std::function<void(TFmTRVWykazTowarow*)> krok, std::uint8_t tryb = 0) {
    // The step is handed to the script before the list opens the window, since the opening call
    // comes back only after the modal window has closed. The window pointer given to krok must not
    // be kept beyond the step.
    NaOknie<TFmTRVWykazTowarow>(script, krok);
    // tryb only chooses between browsing and picking many keys; its value is not passed on, so 5
    // and 1 would open the same window. The picked keys land in a local set and are dropped, as
    // the tests look at the window and not at the choice.
    if (tryb == 0) {
      lista->Przegladaj();
    } else {
      TVelSetOfCoords klucze;
      lista->WybierzWieleKluczy(&klucze, true);
    }
  }
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
  static void KliknijPrzyciskTestu(TSpeedButton* b) { Click(b); }
  static TMStatusButton* Przycisk(TFmTRVWykazTowarow* o, const char* nazwa) {
    return o->StatBar->FindButton(nazwa);
  }
  // The state is worked out anew before the button is read, because a change of focus, row or
  // filter need not have reached the bar yet. Tests that read a button through Przycisk call
  // UstawStan themselves first.
  static bool Widoczny(TFmTRVWykazTowarow* o, const char* nazwa) {
    o->UstawStan();
    return Przycisk(o, nazwa)->GetVisible();
  }

};

// ---------------------------------------------------------------- filter panels

// The bar holds its buttons in the window's own order: the tree's moves after
// "Anuluj", the stock and parameter columns after the details, the PKWiU
// context after the name context.
TEST_F(PoleceniaWykazuTowarow, TheBarsButtonsStandInTheirOrder) {
  Pokaz([](TFmTRVWykazTowarow* o) {
    std::vector<std::string> nazwy;
    for (int i = 0; i < o->StatBar->GetButtons()->GetCount(); ++i)
      nazwy.push_back(o->StatBar->GetButtons()->GetButtons(i)->GetName());
    const std::vector<std::string> oczekiwane = {
        "PrevCtrl", "NextCtrl", "Enter", "CtrlEnter", "OK", "EtykietaSys", "Wszystko", "Anuluj", "PrzeniesTen",
        "PrzeniesTu", "NastepnyZnaleziony", "PoprzedniZnaleziony", "Drukuj", "Ins", "Klonuj", "Del", "Szczegoly",
        "Magazyn", "Parametry", "Odswiez", "Kontekst", "KontekstPKWiU", "Kolumny", "FiltrAsortyment",
        "FiltrCentralne", "FiltrStawka", "FiltrStatusy", "FiltrTpT", "FiltrDostawca", "FiltrGrupa", "FiltrProducent",
        "FiltrArtykul", "BezPodasortymentow", "ZmienWyslijNaKasy", "Kasuj", "FiltrUkrycNaKasie"};
    // Buttons of the list base that the table does not name keep their places
    // around these; the named ones come in this order.
    std::vector<std::string> wybrane;
    // Walking the bar's names and not the expected ones keeps the bar's own order. A swapped pair,
    // a missing button or a name found twice makes wybrane differ from oczekiwane, while an extra
    // button with an unlisted name is dropped and passes.
    for (const std::string& n : nazwy)
      if (std::find(oczekiwane.begin(), oczekiwane.end(), n) != oczekiwane.end()) wybrane.push_back(n);
    EXPECT_EQ(wybrane, oczekiwane);
  });
}

TEST_F(PoleceniaWykazuTowarow, TheStatusItemsFollowSetting4AndTheSameStatusDoesNotRefresh) {
  // A position in the box is not the status number. With setting 4 off two items are left out, so
  // status 8 stands at position 6 and position 7 gives status 9. With it on there are 11 items,
  // status 8 stands at position 8 and position 6 gives status 6.
  lista->StatusFiltru = 8;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    ASSERT_EQ(o->CbFiltrStatusy->GetItems()->GetCount(), 9);
    EXPECT_EQ(o->CbFiltrStatusy->GetItemIndex(), 6);
    EXPECT_EQ(o->CbFiltrStatusy->GetText(), "w promocji ceny sprzedaży");
    const int przed = odswiezenia;
    WybierzWPolu(o, o->CbFiltrStatusy, 7);
    EXPECT_EQ(lista->StatusFiltru, 9) << "usunięte";
    EXPECT_EQ(odswiezenia, przed + 1);
    // Picking the position that is already chosen must not read the list again. The counter stays
    // at przed + 1 here and moves to przed + 2 only with the real change to status 0 below.
    WybierzWPolu(o, o->CbFiltrStatusy, 7);
    EXPECT_EQ(odswiezenia, przed + 1) << "the same status again";
    WybierzWPolu(o, o->CbFiltrStatusy, 0);
    EXPECT_EQ(lista->StatusFiltru, 0);
    EXPECT_EQ(odswiezenia, przed + 2);
  });
  // With setting 4 on, the wholesale and night changes are offered.
  wykazy->GetParam(4, true)->SetAsInteger(1);
  UtworzListe();
  // The new list knows nothing of the status used in the first window, so 8 is set on it again
  // before opening. The same status then has to show at another position.
  lista->StatusFiltru = 8;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    EXPECT_EQ(o->CbFiltrStatusy->GetItems()->GetCount(), 11);
    EXPECT_EQ(o->CbFiltrStatusy->GetItemIndex(), 8);
    WybierzWPolu(o, o->CbFiltrStatusy, 6);
    EXPECT_EQ(lista->StatusFiltru, 6);
  });
}

TEST_F(PoleceniaWykazuTowarow, AVatRateTheTableLacksShowsAllWhileTheListStillFilters) {
  // The filter is a pair: CzyFiltrStawki says whether it works and StawkaFiltru holds the rate. A
  // rate of 700 has no row in Vat, so the box can only fall back to "wszystkie", yet the pair
  // stays as the opener set it and the list is empty.
  lista->CzyFiltrStawki = true;
  lista->StawkaFiltru = 700;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    TStrings* pozycje = o->CbStawka->GetItems();
    ASSERT_EQ(pozycje->GetCount(), 5);
    EXPECT_EQ(pozycje->Get(0), "wszystkie");
    EXPECT_EQ(pozycje->Get(1), "23 %");
    EXPECT_EQ(pozycje->Get(4), "ZW");
    EXPECT_EQ(o->CbStawka->GetItemIndex(), 0);
    EXPECT_TRUE(lista->CzyFiltrStawki);
    EXPECT_EQ(lista->GetIlosc(), 0) << "no goods at 7 %";
    // Position 2 is the 8 % rate, which leaves the bread alone. Repeating the choice refreshes
    // nothing, and position 0 turns the flag off, which brings back the five goods.
    WybierzWPolu(o, o->CbStawka, 2);
    EXPECT_EQ(lista->StawkaFiltru, 800);
    EXPECT_EQ(lista->GetIlosc(), 1);
    const int przed = odswiezenia;
    WybierzWPolu(o, o->CbStawka, 2);
    EXPECT_EQ(odswiezenia, przed);
    WybierzWPolu(o, o->CbStawka, 0);
    EXPECT_FALSE(lista->CzyFiltrStawki);
    EXPECT_EQ(lista->GetIlosc(), 5);
    // A new rate of table Vat joins the items; a rate gone from it stays.
    baza->ExecSQL("insert into Vat (Stawka) values (0)");
    // The box does not watch table Vat, so it is filled again by hand. The 0 % rate goes in by
    // value, between 5 % and the exempt rate: "ZW" held position 4 before and "0 %" holds it now.
    // The pointer pozycje is used across the refills, which relies on the box keeping the same
    // item list.
    o->DaneDoKontrolki(o->CbStawka);
    ASSERT_EQ(pozycje->GetCount(), 6);
    EXPECT_EQ(pozycje->Get(4), "0 %");
    baza->ExecSQL("delete from Vat where Stawka = 800");
    o->DaneDoKontrolki(o->CbStawka);
    ASSERT_EQ(pozycje->GetCount(), 6);
    EXPECT_EQ(pozycje->Get(2), "8 %");
  });
}

TEST_F(PoleceniaWykazuTowarow, WithoutSubAssortmentsTheCheckBoxIsGreyAndIgnoresClicks) {
  BezDrzewka();
  // Pieczywo has no assortment below it, so there is nothing to leave out. The box is then grey
  // and disabled, which is a third state apart from checked and unchecked.
  lista->AsortymentFiltru = 4;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    ASSERT_EQ(o->Drzewko, nullptr);
    EXPECT_FALSE(o->CbBezPodasortymentow->GetEnabled());
    EXPECT_EQ(o->CbBezPodasortymentow->GetState(), cbGrayed);
    EXPECT_EQ(o->EdFiltrAsortyment->GetText(), "Pieczywo");
    const int przed = odswiezenia;
    // The key goes to the window and not to the check box, so this tries the command's own path. A
    // disabled box must stop that path too: the flag, the grey state and the refresh counter stay
    // as they were.
    PressKey(o, VK_F5, {ssShift});
    EXPECT_FALSE(lista->BezPodasortymentow);
    EXPECT_EQ(o->CbBezPodasortymentow->GetState(), cbGrayed);
    EXPECT_EQ(odswiezenia, przed);
  });
  lista->AsortymentFiltru = 1;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    EXPECT_TRUE(o->CbBezPodasortymentow->GetEnabled());
    EXPECT_EQ(o->CbBezPodasortymentow->GetState(), cbUnchecked);
    // Three goods come from Napoje with its two sub-assortments: the juice, the water and the
    // cola. Once the sub-assortments are left out, the cola alone is filed directly under Napoje.
    EXPECT_EQ(lista->GetIlosc(), 3);
    PressKey(o, VK_F5, {ssShift});
    EXPECT_TRUE(lista->BezPodasortymentow);
    EXPECT_EQ(o->CbBezPodasortymentow->GetState(), cbChecked);
    EXPECT_EQ(lista->GetIlosc(), 1) << "only the cola of Napoje itself";
    o->SetWidth(1700);
    CheckWindow(o, "WykazTowarowFiltry");
  });
}

TEST_F(PoleceniaWykazuTowarow, SupplierChoicesSetTheKindsOfAChainShopAndAHeadOffice) {
  lista->UstawDostawceFiltru(30);
  // The wording and the meaning of the box depend on these settings, which stand before the window
  // opens. Position 1 gives kind 4 in variant 2 and kind 5 in variant 3, so a position must be
  // read together with WariantFiltruDostawcy.
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  Pokaz([this](TFmTRVWykazTowarow* o) {
    EXPECT_EQ(o->WariantFiltruDostawcy, 2);
    EXPECT_EQ(o->CbDostawca->GetItemIndex(), 2) << "kind 1: only this supplier's goods";
    EXPECT_EQ(o->StDostawca->GetFont()->GetColor(), clWindowText);
    WybierzWPolu(o, o->CbDostawca, 1);
    EXPECT_EQ(o->CbDostawca->GetText(), "Co wolno zamówić u dostawcy:");
    EXPECT_EQ(lista->GetRodzajFiltruDostawcy(), 4);
    // Position 0 lifts the supplier filter: the kind falls to 0 and the supplier's name turns grey
    // to show that it no longer counts.
    WybierzWPolu(o, o->CbDostawca, 0);
    EXPECT_EQ(lista->GetRodzajFiltruDostawcy(), 0);
    EXPECT_EQ(o->StDostawca->GetFont()->GetColor(), clGrayText);
  });
  // The second window opens on the same list, whose kind is now 0. Setting 220 goes back to 0 and
  // the head office flag comes on, which moves the window from variant 2 to variant 3.
  wykazy->GetParam(220, true)->SetAsInteger(0);
  wykazy->CentralaSieci = true;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    EXPECT_EQ(o->WariantFiltruDostawcy, 3);
    WybierzWPolu(o, o->CbDostawca, 1);
    EXPECT_EQ(o->CbDostawca->GetText(), "Towary dostawcy sklepów:");
    EXPECT_EQ(lista->GetRodzajFiltruDostawcy(), 5);
  });
}

TEST_F(PoleceniaWykazuTowarow, TheTypeFieldTurnsRedAsSoonAsOneKindIsLeftOut) {
  Pokaz([this](TFmTRVWykazTowarow* o) {
    EXPECT_EQ(o->EdFiltrTpT->GetText(), "<bez filtrowania>");
    EXPECT_EQ(o->EdFiltrTpT->GetFont()->GetColor(), clBlack);
    EXPECT_FALSE(o->EdFiltrTpT->GetShowHint());
    // The list is changed behind the window's back, so DaneDoKontrolki has to carry the change to
    // the field. Red text and a hint that repeats the field's text then mark an active filter.
    lista->TowaryWiniety = false;
    o->DaneDoKontrolki(o->EdFiltrTpT);
    EXPECT_EQ(o->EdFiltrTpT->GetFont()->GetColor(), clRed);
    EXPECT_TRUE(o->EdFiltrTpT->GetShowHint());
    EXPECT_EQ(o->EdFiltrTpT->GetHint(), o->EdFiltrTpT->GetText());
    // The first exclusion is undone before the second is made, so that red can come only from the
    // missing bit 3. That bit is PrePaid, which is why status 3 turns the field black again
    // without the bit being set back.
    lista->TowaryWiniety = true;
    lista->TypyTowarow.reset(3);
    o->DaneDoKontrolki(o->EdFiltrTpT);
    EXPECT_EQ(o->EdFiltrTpT->GetFont()->GetColor(), clRed);
    // Under status 3 services and PrePaid do not count.
    WybierzWPolu(o, o->CbFiltrStatusy, 3);
    EXPECT_EQ(o->EdFiltrTpT->GetFont()->GetColor(), clBlack);
    EXPECT_EQ(o->SbFiltrTpT->GetTag(), 12);
  });
}

TEST_F(PoleceniaWykazuTowarow, AProducerSetByTheOpenerKeepsItsPanelDisabled) {
  lista->ProducentFiltru = 31;
  // With the flag off the user may see the producer but not change it: the panel stays visible
  // with the name filled in, and its field and both buttons are disabled.
  lista->FiltrProducentaDostepny = false;
  Pokaz([](TFmTRVWykazTowarow* o) {
    EXPECT_TRUE(o->PanProducent->GetVisible());
    EXPECT_FALSE(o->EdFiltrProducent->GetEnabled());
    EXPECT_FALSE(o->SbFiltrProducent->GetEnabled());
    EXPECT_FALSE(o->SbFiltrBezProducenta->GetEnabled());
    EXPECT_EQ(o->EdFiltrProducent->GetText(), "Zakłady Mięsne „Łuków” S.A.");
  });
  // -1 stands for no producer. The flag is still off from above, so a panel would have neither a
  // value to show nor a choice to offer, and it is hidden.
  lista->ProducentFiltru = -1;
  Pokaz([](TFmTRVWykazTowarow* o) { EXPECT_FALSE(o->PanProducent->GetVisible()); });
}

// ---------------------------------------------------------------- commands

TEST_F(PoleceniaWykazuTowarow, OkOfTheGroupActionsCountsTheMarkedRows) {
  lista->RodzajWykazu = 1;
  Pokaz(
      [](TFmTRVWykazTowarow* o) {
        EXPECT_TRUE(o->CzyWykonanieDlaZaznaczonych());
        for (int id : {1, 3, 5}) {
          // Marking works on the current row, so each item is first found and then marked. The
          // button takes its number from the marks, here three, once UstawStan has run.
          ASSERT_TRUE(o->Lista->Znajdz(id, -1));
          o->ZaznaczBiezacy(true);
        }
        o->UstawStan();
        EXPECT_EQ(Przycisk(o, "OK")->GetText(), "Wykonaj dla zaznaczonych 3...");
      },
      5);
}

TEST_F(PoleceniaWykazuTowarow, DelClearsAFocusedProducerAndElsewhereDeletesTheGoods) {
  lista->ProducentFiltru = 31;
  // The answer is queued before the window opens but is meant for the second Del alone. The first
  // Del, in the producer field, must ask nothing, which the empty script.boxes confirms.
  script.AnswerBox(IDYES);
  Pokaz([this](TFmTRVWykazTowarow* o) {
    // The clear button's cross is red only while Del clears the field.
    auto czerwone = [o] {
      // The cross is recognised by colour: a pixel counts when red is above 200 and green and blue
      // are both below 80. The tests ask only for none or some, so the size and shape of the
      // drawing may change.
      const QImage obraz = o->SbFiltrBezProducenta->GetGlyph()->Image();
      int n = 0;
      for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
          const QRgb p = obraz.pixel(x, y);
          if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) ++n;
        }
      return n;
    };
    o->UstawStan();
    EXPECT_EQ(czerwone(), 0);
    o->AktywujKontrolke(o->EdFiltrProducent);
    o->UstawStan();
    EXPECT_GT(czerwone(), 0);
    // The key itself moves between two buttons with the focus. In the producer field "Kasuj" holds
    // Delete, while the goods button still shows the text "Del"; back in the grid the goods button
    // holds the key again.
    EXPECT_EQ(Przycisk(o, "Kasuj")->GetShortCut(), ShortCut(VK_DELETE, {}));
    EXPECT_EQ(Przycisk(o, "Del")->GetShortCutText(), "Del");
    EXPECT_FALSE(Przycisk(o, "Ins")->GetVisible()) << "not with a producer filter";
    PressKey(o->EdFiltrProducent, VK_DELETE);
    EXPECT_EQ(lista->ProducentFiltru, -1);
    EXPECT_EQ(o->EdFiltrProducent->GetText(), "<bez filtrowania>");
    EXPECT_TRUE(script.boxes.empty());

    o->AktywujKontrolke(o->GrDane);
    o->UstawStan();
    EXPECT_EQ(czerwone(), 0);
    EXPECT_EQ(Przycisk(o, "Del")->GetShortCut(), ShortCut(VK_DELETE, {}));
    // Deleting takes the current row, so the bread is made current first. The filter on producer
    // 31 must be gone by then, as these goods were entered without a producer.
    ASSERT_TRUE(lista->Znajdz(4, -1));
    PressKey(o->GrDane, VK_DELETE);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Towary", "Czy na pewno chcesz usunąć ten towar ?", IDNO));
  });
  // Deleting keeps the row in Towar and sets Aktywny to 0, which is why the test asks for the flag
  // and not for a missing row.
  EXPECT_EQ(Liczba("select Aktywny from Towar where TowId = 4"), 0);
}

TEST_F(PoleceniaWykazuTowarow, ASupplierChoiceTakesAddingCloningAndDeletingAway) {
  lista->UstawDostawceFiltru(30);
  // These rights replace the ones from SetUp. They do not change inside the step, so the buttons
  // that are hidden under the supplier filter and shown after position 0 prove that the filter hid
  // them and not a missing right.
  Prawa({11, 12, 24});
  Pokaz([](TFmTRVWykazTowarow* o) {
    for (const char* n : {"Ins", "Klonuj", "Del"}) EXPECT_FALSE(Widoczny(o, n)) << n;
    WybierzWPolu(o, o->CbDostawca, 0);
    EXPECT_EQ(o->CbDostawca->GetText(), "Towary wszystkich dostawców");
    for (const char* n : {"Ins", "Klonuj", "Del"}) EXPECT_TRUE(Widoczny(o, n)) << n;
  });
}

TEST_F(PoleceniaWykazuTowarow, TheSendToDevicesQuestionOfAnItemSent) {
  script.AnswerBox(IDNO);
  Pokaz([](TFmTRVWykazTowarow* o) {
    ASSERT_TRUE(o->Lista->Znajdz(2, -1));
    o->UstawStan();
    // The caption names what the command would do to the current item. Water is sent to the tills,
    // so the button offers to stop that, and the question that follows Ctrl+W speaks of switching
    // off.
    EXPECT_EQ(Przycisk(o, "ZmienWyslijNaKasy")->GetText(), "Nie wysyłaj na kasy");
    PressKey(o->GrDane, 'W', {ssCtrl});
  });
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Towar wysyłany", "Czy na pewno wyłączyć opcję 'wysyłaj na urządzenia' ?"));
  EXPECT_EQ(Liczba("select PoziomCen from Towar where TowId = 2"), 0) << "No changes nothing";
}

TEST_F(PoleceniaWykazuTowarow, TheTreesDelIgnoresTheRootAndRefusesAParentAndItHasNoCloning) {
  Prawa({7, 11, 12, 24});
  Pokaz([this](TFmTRVWykazTowarow* o) {
    ASSERT_NE(o->Drzewko, nullptr);
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    int wiersz = 0;
    // The root is opened first, because the loop below searches only the rows the grid has at that
    // moment. Row 0 is the root itself.
    d->GrAsortymentyExpandOrCollapseTreeBranch(0, wiersz, true);
    o->AktywujKontrolke(d->GrAsortymenty);
    d->GrAsortymenty->SetSelRow(0);
    o->UstawStan();
    // With the focus in the tree the same bar buttons act on assortments: the captions change, and
    // cloning disappears because the tree has no such command.
    EXPECT_FALSE(Przycisk(o, "Klonuj")->GetVisible());
    EXPECT_EQ(Przycisk(o, "Ins")->GetText(), "Dodaj asortyment");
    EXPECT_EQ(Przycisk(o, "Szczegoly")->GetText(), "Pokaż asortyment");
    PressKey(d->GrAsortymenty, VK_DELETE);
    EXPECT_TRUE(script.boxes.empty()) << "the root";
    // Napoje has sub-assortments.
    int napoje = -1;
    // The row is looked up by its text, as its number depends on the order of the assortments and
    // on which branches are open. If the name is not found, napoje stays -1 and the assertion ends
    // the step before a wrong row is selected.
    for (int i = 0; i < d->GrAsortymenty->GetRows(); ++i) {
      AnsiString t;
      d->GrAsortymentyGetText(0, i, t);
      if (t == "Napoje") napoje = i;
    }
    ASSERT_GE(napoje, 0);
    d->GrAsortymenty->SetSelRow(napoje);
    o->UstawStan();
    EXPECT_EQ(Przycisk(o, "Del")->GetText(), "Usuń asortyment");
    // The answer is queued only now, after the root was tried, so it belongs to the refusal. That
    // box has just to be closed; nothing is deleted whatever the answer.
    script.AnswerBox(IDOK);
    PressKey(d->GrAsortymenty, VK_DELETE);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0],
                Komunikat("Usuwanie asortymentu", "Nie można usuwać asortymentów zawierających inne asortymenty"));
    PressKey(d->GrAsortymenty, VK_INSERT, {ssCtrl});
    // The goods window itself is the one entry in script.modalForms, so a size of 1 means that
    // Ctrl+Ins opened no further window.
    EXPECT_EQ(script.modalForms.size(), 1u) << "no cloning from the tree";
    o->SetWidth(1700);
    CheckWindow(o, "WykazTowarowDrzewkoPolecenia");
  });
}

TEST_F(PoleceniaWykazuTowarow, ADroppedDownComboKeepsF10AndCtrlF5) {
  // Without this Ctrl+F5 would have nothing to open, and the check at the end would pass for the
  // wrong reason. With it the same key does open the filter form when no box is dropped down.
  lista->FiltrGrupyDostepny = true;
  Pokaz([](TFmTRVWykazTowarow* o) {
    PressKey(o, 'V', {ssAlt});
    EXPECT_TRUE(o->CbStawka->GetDroppedDown());
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbStawka);
    // Both commands report that they are not available while the VAT box is open, so the keys
    // below stay with the box instead of reaching the window.
    EXPECT_FALSE(o->PrzyciskStatusu(Przycisk(o, "FiltrTpT"), false, false));
    EXPECT_FALSE(o->PrzyciskStatusu(Przycisk(o, "FiltrGrupa"), false, false));
    PressKey(o->CbStawka, VK_F10);
    PressKey(o->CbStawka, VK_F5, {ssCtrl});
  });
  EXPECT_EQ(script.modalForms.size(), 1u) << "neither the types nor the filter form opened";
}

// Ctrl+F7 goes to a producer field that holds a producer, Enter there opens
// the pick (not the next field); Up and Down stay in the goods grid.
TEST_F(PoleceniaWykazuTowarow, EnterInTheProducerFieldPicksAndTheArrowsStayInTheGrid) {
  lista->ProducentFiltru = 31;
  Pokaz([this](TFmTRVWykazTowarow* o) {
    o->AktywujKontrolke(o->GrDane);
    PressKey(o->GrDane, VK_F7, {ssCtrl});
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->EdFiltrProducent);
    EXPECT_EQ(script.modalForms.size(), 1u) << "the field first, no pick";
    // The handler has to be in place before Enter, which opens the pick and returns only after it
    // has closed. F3 presses "Bez wyboru", so the pick ends with no producer and the filter goes
    // back to -1.
    script.OnModal([](TCustomForm* f) {
      auto* w = dynamic_cast<TFmTRVWykazElementow*>(f);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->StatBar->FindButton("Wszystko")->GetText(), "Bez wyboru");
      PressKey(f, VK_F3);
    });
    const int przed = odswiezenia;
    PressKey(o->EdFiltrProducent, VK_RETURN);
    EXPECT_EQ(lista->ProducentFiltru, -1);
    EXPECT_EQ(o->EdFiltrProducent->GetText(), "<bez filtrowania>");
    EXPECT_EQ(odswiezenia, przed + 1);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane) << "the pick gives the focus back to the grid";

    o->AktywujKontrolke(o->GrDane);
    ASSERT_TRUE(lista->Znajdz(1, -1));
    PressKey(o->GrDane, VK_UP);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    ASSERT_TRUE(lista->Znajdz(5, -1));
    PressKey(o->GrDane, VK_DOWN);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
  });
}

// Ctrl+X marks the tree's assortment for moving and "Anuluj" becomes
// "Nie przenoś"; Esc then drops the mark and leaves the window open.
TEST_F(PoleceniaWykazuTowarow, EscDropsTheTreesMoveMarkFirst) {
  Pokaz([](TFmTRVWykazTowarow* o) {
    ASSERT_NE(o->Drzewko, nullptr);
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    int wiersz = 0;
    d->GrAsortymentyExpandOrCollapseTreeBranch(0, wiersz, true);
    int pieczywo = -1;
    for (int i = 0; i < d->GrAsortymenty->GetRows(); ++i) {
      AnsiString t;
      d->GrAsortymentyGetText(0, i, t);
      if (t == "Pieczywo") pieczywo = i;
    }
    ASSERT_GE(pieczywo, 0);
    o->AktywujKontrolke(d->GrAsortymenty);
    d->GrAsortymenty->SetSelRow(pieczywo);
    o->UstawStan();
    EXPECT_TRUE(Przycisk(o, "PrzeniesTen")->GetEnabled());
    // The usual caption is kept so that the end of the test can show it coming back exactly,
    // whatever its wording is.
    const AnsiString anuluj = Przycisk(o, "Anuluj")->GetText();
    EXPECT_NE(anuluj, "Nie przenoś");
    PressKey(d->GrAsortymenty, 'X', {ssCtrl});
    o->UstawStan();
    // Called with true the method only asks whether a move is pending and leaves the mark alone.
    // That is why Esc still finds a mark to drop; without one it would have closed the window and
    // ModalResult would not be 0.
    EXPECT_TRUE(d->AnulujPrzeniesienie(true));
    EXPECT_EQ(Przycisk(o, "Anuluj")->GetText(), "Nie przenoś");
    EXPECT_TRUE(Przycisk(o, "PrzeniesTu")->GetVisible());
    PressKey(d->GrAsortymenty, VK_ESCAPE);
    EXPECT_FALSE(d->AnulujPrzeniesienie(true));
    EXPECT_EQ(o->GetModalResult(), 0);
    o->UstawStan();
    EXPECT_EQ(Przycisk(o, "Anuluj")->GetText(), anuluj);
  });
}

// "Ustawienia" (Ctrl+F8) offers the tree option with the columns; the
// parameter columns left as they were refresh nothing.
TEST_F(PoleceniaWykazuTowarow, TheColumnSettingsTakeTheTreeAwayAndUnchangedParameterColumnsRefreshNothing) {
  Pokaz([this](TFmTRVWykazTowarow* o) {
    ASSERT_NE(o->Drzewko, nullptr);
    int przed = odswiezenia;
    // The dialog is accepted with F2, not cancelled, so this covers the comparison of old and new
    // columns: an unchanged set must not cost a refresh.
    NaNastepnymOknie<TFmTRVParametryWWykazieTowarow>(script, [](auto* d) {
      PressKey(d, VK_F2);
    });
    PressKey(o->GrDane, 'R', {ssCtrl});
    EXPECT_EQ(odswiezenia, przed);

    NaNastepnymOknie<TFmTRVKonfiguracjaKolumn>(script, [](auto* d) {
      EXPECT_TRUE(d->CbDrzewkoAsPoLewej->GetVisible());
      EXPECT_EQ(d->CbDrzewkoAsPoLewej->GetItemIndex(), 1);
      d->CbDrzewkoAsPoLewej->SetItemIndex(0);
      PressKey(d, VK_F2);
    });
    PressKey(o->GrDane, VK_F8, {ssCtrl});
    // Once the tree is gone o->Drzewko is null, so code that runs after this dialog must look at
    // it again. The assortment button and the check box take over the choice that the tree
    // offered.
    EXPECT_FALSE(o->DrzewkoZLewej);
    EXPECT_EQ(o->Drzewko, nullptr);
    EXPECT_TRUE(o->SbFiltrAsortyment->GetVisible());
    EXPECT_TRUE(o->CbBezPodasortymentow->GetVisible());
    // The number of refreshes is left open here, since both the columns and the tree change; the
    // test asks just for at least one.
    EXPECT_GT(odswiezenia, przed);
  });
}

// The dialogs the keys open: the category/parameter filter form, the
// goods-type drop-down, the parameter columns and the two contexts.
TEST_F(PoleceniaWykazuTowarow, TheKeysOpenTheFilterDialogsAndAppliedChoicesRefresh) {
  lista->FiltrGrupyDostepny = true;
  std::vector<std::string> okna;
  Pokaz([&](TFmTRVWykazTowarow* o) {
    // Ctrl+F5: the filter form; "Zastosuj filtr" copies its filter back.
    int przed = odswiezenia;
    // The form works on its own filter, reached through GetFiltr, and the list takes it over when
    // the result is WynikZastosuj. The three cancelled dialogs that follow leave the counter at
    // przed + 1.
    NaNastepnymOknie<TFmTRVFormularzGrupy>(script, [&](auto* g) {
      EXPECT_TRUE(g->TrybOkna);
      g->GetFiltr()->TowaryBezKategorii = true;
      g->SetModalResult(TFmTRVFormularzGrupy::WynikZastosuj);
    });
    PressKey(o->GrDane, VK_F5, {ssCtrl});
    EXPECT_TRUE(lista->FiltrGrupy->TowaryBezKategorii);
    EXPECT_EQ(odswiezenia, przed + 1);
    EXPECT_FALSE(o->EdFiltrGrupa->GetText().empty());
    // Cancelled: nothing changes, no refresh.
    script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    KliknijPrzyciskTestu(o->SbFiltrGrupa);
    EXPECT_EQ(odswiezenia, przed + 1);

    // F10: the goods-type drop-down; cancelled, nothing is refreshed.
    script.OnModal([&](TCustomForm* f) {
      EXPECT_NE(dynamic_cast<TFmTRVFiltrTypyTowarow*>(f), nullptr);
      f->SetModalResult(mrCancel);
    });
    PressKey(o->GrDane, VK_F10);
    EXPECT_EQ(odswiezenia, przed + 1);

    // Ctrl+R: the parameter columns; cancelled.
    script.OnModal([&](TCustomForm* f) {
      EXPECT_NE(dynamic_cast<TFmTRVParametryWWykazieTowarow*>(f), nullptr);
      f->SetModalResult(mrCancel);
    });
    PressKey(o->GrDane, 'R', {ssCtrl});
    EXPECT_EQ(odswiezenia, przed + 1);

    // F9 and Ctrl+F9: the name and PKWiU contexts.
    NaNastepnymOknie<TFmTRVFiltrNazwyTowaru>(script, [](auto* k) {
      // One form class serves both contexts, and PoPKWiU tells them apart: 1 for the PKWiU code,
      // another value for the name.
      EXPECT_NE(k->PoPKWiU, 1);
      k->EdFragment->SetText("masło");
      PressKey(k, VK_F2);
    });
    PressKey(o->GrDane, VK_F9);
    EXPECT_EQ(lista->TekstKontekstu, "masło");
    EXPECT_EQ(lista->GetIlosc(), 1);
    NaNastepnymOknie<TFmTRVFiltrNazwyTowaru>(script, [](auto* k) {
      EXPECT_EQ(k->PoPKWiU, 1);
      // The blanks around the code are typed on purpose. The list must receive "10.51", as
      // untrimmed text would not match a code.
      k->EdFragment->SetText(" 10.51 ");
      PressKey(k, VK_F2);
    });
    PressKey(o->GrDane, VK_F9, {ssCtrl});
    EXPECT_EQ(lista->TekstKontekstuPKWiU, "10.51");
    for (const std::string& n : script.modalForms) okna.push_back(n);
  });
  // Seven windows are opened in this test: the goods window, the filter form twice, the types, the
  // parameter columns and the two contexts. The names are copied inside the step and counted after
  // it.
  EXPECT_GE(okna.size(), 6u);
}

// At a head office a central item that a shop still stocks is not deleted
// (setting 252 at 0); restoring asks its own question.
TEST_F(PoleceniaWykazuTowarow, AHeadOfficeKeepsACentralItemAShopStillStocks) {
  baza->ExecSQL("update Towar set CKU = '120004' where TowId = 4");
  baza->ExecSQL("update Towar set Aktywny = 0 where TowId = 5");
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (40, 'Sklep Rynek Główny')");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (40, 2)");
  // The shop knows the bread under its own number 9, and this row ties that number to item 4. The
  // next insert gives number 9 a stock of 5, and through that link the head office sees that the
  // item is still in stock.
  baza->ExecSQL("insert into SklepTowar (SklepId, SklepTowId, TowId, TypTowaru) values (40, 9, 4, 0)");
  baza->ExecSQL("insert into SklepIstw (SklepId, SklepTowId, StanMag) values (40, 9, 5)");
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  // This status lists active and deleted goods together. The test needs both, as item 4 is active
  // and item 5 was made inactive above.
  lista->StatusFiltru = 10;
  wykazy->GetParam(252, true)->SetAsInteger(0);
  // The answers are used in the order the boxes appear: Yes to deleting item 4, OK to the refusal,
  // No to restoring item 5. A box added or dropped on the way shifts the later answers.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  script.AnswerBox(IDNO);
  Pokaz([this](TFmTRVWykazTowarow* o) {
    ASSERT_TRUE(lista->Znajdz(4, -1));
    PressKey(o->GrDane, VK_DELETE);
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Caption, "Niezerowy stan towaru w sklepach");
    EXPECT_EQ(Liczba("select Aktywny from Towar where TowId = 4"), 1);
    ASSERT_TRUE(lista->Znajdz(5, -1));
    o->UstawStan();
    EXPECT_EQ(Przycisk(o, "Del")->GetText(), "Przywróć");
    PressKey(o->GrDane, VK_DELETE);
    ASSERT_EQ(script.boxes.size(), 3u);
    EXPECT_THAT(script.boxes[2], Komunikat("Towary", "Czy na pewno chcesz przywrócić ten towar ?"));
  });
  EXPECT_EQ(Liczba("select Aktywny from Towar where TowId = 5"), 0);
}

}  // namespace
