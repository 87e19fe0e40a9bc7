// The assortment list on a database built from schema/, and the
// process-wide values that the context object resets and frees.
#include "context/Dwykazy.h"
#include "goods/catalogue/Dtrvlias.h"
#include "controls/Cfgparam.h"
#include "goods/catalogue/Dtrvasor.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Liczba.h"
#include "trvdb/Trvbaza.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Goes from flat rows to the tree built over them, then to the shared list and the default
// assortment. A parent link is a Zasob row with Tabela 1052 and Typ TREE_PARENT whose Sciezka
// holds the parent's id. Odswiez reads the rows with their links and builds the nodes under
// Korzen, so flags, sorting and handlers are set before it. The fixtures stack: Drzewo adds a list
// that counts its queries, DrzewoZTowarami adds goods. SetUp makes a new context for each test,
// without which WspolnaListaAsortymentow and SprawdzonyDomyslnyAsortyment could carry over from
// the one before.
class Asortymenty : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    UtworzWykazy();
  }
};

TEST_F(Asortymenty, RowsCarryTheirParentLink) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, ' Soki '), (3, 'Alkohole')");
  // Assortment 3 has two near misses, the right table with another Typ and the right Typ with
  // another table, and must come out without a parent.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                " (1052, 3, 'INNY', '1'), (1051, 3, 'TREE_PARENT', '1')");
  auto lista = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  lista->UstawSortowanie("Nazwa");
  lista->Odswiez();
  ASSERT_EQ(lista->GetIlosc(), 3);
  // Soki leads because sorting uses the stored name with its leading space, while GetNazwa returns
  // it trimmed.
  const struct {
    int asId;
    const char* nazwa;
    bool zRodzicem;
  } wiersze[] = {{2, "Soki", true}, {3, "Alkohole", false}, {1, "Napoje", false}};
  for (int i = 0; i < 3; ++i) {
    lista->UstawIndeks(i);
    EXPECT_EQ(lista->GetId(), wiersze[i].asId) << i;
    EXPECT_EQ(lista->GetNazwa(), wiersze[i].nazwa) << i;
    TMField* rodzic = lista->Query->FieldByName("RodzicAsId");
    EXPECT_EQ(!rodzic->GetIsNull(), wiersze[i].zRodzicem) << i;
    if (wiersze[i].zRodzicem) {
      EXPECT_EQ(rodzic->GetAsString(), "1");
    }
  }
  lista->UstawSortowanie("AsId");
  lista->UstawRosnaco(false);
  lista->Odswiez();
  lista->UstawIndeks(0);
  EXPECT_EQ(lista->GetId(), 3);
  AnsiString pole = "RodzicAsId";
  EXPECT_FALSE(lista->CzyPoleSortowania(pole));
}

TEST_F(Asortymenty, TheContextForgetsAndFreesTheSharedValues) {
  // release() hands the list over to the context, which deletes it; a smart pointer kept here
  // would delete it a second time.
  WspolnaListaAsortymentow = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), true).release();
  SprawdzonyDomyslnyAsortyment = 5;
  // Freed with the context (the sanitizer run sees a leak otherwise).
  wykazy.reset();
  EXPECT_EQ(WspolnaListaAsortymentow, nullptr);
  // Destroying the context clears the pointer, which would otherwise dangle, but leaves the id for
  // the next context to reset.
  EXPECT_EQ(SprawdzonyDomyslnyAsortyment, 5);
  // A new context forgets the verified default.
  wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  EXPECT_EQ(WspolnaListaAsortymentow, nullptr);
  EXPECT_EQ(SprawdzonyDomyslnyAsortyment, -1);
}

// ------------------------------------------------------------ the tree

class Drzewo : public Asortymenty {
protected:
  TDataModulePtr<TDmTRVListaAsortymentow> Lista(bool liczTowary = false, bool bez = false) {
    auto l = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
    l->LiczTowary = liczTowary;
    l->BezPodasortymentow = bez;
    // The handler counts and then prepares the SQL itself through PrzygotujSQL, so zapytania shows
    // how many queries Odswiez ran.
    l->OnPrzygotujSQL = [this](TDmTRVListaElementow* lista, TKMQuery*) {
      ++zapytania;
      lista->PrzygotujSQL();
    };
    l->UstawSortowanie("AsId");
    l->Odswiez();
    return l;
  }
  // Names of a node's children, kind-3 children as "*".
  static std::vector<std::string> Dzieci(TTRVAsTreeNode* w) {
    std::vector<std::string> n;
    for (int i = 0; i < w->GetIloscDzieci(); ++i)
      n.push_back(w->GetDziecko(i)->Rodzaj == 3 ? "*" : w->GetDziecko(i)->Nazwa);
    return n;
  }
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
  int zapytania = 0;
};

