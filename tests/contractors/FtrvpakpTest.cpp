// The parameter values of one shop, embedded in a panel of a host window on a
// database built from schema/: what the combo boxes show, their widths, the
// host's set after a choice, the missing values and the question before a
// shop is saved.
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvpakp.h"
#include "controls/Trvcbox.h"
#include "framework/Ftrvwdbs.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/SklepyUiTest.h"
#include "tests/support/Komunikat.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class ParametryKth : public SklepyUiTest {
protected:
  void SetUp() override {
    SklepyUiTest::SetUp();
    k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  }
  void TearDown() override {
    parametry = nullptr;
    okno.reset();
    k.reset();
    SklepyUiTest::TearDown();
  }
  // A host window with the parameters panel of that width over contractor
  // kontrId; editable gives the form the writer.
  void Otworz(int kontrId, int szerokosc, bool edytowalny) {
    k->Wczytaj(kontrId);
    okno = std::make_unique<TFmTRVWDBase>(nullptr);
    okno->SetCaption("Parametry sklepu");
    okno->SetClientWidth(szerokosc + 16);
    okno->SetClientHeight(140);
    panel = new TPanel(okno.get());
    panel->SetParent(okno.get());
    panel->SetCaption("");
    panel->SetBounds(8, 8, szerokosc, 124);
    parametry = new TFmTRVParametryKth(okno.get(), panel, wykazy.get(), 0);
    parametry->OnPobierzWartosci = [this](TObject*, TVelSetOfIntegers* w) {
      w->CopySet(k->GetWartosciParametrow());
    };
    parametry->UstawOnUstawWartosci(nullptr);
    parametry->Zbuduj();
    if (edytowalny)
      parametry->UstawOnUstawWartosci(
          [this](TObject*, TVelSetOfIntegers* w) { k->GetWartosciParametrow()->CopySet(w); });
    okno->OdswiezKontrolki();
    okno->Show();
  }
  std::vector<int> Indeksy() {
    std::vector<int> w;
    for (TTRVComboBox* c : parametry->Listy) w.push_back(c->GetItemIndex());
    return w;
  }
  std::string Zbior() {
    std::string w;
    TVelSetOfIntegers* z = k->GetWartosciParametrow();
    for (int i = 0; i < z->GetCount(); ++i) w += (i ? "," : "") + std::to_string(z->GetValues(i));
    return w;
  }
  // The person picks item i of combo box n and closes its list.
  void Wybierz(int n, int i) {
    TTRVComboBox* c = parametry->Listy[n];
    c->SetFocus();
    c->SetItemIndex(i);
    if (c->OnCloseUp) c->OnCloseUp(c);
  }
  TDataModulePtr<TDmTRVKontrahent> k;
  std::unique_ptr<TFmTRVWDBase> okno;
  TPanel* panel = nullptr;
  TFmTRVParametryKth* parametry = nullptr;
};

TEST_F(ParametryKth, ShowsTheShopsValuesAndWhatIsMissing) {
  Otworz(101, 420, true);
  ASSERT_EQ(parametry->Etykiety.size(), 4u);
  EXPECT_EQ(parametry->Etykiety[1]->GetCaption(), "Wielkość sklepu");
  EXPECT_EQ(parametry->Listy[0]->GetItems()->GetCount(), 5);
  // The parameter without values: a label and an empty list.
  EXPECT_EQ(parametry->Listy[3]->GetItems()->GetCount(), 0);
  EXPECT_EQ(Indeksy(), (std::vector<int>{0, 0, -1, -1}));
  EXPECT_TRUE(parametry->CzyBrakujeWartosci());
  EXPECT_EQ(parametry->IndeksKontrolki(parametry->Listy[2]), 2);
  EXPECT_EQ(parametry->IndeksKontrolki(panel), -1);
  EXPECT_TRUE(parametry->Listy[0]->GetEnabled());
  EXPECT_EQ(CheckWindow(okno.get(), "ParametryKth"), WindowPngPath("ParametryKth"));
}

