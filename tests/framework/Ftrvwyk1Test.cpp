// The plain list window over a real table of names, opened modally and
// driven by keys, header clicks and its command bar: the type-ahead search
// with its cut-back text and skipped characters, the Enter rule after a
// search key, the timer, sorting by the user, and the column layout and
// search timeout in the registry.
#include "framework/Ftrvwyk1.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvlist.h"
#include "framework/Fkolkonf.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "vcl/ui/ImgList.h"
#include "qx7tools/Velcont.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/KlawiszNumeryczny.h"
#include "tests/support/TuraOkna.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"

#include "framework/Dtrvdrwy.h"
#include "framework/Utrvkolt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Number of PrzygotujSQL runs. Tests compare it before and after a step to count refreshes; SetUp
// sets it back to 0.
int zapytania = 0;

// Names of table Nazwy, sorted by the column the user chose.
class TDmNazwy : public TDmTRVListaElementow {
public:
  // The field names must match the columns selected in PrzygotujSQL, because the window and the
  // tests read values through FieldByName.
  TDmNazwy(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVListaElementow(owner, wykazy, false) {
    Query->GetFields()->Add("Id", mftInteger);
    Query->GetFields()->Add("Nazwa", mftString);
    Query->GetFields()->Add("Kod", mftString);
  }
  // Compares through IsTheSameName and leaves pole as it came, although the reference would allow
  // it to be changed.
  bool CzyPoleSortowania(AnsiString& pole) override {
    return TMField::IsTheSameName(pole, "Nazwa") || TMField::IsTheSameName(pole, "Kod");
  }
  // Defined after TFmNazwy, since it creates one and needs the complete type.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  void PrzygotujSQL() override {
    ++zapytania;
    // Any Sortowanie other than Kod, an empty one included, falls back to Nazwa, so the statement
    // is valid before a sort has been chosen.
    const std::string kolumna = TMField::IsTheSameName(Sortowanie, "Kod") ? "Kod" : "Nazwa";
    // Id closes the order so that rows with equal names come back in a fixed sequence. With
    // Rosnaco false, "desc" applies to the chosen column only and Id still rises.
    Query->GetSQL()->SetText("select Id, Nazwa, Kod from Nazwy order by " + kolumna + (Rosnaco ? "" : " desc") +
                             ", Id");
  }
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Nazwy"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "Id"; }
  void GetOpis(AnsiString& opis) override { opis = Query->FieldByName("Nazwa")->GetAsString(); }
  void KopiujZElementu(TDmTRVElement*) override {}
  TDmTRVElement* UtworzElement(TDmTRVElement*) override { return nullptr; }
  void UsunElement(int) override {}
  void PrzywrocElement(int) override {}
};

class TFmNazwy : public TFmTRVWykazZwykly {
public:
  TFmNazwy(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb)
      : TFmTRVWykazZwykly(owner, lista, tryb) {
    // The order of these two calls fixes the positions the tests rely on: Nazwa is column 0 and
    // Kod column 1, the one Ctrl+2 sorts by.
    Kolumna("Nazwa", "Nazwa", 200);
    Kolumna("Kod", "Kod", 80);
  }
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Nazwy"; }
  void GetIkony(int& obraz, int& maska) override { obraz = maska = -1; }
  void UstawTytul(bool pelny) override { SetCaption(pelny ? "Nazwy (" + IntToStr(Lista->GetIlosc()) + ")" : "Nazwy"); }
  // Kod is refused on purpose: sorting by it gives the tests a list without a search column, where
  // KolumnaWyszukiwania is -1.
  bool CzyKolumnaWyszukiwania(AnsiString pole) override { return TMField::IsTheSameName(pole, "Nazwa"); }

  // Returns the new section so that a test can change it further, as the printout test does when
  // it hides its extra column.
  TMSection* Kolumna(const char* nazwa, const char* tytul, int szerokosc) {
    TMSection* k = Header->GetSections()->Add();
    k->SetName(nazwa);
    k->SetTitle(tytul);
    k->SetSize(szerokosc);
    return k;
  }
  // Reads the query's current record, so the answer follows the last UstawIndeks or key press and
  // says nothing about a row by number.
  AnsiString Biezacy() { return Lista->Query->FieldByName("Nazwa")->GetAsString(); }
};

// The window gets no owner, so whoever calls this must delete it; Okno does so by wrapping it in a
// unique_ptr.
TFmTRVWykazElementow* TDmNazwy::UtworzWykaz(std::uint8_t tryb) { return new TFmNazwy(nullptr, this, tryb); }

// A window that asks for a deferred action on every row change.
class TFmOdroczona : public TFmNazwy {
public:
  using TFmNazwy::TFmNazwy;
  bool CzyOdroczonaAkcja(int& parametr, TMCustomGrid*) override {
    // The row index plus 100 makes the parameter recognisable: moving to row 1 must deliver 101,
    // which a bare index or a default 0 could not imitate.
    parametr = Lista->GetIndeks() + 100;
    return true;
  }
  void OdroczonaAkcja(int parametr) override { akcje.push_back(parametr); }
  std::vector<int> akcje;
};

