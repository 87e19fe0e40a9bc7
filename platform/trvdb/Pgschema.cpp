/*
 * Turns the schema scripts of the programs' SQL dialect into PostgreSQL statements and builds a
 * new database from them in one transaction. TRVUtworzBazePostgreSQL first installs the server
 * functions and helper tables, then converts and runs the schema scripts one after another, and
 * lastly records the name spellings and adds the change counters. The conversion works on a token
 * list: most tokens are copied through, while types, triggers and identity columns are rewritten
 * on the way, and a second pass over the same tokens appends the extra unique indexes. The
 * functions must come before the scripts, because converted tables write to trv_tozsamosc, which
 * the functions' text creates.
 */
#include "trvdb/Pgschema.h"

#include "qx7data/Msqltok.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Pgconn.h"
#include "trvdb/Plcoll.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using K = TMSqlTokenKind;

// Table and column names are compared and stored in lower case, the form in which the server keeps
// unquoted names.
std::string Lower(std::string_view s) { return LowerCase(std::string(s)); }

// The row-id machinery of one identity column.
std::string Tozsamosc(const std::string& t, const std::string& c) {
  // One name serves the sequence, the trigger function and the trigger; these are different kinds
  // of object on the server, so they do not clash. A null id takes the next number. An explicit id
  // moves the sequence forward when it is ahead: on a fresh sequence (last_value 1, not yet
  // called) an explicit 1 is marked as used and the next null gets 2, while 0 or a negative id
  // leaves the sequence alone. After a setval to 50, an explicit 40 changes nothing and the next
  // id is 51.
  const std::string s = "trv_id_" + t;
  return "\ndrop sequence if exists " + s + " cascade;\ncreate sequence " + s + " minvalue 0 start 1;\n"
         "create or replace function " + s + "() returns trigger language plpgsql as $f$\n"
         "declare lv bigint; ic boolean;\n"
         "begin\n"
         "  if new." + c + " is null then\n"
         "    new." + c + " := nextval('" + s + "');\n"
         "  else\n"
         "    select last_value, is_called into lv, ic from " + s + ";\n"
         "    if (ic and new." + c + " > lv) or (not ic and new." + c + " >= lv) then\n"
         "      perform setval('" + s + "', new." + c + ", true);\n"
         "    end if;\n"
         "  end if;\n"
         "  return new;\n"
         "end $f$;\n"
         "create trigger " + s + " before insert on " + t + " for each row execute function " + s + "();\n"
         "insert into trv_tozsamosc (tabela, kolumna) values ('" + t + "', '" + c + "') on conflict (tabela) do update "
         "set kolumna = excluded.kolumna;\n";
}

std::string Utf8Of(char32_t c) { return vcl::utf8::FromU32(std::u32string(1, c)); }

