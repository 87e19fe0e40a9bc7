// The import of EDI lines: the line records, the goods search, the checks
// before the pull, the pull in ticks and the summary; the identification
// window with its states, its grid and its ending.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Ftrvpoedi.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvprot.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Mexcept.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Komunikat.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using trvtest::CheckWindow;
using trvtest::Komunikat;

// A line of the file: the DSLinie fields given, the others NULL.
using Linia = std::map<std::string, std::string>;

// Values go in as text whatever the field's type, and fields not named stay NULL, which the import
// tells apart from zero. LP is written first, so a line that names LP itself would replace it.
void Dodaj(TMDataSet& ds, const Linia& l) {
  ds.Append();
  ds.FieldByName("LP")->SetAsInteger(ds.GetCount());
  for (const auto& [pole, wartosc] : l) ds.FieldByName(pole)->SetAsString(wartosc);
}

TEST(PozycjaEDI, LineRecordsFollowTheRules) {
  // Stawka is in hundredths of a percent: 2300 divides a gross value by 1.23, so 100 for 8 pieces
  // gives about 81.30 and a price of about 10.16. Two packs of 6 at 60 become 12 pieces at 10,
  // worth 120, while the wholesale price of 70 is not divided. A zero value with quantity 5 counts
  // as not given and becomes 5 x 3 = 15; with quantity 0 it stays a given zero.
  struct Przypadek {
    const char* opis;
    Linia linia;
    int towId;
    Extended cena, wartosc, ilosc;
    bool cenaPodana, wartoscPodana;
    std::optional<Extended> cenaHurt;
  } przypadki[] = {
      {"value and quantity", {{"Wartosc", "100"}, {"Ilosc", "8"}}, 1, 12.5, 100, 8, true, true, {}},
      {"gross value at 23 %",
       {{"Wartosc", "100"}, {"WartoscBrutto", "1"}, {"Ilosc", "8"}, {"Stawka", "2300"}},
       1,
       12.5 / 1.23,
       100 / 1.23,
       8,
       true,
       true,
       {}},
      {"zero value takes the price", {{"Wartosc", "0"}, {"Ilosc", "5"}, {"Cena", "3"}}, 1, 3, 15, 5, true, false, {}},
      {"zero quantity takes the value", {{"Wartosc", "0"}, {"Ilosc", "0"}, {"Cena", "7"}}, 1, 7, 0, 0, true, true, {}},
      {"packs of the item's own code",
       {{"Ilosc", "2"}, {"Cena", "60"}, {"IleWZgrzewce", "6"}, {"PrzelicznikZKartyTowaru", "1"}, {"CenaHurt", "70"}},
       1,
       10,
       120,
       12,
       true,
       false,
       70},
      {"pack size 1",
       {{"Ilosc", "2"}, {"Cena", "60"}, {"IleWZgrzewce", "1"}, {"PrzelicznikZKartyTowaru", "1"}},
       1,
       60,
       120,
       2,
       true,
       false,
       {}},
      {"no price", {{"Ilosc", "2"}}, 1, 0, 0, 2, false, false, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TMDataSet ds;
    // The fields must be created before the set is opened. A new set for each case keeps one
    // case's values out of the next.
    UtworzPolaLiniiEDI(&ds);
    ds.Open();
    Dodaj(ds, p.linia);
    TTRVPozycjaEDI poz;
    // The item's rate is 800 while the gross case's line has 2300 and expects division by 1.23, so
    // the line's own rate decides, not the item's.
    ZbudujPozycjeEDI(&ds, TTRVTowarEDI{p.towId, 800}, poz);
    EXPECT_NEAR(static_cast<double>(poz.Cena), static_cast<double>(p.cena), 1e-9);
    EXPECT_NEAR(static_cast<double>(poz.Wartosc), static_cast<double>(p.wartosc), 1e-9);
    EXPECT_NEAR(static_cast<double>(poz.Ilosc), static_cast<double>(p.ilosc), 1e-9);
    EXPECT_EQ(poz.CenaPodana, p.cenaPodana);
    EXPECT_EQ(poz.WartoscPodana, p.wartoscPodana);
    // The flag tells a missing wholesale price from a zero one. The amount is compared just for
    // the case that has it.
    EXPECT_EQ(poz.CenaHurtPodana, p.cenaHurt.has_value());
    if (p.cenaHurt) {
      EXPECT_NEAR(static_cast<double>(poz.CenaHurt), static_cast<double>(*p.cenaHurt), 1e-9);
    }
  }
}

class ImportEDI : public trvtest::BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    UtworzWykazy();
    UtworzPolaLiniiEDI(&linie);
    linie.Open();
    // The importer is given plain pointers to the context and to the line set, so both must
    // outlive it. The lines a test adds later are seen through the same set.
    imp = std::make_unique<TTRVImportLiniiEDI>(wykazy.get(), &linie);
    imp->Plik = "/srv/edi/dostawa-0412.edi";
    // This type passes the import's check without a question; a test that wants the question
    // replaces it with another one.
    imp->TypDok = "HZC_ZMIANA";
    // Towar writes JMId 1 and AsId 1 into each item, so these two rows must exist first.
    Sql("insert into JM (JMId, Nazwa) values (1, 'szt.')");
    Sql("insert into Asort (AsId, Nazwa) values (1, 'Napoje')");
  }
  void TearDown() override {
    // The importer goes before the base class takes down the context it points to.
    imp.reset();
    BazaUiTest::TearDown();
  }
  void Sql(const std::string& s) { baza->ExecSQL(s); }
  // A goods item; its codes come after.
  void Towar(int id, const std::string& nazwa, const std::string& kod, int stawka, bool aktywny = true,
             const std::string& indeks = "", int typ = 0) {
    // Zmiana is 1 here. The refresh of the goods buffer goes by this change time, so tests raise
    // it to 2 or 3 when they alter an item, and use 0.5 for an item the buffer is to miss.
    Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Aktywny, Indeks1, TypTowaru, JMId, AsId, Zmiana) values (" +
        std::to_string(id) + ", '" + nazwa + "', '" + kod + "', " + std::to_string(stawka) + ", " +
        (aktywny ? "1" : "0") + ", '" + indeks + "', " + std::to_string(typ) + ", 1, 1, 1)");
  }
  // An additional code with its pack size: a line that carries this code may get the number into
  // IleWZgrzewce.
  void KodDod(int id, const std::string& kod, double ile) {
    Sql("insert into KodDod (TowId, Kod, IleWKodzie) values (" + std::to_string(id) + ", '" + kod + "', " +
        std::to_string(ile) + ")");
  }
  // With 1 the identification can finish without its window; with 0 the window comes up even for a
  // file with no lines. Tests set it before the import starts.
  void Ustaw294(int v) { wykazy->GetParam(294, true)->SetAsInteger(v); }
  // Moves the set's current row to i, counted from 0, and leaves it there. An unlinked line gives
  // -1, so NULL is not mistaken for an id of 0.
  int TowId(int i) {
    linie.SetPosition(i);
    return linie.FieldByName("TowId")->GetIsNull() ? -1 : linie.FieldByName("TowId")->GetAsInteger();
  }
  // Three lines: two of active goods at 23 %, one unlinked; the goods are
  // written on the first call.
  void TrzyLinie() {
    // Tests empty the line set and call this again, but the goods stay in the database, so a
    // second insert of ids 1 and 2 must not happen.
    if (!towary) {
      Towar(1, "Woda mineralna Żywiec 1,5 l", "5900001000011", 2300);
      Towar(2, "Sok jabłkowy Tymbark 1 l", "5900001000028", 2300);
      towary = true;
    }
    Dodaj(linie, {{"Nazwa", "Woda Żywiec 1,5L"}, {"Kody", "5900001000011"}, {"Stawka", "2300"}, {"Ilosc", "12"},
                  {"Cena", "1.89"}, {"CenaSp", "2.99"}, {"CenaSpBrutto", "1"}});
    Dodaj(linie, {{"Nazwa", "Sok Tymbark jabłko 1L"}, {"Kody", "5900001000028"}, {"Stawka", "2300"},
                  {"Ilosc", "6"}, {"Cena", "3.20"}, {"CenaSp", "4.79"}, {"CenaSpBrutto", "1"}});
    // No item owns this code until a test adds one. With an item of rate 800 added, all three
    // lines link and their rates agree.
    Dodaj(linie, {{"Nazwa", "Chipsy paprykowe 150 g"}, {"Kody", "5907777000015"}, {"Stawka", "800"},
                  {"Ilosc", "10"}, {"Cena", "4.10"}, {"CenaSp", "6.49"}, {"CenaSpBrutto", "1"}});
  }

  bool towary = false;
  TMDataSet linie;
  std::unique_ptr<TTRVImportLiniiEDI> imp;
};

