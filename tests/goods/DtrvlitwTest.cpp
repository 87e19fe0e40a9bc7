// The goods list over the real goods buffer on a database built from
// schema/: the conditions record its filters make, the rows the buffer gives
// back, the price changes and promotions it reads, the row texts and the
// sort codes.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwyps.h"
#include "goods/windows/Ftrvwytw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Copies the ids in index order, so a set can be compared with a literal vector. A null pointer
// gives an empty vector too, which is why the tests that care about nil compare the pointer itself
// with nullptr.
std::vector<int> Wektor(const TVelSetOfIntegers* z) {
  std::vector<int> v;
  if (z)
    for (int i = 0; i < z->GetCount(); ++i) v.push_back(z->GetValues(i));
  return v;
}

// Each test gets its own database with five goods, the goods buffer loaded from it and a fresh
// list over that buffer. Tests that change the goods table and expect the list to show it call
// WczytajZmiany on the buffer again, then refresh or prepare the list.
class ListaTowarow : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    // The hook already installed is kept and still answers for other forms. Progress forms are
    // taken over here and reported as handled, with or without a naPostepie callback.
    auto zwykly = Application->Script.ModalHook;
    Application->Script.ModalHook = [this, zwykly](TCustomForm* f) {
      if (auto* p = dynamic_cast<TFmTRVProgress*>(f)) {
        if (naPostepie) naPostepie(p);
        return true;
      }
      return zwykly(f);
    };
    // Assortments: Spożywcze (1) with Słodycze (2) below it; Prasa (3).
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Spożywcze'), (2, 'Słodycze'), (3, 'Prasa')");
    // This row, not the Asort table, puts assortment 2 below assortment 1. Without it a filter on
    // assortment 1 would give {1} instead of {1, 2}.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'kg', 3), (2, 'szt.', 0)");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Cukry'), (6, 'Czekolady')");
    // Parameter 50 has two values. Goods of category 4 without a value of their own take the
    // default 1, so item 1 counts as 'torebka'. The blanks around ' karton ' are deliberate:
    // RowTexts expects the text without them.
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (50, 'Opakowanie', 0, 0, 0)");
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (50, 1, 1, 'torebka'), "
                  "(50, 2, 2, ' karton ')");
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 50, 1, 1)");
    // The items differ where the tests need an edge: 2 has a purchase price of 0.009 and no
    // margin, 3 has no category, 4 is of type 2 with no purchase price, and 5 is inactive.
    // Changing a value here shifts the expected id lists and price texts further down.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, AsId, KatId, JMId, TypTowaru, Aktywny, Stawka, CenaEw, "
        "CenaDet, CenaHurt, CenaNoc, Marza, OpcjaMarzy, PoziomCen, Indeks2, Zmiana) values\r\n"
        "(1, 'Cukier biały 1 kg', '5900001000011', 'CUKIER', 1, 4, 1, 0, 1, 800, 10.00, 13.00, 11.00, 14.00, "
        "0.3, 1, 0, '10.81.12', getdate()),\r\n"
        "(2, 'Czekolada gorzka 100 g', '5900002000028', 'CZEKOLADA', 2, 6, 2, 0, 1, 2300, 0.009, 4.99, 4.50, null, "
        "null, null, 1, '10.82.22', getdate()),\r\n"
        "(3, 'Gazeta Wyborcza', '977000000003', 'GAZETA', 3, null, 2, 0, 1, 800, 2.80, 3.50, null, null, null, null, "
        "0, '58.13.10', getdate()),\r\n"
        "(4, 'Usługa pakowania prezentu', 'U4', 'PAKOWANIE', 1, null, 2, 2, 1, 2300, null, 5.00, null, null, null, "
        "null, 0, null, getdate()),\r\n"
        "(5, 'Cukierki kukułki', '5900005000054', 'KUKULKI', 2, 6, 1, 0, 0, 2300, 20.00, 29.90, null, null, null, "
        "null, 0, null, getdate())");
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (2, 50, 2)");
    // Item 4 gets stock although it is a service, so that its empty quantity text can be told
    // apart from a missing stock row.
    baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, BlokadaMag) values (1, 1, 25.5, 0), (4, 1, 3, 0)");
    Prawa({13, 26});
    UtworzWykazy();
    // The settings the tests switch start from 0, so a test states just the ones it turns on.
    for (int nr : {0, 1, 2, 3, 4, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    // The buffer reads the goods here, so the rows above have to be in the database first.
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
  }
  void TearDown() override {
    // Fixture members are destroyed after TearDown. The list works on the raw wykazy pointer, so
    // it has to go before the base class takes its environment down.
    lista.reset();
    BazaUiTest::TearDown();
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  void Ustawienie(int nr, int wartosc) {
    wykazy->GetParam(nr, true)->SetAsInteger(wartosc);
    // The list is told about the new setting without a refresh. Row texts then follow it at once,
    // while the rows stay those of the last refresh.
    lista->PoOdswiezeniu(false);
  }
  // The TowIds of the list's rows, in order.
  std::string Wiersze() {
    std::string s;
    // Reading the ids moves the list's current row, which ends on the last one. A check of the row
    // a refresh landed on has to come before this call.
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      s += (s.empty() ? "" : ",") + std::to_string(lista->GetId());
    }
    return s;
  }
  // On success the list stays on the item's row, and that is the row Tekst and the field reads
  // then use. On failure it is left on the last row, so callers assert the result before reading.
  bool NaTowarze(int towId) {
    for (int i = 0; i < lista->GetIlosc(); ++i) {
      lista->UstawIndeks(i);
      if (lista->GetId() == towId) return true;
    }
    return false;
  }
  // Gives what the grid would show, which can be empty while the field itself holds a value.
  std::string Tekst(const char* pole) { return lista->Query->FieldByName(pole)->GetDisplayText(); }
  // A change-log row of a price change.
  void Zmiana(int kod, int towId, TDateTime czas, const std::string& opis) {
    // The time is written as a day number with six decimals, about 0.09 s, which is enough to keep
    // the order of the changes. The description goes into the statement unescaped, so it must not
    // contain an apostrophe.
    baza->ExecSQL("insert into RejestrZmian (Kod, Opis, Tabela, Id, Czas) values (" + std::to_string(kod) + ", '" +
                  opis + "', 1, " + std::to_string(towId) + ", " + std::to_string(static_cast<double>(czas)) + ")");
  }

  TDataModulePtr<TDmTRVListaTowarow> lista;
  std::function<void(TFmTRVProgress*)> naPostepie;
};

