// The editor of a gastronomy set's pattern on the offscreen platform, opened
// through EdytujZestawGastro on a pattern read from the database and driven
// through its keys, buttons and grids: the add rows, typing the cells, the
// checks before OK, the questions, the moves, the default goods, the goods
// picked from the goods list, the saved layout and the errors it shows.
#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "goods/catalogue/Ftrvzgas.h"
#include "goods/catalogue/Utrvzgas.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "stock/Dtrvlimg.h"
#include "tests/goods/WykazTowarowUiTest.h"
#include "tests/support/KlawiszNumeryczny.h"
#include "tests/support/KolorPisma.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace trvtest;

namespace {

using Okno = TFmTRVEdytorZestawuGastro;

// Each test edits one pattern in memory, the list in lista, read from rows written by SetUp.
// Edytuj() opens the editor on that list and runs the test's turn inside it. Afterwards the tests
// look at the answer, at the questions recorded in script.boxes and at the list itself.
class EdytorZestawuGastro : public WykazTowarowUiTest {
protected:
  void SetUp() override {
    WykazTowarowUiTest::SetUp();
    OtworzBaze();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    // Item 1 is the set, the others are goods that its components offer. The set's own price is
    // 35.00 while its components add up to 35.65, so a test can tell which of the two the editor
    // shows.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Aktywny, Stawka, CenaDet, Zmiana) values "
        "(1, 'Zestaw obiadowy dnia', '2000000000017', 1, 800, 35.00, getdate()),"
        " (11, 'Zupa pomidorowa z ryżem', '2000000000116', 1, 800, 8.50, getdate()),"
        " (12, 'Rosół z makaronem', '2000000000123', 1, 800, 8.50, getdate()),"
        " (21, 'Kotlet schabowy z ziemniakami', '2000000000215', 1, 800, 24.90, getdate()),"
        " (22, 'Pierś z kurczaka grillowana', '2000000000222', 1, 800, 23.90, getdate()),"
        " (31, 'Kompot truskawkowy 0,3 l', '2000000000314', 1, 800, 4.50, getdate())");
    // The components' value is 1 x 8.50 + 1 x 24.90 + 0.5 x 4.50 = 35.65. The half portion makes
    // sure that the quantity is multiplied in.
    baza->ExecSQL(
        "insert into SkladnikWzorca (SkWzId, TowIdWzorca, Nazwa, Kolejnosc, Ilosc, Cena, Obowiazkowy, Aktywny) "
        "values (101, 1, 'Zupa dnia', 0, 1, 8.5, 1, 1), (102, 1, 'Danie główne', 1, 1, 24.9, 1, 1),"
        " (103, 1, 'Kompot', 2, 0.5, 4.5, 0, 1)");
    // The three components differ in their default goods: the first item for 101, the second for
    // 102 and none for 103. A null Domyslny counts as not default.
    baza->ExecSQL(
        "insert into TowarSkladnika (SkWzId, TowId, Kolejnosc, Domyslny) values (101, 11, 0, 1),"
        " (101, 12, 1, null), (102, 21, 0, null), (102, 22, 1, 1), (103, 31, 0, null)");
    // The list below is built on wykazy, so this has to come first.
    UtworzWykazy();
    lista = std::make_unique<TTRVListaSkladnikowWzorcaGastro>(wykazy.get());
    lista->UstawTowarWzorca(1);
  }
  void TearDown() override {
    // The list was built on a pointer taken from wykazy, so it is released before the base fixture
    // cleans up.
    lista.reset();
    WykazTowarowUiTest::TearDown();
  }
  // Runs the editor with the person's turn; its answer. An editor the turn
  // leaves open is given up as after "Anuluj" and its "Tak".
  int Edytuj(bool edytowalny, std::function<void(Okno*)> krok) {
    NaOknie<Okno>(script, [krok](Okno* o) {
      krok(o);
      // A turn that pressed no final key leaves mrNone. Setting the flag lets the editor close
      // without its question, which is why such a run answers mrCancel and records no box.
      if (o->GetModalResult() == mrNone) o->PorzucenieZatwierdzone = true;
    });
    return EdytujZestawGastro(lista.get(), edytowalny);
  }
  // Asks the grid for the text of a cell; the column comes first, then the row, both counted from
  // 0.
  static std::string Tekst(TMTextGrid* g, int kol, int wiersz) {
    AnsiString t;
    g->DoGetText(kol, wiersz, t);
    return t;
  }
  static bool Wlaczony(Okno* o, const char* przycisk) { return o->StatBar->FindButton(przycisk)->GetEnabled(); }
  // Joins the names of the enabled buttons in a fixed order, so one comparison covers all six. On
  // an add row the result is "OK Anuluj Dodaj".
  static std::string Przyciski(Okno* o) {
    std::string w;
    for (const char* p : {"OK", "Anuluj", "Dodaj", "Usun", "MoveUp", "MoveDown"})
      if (Wlaczony(o, p)) w += std::string(w.empty() ? "" : " ") + p;
    return w;
  }
  // Types the text into the components grid's cell and accepts it with Enter
  // (or leaves the cell editor open).
  static void Wpisz(Okno* o, int wiersz, int kol, const std::string& tekst, bool enter = true) {
    // The grid must be active and the cell current before any key is sent, because the keys go to
    // the window and reach whatever control is active there.
    o->AktywujKontrolke(o->GSkladniki);
    o->GSkladniki->SetSelRow(wiersz);
    o->GSkladniki->SetSelCol(kol);
    o->GSkladniki->HideEditorNoMove();
    // Without an open cell editor the typed text would not land in the cell, so the helper stops
    // here.
    ASSERT_TRUE(o->GSkladniki->GetEditorMode());
    // Selects the old text, so that the typing replaces it instead of adding to it.
    PressKey(o, 'A', TShiftState{ssCtrl});
    TypeText(o, tekst);
    if (enter) PressKey(o, VK_RETURN);
  }
  // The person picks the goods item in the goods list's window.
  void Wybierz(int towId) {
    // This only prepares the answer for the next window. It has to be called before the key that
    // opens the goods list.
    NaNastepnymOknie<TFmTRVWykazTowarow>(script, [towId](auto* w) {
      ASSERT_TRUE(w->Lista->Znajdz(towId, -1));
      w->SetModalResult(mrOk);
    });
  }

