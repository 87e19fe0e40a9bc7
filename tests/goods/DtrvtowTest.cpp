// The goods record on a database built from schema/: accessors, modifiers
// and price recalculation, packed texts, old prices, defaults and the load.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvlias.h"
#include "qx7data/Kmquery.h"
#include "tests/support/KodBledu.h"
#include "tests/goods/TowaryDbTestSupport.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Checks the goods record itself: what its setters store, how it recalculates prices, how it packs
// several values into one text field, and what a new or loaded item contains. The fixture seeds
// item 10 with a package link and its notes, and swaps the factory of margin calculators for one
// that leaves prices unrounded, so expected prices are plain arithmetic. Nowy() builds an empty
// record in the shared field t, Wczytaj(10) fills it, and Pole reads the stored field behind an
// accessor. Settings meant for a record are made before Nowy(), since a record already built keeps
// the ones it read.
#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

using trvtest::KodBledu;

namespace {

// A margin calculator without price endings.
class BezKoncowek : public TTRVMarzownikTowaru {
public:
  // Returns the price as it came. A calculator that moved prices to preferred endings would hide
  // the exact results the tests expect, such as 11.25.
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override { return cena; }
};

class Towar : public trvtest::WykazyDbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    baza->ExecSQL("insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu, NocNarzut, OpcjaNarzutu)"
                  " values (3, 'Napoje', 0.3, 1, 0.05, 0, 0.1, 1)");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
    // Some values lie beyond what the accessors give back: TermWazn 1200 reads as 999, and the
    // last part of Rezerwa2, 1.5, reads as 0.9999.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, AsId, JMId, TermWazn, PoziomCen, Przeznaczenie, Marza, OpcjaMarzy,"
        " CKU, BlokCenSp, Rezerwa1, Rezerwa2, Zmiana)"
        " values (10, 'Sok jabłkowy 1 l', '5900001000012', 3, 1, 1200, 2, -1, 0.25, 1, 'C-10', 1, '1;24;ABC',"
        " '0.1;0.05;0.02;1.5', 45000.5)");
    // Kolejnosc tells the notes apart: 10 and 11 are loaded as KCStatus and KCCenySp, and 2 holds
    // the old prices.
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (10, 10, 'O;20240105;L;T;L', 0),"
                  " (10, 11, '2;0;10;30;T;20;N', 0), (10, 2, '12;C;10;9;0;11', 0)");
    baza->ExecSQL("insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (10, 11, 6, 0)");
    UtworzWykazy();
    Ustaw({{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {31, "3"}, {32, "1"}, {26, "23"}, {46, "1"}, {47, "0"}});
    // Swapped before any record exists. The previous factory is kept, because the setting lies
    // outside the fixture and would otherwise carry over into later tests.
    poprzednia = UstawFabrykeMarzownikow([](TDmTRVWDWykazy*, std::uint8_t) { return new BezKoncowek(); });
  }
  void TearDown() override {
    // Puts the former factory back, then releases the record while wykazy, on which it was built,
    // still exists.
    UstawFabrykeMarzownikow(poprzednia);
    t.reset();
    WykazyDbTest::TearDown();
  }
  // Builds a record without loading anything, so it holds a new item with its defaults. Pointers
  // from an earlier call become invalid.
  TDmTRVTowar* Nowy() {
    t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    return t.get();
  }
  // Gives the raw field, so a test can tell a value corrected when it is stored from one corrected
  // when it is read.
  TMField* Pole(const char* nazwa) { return t->Query->FieldByName(nazwa); }

  TDataModulePtr<TDmTRVTowar> t;
  TTRVFabrykaMarzownikow poprzednia;
};

