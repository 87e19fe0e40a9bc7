// TKMQuery and TMDataSet on a real database built from schema/.
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataerr.h"
#include "qx7data/Mupdate.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvexcep.h"

#include <thread>

namespace {

// Each test gets a fresh query bound to a database whose table Towar holds three known rows: two
// active ones with price and date, and one inactive with nulls.
class Query : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    // A table of its own in place of the schema's goods.
    baza->ExecSQL("drop table Towar");
    baza->ExecSQL(
        "create table Towar (TowId INTEGER PRIMARY KEY, Nazwa TEXT COLLATE PL, Cena REAL, Zmiana REAL, Aktywny INTEGER)");
    // SQLite numbers the rows 1, 2 and 3 itself, as TowId is an INTEGER PRIMARY KEY. The last row
    // supplies the null price and date and the single Aktywny of 0 that later tests count on.
    baza->ExecSQLSkrypt(
        "insert into Towar (Nazwa, Cena, Zmiana, Aktywny) values ('Mąka', 2.5, {d '2024-01-02'}, 1);"
        "insert into Towar (Nazwa, Cena, Zmiana, Aktywny) values ('Cukier', 3.75, {ts '2024-01-03 10:00:00'}, 1);"
        "insert into Towar (Nazwa, Cena, Zmiana, Aktywny) values ('Sól', null, null, 0)");
    q = std::make_unique<TKMQuery>();
    // Gives the query its connection; an unlinked query without one raises when opened.
    baza->PowiazQuery(q.get());
  }
  void Sql(const std::string& s) { q->GetSQL()->SetText(s); }
  std::unique_ptr<TKMQuery> q;
};

TEST_F(Query, OpensEveryRowWithTypedFields) {
  Sql("select TowId, Nazwa, Cena, Zmiana, Aktywny, Cena * 2 as Podwojna from Towar order by TowId");
  q->Open();
  ASSERT_TRUE(q->GetActive());
  EXPECT_EQ(q->GetCount(), 3);
  EXPECT_EQ(q->GetPosition(), 0);
  EXPECT_EQ(q->FieldByName("TowId")->GetType(), mftInteger);
  EXPECT_EQ(q->FieldByName("Nazwa")->GetType(), mftString);
  EXPECT_EQ(q->FieldByName("Cena")->GetType(), mftExtended);
  // A computed column belongs to no table column, yet it must still come out as a number type.
  EXPECT_EQ(q->FieldByName("Podwojna")->GetType(), mftExtended);
  EXPECT_EQ(q->FieldByName("nazwa")->GetAsString(), "Mąka");
  EXPECT_DOUBLE_EQ(static_cast<double>(q->FieldByName("Podwojna")->GetAsExtended()), 5.0);
  q->Next();
  // A date with time is a count of days with the time as a fraction, so ten o'clock adds 10/24.
  EXPECT_DOUBLE_EQ(q->FieldByName("Zmiana")->GetAsDateTime(), EncodeDate(2024, 1, 3) + 10.0 / 24);
  q->Last();
  EXPECT_TRUE(q->FieldByName("Cena")->GetIsNull());
  EXPECT_EQ(q->FieldByName("Cena")->GetAsString(), "");
  // A null turns into the bare word NULL in SQL text, whereas its plain string form is empty.
  EXPECT_EQ(q->FieldByName("Cena")->ToExtendedSQL(1, 10), "NULL");
  EXPECT_EQ(q->FieldByName("Nazwa")->ToStringSQL(), "'Sól'");
}

TEST_F(Query, WalksWithFirstNextAndEof) {
  Sql("select Nazwa from Towar order by TowId");
  q->Open();
  std::vector<std::string> names;
  for (q->First(); !q->GetEof(); q->Next()) names.push_back(q->GetField(0)->GetAsString());
  EXPECT_EQ(names, (std::vector<std::string>{"Mąka", "Cukier", "Sól"}));
  // The walk has left the last row, 2, as the current one; a position past the end leaves it
  // there.
  q->SetPosition(7);
  EXPECT_EQ(q->GetPosition(), 2);
  q->SetPosition(1);
  EXPECT_EQ(q->GetPosition(), 1);
  // Moving to an existing row ends the end-of-set state that the walk had reached.
  EXPECT_FALSE(q->GetEof());
}

