// The dialog before label printing, driven through its printer list, its
// count field with the up and down buttons, its check box and its bar; and
// the question without a dialog.
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Ftrvprzet.h"
#include "exchange/labels/Utrvetyk.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

using TKrok = std::function<void(TFmTRVPrzedWydrukiemEtykiet*)>;

// The fixture holds a new database, a data module over it and a label set with two printers. They
// get index 0 and 1 in the order they are added, so -1, 2 or 5 in the tests below names no
// printer.
class PrzedWydrukiemEtykiet : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // A failure here ends SetUp, and gtest then skips the test body but still runs TearDown, where
    // resetting the pointers that are still empty does nothing.
    ASSERT_TRUE(PolaczZNowaBaza(tmp.Path(), dbPath, baza));
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    etykiety = std::make_unique<TTRVEtykiety>(wykazy.get());
    etykiety->DodajDrukarke()->Nazwa = "Zebra ZD420 w magazynie";
    etykiety->DodajDrukarke()->Nazwa = "Drukarka przy kasie nr 2";
  }
  void TearDown() override {
    // Reverse order of creation: the label set was given a raw pointer to the module, and the
    // module one to the database, so each goes before what it points to.
    etykiety.reset();
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  // The question with the panels asked for; krok plays the person and the
  // dialog is cancelled when krok closes nothing.
  bool Zapytaj(int& indeks, int& ilosc, bool drukarka, bool ileSztuk, bool pozycje, const TKrok& krok,
               bool seria = false) {
    // The handler has to be registered before the question is asked, because the call below does
    // not return until the dialog has closed.
    script.OnModal([&](TCustomForm* f) {
      auto* o = dynamic_cast<TFmTRVPrzedWydrukiemEtykiet*>(f);
      ASSERT_NE(o, nullptr);
      Application->ProcessMessages();
      krok(o);
      Application->ProcessMessages();
      // A fatal assertion inside krok returns from krok only, so this line is still reached and
      // the dialog does not stay open.
      if (o->GetModalResult() == mrNone) o->SetModalResult(mrCancel);
    });
    // Cleared before each question, so a true seen afterwards comes from this dialog and not from
    // an earlier one in the same test.
    zPozycji = false;
    // Note the order: seria stands before the two check box arguments here, while Zapytaj takes it
    // last to give it a default.
    return ZapytajOWydrukEtykiet(etykiety.get(), indeks, ilosc, drukarka, ileSztuk, seria, zPozycji, pozycje);
  }
  // When the active control is a child of a grid, the grid itself is returned, so that tests can
  // compare the result with the dialog's own fields. Null when nothing is active.
  static TWinControl* Fokus(TFmTRVPrzedWydrukiemEtykiet* o) {
    TWinControl* k = o->GetActiveControl();
    if (k && dynamic_cast<TMCustomGrid*>(k->GetParent())) return k->GetParent();
    return k;
  }
  static std::string Tekst(TMEditor* e) {
    AnsiString t;
    e->DoGetText(0, 0, t);
    return t;
  }
  // Five backspaces are more than the longest count in range, 999, needs. The focus stays in the
  // field, so the new text is still being edited when this returns.
  static void Wpisz(TFmTRVPrzedWydrukiemEtykiet* o, const std::string& tekst) {
    o->AktywujKontrolke(o->MEdIleSztuk);
    Application->ProcessMessages();
    for (int i = 0; i < 5; ++i) PressKey(o, VK_BACK);
    TypeText(o, tekst);
  }
  // The shortcut text on the OK button shows whether Enter confirms from the control that has the
  // focus: "F2, Enter" when it does, empty when Enter goes on to the next question.
  static std::string KlawiszOk(TFmTRVPrzedWydrukiemEtykiet* o) {
    return o->StatBar->ButtonByName("OK")->GetShortCutText();
  }

  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::unique_ptr<TTRVEtykiety> etykiety;
  bool zPozycji = false;
};