TEST_F(Towar, AccessorsClampTrimAndMapNulls) {
  Nowy()->Wczytaj(10);
  EXPECT_EQ(t->GetTermWazn(), 999);
  EXPECT_FALSE(t->GetWysylacNaKasy());
  struct Przypadek {
    const char* opis;
    std::function<void()> zmiana;
    const char* pole;
    std::string zapisany;  // "NULL" for a NULL field
  };
  // The cases run in order on one record, and the first needs the loaded 1200 still in place.
  // Przeznaczenie starts at -1, with every bit set; switching one use off gives 2147483646, with
  // the lowest bit and the sign bit cleared. Opis1 gets 70 characters and keeps 59, without the
  // space where it was cut. ArtId -5 becomes NULL while AsId -5 is stored as it is.
  const Przypadek przypadki[] = {
      // The stored 1200 reads as 999: 999 put back leaves it, another value is clamped.
      {"TermWazn 999", [&] { t->SetTermWazn(999); }, "TermWazn", "1200"},
      {"TermWazn -3", [&] { t->SetTermWazn(-3); }, "TermWazn", "0"},
      {"TermWazn 1500", [&] { t->SetTermWazn(1500); }, "TermWazn", "999"},
      {"PrefPLU", [&] { t->SetPrefPLU(1234567); }, "PrefPLU", "999999"},
      {"Opis1", [&] { t->SetOpis1(std::string(58, 'a') + "b " + std::string(10, 'c')); }, "Opis1",
       std::string(58, 'a') + "b"},
      {"Indeks2", [&] { t->SetIndeks2(" 12,5 "); }, "Indeks2", "12.5"},
      {"ArtId", [&] { t->SetArtId(-5); }, "ArtId", "NULL"},
      {"AsId", [&] { t->SetAsId(-5); }, "AsId", "-5"},
      {"NrDrukarki 12", [&] { t->SetNrDrukarki(12); }, "NrDrukarki", "8"},
      {"NrDrukarki 0", [&] { t->SetNrDrukarki(0); }, "NrDrukarki", "NULL"},
      {"Przeznaczenie", [&] { t->SetPrzeznaczenieUE(false); }, "Przeznaczenie", "2147483646"},
      {"ObslugaPartii without lots", [&] { t->SetObslugaPartii(5); }, "ObslugaPartii", "NULL"},
      {"Wysylac", [&] { t->SetWysylacNaKasy(true); }, "PoziomCen", "0"},
  };
  for (const auto& p : przypadki) {
    p.zmiana();
    TMField* f = Pole(p.pole);
    EXPECT_EQ(f->GetIsNull() ? std::string("NULL") : f->GetAsString(), p.zapisany) << p.opis;
  }
  // The NULLs stored above read back as -1 for the article and 0 for the printer.
  EXPECT_EQ(t->GetArtId(), -1);
  EXPECT_EQ(t->GetNrDrukarki(), 0);

  // A price too large is refused with an error, not clamped, and the old price stays.
  const Extended cena = t->GetCenaDet();
  EXPECT_EQ(KodBledu([&] { t->SetCenaDet(1e11L); }), 2006);
  EXPECT_LICZBA(t->GetCenaDet(), cena);

  // The package link.
  t->Nowy();
  // Choosing a package also sets the tandem flag and a quantity of 1. The quantity cannot fall to
  // 0: setting 0 stores 0.001.
  t->SetOpakId(17);
  EXPECT_TRUE(t->GetTandem());
  EXPECT_LICZBA(t->GetIleWOpak(), 1);
  t->SetTandem(false);
  t->SetIleWOpak(0);
  EXPECT_LICZBA(t->GetIleWOpak(), 0.001L);
  Extended naLitr = 0;
  // Without the content of the whole there is nothing to divide by, so the call answers false.
  // With 0.5 the price 5 becomes 5 / 0.5 = 10.
  EXPECT_FALSE(t->PrzeliczNaCalosc(naLitr, 5));
  t->SetIleWCalosci(0.5L);
  EXPECT_TRUE(t->PrzeliczNaCalosc(naLitr, 5));
  EXPECT_LICZBA(naLitr, 10);
}

// BlokCenSp is stored as 1 all along; what changes is whether it counts. It is ignored at the head
// office, holds in a shop of a chain, and lapses once the item has no CKU.
TEST_F(Towar, HeadOfficeLocksHoldOnlyInAChainsShop) {
  Nowy()->Wczytaj(10);
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  EXPECT_FALSE(t->GetBlokCenSp());
  wykazy->CentralaSieci = false;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  EXPECT_TRUE(t->GetBlokCenSp());
  EXPECT_FALSE(t->GetBlokZmian());
  // Blanks count as no code, which ends the lock without touching the stored flag.
  t->SetCKU("  ");
  EXPECT_FALSE(t->GetBlokCenSp());
}

