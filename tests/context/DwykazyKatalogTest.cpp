// The settings catalogue of the context object on a database built from
// schema/: numbers, groups, the load, the run-time groups, the price-level
// fix-up, the change stamps, the typed reads and the services on settings.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "controls/Mctrlerr.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/context/KontekstTestSupport.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

// Each test works on one context object, wykazy, over one database, baza. The helpers read the
// database and the settings separately, so a test can tell what was stored from what the context
// holds in memory.
class Katalog : public trvtest::KontekstTest {
protected:
  // The stored value, or "-" when there is no row.
  std::string Zapisana(const std::string& grupa, const std::string& nazwa) {
    // The dash marks a missing row, so it can be told from a row whose value is an empty text.
    std::string wynik = "-";
    TKMQuery q;
    baza->PowiazQuery(&q);
    // The names are joined into the SQL text as they are, so grupa and nazwa must not contain an
    // apostrophe.
    q.GetSQL()->SetText("select ParWartosc from Konfig where ParGrupa = '" + grupa + "' and ParNazwa = '" + nazwa +
                        "'");
    q.Open();
    if (!q.GetEof()) wynik = q.GetField(0)->GetAsString();
    return wynik;
  }
  // The lambda holds its own copy of t, so the clock stands still at that moment until the next
  // call moves it.
  void Zegar(TDateTime t) {
    SetClock([t] { return t; });
  }
  // Asks with true, so a number without a setting throws here instead of giving a null pointer.
  // That is why the tests use the result without checking it.
  TMCfgParam* P(int numer) { return wykazy->GetParam(numer, true); }
};

// ------------------------------------------------------------------ numbers and groups

TEST_F(Katalog, NumbersOutsideTheCatalogueRaise2008OrGiveNull) {
  // -1 and 376 are the nearest numbers outside 0 to 375, 1000 lies far outside, and 221 and 367
  // are holes within the range. All of them must behave alike.
  for (int numer : {-1, 221, 367, 376, 1000}) {
    EXPECT_EQ(wykazy->GetParam(numer, false), nullptr) << numer;
    try {
      wykazy->GetParam(numer, true);
      // Reached only when the call returned normally. Without it a lookup that throws nothing
      // would pass unnoticed.
      ADD_FAILURE() << "no exception for " << numer;
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), 2008);
      EXPECT_EQ(e.VelMessage(), "Nie znaleziono parametru");
      EXPECT_EQ(e.VelDescription(), "W programie użyty został identyfikator nieobsługiwanego parametru konfiguracji");
    }
  }
}

// These numbers are listed with a name, but no parameter of that name exists in the group. The
// failure therefore comes as EMCtrlsError and not as ETRVWDError, and its text is the name that
// was sought.
TEST_F(Katalog, NamesWithoutAParameterInTheirGroupRaise526OrGiveNull) {
  const std::map<int, std::string> nazwy = {
      {285, "ReplikacjaCentralnychDokMW"}, {286, "ReplikacjaCentrMWOdDaty"}, {299, "EksportKodowDodNaKasy"}};
  for (const auto& [numer, nazwa] : nazwy) {
    EXPECT_EQ(wykazy->GetParam(numer, false), nullptr) << numer;
    try {
      wykazy->GetParam(numer, true);
      ADD_FAILURE() << "no exception for " << numer;
    } catch (const EMCtrlsError& e) {
      EXPECT_EQ(e.Code, 526);
      EXPECT_EQ(e.Text, nazwa);
    }
  }
}

// A number asked again finds its setting after the group's order changed,
// and each context its own.
TEST_F(Katalog, ANumberFindsItsOwnSettingAfterTheGroupChanged) {
  // The first call makes the context find setting 220 while the group is still in its original
  // order. The later calls must not rely on the position found here.
  TMCfgParam* sklep = P(220);
  const std::string nazwa = sklep->GetName();
  TCollection* grupa = sklep->GetCollection();
  // The setting must not be first in its group: the next step deletes item 0, which has to be
  // another setting and has to shift this one down.
  ASSERT_GT(sklep->GetIndex(), 0);
  // Deleting a collection item takes it out of its collection, so everything behind it moves down
  // by one. A remembered index would now lead to the neighbour of setting 220.
  delete grupa->GetItem(0);
  EXPECT_EQ(P(220), sklep);
  EXPECT_EQ(P(220)->GetName(), nazwa);
  // A second context on the same database owns separate setting objects. Asking it for 220 must
  // not change what the first context answers, which the last check confirms.
  auto drugi = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  TMCfgParam* drugiSklep = drugi->GetParam(220, true);
  EXPECT_NE(drugiSklep, sklep);
  EXPECT_EQ(drugiSklep->GetName(), nazwa);
  EXPECT_EQ(P(220), sklep);
}

TEST_F(Katalog, EveryNumberLivesInTheGroupOfItsRange) {
  // Both ends of a range are inclusive.
  struct Zakres {
    TMConfig* grupa;
    int od, doo;
  };
  // 337 belongs to CfgCentrala although it lies inside the 288 to 362 range of CfgInne, so it has
  // a row of its own and the search below leaves it out of the CfgInne row.
  const Zakres zakresy[] = {{wykazy->CfgWykazy, 0, 65},        {wykazy->CfgZakupy, 66, 119},
                            {wykazy->CfgSprzedaz, 120, 173},   {wykazy->CfgDrukFisk, 174, 208},
                            {wykazy->CfgFirma, 209, 222},      {wykazy->CfgCentrala, 223, 287},
                            {wykazy->CfgCentrala, 337, 337},   {wykazy->CfgInne, 288, 362},
                            {wykazy->CfgUrzadzenia, 363, 372}, {wykazy->CfgKsiegowosc, 373, 375}};
  // Collects the objects found, so that two numbers leading to the same setting show up as a set
  // smaller than the count.
  std::set<TMCfgParam*> rozne;
  int ile = 0;
  for (int numer = 0; numer <= 375; ++numer) {
    TMCfgParam* p = wykazy->GetParam(numer, false);
    if (!p) continue;
    ++ile;
    rozne.insert(p);
    TMConfig* grupa = nullptr;
    // The loop does not stop at a match, so the last matching row wins. Without the exception for
    // 337 the CfgInne row, which stands later, would replace the right group.
    for (const Zakres& z : zakresy)
      if (numer >= z.od && numer <= z.doo && !(numer == 337 && z.grupa == wykazy->CfgInne)) grupa = z.grupa;
    EXPECT_EQ(p->GetConfig(), grupa) << numer;
  }
  // 376 numbers less 221 and 367 (unlisted) and 285, 286 and 299 (no parameter).
  EXPECT_EQ(ile, 371);
  EXPECT_EQ(rozne.size(), 371u);
  // The counts add up to 372: the 371 numbered settings and one unnumbered setting in CfgFirma.
  // For example, CfgInne spans 75 numbers, less 299 and 337, which gives 73. The last three groups
  // are still empty because they are filled only by the load.
  const std::pair<TMConfig*, int> ilosci[] = {
      {wykazy->CfgWykazy, 66},    {wykazy->CfgZakupy, 54},   {wykazy->CfgSprzedaz, 54}, {wykazy->CfgDrukFisk, 35},
      {wykazy->CfgFirma, 14},     {wykazy->CfgCentrala, 64}, {wykazy->CfgInne, 73},     {wykazy->CfgUrzadzenia, 9},
      {wykazy->CfgKsiegowosc, 3}, {wykazy->CfgReplKth, 0},   {wykazy->CfgReplTow, 0},   {wykazy->CfgArtPola, 0}};
  for (const auto& [grupa, n] : ilosci) EXPECT_EQ(grupa->GetParams()->GetCount(), n);
  // The firm's unnumbered setting.
  ASSERT_NE(wykazy->CfgFirma->FindParam("CentralaDlaSelmo"), nullptr);
  EXPECT_EQ(wykazy->CfgFirma->FindParam("CentralaDlaSelmo")->GetAsInteger(), -1);
}

