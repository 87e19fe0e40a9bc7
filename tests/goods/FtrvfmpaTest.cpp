// The parameter form on the offscreen platform: the value grid with its
// entry row, the list bar, the kind and the bounds, right 7, and the two
// warnings before a save.
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvfmpa.h"
#include "qx7data/Kmquery.h"
#include "tests/support/KolorPisma.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Drives the parameter form through typed keys, list bar shortcuts and direct calls to the grid's
// handlers, then compares the data module p, the grid and the stored rows. Edytuj loads a
// parameter into p, or skips loading for a negative id to get a new one, and queues the lambda
// before the form opens. Edits gather in p and reach the tables with F2 once the queued answers
// have confirmed the save. Grid rows follow the list order and not the value numbers, and with
// right 7 a list parameter has one more row for a new entry.
class FormularzParametru : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Obwód w cm', 1, 0, 200)");
    // Numbers and positions differ on purpose: row 1 holds value 2 and row 2 holds value 1, so a
    // mix-up of the two shows in the checks.
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 0, 1, 'czarny'),"
                  " (3, 2, 2, 'biały'), (3, 1, 3, 'czerwony')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie')");
    // The default 120 and the goods' 150 both fit the range 0 to 200, and both fall outside once a
    // test lowers the maximum to 100.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 5, 1, 120)");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (20, 'Kozaki zimowe', 4)");
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 5, 150)");
    Prawa({7});
    UtworzWykazy();
    p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // p was made with the raw wykazy pointer, so it is released before the base class cleans up.
    p.reset();
    BazaOknaTest::TearDown();
  }
  // Edits the parameter in its form; the person's turn in krok.
  bool Edytuj(int parId, std::function<void(TFmTRVFormularzParametru*)> krok) {
    if (parId >= 0) p->Wczytaj(parId);
    NaOknie<TFmTRVFormularzParametru>(script, krok);
    return p->Edytuj();
  }
  // Sets the text and leaves the field with Tab, because the form takes a typed value over on
  // leaving; setting the text alone would not test that.
  static void Wpisz(TFmTRVFormularzParametru* f, TEdit* edycja, const AnsiString& tekst) {
    f->AktywujKontrolke(edycja);
    edycja->SetText(tekst);
    PressKey(edycja, VK_TAB);
  }
  // Asks the form's own text handler, so the result is what the grid would draw, including the
  // entry row's prompt.
  static std::string Komorka(TFmTRVFormularzParametru* f, int kol, int wiersz) {
    AnsiString t;
    f->GrWartosciGetText(f->GrWartosci, kol, wiersz, t);
    return t;
  }
  // What the open cell editor shows.
  static std::string Pokazany(TCustomGrid* g) {
    return static_cast<QLineEdit*>(g->GetInplaceEditor()->Widget())->text().toStdString();
  }
  TDataModulePtr<TDmTRVParametr> p;
};

