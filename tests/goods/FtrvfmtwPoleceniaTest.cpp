// The goods card's command bar and speed buttons on the offscreen platform:
// the forced export, deleting extra codes, the label commands and the labels
// after the save, the tab keys, the context handlers, the package, producer,
// assortment and article picks, Enter in the fields they fill, and the
// gastronomy set pattern's price.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "contractors/Dtrvliko.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Utrvvat.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvwykp.h"
#include "goods/classification/Dtrvwzor.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvmarz.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvlimg.h"
#include "tests/goods/KartaTowaruTestSupport.h"
#include "tests/support/IdyListy.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Fixture for the command bar tests. The item t, the database and the script come from the base
// class. Edytuj with an id opens the card on that item; with -1 it opens it on t as the test
// prepared it, for instance after Nowy.
class KartaPolecenia : public KartaTowaruTest {
protected:
  void SetUp() override {
    KartaTowaruTest::SetUp();
    // The pick lists refresh under the progress window.
    PrzepuszczajPostep();
    // Clears the warehouse hooks of the goods list and keeps the ones in force before. The next
    // line installs the program's own, and TearDown hands the kept ones back so that other
    // fixtures do not inherit these.
    poprzednie = UstawMagazynyListyTowarow({});
    ZainstalujMagazynyListyTowarow();
  }
  void TearDown() override {
    UstawMagazynyListyTowarow(poprzednie);
    KartaTowaruTest::TearDown();
  }
  // The bar's buttons are found by their internal names, not by their captions, because some
  // captions change with the context: "EtykietySpec" reads "Etykieta" or "Etykieta z kodem dod.".
  static TMStatusButton* Przycisk(TFmTRVFormularzTowaru* f, const char* nazwa) {
    return f->StatBar->FindButton(nazwa);
  }
  // A key of the bar pressed with the focus on the control.
  static void Klawisz(TFmTRVFormularzTowaru* f, TWinControl* k, WORD klawisz, TShiftState shift = {}) {
    // Pumping after the focus change lets the card settle on the new control before the key is
    // sent to it, and pumping after the key lets the work it started finish before the caller
    // checks anything. If the key opens a window, the script's answer must be queued before this
    // call.
    f->AktywujKontrolke(k);
    Application->ProcessMessages();
    PressKey(k, klawisz, shift);
    Application->ProcessMessages();
  }
  TTRVMagazynyListyTowarow poprzednie;
};

// ------------------------------------------------------------------ the forced export

TEST_F(KartaPolecenia, ExportMarksTheTillRowsOnlyForAUserWhoMayChangeSending) {
  struct Przypadek {
    std::vector<int> prawa;
    bool nowy;
    int oznaczone;
  };
  // Right 11 or right 55 alone is enough to mark both till rows of item 10; rights 13, 26 and 77
  // together are not. A new item marks nothing even with right 11, as it has no rows of its own
  // yet.
  const Przypadek przypadki[] = {
      {{11}, false, 2}, {{55}, false, 2}, {{13, 26, 77}, false, 0}, {{11, 12}, true, 0},
  };
  for (const Przypadek& p : przypadki) {
    baza->ExecSQL("delete from KasTow");
    // Rows that were never sent (FlagaExp -1): the button stays hidden.
    baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, ZmianyCen, ZmianyInne) values"
                  " (10, 1, -1, 0, 0), (10, 2, -1, 0, 0), (12, 1, -1, 0, 0)");
    Prawa(p.prawa);
    if (p.nowy)
      t->Nowy();
    else
      t->Wczytaj(10);
    Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
      // A hidden button does not switch off its key: F10 still marks the rows for a user with the
      // right, which the counts below rely on.
      EXPECT_FALSE(Przycisk(f, "Eksport")->GetVisible());
      PressKey(f, VK_F10);
      Application->ProcessMessages();
    });
    EXPECT_EQ(Liczba("select count(*) from KasTow where ZmianyCen = 1 and ZmianyInne = 1 and TowId = 10"),
              p.oznaczone)
        << p.prawa.front() << " " << p.nowy;
    // The row of item 12 is there to show that the export is limited to the item on the card.
    EXPECT_EQ(Liczba("select count(*) from KasTow where ZmianyCen = 1 and TowId = 12"), 0);
  }
  // Sent to a till: the button is shown.
  baza->ExecSQL("update KasTow set FlagaExp = 0 where TowId = 10 and KasaId = 1");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // One row with a FlagaExp other than -1 is enough to show the button; the row for till 2 is
    // still unsent.
    EXPECT_TRUE(Przycisk(f, "Eksport")->GetVisible());
    EXPECT_EQ(Przycisk(f, "Eksport")->GetDescription(), "Wymuś eksport");
    CheckWindow(f, "FmTRVFormularzTowaru-pasek");
  });
}

// ------------------------------------------------------------------ extra codes

TEST_F(KartaPolecenia, ACodesOnlyUserDeletesOnlyCodesAddedSinceOpening) {
  baza->ExecSQL(
      "insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
      " (10, '5900001000021', 'Sok 6 szt.', 1, 1, 0, 6)");
  Prawa({77, 13, 26});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->PgCtrl->SetActivePage(f->TsDodKody);
    // The code is added to the item behind the grid's back, so DaneDoKontrolki has to be called to
    // bring the new row into view before rows are selected.
    t->DodajKodDod("5900001000038", "Sok 12 szt.");
    f->DaneDoKontrolki(f->GrDodKody);
    ASSERT_EQ(t->GetIloscKodowDod(), 2);
    ASSERT_GE(f->GrDodKody->GetRows(), 2);
    f->AktywujKontrolke(f->GrDodKody);
    // Selecting a row from code is followed by UstawStan, so the texts and enabled states checked
    // next belong to that row and not to the previous one.
    auto naWierszu = [&](int r) {
      f->GrDodKody->SetSelRow(r);
      f->UstawStan();
    };
    // The stored code: the label names the extra code, deleting is refused.
    naWierszu(0);
    EXPECT_EQ(Przycisk(f, "EtykietySpec")->GetText(), "Etykieta z kodem dod.");
    EXPECT_TRUE(Przycisk(f, "UsunKod")->GetVisible());
    // The refusal is checked twice, on the button and through Ctrl+Del sent to the grid, because
    // the key could reach the command even though the button is disabled.
    EXPECT_FALSE(Przycisk(f, "UsunKod")->GetEnabled());
    PressKey(f->GrDodKody, VK_DELETE, {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(t->GetIloscKodowDod(), 2);
    // The row for a new code: nothing.
    ASSERT_EQ(f->GrDodKody->GetRows(), 3);
    naWierszu(2);
    EXPECT_EQ(Przycisk(f, "EtykietySpec")->GetText(), "Etykieta");
    EXPECT_FALSE(Przycisk(f, "UsunKod")->GetEnabled());
    PressKey(f->GrDodKody, VK_DELETE, {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(t->GetIloscKodowDod(), 2);
    // The code added now goes.
    naWierszu(1);
    EXPECT_TRUE(Przycisk(f, "UsunKod")->GetEnabled());
    PressKey(f->GrDodKody, VK_DELETE, {ssCtrl});
    Application->ProcessMessages();
    // One code is left and it is the stored one, so the delete removed the selected row and not
    // simply the first.
    ASSERT_EQ(t->GetIloscKodowDod(), 1);
    AnsiString kod;
    t->GetKodDod(0, kod);
    EXPECT_EQ(kod, "5900001000021");
  });
}

TEST_F(KartaPolecenia, F2SavesTheExtraCodesNameStillBeingTyped) {
  baza->ExecSQL(
      "insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
      " (10, '5900001000021', 'Sok 6 szt.', 1, 1, 0, 6)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->PgCtrl->SetActivePage(f->TsDodKody);
    TMCustomGrid* g = f->GrDodKody;
    f->AktywujKontrolke(g);
    g->SetSelRow(0);
    g->SetSelCol(1);
    Application->ProcessMessages();
    // The grid may have opened its in-place editor when the cell was selected, so it is switched
    // on only if it is still closed.
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    // Selects the old name, so the typing replaces it. Without this the new text could be added to
    // "Sok 6 szt.".
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "Sok zgrzewka");
    // The in-place editor is still open at this point. The name reaches the database only if the
    // save first takes over the text of the cell being edited.
    Zapisz(f, script);
  });
  EXPECT_EQ(Tekst("select Skrot from KodDod where TowId = 10"), "Sok zgrzewka");
}

