// Saved goods filters on a database built from schema/: saving under a
// name (the replace question, the kept id), the list of used names behind
// Enter, and reading a saved filter back, driven through the dialog's
// controls and the pick window.
#include "framework/Ftrvwyk.h"
#include "goods/catalogue/Ftrvzpfl.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvligr.h"
#include "controls/Velstbtn.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <string>

using namespace trvtest;

namespace {

// The question quotes the name as typed, without the outer blanks, and not the stored spelling
// 'Promocje'.
const char* const kPytanie =
    "Jest już zapisany filtr o nazwie 'PROMOCJE'.\r\nCzy zastąpić stary zapis w bazie nowymi ustawieniami filtra ?";

// Fixture with three saved filters and one unsaved filter in memory. A replaced row leaves the
// count at 3 and a new one makes it 4, which is how the tests tell the two apart.
class ZapisFiltra : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Nabiał'), (6, 'Pieczywo')");
    baza->ExecSQL("insert into GrupaTow (GrId, Nazwa, Opis) values (1, 'Promocje', 'gazetka tygodniowa'),"
                  " (2, 'Nowości', 'wprowadzone w grudniu'), (3, 'Buty zimowe', 'kozaki i śniegowce')");
    filtr = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
    // This description serves as a marker: finding it in Opis shows which row the filter was
    // written to.
    filtr->UstawOpis("nabiał z Mlekovity");
    TVelSetOfIntegers k(10);
    k.Add(4);
    filtr->UstawKategorie(&k);
  }
  void TearDown() override {
    // The filter was built on wykazy from the base fixture, so it is released before the base
    // class tears down.
    filtr.reset();
    StockUiTest::TearDown();
  }
  // EXPECT_NE is used because the fatal ASSERT macros of Google Test work only in functions
  // returning void.
  static TFmTRVZapisFiltraTowarow* Dialog(TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVZapisFiltraTowarow*>(f);
    EXPECT_NE(d, nullptr);
    return d;
  }
  static bool OkDostepny(TFmTRVZapisFiltraTowarow* d) { return d->StatBar->FindButton("OK")->GetEnabled(); }
  TDataModulePtr<TDmTRVGrupa> filtr;
};

