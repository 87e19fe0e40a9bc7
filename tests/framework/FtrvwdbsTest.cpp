// The window base protocol on a small dialog derived from the dialog base,
// driven through its command bar and keys: values between controls and
// data, refused values, moves between fields, embedded windows, and the
// window placement in the registry.
#include "tests/framework/DialogTestSupport.h"
#include "tests/support/UiTestSupport.h"

#include "controls/Mgridwin.h"
#include "controls/Trvcbox.h"
#include "controls/Utrvmenu.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwddg.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace trvtest;

namespace {

// A grid as the window sees it: rows it moves through with Up and Down,
// an in-place editor it can close. Stands in for the library's data grid.
class SiatkaTestowa : public TCustomControl, public TMGridWindowLink {
public:
  // The tab stop is what lets moves between fields land on the grid; a custom control has none by
  // default.
  explicit SiatkaTestowa(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
  // Kept apart from the row tests because those fail on an empty grid: with wiersze 0,
  // GridOnLastRow compares wiersz with -1, and GridOnFirstRow is true only if wiersz happens to be
  // 0.
  bool GridHasNoRows() const override { return wiersze == 0; }
  bool GridOnFirstRow() const override { return wiersz == 0; }
  // With 3 rows the last index is 2, the same bound at which KeyDown stops taking VK_DOWN, so
  // window and grid agree on where the grid ends.
  bool GridOnLastRow() const override { return wiersz == wiersze - 1; }
  bool GridInExtendedEdition() const override { return listaOtwarta; }
  bool GridEditingInNormalMode() const override { return edycja; }
  // Counts only the closing of an open editor. A repeated call changes nothing, so a test can set
  // edycja once, run several commands and still expect exactly one closing.
  void HideEditorNoMove() override {
    if (edycja) ++zamknieciaEdytora;
    edycja = false;
  }
  bool IsSingleFieldEditor() const override { return false; }
  bool GetEditorReadOnly() const override { return true; }
  void SetEditorText(const AnsiString&) override {}
  bool WantsSpecialKey(WORD Key, TShiftState) const override { return Key == VK_UP || Key == VK_DOWN; }

  int wiersze = 3;
  int wiersz = 0;
  bool listaOtwarta = false;
  bool edycja = false;
  int zamknieciaEdytora = 0;

protected:
  // A key that moves the row is set to 0 to mark it as used. On the edge rows it is left as it
  // came: at wiersz 2 of 3, VK_DOWN fails the test 2 < 2 and passes through unchanged.
  void KeyDown(WORD& Key, TShiftState Shift) override {
    TCustomControl::KeyDown(Key, Shift);
    if (Key == VK_UP && wiersz > 0) {
      --wiersz;
      Key = 0;
    } else if (Key == VK_DOWN && wiersz < wiersze - 1) {
      ++wiersz;
      Key = 0;
    }
  }
};

// A single-field editor as the window sees it: closing its editor hands the
// typed text to its accept event. Stands in for the library's TMEditor.
class EdytorTestowy : public TEdit, public TMGridWindowLink {
public:
  explicit EdytorTestowy(TComponent* owner) : TEdit(owner) { SetTabStop(true); }
  bool GridHasNoRows() const override { return false; }
  // Reporting both the first and the last row makes the editor a grid of one row, so Up and Down
  // each count as leaving it.
  bool GridOnFirstRow() const override { return true; }
  bool GridOnLastRow() const override { return true; }
  bool GridInExtendedEdition() const override { return false; }
  bool GridEditingInNormalMode() const override { return false; }
  // Keeps no record of whether the text changed, so each call hands it over again, and a commit
  // that closes the editor and then stores the control writes the value twice. An exception from
  // the accept event passes through to the caller.
  void HideEditorNoMove() override {
    if (OnAcceptText) OnAcceptText(this, 0, 0, GetText(), -1);
  }
  bool IsSingleFieldEditor() const override { return true; }
  // Follows the edit's own read-only state, unlike the test grid, which always answers true.
  bool GetEditorReadOnly() const override { return GetReadOnly(); }
  void SetEditorText(const AnsiString& Text) override { SetText(Text); }

  // May stay empty; HideEditorNoMove tests it before the call, so an editor without a handler
  // closes silently.
  std::function<void(TWinControl*, int, int, const AnsiString&, int)> OnAcceptText;
};

// The record behind the dialog. The tests rely on these starting values: ilosc 5 keeps Drukuj
// enabled, kod begins with the letter the dialog demands, and kraj matches a list item exactly.
struct Dane {
  std::string nazwa = "Anna";
  std::string kraj = "Polska";
  std::string kod = "A1";
  std::string miasto = "Gdańsk";
  std::string uwagi;
  Extended ilosc = 5;
};

// A window embedded in the dialog that handles its own field and button.
class TFmOsadzone : public TFmTRVWDBase {
public:
  // Holds the caller's string by reference, so the string must outlive the window. The field is
  // both owned by and placed on this window, which is how a search from the field upwards finds
  // the embedded window before the dialog.
  TFmOsadzone(TComponent* owner, std::string& wartosc) : TFmTRVWDBase(owner), wartosc_(wartosc) {
    EdOsadzone = EdycjaZatwierdzana(this, this, "EdOsadzone", 4, 4, 120);
  }
  // Answers for its own field and passes anything else to the base. The enclosing dialog's refresh
  // ends up here for EdOsadzone, because the dialog does not know that control.
  void DaneDoKontrolki(TControl* k) override {
    if (k == EdOsadzone)
      EdOsadzone->SetText(wartosc_);
    else
      TFmTRVWDBase::DaneDoKontrolki(k);
  }
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k != EdOsadzone) return TFmTRVWDBase::KontrolkaDoDanych(k);
    // The refusal comes before the assignment, so wartosc_ still holds the last accepted text and
    // the control can be refilled from it: after "nowa" is stored, a refused "zle" turns back into
    // "nowa".
    if (EdOsadzone->GetText() == "zle") throw ETRVWDError(2405);
    wartosc_ = EdOsadzone->GetText();
  }
  // The counter shows that the dialog's button update reaches the embedded window as well.
  void UstawPrzyciski(TMStatusButtonBar* pasek) override {
    ++ustawieniaPrzyciskow;
    TFmTRVWDBase::UstawPrzyciski(pasek);
  }
  // Claims one button by name and returns true to mark it handled; for any other the base decides.
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    if (p->HasName("Osadzone")) {
      ++przyciski;
      return true;
    }
    return TFmTRVWDBase::PrzyciskStatusu(p, dpe, d);
  }
  TEdit* EdOsadzone;
  int ustawieniaPrzyciskow = 0;
  int przyciski = 0;

private:
  // A reference, not a copy: the tests read the fixture's string directly to see what was
  // committed.
  std::string& wartosc_;
};

