#include "trvdb/Pgconn.h"

#include "qx7data/Msqltok.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Pgschema.h"
#include "trvdb/Trvexcep.h"
#include "vcl/core/SysUtils.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using K = TMSqlTokenKind;

constexpr unsigned OidBool = 16, OidInt8 = 20, OidInt2 = 21, OidInt4 = 23, OidText = 25, OidOid = 26,
                   OidFloat4 = 700, OidFloat8 = 701, OidNumeric = 1700;

// The significant tokens' texts of a statement.
std::vector<std::string_view> Words(std::string_view sql) {
  std::vector<TMSqlToken> tokens;
  std::vector<std::string_view> out;
  if (!MTokenizeSql(sql, tokens)) return out;
  for (const TMSqlToken& t : tokens)
    if (t.kind != K::Space && t.kind != K::Comment) out.push_back(MTokenText(sql, t));
  return out;
}

std::string Lower(std::string_view s) { return LowerCase(std::string(s)); }

// A quoted name without its quotes, lower case.
std::string NameOf(std::string_view t) {
  if (t.size() >= 2 && (t[0] == '"' || t[0] == '[')) t = t.substr(1, t.size() - 2);
  return Lower(t);
}

// The statements of a text, split at the semicolons of its top level.
std::vector<std::string> Statements(const std::string& native) {
  std::vector<TMSqlToken> tokens;
  std::vector<std::string> out;
  if (!MTokenizeSql(native, tokens)) return {native};
  size_t start = 0;
  bool any = false;
  for (const TMSqlToken& t : tokens) {
    if (t.kind == K::Semicolon) {
      if (any) out.push_back(native.substr(start, t.pos - start));
      start = t.pos + 1;
      any = false;
    } else if (t.kind != K::Space && t.kind != K::Comment) {
      any = true;
    }
  }
  if (any) out.push_back(native.substr(start));
  return out;
}

// The local time zone's name, for the session.
std::string LocalZone() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) return *tz == ':' ? tz + 1 : tz;
  std::ifstream f("/etc/timezone");
  std::string z;
  if (f && std::getline(f, z) && !Trim(z).empty()) return Trim(z);
  std::error_code ec;
  std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", ec);
  if (!ec) {
    const std::string s = link.string();
    size_t at = s.find("zoneinfo/");
    if (at != std::string::npos) return s.substr(at + 9);
  }
  return "UTC";
}

std::string Message(pg_conn* c) {
  std::string m = c ? PQerrorMessage(c) : "";
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
  return m;
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

}  // namespace