  // The editor works directly on this object, so tests can change it before or during a turn and
  // read the outcome after the window has closed.
  std::unique_ptr<TTRVListaSkladnikowWzorcaGastro> lista;
};

TEST_F(EdytorZestawuGastro, ShowsTheComponentsTheirGoodsAndTheValue) {
  EXPECT_EQ(Edytuj(true,
                   [](Okno* o) {
                     EXPECT_EQ(o->GetCaption(), "Edytor zestawu gastronomicznego");
                     EXPECT_EQ(o->LblWartosc->GetCaption(), "35,65");
                     // Three components and the add row. An editable grid has one row more than
                     // the list has entries, and the add row's index equals their number.
                     ASSERT_EQ(o->GSkladniki->GetRows(), 4);
                     EXPECT_EQ(Tekst(o->GSkladniki, 0, 1), "2");
                     EXPECT_EQ(Tekst(o->GSkladniki, 1, 1), "Danie główne");
                     EXPECT_EQ(Tekst(o->GSkladniki, 2, 2), "0,5");
                     EXPECT_EQ(Tekst(o->GSkladniki, 3, 0), "8,50");
                     EXPECT_EQ(Tekst(o->GSkladniki, 1, 3), "<Dodaj nowy skladnik>");
                     EXPECT_EQ(o->GSkladniki->GetCols(), 4) << "the obligatory flag has no column";
                     // The goods of the component under the cursor, then the add row.
                     ASSERT_EQ(o->GTowary->GetRows(), 3);
                     EXPECT_EQ(Tekst(o->GTowary, 0, 0), "11");
                     EXPECT_EQ(Tekst(o->GTowary, 1, 1), "Rosół z makaronem");
                     EXPECT_EQ(Tekst(o->GTowary, 1, 2), "<Dodaj nowy towar>");
                     EXPECT_EQ(KolorPisma(o->GSkladniki, 1, 3, false), TColor(0x008000));
                     EXPECT_EQ(KolorPisma(o->GTowary, 1, 2, true), TColor(0x00FF00));
                     // Both flags start as the opposite of what is expected, so the handler has to
                     // set them for the test to pass.
                     bool zaznaczony = false, dostepny = false;
                     o->GTowaryGetCheckState(o->GTowary, 2, 0, zaznaczony, dostepny);
                     EXPECT_TRUE(zaznaczony);
                     EXPECT_TRUE(dostepny);
                     // Moving the cursor in the components grid fills the goods grid with the new
                     // component's goods.
                     o->GSkladniki->SetSelRow(1);
                     EXPECT_EQ(Tekst(o->GTowary, 1, 0), "Kotlet schabowy z ziemniakami");
                     CheckWindow(o, "FmTRVEdytorZestawuGastro");
                     // On the add row the goods grid is empty.
                     o->GSkladniki->SetSelRow(3);
                     EXPECT_EQ(o->GTowary->GetRows(), 0);
                   }),
            mrCancel);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(EdytorZestawuGastro, AReadOnlyEditorOnlyCancels) {
  EXPECT_EQ(Edytuj(false,
                   [this](Okno* o) {
                     // A read-only editor has no add rows: three components and two goods give
                     // exactly three and two rows.
                     EXPECT_EQ(o->GSkladniki->GetRows(), 3);
                     EXPECT_EQ(o->GTowary->GetRows(), 2);
                     EXPECT_EQ(Przyciski(o), "Anuluj");
                     o->AktywujKontrolke(o->GTowary);
                     EXPECT_EQ(Przyciski(o), "Anuluj");
                     // Starts as true so that the handler must actively refuse the check box.
                     bool zaznaczony = false, dostepny = true;
                     o->GTowaryGetCheckState(o->GTowary, 2, 0, zaznaczony, dostepny);
                     EXPECT_FALSE(dostepny);
                     // Space, Insert and Delete would toggle, add and remove in an editable grid.
                     // The checks below show that the goods and their default mark are untouched.
                     PressKey(o, VK_SPACE);
                     PressKey(o, VK_INSERT);
                     PressKey(o, VK_DELETE);
                     EXPECT_EQ(lista->GetSkladnik(0)->GetIloscTowarow(), 2);
                     EXPECT_TRUE(lista->GetSkladnik(0)->CzyDomyslny(0));
                     CheckWindow(o, "FmTRVEdytorZestawuGastro_podglad");
                     PressKey(o, VK_ESCAPE);
                     EXPECT_EQ(o->GetModalResult(), mrCancel);
                   }),
            mrCancel);
  EXPECT_TRUE(script.boxes.empty());
  // Nothing was marked as changed either, so leaving needs no question.
  EXPECT_FALSE(lista->CzyZmieniona());
}

TEST_F(EdytorZestawuGastro, OkWithoutChangesEndsAtOnceAndWithChangesAsks) {
  EXPECT_EQ(Edytuj(true, [](Okno* o) { PressKey(o, VK_F2); }), mrOk);
  EXPECT_TRUE(script.boxes.empty());

  // A change: the question, No keeps the editor open, Yes ends it.
  script.AnswerBox(IDNO);
  // The answers are used in the order in which the questions come up.
  script.AnswerBox(IDYES);
  EXPECT_EQ(Edytuj(true,
                   [](Okno* o) {
                     // OK takes the text of an open cell editor.
                     Wpisz(o, 0, 3, "9,20", false);
                     // The first F2 takes "9,20" from the open cell and then asks. The answer is
                     // No, so the result stays mrNone and the second F2 asks again.
                     PressKey(o, VK_F2);
                     EXPECT_EQ(o->GetModalResult(), mrNone);
                     PressKey(o, VK_F2);
                   }),
            mrOk);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Składniki wzorca", "Czy na pewno zapisać ?"));
  // The new price is in the list after OK, read with the comma as the decimal sign.
  EXPECT_DOUBLE_EQ(lista->GetSkladnik(0)->GetCena(), 9.2);
}

TEST_F(EdytorZestawuGastro, CancelWithChangesAsksWithNoAsTheDefault) {
  script.AnswerBox(IDNO);
  script.AnswerBox(IDYES);
  EXPECT_EQ(Edytuj(true,
                   [](Okno* o) {
                     o->AktywujKontrolke(o->GSkladniki);
                     o->GSkladniki->SetSelRow(2);
                     // Removing the third component is the change that makes the cancel ask.
                     PressKey(o, VK_DELETE);
                     PressKey(o, VK_ESCAPE);
                     EXPECT_EQ(o->GetModalResult(), mrNone);
                     PressKey(o, VK_ESCAPE);
                   }),
            mrCancel);
  ASSERT_EQ(script.boxes.size(), 2u);
  // IDNO as the last argument is the default button: a hasty Enter must not drop the changes.
  EXPECT_THAT(script.boxes[0], Komunikat("Składniki wzorca", "Czy na pewno wyjść bez zapisu ?", IDNO));
}

// The close box and Alt+F4 ask as "Anuluj" does, and a cancel that asked
// already does not ask again on the way out.
TEST_F(EdytorZestawuGastro, TheCloseBoxAsksBeforeDroppingChanges) {
  script.AnswerBox(IDNO);
  script.AnswerBox(IDYES);
  // The two turns are scripted directly because the window stays open between them. Edytuj() would
  // set PorzucenieZatwierdzone after the first turn and so suppress the second question.
  script.OnModal([](TCustomForm* f) {
    auto* o = dynamic_cast<Okno*>(f);
    ASSERT_NE(o, nullptr);
    o->AktywujKontrolke(o->GSkladniki);
    o->GSkladniki->SetSelRow(2);
    PressKey(o, VK_DELETE);
    o->CloseBoxClicked();
  });
  // "Nie" keeps the editor open for the next turn.
  script.OnModal([](TCustomForm* f) {
    EXPECT_EQ(f->GetModalResult(), mrNone);
    f->CloseBoxClicked();
  });
  EXPECT_EQ(EdytujZestawGastro(lista.get(), true), mrCancel);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Składniki wzorca", "Czy na pewno wyjść bez zapisu ?", IDNO));
  EXPECT_THAT(script.boxes[1], Komunikat("Składniki wzorca", "Czy na pewno wyjść bez zapisu ?", IDNO));

  // Cleared so that the count below covers the second run alone.
  script.boxes.clear();
  script.AnswerBox(IDYES);
  EXPECT_EQ(Edytuj(true,
                   [](Okno* o) {
                     o->AktywujKontrolke(o->GSkladniki);
                     o->GSkladniki->SetSelRow(2);
                     PressKey(o, VK_DELETE);
                     PressKey(o, VK_ESCAPE);
                   }),
            mrCancel);
  // Escape asks once and is answered with Yes; the closing that follows adds no second question.
  EXPECT_EQ(script.boxes.size(), 1u);
  // Unchanged, the close box just closes.
  lista = std::make_unique<TTRVListaSkladnikowWzorcaGastro>(wykazy.get());
  // Reading the pattern into a new list leaves no changes behind, so there is nothing to ask
  // about.
  lista->UstawTowarWzorca(1);
  script.boxes.clear();
  EXPECT_EQ(Edytuj(true, [](Okno* o) { o->CloseBoxClicked(); }), mrCancel);
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(EdytorZestawuGastro, TypedQuantitiesAndPricesAboveZeroAreTaken) {
  // A case names the column to type in, the text, and the quantity and price expected afterwards.
  // Every case starts from 1 and 8.5, so a refused text such as "abc", "0", "-1" or "" must leave
  // exactly these. A point is read like a comma: "2.25" gives 2.25.
  struct Przypadek {
    int kolumna;
    const char* tekst;
    double ilosc, cena;
  } przypadki[] = {
      {2, "0,5", 0.5, 8.5},   {3, "3,21", 1, 3.21},   {2, "2.25", 2.25, 8.5}, {2, "abc", 1, 8.5},
      {2, "0", 1, 8.5},       {2, "-1", 1, 8.5},      {3, "0", 1, 8.5},       {3, "", 1, 8.5},
  };
  Edytuj(true, [&](Okno* o) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.tekst);
      TTRVSkladnik* s = lista->GetSkladnik(0);
      // Reset for each case; otherwise a value taken by one case would pass for the kept value of
      // the next.
      s->SetIlosc(1);
      s->SetCena(8.5);
      Wpisz(o, 0, p.kolumna, p.tekst);
      EXPECT_DOUBLE_EQ(s->GetIlosc(), p.ilosc);
      EXPECT_DOUBLE_EQ(s->GetCena(), p.cena);
      // The label must follow every entry. A quantity of 0.5 gives 0.5 x 8.50 + 24.90 + 2.25 =
      // 31.40, and a refused text leaves 35.65.
      EXPECT_EQ(o->LblWartosc->GetCaption(), FormatFloat("0.00", lista->SumaCen()));
    }
  });
}