TEST_F(Drzewo, AnEmptyTableGivesTheRootAlone) {
  auto l = Lista();
  ASSERT_NE(l->Korzen, nullptr);
  EXPECT_EQ(l->Korzen->Nazwa, "<wszystkie asortymenty>");
  EXPECT_EQ(l->Korzen->GetIloscDzieci(), 0);
  TList wiersze;
  EXPECT_EQ(UlozWiersze(&wiersze, l->Korzen, nullptr), 0);
  EXPECT_EQ(wiersze.GetCount(), 1);
  EXPECT_EQ(WezelWiersza(&wiersze, 0), l->Korzen);
  EXPECT_EQ(WezelWiersza(&wiersze, 1), nullptr);
  // A TList does not own what its pointers lead to, so the rows are released through
  // WyczyscWiersze before the list goes out of scope.
  WyczyscWiersze(&wiersze);
}

TEST_F(Drzewo, ChildrenLandUnderTheirParentsInTheQuerysOrder) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, ' Soki '), (2, 'Alkohole'), (3, 'Napoje'), (4, 'Wody'),"
                " (5, 'Jabłkowe')");
  // Soki (1) is read before its parent Napoje (3), so a child has to find its place even when the
  // parent comes later. The empty link of 2 counts as none and puts it under the root.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 1, 'TREE_PARENT', '3'),"
                " (1052, 4, 'TREE_PARENT', '3'), (1052, 5, 'TREE_PARENT', '1'), (1052, 2, 'TREE_PARENT', '')");
  auto l = Lista();
  EXPECT_EQ(Dzieci(l->Korzen), (std::vector<std::string>{"Alkohole", "Napoje"}));
  TTRVAsTreeNode* napoje = l->Korzen->ZnajdzWezel(3);
  ASSERT_NE(napoje, nullptr);
  EXPECT_EQ(napoje->Rodzaj, 1);
  EXPECT_EQ(Dzieci(napoje), (std::vector<std::string>{"Soki", "Wody"}));
  // 5 hangs under 1, which hangs under 3; with true as the second argument a direct link is
  // required, so the grandchild fails.
  EXPECT_TRUE(napoje->CzyPotomek(5, false));
  EXPECT_FALSE(napoje->CzyPotomek(5, true));
  EXPECT_TRUE(l->Korzen->ZnajdzWezel(5)->CzyPrzodek(3, false));
  EXPECT_FALSE(l->Korzen->ZnajdzWezel(5)->CzyPrzodek(3, true));
  l->UstawSortowanie("Nazwa");
  l->Odswiez();
  EXPECT_EQ(Dzieci(l->Korzen->ZnajdzWezel(3)), (std::vector<std::string>{"Soki", "Wody"}));
  EXPECT_EQ(zapytania, 2);
}

TEST_F(Drzewo, BrokenLinksAreEmptiedAndTheQueryRunsAgain) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (5, 'Słodycze'), (6, 'Czekolady'), (7, 'Lody')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 5, 'TREE_PARENT', '6'),"
                " (1052, 6, 'TREE_PARENT', '5'), (1052, 7, 'TREE_PARENT', '99')");
  auto l = Lista();
  // One Odswiez takes two queries here, because links were repaired after the first. 5 and 6 point
  // at each other, and the loop is cut at 5 alone, so 6 stays below it; 7 loses its link to the
  // missing 99. The repair also leaves a change stamp in Konfig.
  EXPECT_EQ(zapytania, 2);
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1052 and Sciezka = ''"), 2);
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1052 and Id = 6 and Sciezka = '5'"), 1);
  EXPECT_EQ(Liczba("select count(*) from Konfig where ParGrupa = 'ZmianyKonfiguracji'"), 1);
  EXPECT_EQ(Dzieci(l->Korzen), (std::vector<std::string>{"Słodycze", "Lody"}));
  EXPECT_EQ(Dzieci(l->Korzen->ZnajdzWezel(5)), (std::vector<std::string>{"Czekolady"}));
}