TEST_F(FormularzParametru, TheEntryRowAddsValuesAndTheListBarMovesThem) {
  Edytuj(3, [this](TFmTRVFormularzParametru* f) {
    EXPECT_EQ(f->GetCaption(), "Parametr [3]");
    EXPECT_EQ(f->EdNazwa->GetText(), "Kolor");
    EXPECT_EQ(f->CbTyp->GetTRVText(), "lista wartości");
    EXPECT_FALSE(f->EdWartoscMin->GetEnabled());
    TMTextGrid* g = f->GrWartosci;
    // Three stored values and the entry row.
    ASSERT_EQ(g->GetRows(), 4);
    EXPECT_EQ(Komorka(f, 0, 1), "biały");
    EXPECT_EQ(Komorka(f, 1, 1), "2");
    EXPECT_EQ(Komorka(f, 0, 3), "<nowy wpis>");
    EXPECT_EQ(Komorka(f, 1, 3), "");
    EXPECT_EQ(KolorPisma(g, 0, 3, false), clGreen);
    EXPECT_EQ(KolorPisma(g, 0, 3, true), clLime);

    // The arrows onto the entry row land in "Tekst".
    f->AktywujKontrolke(g);
    // Starts on the last value in the number column, so that the move down has to change the
    // column as well as the row.
    g->SetSelRow(2);
    g->SetSelCol(1);
    PressKey(g, VK_DOWN);
    EXPECT_EQ(g->GetSelRow(), 3);
    EXPECT_EQ(g->GetSelCol(), 0);
    // A text typed there and accepted: the smallest free number, and the next entry row.
    TypeText(g, "beżowy");
    PressKey(f, VK_RETURN);
    EXPECT_EQ(p->IleWartosci(), 4);
    // The numbers 0, 1 and 2 are taken, so the new value gets 3.
    EXPECT_EQ(p->GetWartosc(3), 3);
    EXPECT_EQ(p->GetTekstWartosci(3), "beżowy");
    EXPECT_EQ(g->GetRows(), 5);
    EXPECT_EQ(g->GetSelRow(), 4);
    EXPECT_EQ(g->GetSelCol(), 0);
    // A blank text changes nothing; a repeated one is refused and the row stays.
    f->GrWartosciAcceptText(g, 0, 1, "   ", -1);
    EXPECT_EQ(p->GetTekstWartosci(1), "biały");

    // The list bar on a value row: Shift+Up moves the value, Ctrl+Del removes it.
    g->SetSelRow(1);
    g->SetSelCol(0);
    f->UstawStan();
    EXPECT_TRUE(f->SBarLista->ButtonByName("WGore")->GetEnabled());
    // The selection goes with the moved value from row 1 to row 0, where WGore has nothing left to
    // do and turns off.
    PressKey(g, VK_UP, {ssShift});
    EXPECT_EQ(p->GetTekstWartosci(0), "biały");
    EXPECT_EQ(g->GetSelRow(), 0);
    EXPECT_FALSE(f->SBarLista->ButtonByName("WGore")->GetEnabled());
    CheckWindow(f, "FmTRVFormularzParametru");
    // Removes "biały", which now stands first, so "czarny" moves into its place.
    PressKey(g, VK_DELETE, {ssCtrl});
    EXPECT_EQ(p->IleWartosci(), 3);
    EXPECT_EQ(p->GetTekstWartosci(0), "czarny");
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    PressKey(f, VK_F2);
  });
  // Removing value 2 leaves a gap: the other values keep their numbers, and only their order in
  // the list closes up.
  EXPECT_EQ(Jedno("select group_concat(Wartosc || ':' || Tekst, ' ') from (select * from ParWartosc where ParId = 3"
                  " order by KolejnoscListy)"),
            "0:czarny 1:czerwony 3:beżowy");
}

