// The group change of the goods' lot profile on a database built from
// schema/: the dialog driven through its controls and buttons, the service
// password, the batches of the worker step under the progress service and
// the final message.
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "controls/Veledit.h"
#include "framework/Ftrvhsrw.h"
#include "qx7tools/Velcont.h"
#include "stock/Ftrvwprf.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace trvtest;

namespace {

const char* const kTytul = "Grupowa zmiana profilu obsługi partii towarów";

class GrupowaZmiana : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    baza->ExecSQL("insert into Upgrade (Nr) values (117)");
    for (const char* p : {"'A00_Nazwa', 'Standard'", "'A01_Nazwa', 'Leki z datą ważności'",
                          "'A02_Nazwa', 'Elektronika'"})
      baza->ExecSQL(std::string("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', ") +
                    p + ")");
    WymagajHasla("Serwis 1");
  }
  // Goods 1..n with profile 0, the first `zProfilem` of them with profil.
  void Towary(int n, int zProfilem, int profil, TVelSetOfIntegers& zaznaczone) {
    baza->StartTransakcji();
    for (int i = 1; i <= n; ++i) {
      baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (" + std::to_string(i) + ", 'Towar " +
                    std::to_string(i) + "', " + std::to_string(i <= zProfilem ? profil : 0) + ")");
      zaznaczone.Add(i);
    }
    baza->KoniecTransakcji();
  }
  // The person at the dialog: picks the profile and presses "Wykonaj",
  // answers the question and gives the password.
  void Dialog(int profil, int odpowiedz, const std::string& haslo, bool potemAnuluj = false) {
    NaNastepnymOknie<TFmTRVWyborProfiluPrtMag>(script, [=, this](auto* d) {
      d->CbProfil->SetItemIndex(profil);
      script.AnswerBox(odpowiedz);
      if (odpowiedz == IDYES)
        NaNastepnymOknie<TFmTRVHasloSerwisowe>(script, [haslo](auto* okno) {
          TypeText(okno, haslo);
          PressKey(okno, VK_RETURN);
        });
      PressKey(d, VK_F2);
      if (odpowiedz == IDYES && !potemAnuluj) script.AnswerBox(IDOK);
      if (potemAnuluj) {
        EXPECT_EQ(d->GetModalResult(), mrNone);
        EXPECT_EQ(d->CbProfil->GetItemIndex(), profil);
        PressKey(d, VK_ESCAPE);
      }
    });
  }
  // The update statements run, each as its number of ids.
  std::vector<int> Aktualizacje() { return AktualizacjeTowarow("update Towar set"); }
};

