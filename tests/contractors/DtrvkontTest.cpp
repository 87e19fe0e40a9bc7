// The contractor element on a database built from schema/: defaults, load by
// id and from a shop's copy, accessors, payee lines and keyword texts.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "contractors/Dtrvkont.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/contractors/KontrahentTestSupport.h"
#include "tests/support/KodBledu.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Decimal values compared to well below their 4 decimals.
#define EXPECT_LICZBA(a, b) EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), 1e-9)

using trvtest::KodBledu;

namespace {

// Runs f and answers the code of the ETRVWDError it raised (0: none).
class KontrahentTest : public trvtest::KontrahentBazaTest {
protected:
  // DbTest::SetUp is called by name, so an override in a class between would not run. The rows
  // must be in place before UtworzKontrahenta builds k, which therefore comes last.
  void SetUp() override {
    DbTest::SetUp();
    // Contractor 7 holds numbers outside the accepted ranges, such as 12000 for TermPlatDost and
    // -20 for MaxKredyt, which the load test expects to read clamped. Contractor 8 is a shop
    // because a Sklep row carries its id. Tests down to the end of the file count on these exact
    // values, so a change here moves expectations far below.
    Natywnie(
        "insert into Kraj (KrajId, Kod, Nazwa) values (3, 'PL', 'Polska');"
        // A supplier with persons and a control status.
        "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, NIP, Telefon,"
        "  Bank, Konto, Staly, Dostawca, RabatDost, TermPlatDost, CzasRealZam, MaxPoTermPlat, PoziomRabatu,"
        "  MaxKredyt, KodKarty, KartaAktywna, TermWaznKarty, Rezerwa1, Rezerwa2)"
        "  values (7, 'Hurtownia Mąki Łódź', 'Hurtownia Mąki Łódź', '', 'Piotrkowska 1', '90-001', 'Łódź',"
        "  '725-000-11-22', '42 600 00 00', 'Bank Polski', '11 2222 3333', 2, 1, 0.25, 12000, 0, -5, 15,"
        "  -20, '123', 0, 40543.0, 'ZakBrutto;PozSpNoc;12.5', 'BlokDost;ArtCnt:4');"
        "insert into KontrOpis values (7, 10, 'O;20240105;C;T;L');"
        "insert into KontrOpis values (7, 11, 'inny tekst');"
        "insert into Osoba (KontrId, Nazwisko) values (7, ' Nowak ');"
        "insert into Osoba (KontrId, Nazwisko) values (7, 'Kowalski');"
        "insert into Osoba (KontrId, Nazwisko) values (7, 'Nowak');"
        "insert into Osoba (KontrId, Nazwisko) values (8, 'Obcy');"
        // A shop.
        "insert into Kontrahent (KontrId, Nazwa) values (8, 'Sklep nr 2');"
        "insert into Sklep (SklepId, NrSklepu, NrSeryjny, OstImport, WymImport, DataBO, KolejnyWDniuBO,"
        "  PelnyImport, OstEksport, PotwEksport, MagId, Rola, KrajId)"
        "  values (8, 2, 'SN-2', 45300.75, 45310.5, 45000.25, 3, 0, 45301.5, 45301.25, 4, 1, 3);"
        // Shop 8's own contractor 40 stands for the head office's 7.
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, Sklep, Nazwa, Konto, Staly)"
        "  values (8, 40, 7, 0, 'Mąka ze sklepu', '99 8888', 1);");
    UtworzKontrahenta();
  }

  // Reaches the field of the current row past the accessors. That is how a test tells NULL from a
  // default and a stored value from one fitted on reading.
  TMField* Pole(const char* nazwa) { return k->Query->FieldByName(nazwa); }
};

// ------------------------------------------------------------------ new record

TEST_F(KontrahentTest, NewRecordCarriesTheDefaults) {
  EXPECT_TRUE(k->CzyNowy());
  // -1 stands for "no id yet"; the same answer is used for a SklepId that is not there.
  EXPECT_EQ(k->GetId(), -1);
  EXPECT_EQ(k->GetStaly(), 1);
  EXPECT_EQ(k->GetCzasRealZam(), 1);
  EXPECT_EQ(k->GetMaxPoTermPlat(), -1);
  EXPECT_TRUE(k->GetKartaAktywna());
  EXPECT_EQ(k->GetTermWaznKarty(), DomyslnyTerminWaznosciKarty());
  // The line above compares the default with the function that supplies it; this one also rules
  // out a zero or past date, which would satisfy that comparison if both sides were wrong alike.
  EXPECT_GT(k->GetTermWaznKarty(), Date());
  EXPECT_TRUE(k->GetAktywny());
  EXPECT_FALSE(k->GetDostawca());
  EXPECT_FALSE(k->GetOdbiorca());
  EXPECT_FALSE(k->GetProducent());
  EXPECT_FALSE(k->GetZakPracChron());
  EXPECT_FALSE(k->CzySklep());
  EXPECT_EQ(k->GetSklepId(), -1);
  EXPECT_EQ(k->GetPoziomRabatu(), 0);
  EXPECT_EQ(k->GetRabatDost(), 0);
  EXPECT_EQ(k->GetRabatOdb(), 0);
  EXPECT_EQ(k->GetMaxKredyt(), 0);
  // Stored, not NULL: the row is written as it stands.
  for (const char* pole : {"Nazwa", "NaPrzelewie1", "NaPrzelewie2", "Skrot", "Ulica", "Kod", "Miasto", "Telefon",
                           "Fax", "EMail", "Bank", "Konto", "NIP", "KodKarty", "NrAnalityki", "KodKontr",
                           "Rezerwa1", "Rezerwa2", "RabatDost", "RabatOdb", "MaxKredyt", "TermPlatDost",
                           "FormaPlatDost", "PoziomRabatu"}) {
    SCOPED_TRACE(pole);
    EXPECT_FALSE(Pole(pole)->GetIsNull());
  }
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "");
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "");
  // References that point nowhere are NULL, unlike the texts and numbers above, which are stored
  // as empty or 0.
  EXPECT_TRUE(Pole("AkwId")->GetIsNull());
  EXPECT_TRUE(Pole("SklepId")->GetIsNull());
  // Both purchase options as the settings say, retail prices, no points.
  EXPECT_EQ(k->GetZakBrutto(), 2);
  EXPECT_EQ(k->GetZakPrzedRb(), 2);
  EXPECT_EQ(k->GetZakPrzeliczacWStawkach(), 2);
  EXPECT_EQ(k->GetPoziomCenSprzedazy(), 1);
  EXPECT_EQ(k->GetPunktyPocz(), 0);
  EXPECT_EQ(k->GetIloscOsob(), 0);
  EXPECT_FALSE(k->ZmienionoArtCnt);
  EXPECT_TRUE(k->CzyJestMagId());
  EXPECT_TRUE(k->CzyJestKrajId());
}

