// A price-schedule entry over a real database: its goods rows read only when
// needed, the goods' current prices as defaults, the save rules for dates,
// names and options, the chosen shops in Zasob, the pairing, the change log,
// and the goods order with its sort.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Wiersze = std::vector<std::vector<std::string>>;

// Every test starts from four goods and a filled goods buffer. Rows a test inserts into Towar
// later are not in that buffer unless it is refreshed again, and one test below depends on this.
class WpisHarmonogramu : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // Goods 5 has only a purchase and a retail price, the other three being 0. Stawka is the tax
    // rate in hundredths of a percent: 500 is 5 %, 2300 is 23 %. The Zmiana of 1 matters too, as a
    // later test adds goods with a lower one.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, Stawka, Zmiana) values "
        "(1, 'Mleko łaciate 2%', '5900001', 2.15, 3.49, 3.20, 3.99, 3.35, 500, 1), "
        "(2, 'Chleb żytni', '5900002', 3.10, 4.99, 4.60, 5.50, 4.80, 500, 1), "
        "(5, 'Żurek śląski', '5900005', 4.00, 6.29, 0, 0, 0, 2300, 1), "
        "(9, 'Kawa ziarnista', '5900009', 21.00, 32.99, 30.00, 35.00, 31.00, 2300, 1)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    // Must follow the insert: the entries take the default prices of new goods from this buffer.
    wykazy->OdswiezBuforTowarow(false);
  }
  void TearDown() override {
    // The module was given a bare pointer to the database, so it goes before the base class tears
    // down.
    wykazy.reset();
    DbTest::TearDown();
  }
  // Gives all rows as text, with a null as "NULL". An expected row can so tell a null (an entry
  // without a PolId) from an empty text (the Nazwa of a Polityka row).
  Wiersze Czytaj(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    Wiersze w;
    for (q.First(); !q.GetEof(); q.Next()) {
      std::vector<std::string> wiersz;
      for (int i = 0; i < q.GetFieldCount(); ++i)
        wiersz.push_back(q.GetField(i)->GetIsNull() ? "NULL" : q.GetField(i)->GetAsString());
      w.push_back(wiersz);
    }
    return w;
  }
  TDataModulePtr<TDmTRVHarmWpis> Nowy() { return MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get()); }
  // Reads the entry into a new module, so that a test sees what was stored and not what the saving
  // module still holds in memory.
  TDataModulePtr<TDmTRVHarmWpis> Wczytany(int id) {
    auto w = Nowy();
    w->Wczytaj(id);
    return w;
  }
  // The stored goods rows of an entry as "towId:Inne".
  std::vector<std::string> Ceny(int harmId) {
    std::vector<std::string> w;
    for (const auto& r : Czytaj("select TowId, Inne from HarmCeny where HarmId = " + std::to_string(harmId) +
                                " order by TowId"))
      w.push_back(r[0] + ":" + r[1]);
    return w;
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(WpisHarmonogramu, GoodsRowsAreReadAndWrittenOnlyWhenOpened) {
  auto nowy = Nowy();
  nowy->SetNazwa("Promocja wiosenna");
  // The id Zapisz answers is the entry's HarmId, the key for every later query and load.
  const int pusty = nowy->Zapisz();
  EXPECT_TRUE(Ceny(pusty).empty()) << "no goods operation: no rows";

  auto w = Nowy();
  // A number of -1 asks for the next free one: the two goods get 0 and 1, stored as K0 and K1 in
  // Inne.
  ASSERT_TRUE(w->DodajTowar(1, -1));
  ASSERT_TRUE(w->DodajTowar(2, -1));
  // The refused call must not renumber the row either: goods 2 is stored as K1 below, not K7.
  EXPECT_FALSE(w->DodajTowar(2, 7)) << "a goods is in an entry once";
  const int id = w->Zapisz();
  EXPECT_EQ(Ceny(id), (std::vector<std::string>{"1:K0", "2:K1"}));

  // Loaded and saved without a goods operation: the rows stay untouched.
  baza->ExecSQL("update HarmCeny set Inne = 'K5;X' where HarmId = " + std::to_string(id) + " and TowId = 2");
  auto l = Wczytany(id);
  // Loading leaves the goods query closed. The save below then has no goods rows to write, which
  // is why the ";X" put in by hand survives it.
  EXPECT_FALSE(l->QHarmCeny->GetActive());
  l->SetNazwa("Promocja letnia");
  l->Zapisz();
  EXPECT_EQ(Ceny(id), (std::vector<std::string>{"1:K0", "2:K5;X"}));

  // Removed and added again: a new row with the next number; the old row is not written.
  auto r = Wczytany(id);
  // Asking for the count needs the goods rows, so from here on they are loaded. MaxKolejnosc is a
  // plain field and is looked at only after this call; its 5 comes from the stored "K5;X".
  EXPECT_EQ(r->GetIloscTowarow(), 2);
  EXPECT_EQ(r->MaxKolejnosc, 5);
  EXPECT_TRUE(r->UsunTowar(1));
  EXPECT_FALSE(r->CzyTowarWpisany(1));
  EXPECT_FALSE(r->UsunTowar(1));
  EXPECT_TRUE(r->DodajTowar(1, -1));
  // A removed row stays in the dataset and is only marked in Inne: two loaded rows plus the one
  // added again make 3. Code that walks QHarmCeny itself has to reckon with such rows.
  EXPECT_EQ(r->QHarmCeny->GetCount(), 3);
  r->QHarmCeny->SetPosition(0);
  EXPECT_EQ(r->QHarmCeny->FieldByName("Inne")->GetAsString(), "TOWAR USUNIETY");
  // Index 0 is goods 1 with its new number, 5 + 1 = 6, and not goods 2 with its 5, whose row was
  // loaded earlier. The index is therefore not a position in QHarmCeny.
  EXPECT_EQ(r->GetKolejnosc(0), 6);
  EXPECT_TRUE(r->CzyZmieniony());
  r->Zapisz();
  EXPECT_EQ(Ceny(id), (std::vector<std::string>{"1:K6", "2:K5;X"}));
}

TEST_F(WpisHarmonogramu, NewGoodsTakeTheirCurrentPricesByTheEntryType) {
  // Types 2 and 3 deal with purchase prices: CenaEw (3.10) goes into CenaDet and the other three
  // stay null. Types 0 and 1 copy the four selling prices.
  const struct {
    int typ;
    const char* ceny;  // CenaDet, CenaHurt, CenaDod, CenaNoc of goods 2
  } przypadki[] = {{3, "3.1/NULL/NULL/NULL"}, {2, "3.1/NULL/NULL/NULL"}, {1, "4.99/4.6/4.8/5.5"}, {0, "4.99/4.6/4.8/5.5"}};
  for (const auto& p : przypadki) {
    auto w = Nowy();
    // Set before the goods is added, because the type decides which current prices become the
    // defaults.
    w->SetHarmTyp(static_cast<std::uint8_t>(p.typ));
    ASSERT_TRUE(w->DodajTowar(2, -1));
    const int id = w->Zapisz();
    const auto r = Czytaj("select CenaDet, CenaHurt, CenaDod, CenaNoc from HarmCeny where HarmId = " + std::to_string(id));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0] + "/" + r[0][1] + "/" + r[0][2] + "/" + r[0][3], p.ceny) << "type " << p.typ;
  }
  // Prices by level: 3 is the night price, 4 the additional one.
  auto w = Nowy();
  w->DodajTowar(1, -1);
  Extended cena = -1;
  EXPECT_TRUE(w->PodajCene(1, 3, cena));
  EXPECT_EQ(cena, 3.99L);
  EXPECT_TRUE(w->PodajCene(1, 4, cena));
  EXPECT_EQ(cena, 3.35L);
  // There is no level 5. The call answers false and also sets the price to 0, overwriting the 3.35
  // left by the call before, so a caller cannot go on with an old value.
  EXPECT_FALSE(w->PodajCene(1, 5, cena));
  EXPECT_EQ(cena, 0);
  // Goods 2 exists in Towar, but only goods 1 was added to this entry.
  EXPECT_FALSE(w->PodajCene(2, 1, cena));
  EXPECT_TRUE(w->UstawCene(1, 4, 2.5));
  // Setting an unknown level answers true, unlike reading one. The 7 turns up in none of the three
  // prices checked below.
  EXPECT_TRUE(w->UstawCene(1, 9, 7));
  Extended det, hurt, dod, noc;
  EXPECT_TRUE(w->PodajCeny(1, det, hurt, dod, noc));
  EXPECT_EQ(det, 3.49L);
  EXPECT_EQ(dod, 2.5L);
  EXPECT_EQ(noc, 3.99L);
  // For goods outside the entry all four prices are cleared; otherwise the 3.49, 2.5 and 3.99 just
  // read would still be in the sum.
  EXPECT_FALSE(w->PodajCeny(9, det, hurt, dod, noc));
  EXPECT_EQ(det + hurt + dod + noc, 0);
}

