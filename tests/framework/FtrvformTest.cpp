// The element edit form on a small element over a real table, opened by
// TDmTRVElement::Edytuj and driven through its command bar: the confirmed
// save in a transaction with its hooks, "Zastosuj" and "Anuluj", the
// question before dropping changes, the icon and the settings.
#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "controls/Veledit.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvform.h"
#include "framework/Ftrvprot.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "qx7tools/Velcont.h"
#include "tests/framework/DialogTestSupport.h"
#include "tests/framework/ElementyTestSupport.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class TFmTestFormularz;

// What the form and the element did, in order.
std::vector<std::string> zdarzenia;

// A goods item over table TestElem; its form also writes a line into TestLog.
class TDmFormElem : public TDmTRVElement {
public:
  // While set, PrzygotujOdczyt selects from "Brak", a table the fixture does not create, so the
  // next read of the element fails.
  static inline bool BladOdczytu = false;
  // The fields are added here, before any read, so Pole can find them by name on a new element as
  // well.
  TDmFormElem(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
    DodajPolaTestElem(Query);
  }
  // Defined below the form class, because creating the form needs its complete type.
  TFmTRVFormularzElementu* UtworzFormularz() override;
  // Names the key field, which the update and the form's log line also use as the parameter
  // :ElemId.
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ElemId"; }
  TMField* Pole(const char* nazwa) { return Query->FieldByName(nazwa); }
  // Runs a statement whose named parameters are filled from the element's fields of the same
  // names, so :Nazwa takes the current value of Nazwa. The form uses it as well for its own line
  // in TestLog.
  void Wykonaj(const std::string& sql) { WykonajNaPolach(this, sql); }
  bool MaFormularz = true;

protected:
  void PrzygotujOdczyt(int id) override {
    Query->GetSQL()->SetText(std::string("select ElemId, Nazwa, Ilosc from ") + (BladOdczytu ? "Brak" : "TestElem") +
                             " where ElemId = " + IntToStr(id));
  }
  // A new element starts with quantity 1 and no name, so it cannot be saved until a name is typed;
  // a loaded element is left as read.
  void Inicjuj(bool nowy, int) override {
    if (nowy) Pole("Ilosc")->SetAsInteger(1);
  }
  int Dodaj() override {
    // Logged before the statement runs, so the event is there even if the insert fails.
    zdarzenia.push_back("Dodaj");
    Wykonaj("insert into TestElem (Nazwa, Ilosc) values (:Nazwa, :Ilosc)");
    // The new id is asked for straight after the insert, before ZapiszDodatkowe puts its own row
    // into TestLog.
    return Wykazy->Baza->PobierzAutoId();
  }
  void Popraw(int id) override {
    // The id goes into the log, as in "Popraw 5", so a test can tell that a second save updated
    // the row the first one inserted.
    zdarzenia.push_back("Popraw " + IntToStr(id));
    Wykonaj("update TestElem set Nazwa = :Nazwa, Ilosc = :Ilosc where ElemId = :ElemId");
  }
};

// The form: a name (refused when blank) and a quantity.
class TFmTestFormularz : public TFmTRVFormularzElementu {
public:
  // Keeps the element under its own type too, since Pole and Wykonaj are not members the base form
  // could reach.
  TFmTestFormularz(TComponent* owner, TDmFormElem* element) : TFmTRVFormularzElementu(owner, element), e(element) {
    SetBounds(0, 0, 420, 220);
    EdNazwa = Edycja("EdNazwa", 60);
    EdIlosc = Edycja("EdIlosc", 90);
  }
  // Counts destroyed forms, letting the tests check that Edytuj frees the form it opened exactly
  // once.
  ~TFmTestFormularz() override { ++zwolnione; }