// The expected heights follow 64 plus 24 for each visible panel: one gives 88, two give 112, three
// give 136. The caption depends on seria alone.
TEST_F(PrzedWydrukiemEtykiet, TheWindowIsAsHighAsItsPanels) {
  const struct {
    bool drukarka, ileSztuk, pozycje, seria;
    int wysokosc;
    const char* zrzut;
  } przypadki[] = {
      {true, true, true, true, 136, "FmTRVPrzedWydrukiemEtykiet"},
      {true, false, false, false, 88, nullptr},
      {false, true, false, false, 88, "FmTRVPrzedWydrukiemEtykietIlosc"},
      {true, true, false, false, 112, nullptr},
      {false, true, true, true, 112, nullptr},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wysokosc);
    int indeks = 1, ilosc = 12;
    // This step closes nothing, so every dialog here ends through the cancel in Zapytaj and the
    // result is not looked at.
    Zapytaj(indeks, ilosc, p.drukarka, p.ileSztuk, p.pozycje, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
      EXPECT_EQ(o->GetHeight(), p.wysokosc);
      EXPECT_EQ(o->GetCaption(), p.seria ? "Wydruk serii etykiet" : "Wydruk etykiet");
      EXPECT_EQ(o->PanDrukarka->GetVisible(), p.drukarka);
      EXPECT_EQ(o->PanIleSztuk->GetVisible(), p.ileSztuk);
      EXPECT_EQ(o->PanelIloscZPozycji->GetVisible(), p.pozycje);
      if (p.drukarka) {
        EXPECT_EQ(o->CbDrukarka->GetTRVText(), "Drukarka przy kasie nr 2");
      }
      if (p.ileSztuk) {
        EXPECT_EQ(Tekst(o->MEdIleSztuk), "12");
      }
      if (p.zrzut) CheckWindow(o, p.zrzut);
    }, p.seria);
  }
  // All the dialogs above were cancelled, so the window position is expected in the registry
  // without an OK.
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(rejestr.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\PrzedWydrukiemEtykiety"));
  EXPECT_TRUE(rejestr.ValueExists("Left"));
  EXPECT_TRUE(rejestr.ValueExists("Top"));
}

// The range is 1 to 999. At either end the key leaves the count alone, while 7 goes to 8 or 6.
TEST_F(PrzedWydrukiemEtykiet, TheButtonsKeepTheCountWithinItsBounds) {
  const struct {
    int od;
    bool wDol;
    int wynik;
  } przypadki[] = {{999, false, 999}, {1, true, 1}, {7, false, 8}, {7, true, 6}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.od);
    int indeks = 0, ilosc = p.od;
    EXPECT_TRUE(Zapytaj(indeks, ilosc, false, true, false, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
      o->AktywujKontrolke(o->MEdIleSztuk);
      Application->ProcessMessages();
      PressKey(o, p.wDol ? VK_DOWN : VK_UP, {ssCtrl});
      EXPECT_EQ(o->IleSztuk, p.wynik);
      // The number and the text shown are checked separately, since one could change without the
      // other.
      EXPECT_EQ(Tekst(o->MEdIleSztuk), std::to_string(p.wynik));
      PressKey(o, VK_F2);
    }));
    EXPECT_EQ(ilosc, p.wynik);
  }
}

// Leaving the field brings the count into range: 0 and -7 become 1, 1500 becomes 999. After such a
// correction the focus stays on the count, so the person sees the changed value. With "abc" the
// old 12 stands and the focus moves on as usual.
TEST_F(PrzedWydrukiemEtykiet, ATypedCountOutsideTheBoundsIsCorrectedAndKeepsTheFocus) {
  const struct {
    const char* wpisane;
    int wynik;
    bool poprawione;
  } przypadki[] = {{"0", 1, true}, {"1500", 999, true}, {"-7", 1, true}, {"42", 42, false}, {"abc", 12, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane);
    int indeks = 0, ilosc = 12;
    EXPECT_TRUE(Zapytaj(indeks, ilosc, true, true, false, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
      Wpisz(o, p.wpisane);
      // Shift+Tab heads back to the printer list, which is why this test shows the printer panel
      // too.
      PressKey(o, VK_TAB, {ssShift});
      Application->ProcessMessages();
      EXPECT_EQ(o->IleSztuk, p.wynik);
      EXPECT_EQ(Tekst(o->MEdIleSztuk), std::to_string(p.wynik));
      // The two fields are of different classes, so one is cast to the common base to give the
      // conditional a single type.
      EXPECT_EQ(Fokus(o), p.poprawione ? static_cast<TWinControl*>(o->MEdIleSztuk) : o->CbDrukarka);
      PressKey(o, VK_F2);
    }));
    EXPECT_EQ(ilosc, p.wynik);
  }
}