TEST_F(Query, OpenEmptyGivesDeclaredColumnsWithoutSQL) {
  q->GetFields()->Add("TowId", mftInteger);
  q->GetFields()->Add("Nazwa", mftString);
  // Text the engine would refuse shows that opening empty does not run the statement at all.
  Sql("this is no statement at all");
  q->SetOpenEmpty(true);
  q->Open();
  EXPECT_TRUE(q->GetActive());
  EXPECT_TRUE(q->GetIsEmpty());
  EXPECT_EQ(q->GetFieldCount(), 2);
  // The declared fields exist without any row, so reading them gives null instead of raising.
  EXPECT_TRUE(q->FieldByName("TowId")->GetIsNull());
  EXPECT_TRUE(q->GetEof());
  q->Close();
  // Fields that the result adds go away when the query opens empty again.
  q->SetOpenEmpty(false);
  Sql("select TowId, Nazwa, Cena from Towar");
  q->Open();
  // Two fields are declared and the result brings Cena as a third. That one lasts only until the
  // query next opens empty.
  EXPECT_EQ(q->GetFieldCount(), 3);
  q->Close();
  q->SetOpenEmpty(true);
  q->Open();
  EXPECT_EQ(q->GetFieldCount(), 2);
  EXPECT_EQ(q->FindField("Cena"), nullptr);
}

TEST_F(Query, DeclaredFieldsKeepTheirObjectsAndTypes) {
  // The table keeps Zmiana as a REAL; the declared type wins over the type of the result, so the
  // value reads as a date.
  TMField* zmiana = q->GetFields()->Add("Zmiana", mftDateTime);
  Sql("select TowId, Zmiana from Towar order by TowId");
  q->Open();
  EXPECT_EQ(q->FieldByName("Zmiana"), zmiana);
  EXPECT_EQ(zmiana->GetType(), mftDateTime);
  EXPECT_EQ(zmiana->GetAsString(), "2024-01-02");
  q->Close();
  q->Open();
  // Callers may hold on to the pointer of a declared field, as closing and opening again keeps the
  // same object.
  EXPECT_EQ(q->FieldByName("Zmiana"), zmiana);
}

TEST_F(Query, MaxRowsLimitsTheRead) {
  Sql("select * from Towar");
  q->SetMaxRows(2);
  q->Open();
  EXPECT_EQ(q->GetCount(), 2);
  q->Close();
  // Zero means no limit, not zero rows.
  q->SetMaxRows(0);
  q->Open();
  EXPECT_EQ(q->GetCount(), 3);
}

TEST_F(Query, MacrosAreFilledBeforeTheStatementRuns) {
  // Macros are pasted in as text, which is why the statement says "where 1 = 1": the filled-in
  // condition can then begin with "and", or be left blank, and the SQL stays valid.
  Sql("select Nazwa :DodatkowePola\r\nfrom Towar\r\nwhere 1 = 1 :DodatkoweWarunki\r\norder by :KolejnoscSortowania");
  q->ParamByName("DodatkowePola")->SetAsString(", Cena");
  q->ParamByName("dodatkowewarunki")->SetAsString("and Aktywny <> 0");
  q->ParamByName("KolejnoscSortowania")->SetAsString("Nazwa");
  EXPECT_THROW(q->ParamByName("Brak"), EMDataError);
  q->Open();
  // The condition drops Sól, whose Aktywny is 0; of the other two, Cukier sorts before Mąka.
  EXPECT_EQ(q->GetCount(), 2);
  EXPECT_EQ(q->FieldByName("Nazwa")->GetAsString(), "Cukier");
  EXPECT_NE(q->FindField("Cena"), nullptr);
  q->Close();
  // A new text keeps the values of the macros it still has.
  Sql("select Nazwa from Towar where 1 = 1 :DodatkoweWarunki");
  // The value set under "dodatkowewarunki" is found again under the other letter case and survives
  // the change of text, while a macro that the new text lacks can no longer be asked for.
  EXPECT_EQ(q->ParamByName("DodatkoweWarunki")->GetAsString(), "and Aktywny <> 0");
  EXPECT_THROW(q->ParamByName("DodatkowePola"), EMDataError);
}

