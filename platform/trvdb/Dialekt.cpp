/*
 * Translates one SQL statement from the dialect the program writes into SQLite's or PostgreSQL's
 * SQL. The text is cut into tokens, each kept as a piece, and the passes only mark the pieces:
 * hide one, give it other text, or hang text before or after it. The order is parentheses, the
 * "and" of "between", sort keys, comparisons, token by token rewrites, text joining and division;
 * the marked pieces are then strung together. The passes read the original token text, so an
 * earlier rewrite doesn't hide a word from a later one. What can't be carried over raises
 * ETRVBladBazy with the statement's first line. The functions at the end stand apart: the table of
 * column kinds, the first line, the masking of literals and the value of a date literal.
 */
#include "trvdb/Dialekt.h"

#include "qx7data/Mconnect.h"
#include "qx7data/Msqltok.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <cstdio>
#include <set>

namespace {

using K = TMSqlTokenKind;

// One token and its edits. The text is a view into the statement, so the statement must outlive
// the pieces. A dropped piece loses its own text but still gives out before and after, so text
// hung on a hidden token isn't lost.
struct Piece {
  Piece(K k, std::string_view t) : kind(k), text(t) {}
  K kind;
  std::string_view text;
  std::string repl;
  bool replaced = false;
  bool drop = false;
  std::string before;
  // Several rewrites can hang text on one token. Closing brackets go in at the front, clauses at
  // the back: in "select top 5 a from t where b like 'x'" the last token first gets " limit 5",
  // then ")" in front of it, which gives "trv_like(b, 'x') limit 5".
  std::string after;
};

// Serves for one Run: the pieces and the marks of "between" gather in the members and are not
// cleared.
class Translator {
public:
  Translator(std::string_view sql, bool withParams, std::vector<std::string>* params, TRVDialekt cel, bool pozycyjne,
             const TRVRodzajeKolumn* rodzaje)
      : sql_(sql), withParams_(withParams), params_(params ? params : &ownParams_), pg_(cel == TRVDialekt::PostgreSQL),
        pozycyjne_(pozycyjne), rodzaje_(rodzaje) {}

  std::string Run() {
    std::vector<TMSqlToken> tokens;
    size_t at = 0;
    if (!MTokenizeSql(sql_, tokens, &at))
      Fail("niezakończony tekst, nazwa lub komentarz od znaku " + std::to_string(at + 1));
    p_.reserve(tokens.size());
    for (const TMSqlToken& t : tokens) p_.emplace_back(t.kind, MTokenText(sql_, t));
    MatchParens();
    Miedzy();
    // Must come before Visit. The sort keys hang " nulls first" on their last token and Top then
    // adds the limit behind it: "select top 3 a from t order by b" ends in "b nulls first limit
    // 3". The other way round the limit would split the key.
    if (pg_)
      for (size_t i = 0; i < p_.size(); ++i)
        if (IsWord(i, "order") && IsWord(Next(i), "by")) NullsOrder(Next(i));
    for (size_t i = 0; i < p_.size(); ++i)
      if (p_[i].kind == K::Operator && Porownanie(i)) Porownaj(i);
    for (size_t i = 0; i < p_.size(); ++i) Visit(i);
    Concatenation();
    // Comes after Visit, so a limit already hung on the right operand stays outside the call:
    // "select top 5 a / b" gives "trv_dziel(a, b) limit 5". Going from left to right lets a later
    // "/" wrap the calls made for earlier ones.
    if (!pg_)
      for (size_t i = 0; i < p_.size(); ++i)
        if (p_[i].kind == K::Operator && p_[i].text == "/" && !p_[i].drop) Division(i);
    std::string out;
    out.reserve(sql_.size() + 32);
    for (const Piece& x : p_) {
      out += x.before;
      if (!x.drop) out += x.replaced ? std::string_view(x.repl) : x.text;
      out += x.after;
    }
    return out;
  }

private:
  // The noreturn matters to callers such as Top, which goes on as if endN had been set in every
  // branch.
  [[noreturn]] void Fail(const std::string& what) {
    throw ETRVBladBazy(ETRVBladBazy::BladSkladniSQL, TRVPierwszaLinia(sql_), what);
  }

  // Spaces and comments stay among the pieces so that the output keeps them; the rewrites step
  // over them with Next and Prev.
  bool Significant(size_t i) const { return p_[i].kind != K::Space && p_[i].kind != K::Comment; }
  // The next (previous) significant token, or npos.
  size_t Next(size_t i) const {
    // With npos, i + 1 wraps round to 0 and the search starts at the first token. A chain such as
    // Next(Next(x)) can therefore be computed first, but the kind of each link has to be checked
    // before the chain is believed.
    for (size_t j = i + 1; j < p_.size(); ++j)
      if (Significant(j)) return j;
    return npos;
  }
  // Takes p_.size() as well and then gives the last significant token, which is how "limit" and
  // "for update" find their place when the statement ends without ";". It must not be given npos.
  size_t Prev(size_t i) const {
    for (size_t j = i; j-- > 0;)
      if (Significant(j)) return j;
    return npos;
  }
  // False for npos, so the result of Next or Prev can be passed on without a test of its own.
  bool IsWord(size_t i, std::string_view w) const {
    return i != npos && p_[i].kind == K::Word && MSameWord(p_[i].text, w);
  }
  bool IsKind(size_t i, K k) const { return i != npos && p_[i].kind == k; }
  // The original text stays as it was, and it is what IsWord and the other tests go on reading. A
  // second Replace of the same piece overwrites the first.
  void Replace(size_t i, std::string s) {
    p_[i].repl = std::move(s);
    p_[i].replaced = true;
  }

  // Keeps the open parentheses on a stack, so each pair ends up holding each other's index: in
  // "f(a(b))" tokens 1 and 6 are partners, and so are 3 and 5. Other tokens get npos. An unpaired
  // parenthesis stops the translation here, which is why later passes follow match_ without
  // checking it.
  void MatchParens() {
    match_.assign(p_.size(), npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < p_.size(); ++i) {
      if (p_[i].kind == K::Open) {
        open.push_back(i);
      } else if (p_[i].kind == K::Close) {
        if (open.empty()) Fail("niesparowany nawias");
        match_[i] = open.back();
        match_[open.back()] = i;
        open.pop_back();
      }
    }
    if (!open.empty()) Fail("niesparowany nawias");
  }