TEST_F(KontrahentTest, NowyAfterALoadBringsTheDefaultsBack) {
  // The load fills the record with values that differ from the defaults, Staly 2, two persons and
  // an expiry of 40543, so anything Nowy failed to reset would show.
  k->Wczytaj(7);
  k->Nowy();
  EXPECT_TRUE(k->CzyNowy());
  EXPECT_EQ(k->GetNazwa(), "");
  EXPECT_EQ(k->GetStaly(), 1);
  EXPECT_EQ(k->GetIloscOsob(), 0);
  EXPECT_EQ(k->GetTermWaznKarty(), DomyslnyTerminWaznosciKarty());
  EXPECT_GT(k->GetTermWaznKarty(), Date());
}

// ------------------------------------------------------------------ load

TEST_F(KontrahentTest, LoadsAContractorWithItsPersonsAndControlStatus) {
  k->Wczytaj(7);
  EXPECT_FALSE(k->CzyNowy());
  EXPECT_EQ(k->GetId(), 7);
  EXPECT_EQ(k->GetNazwa(), "Hurtownia Mąki Łódź");
  EXPECT_EQ(k->GetAdres(), "Piotrkowska 1, 90-001 Łódź");
  EXPECT_EQ(k->GetKonto(), "11 2222 3333");
  EXPECT_EQ(k->GetNIP(), "725-000-11-22");
  EXPECT_EQ(k->GetStaly(), 2);
  EXPECT_TRUE(k->GetDostawca());
  EXPECT_LICZBA(k->GetRabatDost(), 0.25);
  EXPECT_FALSE(k->GetKartaAktywna());
  EXPECT_EQ(k->GetTermWaznKarty(), 40543.0);
  EXPECT_FALSE(k->CzySklep());
  EXPECT_EQ(k->GetSklepId(), -1);
  EXPECT_FALSE(k->CzyBylImport());

  // Stored values out of range read clamped.
  EXPECT_EQ(k->GetTermPlatDost(), 9999);
  // Stored 0 reads 1, -5 reads -1, 15 reads 9 and -20 reads 0. The row is not corrected by this:
  // the record still counts as unchanged at the end of the test.
  EXPECT_EQ(k->GetCzasRealZam(), 1);
  EXPECT_EQ(k->GetMaxPoTermPlat(), -1);
  EXPECT_EQ(k->GetPoziomRabatu(), 9);
  EXPECT_EQ(k->GetMaxKredyt(), 0);

  // The persons: trimmed, sorted, once each, this contractor's only.
  ASSERT_EQ(k->GetIloscOsob(), 2);
  // Trimming comes before the search for duplicates, so ' Nowak ' and 'Nowak' fall together into
  // one entry. 'Obcy' belongs to contractor 8 and must not appear.
  EXPECT_EQ(k->GetOsoba(0), "Kowalski");
  EXPECT_EQ(k->GetOsoba(1), "Nowak");

  int stan;
  TDateTime data;
  bool c1, t, c2;
  // The text 'O;20240105;C;T;L' is decoded by position: O gives 1, the digits give 5 January 2024,
  // C and T give true, and L in the last place gives false. The row numbered 11 holds other text
  // and must not be taken for it.
  k->OdczytajKCStatus(stan, data, c1, t, c2);
  EXPECT_EQ(stan, 1);
  EXPECT_EQ(data, EncodeDate(2024, 1, 5));
  EXPECT_TRUE(c1);
  EXPECT_TRUE(t);
  EXPECT_FALSE(c2);

  // Neither the load, nor clamped reads, nor reading the control status may mark the record as
  // changed, or an untouched contractor would look edited.
  EXPECT_FALSE(k->CzyZmieniony());
  EXPECT_FALSE(k->ZmienionoArtCnt);
}

TEST_F(KontrahentTest, WithoutAControlStatusTheOutputsAreCleared) {
  k->Wczytaj(8);
  // The outputs start from values other than the expected ones; otherwise a call that left them
  // alone would pass.
  int stan = 5;
  TDateTime data = 3;
  bool c1 = true, t = true, c2 = true;
  k->OdczytajKCStatus(stan, data, c1, t, c2);
  EXPECT_EQ(stan, 0);
  EXPECT_EQ(data, 0);
  EXPECT_FALSE(c1 || t || c2);
}

TEST_F(KontrahentTest, LoadOfAMissingIdRaises2001AndLeavesANewRecord) {
  k->Wczytaj(7);
  // Contractor 7 is loaded first so that leftovers would be seen. A failed load does not keep the
  // previous contractor; it ends in an empty new record with the defaults, here -1 for
  // MaxPoTermPlat.
  EXPECT_EQ(KodBledu([&] { k->Wczytaj(99); }), 2001);
  EXPECT_TRUE(k->CzyNowy());
  EXPECT_EQ(k->GetNazwa(), "");
  EXPECT_EQ(k->GetIloscOsob(), 0);
  EXPECT_EQ(k->GetMaxPoTermPlat(), -1);
}

TEST_F(KontrahentTest, LoadsAShopWithItsSklepRow) {
  k->Wczytaj(8);
  // Being a shop follows from the Sklep row with the contractor's own id, so GetSklepId equals
  // GetId here.
  EXPECT_TRUE(k->CzySklep());
  EXPECT_EQ(k->GetSklepId(), 8);
  EXPECT_EQ(k->GetNrSklepu(), 2);
  EXPECT_EQ(k->GetNrSeryjny(), "SN-2");
  EXPECT_EQ(k->GetMagId(), 4);
  EXPECT_EQ(k->GetRola(), 1);
  EXPECT_EQ(k->GetKrajId(), 3);
  EXPECT_TRUE(k->CzyBylImport());
  EXPECT_EQ(k->GetOstImport(), 45300.75);
  // The wanted import never lies after the last one.
  EXPECT_EQ(k->GetWymImport(), 45300.75);
  EXPECT_FALSE(k->GetPelnyImport());
  TDateTime data;
  int kolejny;
  // The date loses its time part, 45000.25 being answered as 45000.0, while the import and export
  // moments around it keep theirs.
  EXPECT_TRUE(k->GetBilansOtwarcia(data, kolejny));
  EXPECT_EQ(data, 45000.0);
  EXPECT_EQ(kolejny, 3);
  EXPECT_TRUE(k->CzyBylEksport());
  EXPECT_EQ(k->GetOstEksport(), 45301.5);
  EXPECT_EQ(k->GetPotwEksport(), 45301.25);
  ASSERT_EQ(k->GetIloscOsob(), 1);
  EXPECT_EQ(k->GetOsoba(0), "Obcy");
}