TEST_F(Towar, ModifiersInTheFormsOfTheSettings) {
  Nowy()->Wczytaj(10);
  // The stored 0.25 is a markup on the purchase price and is returned as a margin on the selling
  // price: 0.25 / 1.25 = 0.2.
  EXPECT_LICZBA(t->GetMarza(), 0.2L);
  // Setting the value just read leaves the field and its form alone. A different one, 0.21, is
  // stored as given and the form changes to 0.
  t->SetMarza(0.2L);
  EXPECT_LICZBA(Pole("Marza")->GetAsExtended(), 0.25L);
  EXPECT_EQ(Pole("OpcjaMarzy")->GetAsInteger(), 1);
  t->SetMarza(0.21L);
  EXPECT_LICZBA(Pole("Marza")->GetAsExtended(), 0.21L);
  EXPECT_EQ(Pole("OpcjaMarzy")->GetAsInteger(), 0);
  // A margin on the selling price has to stay below 1, so 1.5 is stored as 0.9999.
  t->SetMarza(1.5L);
  EXPECT_LICZBA(Pole("Marza")->GetAsExtended(), 0.9999L);
  Pole("HurtRabat")->SetNull();
  Pole("OpcjaRabatu")->SetAsInteger(1);
  EXPECT_LICZBA(t->GetHurtRabat(), 0);
  // The NULL already reads as 0, but an explicit 0 is still written, so that no discount differs
  // from discount not set.
  t->SetHurtRabat(0);
  EXPECT_FALSE(Pole("HurtRabat")->GetIsNull());
  EXPECT_EQ(Pole("OpcjaRabatu")->GetAsInteger(), 0);
  std::uint8_t ok = 1;
  t->SetCenaEw(0);
  t->SetCenaDet(5);
  // With no purchase price there is no margin to compute, and ok reports it. With 4 and 5 the
  // margin is (5 - 4) / 5 = 0.2.
  t->GetMarzaEfektywna(ok);
  EXPECT_EQ(ok, 0);
  t->SetCenaEw(4);
  EXPECT_LICZBA(t->GetMarzaEfektywna(ok), 0.2L);
  EXPECT_EQ(ok, 1);
  // The field still holds 0.9999 in the margin form; read as a markup that is 0.9999 / 0.0001 =
  // 9999.
  EXPECT_LICZBA(OdczytajMarzeZPol(Pole("Marza"), Pole("OpcjaMarzy"), true), 9999);
}

TEST_F(Towar, PricesRecalculated) {
  Ustaw({{1, "1"}, {2, "0"}, {3, "1"}});
  struct Przypadek {
    const char* opis;
    int co, typ, rodzaj;
    Extended cenaEw, det, hurt, noc;
  };
  // Retail is 10 * 1.25 = 12.50, then wholesale 12.50 * 0.9 = 11.25 and night 12.50 * 1.2 = 15.
  // Kind 5 keeps its retail price of 8, so the others follow from 8: 7.20 and 9.60. Code 4 changes
  // the wholesale price alone, 6 both prices derived from retail, and 7 none.
  const Przypadek przypadki[] = {
      {"all", 1, 0, 0, 10, 12.50L, 11.25L, 15.00L},
      {"set", 3, 0, 5, 10, 8.00L, 7.20L, 9.60L},
      {"code 7", 7, 0, 0, 10, 8.00L, 1.00L, 2.00L},
      {"wholesale", 4, 0, 0, 10, 8.00L, 7.20L, 2.00L},
      {"from retail", 6, 0, 0, 10, 8.00L, 7.20L, 9.60L},
  };
  for (const auto& p : przypadki) {
    // A fresh record for each case, so prices from the previous one cannot pass for results.
    Nowy();
    t->SetTypTowaru(static_cast<std::uint8_t>(p.typ));
    t->SetRodzajTowaru(static_cast<std::uint8_t>(p.rodzaj));
    t->SetCenaEw(p.cenaEw);
    t->SetCenaDet(8);
    t->SetCenaHurt(1);
    t->SetCenaNoc(2);
    t->SetMarza(0.25L);
    t->SetHurtRabat(0.1L);
    t->SetNocNarzut(0.2L);
    t->PrzeliczCeny(static_cast<std::uint8_t>(p.co));
    EXPECT_LICZBA(t->GetCenaDet(), p.det) << p.opis;
    EXPECT_LICZBA(t->GetCenaHurt(), p.hurt) << p.opis;
    EXPECT_LICZBA(t->GetCenaNoc(), p.noc) << p.opis;
  }
  // All prices from the purchase price: nothing without one.
  Ustaw({{4, "1"}});
  Nowy();
  t->SetCenaDet(8);
  t->SetMarza(0.25L);
  t->PrzeliczCeny(1);
  // No purchase price has been set, so the retail price typed in survives instead of being
  // replaced by 0.
  EXPECT_LICZBA(t->GetCenaDet(), 8);
  EXPECT_LICZBA(t->GetCenaHurt(), 0);
  t->SetCenaEw(10);
  t->SetMarzaHurt(0.1L);
  t->PrzeliczCeny(4);
  // Wholesale now comes from the purchase price: 10 * 1.1 = 11. Code 4 leaves retail at 8.
  EXPECT_LICZBA(t->GetCenaHurt(), 11);
  EXPECT_LICZBA(t->GetCenaDet(), 8);
}

