/*
 * Exercises the list class TDmTRVListaElementow and its window over a three-row table: refreshing,
 * keys, elements kept per row, id sets as text and on the clipboard, and picking in modal windows.
 * The test list supplies the SQL, logs its hooks in Zdarzenia and carries the switches that its
 * window reads, so a test steers the window through the list. For a modal call the test first
 * queues a script.OnModal handler, which plays the user and sets the modal result. Two global
 * counters, reset before each test, show whether elements and windows are freed.
 */
#include "context/Dwykazy.h"
#include "tests/support/TestDb.h"
#include "framework/Dtrvelem.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/framework/ElementyTestSupport.h"
#include "tests/support/BazaUiTest.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Clipbrd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using trvtest::DodajPolaTestElem;
using trvtest::Elementy;
using trvtest::kTrzyElementy;
using trvtest::Pary;

namespace {

// Elements alive now and list windows freed so far.
int zyweElementy = 0;
// Counted in the window's destructor, because the selection methods free their window before they
// return and the test has no pointer left to check.
int zwolnioneOkna = 0;

class TDmTestElem : public TDmTRVElement {
public:
  TDmTestElem(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
    DodajPolaTestElem(Query);
    ++zyweElementy;
  }
  ~TDmTestElem() override { --zyweElementy; }

  TFmTRVFormularzElementu* UtworzFormularz() override { return nullptr; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ElemId"; }

protected:
  void PrzygotujOdczyt(int id) override {
    Query->GetSQL()->SetText("select ElemId, Nazwa, Ilosc from TestElem where ElemId = " + IntToStr(id));
  }
  // Does nothing, so an element of a row without a key keeps blank fields. Dodaj and Popraw are
  // stubs too, as these tests do not save elements.
  void Inicjuj(bool, int) override {}
  int Dodaj() override { return -1; }
  void Popraw(int) override {}
};

// Goods over table TestElem, by name, with at least Prog pieces; a refresh
// that finds nothing drops the threshold and runs again.
class TDmTestLista : public TDmTRVListaElementow {
public:
  TDmTestLista(TComponent* owner, TDmTRVWDWykazy* wykazy, bool bezCache, int maxWierszy)
      : TDmTRVListaElementow(owner, wykazy, bezCache) {
    DodajPolaTestElem(Query);
    // Set before the list is first opened. With 0 the three rows all come through; with 2 the
    // refresh stops at two.
    MaxWierszy = maxWierszy;
  }

