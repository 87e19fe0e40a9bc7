// The list window on a small list of goods over a real table, opened modally
// and driven through its command bar: the buttons of each mode, OK, all and
// cancel with their results, the element actions with the refresh that goes
// to the saved element, the marks of mode 5, printing and the busy guard.
#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvdrwy.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvform.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "qx7print/Mprband.h"
#include "qx7tools/Velcont.h"
#include "tests/framework/ElementyTestSupport.h"
#include "tests/support/BazaUiTest.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace trvtest;

namespace {

// What the window and the list did, in order.
std::vector<std::string> zdarzenia;

// The edit form of a goods item: no controls; the test sets the fields.
class TFmWykFormularz : public TFmTRVFormularzElementu {
public:
  using TFmTRVFormularzElementu::TFmTRVFormularzElementu;
  // The form reports itself as editable, so a test can fill the element's fields and save them
  // with F2.
  bool CzyEdycja() override { return true; }
  void GetNazweFormularza(AnsiString& nazwa) override { nazwa = "WykTowar"; }
  void GetIkony(int& ikona1, int& ikona2) override { ikona1 = ikona2 = -1; }
  void UstawTytul() override { SetCaption("Towar"); }
};

// A goods item of table TestElem; a new one is saved under NastepneId.
class TDmWykElem : public TDmTRVElement {
public:
  // The fields are put on the query in the constructor, so Pole finds them by name before a row
  // has been read. TDmWykLista::UtworzElement depends on this when it writes a clone's values
  // right after creating it.
  TDmWykElem(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
    DodajPolaTestElem(Query);
  }
  // The form is created without an owner, so no component frees it; whoever asked for it has to.
  TFmTRVFormularzElementu* UtworzFormularz() override { return new TFmWykFormularz(nullptr, this); }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ElemId"; }
  TMField* Pole(const char* nazwa) { return Query->FieldByName(nazwa); }
  // Shared by all items and never advanced here, so a test that saves two new items has to change
  // it in between. It must differ from the ids already in the table (4, 9 and 17). SetUp puts 57
  // back, because a static would carry a test's value into the next one.
  static inline int NastepneId = 57;

protected:
  void PrzygotujOdczyt(int id) override {
    Query->GetSQL()->SetText("select ElemId, Nazwa, Ilosc from TestElem where ElemId = " + IntToStr(id));
  }
  void Inicjuj(bool, int) override {}
  // The new id is written into the statement text, while name and quantity are parameters named
  // after the query's fields. The returned number is the id under which the window looks for the
  // new row after its refresh, so it must be the one just inserted.
  int Dodaj() override {
    Wykonaj("insert into TestElem (ElemId, Nazwa, Ilosc) values (" + IntToStr(NastepneId) + ", :Nazwa, :Ilosc)");
    return NastepneId;
  }
  void Popraw(int) override { Wykonaj("update TestElem set Nazwa = :Nazwa, Ilosc = :Ilosc where ElemId = :ElemId"); }

private:
  void Wykonaj(const std::string& sql) { WykonajNaPolach(this, sql); }
};

// Goods of table TestElem by name; Pusta selects nothing, Zepsuta fails.
class TDmWykLista : public TDmTRVListaElementow {
public:
  // As in the element, the fields exist before the first query runs, so GetOpis and the tests can
  // read them by name.
  TDmWykLista(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVListaElementow(owner, wykazy, false) {
    DodajPolaTestElem(Query);
  }
  // No sort field is named, so the order comes from the "order by Nazwa" in PrzygotujSQL. The row
  // indexes in the tests count on it: 0 is Cukier, 1 is Groch, 2 is Mąka.
  bool CzyPoleSortowania(AnsiString&) override { return false; }
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // The text is built anew from the flags, so a flag changed by a test takes effect at the next
  // refresh and not before. Zepsuta wins over Pusta, and Pusta over Ukryty. By default the
  // condition is "ElemId <> -1", which leaves out none of the test rows; with Ukryty = 4 Groch
  // disappears and Mąka moves from index 2 to 1.
  void PrzygotujSQL() override {
    Query->GetSQL()->SetText(Zepsuta ? "select ElemId from Brak"
                                     : std::string("select ElemId, Nazwa, Ilosc from ") + Tabela +
                                           (Pusta ? " where 1 = 0" : " where ElemId <> " + IntToStr(Ukryty)) +
                                           " order by Nazwa");
  }
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Towary"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ElemId"; }
  void GetOpis(AnsiString& opis) override { opis = Query->FieldByName("Nazwa")->GetAsString(); }
  void KopiujZElementu(TDmTRVElement*) override {}
  // Without a pattern this gives a blank new item, with one a clone. The clone takes name and
  // quantity but not the id: it is still a new element and gets its own id from TDmWykElem::Dodaj
  // when saved.
  TDmTRVElement* UtworzElement(TDmTRVElement* wzor) override {
    auto* e = CreateDataModule<TDmWykElem>(nullptr, Wykazy);
    if (wzor) {
      e->Pole("Nazwa")->SetAsString(wzor->Query->FieldByName("Nazwa")->GetAsString());
      e->Pole("Ilosc")->SetAsInteger(wzor->Query->FieldByName("Ilosc")->GetAsInteger());
    }
    return e;
  }
  // Deleting and restoring are recorded and leave the table alone, so the same row can still be
  // found after the refresh that follows.
  void UsunElement(int id) override { zdarzenia.push_back("UsunElement " + IntToStr(id)); }
  void PrzywrocElement(int id) override { zdarzenia.push_back("PrzywrocElement " + IntToStr(id)); }
  // Records how many marks the window passed, so a test sees both that the list was asked and with
  // what. The set is read without a null check, so the window has to pass one even when nothing is
  // marked. Returning false keeps the window open.
  bool ZatwierdzWybor(TFmTRVWykazElementow*, TVelSetOfCoords* zaznaczone) override {
    zdarzenia.push_back("ZatwierdzWybor " + IntToStr(zaznaczone->GetCount()));
    return Akceptuj;
  }