TEST_F(Towar, ModifiersFromTheAssortment) {
  Ustaw({{1, "1"}, {2, "0"}, {3, "1"}});
  // The new item is in assortment 3 by default, whose modifiers the next call copies.
  Nowy()->SetCenaEw(10);
  t->UstawModyfikatoryZAsortymentu();
  EXPECT_LICZBA(t->GetMarza(), 0.3L);
  EXPECT_LICZBA(t->GetHurtRabat(), 0.05L);
  // The call recalculates prices as well: 10 * 1.3 = 13.
  EXPECT_LICZBA(t->GetCenaDet(), 13);
  // A deleted assortment changes nothing and raises nothing.
  t->SetAsId(99);
  t->SetMarza(0.1L);
  t->UstawModyfikatoryZAsortymentu();
  EXPECT_LICZBA(t->GetMarza(), 0.1L);
  EXPECT_LICZBA(t->GetCenaDet(), 13);
}

TEST_F(Towar, PackedTexts) {
  std::uint8_t s;
  Extended ile;
  AnsiString kod;
  struct Przypadek {
    const char* tekst;
    int s;
    Extended ile;
    const char* kod;
  };
  // Parts out of range are moved to the nearest limit, 7 to 2 and -3 to 0, while unreadable or
  // missing ones take the defaults 0 and 1. Spaces around a part are dropped, those inside the
  // code stay.
  const Przypadek przypadki[] = {{"1;24;ABC", 1, 24, "ABC"}, {"7;-3;", 2, 0, ""}, {"x;y;z", 0, 1, "z"},
                                 {"", 0, 1, ""},              {" 2 ; 0.5 ; K 1 ", 2, 0.5L, "K 1"}};
  for (const auto& p : przypadki) {
    ParsujRezerwa1(p.tekst, s, ile, kod);
    EXPECT_EQ(s, p.s) << p.tekst;
    EXPECT_LICZBA(ile, p.ile);
    EXPECT_EQ(kod, p.kod) << p.tekst;
  }
  Nowy()->Wczytaj(10);
  t->SetKodDlaZamowien(" X1 ");
  // Replacing one part keeps the other two, here 1 and 24.
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "1;24;X1");
  t->SetSkladowanie(5);
  // The text keeps the 5; the limit of 2 is applied when the value is read.
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString().substr(0, 2), "5;");
  EXPECT_EQ(t->GetSkladowanie(), 2);

  EXPECT_LICZBA(t->GetUbytki(), 0.1L);
  EXPECT_LICZBA(t->GetRabatNaKasach(), 0.05L);
  EXPECT_LICZBA(t->GetMinRabatZReki(), 0.02L);
  EXPECT_LICZBA(t->GetMaxRabatZReki(), 0.9999L);
  t->SetMaxRabatZReki(0.2L);
  // The lowest discount may not exceed the highest, and the value set last wins: a minimum of 0.3
  // lifts the maximum from 0.2, and a maximum of 0.1 then pulls the minimum down.
  t->SetMinRabatZReki(0.3L);
  EXPECT_LICZBA(t->GetMinRabatZReki(), 0.3L);
  EXPECT_LICZBA(t->GetMaxRabatZReki(), 0.3L);
  t->SetMaxRabatZReki(0.1L);
  EXPECT_LICZBA(t->GetMinRabatZReki(), 0.1L);
  EXPECT_LICZBA(t->GetMaxRabatZReki(), 0.1L);
  Extended u, r, mn, mx;
  // An unreadable or empty part does not stop the parsing, so the third part is still found.
  ParsujRezerwa2("a;;0.3", u, r, mn, mx);
  EXPECT_LICZBA(u, 0);
  EXPECT_LICZBA(mn, 0.3L);
}