  void DaneDoKontrolki(TControl* k) override {
    // Both flags are needed: poBledzieZapisu is raised by a failed ZapiszDodatkowe, so refreshes
    // before the save still work and only the one after the failure throws.
    if (bladOdswiezenia && poBledzieZapisu && k == EdNazwa) throw Exception("Odczyt nazwy nie powiódł się");
    if (k == EdNazwa)
      EdNazwa->SetText(e->Pole("Nazwa")->GetAsString());
    else if (k == EdIlosc)
      EdIlosc->SetText(IntToStr(e->Pole("Ilosc")->GetAsInteger()));
    else
      TFmTRVFormularzElementu::DaneDoKontrolki(k);
  }
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k == EdNazwa) {
      // A name of spaces alone is refused, but an accepted name is stored as typed, with any
      // spaces around it.
      if (Trim(EdNazwa->GetText()).empty()) throw ETRVWDError(2405, "nazwa");
      // The field is assigned only when the text differs. Committing an untouched control
      // therefore leaves the element unchanged, and "Zastosuj" stays disabled.
      if (EdNazwa->GetText() != e->Pole("Nazwa")->GetAsString()) e->Pole("Nazwa")->SetAsString(EdNazwa->GetText());
    } else if (k == EdIlosc) {
      // Text that is not a whole number throws here, before the field is touched.
      const int ilosc = StrToInt(EdIlosc->GetText());
      if (ilosc != e->Pole("Ilosc")->GetAsInteger()) e->Pole("Ilosc")->SetAsInteger(ilosc);
    } else {
      TFmTRVFormularzElementu::KontrolkaDoDanych(k);
    }
  }

  bool CzyEdycja() override { return edycja; }
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "Testowy"; }
  // Either index may be -1 for no image; the icon test covers each of the two missing as well as
  // indexes past the end of the list.
  void GetIkony(int& ikona1, int& ikona2) override {
    ikona1 = ikony[0];
    ikona2 = ikony[1];
  }
  // The caption is built from the element and not from the edit, so typing alone does not change
  // it; it follows once the value has been stored and the controls refreshed.
  void UstawTytul() override { SetCaption("Towar " + e->Pole("Nazwa")->GetAsString()); }
  bool CzyZastosujWidoczny(bool& zmieniony) override {
    (void)zmieniony;
    // Only the visibility is answered; zmieniony stays as the base passed it, so the base's own
    // view of whether something changed decides the enabling.
    return zastosuj;
  }
  bool CzyPorzucicZmiany() override {
    // With pytaj off, changes are dropped without a question, so tests that are not about the
    // question need no scripted answer for it.
    if (!pytaj) return true;
    return Application->MessageBox("Porzucić zmiany ?", GetCaption(), MB_YESNO) == IDYES;
  }
  void PrzedZapisem() override { zdarzenia.push_back("PrzedZapisem"); }
  void ZapiszDodatkowe(bool bylNowy) override {
    zdarzenia.push_back(std::string("ZapiszDodatkowe") + (bylNowy ? " nowy" : ""));
    // The line goes in before the simulated failure, so a failed save has both an element row and
    // a log row to take back.
    e->Wykonaj("insert into TestLog (ElemId, Opis) values (:ElemId, :Nazwa)");
    if (bladDodatkowych) {
      // Raised just before the throw, it tells DaneDoKontrolki that the refresh it may now be
      // asked for follows a failed save.
      poBledzieZapisu = true;
      throw Exception("Dziennik niedostępny");
    }
  }
  void PoZapisie(bool bylNowy) override {
    zdarzenia.push_back(std::string("PoZapisie") + (bylNowy ? " nowy" : ""));
    // Thrown once the element has been written, unlike the failure in ZapiszDodatkowe: the data
    // must survive this one.
    if (bladPoZapisie) throw Exception("Wydruk etykiety nie powiódł się");
  }
  bool CzyMoznaZamknac(bool ok, bool bylNowy) override {
    // Both arguments go into the event, giving texts such as "CzyMoznaZamknac ok nowy". It is
    // logged before the throw or the refusal, so rejected attempts to close are counted too.
    zdarzenia.push_back(std::string("CzyMoznaZamknac") + (ok ? " ok" : "") + (bylNowy ? " nowy" : ""));
    if (bladZamkniecia) throw Exception("Zamknięcie nie powiodło się");
    return moznaZamknac;
  }
  void ZapiszUstawieniaDod(TVelListOfIntegers* parametry) override {
    for (int v : doZapisu) parametry->Add(v);
  }
  void WczytajUstawieniaDod(TVelListOfIntegers* parametry) override {
    // Cleared first, because the vector is shared by all forms and would otherwise keep the values
    // of an earlier one.
    wczytane.clear();
    for (int i = 0; i < parametry->GetCount(); ++i) wczytane.push_back(parametry->GetValues(i));
  }
  void WczytajUstawieniaTxt(AnsiString klucz) override { kluczTxt = klucz; }

  TMStatusButton* Przycisk(const char* nazwa) { return StatBar->ButtonByName(nazwa); }

  // These switches are static because Edytuj creates the form itself, so a test has no object to
  // configure beforehand. They outlive each form and each test, which is why SetUp puts them all
  // back.
  static inline bool edycja = true;
  static inline bool zastosuj = true;
  static inline bool pytaj = false;
  static inline bool bladDodatkowych = false;
  static inline bool bladPoZapisie = false;
  static inline bool bladZamkniecia = false;
  static inline bool bladOdswiezenia = false;
  static inline bool poBledzieZapisu = false;
  static inline bool moznaZamknac = true;
  static inline int ikony[2] = {-1, -1};
  static inline std::vector<int> doZapisu;
  static inline std::vector<int> wczytane;
  static inline AnsiString kluczTxt;
  static inline int zwolnione = 0;

  TDmFormElem* e;
  TEdit* EdNazwa;
  TEdit* EdIlosc;

private:
  TEdit* Edycja(const char* nazwa, int y) { return EdycjaZatwierdzana(this, this, nazwa, 60, y, 200); }
};

// The form is created without an owner, so whoever asks for it must free it: Edytuj does, and the
// icon test holds it in a unique_ptr. A null result means that the element has no form.
TFmTRVFormularzElementu* TDmFormElem::UtworzFormularz() {
  return MaFormularz ? new TFmTestFormularz(nullptr, this) : nullptr;
}

