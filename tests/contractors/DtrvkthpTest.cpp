// Contractor parameters on a database built from schema/: the element with
// its value list, the list and its moves, the edit form and the window,
// driven through their controls on the offscreen platform.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Dtrvlikp.h"
#include "contractors/Ftrvfmkp.h"
#include "contractors/Ftrvwykp.h"
#include "controls/Ucstgrid.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Velcont.h"
#include "tests/support/KodBledu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TekstyKolumny.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Grids.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Builds a small parameter database for the tests below and records which stored rows a save
// rewrites. SetUp fills the tables, installs update triggers that write to Zapis, grants rights
// and makes the list in the sort order that moves need. The tests then change an element, the
// list, the form or the window, and compare the tables through Kolumna and the write log through
// Zapisy. Zapisy empties the log as it reads it, so a test that changes rows by hand calls it
// before the step it measures. The form and window fixtures derive from this one and share its
// database and list.
class ParametrySklepow : public WykazOknaTest<TDmTRVListaKthParam, TFmTRVWykazKthParam> {
protected:
  void SetUp() override {
    WykazOknaTest::SetUp();
    // The three parameters with Wymagany 0 hold places 0, 1 and 3, so place 2 is free for a new
    // one. Parameter 4 is of the other kind and has a place 0 of its own. Parameter 1 points at
    // value 11, one of its own values, which a delete has to clear first.
    baza->ExecSQL(
        "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany, KPWDomyslnaId) values "
        "(1, 0, 'Region', 0, 11), (2, 1, 'Wielkość sklepu', 0, null), (3, 3, 'Format sklepu', 0, null),"
        "(4, 0, 'Stary parametr', 1, null)");
    // Parameter 3 gets no values here: the group setting test relies on that to reach the empty
    // list message.
    baza->ExecSQL(
        "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values "
        "(10, 1, 0, 'Północ'), (11, 1, 1, 'Południe'), (12, 1, 2, 'ABC'), (20, 2, 0, 'mały'), (21, 2, 1, 'duży')");
    baza->ExecSQL(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca, Odbiorca, Producent, KodKarty, Miasto, Staly, Aktywny) "
        "values (5, 'Sklep Kraków Rynek', 0, 0, 0, '', 'Kraków', 1, 1), (6, 'Sklep Łódź Piotrkowska', 0, 0, 0, '', "
        "'Łódź', 1, 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (5, 1), (6, 2)");
    // Shop 5 carries ABC, shop 6 carries Południe and mały. Two choices belong to parameter 1 and
    // one to parameter 2, so a test can see that work on one parameter leaves the other's choices
    // alone.
    baza->ExecSQL("insert into KthWartosc (KontrId, KPWId) values (5, 12), (6, 11), (6, 20)");
    // Every row written to the two tables, in order (the version the
    // database raises on a parameter for its values' writes left out).
    baza->ExecSQL("create table Zapis (Opis text)");
    // The triggers fire after updates, so inserted and deleted rows leave no entry. A new value is
    // therefore missing from the expected logs although it was written.
    baza->ExecSQLSkrypt(
        "create trigger ZapisParametru after update on KthParam when new.Wersja = old.Wersja begin insert into Zapis "
        "values ('P' || new.KthParId); end");
    baza->ExecSQLSkrypt(
        "create trigger ZapisWartosci after update on KthParWartosc begin insert into Zapis values ('W' || "
        "new.KPWId); end");
    // The window and form tests show what each right opens: 1 for editing, moving, adding and
    // deleting, 14 for the group setting. Tests of missing rights call Prawa again with a shorter
    // set.
    Prawa({1, 14});
    UtworzWykazy();
    lista = MakeDataModule<TDmTRVListaKthParam>(nullptr, wykazy.get(), 0, false);
    // Moves work in this order alone, by Kolejnosc ascending; under another sorting
    // PrzesunKthParam writes nothing.
    lista->Sortowanie = "Kolejnosc";
    lista->Rosnaco = true;
  }
  std::vector<std::string> Kolumna(const std::string& sql) { return trvtest::Kolumna(*baza, sql, ""); }
  // Reads the log in the order of writing and then clears it, so two calls in a row return the
  // entries of separate steps.
  std::vector<std::string> Zapisy() {
    auto z = Kolumna("select Opis from Zapis order by rowid");
    baza->ExecSQL("delete from Zapis");
    return z;
  }
  // Each call makes a separate element read from the database, so a second Parametr(1) after a
  // save sees the stored state and not the memory of the first.
  TDataModulePtr<TDmTRVKthParam> Parametr(int id) {
    auto p = MakeDataModule<TDmTRVKthParam>(nullptr, wykazy.get());
    if (id < 0)
      p->Nowy();
    else
      p->Wczytaj(id);
    return p;
  }
  // Reads the element in memory, so changes show here before Zapisz has stored them.
  static std::vector<std::string> Wartosci(TDmTRVKthParam* p) {
    std::vector<std::string> w;
    for (int i = 0; i < p->GetIloscWartosci(); ++i) w.push_back(p->GetTekstWartosci(i));
    return w;
  }
  // The code of the ETRVWDError that f raises, 0 for none.
  static int Kod(const std::function<void()>& f) { return KodBledu(f); }
};

