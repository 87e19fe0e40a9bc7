// The contractor list window over a small database: captions, the filter
// controls and their keys, the saved switches, rights and confirmations of
// delete and restore, the goods item's suppliers and the pick of "one or all".
#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvfntw.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/IdyListy.h"
#include "tests/support/Komunikat.h"
#include "tests/support/Liczba.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/PokazWykazu.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WyborWPolu.h"
#include "vcl/ui/Windows.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "vcl/ui/Windows.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Tests the contractor list as a pair: the data module lista holds the filters, the sort and the
// current row, and a window made by Okno shows and changes them. A test sets up lista first, opens
// a window over it and lets a step press keys inside Pokaz, which also saves the window's
// settings. The results are then read from lista, the database, the scripted message boxes or the
// registry. Tests of saved settings replace lista with a new one and open another window, so what
// comes back can only come from storage.
class WykazKontrahentow : public WykazOknaTest<TDmTRVListaKontrahentow, TFmTRVWykazKontrahentow> {
protected:
  void SetUp() override {
    BezUzytkownikaIBazyZSrodowiska();
    WykazOknaTest::SetUp();
    // The rows are chosen so that the filters cut differently. Alfa, Beta and Gamma are active
    // suppliers, Beta is also a recipient, Gamma has a card number, Delta is a producer and Inny
    // has no kind at all. Beta and Inny are not regular (Staly 0). Dawny is inactive, so an
    // unfiltered list shows six of the seven.
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca, Odbiorca, Producent, KodKarty, Miasto, Staly, Aktywny) "
        "values "
        "(1, 'Alfa', 1, 0, 0, '', 'Kraków', 1, 1),"
        "(2, 'Beta', 1, 1, 0, '', 'Warszawa', 0, 1),"
        "(3, 'Gamma', 1, 0, 0, '123', 'Warszawa', 1, 1),"
        "(4, 'Delta', 0, 0, 1, '', 'Kraków', 1, 1),"
        "(5, 'Sklep', 0, 0, 0, '', 'Kraków', 1, 1),"
        "(6, 'Inny', 0, 0, 0, '', 'Kraków', 0, 1),"
        "(7, 'Dawny', 1, 0, 0, '', 'Kraków', 1, 0)");
    // Contractor 5 is a shop through this row; none of its own kind columns is set.
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (5, 1)");
    UtworzWykazy();
    // The list works on wykazy, so UtworzWykazy has to come first.
    lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  }
  // Shows the window modally with the person's turn, then saves its settings.
  int Pokaz(TFmTRVWykazKontrahentow* okno, std::function<void(TFmTRVWykazKontrahentow*)> krok) {
    return PokazIZapiszUstawienia(script, okno, krok);
  }
  static TMStatusButton* Przycisk(TFmTRVWykazKontrahentow* okno, const char* nazwa) {
    return okno->StatBar->FindButton(nazwa);
  }
  // The ids of the list's rows, in id order (the window sorts by name).
  std::vector<int> Idy() {
    // Sorting hides the window's own order; a test about the order calls IdyListy directly.
    std::vector<int> idy = IdyListy(lista.get());
    std::sort(idy.begin(), idy.end());
    return idy;
  }
  // The member hides the function of the same name, so the qualified name is needed to reach the
  // one that takes the database.
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
};