namespace {

enum class FormaAdresu { Plik, Uri, Slowa };

bool ZnakSlowa(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// libpq takes a URI ("postgresql://...") or keywords ("host=... dbname=...").
FormaAdresu Forma(const std::string& s) {
  const std::string l = Lower(s);
  if (l.rfind("postgresql://", 0) == 0 || l.rfind("postgres://", 0) == 0) return FormaAdresu::Uri;
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return FormaAdresu::Plik;
  size_t i = 0;
  while (i < s.size() && ZnakSlowa(s[i])) ++i;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return i < s.size() && s[i] == '=' ? FormaAdresu::Slowa : FormaAdresu::Plik;
}

std::string Odkoduj(std::string_view t) {
  std::string out;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 2 < t.size() && std::isxdigit(static_cast<unsigned char>(t[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(t[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(t.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += t[i];
    }
  }
  return out;
}

// Keys whose values are secrets, whatever their letter case or encoding.
bool KluczTajny(std::string_view klucz, bool uri) {
  const std::string k = Lower(uri ? Odkoduj(klucz) : std::string(klucz));
  return k == "password" || k == "sslpassword";
}

// A keyword ("name =") starts at i; a URI's may be percent-encoded.
bool SlowoOd(const std::string& s, size_t i, bool uri) {
  const size_t p = i;
  while (i < s.size() && (ZnakSlowa(s[i]) || (uri && s[i] == '%'))) ++i;
  if (i == p) return false;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return i < s.size() && s[i] == '=';
}

// An address as it may be shown: every secret, and whatever might belong to
// one, reads "***". The hidden texts go to ukryte.
std::string Zamaskuj(const std::string& s, std::vector<std::string>* ukryte) {
  std::string out;
  auto ukryj = [&](size_t od, size_t dl) {
    if (ukryte) ukryte->push_back(s.substr(od, dl));
    out += "***";
  };
  const FormaAdresu forma = Forma(s);
  if (forma == FormaAdresu::Plik) return s;
  if (forma == FormaAdresu::Slowa) {
    size_t i = 0;
    while (i < s.size()) {
      if (std::isspace(static_cast<unsigned char>(s[i]))) {
        out += s[i++];
        continue;
      }
      const size_t k = i;
      while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      const std::string klucz = s.substr(k, i - k);
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      if (i >= s.size() || s[i] != '=') {
        out += s.substr(k, i - k);
        continue;
      }
      ++i;
      while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
      out += s.substr(k, i - k);
      const size_t w = i;
      if (i < s.size() && s[i] == '\'') {
        for (++i; i < s.size() && s[i] != '\''; ++i)
          if (s[i] == '\\') ++i;
        i = std::min(i + 1, s.size());
      } else if (KluczTajny(klucz, false)) {
        // Unquoted: up to the next keyword, so a blank in it hides nothing.
        while (i < s.size()) {
          size_t j = i;
          while (j < s.size() && std::isspace(static_cast<unsigned char>(s[j]))) ++j;
          if (j > i && (j >= s.size() || SlowoOd(s, j, false))) break;
          i = j > i ? j : i + 1;
        }
      } else {
        for (; i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])); ++i)
          if (s[i] == '\\') ++i;
        i = std::min(i, s.size());
      }
      if (KluczTajny(klucz, false))
        ukryj(w, i - w);
      else
        out += s.substr(w, i - w);
    }
    return out;
  }
  // postgresql://user:password@host...: the last "@" ends the user part, so
  // an "@" or "/" left unencoded in the password hides with it.
  const size_t schemat = s.find("://") + 3;
  size_t reszta = schemat;
  const size_t at = s.rfind('@');
  if (at != std::string::npos && at >= schemat) {
    const size_t dwukropek = s.find(':', schemat);
    if (dwukropek < at) {
      out = s.substr(0, dwukropek + 1);
      ukryj(dwukropek + 1, at - dwukropek - 1);
      reszta = at;
    }
  }
  if (out.empty()) out = s.substr(0, schemat);
  const size_t pyt = s.find('?', reszta);
  out += s.substr(reszta, pyt == std::string::npos ? std::string::npos : pyt + 1 - reszta);
  if (pyt == std::string::npos) return out;
  // ...?password=...: up to the next "&name=", so an "&" in it hides too.
  size_t i = pyt + 1;
  while (i <= s.size()) {
    const size_t k = i;
    size_t rowna = k;
    while (rowna < s.size() && s[rowna] != '=' && s[rowna] != '&') ++rowna;
    size_t koniec = s.find('&', rowna);
    const bool tajny = rowna < s.size() && s[rowna] == '=' && KluczTajny(std::string_view(s).substr(k, rowna - k), true);
    if (tajny)
      while (koniec != std::string::npos && !SlowoOd(s, koniec + 1, true))
        koniec = s.find('&', koniec + 1);
    if (koniec == std::string::npos) koniec = s.size();
    if (tajny) {
      out += s.substr(k, rowna + 1 - k);
      ukryj(rowna + 1, koniec - rowna - 1);
    } else {
      out += s.substr(k, koniec - k);
    }
    if (koniec >= s.size()) break;
    out += '&';
    i = koniec + 1;
  }
  return out;
}

// text with every hidden part of the address, as written or decoded, hidden.
std::string BezUkrytych(std::string text, const std::vector<std::string>& ukryte) {
  for (const std::string& u : ukryte)
    for (const std::string& t : {u, Odkoduj(u)}) {
      if (t.empty()) continue;
      for (size_t p = text.find(t); p != std::string::npos; p = text.find(t, p + 3)) text.replace(p, t.size(), "***");
    }
  return text;
}

const char* const kPostacAdresu =
    "Adres serwera ma postać postgresql://użytkownik:hasło@serwer:port/baza albo host=serwer port=port dbname=baza "
    "user=użytkownik password=hasło; znaki „@”, „/”, „:”, „?”, „&” i „%” w nazwie użytkownika i w haśle adresu "
    "postgresql:// zapisuje się jako %40, %2F, %3A, %3F, %26 i %25.";

// An address that libpq would read otherwise than it is shown, or not at
// all, is refused before it is used: libpq's own words might quote its
// password then. The address's hidden parts go to ukryte.
void SprawdzAdres(const std::string& adres, std::vector<std::string>& ukryte) {
  const std::string pokaz = Zamaskuj(adres, &ukryte);
  char* blad = nullptr;
  PQconninfoOption* opcje = PQconninfoParse(adres.c_str(), &blad);
  std::string slowa = blad ? blad : "";
  if (blad) PQfreemem(blad);
  while (!slowa.empty() && (slowa.back() == '\n' || slowa.back() == ' ')) slowa.pop_back();
  if (!opcje) {
    // The library's words only where no secret could be quoted in them.
    throw ETRVBladBazy(ETRVBladBazy::BladSerwera, pokaz,
                       (ukryte.empty() ? slowa + "\r\n" : std::string()) + kPostacAdresu);
  }
  std::string haslo;
  for (const PQconninfoOption* o = opcje; o->keyword; ++o)
    if (std::strcmp(o->keyword, "password") == 0 && o->val) haslo = o->val;
  PQconninfoFree(opcje);
  if (Forma(adres) != FormaAdresu::Uri) return;
  for (const std::string& u : ukryte)
    if (Odkoduj(u) != haslo) throw ETRVBladBazy(ETRVBladBazy::BladSerwera, pokaz, kPostacAdresu);
}

}  // namespace

bool TRVCzyAdresSerwera(const std::string& polaczenie) { return Forma(Trim(polaczenie)) != FormaAdresu::Plik; }

std::string TRVPolaczenieDoPokazania(const std::string& polaczenie) {
  if (!TRVCzyAdresSerwera(polaczenie)) return polaczenie;
  return Zamaskuj(Trim(polaczenie), nullptr);
}

// A statement of the connection: it runs when its first column or row is
// asked for, with the values bound by then.
class TTRVZapytaniePG : public TMStatement {
public:
  TTRVZapytaniePG(TTRVPolaczeniePostgreSQL* conn, std::string sql, std::string native, std::vector<std::string> params,
                  bool insert)
      : conn_(conn), sql_(std::move(sql)), native_(std::move(native)), params_(std::move(params)), insert_(insert),
        values_(params_.size()) {}
  ~TTRVZapytaniePG() override { PQclear(res_); }

  int ColumnCount() const override { return insert_ ? 0 : PQnfields(Result()); }
  std::string ColumnName(int i) const override { return conn_->Spelling(PQfname(Result(), i), sql_); }
  std::string ColumnDeclType(int i) const override {
    pg_result* r = Result();
    if (PQftable(r, i) == 0) return {};
    switch (PQftype(r, i)) {
      case OidInt2: case OidInt4: case OidInt8: case OidBool: return "INTEGER";
      case OidFloat4: case OidFloat8: case OidNumeric: return "REAL";
      case OidText: return "TEXT";
      default: return {};
    }
  }
  int ParamCount() const override { return static_cast<int>(params_.size()); }
  std::string ParamName(int i) const override { return params_.at(i); }
  void Bind(int i, const TMValue& v) override {
    if (i < 0 || i >= static_cast<int>(values_.size())) return;
    values_[i] = v;
  }
  bool Step() override {
    Result();
    if (row_ + 1 < PQntuples(res_) && !insert_) {
      ++row_;
      return true;
    }
    return false;
  }
  void Column(int i, TMValue& out) const override {
    if (row_ < 0 || PQgetisnull(res_, row_, i)) {
      out.SetNull();
      return;
    }
    const char* t = PQgetvalue(res_, row_, i);
    switch (PQftype(res_, i)) {
      case OidInt2: case OidInt4: case OidInt8: case OidOid:
        out.kind = TMValue::Integer;
        out.i = std::strtoll(t, nullptr, 10);
        break;
      case OidBool:
        out.kind = TMValue::Integer;
        out.i = *t == 't';
        break;
      case OidFloat4: case OidFloat8:
        out.kind = TMValue::Float;
        out.d = std::strtod(t, nullptr);
        break;
      case OidNumeric:
        // A whole number stays whole, as the file database gives it.
        if (std::strpbrk(t, ".eEN")) {
          out.kind = TMValue::Float;
          out.d = std::strtod(t, nullptr);
        } else {
          out.kind = TMValue::Integer;
          out.i = std::strtoll(t, nullptr, 10);
        }
        break;
      default:
        out.kind = TMValue::Text;
        out.s.assign(t, PQgetlength(res_, row_, i));
    }
  }
  void Reset() override {
    PQclear(res_);
    res_ = nullptr;
    row_ = -1;
    changes_ = 0;
    for (TMValue& v : values_) v.SetNull();
  }
  int Changes() const override { return changes_; }

private:
  pg_result* Result() const {
    if (res_) return res_;
    std::vector<std::string> texts(values_.size());
    std::vector<const char*> ptrs(values_.size(), nullptr);
    std::vector<unsigned> types(values_.size(), 0);
    for (size_t k = 0; k < values_.size(); ++k) {
      const TMValue& v = values_[k];
      char buf[40];
      switch (v.kind) {
        case TMValue::Null: continue;
        case TMValue::Integer: texts[k] = std::to_string(v.i); break;
        case TMValue::Float:
          std::snprintf(buf, sizeof buf, "%.17g", v.d);
          texts[k] = buf;
          types[k] = OidFloat8;
          break;
        case TMValue::Text: texts[k] = v.s; break;
      }
      ptrs[k] = texts[k].c_str();
    }
    res_ = conn_->Run(sql_, native_, ptrs, types);
    const char* n = PQcmdTuples(res_);
    changes_ = n && *n ? std::atoi(n) : 0;
    if (insert_ && PQntuples(res_) > 0 && !PQgetisnull(res_, PQntuples(res_) - 1, 0))
      conn_->NoteInsert(std::strtoll(PQgetvalue(res_, PQntuples(res_) - 1, 0), nullptr, 10));
    return res_;
  }

  TTRVPolaczeniePostgreSQL* conn_;
  std::string sql_, native_;
  std::vector<std::string> params_;
  bool insert_;
  std::vector<TMValue> values_;
  mutable pg_result* res_ = nullptr;
  mutable int row_ = -1;
  mutable int changes_ = 0;
};

TTRVPolaczeniePostgreSQL::TTRVPolaczeniePostgreSQL(const std::string& adres, bool nowa) : adres_(Trim(adres)) {
  std::vector<std::string> ukryte;
  SprawdzAdres(adres_, ukryte);
  conn_ = PQconnectdb(adres_.c_str());
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
    std::string msg = BezUkrytych(Message(conn_), ukryte);
    PQfinish(conn_);
    conn_ = nullptr;
    throw ETRVBladBazy(ETRVBladBazy::BladSerwera, TRVPolaczenieDoPokazania(adres_), msg);
  }
  auto fail = [&](int kod, const std::string& msg) {
    PQfinish(conn_);
    conn_ = nullptr;
    throw ETRVBladBazy(kod, TRVPolaczenieDoPokazania(adres_), BezUkrytych(msg, ukryte));
  };
  const std::string setup = "set client_encoding = 'UTF8'; set client_min_messages = warning; set TimeZone = " +
                            Quote(LocalZone()) + "; set standard_conforming_strings = on";
  pg_result* r = PQexec(conn_, setup.c_str());
  if (PQresultStatus(r) != PGRES_COMMAND_OK) {
    std::string msg = Message(conn_);
    PQclear(r);
    fail(ETRVBladBazy::BladSerwera, msg);
  }
  PQclear(r);
  r = PQexec(conn_, "select to_regclass('konfig') is not null");
  const bool ours = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && *PQgetvalue(r, 0, 0) == 't';
  PQclear(r);
  if (nowa && ours) fail(ETRVBladBazy::PlikIstnieje, {});
  if (!nowa && !ours) fail(ETRVBladBazy::NieBazaProgramu, {});
  if (!nowa) {
    PoszerzKolumnyTekstu();
    WczytajSlownik();
  }
}

void TTRVPolaczeniePostgreSQL::PoszerzKolumnyTekstu() {
  // A database made when a few text columns still had a width: they become
  // texts like every other (once; a server that refuses, or a lock held too
  // long by another program, leaves them for the next start).
  static const char* const poszerz =
      "do $$ declare k record; begin"
      " perform set_config('lock_timeout', '5s', true);"
      " for k in select table_name, column_name from information_schema.columns"
      "  where table_schema = current_schema() and data_type = 'character varying'"
      "  and table_name in (select lower(nazwa) from trv_nazwy) loop"
      "  execute format('alter table %I alter column %I type text collate pl', k.table_name, k.column_name);"
      " end loop; end $$";
  std::lock_guard<std::recursive_mutex> gate(gate_);
  PQclear(PQexec(conn_, poszerz));
}

TTRVPolaczeniePostgreSQL::~TTRVPolaczeniePostgreSQL() { PQfinish(conn_); }

void TTRVPolaczeniePostgreSQL::WczytajSlownik() {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  identity_.clear();
  names_.clear();
  pg_result* r = PQexec(conn_, "select tabela, kolumna from trv_tozsamosc");
  if (PQresultStatus(r) == PGRES_TUPLES_OK)
    for (int i = 0; i < PQntuples(r); ++i) identity_[Lower(PQgetvalue(r, i, 0))] = Lower(PQgetvalue(r, i, 1));
  PQclear(r);
  r = PQexec(conn_, "select nazwa from trv_nazwy");
  if (PQresultStatus(r) == PGRES_TUPLES_OK)
    for (int i = 0; i < PQntuples(r); ++i) names_.emplace(Lower(PQgetvalue(r, i, 0)), PQgetvalue(r, i, 0));
  PQclear(r);
  rodzaje_ = {};
  r = PQexec(conn_,
             "select column_name, data_type in ('text', 'character varying', 'character') from information_schema.columns"
             " where table_schema = current_schema() and table_name not like 'trv\\_%' and data_type in ('text',"
             " 'character varying', 'character', 'integer', 'bigint', 'smallint', 'double precision', 'numeric', 'real')");
  if (PQresultStatus(r) == PGRES_TUPLES_OK)
    for (int i = 0; i < PQntuples(r); ++i) rodzaje_.Dodaj(PQgetvalue(r, i, 0), *PQgetvalue(r, i, 1) == 't');
  PQclear(r);
}

std::string TTRVPolaczeniePostgreSQL::Spelling(const std::string& lower, const std::string& sql) const {
  // The statement's own spelling (an alias), else the schema's.
  std::vector<TMSqlToken> tokens;
  if (MTokenizeSql(sql, tokens))
    for (const TMSqlToken& t : tokens)
      if ((t.kind == K::Word || t.kind == K::QuotedName) && NameOf(MTokenText(sql, t)) == lower) {
        std::string_view text = MTokenText(sql, t);
        if (t.kind == K::QuotedName) text = text.substr(1, text.size() - 2);
        return std::string(text);
      }
  auto it = names_.find(lower);
  return it == names_.end() ? lower : it->second;
}

std::string TTRVPolaczeniePostgreSQL::IdentityOf(std::string_view native) const {
  std::vector<std::string_view> w = Words(native);
  size_t k = 0;
  if (k < w.size() && Lower(w[k]) == "insert") ++k;
  else return {};
  if (k < w.size() && Lower(w[k]) == "into") ++k;
  if (k >= w.size()) return {};
  auto it = identity_.find(NameOf(w[k]));
  return it == identity_.end() ? std::string() : it->second;
}

void TTRVPolaczeniePostgreSQL::Report(const std::string& sql, const std::string& blad) {
  if (OnOperacja) OnOperacja(sql, blad);
}

void TTRVPolaczeniePostgreSQL::RaiseText(const std::string& sql, const std::string& message) {
  Report(sql, message);
  throw ETRVBladBazy(ETRVBladBazy::BladSQL, TRVPierwszaLinia(sql), message);
}

void TTRVPolaczeniePostgreSQL::Raise(const std::string& sql, pg_result* res) {
  std::string msg = res ? PQresultErrorMessage(res) : Message(conn_);
  while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
  if (msg.empty()) msg = Message(conn_);
  const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
  const std::string code = state ? state : "";
  PQclear(res);
  // Inside a transaction the server has ended it: the commit must not pass.
  if (inTx_ && !doomed_) {
    doomed_ = true;
    doomReason_ = msg;
  }
  Report(sql, msg);
  if (code == "40001" || code == "40P01" || code == "55P03")
    throw ETRVBladBazy(ETRVBladBazy::KonfliktZapisu, TRVPierwszaLinia(sql), msg);
  throw ETRVBladBazy(ETRVBladBazy::BladSQL, TRVPierwszaLinia(sql), msg);
}

pg_result* TTRVPolaczeniePostgreSQL::Run(const std::string& sql, const std::string& native,
                                         const std::vector<const char*>& values, const std::vector<unsigned>& types) {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  Report(sql, {});
  if (doomed_) RaiseText(sql, "transakcja została przerwana: " + doomReason_);
  const int n = static_cast<int>(values.size());
  pg_result* r = PQexecParams(conn_, native.c_str(), n, n ? types.data() : nullptr, n ? values.data() : nullptr, nullptr,
                              nullptr, 0);
  ExecStatusType st = PQresultStatus(r);
  if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) {
    PoliczZapisane(r);
    return r;
  }
  // A parameter whose type the statement does not show is text or a number.
  const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
  if (state && std::strcmp(state, "42P18") == 0 && !inTx_) {
    PQclear(r);
    std::vector<unsigned> typed(types);
    for (int k = 0; k < n; ++k)
      if (!typed[k]) typed[k] = OidText;
    r = PQexecParams(conn_, native.c_str(), n, typed.data(), values.data(), nullptr, nullptr, 0);
    st = PQresultStatus(r);
    if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK) {
      PoliczZapisane(r);
      return r;
    }
  }
  Raise(sql, r);
}