TEST_F(ImportEDI, CentralIndexDecidesAndOnlyItsOwnCodeGivesThePackSize) {
  Towar(1, "Piwo Tyskie puszka 0,5 l", "5901111000010", 2300, true, "TY-500");
  Towar(2, "Piwo Lech puszka 0,5 l", "5902222000017", 2300, true, "LE-500");
  KodDod(2, "5902222000499", 12);
  // The two packs differ, 12 for item 2 and 6 for item 1, so the number found on a line shows
  // whose code it came from.
  KodDod(1, "5901111000492", 6);
  Towar(3, "Kawa Jacobs 250 g", "5903333000014", 2300, false);
  // The index is matched without its spaces and regardless of case, which gives item 1. The first
  // code belongs to item 2 and is passed over for the pack size; the second is item 1's own and
  // gives 6.
  Dodaj(linie, {{"Indeks1", " ty-500 "}, {"Kody", "5902222000499;5901111000492"}});
  // The index again gives item 1, but the one code is item 2's, so there is no pack size and the
  // field stays NULL rather than taking 12.
  Dodaj(linie, {{"Indeks1", "TY-500"}, {"Kody", "5902222000499"}});
  // Without an index the codes are tried in order: the first has no owner, the second belongs to
  // the inactive item 3 and ends the search, so the active item 2 behind the third is not taken.
  Dodaj(linie, {{"Kody", "0000000000000; 5903333000014 ;5902222000017"}});
  Dodaj(linie, {{"Kody", "1234567890128"}});

  imp->IndeksCentralny = true;
  imp->WyszukajTowaryLiniiEDI(nullptr);
  EXPECT_EQ(TowId(0), 1);
  EXPECT_DOUBLE_EQ(linie.FieldByName("IleWZgrzewce")->GetAsFloat(), 6);
  EXPECT_EQ(linie.FieldByName("PrzelicznikZKartyTowaru")->GetAsInteger(), 1);
  EXPECT_EQ(TowId(1), 1);
  EXPECT_TRUE(linie.FieldByName("IleWZgrzewce")->GetIsNull());
  // The deleted item's code is the first anybody owns.
  EXPECT_EQ(TowId(2), 3);
  EXPECT_EQ(TowId(3), -1);

  // With the central index off the first owned code decides.
  for (int i = 0; i < linie.GetCount(); ++i) {
    linie.SetPosition(i);
    // The first search's links and pack sizes are cleared so that the second result owes nothing
    // to them.
    linie.FieldByName("TowId")->SetNull();
    linie.FieldByName("IleWZgrzewce")->SetNull();
  }
  imp->IndeksCentralny = false;
  imp->WyszukajTowaryLiniiEDI(nullptr);
  // The same line now follows its first code, 5902222000499, to item 2 and takes that code's pack
  // of 12.
  EXPECT_EQ(TowId(0), 2);
  EXPECT_DOUBLE_EQ(linie.FieldByName("IleWZgrzewce")->GetAsFloat(), 12);
  EXPECT_EQ(TowId(2), 3);
}