TEST_F(WykazKontrahentow, CaptionsByKindModeAndContext) {
  // The mode picks the wording: 0 gives the plain title, 1 and 2 ask for one contractor in the
  // singular, 3 and 5 ask in the plural. Kind 9, which matches none of the others, still gets a
  // general caption and finds nothing.
  const struct {
    int rodzaj;
    std::uint8_t tryb;
    const char* tytul;
  } przypadki[] = {{0, 0, "Kontrahenci / znaleziono: 6"},
                   {1, 1, "Wybierz dostawcę / znaleziono: 3"},
                   {1, 2, "Wybierz dostawcę / znaleziono: 3"},
                   {2, 5, "Wybierz odbiorców / znaleziono: 2"},
                   {3, 0, "Stali klienci / znaleziono: 1"},
                   {4, 3, "Wybierz producentów / znaleziono: 1"},
                   {5, 1, "Wybierz sklep / znaleziono: 1"},
                   {9, 5, "Wybierz kontrahentów / znaleziono: 0"}};
  for (const auto& p : przypadki) {
    // The kind is set before the window is made, so the caption and the count are already right
    // when it opens.
    lista->UstawRodzaj(static_cast<std::uint8_t>(p.rodzaj));
    auto okno = Okno(p.tryb);
    EXPECT_EQ(okno->GetCaption(), p.tytul) << p.rodzaj << " " << int(p.tryb);
    AnsiString nazwa;
    okno->GetNazweWykazu(nazwa);
    EXPECT_EQ(nazwa, "Kontrahenci");
  }
  // The context text filters by name and shows in the caption.
  lista->UstawRodzaj(1);
  // All three suppliers have an "a" in their names, so the count stays at 3 and the difference is
  // the quoted text in the caption.
  lista->FiltrNazwa = "a";
  auto okno = Okno(1);
  EXPECT_EQ(okno->GetCaption(), "Wybierz dostawcę \"a\" / znaleziono: 3");
  okno->UstawTytul(false);
  EXPECT_EQ(okno->GetCaption(), "Kontrahenci");
  // Both sizes asked for are below the minimum, so what is read back is the minimum itself: the
  // right edge of CbPozostali plus 6 for the width, and 300 for the height.
  okno->SetBounds(0, 0, 300, 100);
  // At least 750, and wide enough for the row of filters.
  EXPECT_GE(okno->GetWidth(), 750);
  EXPECT_EQ(okno->GetWidth(), okno->CbPozostali->GetLeft() + okno->CbPozostali->GetWidth() + 6);
  EXPECT_EQ(okno->GetHeight(), 300);
}

TEST_F(WykazKontrahentow, TheContextCommandEditsTheNameFilter) {
  lista->UstawRodzaj(1);
  auto okno = Okno(1);
  Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
    // The step for the inner dialog has to be waiting before F9 opens it, because the key press
    // returns after that dialog has closed.
    NaNastepnymOknie<TFmTRVFiltrNazwyTowaru>(script, [](auto* d) {
      EXPECT_EQ(d->EdFragment->GetText(), "");
      d->EdFragment->SetText("mm");
      PressKey(d, VK_F2);
    });
    PressKey(o, VK_F9);
  });
  EXPECT_EQ(lista->FiltrNazwa, "mm");
  EXPECT_EQ(okno->GetCaption(), "Wybierz dostawcę \"mm\" / znaleziono: 1");
  // Of the suppliers, Gamma alone contains "mm".
  EXPECT_EQ(Idy(), (std::vector<int>{3}));
}

TEST_F(WykazKontrahentow, KindKeysToggleTheirFiltersOnlyFromTheGrid) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    EXPECT_TRUE(o->CbDostawcy->GetChecked());
    PressKey(o, VK_F7, TShiftState{ssShift});
    EXPECT_FALSE(lista->FiltrDostawcy);
    EXPECT_FALSE(o->CbDostawcy->GetChecked());
    // The kinds are joined by "or": a contractor stays while one of its kinds is switched on.
    // Without suppliers Alfa drops out, Beta stays as a recipient and Gamma through its card
    // number.
    EXPECT_EQ(Idy(), (std::vector<int>{2, 3, 4, 5, 6}));
    PressKey(o, VK_F5);
    EXPECT_TRUE(lista->TylkoStali);
    EXPECT_TRUE(o->CbTylkoStali->GetChecked());
    // The regular switch is joined by "and": it takes away 2 and 6, whose Staly is 0, whatever
    // their kinds.
    EXPECT_EQ(Idy(), (std::vector<int>{3, 4, 5}));
    // F5 while a filter control has the focus does nothing.
    o->AktywujKontrolke(o->CbKarty);
    PressKey(o, VK_F5);
    EXPECT_TRUE(lista->TylkoStali);
    // A click on a check box filters at once.
    o->AktywujKontrolke(o->GrDane);
    Click(o->CbSklepy);
    EXPECT_FALSE(lista->FiltrSklepy);
    // Contractor 5 was listed as a shop and nothing else, so it goes.
    EXPECT_EQ(Idy(), (std::vector<int>{3, 4}));
  });
}

