// The goods card's accepting of edits on the offscreen platform: typed,
// left with Tab or chosen in a list, then read back from the goods item and
// the controls; the main code and the numbering of own codes.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "goods/Dtrvtow.h"
#include "goods/windows/Ftrvfmtw.h"
#include "tests/goods/KartaTowaruTestSupport.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Drives the goods card as a user would and compares the goods item `t` with what the controls
// show. Settings, rights and database rows go in before `Edytuj` opens the card; its callback then
// works on the open form. `Edytuj` takes the id of a stored item, or -1 for the item a test has
// already prepared in `t`. `Wpisz` commits through leaving the field and `Wybierz` through the
// list's close-up handler. Answers to message boxes are queued in `script` before the action that
// raises them, and refusals without a box are collected with `TakeExceptions`.
class PrzyjmowanieKarty : public KartaTowaruTest {
protected:
  using KartaTowaruTest::Tekst;

  // Typed into a field as a person does, then Tab.
  static void Wpisz(TFmTRVFormularzTowaru* f, TWinControl* k, const std::string& tekst) {
    // The focus has to be in the field first, because Tab later commits whichever control is
    // active.
    f->AktywujKontrolke(k);
    Application->ProcessMessages();
    // A plain edit gets its text in one step. Other editors are emptied by keys, 16 characters on
    // either side of the caret, so the result doesn't depend on where the caret lands; longer
    // content on one side would need more presses.
    if (auto* e = dynamic_cast<TEdit*>(k)) {
      e->SetText(tekst);
    } else {
      for (int i = 0; i < 16; ++i) PressKey(f, VK_BACK);
      for (int i = 0; i < 16; ++i) PressKey(f, VK_DELETE);
      TypeText(f, tekst);
    }
    // Leaving the field is what makes the card take the value. When the value is refused, the
    // focus stays in the field, which some tests check.
    PressKey(f, VK_TAB);
    Application->ProcessMessages();
  }
  // A list's item chosen with the mouse.
  static void Wybierz(TTRVComboBox* c, int indeks) {
    // The index alone only changes what the list shows; the card accepts the choice in the
    // close-up handler, so that is called explicitly afterwards.
    c->SetItemIndex(indeks);
    c->OnCloseUp(c);
  }
  // Reads the text the editor shows. The using declaration above keeps the inherited `Tekst`,
  // which runs a query, from being hidden by this overload.
  static std::string Tekst(TMEditor* e) {
    AnsiString s;
    e->DoGetText(0, 0, s);
    return s;
  }
};

// ------------------------------------------------------------------ goods type

TEST_F(PrzyjmowanieKarty, NewCardTakesOnlyTheKindTheRightsAllow) {
  // `wybor` is the index in the type list, `typ` and `rodzaj` what the item must hold afterwards.
  // A null `komunikat` means the choice is accepted without a box.
  struct Przypadek {
    std::vector<int> prawa;
    int wybor;
    const char* komunikat;
    int typ, rodzaj;
  };
  // Right 12 alone refuses index 1 and right 78 alone refuses index 7; with both, either choice
  // passes. After a refusal the item isn't always 0/0: with right 78 alone it ends as type 0, kind
  // 1.
  const Przypadek przypadki[] = {
      {{12}, 1, "Brak uprawnień na zakładanie kartotek \"prasa\"", 0, 0},
      {{78}, 7, "Brak uprawnień na zakładanie innych kartotek niż \"prasa\"", 0, 1},
      {{12, 78}, 1, nullptr, 0, 1},
      {{12, 78}, 7, nullptr, 2, 0},
  };
  for (const Przypadek& p : przypadki) {
    // The rights are set before the new item is created and the card opened, so both steps run
    // under the rights of this row.
    Prawa(p.prawa);
    t->Nowy();
    // Starting the script afresh for each row keeps the box counts below from including boxes of
    // earlier rows.
    script.Clear();
    script.Install();
    Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
      if (p.komunikat) script.AnswerBox(IDOK);
      Wybierz(f->CbTypTowaru, p.wybor);
      if (p.komunikat) {
        ASSERT_EQ(script.boxes.size(), 1u);
        EXPECT_THAT(script.boxes[0], Komunikat("Brak uprawnień", p.komunikat));
      } else {
        EXPECT_TRUE(script.boxes.empty());
      }
      EXPECT_EQ(t->GetTypTowaru(), p.typ) << p.wybor;
      EXPECT_EQ(t->GetRodzajTowaru(), p.rodzaj) << p.wybor;
      // The list must agree with the item also after a refusal. With right 12 and index 1 chosen
      // the item stays 0/0, so the list has to go back to the index for 0/0 instead of keeping 1.
      EXPECT_EQ(f->CbTypTowaru->GetItemIndex(), TFmTRVFormularzTowaru::TypNaStatus(p.typ, p.rodzaj));
    });
  }
}