// The dialog of the tests: a name, a country to pick, a grid, a memo, a
// single-field editor, two pages (a town; a quantity) and an embedded window.
class TFmTestowy : public TFmTRVWDDlgBase {
public:
  // The controls are given their parents in the order the tests expect as tab order: name,
  // country, grid, memo, single-field editor, pages, embedded window. Moving a block here changes
  // which field Up, Down and Enter reach and the order of refresh and commit.
  TFmTestowy(TComponent* owner, Dane& d, std::string& osadzone) : TFmTRVWDDlgBase(owner), dane(d) {
    SetCaption("Dialog testowy");
    SetBounds(100, 80, 560, 400);
    // The keys given here are the ones the tests press; the four hidden move buttons are not added
    // here, they come with the base dialog.
    Dodaj("OK", "OK", VK_F2);
    Dodaj("Anuluj", "Anuluj", VK_ESCAPE);
    Dodaj("Drukuj", "Drukuj", VK_F4);
    Dodaj("Dalej", "Następna strona", VK_F5);
    Dodaj("Osadzone", "Osadzone", VK_F6);

    EdNazwa = Edycja(this, "EdNazwa", 8, 8);
    CBKraj = new TTRVComboBox(this);
    CBKraj->SetName("CBKraj");
    CBKraj->SetParent(this);
    CBKraj->SetBounds(8, 36, 150, 21);
    // Two items differ only in case so that an exact match can be told from a loose one: " POLSKA
    // " finds index 1, the first loose match, while "polska" finds index 2.
    for (const char* k : {"Niemcy", "Polska", "polska", "Czechy"}) CBKraj->GetItems()->Add(k);
    // Closing the list and leaving the control both report a change, so a pick is stored while the
    // focus is still in the box.
    CBKraj->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
    CBKraj->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    Siatka = new SiatkaTestowa(this);
    Siatka->SetName("Siatka");
    Siatka->SetParent(this);
    Siatka->SetBounds(8, 64, 200, 60);
    MUwagi = new TMemo(this);
    MUwagi->SetName("MUwagi");
    MUwagi->SetParent(this);
    MUwagi->SetBounds(8, 130, 200, 50);
    MUwagi->SetTabStop(true);
    EdKod = new EdytorTestowy(this);
    EdKod->SetName("EdKod");
    EdKod->SetParent(this);
    EdKod->SetBounds(8, 186, 120, 21);
    // The accept event goes to the window's own handler, which stores the text through
    // KontrolkaDoDanych; a refused code is thrown from there.
    EdKod->OnAcceptText = [this](TWinControl* s, int c, int r, const AnsiString& v, int i) {
      MEditorAcceptText(s, c, r, v, i);
    };
    Strony = new TPageControl(this);
    Strony->SetName("Strony");
    Strony->SetParent(this);
    Strony->SetBounds(220, 8, 320, 160);
    // The first page is showing at the start, which leaves EdIlosc on a hidden one. The commit
    // tests use this to check that a refusal brings its page forward.
    TSOgolne = Strona("TSOgolne", "Ogólne");
    TSIlosc = Strona("TSIlosc", "Ilość");
    EdMiasto = Edycja(TSOgolne, "EdMiasto", 8, 8);
    EdIlosc = Edycja(TSIlosc, "EdIlosc", 8, 8);
    Panel = new TPanel(this);
    Panel->SetParent(this);
    Panel->SetBounds(220, 180, 300, 60);
    // Owned by the dialog but placed in the panel, so finding it from one of its controls means
    // following parents, not owners. It is a window of its own and has to be shown explicitly.
    Osadzone = new TFmOsadzone(this, osadzone);
    Osadzone->SetParent(Panel);
    Osadzone->SetBounds(0, 0, 300, 60);
    Osadzone->Show();
  }

  void DaneDoKontrolki(TControl* k) override {
    // Logged before the dispatch, so containers and the embedded window's field appear too, even
    // though this method does not fill them.
    log.push_back("pokaz " + k->GetName());
    if (k == EdNazwa) {
      EdNazwa->SetText(dane.nazwa);
    } else if (k == CBKraj) {
      CBKraj->SetTRVText(dane.kraj);
    } else if (k == EdKod) {
      EdKod->SetText(dane.kod);
    } else if (k == EdMiasto) {
      EdMiasto->SetText(dane.miasto);
    } else if (k == EdIlosc) {
      // Uses the counterpart of the IloscZTekstu call in KontrolkaDoDanych, so a refused quantity
      // is replaced by text that can be read back: 5 becomes "5".
      EdIlosc->SetText(IloscNaTekst(0, false, dane.ilosc));
    } else if (k == MUwagi) {
      MUwagi->SetText(dane.uwagi);
    } else {
      // Reached for controls the dialog does not know. For EdOsadzone the base hands the call on
      // to the embedded window, which fills the field.
      TFmTRVWDDlgBase::DaneDoKontrolki(k);
    }
  }
  // Each branch checks or converts before it assigns. A refusal therefore leaves dane untouched,
  // and DaneDoKontrolki can put the previous value back.
  void KontrolkaDoDanych(TWinControl* k) override {
    log.push_back("zapisz " + k->GetName());
    if (k == EdNazwa) {
      // Trimmed only for the test, not for storing: " " is refused, while a name with outer spaces
      // is kept as typed.
      if (Trim(EdNazwa->GetText()).empty()) throw ETRVWDError(2405, "nazwa");
      dane.nazwa = EdNazwa->GetText();
    } else if (k == CBKraj) {
      dane.kraj = CBKraj->GetTRVText();
    } else if (k == EdKod) {
      // The empty test must come first, as it guards the access to the first character. "A7"
      // passes, "B9" is refused.
      if (EdKod->GetText().empty() || EdKod->GetText()[0] != 'A') throw ETRVWDError(2405, "kod");
      dane.kod = EdKod->GetText();
    } else if (k == EdMiasto) {
      dane.miasto = EdMiasto->GetText();
    } else if (k == EdIlosc) {
      // The conversion throws on text such as "x" or "", so the assignment is skipped and the old
      // quantity stays.
      dane.ilosc = IloscZTekstu(EdIlosc->GetText(), 0, false);
    } else if (k == MUwagi) {
      // The memo is taken when the dialog commits, not on leaving it.
      if (MUwagi->GetText() == "zle") throw ETRVWDError(2405, "uwagi");
      dane.uwagi = MUwagi->GetText();
    } else {
      TFmTRVWDDlgBase::KontrolkaDoDanych(k);
    }
  }
  // The same code has two forms: "Kod A1" for display and the bare "A1" for editing. The prefix
  // must stay out of the edit text, or KontrolkaDoDanych would refuse it for starting with K.
  void GetTekstKontrolki(AnsiString& tekst, TWinControl* k, bool doWyswietlenia) override {
    if (k == EdKod)
      tekst = doWyswietlenia ? "Kod " + dane.kod : dane.kod;
    else
      TFmTRVWDDlgBase::GetTekstKontrolki(tekst, k, doWyswietlenia);
  }
  void EnterWKontrolce(TWinControl* k, bool& przejdzDalej, bool ctrlEnter) override {
    // Records przejdzDalej as it arrives, before the lines below change it, so the log shows the
    // window's default: true for plain Enter, false with Ctrl. A null control is logged as "-".
    enterLog.push_back({k ? k->GetName() : "-", przejdzDalej, ctrlEnter});
    // Turns the default round for the memo: Ctrl+Enter comes with false and leaves with true, so
    // the focus moves on.
    if (k == MUwagi && ctrlEnter) przejdzDalej = true;
    // Applies only when no control is active, the case in which the hook is called with a null
    // control.
    if (!k && zostanPoEnter) przejdzDalej = false;
    TFmTRVWDDlgBase::EnterWKontrolce(k, przejdzDalej, ctrlEnter);
  }
  void CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) override {
    // The veto is set before the base sees it. An empty grid is left without regard to this flag.
    if (siatka == Siatka && trzymajSiatke) pozwol = false;
    TFmTRVWDDlgBase::CzyOpuscicSiatke(pozwol, siatka, naprzod);
    (void)naprzod;
  }
  void UstawPrzyciski(TMStatusButtonBar* pasek) override {
    // The button must exist, as the result is used without a test; the constructor adds it. A
    // quantity of 0 disables it, which lets the tests see whether the window's state was refreshed
    // after a change.
    pasek->FindButton("Drukuj")->SetEnabled(dane.ilosc > 0);
    TFmTRVWDDlgBase::UstawPrzyciski(pasek);
  }
  bool PrzyciskStatusu(TMStatusButton* p, bool dpe, bool d) override {
    // Logged first, for each button that gets this far. An empty log thus proves that a command
    // was stopped before reaching the window.
    przyciskLog.push_back({p->GetName(), dpe, d});
    if (p->HasName("OK")) {
      // Must come before the modal result: a refused value throws here, so the result stays mrNone
      // and the dialog remains open with the error.
      ZatwierdzKontrolki();
      SetModalResult(mrOk);
      return true;
    }
    if (p->HasName("Anuluj")) {
      // Nothing is committed on this path, which is how text still being typed is dropped.
      SetModalResult(mrCancel);
      return true;
    }
    if (p->HasName("Dalej")) {
      // Goes round at the end: with two pages, the step from the quantity page leads to the first
      // one. Leaving the page takes the focus from its field and so triggers that field's commit.
      Strony->SelectNextPage(true);
      return true;
    }
    // Has no effect of its own; the tests look at the log and at what was committed before the
    // call.
    if (p->HasName("Drukuj")) return true;
    // The button named Osadzone ends up here, and the base offers it to the embedded window.
    return TFmTRVWDDlgBase::PrzyciskStatusu(p, dpe, d);
  }

  // Refers to the fixture's record, so a test may change a value and then refresh the dialog to
  // see it.
  Dane& dane;
  TEdit* EdNazwa;
  TTRVComboBox* CBKraj;
  SiatkaTestowa* Siatka;
  TMemo* MUwagi;
  EdytorTestowy* EdKod;
  TPageControl* Strony;
  TTabSheet* TSOgolne;
  TTabSheet* TSIlosc;
  TEdit* EdMiasto;
  TEdit* EdIlosc;
  TPanel* Panel;
  TFmOsadzone* Osadzone;
  // Switches for the tests: the first makes CzyOpuscicSiatke refuse to leave the grid, the second
  // makes EnterWKontrolce stay put when no control is active.
  bool trzymajSiatke = false;
  bool zostanPoEnter = false;
  std::vector<std::string> log;
  // Control name, przejdzDalej on arrival, and whether Ctrl was held.
  std::vector<std::tuple<std::string, bool, bool>> enterLog;
  // Button name followed by the two flags as the window received them. They are false together
  // while a list is open and true together when a command is given from the grid.
  std::vector<std::tuple<std::string, bool, bool>> przyciskLog;