  void Visit(size_t i) {
    Piece& x = p_[i];
    switch (x.kind) {
      case K::String:
        // The national prefix goes: N'abc' becomes 'abc'.
        if (x.text[0] == 'N' || x.text[0] == 'n') Replace(i, std::string(x.text.substr(1)));
        break;
      case K::Param: Param(i); break;
      case K::Other: ObcyParametr(i); break;
      case K::BraceOpen: OdbcLiteral(i); break;
      case K::Word:
        if (x.text[0] == '@' || x.text[0] == '#') Obcy(x.text);
        Word(i);
        break;
      case K::QuotedName:
        // PostgreSQL folds unquoted names to lower case but takes quoted ones literally, so a
        // quoted name has to be lowered to meet the same column. One quote character is cut from
        // each end, whichever kind it was.
        if (pg_) Replace(i, "\"" + LowerCase(std::string(x.text.substr(1, x.text.size() - 2))) + "\"");
        break;
      default: break;
    }
  }

  // The engines' own parameter forms ("?", "?1", ":1", "$x", "@x", "#x")
  // would bind NULL where a value was meant: refused outside literals. The
  // connection's own "?n" of the literals it takes out are allowed when it
  // says so.
  [[noreturn]] void Obcy(std::string_view tekst) {
    throw ETRVBladBazy(ETRVBladBazy::NiezastapionyParametr, std::string(tekst), TRVPierwszaLinia(sql_));
  }
  void ObcyParametr(size_t i) {
    const std::string_view t = p_[i].text;
    if (t != "?" && t != "$" && t != ":") return;
    // Looks at the very next token, not the next significant one: "?1" is a position, "? 1" is
    // not.
    const bool liczba = i + 1 < p_.size() && p_[i + 1].kind == K::Number;
    if (t == "?" && liczba && pozycyjne_) return;
    Obcy(i + 1 < p_.size() && p_[i + 1].kind != K::Space ? std::string(t) + std::string(p_[i + 1].text)
                                                           : std::string(t));
  }

  // The same name gets the same number: for PostgreSQL ":a, :b, :a" becomes "$1, $2, $1" and the
  // list holds a and b. Names the caller's list already holds count too, so numbering goes on
  // behind them. For SQLite the token stays and only the name is collected.
  void Param(size_t i) {
    std::string name(p_[i].text.substr(1));
    if (!withParams_) throw ETRVBladBazy(ETRVBladBazy::NiezastapionyParametr, ":" + name, TRVPierwszaLinia(sql_));
    for (size_t k = 0; k < params_->size(); ++k)
      if (MSameWord((*params_)[k], name)) {
        if (pg_) Replace(i, "$" + std::to_string(k + 1));
        return;
      }
    params_->push_back(name);
    if (pg_) Replace(i, "$" + std::to_string(params_->size()));
  }

  // The first branch that fits is the one that runs. Function names are taken as such only before
  // "(", so a column called year or sum is left alone.
  void Word(size_t i) {
    const std::string_view w = p_[i].text;
    if (MSameWord(w, "select")) {
      Top(i);
    } else if (MSameWord(w, "delete")) {
      // "delete T where ..." becomes "delete from T where ...".
      size_t j = Next(i);
      if (j != npos && (p_[j].kind == K::QuotedName || (p_[j].kind == K::Word && !MSameWord(p_[j].text, "from"))))
        p_[i].after += " from";
    } else if (MSameWord(w, "update")) {
      UpdateFromSelf(i);
    } else if (pg_ && MSameWord(w, "insert") && IsWord(Next(i), "or") && IsWord(Next(Next(i)), "ignore")) {
      // SQLite's "insert or ignore": the server's "on conflict do nothing".
      for (size_t k = i + 1; k <= Next(Next(i)); ++k) p_[k].drop = true;
      // The clause belongs behind the whole insert, so the search for its end jumps over
      // parentheses: "insert or ignore into t (a) values (1)" becomes "insert into t (a) values
      // (1) on conflict do nothing".
      size_t end = i;
      for (; end < p_.size() && p_[end].kind != K::Semicolon; ++end)
        if (p_[end].kind == K::Open) end = match_[end];
      p_[Prev(end)].after += " on conflict do nothing";
    } else if (pg_ && MSameWord(w, "char") && IsKind(Next(i), K::Open) && !IsWord(Prev(i), "as")) {
      // After "as" the word is the type in a cast, as in "cast(x as char(5))", and not the
      // function.
      Replace(i, "trv_char");
    } else if (pg_ && MSameWord(w, "collate") && IsWord(Next(i), "binary")) {
      Replace(Next(i), "\"C\"");
    } else if (pg_ && MSameWord(w, "ifnull") && IsKind(Next(i), K::Open)) {
      Replace(i, "coalesce");
    } else if (MSameWord(w, "isnull") && IsKind(Next(i), K::Open)) {
      Replace(i, pg_ ? "coalesce" : "ifnull");
    } else if ((MSameWord(w, "dateadd") || MSameWord(w, "datediff")) && IsKind(Next(i), K::Open)) {
      // The unit is a bare word that the engine would read as a column name, so it is passed as a
      // text: dateadd(Day, 1, d) becomes dateadd('day', 1, d).
      size_t f = Next(Next(i));
      if (IsKind(f, K::Word) && IsKind(Next(f), K::Comma)) Replace(f, "'" + LowerCase(p_[f].text) + "'");
    } else if (MSameWord(w, "cast") && IsKind(Next(i), K::Open)) {
      CastAsDate(i);
    } else if (MSameWord(w, "from")) {
      RightJoin(i);
      if (pg_) AliasPodzapytania(i);
    } else if (pg_ && (MSameWord(w, "year") || MSameWord(w, "month") || MSameWord(w, "day")) && IsKind(Next(i), K::Open)) {
      Replace(i, "trv_" + LowerCase(std::string(w)));
    } else if (pg_ && MSameWord(w, "like")) {
      Like(i);
    } else if (MSameWord(w, "avg") && IsKind(Next(i), K::Open)) {
      Replace(i, "trv_avg");
    } else if (pg_ && MSameWord(w, "sum") && IsKind(Next(i), K::Open)) {
      Replace(i, "trv_sum");
    } else if (pg_ && MSameWord(w, "replace") && IsKind(Next(i), K::Open) && !IsWord(Prev(i), "or")) {
      // The server searches no text under a nondeterministic collation.
      Replace(i, "trv_replace");
      p_[match_[Next(i)]].after.insert(0, " collate pl");
    } else if (MSameWord(w, "where") || MSameWord(w, "having") ||
               (MSameWord(w, "and") && !miedzy_.count(i)) ||
               (MSameWord(w, "or") && !IsWord(Prev(i), "insert") && !IsWord(Prev(i), "update")) ||
               (MSameWord(w, "not") && (IsWord(Prev(i), "where") || IsWord(Prev(i), "and") || IsWord(Prev(i), "or") ||
                                        IsWord(Prev(i), "having") || IsKind(Prev(i), K::Open)))) {
      // The "and" between two bounds and the "or" of "insert or ..." or "update or ..." start no
      // condition. A "not" counts where it opens one, but not inside "a not in (...)".
      Warunek(i);
    } else if (MSameWord(w, "with") && IsKind(Next(i), K::Open) && IsWord(Next(Next(i)), "updlock")) {
      Updlock(i);
    }
  }

