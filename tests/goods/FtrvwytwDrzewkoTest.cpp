// The goods list's window with its assortment tree and filter panels, shown
// modally on the offscreen platform and driven through the tree's grid: the
// tree's moves set the assortment filter after a pause, the tree's settings,
// the supplier panel and the article asked for at opening.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk1.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/catalogue/Ftrvwyar.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvlimg.h"
#include "tests/goods/WykazTowarowUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Fixture shared by the tests below: one database, one list and two fake clocks. The list outlives
// each modal window, so filters set on it before Pokaz are there when the next window opens.
class WykazTowarowZDrzewkiem : public WykazTowarowUiTest {
protected:
  void SetUp() override {
    WykazTowarowUiTest::SetUp();
    // Both clocks read members of this fixture, so a test moves time by changing teraz or staly
    // and no real waiting is needed for the filter's pause.
    teraz = EncodeDate(2026, 3, 16) + EncodeTime(10, 0, 0, 0);
    SetClock([this] { return teraz; });
    SetSteadyClock([this] { return staly; });
    OtworzBaze();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Soki owocowe'), (3, 'Woda mineralna'),"
                  " (4, 'Pieczywo'), (5, 'Nabiał'), (6, 'Chemia'), (7, 'Mrożonki'), (8, 'Słodycze')");
    // These rows hang assortments 2 and 3 under 1, so Napoje has two children and the other five
    // stay at the top level. By name the top level reads Chemia, Mrożonki, Nabiał, Napoje,
    // Pieczywo, Słodycze, in rows 1 to 6 under the expanded root.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                  " (1052, 3, 'TREE_PARENT', '1')");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula męska Oxford'), (2, 'Buty trekkingowe')");
    // The tests count on this spread: one item each in assortments 1 to 5, three in 6, none in 7
    // and 8. Items 6 and 7 share article 1, item 8 has article 2, and the rest have none.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, AsId, ArtId, TypTowaru, Aktywny, Stawka, CenaDet, Zmiana) "
        "values\r\n"
        "(1, 'Sok jabłkowy 1 l', '5900001000011', 'SOK JABŁK.', 1, 2, null, 0, 1, 500, 4.99, getdate()),\r\n"
        "(2, 'Woda Żywiec 1,5 l', '5900001000028', 'WODA ŻYW.', 1, 3, null, 0, 1, 500, 2.60, getdate()),\r\n"
        "(3, 'Napój gazowany cola', '5900001000035', 'COLA', 1, 1, null, 0, 1, 2300, 5.79, getdate()),\r\n"
        "(4, 'Chleb żytni 500 g', '2000004000004', 'CHLEB ŻYT.', 1, 4, null, 0, 1, 500, 6.20, getdate()),\r\n"
        "(5, 'Masło ekstra 200 g', '5900001000059', 'MASŁO', 1, 5, null, 0, 1, 500, 7.99, getdate()),\r\n"
        "(6, 'Koszula Oxford 39', '5900001000066', 'KOSZ. 39', 1, 6, 1, 0, 1, 2300, 119.00, getdate()),\r\n"
        "(7, 'Koszula Oxford 41', '5900001000073', 'KOSZ. 41', 1, 6, 1, 0, 1, 2300, 119.00, getdate()),\r\n"
        "(8, 'Buty trekkingowe 42', '5900001000080', 'BUTY 42', 1, 6, 2, 0, 1, 2300, 349.00, getdate())");
    UtworzWykazy();
    UtworzListeLiczacOdswiezenia();
  }
  void TearDown() override {
    // The list goes before the base class tears down what it set up. The clock lambdas capture
    // this fixture, so they must be unset before it is destroyed.
    lista.reset();
    SetClock(nullptr);
    SetSteadyClock(nullptr);
    WykazTowarowUiTest::TearDown();
  }
  // Runs krok while the goods window is shown modally (opened as its owners open it).
  void Pokaz(std::function<void(TFmTRVWykazTowarow*)> krok) {
    // The step has to be queued first, because Przegladaj is modal and returns only when the
    // window has closed. What a test checks after Pokaz is therefore the state left by closing.
    NaOknie<TFmTRVWykazTowarow>(script, krok);
    lista->Przegladaj();
  }
  static std::string Tekst(TFmTRVDrzewkoAsortymentow* d, int wiersz) {
    AnsiString t;
    // The text comes from the grid's own drawing handler for column 0, so the tests compare what
    // the user would see in the row.
    d->GrAsortymentyGetText(0, wiersz, t);
    return t;
  }
  // Searches from row od downwards and gives the first match, or -1 when no row shows the name. A
  // node under a collapsed branch has no row to be found in, so expand the branch first.
  static int Wiersz(TFmTRVDrzewkoAsortymentow* d, const std::string& nazwa, int od = 0) {
    for (int i = od; i < d->GrAsortymenty->GetRows(); ++i)
      if (Tekst(d, i) == nazwa) return i;
    return -1;
  }
  // A click on the row's name.
  static void Kliknij(TFmTRVDrzewkoAsortymentow* d, int wiersz) {
    const TRect r = d->GrAsortymenty->CellRect(0, wiersz);
    // The point lies 10 pixels inside the right edge at half height: a cell spanning 0 to 200
    // across and 40 to 60 down is clicked at (190, 50).
    ClickAt(d->GrAsortymenty, r.Right - 10, (r.Top + r.Bottom) / 2);
  }
  // The steady clock moves on and the window's timer ticks; the wall clock
  // goes back an hour each time (the end of summer time), which times nothing.
  void Tik(TFmTRVWykazTowarow* o, int ms) {
    staly += ms;
    // A pause measured with the wall clock would come out negative here and never end, so the
    // tests pass only if the steady clock does the timing.
    teraz = IncHour(teraz, -1);
    // The handler is called directly, so it runs even when the timer is disabled or the tree has
    // been removed.
    o->TmZmianaAsTimer(o->TmZmianaAs);
  }
  // The leading backslash makes the path absolute under the root key, so the result does not
  // depend on a key opened earlier.
  std::string Klucz() { return "\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\Towary"); }

  TDateTime teraz;
  std::int64_t staly = 7'000'000;
};

