// The goods record's details on a database built from schema/: stock per
// warehouse, the free central code, extra codes and their deletion,
// parameter values, suppliers, the texts in Notatki and the change test.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs the goods record's detail reads and writes against a real test database and checks them
// through the record's methods, its datasets and SQL read back from the tables. The fixture seeds
// three items, three warehouses and two stock rows, then Towar(id) builds a record in the shared
// field t. Another Towar call replaces that record, so what the new one reads comes from the
// database and not from the state of the old one. User rights and settings are put in place before
// the record is built. The extra code tests add rows on top of this fixture, while the local code
// tests use scripted message boxes instead. Numbers are compared within 1e-9, because binary
// fractions such as 4.35 are not exact.
#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

namespace {

// The seeded rows are chosen to differ: item 10 has stock in warehouses 3 and 5 but none in 7,
// item 11 is of type 2, and item 12 has no stock rows. Many expected values below rest on this, so
// a row added here can shift counts and sums in several tests.
class SzczegolyTowaru : public trvtest::WykazyDbTest {
protected:
  // DbTest::SetUp is called directly instead of the one of WykazyDbTest, and UtworzWykazy follows
  // the inserts, so the rows already exist when wykazy is created.
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Napoje')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
    // The third part of Rezerwa1 is the code for orders. It is written in small letters for item
    // 10, which CodeForOrdersFollowsTheExtraCodes relies on.
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId, TypTowaru, CenaEw, Rezerwa1, Zmiana) values"
                  " (10, 'Sok jabłkowy 1 l', '5900001000012', 3, 1, 0, 4.5, '0;1;abc', 45000.5),"
                  " (11, 'Usługa dowozu', 'DOWOZ', 3, 1, 2, 0, '0;1;abc', 45000.5),"
                  " (12, 'Sok pomarańczowy 1 l', '5900001000036', 3, 1, 0, 3.2, '0;1;xyz', 45000.5)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (3, 'Magazyn główny'), (5, 'Hurtownia Zamość'),"
                  " (7, 'Sklep Rynek')");
    // One reservation is positive and one negative, so that reading a single warehouse and summing
    // the reservations give visibly different results: 12.5 + 2 = 14.5 for warehouse 3, 4 for
    // warehouse 5, and 2 - 1.5 = 0.5 in the sum.
    baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag, StanMin, StanMax) values"
                  " (10, 3, 12.5, 2, 4.10, 1, 20), (10, 5, 4, -1.5, 4.35, 0, 0)");
    UtworzWykazy();
    Ustaw({{31, "3"}, {32, "1"}, {26, "23"}});
  }
  void TearDown() override {
    // The record was built on wykazy.get(), so it has to go before the base class takes the lists
    // and the database down.
    t.reset();
    WykazyDbTest::TearDown();
  }
  // Builds a fresh record and loads the item; a negative id skips the load and leaves a new,
  // unsaved item. The pointer returned belongs to t and dangles after the next call.
  TDmTRVTowar* Towar(int towId) {
    // Releases the old record before the new one is built; the assignment alone would let both
    // exist for a moment on the same lists.
    t.reset();
    t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    if (towId >= 0) t->Wczytaj(towId);
    return t.get();
  }
  // std::stoi throws when the text does not begin with a number, so a query used here has to give
  // one, as count(*) does.
  int Liczba(const std::string& sql) { return std::stoi(Tekst(sql)); }
  // Links the current user to the given warehouses. The links are inserted first, then the user's
  // data is refreshed to pick them up, and setting 51 is switched on last. The tests call it
  // before Towar, so the record is built with the restriction in force.
  void MagazynyUzytkownika(const std::vector<int>& magazyny) {
    for (int m : magazyny)
      baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (" + std::to_string(baza->GetUzId()) +
                    ", 2000, " + std::to_string(m) + ")");
    baza->OdswiezDaneUzytkownika();
    Ustaw({{51, "1"}});
  }

  TDataModulePtr<TDmTRVTowar> t;
};

