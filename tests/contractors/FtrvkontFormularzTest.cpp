// The contractor edit form on a database built from schema/: the title and
// rights, the kind tabs, the firm's accounts and the card levels, the
// attributes the head office owns, the binding of the general, address,
// supplier and customer tabs driven through their controls, the card code
// change with its questions, the edit loop with the regular-customer form and
// the contractor list window opening the form.
#include "admin/Utrvuzsk.h"
#include "context/Utrvkcen.h"
#include "context/Utrvmod.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvkont.h"
#include "contractors/Ftrvpakp.h"
#include "contractors/Ftrvpwd.h"
#include "contractors/Ftrvskuz.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvipcw.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/FormularzKontrahentaUiTest.h"
#include "tests/contractors/KontrahentTestSupport.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/WzrostSterty.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/Messages.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Every test below runs on this fixture. The base class supplies the database, the lookups, the
// scripted answers and the helpers that open the form and type into it. Here the rows and the
// contractor module k are added. Tests put rights, settings and rows in place first, then call
// Otworz, then drive controls of f and read the outcome from k or straight from the database.
class FormularzKontrahenta : public FormularzKontrahentaUiTest {
protected:
  void SetUp() override {
    FormularzKontrahentaUiTest::SetUp();
    // The four rows differ in just what the tests need: 17 is inactive and of no kind, 30 is a
    // supplier only, 31 and 32 are customers with card codes 123 and 456. The code of 32 later
    // serves as the duplicate typed for 31.
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, NIP, Dostawca, Odbiorca, Aktywny, KodKarty, Staly) values "
        "(17, 'Piekarnia Kłos', '', 0, 0, 0, '', 1), "
        "(30, 'Hurtownia Mąki Łódź', '725-18-01-126', 1, 0, 1, '', 1), "
        "(31, 'Jan Kowalski', '', 0, 1, 1, '123', 0), "
        "(32, 'Anna Nowak', '', 0, 1, 1, '456', 0)");
    // Meaning 1 holds the FTP connection as one text with semicolons between server, port, passive
    // flag, user and password. This one ends with a semicolon, so its fifth field exists but is
    // empty.
    baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 1, 'ftp.klos.pl;21;1;klos;')");
    // Right 14 lets an existing contractor be edited; tests that need a read-only form replace it
    // before they open the form.
    Prawa({14});
    k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // Zamknij has to come before the base tear-down, while everything the base set up is still
    // there for it.
    Zamknij();
    FormularzKontrahentaUiTest::TearDown();
  }
  // What a single-field editor shows.
  static std::string Pokazuje(TMEditor* e) {
    // DoGetText gives the text shown while the cell is not being edited. GetText gives the edit
    // text, so tests of formatting have to check both.
    AnsiString t;
    e->DoGetText(0, 0, t);
    return t;
  }
  // The fields of the stored FTP text; the fifth as stored.
  std::vector<std::string> PolaFtp() {
    std::vector<std::string> pola;
    std::string t = k->GetOpis(1);
    // Each pass takes the text before the next semicolon and cuts it off together with the
    // semicolon. What remains after the last one is added below even when empty, so
    // "ftp.klos.pl;21;1;klos;" gives five fields and not four.
    for (size_t p; (p = t.find(';')) != std::string::npos; t.erase(0, p + 1)) pola.push_back(t.substr(0, p));
    pola.push_back(t);
    return pola;
  }
};

// A form opened and closed many times leaves nothing behind it in the heap.
TEST_F(FormularzKontrahenta, AFormOpenedAndClosedManyTimesLeavesTheHeapAsItWas) {
  int otwarc = 0;
  const double naOtwarcie = WzrostStertyNaOtwarcie([&] {
    k->Wczytaj(30);
    // The handler is registered inside the measured function because each one serves a single
    // window; set once outside, it would answer just the first opening.
    script.OnModal([&](TCustomForm* f) {
      ++otwarc;
      f->SetModalResult(mrCancel);
    });
    k->Edytuj();
  });
  // Without this count a form that never opened would pass the heap check as well, since nothing
  // would have been allocated.
  EXPECT_EQ(otwarc, 80);
  // The limit is an average for one opening, so a single allocation that stays after the first
  // opening does not fail the test, while a form left behind each time would.
  EXPECT_LT(naOtwarcie, 1024.0);
}

TEST_F(FormularzKontrahenta, RightsTitleAndImages) {
  const struct {
    int id;
    std::vector<int> prawa;
    bool edycja;
  } przypadki[] = {
      {-1, {14}, true}, {-1, {15}, true}, {-1, {81}, true}, {-1, {82}, true}, {-1, {83}, true},
      {-1, {84}, true}, {-1, {85}, true}, {-1, {86}, true}, {-1, {}, false}, {30, {14}, true},
      {30, {15}, false}, {30, {82}, false},
  };
  // An id of -1 stands for a new contractor, for which one right of the listed set is enough. An
  // existing contractor needs right 14: with 15 or 82 alone the form for 30 opens read-only,
  // although either of them allows a new one.
  for (const auto& p : przypadki) {
    Prawa(p.prawa);
    Otworz(p.id);
    EXPECT_EQ(f->CzyEdycja(), p.edycja) << p.id << " " << (p.prawa.empty() ? 0 : p.prawa[0]);
  }
  Prawa({14});
  Otworz(-1);
  EXPECT_EQ(f->GetCaption(), "Nowy kontrahent");
  // Ticking the kinds is not enough for the goods buttons: on a new contractor they stay disabled,
  // while the stored supplier 30 below has its button enabled at once.
  Zaznacz(f->CbDostawca, true);
  Zaznacz(f->CbProducent, true);
  EXPECT_FALSE(f->SbTowaryDostawcy->GetEnabled());
  EXPECT_FALSE(f->SbTowaryProducenta->GetEnabled());
  // Contractor 17 was inserted with Aktywny 0, and that is what turns the title into the one for a
  // removed contractor.
  Otworz(17);
  EXPECT_EQ(f->GetCaption(), "Usunięty kontrahent [17]");
  int i1 = 0, i2 = 0;
  f->GetIkony(i1, i2);
  EXPECT_EQ(i1, 11);
  EXPECT_EQ(i2, 0);
  Otworz(30);
  EXPECT_EQ(f->GetCaption(), "Kontrahent [30]");
  EXPECT_TRUE(f->SbTowaryDostawcy->GetEnabled());
}

TEST_F(FormularzKontrahenta, KindTabsFollowTheKinds) {
  wykazy->GetParam(135, true)->SetAsInteger(1);
  Otworz(17);
  EXPECT_FALSE(f->TsOdbiorca->GetTabVisible());
  EXPECT_FALSE(f->TsRabaty->GetTabVisible());
  EXPECT_FALSE(f->TsDostawca->GetTabVisible());
  EXPECT_TRUE(f->TsOgolne->GetTabVisible());
  EXPECT_EQ(f->PgCtrl->GetActivePage(), f->TsOgolne);
  // A regular customer gets the customer tab without being marked as a customer, but the discounts
  // tab waits for the customer kind itself. The boxes are ticked one by one so that each step
  // shows what that box alone adds.
  Zaznacz(f->CbStalyKlient, true);
  EXPECT_TRUE(f->TsOdbiorca->GetTabVisible());
  EXPECT_FALSE(f->TsRabaty->GetTabVisible());
  Zaznacz(f->CbOdbiorca, true);
  EXPECT_TRUE(f->TsRabaty->GetTabVisible());
  Zaznacz(f->CbSklep, true);
  EXPECT_TRUE(f->TsSklep->GetTabVisible());
}

