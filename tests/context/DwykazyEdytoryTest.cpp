// The settings of the context object in a settings grid on a test form: drop
// lists, up/down numbers, typed texts and the pick windows driven as a person
// would, and the other cases through the events as the grid raises them.
#include "context/Dwykazy.h"

#include "controls/Cfgparam.h"
#include "controls/Uminedit.h"
#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvlias.h"
#include "qx7tools/Tdttools.h"
#include "stock/Dtrvlijm.h"
#include "stock/Dtrvlimg.h"
#include "tests/context/UstawieniaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// A plain list window over the warehouses or units, for the pick windows
// whose own windows come later.
class OknoListy : public TFmTRVWykazZwykly {
public:
  // The single column Nazwa goes into the header that the base window already has, so the base
  // constructor must run first, with the list and tryb passed on unchanged.
  OknoListy(TComponent* owner, TDmTRVListaElementow* lista, std::uint8_t tryb)
      : TFmTRVWykazZwykly(owner, lista, tryb) {
    TMSection* k = Header->GetSections()->Add();
    k->SetName("Nazwa");
    k->SetTitle("Nazwa");
    k->SetSize(200);
  }
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "TestPick"; }
  void GetIkony(int& obraz, int& maska) override { obraz = maska = -1; }
  void UstawTytul(bool) override { SetCaption("Wybierz"); }
};

// Differs from its base only in the window it makes. A test that puts it in ListaMagazynow gets
// OknoListy from the same button handling that the setting uses otherwise.
class MagazynyZOknem : public TDmTRVListaMagazynow {
public:
  using TDmTRVListaMagazynow::TDmTRVListaMagazynow;
  // The owner is null, so no owner component frees the window; that is left to whoever asked for
  // it.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override { return new OknoListy(nullptr, this, tryb); }
};

class JednostkiZOknem : public TDmTRVListaJednostek {
public:
  using TDmTRVListaJednostek::TDmTRVListaJednostek;
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override { return new OknoListy(nullptr, this, tryb); }
};

// Tests either drive a real grid, through Siatka, Edytuj and Komorka, or raise the events of a
// setting directly without any form. Only the first kind may use header, grid and Edytor().
class Edytory : public UstawieniaTest {
protected:
  // The rows go in before UtworzWykazy, so whatever it reads already finds them. The warehouse ids
  // skip from 2 to 5: the third row has id 5, so a handler that stored a row position would be
  // caught.
  void SetUp() override {
    UstawieniaTest::SetUp();
    Sql("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep Kraków'), "
        "(5, 'Hurtownia Łódź')");
    Sql("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3), (3, 'l', 3)");
    UtworzWykazy();
  }

  // ---- a grid over a group on a form
  void Siatka(TMConfig* grupa) {
    // Assigning the new form destroys the one from an earlier call together with its header and
    // grid, which lets a test call Siatka in a loop. Pointers taken from the old grid are dead
    // afterwards.
    form = std::make_unique<TForm>(nullptr);
    form->SetCaption("Parametry");
    form->SetBounds(0, 0, 760, 420);
    header = new TMHeader(form.get());
    header->SetParent(form.get());
    header->SetBounds(0, 0, 740, 20);
    // The value section comes second, which matches the column 1 that Edytuj and Komorka address.
    for (const auto& [nazwa, szerokosc] : {std::pair{"Parametr", 420}, std::pair{"Wartosc", 300}}) {
      TMSection* s = header->GetSections()->Add();
      s->SetName(nazwa);
      // The name is wrapped in std::string because comparing two char pointers with == would
      // compare addresses, not letters.
      s->SetTitle(std::string(nazwa) == "Parametr" ? "Parametr" : "Wartość");
      s->SetSize(szerokosc);
    }
    grid = new TMCfgGrid(form.get());
    grid->SetParent(form.get());
    grid->SetBounds(0, 20, 740, 380);
    grid->SetHeader(header);
    grid->SetConfig(grupa);
    // The form is shown before the grid takes the focus, since a window that is not visible cannot
    // be focused; the queued messages are then worked off so that tests start from a settled form.
    form->Show();
    grid->SetFocus();
    Application->ProcessMessages();
  }
  // Leaves the grid with the editor open on the value cell of p. The ASSERT at the end returns
  // only from this helper, so after a failure the calling test still runs on.
  void Edytuj(TMCfgParam* p) {
    // A closed pick window hands the focus back to the form.
    grid->SetFocus();
    Application->ProcessMessages();
    // An editor still open on another setting is put away before the selection moves, so the one
    // opened below belongs to the new row.
    grid->HideEditorNoMove();
    grid->SetSelCol(1);
    // The row is asked of the setting itself, because the number given to P is not a row number.
    grid->SetSelRow(p->GetVisibleIndex());
    grid->SetEditorMode(true);
    ASSERT_TRUE(grid->GetEditorMode());
  }
  // Reads the text the way the grid asks for it, so it needs Siatka first; Pokaz gives the shown
  // text without a grid.
  std::string Komorka(TMCfgParam* p) {
    AnsiString t;
    grid->DoGetText(1, p->GetVisibleIndex(), t);
    return t;
  }
  // Gives null when there is no editor or it is of another class. Callers use the result
  // unchecked, so call it after Edytuj.
  TMInplaceEdit* Edytor() { return dynamic_cast<TMInplaceEdit*>(grid->GetInplaceEditor()); }

  // Both objects are owned by form. The pointers are null until Siatka runs and change with each
  // further call.
  TMHeader* header = nullptr;
  TMCfgGrid* grid = nullptr;
};

// ------------------------------------------------------------------ the designed display

