// The users of a shop at the chain's head office on a database built from
// schema/: reading the links, the shop tab's users line, the dialog driven
// through its keys and the user list window, and the links written only by a
// save of a shop whose users were read.
#include "admin/Ftrvwyuz.h"
#include "admin/Utrvuzsk.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Ftrvgzkp.h"
#include "contractors/Ftrvskuz.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/SklepyUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/WyborWPolu.h"

#include <gtest/gtest.h>

#include <string>

using namespace trvtest;

namespace {

// Checks a shop's users at three levels that must agree: the contractor module's list, the rows of
// the dialog's grid and the stored PowiazanieSklep rows. The link rows SetUp inserts decide the
// expected texts, so changing one of them changes several tests.
class SklepUzytkownicy : public SklepyUiTest {
protected:
  void SetUp() override {
    SklepyUiTest::SetUp();
    // Emptying the services hands back the earlier ones for TearDown. It has to come before the
    // install on the next line, or it would wipe what that installs.
    poprzednie = UstawUslugiUzytkownikowSklepu({});
    ZainstalujUzytkownikowSklepow();
    // Gdańsk: Kowalska and Nowak linked, Wiśniewski once linked; Kraków:
    // three users.
    baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny, Zmiana) values "
                  "(101, 21, 1, 1, 40000), (101, 22, 1, 1, 40000), (101, 23, 1, 0, 40000), "
                  "(102, 21, 1, 1, 40000), (102, 23, 1, 1, 40000), (102, 24, 1, 1, 40000), "
                  "(103, 24, 2, 1, 40000)");
    wykazy->CentralaSieci = true;
    Prawa({0});
    k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The module was made with the context object of the base fixture, so it is released before
    // the base tears down.
    k.reset();
    UstawUslugiUzytkownikowSklepu(poprzednie);
    SklepyUiTest::TearDown();
  }
  // One "user|active|rewritten" group for each link of kind 1. The links start with Zmiana 40000,
  // so the last column turns 1 only when a save stamped the row: "24|0|1" is a link switched off
  // by a save, "24|1|0" one left alone.
  std::string Powiazania(int sklepId) {
    return Wiersze("select Id, Aktywny, Zmiana > 40000 from PowiazanieSklep where Typ = 1 and SklepId = " +
                   std::to_string(sklepId) + " order by Id");
  }
  // The logins in the module's own order, which the tests compare, so nothing is sorted here. This
  // overload would hide the base's Wiersze(sql), hence the using line below it.
  std::string Wiersze() {
    std::string w;
    for (int i = 0; i < k->GetIloscUzytkownikowSklepu(); ++i) w += (i ? "," : "") + k->GetNazwaUzytkownikaSklepu(i);
    return w;
  }
  using SklepyUiTest::Wiersze;
  TTRVUslugiUzytkownikowSklepu poprzednie;
  TDataModulePtr<TDmTRVKontrahent> k;
};

// Shop 101 has three link rows but one is inactive, so its line counts 2. Shop 103 has only a link
// of kind 2, which is not counted.
TEST_F(SklepUzytkownicy, UsersLineByTheNumberAssigned) {
  const struct {
    int kontrId;
    const char* etykieta;
    const char* tekst;
  } przypadki[] = {
      {103, "Użytkownicy:", "<brak>"},
      {101, "Użytkownicy:", "Wybrano: 2"},
      {102, "Użytkownicy:", "Wybrano: 3"},
  };
  for (const auto& p : przypadki) {
    k->Wczytaj(p.kontrId);
    AnsiString etykieta, tekst;
    OpisUzytkownikowSklepu(k.get(), etykieta, tekst);
    EXPECT_EQ(etykieta, p.etykieta) << p.kontrId;
    EXPECT_EQ(tekst, p.tekst) << p.kontrId;
  }
  k->Wczytaj(101);
  // Removing index 1 leaves one user, and then the label turns singular and the login replaces the
  // count. The ids are read into a set and set back to show that the round trip keeps that one
  // user.
  k->UsunUzytkownikaSklepu(1);
  TVelSetOfIntegers jeden(100);
  k->PobierzUzytkownikowSklepu(&jeden);
  k->UstawUzytkownikowSklepu(&jeden);
  AnsiString etykieta, tekst;
  OpisUzytkownikowSklepu(k.get(), etykieta, tekst);
  EXPECT_EQ(etykieta, "Użytkownik:");
  EXPECT_EQ(tekst, "akowalska");
  // An index equal to the count, or a negative one, gives an empty name.
  EXPECT_EQ(k->GetNazwaUzytkownikaSklepu(k->GetIloscUzytkownikowSklepu()), "");
  EXPECT_EQ(k->GetNazwaUzytkownikaSklepu(-1), "");
}