  // Answers true for a known column and rewrites pole in its exact spelling, so "elemid" comes
  // back as "ElemId". An unknown name leaves pole as it was.
  bool CzyPoleSortowania(AnsiString& pole) override {
    for (const char* nazwa : {"Nazwa", "ElemId"})
      if (TMField::IsTheSameName(pole, nazwa)) {
        pole = nazwa;
        return true;
      }
    return false;
  }
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  // Logs the threshold in use, plus "pierwsze" while WTrakcieOdswiezania is set. Zepsuty selects
  // from a table that does not exist, which makes the refresh fail in the database. The order is
  // by name whatever Sortowanie holds.
  void PrzygotujSQL() override {
    Zdarzenia.push_back("PrzygotujSQL " + IntToStr(Prog) + (WTrakcieOdswiezania ? " pierwsze" : ""));
    Query->GetSQL()->SetText(Zepsuty ? "select ElemId from Brak"
                                     : "select ElemId, Nazwa, Ilosc from TestElem where Ilosc >= " + IntToStr(Prog) +
                                           " order by Nazwa");
  }
  void GetNazweListy(AnsiString& nazwa) override { nazwa = "Towary"; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ElemId"; }
  void GetOpis(AnsiString& opis) override { opis = Query->FieldByName("Nazwa")->GetAsString(); }
  // Copies the name and quantity but not ElemId; the key of a row added by DodajWiersz is set
  // outside this method.
  void KopiujZElementu(TDmTRVElement* element) override {
    Query->FieldByName("Nazwa")->SetAsString(element->Query->FieldByName("Nazwa")->GetAsString());
    Query->FieldByName("Ilosc")->SetAsInteger(element->Query->FieldByName("Ilosc")->GetAsInteger());
  }
  void PrzedOtwarciem(bool pelne) override { Zdarzenia.push_back(std::string("PrzedOtwarciem ") + (pelne ? "1" : "0")); }
  // Dropping Prog to 0 is what ends the repetition: a second empty result finds Prog > 0 false and
  // answers false. An open with pelne false does not ask for a repeat.
  bool CzyPowtorzyc(bool pelne) override {
    Zdarzenia.push_back(std::string("CzyPowtorzyc ") + (pelne ? "1" : "0"));
    if (pelne && GetIlosc() == 0 && Prog > 0) {
      Prog = 0;
      return true;
    }
    return false;
  }
  // The element gets no owner, so it lives until the list frees it; the fixture's TearDown counts
  // on that.
  TDmTRVElement* UtworzElement(TDmTRVElement*) override {
    if (BladTworzenia) throw Exception("Brak pamięci");
    return CreateDataModule<TDmTestElem>(nullptr, Wykazy);
  }
  void UsunElement(int) override {}
  void PrzywrocElement(int) override {}

  std::vector<std::string> Zdarzenia;
  int Prog = 0;
  bool Zepsuty = false;
  bool BladTworzenia = false;
  // What the windows of this list do.
  bool MaWykaz = true;
  bool ZaznaczanieJednego = false;
  bool Zaznaczanie = true;
  bool BladZapisuUstawien = false;
  // Kept in the list and not in the window, since the window is gone when the test looks.
  std::vector<std::string> ZapisaneUstawienia;
};

class TFmTestWykaz : public TFmTRVWykazElementow {
public:
  using TFmTRVWykazElementow::TFmTRVWykazElementow;
  ~TFmTestWykaz() override { ++zwolnioneOkna; }

  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "TestWykaz"; }
  void GetIkony(int& obraz, int& maska) override { obraz = maska = -1; }
  void UstawTytul(bool pelny) override {
    SetCaption(pelny ? "Towary (" + IntToStr(Lista->GetIlosc()) + ")" : "Towary");
  }
  // The key is recorded before the throw, so the call is visible even when saving fails.
  void ZapiszUstawieniaDod(AnsiString klucz) override {
    Moja()->ZapisaneUstawienia.push_back(klucz);
    if (Moja()->BladZapisuUstawien) throw Exception("Rejestr niedostępny");
  }
  bool CzyZaznaczanie() override { return Moja()->Zaznaczanie; }
  bool CzyZaznaczanieJednego() override { return Moja()->ZaznaczanieJednego; }
  AnsiString GetNapisWszystko() const { return NapisWszystko; }

private:
  // The cast holds because these windows are made only by TDmTestLista::UtworzWykaz, which passes
  // itself as the list.
  TDmTestLista* Moja() { return static_cast<TDmTestLista*>(Lista); }
};

// Defined down here because it needs the complete TFmTestWykaz. The caller owns the window; null
// stands for a list that has none.
TFmTRVWykazElementow* TDmTestLista::UtworzWykaz(std::uint8_t tryb) {
  return MaWykaz ? new TFmTestWykaz(nullptr, this, tryb) : nullptr;
}

// Runs f and answers the ETRVWDError it raised (code 0: none).
struct Blad {
  int kod = 0;
  std::string tekst;
  // The wrapped failure: its code when it is coded (-1: none), its text.
  int kodWewnetrznego = -1;
  std::string opisWewnetrznego;
};
// Only ETRVWDError is caught; other exceptions pass through and fail the test. An inner error
// without a code leaves kodWewnetrznego at -1 and is told by its text alone.
Blad BladWD(const std::function<void()>& f) {
  Blad b;
  try {
    f();
  } catch (const ETRVWDError& e) {
    b.kod = e.GetKod();
    b.tekst = e.TekstDodatkowy;
    if (auto w = dynamic_cast<const ETRVWDError*>(e.Inner())) b.kodWewnetrznego = w->GetKod();
    b.opisWewnetrznego = e.InnerText();
  }
  return b;
}

// A slow refresh shows its progress window; the person only waits there.
class ListaTest : public trvtest::BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    Natywnie(kTrzyElementy);
    // The counters are globals, so values left by an earlier test must be dropped before the list
    // is made.
    zyweElementy = 0;
    zwolnioneOkna = 0;
    UtworzWykazy();
    lista = MakeDataModule<TDmTestLista>(nullptr, wykazy.get(), false, 0);
  }
  void TearDown() override {
    // The list goes before the count is checked, because elements of its rows may live until then.
    lista.reset();
    EXPECT_EQ(zyweElementy, 0) << "the list frees the elements of its rows";
    BazaUiTest::TearDown();
  }

  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }
  // The list refreshed: Cukier (9), Groch (4), Mąka (17).
  void Otworz() {
    // A failed ASSERT leaves only this helper; the calling test would go on.
    lista->Odswiez();
    ASSERT_EQ(lista->GetIlosc(), 3);
  }
  // Gives the test a window it can drive directly, without a modal call.
  std::unique_ptr<TFmTRVWykazElementow> Okno(std::uint8_t tryb) {
    return std::unique_ptr<TFmTRVWykazElementow>(lista->UtworzWykaz(tryb));
  }

  TDataModulePtr<TDmTestLista> lista;
};

// ---------------------------------------------------------------- rows and keys