  // Set these before Okno if the first refresh is to see them; later changes wait for the next
  // refresh.
  bool Pusta = false;
  bool Zepsuta = false;
  bool Akceptuj = true;
  // The row the list's filter leaves out.
  int Ukryty = -1;
  // Another table may be named here if it has the same three columns; the timing test uses this
  // for its large lists.
  std::string Tabela = "TestElem";
};

// What the window offers, set by each test.
struct Oferta {
  // Everything is off by default, so a test switches on just what it is about and the other
  // buttons stay hidden.
  bool dodawanie = false, klonowanie = false, usuwanie = false, przywracanie = false;
  bool okWszystko = false, zaznaczanieJednego = false, drukowanie = false;
  // Rows with an id of 10 or more may be restored, the others deleted.
  bool przywracanieOdDziesieciu = false;
};
// The window reads this at the moment it is asked, not when it is created. Being global it
// outlives a test, which is why SetUp assigns a fresh one.
Oferta oferta;

// The window under test. Its answers come from oferta and its rows from the list; where it narrows
// a rule of the base class it still asks the base class first.
class TFmWykTest : public TFmTRVWykazElementow {
public:
  using TFmTRVWykazElementow::TFmTRVWykazElementow;

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "WykTest"; }
  void GetIkony(int& obraz, int& maska) override { obraz = maska = -1; }
  // The full title adds the number of rows, so three rows give "Towary (3)". The part about marks
  // that the mode 5 tests expect is not made here; the base class puts it after this text.
  void UstawTytul(bool pelny) override {
    SetCaption(pelny ? "Towary (" + IntToStr(Lista->GetIlosc()) + ")" : "Towary");
  }
  bool CzyOKZnaczyWszystko() override { return oferta.okWszystko; }
  bool CzyZaznaczanieJednego() override { return oferta.zaznaczanieJednego; }
  bool CzyDodawanie() override { return oferta.dodawanie; }
  bool CzyKlonowanie() override { return oferta.klonowanie; }
  bool CzyUsuwanie() override { return oferta.usuwanie; }
  bool CzyPrzywracanie() override { return oferta.przywracanie; }
  // The base class decides first, and the row's id is read only if it agrees. With
  // przywracanieOdDziesieciu set, row 4 keeps the base answer and row 17 is refused.
  bool CzyMoznaUsunac() override {
    return TFmTRVWykazElementow::CzyMoznaUsunac() && !(oferta.przywracanieOdDziesieciu && Lista->GetId() >= 10);
  }
  // The mirror of CzyMoznaUsunac: with the flag set, row 17 may be restored and row 4 may not, so
  // no row allows both. Without the flag both methods simply follow the base class.
  bool CzyMoznaPrzywrocic() override {
    return TFmTRVWykazElementow::CzyMoznaPrzywrocic() && (!oferta.przywracanieOdDziesieciu || Lista->GetId() >= 10);
  }
  // Called once the new element is saved, so the id recorded is the one Dodaj returned.
  void PoDodaniu(TDmTRVElement* e) override { zdarzenia.push_back("PoDodaniu " + IntToStr(e->GetId())); }
  // The base class fills all three texts first and the main title is replaced afterwards; the
  // other way round the base class could overwrite it. The result tells whether the window has a
  // table printout at all, which decides if printing to a file is enabled in the menu.
  bool GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) override {
    TFmTRVWykazElementow::GetTytulyWydruku(tytul1, tytul2, nazwa);
    tytul1 = "Towary";
    return oferta.drukowanie;
  }
  // The printout has one column, the name. The data item is added to dane first, because the
  // column then picks it from there by its name. In the text export this gives a "Nazwa" heading
  // and one name per line.
  void DefiniujKolumnyWydruku(TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny,
                              std::uint8_t) override {
    dane->Dodaj("Nazwa", "Nazwa", tktTekst, mpaLeftTop, nullptr);
    TTRVKolumnaTabeli* k = kolumny->GetKolumne(kolumny->DodajKolumne(""));
    k->DodajZListy("Nazwa", dane);
    k->UstawSzerokosc(100);
  }
  // The value is read from the list's current row, so printing has to move the list from row to
  // row and put it back afterwards. The column is a text one, so the number and date results are
  // left untouched.
  void WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli*, AnsiString& tekst, int&, long double&, TDateTime&) override {
    tekst = Lista->Query->FieldByName("Nazwa")->GetAsString();
  }

  // The tests use the result without checking it, so the name must be that of a button the bar
  // has.
  TMStatusButton* Przycisk(const char* nazwa) { return StatBar->ButtonByName(nazwa); }
};

// Defined down here because TFmWykTest has to be complete. The window has no owner: the caller
// deletes it. It is always a TFmWykTest, which is what makes the static casts in the tests valid.
TFmTRVWykazElementow* TDmWykLista::UtworzWykaz(std::uint8_t tryb) { return new TFmWykTest(nullptr, this, tryb); }

// A slow refresh shows its progress window; the person only waits there.
class WykazTest : public BazaUiTest {
protected:
  // The order matters: the base fixture provides the database, the rows go in next, and the list
  // is made last because it needs wykazy. The globals are reset here so that no event or offer of
  // an earlier test is left.
  void SetUp() override {
    BazaUiTest::SetUp();
    static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative(kTrzyElementy);
    zdarzenia.clear();
    oferta = Oferta();
    TDmWykElem::NastepneId = 57;
    UtworzWykazy();
    lista = MakeDataModule<TDmWykLista>(nullptr, wykazy.get());
  }
  // The list goes before the base fixture takes down the things it was built on. The windows are
  // locals of the test bodies and are already gone by then.
  void TearDown() override {
    lista.reset();
    BazaUiTest::TearDown();
  }

  // The window of a mode after its first refresh: Cukier (9), Groch (4), Mąka (17).
  std::unique_ptr<TFmWykTest> Okno(std::uint8_t tryb) {
    // The static cast relies on TDmWykLista::UtworzWykaz. The first refresh runs inside this call,
    // so the list's flags that should shape it have to be set earlier.
    std::unique_ptr<TFmWykTest> okno(static_cast<TFmWykTest*>(lista->UtworzWykaz(tryb)));
    okno->Inicjuj(true);
    return okno;
  }
  // Shows the window modally with one turn of the person; the result.
  int Pokaz(TFmWykTest* okno, const std::function<void(TFmWykTest*)>& tura) {
    // The turn is registered before ShowModal, which does not return until the window closes. The
    // function is captured by value because the script keeps it. The turn has to end by closing
    // the window, usually with Esc or F2.
    script.OnModal([tura](TCustomForm* f) {
      auto* o = dynamic_cast<TFmWykTest*>(f);
      ASSERT_NE(o, nullptr);
      tura(o);
    });
    return okno->ShowModal();
  }