TEST_F(KartaPolecenia, AnEditorDeletesAStoredCode) {
  baza->ExecSQL(
      "insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
      " (10, '5900001000021', 'Sok 6 szt.', 1, 1, 0, 6)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->PgCtrl->SetActivePage(f->TsDodKody);
    f->AktywujKontrolke(f->GrDodKody);
    f->GrDodKody->SetSelRow(0);
    f->UstawStan();
    EXPECT_EQ(Przycisk(f, "UsunKod")->GetText(), "Usuń kod dod");
    // The same key on a stored code that was refused to the user with code rights only works here
    // with the fixture's own rights. The difference lies in the rights, not in the grid.
    PressKey(f->GrDodKody, VK_DELETE, {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(t->GetIloscKodowDod(), 0);
    // Elsewhere the label is the main code's and nothing is deleted.
    f->AktywujKontrolke(f->EdNazwa);
    Application->ProcessMessages();
    f->UstawStan();
    EXPECT_EQ(Przycisk(f, "EtykietySpec")->GetText(), "Etykieta");
    EXPECT_FALSE(Przycisk(f, "UsunKod")->GetVisible());
  });
}

// ------------------------------------------------------------------ suppliers

TEST_F(KartaPolecenia, ASupplierTheHeadOfficeGaveIsKeptAndAnotherGoes) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Dostawca, Aktywny) values"
                " (50, 'Hurtownia Społem Kielce', 'Społem', 1, 1), (51, 'Tłocznia Łącka', 'Łącko', 1, 1)");
  // Both suppliers belong to item 10 and differ in Narzucany: 1 marks the one given by the head
  // office, and null stands for a supplier added locally.
  baza->ExecSQL("insert into Dostawca (KontrId, TowId, Narzucany) values (50, 10, 1), (51, 10, null)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->PgCtrl->SetActivePage(f->TsDostawcy);
    f->AktywujKontrolke(f->GrDostawcy);
    Application->ProcessMessages();
    TDmTRVListaKontrahentow* dostawcy = t->GetDostawcy();
    ASSERT_EQ(dostawcy->GetIlosc(), 2);
    // The order of the list is not taken for granted, so the imposed supplier's position is
    // searched for. UstawIndeks moves the list's current record and GetId reads it; the same index
    // is then used as the grid row.
    int narzucony = -1;
    for (int i = 0; i < 2; ++i) {
      dostawcy->UstawIndeks(i);
      if (dostawcy->GetId() == 50) narzucony = i;
    }
    f->GrDostawcy->SetSelRow(narzucony);
    f->UstawStan();
    EXPECT_EQ(Przycisk(f, "UsunKod")->GetText(), "Usuń z listy");
    script.AnswerBox(IDOK);
    PressKey(f->GrDostawcy, VK_DELETE, {ssCtrl});
    Application->ProcessMessages();
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("UWAGA", "Nie można usunąć dostawcy nadanego z centrali."));
    EXPECT_EQ(dostawcy->GetIlosc(), 2);
    // With exactly two suppliers, 1 - narzucony is the other row: 0 gives 1 and 1 gives 0. The
    // list still has two entries here because the first delete was refused.
    f->GrDostawcy->SetSelRow(1 - narzucony);
    f->UstawStan();
    PressKey(f->GrDostawcy, VK_DELETE, {ssCtrl});
    Application->ProcessMessages();
    ASSERT_EQ(dostawcy->GetIlosc(), 1);
    dostawcy->UstawIndeks(0);
    EXPECT_EQ(dostawcy->GetId(), 50);
  });
}

TEST_F(KartaPolecenia, EnterInTheEmptyLastSupplierRowAddsASupplier) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Dostawca, Aktywny) values"
                " (50, 'Hurtownia Społem Kielce', 'Społem', 1, 1), (51, 'Tłocznia Łącka', 'Łącko', 1, 1)");
  baza->ExecSQL("insert into Dostawca (KontrId, TowId) values (50, 10)");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->PgCtrl->SetActivePage(f->TsDostawcy);
    f->AktywujKontrolke(f->GrDostawcy);
    Application->ProcessMessages();
    // On a supplier's row Enter does nothing and the focus stays.
    f->GrDostawcy->SetSelRow(0);
    // No modal answer has been queued yet, so Enter on a filled row has to pass without opening
    // the pick list.
    PressKey(f->GrDostawcy, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_EQ(t->GetDostawcy()->GetIlosc(), 1);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->GrDostawcy);
    // Accepts the pick with whatever entry is current once the window has settled, which is why
    // the test checks the number of suppliers and not which one was added.
    script.OnModal([](TCustomForm* o) {
      Application->ProcessMessages();
      o->SetModalResult(mrOk);
    });
    f->GrDostawcy->SetSelRow(1);
    PressKey(f->GrDostawcy, VK_RETURN);
    Application->ProcessMessages();
    ASSERT_EQ(t->GetDostawcy()->GetIlosc(), 2);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->GrDostawcy);
  });
}

// ------------------------------------------------------------------ preferred till number

TEST_F(KartaPolecenia, CtrlEnterInThePluFieldSuggestsAndStaysEnterMovesOn) {
  // Numbers 1 and 2 are taken by other items, which makes 3 the lowest free number and also the
  // one after the highest.
  baza->ExecSQL("update Towar set PrefPLU = 1 where TowId = 12");
  baza->ExecSQL("update Towar set PrefPLU = 2 where TowId = 17");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->PgCtrl->SetActivePage(f->TsOpisDodatkowy);
    f->AktywujKontrolke(f->EdPrefPlu);
    Application->ProcessMessages();
    PressKey(f->EdPrefPlu, VK_RETURN, {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(t->GetPrefPLU(), 3);
    EXPECT_EQ(f->EdPrefPlu->GetText(), "3");
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdPrefPlu);
    // Plain Enter after the suggestion moves the focus on and keeps 3; it does not ask for another
    // number.
    PressKey(f->EdPrefPlu, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_NE(f->GetAktywnaKontrolka(), f->EdPrefPlu);
    EXPECT_EQ(t->GetPrefPLU(), 3);
  });
}

// ------------------------------------------------------------------ labels