TEST_F(Towar, HeadOfficeControlTexts) {
  Nowy()->Wczytaj(10);
  int status;
  TDateTime data;
  bool c1, tt, c2;
  t->GetKCStatus(status, data, c1, tt, c2);
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(tt);
  // A new status is stamped with today's date, while the T flag of the old text is carried over.
  t->UstawKCStatus(-1);
  EXPECT_TRUE(t->ZmienionoKCStatus);
  t->GetKCStatus(status, data, c1, tt, c2);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(data, Date());
  EXPECT_TRUE(tt);

  // The text is changed in the table and the item loaded again, since the record works on the copy
  // in its KCStatus field.
  baza->ExecSQL("update Notatki set Tekst = 'O;20240105;C;T;L' where TowId = 10 and Kolejnosc = 10");
  t->Wczytaj(10);
  const AnsiString przed = Pole("KCStatus")->GetAsString();
  // This status is already what the text says, so neither the text nor its date changes. The flag
  // was true earlier on this record, so the load has cleared it.
  t->UstawKCStatus(0);
  EXPECT_EQ(Pole("KCStatus")->GetAsString(), przed);
  EXPECT_FALSE(t->ZmienionoKCStatus);

  bool narzucone, nieT;
  Extended mn, mx, m;
  // The text holds percentages and the call gives fractions: 10, 30 and 20 become 0.1, 0.3 and
  // 0.2.
  EXPECT_TRUE(t->GetKCCenySp(narzucone, mn, mx, tt, m, nieT));
  EXPECT_TRUE(narzucone);
  EXPECT_LICZBA(mn, 0.1L);
  EXPECT_LICZBA(mx, 0.3L);
  EXPECT_LICZBA(m, 0.2L);
  EXPECT_TRUE(tt);
  EXPECT_TRUE(nieT);
  t->SetKCCenySp(0.15L, 0.35L, 0.25L);
  EXPECT_TRUE(t->ZmienionoKCCenySp);
  EXPECT_TRUE(t->GetKCCenySp(narzucone, mn, mx, tt, m, nieT));
  EXPECT_LICZBA(mx, 0.35L);
  t->Nowy();
  // Without a control text the call answers false and also resets narzucone, which was true until
  // now.
  EXPECT_FALSE(t->GetKCCenySp(narzucone, mn, mx, tt, m, nieT));
  EXPECT_FALSE(narzucone);
}

