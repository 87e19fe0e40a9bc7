// Saving the goods record on a database built from schema/: short names,
// validation, insert, update with the change log and the tills' flags, the
// copy between the sizes of an article, deletion and restoration.
#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvtow.h"
#include "goods/barcodes/Dtrvlikw.h"
#include "goods/classification/Dtrvnskr.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/Komunikat.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Each test runs on its own seeded database: three goods (10, 12 and inactive 17), two stores,
// four VAT rates, and item 10 present on two tills. A test loads or creates a record into the
// fixture's t, edits it through setters, saves it with Zapisz and then reads the tables back with
// SQL, so both the record and the stored rows are checked. Refusals are compared by code and text
// through Przechwyc, and message boxes are answered by a hook that also records them. The copy
// tests add a second record, wzor, as the model whose fields go into t.
#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

using trvtest::Komunikat;

namespace {

// What Przechwyc got from a call. A kod of 0 with empty texts means that no ETRVWDError came out,
// so a test can compare success and refusal in the same way.
struct Blad {
  int kod = 0;
  std::string komunikat;
  std::string opis;
};

// Runs f and turns a program error into comparable values. Other exception types are not caught
// here: they pass through and fail the test, which is why tests of plain database failures use
// EXPECT_THROW instead.
Blad Przechwyc(const std::function<void()>& f) {
  Blad b;
  try {
    f();
  } catch (const ETRVWDError& e) {
    b.kod = e.GetKod();
    AnsiString k, o;
    e.GetTekstyBledu(k, o);
    b.komunikat = k;
    b.opis = o;
  }
  return b;
}

// A price policy that hands every price back as it came. With it the expected values can be the
// very numbers the tests set, such as 12.5 in the table and in the log text "z 10 na 12.5 netto".
class BezKoncowek : public TTRVMarzownikTowaru {
public:
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override { return cena; }
};

class ZapisTowaru : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    // Starts from DbTest directly, because UtworzWykazy is called by hand further down, once the
    // dictionary rows are in the database.
    DbTest::SetUp();
    trvtest::EnsureApplication();
    // The dictionaries go in before the goods, whose rows refer to assortment 3, unit 1 and the
    // rates listed here. Rate 700 is deliberately absent from Vat: the restoration test uses it as
    // a missing rate.
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Napoje')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500), (-1)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep Zamość')");
    // Items 10 and 12 are active, 17 is not. Several tests depend on these numbers: net prices 7,
    // 10 and 9 of item 10 appear in log texts, and its Indeks1 "SWW-10" appears in the VAT
    // exchange entry.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
        " PoziomCen, Aktywny, Indeks1, Rezerwa2, Przeznaczenie, Zmiana) values"
        " (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 0, 1, 'SWW-10',"
        " '0.1;0.05;0.02;1.5', 3, 45000.5),"
        " (12, 'Mleko łaciate 2%', 'Mleko lac', '5900002000013', 3, 1, 0, 500, 2.1, 3.2, 3, 0, 1, '', '', 3, 45000.5),"
        " (17, 'Masło ekstra 200 g', 'Maslo ekstr', '5900003000012', 3, 1, 0, 500, 5, 7.5, 7, 0, 0, '', '', 3,"
        " 45000.5)");
    // Gives the central code to the inactive item, so that a clash with it shows that deleted
    // goods still count for uniqueness.
    baza->ExecSQL("update Towar set CKU = 'P000007' where TowId = 17");
    // Item 10 is on two tills, so a change to it must flag two rows, and its main code, rate and
    // short name are locked outside mode six. Tests that change such values clear KasTow or switch
    // the mode.
    baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany, ZmianyCen, ZmianyInne) values"
                  " (10, 1, 0, '5900001000014', 0, 0), (10, 2, 0, '5900001000014', 0, 0)");
    UtworzWykazy();
    // Baseline settings. A test that depends on another value calls Ustaw again for that number,
    // after this point.
    Ustaw({{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {31, "3"}, {32, "1"}, {26, "23"}, {46, "1"}, {47, "0"}});
    // The call returns the factory it replaces; it is kept so that TearDown can put it back for
    // the tests that follow.
    poprzednia = UstawFabrykeMarzownikow([](TDmTRVWDWykazy*, std::uint8_t) { return new BezKoncowek(); });
    // Stands in for the user: each box is stored and gets the current value of odpowiedz. The
    // lambda holds this, so it must be removed before the fixture is destroyed.
    Application->Script.MessageBoxHook = [this](const TMessageBoxInfo& box) {
      pytania.push_back(box);
      return odpowiedz;
    };
  }
  // The order matters: the hook and the factory go first, then both records, and the base class
  // last, because the records were built on wykazy and must not outlive it.
  void TearDown() override {
    Application->Script.Clear();
    UstawFabrykeMarzownikow(poprzednia);
    t.reset();
    wzor.reset();
    WykazyDbTest::TearDown();
  }
  // Reconnects to the same database file, so seeded rows and earlier saves remain. A failing
  // ASSERT leaves this helper but not the calling test, which would go on and fail at its next
  // database call.
  void PolaczWTrybie(int tryb) {
    baza->Odlacz();
    ASSERT_TRUE(baza->Polacz(dbPath, tryb, "", "", false));
  }
  // Replaces t with a fresh record and loads towId, or leaves it new when the id is negative. The
  // fixture owns the result; an earlier pointer, and any list taken from the old record, is
  // dangling after this call, and unsaved edits are lost.
  TDmTRVTowar* Towar(int towId) {
    t.reset();
    t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    if (towId >= 0) t->Wczytaj(towId);
    return t.get();
  }
  // A new item that passes the validation.
  TDmTRVTowar* NowyTowar(const char* nazwa, const char* kod) {
    // The fields set here are enough for a save because the rest comes from the defaults of a new
    // record.
    Towar(-1);
    t->SetNazwa(nazwa);
    t->SetKod(kod);
    return t.get();
  }
  std::string Tekst(const std::string& sql) { return trvtest::Tekst(*baza, sql); }
  // Needs a query that yields a number: std::stoi throws on other text, including the "<brak>"
  // that Tekst gives when there is no row. Counts are fine, as they return a row even for an empty
  // table.
  int Liczba(const std::string& sql) { return std::stoi(Tekst(sql)); }
  // Reads one column as text, with NULL shown as "NULL", so an empty string and a missing value
  // can be told apart.
  std::vector<std::string> Kolumna(const std::string& sql) { return trvtest::Kolumna(*baza, sql, "NULL"); }
  // The goods change log: "code:text" in order.
  std::vector<std::string> Rejestr(int towId) {
    // The coalesce is needed because joining text with NULL gives NULL, which would hide the code
    // of an entry without a description. Such an entry reads as "219:". Ordering by RzId gives the
    // order of writing.
    return Kolumna("select Kod || ':' || coalesce(Opis, '') from RejestrZmian where Tabela = 9 and Id = " +
                   std::to_string(towId) + " order by RzId");
  }
  // Adds a weighed-code format. With prefix 21 and a constant part of 5 digits, the code
  // 2100012012349 splits into 21, 00012 and six variable digits.
  void Format(int prefix, int czescStala) {
    baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                  " values (" + std::to_string(prefix) + ", 'Wagowe', " + std::to_string(czescStala) + ", 0, 0, 3)");
  }

  // The record under test, replaced by each call of Towar or NowyTowar.
  TDataModulePtr<TDmTRVTowar> t;
  // The model for the copy tests. Kopiuj loads it on first use and keeps it until it is reset.
  TDataModulePtr<TDmTRVTowar> wzor;
  // The price policy factory found at SetUp, restored in TearDown.
  TTRVFabrykaMarzownikow poprzednia;
  // Message boxes in the order shown. It is not cleared within a test, so expected counts add up.
  std::vector<TMessageBoxInfo> pytania;
  // The answer to the next box. It may be changed between calls, since the hook reads it when a
  // box is shown.
  int odpowiedz = IDYES;
};

// ------------------------------------------------------------ short names

