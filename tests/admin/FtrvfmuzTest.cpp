// The user edit form over a small database, driven as a person would: its
// pages and their settings, the two check boxes of the logins, the cashier
// number's proposal and warning, the initial password, the emergency
// password change, and the four grids with their commands and keypad keys.
#include "admin/Dtrvuzyt.h"
#include "admin/Ftrvfmuz.h"
#include "admin/Ftrvhasl.h"
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvhsrw.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/KlawiszNumeryczny.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WyborWPolu.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

using TForm = TFmTRVFormularzUzytkownika;

// Builds a whole set from right numbers, so a test can compare sets at once and notice a right
// that was added or lost by the way.
TTRVUprawnienia Prawa(std::initializer_list<int> nr) {
  TTRVUprawnienia p;
  for (int n : nr) p.set(n);
  return p;
}

// Seeds five users with their tills, warehouses and shops and signs in as user 1. Uzytkownik loads
// a record, Edytuj opens its form for a scripted step, and Jedna and Zapisane read back what
// reached the database, apart from what the form holds. Strony, Tekst, Pole and Wiersz turn the
// form's state into plain values for comparison.
class FormularzUzytkownika : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    PrzepuszczajPostep();
    dbPath = CreateTestDatabase(tmp.Path());
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    baza->Polacz(dbPath, 3, "", "", false);
    // The administrator takes cashier number 1, so the search for the smallest free number starts
    // past it.
    baza->ExecSQL("update Uzytkownik set NrKasjera = 1 where UzId = 1");
    // User 4 is inactive, yet number 7 still counts as taken. User 5 has no surname, which
    // shortens the line naming it in the warning about a number in use.
    baza->ExecSQL(
        "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera, KodKasjera) values "
        "(2, 'kasia', 'Katarzyna Wójcik', 1, 12, '5901234123457'), (3, 'marek', 'Marek Nowak', 1, 2, ''), "
        "(4, 'stary', 'Tomasz Stary', 0, 7, ''), (5, 'kasa5', '', 1, 8, '')");
    // Right 57 is the till login and 60 the back-office login. User 2 holds both, user 3 just the
    // back office, users 4 and 5 just the till; the pages shown by the form follow from this.
    baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (2, 57), (2, 60), (2, 1), (2, 42), (3, 60), (3, 3), "
                  "(4, 57), (5, 57)");
    // Till 12 has number 1 and till 11 number 2, so the grid's order by number differs from the
    // order of ids. The row with Rodzaj 2 is a scale and must not appear among the tills.
    baza->ExecSQL("insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj, Aktywny) values "
                  "(11, 1, 2, 'Kasa główna', 1, 1), (12, 1, 1, 'Kasa przy wejściu', 1, 1), "
                  "(13, 1, 3, 'Kasa zapasowa', 1, 1), (14, 1, 4, 'Waga sklepowa', 2, 1)");
    // For a till, RodzajPow is 1000 plus the cashier's own number there: 1000 assigns till 11 with
    // no number of its own, 1999 assigns till 12 with number 999.
    baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (2, 1000, 11), (2, 1999, 12)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Alkohole i wina')");
    // 2000 marks a warehouse, the first value past the range of the tills, which ends at 1999.
    baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (2, 2000, 1)");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (21, 'Sklep Żabka Kraków', 1), "
                  "(22, 'Sklep Bałtyk Gdańsk', 1)");
    // A shop shares its id with its contractor row, and the grid shows the contractor's name for
    // it.
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (21, 1), (22, 2)");
    baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny) values (21, 2, 1, 1)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    // Settings are written through wykazy, so they come after it is created. With 51 at 1 the
    // warehouses page is shown; 158 at 2 shows the tills grid with its column of numbers, at 1 the
    // grid without that column, and at 0 no grid.
    Ustaw(51, 1);
    Ustaw(158, 2);
  }
  void TearDown() override {
    // The password question is installed by one of the tests for the whole program, so it is taken
    // off here before the next test starts.
    UstawPytanieOHaslo(nullptr);
    // wykazy was built over baza's raw pointer, so it has to go first.
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  void Ustaw(int nr, int wartosc) { wykazy->GetParam(nr, true)->SetAsInteger(wartosc); }
  TDataModulePtr<TDmTRVUzytkownik> Uzytkownik(int id) {
    auto u = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get());
    // A negative id leaves the record unloaded, which makes it a new user.
    if (id >= 0) u->Wczytaj(id);
    return u;
  }
  // Opens the user's form (Edytuj) for the person's turn; true when it was saved.
  bool Edytuj(TDmTRVUzytkownik* u, std::function<void(TForm*)> krok) {
    // Queued before the call below, which opens the form and comes back once it is closed.
    NaOknie<TForm>(script, krok);
    return u->Edytuj();
  }
  // The person's turn at the password dialog.
  void Haslo(const std::string& haslo, bool ok = true) {
    // The dialog opens later, after this method has returned, hence the captures by value. Call it
    // before the key that brings the dialog up. Both fields get the same text; Escape instead of
    // F2 cancels.
    NaNastepnymOknie<TFmTRVPierwszeHaslo>(script, [haslo, ok](auto* d) {
      d->EdHaslo1->SetText(haslo);
      d->EdHaslo2->SetText(haslo);
      PressKey(d, ok ? VK_F2 : VK_ESCAPE);
    });
  }
  std::string Jedna(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    // No row and a null both give "<brak>", so a test can tell them from an empty text. Just the
    // first field of the first row is read.
    return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? "<brak>" : q.GetField(0)->GetAsString();
  }
  TTRVUprawnienia Zapisane(int id) {
    TTRVUprawnienia p;
    // Reads the rights from the database, not from the set held by an open form.
    baza->WczytajUprawnieniaUzytkownika(p, -1, id);
    return p;
  }
  static std::vector<std::string> Strony(TForm* f) {
    std::vector<std::string> s;
    for (int i = 0; i < f->PgCtrl->GetPageCount(); ++i)
      if (f->PgCtrl->GetPages(i)->GetTabVisible()) s.push_back(f->PgCtrl->GetPages(i)->GetCaption());
    return s;
  }
  static std::string Tekst(TMTextGrid* g, int c, int r) {
    AnsiString t;
    g->DoGetText(c, r, t);
    return t;
  }
  static std::pair<bool, bool> Pole(TMTextGrid* g, int r, int c = 0) {
    bool zaznaczony = false, dostepny = false, szary = false;
    g->GetCheckState(c, r, zaznaczony, dostepny, szary);
    // The first value tells whether the box is ticked, the second whether it can be changed:
    // {true, false} is a right that is held but locked. The grey state is left out.
    return {zaznaczony, dostepny};
  }
  // Rows follow KolejnoscUprawnien and not the right's number, so tests look a row up here. -1
  // means that the right has no row.
  static int Wiersz(TForm* f, int prawo) {
    for (int i = 0; i < f->KolejnoscUprawnien->GetCount(); ++i)
      if (f->KolejnoscUprawnien->GetValues(i) == prawo) return i;
    return -1;
  }
  std::string dbPath;
  // Declared before wykazy, so that wykazy, which points to it, is also destroyed first when
  // members go in reverse order.
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