  TDataModulePtr<TDmWykLista> lista;
};

// ---------------------------------------------------------------- buttons by mode

TEST_F(WykazTest, TheCommandBarHasTheListCommandsWithTheirKeys) {
  auto okno = Okno(1);
  const struct {
    const char* nazwa;
    TShortCut klawisz;
  } przyciski[] = {
      {"OK", ShortCut(VK_F2, {})},      {"Wszystko", ShortCut(VK_F3, {})},    {"Anuluj", ShortCut(VK_ESCAPE, {})},
      {"Drukuj", ShortCut(VK_F4, {})},  {"Ins", ShortCut(VK_INSERT, {})},     {"Klonuj", ShortCut(VK_INSERT, {ssCtrl})},
      {"Del", ShortCut(VK_DELETE, {})}, {"Kontekst", ShortCut(VK_F9, {})},    {"Szczegoly", ShortCut(VK_F7, {})},
      {"Odswiez", ShortCut(VK_F8, {})},
  };
  for (const auto& p : przyciski) EXPECT_EQ(okno->Przycisk(p.nazwa)->GetShortCut(), p.klawisz) << p.nazwa;
  EXPECT_EQ(okno->PanFiltry->GetHeight(), 41);
  EXPECT_EQ(okno->GetCaption(), "Towary (3)");
  // OK takes Enter on the current row.
  EXPECT_EQ(okno->Przycisk("OK")->GetShortCutText(), "F2, Enter");
  // F7 still works on Szczegoly, but its hint is blank: the text names the keys only on the button
  // that takes Enter, and in mode 1 that is OK.
  EXPECT_EQ(okno->Przycisk("Szczegoly")->GetShortCutText(), "");
  EXPECT_FALSE(okno->Przycisk("Odswiez")->GetVisible());
  EXPECT_EQ(okno->Przycisk("Odswiez")->GetText(), "Odśwież");
}

TEST_F(WykazTest, EachModeShowsItsButtons) {
  const struct {
    std::uint8_t tryb;
    bool okWidoczny, okDostepny, wszystko;
    const char* anuluj;
    const char* ins;
    const char* del;
    const char* enter;  // the button that takes Enter
  } przypadki[] = {
      {0, false, true, false, "Powrót", "Dodaj", "Usuń", "Szczegoly"},
      {1, true, true, false, "Bez wyboru", "Dodaj", "Usuń", "OK"},
      {2, true, true, true, "Bez wyboru", "Dodaj", "Usuń", "OK"},
      // The first refresh bookmarks the current row.
      {3, true, true, false, "Bez wyboru", "Dodaj", "Usuń", "OK"},
      {4, true, true, true, "Bez wyboru", "Dodaj", "Usuń", "OK"},
      // Nothing marked and an empty choice not allowed.
      {5, true, false, false, "Anuluj", "Zaznacz wszystko", "Odznacz wszystko", ""},
  };
  // A window is made and destroyed for each mode over the same list, so no mode sees the marks or
  // button states of the one before.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.tryb));
    auto okno = Okno(p.tryb);
    EXPECT_EQ(okno->Przycisk("OK")->GetVisible(), p.okWidoczny);
    EXPECT_EQ(okno->Przycisk("OK")->GetEnabled(), p.okDostepny);
    EXPECT_EQ(okno->Przycisk("Wszystko")->GetVisible(), p.wszystko);
    // One column of the table serves both checks, so where Wszystko is hidden it must be disabled
    // too, and F3 cannot reach it.
    EXPECT_EQ(okno->Przycisk("Wszystko")->GetEnabled(), p.wszystko);
    EXPECT_EQ(okno->Przycisk("Anuluj")->GetText(), p.anuluj);
    EXPECT_EQ(okno->Przycisk("Ins")->GetText(), p.ins);
    EXPECT_EQ(okno->Przycisk("Del")->GetText(), p.del);
    EXPECT_EQ(okno->Przycisk("Ins")->GetVisible(), p.tryb == 5);  // nothing offered outside mode 5
    EXPECT_FALSE(okno->Przycisk("Klonuj")->GetVisible());
    EXPECT_FALSE(okno->Przycisk("Drukuj")->GetVisible());
    EXPECT_FALSE(okno->Przycisk("Kontekst")->GetVisible());
    EXPECT_TRUE(okno->Przycisk("Szczegoly")->GetEnabled());
    // The hint has to be present on the button named in the row and missing on the other. In mode
    // 0 that means Szczegoly shows its keys and OK, which is hidden, shows none.
    for (const char* b : {"OK", "Szczegoly"})
      EXPECT_EQ(okno->Przycisk(b)->GetShortCutText().empty(), std::string(b) != p.enter) << b;
  }
}

TEST_F(WykazTest, DelDeletesOrRestoresWhicheverTheRowAllows) {
  // With all three set a single Del button serves both actions: id 4 is below 10 and is deleted,
  // id 17 is not and is restored.
  oferta.usuwanie = oferta.przywracanie = oferta.przywracanieOdDziesieciu = true;
  const struct {
    int id;
    const char* tekst;
    const char* zdarzenie;
  } przypadki[] = {{4, "Usuń", "UsunElement 4"}, {17, "Przywróć", "PrzywrocElement 17"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.id);
    zdarzenia.clear();
    auto okno = Okno(0);
    EXPECT_EQ(Pokaz(okno.get(),
                    [&](TFmWykTest* o) {
                      ASSERT_TRUE(lista->Znajdz(p.id, -1));
                      // The row was changed on the list directly, so the window is told to bring
                      // its buttons in line before they are checked.
                      o->UstawStan();
                      EXPECT_EQ(o->Przycisk("Del")->GetText(), p.tekst);
                      EXPECT_TRUE(o->Przycisk("Del")->GetEnabled());
                      PressKey(o, VK_DELETE);
                      // Refreshed on the same row.
                      EXPECT_EQ(lista->GetId(), p.id);
                      PressKey(o, VK_ESCAPE);
                    }),
              mrCancel);
    // The events were cleared at the start of this turn, so one entry means one action, and the
    // other action did not run.
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{p.zdarzenie}));
  }

  // Deleting offered but not allowed on this row: shown and disabled.
  oferta.przywracanie = false;
  auto okno = Okno(0);
  // Row 17 is still refused by CzyMoznaUsunac, since przywracanieOdDziesieciu stays set. With
  // restoring no longer offered, the button goes back to its deleting text.
  ASSERT_TRUE(lista->Znajdz(17, -1));
  okno->UstawStan();
  EXPECT_EQ(okno->Przycisk("Del")->GetText(), "Usuń");
  EXPECT_TRUE(okno->Przycisk("Del")->GetVisible());
  EXPECT_FALSE(okno->Przycisk("Del")->GetEnabled());
}