TEST_F(ZapisTowaru, ShortNameFollowsTheNameOnlyWhileBlank) {
  Towar(12);
  // The short name is changed in the table behind the record, so the item has to be loaded again
  // to see it. Two blanks count as no short name, and the new name then generates one.
  baza->ExecSQL("update Towar set Skrot = '  ' where TowId = 12");
  Towar(12)->SetNazwa("Mleko łaciate 2% 1 l");
  EXPECT_EQ(t->GetNazwa(), "Mleko łaciate 2% 1 l");
  const AnsiString skrot = t->GetSkrot();
  EXPECT_FALSE(Trim(skrot).empty());
  t->WyczyscSkrot();
  // The text differs from the stored name by outer blanks alone. It is taken as the same name, so
  // the short name just cleared stays empty.
  t->SetNazwa("  Mleko łaciate 2% 1 l ");
  EXPECT_EQ(t->GetSkrot(), "") << "the same name generates nothing";
  // Item 10 has a short name already, so a new name leaves it as it is.
  Towar(10)->SetNazwa("Sok jabłkowy Łącki 1 l");
  EXPECT_EQ(t->GetSkrot(), "Sok jab 1l");
  EXPECT_EQ(t->GetNazwa(), "Sok jabłkowy Łącki 1 l");
}

TEST_F(ZapisTowaru, TypedShortNameIsMadeFreeOnlyInModesTwoAndSix) {
  // The typed text is the short name of item 10. In mode 3 it is kept, duplicate and all; in mode
  // 2 it gets a suffix and becomes "Sok jab 1l 1".
  for (const int tryb : {3, 2}) {
    SCOPED_TRACE(tryb);
    PolaczWTrybie(tryb);
    Towar(12)->SetSkrot("Sok jab 1l");
    EXPECT_EQ(t->GetSkrot(), tryb == 2 ? "Sok jab 1l 1" : "Sok jab 1l");
  }
  PolaczWTrybie(3);
  // A blank text is no short name of its own: even in mode 3, where typed names are kept, the name
  // is used to build one.
  Towar(12)->SetSkrot("   ");
  EXPECT_FALSE(Trim(t->GetSkrot()).empty()) << "generated from the name";
}

TEST_F(ZapisTowaru, ExtraCodesAreFoundRegardlessOfCaseAndAddedWithAShortName) {
  Towar(10);
  EXPECT_EQ(t->DodajKodDod("ABC12", "Sok ABC"), 0);
  // Outer blanks and letter case are ignored in the search, so the call returns the index of the
  // code already there and adds nothing; the other short name is not used to make a second entry.
  EXPECT_EQ(t->DodajKodDod(" abc12 ", "inny"), 0);
  EXPECT_EQ(t->GetIloscKodowDod(), 1);
  // The return value is the position in the list, counted from 0. An empty short name is filled in
  // by the record itself, as the read below shows.
  EXPECT_EQ(t->DodajKodDod("XYZ9", ""), 1);
  AnsiString skrot;
  t->GetSkrotKoduDod(1, skrot);
  EXPECT_FALSE(skrot.empty());
  // The defaults of an added code: price level 1, no PLU and one unit per code.
  EXPECT_EQ(t->GetPoziomCenKoduDod(1), 1);
  EXPECT_EQ(t->GetPrefPLUKoduDod(1), 0);
  EXPECT_LICZBA(t->GetIleWKodzieDod(1), 1);
  t->SetSkrotKoduDod(1, "Sok XYZ", false);
  t->GetSkrotKoduDod(1, skrot);
  EXPECT_EQ(skrot, "Sok XYZ");
  // An empty code is refused with -1 and leaves the list alone.
  EXPECT_EQ(t->DodajKodDod("", "x"), -1);
  // Once the item is a service, further codes are refused as well, so a test needing codes on a
  // service must add them before changing the type.
  t->SetTypTowaru(2);
  EXPECT_EQ(t->DodajKodDod("QQ1", "x"), -1);
}

// ------------------------------------------------------------ validation

TEST_F(ZapisTowaru, TheFirstFailedRuleDecides) {
  // Blanks as name, no rate, no code.
  Towar(-1);
  // Written straight into the query fields, past the setters, so that the blanks and the NULL rate
  // reach the validation as they are. Three rules are broken at once, and the name rule is the one
  // reported.
  t->Query->FieldByName("Nazwa")->SetAsString("   ");
  t->Query->FieldByName("Stawka")->SetNull();
  Blad b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2840);
  EXPECT_EQ(b.opis, "Nie można zapisać towaru ani usługi z pustą nazwą");

  // An inactive package.
  NowyTowar("Piwo jasne 0,5 l", "5900004000011")->SetOpakId(17);
  // Item 17 exists but is inactive, and that is enough to refuse it as a package.
  EXPECT_EQ(Przechwyc([&] { t->Zapisz(); }).kod, 2818);

  // An extra code equal to the main code, and one that another item holds.
  NowyTowar("Piwo jasne 0,5 l", "5900004000011")->DodajKodDod("5900004000011", "Piwo kod");
  b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2828);
  EXPECT_NE(b.opis.find("5900004000011"), std::string::npos);
  // This is the main code of item 12. Another item's main code has its own error, with the owner's
  // id and name in the text, distinct from the clash with the record's own code above.
  NowyTowar("Piwo jasne 0,5 l", "5900004000011")->DodajKodDod("5900002000013", "Piwo kod");
  b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2830);
  EXPECT_EQ(b.opis, "Kod 5900002000013 jest kodem głównym towaru [12]: Mleko łaciate 2%");
  // The same code as main code gives a different number, 2822, since main and extra codes are
  // checked by separate rules.
  NowyTowar("Piwo jasne 0,5 l", "5900002000013");
  EXPECT_EQ(Przechwyc([&] { t->Zapisz(); }).kod, 2822);

  // A refused validation writes nothing and leaves the record new.
  EXPECT_EQ(Liczba("select count(*) from Towar"), 3);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(t->GetNazwa(), "Piwo jasne 0,5 l");
}

TEST_F(ZapisTowaru, CentralCodeIsUniqueOnlyAtTheHeadOffice) {
  // With a network of three shops, the role comes from two switches: setting 220 marks a shop,
  // CentralaSieci the head office, and neither means a single store.
  wykazy->IloscSklepowWSieci = 3;
  const struct {
    const char* rola;
    const char* kod;
    int wynik;
  } przypadki[] = {{"shop", "5900004000011", 0}, {"single", "5900005000010", 0}, {"head office", "5900006000019", 2857}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rola);
    const std::string rola = p.rola;
    Ustaw({{220, rola == "shop" ? "1" : "0"}});
    wykazy->CentralaSieci = rola == "head office";
    NowyTowar("Masło osełkowe 200 g", p.kod)->SetCKU("P000007");
    const Blad b = Przechwyc([&] { t->Zapisz(); });
    EXPECT_EQ(b.kod, p.wynik);
    if (p.wynik) {
      // The clash is with an inactive item, and the text says so by calling it deleted.
      EXPECT_EQ(b.opis, "CKU 'P000007' jest już używany przez usunięty towar [17]: Masło ekstra 200 g");
    }
  }
}

TEST_F(ZapisTowaru, WeighedMainCodeBecomesItsPatternWithTheShortExtraCode) {
  Format(21, 5);
  Ustaw({{19, "2"}, {20, "1"}, {21, "999"}});
  wykazy->CzasWczytania = SteadyMs();
  // A lent list is used as it stands: refreshed before the format existed,
  // it takes the code for a plain one.
  baza->ExecSQL("delete from KodWazony");
  // The list is refreshed while KodWazony is empty and the format is put back afterwards, which
  // makes it out of date on purpose. The stored code then shows which list the save looked at.
  auto lista = MakeDataModule<TDmTRVListaKodowWazonych>(nullptr, wykazy.get(), false);
  lista->Odswiez();
  Format(21, 5);
  NowyTowar("Ser edamski na wagę", "2100012012349");
  // The record is given a plain pointer and lista stays the owner. The next NowyTowar discards
  // this record before lista goes out of scope.
  t->ListaKodowWazonych = lista.get();
  int id = t->Zapisz();
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = " + std::to_string(id)), "2100012012349");

  NowyTowar("Ser gouda na wagę", "2100012012349");
  id = t->Zapisz();
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = " + std::to_string(id)), "2100012??????");
  EXPECT_EQ(Kolumna("select Kod from KodDod where TowId = " + std::to_string(id)), std::vector<std::string>{"12"});

  // A service cannot have a weighed main code. The constant part is 00013 here, so the refusal
  // cannot come from a clash with the cheese saved above.
  NowyTowar("Ważenie usługa", "2100013012347")->SetTypTowaru(2);
  EXPECT_EQ(Przechwyc([&] { t->Zapisz(); }).kod, 2821);
}