TEST_F(FormularzUzytkownika, EachPageReadsAsACleanForm) {
  auto u = Uzytkownik(2);
  Edytuj(u.get(), [](TForm* f) {
    EXPECT_EQ(f->GetCaption(), "Użytkownik [2]");
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Tarvik", "Kasy", "Magazyny", "Sklepy"}));
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsTarvik);
    EXPECT_EQ(f->EdIdentyfikator->GetText(), "kasia");
    EXPECT_EQ(f->EdNrKasjera->GetText(), "12");
    EXPECT_EQ(f->CbRolaUzytkownika->GetItems()->Get(0), "KASJER");
    EXPECT_EQ(f->CbRolaKasjera->GetItems()->Get(3), "SERWIS");
    EXPECT_TRUE(f->SbZmianaHasla->GetVisible());
    CheckWindow(f, "FormularzUzytkownika");
    for (TTabSheet* s : {f->TsKasy, f->TsMagUz, f->TSSklepy}) {
      f->PgCtrl->SetActivePage(s);
      // The change handler is called by hand, because in the VCL setting the active page from code
      // does not raise the change event.
      f->PgCtrlChange(f->PgCtrl);
      Wait(20);
      CheckWindow(f, "FormularzUzytkownika_" + s->GetCaption());
    }
  });
  auto nowy = Uzytkownik(-1);
  Edytuj(nowy.get(), [](TForm* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy użytkownik");
    EXPECT_FALSE(f->SbZmianaHasla->GetVisible());
    // A new user starts with the back-office login but not the till login, so the tills page is
    // missing.
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Tarvik", "Magazyny", "Sklepy"}));
  });
  auto usuniety = Uzytkownik(4);
  Edytuj(usuniety.get(), [](TForm* f) {
    EXPECT_EQ(f->GetCaption(), "Usunięty użytkownik [4]");
    // A cashier without the back-office login starts on the tills page.
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Kasy", "Sklepy"}));
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsKasy);
  });
}

// User 1 is the one signed in. The form must not let that person drop the back-office login or
// right 0, since this would lock them out of what they are using.
TEST_F(FormularzUzytkownika, TheOwnRecordKeepsItsLogin) {
  auto u = Uzytkownik(1);
  const bool zapisano = Edytuj(u.get(), [this](TForm* f) {
    EXPECT_FALSE(f->CbTarvik->GetEnabled());
    EXPECT_TRUE(f->CbTarvik->GetChecked());
    EXPECT_FALSE(f->SbZmianaHasla->GetVisible());
    EXPECT_FALSE(f->LblZmianaHasla->GetVisible());
    // A commit of the box keeps right 60 even unticked.
    f->CbTarvik->SetChecked(false);
    f->KontrolkaDoDanych(f->CbTarvik);
    EXPECT_TRUE(f->GetUzytkownik()->Uprawnienia.test(60));
    EXPECT_FALSE(f->GetUzytkownik()->TylkoUprawnieniaKasowe);
    // Right 0 shows ticked and disabled; "Żadne" leaves it.
    f->AktywujKontrolke(f->GrUprawnienia);
    EXPECT_EQ(Pole(f->GrUprawnienia, 0), std::make_pair(true, false));
    TMStatusButton* zadne = f->StatBar->FindButton("Zadne");
    ASSERT_TRUE(zadne->GetVisible());
    EXPECT_EQ(zadne->GetText(), "Żadne");
    // Delete presses the "Żadne" button: right 1 goes, right 0 stays as its row is locked.
    PressKey(f, VK_DELETE);
    EXPECT_TRUE(f->GetUzytkownik()->Uprawnienia.test(0));
    EXPECT_FALSE(f->GetUzytkownik()->Uprawnienia.test(1));
    // The answer to the save question has to be waiting before F2 asks it.
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  const TTRVUprawnienia zapisane = Zapisane(1);
  EXPECT_TRUE(zapisane.test(0));
  EXPECT_TRUE(zapisane.test(60));
  EXPECT_FALSE(zapisane.test(1));
  script.VerifyAllUsed();
}

// Users sign in as their system account: the signed-in administrator's own
// login cannot be typed over, and a save with another one is refused.
TEST_F(FormularzUzytkownika, TheOwnLoginCannotBeChanged) {
  auto u = Uzytkownik(1);
  const AnsiString login = u->GetIdentyfikator();
  Edytuj(u.get(), [&](TForm* f) {
    EXPECT_FALSE(f->EdIdentyfikator->GetEnabled());
    EXPECT_EQ(f->EdIdentyfikator->GetText(), login);
    f->EdIdentyfikator->SetText("szef");
    f->KontrolkaDoDanych(f->EdIdentyfikator);
    EXPECT_EQ(f->GetUzytkownik()->GetIdentyfikator(), login);
  });
  // Goes past the form and changes the record directly, so the refusal has to come from Zapisz.
  u->SetIdentyfikator("szef");
  EXPECT_THROW(u->Zapisz(), ETRVWDError);
  // Shows that the refused save wrote nothing to the table.
  EXPECT_EQ(Jedna("select Identyfikator from Uzytkownik where UzId = 1"), login);
  // Another user's login stays editable.
  auto m = Uzytkownik(3);
  Edytuj(m.get(), [](TForm* f) { EXPECT_TRUE(f->EdIdentyfikator->GetEnabled()); });
}

TEST_F(FormularzUzytkownika, TheBackOfficeLoginBoxHidesAndRestoresItsPages) {
  auto u = Uzytkownik(2);
  Edytuj(u.get(), [](TForm* f) {
    TDmTRVUzytkownik* e = f->GetUzytkownik();
    EXPECT_TRUE(f->CbTarvik->GetEnabled());
    Click(f->CbTarvik);
    EXPECT_FALSE(f->CbTarvik->GetChecked());
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Kasy", "Sklepy"}));
    EXPECT_TRUE(e->Uprawnienia.test(60));
    EXPECT_TRUE(e->TylkoUprawnieniaKasowe);
    // Unticking removes no right: the set still holds 60 and the back-office rights, and
    // TylkoUprawnieniaKasowe alone records the choice. That is why ticking again brings the pages
    // back with the same set.
    EXPECT_EQ(e->Uprawnienia, Prawa({57, 60, 1, 42}));
    Click(f->CbTarvik);
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Tarvik", "Kasy", "Magazyny", "Sklepy"}));
    EXPECT_FALSE(e->TylkoUprawnieniaKasowe);
    EXPECT_EQ(e->Uprawnienia, Prawa({57, 60, 1, 42}));
    // The page keys: F7 to the warehouses, F11 on to the shops and round to the rights.
    f->AktywujKontrolke(f->EdNazwisko);
    PressKey(f, VK_F7);
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsMagUz);
    // The focus is read after a short wait, once the page has had time to hand it to its grid.
    Wait(20);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->GrMagUz);
    PressKey(f, VK_F11);
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TSSklepy);
    PressKey(f, VK_F11);
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsTarvik);
    // Shift turns F11 round: from the first page it wraps back to the last one.
    PressKey(f, VK_F11, TShiftState{ssShift});
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TSSklepy);
    // F7 with the page hidden does nothing.
    Click(f->CbTarvik);
    f->PgCtrl->SetActivePage(f->TsKasy);
    PressKey(f, VK_F7);
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsKasy);
    // With the warehouses hidden, F11 goes from the tills straight to the shops.
    PressKey(f, VK_F11);
    EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TSSklepy);
  });
}