// The rows take the first and last number of the ranges and some from within, so a shift by one in
// the numbering shows up as a wrong name. Nothing has been loaded yet, so the values are the
// designed defaults.
TEST_F(Katalog, NamesAndDefaultsAtTheEdgesOfTheGroups) {
  const struct {
    int numer;
    const char* nazwa;
    const char* wartosc;
  } przypadki[] = {
      {0, "CenySprzedazyBrutto", "1"},
      {45, "DaneKosztow", "0"},
      {65, "SufixKlonowanegoTowaru", ""},
      {66, "ZakupyKwotyPrzedRabatem", "0"},
      {103, "ZakupyPodatekVatRR", "600"},
      {119, "PrezentowacIloscZamNaPZMP", "0"},
      {120, "SprzedazPodatekOdBrutto", "1"},
      {149, "ZbijanieSpDetDoMagazynu", "-1"},
      {173, "SprzedazKrajNaFakturachWalutowych", "1"},
      {174, "DrukFiskOnline", "0"},
      {185, "DrukFiskSiecNaKarcie1", "00"},
      {208, "DrukFiskAutoReceptury", "0"},
      {209, "Nazwa1", ""},
      {220, "NrSklepu", "0"},
      {222, "NaliczaniePktLojWCentrali", "0"},
      {223, "ReplikacjaKodowWlasnychEAN13", "0"},
      {278, "JTrvReplKlientOdstepPolaczen", "15:0"},
      {287, "CentrHZCDomyslneUstawienieBlokadyCen", "1"},
      {288, "AutoNowaPozycja", "1"},
      {336, "DrukowacParametryRaportow", "0"},
      {337, "CentralnaObslugaReklamacji", "0"},
      {338, "MaxRozmiarZdjeciaReklamacji", "200"},
      {352, "GodzinaZamknieciaDnia", "1080"},
      {362, "EDIMarzeAsortNowyTowar", "1"},
      {363, "ZSKTylkoSprawdzarki", "1"},
      {372, "ZSKAdresBazyMSSQLKonfigKas", ""},
      {373, "KoniecOkresuZamknietego", "20000101"},
      {375, "NarzucacOkresZamknietyNaSklepy", "0"},
  };
  for (const auto& c : przypadki) {
    TMCfgParam* p = P(c.numer);
    EXPECT_EQ(p->GetName(), c.nazwa) << c.numer;
    // GetValue gives the raw text, before any limit or formatting of the typed reads is applied.
    EXPECT_EQ(p->GetValue(), c.wartosc) << c.numer;
  }
  // Group order differs from number order in a few places.
  EXPECT_EQ(P(45)->GetIndex(), 42);
  // 66 is the first number of its group and yet stands at index 3, so an index cannot be worked
  // out as the number less the start of the range.
  EXPECT_EQ(P(66)->GetIndex(), 3);
  EXPECT_EQ(P(184)->GetIndex(), 6);
  EXPECT_EQ(P(337)->GetIndex(), 43);
  EXPECT_EQ(P(372)->GetIndex(), 4);
  // The member and the number must lead to the same object, since the VAT-change service is
  // steered in these tests by setting number 344.
  EXPECT_EQ(wykazy->ParamDataZmianyStawekVat, P(344));
}

// ------------------------------------------------------------------ the load

