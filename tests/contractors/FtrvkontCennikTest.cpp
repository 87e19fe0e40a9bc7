// The contractor form's grids on a database built from schema/: the persons
// grid, the producer discount grids of the customer and the supplier, the
// customer's goods price list with adding, copying and clearing, its
// commands, the width of the producer panel, and the registration numbers
// dialog, driven through the grids' editors, keys and the command bar.
#include "context/Utrvmod.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvkont.h"
#include "contractors/Ftrvnrej.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "controls/Cfgparam.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Utrvipcw.h"
#include "prices/Ftrvdtwy.h"
#include "prices/Utrvrabw.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/FormularzKontrahentaUiTest.h"
#include "tests/support/KolorPisma.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TekstyKolumny.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The fixture seeds a small set of contractors, goods and discounts whose ids the tests use
// directly, and opens nothing itself. Tests change that data before they open the form.
class CennikKontrahenta : public FormularzKontrahentaUiTest {
protected:
  void SetUp() override {
    FormularzKontrahentaUiTest::SetUp();
    // Both hooks are emptied first, which hands back what was set before. The installers then
    // register the real ones, and TearDown puts the saved values back.
    poprzednieRabaty = UstawRabatyKontrahenta({});
    poprzednieUslugi = UstawUslugiCennika({});
    ZainstalujRabatyKontrahenta();
    ZainstalujCennikKontrahenta();
    // Producer 42 and customer 53 are inactive. 42 should appear only where a discount refers to
    // it, and 53 should be missing wherever customers are offered for copying.
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Producent, Odbiorca, Dostawca, Aktywny) values "
        "(40, 'Wedel', 1, 0, 0, 1), (41, 'Mlekovita', 1, 0, 0, 1), (42, 'Stary Młyn', 1, 0, 0, 0), "
        "(50, 'Sklep Pod Lipą', 0, 1, 0, 1), (51, 'Bar Mleczny Jacek', 0, 1, 0, 1), "
        "(52, 'Hurtownia Żak', 0, 0, 1, 1), (53, 'Kiosk Ruch', 0, 1, 0, 0)");
    baza->ExecSQL("insert into Osoba (KontrId, Nazwisko) values (50, 'Nowak'), (50, 'Zieliński')");
    // Goods 1 and 2 belong to producer 40, goods 3 and 4 to 41, and goods 5 to no producer, so no
    // producer filter selects goods 5.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Producent, TypTowaru, Aktywny, Stawka, CenaDet, CenaHurt, CenaNoc, "
        "CenaDod, Zmiana) values "
        "(1, 'Czekolada mleczna 100 g', '5900001', 40, 0, 1, 2300, 5.99, 4.80, 6.50, 5.50, getdate()), "
        "(2, 'Ptasie mleczko 380 g', '5900002', 40, 0, 1, 800, 18.99, 15.20, 19.99, 17.00, getdate()), "
        "(3, 'Mleko 3,2% 1 l', '5900003', 41, 0, 1, 500, 3.49, 2.95, 3.99, 3.20, getdate()), "
        "(4, 'Masło extra 200 g', '5900004', 41, 0, 1, 500, 8.99, 7.40, 9.49, 8.50, getdate()), "
        "(5, 'Kawa ziarnista 1 kg', '5900005', null, 0, 1, 2300, 59.99, 49.90, 64.99, 55.00, getdate())");
    // Each row holds either a discount or a fixed price, with null in the other column. 0.126 is
    // not a whole percent on purpose: the grid shows 13 %, so a test can tell the stored value
    // from the displayed one.
    baza->ExecSQL("insert into Odbiorca (KontrId, TowId, RabatTow, StalaCena) values "
                  "(50, 1, 0.126, null), (50, 3, null, 3.25), (51, 2, 0.05, null), (51, 4, null, 7.1)");
    baza->ExecSQL("insert into OdbProd (OdbId, ProdId, RabatProd) values (50, 40, 0.074), (51, 42, 0.03)");
    baza->ExecSQL("insert into DostProd (DostId, ProdId, RabatProd) values (52, 41, 0.02)");
    for (int nr : {135, 136, 137}) wykazy->GetParam(nr, true)->SetAsInteger(1);
    // With 0 here the grid shows fixed prices net. GrossFixedPriceIsStoredNet sets 1 before it
    // opens the form.
    wykazy->GetParam(0, true)->SetAsInteger(0);
    // The buffer is read after the inserts so that it holds the five goods. Rows a test adds or
    // changes later need another read to get in.
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    // Right 14 lets the form edit. The read-only tests switch to 15 and open the form again.
    Prawa({14});
    // RefreshKeepsTheIndexAndPriceLevelsCycle loads this module directly instead of going through
    // Otworz.
    k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // This undoes SetUp in reverse: Zamknij comes first, then the hooks are restored, and the base
    // class goes last.
    Zamknij();
    UstawUslugiCennika(poprzednieUslugi);
    UstawRabatyKontrahenta(poprzednieRabaty);
    FormularzKontrahentaUiTest::TearDown();
  }
  // Types a text into a cell of a grid and commits it with Enter.
  void Wpisz(TMCustomGrid* g, int c, int r, const std::string& tekst) {
    f->AktywujKontrolke(g);
    Application->ProcessMessages();
    g->SetSelRow(r);
    g->SetSelCol(c);
    // The editor may already be open once the cell is selected, so it is opened only when it is
    // not.
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    // A failed ASSERT here leaves only this helper, not the test, so the caller's own checks still
    // run.
    ASSERT_TRUE(g->GetEditorMode());
    // Ctrl+A selects the old text so that typing replaces it. With an empty text nothing would be
    // typed and the old value would stay, hence the Delete below.
    PressKey(g, 'A', TShiftState{ssCtrl});
    if (tekst.empty())
      PressKey(g, VK_DELETE);
    else
      TypeText(g, tekst);
    PressKey(g, VK_RETURN);
    Wait(20);
  }
  // This is the text the grid paints, for example "13 %". TekstEdycji gives what the editor starts
  // with, "13" for the same cell.
  static std::string Tekst(TMCustomGrid* g, int c, int r) {
    AnsiString t;
    g->DoGetText(c, r, t);
    return t;
  }
  static std::string TekstEdycji(TMCustomGrid* g, int c, int r) {
    AnsiString t;
    g->DoGetEditText(c, r, t);
    return t;
  }
  // The producer's row in the producer grids.
  int WierszProducenta(int id) {
    // Rows are matched by the name in column 1 of GrProducenci, and -1 means not listed. The
    // supplier test uses the same row number in GrDostProd, so it relies on both grids listing the
    // producers in the same order.
    for (int r = 0; r < f->GrProducenci->GetRows(); ++r)
      if (Tekst(f->GrProducenci, 1, r) == Nazwa(id)) return r;
    return -1;
  }
  // The name column is looked up on each call because sections can be moved. Goods hidden by the
  // producer filter give -1, as do goods that are not on the list.
  int WierszTowaru(const std::string& nazwa) {
    const int kol = Kolumna("Nazwa");
    for (int r = 0; r < f->GrTowary->GetRows(); ++r)
      if (Tekst(f->GrTowary, kol, r) == nazwa) return r;
    return -1;
  }
  // The result is the position among the active sections, which is the grid's column number. The
  // reference price section changes its name with the price level, so "CenaDet" is found only
  // while level 1 is shown.
  int Kolumna(const char* sekcja) {
    for (int i = 0; i < f->HdTowary->GetActiveSectionCount(); ++i)
      if (f->HdTowary->GetActiveSections(i)->GetName() == sekcja) return i;
    return -1;
  }
  std::string Nazwa(int id) { return Wiersze("select Nazwa from Kontrahent where KontrId = " + std::to_string(id)); }
  // -1 stands for "no discount stored", which keeps that case apart from a stored value of 0.
  Extended RabatProducenta(TTRVRabatyProducentowKth* r, int id) {
    Extended x = -1;
    return r->PodajRabat(id, x) ? x : -1;
  }
  Extended RabatTowaru(int towId) {
    Extended x = -1;
    return k->GetRabatyNaTowary()->PodajRabat(towId, x) ? x : -1;
  }
  // Zero is a valid fixed price, so a missing one has to be reported as -1.
  Extended StalaCena(int towId) {
    Extended x = -1;
    return k->GetRabatyNaTowary()->PodajStalaCene(towId, x) ? x : -1;
  }
  void NaRabatach() {
    f->PgCtrl->SetActivePage(f->TsRabaty);
    f->AktywujKontrolke(f->GrTowary);
    Application->ProcessMessages();
    // The command buttons depend on the tab and the focus, so their state is refreshed last, after
    // both have changed.
    f->UstawStan();
  }
  // The next adding dialog: the chosen goods get a fixed price, the second
  // price level (wholesale), and F2.
  void DodajPoCenieHurtowej() {
    // The script has to be queued before the key that opens the dialog, because a modal window
    // blocks the test until it closes. Tests that add goods queue the script of the pick first and
    // this one second, the order in which the two dialogs open.
    NaNastepnymOknie<TFmTRVDodajTowaryDoWybranych>(script, [](auto* d) {
      d->RbCena->SetChecked(true);
      d->WybierzOpcje();
      d->CbCena->SetItemIndex(1);
      d->KontrolkaDoDanych(d->CbCena);
      PressKey(d, VK_F2);
    });
  }

  TTRVUtworzRabatyKontrahenta poprzednieRabaty;
  TTRVUslugiCennika poprzednieUslugi;
};