// The dialect's uniqueness ignores trailing blanks, the server's does not:
// every unique set of a table's columns (UNIQUE, PRIMARY KEY, CREATE UNIQUE
// INDEX) that holds a text column gets a unique index over the texts
// without their trailing blanks too.
std::string UnikalneBezSpacji(const std::vector<TMSqlToken>& tokens, const std::vector<std::string_view>& text) {
  // The next token that is neither blank nor comment, or tokens.size() at the end. Called on
  // tokens.size() it returns the same value, so chains such as next(next(next(t))) stay in bounds
  // and need just one check at the end; is() makes that check itself.
  auto next = [&](size_t i) {
    for (size_t j = i + 1; j < tokens.size(); ++j)
      if (tokens[j].kind != K::Space && tokens[j].kind != K::Comment) return j;
    return tokens.size();
  };
  auto is = [&](size_t i, const char* w) { return i < tokens.size() && tokens[i].kind == K::Word && MSameWord(text[i], w); };
  // The columns in parentheses from open on.
  auto kolumny = [&](size_t open, std::vector<std::string>& out) {
    // Takes the first word after the opening parenthesis and after each comma, so "(kod desc, nr)"
    // gives kod and nr without the sort direction. It reads up to the first closing parenthesis
    // and does not move the caller's position.
    bool pierwsze = true;
    for (size_t k = next(open); k < tokens.size() && tokens[k].kind != K::Close; k = next(k)) {
      if (pierwsze && tokens[k].kind == K::Word) out.push_back(Lower(text[k]));
      pierwsze = tokens[k].kind == K::Comma;
    }
  };
  // teksty holds the text columns of each table, zbiory the unique sets in the order found.
  // Indexes are written after the whole text is read, so a set may be declared before or after the
  // columns it names. The types are known for tables created in this same text.
  std::map<std::string, std::set<std::string>> teksty;
  std::vector<std::pair<std::string, std::vector<std::string>>> zbiory;
  for (size_t i = 0; i < tokens.size(); i = next(i)) {
    if (!is(i, "create")) continue;
    size_t k = next(i);
    if (is(k, "table")) {
      size_t t = next(k);
      // In "if not exists T" three steps from "if" lead to the table's name.
      if (is(t, "if")) t = next(next(next(t)));
      if (t >= tokens.size()) break;
      const std::string tabela = Lower(text[t]);
      size_t open = next(t);
      if (open >= tokens.size() || tokens[open].kind != K::Open) continue;
      // Depth 1 is the table's own list. Deeper parentheses, such as a check expression or a
      // width, are counted but their words are passed over, so a comma inside them does not start
      // a new column.
      int depth = 0;
      bool start = true;
      std::string kolumna;
      for (size_t j = open; j < tokens.size(); j = next(j)) {
        if (tokens[j].kind == K::Open) {
          ++depth;
        } else if (tokens[j].kind == K::Close) {
          if (--depth == 0) break;
        } else if (depth == 1 && tokens[j].kind == K::Comma) {
          start = true;
          kolumna.clear();
          continue;
        }
        if (depth != 1 || tokens[j].kind != K::Word) continue;
        if (start) {
          start = false;
          if (is(j, "primary") || is(j, "unique")) {
            // "primary key (a, b)" has its parenthesis two tokens after "primary", "unique (a, b)"
            // one token after "unique". The loop then walks through the same parenthesis again,
            // which keeps depth right.
            size_t p = is(j, "primary") ? next(next(j)) : next(j);
            if (p < tokens.size() && tokens[p].kind == K::Open) {
              std::vector<std::string> c;
              kolumny(p, c);
              zbiory.push_back({tabela, c});
            }
            continue;
          }
          // kolumna is still empty here, cleared by the preceding comma, so a later "unique" or
          // "primary" in a constraint entry is not taken for a property of the column before it.
          if (is(j, "check") || is(j, "foreign") || is(j, "constraint")) continue;
          kolumna = Lower(text[j]);
          if (is(next(j), "text")) teksty[tabela].insert(kolumna);
          continue;
        }
        // A uniqueness written on the column itself, as in "kod text not null unique", is a set of
        // that one column.
        if (!kolumna.empty() && (is(j, "unique") || (is(j, "primary") && is(next(j), "key"))))
          zbiory.push_back({tabela, {kolumna}});
      }
    } else if (is(k, "unique") && is(next(k), "index")) {
      // From "unique" the three steps pass "index" and the index's name and land on "on".
      size_t on = next(next(next(k)));
      if (!is(on, "on")) continue;
      size_t t = next(on), open = next(t);
      if (open >= tokens.size() || tokens[open].kind != K::Open) continue;
      std::vector<std::string> c;
      kolumny(open, c);
      zbiory.push_back({Lower(text[t]), c});
    }
  }
  std::string out;
  int n = 0;
  for (const auto& [tabela, c] : zbiory) {
    // operator[] gives an empty set for a table without text columns; its sets then fail the tekst
    // test below and get no extra index, as the ordinary unique constraint already covers them.
    const std::set<std::string>& tt = teksty[tabela];
    bool tekst = false;
    std::string lista;
    for (const std::string& k : c) {
      const bool t = tt.count(k) != 0;
      tekst = tekst || t;
      // Just the text columns are wrapped: unique (kod, nr) with kod a text gives "(rtrim(kod),
      // nr)", so 'A' and 'A  ' with the same nr collide.
      lista += (lista.empty() ? "" : ", ") + (t ? "rtrim(" + k + ")" : k);
    }
    if (!tekst) continue;
    // The number goes up for each index written, not for each set read, and keeps the names apart
    // when one table has several such sets.
    out += "\ncreate unique index trv_bez_spacji_" + tabela + "_" + std::to_string(++n) + " on " + tabela + " (" +
           lista + ");";
  }
  return out;
}

}  // namespace