// The free code is the prefix and the lowest unused number, padded to six digits. Codes may come
// in any order, and those not made of the prefix and six digits are passed over.
TEST_F(SzczegolyTowaru, FreeCentralCodeFillsTheFirstGap) {
  struct Przypadek {
    const char* prefix;
    std::vector<const char*> kody;
    const char* wynik;
  };
  // Two rows show how a longer code counts. P000007X begins with P000007 and so occupies number 7:
  // with 1 to 6 taken as well, the answer is P000008. P00012A has a letter within the six digits
  // and occupies nothing. With an empty prefix P000003 does not match, so 000003 stays free.
  const Przypadek przypadki[] = {
      {"P", {"P000001", "P000002", "P000005"}, "P000003"},
      {"P", {"P000004", "P000002", "P000001", "P000003"}, "P000005"},
      {"P", {}, "P000001"},
      {"P", {"P000001", "P00012A", "P12", "P000002"}, "P000003"},
      {"P", {"P000001", "P000002", "P000007X"}, "P000003"},
      {"P", {"P000001", "P000002", "P000003", "P000004", "P000005", "P000006", "P000007X"}, "P000008"},
      {"", {"000001", "000002", "P000003", "000004"}, "000003"},
      {"P", {"P999998"}, "P000001"},
      {"", {"X1"}, "000001"},
  };
  for (const auto& p : przypadki) {
    // Ids from 100 up belong to the cases; the fixture's items 10 to 12 stay.
    baza->ExecSQL("delete from Towar where TowId >= 100");
    int id = 100;
    for (const char* k : p.kody)
      baza->ExecSQL("insert into Towar (TowId, Nazwa, CKU) values (" + std::to_string(id++) + ", 'Towar', '" + k + "')");
    Ustaw({{230, p.prefix}});
    // The question mark shows whether the call wrote its result: a value left untouched would
    // differ from any expected code, the empty one included.
    AnsiString cku = "?";
    Towar(-1)->PodajWolneCKU(cku);
    EXPECT_EQ(cku, p.wynik) << p.prefix << " " << p.kody.size();
  }
  // Every number up to 999998 taken: none is left.
  baza->ExecSQL("delete from Towar where TowId >= 100");
  // Pads in SQL by cutting from the left: for x = 12 the text 00000012 is read from its third
  // character, which gives 000012 and the code P000012.
  baza->ExecSQL("with recursive n(x) as (select 1 union all select x + 1 from n where x < 999998)"
                " insert into Towar (TowId, Nazwa, CKU) select 100 + x, 'T', 'P' || substr('000000' || x, length('' || x) + 1) from n");
  Ustaw({{230, "P"}});
  AnsiString cku = "?";
  Towar(-1)->PodajWolneCKU(cku);
  // P999999 is not in the table, yet the answer is empty, so 999998 is the last number given out.
  EXPECT_EQ(cku, "");
}

// Attaches the record's two sorting handlers to a separate query, so the order can be tested on
// chosen texts without items in the table.
TEST_F(SzczegolyTowaru, CentralCodesSortWithoutRegardToCase) {
  TKMQuery q;
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select 'b2' as CKU union all select 'a10' union all select ' A09' union all select 'A10'");
  q.Open();
  // The handlers below are methods of the record, so one must exist before the sort calls them.
  // The lambdas look t up when they run, not when they are assigned.
  Towar(-1);
  q.OnCacheCurrentValue = [this](TMCustomDataSet* s) { t->QCKUCacheCurrentValue(s); };
  q.OnCompareCurrentValue = [this](TMCustomDataSet* s, unsigned char& r) { t->QCKUCompareCurrentValue(s, r); };
  q.QuickSort();
  std::vector<std::string> kody;
  for (q.First(); !q.GetEof(); q.Next()) kody.push_back(q.FieldByName("CKU")->GetAsString());
  EXPECT_EQ(kody, (std::vector<std::string>{" A09", "a10", "A10", "b2"}));
  // Positions count from 0, so after the sort 1 is a10 and 2 is A10. One is cached, the other
  // compared with it, and the answer 1 is what two codes differing just in case give. The start
  // value 9 would reveal a result that was never written.
  q.SetPosition(1);
  t->QCKUCacheCurrentValue(&q);
  q.SetPosition(2);
  unsigned char wynik = 9;
  t->QCKUCompareCurrentValue(&q, wynik);
  EXPECT_EQ(wynik, 1);
}

