// The links between a data set and its controls: action codes, brackets and
// marks; the field's editor defaults.
#include "qx7data/Mdataerr.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Msort.h"
#include "qx7tools/Velcont.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Heard = std::vector<std::pair<int, int>>;

// Each test starts with five records, Id 0 to 4 and Nazwa "r0" to "r4", the first one current, and
// with one linked listener whose log is empty.
class DataSet : public ::testing::Test {
protected:
  void SetUp() override {
    ds.SetName("DS");
    ds.GetFields()->Add("Id", mftInteger);
    ds.GetFields()->Add("Nazwa", mftString);
    ds.Open();
    for (int i = 0; i < 5; ++i) {
      ds.Append();
      ds.FieldByName("Id")->SetAsInteger(i);
      ds.FieldByName("Nazwa")->SetAsString("r" + std::to_string(i));
    }
    // The appends leave the last record current, so the position goes back to 0; expectations such
    // as a first move reported as {10, 0} rest on that.
    ds.First();
    // A pair in the log is the action code followed by its parameter, so {11, 3} reads as action
    // 11 with parameter 3.
    link.OnNotify = [this](TMDataInterface*, TMDataInterfaceAction a, int p) { heard.emplace_back(a, p); };
    link.SetDataSet(&ds);
    // Linking is itself reported, as {0, 0}, so the log is emptied after SetDataSet and not before
    // it.
    heard.clear();
  }
  TMDataSet ds;
  TMDataInterface link{nullptr, nullptr};
  Heard heard;
};

TEST_F(DataSet, ChangesOfContentsAreBracketedBy2And3) {
  ds.Close();
  EXPECT_EQ(heard, (Heard{{2, 0}, {3, 0}}));
  heard.clear();
  ds.Open();
  EXPECT_EQ(heard, (Heard{{2, 0}, {3, 0}}));
  ds.Append();
  ds.Delete();
  // The log was not cleared after Open, so it holds three pairs of 2 and 3, one each for Open,
  // Append and Delete: six entries.
  EXPECT_EQ(heard.size(), 6u);
}

TEST_F(DataSet, InsertPutsANewRecordBeforeTheCurrentOneAndShiftsTheMarks) {
  ds.SetBookmark(1, true);
  ds.SetBookmark(3, true);
  // With position 2 current, the new record takes index 2 and the old records 2, 3 and 4 move up
  // by one. The mark on 1 lies before it and stays; the mark on 3 follows its record to 4.
  ds.SetPosition(2);
  heard.clear();
  ds.Insert();
  EXPECT_EQ(heard, (Heard{{2, 0}, {3, 0}}));
  EXPECT_EQ(ds.GetPosition(), 2);
  EXPECT_EQ(ds.GetCount(), 6);
  EXPECT_TRUE(ds.FieldByName("Id")->GetIsNull());
  ds.FieldByName("Id")->SetAsInteger(9);
  std::vector<int> ids;
  for (ds.First(); !ds.GetEof(); ds.Next()) ids.push_back(ds.FieldByName("Id")->GetAsInteger());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 9, 2, 3, 4}));
  EXPECT_TRUE(ds.GetBookmark(1));
  EXPECT_FALSE(ds.GetBookmark(3));
  EXPECT_TRUE(ds.GetBookmark(4));

  // An empty set has no current record to insert before; Insert then creates the first record and
  // makes it current at position 0.
  TMDataSet pusty;
  pusty.GetFields()->Add("Id", mftInteger);
  pusty.Open();
  pusty.Insert();
  EXPECT_EQ(pusty.GetCount(), 1);
  EXPECT_EQ(pusty.GetPosition(), 0);
}