TEST_F(FormularzKontrahenta, FirmsAccountsAndCardLevels) {
  // The account number is the name of the setting after its leading A, and the value is the label.
  // With an empty label the list shows the bare number, without the slash.
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values "
                "('KontaDodatkowe', 'A11102012340000', 'PKO BP'), ('KontaDodatkowe', 'A22105000990000', '')");
  // The stored account 99999 is not among the firm's accounts, so the list falls back to entry 0,
  // the default, instead of showing an unknown number.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 7, '99999')");
  Otworz(30);
  ASSERT_EQ(f->CbNaszeKonto->GetItems()->GetCount(), 3);
  EXPECT_EQ(f->CbNaszeKonto->GetItems()->GetStrings(1), "11102012340000 / PKO BP");
  EXPECT_EQ(f->CbNaszeKonto->GetItems()->GetStrings(2), "22105000990000");
  EXPECT_EQ(f->CbNaszeKonto->GetItemIndex(), 0);
  EXPECT_EQ(f->CbNaszeKonto->GetItems()->GetStrings(0), "<używać domyślnego>");
  // Choosing an entry stores the bare account number, never the label, and the default entry
  // stores an empty text. Index 2 is the second account because index 0 is taken by the default.
  Wybierz(f->CbNaszeKonto, 2);
  EXPECT_EQ(k->GetOpis(7), "22105000990000");
  Wybierz(f->CbNaszeKonto, 0);
  EXPECT_EQ(k->GetOpis(7), "");
  // Card levels without the card types, then the ten types.
  EXPECT_EQ(f->LblPoziomRabatu->GetCaption(), "Poziom rabatu:");
  ASSERT_EQ(f->CbPoziomRabatu->GetItems()->GetCount(), 10);
  EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(9), "9");
  // The call puts in a new source of card type names and returns the one used before. The test
  // keeps that and sets it back at the end, so that later tests do not see these three names.
  const TTRVNazwyTypowKart poprzednie = UstawNazwyTypowKart([](TDmTRVWDWykazy*, std::vector<AnsiString>& n) {
    n = {"Brązowa", "Srebrna", "Złota"};
  });
  // The setting is changed before the form is opened again, because the caption and the entries
  // are checked on a newly opened form.
  wykazy->GetParam(322, true)->SetAsInteger(1);
  Otworz(31);
  EXPECT_EQ(f->LblPoziomRabatu->GetCaption(), "Typ karty:");
  // The list keeps ten entries even though three names were given. Levels 0 to 2 carry a name and
  // the others show just their number, as "[5] " does.
  ASSERT_EQ(f->CbPoziomRabatu->GetItems()->GetCount(), 10);
  EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(2), "[2] Złota");
  EXPECT_EQ(f->CbPoziomRabatu->GetItems()->GetStrings(5), "[5] ");
  UstawNazwyTypowKart(poprzednie);
}

TEST_F(FormularzKontrahenta, PersonsRowFromTheMessage) {
  baza->ExecSQL("insert into Osoba (KontrId, Nazwisko) values (30, 'Nowak'), (30, 'Kowalski'), (30, 'Wiśniewska')");
  Prawa({15});
  Otworz(30);
  ASSERT_EQ(f->GrOsoby->GetRows(), 3);
  // A row number outside the grid is brought to the nearest end. With three rows, 50 selects row
  // 2, -4 selects row 0, and 1 is taken as it is. Right 15 alone makes the form read-only, yet
  // selecting a person still works.
  for (const auto& [lParam, wiersz] : {std::pair{50, 2}, std::pair{-4, 0}, std::pair{1, 1}}) {
    f->PokazOsobe(lParam);
    // The selected row is read only after this short wait, which gives the window time to handle
    // the request.
    Wait(20);
    EXPECT_EQ(f->GrOsoby->GetSelRow(), wiersz) << lParam;
  }
}

TEST_F(FormularzKontrahenta, EditabilityTableOfCases) {
  // The texts under meaning 10 for contractors 30 and 33 differ in the fourth field alone, T
  // against N. In the cases with managed suppliers 30 has its name, attribute 0, closed, while 33
  // may still change it.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 10, 'O;20240105;C;T;L')");
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Dostawca, Aktywny) values (33, 'Młyn Zbożowy', 1, 1)");
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (33, 10, 'O;20240105;C;N;L')");
  // The parameters have to exist before the loop, which looks them up by name and writes to them.
  wykazy->UtworzParametryReplKth();
  enum Tryb { Centrala, SklepSieci };
  // Each row sets the rights, the kind of installation, the attributes owned by the head office
  // and the three central management switches, then lists attribute numbers with the expected
  // answer. The contractor's own state matters too: with the card code owned by the head office,
  // 31 with its code 123 is closed, while 30 without a code may still get one.
  const struct {
    const char* opis;
    int id;
    std::vector<int> prawa;
    Tryb tryb;
    std::vector<const char*> repl;
    bool zarzDost, zarzOdb, zarzTow;
    std::vector<std::pair<int, bool>> atrybuty;
  } przypadki[] = {
      {"no right", 30, {15}, Centrala, {}, false, false, false, {{0, false}, {9, false}}},
      {"no right, new", -1, {}, Centrala, {}, false, false, false, {{0, false}, {31, false}}},
      {"head office", 30, {14}, Centrala, {"ReplKthNazwa", "ReplKthNIP"}, false, false, false,
       {{0, true}, {9, true}, {31, true}, {37, true}}},
      {"chain shop, existing", 32, {14}, SklepSieci, {"ReplKthNazwa"}, false, false, false, {{0, false}, {2, true}}},
      {"chain shop, name free", 32, {14}, SklepSieci, {}, false, false, false, {{0, true}}},
      {"chain shop, new", -1, {14}, SklepSieci, {"ReplKthNazwa"}, false, false, false, {{0, true}}},
      {"card code loaded", 31, {14}, SklepSieci, {"ReplKthKodKarty"}, false, false, false, {{31, false}}},
      {"no card code loaded", 30, {14}, SklepSieci, {"ReplKthKodKarty"}, false, false, false, {{31, true}}},
      {"customers managed, new", -1, {14}, Centrala, {}, false, true, false, {{24, false}, {31, false}, {9, true}}},
      {"customers managed", 31, {14}, Centrala, {}, false, true, false, {{9, false}, {0, true}}},
      {"suppliers managed, locked", 30, {14}, Centrala, {}, true, false, false,
       {{0, false}, {3, false}, {9, false}, {15, false}}},
      {"suppliers managed", 33, {14}, Centrala, {}, true, false, false, {{15, false}, {9, false}, {0, true}, {16, true}}},
      {"goods managed", 33, {14}, Centrala, {}, false, false, true, {{23, false}, {15, true}, {0, true}}},
  };
  // Every pass writes all the inputs again, including those a case does not mention, so the result
  // of a row does not depend on the row before it.
  for (const auto& p : przypadki) {
    Prawa(p.prawa);
    // Setting 220 makes the difference between the two modes: 2 for a chain shop and 0 for the
    // head office. An attribute owned by the head office, such as ReplKthNazwa, closes the name at
    // a shop but leaves it open at the head office.
    wykazy->GetParam(220, true)->SetAsInteger(p.tryb == SklepSieci ? 2 : 0);
    wykazy->IloscSklepowWSieci = 5;
    // The numbers run through all attributes from 0 to 37. Some may have no parameter of their
    // own, so the result of the lookup is tested before it is written to.
    for (int nr = 0; nr <= 37; ++nr)
      if (TMCfgParam* par = wykazy->CfgReplKth->FindParam(NazwaAtrybutuReplKth(nr, true))) par->SetValue("0");
    // Here the lookup is not tested, so a name put in the table must be one of the parameters
    // created above.
    for (const char* r : p.repl) wykazy->CfgReplKth->FindParam(r)->SetValue("1");
    wykazy->KontrolaCentralna->ZarzDostK = p.zarzDost;
    wykazy->KontrolaCentralna->ZarzOdbK = p.zarzOdb;
    wykazy->KontrolaCentralna->ZarzTowK = p.zarzTow;
    // The form is opened after all the inputs are set, so that it starts from the state described
    // by the case.
    Otworz(p.id);
    for (const auto& [nr, wynik] : p.atrybuty) EXPECT_EQ(f->CzyAtrybutEdytowalny(nr), wynik) << p.opis << " " << nr;
  }
}