private:
  // Uses StatBar, which the base constructor has already created. The key is a bare virtual key
  // code, so the shortcut has no modifiers.
  void Dodaj(const char* nazwa, const char* tekst, WORD klawisz) {
    TMStatusButton* b = StatBar->GetButtons()->Add();
    b->SetName(nazwa);
    b->SetText(tekst);
    b->SetShortCut(klawisz);
  }
  TEdit* Edycja(TWinControl* rodzic, const char* nazwa, int x, int y) {
    return EdycjaZatwierdzana(this, rodzic, nazwa, x, y, 150);
  }
  // Reads the member Strony, so the page control has to be created before the first call. The
  // order of the calls is the order of the pages.
  TTabSheet* Strona(const char* nazwa, const char* napis) {
    auto* s = new TTabSheet(this);
    s->SetName(nazwa);
    s->SetPageControl(Strony);
    s->SetCaption(napis);
    return s;
  }
};

class FtrvwdbsTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Created after the base set-up and, in TearDown, destroyed before the base tear-down, so the
    // window lives only while the test environment does. It is not shown yet; Pokaz does that.
    okno = std::make_unique<TFmTestowy>(nullptr, dane, osadzone);
  }
  void TearDown() override {
    okno.reset();
    UiTest::TearDown();
  }
  // Shows the dialog with its data, the focus in the control.
  void Pokaz(TWinControl* fokus) {
    // The order matters: a control can take the focus only in a visible window, and messages are
    // processed before the log is cleared, so the log starts with what the test itself causes.
    // enterLog and przyciskLog are not cleared here.
    okno->Show();
    okno->OdswiezKontrolki();
    fokus->SetFocus();
    Application->ProcessMessages();
    okno->log.clear();
  }
  // Null when no control is active, a state one of the Enter tests sets up on purpose.
  TWinControl* Aktywna() { return okno->GetActiveControl(); }
  void Klawisz(WORD k, TShiftState s = TShiftState()) { PressKey(okno.get(), k, s); }
  // Gives the message only if exactly one error was shown. Otherwise the text is a count, for
  // example "shown: 2" or "shown: 0", so a search for the expected message fails and the report
  // says why.
  std::string KomunikatBledu() {
    auto e = TakeExceptions();
    return e.size() == 1 ? e[0].message : "shown: " + std::to_string(e.size());
  }

  // The data and the embedded text are declared before the window because members are destroyed in
  // reverse order and the window holds references to both.
  Dane dane;
  std::string osadzone = "wewnątrz";
  std::unique_ptr<TFmTestowy> okno;
};

TEST_F(FtrvwdbsTest, TheDialogHasItsBarWithFourHiddenMoveButtons) {
  EXPECT_EQ(okno->GetFont()->GetName(), "Arial");
  EXPECT_EQ(okno->GetFont()->GetHeight(), -13);
  EXPECT_EQ(okno->GetFont()->GetCharset(), EASTEUROPE_CHARSET);
  EXPECT_TRUE(okno->EnterTylkoWKontrolce);
  EXPECT_FALSE(okno->WTrakcieZmiany);
  EXPECT_FALSE(okno->WTrakcieZatwierdzania);
  EXPECT_EQ(okno->StatBar->GetHelpShortCut(), VK_F1);
  // The expected name, caption and key of each move button. Enter and Ctrl+Enter share a caption
  // and differ only in the modifier.
  const std::vector<std::tuple<std::string, std::string, TShortCut>> ukryte = {
      {"PrevCtrl", "Poprz. pole", ShortCut(VK_UP, {})},
      {"NextCtrl", "Nast. pole", ShortCut(VK_DOWN, {})},
      {"Enter", "Zatw. pole", ShortCut(VK_RETURN, {})},
      {"CtrlEnter", "Zatw. pole", ShortCut(VK_RETURN, {ssCtrl})},
  };
  for (const auto& [nazwa, tekst, klawisz] : ukryte) {
    TMStatusButton* b = okno->StatBar->ButtonByName(nazwa);
    EXPECT_EQ(b->GetText(), tekst);
    EXPECT_EQ(b->GetShortCut(), klawisz);
    EXPECT_FALSE(b->GetVisible());
  }

  // UstawStan keeps them enabled and hidden, and lets the window set its buttons.
  okno->StatBar->FindButton("Enter")->SetEnabled(false);
  okno->StatBar->FindButton("PrevCtrl")->SetVisible(true);
  // The condition 0 > 0 is false, so the single UstawStan call below has to disable Drukuj while
  // it enables Enter and hides PrevCtrl again.
  dane.ilosc = 0;
  okno->UstawStan();
  EXPECT_TRUE(okno->StatBar->FindButton("Enter")->GetEnabled());
  EXPECT_FALSE(okno->StatBar->FindButton("PrevCtrl")->GetVisible());
  EXPECT_FALSE(okno->StatBar->FindButton("Drukuj")->GetEnabled());
  // The embedded window gets the bar too.
  EXPECT_GT(okno->Osadzone->ustawieniaPrzyciskow, 0);
}

TEST_F(FtrvwdbsTest, OdswiezKontrolkiShowsTheDataInEveryControlInTabOrder) {
  dane.kraj = " POLSKA ";  // no exact item: the first loose one
  okno->OdswiezKontrolki();
  EXPECT_EQ(okno->EdNazwa->GetText(), "Anna");
  EXPECT_EQ(okno->CBKraj->GetItemIndex(), 1);
  EXPECT_EQ(okno->EdIlosc->GetText(), "5");
  EXPECT_EQ(okno->Osadzone->EdOsadzone->GetText(), "wewnątrz");
  EXPECT_FALSE(okno->WTrakcieZmiany);
  std::vector<std::string> pokazane;
  // The prefix test keeps the edit fields and the combo box and leaves out the grid, the memo and
  // the containers, which are logged as well. EdOsadzone at the end shows that the embedded field
  // passes through the dialog.
  for (const auto& l : okno->log)
    if (l.rfind("pokaz Ed", 0) == 0 || l == "pokaz CBKraj") pokazane.push_back(l);
  EXPECT_EQ(pokazane, (std::vector<std::string>{"pokaz EdNazwa", "pokaz CBKraj", "pokaz EdKod", "pokaz EdMiasto",
                                                "pokaz EdIlosc", "pokaz EdOsadzone"}));

  dane.kraj = "polska";  // the exact item wins
  okno->OdswiezKontrolki();
  EXPECT_EQ(okno->CBKraj->GetItemIndex(), 2);
  // An embedded window's refresh is the enclosing window's.
  okno->log.clear();
  okno->Osadzone->OdswiezKontrolki();
  EXPECT_FALSE(okno->log.empty());
}

