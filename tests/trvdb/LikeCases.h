#pragma once
// LIKE with SQL Server's rules under the collation PL: the cases that the
// matcher of the file database and the server's function must both pass.

struct LikeCase {
  const char* pattern;
  const char* text;
  bool match;
};

inline const LikeCase kLikeCases[] = {
    {"abc", "ABC", true},          {"a%", "Alfa", true},           {"%fa", "alfa", true},
    {"%l%", "alfa", true},         {"a_fa", "alfa", true},         {"a_fa", "afa", false},
    {"%", "", true},               {"_", "", false},               {"100[%]", "100%", true},
    {"100[%]", "1000", false},     {"a[_]b", "a_b", true},         {"a[_]b", "axb", false},
    {"[[]x]", "[x]", true},        {"[a-c]%", "Ąbc", true},        {"[a-c]%", "ćma", false},
    {"[a-c]x", "Bx", true},        {"[^a]%", "bob", true},         {"[^a]%", "Ala", false},
    {"[abc]", "c", true},          {"[abc]", "d", false},          {"łódź", "ŁÓDŹ", true},
    {"%ść%", "GĘŚĆ", true},        {"ż%", "źle", false},           {"a%b%c", "aXXbYYc", true},
    {"a%b%c", "aXXcYYb", false},   {"%a", "aaa", true},            {"[c-a]", "b", false},
    {"a.b", "a.b", true},          {"a.b", "axb", false},          {"(x)*", "(x)*", true},
    {"[", "[", true},              {"[]", "[]", true},             {"[^]", "^", true},
    {"a\nb", "A\nB", true},        {"_ó_", "xÓy", true},           {"x%", "xą\nźż", true},
    {"x[]]", "x]", true},          {"[[]a[]]%", "[a]%", true},     {"[[]a[]]%", "a", false},
};