TEST_F(KontrahentTest, ShopCopyReadFromSklepKontrIsNoShop) {
  // The last argument decides what the copy becomes. With false it stays tied to element 40 of
  // shop 8 and Zapisz refuses it with 2033; with true the same texts land in a new record without
  // that tie.
  k->WczytajKopie(8, 40, false);
  EXPECT_TRUE(k->CzyKopiaZeSklepu());
  // This member names the shop the copy came from. It is neither the field of the same name, which
  // stays NULL, nor GetSklepId, which answers -1 because the copy is not a shop itself.
  EXPECT_EQ(k->SklepId, 8);
  EXPECT_EQ(k->SklepElementId, 40);
  EXPECT_TRUE(Pole("SklepId")->GetIsNull());
  EXPECT_FALSE(k->CzySklep());
  EXPECT_EQ(k->GetSklepId(), -1);
  EXPECT_EQ(k->GetNazwa(), "Mąka ze sklepu");
  EXPECT_EQ(k->GetKonto(), "99 8888");
  EXPECT_EQ(k->GetTekstDok(6), "99 8888");
  // The head office's contractor that the copy stands for.
  EXPECT_EQ(k->GetId(), 7);
  EXPECT_EQ(KodBledu([&] { k->Zapisz(); }), 2033);

  k->WczytajKopie(8, 40, true);
  EXPECT_FALSE(k->CzyKopiaZeSklepu());
  EXPECT_TRUE(k->CzyNowy());
  EXPECT_TRUE(Pole("SklepId")->GetIsNull());
  EXPECT_EQ(k->GetNazwa(), "Mąka ze sklepu");

  // Shop 8 has no element 41. The failed read raises 2031 and leaves a plain new record, so the
  // copy loaded before does not linger.
  EXPECT_EQ(KodBledu([&] { k->WczytajKopie(8, 41, false); }), 2031);
  EXPECT_TRUE(k->CzyNowy());
  EXPECT_FALSE(k->CzyKopiaZeSklepu());
}

TEST_F(KontrahentTest, WithoutTheNewHeadOfficeTablesMagIdAndRolaAreAbsent) {
  // The element is released before the table changes and a new one is built afterwards, so that it
  // meets the table without MagId from its start.
  k.reset();
  Natywnie("alter table Sklep drop column MagId;");
  // The argument chooses how the absence is reported: false gets an answer, true gets an
  // exception.
  EXPECT_FALSE(baza->SprawdzCzySaTabeleNowejCentrali(false));
  EXPECT_THROW(baza->SprawdzCzySaTabeleNowejCentrali(true), std::exception);
  k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  EXPECT_FALSE(k->CzyJestMagId());
  EXPECT_TRUE(k->CzyJestKrajId());
  k->Wczytaj(8);
  EXPECT_EQ(k->GetMagId(), -1);
  // The Rola column still exists and row 8 stores 1, yet 0 is read: Rola is available together
  // with MagId or not at all. KrajId does not depend on them and still reads 3.
  EXPECT_EQ(k->GetRola(), 0);
  // Without the columns the setters do nothing, raise no error and do not mark the record as
  // changed.
  k->SetMagId(5);
  k->SetRola(2);
  EXPECT_EQ(k->GetMagId(), -1);
  EXPECT_EQ(k->GetRola(), 0);
  EXPECT_FALSE(k->CzyZmieniony());
  EXPECT_EQ(k->GetKrajId(), 3);
}

TEST_F(KontrahentTest, PersonsCountAsAChange) {
  k->Wczytaj(7);
  // DodajOsobe answers the position in the sorted list, or -1 for a blank name. A name already
  // there, compared after trimming, is not added again and its present position comes back, here
  // 1.
  EXPECT_EQ(k->DodajOsobe("  "), -1);
  EXPECT_EQ(k->DodajOsobe(" Nowak "), 1);
  EXPECT_EQ(k->GetIloscOsob(), 2);
  EXPECT_FALSE(k->CzyZmieniony());
  // Sorts before the others, so it takes position 0 and moves Kowalski to 1. Positions held by a
  // caller are no longer valid after an addition.
  EXPECT_EQ(k->DodajOsobe("Adamski"), 0);
  EXPECT_EQ(k->GetOsoba(1), "Kowalski");
  EXPECT_TRUE(k->CzyZmieniony());
  k->UsunOsobe(0);
  // The change is judged against the loaded list, not remembered as a flag: adding Adamski and
  // removing him again gives an unchanged record.
  EXPECT_FALSE(k->CzyZmieniony());
  // With two persons the valid positions are 0 and 1. For -1 and 2 the removal does nothing and
  // GetOsoba answers an empty text.
  k->UsunOsobe(-1);
  k->UsunOsobe(2);
  EXPECT_EQ(k->GetIloscOsob(), 2);
  EXPECT_EQ(k->GetOsoba(-1), "");
  EXPECT_EQ(k->GetOsoba(2), "");
  k->UsunOsobe(1);
  EXPECT_TRUE(k->CzyZmieniony());
}

// ------------------------------------------------------------------ payee lines