// Each case sets filters on the list, prepares the query and reads the conditions record. No rows
// are fetched, so the checks concern the record alone.
TEST_F(ListaTowarow, TheRecordFollowsTheOwnersFilters) {
  TVelSetOfIntegers dozwolone, inne;
  dozwolone.Add(1);
  dozwolone.Add(3);
  inne.Add(3);
  struct Przypadek {
    const char* opis;
    std::function<void(TDmTRVListaTowarow&)> ustaw;
    std::function<void(const TTRVWarunkiListyTowarow&)> sprawdz;
  };
  const Przypadek przypadki[] = {
      {"no assortment filter, no allowed ones: no condition",
       [](auto& l) { l.BezPodasortymentow = true; },
       [](auto& w) {
         EXPECT_FALSE(w.FiltrAsortymentu);
         EXPECT_TRUE(w.Asortymenty.GetIsEmpty());
       }},
      {"no assortment filter: the allowed ones",
       [&](auto& l) { l.AsortymentyDozwolone = &dozwolone; },
       [](auto& w) {
         // An allowed set acts as a filter even when no assortment is chosen, and its ids go into
         // the record as they are.
         EXPECT_TRUE(w.FiltrAsortymentu);
         EXPECT_EQ(Wektor(&w.Asortymenty), (std::vector<int>{1, 3}));
       }},
      {"an assortment with those below it", [](auto& l) { l.AsortymentFiltru = 1; },
       [](auto& w) {
         EXPECT_TRUE(w.FiltrAsortymentu);
         // Assortment 2 joins because it hangs below 1 in the tree; BezPodasortymentow in the next
         // case leaves it out.
         EXPECT_EQ(Wektor(&w.Asortymenty), (std::vector<int>{1, 2}));
       }},
      {"an assortment alone",
       [](auto& l) {
         l.AsortymentFiltru = 1;
         l.BezPodasortymentow = true;
       },
       [](auto& w) { EXPECT_EQ(Wektor(&w.Asortymenty), (std::vector<int>{1})); }},
      {"an assortment outside the allowed ones: the condition with no assortments",
       [&](auto& l) {
         l.AsortymentFiltru = 1;
         l.AsortymentyDozwolone = &inne;
       },
       [](auto& w) {
         // The set is empty here as in the first case, but there it means no condition and here
         // that nothing fits. The flag is the one thing that tells the two apart.
         EXPECT_TRUE(w.FiltrAsortymentu);
         EXPECT_TRUE(w.Asortymenty.GetIsEmpty());
       }},
      {"status 5 with setting 4 off counts as 0", [](auto& l) { l.StatusFiltru = 5; },
       [](auto& w) { EXPECT_EQ(w.Status, 0); }},
      {"status 9 stays", [](auto& l) { l.StatusFiltru = 9; }, [](auto& w) { EXPECT_EQ(w.Status, 9); }},
      {"goods without a category", [](auto& l) { l.FiltrGrupy->TowaryBezKategorii = true; },
       [](auto& w) { EXPECT_EQ(Wektor(w.Kategorie), (std::vector<int>{-1})); }},
      {"no categories: nil", [](auto&) {}, [](auto& w) { EXPECT_EQ(w.Kategorie, nullptr); }},
      {"categories",
       [](auto& l) {
         // The set dies when this lambda returns, before the query is prepared, so the case passes
         // only if the group filter keeps its own copy.
         TVelSetOfIntegers k;
         k.Add(6);
         l.FiltrGrupy->UstawKategorie(&k);
       },
       [](auto& w) { EXPECT_EQ(Wektor(w.Kategorie), (std::vector<int>{6})); }},
      {"parameter conditions that exclude goods",
       [](auto& l) {
         // Item 1 meets the condition through its category's default 1. Item 2 has the value 2,
         // and 3, 4 and 5 have neither a value nor a default, so those four are excluded. Being
         // inactive does not keep item 5 out of the set.
         TVelSetOfIntegers v;
         v.Add(1);
         l.FiltrGrupy->UstawWarunek(&v, 50);
       },
       [](auto& w) { EXPECT_EQ(Wektor(w.TowaryPozaWarunkami), (std::vector<int>{2, 3, 4, 5})); }},
      {"types and detailed kinds",
       [](auto& l) {
         // Bits 0 and 2 are on, bit 1 is off: Uslugi comes out true and Opakowania false.
         // Switching the detailed kinds on sets them too, so TowaryPrasa has to be cleared after
         // that call.
         l.TypyTowarow = TTRVTypyTowarow(0b0101);
         l.UstawTypySzczegolowe(true);
         l.TowaryPrasa = false;
       },
       [](auto& w) {
         EXPECT_TRUE(w.Zwykle && w.Paliwa && w.Kartony && w.Winiety && w.Zestawy);
         EXPECT_FALSE(w.Prasa);
         EXPECT_FALSE(w.Opakowania);
         EXPECT_TRUE(w.Uslugi);
         EXPECT_FALSE(w.PrePaidy);
       }},
      {"texts, rate, tills, article without setting 59, central goods outside a chain",
       [](auto& l) {
         // The two texts are treated differently: the context keeps its trailing blank, while the
         // PKWiU text is trimmed at both ends.
         l.TekstKontekstu = "cukier ";
         l.TekstKontekstuPKWiU = "  10.81 ";
         l.CzyFiltrStawki = true;
         l.StawkaFiltru = -1;
         l.WidocznoscNaKasach = 2;
         l.ArtykulFiltru = 7;
         l.TylkoCentralne = true;
         l.PozycjaTowId = 3;
         l.ProducentFiltru = 100;
       },
       [](auto& w) {
         EXPECT_EQ(w.Kontekst, "cukier ");
         EXPECT_EQ(w.KontekstPKWiU, "10.81");
         EXPECT_TRUE(w.FiltrStawki);
         EXPECT_EQ(w.Stawka, -1);
         EXPECT_EQ(w.UkrycNaKasie, 2);
         EXPECT_EQ(w.ArtId, -1);
         EXPECT_FALSE(w.TylkoCentralne);
         EXPECT_EQ(w.SzukanyTowId, 3);
         // Preparing the query passes on the sought id but finds no row yet. The row number is
         // filled by a refresh.
         EXPECT_EQ(w.WierszPozycji, -1);
         EXPECT_EQ(w.ProducentId, 100);
       }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // A new list for each case keeps one case's filters from leaking into the next.
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    p.ustaw(*lista);
    lista->PrzygotujSQL();
    // The query gets the address of the list's own record, not a copy, so the record has to stay
    // in place for as long as the query may use it.
    EXPECT_EQ(lista->Query->ParamByName("Warunki")->GetAsPointer(), &lista->Warunki);
    p.sprawdz(lista->Warunki);
  }
  // With setting 4 on status 5 goes through; with setting 59 the article.
  Ustawienie(4, 1);
  // The list is still the one from the last case, with its other filters set. Setting 59 now lets
  // ArtykulFiltru through, where the same 7 gave -1 before.
  Ustawienie(59, 1);
  lista->StatusFiltru = 5;
  lista->ArtykulFiltru = 7;
  lista->PrzygotujSQL();
  EXPECT_EQ(lista->Warunki.Status, 5);
  EXPECT_EQ(lista->Warunki.ArtId, 7);

  // Parameter conditions every item meets: nil, not an empty set.
  baza->ExecSQL("update Towar set KatId = 4, Zmiana = getdate()");
  wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
  TVelSetOfIntegers v;
  v.Add(1);
  v.Add(2);
  lista->FiltrGrupy->UstawWarunek(&v, 50);
  lista->PrzygotujSQL();
  // The list's own set may be empty, but the record must then point to nothing: a pointer to an
  // empty set is not the same answer as no condition.
  EXPECT_EQ(lista->Warunki.TowaryPozaWarunkami, nullptr);
  EXPECT_TRUE(lista->TowaryPozaWarunkami.GetIsEmpty());
}

// Without right 13 the purchase prices and margins are neither asked of the
// buffer nor shown; without right 26 the same for the stock.
TEST_F(ListaTowarow, ColumnsTheRightsHideAreNotFilledNorShown) {
  // Every column code is requested, so whatever is missing afterwards was held back by the rights
  // and not by the choice of columns.
  for (int kod = 0; kod <= 36; ++kod) lista->KolumnyDoWyliczenia.set(kod);
  struct Przypadek {
    std::vector<int> prawa;
    bool ceny, stany;
  } przypadki[] = {{{13, 26}, true, true}, {{26}, false, true}, {{13}, true, false}, {{}, false, false}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::PrintToString(p.prawa));
    Prawa(p.prawa);
    lista->Odswiez();
    // The rights act twice: here they clear the column codes the buffer is asked for, and further
    // down they blank the text even when a value sits in the row. Codes 4 to 10 go with right 13,
    // code 17 with right 26.
    for (int kod = 4; kod <= 10; ++kod) EXPECT_EQ(lista->Warunki.KolumnyDoWyliczenia[kod], p.ceny) << kod;
    EXPECT_EQ(lista->Warunki.KolumnyDoWyliczenia[17], p.stany);
    // Item 1 has a purchase price, a margin and stock, so an empty field on its row can only come
    // from the rights.
    ASSERT_TRUE(NaTowarze(1));
    EXPECT_EQ(lista->Query->FieldByName("CenaEw")->GetIsNull(), !p.ceny);
    EXPECT_EQ(lista->Query->FieldByName("Marza")->GetIsNull(), !p.ceny);
    EXPECT_EQ(lista->Query->FieldByName("IloscZBlokada")->GetIsNull(), !p.stany);
    EXPECT_EQ(Tekst("CenaEw").empty(), !p.ceny);
    EXPECT_EQ(Tekst("MarzaEf").empty(), !p.ceny);
    EXPECT_EQ(Tekst("HurtRabatEf").empty(), !p.ceny);
    EXPECT_EQ(Tekst("IloscZBlokada").empty(), !p.stany);
    // A value written into the row does not show either.
    lista->Query->FieldByName("CenaEw")->SetAsExtended(9.99L);
    lista->Query->FieldByName("Ilosc")->SetAsExtended(4);
    EXPECT_EQ(Tekst("CenaEw").empty(), !p.ceny);
    EXPECT_EQ(Tekst("Ilosc").empty(), !p.stany);
  }
}