// ---------------------------------------------------------------- element

TEST_F(ParametrySklepow, ValueTextsAreNormalisedAndDuplicatesRefused) {
  auto p = Parametr(1);
  EXPECT_EQ(Wartosci(p.get()), (std::vector<std::string>{"Północ", "Południe", "ABC"}));
  // Once the leading blanks are gone, the first 40 characters are 38 x and two blanks. Trimming
  // the end as well leaves 38 characters, which is what must be kept.
  const std::string dlugi = "  " + std::string(38, 'x') + "  abcdefg  ";  // 40th character is a blank
  p->DodajWartosc(dlugi);
  EXPECT_EQ(p->GetTekstWartosci(3), std::string(38, 'x'));
  // A value that has not been saved has id -1; the save gives it a real one.
  EXPECT_EQ(p->GetIdWartosci(3), -1);
  EXPECT_EQ(NormalizujTekstWartosci("  Żółta ściana  "), "Żółta ściana");
  // This comparison ignores outer blanks but not case. The duplicate check below is wider: it
  // ignores case too, Polish letters included, so PÓŁNOC collides with Północ.
  EXPECT_TRUE(TekstyWartosciRowne(" abc", "abc  "));
  EXPECT_FALSE(TekstyWartosciRowne("abc", "ABC"));

  EXPECT_EQ(Kod([&] { p->DodajWartosc("PÓŁNOC"); }), 2871);
  // Index 2 is ABC, and the new text matches index 1 once trimmed and compared without case.
  EXPECT_EQ(Kod([&] { p->UstawTekstWartosci(2, " południe "); }), 2871);
  // A refused add or change leaves the list as it was, with no half-applied text.
  EXPECT_EQ(Wartosci(p.get()), (std::vector<std::string>{"Północ", "Południe", "ABC", std::string(38, 'x')}));
  // Its own text in another case is no duplicate.
  p->UstawTekstWartosci(2, "abc");
  EXPECT_EQ(p->GetTekstWartosci(2), "abc");
  // Out of range: nothing.
  p->UstawTekstWartosci(9, "nic");
  p->UsunWartosc(-1);
  p->ZamienWartosci(0, 9);
  EXPECT_EQ(p->GetIloscWartosci(), 4);
  // Reading past the end gives the same -1 as an unsaved value, and an empty text, instead of an
  // error.
  EXPECT_EQ(p->GetIdWartosci(9), -1);
  EXPECT_EQ(p->GetTekstWartosci(9), "");
}