TEST_F(WykazKontrahentow, TheActivityFilterOnlyWhereTheListAllowsIt) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
    // Item 0 shows the active contractors, 1 the inactive ones and 2 both, which here means 6, 1
    // and 7 rows.
    EXPECT_EQ(o->CbFiltrAktywni->GetItemIndex(), 0);
    WybierzWPolu(o, o->CbFiltrAktywni, 1);
    EXPECT_EQ(lista->FiltrAktywni, 1);
    EXPECT_EQ(Idy(), (std::vector<int>{7}));
    WybierzWPolu(o, o->CbFiltrAktywni, 2);
    EXPECT_EQ(lista->FiltrAktywni, 2);
    EXPECT_EQ(Idy().size(), 7u);
  });
  // The first window left the list at 2. It is put back so that the last check, which expects 0,
  // can show that the blocked combo box changed nothing.
  lista->FiltrAktywni = 0;
  // Set before the window is made, which takes the state of its controls from the list.
  lista->FiltrAktywniDostepny = false;
  auto zablokowane = Okno(0);
  Pokaz(zablokowane.get(), [this](TFmTRVWykazKontrahentow* o) {
    EXPECT_FALSE(o->CbFiltrAktywni->GetEnabled());
    EXPECT_FALSE(o->LblFiltrAktywni->GetEnabled());
    // F6 leads to the activity filter; with the filter blocked the focus stays in the grid.
    PressKey(o, VK_F6);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    WybierzWPolu(o, o->CbFiltrAktywni, 1);
    EXPECT_EQ(lista->FiltrAktywni, 0);
  });
}

TEST_F(WykazKontrahentow, SwitchesAreKeptPerUserAndKindsOnlyWithSetting53) {
  {
    auto okno = Okno(0);
    Pokaz(okno.get(), [](TFmTRVWykazKontrahentow* o) {
      // F5 switches the regular contractors on and Shift+F8 switches the producers off. Pokaz then
      // saves, but without setting 53 the first of the two alone reaches the registry.
      PressKey(o, VK_F5);
      PressKey(o, VK_F8, TShiftState{ssShift});
    });
  }
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Kontrahenci"));
  int w = -1;
  EXPECT_TRUE(r.TryReadInteger("TylkoStaleKontakty", w));
  EXPECT_EQ(w, 1);
  EXPECT_FALSE(r.ValueExists("FiltrProducenci"));
  r.CloseKey();

  // A new list of another kind opens with the saved switch and its own kinds.
  lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  lista->UstawRodzaj(1);
  auto okno = Okno(1);
  EXPECT_TRUE(lista->TylkoStali);
  EXPECT_TRUE(lista->FiltrDostawcy);
  EXPECT_FALSE(lista->FiltrProducenci);
  // Suppliers by the list's own kind and regular by the saved switch: Beta is not regular, and
  // Dawny is inactive.
  EXPECT_EQ(Idy(), (std::vector<int>{1, 3}));

  // With setting 53 the kinds are saved and read back.
  wykazy->GetParam(53, true)->SetAsInteger(1);
  // The list of kind 1 had suppliers on and the rest off; the key adds producers. That is why both
  // are stored as 1 and the shops as 0.
  Pokaz(okno.get(), [](TFmTRVWykazKontrahentow* o) { PressKey(o, VK_F8, TShiftState{ssShift}); });
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Kontrahenci"));
  for (const char* nazwa : {"FiltrDostawcy", "FiltrProducenci"}) {
    EXPECT_TRUE(r.TryReadInteger(nazwa, w)) << nazwa;
    EXPECT_EQ(w, 1) << nazwa;
  }
  EXPECT_TRUE(r.TryReadInteger("FiltrSklepy", w));
  EXPECT_EQ(w, 0);
  r.CloseKey();
  lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  auto drugie = Okno(0);
  EXPECT_TRUE(lista->FiltrProducenci);
  EXPECT_FALSE(lista->FiltrSklepy);
  // The new list has kind 0 and would show every kind, but the saved ones leave regular suppliers
  // and producers: 1, 3 and 4.
  EXPECT_EQ(Idy(), (std::vector<int>{1, 3, 4}));

  // A list whose creator keeps its filters ignores the saved ones.
  lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  // Has to be set before Okno, where the saved filters would be taken over. The registry now holds
  // regular on and shops off, and neither reaches this list.
  lista->FiltryZOkna = false;
  lista->UstawRodzaj(5);
  auto sklepy = Okno(1);
  EXPECT_FALSE(lista->TylkoStali);
  EXPECT_EQ(Idy(), (std::vector<int>{5}));
}