// A quantity or price beyond its kind's range is refused naming its column,
// the old one stays and the set's value stays finite.
TEST_F(EdytorZestawuGastro, QuantitiesAndPricesBeyondTheirRangeAreRefused) {
  Edytuj(true, [&](Okno* o) {
    TTRVSkladnik* s = lista->GetSkladnik(0);
    s->SetIlosc(1);
    s->SetCena(8.5);
    // Each case pairs a column and a number that is too large with the heading which the error has
    // to name.
    for (auto [kolumna, tekst, nazwa] : {std::tuple{2, "1000000000000000", "Ilość"},
                                         std::tuple{3, "10000000000", "Cena br."}}) {
      SCOPED_TRACE(tekst);
      Wpisz(o, 0, kolumna, tekst);
      // Taking the errors also empties their list, so each pass must find exactly one of its own.
      const auto bledy = TakeExceptions();
      ASSERT_EQ(bledy.size(), 1u);
      EXPECT_EQ(bledy[0].code, "WD2416");
      EXPECT_NE(bledy[0].description.find(std::string("„") + nazwa + "”"), std::string::npos)
          << bledy[0].description;
    }
    // Checked after both refusals: neither the quantity nor the price has changed.
    EXPECT_DOUBLE_EQ(s->GetIlosc(), 1);
    EXPECT_DOUBLE_EQ(s->GetCena(), 8.5);
    // The largest values that are taken: ten digits before the comma, with three decimals for a
    // quantity and two for a price. Their product is about 1e20, which a double holds easily, so
    // the sum stays finite.
    Wpisz(o, 0, 2, "9999999999,999");
    Wpisz(o, 0, 3, "9999999999,99");
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_DOUBLE_EQ(s->GetIlosc(), 9999999999.999);
    EXPECT_TRUE(std::isfinite(lista->SumaCen()));
  });
}