TEST_F(FormularzKontrahenta, SupplierAndCustomerTabsStoreOnlyForTheirKind) {
  Otworz(30);
  // The supplier term goes into the module when the editor is left. Text that is not a number
  // keeps the last good value, here 14, and raises no error.
  Wpisz(f->EdTermPlatDost, "14");
  EXPECT_EQ(k->GetTermPlatDost(), 14);
  Wpisz(f->EdTermPlatDost, "dwa tygodnie");
  EXPECT_EQ(k->GetTermPlatDost(), 14);
  // The delivery time has a lower limit of 1, so a typed 0 is raised and not refused.
  Wpisz(f->EdCzasRealZam, "0");
  EXPECT_EQ(k->GetCzasRealZam(), 1);
  // A customer value for a contractor that is no customer.
  Wpisz(f->EdTermPlatOdb, "30");
  EXPECT_EQ(k->GetTermPlatOdb(), 0);
  // No longer a supplier: its values are not stored.
  Zaznacz(f->CbDostawca, false);
  // The value typed now is dropped, and the 14 stored while the contractor was a supplier stays:
  // taking away the kind does not clear what was entered for it.
  Wpisz(f->EdTermPlatDost, "60");
  EXPECT_EQ(k->GetTermPlatDost(), 14);
  Otworz(31);
  f->PgCtrl->SetActivePage(f->TsOdbiorca);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaOdbiorca"), WindowPngPath("FormularzKontrahentaOdbiorca"));
  // An empty field is stored as -1, so that "no limit entered" can be told from a limit of 0 days.
  // The editor shows -1 as an empty field again.
  Wpisz(f->EdMaxPoTermPlat, "");
  EXPECT_EQ(k->GetMaxPoTermPlat(), -1);
  EXPECT_EQ(f->EdMaxPoTermPlat->GetText(), "");
  Wpisz(f->EdMaxPoTermPlat, "12");
  EXPECT_EQ(k->GetMaxPoTermPlat(), 12);
  // The discount is typed in percent with a decimal comma but stored as a fraction, so 12,5
  // becomes 0.125. The comparison allows a tiny difference because the value is converted to a
  // floating-point number.
  Wpisz(f->MEdRabatOdbiorcy, "12,5");
  EXPECT_NEAR(static_cast<double>(k->GetRabatOdb()), 0.125, 1e-9);
  TTRVRabatKontrahenta rabat;
  rabat.SetWartosc(0.125);
  EXPECT_EQ(Pokazuje(f->MEdRabatOdbiorcy), rabat.GetTekstDwaMiejsca());
}

