// The assortment element on a database built from schema/: name checks,
// modifiers in the installation's forms, parent links, the category
// assignment and the delete.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "qx7data/Kmquery.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/KodIDodatekBledu.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Compares as double with a small tolerance, since the modifiers are long double and the results
// of divisions.
#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

namespace {

// The links form the chain 3 under 2 under 1, with 4 standing apart. In a TREE_PARENT row Id is
// the child and Sciezka holds the parent's id. Assortment 1 carries modifiers stored in mixed
// forms, two with option 1 and one with option 0.
class Asortyment : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL(
        "insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu, NocNarzut, OpcjaNarzutu)"
        " values (1, 'Napoje', 0.25, 1, 0.1, 0, 0.2, 1), (2, 'Soki', 0, 0, 0, 0, 0, 0),"
        " (3, 'Jabłkowe', 0, 0, 0, 0, 0, 0), (4, 'Pieczywo', 0, 0, 0, 0, 0, 0)");
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                  " (1052, 3, 'TREE_PARENT', '2')");
    UtworzWykazy();
    for (int nr : {1, 2, 3, 4}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    a = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy.get());
  }
  void TearDown() override {
    a.reset();
    WykazyDbTest::TearDown();
  }
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
  // Counts the stamp's rows, so 0 means that no change of assortments has been recorded yet.
  int Stempel() { return Liczba("select count(*) from Konfig where ParGrupa = 'ZmianyKonfiguracji' and ParNazwa = 'Asortymenty'"); }

  TDataModulePtr<TDmTRVAsortyment> a;
};

TEST_F(Asortyment, ANewAssortmentIsStoredTrimmedLoggedAndStamped) {
  a->UstawNazwe(" Napoje gazowane ");
  a->UstawRodzica(1);
  const int id = a->Zapisz();
  EXPECT_EQ(Tekst("select Nazwa from Asort where AsId = " + std::to_string(id)), "Napoje gazowane");
  // The log uses a separate code for each operation: 171 here for a new record, 173 for a changed
  // one and 172 for a deleted one in the tests below.
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 171 and Tabela = 7 and Id = " + std::to_string(id)), 1);
  EXPECT_EQ(Stempel(), 1);
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1052 and Typ = 'TREE_PARENT' and Id = " +
                  std::to_string(id)),
            "1");
  // No category row: the assignment was never touched.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1051"), 0);
  a->Wczytaj(id);
  EXPECT_EQ(a->GetRodzic(), 1);
  EXPECT_EQ(a->GetNazwaRodzica(), "Napoje");
}

TEST_F(Asortyment, NamesMustBeGivenAndUnique) {
  // Differs from the stored 'Napoje' by case alone and must still be refused.
  a->UstawNazwe("napoje");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { a->Zapisz(); }), 2834);
  a->UstawNazwe("  ");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { a->Zapisz(); }), 2833);
  EXPECT_EQ(Liczba("select count(*) from Asort"), 4);
  a->Wczytaj(1);
  // A record is left out of its own uniqueness check, so changing only the case of its name is
  // allowed; 0 means that the save raised no error.
  a->UstawNazwe("NAPOJE");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { a->Zapisz(); }), 0);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 173 and Id = 1"), 1);
  a->Wczytaj(2);
  // The trailing blank must not let the duplicate through.
  a->UstawNazwe("NAPOJE ");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { a->Zapisz(); }), 2834);
  int inny;
  // The first argument receives the id of the assortment that has the name, or -1 if it is free.
  // The last one names the id to ignore.
  EXPECT_TRUE(a->CzyNazwaZajeta(inny, "pieczywo", -1));
  EXPECT_EQ(inny, 4);
  EXPECT_FALSE(a->CzyNazwaZajeta(inny, "pieczywo", 4));
  EXPECT_EQ(inny, -1);

  // Database kind 6 skips the name checks.
  TTRVBazaDanych tryb6(4, "test");
  ASSERT_TRUE(tryb6.Polacz(dbPath, 6, "", "", false));
  auto wykazy6 = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &tryb6, nullptr);
  auto a6 = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy6.get());
  a6->UstawNazwe("Napoje");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { a6->Zapisz(); }), 0);
}