TEST(PodzielNazwe, TwoLinesOfAtMost27Characters) {
  const std::string s13a = "Abcdefghijklm", s13b = "Nopqrstuvwxyz", s13c = "Przedsiębior";  // 13, 13, 12
  const std::string w30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  const struct {
    std::string nazwa, linia1, linia2;
  } przypadki[] = {
      {w30, w30.substr(0, 27), "234"},
      {s13a + " " + s13b, s13a + " " + s13b, ""},
      {s13a + " " + s13b + " " + s13c, s13a + " " + s13b, s13c},
      // A word that does not fit closes line 1 even when a later one would fit.
      {"Firma Handlowo-Usługowa Produkcyjna AB", "Firma Handlowo-Usługowa", "Produkcyjna AB"},
      // Line 2 is cut at 27 characters, even inside a word.
      {"Sklep Spożywczy Łąkowski Kowalczykowski i Spółka Jawna", "Sklep Spożywczy Łąkowski",
       "Kowalczykowski i Spółka Jaw"},
      // Line 2 stops at the word that reaches 27 characters, cut there.
      {"Aa Bbbbbbbbbbbbbbbbbbbbbbbbb Cccccccccccccccccccc Ddddd", "Aa", "Bbbbbbbbbbbbbbbbbbbbbbbbb C"},
      {"", "", ""},
      {"Jan", "Jan", ""},
      // Blanks, tabs and line breaks in a row part words once.
      {"Jan  Kowalski\t\tSp.\r\nJ.", "Jan Kowalski Sp. J.", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    std::string l1, l2;
    PodzielNazwe(p.nazwa, l1, l2);
    EXPECT_EQ(l1, p.linia1);
    EXPECT_EQ(l2, p.linia2);
  }
}

TEST_F(KontrahentTest, PayeeLinesFollowTheNameUntilTyped) {
  k->SetNazwa("  Piekarnia Złoty Kłos Sp. z o.o. w Radomiu  ");
  EXPECT_EQ(k->GetNazwa(), "Piekarnia Złoty Kłos Sp. z o.o. w Radomiu");
  EXPECT_EQ(k->GetNaPrzelewie1(), "Piekarnia Złoty Kłos Sp. z");
  EXPECT_EQ(k->GetNaPrzelewie2(), "o.o. w Radomiu");
  // Still the split of the old name: the lines follow.
  k->SetNazwa("Piekarnia Kłos");
  EXPECT_EQ(k->GetNaPrzelewie1(), "Piekarnia Kłos");
  EXPECT_EQ(k->GetNaPrzelewie2(), "");
  // Typed lines stay when the name changes.
  k->SetNaPrzelewie1("  P. Kłos ");
  EXPECT_EQ(k->GetNaPrzelewie1(), "P. Kłos");
  k->SetNazwa("Piekarnia Kłos i Syn");
  EXPECT_EQ(k->GetNazwa(), "Piekarnia Kłos i Syn");
  // "P. Kłos" is not what the split of the old name gives, and that comparison is what marks the
  // lines as typed. Both are then left alone, the empty second one included.
  EXPECT_EQ(k->GetNaPrzelewie1(), "P. Kłos");
  EXPECT_EQ(k->GetNaPrzelewie2(), "");
  // Clearing line 1 while line 2 is empty brings the split back.
  k->SetNaPrzelewie1("");
  EXPECT_EQ(k->GetNaPrzelewie1(), "Piekarnia Kłos i Syn");
  // A line 2 of its own keeps line 1 cleared.
  k->SetNaPrzelewie2("Radom");
  k->SetNaPrzelewie1(" ");
  EXPECT_EQ(k->GetNaPrzelewie1(), "");
  EXPECT_EQ(k->GetNaPrzelewie2(), "Radom");
  k->SetNazwa("Inna nazwa");
  EXPECT_EQ(k->GetNaPrzelewie2(), "Radom");
  k->SetNaPrzelewie2("");
  EXPECT_EQ(k->GetNaPrzelewie1(), "Inna nazwa");
  EXPECT_EQ(k->GetNaPrzelewie2(), "");
}

// ------------------------------------------------------------------ texts

TEST(FormatujAdres, PartsAndSeparatorsOnlyWhereThere) {
  const struct {
    const char *ulica, *kod, *miasto, *adres;
  } przypadki[] = {
      {" Długa 5 ", "", "", "Długa 5"},   {"", "00-950", "", "00-950"},
      {"Długa 5", "", "Gdańsk", "Długa 5, Gdańsk"}, {"", "", "", ""},
      {"Długa 5", "80-001", "", "Długa 5, 80-001"}, {"", " 80-001 ", " Gdańsk ", "80-001 Gdańsk"},
      {"", "", "Gdańsk", "Gdańsk"},       {"Długa 5", "80-001", "Gdańsk", "Długa 5, 80-001 Gdańsk"},
  };
  // Each part is trimmed first. The comma follows the street when a code or a town comes after it,
  // while code and town are parted by a blank alone: "Długa 5" with "80-001" gives "Długa 5,
  // 80-001", and " 80-001 " with " Gdańsk " gives "80-001 Gdańsk".
  for (const auto& p : przypadki) EXPECT_EQ(FormatujAdres(p.ulica, p.kod, p.miasto), p.adres) << p.adres;
}

TEST_F(KontrahentTest, DocumentTextsByCode) {
  // In row 7 the name and the first payee line are the same text, so for codes 1, 3, 88 and 94 the
  // table fixes the result but not which of the two fields supplies it. Codes 2 and 95 are empty
  // here.
  k->Wczytaj(7);
  const struct {
    int kod;
    const char* tekst;
  } przypadki[] = {
      {1, "Hurtownia Mąki Łódź"}, {94, "Hurtownia Mąki Łódź"},   {2, ""},  {95, ""},
      {3, "Hurtownia Mąki Łódź"}, {88, "Hurtownia Mąki Łódź"},   {4, "Piotrkowska 1, 90-001 Łódź"},
      {92, "Piotrkowska 1, 90-001 Łódź"},  {5, "NIP: 725-000-11-22 Tel: 42 600 00 00"},
      {6, "Bank Polski 11 2222 3333"},     {89, "Piotrkowska 1"}, {90, "90-001"}, {91, "Łódź"},
      {93, "725-000-11-22"},      {0, ""}, {7, ""}, {87, ""}, {96, ""}, {255, ""},
  };
  // A code is a single byte. Numbers outside the runs 1 to 6 and 88 to 95 answer an empty text, up
  // to the largest value 255, instead of raising an error.
  for (const auto& p : przypadki)
    EXPECT_EQ(k->GetTekstDok(static_cast<unsigned char>(p.kod)), p.tekst) << p.kod;

  // A telephone without a tax id, an account without a bank.
  k->SetNIP(" ");
  k->SetBank("");
  // A label is written together with its value: without the tax id both "NIP: " and the blank
  // after it vanish, and no gap is left in front of "Tel:".
  EXPECT_EQ(k->GetTekstDok(5), "Tel: 42 600 00 00");
  EXPECT_EQ(k->GetTekstDok(6), "11 2222 3333");
  k->SetTelefon("");
  k->SetKonto("");
  EXPECT_EQ(k->GetTekstDok(5), "");
  EXPECT_EQ(k->GetTekstDok(6), "");
}

TEST_F(KontrahentTest, CardCodesAreStoredInTheirNormalForm) {
  // Blanks and zeros are taken off the front, in whatever mixture, until another character is met.
  // Later ones stay: "  007 12" becomes "7 12" and "1200" keeps its zeros, while "0 0 0" has
  // nothing else and ends up empty.
  const struct {
    const char *kod, *wynik;
  } przypadki[] = {
      {"  00123 ", "123"}, {"0 0 0", ""}, {"000", ""}, {"  007 12", "7 12"}, {"1200", "1200"}, {"", ""},
      {"0A0", "A0"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(NormalizujKodKarty(p.kod), p.wynik) << p.kod;
    k->SetKodKarty(p.kod);
    EXPECT_EQ(k->GetKodKarty(), p.wynik) << p.kod;
  }
  k->Wczytaj(7);
  k->SetKodKarty("0456");
  EXPECT_EQ(k->GetKodKarty(), "456");
  // The previous code is the one that came with the load, so both are at hand after an edit: "123"
  // from the row and "456" from "0456".
  EXPECT_EQ(k->GetPoprzedniKodKarty(), "123");
}

// ------------------------------------------------------------------ numbers

TEST_F(KontrahentTest, DiscountsAreFractionsAndAnUnchangedOneWritesNothing) {
  // A discount is a fraction below 1 kept at 4 decimals. The setter stores 1 as 0.9999, -0.5 as 0
  // and 0.123456 as 0.1235.
  k->SetRabatDost(1);
  EXPECT_LICZBA(Pole("RabatDost")->GetAsExtended(), 0.9999);
  k->SetRabatDost(-0.5);
  EXPECT_LICZBA(Pole("RabatDost")->GetAsExtended(), 0);
  k->SetRabatOdb(0.123456);
  EXPECT_LICZBA(k->GetRabatOdb(), 0.1235);

  k->Wczytaj(7);
  k->SetRabatDost(0.25);
  // At 4 decimals this is 0.2500, the value already stored, so nothing is written and the record
  // stays unchanged.
  k->SetRabatDost(0.250004);
  // NULL in the row reads as no discount: put back, it stays NULL.
  k->SetRabatOdb(0);
  EXPECT_FALSE(k->CzyZmieniony());
  k->SetRabatOdb(0.05);
  EXPECT_TRUE(k->CzyZmieniony());
  // Loading again drops the customer discount just set, so the next checks start from an unchanged
  // record.
  k->Wczytaj(7);
  k->SetRabatDost(0.250004);
  EXPECT_FALSE(k->CzyZmieniony());
  k->SetRabatDost(0.3);
  EXPECT_TRUE(k->CzyZmieniony());
  EXPECT_LICZBA(k->GetRabatDost(), 0.3);
}

TEST_F(KontrahentTest, IntegersAreClampedIntoTheirRanges) {
  // Each row pairs a setter with its getter and the value given with the value expected. The
  // lambdas hold k by reference and therefore work on the fixture's present record.
  const struct {
    const char* pole;
    std::function<void(int)> ustaw;
    std::function<int()> czytaj;
    int wartosc, wynik;
  } przypadki[] = {
      {"TermPlatDost", [&](int n) { k->SetTermPlatDost(n); }, [&] { return k->GetTermPlatDost(); }, 12000, 9999},
      {"TermPlatDost", [&](int n) { k->SetTermPlatDost(n); }, [&] { return k->GetTermPlatDost(); }, -1, 0},
      {"TermPlatOdb", [&](int n) { k->SetTermPlatOdb(n); }, [&] { return k->GetTermPlatOdb(); }, 10000, 9999},
      {"CzasRealZam", [&](int n) { k->SetCzasRealZam(n); }, [&] { return k->GetCzasRealZam(); }, 0, 1},
      {"CzasRealZam", [&](int n) { k->SetCzasRealZam(n); }, [&] { return k->GetCzasRealZam(); }, 14, 14},
      {"MaxPoTermPlat", [&](int n) { k->SetMaxPoTermPlat(n); }, [&] { return k->GetMaxPoTermPlat(); }, -5, -1},
      {"MaxPoTermPlat", [&](int n) { k->SetMaxPoTermPlat(n); }, [&] { return k->GetMaxPoTermPlat(); }, 0, 0},
      {"PoziomRabatu", [&](int n) { k->SetPoziomRabatu(n); }, [&] { return k->GetPoziomRabatu(); }, 15, 9},
      {"PoziomRabatu", [&](int n) { k->SetPoziomRabatu(n); }, [&] { return k->GetPoziomRabatu(); }, -3, 0},
      {"FormaPlatDost", [&](int n) { k->SetFormaPlatDost(n); }, [&] { return k->GetFormaPlatDost(); }, -2, 0},
      {"FormaPlatOdb", [&](int n) { k->SetFormaPlatOdb(n); }, [&] { return k->GetFormaPlatOdb(); }, 3, 3},
      {"Staly", [&](int n) { k->SetStaly(n); }, [&] { return k->GetStaly(); }, 7, 7},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.pole) + " " + std::to_string(p.wartosc));
    p.ustaw(p.wartosc);
    // The field is checked as well as the getter, since the getter clamps by itself and would hide
    // a setter that stored 12000 instead of 9999.
    EXPECT_EQ(Pole(p.pole)->GetAsInteger(), p.wynik);
    EXPECT_EQ(p.czytaj(), p.wynik);
  }
  // A negative id means no reference and is stored as NULL, not as the number. KrajId below
  // behaves alike and then reads as -1.
  k->SetAkwId(-4);
  EXPECT_TRUE(Pole("AkwId")->GetIsNull());
  k->SetAkwId(12);
  EXPECT_EQ(Pole("AkwId")->GetAsInteger(), 12);
  k->SetKrajId(3);
  EXPECT_EQ(k->GetKrajId(), 3);
  k->SetKrajId(-1);
  EXPECT_TRUE(Pole("KrajId")->GetIsNull());
  EXPECT_EQ(k->GetKrajId(), -1);
  // Just the day is kept: 13:45 on 1 June 2030 is stored as the start of that day.
  k->SetTermWaznKarty(EncodeDateTime(2030, 6, 1, 13, 45, 0, 0));
  EXPECT_EQ(k->GetTermWaznKarty(), EncodeDate(2030, 6, 1));
}