// ------------------------------------------------------------ insert

TEST_F(ZapisTowaru, AutomaticPluTakesTheIdUpToSixDigits) {
  // Setting 36 turns on automatic numbering, which makes the new id the PLU of an item that has
  // none. The record is updated along with the row.
  Ustaw({{36, "1"}});
  int id = NowyTowar("Woda mineralna 1,5 l", "5900004000011")->Zapisz();
  EXPECT_EQ(Liczba("select PrefPLU from Towar where TowId = " + std::to_string(id)), id);
  EXPECT_EQ(t->GetPrefPLU(), id);
  // A PLU given by the user is kept and the id is not used.
  NowyTowar("Woda gazowana 1,5 l", "5900005000010")->SetPrefPLU(77);
  id = t->Zapisz();
  EXPECT_EQ(Liczba("select PrefPLU from Towar where TowId = " + std::to_string(id)), 77);
  // Occupying id 999999 makes the next one 1000000. That has seven digits, too long for a PLU, so
  // the item is saved with 0.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId) values (999999, 'Ostatni', 'X', 3, 1)");
  id = NowyTowar("Woda źródlana 1,5 l", "5900006000019")->Zapisz();
  EXPECT_EQ(id, 1000000);
  EXPECT_EQ(Liczba("select PrefPLU from Towar where TowId = 1000000"), 0);
}

TEST_F(ZapisTowaru, InsertWritesStockRowsCodesAndSuppliers) {
  // The supplier starts inactive: linking it to the item is expected to activate it and to log
  // that under table 4, separately from the goods entries.
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (4, 'Tymbark', 1, 0)");
  NowyTowar("Sok wiśniowy 1 l", "5900004000011")->SetCenaEw(6.5);
  // The stock rows have to be opened before QStany is walked or edited; for a new item they are
  // prepared per store although nothing is stored yet.
  t->OtworzStany();
  for (t->QStany->First(); !t->QStany->GetEof(); t->QStany->Next())
    if (t->QStany->FieldByName("MagId")->GetAsInteger() == 2) {
      // Store 2 gets its own price and limits, while store 1 is left alone. After the save store 1
      // has 6.5 from the item's CenaEw and zero limits, and store 2 keeps 7, 2 and 10.
      t->QStany->FieldByName("CenaMag")->SetAsExtended(7);
      t->QStany->FieldByName("StanMin")->SetAsExtended(2);
      t->QStany->FieldByName("StanMax")->SetAsExtended(10);
    }
  t->DodajKodDod("5900005000010", "Sok wis 2");
  t->DodajKodDod("5900006000019", "Sok wis 3");
  t->GetDostawcy()->DodajWiersz(4);
  const int id = t->Zapisz();
  const std::string w = " where TowId = " + std::to_string(id);
  EXPECT_EQ(Kolumna("select MagId || ':' || CenaMag || ':' || StanMag || ':' || StanMin || ':' || StanMax from Istw" +
                    w + " order by MagId"),
            (std::vector<std::string>{"1:6.5:0.0:0.0:0.0", "2:7.0:0.0:2.0:10.0"}));
  // Stored numbers start from 1, in the order the codes were added, unlike list positions, which
  // start from 0.
  EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Kod || ':' || PoziomCen || ':' || PrefPLU || ':' || IleWKodzie"
                    " from KodDod" + w + " order by Kolejnosc"),
            (std::vector<std::string>{"1:5900005000010:1:0:1.0", "2:5900006000019:1:0:1.0"}));
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 4"), 1);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 303 and Tabela = 4 and Id = 4"), 1);
  EXPECT_EQ(Liczba("select count(*) from Dostawca where KontrId = 4" + std::string(" and TowId = ") + std::to_string(id)),
            1);
  // The extra codes are logged before the entry for the new item itself, and this order is part of
  // what is checked.
  EXPECT_EQ(Rejestr(id), (std::vector<std::string>{"215:5900005000010", "215:5900006000019",
                                                   "201:" + std::string(t->GetSkrot())}));
  EXPECT_FALSE(t->CzyNowy());
}

TEST_F(ZapisTowaru, ServicesAndPackagesWriteNoExtraCodes) {
  for (const int typ : {1, 2}) {
    SCOPED_TRACE(typ);
    NowyTowar(typ == 1 ? "Skrzynka na butelki" : "Usługa dowozu", typ == 1 ? "5900004000011" : "5900005000010");
    // The code is added while the item is still of type 0. Added after the change to a service it
    // would be refused, and the save would have nothing to leave out.
    t->DodajKodDod("5900006000019", "");
    t->SetTypTowaru(static_cast<std::uint8_t>(typ));
    const int id = t->Zapisz();
    EXPECT_EQ(Liczba("select count(*) from KodDod where TowId = " + std::to_string(id)), 0);
  }
}

TEST_F(ZapisTowaru, InactiveItemNotSentToTillsLogsInOrder) {
  // Three entries are expected in this order: the new item (201), not sent to tills (219),
  // inactive (202). The last code is the one a deletion writes too.
  NowyTowar("Sok brzoskwiniowy 1 l", "5900004000011")->SetAktywny(false);
  t->SetWysylacNaKasy(false);
  const int id = t->Zapisz();
  EXPECT_EQ(Rejestr(id), (std::vector<std::string>{"201:" + std::string(t->GetSkrot()), "219:", "202:"}));
}

TEST_F(ZapisTowaru, FailingInsertRaisesTheGoodsSaveErrorAndLeavesNothing) {
  // The trigger rejects just this name, so the failure comes from the database after validation
  // has passed. The insert then reports the goods save error instead of the database's own.
  baza->ExecSQLSkrypt("create trigger TowarOdmowa before insert on Towar when new.Nazwa = 'Błędny towar'"
                " begin select raise(abort, 'odmowa'); end");
  NowyTowar("Błędny towar", "5900004000011")->DodajKodDod("5900005000010", "Bled kod");
  const Blad b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2007);
  EXPECT_EQ(b.komunikat, "Nie można zapisać towaru");
  EXPECT_EQ(Liczba("select count(*) from Towar"), 3);
  EXPECT_EQ(Liczba("select count(*) from KodDod"), 0);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  EXPECT_TRUE(t->CzyNowy());
}

// ------------------------------------------------------------ update

TEST_F(ZapisTowaru, TillFlagsFollowWhatChanged) {
  const struct {
    // The case name for the trace, the edit to make, and the two flags expected on each till:
    // price changes and other changes.
    const char* opis;
    std::function<void()> zmiana;
    int cen;
    int inne;
  } przypadki[] = {
      {"retail price", [&] { t->SetCenaDet(12.5); }, 1, 0},
      {"notes", [&] { t->SetNotatki("Trzymać w chłodzie"); }, 0, 0},
      {"stock limits",
       [&] {
         t->OtworzStany();
         t->QStany->First();
         t->QStany->FieldByName("StanMin")->SetAsExtended(4);
       },
       0, 0},
      {"extra till discount", [&] { t->SetRabatNaKasach(0.07); }, 1, 1},
      {"losses rate", [&] { t->SetUbytki(0.2); }, 0, 0},
      {"description", [&] { t->SetOpis2("Karton 12 szt."); }, 0, 1},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // The flags are cleared before each case because the item stays the same throughout, and flags
    // from the case before would otherwise be read as its own.
    baza->ExecSQL("update KasTow set ZmianyCen = 0, ZmianyInne = 0");
    Towar(10);
    p.zmiana();
    t->Zapisz();
    // Both tills must agree. The two flags are joined as text, so the retail price gives "10", the
    // description "01" and the extra discount "11".
    EXPECT_EQ(Kolumna("select ZmianyCen || '' || ZmianyInne from KasTow where TowId = 10"),
              std::vector<std::string>(2, std::to_string(p.cen) + std::to_string(p.inne)));
  }
  // The retail price was changed in the first case only; the other cases save the item at 12.5 and
  // add no such entry.
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 213"), "z 10 na 12.5 netto");
}