// The wall clock and the steady clock (milliseconds) the window reads.
TDateTime zegar = 46000.5;
// Kept apart from zegar so that a test can move one clock without the other. Code timed on the
// wrong clock then shows up.
std::int64_t staly = 3'000'000;

class WykazZwyklyTest : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    zegar = 46000.5;
    staly = 3'000'000;
    // The lambdas read the globals at the time of each call, so a test moves time just by
    // assigning to zegar or staly.
    SetClock([] { return zegar; });
    SetSteadyClock([] { return staly; });
    // A global that loading a column layout overwrites from the registry, so a value left by an
    // earlier test must not carry over.
    TimeoutWyszukiwania = 10;
    zapytania = 0;
    // Must run before the list is made, because the list's constructor takes wykazy.
    UtworzWykazy();
    lista = MakeDataModule<TDmNazwy>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The list was built on wykazy and goes before the base class tears down its own things. The
    // clock hooks are cleared last; left installed, they would feed this file's variables to later
    // tests.
    lista.reset();
    BazaUiTest::TearDown();
    SetClock(nullptr);
    SetSteadyClock(nullptr);
  }
  // Creates and fills the table; Okno needs it to exist. Ids rise from 1 while codes fall from
  // K99, so {"aba", "abc", "bcd"} gets K99, K98, K97 and sorting by Kod reverses the insertion
  // order. Names go into the SQL unescaped and must not contain an apostrophe. Beyond 90 names the
  // codes lose a digit and no longer sort that way as text.
  void Nazwy(const std::vector<std::string>& nazwy) {
    std::string sql = "create table Nazwy (Id integer primary key, Nazwa text collate PL, Kod text collate PL);";
    int id = 1;
    for (const std::string& n : nazwy) {
      sql += "insert into Nazwy values (" + std::to_string(id) + ", '" + n + "', 'K" +
             std::to_string(100 - id) + "');";
      ++id;
    }
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(sql);
  }
  std::unique_ptr<TFmNazwy> Okno(std::uint8_t tryb = 1) {
    // The cast holds because TDmNazwy::UtworzWykaz creates a TFmNazwy. The window uses lista and
    // must be destroyed first; as a local of the test body it goes before TearDown.
    std::unique_ptr<TFmNazwy> okno(static_cast<TFmNazwy*>(lista->UtworzWykaz(tryb)));
    okno->Inicjuj(true);
    return okno;
  }
  // Shows the window with one turn of the person, the grid focused.
  int Pokaz(TFmNazwy* okno, const std::function<void(TFmNazwy*)>& tura) {
    // The turn has to be queued before ShowModal, which does not return until the window closes.
    // The modal result is passed on for tests that check how it closed.
    TuraNaOknie<TFmNazwy>(script, &TFmNazwy::GrDane, tura, true);
    return okno->ShowModal();
  }

  TDataModulePtr<TDmNazwy> lista;
};

// Types one character into the grid, the clocks a second later each time.
void Wpisz(TFmNazwy* o, const std::string& tekst) {
  // A TDateTime counts days, so 1/86400 is one second, matching the 1000 ms below. The clocks move
  // before the key, so afterwards staly equals the moment of the last key, and the second's gap
  // keeps the key clear of the short guards after an earlier search key or mark.
  zegar += 1.0 / 86400.0;
  staly += 1000;
  TypeText(o->GrDane, tekst);
}

// ---------------------------------------------------------------- the search

TEST_F(WykazZwyklyTest, TypedTextGoesToTheFirstMatchingRowAndLosesItsUnmatchedTail) {
  // Sorted by name the rows are aba, abc, bcd. The turn starts on row 2, so reaching row 0 with
  // "a" shows that the search looks from the top and not onward from the current row.
  Nazwy({"bcd", "abc", "aba"});
  auto okno = Okno();
  Pokaz(okno.get(), [](TFmNazwy* o) {
    EXPECT_EQ(o->KolumnaWyszukiwania, 0);
    EXPECT_TRUE(o->GrZnajdz->GetVisible());
    o->Lista->UstawIndeks(2);
    Wpisz(o, "a");
    EXPECT_EQ(o->GrDane->GetSelRow(), 0);
    Wpisz(o, "b");
    EXPECT_EQ(o->TekstWyszukiwania, "ab");
    EXPECT_EQ(o->Biezacy(), "aba");
    // No row starts with "abx", so the x is cut off again while "ab" and its row stay. The
    // following c therefore continues from "ab" and reaches abc.
    Wpisz(o, "x");
    EXPECT_EQ(o->TekstWyszukiwania, "ab");
    EXPECT_EQ(o->Biezacy(), "aba");
    Wpisz(o, "c");
    EXPECT_EQ(o->TekstWyszukiwania, "abc");
    EXPECT_EQ(o->Biezacy(), "abc");
    PressKey(o->GrDane, VK_BACK);
    EXPECT_EQ(o->TekstWyszukiwania, "ab");
    AnsiString tekst;
    o->GrZnajdzGetText(o->GrZnajdz, 0, 0, tekst);
    // Only the first two characters are compared; what the search line draws after the text is
    // left open.
    EXPECT_EQ(tekst.substr(0, 2), "ab");
  });
}

