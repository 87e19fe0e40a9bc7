/*
 * Pins the text TRVTlumaczSQL makes of the programs' SQL for SQLite and for PostgreSQL, and the
 * two helpers that shorten and mask statements for messages and the dump. One table of cases runs
 * through a parameterised suite twice, once for each engine. Refusals are told apart by the code
 * carried in ETRVBladBazy. No database is opened: results are compared as exact text, so blanks,
 * line breaks and letter case in an expected string all count, and an engine's acceptance of that
 * text is not tested here.
 */
#include "trvdb/Dialekt.h"
#include "trvdb/Trvexcep.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// out: the SQLite text; pg: the PostgreSQL text where it differs.
struct Case {
  // Also becomes part of the test's name, with each character other than a letter or digit turned
  // into an underscore. Names must still differ after that, as GoogleTest wants them unique.
  const char* name;
  const char* in;
  const char* out;
  // Null when both engines get the same text; a row that leaves out the fourth value gets null
  // from this initialiser.
  const char* pg = nullptr;
};

// A top becomes a limit at the end of its own select: before the closing parenthesis of a
// sub-query, before a semicolon, and before a trailing comment, which would otherwise swallow it.
// With top 1 outside and top 2 inside, "limit 2" stands within the parentheses and "limit 1" at
// the very end. A plus turns into || along the whole chain that holds a text literal, so 'a' + x +
// y changes while b + c after the comma still adds. ODBC dates become day numbers counted from
// 1899-12-30: 2024-01-31 is 45322, and noon adds 0.5.
const Case kCases[] = {
    {"top at top level", "select top 1 Nazwa from Towar", "select Nazwa from Towar limit 1"},
    {"keywords in capitals", "SELECT TOP 10 * FROM Konfig ORDER BY ParNazwa", "SELECT * FROM Konfig ORDER BY ParNazwa limit 10",
     "SELECT * FROM Konfig ORDER BY ParNazwa nulls first limit 10"},
    {"mixed case", "Select Top 2 a From t", "Select a From t limit 2"},
    {"top after distinct", "select distinct top 5 a from t", "select distinct a from t limit 5"},
    {"top in parentheses", "select top (3) a from t", "select a from t limit (3)"},
    {"top in a nested sub-query",
     "select Nazwa, (select top 1 Sciezka from Zasob where Tabela = 1088 and Id = Magazyn.MagId) as CenySp from Magazyn",
     "select Nazwa, (select Sciezka from Zasob where Tabela = 1088 and Id = Magazyn.MagId limit 1) as CenySp from Magazyn"},
    {"top at both levels",
     "select top 1 a from t where b in (select top 2 c from u order by c) order by a",
     "select a from t where b in (select c from u order by c limit 2) order by a limit 1",
     "select a from t where b in (select c from u order by c nulls first limit 2) order by a nulls first limit 1"},
    {"a read for a write", "select top 1 CenaEw from Towar with (updlock) where TowId = 1 order by TowId",
     "select CenaEw from Towar where TowId = 1 order by TowId limit 1",
     "select CenaEw from Towar where TowId = 1 order by TowId nulls first limit 1 for update"},
    {"averages and sums as the dialect answers them", "select avg(Ilosc), sum(Ilosc) / count(*) from t",
     "select trv_avg(Ilosc), trv_dziel(sum(Ilosc), count(*)) from t",
     "select trv_avg(Ilosc), trv_sum(Ilosc) / count(*) from t"},
    {"division the dialect's way", "select a.b / (c + 1), x * y / T.z - 1, -d / cast(e as int) from t",
     "select trv_dziel(a.b, (c + 1)), trv_dziel(x * y, T.z) - 1, -trv_dziel(d, cast(e as int)) from t",
     "select a.b / (c + 1), x * y / T.z - 1, -d / trv_int(e) from t"},
    {"a derived table gets a name on the server", "select count(*) from (select a from t where b = 1) where a > 0",
     "select count(*) from (select a from t where b = 1) where a > 0",
     "select count(*) from (select a from t where b = 1) as trv_podzapytanie where a > 0"},
    {"a named derived table stays", "select x.a from (select a from t) x", "select x.a from (select a from t) x"},
    {"replace searches bytes on the server", "select replace(NIP, '-', '') from t",
     "select replace(NIP, '-', '') from t", "select trv_replace(NIP, '-', '') collate pl from t"},
    {"insert or ignore", "insert or ignore into U (a) values (1)", "insert or ignore into U (a) values (1)",
     "insert into U (a) values (1) on conflict do nothing"},
    {"nulls where the dialect sorts them", "select a from t order by TowId, Data desc, (b + 1) asc, c collate PL DESC",
     "select a from t order by TowId, Data desc, (b + 1) asc, c collate PL DESC",
     "select a from t order by TowId nulls first, Data desc nulls last, (b + 1) asc nulls first, c collate PL DESC "
     "nulls last"},
    {"nulls in a window and a sub-query, stated ones kept",
     "select row_number() over (partition by a order by d desc), (select top 1 x from u order by y nulls last) from t "
     "order by 1 nulls first",
     "select row_number() over (partition by a order by d desc), (select x from u order by y nulls last limit 1) from t "
     "order by 1 nulls first",
     "select row_number() over (partition by a order by d desc nulls last), (select x from u order by y nulls last limit "
     "1) from t order by 1 nulls first"},
    {"top in a correlated sub-query",
     "select * from Dok D\r\nwhere exists (select top 1 * from PozDok P\r\n  where P.DokId = D.DokId)\r\n",
     "select * from Dok D\r\nwhere exists (select * from PozDok P\r\n  where P.DokId = D.DokId limit 1)\r\n"},
    {"limit before a trailing comment", "select top 1 a from t -- the first", "select a from t limit 1 -- the first"},
    {"each statement its own limit", "select top 1 a from t; select top 2 b from u",
     "select a from t limit 1; select b from u limit 2"},
    {"top and getdate in a literal", "select 'select top 1 getdate()' as s from t", "select 'select top 1 getdate()' as s from t"},
    {"top in a line comment", "select a -- top 1 getdate() + 'x'\nfrom t", "select a -- top 1 getdate() + 'x'\nfrom t"},
    {"top in a block comment", "/* select top 1 x */ select a from t", "/* select top 1 x */ select a from t"},
    {"top as a quoted name", "select [top] from t", "select [top] from t", "select \"top\" from t"},
    {"getdate in any case", "update Dok set Zmiana = GetDate() where DokId = 1", "update Dok set Zmiana = GetDate() where DokId = 1"},
    {"delete without from", "delete Konfig where ParGrupa = 'x'", "delete from Konfig where ParGrupa = 'x'"},
    {"DELETE in capitals", "DELETE Konfig WHERE ParGrupa = 'x'", "DELETE from Konfig WHERE ParGrupa = 'x'"},
    {"delete of a quoted name", "delete [Konfig] where 1 = 0", "delete from [Konfig] where 1 = 0",
     "delete from \"konfig\" where 1 = 0"},
    {"delete from stays", "delete from Konfig", "delete from Konfig"},
    {"update from its own table under an alias",
     "update RozPrtMag set Znaczenie = 2\r\nfrom RozPrtMag RPM1\r\nwhere DokId = 5\r\n"
     "and   not exists (select * from RozPrtMag RPM2\r\n where RPM2.TowId = RPM1.TowId)\r\n",
     "update RozPrtMag as RPM1 set Znaczenie = 2\r\nwhere DokId = 5\r\n"
     "and   not exists (select * from RozPrtMag RPM2\r\n where RPM2.TowId = RPM1.TowId)\r\n"},
    {"update from another table stays", "update Dok set Zmiana = 1 from Dok D, PozDok P where D.DokId = P.DokId",
     "update Dok set Zmiana = 1 from Dok D, PozDok P where D.DokId = P.DokId"},
    {"update without from stays", "update Dok set Zmiana = (select max(Data) from Dok D) where DokId = 1",
     "update Dok set Zmiana = (select max(Data) from Dok D) where DokId = 1"},
    {"dateadd day", "dateadd(day, D.TerminPlat, D.DataDod)", "dateadd('day', D.TerminPlat, D.DataDod)"},
    {"DATEADD DAY", "DATEADD(DAY,1,x)", "DATEADD('day',1,x)"},
    {"datediff day", "-datediff(day,D.DataDod,getdate())", "-datediff('day',D.DataDod,getdate())"},
    {"cast as date", "cast(D.DataDod as date) + D.TerminPlat", "trv_date(D.DataDod) + D.TerminPlat"},
    {"CAST AS Date", "D.DataDod - CAST(x AS Date)", "D.DataDod - trv_date(x)"},
    {"cast to a text of a width", "CAST(count(SRD.NrDok) as varchar(10))", "substr(CAST(count(SRD.NrDok) as text), 1, 10)",
     "CAST(count(SRD.NrDok) as varchar(10))"},
    {"text literal plus", "'Dokumentów: ' + (select CAST(count(*) as varchar(10)) from t)",
     "'Dokumentów: ' || (select substr(CAST(count(*) as text), 1, 10) from t)",
     "'Dokumentów: ' || (select CAST(count(*) as varchar(10)) from t)"},
    {"plus before a literal", "Nazwa + ' ' + Skrot", "Nazwa || ' ' || Skrot"},
    {"chain goes on after a literal", "select 'a' + x + y, b + c from t", "select 'a' || x || y, b + c from t"},
    {"numbers still add", "select a + 1, Data + TerminPlat from t", "select a + 1, Data + TerminPlat from t"},
    {"isnull", "isnull(Zaplacono, 0)", "ifnull(Zaplacono, 0)", "coalesce(Zaplacono, 0)"},
    {"right join turned round", "select D.*, Z.PoprzedniDokId from Zaleznosc Z right outer join Dok D on (D.DokId = Z.DokId)",
     "select D.*, Z.PoprzedniDokId from Dok D left outer join Zaleznosc Z on (D.DokId = Z.DokId)"},
    {"right join kept under a bare star", "select * from Zaleznosc Z right join Dok D on D.DokId = Z.DokId",
     "select * from Zaleznosc Z right join Dok D on D.DokId = Z.DokId"},
    {"odbc date", "where Data >= {d '2024-01-31'}", "where Data >= 45322"},
    {"odbc date and time", "Zmiana = {ts '2024-01-31 12:00:00'}", "Zmiana = 45322.5"},
    {"national literal", "where Nazwa = N'Łódź'", "where Nazwa = 'Łódź'"},
    {"parameter in a literal", "select ':Nazwa' from t", "select ':Nazwa' from t"},
    {"year month day", "select year(Data), Month(Data), DAY(Data) from Dok", "select year(Data), Month(Data), DAY(Data) from Dok",
     "select trv_year(Data), trv_month(Data), trv_day(Data) from Dok"},
    {"cast to a whole number truncates", "select cast(Kwota * 100 as int) from t", "select cast(Kwota * 100 as int) from t",
     "select trv_int(Kwota * 100) from t"},
    {"cast to real stays wide", "select cast(Ilosc as real), CAST(x AS float) from t",
     "select cast(Ilosc as real), CAST(x AS float) from t",
     "select cast(Ilosc as double precision), CAST(x AS double precision) from t"},
    {"like", "where Nazwa like 'Ab%' and Aktywny = 1", "where Nazwa like 'Ab%' and Aktywny = 1",
     "where trv_like(Nazwa, 'Ab%') and Aktywny = 1"},
    {"not like on qualified names", "where K.Nazwa not like K.Skrot + '%'", "where K.Nazwa not like K.Skrot || '%'",
     "where not trv_like(K.Nazwa, K.Skrot || '%')"},
    {"like with a function and escape", "select case when upper(a) like '1!%' escape '!' then 1 end from t",
     "select case when upper(a) like '1!%' escape '!' then 1 end from t",
     "select case when trv_like(upper(a), '1!%', '!') then 1 end from t"},
    {"a name against the empty text ignores its trailing blanks on the server",
     "where T.CKU <> '' and '' = Kod and Skrot > N'' and rtrim(Kod) = ''",
     "where T.CKU <> '' and '' = Kod and Skrot > '' and rtrim(Kod) = ''",
     "where rtrim(T.CKU) <> '' and '' = rtrim(Kod) and rtrim(Skrot) > '' and rtrim(Kod) = ''"},
    {"a cast to a text of a width cuts it", "select cast(Nazwa as varchar(3)), cast(MagId as nvarchar (12)) from t",
     "select substr(cast(Nazwa as text), 1, 3), substr(cast(MagId as text), 1, 12) from t",
     "select cast(Nazwa as varchar(3)), cast(MagId as nvarchar (12)) from t"},
    {"a set list's empty text is a value", "update t set Kod = '' where Kod = ''", "update t set Kod = '' where Kod = ''",
     "update t set Kod = '' where rtrim(Kod) = ''"},
    {"like in parentheses before a limit", "select top 1 a from t where (b like 'x' or c = 1)",
     "select a from t where (b like 'x' or c = 1) limit 1", "select a from t where (trv_like(b, 'x') or c = 1) limit 1"},
};