// Gives each test a real table with one row, id 5 with quantity 3, and an element that is new
// until the test calls Wczytaj. Turns and answers are queued first; they run inside Edytuj, which
// returns only when the form has closed.
class FormularzTest : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    // The cast relies on the test database being opened through the SQLite connection;
    // ExecuteNative then takes the whole script of several statements at once.
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())
        ->ExecuteNative(
            "create table TestElem (ElemId integer primary key, Nazwa text collate PL not null,"
            "  Ilosc integer check (Ilosc >= 0));"
            "create table TestLog (ElemId integer, Opis text collate PL);"
            "insert into TestElem values (5, 'Mąka', 3);");
    zdarzenia.clear();
    TFmTestFormularz::edycja = true;
    TFmTestFormularz::zastosuj = true;
    TFmTestFormularz::pytaj = false;
    TFmTestFormularz::bladDodatkowych = false;
    TFmTestFormularz::bladPoZapisie = false;
    TFmTestFormularz::bladZamkniecia = false;
    TFmTestFormularz::bladOdswiezenia = false;
    TFmTestFormularz::poBledzieZapisu = false;
    TDmFormElem::BladOdczytu = false;
    TFmTestFormularz::moznaZamknac = true;
    TFmTestFormularz::ikony[0] = TFmTestFormularz::ikony[1] = -1;
    TFmTestFormularz::doZapisu.clear();
    TFmTestFormularz::wczytane.clear();
    TFmTestFormularz::kluczTxt.clear();
    TFmTestFormularz::zwolnione = 0;
    // Has to come before the element, which is constructed with the pointer to these lists.
    UtworzWykazy();
    e = MakeDataModule<TDmFormElem>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The element goes before the base tears down, as it still points at the lists and the
    // database it was created with.
    e.reset();
    BazaUiTest::TearDown();
  }

  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
  int Wierszy() { return Liczba("select count(*) from TestElem"); }
  std::string Nazwa(int id) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select Nazwa from TestElem where ElemId = " + IntToStr(id));
    // A missing row gives "<brak>", which cannot be confused with a row whose name is empty.
    return q.GetIsEmpty() ? "<brak>" : q.GetField(0)->GetAsString();
  }
  // One turn of the person at the form.
  void Tura(const std::function<void(TFmTestFormularz*)>& krok) {
    // The step is copied into the queued handler, so it may outlive this call; whatever it
    // captures by reference must still last until Edytuj returns. One turn serves one stop of the
    // modal loop: a form that stays open after a turn needs another one queued.
    script.OnModal([krok](TCustomForm* f) {
      auto* okno = dynamic_cast<TFmTestFormularz*>(f);
      // A failed assertion leaves only this handler, which still protects the step from a null
      // form.
      ASSERT_NE(okno, nullptr);
      krok(okno);
    });
  }
  std::string Blad() {
    auto w = TakeExceptions();
    // Taking the exceptions also removes them, so a second call sees only newer ones. Anything but
    // exactly one gives a count, for example "shown: 0", which then fails the comparison with a
    // readable text.
    return w.size() == 1 ? w[0].message : "shown: " + std::to_string(w.size());
  }

  TDataModulePtr<TDmFormElem> e;
};

TEST_F(FormularzTest, TheFormHasItsThreeCommandsAndShowsTheElement) {
  // Without this call the element would count as new, and "Zastosuj" would be enabled from the
  // start.
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) {
    EXPECT_EQ(f->GetBorderStyle(), bsSingle);
    EXPECT_EQ(f->GetBorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(f->Image->GetBoundsRect(), Bounds(8, 8, 32, 32));
    struct {
      const char* nazwa;
      const char* tekst;
      TShortCut klawisz;
    } przyciski[] = {{"OK", "Zapis i wyjście", ShortCut(VK_F2, {})},
                     {"Zastosuj", "Tylko zapis", ShortCut(VK_F2, {ssShift})},
                     {"Anuluj", "Wyjście bez zapisu", ShortCut(VK_ESCAPE, {})}};
    for (const auto& p : przyciski) {
      EXPECT_EQ(f->Przycisk(p.nazwa)->GetText(), p.tekst);
      EXPECT_EQ(f->Przycisk(p.nazwa)->GetShortCut(), p.klawisz);
      EXPECT_TRUE(f->Przycisk(p.nazwa)->GetVisible()) << p.nazwa;
    }
    EXPECT_FALSE(f->BylNowy);
    EXPECT_FALSE(f->Zapisano);
    EXPECT_EQ(f->Wykazy, f->e->Wykazy);
    EXPECT_EQ(f->EdNazwa->GetText(), "Mąka");
    EXPECT_EQ(f->GetCaption(), "Towar Mąka");
    CheckWindow(f, "formularz_elementu");
    // A loaded element with nothing changed has nothing to apply.
    EXPECT_TRUE(f->Przycisk("OK")->GetEnabled());
    EXPECT_FALSE(f->Przycisk("Zastosuj")->GetEnabled());
    PressKey(f, VK_ESCAPE);
  });
  // The checks queued above run in here. Closing an untouched form reports no change.
  EXPECT_FALSE(e->Edytuj());
  EXPECT_EQ(TFmTestFormularz::zwolnione, 1);
  // Neither "ok" nor "nowy" is in the event: nothing was saved and the element was a loaded one.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"CzyMoznaZamknac"}));
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(FormularzTest, OkOnANewElementAsksThenInsertsInOneTransactionAndCloses) {
  // No Wczytaj beforehand, so this element is new, with the quantity 1 from Inicjuj replaced by 4.
  Tura([&](TFmTestFormularz* f) {
    EXPECT_TRUE(f->BylNowy);
    f->EdNazwa->SetText("Groch");
    f->EdIlosc->SetText("4");
    PressKey(f, VK_F2);
  });
  script.AnswerBox(IDYES);
  EXPECT_TRUE(e->Edytuj());
  EXPECT_EQ(TFmTestFormularz::zwolnione, 1);

  ASSERT_EQ(script.boxes.size(), 1u);
  const TMessageBoxInfo& pytanie = script.boxes[0];
  EXPECT_EQ(pytanie.Text, "Czy na pewno zapisać ?");
  EXPECT_EQ(pytanie.Caption, "Towar ");  // the caption the form had when asked
  EXPECT_EQ(pytanie.Icon, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_EQ(pytanie.Buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(pytanie.DefaultButton, IDYES);

  // The order is part of the contract: the form's extra rows come after the insert, because they
  // need the new id, and PoZapisie comes after both. "nowy" still appears in the later hooks
  // although the element has an id by then.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"PrzedZapisem", "Dodaj", "ZapiszDodatkowe nowy", "PoZapisie nowy",
                                                 "CzyMoznaZamknac ok nowy"}));
  EXPECT_FALSE(e->CzyNowy());
  EXPECT_EQ(Nazwa(e->GetId()), "Groch");
  EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = " + IntToStr(e->GetId())), 4);
  EXPECT_EQ(Liczba("select count(*) from TestLog where ElemId = " + IntToStr(e->GetId())), 1);
  // The form opened the transaction itself, so it must also have ended it.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// The form's place cannot be written when it closes: the save stands and