// One window goes through all the steps and the refresh counts build on each other: the click
// expects przed + 2 because the keys gave one refresh and the Down and Up pair none. A step added
// in between shifts the later counts.
TEST_F(WykazTowarowZDrzewkiem, MovesInTheTreeSetTheFilterAfterAPause) {
  Pokaz([this](TFmTRVWykazTowarow* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    // A failed ASSERT leaves only this lambda; the test body goes on after Pokaz.
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(o->PanAsortymenty->GetVisible());
    EXPECT_FALSE(o->SbFiltrAsortyment->GetVisible());
    EXPECT_FALSE(o->CbBezPodasortymentow->GetVisible());
    // With the tree shown, the pick button and the check box are hidden, so the edit starts at 80
    // and reaches the right edge of the filters. Without the tree it starts at 104 and the check
    // box ends at that edge, as checked at the end.
    EXPECT_EQ(o->EdFiltrAsortyment->GetLeft(), 80);
    EXPECT_EQ(o->EdFiltrAsortyment->GetLeft() + o->EdFiltrAsortyment->GetWidth(), o->GetPrawaKrawedzFiltrow());
    EXPECT_EQ(o->EdFiltrAsortyment->GetText(), "<wszystkie asortymenty>");
    ASSERT_EQ(Tekst(d, 0), "<wszystkie asortymenty>");
    int sel = 0;
    d->GrAsortymentyExpandOrCollapseTreeBranch(0, sel, true);
    EXPECT_EQ(Tekst(d, 1), "Chemia");
    EXPECT_EQ(lista->GetIlosc(), 8);

    // Five Down keys within a second: one refresh, 700 ms after the last.
    o->AktywujKontrolke(d->GrAsortymenty);
    // Starting from the root makes the target certain: five Down keys lead to row 5, which is
    // Pieczywo.
    d->GrAsortymenty->SetSelRow(0);
    o->UstawStan();
    EXPECT_TRUE(o->TmZmianaAs->GetEnabled());
    EXPECT_TRUE(o->CzyAktywny());
    // Opening the window may already have refreshed the list, so refreshes are counted from here.
    const int przed = odswiezenia;
    for (int i = 0; i < 5; ++i) {
      PressKey(d->GrAsortymenty, VK_DOWN);
      // The fifth tick comes 750 ms after the first key, yet nothing is refreshed, which shows
      // that each key starts the pause again. From the last key the ticks add up to 150, then 650,
      // then 750 ms, and only the last one passes 700.
      Tik(o, 150);
    }
    EXPECT_EQ(Tekst(d, d->GrAsortymenty->GetSelRow()), "Pieczywo");
    EXPECT_EQ(odswiezenia, przed);
    Tik(o, 500);
    EXPECT_EQ(odswiezenia, przed) << "650 ms after the last key";
    Tik(o, 100);
    EXPECT_EQ(odswiezenia, przed + 1);
    EXPECT_EQ(lista->AsortymentFiltru, 4);
    EXPECT_EQ(lista->GetIlosc(), 1);
    EXPECT_EQ(o->EdFiltrAsortyment->GetText(), "Pieczywo");
    // A move already applied must not be applied again, however long the selection stays where it
    // is.
    Tik(o, 1000);
    EXPECT_EQ(odswiezenia, przed + 1);

    // Down and back to the filter's node before the timer fires: nothing.
    PressKey(d->GrAsortymenty, VK_DOWN);
    Tik(o, 100);
    PressKey(d->GrAsortymenty, VK_UP);
    // The 800 ms exceed the pause, so the missing refresh comes from the node being equal to the
    // filter and not from too short a wait.
    Tik(o, 800);
    EXPECT_EQ(odswiezenia, przed + 1);
    EXPECT_EQ(lista->AsortymentFiltru, 4);

    // A click applies at the next tick.
    Kliknij(d, Wiersz(d, "Nabiał"));
    // Only 100 ms pass, far below the 700 a key press needs, so a click does not wait for the
    // pause.
    Tik(o, 100);
    EXPECT_EQ(odswiezenia, przed + 2);
    EXPECT_EQ(lista->AsortymentFiltru, 5);

    // The "<bez podasortymentów>" node of an assortment with sub-assortments.
    sel = Wiersz(d, "Napoje");
    d->GrAsortymentyExpandOrCollapseTreeBranch(sel, sel, true);
    // The search starts at the row of Napoje so that it finds the node belonging to that branch.
    // The check below stops a result of -1 from being used as a row to click.
    const int bez = Wiersz(d, "<bez podasortymentów>", Wiersz(d, "Napoje"));
    ASSERT_GT(bez, 0);
    Kliknij(d, bez);
    Tik(o, 100);
    EXPECT_EQ(lista->AsortymentFiltru, 1);
    EXPECT_TRUE(lista->BezPodasortymentow);
    EXPECT_EQ(lista->GetIlosc(), 1) << "only the cola, not the juice or the water";
    EXPECT_EQ(o->EdFiltrAsortyment->GetText(), "Napoje <bez podasortymentów>");
    // After the refresh the tree stands on that node again.
    EXPECT_EQ(Tekst(d, d->GrAsortymenty->GetSelRow()), "<bez podasortymentów>");

    // Tab out of the tree applies a pending move at once.
    const int ile = odswiezenia;
    PressKey(d->GrAsortymenty, VK_DOWN);
    EXPECT_EQ(Tekst(d, d->GrAsortymenty->GetSelRow()), "Soki owocowe");
    // No tick follows the Tab, so the refresh can only come from leaving the tree, which also
    // stops the timer.
    PressKey(d->GrAsortymenty, VK_TAB);
    EXPECT_FALSE(o->TmZmianaAs->GetEnabled());
    EXPECT_EQ(odswiezenia, ile + 1);
    EXPECT_EQ(lista->AsortymentFiltru, 2);
    EXPECT_FALSE(lista->BezPodasortymentow);

    // The root clears the filter.
    o->AktywujKontrolke(d->GrAsortymenty);
    o->UstawStan();
    Kliknij(d, 0);
    Tik(o, 100);
    EXPECT_EQ(lista->AsortymentFiltru, -1);
    EXPECT_EQ(lista->GetIlosc(), 8);
    o->SetWidth(1700);
    CheckWindow(o, "WykazTowarowZDrzewkiem");

    // Switched off, the tree goes at the next refresh and the pick is back.
    o->DrzewkoZLewej = false;
    o->Odswiez(true);
    EXPECT_EQ(o->Drzewko, nullptr);
    EXPECT_EQ(o->ListaDrzewka, nullptr);
    EXPECT_FALSE(o->PanAsortymenty->GetVisible());
    EXPECT_TRUE(o->SbFiltrAsortyment->GetVisible());
    EXPECT_TRUE(o->CbBezPodasortymentow->GetVisible());
    EXPECT_EQ(o->EdFiltrAsortyment->GetLeft(), 104);
    EXPECT_EQ(o->CbBezPodasortymentow->GetLeft() + o->CbBezPodasortymentow->GetWidth(), o->GetPrawaKrawedzFiltrow());
    // The tick reaches the handler with Drzewko already null, and it has to cope with that.
    Tik(o, 1000);
    o->SetWidth(1700);
    CheckWindow(o, "WykazTowarowBezDrzewka");
  });
}