// ---------------------------------------------------------------- persons

TEST_F(CennikKontrahenta, PersonsGridAddsRenamesAndRemoves) {
  Otworz(50);
  f->PgCtrl->SetActivePage(f->TsOdbiorca);
  // Two stored persons and the entry row.
  ASSERT_EQ(f->GrOsoby->GetRows(), 3);
  EXPECT_EQ(Tekst(f->GrOsoby, 0, 2), "<nowa osoba>");
  EXPECT_EQ(KolorPisma(f->GrOsoby, 0, 2, false), TColor(0x008000));
  EXPECT_EQ(KolorPisma(f->GrOsoby, 0, 2, true), TColor(0x00FF00));
  Wpisz(f->GrOsoby, 0, 2, "Kowalski");
  // Kowalski sorts before the two stored names and takes index 0.
  ASSERT_EQ(k->GetIloscOsob(), 3);
  EXPECT_EQ(k->GetOsoba(0), "Kowalski");
  EXPECT_EQ(k->GetOsoba(1), "Nowak");
  EXPECT_EQ(k->GetOsoba(2), "Zieliński");
  EXPECT_EQ(f->GrOsoby->GetRows(), 4);
  // The cursor goes to the new entry row, not to the added name in row 0, so another name can be
  // typed at once.
  EXPECT_EQ(f->GrOsoby->GetSelRow(), 3);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaOsoby"), WindowPngPath("FormularzKontrahentaOsoby"));
  // 70 characters: the first 60, trimmed.
  const std::string dlugie = "Brzęczyszczykiewicz Grzegorz z Chrząszczyrzewoszyc powiat Łękołody";
  Wpisz(f->GrOsoby, 0, 3, dlugie + "   xyz");
  bool jest = false;
  // The limit counts characters, not bytes: the Polish letters take two bytes each in UTF-8, so a
  // cut at 60 bytes would come earlier. Here the kept text ends with "powiat Łę".
  for (int i = 0; i < k->GetIloscOsob(); ++i) jest = jest || k->GetOsoba(i) == Trim(vcl::utf8::Left(dlugie, 60));
  EXPECT_TRUE(jest);
  ASSERT_EQ(k->GetIloscOsob(), 4);
  // Clearing the entry row does nothing; clearing row 0 removes Brzęczyszczykiewicz... 
  Wpisz(f->GrOsoby, 0, 4, "");
  EXPECT_EQ(k->GetIloscOsob(), 4);
  Wpisz(f->GrOsoby, 0, 0, "");
  EXPECT_EQ(k->GetIloscOsob(), 3);
  EXPECT_EQ(k->GetOsoba(0), "Kowalski");
  // Renamed to a name another row holds: one of them stays.
  Wpisz(f->GrOsoby, 0, 0, "Nowak");
  // Kowalski became a second Nowak, and the two merged into one row, so the count drops from 3 to
  // 2.
  ASSERT_EQ(k->GetIloscOsob(), 2);
  EXPECT_EQ(k->GetOsoba(0), "Nowak");
  EXPECT_EQ(k->GetOsoba(1), "Zieliński");
  // Renamed so that it sorts elsewhere: the cursor follows it.
  Wpisz(f->GrOsoby, 0, 0, "Żak");
  // Żak sorts after Zieliński, so the renamed person moves from index 0 to 1.
  EXPECT_EQ(k->GetOsoba(1), "Żak");
  EXPECT_EQ(f->GrOsoby->GetSelRow(), 1);
  // Read-only: no entry row, nothing stored.
  Prawa({15});
  // Opening again reads the persons from the database. The edits above were not saved, so Nowak
  // and Zieliński are back.
  Otworz(50);
  EXPECT_EQ(f->GrOsoby->GetRows(), 2);
  // The handler is called directly, past the grid's editor, to check that it refuses the change by
  // itself.
  f->GrOsobyAcceptText(f->GrOsoby, 0, 0, "Kowalczyk");
  EXPECT_EQ(k->GetOsoba(0), "Nowak");
}

// ---------------------------------------------------------------- producers