// Edytuj answers it (the list moves to the new row), the failure is told after.
TEST_F(FormularzTest, ASaveStandsWhenTheFormsPlaceCannotBeWritten) {
  // An ordinary file stands where the settings path needs a folder, so nothing can be created
  // beneath it and writing the form's place fails.
  trvtest::WriteFile((tmp.Path() / "plik").string(), "to nie folder");
  setenv("TRV_CONFIG_HOME", (tmp.Path() / "plik" / "trvwin").c_str(), 1);
  Tura([&](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Groch");
    f->EdIlosc->SetText("4");
    PressKey(f, VK_F2);
  });
  script.AnswerBox(IDYES);
  bool wynik = false;
  // The failed settings must not surface as an exception here, or the caller would miss that the
  // element was saved.
  EXPECT_NO_THROW(wynik = e->Edytuj());
  EXPECT_TRUE(wynik);
  EXPECT_EQ(Nazwa(e->GetId()), "Groch");
  // The message about the settings is not shown until messages are processed after Edytuj has
  // returned, so its answer is queued only now.
  script.AnswerBox(IDOK);
  Application->ProcessMessages();
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text, "Czy na pewno zapisać ?");
  EXPECT_EQ(script.boxes[1].Text, TRVTekstBleduUstawienUzytkownika());
}

TEST_F(FormularzTest, NoToTheQuestionSavesNothingAndKeepsTheFormOpen) {
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Mąka żytnia");
    PressKey(f, VK_F2);
    // The question is asked and answered inside PressKey, so its outcome can be checked within the
    // same turn.
    EXPECT_EQ(f->GetModalResult(), mrNone);
    // The controls were refreshed: they show the element, which holds the typed value.
    EXPECT_EQ(f->GetCaption(), "Towar Mąka żytnia");
  });
  script.AnswerBox(IDNO);
  // The second turn runs only because the answer was no and the form stayed open; pytaj is off, so
  // leaving adds no second box.
  Tura([](TFmTestFormularz* f) { PressKey(f, VK_ESCAPE); });
  EXPECT_FALSE(e->Edytuj());
  EXPECT_EQ(script.boxes.size(), 1u);
  // The typed name had reached the element but not the table.
  EXPECT_EQ(Nazwa(5), "Mąka");
  EXPECT_EQ(Wierszy(), 1);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"CzyMoznaZamknac"}));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

TEST_F(FormularzTest, ZastosujOnANewElementInsertsThenASecondOneUpdatesAndAnulujClosesWithOk) {
  // Captured by reference, so the second turn and the checks after Edytuj can compare against the
  // id given by the first save.
  int id = -1;
  Tura([&](TFmTestFormularz* f) {
    EXPECT_TRUE(f->Przycisk("Zastosuj")->GetEnabled());  // new: always something to save
    f->EdNazwa->SetText("Groch");
    PressKey(f, VK_F2, {ssShift});
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_TRUE(f->Zapisano);
    // The id is known right after the first save, while the form is still open; the next save must
    // update this row.
    id = f->e->GetId();
    EXPECT_GT(id, 0);
    // Reloaded: nothing pending, so nothing to apply until a change.
    EXPECT_FALSE(f->e->CzyDoZapisu());
    EXPECT_FALSE(f->Przycisk("Zastosuj")->GetEnabled());
    EXPECT_EQ(f->GetCaption(), "Towar Groch");
  });
  script.AnswerBox(IDYES);
  Tura([&](TFmTestFormularz* f) {
    f->EdNazwa->SetFocus();
    f->EdNazwa->SetText("Groch łuskany");
    PressKey(f, VK_TAB);  // leaving the field stores it
    EXPECT_TRUE(f->Przycisk("Zastosuj")->GetEnabled());
    PressKey(f, VK_F2, {ssShift});
    EXPECT_EQ(f->e->GetId(), id);
  });
  script.AnswerBox(IDYES);
  // Nothing changed since: "Anuluj" closes, and the caller learns of the saves.
  Tura([](TFmTestFormularz* f) { PressKey(f, VK_ESCAPE); });
  EXPECT_TRUE(e->Edytuj());

  EXPECT_EQ(Wierszy(), 2);
  EXPECT_EQ(Nazwa(id), "Groch łuskany");
  // The second save runs as an update, without "nowy" in its hooks, yet the closing event has it
  // again: there it tells how the element stood when the form opened. The "ok" is there although
  // "Anuluj" closed the form, because something had been saved.
  EXPECT_EQ(zdarzenia,
            (std::vector<std::string>{"PrzedZapisem", "Dodaj", "ZapiszDodatkowe nowy", "PoZapisie nowy", "PrzedZapisem",
                                      "Popraw " + IntToStr(id), "ZapiszDodatkowe", "PoZapisie",
                                      "CzyMoznaZamknac ok nowy"}));
}

TEST_F(FormularzTest, TheCloseBoxAfterZastosujTellsTheCallerTheElementWasSaved) {
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Groch");
    PressKey(f, VK_F2, {ssShift});
    ClickCloseBox(f);
  });
  script.AnswerBox(IDYES);
  // Saved with "Zastosuj": the caller learns of it however the form closed.
  EXPECT_TRUE(e->Edytuj());
  EXPECT_FALSE(e->CzyNowy());
  EXPECT_EQ(Nazwa(e->GetId()), "Groch");
  // Unlike "Anuluj" after a save, the close box passes no "ok" to CzyMoznaZamknac; the result of
  // Edytuj is true all the same.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"PrzedZapisem", "Dodaj", "ZapiszDodatkowe nowy", "PoZapisie nowy",
                                                 "CzyMoznaZamknac nowy"}));
}