TEST_F(ImportEDI, AFileWithoutMatchesLeavesEveryLineUnlinked) {
  Towar(1, "Mleko Łaciate 2 % 1 l", "5900820000011", 500);
  Dodaj(linie, {{"Kody", "4000000000001"}, {"Indeks1", "X-1"}});
  // An empty code must not match an item either; both lines stay NULL.
  Dodaj(linie, {{"Kody", ""}});
  imp->IndeksCentralny = true;
  imp->WyszukajTowaryLiniiEDI(nullptr);
  EXPECT_EQ(TowId(0), -1);
  EXPECT_EQ(TowId(1), -1);
}

TEST_F(ImportEDI, ThePullTakesTwentyLinesATick) {
  Towar(1, "Woda mineralna Żywiec 1,5 l", "5900001000011", 2300);
  // The pull takes its goods from the buffer, so it is filled after the insert. The lines carry
  // TowId already and need no search.
  wykazy->OdswiezBuforTowarow(false);
  // 45 lines make ticks of 20, 20 and 5. 40 lines make 20, 20 and 0: a full tick does not report
  // the end, so an exact multiple of twenty needs one more, empty tick.
  for (int ile : {45, 40}) {
    SCOPED_TRACE(ile);
    linie.Close();
    linie.Open();
    imp->Wybrane.Clear();
    for (int i = 0; i < ile; ++i) {
      Dodaj(linie, {{"TowId", "1"}, {"Ilosc", "1"}, {"Cena", "1.5"}});
      // Wybrane holds row positions counted from 0, not LP values.
      imp->Wybrane.Add(i);
    }
    int wywolan = 0;
    imp->OnLiniaEDI = [&](TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*) { ++wywolan; };
    // The position and the counter carry the pull from one tick to the next. The tick is called
    // directly here, so the test must reset them between the two files.
    imp->PozycjaImportu = 0;
    imp->WciagnietoLinii = 0;
    std::vector<int> porcje;
    std::vector<bool> konce;
    for (int tick = 0; tick < 3; ++tick) {
      bool koniec = false;
      // The callback's count before the tick is taken off afterwards, which gives the size of this
      // tick alone.
      const int przed = wywolan;
      imp->ImportujLinieEDI(nullptr, koniec);
      porcje.push_back(wywolan - przed);
      konce.push_back(koniec);
    }
    EXPECT_EQ(porcje, (std::vector<int>{20, 20, ile - 40}));
    EXPECT_EQ(konce, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(imp->WciagnietoLinii, ile);
  }
}

// A goods item the buffer never read (a replica's, with an older change time)
// is read from the database: its line is pulled with the item's rate.
TEST_F(ImportEDI, ThePullReadsAnItemTheBufferLacksFromTheDatabase) {
  Towar(1, "Woda mineralna Żywiec 1,5 l", "5900001000011", 2300);
  wykazy->OdswiezBuforTowarow(false);
  // The first refresh has already read changes up to 1. This item arrives later but is stamped
  // 0.5, so the refresh that follows does not pick it up.
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Aktywny, TypTowaru, JMId, AsId, Zmiana) values "
      "(4, 'Herbata Lipton Yellow 100 g', '5900001000042', 800, 1, 0, 1, 1, 0.5)");
  wykazy->OdswiezBuforTowarow(false);
  Dodaj(linie, {{"TowId", "1"}, {"Ilosc", "1"}, {"Cena", "1.5"}});
  Dodaj(linie, {{"TowId", "4"}, {"Ilosc", "2"}, {"Cena", "7.2"}});
  imp->Wybrane.Add(0);
  imp->Wybrane.Add(1);
  std::vector<std::pair<int, int>> wciagniete;
  imp->OnLiniaEDI = [&](TTRVImportLiniiEDI*, TTRVTowarEDI* t, TTRVPozycjaEDI*) {
    wciagniete.emplace_back(t->TowId, t->Stawka);
  };
  bool koniec = false;
  // Two lines are fewer than twenty, so the first tick runs out of lines and reports the end at
  // once.
  imp->ImportujLinieEDI(nullptr, koniec);
  EXPECT_TRUE(koniec);
  // The lines give no rate, so 800 can come just from the item's row in the database.
  EXPECT_EQ(wciagniete, (std::vector<std::pair<int, int>>{{1, 2300}, {4, 800}}));
  EXPECT_EQ(imp->WciagnietoLinii, 2);
}

