// The article element on a database built from schema/: names, numbering
// within a producer, the next-id hint, detaching a size and the delete.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"
#include "qx7tools/Velcont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Article 5 holds number 5 at producer 7, whose counter also stands at 5, so it has the last
// number issued there. Producer 9 has issued two. Goods 1 and 2 are sizes of article 5 and good 3
// is a size of article 6; 2 and 3 are inactive.
class Artykul : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    // Calls DbTest directly, because the rows below have to be in the database before UtworzWykazy
    // is called.
    DbTest::SetUp();
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Producent, Rezerwa2) values"
                  " (7, 'Szwalnia Łódź', 1, 'ArtCnt:5'), (9, 'Odzież Poznań', 1, 'ArtCnt:2')");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (5, 'Koszula'), (6, 'Spodnie')");
    // The value holds the number and then the producer. The blanks around it are deliberate input:
    // loading has to read 5 and 7 in spite of them.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, 5, 'ArtCnt', ' 5;7 ')");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, ArtId, Aktywny, Zmiana) values"
                  " (1, 'Koszula S', 'K1', 5, 1, getdate()), (2, 'Koszula M', 'K2', 5, 0, getdate()),"
                  " (3, 'Spodnie 32', 'S1', 6, 0, getdate())");
    UtworzWykazy();
    for (int nr : {0, 1, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The article was built on wykazy, so it is released before the base class tears down the
    // rest.
    a.reset();
    WykazyDbTest::TearDown();
  }
  std::string Licznik(int kontrId) {
    return Tekst("select Rezerwa2 from Kontrahent where KontrId = " + std::to_string(kontrId));
  }

  TDataModulePtr<TDmTRVArtykul> a;
};

TEST_F(Artykul, ANameIsStoredTrimmedAndCutTo120) {
  const std::string dluga(130, 'x');
  a->UstawNazwe(" " + dluga + " ");
  EXPECT_EQ(a->GetNazwa(), dluga.substr(0, 120));
  // The cut at 120 characters leaves 119 letters and a blank, so the name has to be trimmed again
  // after cutting.
  a->UstawNazwe(std::string(119, 'a') + " bbb");
  EXPECT_EQ(a->GetNazwa(), std::string(119, 'a'));
  const int id = a->Zapisz();
  // The fixture's highest id is 6, so the new article gets 7.
  EXPECT_EQ(id, 7);
  EXPECT_EQ(Tekst("select ArtNazwa from Artykul where ArtId = 7"), std::string(119, 'a'));
}

TEST_F(Artykul, SizesAreCutFromGoodsNamesAndJoinedAgain) {
  bool zgodna = false;
  // The prefix is matched without regard to case, the blanks before the rest are dropped, and the
  // size keeps the case in which it was typed.
  EXPECT_EQ(WytnijRozmiarZNazwy("Koszula", "KOSZULA  xl", zgodna), "xl");
  EXPECT_TRUE(zgodna);
  EXPECT_EQ(WytnijRozmiarZNazwy("Koszula", "Koszul", zgodna), "");
  EXPECT_FALSE(zgodna);
  EXPECT_EQ(WytnijRozmiarZNazwy("Koszula", "Kurtka XL", zgodna), "");
  EXPECT_FALSE(zgodna);
  // Case folding has to cover Polish letters too, and blanks around the article's name do not
  // count.
  EXPECT_EQ(WytnijRozmiarZNazwy(" Bluza łódzka ", "BLUZA ŁÓDZKA M", zgodna), "M");
  EXPECT_TRUE(zgodna);
  // The good is named exactly like the article: the size is empty but the names agree. The flag is
  // what tells this from a mismatch, which also returns an empty string.
  EXPECT_EQ(WytnijRozmiarZNazwy("Koszula", "koszula", zgodna), "");
  EXPECT_TRUE(zgodna);
  // An empty article name is a prefix of everything, so the whole trimmed name counts as the size.
  EXPECT_EQ(WytnijRozmiarZNazwy("", " Koszula S ", zgodna), "Koszula S");
  EXPECT_TRUE(zgodna);

  EXPECT_EQ(NazwaTowaruRozmiaru(" Koszula ", " XL "), "Koszula XL");
  EXPECT_EQ(NazwaTowaruRozmiaru("Koszula", " "), "Koszula");
  // 118 letters, a blank and "XXL" make 122 characters; the cut to 120 keeps just the first X.
  const std::string nazwa = NazwaTowaruRozmiaru(std::string(118, 'k'), "XXL");
  EXPECT_EQ(nazwa.size(), 120u);
  EXPECT_EQ(nazwa, std::string(118, 'k') + " X");
}