TEST_F(WykazKontrahentow, AddingByRightAndKind) {
  auto okno = Okno(1);
  // Each kind has a right of its own: 82 for kind 1, 83 for 2, 84 for 3, 81 for 4 and 85 for 5. In
  // the list of all kinds 85 or 86 is enough, while 82 is not. Rights 14 and 15 are tried with
  // kinds 0 and 3 and allow both.
  const struct {
    std::vector<int> prawa;
    int rodzaj;
    bool moze;
  } przypadki[] = {{{}, 1, false},   {{82}, 1, true},  {{82}, 0, false}, {{82}, 2, false}, {{14}, 0, true},
                   {{15}, 3, true},  {{83}, 2, true},  {{84}, 3, true},  {{81}, 4, true},  {{85}, 5, true},
                   {{86}, 0, true},  {{85}, 0, true},  {{86}, 1, false}, {{85}, 4, false}};
  for (const auto& p : przypadki) {
    Prawa(p.prawa);
    // One window serves all the cases, so CzyMoznaDodac has to look at the current rights and kind
    // on each call and must not keep an earlier answer.
    lista->Rodzaj = static_cast<std::uint8_t>(p.rodzaj);
    EXPECT_EQ(okno->CzyMoznaDodac(), p.moze) << p.rodzaj;
  }
  // With the contractor's form there is something to add, clone and open.
  Pokaz(okno.get(), [](TFmTRVWykazKontrahentow* o) {
    // The loop ends with right 85 and kind 4, where adding is refused: the buttons stay visible
    // even without the right.
    for (const char* nazwa : {"Ins", "Szczegoly"}) EXPECT_TRUE(Przycisk(o, nazwa)->GetVisible()) << nazwa;
  });
}