TEST_F(Query, AMacroLeftUnfilledRaises) {
  Sql("select Nazwa :DodatkowePola from Towar");
  try {
    q->Open();
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::NiezastapionyParametr);
  }
  // The failed Open must leave the query closed, not half open.
  EXPECT_FALSE(q->GetActive());
}

// A bound value is no text of the statement: the same text runs for every
// value with its statement kept, a quote in the value is only a character,
// and a name without a value raises.
TEST_F(Query, BoundValuesKeepTheTextAndItsStatement) {
  // The cast relies on the test database running on SQLite; the connection's count of prepared
  // statements is what the test watches.
  auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  Sql("select TowId, Nazwa from Towar where Nazwa = :Nazwa and Aktywny = :Aktywny :DodatkoweWarunki");
  q->ParamByName("DodatkoweWarunki")->SetAsString("and TowId > 0");
  q->BindValue("Nazwa", TMValue::OfText("Cukier"));
  q->BindValue("aktywny", TMValue::OfInteger(1));
  // The macro has become part of the text, while the bound names still stand in it as names. The
  // line end comes from the SQL being kept as a list of lines.
  EXPECT_EQ(q->GetFinalSQL(), "select TowId, Nazwa from Towar where Nazwa = :Nazwa and Aktywny = :Aktywny and TowId > 0\r\n");
  q->Open();
  ASSERT_EQ(q->GetCount(), 1);
  EXPECT_EQ(q->FieldByName("Nazwa")->GetAsString(), "Cukier");
  // Taken after the first Open, so the single preparation of this text is already counted and the
  // loop must add none.
  const std::size_t przygotowane = polaczenie->GetPrepares();
  // Pasted into the text, the second value would change the condition; bound, it is just a name
  // that no row has, so it finds nothing.
  for (const char* nazwa : {"Mąka", "Sól' or '1' = '1", "Sól"}) {
    SCOPED_TRACE(nazwa);
    q->Close();
    q->BindValue("Nazwa", TMValue::OfText(nazwa));
    // Sól is the inactive row, so it needs 0 here to be found; the other values go with 1.
    q->BindValue("Aktywny", TMValue::OfInteger(std::string(nazwa) == "Sól" ? 0 : 1));
    q->Open();
    EXPECT_EQ(q->GetCount(), std::string(nazwa).find('\'') == std::string::npos ? 1 : 0);
  }
  EXPECT_EQ(polaczenie->GetPrepares(), przygotowane) << "the kept statement runs again";

  q->Close();
  Sql("select Nazwa from Towar where Nazwa = :Nazwa and TowId = :TowId");
  // Nothing was bound for TowId, so the query raises before it becomes active.
  EXPECT_THROW(q->Open(), EMDataError);
  EXPECT_FALSE(q->GetActive());
  // With no values bound at all, the names in the text count as unfilled macros again, and the
  // same statement fails with the other error.
  q->ClearBoundValues();
  try {
    q->Open();
    FAIL();
  } catch (const ETRVBladBazy& e) {
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::NiezastapionyParametr);
  }
}

TEST_F(Query, FieldByNameRaisesAndFindFieldAnswersNull) {
  Sql("select Nazwa from Towar");
  q->Open();
  EXPECT_EQ(q->FindField("Brak"), nullptr);
  EXPECT_THROW(q->FieldByName("Brak"), EMDataError);
  EXPECT_TRUE(TMField::IsTheSameName(" nazwa ", "NAZWA"));
  // Blanks around the name are cut off, not refused; a leading digit or a blank inside the name
  // raises.
  EXPECT_EQ(TMField::ValidateName(" Pole_1 "), "Pole_1");
  EXPECT_THROW(TMField::ValidateName("1Pole"), EMDataError);
  EXPECT_THROW(TMField::ValidateName("Po le"), EMDataError);
}