// Renames keep ids; a value deleted and typed again keeps its id and its
// shops, another case of it does not; only changed rows are written.
TEST_F(ParametrySklepow, SavingKeepsValueIdsAndTheShopsThatCarryThem) {
  auto p = Parametr(1);
  EXPECT_FALSE(p->CzyZmieniony());
  // The higher index goes first, because removing index 1 would shift ABC down to it.
  p->UsunWartosc(2);         // ABC, carried by shop 5
  p->UsunWartosc(1);         // Południe, carried by shop 6
  p->DodajWartosc("abc");
  p->DodajWartosc("Południe");
  p->UstawTekstWartosci(0, "Północ-wschód");
  EXPECT_TRUE(p->CzyZmieniony());
  // Empties the log, so that the entries read after Zapisz come from the save alone.
  Zapisy();
  p->Zapisz();
  // Południe matches a deleted value exactly and gets id 11 back. The text abc differs from ABC in
  // case, so it is a new row with id 22, one above the highest id 21.
  EXPECT_EQ(Kolumna("select KPWId || ':' || Kolejnosc || ':' || Tekst from KthParWartosc where KthParId = 1 order by "
                    "Kolejnosc"),
            (std::vector<std::string>{"10:0:Północ-wschód", "22:1:abc", "11:2:Południe"}));
  // Shop 5 lost its choice together with value 12, while shop 6 kept 11 because that id survived
  // the delete and retyping.
  EXPECT_EQ(Kolumna("select KontrId || ':' || KPWId from KthWartosc order by KontrId, KPWId"),
            (std::vector<std::string>{"6:11", "6:20"}));
  // Value 10 has a new text and value 11 moved from place 1 to 2. Value 22 was inserted and so is
  // not logged.
  EXPECT_EQ(Zapisy(), (std::vector<std::string>{"P1", "W10", "W11"}));

  // Moving values rewrites only the rows whose place changed.
  auto q = Parametr(1);
  q->DodajWartosc("Wschód");
  // The new Wschód is at index 3 and changes places with Południe. Only value 11 is an existing
  // row with a new place, 2 to 3, so it is the one value in the log.
  q->ZamienWartosci(2, 3);
  q->Zapisz();
  EXPECT_EQ(Zapisy(), (std::vector<std::string>{"P1", "W11"}));
  EXPECT_EQ(Kolumna("select Tekst from KthParWartosc where KthParId = 1 order by Kolejnosc"),
            (std::vector<std::string>{"Północ-wschód", "abc", "Wschód", "Południe"}));
  // Renaming ABC to abc in its row keeps the id.
  auto r = Parametr(1);
  r->UstawTekstWartosci(1, "ABC");
  r->Zapisz();
  // The binary collation compares letter case exactly, so a row still holding abc would not
  // satisfy the query.
  EXPECT_EQ(Kolumna("select KPWId from KthParWartosc where Tekst = 'ABC' collate binary"),
            (std::vector<std::string>{"22"}));
}

// Places are counted within one kind. Those taken are 0, 1 and 3, so the new parameter gets 2
// rather than 4, and the places of the others stay as they are.
TEST_F(ParametrySklepow, ANewParameterFillsTheFirstGapOfItsKind) {
  auto p = Parametr(-1);
  EXPECT_EQ(p->GetWymagany(), 0);
  p->SetNazwa("  Godziny otwarcia ");
  p->DodajWartosc("całodobowy");
  p->DodajWartosc("dzienny");
  // Zapisz returns the id of the stored row, which the queries below need because the element
  // began without one.
  const int id = p->Zapisz();
  EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Nazwa from KthParam where KthParId = " + std::to_string(id)),
            (std::vector<std::string>{"2:Godziny otwarcia"}));
  EXPECT_EQ(Kolumna("select Kolejnosc || ':' || Tekst from KthParWartosc where KthParId = " + std::to_string(id) +
                    " order by Kolejnosc"),
            (std::vector<std::string>{"0:całodobowy", "1:dzienny"}));
}