TEST_F(KartaPolecenia, LabelsGoToTheContextsLabelSet) {
  // Without a set: the buttons are disabled and a new item requests nothing.
  t->Nowy();
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_FALSE(Przycisk(f, "EtykietySpec")->GetEnabled());
    EXPECT_FALSE(Przycisk(f, "EtykietaSys")->GetEnabled());
    EXPECT_EQ(Przycisk(f, "EtykietySpec")->ShortCutResult(), "Ctrl+F3, F3");
  });

  wykazy->Etykiety = new TTRVEtykiety(wykazy.get());
  TDmTRVDrukarkaEtykiet* sklep = wykazy->Etykiety->DodajDrukarke();
  sklep->Nazwa = "Drukarka sklepowa";
  sklep->Sterownik = "Etyk_Sklep";
  sklep->Buforowanie = 1000;
  // The occasions name the same driver string as the printer above, and that is how their labels
  // end up in its queue. Here a new item and the first on-demand label are connected.
  wykazy->Etykiety->EtykietaGdyNowyTowar->Sterownik = "Etyk_Sklep";
  wykazy->Etykiety->EtykietaNaZadanie1->Sterownik = "Etyk_Sklep";
  Ustaw({{96, "1"}});
  // Walks the printer's queue from the first record and lists the item ids, with -1 for a record
  // that has none. The queue's position is left at the end afterwards.
  auto kolejka = [&] {
    std::vector<int> w;
    for (sklep->DSKolejka->First(); !sklep->DSKolejka->GetEof(); sklep->DSKolejka->Next())
      w.push_back(sklep->fTowId->GetIsNull() ? -1 : sklep->fTowId->GetAsInteger());
    return w;
  };
  // F3 on a saved item: the special label of the main code.
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_TRUE(Przycisk(f, "EtykietySpec")->GetEnabled());
    Klawisz(f, f->EdNazwa, VK_F3);
  });
  EXPECT_EQ(kolejka().size(), 1u);

  t->Nowy();
  EXPECT_TRUE(Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    t->SetNazwa("Woda źródlana 1,5 l");
    t->SetKod("5900001000052");
    f->OdswiezKontrolki();
    Zapisz(f, script);
  }));
  // The queue still holds the label from F3, so the new item's label is the second entry. It
  // carries the id the item received when saved, so it was requested after the save and not
  // before.
  const std::vector<int> w = kolejka();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1], t->GetId());
}

TEST_F(KartaPolecenia, TheLabelCarriesThePriceStillBeingTyped) {
  wykazy->Etykiety = new TTRVEtykiety(wykazy.get());
  TDmTRVDrukarkaEtykiet* sklep = wykazy->Etykiety->DodajDrukarke();
  sklep->Nazwa = "Drukarka sklepowa";
  sklep->Sterownik = "Etyk_Sklep";
  sklep->Buforowanie = 1000;
  wykazy->Etykiety->EtykietaNaZadanie1->Sterownik = "Etyk_Sklep";
  Ustaw({{96, "1"}});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->MEdCenaDet);
    Application->ProcessMessages();
    for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
    TypeText(f, "12,34");
    // F3 is pressed with the focus still in the price editor. The label can show 12,34 only if the
    // command takes over the typed text before it copies the item.
    PressKey(f, VK_F3);
    Application->ProcessMessages();
  });
  // The queued label holds the item as it was at the key.
  sklep->DSKolejka->First();
  ASSERT_FALSE(sklep->DSKolejka->GetEof());
  // The queue record carries a pointer to a copy of the item made for the label. It is treated as
  // a TObject first, and dynamic_cast then yields null if the object is of another class, which
  // the next line catches.
  auto* migawka = dynamic_cast<TTRVTowarDlaEtykiety*>(static_cast<TObject*>(sklep->DSKolejka->GetData()));
  ASSERT_NE(migawka, nullptr);
  EXPECT_NEAR(static_cast<double>(migawka->CenaDet), 12.34, 1e-9);
}

TEST_F(KartaPolecenia, TheSystemLabelCarriesTheNameAndPriceStillBeingTyped) {
  wykazy->Etykiety = new TTRVEtykiety(wykazy.get());
  TDmTRVDrukarkaEtykiet* sklep = wykazy->Etykiety->DodajDrukarke();
  sklep->Nazwa = "Drukarka sklepowa";
  sklep->Sterownik = "Etyk_Sklep";
  sklep->Buforowanie = 1000;
  wykazy->Etykiety->EtykietaNaZadanie2->Sterownik = "Etyk_Sklep";
  Ustaw({{96, "1"}});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->EdNazwa);
    Application->ProcessMessages();
    // The whole name is selected instead of being erased with ten Backspaces and Deletes, since
    // "Sok jabłkowy 1 l" has more than ten characters and part of it could remain.
    f->EdNazwa->SelectAll();
    TypeText(f, "Sok jabłkowy 2 l");
    PressKey(f, VK_F3, {ssCtrl});
    Application->ProcessMessages();
    f->AktywujKontrolke(f->MEdCenaDet);
    Application->ProcessMessages();
    for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
    TypeText(f, "12,34");
    // The second label is asked for in the same opening of the card, with nothing saved in
    // between. It must carry the new name and the new price, while the first one keeps the price
    // 10.
    PressKey(f, VK_F3, {ssCtrl});
    Application->ProcessMessages();
  });
  // Each queued label holds the item as it was at its key.
  std::vector<TTRVTowarDlaEtykiety*> migawki;
  for (sklep->DSKolejka->First(); !sklep->DSKolejka->GetEof(); sklep->DSKolejka->Next())
    migawki.push_back(dynamic_cast<TTRVTowarDlaEtykiety*>(static_cast<TObject*>(sklep->DSKolejka->GetData())));
  ASSERT_EQ(migawki.size(), 2u);
  ASSERT_NE(migawki[0], nullptr);
  ASSERT_NE(migawki[1], nullptr);
  EXPECT_EQ(std::string(migawki[0]->Nazwa), "Sok jabłkowy 2 l");
  EXPECT_NEAR(static_cast<double>(migawki[0]->CenaDet), 10, 1e-9);
  EXPECT_EQ(std::string(migawki[1]->Nazwa), "Sok jabłkowy 2 l");
  EXPECT_NEAR(static_cast<double>(migawki[1]->CenaDet), 12.34, 1e-9);
}