TEST_F(ListaTowarow, ARefreshGivesTheBuffersRowsAndLandsOnTheSoughtItem) {
  lista->Sortowanie = "Nazwa";
  lista->Rosnaco = false;
  lista->AsortymentFiltru = 1;
  lista->PozycjaTowId = 2;
  lista->Odswiez();
  // Sub-assortment 2 included, the inactive item 5 left out, names descending.
  EXPECT_EQ(lista->Warunki.KodSortowania, 5);
  // Row numbers start from 0: by name descending the order is 4, 2, 1, so item 2 stands in row 1.
  EXPECT_EQ(lista->Warunki.WierszPozycji, 1);
  EXPECT_EQ(lista->GetId(), 2);
  AnsiString opis;
  lista->GetOpis(opis);
  EXPECT_EQ(opis, "Czekolada gorzka 100 g");
  EXPECT_EQ(Wiersze(), "4,2,1");

  // The upper-case text finds 'Cukierki kukułki', whose short name and code do not contain it, so
  // the name is matched without regard to case. Status 10 lets the inactive item 5 in. Item 99
  // does not exist, which gives row -1 rather than an error.
  lista->TekstKontekstu = "CUKIER";
  lista->StatusFiltru = 10;
  lista->Rosnaco = true;
  lista->PozycjaTowId = 99;
  lista->Odswiez();
  EXPECT_EQ(lista->Warunki.WierszPozycji, -1);
  EXPECT_EQ(Wiersze(), "1,5");

  // Its window is the goods window; for kind 2 the comparison across shops.
  std::unique_ptr<TFmTRVWykazElementow> okno(lista->UtworzWykaz(1));
  EXPECT_NE(dynamic_cast<TFmTRVWykazTowarow*>(okno.get()), nullptr);
  // The first cast alone would also accept a window derived from the goods window, so the
  // comparison window is ruled out separately.
  EXPECT_EQ(dynamic_cast<TFmTRVWykazTowPorownanieGrupSklepow*>(okno.get()), nullptr);
  okno.reset();
  lista->RodzajWykazu = 2;
  okno.reset(lista->UtworzWykaz(1));
  EXPECT_NE(dynamic_cast<TFmTRVWykazTowPorownanieGrupSklepow*>(okno.get()), nullptr);
}