// The discount and credit editors: display and edit texts, a refused value
// kept out of the element, a supplier's discount only for a supplier, and the
// grey font of an editor that does not accept input.
TEST_F(FormularzKontrahenta, DiscountAndCreditEditors) {
  // The row is changed in the database before the form is opened, so the discount reaches the
  // editor the way a saved one does.
  baza->ExecSQL("update Kontrahent set RabatDost = 0.035 where KontrId = 30");
  Otworz(30);
  TTRVRabatKontrahenta rabat;
  rabat.SetWartosc(0.035);
  EXPECT_EQ(Pokazuje(f->MEdRabatDostawcy), rabat.GetTekstDwaMiejsca());
  EXPECT_EQ(f->MEdRabatDostawcy->GetText(), rabat.GetTekst());
  EXPECT_TRUE(f->MEdRabatDostawcy->GetEnabled());
  EXPECT_EQ(f->MEdRabatDostawcy->GetFont()->GetColor(), f->TsDostawca->GetFont()->GetColor());
  // Typed as a person does: the old text cleared, the new one typed, Tab.
  f->PgCtrl->SetActivePage(f->TsDostawca);
  f->AktywujKontrolke(f->MEdRabatDostawcy);
  // The focus change is handled before any key is sent; otherwise the first keys could go to the
  // control that had the focus earlier.
  Application->ProcessMessages();
  // Six backspaces and then six deletes clear the field wherever the caret stands, as long as no
  // more than six characters lie on either side of it.
  for (int i = 0; i < 6; ++i) PressKey(f.get(), VK_BACK);
  for (int i = 0; i < 6; ++i) PressKey(f.get(), VK_DELETE);
  TypeText(f.get(), "7,5");
  // Leaving the field with Tab is what moves the typed text into the module: 7,5 percent is stored
  // as 0.075.
  PressKey(f.get(), VK_TAB);
  EXPECT_NEAR(static_cast<double>(k->GetRabatDost()), 0.075, 1e-9);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaDostawca"), WindowPngPath("FormularzKontrahentaDostawca"));
  // Out of range: refused, the element keeps its discount.
  EXPECT_ANY_THROW(Wpisz(f->MEdRabatDostawcy, "100"));
  EXPECT_NEAR(static_cast<double>(k->GetRabatDost()), 0.075, 1e-9);
  rabat.SetWartosc(0.075);
  EXPECT_EQ(f->MEdRabatDostawcy->GetText(), rabat.GetTekst());
  // An empty discount is accepted and means 0, and a discount of 0 is shown as an empty field, so
  // both directions agree.
  Wpisz(f->MEdRabatDostawcy, "");
  EXPECT_EQ(k->GetRabatDost(), 0);
  EXPECT_EQ(Pokazuje(f->MEdRabatDostawcy), "");
  // No longer a supplier: the discount typed is not stored.
  Zaznacz(f->CbDostawca, false);
  Wpisz(f->MEdRabatDostawcy, "5");
  EXPECT_EQ(k->GetRabatDost(), 0);
  // Credit of a customer: thousand groups on display only; negative as 0.
  Otworz(31);
  EXPECT_EQ(Pokazuje(f->MEdMaxKredyt), "");
  // The amount is typed with a comma and without thousand groups. The display text adds the
  // groups, while the edit text leaves them out so that the user can type over it.
  Wpisz(f->MEdMaxKredyt, "12500,5");
  EXPECT_NEAR(static_cast<double>(k->GetMaxKredyt()), 12500.5, 1e-9);
  EXPECT_EQ(Pokazuje(f->MEdMaxKredyt), KwotaNaTekst(true, 12500.5));
  EXPECT_EQ(f->MEdMaxKredyt->GetText(), KwotaNaTekst(false, 12500.5));
  // This makes sure that the two formats really differ for this amount. If they were equal, the
  // two checks above could not tell display text from edit text.
  EXPECT_NE(KwotaNaTekst(true, 12500.5), KwotaNaTekst(false, 12500.5));
  // A negative credit is turned into 0 silently, while text that is no number raises an error and
  // leaves the stored amount alone.
  Wpisz(f->MEdMaxKredyt, "-40");
  EXPECT_EQ(k->GetMaxKredyt(), 0);
  EXPECT_ANY_THROW(Wpisz(f->MEdMaxKredyt, "dużo"));
  EXPECT_EQ(k->GetMaxKredyt(), 0);
  // The credit of a contractor that is no customer: grey and not stored.
  Otworz(30);
  EXPECT_FALSE(f->MEdMaxKredyt->GetEnabled());
  EXPECT_EQ(f->MEdMaxKredyt->GetFont()->GetColor(), clGrayText);
  // The editor is disabled for 30, yet the value is written by the test anyway: the module must
  // refuse it too, not just the control.
  Wpisz(f->MEdMaxKredyt, "500");
  EXPECT_EQ(k->GetMaxKredyt(), 0);
  // Without the right to edit every editor and the persons grid are grey.
  baza->ExecSQL("update Kontrahent set RabatOdb = 0.05, MaxKredyt = 25000, TermPlatOdb = 14, "
                "TermWaznKarty = 46752 where KontrId = 31");
  baza->ExecSQL("insert into Osoba (KontrId, Nazwisko) values (31, 'Kowalska Maria'), (31, 'Zieliński Piotr')");
  Prawa({15});
  Otworz(31);
  // Only the font turns grey; the background stays the normal window colour, so the values on a
  // read-only form remain readable.
  for (TMEditor* e : {f->MEdRabatDostawcy, f->MEdRabatOdbiorcy, f->MEdMaxKredyt}) {
    EXPECT_FALSE(e->GetEnabled()) << e->GetName();
    EXPECT_EQ(e->GetFont()->GetColor(), clGrayText) << e->GetName();
    EXPECT_EQ(e->GetColor(), clWindow) << e->GetName();
  }
  EXPECT_EQ(f->GrOsoby->GetFont()->GetColor(), clGrayText);
  f->PgCtrl->SetActivePage(f->TsOdbiorca);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaOdbiorcaTylkoOdczyt"),
            WindowPngPath("FormularzKontrahentaOdbiorcaTylkoOdczyt"));
}

TEST_F(FormularzKontrahenta, FtpServerChangeKeepsTheOtherFields) {
  Otworz(30);
  EXPECT_EQ(f->EdSerwerFTP->GetText(), "ftp.klos.pl");
  EXPECT_EQ(f->EdPort->GetText(), "21");
  EXPECT_TRUE(f->CbTrybPasywny->GetChecked());
  Wpisz(f->EdSerwerFTP, "ftp2.klos.pl");
  // The change is read back by decoding the whole stored text, which shows that replacing the
  // server did not disturb the port, the passive flag or the user beside it.
  const DaneFtp ftp = CzytajDaneFtp(k->GetOpis(1));
  EXPECT_TRUE(ftp.odczytane);
  EXPECT_EQ(ftp.serwer, "ftp2.klos.pl");
  EXPECT_EQ(ftp.port, 21);
  EXPECT_TRUE(ftp.pasywny);
  EXPECT_EQ(ftp.uzytkownik, "klos");
  // The password field as stored.
  EXPECT_EQ(k->GetOpis(1).substr(k->GetOpis(1).rfind(';')), ";");
  // Clearing the port must leave that field empty and must not make the other parts of the
  // connection unreadable: the server is still shown.
  Wpisz(f->EdPort, "");
  EXPECT_EQ(f->EdPort->GetText(), "");
  EXPECT_EQ(f->EdSerwerFTP->GetText(), "ftp2.klos.pl");
}

// With the installation's key text: the protected password field stays as
// stored while the user stays, follows a new user, and no control shows it.
TEST_F(FormularzKontrahenta, FtpFieldsKeepTheStoredPassword) {
  // The key text is set before the connection is encoded, because the password field in the row
  // must be protected with the same key that the form will use.
  UstawKluczHaslaFtp("klucz-instalacji-7");
  baza->ExecSQL("update KontrOpis set Tekst = '" + ZakodujDaneFTP("ftp.klos.pl", 2121, true, "klos", "Tajne#Haslo") +
                "' where KontrId = 30 and Znaczenie = 1");
  Otworz(30);
  const std::vector<std::string> stare = PolaFtp();
  // The two checks stop the test early: the fifth field is read by index below, and an empty one
  // would make "the password stayed the same" true for the wrong reason.
  ASSERT_EQ(stare.size(), 5u);
  ASSERT_FALSE(stare[4].empty());
  const std::vector<std::pair<TControl*, std::function<void()>>> zmiany = {
      {f->EdSerwerFTP, [&] { Wpisz(f->EdSerwerFTP, "ftp2.klos.pl"); }},
      {f->EdPort, [&] { Wpisz(f->EdPort, "21"); }},
      {f->CbTrybPasywny, [&] { Zaznacz(f->CbTrybPasywny, false); }},
  };
  // The form is not opened again between the changes, so they add up. After the loop the text
  // holds the new server, port 21 and passive mode 0 together, with the user and the password
  // field untouched.
  for (const auto& [kontrolka, zmiana] : zmiany) {
    zmiana();
    EXPECT_EQ(PolaFtp()[4], stare[4]) << kontrolka->GetName();
    EXPECT_EQ(PolaFtp()[3], "klos") << kontrolka->GetName();
  }
  EXPECT_EQ(PolaFtp(), (std::vector<std::string>{"ftp2.klos.pl", "21", "0", "klos", stare[4]}));
  // Another user: the password protected again for that user.
  Wpisz(f->EdUserID, "sklep7");
  const DaneFtp ftp = CzytajDaneFtp(k->GetOpis(1));
  EXPECT_TRUE(ftp.odczytane);
  EXPECT_EQ(ftp.uzytkownik, "sklep7");
  EXPECT_EQ(ftp.haslo, "Tajne#Haslo");
  EXPECT_EQ(f->EdSerwerFTP->GetText(), "ftp2.klos.pl");
  for (TEdit* e : {f->EdSerwerFTP, f->EdPort, f->EdUserID, f->EdKatalogZdalny, f->EdKatalogLokalny})
    EXPECT_EQ(e->GetText().find("Tajne"), std::string::npos) << e->GetName();
  // Without the key text the field stays as stored, whatever changes.
  const AnsiString zapisany = PolaFtp()[4];
  UstawKluczHaslaFtp("");
  Wpisz(f->EdSerwerFTP, "ftp3.klos.pl");
  Wpisz(f->EdUserID, "sklep8");
  EXPECT_EQ(PolaFtp(), (std::vector<std::string>{"ftp3.klos.pl", "21", "0", "sklep8", zapisany}));
  UstawKluczHaslaFtp("");
}

