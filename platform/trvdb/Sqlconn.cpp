#include "trvdb/Sqlconn.h"

#include "qx7data/Msqltok.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Plsqlite.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/DbFiles.h"
#include "vcl/core/SysUtils.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace {

// The engine's last message on the connection: its usual faults, whose text
// is only the result code's own, in Polish; a message with details of the
// statement (a table, a column, a constraint) as it came.
std::string KomunikatSQLite(sqlite3* db) {
  if (!db) return "brak pamięci na połączenie z bazą danych";
  const int kod = sqlite3_extended_errcode(db);
  const std::string tekst = sqlite3_errmsg(db);
  if (tekst != sqlite3_errstr(kod) && tekst != sqlite3_errstr(kod & 0xff)) return tekst;
  switch (kod & 0xff) {
    case SQLITE_ERROR: return "błąd polecenia SQL";
    case SQLITE_INTERNAL: return "błąd wewnętrzny bazy danych";
    case SQLITE_PERM: return "brak uprawnień do pliku bazy danych";
    case SQLITE_ABORT: return "polecenie przerwane";
    case SQLITE_BUSY: return "baza danych jest zablokowana przez inny program";
    case SQLITE_LOCKED: return "tabela jest zablokowana przez inny program";
    case SQLITE_NOMEM: return "brak pamięci";
    case SQLITE_READONLY: return "baza danych jest tylko do odczytu";
    case SQLITE_INTERRUPT: return "operacja przerwana";
    case SQLITE_IOERR: return "błąd odczytu lub zapisu dysku";
    case SQLITE_CORRUPT: return "plik bazy danych jest uszkodzony";
    case SQLITE_NOTFOUND: return "nieznana operacja bazy danych";
    case SQLITE_FULL: return "brak miejsca na dysku";
    case SQLITE_CANTOPEN: return "nie można otworzyć pliku bazy danych";
    case SQLITE_PROTOCOL: return "błąd blokad pliku bazy danych";
    case SQLITE_SCHEMA: return "zmienił się schemat bazy danych";
    case SQLITE_TOOBIG: return "tekst lub dane są za duże";
    case SQLITE_CONSTRAINT: return "naruszone ograniczenie danych";
    case SQLITE_MISMATCH: return "niezgodny typ danych";
    case SQLITE_MISUSE: return "niewłaściwe użycie bazy danych";
    case SQLITE_NOLFS: return "brak obsługi dużych plików";
    case SQLITE_AUTH: return "brak uprawnienia do operacji";
    case SQLITE_RANGE: return "numer parametru poza zakresem";
    case SQLITE_NOTADB: return "plik nie jest bazą danych";
    default: return tekst;
  }
}

// The first word of a statement, lower case.
std::string FirstWord(std::string_view sql) {
  std::vector<TMSqlToken> tokens;
  if (!MTokenizeSql(sql, tokens)) return {};
  for (const TMSqlToken& t : tokens)
    if (t.kind == TMSqlTokenKind::Word) return LowerCase(MTokenText(sql, t));
    else if (t.kind != TMSqlTokenKind::Space && t.kind != TMSqlTokenKind::Comment) break;
  return {};
}

// An insert, update or delete by its first word (blanks and comments before
// it skipped): the statement's own rows count, not those its triggers write,
// as the server counts them.
bool ZmieniaWiersze(const char* sql) {
  const char* p = sql;
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (p[0] == '-' && p[1] == '-') {
      while (*p && *p != '\n') ++p;
    } else if (p[0] == '/' && p[1] == '*') {
      const char* e = std::strstr(p + 2, "*/");
      if (!e) return false;
      p = e + 2;
    } else {
      break;
    }
  }
  auto jest = [p](const char* w) {
    const size_t n = std::strlen(w);
    for (size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(p[i])) != w[i]) return false;
    return !std::isalnum(static_cast<unsigned char>(p[n])) && p[n] != '_';
  };
  return jest("insert") || jest("replace") || jest("update") || jest("delete");
}

bool OnlyBlanks(const char* tail) {
  std::vector<TMSqlToken> tokens;
  std::string_view rest(tail ? tail : "");
  if (!MTokenizeSql(rest, tokens)) return false;
  for (const TMSqlToken& t : tokens)
    if (t.kind != TMSqlTokenKind::Space && t.kind != TMSqlTokenKind::Comment && t.kind != TMSqlTokenKind::Semicolon)
      return false;
  return true;
}

// A literal as a bound value: a number (an integer of up to 17 digits, or a
// decimal), or a text in quotes (N'...' too); false for anything else.
bool LiteralValue(TMSqlTokenKind kind, std::string_view text, bool negative, TMValue& out) {
  if (kind == TMSqlTokenKind::Number) {
    const std::string n(text);
    if (n.find_first_not_of("0123456789") == std::string::npos) {
      if (n.size() >= 18) return false;
      const long long v = std::strtoll(n.c_str(), nullptr, 10);
      out = TMValue::OfInteger(negative ? -v : v);
      return true;
    }
    char* end = nullptr;
    const double d = std::strtod(n.c_str(), &end);
    if (!end || *end) return false;
    out = TMValue::OfFloat(negative ? -d : d);
    return true;
  }
  if (kind != TMSqlTokenKind::String || negative) return false;
  if (!text.empty() && (text[0] == 'N' || text[0] == 'n')) text.remove_prefix(1);
  if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return false;
  std::string v;
  v.reserve(text.size() - 2);
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    v += text[i];
    if (text[i] == '\'') ++i;
  }
  out = TMValue::OfText(std::move(v));
  return true;
}