TEST_F(ListaTest, ANewListIsOpenWithNoRows) {
  EXPECT_TRUE(lista->Query->GetActive());
  EXPECT_EQ(lista->GetIlosc(), 0);
  EXPECT_EQ(lista->GetIndeks(), -1);
  EXPECT_EQ(lista->GetId(), -1);
  EXPECT_TRUE(lista->CzyIdPuste());
  ASSERT_NE(lista->PoleId, nullptr);
  EXPECT_EQ(lista->PoleId->GetName(), "ElemId");
  int k1 = 0, k2 = 0;
  EXPECT_FALSE(lista->GetKlucz(k1, k2));
  EXPECT_EQ(k1, -1);
  EXPECT_EQ(k2, -1);
  // PrzygotujSQL is missing from the log, so the first open yields its empty result without the
  // real query, and the hooks get pelne as false.
  EXPECT_EQ(lista->Zdarzenia, (std::vector<std::string>{"PrzedOtwarciem 0", "CzyPowtorzyc 0"}));

  // On an empty list -1 is the current index and is accepted; once there are rows it raises 2003
  // like other indexes out of range.
  EXPECT_NO_THROW(lista->UstawIndeks(-1));
  const Blad b = BladWD([&] { lista->UstawIndeks(0); });
  EXPECT_EQ(b.kod, 2003);
  EXPECT_EQ(b.tekst, "0");
  EXPECT_FALSE(lista->Znajdz(4, -1));
}

TEST_F(ListaTest, RefreshRepeatsWhileTheListAsks) {
  std::vector<std::string> po;
  lista->OnPoOdswiezeniu = [&](TDmTRVListaElementow* l, bool pelne) {
    EXPECT_EQ(l, lista.get());
    po.push_back(pelne ? "pelne" : "puste");
  };
  lista->Zdarzenia.clear();
  lista->Prog = 100;  // nothing has that many: the list widens its filter
  lista->Odswiez();
  EXPECT_EQ(lista->Zdarzenia,
            (std::vector<std::string>{"PrzygotujSQL 100", "PrzedOtwarciem 1", "CzyPowtorzyc 1", "PrzygotujSQL 0",
                                      "PrzedOtwarciem 1", "CzyPowtorzyc 1"}));
  // The event fires once per Odswiez, after the last pass, although the query ran twice.
  EXPECT_EQ(po, (std::vector<std::string>{"pelne"}));
  EXPECT_EQ(lista->GetIlosc(), 3);
  EXPECT_EQ(lista->GetIndeks(), 0);
  EXPECT_EQ(lista->GetId(), 9);
}

TEST_F(ListaTest, ThePrepareEventReplacesThePrepareStep) {
  lista->OnPrzygotujSQL = [&](TDmTRVListaElementow* l, TKMQuery* q) {
    EXPECT_EQ(q, l->Query);
    q->GetSQL()->SetText("select ElemId, Nazwa, Ilosc from TestElem where ElemId = 17");
  };
  lista->Zdarzenia.clear();
  lista->Odswiez();
  EXPECT_EQ(lista->GetIlosc(), 1);
  EXPECT_EQ(lista->GetId(), 17);
  // The log has no PrzygotujSQL entry, so a set event takes the place of the virtual method; the
  // other two hooks still run.
  EXPECT_EQ(lista->Zdarzenia, (std::vector<std::string>{"PrzedOtwarciem 1", "CzyPowtorzyc 1"}));
}

TEST_F(ListaTest, TheRowLimitOfTheFirstOpenHoldsForRefreshes) {
  // Passing true for bezCache also turns cached updates off, while the fixture's list, made with
  // false, has them on.
  auto krotka = MakeDataModule<TDmTestLista>(nullptr, wykazy.get(), true, 2);
  krotka->Odswiez();
  EXPECT_EQ(krotka->GetIlosc(), 2);
  EXPECT_FALSE(krotka->Query->GetCachedUpdates());
  EXPECT_TRUE(lista->Query->GetCachedUpdates());
}

TEST_F(ListaTest, AFailingRefreshRaisesTheDatabaseError) {
  lista->Zepsuty = true;
  EXPECT_THROW(lista->Odswiez(), std::exception);
  // After the failure the list still answers, as an empty one.
  EXPECT_EQ(lista->GetIlosc(), 0);
  EXPECT_EQ(lista->GetId(), -1);
}

TEST_F(ListaTest, IndexesOutsideTheRowsRaise2003) {
  Otworz();
  // The valid indexes are 0 to 2, so 3 is the first one past the end. The error text carries the
  // refused index.
  for (int n : {3, -1, 100}) {
    SCOPED_TRACE(n);
    const Blad b = BladWD([&] { lista->UstawIndeks(n); });
    EXPECT_EQ(b.kod, 2003);
    EXPECT_EQ(b.tekst, IntToStr(n));
  }
  lista->UstawIndeks(2);
  EXPECT_EQ(lista->GetIndeks(), 2);
  EXPECT_EQ(lista->GetId(), 17);
  AnsiString opis;
  // The event gets the text already built by GetOpis and may extend it.
  lista->OnOpis = [](TDmTRVListaElementow*, AnsiString& o) { o += " (worek)"; };
  lista->GetOpisPelny(opis);
  EXPECT_EQ(opis, "Mąka (worek)");
}