TEST_F(SklepUzytkownicy, OutsideTheHeadOfficeNothingIsReadOrWritten) {
  wykazy->CentralaSieci = false;
  k->Wczytaj(101);
  EXPECT_EQ(k->GetIloscUzytkownikowSklepu(), 0);
  auto dialog = std::make_unique<TFmTRVSklepPowUz>(nullptr, k.get());
  dialog->OdswiezKontrolki();
  EXPECT_EQ(dialog->GRSklepUz->GetRows(), 0);
  script.OnModal([](TCustomForm* f) {
    auto* d = static_cast<TFmTRVSklepPowUz*>(f);
    PressKey(d, VK_F2, TShiftState{ssShift});
    EXPECT_EQ(d->GRSklepUz->GetRows(), 0);
    PressKey(d, VK_F2);
  });
  dialog->ShowModal();
  // One recorded window means that Shift+F2 opened no user list over the dialog.
  EXPECT_TRUE(script.modalForms.size() == 1);
  k->SetNazwa("Sklep Gdańsk Oliwa");
  k->Zapisz();
  EXPECT_EQ(Powiazania(101), "21|1|0; 22|1|0; 23|0|0");
}

TEST_F(SklepUzytkownicy, EscGivesTheRemovedUserBackF2KeepsTheRemovalUntilTheSave) {
  k->Wczytaj(102);
  ASSERT_EQ(Wiersze(), "akowalska,cwisniewski,dzielinska");
  // Removed and left with Esc: back.
  script.OnModal([](TCustomForm* f) {
    auto* d = static_cast<TFmTRVSklepPowUz*>(f);
    EXPECT_EQ(d->GetCaption(), "Ustaw użytkowników");
    d->GRSklepUz->SetSelRow(1);
    PressKey(d, VK_DELETE);
    EXPECT_EQ(d->GRSklepUz->GetRows(), 2);
    PressKey(d, VK_ESCAPE);
  });
  EdytujUzytkownikowSklepu(k.get());
  // The user given back is appended.
  EXPECT_EQ(Wiersze(), "akowalska,dzielinska,cwisniewski");
  // Removed and left with F2: kept, and written only by the save.
  script.OnModal([](TCustomForm* f) {
    auto* d = static_cast<TFmTRVSklepPowUz*>(f);
    // Row 1 is now user 24: Esc put user 23 back at the end of the list.
    d->GRSklepUz->SetSelRow(1);
    PressKey(d, VK_DELETE);
    PressKey(d, VK_F2);
  });
  EdytujUzytkownikowSklepu(k.get());
  EXPECT_EQ(Wiersze(), "akowalska,cwisniewski");
  EXPECT_EQ(Powiazania(102), "21|1|0; 23|1|0; 24|1|0");
  k->Zapisz();
  // The removed user's row stays with Aktywny 0, and the rows of the users kept are stamped too.
  EXPECT_EQ(Powiazania(102), "21|1|1; 23|1|1; 24|0|1");
  // Another kind of link of the shop stays.
  EXPECT_EQ(Wiersze("select Aktywny from PowiazanieSklep where Typ = 2"), "1");
}

TEST_F(SklepUzytkownicy, UstawMarksUsersInTheUserList) {
  k->Wczytaj(103);
  script.OnModal([this](TCustomForm* f) {
    auto* d = static_cast<TFmTRVSklepPowUz*>(f);
    ASSERT_TRUE(d->StatBar->FindButton("Zastosuj")->GetEnabled());
    EXPECT_EQ(d->StatBar->FindButton("Zastosuj")->GetText(), "Ustaw");
    // The handler is registered before Shift+F2, because the key does not return until the window
    // it opens has closed.
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* okno) {
      EXPECT_EQ(okno->Tryb, 5);
      okno->Zaznaczone->Add(-1, 24);
      okno->Zaznaczone->Add(-1, 22);
      PressKey(okno, VK_F2);
    });
    PressKey(d, VK_F2, TShiftState{ssShift});
    EXPECT_EQ(d->GRSklepUz->GetRows(), 2);
    EXPECT_EQ(CheckWindow(d, "SklepPowUz"), WindowPngPath("SklepPowUz"));
    PressKey(d, VK_F2);
  });
  EdytujUzytkownikowSklepu(k.get());
  EXPECT_EQ(Wiersze(), "bnowak,dzielinska");
  k->Zapisz();
  EXPECT_EQ(Powiazania(103), "22|1|1; 24|1|1");
}