// Goods the buffer missed at its last refresh (an older change time) take
// their current prices from the database, not the empty row's zeros.
TEST_F(WpisHarmonogramu, GoodsTheBufferLacksTakeTheirPricesFromTheDatabase) {
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, Stawka, Zmiana) values "
      "(12, 'Herbata Lipton Yellow 100 g', '5900012', 7.20, 11.99, 11.00, 12.50, 11.50, 2300, 0.5)");
  // One type for each way of choosing defaults: 1 copies the selling prices, 3 the purchase price
  // alone.
  for (const int typ : {1, 3}) {
    auto w = Nowy();
    w->SetHarmTyp(static_cast<std::uint8_t>(typ));
    ASSERT_TRUE(w->DodajTowar(12, -1));
    // Starting at -1 tells a price that was never set from the zeros of an empty buffer row.
    Extended det = -1, hurt = -1, dod = -1, noc = -1;
    ASSERT_TRUE(w->PodajCeny(12, det, hurt, dod, noc));
    if (typ == 3) {
      EXPECT_NEAR(static_cast<double>(det), 7.20, 1e-9) << "purchase price";
    } else {
      EXPECT_NEAR(static_cast<double>(det), 11.99, 1e-9);
      EXPECT_NEAR(static_cast<double>(hurt), 11.00, 1e-9);
      EXPECT_NEAR(static_cast<double>(dod), 11.50, 1e-9);
      EXPECT_NEAR(static_cast<double>(noc), 12.50, 1e-9);
    }
  }
}