  // "a / b" -> "trv_dziel(a, b)" on SQLite: the dialect refuses a division
  // by zero where SQLite answers NULL. The operands are the terms next to
  // the "/" ("*", "/" and "%" bind the left one as tightly); a shape it does
  // not know stays as it is.
  bool Term(size_t k) const {
    // Tells whether a token can be part of an operand of "/". Parentheses are no terms; Division
    // jumps over them itself. The words listed are grammar that Boundary doesn't know but that
    // must not be pulled into a call.
    if (k == npos || p_[k].drop) return false;
    switch (p_[k].kind) {
      case K::Number: case K::String: case K::QuotedName: case K::Param: return true;
      case K::Word: {
        static const char* const words[] = {"distinct", "all", "top", "by", "asc", "desc", "nulls", "first", "last",
                                            "over", "partition", "case", "null"};
        for (const char* w : words)
          if (IsWord(k, w)) return false;
        return !Boundary(k);
      }
      case K::Operator: case K::Other: return p_[k].text == ".";
      default: return false;
    }
  }
  void Division(size_t slash) {
    // The left operand reaches back over a whole chain of products, because those bind first: "x +
    // a * (b + c) / d" becomes "x + trv_dziel(a * (b + c), d)". A "+" or "-" ends the walk.
    size_t first = npos;
    for (size_t k = Prev(slash); k != npos;) {
      if (p_[k].kind == K::Close) {
        k = match_[k];
        // A word before the group is the name of a function and goes into the operand with it.
        if (Term(Prev(k)) && p_[Prev(k)].kind == K::Word) k = Prev(k);
      } else if (!Term(k)) {
        break;
      }
      first = k;
      size_t b = Prev(k);
      // The connection's own "?n" of a literal it took out.
      if (p_[k].kind == K::Number && b == k - 1 && p_[b].kind == K::Other && p_[b].text == "?") {
        first = b;
        b = Prev(b);
      }
      if (b != npos && p_[b].kind == K::Operator && p_[b].text == ".") {
        k = b;
        continue;
      }
      if (Term(b) && (p_[b].kind == K::Word || p_[b].kind == K::QuotedName) && p_[k].text == ".") {
        k = b;
        continue;
      }
      if (b != npos && p_[b].kind == K::Operator && (p_[b].text == "*" || p_[b].text == "/" || p_[b].text == "%")) {
        k = Prev(b);
        continue;
      }
      break;
    }
    size_t last = npos, k = Next(slash);
    // The right operand is a single factor with an optional sign; a name with its table or a call
    // counts as one. "a / -t.b * c" becomes "trv_dziel(a, -t.b) * c".
    if (k != npos && p_[k].kind == K::Operator && (p_[k].text == "-" || p_[k].text == "+")) k = Next(k);
    while (k != npos) {
      if (p_[k].kind == K::Open) {
        k = match_[k];
      } else if (p_[k].kind == K::Other && p_[k].text == "?" && k + 1 < p_.size() && p_[k + 1].kind == K::Number) {
        k = k + 1;
      } else if (!Term(k)) {
        break;
      } else if (p_[k].kind == K::Word && IsKind(Next(k), K::Open)) {
        k = match_[Next(k)];
      }
      last = k;
      size_t d = Next(k);
      if (d != npos && (p_[d].kind == K::Operator || p_[d].kind == K::Other) && p_[d].text == "." && Term(Next(d))) {
        k = Next(d);
        continue;
      }
      break;
    }
    // Both ends are known before anything is marked, so an unknown shape is left whole and not
    // half rewritten.
    if (first == npos || last == npos) return;
    // Put in front of what is there already, so the later call encloses the earlier one: "a / b /
    // c" becomes "trv_dziel(trv_dziel(a, b), c)".
    p_[first].before.insert(0, "trv_dziel(");
    Replace(slash, ",");
    if (slash > 0 && p_[slash - 1].kind == K::Space) p_[slash - 1].drop = true;
    p_[last].after.insert(0, ")");
  }

  // A condition that is no comparison ("where 1", "and Aktywny"): the
  // dialect refuses it where SQLite would take the value as true or false.
  // A group in parentheses answers for itself.
  void Warunek(size_t kw) {
    size_t k = Next(kw);
    if (k == npos || IsWord(k, "not") || IsWord(k, "exists")) return;
    // In "(a = 1) and ..." the condition ends right behind the group and nothing more is asked
    // here. In "(a + b) > 3" something follows, so the scan goes on and finds the ">".
    if (p_[k].kind == K::Open && Konczy(Next(match_[k]))) return;
    static const char* const predykaty[] = {"like", "in", "is", "between", "exists"};
    size_t poczatek = k;
    for (; !Konczy(k); k = Next(k)) {
      if (p_[k].kind == K::Open) {
        k = match_[k];
        continue;
      }
      // A "case" is jumped over up to its own "end", with nested ones counted, because the
      // comparisons inside it are not the condition's. "where case when a = 1 then 1 end" is
      // refused; with "= 1" behind the "end" it passes.
      if (IsWord(k, "case")) {
        for (int glebokosc = 0; k != npos; k = Next(k)) {
          if (p_[k].kind == K::Open) k = match_[k];
          else if (IsWord(k, "case")) ++glebokosc;
          else if (IsWord(k, "end") && --glebokosc == 0) break;
        }
        if (k == npos) return;
        continue;
      }
      if (p_[k].kind == K::Operator && Boundary(k)) return;
      for (const char* w : predykaty)
        if (IsWord(k, w)) return;
    }
    std::string tekst;
    for (size_t m = poczatek; m < (k == npos ? p_.size() : k); ++m) tekst += p_[m].text;
    Fail("warunek bez porównania: " + Trim(tekst));
  }
  // True where a condition stops at its own level, the end of the statement included, so loops
  // that run until Konczy end there too. AliasPodzapytania uses the same words to tell a following
  // clause from an alias.
  bool Konczy(size_t k) const {
    if (k == npos || p_[k].kind == K::Close || p_[k].kind == K::Semicolon) return true;
    if (p_[k].kind != K::Word) return false;
    if (IsWord(k, "and")) return !miedzy_.count(k);
    static const char* const words[] = {"or",     "then",  "else",   "end",   "when",      "order",  "group",
                                        "having", "union", "except", "limit", "intersect", "offset", "for",
                                        "from",   "where", "select", "into",  "values",    "set",    "on",
                                        "join",   "left",  "right",  "inner", "full",      "cross"};
    for (const char* w : words)
      if (IsWord(k, w)) return true;
    return false;
  }
  // The "and" of each "between ... and".
  void Miedzy() {
    // In "x between 1 and 5 and y = 2" the first "and" is marked and the second is free to start a
    // condition. This has to be done before Visit, since both Word and Konczy ask for the marks.
    for (size_t i = 0; i < p_.size(); ++i) {
      if (!IsWord(i, "between")) continue;
      for (size_t k = Next(i); k != npos; k = Next(k)) {
        if (p_[k].kind == K::Open) {
          k = match_[k];
          continue;
        }
        if (p_[k].kind == K::Close || p_[k].kind == K::Semicolon) break;
        if (IsWord(k, "and")) {
          miedzy_.insert(k);
          break;
        }
      }
    }
  }