TEST_F(KontrahentTest, CreditLimitIsAnAmountNeverNegative) {
  // The row keeps 4 decimals, 1234.5679, while the getter rounds to 2 and answers 1234.57, so
  // field and getter may differ.
  k->SetMaxKredyt(1234.56789);
  EXPECT_LICZBA(Pole("MaxKredyt")->GetAsExtended(), 1234.5679);
  EXPECT_LICZBA(k->GetMaxKredyt(), 1234.57);
  k->SetMaxKredyt(-10);
  EXPECT_EQ(k->GetMaxKredyt(), 0);
  k->SetMaxKredyt(500);
  // Too large an amount is refused with 2006 and the earlier 500 stays, whereas a negative one is
  // quietly taken as 0.
  EXPECT_EQ(KodBledu([&] { k->SetMaxKredyt(2e11); }), 2006);
  EXPECT_EQ(k->GetMaxKredyt(), 500);
}

TEST_F(KontrahentTest, HeadOfficeManagementFreezesTheSupplierAndCustomerFlags) {
  // While ZarzDostK is set, SetDostawca is ignored in both directions: the new record keeps false
  // and contractor 7 keeps true. SetOdbiorca has a flag of its own and still works.
  wykazy->KontrolaCentralna->ZarzDostK = true;
  k->Nowy();
  k->SetDostawca(true);
  k->SetOdbiorca(true);
  EXPECT_FALSE(k->GetDostawca());
  EXPECT_TRUE(k->GetOdbiorca());

  k->Wczytaj(7);
  k->SetDostawca(false);
  EXPECT_TRUE(k->GetDostawca());
  EXPECT_FALSE(k->CzyZmieniony());

  // No reload follows, so the next lines show that the flags are looked up when a setter is
  // called, not when the record is loaded.
  wykazy->KontrolaCentralna->ZarzDostK = false;
  wykazy->KontrolaCentralna->ZarzOdbK = true;
  k->SetOdbiorca(true);
  EXPECT_FALSE(k->GetOdbiorca());
  k->SetDostawca(false);
  EXPECT_FALSE(k->GetDostawca());
}

// ------------------------------------------------------------------ shop