TEST_F(GrupowaZmiana, NothingMarkedOnlyWarns) {
  TVelSetOfIntegers zaznaczone(10);
  script.AnswerBox(IDOK);
  EXPECT_FALSE(GrupowaZmianaProfiluPrtMag(wykazy.get(), &zaznaczone));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat(kTytul, "Nie zaznaczono ani jednego towaru."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
}

// 250 marked, 30 of them with the profile already: batches of 100, 100, 20.
TEST_F(GrupowaZmiana, BatchesOfAHundredSkipGoodsThatHaveTheProfile) {
  TVelSetOfIntegers zaznaczone(300);
  Towary(260, 30, 2, zaznaczone);
  baza->ExecSQL("insert into Towar (TowId, Nazwa, ObslugaPartii) values (500, 'Nie zaznaczony', 0)");
  zaznaczone.Clear();
  Zakres(zaznaczone, 1, 250);
  zaznaczone.Add(9999);  // not in Towar: neither changed nor counted
  NaNastepnymOknie<TFmTRVWyborProfiluPrtMag>(script, [this](auto* d) {
    EXPECT_EQ(d->MEdTowarow->GetText(), "251");
    ASSERT_EQ(d->CbProfil->GetItems()->GetCount(), 3);
    EXPECT_EQ(d->CbProfil->GetItems()->GetStrings(1), "Leki z datą ważności");
    EXPECT_EQ(d->CbProfil->GetItemIndex(), 0);
    CheckWindow(d, "FmTRVWyborProfiluPrtMag");
    d->CbProfil->SetItemIndex(2);
    WykonajZHaslem(d, "Serwis 1");
    script.AnswerBox(IDOK);
  });
  EXPECT_TRUE(GrupowaZmianaProfiluPrtMag(wykazy.get(), &zaznaczone));
  EXPECT_EQ(Aktualizacje(), (std::vector<int>{100, 100, 20}));
  EXPECT_EQ(Liczba("select count(*) from Towar where ObslugaPartii = 2"), 250);
  EXPECT_EQ(Liczba("select count(*) from Towar where ObslugaPartii = 2 and Zmiana is not null and "
                   "ZmianaIstotna is not null"),
            220);
  EXPECT_EQ(Liczba("select ObslugaPartii from Towar where TowId = 251"), 0);
  SprawdzZmianeGrupowa("Czy dla zaznaczonych towarów ustawić teraz wybrany profil obsługi partii ?",
                       "Operacja zakończona.\r\nZmieniono profil dla tylu towarów: 220.\r\n"
                       "Tyle towarów pominięto: 30 bo już wcześniej miały wybrany ten profil.\r\n",
                       kTytul, "GrupowaZmianaProfilu");
}

// 300 marked goods are read without an id list; all already with the
// profile: nothing is updated.
TEST_F(GrupowaZmiana, ManyMarkedGoodsAreReadWhole) {
  TVelSetOfIntegers zaznaczone(300);
  Towary(300, 300, 1, zaznaczone);
  Dialog(1, IDYES, "Serwis 1");
  EXPECT_TRUE(GrupowaZmianaProfiluPrtMag(wykazy.get(), &zaznaczone));
  const std::string dump = baza->KontekstDump();
  EXPECT_NE(dump.find("from Towar\r\norder by TowId"), std::string::npos);
  EXPECT_TRUE(Aktualizacje().empty());
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text,
            "Operacja zakończona.\r\nZmieniono profil dla tylu towarów: 0.\r\n"
            "Tyle towarów pominięto: 300 bo już wcześniej miały wybrany ten profil.\r\n");
}

// No to the question, a wrong password and a cancel change nothing.
TEST_F(GrupowaZmiana, NoWrongPasswordOrCancelChangeNothing) {
  TVelSetOfIntegers zaznaczone(10);
  Towary(5, 0, 0, zaznaczone);
  Dialog(1, IDNO, "", true);
  EXPECT_FALSE(GrupowaZmianaProfiluPrtMag(wykazy.get(), &zaznaczone));
  Dialog(1, IDYES, "zle haslo", true);
  EXPECT_FALSE(GrupowaZmianaProfiluPrtMag(wykazy.get(), &zaznaczone));
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(Liczba("select count(*) from Towar where ObslugaPartii <> 0"), 0);
  EXPECT_TRUE(Aktualizacje().empty());
}

// A stop after the first batch keeps it: the worker waits for a write lock
// of another connection at the first update while the person presses
// "Przerwij", so the stop is seen right after that batch.
TEST_F(GrupowaZmiana, AStopKeepsTheCommittedBatches) {
  TVelSetOfIntegers zaznaczone(300);
  Towary(250, 0, 0, zaznaczone);
  auto stop = PrzerwijPrzy("Aktualizacja profili...");
  Dialog(1, IDYES, "Serwis 1");
  EXPECT_TRUE(GrupowaZmianaProfiluPrtMag(wykazy.get(), &zaznaczone));
  EXPECT_TRUE(stop->przerwano);
  EXPECT_EQ(Liczba("select count(*) from Towar where ObslugaPartii = 1"), 100);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, "Operacja została przerwana !\r\nZmieniono profil dla tylu towarów: 100.\r\n"
                                  "Pozostałych zaznaczonych towarów nie zmieniono.\r\n");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

}  // namespace