TEST_F(Edytory, EveryDesignedSettingHasATitleAndEveryDropListItsEntries) {
  // The titles of the other four groups are checked in TheOtherGroupsShowTheirSettingsInTheGrid.
  for (TMConfig* g : {wykazy->CfgWykazy, wykazy->CfgZakupy, wykazy->CfgSprzedaz, wykazy->CfgDrukFisk,
                      wykazy->CfgUrzadzenia}) {
    for (int i = 0; i < g->GetParams()->GetCount(); ++i) {
      TMCfgParam* p = g->GetParams()->GetParams(i);
      EXPECT_FALSE(p->GetTitle().empty()) << p->GetName();
      // DomyslnaStawka is left out because its own list is empty: the entries are built from the
      // Vat rows when the list is asked for, as TheDefaultVatRateIsStoredWithoutItsPercentSign
      // shows.
      if (p->GetEditStyle() == mesDrop && !p->HasName("DomyslnaStawka")) {
        EXPECT_GE(p->GetDropList()->GetCount(), 2) << p->GetName();
        // A drop list keeps an index such as 1, so it takes a handler to turn that into the words
        // of the entry.
        EXPECT_TRUE(p->OnGetText) << p->GetName();
      }
    }
  }
  struct Przypadek {
    int numer;
    const char* tytul;
    TMEditStyle styl;
    bool edycja;
    int limit;
    std::vector<std::string> lista;
  };
  // The order of the entries is part of the check, because the stored value is an index: 114
  // starts with "tak", while setting 8 shows "nie" for 0. The limit counts characters; the 4 of
  // setting 364 comes back as the editor's maximum length in the grid test.
  const Przypadek przypadki[] = {
      {5, "Domyślna cena towaru", mesDrop, false, 0, {"zamknięta", "otwarta", "rabat tylko z karty"}},
      {26, "Domyślna stawka VAT", mesDrop, true, 0, {}},
      {28, "Domyślny magazyn", mesButton, false, 0, {}},
      {49, "Komplety dla towarów", mesDrop, false, 0, {"<nie stosować>", "Opis 1", "Opis 2", "Opis 3", "Opis 4"}},
      {103, "Stawka zwrotu podatku dla rolników ryczałtowych", mesUpDown, true, 5, {}},
      {114, "Cena sprzedaży na zwrotach i rozbieżnościach zmienna", mesDrop, false, 0, {"tak", "nie"}},
      {148, "Zbijanie sp. det. od dnia", mesCalendar, false, 0, {}},
      {159, "Do ilu minut przed zmianą kasjera rozliczać paragony", mesEdit, true, 3, {}},
      {170, "Kontrahent zamówienia odbiorcy na paragonie w", mesDrop, false, 0,
       {"brak", "Tekst 1", "Tekst 2", "Tekst 3", "Tekst 4", "Tekst 5", "Tekst 6", "Tekst 7", "Tekst 8", "Tekst 9",
        "Tekst 10"}},
      {185, "Identyfikator sieci (pp) 1", mesUpDown, true, 2, {}},
      {188, "Wprowadzanie kodu karty", mesDrop, false, 0,
       {"tylko w oknie \"Wpisz kod karty\"", "również tam, gdzie kod towaru"}},
      {194, "Dodatkowa forma płatności", mesEdit, true, 10, {}},
      {364, "Ile zachować zleceń dobrze zakończonych (każde urządzenie)", mesUpDown, true, 4, {}},
  };
  for (const Przypadek& c : przypadki) {
    TMCfgParam* p = P(c.numer);
    EXPECT_EQ(p->GetTitle(), c.tytul) << c.numer;
    EXPECT_EQ(p->GetEditStyle(), c.styl) << c.numer;
    EXPECT_EQ(p->GetAllowEdit(), c.edycja) << c.numer;
    EXPECT_EQ(p->GetEditLimit(), c.limit) << c.numer;
    std::vector<std::string> lista;
    for (int i = 0; i < p->GetDropList()->GetCount(); ++i) lista.push_back(p->GetDropList()->GetStrings(i));
    EXPECT_EQ(lista, c.lista) << c.numer;
  }
}

TEST_F(Edytory, ASettingImposedByTheHeadOfficeStaysReadOnlyInTheGrid) {
  Sql("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Narzucony) values ('Wykazy', 'SortowanieMagazynow', '1', "
      "1)");
  // The settings are read again here, because the row marked Narzucony was inserted after SetUp
  // had built them.
  wykazy->WczytajUstawienia();
  Siatka(wykazy->CfgWykazy);
  TMCfgParam* p = P(30);
  // Both variables start with the opposite of what is expected, so a GetEditStyle that left them
  // untouched would fail the test.
  TMEditStyle styl = mesDrop;
  bool edycja = true;
  grid->GetEditStyle(1, p->GetVisibleIndex(), styl, edycja);
  EXPECT_EQ(styl, mesEdit);
  EXPECT_FALSE(edycja);
  // Read-only concerns only the editing: the stored 1 is still shown as the words of its entry.
  EXPECT_EQ(Komorka(p), "Nazwie");
}

TEST_F(Edytory, TheOtherGroupsShowTheirSettingsInTheGrid) {
  struct {
    TMConfig* grupa;
    const char* nazwa;
  } const grupy[] = {{wykazy->CfgFirma, "CfgGridFirma"},
                     {wykazy->CfgKsiegowosc, "CfgGridKsiegowosc"},
                     {wykazy->CfgCentrala, "CfgGridCentrala"},
                     {wykazy->CfgInne, "CfgGridInne"}};
  for (const auto& g : grupy) {
    Siatka(g.grupa);
    CheckWindow(form.get(), g.nazwa);
    for (int i = 0; i < g.grupa->GetParams()->GetCount(); ++i)
      EXPECT_FALSE(g.grupa->GetParams()->GetParams(i)->GetTitle().empty()) << g.nazwa << " " << i;
  }
}

// ------------------------------------------------------------------ driven in the grid