TEST_F(FormularzTest, ASaveThatCannotBeReadBackStillCountsAsSaved) {
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetFocus();
    f->EdNazwa->SetText("Mąka razowa");
    PressKey(f, VK_TAB);
    // Committed, then the reading back fails.
    TDmFormElem::BladOdczytu = true;
    PressKey(f, VK_F2, {ssShift});
    TDmFormElem::BladOdczytu = false;
    EXPECT_TRUE(f->Zapisano);
    PressKey(f, VK_ESCAPE);
  });
  script.AnswerBox(IDYES);
  EXPECT_TRUE(e->Edytuj());
  // Only the failed read is reported; the result and the table still show a successful save.
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(Nazwa(5), "Mąka razowa");
}

TEST_F(FormularzTest, AnulujAfterZastosujAsksBeforeDroppingLaterChanges) {
  TFmTestFormularz::pytaj = true;
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) {
    f->EdIlosc->SetFocus();
    f->EdIlosc->SetText("8");
    PressKey(f, VK_TAB);
    // Saves 8 over the original 3. The 9 typed next is the change the two later questions are
    // about, and the table must end with 8.
    PressKey(f, VK_F2, {ssShift});
    f->EdIlosc->SetFocus();
    f->EdIlosc->SetText("9");
    PressKey(f, VK_TAB);
    PressKey(f, VK_ESCAPE);  // changed since the save: asked, and kept
    EXPECT_EQ(f->GetModalResult(), mrNone);
    PressKey(f, VK_ESCAPE);  // asked again, dropped
  });
  // The answers are used in the order they are queued, so they have to match the order of the
  // boxes: one for the save, then two for dropping.
  script.AnswerBox(IDYES);  // save
  script.AnswerBox(IDNO);   // drop? no
  script.AnswerBox(IDYES);  // drop? yes
  EXPECT_TRUE(e->Edytuj());
  EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = 5"), 8);
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[1].Text, "Porzucić zmiany ?");
}

// However the user backs out after "Zastosuj", the element holds what was
// last saved: the caller, told of the change, never reads an edit dropped.
TEST_F(FormularzTest, AfterAnulujTheElementHoldsWhatWasLastSaved) {
  struct Przypadek {
    const char* opis;
    bool zastosuj;  // saved with "Zastosuj" before the further edit
    std::function<void(TFmTestFormularz*)> wyjscie;
    int wynik;  // what Edytuj answers: the element changed
    int ilosc;  // the element's Ilosc after the form
  } przypadki[] = {
      {"Esc after Zastosuj", true, [](TFmTestFormularz* f) { PressKey(f, VK_ESCAPE); }, 1, 8},
      {"the button after Zastosuj", true,
       [](TFmTestFormularz* f) { f->PrzyciskStatusu(f->Przycisk("Anuluj"), true, true); }, 1, 8},
      {"the close box after Zastosuj", true, [](TFmTestFormularz* f) { ClickCloseBox(f); }, 1, 8},
      {"Esc without a save", false, [](TFmTestFormularz* f) { PressKey(f, VK_ESCAPE); }, 0, 3},
  };
  // Every case uses the same element and row, so the script, the quantity in the table and the
  // loaded element are all put back first. In the cases with a save the quantity goes 3, 8, then a
  // dropped 9, and 8 is expected; without a save it stays 3.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    script.Clear();
    script.Install();
    baza->ExecSQL("update TestElem set Ilosc = 3 where ElemId = 5");
    e->Wczytaj(5);
    const bool zastosuj = p.zastosuj;
    // Copied out of the case so that the queued turn holds its own values instead of a reference
    // to the loop variable.
    auto wyjscie = p.wyjscie;
    Tura([zastosuj, wyjscie](TFmTestFormularz* f) {
      if (zastosuj) {
        f->EdIlosc->SetFocus();
        f->EdIlosc->SetText("8");
        PressKey(f, VK_TAB);
        PressKey(f, VK_F2, {ssShift});
      }
      f->EdIlosc->SetFocus();
      f->EdIlosc->SetText("9");
      PressKey(f, VK_TAB);
      wyjscie(f);
    });
    if (zastosuj) script.AnswerBox(IDYES);  // save
    EXPECT_EQ(e->Edytuj() ? 1 : 0, p.wynik);
    EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = 5"), p.ilosc);
    if (!p.wynik) continue;  // nothing changed: the caller does not read the element
    EXPECT_EQ(e->Pole("Ilosc")->GetAsInteger(), p.ilosc);
    EXPECT_FALSE(e->CzyDoZapisu());
  }
}

TEST_F(FormularzTest, CancelOrTheCloseBoxAsksBeforeDroppingChanges) {
  TFmTestFormularz::pytaj = true;
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Mąka pszenna");
    PressKey(f, VK_TAB);
    PressKey(f, VK_ESCAPE);
  });
  // The first answer refuses to drop the changes, which keeps the form open and makes the second
  // turn run.
  script.AnswerBox(IDNO);  // the form stays
  Tura([](TFmTestFormularz* f) {
    EXPECT_EQ(f->GetModalResult(), mrNone);
    ClickCloseBox(f);
  });
  script.AnswerBox(IDYES);
  EXPECT_FALSE(e->Edytuj());
  EXPECT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(Nazwa(5), "Mąka");
  // Only the close that was allowed asked whether the form may close.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"CzyMoznaZamknac"}));

  // Nothing changed: no question.
  zdarzenia.clear();
  // Emptied so that the check for no boxes covers the second visit alone.
  script.Clear();
  script.Install();
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) { PressKey(f, VK_ESCAPE); });
  EXPECT_FALSE(e->Edytuj());
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(FormularzTest, AnExceptionInPoZapisieIsShownAndTheSaveStands) {
  TFmTestFormularz::bladPoZapisie = true;
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Fasola");
    PressKey(f, VK_F2);
  });
  script.AnswerBox(IDYES);
  // One turn is enough: the failing hook does not hold the form open, and the change is still
  // reported.
  EXPECT_TRUE(e->Edytuj());
  EXPECT_EQ(Blad(), "Wydruk etykiety nie powiódł się");
  EXPECT_EQ(Nazwa(e->GetId()), "Fasola");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