// In a pair the first number is the qualifier and the second the id. Negative qualifiers all mean
// "none", so (-1, 5) equals (-7, 5), but "none" differs from 3. A negative id equals nothing, not
// even itself: (3, -2) against (3, -2) is false. Id 0 is an ordinary key.
TEST(KluczeRowne, ComparesKeyPairs) {
  const struct {
    int a1, a2, b1, b2;
    bool rowne;
  } przypadki[] = {
      {-1, 5, -7, 5, true}, {2, 5, 3, 5, false}, {-1, -1, -1, -1, false}, {3, 5, 3, 5, true},
      {-1, 5, 3, 5, false}, {-1, 5, -1, 6, false}, {3, 0, 3, 0, true},    {3, -2, 3, -2, false},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(KluczeRowne(p.a1, p.a2, p.b1, p.b2), p.rowne) << p.a1 << "," << p.a2 << " " << p.b1 << "," << p.b2;
}

TEST_F(ListaTest, ZnajdzGoesToTheKeyOrLeavesTheLastRow) {
  Otworz();
  EXPECT_TRUE(lista->Znajdz(4, -1));
  EXPECT_EQ(lista->GetIndeks(), 1);
  // The argument order differs: CzyBiezacyKlucz takes the qualifier first, Znajdz the id first.
  EXPECT_TRUE(lista->CzyBiezacyKlucz(-1, 4));
  EXPECT_TRUE(lista->Znajdz(4, -5));  // any negative qualifier is "none"
  EXPECT_EQ(lista->GetIndeks(), 1);

  // Moving to row 0 first makes the effect of a failed search visible: the position ends on the
  // last row, not where it was.
  lista->UstawIndeks(0);
  EXPECT_FALSE(lista->Znajdz(99, -1));
  EXPECT_EQ(lista->GetIndeks(), 2);
  lista->UstawIndeks(0);
  EXPECT_FALSE(lista->Znajdz(4, 3));  // a qualified key is not the list's (-1, id)
  EXPECT_EQ(lista->GetIndeks(), 2);
}

TEST_F(ListaTest, GetIdyGivesTheKeysOfTheRows) {
  Otworz();
  // The blank row has no key, so four rows give three ids. The 55 put in beforehand is gone, so
  // GetIdy empties the set first.
  lista->DodajPustyWiersz();
  TVelSetOfIntegers idy;
  idy.Add(55);
  EXPECT_EQ(lista->GetIdy(&idy), 3);
  EXPECT_EQ(Elementy(idy), (std::vector<int>{4, 9, 17}));
}

// The steps build on each other: an unknown column keeps the sorting in force, so "Cena" leaves
// "Nazwa" in the third step and the empty string in the sixth. Blank text clears the sorting, and
// spaces around a name are trimmed.
TEST_F(ListaTest, UstawSortowanieAcceptsKnownColumnsOnlyInTheirExactForm) {
  const struct {
    const char* pole;
    const char* wynik;
  } kroki[] = {
      {"  Nazwa ", "Nazwa"}, {"NAZWA", "Nazwa"}, {"Cena", "Nazwa"}, {"ElemId", "ElemId"}, {" ", ""}, {"Cena", ""},
      {" elemid", "ElemId"},
  };
  for (const auto& k : kroki) {
    lista->UstawSortowanie(k.pole);
    EXPECT_EQ(lista->Sortowanie, k.wynik) << "'" << k.pole << "'";
  }
  lista->UstawRosnaco(false);
  EXPECT_FALSE(lista->Rosnaco);
}

// ---------------------------------------------------------------- elements of rows

TEST_F(ListaTest, TheCurrentRowsElementIsMadeOnceAndFreedWithTheRow) {
  // Rows 1 and 2 each get an element, so two are alive. UsunWiersz frees the one of row 2, and
  // Odswiez frees the other along with the old rows. Pointers from ElementBiezacy are therefore
  // invalid after either call.
  Otworz();
  lista->UstawIndeks(1);
  TDmTRVElement* e = lista->ElementBiezacy();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->GetId(), 4);
  EXPECT_EQ(e->Query->FieldByName("Nazwa")->GetAsString(), "Groch");
  EXPECT_EQ(lista->ElementBiezacy(), e);
  lista->UstawIndeks(2);
  EXPECT_EQ(lista->ElementBiezacy()->GetId(), 17);
  EXPECT_EQ(zyweElementy, 2);

  lista->UsunWiersz();
  EXPECT_EQ(zyweElementy, 1);
  EXPECT_EQ(lista->GetIlosc(), 2);
  lista->Odswiez();
  EXPECT_EQ(zyweElementy, 0);
  lista->UstawIndeks(1);
  EXPECT_EQ(lista->ElementBiezacy()->GetId(), 4);
  EXPECT_EQ(zyweElementy, 1);  // the fixture checks that freeing the list frees it
}

