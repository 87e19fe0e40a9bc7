// The users window over a small database: its look, the filter keys that
// act only from the grid, the shop filter of a chain's head office, the
// administrator right of add, delete and restore, and their questions.
#include "admin/Dtrvliuz.h"
#include "admin/Ftrvfmuz.h"
#include "admin/Ftrvwyuz.h"
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/IdyListy.h"
#include "tests/support/Komunikat.h"
#include "tests/support/PokazWykazu.h"
#include "tests/support/PrawaUzytkownika.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WyborWPolu.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The fixture sets up six users, two shops and a wholesaler, with one user linked to either shop.
// The tests open the window over the shared list module lista, drive it by keys and scripted
// answers, and then check both the window and the ids left in lista. User 4 is the only inactive
// one, so an unfiltered list of active users is 1, 2, 3, 5, 6.
class WykazUzytkownikow : public WykazOknaTest<TDmTRVListaUzytkownikow, TFmTRVWykazUzytkownikow> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    // User 1 is there already and is the one logged in, so he is updated, not inserted.
    baza->ExecSQL("update Uzytkownik set NrKasjera = 1 where UzId = 1");
    baza->ExecSQL(
        "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values "
        "(2, 'kasia', 'Katarzyna Wójcik', 1, 12), (3, 'marek', 'Marek Nowak', 1, 5), "
        "(4, 'piotr', 'Piotr Kowalczyk', 0, 2), (5, 'janek', 'Jan Lis', 1, 9), (6, 'ewa', 'Ewa Mazur-Dąbrowska', 1, 3)");
    // These rows decide who passes the kind filter: 2 and 6 have only 57, while 3, 4 and 5 have
    // 60.
    baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (2, 57), (3, 60), (3, 18), (4, 60), (5, 60), (6, 57)");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (21, 'Sklep Żabka Kraków', 1), "
                  "(22, 'Sklep Bałtyk Gdańsk', 1), (23, 'Hurtownia Ogólna', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (21, 1), (22, 2)");
    // User 5 belongs to shop 21 and user 6 to shop 22; the others have no shop, which the sixth
    // kind relies on.
    baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (21, 5, 1, 1), (22, 6, 1, 1)");
    UtworzWykazy();
    // The module takes wykazy, so it is made after UtworzWykazy.
    lista = MakeDataModule<TDmTRVListaUzytkownikow>(nullptr, false, wykazy.get());
  }
  // Call it before Okno: the number of kinds and the shop controls checked after opening depend on
  // it.
  void CentralaSieci() {
    wykazy->CentralaSieci = true;
    wykazy->IloscSklepowWSieci = 2;
  }
  // The steps run as a callback on the window, so a failed ASSERT inside krok ends the callback
  // and not the test.
  int Pokaz(TFmTRVWykazUzytkownikow* okno, std::function<void(TFmTRVWykazUzytkownikow*)> krok) {
    return PokazIZapiszUstawienia(script, okno, krok);
  }
  // Sorted by id, the expected lists do not depend on the logins; by login ewa (6) would come
  // before janek (5).
  std::vector<int> Idy() {
    std::vector<int> idy = IdyListy(lista.get());
    // The window sorts by login.
    std::sort(idy.begin(), idy.end());
    return idy;
  }
  void Prawa(const std::vector<int>& prawa) { PrawaZalogowanego(*baza, prawa); }
};