TEST_F(ListaTowarow, ARefreshUnderTheProgressServiceShowsTheLoadTextsOnLine3) {
  OpoznieniePostepu = 0;
  std::vector<std::string> linie3;
  // The hook sets the flag while the work polls it, so it is atomic. The vector is touched by the
  // hook alone until UruchomZPostepem has returned.
  std::atomic<bool> widziane{false};
  naPostepie = [&](TFmTRVProgress* okno) {
    const std::string t = okno->Lbl3->GetCaption();
    // Repeated calls with an unchanged caption add nothing, so the last entry is the last distinct
    // text.
    if (linie3.empty() || linie3.back() != t) linie3.push_back(t);
    if (t.rfind("Wczytano towarów", 0) == 0) widziane = true;
  };
  lista->StatusFiltru = 1;
  EXPECT_TRUE(UruchomZPostepem(wykazy.get(), false, nullptr, [&](TFmTRVProgress* okno) {
    lista->UstawPostep(okno);
    lista->Odswiez();
    // The list lets go of the form before the service closes it. The checks after the run confirm
    // that no pointer to it is left in the record.
    lista->UstawPostep(nullptr);
    // A small load can finish before the form shows its text. The wait is limited to 2000 turns of
    // 5 ms, about 10 s, so a text that never comes fails the test instead of hanging it.
    for (int i = 0; i < 2000 && !widziane; ++i) Sleep(5);
  }));
  EXPECT_TRUE(widziane);
  EXPECT_EQ(linie3.back(), "Wczytano towarów: 2");
  EXPECT_FALSE(lista->Warunki.PostepWczytywania);
  EXPECT_EQ(lista->Warunki.OknoPostepu, nullptr);
}

TEST_F(ListaTowarow, TodaysPriceChangesLeaveThePriceBeforeTheFirstChange) {
  const TDateTime wczoraj = IncDay(Now(), -1);
  // A change from the day before does not count, so the set of old prices stays empty.
  Zmiana(213, 1, wczoraj, "z 11.00 na 12.50 netto");
  lista->StatusFiltru = 4;
  lista->PrzygotujSQL();
  EXPECT_EQ(lista->Warunki.DodWartosci.GetIlosc(), 0);

  const TDateTime dzis = Date();
  // Item 1 changes twice today, 12.50 to 13.00 and then 13.00 to 13.99; the price kept is 12.50,
  // the one before the earlier change. Item 3 has a description without a price and still gets an
  // entry, with 0. Item 2's change has code 223 and is not taken for this status, so there are two
  // entries.
  Zmiana(213, 1, dzis + 0.30, "z 12.50 na 13.00 netto");
  Zmiana(213, 3, dzis + 0.35, "cena nieznana");
  Zmiana(223, 2, dzis + 0.36, "z 4.00 na 4.50 netto");
  Zmiana(213, 1, dzis + 0.40, "z 13.00 na 13,99 netto");
  lista->PrzygotujSQL();
  Extended x = -1;
  EXPECT_EQ(lista->Warunki.DodWartosci.GetIlosc(), 2);
  // Znajdz says whether the item has an entry and puts the price in x. The two have to be checked
  // apart, because 0 is a possible price of an entry that exists.
  ASSERT_TRUE(lista->Warunki.DodWartosci.Znajdz(1, x));
  EXPECT_EQ(x, 12.5L);
  ASSERT_TRUE(lista->Warunki.DodWartosci.Znajdz(3, x));
  EXPECT_EQ(x, 0);

  // Promotions: the goods with stored old prices.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (2, 2, '1;S;5.49;0;0;0'), (3, 4, '1;S;3')");
  lista->StatusFiltru = 8;
  lista->PrzygotujSQL();
  EXPECT_TRUE(lista->Warunki.DodWartosci.Znajdz(2, x));
  EXPECT_FALSE(lista->Warunki.DodWartosci.Znajdz(3, x));
  lista->StatusFiltru = 7;
  lista->PrzygotujSQL();
  EXPECT_TRUE(lista->Warunki.DodWartosci.Znajdz(3, x));
  // A count of 1 also shows that preparing the query starts the set afresh; entries of the earlier
  // statuses would otherwise still be in it.
  EXPECT_EQ(lista->Warunki.DodWartosci.GetIlosc(), 1);
}