TEST_F(PrzyjmowanieKarty, ChangingTheTypeOfASavedItemAcrossGoodsAndServicesAsks) {
  struct Przypadek {
    int towId;
    int wybor;
    int odpowiedz;  // 0: no question
    int typPo;
  };
  // The question comes only when the change crosses between goods or packages (types 0 and 1) and
  // services or prepaid (2 and 3). So 2 to 3 and 0 to 1 pass silently, while 1 to 2 asks. Item 12
  // can serve two rows because the callback doesn't save.
  const Przypadek przypadki[] = {
      {17, 8, 0, 3},       // service to prepaid
      {10, 6, 0, 1},       // goods to package
      {12, 7, IDNO, 1},    // package to service, refused
      {12, 7, IDYES, 2},   // package to service
  };
  for (const Przypadek& p : przypadki) {
    script.Clear();
    script.Install();
    Edytuj(p.towId, [&](TFmTRVFormularzTowaru* f) {
      // Zero can mark "no question" because IDYES and IDNO are both nonzero.
      if (p.odpowiedz) script.AnswerBox(p.odpowiedz);
      Wybierz(f->CbTypTowaru, p.wybor);
      if (p.odpowiedz) {
        ASSERT_EQ(script.boxes.size(), 1u);
        EXPECT_THAT(
            script.boxes[0],
            Komunikat("Uwaga - zmiana typu towaru",
                      "Jeśli towar występuje już na dokumentach taka zmiana typu towaru może spowodować rozbieżności "
                      "w raportach.\nZaleca się utworzenie nowego towaru z danym typem.\n\n"
                      "Kontynuować zmianę typu towaru?",
                      IDYES));
      } else {
        EXPECT_TRUE(script.boxes.empty()) << p.towId;
      }
      EXPECT_EQ(t->GetTypTowaru(), p.typPo);
      // The combo shows the stored type again.
      EXPECT_EQ(f->CbTypTowaru->GetItemIndex(), TFmTRVFormularzTowaru::TypNaStatus(p.typPo, 0));
      int ikona1 = -1, ikona2 = -1;
      f->GetIkony(ikona1, ikona2);
      // Prepaid shares the icon of services: type 0 gives 5, type 1 gives 6, types 2 and 3 give 7.
      EXPECT_EQ(ikona1, p.typPo == 1 ? 6 : (p.typPo >= 2 ? 7 : 5));
    });
  }
}

TEST_F(PrzyjmowanieKarty, SetKindEnablesThePatternButtonAndTheTabsFollowTheType) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_FALSE(f->SbWzorzecZestawu->GetEnabled());
    // Index 5 is still type 0 with kind 5, so no question is raised and the suppliers tab stays;
    // only the pattern button and its label become enabled.
    Wybierz(f->CbTypTowaru, 5);
    EXPECT_EQ(t->GetRodzajTowaru(), 5);
    EXPECT_TRUE(f->SbWzorzecZestawu->GetEnabled());
    EXPECT_TRUE(f->LblWzorzecZestawu->GetEnabled());
    EXPECT_TRUE(f->TsDostawcy->GetTabVisible());
    // Item 10 is saved as goods, so the move to a service asks first. Without Yes the type would
    // stay and the tabs wouldn't be hidden.
    script.AnswerBox(IDYES);
    Wybierz(f->CbTypTowaru, 7);
    EXPECT_FALSE(f->SbWzorzecZestawu->GetEnabled());
    EXPECT_FALSE(f->TsDostawcy->GetTabVisible());
    EXPECT_FALSE(f->TsStany->GetTabVisible());
  });
}