// The pull's ticks of twenty lines follow each other at once, with the
// window's events in between and its second line counting the pulled lines;
// every line reaches the callback once, in the file's order.
TEST_F(ImportEDI, ThePullsTicksFollowEachOtherAtOnceWithTheLinesInOrder) {
  // All lines will link to active goods and none states a rate, so the identification needs no
  // window and the progress window is what the hook sees.
  Ustaw294(1);
  for (int t = 1; t <= 5; ++t) Towar(t, "Woda mineralna " + std::to_string(t), "590000100001" + std::to_string(t), 2300);
  constexpr int Linii = 400;
  for (int i = 0; i < Linii; ++i)
    Dodaj(linie, {{"Kody", "590000100001" + std::to_string(i % 5 + 1)}, {"Ilosc", std::to_string(i + 1)},
                  {"Cena", "1.5"}});
  int tury = 0;
  std::vector<std::string> drugaLinia;
  auto zwykly = Application->Script.ModalHook;
  // The wrapper counts the progress window's turns and notes its second line when the text
  // changes, then hands over to the former hook, which still does the usual work of modal windows.
  // It refers to local variables, so the former hook must be put back before the test ends.
  Application->Script.ModalHook = [&, zwykly](TCustomForm* f) {
    if (auto* okno = dynamic_cast<TFmTRVProgress*>(f)) {
      ++tury;
      const std::string l = okno->Lbl2->GetCaption();
      if (l.rfind("Wciągnięto linii ", 0) == 0 && (drugaLinia.empty() || drugaLinia.back() != l)) drugaLinia.push_back(l);
    }
    return zwykly(f);
  };
  std::vector<std::string> pobrane;
  std::vector<int> turyLinii;
  // The lines' own time, however long a slow machine makes it, is counted apart.
  std::chrono::steady_clock::duration czasLinii{};
  // Quantities run from 1 to 400, so "item:quantity" names one line exactly and shows a lost,
  // repeated or misplaced line. The turn number noted beside it tells which lines shared a tick.
  auto linia = [&](TTRVImportLiniiEDI*, TTRVTowarEDI* t, TTRVPozycjaEDI* p) {
    const auto poczatekLinii = std::chrono::steady_clock::now();
    pobrane.push_back(std::to_string(t->TowId) + ":" + std::to_string(static_cast<int>(p->Ilosc)));
    turyLinii.push_back(tury);
    Sleep(1);
    czasLinii += std::chrono::steady_clock::now() - poczatekLinii;
  };
  AnsiString komunikat;
  const auto start = std::chrono::steady_clock::now();
  // No list of imported files is passed and asking is off, so nothing but the pull and its windows
  // takes part.
  EXPECT_TRUE(imp->SprawdzImport(32, nullptr, linia, false, komunikat));
  const auto czas = std::chrono::steady_clock::now() - start;
  Application->Script.ModalHook = zwykly;
  std::vector<std::string> oczekiwane;
  for (int i = 0; i < Linii; ++i) oczekiwane.push_back(std::to_string(i % 5 + 1) + ":" + std::to_string(i + 1));
  EXPECT_EQ(pobrane, oczekiwane);
  EXPECT_EQ(komunikat, "/srv/edi/dostawa-0412.edi\r\nImport zakończony pomyślnie.\r\nLinii w pliku EDI: 400\r\n"
                       "Wybrano linii: 400\r\nWciągnięto na dokument: 400\r\n");
  // Twenty lines a tick, the window's turn between two ticks.
  ASSERT_EQ(turyLinii.size(), static_cast<size_t>(Linii));
  for (int i = 1; i < Linii; ++i) {
    if (i % 20 == 0)
      EXPECT_GT(turyLinii[i], turyLinii[i - 1]) << "line " << i;
    else
      EXPECT_EQ(turyLinii[i], turyLinii[i - 1]) << "line " << i;
  }
  // Twenty ticks at the period would take two seconds beside the lines' own time.
  EXPECT_LT(czas - czasLinii, std::chrono::milliseconds(1500));
  // At least two different texts are asked for, not one for each tick: it is enough that the count
  // is seen to move.
  ASSERT_GE(drugaLinia.size(), 2u);
  EXPECT_NE(drugaLinia.back(), drugaLinia.front());
}