class DrzewoZTowarami : public Drzewo {
protected:
  void SetUp() override {
    Drzewo::SetUp();
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Soki'), (3, 'Pieczywo')");
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1')");
    int towId = 1;
    auto dodaj = [&](int asId, int typ, int aktywny, int ile) {
      for (int i = 0; i < ile; ++i, ++towId)
        baza->ExecSQL("insert into Towar (TowId, Nazwa, AsId, TypTowaru, Aktywny) values (" + std::to_string(towId) +
                      ", 'Towar " + std::to_string(towId) + "', " + std::to_string(asId) + ", " +
                      std::to_string(typ) + ", " + std::to_string(aktywny) + ")");
    };
    dodaj(1, 0, 1, 2);
    dodaj(1, 3, 1, 1);
    dodaj(2, 0, 1, 5);
    dodaj(2, 0, 0, 4);
    dodaj(2, 2, 1, 1);
    dodaj(3, 1, 1, 2);
  }
};

TEST_F(DrzewoZTowarami, CountsOfSubtreesAndMarking) {
  for (bool bez : {false, true}) {
    auto l = Lista(true, bez);
    TTRVAsTreeNode* napoje = l->Korzen->ZnajdzWezel(1);
    // Goods of type 0 and type 3 both go into IleGlownych and inactive ones are left out: 2 + 1
    // from Napoje and 5 from Soki make 8, without Soki's 4 inactive. Type 2 goes into IleUslug,
    // type 1 into IleOpakowan.
    EXPECT_EQ(napoje->IleGlownych, 8);
    EXPECT_EQ(napoje->IleUslug, 1);
    EXPECT_EQ(l->Korzen->ZnajdzWezel(2)->IleGlownych, 5);
    EXPECT_EQ(l->Korzen->ZnajdzWezel(3)->IleOpakowan, 2);
    EXPECT_EQ(l->Korzen->IleGlownych, 8);
    EXPECT_EQ(Dzieci(napoje), bez ? (std::vector<std::string>{"*", "Soki"}) : (std::vector<std::string>{"Soki"}));
    if (!bez) continue;
    // The kind-3 node carries the same AsId as its parent but stands for the goods filed directly
    // under it, here 2 + 1.
    TTRVAsTreeNode* wlasne = napoje->GetDziecko(0);
    EXPECT_EQ(wlasne->IleGlownych, 3);
    EXPECT_EQ(wlasne->AsId, 1);

    TVelSetOfCoords zaznaczone;
    EXPECT_TRUE(wlasne->Zaznacz(&zaznaczone, true));
    EXPECT_FALSE(wlasne->Zaznacz(&zaznaczone, true));
    l->Korzen->UstalZaznaczenie(&zaznaczone);
    // The states are worked out from the set: 1 is partly marked, 2 fully. Napoje is partial while
    // Soki is unmarked, and further down the root is still partial because Pieczywo is unmarked.
    EXPECT_EQ(napoje->Zaznaczenie, 1);
    int g = 0, d = 0, o = 0, u = 0, w = 0;
    l->Korzen->SumujZaznaczone(g, d, o, u, w);
    EXPECT_EQ(g, 3);
    EXPECT_EQ(u, 0);

    EXPECT_TRUE(napoje->Zaznacz(&zaznaczone, true));
    l->Korzen->UstalZaznaczenie(&zaznaczone);
    EXPECT_EQ(napoje->Zaznaczenie, 2);
    EXPECT_EQ(l->Korzen->Zaznaczenie, 1);
    // The sums go in by reference, so the earlier 3 is cleared before the next total.
    g = u = 0;
    l->Korzen->SumujZaznaczone(g, d, o, u, w);
    EXPECT_EQ(g, 8);
    EXPECT_EQ(u, 1);
    EXPECT_EQ(o, 0);
  }
}