// Converts one schema text and, when nazwy is given, appends the names of its tables and columns
// in their written spelling, duplicates included. Tokens are copied in order, blanks and comments
// too, apart from the rewritten parts. A table without an "integer primary key" column gets a
// "rowid bigserial" column, so a row number exists there as well; a table with one gets the
// sequence and trigger of Tozsamosc instead. Raises BladSkladniSQL with the 1-based position when
// the text cannot be split into tokens.
std::string TRVSchematPostgreSQL(const std::string& sqlite, std::vector<std::string>* nazwy) {
  std::vector<TMSqlToken> tokens;
  size_t at = 0;
  if (!MTokenizeSql(sqlite, tokens, &at))
    throw ETRVBladBazy(ETRVBladBazy::BladSkladniSQL, TRVPierwszaLinia(sqlite), "znak " + std::to_string(at + 1));
  // These are views into sqlite, so that string must outlive them; both passes index text and
  // tokens with the same i.
  std::vector<std::string_view> text;
  for (const TMSqlToken& t : tokens) text.push_back(MTokenText(sqlite, t));
  auto next = [&](size_t i) {
    for (size_t j = i + 1; j < tokens.size(); ++j)
      if (tokens[j].kind != K::Space && tokens[j].kind != K::Comment) return j;
    return tokens.size();
  };
  auto is = [&](size_t i, const char* w) { return i < tokens.size() && tokens[i].kind == K::Word && MSameWord(text[i], w); };

  std::string out;
  // table is set between "create table" and its closing parenthesis, and tableDepth is the depth
  // of its column list, -1 outside one. pending holds the row-id statements until the table's own
  // statement has ended, since a trigger cannot be created on a table that does not exist yet.
  std::string table, identity, pending;
  int depth = 0, tableDepth = -1;
  bool columnStart = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TMSqlToken& t = tokens[i];
    std::string piece(text[i]);
    if (t.kind == K::Word && MSameWord(text[i], "create") && is(next(i), "trigger")) {
      // "create trigger N {before|after} EVENT on T [when C] begin select
      // raise(abort, 'M'); end;" becomes a trigger function that raises M;
      // a body of other statements, a function that runs them.
      size_t k = next(next(i));
      const std::string nazwa(k < tokens.size() ? text[k] : std::string_view());
      std::string zdarzenie, tabela, warunek, komunikat = "''";
      size_t j = next(k);
      // Gathers everything between the trigger's name and "on", for example "before update of a ,
      // b ", which the server takes as it stands.
      for (; j < tokens.size() && !is(j, "on"); j = next(j)) zdarzenie += std::string(text[j]) + " ";
      j = next(j);
      if (j < tokens.size()) tabela = std::string(text[j]);
      j = next(j);
      if (is(j, "when")) {
        size_t w = next(j);
        // Steps token by token rather than with next(), so the blanks between the words of the
        // condition are kept; the same holds for the body's loop below.
        for (; w < tokens.size() && !is(w, "begin"); ++w) warunek += text[w];
        j = w;
      }
      // The body's statements: "select raise(abort, 'M')" raises M, any
      // other runs as the dialect's statement.
      size_t e = is(j, "begin") ? next(j) : j;
      std::string cialo, polecenie;
      bool podnies = false;
      // Closes one statement of the body. It is called at each semicolon and once more after the
      // loop, so a last statement without a semicolon is not lost, while an empty remainder adds
      // nothing. The string token keeps its quotes, so it can follow "raise exception" directly.
      auto dodaj = [&] {
        if (podnies) cialo += "raise exception " + komunikat + "; ";
        else if (!Trim(polecenie).empty()) cialo += TRVTlumaczSQL(Trim(polecenie), false, nullptr, TRVDialekt::PostgreSQL) + "; ";
        polecenie.clear();
        podnies = false;
      };
      for (; e < tokens.size() && !is(e, "end"); ++e) {
        if (tokens[e].kind == K::Semicolon) {
          dodaj();
          continue;
        }
        if (is(e, "raise")) podnies = true;
        if (tokens[e].kind == K::String) komunikat = std::string(text[e]);
        polecenie += text[e];
      }
      dodaj();
      size_t sredn = next(e);
      // In a delete trigger "new" is null, and a "before" row trigger that returns null makes the
      // server skip the row without an error; returning "old" lets the delete go on.
      const bool usuwanie = zdarzenie.find("delete") != std::string::npos || zdarzenie.find("DELETE") != std::string::npos;
      const std::string zwrot = usuwanie ? "old" : "new";
      // The condition becomes an "if" inside the function, with "true" when there is none. The
      // return stands after "end if", so a row that does not meet the condition is still written.
      out += "create function " + nazwa + "_f() returns trigger language plpgsql as $f$\nbegin\n  if " +
             (warunek.empty() ? std::string("true") : Trim(warunek)) + " then " + cialo +
             "end if;\n  return " + zwrot + ";\nend $f$;\ncreate trigger " + nazwa + " " + Trim(zdarzenie) + " on " +
             tabela + " for each row execute function " + nazwa + "_f()";
      // Stopping one token before the semicolon lets the loop's ++i land on it, so the ordinary
      // semicolon branch ends the create trigger statement. Without a semicolon the loop goes on
      // after "end".
      i = sredn < tokens.size() && tokens[sredn].kind == K::Semicolon ? sredn - 1 : e;
      continue;
    }
    if (t.kind == K::Word && MSameWord(text[i], "create")) {
      size_t k = next(i);
      if (is(k, "table")) {
        k = next(k);
        if (is(k, "if")) k = next(next(next(k)));
        // The table's name also opens the state for its column list; identity is cleared so that
        // the previous table's column cannot carry over.
        if (k < tokens.size()) table = Lower(text[k]), identity.clear();
        if (nazwy && k < tokens.size()) nazwy->push_back(std::string(text[k]));
      }
    }
    if (t.kind == K::Open) {
      ++depth;
      // The first parenthesis after the table's name opens the column list; later ones find
      // tableDepth already set and just change the depth.
      if (!table.empty() && tableDepth < 0) {
        tableDepth = depth;
        columnStart = true;
        out += piece;
        continue;
      }
    } else if (t.kind == K::Close) {
      if (depth == tableDepth) {
        // Written before the closing parenthesis itself, which is added at the end of the loop, so
        // the column lands inside the list.
        if (identity.empty()) out += ",\n  rowid bigserial";
        pending = identity.empty() ? std::string() : Tozsamosc(table, identity);
        tableDepth = -1;
        table.clear();
      }
      --depth;
    } else if (t.kind == K::Comma && depth == tableDepth) {
      columnStart = true;
      out += piece;
      continue;
    } else if (t.kind == K::Semicolon) {
      out += piece + pending;
      pending.clear();
      continue;
    }
    if (t.kind == K::Word) {
      if (columnStart && depth == tableDepth) {
        columnStart = false;
        // A list entry that starts with one of these words is a table constraint, not a column, so
        // its first word is no name to record.
        if (!is(i, "primary") && !is(i, "unique") && !is(i, "check") && !is(i, "foreign") && !is(i, "constraint")) {
          if (nazwy) nazwy->push_back(piece);
          size_t ty = next(i), p = next(ty), key = next(p);
          // Just the exact run "integer primary key" makes an identity column; "integer not null
          // primary key" or a separate "primary key (a)" leaves the table with a rowid column
          // instead.
          if (is(ty, "integer") && is(p, "primary") && is(key, "key")) identity = Lower(piece);
        }
      }
      // The server's integer has 32 bits and its real is single precision, so the wider types are
      // used to hold 64-bit numbers and doubles. "autoincrement" is dropped because the sequence
      // and trigger hand out the ids.
      if (MSameWord(piece, "integer")) piece = "bigint";
      else if (MSameWord(piece, "real")) piece = "double precision";
      else if (MSameWord(piece, "autoincrement")) piece.clear();
    } else if (t.kind != K::Space && t.kind != K::Comment) {
      columnStart = false;
    }
    out += piece;
  }
  // The extra indexes come last, when the tables they refer to have been created.
  return out + pending + UnikalneBezSpacji(tokens, text);
}