TEST_F(FormularzTest, AFailedSaveRollsBackTheFormsTransactionAndTheElementStaysNew) {
  TFmTestFormularz::bladDodatkowych = true;
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Soczewica");
    // The insert and the log line both run, then ZapiszDodatkowe throws. The transaction is
    // undone, and the element has to forget the id it was given, or the next save would try to
    // update a row that is no longer there.
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrNone);
    // The user's values stay, and the element is new again.
    EXPECT_EQ(f->EdNazwa->GetText(), "Soczewica");
    EXPECT_TRUE(f->e->CzyNowy());
    TFmTestFormularz::bladDodatkowych = false;
    PressKey(f, VK_F2);
  });
  // Two answers, as each F2 asks its own question.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDYES);
  EXPECT_TRUE(e->Edytuj());
  EXPECT_EQ(Blad(), "Dziennik niedostępny");
  // The first insert went back with its line; the second save inserted once.
  EXPECT_EQ(Wierszy(), 2);
  EXPECT_EQ(Liczba("select count(*) from TestElem where Nazwa = 'Soczewica'"), 1);
  EXPECT_EQ(Liczba("select count(*) from TestLog"), 1);
  EXPECT_EQ(Nazwa(e->GetId()), "Soczewica");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

TEST_F(FormularzTest, TheSavesErrorIsShownFirstWhenTheControlsCannotBeShownAfterIt) {
  TFmTestFormularz::bladDodatkowych = true;
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Soczewica");
    // Showing the data again after the failed save fails as well.
    TFmTestFormularz::bladOdswiezenia = true;
    PressKey(f, VK_F2);
    // The switches go back before Escape, so that leaving the form is not disturbed by the
    // simulated failures.
    TFmTestFormularz::bladOdswiezenia = false;
    TFmTestFormularz::poBledzieZapisu = false;
    TFmTestFormularz::bladDodatkowych = false;
    PressKey(f, VK_ESCAPE);
  });
  script.AnswerBox(IDYES);
  EXPECT_FALSE(e->Edytuj());
  auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Dziennik niedostępny");
  // The later failure is kept in the description, so it is not lost, while the message remains the
  // one that explains why nothing was saved.
  EXPECT_NE(bledy[0].description.find("Odczyt nazwy nie powiódł się"), std::string::npos) << bledy[0].description;
  EXPECT_EQ(Wierszy(), 1);
}

TEST_F(FormularzTest, AFailedSaveInsideTheCallersTransactionLeavesItOpen) {
  TFmTestFormularz::bladDodatkowych = true;
  e->Wczytaj(5);
  // The transaction belongs to the caller, so the form may not end it, even when its save fails.
  baza->StartTransakcji();
  Tura([](TFmTestFormularz* f) {
    f->EdIlosc->SetText("6");
    PressKey(f, VK_F2);
    PressKey(f, VK_ESCAPE);
  });
  script.AnswerBox(IDYES);
  EXPECT_FALSE(e->Edytuj());
  EXPECT_EQ(Blad(), "Dziennik niedostępny");
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  // The log line was inserted before the throw and is still visible, which shows that the form
  // rolled nothing back.
  EXPECT_EQ(Liczba("select count(*) from TestLog"), 1);  // the caller's to keep or drop
  baza->WycofTransakcji();
  EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = 5"), 3);
}

TEST_F(FormularzTest, ARefusedValueStopsTheSaveBeforeTheQuestion) {
  e->Wczytaj(5);
  Tura([](TFmTestFormularz* f) {
    // The focus is in the quantity while the name holds the bad text, so the refusal must come
    // from the commit of all controls, which then moves the focus to the name and puts "Mąka"
    // back.
    f->EdIlosc->SetFocus();
    f->EdNazwa->SetText(" ");
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetActiveControl(), f->EdNazwa);
    EXPECT_EQ(f->EdNazwa->GetText(), "Mąka");
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(e->Edytuj());
  EXPECT_NE(Blad().find("Błąd wprowadzania"), std::string::npos);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Nazwa(5), "Mąka");
}

