#pragma once
// The system's text macros: ":Name" placeholders in a statement that the
// caller fills with SQL text (":DodatkowePola", ":KolejnoscSortowania", ...).
// Only ":Name" outside literals, quoted names and comments counts. The text
// put in is SQL the code owns; a value from outside goes through the
// quoting routine (TxTools::ToDBField) or a bound value, never in as it is.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The names (without the colon) of the statement's placeholders, each once,
// in order of first appearance; names compare ignoring case.
std::vector<std::string> MFindMacros(std::string_view sql);

// Replaces every placeholder for which value(name, text) answers true by
// text; the others stay. Raises EMDataError for an unterminated literal.
std::string MReplaceMacros(std::string_view sql,
                           const std::function<bool(const std::string& name, std::string& text)>& value);