TEST_F(CennikKontrahenta, ProducerListHoldsDiscountedInactiveProducers) {
  // Customer 51 has a 3 % discount at the inactive producer 42, which is what brings that producer
  // onto the list.
  Otworz(51);
  ASSERT_NE(f->ListaProducentow, nullptr);
  // Active producers by name, then Stary Młyn (inactive) for its discount.
  EXPECT_EQ(f->GrProducenci->GetRows(), 3);
  // The inactive producer comes after the active ones: by name alone Stary Młyn would stand before
  // Wedel.
  EXPECT_EQ(Tekst(f->GrProducenci, 1, 0), "Mlekovita");
  EXPECT_EQ(Tekst(f->GrProducenci, 1, 1), "Wedel");
  EXPECT_EQ(Tekst(f->GrProducenci, 1, 2), "Stary Młyn");
  EXPECT_EQ(Tekst(f->GrProducenci, 0, 2), "3 %");
  EXPECT_TRUE(f->GrProducenci->GetEnabled());
  EXPECT_TRUE(f->GrDostProd->GetEnabled());
  // The entry for all goods and the three producers.
  ASSERT_EQ(f->CbTowProd->GetItems()->GetCount(), 4);
  EXPECT_EQ(f->CbTowProd->GetItems()->GetStrings(0), "<wszystkie towary>");
}

TEST_F(CennikKontrahenta, ProducerDiscountButtonsAndTyping) {
  Otworz(50);
  NaRabatach();
  TTRVRabatyProducentowKth* r = k->GetRabatyProducentowOdbiorcy();
  const int wedel = WierszProducenta(40);
  const int mlekovita = WierszProducenta(41);
  ASSERT_GE(wedel, 0);
  ASSERT_GE(mlekovita, 0);
  // The expected texts come from TTRVRabatKontrahenta itself, so this checks that the grid uses
  // its formatting, not how it rounds.
  TTRVRabatKontrahenta m;
  m.SetWartosc(0.074);
  EXPECT_EQ(Tekst(f->GrProducenci, 0, wedel), m.GetTekstZProcentem());
  EXPECT_EQ(TekstEdycji(f->GrProducenci, 0, wedel), m.GetTekst());
  // The buttons move in whole percents from the rounded value: 7.4 % counts as 7, so up gives 8
  // and down gives 6. With no discount, down does nothing and up starts at 1 %. Down from 1 %
  // removes the discount. In both przed and po, -1 means none.
  const struct {
    int wiersz;
    Extended przed;
    bool dol;
    Extended po;
  } przypadki[] = {
      {wedel, 0.074, false, 0.08}, {wedel, 0.074, true, 0.06}, {mlekovita, -1, true, -1},
      {mlekovita, -1, false, 0.01}, {mlekovita, 0.01, true, -1},
  };
  f->AktywujKontrolke(f->GrProducenci);
  for (const auto& p : przypadki) {
    // The table holds grid rows known only at run time, so the producer's id is worked out from
    // the row.
    const int id = p.wiersz == wedel ? 40 : 41;
    if (p.przed < 0)
      r->UsunRabat(id);
    else
      r->UstawRabat(id, p.przed);
    f->GrProducenci->SetSelRow(p.wiersz);
    f->GrProducenci->SetSelCol(0);
    f->GrProducenci->EditButtonClick(0, p.dol);
    EXPECT_NEAR(static_cast<double>(RabatProducenta(r, id)), static_cast<double>(p.po), 1e-9)
        << p.wiersz << " " << p.dol;
  }
  // Typing: 0 removes, 150 raises 2402 and keeps the discount.
  r->UstawRabat(40, 0.074);
  // The decimal comma is accepted, and the half percent is kept, unlike with the buttons.
  Wpisz(f->GrProducenci, 0, wedel, "12,5");
  EXPECT_NEAR(static_cast<double>(RabatProducenta(r, 40)), 0.125, 1e-9);
  try {
    // A direct call lets the exception reach the catch below. The check after it shows that the
    // 12.5 % typed before is still there.
    f->GrProducenciAcceptText(f->GrProducenci, 0, wedel, "150");
    ADD_FAILURE() << "no error for 150";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2402);
  }
  EXPECT_NEAR(static_cast<double>(RabatProducenta(r, 40)), 0.125, 1e-9);
  Wpisz(f->GrProducenci, 0, wedel, "0");
  EXPECT_EQ(RabatProducenta(r, 40), -1);
  // A click on the name column stays in the discount column.
  f->GrProducenci->SetSelCol(0);
  // The handler gets the target cell by reference and may change it. Here it turns column 1 into 0
  // and leaves the row alone.
  int kol = 1, wiersz = mlekovita, lewa = 0, gora = 0;
  bool ed = false, obsluzony = false;
  f->GrProducenciNavigation(f->GrProducenci, mgnClick, kol, wiersz, lewa, gora, ed, obsluzony);
  EXPECT_TRUE(obsluzony);
  EXPECT_EQ(kol, 0);
  EXPECT_EQ(wiersz, mlekovita);
  // The supplier side edits its own object.
  Otworz(52);
  f->PgCtrl->SetActivePage(f->TsDostawca);
  Application->ProcessMessages();
  TTRVRabatyProducentowKth* d = k->GetRabatyProducentowDostawcy();
  // The row found in the customer's grid is used for the supplier's, and the "2 %" checked next
  // confirms that it is the right one there.
  const int w = WierszProducenta(41);
  EXPECT_EQ(Tekst(f->GrDostProd, 0, w), "2 %");
  f->AktywujKontrolke(f->GrDostProd);
  f->GrDostProd->SetSelRow(w);
  f->GrDostProd->EditButtonClick(0, false);
  EXPECT_NEAR(static_cast<double>(RabatProducenta(d, 41)), 0.03, 1e-9);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaDostawcaProducenci"),
            WindowPngPath("FormularzKontrahentaDostawcaProducenci"));
}

// The editor is left open with "12" in it and no Enter. Had the keys worked on the stored 7.4 %,
// Ctrl+Up would give 8 % and Ctrl+Down 6 %, so 13 % and 11 % show that the typed text was taken
// first.
TEST_F(CennikKontrahenta, TheArrowsAndF2TakeTheProducersDiscountStillBeingTyped) {
  const struct {
    WORD klawisz;
    TShiftState shift;
    Extended wynik;
  } przypadki[] = {{VK_UP, {ssCtrl}, 0.13L}, {VK_DOWN, {ssCtrl}, 0.11L}, {VK_F2, {}, 0.12L}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<double>(p.wynik));
    // Each pass starts from the same stored discount, whatever an earlier one did.
    baza->ExecSQL("update OdbProd set RabatProd = 0.074 where OdbId = 50 and ProdId = 40");
    Otworz(50);
    NaRabatach();
    const int wedel = WierszProducenta(40);
    ASSERT_GE(wedel, 0);
    TMCustomGrid* g = f->GrProducenci;
    f->AktywujKontrolke(g);
    Application->ProcessMessages();
    g->SetSelRow(wedel);
    g->SetSelCol(0);
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "12");
    // Saving with F2 asks for confirmation, so the answer must be waiting before the key is sent.
    if (p.klawisz == VK_F2) script.AnswerBox(IDYES);
    PressKey(f.get(), p.klawisz, p.shift);
    Wait(20);
    // F2 saves, so its result is read from the database. The arrows change only the open form's
    // data.
    if (p.klawisz == VK_F2)
      EXPECT_EQ(Wiersze("select RabatProd from OdbProd where OdbId = 50 and ProdId = 40"), "0.12");
    else
      EXPECT_NEAR(static_cast<double>(RabatProducenta(k->GetRabatyProducentowOdbiorcy(), 40)),
                  static_cast<double>(p.wynik), 1e-9);
    EXPECT_TRUE(TakeExceptions().empty());
    f.reset();
  }
}