TEST_F(ListaTowarow, TheSupplierSetIsReusedOnlyByAWindowsFirstRefresh) {
  baza->ExecSQL("insert into Dostawca (KontrId, TowId) values (100, 1)");
  lista->DostawcaFiltru = 100;
  lista->PrzygotujSQL();
  EXPECT_EQ(Wektor(lista->Warunki.TowaryDostawcy), (std::vector<int>{1}));
  // Item 3 is added after the set was read, so the next result tells reuse, {1}, from a new read,
  // {1, 3}.
  baza->ExecSQL("insert into Dostawca (KontrId, TowId) values (100, 3)");
  // A window opened now reuses the set read a moment ago.
  lista->WTrakcieOdswiezania = true;
  lista->PrzygotujSQL();
  EXPECT_EQ(Wektor(lista->Warunki.TowaryDostawcy), (std::vector<int>{1}));
  // The same supplier set again: read anew.
  lista->UstawDostawceFiltru(100);
  lista->PrzygotujSQL();
  EXPECT_EQ(Wektor(lista->Warunki.TowaryDostawcy), (std::vector<int>{1, 3}));
  // Any later refresh reads it again.
  lista->WTrakcieOdswiezania = false;
  baza->ExecSQL("delete from Dostawca where TowId = 1");
  lista->PrzygotujSQL();
  EXPECT_EQ(Wektor(lista->Warunki.TowaryDostawcy), (std::vector<int>{3}));
  // No supplier: no set.
  lista->UstawDostawceFiltru(-1);
  lista->PrzygotujSQL();
  EXPECT_EQ(lista->Warunki.TowaryDostawcy, nullptr);
  EXPECT_EQ(lista->GetRodzajFiltruDostawcy(), 0);
}

TEST_F(ListaTowarow, DetailedKindsAreSetOnlyWhenSwitchedOn) {
  // With bit 0 of the types off, switching the detailed kinds on turns none of them on by itself.
  lista->TypyTowarow.reset(0);
  EXPECT_FALSE(lista->CzyTowaryPrasa());
  lista->UstawTypySzczegolowe(true);
  EXPECT_FALSE(lista->CzyTowaryZwykle());
  lista->TowaryZwykle = true;
  // Switching on again keeps the flag set by hand in between. After switching off, that flag no
  // longer counts.
  lista->UstawTypySzczegolowe(true);
  EXPECT_TRUE(lista->CzyTowaryZwykle());
  EXPECT_FALSE(lista->CzyTowaryPaliwa());
  lista->UstawTypySzczegolowe(false);
  EXPECT_FALSE(lista->CzyTowaryZwykle());
}

// What the new element contains depends on the module passed in: a group gives an empty item
// placed by the list's filters, a goods item gives a copy of it.
TEST_F(ListaTowarow, ANewElementIsEmptyInTheFiltersAssortmentOrACopyOfAGoodsItem) {
  Ustawienie(59, 1);
  TVelSetOfIntegers dozwolone;
  dozwolone.Add(2);
  lista->AsortymentyDozwolone = &dozwolone;
  lista->AsortymentFiltru = 2;
  lista->ArtykulFiltru = 7;
  auto filtr = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
  TDmTRVElement* e = lista->UtworzElement(filtr.get());
  auto* t = dynamic_cast<TDmTRVTowar*>(e);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(t->GetAsId(), 2);
  EXPECT_EQ(t->GetArtId(), 7);
  EXPECT_EQ(t->GetNazwa(), "");
  // The element gets the address of the list's allowed set, not a copy, so the set must outlive
  // the element.
  EXPECT_EQ(t->AsortymentyDozwolone, &dozwolone);
  // The element belongs to the caller, who frees it.
  FreeDataModule(e);

  auto wzor = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  wzor->Wczytaj(2);
  ASSERT_EQ(wzor->GetSkrot(), "CZEKOLADA");
  e = lista->UtworzElement(wzor.get());
  t = dynamic_cast<TDmTRVTowar*>(e);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(t->GetNazwa(), "Czekolada gorzka 100 g");
  // The short name stays empty in the copy, while the name, category, price, rate and parameter
  // value come over.
  EXPECT_EQ(t->GetSkrot(), "");
  EXPECT_EQ(t->GetAsId(), 2);
  EXPECT_EQ(t->GetKatId(), 6);
  EXPECT_EQ(t->GetCenaDet(), 4.99L);
  EXPECT_EQ(t->GetStawka(), 2300);
  EXPECT_EQ(t->GetWartoscParametru(50), 2);
  EXPECT_FALSE(t->MarzeZAsortymentu);
  EXPECT_EQ(t->AsortymentyDozwolone, &dozwolone);
  FreeDataModule(e);
}

TEST_F(ListaTowarow, RowTexts) {
  for (int kod = 0; kod <= 36; ++kod) lista->KolumnyDoWyliczenia.set(kod);
  // Parameter columns are numbered from 0 here, but the fields from 1: column 0 is the field
  // WartParam1.
  wykazy->BuforTowarow->ZmienWartosciKtoregoParametru(0, 50);
  Zmiana(213, 1, Date() + 0.3, "z 12.50 na 13.00 netto");
  lista->StatusFiltru = 4;
  lista->Odswiez();
  ASSERT_TRUE(NaTowarze(1));
  EXPECT_EQ(Tekst("CenaDet"), CenaNaTekst(true, 12.5L) + " -> " + CenaNaTekst(true, 13));
  EXPECT_EQ(Tekst("CenaHurt"), CenaNaTekst(true, 11));
  // The unit text comes from the unit's precision: 3 places give 0.001 kg, and 0 places give 1.000
  // szt. for item 2 below.
  EXPECT_EQ(Tekst("JM"), "0.001 kg");
  // The text is the reverse of the number: PoziomCen 0 shows TAK and 1 shows NIE.
  EXPECT_EQ(Tekst("PoziomCen"), "TAK");
  EXPECT_EQ(Tekst("UkrycNaKasie"), "NIE");
  // Item 1 has no value of its own: its category's default.
  EXPECT_EQ(Tekst("WartParam1"), "torebka");
  EXPECT_EQ(Tekst("Ilosc"), "25,500");
  // Gross prices with setting 0 (8 %).
  Ustawienie(0, 1);
  EXPECT_EQ(Tekst("CenaDet"), CenaNaTekst(true, 13.5L) + " -> " + CenaNaTekst(true, 14.04L));
  Ustawienie(0, 0);

  lista->StatusFiltru = 0;
  lista->Odswiez();
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_EQ(Tekst("CenaDet"), CenaNaTekst(true, 4.99L));
  EXPECT_EQ(Tekst("MarzaEf"), "") << "a purchase price of 0.009";
  EXPECT_EQ(Tekst("PoziomCen"), "NIE");
  EXPECT_EQ(Tekst("JM"), "1.000 szt.");
  EXPECT_EQ(Tekst("WartParam1"), "karton");
  EXPECT_EQ(Tekst("Stawka"), "23 %");
  ASSERT_TRUE(NaTowarze(4));
  // The quantity is in the row, so the empty text comes from the goods type and not from missing
  // data.
  ASSERT_FALSE(lista->Query->FieldByName("Ilosc")->GetIsNull());
  EXPECT_EQ(Tekst("Ilosc"), "") << "a service";
  lista->Query->FieldByName("UkrycNaKasie")->SetAsInteger(1);
  EXPECT_EQ(Tekst("UkrycNaKasie"), "TAK");

  // The parameter of column 1 is deleted: nil, and the column shows none from then on.
  ASSERT_NE(lista->GetParametrKolumny(0), nullptr);
  // The list may still hold the parameter object fetched just above. Releasing it makes the next
  // text look the parameter up again and find it deleted, which also resets the buffer's column to
  // -1.
  lista->ZwolnijParametryKolumn();
  baza->ExecSQL("delete from Parametr where ParId = 50");
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_EQ(Tekst("WartParam1"), "");
  EXPECT_EQ(lista->GetParametrKolumny(0), nullptr);
  EXPECT_EQ(wykazy->BuforTowarow->WartosciKtoregoParametru(0), -1);
  lista->Odswiez();
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_TRUE(lista->Query->FieldByName("WartParam1")->GetIsNull());
}