TEST_F(ListaTest, ARowWithoutKeyGetsANewElement) {
  Otworz();
  // The return value is the new row's index, 3 after rows 0 to 2, and the list moves to it.
  EXPECT_EQ(lista->DodajPustyWiersz(), 3);
  EXPECT_TRUE(lista->CzyIdPuste());
  EXPECT_EQ(lista->GetId(), -1);
  EXPECT_TRUE(lista->ElementBiezacy()->CzyNowy());
}

TEST_F(ListaTest, AnElementThatCannotBeMadeRaises2004WithTheCause) {
  Otworz();
  // Loading fails: the row's id is not in the table.
  lista->DodajPustyWiersz();
  lista->UstawId(99);
  Blad b = BladWD([&] { lista->ElementBiezacy(); });
  EXPECT_EQ(b.kod, 2004);
  EXPECT_EQ(b.tekst, "");
  // The outer 2004 wraps the load's own 2001. The element whose load failed is freed, and the row
  // keeps a null data pointer instead of a dangling one.
  EXPECT_EQ(b.kodWewnetrznego, 2001);
  EXPECT_EQ(zyweElementy, 0);
  EXPECT_EQ(lista->Query->GetData(), nullptr);

  // Creating fails.
  lista->UstawIndeks(0);
  lista->BladTworzenia = true;
  b = BladWD([&] { lista->ElementBiezacy(); });
  EXPECT_EQ(b.kod, 2004);
  EXPECT_EQ(b.opisWewnetrznego, "Brak pamięci");
}

TEST_F(ListaTest, AnEmptyListKeepsNoElement) {
  EXPECT_THROW(lista->ElementBiezacy(), std::exception);
  EXPECT_EQ(zyweElementy, 0);
}

TEST_F(ListaTest, DodajWierszCopiesTheRecordIntoANewRow) {
  Otworz();
  // The record is read through a temporary element, which is gone afterwards. Id 9 is now in two
  // rows, as nothing here refuses a duplicate. A missing id raises 2001 unwrapped and adds no row.
  lista->DodajWiersz(9);
  EXPECT_EQ(lista->GetIlosc(), 4);
  EXPECT_EQ(lista->GetIndeks(), 3);
  EXPECT_EQ(lista->GetId(), 9);
  EXPECT_EQ(lista->Query->FieldByName("Nazwa")->GetAsString(), "Cukier");
  EXPECT_EQ(lista->Query->FieldByName("Ilosc")->GetAsInteger(), 5);
  EXPECT_EQ(zyweElementy, 0);

  EXPECT_EQ(BladWD([&] { lista->DodajWiersz(99); }).kod, 2001);
  EXPECT_EQ(lista->GetIlosc(), 4);
  EXPECT_EQ(zyweElementy, 0);
}

// ---------------------------------------------------------------- id sets

TEST_F(ListaTest, CopyPutsTheHeaderTheKindAndTheIdsOnTheClipboard) {
  TVelSetOfIntegers idy;
  for (int id : {4, -2, 17}) idy.Add(id);
  lista->KopiujDoSchowka(&idy);
  // The first line marks the format, the second is the kind from GetNazweListy, and then comes one
  // id per line. The negative -2 is left out.
  EXPECT_EQ(Clipboard()->GetAsText(), "TRV7_Lista\r\nTowary\r\n4\r\n17\r\n");
  EXPECT_TRUE(lista->CzyMoznaWkleic());

  TVelSetOfIntegers wklejone;
  AnsiString komunikat = "x";
  EXPECT_TRUE(lista->WklejZeSchowka(&wklejone, komunikat));
  EXPECT_EQ(komunikat, "");
  EXPECT_EQ(Elementy(wklejone), (std::vector<int>{4, 17}));
}