TEST_F(Edytory, ADropListCellStoresOnlyTheChosenEntry) {
  Siatka(wykazy->CfgWykazy);
  CheckWindow(form.get(), "CfgGridWykazy");
  TMCfgParam* p = P(8);
  EXPECT_EQ(Komorka(p), "nie");
  Edytuj(p);
  ASSERT_EQ(Edytor()->GetEditStyle(), mesDrop);
  // A typed text is not taken.
  TypeText(grid, "tak");
  // Return would commit the typed "tak" if it were accepted; the value staying "0" shows that it
  // was dropped.
  PressKey(grid, VK_RETURN);
  EXPECT_EQ(p->GetValue(), "0");
  Edytuj(p);
  // Alt+Down opens the list on the current entry "nie", index 0. One Down moves to "tak", index 1,
  // and Return stores that index.
  PressKey(grid, VK_DOWN, {ssAlt});
  ASSERT_TRUE(Edytor()->GetDroppedDown());
  PressKey(grid, VK_DOWN);
  PressKey(grid, VK_RETURN);
  EXPECT_EQ(p->GetValue(), "1");
  EXPECT_EQ(Komorka(p), "tak");
}

TEST_F(Edytory, UpDownCellsStepWithinTheirBoundsAndTypedNumbersAreBounded) {
  Siatka(wykazy->CfgUrzadzenia);
  CheckWindow(form.get(), "CfgGridUrzadzenia");
  TMCfgParam* p = P(364);
  Edytuj(p);
  ASSERT_EQ(Edytor()->GetEditStyle(), mesUpDown);
  EXPECT_EQ(Edytor()->GetMaxLength(), 4);
  // Selecting everything first makes the typed digits replace the old number. Otherwise they would
  // be added to it and run into the limit of four characters.
  PressKey(grid, 'A', {ssCtrl});
  TypeText(grid, "9999");
  PressKey(grid, VK_RETURN);
  EXPECT_EQ(p->GetValue(), "9999");
  Edytuj(p);
  // A step is stored at once, with no Return. At the upper bound 9999 the step up changes nothing,
  // and the step down then gives 9998.
  PressKey(grid, VK_UP, {ssCtrl});
  EXPECT_EQ(p->GetValue(), "9999");
  PressKey(grid, VK_DOWN, {ssCtrl});
  EXPECT_EQ(p->GetValue(), "9998");
  EXPECT_EQ(Komorka(p), "9998");
  Edytuj(p);
  PressKey(grid, 'A', {ssCtrl});
  TypeText(grid, "0");
  PressKey(grid, VK_RETURN);
  EXPECT_EQ(p->GetValue(), "1");
}

TEST_F(Edytory, TheWarehouseButtonOpensThePickWindowWithItsNoneButton) {
  auto* lista = CreateDataModule<MagazynyZOknem>(nullptr, wykazy.get(), false);
  lista->Odswiez();
  // Putting a ready list here makes the setting use it, and with it OknoListy, since a list that
  // is already set is kept and not made again.
  wykazy->ListaMagazynow = lista;
  Siatka(wykazy->CfgWykazy);
  TMCfgParam* p = P(28);
  EXPECT_EQ(Komorka(p), "Magazyn główny");

  // A warehouse picked in the window.
  script.OnModal([&](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->StatBar->FindButton("Wszystko")->GetText(), "Brak domyślnego");
    // The window opens on the stored warehouse, here 1, and not merely on some first row.
    EXPECT_EQ(okno->Lista->GetId(), 1);
    ASSERT_TRUE(okno->Lista->Znajdz(5, -1));
    PressKey(okno, VK_F2);
  });
  Edytuj(p);
  ASSERT_EQ(Edytor()->GetEditStyle(), mesButton);
  // Ctrl+Return presses the button of the cell. The window runs modally inside this call and
  // returns only when it is closed, so its script has to be queued beforehand.
  PressKey(grid, VK_RETURN, {ssCtrl});
  EXPECT_EQ(p->GetValue(), "5");
  EXPECT_EQ(Komorka(p), "Hurtownia Łódź");

  // A cancelled window changes nothing.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_ESCAPE); });
  Edytuj(p);
  PressKey(grid, VK_RETURN, {ssCtrl});
  EXPECT_EQ(p->GetValue(), "5");

  // "Brak domyślnego" stores none.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F3); });
  Edytuj(p);
  PressKey(grid, VK_RETURN, {ssCtrl});
  // None is stored as -1, not as an empty text, and the cell shows it as blank.
  EXPECT_EQ(p->GetValue(), "-1");
  EXPECT_EQ(Komorka(p), "");
  // Fails when a queued window was never opened, which the value checks alone might not reveal.
  script.VerifyAllUsed();
}

TEST_F(Edytory, TheTillServerScopeAsksOnceBeforeSwitching) {
  Siatka(wykazy->CfgUrzadzenia);
  TMCfgParam* p = P(363);
  // The start is set explicitly, because the question depends on whether the chosen entry differs
  // from the stored one.
  p->SetValue("0");
  // No keeps the first entry.
  script.AnswerBox(IDNO);
  Edytuj(p);
  PressKey(grid, VK_DOWN, {ssAlt});
  PressKey(grid, VK_DOWN);
  PressKey(grid, VK_RETURN);
  EXPECT_EQ(p->GetValue(), "0");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Caption, "Zmiana sposobu komunikacji z urządzeniami");
  EXPECT_EQ(script.boxes[0].Buttons, (std::vector<int>{IDYES, IDNO}));
  // No is the default, so a Return pressed without reading keeps the old setting.
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  EXPECT_EQ(script.boxes[0].Text,
            "UWAGA !\r\n"
            "Zmiana sposobu komunikacji z urządzeniami w trakcie transmisji\r\n"
            "może spowodować przerwanie wykonywanych operacji i zgłoszenie błędów.\r\n"
            "Należy wyłączyć wcześniej Serwer Kasowy jeśli był uruchomiony\r\n"
            "i ewentualnie włączyć ponownie po dokonaniu zmiany.\r\n"
            "Zaleca się też ponowne uruchomienie programu Tarvik 7 po zmianie parametru.\r\n"
            "Czy zatwierdzić teraz nową wartość parametru ?");
  // The entry already set asks nothing; Yes switches.
  Wybierz(p, 0);
  EXPECT_EQ(script.boxes.size(), 1u);
  script.AnswerBox(IDYES);
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "1");
  // Typing the words of an entry neither changes the value nor asks: the count of boxes stays at
  // two, one for the No and one for the Yes.
  Wpisz(p, "kasy, wagi, sprawdzarki cen i liczniki klientów");
  EXPECT_EQ(p->GetValue(), "1");
  EXPECT_EQ(script.boxes.size(), 2u);
  script.VerifyAllUsed();
}