void TTRVPolaczeniePostgreSQL::PoliczZapisane(pg_result* r) {
  const char* status = PQcmdStatus(r);
  if (!status) return;
  const std::string_view s(status);
  if (s.rfind("INSERT", 0) != 0 && s.rfind("UPDATE", 0) != 0 && s.rfind("DELETE", 0) != 0) return;
  const char* n = PQcmdTuples(r);
  if (n && *n) zapisane_ += std::strtoll(n, nullptr, 10);
}

void TTRVPolaczeniePostgreSQL::NoteInsert(int64_t id) {
  std::lock_guard<std::mutex> lock(idsMutex_);
  lastIds_[std::this_thread::get_id()] = id;
}

int64_t TTRVPolaczeniePostgreSQL::LastInsertId() const {
  std::lock_guard<std::mutex> lock(idsMutex_);
  auto it = lastIds_.find(std::this_thread::get_id());
  return it == lastIds_.end() ? 0 : it->second;
}

std::string TTRVPolaczeniePostgreSQL::Translate(const std::string& sql, bool withParams,
                                                std::vector<std::string>* params) {
  try {
    return TRVTlumaczSQL(sql, withParams, params, TRVDialekt::PostgreSQL, false, &rodzaje_);
  } catch (const ETRVBladBazy& e) {
    Report(sql, e.VelMessage());
    throw;
  }
}