TEST_F(ImportEDI, TheSameFileAgainAndAForeignTypeAsk) {
  TrzyLinie();
  // With this item the third line is linked too and its rate of 800 agrees, so the import runs
  // without the identification window.
  Towar(3, "Chipsy Lays paprykowe 150 g", "5907777000015", 800);
  Ustaw294(1);
  // The caller owns this list and keeps it between imports. A finished pull adds its file, and the
  // next call looks there to recognise a file already used.
  TStringList pobrane;
  int wciagniete = 0;
  auto linia = [&](TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*) { ++wciagniete; };
  AnsiString komunikat;
  EXPECT_TRUE(imp->SprawdzImport(32, &pobrane, linia, true, komunikat));
  EXPECT_EQ(wciagniete, 3);
  ASSERT_EQ(pobrane.GetCount(), 1);
  EXPECT_TRUE(script.boxes.empty());

  // Asked again: No ends with nothing pulled.
  linie.Open();
  TrzyLinie();
  script.AnswerBox(IDNO);
  // The refusal comes before the pull: the callback's count stays at 3, and the message, passed in
  // again from the first call, comes back empty.
  EXPECT_FALSE(imp->SprawdzImport(32, &pobrane, linia, true, komunikat));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Ponowny wybór tego samego pliku",
                "Na ten dokument wciągano już dane z pliku\r\n\"/srv/edi/dostawa-0412.edi\".\r\nCzy na pewno ponownie "
                "wciągnąć pozycje z tego pliku EDI ?"));
  EXPECT_EQ(komunikat, "");
  EXPECT_EQ(wciagniete, 3);

  // Without asking it is pulled again and listed once.
  linie.Open();
  TrzyLinie();
  // Turning the questions off skips the one about a repeated file, and the list does not gain a
  // second entry for it.
  EXPECT_TRUE(imp->SprawdzImport(33, &pobrane, linia, false, komunikat));
  EXPECT_EQ(wciagniete, 6);
  EXPECT_EQ(pobrane.GetCount(), 1);

  // A file of another type.
  linie.Open();
  TrzyLinie();
  imp->TypDok = "FW";
  // A new path keeps the question about a repeated file away, so the one box that appears is about
  // the type.
  imp->Plik = "/srv/edi/faktura-77.edi";
  script.boxes.clear();
  script.AnswerBox(IDNO);
  EXPECT_FALSE(imp->SprawdzImport(32, &pobrane, linia, true, komunikat));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text,
            "UWAGA: Plik EDI nie został wyeksportowany z wpisu harmonogramu zmian cen\r\nTyp dokumentu: FW\r\n"
            "Zaimportowane ceny mogą być nieprawidłowe !\r\nCzy kontynuować operację importu ?");
  EXPECT_EQ(wciagniete, 6);
  // A file refused at the question is not entered in the list, so choosing it later would not
  // count as a repeat.
  EXPECT_EQ(pobrane.GetCount(), 1);
}

TEST_F(ImportEDI, SummariesOfAFullAPartAndAStoppedPull) {
  Ustaw294(0);
  // The window chooses the two linked lines; OK pulls them.
  TrzyLinie();
  std::vector<std::string> ceny;
  auto linia = [&](TTRVImportLiniiEDI*, TTRVTowarEDI* t, TTRVPozycjaEDI* p) {
    ceny.push_back(std::to_string(t->TowId) + ":" + std::to_string(static_cast<double>(p->Cena)));
  };
  // The third line has no item, so the window comes with the first two already chosen. OK is
  // pressed without touching the grid, and no question follows because their rates agree.
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVPorownanieEDI*>(f);
    ASSERT_NE(okno, nullptr);
    okno->StatBar->FindButton("OK")->DoClick();
  });
  AnsiString komunikat;
  EXPECT_TRUE(imp->SprawdzImport(32, nullptr, linia, true, komunikat));
  EXPECT_EQ(komunikat,
            "/srv/edi/dostawa-0412.edi\r\nImport zakończony pomyślnie.\r\nLinii w pliku EDI: 3\r\nWybrano linii: "
            "2\r\nWciągnięto na dokument: 2\r\n");
  // std::to_string writes six decimals, hence "1.890000". The prices arrive as the file gives
  // them, with no gross flag and no pack to divide by.
  EXPECT_EQ(ceny, (std::vector<std::string>{"1:1.890000", "2:3.200000"}));

  // A line of deleted goods chosen by the identification is passed over.
  Sql("update Towar set Aktywny = 0, Zmiana = 2 where TowId = 2");
  linie.Open();
  TrzyLinie();
  // This handler takes the place of the window and chooses both rows, the inactive item's too,
  // which the window itself would not allow. It stays set for the last part of the test as well.
  imp->OnIdentyfikuj = [](TDmTRVWDWykazy*, TTRVImportLiniiEDI*, TMCustomDataSet*, TVelSetOfIntegers* w,
                          const AnsiString&) {
    w->Add(0);
    w->Add(1);
    return true;
  };
  EXPECT_TRUE(imp->SprawdzImport(32, nullptr, linia, true, komunikat));
  // Two lines chosen and one pulled: the summary says that the import ended but leaves out
  // "pomyślnie", and no box is shown for the line passed over.
  EXPECT_EQ(komunikat,
            "/srv/edi/dostawa-0412.edi\r\nImport zakończony.\r\nLinii w pliku EDI: 3\r\nWybrano linii: "
            "2\r\nWciągnięto na dokument: 1\r\n");
  EXPECT_TRUE(script.boxes.empty());

  // A refused line: No stops the pull.
  Sql("update Towar set Aktywny = 1, Zmiana = 3 where TowId = 2");
  linie.Open();
  TrzyLinie();
  int wywolan = 0;
  auto odmowa = [&](TTRVImportLiniiEDI*, TTRVTowarEDI*, TTRVPozycjaEDI*) {
    // The first line is accepted and the second throws, which gives 2 chosen and 1 pulled. A
    // refused line is not counted.
    if (++wywolan == 2) throw Exception("Towar zablokowany w harmonogramie");
  };
  script.AnswerBox(IDNO);
  // A stopped pull still returns true, since one line is already on the document. The message is
  // what tells the caller that it was broken off.
  EXPECT_TRUE(imp->SprawdzImport(32, nullptr, odmowa, true, komunikat));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Import dokumentu EDI", "Odrzucono linię towarową.\r\nCzy kontynuować import ?"));
  EXPECT_EQ(komunikat,
            "/srv/edi/dostawa-0412.edi\r\nImport został przerwany !\r\nLinii w pliku EDI: 3\r\nWybrano linii: "
            "2\r\nWciągnięto na dokument: 1\r\n");
  bool pokazano = false;
  // The box asks just whether to go on. The refusal's own text is reported as an exception, so it
  // is looked for among the recorded ones.
  for (const auto& e : TakeExceptions()) pokazano = pokazano || e.message == "Towar zablokowany w harmonogramie";
  EXPECT_TRUE(pokazano);
}