TEST_F(Artykul, NumbersParseOnlyWhenBothPartsHold) {
  struct Przypadek {
    const char* tekst;
    int numer, producent;
    bool wynik;
  } przypadki[] = {{"3;17", 3, 17, true}, {" 3 ; 17 ", 3, 17, true}, {"0;17", 0, -1, false},
                   {"3;", 0, -1, false},   {"3;x", 0, -1, false},    {"3", 0, -1, false},
                   {"3;-2", 0, -1, false}};
  for (const Przypadek& p : przypadki) {
    // Starting from 99 shows that a failed parse overwrites both outputs with 0 and -1, even when
    // the first part, as in "3;x", was readable.
    int numer = 99, producent = 99;
    EXPECT_EQ(ParsujNumerArtykulu(numer, producent, p.tekst), p.wynik) << p.tekst;
    EXPECT_EQ(numer, p.numer) << p.tekst;
    EXPECT_EQ(producent, p.producent) << p.tekst;
  }
  EXPECT_EQ(FormatujNumerArtykulu(3, 17), "3;17");
  // The pairs that stand for no number, 0 or producer -1, give an empty text instead of one that
  // could not be parsed back.
  EXPECT_EQ(FormatujNumerArtykulu(0, 17), "");
  EXPECT_EQ(FormatujNumerArtykulu(3, -1), "");
}

TEST_F(Artykul, MovingToAnotherProducerGivesBackTheLastNumberOnly) {
  a->Wczytaj(5);
  EXPECT_EQ(a->NrWProducencie, 5);
  EXPECT_EQ(a->ProducentId, 7);
  // Number 5 is the last one of producer 7, so that counter drops to 4. Producer 9 goes from 2 to
  // 3, and the article takes 3 as its new number.
  a->UstawProducenta(9);
  EXPECT_EQ(Licznik(7), "ArtCnt:4");
  EXPECT_EQ(Licznik(9), "ArtCnt:3");
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1041 and Id = 5 and Typ = 'ArtCnt'"), "3;9");
  EXPECT_EQ(a->NrWProducencie, 3);
  EXPECT_EQ(a->ProducentId, 9);

  // The same producer again changes nothing.
  a->UstawProducenta(9);
  EXPECT_EQ(Licznik(9), "ArtCnt:3");
}

TEST_F(Artykul, ALowerNumberIsNotGivenBack) {
  // With the counter at 6 the article's number 5 is no longer the last. Lowering the counter to 5
  // would issue number 6 a second time.
  baza->ExecSQL("update Kontrahent set Rezerwa2 = 'ArtCnt:6' where KontrId = 7");
  a->Wczytaj(5);
  a->UstawProducenta(9);
  EXPECT_EQ(Licznik(7), "ArtCnt:6");
  EXPECT_EQ(Licznik(9), "ArtCnt:3");
}

TEST_F(Artykul, NoProducerDeletesTheNumberRow) {
  a->Wczytaj(5);
  // Here -1 means no producer. The number's row is deleted, and 5, being the last number issued,
  // is still given back to producer 7.
  a->UstawProducenta(-1);
  EXPECT_EQ(Tekst("select count(*) from Zasob where Tabela = 1041 and Id = 5"), "0");
  EXPECT_EQ(a->NrWProducencie, 0);
  EXPECT_EQ(a->ProducentId, -1);
  EXPECT_EQ(Licznik(7), "ArtCnt:4");

  // An unnumbered article of no producer stores nothing; a new one neither.
  a->Wczytaj(6);
  a->UstawProducenta(-1);
  EXPECT_EQ(Tekst("select count(*) from Zasob where Tabela = 1041"), "0");
  a->Nowy();
  // An article that has not been saved draws no number, so the counter must stay at 4.
  a->UstawProducenta(7);
  EXPECT_EQ(a->NrWProducencie, 0);
  EXPECT_EQ(Licznik(7), "ArtCnt:4");
}