// The codes separate three refusals: 2873 for a blank name, 2874 for a name already in use and
// 2875 for a parameter without values. In each case the refusal must come before anything reaches
// the tables.
TEST_F(ParametrySklepow, RefusedSavesWriteNothing) {
  struct Przypadek {
    const char* nazwa;
    bool zWartoscia;
    int kod;
  };
  // Stary parametr belongs to the other kind and still blocks the name, so names are unique across
  // both kinds, compared trimmed and without case.
  for (const Przypadek& c : {Przypadek{"   ", true, 2873}, Przypadek{" Stary parametr ", true, 2874},
                             Przypadek{"REGION", true, 2874}, Przypadek{"Nowy", false, 2875}}) {
    auto p = Parametr(-1);
    p->SetNazwa(c.nazwa);
    if (c.zWartoscia) p->DodajWartosc("tak");
    try {
      p->Zapisz();
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run.
      ADD_FAILURE() << c.nazwa;
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), c.kod) << c.nazwa;
      if (c.kod == 2874) {
        // The error carries the id of the parameter that holds the name. The one duplicate case
        // starting with a blank is Stary parametr, id 4; the other is REGION, id 1.
        EXPECT_EQ(e.TekstDodatkowy, c.nazwa[0] == ' ' ? "4" : "1");
      }
    }
  }
  // An emptied list of a stored parameter.
  auto p = Parametr(2);
  p->UsunWartosc(1);
  p->UsunWartosc(0);
  EXPECT_EQ(Kod([&] { p->Zapisz(); }), 2875);
  EXPECT_EQ(Kolumna("select count(*) from KthParam"), (std::vector<std::string>{"4"}));
  EXPECT_EQ(Kolumna("select count(*) from KthParWartosc"), (std::vector<std::string>{"5"}));
  // The log has not been read since SetUp, so an empty one covers all the refused saves above.
  EXPECT_EQ(Zapisy(), (std::vector<std::string>{}));
  // Its own name is no duplicate.
  auto q = Parametr(2);
  // The name differs from its own stored name in case alone, so the check has to leave out the
  // parameter being saved.
  q->SetNazwa("wielkość sklepu");
  EXPECT_NO_THROW(q->Zapisz());
}