TEST_F(Katalog, LoadSetsStoredValuesAndSprzedazFeedsTwoGroups) {
  Konfig("Sprzedaz", "SprzedazUbytki", "2");
  Konfig("Sprzedaz", "DrukFiskOnline", "1");
  Konfig("Sprzedaz", "NieznanyParametr", "7");
  Konfig("Wykazy", "DomyslnyMagazyn", "4");
  Konfig("Kasy", "ZSKNowyUtargZastepujeStary", "0");
  Konfig("Ksiegowosc", "KoniecOkresuZamknietego", "20240331");
  Konfig("KontrolaCentralna", "ZarzTowK", "1");
  // The pointer is taken before the load and compared afterwards: a load changes the values of
  // existing settings and does not replace the objects, so pointers held elsewhere stay usable.
  TMCfgParam* magazyn = P(28);
  Zegar(EncodeDateTime(2024, 5, 10, 12, 0, 0, 0));
  // A fixed steady clock makes the recorded load time exact. It is put back right after the load,
  // so the second load below does not use it.
  SetSteadyClock([] { return std::int64_t{4'000'000}; });
  wykazy->WczytajUstawienia();
  SetSteadyClock(nullptr);
  EXPECT_EQ(wykazy->CzasWczytania, 4'000'000);
  EXPECT_TRUE(wykazy->KontrolaCentralna->ZarzTowK);
  EXPECT_EQ(P(142)->GetAsInteger(), 2);
  EXPECT_EQ(P(174)->GetAsInteger(), 1);
  // DrukFiskOnline is stored under Sprzedaz but belongs to CfgDrukFisk. The load must set it there
  // and must not add a second copy to CfgSprzedaz.
  EXPECT_EQ(wykazy->CfgSprzedaz->FindParam("DrukFiskOnline"), nullptr);
  // A stored name that no setting bears is passed over, not turned into a new setting.
  EXPECT_EQ(wykazy->CfgSprzedaz->FindParam("NieznanyParametr"), nullptr);
  EXPECT_EQ(P(28), magazyn);
  EXPECT_EQ(magazyn->GetAsInteger(), 4);
  // Settings in CfgUrzadzenia are stored under the group name Kasy, so the two names differ here.
  EXPECT_EQ(P(366)->GetAsInteger(), 0);
  // Dates are stored as eight digits, year, month and day: 20240331 is 31 March 2024.
  EXPECT_EQ(P(373)->GetAsDateTime(), EncodeDate(2024, 3, 31));
  // Defaults stay where nothing is stored.
  EXPECT_EQ(P(141)->GetValue(), "2");
  // A reload takes the new values and keeps the old ones where rows went away.
  baza->ExecSQL("update Konfig set ParWartosc = '1' where ParNazwa = 'SprzedazUbytki'");
  // With its row gone the setting is not touched by the second load. It keeps 4, the value of the
  // first load, and does not go back to its default.
  baza->ExecSQL("delete from Konfig where ParNazwa = 'DomyslnyMagazyn'");
  wykazy->WczytajUstawienia();
  EXPECT_EQ(P(142)->GetAsInteger(), 1);
  EXPECT_EQ(magazyn->GetAsInteger(), 4);
}

TEST_F(Katalog, ImposedValuesStayReadOnlyUntilTheProgramEnds) {
  Konfig("Zakupy", "ZakupyUbytki", "1", 1);
  Konfig("Zakupy", "ZakupyAutomatycznePrzeceny", "3", 1);
  TMCfgParam* p = P(80);
  // The drop style is set beforehand, so that the change to mesEdit made by the load for an
  // imposed value can be seen.
  p->SetEditStyle(mesDrop);
  wykazy->WczytajUstawienia();
  EXPECT_EQ(p->GetValue(), "3");
  EXPECT_EQ(p->GetEditStyle(), mesEdit);
  EXPECT_FALSE(p->GetAllowEdit());
  EXPECT_EQ(p->Tag, 1);
  EXPECT_EQ(P(79)->Tag, 0);
  // A value not imposed keeps its designed drop list.
  EXPECT_EQ(P(79)->GetEditStyle(), mesDrop);
  // The row loses its imposed mark and gets a new value. The next load takes the value 4, but the
  // read-only state and the Tag of 1 set by the first load remain in this context.
  baza->ExecSQL("update Konfig set Narzucony = 0, ParWartosc = '4' where ParNazwa = 'ZakupyAutomatycznePrzeceny'");
  wykazy->WczytajUstawienia();
  EXPECT_EQ(p->GetValue(), "4");
  EXPECT_FALSE(p->GetAllowEdit());
  EXPECT_EQ(p->Tag, 1);
}

TEST_F(Katalog, RunTimeGroupsAreBuiltOnceWithTheirDefaults) {
  Konfig("ReplKth", "ReplKthNazwa", "1");
  Konfig("ReplTow", "Indeks1", "2");
  Konfig("ArtPola", "CenaDet", "0");
  wykazy->WczytajUstawienia();
  // The three groups are empty in a fresh context, so these counts come wholly from the load.
  EXPECT_EQ(wykazy->CfgReplKth->GetParams()->GetCount(), 38);
  EXPECT_EQ(wykazy->CfgReplTow->GetParams()->GetCount(), 23);
  EXPECT_EQ(wykazy->CfgArtPola->GetParams()->GetCount(), 29);
  TMCfgParam* karta = wykazy->CfgReplKth->FindParam("ReplKthKartaAktywna");
  // Stops the test here when the setting is missing, because the next lines use the pointer.
  ASSERT_NE(karta, nullptr);
  EXPECT_EQ(karta->GetValue(), "1");
  EXPECT_EQ(karta->GetTitle(), "czy karta aktywna");
  EXPECT_FALSE(karta->GetAllowEdit());
  EXPECT_EQ(karta->GetEditStyle(), mesDrop);
  ASSERT_EQ(karta->GetDropList()->GetCount(), 2);
  EXPECT_EQ(karta->GetDropList()->GetStrings(1), "w centrali");
  // The stored row is applied in the same load that builds the group, so the groups must exist
  // before the values are read into them.
  EXPECT_EQ(wykazy->CfgReplKth->FindParam("ReplKthNazwa")->GetValue(), "1");
  TMCfgParam* vat = wykazy->CfgReplTow->FindParam("StawkaVat");
  ASSERT_NE(vat, nullptr);
  EXPECT_EQ(vat->GetValue(), "0");
  // The first choice of StawkaVat carries an extra condition in its text, while Opis1 has the
  // short form. The drop list is thus not the same for every attribute of the group.
  EXPECT_EQ(vat->GetDropList()->GetStrings(0), "w sklepie (z wyj. towarów z którąś z blokad cen)");
  EXPECT_EQ(wykazy->CfgReplTow->FindParam("Opis1")->GetDropList()->GetStrings(0), "w sklepie");
  EXPECT_EQ(wykazy->CfgReplTow->FindParam("Indeks1")->GetValue(), "2");
  EXPECT_EQ(wykazy->CfgArtPola->FindParam("CenaDet")->GetValue(), "0");
  EXPECT_EQ(wykazy->CfgArtPola->FindParam("CenaEw")->GetValue(), "1");
  // A second load adds nothing and keeps what the first one read.
  wykazy->CfgReplKth->FindParam("ReplKthSkrot")->SetValue("1");
  // Building the groups again would double the counts or throw away the value set just above.
  wykazy->WczytajUstawienia();
  EXPECT_EQ(wykazy->CfgReplKth->GetParams()->GetCount(), 38);
  EXPECT_EQ(wykazy->CfgReplTow->GetParams()->GetCount(), 23);
  EXPECT_EQ(wykazy->CfgArtPola->GetParams()->GetCount(), 29);
  EXPECT_EQ(wykazy->CfgReplKth->FindParam("ReplKthSkrot")->GetValue(), "1");
}