TEST_F(DrzewoZTowarami, RowsTypeAheadAndShownNodes) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (4, 'Jabłkowe'), (5, 'Nabiał')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 4, 'TREE_PARENT', '2')");
  auto l = Lista();
  // The layout follows the expanded nodes, giving the root, Napoje, Soki, Pieczywo and Nabiał;
  // Jabłkowe stays hidden in the closed Soki.
  l->Korzen->Rozwiniety = true;
  l->Korzen->ZnajdzWezel(1)->Rozwiniety = true;
  TList wiersze;
  TVelListOfIntegers sciezka;
  for (int id : {4, 2, 1, -1}) sciezka.Add(id);
  // Soki (2) is collapsed: its row is the answer.
  EXPECT_EQ(UlozWiersze(&wiersze, l->Korzen, &sciezka), 2);
  ASSERT_EQ(wiersze.GetCount(), 5);
  EXPECT_EQ(WezelWiersza(&wiersze, 2)->Nazwa, "Soki");
  EXPECT_EQ(PoziomWiersza(&wiersze, 2), 2);
  EXPECT_EQ(PasekWiersza(&wiersze, 0), false);
  EXPECT_EQ(PasekWiersza(&wiersze, 1), true);
  TVelListOfIntegers odczytana;
  SciezkaWiersza(&wiersze, &odczytana, 2);
  ASSERT_EQ(odczytana.GetCount(), 3);
  EXPECT_EQ(odczytana.GetValues(0), 2);
  EXPECT_EQ(odczytana.GetValues(2), -1);

  // Type-ahead in tree order, collapsed branches included, no wrap-around.
  TTRVAsTreeNode* od = nullptr;
  EXPECT_EQ(l->Korzen->Szukaj(od, "na", true)->AsId, 1);
  od = l->Korzen->ZnajdzWezel(1);
  // The search starts after the node given, so Napoje is passed over and Nabiał found, whatever
  // the case of the letters.
  EXPECT_EQ(l->Korzen->Szukaj(od, "NA", true)->AsId, 5);
  od = l->Korzen->ZnajdzWezel(5);
  EXPECT_EQ(l->Korzen->Szukaj(od, "na", true), nullptr);
  od = l->Korzen->ZnajdzWezel(5);
  // With false the search runs backwards: in tree order Jabłkowe comes before Nabiał.
  EXPECT_EQ(l->Korzen->Szukaj(od, "JA", false)->AsId, 4);
  int max = 0;
  l->Korzen->NajdluzszaZgodnosc(max, "Soczki");
  EXPECT_EQ(max, 2);
  WyczyscWiersze(&wiersze);

  // The node asked for is handed out with its ancestors expanded.
  auto l2 = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  l2->WezlyWskazane.Add(4, nullptr);
  l2->Odswiez();
  void* wezel = nullptr;
  ASSERT_TRUE(l2->WezlyWskazane.Contains(4, wezel));
  EXPECT_EQ(static_cast<TTRVAsTreeNode*>(wezel)->Nazwa, "Jabłkowe");
  EXPECT_TRUE(l2->Korzen->ZnajdzWezel(2)->Rozwiniety);
  EXPECT_FALSE(l2->Korzen->ZnajdzWezel(3)->Rozwiniety);
  // Expansion survives a read.
  l2->Korzen->ZnajdzWezel(3)->Rozwiniety = true;
  l2->Odswiez();
  EXPECT_TRUE(l2->Korzen->ZnajdzWezel(3)->Rozwiniety);
  // The assortment to show: its own goods' node, with the path to it open.
  l2->Korzen->UstawRozwiniecie(false);
  l2->WezlyWskazane.Clear();
  l2->BezPodasortymentow = true;
  l2->PokazAsortyment = true;
  l2->PokazAsId = 1;
  l2->PokazBezPodasortymentow = true;
  l2->Odswiez();
  // The node to show is a child of Napoje, so Napoje itself must be open, while Soki beside it
  // stays closed.
  EXPECT_TRUE(l2->Korzen->Rozwiniety);
  EXPECT_TRUE(l2->Korzen->ZnajdzWezel(1)->Rozwiniety);
  EXPECT_FALSE(l2->Korzen->ZnajdzWezel(2)->Rozwiniety);
  EXPECT_FALSE(l2->Korzen->ZnajdzWezel(3)->Rozwiniety);
}