TEST_F(WykazZwyklyTest, AFirstCharacterNoRowHasClearsTheTextAndKeepsTheRow) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno();
  Pokaz(okno.get(), [](TFmNazwy* o) {
    Wpisz(o, "b");
    EXPECT_EQ(o->Biezacy(), "bcd");
    EXPECT_EQ(o->TekstWyszukiwania, "b");
    // Empties the text first, so that z really is a first character. Typed after "b" it would only
    // be cut back to "b".
    PressKey(o->GrDane, VK_BACK);
    Wpisz(o, "z");
    EXPECT_EQ(o->TekstWyszukiwania, "");
    EXPECT_EQ(o->Biezacy(), "bcd");
    // Backspace and a space on an empty text do nothing.
    PressKey(o->GrDane, VK_BACK);
    Wpisz(o, " ");
    EXPECT_EQ(o->TekstWyszukiwania, "");
    EXPECT_EQ(o->Biezacy(), "bcd");
  });
}

TEST_F(WykazZwyklyTest, PolishLettersMatchWithoutRegardToCase) {
  // Collation PL orders these as Ćma, Lampa, Łata, łódka. Lampa standing before Łata shows that ł
  // does not match a plain l, and the final check shows that the text keeps the case as typed.
  Nazwy({"Łata", "łódka", "Lampa", "Ćma"});
  auto okno = Okno();
  Pokaz(okno.get(), [](TFmNazwy* o) {
    Wpisz(o, "ł");
    EXPECT_EQ(o->Biezacy(), "Łata");
    Wpisz(o, "Ó");
    EXPECT_EQ(o->Biezacy(), "łódka");
    EXPECT_EQ(o->TekstWyszukiwania, "łÓ");
  });
}

// One case: the value of setting 50, the table's rows, the keys typed one by one, then the
// expected row and the expected search text.
struct PrzypadekPomijania {
  const char* pomijane;
  std::vector<std::string> wiersze;
  std::string wpisane;
  std::string wiersz;
  std::string tekst;
};

TEST_F(WykazZwyklyTest, CharactersOfSetting50AreSkippedOnBothSides) {
  // The first case skips the hyphen in the typed text, the third in the row: "ab" finds "a-bd"
  // only while the hyphen is skipped, and with an empty setting, as in the fourth, it goes on to
  // "abc". The typed text itself keeps its skipped characters, hence "a-b" in the first result.
  const PrzypadekPomijania przypadki[] = {
      {"-", {"aa", "abc"}, "a-b", "abc", "a-b"},
      {"", {"aa", "abc"}, "a-b", "abc", "ab"},  // the hyphen is cut, b typed next
      {"-", {"a-bd", "aa", "abc"}, "ab", "a-bd", "ab"},
      {"", {"a-bd", "aa", "abc"}, "ab", "abc", "ab"},
      {" -. ", {"ab", "b.c"}, "bc", "b.c", "bc"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wpisane + " over " + p.wiersze[0] + " with [" + p.pomijane + "]");
    // Nazwy issues a plain create table, which would fail on the table left by the previous case.
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative("drop table if exists Nazwy");
    Nazwy(p.wiersze);
    wykazy->GetParam(50, true)->SetAsString(p.pomijane);
    auto okno = Okno();
    Pokaz(okno.get(), [&](TFmNazwy* o) {
      // One key at a time, so the text can be cut back between keys. This splits by byte and suits
      // only the ASCII input of these cases; a Polish letter would be torn in two.
      for (size_t i = 0; i < p.wpisane.size(); ++i) Wpisz(o, p.wpisane.substr(i, 1));
      EXPECT_EQ(o->Biezacy(), p.wiersz);
      EXPECT_EQ(o->TekstWyszukiwania, p.tekst);
    });
  }
}

TEST_F(WykazZwyklyTest, WithoutASearchColumnLettersAreSwallowedAndTheLineStaysHidden) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno();
  Pokaz(okno.get(), [](TFmNazwy* o) {
    // Ctrl with a digit sorts by the column in that position, here Kod, which
    // CzyKolumnaWyszukiwania refuses.
    PressKey(o->GrDane, '2', {ssCtrl});
    EXPECT_EQ(o->Lista->Sortowanie, "Kod");
    EXPECT_EQ(o->KolumnaWyszukiwania, -1);
    EXPECT_FALSE(o->GrZnajdz->GetVisible());
    const AnsiString przed = o->Biezacy();
    Wpisz(o, "b");
    EXPECT_EQ(o->TekstWyszukiwania, "");
    EXPECT_EQ(o->Biezacy(), przed);
  });
}

TEST_F(WykazZwyklyTest, EnterRightAfterASearchKeyDoesNotPick) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno(1);
  const int wynik = Pokaz(okno.get(), [](TFmNazwy* o) {
    Wpisz(o, "b");
    // Enter 100 ms after the search key is ignored; the next one, at 100 + 200 = 300 ms, picks the
    // row and closes with mrOk.
    staly += 100;
    PressKey(o, VK_RETURN);
    // Lets posted messages run first, so that a delayed close would also be noticed by the check
    // below.
    Application->ProcessMessages();
    EXPECT_EQ(o->GetModalResult(), mrNone);
    staly += 200;
    PressKey(o, VK_RETURN);
  });
  EXPECT_EQ(wynik, mrOk);
  EXPECT_EQ(lista->Query->FieldByName("Nazwa")->GetAsString(), "bcd");
}