// ---------------------------------------------------------------- the price list

TEST_F(CennikKontrahenta, PriceListShowsAndEditsDiscountsAndFixedPrices) {
  Otworz(50);
  NaRabatach();
  ASSERT_EQ(f->GrTowary->GetRows(), 2);
  const int rabat = Kolumna("RabatTow"), cena = Kolumna("StalaCena");
  const int czekolada = WierszTowaru("Czekolada mleczna 100 g");
  const int mleko = WierszTowaru("Mleko 3,2% 1 l");
  ASSERT_GE(czekolada, 0);
  ASSERT_GE(mleko, 0);
  // 12.6 % is shown and edited as 13, although the stored value keeps its fraction.
  EXPECT_EQ(Tekst(f->GrTowary, rabat, czekolada), "13 %");
  EXPECT_EQ(TekstEdycji(f->GrTowary, rabat, czekolada), "13");
  EXPECT_EQ(Tekst(f->GrTowary, cena, czekolada), "");
  EXPECT_EQ(Tekst(f->GrTowary, cena, mleko), CenaNaTekst(true, 3.25));
  EXPECT_EQ(Tekst(f->GrTowary, Kolumna("CenaDet"), czekolada), Tekst(f->GrTowary, Kolumna("CenaDet"), czekolada));
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaRabaty"), WindowPngPath("FormularzKontrahentaRabaty"));
  // Accepting the editor unchanged keeps 12.6 %.
  Wpisz(f->GrTowary, rabat, czekolada, "13");
  // The typed text equals what the editor already showed, so the exact discount must not be
  // overwritten with the rounded 0.13.
  EXPECT_NEAR(static_cast<double>(RabatTowaru(1)), 0.126, 1e-9);
  // 0 and an empty text ask; No keeps the goods.
  for (const char* t : {"0", ""}) {
    // Removing the discount takes the goods off the list, which is why a question comes first. At
    // a producer, 0 removes the discount without asking.
    script.AnswerBox(IDNO);
    // Counting the questions before typing shows that exactly one was asked, not an older one
    // found again.
    const size_t pytan = script.boxes.size();
    Wpisz(f->GrTowary, rabat, czekolada, t);
    ASSERT_EQ(script.boxes.size(), pytan + 1) << t;
    EXPECT_THAT(script.boxes.back(), Komunikat("Wybrane towary", "Czy usunąć towar z listy wybranych towarów ?"));
    EXPECT_NEAR(static_cast<double>(RabatTowaru(1)), 0.126, 1e-9) << t;
  }
  // The down button at 1 % asks too; Yes removes it.
  k->GetRabatyNaTowary()->UstawRabat(1, 0.01);
  f->GrTowary->SetSelRow(czekolada);
  f->GrTowary->SetSelCol(rabat);
  script.AnswerBox(IDYES);
  f->GrTowary->EditButtonClick(rabat, true);
  EXPECT_EQ(script.boxes.back().Text, "Czy usunąć towar z listy wybranych towarów ?");
  EXPECT_EQ(RabatTowaru(1), -1);
  // Only the milk with its fixed price is left. It moves to row 0, the row the next step types
  // into.
  EXPECT_EQ(f->GrTowary->GetRows(), 1);
  // A fixed price of zero is a price.
  Wpisz(f->GrTowary, cena, 0, "0");
  EXPECT_EQ(StalaCena(3), 0);
}

TEST_F(CennikKontrahenta, GrossFixedPriceIsStoredNet) {
  // The setting is changed before the form opens, so the form works in gross prices from the
  // start.
  wykazy->GetParam(0, true)->SetAsInteger(1);
  Otworz(50);
  NaRabatach();
  const int cena = Kolumna("StalaCena");
  const int mleko = WierszTowaru("Mleko 3,2% 1 l");
  Wpisz(f->GrTowary, cena, mleko, "4,20");
  EXPECT_NEAR(static_cast<double>(StalaCena(3)), static_cast<double>(CenaNettoZTekstuBrutto("4,20", 500)), 1e-4);
  // A rate of 500 means 5 %: 4.20 gross / 1.05 = 4.00 net. The net price is stored, and the grid
  // turns it back into gross for display.
  EXPECT_NEAR(static_cast<double>(StalaCena(3)), 4.0, 1e-4);
  EXPECT_EQ(Tekst(f->GrTowary, cena, WierszTowaru("Mleko 3,2% 1 l")), CenaBruttoNaTekst(500, true, 4.0));
}

TEST_F(CennikKontrahenta, RefreshKeepsTheIndexAndPriceLevelsCycle) {
  // The form is built by hand here so that the two unsaved discounts are in the module before it
  // makes its first list.
  k->Wczytaj(51);
  k->GetRabatyNaTowary()->UstawRabat(1, 0.1);
  k->GetRabatyNaTowary()->UstawRabat(5, 0.2);
  f = std::make_unique<TFmTRVFormularzKontrahenta>(nullptr, k.get());
  f->OdswiezKontrolki();
  f->Show();
  // Masło and Ptasie mleczko come from the database, Czekolada and Kawa from the discounts just
  // set.
  ASSERT_EQ(f->ListaTowarow->GetIlosc(), 4);
  // Czekolada, Kawa, Masło, Ptasie mleczko: Masło loses its price.
  f->ListaTowarow->UstawIndeks(2);
  ASSERT_EQ(f->ListaTowarow->GetId(), 4);
  k->GetRabatyNaTowary()->UsunTowar(4);
  f->OdswiezTowary(-1);
  // Ptasie mleczko moves up from index 3 to 2, so the cursor keeps its position and now stands on
  // the next goods.
  EXPECT_EQ(f->ListaTowarow->GetIndeks(), 2);
  // The last one goes: the new last row.
  k->GetRabatyNaTowary()->UsunTowar(2);
  f->OdswiezTowary(-1);
  // Two rows remain, so index 2 no longer exists and the cursor drops to the last one, 1.
  EXPECT_EQ(f->ListaTowarow->GetIndeks(), 1);
  // Levels: 1 -> 2 -> 3 -> 4 -> 1.
  const std::vector<std::pair<const char*, const char*>> poziomy = {
      {"CenaHurt", "Cena hurt."}, {"CenaNoc", "Cena noc."}, {"CenaDod", "Cena dod."}, {"CenaDet", "Cena det."}};
  for (const auto& [nazwa, tytul] : poziomy) {
    // The form starts at level 1, the retail price. Each call renames the same section in place,
    // and the fourth returns to the start.
    f->NastepnyPoziomCen();
    const TMSection* s = f->HdTowary->GetSections()->GetSections(2);
    EXPECT_EQ(s->GetName(), nazwa);
    EXPECT_EQ(s->GetTitle(), tytul);
  }
}