TEST_F(WykazTowarowZDrzewkiem, AFailedRefreshClosesTheTreesBracketAndFreesTheWindow) {
  Pokaz([this](TFmTRVWykazTowarow* o) {
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    int sel = 0;
    d->GrAsortymentyExpandOrCollapseTreeBranch(0, sel, true);
    // The exception is raised while the list prepares its query, in the middle of the window's
    // refresh. The checks that follow show what must be restored on that path: the tree's refresh
    // state, the indicated nodes and the busy guard.
    lista->OnPrzygotujSQL = [](TDmTRVListaElementow*, TKMQuery*) { throw Exception("Brak połączenia z bazą"); };
    EXPECT_ANY_THROW(o->Odswiez(true));
    TakeExceptions();
    EXPECT_FALSE(d->CzyWTrakcieOdswiezania());
    EXPECT_EQ(o->ListaDrzewka->WezlyWskazane.GetCount(), 0);
    EXPECT_TRUE(o->Zajmij(false, 7)) << "the busy guard is free";
    // Gives back the guard taken by the check above, under the same number, before the window
    // refreshes again.
    o->Zwolnij(7);
    EXPECT_GE(Wiersz(d, "Pieczywo"), 0) << "the tree is rebuilt";
    // With the handler gone the same window must refresh normally, so the failure has left nothing
    // behind that blocks it.
    lista->OnPrzygotujSQL = nullptr;
    o->Odswiez(true);
    EXPECT_EQ(lista->GetIlosc(), 8);
  });
}

