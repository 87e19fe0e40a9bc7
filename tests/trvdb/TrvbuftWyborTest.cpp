// The goods buffer as the row source of a goods list, over a database built
// from schema/.
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture in which a query takes its rows from the goods buffer instead of a table. The tests
// alter warunki, or the buffer's own settings, call Wynik to load again, and then read cells with
// NaTowarze and Tekst. The goods are chosen so that the conditions separate them; item 8 is the
// only one with Aktywny 0, so it drops out of a result unless the status asks for inactive goods.
class WyborTowarow : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // TowId, Nazwa, AsId, KatId, TypTowaru, SledzPartii, Aktywny, CKU,
    // Indeks2, Stawka, ArtId, UkrycNaKasie, Producent, CenaEw, CenaDet, JMId
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, AsId, KatId, TypTowaru, SledzPartii, Aktywny, CKU, Indeks2, Stawka, "
        "ArtId, UkrycNaKasie, Producent, CenaEw, CenaDet, CenaHurt, Marza, JMId, Skrot, Rezerwa2, Zmiana) values\r\n"
        "(1, 'Cukier biały 1 kg', '5900001', 10, 1, 0, 0, 1, 'C1', '10.81.12', 500, null, 0, 100, 2.10, 3.49, 3.20, "
        "0.4, 1, 'CUKIER', '0;0;0.05;0.15', getdate()),\r\n"
        "(2, 'Ćwikła z chrzanem', '5900002', 10, 2, 0, 0, 1, null, '10.39.17', 500, null, 1, null, 3.00, 5.99, null, "
        "null, 2, null, null, getdate()),\r\n"
        "(3, 'Dżem truskawkowy', '5900003', 11, null, 0, 1, 1, ' ', '10.39.22', 2300, 7, 0, 100, 4.00, 7.49, null, "
        "null, 2, null, null, getdate()),\r\n"
        "(4, 'Gazeta Codzienna', '977000', 12, null, 0, 1, 1, null, '58.13.10', 800, null, 0, null, 2.00, 3.50, null, "
        "null, 2, null, null, getdate()),\r\n"
        "(5, 'Butelka zwrotna', '000005', 10, null, 1, 0, 1, null, null, -1, null, 0, null, 0.50, 0.50, null, null, "
        "2, null, null, getdate()),\r\n"
        "(6, 'Usługa pakowania', 'U6', null, null, 2, 0, 1, null, null, 2300, null, 0, null, null, 2.00, null, null, "
        "null, null, null, getdate()),\r\n"
        "(7, 'Doładowanie PrePaid', 'P7', null, null, 3, 0, 1, null, null, 2300, null, 0, null, null, 25.00, null, "
        "null, null, null, null, getdate()),\r\n"
        "(8, 'cukier trzcinowy', '5900008', 11, 1, 0, 0, 0, 'C8', '10.81.13', 500, 7, 0, null, 5.00, 8.99, null, "
        "null, 1, null, null, getdate()),\r\n"
        "(9, 'Ćma nocna', '5900009', 11, 2, 0, 0, 1, null, null, 2300, null, 0, null, 1.00, 1.99, null, null, 2, "
        "null, null, getdate())");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'kg', 3), (2, 'szt.', 0)");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (10, 'Spożywcze'), (11, 'Słodycze'), (12, 'Prasa')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (1, 'Cukry'), (2, 'Przetwory')");
    // The id matches Producent 100 of items 1 and 3, which is how the producer condition and the
    // NazwaProducenta column find this name.
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (100, 'Cukrownia Łapy S.A.')");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (7, 'Słoiki 300 g')");
    // Stock: 1 above 0 in warehouse 1 (3 of it blocked), 2 at 0, 3 below 0
    // over both warehouses; 9 above 0 only in warehouse 2.
    baza->ExecSQL(
        "insert into Istw (TowId, MagId, StanMag, BlokadaMag) values (1, 1, 12.5, 3), (2, 1, 0, 0), (3, 1, 2, 0), "
        "(3, 2, -5, 0), (9, 2, 4, 0)");
    // This row supplies the StareCeny column of item 2; the text comes back unchanged.
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (2, 2, '5;S;6.49;0;0;0')");
    // Parameter 50 has a default of 7 in category 1 and none in category 2. Item 1 therefore falls
    // back to 7, item 2 has its own value 3 from the next insert, and item 9, in category 2 with
    // no value, ends up with NULL.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (1, 50, 1, 7)");
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (2, 50, 3)");
    bufor = std::make_unique<TTRVBuforTowarow>(nullptr, baza.get());
    // The buffer is filled only after all the inserts, because it answers from the goods it has
    // read; a goods row written later stays out until the next WczytajZmiany.
    bufor->WczytajZmiany(nullptr, nullptr);

    // The columns declared here exist in every result, filled or not, so an unrequested one reads
    // NULL. Columns missing from these lists, such as Skrot or Kategoria, appear only when the
    // buffer adds them.
    for (const char* n : {"TowId", "AsId", "JMId", "KatId", "TypTowaru", "Aktywny", "KtoryKod", "Precyzja",
                          "WartParam1", "UkrycNaKasie"})
      query.GetFields()->Add(n, mftInteger);
    for (const char* n : {"Nazwa", "Kod", "JM", "StareCeny"}) query.GetFields()->Add(n, mftString);
    for (const char* n : {"CenaEw", "CenaDet", "CenaHurt", "Marza", "Ilosc", "IloscZBlokada", "MinRabatZReki",
                          "MaxRabatZReki"})
      query.GetFields()->Add(n, mftExtended);
    // The whole statement is one parameter, and its value is the address of a conditions object.
    // The buffer reads the conditions through that pointer, so the object must be alive whenever
    // the query is opened.
    query.GetSQL()->SetText(":Warunki");
    query.SetLink(bufor.get());
    query.ParamByName("Warunki")->SetAsPointer(&warunki);
  }
  void TearDown() override {
    // The query is closed while the buffer it is linked to still exists, and the buffer goes
    // before the database connection it was built on.
    query.Close();
    bufor.reset();
    DbTest::TearDown();
  }
  // The TowIds of the rows, in order.
  std::string Wynik() {
    // Closing first makes Open run a new load, which is what brings changed conditions, columns or
    // warehouses into effect. The query stays open afterwards so that cells can be read; an empty
    // result gives an empty string.
    query.Close();
    query.Open();
    std::string s;
    for (query.First(); !query.GetEof(); query.Next())
      s += (s.empty() ? "" : ",") + std::to_string(query.FieldByName("TowId")->GetAsInteger());
    return s;
  }
  // Tells a column that is not in the result ("<brak>") from one that is there but holds NULL
  // ("<null>"); the column tests depend on that difference.
  std::string Tekst(const char* pole) {
    TMField* f = query.FindField(pole);
    if (!f) return "<brak>";
    return f->GetIsNull() ? "<null>" : f->GetAsString();
  }
  // Leaves the cursor on the item found, and Tekst reads from that row. When the item is absent
  // the cursor is at the end, so callers assert the result before reading cells.
  bool NaTowarze(int towId) {
    for (query.First(); !query.GetEof(); query.Next())
      if (query.FieldByName("TowId")->GetAsInteger() == towId) return true;
    return false;
  }
  std::unique_ptr<TTRVBuforTowarow> bufor;
  TKMQuery query;
  TTRVWarunkiListyTowarow warunki;
};