// The cursor stands only on the two editable columns, wherever they are.
TEST_F(CennikKontrahenta, PriceListCursorKeepsToTheEditableColumns) {
  Otworz(50);
  NaRabatach();
  // poprzednia is the column left, cel the one clicked and wynik where the cursor must land. The
  // results fit one rule: go on in the direction of the move to the next editable column, and turn
  // back to the nearest one when there is none that way. In the first case a move from 0 to 3
  // finds nothing further right and ends at 1.
  const struct {
    const char* opis;
    std::vector<const char*> kolejnosc;
    int poprzednia, cel, wynik;
  } przypadki[] = {
      {"name column", {"RabatTow", "StalaCena", "CenaDet", "Nazwa"}, 0, 3, 1},
      {"between, from the discount", {"RabatTow", "CenaDet", "Nazwa", "StalaCena"}, 0, 2, 3},
      {"between, from the price", {"RabatTow", "CenaDet", "Nazwa", "StalaCena"}, 3, 1, 0},
      {"between, moved by two", {"CenaDet", "RabatTow", "Nazwa", "StalaCena"}, 1, 2, 3},
      {"left of both", {"CenaDet", "RabatTow", "Nazwa", "StalaCena"}, 1, 0, 1},
  };
  for (const auto& p : przypadki) {
    // The sections are placed from left to right, so moving one to position i shifts only those
    // not yet placed. The order names CenaDet, so the form has to be on price level 1.
    for (int i = 0; i < 4; ++i) f->HdTowary->GetSections()->ByName(p.kolejnosc[i])->SetIndex(i);
    Application->ProcessMessages();
    // The handler is not given the previous column as an argument, so it has to be set in the grid
    // before the call.
    f->GrTowary->SetSelCol(p.poprzednia);
    int kol = p.cel, wiersz = 0, lewa = 0, gora = 0;
    bool ed = false, obsluzony = false;
    f->GrTowaryNavigation(f->GrTowary, mgnClick, kol, wiersz, lewa, gora, ed, obsluzony);
    EXPECT_TRUE(obsluzony) << p.opis;
    EXPECT_EQ(kol, p.wynik) << p.opis;
  }
}

TEST_F(CennikKontrahenta, ProducerFilterLimitsTheGoods) {
  Otworz(51);
  NaRabatach();
  EXPECT_EQ(f->GrTowary->GetRows(), 2);
  // Items: all, Mlekovita, Wedel, Stary Młyn.
  f->CbTowProd->SetItemIndex(1);
  // Setting the index from code does not close a list, so the event that applies the filter is
  // called by hand.
  f->CbTowProd->OnCloseUp(f->CbTowProd);
  EXPECT_EQ(f->FiltrProducenta, 41);
  ASSERT_EQ(f->GrTowary->GetRows(), 1);
  // Customer 51 has goods 2 and 4, and only Masło (4) is Mlekovita's.
  EXPECT_EQ(f->ListaTowarow->GetId(), 4);
  f->CbTowProd->SetItemIndex(0);
  f->CbTowProd->OnCloseUp(f->CbTowProd);
  // -1 means that no producer is chosen.
  EXPECT_EQ(f->FiltrProducenta, -1);
  EXPECT_EQ(f->GrTowary->GetRows(), 2);
}

// Adding goods: the pick leaves out listed goods (and at a chain shop the
// locked ones), follows the producer filter; a wholesale price level stores
// each goods' current wholesale price.
TEST_F(CennikKontrahenta, AddingGoodsThroughIns) {
  Otworz(50);
  NaRabatach();
  std::vector<int> oferowane;
  NaNastepnymOknie<TFmTRVWykazZwykly>(script, [&](auto* w) {
    TDmTRVListaElementow* l = f->ListaWyboruTowarow;
    // The offered goods are read from the list's own query while the dialog is open, because the
    // list belongs to that pick.
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next()) oferowane.push_back(l->GetId());
    // Marks Ptasie mleczko and Masło.
    for (int id : {2, 4}) w->Zaznaczone->Add(-1, id);
    w->SetModalResult(mrOk);
  });
  DodajPoCenieHurtowej();
  // The price changes after the buffer was first read, and the buffer is then brought up to date.
  // The 15.75 expected below, not the seeded 15.20, shows that adding uses the current price.
  baza->ExecSQL("update Towar set CenaHurt = 15.75, Zmiana = getdate() where TowId = 2");
  wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
  f->UstawStan();
  ASSERT_TRUE(Przycisk("DodajTowary")->GetEnabled());
  PressKey(f->GrTowary, VK_INSERT);
  // The order is by name: Kawa, Masło, Ptasie mleczko. Goods 1 and 3 are already on this
  // customer's list.
  EXPECT_EQ(oferowane, (std::vector<int>{5, 4, 2}));
  EXPECT_NEAR(static_cast<double>(StalaCena(2)), 15.75, 1e-9);
  EXPECT_NEAR(static_cast<double>(StalaCena(4)), 7.40, 1e-9);
  EXPECT_EQ(f->GrTowary->GetRows(), 4);
  EXPECT_EQ(f->ListaTowarow->GetId(), 2);
  // The added goods got a fixed price, so the cursor stands in the column where it can be
  // corrected.
  EXPECT_EQ(f->GrTowary->GetSelCol(), Kolumna("StalaCena"));
  // One producer chosen: only its goods are offered; with the editor open Ins does not add.
  f->CbTowProd->SetItemIndex(1);
  f->CbTowProd->OnCloseUp(f->CbTowProd);
  oferowane.clear();
  script.OnModal([&](TCustomForm* okno) {
    TDmTRVListaElementow* l = f->ListaWyboruTowarow;
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next()) oferowane.push_back(l->GetId());
    okno->SetModalResult(mrCancel);
  });
  // Both of Mlekovita's goods are on the list by now, so nothing would be offered. Taking Masło
  // off leaves exactly one to expect.
  k->GetRabatyNaTowary()->UsunTowar(4);
  f->OdswiezTowary(-1);
  f->AktywujKontrolke(f->GrTowary);
  f->GrTowary->SetEditorMode(true);
  // The count of modal windows shows whether Ins opened the pick. It must not grow while the
  // editor is open.
  const size_t okien = script.modalForms.size();
  PressKey(f->GrTowary, VK_INSERT);
  EXPECT_EQ(script.modalForms.size(), okien);
  PressKey(f->GrTowary, VK_ESCAPE);
  f->GrTowary->SetEditorMode(false);
  PressKey(f->GrTowary, VK_INSERT);
  EXPECT_EQ(script.modalForms.size(), okien + 1);
  EXPECT_EQ(oferowane, (std::vector<int>{4}));
}