TEST_F(Katalog, ReplicationAttributesReadTheirGroups) {
  // With true the functions give the name used in the settings, with false the text for people. 37
  // is the last of the 38 attributes, and a number past the end gives an empty name or three
  // question marks instead of an exception.
  EXPECT_EQ(NazwaAtrybutuReplKth(37, true), "ReplNrSklepu");
  EXPECT_EQ(NazwaAtrybutuReplKth(38, true), "");
  EXPECT_EQ(NazwaAtrybutuReplKth(38, false), "???");
  EXPECT_EQ(NazwaAtrybutuReplikacji(7, false), "min/max rabat \"z ręki\"");
  EXPECT_EQ(NazwaAtrybutuReplikacji(23, false), "???");
  EXPECT_EQ(NazwaPolaArtykulu(14, true), "MinMaxRabatZReki");
  // This list ends before 24 although the CfgArtPola group holds 29 settings, so the size of the
  // group is no limit for these numbers.
  EXPECT_EQ(NazwaPolaArtykulu(24, true), "");
  EXPECT_FALSE(CzyPoleWspolneArtykulu(24, wykazy.get(), true));
  // Before the load the groups are empty: nothing is kept at the head office.
  EXPECT_FALSE(CzyReplikowacAtrybutKth(32, wykazy.get(), false));
  // The same attribute in the same empty group answers the other way when the last argument is
  // true, so that answer does not depend on the load.
  EXPECT_TRUE(CzyReplikowacAtrybutKth(32, wykazy.get(), true));
  Konfig("ReplTow", "StawkaVat", "3");
  Konfig("ReplTow", "Indeks1", "-1");
  Konfig("ReplTow", "Opis1", "2");
  wykazy->WczytajUstawienia();
  // Of the three stored values only 2 comes back. The 3 and the -1 do not get through, and the
  // attributes read as 0 and 1 instead.
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(0, wykazy.get(), false), 0);
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(2, wykazy.get(), false), 1);
  EXPECT_EQ(UstawienieReplikacjiAtrybutu(10, wykazy.get(), false), 2);
  EXPECT_TRUE(CzyReplikowacAtrybutKth(32, wykazy.get(), false));
  EXPECT_TRUE(CzyPoleWspolneArtykulu(0, wykazy.get(), false));
}

TEST_F(Katalog, PriceLevelFixUpRunsOncePerDatabase) {
  // The load raises the levels stored as 0 and as 1 to 2. A level without a row gets none:
  // PoziomCenNaRecepturze stays unstored.
  Konfig("Inne", "CenaFifoWCenieMag", "1");
  Konfig("Inne", "PoziomCenNaMWZak", "0");
  Konfig("Inne", "PoziomCenNaStracie", "1");
  wykazy->WczytajUstawienia();
  EXPECT_EQ(Zapisana("Inne", "PoziomCenNaMWZak"), "2");
  EXPECT_EQ(Zapisana("Inne", "PoziomCenNaStracie"), "2");
  EXPECT_EQ(Zapisana("Inne", "PoziomCenNaRecepturze"), "-");
  // The marker is written to the database, so it also holds for later loads and other contexts on
  // the same data.
  EXPECT_EQ(Zapisana("Brumel", "UstawionoPoziomyCen"), "1");
  // The raised levels are already in the settings after this same load; no second load is needed
  // to see them.
  EXPECT_EQ(P(307)->GetAsInteger(), 2);
  EXPECT_EQ(P(308)->GetAsInteger(), 0);
  EXPECT_EQ(P(309)->GetAsInteger(), 2);
  // The marker stops it: the next load changes nothing.
  baza->ExecSQL("update Konfig set ParWartosc = '1' where ParNazwa = 'PoziomCenNaMWZak'");
  // A fix-up run again would turn the 1 back into 2. It stays 1, so a level chosen later by the
  // user survives.
  wykazy->WczytajUstawienia();
  EXPECT_EQ(Zapisana("Inne", "PoziomCenNaMWZak"), "1");
  EXPECT_EQ(P(307)->GetAsInteger(), 1);
}

TEST_F(Katalog, PriceLevelFixUpWaitsWhileLotsAreInUse) {
  Konfig("Inne", "CenaFifoWCenieMag", "1");
  Konfig("Inne", "PoziomCenNaMWZak", "0");
  // This row alone changes the outcome compared with the previous test: the stored levels are left
  // as they were.
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  wykazy->WczytajUstawienia();
  // The setting still holds the text 1, but its typed read gives 0. Code that needs the effective
  // state must use the typed read, not GetValue.
  EXPECT_EQ(P(323)->GetAsInteger(), 0);
  EXPECT_EQ(P(323)->GetValue(), "1");
  EXPECT_EQ(Zapisana("Inne", "PoziomCenNaMWZak"), "0");
  // No marker is left behind, so the fix-up has not been used up for this database.
  EXPECT_EQ(Zapisana("Brumel", "UstawionoPoziomyCen"), "-");
}

// ------------------------------------------------------------------ change stamps

TEST_F(Katalog, ParameterStampKeepsTheOtherStamps) {
  // Another stamp is written first, so the test can see that writing the parameter stamp neither
  // removes it nor takes its place.
  ZarejestrujZmianeAsortymentow(baza.get());
  Zegar(EncodeDateTime(2024, 5, 10, 8, 30, 15, 0));
  ZarejestrujZmianeParametrow(baza.get());
  // The stamp is 17 digits: date, time and milliseconds. 2024-05-10 08:30:15.000 becomes
  // 20240510083015000, so stamps also sort by time as texts.
  EXPECT_EQ(Zapisana("ZmianyKonfiguracji", "Parametry"), "20240510083015000");
  EXPECT_NE(Zapisana("ZmianyKonfiguracji", "Asortymenty"), "-");
  Zegar(EncodeDateTime(2024, 5, 11, 9, 0, 0, 0));
  ZarejestrujZmianeParametrow(baza.get());
  EXPECT_EQ(Zapisana("ZmianyKonfiguracji", "Parametry"), "20240511090000000");
}