TEST_F(KartaPolecenia, CtrlF5CountsTheMarginsFromThePurchasePriceStillBeingTyped) {
  // Sets the pricing factory aside and puts it back in the destructor, so it is restored also when
  // the ASSERT further down leaves the test early.
  struct Marzowniki {
    TTRVFabrykaMarzownikow poprzednie = UstawFabrykeMarzownikow({});
    ~Marzowniki() { UstawFabrykeMarzownikow(poprzednie); }
  } marzowniki;
  ZainstalujMarzownikiTowarow();
  baza->ExecSQL("update Asort set Marza = 0.25, OpcjaMarzy = 1 where AsId = 3");
  // The retail price the assortment's margin gives on a purchase price, once
  // accepted by Enter (wpisz false: the price stays as stored).
  auto cena = [&](bool enter, bool wpisz) {
    Extended wynik = 0;
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      f->PgCtrl->SetActivePage(f->TsCeny);
      f->AktywujKontrolke(f->MEdCenaEw);
      Application->ProcessMessages();
      if (wpisz) {
        for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
        for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
        TypeText(f, "8,40");
        if (enter) PressKey(f, VK_RETURN);
        // Enter may have moved the focus on, so it is brought back. Ctrl+F5 is then pressed from
        // the same editor in all three runs, and the only difference is whether the typed price
        // had been accepted.
        f->AktywujKontrolke(f->MEdCenaEw);
        Application->ProcessMessages();
      }
      PressKey(f, VK_F5, {ssCtrl});
      Application->ProcessMessages();
      wynik = f->GetTowar()->GetCenaDet();
      EXPECT_NEAR(static_cast<double>(f->GetTowar()->GetCenaEw()), wpisz ? 8.4 : 7, 1e-9);
      // Cancelling keeps the database at the purchase price 7, so the runs do not influence one
      // another.
      f->SetModalResult(mrCancel);
    });
    return static_cast<double>(wynik);
  };
  const double zPrzyjetej = cena(true, true);
  // Makes the comparison below mean something: if the price did not depend on the purchase price
  // at all, an uncommitted 8,40 would give an equal result too.
  ASSERT_NE(zPrzyjetej, cena(false, false));
  EXPECT_NEAR(cena(false, true), zPrzyjetej, 1e-9);
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(KartaPolecenia, ASavedItemRequestsThePriceChangeLabelOnlyWhenItsRetailPriceChanged) {
  // A shop's back office (program kind 3) compares the stored retail price.
  Prawa({60});
  // The item and the lists built on the old database object go first. Only then is baza replaced,
  // which destroys the old object before the new one connects to the same trv.db, so the rows
  // inserted by SetUp are still there.
  t.reset();
  wykazy.reset();
  baza = std::make_unique<TTRVBazaDanych>(3, "test");
  baza->Polacz((tmp.Path() / "trv.db").string(), 3, "", "", false);
  Prawa({11, 12, 13, 26, 67, 68, 77, 78, 94});
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  // The lists are a new object on a new connection, so the settings the test depends on are given
  // again instead of relying on what was set through the old ones.
  Ustaw({{0, "0"}, {59, "0"}, {22, "0"}, {23, "0"}, {49, "0"}, {96, "1"}, {97, "1"}});
  t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  wykazy->Etykiety = new TTRVEtykiety(wykazy.get());
  TDmTRVDrukarkaEtykiet* sklep = wykazy->Etykiety->DodajDrukarke();
  sklep->Nazwa = "Drukarka sklepowa";
  sklep->Sterownik = "Etyk_Sklep";
  sklep->Buforowanie = 1000;
  wykazy->Etykiety->EtykietaGdyZmianaCeny->Sterownik = "Etyk_Sklep";
  auto kolejka = [&] {
    std::vector<int> w;
    for (sklep->DSKolejka->First(); !sklep->DSKolejka->GetEof(); sklep->DSKolejka->Next())
      w.push_back(sklep->fTowId->GetIsNull() ? -1 : sklep->fTowId->GetAsInteger());
    return w;
  };
  // Saved with the same price: no label.
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) { Zapisz(f, script); }));
  EXPECT_TRUE(kolejka().empty());
  // A new retail price: the price-change label of the item.
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    t->SetCenaDet(11);
    // The price was set on the item directly, so the editors still show the old one. Refreshing
    // them before the save keeps a stale 10 from being on the card when F2 is pressed.
    f->OdswiezKontrolki();
    Zapisz(f, script);
  }));
  EXPECT_DOUBLE_EQ(Liczba("select CenaDet from Towar where TowId = 10"), 11);
  EXPECT_EQ(kolejka(), std::vector<int>{10});
}

// ------------------------------------------------------------------ tabs and switches

TEST_F(KartaPolecenia, CtrlTabDoesWhatF11Does) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    ASSERT_EQ(f->PgCtrl->GetActivePage(), f->TsCeny);
    Klawisz(f, f->EdNazwa, VK_F11);
    // The tab F11 leads to is remembered, not named: the point is that Ctrl+Tab reaches the same
    // one, and that the Shift variants come back from it.
    TTabSheet* poF11 = f->PgCtrl->GetActivePage();
    EXPECT_NE(poF11, f->TsCeny);
    Klawisz(f, f->EdNazwa, VK_F11, {ssShift});
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsCeny);
    Klawisz(f, f->EdNazwa, VK_TAB, {ssCtrl});
    EXPECT_EQ(f->PgCtrl->GetActivePage(), poF11);
    Klawisz(f, f->EdNazwa, VK_TAB, {ssCtrl, ssShift});
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsCeny);
    // The tab keys.
    const std::pair<WORD, TTabSheet*> klawisze[] = {
        {VK_F6, f->TsOpisDodatkowy}, {VK_F7, f->TsStany}, {VK_F8, f->TsDodKody}, {VK_F9, f->TsDostawcy},
        {VK_F5, f->TsCeny},
    };
    for (const auto& [k, strona] : klawisze) {
      Klawisz(f, f->EdNazwa, k);
      EXPECT_EQ(f->PgCtrl->GetActivePage(), strona) << strona->GetName();
    }
  });
}

TEST_F(KartaPolecenia, WithTheHeadOfficeManagingGoodsTheKeysUseItsPriceTab) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // Leaves the price tab first, so the F5 that follows has to switch pages. With the head office
    // managing goods it lands on TsCenyEmp where it would otherwise open TsCeny.
    Klawisz(f, f->EdNazwa, VK_F7);
    ASSERT_EQ(f->PgCtrl->GetActivePage(), f->TsStany);
    Klawisz(f, f->EdNazwa, VK_F5);
    ASSERT_EQ(f->PgCtrl->GetActivePage(), f->TsCenyEmp);
    // The item's delivery history.
    std::string historia;
    script.OnModal([&](TCustomForm* o) {
      historia = o->GetCaption();
      o->SetModalResult(mrCancel);
    });
    Klawisz(f, f->EdNazwa, VK_F6, {ssCtrl});
    // A search backwards from position 0 can match only at the very start, so this tests the
    // beginning of the caption and leaves the rest, which depends on the item, open.
    EXPECT_EQ(historia.rfind("Historia dostaw towaru", 0), 0u) << historia;
    // The price schedule of the item.
    script.OnModal([](TCustomForm* o) { o->SetModalResult(mrCancel); });
    Klawisz(f, f->EdNazwa, VK_F12, {ssCtrl});
    ASSERT_FALSE(script.modalForms.empty());
  });
}

TEST_F(KartaPolecenia, F12SwitchesThePriceSetOnlyDuringAPromotion) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    const bool przed = f->PokazCenyPromocyjne;
    Klawisz(f, f->EdNazwa, VK_F12);
    EXPECT_EQ(f->PokazCenyPromocyjne, przed);
  });
  // The note puts the item into a promotion: the card now opens on the promotional set, and F12
  // turns to the regular prices. Without the note the same key left the set as it was.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 2, '1;S;12;11;11.5;13')");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_TRUE(f->PokazCenyPromocyjne);
    Klawisz(f, f->EdNazwa, VK_F12);
    EXPECT_FALSE(f->PokazCenyPromocyjne);
    EXPECT_TRUE(f->SbCenyZwykle->GetDown());
  });
}

// ------------------------------------------------------------------ context handlers