TEST_F(ZapisTowaru, ItemOnTillsRefusesANewMainCodeExceptInModeSix) {
  // The rows in KasTow show that the item is on tills, and the main code is among the values then
  // locked. The refusal leaves the table as it was.
  Towar(10)->SetKod("5900004000011");
  const Blad b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2820);
  EXPECT_EQ(b.komunikat, "Towar był wysyłany na kasy");
  EXPECT_EQ(b.opis,
            "Towar jest aktualnie na którejś z kas. Nie można zmienić jego statusu, kodów, stawki VAT ani nazwy "
            "skróconej");
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = 10"), "5900001000014");
  EXPECT_EQ(t->GetKod(), "5900004000011") << "the record keeps the edited value";
  // Mode six lifts the lock. The item is loaded again so that the edit starts from stored values
  // and the log can name the old code.
  PolaczWTrybie(6);
  Towar(10)->SetKod("5900004000011");
  t->Zapisz();
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = 10"), "5900004000011");
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 214"), "z '5900001000014' na '5900004000011'");
}

// The setting chooses which price is logged. With "0" the rise of CenaEw from 7 to 7.25 gives
// entry 211 and the wholesale change from 9 to 9.5 gives none. With "1" the wholesale change from
// 9.5 to 9.75 gives entry 223. CenaEw is already 7.25 in that second pass, so no 211 is expected
// whatever the setting.
TEST_F(ZapisTowaru, PriceEntriesFollowSettingFour) {
  for (const char* ustawienie : {"0", "1"}) {
    SCOPED_TRACE(ustawienie);
    // Without this the second pass would find entry 211 of the first.
    baza->ExecSQL("delete from RejestrZmian");
    Ustaw({{4, ustawienie}});
    const bool wszystkie = std::string(ustawienie) == "1";
    Towar(10)->SetCenaHurt(wszystkie ? 9.75 : 9.5);
    t->SetCenaEw(7.25);
    t->Zapisz();
    EXPECT_EQ(Tekst("select CenaHurt from Towar where TowId = 10"), wszystkie ? "9.75" : "9.5");
    EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 223"), wszystkie ? "z 9.5 na 9.75 netto" : "<brak>");
    EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 211"), wszystkie ? "<brak>" : "z 7 na 7.25 netto");
  }
}

TEST_F(ZapisTowaru, NewExtraCodesTakeFreeNumbersAndStoredOnesAreNotRepeated) {
  // The stored numbers 1 and 3 leave a gap at 2, which the first new code is expected to fill; the
  // second goes to 4.
  baza->ExecSQL("insert into KodDod (TowId, Kolejnosc, Kod, Skrot, PoziomCen, PrefPLU, IleWKodzie) values"
                " (10, 1, '5900004000011', 'Sok kod 1', 1, 0, 1), (10, 3, '5900005000010', 'Sok kod 3', 1, 0, 1)");
  // The row belongs to item 12, yet the code sent is the second extra code of item 10. The check
  // whether a till holds a code goes by the code itself.
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (12, 9, 0, '5900005000010')");
  Towar(10);
  t->UsunKodDod(1, false);  // a till holds it: it stays
  // Answers 1, the existing position, which proves that the deletion before it was refused and
  // that the stored code is not added twice.
  EXPECT_EQ(t->DodajKodDod("5900005000010", "Sok kod 3"), 1);
  EXPECT_EQ(t->DodajKodDod("400001", "Sok abc"), 2);
  EXPECT_EQ(t->DodajKodDod("400002", "Sok abd"), 3);
  t->Zapisz();
  EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Kod from KodDod where TowId = 10 order by Kolejnosc"),
            (std::vector<std::string>{"1:5900004000011", "2:400001", "3:5900005000010", "4:400002"}));
}

TEST_F(ZapisTowaru, SuppliersAreLinkedAndUnlinked) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (1, 'Hortex', 1, 1),"
                " (2, 'Tymbark', 1, 1)");
  baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak) values (1, 10, 6.9)");
  TDmTRVListaKontrahentow* d = Towar(10)->GetDostawcy();
  // UsunWiersz works on the current row, so the row has to be chosen first.
  d->UstawIndeks(0);
  d->UsunWiersz();
  d->DodajWiersz(2);
  t->Zapisz();
  EXPECT_EQ(Kolumna("select KontrId from Dostawca where TowId = 10"), std::vector<std::string>{"2"});
}

// The card's suppliers list holds active suppliers only: a save keeps the
// links it never showed (an inactive supplier with its purchase price), also
// when the user removed and added suppliers, and again on a second save.
TEST_F(ZapisTowaru, LinksTheSuppliersListDoesNotShowSurviveTheSave) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (1, 'Hortex', 1, 1),"
                " (2, 'Tymbark', 1, 1), (3, 'Sadownik', 1, 0), (4, 'Garmond', 0, 1)");
  baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak) values (1, 10, 6.9), (3, 10, 6.5), (4, 10, 6.1)");
  const std::string dostawcy = "select KontrId || ':' || CenaZak from Dostawca where TowId = 10 order by KontrId";
  TDmTRVListaKontrahentow* d = Towar(10)->GetDostawcy();
  // Of the three links one is shown: supplier 3 is inactive and contractor 4 is not a supplier. A
  // save that rewrote the links from this list alone would lose the other two.
  ASSERT_EQ(d->GetIlosc(), 1);
  t->SetCenaDet(10.5);
  t->Zapisz();
  EXPECT_EQ(Kolumna(dostawcy), (std::vector<std::string>{"1:6.9", "3:6.5", "4:6.1"}));

  // d is still valid because the save keeps the record and its list. After the change the new link
  // has price 7.0, equal to the item's CenaEw, while the hidden links keep their own 6.5 and 6.1.
  d->UstawIndeks(0);
  d->UsunWiersz();
  d->DodajWiersz(2);
  t->Zapisz();
  EXPECT_EQ(Kolumna(dostawcy), (std::vector<std::string>{"2:7.0", "3:6.5", "4:6.1"}));
  // Saved again without a reload: the supplier added and shown is removed.
  d->UstawIndeks(0);
  d->UsunWiersz();
  t->Zapisz();
  EXPECT_EQ(Kolumna(dostawcy), (std::vector<std::string>{"3:6.5", "4:6.1"}));
  // Keeping a hidden link does not activate its supplier, unlike adding one to the list on an
  // insert.
  EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 3"), 0);
}

TEST_F(ZapisTowaru, ShopFlagsChangeOnlyAtTheHeadOffice) {
  // The value 100 is a mark that a real change time would replace, so "still 100" means untouched
  // and anything else means flagged.
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId, ZmianaIstotna) values (1, 10, 100)");
  Towar(10)->SetOpis1("Opis nowy");
  t->Zapisz();
  EXPECT_EQ(Tekst("select ZmianaIstotna from SklepFlagi"), "100");
  wykazy->CentralaSieci = true;
  Towar(10)->SetOpis1("Opis jeszcze nowszy");
  t->Zapisz();
  EXPECT_NE(Tekst("select ZmianaIstotna from SklepFlagi"), "100");
}

TEST_F(ZapisTowaru, VatChangeLogsTheExchangeCodes) {
  // Assigns exchange letters to rates. The change from 2300 to 800 is then logged as A to B, next
  // to Indeks1, with the rates themselves in the second text.
  TTRVParametryKonfiguracji zbior;
  zbior.DodajParametr("A", "2300", 0);
  zbior.DodajParametr("B", "800", 0);
  zbior.DodajParametr("C", "500", 0);
  baza->ZapiszKonfiguracje(&zbior, "WymianaDanychStawkiVAT");
  // Item 10 must be off the tills here, or the new rate would be refused with 2820.
  baza->ExecSQL("delete from KasTow");
  Towar(10)->SetStawka(800);
  t->Zapisz();
  EXPECT_EQ(Kolumna("select Opis || '|' || Opis2 from RejestrZmian where Kod = 102"),
            std::vector<std::string>{"Z;SWW-10;A;B|2300;800 ;Z;R"});
}

