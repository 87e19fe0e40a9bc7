// Goods sets on a database built from schema/: names, the text in rows of
// Zasob, renaming and deleting with the goods that name a set (setting 49),
// and the list of all sets.
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Utrvkomp.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/KodBledu.h"
#include "vcl/core/Utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

// Tests goods sets as rows of Zasob that share a name, together with the goods that refer to a set
// by that name. Tests load or name a TTRVKomplet, edit its lines and save it, or call the free
// functions, then read the tables back. Opisy, Zmienione and Wiersze give compact pictures of the
// goods' texts, the stamped goods and a set's rows. SetUp plants near misses, so a statement that
// reaches too far shows up in them.
class Komplety : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    Ustawienie(2);
    // The row under Tabela 1041 has the name of a set but is not one; it must survive renames and
    // deletes.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values"
                  " (1001, 1, 'Zestaw kawowy', 'Zaproponuj filiżanki.' || char(13, 10) || 'Cukier gratis'),"
                  " (1001, 1, 'Grill ogrodowy', 'Węgiel drzewny'),"
                  " (1041, 1, 'Zestaw kawowy', 'artykuł, nie komplet')");
    // Item 1 carries the set's name in Opis1 as well, which must stay untouched while setting 49
    // points at Opis2. Item 4 names a set that has no rows.
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Opis1, Opis2) values"
                  " (1, 'Kawa mielona 250 g', 'Zestaw kawowy', 'Zestaw kawowy'),"
                  " (2, 'Ekspres przelewowy', null, 'zestaw KAWOWY'),"
                  " (3, 'Kiełbasa śląska', null, 'Grill ogrodowy'),"
                  " (4, 'Herbata czarna', null, 'Zestaw herbaciany')");
  }
  // The value is the number of the Opis column that holds the set's name; 0 and 5 select none in
  // these tests.
  void Ustawienie(int n) { wykazy->GetParam(49, true)->SetValue(std::to_string(n)); }
  std::string Opisy(int kolumna) {
    std::string wynik;
    for (int id = 1; id <= 4; ++id)
      wynik += (id > 1 ? "|" : "") +
               Tekst("select Opis" + std::to_string(kolumna) + " from Towar where TowId = " + std::to_string(id));
    return wynik;
  }
  // The rows are inserted without either stamp, so the count starts at 0 and grows with goods the
  // code under test has written.
  int Zmienione() { return Liczba("select count(*) from Towar where Zmiana is not null and ZmianaIstotna is not null"); }
  // Returns "Id:Typ " for each row, or an empty text when the set has none. The comparison ignores
  // letter case, so the Typ in the result shows the spelling really stored.
  std::string Wiersze(const std::string& nazwa) {
    std::string wynik;
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select Id, Typ from Zasob where Tabela = 1001 and Typ = '" + nazwa + "' order by Id");
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
      wynik += q.GetField(0)->GetAsString() + ":" + q.GetField(1)->GetAsString() + " ";
    return wynik;
  }
};