TEST_F(SzczegolyTowaru, StockPerWarehouseWithReservationsAndPrices) {
  Towar(10);
  // Warehouse -1 answers 0 without opening QStany. This has to come first, since the reads that
  // follow open the query and the check for an inactive one would then fail.
  EXPECT_LICZBA(t->GetStanMagazynu(-1, true), 0);
  EXPECT_FALSE(t->QStany->GetActive());
  EXPECT_LICZBA(t->GetStanMagazynu(3, false), 12.5);
  EXPECT_LICZBA(t->GetStanMagazynu(3, true), 14.5);
  // A negative reservation adds nothing to one warehouse, but counts in the sum.
  EXPECT_LICZBA(t->GetStanMagazynu(5, true), 4);
  EXPECT_LICZBA(t->GetBlokadaRazem(), 0.5);
  // The warehouse without an Istw row: listed, NULL stock, reads 0.
  ASSERT_EQ(t->QStany->GetCount(), 3);
  // Rows are ordered by warehouse name, so Sklep Rynek comes last, after Hurtownia Zamość and
  // Magazyn główny.
  t->QStany->Last();
  EXPECT_EQ(t->QStany->FieldByName("Nazwa")->GetAsString(), "Sklep Rynek");
  EXPECT_TRUE(t->QStany->FieldByName("StanMag")->GetIsNull());
  EXPECT_LICZBA(t->GetStanMagazynu(7, true), 0);
  // 12.5 + 4, with the NULL stock of the third warehouse counted as 0.
  EXPECT_LICZBA(t->GetStanRazem(), 16.5);
  // The stock rows hold 4.10 and 4.35, so 4.5 is the item's own CenaEw, which takes part in the
  // maximum.
  EXPECT_LICZBA(t->GetCenaMagMax(), 4.5);
  EXPECT_LICZBA(t->GetCenaMag(5), 4.35);
  EXPECT_LICZBA(t->GetCenaMag(7), 0);
  // A new item lists the warehouses without stock.
  Towar(-1)->OtworzStany();
  EXPECT_EQ(t->QStany->GetCount(), 3);
  EXPECT_LICZBA(t->GetStanRazem(), 0);
}

// Warehouse 5 holds 4 pieces, but the user is linked to 3 and 7. Its stock reads as 0 and is
// missing from the total, which is 12.5 and not 16.5.
TEST_F(SzczegolyTowaru, RestrictedUserSeesOnlyTheirWarehouses) {
  MagazynyUzytkownika({3, 7});
  Towar(10);
  EXPECT_LICZBA(t->GetStanMagazynu(5, false), 0);
  ASSERT_EQ(t->QStany->GetCount(), 2);
  EXPECT_LICZBA(t->GetStanRazem(), 12.5);
}

// The reads for computations pass the user's warehouses: a warehouse left
// out of the shown rows is read from the item's stock rows.
TEST_F(SzczegolyTowaru, ReadsForComputationsPassTheUsersWarehouses) {
  MagazynyUzytkownika({3, 7});
  Towar(10);
  // The filtered getters give 0 for a hidden warehouse, the same answer as for one without stock;
  // a computation that needs the true figure has to use the BezFiltra variants.
  EXPECT_LICZBA(t->GetStanMagazynu(5, false), 0);
  EXPECT_LICZBA(t->GetCenaMag(5), 0);
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(5, false), 4);
  // A negative reservation adds nothing, as for a shown warehouse.
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(5, true), 4);
  EXPECT_LICZBA(t->GetCenaMagBezFiltra(5), 4.35);
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(3, true), 14.5);
  EXPECT_LICZBA(t->GetCenaMagBezFiltra(3), 4.10);
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(7, true), 0);
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(-1, true), 0);
  // Reading the hidden warehouse adds no row to the shown ones: QStany still lists 3 and 7.
  ASSERT_EQ(t->QStany->GetCount(), 2);
  // Another item reads its own rows.
  Towar(12);
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(5, false), 0);
  EXPECT_LICZBA(t->GetCenaMagBezFiltra(5), 0);
  Towar(-1);
  EXPECT_LICZBA(t->GetStanMagazynuBezFiltra(5, false), 0);
}

// A new item's stock rows outside the user's warehouses are written by its
// save; reading them afterwards gives what was written, not the empty rows
// of the item before it had an id.
TEST_F(SzczegolyTowaru, HiddenWarehouseRowsOfANewItemAreReadAfterItsSave) {
  // Warehouse 5 stays outside the user's list, so its row can be reached just by the BezFiltra
  // read.
  MagazynyUzytkownika({3, 7});
  Towar(-1)->SetNazwa("Sok wiśniowy 1 l");
  t->SetKod("5900004000011");
  t->SetCenaEw(6.5);
  // This read before the save matters: it makes the record look for stock rows while there are
  // none, and that empty result must not survive Zapisz.
  EXPECT_LICZBA(t->GetCenaMagBezFiltra(5), 0);
  t->Zapisz();
  // The new stock rows take their price from CenaEw, 6.5, both in the hidden warehouse 5 and in
  // the shown warehouse 3.
  EXPECT_LICZBA(t->GetCenaMagBezFiltra(5), 6.5);
  EXPECT_LICZBA(t->GetCenaMagBezFiltra(3), 6.5);
}

// Gives the user 300 warehouses with ids 100 to 399, so both the number of them and the ids go
// past what one byte can hold.
TEST_F(SzczegolyTowaru, MoreThan255WarehousesAreAllKept) {
  std::vector<int> magazyny;
  for (int m = 100; m < 400; ++m) {
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(m) + ", 'Magazyn " +
                  std::to_string(m) + "')");
    magazyny.push_back(m);
  }
  // The stock is put in the last warehouse, which would be the first to vanish if the list were
  // cut short.
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, BlokadaMag) values (10, 399, 8, 0)");
  MagazynyUzytkownika(magazyny);
  Towar(10);
  EXPECT_LICZBA(t->GetStanMagazynu(399, false), 8);
  EXPECT_EQ(t->QStany->GetCount(), 300);
  // The fixture's warehouses 3 and 5 are not among the user's, so their 16.5 pieces stay out of
  // the sum.
  EXPECT_LICZBA(t->GetStanRazem(), 8);
}