TEST(FieldName, SameNamesIgnoreBlanksAroundAndCase) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } przypadki[] = {
      {"Nazwa", "nazwa", true},       {" \tNazwa\r\n", "NAZWA ", true}, {"", "  ", true},
      {"Nazwa", "", false},           {"Nazwa", "Nazwy", false},         {"Nazwa", "Kod", false},
      {"Nazwa", "Nazwa1", false},     {"Łódź", "łÓDŹ", true},            {"Łódź", "Lodz", false},
      {"ıd", "ID", true},  // a dotless i is an I in capitals
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(TMField::IsTheSameName(c.a, c.b), c.same);
    // Asked in both orders, since the answer must not depend on which name is given first.
    EXPECT_EQ(TMField::IsTheSameName(c.b, c.a), c.same);
  }
}

// A field is found by its name as declared, with other letter case or blanks
// around, or a dotless i for its I; a name of none of them (a new field's)
// finds nothing.
TEST(FieldName, FindsByNameIgnoringCaseAndBlanks) {
  TMDataSet ds;
  // "Data" is the beginning of "DataDod", so a lookup has to compare whole names: "datadod" must
  // not stop at Data, and "Dat" must find neither.
  for (const char* n : {"DokId", "Data", "DataDod", "Id", "Zaplacono"}) ds.GetFields()->Add(n, mftString);
  const struct {
    const char* szukana;
    const char* znaleziona;  // null: none
  } przypadki[] = {
      {"DataDod", "DataDod"}, {"datadod", "DataDod"}, {" DATA ", "Data"}, {"ID", "Id"},       {"ıd", "Id"},
      {"zaplacono", "Zaplacono"}, {"Dat", nullptr},   {"ıdd", nullptr},   {"Kwota", nullptr}, {"Łódź", nullptr},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.szukana);
    TMField* f = ds.GetFields()->Find(c.szukana);
    if (!c.znaleziona) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetName(), c.znaleziona);
  }
  // A new name is compared as lookups compare it, so "dokid" and " DATA" clash with DokId and
  // Data.
  EXPECT_THROW(ds.GetFields()->Add("dokid", mftInteger), EMDataError);
  EXPECT_THROW(ds.GetFields()->Add(" DATA", mftInteger), EMDataError);
  EXPECT_NO_THROW(ds.GetFields()->Add("Kwota", mftInteger));
}

// Among many fields (a document's), every taken name is refused in any
// letter case, a renamed field's new name too, and the names no field bears
// (the old name among them) are added.
TEST(FieldName, AddRefusesEveryTakenNameAmongMany) {
  TMDataSet ds;
  TMFields* pola = ds.GetFields();
  for (int i = 0; i < 300; ++i) pola->Add("Pole" + std::to_string(i), mftString);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(pola->Add(" pOLE" + std::to_string(i), mftInteger), EMDataError);
  }
  // The rename takes "Kwota" and gives back "Pole7", which can therefore be added just below.
  pola->GetField(7)->SetName("Kwota");
  EXPECT_THROW(pola->Add("KWOTA", mftInteger), EMDataError);
  EXPECT_NO_THROW(pola->Add("Pole7", mftInteger));
  for (int i = 300; i < 400; ++i) EXPECT_NO_THROW(pola->Add("pole" + std::to_string(i), mftInteger));
  EXPECT_THROW(pola->Add("pole123", mftString), EMDataError);
  // 300 fields at first, then Pole7 again and the 100 from 300 to 399 make 401; the refused names
  // have left nothing behind.
  EXPECT_EQ(pola->GetCount(), 401);
}