// Goods the buffer does not hold (a row replicated with an earlier change
// time than the buffer's last read) take their price from the database, not
// from the buffer's empty row.
TEST_F(CennikKontrahenta, AddedGoodsMissingFromTheBufferTakeTheirStoredPrice) {
  // The row is added after the buffer was read and dated 30 days back, so its change time lies
  // before that read.
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, Producent, TypTowaru, Aktywny, Stawka, CenaDet, CenaHurt, CenaNoc, "
      "CenaDod, Zmiana) values (6, 'Herbata czarna 100 g', '5900006', null, 0, 1, 2300, 7.99, 6.45, 8.49, 7.20, "
      "getdate() - 30)");
  Otworz(50);
  NaRabatach();
  NaNastepnymOknie<TFmTRVWykazZwykly>(script, [](auto* w) {
    w->Zaznaczone->Add(-1, 6);
    w->SetModalResult(mrOk);
  });
  DodajPoCenieHurtowej();
  f->UstawStan();
  PressKey(f->GrTowary, VK_INSERT);
  // 6.45 is the wholesale price inserted above.
  EXPECT_NEAR(static_cast<double>(StalaCena(6)), 6.45, 1e-9);
}

TEST_F(CennikKontrahenta, ChainShopLeavesLockedGoodsOut) {
  baza->ExecSQL("update Towar set CKU = 'C5', BlokCenSp = 1 where TowId = 5");
  wykazy->GetParam(220, true)->SetAsInteger(2);
  // This count and the parameter above make the form treat the shop as part of a chain. Both are
  // set before Otworz, and the ASSERT on SklepSieci confirms it.
  wykazy->IloscSklepowWSieci = 5;
  Otworz(50);
  ASSERT_TRUE(f->SklepSieci);
  NaRabatach();
  std::vector<int> oferowane;
  script.OnModal([&](TCustomForm* okno) {
    TDmTRVListaElementow* l = f->ListaWyboruTowarow;
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next()) oferowane.push_back(l->GetId());
    okno->SetModalResult(mrCancel);
  });
  // This time the command itself is run, not the Ins key.
  f->PrzyciskStatusu(Przycisk("DodajTowary"), true, true);
  // Without the lock goods 5 would come first, as in AddingGoodsThroughIns.
  EXPECT_EQ(oferowane, (std::vector<int>{4, 2}));
}

// Copying: the pick leaves the customer itself out, the filter keeps its
// entry and the copied producers join the grid and the filter; clearing
// empties both objects.
TEST_F(CennikKontrahenta, CopyAndClearThePriceList) {
  Otworz(50);
  NaRabatach();
  // For customer 50 the entries are all goods, Mlekovita and Wedel, so 2 is Wedel.
  f->CbTowProd->SetItemIndex(2);
  f->CbTowProd->OnCloseUp(f->CbTowProd);
  ASSERT_EQ(f->FiltrProducenta, 40);
  std::vector<int> odbiorcy;
  // Ctrl+K opens a menu and the choice in it opens the pick, so both are queued before the key.
  script.ChoosePopup("&kopiuj cennik innego odbiorcy");
  NaNastepnymOknie<TFmTRVWykazZwykly>(script, [&](auto* w) {
    TDmTRVListaElementow* l = w->Lista;
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next()) odbiorcy.push_back(l->GetId());
    ASSERT_TRUE(l->Znajdz(51, -1));
    // The list is moved to customer 51 first, and its index is then used as the grid row, so the
    // two must be in the same order.
    w->GrDane->SetSelRow(l->GetIndeks());
    PressKey(w, VK_F2);
  });
  ASSERT_TRUE(Przycisk("Cennik")->GetEnabled());
  PressKey(f.get(), 'K', TShiftState{ssCtrl});
  // 50 is the customer being edited, 52 is only a supplier and 53 is inactive.
  EXPECT_EQ(odbiorcy, (std::vector<int>{51}));
  EXPECT_EQ(f->CbTowProd->GetItemIndex(), 2);
  EXPECT_NEAR(static_cast<double>(RabatTowaru(2)), 0.05, 1e-9);
  EXPECT_NEAR(static_cast<double>(StalaCena(4)), 7.1, 1e-9);
  // The copy replaces the old price list and does not merge with it: goods 1 and Wedel's discount,
  // which 51 lacks, are gone.
  EXPECT_EQ(RabatTowaru(1), -1);
  EXPECT_EQ(RabatProducenta(k->GetRabatyProducentowOdbiorcy(), 40), -1);
  EXPECT_NEAR(static_cast<double>(RabatProducenta(k->GetRabatyProducentowOdbiorcy(), 42)), 0.03, 1e-9);
  EXPECT_GE(WierszProducenta(42), 0);
  // Stary Młyn joined through the copied discount. It goes to the end, so Wedel keeps index 2.
  ASSERT_EQ(f->CbTowProd->GetItems()->GetCount(), 4);
  // Wedel's goods only: Ptasie mleczko.
  EXPECT_EQ(f->GrTowary->GetRows(), 1);
  // Clearing: Yes empties both.
  script.ChoosePopup("&wyczyść cennik indywidualny");
  script.AnswerBox(IDYES);
  PressKey(f.get(), 'K', TShiftState{ssCtrl});
  EXPECT_THAT(script.boxes.back(),
              Komunikat("Czyszczenie cennika", "Czy na pewno wyczyścić cały indywidualny cennik odbiorcy ?"));
  // The objects are asked, not just the grid: the Wedel filter is still on and would hide goods
  // left from other producers.
  TVelSetOfIntegers ids;
  k->GetRabatyNaTowary()->PodajTowary(&ids);
  EXPECT_EQ(ids.GetCount(), 0);
  k->GetRabatyProducentowOdbiorcy()->PodajProducentow(&ids);
  EXPECT_EQ(ids.GetCount(), 0);
  EXPECT_EQ(f->GrTowary->GetRows(), 0);
  // A new customer: every active customer is offered.
  Otworz(-1);
  // The customer flag is set before the controls are refreshed, so that they take it into account.
  k->SetOdbiorca(true);
  f->OdswiezKontrolki();
  NaRabatach();
  odbiorcy.clear();
  script.ChoosePopup("&kopiuj cennik innego odbiorcy");
  script.OnModal([&](TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazZwykly*>(okno);
    TDmTRVListaElementow* l = w->Lista;
    for (l->Query->First(); !l->Query->GetEof(); l->Query->Next()) odbiorcy.push_back(l->GetId());
    okno->SetModalResult(mrCancel);
  });
  PressKey(f.get(), 'K', TShiftState{ssCtrl});
  // No customer is left out this time except the inactive 53. By name, Bar Mleczny Jacek comes
  // before Sklep Pod Lipą.
  EXPECT_EQ(odbiorcy, (std::vector<int>{51, 50}));
}

