#pragma once
// The SQL Server dialect of the programs translated for SQLite, token by
// token: "select top n" becomes "limit n" at the end of its own (sub-)query,
// "isnull" "ifnull", the date part of dateadd/datediff a text, "cast(x as
// date)" the whole day, "+" next to a text literal "||", "delete T" "delete
// from T", ODBC date literals {d '...'} and {ts '...'} day numbers, N'..'
// plain literals. getdate(), newid(), year(), month(), day(), dateadd() and
// datediff() are functions of the connection.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The engine a statement is translated for.
enum class TRVDialekt {
  SQLite,
  // PostgreSQL: as for SQLite, and besides ":Name" becomes "$n", "isnull"
  // "coalesce", year/month/day trv_year/trv_month/trv_day, a cast to a whole
  // number trv_int (it truncates as the server does), a cast to real, float,
  // datetime or money double precision, "[Name]" and "Name" a quoted lower
  // case name, and "a [not] like b [escape c]" "[not] trv_like(a, b[, c])"
  // (the server refuses LIKE under a nondeterministic collation).
  PostgreSQL
};

// What the translation knows of the database's columns, by name: a name
// that is a text in every table that has it, or a number in every one. A
// name of both kinds is neither.
class TRVRodzajeKolumn {
public:
  void Dodaj(std::string_view kolumna, bool tekst);
  // 'T' text, 'N' number, 0 not known.
  char Rodzaj(std::string_view kolumna) const;
  bool Puste() const { return rodzaje_.empty(); }

private:
  std::unordered_map<std::string, char> rodzaje_;
};

// withParams: ":Name" parameters are bound values and their names go to
// params; without, a ":Name" left in the text raises ETRVBladBazy
// (NiezastapionyParametr). Raises ETRVBladBazy (BladSkladniSQL) for text the
// translator cannot take (an unterminated literal, unbalanced parentheses,
// "top" in a compound select). The engines' own parameters ("?", "?1",
// ":1", "$x", "@x", "#x") outside literals raise NiezastapionyParametr;
// pozycyjne allows "?n" (the connection's own, for literals it took out).
// With rodzaje, "+" of a text column joins texts as the dialect does, and a
// text column met by a number (in "+" or a comparison), which the dialect
// converts and SQLite and the server answer each their own way, is refused
// (BladSkladniSQL).
std::string TRVTlumaczSQL(std::string_view sql, bool withParams = false, std::vector<std::string>* params = nullptr,
                          TRVDialekt cel = TRVDialekt::SQLite, bool pozycyjne = false,
                          const TRVRodzajeKolumn* rodzaje = nullptr);

// The day number that the translation writes for the ODBC date literal
// {rodzaj 'tekst'} (rodzaj d, ts or t; tekst with its quotes); false for one
// it refuses.
bool TRVWartoscOdbc(std::string_view rodzaj, std::string_view tekst, double& wartosc);

// The first non-empty line of a statement, trimmed (for messages and logs).
std::string TRVPierwszaLinia(std::string_view sql);

// The statement with every quoted literal ('...', N'...', '' inside) shown as
// '***' (comments kept as they are); a literal left open hides the rest.
std::string TRVMaskujLiteraly(std::string_view sql);