// Compares the whole text, line breaks included. The last argument selects the form of the join: 0
// gives the old *= operator. The set of warehouses becomes the in list.
TEST_F(SzczegolyTowaru, StockStatementForTheOldOuterJoin) {
  TVelSetOfIntegers magazyny;
  magazyny.Add(3);
  magazyny.Add(7);
  EXPECT_EQ(ZapytanieOStany(10, &magazyny, 0),
            "select M.MagId, M.Nazwa, I.StanMag, I.BlokadaMag, I.CenaMag, I.StanMin, I.StanMax\r\n"
            "from Magazyn M, Istw I\r\n"
            "where M.MagId *= I.MagId\r\n"
            "and I.TowId = 10\r\n"
            "and   M.MagId in (\r\n 3, 7)\r\n"
            "order by M.Nazwa asc");
  // For a new item the stock table is not joined and its columns are left out. A null set means no
  // restriction to warehouses.
  EXPECT_EQ(ZapytanieOStany(-1, nullptr, 1), "select M.MagId, M.Nazwa\r\nfrom Magazyn M\r\norder by M.Nazwa asc");
}

TEST_F(SzczegolyTowaru, ArticleNameThroughTheArticleElement) {
  baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (4, 'Sok jabłkowy')");
  baza->ExecSQL("update Towar set ArtId = 4 where TowId = 10");
  // Article 9 has no row in Artykul. Item 12 therefore shows the text for a failed lookup, while
  // item 11, which has no article, gives an empty name.
  baza->ExecSQL("update Towar set ArtId = 9 where TowId = 12");
  struct Przypadek {
    int towId;
    const char* nazwa;
  };
  for (const auto& p : {Przypadek{10, "Sok jabłkowy"}, Przypadek{12, "<błąd odczytu>"}, Przypadek{11, ""}}) {
    AnsiString nazwa = "?";
    Towar(p.towId)->GetNazweArtykulu(nazwa);
    EXPECT_EQ(nazwa, p.nazwa) << p.towId;
  }
  // Without the stock's unit element nothing is looked up.
  AnsiString jm = "?";
  // t still holds item 11 from the last pass of the loop. It has unit 1, whose row says szt and
  // precision 0, but the name comes back empty and the precision falls back to 3.
  t->GetNazweJM(jm);
  EXPECT_EQ(jm, "");
  EXPECT_EQ(t->GetPrecyzjeJM(), 3);
}

// ------------------------------------------------------------ extra codes

class KodyDodatkowe : public SzczegolyTowaru {
protected:
  void SetUp() override {
    SzczegolyTowaru::SetUp();
    // Kolejnosc puts item 10's codes at positions 0, 1 and 2, which the tests use as indexes.
    // TypKodu -1 marks the first as given by the head office. The code of item 11 is there to show
    // that a service does not get its codes listed.
    baza->ExecSQL("insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie, TypKodu) values"
                  " (10, '2000000000015', 'SOK JABL 6', 1, 2, 12, 6, -1),"
                  " (10, 'ABC', 'SOK JABL ABC', 2, 1, 0, 1, 0),"
                  " (10, '2000000000022', 'SOK JABL 12', 3, 1, 0, 12, 0),"
                  " (11, 'DOWOZ2', 'DOWOZ 2', 1, 1, 0, 0, 0)");
  }
  // Reads the stored field straight from the dataset, past the getters, so a value corrected just
  // while reading would not pass for a corrected write. It moves the current row of QDodKody.
  int PoleKodu(int i, const char* pole) {
    t->QDodKody->SetPosition(i);
    return t->QDodKody->FieldByName(pole)->GetAsInteger();
  }
};

TEST_F(KodyDodatkowe, NewItemAndServiceHaveNoCodes) {
  Towar(-1);
  EXPECT_EQ(t->GetIloscKodowDod(), 0);
  EXPECT_TRUE(t->QDodKody->GetActive());
  // A new item's codes are opened as an empty set with no SQL behind it, so the dataset is active
  // and can take rows without a query being sent.
  EXPECT_TRUE(t->QDodKody->GetOpenEmpty());
  EXPECT_EQ(t->QDodKody->GetSQL()->GetText(), "");
  t->OtworzWartosciParametrow();
  EXPECT_TRUE(t->QWartosci->GetIsEmpty());

  Towar(11);
  // KodDod does hold DOWOZ2 for this item, but an item of type 2 reports no codes. Index 0 is then
  // out of range: the quantity answers 1 and the code is cleared to an empty text.
  EXPECT_EQ(t->GetIloscKodowDod(), 0);
  EXPECT_LICZBA(t->GetIleWKodzieDod(0), 1);
  AnsiString kod = "?";
  t->GetKodDod(0, kod);
  EXPECT_EQ(kod, "");
}