// A cleared price list saved with OK leaves nothing of it stored: every
// discount and fixed price per goods item and every producer discount goes,
// other customers' rows stay.
TEST_F(CennikKontrahenta, AClearedPriceListIsSavedCleared) {
  Otworz(50);
  NaRabatach();
  script.ChoosePopup("&wyczyść cennik indywidualny");
  script.AnswerBox(IDYES);
  PressKey(f.get(), 'K', TShiftState{ssCtrl});
  // Clearing only marks the data as changed. The stored rows go when F2 is confirmed.
  EXPECT_TRUE(k->CzyZmieniony());
  ASSERT_TRUE(Przycisk("OK")->GetEnabled());
  script.AnswerBox(IDYES);
  PressKey(f.get(), VK_F2);
  EXPECT_EQ(script.boxes.back().Text, "Czy na pewno zapisać ?");
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(Wiersze("select count(*) from Odbiorca where KontrId = 50"), "0");
  EXPECT_EQ(Wiersze("select count(*) from OdbProd where OdbId = 50"), "0");
  // Customer 51 keeps both goods and the one producer discount.
  EXPECT_EQ(Wiersze("select count(*) from Odbiorca where KontrId = 51"), "2");
  EXPECT_EQ(Wiersze("select count(*) from OdbProd where OdbId = 51"), "1");
}

// The picked customer's price list is read whole before anything of this one
// is replaced: a failure reading its goods leaves this customer's producer
// discounts as they were, not copied without the goods that go with them.
TEST_F(CennikKontrahenta, ACopyThatFailsToReadTheOtherPriceListChangesNothing) {
  Otworz(50);
  NaRabatach();
  script.ChoosePopup("&kopiuj cennik innego odbiorcy");
  NaNastepnymOknie<TFmTRVWykazZwykly>(script, [&](auto* w) {
    ASSERT_TRUE(w->Lista->Znajdz(51, -1));
    w->GrDane->SetSelRow(w->Lista->GetIndeks());
    // The table is renamed while the pick is open: the customers are already listed, and the copy
    // has yet to read the goods. The producer discounts in OdbProd stay readable, so only the
    // second half of the price list can fail.
    baza->ExecSQL("alter table Odbiorca rename to OdbiorcaNieczytelna");
    PressKey(w, VK_F2);
  });
  PressKey(f.get(), 'K', TShiftState{ssCtrl});
  // The table gets its name back before any check, so nothing later in the test meets the missing
  // table.
  baza->ExecSQL("alter table OdbiorcaNieczytelna rename to Odbiorca");
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_NEAR(static_cast<double>(RabatProducenta(k->GetRabatyProducentowOdbiorcy(), 40)), 0.074, 1e-9);
  // A discount at 42 would mean that 51's producers had been copied before its goods were read.
  EXPECT_EQ(RabatProducenta(k->GetRabatyProducentowOdbiorcy(), 42), -1);
  EXPECT_NEAR(static_cast<double>(RabatTowaru(1)), 0.126, 1e-9);
  EXPECT_NEAR(static_cast<double>(StalaCena(3)), 3.25, 1e-9);
  EXPECT_EQ(RabatTowaru(2), -1);
}

// The price list's commands follow the tab, the focus and the rights.
TEST_F(CennikKontrahenta, PriceListCommands) {
  Otworz(50);
  f->PgCtrl->SetActivePage(f->TsOgolne);
  f->UstawStan();
  // On the general tab the price list's commands are hidden, not just disabled, while the
  // registration numbers stay available.
  for (const char* n : {"CenaRef", "DodajTowary", "UsunTowar", "Cennik"})
    EXPECT_FALSE(Przycisk(n)->GetVisible()) << n;
  EXPECT_TRUE(Przycisk("NumeryRej")->GetVisible());
  NaRabatach();
  for (const char* n : {"CenaRef", "DodajTowary", "UsunTowar", "Cennik"})
    EXPECT_TRUE(Przycisk(n)->GetEnabled()) << n;
  // Ctrl+R runs the CenaRef command and moves the reference price from level 1 to 2.
  PressKey(f.get(), 'R', TShiftState{ssCtrl});
  EXPECT_EQ(f->HdTowary->GetSections()->GetSections(2)->GetName(), "CenaHurt");
  EXPECT_EQ(f->PoziomCenRef, 2);
  const int mleko = WierszTowaru("Mleko 3,2% 1 l");
  f->GrTowary->SetSelRow(mleko);
  script.AnswerBox(IDNO);
  PressKey(f->GrTowary, VK_DELETE, TShiftState{ssCtrl});
  EXPECT_EQ(script.boxes.back().Text, "Czy usunąć towar z listy wybranych towarów ?");
  EXPECT_NEAR(static_cast<double>(StalaCena(3)), 3.25, 1e-9);
  script.AnswerBox(IDYES);
  PressKey(f->GrTowary, VK_DELETE, TShiftState{ssCtrl});
  EXPECT_EQ(StalaCena(3), -1);
  EXPECT_EQ(f->GrTowary->GetRows(), 1);
  // Read-only: shown, not enabled.
  Prawa({15});
  // The form is opened again so that it takes up the changed right.
  Otworz(50);
  NaRabatach();
  EXPECT_TRUE(Przycisk("DodajTowary")->GetVisible());
  EXPECT_FALSE(Przycisk("DodajTowary")->GetEnabled());
  EXPECT_FALSE(Przycisk("Cennik")->GetEnabled());
  // Switching the reference price changes only what is shown, so it stays available in read-only
  // mode.
  EXPECT_TRUE(Przycisk("CenaRef")->GetEnabled());
}

TEST_F(CennikKontrahenta, ProducerPanelWidthSetting) {
  Otworz(50);
  f->PgCtrl->SetActivePage(f->TsRabaty);
  Application->ProcessMessages();
  const int tab = f->TsRabaty->GetWidth();
  // Above 400 the upper limit, tab - 150, is over 250, so the 200 in the second case lies strictly
  // between the limits.
  ASSERT_GT(tab, 400);
  // The panel and the rest of the tab each keep at least 150: 100 is raised to 150, 200 stays, and
  // the full tab width is cut to tab - 150.
  for (const auto& [zapisana, oczekiwana] : {std::pair{100, 150}, std::pair{200, 200}, std::pair{tab, tab - 150}}) {
    TVelListOfIntegers p;
    p.Add(zapisana);
    f->WczytajUstawieniaDod(&p);
    EXPECT_EQ(f->PanRabProd->GetWidth(), oczekiwana) << zapisana;
    // The corrected width is saved, not the one read, and the list still holds a single value.
    f->ZapiszUstawieniaDod(&p);
    ASSERT_EQ(p.GetCount(), 1);
    EXPECT_EQ(p.GetValues(0), oczekiwana);
  }
  TVelListOfIntegers pusta;
  f->WczytajUstawieniaDod(&pusta);
  // An empty list changes nothing, so the width from the last pass remains.
  EXPECT_EQ(f->PanRabProd->GetWidth(), tab - 150);
}