TEST_F(WykazUzytkownikow, ItsLookAtAChainsHeadOffice) {
  CentralaSieci();
  // Set before the window exists, to show that the window takes over a filter already in the list:
  // its shop id, shop name and count.
  lista->UstawFiltrSklepu(22);
  auto okno = Okno(0);
  // Only user 6 is linked to shop 22.
  EXPECT_EQ(okno->GetCaption(), "Użytkownicy programu / znaleziono: 1");
  EXPECT_EQ(okno->CbFiltrKtorzy->GetItems()->GetCount(), 6);
  EXPECT_EQ(okno->CbFiltrKtorzy->GetItems()->Get(5), "nie przypisani do sklepu");
  EXPECT_EQ(okno->WybranySklepId, 22);
  EXPECT_EQ(okno->EdSklep->GetText(), "Sklep Bałtyk Gdańsk");
  EXPECT_TRUE(okno->EdSklep->GetVisible());
  // With the filter off and the list refreshed, the window is checked with the five active users
  // in it.
  lista->WylaczFiltrSklepu();
  okno->Header->FindSection("NrKasjera")->SetActive(true);
  okno->Odswiez(true);
  Pokaz(okno.get(), [](TFmTRVWykazUzytkownikow* o) { CheckWindow(o, "WykazUzytkownikow"); });
  // The columns of the window and their titles.
  std::vector<std::string> kolumny;
  for (int i = 0; i < okno->Header->GetSections()->GetCount(); ++i)
    kolumny.push_back(okno->Header->GetSections()->GetSections(i)->GetTitle());
  EXPECT_EQ(kolumny, (std::vector<std::string>{"Id", "Identyfikator", "Nazwisko", "Nr kasjera"}));
  // Modes 1 and 2 ask for one user, mode 5 for several, so its title is in the plural.
  const struct {
    std::uint8_t tryb;
    const char* tytul;
  } tytuly[] = {{1, "Wybierz użytkownika / znaleziono: 5"},
                {2, "Wybierz użytkownika / znaleziono: 5"},
                {5, "Wybierz użytkowników / znaleziono: 5"}};
  for (const auto& t : tytuly) EXPECT_EQ(Okno(t.tryb)->GetCaption(), t.tytul);
}

TEST_F(WykazUzytkownikow, FilterKeysActOnlyFromTheGridAndTheSameValueDoesNotRefresh) {
  auto okno = Okno(0);
  EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3, 5, 6}));
  // Outside a head office there are five kinds and no shop controls.
  EXPECT_EQ(okno->CbFiltrKtorzy->GetItems()->GetCount(), 5);
  EXPECT_FALSE(okno->EdSklep->GetVisible());
  EXPECT_FALSE(okno->SbFiltrGrupa->GetVisible());
  Pokaz(okno.get(), [this](TFmTRVWykazUzytkownikow* o) {
    // The filter keys work from the grid, so the steps below depend on the focus starting there.
    ASSERT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    // F12 from the grid: only users working at tills (none has a document).
    PressKey(o, VK_F12);
    EXPECT_TRUE(lista->TylkoPracujacyNaVentro7);
    EXPECT_TRUE(o->CbTylkoPracujacyNaVentro7->GetChecked());
    EXPECT_EQ(lista->GetIlosc(), 0);
    // The same key switches the filter off again, and the five users come back.
    PressKey(o, VK_F12);
    EXPECT_FALSE(lista->TylkoPracujacyNaVentro7);
    EXPECT_EQ(lista->GetIlosc(), 5);
    // F6 opens the active/deleted list; F5 and F12 do nothing while it has the focus.
    PressKey(o, VK_F6);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbFiltrAktywni);
    EXPECT_TRUE(o->CbFiltrAktywni->GetDroppedDown());
    // Closing the drop-down leaves the focus in the box, so the next two keys are still sent from
    // outside the grid.
    o->CbFiltrAktywni->SetDroppedDown(false);
    PressKey(o, VK_F12);
    EXPECT_FALSE(lista->TylkoPracujacyNaVentro7);
    PressKey(o, VK_F5);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbFiltrAktywni);
    // The value already set: no refresh (a user added meanwhile does not show), the grid gets the focus.
    baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) values (7, 'zosia', 'Zofia Kruk', 1)");
    // Index 0 is the value already in force. A refresh would have counted user 7 too and given 6.
    WybierzWPolu(o, o->CbFiltrAktywni, 0);
    EXPECT_EQ(lista->GetIlosc(), 5);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->GrDane);
    // Another value refreshes.
    WybierzWPolu(o, o->CbFiltrAktywni, 1);
    EXPECT_EQ(lista->FiltrAktywnych, 1);
    EXPECT_EQ(Idy(), (std::vector<int>{4}));
    // F5 is tried again, this time from the grid, where it does move to the list of kinds.
    o->AktywujKontrolke(o->GrDane);
    PressKey(o, VK_F5);
    EXPECT_EQ(o->GetAktywnaKontrolka(), o->CbFiltrKtorzy);
    o->CbFiltrKtorzy->SetDroppedDown(false);
    WybierzWPolu(o, o->CbFiltrKtorzy, 0);
    EXPECT_EQ(lista->FiltrKtorzy, 0);
    // User 4 has right 60 and so stays under kind 0.
    EXPECT_EQ(Idy(), (std::vector<int>{4}));
    WybierzWPolu(o, o->CbFiltrAktywni, 2);
    EXPECT_EQ(lista->FiltrAktywnych, 2);
    // Index 2 shows active and deleted users together. Kind 0 leaves out 2 and 6, who have just
    // 57, and also user 7, who was given no right.
    EXPECT_EQ(Idy(), (std::vector<int>{1, 3, 4, 5}));
    // Shift+F7 does nothing outside a head office (no window is asked for).
    o->AktywujKontrolke(o->GrDane);
    // No answer is scripted for a modal window here, so the key must not open one.
    PressKey(o, VK_F7, TShiftState{ssShift});
    EXPECT_FALSE(lista->FiltrSklepu);
  });
  script.VerifyAllUsed();
}