// The guards are timed on the steady clock: the wall clock put back an hour
// (the end of summer time) leaves Enter, the search keys and the timeout
// working.
TEST_F(WykazZwyklyTest, TheWallClockPutBackLeavesEnterAndTheSearchKeysWorking) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno(1);
  const int wynik = Pokaz(okno.get(), [](TFmNazwy* o) {
    Wpisz(o, "a");
    // One hour, as 1/24 of a day. Were the guards measured on this clock, the time since the last
    // key would turn negative and the next key would still seem too early.
    zegar -= 1.0 / 24;
    staly += 1000;
    Wpisz(o, "b");
    EXPECT_EQ(o->TekstWyszukiwania, "ab");
    // The timeout runs on: the text stays until ten seconds have passed.
    zegar -= 1.0 / 24;
    // Five seconds after the "b" the text must survive; the 6000 ms added further down make
    // eleven, past the limit of ten.
    staly += 5000;
    o->TimerKasowaniePrzeszukiwarkiTimer(o->TimerKasowaniePrzeszukiwarki);
    EXPECT_EQ(o->TekstWyszukiwania, "ab");
    staly += 6000;
    o->TimerKasowaniePrzeszukiwarkiTimer(o->TimerKasowaniePrzeszukiwarki);
    EXPECT_EQ(o->TekstWyszukiwania, "");
    // Finding bcd depends on the text having been cleared. Added to a leftover "ab", this b would
    // be cut off and the row would stay on aba.
    Wpisz(o, "b");
    EXPECT_EQ(o->Biezacy(), "bcd");
    zegar -= 1.0 / 24;
    staly += 300;
    PressKey(o, VK_RETURN);
  });
  EXPECT_EQ(wynik, mrOk);
  EXPECT_EQ(lista->Query->FieldByName("Nazwa")->GetAsString(), "bcd");
}

TEST_F(WykazZwyklyTest, TheTimerClearsTheTextOnceTheTimeoutHasPassed) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno();
  Pokaz(okno.get(), [](TFmNazwy* o) {
    EXPECT_TRUE(o->TimerKasowaniePrzeszukiwarki->GetEnabled());
    Wpisz(o, "a");
    const std::int64_t ostatni = staly;
    staly = ostatni + 9990;
    // The handler is called directly, because the fake clock moves without real time passing. The
    // two moments lie on either side of the limit: 9.99 s keeps the text, 10.3 s clears it.
    o->TimerKasowaniePrzeszukiwarkiTimer(o->TimerKasowaniePrzeszukiwarki);
    EXPECT_EQ(o->TekstWyszukiwania, "a");
    staly = ostatni + 10300;
    o->TimerKasowaniePrzeszukiwarkiTimer(o->TimerKasowaniePrzeszukiwarki);
    EXPECT_EQ(o->TekstWyszukiwania, "");
  });
  // Closing the window must also stop the timer; it was enabled at the start of the turn.
  EXPECT_FALSE(okno->TimerKasowaniePrzeszukiwarki->GetEnabled());
}

// ---------------------------------------------------------------- sorting

TEST_F(WykazZwyklyTest, ClickingTheSortColumnTwiceTurnsTheArrowAndRefreshes) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno();
  Pokaz(okno.get(), [this](TFmNazwy* o) {
    TMSection* nazwa = o->Header->GetSections()->Find("Nazwa");
    // The digits 0 to 9 and the two arrows the indexes name are there.
    ASSERT_NE(o->Header->GetImages(), nullptr);
    // Indexes 0 to 9 are the digits, 10 the ascending and 11 the descending arrow. A header's
    // first image is its column number counted from 1, its second the sort arrow.
    EXPECT_EQ(o->Header->GetImages()->GetCount(), 12);
    // Saves a picture only when the environment variable TRV_SCREENSHOT names a file; ordinary
    // runs skip it.
    if (const char* plik = std::getenv("TRV_SCREENSHOT")) Grab(o).save(QString::fromStdString(plik));
    CheckWindow(o, "wykaz_zwykly");
    EXPECT_EQ(nazwa->GetSecondImageIndex(), 10);
    EXPECT_EQ(nazwa->GetFirstImageIndex(), 1);
    EXPECT_EQ(o->Header->GetSections()->Find("Kod")->GetFirstImageIndex(), 2);
    // Taken after the window has opened, so the opening query does not count. Two left clicks must
    // then add exactly two queries, and the right click none.
    const int przed = zapytania;
    o->HeaderSectionClick(o->Header, nazwa, mbLeft, {});
    EXPECT_EQ(nazwa->GetSecondImageIndex(), 11);
    EXPECT_FALSE(o->Lista->Rosnaco);
    o->Lista->UstawIndeks(0);
    EXPECT_EQ(o->Biezacy(), "bcd");
    o->HeaderSectionClick(o->Header, nazwa, mbLeft, {});
    EXPECT_EQ(nazwa->GetSecondImageIndex(), 10);
    EXPECT_EQ(zapytania, przed + 2);
    // The right button sorts nothing.
    o->HeaderSectionClick(o->Header, o->Header->GetSections()->Find("Kod"), mbRight, {});
    EXPECT_EQ(zapytania, przed + 2);
  });
}