std::unique_ptr<TMStatement> TTRVPolaczeniePostgreSQL::Prepare(const std::string& sql, bool withParams) {
  std::vector<std::string> params;
  const std::string native = Translate(sql, withParams, &params);
  std::vector<std::string> parts = Statements(native);
  if (parts.empty()) RaiseText(sql, "puste polecenie");
  if (parts.size() > 1) RaiseText(sql, "więcej niż jedno polecenie");
  // An insert into a table with an identity column answers its id.
  const std::string id = IdentityOf(parts[0]);
  if (!id.empty()) parts[0] += " returning " + id;
  return std::make_unique<TTRVZapytaniePG>(this, sql, parts[0], std::move(params), !id.empty());
}

namespace {

// "create trigger" and "drop trigger N": the first two words of the text.
bool Wyzwalacz(const std::string& sql, const char* polecenie, std::string* nazwa = nullptr,
               const char* czego = "trigger") {
  std::vector<TMSqlToken> t;
  if (!MTokenizeSql(sql, t)) return false;
  std::vector<std::string_view> slowa;
  for (const TMSqlToken& x : t)
    if (x.kind != TMSqlTokenKind::Space && x.kind != TMSqlTokenKind::Comment && slowa.size() < 3)
      slowa.push_back(MTokenText(sql, x));
  if (slowa.size() < 2 || !MSameWord(slowa[0], polecenie) || !MSameWord(slowa[1], czego)) return false;
  if (nazwa && slowa.size() > 2) *nazwa = LowerCase(std::string(slowa[2]));
  return true;
}

}  // namespace

