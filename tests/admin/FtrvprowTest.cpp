// The shop-group dialog on a real database, driven through its keys and
// mouse: both modes, the overwrite question and the not-found warning,
// what the name edit lets through, the list's Enter, double click and Del,
// the starting row, and the pictures of both modes.
#include "admin/Ftrvprow.h"
#include "admin/Ftrvpzcw.h"
#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Komunikat.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace trvtest;

namespace {

using Okno = TFmTRVZapisGrupySklepow;

// Runs the shop-group dialog in its saving and reading modes over groups kept as rows of the
// Konfig table. Zapisana writes stored groups by hand, Uruchom queues a step and opens the dialog
// on the fixture's group, and Wiersze and Lista read back what the table and that group hold
// afterwards. The group is one object shared by a whole test, so marks set on it before the dialog
// opens are what a save writes, and a read changes its marks and order.
class ZapisGrupy : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    UtworzWykazy();
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values "
                  "(30, 'Sklep Północ Gdańsk', 'Północ', 1), (10, 'Sklep Śródmieście', 'Śródmieście', 1), "
                  "(20, 'Sklep Żoliborz', 'Żoliborz', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (10, 2), (20, 3), (30, 1)");
    grupa = std::make_unique<TTRVGrupaSklepow>(wykazy.get());
    // After this the rows stand as shops 30, 10, 20, all marked as shown. The positions 0 to 2
    // used in the tests mean these shops in this order.
    grupa->Odswiez();
  }
  void TearDown() override {
    // The group was built on the lookups, so it is let go before the base class clears up.
    grupa.reset();
    BazaOknaTest::TearDown();
  }
  // Stores a group whose member rows are given as "S30", "H10", ...
  void Zapisana(const std::string& nazwa, const std::vector<std::string>& wiersze) {
    // A group is one SCOUNT row with the number of members, plus one row per member. In a member's
    // value S marks a shown shop and H a hidden one, followed by its id.
    baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('GrupySklepow', 'SCOUNT" + nazwa +
                  "', '" + std::to_string(wiersze.size()) + "')");
    for (size_t i = 0; i < wiersze.size(); ++i) {
      char nr[24];
      // Padding to five digits makes the order by name equal to the order of the members: S00002
      // sorts before S00010, while S2 would sort after S10.
      std::snprintf(nr, sizeof nr, "%05zu", i);
      baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('GrupySklepow', 'S" +
                    std::string(nr) + nazwa + "', '" + wiersze[i] + "')");
    }
  }
  // The five wildcards match the member digits and also the letters COUNT, so the count row is
  // returned as well. Digits sort before letters, which puts it last: a group of one shop gives
  // {"H10", "1"}, and the size is the number of members plus one.
  std::vector<std::string> Wiersze(const std::string& nazwa) {
    return Kolumna(*baza,
                   "select ParWartosc from Konfig where ParGrupa = 'GrupySklepow' and ParNazwa like 'S_____" + nazwa +
                       "' order by ParNazwa",
                   "");
  }
  // Pairs of shop id and shown mark in the group's present order. The walk moves the position in
  // Sklepy, so set a position again before editing a row after it.
  std::vector<std::pair<int, int>> Lista() {
    std::vector<std::pair<int, int>> l;
    for (int i = 0; i < grupa->GetIlosc(); ++i) {
      grupa->Sklepy->SetPosition(i);
      l.emplace_back(grupa->Sklepy->FieldByName("SklepId")->GetAsInteger(),
                     grupa->Sklepy->FieldByName("Wyswietlany")->GetAsInteger());
    }
    return l;
  }
  // zapis true opens the saving mode, false the reading one. nazwa proposes a name and receives
  // the chosen one if the dialog is confirmed.
  bool Uruchom(AnsiString& nazwa, bool zapis, std::function<void(Okno*)> krok) {
    NaOknie<Okno>(script, krok);
    return ZapiszGrupeSklepow(nazwa, grupa.get(), zapis);
  }
  static TMStatusButton* Przycisk(Okno* d, const char* n) { return d->StatBar->FindButton(n); }
  // Takes the number of names from the grid's rows, so it reports what the list displays.
  static std::vector<std::string> Nazwy(Okno* d) {
    std::vector<std::string> n;
    for (int i = 0; i < d->GrGrupy->GetRows(); ++i) n.push_back(d->Grupy->GetStrings(i));
    return n;
  }
  std::unique_ptr<TTRVGrupaSklepow> grupa;
};