// ---------------------------------------------------------------- the panel's order

// A window whose search line shows also without a search column.
class TFmZawszeSzukaj : public TFmNazwy {
public:
  using TFmNazwy::TFmNazwy;
  // Despite the name, false is the answer under which the test below still expects GrZnajdz to be
  // visible once the list is sorted by Kod.
  bool CzyWyszukiwarkaWidoczna() override { return false; }
};

// Header, search line (when it shows) and grid, top to bottom without gaps.
void SprawdzKolejnosc(TFmNazwy* o, const std::string& kiedy) {
  SCOPED_TRACE(kiedy);
  const int podNaglowkiem = o->Header->GetTop() + o->Header->GetHeight();
  EXPECT_EQ(o->Header->GetTop(), 0);
  if (o->GrZnajdz->GetVisible()) {
    EXPECT_EQ(o->GrZnajdz->GetTop(), podNaglowkiem);
    EXPECT_EQ(o->GrDane->GetTop(), o->GrZnajdz->GetTop() + o->GrZnajdz->GetHeight());
  } else {
    EXPECT_EQ(o->GrDane->GetTop(), podNaglowkiem);
  }
  // Ties the grid's bottom to the panel. Without it, a grid that moved down for the search line
  // but kept its old height would pass the checks above.
  EXPECT_EQ(o->GrDane->GetTop() + o->GrDane->GetHeight(), o->PanDane->GetClientHeight());
}

void KliknijNaglowek(TFmNazwy* o, const char* nazwa) {
  TMSection* k = o->Header->GetSections()->Find(nazwa);
  // Clicks the middle of the section: its left edge plus half its real width. The name must exist,
  // as the result of Find is used unchecked. A second click on the sorted column would turn the
  // direction instead.
  const int x = o->Header->GetSectionPositions(k->GetIndex());
  ClickAt(o->Header, x + k->GetRealSize() / 2, o->Header->GetHeight() / 2);
  Application->ProcessMessages();
}

TEST_F(WykazZwyklyTest, TheSearchLineLiesBetweenTheHeaderAndTheGrid) {
  Nazwy({"Łódź", "Gdańsk", "Kraków", "Żyrardów"});
  auto okno = Okno();
  Pokaz(okno.get(), [](TFmNazwy* o) {
    // A failed ASSERT inside the lambda leaves only this turn, and the test goes on after
    // ShowModal returns.
    ASSERT_TRUE(o->GrZnajdz->GetVisible());
    SprawdzKolejnosc(o, "sorted by a search column");
    Wpisz(o, "kr");
    EXPECT_EQ(o->Biezacy(), "Kraków");
    CheckWindow(o, "wykaz_zwykly_wyszukiwanie");
    KliknijNaglowek(o, "Kod");
    ASSERT_TRUE(TMField::IsTheSameName(o->Lista->Sortowanie, "Kod"));
    EXPECT_FALSE(o->GrZnajdz->GetVisible());
    SprawdzKolejnosc(o, "sorted by a column without search");
    KliknijNaglowek(o, "Nazwa");
    ASSERT_TRUE(o->GrZnajdz->GetVisible());
    SprawdzKolejnosc(o, "back to the search column");
  });
  // A line that always shows keeps the same place.
  std::unique_ptr<TFmNazwy> zawsze(new TFmZawszeSzukaj(nullptr, lista.get(), 1));
  // Initialised by hand, because Okno can only produce a plain TFmNazwy.
  zawsze->Inicjuj(true);
  Pokaz(zawsze.get(), [](TFmNazwy* o) {
    KliknijNaglowek(o, "Kod");
    ASSERT_TRUE(o->GrZnajdz->GetVisible());
    SprawdzKolejnosc(o, "always shown, no search column");
  });
}

// ---------------------------------------------------------------- registry

class UkladKolumnTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    forma = std::make_unique<TForm>(nullptr);
    // Owned by forma, which deletes it; hence the raw pointer beside the unique_ptr.
    naglowek = new TMHeader(forma.get());
    naglowek->SetParent(forma.get());
    for (const char* n : {"A", "B", "C"}) {
      TMSection* k = naglowek->GetSections()->Add();
      k->SetName(n);
      k->SetSize(40);
    }
    TimeoutWyszukiwania = 10;
  }
  // Creates the key if needed and writes one integer. klucz is relative to the program's root key:
  // "Wykazy\\T\\B" is column B of layout T.
  void Zapisz(const std::string& klucz, const std::string& nazwa, int wartosc) {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\" + klucz, true));
    r.WriteInteger(nazwa, wartosc);
  }
  // Joins the names in their current order, so a single string comparison checks the order of the
  // columns. Unnamed sections add nothing.
  std::string Nazwy() {
    std::string s;
    for (int i = 0; i < naglowek->GetSections()->GetCount(); ++i) s += naglowek->GetSections()->GetSections(i)->GetName();
    return s;
  }
  std::unique_ptr<TForm> forma;
  TMHeader* naglowek = nullptr;
};