// Returns the text that creates the collations, aggregates, helper tables and functions which
// converted schemas and translated statements call. It holds plain "create" statements, so it is
// meant to run once on a database without them.
std::string TRVFunkcjePostgreSQL() {
  // The letters of the table (both cases) map to one private character per
  // capital, in the letter order; LIKE then compares such keys.
  std::string from, to;
  // from and to grow together, because the server's translate pairs characters by position.
  // Clearing the lowest bit gives both cases of a letter one character: weights 10 and 11 both
  // become U+E00A.
  for (char32_t c = 1; c < 0x250; ++c) {
    const int w = WagaLiteryPL(c);
    if (w == BrakWagiPL) continue;
    from += Utf8Of(c);
    to += Utf8Of(0xE000 + (w & ~1));
  }
  // SQL-language bodies are checked when created, by default, so trv_ms and trv_czas stand before
  // the functions that call them. Dates are days since 1899-12-30, rounded to a millisecond: 1.5
  // is noon on 1899-12-31. trv_avg over integers divides as integers, so 3 and 4 average 3, and it
  // gives null when no value was counted. datediff counts boundaries crossed, not elapsed time;
  // weeks turn on Sunday, so from day 0 (a Saturday) to day 1 is one week. trv_like turns both
  // sides into keys and matches them with an anchored regular expression.
  std::string s = R"SQL(
create collation pl (provider = icu, locale = 'pl-u-ks-level2', deterministic = false);
create collation trv_pl_d (provider = icu, locale = 'pl');
create table trv_tozsamosc (tabela text primary key, kolumna text not null);
create function trv_suma(s bigint, v bigint) returns bigint language sql immutable parallel safe as
$$ select case when v is null then s when s is null then v else s + v end $$;
create aggregate trv_sum(bigint) (sfunc = trv_suma, stype = bigint);
create function trv_suma(s bigint, v integer) returns bigint language sql immutable parallel safe as
$$ select trv_suma(s, v::bigint) $$;
create aggregate trv_sum(integer) (sfunc = trv_suma, stype = bigint);
create aggregate trv_sum(double precision) (sfunc = float8pl, stype = double precision);
create aggregate trv_sum(numeric) (sfunc = numeric_add, stype = numeric);
create function trv_srednia(s bigint[], v bigint) returns bigint[] language sql immutable parallel safe as
$$ select case when v is null then s else array[s[1] + v, s[2] + 1] end $$;
create function trv_srednia_koniec(s bigint[]) returns bigint language sql immutable parallel safe as
$$ select case when s[2] = 0 then null else s[1] / s[2] end $$;
create aggregate trv_avg(bigint) (sfunc = trv_srednia, stype = bigint[], finalfunc = trv_srednia_koniec, initcond = '{0,0}');
create function trv_srednia(s bigint[], v integer) returns bigint[] language sql immutable parallel safe as
$$ select trv_srednia(s, v::bigint) $$;
create aggregate trv_avg(integer) (sfunc = trv_srednia, stype = bigint[], finalfunc = trv_srednia_koniec, initcond = '{0,0}');
create aggregate trv_avg(double precision) (sfunc = float8_accum, stype = double precision[], finalfunc = float8_avg,
  initcond = '{0,0,0}');
create function trv_lacz(s text, v anyelement) returns text language sql immutable parallel safe as
$$ select case when v is null then s when s is null then v::text else s || ',' || v::text end $$;
create aggregate group_concat(anyelement) (sfunc = trv_lacz, stype = text);
create function trv_lacz(s text, v anyelement, o text) returns text language sql immutable parallel safe as
$$ select case when v is null then s when s is null then v::text else s || o || v::text end $$;
create aggregate group_concat(anyelement, text) (sfunc = trv_lacz, stype = text);
create function trv_replace(s text, a text, b text) returns text language sql immutable strict parallel safe as
$$ select replace(s collate "C", a collate "C", b collate "C") $$;
create function printf(f text, x double precision) returns text language sql immutable parallel safe as
$$ select case when f ~ '^%\.[0-9]+f$' then round(x::numeric, substring(f from 3 for length(f) - 3)::integer)::text
               else format(f, x) end $$;
create function trv_char(variadic c integer[]) returns text language sql immutable strict parallel safe as
$$ select string_agg(chr(x), '' order by n) from unnest(c) with ordinality u(x, n) $$;
create function trv_nr_zmiany() returns trigger language plpgsql as $f$
begin
  new.nrzmiany := pg_current_xact_id()::text::bigint;
  return new;
end $f$;
create table trv_nazwy (nazwa text collate "C" primary key);

create function trv_ms(d double precision) returns double precision language sql immutable strict parallel safe as
$$ select sign(d * 86400000) * floor(abs(d * 86400000) + 0.5) / 86400000 $$;
create function trv_czas(d double precision) returns timestamp language sql immutable strict parallel safe as
$$ select timestamp '1899-12-30' + (sign(d * 86400000) * floor(abs(d * 86400000) + 0.5)) * interval '1 millisecond' $$;
create function trv_dzien(t timestamp) returns double precision language sql immutable strict parallel safe as
$$ select round(extract(epoch from (t - timestamp '1899-12-30')) * 1000)::double precision / 86400000 $$;

create function getdate() returns double precision language sql volatile parallel safe as
$$ select trv_dzien(clock_timestamp()::timestamp) $$;
create function newid() returns text language sql volatile parallel safe as
$$ select upper(gen_random_uuid()::text) $$;
create function trv_date(d double precision) returns double precision language sql immutable strict parallel safe as
$$ select trunc(trv_ms(d)) $$;
create function trv_year(d double precision) returns integer language sql immutable strict parallel safe as
$$ select extract(year from trv_czas(d))::integer $$;
create function trv_month(d double precision) returns integer language sql immutable strict parallel safe as
$$ select extract(month from trv_czas(d))::integer $$;
create function trv_day(d double precision) returns integer language sql immutable strict parallel safe as
$$ select extract(day from trv_czas(d))::integer $$;
create function round(x double precision, n integer) returns double precision language sql immutable strict parallel safe as
$$ select round(x::numeric, n)::double precision $$;
create function trv_int(x double precision) returns bigint language sql immutable strict parallel safe as
$$ select trunc(x)::bigint $$;
create function trv_int(x numeric) returns bigint language sql immutable strict parallel safe as
$$ select trunc(x)::bigint $$;
create function trv_int(x bigint) returns bigint language sql immutable strict parallel safe as
$$ select x $$;
create function trv_int(x text) returns bigint language sql immutable strict parallel safe as
$$ select trunc(trim(x)::numeric)::bigint $$;

create function trv_miesiace(d double precision, n bigint) returns double precision language sql immutable strict parallel safe as
$$ select trv_ms(((date '1899-12-30' + trunc(d)::integer) + make_interval(months => n::integer))::date - date '1899-12-30'
                 + (d - trunc(d))) $$;

create function dateadd(u text, n double precision, d double precision) returns double precision
language plpgsql immutable parallel safe as $$
declare k bigint;
begin
  if n is null or d is null then return null; end if;
  k := trunc(n);
  case lower(u)
    when 'year', 'yy', 'yyyy' then return trv_miesiace(d, 12 * k);
    when 'quarter', 'qq', 'q' then return trv_miesiace(d, 3 * k);
    when 'month', 'mm', 'm' then return trv_miesiace(d, k);
    when 'day', 'dd', 'd', 'dayofyear', 'dy', 'y', 'weekday', 'dw', 'w' then return trv_ms(d + k);
    when 'week', 'wk', 'ww' then return trv_ms(d + 7.0 * k);
    when 'hour', 'hh' then return trv_ms(d + k / 24.0::double precision);
    when 'minute', 'mi', 'n' then return trv_ms(d + k / 1440.0::double precision);
    when 'second', 'ss', 's' then return trv_ms(d + k / 86400.0::double precision);
    when 'millisecond', 'ms' then return trv_ms(d + k / 86400000.0::double precision);
    else raise exception 'dateadd: nieznana część daty %', lower(u);
  end case;
end $$;

create function datediff(u text, a double precision, b double precision) returns bigint
language plpgsql immutable parallel safe as $$
declare ta timestamp; tb timestamp; ma bigint; mb bigint;
begin
  if a is null or b is null then return null; end if;
  a := trv_ms(a); b := trv_ms(b);
  ta := trv_czas(a); tb := trv_czas(b);
  ma := sign(a * 86400000) * floor(abs(a * 86400000) + 0.5);
  mb := sign(b * 86400000) * floor(abs(b * 86400000) + 0.5);
  case lower(u)
    when 'year', 'yy', 'yyyy' then return extract(year from tb) - extract(year from ta);
    when 'quarter', 'qq', 'q' then
      return (extract(year from tb) * 4 + div(extract(month from tb)::integer - 1, 3))
           - (extract(year from ta) * 4 + div(extract(month from ta)::integer - 1, 3));
    when 'month', 'mm', 'm' then
      return (extract(year from tb) * 12 + extract(month from tb)) - (extract(year from ta) * 12 + extract(month from ta));
    when 'day', 'dd', 'd', 'dayofyear', 'dy', 'y' then return floor(b) - floor(a);
    when 'week', 'wk', 'ww' then return floor((floor(b) - 1) / 7) - floor((floor(a) - 1) / 7);
    when 'hour', 'hh' then return floor(mb / 3600000.0) - floor(ma / 3600000.0);
    when 'minute', 'mi', 'n' then return floor(mb / 60000.0) - floor(ma / 60000.0);
    when 'second', 'ss', 's' then return floor(mb / 1000.0) - floor(ma / 1000.0);
    when 'millisecond', 'ms' then return mb - ma;
    else raise exception 'datediff: nieznana część daty %', lower(u);
  end case;
end $$;

create function trv_klucz(s text) returns text language sql immutable strict parallel safe as
$$ select upper(translate(s collate "C", '@FROM@', '@TO@') collate trv_pl_d) collate "C" $$;

create function trv_znak_re(c text) returns text language sql immutable strict parallel safe as
$$ select string_agg('\U' || lpad(to_hex(ascii(z)), 8, '0'), '') from regexp_split_to_table(c collate "C", '') z $$;

create function trv_wzorzec_like(p text, e text) returns text language plpgsql immutable strict parallel safe as $$
declare
  s text[] := regexp_split_to_array(p collate "C", '');
  n integer := coalesce(array_length(s, 1), 0);
  i integer := 1; k integer; z integer; r text := '^'; czesc text; neg boolean; lo text; hi text;
begin
  if p = '' then n := 0; end if;
  while i <= n loop
    if e <> '' and s[i] = e and i < n then
      i := i + 1;
      r := r || trv_znak_re(trv_klucz(s[i]));
    elsif s[i] = '%' then
      r := r || '.*';
    elsif s[i] = '_' then
      r := r || '.';
    elsif s[i] = '[' then
      z := null;
      -- A "]" first in the brackets is one of the set ("[]]" matches "]").
      for k in case when i < n and s[i + 1] = ']' then i + 2 else i + 1 end .. n loop
        if s[k] = ']' then z := k; exit; end if;
      end loop;
      if z is null or z = i + 1 then
        r := r || trv_znak_re(trv_klucz('['));
      else
        czesc := ''; neg := false; k := i + 1;
        if s[k] = '^' and k + 1 < z then neg := true; k := k + 1; end if;
        while k < z loop
          if k + 2 < z and s[k + 1] = '-' then
            lo := left(trv_klucz(s[k]), 1); hi := left(trv_klucz(s[k + 2]), 1);
            if ascii(lo) <= ascii(hi) then czesc := czesc || trv_znak_re(lo) || '-' || trv_znak_re(hi); end if;
            k := k + 3;
          else
            czesc := czesc || trv_znak_re(left(trv_klucz(s[k]), 1));
            k := k + 1;
          end if;
        end loop;
        if czesc = '' then
          r := r || case when neg then '.' else '(?!.).' end;
        else
          r := r || '[' || case when neg then '^' else '' end || czesc || ']';
        end if;
        i := z;
      end if;
    else
      r := r || trv_znak_re(trv_klucz(s[i]));
    end if;
    i := i + 1;
  end loop;
  return r || '$';
end $$;

create function trv_like(s text, p text) returns boolean language sql immutable strict parallel safe as
$$ select trv_klucz(s) ~ (trv_wzorzec_like(p collate "C", '') collate "C") $$;
create function trv_like(s text, p text, e text) returns boolean language sql immutable strict parallel safe as
$$ select trv_klucz(s) ~ (trv_wzorzec_like(p collate "C", e collate "C") collate "C") $$;
)SQL";
  // Each marker is replaced at its first occurrence, so it must stand in the text exactly once; if
  // one were missing, replace would throw std::out_of_range. The lengths 6 and 4 are those of the
  // markers.
  s.replace(s.find("@FROM@"), 6, from);
  s.replace(s.find("@TO@"), 4, to);
  return s;
}