TEST_F(ListaTowarow, SortCodes) {
  // The code depends on the field, the rights and two settings. CenaDet is 28 net and 29 gross,
  // and HurtRabat is 19 with setting 4 and 23 without. 'Opakowanie' is the parameter's name and
  // not a field, so it is refused even with both rights.
  struct Przypadek {
    const char* pole;
    std::vector<int> prawa;
    int brutto, odCenyZak;
    int kod;  // -1: refused
  } przypadki[] = {
      {"CenaDet", {13, 26}, 0, 0, 28},  {"cenadet", {13, 26}, 1, 0, 29}, {"CenaDod", {13, 26}, 1, 0, 35},
      {"HurtRabat", {13, 26}, 0, 1, 19}, {"HurtRabat", {13, 26}, 0, 0, 23}, {"NocNarzutEf", {13}, 0, 1, 22},
      {"Marza", {26}, 0, 0, -1},        {"CenaEw", {26}, 0, 0, -1},       {"Marza", {13}, 0, 0, 17},
      {"Ilosc", {13}, 0, 0, -1},        {"Ilosc", {26}, 0, 0, 39},        {"IloscZBlokada", {}, 0, 0, -1},
      {"Nazwa", {}, 0, 0, 5},           {"WartParam3", {}, 0, 0, 47},     {"Opakowanie", {13, 26}, 0, 0, -1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.pole) + " " + testing::PrintToString(p.prawa));
    Prawa(p.prawa);
    Ustawienie(0, p.brutto);
    Ustawienie(4, p.odCenyZak);
    AnsiString pole = p.pole;
    // The start value 99 is no expected result, so a 0 after a refusal proves that the call wrote
    // it.
    std::uint8_t kod = 99;
    EXPECT_EQ(lista->KodPolaSortowania(pole, kod), p.kod >= 0);
    EXPECT_EQ(kod, p.kod >= 0 ? p.kod : 0);
    if (p.kod >= 0) {
      EXPECT_TRUE(TMField::IsTheSameName(pole, p.pole));
    }
  }
  // A refused column leaves the previous sort column.
  Prawa({26});
  lista->UstawSortowanie("Nazwa");
  lista->UstawSortowanie("Marza");
  EXPECT_EQ(lista->Sortowanie, "Nazwa");
  lista->UstawSortowanie("cenadet");
  EXPECT_EQ(lista->Sortowanie, "CenaDet");
  // The last case left setting 0 at 0, hence the net code 28. The stored name takes the field's
  // own spelling, whatever case it was asked for in.
  EXPECT_EQ(lista->GetKodSortowania(), 28);
}

TEST_F(ListaTowarow, RowAccessorsModifiersAndAnEditedItemsRow) {
  // The discount limits are the third and fourth values of Rezerwa2: 0.05 shows as 5,0 % and 0.15
  // as 15,0 %. Item 2 has no such text and shows an empty limit instead of zero.
  baza->ExecSQL("update Towar set Rezerwa2 = '0;0;0.05;0.15', Zmiana = getdate() where TowId = 1");
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (2, 2, '1;S;5.49;0;0;0')");
  wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
  for (int kod = 0; kod <= 36; ++kod) lista->KolumnyDoWyliczenia.set(kod);
  lista->Odswiez();
  ASSERT_TRUE(NaTowarze(1));
  EXPECT_TRUE(lista->CzyWysylanyNaUrzadzenia());
  EXPECT_FALSE(lista->CzyStareCenyTowaru());
  EXPECT_EQ(lista->GetStawkaVat(), 800);
  // A markup of 30 % shown as the margin it makes, or as itself.
  EXPECT_EQ(Tekst("Marza"), "23,08");
  // The stored markup 0.3 makes the margin 0.3 / 1.3 = 23.08 %; with setting 1 it shows as 30,00.
  // The effective one agrees, as (13 - 10) / 10 is also 30 %.
  Ustawienie(1, 1);
  EXPECT_EQ(Tekst("Marza"), "30,00");
  EXPECT_EQ(Tekst("MarzaEf"), "30,00");
  EXPECT_EQ(Tekst("MinRabatZReki"), "5,0 %");
  EXPECT_EQ(Tekst("MaxRabatZReki"), "15,0 %");
  EXPECT_EQ(Tekst("Zmiana"), TdtTools::ToString(Date(), 1));
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_TRUE(lista->CzyStareCenyTowaru(lista.get()));
  EXPECT_FALSE(lista->CzyWysylanyNaUrzadzenia());
  EXPECT_EQ(Tekst("MinRabatZReki"), "");
  ASSERT_TRUE(NaTowarze(4));
  EXPECT_EQ(lista->GetTypTowaru(), 2);

  // An edited item shows at once; without right 13 its purchase price stays out of the row.
  Prawa({26});
  auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  t->Wczytaj(3);
  t->SetNazwa("Gazeta Wyborcza wydanie sobotnie");
  t->SetCenaDet(4.20L);
  // The copy goes into the current row, so the list has to stand on the edited item first. The
  // item itself is not saved to the database here.
  ASSERT_TRUE(NaTowarze(3));
  lista->KopiujZElementu(t.get());
  EXPECT_EQ(Tekst("Nazwa"), "Gazeta Wyborcza wydanie sobotnie");
  EXPECT_EQ(Tekst("CenaDet"), CenaNaTekst(true, 4.20L));
  EXPECT_TRUE(lista->Query->FieldByName("CenaEw")->GetIsNull());
  Prawa({13, 26});
  // The same copy repeated with right 13 fills the purchase price, so the rights are checked at
  // the time of copying.
  lista->KopiujZElementu(t.get());
  EXPECT_DOUBLE_EQ(lista->Query->FieldByName("CenaEw")->GetAsFloat(), 2.80);

  // The central-goods filter holds only in a chain.
  lista->TylkoCentralne = true;
  EXPECT_FALSE(lista->CzyTylkoCentralne());
  wykazy->CentralaSieci = true;
  // Being the head office and having several shops are set together, since the filter stays off in
  // the single shop the fixture starts with.
  wykazy->IloscSklepowWSieci = 3;
  EXPECT_TRUE(lista->CzyFiltrCentralnychDostepny());
  EXPECT_TRUE(lista->CzyTylkoCentralne());
}