TEST_F(FormularzUzytkownika, SettingsHideTheWarehousesPageAndTheTillsGrid) {
  Ustaw(51, 0);
  Ustaw(158, 0);
  auto u = Uzytkownik(2);
  Edytuj(u.get(), [](TForm* f) {
    // The tills page itself stays, as it also belongs to the cashier's other data; just the grid
    // and its label are hidden on it.
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Tarvik", "Kasy", "Sklepy"}));
    EXPECT_FALSE(f->PanKasy->GetVisible());
    EXPECT_FALSE(f->LblKasy->GetVisible());
    PressKey(f, VK_F7);
    EXPECT_NE(f->PgCtrl->GetActivePage(), f->TsMagUz);
  });
  // The setting changes between two openings of the same record, so the form has to read it anew
  // when it opens.
  Ustaw(158, 1);
  Edytuj(u.get(), [](TForm* f) {
    EXPECT_TRUE(f->PanKasy->GetVisible());
    // Without numbers per till the column is not shown.
    EXPECT_FALSE(f->HdKasy->FindSection("NrKasjera")->GetActive());
    EXPECT_TRUE(f->HdKasy->FindSection("NazwaKasy")->GetActive());
  });
}

TEST_F(FormularzUzytkownika, TickingTheTillsProposesACashierNumberOncePerForm) {
  // Cashiers hold 1 (admin), 12 (kasia), 7 (deleted) and 8: a free number is
  // kept, a taken one becomes the smallest free one, 2.
  const struct {
    int nrPrzed;
    int nrPo;
  } przypadki[] = {{3, 3}, {12, 2}, {7, 2}};
  for (const auto& p : przypadki) {
    baza->ExecSQL("update Uzytkownik set NrKasjera = " + std::to_string(p.nrPrzed) + " where UzId = 3");
    auto u = Uzytkownik(3);
    Edytuj(u.get(), [&p](TForm* f) {
      Click(f->CbKasy);
      EXPECT_TRUE(f->GetUzytkownik()->Uprawnienia.test(57));
      EXPECT_EQ(f->GetUzytkownik()->GetNrKasjera(), p.nrPo) << p.nrPrzed;
      EXPECT_EQ(f->EdNrKasjera->GetText(), std::to_string(p.nrPo));
      EXPECT_EQ(Strony(f), (std::vector<std::string>{"Tarvik", "Kasy", "Magazyny", "Sklepy"}));
      // Unticking and ticking again proposes nothing more.
      Click(f->CbKasy);
      // 12 is taken, so a second proposal would replace it; that it stays shows the proposal is
      // made once per form.
      f->GetUzytkownik()->SetNrKasjera(12);
      Click(f->CbKasy);
      EXPECT_EQ(f->GetUzytkownik()->GetNrKasjera(), 12);
    });
  }
  // A cashier at opening never gets a proposal.
  auto k = Uzytkownik(2);
  Edytuj(k.get(), [](TForm* f) {
    Click(f->CbKasy);
    EXPECT_FALSE(f->GetUzytkownik()->Uprawnienia.test(57));
    EXPECT_EQ(Strony(f), (std::vector<std::string>{"Tarvik", "Magazyny", "Sklepy"}));
    // 8 belongs to user 5. It stays after the box is ticked again because this user already was a
    // cashier when the form opened.
    f->GetUzytkownik()->SetNrKasjera(8);
    Click(f->CbKasy);
    EXPECT_EQ(f->GetUzytkownik()->GetNrKasjera(), 8);
  });
}