  // "from T with (updlock) ..." reads the rows for a write that follows in
  // the transaction: on SQLite the transaction holds the write lock already,
  // on PostgreSQL the (sub-)query ends "for update".
  void Updlock(size_t with) {
    const size_t open = Next(with), close = match_[open];
    // Accepts the hint standing alone: the token behind "updlock" must be the closing parenthesis.
    // With a second hint in the list the statement is refused.
    if (Next(Next(open)) != close) Fail("nieznana wskazówka w \"with (...)\"");
    size_t first = with;
    while (first > 0 && p_[first - 1].kind == K::Space) --first;
    for (size_t k = first; k <= close; ++k) p_[k].drop = true;
    if (!pg_) return;
    // Looks for the end of the query at this level: the ")" of a sub-query, a ";" or the end of
    // the text. If the hint came last, Prev(end) is its hidden ")", whose after text is still
    // written: "select a from t with (updlock)" gives "select a from t for update".
    size_t end = close + 1;
    for (; end < p_.size(); ++end) {
      if (p_[end].kind == K::Open) {
        end = match_[end];
        continue;
      }
      if (p_[end].kind == K::Close || p_[end].kind == K::Semicolon) break;
    }
    p_[Prev(end)].after += " for update";
  }

  // "from A a right [outer] join B b on ..." -> "from B b left [outer] join
  // A a on ...": the same rows, but SQLite then looks A up by the condition
  // instead of reading all of A. Not where the select list has a bare "*"
  // (its column order would change).
  void RightJoin(size_t from) {
    size_t t1 = Next(from), a1 = Next(t1), r = Next(a1);
    if (!IsKind(t1, K::Word) || !IsKind(a1, K::Word) || !IsWord(r, "right")) return;
    size_t j = Next(r);
    if (IsWord(j, "outer")) j = Next(j);
    size_t t2 = Next(j), a2 = Next(t2);
    if (!IsWord(j, "join") || !IsKind(t2, K::Word) || !IsKind(a2, K::Word) || !IsWord(Next(a2), "on")) return;
    // Goes back through the select list at this level. A "*" is bare right after "select",
    // "distinct" or a comma; the one in "a * b" is a product, and that in "count(*)" lies in
    // parentheses and is jumped over.
    for (size_t k = from; k-- > 0;) {
      if (p_[k].kind == K::Close) {
        k = match_[k];
        continue;
      }
      if (p_[k].kind == K::Open || p_[k].kind == K::Semicolon || IsWord(k, "select")) break;
      if (p_[k].kind == K::Operator && p_[k].text == "*") {
        size_t b = Prev(k);
        if (b == npos || IsWord(b, "select") || IsWord(b, "distinct") || IsKind(b, K::Comma)) return;
      }
    }
    const std::string_view tab1 = p_[t1].text, alias1 = p_[a1].text;
    // Each alias moves together with its table, so the condition after "on" can stay as written.
    Replace(t1, std::string(p_[t2].text));
    Replace(a1, std::string(p_[a2].text));
    Replace(r, "left");
    Replace(t2, std::string(tab1));
    Replace(a2, std::string(alias1));
  }

  // "from (select ...)" without a name: the dialect takes it, the server
  // wants one.
  void AliasPodzapytania(size_t from) {
    const size_t open = Next(from);
    if (!IsKind(open, K::Open) || !IsWord(Next(open), "select")) return;
    const size_t po = Next(match_[open]);
    // A word or quoted name behind the group is taken as its alias, "as" included, unless it
    // starts the next clause. "from (select a from t) where ..." therefore gets the made-up name
    // and "from (select a from t) x" keeps its own.
    if (po != npos && (p_[po].kind == K::Word || p_[po].kind == K::QuotedName) && !Konczy(po) &&
        !IsWord(po, "limit"))
      return;
    p_[match_[open]].after.insert(0, " as trv_podzapytanie");
  }

  // "update T set ... from T A where ..." (the target again under an alias,
  // nothing else joined) -> "update T as A set ... where ...".
  void UpdateFromSelf(size_t upd) {
    size_t t = Next(upd);
    if (!IsKind(t, K::Word) && !IsKind(t, K::QuotedName)) return;
    if (!IsWord(Next(t), "set")) return;
    size_t from = npos;
    for (size_t k = Next(t); k != npos; k = Next(k)) {
      if (p_[k].kind == K::Open) {
        k = match_[k];
        continue;
      }
      // A "where" before any "from" means that the update has no "from" at its level; one inside a
      // sub-query lies in parentheses and isn't seen.
      if (p_[k].kind == K::Close || p_[k].kind == K::Semicolon || IsWord(k, "where")) return;
      if (IsWord(k, "from")) {
        from = k;
        break;
      }
    }
    if (from == npos) return;
    size_t t2 = Next(from);
    if (!IsKind(t2, p_[t].kind) || !MSameWord(p_[t2].text, p_[t].text)) return;
    size_t a = Next(t2);
    if (IsWord(a, "as")) a = Next(a);
    // Without an alias the next word is something like "where", which Boundary recognises, and the
    // statement stays as it is.
    if (!IsKind(a, K::Word) || Boundary(a)) return;
    size_t after = Next(a);
    // Anything but "where" or the end behind the alias, such as a comma or "join", means another
    // table takes part, which this rewrite doesn't cover.
    if (after != npos && !IsWord(after, "where") && !IsKind(after, K::Semicolon) && !IsKind(after, K::Close)) return;
    // "update t set a = 1 from t x where x.b = 2" becomes "update t as x set a = 1 where x.b = 2".
    // The spaces before "from" go with it so that no gap is left.
    p_[t].after += " as " + std::string(p_[a].text);
    size_t first = from;
    while (first > 0 && p_[first - 1].kind == K::Space) --first;
    for (size_t k = first; k <= a; ++k) p_[k].drop = true;
  }