TEST_F(WykazUzytkownikow, TheShopPickFiltersAndItsCancelClearsTheFilter) {
  CentralaSieci();
  auto okno = Okno(0);
  EXPECT_EQ(okno->EdSklep->GetText(), "<nie wybrano>");
  Pokaz(okno.get(), [this](TFmTRVWykazUzytkownikow* o) {
    // The handler is set before the key, because the shop window runs modally inside PressKey.
    script.OnModal([](TCustomForm* f) {
      auto* sklepy = dynamic_cast<TFmTRVWykazKontrahentow*>(f);
      ASSERT_NE(sklepy, nullptr);
      // The shops only, without the wholesaler.
      EXPECT_EQ(sklepy->GetCaption(), "Wybierz sklep / znaleziono: 2");
      ASSERT_TRUE(sklepy->Lista->Znajdz(21, -1));
      f->SetModalResult(mrOk);
    });
    PressKey(o, VK_F7, TShiftState{ssShift});
    EXPECT_EQ(o->WybranySklepId, 21);
    EXPECT_EQ(o->EdSklep->GetText(), "Sklep Żabka Kraków");
    EXPECT_TRUE(lista->FiltrSklepu);
    // User 5 is the one linked to shop 21.
    EXPECT_EQ(Idy(), (std::vector<int>{5}));
    // Cancelling does not keep the earlier pick: the filter goes off, the shop id returns to 0 and
    // all active users are listed again. This time the window is opened by the button instead of
    // the key.
    script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    o->SbFiltrGrupa->Click();
    EXPECT_FALSE(lista->FiltrSklepu);
    EXPECT_EQ(o->WybranySklepId, 0);
    EXPECT_EQ(o->EdSklep->GetText(), "<nie wybrano>");
    EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3, 5, 6}));
    // The sixth kind: users assigned to no shop.
    WybierzWPolu(o, o->CbFiltrKtorzy, 5);
    // 5 and 6 have shops, and 4 is missing because the list still shows active users only.
    EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3}));
  });
  script.VerifyAllUsed();
}

TEST_F(WykazUzytkownikow, AddDeleteAndRestoreNeedTheAdministratorRight) {
  // The first and third cases have the same rights. They differ in ZarzUzytK, which alone is
  // enough to refuse all three actions.
  const struct {
    std::vector<int> prawa;
    bool centralaZarzadza;
    bool wolno;
  } przypadki[] = {{{0, 60}, false, true}, {{60, 57}, false, false}, {{0, 60}, true, false}};
  for (const auto& p : przypadki) {
    Prawa(p.prawa);
    wykazy->KontrolaCentralna->ZarzUzytK = p.centralaZarzadza;
    // Value 2 lists active and deleted users together, so that both user 2 and user 4 can be found
    // in one window.
    lista->FiltrAktywnych = 2;
    auto okno = Okno(0);
    ASSERT_TRUE(lista->Znajdz(2, -1));
    EXPECT_EQ(okno->CzyMoznaDodac(), p.wolno);
    EXPECT_EQ(okno->CzyMoznaUsunac(), p.wolno);
    // An active row is never restored.
    EXPECT_FALSE(okno->CzyMoznaPrzywrocic());
    ASSERT_TRUE(lista->Znajdz(4, -1));
    // A row already deleted cannot be deleted again, whatever the rights.
    EXPECT_FALSE(okno->CzyMoznaUsunac());
    EXPECT_EQ(okno->CzyMoznaPrzywrocic(), p.wolno);
    // The keys are pressed only where they are refused; in the allowed case they would bring up a
    // question and a form that have no scripted answer.
    if (!p.wolno) {
      // The keys are refused: no question, no window.
      Pokaz(okno.get(), [](TFmTRVWykazUzytkownikow* o) {
        PressKey(o, VK_DELETE);
        PressKey(o, VK_INSERT);
      });
    }
  }
  script.VerifyAllUsed();
}