TEST_F(KartaPolecenia, ContextHandlersNeedTheItemTheHandlerAndTheRight) {
  std::vector<int> obroty;
  // Only this handler is assigned. The button for it appears, while "Kontrakty", which has none,
  // stays hidden.
  wykazy->OnObrotTowaru = [&](int towId) { obroty.push_back(towId); };
  Prawa({11, 13});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_TRUE(Przycisk(f, "Obrot")->GetVisible());
    // Three conditions show in different ways: a missing handler or an unsaved item hides the
    // button, a missing right leaves it visible but disabled. The key follows the button, so
    // nothing is recorded here.
    EXPECT_FALSE(Przycisk(f, "Obrot")->GetEnabled());
    EXPECT_FALSE(Przycisk(f, "Kontrakty")->GetVisible());
    Klawisz(f, f->EdNazwa, 'O', {ssCtrl});
  });
  EXPECT_TRUE(obroty.empty());
  Prawa({11, 10});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_TRUE(Przycisk(f, "Obrot")->GetEnabled());
    Klawisz(f, f->EdNazwa, 'O', {ssCtrl});
  });
  EXPECT_EQ(obroty, std::vector<int>{10});
  t->Nowy();
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) { EXPECT_FALSE(Przycisk(f, "Obrot")->GetVisible()); });
}

// ------------------------------------------------------------------ package and producer

TEST_F(KartaPolecenia, ThePackagePickNeverOffersTheItemItself) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, TypTowaru, Stawka, CenaDet, Aktywny, Zmiana) values"
                " (13, 'Skrzynka plastikowa', '5900004000011', 1, -1, 12, 1, 45000.5)");
  Edytuj(12, [&](TFmTRVFormularzTowaru* f) {
    // Del without a package does nothing.
    Klawisz(f, f->EdPowiazanie, VK_DELETE);
    EXPECT_EQ(t->GetOpakId(), -1);
    std::vector<int> oferowane;
    script.OnModal([&](TCustomForm* o) {
      Application->ProcessMessages();
      // The ids are read while the pick is open, when the list holds what the user is offered.
      // Znajdz then moves the list to item 13, and mrOk takes the record it stands on.
      oferowane = IdyListy(f->ListaTowarow);
      ASSERT_TRUE(f->ListaTowarow->Znajdz(13, -1));
      o->SetModalResult(mrOk);
    });
    Click(f->SbPowiazanie);
    Application->ProcessMessages();
    EXPECT_EQ(oferowane, std::vector<int>{13});
    EXPECT_EQ(t->GetOpakId(), 13);
    EXPECT_EQ(f->EdPowiazanie->GetText(), "Skrzynka plastikowa");
    // Del in the field clears it.
    Klawisz(f, f->EdPowiazanie, VK_DELETE);
    EXPECT_EQ(t->GetOpakId(), -1);
    // "Bez opakowania" clears it as well.
    t->SetOpakId(13);
    // mrAll is the result that stands for choosing nothing, distinct from mrCancel: it clears the
    // field to -1, where a cancel would keep the previous package.
    script.OnModal([](TCustomForm* o) { o->SetModalResult(mrAll); });
    Click(f->SbPowiazanie);
    EXPECT_EQ(t->GetOpakId(), -1);
  });
}

TEST_F(KartaPolecenia, WithoutAProducerChoiceTheProducerIsClearedAndCancelKeepsIt) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Producent, Aktywny) values"
                " (30, 'Tłocznia Sądecka', 'Tłocznia', 1, 1), (31, 'Sady Grójeckie', 'Sady', 1, 1)");
  baza->ExecSQL("update Towar set Producent = 30 where TowId = 10");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The three ways out of the pick in turn: mrCancel keeps producer 30, mrOk takes the record
    // the list was moved to, and mrAll stores -1 and empties the shown name.
    script.OnModal([](TCustomForm* o) { o->SetModalResult(mrCancel); });
    Click(f->SbProducent);
    EXPECT_EQ(t->GetProducent(), 30);
    script.OnModal([&](TCustomForm* o) {
      Application->ProcessMessages();
      ASSERT_TRUE(f->ListaKontrahentow->Znajdz(31, -1));
      o->SetModalResult(mrOk);
    });
    Click(f->SbProducent);
    EXPECT_EQ(t->GetProducent(), 31);
    script.OnModal([](TCustomForm* o) { o->SetModalResult(mrAll); });
    Click(f->SbProducent);
    EXPECT_EQ(t->GetProducent(), -1);
    EXPECT_EQ(f->EdProducent->GetText(), "");
  });
}

TEST_F(KartaPolecenia, TheSpeedButtonsAKeyActsOnShowItsPicture) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Producent, Aktywny) values"
                " (30, 'Tłocznia Sądecka', 'Tłocznia', 1, 1)");
  baza->ExecSQL("update Towar set Producent = 30 where TowId = 10");
  Prawa({1, 7, 11, 13, 26});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // Copies the six picture indexes the card keeps for its speed buttons into a vector, so a
    // whole state can be compared at once and printed when it differs.
    auto indeksy = [f] { return std::vector<int>(f->IndeksyIkonPrzyciskow, f->IndeksyIkonPrzyciskow + 6); };
    // EdSkrot gives the resting state 0, 0, 2, 2, 4, 6. Each of the other fields raises exactly
    // one position by one: the producer the first, the package the second, the unit the third and
    // the category the fourth.
    const std::pair<TWinControl*, std::vector<int>> przypadki[] = {
        {f->EdSkrot, {0, 0, 2, 2, 4, 6}},    {f->CbJM, {0, 0, 3, 2, 4, 6}},
        {f->CbKategoria, {0, 0, 2, 3, 4, 6}}, {f->EdProducent, {1, 0, 2, 2, 4, 6}},
        {f->EdPowiazanie, {0, 1, 2, 2, 4, 6}},
    };
    for (const auto& [k, oczekiwane] : przypadki) {
      f->AktywujKontrolke(k);
      Application->ProcessMessages();
      f->UstawStan();
      EXPECT_EQ(indeksy(), oczekiwane) << k->GetName();
      // The producer is deleted inside the loop because Del acts on the focused field. The package
      // field, checked last, expects the first index at 0 again.
      if (k == f->EdProducent) {
        EXPECT_TRUE(Przycisk(f, "Kasuj")->GetEnabled());
        CheckWindow(f, "FmTRVFormularzTowaru-producent");
        // Del clears the producer.
        PressKey(f->EdProducent, VK_DELETE);
        Application->ProcessMessages();
        EXPECT_EQ(t->GetProducent(), -1);
        EXPECT_EQ(f->EdProducent->GetText(), "");
      }
    }
  });
}

TEST_F(KartaPolecenia, ASpeedButtonsPictureIsRedrawnOnlyWhenItsStateChanges) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    TBitmap* glyph = f->SbKasujProducenta->GetGlyph();
    auto oznaczony = [glyph] { return glyph->ToImage().pixelColor(0, 0) == QColor(255, 0, 0); };
    f->AktywujKontrolke(f->EdSkrot);
    Application->ProcessMessages();
    f->UstawStan();
    ASSERT_EQ(f->IndeksyIkonPrzyciskow[0], 0);
    // Paints a red corner into the button's picture as a marker. A redraw would wipe it out, so
    // the pixel tells whether the picture was drawn again even when the index is the same.
    glyph->GetCanvas()->GetBrush()->SetColor(clRed);
    glyph->GetCanvas()->FillRect(Rect(0, 0, 2, 2));
    ASSERT_TRUE(oznaczony());
    // Another field that leaves the picture as it was: not drawn again.
    f->AktywujKontrolke(f->EdNazwa);
    Application->ProcessMessages();
    f->UstawStan();
    EXPECT_TRUE(oznaczony());
    // The producer's field: the other picture is drawn.
    f->AktywujKontrolke(f->EdProducent);
    Application->ProcessMessages();
    f->UstawStan();
    EXPECT_EQ(f->IndeksyIkonPrzyciskow[0], 1);
    EXPECT_FALSE(oznaczony());
  });
}