// ---------------------------------------------------------------- registration numbers

class NumeryRejestracyjne : public CennikKontrahenta {
protected:
  // Types into the dialog's grid.
  static void WpiszNumer(TFmTRVNumeryRejestracyjne* d, int r, const std::string& tekst) {
    // The steps are those of Wpisz, but the dialog's grid takes the focus directly and its row
    // alone is chosen.
    d->GrNumery->SetFocus();
    d->GrNumery->SetSelRow(r);
    if (!d->GrNumery->GetEditorMode()) d->GrNumery->SetEditorMode(true);
    PressKey(d->GrNumery, 'A', TShiftState{ssCtrl});
    if (tekst.empty())
      PressKey(d->GrNumery, VK_DELETE);
    else
      TypeText(d->GrNumery, tekst);
    PressKey(d->GrNumery, VK_RETURN);
    Wait(20);
  }
  // The result has one text per row, including the "<nowy>" entry row when the dialog can edit.
  static std::vector<std::string> Numery(TFmTRVNumeryRejestracyjne* d) { return TekstyKolumny(d->GrNumery); }
};

TEST_F(NumeryRejestracyjne, EditedThroughTheGridAndStoredOnOk) {
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (50, 31, 'KR12345;WA 777'), "
                "(50, 32, 'GD 1000')");
  Otworz(50);
  NaNastepnymOknie<TFmTRVNumeryRejestracyjne>(script, [](auto* d) {
    EXPECT_EQ(d->GetCaption(), "Lista numerów rejestracyjnych");
    // The numbers of both descriptions, 31 and 32, are split at the semicolons and sorted into one
    // list.
    EXPECT_EQ(Numery(d), (std::vector<std::string>{"GD 1000", "KR12345", "WA 777", "<nowy>"}));
    EXPECT_TRUE(d->StatBar->FindButton("OK")->GetEnabled());
    EXPECT_EQ(CheckWindow(d, "NumeryRejestracyjne"), WindowPngPath("NumeryRejestracyjne"));
    // A repeat with blanks: nothing added, the listed row selected.
    WpiszNumer(d, 3, "kr 12345");
    EXPECT_EQ(Numery(d).size(), 4u);
    EXPECT_EQ(d->GrNumery->GetSelRow(), 1);
    // Clearing the entry row only selects it again; clearing a number deletes it.
    WpiszNumer(d, 3, "");
    EXPECT_EQ(Numery(d).size(), 4u);
    EXPECT_EQ(d->GrNumery->GetSelRow(), 3);
    // Row 0 is GD 1000, the number that came from description 32.
    WpiszNumer(d, 0, "");
    EXPECT_EQ(Numery(d), (std::vector<std::string>{"KR12345", "WA 777", "<nowy>"}));
    // Edited so that it sorts elsewhere: the cursor follows.
    WpiszNumer(d, 0, "ZS 4410A");
    // KR12345 became ZS 4410A, which sorts after WA 777, so the cursor moves to row 1.
    EXPECT_EQ(Numery(d), (std::vector<std::string>{"WA 777", "ZS 4410A", "<nowy>"}));
    EXPECT_EQ(d->GrNumery->GetSelRow(), 1);
    WpiszNumer(d, 2, "PO 5KL22");
    // The new size is set before closing, so that the next opening can be checked for it.
    d->SetBounds(40, 30, 360, 320);
    PressKey(d, VK_F2);
  });
  PressKey(f.get(), 'N', TShiftState{ssCtrl});
  // On OK the whole list goes into description 31, sorted and joined with semicolons, and 32 is
  // emptied. A number left in 32 would come back when the dialog is next opened.
  EXPECT_EQ(k->GetOpis(31), "PO 5KL22;WA 777;ZS 4410A");
  EXPECT_EQ(k->GetOpis(32), "");
  // Esc leaves the element; the dialog comes back at its size and place.
  script.OnModal([](TCustomForm* okno) {
    auto* d = dynamic_cast<TFmTRVNumeryRejestracyjne*>(okno);
    EXPECT_EQ(d->GetWidth(), 360);
    EXPECT_EQ(d->GetHeight(), 320);
    // Row 3 is the entry row after the three stored numbers. The number is committed in the grid,
    // so Esc has something to throw away.
    WpiszNumer(d, 3, "EL 99999");
    PressKey(d, VK_ESCAPE);
  });
  PressKey(f.get(), 'N', TShiftState{ssCtrl});
  EXPECT_EQ(k->GetOpis(31), "PO 5KL22;WA 777;ZS 4410A");
}

TEST_F(NumeryRejestracyjne, OkTakesTheNumberStillBeingTyped) {
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (50, 31, 'KR12345;WA 777')");
  Otworz(50);
  NaNastepnymOknie<TFmTRVNumeryRejestracyjne>(script, [](auto* d) {
    d->GrNumery->SetFocus();
    // Row 2 is the entry row below the two numbers. No Enter follows the typing, so OK itself has
    // to take the text from the open editor.
    d->GrNumery->SetSelRow(2);
    if (!d->GrNumery->GetEditorMode()) d->GrNumery->SetEditorMode(true);
    ASSERT_TRUE(d->GrNumery->GetEditorMode());
    TypeText(d->GrNumery, "PO 5KL22");
    PressKey(d, VK_F2);
  });
  PressKey(f.get(), 'N', TShiftState{ssCtrl});
  EXPECT_EQ(k->GetOpis(31), "KR12345;PO 5KL22;WA 777");
}

TEST_F(NumeryRejestracyjne, ReadOnlyDialog) {
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (50, 31, 'KR12345;WA 777')");
  Prawa({15});
  Otworz(50);
  bool zamkniety = false;
  NaNastepnymOknie<TFmTRVNumeryRejestracyjne>(script, [&](auto* d) {
    // There is no entry row when the dialog is read-only.
    EXPECT_EQ(Numery(d), (std::vector<std::string>{"KR12345", "WA 777"}));
    EXPECT_FALSE(d->StatBar->FindButton("OK")->GetEnabled());
    // An empty text would delete the number in an editable dialog. The handler is called directly
    // to check that it refuses here.
    d->GrNumeryAcceptText(d->GrNumery, 0, 0, "");
    EXPECT_EQ(Numery(d).size(), 2u);
    PressKey(d, VK_F2);
    // With OK disabled, F2 must leave the dialog open, so no result is set yet.
    EXPECT_EQ(d->GetModalResult(), mrNone);
    PressKey(d, VK_ESCAPE);
    // The result is noted while the dialog still exists. Since the flag starts as false, checking
    // it later also shows that the dialog opened and this script ran to its end.
    zamkniety = d->GetModalResult() == mrCancel;
  });
  PressKey(f.get(), 'N', TShiftState{ssCtrl});
  EXPECT_TRUE(zamkniety);
  EXPECT_EQ(k->GetOpis(31), "KR12345;WA 777");
}

}  // namespace
