// Payment forms: the built-in ones and those of table FormaPlatnosci.
#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "tests/context/KontekstTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Exercises a list of payment forms whose index is the form's code: five fixed entries at 0 to 4,
// then user entries read from table FormaPlatnosci or added in memory. The list is built in SetUp,
// before a case puts its rows in, so a case calls Wczytaj after its inserts and then reads the
// entries back by index.
class FormyPlatnosci : public trvtest::KontekstTest {
protected:
  void SetUp() override {
    KontekstTest::SetUp();
    formy = std::make_unique<TTRVFormyPlatnosci>(wykazy.get());
  }
  void TearDown() override {
    // The list was given the raw pointer of wykazy, so it goes before the base TearDown resets
    // that object.
    formy.reset();
    KontekstTest::TearDown();
  }
  void Wstaw(int kod, const char* tekst) {
    baza->ExecSQL("insert into FormaPlatnosci (FormaPlat, Tekst) values (" + IntToStr(kod) + ", '" + tekst + "')");
  }
  std::vector<std::string> Nazwy() {
    std::vector<std::string> wynik;
    for (int i = 0; i < formy->GetIlosc(); ++i) wynik.push_back(formy->GetNazwe(i));
    return wynik;
  }

  std::unique_ptr<TTRVFormyPlatnosci> formy;
};

TEST_F(FormyPlatnosci, BuiltInFormsWithTheirShortNames) {
  EXPECT_EQ(formy->GetIlosc(), 5);
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"gotówka", "przelew", "czek potwierdzony", "karta płatnicza", "inna"}));
  const char* krotkie[] = {"gotówka", "przelew", "czek", "karta", "inna"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(formy->GetNazweSkrocona(i), krotkie[i]);
  // A negative index falls back to entry 0, while an index at or past the count gives an empty
  // text.
  EXPECT_EQ(formy->GetNazwe(-3), "gotówka");
  EXPECT_EQ(formy->GetNazweSkrocona(-1), "gotówka");
  EXPECT_EQ(formy->GetNazwe(formy->GetIlosc()), "");
  EXPECT_EQ(formy->GetNazweSkrocona(5), "");
}

TEST_F(FormyPlatnosci, AGapBetweenTableCodesIsAnEmptyForm) {
  // The count is the highest code plus one, 7 + 1 = 8, whatever order the rows went in.
  Wstaw(7, "bon towarowy ");
  Wstaw(5, "kompensata");
  formy->Wczytaj();
  EXPECT_EQ(formy->GetIlosc(), 8);
  EXPECT_EQ(formy->GetNazwe(5), "kompensata");
  EXPECT_EQ(formy->GetNazwe(6), "");
  EXPECT_EQ(formy->GetNazweSkrocona(6), "");
  EXPECT_EQ(formy->GetNazwe(7), "bon towarowy");
  EXPECT_EQ(formy->GetNazweSkrocona(7), "bon towarowy");
  EXPECT_EQ(formy->GetNazwe(-3), "gotówka");
}

TEST_F(FormyPlatnosci, TableRowsThatCannotStandAsGiven) {
  Wstaw(3, "karta klienta");  // a built-in code stays
  Wstaw(5, "kompensata");
  Wstaw(5, "barter");         // a repeated code takes the next one
  // Codes 7 and 8 have no row and this text trims to nothing, so the whole blank tail is dropped
  // and seven entries stay.
  Wstaw(9, "   ");            // a blank form at the end goes
  formy->Wczytaj();
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"gotówka", "przelew", "czek potwierdzony", "karta płatnicza", "inna",
                                               "kompensata", "barter"}));
}

TEST_F(FormyPlatnosci, LoadingAgainReplacesTheUserForms) {
  // These take indexes 5 and 6; a load that merged instead of replacing would leave "starsza" at 6
  // and a count of 7.
  formy->Dodaj("stara");
  formy->Dodaj("starsza");
  Wstaw(5, "kompensata");
  formy->Wczytaj();
  EXPECT_EQ(formy->GetIlosc(), 6);
  EXPECT_EQ(formy->GetNazwe(5), "kompensata");
}

TEST_F(FormyPlatnosci, AFailingReadKeepsWhatWasLoaded) {
  Wstaw(5, "kompensata");
  formy->Wczytaj();
  // Without the table the query throws, so the old entries may be given up only once the read has
  // succeeded.
  baza->ExecSQL("drop table FormaPlatnosci");
  EXPECT_ANY_THROW(formy->Wczytaj());
  EXPECT_EQ(formy->GetIlosc(), 6);
  EXPECT_EQ(formy->GetNazwe(5), "kompensata");
}

TEST_F(FormyPlatnosci, NamingAddingAndRemovingUserForms) {
  formy->UstawNazwe(2, "czek zwykły");
  EXPECT_EQ(formy->GetNazwe(2), "czek potwierdzony");
  // Naming index 8 in a list of five stretches it to nine, with blanks at 5 to 7.
  formy->UstawNazwe(8, "  weksel  ");
  EXPECT_EQ(formy->GetIlosc(), 9);
  EXPECT_EQ(formy->GetNazwe(8), "weksel");
  formy->Dodaj("bon");
  EXPECT_EQ(formy->GetNazwe(9), "bon");
  formy->UsunOstatnia();
  EXPECT_EQ(formy->GetIlosc(), 9);
  // Dropping the last form drops the empty ones before it too.
  formy->UsunOstatnia();
  EXPECT_EQ(formy->GetIlosc(), 5);
  formy->UsunOstatnia();
  EXPECT_EQ(formy->GetIlosc(), 5);
  formy->Dodaj("   ");
  EXPECT_EQ(formy->GetIlosc(), 5);
}

TEST_F(FormyPlatnosci, FillsAListWithAnOptionalFirstEntry) {
  Wstaw(5, "kompensata");
  formy->Wczytaj();
  TStringList lista;
  // The old entry must vanish, as the list is cleared before it is filled. A first entry that is
  // blank after trimming is left out; otherwise it shifts each form to its code plus one.
  lista.Add("stary wpis");
  formy->WypelnijListe(&lista, "  ");
  EXPECT_EQ(lista.GetText(), "gotówka\r\nprzelew\r\nczek\r\nkarta\r\ninna\r\nkompensata\r\n");
  formy->WypelnijListe(&lista, " <wszystkie> ");
  EXPECT_EQ(lista.GetCount(), 7);
  EXPECT_EQ(lista.GetStrings(0), "<wszystkie>");
  EXPECT_EQ(lista.GetStrings(1), "gotówka");
}

}  // namespace