TEST_F(ZapisTowaru, AFailedUpdateRollsBackAndKeepsTheEditedValues) {
  // The price and the log are valid; the failure comes from the extra code. The tests after it
  // show that the goods row, the log and the till flags all go back together.
  baza->ExecSQLSkrypt("create trigger KodDodOdmowa before insert on KodDod when new.Kod = '400009'"
                " begin select raise(abort, 'odmowa'); end");
  Towar(10)->SetCenaDet(11);
  t->DodajKodDod("400009", "Sok zly");
  EXPECT_THROW(t->Zapisz(), std::exception);
  EXPECT_EQ(Tekst("select CenaDet from Towar where TowId = 10"), "10");
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  EXPECT_EQ(Kolumna("select ZmianyCen from KasTow"), std::vector<std::string>(2, "0"));
  EXPECT_LICZBA(t->GetCenaDet(), 11);
  // The record still knows 10 as the stored price and 11 as the edit, so a retry would see the
  // change.
  EXPECT_LICZBA(t->Query->FieldByName("CenaDet")->GetPreviousExtended(), 10);
}

// ------------------------------------------------------------ copy between sizes

class KopiaTowaru : public ZapisTowaru {
protected:
  // Adds two sizes of one article, 20 as the model and 21 as the target. Their prices and Indeks1
  // all differ, so a copied field can be told from a kept one; the rate is the same unless a test
  // changes it.
  void SetUp() override {
    ZapisTowaru::SetUp();
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod,"
                  " CenaNoc, Indeks1, Przeznaczenie, CKU, BlokCenSp) values"
                  " (20, 'Koszulka M', 'Kosz M', '5900004000011', 3, 1, 2300, 20, 40, 36, 38, 44, 'K-1', 3, '', 0),"
                  " (21, 'Koszulka L', 'Kosz L', '5900005000010', 3, 1, 2300, 18, 35, 30, 33, 40, 'K-0', 3, '', 0)");
    // A second assortment, so that a copied AsId can differ from the target's 3.
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (4, 'Odzież')");
  }
  // Copies the chosen fields from the model into t and stores the outcome in the three flags. The
  // model is loaded once, so a test that changes the rows of item 20 has to reset wzor first, or
  // the copy works with old values.
  void Kopiuj(TTRVPolaArtykulu pola, TTRVAtrybutyReplikacji zBlokada = {}, TTRVAtrybutyReplikacji zawsze = {}) {
    if (!wzor) {
      wzor = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
      wzor->Wczytaj(20);
    }
    t->KopiujPolaZTowaru(pola, wzor.get(), zBlokada, zawsze, zmieniono, stare, staraZak);
  }
  static TTRVPolaArtykulu Pola(std::initializer_list<int> n) {
    TTRVPolaArtykulu p;
    for (int i : n) p.Dodaj(i);
    return p;
  }
  // Results of the last copy: zmieniono tells that the item's own fields changed, stare that its
  // kept promotion prices did.
  bool zmieniono = false, stare = false, staraZak = false;
};

TEST_F(KopiaTowaru, CartonsCopyNothing) {
  for (const int ktory : {20, 21}) {
    // Marks one of the two items and clears the mark on the rest. It stops the copy whether it is
    // on the model or on the target, so both directions are run.
    baza->ExecSQL("update Towar set SledzPartii = case when TowId = " + std::to_string(ktory) + " then 3 else 0 end");
    wzor.reset();
    Towar(21);
    Kopiuj(Pola({1, 6, 9}));
    EXPECT_FALSE(zmieniono || stare || staraZak);
    EXPECT_LICZBA(t->GetCenaDet(), 35);
  }
}

TEST_F(KopiaTowaru, KeptPricesOfPromotionsAreRespected) {
  // A target in promotion: its kept prices take the model's regular ones.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (21, 2, '5;S;39;34;36;42', 0)");
  Towar(21);
  Kopiuj(Pola({1, 2, 3, 4}));
  EXPECT_TRUE(stare);
  EXPECT_FALSE(zmieniono);
  EXPECT_LICZBA(t->GetCenaDet(), 35);
  EXPECT_LICZBA(t->GetStareCeny()->CenaDet, 40);
  EXPECT_LICZBA(t->GetStareCeny()->CenaNoc, 44);

  // A model in promotion gives its kept prices.
  baza->ExecSQL("delete from Notatki");
  // Now the model is the one in promotion: its kept 45 and 41 are copied, not its current 40 and
  // 36. Fields 1 and 2 are the retail and wholesale prices, so the night price stays at 40.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (20, 2, '6;S;45;41;43;49', 0)");
  wzor.reset();
  Towar(21);
  Kopiuj(Pola({1, 2}));
  EXPECT_TRUE(zmieniono);
  EXPECT_LICZBA(t->GetCenaDet(), 45);
  EXPECT_LICZBA(t->GetCenaHurt(), 41);
  EXPECT_LICZBA(t->GetCenaNoc(), 40);

  // A new target gets the model's current prices.
  Towar(-1);
  // The model still has its kept price of 45, but a new item takes the current 40.
  Kopiuj(Pola({1}));
  EXPECT_TRUE(zmieniono);
  EXPECT_LICZBA(t->GetCenaDet(), 40);
}

TEST_F(KopiaTowaru, SalePriceLockAndVatRate) {
  wykazy->IloscSklepowWSieci = 2;
  Ustaw({{220, "1"}});
  // Gives the target the three things that restrict a copy in a shop: a central code, a lock on
  // sale prices and a rate other than the model's.
  baza->ExecSQL("update Towar set CKU = 'C21', BlokCenSp = 1, Stawka = 800 where TowId = 21");
  Towar(21);
  Kopiuj(Pola({0, 1, 2}));
  // With different rates no price is copied, not even CenaEw, which the lock does not cover. The
  // rate itself is not taken over either.
  EXPECT_FALSE(zmieniono);
  EXPECT_EQ(t->GetStawka(), 800);
  EXPECT_LICZBA(t->GetCenaEw(), 18);
  // With equal rates the lock alone is left: CenaEw goes from 18 to 20 while the locked retail
  // price stays at 35.
  baza->ExecSQL("update Towar set Stawka = 2300 where TowId = 21");
  Towar(21);
  Kopiuj(Pola({0, 1, 2}));
  EXPECT_TRUE(zmieniono);
  EXPECT_LICZBA(t->GetCenaEw(), 20);
  EXPECT_LICZBA(t->GetCenaDet(), 35);

  // Assortment, category and notes for deliveries go whatever is locked.
  TTRVAtrybutyReplikacji wszystkie;
  // Fills the set with numbers 0 to 22 and passes it as both attribute sets, the strictest case.
  for (int i = 0; i < 23; ++i) wszystkie.Dodaj(i);
  baza->ExecSQL("update Towar set AsId = 4 where TowId = 20");
  // The note with number 1 holds the remarks for deliveries, as opposed to number 2 used for
  // promotions.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (20, 1, 'Dostawy we wtorki', 0)");
  wzor.reset();
  Towar(21);
  Kopiuj(Pola({6, 9, 10, 16, 26}), wszystkie, wszystkie);
  EXPECT_EQ(t->GetAsId(), 4);
  // Indeks1 was among the requested fields and stays at the target's value, which shows that the
  // locks did work in this call.
  EXPECT_EQ(t->GetIndeks1(), "K-0");
  AnsiString uwagi;
  t->GetUwagiDoDostaw(uwagi);
  EXPECT_EQ(uwagi, "Dostawy we wtorki");
}

TEST_F(KopiaTowaru, TinyDifferencesAndSupplierOrderAreNoChange) {
  // The price differs by 0.00004 and the rate by 0.0000004, too little to count as a change.
  baza->ExecSQL("update Towar set CenaDet = 40.00004 where TowId = 21");
  baza->ExecSQL("update Towar set Rezerwa2 = '0;0.0500004;0;0' where TowId = 21");
  baza->ExecSQL("update Towar set Rezerwa2 = '0;0.05;0;0' where TowId = 20");
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (1, 'Hortex', 1, 1),"
                " (2, 'Tymbark', 1, 1)");
  // Both items have suppliers 1 and 2, entered in opposite order; the lists are compared by
  // content.
  baza->ExecSQL("insert into Dostawca (KontrId, TowId) values (1, 20), (2, 20), (2, 21), (1, 21)");
  Towar(21);
  Kopiuj(Pola({1, 13, 24}));
  EXPECT_FALSE(zmieniono);
  // A supplier that is really missing is a change, and the copy brings it back: the target has two
  // again.
  baza->ExecSQL("delete from Dostawca where KontrId = 1 and TowId = 21");
  Towar(21);
  Kopiuj(Pola({24}));
  EXPECT_TRUE(zmieniono);
  EXPECT_EQ(t->GetDostawcy()->GetIlosc(), 2);
}