TEST_F(DrzewoZTowarami, PathsAndSubtreesThroughTheSharedList) {
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (4, 'Jabłkowe')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 4, 'TREE_PARENT', '2')");
  wykazy->GetParam(62, true)->SetAsInteger(1);
  bool ma = true;
  AnsiString nazwa;
  EXPECT_EQ(SciezkaAsortymentu(wykazy.get(), 4, ma, nazwa), "Napoje / Soki / Jabłkowe");
  EXPECT_EQ(nazwa, "Jabłkowe");
  EXPECT_FALSE(ma);
  EXPECT_EQ(SciezkaAsortymentu(wykazy.get(), 2, ma, nazwa), "Napoje / Soki");
  EXPECT_TRUE(ma);
  EXPECT_EQ(SciezkaAsortymentu(wykazy.get(), 99, ma, nazwa), "");
  EXPECT_EQ(nazwa, "");

  int odczyty = 0;
  // The shared list is null until a call such as SciezkaAsortymentu creates it, so the counter
  // cannot be attached earlier. What it counts from here on are repeated reads.
  WspolnaListaAsortymentow->OnPrzygotujSQL = [&](TDmTRVListaElementow* lista, TKMQuery*) {
    ++odczyty;
    lista->PrzygotujSQL();
  };
  TVelSetOfIntegers zbior;
  // With true the starting assortment is included: 1, 2 and 4 against 2 and 4. The set is filled
  // afresh for each call, an unknown id yields just itself, and -1 yields nothing.
  EXPECT_EQ(AsortymentyPoddrzewa(wykazy.get(), &zbior, 1, true), 3);
  EXPECT_TRUE(zbior.Contains(1) && zbior.Contains(2) && zbior.Contains(4));
  EXPECT_EQ(AsortymentyPoddrzewa(wykazy.get(), &zbior, 1, false), 2);
  EXPECT_EQ(AsortymentyPoddrzewa(wykazy.get(), &zbior, 99, true), 1);
  EXPECT_TRUE(zbior.Contains(99));
  EXPECT_EQ(AsortymentyPoddrzewa(wykazy.get(), &zbior, -1, true), 0);
  EXPECT_EQ(odczyty, 0);

  // A saved change moves the stamp: the shared list reads again once.
  auto a = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy.get());
  a->UstawNazwe("Gruszkowe");
  a->UstawRodzica(2);
  const int id = a->Zapisz();
  EXPECT_EQ(AsortymentyPoddrzewa(wykazy.get(), &zbior, 2, false), 2);
  EXPECT_TRUE(zbior.Contains(id));
  // At least one, not exactly one, because the one-second look-back can make a fresh stamp cause a
  // further read.
  EXPECT_GE(odczyty, 1);
  // Stamps keep whole seconds and a read looks one second back; a stamp
  // older than the read is no change.
  baza->ExecSQL("update Konfig set ParWartosc = '20200101000000' where ParGrupa = 'ZmianyKonfiguracji'");
  const int przed = odczyty;
  EXPECT_EQ(AsortymentyPoddrzewa(wykazy.get(), &zbior, 2, false), 2);
  EXPECT_EQ(odczyty, przed);
}

TEST_F(Drzewo, TheDefaultAssortmentIsCreatedOnce) {
  TMCfgParam* ustawienie = wykazy->GetParam(31, true);
  ustawienie->SetAsInteger(-1);
  UstalDomyslnyAsortyment(wykazy.get());
  EXPECT_EQ(Liczba("select count(*) from Asort where Nazwa = 'Domyślny'"), 1);
  const int id = ustawienie->GetAsInteger();
  EXPECT_EQ(Liczba("select AsId from Asort where Nazwa = 'Domyślny'"), id);
  EXPECT_EQ(SprawdzonyDomyslnyAsortyment, id);
  // Confirmed: a second call looks at nothing.
  baza->ExecSQL("delete from Asort");
  UstalDomyslnyAsortyment(wykazy.get());
  EXPECT_EQ(Liczba("select count(*) from Asort"), 0);
  // A setting naming a missing assortment takes the first by id.
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (8, 'Chemia'), (5, 'Kosmetyki')");
  // 77 differs from the remembered id, so the check runs again; 5 wins over 8 although it was
  // inserted second.
  ustawienie->SetAsInteger(77);
  UstalDomyslnyAsortyment(wykazy.get());
  EXPECT_EQ(ustawienie->GetAsInteger(), 5);
}

}  // namespace