// ---------------------------------------------------------------- results

TEST_F(WykazTest, Mode1OnAnEmptyListDisablesOkAndEscCancels) {
  // Set before the window is made, so that its first refresh already finds no rows.
  lista->Pusta = true;
  auto okno = Okno(1);
  EXPECT_EQ(Pokaz(okno.get(),
                  [](TFmWykTest* o) {
                    EXPECT_TRUE(o->Przycisk("OK")->GetVisible());
                    EXPECT_FALSE(o->Przycisk("OK")->GetEnabled());
                    EXPECT_EQ(o->Przycisk("OK")->GetShortCutText(), "");
                    // The key is tried as well as the button's state: a disabled OK must not close
                    // the window, so the mrCancel below can come from Esc alone.
                    PressKey(o, VK_F2);
                    EXPECT_EQ(o->GetModalResult(), mrNone);
                    PressKey(o, VK_ESCAPE);
                  }),
            mrCancel);
  EXPECT_TRUE(zdarzenia.empty()) << "the list was not asked";
}

TEST_F(WykazTest, Mode2OkMeansEverythingWhenTheWindowSaysSo) {
  lista->Pusta = true;
  // Without this OK would be disabled on an empty list, as in mode 1. With it F2 closes the window
  // with mrAll instead of mrOk, and the list is still asked first, with zero marks.
  oferta.okWszystko = true;
  auto okno = Okno(2);
  EXPECT_EQ(Pokaz(okno.get(),
                  [](TFmWykTest* o) {
                    EXPECT_TRUE(o->Przycisk("OK")->GetEnabled());
                    PressKey(o, VK_F2);
                  }),
            mrAll);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"ZatwierdzWybor 0"}));

  // Through the list's selection: everything.
  bool wszystko = false;
  // The same choice, now through the list, which opens its own window. A null id pointer is
  // allowed when the caller wants no single row.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F2); });
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszystkie towary", nullptr, nullptr));
  EXPECT_TRUE(wszystko);
}

TEST_F(WykazTest, Mode2PicksARowWithOkOrEverythingWithF3) {
  script.OnModal([&](TCustomForm* f) {
    auto* o = static_cast<TFmWykTest*>(f);
    EXPECT_EQ(o->Przycisk("Wszystko")->GetText(), "Wszystkie towary");
    // Index 1 in the order by name is Groch, whose id 4 is expected back below.
    lista->UstawIndeks(1);
    PressKey(f, VK_F2);
  });
  // The variable starts with the opposite of the expected result, so the false below proves that
  // the call wrote it.
  bool wszystko = true;
  int id = 0;
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszystkie towary", nullptr, &id));
  EXPECT_FALSE(wszystko);
  EXPECT_EQ(id, 4);

  // Here wszystko comes in as false from the first choice, so F3 has to set it. The id is not
  // checked, since no single row was picked.
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_F3); });
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "", nullptr, &id));
  EXPECT_TRUE(wszystko);

  // F3 means nothing in a pick-one window.
  auto okno = Okno(1);
  EXPECT_EQ(Pokaz(okno.get(),
                  [](TFmWykTest* o) {
                    PressKey(o, VK_F3);
                    EXPECT_EQ(o->GetModalResult(), mrNone);
                    PressKey(o, VK_ESCAPE);
                  }),
            mrCancel);
}

TEST_F(WykazTest, Mode5RefusesOkWithoutMarksAndAsksTheListWithOne) {
  auto okno = Okno(5);
  EXPECT_EQ(Pokaz(okno.get(),
                  [&](TFmWykTest* o) {
                    EXPECT_FALSE(o->Przycisk("OK")->GetEnabled());
                    PressKey(o, VK_F2);
                    EXPECT_EQ(o->GetModalResult(), mrNone);
                    // With OK disabled F2 stops at the window, and the list is not asked.
                    EXPECT_TRUE(zdarzenia.empty());

                    // Enter on a row marks only it; OK then takes Enter.
                    o->AktywujWiersz(2, false);
                    // A mark is a pair of numbers; in this list the first is -1 and the second is
                    // the row's id. Index 2 is Mąka, hence 17.
                    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 17}}));
                    EXPECT_TRUE(o->Przycisk("OK")->GetEnabled());
                    EXPECT_EQ(o->Przycisk("OK")->GetShortCutText(), "F2, Enter");
                    // The list refuses: the window stays.
                    lista->Akceptuj = false;
                    PressKey(o, VK_F2);
                    EXPECT_EQ(o->GetModalResult(), mrNone);
                    lista->Akceptuj = true;
                    PressKey(o, VK_F2);
                  }),
            mrOk);
  // Two questions with one mark each: the refused one and the accepted one. The mark outlives the
  // refusal, so the person can simply try again.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"ZatwierdzWybor 1", "ZatwierdzWybor 1"}));
}