TEST_F(Query, AppendAndDeleteStayInMemory) {
  Sql("select TowId, Nazwa from Towar order by TowId");
  q->Open();
  q->Append();
  EXPECT_EQ(q->GetCount(), 4);
  EXPECT_EQ(q->GetPosition(), 3);
  EXPECT_TRUE(q->GetIsRecordInserted());
  q->FieldByName("Nazwa")->SetAsString("Pieprz");
  q->SetPosition(0);
  q->Delete();
  EXPECT_EQ(q->GetCount(), 3);
  // After a delete the following record moves into the freed place and becomes current.
  EXPECT_EQ(q->FieldByName("Nazwa")->GetAsString(), "Cukier");
  // Refresh runs the statement again and drops what was changed in memory. The count is 3 both
  // before and after, first as 4 less 1, then as the three rows of the table, with Mąka back in
  // front.
  q->Refresh();
  EXPECT_EQ(q->GetCount(), 3);
  EXPECT_EQ(q->FieldByName("Nazwa")->GetAsString(), "Mąka");
}

TEST_F(Query, PreviousValuesAndCachedUpdates) {
  Sql("select TowId, Nazwa, Cena from Towar order by TowId");
  q->SetCachedUpdates(true);
  q->Open();
  // Rows read from the database are the starting state and do not count as changes.
  EXPECT_FALSE(q->GetUpdatesPending());
  TMField* cena = q->FieldByName("Cena");
  cena->SetAsExtended(2.99L);
  q->FieldByName("Nazwa")->SetAsString("Mąka żytnia");
  EXPECT_TRUE(q->GetUpdatesPending());
  EXPECT_TRUE(q->GetIsRecordModified());
  EXPECT_DOUBLE_EQ(static_cast<double>(cena->GetAsExtended()), 2.99);
  EXPECT_DOUBLE_EQ(static_cast<double>(cena->GetPreviousExtended()), 2.5);
  EXPECT_EQ(q->FieldByName("Nazwa")->GetPreviousString(), "Mąka");
  // A field that was not touched has its current value as its previous one.
  EXPECT_EQ(q->FieldByName("TowId")->GetPreviousInteger(), 1);
  q->Last();
  cena->SetAsExtended(1);
  // GetWasNull asks about the value before the change, GetIsNull about the present one, so here
  // they differ.
  EXPECT_TRUE(cena->GetWasNull());
  EXPECT_FALSE(cena->GetIsNull());
  q->CommitUpdates();
  EXPECT_FALSE(q->GetUpdatesPending());
  // Committing makes the present values the new starting state, so the previous value is now 1.0
  // and no longer null.
  EXPECT_DOUBLE_EQ(static_cast<double>(cena->GetPreviousExtended()), 1.0);
  q->Append();
  EXPECT_TRUE(cena->GetWasNull());
  EXPECT_TRUE(q->GetUpdatesPending());
  // Commits the appended record first, so that the Delete after it removes an established record
  // and is itself a pending change.
  q->CommitUpdates();
  q->Delete();
  EXPECT_TRUE(q->GetUpdatesPending());
}

TEST_F(Query, OnDeleteDataForEveryDiscardedRowObject) {
  std::vector<intptr_t> freed;
  q->OnDeleteData = [&](TMCustomDataSet*, void* data) { freed.push_back(reinterpret_cast<intptr_t>(data)); };
  Sql("select TowId from Towar order by TowId");
  q->Open();
  // The row objects are just the numbers 1 to 3 dressed as pointers; nothing may dereference them.
  for (q->First(); !q->GetEof(); q->Next()) q->SetData(reinterpret_cast<void*>(intptr_t(q->GetPosition() + 1)));
  q->SetPosition(1);
  EXPECT_EQ(reinterpret_cast<intptr_t>(q->GetData()), 2);
  q->Delete();
  EXPECT_EQ(freed, std::vector<intptr_t>{2});
  q->Refresh();
  // Deleting gave up object 2 of the middle row; Refresh discards the remaining rows in their
  // order, 1 and then 3.
  EXPECT_EQ(freed, (std::vector<intptr_t>{2, 1, 3}));
  q->SetData(reinterpret_cast<void*>(intptr_t(10)));
  q->Close();
  // Only the first row was given an object after the Refresh. The rows behind it have none, and no
  // call is made for them.
  EXPECT_EQ(freed.back(), 10);
  q->Open();
  q->SetData(reinterpret_cast<void*>(intptr_t(20)));
  // The query is destroyed while open and must still hand over its last object. It is done here
  // because q belongs to the fixture and would otherwise outlive freed, which the handler refers
  // to.
  q.reset();
  EXPECT_EQ(freed.back(), 20);
}