TEST_F(WpisHarmonogramu, SaveRulesForDatesNamesAndOptions) {
  const TDateTime od = EncodeDateTime(2026, 3, 10, 8, 0, 0, 0);
  // Type 0 has no period: its end is stored as its start, even when 5 days later was given. For
  // types 1, 2 and 3 an end before the start is raised to the start (od - 1 and od - 0.5 become
  // od). Later ends are kept, as od + 7 and od + 2 show for types 1 and 3.
  const struct {
    int typ;
    TDateTime doDaty;
    TDateTime zapisane;
  } przypadki[] = {{0, od + 5, od}, {2, od - 1, od}, {1, od - 1, od}, {3, od - 0.5, od}, {1, od + 7, od + 7},
                   {3, od + 2, od + 2}};
  for (const auto& p : przypadki) {
    auto w = Nowy();
    w->SetHarmTyp(static_cast<std::uint8_t>(p.typ));
    w->SetWaznyOd(od);
    w->SetWaznyDo(p.doDaty);
    const int id = w->Zapisz();
    auto l = Wczytany(id);
    EXPECT_DOUBLE_EQ(static_cast<double>(l->GetWaznyDo()), static_cast<double>(p.zapisane)) << "type " << p.typ;
    EXPECT_DOUBLE_EQ(static_cast<double>(l->GetWaznyOd()), static_cast<double>(od));
  }
  auto w = Nowy();
  // The name is trimmed first and then cut to 40 characters, with ł counted as one, which drops
  // "sieci". Cutting before trimming would lose three more letters to the leading blanks.
  w->SetNazwa("   Promocja na nabiał i pieczywo w sklepach sieci  ");
  EXPECT_EQ(w->GetNazwa(), "Promocja na nabiał i pieczywo w sklepach");
  // Here the cut falls before "xyz" and leaves a tail of blanks, so the name is trimmed once more
  // after the cut.
  w->SetNazwa("  Zmiana cen                              xyz");
  EXPECT_EQ(w->GetNazwa(), "Zmiana cen");
  const int id = w->Zapisz();
  EXPECT_EQ(Czytaj("select Nazwa from HarmWpis where HarmId = " + std::to_string(id))[0][0], "Zmiana cen");

  // Options read in any letter case and written back canonically; odd stored values.
  baza->ExecSQL("update HarmWpis set Opcje = 'bn', HarmTyp = 7, Uwzgledniony = 9 where HarmId = " + std::to_string(id));
  auto l = Wczytany(id);
  EXPECT_TRUE(l->GetNarzucany());
  EXPECT_TRUE(l->GetBlokadaCen());
  // Values out of range are brought into range on loading: type 7 becomes 1, Uwzgledniony 9
  // becomes 2. The next save writes the corrected type back.
  EXPECT_EQ(l->GetHarmTyp(), 1);
  EXPECT_EQ(l->GetUwzgledniony(), 2);
  l->Zapisz();
  EXPECT_EQ(Czytaj("select Opcje, HarmTyp from HarmWpis where HarmId = " + std::to_string(id))[0],
            (std::vector<std::string>{"NB", "1"}));
  // The setter changes the dataset's field at once; no save is needed to see "B".
  l->SetNarzucany(false);
  EXPECT_EQ(l->Query->FieldByName("Opcje")->GetAsString(), "B");

  // A new entry: sales promotion, options only at a head office.
  EXPECT_EQ(Nowy()->GetHarmTyp(), 1);
  EXPECT_FALSE(Nowy()->GetNarzucany());
  // Set before the next entry is created, since a new entry takes its default options from this
  // flag.
  wykazy->CentralaSieci = true;
  auto c = Nowy();
  EXPECT_TRUE(c->GetNarzucany());
  EXPECT_TRUE(c->GetBlokadaCen());
  EXPECT_DOUBLE_EQ(static_cast<double>(c->GetWaznyDo()), static_cast<double>(c->GetWaznyOd()));
  // -1 stands for no partner entry, and SetDrugiHarmId takes the same value to unpair.
  EXPECT_EQ(c->GetDrugiHarmId(), -1);
  EXPECT_EQ(c->GetCentrHarmId(), -1);
}