TEST_F(EdytorZestawuGastro, InsertTakesTheQuantityStillBeingTyped) {
  Edytuj(true, [&](Okno* o) {
    lista->GetSkladnik(0)->SetIlosc(1);
    // The last argument leaves the cell editor open, so the list does not have 2.5 yet when Insert
    // is pressed.
    Wpisz(o, 0, 2, "2,5", false);
    PressKey(o, VK_INSERT);
    // The open text must be stored before the new component is added and the cursor leaves the
    // cell. The value belongs to the old component, and the list grows from three to four.
    EXPECT_DOUBLE_EQ(lista->GetSkladnik(0)->GetIlosc(), 2.5);
    EXPECT_EQ(lista->GetIloscSkladnikow(), 4);
  });
}

TEST_F(EdytorZestawuGastro, AMoveAndOkTakeTheQuantityStillBeingTyped) {
  EXPECT_EQ(Edytuj(true,
                   [&](Okno* o) {
                     Wpisz(o, 0, 2, "2,5", false);
                     // Shift+Down swaps the first two components. The typed 2.5 has to be stored
                     // before the swap, or it would end up with the component that takes the place
                     // at index 0.
                     PressKey(o, VK_DOWN, {ssShift});
                     EXPECT_EQ(lista->GetSkladnik(1)->GetNazwa(), "Zupa dnia");
                     EXPECT_DOUBLE_EQ(lista->GetSkladnik(1)->GetIlosc(), 2.5);
                     Wpisz(o, 2, 2, "0,75", false);
                     // Prepared just before the F2 that asks the question. The move alone is
                     // already a change, so OK does ask.
                     script.AnswerBox(IDYES);
                     PressKey(o, VK_F2);
                   }),
            mrOk);
  ASSERT_EQ(lista->GetIloscSkladnikow(), 3);
  EXPECT_EQ(lista->GetSkladnik(1)->GetNazwa(), "Zupa dnia");
  EXPECT_DOUBLE_EQ(lista->GetSkladnik(1)->GetIlosc(), 2.5);
  EXPECT_EQ(lista->GetSkladnik(2)->GetNazwa(), "Kompot");
  EXPECT_DOUBLE_EQ(lista->GetSkladnik(2)->GetIlosc(), 0.75);
}