TEST_F(WykazTest, Mode5DelUnmarksEverythingAndDeletesNothingInsMarksEverything) {
  // Both are offered on purpose. In other modes the same keys would delete and add elements; in
  // mode 5 they must work on the marks even so.
  oferta.usuwanie = oferta.dodawanie = true;
  auto okno = Okno(5);
  EXPECT_EQ(Pokaz(okno.get(),
                  [&](TFmWykTest* o) {
                    PressKey(o, VK_INSERT);
                    EXPECT_EQ(o->Zaznaczone->GetCount(), 3);
                    EXPECT_TRUE(o->Przycisk("OK")->GetEnabled());
                    PressKey(o, VK_DELETE);
                    EXPECT_TRUE(o->Zaznaczone->GetIsEmpty());
                    EXPECT_FALSE(o->Przycisk("OK")->GetEnabled());
                    PressKey(o, VK_ESCAPE);
                  }),
            mrCancel);
  // UsunElement only records, so the row counts below would not show a deletion; this list of
  // events does. The counts show that Ins added no row.
  EXPECT_TRUE(zdarzenia.empty()) << "nothing deleted";
  EXPECT_EQ(Liczba("select count(*) from TestElem"), 3);
  EXPECT_EQ(lista->GetIlosc(), 3);
}

TEST_F(WykazTest, Mode5PickOneHidesInsAndDelAndASecondEnterConfirms) {
  oferta.zaznaczanieJednego = true;
  auto okno = Okno(5);
  EXPECT_EQ(Pokaz(okno.get(),
                  [&](TFmWykTest* o) {
                    EXPECT_FALSE(o->Przycisk("Ins")->GetVisible());
                    EXPECT_FALSE(o->Przycisk("Del")->GetVisible());
                    // This mark goes straight into the set. Activating row 1 (Groch, id 4) must
                    // then replace it, not add to it, and leave the window open; activating the
                    // same marked row again confirms the choice.
                    o->Zaznaczone->Add(-1, 9);
                    o->AktywujWiersz(1, false);
                    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}}));
                    EXPECT_EQ(o->GetModalResult(), mrNone);
                    o->AktywujWiersz(1, false);
                  }),
            mrOk);
}

// Marks of rows that the filter or a refresh hides stay, the marking keys
// touch the rows shown only, and the caption counts every mark.
TEST_F(WykazTest, Mode5KeepsTheMarksTheFilterHidesAndCountsThemInTheCaption) {
  // The captions follow the marks. At the start 4 and 99 are marked and 99 is not shown: 2, hidden
  // 1. Marking 17 gives 3, hidden 1. Filtering out 4 leaves two rows and makes it 3, hidden 2. Del
  // removes the mark of 17, and Ins marks 9 and 17: 4, hidden 2.
  TVelSetOfIntegers idy;
  idy.Add(4);
  idy.Add(99);  // not in the list at all
  std::vector<std::string> tytuly;
  script.OnModal([&](TCustomForm* f) {
    auto* o = static_cast<TFmWykTest*>(f);
    tytuly.push_back(o->GetCaption());
    ASSERT_TRUE(lista->Znajdz(17, -1));
    o->ZaznaczBiezacy(true);
    // The mark is set on the current row first; this call then lets the window react to it, so the
    // caption read next already counts it.
    o->PoZmianieZaznaczenia(false);
    tytuly.push_back(o->GetCaption());
    lista->Ukryty = 4;
    // Changing Ukryty alone does nothing: the filter gets into the query with this refresh.
    PressKey(o, VK_F8);
    tytuly.push_back(o->GetCaption());
    PressKey(o, VK_DELETE);
    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}, {-1, 99}}));
    // No row on the screen is marked now, yet the two hidden marks are enough to keep OK
    // available.
    EXPECT_TRUE(o->Przycisk("OK")->GetEnabled());
    PressKey(o, VK_INSERT);
    tytuly.push_back(o->GetCaption());
    PressKey(o, VK_F2);
  });
  EXPECT_TRUE(lista->WybierzWiele(&idy, false));
  EXPECT_EQ(Elementy(idy), (std::vector<int>{4, 9, 17, 99}));
  EXPECT_EQ(tytuly, (std::vector<std::string>{"Towary (3) / zaznaczono: 2, w tym niewidocznych: 1",
                                              "Towary (3) / zaznaczono: 3, w tym niewidocznych: 1",
                                              "Towary (2) / zaznaczono: 3, w tym niewidocznych: 2",
                                              "Towary (2) / zaznaczono: 4, w tym niewidocznych: 2"}));

  // Nothing hidden: the caption is the window's own.
  lista->Ukryty = -1;
  // With the row shown again and no marks passed in, there is nothing to report, so the caption
  // must have no part about marks.
  idy.Clear();
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(f->GetCaption(), "Towary (3)");
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(lista->WybierzWiele(&idy, true));
}

// With one mark allowed, marking a row shown replaces a hidden mark.
TEST_F(WykazTest, Mode5PickOneReplacesAHiddenMark) {
  oferta.zaznaczanieJednego = true;
  TVelSetOfIntegers idy;
  idy.Add(4);
  // Set before the list opens its window, so the mark of 4 is hidden from the start. Two rows
  // remain: Cukier (9) at index 0 and Mąka (17) at index 1.
  lista->Ukryty = 4;
  script.OnModal([&](TCustomForm* f) {
    auto* o = static_cast<TFmWykTest*>(f);
    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}}));
    // A refresh must not drop the hidden mark, even where a single mark is allowed; only a new
    // choice may replace it.
    PressKey(o, VK_F8);
    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}}));
    o->AktywujWiersz(0, false);
    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 9}}));
    // One row is marked, but it is visible, so the caption has no part about marks.
    EXPECT_EQ(o->GetCaption(), "Towary (2)");
    o->AktywujWiersz(0, false);
  });
  EXPECT_TRUE(lista->WybierzWiele(&idy, false));
  EXPECT_EQ(Elementy(idy), (std::vector<int>{9}));
}

// ---------------------------------------------------------------- element actions