// ------------------------------------------------------------------ the shared families

TEST_F(Edytory, DropListsShowTheEntryOfTheStoredIndexAndTakeOnlyChoices) {
  TMCfgParam* p = P(147);  // three entries
  // An index outside the list is bounded for display: 7 is above the last index 2 and shows the
  // third entry, -3 shows the first. Text that is no number, such as "x", also counts as the
  // first.
  for (const auto& [wartosc, tekst] : std::vector<std::pair<std::string, std::string>>{
           {"7", "tygodniowe"}, {"-3", "wyłączone"}, {"1", "dzienne"}, {"x", "wyłączone"}}) {
    p->SetValue(wartosc);
    EXPECT_EQ(Pokaz(p), tekst) << wartosc;
    EXPECT_EQ(Edycja(p), tekst) << wartosc;
  }
  p->SetValue("0");
  Wpisz(p, "dzienne");
  EXPECT_EQ(p->GetValue(), "0");
  Wybierz(p, 1);
  EXPECT_EQ(p->GetValue(), "1");
  // With three entries the last index is 2, so 3 is just past the end and the call is ignored,
  // leaving the 1 chosen before.
  p->SetFromDropList("poza listą", 3);
  EXPECT_EQ(p->GetValue(), "1");
  // With no entries at all there is no index to bound to, and the shown text has to be empty.
  TStringList pusta;
  p->SetDropList(&pusta);
  EXPECT_EQ(Pokaz(p), "");
  // 322's setter takes only its two entries.
  TMCfgParam* r = wykazy->CfgInne->ParamByName("RegulyRabatowe");
  // The handler is bound by hand and called directly. Only the index counts, not the text "x": 0
  // and 1 are stored, while 2 and -1 leave the value alone.
  r->OnSetText = std::bind_front(&TDmTRVWDWykazy::CfgDrukFiskParamsRegulyRabatoweSetText, wykazy.get());
  r->OnSetText(r, "x", 1);
  EXPECT_EQ(r->GetValue(), "1");
  r->OnSetText(r, "x", 2);
  r->OnSetText(r, "x", -1);
  EXPECT_EQ(r->GetValue(), "1");
  r->OnSetText(r, "x", 0);
  EXPECT_EQ(r->GetValue(), "0");
}

TEST_F(Edytory, WholeNumberFamiliesBoundWhatIsStoredTypedOrStepped) {
  TMCfgParam* p = P(369);
  p->SetValue("abc");
  EXPECT_EQ(p->GetAsInteger(), 1);
  // Bounds also apply on reading, so a value stored out of range never reaches the caller: 2000 is
  // read as 999, and "abc" as 1.
  p->SetValue("2000");
  EXPECT_EQ(p->GetAsInteger(), 999);
  EXPECT_EQ(Pokaz(p), "999");
  // The second argument of Strzalka is true for a step down and false for a step up.
  Strzalka(p, false);
  EXPECT_EQ(p->GetValue(), "999");
  Wpisz(p, " 0 ");
  EXPECT_EQ(p->GetValue(), "1");
  Wpisz(p, "x");
  EXPECT_EQ(p->GetValue(), "1");

  TMCfgParam* z = P(364);
  struct {
    const char* wpisany;
    const char* zapisany;
  } const wpisy[] = {{"10000", "9999"}, {"0", "1"}, {"", "1"}, {"abc", "1"}, {"250", "250"}, {"", "250"}};
  // The rows run on one setting and build on each other, so their order matters. An empty or
  // unreadable entry keeps the previous value, which is why "" gives 1 after the 0 and 250 after
  // the 250.
  for (const auto& w : wpisy) {
    Wpisz(z, w.wpisany);
    EXPECT_EQ(z->GetValue(), w.zapisany) << w.wpisany;
  }
  z->SetValue("9999");
  Strzalka(z, false);
  EXPECT_EQ(z->GetValue(), "9999");

  // The integer text handlers and the day count of the next groups.
  TMCfgParam* dni = P(305);
  dni->OnGetText = std::bind_front(&TDmTRVWDWykazy::CfgParamsIleDniGetText, wykazy.get());
  dni->OnSetText = std::bind_front(&TDmTRVWDWykazy::CfgParamsIntSetText, wykazy.get());
  dni->SetValue("1");
  EXPECT_EQ(Pokaz(dni), "1 dzień");
  EXPECT_EQ(Edycja(dni), "1");
  Wpisz(dni, "7");
  EXPECT_EQ(Pokaz(dni), "7 dni");
  // Here an empty entry stores 0, unlike setting 364 above, which keeps its old value.
  Wpisz(dni, "");
  EXPECT_EQ(dni->GetValue(), "0");
  Wpisz(dni, "12345");
  EXPECT_EQ(dni->GetValue(), "9999");
}