TEST_F(FtrvwdbsTest, TheComboBoxOpensWithRightClosesWithLeftAndStoresThePickAfterTheCloseUp) {
  Pokaz(okno->CBKraj);
  Klawisz(VK_RIGHT);
  ASSERT_TRUE(okno->CBKraj->GetDroppedDown());

  // Any command while the list is open reaches the window with both flags off.
  okno->StatBar->FindButton("Drukuj")->DoClick();
  ASSERT_FALSE(okno->przyciskLog.empty());
  EXPECT_EQ(okno->przyciskLog.back(), std::make_tuple(std::string("Drukuj"), false, false));
  // The move keys are not the window's then.
  bool handled = true;
  // The flag is true on entry, so a false result must have been written by the handler and is not
  // just the starting value.
  okno->StatBarButtonClick(okno->StatBar, okno->StatBar->FindButton("NextCtrl"), handled);
  EXPECT_FALSE(handled);

  // The open list is a separate view that has the keyboard, so its keys are sent to it directly
  // and not to the dialog as Klawisz does.
  auto* q = static_cast<QComboBox*>(okno->CBKraj->GetHandle());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // Moves the highlight from "Polska" to "polska". Closing with Left must then ignore it, while
  // the second round repeats the step and accepts it with Enter.
  QApplication::sendEvent(q->view(), &down);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(q->view(), &left);
  EXPECT_FALSE(okno->CBKraj->GetDroppedDown());
  EXPECT_EQ(dane.kraj, "Polska");  // not yet: the close-up comes later
  // The close-up event is queued. Without this step the next check would pass even if Left had
  // picked the item, because nothing would have been stored yet.
  Application->ProcessMessages();
  EXPECT_EQ(dane.kraj, "Polska");  // Left closes without picking

  Klawisz(VK_RIGHT);
  QApplication::sendEvent(q->view(), &down);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(q->view(), &enter);
  Application->ProcessMessages();
  // Only the case differs from the old value, so the check shows that the second item itself was
  // taken, not a loose match of it.
  EXPECT_EQ(dane.kraj, "polska");
  EXPECT_EQ(Aktywna(), okno->CBKraj);

  // With the list closed, Up and Down move between the fields.
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->EdNazwa);
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->CBKraj);
}

TEST_F(FtrvwdbsTest, ARefusedValueIsPutBackAndItsControlFocusedOnItsPage) {
  // The page is chosen before Pokaz because a control on a hidden page cannot take the focus.
  okno->Strony->SetActivePage(okno->TSIlosc);
  Pokaz(okno->EdIlosc);
  TypeText(okno->EdIlosc, "x");
  // The next page: the focus leaves the quantity, which refuses the text.
  Klawisz(VK_F5);
  EXPECT_NE(KomunikatBledu().find("Błąd wprowadzania ilości"), std::string::npos);
  EXPECT_EQ(okno->Strony->GetActivePage(), okno->TSIlosc);
  EXPECT_EQ(Aktywna(), okno->EdIlosc);
  // The text is rebuilt from dane.ilosc, which the failed conversion did not touch: the typed "x"
  // is gone and 5 is shown again.
  EXPECT_EQ(okno->EdIlosc->GetText(), "5");
  EXPECT_EQ(dane.ilosc, 5);
  // The change flag must be released after a refusal just as after a success.
  EXPECT_FALSE(okno->WTrakcieZmiany);

  // An accepted value goes into the data and the window's state follows.
  okno->EdIlosc->SetText("0");
  Klawisz(VK_F5);
  EXPECT_EQ(okno->Strony->GetActivePage(), okno->TSOgolne);
  EXPECT_EQ(dane.ilosc, 0);
  EXPECT_FALSE(okno->StatBar->FindButton("Drukuj")->GetEnabled());
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FtrvwdbsTest, OkCommitsEveryControlAndStopsAtTheFirstRefusedOneShowingItsPage) {
  Pokaz(okno->EdNazwa);
  // Opens the grid's editor once. The count at the end of the test covers both presses of OK.
  okno->Siatka->edycja = true;
  okno->EdNazwa->SetText("Beata");
  okno->EdIlosc->SetText("");  // on the hidden page
  Klawisz(VK_F2);
  EXPECT_NE(KomunikatBledu().find("Błąd wprowadzania ilości"), std::string::npos);
  // The exception left PrzyciskStatusu before it could set mrOk.
  EXPECT_EQ(okno->GetModalResult(), mrNone);
  EXPECT_EQ(okno->Strony->GetActivePage(), okno->TSIlosc);
  EXPECT_EQ(Aktywna(), okno->EdIlosc);
  // There is no rollback: a control accepted before the refused one keeps its new value in the
  // data although the dialog did not close.
  EXPECT_EQ(dane.nazwa, "Beata");
  // In tab order up to the refused one: the single-field editor twice, by
  // its accepted text and by its edit text; the controls after it not at all.
  std::vector<std::string> zapisane;
  for (const auto& l : okno->log)
    if (l.rfind("zapisz Ed", 0) == 0) zapisane.push_back(l);
  EXPECT_EQ(zapisane, (std::vector<std::string>{"zapisz EdNazwa", "zapisz EdKod", "zapisz EdKod", "zapisz EdMiasto",
                                                "zapisz EdIlosc"}));
  EXPECT_FALSE(okno->WTrakcieZmiany);
  EXPECT_FALSE(okno->WTrakcieZatwierdzania);

  // Puts right only the refused field. The second OK goes through the controls again from the
  // start and this time reaches the modal result.
  okno->EdIlosc->SetText("7");
  okno->log.clear();
  Klawisz(VK_F2);
  EXPECT_EQ(okno->GetModalResult(), mrOk);
  EXPECT_EQ(dane.ilosc, 7);
  // The single-field editor took its edit text from the window and was committed.
  EXPECT_EQ(okno->EdKod->GetText(), "A1");
  EXPECT_NE(std::find(okno->log.begin(), okno->log.end(), "zapisz EdKod"), okno->log.end());
  // Still 1 after two commits, because HideEditorNoMove counts nothing once the editor is closed.
  EXPECT_EQ(okno->Siatka->zamknieciaEdytora, 1);
}

TEST_F(FtrvwdbsTest, PrevCtrlOnTheFirstGridRowLeavesTheGridOnOtherRowsTheGridMoves) {
  Pokaz(okno->Siatka);
  // Starting on row 1 separates the two cases: the first Up goes from 1 to 0 inside the grid, the
  // second finds the first row and leaves.
  okno->Siatka->wiersz = 1;
  Klawisz(VK_UP);  // the grid's own move
  EXPECT_EQ(Aktywna(), okno->Siatka);
  EXPECT_EQ(okno->Siatka->wiersz, 0);
  Klawisz(VK_UP);  // first row: out to the previous field
  EXPECT_EQ(Aktywna(), okno->CBKraj);

  okno->Siatka->SetFocus();
  // From row 0, two presses reach row 2, the last of three, with the focus still in the grid.
  Klawisz(VK_DOWN);
  Klawisz(VK_DOWN);
  EXPECT_EQ(okno->Siatka->wiersz, 2);
  EXPECT_EQ(Aktywna(), okno->Siatka);
  okno->Siatka->edycja = true;
  Klawisz(VK_DOWN);  // last row: its editor closed in place, then the next field
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  EXPECT_EQ(okno->Siatka->zamknieciaEdytora, 1);

  // The window may keep the focus in the grid; the key then stays with it.
  okno->Siatka->SetFocus();
  // The grid is still on its last row, so only the veto can keep the focus there.
  okno->trzymajSiatke = true;
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->Siatka);
  okno->trzymajSiatke = false;

  // An empty grid always lets the focus go.
  okno->Siatka->wiersze = 0;
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->CBKraj);

  // Commands in a grid: a text or data grid editing in mode mgmNormal has
  // its editor accepted first, then the command is allowed; nothing while
  // its list is open.
  okno->Siatka->wiersze = 3;
  okno->Siatka->SetFocus();
  okno->Siatka->edycja = true;
  okno->StatBar->FindButton("Drukuj")->DoClick();
  EXPECT_EQ(okno->przyciskLog.back(), std::make_tuple(std::string("Drukuj"), true, true));
  // The second closing in this test; the first came from moving off the last row.
  EXPECT_EQ(okno->Siatka->zamknieciaEdytora, 2);
  EXPECT_FALSE(okno->Siatka->edycja);
  okno->Siatka->edycja = false;
  okno->StatBar->FindButton("Drukuj")->DoClick();
  EXPECT_EQ(okno->przyciskLog.back(), std::make_tuple(std::string("Drukuj"), true, true));
  // No editor is open here, so the false flags come from the open list alone.
  okno->Siatka->listaOtwarta = true;
  okno->StatBar->FindButton("Drukuj")->DoClick();
  EXPECT_EQ(okno->przyciskLog.back(), std::make_tuple(std::string("Drukuj"), false, false));
  // While the list is open, Up belongs to the grid and must not become a move to another field.
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->Siatka);
}