TEST_F(UkladKolumnTest, StoredPositionsComeFirstAndUnstoredColumnsKeepTheirDesign) {
  // B is stored at 0 and A at 1, while C has no entry and follows them, giving BAC. C is given a
  // width and visibility unlike the others, so a reset to some default would be noticed.
  Zapisz("Wykazy\\T\\B", "Index", 0);
  Zapisz("Wykazy\\T\\A", "Index", 1);
  Zapisz("Wykazy\\T\\A", "Size", 120);
  naglowek->GetSections()->Find("C")->SetSize(77);
  naglowek->GetSections()->Find("C")->SetActive(false);
  // Both start with values the load must replace: with no sort stored it returns an empty column
  // and ascending order.
  AnsiString sort = "x";
  bool rosnaco = false;
  WczytajUkladKolumn(naglowek, "Wykazy\\T", sort, rosnaco, false);
  EXPECT_EQ(Nazwy(), "BAC");
  EXPECT_EQ(naglowek->GetSections()->Find("A")->GetSize(), 120);
  EXPECT_EQ(naglowek->GetSections()->Find("C")->GetSize(), 77);
  EXPECT_FALSE(naglowek->GetSections()->Find("C")->GetActive());
  EXPECT_EQ(sort, "");
  EXPECT_TRUE(rosnaco);
}

TEST_F(UkladKolumnTest, SortWithoutOrderIsIgnoredAndAHiddenLayoutShowsTheFirstColumn) {
  {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\T", true));
    r.WriteString("Sort", "B");
  }
  // With each of the three columns stored as hidden the list would be blank, so loading makes the
  // first one visible and leaves the other two hidden.
  for (const char* n : {"A", "B", "C"}) Zapisz(std::string("Wykazy\\T\\") + n, "Active", 0);
  AnsiString sort;
  bool rosnaco = false;
  WczytajUkladKolumn(naglowek, "Wykazy\\T", sort, rosnaco, true);
  EXPECT_EQ(sort, "");
  EXPECT_TRUE(naglowek->GetSections()->GetSections(0)->GetActive());
  EXPECT_EQ(naglowek->GetActiveSectionCount(), 1);
  // Order completes the stored Sort, so B is accepted now; 0 means descending.
  Zapisz("Wykazy\\T", "Order", 0);
  WczytajUkladKolumn(naglowek, "Wykazy\\T", sort, rosnaco, true);
  EXPECT_EQ(sort, "B");
  EXPECT_FALSE(rosnaco);
}

TEST_F(UkladKolumnTest, TheTimeoutIsClampedAndMissingMeansTen) {
  // Stored value and expected result: the timeout is held within 1 to 59 seconds, so 0 and -4 rise
  // to 1, 75 drops to 59 and 30 passes unchanged.
  const std::pair<int, int> przypadki[] = {{0, 1}, {75, 59}, {30, 30}, {-4, 1}};
  AnsiString sort;
  bool rosnaco;
  for (auto [zapisany, oczekiwany] : przypadki) {
    // The timeout lies in the Wykazy key itself, above the key of layout T, so it is not tied to a
    // single list, yet loading a layout reads it.
    Zapisz("Wykazy", "Timeout", zapisany);
    WczytajUkladKolumn(naglowek, "Wykazy\\T", sort, rosnaco, false);
    EXPECT_EQ(TimeoutWyszukiwania, oczekiwany) << zapisany;
  }
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy", false));
  r.DeleteValue("Timeout");
  WczytajUkladKolumn(naglowek, "Wykazy\\T", sort, rosnaco, false);
  EXPECT_EQ(TimeoutWyszukiwania, 10);
  TimeoutWyszukiwania = 17;
  ZapiszTimeoutWyszukiwania();
  // Overwrites the variable after saving, so the 17 checked below can only have come from the
  // registry.
  TimeoutWyszukiwania = 3;
  WczytajUkladKolumn(naglowek, "Wykazy\\T", sort, rosnaco, false);
  EXPECT_EQ(TimeoutWyszukiwania, 17);
}

TEST_F(UkladKolumnTest, ALayoutRoundTripsAndColumnsWithoutANameAreNotStored) {
  TMSection* bez1 = naglowek->GetSections()->Add();
  bez1->SetSize(61);
  TMSection* bez2 = naglowek->GetSections()->Add();
  bez2->SetSize(62);
  // The order is now C, A, B, followed by the two unnamed columns. This puts B at index 2, the
  // number the set below uses; before the move, 2 would have meant C.
  naglowek->GetSections()->Find("C")->SetIndex(0);
  naglowek->GetSections()->Find("A")->SetSize(99);
  naglowek->GetSections()->Find("B")->SetActive(false);
  TVelSetOfIntegers bezWidocznosci;
  bezWidocznosci.Add(2);  // B: its visibility stays unstored
  ZapiszUkladKolumn(naglowek, "Wykazy\\T", "A", false, &bezWidocznosci);

  TForm druga(nullptr);
  auto* wzor = new TMHeader(&druga);
  wzor->SetParent(&druga);
  // A second header in the original design: order A, B, C, width 40, everything visible.
  // Differences found after loading therefore come from the registry.
  for (const char* n : {"A", "B", "C", "", ""}) {
    TMSection* k = wzor->GetSections()->Add();
    if (*n) k->SetName(n);
    k->SetSize(40);
  }
  AnsiString sort;
  bool rosnaco = true;
  WczytajUkladKolumn(wzor, "Wykazy\\T", sort, rosnaco, false);
  std::string nazwy;
  for (int i = 0; i < wzor->GetSections()->GetCount(); ++i) nazwy += wzor->GetSections()->GetSections(i)->GetName();
  EXPECT_EQ(nazwy, "CAB");
  EXPECT_EQ(wzor->GetSections()->Find("A")->GetSize(), 99);
  // B was hidden when saved, but its visibility was left out of the store, so the design's visible
  // state remains.
  EXPECT_TRUE(wzor->GetSections()->Find("B")->GetActive());
  EXPECT_EQ(sort, "A");
  EXPECT_FALSE(rosnaco);
  // Nothing was stored for the unnamed columns: they keep their design.
  EXPECT_EQ(wzor->GetSections()->GetSections(3)->GetSize(), 40);
  EXPECT_EQ(wzor->GetSections()->GetSections(4)->GetSize(), 40);
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\T"));
  TStringList klucze;
  r.GetKeyNames(&klucze);
  // One key each for A, B and C; the two unnamed columns left none behind.
  EXPECT_EQ(klucze.GetCount(), 3);
}