// The literal values of a statement of the programs' dialect become bound
// values ?1, ?2, ... in their order, so that a statement run for one row
// after another is translated and prepared once:
//  - in the top level of a where clause (select, update, delete): a number
//    after a comparison ("D.DokId = 255") or added to or subtracted from a
//    name ("Kwota - 12.5"), and every item of a list of numbers after "in"
//    ("D.DokId in (3, 5, 8)");
//  - in an update's set list: a value that is one number or text
//    ("Aktywny = 1"), and at any depth a number added to or subtracted
//    from a name ("round(Zaplacono + 12.5, 4)");
//  - in an insert: every item of a values list, and of a select without
//    from, that is one number (with its sign) or one text.
// Result columns, order by, group by, top and function arguments stay as
// written. single: false when the text holds no statement or more than one
// (then nothing is taken out).
std::string LiftLiterals(const std::string& sql, std::vector<TMValue>& values, bool& single) {
  single = true;
  std::vector<TMSqlToken> all;
  if (!MTokenizeSql(sql, all)) return sql;
  using K = TMSqlTokenKind;
  std::vector<TMSqlToken> t;
  t.reserve(all.size());
  for (const TMSqlToken& x : all) {
    // A "?" of the text's own is refused by the translation of the text as
    // written; the "?n" put in here must not hide it.
    if (x.kind == K::Other && MTokenText(sql, x) == "?") return sql;
    if (x.kind != K::Space && x.kind != K::Comment) t.push_back(x);
  }
  const size_t n = t.size();
  auto text = [&](size_t i) { return MTokenText(sql, t[i]); };
  auto isWord = [&](size_t i, std::string_view w) { return i < n && t[i].kind == K::Word && MSameWord(text(i), w); };
  auto isOp = [&](size_t i, std::string_view op) { return i < n && t[i].kind == K::Operator && text(i) == op; };
  std::vector<int> depth(n, 0);
  int d = 0;
  for (size_t i = 0; i < n; ++i) {
    if (t[i].kind == K::Close) --d;
    depth[i] = d;
    if (t[i].kind == K::Open) ++d;
    if (t[i].kind == K::Semicolon && d == 0)
      for (size_t j = i + 1; j < n; ++j)
        if (t[j].kind != K::Semicolon) {
          single = false;
          return sql;
        }
  }
  if (n == 0 || t[0].kind == K::Semicolon) {
    // No statement at all: not one to keep.
    single = false;
    return sql;
  }
  if (t[0].kind != K::Word) return sql;
  const bool update = isWord(0, "update");

  // Token ranges [from, to] replaced by one value each, in order.
  struct Lift {
    size_t from, to;
    TMValue value;
  };
  std::vector<Lift> lifts;
  // Tokens [a, a + 4) as an ODBC date literal ({ts '...'}): its value as
  // the translation writes it (a whole day an integer).
  auto odbc = [&](size_t a, TMValue& v) {
    if (a + 3 >= n || t[a].kind != K::BraceOpen || t[a + 1].kind != K::Word || t[a + 2].kind != K::String ||
        t[a + 3].kind != K::BraceClose)
      return false;
    double d = 0;
    if (!TRVWartoscOdbc(text(a + 1), text(a + 2), d)) return false;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", d);
    return LiteralValue(K::Number, buf[0] == '-' ? buf + 1 : buf, buf[0] == '-', v);
  };
  // Tokens [a, b) as one literal: a number, "-" and a number, a text or a
  // date.
  auto item = [&](size_t a, size_t b) {
    TMValue v;
    if (b == a + 1 && LiteralValue(t[a].kind, text(a), false, v)) lifts.push_back({a, a, std::move(v)});
    else if (b == a + 2 && isOp(a, "-") && LiteralValue(t[a + 1].kind, text(a + 1), true, v))
      lifts.push_back({a, a + 1, std::move(v)});
    else if (b == a + 4 && odbc(a, v))
      lifts.push_back({a, a + 3, std::move(v)});
  };
  // A number added to or subtracted from a name or a bracketed expression.
  auto summand = [&](size_t i) {
    if (t[i].kind != K::Number || i < 2 || !(isOp(i - 1, "+") || isOp(i - 1, "-"))) return false;
    const K before = t[i - 2].kind;
    return before == K::Word || before == K::QuotedName || before == K::Close;
  };
  auto comparison = [&](size_t i) {
    if (t[i].kind != K::Number || i < 1 || t[i - 1].kind != K::Operator) return false;
    const std::string_view op = text(i - 1);
    return op == "=" || op == "<>" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
  };
  auto number = [&](size_t i) {
    TMValue v;
    if (LiteralValue(K::Number, text(i), false, v)) lifts.push_back({i, i, std::move(v)});
  };
  // A date compared ("Data = {ts '...'}"): true when taken.
  auto comparedDate = [&](size_t i) {
    if (t[i].kind != K::BraceOpen || i < 1 || t[i - 1].kind != K::Operator) return false;
    const std::string_view op = text(i - 1);
    if (!(op == "=" || op == "<>" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=")) return false;
    TMValue v;
    if (!odbc(i, v)) return false;
    lifts.push_back({i, i + 3, std::move(v)});
    return true;
  };
  // Whether the innermost clause at each token is a where clause of a
  // subquery (depth above 0): its compared numbers are taken out too.
  std::vector<bool> subWhere(n, false);
  {
    std::vector<bool> where(1, false);
    for (size_t i = 0; i < n; ++i) {
      const size_t dd = static_cast<size_t>(std::max(depth[i], 0));
      if (t[i].kind == K::Open) {
        if (where.size() < dd + 2) where.resize(dd + 2, false);
        where[dd + 1] = false;
      }
      if (where.size() < dd + 1) where.resize(dd + 1, false);
      if (t[i].kind == K::Word && dd > 0) {
        if (isWord(i, "where")) where[dd] = true;
        else if (isWord(i, "select") || isWord(i, "from") || isWord(i, "group") || isWord(i, "order") ||
                 isWord(i, "having") || isWord(i, "limit") || isWord(i, "union") || isWord(i, "except") ||
                 isWord(i, "intersect"))
          where[dd] = false;
      }
      subWhere[i] = dd > 0 && where[dd];
    }
  }
  auto inSubWhere = [&](size_t i) { return subWhere[i] && (comparison(i) || summand(i)); };

  if (update || isWord(0, "select") || isWord(0, "delete")) {
    constexpr size_t none = static_cast<size_t>(-1);
    bool where = false, set = false;
    size_t value = none;  // where the value of the set item now read begins
    for (size_t i = 0; i < n; ++i) {
      if (depth[i] == 0 && t[i].kind == K::Word) {
        if (update && !where && isWord(i, "set")) {
          set = true;
          continue;
        }
        if (isWord(i, "where")) {
          if (set && value != none) item(value, i);
          set = false;
          where = true;
          continue;
        }
        if (isWord(i, "order") || isWord(i, "group") || isWord(i, "having") || isWord(i, "limit") ||
            isWord(i, "union") || isWord(i, "except") || isWord(i, "intersect") || isWord(i, "returning")) {
          if (set && value != none) item(value, i);
          set = where = false;
        }
      }
      if (set) {
        if (depth[i] == 0 && value == none && isOp(i, "=")) {
          value = i + 1;
        } else if (depth[i] == 0 && t[i].kind == K::Comma) {
          if (value != none) item(value, i);
          value = none;
        } else if (summand(i) || inSubWhere(i)) {
          number(i);
        }
        continue;
      }
      if (inSubWhere(i)) {
        number(i);
        continue;
      }
      if (where && depth[i] == 0 && isWord(i, "in") && i + 1 < n && t[i + 1].kind == K::Open) {
        // A list of numbers only: every item.
        std::vector<Lift> lista;
        size_t j = i + 2;
        for (; j < n; ++j) {
          TMValue v;
          const bool minus = isOp(j, "-");
          if (j + minus < n && LiteralValue(t[j + minus].kind, text(j + minus), minus, v) &&
              t[j + minus].kind == K::Number)
            lista.push_back({j, j + minus, std::move(v)});
          else
            break;
          j += minus + 1;
          if (j >= n || t[j].kind != K::Comma) break;
        }
        if (j < n && t[j].kind == K::Close && depth[j] == 0 && !lista.empty()) {
          for (Lift& l : lista) lifts.push_back(std::move(l));
          i = j;
        }
        continue;
      }
      if (where && depth[i] == 0 && (comparison(i) || summand(i))) number(i);
      else if (where && depth[i] == 0 && comparedDate(i)) i += 3;
    }
    if (set && value != none) item(value, n);
  } else if (isWord(0, "insert")) {
    for (size_t i = 0; i < n; ++i) {
      if (depth[i] != 0) continue;
      if (isWord(i, "values")) {
        // Every bracketed row after it.
        for (size_t j = i + 1; j < n; ++j) {
          if (depth[j] != 0) continue;
          if (t[j].kind == K::Comma) continue;
          if (t[j].kind != K::Open) break;
          size_t a = j + 1;
          size_t k = a;
          for (; k < n && !(t[k].kind == K::Close && depth[k] == 0); ++k)
            if (t[k].kind == K::Comma && depth[k] == 1) {
              item(a, k);
              a = k + 1;
            }
          item(a, k);
          j = k;
        }
        break;
      }
      if (isWord(i, "select")) {
        bool from = false;
        for (size_t j = i + 1; j < n && !from; ++j) from = depth[j] == 0 && isWord(j, "from");
        if (from) break;
        size_t a = i + 1;
        for (size_t k = a; k < n; ++k)
          if (t[k].kind == K::Comma && depth[k] == 0) {
            item(a, k);
            a = k + 1;
          }
        item(a, n);
        break;
      }
    }
  }
  if (lifts.empty()) return sql;
  std::sort(lifts.begin(), lifts.end(), [](const Lift& x, const Lift& y) { return x.from < y.from; });

  std::string out;
  out.reserve(sql.size());
  size_t copied = 0;
  for (Lift& l : lifts) {
    out.append(sql, copied, t[l.from].pos - copied);
    values.push_back(std::move(l.value));
    out += "?" + std::to_string(values.size());
    copied = t[l.to].pos + t[l.to].len;
  }
  out.append(sql, copied, std::string::npos);
  return out;
}

}  // namespace

TMValue TRVWartoscLiteralu(const AnsiString& literal) {
  std::vector<TMSqlToken> t;
  if (MTokenizeSql(literal, t)) {
    using K = TMSqlTokenKind;
    t.erase(std::remove_if(t.begin(), t.end(), [](const TMSqlToken& x) { return x.kind == K::Space; }), t.end());
    auto text = [&](size_t i) { return MTokenText(literal, t[i]); };
    TMValue v;
    if (t.size() == 1 && t[0].kind == K::Word && MSameWord(text(0), "null")) return v;
    if (t.size() == 1 && LiteralValue(t[0].kind, text(0), false, v)) return v;
    if (t.size() == 2 && t[0].kind == K::Operator && text(0) == "-" && t[1].kind == K::Number &&
        LiteralValue(t[1].kind, text(1), true, v))
      return v;
    double d = 0;
    if (t.size() == 4 && t[0].kind == K::BraceOpen && t[1].kind == K::Word && t[2].kind == K::String &&
        t[3].kind == K::BraceClose && TRVWartoscOdbc(text(1), text(2), d)) {
      // As the translation writes it: a whole day an integer.
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", d);
      if (LiteralValue(K::Number, buf[0] == '-' ? buf + 1 : buf, buf[0] == '-', v)) return v;
    }
  }
  throw ETRVBladBazy(ETRVBladBazy::BladSkladniSQL, "to nie jest stała: " + literal);
}

namespace {

bool IsNumber(sqlite3_value* v) {
  int t = sqlite3_value_type(v);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// A date argument: a day number, or a text the tools read.
bool DateArg(sqlite3_value* v, TDateTime& out) {
  if (IsNumber(v)) {
    out = sqlite3_value_double(v);
    return true;
  }
  if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
  try {
    out = TdtTools().FromString(reinterpret_cast<const char*>(sqlite3_value_text(v)), 10).Value();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string Unit(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? LowerCase(reinterpret_cast<const char*>(t)) : std::string();
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t Millis(TDateTime d) { return std::llround(d * MSecsPerDay); }

void FnGetDate(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_double(ctx, MDateTimeToDB(Now())); }

void FnNewId(sqlite3_context* ctx, int, sqlite3_value**) {
  thread_local std::mt19937_64 gen{std::random_device{}()};
  uint64_t a = gen(), b = gen();
  a = (a & ~0xF000ull) | 0x4000ull;              // version 4
  b = (b & ~(0xC0ull << 56)) | (0x80ull << 56);  // variant
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08llX-%04llX-%04llX-%04llX-%012llX", (unsigned long long)(a >> 32),
                (unsigned long long)((a >> 16) & 0xFFFF), (unsigned long long)(a & 0xFFFF),
                (unsigned long long)(b >> 48), (unsigned long long)(b & 0xFFFFFFFFFFFFull));
  sqlite3_result_text(ctx, buf, -1, SQLITE_TRANSIENT);
}

// The valid day numbers: 0001-01-01 .. 9999-12-31 23:59:59.999.
constexpr double kPierwszyDzien = -693593.0;
constexpr double kOstatniDzien = 2958466.0;

bool WZakresieDat(double d) { return std::isfinite(d) && d >= kPierwszyDzien && d < kOstatniDzien; }

void FnDateAdd(sqlite3_context* ctx, int, sqlite3_value** argv) {
  TDateTime d;
  if (sqlite3_value_type(argv[1]) == SQLITE_NULL || !DateArg(argv[2], d)) {
    sqlite3_result_null(ctx);
    return;
  }
  const std::string u = Unit(argv[0]);
  const double x = std::trunc(sqlite3_value_double(argv[1]));
  // Beyond this no unit stays inside the valid dates; checked before the
  // number is made an integer.
  constexpr double kNajwiecej = 4e14;
  if (!WZakresieDat(d) || !(std::fabs(x) <= kNajwiecej)) {
    sqlite3_result_error(ctx, "dateadd: data poza zakresem", -1);
    return;
  }
  const long long n = static_cast<long long>(x);
  constexpr long long kMiesiace = 12LL * 10000;
  TDateTime r;
  auto miesiace = [&](long long m) {
    if (m < -kMiesiace || m > kMiesiace) return false;
    r = IncMonth(d, static_cast<int>(m));
    return true;
  };
  bool ok = true;
  if (u == "year" || u == "yy" || u == "yyyy") ok = miesiace(12 * n);
  else if (u == "quarter" || u == "qq" || u == "q") ok = miesiace(3 * n);
  else if (u == "month" || u == "mm" || u == "m") ok = miesiace(n);
  else if (u == "day" || u == "dd" || u == "d" || u == "dayofyear" || u == "dy" || u == "y" || u == "weekday" ||
           u == "dw" || u == "w")
    r = d + static_cast<double>(n);
  else if (u == "week" || u == "wk" || u == "ww") r = d + 7.0 * static_cast<double>(n);
  else if (u == "hour" || u == "hh") r = IncHour(d, n);
  else if (u == "minute" || u == "mi" || u == "n") r = IncMinute(d, n);
  else if (u == "second" || u == "ss" || u == "s") r = IncSecond(d, n);
  else if (u == "millisecond" || u == "ms") r = IncMilliSecond(d, n);
  else {
    sqlite3_result_error(ctx, ("dateadd: nieznana część daty " + u).c_str(), -1);
    return;
  }
  if (!ok || !WZakresieDat(r)) {
    sqlite3_result_error(ctx, "dateadd: data poza zakresem", -1);
    return;
  }
  sqlite3_result_double(ctx, MDateTimeToDB(r));
}

void FnDateDiff(sqlite3_context* ctx, int, sqlite3_value** argv) {
  TDateTime a, b;
  if (!DateArg(argv[1], a) || !DateArg(argv[2], b)) {
    sqlite3_result_null(ctx);
    return;
  }
  if (!WZakresieDat(a) || !WZakresieDat(b)) {
    sqlite3_result_error(ctx, "datediff: data poza zakresem", -1);
    return;
  }
  a = MDateTimeToDB(a);
  b = MDateTimeToDB(b);
  const std::string u = Unit(argv[0]);
  int64_t r;
  auto day = [](TDateTime d) { return static_cast<int64_t>(std::floor(d)); };
  if (u == "year" || u == "yy" || u == "yyyy") r = YearOf(b) - YearOf(a);
  else if (u == "quarter" || u == "qq" || u == "q")
    r = (YearOf(b) * 4 + (MonthOf(b) - 1) / 3) - (YearOf(a) * 4 + (MonthOf(a) - 1) / 3);
  else if (u == "month" || u == "mm" || u == "m") r = (YearOf(b) * 12 + MonthOf(b)) - (YearOf(a) * 12 + MonthOf(a));
  else if (u == "day" || u == "dd" || u == "d" || u == "dayofyear" || u == "dy" || u == "y") r = day(b) - day(a);
  else if (u == "week" || u == "wk" || u == "ww") r = FloorDiv(day(b) - 1, 7) - FloorDiv(day(a) - 1, 7);
  else if (u == "hour" || u == "hh") r = FloorDiv(Millis(b), 3600000) - FloorDiv(Millis(a), 3600000);
  else if (u == "minute" || u == "mi" || u == "n") r = FloorDiv(Millis(b), 60000) - FloorDiv(Millis(a), 60000);
  else if (u == "second" || u == "ss" || u == "s") r = FloorDiv(Millis(b), 1000) - FloorDiv(Millis(a), 1000);
  else if (u == "millisecond" || u == "ms") r = Millis(b) - Millis(a);
  else {
    sqlite3_result_error(ctx, ("datediff: nieznana część daty " + u).c_str(), -1);
    return;
  }
  sqlite3_result_int64(ctx, r);
}

// The date of arg when it lies in the dates' range; otherwise the result is
// set (null for no date, an error outside the range) and false returned.
bool DateArgInRange(sqlite3_context* ctx, sqlite3_value* arg, TDateTime& d) {
  if (!DateArg(arg, d)) {
    sqlite3_result_null(ctx);
    return false;
  }
  if (!WZakresieDat(d)) {
    sqlite3_result_error(ctx, "data poza zakresem", -1);
    return false;
  }
  return true;
}

template <int Part>
void FnDatePart(sqlite3_context* ctx, int, sqlite3_value** argv) {
  TDateTime d;
  if (!DateArgInRange(ctx, argv[0], d)) return;
  int y, m, dd;
  DecodeDate(MDateTimeToDB(d), y, m, dd);
  sqlite3_result_int(ctx, Part == 0 ? y : Part == 1 ? m : dd);
}

void FnDateOf(sqlite3_context* ctx, int, sqlite3_value** argv) {
  TDateTime d;
  if (!DateArgInRange(ctx, argv[0], d)) return;
  sqlite3_result_double(ctx, DateOf(MDateTimeToDB(d)));
}

// A C++ exception must not unwind through SQLite (it would leave the
// connection's mutex locked): every function reports it as an SQL error.
template <void (*F)(sqlite3_context*, int, sqlite3_value**)>
void Chroniona(sqlite3_context* ctx, int argc, sqlite3_value** argv) noexcept {
  try {
    F(ctx, argc, argv);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(ctx);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  } catch (...) {
    sqlite3_result_error(ctx, "błąd funkcji SQL", -1);
  }
}

}  // namespace

// One kept statement: its key and whether it inserts.
struct TTRVPolaczenieSQLite::StatementCache {
  struct Entry {
    std::string key;
    sqlite3_stmt* stmt;
    bool insert;
  };
  std::mutex mutex;
  // Most recently given back first; the index finds an entry by its key
  // (several statements of one text may be kept).
  std::list<Entry> entries;
  std::unordered_multimap<std::string, std::list<Entry>::iterator> index;
  std::size_t hits = 0, prepares = 0;

  // A kept statement of the key, taken out of the cache; null when none.
  sqlite3_stmt* Take(const std::string& key, bool& insert) {
    std::lock_guard<std::mutex> lock(mutex);
    ++prepares;
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    ++hits;
    sqlite3_stmt* stmt = it->second->stmt;
    insert = it->second->insert;
    entries.erase(it->second);
    index.erase(it);
    return stmt;
  }
  // Keeps a statement given back, reset and without bindings; the least
  // recently used one beyond the size is finalized.
  void GiveBack(std::string key, sqlite3_stmt* stmt, bool insert) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_stmt* drop = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex);
      entries.push_front(Entry{std::move(key), stmt, insert});
      index.emplace(entries.front().key, entries.begin());
      if (entries.size() > TTRVPolaczenieSQLite::StatementCacheSize) {
        auto last = std::prev(entries.end());
        auto range = index.equal_range(last->key);
        for (auto i = range.first; i != range.second; ++i)
          if (i->second == last) {
            index.erase(i);
            break;
          }
        drop = last->stmt;
        entries.erase(last);
      }
    }
    sqlite3_finalize(drop);
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex);
    for (Entry& e : entries) sqlite3_finalize(e.stmt);
    entries.clear();
    index.clear();
  }
};