TEST_F(WpisHarmonogramu, ChosenShopsGoToZasobInChunks) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (7, 'Sklep Kraków'), (12, 'Sklep Łódź')");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (7, 1), (12, 2)");
  wykazy->CentralaSieci = true;
  auto w = Nowy();
  TVelSetOfIntegers sklepy;
  // Added out of order on purpose: the stored text lists the ids ascending, "7;12".
  sklepy.Add(12);
  sklepy.Add(7);
  w->UstawSklepy(&sklepy);
  const int id = w->Zapisz();
  const std::string zasob = "select Typ, Sciezka from Zasob where Tabela = 1021 and Id = " + std::to_string(id);
  EXPECT_EQ(Czytaj(zasob), (Wiersze{{"Sklepy0", "7;12"}}));
  TVelSetOfIntegers wczytane;
  // With true as the last argument only ids that have a row in Sklep are taken; with false, every
  // stored id. The answer is their number.
  EXPECT_EQ(WczytajSklepyWpisu(wykazy.get(), id, &wczytane, true), 2);

  // Ids past 250 characters: more rows, the earlier ones ending with ";".
  TVelSetOfIntegers duzo;
  // Each id takes 6 characters with its ";". 41 ids make 246, and a 42nd would pass 250 even
  // without its ";" (251). So Sklepy0 holds 41 ids and Sklepy1 the other 19, ending with 10059.
  for (int i = 0; i < 60; ++i) duzo.Add(10000 + i);
  ZapiszSklepyWpisu(wykazy.get(), id, &duzo, false, true);
  const Wiersze r = Czytaj(zasob + " order by Typ");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0][0], "Sklepy0");
  EXPECT_EQ(r[0][1].size(), 246u);
  EXPECT_EQ(r[0][1].back(), ';');
  EXPECT_EQ(r[1][0], "Sklepy1");
  EXPECT_EQ(r[1][1].back(), '9');
  EXPECT_EQ(WczytajSklepyWpisu(wykazy.get(), id, &wczytane, false), 60);
  EXPECT_EQ(WczytajSklepyWpisu(wykazy.get(), id, &wczytane, true), 0) << "only shops that exist";

  // A chain shop without the modem flag writes no rows but still deletes the old ones.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, " + std::to_string(id) +
                ", 'Sklepy0', '7;x;-3; 12 ')");
  wykazy->CentralaSieci = false;
  // The 60 ids written above are still stored but have no shop row, so they do not count. Of the
  // new text 7 and 12 remain, the latter with its blanks trimmed.
  auto s = Wczytany(id);
  EXPECT_EQ(s->Sklepy->GetCount(), 2) << "unreadable and negative ids are skipped";
  s->Zapisz();
  EXPECT_TRUE(Czytaj(zasob).empty());
  // With the modem flag a shop writes them.
  wykazy->CentralaModemowa = true;
  // The save before deleted every row, so this entry loads without shops and they have to be set
  // again.
  auto m = Wczytany(id);
  m->UstawSklepy(&sklepy);
  m->Zapisz();
  EXPECT_EQ(Czytaj(zasob), (Wiersze{{"Sklepy0", "7;12"}}));
}