TEST_F(WykazZwyklyTest, TheWindowKeepsItsLayoutAndSortPerUser) {
  Nazwy({"aba", "abc", "bcd"});
  {
    auto okno = Okno();
    Pokaz(okno.get(), [](TFmNazwy* o) {
      // The first Ctrl+2 sorts by Kod ascending, the second turns it to descending.
      PressKey(o->GrDane, '2', {ssCtrl});
      PressKey(o->GrDane, '2', {ssCtrl});
      o->Header->GetSections()->Find("Kod")->SetIndex(0);
    });
    okno->ZapiszUstawieniaWykazu();
  }
  // The list outlives the first window and would still be sorted by Kod. Setting it to Nazwa makes
  // sure that the Kod seen below was restored while the new window was initialised.
  lista->UstawSortowanie("Nazwa");
  auto okno = Okno();
  EXPECT_EQ(lista->Sortowanie, "Kod");
  EXPECT_FALSE(lista->Rosnaco);
  EXPECT_EQ(okno->Header->GetSections()->GetSections(0)->GetName(), "Kod");
  EXPECT_EQ(okno->Header->GetSections()->GetSections(0)->GetSecondImageIndex(), 11);
}

TEST_F(WykazZwyklyTest, SettingsEditTheColumnsWithTheDesignAsDefaults) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno();
  okno->Header->GetSections()->Find("Kod")->SetActive(false);
  int domyslnych = 0;
  Pokaz(okno.get(), [&](TFmNazwy* o) {
    // The script must be in place before Ctrl+F8 is pressed, because the key opens a modal dialog
    // and returns only after it has closed.
    script.OnModal([&](TCustomForm* f) {
      auto* d = dynamic_cast<TFmTRVKonfiguracjaKolumn*>(f);
      ASSERT_NE(d, nullptr);
      // -1 marks a dialog without default columns; the initial 0 would mean that it never opened.
      domyslnych = d->KolumnyDomyslne ? d->KolumnyDomyslne->GetCount() : -1;
      // Defaults first, which makes the hidden Kod visible again. Kod is then in row 1, and Blizej
      // moves it to the front before OK accepts the layout.
      d->StatBar->ButtonByName("Domyslne")->DoClick();
      d->GrKolumny->SetSelRow(1);
      d->GrKolumny->SetFocus();
      Application->ProcessMessages();
      d->StatBar->ButtonByName("Blizej")->DoClick();
      d->StatBar->ButtonByName("OK")->DoClick();
    });
    const int przed = zapytania;
    PressKey(o, VK_F8, {ssCtrl});
    EXPECT_EQ(zapytania, przed + 1);
  });
  EXPECT_EQ(domyslnych, 2);
  EXPECT_EQ(okno->Header->GetSections()->GetSections(0)->GetName(), "Kod");
  EXPECT_TRUE(okno->Header->GetSections()->Find("Kod")->GetActive());
  EXPECT_EQ(okno->StatBar->ButtonByName("Kolumny")->GetText(), "Ustawienia");
}

// Walks the list row by row and returns the marked names, each followed by a space. It moves the
// current row and leaves it on the last one, so a caller that needs a certain row must set it
// again afterwards.
std::string Zaznaczone(TFmNazwy* o) {
  std::string s;
  for (int i = 0; i < o->Lista->GetIlosc(); ++i) {
    o->Lista->UstawIndeks(i);
    if (o->CzyBiezacyZaznaczony()) s += o->Biezacy() + " ";
  }
  return s;
}