TEST_F(KodyDodatkowe, GettersAndSettersBringValuesIntoRange) {
  Towar(10);
  ASSERT_EQ(t->GetIloscKodowDod(), 3);
  AnsiString kod, skrot;
  t->GetKodDod(1, kod);
  t->GetSkrotKoduDod(0, skrot);
  EXPECT_EQ(kod, "ABC");
  EXPECT_EQ(skrot, "SOK JABL 6");
  EXPECT_EQ(t->GetPrefPLUKoduDod(0), 12);
  EXPECT_EQ(t->GetPoziomCenKoduDod(0), 2);
  EXPECT_LICZBA(t->GetIleWKodzieDod(2), 12);
  // An index past the end or below zero raises nothing; the getters answer with the defaults,
  // price level 1 and quantity 1.
  EXPECT_EQ(t->GetPoziomCenKoduDod(7), 1);
  EXPECT_LICZBA(t->GetIleWKodzieDod(-1), 1);

  // Level 7, prefix -4 and quantity 0 are out of range, and the row ends up with 1, 0 and 1. The
  // last argument, false, leaves out the check for codes of the head office.
  t->SetPoziomCenKoduDod(1, 7, false);
  t->SetPrefPLUKoduDod(1, -4, false);
  t->SetIleWKodzieDod(1, 0, false);
  EXPECT_EQ(PoleKodu(1, "PoziomCen"), 1);
  EXPECT_EQ(PoleKodu(1, "PrefPLU"), 0);
  EXPECT_EQ(PoleKodu(1, "IleWKodzie"), 1);
  // The prefix has an upper limit as well: 1234567 is stored as 999999.
  t->SetPrefPLUKoduDod(2, 1234567, false);
  EXPECT_EQ(PoleKodu(2, "PrefPLU"), 999999);
  // A code loaded from the database stays a saved one after its fields change. Index 3 lies past
  // the three codes and answers false.
  EXPECT_TRUE(t->CzyKodDodZapisany(2));
  EXPECT_FALSE(t->CzyKodDodZapisany(3));
}

// The check needs three things at once: the last argument true, the head office managing goods,
// and a code it gave. The test takes them away one after another.
TEST_F(KodyDodatkowe, CodeOfTheHeadOfficeIsRefusedWhileItManagesGoods) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  Towar(10);
  // A plain try block is used because the error's number and its detail text, which quotes the
  // code, are both examined. FAIL guards against a call that raises nothing.
  try {
    t->SetPrefPLUKoduDod(0, 55, true);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2933);
    AnsiString komunikat, opis;
    e.GetTekstyBledu(komunikat, opis);
    EXPECT_EQ(opis, "Nie można modyfikować kodu dodatkowego \"2000000000015\" nadanego dla towaru w centrali");
  }
  // A refused change must leave the row as it was, so the prefix is still 12.
  EXPECT_EQ(PoleKodu(0, "PrefPLU"), 12);
  EXPECT_THROW(t->UsunKodDod(0, true), ETRVWDError);
  EXPECT_EQ(t->GetIloscKodowDod(), 3);
  // A code the shop gave may change; without the check the head office's too.
  t->SetPrefPLUKoduDod(1, 55, true);
  EXPECT_EQ(PoleKodu(1, "PrefPLU"), 55);
  t->SetPrefPLUKoduDod(0, 56, false);
  EXPECT_EQ(PoleKodu(0, "PrefPLU"), 56);
  // The head office not managing goods: no check.
  wykazy->KontrolaCentralna->ZarzTowK = false;
  // The same record is used after the flag changed, so the flag is looked at when the call is
  // made, not when the item is loaded.
  t->UsunKodDod(0, true);
  EXPECT_EQ(t->GetIloscKodowDod(), 2);
}

// Item 10 has abc as its code for orders and gets ABC, the spelling of its extra code. Item 12 has
// zzz and no extra codes, so the text is cleared. Item 11 is a service whose extra code is not
// listed, so it ends up empty too.
TEST_F(KodyDodatkowe, CodeForOrdersFollowsTheExtraCodes) {
  baza->ExecSQL("update Towar set Rezerwa1 = '0;1;zzz' where TowId = 12");
  struct Przypadek {
    int towId;
    const char* wynik;
  };
  for (const auto& p : {Przypadek{10, "ABC"}, Przypadek{12, ""}, Przypadek{11, ""}}) {
    Towar(p.towId)->PoprawKodDlaZamowien();
    AnsiString kod = "?";
    t->GetKodDlaZamowien(kod);
    EXPECT_EQ(kod, p.wynik) << p.towId;
  }
}