// ---------------------------------------------------------------- the window

class OknoEDI : public ImportEDI {
protected:
  void SetUp() override {
    ImportEDI::SetUp();
    wykazy->OdswiezBuforTowarow(false);
  }
  // Opens the window over the lines, as the entry does before showing it.
  std::unique_ptr<TFmTRVPorownanieEDI> Okno() {
    // Tests add goods after SetUp, so the buffer is read again before the window looks up its
    // items.
    wykazy->OdswiezBuforTowarow(false);
    auto okno = std::make_unique<TFmTRVPorownanieEDI>(nullptr, wykazy.get(), imp.get(), &linie, &wybrane,
                                                      imp->Plik);
    // The order matters: the states of the lines are worked out first, then the choice is made,
    // and the controls come last because their counters show the result of both.
    okno->SprawdzPozycje();
    okno->ZaznaczWszystkie();
    okno->OdswiezKontrolki();
    return okno;
  }
  // Each grid row has two lines of text: 0 is what the file says, 1 the linked item. The handler
  // learns which one is meant from CurrentLine, so that is set before the call. A column that is
  // not active gives "<no column>", which cannot pass for an empty cell.
  std::string Tekst(TFmTRVPorownanieEDI* o, const std::string& kol, int wiersz, int linia) {
    for (int c = 0; c < o->HdLinie->GetActiveSectionCount(); ++c)
      if (o->HdLinie->GetActiveSections(c)->GetName() == kol) {
        o->GrLinie->CurrentLine = linia;
        AnsiString t;
        o->GrLinieGetText(o->GrLinie, c, wiersz, t);
        return t;
      }
    return "<no column>";
  }
  // Turns a section's name into its index among the active sections, the number the grid's
  // handlers expect. A hidden or unknown column gives -1.
  int Kolumna(TFmTRVPorownanieEDI* o, const std::string& kol) {
    for (int c = 0; c < o->HdLinie->GetActiveSectionCount(); ++c)
      if (o->HdLinie->GetActiveSections(c)->GetName() == kol) return c;
    return -1;
  }
  // The window works on this set directly, so a test can read the choice from it without asking
  // the window.
  TVelSetOfIntegers wybrane{100};
};

TEST_F(OknoEDI, TheWindowIsSkippedOnlyWhenEveryLineFits) {
  TrzyLinie();
  Towar(3, "Chipsy Lays paprykowe 150 g", "5907777000015", 800);
  // The identification is called directly here and works on links already made, so the search has
  // to run first.
  imp->WyszukajTowaryLiniiEDI(nullptr);
  Ustaw294(1);
  EXPECT_TRUE(IdentyfikujTowaryEDI(wykazy.get(), imp.get(), &linie, &wybrane, imp->Plik));
  EXPECT_EQ(wybrane.GetCount(), 3);
  EXPECT_TRUE(script.modalForms.empty());
  {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    // Skipping the window must leave no trace of it: its settings key does not appear in the
    // registry.
    EXPECT_FALSE(r.KeyExists(TRVKluczUstawien("Okna\\PorownanieEDI")));
  }

  // Another rate on one line shows the window; OK with it chosen asks.
  linie.SetPosition(2);
  // Item 3 has the rate 800, so this one field is what makes the line differ and brings the window
  // up in spite of the setting 1.
  linie.FieldByName("Stawka")->SetAsInteger(2300);
  wybrane.Clear();
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVPorownanieEDI*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->PanInnychStawek->GetCaption(), "1");
    okno->StatBar->FindButton("OK")->DoClick();
    // The first OK meets the answer No, so the window must stay open with no result. The second OK
    // meets Yes and ends it. Both answers are queued before the window opens and are used in that
    // order.
    EXPECT_EQ(f->GetModalResult(), mrNone);
    okno->StatBar->FindButton("OK")->DoClick();
  });
  script.AnswerBox(IDNO);
  script.AnswerBox(IDYES);
  EXPECT_TRUE(IdentyfikujTowaryEDI(wykazy.get(), imp.get(), &linie, &wybrane, imp->Plik));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat("Import EDI",
                "UWAGA: Niektóre z wybranych pozycji mają inną stawkę VAT niż towary z którymi są powiązane.\r\nCzy na "
                "pewno kontynuować import ?"));
}

TEST_F(OknoEDI, AnEmptyFileAndACancelledWindow) {
  Ustaw294(1);
  // With no lines and the setting 1 the answer is false at once, without a window, so an empty
  // file does not pass as one where all lines fit.
  EXPECT_FALSE(IdentyfikujTowaryEDI(wykazy.get(), imp.get(), &linie, &wybrane, imp->Plik));
  EXPECT_TRUE(script.modalForms.empty());

  Ustaw294(0);
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVPorownanieEDI*>(f);
    ASSERT_NE(okno, nullptr);
    // Nothing can be chosen in an empty file, so Anuluj is the way out here, and it asks before it
    // closes.
    EXPECT_FALSE(okno->StatBar->FindButton("OK")->GetEnabled());
    okno->StatBar->FindButton("Anuluj")->DoClick();
  });
  script.AnswerBox(IDYES);
  EXPECT_FALSE(IdentyfikujTowaryEDI(wykazy.get(), imp.get(), &linie, &wybrane, imp->Plik));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Czy rezygnujesz z importu linii do wpisu harmonogramu ?");

  // Links made in the window stay when it is cancelled.
  TrzyLinie();
  script.boxes.clear();
  script.OnModal([this](TCustomForm* f) {
    linie.SetPosition(2);
    linie.FieldByName("TowId")->SetAsInteger(1);
    f->SetModalResult(mrCancel);
  });
  script.AnswerBox(IDYES);
  EXPECT_FALSE(IdentyfikujTowaryEDI(wykazy.get(), imp.get(), &linie, &wybrane, imp->Plik));
  EXPECT_EQ(TowId(2), 1);
}