TEST_F(WyborTowarow, EachConditionSelectsTheGoodsItAsksFor) {
  // The conditions hold pointers to these sets, so the sets are declared outside the loop and
  // outlive each case.
  TVelSetOfIntegers dozwolone, wykluczone, dostawcy, kategorie, bezKategorii;
  for (int id : {1, 2, 3, 8}) dozwolone.Add(id);
  for (int id : {2, 3}) wykluczone.Add(id);
  for (int id : {3, 4, 9}) dostawcy.Add(id);
  kategorie.Add(2);
  // In a category set, -1 stands for goods whose KatId is NULL: items 3 to 7 here.
  bezKategorii.Add(-1);
  struct Przypadek {
    const char* opis;
    std::function<void(TTRVWarunkiListyTowarow&)> ustaw;
    const char* towary;
  };
  // Stock by item: 1 has 12.5, 9 has 4, 3 has 2 - 5 = -3, 2 has a row with 0, and 4 and 5 have no
  // row, which counts as 0. Services and PrePaid, items 6 and 7, pass both the "above 0" and the
  // "stock 0" status, but not "below 0".
  const Przypadek przypadki[] = {
      {"active", [](auto&) {}, "1,2,3,4,5,6,7,9"},
      {"all", [](auto& w) { w.Status = 10; }, "1,2,3,4,5,6,7,8,9"},
      {"inactive", [](auto& w) { w.Status = 9; }, "8"},
      {"stock above 0, services and PrePaid", [](auto& w) { w.Status = 1; }, "1,6,7,9"},
      {"stock 0", [](auto& w) { w.Status = 2; }, "2,4,5,6,7"},
      {"stock below 0", [](auto& w) { w.Status = 3; }, "3"},
      {"retail price changes",
       [](auto& w) {
         // This status goes by the values added per goods item. Items 3 and 8 have one, but 8 is
         // inactive, so 3 alone remains.
         w.Status = 4;
         w.DodWartosci.DodajLubNadpisz(3, false, 6.99);
         w.DodWartosci.DodajLubNadpisz(8, false, 7.99);
       },
       "3"},
      {"assortments",
       [](auto& w) {
         // The flag switches the condition on, not the contents of the set; that is why the next
         // case, with the flag and an empty set, selects nothing.
         w.FiltrAsortymentu = true;
         w.Asortymenty.Add(11);
         w.Asortymenty.Add(12);
       },
       "3,4,9"},
      {"assortment condition with no assortments", [](auto& w) { w.FiltrAsortymentu = true; }, ""},
      {"categories", [&](auto& w) { w.Kategorie = &kategorie; }, "2,9"},
      {"goods without a category", [&](auto& w) { w.Kategorie = &bezKategorii; }, "3,4,5,6,7"},
      {"allowed and excluded",
       [&](auto& w) {
         // Both sets apply together: {1, 2, 3, 8} without {2, 3} leaves 1 and 8, and 8 is
         // inactive.
         w.TowaryDozwolone = &dozwolone;
         w.TowaryWykluczone = &wykluczone;
       },
       "1"},
      {"supplier's goods", [&](auto& w) { w.TowaryDostawcy = &dostawcy; }, "3,4,9"},
      {"failing parameter conditions", [&](auto& w) { w.TowaryPozaWarunkami = &wykluczone; }, "1,4,5,6,7,9"},
      {"producer", [](auto& w) { w.ProducentId = 100; }, "1,3"},
      {"central goods (a blank code is none)", [](auto& w) { w.TylkoCentralne = true; }, "1"},
      {"no press, no packaging",
       [](auto& w) {
         // Items 3 and 4 go out as press, both having SledzPartii 1, and item 5 goes out as
         // packaging, having TypTowaru 1.
         w.Prasa = false;
         w.Opakowania = false;
       },
       "1,2,6,7,9"},
      {"only services and PrePaid",
       [](auto& w) {
         w.Zwykle = w.Prasa = w.Paliwa = w.Kartony = w.Winiety = w.Zestawy = false;
         w.Opakowania = false;
       },
       "6,7"},
      {"name fragment, any case, Polish letters", [](auto& w) { w.Kontekst = "CUKIER"; }, "1"},
      {"name fragment with Polish capitals", [](auto& w) { w.Kontekst = "ćw"; }, "2"},
      {"PKWiU prefix", [](auto& w) { w.KontekstPKWiU = " 10.39 "; }, "2,3"},
      {"PKWiU inside is no prefix", [](auto& w) { w.KontekstPKWiU = "39"; }, ""},
      {"VAT rate", [](auto& w) {
         // Rates are in hundredths of a percent, 2300 being 23 %. A separate flag is needed
         // because -1 is itself a rate, the exempt one, and cannot mean "no condition".
         w.FiltrStawki = true;
         w.Stawka = 2300;
       }, "3,6,7,9"},
      {"VAT exempt", [](auto& w) {
         w.FiltrStawki = true;
         w.Stawka = -1;
       }, "5"},
      {"article", [](auto& w) { w.ArtId = 7; }, "3"},
      {"hidden on tills", [](auto& w) { w.UkrycNaKasie = 1; }, "2"},
      {"visible on tills", [](auto& w) { w.UkrycNaKasie = 2; }, "1,3,4,5,6,7,9"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each case starts from default conditions, so nothing set by one case reaches the next.
    TTRVWarunkiListyTowarow w;
    p.ustaw(w);
    query.ParamByName("Warunki")->SetAsPointer(&w);
    EXPECT_EQ(Wynik(), p.towary);
    // Closed before w goes out of scope, since the parameter holds its address.
    query.Close();
  }
}

TEST_F(WyborTowarow, StockSumsOnlyTheChosenWarehousesFromTheNextLoad) {
  warunki.Status = 1;
  EXPECT_EQ(Wynik(), "1,6,7,9");
  TVelSetOfIntegers magazyny;
  magazyny.Add(1);
  bufor->ZmienStanyDlaMagazynow(&magazyny);
  TVelSetOfIntegers spisane;
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&spisane), 1);
  EXPECT_TRUE(spisane.Contains(1));
  // Warehouse 1 alone: item 3 has 2 there, item 9 nothing.
  EXPECT_EQ(Wynik(), "1,3,6,7");
  // These two codes request Ilosc and IloscZBlokada. With warehouse 1 alone item 1 has 12.5, and
  // 12.5 - 3 blocked gives 9.5.
  warunki.KolumnyDoWyliczenia.set(16).set(17);
  Wynik();
  ASSERT_TRUE(NaTowarze(1));
  EXPECT_EQ(Tekst("Ilosc"), "12.5");
  EXPECT_EQ(Tekst("IloscZBlokada"), "9.5");
  // Chosen within a limit: only those in it are summed, the choice is kept
  // as given; none of them within the limit sums the limit's.
  TVelSetOfIntegers limit;
  limit.Add(2);
  magazyny.Add(2);
  bufor->ZmienStanyDlaMagazynow(&magazyny, &limit);
  // With false the choice comes back as given, {1, 2}; without it comes the set really summed,
  // here {2} after the limit. In warehouse 2 item 9 has 4 and item 3 has -5, hence 9 beside the
  // services.
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&spisane, false), 2);
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&spisane), 1);
  EXPECT_TRUE(spisane.Contains(2));
  EXPECT_EQ(Wynik(), "6,7,9");
  // The choice is now {1} and the limit {2}. They share nothing, so the limit itself is summed
  // instead of an empty set.
  magazyny.Remove(2);
  bufor->ZmienStanyDlaMagazynow(&magazyny, &limit);
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&spisane), 1);
  EXPECT_TRUE(spisane.Contains(2));
  // None chosen: all warehouses again.
  bufor->ZmienStanyDlaMagazynow(nullptr);
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&spisane), 0);
  EXPECT_EQ(Wynik(), "1,6,7,9");
}