TEST_F(KodyDodatkowe, DeletingKeepsTheCodesATillHolds) {
  // The first code went to a till with this item, the third with another one.
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (10, 1, 0, '2000000000015'),"
                " (12, 2, 1, '2000000000022'), (12, 3, -1, 'ABC')");
  Towar(10);
  ASSERT_EQ(t->GetIloscKodowDod(), 3);
  // The first code counts as sent. ABC does not, although KasTow has it, because that row carries
  // FlagaExp -1.
  EXPECT_TRUE(t->CzyKodDodWyslany(0));
  EXPECT_FALSE(t->CzyKodDodWyslany(1));
  // Deletes from the end, so the indexes of the codes still to be removed do not shift.
  t->UsunKodDod(2, false);
  t->UsunKodDod(1, false);
  t->UsunKodDod(0, false);
  EXPECT_TRUE(t->CzyZmieniony());
  // The table is examined after ApplyUpdates, which writes the pending deletions. Two of the three
  // codes survive it, the ones a till holds, even where the till got the code with item 12.
  t->QDodKody->ApplyUpdates(4);
  EXPECT_EQ(Tekst("select group_concat(Kod, ' ') from (select Kod from KodDod where TowId = 10 order by Kolejnosc)"),
            "2000000000015 2000000000022");
  // The code really deleted leaves one entry in the change register, with its text and the item's
  // id; the two codes kept leave none.
  EXPECT_EQ(Tekst("select Opis || '/' || Tabela || '/' || Id from RejestrZmian where Kod = 217"), "ABC/9/10");
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 217"), 1);
}

// A row in KasTow is not enough. Item 10 has two rows, both with FlagaExp -1, and counts as not
// sent; item 12 has one with 0, and that single till decides. Item 11 has no rows.
TEST_F(KodyDodatkowe, ItemSentToTills) {
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (10, 1, -1, ''), (10, 2, -1, ''),"
                " (12, 1, -1, ''), (12, 2, 0, '5900001000036')");
  EXPECT_FALSE(CzyTowarWyslanyNaKasy(baza.get(), 10));
  EXPECT_TRUE(CzyTowarWyslanyNaKasy(baza.get(), 12));
  EXPECT_FALSE(CzyTowarWyslanyNaKasy(baza.get(), 11));
}

// ------------------------------------------------------------ parameter values and suppliers

TEST_F(SzczegolyTowaru, ParameterValuesOutsideTheSetGo) {
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (10, 1, 4), (10, 2, 7), (10, 3, 1), (10, 5, 9)");
  Towar(10);
  EXPECT_EQ(t->GetWartoscParametru(3), 1);
  // The set names the parameters to keep: of 1, 2, 3 and 5 the values for 1 and 3 are removed.
  TVelSetOfIntegers zbior;
  zbior.Add(2);
  zbior.Add(5);
  t->UsunParametrySpozaZbioru(&zbior);
  TVelSetOfIntegers parametry;
  t->GetParametry(&parametry);
  ASSERT_EQ(parametry.GetCount(), 2);
  EXPECT_TRUE(parametry.Contains(2));
  EXPECT_TRUE(parametry.Contains(5));
  // Starts at -1 to show that a failed search also writes its output, setting it to 0.
  int w = -1;
  EXPECT_FALSE(t->ZnajdzWartoscParametru(3, w));
  EXPECT_EQ(w, 0);
  // The first call adds a row for parameter 8, the second changes that row, so the count goes from
  // 2 to 3 and stays there.
  t->SetWartoscParametru(8, 3);
  EXPECT_EQ(t->QWartosci->GetCount(), 3);
  t->SetWartoscParametru(8, 4);
  EXPECT_EQ(t->QWartosci->GetCount(), 3);
  EXPECT_EQ(t->GetWartoscParametru(8), 4);
  EXPECT_EQ(t->GetWartoscParametru(5), 9);
}