// What LiftLiterals made of a text, by the exact text: a statement run
// again as it stands (the same counter, the same day's number) is not
// tokenized again. The least recently used go first.
struct TTRVPolaczenieSQLite::LiftCache {
  struct Entry {
    std::string lifted;
    std::vector<TMValue> values;
    bool single;
  };
  std::mutex mutex;
  std::list<std::pair<std::string, Entry>> entries;
  std::unordered_map<std::string_view, std::list<std::pair<std::string, Entry>>::iterator> index;

  // The lifted text of sql, its values appended to values.
  std::string Lift(const std::string& sql, std::vector<TMValue>& values, bool& single) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      auto it = index.find(sql);
      if (it != index.end()) {
        entries.splice(entries.begin(), entries, it->second);
        const Entry& e = it->second->second;
        values.insert(values.end(), e.values.begin(), e.values.end());
        single = e.single;
        return e.lifted;
      }
    }
    const size_t before = values.size();
    std::string lifted = LiftLiterals(sql, values, single);
    std::lock_guard<std::mutex> lock(mutex);
    if (index.count(sql)) return lifted;
    entries.emplace_front(sql, Entry{lifted, {values.begin() + static_cast<std::ptrdiff_t>(before), values.end()}, single});
    index.emplace(entries.front().first, entries.begin());
    if (entries.size() > TTRVPolaczenieSQLite::LiftCacheSize) {
      index.erase(entries.back().first);
      entries.pop_back();
    }
    return lifted;
  }
};