TEST_F(WyborTowarow, RowsComeInTheOrderOfTheSortCodeWithTowIdBreakingTies) {
  // Item 20 repeats the name and net price of item 1 at another VAT rate, so the two tie by name
  // and by net price but not by gross price.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, CenaDet, Stawka, Zmiana) values (20, "
                "'Cukier biały 1 kg', 'X', 1, 3.49, 0, getdate())");
  bufor->WczytajZmiany(nullptr, nullptr);
  struct Przypadek {
    int kod;
    bool rosnaco;
    const char* towary;
  };
  // Descending order turns round the sort value but not the tie-break: by name, items 1 and 20
  // stay in that order both ways. In the gross case item 20 is 3.49, item 1 is 3.49 * 1.05 = 3.66
  // and item 4 is 3.50 * 1.08 = 3.78.
  const Przypadek przypadki[] = {
      {0, true, "1,2,3,4,5,6,7,9,20"},
      {0, false, "20,9,7,6,5,4,3,2,1"},
      // Polish order: C, Ć, D, G; equal names by TowId.
      {5, true, "5,1,20,9,2,7,3,4,6"},
      {5, false, "6,4,3,7,2,9,1,20,5"},
      // Net retail price; item 20 (3.49 at 0 %) ties with item 1.
      {28, true, "5,9,6,1,20,4,2,3,7"},
      // Gross: item 1 at 5 % goes above item 20 at 0 % and item 4's 3.50 at 8 %.
      {29, true, "5,9,6,20,1,4,2,3,7"},
      // Stock over all warehouses; no row counts as 0.
      {39, true, "3,2,4,5,6,7,20,9,1"},
      // Assortment names, goods without one first.
      {1, true, "6,7,20,4,3,9,1,2,5"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.kod);
    // The parameter still points at this member from SetUp, so changing it in place is enough for
    // the next load.
    warunki.KodSortowania = p.kod;
    warunki.Rosnaco = p.rosnaco;
    EXPECT_EQ(Wynik(), p.towary);
  }
}