TEST_F(KontrahentTest, ShopStatusOfANewRecord) {
  k->SetSklep(true);
  EXPECT_TRUE(k->CzySklep());
  // A new shop has no id yet, so CzySklep can be true while GetSklepId is -1; one cannot stand in
  // for the other.
  EXPECT_EQ(k->GetSklepId(), -1);
  EXPECT_EQ(k->GetNrSklepu(), 1);
  EXPECT_FALSE(Pole("NrSeryjny")->GetIsNull());
  EXPECT_EQ(k->GetNrSeryjny(), "");
  k->SetNrSklepu(-4);
  EXPECT_EQ(k->GetNrSklepu(), 1);
  k->SetNrSklepu(12);
  k->SetSklep(false);
  EXPECT_FALSE(k->CzySklep());
  // Taking the shop status away does not clear the number, and 12 is there again when the status
  // returns instead of the default 1.
  EXPECT_EQ(k->GetNrSklepu(), 12);
  k->SetSklep(true);
  EXPECT_EQ(k->GetNrSklepu(), 12);

  // No import yet.
  EXPECT_FALSE(k->CzyBylImport());
  EXPECT_EQ(k->GetWymImport(), 0);
  // The wanted import cannot lie after the last one; as there has been none, the date is dropped
  // and the field stays NULL.
  k->SetWymImport(45000);
  EXPECT_TRUE(Pole("WymImport")->GetIsNull());
  EXPECT_TRUE(k->GetPelnyImport());
  // Before the first import a full one is obligatory, so switching it off has no effect and the
  // field holds 1.
  k->SetPelnyImport(false);
  EXPECT_EQ(Pole("PelnyImport")->GetAsInteger(), 1);
  // Both start at 5 to show that a false answer still sets them, the date to 0 and the number to
  // -1.
  TDateTime data = 5;
  int kolejny = 5;
  EXPECT_FALSE(k->GetBilansOtwarcia(data, kolejny));
  EXPECT_EQ(data, 0);
  EXPECT_EQ(kolejny, -1);
}

// Texts and numbers put back as they read leave the stored NULLs alone.
TEST_F(KontrahentTest, ValuesPutBackAsTheyReadStayNull) {
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, Aktywny)"
                " values (9, 'Hurtownia', 'Hurtownia', 1)");
  // Joins 16 columns, with an N for each NULL. A stored empty text would add nothing and a stored
  // number its digits, so 16 letters N come out just when all of them are NULL.
  const std::string sql =
      "select coalesce(Skrot, 'N') || coalesce(Ulica, 'N') || coalesce(Kod, 'N') || coalesce(Miasto, 'N') ||"
      " coalesce(Telefon, 'N') || coalesce(Fax, 'N') || coalesce(EMail, 'N') || coalesce(Bank, 'N') ||"
      " coalesce(Konto, 'N') || coalesce(NIP, 'N') || coalesce(NrAnalityki, 'N') || coalesce(KodKontr, 'N') ||"
      " coalesce(cast(TermPlatDost as varchar(10)), 'N') || coalesce(cast(CzasRealZam as varchar(10)), 'N') ||"
      " coalesce(cast(TermPlatOdb as varchar(10)), 'N') || coalesce(cast(PoziomRabatu as varchar(10)), 'N')"
      " from Kontrahent where KontrId = 9";
  k->Wczytaj(9);
  // Each setter must compare with what its getter answers, not with the raw field. A NULL that
  // reads as an empty text or a default would otherwise be overwritten by a form that merely puts
  // its values back.
  k->SetSkrot(k->GetSkrot());
  k->SetUlica(k->GetUlica());
  k->SetKod(k->GetKod());
  k->SetMiasto(k->GetMiasto());
  k->SetTelefon(k->GetTelefon());
  k->SetFax(k->GetFax());
  k->SetEMail(k->GetEMail());
  k->SetBank(k->GetBank());
  k->SetKonto(k->GetKonto());
  k->SetNIP(k->GetNIP());
  k->SetNrAnalityki(k->GetNrAnalityki());
  k->SetKodKontr(k->GetKodKontr());
  k->SetTermPlatDost(k->GetTermPlatDost());
  k->SetCzasRealZam(k->GetCzasRealZam());
  k->SetTermPlatOdb(k->GetTermPlatOdb());
  k->SetPoziomRabatu(k->GetPoziomRabatu());
  // The query reads the table, so the record has to be saved first.
  k->Zapisz();
  EXPECT_EQ(trvtest::Jedno(*baza, sql), std::string(16, 'N'));
}

// Initial points of 0 where no row is stored read as stored: nothing is
// written or logged; other points are.
TEST_F(KontrahentTest, ZeroInitialPointsWithoutARowWriteNothing) {
  // Receives the new points less the stored ones. The 5 is overwritten in both calls: 0 less
  // nothing stored gives 0, then 12.5 less nothing gives 12.5, with one row and one log entry.
  Extended roznica = 5;
  ZapiszLiczbeOpisu(wykazy.get(), 7, roznica, 0, "", 8);
  EXPECT_EQ(roznica, 0);
  const std::string sql = "select count(*) from KontrOpis where KontrId = 7 and Znaczenie = 8";
  EXPECT_EQ(trvtest::Jedno(*baza, sql), "0");
  EXPECT_EQ(trvtest::Jedno(*baza, "select count(*) from RejestrZmian where Kod = 310"), "0");
  ZapiszLiczbeOpisu(wykazy.get(), 7, roznica, 12.5L, "", 8);
  EXPECT_EQ(roznica, 12.5L);
  EXPECT_EQ(trvtest::Jedno(*baza, sql), "1");
  EXPECT_EQ(trvtest::Jedno(*baza, "select count(*) from RejestrZmian where Kod = 310"), "1");
}

// The day the form shows, put back, keeps the stored wanted import: its
// time, or NULL.
TEST_F(KontrahentTest, TheDayShownKeepsTheStoredWantedImport) {
  for (const char* zapisany : {"45200.625", "NULL"}) {
    SCOPED_TRACE(zapisany);
    baza->ExecSQL(std::string("update Sklep set WymImport = ") + zapisany + " where SklepId = 8");
    k->Wczytaj(8);
    k->SetWymImport(k->GetWymImport());
    // The field must be NULL after the round trip exactly when NULL was stored; a date put in its
    // place would count as a wish nobody entered.
    EXPECT_EQ(Pole("WymImport")->GetIsNull(), std::string(zapisany) == "NULL");
    if (!Pole("WymImport")->GetIsNull()) {
      // 0.625 is five eighths and has an exact binary form, so plain equality works. It is 15:00,
      // the time of day that must survive.
      EXPECT_EQ(Pole("WymImport")->GetAsDateTime(), 45200.625);
    }
  }
}

TEST_F(KontrahentTest, WantedImportNeverAfterTheLastImport) {
  k->Wczytaj(8);  // last import 45300.75
  // The time is cut off and 45200.0 is stored, since this day lies before that of the last import.
  k->SetWymImport(45200.6);
  EXPECT_EQ(Pole("WymImport")->GetAsDateTime(), 45200.0);
  EXPECT_EQ(k->GetWymImport(), 45200.0);
  // Falls on the day of the last import. The start of that day is not stored; the field takes the
  // last import's own moment, 45300.75, as it does for a later day such as 45400.
  k->SetWymImport(45300.1);
  EXPECT_EQ(Pole("WymImport")->GetAsDateTime(), 45300.75);
  k->SetWymImport(45400);
  EXPECT_EQ(k->GetWymImport(), 45300.75);
  // Once an import has taken place the full import is a free choice, unlike for a new shop, where
  // it cannot be switched off.
  k->SetPelnyImport(true);
  EXPECT_TRUE(k->GetPelnyImport());
  k->SetPelnyImport(false);
  EXPECT_FALSE(k->GetPelnyImport());
  k->SetRola(2);
  EXPECT_EQ(k->GetRola(), 2);
  // A role outside the range falls back to 0; it is not pulled to the nearest valid one as the
  // clamped numbers are.
  k->SetRola(7);
  EXPECT_EQ(k->GetRola(), 0);
  k->SetMagId(-3);
  EXPECT_EQ(k->GetMagId(), -1);
}