TEST_F(Edytory, PercentFamiliesStoreWhatTheModifierHolds) {
  TMCfgParam* r = P(27);
  // The value is stored as a fraction: 0.123 is 12.3 %. The shown text has a decimal comma and the
  // percent sign, the edited text a point and no sign.
  r->SetValue("0.123");
  EXPECT_EQ(Pokaz(r), "12,3 %");
  EXPECT_EQ(Edycja(r), "12.3");
  // A step goes to the next whole percent, so 12.3 becomes 13 and not 13.3.
  Strzalka(r, false);
  EXPECT_EQ(r->GetValue(), "0.13");
  r->SetValue("0.123");
  try {
    Wpisz(r, "150");
    // Reached only when Wpisz does not throw. The try block is used instead of EXPECT_THROW
    // because the code and the added text of the error are checked as well.
    ADD_FAILURE() << "150 % taken";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2402);
    EXPECT_EQ(e.TekstDodatkowy, "Dopuszczalny zakres:\r\n0 % .. 99,99 %");
  }
  EXPECT_EQ(r->GetValue(), "0.123");
  // Blanks count as zero and raise nothing, unlike a number out of range.
  Wpisz(r, " ");
  EXPECT_EQ(r->GetAsExtended(), 0);
  Wpisz(r, "7.5");
  EXPECT_EQ(r->GetValue(), "0.075");
  r->SetValue("0");
  Strzalka(r, true);
  EXPECT_EQ(r->GetValue(), "0");

  struct {
    int numer;
    const char* tekst;
  } const zera[] = {{63, "<bez limitu>"}, {76, "<alarm wyłączony>"}};
  // Zero has words of its own in both settings, for display and for editing alike. The first step
  // up leaves them for 1 %, and from there the edited text is a bare number.
  for (const auto& z : zera) {
    TMCfgParam* m = P(z.numer);
    m->SetValue("0");
    EXPECT_EQ(Pokaz(m), z.tekst) << z.numer;
    EXPECT_EQ(Edycja(m), z.tekst) << z.numer;
    Strzalka(m, false);
    EXPECT_EQ(Pokaz(m), "1 %") << z.numer;
    EXPECT_EQ(Edycja(m), "1") << z.numer;
  }
  TMCfgParam* m = P(76);
  try {
    Wpisz(m, "250");
    ADD_FAILURE() << "250 % taken";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2402);
    EXPECT_EQ(e.TekstDodatkowy, "Dopuszczalny zakres:\r\n0 % .. 100 %");
  }
  EXPECT_THROW(Wpisz(m, "abc"), ETRVWDError);
  // The 0.01 comes from the step up in the loop above. Both refused entries, 250 and "abc", must
  // leave it in place.
  EXPECT_EQ(m->GetValue(), "0.01");
  // The upper bound itself is accepted here: 100 is stored as 1, and a further step up stays
  // there.
  Wpisz(m, "100");
  EXPECT_EQ(m->GetValue(), "1");
  Strzalka(m, false);
  EXPECT_EQ(m->GetValue(), "1");
  // 276's zero keeps its percent text.
  TMCfgParam* c = wykazy->CfgCentrala->ParamByName("MarginesProcBlokCenyZak");
  c->OnGetText = std::bind_front(&TDmTRVWDWykazy::CfgParamsMarginesZmianGetText, wykazy.get());
  EXPECT_EQ(Pokaz(c), "0 %");
}

TEST_F(Edytory, AmountsAreShownInZlotyAndNeverStoredNegative) {
  TMCfgParam* k = wykazy->CfgCentrala->ParamByName("MarginesPLNBlokCenyZak");
  k->OnDecode = std::bind_front(&TDmTRVWDWykazy::CfgParamsKwotaDecode, wykazy.get());
  k->OnGetText = std::bind_front(&TDmTRVWDWykazy::CfgParamsKwotaGetText, wykazy.get());
  k->OnSetText = std::bind_front(&TDmTRVWDWykazy::CfgParamsKwotaSetText, wykazy.get());
  Wpisz(k, "1234.5");
  // 1234.5 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(k->GetAsExtended(), 1234.5L);
  EXPECT_EQ(Edycja(k), "1234.50");
  EXPECT_NE(Pokaz(k).find(" zł"), std::string::npos);
  // A negative amount is turned into 0 without an error, while text that is no number raises and
  // leaves the stored amount as it was.
  Wpisz(k, "-3");
  EXPECT_EQ(k->GetAsExtended(), 0);
  EXPECT_THROW(Wpisz(k, "dużo"), ETRVWDError);
  EXPECT_EQ(k->GetAsExtended(), 0);
}

TEST_F(Edytory, IdsShowTheirListRowsOrAQuestionMark) {
  TMCfgParam* m = P(28);
  m->SetValue("-1");
  EXPECT_EQ(Pokaz(m), "");
  m->SetValue("2");
  EXPECT_EQ(Pokaz(m), "Sklep Kraków");
  m->SetValue("77");
  EXPECT_EQ(Pokaz(m), "?");
  m->SetValue("");
  EXPECT_EQ(Pokaz(m), "");
  TMCfgParam* jm = P(32);
  EXPECT_EQ(Pokaz(jm), "szt.");
  TMCfgParam* w = P(33);
  EXPECT_EQ(Pokaz(w), "<nie wybrane>");
  EXPECT_EQ(Edycja(w), "");
  // Several ids are stored with semicolons between them and looked up one by one: 2 is found as
  // "kg", 9 has no row and becomes a question mark.
  w->SetValue("2;9");
  EXPECT_EQ(Pokaz(w), "kg;?");
  // The lists are made once and kept.
  TDmTRVListaElementow* magazyny = wykazy->ListaMagazynow;
  ASSERT_NE(magazyny, nullptr);
  // The list was read before this insert and is not read again, so the new warehouse 77 stays
  // unknown although its row exists.
  Sql("insert into Magazyn (MagId, Nazwa) values (77, 'Nowy')");
  m->SetValue("77");
  EXPECT_EQ(Pokaz(m), "?");
  EXPECT_EQ(wykazy->ListaMagazynow, magazyny);
}