TEST_F(ZapisGrupy, ReadModeWithNoStoredGroupAnswersTrueWithoutShowingAnything) {
  grupa->Sklepy->SetPosition(1);
  // Shop 10 is hidden beforehand to show that the call leaves the marks alone; the last check
  // still finds its 0.
  grupa->Sklepy->FieldByName("Wyswietlany")->SetAsInteger(0);
  AnsiString nazwa = "Północ";
  EXPECT_TRUE(ZapiszGrupeSklepow(nazwa, grupa.get(), false));
  // True comes back together with an emptied name, so the caller can tell that no group was
  // chosen.
  EXPECT_EQ(nazwa, "");
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Lista(), (std::vector<std::pair<int, int>>{{30, 1}, {10, 0}, {20, 1}}));
}

TEST_F(ZapisGrupy, SavingUnderAStoredNameAsksAndOnlyYesReplacesTheGroup) {
  Zapisana("Polnoc", {"H10"});
  // Position 2 is shop 20, which the save must therefore write as H20.
  grupa->Sklepy->SetPosition(2);
  grupa->Sklepy->FieldByName("Wyswietlany")->SetAsInteger(0);
  AnsiString nazwa = "Nowa grupa";
  // The No meets the F2 press and the Yes the Enter press, in that order.
  script.AnswerBox(IDNO);
  script.AnswerBox(IDYES);
  EXPECT_TRUE(Uruchom(nazwa, true, [this](Okno* d) {
    EXPECT_EQ(d->GetActiveControl(), d->EdNazwa);
    // The name comes normalised: its blank is gone.
    EXPECT_EQ(d->EdNazwa->GetText(), "Nowagrupa");
    EXPECT_EQ(Przycisk(d, "OK")->GetText(), "Zapisz");
    EXPECT_EQ(Przycisk(d, "OK")->GetShortCutText(), "F2, Enter");
    EXPECT_FALSE(Przycisk(d, "Usun")->GetVisible());
    d->EdNazwa->SetText("");
    EXPECT_FALSE(Przycisk(d, "OK")->GetEnabled());
    TypeText(d, "Polnoc");
    EXPECT_TRUE(Przycisk(d, "OK")->GetEnabled());
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    // After the No the old group is untouched: its one member and the count 1.
    EXPECT_EQ(Wiersze("Polnoc"), (std::vector<std::string>{"H10", "1"}));
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(nazwa, "Polnoc");
  ASSERT_EQ(script.boxes.size(), 2u);
  for (const auto& b : script.boxes) {
    EXPECT_THAT(b, Komunikat("Zapis grupy sklepów",
                             "Grupa o nazwie 'Polnoc' już istnieje.\r\nCzy nadpisać istniejącą grupę o tej nazwie ?"));
    EXPECT_EQ(b.Icon, static_cast<UINT>(MB_ICONQUESTION));
  }
  EXPECT_EQ(Wiersze("Polnoc"), (std::vector<std::string>{"S30", "S10", "H20", "3"}));
}

TEST_F(ZapisGrupy, TheNameEditTurnsABlankIntoAnUnderscoreAndTakesNoOtherSigns) {
  AnsiString nazwa;
  EXPECT_TRUE(Uruchom(nazwa, true, [](Okno* d) {
    EXPECT_EQ(d->EdNazwa->GetText(), "");
    TypeText(d, "Sklep Północ!, 2");
    // The typed blanks become underscores, while ó, ł, the exclamation mark and the comma are
    // dropped: "Północ" leaves "Pnoc" and ", 2" leaves "_2". A blank in a name passed in by the
    // caller is removed instead, as "Nowagrupa" shows.
    EXPECT_EQ(d->EdNazwa->GetText(), "Sklep_Pnoc_2");
    PressKey(d, VK_BACK);
    EXPECT_EQ(d->EdNazwa->GetText(), "Sklep_Pnoc_");
    EXPECT_EQ(d->Nazwa, "Sklep_Pnoc_");
    PressKey(d, VK_RETURN);
  }));
  EXPECT_EQ(nazwa, "Sklep_Pnoc_");
  // Three shops and the count row.
  EXPECT_EQ(Wiersze("Sklep[_]Pnoc[_]").size(), 4u);
}

TEST_F(ZapisGrupy, TheListTakesTheFocusFromOkAndGivesItsNameByEnterOrDoubleClick) {
  Zapisana("Alfa", {"S10"});
  Zapisana("Beta", {"S20"});
  Zapisana("Gamma", {"S30"});
  AnsiString nazwa = "Beta";
  EXPECT_FALSE(Uruchom(nazwa, true, [](Okno* d) {
    EXPECT_EQ(d->GrGrupy->GetSelRow(), 1);
    TypeText(d, "x");
    PressKey(d, VK_UP);  // "Poprz. pole"
    ASSERT_EQ(d->GetActiveControl(), d->GrGrupy);
    EXPECT_FALSE(Przycisk(d, "OK")->GetEnabled());
    EXPECT_EQ(Przycisk(d, "OK")->GetShortCutText(), "");
    EXPECT_TRUE(Przycisk(d, "Usun")->GetVisible());
    EXPECT_TRUE(Przycisk(d, "Usun")->GetEnabled());
    // F2 belongs to OK, which is disabled while the list has the focus, so nothing is saved from
    // here.
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    PressKey(d, VK_DOWN);
    EXPECT_EQ(d->GrGrupy->GetSelRow(), 2);
    // In the saving mode Enter in the list only copies the name into the edit and moves the focus
    // there; saving takes a further key.
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->EdNazwa->GetText(), "Gamma");
    EXPECT_EQ(d->GetActiveControl(), d->EdNazwa);
    EXPECT_TRUE(Przycisk(d, "OK")->GetEnabled());
    d->AktywujKontrolke(d->GrGrupy);
    // The middle of the first row's cell, taken from the grid itself so that the click does not
    // depend on row height or font.
    const TRect r = d->GrGrupy->CellRect(0, 0);
    DoubleClickAt(d->GrGrupy, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(d->EdNazwa->GetText(), "Alfa");
    EXPECT_EQ(d->Nazwa, "Alfa");
    EXPECT_EQ(d->GetModalResult(), 0);
    PressKey(d, VK_ESCAPE);
  }));
  EXPECT_EQ(nazwa, "Beta");
}

TEST_F(ZapisGrupy, DelAsksAndOnlyYesRemovesTheGroupFromTheDatabaseAndTheList) {
  Zapisana("Alfa", {"S10"});
  Zapisana("Beta", {"S20"});
  // No comes first, because the group must still exist for the pass that removes it.
  for (const int odpowiedz : {IDNO, IDYES}) {
    SCOPED_TRACE(odpowiedz);
    script.boxes.clear();
    script.AnswerBox(odpowiedz);
    AnsiString nazwa = "Alfa";
    EXPECT_FALSE(Uruchom(nazwa, false, [&](Okno* d) {
      ASSERT_EQ(d->GetActiveControl(), d->GrGrupy);
      EXPECT_EQ(d->GrGrupy->GetSelRow(), 0);
      PressKey(d, VK_DELETE);
      EXPECT_EQ(d->GetModalResult(), 0);
      const std::vector<std::string> zostaja =
          odpowiedz == IDYES ? std::vector<std::string>{"Beta"} : std::vector<std::string>{"Alfa", "Beta"};
      EXPECT_EQ(Nazwy(d), zostaja);
      PressKey(d, VK_ESCAPE);
    }));
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Usuwanie grupy sklepów", "Czy na pewno usunąć grupę 'Alfa' ?"));
    // One member and the count row make 2. A removal must take both, or a count without members
    // would stay behind.
    EXPECT_EQ(Wiersze("Alfa").size(), odpowiedz == IDYES ? 0u : 2u);
    EXPECT_EQ(Wiersze("Beta").size(), 2u);
  }
}

TEST_F(ZapisGrupy, ANameThatIsNotStoredStartsOnTheFirstGroup) {
  Zapisana("Alfa", {"S10"});
  Zapisana("Beta", {"S20"});
  // "beta" lands on the row of "Beta", so the search ignores case. A name that is missing or empty
  // starts on row 0.
  const std::pair<const char*, int> przypadki[] = {{"Brak", 0}, {"beta", 1}, {"", 0}};
  for (const auto& [n, wiersz] : przypadki) {
    for (bool zapis : {true, false}) {
      SCOPED_TRACE(std::string(n) + (zapis ? " zapis" : " odczyt"));
      AnsiString nazwa = n;
      // The init capture makes a plain copy, since before C++20 a lambda cannot capture a
      // structured binding by its name.
      EXPECT_FALSE(Uruchom(nazwa, zapis, [wiersz = wiersz](Okno* d) {
        EXPECT_EQ(d->GrGrupy->GetSelRow(), wiersz);
        PressKey(d, VK_ESCAPE);
      }));
    }
  }
}

TEST_F(ZapisGrupy, ReadModeAppliesTheChosenGroupsMarksAndOrder) {
  Zapisana("Alfa", {"S10"});
  Zapisana("Zachod", {"H20", "S10", "H30"});
  AnsiString nazwa;
  EXPECT_TRUE(Uruchom(nazwa, false, [](Okno* d) {
    EXPECT_FALSE(d->EdNazwa->GetVisible());
    EXPECT_EQ(Przycisk(d, "OK")->GetText(), "Odczytaj");
    EXPECT_EQ(Przycisk(d, "OK")->GetShortCutText(), "F2, Enter");
    EXPECT_TRUE(Przycisk(d, "OK")->GetEnabled());
    PressKey(d, VK_DOWN);
    // In the reading mode Enter in the list confirms the dialog at once, unlike in the saving
    // mode.
    PressKey(d, VK_RETURN);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(nazwa, "Zachod");
  // The stored rows H20, S10, H30 set both the order and the marks, replacing the 30, 10, 20 the
  // group started with.
  EXPECT_EQ(Lista(), (std::vector<std::pair<int, int>>{{20, 0}, {10, 1}, {30, 0}}));
  // The index counts only shown shops: shop 10 is second in the list but the first one shown.
  EXPECT_EQ(grupa->PodajWybrany(0), 10);
}

TEST_F(ZapisGrupy, AGroupGoneMeanwhileIsNotFoundAndTheListIsRefreshed) {
  Zapisana("Alfa", {"H30"});
  Zapisana("Beta", {"S20"});
  AnsiString nazwa = "Alfa";
  script.AnswerBox(IDOK);
  EXPECT_FALSE(Uruchom(nazwa, false, [this](Okno* d) {
    // Removes the group after the dialog has filled its list, so F2 asks for a name that is still
    // displayed but no longer stored.
    UsunGrupeSklepow(wykazy.get(), "Alfa");
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    EXPECT_EQ(Nazwy(d), std::vector<std::string>{"Beta"});
    PressKey(d, VK_ESCAPE);
  }));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Odczyt grupy sklepów",
                        "Nie znaleziono grupy o nazwie 'Alfa'.\r\nNależy wybrać jedną z istniejących grup"));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(nazwa, "Alfa");
  // A failed read leaves the group's order and marks as they were.
  EXPECT_EQ(Lista(), (std::vector<std::pair<int, int>>{{30, 1}, {10, 1}, {20, 1}}));
}

TEST_F(ZapisGrupy, BothModesShowTheirCaptionsWhollyAndArePictured) {
  for (const char* n : {"Sklepy_Polnoc", "Sklepy_Poludnie", "Warszawa_i_okolice", "Trojmiasto"})
    Zapisana(n, {"S10"});
  const struct {
    bool zapis;
    const char* tytul;
    const char* plik;
  } przypadki[] = {{true, "Wpisz nazwę grupy sklepów", "ZapisGrupySklepow"},
                   {false, "Wybierz grupę sklepów", "OdczytGrupySklepow"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    AnsiString nazwa = "Trojmiasto";
    EXPECT_FALSE(Uruchom(nazwa, p.zapis, [&p](Okno* d) {
      EXPECT_EQ(d->GetCaption(), p.tytul);
      EXPECT_EQ(d->LblNazwa->GetVisible(), p.zapis);
      // With the name edit in use the list ends 8 pixels above it. In the reading mode the edit is
      // hidden and the list reaches down to where the edit would end.
      if (p.zapis)
        EXPECT_EQ(d->PanGrupy->GetTop() + d->PanGrupy->GetHeight() + 8, d->EdNazwa->GetTop());
      else
        EXPECT_EQ(d->PanGrupy->GetTop() + d->PanGrupy->GetHeight(), d->EdNazwa->GetTop() + d->EdNazwa->GetHeight());
      EXPECT_EQ(d->Img->GetWidth(), 32);
      EXPECT_EQ(d->Img->GetHeight(), 64);
      EXPECT_EQ(d->ImgList->GetCount(), 2);
      // The picture of each mode is its own.
      EXPECT_NE(d->ImgList->GetImage(0), d->ImgList->GetImage(1));
      CheckWindow(d, p.plik);
      PressKey(d, VK_ESCAPE);
    }));
    TRegistry r;
    EXPECT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\ZapisGrupy"));
  }
}

}  // namespace