TEST_F(WykazTowarowZDrzewkiem, TheTreeKeepsItsWidthAndExpandedNodesPerDatabase) {
  // The connection's name is a path: escaped, it names values of the key itself.
  const std::string baza1 = Trim(baza->GetNazwaPolaczenia());
  ASSERT_NE(baza1.find('/'), std::string::npos);
  const std::string exp = "Exp_" + TRegistry::EscapeKeyName(baza1) + "_";
  // Opens the settings key afresh for each use and closes it when r goes out of scope. If the key
  // cannot be opened, only this lambda is left and krok does not run.
  auto rejestr = [&](const std::function<void(TRegistry&)>& krok) {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey(Klucz(), true));
    krok(r);
  };
  rejestr([&](TRegistry& r) {
    // The width is far too large on purpose, and the third of the four node entries is a string
    // among integers. Reading therefore stops after -1 and 1, and the valid 6 behind the string is
    // not reached.
    r.WriteInteger("SzerokoscDrzewka", 5000);
    r.WriteInteger(exp + "cnt", 4);
    r.WriteInteger(exp + "0", -1);
    r.WriteInteger(exp + "1", 1);
    r.WriteString(exp + "2", "7");
    r.WriteInteger(exp + "3", 6);
  });
  Pokaz([&](TFmTRVWykazTowarow* o) {
    // The stored 5000 is cut so that 200 pixels remain beside the tree and the splitter: a 1000
    // pixel panel with a 6 pixel splitter would give 794.
    const int miejsce = o->PanWszystko->GetWidth() - 200 - o->Splitter->GetWidth();
    EXPECT_EQ(o->PanAsortymenty->GetWidth(), miejsce);
    // A string value ends the reading of the expanded nodes.
    EXPECT_EQ(o->ListaDrzewka->Rozwiniete.GetCount(), 2);
    TFmTRVDrzewkoAsortymentow* d = o->Drzewko;
    EXPECT_GE(Wiersz(d, "Soki owocowe"), 0) << "Napoje is expanded";
    o->PanAsortymenty->SetWidth(260);
  });
  rejestr([&](TRegistry& r) {
    // The window writes its settings on closing, so they are read between the two showings. The
    // count drops from 4 to 2 because only the nodes actually read were kept.
    EXPECT_EQ(r.ReadInteger("SzerokoscDrzewka"), 260);
    EXPECT_EQ(r.ReadInteger(exp + "cnt"), 2);
    EXPECT_EQ(r.ReadInteger(exp + "0"), -1);
    EXPECT_EQ(r.ReadInteger(exp + "1"), 1);
    EXPECT_FALSE(r.KeyExists(Klucz() + "\\" + exp + "0"));
    r.WriteInteger("SzerokoscDrzewka", 30);
  });
  Pokaz([](TFmTRVWykazTowarow* o) { EXPECT_EQ(o->PanAsortymenty->GetWidth(), 200) << "the splitter's minimum"; });
}