TEST_F(WykazTest, AnAddedElementIsCurrentAfterTheRefresh) {
  oferta.dodawanie = true;
  auto okno = Okno(0);
  script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
  EXPECT_EQ(Pokaz(okno.get(),
                  [&](TFmWykTest* o) {
                    // Starting from the last row, the list can end at index 0 only by moving to
                    // the added element.
                    lista->UstawIndeks(2);
                    // Registered before Ins is pressed, because that key press returns only after
                    // the edit form has closed. The handler runs nested in the turn of the list
                    // window.
                    script.OnModal([](TCustomForm* f) {
                      auto* e = static_cast<TDmWykElem*>(static_cast<TFmTRVFormularzElementu*>(f)->Element);
                      EXPECT_TRUE(e->CzyNowy());
                      e->Pole("Nazwa")->SetAsString("Agrest");
                      e->Pole("Ilosc")->SetAsInteger(3);
                      PressKey(f, VK_F2);
                    });
                    PressKey(o, VK_INSERT);
                    // The new row sorts first, and is current.
                    EXPECT_EQ(lista->GetIlosc(), 4);
                    EXPECT_EQ(lista->GetId(), 57);
                    EXPECT_EQ(lista->GetIndeks(), 0);
                    EXPECT_EQ(o->GetCaption(), "Towary (4)");
                    PressKey(o, VK_ESCAPE);
                  }),
            mrCancel);
  EXPECT_EQ(lista->OstatniDodanyId, 57);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"PoDodaniu 57"}));
  // Adding takes the window's busy guard; a count of zero shows that it was given back as often as
  // it was taken.
  EXPECT_EQ(okno->LicznikZajetosci, 0);
}

TEST_F(WykazTest, ACloneCopiesTheCurrentElementAndACancelledFormChangesNothing) {
  oferta.klonowanie = oferta.dodawanie = true;
  // Another id than the default, so that the row found later is surely the clone saved by this
  // test.
  TDmWykElem::NastepneId = 60;
  auto okno = Okno(0);
  script.AnswerBox(IDYES);
  Pokaz(okno.get(), [&](TFmWykTest* o) {
    ASSERT_TRUE(lista->Znajdz(17, -1));
    o->UstawStan();
    EXPECT_TRUE(o->Przycisk("Klonuj")->GetEnabled());
    script.OnModal([](TCustomForm* f) {
      auto* e = static_cast<TDmWykElem*>(static_cast<TFmTRVFormularzElementu*>(f)->Element);
      EXPECT_TRUE(e->CzyNowy());
      // The form opens with the name of Mąka, copied by UtworzElement. Only the name is changed
      // here, so the quantity of 1 checked below must have been copied too.
      EXPECT_EQ(e->Pole("Nazwa")->GetAsString(), "Mąka");
      e->Pole("Nazwa")->SetAsString("Mąka razowa");
      PressKey(f, VK_F2);
    });
    PressKey(o, VK_INSERT, TShiftState{ssCtrl});
    EXPECT_EQ(lista->GetId(), 60);
    EXPECT_EQ(lista->Query->FieldByName("Ilosc")->GetAsInteger(), 1);

    // Details of the current row, left without saving: no refresh.
    zdarzenia.clear();
    // This handler serves the details form, opened by F7 on the clone that is now current.
    script.OnModal([](TCustomForm* f) {
      EXPECT_EQ(static_cast<TFmTRVFormularzElementu*>(f)->Element->GetId(), 60);
      PressKey(f, VK_ESCAPE);
    });
    lista->PozycjaKlucz2 = 4;  // would move a refresh
    PressKey(o, VK_F7);
    // A refresh would have gone to row 4 because of the key set above; still being on 60 shows
    // that none took place. The key is then put back so that it cannot steer a later refresh.
    EXPECT_EQ(lista->GetId(), 60);
    lista->PozycjaKlucz2 = -1;
    PressKey(o, VK_ESCAPE);
  });
  // The events were cleared after the clone was saved, so this covers the details form alone.
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{}));
  EXPECT_EQ(Liczba("select count(*) from TestElem"), 4);
}

// ---------------------------------------------------------------- refresh

TEST_F(WykazTest, AFailingRefreshIsShownOnceAndTheWindowStays) {
  auto okno = Okno(1);
  EXPECT_EQ(Pokaz(okno.get(),
                  [&](TFmWykTest* o) {
                    // From here the query names a table that does not exist, so the next F8 fails.
                    lista->Zepsuta = true;
                    PressKey(o, VK_F8);
                    EXPECT_EQ(TakeExceptions().size(), 1u);
                    // Both counters must be back at zero although the refresh ended with an
                    // exception. A lock left behind would keep the table from redrawing or the
                    // window from working again.
                    EXPECT_EQ(lista->Query->GetUpdateCount(), 0);
                    EXPECT_EQ(o->LicznikZajetosci, 0);
                    // The failed refresh leaves no current row to pick, so OK goes off until a
                    // good refresh brings the rows back.
                    EXPECT_FALSE(o->Przycisk("OK")->GetEnabled());
                    lista->Zepsuta = false;
                    PressKey(o, VK_F8);
                    EXPECT_EQ(lista->GetIlosc(), 3);
                    EXPECT_TRUE(o->Przycisk("OK")->GetEnabled());
                    PressKey(o, VK_ESCAPE);
                  }),
            mrCancel);
}

TEST_F(WykazTest, AFailingRefreshKeepsTheMarksOfMode5) {
  auto okno = Okno(5);
  // With an empty choice allowed, OK would close the window even if the marks had been lost. The
  // "ZatwierdzWybor 3" at the end is therefore the proof that they were kept.
  okno->PustyWyborDozwolony = true;
  EXPECT_EQ(Pokaz(okno.get(),
                  [&](TFmWykTest* o) {
                    PressKey(o, VK_INSERT);
                    ASSERT_EQ(o->Zaznaczone->GetCount(), 3);
                    lista->Zepsuta = true;
                    PressKey(o, VK_F8);
                    EXPECT_EQ(TakeExceptions().size(), 1u);
                    // The person's marks are not lost with the list's rows.
                    EXPECT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}, {-1, 9}, {-1, 17}}));
                    lista->Zepsuta = false;
                    PressKey(o, VK_F8);
                    EXPECT_EQ(o->Zaznaczone->GetCount(), 3);
                    // The size is fixed before the check, so the picture does not depend on the
                    // size the window had before.
                    o->SetBounds(0, 0, 640, 300);
                    CheckWindow(o, "wykaz_zaznaczanie_po_bledzie");
                    PressKey(o, VK_F2);
                  }),
            mrOk);
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"ZatwierdzWybor 3"}));
}

// ---------------------------------------------------------------- busy guard