// The entry shows only the chosen shops that have a shop row; a save keeps
// the ids it did not show, whatever the user changed among the others.
TEST_F(WpisHarmonogramu, ChosenShopsWithoutAShopRowStayChosen) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (7, 'Sklep Kraków'), (12, 'Sklep Łódź'),"
                " (30, 'Sklep Opole')");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (7, 1), (12, 2)");
  wykazy->CentralaSieci = true;
  auto w = Nowy();
  w->SetNarzucany(true);
  const int id = w->Zapisz();
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, " + std::to_string(id) +
                ", 'Sklepy0', '7;30;12')");
  const std::string zasob = "select Typ, Sciezka from Zasob where Tabela = 1021 and Id = " + std::to_string(id);
  auto z = Wczytany(id);
  // Shop 30 is stored but has no row in Sklep, so the entry shows 7 and 12 only.
  ASSERT_EQ(z->Sklepy->GetCount(), 2);
  TVelSetOfIntegers sklepy;
  // The user's new choice leaves out 12. The save drops 12, which was shown, and keeps 30, which
  // was not: "7;30".
  sklepy.Add(7);
  z->UstawSklepy(&sklepy);
  z->Zapisz();
  EXPECT_EQ(Czytaj(zasob), (Wiersze{{"Sklepy0", "7;30"}}));
  TVelSetOfIntegers wszystkie;
  EXPECT_EQ(WczytajSklepyWpisu(wykazy.get(), id, &wszystkie, false), 2);
  // The shop row back: the shop is chosen again.
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (30, 3)");
  EXPECT_EQ(Wczytany(id)->Sklepy->GetCount(), 2);
}