TEST_F(WyborTowarow, TheSoughtItemsRowIsWrittenBack) {
  warunki.KodSortowania = 5;
  warunki.SzukanyTowId = 3;
  // Starts at a value the load could not give, so that the write can be seen.
  warunki.WierszPozycji = 99;
  EXPECT_EQ(Wynik(), "5,1,9,2,7,3,4,6");
  // Rows count from 0: five items (5, 1, 9, 2, 7) stand before item 3.
  EXPECT_EQ(warunki.WierszPozycji, 5);
  // An item outside the result: -1.
  warunki.SzukanyTowId = 8;
  Wynik();
  EXPECT_EQ(warunki.WierszPozycji, -1);
}

TEST_F(WyborTowarow, OnlyTheRequestedColumnsAreFilled) {
  warunki.Status = 10;
  Wynik();
  ASSERT_TRUE(NaTowarze(1));
  // Always: the row's own data, the main code, the unit's precision and the
  // old prices.
  EXPECT_EQ(Tekst("Nazwa"), "Cukier biały 1 kg");
  EXPECT_EQ(Tekst("KtoryKod"), "-1");
  EXPECT_EQ(Tekst("Precyzja"), "3");
  EXPECT_EQ(Tekst("CenaDet"), "3.49");
  EXPECT_EQ(Tekst("CenaHurt"), "3.2");
  // SetUp does not declare ArtId, so NULL rather than "<brak>" shows that the buffer adds this
  // column without being asked; item 1 simply has no article.
  EXPECT_EQ(Tekst("ArtId"), "<null>");
  // Not asked for: NULL, and no extra column.
  for (const char* n : {"CenaEw", "Marza", "JM", "Ilosc", "IloscZBlokada", "MinRabatZReki", "WartParam1",
                        "UkrycNaKasie"})
    EXPECT_EQ(Tekst(n), "<null>") << n;
  for (const char* n : {"Skrot", "Asortyment", "Kategoria", "NazwaProducenta", "ArtNazwa"})
    EXPECT_EQ(Tekst(n), "<brak>") << n;
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_EQ(Tekst("StareCeny"), "5;S;6.49;0;0;0");

  // Asked for: each filled; the extra text columns are added.
  bufor->ZmienWartosciKtoregoParametru(0, 50);
  // Index 0 feeds the WartParam1 column; an index with no parameter chosen answers -1.
  EXPECT_EQ(bufor->WartosciKtoregoParametru(0), 50);
  EXPECT_EQ(bufor->WartosciKtoregoParametru(1), -1);
  for (int kod : {0, 4, 18, 21, 22, 27, 28, 29, 31, 32}) warunki.KolumnyDoWyliczenia.set(kod);
  Wynik();
  ASSERT_TRUE(NaTowarze(1));
  EXPECT_EQ(Tekst("CenaEw"), "2.1");
  EXPECT_EQ(Tekst("Marza"), "0.4");
  EXPECT_EQ(Tekst("JM"), "kg");
  EXPECT_EQ(Tekst("Skrot"), "CUKIER");
  EXPECT_EQ(Tekst("Asortyment"), "Spożywcze");
  EXPECT_EQ(Tekst("Kategoria"), "Cukry");
  EXPECT_EQ(Tekst("NazwaProducenta"), "Cukrownia Łapy S.A.");
  // The two discount limits are the third and fourth parts of item 1's Rezerwa2, '0;0;0.05;0.15'.
  EXPECT_EQ(Tekst("MinRabatZReki"), "0.05");
  EXPECT_EQ(Tekst("MaxRabatZReki"), "0.15");
  EXPECT_EQ(Tekst("UkrycNaKasie"), "0");
  // No value of its own: the category's default.
  EXPECT_EQ(Tekst("WartParam1"), "7");
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_EQ(Tekst("WartParam1"), "3");
  ASSERT_TRUE(NaTowarze(3));
  EXPECT_EQ(Tekst("ArtNazwa"), "Słoiki 300 g");
  EXPECT_EQ(Tekst("ArtId"), "7");
  // A category without the parameter: nothing.
  ASSERT_TRUE(NaTowarze(9));
  EXPECT_EQ(Tekst("WartParam1"), "<null>");

  // Column -1: the parameter column stays empty although asked for.
  bufor->ZmienWartosciKtoregoParametru(0, -1);
  Wynik();
  // Item 2 is used because it has its own value 3, so NULL here can only come from the column
  // being switched off.
  ASSERT_TRUE(NaTowarze(2));
  EXPECT_EQ(Tekst("WartParam1"), "<null>");
}

