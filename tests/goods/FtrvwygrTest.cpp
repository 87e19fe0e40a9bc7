// The saved goods filters' window on the offscreen platform: captions by
// mode, the delete question with the rows it removes, and type-ahead on the
// name and the description.
#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Dtrvligr.h"
#include "goods/classification/Ftrvwygr.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Checks the window of saved goods filters on three filters and their stored values: captions,
// deleting and type-ahead search. The base fixture supplies the window and the modal run, while
// SetUp creates the list, sorted by name. Sorting matters to the search, which follows the column
// the list is sorted by.
class FiltryOkno : public WykazOknaTest<TDmTRVListaGrup, TFmTRVWykazGrup> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    baza->ExecSQL("insert into GrupaTow (GrId, Nazwa, Opis) values (1, 'Buty zimowe', 'kozaki i śniegowce'),"
                  " (2, 'Czerwone', ''), (3, 'Duże rozmiary', 'odzież XXL i większa')");
    // Filter 1 owns two values and filter 2 one, so a delete that removes too much or too little
    // shows in the counts.
    baza->ExecSQL("insert into GrWartosc (GrId, ParId, Wartosc) values (1, 3, 1), (1, 5, 40), (2, 3, 1)");
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, 1, 'TowaryBezKategorii', '0')");
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaGrup>(nullptr, wykazy.get(), false);
    lista->UstawSortowanie("Nazwa");
  }
};

TEST_F(FiltryOkno, CaptionsAndTheDeleteQuestion) {
  const std::pair<std::uint8_t, const char*> tytuly[] = {{0, "Filtry / grupy towarowe / znaleziono: 3"},
                                                        {1, "Wybierz filtr / grupę towarową / znaleziono: 3"},
                                                        {5, "Wybierz filtr / grupę towarową / znaleziono: 3"}};
  for (const auto& [tryb, tytul] : tytuly) EXPECT_EQ(Okno(tryb)->GetCaption(), tytul);
  auto okno = Okno();
  Pokaz(okno.get(), [this](TFmTRVWykazGrup* o) {
    EXPECT_TRUE(o->CzyMoznaDodac());
    EXPECT_TRUE(o->CzyMoznaUsunac());
    CheckWindow(o, "FmTRVWykazGrup");
    // The Del key acts on the current row, so the list is first placed on filter 1.
    ASSERT_TRUE(lista->Znajdz(1, -1));
    UsunKlawiszemDel(script, o, {IDNO});
    // Answering No must leave both values in place before the same delete is confirmed.
    EXPECT_EQ(Jedno("select count(*) from GrWartosc where GrId = 1"), "2");
    UsunKlawiszemDel(script, o, {IDYES});
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Filtry / grupy towarowe", "Czy na pewno chcesz usunąć ten filtr / grupę ?", IDNO));
  // One query joins three counts: the filter row, its values and all values. 3 - 2 = 1 value is
  // left, that of filter 2.
  EXPECT_EQ(Jedno("select (select count(*) from GrupaTow where GrId = 1) || '/' || (select count(*) from GrWartosc"
                  " where GrId = 1) || '/' || (select count(*) from GrWartosc)"),
            "0/0/1");
  // The caption count has dropped from 3 to 2 without an explicit refresh in the test.
  EXPECT_EQ(okno->GetCaption(), "Filtry / grupy towarowe / znaleziono: 2");
}

TEST_F(FiltryOkno, TypeAheadFindsAFilterByNameOrDescription) {
  auto okno = Okno(1);
  Pokaz(okno.get(), [this](TFmTRVWykazGrup* o) {
    // With the list sorted by name, "du" leads to "Duże rozmiary", filter 3.
    TypeText(o->GrDane, "du");
    EXPECT_EQ(lista->GetId(), 3);
    EXPECT_EQ(o->TekstWyszukiwania, "du");
  });
  okno = Okno(1);
  // The new sort column needs a refresh before typing. No filter name starts with "ko", so
  // reaching filter 1 through "kozaki" proves that the description is searched.
  lista->UstawSortowanie("Opis");
  okno->Odswiez(false);
  Pokaz(okno.get(), [this](TFmTRVWykazGrup* o) {
    TypeText(o->GrDane, "ko");
    EXPECT_EQ(lista->GetId(), 1);
    EXPECT_EQ(o->TekstWyszukiwania, "ko");
  });
  // The id column takes no part in type-ahead.
  EXPECT_FALSE(okno->CzyKolumnaWyszukiwania("GrId"));
}

}  // namespace