TEST_F(Edytory, AListThatCannotBeReadShowsAQuestionMarkAndItsButtonRaises) {
  // The table goes before anything has asked for warehouse names, so the first lookup is the one
  // that fails.
  Sql("drop table Magazyn");
  TMCfgParam* m = P(28);
  EXPECT_EQ(Pokaz(m), "?");
  EXPECT_EQ(wykazy->ListaMagazynow, nullptr);
  EXPECT_ANY_THROW(Przycisk(m));
  // A list that failed to load is not left behind in ListaMagazynow.
  EXPECT_EQ(wykazy->ListaMagazynow, nullptr);
  EXPECT_EQ(m->GetValue(), "1");
  TMCfgParam* z = P(149);
  // With -1 there is nothing to look up, so the text is blank and not a question mark even without
  // the table. The button does need the list and raises.
  z->SetValue("-1");
  EXPECT_EQ(Pokaz(z), "");
  EXPECT_ANY_THROW(Przycisk(z));
}

// Warehouses, assortments and units are picked in their windows; a
// cancelled pick keeps the value.
TEST_F(Edytory, PickListsOpenTheirWindows) {
  const std::pair<int, std::string> okna[] = {{28, "Wybierz magazyn"},
                                              {31, "Wybierz asortyment"},
                                              {32, "Wybierz jednostkę miary"},
                                              {33, "Wybierz jednostki miary"}};
  for (const auto& [numer, tytul] : okna) {
    const std::string przed = P(numer)->GetValue();
    std::string widziany;
    // The title is captured by reference, which is fine because the window opens and closes within
    // the Przycisk call below.
    script.OnModal([&widziany](TCustomForm* f) {
      widziany = f->GetCaption();
      f->SetModalResult(mrCancel);
    });
    Przycisk(P(numer));
    // Only the start of the caption is compared, so it may go on after these words. If no window
    // opened, widziany is still empty and the check fails.
    EXPECT_EQ(widziany.substr(0, tytul.size()), tytul) << numer;
    EXPECT_EQ(P(numer)->GetValue(), przed) << numer;
  }
}

TEST_F(Edytory, TheUnitsOfWeighedGoodsAreMarkedInTheWindow) {
  auto* lista = CreateDataModule<JednostkiZOknem>(nullptr, wykazy.get(), false);
  lista->Odswiez();
  wykazy->ListaJednostek = lista;
  TMCfgParam* w = P(33);
  w->SetValue("2");
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->PustyWyborDozwolony);
    okno->Lista->Znajdz(3, -1);
    // Unit 2 is already marked from the stored value. Marking 3 adds to it, so F2 returns both and
    // "2;3" is stored.
    okno->ZaznaczBiezacy(true);
    PressKey(okno, VK_F2);
  });
  Przycisk(w);
  EXPECT_EQ(w->GetValue(), "2;3");
  EXPECT_EQ(Pokaz(w), "kg;l");
  script.VerifyAllUsed();
}

TEST_F(Edytory, RoleNamesFallBackToTheBuiltInOnes) {
  struct {
    int numer;
    const char* zapisana;
    const char* czytana;
  } const role[] = {{55, "", "KASJER"},       {56, "  ", "NADZÓR"},  {57, "", "MENADŻER"},
                    {157, "", "SERWIS"},  {154, "", "KASJER"},   {55, "  Kierownik zmiany ", "Kierownik zmiany"}};
  // A name made of blanks counts as empty and gives way to the built-in one. A real name loses its
  // outer blanks and keeps the inner one.
  for (const auto& r : role) {
    P(r.numer)->SetValue(r.zapisana);
    EXPECT_EQ(P(r.numer)->GetAsString(), r.czytana) << r.numer;
    EXPECT_EQ(Pokaz(P(r.numer)), r.czytana) << r.numer;
  }
}

// ------------------------------------------------------------------ group Wykazy

TEST_F(Edytory, BarcodeLengthsBoundEachOther) {
  TMCfgParam* min = P(6);
  TMCfgParam* max = P(7);
  Wpisz(min, "15");
  EXPECT_EQ(min->GetValue(), "1");
  // With both lengths at 8, the shortest cannot step up past the longest, nor the longest down
  // below the shortest. Only the step that widens the range, 8 to 7, is taken.
  min->SetValue("8");
  max->SetValue("8");
  Strzalka(min, false);
  Strzalka(max, true);
  EXPECT_EQ(min->GetValue(), "8");
  EXPECT_EQ(max->GetValue(), "8");
  Strzalka(min, true);
  EXPECT_EQ(min->GetValue(), "7");
  // Reading is bounded to 1..20 alone, not by the other setting: the shortest length is 7 at this
  // point, yet 3 is read as 3. The rows also cover the three Polish plural forms.
  SprawdzOdczyty(max, {{"25", 20, "20 znaków"}, {"3", 3, "3 znaki"}, {"1", 1, "1 znak"}, {"0", 1, "1 znak"}});
  max->SetValue("13");
  EXPECT_EQ(Edycja(max), "13");
}

TEST_F(Edytory, OwnCodePrefixAndNumbers) {
  TMCfgParam* prefix = P(12);
  // The prefix lies in 200..209, so 150 is raised to 200 and 215 lowered to 209.
  for (const auto& [zapisany, czytany] : std::vector<std::pair<std::string, int>>{{"150", 200}, {"215", 209}}) {
    prefix->SetValue(zapisany);
    EXPECT_EQ(prefix->GetAsInteger(), czytany) << zapisany;
  }
  prefix->SetValue("209");
  Strzalka(prefix, false);
  EXPECT_EQ(prefix->GetValue(), "209");
  Strzalka(prefix, true);
  EXPECT_EQ(prefix->GetValue(), "208");

  for (int numer : {13, 20, 21}) {
    TMCfgParam* p = P(numer);
    Wpisz(p, "0");
    EXPECT_EQ(p->GetValue(), "1") << numer;
    Wpisz(p, "123456789");
    EXPECT_EQ(p->GetValue(), "9999999") << numer;
    Wpisz(p, "A");
    EXPECT_EQ(p->GetValue(), "9999999") << numer;
  }
}