TEST_F(EdytorZestawuGastro, ANameKeepsItsFirstSixtyCharacters) {
  // The two leading blanks are dropped before counting. Of the next sixty characters the last is
  // the blank after "grzankami", and it goes too, so 59 characters are expected. Counting the
  // leading blanks would have cut into that word.
  const std::string nazwa = "  Zupa krem z pieczonej dyni z prażonymi pestkami i grzankami ziołowymi żółtą";
  Edytuj(true, [&](Okno* o) { Wpisz(o, 1, 1, nazwa); });
  EXPECT_EQ(lista->GetSkladnik(1)->GetNazwa(), "Zupa krem z pieczonej dyni z prażonymi pestkami i grzankami");
}

TEST_F(EdytorZestawuGastro, EnterWalksTheCellsAndAddsOnTheAddRow) {
  Edytuj(true, [this](Okno* o) {
    o->AktywujKontrolke(o->GSkladniki);
    o->GSkladniki->SetSelRow(0);
    o->GSkladniki->SetSelCol(1);
    // Enter goes from the name to the quantity and the price, then to the name in the next row:
    // columns 1, 2, 3 and back to 1.
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 2);
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 3);
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 1);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 1);
    // Enter on the add row: a new component, the cursor on its name.
    o->GSkladniki->SetSelRow(3);
    // The add row is not editable; the grid returns to the editing mode once the cursor stands on
    // a real component.
    EXPECT_EQ(o->GSkladniki->GetMode(), mgmStatic);
    PressKey(o, VK_RETURN);
    ASSERT_EQ(lista->GetIloscSkladnikow(), 4);
    // The default name carries the component's number counted from 1, so the one at index 3 is
    // "Składnik_4".
    EXPECT_EQ(lista->GetSkladnik(3)->GetNazwa(), "Składnik_4");
    // The new component takes the add row's old index 3, and the add row moves down to 4.
    EXPECT_EQ(o->GSkladniki->GetRows(), 5);
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 3);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 1);
    EXPECT_EQ(o->GSkladniki->GetMode(), mgmPreferEdit);
    EXPECT_EQ(o->GTowary->GetRows(), 1) << "only the goods add row";
    // "Dodaj" puts the cursor on the quantity; a double click on the add row as Enter.
    PressKey(o, VK_INSERT);
    EXPECT_EQ(lista->GetSkladnik(4)->GetNazwa(), "Składnik_5");
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 4);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 2);
    // Five components now, so the add row is at index 5.
    o->GSkladniki->SetSelRow(5);
    const TRect r = o->GSkladniki->CellRect(1, 5);
    DoubleClickAt(o->GSkladniki, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(lista->GetIloscSkladnikow(), 6);
  });
}