// A prepared statement of the connection; given back to the connection's
// cache when it goes, or finalized when the connection is gone.
class TTRVZapytanieSQLite : public TMStatement {
public:
  TTRVZapytanieSQLite(TTRVPolaczenieSQLite* conn, sqlite3_stmt* stmt, std::string sql, bool insert, std::string key,
                      std::vector<TMValue> lifted = {})
      : conn_(conn), stmt_(stmt), sql_(std::move(sql)), insert_(insert), key_(std::move(key)), lifted_(std::move(lifted)),
        cache_(conn->cache_), pisze_(ZmieniaWiersze(sqlite3_sql(stmt))) {
    BindLifted();
  }
  ~TTRVZapytanieSQLite() override {
    if (auto cache = cache_.lock())
      cache->GiveBack(std::move(key_), stmt_, insert_);
    else
      sqlite3_finalize(stmt_);
  }

  int ColumnCount() const override { return sqlite3_column_count(stmt_); }
  std::string ColumnName(int i) const override {
    const char* n = sqlite3_column_name(stmt_, i);
    return n ? n : "";
  }
  std::string ColumnDeclType(int i) const override {
    const char* t = sqlite3_column_decltype(stmt_, i);
    return t ? t : "";
  }
  int ParamCount() const override { return sqlite3_bind_parameter_count(stmt_); }
  std::string ParamName(int i) const override {
    const char* n = sqlite3_bind_parameter_name(stmt_, i + 1);
    return n ? std::string(n + 1) : std::string();
  }
  void Bind(int i, const TMValue& v) override {
    switch (v.kind) {
      case TMValue::Null: sqlite3_bind_null(stmt_, i + 1); break;
      case TMValue::Integer: sqlite3_bind_int64(stmt_, i + 1, v.i); break;
      case TMValue::Float: sqlite3_bind_double(stmt_, i + 1, v.d); break;
      case TMValue::Text: sqlite3_bind_text(stmt_, i + 1, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT); break;
    }
  }
  bool Step() override {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
      changes_ = sqlite3_changes(sqlite3_db_handle(stmt_));
      if (pisze_) conn_->zapisane_ += changes_;
      if (insert_) conn_->NoteInsert();
      return false;
    }
    std::string msg = KomunikatSQLite(sqlite3_db_handle(stmt_));
    sqlite3_reset(stmt_);
    conn_->Raise(sql_, msg);
  }
  void Column(int i, TMValue& out) const override {
    switch (sqlite3_column_type(stmt_, i)) {
      case SQLITE_INTEGER:
        out.kind = TMValue::Integer;
        out.i = sqlite3_column_int64(stmt_, i);
        break;
      case SQLITE_FLOAT:
        out.kind = TMValue::Float;
        out.d = sqlite3_column_double(stmt_, i);
        break;
      case SQLITE_NULL: out.SetNull(); break;
      default: {
        const unsigned char* t = sqlite3_column_text(stmt_, i);
        out.kind = TMValue::Text;
        out.s.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, i));
      }
    }
  }
  void Reset() override {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    BindLifted();
  }
  int Changes() const override { return changes_; }