bool TTRVPolaczeniePostgreSQL::Wyzwalacze(const std::string& sql) {
  // A trigger or a table of the schema's shape (SQLite's text) becomes the
  // server's.
  std::string tworzona;
  const bool tworzTabele = Wyzwalacz(sql, "create", &tworzona, "table");
  if (tworzTabele && MSameWord(tworzona, "if")) {
    // "create table if not exists T": nothing when T is there.
    std::vector<TMSqlToken> t;
    std::vector<std::string_view> slowa;
    if (MTokenizeSql(sql, t))
      for (const TMSqlToken& x : t)
        if (x.kind != TMSqlTokenKind::Space && x.kind != TMSqlTokenKind::Comment && slowa.size() < 6)
          slowa.push_back(MTokenText(sql, x));
    if (slowa.size() >= 6) {
      const std::string nazwa = LowerCase(std::string(slowa[5]));
      std::lock_guard<std::recursive_mutex> gate(gate_);
      const char* wartosci[] = {nazwa.c_str()};
      pg_result* r = PQexecParams(conn_, "select to_regclass($1) is not null", 1, nullptr, wartosci, nullptr, nullptr, 0);
      const bool jest = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && PQgetvalue(r, 0, 0)[0] == 't';
      PQclear(r);
      if (jest) return true;
    }
  }
  if (Wyzwalacz(sql, "create") || tworzTabele) {
    std::string tekst = Trim(sql);
    if (!tekst.empty() && tekst.back() != ';') tekst += ';';
    ExecuteNative(TRVSchematPostgreSQL(tekst));
    // A new table's identity column and names.
    WczytajSlownik();
    return true;
  }
  std::string nazwa;
  if (!Wyzwalacz(sql, "drop", &nazwa)) return false;
  std::string tabela;
  {
    std::lock_guard<std::recursive_mutex> gate(gate_);
    const char* wartosci[] = {nazwa.c_str()};
    pg_result* r = PQexecParams(conn_,
                                "select c.relname from pg_trigger t join pg_class c on c.oid = t.tgrelid "
                                "where t.tgname = $1",
                                1, nullptr, wartosci, nullptr, nullptr, 0);
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) tabela = PQgetvalue(r, 0, 0);
    PQclear(r);
  }
  if (tabela.empty()) RaiseText(sql, "brak wyzwalacza " + nazwa);
  ExecuteNative("drop trigger \"" + nazwa + "\" on \"" + tabela + "\"; drop function if exists \"" + nazwa + "_f\"()");
  return true;
}

