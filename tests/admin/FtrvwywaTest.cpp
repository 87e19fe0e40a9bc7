// The currency window over a small database: its look, the active/deleted
// filter with its key, and the right and questions of delete and restore.
#include "admin/Dtrvliwa.h"
#include "admin/Ftrvwywa.h"
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "tests/admin/KursEuroTestSupport.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WyborWPolu.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Drives the currency window over four stored currencies, three active and one (CHF) deleted,
// through the shared list module that the fixture builds after its rows and the euro rate are in
// place. One test walks the window in order: refuse a deletion, switch the filter to the deleted
// row, restore it, then take the user's right away and look again. Windows from Okno work on the
// same lista, so a filter or position set in one step is still there in the next.
class WykazWalut : public WykazOknaTest<TDmTRVListaWalut, TFmTRVWykazWalut> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                  "(1, 'PLN', 'Złoty polski', 1, 1, 1, 1), (2, 'EUR', 'Euro', 4.3215, 4.2874, 2, 1), "
                  "(3, 'USD', 'Dolar amerykański', 3.9876, 3.9412, 2, 1), (4, 'CHF', 'Frank szwajcarski', 4.5, 4.45, 0, 0)");
    ZapiszKursEuro(*baza, "4.3215");
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaWalut>(nullptr, false, wykazy.get());
  }
  // Asks the database itself, so a check sees what was stored and not what the list shows.
  int Aktywny(int id) { return Liczba(*baza, "select Aktywny from Waluta where WalId = " + std::to_string(id)); }
};

TEST_F(WykazWalut, TheFilterAndTheQuestionsOfDeleteAndRestore) {
  auto okno = Okno(0);
  EXPECT_EQ(okno->GetCaption(), "Waluty / znaleziono: 3");
  EXPECT_EQ(Okno(1)->GetCaption(), "Wybierz walutę / znaleziono: 3");
  Pokaz(okno.get(), [this](TFmTRVWykazWalut* o) {
    CheckWindow(o, "WykazWalut");
    // The delete and restore checks below act on the list's current row, so it has to stand on USD
    // first.
    ASSERT_TRUE(lista->Znajdz(3, -1));
    EXPECT_TRUE(o->CzyMoznaUsunac());
    EXPECT_FALSE(o->CzyMoznaPrzywrocic());
    // The question is answered No, so row 3 must stay active below.
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_EQ(script.boxes.back().Text, "Czy na pewno usunąć tą walutę z listy aktywnych ?");
    EXPECT_EQ(Aktywny(3), 1);
    // F6 from the grid opens the filter; "usunięte" lists the deleted one alone.
    PressKey(o, VK_F6);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbFiltrAktywne);
    o->CbFiltrAktywne->SetDroppedDown(false);
    WybierzWPolu(o, o->CbFiltrAktywne, 1);
    ASSERT_EQ(lista->GetIlosc(), 1);
    EXPECT_EQ(lista->GetId(), 4);
    EXPECT_FALSE(o->CzyMoznaUsunac());
    EXPECT_TRUE(o->CzyMoznaPrzywrocic());
    // Starting at -1 shows that GetIkony really sets both, the mask's 0 included.
    int obraz = -1, maska = -1;
    o->GetIkony(obraz, maska);
    EXPECT_EQ(obraz, 22);
    EXPECT_EQ(maska, 0);
    // The answer has to be ready before Przywroc, which asks its question inside the call.
    script.AnswerBox(IDYES);
    EXPECT_TRUE(o->Przywroc());
    EXPECT_EQ(script.boxes.back().Text, "Czy na pewno przywrócić tą walutę ?");
    EXPECT_EQ(Aktywny(4), 1);
  });
  // Without right 1 nothing is added, deleted or restored.
  baza->ExecSQL("delete from Uprawnienie where UzId = 1 and Rodzaj = 1");
  baza->OdswiezDaneUzytkownika();
  // The window above left the list on deleted rows, where USD is not found; with 2 it must be
  // found again.
  lista->FiltrAktywnych = 2;
  auto bez = Okno(0);
  ASSERT_TRUE(lista->Znajdz(3, -1));
  EXPECT_FALSE(bez->CzyMoznaDodac());
  EXPECT_FALSE(bez->CzyMoznaUsunac());
  script.VerifyAllUsed();
}

}  // namespace