TEST_F(PrzyjmowanieKarty, ItemSentToTillsKeepsItsTypeMainCodeAndWithTheSettingItsShortName) {
  // The row in `KasTow` is what makes item 10 count as sent to a till.
  baza->ExecSQL("insert into KasTow (TowId, KasaId, FlagaExp, KodWyslany) values (10, 1, 0, '5900001000014')");
  for (bool blokadaSkrotu : {false, true}) {
    // Setting 34 decides whether the short name is locked too; type and main code are locked with
    // either value.
    Ustaw({{34, blokadaSkrotu ? "1" : "0"}});
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      Wybierz(f->CbTypTowaru, 7);
      EXPECT_EQ(t->GetTypTowaru(), 0);
      EXPECT_EQ(f->CbTypTowaru->GetItemIndex(), 0);
      // The main code's field is disabled; a text put there is not taken.
      EXPECT_FALSE(f->EdKodGlowny->GetEnabled());
      Wpisz(f, f->EdKodGlowny, "5901234123457");
      EXPECT_EQ(t->GetKod(), "5900001000014");
      EXPECT_EQ(f->EdSkrot->GetEnabled(), !blokadaSkrotu);
      Wpisz(f, f->EdSkrot, "Sok jabł");
      // The second pass expects the original short name although the first one changed it: nothing
      // is saved here, so each pass opens the item as stored.
      EXPECT_EQ(t->GetSkrot(), blokadaSkrotu ? "Sok jab 1l" : "Sok jabł");
    });
  }
}

// ------------------------------------------------------------------ chain of shops

TEST_F(PrzyjmowanieKarty, CentralItemsNameTypeAndCategoryByTheInstallationsRoleInTheChain) {
  baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (5, 'Soki')");
  struct Przypadek {
    const char* opis;
    int nrSklepu;
    bool centrala;
    bool centralny;
    bool nazwaTyp, kategoria;
  };
  // Only a shop holding a central item is locked. For the first row the name stays "Sok jabłkowy 1
  // l", the type 0 and the category -1; a local item in the same shop, or a central one at the
  // head office, takes all three changes.
  const Przypadek przypadki[] = {
      {"sklep sieci, towar centralny", 1, false, true, false, false},
      {"sklep sieci, towar lokalny", 1, false, false, true, true},
      {"centrala sieci, towar centralny", 0, true, true, true, true},
  };
  for (const Przypadek& p : przypadki) {
    wykazy->IloscSklepowWSieci = 5;
    wykazy->CentralaSieci = p.centrala;
    // Setting 220 holds the shop number, 0 for the head office row. The role comes from it
    // together with the two fields set above.
    Ustaw({{220, std::to_string(p.nrSklepu).c_str()}});
    // A filled `CKU` makes the item central, NULL makes it local. It is written before the card
    // opens so that the card loads it.
    baza->ExecSQL(std::string("update Towar set CKU = ") + (p.centralny ? "'P000010'" : "NULL") + " where TowId = 10");
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      EXPECT_EQ(f->EdNazwa->GetEnabled(), p.nazwaTyp) << p.opis;
      // The field's exit handler, also for a field the user cannot enter.
      f->EdNazwa->SetText("Sok jabłkowy tłoczony 1 l");
      // Tab can't commit a disabled field, so the handler is called directly; this shows that the
      // lock also holds in the accepting code and not just in the control's state.
      f->ZmianaKontrolki(f->EdNazwa);
      EXPECT_EQ(t->GetNazwa(), p.nazwaTyp ? "Sok jabłkowy tłoczony 1 l" : "Sok jabłkowy 1 l") << p.opis;
      // A refused text must not remain on screen: the field goes back to the stored name.
      EXPECT_EQ(f->EdNazwa->GetText(), t->GetNazwa());
      Wybierz(f->CbTypTowaru, 6);
      EXPECT_EQ(t->GetTypTowaru(), p.nazwaTyp ? 1 : 0) << p.opis;
      Wybierz(f->CbKategoria, 1);
      EXPECT_EQ(t->GetKatId(), p.kategoria ? 5 : -1) << p.opis;
    });
  }
}