TEST_F(DataSet, ExchangeSwapsTheCurrentRecordWithAnotherAndStaysInPlace) {
  // In the first case records 3 and 0 trade places, so 0 1 2 3 4 becomes 3 1 2 0 4. The last three
  // cases, the record with itself, an index one past the end and a negative index, change nothing
  // and must also stay silent.
  const struct {
    int biezacy, drugi;
    std::vector<int> ids;
    bool zmiana;
  } przypadki[] = {{3, 0, {3, 1, 2, 0, 4}, true}, {1, 4, {0, 4, 2, 3, 1}, true}, {2, 2, {0, 1, 2, 3, 4}, false},
                   {2, 5, {0, 1, 2, 3, 4}, false}, {2, -1, {0, 1, 2, 3, 4}, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.biezacy) + " " + std::to_string(p.drugi));
    // Closing drops the records of the previous case, so each case begins again from Ids 0 to 4 in
    // order.
    ds.Close();
    ds.Open();
    for (int i = 0; i < 5; ++i) {
      ds.Append();
      ds.FieldByName("Id")->SetAsInteger(i);
    }
    ds.SetPosition(p.biezacy);
    heard.clear();
    ds.Exchange(p.drugi);
    // The position number stays while the record under it changes: after Exchange(0) from position
    // 3, the current record is the one with Id 0.
    EXPECT_EQ(ds.GetPosition(), p.biezacy);
    EXPECT_EQ(heard, p.zmiana ? (Heard{{2, 0}, {3, 0}}) : Heard{});
    std::vector<int> ids;
    for (ds.First(); !ds.GetEof(); ds.Next()) ids.push_back(ds.FieldByName("Id")->GetAsInteger());
    EXPECT_EQ(ids, p.ids);
  }
}

// Code 10 carries the position being left and code 11 the position reached.
TEST_F(DataSet, MovesAreBracketedBy10And11) {
  ds.SetPosition(3);
  EXPECT_EQ(heard, (Heard{{10, 0}, {11, 3}}));
  heard.clear();
  ds.SetPosition(3);
  // An index past the end is ignored rather than cut down to the last record: a cut to 4 would
  // have been reported as a move, and the Next below still starts from 3.
  ds.SetPosition(99);
  EXPECT_TRUE(heard.empty());
  ds.Next();
  ds.First();
  EXPECT_EQ(heard, (Heard{{10, 3}, {11, 4}, {10, 4}, {11, 0}}));
}

TEST_F(DataSet, ScrollUpdateWalksSilentlyAndKeepsThePosition) {
  ds.SetPosition(2);
  heard.clear();
  // Scroll updates nest by a count, so the walk stays silent until the outer one ends. Only then
  // does the position return to 2, which also takes back the end-of-set state the walk ran into.
  ds.BeginScrollUpdate();
  ds.BeginScrollUpdate();
  std::vector<int> ids;
  for (ds.First(); !ds.GetEof(); ds.Next()) ids.push_back(ds.FieldByName("Id")->GetAsInteger());
  EXPECT_EQ(ds.GetScrollUpdateCount(), 2);
  ds.EndScrollUpdate();
  ds.EndScrollUpdate();
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(ds.GetPosition(), 2);
  EXPECT_FALSE(ds.GetEof());
  EXPECT_TRUE(heard.empty());
}

TEST_F(DataSet, AScrollUpdateThatLosesItsRecordTellsTheMove) {
  ds.Last();
  heard.clear();
  ds.BeginScrollUpdate();
  // A scroll update holds back moves but not changes of contents, so the 2 and 3 of this Delete
  // are heard at once. Record 4 cannot be returned to, so the outer end settles on 3 and reports
  // the move from 4 to 3.
  ds.Delete();
  ds.EndScrollUpdate();
  EXPECT_EQ(ds.GetPosition(), 3);
  EXPECT_EQ(heard, (Heard{{2, 0}, {3, 0}, {10, 4}, {11, 3}}));
}