// The password button: nothing on a read-only form, a message without the
// key text, and after OK in the dialog only the protected field changed;
// Enter on the button moves on after OK only.
TEST_F(FormularzKontrahenta, FtpPasswordButton) {
  UstawKluczHaslaFtp("klucz-instalacji-7");
  Prawa({15});
  Otworz(30);
  EXPECT_FALSE(f->BbPWD->GetEnabled());
  const std::string przed = k->GetOpis(1);
  // The handler is called directly because the button is disabled. It must refuse on its own and
  // open no dialog, whatever the state of the button.
  f->BbPWDClick(f->BbPWD);
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_EQ(k->GetOpis(1), przed);
  Prawa({14});
  Otworz(30);
  EXPECT_TRUE(f->BbPWD->GetEnabled());
  UstawKluczHaslaFtp("");
  // The answer has to be queued before the click, since the message box opens and is answered
  // while Click is still running.
  script.AnswerBox(IDOK);
  Click(f->BbPWD);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Brak klucza haseł FTP w ustawieniach instalacji.");
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_EQ(k->GetOpis(1), przed);
  UstawKluczHaslaFtp("klucz-instalacji-7");
  // The handler waits for the next window and gets it as the password dialog. The dialog opens
  // with an empty field, so the stored password is not offered, and F2 confirms once both fields
  // agree.
  NaNastepnymOknie<TFmTRVPWD>(script, [](auto* okno) {
    EXPECT_EQ(okno->EdHaslo1->GetText(), "");
    okno->EdHaslo1->SetText("Łódź-2026");
    okno->EdHaslo2->SetText("Łódź-2026");
    okno->OdswiezKontrolki();
    PressKey(okno, VK_F2);
  });
  // The flag starts as false here and as true before the cancelled dialog below, so each time the
  // handler must change it itself for the check to pass.
  bool dalej = false;
  f->EnterWKontrolce(f->BbPWD, dalej, false);
  EXPECT_TRUE(dalej);
  EXPECT_EQ(f->BbPWD->GetTag(), 1);
  const std::vector<std::string> pola = PolaFtp();
  // The first four fields are compared on their own because the fifth holds the protected text,
  // which is checked by decoding it instead.
  EXPECT_EQ(std::vector<std::string>(pola.begin(), pola.begin() + 4),
            (std::vector<std::string>{"ftp.klos.pl", "21", "1", "klos"}));
  const DaneFtp ftp = CzytajDaneFtp(k->GetOpis(1));
  EXPECT_TRUE(ftp.odczytane);
  EXPECT_EQ(ftp.haslo, "Łódź-2026");
  // The password may not stand in the stored text in readable form, even though decoding with the
  // key gives it back.
  EXPECT_EQ(k->GetOpis(1).find("Łódź-2026"), std::string::npos);
  // Cancelled: nothing changes and Enter stays on the button.
  const std::string poOk = k->GetOpis(1);
  script.OnModal([](TCustomForm* d) { PressKey(d, VK_ESCAPE); });
  dalej = true;
  f->EnterWKontrolce(f->BbPWD, dalej, false);
  EXPECT_FALSE(dalej);
  EXPECT_EQ(k->GetOpis(1), poOk);
  // Enter on the focused button opens the dialog once and stays there after Esc.
  const size_t okien = script.modalForms.size();
  f->AktywujKontrolke(f->BbPWD);
  script.OnModal([](TCustomForm* d) { PressKey(d, VK_ESCAPE); });
  PressKey(f.get(), VK_RETURN);
  EXPECT_EQ(script.modalForms.size(), okien + 1);
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->BbPWD);
  for (const auto& b : script.boxes) EXPECT_EQ(b.Text.find("Łódź-2026"), std::string::npos);
  UstawKluczHaslaFtp("");
}

TEST_F(FormularzKontrahenta, EdiDriverNameAndAddresses) {
  // Meaning 61 holds the number of addresses, and the fields of each address start 20 apart: 8000
  // is the first field of address 0 and 8020 that of address 1.
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (30, 4, 'Eurofaktura'), "
                "(30, 61, '2'), (30, 8000, 'Magazyn'), (30, 8020, 'Biuro')");
  Otworz(30);
  ASSERT_EQ(f->CbSterownikEDI->GetItems()->GetCount(), 2);
  // The stored driver is shown in brackets as an extra entry after the empty choice. Choosing it
  // again stores the bare name, so the brackets never get into the data.
  EXPECT_EQ(f->CbSterownikEDI->GetItems()->GetStrings(1), "[Eurofaktura]");
  EXPECT_EQ(f->CbSterownikEDI->GetItemIndex(), 1);
  Wybierz(f->CbSterownikEDI, 1);
  EXPECT_EQ(k->GetOpis(4), "Eurofaktura");
  Wybierz(f->CbSterownikEDI, 0);
  EXPECT_EQ(k->GetOpis(4), "");
  // Addresses: the first selected; one added selects the new last one.
  EXPECT_EQ(f->CbAdresy->GetItemIndex(), 0);
  EXPECT_EQ(f->EdAdresy[0]->GetText(), "Magazyn");
  // The number of addresses is raised first, and then the first field of address 2 is filled.
  // Addresses count from 0 and their fields from 1, so field 1 is shown in EdAdresy[0].
  k->UstawOpis(61, "3");
  k->UstawPoleAdresu(2, 1, "Sklep firmowy");
  // A change made in the module does not show by itself. This call fills the list again and
  // chooses the selection: a longer list selects the new last address.
  f->DaneDoKontrolki(f->CbAdresy);
  EXPECT_EQ(f->CbAdresy->GetItemIndex(), 2);
  EXPECT_EQ(f->EdAdresy[0]->GetText(), "Sklep firmowy");
  // The selected last one removed: the new last one.
  k->UstawOpis(61, "2");
  f->DaneDoKontrolki(f->CbAdresy);
  EXPECT_EQ(f->CbAdresy->GetItemIndex(), 1);
  // Address 1 is selected, so typing in the second editor changes field 2 of that address: the
  // index of the editor is one lower than the number of the field.
  Wpisz(f->EdAdresy[1], "ul. Piotrkowska 12");
  EXPECT_EQ(k->GetPoleAdresu(1, 2), "ul. Piotrkowska 12");
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahenta"), WindowPngPath("FormularzKontrahenta"));
}

