/*
 * Runs the one-record element class TDmTRVElement against a real database through a small
 * subclass. The subclass supplies the SQL and writes each hook call into Zdarzenia, so a test can
 * check the rows left in the tables as well as the order in which the base class called the hooks.
 * The fixture creates the tables, then wykazy, then the element e, which keeps using wykazy and
 * its connection. Save tests tell three failure points apart: a refused shop copy, a statement
 * that fails, and a commit that fails.
 */
#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mupdate.h"
#include "tests/framework/ElementyTestSupport.h"
#include "tests/support/Liczba.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using trvtest::DodajPolaTestElem;
using trvtest::WykonajNaPolach;

namespace {

// A small element over table TestElem; its shop copies live in SklepTestElem.
// Dodaj also writes a line into TestElemPoz, whose quantity may not be
// negative and whose group must exist when the transaction commits.
class TDmTestElement : public TDmTRVElement {
public:
  // GrupaId is added to the shared test fields because the selects return it and Dodaj binds it as
  // :GrupaId.
  TDmTestElement(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVElement(owner, wykazy) {
    DodajPolaTestElem(Query);
    Query->GetFields()->Add("GrupaId", mftInteger);
  }

  TFmTRVFormularzElementu* UtworzFormularz() override { return nullptr; }
  void GetNazwePolaId(AnsiString& nazwa) override { nazwa = "ElemId"; }

  TMField* Pole(const char* nazwa) { return Query->FieldByName(nazwa); }

  std::vector<std::string> Zdarzenia;
  // Hears Wyczysc too, beyond the element's life.
  std::vector<std::string>* Swiadek = nullptr;
  // False hands PrzygotujOdczytKopii to the base class, which ends the copy load with error 2032.
  bool Replikowany = true;
  // Makes Inicjuj throw for a new record only, so loading an existing row still works while it is
  // set.
  bool BladNowego = false;

protected:
  void PrzygotujOdczyt(int id) override {
    Query->GetSQL()->SetText("select ElemId, Nazwa, Ilosc, GrupaId from TestElem where ElemId = " + IntToStr(id));
  }
  // Zdarzenia dies with the element, so a call made during destruction can be read only through
  // Swiadek, a vector that the test owns and that must outlive the element.
  void Wyczysc() override {
    Zdarzenia.push_back("Wyczysc");
    if (Swiadek) Swiadek->push_back("Wyczysc");
  }
  // The entry is logged before the throw, so a failed initialisation still shows in Zdarzenia. A
  // new record arrives with id -1, hence "Inicjuj nowy -1".
  void Inicjuj(bool nowy, int id) override {
    Zdarzenia.push_back("Inicjuj " + std::string(nowy ? "nowy " : "") + IntToStr(id));
    if (nowy && BladNowego) throw Exception("Brak domyślnej grupy");
    if (nowy) Pole("Ilosc")->SetAsInteger(1);
  }
  // The id is fetched between the two inserts because the second one stores it. With Ilosc -1 the
  // first insert succeeds and the second breaks the check, which leaves half a save to undo; with
  // an unknown GrupaId both succeed and the commit fails.
  int Dodaj() override {
    Zdarzenia.push_back("Dodaj");
    Wykonaj("insert into TestElem (Nazwa, Ilosc, GrupaId) values (:Nazwa, :Ilosc, :GrupaId)");
    const int id = Wykazy->Baza->PobierzAutoId();
    Wykonaj("insert into TestElemPoz (ElemId, Ilosc, GrupaId) values (" + IntToStr(id) + ", :Ilosc, :GrupaId)");
    return id;
  }
  // The row is chosen by the record's own ElemId field; the id argument goes only into the log.
  void Popraw(int id) override {
    Zdarzenia.push_back("Popraw " + IntToStr(id));
    Wykonaj("update TestElem set Nazwa = :Nazwa, Ilosc = :Ilosc where ElemId = :ElemId");
  }
  void PrzygotujOdczytKopii() override {
    if (!Replikowany) return TDmTRVElement::PrzygotujOdczytKopii();
    // The alias puts the shop's id into the ElemId field, so GetId answers 40 for the copy (2,
    // 40).
    Query->GetSQL()->SetText("select SklepElemId as ElemId, Nazwa, Ilosc, GrupaId from SklepTestElem where SklepId = " +
                             IntToStr(SklepId) + " and SklepElemId = " + IntToStr(SklepElementId));
  }
  void PoOdczycieKopii(bool jakoNowy) override {
    Zdarzenia.push_back(std::string("PoOdczycieKopii") + (jakoNowy ? " jakoNowy" : ""));
  }

private:
  void Wykonaj(const std::string& sql) { WykonajNaPolach(this, sql); }
};

class ElementTest : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // SQLite normally leaves foreign keys unchecked until a connection turns them on; without this
    // the commit with group 77 would succeed.
    Natywnie("PRAGMA foreign_keys = ON");
    // The quantity check sits on TestElemPoz and not on TestElem, so a bad quantity is found after
    // the first insert. The shop copy has id 40, which TestElem lacks, so a copy cannot be
    // mistaken for a local row.
    Natywnie(
        "create table Grupa (GrupaId integer primary key);"
        "insert into Grupa values (1);"
        "create table TestElem (ElemId integer primary key, Nazwa text collate PL not null, Ilosc integer,"
        "  GrupaId integer);"
        "create table TestElemPoz (ElemId integer not null, Ilosc integer check (Ilosc >= 0),"
        "  GrupaId integer references Grupa (GrupaId) deferrable initially deferred);"
        "create table SklepTestElem (SklepId integer not null, SklepElemId integer not null,"
        "  Nazwa text collate PL, Ilosc integer, GrupaId integer);"
        "insert into TestElem values (5, 'Mąka', 3, 1);"
        "insert into TestElem values (6, 'Cukier', 7, 1);"
        "insert into SklepTestElem values (2, 40, 'Sól ze sklepu', 9, 1);");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    e = MakeDataModule<TDmTestElement>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The element goes first because it uses wykazy, and both go before the base fixture ends.
    e.reset();
    wykazy.reset();
    DbTest::TearDown();
  }

  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }
  // One integer of a query ("select count(*) ...").
  int Liczba(const std::string& sql) { return trvtest::Liczba(*baza, sql); }
  int Wierszy() { return Liczba("select count(*) from TestElem"); }

  // Runs f and answers the code of the ETRVWDError it raised (0: none).
  static int KodBledu(const std::function<void()>& f) {
    try {
      f();
    } catch (const ETRVWDError& err) {
      return err.GetKod();
    }
    return 0;
  }

  // A new, empty, not copied element.
  void OczekujNowego() {
    EXPECT_TRUE(e->CzyNowy());
    EXPECT_EQ(e->GetId(), -1);
    EXPECT_FALSE(e->CzyKopiaZeSklepu());
    EXPECT_EQ(e->SklepId, -1);
    EXPECT_EQ(e->SklepElementId, -1);
    EXPECT_TRUE(e->Pole("Nazwa")->GetIsNull());
    EXPECT_EQ(e->Query->GetCount(), 1);
  }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTestElement> e;
};