TEST_F(WyborTowarow, TheLoadTextsGoToTheCallbackWithItsWindow) {
  std::vector<std::pair<void*, std::string>> teksty;
  // Only the address matters: the buffer hands it back to the callback untouched, and the test
  // compares it.
  int okno = 0;
  warunki.Status = 1;
  warunki.OknoPostepu = &okno;
  warunki.PostepWczytywania = [&](void* o, const AnsiString& t) { teksty.emplace_back(o, t); };
  Wynik();
  ASSERT_FALSE(teksty.empty());
  EXPECT_EQ(teksty.front().second, "Wczytywanie stanów magazynowych");
  // The closing text counts the rows of the result, here items 1, 6, 7 and 9.
  EXPECT_EQ(teksty.back().second, "Wczytano towarów: 4");
  for (auto& [o, t] : teksty) EXPECT_EQ(o, &okno) << t;
}

// Needs no database: the container maps a goods id to a value. The second argument decides what
// happens to an id already present: false overwrites it (13 becomes 12.5), true keeps it. An id
// not yet present is added either way, so 5 and 6 make a count of 2.
TEST(DodWartosciWynikuListyTowarow, AddsOverwritesOrKeepsAndClears) {
  TTRVDodWartosciWynikuListyTowarow d;
  Extended x = 0;
  EXPECT_FALSE(d.Znajdz(5, x));
  d.DodajLubNadpisz(5, false, 13.0L);
  d.DodajLubNadpisz(5, false, 12.5L);
  ASSERT_TRUE(d.Znajdz(5, x));
  EXPECT_EQ(x, 12.5L);
  d.DodajLubNadpisz(5, true, 1.0L);
  d.Znajdz(5, x);
  EXPECT_EQ(x, 12.5L);
  d.DodajLubNadpisz(6, true, 1.0L);
  EXPECT_EQ(d.GetIlosc(), 2);
  d.Wyczysc();
  EXPECT_EQ(d.GetIlosc(), 0);
  EXPECT_FALSE(d.Znajdz(5, x));
}

}  // namespace