TEST_F(WpisHarmonogramu, PairingThroughPolityka) {
  auto sp = Nowy();
  const int a = sp->Zapisz();
  auto zak = Nowy();
  zak->SetHarmTyp(2);
  // Only remembers the partner; the pairing is written by the save below, which puts the same
  // PolId in both entries. It is set on one side, yet loading the other finds the partner too.
  zak->SetDrugiHarmId(a);
  const int b = zak->Zapisz();
  const std::string stan = "select HarmId, PolId from HarmWpis order by HarmId";
  EXPECT_EQ(Czytaj(stan), (Wiersze{{std::to_string(a), "1"}, {std::to_string(b), "1"}}));
  EXPECT_EQ(Czytaj("select PolId, Zastosowanie, Nazwa, Aktywny from Polityka"), (Wiersze{{"1", "0", "", "1"}}));
  EXPECT_EQ(Wczytany(a)->GetDrugiHarmId(), b);

  // The present partner changes nothing.
  baza->ExecSQL("update HarmWpis set Zmiana = 5");
  // Zmiana was set to 5 as a marker: a pairing that wrote to either entry again would change it,
  // and fewer than 2 rows would be counted.
  PowiazWpisy(baza.get(), a, b);
  EXPECT_EQ(Czytaj("select count(*) from HarmWpis where Zmiana = 5")[0][0], "2");

  // A new partner takes the pairing over.
  const int c = Nowy()->Zapisz();
  // Entry a keeps its PolId 1 and c joins it, while b is set to null: a pairing never holds three
  // entries here.
  PowiazWpisy(baza.get(), a, c);
  EXPECT_EQ(Czytaj(stan), (Wiersze{{std::to_string(a), "1"}, {std::to_string(b), "NULL"}, {std::to_string(c), "1"}}));

  // -1 unpairs both and deletes the row.
  auto l = Wczytany(c);
  // Unpairing from one side is enough: a loses its PolId together with c, and the Polityka row
  // goes as nothing uses it any more.
  l->SetDrugiHarmId(-1);
  l->Zapisz();
  EXPECT_EQ(Czytaj("select count(*) from HarmWpis where PolId is not null")[0][0], "0");
  EXPECT_TRUE(Czytaj("select * from Polityka").empty());
}

TEST_F(WpisHarmonogramu, EveryWriteIsLogged) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (7, 'Sklep Kraków')");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (7, 1)");
  wykazy->CentralaSieci = true;
  auto w = Nowy();
  w->SetHarmTyp(1);
  // The log text holds times to the minute: 08:30:15.250 is written as 0830.
  w->SetWaznyOd(EncodeDateTime(2026, 3, 1, 8, 30, 15, 250));
  w->SetWaznyDo(EncodeDateTime(2026, 3, 15, 23, 59, 0, 0));
  TVelSetOfIntegers sklepy;
  sklepy.Add(7);
  w->UstawSklepy(&sklepy);
  const int id = w->Zapisz();
  // Type 0 makes the end equal to the start on saving, which is why the second log row shows
  // 202603010830 twice.
  w->SetHarmTyp(0);
  w->Zapisz();
  DezaktywujWpis(baza.get(), id);
  // Deactivating an inactive entry is logged again, hence two rows with 333.
  DezaktywujWpis(baza.get(), id);
  AktywujWpis(baza.get(), id);
  const std::string s = std::to_string(id);
  EXPECT_EQ(Czytaj("select Kod, Opis, Tabela, Id, Id2 from RejestrZmian order by rowid"),
            (Wiersze{{"331", "1/1/202603010830/202603152359", "16", s, "-1"},
                     {"332", "0/1/202603010830/202603010830", "16", s, "-1"},
                     {"333", "", "16", s, "-1"},
                     {"333", "", "16", s, "-1"},
                     {"334", "", "16", s, "-1"}}));
  EXPECT_EQ(Czytaj("select Aktywny from HarmWpis")[0][0], "1");
  EXPECT_EQ(OpisZmianyWpisu(3, 0, EncodeDate(2025, 12, 31), EncodeDate(2026, 1, 2)), "3/0/202512310000/202601020000");
}