TEST_F(SzczegolyTowaru, SuppliersAreTheActiveOnesByName) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values"
                " (1, 'Zakłady Sadownicze Łącko', 1, 1), (2, 'Agros Nova', 1, 1), (3, 'Hortex', 1, 0),"
                " (4, 'Tymbark', 1, 1)");
  // Each supplier covers one rule: 3 is inactive and 4 supplies another item, so both drop out,
  // and the names of 1 and 2 sort opposite to their ids.
  baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak) values (1, 10, 4.2), (2, 10, 4.4), (3, 10, 4.0),"
                " (4, 12, 3.0)");
  TDmTRVListaKontrahentow* dostawcy = Towar(10)->GetDostawcy();
  // A second call returns the same list object instead of building another.
  EXPECT_EQ(t->GetDostawcy(), dostawcy);
  std::vector<std::string> nazwy;
  TKMQuery* q = dostawcy->Query;
  for (q->First(); !q->GetEof(); q->Next()) nazwy.push_back(q->FieldByName("Nazwa")->GetAsString());
  EXPECT_EQ(nazwy, (std::vector<std::string>{"Agros Nova", "Zakłady Sadownicze Łącko"}));
  // Towar(-1) destroys the record the earlier list came from, so dostawcy and q must not be used
  // after this line.
  EXPECT_TRUE(Towar(-1)->GetDostawcy()->Query->GetIsEmpty());
}

// ------------------------------------------------------------ notes

TEST_F(SzczegolyTowaru, NotesSplitOverTwoRowsAndReadBack) {
  struct Przypadek {
    int dlugosc;
    int wierszy;
  };
  // The order of lengths matters. Saving 255 characters after 300 has to remove the second row
  // left from the longer text, and 256 then needs it again for a single character.
  for (const auto& p : {Przypadek{300, 2}, Przypadek{255, 1}, Przypadek{256, 2}}) {
    std::string tekst;
    // The running alphabet makes a lost, doubled or swapped piece visible, which a text of one
    // repeated letter would hide.
    for (int i = 0; i < p.dlugosc; ++i) tekst += static_cast<char>('a' + i % 26);
    Towar(10)->SetNotatki(tekst);
    t->ZapiszNotatki(10, false);
    EXPECT_EQ(Liczba("select count(*) from Notatki where TowId = 10 and Kolejnosc in (0, 22)"), p.wierszy);
    EXPECT_EQ(Liczba("select length(Tekst) from Notatki where TowId = 10 and Kolejnosc = 0"), 255 < p.dlugosc ? 255 : p.dlugosc);
    AnsiString wczytane;
    Towar(10)->GetNotatki(wczytane);
    EXPECT_EQ(wczytane, tekst) << p.dlugosc;
  }
  // Two rows of 255 characters hold 510, so the last 90 of these 600 are cut off when the text is
  // set.
  t->SetNotatki(std::string(600, 'x'));
  AnsiString notatki;
  t->GetNotatki(notatki);
  EXPECT_EQ(notatki, std::string(510, 'x'));
}

TEST_F(SzczegolyTowaru, NotesNeverReadAreLeftAlone) {
  // Row 22 continues row 0 and begins with a space that has to survive joining; row 1 holds the
  // delivery remarks.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (10, 0, 'Dostawa we wtorki', 0),"
                " (10, 22, ' i piątki', 0), (10, 1, 'Tylko palety EUR', 0)");
  Towar(10);
  // Both saves run before the texts were read. A save that wrote the record's still empty texts
  // would delete these rows, so the count of 3 shows that they were skipped.
  t->ZapiszNotatki(10, false);
  t->ZapiszUwagiDoDostaw(10, false);
  EXPECT_EQ(Liczba("select count(*) from Notatki where TowId = 10"), 3);
  AnsiString tekst;
  t->GetNotatki(tekst);
  EXPECT_EQ(tekst, "Dostawa we wtorki i piątki");
  t->GetUwagiDoDostaw(tekst);
  EXPECT_EQ(tekst, "Tylko palety EUR");
  // Trimming comes before cutting: the two spaces go first and 255 letters remain. Cut first, the
  // text would keep 253.
  t->SetUwagiDoDostaw("  " + std::string(300, 'u'));
  t->GetUwagiDoDostaw(tekst);
  EXPECT_EQ(tekst, std::string(255, 'u'));
  // A new item reads nothing: without the table a query would fail.
  Towar(-1);
  // Done at the very end of the test, as any later statement on Notatki fails.
  baza->ExecSQL("drop table Notatki");
  t->GetUwagiDoDostaw(tekst);
  t->GetNotatki(tekst);
  EXPECT_EQ(tekst, "");
  EXPECT_LICZBA(t->GetKosztyInne(), 0);
}