// ------------------------------------------------------------------ name and size

TEST_F(PrzyjmowanieKarty, SizeTypedIntoTheNameOfAnArticlesItem) {
  // With setting 59 on, the name field of an article's item shows only the size, while the item
  // keeps the full name.
  Ustaw({{59, "1"}});
  Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_EQ(f->EdNazwa->GetText(), "M");
    // The typed size replaces the old one behind the article's name: "Koszula Oxford M" becomes
    // "Koszula Oxford XL".
    Wpisz(f, f->EdNazwa, "XL");
    EXPECT_EQ(t->GetNazwa(), "Koszula Oxford XL");
    EXPECT_EQ(f->Rozmiar, "XL");
    EXPECT_EQ(f->EdNazwa->GetText(), "XL");
    // The whole name stores the same name.
    Wpisz(f, f->EdNazwa, "koszula oxford XXL");
    EXPECT_EQ(t->GetNazwa(), "Koszula Oxford XXL");
    EXPECT_EQ(f->EdNazwa->GetText(), "XXL");
    // The same size again stores nothing: a name set meanwhile stays.
    t->SetNazwa("Koszula Oxford XXL ");
    Wpisz(f, f->EdNazwa, "XXL");
    EXPECT_EQ(f->EdNazwa->GetText(), "XXL");
    EXPECT_EQ(t->GetNazwa(), "Koszula Oxford XXL");
  });
}

TEST_F(PrzyjmowanieKarty, SizeInTheNameCommittedByTheSaveIsInTheSavedName) {
  Ustaw({{59, "1"}});
  EXPECT_TRUE(Edytuj(20, [&](TFmTRVFormularzTowaru* f) {
    // The whole name put into the field while another control has the focus:
    // the commit of all controls takes it.
    f->AktywujKontrolke(f->EdSkrot);
    Application->ProcessMessages();
    // No Tab follows, so the text is still uncommitted when the save starts.
    f->EdNazwa->SetText("Koszula Oxford XS");
    Zapisz(f, script);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  }));
  // Read from the database, so it proves what was written and not just what `t` held.
  EXPECT_EQ(Tekst("select Nazwa from Towar where TowId = 20"), "Koszula Oxford XS");
}

// ------------------------------------------------------------------ numbers and lists

