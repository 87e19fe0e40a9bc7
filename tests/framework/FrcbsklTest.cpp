// The check-box dialog of a multi-choice list, driven through its command bar,
// keys and check boxes: the working copy, OK and Cancel, all, none, defaults,
// the single choice of Enter, the keypad keys and the placement.
#include "framework/Frcbskl.h"

#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "tests/support/KlawiszNumeryczny.h"
#include "tests/support/TuraOkna.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"

#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Four payment forms; the list's default state is 0 (not chosen).
void Formy(TLkSkladniki& l) {
  l.Wyczysc();
  l.SetPrefiksKlucza("Forma_");
  l.DodajStan(0, "Nie", "");
  l.DodajStan(1, "Tak", "");
  l.DodajSkladnik(1, 1, 1, "Przelew", "Przelew");
  l.DodajSkladnik(2, 0, 1, "Gotowka", "Gotówka");
  l.DodajSkladnik(3, 1, 0, "Karta", "Karta");
  l.DodajSkladnik(4, 0, 0, "Kompensata", "Kompensata");
}

std::vector<int> Stany(TLkSkladniki& l) {
  std::vector<int> s;
  for (int w = 0; w < l.GetIloscSkladnikow(); ++w) s.push_back(l.GetStan(l.GetIdWgIndeksu(w)));
  return s;
}

// The check boxes as the grid shows them.
std::vector<int> Zaznaczenia(TFmTrvRapFiltrTypowDok* d) {
  std::vector<int> s;
  for (int w = 0; w < d->GrDok->GetRows(); ++w) {
    bool checked = false, enabled = false, grayed = false;
    d->GrDok->GetCheckState(0, w, checked, enabled, grayed);
    s.push_back(checked ? 1 : 0);
  }
  return s;
}

void Klawisz(TFmTrvRapFiltrTypowDok* d, WORD k, TShiftState s = TShiftState()) { PressKey(d, k, s); }

class FrcbsklTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    Formy(lista);
  }
  // One turn at the dialog; the step gets the dialog with its grid focused.
  void Tura(std::function<void(TFmTrvRapFiltrTypowDok*)> krok) {
    TuraNaOknie<TFmTrvRapFiltrTypowDok>(script, &TFmTrvRapFiltrTypowDok::GrDok, krok);
  }
  TLkSkladniki lista;
};

TEST_F(FrcbsklTest, TheDialogShowsTheItemsOfItsCopyWithItsTexts) {
  Tura([this](TFmTrvRapFiltrTypowDok* d) {
    EXPECT_EQ(d->GetCaption(), "Wybierz składniki");
    EXPECT_EQ(d->HdDok->GetSections()->GetSections(0)->GetTitle(), "Zostaną uwzględnione składniki");
    EXPECT_EQ(d->HdDok->GetSections()->GetSections(0)->GetName(), "TypDok");
    ASSERT_EQ(d->GrDok->GetRows(), 4);
    EXPECT_EQ(d->GrDok->GetCols(), 1);
    std::vector<std::string> teksty;
    for (int w = 0; w < 4; ++w) {
      AnsiString t;
      d->GrDok->DoGetText(0, w, t);
      teksty.push_back(t);
    }
    EXPECT_EQ(teksty, (std::vector<std::string>{"Przelew", "Gotówka", "Karta", "Kompensata"}));
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{1, 0, 1, 0}));
    TMEditStyle es = mesStatic;
    bool allow = true;
    d->GrDok->GetEditStyle(0, 1, es, allow);
    EXPECT_EQ(es, mesLeftCheck);
    EXPECT_FALSE(allow);
    // The visible commands and their keys.
    std::vector<std::string> widoczne;
    for (const char* n : {"Enter", "OK", "Anuluj", "Wszystkie", "Zadne", "Domyslne"}) {
      TMStatusButton* b = d->StatBar->FindButton(n);
      ASSERT_NE(b, nullptr) << n;
      widoczne.push_back(b->GetText());
    }
    EXPECT_EQ(widoczne, (std::vector<std::string>{"Zatw. pole", "OK", "Anuluj", "Wszystkie", "Żadne", "Domyślne"}));
    EXPECT_EQ(d->StatBar->FindButton("Zadne")->GetShortCut(), ShortCut(VK_DELETE, {}));
    // A click on a check box works on the copy only.
    const TRect r = d->GrDok->CellRect(0, 3);
    ClickAt(d->GrDok, r.Left + d->GrDok->GetCheckboxWidth() / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(d->GrDok->GetSelRow(), 3);
    EXPECT_EQ(d->Skladniki.GetStan(4), 1);
    EXPECT_EQ(lista.GetStan(4), 0);
    Klawisz(d, VK_ESCAPE);
  });
  EXPECT_FALSE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(Stany(lista), (std::vector<int>{1, 0, 1, 0}));
  script.VerifyAllUsed();
}