// ---------------------------------------------------------------- goods id sets and sending

TEST_F(ListaTowarow, IdSetsFollowTheChainRole) {
  baza->ExecSQL("update Towar set CKU = 'C' || TowId, BlokCenSp = 1, BlokDostawcow = 1 where TowId in (1, 2)");
  baza->ExecSQL("update Towar set CKU = ' ', BlokZmian = 1 where TowId = 3");
  TVelSetOfIntegers z;
  // The stray id shows that the functions clear the set they are given, even when they find
  // nothing.
  z.Add(99);
  // A single shop: no central goods, no query, every item free of locks.
  const AnsiString przed = baza->KontekstDump();
  EXPECT_EQ(PobierzTowaryZCKU(wykazy.get(), &z), 0);
  EXPECT_TRUE(z.GetIsEmpty());
  // An unchanged statement dump proves that the answer was given without asking the database.
  EXPECT_EQ(baza->KontekstDump(), przed);
  // Items 1 and 2 carry locks, yet outside a chain none counts: no price lock is reported and all
  // five goods are free of supplier locks.
  EXPECT_EQ(TowaryZBlokadaCenSprzedazy(wykazy.get(), &z, nullptr), 0);
  EXPECT_EQ(TowaryBezBlokadyDostawcow(wykazy.get(), &z), 5);
  EXPECT_EQ(WszystkieTowary(wykazy.get(), &z), 5);

  // A chain shop.
  wykazy->IloscSklepowWSieci = 4;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  EXPECT_EQ(PobierzTowaryZCKU(wykazy.get(), &z), 2) << "the collation reads a blank code as empty";
  EXPECT_EQ(TowaryBezBlokadyDostawcow(wykazy.get(), &z), 3);
  EXPECT_EQ(Wektor(&z), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(TowaryBezBlokadyZmian(wykazy.get(), &z), 5) << "item 3's code is blank";
  EXPECT_EQ(TowaryZBlokadaCenSprzedazy(wykazy.get(), &z, nullptr), 2);
  TVelSetOfIntegers ograniczenie;
  // An empty restriction lets nothing through, while nullptr in the call above means no
  // restriction and gives 2.
  EXPECT_EQ(TowaryZBlokadaCenSprzedazy(wykazy.get(), &z, &ograniczenie), 0);
  ograniczenie.Add(2);
  ograniczenie.Add(4);
  EXPECT_EQ(TowaryZBlokadaCenSprzedazy(wykazy.get(), &z, &ograniczenie), 1);
  EXPECT_NE(baza->KontekstDump().find("and   TowId in (\r\n 2, 4)"), std::string::npos) << baza->KontekstDump();
  // 300 ids: no list in the statement, only those ids kept.
  for (int i = 3; ograniczenie.GetCount() < 300; ++i) ograniczenie.Add(i * 7);
  ograniczenie.Remove(2);
  EXPECT_EQ(ograniczenie.GetCount(), 299);
  ograniczenie.Add(1);
  EXPECT_EQ(TowaryZBlokadaCenSprzedazy(wykazy.get(), &z, &ograniczenie), 1);
  EXPECT_EQ(Wektor(&z), (std::vector<int>{1}));
  const AnsiString dump = baza->KontekstDump();
  // The dump still holds the earlier statements, one of them with an id list, so the search starts
  // at the last price lock query.
  const size_t ostatnie = dump.rfind("blokadami cen sprzedazy");
  ASSERT_NE(ostatnie, std::string::npos);
  EXPECT_EQ(dump.find("TowId in", ostatnie), std::string::npos);
}

TEST_F(ListaTowarow, SendingToDevicesIsWrittenIn255IdsAStatementAndLogged) {
  baza->ExecSQL("with recursive n(i) as (select 101 union all select i + 1 from n where i < 351)\r\n"
                "insert into Towar (TowId, Nazwa, Aktywny, PoziomCen) select i, 'Towar ' || i, 1, 0 from n");
  TVelSetOfIntegers towary;
  WszystkieTowary(wykazy.get(), &towary);
  // Ids 101 to 351 make 251 goods, and with the fixture's five there are 256, one more than fits
  // in a statement. The second update therefore carries the single id 351.
  ASSERT_EQ(towary.GetCount(), 256);
  UstawWysylanieNaUrzadzenia(wykazy.get(), false, &towary);
  auto jedno = [this](const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetField(0)->GetAsString();
  };
  EXPECT_EQ(jedno("select count(*) from Towar where PoziomCen = 1 and ZmianaIstotna is not null"), "256");
  // Equal distinct and total counts mean one log row for each item, with none repeated across the
  // two batches.
  EXPECT_EQ(jedno("select count(distinct Id) || '/' || count(*) from RejestrZmian where Kod = 219 and Tabela = 9"),
            "256/256");
  const AnsiString dump = baza->KontekstDump();
  size_t ile = 0;
  for (size_t p = dump.find("update Towar set"); p != std::string::npos; p = dump.find("update Towar set", p + 1)) ++ile;
  EXPECT_EQ(ile, 2u);
  EXPECT_NE(dump.find("where TowId in (351)"), std::string::npos);

  // Inside the caller's transaction it neither commits nor rolls back.
  baza->StartTransakcji();
  // The call would set PoziomCen back to 0 and log code 218. After the caller's rollback both are
  // gone, which would fail had the function committed on its own.
  UstawWysylanieNaUrzadzenia(wykazy.get(), true, &towary);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(jedno("select count(*) from Towar where PoziomCen = 1"), "256");
  EXPECT_EQ(jedno("select count(*) from RejestrZmian where Kod = 218"), "0");
}

TEST_F(ListaTowarow, TheWarehouseChoiceSaysWhatIsChosenAndCancelChangesNothing) {
  // The counts cover the Polish plural: 3 and 22 take 'są wybrane … magazyny', while 5, 12 and 112
  // take 'jest wybranych … magazynów'. Testing the last digit alone would get 12 and 112 wrong.
  struct Przypadek {
    int n;
    const char* linia;
  } przypadki[] = {
      {0, "Teraz nie jest wybrany żaden magazyn. Wyświetlana jest suma stanów ze wszystkich magazynów."},
      {1, "Teraz jest wybrany magazyn \"Główny\" (id: 1)."},
      {3, "Teraz są wybrane 3 magazyny. Wyświetlana jest suma stanów z wybranych magazynów."},
      {5, "Teraz jest wybranych 5 magazynów. Wyświetlana jest suma stanów z wybranych magazynów."},
      {12, "Teraz jest wybranych 12 magazynów. Wyświetlana jest suma stanów z wybranych magazynów."},
      {22, "Teraz są wybrane 22 magazyny. Wyświetlana jest suma stanów z wybranych magazynów."},
      {112, "Teraz jest wybranych 112 magazynów. Wyświetlana jest suma stanów z wybranych magazynów."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.n);
    EXPECT_EQ(KomunikatMagazynowStanow(p.n, 1, "Główny", true),
              "Zmiana magazynów, dla których w liście towarów wyświetlane są stany towarów.\r\n" +
                  std::string(p.linia) +
                  "\r\nNależy zaznaczyć magazyny, dla których mają być sumowane stany poszczególnych towarów do "
                  "kolumny \"Ilość\".\r\nUwaga: po zmianie nastąpi przeładowanie bufora towarów.\r\n");
  }
  EXPECT_NE(KomunikatMagazynowStanow(1, 7, "", false).find("magazyn \"???\" (id: 7)."), std::string::npos);

  TVelSetOfIntegers magazyny;
  magazyny.Add(1);
  magazyny.Add(2);
  wykazy->BuforTowarow->ZmienStanyDlaMagazynow(&magazyny);
  // The answer has to be queued before the call, because the box opens inside it.
  script.AnswerBox(IDCANCEL);
  EXPECT_FALSE(WybierzMagazynyStanow(lista.get()));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Zmiana magazynów do sumowania stanów");
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_NE(script.boxes[0].Text.find("Teraz są wybrane 2 magazyny."), std::string::npos);
  // After Cancel the buffer still sums the same two warehouses.
  EXPECT_EQ(wykazy->BuforTowarow->SpiszStanyDlaMagazynow(nullptr), 2);
}

}  // namespace