TEST_F(FtrvwdbsTest, EnterCommitsAndMovesOnCtrlEnterOnlyWhenTheWindowAsks) {
  Pokaz(okno->EdNazwa);
  std::vector<WORD> klawiszeEdycji;
  // Records the keys that reach the edit itself. The list staying empty after Ctrl+Enter shows
  // that the command bar took the key first.
  okno->EdNazwa->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { klawiszeEdycji.push_back(k); };
  okno->EdNazwa->SetText("Celina");
  Klawisz(VK_RETURN, {ssCtrl});  // handled, but neither committed nor moved
  EXPECT_EQ(Aktywna(), okno->EdNazwa);
  EXPECT_EQ(dane.nazwa, "Anna");
  EXPECT_TRUE(klawiszeEdycji.empty());
  Klawisz(VK_RETURN);
  EXPECT_EQ(dane.nazwa, "Celina");
  EXPECT_EQ(Aktywna(), okno->CBKraj);
  // The two calls differ in the default they bring: with Ctrl the move is off, without it the move
  // is on. This dialog changes neither for EdNazwa.
  EXPECT_EQ(okno->enterLog, (std::vector<std::tuple<std::string, bool, bool>>{{"EdNazwa", false, true},
                                                                               {"EdNazwa", true, false}}));

  // A refused value on Enter: no move, the error is shown.
  okno->EdNazwa->SetFocus();
  // A single space is trimmed to nothing and refused, so the commit throws before the move to the
  // next field.
  okno->EdNazwa->SetText(" ");
  Klawisz(VK_RETURN);
  EXPECT_NE(KomunikatBledu().find("Błąd wprowadzania"), std::string::npos);
  EXPECT_EQ(Aktywna(), okno->EdNazwa);
  EXPECT_FALSE(okno->WTrakcieZmiany);

  // A memo that takes Enter keeps it, with Ctrl too.
  okno->EdNazwa->SetText("Celina");
  okno->MUwagi->SetFocus();
  okno->enterLog.clear();
  Klawisz(VK_RETURN);
  TypeText(okno.get(), "x");
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  // The first Enter became a line break in the text, and the typed letter follows it.
  EXPECT_EQ(okno->MUwagi->GetText(), "\r\nx");
  Klawisz(VK_RETURN, {ssCtrl});
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  // Neither Enter nor Ctrl+Enter called the window's hook; the memo kept both.
  EXPECT_TRUE(okno->enterLog.empty());
  // One that does not: Ctrl+Enter moves on because this window asks for it.
  okno->MUwagi->SetWantReturns(false);
  // The hook is called with przejdzDalej false, turns it to true for the memo, and the focus goes
  // to the next field in tab order.
  Klawisz(VK_RETURN, {ssCtrl});
  EXPECT_EQ(Aktywna(), okno->EdKod);

  // Without an active control Enter reaches the window only when it asks for that.
  TMStatusButton* enter = okno->StatBar->FindButton("Enter");
  okno->enterLog.clear();
  okno->SetActiveControl(nullptr);
  bool handled = false;
  // EnterTylkoWKontrolce is true at this point, so the hook is skipped, yet the key counts as
  // handled and the move still takes place.
  okno->StatBarButtonClick(okno->StatBar, enter, handled);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(okno->enterLog.empty());
  EXPECT_EQ(Aktywna(), okno->EdNazwa);  // moved on to the first field
  okno->EnterTylkoWKontrolce = false;
  // With the hook now allowed to run without a control, this switch makes it cancel the move,
  // which is why no control is active afterwards.
  okno->zostanPoEnter = true;
  okno->SetActiveControl(nullptr);
  okno->StatBarButtonClick(okno->StatBar, enter, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(okno->enterLog, (std::vector<std::tuple<std::string, bool, bool>>{{"-", true, false}}));
  EXPECT_EQ(Aktywna(), nullptr);
}

TEST_F(FtrvwdbsTest, UpInAMemoLeavesItOnlyFromTheFirstLine) {
  Pokaz(okno->MUwagi);
  okno->MUwagi->SetText("pierwsza\r\ndruga");
  // "pierwsza" takes positions 0 to 7 and the line break 8 and 9, so the second line starts at 10.
  // Position 12 lies on it, and a caret below 10 is back on the first line.
  okno->MUwagi->SetSelStart(12);  // on the second line
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  EXPECT_LT(okno->MUwagi->GetSelStart(), 10);  // the memo moved its caret up
  okno->MUwagi->SetSelStart(3);
  // There is a line below, so Down is the memo's own caret move. The caret is then set again for
  // the Up that leaves from the first line.
  Klawisz(VK_DOWN);
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  okno->MUwagi->SetSelStart(3);
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->Siatka);
  // With text selected the arrows stay in the memo.
  okno->MUwagi->SetFocus();
  okno->MUwagi->SetSelStart(0);
  // The selection lies on the first line, from where Up would otherwise leave, so only the
  // selected text can hold the focus.
  okno->MUwagi->SetSelLength(3);
  Klawisz(VK_UP);
  EXPECT_EQ(Aktywna(), okno->MUwagi);
}

TEST_F(FtrvwdbsTest, TheSingleFieldEditorHandsItsTextThroughTheWindow) {
  Pokaz(okno->EdKod);
  AnsiString tekst;
  // Asks GetTekstKontrolki for the display form, which adds the prefix; the call after it asks for
  // the edit form without it.
  okno->MEditorGetText(okno->EdKod, 0, 0, tekst);
  EXPECT_EQ(tekst, "Kod A1");
  okno->MEditorGetEditText(okno->EdKod, 0, 0, tekst);
  EXPECT_EQ(tekst, "A1");
  // Filled beforehand so that the check can tell an untouched argument from one set to an empty
  // string.
  tekst = "bez zmian";
  okno->MEditorGetText(okno->EdNazwa, 0, 0, tekst);  // not an editor
  EXPECT_EQ(tekst, "bez zmian");

  okno->EdKod->SetText("A7");
  Klawisz(VK_RETURN);  // closes the editor in place: its text is accepted
  EXPECT_EQ(dane.kod, "A7");
  // The next stop after the editor is the page control itself, not the field on its page.
  EXPECT_EQ(Aktywna(), okno->Strony);

  okno->EdKod->SetFocus();
  okno->EdKod->SetText("B9");
  Klawisz(VK_RETURN);
  EXPECT_NE(KomunikatBledu().find("Błąd wprowadzania"), std::string::npos);
  EXPECT_EQ(dane.kod, "A7");
  // Goes back to the value accepted just before, not to the "A1" the dialog started with.
  EXPECT_EQ(okno->EdKod->GetText(), "A7");
  EXPECT_EQ(Aktywna(), okno->EdKod);
  EXPECT_FALSE(okno->WTrakcieZmiany);
}

