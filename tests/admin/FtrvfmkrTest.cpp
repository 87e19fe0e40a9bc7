// Countries on the screen: the list with its currency codes, the window and
// its delete question, and the form with the currency pick and the grid of
// VAT rates driven as a person would.
#include "admin/Dtrvkraj.h"
#include "admin/Dtrvlikr.h"
#include "admin/Ftrvfmkr.h"
#include "admin/Ftrvwykr.h"
#include "admin/Ftrvwywa.h"
#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "tests/admin/KursEuroTestSupport.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Komunikat.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Drives the country list and form over three seeded currencies and three countries. Edytuj puts a
// person's step into the script and opens the form, Wpisz types rates into its grid, Stawki reads
// the rows back, and what a save stored is read from the database. The tests count on the ids and
// rates seeded in SetUp.
class Kraje : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    baza->ExecSQL("insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Znaczenie, Aktywny) values "
                  "(3, 'PLN', 'Złoty polski', 1, 1, 1, 1), (4, 'EUR', 'Euro', 4.3215, 4.2874, 2, 1), "
                  "(5, 'CZK', 'Korona czeska', 0.1765, 0.17, 2, 1)");
    ZapiszKursEuro(*baza, "4.3215");
    baza->ExecSQL("insert into Kraj (KrajId, WalId, Kod, Nazwa) values (1, 3, 'PL', 'Polska'), "
                  "(2, 4, 'DE', 'Niemcy'), (3, 99, 'XX', 'Kraj bez waluty')");
    // Rates are kept in hundredths of a percent, so 2300 reads "23 %" and 800 reads "8 %"; -1
    // stands for the exempt rate, "ZW". Country 3 gets no rates.
    baza->ExecSQL("insert into KrajStawka (KrajId, Stawka) values (1, 2300), (1, 800), (1, 500), (1, -1), "
                  "(2, 2200), (2, 700)");
    UtworzWykazy();
  }
  bool Edytuj(TDmTRVKraj* k, std::function<void(TFmTRVFormularzKraju*)> krok) {
    // The step has to be queued first, as k->Edytuj() opens the form and returns after it has
    // closed.
    NaOknie<TFmTRVFormularzKraju>(script, krok);
    return k->Edytuj();
  }
  TDataModulePtr<TDmTRVKraj> Kraj(int id) {
    auto k = MakeDataModule<TDmTRVKraj>(nullptr, wykazy.get());
    // A negative id skips the loading and leaves the record as a new country.
    if (id >= 0) k->Wczytaj(id);
    return k;
  }
  static std::vector<std::string> Stawki(TFmTRVFormularzKraju* f) {
    std::vector<std::string> w;
    for (int i = 0; i < f->GrStawki->GetRows(); ++i) {
      AnsiString t;
      // The text is asked for through the grid's own request, so the list holds the input row
      // "<nowa>" too whenever the form shows it.
      f->GrStawki->DoGetText(0, i, t);
      w.push_back(t);
    }
    return w;
  }
  // Types a rate into row r of the grid, as the cell editor hands it over.
  static void Wpisz(TFmTRVFormularzKraju* f, int r, const std::string& tekst) {
    f->GrStawkiAcceptText(f->GrStawki, 0, r, tekst, -1);
    Wait(10);
  }
};

TEST_F(Kraje, TheListAndItsWindow) {
  auto lista = MakeDataModule<TDmTRVListaKrajow>(nullptr, false, wykazy.get());
  lista->UstawSortowanie("KodWaluty");
  lista->UstawRosnaco(false);
  lista->Odswiez();
  // The chosen column comes first, then the country code in the same direction, and KrajId
  // ascending settles what is still equal.
  EXPECT_EQ(lista->Query->GetSQL()->GetText(),
            "select KrajId, Nazwa, Kod, WalId, (select top 1 Kod from Waluta where WalId = Kraj.WalId) as KodWaluty\r\n"
            "from Kraj\r\norder by KodWaluty desc, Kod desc, KrajId asc\r\n");
  std::vector<std::string> kody;
  for (int i = 0; i < lista->GetIlosc(); ++i) {
    lista->UstawIndeks(i);
    kody.push_back(lista->Query->FieldByName("Kod")->GetAsString() + "/" +
                   lista->Query->FieldByName("KodWaluty")->GetAsString());
  }
  // Descending by currency code: PLN, EUR, and the country whose currency is missing last.
  EXPECT_EQ(kody, (std::vector<std::string>{"PL/PLN", "DE/EUR", "XX/"}));
  // The unique_ptr takes over the window. If the cast gave null, the assertion below would end the
  // test before the window is used.
  std::unique_ptr<TFmTRVWykazKrajow> okno(dynamic_cast<TFmTRVWykazKrajow*>(lista->UtworzWykaz(0)));
  ASSERT_NE(okno, nullptr);
  okno->Inicjuj(true);
  EXPECT_EQ(okno->GetCaption(), "Kraje / znaleziono: 3");
  // Queued before ShowModal further down, which is where this step runs.
  script.OnModal([this, &lista](TCustomForm* f) {
    auto* o = static_cast<TFmTRVWykazKrajow*>(f);
    CheckWindow(o, "WykazKrajow");
    // The cursor is put on country 2 so that Delete has a known row to ask about; the answer is
    // No, so the list keeps its three rows.
    ASSERT_TRUE(lista->Znajdz(2, -1));
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_EQ(script.boxes.back().Text, "Czy na pewno chcesz usunąć ten kraj (z listy, oczywiście) ?");
    EXPECT_EQ(lista->GetIlosc(), 3);
    f->SetModalResult(mrCancel);
  });
  okno->ShowModal();
  // The table is counted as well, since the list alone could differ from what is stored.
  EXPECT_EQ(Liczba(*baza, "select count(*) from Kraj"), 3);
  script.VerifyAllUsed();
}