TEST_F(ListaTest, PasteReadsListsOfThisKindOnly) {
  // Header and kind match regardless of case and surrounding spaces. Ids are read up to the first
  // line that is not a non-negative number: "worek" stops the first case before 9, and -1 stops
  // the third before 5. A list without ids is still valid.
  const struct {
    const char* tekst;
    bool wynik;
    std::vector<int> idy;
    const char* komunikat;
  } przypadki[] = {
      {"trv7_lista\r\ntowary\r\n4\r\nworek\r\n9\r\n", true, {4}, ""},
      {"  TRV7_Lista \r\n Towary \r\n", true, {}, ""},
      {"TRV7_Lista\nTowary\n3\n-1\n5", true, {3}, ""},
      {"TRV7_Lista\r\nKontrahenci\r\n4\r\n", false, {}, "Zły rodzaj danych"},
      {"TRV7_Lista\r\n", false, {}, "Zły format danych"},
      {"Lista\r\nTowary\r\n4\r\n", false, {}, "Zły format danych"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    Clipboard()->SetAsText(p.tekst);
    TVelSetOfIntegers idy;
    // The 77 must vanish in each case, so a refused paste empties the set as well.
    idy.Add(77);
    AnsiString komunikat;
    EXPECT_EQ(lista->WklejZeSchowka(&idy, komunikat), p.wynik);
    EXPECT_EQ(komunikat, p.komunikat);
    EXPECT_EQ(Elementy(idy), p.idy);
  }

  Clipboard()->Clear();
  EXPECT_FALSE(lista->CzyMoznaWkleic());
  TVelSetOfIntegers idy;
  AnsiString komunikat;
  EXPECT_FALSE(lista->WklejZeSchowka(&idy, komunikat));
  // With no usable text the message differs from the one for a wrong header.
  EXPECT_EQ(komunikat, "Schowek pusty lub zły format danych");
}

// Unlike the paste, the parser skips bad entries and reads on: "3; ;x;-1; 12 " gives 3 and 12. It
// answers true only when at least one id was found, and old contents such as 99 are dropped either
// way. Formatting leaves out negative ids and sorts the rest.
TEST(ListyIdow, ParseAndFormat) {
  const struct {
    const char* tekst;
    std::vector<int> idy;
  } przypadki[] = {
      {"3; ;x;-1; 12 ", {3, 12}}, {"", {}}, {"  ", {}}, {"7", {7}}, {";;0;", {0}}, {"5;5;2", {2, 5}}, {"1.5;+4", {4}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    TVelSetOfIntegers idy;
    idy.Add(99);
    EXPECT_EQ(ParsujListeIdow(&idy, p.tekst), !p.idy.empty());
    EXPECT_EQ(Elementy(idy), p.idy);
  }

  TVelSetOfIntegers idy;
  idy.Add(-1);
  EXPECT_EQ(FormatujListeIdow(&idy), "");
  idy.Clear();
  idy.Add(12);
  idy.Add(3);
  EXPECT_EQ(FormatujListeIdow(&idy), "3;12");
  idy.Add(-4);
  EXPECT_EQ(FormatujListeIdow(&idy), "3;12");
}

// ---------------------------------------------------------------- the window's refresh

TEST_F(ListaTest, ARefreshStaysOnTheKeyOfTheCurrentRow) {
  auto okno = Okno(1);
  okno->Inicjuj(true);
  EXPECT_EQ(okno->GetCaption(), "Towary (3)");
  ASSERT_TRUE(lista->Znajdz(4, -1));
  EXPECT_EQ(lista->GetIndeks(), 1);

  // Bób sorts before Cukier, so Groch moves from index 1 to 2. The refresh follows the key 4 and
  // not the index.
  Natywnie("insert into TestElem values (30, 'Bób', 1)");
  okno->Odswiez(true);
  EXPECT_EQ(lista->GetIlosc(), 4);
  EXPECT_EQ(lista->GetId(), 4);
  EXPECT_EQ(lista->GetIndeks(), 2);
  EXPECT_EQ(okno->GetCaption(), "Towary (4)");

  // A key left by the caller (a just added element) wins, once.
  lista->PozycjaKlucz2 = 17;
  okno->Odswiez(true);
  EXPECT_EQ(lista->GetId(), 17);
  EXPECT_EQ(lista->PozycjaKlucz1, -1);
  EXPECT_EQ(lista->PozycjaKlucz2, -1);

  // The current record is gone: the old index stays.
  lista->UstawIndeks(1);
  Natywnie("delete from TestElem where ElemId = 9");
  okno->Odswiez(true);
  EXPECT_EQ(lista->GetIndeks(), 1);
  EXPECT_EQ(lista->GetId(), 4);

  // A title given by the caller is trimmed and replaces the window's own caption, row count
  // included.
  lista->Tytul = "  Wybór towaru ";
  okno->Odswiez(true);
  EXPECT_EQ(okno->GetCaption(), "Wybór towaru");
}

// A mark whose key the refreshed rows lack stays; with one mark allowed the
// first mark found among the rows wins.
TEST_F(ListaTest, MarksSurviveARefreshAndMarksOfHiddenKeysStay) {
  for (bool jednego : {false, true}) {
    SCOPED_TRACE(jednego);
    lista->ZaznaczanieJednego = jednego;
    auto okno = Okno(5);
    okno->Inicjuj(true);
    // With one mark allowed, 4 wins although 17 was added first, because Groch comes before Mąka
    // in the rows; the hidden 99 is then dropped too.
    for (int id : {17, 4, 99}) okno->Zaznaczone->Add(-1, id);
    okno->Odswiez(true);
    // Rows in order: Cukier (9), Groch (4), Mąka (17).
    if (jednego)
      EXPECT_EQ(Pary(*okno->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}}));
    else
      EXPECT_EQ(Pary(*okno->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}, {-1, 17}, {-1, 99}}));
  }
}