TEST_F(PrzyjmowanieKarty, NumbersAreConvertedIntoTheirStoredUnits) {
  // Logistic data and costs shown.
  Ustaw({{41, "1"}, {45, "1"}});
  // Nonzero starting values make the later zeros meaningful: 6 per multipack and a term of 30 must
  // really be overwritten when the fields are emptied or unreadable.
  baza->ExecSQL("update Towar set IleWZgrzewce = 6, IleWCalosci = 1, TermWazn = 30, PrefPLU = 12 where TowId = 10");
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // Kilograms and metres are typed with a decimal comma and stored as whole thousandths: 1,5
    // becomes 1500 and 0,25 becomes 250.
    Wpisz(f, f->MEdWaga, "1,5");
    EXPECT_EQ(t->GetWaga(), 1500);
    Wpisz(f, f->MEdSzerokosc, "0,25");
    EXPECT_EQ(t->GetSzerokosc(), 250);
    // 0.0004 × 1000 = 0.4, which is less than one stored unit and ends as 0 without an error.
    Wpisz(f, f->MEdGlebokosc, "0,0004");
    EXPECT_EQ(t->GetGlebokosc(), 0);
    Wpisz(f, f->MEdIleWZgrzewce, "");
    EXPECT_EQ(t->GetIleWZgrzewce(), 0);
    Wpisz(f, f->MEdIleWCalosci, "");
    EXPECT_EQ(t->GetIleWCalosci(), 0);
    // Unreadable text in this field counts as 0 and the field goes blank. The quantity editors
    // behave differently and refuse such text.
    Wpisz(f, f->EdTermWazn, "dwa");
    EXPECT_EQ(t->GetTermWazn(), 0);
    EXPECT_EQ(f->EdTermWazn->GetText(), "");
    // Spaces around the number are dropped and a value too large is cut to the limit, here 999999;
    // the printer number below is likewise cut from 12 to 8. Neither raises an error.
    Wpisz(f, f->EdPrefPlu, " 1234567 ");
    EXPECT_EQ(t->GetPrefPLU(), 999999);
    Wpisz(f, f->EdNrDrukarki, "12");
    EXPECT_EQ(t->GetNrDrukarki(), 8);
    // A negative transport cost is accepted with its sign.
    Wpisz(f, f->MEdKosztTransportu, "-2,5");
    EXPECT_DOUBLE_EQ(static_cast<double>(t->GetKosztTransportu()), -2.5);
    // The window is compared with the parameters page in front, after the entries and before the
    // save closes the card.
    f->PgCtrl->SetActivePage(f->TsParametry);
    CheckWindow(f, "FmTRVFormularzTowaru-przyjete");
    Zapisz(f, script);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(Liczba("select Waga from Towar where TowId = 10"), 1500);
  EXPECT_EQ(Liczba("select Szerokosc from Towar where TowId = 10"), 250);
  EXPECT_EQ(Liczba("select IleWZgrzewce from Towar where TowId = 10"), 0);
  EXPECT_EQ(Liczba("select TermWazn from Towar where TowId = 10"), 0);
}

// Weight and dimensions are kept as thousandths in 32 bits: a value beyond
// that is refused naming its field and the stored one stays.
TEST_F(PrzyjmowanieKarty, WeightAndDimensionsBeyondTheirRangeAreRefused) {
  Ustaw({{41, "1"}});
  baza->ExecSQL("update Towar set Waga = 1500, Wysokosc = 200 where TowId = 10");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The limit is 2147483647 thousandths. 5000000 gives 5,000,000,000, which cut to 32 bits would
    // look like a valid positive number; 3000000 gives 3,000,000,000, which would turn negative;
    // 2147483,648 is exactly one thousandth too much. A check of the sign alone would miss the
    // first.
    struct Przypadek {
      TWinControl* pole;
      const char* tekst;
      const char* nazwa;
    };
    for (const Przypadek& p : {Przypadek{f->MEdWaga, "5000000", "Waga [kg]"},
                               Przypadek{f->MEdWaga, "3000000", "Waga [kg]"},
                               Przypadek{f->MEdWysokosc, "2147483,648", "Wysokość [m]"}}) {
      SCOPED_TRACE(p.tekst);
      Wpisz(f, p.pole, p.tekst);
      // One exception per row is expected, so the call must also empty the list; otherwise the
      // second row would count two.
      const auto bledy = TakeExceptions();
      ASSERT_EQ(bledy.size(), 1u);
      EXPECT_EQ(bledy[0].code, "WD2416");
      EXPECT_NE(bledy[0].description.find(std::string("„") + p.nazwa + "”"), std::string::npos)
          << bledy[0].description;
      EXPECT_EQ(f->GetAktywnaKontrolka(), p.pole);
    }
    EXPECT_EQ(t->GetWaga(), 1500);
    EXPECT_EQ(t->GetWysokosc(), 200);
    // The largest value that fits, 2147483,647, must still be accepted, which pins the limit from
    // the other side.
    Wpisz(f, f->MEdWaga, "2147483,647");
    EXPECT_EQ(t->GetWaga(), 2147483647);
  });
}