TEST_F(Query, FailingStatementRaisesWithItsFirstLineAndTheEngineMessage) {
  Sql("select Brak\r\nfrom Towar");
  try {
    q->Open();
    FAIL();
  } catch (const ETRVExceptionBase& e) {
    const std::string w = e.what();
    // The message carries the first line of the statement as well as the engine's own words, and
    // the latter also appear in the connection's context dump.
    EXPECT_NE(w.find("select Brak"), std::string::npos) << w;
    EXPECT_NE(w.find("no such column: Brak"), std::string::npos) << w;
  }
  EXPECT_FALSE(q->GetActive());
  EXPECT_NE(baza->KontekstDump().find("no such column: Brak"), std::string::npos);
}

TEST_F(Query, OpenedOnAWorkerReadOnTheMainThread) {
  Sql("select TowId, Nazwa, Cena from Towar order by TowId");
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      q->Open();
    } catch (...) {
      // An exception leaving a thread's function would end the whole process, so it is stored and
      // checked after the join.
      failure = std::current_exception();
    }
  });
  worker.join();
  ASSERT_FALSE(failure);
  // A second query with the same text, opened on this thread, gives the values that the worker's
  // result must match field by field.
  TKMQuery main;
  baza->PowiazQuery(&main);
  main.GetSQL()->SetText(q->GetSQL()->GetText());
  main.Open();
  ASSERT_EQ(q->GetCount(), main.GetCount());
  for (int r = 0; r < main.GetCount(); ++r) {
    q->SetPosition(r);
    main.SetPosition(r);
    for (int f = 0; f < main.GetFieldCount(); ++f) EXPECT_EQ(q->GetField(f)->GetValue(), main.GetField(f)->GetValue());
  }
}

TEST_F(Query, UpdateTakesParametersFromFieldsAndValues) {
  // The records of this set feed the statement: :TowId and :Cena are filled from the fields of the
  // same names in its current record.
  TMDataSet zmiany;
  zmiany.GetFields()->Add("TowId", mftInteger);
  zmiany.GetFields()->Add("Cena", mftExtended);
  zmiany.Open();
  for (auto [id, cena] : {std::pair{1, 9.5}, std::pair{2, 8.25}}) {
    zmiany.Append();
    zmiany.FieldByName("TowId")->SetAsInteger(id);
    zmiany.FieldByName("Cena")->SetAsExtended(cena);
  }
  TMUpdate upd;
  baza->PowiazQuery(&upd);
  upd.GetSQL()->SetText("update Towar set Cena = :Cena, Aktywny = :Aktywny,\r\n  Zmiana = getdate()\r\nwhere TowId = :TowId");
  upd.SetDataSet(&zmiany);
  // Aktywny is no field of the set, so its value is given once and serves every execution.
  upd.ParamByName("Aktywny")->SetAsInteger(5);
  upd.BeginUpdate();
  for (zmiany.First(); !zmiany.GetEof(); zmiany.Next()) {
    // Each call takes the values of the record the walk stands on and must touch exactly one row.
    upd.ExecSQL();
    EXPECT_EQ(upd.GetRowsAffected(), 1);
  }
  upd.Fetch();
  upd.EndUpdate();
  Sql("select sum(Cena), sum(Aktywny) from Towar where TowId in (1, 2)");
  q->Open();
  // 9.5 and 8.25 make 17.75, and the fixed 5 in two rows makes 10, so both sources of values
  // reached both rows.
  EXPECT_DOUBLE_EQ(static_cast<double>(q->GetField(0)->GetAsExtended()), 17.75);
  EXPECT_EQ(q->GetField(1)->GetAsInteger(), 10);
  upd.GetSQL()->SetText("update Towar set Nazwa = :Brak where TowId = :TowId");
  // Brak is neither a field of the set nor a parameter with a value, so the statement raises
  // instead of running with a null.
  EXPECT_THROW(upd.ExecSQL(), EMDataError);
}

