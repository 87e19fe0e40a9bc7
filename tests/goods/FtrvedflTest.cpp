// The filter condition dialog on the offscreen platform: the limits of a
// range pulling each other, the ticks of a list with the keypad keys, Ins
// and Del, and what the caller gets back on OK and on Esc.
#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvedfl.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Wektor lists a set's values by index so that two conditions can be compared with ==. The tests
// seed one list and one range parameter, and Edytuj loads the chosen one into the shared module p,
// queues a step in the script and opens the dialog. The step runs while the dialog is open and
// works on its Warunek, which is separate from the caller's set. Checks inside a step therefore
// see the state being edited, and those after Edytuj see what came back.
std::vector<int> Wektor(const TVelSetOfIntegers& z) {
  std::vector<int> v;
  for (int i = 0; i < z.GetCount(); ++i) v.push_back(z.GetValues(i));
  return v;
}

class WarunekOkno : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    // TypPar 0 gives the dialog a list of values, TypPar 1 a range whose outer limits are WartMin
    // and WartMax, here 0 to 100.
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Długość w cm', 1, 0, 100)");
    // The list order is deliberately not the order of the values: row 0 is value 2, row 1 is 1,
    // row 2 is 4, row 3 is 7 and row 4 is 9. Checks by row and checks by value depend on this.
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 2, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (3, 4, 3, 'niebieski'), (3, 7, 4, 'żółty'), (3, 9, 5, 'brązowy')");
    UtworzWykazy();
    p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // p was made on wykazy, so it is released before the base class cleans up.
    p.reset();
    BazaOknaTest::TearDown();
  }
  // Runs the dialog with the person's turn; its answer.
  bool Edytuj(TVelSetOfIntegers& warunek, int parId, std::function<void(TFmTRVEdycjaFiltru*)> krok) {
    // The step has to be queued before the call, because the call returns after the dialog has
    // closed.
    p->Wczytaj(parId);
    NaNastepnymOknie<TFmTRVEdycjaFiltru>(script, [krok](auto* d) {
      krok(d);
    });
    return EdytujWarunekParametru(&warunek, p.get());
  }
  // Tab leaves the field, and that is when the typed text is taken into the condition and
  // corrected.
  static void Wpisz(TFmTRVEdycjaFiltru* d, TEdit* edycja, const AnsiString& tekst) {
    d->SetActiveControl(edycja);
    edycja->SetText(tekst);
    PressKey(edycja, VK_TAB);
  }
  TDataModulePtr<TDmTRVParametr> p;
};

TEST_F(WarunekOkno, TheLimitsOfARangePullEachOther) {
  TVelSetOfIntegers warunek;
  EXPECT_TRUE(Edytuj(warunek, 5, [](TFmTRVEdycjaFiltru* d) {
    EXPECT_TRUE(d->PanZakres->GetVisible());
    EXPECT_FALSE(d->PanLista->GetVisible());
    EXPECT_EQ(d->PanParametr->GetCaption(), "Długość w cm");
    EXPECT_EQ(d->EdOd->GetText(), "0");
    EXPECT_EQ(d->EdDo->GetText(), "100");
    CheckWindow(d, "FmTRVEdycjaFiltru_zakres");
    // 150 is over the parameter's maximum and becomes 100. Both limits are then equal, and the
    // condition holds one value instead of two.
    Wpisz(d, d->EdOd, "150");
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{100}));
    EXPECT_EQ(d->EdOd->GetText(), "100");
    EXPECT_EQ(d->EdDo->GetText(), "100");
    Wpisz(d, d->EdOd, "50");
    Wpisz(d, d->EdDo, "80");
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{50, 80}));
    Wpisz(d, d->EdOd, "pięć");  // no number: the lower limit stays
    EXPECT_EQ(d->EdOd->GetText(), "50");
    // 20 lies below the lower limit of 50, so the lower limit is pulled down to 20 as well.
    Wpisz(d, d->EdDo, "20");
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{20}));
    EXPECT_EQ(d->EdOd->GetText(), "20");
    EXPECT_EQ(d->EdDo->GetText(), "20");
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Wektor(warunek), (std::vector<int>{20}));
}

TEST_F(WarunekOkno, OkTakesTheLimitStillBeingTyped) {
  TVelSetOfIntegers warunek;
  // Two values mean a range, here from 50 to 80.
  warunek.Add(50);
  warunek.Add(80);
  EXPECT_TRUE(Edytuj(warunek, 5, [](TFmTRVEdycjaFiltru* d) {
    EXPECT_EQ(d->EdOd->GetText(), "50");
    d->SetActiveControl(d->EdOd);
    // With the old text selected, typing replaces 50 instead of adding to it.
    d->EdOd->SelectAll();
    TypeText(d, "90");
    // No Tab comes before F2, so OK itself has to take the 90. It is above the upper limit of 80,
    // which moves up too, leaving the single value 90.
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Wektor(warunek), (std::vector<int>{90}));
}

TEST_F(WarunekOkno, TicksOfAListWithTheKeypadAndTheirResult) {
  // 5 is not on the list any more: it goes even though the dialog is cancelled.
  TVelSetOfIntegers warunek;
  for (int w : {1, 5, 7}) warunek.Add(w);
  EXPECT_FALSE(Edytuj(warunek, 3, [](TFmTRVEdycjaFiltru* d) {
    EXPECT_FALSE(d->PanZakres->GetVisible());
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{1, 7}));
    d->GrWartosci->SetSelRow(0);
    WORD plus = VK_ADD, minus = VK_SUBTRACT;
    // From {1, 7} this gives {1, 2, 7}; the next key works on row 1, value 1, and leaves {2, 7}.
    d->GrWartosciKeyDown(d->GrWartosci, plus, {});  // ticks zielony, moves down
    EXPECT_EQ(d->GrWartosci->GetSelRow(), 1);
    d->GrWartosciKeyDown(d->GrWartosci, minus, {});  // unticks czerwony
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{2, 7}));
    // The multiply key inverts the ticks: of the five values, 2 and 7 go and 1, 4 and 9 come in.
    PressKey(d->GrWartosci, VK_MULTIPLY);
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{1, 4, 9}));
    bool zaznaczony = false, dostepny = false;
    // Row 2 is niebieski, value 4, which the inversion has just ticked.
    d->GrWartosciGetCheckState(d->GrWartosci, 0, 2, zaznaczony, dostepny);
    EXPECT_TRUE(zaznaczony && dostepny);
    CheckWindow(d, "FmTRVEdycjaFiltru_lista");
    PressKey(d, VK_ESCAPE);
  }));
  EXPECT_EQ(Wektor(warunek), (std::vector<int>{1, 7}));

  EXPECT_TRUE(Edytuj(warunek, 3, [](TFmTRVEdycjaFiltru* d) {
    d->AktywujKontrolke(d->GrWartosci);
    PressKey(d, VK_INSERT);
    EXPECT_EQ(Wektor(d->Warunek), (std::vector<int>{1, 2, 4, 7, 9}));
    WORD minus = VK_SUBTRACT;
    // Shift turns the minus key from unticking one row into unticking the whole list.
    d->GrWartosciKeyDown(d->GrWartosci, minus, {ssShift});  // Żadne
    EXPECT_TRUE(d->Warunek.GetCount() == 0);
    // The tick box of a row.
    bool wcisniety = true;
    // Row 3 holds value 7, which is why 7 is the caller's result below.
    d->GrWartosciButtonClick(d->GrWartosci, 0, 3, wcisniety);
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Wektor(warunek), (std::vector<int>{7}));
}

}  // namespace