// The field is never left here, so the key itself must take over the typed 42. Counting from the
// old 12 would give 13 or 11 instead of 43 or 41.
TEST_F(PrzedWydrukiemEtykiet, OkAndTheButtonsTakeTheCountStillBeingTyped) {
  const struct {
    WORD klawisz;
    TShiftState shift;
    int wynik;
  } przypadki[] = {{VK_F2, {}, 42}, {VK_UP, {ssCtrl}, 43}, {VK_DOWN, {ssCtrl}, 41}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wynik);
    int indeks = 0, ilosc = 12;
    EXPECT_TRUE(Zapytaj(indeks, ilosc, true, true, false, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
      Wpisz(o, "42");
      PressKey(o, p.klawisz, p.shift);
      // In the F2 row the dialog has already been confirmed; the other rows still need their OK.
      if (p.klawisz != VK_F2) {
        EXPECT_EQ(Tekst(o->MEdIleSztuk), std::to_string(p.wynik));
        PressKey(o, VK_F2);
      }
    }));
    EXPECT_EQ(ilosc, p.wynik);
  }
}

TEST_F(PrzedWydrukiemEtykiet, EnterConfirmsWhereOnlyTheCountIsAsked) {
  int indeks = 0, ilosc = 3;
  EXPECT_TRUE(Zapytaj(indeks, ilosc, false, true, true, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
    o->AktywujKontrolke(o->CBIloscZPozycji);
    Application->ProcessMessages();
    EXPECT_EQ(Fokus(o), o->CBIloscZPozycji);
    EXPECT_EQ(KlawiszOk(o), "F2, Enter");
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(ilosc, 3);
}

TEST_F(PrzedWydrukiemEtykiet, WithBothQuestionsEnterInThePrinterListGoesOnToTheCount) {
  int indeks = 0, ilosc = 3;
  EXPECT_TRUE(Zapytaj(indeks, ilosc, true, true, false, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
    EXPECT_EQ(Fokus(o), o->CbDrukarka);
    EXPECT_EQ(KlawiszOk(o), "");
    o->CbDrukarka->SetItemIndex(1);
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GetModalResult(), mrNone);
    EXPECT_EQ(Fokus(o), o->MEdIleSztuk);
    EXPECT_EQ(KlawiszOk(o), "F2, Enter");
    // Typed without backspaces: 25 is expected because the text replaces the old 3 on arrival,
    // where appending would give 325.
    TypeText(o, "25");
    PressKey(o, VK_RETURN);
    EXPECT_EQ(o->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(indeks, 1);
  EXPECT_EQ(ilosc, 25);
}

TEST_F(PrzedWydrukiemEtykiet, TheCheckBoxComesBackAndGraysTheCount) {
  int indeks = 1, ilosc = 3;
  EXPECT_TRUE(Zapytaj(indeks, ilosc, true, false, true, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
    EXPECT_EQ(KlawiszOk(o), "F2, Enter");
    Click(o->CBIloscZPozycji);
    EXPECT_TRUE(o->IloscZPozycji);
    PressKey(o, VK_F2);
  }));
  EXPECT_TRUE(zPozycji);
  EXPECT_EQ(indeks, 1);
  EXPECT_EQ(ilosc, 3);

  // Three clicks follow, on, off and on again, so the count is seen both grayed and restored, and
  // the box ends checked.
  EXPECT_TRUE(Zapytaj(indeks, ilosc, false, true, true, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
    EXPECT_FALSE(o->CBIloscZPozycji->GetChecked()) << "unchecked at every question";
    Click(o->CBIloscZPozycji);
    EXPECT_FALSE(o->MEdIleSztuk->GetEnabled());
    EXPECT_EQ(o->MEdIleSztuk->GetFont()->GetColor(), clInactiveCaptionText);
    CheckWindow(o, "FmTRVPrzedWydrukiemEtykietZPozycji");
    Click(o->CBIloscZPozycji);
    EXPECT_TRUE(o->MEdIleSztuk->GetEnabled());
    EXPECT_EQ(o->MEdIleSztuk->GetFont()->GetColor(), clWindowText);
    Click(o->CBIloscZPozycji);
    PressKey(o, VK_F2);
  }));
  EXPECT_TRUE(zPozycji);
}

TEST_F(PrzedWydrukiemEtykiet, APrinterBeyondTheSetIsNoChoiceAndOkWarns) {
  int indeks = 5, ilosc = 2;
  EXPECT_TRUE(Zapytaj(indeks, ilosc, true, false, false, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
    // indeks is the variable passed by reference, read while the dialog is still open, so the
    // change from 5 to -1 does not wait for OK.
    EXPECT_EQ(indeks, -1) << "the caller's index is put right at once";
    EXPECT_EQ(o->CbDrukarka->GetItemIndex(), -1);
    // The answer is set up first, because the message box opens and closes within the key press
    // below.
    script.AnswerBox(IDOK);
    PressKey(o, VK_F2);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Niekompletne dane", "Nie wybrano drukarki etykiet"));
    EXPECT_EQ(o->GetModalResult(), mrNone);
    o->CbDrukarka->SetItemIndex(0);
    // The warning left the dialog open. With no count asked, Enter in the printer list now
    // confirms.
    PressKey(o, VK_RETURN);
  }));
  EXPECT_EQ(indeks, 0);
  EXPECT_EQ(ilosc, 2);

  indeks = 1;
  EXPECT_FALSE(Zapytaj(indeks, ilosc, true, true, true, [&](TFmTRVPrzedWydrukiemEtykiet* o) {
    o->CbDrukarka->SetItemIndex(0);
    PressKey(o, VK_ESCAPE);
    EXPECT_EQ(o->GetModalResult(), mrCancel);
  }));
  EXPECT_EQ(indeks, 1) << "Anuluj leaves the caller's values";
}

// With neither printer nor count asked, no dialog opens, even though the check box is requested. A
// valid index passes at once for a single print and after a yes for a series. The row with -1 and
// seria shows that a bad index is refused before the question is put.
TEST_F(PrzedWydrukiemEtykiet, WithoutQuestionsNoDialogIsShown) {
  const struct {
    int indeks;
    bool seria;
    int odpowiedz;  // 0: no question
    bool wynik;
  } przypadki[] = {
      {0, false, 0, true}, {1, true, IDYES, true}, {1, true, IDNO, false}, {-1, true, 0, false}, {2, false, 0, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.indeks);
    // The list of boxes grows from row to row, so it is emptied to let the size check count this
    // row alone.
    script.boxes.clear();
    if (p.odpowiedz) script.AnswerBox(p.odpowiedz);
    int indeks = p.indeks, ilosc = 1;
    bool pozycje = false;
    EXPECT_EQ(ZapytajOWydrukEtykiet(etykiety.get(), indeks, ilosc, false, false, p.seria, pozycje, true), p.wynik);
    ASSERT_EQ(script.boxes.size(), p.odpowiedz ? 1u : 0u);
    if (p.odpowiedz) {
      EXPECT_THAT(script.boxes[0], Komunikat("Wydruk serii etykiet",
                                             "Czy wydrukować po jednej etykiecie dla każdej pozycji dokumentu ?"));
    }
  }
  EXPECT_TRUE(script.modalForms.empty());
}

}  // namespace
