/*
 * Lists and fills the placeholders of a statement by walking the tokens from MTokenizeSql and
 * acting on the Param ones, so both functions agree on what counts as a placeholder.
 */
#include "qx7data/Mmacro.h"

#include "qx7data/Mdataerr.h"
#include "qx7data/Msqltok.h"

namespace {
std::vector<TMSqlToken> Tokens(std::string_view sql) {
  std::vector<TMSqlToken> tokens;
  size_t at = 0;
  // The tokenizer's offset counts from 0 and the message from 1: a literal opened at the very
  // start is reported at 1.
  if (!MTokenizeSql(sql, tokens, &at))
    throw EMDataError("Niezakończony tekst, nazwa lub komentarz w poleceniu SQL od znaku " + std::to_string(at + 1));
  return tokens;
}
}  // namespace

std::vector<std::string> MFindMacros(std::string_view sql) {
  std::vector<std::string> names;
  // A macro starts with ':'; a text without one is not read token by token.
  if (sql.find(':') == std::string_view::npos) return names;
  for (const TMSqlToken& t : Tokens(sql)) {
    if (t.kind != TMSqlTokenKind::Param) continue;
    std::string_view name = MTokenText(sql, t).substr(1);
    bool known = false;
    // The first spelling wins: ":Id" followed by ":ID" yields just "Id".
    for (const std::string& n : names) known = known || MSameWord(n, name);
    if (!known) names.emplace_back(name);
  }
  return names;
}

std::string MReplaceMacros(std::string_view sql,
                           const std::function<bool(const std::string& name, std::string& text)>& value) {
  if (sql.find(':') == std::string_view::npos) return std::string(sql);
  std::string out;
  out.reserve(sql.size() + 64);
  std::string text;
  for (const TMSqlToken& t : Tokens(sql)) {
    std::string_view piece = MTokenText(sql, t);
    if (t.kind == TMSqlTokenKind::Param) {
      text.clear();
      if (value(std::string(piece.substr(1)), text)) {
        // The text is not tokenized again, so a ":Name" inside it stays as written.
        out += text;
        continue;
      }
    }
    out += piece;
  }
  return out;
}