// Holds no state; it only carries one Case per run. The plain TESTs below share the word
// Translation but not this class: the parameterised ones run as Cases/Translation, which keeps the
// two suites apart.
class Translation : public ::testing::TestWithParam<Case> {};

// Division goes through trv_dziel, whose first argument takes in the whole product to its left: x
// * y / T.z gives trv_dziel(x * y, T.z), while a leading minus stays outside the call. A cast to
// varchar(10) needs substr as well, because SQLite ignores the width. A right join is turned into
// a left join by swapping the tables, except under a bare star, where the swap would change the
// order of the columns.
TEST_P(Translation, GivesSQLiteText) {
  const Case& c = GetParam();
  EXPECT_EQ(TRVTlumaczSQL(c.in), c.out) << c.name;
}

// PostgreSQL sorts nulls as the largest values and SQLite as the smallest, so "nulls first" is
// added to rising keys and "nulls last" to falling ones, unless the statement already says. The
// order of the tail matters: sort, limit, then "for update", which stands in for the updlock hint.
// A bracketed name is put in lower case, [Konfig] to "konfig", to match how the server folds
// unquoted names. The rtrim around a name compared with the empty text belongs to conditions only;
// in a set list the same "Kod = ''" is an assignment and must stay.
TEST_P(Translation, GivesPostgreSQLText) {
  const Case& c = GetParam();
  // The two middle arguments only make room for the dialect: parameters are off and no names are
  // collected.
  EXPECT_EQ(TRVTlumaczSQL(c.in, false, nullptr, TRVDialekt::PostgreSQL), c.pg ? c.pg : c.out) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Translation, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  // GoogleTest does not take blanks or punctuation in a test name, so "top and getdate in a
  // literal" becomes top_and_getdate_in_a_literal. The cast matters because std::isalnum is
  // undefined for a negative char.
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

// Turns a refusal into a number that EXPECT_EQ can compare; 0 means the statement was translated.
// An exception of another type passes through and fails the test that called.
int KodBledu(const char* sql, bool withParams = false) {
  try {
    TRVTlumaczSQL(sql, withParams);
  } catch (const ETRVBladBazy& e) {
    return e.GetKod();
  }
  return 0;
}

TEST(Translation, LeftoverMacroRaises) {
  try {
    TRVTlumaczSQL("select :DodatkowePola\r\nfrom Dok where 1 = 1");
    // FAIL() returns from the test, so a translation that goes through is reported here and does
    // not reach the checks in the handler.
    FAIL();
  } catch (const ETRVBladBazy& e) {
    // With parameters off, a :Name still in the text counts as a macro nobody replaced. The
    // message has to give both the name and the piece of the statement around it.
    EXPECT_EQ(e.GetKod(), ETRVBladBazy::NiezastapionyParametr);
    EXPECT_NE(std::string(e.what()).find(":DodatkowePola"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("select :DodatkowePola"), std::string::npos);
  }
}

TEST(Translation, BoundParametersAreCollectedOnce) {
  std::vector<std::string> names;
  // Names match without regard to case: :a is the same parameter as :A, so the list has two
  // entries and keeps the first spelling. The SQLite text itself is left as written.
  EXPECT_EQ(TRVTlumaczSQL("update t set a = :A, b = :B where a = :a", true, &names), "update t set a = :A, b = :B where a = :a");
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
  // Emptied so that the second check owes nothing to the names gathered by the first.
  names.clear();
  // Each number is the name's place in the list, counted from 1: A is $1, B is $2, and the later
  // :a uses $1 again. Whoever binds the values must follow the order of the list.
  EXPECT_EQ(TRVTlumaczSQL("update t set a = :A, b = :B where a = :a", true, &names, TRVDialekt::PostgreSQL),
            "update t set a = $1, b = $2 where a = $1");
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST(Translation, RefusesWhatItCannotTake) {
  EXPECT_EQ(KodBledu("select 'unterminated from t"), ETRVBladBazy::BladSkladniSQL);
  EXPECT_EQ(KodBledu("select (a from t"), ETRVBladBazy::BladSkladniSQL);
  // A limit at the end would cut the whole union, not just its first select, so top has no
  // faithful translation here and is refused.
  EXPECT_EQ(KodBledu("select top 1 a from t union select b from u"), ETRVBladBazy::BladSkladniSQL);
  // Well formed, but February 2024 has 29 days: the date itself is checked, not only its shape.
  // The next line shows that an ODBC escape such as {fn ...} is refused too.
  EXPECT_EQ(KodBledu("select a from t where d = {d '2024-02-30'}"), ETRVBladBazy::BladSkladniSQL);
  EXPECT_EQ(KodBledu("select a from t where d = {fn now()}"), ETRVBladBazy::BladSkladniSQL);
}

// A condition must compare: a bare value is refused wherever a condition
// stands; comparisons, predicates, groups and "between ... and" pass.
TEST(Translation, AConditionWithoutAComparisonIsRefused) {
  // In the last statement the first "and" belongs to between and the second joins a new condition,
  // which is the bare b. The having case shows that the rule is not limited to where.
  for (const char* sql : {"select a from t where 1", "delete t where Aktywny", "select a from t where a = 1 and b",
                          "select a from t where not Aktywny", "select a from t where a = 1 and (b = 2 or c)",
                          "select a from t group by a having count(*)", "select a from t where a between 1 and 2 and b"})
    EXPECT_EQ(KodBledu(sql), ETRVBladBazy::BladSkladniSQL) << sql;
  // These hold an "and" or a bare value in places that are not conditions: the bounds of between,
  // a window frame, the results of a case, the items of an in list. A check that split on each
  // "and" would refuse them wrongly.
  for (const char* sql :
       {"select a from t where 1 = 1", "select a from t where a between 1 and 2 and b is not null",
        "select a from t where not exists (select * from u) and (b = 1 or c in (1, 2))",
        "select a from t where case when a = 1 then 1 else 0 end = 1 or b like 'x%'",
        "select case when a = 1 and b = 2 then 1 end from t where (a > 0)", "update t set a = 1 where not (b = 2)",
        "select sum(a) over (order by b rows between unbounded preceding and current row) from t where a <> 0"})
    EXPECT_EQ(KodBledu(sql), 0) << sql;
}

TEST(Translation, FirstLineForMessages) {
  // Leading line breaks and blanks are skipped before the line is cut, so a statement that starts
  // on its second line still shows some text.
  EXPECT_EQ(TRVPierwszaLinia("\r\n  select a\r\nfrom t"), "select a");
  EXPECT_EQ(TRVPierwszaLinia(""), "");
}

// What the database dump shows of a statement.
TEST(Translation, MaskedLiteralsForTheDump) {
  // Each literal shrinks to the same three stars, the empty one included, so not even its length
  // shows. The doubled apostrophe in 'O''Brien' does not end the literal, which gives one mask and
  // not two. An apostrophe inside a comment opens nothing, otherwise the one in "don't" would
  // shift the pairing of those after it. Where a literal is left open, the mask has no closing
  // apostrophe either.
  const std::pair<const char*, const char*> przypadki[] = {
      {"select a from t", "select a from t"},
      {"update Kontr set Nazwa = 'Łódź' where Id = 3", "update Kontr set Nazwa = '***' where Id = 3"},
      {"insert into t values (N'tajne', '', 'O''Brien')", "insert into t values (N'***', '***', '***')"},
      {"select a from t where d = {ts '2024-02-01 10:00:00'}", "select a from t where d = {ts '***'}"},
      {"select a -- don't\r\nfrom t where b = 'x'", "select a -- don't\r\nfrom t where b = '***'"},
      {"select /* it's */ 'x'", "select /* it's */ '***'"},
      {"select \"kol\" from [t] where k = 'a\r\nb'", "select \"kol\" from [t] where k = '***'"},
      // A statement cut for the dump: its open literal hides the rest.
      {"insert into t values ('61 1090 1014...", "insert into t values ('***"},
      // An engine's message quoting a piece of a literal.
      {"unrecognized token: \"'haslo\"", "unrecognized token: \"'***"},
  };
  for (const auto& [sql, oczekiwany] : przypadki) EXPECT_EQ(TRVMaskujLiteraly(sql), oczekiwany) << sql;
}


TEST(Translation, CommentsEndAsTheEngineReadsThemAndForeignParametersAreRefused) {
  // SQLite ends a block comment at the first "*/": ":p" is in the text.
  const char* const odrzucane[] = {
      "select 1 /* /* */ , :p -- */",
      "select a from t where b = ?",
      "select a from t where b = ?1",
      "select a from t where b = :1",
      "select a from t where b = $x",
      "select a from t where b = @x",
      "select a from t where b = #x",
      "update t set a = @@x",
  };
  for (const char* sql : odrzucane)
    for (bool zParametrami : {false, true}) {
      // With parameters on, :p is an ordinary named parameter and would be accepted, so that
      // statement is tried only with them off. The other forms, :1 among them, must be refused
      // both ways.
      if (zParametrami && std::string(sql).find(":p") != std::string::npos) continue;
      try {
        TRVTlumaczSQL(sql, zParametrami);
        // ADD_FAILURE records the statement and lets the loop go on, so one run shows each form
        // that slipped through.
        ADD_FAILURE() << sql;
      } catch (const ETRVBladBazy& e) {
        EXPECT_EQ(e.GetKod(), ETRVBladBazy::NiezastapionyParametr) << sql;
      }
    }
  // Inside literals, quoted names and comments they are text.
  for (const char* sql : {"select '?', '$x', '@x', ':1', N'#x' from t", "select [a?b] from t -- ?", "select /* @x */ 1"})
    EXPECT_EQ(TRVTlumaczSQL(sql), std::string(sql).find("N'") != std::string::npos
                                      ? "select '?', '$x', '@x', ':1', '#x' from t"
                                      : std::string(sql));
  // An unterminated comment is refused, not read to the end.
  EXPECT_THROW(TRVTlumaczSQL("select 1 /* a"), ETRVBladBazy);
}

}  // namespace