TEST_F(FormularzTest, WithoutEditionOkAndZastosujAreDisabledAndTheirKeysDoNothing) {
  TFmTestFormularz::edycja = false;
  Tura([](TFmTestFormularz* f) {
    EXPECT_FALSE(f->Przycisk("OK")->GetEnabled());
    EXPECT_FALSE(f->Przycisk("Zastosuj")->GetEnabled());
    // Visibility and enabling are decided apart: CzyZastosujWidoczny keeps the button shown while
    // CzyEdycja disables it.
    EXPECT_TRUE(f->Przycisk("Zastosuj")->GetVisible());
    f->EdNazwa->SetText("Groch");
    PressKey(f, VK_F2);
    PressKey(f, VK_F2, {ssShift});
    EXPECT_EQ(f->GetModalResult(), mrNone);
    // Asked directly, the form refuses them.
    EXPECT_FALSE(f->PrzyciskStatusu(f->Przycisk("OK"), true, true));
    EXPECT_FALSE(f->PrzyciskStatusu(f->Przycisk("Zastosuj"), true, true));
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(e->Edytuj());
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Wierszy(), 1);
}

TEST_F(FormularzTest, CommandsRefusedWhileAGridEditsAndAHiddenZastosujRefused) {
  TFmTestFormularz::zastosuj = false;
  Tura([](TFmTestFormularz* f) {
    EXPECT_FALSE(f->Przycisk("Zastosuj")->GetVisible());
    EXPECT_FALSE(f->Przycisk("Zastosuj")->GetEnabled());
    EXPECT_FALSE(f->PrzyciskStatusu(f->Przycisk("Zastosuj"), true, true));
    // What a grid editing in mode mgmNormal passes: not allowed.
    for (const char* n : {"OK", "Zastosuj", "Anuluj"})
      EXPECT_FALSE(f->PrzyciskStatusu(f->Przycisk(n), true, false)) << n;
    EXPECT_EQ(f->GetModalResult(), mrNone);
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(e->Edytuj());
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(FormularzTest, CzyMoznaZamknacMayKeepTheFormOpenAndItsFailureIsShown) {
  TFmTestFormularz::moznaZamknac = false;
  Tura([](TFmTestFormularz* f) {
    PressKey(f, VK_ESCAPE);
    // The key has only asked to close; CzyMoznaZamknac is consulted after this turn ends. Its
    // refusal sets the result back to mrNone, as the next turn sees.
    EXPECT_EQ(f->GetModalResult(), mrCancel);
  });
  Tura([](TFmTestFormularz* f) {
    EXPECT_EQ(f->GetModalResult(), mrNone);  // still open
    TFmTestFormularz::bladZamkniecia = true;
    PressKey(f, VK_ESCAPE);
  });
  // Only two turns are queued: the exception in the second is shown but does not keep the form
  // open, although moznaZamknac is still false.
  EXPECT_FALSE(e->Edytuj());
  EXPECT_EQ(Blad(), "Zamknięcie nie powiodło się");
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"CzyMoznaZamknac nowy", "CzyMoznaZamknac nowy"}));
}

TEST_F(FormularzTest, AFormKeptOpenAfterASavedOkHoldsWhatWasSavedAndAnulujThenReportsTheChange) {
  e->Wczytaj(5);
  // Refuses the close that follows the successful F2, leaving a form open on an element that is
  // already saved.
  TFmTestFormularz::moznaZamknac = false;
  Tura([](TFmTestFormularz* f) {
    f->EdNazwa->SetText("Mąka żytnia");
    PressKey(f, VK_F2);
  });
  script.AnswerBox(IDYES);
  Tura([](TFmTestFormularz* f) {
    EXPECT_EQ(f->GetModalResult(), mrNone);  // still open
    // Reloaded: nothing waits to be saved again.
    EXPECT_FALSE(f->Element->CzyDoZapisu());
    EXPECT_FALSE(f->Przycisk("Zastosuj")->GetEnabled());
    EXPECT_EQ(f->EdNazwa->GetText(), "Mąka żytnia");
    CheckWindow(f, "formularz_po_zapisie_otwarty");
    TFmTestFormularz::moznaZamknac = true;
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_TRUE(e->Edytuj());
  EXPECT_EQ(Nazwa(5), "Mąka żytnia");
  // A single save, then two attempts to close. The second comes from "Anuluj" and still carries
  // "ok", because of the save made before it.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"PrzedZapisem", "Popraw 5", "ZapiszDodatkowe", "PoZapisie",
                                                 "CzyMoznaZamknac ok", "CzyMoznaZamknac ok"}));
}