  // "select [distinct|all] top n ..." -> "select [distinct|all] ... limit n".
  void Top(size_t sel) {
    size_t t = Next(sel);
    if (IsWord(t, "distinct") || IsWord(t, "all")) t = Next(t);
    if (!IsWord(t, "top")) return;
    size_t n = Next(t);
    size_t endN;
    std::string limit;
    if (IsKind(n, K::Number)) {
      endN = n;
      limit = std::string(p_[n].text);
    } else if (IsKind(n, K::Open)) {
      endN = match_[n];
      // A count in parentheses is copied with them: "top (5)" becomes "limit (5)".
      for (size_t k = n; k <= endN; ++k) limit += p_[k].text;
    } else {
      Fail("po \"top\" brak liczby wierszy");
    }
    // "limit" takes a plain number of rows, so neither a percentage nor tied rows can be put that
    // way.
    if (IsWord(Next(endN), "percent") || (IsWord(Next(endN), "with") && IsWord(Next(Next(endN)), "ties")))
      Fail("\"top\" z \"percent\" lub \"with ties\"");
    for (size_t k = t; k <= endN; ++k) p_[k].drop = true;
    if (endN + 1 < p_.size() && p_[endN + 1].kind == K::Space) p_[endN + 1].drop = true;
    // The statement at this level: back to "(" or ";", on to ")" or ";".
    for (size_t k = sel; k-- > 0;) {
      // Jumping from ")" to its "(" keeps the search at the level of this select. A "union",
      // "except" or "intersect" on either side is refused, because a limit at the end would cut
      // the combined result and not this one part.
      if (p_[k].kind == K::Close) {
        k = match_[k];
        continue;
      }
      if (p_[k].kind == K::Open || p_[k].kind == K::Semicolon) break;
      if (Compound(k)) Fail("\"top\" w zapytaniu złożonym");
    }
    size_t end = endN + 1;
    for (; end < p_.size(); ++end) {
      if (p_[end].kind == K::Open) {
        end = match_[end];
        continue;
      }
      if (p_[end].kind == K::Close || p_[end].kind == K::Semicolon) break;
      if (Compound(end)) Fail("\"top\" w zapytaniu złożonym");
    }
    // Hung on the last significant token, so in "(select top 1 a from t)" the limit lands inside
    // the parenthesis.
    size_t last = Prev(end);
    if (last == npos || last <= endN) Fail("\"top\" bez dalszej części zapytania");
    p_[last].after += " limit " + limit;
  }

  // The dialect sorts NULL below every value: first ascending, last
  // descending. Each key of "order by" says so, unless it does itself.
  void NullsOrder(size_t by) {
    auto koniecListy = [this](size_t k) {
      static const char* const words[] = {"limit", "offset", "fetch", "for", "union", "except",
                                          "intersect", "rows", "range", "groups"};
      if (p_[k].kind == K::Close || p_[k].kind == K::Semicolon) return true;
      for (const char* w : words)
        if (IsWord(k, w)) return true;
      return false;
    };
    // Each key runs to a comma at its own level; commas within a call are jumped over. Its last
    // token decides: "a, b desc" becomes "a nulls first, b desc nulls last". A key with nothing in
    // it is refused.
    size_t k = Next(by);
    while (k != npos) {
      size_t last = npos;
      for (; k != npos && !koniecListy(k) && p_[k].kind != K::Comma; k = Next(k)) {
        if (p_[k].kind == K::Open) k = match_[k];
        last = k;
      }
      if (last == npos) Fail("\"order by\" bez wyrażenia");
      const size_t przed = Prev(last);
      if (!(IsWord(przed, "nulls") && (IsWord(last, "first") || IsWord(last, "last"))))
        p_[last].after += IsWord(last, "desc") ? " nulls last" : " nulls first";
      if (k == npos || p_[k].kind != K::Comma) return;
      k = Next(k);
    }
  }

  bool Compound(size_t k) const { return IsWord(k, "union") || IsWord(k, "except") || IsWord(k, "intersect"); }

  // cast(x as date) -> trv_date(x): the whole day. For PostgreSQL a cast to
  // a whole number truncates (trv_int) and the engine's real types are wide.
  void CastAsDate(size_t cast) {
    // Looks for the "as" at the cast's own level and acts on the type behind it; a type with no
    // rule here leaves the cast alone.
    size_t open = Next(cast), close = match_[open];
    for (size_t k = open + 1; k < close; ++k) {
      if (p_[k].kind == K::Open) {
        k = match_[k];
        continue;
      }
      if (!IsWord(k, "as")) continue;
      size_t d = Next(k);
      if (pg_ && Next(d) == close) {
        if (IsWord(d, "int") || IsWord(d, "integer") || IsWord(d, "bigint") || IsWord(d, "smallint")) {
          Replace(cast, "trv_int");
          // Hides everything from the end of the expression to the type, spaces included: "cast(x
          // as int)" becomes "trv_int(x)".
          for (size_t m = Prev(k) + 1; m <= d; ++m) p_[m].drop = true;
          return;
        }
        if (IsWord(d, "real") || IsWord(d, "float") || IsWord(d, "datetime") || IsWord(d, "money") ||
            IsWord(d, "smalldatetime")) {
          Replace(d, "double precision");
          return;
        }
      }
      if (!pg_ && (IsWord(d, "varchar") || IsWord(d, "nvarchar")) && IsKind(Next(d), K::Open)) {
        // The dialect cuts a text to the width it is cast to; SQLite keeps it
        // whole.
        const size_t o = Next(d), n = Next(o);
        // Asks for a plain number as the width, so "varchar(max)" stays as it is. "cast(x as
        // varchar(5))" becomes "substr(cast(x as text), 1, 5)".
        if (!IsKind(n, K::Number) || match_[o] != Next(n) || Next(match_[o]) != close) return;
        p_[cast].before += "substr(";
        Replace(d, "text");
        for (size_t m = d + 1; m <= match_[o]; ++m) p_[m].drop = true;
        p_[close].after.insert(0, ", 1, " + std::string(p_[n].text) + ")");
        return;
      }
      if (!IsWord(d, "date") || Next(d) != close) return;
      Replace(cast, "trv_date");
      size_t from = Prev(k) + 1;
      for (size_t m = from; m <= d; ++m) p_[m].drop = true;
      return;
    }
  }