TEST_F(WykazTowarowZDrzewkiem, TheSupplierPanelOnlyWithASupplierFilter) {
  Pokaz([](TFmTRVWykazTowarow* o) {
    EXPECT_FALSE(o->PanDostawca->GetVisible());
    EXPECT_EQ(o->WariantFiltruDostawcy, 0);
  });
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (30, 'Hurtownia Spożywcza „Sezam” Sp. z o.o.')");
  // The supplier's row must exist before the filter is set on the list, and the filter is set
  // before the window opens, as the panel is decided by it.
  lista->UstawDostawceFiltru(30);
  Pokaz([](TFmTRVWykazTowarow* o) {
    EXPECT_TRUE(o->PanDostawca->GetVisible());
    EXPECT_EQ(o->WariantFiltruDostawcy, 1);
    EXPECT_EQ(Trim(o->StDostawca->GetCaption()), "Hurtownia Spożywcza „Sezam” Sp. z o.o.");
    ASSERT_EQ(o->CbDostawca->GetItems()->GetCount(), 2);
    EXPECT_EQ(o->CbDostawca->GetItems()->GetStrings(1), "Tylko towary dostawcy:");
    o->SetWidth(1700);
    CheckWindow(o, "WykazTowarowDostawcy");
  });
}

TEST_F(WykazTowarowZDrzewkiem, TheArticleAskedForAtOpening) {
  lista->WyborArtykuluPrzyOtwarciu = true;
  // An article picked in its list: the window opens on its goods.
  NaNastepnymOknie<TFmTRVWykazArtykulow>(script, [](auto* a) {
    EXPECT_EQ(a->GetCaption(), "Wybierz artykuł / znaleziono: 2");
    EXPECT_EQ(a->StatBar->FindButton("Wszystko")->GetText(), "Bez artykułu");
    CheckWindow(a, "WykazArtykulow");
    ASSERT_TRUE(a->GetLista()->Znajdz(1, -1));
    PressKey(a->GrDane, VK_RETURN);
  });
  Pokaz([this](TFmTRVWykazTowarow* o) {
    EXPECT_EQ(lista->ArtykulFiltru, 1);
    EXPECT_EQ(o->GetListeArtykulow(), o->ListaArtykulowOkna);
    EXPECT_EQ(o->GetListeArtykulow()->PozycjaKlucz2, 1);
  });
  EXPECT_EQ(lista->ArtykulFiltru, -1) << "not kept on closing";

  // "Bez artykułu".
  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrAll); });
  Pokaz([this](TFmTRVWykazTowarow*) { EXPECT_EQ(lista->ArtykulFiltru, -1); });

  // Cancelled: the window does not open and nothing is shown.
  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  // Przegladaj is called directly, since Pokaz would queue a step for a goods window that never
  // opens.
  EXPECT_THROW(lista->Przegladaj(), EAbort);
  // Two windows in the first run, two in the second and only the article list in the cancelled one
  // make 5.
  EXPECT_EQ(script.modalForms.size(), 5u);
}