private:
  // The numbers taken out of the text are its only parameters.
  void BindLifted() {
    for (size_t i = 0; i < lifted_.size(); ++i) Bind(static_cast<int>(i), lifted_[i]);
  }

  TTRVPolaczenieSQLite* conn_;
  sqlite3_stmt* stmt_;
  std::string sql_;
  bool insert_;
  std::string key_;
  std::vector<TMValue> lifted_;
  std::weak_ptr<TTRVPolaczenieSQLite::StatementCache> cache_;
  // An insert, update or delete: its rows count as written.
  bool pisze_;
  int changes_ = 0;
};

namespace {

// A database the programs cannot write is refused at once, with the cause,
// before anything is settled into it: the file, its disk, and in WAL mode
// its folder (the -wal and -shm files are made there).
void SprawdzZapis(const std::string& plik) {
  const char* przyczyna = nullptr;
  if (::access(plik.c_str(), W_OK) != 0) {
    przyczyna = errno == EROFS ? "Dysk, na którym leży plik bazy danych, jest tylko do odczytu."
                               : "Plik bazy danych nie ma prawa zapisu (tylko do odczytu).";
  } else {
    std::error_code ec;
    std::string katalog = std::filesystem::path(plik).parent_path().string();
    if (katalog.empty()) katalog = ".";
    const bool plikiLogu =
        std::filesystem::exists(plik + "-wal", ec) && std::filesystem::exists(plik + "-shm", ec);
    if (!plikiLogu && ::access(katalog.c_str(), W_OK) != 0)
      przyczyna = errno == EROFS ? "Dysk, na którym leży plik bazy danych, jest tylko do odczytu."
                                 : "Folder bazy danych nie ma prawa zapisu; baza potrzebuje w nim plików -wal i -shm.";
  }
  if (przyczyna) throw ETRVBladBazy(ETRVBladBazy::BazaTylkoDoOdczytu, plik, przyczyna);
}

}  // namespace