  // {d 'yyyy-mm-dd'}, {ts 'yyyy-mm-dd hh:nn:ss[.zzz]'}, {t 'hh:nn:ss'}.
  void OdbcLiteral(size_t open) {
    size_t kind = Next(open), text = Next(kind), close = Next(text);
    if (!IsKind(kind, K::Word) || !IsKind(text, K::String) || !IsKind(close, K::BraceClose))
      Fail("nieznany zapis w nawiasach klamrowych");
    double value = 0;
    if (!TRVWartoscOdbc(p_[kind].text, p_[text].text, value)) {
      // The conversion fails in the same way for an unknown letter and for a bad date, so the
      // letter is looked at again to choose the message.
      if (!IsWord(kind, "d") && !IsWord(kind, "ts") && !IsWord(kind, "t"))
        Fail("nieznany zapis w nawiasach klamrowych");
      Fail("błędna data " + std::string(p_[text].text));
    }
    char buf[40];
    // Seventeen significant digits are enough to read the same double back. The number takes the
    // place of the opening brace and the rest is hidden.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    Replace(open, buf);
    for (size_t k = open + 1; k <= close; ++k) p_[k].drop = true;
  }

  // "a [not] like b [escape c]" -> "[not] trv_like(a, b[, c])": each side
  // runs to the nearest comparison, comma, parenthesis or keyword at its
  // level.
  void Like(size_t like) {
    size_t neg = Prev(like);
    const bool negated = IsWord(neg, "not");
    // Walks back over the whole left expression, because arithmetic binds tighter than "like": "a
    // + b like 'x'" becomes "trv_like(a + b, 'x')". A group is jumped over and the walk goes on,
    // so the name of a call is taken in as well.
    size_t k = negated ? Prev(neg) : Prev(like);
    size_t first = npos;
    while (k != npos) {
      if (p_[k].kind == K::Close) {
        first = match_[k];
        k = Prev(first);
        continue;
      }
      if (p_[k].kind == K::Open || Boundary(k)) break;
      first = k;
      k = Prev(k);
    }
    if (first == npos) Fail("\"like\" bez wyrażenia po lewej stronie");
    size_t last = npos;
    k = Next(like);
    while (k != npos) {
      if (p_[k].kind == K::Open) {
        last = match_[k];
        k = Next(last);
        continue;
      }
      if (p_[k].kind == K::Close || Boundary(k)) break;
      last = k;
      k = Next(k);
    }
    if (last == npos) Fail("\"like\" bez wzorca");
    auto dropSpaceBefore = [this](size_t t) {
      if (t > 0 && p_[t - 1].kind == K::Space) p_[t - 1].drop = true;
    };
    if (negated) {
      p_[neg].drop = true;
      dropSpaceBefore(neg);
    }
    p_[first].before += negated ? "not trv_like(" : "trv_like(";
    Replace(like, ",");
    dropSpaceBefore(like);
    // The walk to the right stopped here because "escape" is a boundary word. The call then closes
    // behind the escape text: "a not like 'x%' escape '!'" becomes "not trv_like(a, 'x%', '!')".
    if (IsWord(k, "escape")) {
      size_t e = Next(k);
      if (!IsKind(e, K::String)) Fail("po \"escape\" brak znaku");
      Replace(k, ",");
      dropSpaceBefore(k);
      last = e;
    }
    p_[last].after.insert(0, ")");
  }

  // Marks where an expression ends: a comma, a semicolon, a comparison or a keyword. Parentheses
  // are not among them, so callers that walk along the tokens have to deal with those themselves.
  // The index must not be npos.
  bool Boundary(size_t i) const {
    const Piece& x = p_[i];
    if (x.kind == K::Comma || x.kind == K::Semicolon) return true;
    if (x.kind == K::Operator)
      return x.text == "=" || x.text == "<" || x.text == ">" || x.text == "<>" || x.text == "<=" || x.text == ">=" ||
             x.text == "!=" || x.text == "!<" || x.text == "!>";
    if (x.kind != K::Word) return false;
    static const char* const words[] = {"select", "from",   "where",  "and",    "or",      "not",   "on",
                                        "as",     "then",   "else",   "when",   "end",     "set",   "values",
                                        "order",  "group",  "by",     "having", "union",   "like",  "in",
                                        "is",     "between", "case",  "join",   "exists",  "into",  "escape"};
    for (const char* w : words)
      if (MSameWord(x.text, w)) return true;
    return false;
  }