TEST_F(EdytorZestawuGastro, AComponentWithoutGoodsStopsTheSave) {
  // The first answer closes the message about the missing goods, the second confirms the save. The
  // failed check comes before the question, so the order matters.
  script.AnswerBox(IDOK);
  script.AnswerBox(IDYES);
  EXPECT_EQ(Edytuj(true,
                   [this](Okno* o) {
                     o->AktywujKontrolke(o->GSkladniki);
                     o->GSkladniki->SetSelRow(1);
                     o->AktywujKontrolke(o->GTowary);
                     // Delete acts on the active grid, here the goods, and takes one item at a
                     // time. Two presses remove both goods of the second component.
                     PressKey(o, VK_DELETE);
                     PressKey(o, VK_DELETE);
                     EXPECT_EQ(lista->GetSkladnik(1)->GetIloscTowarow(), 0);
                     EXPECT_EQ(o->GTowary->GetRows(), 1);
                     // The component has no goods now, so OK shows the message and leaves the
                     // window open.
                     PressKey(o, VK_F2);
                     EXPECT_EQ(o->GetModalResult(), mrNone);
                     // Goods picked from the goods list; the question follows.
                     Wybierz(22);
                     // Insert with the goods grid active opens the goods list, where the prepared
                     // choice is made.
                     PressKey(o, VK_INSERT);
                     EXPECT_EQ(o->GTowary->GetRows(), 2);
                     // The picked goods are at index 0 and the cursor is below them, so Enter can
                     // pick the next ones straight away.
                     EXPECT_EQ(o->GTowary->GetSelRow(), 1) << "on the add row";
                     // Enter on the add row picks too; the same goods may come twice.
                     Wybierz(22);
                     PressKey(o, VK_RETURN);
                     EXPECT_EQ(o->GTowary->GetRows(), 3);
                     PressKey(o, VK_F2);
                   }),
            mrOk);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Nie można zapisać składników", "Składnik numer 2 nie ma przydzielonego żadnego towaru."));
  EXPECT_EQ(script.boxes[1].Text, "Czy na pewno zapisać ?");
  ASSERT_EQ(lista->GetSkladnik(1)->GetIloscTowarow(), 2);
  EXPECT_EQ(lista->GetSkladnik(1)->GetTowId(1), 22);
  AnsiString nazwa;
  lista->GetSkladnik(1)->GetNazweTowaru(0, nazwa);
  EXPECT_EQ(nazwa, "Pierś z kurczaka grillowana");
  // Item 22 was the default before it was removed. Picked again, it comes in as ordinary goods
  // without the mark.
  EXPECT_FALSE(lista->GetSkladnik(1)->CzyDomyslny(0));
}

TEST_F(EdytorZestawuGastro, TheChecksStopAtTheFirstFailure) {
  // Each case spoils one thing in a correct pattern and names the message expected for it;
  // components are numbered from 1 in the messages.
  struct Przypadek {
    std::function<void()> zmiana;
    const char* komunikat;
  } przypadki[] = {
      {[this] { lista->GetSkladnik(2)->SetNazwa(""); }, "Składnik numer 3 ma pustą nazwę."},
      {[this] { lista->GetSkladnik(1)->SetIlosc(0); }, "Składnik numer 2 ma nieprawidłową ilość."},
      {[this] { lista->GetSkladnik(0)->SetCena(0); }, "Nie ustalono ceny składnika numer: 1."},
      {[this] { lista->DodajSkladnik(); }, "Nie ustalono ceny składnika numer: 4."},
  };
  for (const Przypadek& p : przypadki) {
    // Reading the pattern again drops the previous case's change, so each case has its own fault
    // alone.
    lista->UstawTowarWzorca(1);
    p.zmiana();
    Edytuj(true, [&](Okno* o) {
      // The check returns its first message, or an empty text when all is well. The component
      // added in the last case lacks both a price and goods, and the price is reported, so that
      // check comes before the one for goods.
      EXPECT_EQ(o->SprawdzSkladniki(), p.komunikat);
    });
  }
  lista->UstawTowarWzorca(1);
  Edytuj(true, [](Okno* o) { EXPECT_EQ(o->SprawdzSkladniki(), ""); });
}

TEST_F(EdytorZestawuGastro, RemovingAComponentUpdatesTheValue) {
  Edytuj(true, [this](Okno* o) {
    o->AktywujKontrolke(o->GSkladniki);
    o->GSkladniki->SetSelRow(1);
    PressKey(o, VK_DELETE);
    // 8.50 for the soup and 0.5 x 4.50 for the drink remain, 10.75 together.
    EXPECT_EQ(o->LblWartosc->GetCaption(), "10,75");
    EXPECT_EQ(o->GSkladniki->GetRows(), 3);
    EXPECT_EQ(Tekst(o->GSkladniki, 1, 1), "Kompot");
    // Not on the add row.
    o->GSkladniki->SetSelRow(2);
    EXPECT_FALSE(Wlaczony(o, "Usun"));
    // The current row is the add row, so Delete has nothing to remove and two components stay.
    PressKey(o, VK_DELETE);
    EXPECT_EQ(lista->GetIloscSkladnikow(), 2);
    // Escape asks because a component was removed; the answer has to be ready before the key.
    script.AnswerBox(IDYES);
    PressKey(o, VK_ESCAPE);
  });
  // The removed component is remembered apart from the list. The ignored Delete on the add row has
  // left no entry there.
  EXPECT_EQ(lista->Usuniete.GetCount(), 1);
}