TEST_F(DataSet, UpdateBracketHoldsEverythingBack) {
  // However many brackets are nested, listeners hear one 2 and one 3. The move, the field change,
  // the mark and the append inside send nothing of their own, and the 3 waits for the outermost
  // EndUpdate.
  ds.BeginUpdate();
  ds.BeginUpdate();
  ds.SetPosition(4);
  ds.FieldByName("Nazwa")->SetAsString("x");
  ds.SetBookmark(1, true);
  ds.Append();
  ds.EndUpdate();
  EXPECT_EQ(heard, (Heard{{2, 0}}));
  ds.EndUpdate();
  EXPECT_EQ(heard, (Heard{{2, 0}, {3, 0}}));
  // An EndUpdate without an open bracket is ignored: it sends no second 3.
  ds.EndUpdate();
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DataSet, FieldChangesAndMarks) {
  // Code 8 carries the index of the field, here 1 for Nazwa, while code 9 below carries the index
  // of the marked record.
  ds.FieldByName("Nazwa")->SetAsString("nowa");
  EXPECT_EQ(heard, (Heard{{8, 1}}));
  heard.clear();
  ds.SetBookmark(2, true);
  // Setting a mark that is already set, or one past the last record, changes nothing and so sends
  // nothing; three of the five calls here are heard.
  ds.SetBookmark(2, true);
  ds.SetBookmark(9, true);
  ds.SetBookmark(4, true);
  ds.SetBookmark(2, false);
  EXPECT_EQ(heard, (Heard{{9, 2}, {9, 4}, {9, 2}}));
  EXPECT_EQ(ds.GetBookmarkCount(), 1);
  EXPECT_TRUE(ds.GetBookmarks()->Contains(4));
  // Deleting a record moves the marks behind it.
  ds.SetPosition(1);
  // Only the mark on 4 is left at this point; removing record 1 shifts its record, and the mark
  // with it, to 3.
  ds.Delete();
  EXPECT_TRUE(ds.GetBookmark(3));
  heard.clear();
  // Clearing all marks is told once with -1 in place of a record index, so a listener must not use
  // the parameter as an index unchecked.
  ds.ClearBookmarks();
  EXPECT_EQ(heard, (Heard{{9, -1}}));
  // The parameter is passed on as given: four records remain, yet 7 arrives.
  ds.NotifyInterfaces(mdaBookmarkChanged, 7);
  EXPECT_EQ(heard.back(), (std::pair<int, int>{9, 7}));
}

TEST_F(DataSet, LinksComeAndGo) {
  Heard other;
  {
    TMDataInterface second(nullptr, nullptr);
    second.OnNotify = [&](TMDataInterface*, TMDataInterfaceAction a, int p) { other.emplace_back(a, p); };
    second.SetDataSet(&ds);
    EXPECT_EQ(second.GetDataSet(), &ds);
    ds.Next();
  }
  // The second link hears its own linking and then the move from 0 to 1. It leaves the data set
  // when its scope ends, so the next move does not reach it.
  EXPECT_EQ(other, (Heard{{0, 0}, {10, 0}, {11, 1}}));
  ds.Next();
  EXPECT_EQ(heard.size(), 4u);
  auto* gone = new TMDataSet;
  link.SetDataSet(gone);
  heard.clear();
  // Here the data set dies before its link. The link's pointer must become null, and it is told
  // with the same code 0 as when linking.
  delete gone;
  EXPECT_EQ(link.GetDataSet(), nullptr);
  EXPECT_EQ(heard, (Heard{{0, 0}}));
}

TEST_F(DataSet, EditorDefaultsAndEvents) {
  TMField* id = ds.FieldByName("Id");
  TMField* nazwa = ds.FieldByName("Nazwa");
  EXPECT_EQ(id->GetDisplayText(), "0");
  EXPECT_EQ(id->GetAlignment(), maRightBottom);
  EXPECT_EQ(nazwa->GetAlignment(), maLeftTop);
  // The display flag tells GetDisplayText (true) from GetEditText (false). The handler reads the
  // value through GetAsString, because GetDisplayText would call the handler again.
  nazwa->OnGetText = [](TMField* f, AnsiString& text, bool display) { text = (display ? "[" : "(") + f->GetAsString() + (display ? "]" : ")"); };
  EXPECT_EQ(nazwa->GetDisplayText(), "[r0]");
  EXPECT_EQ(nazwa->GetEditText(), "(r0)");
  // Without an OnSetText handler the chosen text is converted to the field's type, blanks around
  // it ignored.
  id->SetFromDropList(" 42 ", -1);
  EXPECT_EQ(id->GetAsInteger(), 42);
  // Starts at a value that is neither a list index nor the -1 used above, so the check below shows
  // that the handler received the index.
  int pos = -2;
  nazwa->OnSetText = [&](TMField*, const AnsiString& text, int p) {
    pos = p;
    ds.FieldByName("Nazwa")->SetAsString("wybrano " + text);
  };
  nazwa->SetFromDropList("b", 1);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(nazwa->GetAsString(), "wybrano b");
  TMEditStyle style;
  bool allow;
  nazwa->RetrieveEditStyle(style, allow);
  EXPECT_EQ(style, mesEdit);
  EXPECT_TRUE(allow);
  // The set stays read-only to the end of the test, which is why the check box below is disabled.
  // It limits the editors, not the code: SetAsDateTime further down still writes.
  ds.SetReadOnly(true);
  nazwa->RetrieveEditStyle(style, allow);
  EXPECT_FALSE(allow);
  bool checked, enabled;
  id->GetCheckState(checked, enabled);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(enabled);
  nazwa->GetDropListItems()->Add("a");
  nazwa->GetDropListItems()->Add("b");
  TStringList list;
  int rows = 0;
  nazwa->GetDropList(&list, rows);
  EXPECT_EQ(list.GetCount(), 2);
  // The row count comes back as 7 although the list has two items, so it is not derived from the
  // number of items.
  EXPECT_EQ(rows, 7);
  TMCalendarData cal;
  id->SetAsDateTime(EncodeDate(2024, 2, 3));
  id->PrepareCalendar(cal);
  // The integer field keeps the date as a whole number of days: 1 January 2024 is 45292, and 33
  // days later is 45325.
  EXPECT_DOUBLE_EQ(cal.Date, 45325);
}