// The dialog draws over the controls library's text grid under its header;
// every text fits.
TEST_F(FrcbsklTest, TheItemsShowInTheLibrarysTextGridUnderTheHeader) {
  lista.DodajSkladnik(5, 1, 1, "Pobranie", "Pobranie pocztowe");
  lista.DodajSkladnik(6, 0, 0, "Bon", "Bon towarowy");
  lista.DodajSkladnik(7, 1, 0, "Przedplata", "Przedpłata na rachunek bankowy");
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    auto* siatka = dynamic_cast<TMTextGrid*>(static_cast<TObject*>(d->GrDok));
    ASSERT_NE(siatka, nullptr);
    EXPECT_EQ(siatka->GetHeader(), d->HdDok);
    EXPECT_FALSE(siatka->GridHasNoRows());
    EXPECT_EQ(d->GrDok->GetRows(), 7);
    EXPECT_EQ(d->HdDok->GetTop() + d->HdDok->GetHeight(), d->GrDok->GetTop());
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{1, 0, 1, 0, 1, 0, 1}));
    // Enter is on the bar with the other commands.
    for (const char* n : {"Enter", "OK", "Anuluj", "Wszystkie", "Zadne", "Domyslne"})
      EXPECT_TRUE(d->StatBar->FindButton(n)->GetVisible()) << n;
    CheckWindow(d, "wybor_skladnikow");
    Klawisz(d, VK_ESCAPE);
  });
  EXPECT_FALSE(PokazWyborSkladnikow(lista));
}

TEST_F(FrcbsklTest, CancelAfterAllLeavesTheListUntouchedAndOkHandsTheChoiceBack) {
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    Klawisz(d, VK_INSERT);  // Wszystkie
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(d->Skladniki.GetPodsumowanie(), "wybranych: 4 z 4");
    Klawisz(d, VK_ESCAPE);
    EXPECT_EQ(d->GetModalResult(), mrCancel);
  });
  const AnsiString przed = lista.GetPodsumowanie();
  EXPECT_FALSE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(Stany(lista), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(lista.GetPodsumowanie(), przed);
  EXPECT_EQ(lista.GetPrefiksKlucza(), "Forma_");

  Tura([](TFmTrvRapFiltrTypowDok* d) {
    Klawisz(d, VK_DELETE);  // Żadne
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{0, 0, 0, 0}));
    d->GrDok->SetSelRow(1);
    Klawisz(d, VK_SPACE);  // the check box of the current row
    Klawisz(d, VK_F2);
  });
  EXPECT_TRUE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(Stany(lista), (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(lista.GetPodsumowanie(), "wybranych: 1 z 4");
  EXPECT_EQ(lista.GetIloscStanow(), 2);
  script.VerifyAllUsed();
}

TEST_F(FrcbsklTest, DefaultsAreEachItemsOwnDefaultState) {
  lista.UstawStanDomyslny(1);  // not what the items fall back to
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    Klawisz(d, VK_DELETE);
    Klawisz(d, VK_F5);  // Domyślne
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{1, 1, 0, 0}));
    Klawisz(d, VK_F2);
  });
  EXPECT_TRUE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(Stany(lista), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(FrcbsklTest, OkWithNothingCheckedWarnsAndStaysOpen) {
  lista.Wyczysc();
  script.AnswerBox(IDOK);
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    EXPECT_EQ(d->GrDok->GetRows(), 0);
    Klawisz(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    Klawisz(d, VK_RETURN);  // Enter with no rows neither closes nor warns
    EXPECT_EQ(d->GetModalResult(), mrNone);
  });
  Tura([](TFmTrvRapFiltrTypowDok* d) { Klawisz(d, VK_ESCAPE); });
  EXPECT_FALSE(PokazWyborSkladnikow(lista));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Należy wybrać przynajmniej jeden składnik");
  EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
  EXPECT_EQ(script.boxes[0].Buttons, std::vector<int>{IDOK});

  // The same with items none of which is checked.
  Formy(lista);
  script.AnswerBox(IDOK);
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    Klawisz(d, VK_DELETE);
    Klawisz(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    Klawisz(d, VK_ESCAPE);
  });
  EXPECT_FALSE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
}