TEST_F(Katalog, StampsThroughSqlInsertThenUpdateAndJoinTheCallersTransaction) {
  Zegar(EncodeDateTime(2024, 5, 10, 8, 0, 0, 0));
  // There is no row yet, so the first call has to insert one. The second call, an hour later,
  // finds it and has to update it.
  ZarejestrujZmianeKategorii(baza.get());
  EXPECT_EQ(Zapisana("ZmianyKonfiguracji", "KategorieIParametry"), "20240510080000000");
  Zegar(EncodeDateTime(2024, 5, 10, 9, 0, 0, 0));
  ZarejestrujZmianeKategorii(baza.get());
  EXPECT_EQ(Zapisana("ZmianyKonfiguracji", "KategorieIParametry"), "20240510090000000");
  // With a transaction already open the stamp joins it and leaves it open. Rolling back then takes
  // the stamp away with the caller's other changes; a commit inside the function would leave the
  // stamp standing.
  baza->StartTransakcji();
  ZarejestrujZmianeAsortymentow(baza.get());
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(Zapisana("ZmianyKonfiguracji", "Asortymenty"), "-");
}

TEST_F(Katalog, AssortmentChangesAsTheFlagSettingSays) {
  const TDateTime t1 = EncodeDateTime(2024, 5, 10, 8, 0, 0, 0);
  // A TDateTime counts days, so one second is 1/86400.
  const TDateTime sekunda = 1.0 / 86400.0;
  Zegar(t1);
  // Setting 62 off: always changed, and the caller's time is zeroed.
  TDateTime odczyt = t1;
  EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(odczyt));
  // The time is passed by reference. Zero means never read, so the next call after the setting is
  // switched on has to report a change.
  EXPECT_EQ(odczyt, 0);
  P(62)->SetAsInteger(1);
  // Never read: changed; the caller then holds the server time less a second.
  EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(odczyt));
  // The tolerance of 1e-9 day is less than a tenth of a millisecond, far below the second being
  // checked.
  EXPECT_NEAR(odczyt, t1 - sekunda, 1e-9);
  Zegar(t1 + 60 * sekunda);
  // A minute later there is still no stamp, and a missing stamp means no change for a caller that
  // has read before.
  EXPECT_FALSE(wykazy->CzyZmienionoAsortymenty(odczyt));
  // A stamp written after the last read.
  ZarejestrujZmianeAsortymentow(baza.get());
  // The stamp was written at t1 + 60 s, later than the last read at t1 - 1 s, so the first call
  // reports a change and moves the read time to t1 + 119 s. The second call finds the stamp older
  // than that and reports none.
  Zegar(t1 + 120 * sekunda);
  EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(odczyt));
  EXPECT_FALSE(wykazy->CzyZmienionoAsortymenty(odczyt));
  // An unreadable stamp counts as the current server time.
  baza->ExecSQL("update Konfig set ParWartosc = 'x' where ParNazwa = 'Asortymenty'");
  // The unreadable stamp counts as t1 + 120 s, the time now, which is later than the read time of
  // t1 + 119 s. A damaged stamp thus leads to a needless reload rather than a missed change.
  EXPECT_TRUE(wykazy->CzyZmienionoAsortymenty(odczyt));
}

// ------------------------------------------------------------------ typed reads

TEST_F(Katalog, TypedReadsDecodeAsTheSettingsSay) {
  // Each row gives a raw text and what the typed reads make of it. Setting 103 rounds to tens and
  // has limits: 604 gives 600, 605 gives 610, 12000 gives 9900. In setting 278 two parts are
  // minutes and seconds, so 15:0 is 900, and three parts add hours: 1:02:03 is 3600 + 120 + 3 =
  // 3723.
  const struct {
    int numer;
    const char* zapisana;
    int liczba;
    const char* tekst;  // null: not checked
  } przypadki[] = {
      {28, "abc", -1, "abc"},
      {28, "", -1, ""},
      {29, "3", 3, nullptr},
      {6, "0", 1, nullptr},
      {7, "25", 20, nullptr},
      {12, "150", 200, nullptr},
      {12, "215", 209, nullptr},
      {13, "0", 1, nullptr},
      {13, "12345678", 9999999, nullptr},
      {37, "100000", 99999, nullptr},
      {40, "abc", 365, "365"},
      {40, "0", 1, "1"},
      {60, "5000", 1800, nullptr},
      {103, "abc", 500, nullptr},
      {103, "12000", 9900, nullptr},
      {103, "605", 610, nullptr},
      {103, "604", 600, nullptr},
      {159, "1500", 999, "999"},
      {166, "-4", 0, "0"},
      {185, "7", 7, "07"},
      {185, "123", 99, "99"},
      {248, "-5", 0, nullptr},
      {305, "12000", 9999, "9999"},
      {338, "12000", 9999, "9999"},
      {341, "-3", 0, "0"},
      {341, "100000", 100000, "100000"},
      {352, "-5", 1, "00:01"},
      {352, "2000", 1439, "23:59"},
      {356, "1000", 999, "999"},
      {364, "10000", 9999, nullptr},
      {364, "0", 1, nullptr},
      {369, "abc", 1, "1"},
      {369, "2000", 999, "999"},
      {278, "15:0", 900, "00:15:00"},
      {278, "1:02:03", 3723, "01:02:03"},
      {278, "abc", 900, "00:15:00"},
  };
  for (const auto& c : przypadki) {
    TMCfgParam* p = P(c.numer);
    // SetValue stores the text as it is, like a row from the database, so the limits tested here
    // are those applied on reading and not on writing.
    p->SetValue(c.zapisana);
    EXPECT_EQ(p->GetAsInteger(), c.liczba) << c.numer << " " << c.zapisana;
    if (c.tekst) {
      EXPECT_EQ(p->GetAsString(), c.tekst) << c.numer << " " << c.zapisana;
    }
  }
}