// ------------------------------------------------------------ delete and restore

TEST_F(ZapisTowaru, DeletionRefusesStockAndCentralItemsInShops) {
  // One case for each rule: 30 has no stock rows, 31 is a service with stock, 32 has an amount
  // locked in its second store, 33 has a central code with blanks around it.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId, TypTowaru, CKU) values"
                " (30, 'Bez stanów', 'A30', 3, 1, 0, ''), (31, 'Usługa ze stanem', 'A31', 3, 1, 2, ''),"
                " (32, 'Zablokowany', 'A32', 3, 1, 0, ''), (33, 'Centralny', 'A33', 3, 1, 0, ' C33 ')");
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, BlokadaMag) values (31, 1, 5, 0), (32, 1, 0, 0),"
                " (32, 2, 0, 0.001), (33, 1, 4, 0)");
  UsunTowar(wykazy.get(), 30);
  // A stock of 5 does not stop the deletion, since the item is a service.
  UsunTowar(wykazy.get(), 31);
  // The stock is 0 in both stores; the lock of 0.001 in store 2 is enough to refuse.
  EXPECT_EQ(Przechwyc([&] { UsunTowar(wykazy.get(), 32); }).kod, 2867);
  wykazy->IloscSklepowWSieci = 2;
  Ustaw({{220, "1"}});
  // In a shop the central code decides. The item also has a stock of 4, yet the error is 2868 and
  // not the stock error.
  EXPECT_EQ(Przechwyc([&] { UsunTowar(wykazy.get(), 33); }).kod, 2868);
  Ustaw({{220, "0"}});
  wykazy->CentralaSieci = true;
  // At the head office the central code is no obstacle, so the stock has to be cleared for the
  // deletion to pass.
  baza->ExecSQL("update Istw set StanMag = 0 where TowId = 33");
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId, ZmianaIstotna) values (1, 33, 100)");
  UsunTowar(wykazy.get(), 33);
  // A deletion keeps the row and sets Aktywny to 0. The refused item 32 is missing from this list
  // and from the log.
  EXPECT_EQ(Kolumna("select TowId from Towar where Aktywny = 0 and TowId >= 30 order by TowId"),
            (std::vector<std::string>{"30", "31", "33"}));
  EXPECT_NE(Tekst("select ZmianaIstotna from SklepFlagi"), "100");
  EXPECT_EQ(Kolumna("select Kod || ':' || Id from RejestrZmian order by RzId"),
            (std::vector<std::string>{"202:30", "202:31", "202:33"}));
}

// A package that active goods carry stays, the message naming them; a save
// meeting a deleted or missing package names it and the item.
// Values a form puts back as they are shown change nothing stored: a kitchen
// printer 0 reads as none and stays 0, an empty storage text stays empty;
// a changed name is the only column written.
TEST_F(ZapisTowaru, ValuesPutBackAsShownStayAsStored) {
  baza->ExecSQL("update Towar set NrDrukarki = 0, Rezerwa1 = '' where TowId = 12");
  // Counts 1 only while both values are exactly as stored. A NULL in either column would fail the
  // comparison and give 0.
  const std::string kolumny = "select count(*) from Towar where TowId = 12 and NrDrukarki = 0 and Rezerwa1 = ''";
  Towar(12);
  // Each value goes from its getter straight back into its setter, as a form does when the user
  // accepts it untouched.
  t->SetNrDrukarki(t->GetNrDrukarki());
  t->SetSkladowanie(t->GetSkladowanie());
  t->SetIleNaPalecie(t->GetIleNaPalecie());
  AnsiString kod;
  t->GetKodDlaZamowien(kod);
  t->SetKodDlaZamowien(kod);
  EXPECT_FALSE(t->CzyDoZapisu());
  t->SetNazwa("Mleko łaciate 3,2%");
  t->Zapisz();
  EXPECT_EQ(Tekst(kolumny), "1");
  EXPECT_EQ(Tekst("select Nazwa from Towar where TowId = 12"), "Mleko łaciate 3,2%");
}

TEST_F(ZapisTowaru, APackageGoodsCarryIsNotDeleted) {
  // Seven goods carry package 40 and one of them, 46, is inactive. The message is expected to name
  // the first five and to give 6 as the total, since inactive goods do not count.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId, TypTowaru, CKU, Aktywny) values"
                " (40, 'Skrzynka', 'A40', 3, 1, 3, '', 1), (41, 'Piwo 1', 'A41', 3, 1, 0, '', 1),"
                " (42, 'Piwo 2', 'A42', 3, 1, 0, '', 1), (43, 'Piwo 3', 'A43', 3, 1, 0, '', 1),"
                " (44, 'Piwo 4', 'A44', 3, 1, 0, '', 1), (45, 'Piwo 5', 'A45', 3, 1, 0, '', 1),"
                " (46, 'Piwo 6', 'A46', 3, 1, 0, '', 0), (47, 'Piwo 7', 'A47', 3, 1, 0, '', 1)");
  baza->ExecSQL("insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (41, 40, 20, 0), (42, 40, 20, 0),"
                " (43, 40, 20, 0), (44, 40, 20, 0), (45, 40, 20, 0), (46, 40, 20, 0), (47, 40, 20, 0)");
  Blad b = Przechwyc([&] { UsunTowar(wykazy.get(), 40); });
  EXPECT_EQ(b.kod, 2951);
  EXPECT_EQ(b.opis,
            "Nie można usunąć opakowania przypisanego do towarów: [41] Piwo 1, [42] Piwo 2, [43] Piwo 3, [44] Piwo 4, "
            "[45] Piwo 5 i inne, razem 6.\r\nNależy najpierw wybrać dla nich inne opakowanie lub je usunąć.");
  // With one item left the text has no "and others" part and no total.
  baza->ExecSQL("delete from Powiazanie where TowId <> 47");
  b = Przechwyc([&] { UsunTowar(wykazy.get(), 40); });
  EXPECT_EQ(b.opis,
            "Nie można usunąć opakowania przypisanego do towarów: [47] Piwo 7.\r\nNależy najpierw wybrać dla nich "
            "inne opakowanie lub je usunąć.");
  EXPECT_EQ(Liczba("select Aktywny from Towar where TowId = 40"), 1);
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // Deactivating the last item that carries the package frees it for deletion. The rate and short
  // name are filled in for the save of item 47 below, which must get as far as the package rule.
  baza->ExecSQL("update Towar set Aktywny = 0, Stawka = 2300, Skrot = 'Piwo 7' where TowId = 47");
  UsunTowar(wykazy.get(), 40);
  EXPECT_EQ(Liczba("select Aktywny from Towar where TowId = 40"), 0);
  // The goods save names the package and the item.
  Towar(47);
  // The package is the one already linked, now deleted.
  t->SetOpakId(40);
  t->SetIndeks1("P-7");
  b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2818);
  EXPECT_EQ(b.opis, "Przypisane opakowanie mogło zostać usunięte: opakowanie [40] Skrzynka, towar [47] Piwo 7");
  // Id 99 has no row, so the text has the number without a name; the item is new and has a name
  // without a number.
  NowyTowar("Piwo jasne 0,5 l", "5900004000011")->SetOpakId(99);
  b = Przechwyc([&] { t->Zapisz(); });
  EXPECT_EQ(b.kod, 2818);
  EXPECT_EQ(b.opis, "Przypisane opakowanie mogło zostać usunięte: opakowanie [99], towar Piwo jasne 0,5 l");
}