// The test calls nothing that changes the element, so both log entries come from its creation, and
// the quantity 1 is the one set by Inicjuj. The untouched record already counts as one to save.
TEST_F(ElementTest, StartsAsAnEmptyNewRecord) {
  OczekujNowego();
  EXPECT_TRUE(e->CzyDoZapisu());
  EXPECT_EQ(e->Pole("Ilosc")->GetAsInteger(), 1);
  EXPECT_EQ(e->Zdarzenia, (std::vector<std::string>{"Wyczysc", "Inicjuj nowy -1"}));
}

TEST_F(ElementTest, LoadsARecordById) {
  // Drops the two entries written when the fixture created the element.
  e->Zdarzenia.clear();
  e->Wczytaj(5);
  EXPECT_FALSE(e->CzyNowy());
  EXPECT_EQ(e->GetId(), 5);
  EXPECT_EQ(e->Pole("Nazwa")->GetAsString(), "Mąka");
  EXPECT_FALSE(e->CzyZmieniony());
  EXPECT_FALSE(e->CzyDoZapisu());
  EXPECT_EQ(e->Zdarzenia, (std::vector<std::string>{"Wyczysc", "Inicjuj 5"}));
  e->Pole("Ilosc")->SetAsInteger(4);
  EXPECT_TRUE(e->CzyZmieniony());
  EXPECT_TRUE(e->CzyDoZapisu());
}