TEST_F(WykazUzytkownikow, DeleteAndRestoreAskFirst) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazUzytkownikow* o) {
    ASSERT_TRUE(lista->Znajdz(3, -1));
    // Answering no must still show the question once and leave the row in place.
    UsunKlawiszemDel(script, o, {IDNO});
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Użytkownicy", "Czy na pewno chcesz usunąć tego użytkownika ?"));
    EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 3, 5, 6}));
    // The row is looked up again, so that the second attempt surely acts on user 3.
    ASSERT_TRUE(lista->Znajdz(3, -1));
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 5, 6}));
    // The logged-in user cannot delete himself: the error shows and the row stays.
    ASSERT_TRUE(lista->Znajdz(1, -1));
    // The question is answered yes here, so the refusal comes from the deletion itself and not
    // from the answer.
    UsunKlawiszemDel(script, o, {IDYES});
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2804");
    EXPECT_EQ(Idy(), (std::vector<int>{1, 2, 5, 6}));
    // Restoring among the deleted ones.
    WybierzWPolu(o, o->CbFiltrAktywni, 1);
    // User 3, deleted above, now stands beside 4, so deleting only made him inactive.
    EXPECT_EQ(Idy(), (std::vector<int>{3, 4}));
    ASSERT_TRUE(lista->Znajdz(4, -1));
    int obraz = -1, maska = -1;
    o->GetIkony(obraz, maska);
    EXPECT_EQ(obraz, 1);
    EXPECT_EQ(maska, 0);
    // The answer is queued before Przywroc, which asks its question during the call.
    script.AnswerBox(IDYES);
    ASSERT_TRUE(o->CzyMoznaPrzywrocic());
    o->Przywroc();
    EXPECT_EQ(script.boxes.back().Text, "Czy na pewno chcesz przywrócić tego użytkownika ?");
  });
  EXPECT_EQ(baza->GetUzId(), 1);
  TKMQuery q;
  // The result is read from the table itself, independently of the window and its filter.
  trvtest::Otworz(q, *baza, "select Aktywny from Uzytkownik where UzId = 4");
  EXPECT_EQ(q.GetField(0)->GetAsInteger(), 1);
  script.VerifyAllUsed();
}

TEST_F(WykazUzytkownikow, AddAndDetailsOpenTheUserForm) {
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazUzytkownikow* o) {
    // The handler closes the form with mrCancel, so this checks only that Insert opens it for a
    // new user.
    script.OnModal([](TCustomForm* f) {
      auto* fm = dynamic_cast<TFmTRVFormularzUzytkownika*>(f);
      ASSERT_NE(fm, nullptr);
      EXPECT_EQ(fm->GetCaption(), "Nowy użytkownik");
      f->SetModalResult(mrCancel);
    });
    PressKey(o, VK_INSERT);
    // F7 without Shift opens the details of the current row, so user 2 is made current first; his
    // id and name must then appear in the form.
    ASSERT_TRUE(lista->Znajdz(2, -1));
    script.OnModal([](TCustomForm* f) {
      auto* fm = dynamic_cast<TFmTRVFormularzUzytkownika*>(f);
      ASSERT_NE(fm, nullptr);
      EXPECT_EQ(fm->GetCaption(), "Użytkownik [2]");
      EXPECT_EQ(fm->EdNazwisko->GetText(), "Katarzyna Wójcik");
      f->SetModalResult(mrCancel);
    });
    PressKey(o, VK_F7);
  });
  script.VerifyAllUsed();
}

}  // namespace