// ------------------------------------------------------------------ assortment and Enter

TEST_F(KartaPolecenia, EnterInTheAssortmentOpensThePickAndMovesOnAfterAChoice) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (5, 'Soki')");
  // Queues the answer for the next pick: a negative id cancels it, another id moves the list there
  // and accepts. It has to be called before each Enter, because the key returns only after the
  // pick is closed.
  auto wybierz = [&](TFmTRVFormularzTowaru* f, int asId) {
    script.OnModal([f, asId](TCustomForm* o) {
      Application->ProcessMessages();
      if (asId < 0) {
        o->SetModalResult(mrCancel);
        return;
      }
      ASSERT_TRUE(f->ListaAsortymentow->Znajdz(asId, -1));
      o->SetModalResult(mrOk);
    });
  };
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->EdAsortyment);
    Application->ProcessMessages();
    // Esc in the pick: the focus stays.
    wybierz(f, -1);
    PressKey(f->EdAsortyment, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdAsortyment);
    EXPECT_EQ(t->GetAsId(), 3);
    // Ctrl+Enter: chosen, and the focus still stays.
    wybierz(f, 5);
    // Ctrl+Enter and Enter open the same pick and store the choice alike; they differ in what
    // happens to the focus afterwards.
    PressKey(f->EdAsortyment, VK_RETURN, {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(t->GetAsId(), 5);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdAsortyment);
    // Enter: chosen, the focus moves on.
    wybierz(f, 3);
    PressKey(f->EdAsortyment, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_EQ(t->GetAsId(), 3);
    EXPECT_EQ(f->EdAsortyment->GetText(), "Napoje");
    EXPECT_NE(f->GetAktywnaKontrolka(), f->EdAsortyment);
  });
}

TEST_F(KartaPolecenia, ANewItemsAssortmentTakesItsMarginsWhileTheToggleIsDown) {
  // Puts the current pricing factory aside so that the program's own one can supply the
  // assortment's margins. It is given back on the last line of the test.
  const TTRVFabrykaMarzownikow marzowniki = UstawFabrykeMarzownikow({});
  ZainstalujMarzownikiTowarow();
  baza->ExecSQL("insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy) values (6, 'Soki tłoczone', 0.35, 1)");
  for (bool wcisniety : {false, true}) {
    t->Nowy();
    t->SetCenaEw(10);
    t->SetMarza(0.2L);
    Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
      // The toggle is set before the assortment is chosen, as it decides what the choice does:
      // pressed, the item takes the assortment's 0.35; released, it keeps the 0.2 set above.
      f->SbAsortMarza->SetDown(wcisniety);
      script.OnModal([f](TCustomForm* o) {
        Application->ProcessMessages();
        ASSERT_TRUE(f->ListaAsortymentow->Znajdz(6, -1));
        o->SetModalResult(mrOk);
      });
      Click(f->SbAsortyment);
      EXPECT_EQ(t->GetAsId(), 6);
      EXPECT_NEAR(static_cast<double>(t->GetMarza()), wcisniety ? 0.35 : 0.2, 1e-9) << wcisniety;
    });
  }
  UstawFabrykeMarzownikow(marzowniki);
}

TEST_F(KartaPolecenia, EnterInTheCkuFieldAtAChainsHeadOfficeGivesTheDefaultCode) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  // Gives another item the code C000001, so the proposal for item 10 must be a different one.
  baza->ExecSQL("update Towar set CKU = 'C000001' where TowId = 12");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->EdCKU);
    Application->ProcessMessages();
    PressKey(f->EdCKU, VK_RETURN);
    Application->ProcessMessages();
    const AnsiString cku = t->GetCKU();
    EXPECT_FALSE(Trim(cku).empty());
    EXPECT_NE(cku, "C000001");
    EXPECT_EQ(f->EdCKU->GetText(), cku);
    // With a code already there Enter simply moves on.
    f->AktywujKontrolke(f->EdCKU);
    Application->ProcessMessages();
    PressKey(f->EdCKU, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_EQ(t->GetCKU(), cku);
    EXPECT_NE(f->GetAktywnaKontrolka(), f->EdCKU);
  });
}

// ------------------------------------------------------------------ goods set, picture, article keys

TEST_F(KartaPolecenia, EnterInTheDescriptionFieldOfTheSettingPicksAGoodsSet) {
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values"
                " (1001, 1, 'Grill ogrodowy', 'Węgiel drzewny i rozpałka'),"
                " (1001, 1, 'Zestaw kawowy', 'Filiżanki i spodeczki')");
  Ustaw({{49, "2"}});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    ASSERT_EQ(f->PoleKompletu, 2);
    f->PgCtrl->SetActivePage(f->TsOpisDodatkowy);
    // Another description field: Enter only moves on.
    const size_t okna = script.modalForms.size();
    Klawisz(f, f->EdOpis1, VK_RETURN);
    EXPECT_EQ(script.modalForms.size(), okna);
    EXPECT_NE(f->GetAktywnaKontrolka(), f->EdOpis1);
    // The set's field: Esc in the pick keeps the focus and the text.
    script.OnModal([](TCustomForm* o) {
      // Confirms that the window is the set pick before any key is sent to it; the following Esc
      // would close other dialogs as well.
      ASSERT_NE(dynamic_cast<TFmTRVWykazKompletow*>(o), nullptr);
      Application->ProcessMessages();
      PressKey(o, VK_ESCAPE);
    });
    Klawisz(f, f->EdOpis2, VK_RETURN);
    EXPECT_EQ(script.modalForms.size(), okna + 1);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdOpis2);
    EXPECT_EQ(t->GetOpis2(), "");
    // A choice: stored, shown, and the focus moves on.
    script.OnModal([](TCustomForm* o) {
      Application->ProcessMessages();
      PressKey(o, VK_F2);
    });
    // F2 in the pick accepts the row it opened on, "Grill ogrodowy". The text goes both to the
    // item and to the field, and only now does the focus move on.
    Klawisz(f, f->EdOpis2, VK_RETURN);
    EXPECT_EQ(t->GetOpis2(), "Grill ogrodowy");
    EXPECT_EQ(f->EdOpis2->GetText(), "Grill ogrodowy");
    EXPECT_NE(f->GetAktywnaKontrolka(), f->EdOpis2);
  });
}