TEST_F(SzczegolyTowaru, AttributesAndCosts) {
  Towar(10);
  AnsiString atrybuty;
  t->GetAtrybuty(atrybuty);
  std::string tekst;
  // 2550 characters are exactly ten rows of 255, numbered 12 to 21.
  for (int i = 0; i < 2550; ++i) tekst += static_cast<char>('A' + i % 26);
  t->SetAtrybuty(tekst);
  t->ZapiszAtrybuty(10, false);
  EXPECT_EQ(Tekst("select group_concat(Kolejnosc, ',') from (select Kolejnosc from Notatki where TowId = 10"
                  " order by Kolejnosc)"),
            "12,13,14,15,16,17,18,19,20,21");
  Towar(10)->GetAtrybuty(atrybuty);
  EXPECT_EQ(atrybuty, tekst);
  // One character more than the ten rows can hold is dropped, and the length stays 2550.
  t->SetAtrybuty(tekst + "B");
  t->GetAtrybuty(atrybuty);
  EXPECT_EQ(atrybuty.size(), 2550u);

  EXPECT_LICZBA(t->GetKosztTransportu(), 0);
  // A cost this small leaves no row: just 25 and 26 are found afterwards, and it reads back as 0.
  // The negative cost is stored as given.
  t->KosztTransportu = 0.00009L;
  t->KosztPrzechowywania = 12.5L;
  t->KosztyInne = -5;
  t->ZapiszKoszty(10, false);
  EXPECT_EQ(Tekst("select group_concat(Kolejnosc || '=' || Tekst, ' ') from (select * from Notatki where TowId = 10"
                  " and Kolejnosc >= 24 order by Kolejnosc)"),
            "25=12.5 26=-5");
  Towar(10);
  EXPECT_LICZBA(t->GetKosztTransportu(), 0);
  EXPECT_LICZBA(t->GetKosztPrzechowywania(), 12.5);
  EXPECT_LICZBA(t->GetKosztyInne(), -5);
}

TEST_F(SzczegolyTowaru, ChangedCountsStockAndCodesNotParameterValues) {
  baza->ExecSQL("insert into KodDod (TowId, Kod, Skrot, Kolejnosc, PoziomCen, PrefPLU, IleWKodzie) values"
                " (10, 'ABC', 'SOK ABC', 1, 1, 0, 1)");
  Towar(10);
  EXPECT_FALSE(t->CzyZmieniony());
  // Parameter values and notes are changed first, so the false answer below covers both before
  // stock comes into play.
  t->SetWartoscParametru(4, 2);
  t->SetNotatki("Nowa notatka");
  EXPECT_FALSE(t->CzyZmieniony());
  t->OtworzStany();
  // The first row by name is warehouse 5, whose StanMin is 0, so 5 is a real change.
  t->QStany->First();
  t->QStany->FieldByName("StanMin")->SetAsExtended(5);
  EXPECT_TRUE(t->CzyZmieniony());

  // A new record drops the unsaved stock change, so the true answer here comes from the extra code
  // alone.
  Towar(10)->SetPrefPLUKoduDod(0, 5, false);
  EXPECT_TRUE(t->CzyZmieniony());
  // Loading again releases the details.
  t->Wczytaj(10);
  // Loading into the same record closes the codes and throws the unsaved prefix away, so the item
  // counts as unchanged again.
  EXPECT_FALSE(t->QDodKody->GetActive());
  EXPECT_FALSE(t->CzyZmieniony());
}

// ------------------------------------------------------------ local codes

class KodLokalny : public trvtest::UiTest {};

// The length after trimming decides. Fewer than 7 characters pass, 8 must begin with 2 or 0, 13
// must begin with 20, and the other lengths tried, 7 and 12, are refused.
TEST_F(KodLokalny, ShortAndInStoreCodesAreAllowed) {
  struct Przypadek {
    const char* kod;
    bool dozwolony;
  };
  // The entry with letters has 8 characters once its spaces are gone and begins with 2, so it
  // passes: digits are not required.
  const Przypadek przypadki[] = {
      {"123456", true},        {"1234567", false},          {"21234567", true},  {"01234567", true},
      {"31234567", false},     {"2012345678901", true},     {"2112345678901", false},
      {"201234567890", false}, {" 2ABCDEFG ", true},        {"", true},
  };
  for (const auto& p : przypadki) EXPECT_EQ(CzyDozwolonyKodLokalny(p.kod, false), p.dozwolony) << p.kod;
  // With the second argument false a refusal is silent; the answer is the return value alone.
  EXPECT_TRUE(script.boxes.empty());

  // The reply is queued before the call, because the box opens inside it. The message quotes the
  // code without its outer spaces.
  script.AnswerBox(IDOK);
  EXPECT_FALSE(CzyDozwolonyKodLokalny(" 5901234123457 ", true));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Niedozwolony kod lokalny.");
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(script.boxes[0].Text,
            "Na sklepie można dopisywać tylko kody EAN13 zaczynające się od \"20\",\r\n"
            "EAN8 zaczynające się od \"2\" lub \"0\", oraz kody poniżej 7 znaków.\r\n"
            "Wpisany kod \"5901234123457\" nie spełnia tych warunków.\r\n");
}

}  // namespace