// The list goes to the office suite's spreadsheet as a text file; here the
// spreadsheet is a program that writes down its arguments.
TEST_F(WykazTowarowZDrzewkiem, TheListForTheSpreadsheetIsTheReferenceFile) {
  namespace fs = std::filesystem;
  // Keeps the variable's former value, with nullopt meaning it was not set, so that the end of the
  // test can tell restoring from unsetting.
  std::vector<std::pair<std::string, std::optional<std::string>>> stare;
  const char* tmpdir = std::getenv("TMPDIR");
  stare.emplace_back("TMPDIR", tmpdir ? std::optional<std::string>(tmpdir) : std::nullopt);
  fs::create_directories(tmp.Path() / "temp");
  setenv("TMPDIR", (tmp.Path() / "temp").c_str(), 1);
  const std::string program = tmp.File("arkusz");
  // The script writes one argument per line to a .tmp file and then renames it. The waiting loop
  // looks for the final name, so it cannot find a half-written file.
  WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + tmp.File("argumenty") + ".tmp\"\n/bin/mv \"" +
                         tmp.File("argumenty") + ".tmp\" \"" + tmp.File("argumenty") + "\"\n");
  fs::permissions(program, fs::perms::owner_all);
  {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\OpenOffice", true));
    r.WriteString("Sciezka", program);
  }
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (4, 1, 12), (5, 1, 7)");
  // Gross prices; no right 13: the margin goes out empty.
  baza->ExecSQL("delete from Uprawnienie");
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(baza->GetUzId()) + ", 26)");
  baza->OdswiezDaneUzytkownika();
  wykazy->GetParam(0, true)->SetAsInteger(1);
  // The list made in SetUp dates from before the new rights and the price parameter, so another is
  // made once both are in place.
  UtworzListe();
  Pokaz([this](TFmTRVWykazTowarow* o) {
    for (const char* s : {"Marza", "CenaDet", "Stawka", "IloscZBlokada"}) o->Header->FindSection(s)->SetActive(true);
    o->Odswiez(o->PoZmianieKolumn());
    // The menu choice is queued before F4, because the key press opens the menu and the answer
    // must be ready by then.
    script.ChoosePopup("Eksport do OpenOffice");
    PressKey(o, VK_F4);
  });
  std::string argumenty;
  // The program runs as a separate process, so its file appears some time later. The loop ends as
  // soon as it exists and gives up after 500 waits of 20 ms, about 10 seconds.
  for (int i = 0; i < 500 && !fs::exists(tmp.File("argumenty")); ++i) Wait(20);
  ASSERT_TRUE(fs::exists(tmp.File("argumenty")));
  std::istringstream in(ReadFile(tmp.File("argumenty")));
  // The first argument is the path of the exported text file, whose content is then compared with
  // the reference.
  std::getline(in, argumenty);
  EXPECT_EQ(ReadFile(argumenty),
            ReadFile((SourceDir() / "tests/goods/data/lista-towarow-arkusz.txt").string()));
  for (const auto& [v, s] : stare) {
    if (s)
      setenv(v.c_str(), s->c_str(), 1);
    else
      unsetenv(v.c_str());
  }
}

}  // namespace