TEST_F(ZapisTowaru, ShopStockDecidesBySetting252) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (5, 'Sklep Rynek', 1), (3, 'Sklep Zamość', 1)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (5, 15), (3, 13)");
  baza->ExecSQL("insert into SklepTowar (SklepId, SklepTowId, TowId) values (5, 50, 10), (3, 30, 10), (4, 40, 10)");
  // Stocks of 2, -2 and 0: a negative stock counts as non-zero, and shop 4 would have no name to
  // show.
  baza->ExecSQL("insert into SklepIstw (SklepId, SklepTowId, StanMag) values (5, 50, 2), (3, 30, -2), (4, 40, 0)");
  // With 3 the stocks are not checked at all; the next values refuse outright (0) and ask (1).
  Ustaw({{252, "3"}});
  SprawdzStanySklepowTowaru(wykazy.get(), 10);
  EXPECT_TRUE(pytania.empty());
  Ustaw({{252, "0"}});
  EXPECT_THROW(SprawdzStanySklepowTowaru(wykazy.get(), 10), EAbort);
  ASSERT_EQ(pytania.size(), 1u);
  // Two shops have stock, but the message names one, the shop with id 3 and number 13, although
  // the rows for shop 5 were entered first.
  EXPECT_THAT(
      pytania[0],
      Komunikat("Niezerowy stan towaru w sklepach",
                "Towar ma niezerowy stan w którymś z magazynów sklepu\r\nnr 13 Sklep Zamość.\r\nNie można usunąć."));
  Ustaw({{252, "1"}});
  // Refusing the question aborts just like the outright refusal, and No is also the default
  // button.
  odpowiedz = IDNO;
  EXPECT_THROW(SprawdzStanySklepowTowaru(wykazy.get(), 10), EAbort);
  ASSERT_EQ(pytania.size(), 2u);
  EXPECT_EQ(pytania[1].DefaultButton, IDNO);
  odpowiedz = IDYES;
  SprawdzStanySklepowTowaru(wykazy.get(), 10);
  // With all stocks at 0 the setting that asks has nothing to ask about, so the count stays at the
  // three boxes already shown.
  baza->ExecSQL("update SklepIstw set StanMag = 0");
  SprawdzStanySklepowTowaru(wykazy.get(), 10);
  EXPECT_EQ(pytania.size(), 3u);
}

TEST_F(ZapisTowaru, RestorationAsksOnlyForAMissingRate) {
  // An unknown id is confirmed without a question; the refusal is left to PrzywrocTowar.
  EXPECT_TRUE(PotwierdzPrzywrocenieTowaru(wykazy.get(), 404));
  // The rate -1 is a row in Vat, so it is a valid rate and raises no question. The 700 used below
  // is not there.
  baza->ExecSQL("update Towar set Stawka = -1 where TowId = 17");
  EXPECT_TRUE(PotwierdzPrzywrocenieTowaru(wykazy.get(), 17));
  EXPECT_TRUE(pytania.empty());
  baza->ExecSQL("update Towar set Stawka = 700 where TowId = 17");
  odpowiedz = IDNO;
  EXPECT_FALSE(PotwierdzPrzywrocenieTowaru(wykazy.get(), 17));
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0].Caption, "Przywracanie towaru z niewłaściwą stawką VAT");
  EXPECT_EQ(pytania[0].DefaultButton, IDNO);
  // Restores although the answer is still No: the question belongs to PotwierdzPrzywrocenieTowaru,
  // and a caller has to ask it first.
  PrzywrocTowar(wykazy.get(), 17);
  EXPECT_EQ(Liczba("select Aktywny from Towar where TowId = 17"), 1);
  EXPECT_EQ(Kolumna("select Kod from RejestrZmian"), std::vector<std::string>{"203"});
}

// An id without a goods row is neither deleted nor restored: the error names
// it and the change log stays empty.
TEST_F(ZapisTowaru, DeletionAndRestorationRefuseAnIdWithoutAnItem) {
  for (const auto& krok : std::vector<std::function<void()>>{[&] { UsunTowar(wykazy.get(), 404); },
                                                             [&] { PrzywrocTowar(wykazy.get(), 404); }}) {
    const Blad b = Przechwyc(krok);
    EXPECT_EQ(b.kod, 2001);
    EXPECT_EQ(b.komunikat, "Brak obiektu w bazie danych");
  }
  EXPECT_TRUE(Kolumna("select Kod from RejestrZmian").empty());
  // The refusal must also close the transaction it may have opened, or the next operation would
  // run inside it.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

}  // namespace

namespace {

TEST_F(ZapisTowaru, ModeSixRecordsEverySavedShortName) {
  PolaczWTrybie(6);
  NowyTowar("Kefir naturalny 400 g", "5900004000011");
  t->DodajKodDod("5900005000010", "Kefir duzy");
  AnsiString opis;
  TDmTRVNazwySkrocone* modul = t->GetNazwySkrocone();
  // The extra code is in the record but not yet stored, so its short name is still free and the
  // result is negative. After this check the index exists, and the save is expected to add to it.
  EXPECT_LT(modul->SprawdzUnikalnosc("Kefir duzy", opis, -1, true), 0);
  ASSERT_NE(modul->IndeksSkrotow, nullptr);
  const int id = t->Zapisz();
  int towId = -1;
  bool aktywny = false, dodatkowy = false;
  AnsiString nazwa;
  // The index has to know both names without being rebuilt. The last output tells a main short
  // name from that of an extra code, and both lead to the same item.
  ASSERT_TRUE(modul->IndeksSkrotow->Znajdz(t->GetSkrot(), towId, aktywny, nazwa, dodatkowy));
  EXPECT_EQ(towId, id);
  EXPECT_FALSE(dodatkowy);
  ASSERT_TRUE(modul->IndeksSkrotow->Znajdz("Kefir duzy", towId, aktywny, nazwa, dodatkowy));
  EXPECT_EQ(towId, id);
  EXPECT_TRUE(dodatkowy);
}

}  // namespace

namespace {

TEST_F(ZapisTowaru, ADeletedCodeIsDeletedAgainWhenAFailedSaveIsRetried) {
  baza->ExecSQL("insert into KodDod (TowId, Kolejnosc, Kod, Skrot, PoziomCen, PrefPLU, IleWKodzie) values"
                " (10, 1, '5900004000011', 'Sok kod 1', 1, 0, 1), (10, 2, '5900005000010', 'Sok kod 2', 1, 0, 1)");
  baza->ExecSQLSkrypt("create trigger KodDodOdmowa before insert on KodDod when new.Kod = '400009'"
                " begin select raise(abort, 'odmowa'); end");
  // One save has to delete a code and add another. The trigger breaks the adding, so the deletion
  // is rolled back with it and must stay pending in the record.
  Towar(10)->UsunKodDod(0, false);
  t->DodajKodDod("400009", "Sok zly");
  EXPECT_THROW(t->Zapisz(), std::exception);
  EXPECT_EQ(Liczba("select count(*) from KodDod where TowId = 10"), 2);
  EXPECT_TRUE(t->CzyZmieniony());
  baza->ExecSQL("drop trigger KodDodOdmowa");
  t->Zapisz();
  // The retry deletes the first code, and the new one takes the freed number 1. The log has a
  // single deletion entry, as that of the failed attempt was rolled back.
  EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Kod from KodDod where TowId = 10 order by Kolejnosc"),
            (std::vector<std::string>{"1:400009", "2:5900005000010"}));
  EXPECT_EQ(Kolumna("select Opis from RejestrZmian where Kod = 217"), std::vector<std::string>{"5900004000011"});
}

// The card's save inside a caller's transaction that rolls back: the
// deleted code stays in the item, so the retry deletes it and logs 217.
TEST_F(ZapisTowaru, ACodeDeletedByASaveTheCallerRollsBackIsDeletedByTheRetry) {
  baza->ExecSQL("insert into KodDod (TowId, Kolejnosc, Kod, Skrot, PoziomCen, PrefPLU, IleWKodzie) values"
                " (10, 1, '5900004000011', 'Sok kod 1', 1, 0, 1), (10, 2, '5900005000010', 'Sok kod 2', 1, 0, 1)");
  Towar(10)->UsunKodDod(0, false);
  baza->StartTransakcji();
  // This save succeeds on its own terms and only the caller's rollback undoes it, so the record
  // cannot treat the deletion as final until the outer transaction ends.
  t->Zapisz();
  baza->WycofTransakcji();
  EXPECT_EQ(Liczba("select count(*) from KodDod where TowId = 10"), 2);
  EXPECT_TRUE(t->CzyZmieniony());
  t->Zapisz();
  EXPECT_EQ(Kolumna("select Kod from KodDod where TowId = 10"), std::vector<std::string>{"5900005000010"});
  EXPECT_EQ(Kolumna("select Opis from RejestrZmian where Kod = 217"), std::vector<std::string>{"5900004000011"});
  EXPECT_FALSE(t->CzyZmieniony());
}

}  // namespace