// "  PROMOCJE " has to match the row 'Promocje', so names are compared without outer blanks and
// without regard to case.
TEST_F(ZapisFiltra, ANameDifferingInCaseAndBlanksReplacesThatRowAfterTheQuestion) {
  script.OnModal([this](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_EQ(d->GetCaption(), "Zapis ustawień filtra");
    EXPECT_EQ(d->EdNazwa->GetText(), "");
    d->EdNazwa->SetText("  PROMOCJE ");
    CheckWindow(d, "FmTRVZapisFiltraTowarow");
    // No keeps the dialog with the name.
    script.AnswerBox(IDNO);
    // The answer is queued before the key press because the message box opens, and is answered,
    // inside it. After No the modal result stays 0 and the field keeps its blanks; the name is
    // trimmed on saving, not in the field.
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_EQ(d->EdNazwa->GetText(), "  PROMOCJE ");
    script.AnswerBox(IDYES);
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(ZapiszFiltrPodNazwa(wykazy.get(), filtr.get()));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Zapis ustawień filtra", kPytanie));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_EQ(Liczba("select count(*) from GrupaTow"), 3);
  // Row 1 keeps its id but takes over the new spelling and description.
  EXPECT_EQ(Tekst("select Nazwa || ' / ' || Opis from GrupaTow where GrId = 1"), "PROMOCJE / nabiał z Mlekovity");
  // The filter in memory adopts the id of the replaced row.
  EXPECT_EQ(filtr->GetId(), 1);
  EXPECT_EQ(filtr->GetNazwa(), "PROMOCJE");
  EXPECT_EQ(filtr->IleKategorii(), 1);
  TRegistry r;
  // With false as the second argument OpenKey does not create the key, so success proves that the
  // dialog left it behind.
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\ZapisFiltraTowarow", false));
}

// Blanks count as no name: OK stays disabled, and F2 must respect that and leave the dialog open.
TEST_F(ZapisFiltra, ANewNameAddsARowAndABlankNameKeepsOkDisabled) {
  script.OnModal([](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_FALSE(OkDostepny(d));
    d->EdNazwa->SetText("   ");
    EXPECT_FALSE(OkDostepny(d));
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    d->EdNazwa->SetText("Wyprzedaż zimowa");
    EXPECT_TRUE(OkDostepny(d));
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(ZapiszFiltrPodNazwa(wykazy.get(), filtr.get()));
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Liczba("select count(*) from GrupaTow"), 4);
  EXPECT_EQ(filtr->GetNazwa(), "Wyprzedaż zimowa");
  // The row is looked up by the id now held by the filter, which checks that saving passed the new
  // id back.
  EXPECT_EQ(Tekst("select Opis from GrupaTow where GrId = " + std::to_string(filtr->GetId())), "nabiał z Mlekovity");

  script.OnModal([](TCustomForm* f) { PressKey(f, VK_ESCAPE); });
  EXPECT_FALSE(ZapiszFiltrPodNazwa(wykazy.get(), filtr.get()));
}

// A filter that was read keeps its id and name, so the dialog starts with 'Nowości'. Saving under
// its own name still asks before replacing.
TEST_F(ZapisFiltra, AFilterReadFromASavedOneIsUpdatedUnderItsOwnName) {
  filtr->Wczytaj(2);
  filtr->UstawOpis("wprowadzone w styczniu");
  script.OnModal([this](TCustomForm* f) {
    auto* d = Dialog(f);
    EXPECT_EQ(d->EdNazwa->GetText(), "Nowości");
    script.AnswerBox(IDYES);
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(ZapiszFiltrPodNazwa(wykazy.get(), filtr.get()));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text,
            "Jest już zapisany filtr o nazwie 'Nowości'.\r\nCzy zastąpić stary zapis w bazie nowymi ustawieniami "
            "filtra ?");
  EXPECT_EQ(Liczba("select count(*) from GrupaTow"), 3);
  EXPECT_EQ(Tekst("select Opis from GrupaTow where GrId = 2"), "wprowadzone w styczniu");
  EXPECT_EQ(filtr->GetId(), 2);
}

// Covers three ways out of the list: another row chosen, the list cancelled, and the row it opened
// on accepted.
TEST_F(ZapisFiltra, EnterInTheNameOpensTheUsedNames) {
  script.OnModal([this](TCustomForm* f) {
    auto* d = Dialog(f);
    d->EdNazwa->SetText("Buty");
    d->EdNazwa->SetFocus();
    // A name chosen in the list goes into the field and the focus moves on.
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* okno) {
      EXPECT_EQ(okno->Lista->Sortowanie, "Nazwa");
      // Moves the list to row 2, 'Nowości', so the text found in the field afterwards must come
      // from the list and not from the typed "Buty".
      ASSERT_TRUE(okno->Lista->Znajdz(2, -1));
      okno->SetModalResult(mrOk);
    });
    PressKey(d->EdNazwa, VK_RETURN);
    EXPECT_EQ(d->EdNazwa->GetText(), "Nowości");
    // The tag is 1 after a name was chosen and 0 after the list was cancelled.
    EXPECT_EQ(d->SbWybor->GetTag(), 1);
    // A typed name opens the list on its row; cancelling keeps the text.
    d->EdNazwa->SetText("buty ZIMOWE");
    d->EdNazwa->SetFocus();
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* okno) {
      // "buty ZIMOWE" finds row 3, 'Buty zimowe', despite the different case.
      EXPECT_EQ(okno->Lista->GetId(), 3);
      okno->SetModalResult(mrCancel);
    });
    // Starts as true, so the false below shows that cancelling the list stops the move to the next
    // control.
    bool dalej = true;
    d->EnterWKontrolce(d->EdNazwa, dalej, false);
    EXPECT_FALSE(dalej);
    EXPECT_EQ(d->EdNazwa->GetText(), "buty ZIMOWE");
    EXPECT_EQ(d->SbWybor->GetTag(), 0);
    // A chosen name moves on after Enter, not after Ctrl+Enter.
    for (bool ctrl : {false, true}) {
      // Accepts the row the list opened on. The field still says "buty ZIMOWE" in the first round,
      // so the text changes to the stored spelling.
      script.OnModal([](TCustomForm* w) { w->SetModalResult(mrOk); });
      d->EnterWKontrolce(d->EdNazwa, dalej, ctrl);
      // The flag enters the first round as false and the second as true, so the handler has to set
      // it in both.
      EXPECT_EQ(dalej, !ctrl);
      EXPECT_EQ(d->EdNazwa->GetText(), "Buty zimowe");
    }
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(ZapiszFiltrPodNazwa(wykazy.get(), filtr.get()));
  EXPECT_EQ(Liczba("select count(*) from GrupaTow"), 3);
}

// The second opening checks that the current row follows the filter: it starts on 3, and on 1 once
// filter 1 has been read.
TEST_F(ZapisFiltra, ReadingASavedFilterOpensTheListOnTheCurrentOne) {
  filtr->Wczytaj(3);
  NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* okno) {
    EXPECT_EQ(okno->Lista->GetId(), 3);
    ASSERT_TRUE(okno->Lista->Znajdz(1, -1));
    okno->SetModalResult(mrOk);
  });
  EXPECT_TRUE(WczytajFiltrZapisany(wykazy.get(), filtr.get()));
  EXPECT_EQ(filtr->GetId(), 1);
  EXPECT_EQ(filtr->GetNazwa(), "Promocje");

  script.OnModal([](TCustomForm* w) {
    EXPECT_EQ(dynamic_cast<TFmTRVWykazElementow*>(w)->Lista->GetId(), 1);
    w->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(WczytajFiltrZapisany(wykazy.get(), filtr.get()));
  // Cancelling returns false and leaves the filter read before in place.
  EXPECT_EQ(filtr->GetId(), 1);
}

}  // namespace