TEST_F(ElementTest, LoadOfAMissingIdRaises2001AndLeavesANewEmptyElement) {
  e->Wczytaj(5);
  EXPECT_EQ(KodBledu([&] { e->Wczytaj(99); }), 2001);
  OczekujNowego();
}

TEST_F(ElementTest, AFailedLoadReportsItsOwnErrorWhenTheEmptyRecordCannotBeMadeEither) {
  // Set after the fixture has made e, so the failure hits the blank record that a failed load
  // tries to fall back to. The load's own code must stay the main message, with the second error's
  // text in the description.
  e->BladNowego = true;
  const struct {
    std::function<void()> wczytaj;
    int kod;
  } przypadki[] = {{[&] { e->Wczytaj(99); }, 2001}, {[&] { e->WczytajKopie(2, 77, false); }, 2031}};
  for (const auto& p : przypadki) {
    try {
      p.wczytaj();
      ADD_FAILURE() << "no error";
    } catch (const EMException& blad) {
      EXPECT_EQ(blad.VelMessage(), ETRVWDError(p.kod).VelMessage()) << p.kod;
      EXPECT_NE(blad.VelDescription().find("Brak domyślnej grupy"), std::string::npos) << blad.VelDescription();
    } catch (const std::exception& inny) {
      ADD_FAILURE() << "the clean-up's error came instead: " << inny.what();
    }
  }
}

TEST_F(ElementTest, SavesANewRecordByInsertThenUpdatesIt) {
  e->Pole("Nazwa")->SetAsString("Groch");
  e->Pole("GrupaId")->SetAsInteger(1);
  const int id = e->Zapisz();
  EXPECT_EQ(id, Liczba("select ElemId from TestElem where Nazwa = 'Groch'"));
  EXPECT_FALSE(e->CzyNowy());
  EXPECT_EQ(e->GetId(), id);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // Committed: what was written is the state read, nothing is pending.
  EXPECT_FALSE(e->CzyZmieniony());

  e->Pole("Ilosc")->SetAsInteger(8);
  e->Zdarzenia.clear();
  EXPECT_EQ(e->Zapisz(), id);
  // A lone Popraw shows that the first save left the element in edit state, with no clearing or
  // initialising before the update.
  EXPECT_EQ(e->Zdarzenia, (std::vector<std::string>{"Popraw " + IntToStr(id)}));
  EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = " + IntToStr(id)), 8);
}

TEST_F(ElementTest, SaveInsideTheCallersTransactionNeitherCommitsNorRollsBack) {
  baza->StartTransakcji();
  e->Pole("Nazwa")->SetAsString("Groch");
  e->Pole("GrupaId")->SetAsInteger(1);
  const int id = e->Zapisz();
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  // The write is not committed yet, so the element still counts as changed, unlike after a save
  // that commits by itself.
  EXPECT_TRUE(e->CzyZmieniony());
  baza->WycofTransakcji();
  EXPECT_EQ(Liczba("select count(*) from TestElem where ElemId = " + IntToStr(id)), 0);
  // Its insert went back: the element is new again, its edits kept.
  EXPECT_TRUE(e->CzyNowy());
  EXPECT_EQ(e->Pole("Nazwa")->GetAsString(), "Groch");

  // A failure leaves the caller's transaction open, with what it wrote.
  baza->StartTransakcji();
  e->Nowy();
  e->Pole("Nazwa")->SetAsString("Fasola");
  // The insert into TestElem goes through and the one into TestElemPoz fails. The count of 1 below
  // is that first row, still visible in the open transaction. GrupaId stays null, which a foreign
  // key accepts, so only the quantity is at fault.
  e->Pole("Ilosc")->SetAsInteger(-1);
  EXPECT_THROW(e->Zapisz(), std::exception);
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Liczba("select count(*) from TestElem where Nazwa = 'Fasola'"), 1);
  baza->WycofTransakcji();
}

TEST_F(ElementTest, FailedInsertLeavesNoRowAndKeepsTheEditedValues) {
  const int przed = Wierszy();
  e->Pole("Nazwa")->SetAsString("Fasola");
  e->Pole("Ilosc")->SetAsInteger(-1);
  EXPECT_THROW(e->Zapisz(), std::exception);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // The row from the first insert was rolled back with the transaction that Zapisz itself had
  // started.
  EXPECT_EQ(Wierszy(), przed);
  EXPECT_TRUE(e->CzyNowy());
  EXPECT_EQ(e->Pole("Nazwa")->GetAsString(), "Fasola");

  // Corrected, it saves.
  e->Pole("Ilosc")->SetAsInteger(2);
  EXPECT_GT(e->Zapisz(), 0);
  EXPECT_EQ(Wierszy(), przed + 1);
}