TEST_F(Katalog, TypedReadsOfTextsDatesAndFractions) {
  P(55)->SetValue("");
  // An empty text reads as the built-in word. The next case shows that blanks count as empty too.
  EXPECT_EQ(P(55)->GetAsString(), "KASJER");
  P(56)->SetValue("  ");
  EXPECT_EQ(P(56)->GetAsString(), "NADZÓR");
  P(157)->SetValue("");
  EXPECT_EQ(P(157)->GetAsString(), "SERWIS");
  P(154)->SetValue(" Szef ");
  EXPECT_EQ(P(154)->GetAsString(), "Szef");
  P(230)->SetValue(" AB ");
  EXPECT_EQ(P(230)->GetAsString(), "AB");
  P(194)->SetValue("  Bon-Kartą!x ab  ");
  // The blanks, the hyphen, the exclamation mark and the trailing ab do not appear in the typed
  // read, while the Polish letter is kept. The raw value below stays unchanged, so the cleaning is
  // done on each read.
  EXPECT_EQ(P(194)->GetAsString(), "BonKartąx");
  EXPECT_EQ(P(194)->GetValue(), "  Bon-Kartą!x ab  ");
  P(194)->SetValue(" Bon! ");
  EXPECT_EQ(P(194)->GetAsString(), "Bon");

  // 344: no date is the value 0 and an empty text.
  P(344)->SetValue("");
  EXPECT_EQ(P(344)->GetAsDateTime(), 0);
  EXPECT_EQ(P(344)->GetAsString(), "");
  P(344)->SetValue("2011x");
  EXPECT_EQ(P(344)->GetAsDateTime(), 0);
  P(344)->SetValue("20110101");
  EXPECT_EQ(P(344)->GetAsDateTime(), EncodeDate(2011, 1, 1));
  EXPECT_EQ(P(344)->GetAsString(), "2011-01-01");
  // The whole-number read of a date is its day number.
  EXPECT_EQ(P(344)->GetAsInteger(), static_cast<int>(EncodeDate(2011, 1, 1)));

  for (int numer : {148, 273}) {
    // Three kinds of bad date: empty, too short, and eight characters that are not digits. Each
    // must give the fallback of 2 January 2006.
    for (const char* zapisana : {"", "2006", "abcdefgh"}) {
      P(numer)->SetValue(zapisana);
      EXPECT_EQ(P(numer)->GetAsDateTime(), EncodeDate(2006, 1, 2)) << numer << " " << zapisana;
    }
    P(numer)->SetValue("20100305");
    EXPECT_EQ(P(numer)->GetAsDateTime(), EncodeDate(2010, 3, 5));
    EXPECT_EQ(P(numer)->GetAsString(), "2010-03-05");
  }
  P(359)->SetValue("");
  EXPECT_EQ(P(359)->GetAsDateTime(), EncodeDate(2000, 1, 1));
  P(359)->SetValue("19990505");
  // This is a valid date, but earlier than 1 January 2000, which is both the fallback and the
  // lower limit of setting 359.
  EXPECT_EQ(P(359)->GetAsDateTime(), EncodeDate(2000, 1, 1));
  P(359)->SetValue("20240505");
  EXPECT_EQ(P(359)->GetAsString(), "2024-05-05");

  P(352)->SetValue("1095");
  // 1095 minutes are 18 * 60 + 15, that is 18:15.
  EXPECT_NEAR(P(352)->GetAsDateTime(), EncodeTime(18, 15, 0, 0), 1e-9);

  P(27)->SetValue("1.5");
  // The share is held between 0 and 0.9999, so it can never reach a whole 1.
  EXPECT_EQ(P(27)->GetAsExtended(), 0.9999L);
  P(27)->SetValue("-0.1");
  EXPECT_EQ(P(27)->GetAsExtended(), 0);
  P(63)->SetValue("0.125");
  // The text read shows the fraction as a percentage: 0.125 becomes 12.5 %. The whole-number read
  // of the same value is 0, so it is of no use for shares.
  EXPECT_EQ(P(63)->GetAsString(), "12.5 %");
  EXPECT_EQ(P(63)->GetAsInteger(), 0);
  P(76)->SetValue("3");
  EXPECT_EQ(P(76)->GetAsExtended(), 1);
  EXPECT_EQ(P(76)->GetAsInteger(), 1);
  P(277)->SetValue("-5");
  EXPECT_EQ(P(277)->GetAsExtended(), 0);
  EXPECT_EQ(P(277)->GetAsInteger(), 0);
  P(277)->SetValue("12.5");
  EXPECT_EQ(P(277)->GetAsExtended(), 12.5L);
}

TEST_F(Katalog, ShopNumberAndLoyaltyPointsFollowTheChainRole) {
  P(220)->SetValue("7");
  EXPECT_EQ(P(220)->GetAsInteger(), 0);  // no chain
  wykazy->IloscSklepowWSieci = 5;
  // The stored 7 is above the number of shops and is cut to 5. Before, with no shops in the chain,
  // the same text read as 0.
  EXPECT_EQ(P(220)->GetAsInteger(), 5);
  P(220)->SetValue("-2");
  EXPECT_EQ(P(220)->GetAsInteger(), 0);
  P(220)->SetValue("3");
  EXPECT_EQ(P(220)->GetAsInteger(), 3);
  EXPECT_EQ(P(220)->GetAsString(), "3");
  wykazy->CentralaSieci = true;
  // The head office has shop number 0 whatever is stored; the text is still 3.
  EXPECT_EQ(P(220)->GetAsInteger(), 0);

  P(222)->SetValue("1");
  EXPECT_EQ(P(222)->GetAsInteger(), 1);  // head office
  wykazy->CentralaSieci = false;
  // This relies on the shop number 3 stored above: the context is no longer the head office but is
  // a numbered shop of the chain.
  EXPECT_EQ(P(222)->GetAsInteger(), 1);  // shop 3 of 5
  wykazy->IloscSklepowWSieci = 0;
  EXPECT_EQ(P(222)->GetAsInteger(), 0);  // neither
  // Only the whole-number read depends on the role. The text read goes on showing the stored 1.
  EXPECT_EQ(P(222)->GetAsString(), "1");
}