TEST_F(FormularzTest, SettingsAreKeptUnderTheFormsName) {
  // The two values are stored as numbered parameters counted from 1, so the -2 in second place is
  // read below as "Param2".
  TFmTestFormularz::doZapisu = {4, -2};
  Tura([](TFmTestFormularz* f) {
    // Nothing has been stored under this key yet, so the form is given an empty list.
    EXPECT_TRUE(TFmTestFormularz::wczytane.empty());
    EXPECT_EQ(TFmTestFormularz::kluczTxt, "Formularze\\Testowy");
    f->SetBounds(33, 44, f->GetWidth(), f->GetHeight());
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(e->Edytuj());
  TRegistry r;
  r.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(r.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Formularze\\Testowy"));
  EXPECT_EQ(r.ReadInteger("Left"), 33);
  EXPECT_EQ(r.ReadInteger("Param2"), -2);
  EXPECT_FALSE(r.ValueExists("Width"));  // a fixed-size form keeps only its position
  r.CloseKey();

  // A second form of the same element: the values and the position it shows can only come from
  // what the first one stored when it closed.
  Tura([](TFmTestFormularz* f) {
    EXPECT_EQ(TFmTestFormularz::wczytane, (std::vector<int>{4, -2}));
    EXPECT_EQ(f->GetLeft(), 33);
    EXPECT_EQ(f->GetTop(), 44);
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(e->Edytuj());
}

TEST_F(FormularzTest, TheIconIsTheSecondImageOverTheFirstOnTheFormsColour) {
  TImageList ikony(nullptr);
  ikony.SetSize(32, 32);
  TBitmap czerwony(32, 32);
  // Image 0 is plain red over its whole area, so any point it shows tells that it was drawn.
  czerwony.GetCanvas()->GetBrush()->SetColor(clRed);
  czerwony.GetCanvas()->FillRect(Rect(0, 0, 32, 32));
  ikony.Add(&czerwony);
  TBitmap niebieski(32, 32);  // a blue square in the middle; the rest is its mask colour
  niebieski.GetCanvas()->GetBrush()->SetColor(clWhite);
  niebieski.GetCanvas()->FillRect(Rect(0, 0, 32, 32));
  niebieski.GetCanvas()->GetBrush()->SetColor(clBlue);
  // The blue runs from 8 up to but not including 24. The point (1, 1) read below is therefore in
  // the transparent border of image 1 and (16, 16) in its blue middle.
  niebieski.GetCanvas()->FillRect(Rect(8, 8, 24, 24));
  ikony.AddMasked(&niebieski, clWhite);
  // The lists only point at this local image list, so the pointer is cleared at the end of the
  // test, before the image list is destroyed.
  wykazy->ImLFormularze = &ikony;

  struct Przypadek {
    int ikona1, ikona2;
    TColor rog, srodek;
  };
  const Przypadek przypadki[] = {
      {0, 1, clRed, clBlue},
      {-1, 1, clBtnFace, clBlue},
      {0, -1, clRed, clRed},
      {2, 7, clBtnFace, clBtnFace},  // beyond the list: nothing drawn
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.ikona1 << "/" << p.ikona2);
    TFmTestFormularz::ikony[0] = p.ikona1;
    TFmTestFormularz::ikony[1] = p.ikona2;
    // The form is built directly and not shown, so the refresh below is what draws the icon.
    std::unique_ptr<TFmTRVFormularzElementu> f(e->UtworzFormularz());
    f->OdswiezKontrolki();
    TBitmap* obraz = f->Image->GetPicture()->GetBitmap();
    ASSERT_EQ(f->Image->GetPicture()->GetWidth(), 32);
    // Both sides go through ColorToRGB because clBtnFace is a system colour index and not an RGB
    // value.
    EXPECT_EQ(ColorToRGB(obraz->GetCanvas()->GetPixel(1, 1)), ColorToRGB(p.rog));
    EXPECT_EQ(ColorToRGB(obraz->GetCanvas()->GetPixel(16, 16)), ColorToRGB(p.srodek));
  }
  wykazy->ImLFormularze = nullptr;
}

TEST_F(FormularzTest, AnElementWithoutAFormCannotBeEdited) {
  e->MaFormularz = false;
  try {
    e->Edytuj();
    // Reached only if Edytuj returns, so a missing exception fails the test instead of passing
    // unnoticed.
    ADD_FAILURE() << "no exception";
  } catch (const ETRVWDError& blad) {
    EXPECT_EQ(blad.GetKod(), 2029);
  }
}

}  // namespace

namespace {
// The quantity in the library's single-field editor, bound as the windows bind it.
class TFmZEdytorem : public TFmTestFormularz {
public:
  TFmZEdytorem(TComponent* owner, TDmFormElem* element) : TFmTestFormularz(owner, element) {
    // The plain edit steps aside, out of sight and out of the Tab order, so that the quantity is
    // entered through Ed.
    EdIlosc->SetVisible(false);
    EdIlosc->SetTabStop(false);
    Ed = new TMEditor(this);
    Ed->SetName("Ed");
    Ed->SetParent(this);
    Ed->SetBounds(60, 120, 200, 21);
    Ed->SetAlignment(maRightBottom);
    // The three events are passed to the form's own MEditor handlers, so what is typed in Ed goes
    // through the same accept and display path as in the other windows.
    Ed->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) { MEditorAcceptText(s, c, r, v, i); };
    Ed->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetText(s, c, r, t); };
    Ed->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetEditText(s, c, r, t); };
  }
  // Supplies the editor's text from the element, so it shows the stored quantity and not what was
  // last typed.
  void GetTekstKontrolki(AnsiString& t, TWinControl* k, bool w) override {
    if (k == Ed) t = IntToStr(e->Pole("Ilosc")->GetAsInteger());
    else TFmTestFormularz::GetTekstKontrolki(t, k, w);
  }
  void DaneDoKontrolki(TControl* k) override {
    if (k == Ed) Ed->SetText(IntToStr(e->Pole("Ilosc")->GetAsInteger()));
    else TFmTestFormularz::DaneDoKontrolki(k);
  }
  void KontrolkaDoDanych(TWinControl* k) override {
    if (k == Ed) {
      // Spaces around the number are removed before conversion; text that is still no number
      // throws and leaves the field alone.
      const int ilosc = StrToInt(Trim(Ed->GetText()));
      if (ilosc != e->Pole("Ilosc")->GetAsInteger()) e->Pole("Ilosc")->SetAsInteger(ilosc);
    } else TFmTestFormularz::KontrolkaDoDanych(k);
  }
  TMEditor* Ed;
};
// The same element, differing only in the form it creates; the static cast in the test below
// depends on that.
class TDmElemZEdytorem : public TDmFormElem {
public:
  using TDmFormElem::TDmFormElem;
  TFmTRVFormularzElementu* UtworzFormularz() override { return new TFmZEdytorem(nullptr, this); }
};
}  // namespace

TEST_F(FormularzTest, AValueTypedInTheLibrarysSingleFieldEditorIsSavedByF2WithoutLeavingTheField) {
  auto el = MakeDataModule<TDmElemZEdytorem>(nullptr, wykazy.get());
  el->Wczytaj(5);
  Tura([this](TFmTestFormularz* f) {
    auto* z = static_cast<TFmZEdytorem*>(f);
    z->AktywujKontrolke(z->Ed);
    Application->ProcessMessages();
    // The backspace removes the loaded 3 and the 9 takes its place. The keys go to the inner
    // editor if one is open, otherwise to Ed itself.
    TypeText(z->Ed->GetInplaceEditor() ? static_cast<TControl*>(z->Ed->GetInplaceEditor()) : z->Ed, "\b9");
    script.AnswerBox(IDYES);
    // The inner editor is looked up again, as typing may have opened it since. F2 must commit the
    // 9 with the focus still in the field, or the old 3 would be saved.
    PressKey(z->Ed->GetInplaceEditor() ? static_cast<TControl*>(z->Ed->GetInplaceEditor()) : z->Ed, VK_F2);
  });
  EXPECT_TRUE(el->Edytuj());
  EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = 5"), 9);
}