TEST_F(Edytory, TheDefaultVatRateIsStoredWithoutItsPercentSign) {
  // Rates are in hundredths of a percent, so 800 is 8 %, and -1 stands for ZW. They are inserted
  // unordered on purpose for the list check below, which expects them from the highest down with
  // ZW last.
  Sql("insert into Vat (Stawka) values (800), (2300), (500), (0), (-1)");
  TMCfgParam* s = P(26);
  EXPECT_EQ(Pokaz(s), "23 %");
  EXPECT_EQ(Edycja(s), "23");
  Wpisz(s, "8%");
  EXPECT_EQ(s->GetValue(), "8");
  Wpisz(s, "zw");
  EXPECT_EQ(s->GetValue(), "ZW");
  EXPECT_EQ(Pokaz(s), "ZW");
  EXPECT_THROW(Wpisz(s, "osiem"), ETRVWDError);
  EXPECT_EQ(s->GetValue(), "ZW");
  // A stored text that is no rate is shown as blank, whereas typing such a text raises.
  s->SetValue("dużo");
  EXPECT_EQ(Pokaz(s), "");
  TStringList lista;
  int wiersze = 0;
  s->GetDropList(&lista, wiersze);
  std::vector<std::string> stawki;
  for (int i = 0; i < lista.GetCount(); ++i) stawki.push_back(lista.GetStrings(i));
  EXPECT_EQ(stawki, (std::vector<std::string>{"23", "8", "5", "0", "ZW"}));
  // Unlike the other drop lists, this one stores the text of the entry: index 1 is the rate 8, so
  // "8" is stored and not "1".
  Wybierz(s, 1);
  EXPECT_EQ(s->GetValue(), "8");
}

TEST_F(Edytory, DeliveryHistoryPluAndTheHzcPeriod) {
  TMCfgParam* h = P(40);
  h->SetValue("x");
  EXPECT_EQ(h->GetAsInteger(), 365);
  EXPECT_EQ(Pokaz(h), "365");
  Wpisz(h, "0");
  EXPECT_EQ(h->GetValue(), "1");

  TMCfgParam* plu = P(37);
  Wpisz(plu, "");
  EXPECT_EQ(plu->GetValue(), "1");
  Strzalka(plu, true);
  EXPECT_EQ(plu->GetValue(), "1");
  Wpisz(plu, "123456");
  EXPECT_EQ(plu->GetValue(), "99999");

  TMCfgParam* hzc = P(60);
  // A blank entry brings back 45 here, not the lower bound or the previous value.
  Wpisz(hzc, " ");
  EXPECT_EQ(hzc->GetValue(), "45");
  Wpisz(hzc, "5000");
  EXPECT_EQ(hzc->GetValue(), "1800");
  Strzalka(hzc, false);
  EXPECT_EQ(hzc->GetValue(), "1800");
  EXPECT_EQ(Pokaz(hzc), "1800");

  TMCfgParam* a = P(59);
  Wybierz(a, 1);
  EXPECT_EQ(a->GetValue(), "1");
  EXPECT_EQ(Pokaz(a), "tak");
  Wpisz(a, "nie");
  EXPECT_EQ(a->GetValue(), "1");
}

// ------------------------------------------------------------------ purchases and sales

TEST_F(Edytory, TheFlatRateFarmersTaxRate) {
  TMCfgParam* p = P(103);
  struct {
    const char* zapisana;
    int czytana;
  } const odczyty[] = {{"abc", 500}, {"12000", 9900}, {"605", 610}, {"604", 600}, {"-5", 0}};
  // The rate is in hundredths of a percent, rounded to tenths and held within 0..9900: 605 becomes
  // 610, 604 becomes 600, 12000 becomes 9900. Unreadable text gives 500.
  for (const auto& o : odczyty) {
    p->SetValue(o.zapisana);
    EXPECT_EQ(p->GetAsInteger(), o.czytana) << o.zapisana;
  }
  p->SetValue("600");
  EXPECT_EQ(Pokaz(p), "6 %");
  EXPECT_EQ(Edycja(p), "6");
  Wpisz(p, "6.5");
  EXPECT_EQ(p->GetValue(), "650");
  // ZW is taken as a rate of zero, while other text that is no number raises and leaves the value.
  Wpisz(p, "ZW");
  EXPECT_EQ(p->GetValue(), "0");
  EXPECT_THROW(Wpisz(p, "x"), ETRVWDError);
  EXPECT_EQ(p->GetValue(), "0");
  p->SetValue("9900");
  Strzalka(p, false);
  EXPECT_EQ(p->GetValue(), "9900");
  // One step is a whole percent, which is 100 in the stored unit.
  Strzalka(p, true);
  EXPECT_EQ(p->GetValue(), "9800");
}

TEST_F(Edytory, TheSalesGroupingDateOpensItsCalendarOnTheDecodedDay) {
  TMCfgParam* p = P(148);
  const TDateTime drugiStycznia = EncodeDate(2006, 1, 2);
  // Neither text is a full date of eight digits, the second having only seven, so both fall back
  // to 2 January 2006.
  for (const char* zapisana : {"", "2010030"}) {
    p->SetValue(zapisana);
    EXPECT_EQ(p->GetAsDateTime(), drugiStycznia) << zapisana;
    TMCalendarData kalendarz;
    p->PrepareCalendar(kalendarz);
    EXPECT_EQ(kalendarz.Date, drugiStycznia) << zapisana;
  }
  EXPECT_EQ(Pokaz(p), "2006-01-02 poniedziałek");
  EXPECT_EQ(Edycja(p), Pokaz(p));
  // The added 0.75 is 18:00. Only the day is stored, as eight digits, so the time is gone when the
  // date is read back.
  p->SetFromDateTimeEditor(EncodeDate(2010, 3, 5) + 0.75);
  EXPECT_EQ(p->GetValue(), "20100305");
  EXPECT_EQ(p->GetAsDateTime(), EncodeDate(2010, 3, 5));
}