TEST_F(Katalog, TypedWritesGoThroughTheEncodeHandlers) {
  P(185)->SetAsString("123");
  // The encode handler limits the number to two digits and pads it with a zero: 123 is stored as
  // 99, -4 as 00 and 7 as 07. Here the stored text itself is changed, not just what is read.
  EXPECT_EQ(P(185)->GetValue(), "99");
  P(185)->SetAsString("-4");
  EXPECT_EQ(P(185)->GetValue(), "00");
  P(185)->SetAsInteger(7);
  EXPECT_EQ(P(185)->GetValue(), "07");
  P(185)->SetAsString("x");
  EXPECT_EQ(P(185)->GetValue(), "00");  // the default rule stores "x", read back as 0

  P(364)->SetAsInteger(10000);
  EXPECT_EQ(P(364)->GetValue(), "9999");
  P(364)->SetAsInteger(0);
  EXPECT_EQ(P(364)->GetValue(), "1");

  P(40)->SetAsString("0");
  EXPECT_EQ(P(40)->GetValue(), "1");
  P(40)->SetAsString("x");
  // A text that is no number is replaced by 365 on writing, while a readable 0 is raised to the
  // lower limit of 1.
  EXPECT_EQ(P(40)->GetValue(), "365");
  P(60)->SetAsInteger(5000);
  EXPECT_EQ(P(60)->GetValue(), "1800");
  P(305)->SetAsInteger(-3);
  EXPECT_EQ(P(305)->GetValue(), "0");
  P(338)->SetAsInteger(-3);
  EXPECT_EQ(P(338)->GetValue(), "0");

  // Barcode lengths: the minimum never passes the maximum.
  P(7)->SetValue("13");
  // 15 is above the maximum of 13. The stored minimum becomes 1 and is not cut to 13.
  P(6)->SetAsInteger(15);
  EXPECT_EQ(P(6)->GetValue(), "1");
  P(6)->SetAsInteger(8);
  // The minimum is now 8, so a maximum of 7 is not taken and 13 remains. The next write shows that
  // a maximum equal to the minimum is allowed.
  P(7)->SetAsInteger(7);
  EXPECT_EQ(P(7)->GetValue(), "13");
  P(7)->SetAsInteger(8);
  EXPECT_EQ(P(7)->GetValue(), "8");

  // Times of day in minutes.
  P(352)->SetAsString("7:5");
  EXPECT_EQ(P(352)->GetValue(), "425");
  // Hour 24, a wrong separator, too many digits, missing minutes and an empty text are all
  // ignored, so the 425 from 7 * 60 + 5 stays stored.
  for (const char* zly : {"24:00", "7.30", "123:4", "7:", ""}) {
    P(352)->SetAsString(zly);
    EXPECT_EQ(P(352)->GetValue(), "425") << zly;
  }
  // A semicolon is taken as a separator just like a colon: 7 * 60 + 30 = 450.
  P(352)->SetAsString("7;30");
  EXPECT_EQ(P(352)->GetValue(), "450");
  // The seconds are dropped, not rounded: 18:15:59 is stored as 1095 and not 1096.
  P(353)->SetAsDateTime(EncodeTime(18, 15, 59, 0));
  EXPECT_EQ(P(353)->GetValue(), "1095");
  P(354)->SetAsInteger(-5);
  EXPECT_EQ(P(354)->GetValue(), "1");
  // The fraction does not matter here, as 1500.7 is past the last minute of the day, 1439.
  P(354)->SetAsExtended(1500.7L);
  EXPECT_EQ(P(354)->GetValue(), "1439");
}

// ------------------------------------------------------------------ services on settings

TEST_F(Katalog, NormalisedTimesAndLimitsByDigitCount) {
  // Two parts are read as minutes and seconds, so 5:30 is 330 seconds. An hour of 25, a second of
  // 60, four parts and plain text are not corrected part by part: the whole value becomes 15
  // minutes, 900 seconds.
  const struct {
    const char* tekst;
    const char* wynik;
    int sekundy;
  } godziny[] = {{"1:02:03", "01:02:03", 3723}, {"25:00:00", "00:15:00", 900},  {"abc", "00:15:00", 900},
                 {" 5:30 ", "00:05:30", 330},   {"15:0", "00:15:00", 900},      {"1:2:3:4", "00:15:00", 900},
                 {"0:60", "00:15:00", 900},     {"23:59:59", "23:59:59", 86399}};
  for (const auto& g : godziny) {
    AnsiString tekst = g.tekst;
    // Starting from -1, which no row expects, shows whether the call really sets both results. The
    // text is rewritten in place.
    int sekundy = -1;
    TDateTime czas = -1;
    wykazy->NormalizujGodzine(tekst, sekundy, czas);
    EXPECT_EQ(tekst, g.wynik) << g.tekst;
    EXPECT_EQ(sekundy, g.sekundy) << g.tekst;
    EXPECT_NEAR(czas, g.sekundy / 86400.0, 1e-9) << g.tekst;
  }
  TMCfgParam* p = P(364);
  // The largest number with the given count of digits: 1 gives 9 and 4 gives 9999. No limit, or
  // more digits than fit, gives nine nines, the longest run of nines that a 32-bit int can hold.
  for (const auto& [limit, maksimum] : std::map<int, int>{{4, 9999}, {0, 999999999}, {12, 999999999}, {1, 9}}) {
    p->SetEditLimit(limit);
    EXPECT_EQ(wykazy->MaksimumWgLiczbyCyfr(p), maksimum) << limit;
  }
}

TEST_F(Katalog, GoodsLinkConflictIsConfirmedByYes) {
  trvtest::EnsureApplication();
  trvtest::UiScript osoba;
  osoba.Install();
  // The answers are queued before the questions and used in order, so the first call gets No and
  // the second Yes.
  osoba.AnswerBox(IDNO);
  osoba.AnswerBox(IDYES);
  EXPECT_FALSE(wykazy->PotwierdzKonfliktPowiazanTowarow());
  EXPECT_TRUE(wykazy->PotwierdzKonfliktPowiazanTowarow());
  Application->Script.Clear();
  // Asserted before boxes[0] is read, as an index into an empty list would be undefined behaviour.
  ASSERT_EQ(osoba.boxes.size(), 2u);
  const TMessageBoxInfo& b = osoba.boxes[0];
  EXPECT_EQ(b.Caption, "Wykryto potencjalny problem");
  EXPECT_EQ(b.Icon, static_cast<UINT>(MB_ICONWARNING));
  // No is the default button, so pressing Enter without reading does not accept the conflict.
  EXPECT_EQ(b.DefaultButton, IDNO);
  // rfind with position 0 can match only at the very start, so this checks how the text begins
  // without comparing all of it.
  EXPECT_EQ(
      b.Text.rfind("Uwaga: ustawienie parametru \"Powiązania towarów przy replikacji ze sklepu\" na wartość\r\n", 0),
      0u);
  EXPECT_NE(b.Text.find("\"z istniejącymi lub zakładać nowe\".\r\n\r\nCzy na pewno ustawić parametr"),
            std::string::npos);
}

// ------------------------------------------------------------------ VAT-rate change and opening balance