TEST_F(FormularzKontrahenta, CardCodeTypedWithoutTheRegularCustomerBox) {
  Otworz(30);
  // With No the typed code is dropped and the module keeps its empty code. With Yes, below, the
  // regular customer box is ticked for the user and the same code is stored.
  script.AnswerBox(IDNO);
  Wpisz(f->EdKodKarty, "777");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Nie stały klient");
  EXPECT_EQ(k->GetKodKarty(), "");
  script.AnswerBox(IDYES);
  Wpisz(f->EdKodKarty, "777");
  EXPECT_TRUE(f->CbStalyKlient->GetChecked());
  EXPECT_EQ(k->GetKodKarty(), "777");
}

TEST_F(FormularzKontrahenta, CardCodeChangeWithPoints) {
  // Without points and loyalty rules nothing is asked.
  Otworz(31);
  Wpisz(f->EdKodKarty, "456789");
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(k->GetKodKarty(), "456789");
  // "0123" over 123 is another text; the stored code stays 123.
  baza->ExecSQL("update Kontrahent set Rezerwa1 = '15' where KontrId = 31");
  Otworz(31);
  script.AnswerBox(IDNO);
  // Codes are compared as text, so 0123 counts as a change from 123 and brings up the question.
  // After No the editor goes back to the old code.
  Wpisz(f->EdKodKarty, "0123");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Zmiana kodu karty");
  EXPECT_EQ(f->EdKodKarty->GetText(), "123");
  EXPECT_EQ(k->GetKodKarty(), "123");
  // With 15 points: Yes moves them and saves at once.
  script.AnswerBox(IDYES);
  // Yes writes to the database at once, without a separate save: the queries below already see the
  // new code, the 15 points under meaning 8 and an entry in the change log.
  Wpisz(f->EdKodKarty, "789");
  EXPECT_EQ(f->EdPunktyPocz->GetText(), "15.0");
  EXPECT_EQ(Wiersze("select KodKarty from Kontrahent where KontrId = 31"), "789");
  EXPECT_EQ(Opis(31, 8), "15");
  const std::string log = Wiersze("select Opis2 from RejestrZmian where Kod = 310 and Id = 31");
  // The search starts and must match at position 0, so just the beginning of the log entry is
  // compared and what follows it may vary.
  EXPECT_EQ(log.rfind("Zmiana kodu karty z: 123 na: 789.", 0), 0u) << log;
  EXPECT_TRUE(f->Zapisano);
}

// The button of the regular-customer form: shown with the card types, enabled
// with the card; without a card code it asks for one, with one it hands over.
TEST_F(FormularzKontrahenta, RegularCustomerFormButton) {
  Otworz(31);
  EXPECT_FALSE(f->SbFormularzStalegoKlienta->GetVisible());
  EXPECT_FALSE(f->LblFormularzStalegoKlienta->GetVisible());
  // The button depends on setting 322, so the form is opened again after it is turned on; ticking
  // the regular customer box then decides whether the button is enabled.
  wykazy->GetParam(322, true)->SetAsInteger(1);
  Otworz(30);
  Zaznacz(f->CbStalyKlient, true);
  EXPECT_TRUE(f->SbFormularzStalegoKlienta->GetVisible());
  EXPECT_TRUE(f->SbFormularzStalegoKlienta->GetEnabled());
  f->PgCtrl->SetActivePage(f->TsOdbiorca);
  script.AnswerBox(IDOK);
  Click(f->SbFormularzStalegoKlienta);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Dane stałego klienta", "Nie wpisano nr karty stałego klienta"));
  // After the message the focus goes to the card code that has to be filled in. The modal result
  // stays mrNone, so the form is not closed.
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdKodKarty);
  EXPECT_EQ(f->GetModalResult(), mrNone);
  Zaznacz(f->CbStalyKlient, false);
  EXPECT_FALSE(f->SbFormularzStalegoKlienta->GetEnabled());
  const TTRVNazwyTypowKart poprzednie = UstawNazwyTypowKart([](TDmTRVWDWykazy*, std::vector<AnsiString>& n) {
    n = {"Brązowa", "Srebrna", "Złota"};
  });
  baza->ExecSQL("update Kontrahent set TermWaznKarty = 46752, PoziomRabatu = 2 where KontrId = 31");
  Otworz(31);
  // The names are needed while the form opens and fills its list, so the former source can be set
  // back right after that.
  UstawNazwyTypowKart(poprzednie);
  f->PgCtrl->SetActivePage(f->TsOdbiorca);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaStalyKlient"), WindowPngPath("FormularzKontrahentaStalyKlient"));
  Click(f->SbFormularzStalegoKlienta);
  // The handover consists of two parts: the flag in the module says which form comes next, and
  // mrRetry closes this one so that the edit loop can go on. Nothing runs the loop here, so the
  // test clears the flag itself.
  EXPECT_TRUE(k->TrybStalegoKlienta);
  EXPECT_EQ(f->GetModalResult(), mrRetry);
  k->TrybStalegoKlienta = false;
}

// Ctrl+F7 hands over the age and the mother card still being typed.
TEST_F(FormularzKontrahenta, TheRegularCustomerFormTakesTheFieldStillBeingTyped) {
  wykazy->GetParam(322, true)->SetAsInteger(1);
  const TTRVNazwyTypowKart poprzednie = UstawNazwyTypowKart([](TDmTRVWDWykazy*, std::vector<AnsiString>& n) {
    n = {"Brązowa", "Srebrna", "Złota"};
  });
  baza->ExecSQL("update Kontrahent set TermWaznKarty = 46752, PoziomRabatu = 2 where KontrId = 31");
  // The fields are given as pointers to members because the form is created anew in each pass; the
  // control is looked up on the current form.
  const struct {
    TEdit* TFmTRVFormularzKontrahenta::*pole;
    const char* tekst;
    int opis;
  } przypadki[] = {{&TFmTRVFormularzKontrahenta::EdWiek, "42", 5},
                   {&TFmTRVFormularzKontrahenta::EdKartaMatka, "2900000012345", 6}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    Otworz(31);
    f->PgCtrl->SetActivePage(f->TsOdbiorca);
    TEdit* e = f.get()->*p.pole;
    ASSERT_TRUE(e->GetEnabled());
    f->AktywujKontrolke(e);
    // Selecting the old text first makes the typed text replace it instead of being added to it.
    e->SelectAll();
    TypeText(f.get(), p.tekst);
    // The shortcut is pressed while the field still has the focus, so no change of focus has
    // stored the text yet. The form must take it over before closing, otherwise the other form
    // would work with the old value.
    PressKey(f.get(), VK_F7, {ssCtrl});
    EXPECT_EQ(f->GetModalResult(), mrRetry);
    EXPECT_EQ(k->GetOpis(p.opis), p.tekst);
    k->TrybStalegoKlienta = false;
  }
  UstawNazwyTypowKart(poprzednie);
}