// A second save of the same item without reloading it writes what is new
// since the first: no change-log entry of the first save is repeated.
TEST_F(ZapisTowaru, ASecondSaveWithoutReloadingLogsNothingTwice) {
  Towar(10);
  t->SetCenaDet(12.5);
  t->SetOpis2("Karton 12 szt.");
  t->OtworzStany();
  t->QStany->First();
  t->QStany->FieldByName("CenaMag")->SetAsExtended(7.25);
  t->Zapisz();
  // Taken after the first save, as the measure for the second.
  const std::vector<std::string> poPierwszym = Rejestr(10);
  // Clearing the flags makes a repeated price or description change visible: it would set them to
  // 1 again.
  baza->ExecSQL("update KasTow set ZmianyCen = 0, ZmianyInne = 0");
  // Nothing changed since: the second save writes and logs nothing.
  t->Zapisz();
  EXPECT_EQ(Rejestr(10), poPierwszym);
  EXPECT_EQ(Kolumna("select ZmianyCen || '' || ZmianyInne from KasTow where TowId = 10"),
            std::vector<std::string>(2, "00"));
}

// A code written by a save is the stored row a next save of the same record
// changes or deletes, without reloading the item.
TEST_F(ZapisTowaru, CodesWrittenBySaveAreChangedAndDeletedByTheNextSave) {
  // Runs once through an insert and once through an update with a deletion, since both must leave
  // the record knowing the stored rows of its codes.
  for (const bool nowy : {true, false}) {
    SCOPED_TRACE(nowy);
    int id = 10;
    if (nowy) {
      NowyTowar("Sok wiśniowy 1 l", "5900004000011");
    } else {
      // Removes the codes left by the first pass; the same codes on the item made there would
      // block them for item 10.
      baza->ExecSQL("delete from KodDod");
      baza->ExecSQL("insert into KodDod (TowId, Kolejnosc, Kod, Skrot, PoziomCen, PrefPLU, IleWKodzie) values"
                    " (10, 1, '5900007000018', 'Sok kod 1', 1, 0, 1)");
      Towar(10);
      t->UsunKodDod(0, false);
    }
    t->DodajKodDod("5900005000010", "Sok kod 2");
    t->DodajKodDod("5900006000019", "Sok kod 3");
    id = t->Zapisz();
    const std::string w = " from KodDod where TowId = " + std::to_string(id) + " order by Kolejnosc";
    // The numbers are read rather than assumed, because the update pass may reuse the number of
    // the deleted code.
    const std::vector<std::string> numery = Kolumna("select Kolejnosc" + w);
    ASSERT_EQ(numery.size(), 2u);
    // The PLU is set before the deletion, as removing position 0 moves the second code down. The
    // remaining row must keep its number and get the new PLU.
    t->SetPrefPLUKoduDod(1, 77, false);
    t->UsunKodDod(0, false);
    t->Zapisz();
    EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Kod || ':' || PrefPLU" + w),
              std::vector<std::string>{numery[1] + ":5900006000019:77"});
  }
}

// After its save the item counts as unchanged: suppliers, codes and stock
// edits are what was stored.
TEST_F(ZapisTowaru, ASavedItemCountsAsUnchanged) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (2, 'Tymbark', 1, 1)");
  Towar(10)->GetDostawcy()->DodajWiersz(2);
  t->DodajKodDod("5900005000010", "Sok kod 2");
  t->OtworzStany();
  t->QStany->First();
  t->QStany->FieldByName("CenaMag")->SetAsExtended(7.25);
  // Checked before the save as well, so that the later "unchanged" cannot come from edits that
  // were not noticed.
  EXPECT_TRUE(t->CzyZmieniony());
  t->Zapisz();
  EXPECT_FALSE(t->CzyZmieniony());
}

// The PLU a failed insert took from the id it never kept is given back: the
// record stays as the user left it, and a retry numbers the item anew.
TEST_F(ZapisTowaru, AFailedInsertGivesBackTheAutomaticPlu) {
  Ustaw({{36, "1"}});
  baza->ExecSQLSkrypt("create trigger KodDodOdmowa before insert on KodDod when new.Kod = '400009'"
                      " begin select raise(abort, 'odmowa'); end");
  NowyTowar("Woda mineralna 1,5 l", "5900004000011")->DodajKodDod("400009", "Woda zla");
  EXPECT_THROW(t->Zapisz(), std::exception);
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(t->GetPrefPLU(), 0);
  baza->ExecSQL("drop trigger KodDodOdmowa");
  // Moves the next id to 501. If the record still had the PLU of its failed attempt, it would
  // count as given by the user and the item would be saved with the old number.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId) values (500, 'Inny', 'Y', 3, 1)");
  const int id = t->Zapisz();
  EXPECT_EQ(id, 501);
  EXPECT_EQ(Liczba("select PrefPLU from Towar where TowId = 501"), 501);
}

// Empty texts and an empty price level put back as the card shows them
// (blank, sent to the tills) leave the stored NULLs alone: nothing is
// flagged for the tills and no change is logged for them.
TEST_F(ZapisTowaru, EmptyValuesPutBackUnchangedStayNull) {
  baza->ExecSQL("update Towar set Opis1 = NULL, Opis2 = NULL, Opis3 = NULL, Opis4 = NULL, Indeks1 = NULL,"
                " CKU = NULL, PoziomCen = NULL where TowId = 10");
  const std::string sql = "select Opis1, Opis2, Opis3, Opis4, Indeks1, CKU, PoziomCen from Towar where TowId = 10";
  Towar(10);
  t->SetOpis1(t->GetOpis1());
  t->SetOpis2(t->GetOpis2());
  t->SetOpis3(t->GetOpis3());
  t->SetOpis4(t->GetOpis4());
  t->SetIndeks1(t->GetIndeks1());
  t->SetCKU(t->GetCKU());
  // With PoziomCen at NULL the item reads as sent to the tills. Putting that back must not write a
  // level, and so must not log 219 either.
  t->SetWysylacNaKasy(t->GetWysylacNaKasy());
  t->Zapisz();
  EXPECT_EQ(trvtest::Wiersze(*baza, sql), "NULL|NULL|NULL|NULL|NULL|NULL|NULL");
  EXPECT_EQ(Kolumna("select ZmianyCen || '' || ZmianyInne from KasTow where TowId = 10"),
            std::vector<std::string>(2, "00"));
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod in (218, 219)"), 0);
}

// The same when the caller's transaction rolls the insert back.
TEST_F(ZapisTowaru, AnInsertTheCallerRollsBackGivesBackTheAutomaticPlu) {
  Ustaw({{36, "1"}});
  NowyTowar("Woda mineralna 1,5 l", "5900004000011");
  // The insert succeeds inside the caller's transaction, so the id and the PLU are already in the
  // record when the rollback takes them away.
  baza->StartTransakcji();
  t->Zapisz();
  baza->WycofTransakcji();
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(t->GetPrefPLU(), 0);
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId) values (500, 'Inny', 'Y', 3, 1)");
  const int id = t->Zapisz();
  EXPECT_EQ(id, 501);
  EXPECT_EQ(Liczba("select PrefPLU from Towar where TowId = 501"), 501);
}

// Codes a service's insert left unwritten are still the user's: once the
// item is goods again, its next save writes them.
TEST_F(ZapisTowaru, CodesAServiceInsertLeftOutAreWrittenWhenItIsGoodsAgain) {
  // The code is added before the type changes, as a service accepts none.
  NowyTowar("Usługa dowozu", "5900004000011")->DodajKodDod("5900006000019", "Dowoz kod");
  t->SetTypTowaru(2);
  const int id = t->Zapisz();
  EXPECT_EQ(Liczba("select count(*) from KodDod where TowId = " + std::to_string(id)), 0);
  t->SetTypTowaru(0);
  // The code is still in the record after a save that did not write it, and counts as new, so the
  // save below inserts it with number 1.
  ASSERT_EQ(t->GetIloscKodowDod(), 1);
  t->Zapisz();
  EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Kod from KodDod where TowId = " + std::to_string(id)),
            std::vector<std::string>{"1:5900006000019"});
}