TEST_F(DataSet, NoCurrentRecord) {
  ds.Close();
  // Without a current record reading is harmless and gives null or 0, while writing and deleting
  // raise.
  EXPECT_TRUE(ds.FieldByName("Id")->GetIsNull());
  EXPECT_EQ(ds.FieldByName("Id")->GetAsInteger(), 0);
  EXPECT_THROW(ds.FieldByName("Id")->SetAsInteger(1), EMDataError);
  EXPECT_THROW(ds.Delete(), EMDataError);
  EXPECT_EQ(ds.GetPosition(), -1);
}

}  // namespace

namespace {

// Records of (Id, key) ordered by key through the two events, as a caller
// that sorts by its own rule does.
class Sortowanie : public ::testing::Test {
protected:
  void SetUp() override {
    ds.GetFields()->Add("Id", mftInteger);
    ds.GetFields()->Add("Klucz", mftString);
    ds.Open();
    // The key "10" occurs twice, under Ids 2 and 4, so the order of equal records can be seen.
    // Keys are compared as text; all have two digits, so text order is also number order.
    const std::vector<std::pair<int, std::string>> wiersze = {{1, "30"}, {2, "10"}, {3, "20"}, {4, "10"}, {5, "40"}};
    for (const auto& [id, klucz] : wiersze) {
      ds.Append();
      ds.FieldByName("Id")->SetAsInteger(id);
      ds.FieldByName("Klucz")->SetAsString(klucz);
    }
    // The two events work as a pair through wzorzec: this one remembers the key of the current
    // record, the next compares the then current record with what was remembered.
    ds.OnCacheCurrentValue = [this](TMCustomDataSet*) { wzorzec = ds.FieldByName("Klucz")->GetAsString(); };
    ds.OnCompareCurrentValue = [this](TMCustomDataSet*, unsigned char& w) {
      const int c = ds.FieldByName("Klucz")->GetAsString().compare(wzorzec);
      // The answer describes the current record against the remembered key: 0 sorts before it, 1
      // is equal, 2 sorts after it.
      w = c < 0 ? 0 : c == 0 ? 1 : 2;
    };
  }
  // The walk moves the position to the end, so a test that checks the position has to do so before
  // calling this.
  std::vector<int> Idy() {
    std::vector<int> idy;
    for (ds.First(); !ds.GetEof(); ds.Next()) idy.push_back(ds.FieldByName("Id")->GetAsInteger());
    return idy;
  }
  TMDataSet ds;
  std::string wzorzec;
};

TEST_F(Sortowanie, QuickSortOrdersByTheEventsKeepingEqualRecordsInTheirOrder) {
  ds.SetBookmark(2, true);
  ds.QuickSort();
  EXPECT_EQ(ds.GetPosition(), 0);
  EXPECT_EQ(ds.GetBookmarkCount(), 0);
  // The keys now read 10, 10, 20, 30, 40, and Id 2 stays ahead of Id 4 as it was appended. The
  // mark set before the sort is gone, not moved.
  EXPECT_EQ(Idy(), (std::vector<int>{2, 4, 3, 1, 5}));
}

TEST_F(Sortowanie, QuickFindLandsOnAnEqualRecordOrAnswersMinusOne) {
  ds.QuickSort();
  const std::vector<std::pair<std::string, int>> przypadki = {{"10", 0}, {"20", 0}, {"40", 0}, {"15", -1}, {"99", -1}, {"", -1}};
  for (const auto& [szukany, wynik] : przypadki) {
    // Writing wzorzec by hand stands in for the caching event, as no record holds the sought key
    // as current. The answer 0 means found and is not an index: "40" gives 0 although it lies
    // last.
    wzorzec = szukany;
    EXPECT_EQ(ds.QuickFind(), wynik) << szukany;
    if (wynik == 0) {
      EXPECT_EQ(ds.FieldByName("Klucz")->GetAsString(), szukany);
    }
  }
}

}  // namespace