TEST_F(ElementTest, FailedCommitIsRolledBackAndRaised) {
  const int przed = Wierszy();
  e->Pole("Nazwa")->SetAsString("Fasola");
  e->Pole("GrupaId")->SetAsInteger(77);  // no such group: the commit refuses
  std::string blad;
  try {
    e->Zapisz();
  } catch (const std::exception& err) {
    blad = err.what();
  }
  EXPECT_NE(blad.find("FOREIGN KEY"), std::string::npos) << blad;
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // Both inserts had succeeded before the commit was refused, so an equal count proves the
  // rollback.
  EXPECT_EQ(Wierszy(), przed);
  EXPECT_TRUE(e->CzyNowy());
  // The connection works on.
  e->Pole("GrupaId")->SetAsInteger(1);
  EXPECT_GT(e->Zapisz(), 0);
}

TEST_F(ElementTest, ShopCopyLoadsAndRefusesToSave) {
  e->Zdarzenia.clear();
  e->WczytajKopie(2, 40, false);
  EXPECT_TRUE(e->CzyKopiaZeSklepu());
  EXPECT_EQ(e->SklepId, 2);
  EXPECT_EQ(e->SklepElementId, 40);
  EXPECT_EQ(e->GetId(), 40);
  EXPECT_EQ(e->Pole("Nazwa")->GetAsString(), "Sól ze sklepu");
  // A copy is cleared and then passed to PoOdczycieKopii; Inicjuj is not called for it.
  EXPECT_EQ(e->Zdarzenia, (std::vector<std::string>{"Wyczysc", "PoOdczycieKopii"}));

  const int przed = Wierszy();
  EXPECT_EQ(KodBledu([&] { e->Zapisz(); }), 2033);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  EXPECT_EQ(Wierszy(), przed);
}

TEST_F(ElementTest, ShopCopyAsNewIsSavedByInsert) {
  // Loading as new drops the shop ids but keeps the values, so the save is an insert under a fresh
  // id and the quantity 9 arrives in TestElem.
  e->WczytajKopie(2, 40, true);
  EXPECT_FALSE(e->CzyKopiaZeSklepu());
  EXPECT_EQ(e->SklepId, -1);
  EXPECT_EQ(e->SklepElementId, -1);
  EXPECT_TRUE(e->CzyNowy());
  EXPECT_EQ(e->Pole("Nazwa")->GetAsString(), "Sól ze sklepu");
  const int id = e->Zapisz();
  EXPECT_EQ(Liczba("select Ilosc from TestElem where ElemId = " + IntToStr(id) + " and Nazwa = 'Sól ze sklepu'"), 9);
}

TEST_F(ElementTest, ShopCopyLoadFailuresLeaveANewEmptyElement) {
  const struct {
    int sklepId, elementId;
    bool replikowany;
    int kod;
  } przypadki[] = {
      {-1, 40, true, 2034},
      {2, -1, true, 2034},
      {2, 41, true, 2031},
      {3, 40, true, 2031},
      {2, 40, false, 2032},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.sklepId << "/" << p.elementId);
    // Starts each case from a filled element, so the checks after the failure prove that it was
    // emptied.
    e->Wczytaj(6);
    e->Replikowany = p.replikowany;
    EXPECT_EQ(KodBledu([&] { e->WczytajKopie(p.sklepId, p.elementId, false); }), p.kod);
    OczekujNowego();
  }
}

TEST_F(ElementTest, DestructionReleasesTheDetails) {
  std::vector<std::string> swiadek;
  auto* x = CreateDataModule<TDmTestElement>(nullptr, wykazy.get());
  x->Wczytaj(5);
  // Set after the load, so the witness misses the clearing done by Wczytaj. The entry it does get
  // means that Wyczysc runs while the subclass part still exists; a virtual call from the base
  // destructor would not reach the override.
  x->Swiadek = &swiadek;
  FreeDataModule(x);
  EXPECT_EQ(swiadek, (std::vector<std::string>{"Wyczysc"}));
}

}  // namespace