TEST_F(WykazKontrahentow, DeleteAndRestoreAskFirstAndNeedRight14) {
  // Both active and inactive rows are listed. With active ones alone the deleted row would leave
  // the list at the refresh and there would be nothing to restore.
  lista->FiltrAktywni = 2;
  Prawa({15});
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
    ASSERT_TRUE(lista->Znajdz(2, -1));
    // Znajdz moves the list's row from outside the window, so the buttons have to be brought up to
    // date by hand.
    o->UstawStan();
    EXPECT_FALSE(o->CzyMoznaUsunac());
    EXPECT_FALSE(Przycisk(o, "Del")->GetEnabled());
  });
  Prawa({14});
  Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
    ASSERT_TRUE(lista->Znajdz(2, -1));
    o->UstawStan();
    EXPECT_TRUE(o->CzyMoznaUsunac());
    EXPECT_FALSE(o->CzyMoznaPrzywrocic());
    EXPECT_EQ(Przycisk(o, "Del")->GetText(), "Usuń");
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 2"), 1);
    UsunKlawiszemDel(script, o, {IDYES});
    // Deleting clears Aktywny and keeps the row, which is what makes a restore possible.
    EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 2"), 0);
    // The refresh keeps the row, now inactive: restore is offered.
    ASSERT_EQ(lista->GetId(), 2);
    EXPECT_FALSE(o->CzyMoznaUsunac());
    EXPECT_TRUE(o->CzyMoznaPrzywrocic());
    // An inactive row carries icon 11 with mask 0; after the restore the mask is -1.
    int obraz = 0, maska = 0;
    o->GetIkony(obraz, maska);
    EXPECT_EQ(obraz, 11);
    EXPECT_EQ(maska, 0);
    // The same key restores when the current row is inactive.
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = 2"), 1);
    o->GetIkony(obraz, maska);
    EXPECT_EQ(maska, -1);
  });
  ASSERT_EQ(script.boxes.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_THAT(script.boxes[i], Komunikat("Kontrahenci", "Czy na pewno chcesz usunąć tego kontrahenta ?", IDNO));
    EXPECT_EQ(script.boxes[i].Icon, static_cast<UINT>(MB_ICONQUESTION));
  }
  EXPECT_EQ(script.boxes[2].Text, "Czy na pewno chcesz przywrócić tego kontrahenta ?");
  // One entry for the delete and one for the restore; the attempt answered with No leaves none.
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Id = 2"), 2);
}

// Delete and restore by the Delete key, by the row menu and by the menu's
// handler: No changes nothing, and without right 14 nothing is asked or done.
TEST_F(WykazKontrahentow, EveryWayToDeleteOrRestoreAsksAndChecksTheRight) {
  lista->FiltrAktywni = 2;
  enum class Droga { Klawisz, MenuWiersza, Polecenie };
  struct Przypadek {
    const char* opis;
    int id;  // 2 is active, 7 is not
    std::vector<int> prawa;
    Droga droga;
    int odpowiedz;  // 0: no question expected
    int aktywnyPo;
  };
  const Przypadek przypadki[] = {
      {"delete by key, No", 2, {14}, Droga::Klawisz, IDNO, 1},
      {"delete by the row menu, No", 2, {14}, Droga::MenuWiersza, IDNO, 1},
      {"delete by the row menu, Yes", 2, {14}, Droga::MenuWiersza, IDYES, 0},
      {"delete by key without right 14", 2, {15, 81, 82, 83, 84, 85}, Droga::Klawisz, 0, 1},
      {"delete by the menu's command without right 14", 2, {15}, Droga::Polecenie, 0, 1},
      {"restore by key, No", 7, {14}, Droga::Klawisz, IDNO, 0},
      {"restore by the row menu, Yes", 7, {14}, Droga::MenuWiersza, IDYES, 1},
      {"restore by key without right 14", 7, {15}, Droga::Klawisz, 0, 0},
      {"restore by the menu's command without right 14", 7, {15}, Droga::Polecenie, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const bool usun = p.id == 2;
    // The database is shared by the rounds, so the starting state is set each time. The third
    // case, for example, leaves contractor 2 inactive and the fourth needs it active.
    baza->ExecSQL("update Kontrahent set Aktywny = " + std::string(usun ? "1" : "0") +
                  " where KontrId = " + std::to_string(p.id));
    Prawa(p.prawa);
    // Forgets the boxes of the previous round, so the count below belongs to this case.
    script.Clear();
    auto okno = Okno(0);
    Pokaz(okno.get(), [&](TFmTRVWykazKontrahentow* o) {
      ASSERT_TRUE(lista->Znajdz(p.id, -1));
      o->UstawStan();
      // An answer is queued just where a question is expected. A missing question leaves the
      // answer unused for VerifyAllUsed, and an unexpected one shows in the count of boxes.
      if (p.odpowiedz) script.AnswerBox(p.odpowiedz);
      switch (p.droga) {
        case Droga::Klawisz: PressKey(o, VK_DELETE); break;
        case Droga::MenuWiersza: {
          // The choice is queued before the click, because the click opens the menu.
          script.ChoosePopup(usun ? "Usuń" : "Przywróć");
          const TRect r = o->GrDane->CellRect(0, o->GrDane->GetSelRow());
          // Five pixels into the first cell and halfway down the selected row, so the menu opens
          // for the row found above.
          RightClickAt(o->GrDane, r.Left + 5, (r.Top + r.Bottom) / 2);
          break;
        }
        case Droga::Polecenie:
          // Calling the handler goes past the menu and the state of its items, so the refusal has
          // to come from the handler itself.
          if (usun)
            o->PMIUsunClick(o->PMIUsun);
          else
            o->PMIPrzywrocClick(o->PMIPrzywroc);
          break;
      }
      // Lets messages still waiting be handled while the window is open and the answers are in
      // place.
      Application->ProcessMessages();
    });
    ASSERT_EQ(script.boxes.size(), p.odpowiedz ? 1u : 0u);
    if (p.odpowiedz) {
      EXPECT_EQ(script.boxes[0].Text, usun ? "Czy na pewno chcesz usunąć tego kontrahenta ?"
                                           : "Czy na pewno chcesz przywrócić tego kontrahenta ?");
      // No is the default button, so a hasty Enter changes nothing.
      EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
    }
    EXPECT_EQ(Liczba("select Aktywny from Kontrahent where KontrId = " + std::to_string(p.id)), p.aktywnyPo);
    script.VerifyAllUsed();
  }
}

// The window with realistic Polish contractors: every text fits.
TEST_F(WykazKontrahentow, TheWindowShowsItsTextsWhole) {
  baza->ExecSQL("update Kontrahent set Nazwa = 'Przedsiębiorstwo Handlowo-Usługowe „Żurawiński i Syn” sp. z o.o.' "
                "where KontrId = 1");
  Prawa({14});
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazKontrahentow* o) { CheckWindow(o, "wykaz_kontrahentow"); });
}