// The text is still in the open cell editor when Shift+Up arrives. It must be stored in its own
// row before the rows change places, or it would be lost or land on the wrong value.
TEST_F(FormularzParametru, AMoveTakesTheTextStillBeingTyped) {
  Edytuj(3, [this](TFmTRVFormularzParametru* f) {
    TMTextGrid* g = f->GrWartosci;
    f->AktywujKontrolke(g);
    g->SetSelRow(1);
    g->SetSelCol(0);
    Application->ProcessMessages();
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    // Selects the whole text so that the typing replaces "biały" and does not add to it.
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "kremowy");
    PressKey(g, VK_UP, {ssShift});
    EXPECT_EQ(p->GetTekstWartosci(0), "kremowy");
    EXPECT_EQ(g->GetSelRow(), 0);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_EQ(Jedno("select group_concat(Tekst, ' ') from (select * from ParWartosc where ParId = 3"
                  " order by KolejnoscListy)"),
            "kremowy czarny czerwony");
}

TEST_F(FormularzParametru, TheKindAndTheBoundsDragEachOther) {
  Edytuj(3, [this](TFmTRVFormularzParametru* f) {
    f->CbTyp->SetItemIndex(1);
    // The test calls the handler itself after setting the index, as the form applies the new kind
    // when the list closes.
    f->CbTyp->OnCloseUp(f->CbTyp);
    EXPECT_TRUE(p->CzyZakres());
    // A range has no list, so even the entry row is gone.
    EXPECT_EQ(f->GrWartosci->GetRows(), 0);
    EXPECT_TRUE(f->EdWartoscMin->GetEnabled());
    EXPECT_TRUE(f->LblZakres->GetEnabled());
    EXPECT_FALSE(f->LblLista->GetEnabled());
    // The stored bounds are both 0, so a minimum of 40 would pass the maximum and pulls it up to
    // 40. Next, a maximum of 30 pulls the minimum down to 30.
    Wpisz(f, f->EdWartoscMin, "40");
    EXPECT_EQ(f->EdWartoscMax->GetText(), "40");
    Wpisz(f, f->EdWartoscMax, "30");
    EXPECT_EQ(f->EdWartoscMin->GetText(), "30");
    // Text that is not a number is dropped and the last good bound, 30, comes back.
    Wpisz(f, f->EdWartoscMax, "sto");
    EXPECT_EQ(f->EdWartoscMax->GetText(), "30");
    CheckWindow(f, "FmTRVFormularzParametru_zakres");
    f->CbTyp->SetItemIndex(0);
    f->CbTyp->OnCloseUp(f->CbTyp);
    // The three values outlived the change of kind and back: they return with the entry row.
    EXPECT_EQ(f->GrWartosci->GetRows(), 4);
    EXPECT_EQ(f->EdWartoscMin->GetText(), "");
  });
}

TEST_F(FormularzParametru, WithoutRightSevenNothingChanges) {
  Prawa({});
  Edytuj(3, [](TFmTRVFormularzParametru* f) {
    for (TControl* c : std::initializer_list<TControl*>{f->EdNazwa, f->CbTyp, f->GrWartosci, f->EdWartoscMin,
                                                        f->EdWartoscMax})
      EXPECT_FALSE(c->GetEnabled()) << c->GetName();
    // Three values and no entry row, since nothing may be added without the right.
    EXPECT_EQ(f->GrWartosci->GetRows(), 3);
    // The middle value has neighbours on both sides, so its position gives no reason for WGore or
    // WDol to be off.
    f->GrWartosci->SetSelRow(1);
    f->UstawStan();
    for (const char* b : {"Usun", "Przesun", "WGore", "WDol"})
      EXPECT_FALSE(f->SBarLista->ButtonByName(b)->GetEnabled()) << b;
    EXPECT_FALSE(f->StatBar->ButtonByName("OK")->GetEnabled());
  });
}

// Lowering the maximum to 100 strands a category default and a goods value. The save asks about
// them one after the other, and a single No ends it with the form still open.
TEST_F(FormularzParametru, ARangeChangeAsksAboutTheCategoryDefaultFirst) {
  // No to the first question: nothing saved and nothing more asked.
  Edytuj(5, [this](TFmTRVFormularzParametru* f) {
    Wpisz(f, f->EdWartoscMax, "100");
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    script.AnswerBox(IDNO);
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrNone);
  });
  // The confirmation and the category's warning; the goods' question was never reached.
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[1],
      Komunikat("Zmiana parametru opisu towaru",
                "Kategoria \"Obuwie\" ma dla tego parametru ustawioną wartość domyślną 120, czyli spoza dopuszczalnego "
                "zakresu.\r\nCzy na pewno zapisać nowe ustawienia parametru ?\r\n",
                IDNO));
  EXPECT_EQ(Jedno("select WartMax from Parametr where ParId = 5"), "200");

  // Yes to both: the default is repaired, the goods value stays.
  script.boxes.clear();
  Edytuj(5, [this](TFmTRVFormularzParametru* f) {
    Wpisz(f, f->EdWartoscMax, "100");
    // The answers are used in order: the save itself, the category's default, the goods' value.
    script.AnswerBox(IDYES);
    script.AnswerBox(IDYES);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[2].Text,
            "Towar \"Kozaki zimowe\" ma dla tego parametru ustawioną wartość 150, czyli spoza dopuszczalnego "
            "zakresu.\r\nCzy na pewno zapisać nowe ustawienia parametru ?\r\n");
  // The default moves from 120 to the new maximum, the nearest allowed value.
  EXPECT_EQ(Jedno("select WartDom from KatParam where ParId = 5"), "100");
  EXPECT_EQ(Jedno("select Wartosc from TowWartosc where ParId = 5"), "150");
}