namespace {

// Cached changes handed to the update event: the kind, the deleted record
// current with its values, and what each action leaves pending.
TEST_F(DataSet, ApplyUpdatesHandsEveryCachedChangeToTheEvent) {
  ds.SetCachedUpdates(true);
  // Takes the five appended records as the starting state; otherwise they would count as inserted
  // and be handed to the event too.
  ds.CommitUpdates();
  ds.SetPosition(1);
  ds.FieldByName("Nazwa")->SetAsString("zmieniony");
  ds.SetPosition(3);
  ds.Delete();
  ds.SetPosition(0);
  ds.Delete();
  ds.Append();
  ds.FieldByName("Id")->SetAsInteger(7);
  // The records are now r1, r2, r4 and the new one with Id 7, so position 1 is the unchanged r2.
  // ApplyUpdates must come back to it.
  ds.SetPosition(1);
  std::vector<std::string> seen;
  ds.OnUpdateRecord = [&](TMCustomDataSet* d, int kind, int& action) {
    // The previous value shows the state before the change: "r1" rather than "zmieniony" for the
    // changed record, and empty text for the inserted one.
    seen.push_back(std::to_string(kind) + ":" + d->FieldByName("Nazwa")->GetPreviousString() + "/" +
                   d->FieldByName("Id")->GetAsString());
    // The action arrives as 2, and leaving it so keeps the change pending; setting it to 0 marks
    // the change as done.
    EXPECT_EQ(action, 2);
    // The deleted r3 is done, the deleted r0 and the changes stay.
    if (kind == 2 && d->FieldByName("Id")->GetAsInteger() == 3) action = 0;
  };
  heard.clear();
  ds.ApplyUpdates(4);
  // Deleted records come first, in the order of their deletion, then the remaining ones from front
  // to back. The unchanged r2 and r4 are not handed over.
  EXPECT_EQ(seen, (std::vector<std::string>{"2:r3/3", "2:r0/0", "0:r1/1", "1:/7"}));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ds.GetPosition(), 1);
  EXPECT_EQ(ds.GetCount(), 4);
  EXPECT_TRUE(ds.GetUpdatesPending());
  // Applied changes leave the cache; a failing handler keeps what is left.
  seen.clear();
  ds.OnUpdateRecord = [&](TMCustomDataSet* d, int kind, int& action) {
    seen.push_back(std::to_string(kind) + ":" + d->FieldByName("Id")->GetAsString());
    if (kind == 1) throw EMDataError("błąd");
    action = 0;
  };
  EXPECT_THROW(ds.ApplyUpdates(4), EMDataError);
  // The deletion of r3 was finished in the first pass and does not return. The changes done before
  // the exception stay done: r1 is no longer modified, while the record with Id 7 is still
  // inserted.
  EXPECT_EQ(seen, (std::vector<std::string>{"2:0", "0:1", "1:7"}));
  EXPECT_TRUE(ds.GetUpdatesPending());
  ds.SetPosition(3);
  EXPECT_TRUE(ds.GetIsRecordInserted());
  ds.SetPosition(0);
  EXPECT_FALSE(ds.GetIsRecordModified());
  EXPECT_THROW(ds.ApplyUpdates(1), EMDataError);
}