TEST_F(EdytorZestawuGastro, CheckingTheDefaultClearsItOnTheOtherRow) {
  Edytuj(true, [this](Okno* o) {
    o->AktywujKontrolke(o->GSkladniki);
    // In this component the second item is the default, so a click on the first has a mark to take
    // over.
    o->GSkladniki->SetSelRow(1);
    o->AktywujKontrolke(o->GTowary);
    o->GTowary->SetSelRow(0);
    // A click on the check box of the first row.
    const TRect r = o->GTowary->CellRect(2, 0);
    const int y = (r.Top + r.Bottom) / 2;
    int x = r.Right - 1;
    // Looks for the check box from the cell's right edge leftwards instead of assuming where it is
    // drawn. If the loop reaches the left edge there is none, and the assertion below stops the
    // turn.
    for (TMCellHitInfo hit; x > r.Left; --x)
      if (o->GTowary->CellHit(x, y, 2, 0, hit) && hit.OnCheckbox) break;
    ASSERT_GT(x, r.Left);
    ClickAt(o->GTowary, x, y);
    TTRVSkladnik* s = lista->GetSkladnik(1);
    EXPECT_TRUE(s->CzyDomyslny(0));
    EXPECT_FALSE(s->CzyDomyslny(1));
    bool zaznaczony = true, dostepny = false;
    // The grid's handler must agree with the list: the second row is no longer checked.
    o->GTowaryGetCheckState(o->GTowary, 2, 1, zaznaczony, dostepny);
    EXPECT_FALSE(zaznaczony);
    // Space and the keypad's plus toggle the current row.
    o->GTowary->SetSelRow(1);
    // Space on an unchecked row moves the mark here and clears it on the other row.
    PressKey(o, VK_SPACE);
    EXPECT_FALSE(s->CzyDomyslny(0));
    EXPECT_TRUE(s->CzyDomyslny(1));
    Numeryczny(Qt::Key_Plus);
    // The plus on a row already checked clears it. That leaves the component with no default
    // goods, which is allowed.
    EXPECT_FALSE(s->CzyDomyslny(1));
    script.AnswerBox(IDYES);
    PressKey(o, VK_ESCAPE);
  });
}

TEST_F(EdytorZestawuGastro, MovesNeverPassTheEdgesOrTheAddRows) {
  Edytuj(true, [this](Okno* o) {
    o->AktywujKontrolke(o->GSkladniki);
    o->GSkladniki->SetSelRow(0);
    // The first component cannot go up and the last cannot go down. The add row below does not
    // count as a place to move to.
    EXPECT_FALSE(Wlaczony(o, "MoveUp"));
    EXPECT_TRUE(Wlaczony(o, "MoveDown"));
    o->GSkladniki->SetSelRow(2);
    EXPECT_TRUE(Wlaczony(o, "MoveUp"));
    EXPECT_FALSE(Wlaczony(o, "MoveDown"));
    o->GSkladniki->SetSelRow(3);
    EXPECT_EQ(Przyciski(o), "OK Anuluj Dodaj");
    // From the add row neither move may do anything: the last component stays at index 2 and the
    // cursor at 3.
    PressKey(o, VK_UP, TShiftState{ssShift});
    PressKey(o, VK_DOWN, TShiftState{ssShift});
    EXPECT_EQ(lista->GetSkladnik(2)->GetNazwa(), "Kompot");
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 3);
    // Shift+Up on the second: the two swap, the cursor follows.
    o->GSkladniki->SetSelRow(1);
    o->GSkladniki->SetSelCol(2);
    PressKey(o, VK_UP, TShiftState{ssShift});
    EXPECT_EQ(lista->GetSkladnik(0)->GetNazwa(), "Danie główne");
    EXPECT_EQ(lista->GetSkladnik(1)->GetNazwa(), "Zupa dnia");
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 0);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GSkladniki);
    // The goods grid still shows the goods of the moved component, not those of the one that now
    // has its old row.
    EXPECT_EQ(Tekst(o->GTowary, 1, 0), "Kotlet schabowy z ziemniakami");
    // In the goods grid.
    o->AktywujKontrolke(o->GTowary);
    o->GTowary->SetSelRow(0);
    EXPECT_FALSE(Wlaczony(o, "MoveUp"));
    // With the goods grid active the same keys move goods within the current component: 21 goes
    // from index 0 to index 1.
    PressKey(o, VK_DOWN, TShiftState{ssShift});
    EXPECT_EQ(lista->GetSkladnik(0)->GetTowId(1), 21);
    EXPECT_EQ(o->GTowary->GetSelRow(), 1);
    EXPECT_FALSE(Wlaczony(o, "MoveDown")) << "the goods add row stays last";
    // Item 21 is the last of the goods now, so a second move down changes nothing.
    PressKey(o, VK_DOWN, TShiftState{ssShift});
    EXPECT_EQ(lista->GetSkladnik(0)->GetTowId(1), 21);
    o->GTowary->SetSelRow(2);
    EXPECT_EQ(Przyciski(o), "OK Anuluj Dodaj");
    script.AnswerBox(IDYES);
    PressKey(o, VK_ESCAPE);
  });
}