  // The operand left of an operator: a name (with its table), a literal, a
  // parameter, or a call or group in parentheses; npos for another shape.
  size_t PoczatekLewego(size_t op) const {
    // Takes the one factor next to the operator: for "a + b = 1" that is b, for "t.a = 1" it is t,
    // for "f(x) = 1" it is f, and for "?1 = a" the "?".
    size_t k = Prev(op);
    if (k == npos) return npos;
    if (p_[k].kind == K::Close) {
      const size_t m = match_[k];
      const size_t f = Prev(m);
      return IsKind(f, K::Word) && !Boundary(f) ? f : m;
    }
    if (p_[k].kind == K::Number) {
      const size_t q = Prev(k);
      return q == k - 1 && p_[q].kind == K::Other && p_[q].text == "?" ? q : k;
    }
    if (p_[k].kind == K::Word || p_[k].kind == K::QuotedName) {
      const size_t d = Prev(k);
      if (d != npos && p_[d].text == "." && IsKind(Prev(d), K::Word)) return Prev(d);
    }
    return k;
  }
  // The kind of the operand from first (to the operator): 'T' text, 'N'
  // number, 0 not known.
  char RodzajOd(size_t first, bool wPrawo) const {
    // Zero makes no claim. A comparison or a sum is refused when one side is surely text and the
    // other surely a number, so an unknown column passes.
    if (first == npos) return 0;
    const Piece& x = p_[first];
    switch (x.kind) {
      case K::String: return 'T';
      case K::Number: return 'N';
      case K::Other: return x.text == "?" && pozycyjne_ && first + 1 < p_.size() && p_[first + 1].kind == K::Number ? 'N' : 0;
      case K::Word: case K::QuotedName: break;
      default: return 0;
    }
    size_t k = first;
    if (IsKind(Next(k), K::Open)) return x.kind == K::Word ? RodzajFunkcji(k) : 0;
    if (wPrawo && Next(k) != npos && p_[Next(k)].text == "." && IsKind(Next(Next(k)), K::Word)) k = Next(Next(k));
    else if (!wPrawo && Next(k) != npos && p_[Next(k)].text == ".") k = Next(Next(k));
    // Columns are judged by name alone, without their table, and without a table of kinds they all
    // stay unknown. A name followed by "(" is a function of some schema and no column.
    if (k == npos || p_[k].kind != K::Word || !rodzaje_ || Boundary(k) || IsKind(Next(k), K::Open)) return 0;
    return rodzaje_->Rodzaj(p_[k].text);
  }
  char RodzajFunkcji(size_t f) const {
    static const char* const tekstowe[] = {"upper", "lower", "ltrim",  "rtrim", "substring", "left",
                                           "right", "replace", "trim", "char",  "nchar",     "space"};
    static const char* const liczbowe[] = {"len",  "count", "round", "abs",      "charindex", "datediff",
                                           "year", "month", "day",   "datalength", "floor",   "ceiling"};
    for (const char* w : tekstowe)
      if (IsWord(f, w)) return 'T';
    for (const char* w : liczbowe)
      if (IsWord(f, w)) return 'N';
    // For these two the target type decides: "cast(a as varchar(10))" is text and "convert(int,
    // a)" a number. "convert" has the type as its first argument, "cast" behind the "as" at its
    // own level. Types in neither list, such as date, give 0.
    if (!IsWord(f, "cast") && !IsWord(f, "convert")) return 0;
    const size_t open = Next(f), close = match_[open];
    size_t typ = npos;
    if (IsWord(f, "convert")) {
      typ = Next(open);
    } else {
      for (size_t k = Next(open); k != npos && k < close; k = Next(k)) {
        if (p_[k].kind == K::Open) k = match_[k];
        else if (IsWord(k, "as")) typ = Next(k);
      }
    }
    static const char* const typyTekstu[] = {"varchar", "nvarchar", "char", "nchar", "text", "ntext"};
    static const char* const typyLiczby[] = {"int",  "integer", "bigint", "smallint", "tinyint", "numeric",
                                             "decimal", "real", "float", "money"};
    for (const char* w : typyTekstu)
      if (IsWord(typ, w)) return 'T';
    for (const char* w : typyLiczby)
      if (IsWord(typ, w)) return 'N';
    return 0;
  }
  char RodzajLewego(size_t op) const { return RodzajOd(PoczatekLewego(op), false); }
  char RodzajPrawego(size_t op) const {
    size_t k = Next(op);
    if (IsKind(k, K::Open)) return 0;
    return RodzajOd(k, true);
  }
  std::string TekstWokol(size_t op) const {
    size_t od = PoczatekLewego(op), k = Next(op);
    if (od == npos) od = op;
    // Takes at most four significant tokens to the right of the operator, which keeps the message
    // short.
    for (size_t n = 0; k != npos && n < 3 && Next(k) != npos && !Boundary(Next(k)) && p_[Next(k)].kind != K::Close; ++n)
      k = Next(k);
    std::string t;
    for (size_t m = od; m <= (k == npos ? op : k); ++m) t += p_[m].text;
    return Trim(t);
  }

  bool Porownanie(size_t i) const {
    const std::string_view t = p_[i].text;
    return t == "=" || t == "<" || t == ">" || t == "<>" || t == "<=" || t == ">=" || t == "!=";
  }
  // An "=" of a set list gives a value, it compares nothing.
  bool Przypisanie(size_t op) const {
    // Walks back from the left operand. In "set a = 1, b = 2" the second "=" still reaches "set".
    // In "set a = case when b = 1 ..." the "=" behind b meets "when" first and counts as a
    // comparison.
    for (size_t k = PoczatekLewego(op); k != npos; k = Prev(k)) {
      if (p_[k].kind == K::Close) {
        k = match_[k];
        continue;
      }
      if (IsWord(k, "set")) return true;
      if (p_[k].kind == K::Open || p_[k].kind == K::Semicolon || IsWord(k, "where") || IsWord(k, "select") ||
          IsWord(k, "on") || IsWord(k, "when") || IsWord(k, "and") || IsWord(k, "or") || IsWord(k, "having"))
        return false;
    }
    return false;
  }
  // A text column compared with a number: the dialect converts the text to
  // a number, SQLite compares texts, the server refuses; refused here. On
  // the server a name compared with the empty text ignores its trailing
  // blanks, as the dialect does.
  void Porownaj(size_t op) {
    if (p_[op].text == "=" && Przypisanie(op)) return;
    const char a = RodzajLewego(op), b = RodzajPrawego(op);
    if ((a == 'T' && b == 'N') || (a == 'N' && b == 'T'))
      Fail("tekst porównany z liczbą: " + TekstWokol(op));
    if (!pg_ || p_[op].text == "<" || p_[op].text == "<=") return;
    auto pusty = [this](size_t k) {
      return k != npos && p_[k].kind == K::String && (p_[k].text == "''" || p_[k].text == "N''" || p_[k].text == "n''");
    };
    // Accepts an unquoted name, alone or with its table; a longer expression is left as it is.
    auto nazwa = [this](size_t first, size_t last) {
      if (first == npos || last == npos || p_[last].kind != K::Word || Boundary(last)) return false;
      return first == last || (Next(first) != npos && p_[Next(first)].text == "." && Next(Next(first)) == last);
    };
    const size_t l = PoczatekLewego(op), r = Next(op);
    // "Nazwa = ''" becomes "rtrim(Nazwa) = ''", and in the branch below "'' <> t.Nazwa" becomes
    // "'' <> rtrim(t.Nazwa)".
    if (pusty(r) && nazwa(l, Prev(op))) {
      p_[l].before += "rtrim(";
      p_[Prev(op)].after.insert(0, ")");
    } else if (pusty(Prev(op)) && r != npos) {
      size_t last = r;
      if (Next(r) != npos && p_[Next(r)].text == "." && IsKind(Next(Next(r)), K::Word)) last = Next(Next(r));
      if (nazwa(r, last) && !IsKind(Next(last), K::Open) && (Next(last) == npos || p_[Next(last)].text != ".")) {
        p_[r].before += "rtrim(";
        p_[last].after.insert(0, ")");
      }
    }
  }