TEST_F(Sortowanie, ASortOfTheCallersOwnRunsInOneBracketAndPutsTheDataSetsCallbacksBack) {
  Heard slyszane;
  TMDataInterface link{nullptr, nullptr};
  link.OnNotify = [&](TMDataInterface*, TMDataInterfaceAction a, int p) { slyszane.emplace_back(a, p); };
  link.SetDataSet(&ds);
  slyszane.clear();
  // Descending by Id: the opposite of the data set's own order.
  int kluczId = 0;
  auto klucz = [&](TMCustomDataSet* s) { kluczId = s->FieldByName("Id")->GetAsInteger(); };
  auto porownaj = [&](TMCustomDataSet* s, unsigned char& w) {
    const int id = s->FieldByName("Id")->GetAsInteger();
    // A larger Id answers 0, that is before the remembered one, which turns the order into a
    // descending one.
    w = id > kluczId ? 0 : id == kluczId ? 1 : 2;
  };
  MSortInMemory(&ds, klucz, porownaj);
  EXPECT_EQ(slyszane, (Heard{{2, 0}, {3, 0}}));
  EXPECT_EQ(ds.GetUpdateCount(), 0);
  EXPECT_EQ(Idy(), (std::vector<int>{5, 4, 3, 2, 1}));
  // The data set's own callbacks are back: its own sort orders by Klucz
  // (equal keys keep their order).
  ds.QuickSort();
  // Equal keys keep the order the previous sort left, where Id 4 stood before Id 2; hence 4, 2
  // here and not 2, 4.
  EXPECT_EQ(Idy(), (std::vector<int>{4, 2, 3, 1, 5}));

  // A compare that raises: the records stay, the bracket ends, the callbacks come back.
  slyszane.clear();
  auto awaria = [](TMCustomDataSet*, unsigned char&) { throw std::runtime_error("awaria"); };
  EXPECT_THROW(MSortInMemory(&ds, klucz, awaria), std::runtime_error);
  EXPECT_EQ(ds.GetUpdateCount(), 0);
  EXPECT_EQ(slyszane, (Heard{{2, 0}, {3, 0}}));
  EXPECT_EQ(Idy(), (std::vector<int>{4, 2, 3, 1, 5}));
  // The failing compare would throw again if it were still installed, so a successful search by
  // Klucz shows that the data set's own callback is back.
  wzorzec = "20";
  EXPECT_EQ(ds.QuickFind(), 0);
  EXPECT_EQ(ds.FieldByName("Id")->GetAsInteger(), 3);
  link.SetDataSet(nullptr);
}

}  // namespace

namespace {

// Every name a set of many fields is asked for finds what a walk over the
// fields comparing names finds: as declared, letter case folded, blanks
// round it, of Polish letters, none; after a rename and a removal.
TEST(PolaPoNazwie, ALargeSetFindsANameAsAWalkOverItsFieldsDoes) {
  TMDataSet ds;
  TMFields* pola = ds.GetFields();
  for (int i = 0; i < 40; ++i) pola->Add("Kwota" + std::to_string(i), mftFloat);
  pola->Add("Netto", mftFloat);
  pola->Add("DokId", mftInteger);
  // The slow but plain reference: the first field whose name matches wins, and Find must agree
  // with it for every question.
  auto walk = [pola](const std::string& nazwa) -> TMField* {
    for (int i = 0; i < pola->GetCount(); ++i)
      if (TMField::IsTheSameName(pola->GetField(i)->GetName(), nazwa)) return pola->GetField(i);
    return nullptr;
  };
  // "Kwota40" is one past the last numbered field and "Nett" a mere beginning of a name. "Brak" is
  // unknown at first but becomes a real name with the rename below.
  const std::vector<std::string> pytania = {"Netto", "netto", " NETTO ", "DokId", "dokid", "Kwota0", "kwota39",
                                            "Kwota40", "Brak", "", "Nett", "Ilość", "ILOŚĆ"};
  auto sprawdz = [&](const char* kiedy) {
    for (const std::string& p : pytania) {
      // Asked twice: the second time starts where the first one ended.
      EXPECT_EQ(pola->Find(p), walk(p)) << kiedy << ": " << p;
      EXPECT_EQ(pola->Find(p), walk(p)) << kiedy << ": " << p;
    }
  };
  sprawdz("as added");
  // A rename must be seen by lookups both ways: the old name stops being found and the new one
  // starts.
  pola->Find("Netto")->SetName("Brak");
  EXPECT_EQ(pola->Find("Netto"), nullptr);
  sprawdz("after a rename");
  // Kwota0 is the first field, so its removal shifts the index of every other field, and lookups
  // that remember positions have to follow.
  pola->Remove(pola->Find("Kwota0"));
  EXPECT_EQ(pola->Find("Kwota0"), nullptr);
  sprawdz("after a removal");
  EXPECT_THROW(pola->Add("dokid", mftInteger), EMDataError);
}

}  // namespace