TEST_F(FrcbsklTest, EnterChoosesTheCurrentRowAloneThenConfirmsIt) {
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    d->GrDok->SetSelRow(1);  // unchecked, rows 0 and 2 checked
    Klawisz(d, VK_RETURN);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(d->GetModalResult(), mrNone);
    EXPECT_EQ(d->GrDok->GetSelRow(), 1);  // Enter does not move the cell
    // Another row: the choice moves there.
    Klawisz(d, VK_DOWN);
    EXPECT_EQ(d->GrDok->GetSelRow(), 2);
    Klawisz(d, VK_RETURN);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(d->GetModalResult(), mrNone);
    // Enter again on the single choice confirms it.
    Klawisz(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  });
  EXPECT_TRUE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(Stany(lista), (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(FrcbsklTest, KeypadKeysCheckMoveInvertAndClickTheCommands) {
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    d->GrDok->SetSelRow(0);
    Numeryczny(Qt::Key_Minus);
    EXPECT_EQ(d->GrDok->GetSelRow(), 1);
    Numeryczny(Qt::Key_Plus);
    EXPECT_EQ(d->GrDok->GetSelRow(), 2);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{0, 1, 1, 0}));
    Numeryczny(Qt::Key_Asterisk);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{1, 0, 0, 1}));
    Numeryczny(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{1, 1, 1, 1}));
    Numeryczny(Qt::Key_Minus, Qt::ShiftModifier);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{0, 0, 0, 0}));
    // With Ctrl the keys are left alone.
    Numeryczny(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zaznaczenia(d), (std::vector<int>{0, 0, 0, 0}));
    // On the last row plus checks it and stays.
    d->GrDok->SetSelRow(3);
    Numeryczny(Qt::Key_Plus);
    EXPECT_EQ(d->GrDok->GetSelRow(), 3);
    Klawisz(d, VK_F2);
  });
  EXPECT_TRUE(PokazWyborSkladnikow(lista));
  EXPECT_EQ(Stany(lista), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(FrcbsklTest, PlacementIsKeptUnderItsKey) {
  Tura([](TFmTrvRapFiltrTypowDok* d) {
    d->SetBounds(40, 30, 500, 320);
    Klawisz(d, VK_ESCAPE);
  });
  PokazWyborSkladnikow(lista);
  auto r = std::make_unique<TRegistry>();
  r->SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r->OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\FiltrTypyDok"));
  int w = 0, h = 0;
  EXPECT_TRUE(r->TryReadInteger("Width", w));
  EXPECT_TRUE(r->TryReadInteger("Height", h));
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 320);
  r->CloseKey();

  Tura([](TFmTrvRapFiltrTypowDok* d) {
    EXPECT_EQ(d->GetWidth(), 500);
    EXPECT_EQ(d->GetHeight(), 320);
    // The window keeps its minimum size.
    d->SetBounds(0, 0, 100, 60);
    EXPECT_EQ(d->GetWidth(), 385);
    EXPECT_EQ(d->GetHeight(), 150);
    Klawisz(d, VK_ESCAPE);
  });
  PokazWyborSkladnikow(lista);
  script.VerifyAllUsed();
}

}  // namespace