TEST_F(FormularzUzytkownika, TheRolesAndTheCashiersFields) {
  // The roles are not stored by themselves but worked out from the rights held, so the test sets
  // them up by adding rights.
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (2, 58), (2, 59), (2, 72)");
  auto u = Uzytkownik(2);
  const bool zapisano = Edytuj(u.get(), [this](TForm* f) {
    // Role 4 of the back office, role 2 of the till.
    EXPECT_EQ(f->CbRolaUzytkownika->GetItemIndex(), 3);
    EXPECT_EQ(f->CbRolaKasjera->GetItemIndex(), 1);
    WybierzWPolu(f, f->CbRolaUzytkownika, 1);
    EXPECT_EQ(DekodujRoleUzytkownikaZUprawnien(f->GetUzytkownik()->Uprawnienia), 2);
    // A number outside 1..999 is dropped and the stored one shown again.
    f->AktywujKontrolke(f->EdNrKasjera);
    f->EdNrKasjera->SetText("0");
    // Commits the field as leaving it would. 0 lies below the range, so the record keeps 12 and
    // the field goes back to it.
    f->ZmianaKontrolki(f->EdNrKasjera);
    EXPECT_EQ(f->EdNrKasjera->GetText(), "12");
    f->EdNrKasjera->SetText("44");
    f->ZmianaKontrolki(f->EdNrKasjera);
    EXPECT_EQ(f->GetUzytkownik()->GetNrKasjera(), 44);
    f->EdKodKasjera->SetText(" 123 ");
    f->ZmianaKontrolki(f->EdKodKasjera);
    // Spaces around the code are cut off before it reaches the record.
    EXPECT_EQ(f->GetUzytkownik()->GetKodKasjera(), "123");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  EXPECT_EQ(Jedna("select NrKasjera from Uzytkownik where UzId = 2"), "44");
  EXPECT_EQ(DekodujRoleUzytkownikaZUprawnien(Zapisane(2)), 2);
  // The till role is still 2: picking a back-office role leaves the rights of the other role
  // alone.
  EXPECT_EQ(DekodujRoleKasjeraZUprawnien(Zapisane(2)), 2);
}

TEST_F(FormularzUzytkownika, ANewUserIsSavedOnlyWithItsInitialPassword) {
  auto u = Uzytkownik(-1);
  const bool zapisano = Edytuj(u.get(), [this](TForm* f) {
    f->EdIdentyfikator->SetText("zosia");
    f->ZmianaKontrolki(f->EdIdentyfikator);
    f->EdNazwisko->SetText("Zofia Kruk");
    f->ZmianaKontrolki(f->EdNazwisko);
    // A cancelled password saves nothing and the form stays.
    script.AnswerBox(IDYES);
    Haslo("", false);
    // F2 first asks whether to save, then opens the password dialog, which is cancelled here.
    PressKey(f, VK_F2);
    // A modal result of 0 means that the form is still open.
    EXPECT_EQ(f->GetModalResult(), 0);
    // Still the administrator and the four users seeded in SetUp.
    EXPECT_EQ(Jedna("select count(*) from Uzytkownik"), "5");
    // The second F2 starts the whole sequence again, so both answers have to be queued once more.
    script.AnswerBox(IDYES);
    Haslo("Wiosna2024");
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  const std::string id = Jedna("select UzId from Uzytkownik where Identyfikator = 'zosia'");
  // Without a row Jedna gives "<brak>", on which std::stoi would throw; the assertion ends the
  // test with a clear failure first.
  ASSERT_NE(id, "<brak>");
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(std::stoi(id), "Wiosna2024"));
  EXPECT_EQ(Zapisane(std::stoi(id)), Prawa({60}));
  script.VerifyAllUsed();
}

TEST_F(FormularzUzytkownika, ACashierNumberInUseIsNamedBeforeTheSave) {
  // Covers a deleted holder, a holder without a surname, whose brackets are then left out, and the
  // answer that saves in spite of the warning.
  const struct {
    int nr;
    int odpowiedz;
    std::string kto;
  } przypadki[] = {
      {7, IDNO, "[4] stary USUNIĘTY (Tomasz Stary)"},
      {8, IDNO, "[5] kasa5"},
      {8, IDYES, "[5] kasa5"},
  };
  for (const auto& p : przypadki) {
    // Puts the number and the surname back on each pass, so a case does not depend on what the one
    // before it saved.
    baza->ExecSQL("update Uzytkownik set NrKasjera = " + std::to_string(p.nr) + ", Nazwisko = 'Katarzyna Wójcik' " +
                  "where UzId = 2");
    auto u = Uzytkownik(2);
    const bool zapisano = Edytuj(u.get(), [this, &p](TForm* f) {
      // The changed surname shows afterwards whether the save went through.
      f->EdNazwisko->SetText("Katarzyna Wójcik-Nowak");
      f->ZmianaKontrolki(f->EdNazwisko);
      // Two questions follow F2: the one about saving, then the warning about the number. The
      // answers are used in this order.
      script.AnswerBox(IDYES);
      script.AnswerBox(p.odpowiedz);
      PressKey(f, VK_F2);
      if (p.odpowiedz == IDNO) {
        EXPECT_EQ(f->GetModalResult(), 0);
        // After No the form stays open with the cursor in the number, ready to be corrected.
        EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdNrKasjera);
      }
    });
    ASSERT_GE(script.boxes.size(), 2u);
    const TMessageBoxInfo& b = script.boxes.back();
    EXPECT_THAT(b, Komunikat("Używany numer kasjera",
                             "Uwaga !\r\nNumer kasjera " + std::to_string(p.nr) +
                                 " jest już używany przez innego kasjera:\r\n" + p.kto +
                                 "\r\nMoże to powodować błędne transmisje listy kasjerów na kasy, np. pominięcie "
                                 "któregoś kasjera.\r\nCzy pomimo to zapisać dane użytkownika ?",
                             IDNO));
    EXPECT_EQ(zapisano, p.odpowiedz == IDYES);
    EXPECT_EQ(Jedna("select Nazwisko from Uzytkownik where UzId = 2"),
              p.odpowiedz == IDYES ? "Katarzyna Wójcik-Nowak" : "Katarzyna Wójcik");
    // Emptied so that the size check in the next pass counts just that pass's own boxes.
    script.boxes.clear();
  }
  script.VerifyAllUsed();
}

TEST_F(FormularzUzytkownika, TheEmergencyPasswordChangeAsksForTheOwnPassword) {
  baza->ZapiszHasloUzytkownika(1, "Szef 2024");
  baza->ZapiszHasloUzytkownika(3, "stare");
  // Installs the dialog that asks for the signed-in person's own password; TearDown takes it off
  // again.
  ZainstalujPytanieOHaslo();
  // Queues an answer to that dialog. The text is captured by value, as the step runs after this
  // lambda has returned.
  auto wlasne = [this](const std::string& haslo) {
    NaNastepnymOknie<TFmTRVHasloSerwisowe>(script, [haslo](auto* d) {
      TypeText(d, haslo);
      PressKey(d, VK_F2);
    });
  };
  auto u = Uzytkownik(3);
  Edytuj(u.get(), [&](TForm* f) {
    // No at the warning: nothing asked further.
    script.AnswerBox(IDNO);
    PressKey(f, 'H', TShiftState{ssCtrl});
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(
        script.boxes[0],
        Komunikat("Awaryjna zmiana hasła",
                  "Uwaga: Zmiana hasła została przewidziana jako awaryjna operacja,\r\nna wypadek gdyby któryś z "
                  "użytkowników zapomniał swojego dotychczasowgo hasła.\r\nCzy kontynuować ?"));
    // A wrong own password: the error shows and the password stays.
    script.AnswerBox(IDYES);
    Haslo("Nowe hasło 1");
    // Differs from the stored "Szef 2024" just in the case of the first letter, so this also shows
    // that case counts.
    wlasne("szef 2024");
    PressKey(f, 'H', TShiftState{ssCtrl});
    EXPECT_EQ(TakeExceptions().size(), 1u);
    // The button's tag turns to 1 after a successful change, so 0 here means that nothing was
    // changed.
    EXPECT_EQ(f->SbZmianaHasla->GetTag(), 0);
    EXPECT_TRUE(baza->SprawdzHasloUzytkownika(3, "stare"));
    // The right one: written at once.
    script.AnswerBox(IDYES);
    Haslo("Nowe hasło 1");
    wlasne("Szef 2024");
    script.AnswerBox(IDOK);
    // The button does the same as Ctrl+H above.
    Click(f->SbZmianaHasla);
    EXPECT_EQ(script.boxes.back().Text, "Hasło wybranego użytkownika zostało zmienione");
    EXPECT_EQ(f->SbZmianaHasla->GetTag(), 1);
  });
  // The step never saves the form, so the new password must have been written by the button
  // itself.
  EXPECT_TRUE(baza->SprawdzHasloUzytkownika(3, "Nowe hasło 1"));
  EXPECT_FALSE(baza->SprawdzHasloUzytkownika(3, "stare"));
  script.VerifyAllUsed();
}

// ------------------------------------------------------------ grids

TEST_F(FormularzUzytkownika, TheRightsGridRowsAndTheSpecialTillRules) {
  auto u = Uzytkownik(2);
  Edytuj(u.get(), [](TForm* f) {
    EXPECT_EQ(f->GrUprawnienia->GetRows(), 86);
    EXPECT_EQ(Wiersz(f, 44), -1);
    EXPECT_EQ(Tekst(f->GrUprawnienia, 0, 0), NazwaUprawnienia(0));
  });
  // Written straight to the table; the form opened next takes it into account.
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Harvellin', 'ZasadySpecjalne', '1')");
  Edytuj(u.get(), [](TForm* f) {
    EXPECT_EQ(f->GrUprawnienia->GetRows(), 88);
    // With the rules on, 44, 45 and 52 stand right below 86, in this order.
    EXPECT_EQ(Wiersz(f, 44), Wiersz(f, 86) + 1);
    EXPECT_EQ(Wiersz(f, 45), Wiersz(f, 86) + 2);
    EXPECT_EQ(Wiersz(f, 52), Wiersz(f, 86) + 3);
    // These rights have no row in the grid. 57 and 60, for instance, are set by the two login
    // boxes.
    for (int prawo : {17, 57, 58, 59, 60, 72, 73}) EXPECT_EQ(Wiersz(f, prawo), -1) << prawo;
    int wciecie = -1;
    f->GrUprawnieniaGetFirstColTab(f->GrUprawnienia, Wiersz(f, 27), wciecie);
    // Indents go in steps of 16 pixels, so 48 is the third level.
    EXPECT_EQ(wciecie, 48);
  });
}

TEST_F(FormularzUzytkownika, TheRightsGridClicksAndItsCommands) {
  auto u = Uzytkownik(2);
  // 42 is drawn under 1 and held without it: a right of its own.
  u->Uprawnienia = Prawa({57, 60, 42});
  Edytuj(u.get(), [](TForm* f) {
    TDmTRVUzytkownik* e = f->GetUzytkownik();
    const int w42 = Wiersz(f, 42);
    EXPECT_EQ(Pole(f->GrUprawnienia, w42), std::make_pair(true, true));
    EXPECT_EQ(Pole(f->GrUprawnienia, Wiersz(f, 1)), std::make_pair(false, true));
    // 87 and 88 need 11, 12 or 78: greyed until one of them is held.
    EXPECT_EQ(Pole(f->GrUprawnienia, Wiersz(f, 87)), std::make_pair(false, false));
    // * inverts row by row, each row's state asked at its turn: 11 ticked
    // above them enables 87 and 88, which are ticked too; 42 goes.
    f->AktywujKontrolke(f->GrUprawnienia);
    // The keypad asterisk reaches the grid that has the focus. 57 is still held afterwards because
    // it has no row to be inverted.
    Numeryczny(Qt::Key_Asterisk);
    EXPECT_TRUE(e->Uprawnienia.test(0));
    EXPECT_TRUE(e->Uprawnienia.test(1));
    EXPECT_FALSE(e->Uprawnienia.test(42));
    EXPECT_TRUE(e->Uprawnienia.test(87));
    EXPECT_TRUE(e->Uprawnienia.test(57));
    // + ticks and moves down, - unticks; neither touches another right.
    f->GrUprawnienia->SetSelRow(Wiersz(f, 1));
    Numeryczny(Qt::Key_Minus);
    EXPECT_FALSE(e->Uprawnienia.test(1));
    // The cursor has moved on to the next row, so the following step selects its row again.
    EXPECT_EQ(f->GrUprawnienia->GetSelRow(), Wiersz(f, 1) + 1);
    f->GrUprawnienia->SetSelRow(w42);
    Numeryczny(Qt::Key_Plus);
    EXPECT_TRUE(e->Uprawnienia.test(42));
    EXPECT_FALSE(e->Uprawnienia.test(1));
    // Shift and - presses "Żadne", Shift and + "Wszystkie".
    Numeryczny(Qt::Key_Minus, Qt::ShiftModifier);
    // Unlike in one's own record, right 0 goes too. 57 and 60 remain, having no rows.
    EXPECT_EQ(e->Uprawnienia, Prawa({57, 60}));
    Numeryczny(Qt::Key_Plus, Qt::ShiftModifier);
    for (int i = 0; i < f->KolejnoscUprawnien->GetCount(); ++i)
      EXPECT_TRUE(e->Uprawnienia.test(f->KolejnoscUprawnien->GetValues(i))) << f->KolejnoscUprawnien->GetValues(i);
    // Enter does not move inside the grid.
    const int w = f->GrUprawnienia->GetSelRow();
    bool tryb = false, obsluzone = false;
    int c = 0, r = w, l = 0, t = 0;
    // Called directly to see that the form reports the key as handled, which keeps the grid from
    // making a move of its own.
    f->GrUprawnieniaNavigation(f->GrUprawnienia, mgnReturn, c, r, l, t, tryb, obsluzone);
    EXPECT_TRUE(obsluzone);
  });
}

// Every right the grid draws under another, ticked and unticked through the
// grid: the set holds exactly what is ticked, and the save stores it so.
TEST_F(FormularzUzytkownika, TheRightsGridGrantsExactlyWhatIsTicked) {
  auto u = Uzytkownik(3);
  const TTRVUprawnienia poczatek = Prawa({60, 3});
  ASSERT_EQ(u->Uprawnienia, poczatek);
  const bool zapisano = Edytuj(u.get(), [&](TForm* f) {
    TDmTRVUzytkownik* e = f->GetUzytkownik();
    f->PgCtrl->SetActivePage(f->TsTarvik);
    f->AktywujKontrolke(f->GrUprawnienia);
    const auto zaznacz = [&](int prawo, bool tak) {
      // The row is looked up on each call, since plus and minus move the cursor down after they
      // act.
      f->GrUprawnienia->SetSelRow(Wiersz(f, prawo));
      Numeryczny(tak ? Qt::Key_Plus : Qt::Key_Minus);
    };
    int wciete = 0;
    for (int i = 0; i < f->KolejnoscUprawnien->GetCount(); ++i) {
      const int prawo = f->KolejnoscUprawnien->GetValues(i);
      const int rodzic = NadrzedneUprawnienie(prawo);
      // A negative parent means a right at the top level, which this loop passes over.
      if (rodzic < 0) continue;
      ++wciete;
      SCOPED_TRACE(prawo);
      // 87 and 88 cannot be ticked without 11, 12 or 78, so alone the key must leave the set as it
      // was at the start.
      const bool wymaga = prawo == 87 || prawo == 88;
      // Alone.
      zaznacz(prawo, true);
      TTRVUprawnienia oczekiwane = poczatek;
      if (!wymaga) oczekiwane.set(prawo);
      EXPECT_EQ(e->Uprawnienia, oczekiwane);
      zaznacz(prawo, false);
      EXPECT_EQ(e->Uprawnienia, poczatek);
      // Beside its parent, which is then unticked alone.
      zaznacz(rodzic, true);
      zaznacz(prawo, true);
      oczekiwane = poczatek;
      // With the parent held, 87 and 88 can be ticked like the others, so no exception is needed
      // here.
      oczekiwane.set(rodzic).set(prawo);
      EXPECT_EQ(e->Uprawnienia, oczekiwane);
      zaznacz(rodzic, false);
      oczekiwane.reset(rodzic);
      // Taking the parent away leaves the right below it held, 87 and 88 included.
      EXPECT_EQ(e->Uprawnienia, oczekiwane);
      zaznacz(prawo, false);
      EXPECT_EQ(e->Uprawnienia, poczatek);
    }
    // 24 rows at 16 pixels, 22 at 32, 10 at 48.
    EXPECT_EQ(wciete, 56);
    // What goes to the database: the narrow rights of a supplier buyer.
    for (int prawo : {82, 85, 90, 13, 26, 42, 77}) zaznacz(prawo, true);
    // 11 is ticked just long enough to make 87 available.
    zaznacz(11, true);
    zaznacz(87, true);
    zaznacz(11, false);
    // A held 87 stays changeable after 11 has gone, so it can still be unticked; 88, not held, is
    // greyed again.
    EXPECT_EQ(Pole(f->GrUprawnienia, Wiersz(f, 87)), std::make_pair(true, true));
    EXPECT_EQ(Pole(f->GrUprawnienia, Wiersz(f, 88)), std::make_pair(false, false));
    EXPECT_EQ(Pole(f->GrUprawnienia, Wiersz(f, 15)), std::make_pair(false, true));
    f->GrUprawnienia->SetSelRow(Wiersz(f, 86));
    CheckWindow(f, "FormularzUzytkownika_Uprawnienia");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(zapisano);
  EXPECT_EQ(Zapisane(3), Prawa({60, 3, 82, 85, 90, 13, 26, 42, 77, 87}));
  // Loaded again, the set is as stored, 87 without 11 too.
  auto znowu = Uzytkownik(3);
  EXPECT_EQ(znowu->Uprawnienia, Prawa({60, 3, 82, 85, 90, 13, 26, 42, 77, 87}));
  // Loading must not tidy up the set: a right held without the one it needs stays, and the record
  // does not count as changed.
  EXPECT_FALSE(znowu->CzyZmieniony());
  script.VerifyAllUsed();
}

TEST_F(FormularzUzytkownika, TheTillsGridWithNumbersPerTill) {
  auto u = Uzytkownik(2);
  Edytuj(u.get(), [this](TForm* f) {
    TDmTRVUzytkownik* e = f->GetUzytkownik();
    TMTextGrid* g = f->GrKasy;
    // Four rows were seeded, but the scale is left out.
    ASSERT_EQ(g->GetRows(), 3);
    // Row 0: till 1 with its own number 999; row 1: till 2 with none; row 2 unassigned (the scale is no till).
    EXPECT_EQ(Tekst(g, 1, 0), "Kasa przy wejściu");
    EXPECT_EQ(Tekst(g, 2, 0), "999");
    // A till with no number of its own shows the cashier's general number, 12, in grey. The editor
    // opens empty all the same, so that number is not mistaken for an entry; an unassigned till
    // shows nothing.
    EXPECT_EQ(Tekst(g, 2, 1), "12");
    EXPECT_EQ(Tekst(g, 2, 2), "");
    // Starts with some text, so the empty result has to come from the grid.
    AnsiString edycja = "x";
    g->DoGetEditText(2, 1, edycja);
    EXPECT_EQ(edycja, "");
    TColor tlo = clWhite, pismo = clBlack;
    g->DoGetColors(2, 1, tlo, pismo, false);
    EXPECT_EQ(pismo, clGrayText);
    g->DoGetColors(2, 0, tlo, pismo, false);
    // A TColor holds blue, green and red from the high byte down, so 0x000080 is a dark red; it
    // marks a number set for this till.
    EXPECT_EQ(pismo, static_cast<TColor>(0x000080));
    g->DoGetColors(1, 2, tlo, pismo, true);
    EXPECT_EQ(pismo, static_cast<TColor>(0xC0C0C0));
    int sp = -1, sm = -1, p = -1, m = -1;
    f->GrKasyGetImages(g, 2, sp, sm, p, m, false);
    EXPECT_EQ(p, 13);
    // Up on 999 gives none, down on 1 gives none.
    f->AktywujKontrolke(g);
    g->SetSelRow(0);
    g->SetSelCol(2);
    // False steps up and true steps down, through a ring in which 0 means no number: 999 goes up
    // to 0, 0 up to 1, and 1 down to 0.
    g->EditButtonClick(2, false);
    EXPECT_EQ(e->GetNrKasjeraDlaKasy(0), 0);
    // Back to the general number, now that the till has none of its own.
    EXPECT_EQ(Tekst(g, 2, 0), "12");
    g->EditButtonClick(2, false);
    EXPECT_EQ(e->GetNrKasjeraDlaKasy(0), 1);
    g->EditButtonClick(2, true);
    EXPECT_EQ(e->GetNrKasjeraDlaKasy(0), 0);
    // A typed number goes to its till; Enter on the last row while editing goes to the login.
    // The number typed into column 2 of the selected row, its editor open, and Enter.
    auto wpiszNumer = [&](const char* numer) {
      g->SetSelCol(2);
      g->HideEditorNoMove();
      ASSERT_TRUE(g->GetEditorMode());
      TypeText(f, numer);
      PressKey(f, VK_RETURN);
    };
    g->SetSelRow(1);
    // A failed assertion inside the lambda would just leave the lambda; the wrapper makes it end
    // this step as well.
    ASSERT_NO_FATAL_FAILURE(wpiszNumer("45"));
    EXPECT_EQ(e->GetNrKasjeraDlaKasy(1), 45);
    EXPECT_EQ(g->GetSelRow(), 2);
    // Row 2 was loaded as unassigned, so the till is assigned before it gets a number.
    e->SetKasaPrzydzielona(2, true);
    ASSERT_NO_FATAL_FAILURE(wpiszNumer("7"));
    EXPECT_EQ(e->GetNrKasjeraDlaKasy(2), 7);
    EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdIdentyfikator);
    // "Żadne" and "Wszystkie" on the tills.
    f->AktywujKontrolke(g);
    // Back to the column with the check boxes, so that the commands act on the assignment and not
    // on a number.
    g->SetSelCol(0);
    PressKey(f, VK_DELETE);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(e->GetKasaPrzydzielona(i)) << i;
    g->SetSelRow(0);
    Numeryczny(Qt::Key_Plus);
    EXPECT_TRUE(e->GetKasaPrzydzielona(0));
    EXPECT_EQ(g->GetSelRow(), 1);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  // Just row 0, till 12, was ticked again, and the arrows had left its number at 0, hence 1000 +
  // 0. The 45 and 7 typed for the other tills are not stored, as those tills are no longer
  // assigned.
  EXPECT_EQ(Jedna("select group_concat(RodzajPow || '/' || Id) from PowiazanieUz where UzId = 2 and RodzajPow < 2000"),
            "1000/12");
}

// The number is still in the open editor when the key comes, so it must be taken over first:
// Ctrl+Up gives 45 + 1 = 46. Counting from the stored value, which is none, would give 1.
TEST_F(FormularzUzytkownika, TheArrowsAndF2TakeTheCashierNumberStillBeingTyped) {
  const struct {
    WORD klawisz;
    TShiftState shift;
    // F2 comes last because it saves; the two cases before it are cancelled and leave the stored
    // number alone.
    int wynik;
  } przypadki[] = {{VK_UP, {ssCtrl}, 46}, {VK_DOWN, {ssCtrl}, 44}, {VK_F2, {}, 45}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wynik);
    auto u = Uzytkownik(2);
    Edytuj(u.get(), [&](TForm* f) {
      TDmTRVUzytkownik* e = f->GetUzytkownik();
      TMTextGrid* g = f->GrKasy;
      f->AktywujKontrolke(g);
      g->SetSelRow(1);
      g->SetSelCol(2);
      g->HideEditorNoMove();
      ASSERT_TRUE(g->GetEditorMode());
      TypeText(f, "45");
      if (p.klawisz == VK_F2) script.AnswerBox(IDYES);
      PressKey(f, p.klawisz, p.shift);
      EXPECT_EQ(e->GetNrKasjeraDlaKasy(1), p.wynik);
      // F2 closes the form by saving, so just the arrow cases have to be closed here.
      if (p.klawisz != VK_F2) f->SetModalResult(mrCancel);
    });
  }
}

TEST_F(FormularzUzytkownika, TheWarehousesAndShopsGrids) {
  auto u = Uzytkownik(2);
  Edytuj(u.get(), [this](TForm* f) {
    TDmTRVUzytkownik* e = f->GetUzytkownik();
    ASSERT_EQ(f->GrMagUz->GetRows(), 2);
    // Sorted by name, so warehouse 2 is in row 0 and the assigned warehouse 1 in row 1. The
    // asterisk below swaps the two.
    EXPECT_EQ(Tekst(f->GrMagUz, 0, 0), "Alkohole i wina");
    EXPECT_EQ(Pole(f->GrMagUz, 1), std::make_pair(true, true));
    f->AktywujKontrolke(f->GrMagUz);
    Numeryczny(Qt::Key_Asterisk);
    EXPECT_TRUE(e->GetMagazynPrzydzielony(0));
    EXPECT_FALSE(e->GetMagazynPrzydzielony(1));
    // The shops: no check boxes; Insert picks ("Ustaw"), Delete removes ("Usuń").
    f->AktywujKontrolke(f->GRSklepUz);
    // The same two status bar buttons serve all the grids, and their captions change with the grid
    // in focus.
    EXPECT_EQ(f->StatBar->FindButton("Wszystkie")->GetText(), "Ustaw");
    EXPECT_EQ(f->StatBar->FindButton("Zadne")->GetText(), "Usuń");
    TMEditStyle es = mesLeftCheck;
    bool edycja = true;
    // Both values start out different from a static cell, so the expected style has to be set by
    // the form.
    f->GRSklepUz->GetEditStyle(0, 0, es, edycja);
    EXPECT_EQ(es, mesStatic);
    ASSERT_EQ(f->GRSklepUz->GetRows(), 1);
    script.OnModal([](TCustomForm* w) {
      auto* okno = dynamic_cast<TFmTRVWykazKontrahentow*>(w);
      ASSERT_NE(okno, nullptr);
      // Marks the second shop as a person would tick it in the contractors' window, then closes
      // the window with OK.
      okno->Zaznaczone->Add(-1, 22);
      w->SetModalResult(mrOk);
    });
    PressKey(f, VK_INSERT);
    // The picked shop is added to the one already there and does not replace it.
    ASSERT_EQ(f->GRSklepUz->GetRows(), 2);
    EXPECT_EQ(Tekst(f->GRSklepUz, 0, 1), "Sklep Bałtyk Gdańsk");
    f->GRSklepUz->SetSelRow(0);
    PressKey(f, VK_DELETE);
    ASSERT_EQ(f->GRSklepUz->GetRows(), 1);
    EXPECT_EQ(Tekst(f->GRSklepUz, 0, 0), "Sklep Bałtyk Gdańsk");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_EQ(Jedna("select group_concat(Id) from PowiazanieUz where UzId = 2 and RodzajPow = 2000"), "2");
  // Looks at active links only, so it holds whether a removed shop's link is deleted or just
  // switched off.
  EXPECT_EQ(Jedna("select group_concat(SklepId) from PowiazanieSklep where Id = 2 and Aktywny = 1"), "22");
  script.VerifyAllUsed();
}

// Two separate causes lock the form: the signed-in user lacks right 0, or the users are managed
// centrally. Both have to give the same result.
TEST_F(FormularzUzytkownika, WithoutTheAdministratorRightEverythingIsReadOnly) {
  const struct {
    bool bezPrawa0;
    bool centralaZarzadza;
  } przypadki[] = {{true, false}, {false, true}};
  for (const auto& p : przypadki) {
    if (p.bezPrawa0) {
      baza->ExecSQL("delete from Uprawnienie where UzId = 1 and Rodzaj = 0");
      baza->OdswiezDaneUzytkownika();
    } else {
      // Gives right 0 back after the first case, so that central management alone locks the form
      // in the second.
      baza->ExecSQL("insert or ignore into Uprawnienie (UzId, Rodzaj) values (1, 0)");
      baza->OdswiezDaneUzytkownika();
      wykazy->KontrolaCentralna->ZarzUzytK = true;
    }
    auto u = Uzytkownik(2);
    const TTRVUprawnienia przed = u->Uprawnienia;
    Edytuj(u.get(), [](TForm* f) {
      TDmTRVUzytkownik* e = f->GetUzytkownik();
      for (TControl* c : std::initializer_list<TControl*>{f->EdIdentyfikator, f->EdNazwisko, f->CbTarvik, f->CbKasy,
                                                          f->CbRolaUzytkownika, f->EdNrKasjera})
        EXPECT_FALSE(c->GetEnabled()) << c->GetName();
      EXPECT_FALSE(f->StatBar->FindButton("OK")->GetEnabled());
      EXPECT_FALSE(f->SbZmianaHasla->GetEnabled());
      for (TMTextGrid* g : {f->GrUprawnienia, f->GrKasy, f->GrMagUz, f->GRSklepUz})
        EXPECT_TRUE(g->GetReadOnly()) << g->GetName();
      // User 2 holds right 1: it shows as ticked but cannot be changed.
      EXPECT_EQ(Pole(f->GrUprawnienia, Wiersz(f, 1)), std::make_pair(true, false));
      f->AktywujKontrolke(f->GrUprawnienia);
      EXPECT_FALSE(f->StatBar->FindButton("Zadne")->GetEnabled());
      // The keys are pressed even though the buttons are disabled, since the keypad and Delete
      // reach the grid by another way and must be stopped there too.
      Numeryczny(Qt::Key_Asterisk);
      Numeryczny(Qt::Key_Minus);
      PressKey(f, VK_DELETE);
      f->AktywujKontrolke(f->GrKasy);
      f->GrKasy->SetSelCol(0);
      Numeryczny(Qt::Key_Minus);
      EXPECT_TRUE(e->GetKasaPrzydzielona(0));
    });
    // Compared after the form has closed, so a change made on closing would be noticed as well.
    EXPECT_EQ(u->Uprawnienia, przed);
  }
}

}  // namespace