// Blanks go before the cut, or they would use up part of the 40. Length is counted in characters,
// not bytes: "Świąteczny zestaw łakoci dla najmłodszyc" is exactly 40 although its Polish letters
// take two bytes each.
TEST(NazwaKompletu, IsTrimmedCutToFortyCharactersAndTrimmedAgain) {
  const struct {
    const char* nazwa;
    const char* wynik;
  } przypadki[] = {
      {"  Zestaw kawowy  ", "Zestaw kawowy"},
      {"", ""},
      {"     ", ""},
      // 45 characters with blanks around: the first 40 after trimming, whose
      // last is a blank.
      {"  Zestaw łakoci świątecznych dla dzieci i babci  ", "Zestaw łakoci świątecznych dla dzieci i"},
      {"Świąteczny zestaw łakoci dla najmłodszych klientów", "Świąteczny zestaw łakoci dla najmłodszyc"},
      // The 40th character is a blank: trimmed again.
      {"Zestaw do grilla dla czterech osób, duży wersja", "Zestaw do grilla dla czterech osób, duży"},
      {"Zestaw do grilla dla czterech osób i psa  X", "Zestaw do grilla dla czterech osób i psa"},
      {"Zestaw do grilla dla czterech osób i      X", "Zestaw do grilla dla czterech osób i"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(NormalizujNazweKompletu(p.nazwa), p.wynik);
  }
}

TEST_F(Komplety, ExistenceIgnoresCaseAndBlanksAndLooksOnlyAtSets) {
  EXPECT_TRUE(CzyKompletIstnieje(wykazy.get(), "Zestaw kawowy"));
  EXPECT_TRUE(CzyKompletIstnieje(wykazy.get(), "  ZESTAW KAWOWY "));
  // Item 4 names this set, but a set exists through its rows in Zasob, not through goods that
  // mention it.
  EXPECT_FALSE(CzyKompletIstnieje(wykazy.get(), "Zestaw herbaciany"));
  EXPECT_FALSE(CzyKompletIstnieje(wykazy.get(), ""));
  EXPECT_FALSE(CzyKompletIstnieje(wykazy.get(), "Zestaw ' or 1=1 --"));
  EXPECT_EQ(KodBledu([&] { SprawdzWolnaNazweKompletu(wykazy.get(), "grill OGRODOWY"); }), 2916);
  // KodBledu gives 0 when the call raises no error, so a free name passes silently.
  EXPECT_EQ(KodBledu([&] { SprawdzWolnaNazweKompletu(wykazy.get(), "Grill elektryczny"); }), 0);
}

TEST_F(Komplety, RightElevenAllowsChanges) {
  Prawa({});
  EXPECT_FALSE(CzyMoznaZmieniacKomplety(wykazy.get()));
  Prawa({10, 12});
  EXPECT_FALSE(CzyMoznaZmieniacKomplety(wykazy.get()));
  Prawa({11});
  EXPECT_TRUE(CzyMoznaZmieniacKomplety(wykazy.get()));
}

TEST_F(Komplety, AStoredSetIsReadWithItsStoredName) {
  TTRVKomplet k(wykazy.get());
  ASSERT_TRUE(k.Wczytaj(" zestaw KAWOWY ", false));
  // NazwaOryginalna keeps the spelling found in the database, Nazwa the trimmed one that was asked
  // for. A rename is judged between the two without regard to case.
  EXPECT_EQ(k.NazwaOryginalna, "Zestaw kawowy");
  EXPECT_EQ(k.Nazwa, "zestaw KAWOWY");
  EXPECT_FALSE(k.CzyNowy());
  EXPECT_FALSE(k.CzyZmienionaNazwa());
  ASSERT_EQ(k.Tekst->GetCount(), 2);
  EXPECT_EQ(k.Tekst->GetStrings(0), "Zaproponuj filiżanki.");
  EXPECT_EQ(k.Tekst->GetStrings(1), "Cukier gratis");
  EXPECT_TRUE(k.CzyInnaNazwa("Zestaw kawowy 2"));
  EXPECT_FALSE(k.CzyInnaNazwa("ZESTAW KAWOWY      "));

  // A missing set: 2001, or false with bezWyjatku; the object is new then.
  EXPECT_EQ(KodBledu([&] { k.Wczytaj("Zestaw herbaciany", false); }), 2001);
  EXPECT_FALSE(k.Wczytaj("Zestaw herbaciany", true));
  EXPECT_TRUE(k.CzyNowy());
  EXPECT_EQ(k.Tekst->GetCount(), 0);
  // A new set has no stored name to differ from, so any name gives false.
  EXPECT_FALSE(k.CzyInnaNazwa("cokolwiek"));
}

TEST_F(Komplety, ABlankNameWithBezWyjatkuReadsNoDatabase) {
  TTRVKomplet k(wykazy.get());
  // Loaded first, so the blank read below also proves that the old name and text are cleared.
  k.Wczytaj("Zestaw kawowy", false);
  // Without the table every read would fail.
  baza->ExecSQL("drop table Zasob");
  EXPECT_FALSE(k.Wczytaj("    ", true));
  EXPECT_TRUE(k.CzyNowy());
  EXPECT_EQ(k.Nazwa, "");
  EXPECT_EQ(k.Tekst->GetCount(), 0);
  // bezWyjatku covers a set that is missing, not a database that fails.
  EXPECT_ANY_THROW(k.Wczytaj("Zestaw kawowy", true));
}

TEST_F(Komplety, ALongNameIsStoredNormalised) {
  TTRVKomplet k(wykazy.get());
  k.UstawNazwe("  Zestaw łakoci świątecznych dla dzieci i babci  ");
  k.Tekst->Add("Cukierki 'Krówki'");
  k.Zapisz(nullptr);
  EXPECT_EQ(Tekst("select '[' || Typ || ']' from Zasob where Tabela = 1001 and Typ like 'Zestaw łakoci%'"),
            "[Zestaw łakoci świątecznych dla dzieci i]");
  // The apostrophes come back as typed, neither doubled nor lost.
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Typ like 'Zestaw łakoci%'"), "Cukierki 'Krówki'");
  // A new object is not re-read after saving: still new.
  EXPECT_TRUE(k.CzyNowy());
}

TEST_F(Komplety, TheTextIsStoredInRowsOfWholeLinesOfAtMost255Characters) {
  TTRVKomplet k(wykazy.get());
  k.UstawNazwe("Sto linii");
  // Each line has 10 characters. A row takes 21 of them, as a 22nd with its line break would make
  // 262; four rows hold 84 lines and the fifth the other 16.
  for (int i = 0; i < 100; ++i) k.Tekst->Add("Linia " + std::to_string(1000 + i));
  k.Zapisz(nullptr);
  EXPECT_EQ(Wiersze("Sto linii"), "1:Sto linii 2:Sto linii 3:Sto linii 4:Sto linii 5:Sto linii ");
  // 21 lines and 20 line breaks make 250 characters.
  for (int id = 1; id <= 4; ++id)
    EXPECT_EQ(Liczba("select length(Sciezka) from Zasob where Tabela = 1001 and Typ = 'Sto linii' and Id = " +
                     std::to_string(id)),
              250);
  EXPECT_EQ(Liczba("select length(Sciezka) from Zasob where Tabela = 1001 and Typ = 'Sto linii' and Id = 5"),
            16 * 10 + 15 * 2);
  // Row 2 starts straight with its first line. The break between two rows is stored in neither, so
  // reading has to put it back.
  EXPECT_EQ(Tekst("select substr(Sciezka, 1, 12) from Zasob where Tabela = 1001 and Typ = 'Sto linii' and Id = 2"),
            "Linia 1021\r\n");

  TTRVKomplet odczyt(wykazy.get());
  ASSERT_TRUE(odczyt.Wczytaj("sto LINII", false));
  ASSERT_EQ(odczyt.Tekst->GetCount(), 100);
  EXPECT_TRUE(odczyt.Tekst->Equals(k.Tekst));

  // Saved again with a short text: the rows no longer needed are gone.
  odczyt.Tekst->SetText("Jedna linia");
  odczyt.Zapisz(nullptr);
  // Saving also writes the name as it was typed for the read, so the stored spelling changes with
  // it.
  EXPECT_EQ(Wiersze("Sto linii"), "1:sto LINII ");
}

TEST_F(Komplety, ALineLongerThanARowKeepsItsFirst255Characters) {
  TTRVKomplet k(wykazy.get());
  k.UstawNazwe("Długa linia");
  std::string linia;
  // Makes 300 characters, 45 more than a row holds. The Polish letters take two bytes each, so a
  // cut by bytes would keep fewer characters than expected below.
  for (int i = 0; i < 30; ++i) linia += "żółw ŻÓŁW ";
  k.Tekst->Add(linia);
  k.Zapisz(nullptr);
  // The rest of the long line is dropped, not carried into a second row.
  EXPECT_EQ(Wiersze("Długa linia"), "1:Długa linia ");
  TTRVKomplet odczyt(wykazy.get());
  ASSERT_TRUE(odczyt.Wczytaj("Długa linia", false));
  ASSERT_EQ(odczyt.Tekst->GetCount(), 1);
  EXPECT_EQ(odczyt.Tekst->GetStrings(0), vcl::utf8::Left(linia, 255));
  EXPECT_EQ(vcl::utf8::Length(odczyt.Tekst->GetStrings(0)), 255u);
}

// The row is needed even without text, since a set with no rows would not be found again. Reading
// it gives no lines rather than one blank line.
TEST_F(Komplety, AnEmptyTextIsRowOneWithAnEmptyText) {
  TTRVKomplet k(wykazy.get());
  k.UstawNazwe("Pusty");
  k.Zapisz(nullptr);
  EXPECT_EQ(Wiersze("Pusty"), "1:Pusty ");
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Typ = 'Pusty'"), "");
  TTRVKomplet odczyt(wykazy.get());
  ASSERT_TRUE(odczyt.Wczytaj("Pusty", false));
  EXPECT_EQ(odczyt.Tekst->GetCount(), 0);
  EXPECT_TRUE(CzyKompletIstnieje(wykazy.get(), "pusty"));
}

TEST_F(Komplety, ANewSetNeedsANameThatIsFree) {
  TTRVKomplet k(wykazy.get());
  k.UstawNazwe("   ");
  k.Tekst->Add("Bez nazwy");
  EXPECT_EQ(KodBledu([&] { k.Zapisz(nullptr); }), 2915);
  // A clone: read, then made new under the same name.
  ASSERT_TRUE(k.Wczytaj("Grill ogrodowy", false));
  // Clearing the original name is what turns the object into a new set, so the save checks whether
  // the name is free.
  k.NazwaOryginalna.clear();
  k.Tekst->Add("Rozpałka");
  int n = -1;
  EXPECT_EQ(KodBledu([&] { k.Zapisz(&n); }), 2916);
  // The check comes before any write: the refused save leaves the stored text and the number of
  // rows as they were.
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Typ = 'Grill ogrodowy'"), "Węgiel drzewny");
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001"), 2);
  k.UstawNazwe("Grill ogrodowy 2");
  k.Zapisz(&n);
  // The counter is set to 0 for a new set, replacing the -1 it held.
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Typ = 'Grill ogrodowy 2'"),
            "Węgiel drzewny\r\nRozpałka");
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1001 and Typ = 'Grill ogrodowy'"), "Węgiel drzewny");
}