class KatalogZDokumentami : public Katalog {
protected:
  void SetUp() override {
    // The base has to run first, because it provides the database in which the tables are created.
    Katalog::SetUp();
    // The documents' tables as far as these services read them.
    baza->ExecSQL(
        "create table if not exists Dok (DokId integer primary key, MagId integer, TypDok integer, Data real, "
        "KolejnyWDniu integer, Aktywny integer)");
    baza->ExecSQL(
        "create table if not exists PozDok (DokId integer, Kolejnosc integer, TowId integer, TypPoz integer, "
        "Stawka integer, CenaPoRab real, CenaDet real)");
  }
  // Documents are active unless the caller passes 0. kolejny gives the order within one day,
  // across warehouses.
  void Dokument(int dokId, int magId, int typ, TDateTime data, int kolejny, int aktywny = 1) {
    baza->ExecSQL("insert into Dok (DokId, MagId, TypDok, Data, KolejnyWDniu, Aktywny) values (" +
                  std::to_string(dokId) + ", " + std::to_string(magId) + ", " + std::to_string(typ) + ", " +
                  TdtTools::ToDBField(data, 10) + ", " + std::to_string(kolejny) + ", " + std::to_string(aktywny) +
                  ")");
  }
  // Prices come as texts and go into the SQL unchanged, so no number formatting can alter them.
  void Pozycja(int dokId, int towId, int typPoz, int stawka, const char* cenaZak, const char* cenaDet) {
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, CenaPoRab, CenaDet) values (" +
                  std::to_string(dokId) + ", 1, " + std::to_string(towId) + ", " + std::to_string(typPoz) + ", " +
                  std::to_string(stawka) + ", " + cenaZak + ", " + cenaDet + ")");
  }
};

TEST_F(KatalogZDokumentami, VatChangeDataComeFromTheChangeDocument) {
  const TDateTime zmiana = EncodeDate(2011, 1, 1);
  // Documents 1 and 2 count. Document 3 is inactive and document 4 is dated a day too early; each
  // has its own rate, so a wrongly chosen line shows at once. Goods 11 have only a line of type 1,
  // which must not be found.
  Dokument(1, 1, 100, zmiana, 2);
  Dokument(2, 2, 100, zmiana, 1);
  Dokument(3, 3, 100, zmiana, 3, 0);
  Dokument(4, 1, 100, zmiana - 1, 1);
  Pozycja(1, 10, 4, 2300, "10.5", "15.99");
  Pozycja(2, 10, 4, 800, "20.25", "25.5");
  Pozycja(3, 10, 4, 500, "1", "1");
  Pozycja(4, 10, 4, 700, "2", "2");
  Pozycja(1, 11, 1, 2300, "3", "3");
  short stawka = -5;
  long double zak = -1, det = -1;
  // No change date set.
  EXPECT_FALSE(wykazy->DaneZmianyStawekVat(10, -1, 0, &stawka, &zak, &det));
  P(344)->SetValue("20110101");
  // A date within the day of the change, or later, gives no data, even though the documents are
  // there. Half a day before the change gives them, and so does 0.
  EXPECT_FALSE(wykazy->DaneZmianyStawekVat(10, -1, zmiana + 0.9, &stawka, &zak, &det));
  EXPECT_FALSE(wykazy->DaneZmianyStawekVat(10, -1, zmiana + 3, &stawka, &zak, &det));
  // After a false answer the results must still hold what the caller put in.
  EXPECT_EQ(stawka, -5);
  // The first line of the day (warehouse 2's comes first in the day).
  EXPECT_TRUE(wykazy->DaneZmianyStawekVat(10, -1, zmiana - 0.5, &stawka, &zak, &det));
  // Document 2 has number 1 in the day and document 1 has number 2, so with no warehouse given the
  // line of document 2 comes first.
  EXPECT_EQ(stawka, 800);
  // 20.25, 25.5 and 10.5 are exact in binary, so comparing them for equality is sound.
  EXPECT_EQ(zak, 20.25L);
  EXPECT_EQ(det, 25.5L);
  // Warehouse 1 has its own line, which goes before the first of the day. The null pointer means
  // that the retail price is not wanted, and det keeps 25.5 from the previous call.
  EXPECT_TRUE(wykazy->DaneZmianyStawekVat(10, 1, 0, &stawka, &zak, nullptr));
  EXPECT_EQ(stawka, 2300);
  EXPECT_EQ(zak, 10.5L);
  EXPECT_EQ(det, 25.5L);
  // A warehouse without a line takes the first one; an inactive document counts for nothing.
  EXPECT_TRUE(wykazy->DaneZmianyStawekVat(10, 3, 0, &stawka, nullptr, nullptr));
  EXPECT_EQ(stawka, 800);
  // Only the change document's goods lines.
  EXPECT_FALSE(wykazy->DaneZmianyStawekVat(11, -1, 0, &stawka, &zak, &det));
  EXPECT_FALSE(wykazy->DaneZmianyStawekVat(12, -1, 0, nullptr, nullptr, nullptr));
  // The query must be closed after every call, including those that found nothing.
  EXPECT_FALSE(wykazy->ZapytanieZmianyStawekVat->GetActive());
}

TEST_F(KatalogZDokumentami, OpeningBalanceDateIsKeptUntilTheNextLoad) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'A'), (2, 'B')");
  // With no documents the answer is 0, and this 0 is kept as well: the documents added next do not
  // show until a load.
  EXPECT_EQ(wykazy->GetDataBilansuOtwarcia(), 0);
  Dokument(1, 1, 14, EncodeDateTime(2020, 1, 1, 10, 0, 0, 0), 1);
  Dokument(2, 2, 14, EncodeDate(2021, 6, 30), 1);
  // The next three documents are later than the expected one but must not count: one is inactive,
  // one belongs to warehouse 9, which is not in Magazyn, and one is of type 15.
  Dokument(3, 2, 14, EncodeDate(2022, 1, 1), 2, 0);
  Dokument(4, 9, 14, EncodeDate(2023, 1, 1), 1);
  Dokument(5, 1, 15, EncodeDate(2024, 1, 1), 1);
  EXPECT_EQ(wykazy->GetDataBilansuOtwarcia(), 0);
  wykazy->WczytajUstawienia();
  // The latest of the two documents that count, taken over all warehouses.
  EXPECT_EQ(wykazy->GetDataBilansuOtwarcia(), EncodeDate(2021, 6, 30));
  Dokument(6, 1, 14, EncodeDateTime(2021, 7, 1, 9, 0, 0, 0), 1);
  EXPECT_EQ(wykazy->GetDataBilansuOtwarcia(), EncodeDate(2021, 6, 30));
  wykazy->WczytajUstawienia();
  // The document is from 9:00, but the date comes back without its time.
  EXPECT_EQ(wykazy->GetDataBilansuOtwarcia(), EncodeDate(2021, 7, 1));
}

}  // namespace