TEST_F(PrzyjmowanieKarty, UnreadableQuantityIsRefusedAndTheStoredValueComesBack) {
  baza->ExecSQL("update Towar set IleWZgrzewce = 6 where TowId = 10");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The displayed text is remembered before typing, so the later comparison doesn't depend on
    // how the editor formats 6.
    const std::string przed = Tekst(f->MEdIleWZgrzewce);
    Wpisz(f, f->MEdIleWZgrzewce, "sześć");
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2405");
    EXPECT_EQ(t->GetIleWZgrzewce(), 6);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->MEdIleWZgrzewce);
    EXPECT_EQ(Tekst(f->MEdIleWZgrzewce), przed);
  });
}

TEST_F(PrzyjmowanieKarty, LossesAreAPercentageWithinItsBounds) {
  Ustaw({{142, "1"}});
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    Wpisz(f, f->MEdUbytki, "2,5");
    // Percent are typed but a fraction is stored: 2,5 becomes 0.025. The comparison allows a
    // tolerance because 0.025 has no exact binary form.
    EXPECT_NEAR(static_cast<double>(t->GetUbytki()), 0.025, 1e-9);
    Wpisz(f, f->MEdUbytki, "120");
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2402");
    // The refused 120 leaves the previously accepted 0.025 in place; an emptied field, by
    // contrast, is valid and means 0.
    EXPECT_NEAR(static_cast<double>(t->GetUbytki()), 0.025, 1e-9);
    Wpisz(f, f->MEdUbytki, "");
    EXPECT_EQ(t->GetUbytki(), 0);
  });
}

TEST_F(PrzyjmowanieKarty, TandemSaleAndTheQuantityInAPackage) {
  t->Wczytaj(10);
  // The package is set only in memory, so the card is opened with -1 to edit `t` as it stands;
  // opening item 10 by its id would work from the stored row.
  t->SetOpakId(12);
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_TRUE(t->GetTandem());
    // The page is brought to the front before the check box is clicked with the mouse.
    f->PgCtrl->SetActivePage(f->TsOpisDodatkowy);
    Application->ProcessMessages();
    Click(f->CbTandem);
    EXPECT_FALSE(t->GetTandem());
    Wpisz(f, f->MEdIleWOpak, "20");
    EXPECT_EQ(t->GetIleWOpak(), 20);
    Wpisz(f, f->MEdIleWOpak, "0");
    // Zero is not kept as the quantity in a package: it is raised to 0.001.
    EXPECT_EQ(t->GetIleWOpak(), 0.001L);
  });
}

TEST_F(PrzyjmowanieKarty, FirstItemOfTheCodeForOrdersClearsIt) {
  baza->ExecSQL("insert into KodDod (TowId, Kod, IleWKodzie) values (10, '5900001000021', 1)");
  t->Wczytaj(10);
  t->SetKodDlaZamowien("5900001000021");
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    // The list is filled by hand only if the card left it empty, so that indexes 0 and 1 exist in
    // either case.
    if (f->CbKodDlaZamowien->GetItems()->GetCount() == 0) {
      f->CbKodDlaZamowien->GetItems()->Add("< główny >");
      f->CbKodDlaZamowien->GetItems()->Add("5900001000021");
    }
    Wybierz(f->CbKodDlaZamowien, 1);
    AnsiString kod;
    t->GetKodDlaZamowien(kod);
    EXPECT_EQ(kod, "5900001000021");
    // The first entry stands for the main code and is stored as an empty code, not as its caption.
    Wybierz(f->CbKodDlaZamowien, 0);
    t->GetKodDlaZamowien(kod);
    EXPECT_EQ(kod, "");
  });
}