TEST_F(Asortyment, AParentInsideTheOwnSubtreeIsRefused) {
  // Tries the grandchild 3, which reaches 1 through 2, and then the assortment itself.
  for (int rodzic : {3, 1}) {
    a->Wczytaj(1);
    a->UstawNazwe("Napoje i soki");
    a->UstawRodzica(rodzic);
    AnsiString tekst;
    EXPECT_EQ(trvtest::KodIDodatekBledu([&] { a->Zapisz(); }, &tekst), 2931) << rodzic;
    // The parent is named as it stands inside the save.
    EXPECT_EQ(tekst, rodzic == 3 ? "Jabłkowe" : "Napoje i soki");
    // The new name was already visible when the error text was made, yet the old one is back and
    // neither a link nor a log row remains. The save has to be undone as a whole.
    EXPECT_EQ(Tekst("select Nazwa from Asort where AsId = 1"), "Napoje");
    EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1052 and Id = 1"), 0);
    EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  }
  // The walk ends on a stored cycle that does not hold the assortment; a
  // chain that reaches it is refused.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 10, 'TREE_PARENT', '11'),"
                " (1052, 11, 'TREE_PARENT', '10')");
  // The candidate parent comes first and the assortment second. From 10 the walk goes to 11 and
  // back to 10 without meeting 4, so it must stop there and allow the link. With 11 as the
  // assortment the same walk meets it and refuses.
  EXPECT_TRUE(CzyDozwolonyRodzic(wykazy.get(), 10, 4));
  EXPECT_FALSE(CzyDozwolonyRodzic(wykazy.get(), 3, 1));
  EXPECT_FALSE(CzyDozwolonyRodzic(wykazy.get(), 10, 11));
  // The top level has no chain to walk, so it is allowed.
  EXPECT_TRUE(CzyDozwolonyRodzic(wykazy.get(), -1, 1));
  EXPECT_TRUE(CzyDozwolonyRodzic(wykazy.get(), 1, 4));
}

TEST_F(Asortyment, AMoveToTheTopLevelEmptiesAnExistingLinkOnly) {
  a->Wczytaj(2);
  a->UstawRodzica(-1);
  a->Zapisz();
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1052 and Id = 2"), "");
  a->Wczytaj(4);
  // Assortment 4 never had a link, so moving it to the top level must not create an empty row,
  // although the new name is saved.
  a->UstawRodzica(-1);
  a->UstawNazwe("Pieczywo świeże");
  a->Zapisz();
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1052 and Id = 4"), 0);
  // Inside the edit form the link is not written.
  a->Wczytaj(4);
  a->UstawRodzica(1);
  a->WEdycji = true;
  a->Zapisz();
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1052 and Id = 4"), 0);
  // The parent set earlier is still held by the element, so the next save outside the edit form
  // writes it without another UstawRodzica.
  a->WEdycji = false;
  a->Zapisz();
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1052 and Id = 4"), "1");
}

TEST_F(Asortyment, ModifiersFollowTheInstallationsForms) {
  a->Wczytaj(1);
  // The margin is stored as 0.25 with option 1, but parameter 1 is 0, so it is converted on
  // reading: 0.25 / 1.25 = 0.2. The discount is already in the current form and stays 0.1. The
  // night surcharge gives 0.2 / 1.2, rounded to four places as 0.1667.
  EXPECT_LICZBA(a->GetMarza(), 0.2L);
  EXPECT_LICZBA(a->GetHurtRabat(), 0.1L);
  EXPECT_LICZBA(a->GetNocNarzut(), 0.1667L);
  // Setting the value that is already shown is not a change. The stored pair of 0.25 and option 1
  // therefore survives the save and is not rewritten in the other form.
  a->UstawMarze(0.2L);
  EXPECT_FALSE(a->CzyZmieniony());
  a->Zapisz();
  EXPECT_EQ(Liczba("select OpcjaMarzy from Asort where AsId = 1"), 1);
  // A real change stores the number as given, together with the option of the current form, so
  // value and option always match.
  a->UstawMarze(0.3L);
  a->Zapisz();
  EXPECT_LICZBA(a->Query->FieldByName("Marza")->GetAsExtended(), 0.3L);
  EXPECT_EQ(Liczba("select OpcjaMarzy from Asort where AsId = 1"), 0);
  wykazy->GetParam(1, true)->SetAsInteger(1);
  // The conversion now runs the other way: 0.3 / (1 - 0.3) = 0.42857, rounded to 0.4286.
  EXPECT_LICZBA(a->GetMarza(), 0.4286L);
  // A negative margin is stored as zero, with the option of the form now in force.
  a->UstawMarze(-1);
  EXPECT_LICZBA(a->Query->FieldByName("Marza")->GetAsExtended(), 0);
  EXPECT_EQ(a->Query->FieldByName("OpcjaMarzy")->GetAsInteger(), 1);
  // A new record holds zero modifiers in the current forms.
  a->Nowy();
  EXPECT_FALSE(a->Query->FieldByName("Marza")->GetIsNull());
  EXPECT_EQ(a->Query->FieldByName("OpcjaMarzy")->GetAsInteger(), 1);
  EXPECT_EQ(a->Query->FieldByName("OpcjaRabatu")->GetAsInteger(), 0);
}