TEST_F(WykazTest, TheBusyGuardNestsForItsOwnerAndMakesOthersWait) {
  // The first argument says whether to wait, the second who is asking. Owner 0 takes the guard
  // twice, so the count is 2; owner 1 without waiting is refused at once, and its release changes
  // nothing.
  auto okno = Okno(0);
  EXPECT_TRUE(okno->Zajmij(false, 0));
  EXPECT_TRUE(okno->Zajmij(false, 0));
  EXPECT_FALSE(okno->Zajmij(false, 1));
  okno->Zwolnij(1);  // not the owner: nothing
  EXPECT_EQ(okno->LicznikZajetosci, 2);

  // Atomic, because the second thread writes it while this one reads it.
  std::atomic<bool> wzial{false};
  std::thread drugi([&] {
    okno->Zajmij(true, 1);
    wzial = true;
    okno->Zwolnij(1);
  });
  okno->Zwolnij(0);
  // Time for the second thread to take the guard wrongly after the first of two releases. If it
  // starts late the check still holds, since the guard is held once more.
  Sleep(120);
  EXPECT_FALSE(wzial) << "still held once";
  okno->Zwolnij(0);
  // Joined before the results are read: only then has the second thread also released the guard,
  // and it can no longer touch okno or wzial, which it uses by reference.
  drugi.join();
  EXPECT_TRUE(wzial);
  EXPECT_EQ(okno->LicznikZajetosci, 0);
}

// ---------------------------------------------------------------- printing

TEST_F(WykazTest, Mode5PrintsTheMarkedRowsOrTheWholeList) {
  oferta.drukowanie = true;
  auto okno = Okno(5);
  // Both cases write to the same file, and the whole content is compared, so the second export has
  // to replace the first.
  const std::string plik = tmp.File("towary.txt");
  const struct {
    int odpowiedz;
    std::vector<std::string> nazwy;
  } przypadki[] = {{IDYES, {"Cukier", "Mąka"}}, {IDNO, {"Cukier", "Groch", "Mąka"}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.odpowiedz);
    // Clears the boxes of the case before, so that exactly one question is counted for this one.
    script.Clear();
    Pokaz(okno.get(), [&](TFmWykTest* o) {
      o->Zaznaczone->Clear();
      // The marks are added as 17, then 9, but the rows are expected in list order: Cukier (9),
      // then Mąka (17).
      o->Zaznaczone->Add(-1, 17);
      o->Zaznaczone->Add(-1, 9);
      lista->UstawIndeks(1);
      o->UstawStan();
      EXPECT_TRUE(o->Przycisk("Drukuj")->GetEnabled());
      // The menu choice, the answer and the file name are all prepared before F4, because the
      // whole export runs inside that key press.
      script.ChoosePopup("Eksport do pliku TXT");
      script.AnswerBox(p.odpowiedz);
      script.AcceptFile(plik);
      PressKey(o, VK_F4);
      EXPECT_EQ(lista->GetIndeks(), 1) << "the current row stays";
      EXPECT_EQ(o->LicznikZajetosci, 0);
      PressKey(o, VK_ESCAPE);
    });
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Eksport listy");
    EXPECT_EQ(script.boxes[0].Text,
              "Lista zawiera elementów: 3\r\nZaznaczono elementów: 2\r\nCzy eksportować tylko zaznaczone ?\r\n"
              "[tak] - eksport tylko zaznaczonych\r\n[nie] - eksport całej listy\r\n[anuluj] - rezygnacja");
    // The file has the title, the column heading and the names. For the marked rows that is
    // "Towary", "Nazwa", "Cukier", "Mąka", each on its own line.
    std::string oczekiwany = "Towary\r\nNazwa\r\n";
    for (const auto& n : p.nazwy) oczekiwany += n + "\r\n";
    EXPECT_EQ(ReadFile(plik), oczekiwany + "\r\n");  // an empty summary line
  }
}

TEST_F(WykazTest, PrintingAnEmptyListAsksFirst) {
  oferta.drukowanie = true;
  lista->Pusta = true;
  auto okno = Okno(0);
  script.AnswerBox(IDNO);
  // Answering no leaves through EAbort, the VCL exception for a silent stop. The call is made
  // directly, so the exception reaches the test.
  EXPECT_THROW(okno->Drukuj(false, tcWydruk), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Lista jest pusta. Czy drukować ?");
  EXPECT_EQ(script.boxes[0].Caption, "Wydruk listy");
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  // The stop comes in the middle of the preparations, so the guard, the chosen rows and the scroll
  // lock are all checked to be undone.
  EXPECT_EQ(okno->LicznikZajetosci, 0);
  EXPECT_EQ(okno->WierszeDoWydruku, nullptr);
  EXPECT_EQ(lista->Query->GetScrollUpdateCount(), 0);
}

TEST_F(WykazTest, TheTemplatePrintGetsTheMarkedRows) {
  std::vector<int> wiersze;
  // Set before the window is made. This handler alone makes Drukuj visible, since
  // oferta.drukowanie stays false.
  lista->OnWydrukWgSzablonu = [&](TDmTRVListaElementow*, TVelSetOfIntegers* w) {
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < w->GetCount(); ++i) wiersze.push_back(w->GetValues(i));
  };
  auto okno = Okno(5);
  okno->Zaznaczone->Add(-1, 4);
  okno->UstawStan();
  EXPECT_TRUE(okno->Przycisk("Drukuj")->GetVisible());
  script.AnswerBox(IDYES);
  script.ChoosePopup("Wydruk wg szablonu");
  okno->PokazMenuDrukowania(okno->Przycisk("Drukuj"));
  EXPECT_FALSE(okno->PMIDrukujDoPliku->GetEnabled()) << "the window has no table printout";
  EXPECT_TRUE(okno->PMIDrukujWgSzablonu->GetVisible());
  // The handler gets row indexes, not ids: the mark of id 4 is Groch, which stands at index 1.
  EXPECT_EQ(wiersze, (std::vector<int>{1}));
  EXPECT_EQ(script.boxes.at(0).Caption, "Wydruk listy");
}

// ---------------------------------------------------------------- row menu

