#pragma once
// A tokenizer of SQL Server text: it knows string literals (with '' inside
// and the N prefix), quoted names ([x] and "x"), comments (-- and /* */,
// which ends at the first "*/" as in the engines), numbers, words, ":Name" parameters, parentheses and operators.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TMSqlTokenKind {
  Space,
  Comment,
  String,
  QuotedName,
  Number,
  Word,
  Param,
  Open,
  Close,
  BraceOpen,
  BraceClose,
  Comma,
  Semicolon,
  Operator,
  Other
};

struct TMSqlToken {
  TMSqlTokenKind kind;
  size_t pos;
  size_t len;
};

// Splits sql into tokens that cover it whole. False for an unterminated
// literal, quoted name or comment; errorPos then tells where it starts.
bool MTokenizeSql(std::string_view sql, std::vector<TMSqlToken>& tokens, size_t* errorPos = nullptr);

// The text of a token.
inline std::string_view MTokenText(std::string_view sql, const TMSqlToken& t) { return sql.substr(t.pos, t.len); }

// Compares ASCII words without regard to case.
bool MSameWord(std::string_view a, std::string_view b);