// Builds the schema in an empty database. The list of scripts is checked before connecting, so a
// wrong directory is reported without touching the server. Data definition is transactional in
// PostgreSQL, so a failure in any step undoes the functions and tables already made.
void TRVUtworzBazePostgreSQL(const std::string& adres, const std::string& katalogSchematu) {
  const std::vector<std::string> pliki = TRVPlikiSchematu(katalogSchematu);
  if (pliki.empty()) throw ETRVBladBazy(ETRVBladBazy::BrakPlikuBazy, katalogSchematu + "/*.sql");
  TTRVPolaczeniePostgreSQL c(adres, true);
  c.ExecuteNative("begin");
  try {
    c.ExecuteNative(TRVFunkcjePostgreSQL());
    std::vector<std::string> nazwy;
    for (const std::string& p : pliki) {
      std::ifstream f(p, std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      // nazwy collects across the scripts, while the converter's other state starts afresh for
      // each.
      c.ExecuteNative(TRVSchematPostgreSQL(s.str(), &nazwy));
    }
    std::set<std::string> jest;
    std::string wstaw;
    for (const std::string& n : nazwy) {
      // One spelling is kept per name, the first met: after "Nazwa" a later "NAZWA" is skipped.
      if (!jest.insert(Lower(n)).second) continue;
      // Each name closes its quote but not its parenthesis; the next name or the final ")" does
      // that, giving "values ('A'), ('B')" in a single insert.
      wstaw += (wstaw.empty() ? "insert into trv_nazwy (nazwa) values ('" : "), ('") + n + "'";
    }
    if (!wstaw.empty()) c.ExecuteNative(wstaw + ")");
    // The tables to count are asked of the server, so it is the schema as really built that
    // decides. The names are copied out and the statement is released at the end of the block,
    // before the counters change those tables.
    std::vector<std::string> liczone;
    {
      auto st = c.Prepare("select table_name from information_schema.columns where table_schema = current_schema() "
                          "and column_name = 'nrzmiany' order by 1",
                          false);
      while (st->Step()) {
        TMValue v;
        st->Column(0, v);
        liczone.push_back(v.s);
      }
    }
    for (const std::string& t : liczone) c.ExecuteNative(TRVLicznikZmianPostgreSQL(t));
    c.ExecuteNative("commit");
  } catch (...) {
    // When the rollback fails too, for instance because the connection is gone, its error is
    // swallowed so that the caller gets the first one, which tells what went wrong.
    try {
      c.ExecuteNative("rollback");
    } catch (...) {
    }
    throw;
  }
}