void TTRVPolaczenieSQLite::PrzeindeksujPL() {
  auto wersja = [this] {
    sqlite3_stmt* st = nullptr;
    int w = 0;
    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      w = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return w;
  };
  if (wersja() >= PorzadekPL) return;
  // The indexes of a file written in an earlier order of the collation are
  // sorted again in this one, once: the mark is written in the same
  // transaction, and a program that opened the file meanwhile did it.
  char* err = nullptr;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &err);
  if (rc == SQLITE_OK && wersja() < PorzadekPL)
    rc = sqlite3_exec(db_, ("REINDEX PL; PRAGMA user_version = " + std::to_string(PorzadekPL)).c_str(), nullptr, nullptr,
                      &err);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : KomunikatSQLite(db_);
    sqlite3_free(err);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
    throw ETRVBladBazy(ETRVBladBazy::BladSQL, "REINDEX PL", msg);
  }
}

TTRVPolaczenieSQLite::TTRVPolaczenieSQLite(const std::string& plik, bool nowa)
    : plik_(plik), cache_(std::make_shared<StatementCache>()), lifts_(std::make_unique<LiftCache>()) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(plik, ec);
  if (nowa && exists) throw ETRVBladBazy(ETRVBladBazy::PlikIstnieje, plik);
  if (!nowa && (!exists || std::filesystem::is_directory(plik, ec)))
    throw ETRVBladBazy(ETRVBladBazy::BrakPlikuBazy, plik);
  if (nowa) {
    // The database holds the firm's data: created for its owner only (its
    // -wal and -shm files take the same permissions), in a folder of the
    // owner's only when the folder is new.
    const std::filesystem::path katalog = std::filesystem::path(plik).parent_path();
    if (!katalog.empty() && !std::filesystem::exists(katalog, ec)) {
      std::filesystem::create_directories(katalog, ec);
      ::chmod(katalog.c_str(), 0700);
    }
    const int fd = ::open(plik.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) throw ETRVBladBazy(ETRVBladBazy::PlikIstnieje, plik);
      throw ETRVBladBazy(ETRVBladBazy::NieBazaProgramu, plik, std::strerror(errno));
    }
    ::close(fd);
  }
  if (!nowa) SprawdzZapis(plik);
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(plik.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string msg = KomunikatSQLite(db_);
    sqlite3_close(db_);
    db_ = nullptr;
    throw ETRVBladBazy(ETRVBladBazy::NieBazaProgramu, plik, msg);
  }
  sqlite3_busy_timeout(db_, 10000);
  sqlite3_extended_result_codes(db_, 1);
  // The schema's views and triggers may call only functions without side
  // effects, and no statement may write the database's own structures.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  RegisterFunctions();
  char* err = nullptr;
  // WAL: readers and the writer do not wait for each other, and a commit
  // appends to the log; synchronous FULL syncs the log at every commit, so
  // a committed document survives a power cut. The schema's references hold
  // as they do on the server.
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON", nullptr, nullptr,
                   &err) != SQLITE_OK) {
    std::string msg = KomunikatSQLite(db_);
    sqlite3_free(err);
    sqlite3_close(db_);
    db_ = nullptr;
    throw ETRVBladBazy(ETRVBladBazy::NieBazaProgramu, plik, msg);
  }
  if (!nowa) {
    sqlite3_stmt* st = nullptr;
    bool ours = sqlite3_prepare_v2(db_, "select 1 from sqlite_master where type = 'table' and name = 'Konfig'", -1,
                                   &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    if (!ours) {
      sqlite3_close(db_);
      db_ = nullptr;
      throw ETRVBladBazy(ETRVBladBazy::NieBazaProgramu, plik);
    }
    if (sqlite3_prepare_v2(db_,
                           "select upper(p.type), p.name from sqlite_master m, pragma_table_info(m.name) p"
                           " where m.type = 'table' and m.name not like 'sqlite%' and p.type <> ''",
                           -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string typ = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        rodzaje_.Dodaj(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                       typ.find("TEXT") != std::string::npos || typ.find("CHAR") != std::string::npos);
      }
    sqlite3_finalize(st);
    PrzeindeksujPL();
  } else {
    sqlite3_exec(db_, ("PRAGMA user_version = " + std::to_string(PorzadekPL)).c_str(), nullptr, nullptr, nullptr);
  }
  // A read has opened the log (WAL mode keeps it open with the connection):
  // the one at its name now is the connection's.
  sqlite3_stmt* tryb = nullptr;
  bool wal = false;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &tryb, nullptr) == SQLITE_OK &&
      sqlite3_step(tryb) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(tryb, 0);
    wal = t && std::strcmp(reinterpret_cast<const char*>(t), "wal") == 0;
  }
  sqlite3_finalize(tryb);
  if (wal) {
    const char* nazwa = sqlite3_filename_wal(sqlite3_db_filename(db_, "main"));
    plikLogu_ = nazwa ? nazwa : plik + "-wal";
    struct stat st;
    if (::stat(plikLogu_.c_str(), &st) == 0) {
      logZnany_ = true;
      logUrzadzenie_ = st.st_dev;
      logWezel_ = st.st_ino;
    }
  }
  if (!PlikiNaMiejscu()) {
    sqlite3_close(db_);
    db_ = nullptr;
    throw ETRVBladBazy(ETRVBladBazy::BazaPodmieniona, plik);
  }
  sqlite3_commit_hook(db_, &TTRVPolaczenieSQLite::PrzedZatwierdzeniem, this);
  RegisterDatabaseFile(plik_);
}