TEST_F(WpisHarmonogramu, TextHelpers) {
  const struct {
    const char* inne;
    int kolejnosc;
  } przypadki[] = {{"X1;k7;K3", 7}, {"K;K-2", -1}, {"", -1}, {" K12 ", 12}, {"TOWAR USUNIETY", -1}, {"K-2;K0", 0}};
  // The text is split at ";" and the first part that is a K with a number of 0 or more wins, in
  // either letter case and with blanks around it. Parts that do not fit are passed over: "K-2;K0"
  // gives 0, and "K;K-2" gives -1 for none.
  for (const auto& p : przypadki) EXPECT_EQ(KolejnoscZTekstu(p.inne), p.kolejnosc) << p.inne;
  EXPECT_EQ(KolejnoscNaTekst(-1), "");
  EXPECT_EQ(KolejnoscNaTekst(14), "K14");
  bool n = false, b = false;
  // Letters other than N and B are ignored, and their order does not matter.
  RozbierzOpcje("xbN", n, b);
  EXPECT_TRUE(n && b);
  EXPECT_EQ(OpcjeNaTekst(true, false), "N");
  EXPECT_EQ(OpcjeNaTekst(false, true), "B");
  EXPECT_EQ(NazwaTypuWpisu(2), "zmiana cen zakupu");
  EXPECT_EQ(NazwaTypuWpisu(4), "???");
  EXPECT_EQ(NazwaStatusuWpisu(2), "zakończony");
  EXPECT_EQ(NazwaStatusuWpisu(-1), "???");
}

TEST_F(WpisHarmonogramu, CopyTakesTheGoodsAndPricesButNotTheName) {
  auto zrodlo = Nowy();
  zrodlo->SetHarmTyp(3);
  zrodlo->SetNazwa("Promocja dostawcy");
  zrodlo->DodajTowar(9, 4);
  zrodlo->DodajTowar(2, 1);
  // Different from the 21.00 that type 3 takes by default, so the 19.5 found in the copy can only
  // come from the source's own row.
  zrodlo->UstawCene(9, 1, 19.5);
  auto w = Nowy();
  // Goods 1 takes number 0 and is removed by the copy. That number is not used again, so the
  // copied goods start at 1.
  w->DodajTowar(1, -1);
  w->KopiujZ(zrodlo.get());
  EXPECT_EQ(w->GetHarmTyp(), 3);
  EXPECT_EQ(w->GetNazwa(), "");
  TVelSetOfIntegers towary;
  EXPECT_EQ(w->PodajTowary(&towary), 2);
  EXPECT_FALSE(towary.Contains(1));
  Extended cena = 0;
  w->PodajCene(9, 1, cena);
  EXPECT_EQ(cena, 19.5L);
  // Numbered after the removed goods' number, in the source's index order.
  EXPECT_EQ(w->GetKolejnosc(0), 1);
  EXPECT_EQ(w->GetKolejnosc(1), 2);
}

// ---------------------------------------------------------------- goods order

std::vector<std::pair<int, int>> Stan(const TTRVKolejnoscTowarow& k) {
  std::vector<std::pair<int, int>> w;
  for (int i = 0; i < k.GetIlosc(); ++i) w.emplace_back(k.GetKolejnosc(i), k.GetTowId(i));
  return w;
}

// The list is kept sorted by number and, for equal numbers, by goods id: 2 comes before 5 at
// number 3. -1 takes the highest number plus one, here 4.
TEST(KolejnoscTowarow, NumbersOrderAndMoves) {
  TTRVKolejnoscTowarow k;
  EXPECT_TRUE(k.Dodaj(5, 3));
  EXPECT_TRUE(k.Dodaj(2, 3));
  EXPECT_TRUE(k.Dodaj(7, 1));
  EXPECT_FALSE(k.Dodaj(2, 0));
  EXPECT_TRUE(k.Dodaj(9, -1));
  EXPECT_EQ(Stan(k), (std::vector<std::pair<int, int>>{{1, 7}, {3, 2}, {3, 5}, {4, 9}}));
  EXPECT_EQ(k.IndeksTowaru(5), 2);
  EXPECT_EQ(k.IndeksTowaru(6), -1);
  // The second argument is the direction: false moves towards the start, true towards the end. The
  // first item cannot go up nor the last one down.
  EXPECT_FALSE(k.Przesun(0, false));
  EXPECT_FALSE(k.Przesun(3, true));
  EXPECT_TRUE(k.Przesun(0, true));
  // Gives the numbers 0, 1, 2, 3 in the present order, which closes the gap at 2 and the double 3
  // and sets the next number to 4.
  k.Przenumeruj();
  EXPECT_EQ(Stan(k), (std::vector<std::pair<int, int>>{{0, 2}, {1, 7}, {2, 5}, {3, 9}}));
  EXPECT_EQ(k.NastepnaKolejnosc, 4);
  TVelSetOfIntegers usun;
  usun.Add(2);
  usun.Add(7);
  usun.Add(5);
  k.UsunWiele(&usun);
  k.Usun(9);
  EXPECT_EQ(k.GetIlosc(), 0);
  // An emptied list starts numbering at 0 again; an entry, in contrast, goes on after the number
  // of its removed goods.
  EXPECT_EQ(k.NastepnaKolejnosc, 0);
  k.Dodaj(4, -1);
  EXPECT_EQ(Stan(k), (std::vector<std::pair<int, int>>{{0, 4}}));
}