TEST_F(KartaPolecenia, CtrlAPicksTheArticleAndCtrlF11OpensThePicture) {
  Ustaw({{59, "1"}});
  const std::filesystem::path zdjecia = tmp.Path() / "zdjecia";
  // The folder is created before its path is stored as KatalogZdjec, so the setting points at a
  // directory that exists when the card is opened.
  std::filesystem::create_directories(zdjecia);
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Baza', 'KatalogZdjec', '" +
                zdjecia.string() + "')");
  Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    ASSERT_EQ(t->GetArtId(), 4);
    // Outside the name the key does nothing.
    const size_t okna = script.modalForms.size();
    Klawisz(f, f->EdSkrot, 'A', {ssCtrl});
    EXPECT_EQ(script.modalForms.size(), okna);
    // In the name: the pick; "Bez wyboru" clears the article.
    script.OnModal([](TCustomForm* o) {
      Application->ProcessMessages();
      o->SetModalResult(mrAll);
    });
    // The same key that did nothing in the short name opens the pick from the name field. The
    // result mrAll then sets the article to -1.
    Klawisz(f, f->EdNazwa, 'A', {ssCtrl});
    EXPECT_EQ(script.modalForms.size(), okna + 1);
    EXPECT_EQ(t->GetArtId(), -1);
    // The picture's dialog; closed, the picture stays as it was.
    std::string tytul;
    script.OnModal([&](TCustomForm* o) {
      tytul = o->GetCaption();
      o->SetModalResult(mrCancel);
    });
    Klawisz(f, f->EdSkrot, VK_F11, {ssCtrl});
    EXPECT_EQ(tytul, "Zdjęcie towaru");
    AnsiString zdjecie;
    t->GetZdjecie(zdjecie);
    EXPECT_EQ(zdjecie, "");
  });
}

// ------------------------------------------------------------------ article

TEST_F(KartaPolecenia, RemovingTheItemFromItsArticleClearsTheCardsArticle) {
  Ustaw({{59, "1"}});
  // The cancelled pass comes first, as it leaves the database untouched. The saved one detaches
  // item 20 for good, so a pass after it could not start with article 4.
  for (bool zapis : {false, true}) {
    Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
      ASSERT_EQ(t->GetArtId(), 4);
      script.OnModal([&](TCustomForm* o) {
        auto* fa = dynamic_cast<TFmTRVFormularzElementu*>(o);
        ASSERT_NE(fa, nullptr);
        Application->ProcessMessages();
        if (!zapis) {
          o->SetModalResult(mrCancel);
          return;
        }
        // The item is detached on the article that the inner window edits, not on the card's own
        // item. The card learns of it only after that window was saved and closed, which the check
        // below covers.
        static_cast<TDmTRVArtykul*>(fa->Element)->OdlaczTowar(20);
        script.AnswerBox(IDYES);
        PressKey(o, VK_F2);
        Application->ProcessMessages();
      });
      Click(f->SbPokazArtykul);
      Application->ProcessMessages();
      EXPECT_EQ(t->GetArtId(), zapis ? -1 : 4) << zapis;
    });
  }
}

// ------------------------------------------------------------------ gastronomy set pattern

class KartaZestawu : public KartaPolecenia {
protected:
  // Adds a gastronomy set to the base data: item 30 is of kind 5 and costs 30 net, and its pattern
  // has two components at 8.50 and 24.90, each with a default dish. Together they cost 33.40
  // gross.
  void SetUp() override {
    KartaPolecenia::SetUp();
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, SledzPartii, Stawka, CenaDet, CenaHurt,"
        " CenaDod, CenaNoc, Aktywny, Zmiana) values"
        " (30, 'Zestaw obiadowy dnia', 'Zestaw dnia', '2000000000305', 3, 1, 0, 5, 800, 30, 30, 30, 30, 1, 45000.5),"
        " (31, 'Zupa pomidorowa', 'Zupa', '2000000000312', 3, 1, 0, 0, 800, 8, 8, 8, 8, 1, 45000.5),"
        " (32, 'Kotlet schabowy', 'Schabowy', '2000000000329', 3, 1, 0, 0, 800, 23, 23, 23, 23, 1, 45000.5)");
    baza->ExecSQL(
        "insert into SkladnikWzorca (SkWzId, TowIdWzorca, Nazwa, Kolejnosc, Ilosc, Cena, Obowiazkowy, Aktywny) "
        "values (101, 30, 'Zupa dnia', 0, 1, 8.5, 1, 1), (102, 30, 'Danie główne', 1, 1, 24.9, 1, 1)");
    baza->ExecSQL("insert into TowarSkladnika (SkWzId, TowId, Kolejnosc, Domyslny) values (101, 31, 0, 1),"
                  " (102, 32, 0, 1)");
  }
  // Ctrl+W on the gastronomy tab; the set editor ends with wynik.
  void Wzorzec(TFmTRVFormularzTowaru* f, int wynik) {
    // ASSERT leaves only this helper, which has to return void for that, and not the calling step.
    // The window count is taken after the answer is queued and must grow by one, which proves that
    // Ctrl+W really opened the editor.
    Klawisz(f, f->EdNazwa, VK_F9, {ssCtrl});
    ASSERT_EQ(f->PgCtrl->GetActivePage(), f->TsGastro);
    script.OnModal([wynik](TCustomForm* o) { o->SetModalResult(wynik); });
    const size_t przed = script.modalForms.size();
    PressKey(f, 'W', {ssCtrl});
    Application->ProcessMessages();
    EXPECT_EQ(script.modalForms.size(), przed + 1);
  }
};

TEST_F(KartaZestawu, ASavedPatternRewritesTheRetailPriceOnlyWithItsRightAndWithoutALock) {
  // 8.50 + 24.90 gross at 8 %.
  const double netto = static_cast<double>(NettoZBrutto(800, 33.4L));
  struct Przypadek {
    std::vector<int> prawa;
    bool blokada;
    int wynik;
    bool nowaCena;
  };
  // With right 90 an accepted pattern changes the price and a cancelled one does not; right 11
  // alone leaves it at 30. Right 68 does not help once the price is locked. The locked case stands
  // last, since its chain settings stay switched on.
  const Przypadek przypadki[] = {
      {{11, 90}, false, mrCancel, false},
      {{11, 90}, false, mrOk, true},
      {{11}, false, mrOk, false},
      {{11, 68}, true, mrOk, false},
  };
  for (const Przypadek& p : przypadki) {
    if (p.blokada) {
      // The head office's lock holds for a central item in a chain's shop.
      wykazy->IloscSklepowWSieci = 5;
      Ustaw({{220, "1"}});
      baza->ExecSQL("update Towar set CKU = 'C000030' where TowId = 30");
    }
    // A case that rewrote the price has stored it, so 30 is put back together with the lock flag
    // before the next one.
    baza->ExecSQL("update Towar set CenaDet = 30, BlokCenSp = " + std::to_string(p.blokada ? 1 : 0) +
                  " where TowId = 30");
    Prawa(p.prawa);
    Edytuj(30, [&](TFmTRVFormularzTowaru* f) {
      Wzorzec(f, p.wynik);
      EXPECT_NEAR(static_cast<double>(t->GetCenaDet()), p.nowaCena ? netto : 30, 0.0001);
    });
    // Stored at once, also when the card is cancelled.
    EXPECT_NEAR(Liczba("select CenaDet from Towar where TowId = 30"), p.nowaCena ? netto : 30, 0.0001)
        << p.prawa.back() << p.blokada << p.wynik;
  }
}