bool TTRVPolaczenieSQLite::PlikiNaMiejscu() {
  int przeniesiona = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &przeniesiona) == SQLITE_OK && przeniesiona)
    return false;
  if (plikLogu_.empty()) return true;
  struct stat st;
  // A new database gets its log with its first write, after the start.
  if (::stat(plikLogu_.c_str(), &st) != 0) return !logZnany_;
  if (!logZnany_) {
    logZnany_ = true;
    logUrzadzenie_ = st.st_dev;
    logWezel_ = st.st_ino;
  }
  return st.st_dev == logUrzadzenie_ && st.st_ino == logWezel_;
}

int TTRVPolaczenieSQLite::PrzedZatwierdzeniem(void* polaczenie) {
  // Called by SQLite inside the commit (under the connection's mutex); not
  // zero turns the commit into a rollback.
  auto* c = static_cast<TTRVPolaczenieSQLite*>(polaczenie);
  if (c->PlikiNaMiejscu()) return 0;
  c->odmowa_ = true;
  return 1;
}

TTRVPolaczenieSQLite::~TTRVPolaczenieSQLite() {
  cache_->Clear();
  cache_.reset();
  sqlite3_close_v2(db_);
  UnregisterDatabaseFile(plik_);
}

std::size_t TTRVPolaczenieSQLite::GetCacheHits() const {
  std::lock_guard<std::mutex> lock(cache_->mutex);
  return cache_->hits;
}

std::size_t TTRVPolaczenieSQLite::GetPrepares() const {
  std::lock_guard<std::mutex> lock(cache_->mutex);
  return cache_->prepares;
}

void TTRVPolaczenieSQLite::RegisterFunctions() {
  // None has side effects; the date functions depend only on their arguments.
  const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  const int now = SQLITE_UTF8 | SQLITE_INNOCUOUS;
  TRVZarejestrujPL(db_);
  sqlite3_create_function(db_, "getdate", 0, now, nullptr, Chroniona<FnGetDate>, nullptr, nullptr);
  sqlite3_create_function(db_, "newid", 0, now, nullptr, Chroniona<FnNewId>, nullptr, nullptr);
  sqlite3_create_function(db_, "dateadd", 3, det, nullptr, Chroniona<FnDateAdd>, nullptr, nullptr);
  sqlite3_create_function(db_, "datediff", 3, det, nullptr, Chroniona<FnDateDiff>, nullptr, nullptr);
  sqlite3_create_function(db_, "year", 1, det, nullptr, Chroniona<FnDatePart<0>>, nullptr, nullptr);
  sqlite3_create_function(db_, "month", 1, det, nullptr, Chroniona<FnDatePart<1>>, nullptr, nullptr);
  sqlite3_create_function(db_, "day", 1, det, nullptr, Chroniona<FnDatePart<2>>, nullptr, nullptr);
  sqlite3_create_function(db_, "trv_date", 1, det, nullptr, Chroniona<FnDateOf>, nullptr, nullptr);
}

void TTRVPolaczenieSQLite::Report(const std::string& sql, const std::string& blad) {
  if (OnOperacja) OnOperacja(sql, blad);
}

void TTRVPolaczenieSQLite::Raise(const std::string& sql, const std::string& message) {
  Report(sql, message);
  if (odmowa_.exchange(false)) throw ETRVBladBazy(ETRVBladBazy::BazaPodmieniona, plik_);
  throw ETRVBladBazy(ETRVBladBazy::BladSQL, TRVPierwszaLinia(sql), message);
}

void TTRVPolaczenieSQLite::NoteInsert() {
  int64_t id = sqlite3_last_insert_rowid(db_);
  std::lock_guard<std::mutex> lock(idsMutex_);
  lastIds_[std::this_thread::get_id()] = id;
}