TEST_F(WykazZwyklyTest, KeypadKeysAndCheckBoxesMarkRowsInMode5) {
  Nazwy({"aba", "abc", "bcd"});
  auto okno = Okno(5);
  Pokaz(okno.get(), [](TFmNazwy* o) {
    o->GrDane->SetSelRow(0);
    // Plus marks the current row and steps down, so two presses mark aba and abc. The asterisk
    // inverts the marks, leaving bcd; Shift+Plus marks the whole list and Shift+Minus clears it.
    Numeryczny(Qt::Key_Plus);
    EXPECT_EQ(o->GrDane->GetSelRow(), 1);
    Numeryczny(Qt::Key_Plus);
    EXPECT_EQ(Zaznaczone(o), "aba abc ");
    // A key right after a mark does not start a search.
    staly += 100;
    TypeText(o->GrDane, "b");
    EXPECT_EQ(o->TekstWyszukiwania, "");
    Numeryczny(Qt::Key_Asterisk);
    EXPECT_EQ(Zaznaczone(o), "bcd ");
    Numeryczny(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(Zaznaczone(o), "aba abc bcd ");
    Numeryczny(Qt::Key_Minus, Qt::ShiftModifier);
    EXPECT_EQ(Zaznaczone(o), "");
    // The check box of a row, and the grey text of an unmarked one.
    bool down = true;
    // Marks row 2, so that row 0 stays unmarked for the colour checks below.
    o->GrDaneButtonClick(o->GrDane, 0, 2, down);
    EXPECT_EQ(o->Zaznaczone->GetCount(), 1);
    // Both variables start with values other than the expected ones, so the handler has to set
    // them.
    TMEditStyle styl = mesStatic;
    bool edycja = true;
    o->GrDane->GetEditStyle(0, 1, styl, edycja);
    EXPECT_EQ(styl, mesLeftCheck);
    EXPECT_FALSE(edycja);
    o->Lista->UstawIndeks(0);
    TColor tlo = clWindow, tekst = clWindowText;
    // The final argument decides the grey of an unmarked row: false gives clGrayText, true the
    // lighter 192 grey.
    o->GrDaneGetColors(o->GrDane, 0, 0, tlo, tekst, false);
    EXPECT_EQ(tekst, clGrayText);
    o->GrDaneGetColors(o->GrDane, 0, 0, tlo, tekst, true);
    EXPECT_EQ(tekst, RGB(192, 192, 192));
  });
}

TEST_F(WykazZwyklyTest, ARowChangeRunsTheDeferredActionAfterTheGridHasMoved) {
  Nazwy({"aba", "abc", "bcd"});
  auto* okno = new TFmOdroczona(nullptr, lista.get(), 1);
  // Takes ownership, while the typed raw pointer keeps akcje within reach of the script.
  std::unique_ptr<TFmOdroczona> wlasciciel(okno);
  okno->Inicjuj(true);
  script.OnModal([okno](TCustomForm*) {
    okno->GrDane->SetFocus();
    Application->ProcessMessages();
    // Opening and focusing the grid may already have queued an action; it is drained above and
    // dropped here, so that what follows belongs to the Down key.
    okno->akcje.clear();
    PressKey(okno->GrDane, VK_DOWN);
    // Still empty straight after the key: the action is not run from within the row change but
    // waits for the message loop.
    EXPECT_TRUE(okno->akcje.empty());
    Application->ProcessMessages();
    EXPECT_FALSE(okno->akcje.empty());
    EXPECT_EQ(okno->akcje.back(), 101);
    // Ends the modal loop; this script is set without Pokaz and has to close the window itself.
    okno->SetModalResult(mrCancel);
  });
  okno->ShowModal();
}

TEST_F(WykazZwyklyTest, ThePrintoutTakesTheVisibleColumnsWithTheirShareOfTheWidth) {
  Nazwy({"aba"});
  auto okno = Okno(0);
  // A hidden column whose name has no field in the query. It serves both for the width shares and
  // for the binding without a field.
  okno->Kolumna("Opis", "Opis", 120)->SetActive(false);
  okno->Header->GetSections()->Find("Kod")->SetSize(50);
  TTRVListaDanychKolumnyTabeli dane;
  TTRVListaKolumnTabeli kolumny;
  okno->DefiniujKolumnyWydruku(&dane, &kolumny, tcWydruk);
  // The data list includes the hidden column, the printed columns do not. Widths are percentages
  // of the visible total: 200 of 250 gives 80 and 50 of 250 gives 20, with the hidden 120 left
  // out.
  EXPECT_EQ(dane.GetIlosc(), 3);
  ASSERT_EQ(kolumny.GetIlosc(), 2);
  EXPECT_EQ(kolumny.GetKolumne(0)->GetNazwa(), "Nazwa");
  EXPECT_EQ(kolumny.GetKolumne(0)->GetSzerokosc(), 80);
  EXPECT_EQ(kolumny.GetKolumne(1)->GetSzerokosc(), 20);
  okno->PowiazKolumneWydruku(dane.GetDane(0));
  okno->PowiazKolumneWydruku(dane.GetDane(2));
  EXPECT_NE(dane.GetDane(0)->Pole, nullptr);
  // The query has no field Opis, so binding leaves Pole null instead of failing.
  EXPECT_EQ(dane.GetDane(2)->Pole, nullptr);
  AnsiString tekst;
  int calkowita = 0;
  long double liczba = 0;
  TDateTime data = 0;
  // The value is read from the current record, so the row has to be set first. For this text
  // column only tekst is checked.
  lista->UstawIndeks(0);
  okno->WartoscKolumnyWydruku(dane.GetDane(0), tekst, calkowita, liczba, data);
  EXPECT_EQ(tekst, "aba");
}

}  // namespace