// Long names take the width the other columns leave, until the person
// gives the column a width of their own.
TEST_F(WykazKontrahentow, TheNameTakesTheFreeWidthUntilAWidthIsStored) {
  auto okno = Okno(0);
  TMSection* nazwa = okno->Header->GetSections()->Find("Nazwa");
  ASSERT_NE(nazwa, nullptr);
  // The sum of the other shown columns; hidden ones take no width and are left out.
  int reszta = 0;
  for (int c = 0; c < okno->Header->GetActiveSectionCount(); ++c)
    if (okno->Header->GetActiveSections(c) != nazwa) reszta += okno->Header->GetActiveSections(c)->GetSize();
  EXPECT_GT(nazwa->GetSize(), 250);
  // The name gets the client width less the scroll bar, 4 pixels and the other columns. With a
  // client width of 800, a bar of 17 and 400 for the others it would be 379.
  EXPECT_EQ(nazwa->GetSize() + reszta, okno->GetClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - 4);
  nazwa->SetSize(300);
  // The window is not run through Pokaz here, so its settings are saved directly; the second
  // window then keeps 300 and does not stretch the column.
  okno->ZapiszUstawieniaWykazu();
  auto drugie = Okno(0);
  EXPECT_EQ(drugie->Header->GetSections()->Find("Nazwa")->GetSize(), 300);
}

