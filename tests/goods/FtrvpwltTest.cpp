// The parameter-columns dialog on the offscreen platform: the parameters by
// name in every combo box, the buffer's columns chosen, and what "OK"
// stores and answers.
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "goods/classification/Ftrvpwlt.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

// Sets the buffer's five columns, opens the dialog through WybierzParametryWLiscieTowarow and
// compares the columns afterwards. The answer is true only when "OK" changed a column. The handler
// given to Wybierz has to close the dialog itself, with F2 or Esc.
class ParametryWLiscie : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar', 1, 30, 50), (7, 'Fason', 0, 0, 0), (9, 'Materiał', 0, 0, 0)");
  }
  TTRVBuforTowarow* Bufor() { return wykazy->BuforTowarow; }
  // The parameter number of each column from 0 to 4, with -1 for none: "-1,7,-1,-1,-1" means
  // parameter 7 in the second column.
  std::string Kolumny() {
    std::string w;
    for (int i = 0; i < 5; ++i) w += (i ? "," : "") + std::to_string(Bufor()->WartosciKtoregoParametru(i));
    return w;
  }
  bool Wybierz(std::function<void(TFmTRVParametryWWykazieTowarow*)> krok) {
    NaNastepnymOknie<TFmTRVParametryWWykazieTowarow>(script, [krok](auto* d) {
      krok(d);
    });
    return WybierzParametryWLiscieTowarow(wykazy.get());
  }
  static std::string Pozycje(TTRVComboBox* cb) {
    std::string w;
    for (int i = 0; i < cb->GetItems()->GetCount(); ++i) w += (i ? "|" : "") + cb->GetItems()->Get(i);
    return w;
  }
};

TEST_F(ParametryWLiscie, OkWithoutChangesAnswersFalse) {
  Bufor()->ZmienWartosciKtoregoParametru(1, 7);
  EXPECT_FALSE(Wybierz([](TFmTRVParametryWWykazieTowarow* d) {
    EXPECT_EQ(d->GetCaption(), "Wartości parametrów wyświetlane w kolumnach listy towarów");
    // The columns are 0 to 4, so 5 is the first number without a combo box.
    EXPECT_EQ(d->GetListeKolumny(5), nullptr);
    EXPECT_EQ(Pozycje(d->GetListeKolumny(0)), "<nie wybrano>|Fason|Kolor|Materiał|Rozmiar");
    EXPECT_EQ(d->GetListeKolumny(0)->GetTRVText(), "<nie wybrano>");
    EXPECT_EQ(d->GetListeKolumny(1)->GetTRVText(), "Fason");
    CheckWindow(d, "FmTRVParametryWWykazieTowarow");
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Kolumny(), "-1,7,-1,-1,-1");
  TRegistry r;
  // The false means the key is not created on opening, so success proves that the dialog wrote it.
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\ParametryWLiscieTowarow", false));
}

TEST_F(ParametryWLiscie, OneParameterInTwoColumnsAndNoneStoresMinusOne) {
  Bufor()->ZmienWartosciKtoregoParametru(4, 5);
  EXPECT_TRUE(Wybierz([](TFmTRVParametryWWykazieTowarow* d) {
    // The items are sorted by name after "<nie wybrano>", so position 2 is "Kolor", parameter 3.
    // Choosing it in two columns is allowed.
    d->GetListeKolumny(0)->SetItemIndex(2);
    d->GetListeKolumny(2)->SetItemIndex(2);
    // Position 0 is no parameter, so the 5 set above becomes -1.
    d->GetListeKolumny(4)->SetItemIndex(0);
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Kolumny(), "3,-1,3,-1,-1");
  // Esc leaves the columns.
  EXPECT_FALSE(Wybierz([](TFmTRVParametryWWykazieTowarow* d) {
    d->GetListeKolumny(1)->SetItemIndex(1);
    PressKey(d, VK_ESCAPE);
  }));
  EXPECT_EQ(Kolumny(), "3,-1,3,-1,-1");
}

TEST_F(ParametryWLiscie, AParameterDeletedMeanwhileIsNotOfferedAndOkClearsItsColumn) {
  Bufor()->ZmienWartosciKtoregoParametru(0, 9);
  Bufor()->ZmienWartosciKtoregoParametru(3, 3);
  // Deleted after column 0 was set to it, so the buffer still holds 9 when the dialog opens.
  baza->ExecSQL("delete from Parametr where ParId = 9");
  // True although nothing was chosen: "OK" replaces the 9 in column 0 with -1, and that counts as
  // a change.
  EXPECT_TRUE(Wybierz([](TFmTRVParametryWWykazieTowarow* d) {
    EXPECT_EQ(Pozycje(d->GetListeKolumny(3)), "<nie wybrano>|Fason|Kolor|Rozmiar");
    EXPECT_EQ(d->GetListeKolumny(0)->GetTRVText(), "<nie wybrano>");
    EXPECT_EQ(d->GetListeKolumny(3)->GetTRVText(), "Kolor");
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Kolumny(), "-1,-1,-1,3,-1");
}

}  // namespace