int64_t TTRVPolaczenieSQLite::ZapisaneWiersze() const { return zapisane_.load(); }

int64_t TTRVPolaczenieSQLite::LastInsertId() const {
  std::lock_guard<std::mutex> lock(idsMutex_);
  auto it = lastIds_.find(std::this_thread::get_id());
  return it == lastIds_.end() ? 0 : it->second;
}

std::unique_ptr<TMStatement> TTRVPolaczenieSQLite::Prepare(const std::string& sql, bool withParams) {
  return Prepare(sql, withParams, false);
}

std::unique_ptr<TMStatement> TTRVPolaczenieSQLite::Prepare(const std::string& sql, bool withParams, bool onlyOne) {
  // A statement with parameters of its own keeps its literals; any other is
  // kept with its literals taken out (the key is that text, untranslated,
  // so a statement found kept is neither translated nor prepared again).
  std::vector<TMValue> lifted;
  bool single = true;
  std::string key = withParams ? sql : lifts_->Lift(sql, lifted, single);
  if (!single && onlyOne) return nullptr;
  key += withParams ? '\1' : '\0';
  std::lock_guard<std::recursive_mutex> gate(gate_);
  bool keptInsert = false;
  if (sqlite3_stmt* kept = cache_->Take(key, keptInsert)) {
    Report(sql, {});
    return std::make_unique<TTRVZapytanieSQLite>(this, kept, sql, keptInsert, std::move(key), std::move(lifted));
  }
  std::string native;
  bool translated = false;
  if (!lifted.empty()) {
    try {
      native = TRVTlumaczSQL(std::string_view(key).substr(0, key.size() - 1), withParams, nullptr,
                             TRVDialekt::SQLite, true, &rodzaje_);
      translated = true;
    } catch (const ETRVBladBazy&) {
      // What the translation refuses is the statement's own fault: the
      // text as written says so below.
      lifted.clear();
      key = sql + '\0';
    }
  }
  if (!translated) {
    try {
      native = TRVTlumaczSQL(sql, withParams, nullptr, TRVDialekt::SQLite, false, &rodzaje_);
    } catch (const ETRVBladBazy& e) {
      Report(sql, e.VelMessage());
      throw;
    }
  }
  Report(sql, {});
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, native.c_str(), static_cast<int>(native.size()), &stmt, &tail) != SQLITE_OK)
    Raise(sql, KomunikatSQLite(db_));
  if (!stmt) Raise(sql, "puste polecenie");
  if (!OnlyBlanks(tail)) {
    sqlite3_finalize(stmt);
    Raise(sql, "więcej niż jedno polecenie");
  }
  const std::string first = FirstWord(native);
  return std::make_unique<TTRVZapytanieSQLite>(this, stmt, sql, first == "insert" || first == "replace",
                                               std::move(key), std::move(lifted));
}

void TTRVPolaczenieSQLite::Execute(const std::string& sql) {
  // Kept and reused as Prepare keeps it.
  std::lock_guard<std::recursive_mutex> gate(gate_);
  std::unique_ptr<TMStatement> st = Prepare(sql, false, true);
  if (!st) {
    // A text without a statement runs nothing; one of several runs none.
    if (OnlyBlanks(sql.c_str())) return;
    Report(sql, "więcej niż jedno polecenie");
    throw ETRVBladBazy(ETRVBladBazy::BladSQL, TRVPierwszaLinia(sql), "więcej niż jedno polecenie");
  }
  while (st->Step()) {
  }
}

void TTRVPolaczenieSQLite::ExecuteScript(const std::string& sql) {
  {
    std::lock_guard<std::recursive_mutex> gate(gate_);
    if (std::unique_ptr<TMStatement> st = Prepare(sql, false, true)) {
      while (st->Step()) {
      }
      return;
    }
  }
  std::string native;
  try {
    native = TRVTlumaczSQL(sql, false, nullptr, TRVDialekt::SQLite, false, &rodzaje_);
  } catch (const ETRVBladBazy& e) {
    Report(sql, e.VelMessage());
    throw;
  }
  std::lock_guard<std::recursive_mutex> gate(gate_);
  Report(sql, {});
  // Every statement of the text, under one savepoint.
  std::vector<sqlite3_stmt*> stmts;
  struct Finalize {
    std::vector<sqlite3_stmt*>& s;
    ~Finalize() {
      for (sqlite3_stmt* x : s) sqlite3_finalize(x);
    }
  } finalize{stmts};
  const char* rest = native.c_str();
  bool savepoint = false;
  auto fail = [&](const std::string& msg) {
    if (savepoint) {
      sqlite3_exec(db_, "ROLLBACK TO trv_exec; RELEASE trv_exec", nullptr, nullptr, nullptr);
    }
    Raise(sql, msg);
  };
  bool firstStatement = true;
  while (rest && *rest) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, rest, -1, &stmt, &tail) != SQLITE_OK) fail(KomunikatSQLite(db_));
    rest = tail;
    if (!stmt) continue;
    stmts.push_back(stmt);
    if (firstStatement && !OnlyBlanks(rest)) {
      if (sqlite3_exec(db_, "SAVEPOINT trv_exec", nullptr, nullptr, nullptr) != SQLITE_OK) fail(KomunikatSQLite(db_));
      savepoint = true;
    }
    firstStatement = false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(KomunikatSQLite(db_));
    std::string w = FirstWord(sqlite3_sql(stmt));
    if (ZmieniaWiersze(sqlite3_sql(stmt))) zapisane_ += sqlite3_changes64(db_);
    if (w == "insert" || w == "replace") NoteInsert();
  }
  if (savepoint) sqlite3_exec(db_, "RELEASE trv_exec", nullptr, nullptr, nullptr);
}

void TTRVPolaczenieSQLite::WycofajTransakcje() {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  if (sqlite3_get_autocommit(db_)) return;
  ExecuteNative("ROLLBACK");
}

void TTRVPolaczenieSQLite::ExecuteNative(const std::string& sql) {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  char* err = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = KomunikatSQLite(db_);
    sqlite3_free(err);
    Raise(sql, msg);
  }
}