TEST_F(Asortyment, CategoryAssignmentRows) {
  wykazy->GetParam(61, true)->SetAsInteger(1);
  // Of these tokens 'y12' and ' Y 7 ' count, so letter case and blanks do not matter. A bare 'Y',
  // the 'X5' and the negative number are dropped. With 40 from the second row this makes three
  // categories.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1051, 1, 'Kategorie_0', ' y12; Y 7 ;Y;X5;Y-3'),"
                " (1051, 1, 'Kategorie_1', 'Y40')");
  a->Wczytaj(1);
  TTRVPrzydzialKategoriiDoAsortymentu* p = a->GetPrzydzialKategorii();
  EXPECT_EQ(p->Kategorie.GetCount(), 3);
  for (int kat : {7, 12, 40}) EXPECT_TRUE(p->CzyDozwolona(kat)) << kat;
  EXPECT_FALSE(p->CzyDozwolona(5));

  // 60 tokens of 8 characters: spread over rows under 255 characters.
  TVelSetOfIntegers duzo;
  // Each id gives a letter, six digits and a separator. 31 tokens with 30 separators take 31 * 7 +
  // 30 = 247 characters, and a 32nd would reach 255, which is too long. The 60 ids therefore split
  // into 31 and 29, in two rows.
  for (int i = 0; i < 60; ++i) duzo.Add(100000 + i);
  p->UstawKategorie(&duzo);
  a->Zapisz();
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select Typ, Sciezka from Zasob where Tabela = 1051 and Id = 1 order by Typ");
  q.Open();
  ASSERT_EQ(q.GetCount(), 2);
  q.First();
  EXPECT_EQ(q.GetField(0)->GetAsString(), "Kategorie_0");
  EXPECT_LT(q.GetField(1)->GetAsString().size(), 255u);
  EXPECT_GE(q.GetField(1)->GetAsString().size(), 247u);
  q.Next();
  EXPECT_EQ(q.GetField(0)->GetAsString(), "Kategorie_1");
  a->Wczytaj(1);
  TVelSetOfIntegers odczytane;
  a->GetPrzydzialKategorii()->PobierzKategorie(&odczytane);
  ASSERT_EQ(odczytane.GetCount(), 60);
  // The last value shows that the ids of the second row were read back as well, after those of the
  // first.
  EXPECT_EQ(odczytane.GetValues(59), 100059);

  // An empty set deletes the rows and writes none.
  TVelSetOfIntegers pusty;
  a->GetPrzydzialKategorii()->UstawKategorie(&pusty);
  a->Zapisz();
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1051"), 0);

  // Setting 61 off: nothing read, nothing written, every category allowed.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1051, 1, 'Kategorie_0', 'Y3')");
  wykazy->GetParam(61, true)->SetAsInteger(0);
  a->Wczytaj(1);
  p = a->GetPrzydzialKategorii();
  EXPECT_EQ(p->Kategorie.GetCount(), 0);
  EXPECT_TRUE(p->CzyDozwolona(999));
  // The change is made in memory, but the save must leave the stored 'Y3' alone while the setting
  // is off.
  p->DodajKategorie(8);
  a->Zapisz();
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1051 and Id = 1"), "Y3");
}

TEST_F(Asortyment, DeleteRefusesUsedAndParentAssortments) {
  // The good is inactive and still blocks the delete with 2809. Assortment 2 is refused for
  // another reason, as the parent of 3, with 2932.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, AsId, Aktywny) values (1, 'Stary sok', 4, 0)");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { UsunAsortyment(baza.get(), 4); }), 2809);
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { UsunAsortyment(baza.get(), 2); }), 2932);
  EXPECT_EQ(Liczba("select count(*) from Asort"), 4);
  EXPECT_EQ(Stempel(), 0);

  // Two of the rows belong to assortment 3 and go with it; the one for assortment 4 has to remain,
  // hence the count of 1 below.
  baza->ExecSQL("insert into Przydzial (KasaId, AsId) values (1, 3), (2, 3), (1, 4)");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1051, 3, 'Kategorie_0', 'Y1')");
  // This global remembers an assortment id across calls. Deleting that assortment must set it back
  // to -1, or later code would go on using an id that no longer exists.
  SprawdzonyDomyslnyAsortyment = 3;
  UsunAsortyment(baza.get(), 3);
  EXPECT_EQ(Liczba("select count(*) from Asort where AsId = 3"), 0);
  EXPECT_EQ(Liczba("select count(*) from Przydzial"), 1);
  // Covers both kinds of rows: the parent link under table 1052 and the category row under 1051.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Id = 3"), 0);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 172 and Tabela = 7 and Id = 3"), 1);
  EXPECT_EQ(Stempel(), 1);
  EXPECT_EQ(SprawdzonyDomyslnyAsortyment, -1);
}

}  // namespace