// One form goes through a refusal, an addition, a replacement, a removal and a currency pick. Each
// step starts from the rows the previous one left, so the row numbers given to Wpisz depend on the
// order of the steps.
TEST_F(Kraje, TheFormTakesRatesThroughItsNewRow) {
  auto k = Kraj(2);
  const bool zapisano = Edytuj(k.get(), [this](TFmTRVFormularzKraju* f) {
    EXPECT_EQ(f->GetCaption(), "Kraj [2]");
    EXPECT_EQ(f->EdWaluta->GetText(), "Euro");
    EXPECT_EQ(Stawki(f), (std::vector<std::string>{"22 %", "7 %", "<nowa>"}));
    // Starts from another value than the expected one, so the check passes only if the grid has
    // set it.
    TMAlignment al = maLeftTop;
    f->GrStawki->DoGetAlignment(0, 2, al);
    EXPECT_EQ(al, maCenter);
    CheckWindow(f, "FormularzKraju");
    // A rate already listed is refused with a message.
    script.AnswerBox(IDOK);
    // Row 2 is "<nowa>" here. The refusal adds no row, so the next entry goes into row 2 again.
    Wpisz(f, 2, "22");
    EXPECT_THAT(script.boxes.back(), Komunikat("Stawki VAT kraju", "Lista zawiera już tą stawkę"));
    // "zw" adds the exempt rate, and the cursor goes to the new "<nowa>".
    Wpisz(f, 2, "zw");
    EXPECT_EQ(Stawki(f), (std::vector<std::string>{"22 %", "7 %", "ZW", "<nowa>"}));
    EXPECT_EQ(f->GrStawki->GetSelRow(), 3);
    // 150 is no rate.
    EXPECT_THROW(Wpisz(f, 3, "150"), ETRVWDError);
    EXPECT_EQ(Stawki(f), (std::vector<std::string>{"22 %", "7 %", "ZW", "<nowa>"}));
    // 7 % replaced by 23 %: the list stays ordered and the cursor follows the new rate.
    Wpisz(f, 1, "23");
    EXPECT_EQ(Stawki(f), (std::vector<std::string>{"23 %", "22 %", "ZW", "<nowa>"}));
    EXPECT_EQ(f->GrStawki->GetSelRow(), 0);
    // An emptied row goes.
    Wpisz(f, 2, " ");
    EXPECT_EQ(Stawki(f), (std::vector<std::string>{"23 %", "22 %", "<nowa>"}));
    // The currency pick through the currency list.
    script.OnModal([](TCustomForm* w) {
      auto* waluty = dynamic_cast<TFmTRVWykazWalut*>(w);
      ASSERT_NE(waluty, nullptr);
      // The currency list opens on the country's present currency, 4, before the step moves it to
      // 5.
      EXPECT_EQ(waluty->Lista->GetId(), 4);
      ASSERT_TRUE(waluty->Lista->Znajdz(5, -1));
      w->SetModalResult(mrOk);
    });
    EXPECT_TRUE(f->KliknijPrzycisk(f->SbWaluta));
    EXPECT_EQ(f->EdWaluta->GetText(), "Korona czeska");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  // 23 % and 22 % come back as 2300 and 2200, under the newly picked currency 5; 7 % and the
  // exempt rate are gone.
  EXPECT_EQ(Jedno("select (select WalId from Kraj where KrajId = 2) || '/' || group_concat(Stawka) from "
                  "(select Stawka from KrajStawka where KrajId = 2 order by Stawka)"),
            "5/2200,2300");
  script.VerifyAllUsed();
}

TEST_F(Kraje, AMissingCurrencyAndAUserWithoutRight1) {
  auto k = Kraj(3);
  Edytuj(k.get(), [](TFmTRVFormularzKraju* f) { EXPECT_EQ(f->EdWaluta->GetText(), "???"); });
  auto nowy = Kraj(-1);
  Edytuj(nowy.get(), [](TFmTRVFormularzKraju* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy kraj");
    EXPECT_EQ(f->EdWaluta->GetText(), "");
    EXPECT_EQ(Stawki(f), std::vector<std::string>{"<nowa>"});
  });
  baza->ExecSQL("delete from Uprawnienie where UzId = 1 and Rodzaj = 1");
  // The right was deleted straight in the table, so the signed-in user's data is read again before
  // the form opens.
  baza->OdswiezDaneUzytkownika();
  auto pl = Kraj(1);
  Edytuj(pl.get(), [](TFmTRVFormularzKraju* f) {
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
    EXPECT_FALSE(f->SbWaluta->GetEnabled());
    EXPECT_FALSE(f->StatBar->FindButton("OK")->GetEnabled());
    // Without the right there is no "<nowa>" row, just the four stored rates.
    EXPECT_EQ(Stawki(f), (std::vector<std::string>{"23 %", "8 %", "5 %", "ZW"}));
    TMEditStyle es = mesEdit;
    // Set to true beforehand, so that the false below has to come from the grid.
    bool edycja = true;
    f->GrStawki->GetEditStyle(0, 0, es, edycja);
    EXPECT_FALSE(edycja);
  });
}

}  // namespace