// ------------------------------------------------------------------ Rezerwa1, Rezerwa2

TEST(Rezerwa1, WordsInTheirOrderAndTheNumberLast) {
  // The defaults write nothing: 2 for the first three arguments, 1 for the price level and 0 for
  // the points. A record with no special terms therefore has an empty text.
  EXPECT_EQ(FormatujRezerwa1(2, 2, 2, 1, 0), "");
  EXPECT_EQ(FormatujRezerwa1(1, 0, 2, 3, 12.5), "ZakBrutto;ZakPoRb;PozSpNoc;12.5");
  EXPECT_EQ(FormatujRezerwa1(0, 1, 1, 2, -3), "ZakNetto;ZakPrzedRb;PVatT;PozSpHurt;-3");
  EXPECT_EQ(FormatujRezerwa1(2, 2, 0, 4, 0), "PVatN;PozSpDod");
  // Values without a word of their own, 7 and 9 here, are left out just like the defaults.
  EXPECT_EQ(FormatujRezerwa1(7, 7, 7, 9, 0), "");
  // The writer limits the points to 999999999.9999 on either side of zero. The reader has no such
  // limit: below it takes 12345678901234.5 as it stands.
  EXPECT_EQ(FormatujRezerwa1(2, 2, 2, 1, 5e12), "999999999.9999");
  EXPECT_EQ(FormatujRezerwa1(2, 2, 2, 1, -5e12), "-999999999.9999");
}

TEST(Rezerwa1, ReaderNeverFails) {
  // Words are matched without regard to case, and absent ones give the defaults 2, 2, 2 and 1.
  // When both words of a pair occur, their order does not decide: ZakBrutto wins although it comes
  // second, ZakPrzedRb although it comes first.
  const struct {
    const char* tekst;
    int zakBrutto, zakPrzedRb, vat, poziom;
    long double punkty;
  } przypadki[] = {
      {"", 2, 2, 2, 1, 0},
      {"ZakBrutto;ZakPoRb;PozSpNoc;12.5", 1, 0, 2, 3, 12.5L},
      {"ZakNetto;ZakBrutto", 1, 2, 2, 1, 0},
      {"zaknetto;pvatt;PozSpHurt;PozSpDod", 0, 2, 1, 4, 0},
      {"ZakPrzedRb;ZakPoRb;PVatN", 2, 1, 0, 1, 0},
      {"PozSpNoc;12,5", 2, 2, 2, 3, 12.5L},
      {"ZakBrutto;-7.25", 1, 2, 2, 1, -7.25L},
      {"ZakBrutto; - \t7", 1, 2, 2, 1, -7},
      {"ZakBrutto;--7", 1, 2, 2, 1, 0},
      {"Abc12;5", 2, 2, 2, 1, 5},
      {"12345678901234567;8", 2, 2, 2, 1, 8},
      {"1.2.3;4.5", 2, 2, 2, 1, 4.5L},
      {".;3", 2, 2, 2, 1, 3},
      {"1.123456", 2, 2, 2, 1, 1.1235L},
      {"12345678901234.5", 2, 2, 2, 1, 12345678901234.5L},
      {"śmieci", 2, 2, 2, 1, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // No row expects 9, so an output that the reader forgot to set would be noticed.
    unsigned char a = 9, b = 9, c = 9, d = 9;
    Extended punkty = 9;
    // The points are the first piece that is a number as a whole. "Abc12", "1.2.3", "." and the
    // run of 17 digits are passed over and the next piece is tried, which gives 5, 4.5, 3 and 8. A
    // comma serves as decimal point, and blanks may stand between a minus and its digits, but
    // "--7" is no number.
    ParsujRezerwa1(a, b, c, d, punkty, p.tekst);
    EXPECT_EQ(a, p.zakBrutto);
    EXPECT_EQ(b, p.zakPrzedRb);
    EXPECT_EQ(c, p.vat);
    EXPECT_EQ(d, p.poziom);
    EXPECT_LICZBA(punkty, p.punkty);
  }
}

TEST(Rezerwa2, BlockAndArticleCounter) {
  // The counter is written when it is above 0; both 0 and -3 leave it out.
  EXPECT_EQ(FormatujRezerwa2(false, 0), "");
  EXPECT_EQ(FormatujRezerwa2(true, 0), "BlokDost");
  EXPECT_EQ(FormatujRezerwa2(false, 5), "ArtCnt:5");
  EXPECT_EQ(FormatujRezerwa2(true, 12), "BlokDost;ArtCnt:12");
  EXPECT_EQ(FormatujRezerwa2(true, -3), "BlokDost");
  // The reader skips a blank after the colon and stops at the first character that is no digit, so
  // " 34abc" gives 34, while "x" and "-5" give 0. Of two counters the first one counts.
  const struct {
    const char* tekst;
    bool blokada;
    int artCnt;
  } przypadki[] = {
      {"", false, 0},           {"BlokDost", true, 0},       {"BlokDost;ArtCnt:12", true, 12},
      {"ArtCnt: 34abc", false, 34}, {"ArtCnt:x", false, 0},  {"ArtCnt:-5", false, 0},
      {"blokdost;ArtCnt:7;ArtCnt:9", true, 7}, {"ArtCnt:", false, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // Both outputs start from a value the row does not expect, the opposite flag and 99, so they
    // have to be set even for an empty text.
    bool blokada = !p.blokada;
    int artCnt = 99;
    ParsujRezerwa2(blokada, artCnt, p.tekst);
    EXPECT_EQ(blokada, p.blokada);
    EXPECT_EQ(artCnt, p.artCnt);
  }
}

TEST_F(KontrahentTest, Rezerwa1AccessorsRewriteTheWholeText) {
  k->Wczytaj(7);  // "ZakBrutto;PozSpNoc;12.5"
  EXPECT_EQ(k->GetZakBrutto(), 1);
  EXPECT_EQ(k->GetZakPrzedRb(), 2);
  EXPECT_EQ(k->GetZakPrzeliczacWStawkach(), 2);
  EXPECT_EQ(k->GetPoziomCenSprzedazy(), 3);
  EXPECT_LICZBA(k->GetPunktyPocz(), 12.5);
  EXPECT_FALSE(k->CzyZmienionoPunktyPocz());

  // Unknown words are dropped and the order comes back canonical.
  Pole("Rezerwa1")->SetAsString(" 2,75;Obce;PVatT;ZakNetto ");
  // The getters read the text again at each call, so a value written straight to the field is seen
  // at once, here with the number in front and a decimal comma.
  EXPECT_EQ(k->GetZakBrutto(), 0);
  EXPECT_LICZBA(k->GetPunktyPocz(), 2.75);
  EXPECT_TRUE(k->CzyZmienionoPunktyPocz());
  k->SetZakPrzedRb(1);
  // A setter reads the whole text, replaces its own part and writes everything anew. "Obce" is
  // lost on the way, the number moves to the end and 2,75 becomes 2.75.
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "ZakNetto;ZakPrzedRb;PVatT;2.75");
  k->SetZakPrzeliczacWStawkach(2);
  k->SetPoziomCenSprzedazy(4);
  k->SetZakBrutto(2);
  // Setting 2 takes the word of that option out again, so PVatT and ZakNetto are gone and the
  // other parts stay.
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "ZakPrzedRb;PozSpDod;2.75");
  k->SetPunktyPocz(12.5);
  // Compared by value with the loaded points: 12.5 is back, so they count as unchanged although
  // the text around them differs.
  EXPECT_FALSE(k->CzyZmienionoPunktyPocz());
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "ZakPrzedRb;PozSpDod;12.5");
  // An over-long run is no number: the points read 0 and are written anew.
  Pole("Rezerwa1")->SetAsString("PozSpHurt;12345678901234567");
  EXPECT_EQ(k->GetPunktyPocz(), 0);
  k->SetPunktyPocz(-0.00006);
  // Rounded to 4 decimals, -0.00006 becomes -0.0001 and not 0.
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "PozSpHurt;-0.0001");
  EXPECT_LICZBA(k->GetPunktyPocz(), -0.0001);
  k->SetPoziomCenSprzedazy(1);
  k->SetPunktyPocz(0);
  // With the level at 1 and the points at 0 just defaults are left, and the text becomes empty.
  EXPECT_EQ(Pole("Rezerwa1")->GetAsString(), "");
}