TEST_F(OknoEDI, TheGridShowsStatesPricesAndChoices) {
  // Right 13 is left out on purpose: it is the one that uncovers purchase prices.
  Prawa({11, 12});
  TrzyLinie();
  Towar(3, "Usługa transportowa", "2000000000039", 2300, false, "", 2);
  // A second code for item 1 makes its code cell end in "...", since the cell shows the first code
  // and marks that there are more.
  KodDod(1, "5900001000998", 6);
  Dodaj(linie, {{"Nazwa", "Transport palety"}, {"Kody", "2000000000039"}, {"Stawka", "2300"}, {"Ilosc", "1"},
                {"Cena", "150"}, {"CenaHurt", "180"}, {"CenaHurtBrutto", "1"}});
  imp->WyszukajTowaryLiniiEDI(nullptr);
  auto okno = Okno();
  EXPECT_EQ(okno->GetCaption(), "Identyfikacja towarów przy imporcie (plik EDI \"/srv/edi/dostawa-0412.edi\")");
  EXPECT_EQ(okno->PanNiepowiazanych->GetCaption(), "1");
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "1");
  EXPECT_EQ(okno->PanWybranych->GetCaption(), "2");

  // Without right 13 no purchase price; sale prices stay.
  EXPECT_EQ(Tekst(okno.get(), "Cena", 0, 0), "");
  EXPECT_EQ(Tekst(okno.get(), "Cena", 0, 1), "");
  EXPECT_EQ(Tekst(okno.get(), "CenaSp", 0, 0), KwotaNaTekst(true, 2.99));
  EXPECT_EQ(Tekst(okno.get(), "Nazwa", 0, 1), "Woda mineralna Żywiec 1,5 l");
  EXPECT_EQ(Tekst(okno.get(), "Kody", 0, 1), "5900001000011...");
  EXPECT_EQ(Tekst(okno.get(), "JM", 0, 1), "szt.");
  EXPECT_EQ(Tekst(okno.get(), "Stawka", 0, 1), StawkaVatNaTekst(2300, true));

  // The unlinked line.
  EXPECT_EQ(Tekst(okno.get(), "Nazwa", 2, 1), "<brak powiązania>");
  // The alignment and colour handlers are not told which line of the row is meant, so CurrentLine
  // has to point at the item's line first.
  okno->GrLinie->CurrentLine = 1;
  // The starting value differs from the expected one, so the check fails if the handler leaves it
  // alone. The same holds for the colours and picture numbers below.
  TMAlignment al = maLeftTop;
  okno->GrLinieGetAlignment(okno->GrLinie, Kolumna(okno.get(), "Nazwa"), 2, al);
  EXPECT_EQ(al, maCenter);
  TColor bg = clNone, fg = clNone;
  okno->GrLinieGetColors(okno->GrLinie, Kolumna(okno.get(), "Nazwa"), 2, bg, fg, false);
  // A TColor keeps red in its lowest byte, so this is a pale red background (255, 239, 239), and
  // 207 alone is a dark red text.
  EXPECT_EQ(bg, TColor(255 | (239 << 8) | (239 << 16)));
  EXPECT_EQ(fg, TColor(207));

  // The deleted service: picture 3 under the cross, dark grey goods line.
  int sp = -1, sm = -1, p = -1, m = -1;
  okno->GrLinieGetImages(okno->GrLinie, 3, sp, sm, p, m, false);
  EXPECT_EQ(sp, 3);
  EXPECT_EQ(sm, 0);
  okno->GrLinieGetColors(okno->GrLinie, Kolumna(okno.get(), "Nazwa"), 3, bg, fg, false);
  EXPECT_EQ(fg, TColor(63 | (63 << 8) | (63 << 16)));

  // Its check box is greyed and cannot be ticked.
  bool ch = true, en = true;
  // Both flags start as true, so the two false results must come from the handler.
  okno->GrLinieGetCheckState(okno->GrLinie, 0, 3, ch, en);
  EXPECT_FALSE(ch);
  EXPECT_FALSE(en);
  bool down = false;
  okno->GrLinieButtonClick(okno->GrLinie, 0, 3, down);
  EXPECT_FALSE(wybrane.Contains(3));
  okno->GrLinieButtonClick(okno->GrLinie, 0, 1, down);
  EXPECT_FALSE(wybrane.Contains(1));
  EXPECT_EQ(okno->PanWybranych->GetCaption(), "1");
  okno->GrLinieButtonClick(okno->GrLinie, 0, 1, down);

  // A left click on "C. hurt." switches the four sale prices; a right click nothing.
  TMSection* hurt = nullptr;
  for (int i = 0; i < okno->HdLinie->GetSections()->GetCount(); ++i)
    if (okno->HdLinie->GetSections()->GetSections(i)->GetName() == "CenaHurt")
      hurt = okno->HdLinie->GetSections()->GetSections(i);
  ASSERT_NE(hurt, nullptr);
  // The file's 180 is gross and is shown unchanged while the section carries picture 1. After the
  // left click the column shows net: 180 / 1.23 = 146.34, and 2.99 / 1.23 = 2.43 for the sale
  // price.
  EXPECT_EQ(Tekst(okno.get(), "CenaHurt", 3, 0), KwotaNaTekst(true, 180));
  okno->HdLinieSectionClick(okno->HdLinie, hurt, mbRight, {});
  EXPECT_EQ(hurt->GetSecondImageIndex(), 1);
  okno->HdLinieSectionClick(okno->HdLinie, hurt, mbLeft, {});
  for (const char* n : {"CenaSp", "CenaHurt", "CenaDod", "CenaNoc"}) {
    TMSection* s = nullptr;
    for (int i = 0; i < okno->HdLinie->GetSections()->GetCount(); ++i)
      if (okno->HdLinie->GetSections()->GetSections(i)->GetName() == n) s = okno->HdLinie->GetSections()->GetSections(i);
    // One click on a single heading must change the picture on all four, so that the sale prices
    // are not shown partly gross and partly net.
    EXPECT_EQ(s->GetSecondImageIndex(), 0) << n;
  }
  EXPECT_EQ(Tekst(okno.get(), "CenaHurt", 3, 0), KwotaNaTekst(true, 146.34));
  EXPECT_EQ(Tekst(okno.get(), "CenaSp", 0, 0), KwotaNaTekst(true, 2.43));

  CheckWindow(okno.get(), "PorownanieEDI");

  // The mouse on the boxes: the chosen line goes out, the deleted one stays out.
  okno->Show();
  for (int wiersz : {1, 3}) {
    // The cells are measured after Show, and the click falls a few pixels inside the top left
    // corner, where the check box is.
    const TRect r = okno->GrLinie->CellRect(0, wiersz);
    trvtest::ClickAt(okno->GrLinie, r.Left + 6, r.Top + 8);
  }
  EXPECT_FALSE(wybrane.Contains(1));
  EXPECT_FALSE(wybrane.Contains(3));
  EXPECT_EQ(okno->PanWybranych->GetCaption(), "1");
}