// Removes the choices of the shops and the values together with the parameter. Choice 6:20 stays
// because value 20 belongs to parameter 2.
TEST_F(ParametrySklepow, DeletingAParameterClearsItsValuesAndTheShopsChoices) {
  UsunKthParam(baza.get(), 1);
  EXPECT_EQ(Zapisy(), (std::vector<std::string>{"P1"}));  // KPWDomyslnaId cleared first
  EXPECT_EQ(Kolumna("select KthParId from KthParam order by KthParId"), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(Kolumna("select KPWId from KthParWartosc order by KPWId"), (std::vector<std::string>{"20", "21"}));
  EXPECT_EQ(Kolumna("select KontrId || ':' || KPWId from KthWartosc"), (std::vector<std::string>{"6:20"}));
  // Inside an open transaction the owner decides.
  baza->StartTransakcji();
  // With a transaction already open the delete neither commits nor rolls back. The caller's
  // rollback then brings back values 20 and 21.
  UsunKthParam(baza.get(), 2);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(Kolumna("select count(*) from KthParWartosc"), (std::vector<std::string>{"2"}));
}

// ---------------------------------------------------------------- list

TEST_F(ParametrySklepow, MovingRenumbersTheKindAndWritesOnlyChangedRows) {
  // The places of the kind become 0, 1, 4 and 7, with gaps, so the test can tell renumbering from
  // a plain swap of two places.
  baza->ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (5, 7, 'Strefa cenowa', 0)");
  baza->ExecSQL("update KthParam set Kolejnosc = 4 where KthParId = 3");
  // Drops the entry left by the update of parameter 3 just above.
  Zapisy();
  lista->Odswiez();
  // Position 2 is parameter 3, and moving it up gives the order 1, 3, 2, 5 with places 0 to 3.
  // Parameter 1 already has place 0 and is not written; 2 goes from 1 to 2, 3 from 4 to 1 and 5
  // from 7 to 3.
  PrzesunKthParam(lista.get(), 2, false);
  EXPECT_EQ(Kolumna("select KthParId || ':' || Kolejnosc from KthParam where Wymagany = 0 order by KthParId"),
            (std::vector<std::string>{"1:0", "2:2", "3:1", "5:3"}));
  EXPECT_EQ(Zapisy(), (std::vector<std::string>{"P2", "P3", "P5"}));

  struct Przypadek {
    const char* sortowanie;
    bool rosnaco;
    int pozycja;
    bool wDol;
  };
  // Moves that must do nothing: the first row up, the last row down, a position past the end, a
  // sort by name, a descending order, and the field name in another case, since the move takes
  // just the exact spelling.
  for (const Przypadek& c : {Przypadek{"Kolejnosc", true, 0, false}, Przypadek{"Kolejnosc", true, 3, true},
                             Przypadek{"Kolejnosc", true, 7, false}, Przypadek{"Nazwa", true, 1, true},
                             Przypadek{"Kolejnosc", false, 1, true}, Przypadek{"kolejnosc", true, 1, true}}) {
    lista->Sortowanie = c.sortowanie;
    lista->Rosnaco = c.rosnaco;
    lista->Odswiez();
    PrzesunKthParam(lista.get(), c.pozycja, c.wDol);
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    EXPECT_EQ(Zapisy(), (std::vector<std::string>{})) << c.sortowanie << " " << c.pozycja;
  }
  for (const char* pole : {"CzyPoleSortowania", "Wymagany", "KPWDomyslnaId"}) {
    AnsiString p = pole;
    EXPECT_FALSE(lista->CzyPoleSortowania(p)) << pole;
  }
  // The argument is also an output: an accepted name comes back in the spelling that the move
  // requires.
  AnsiString p = "KOLEJNOSC";
  EXPECT_TRUE(lista->CzyPoleSortowania(p));
  EXPECT_EQ(p, "Kolejnosc");
}

// ---------------------------------------------------------------- form

class FormularzParametru : public ParametrySklepow {
protected:
  // Edits parameter id (-1: a new one) in its form; krok is the person's turn.
  bool Edytuj(int id, std::function<void(TFmTRVFormularzKthParam*)> krok) {
    auto p = Parametr(id);
    // The step is registered before Edytuj opens the form, because the test gets no turn of its
    // own while the form is shown.
    NaOknie<TFmTRVFormularzKthParam>(script, krok);
    return p->Edytuj();
  }
  // Types a text into row r of the value grid and commits it with Enter.
  static void Wpisz(TFmTRVFormularzKthParam* f, int r, const std::string& tekst) {
    // Select all followed by typing replaces the old text of the row; for an empty text Delete
    // clears it instead. Enter then hands the text to the element, where an empty one deletes the
    // value.
    f->GrWartosci->SetFocus();
    f->GrWartosci->SetSelRow(r);
    if (!f->GrWartosci->GetEditorMode()) f->GrWartosci->SetEditorMode(true);
    // A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_TRUE(f->GrWartosci->GetEditorMode());
    PressKey(f->GrWartosci, 'A', TShiftState{ssCtrl});
    if (tekst.empty())
      PressKey(f->GrWartosci, VK_DELETE);
    else
      TypeText(f->GrWartosci, tekst);
    PressKey(f->GrWartosci, VK_RETURN);
  }
  static std::vector<std::string> Wiersze(TFmTRVFormularzKthParam* f) { return TekstyKolumny(f->GrWartosci); }
  // Gives the enabled state of up and down in that order. It does not refresh the buttons, so
  // after selecting a row in code the tests call UstawStan first.
  static std::pair<bool, bool> Przesuwanie(TFmTRVFormularzKthParam* f) {
    return {f->SBarLista->FindButton("WGore")->GetEnabled(), f->SBarLista->FindButton("WDol")->GetEnabled()};
  }
};

// Rows 0 to 2 are the values and row 3 is the new-value row. Text entered there adds a value and
// pushes that row down by one.
TEST_F(FormularzParametru, ValuesAreTypedChangedDeletedAndMoved) {
  EXPECT_TRUE(Edytuj(1, [&](TFmTRVFormularzKthParam* f) {
    EXPECT_EQ(f->GetCaption(), "Parametr sklepów [1]");
    EXPECT_EQ(f->EdNazwa->GetText(), "Region");
    EXPECT_EQ(Wiersze(f), (std::vector<std::string>{"Północ", "Południe", "ABC", "<nowy tekst>"}));
    CheckWindow(f, "FmTRVFormularzKthParam");

    Wpisz(f, 3, "Zachód");
    EXPECT_EQ(f->GrWartosci->GetSelRow(), 4);  // on the new-value row again
    Wpisz(f, 4, "   ");                        // nothing
    Wpisz(f, 2, "");                           // deletes ABC
    EXPECT_EQ(Wiersze(f), (std::vector<std::string>{"Północ", "Południe", "Zachód", "<nowy tekst>"}));
    // The editor stops at 40 characters.
    Wpisz(f, 3, std::string(41, 'w'));
    EXPECT_EQ(Wiersze(f)[3], std::string(40, 'w'));

    f->GrWartosci->SetFocus();
    f->GrWartosci->SetSelRow(0);
    f->UstawStan();
    EXPECT_EQ(Przesuwanie(f), std::make_pair(false, true));
    f->GrWartosci->SetSelRow(3);
    f->UstawStan();
    EXPECT_EQ(Przesuwanie(f), std::make_pair(true, false));
    f->GrWartosci->SetSelRow(4);  // the new-value row
    f->UstawStan();
    EXPECT_EQ(Przesuwanie(f), std::make_pair(false, false));
    // Zachód goes from row 2 to 1 by the key and then from row 0 to 0 by its neighbour: the button
    // moves Północ down past it. The selection follows the moved value both times.
    f->GrWartosci->SetSelRow(2);
    PressKey(f->GrWartosci, VK_UP, TShiftState{ssShift});
    EXPECT_EQ(f->GrWartosci->GetSelRow(), 1);
    EXPECT_EQ(Wiersze(f)[1], "Zachód");
    f->GrWartosci->SetSelRow(0);
    f->SBarLista->FindButton("WDol")->DoClick();
    EXPECT_EQ(f->GrWartosci->GetSelRow(), 1);
    EXPECT_EQ(Wiersze(f)[0], "Zachód");
    // The answer is queued before F2, since the question would otherwise come up with no reply
    // ready.
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(Kolumna("select Tekst from KthParWartosc where KthParId = 1 order by Kolejnosc"),
            (std::vector<std::string>{"Zachód", "Północ", "Południe", std::string(40, 'w')}));
}

TEST_F(FormularzParametru, AMoveTakesTheValueStillBeingTyped) {
  EXPECT_TRUE(Edytuj(1, [&](TFmTRVFormularzKthParam* f) {
    f->GrWartosci->SetFocus();
    f->GrWartosci->SetSelRow(1);
    if (!f->GrWartosci->GetEditorMode()) f->GrWartosci->SetEditorMode(true);
    ASSERT_TRUE(f->GrWartosci->GetEditorMode());
    PressKey(f->GrWartosci, 'A', TShiftState{ssCtrl});
    TypeText(f->GrWartosci, "Wschód");
    // No Enter was pressed, so the move itself has to take over the typed text first. Otherwise
    // the old Południe would move and Wschód would be lost.
    PressKey(f->GrWartosci, VK_UP, TShiftState{ssShift});
    EXPECT_EQ(f->GrWartosci->GetSelRow(), 0);
    EXPECT_EQ(Wiersze(f), (std::vector<std::string>{"Wschód", "Północ", "ABC", "<nowy tekst>"}));
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(Kolumna("select Tekst from KthParWartosc where KthParId = 1 order by Kolejnosc"),
            (std::vector<std::string>{"Wschód", "Północ", "ABC"}));
}

TEST_F(FormularzParametru, ANewParameterAndTheStatesOfOneValue) {
  EXPECT_TRUE(Edytuj(-1, [&](TFmTRVFormularzKthParam* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy parametr sklepów");
    EXPECT_EQ(Wiersze(f), (std::vector<std::string>{"<nowy tekst>"}));
    f->SetActiveControl(f->EdNazwa);
    TypeText(f->EdNazwa, "Typ lokalizacji");
    Wpisz(f, 0, "centrum handlowe");
    // Row 0 is both the first and the last value, as the new-value row does not count as a place
    // to move to.
    f->GrWartosci->SetSelRow(0);
    f->UstawStan();
    EXPECT_EQ(Przesuwanie(f), std::make_pair(false, false));
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // SetUp uses ids 1 to 4, so a higher id belongs to the parameter made here.
  EXPECT_EQ(Kolumna("select p.Nazwa || ':' || w.Tekst from KthParam p join KthParWartosc w on w.KthParId = "
                    "p.KthParId where p.KthParId > 4"),
            (std::vector<std::string>{"Typ lokalizacji:centrum handlowe"}));
}

TEST_F(FormularzParametru, WithoutRightOneNothingCanBeChanged) {
  Prawa({14});
  Edytuj(1, [&](TFmTRVFormularzKthParam* f) {
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
    EXPECT_FALSE(f->GrWartosci->GetEnabled());
    // The new-value row is missing as well, so the grid shows nothing but stored values.
    EXPECT_EQ(Wiersze(f), (std::vector<std::string>{"Północ", "Południe", "ABC"}));
    // A middle row could move both ways, so two disabled buttons here are due to the missing right
    // and not to the position.
    f->GrWartosci->SetSelRow(1);
    f->UstawStan();
    EXPECT_EQ(Przesuwanie(f), std::make_pair(false, false));
    CheckWindow(f, "FmTRVFormularzKthParam_bez_prawa");
  });
}

// ---------------------------------------------------------------- window

class WykazParametrow : public ParametrySklepow {
protected:
  // Has the window set its buttons before looking one up, so tests can change rights, sorting or
  // the row and ask straight away.
  static TMStatusButton* Przycisk(TFmTRVWykazKthParam* o, const char* nazwa) {
    o->UstawPrzyciski(o->StatBar);
    return o->StatBar->FindButton(nazwa);
  }
};

TEST_F(WykazParametrow, CaptionsColumnsAndTheMoveButtonsBySortOrder) {
  // The argument is the mode of the window and changes its caption. The count is 3 although the
  // table has four rows, because parameter 4 is of the other kind.
  EXPECT_EQ(Okno(0)->GetCaption(), "Parametry sklepów / znaleziono: 3");
  EXPECT_EQ(Okno(1)->GetCaption(), "Wybierz parametr sklepów / znaleziono: 3");
  EXPECT_EQ(Okno(3)->GetCaption(), "Wybierz parametry sklepów / znaleziono: 3");
  auto okno = Okno();
  Pokaz(okno.get(), [&](TFmTRVWykazKthParam* o) {
    EXPECT_FALSE(o->PanFiltry->GetVisible());
    EXPECT_EQ(Przycisk(o, "Ustaw")->GetText(), "Grupowe ustawianie wartości");
    EXPECT_TRUE(Przycisk(o, "WGore")->GetVisible());
    EXPECT_FALSE(Przycisk(o, "WGore")->GetEnabled());  // on the first row
    EXPECT_TRUE(Przycisk(o, "WDol")->GetEnabled());
    o->SetBounds(0, 0, 1240, 300);  // the test screen is narrower than an office one
    CheckWindow(o, "FmTRVWykazKthParam");
  });
  // In an order where moves have no meaning the buttons are hidden, not just disabled as they are
  // on the first or last row.
  for (auto [pole, rosnaco] : {std::pair{"Nazwa", true}, std::pair{"Kolejnosc", false}}) {
    auto o = Okno();
    lista->Sortowanie = pole;
    lista->Rosnaco = rosnaco;
    o->Odswiez(false);
    EXPECT_FALSE(Przycisk(o.get(), "WGore")->GetVisible()) << pole;
    EXPECT_FALSE(Przycisk(o.get(), "WDol")->GetVisible()) << pole;
  }
}

// Index 2 is parameter 3. After the move the cursor has to be at index 1 with the same id, so
// pressing the key again would move the same parameter further.
TEST_F(WykazParametrow, AMoveKeepsTheCursorOnTheMovedParameter) {
  auto okno = Okno();
  Pokaz(okno.get(), [&](TFmTRVWykazKthParam* o) {
    lista->UstawIndeks(2);  // Format sklepu
    o->UstawStan();
    PressKey(o, VK_UP, TShiftState{ssShift});
    EXPECT_EQ(lista->GetId(), 3);
    EXPECT_EQ(lista->GetIndeks(), 1);
  });
  EXPECT_EQ(Kolumna("select KthParId from KthParam where Wymagany = 0 order by Kolejnosc"),
            (std::vector<std::string>{"1", "3", "2"}));
}

TEST_F(WykazParametrow, RightsGateMovingAddingDeletingAndTheGroupSetting) {
  Prawa({14});
  auto okno = Okno();
  // The middle row allows both moves, which leaves the right as the only reason for disabled
  // buttons.
  lista->UstawIndeks(1);
  EXPECT_FALSE(Przycisk(okno.get(), "WGore")->GetEnabled());
  EXPECT_FALSE(Przycisk(okno.get(), "WDol")->GetEnabled());
  EXPECT_FALSE(okno->CzyMoznaDodac());
  EXPECT_FALSE(okno->CzyMoznaUsunac());
  EXPECT_TRUE(Przycisk(okno.get(), "Ustaw")->GetEnabled());
  // The new set replaces the old one and the open window follows it: without right 14 the group
  // setting is disabled, and with right 1 adding is allowed.
  Prawa({1});
  EXPECT_FALSE(Przycisk(okno.get(), "Ustaw")->GetEnabled());
  EXPECT_TRUE(okno->CzyMoznaDodac());
}

TEST_F(WykazParametrow, DeletingAsksFirst) {
  auto okno = Okno();
  Pokaz(okno.get(), [&](TFmTRVWykazKthParam* o) {
    lista->UstawIndeks(1);
    UsunKlawiszemDel(script, o, {IDNO});
    // Calling back() on an empty vector is undefined, so the test stops here if no question was
    // asked.
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_THAT(script.boxes.back(),
                Komunikat("Parametry sklepów", "Czy na pewno chcesz usunąć ten parametr sklepów ?"));
  });
  EXPECT_EQ(Kolumna("select count(*) from KthParam"), (std::vector<std::string>{"4"}));
}

TEST_F(WykazParametrow, TheGroupSettingOpensTheShopsForAParameterWithValues) {
  auto okno = Okno();
  Pokaz(okno.get(), [&](TFmTRVWykazKthParam* o) {
    lista->UstawIndeks(2);  // Format sklepu, no values
    script.AnswerBox(IDOK);
    PressKey(o, VK_F5);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0], Komunikat("Grupowe ustawianie wartości", "Wybrany parametr ma pustą listę wartości."));
    // The list window may itself be counted among the modal forms. A second one would mean that
    // the shops were opened for a parameter without values.
    EXPECT_TRUE(script.modalForms.empty() || script.modalForms.size() == 1u);

    lista->UstawIndeks(1);  // Wielkość sklepu
    std::string tytul;
    // The -1 shows whether the callback ran at all: if no window opens, the checks after F5 fail.
    int tryb = -1, wierszy = -1;
    // The values are copied out while the shop window is open, and the cancel result then closes
    // it so that PressKey can return.
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](auto* w) {
      tytul = w->GetCaption();
      tryb = w->Tryb;
      wierszy = w->Lista->GetIlosc();
      w->SetModalResult(mrCancel);
    });
    PressKey(o, VK_F5);
    EXPECT_EQ(tytul, "Grupowa zmiana wartości parametru \"Wielkość sklepu\"");
    EXPECT_EQ(tryb, 5);
    // Both shops are listed, although shop 5 has no value of this parameter.
    EXPECT_EQ(wierszy, 2);
  });
}

}  // namespace