TEST(MemoryDataSet, DeclaredFieldsAndRowsInMemory) {
  TMDataSet ds;
  ds.GetFields()->Add("Tara", mftExtended);
  // A field can be added without a name and named afterwards.
  TMField* nazwa = ds.GetFields()->Add();
  nazwa->SetName("Nazwa");
  EXPECT_THROW(ds.GetFields()->Add("tara", mftInteger), EMDataError);
  // Fields may be declared on a closed set, but records need it open.
  EXPECT_THROW(ds.Append(), EMDataError);
  ds.Open();
  EXPECT_TRUE(ds.GetIsEmpty());
  ds.Append();
  ds.FieldByName("Tara")->SetAsString("0.125");
  nazwa->SetAsString("Skrzynka");
  EXPECT_DOUBLE_EQ(static_cast<double>(ds.FieldByName("Tara")->GetAsExtended()), 0.125);
  EXPECT_THROW(ds.FieldByName("Tara")->SetAsString("abc"), EMDataError);
  // Empty text means null for a number field, while text that is no number raises.
  ds.FieldByName("Tara")->SetAsString("");
  EXPECT_TRUE(ds.FieldByName("Tara")->GetIsNull());
  ds.Refresh();
  // A set in memory has no source to read again, so Refresh keeps its records, unlike that of a
  // query.
  EXPECT_EQ(ds.GetCount(), 1);
  // A field added to an open set is null in every record.
  TMField* extra = ds.GetFields()->Add("Ilosc", mftInteger);
  EXPECT_TRUE(extra->GetIsNull());
  extra->SetAsInteger(3);
  EXPECT_EQ(extra->GetAsString(), "3");
}

}  // namespace