TEST_F(Edytory, TheSalesGroupingWarehouseIsClearedBeforeItIsPickedAgain) {
  auto* lista = CreateDataModule<MagazynyZOknem>(nullptr, wykazy.get(), false);
  lista->Odswiez();
  wykazy->ListaMagazynow = lista;
  Siatka(wykazy->CfgSprzedaz);
  CheckWindow(form.get(), "CfgGridSprzedaz");
  TMCfgParam* p = P(149);
  p->SetValue("2");
  EXPECT_EQ(Komorka(p), "Sklep Kraków");
  Edytuj(p);
  PressKey(grid, VK_RETURN, {ssCtrl});
  EXPECT_EQ(p->GetValue(), "-1");
  EXPECT_EQ(Komorka(p), "");
  // The first press on a chosen warehouse only clears it, without any window. The second press,
  // with nothing chosen, opens the window, so its script is queued only after this check.
  EXPECT_TRUE(script.modalForms.empty());
  script.OnModal([](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->Tryb, 1);
    okno->Lista->Znajdz(5, -1);
    PressKey(okno, VK_F2);
  });
  Edytuj(p);
  PressKey(grid, VK_RETURN, {ssCtrl});
  EXPECT_EQ(p->GetValue(), "5");
  script.VerifyAllUsed();
}

TEST_F(Edytory, RemotePriceManagementBehavesAsPlainDropLists) {
  for (int numer : {151, 152}) {
    TMCfgParam* p = P(numer);
    Wybierz(p, 1);
    EXPECT_EQ(p->GetValue(), "1") << numer;
    Wpisz(p, "nie");
    EXPECT_EQ(p->GetValue(), "1") << numer;
    EXPECT_EQ(p->GetAsInteger(), 1) << numer;
  }
}

// ------------------------------------------------------------------ printers and devices

TEST_F(Edytory, NetworkIdsOnCardsAreTwoDigits) {
  TMCfgParam* p = P(185);
  // Text reads are padded to two digits while the number stays 7. Typed values are bounded to
  // 0..99 and stored padded, so -4 becomes "00".
  p->SetValue("7");
  EXPECT_EQ(p->GetAsString(), "07");
  EXPECT_EQ(p->GetAsInteger(), 7);
  EXPECT_EQ(Pokaz(p), "07");
  Wpisz(p, "123");
  EXPECT_EQ(p->GetValue(), "99");
  Wpisz(p, "-4");
  EXPECT_EQ(p->GetValue(), "00");
  Strzalka(p, true);
  EXPECT_EQ(p->GetValue(), "00");
  Strzalka(p, false);
  EXPECT_EQ(p->GetValue(), "01");
}

TEST_F(Edytory, TheExtraPaymentFormNameKeepsLettersDigitsAndBlanks) {
  TMCfgParam* p = P(194);
  // Outer blanks, the hyphen and the exclamation mark are dropped. Ż takes two bytes in UTF-8 and
  // must still count as one letter.
  p->SetValue("  Bon-Żabka! ");
  EXPECT_EQ(p->GetAsString(), "BonŻabka");
  EXPECT_EQ(Pokaz(p), "BonŻabka");
  // The name is cut to ten characters, here "Talon" and five blanks, and then loses the trailing
  // blanks. This happens on reading only: the stored text stays whole.
  p->SetValue("Talon     Sodexo");
  EXPECT_EQ(p->GetAsString(), "Talon");
  EXPECT_EQ(p->GetValue(), "Talon     Sodexo");
}

TEST_F(Edytory, ATextSettingOpenedRightAfterALimitedOneIsShownAndEditedWhole) {
  struct {
    TMConfig* grupa;
    int zLimitem;
    int tekstowy;
    const char* wartosc;
  } const przypadki[] = {{wykazy->CfgUrzadzenia, 371, 372, "192.168.1.10:1433"},
                         {wykazy->CfgDrukFisk, 185, 194, "Talon"}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.tekstowy);
    TMCfgParam* tekstowy = P(c.tekstowy);
    tekstowy->SetValue(c.wartosc);
    Siatka(c.grupa);
    Edytuj(P(c.zLimitem));
    ASSERT_GT(Edytor()->GetMaxLength(), 0);
    // Makes sure the case can show the problem: the limit of the first editor has to be shorter
    // than the text opened next, or a limit carried over would go unnoticed. Length counts
    // characters, not bytes.
    ASSERT_LT(Edytor()->GetMaxLength(), static_cast<int>(vcl::utf8::Length(c.wartosc)));
    // Straight to the text setting with a click on its value.
    const TRect r = grid->CellRect(1, tekstowy->GetVisibleIndex());
    ClickAt(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Application->ProcessMessages();
    ASSERT_EQ(grid->GetSelRow(), tekstowy->GetVisibleIndex());
    ASSERT_TRUE(grid->GetEditorMode());
    // The text is read from the Qt widget itself, because that is where a leftover limit would cut
    // it.
    EXPECT_EQ(static_cast<QLineEdit*>(Edytor()->Widget())->text().toStdString(), c.wartosc);
    PressKey(grid, VK_END);
    // One more character at the end shows that the whole text can be edited, not only displayed.
    TypeText(grid, "1");
    PressKey(grid, VK_RETURN);
    EXPECT_EQ(tekstowy->GetValue(), std::string(c.wartosc) + "1");
  }
}

}  // namespace