TEST_F(WykazKontrahentow, SuppliersOfAGoodsItem) {
  Prawa({14, 15});
  baza->ExecSQL("insert into Towar (TowId, Nazwa) values (42, 'Mleko')");
  baza->ExecSQL("insert into Dostawca (KontrId, TowId, CenaZak) values (1, 42, 2.5), (3, 42, 2.7)");
  // Set before the window is made. Contractors 1 and 3 have an offer for item 42, which gives the
  // count of 2 in the caption.
  lista->FiltrTowId = 42;
  auto okno = Okno(0);
  EXPECT_EQ(okno->GetCaption(), "Dostawcy towaru Mleko / znaleziono: 2");
  // Rights 14 and 15 are held, so it is the goods filter that takes these commands away.
  EXPECT_FALSE(okno->CzyUsuwanie());
  EXPECT_FALSE(okno->CzyPrzywracanie());
  EXPECT_FALSE(okno->CzyDodawanie());
  AnsiString t1, t2, nazwa;
  EXPECT_TRUE(okno->GetTytulyWydruku(t1, t2, nazwa));
  EXPECT_EQ(t1, "Lista kontrahentów");
  // The second title names the kind of the list and stays empty for kind 0.
  EXPECT_EQ(t2, "");

  lista->BezDostawcowTowaru = true;
  // There is no item 99: the caption falls back to the id, and one exception is expected from the
  // refresh. Nobody supplies the item, so all six active contractors are listed.
  lista->FiltrTowId = 99;
  okno->Odswiez(true);
  EXPECT_EQ(okno->GetCaption(), "Kontrahenci bez dostawców towaru id = 99 / znaleziono: 6");
  EXPECT_EQ(TakeExceptions().size(), 1u);

  // -1 switches the goods filter off, and the same window offers deleting again.
  lista->FiltrTowId = -1;
  lista->UstawRodzaj(4);
  EXPECT_TRUE(okno->CzyUsuwanie());
  EXPECT_TRUE(okno->GetTytulyWydruku(t1, t2, nazwa));
  EXPECT_EQ(t2, "Producenci");
}

TEST_F(WykazKontrahentow, TypingSearchesTheNameColumn) {
  auto okno = Okno(1);
  Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
    EXPECT_EQ(lista->Sortowanie, "Nazwa");
    TypeText(o, "ga");
    EXPECT_EQ(o->TekstWyszukiwania, "ga");
    // The search takes "ga" for Gamma, so letter case does not matter.
    EXPECT_EQ(lista->GetId(), 3);
  });
  EXPECT_TRUE(okno->CzyKolumnaWyszukiwania("nip"));
  EXPECT_FALSE(okno->CzyKolumnaWyszukiwania("Adres"));
}

TEST_F(WykazKontrahentow, TheListExportsWithItsTitlesAndShownColumns) {
  baza->ExecSQL("update Kontrahent set NIP = '123-45' where KontrId = 3");
  lista->UstawRodzaj(1);
  auto okno = Okno(0);
  const std::string plik = tmp.File("dostawcy.txt");
  Pokaz(okno.get(), [&](TFmTRVWykazKontrahentow* o) {
    // The menu choice and the file name are both queued before F4, which starts the export and
    // asks for them in this order.
    script.ChoosePopup("Eksport do pliku TXT");
    script.AcceptFile(plik);
    PressKey(o, VK_F4);
  });
  // The kind follows the title after a slash, the columns are separated by tabs and the rows come
  // by name. An empty cell keeps its tab: Alfa has neither a short name nor a NIP, so two tabs
  // follow it.
  EXPECT_EQ(ReadFile(plik), "Lista kontrahentów / Dostawcy\r\nNazwa\tSkrót\tNIP\r\nAlfa\t\t\r\nBeta\t\t\r\n"
                            "Gamma\t\t123-45\r\n\t\t\r\n");  // an empty summary line
}

TEST_F(WykazKontrahentow, ParameterColumnsAreSelectedOnlyWhileShown) {
  // The blanks around "Region" check that the title is trimmed. Parameter 9, the one with Wymagany
  // set, gets no column below.
  baza->ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (3, 1, ' Region ', 0), "
                "(8, 0, 'Format', 0), (9, 2, 'Inny rodzaj', 1)");
  baza->ExecSQL("insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (31, 3, 0, 'Północ')");
  baza->ExecSQL("insert into KthWartosc (KontrId, KPWId) values (5, 31)");
  auto okno = Okno(0);
  // A parameter's column is named KPWTekst followed by its id, here 3.
  TMSection* region = okno->Header->FindSection("KPWTekst3");
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->GetTitle(), "Region");
  EXPECT_FALSE(region->GetActive());
  EXPECT_NE(okno->Header->FindSection("KPWTekst8"), nullptr);
  EXPECT_EQ(okno->Header->FindSection("KPWTekst9"), nullptr);
  EXPECT_EQ(lista->KolumnyParametrow->GetCount(), 0);
  region->SetActive(true);
  // Showing the column is not enough: the refresh builds the query again, and KPWTekst3 is a field
  // of it from then on.
  okno->Odswiez(true);
  ASSERT_EQ(lista->KolumnyParametrow->GetCount(), 1);
  EXPECT_EQ(lista->KolumnyParametrow->GetValues(0), 3);
  ASSERT_TRUE(lista->Znajdz(5, -1));
  EXPECT_EQ(lista->Query->FieldByName("KPWTekst3")->GetAsString(), "Północ");
}