TEST_F(PrzyjmowanieKarty, HeadOfficeStatusForPurchasesSnapsBackWhenTheHeadOfficeSetIt) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  for (bool zCentrali : {true, false}) {
    // The old note goes first, so the second pass reads the status written for it and not the one
    // from the first.
    baza->ExecSQL("delete from Notatki where TowId = 10 and Kolejnosc = 10");
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 10, '" +
                  ZakodujKCStatus(1, zCentrali, false, 46000, false) + "')");
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      Wybierz(f->CbEmpStatusZak, 0);
      // 9 is neither of the expected results, so a call that left `stan` untouched would fail the
      // test.
      int stan = 9;
      TDateTime data = 0;
      bool c1 = false, czescT = false, c2 = false;
      t->GetKCStatus(stan, data, c1, czescT, c2);
      // Choosing the first entry clears the status to -1, unless the head office set it; then 1
      // remains.
      EXPECT_EQ(stan, zCentrali ? 1 : -1);
    });
  }
}

TEST_F(PrzyjmowanieKarty, CategoryShowsTheParametersTab) {
  baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (5, 'Soki')");
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    EXPECT_FALSE(f->TsParametry->GetTabVisible());
    Wybierz(f->CbKategoria, 1);
    EXPECT_EQ(t->GetKatId(), 5);
    EXPECT_TRUE(f->TsParametry->GetTabVisible());
    // The first entry means no category, stored as -1, and the tab must disappear again within the
    // same open card.
    Wybierz(f->CbKategoria, 0);
    EXPECT_EQ(t->GetKatId(), -1);
    EXPECT_FALSE(f->TsParametry->GetTabVisible());
  });
}

// ------------------------------------------------------------------ main code

TEST_F(PrzyjmowanieKarty, EmptyMainCodeOfANewItemGetsTheNextOwnCode) {
  // Numbering starts from setting 13, here 1001. Item 12 already has that code, so the new item
  // gets 1002.
  baza->ExecSQL("update Towar set Kod = '1001' where TowId = 12");
  Ustaw({{10, "0"}, {11, "1"}, {13, "1001"}});
  t->Nowy();
  Edytuj(-1, [&](TFmTRVFormularzTowaru* f) {
    Wpisz(f, f->EdKodGlowny, "");
    EXPECT_EQ(t->GetKod(), "1002");
    EXPECT_EQ(f->EdKodGlowny->GetText(), "1002");
    EXPECT_TRUE(script.boxes.empty());
  });
}

TEST_F(PrzyjmowanieKarty, OwnCodeThatCannotBeUsedIsNotStoredAndTheMessageSaysWhy) {
  // A weighed format 21 with 5 digits of its own part, completed automatically.
  baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (21, 'Wędliny', 5, 0, 0, 3)");
  // In the first case numbering starts at 9999999, which item 12 occupies, and the range has
  // nothing after it. In the second, 2112345 is free, but it reads as prefix 21 followed by the
  // five digits 12345, just like the weighed format.
  baza->ExecSQL("update Towar set Kod = '9999999' where TowId = 12");
  struct Przypadek {
    const char* pierwszy;
    std::string tekst;
  };
  const Przypadek przypadki[] = {
      {"9999999",
       "Koniec zakresu numeracji kodów własnych.\r\n"
       "Aby program mógł nadawać kody własne, należy zmienić ustawienia programu."},
      {"2112345",
       "Wygenerowany kod własny '2112345'\r\n"
       "mógłby zostać zinterpretowany jako początek kodu ważonego.\r\n"
       "Aby program mógł nadawać kody własne, należy zmienić ustawienia programu."},
  };
  for (const Przypadek& p : przypadki) {
    Ustaw({{10, "0"}, {11, "1"}, {16, "1"}, {13, p.pierwszy}});
    script.Clear();
    script.Install();
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      script.AnswerBox(IDOK);
      Wpisz(f, f->EdKodGlowny, "");
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_THAT(script.boxes[0], Komunikat("Generowanie kodu własnego", p.tekst));
      // The old code does not come back: clearing the field was accepted and only the generated
      // replacement was rejected, so item and field are both empty.
      EXPECT_EQ(t->GetKod(), "");
      EXPECT_EQ(f->EdKodGlowny->GetText(), "");
    });
  }
}