TEST_F(ParametryKth, MissingValuesTableOfCases) {
  const struct {
    const char* wartosci;
    bool bezParametruPustego;
    bool brakuje;
  } przypadki[] = {
      {"11,21,31", false, true},  // the parameter without values always misses
      {"11,21,31", true, false},
      {"11,31", true, true},
      {"", true, true},
  };
  for (const auto& p : przypadki) {
    if (p.bezParametruPustego) baza->ExecSQL("delete from KthParam where KthParId = 4");
    baza->ExecSQL("delete from KthWartosc where KontrId = 106");
    std::string w = p.wartosci;
    for (size_t i = 0; i < w.size(); i += 3)
      baza->ExecSQL("insert into KthWartosc values (106, " + w.substr(i, 2) + ")");
    Otworz(106, 420, true);
    EXPECT_EQ(parametry->CzyBrakujeWartosci(), p.brakuje) << p.wartosci << " " << p.bezParametruPustego;
    parametry = nullptr;
    okno.reset();
  }
}

TEST_F(ParametryKth, ComboWidthsStayWithin100And300) {
  baza->ExecSQL("update KthParam set Nazwa = 'Odległość od najbliższego magazynu centralnego sieci' where KthParId = 3");
  const struct {
    int szerokosc;
    int min, max;
  } przypadki[] = {{200, 100, 100}, {420, 100, 300}, {900, 300, 300}};
  for (const auto& p : przypadki) {
    Otworz(101, p.szerokosc, true);
    const int c = parametry->Listy[0]->GetWidth();
    EXPECT_GE(c, p.min) << p.szerokosc;
    EXPECT_LE(c, p.max) << p.szerokosc;
    // The combo boxes begin right of the label column and fit the panel
    // whenever it leaves room for 100.
    const int lewa = parametry->Listy[0]->GetLeft();
    EXPECT_GE(lewa, 12);
    EXPECT_LE(lewa + c, parametry->SBox->GetClientWidth()) << p.szerokosc;
    parametry = nullptr;
    okno.reset();
  }
}

TEST_F(ParametryKth, AChoiceChangesOnlyItsParameter) {
  Otworz(101, 420, true);
  Wybierz(1, 1);
  EXPECT_EQ(Zbior(), "11,22");
  Wybierz(2, 0);
  EXPECT_EQ(Zbior(), "11,22,31");
  Wybierz(0, -1);
  EXPECT_EQ(Zbior(), "22,31");
}

TEST_F(ParametryKth, TwoValuesOfOneParameterShowTheFirstAndTheNextChoiceReplacesBoth) {
  // Łódź carries north and south.
  Otworz(103, 420, true);
  EXPECT_EQ(Indeksy()[0], 0);
  Wybierz(0, 3);
  EXPECT_EQ(Zbior(), "14");
}

TEST_F(ParametryKth, WithoutTheWriterTheListsAreReadOnly) {
  Otworz(102, 420, false);
  EXPECT_EQ(Indeksy(), (std::vector<int>{1, 1, -1, -1}));
  for (TTRVComboBox* c : parametry->Listy) EXPECT_FALSE(c->GetEnabled());
  parametry->UstawOnUstawWartosci([this](TObject*, TVelSetOfIntegers* w) { k->GetWartosciParametrow()->CopySet(w); });
  EXPECT_TRUE(parametry->Listy[0]->GetEnabled());
}

// The question before a shop is saved: No saves nothing, Yes saves the choice.
TEST_F(ParametryKth, IncompleteParametersAskBeforeTheSave) {
  Otworz(106, 420, true);
  Wybierz(0, 2);
  script.AnswerBox(IDNO);
  if (CzyZapisacNiekompletneParametry(parametry, k->CzySklep())) k->Zapisz();
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Niekompletne parametry sklepu",
                        "Nie dla wszystkich parametrów sklepu jest wybrana jakaś wartość.\r\nCzy kontynuować ?"));
  EXPECT_EQ(Wartosci(106), "");
  script.AnswerBox(IDYES);
  if (CzyZapisacNiekompletneParametry(parametry, k->CzySklep())) k->Zapisz();
  EXPECT_EQ(Wartosci(106), "13");
  // Not a shop: nothing is asked.
  EXPECT_TRUE(CzyZapisacNiekompletneParametry(parametry, false));
  EXPECT_EQ(script.boxes.size(), 2u);
}

}  // namespace