// A duplicate code with setting 43 on is asked about before the immediate
// save; No shows the old code and writes nothing.
TEST_F(FormularzKontrahenta, CardCodeChangeAsksAboutADuplicate) {
  wykazy->GetParam(43, true)->SetAsInteger(1);
  baza->ExecSQL("update Kontrahent set Rezerwa1 = '15' where KontrId = 31");
  Otworz(31);
  // The answers are used in the order they are queued: Yes goes to the question about changing the
  // code, No to the one about the duplicate with contractor 32.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  Wpisz(f->EdKodKarty, "456");
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[1],
      Komunikat("Nieunikalny kod karty",
                "Jest już kontrahent o takim samym kodzie karty stałego klienta:\r\n[32] Anna Nowak.\r\nCzy na pewno "
                "zapisać ?",
                IDNO));
  EXPECT_EQ(f->EdKodKarty->GetText(), "123");
  // The second answer cancels the whole change: the row keeps its code, no points are written
  // under meaning 8 and the log gets no entry.
  EXPECT_EQ(Wiersze("select KodKarty from Kontrahent where KontrId = 31"), "123");
  EXPECT_EQ(Opis(31, 8), "");
  EXPECT_EQ(Wiersze("select count(*) from RejestrZmian where Kod = 310"), "0");
}

// The shop tab: the parameter values writable while the form may edit, the
// users line, and the question before saving a shop with missing values.
TEST_F(FormularzKontrahenta, ShopTabParametersAndUsers) {
  Otworz(106);
  EXPECT_TRUE(f->TsSklep->GetTabVisible());
  ASSERT_EQ(f->ParametryKth->Listy.size(), 4u);
  EXPECT_TRUE(f->ParametryKth->Listy[0]->GetEnabled());
  EXPECT_EQ(f->LbUzytkownicy->GetCaption(), "Użytkownicy:");
  EXPECT_EQ(f->EdUzytkownicy->GetText(), "<brak>");
  f->PgCtrl->SetActivePage(f->TsSklep);
  EXPECT_EQ(CheckWindow(f.get(), "FormularzKontrahentaSklep"), WindowPngPath("FormularzKontrahentaSklep"));
  // The test selects the value and then passes it to the data itself, doing in two steps what a
  // user's choice does in one.
  f->ParametryKth->Listy[0]->SetItemIndex(1);
  f->ParametryKth->KontrolkaDoDanych(f->ParametryKth->Listy[0]);
  // No stops the save with EAbort, which is the ordinary way to cancel without an error message.
  // With Yes the same check returns normally and the save can follow, even though other parameters
  // have no value.
  script.AnswerBox(IDNO);
  EXPECT_THROW(f->PrzedZapisem(), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Niekompletne parametry sklepu");
  script.AnswerBox(IDYES);
  f->PrzedZapisem();
  k->Zapisz();
  EXPECT_EQ(Wartosci(106), "12");
  Prawa({15});
  Otworz(106);
  EXPECT_FALSE(f->ParametryKth->Listy[0]->GetEnabled());
}

// At the head office the users line follows the dialog behind SbUzytkownicy.
TEST_F(FormularzKontrahenta, ShopUsersThroughTheButton) {
  // Passing an empty set of services returns the one in use, which is put back at the end. Then
  // the real services are installed for this test.
  const TTRVUslugiUzytkownikowSklepu poprzednie = UstawUslugiUzytkownikowSklepu({});
  ZainstalujUzytkownikowSklepow();
  wykazy->CentralaSieci = true;
  Prawa({0, 14});
  // This row links one user with shop 106. For one user the caption is in the singular and the
  // line shows the login; with no user it is plural and shows a placeholder.
  baza->ExecSQL("insert into PowiazanieSklep (SklepId, Id, Typ, Aktywny, Zmiana) values (106, 21, 1, 1, 40000)");
  Otworz(106);
  EXPECT_EQ(f->LbUzytkownicy->GetCaption(), "Użytkownik:");
  EXPECT_EQ(f->EdUzytkownicy->GetText(), "akowalska");
  // Delete removes the only link in the dialog and F2 confirms. The line on the form must follow
  // at once, without the form being opened again.
  NaNastepnymOknie<TFmTRVSklepPowUz>(script, [](auto* okno) {
    PressKey(okno, VK_DELETE);
    PressKey(okno, VK_F2);
  });
  Click(f->SbUzytkownicy);
  EXPECT_EQ(f->LbUzytkownicy->GetCaption(), "Użytkownicy:");
  EXPECT_EQ(f->EdUzytkownicy->GetText(), "<brak>");
  UstawUslugiUzytkownikowSklepu(poprzednie);
}

// Setting 322 on: the two forms take turns on mrRetry.
class FormularzStalegoKlientaTestowy : public TFmTRVFormularzElementu {
public:
  FormularzStalegoKlientaTestowy(TDmTRVKontrahent* k) : TFmTRVFormularzElementu(nullptr, k) {
    SetCaption("Stały klient");
  }
  bool CzyEdycja() override { return true; }
  void GetNazweFormularza(AnsiString& n) override { n = "StalyKlient"; }
  void GetIkony(int& a, int& b) override { a = b = -1; }
  void UstawTytul() override {}
};

TEST_F(FormularzKontrahenta, EditLoopAlternatesTheTwoForms) {
  const TTRVFormularzStalegoKlienta poprzedni = UstawFormularzStalegoKlienta(
      [](TDmTRVKontrahent* kontrahent) -> TFmTRVFormularzElementu* {
        return new FormularzStalegoKlientaTestowy(kontrahent);
      });
  wykazy->GetParam(322, true)->SetAsInteger(1);
  k->Wczytaj(31);
  std::vector<std::string> kolejno;
  // Contractor form: to the regular-customer form.
  script.OnModal([&](TCustomForm* okno) {
    auto* kf = dynamic_cast<TFmTRVFormularzKontrahenta*>(okno);
    ASSERT_NE(kf, nullptr);
    kolejno.push_back("K");
    // The flag picks the form for the next round, and mrRetry asks for that round. The second
    // handler clears the flag in the same way to come back to the contractor form.
    k->TrybStalegoKlienta = true;
    okno->SetModalResult(mrRetry);
  });
  // Regular-customer form: saves, and back.
  script.OnModal([&](TCustomForm* okno) {
    auto* sf = dynamic_cast<TFmTRVFormularzElementu*>(okno);
    ASSERT_NE(sf, nullptr);
    EXPECT_EQ(okno->GetCaption(), "Stały klient");
    // The first form saved nothing, so this one must start unmarked. It then marks itself as
    // saved, and the third form has to take over that mark.
    EXPECT_FALSE(sf->Zapisano);
    kolejno.push_back("S");
    sf->UstawZapisano();
    k->TrybStalegoKlienta = false;
    okno->SetModalResult(mrRetry);
  });
  // Contractor form again, on the customer tab and marked saved.
  script.OnModal([&](TCustomForm* okno) {
    auto* kf = dynamic_cast<TFmTRVFormularzKontrahenta*>(okno);
    ASSERT_NE(kf, nullptr);
    EXPECT_TRUE(kf->Zapisano);
    EXPECT_EQ(kf->PgCtrl->GetActivePage(), kf->TsOdbiorca);
    kolejno.push_back("K");
    okno->SetModalResult(mrCancel);
  });
  // The regular-customer form saved: the caller learns of it, however the
  // last form closed.
  EXPECT_TRUE(k->Edytuj());
  EXPECT_EQ(kolejno, (std::vector<std::string>{"K", "S", "K"}));
  // In a second run a plain OK ends the loop after one form, and the caller is told of the save as
  // well.
  script.OnModal([](TCustomForm* okno) { okno->SetModalResult(mrOk); });
  EXPECT_TRUE(k->Edytuj());
  UstawFormularzStalegoKlienta(poprzedni);
}

TEST_F(FormularzKontrahenta, TheListWindowOpensTheForm) {
  auto lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  // Kind 1 makes this the list of suppliers, which is why the new contractor opened from it below
  // already has the supplier box ticked.
  lista->UstawRodzaj(1);
  std::unique_ptr<TFmTRVWykazKontrahentow> okno(dynamic_cast<TFmTRVWykazKontrahentow*>(lista->UtworzWykaz(0)));
  okno->Inicjuj(true);
  ASSERT_TRUE(lista->Znajdz(30, -1));
  // ShowModal at the end does not return until the list closes, so all the work with the list is
  // done inside this handler. Each inner handler is queued just before the key that opens its
  // form.
  script.OnModal([&](TCustomForm*) {
    script.OnModal([](TCustomForm* fm) {
      EXPECT_EQ(fm->GetCaption(), "Kontrahent [30]");
      fm->SetModalResult(mrCancel);
    });
    // The keys are meant for the grid, so it gets the focus first. F7 then edits the row found
    // above, and Insert starts a new contractor.
    okno->GrDane->SetFocus();
    PressKey(okno.get(), VK_F7);
    script.OnModal([](TCustomForm* fm) {
      auto* kf = dynamic_cast<TFmTRVFormularzKontrahenta*>(fm);
      ASSERT_NE(kf, nullptr);
      EXPECT_EQ(fm->GetCaption(), "Nowy kontrahent");
      EXPECT_TRUE(kf->CbDostawca->GetChecked());
      fm->SetModalResult(mrCancel);
    });
    PressKey(okno.get(), VK_INSERT);
    // The list has to be closed from here; otherwise ShowModal would go on waiting.
    okno->SetModalResult(mrCancel);
  });
  okno->ShowModal();
  // The three windows are the list itself, the form of contractor 30 and the form of the new
  // contractor.
  EXPECT_EQ(script.modalForms.size(), 3u);
}

// A connection text that would not fit its 255 characters is refused where
// its part is typed, naming the field; the stored text and its password stay.
TEST_F(FormularzKontrahenta, AnFtpTextThatWouldNotFitIsRefusedNamingTheField) {
  UstawKluczHaslaFtp("klucz-instalacji-7");
  const std::string serwer = "ftp . sklep . centrum . handlowe . rynek . glowny . krakow .pl";
  const std::string uzytkownik = "Café René Zoë Noël Chloé Inès Agnès Zoé Léa Hélène";
  // The server text has 62 characters and is cut to 60, so the stored connection begins with a
  // long server name but still has a short user.
  const std::string stary = ZakodujDaneFTP(serwer.substr(0, 60), 2121, true, "klos", "Tajne#Haslo");
  baza->ExecSQL("update KontrOpis set Tekst = '" + stary + "' where KontrId = 30 and Znaczenie = 1");
  // This confirms that the long user name really takes the whole text over 255. The length is
  // counted in characters and not in bytes, since each accented letter takes more than one byte.
  ASSERT_GT(vcl::utf8::Length(ZmienDaneFTP(stary, serwer.substr(0, 60), 2121, true, uzytkownik)), 255u);
  Otworz(30);
  f->AktywujKontrolke(f->EdUserID);
  Application->ProcessMessages();
  TypeText(f.get(), uzytkownik);
  PressKey(f.get(), VK_TAB);
  // The error is raised while the form handles the Tab key, so it is collected afterwards instead
  // of being caught around the call. Collecting also empties the list for the later check.
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message,
            "Za długi tekst w polu \"Użytkownik FTP\": dane połączenia FTP (serwer, port, użytkownik i zaszyfrowane "
            "hasło) razem mogą mieć najwyżej 255 znaków.");
  // The focus stays on the refused field, so the user can correct it on the spot. The stored text
  // is still the old one, with its password readable by the key.
  EXPECT_EQ(f->GetAktywnaKontrolka(), f->EdUserID);
  EXPECT_EQ(k->GetOpis(1), stary);
  EXPECT_EQ(CzytajDaneFtp(k->GetOpis(1)).haslo, "Tajne#Haslo");
  // A short user goes through.
  PressKey(f.get(), 'A', {ssCtrl});
  TypeText(f.get(), "sklep7");
  PressKey(f.get(), VK_TAB);
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(CzytajDaneFtp(k->GetOpis(1)).uzytkownik, "sklep7");
  EXPECT_EQ(CzytajDaneFtp(k->GetOpis(1)).haslo, "Tajne#Haslo");
  CheckWindow(f.get(), "FormularzKontrahentaDaneFtp");
  UstawKluczHaslaFtp("");
}