// A goods item the buffer never read (a replica's, with an older change time)
// is read from the database: the line is linked to an active item, chosen
// and shows the item. A link to an item the database lacks is not chosen
// and shows no empty row's values.
TEST_F(OknoEDI, AnItemTheBufferLacksIsReadFromTheDatabase) {
  Towar(1, "Woda mineralna Żywiec 1,5 l", "5900001000011", 2300);
  wykazy->OdswiezBuforTowarow(false);
  // The stamp 0.5 is older than the 1 already read, so the refresh inside Okno does not bring this
  // item into the buffer either.
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Aktywny, TypTowaru, JMId, AsId, Zmiana) values "
      "(4, 'Herbata Lipton Yellow 100 g', '5900001000042', 2300, 1, 0, 1, 1, 0.5)");
  Dodaj(linie, {{"Nazwa", "Herbata Lipton"}, {"Kody", "5900001000042"}, {"Stawka", "2300"}, {"TowId", "4"}});
  // No item has the id 77. The line is linked, yet there is nothing to show for it.
  Dodaj(linie, {{"Nazwa", "Herbata Saga"}, {"Kody", "5900001000059"}, {"Stawka", "2300"}, {"TowId", "77"}});
  auto okno = Okno();
  // A link without an item counts as deleted, but not as a differing rate, as there is no rate to
  // compare.
  EXPECT_EQ(okno->PanUsunietych->GetCaption(), "1");
  EXPECT_EQ(okno->PanInnychStawek->GetCaption(), "0");
  EXPECT_EQ(okno->PanWybranych->GetCaption(), "1");
  EXPECT_TRUE(wybrane.Contains(0));
  EXPECT_EQ(Tekst(okno.get(), "Nazwa", 0, 1), "Herbata Lipton Yellow 100 g");
  EXPECT_EQ(Tekst(okno.get(), "Stawka", 0, 1), StawkaVatNaTekst(2300, true));
  int sp = -1, sm = -1, p = -1, m = -1;
  okno->GrLinieGetImages(okno->GrLinie, 0, sp, sm, p, m, false);
  EXPECT_EQ(sp, 1);
  EXPECT_EQ(sm, -1);
  // The cells are empty, not "<brak powiązania>", because that text is for lines with no link at
  // all. The cross, picture 0, marks the row instead.
  for (const char* kol : {"Nazwa", "Kody", "Stawka"}) EXPECT_EQ(Tekst(okno.get(), kol, 1, 1), "") << kol;
  okno->GrLinieGetImages(okno->GrLinie, 1, sp, sm, p, m, false);
  EXPECT_EQ(sm, 0);
}

TEST_F(OknoEDI, PurchasePricesShowWithRight13) {
  Prawa({13});
  TrzyLinie();
  imp->WyszukajTowaryLiniiEDI(nullptr);
  auto okno = Okno();
  EXPECT_EQ(Tekst(okno.get(), "Cena", 0, 0), KwotaNaTekst(true, 1.89));
  // Even with the right, the price belongs to the file's line; the item's line of this column
  // stays empty.
  EXPECT_EQ(Tekst(okno.get(), "Cena", 0, 1), "");
}

}  // namespace