TEST_F(ListaTest, PickSeveralModesSelectTheCurrentRow) {
  for (std::uint8_t tryb : {1, 3, 4}) {
    SCOPED_TRACE(tryb);
    auto okno = Okno(tryb);
    okno->Inicjuj(true);
    lista->UstawIndeks(2);
    okno->Odswiez(true);
    // Modes 3 and 4 bookmark the row the refresh ends on, here index 2; mode 1 bookmarks nothing.
    EXPECT_EQ(lista->Query->GetBookmark(2), tryb != 1);
    EXPECT_EQ(lista->Query->GetBookmarkCount(), tryb != 1 ? 1 : 0);
  }
}

TEST_F(ListaTest, AFailingFirstRefreshOpensTheWindowOnAnEmptyList) {
  lista->Zepsuty = true;
  auto okno = Okno(1);
  lista->Zdarzenia.clear();
  EXPECT_NO_THROW(okno->Inicjuj(true));
  // The suffix shows that WTrakcieOdswiezania was set during the window's first refresh. It must
  // be cleared again even though that refresh failed.
  EXPECT_EQ(lista->Zdarzenia.front(), "PrzygotujSQL 0 pierwsze");
  EXPECT_FALSE(lista->WTrakcieOdswiezania);
  EXPECT_TRUE(lista->Query->GetActive());
  EXPECT_EQ(lista->GetIlosc(), 0);
  // The error of the first refresh was shown to the user and not raised, which lets the window
  // open on an empty list.
  ASSERT_EQ(TakeExceptions().size(), 1u);

  // Later refreshes raise; the progress service has shown the error.
  EXPECT_THROW(okno->Odswiez(true), std::exception);
  // The update count is back at 0 in spite of the exception.
  EXPECT_EQ(lista->Query->GetUpdateCount(), 0);
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

// ---------------------------------------------------------------- selection

TEST_F(ListaTest, WybierzReturnsThePickedRow) {
  // A leftover value, to show that Wybierz resets it before the window appears.
  lista->OstatniDodanyId = 5;
  // The handler runs while the window is open, so its checks must be made here; the window is
  // freed before Wybierz returns.
  script.OnModal([&](TCustomForm* f) {
    auto* okno = dynamic_cast<TFmTRVWykazElementow*>(f);
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->Tryb, 1);
    EXPECT_EQ(lista->OstatniDodanyId, -1);
    EXPECT_EQ(lista->GetIlosc(), 3);  // the first refresh ran
    EXPECT_EQ(f->GetCaption(), "Towary (3)");
    lista->Znajdz(17, -1);
    f->SetModalResult(mrOk);
  });
  int indeks = 0, id = 0;
  EXPECT_TRUE(lista->Wybierz(&indeks, &id));
  EXPECT_EQ(indeks, 2);
  EXPECT_EQ(id, 17);
  EXPECT_EQ(zwolnioneOkna, 1);
  EXPECT_EQ(lista->ZapisaneUstawienia, (std::vector<std::string>{"Wykazy\\TestWykaz"}));

  // Without a choice, or on a row without a key.
  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  // A cancelled pick overwrites both results with -1, so the 2 and 17 from the first pick do not
  // linger.
  EXPECT_FALSE(lista->Wybierz(&indeks, &id));
  EXPECT_EQ(indeks, -1);
  EXPECT_EQ(id, -1);
  script.OnModal([&](TCustomForm* f) {
    // Confirming on a row without a key counts as no choice, even with mrOk.
    lista->DodajPustyWiersz();
    f->SetModalResult(mrOk);
  });
  // The index may be passed as null when only the id is wanted.
  EXPECT_FALSE(lista->Wybierz(nullptr, &id));
  EXPECT_EQ(id, -1);
  EXPECT_EQ(zwolnioneOkna, 3);
}