TEST_F(WykazTest, TheRowMenuOffersWhatTheWindowAllows) {
  oferta.usuwanie = true;
  auto okno = Okno(0);
  script.ChoosePopup("Usuń");
  // The first argument is the row the menu is opened on. Index 2 is Mąka, so choosing "Usuń" acts
  // on id 17; without przywracanieOdDziesieciu this row may be deleted.
  okno->PokazMenu(2, 10, 10);
  EXPECT_TRUE(okno->PMISzczegoly->GetEnabled());
  EXPECT_EQ(okno->PMISzczegoly->GetCaption(), "&Szczegóły");
  EXPECT_FALSE(okno->PMIDodaj->GetVisible());
  EXPECT_TRUE(okno->PMIUsun->GetVisible());
  EXPECT_FALSE(okno->PMIPrzywroc->GetVisible());
  EXPECT_EQ(zdarzenia, (std::vector<std::string>{"UsunElement 17"}));
  EXPECT_EQ(script.popups, (std::vector<std::string>{"PopMen"}));
}

// Marking every row of a list sorted by name, whose ids come in no order:
// 80,000 rows cost about four times 20,000 (10 to 19 times when each mark
// went into the sorted set alone). Inverting and unmarking the rows shown
// grow about alike. The two lists' windows take turns, each operation
// timed in the thread's processor time; the ratio of each turn's pair is
// taken, and the middle one of fifteen turns, so the machine's other work
// weighs on both sizes alike and a turn it slowed counts for nothing.
TEST_F(WykazTest, MarkingManyRowsGrowsWithTheRows) {
  auto* sqlite = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  // Processor time of this thread in seconds; waiting and the work of other threads do not count.
  auto procesor = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  // The list stands before the window on purpose: members are destroyed in reverse order, so the
  // window goes before the list it works on.
  struct Rozmiar {
    int wierszy;
    TDataModulePtr<TDmWykLista> lista;
    std::unique_ptr<TFmWykTest> okno;
    std::vector<double> zaznacz, odznacz, odwroc;
  };
  std::vector<Rozmiar> rozmiary;
  for (int wierszy : {20000, 80000}) {
    const std::string tabela = "TestElem" + std::to_string(wierszy);
    // The ids run from 1 to the row count. 7919 has no common factor with either count, so the
    // names are all different but shuffled against the ids: with 20,000 rows id 1 is "Towar 7919"
    // and id 3 is "Towar 3757" (23757 - 20000).
    sqlite->ExecuteNative("create table " + tabela + " (ElemId integer primary key, Nazwa text collate PL not null, "
                          "Ilosc integer); with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
                          std::to_string(wierszy) + ") insert into " + tabela + " select i, 'Towar ' || ((i * 7919) % " +
                          std::to_string(wierszy) + "), 1 from n;");
    Rozmiar r{wierszy, MakeDataModule<TDmWykLista>(nullptr, wykazy.get()), nullptr, {}, {}, {}};
    // Has to be set before Inicjuj, whose refresh reads the table's name.
    r.lista->Tabela = tabela;
    r.okno.reset(static_cast<TFmWykTest*>(r.lista->UtworzWykaz(5)));
    r.okno->Inicjuj(true);
    // Lets the mark of an id outside the list survive the operations below, as their checks
    // expect.
    r.okno->ZachowajUkryteZaznaczenia = true;
    ASSERT_EQ(r.lista->GetIlosc(), wierszy);
    // References into the vector are taken only after both sizes are in it, because adding an
    // element may move the others. The windows and lists are held by pointer, so their own
    // addresses do not change.
    rozmiary.push_back(std::move(r));
  }
  // The key marks them all; a mark the list does not show stays through
  // every operation.
  Rozmiar& duzy = rozmiary[1];
  Pokaz(duzy.okno.get(), [&](TFmWykTest* o) {
    PressKey(o, VK_INSERT);
    EXPECT_EQ(o->Zaznaczone->GetCount(), 80000);
    o->SetModalResult(mrCancel);
  });
  // Adds one time per call. Both sizes are measured once in each turn, so equal positions in their
  // vectors belong to the same turn, which stosunek relies on.
  auto czas = [&](std::vector<double>& czasy, const std::function<void()>& f) {
    const double t0 = procesor();
    f();
    czasy.push_back(procesor() - t0);
  };
  // The middle of the turns' ratios of the large list to the small one.
  auto stosunek = [](const std::vector<double>& duze, const std::vector<double>& male) {
    std::vector<double> r;
    // The lower limit on the divisor prevents a division by zero if the clock shows no time for
    // the small list.
    for (size_t i = 0; i < duze.size() && i < male.size(); ++i) r.push_back(duze[i] / std::max(male[i], 1e-9));
    std::sort(r.begin(), r.end());
    // After sorting, the middle of fifteen is index 7. A few slowed turns end up at the edges: of
    // 3.9, 4.1 and 12 the result is 4.1.
    return r.empty() ? 0.0 : r[r.size() / 2];
  };
  for (int tura = 0; tura < 15; ++tura) {
    for (Rozmiar& r : rozmiary) {
      TFmWykTest* o = r.okno.get();
      o->OdznaczWszystkie();
      // An id one above the highest, so no row shows it. From the second turn on it is already
      // marked; a set takes it once, which the count below confirms.
      o->Zaznaczone->Add(-1, r.wierszy + 1);
      czas(r.zaznacz, [o] { o->ZaznaczWszystkie(); });
      ASSERT_EQ(o->Zaznaczone->GetCount(), r.wierszy + 1);
      czas(r.odwroc, [o] { o->OdwrocZaznaczenie(); });
      // Inverting a fully marked list leaves no shown row marked, while the hidden mark is not
      // touched.
      ASSERT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, r.wierszy + 1}}));
      // Not timed: it marks all the rows again, so that the unmarking measured next has the full
      // number to remove.
      o->OdwrocZaznaczenie();
      czas(r.odznacz, [o] { o->OdznaczWszystkie(); });
      ASSERT_EQ(Pary(*o->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, r.wierszy + 1}}));
    }
  }
  const Rozmiar& maly = rozmiary[0];
  // Four times the rows cost 4 times as much if the work grows with the rows, and about 4.6 times
  // if sorting dominates. Work growing with the square would give 16, so 5 separates the two and
  // leaves some room for noise.
  EXPECT_LE(stosunek(duzy.zaznacz, maly.zaznacz), 5.0);
  EXPECT_LE(stosunek(duzy.odznacz, maly.odznacz), 5.0);
  EXPECT_LE(stosunek(duzy.odwroc, maly.odwroc), 5.0);
}

}  // namespace