TEST_F(PrzyjmowanieKarty, WrongCheckDigitIsQuestionedOnlyForANewCodeOutsideTheSave) {
  // For 590123412345 the check digit is 7: 17 from the odd places plus 3 × 22 from the even ones
  // is 83, and 7 more makes 90. The 8 stored here is therefore wrong.
  baza->ExecSQL("update Towar set Kod = '5901234123458' where TowId = 12");
  const char* pytanie = "Wprowadzony kod EAN 13 ma źle wyliczoną sumę kontrolną.\r\nCzy poprawić cyfrę kontrolną ?";
  // Yes corrects, No keeps the code typed.
  for (int odpowiedz : {IDYES, IDNO}) {
    script.Clear();
    script.Install();
    Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
      script.AnswerBox(odpowiedz);
      Wpisz(f, f->EdKodGlowny, "5901234123458");
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_EQ(script.boxes[0].Text, pytanie);
      EXPECT_EQ(t->GetKod(), odpowiedz == IDYES ? "5901234123457" : "5901234123458");
    });
  }
  // The stored code is not questioned.
  script.Clear();
  script.Install();
  Edytuj(12, [&](TFmTRVFormularzTowaru* f) {
    // The spaces are removed before the comparison, so this counts as the code the item already
    // has.
    Wpisz(f, f->EdKodGlowny, " 5901234123458 ");
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_EQ(t->GetKod(), "5901234123458");
  });
  // Nor a code the commit of all controls before the save takes.
  script.Clear();
  script.Install();
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->EdSkrot);
    Application->ProcessMessages();
    // The check digit for 590123412346 would be 4, so this code is wrong as well, yet the save
    // takes it as typed and the only box is its own confirmation.
    f->EdKodGlowny->SetText("5901234123465");
    Zapisz(f, script);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text, "Czy na pewno zapisać ?");
    EXPECT_EQ(f->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = 10"), "5901234123465");
}

TEST_F(PrzyjmowanieKarty, InvalidMainCodeIsRefused) {
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // Unlike a wrong check digit, characters that can't be in a code lead to an error without a
    // question, and the stored code returns to the field.
    Wpisz(f, f->EdKodGlowny, "21??5");
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2404");
    EXPECT_EQ(t->GetKod(), "5900001000014");
    EXPECT_EQ(f->EdKodGlowny->GetText(), "5900001000014");
  });
}

TEST_F(PrzyjmowanieKarty, WithTheHeadOfficeManagingGoodsOnlyLocalCodesAreTyped) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // A code that isn't local is turned down by a message box and not by an exception, hence both
    // checks below.
    script.AnswerBox(IDOK);
    Wpisz(f, f->EdKodGlowny, "5901234123457");
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Niedozwolony kod lokalny.");
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_EQ(t->GetKod(), "5900001000014");
    EXPECT_EQ(f->EdKodGlowny->GetText(), "5900001000014");
    Wpisz(f, f->EdKodGlowny, "12345");
    EXPECT_EQ(t->GetKod(), "12345");
    // Still one box: the short local code 12345 passed without a message.
    EXPECT_EQ(script.boxes.size(), 1u);
  });
  // The code the item has from the head office does not stop a save.
  script.Clear();
  script.Install();
  EXPECT_TRUE(Edytuj(10, [&](TFmTRVFormularzTowaru* f) {
    // The main code field is active when the save starts, so its unchanged 13-digit code goes
    // through the commit; the local-code rule must not reject it there.
    f->AktywujKontrolke(f->EdKodGlowny);
    Zapisz(f, script);
    EXPECT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  }));
  EXPECT_EQ(Tekst("select Kod from Towar where TowId = 10"), "5900001000014");
}

}  // namespace