// The wholesale discount and the night surcharge of an item (retail 13.00,
// wholesale 11.00, night 14.00, purchase 10.00): stored with their options,
// and the effective ones from the prices, against the retail price or, with
// setting 4, as margins over the purchase price.
TEST_F(ListaTowarow, WholesaleDiscountAndNightSurchargeTexts) {
  for (int kod = 0; kod <= 36; ++kod) lista->KolumnyDoWyliczenia.set(kod);
  Prawa({13, 26});
  baza->ExecSQL("update Towar set HurtRabat = 0.1, OpcjaRabatu = 0, NocNarzut = 0.05, OpcjaNarzutu = 0, "
                "Zmiana = getdate() where TowId = 1");
  wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
  // Without setting 4 the effective values are (13 - 11) / 13 = 15.38 % and (14 - 13) / 14 = 7.14
  // %, so the night surcharge is divided by the night price. With it the stored 0.1 becomes 0.1 /
  // 1.1 = 9.09 % and 0.05 becomes 0.05 / 1.05 = 4.76 %. The two 9,09 texts agree by coincidence of
  // the prices, not because they share a source.
  struct Przypadek {
    int odCenyZak;
    const char *hurt, *hurtEf, *noc, *nocEf;
  } przypadki[] = {
      {0, "10,00", "15,38", "5,00", "7,14"},
      // Stored values shown as margins; (11 - 10) / 11 and (14 - 10) / 14.
      {1, "9,09", "9,09", "4,76", "28,57"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.odCenyZak);
    Ustawienie(4, p.odCenyZak);
    lista->Odswiez();
    ASSERT_TRUE(NaTowarze(1));
    EXPECT_EQ(Tekst("HurtRabat"), p.hurt);
    EXPECT_EQ(Tekst("HurtRabatEf"), p.hurtEf);
    EXPECT_EQ(Tekst("NocNarzut"), p.noc);
    EXPECT_EQ(Tekst("NocNarzutEf"), p.nocEf);
  }
}