TEST_F(SklepUzytkownicy, WhileTheHeadOfficeManagesUsersOnlyF2Works) {
  // With this flag Delete leaves both rows in place and the button is disabled, yet F2 still
  // closes the dialog with mrOk.
  wykazy->KontrolaCentralna->ZarzUzytK = true;
  k->Wczytaj(101);
  script.OnModal([](TCustomForm* f) {
    auto* d = static_cast<TFmTRVSklepPowUz*>(f);
    EXPECT_FALSE(d->StatBar->FindButton("Zastosuj")->GetEnabled());
    d->GRSklepUz->SetSelRow(0);
    PressKey(d, VK_DELETE);
    EXPECT_EQ(d->GRSklepUz->GetRows(), 2);
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrOk);
  });
  EdytujUzytkownikowSklepu(k.get());
  EXPECT_EQ(Wiersze(), "akowalska,bnowak");
}

// A user the pick window's filter hides keeps the link: the person could not
// unmark him. The filter is switched through the window's own control.
TEST_F(SklepUzytkownicy, ALinkOfAUserTheFilterHidesSurvivesThePick) {
  baza->ExecSQL("update Uzytkownik set Aktywny = 0 where UzId = 22");
  k->Wczytaj(101);
  ASSERT_EQ(Wiersze(), "akowalska,bnowak");
  script.OnModal([this](TCustomForm* f) {
    auto* d = static_cast<TFmTRVSklepPowUz*>(f);
    NaNastepnymOknie<TFmTRVWykazUzytkownikow>(script, [](auto* okno) {
      WybierzWPolu(okno, okno->CbFiltrAktywni, 0);
      okno->AktywujKontrolke(okno->GrDane);
      okno->Zaznaczone->Add(-1, 24);
      // The mark went straight into the set, past the grid, so the window is told of the change by
      // hand.
      okno->PoZmianieZaznaczenia(true);
      EXPECT_EQ(CheckWindow(okno, "WyborUzytkownikowSklepu"), WindowPngPath("WyborUzytkownikowSklepu"));
      PressKey(okno, VK_F2);
      EXPECT_EQ(okno->GetModalResult(), mrOk);
    });
    PressKey(d, VK_F2, TShiftState{ssShift});
    EXPECT_EQ(d->GRSklepUz->GetRows(), 3);
    PressKey(d, VK_F2);
  });
  EdytujUzytkownikowSklepu(k.get());
  EXPECT_EQ(Wiersze(), "akowalska,bnowak,dzielinska");
  k->Zapisz();
  // User 23's old inactive link is stamped as well but stays inactive, and user 24 gets a new row.
  EXPECT_EQ(Powiazania(101), "21|1|1; 22|1|1; 23|0|1; 24|1|1");
}

// A save that never read the users leaves the links alone: a plain save and
// the group change of a parameter.
TEST_F(SklepUzytkownicy, SavesWithoutReadingTheUsersKeepTheLinks) {
  // Loading the shop does not yet read its users. Asking for their count or names before the save
  // would, and this test would then check something else.
  k->Wczytaj(101);
  k->SetNazwa("Sklep Gdańsk Wrzeszcz");
  k->Zapisz();
  auto region = MakeDataModule<TDmTRVKthParam>(nullptr, wykazy.get());
  region->Wczytaj(1);
  TVelSetOfIntegers idy(100);
  idy.Add(101);
  idy.Add(102);
  script.OnModal([](TCustomForm* f) {
    auto* d = static_cast<TFmTRVGrupowaZmianaKthPar*>(f);
    d->CbWart->SetFocus();
    // Index 4 is the fifth region, value 15. It replaces value 12 of shop 102, while 22 belongs to
    // another parameter and stays.
    d->CbWart->SetItemIndex(4);
    PressKey(d->CbWart, VK_RETURN);
  });
  EXPECT_TRUE(GrupowaZmianaKthParam(region.get(), &idy));
  EXPECT_EQ(Wartosci(102), "15,22");
  EXPECT_EQ(Powiazania(101), "21|1|0; 22|1|0; 23|0|0");
  EXPECT_EQ(Powiazania(102), "21|1|0; 23|1|0; 24|1|0");
}

}  // namespace