TEST_F(Towar, OldPricesKeptInNotes) {
  TTRVTowStareCeny c;
  struct Przypadek {
    const char* tekst;
    bool ustawione;
    int id;
    bool centralne;
    Extended det, hurt, dod, noc;
  };
  // The id alone decides whether the record is set: 7 without prices is valid, x is not. The mark
  // C is accepted in either case, and negative, unreadable or missing prices become 0.
  const Przypadek przypadki[] = {
      {"12;C;10;9;0;11", true, 12, true, 10, 9, 0, 11}, {"12;S;-3;abc", true, 12, false, 0, 0, 0, 0},
      {"x;C;10", false, -1, false, 0, 0, 0, 0},         {"7", true, 7, false, 0, 0, 0, 0},
      {"   ", false, -1, false, 0, 0, 0, 0},            {"3;c;1.23456", true, 3, true, 1.2346L, 0, 0, 0},
  };
  for (const auto& p : przypadki) {
    // One object parses all the rows in turn, so each call has to clear what the previous one
    // left; the third row expects id -1 after two rows with 12.
    EXPECT_EQ(c.ZTekstu(p.tekst), p.ustawione) << p.tekst;
    EXPECT_EQ(c.Id, p.id) << p.tekst;
    EXPECT_EQ(c.Centralne, p.centralne) << p.tekst;
    EXPECT_NEAR(static_cast<double>(c.CenaDet), static_cast<double>(p.det), 1e-3) << p.tekst;
    EXPECT_LICZBA(c.CenaHurt, p.hurt);
    EXPECT_LICZBA(c.CenaNoc, p.noc);
    AnsiString tekst;
    EXPECT_EQ(c.NaTekst(tekst), p.ustawione);
    // Writes the prices to text and parses them again. The tolerance of 1e-4 allows for the
    // decimals the text does not keep.
    TTRVTowStareCeny kopia;
    kopia.ZTekstu(tekst);
    EXPECT_EQ(kopia.Id, c.Id);
    EXPECT_NEAR(static_cast<double>(kopia.CenaDet), static_cast<double>(c.CenaDet), 1e-4);
  }

  Nowy();
  EXPECT_FALSE(t->GetStareCeny()->CzyUstawione());
  t->Wczytaj(10);
  EXPECT_EQ(t->GetStareCeny()->Id, 12);
  EXPECT_LICZBA(t->GetStareCeny()->CenaNoc, 11);

  // towId -1 touches nothing; a cleared record deletes the row and stamps
  // the item, at the head office also for the shops.
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId) values (8, 10)");
  TTRVTowStareCeny pusty;
  pusty.Zapisz(wykazy.get(), -1, true);
  EXPECT_EQ(Tekst("select count(*) from Notatki where Kolejnosc = 2"), "1");
  // Set between the two saves: as head office, the second one also has to stamp the item's row in
  // SklepFlagi.
  wykazy->CentralaSieci = true;
  pusty.Zapisz(wykazy.get(), 10, true);
  EXPECT_EQ(Tekst("select count(*) from Notatki where Kolejnosc = 2"), "0");
  EXPECT_NE(Tekst("select ZmianaTylkoCen from Towar where TowId = 10"), "");
  EXPECT_NE(Tekst("select ZmianaTylkoCen from SklepFlagi where TowId = 10"), "");

  TTRVTowStaraCenaZak zak;
  // The old purchase price has a record of its own in row 4, so saving it does not disturb row 2.
  zak.ZTekstu("5;C;7.5");
  zak.Zapisz(wykazy.get(), 10, false);
  EXPECT_EQ(Tekst("select Tekst from Notatki where TowId = 10 and Kolejnosc = 4"), "5;C;7.5");
  t->Wczytaj(10);
  EXPECT_LICZBA(t->GetStaraCenaZak()->CenaEw, 7.5L);
}