TEST_F(KontrahentTest, ArticleCounterOfRezerwa2) {
  k->Wczytaj(7);  // "BlokDost;ArtCnt:4"
  EXPECT_EQ(k->GetArtCnt(), 4);
  // The same number is not written, so neither the flag nor the record shows a change.
  k->SetArtCnt(4);
  EXPECT_FALSE(k->ZmienionoArtCnt);
  EXPECT_FALSE(k->CzyZmieniony());
  k->SetArtCnt(5);
  EXPECT_TRUE(k->ZmienionoArtCnt);
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "BlokDost;ArtCnt:5");
  k->SetArtCnt(5);
  // Setting 5 a second time changes nothing, but the flag must not be lowered by it: it tells that
  // the counter has changed since the load. Loading again clears it.
  EXPECT_TRUE(k->ZmienionoArtCnt);
  k->SetArtCnt(0);
  // A counter of 0 removes its part of the text and leaves the block in place.
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "BlokDost");
  k->Wczytaj(7);
  EXPECT_FALSE(k->ZmienionoArtCnt);
}

TEST_F(KontrahentTest, DeliveryBlockAtTheHeadOfficeOfAChain) {
  // Both settings precede the load and make this the head office of a chain with shops, where the
  // block can be read and changed.
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  k->Wczytaj(7);
  EXPECT_TRUE(k->GetBlokadaDostawcy());
  k->SetBlokadaDostawcy(false);
  // Block and counter share one field, so lifting the block has to carry the counter over.
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "ArtCnt:4");
  EXPECT_FALSE(k->GetBlokadaDostawcy());
  k->SetBlokadaDostawcy(true);
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "BlokDost;ArtCnt:4");
}

TEST_F(KontrahentTest, DeliveryBlockExistsOnlyWithinAChain) {
  // Outside a chain: never blocked, never written.
  k->Wczytaj(7);
  EXPECT_FALSE(k->GetBlokadaDostawcy());
  k->SetBlokadaDostawcy(false);
  // The stored word stays in the row although the getter answers false; a shop outside a chain
  // must not erase it. The counter in the same field can still be read.
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "BlokDost;ArtCnt:4");
  EXPECT_FALSE(k->CzyZmieniony());
  EXPECT_EQ(k->GetArtCnt(), 4);

  // A shop of the chain reads the block but changes it only in mode 6.
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  // The same record, not loaded again, now shows the block: the settings are consulted at each
  // call.
  EXPECT_TRUE(k->GetBlokadaDostawcy());
  k->SetBlokadaDostawcy(false);
  EXPECT_EQ(Pole("Rezerwa2")->GetAsString(), "BlokDost;ArtCnt:4");

  // The mode belongs to the connection, so a second one to the same database is opened in mode 6,
  // with its own wykazy6 and k6. It is declared before them and therefore outlives them, as locals
  // are destroyed in reverse order.
  TTRVBazaDanych tryb6(4, "test");
  ASSERT_TRUE(tryb6.Polacz(dbPath, 6, "", "", false));
  auto wykazy6 = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &tryb6, nullptr);
  wykazy6->IloscSklepowWSieci = 3;
  wykazy6->GetParam(220, true)->SetAsInteger(2);
  auto k6 = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy6.get());
  k6->Wczytaj(7);
  k6->SetBlokadaDostawcy(false);
  // The change is in the row held by k6; nothing has been saved to the database.
  EXPECT_EQ(k6->Query->FieldByName("Rezerwa2")->GetAsString(), "ArtCnt:4");
  EXPECT_FALSE(k6->GetBlokadaDostawcy());
}

TEST_F(KontrahentTest, RegularCustomerFormFollowsTheDiscountRulesSetting) {
  EXPECT_FALSE(k->CzyFormularzStalegoKlienta());
  // Takes effect without a new load, so the setting is looked up when the question is asked.
  wykazy->GetParam(322, true)->SetAsInteger(1);
  EXPECT_TRUE(k->CzyFormularzStalegoKlienta());
}

// ------------------------------------------------------------------ modifiers

TEST(TTRVRabatKontrahenta, FractionAtFourDecimalsWithinBounds) {
  // The upper bound has to hold after rounding too: 0.99995 at 4 decimals would be 1.0000, a full
  // discount, and has to come out as 0.9999. At the other end 0.00004 rounds to 0.
  const struct {
    long double x, wynik;
  } przypadki[] = {{1, 0.9999L}, {-0.5, 0}, {0.123456, 0.1235L}, {0.99995, 0.9999L}, {0.00004, 0}, {0.25, 0.25L}};
  for (const auto& p : przypadki) {
    TTRVRabatKontrahenta r;
    r.SetWartosc(p.x);
    EXPECT_LICZBA(r.GetWartosc(), p.wynik) << static_cast<double>(p.x);
  }
  // An object that has not been set reads as no discount. The member can also be written past
  // SetWartosc, which is why GetWartosc fits the value again.
  TTRVRabatKontrahenta r;
  EXPECT_EQ(r.GetWartosc(), 0);
  r.Wartosc = 3;  // a raw value reads fitted
  EXPECT_LICZBA(r.GetWartosc(), 0.9999);
}

}  // namespace