TEST_F(Komplety, ARenameRepointsTheGoodsOfTheSetColumn) {
  TTRVKomplet k(wykazy.get());
  ASSERT_TRUE(k.Wczytaj("Zestaw kawowy", false));
  k.UstawNazwe("Zestaw do kawy");
  EXPECT_TRUE(k.CzyZmienionaNazwa());
  int n = -1;
  // Passing a counter asks for the goods to be re-pointed and returns how many were. Items 1 and 2
  // both count, though item 2 spells the name differently.
  k.Zapisz(&n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(Opisy(2), "Zestaw do kawy|Zestaw do kawy|Grill ogrodowy|Zestaw herbaciany");
  EXPECT_EQ(Opisy(1), "Zestaw kawowy|<null>|<null>|<null>");
  EXPECT_EQ(Zmienione(), 2);
  EXPECT_EQ(Wiersze("Zestaw do kawy"), "1:Zestaw do kawy ");
  EXPECT_EQ(Wiersze("Zestaw kawowy"), "");
  // The article row of the same name is no set.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1041"), 1);
}

TEST_F(Komplety, ARenameWithoutTheGoodsOrToATakenNameLeavesTheGoods) {
  TTRVKomplet k(wykazy.get());
  ASSERT_TRUE(k.Wczytaj("Zestaw kawowy", false));
  k.UstawNazwe("GRILL ogrodowy");
  int n = -1;
  // A name held by another set is refused whatever its letter case, before the set or the goods
  // are touched. The object stays usable: the next rename starts from the same stored name.
  EXPECT_EQ(KodBledu([&] { k.Zapisz(&n); }), 2916);
  EXPECT_EQ(Wiersze("Zestaw kawowy"), "1:Zestaw kawowy ");
  EXPECT_EQ(Opisy(2), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|Zestaw herbaciany");
  EXPECT_EQ(Zmienione(), 0);

  k.UstawNazwe("Kawa z ekspresem");
  // With a null counter only the set is renamed; the goods keep the old name, which no longer
  // belongs to any set.
  k.Zapisz(nullptr);
  EXPECT_EQ(Wiersze("Kawa z ekspresem"), "1:Kawa z ekspresem ");
  EXPECT_EQ(Opisy(2), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|Zestaw herbaciany");
  EXPECT_EQ(Zmienione(), 0);
}

TEST_F(Komplety, ChangingOnlyTheLetterCaseIsNoRename) {
  TTRVKomplet k(wykazy.get());
  ASSERT_TRUE(k.Wczytaj("Zestaw kawowy", false));
  k.UstawNazwe("ZESTAW Kawowy");
  EXPECT_FALSE(k.CzyZmienionaNazwa());
  int n = -1;
  // The name is taken by the set itself: no check, no goods re-pointed.
  k.Zapisz(&n);
  EXPECT_EQ(n, 0);
  // The new spelling is stored in the set's row, while the goods keep theirs because names match
  // without regard to case.
  EXPECT_EQ(Wiersze("Zestaw kawowy"), "1:ZESTAW Kawowy ");
  EXPECT_EQ(Opisy(2), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|Zestaw herbaciany");
  EXPECT_EQ(Zmienione(), 0);
}

TEST_F(Komplety, WithoutTheSettingRenameAndDeleteTouchNoGoods) {
  for (int ustawienie : {0, 5}) {
    SCOPED_TRACE(ustawienie);
    Ustawienie(ustawienie);
    TVelSetOfIntegers ids;
    // The stray 77 shows that the search empties the caller's collection even when no column holds
    // set names.
    ids.Add(77);
    EXPECT_EQ(ZnajdzTowaryKompletu(wykazy.get(), &ids, "Zestaw kawowy"), 0);
    EXPECT_TRUE(ids.GetIsEmpty());
  }
  Ustawienie(0);
  TTRVKomplet k(wykazy.get());
  ASSERT_TRUE(k.Wczytaj("Zestaw kawowy", false));
  k.UstawNazwe("Zestaw do kawy");
  int n = -1;
  k.Zapisz(&n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Wiersze("Zestaw do kawy"), "1:Zestaw do kawy ");
  // Reset so that the 0 checked below must come from the delete and not from the save before it.
  n = -1;
  UsunKomplet(wykazy.get(), "Grill ogrodowy", &n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Wiersze("Grill ogrodowy"), "");
  EXPECT_EQ(Opisy(2), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|Zestaw herbaciany");
  EXPECT_EQ(Zmienione(), 0);
}

TEST_F(Komplety, DeletingEmptiesTheSetColumnOnlyWhenAskedTo) {
  // A set of several rows goes whole.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1001, 2, 'Zestaw kawowy', 'Łyżeczki')");
  // The name is trimmed and matched without case here too. With a null counter the goods go on
  // naming the deleted set.
  UsunKomplet(wykazy.get(), " zestaw kawowy", nullptr);
  EXPECT_EQ(Wiersze("Zestaw kawowy"), "");
  EXPECT_EQ(Opisy(2), "Zestaw kawowy|zestaw KAWOWY|Grill ogrodowy|Zestaw herbaciany");
  EXPECT_EQ(Zmienione(), 0);

  int n = -1;
  UsunKomplet(wykazy.get(), "Grill ogrodowy", &n);
  EXPECT_EQ(n, 1);
  // The column becomes an empty text, not null, which Opisy would show as <null>.
  EXPECT_EQ(Opisy(2), "Zestaw kawowy|zestaw KAWOWY||Zestaw herbaciany");
  EXPECT_EQ(Zmienione(), 1);
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1001"), 0);
}

TEST_F(Komplety, AssigningWritesEachListedGoodsItem) {
  TVelSetOfIntegers ids;
  EXPECT_EQ(ZnajdzTowaryKompletu(wykazy.get(), &ids, "ZESTAW KAWOWY  "), 2);
  EXPECT_TRUE(ids.Contains(1) && ids.Contains(2));
  // Item 4 names a different set; being listed is enough for it to be overwritten.
  ids.Add(4);
  // The name is trimmed before it is written. No set called "Kawa i herbata" exists in Zasob, and
  // the assignment does not require one.
  PrzypiszKompletTowarom(wykazy.get(), &ids, "  Kawa i herbata ");
  EXPECT_EQ(Opisy(2), "Kawa i herbata|Kawa i herbata|Grill ogrodowy|Kawa i herbata");
  EXPECT_EQ(Zmienione(), 3);
  // Inside a caller's transaction nothing is committed by the call.
  baza->StartTransakcji();
  ids.Clear();
  ids.Add(3);
  PrzypiszKompletTowarom(wykazy.get(), &ids, "Grill");
  // Rolling back must restore item 3; a commit inside the call would leave "Grill" there.
  baza->WycofTransakcji();
  EXPECT_EQ(Opisy(2), "Kawa i herbata|Kawa i herbata|Grill ogrodowy|Kawa i herbata");
}

TEST_F(Komplety, TheListShowsEverySetWithTheBeginningOfItsText) {
  // A second row for one set and a text of blanks: the set must still be listed once, and the
  // blank text gets no dots.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1001, 2, 'Zestaw kawowy', 'Łyżeczki'),"
                " (1001, 1, 'Ćwiczenia', '   '), (1001, 1, 'Czekolady', 'Jedna linia')");
  // Before Odswiez there is no current set, so the position is -1 and the name empty.
  TTRVKomplety lista(wykazy.get());
  EXPECT_EQ(lista.GetPozycja(), -1);
  EXPECT_EQ(lista.GetNazwa(), "");
  lista.Odswiez();
  std::string wynik;
  for (lista.Query->First(); !lista.Query->GetEof(); lista.Query->Next())
    wynik += lista.GetNazwa() + " / " + lista.QueryPoczatek->GetDisplayText() + "\n";
  // The beginning is the first line followed by three dots, hence four after "filiżanki". The
  // order is alphabetical by Polish letters; byte order would put "Ćwiczenia" last.
  EXPECT_EQ(wynik,
            "Czekolady / Jedna linia...\n"
            "Ćwiczenia /    \n"
            "Grill ogrodowy / Węgiel drzewny...\n"
            "Zestaw kawowy / Zaproponuj filiżanki....\n");
  // Positions count from 0, so 2 is the third set of the list.
  lista.Query->SetPosition(2);
  EXPECT_EQ(lista.GetPozycja(), 2);
  EXPECT_EQ(lista.GetNazwa(), "Grill ogrodowy");

  baza->ExecSQL("delete from Zasob");
  lista.Odswiez();
  EXPECT_EQ(lista.GetPozycja(), -1);
}

}  // namespace