// The negative id skips loading, so the form starts with an empty list and just the entry row.
TEST_F(FormularzParametru, ANewParameterIsSavedWithoutQuestions) {
  EXPECT_TRUE(Edytuj(-1, [this](TFmTRVFormularzParametru* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy parametr");
    EXPECT_EQ(f->GrWartosci->GetRows(), 1);
    Wpisz(f, f->EdNazwa, "Materiał cholewki");
    f->GrWartosciAcceptText(f->GrWartosci, 0, 0, "skóra naturalna", -1);
    // The first text turned row 0 into a value, so the entry row is now row 1.
    f->GrWartosciAcceptText(f->GrWartosci, 0, 1, "zamsz", -1);
    // Column 1 is the number: the value 1 that "zamsz" would have received as the smallest free
    // one is replaced by 7.
    f->GrWartosciAcceptText(f->GrWartosci, 1, 1, "7", -1);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // The test does not know the new ParId, so it is looked up by name.
  EXPECT_EQ(Jedno("select group_concat(Wartosc || ':' || Tekst, ' ') from (select * from ParWartosc where ParId ="
                  " (select ParId from Parametr where Nazwa = 'Materiał cholewki') order by KolejnoscListy)"),
            "0:skóra naturalna 7:zamsz");
}

// One editor serves both columns, so the number cell's limit of 9 characters must not stay on when
// it moves to the text. Here that would cut the value to "czerwony ".
TEST_F(FormularzParametru, AValueTextLongerThanTheNumberCellsLimitIsEditedWhole) {
  baza->ExecSQL("update ParWartosc set Tekst = 'czerwony ciemny z połyskiem' where ParId = 3 and Wartosc = 1");
  EXPECT_TRUE(Edytuj(3, [this](TFmTRVFormularzParametru* f) {
    TMTextGrid* g = f->GrWartosci;
    f->AktywujKontrolke(g);
    g->SetSelRow(2);
    g->SetSelCol(1);
    Application->ProcessMessages();
    ASSERT_TRUE(g->GetEditorMode());
    EXPECT_EQ(Pokazany(g), "1");
    // From the number cell (9 characters) to the text cell.
    PressKey(g, VK_HOME);
    PressKey(g, VK_LEFT);
    ASSERT_EQ(g->GetSelCol(), 0);
    EXPECT_EQ(Pokazany(g), "czerwony ciemny z połyskiem");
    PressKey(g, VK_END);
    TypeText(g, " mat");
    // Accepts the cell's text before the save is asked for.
    PressKey(g, VK_RETURN);
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(Jedno("select Tekst from ParWartosc where ParId = 3 and Wartosc = 1"), "czerwony ciemny z połyskiem mat");
}

// Entering and leaving a cell without typing must not write a shortened text back. The long value
// is put in with SQL, past the editor's limit.
TEST_F(FormularzParametru, AStoredValueTextLongerThanItsLimitSurvivesEnteringAndLeavingItsCell) {
  const std::string dlugi = "czerwony ciemny z połyskiem i srebrnym szronem na brzegach";
  baza->ExecSQL("update ParWartosc set Tekst = '" + dlugi + "' where ParId = 3 and Wartosc = 1");
  EXPECT_TRUE(Edytuj(3, [&](TFmTRVFormularzParametru* f) {
    TMTextGrid* g = f->GrWartosci;
    // The editor opens first on the long value.
    g->SetSelRow(2);
    g->SetSelCol(0);
    f->AktywujKontrolke(g);
    Application->ProcessMessages();
    ASSERT_TRUE(g->GetEditorMode());
    EXPECT_EQ(Pokazany(g), dlugi);
    // Leaves the cell untouched; a cut text written back on the way out would show in the check of
    // row 2.
    PressKey(g, VK_UP);
    ASSERT_EQ(g->GetSelRow(), 1);
    EXPECT_EQ(Komorka(f, 0, 2), dlugi);
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    PressKey(f, VK_F2);
  }));
  // The save also writes the list back, so the full text has to survive there too.
  EXPECT_EQ(Jedno("select Tekst from ParWartosc where ParId = 3 and Wartosc = 1"), dlugi);
}

}  // namespace