void TTRVPolaczeniePostgreSQL::Execute(const std::string& sql) {
  if (Wyzwalacze(sql)) return;
  const std::string native = Translate(sql, false, nullptr);
  if (Statements(native).size() > 1) RaiseText(sql, "więcej niż jedno polecenie");
  ExecuteScript(sql);
}

void TTRVPolaczeniePostgreSQL::ExecuteScript(const std::string& sql) {
  if (Wyzwalacze(sql)) return;
  const std::string native = Translate(sql, false, nullptr);
  std::lock_guard<std::recursive_mutex> gate(gate_);
  const std::vector<std::string> parts = Statements(native);
  // Several statements: all or none (in a transaction its own ends on failure).
  const bool wrap = parts.size() > 1 && !inTx_;
  if (wrap) ExecuteNative("begin");
  try {
    for (std::string part : parts) {
      const std::string id = IdentityOf(part);
      if (!id.empty()) part += " returning " + id;
      pg_result* r = Run(sql, part, {}, {});
      if (!id.empty() && PQntuples(r) > 0 && !PQgetisnull(r, PQntuples(r) - 1, 0))
        NoteInsert(std::strtoll(PQgetvalue(r, PQntuples(r) - 1, 0), nullptr, 10));
      PQclear(r);
    }
  } catch (...) {
    if (wrap) PQclear(PQexec(conn_, "rollback"));
    throw;
  }
  if (wrap) ExecuteNative("commit");
}