  // "+" next to a text literal, and every "+" after it in the same
  // expression, joins texts.
  void Concatenation() {
    // One flag for each open parenthesis level: whether a "+" there has already joined texts. A
    // group starts with its own flag and its ")" brings the outer one back; the bottom entry is
    // kept so that back() has something to read.
    std::vector<bool> chain{false};
    for (size_t i = 0; i < p_.size(); ++i) {
      const Piece& x = p_[i];
      if (x.drop) continue;
      if (x.kind == K::Open) {
        chain.push_back(false);
      } else if (x.kind == K::Close) {
        if (chain.size() > 1) chain.pop_back();
      } else if (Boundary(i)) {
        // A new expression starts afresh: in "select 'a' + b, c + d" the comma keeps the second
        // "+" a sum, if neither column is known to be text.
        chain.back() = false;
      } else if (x.kind == K::Operator && x.text == "+") {
        const char a = RodzajLewego(i), b = RodzajPrawego(i);
        if (chain.back() || a == 'T' || b == 'T') {
          // A number in a chain of texts is refused and not turned into text silently: "'a' + 1"
          // fails.
          if (a == 'N' || b == 'N') Fail("tekst i liczba w dodawaniu: " + TekstWokol(i));
          Replace(i, "||");
          chain.back() = true;
        }
      }
    }
  }

  static constexpr size_t npos = static_cast<size_t>(-1);
  std::string_view sql_;
  bool withParams_;
  std::vector<std::string> ownParams_;
  // Not null: without a list from the caller it points to ownParams_, so Param can number names
  // either way.
  std::vector<std::string>* params_;
  bool pg_;
  bool pozycyjne_;
  const TRVRodzajeKolumn* rodzaje_;
  // Pieces are not inserted or erased once they are read in. The indexes held in match_ and
  // miedzy_ depend on that, so new text goes into before, after or repl.
  std::vector<Piece> p_;
  std::vector<size_t> match_;
  std::set<size_t> miedzy_;
};

}  // namespace

// The names found are added behind those already in params. The result is a string of its own, so
// sql need last no longer than the call.
std::string TRVTlumaczSQL(std::string_view sql, bool withParams, std::vector<std::string>* params, TRVDialekt cel,
                          bool pozycyjne, const TRVRodzajeKolumn* rodzaje) {
  return Translator(sql, withParams, params, cel, pozycyjne, rodzaje).Run();
}

void TRVRodzajeKolumn::Dodaj(std::string_view kolumna, bool tekst) {
  const char r = tekst ? 'T' : 'N';
  auto [it, nowa] = rodzaje_.emplace(LowerCase(std::string(kolumna)), r);
  // A name entered both as text and as number is marked "?", and the mark stays, since r is "T" or
  // "N" and can't match it. After Dodaj("Kod", true) and Dodaj("KOD", false), Rodzaj("kod") gives
  // 0.
  if (!nowa && it->second != r) it->second = '?';
}

char TRVRodzajeKolumn::Rodzaj(std::string_view kolumna) const {
  auto it = rodzaje_.find(LowerCase(std::string(kolumna)));
  return it == rodzaje_.end() || it->second == '?' ? 0 : it->second;
}

std::string TRVPierwszaLinia(std::string_view sql) {
  size_t pos = 0;
  while (pos <= sql.size()) {
    // Either character ends a line, so "\r\n" leaves an empty line between the two, which is
    // passed over like other blank ones. A text with nothing but blanks gives an empty string.
    size_t end = sql.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = sql.size();
    std::string line = Trim(sql.substr(pos, end - pos));
    if (!line.empty()) return line;
    if (end == sql.size()) break;
    pos = end + 1;
  }
  return {};
}

std::string TRVMaskujLiteraly(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    // Comments are copied whole, so an apostrophe inside one doesn't open a literal: "a = 'x''y'
    // -- don't" becomes "a = '***' -- don't".
    if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      size_t end = sql.find_first_of("\r\n", i);
      if (end == std::string_view::npos) end = sql.size();
      out.append(sql.substr(i, end - i));
      i = end;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      size_t end = sql.find("*/", i + 2);
      end = end == std::string_view::npos ? sql.size() : end + 2;
      out.append(sql.substr(i, end - i));
      i = end;
    } else if (c == '\'') {
      // Past the closing quote; '' inside is a quote of the text. A literal
      // cut off (a statement shortened for the dump) hides the rest.
      size_t j = i + 1;
      bool zamkniety = false;
      while (j < sql.size()) {
        if (sql[j] == '\'') {
          if (j + 1 < sql.size() && sql[j + 1] == '\'') {
            j += 2;
            continue;
          }
          zamkniety = true;
          ++j;
          break;
        }
        ++j;
      }
      // The mark has the same length whatever it hides. A literal without its end gets no closing
      // quote, which shows that the statement was cut.
      out += zamkniety ? "'***'" : "'***";
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

bool TRVWartoscOdbc(std::string_view rodzaj, std::string_view tekst, double& wartosc) {
  const bool d = MSameWord(rodzaj, "d"), ts = MSameWord(rodzaj, "ts"), t = MSameWord(rodzaj, "t");
  // The test of the length comes first: front() and back() need a character, and a single quote
  // would otherwise pass as both ends.
  if (!(d || ts || t) || tekst.size() < 2 || tekst.front() != '\'' || tekst.back() != '\'') return false;
  std::string v(tekst.substr(1, tekst.size() - 2));
  // 1899-12-30 is day zero of TDateTime. The fields that sscanf doesn't reach keep these values,
  // so a "ts" with just a date means midnight.
  int y = 1899, mo = 12, dd = 30, h = 0, mi = 0, s = 0, ms = 0;
  char tail = 0;
  bool ok;
  if (t) {
    // The extra character catches anything behind the seconds: "12:30:00x" reads four fields and
    // is refused.
    ok = std::sscanf(v.c_str(), "%d:%d:%d%c", &h, &mi, &s, &tail) == 3;
  } else {
    int got = std::sscanf(v.c_str(), "%d-%d-%d %d:%d:%d.%3d", &y, &mo, &dd, &h, &mi, &s, &ms);
    // "d" wants all ten characters, so "2024-1-5" is refused; "ts" is content with the three date
    // fields and takes whatever it can read of the time.
    ok = d ? got == 3 && v.size() == 10 : got >= 3;
  }
  TDateTime value = 0;
  // The scan checks the shape alone; whether the month or the hour exists is settled by these two
  // calls. The "&&" skips them after a failure, and wartosc is written once everything has passed.
  ok = ok && TryEncodeDate(y, mo, dd, value);
  TDateTime time = 0;
  ok = ok && TryEncodeTime(h, mi, s, ms, time);
  if (!ok) return false;
  wartosc = MDateTimeToDB(t ? time : value + time);
  return true;
}