// The same for a password whose cipher would not fit beside the other values.
TEST_F(FormularzKontrahenta, AnFtpPasswordThatWouldNotFitIsRefused) {
  UstawKluczHaslaFtp("klucz-instalacji-7");
  const std::string haslo = "Łódź-2026-hasło!";
  // The server name grows by two characters per pass until the text with the password first
  // exceeds 255. The length of the protected password thus need not be known here.
  std::string serwer = "ftp.sklep.pl";
  while (vcl::utf8::Length(ZakodujDaneFTP(serwer, 2121, true, "sklep7", haslo)) <= 255) serwer = "a " + serwer;
  // The same server with an empty password must still fit, so that it is the new password alone
  // that takes the text over the limit.
  const std::string stary = ZakodujDaneFTP(serwer, 2121, true, "sklep7", "");
  ASSERT_LE(vcl::utf8::Length(stary), 255u);
  baza->ExecSQL("update KontrOpis set Tekst = '" + stary + "' where KontrId = 30 and Znaczenie = 1");
  Otworz(30);
  NaNastepnymOknie<TFmTRVPWD>(script, [&](auto* okno) {
    okno->EdHaslo1->SetText(haslo);
    okno->EdHaslo2->SetText(haslo);
    okno->OdswiezKontrolki();
    PressKey(okno, VK_F2);
  });
  Click(f->BbPWD);
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message,
            "Za długi tekst w polu \"Hasło FTP\": dane połączenia FTP (serwer, port, użytkownik i zaszyfrowane "
            "hasło) razem mogą mieć najwyżej 255 znaków.");
  // The message names the field but must not repeat the password that was typed into it.
  EXPECT_EQ(bledy[0].message.find(haslo), std::string::npos);
  EXPECT_EQ(k->GetOpis(1), stary);
  UstawKluczHaslaFtp("");
}

}  // namespace