TEST_F(ListaTest, WybierzZWyszukaniemOffersEverything) {
  script.OnModal([&](TCustomForm* f) {
    EXPECT_EQ(static_cast<TFmTestWykaz*>(f)->GetNapisWszystko(), "Wszystkie towary");
    EXPECT_EQ(static_cast<TFmTRVWykazElementow*>(f)->Tryb, 2);
    lista->UstawIndeks(1);
    // mrAll answers true with wszystko set, and both results are -1 although row 1 is current.
    f->SetModalResult(mrAll);
  });
  bool wszystko = false;
  int indeks = 0, id = 0;
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "Wszystkie towary", &indeks, &id));
  EXPECT_TRUE(wszystko);
  EXPECT_EQ(indeks, -1);
  EXPECT_EQ(id, -1);

  script.OnModal([&](TCustomForm* f) {
    // Blank text falls back to the default "Wszystko".
    EXPECT_EQ(static_cast<TFmTestWykaz*>(f)->GetNapisWszystko(), "Wszystko");
    lista->UstawIndeks(1);
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(lista->WybierzZWyszukaniem(wszystko, "  ", &indeks, &id));
  EXPECT_FALSE(wszystko);
  EXPECT_EQ(indeks, 1);
  EXPECT_EQ(id, 4);

  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(lista->WybierzZWyszukaniem(wszystko, "", &indeks, &id));
  EXPECT_FALSE(wszystko);
  EXPECT_EQ(id, -1);
}

TEST_F(ListaTest, WybierzWieleStartsFromTheGivenIdsAndReturnsTheMarks) {
  TVelSetOfIntegers idy;
  idy.Add(4);
  idy.Add(17);
  // The ids go in as pairs with qualifier -1. The handler removes 4 and adds 9, and the pair (2,
  // 30) is dropped on the way back because it has a qualifier, leaving 9 and 17.
  script.OnModal([&](TCustomForm* f) {
    auto* okno = static_cast<TFmTRVWykazElementow*>(f);
    EXPECT_EQ(okno->Tryb, 5);
    EXPECT_FALSE(okno->PustyWyborDozwolony);
    EXPECT_EQ(Pary(*okno->Zaznaczone), (std::vector<std::pair<int, int>>{{-1, 4}, {-1, 17}}));
    okno->Zaznaczone->Remove(-1, 4);
    okno->Zaznaczone->Add(-1, 9);
    okno->Zaznaczone->Add(2, 30);  // a pair of another kind is not an id
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(lista->WybierzWiele(&idy, false));
  EXPECT_EQ(Elementy(idy), (std::vector<int>{9, 17}));

  // Cancelled, or marking not allowed: the ids stay.
  script.OnModal([](TCustomForm* f) {
    static_cast<TFmTRVWykazElementow*>(f)->Zaznaczone->Clear();
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(lista->WybierzWiele(&idy, false));
  EXPECT_EQ(Elementy(idy), (std::vector<int>{9, 17}));
  // With marking switched off the call answers false even after mrOk, and the cleared marks do not
  // reach the caller's set.
  lista->Zaznaczanie = false;
  script.OnModal([](TCustomForm* f) {
    EXPECT_TRUE(static_cast<TFmTRVWykazElementow*>(f)->PustyWyborDozwolony);
    static_cast<TFmTRVWykazElementow*>(f)->Zaznaczone->Clear();
    f->SetModalResult(mrOk);
  });
  EXPECT_FALSE(lista->WybierzWiele(&idy, true));
  EXPECT_EQ(Elementy(idy), (std::vector<int>{9, 17}));
}

TEST_F(ListaTest, WybierzWieleKluczyKeepsQualifiedKeys) {
  // This variant works on whole pairs, so the starting (2, 30) and the added (3, 40) both come
  // back with their qualifiers.
  TVelSetOfCoords klucze;
  klucze.Add(2, 30);
  script.OnModal([](TCustomForm* f) {
    static_cast<TFmTRVWykazElementow*>(f)->Zaznaczone->Add(3, 40);
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(lista->WybierzWieleKluczy(&klucze, false));
  EXPECT_EQ(Pary(klucze), (std::vector<std::pair<int, int>>{{2, 30}, {3, 40}}));
}

TEST_F(ListaTest, AListWithoutAWindowRaises2010) {
  lista->MaWykaz = false;
  TVelSetOfIntegers idy;
  bool wszystko;
  // No modal handler is queued, as error 2010 has to come before a window is shown. The null
  // result pointers are accepted here as well.
  const std::function<void()> operacje[] = {
      [&] { lista->Przegladaj(); },
      [&] { lista->Wybierz(nullptr, nullptr); },
      [&] { lista->WybierzZWyszukaniem(wszystko, "", nullptr, nullptr); },
      [&] { lista->WybierzWiele(&idy, true); },
  };
  for (const auto& op : operacje) {
    const Blad b = BladWD(op);
    EXPECT_EQ(b.kod, 2010);
    EXPECT_EQ(b.tekst, "");
  }
}

TEST_F(ListaTest, AFailureInsideASelectionFreesTheWindowAndPassesOn) {
  // The window settings are saved even after a cancel, so this failure comes once the modal part
  // is over. It must reach the caller with its own text, not wrapped in a coded error, and the
  // window must still be freed.
  lista->BladZapisuUstawien = true;
  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  try {
    lista->Przegladaj();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Rejestr niedostępny");
  }
  EXPECT_EQ(zwolnioneOkna, 1);
}

}  // namespace