TEST_F(KartaZestawu, ANewSetIsSavedBeforeItsPatternAndTheCardStaysOpen) {
  t->Nowy();
  // The kind is set before the card opens, so the gastronomy tab that the helper insists on is
  // there from the start.
  t->SetRodzajTowaru(5);
  script.AnswerBox(IDYES);  // save before the pattern
  script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
  // The card is closed with Esc afterwards; the item stays saved.
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    t->SetNazwa("Zestaw śniadaniowy");
    t->SetKod("2000000000404");
    f->OdswiezKontrolki();
    Wzorzec(f, mrCancel);
    // The item got its id while the card was still open: it no longer counts as new, the caption
    // shows the id, and mrNone means the save did not close the card.
    EXPECT_FALSE(t->CzyNowy());
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(f->GetCaption(), "Towar [" + std::to_string(t->GetId()) + "]");
  });
  ASSERT_GE(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Uwaga",
                        "Przed edycją wzorca należy zapisać towar.\r\nWykonać zapis towaru i wejść do edycji wzorca?"));
  EXPECT_EQ(Tekst("select Nazwa from Towar where TowId = " + std::to_string(t->GetId())), "Zestaw śniadaniowy");
}

TEST_F(KartaZestawu, DuringAPromotionTheRegularPriceIsRewritten) {
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (30, 2, '30;S;31;31;31;31')");
  Edytuj(30, [&](TFmTRVFormularzTowaru* f) { Wzorzec(f, mrOk); });
  // During the promotion the row holds the promotional price, which must stay 30. The regular
  // price sits in the third part of the note and goes from 31 to 33.40 / 1.08; only its first
  // digits are compared, so the rounding beyond them is left open.
  EXPECT_DOUBLE_EQ(Liczba("select CenaDet from Towar where TowId = 30"), 30);
  const std::string notatka = Tekst("select Tekst from Notatki where TowId = 30 and Kolejnosc = 2");
  EXPECT_EQ(notatka.substr(0, 10), "30;S;30.92") << notatka;
}

}  // namespace

// ------------------------------------------------------------------ carton contents

class KartaKartonu : public KartaPolecenia {
protected:
  // Item 40 has kind 3, a carton, and no content pattern yet. That is the state in which the card
  // asks about its contents after closing.
  void SetUp() override {
    KartaPolecenia::SetUp();
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, SledzPartii, Stawka, CenaDet, Aktywny,"
        " Zmiana) values (40, 'Karton soku jabłkowego 12 x 1 l', 'Karton soku', '5900001000045', 3, 1, 0, 3, 2300,"
        " 120, 1, 45000.5)");
  }
  // A content pattern of the carton with one more line.
  void Wzorzec(int wzId, const char* nazwa) {
    // A content pattern describes unpacking: the carton itself goes out with quantity 1 in the
    // minus column, and 12 pieces of item 10 come in. The first line ties the pattern to the
    // carton.
    baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa) values (" + std::to_string(wzId) + ", 0, '" + nazwa +
                  "')");
    baza->ExecSQL("insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (" +
                  std::to_string(wzId) + ", 1, 40, 0, 1), (" + std::to_string(wzId) + ", 2, 10, 12, 0)");
  }
};

TEST_F(KartaKartonu, OnlyASavedCartonAsksForItsContents) {
  // Other items close without a question.
  Edytuj(10, [](TFmTRVFormularzTowaru*) {});
  // A new item of the carton kind that is closed without saving must not be asked about either,
  // since there is no stored carton to describe.
  t->Nowy();
  t->SetRodzajTowaru(3);
  Edytuj(-1, [](TFmTRVFormularzTowaru*) {});
  EXPECT_TRUE(script.boxes.empty());
  // A saved carton without a pattern: No closes at once.
  script.AnswerBox(IDNO);
  const size_t okna = script.modalForms.size();
  Edytuj(40, [](TFmTRVFormularzTowaru*) {});
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Zawartość kartonu",
                "Nie zdefiniowano jeszcze zawartości kartonu.\r\nCzy chcesz teraz zdefiniować zawartość kartonu ?"));
  // The card accounts for the one extra window, so answering No did not open the pattern editor.
  EXPECT_EQ(script.modalForms.size(), okna + 1) << "only the card";
  EXPECT_EQ(Liczba("select count(*) from Wzorzec"), 0);
}

TEST_F(KartaKartonu, ANewCartonSavedInTheCardIsAskedAboutAsNew) {
  t->Nowy();
  // Two answers in the order the questions come: Yes to the save, then No to defining the
  // contents.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  EXPECT_TRUE(Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    t->SetNazwa("Karton wody 6 x 1,5 l");
    t->SetKod("5900001000069");
    // The item turns into a carton while the card is open, so the question after the save must go
    // by the kind just stored. Its wording speaks of a new carton, unlike the one for a carton
    // that existed before.
    t->SetRodzajTowaru(3);
    f->OdswiezKontrolki();
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[1],
              Komunikat("Zawartość kartonu", "Czy chcesz teraz zdefiniować zawartość nowego kartonu ?"));
}

TEST_F(KartaKartonu, YesOpensANewPatternHoldingTheCartonWithQuantityMinusOne) {
  script.AnswerBox(IDYES);
  int linie = -1, towId = -1;
  double ilosc = 0;
  bool nowy = false;
  Edytuj(40, [&](TFmTRVFormularzTowaru*) {
    // Queued from within the card's step, when the card is already open. Registered earlier, the
    // handler could be used up by the card itself and not by the pattern window that follows it.
    script.OnModal([&](TCustomForm* o) {
      auto* fw = dynamic_cast<TFmTRVFormularzElementu*>(o);
      ASSERT_NE(fw, nullptr);
      auto* w = dynamic_cast<TDmTRVWzorzec*>(fw->Element);
      ASSERT_NE(w, nullptr);
      Application->ProcessMessages();
      CheckWindow(o, "FmTRVFormularzTowaru-karton");
      nowy = w->CzyNowy();
      linie = w->GetIloscPozycji();
      towId = w->GetTowId(0);
      ilosc = static_cast<double>(w->GetIlosc(0));
      o->SetModalResult(mrCancel);
    });
  });
  // The values were collected while the pattern window was open, because its element need not
  // outlive it. The pattern starts with a single line: the carton with quantity -1, meaning one
  // carton goes out.
  EXPECT_TRUE(nowy);
  EXPECT_EQ(linie, 1);
  EXPECT_EQ(towId, 40);
  EXPECT_DOUBLE_EQ(ilosc, -1);
  // The question about the contents was the only box: cancelling the untouched new pattern asks
  // nothing further.
  ASSERT_EQ(script.boxes.size(), 1u);
}

TEST_F(KartaKartonu, ACartonWithTwoPatternsIsWarnedAfterTheEdit) {
  Wzorzec(1, "Karton soku A");
  Wzorzec(2, "Karton soku B");
  // With patterns present there is no question to answer, just the warning, so one OK is all that
  // is queued.
  script.AnswerBox(IDOK);
  int wzId = -1;
  Edytuj(40, [&](TFmTRVFormularzTowaru*) {
    script.OnModal([&](TCustomForm* o) {
      wzId = dynamic_cast<TFmTRVFormularzElementu*>(o)->Element->GetId();
      o->SetModalResult(mrCancel);
    });
  });
  // One of the two stored patterns was opened. Which one is left open; the initial -1 would mean
  // that no window came up.
  EXPECT_GE(wzId, 1);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Zawartość kartonu", "Uwaga: dla kartonu zdefiniowano więcej niż jeden wzorzec zawartości."));
}