TEST_F(FtrvwdbsTest, EmbeddedWindowsGetTheirControlsAndTheirButtons) {
  Pokaz(okno->Osadzone->EdOsadzone);
  // Each control leads to the window embedded around it. One that sits directly on the dialog, or
  // no control, gives null.
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(okno->Osadzone->EdOsadzone), okno->Osadzone);
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(okno->EdNazwa), nullptr);
  EXPECT_EQ(okno->ZnajdzFormeOsadzona(nullptr), nullptr);
  EXPECT_EQ(okno->Osadzone->GetAktywnaKontrolka(), okno->Osadzone->EdOsadzone);

  okno->Osadzone->EdOsadzone->SetText("nowa");
  // The click moves the focus to a field of the outer dialog, and leaving the embedded field is
  // what stores its text.
  Click(okno->EdNazwa);
  EXPECT_EQ(osadzone, "nowa");

  okno->Osadzone->EdOsadzone->SetFocus();
  okno->Osadzone->EdOsadzone->SetText("zle");
  Click(okno->EdNazwa);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  // The embedded window refused the text before storing it, so its own DaneDoKontrolki shows the
  // last accepted value again, and the focus returns from the field that was clicked.
  EXPECT_EQ(okno->Osadzone->EdOsadzone->GetText(), "nowa");
  EXPECT_EQ(Aktywna(), okno->Osadzone->EdOsadzone);

  // The dialog does not recognise this button and passes it to the base, which brings it to the
  // embedded window.
  Klawisz(VK_F6);
  EXPECT_EQ(okno->Osadzone->przyciski, 1);
}

TEST_F(FtrvwdbsTest, AFocusedMenuBarKeepsTheArrowsTabAndTheBarsEnter) {
  auto* menu = new TMainMenu(okno.get());
  auto item = [](TMenuItem* parent, const char* caption) {
    auto* i = new TMenuItem(nullptr);
    i->SetCaption(caption);
    parent->Add(i);
    return i;
  };
  TMenuItem* plik = item(menu->GetItems(), "&Plik");
  item(plik, "&Nowy");
  item(plik, "&Otwórz");
  TMenuItem* edycja = item(menu->GetItems(), "&Edycja");
  item(edycja, "&Kopiuj");
  auto* bar = new TTRVMenu(okno.get());
  bar->SetParent(okno.get());
  bar->SetMenuTemplate(menu);
  // EdNazwa gets the focus before the bar does because Tab from the bar at the end has to return
  // to it.
  Pokaz(okno->EdNazwa);
  bar->SetFocus();
  ASSERT_EQ(Aktywna(), bar);
  // Enter of the command bar opens the drop-down; Up and Down walk its rows.
  Klawisz(VK_RETURN);
  ASSERT_EQ(bar->GetSubMenuCount(), 1);
  Klawisz(VK_DOWN);
  // The tag of the open root item follows the highlighted row: 0 on opening, 1 after Down and 0
  // again after Up.
  EXPECT_EQ(plik->GetTag(), 1);
  Klawisz(VK_UP);
  EXPECT_EQ(plik->GetTag(), 0);
  Klawisz(VK_RIGHT);
  // The count of open lists does not grow: the list of the neighbouring item takes the place of
  // the first, so it is found at index 0.
  EXPECT_EQ(bar->GetSubMenu(0)->GetItem(), edycja);
  EXPECT_EQ(Aktywna(), bar);
  // The window's dialog keys leave the focus with the bar and hand the key to the children.
  for (WORD k : {VK_TAB, VK_LEFT, VK_RIGHT}) {
    // Called directly, without a key press, to test the dialog's own decision apart from the way a
    // key gets there.
    okno->DialogKey(k, {});
    EXPECT_EQ(Aktywna(), bar) << k;
  }
  // No command-bar button acts while the bar has the focus.
  EXPECT_TRUE(okno->przyciskLog.empty());
  // Tab goes back to the control that had the focus before.
  Klawisz(VK_TAB);
  EXPECT_EQ(Aktywna(), okno->EdNazwa);
  EXPECT_EQ(bar->GetSubMenuCount(), 0);
}

TEST_F(FtrvwdbsTest, AWindowWithoutBarKeepsUpAndDownForItsControlsAndIgnoresCtrlTab) {
  // The base window is used here without a command bar, so there are no move buttons to turn Up
  // and Down into changes of field. It owns both edits.
  TFmTRVWDBase okno2(nullptr);
  okno2.SetBounds(10, 10, 300, 200);
  auto* a = new TEdit(&okno2);
  a->SetParent(&okno2);
  a->SetTabStop(true);
  auto* b = new TEdit(&okno2);
  b->SetParent(&okno2);
  b->SetTop(40);
  b->SetTabStop(true);
  okno2.Show();
  a->SetFocus();
  // None of these keys may change the focus; plain Tab further down shows that b could have taken
  // it.
  for (WORD k : {VK_DOWN, VK_UP, VK_RIGHT}) PressKey(&okno2, k);
  EXPECT_EQ(okno2.GetActiveControl(), a);
  PressKey(&okno2, VK_TAB, {ssCtrl});
  EXPECT_EQ(okno2.GetActiveControl(), a);
  PressKey(&okno2, VK_TAB);
  EXPECT_EQ(okno2.GetActiveControl(), b);
  EXPECT_TRUE(okno2.DialogKey(VK_F5, {}));
}

TEST_F(FtrvwdbsTest, KliknijPrzyciskPressesTheButtonAndRunsItsHandler) {
  auto* p = new TSpeedButton(okno.get());
  p->SetParent(okno.get());
  EXPECT_FALSE(okno->KliknijPrzycisk(nullptr));
  EXPECT_FALSE(okno->KliknijPrzycisk(p));  // no handler
  int klikniecia = 0;
  bool wcisniety = false;
  p->OnClick = [&](TObject*) {
    ++klikniecia;
    wcisniety = p->GetDown();
  };
  p->SetEnabled(false);
  // Disabled: the handler must not run, as the count at the end confirms.
  EXPECT_FALSE(okno->KliknijPrzycisk(p));
  p->SetEnabled(true);
  // The handler does run here, but the result is false because it reflects the Tag as well as the
  // click.
  EXPECT_FALSE(okno->KliknijPrzycisk(p));  // Tag 0
  p->SetTag(1);
  EXPECT_TRUE(okno->KliknijPrzycisk(p));
  // Two runs: one with Tag 0 and one with Tag 1. The calls with no button, no handler or a
  // disabled button add nothing.
  EXPECT_EQ(klikniecia, 2);
  // Read inside the handler. A speed button can stay down only in a group, and its group index is
  // 0.
  EXPECT_FALSE(wcisniety);
  EXPECT_EQ(p->GetGroupIndex(), 0);
}

// ---------------------------------------------------------------- what is typed before a command

TEST_F(FtrvwdbsTest, ACommandTakesTheValueStillBeingTypedAndEscDropsIt) {
  dane.miasto = "Gdańsk";
  Pokaz(okno->EdMiasto);
  // Selecting the text first makes the typing replace it, so the stored value is exactly what was
  // typed.
  okno->EdMiasto->SelectAll();
  TypeText(okno.get(), "Kraków");
  Klawisz(VK_F4);
  EXPECT_EQ(dane.miasto, "Kraków");
  ASSERT_FALSE(okno->przyciskLog.empty());
  EXPECT_EQ(std::get<0>(okno->przyciskLog.back()), "Drukuj");
  // The value is committed without the field losing the focus, so typing can go on after the
  // command.
  EXPECT_EQ(Aktywna(), okno->EdMiasto);
  // Esc closes without taking the text.
  okno->EdMiasto->SelectAll();
  TypeText(okno.get(), "Łódź");
  Klawisz(VK_ESCAPE);
  EXPECT_EQ(okno->GetModalResult(), mrCancel);
  // Still the value taken by the earlier command; Anuluj commits nothing.
  EXPECT_EQ(dane.miasto, "Kraków");
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FtrvwdbsTest, ARefusedValueStillBeingTypedStopsTheCommandAndKeepsTheFocus) {
  Pokaz(okno->EdNazwa);
  okno->EdNazwa->SelectAll();
  // Deleting the selection leaves an empty name, which KontrolkaDoDanych refuses.
  PressKey(okno.get(), VK_DELETE);
  okno->przyciskLog.clear();
  Klawisz(VK_F4);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  // PrzyciskStatusu logs before it does anything else, so the empty log means Drukuj never got to
  // the window.
  EXPECT_TRUE(okno->przyciskLog.empty());
  EXPECT_EQ(Aktywna(), okno->EdNazwa);
  EXPECT_EQ(okno->EdNazwa->GetText(), dane.nazwa);
  EXPECT_FALSE(okno->WTrakcieZmiany);
}