TEST_F(Artykul, OneHintGivesConsecutiveIds) {
  baza->ExecSQL("delete from Artykul");
  // With -1 the first call has to find the next id itself; from then on the hint holds the next
  // free one. Reading the table again after id 50 was added would have given 51 instead of 2.
  int hint = -1;
  EXPECT_EQ(DodajArtykul(wykazy.get(), hint, "Koszula"), 1);
  // A row added behind the hint's back is not read again.
  baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (50, 'Obca')");
  EXPECT_EQ(DodajArtykul(wykazy.get(), hint, "Bluza"), 2);
  EXPECT_EQ(hint, 3);
  EXPECT_EQ(Tekst("select ArtNazwa from Artykul where ArtId = 2"), "Bluza");
}

TEST_F(Artykul, RenamingStampsTheSizes) {
  baza->ExecSQL("update Towar set Zmiana = 1");
  a->Wczytaj(5);
  a->UstawNazwe("Koszula męska");
  a->Zapisz();
  EXPECT_EQ(Tekst("select ArtNazwa from Artykul where ArtId = 5"), "Koszula męska");
  // The stamps were all set to 1 above. Both sizes of article 5 get a newer one, the inactive good
  // 2 included, while good 3 keeps its old stamp. The names of the goods are not rewritten.
  EXPECT_EQ(Tekst("select count(*) from Towar where Zmiana > 1"), "2");
  EXPECT_EQ(Tekst("select Nazwa from Towar where TowId = 1"), "Koszula S");
  EXPECT_EQ(ZnajdzArtykulWgNazwy(wykazy.get(), "Koszula męska", -1), 5);
  // The last argument is an article id to leave out of the search, so an article does not collide
  // with its own name; -1 leaves out none.
  EXPECT_EQ(ZnajdzArtykulWgNazwy(wykazy.get(), "Koszula męska", 5), -1);
  EXPECT_EQ(ZnajdzArtykulWgNazwy(wykazy.get(), "Spodnie", 5), 6);
}

TEST_F(Artykul, TheSizesIncludeInactiveGoodsAndDetachOnlyOwnItems) {
  a->Wczytaj(5);
  TVelSetOfIntegers idy(10);
  a->WczytajTowary(&idy);
  EXPECT_EQ(idy.GetCount(), 2);
  EXPECT_TRUE(idy.Contains(1));
  EXPECT_TRUE(idy.Contains(2));

  // Good 3 belongs to article 6, so detaching it through article 5 must have no effect.
  a->OdlaczTowar(3);
  EXPECT_EQ(Tekst("select ArtId from Towar where TowId = 3"), "6");
  a->OdlaczTowar(2);
  EXPECT_EQ(Tekst("select count(*) from Towar where TowId = 2 and ArtId is null and ZmianaIstotna is not null"), "1");
  // The same set is passed again and its count falls from 2 to 1: WczytajTowary replaces the
  // contents and does not add to them. For a new article it leaves the set empty.
  a->WczytajTowary(&idy);
  EXPECT_EQ(idy.GetCount(), 1);

  a->Nowy();
  a->WczytajTowary(&idy);
  EXPECT_EQ(idy.GetCount(), 0);
}

TEST_F(Artykul, AnArticleWithGoodsIsNotDeleted) {
  // Its only size is inactive, and still counts.
  int kod = 0;
  try {
    UsunArtykul(baza.get(), 6);
  } catch (const ETRVWDError& e) {
    // The code stays 0 if nothing is thrown, so a delete that wrongly succeeds fails the
    // comparison with 2930.
    kod = e.GetKod();
  }
  EXPECT_EQ(kod, 2930);
  EXPECT_EQ(Tekst("select count(*) from Artykul where ArtId = 6"), "1");
  baza->ExecSQL("update Towar set ArtId = null where TowId = 3");
  UsunArtykul(baza.get(), 6);
  EXPECT_EQ(Tekst("select count(*) from Artykul where ArtId = 6"), "0");
}

TEST_F(Artykul, OnlyAShopOfAChainHasCentralArticles) {
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, 6, 'CentrArtId', ' 12 '),"
                " (1041, 5, 'CentrArtId', 'x')");
  // The row for article 6 is already there, but the number of shops and parameter 220 have not
  // been set yet, so the answer is no.
  EXPECT_FALSE(CzyArtykulCentralny(wykazy.get(), 6));
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  EXPECT_TRUE(CzyArtykulCentralny(wykazy.get(), 6));
  // The stored id must be a number: 'x' is refused, while ' 12 ' passed with its blanks. Article 7
  // has no row at all.
  EXPECT_FALSE(CzyArtykulCentralny(wykazy.get(), 5));
  EXPECT_FALSE(CzyArtykulCentralny(wykazy.get(), 7));
}

}  // namespace