void TTRVPolaczeniePostgreSQL::ExecuteNative(const std::string& sql) {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  pg_result* r = PQexec(conn_, sql.c_str());
  ExecStatusType st = PQresultStatus(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) Raise(sql, r);
  PQclear(r);
}

void TTRVPolaczeniePostgreSQL::RozpocznijTransakcje() {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  ExecuteNative("begin isolation level serializable");
  inTx_ = true;
  doomed_ = false;
  doomReason_.clear();
}

void TTRVPolaczeniePostgreSQL::ZatwierdzTransakcje() {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  if (doomed_) {
    // The server has already given the work up; end it and say why.
    PQclear(PQexec(conn_, "rollback"));
    inTx_ = doomed_ = false;
    throw ETRVBladBazy(ETRVBladBazy::BladTransakcji, "Transakcja została wycofana: " + doomReason_);
  }
  pg_result* r = PQexec(conn_, "commit");
  const ExecStatusType st = PQresultStatus(r);
  const std::string status = PQcmdStatus(r);
  if (st != PGRES_COMMAND_OK) {
    inTx_ = false;
    Raise("commit", r);
  }
  PQclear(r);
  inTx_ = false;
  if (status != "COMMIT") throw ETRVBladBazy(ETRVBladBazy::BladTransakcji, "Transakcja została wycofana");
}

void TTRVPolaczeniePostgreSQL::WycofajTransakcje() {
  std::lock_guard<std::recursive_mutex> gate(gate_);
  if (!inTx_) return;
  inTx_ = doomed_ = false;
  ExecuteNative("rollback");
}