TEST_F(FtrvwdbsTest, ASpeedButtonsClickTakesTheValueStillBeingTyped) {
  auto* p = new TSpeedButton(okno.get());
  p->SetParent(okno.get());
  p->SetBounds(220, 250, 60, 22);
  std::string widziane;
  // Reads the data at the moment of the click, so it sees the new town only if the commit came
  // before the handler.
  p->OnClick = [&](TObject*) { widziane = dane.miasto; };
  Pokaz(okno->EdMiasto);
  okno->EdMiasto->SelectAll();
  TypeText(okno.get(), "Poznań");
  // A speed button takes no focus, so the field is not left and no exit event stores its text; the
  // value has to be committed on the way to the click.
  Click(p);
  EXPECT_EQ(widziane, "Poznań");
  EXPECT_EQ(Aktywna(), okno->EdMiasto);
}

TEST_F(FtrvwdbsTest, AMenuBarsCommandTakesTheValueStillBeingTypedAndARefusedOneStopsIt) {
  auto* menu = new TMainMenu(okno.get());
  auto* plik = new TMenuItem(nullptr);
  plik->SetCaption("&Plik");
  menu->GetItems()->Add(plik);
  auto* drukuj = new TMenuItem(nullptr);
  drukuj->SetCaption("&Drukuj");
  plik->Add(drukuj);
  std::vector<std::string> widziane;
  // Keeps what the data held at each run of the command. The size of the list then also tells
  // whether a later command ran.
  drukuj->OnClick = [&](TObject*) { widziane.push_back(dane.uwagi); };
  auto* bar = new TTRVMenu(okno.get());
  bar->SetParent(okno.get());
  bar->SetMenuTemplate(menu);
  bar->SetTop(300);
  // The memo is the harder case: leaving it for the menu bar does not store its text, so the menu
  // command itself must have it committed.
  Pokaz(okno->MUwagi);
  TypeText(okno.get(), "pilne");
  // Alt+P opens the menu from the memo, Enter runs its item.
  Klawisz('P', {ssAlt});
  ASSERT_EQ(Aktywna(), bar);
  ASSERT_EQ(bar->GetSubMenuCount(), 1);
  Klawisz(VK_RETURN);
  EXPECT_EQ(widziane, std::vector<std::string>{"pilne"});
  EXPECT_TRUE(TakeExceptions().empty());
  // The same by the mouse, from the memo holding a refused note: the message,
  // no command, the focus back in the memo with the note kept.
  Klawisz(VK_TAB);
  ASSERT_EQ(Aktywna(), okno->MUwagi);
  okno->MUwagi->SelectAll();
  TypeText(okno.get(), "zle");
  const TRect p = bar->RootItemRect(0);
  // Aims at the middle of the item, in the bar's own coordinates; the click in the list below uses
  // those of the list.
  ClickAt(bar, (p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2);
  ASSERT_EQ(bar->GetSubMenuCount(), 1);
  TTRVSubMenu* lista = bar->GetSubMenu(0);
  const TRect r = lista->ItemRect(0);
  ClickAt(lista, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  // The one entry is from the Enter above; the refused note stopped the second command before its
  // handler.
  EXPECT_EQ(widziane.size(), 1u);
  EXPECT_NE(KomunikatBledu().find("Błąd wprowadzania"), std::string::npos);
  EXPECT_EQ(Aktywna(), okno->MUwagi);
  // The memo is refilled from the data, which still holds the note accepted before.
  EXPECT_EQ(okno->MUwagi->GetText(), "pilne");
  EXPECT_EQ(bar->GetSubMenuCount(), 0);
  EXPECT_FALSE(okno->WTrakcieZmiany);
}

// ---------------------------------------------------------------- placement

class UstawieniaOknaTest : public UiTest {
protected:
  // Relative to a fixed prefix that the window puts in front of it. Rejestr and Wartosc spell out
  // the full path to check the stored values independently of the window.
  static constexpr const char* Klucz = "Okna\\Testowe";
  // 400 by 300 is the designed size that the placement tests fall back to. The border style
  // matters because only a sizeable window stores its size and maximised state.
  std::unique_ptr<TFmTRVWDBase> NoweOkno(TFormBorderStyle styl = bsSizeable) {
    auto o = std::make_unique<TFmTRVWDBase>(nullptr);
    o->SetBorderStyle(styl);
    o->SetBounds(0, 0, 400, 300);
    return o;
  }
  // Opens the key, creating it if needed, for a test to prepare values. The pointer is valid until
  // the next call, which replaces the registry object; the tests close the key before a window
  // reads it.
  TRegistry* Rejestr() {
    rej = std::make_unique<TRegistry>();
    rej->SetRootKey(HKEY_CURRENT_USER);
    EXPECT_TRUE(rej->OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Testowe", true));
    return rej.get();
  }
  // Opens the key anew for each question and returns false if the value is absent, so the tests
  // can also check that something was deleted.
  bool Wartosc(const char* nazwa, int& v) {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Okna\\Testowe");
    return r.TryReadInteger(nazwa, v);
  }
  std::unique_ptr<TRegistry> rej;
};

TEST_F(UstawieniaOknaTest, WithoutAKeyTheWindowIsCentredAtItsDesignedSize) {
  auto o = NoweOkno();
  TVelListOfIntegers par;
  EXPECT_FALSE(o->WczytajUstawieniaOkna(Klucz, &par));
  // Half of the space left over goes on each side: on a screen 1920 wide, (1920 - 400) / 2 puts
  // the left edge at 760.
  EXPECT_EQ(o->GetBoundsRect(), Bounds((Screen->GetWidth() - 400) / 2, (Screen->GetHeight() - 300) / 2, 400, 300));
  EXPECT_EQ(par.GetCount(), 0);
}

TEST_F(UstawieniaOknaTest, StoredPositionsAreClampedToTheScreen) {
  const int sw = Screen->GetWidth();
  const int sh = Screen->GetHeight();
  struct Case {
    int left, top, width, height;
    TRect expect;
  };
  // The size is limited first, then the position. On a screen 1920 wide, Left 1920 with width 400
  // becomes 1520, and a negative position becomes 0. A window larger than the screen is cut to its
  // size, which leaves only 0, 0 as a position.
  const std::vector<Case> cases = {
      {-50, 10, 400, 300, Bounds(0, 10, 400, 300)},
      {sw, -1, 400, 300, Bounds(sw - 400, 0, 400, 300)},
      {20, sh, 500, 250, Bounds(20, sh - 250, 500, 250)},
      {5, 5, sw + 100, sh + 100, Bounds(0, 0, sw, sh)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    TRegistry* r = Rejestr();
    r->WriteInteger("Left", c.left);
    r->WriteInteger("Top", c.top);
    r->WriteInteger("Width", c.width);
    r->WriteInteger("Height", c.height);
    r->CloseKey();
    // A new window for each case, so no bounds carry over from the one before.
    auto o = NoweOkno();
    EXPECT_TRUE(o->WczytajUstawieniaOkna(Klucz, nullptr));
    EXPECT_EQ(o->GetBoundsRect(), c.expect);
  }

  // Values of another type are not read; Left without Top is not a position.
  TRegistry* r = Rejestr();
  // Rewrites the integer left by the last case as a string. The window has to skip it, not convert
  // it, so the width stays 400 and not 900.
  r->WriteString("Width", "900");
  r->DeleteValue("Top");
  r->CloseKey();
  auto o = NoweOkno();
  EXPECT_FALSE(o->WczytajUstawieniaOkna(Klucz, nullptr));
  EXPECT_EQ(o->GetWidth(), 400);
}

TEST_F(UstawieniaOknaTest, StoredSizesTooSmallToUseGiveTheDesignedSizeAndAreStoredSoAgain) {
  struct Case {
    int width, height;
    TRect expect;
  };
  // The limits lie at 160 by 100: a width of 159 is too small, and exactly 160 by 100 is accepted.
  // The position is kept in each case.
  const std::vector<Case> cases = {
      {-1, -1, Bounds(10, 20, 400, 300)},
      {0, 0, Bounds(10, 20, 400, 300)},
      {400, 0, Bounds(10, 20, 400, 300)},
      {159, 300, Bounds(10, 20, 400, 300)},
      {160, 100, Bounds(10, 20, 160, 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    TRegistry* r = Rejestr();
    r->WriteInteger("Left", 10);
    r->WriteInteger("Top", 20);
    r->WriteInteger("Width", c.width);
    r->WriteInteger("Height", c.height);
    r->CloseKey();
    auto o = NoweOkno();
    EXPECT_TRUE(o->WczytajUstawieniaOkna(Klucz, nullptr));
    EXPECT_EQ(o->GetBoundsRect(), c.expect);
    // Saving straight after reading replaces the unusable size in the registry with the one in
    // effect, so the stored width 0 becomes 400.
    o->ZapiszUstawieniaOkna(Klucz, nullptr);
    int v = 0;
    ASSERT_TRUE(Wartosc("Width", v));
    EXPECT_EQ(v, c.expect.Width());
    ASSERT_TRUE(Wartosc("Height", v));
    EXPECT_EQ(v, c.expect.Height());
  }
  // A window with size limits takes its own minimum.
  TRegistry* r = Rejestr();
  // Left 10 and Top 20 are still in the key from the last case, so only the size needs writing.
  r->WriteInteger("Width", 300);
  r->WriteInteger("Height", 200);
  r->CloseKey();
  auto o = NoweOkno();
  // Set before reading, since it raises the smallest width accepted. 300 is now too narrow, and
  // the height of 200 is dropped with it: the window keeps 400 by 300.
  o->GetConstraints()->SetMinWidth(350);
  EXPECT_TRUE(o->WczytajUstawieniaOkna(Klucz, nullptr));
  EXPECT_EQ(o->GetBoundsRect(), Bounds(10, 20, 400, 300));
}

TEST_F(UstawieniaOknaTest, PlacementAndParametersSurviveARestartOfTheForm) {
  {
    auto o = NoweOkno();
    o->SetBounds(30, 40, 450, 320);
    o->Show();
    // Set again after Show, so that what is stored does not depend on how showing the window may
    // place it.
    o->SetBounds(30, 40, 450, 320);
    TVelListOfIntegers par;
    for (int v : {7, -3, 12}) par.Add(v);
    o->ZapiszUstawieniaOkna(Klucz, &par);
  }
  {
    auto o = NoweOkno();
    TVelListOfIntegers par;
    // A value already in the list must disappear: reading replaces the contents, giving three
    // entries and not four.
    par.Add(99);
    EXPECT_TRUE(o->WczytajUstawieniaOkna(Klucz, &par));
    EXPECT_EQ(o->GetBoundsRect(), Bounds(30, 40, 450, 320));
    EXPECT_EQ(o->GetWindowState(), wsNormal);
    ASSERT_EQ(par.GetCount(), 3);
    EXPECT_EQ(par.GetValues(1), -3);

    // Two parameters now: the third goes away.
    TVelListOfIntegers dwa;
    dwa.Add(1);
    dwa.Add(2);
    o->ZapiszUstawieniaOkna(Klucz, &dwa);
    int v = 0;
    // The values are numbered from 1, so Param3 held the 12. It has to be deleted, as it is no
    // longer part of the list.
    EXPECT_FALSE(Wartosc("Param3", v));
  }
  auto o = NoweOkno();
  TVelListOfIntegers par;
  o->WczytajUstawieniaOkna(Klucz, &par);
  ASSERT_EQ(par.GetCount(), 2);
  EXPECT_EQ(par.GetValues(0), 1);
  EXPECT_EQ(par.GetValues(1), 2);
}

TEST_F(UstawieniaOknaTest, AMaximisedWindowKeepsItsOldPosition) {
  auto o = NoweOkno();
  o->SetBounds(30, 40, 450, 320);
  // Stores the normal bounds first. The second save, made while maximised, may change only the
  // flag; without this one there would be no old position to keep.
  o->ZapiszUstawieniaOkna(Klucz, nullptr);
  o->Show();
  o->SetWindowState(wsMaximized);
  Application->ProcessMessages();
  o->ZapiszUstawieniaOkna(Klucz, nullptr);
  int v = 0;
  ASSERT_TRUE(Wartosc("Maximized", v));
  EXPECT_EQ(v, 1);
  // These are the bounds from before maximising, not those of the screen.
  for (auto [nazwa, oczekiwana] : {std::pair{"Left", 30}, {"Top", 40}, {"Width", 450}, {"Height", 320}}) {
    ASSERT_TRUE(Wartosc(nazwa, v)) << nazwa;
    EXPECT_EQ(v, oczekiwana) << nazwa;
  }
  o.reset();

  auto p = NoweOkno();
  EXPECT_TRUE(p->WczytajUstawieniaOkna(Klucz, nullptr));
  EXPECT_EQ(p->GetWindowState(), wsMaximized);
}

TEST_F(UstawieniaOknaTest, AFixedSizeWindowStoresAndReadsOnlyItsPosition) {
  TRegistry* r = Rejestr();
  // Left over as if the window had once been sizeable. The save below must delete them, not just
  // leave them unwritten.
  r->WriteInteger("Width", 700);
  r->WriteInteger("Height", 500);
  r->WriteInteger("Maximized", 1);
  r->CloseKey();
  auto o = NoweOkno(bsDialog);
  o->SetBounds(25, 35, 400, 300);
  o->ZapiszUstawieniaOkna(Klucz, nullptr);
  int v = 0;
  EXPECT_FALSE(Wartosc("Maximized", v));
  EXPECT_FALSE(Wartosc("Width", v));
  EXPECT_FALSE(Wartosc("Height", v));

  r = Rejestr();
  // Written again after the save removed it, to test reading on its own: the position comes from
  // the key, the width stays 400 and not 700.
  r->WriteInteger("Width", 700);
  r->CloseKey();
  auto p = NoweOkno(bsDialog);
  EXPECT_TRUE(p->WczytajUstawieniaOkna(Klucz, nullptr));
  EXPECT_EQ(p->GetBoundsRect(), Bounds(25, 35, 400, 300));
  EXPECT_EQ(p->GetWindowState(), wsNormal);
}

// The hooks get the full key after the window's own values.
class OknoZHakami : public TFmTRVWDBase {
public:
  using TFmTRVWDBase::TFmTRVWDBase;
  void WczytajZRejestru(TRegistry* r, AnsiString klucz) override {
    wczytany = klucz;
    // An empty current path means that no key is open in the registry object at the time of the
    // hook.
    otwarty = !r->GetCurrentPath().empty();
  }
  void ZapiszDoRejestru(TRegistry* r, AnsiString klucz) override {
    zapisany = klucz;
    // The leading backslash makes the path start at the root key. The hook opens the key itself
    // because it is already closed, and passes false so as not to create it.
    if (r->OpenKey("\\" + klucz, false)) r->WriteString("Dodatkowe", "tak");
  }
  AnsiString wczytany, zapisany;
  // Starts as true, so the false expected by the test can only come from a hook that ran and found
  // the key closed.
  bool otwarty = true;
};

TEST_F(UstawieniaOknaTest, TheHooksRunWithTheFullKeyOnceTheKeyIsClosed) {
  OknoZHakami o(nullptr);
  EXPECT_FALSE(o.WczytajUstawieniaOkna(Klucz, nullptr));
  EXPECT_EQ(o.wczytany, "");  // no key, no hook
  // Creates the key, so the same read that failed above now succeeds and calls its hook.
  o.ZapiszUstawieniaOkna(Klucz, nullptr);
  EXPECT_EQ(o.zapisany, "SOFTWARE\\QUILLON\\TRVWin\\Okna\\Testowe");
  o.WczytajUstawieniaOkna(Klucz, nullptr);
  EXPECT_EQ(o.wczytany, "SOFTWARE\\QUILLON\\TRVWin\\Okna\\Testowe");
  EXPECT_FALSE(o.otwarty);
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly(o.zapisany));
  // Shows that what the hook wrote is in the window's own key, next to the values the base stored.
  EXPECT_EQ(r.ReadString("Dodatkowe"), "tak");
}

}  // namespace