TEST_F(WykazKontrahentow, AStoredSortByAShownParameterColumnComesBack) {
  baza->ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (3, 0, 'Region', 0)");
  baza->ExecSQL("insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (31, 3, 0, 'Północ'), "
                "(32, 3, 1, 'Południe')");
  baza->ExecSQL("insert into KthWartosc (KontrId, KPWId) values (5, 31), (2, 32)");
  {
    auto okno = Okno(0);
    Pokaz(okno.get(), [this](TFmTRVWykazKontrahentow* o) {
      TMSection* region = o->Header->FindSection("KPWTekst3");
      region->SetActive(true);
      o->Odswiez(true);
      // The first click sorts by the column and the second turns the order round.
      o->HeaderSectionClick(o->Header, region, mbLeft, {});
      o->HeaderSectionClick(o->Header, region, mbLeft, {});
      EXPECT_EQ(lista->Sortowanie, "KPWTekst3");
      EXPECT_FALSE(lista->Rosnaco);
    });
  }
  // Reopened: by the values' order descending (Południe 1, Północ 0), the
  // contractors without a value last, each group by id.
  lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  auto okno = Okno(0);
  EXPECT_EQ(lista->Sortowanie, "KPWTekst3");
  EXPECT_FALSE(lista->Rosnaco);
  // The values' Kolejnosc decides, not their text: by text descending, Północ would put 5 before
  // 2. Idy would sort the ids and hide this.
  EXPECT_EQ(IdyListy(lista.get()), (std::vector<int>{2, 5, 1, 3, 4, 6}));
  ASSERT_EQ(lista->KolumnyParametrow->GetCount(), 1);

  // A sort stored for a column that is hidden gives way to the first column.
  {
    TRegistry r;
    // Opened without creating it: the key has to be there already from the settings saved above.
    ASSERT_TRUE(r.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Kontrahenci\\KPWTekst3", false));
    r.WriteInteger("Active", 0);
  }
  lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  auto ukryta = Okno(0);
  EXPECT_EQ(lista->Sortowanie, "Nazwa");
  // The stored descending direction is dropped together with the column.
  EXPECT_TRUE(lista->Rosnaco);
  EXPECT_EQ(lista->KolumnyParametrow->GetCount(), 0);
}

TEST_F(WykazKontrahentow, PickOneOrAllAnswersAll) {
  lista->UstawRodzaj(1);
  bool wszystko = false;
  int id = -1;
  // The step is queued first, because WybierzZWyszukaniem returns after the window has closed.
  script.OnModal([](TCustomForm* f) {
    EXPECT_NE(dynamic_cast<TFmTRVWykazKontrahentow*>(f), nullptr);
    PressKey(f, VK_F3);
  });
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszyscy dostawcy", nullptr, &id));
  EXPECT_TRUE(wszystko);
  script.OnModal([](TCustomForm* f) {
    EXPECT_EQ(dynamic_cast<TFmTRVWykazKontrahentow*>(f)->GetCaption(), "Wybierz dostawcę / znaleziono: 3");
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszyscy dostawcy", nullptr, &id));
  // The flag was still true from the first call, so this shows that picking one contractor clears
  // it.
  EXPECT_FALSE(wszystko);
  // F2 takes the current row, which on opening is the first by name: Alfa.
  EXPECT_EQ(id, 1);
}

}  // namespace