TEST_F(EdytorZestawuGastro, ArrowsMoveBetweenTheGrids) {
  Edytuj(true, [](Okno* o) {
    o->AktywujKontrolke(o->GSkladniki);
    o->GSkladniki->SetSelRow(1);
    o->GSkladniki->SetSelCol(1);
    // With the cell editor gone, the arrow is handled by the grid and not as a cursor move inside
    // the text.
    o->GSkladniki->DiscardEditor();
    // The two grids form a ring. Left from the name column enters the goods grid, and Left again
    // comes back to the last column, 3, in the same row. Right runs the other way round, from the
    // price through the goods to the name.
    PressKey(o->GSkladniki, VK_LEFT);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GTowary);
    PressKey(o->GTowary, VK_LEFT);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GSkladniki);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 3);
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 1);
    o->GSkladniki->DiscardEditor();
    PressKey(o->GSkladniki, VK_RIGHT);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GTowary);
    PressKey(o->GTowary, VK_RIGHT);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 1);
    // Up on the first row stays; up from the add row lands on the last name.
    o->GSkladniki->SetSelRow(0);
    o->GSkladniki->DiscardEditor();
    PressKey(o->GSkladniki, VK_UP);
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 0);
    o->GSkladniki->SetSelRow(3);
    // Up from the add row does more than change the row: it also selects the name column and
    // switches editing back on.
    PressKey(o->GSkladniki, VK_UP);
    EXPECT_EQ(o->GSkladniki->GetSelRow(), 2);
    EXPECT_EQ(o->GSkladniki->GetSelCol(), 1);
    EXPECT_EQ(o->GSkladniki->GetMode(), mgmPreferEdit);
  });
}

TEST_F(EdytorZestawuGastro, TheLayoutIsKeptAsIntegers) {
  Edytuj(true, [](Okno* o) {
    // The shift is far larger than the panel can give up, so the width must stop at the minimum.
    o->Splitter->MoveSplitter(-200);
    EXPECT_EQ(o->PanSkladniki->GetWidth(), 235) << "the splitter's minimum";
    o->PanSkladniki->SetWidth(300);
    // Changed sections in both headers show that each grid's widths are stored, not just the
    // panel's.
    o->HSkladniki->FindSection("Nazwa")->SetSize(150);
    o->HTowary->FindSection("TowId")->SetSize(70);
  });
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly(TFmTRVWDBase::KluczUstawien("Okna\\ZestawGastro")));
  std::vector<int> parametry;
  int v = 0;
  // Reads Param1, Param2 and so on until one is missing, so the comparison below also checks how
  // many values were written.
  for (int i = 1; r.TryReadInteger("Param" + std::to_string(i), v); ++i) parametry.push_back(v);
  // The eighth value depends on the width left in the window, so it is compared with itself. The
  // size test keeps that lookup within bounds when fewer values were read; the -1 then stands in
  // and the comparison fails.
  EXPECT_EQ(parametry, (std::vector<int>{300, 50, 150, 70, 50, 50, 70, parametry.size() > 7 ? parametry[7] : -1, 65}));
  r.CloseKey();
  // A second editor has to start with the sizes left by the first one.
  Edytuj(true, [](Okno* o) {
    EXPECT_EQ(o->PanSkladniki->GetWidth(), 300);
    EXPECT_EQ(o->HSkladniki->FindSection("Nazwa")->GetSize(), 150);
    EXPECT_EQ(o->HTowary->FindSection("TowId")->GetSize(), 70);
    // This section takes what is left of the panel after 70, 65 and 5 pixels, so it follows from
    // the other widths instead of a stored number.
    EXPECT_EQ(o->HTowary->FindSection("Towary")->GetSize(),
              o->PanTowary->GetWidth() - 70 - 65 - 5);
  });
}

// An error that ends the editor before it closed is shown, and the entry answers 0.
TEST_F(EdytorZestawuGastro, AnErrorThatEndsTheEditorIsShown) {
  // The exception leaves the turn before a modal result is set. The answer is 0, which callers can
  // tell from both mrOk and mrCancel.
  EXPECT_EQ(Edytuj(true, [](Okno*) { throw Exception("Brak dostępu do pamięci podręcznej okna."); }), 0);
  std::vector<ShownException> pokazane = TakeExceptions();
  // Exactly one error is shown, with its text unchanged, so it is neither lost nor reported twice.
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0].message, "Brak dostępu do pamięci podręcznej okna.");
  // The next call opens a new editor.
  EXPECT_EQ(Edytuj(true, [](Okno* o) { PressKey(o, VK_F2); }), mrOk);
}

}  // namespace