TEST_F(Towar, ANewItemHoldsTheDefaults) {
  Ustaw({{5, "7"}, {27, "0.05"}, {4, "1"}});
  Nowy();
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(t->GetAsId(), 3);
  EXPECT_EQ(t->GetJMId(), 1);
  EXPECT_EQ(t->GetStawka(), 2300);
  // Setting 5 holds 7, which is not accepted and gives 0; further down the value 2 is taken as it
  // is.
  EXPECT_EQ(t->GetCenaOtwarta(), 0);
  EXPECT_TRUE(t->GetWysylacNaKasy());
  EXPECT_TRUE(t->GetAktywny());
  EXPECT_TRUE(t->GetPrzeznaczenieUE() && t->GetPrzeznaczenieNonUE());
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "0;1;");
  EXPECT_LICZBA(t->GetRabatNaKasach(), 0.05L);
  EXPECT_FALSE(Pole("HurtRabat")->GetIsNull());
  EXPECT_TRUE(Pole("KatId")->GetIsNull());
  EXPECT_TRUE(Pole("NrDrukarki")->GetIsNull());
  EXPECT_TRUE(t->MarzeZAsortymentu);
  EXPECT_GT(t->GetZmiana(), 0);

  // Settings are read once: a change reaches only records built later.
  Ustaw({{26, "abc"}, {5, "2"}});
  // Starts a new item in the same record, which still uses the rate it read when it was built. The
  // record built next sees abc, which is no rate.
  t->Nowy();
  EXPECT_EQ(t->GetStawka(), 2300);
  Nowy();
  EXPECT_FALSE(t->CzyJestStawka());
  EXPECT_EQ(t->GetCenaOtwarta(), 2);

  // A chain shop's replica in database mode 6 takes setting 47.
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  // A second connection to the same database file, with its own lists and therefore its own
  // settings. They are declared before t6, so the record is destroyed first and the connection
  // last.
  TTRVBazaDanych tryb6(4, "test");
  ASSERT_TRUE(tryb6.Polacz(dbPath, 6, "", "", false));
  auto wykazy6 = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &tryb6, nullptr);
  wykazy6->IloscSklepowWSieci = 3;
  for (const auto& [nr, w] : std::initializer_list<std::pair<int, int>>{{220, 2}, {31, 3}, {46, 1}, {47, 0}})
    wykazy6->GetParam(nr, true)->SetAsInteger(w);
  auto t6 = MakeDataModule<TDmTRVTowar>(nullptr, wykazy6.get());
  EXPECT_FALSE(t6->GetWysylacNaKasy());
}

TEST_F(Towar, LoadJoinsTheLinkAndTheControlTextsAndRefreshesTheBuffer) {
  Nowy();
  // A failed load leaves the record as a new item, not half filled, and a new item cannot be put
  // into editing.
  EXPECT_EQ(KodBledu([&] { t->Wczytaj(77); }), 2001);
  EXPECT_TRUE(t->CzyNowy());
  EXPECT_EQ(KodBledu([&] { t->Edytuj(); }), 2029);

  // Fills the buffer while it can still get the old name. The change then comes through another
  // connection, so the new name can reach the buffer just by way of Wczytaj.
  wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
  TTRVBazaDanych inna(4, "test");
  ASSERT_TRUE(inna.Polacz(dbPath, 4, "", "", false));
  inna.ExecSQL("update Towar set Nazwa = 'Sok jabłkowy 0,5 l', Zmiana = getdate() where TowId = 10");
  t->Wczytaj(10);
  EXPECT_EQ(t->GetOpakId(), 11);
  EXPECT_LICZBA(t->GetIleWOpak(), 6);
  EXPECT_FALSE(t->GetTandem());
  EXPECT_EQ(Pole("KCCenySp")->GetAsString(), "2;0;10;30;T;20;N");
  EXPECT_EQ(t->GetNazwa(), "Sok jabłkowy 0,5 l");
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  // The row is read between the lock and Odblokuj, which have to stay paired.
  ASSERT_TRUE(bufor->ZablokujNaTowarze(10));
  EXPECT_EQ(bufor->FieldByName("Nazwa")->GetAsString(), "Sok jabłkowy 0,5 l");
  bufor->Odblokuj();
  EXPECT_EQ(ZapytanieOTowar(10, 1),
            "select T.*,\r\n"
            " (select Tekst from Notatki\r\n  where TowId = 10 and Kolejnosc = 10) as KCStatus,\r\n"
            " (select Tekst from Notatki\r\n  where TowId = 10 and Kolejnosc = 11) as KCCenySp,\r\n"
            " P.OpakId, P.IleWOpak, P.Tandem\r\n"
            "from Towar T left outer join Powiazanie P on (T.TowId = P.TowId)\r\n"
            "where T.TowId = 10");
  EXPECT_EQ(ZapytanieOTowar(10, 3), ZapytanieOTowar(10, 2));
  const AnsiString stary = ZapytanieOTowar(10, 4);
  // From the FROM clause on, the old form uses the *= join and moves the item's condition to the
  // end.
  EXPECT_EQ(stary.substr(stary.find("from Towar")),
            "from Towar T, Powiazanie P\r\nwhere T.TowId *= P.TowId\r\nand   T.TowId = 10");
}

}  // namespace