TEST_F(WpisHarmonogramu, SortByNewPricesAndMargins) {
  auto w = Nowy();
  w->SetHarmTyp(1);
  for (int t : {1, 2, 5}) w->DodajTowar(t, -1);
  w->UstawCene(1, 1, 4.5);
  w->UstawCene(2, 1, 4.5);
  // A new price of 0 is sorted together with goods 9, which is not in the entry at all.
  w->UstawCene(5, 1, 0);
  TTRVKolejnoscTowarow k;
  for (int t : {9, 5, 2, 1}) k.Dodaj(t, -1);
  const TTRVPorownanieTowarow porownanie = [&w](int& wynik, int t1, int k1, int t2, int k2, int klucz, bool r) {
    w->PorownajTowary(wynik, t1, k1, t2, k2, klucz, r);
  };
  auto towary = [&k] {
    std::vector<int> t;
    for (int i = 0; i < k.GetIlosc(); ++i) t.push_back(k.GetTowId(i));
    return t;
  };
  // Key 8: no new price (goods 9 is not in the entry) and 0 first, equal prices by id.
  k.Sortuj(8, true, porownanie);
  EXPECT_EQ(towary(), (std::vector<int>{5, 9, 1, 2}));
  // Descending is the exact reverse, the tie-break by id included: 2 now stands before 1.
  k.Sortuj(8, false, porownanie);
  EXPECT_EQ(towary(), (std::vector<int>{2, 1, 9, 5}));
  // Key 14: goods whose margin cannot be computed (a price below 0.01) come last.
  k.Sortuj(14, true, porownanie);
  const std::vector<int> marze = towary();
  EXPECT_EQ(std::vector<int>(marze.begin() + 2, marze.end()), (std::vector<int>{5, 9}));
  EXPECT_EQ(marze[0], 2) << "4.50 over 3.10 is a smaller margin than over 2.15";
  // Key 3: names in Polish order.
  k.Sortuj(3, true, porownanie);
  EXPECT_EQ(towary(), (std::vector<int>{2, 9, 1, 5}));
  // Key 0 and keys above 20 compare nothing.
  int wynik = 7;
  w->PorownajTowary(wynik, 1, 0, 2, 1, 0, false);
  EXPECT_EQ(wynik, 0);
  w->PorownajTowary(wynik, 1, 0, 2, 1, 21, true);
  EXPECT_EQ(wynik, 0);
  w->PorownajTowary(wynik, 1, 0, 2, 1, 2, true);
  EXPECT_EQ(wynik, -1) << "key 2: the tie-break alone";
  // Key 1 gives the difference of the two numbers and not just its sign: 6 - 1 = 5, negated for
  // descending order.
  w->PorownajTowary(wynik, 1, 6, 2, 1, 1, false);
  EXPECT_EQ(wynik, -5);
  // Gross by the goods' rate: 6.29 at 23 % against 4.99 at 5 %.
  w->PorownajTowary(wynik, 5, 0, 2, 0, 13, true);
  EXPECT_EQ(wynik, 1);
}

}  // namespace