namespace {

// A provider of rows from a record of conditions: the numbers od..do with
// their squares, and what it was handed.
struct Zakres {
  // Both ends belong to the range, so 0 to 3 gives four rows and 5 to 5 gives one.
  int od = 0;
  int doLiczby = 0;
};

class Kwadraty : public TMRowProvider {
public:
  void FillRows(TKMQuery* query, void* warunki) override {
    ++wywolania;
    // Noted before the null check, so a test can tell a fill that was handed null from one that
    // did not take place.
    otrzymane = warunki;
    if (!warunki) return;
    const Zakres* z = static_cast<const Zakres*>(warunki);
    // The indexes are looked up once before the loop, since the cells of a row are reached by
    // field index.
    const int liczba = query->FieldByName("Liczba")->GetIndex();
    const int kwadrat = query->FieldByName("Kwadrat")->GetIndex();
    for (int i = z->od; i <= z->doLiczby; ++i) {
      std::span<TMValue> w = query->AppendLinkedRow();
      w[liczba] = TMValue::OfInteger(i);
      // For 0 the cell is left alone, which shows that an unset cell of an appended row reads as
      // null.
      if (i != 0) w[kwadrat] = TMValue::OfInteger(i * i);
    }
  }
  int wywolania = 0;
  void* otrzymane = nullptr;
};

// A provider adding a field of its own, keeping it between fills or not.
class ZPolem : public TMRowProvider {
public:
  explicit ZPolem(bool zachowuje) : zachowuje_(zachowuje) {}
  void FillRows(TKMQuery* query, void*) override {
    // The field is asked for at every fill and has to exist before the row is appended, because
    // its index picks the cell in that row.
    dodane = query->AddLinkedField("Dodane", mftInteger);
    // The number of the fill is the value written, so reading 2 proves that the second Open filled
    // the query anew.
    query->AppendLinkedRow()[dodane->GetIndex()] = TMValue::OfInteger(++wywolania);
  }
  bool ZachowujePola() const override { return zachowuje_; }
  TMField* dodane = nullptr;
  int wywolania = 0;

private:
  bool zachowuje_;
};

TEST(LinkedQuery, AProviderKeepingItsFieldsFindsThemAtItsNextFill) {
  for (const bool zachowuje : {true, false}) {
    TKMQuery q;
    q.GetFields()->Add("Liczba", mftInteger);
    ZPolem dostawca(zachowuje);
    q.SetLink(&dostawca);
    q.Open();
    TMField* pierwsze = dostawca.dodane;
    // Taken after the first fill: if the field is kept, the second fill leaves the version as it
    // is; if it is dropped and added again, the version differs.
    const unsigned long wersja = q.GetFields()->GetVersion();
    q.Close();
    q.Open();
    EXPECT_EQ(q.FieldByName("Dodane")->GetAsInteger(), 2) << zachowuje;
    EXPECT_EQ(q.GetFieldCount(), 2) << zachowuje;
    // Kept: the same field, the fields unchanged; else dropped and added anew.
    EXPECT_EQ(q.GetFields()->GetVersion() == wersja, zachowuje);
    if (zachowuje) {
      EXPECT_EQ(dostawca.dodane, pierwsze);
    }
    // Opened empty, the query holds its declared fields only.
    q.Close();
    q.SetOpenEmpty(true);
    q.Open();
    // Even a field the provider asks to keep goes away when the query opens empty, which leaves
    // the one declared field.
    EXPECT_EQ(q.GetFieldCount(), 1) << zachowuje;
  }
}

TEST(LinkedQuery, TheProviderFillsTheDeclaredFieldsWithoutAStatement) {
  TKMQuery q;  // no connection at all
  q.GetFields()->Add("Liczba", mftInteger);
  q.GetFields()->Add("Kwadrat", mftInteger);
  q.GetFields()->Add("Opis", mftString);
  // The text is not run as SQL here; it only names the parameter through which the record of
  // conditions reaches the provider.
  q.GetSQL()->SetText(":Warunki");
  Kwadraty dostawca;
  Zakres zakres{0, 3};
  q.SetLink(&dostawca);
  q.ParamByName("Warunki")->SetAsPointer(&zakres);
  q.Open();
  EXPECT_EQ(dostawca.otrzymane, &zakres);
  // Zero to three inclusive makes four rows. Opis, which the provider does not fill, stays null in
  // them.
  ASSERT_EQ(q.GetCount(), 4);
  EXPECT_EQ(q.GetFieldCount(), 3);
  EXPECT_TRUE(q.FieldByName("Kwadrat")->GetIsNull());
  q.Last();
  EXPECT_EQ(q.FieldByName("Liczba")->GetAsInteger(), 3);
  EXPECT_EQ(q.FieldByName("Kwadrat")->GetAsInteger(), 9);
  EXPECT_TRUE(q.FieldByName("Opis")->GetIsNull());

  // Opened again with other conditions; outside the fill no row can be added.
  zakres = {5, 5};
  q.Close();
  q.Open();
  ASSERT_EQ(q.GetCount(), 1);
  EXPECT_EQ(q.FieldByName("Kwadrat")->GetAsInteger(), 25);
  EXPECT_THROW(q.AppendLinkedRow(), EMDataError);

  // A text without the parameter hands null; unlinked, the query needs its connection.
  q.Close();
  q.GetSQL()->SetText("/* bez warunków */");
  q.Open();
  EXPECT_EQ(dostawca.otrzymane, nullptr);
  EXPECT_EQ(q.GetCount(), 0);
  // The fill that was handed null counts as well: three openings, three calls.
  EXPECT_EQ(dostawca.wywolania, 3);
  q.Close();
  q.SetLink(nullptr);
  EXPECT_THROW(q.Open(), EMDataError);
}

}  // namespace
