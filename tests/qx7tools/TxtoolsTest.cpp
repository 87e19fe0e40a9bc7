/*
 * Checks the text helpers on UTF-8 texts with Polish letters: replacing letters, changing case,
 * finding, cutting, padding, splitting, quoting for SQL and breaking into lines. Positions,
 * lengths and cuts count characters, not bytes, and many inputs hold two-byte letters so that a
 * byte count would fail. Line breaking gets its widths from a measure passed in, here one with a
 * fixed width, so the results do not depend on a font.
 */
#include "qx7tools/Txtools.h"

#include <gtest/gtest.h>

namespace {

// The order matches the expected text below letter for letter; both Ź and Ż become Z.
const char* const kPolish = "ĄĆĘŁŃÓŚŹŻąćęłńóśźż";

TEST(TxTools, NoPlReplacesEveryPolishLetter) {
  EXPECT_EQ(TxTools::NoPl(kPolish), "ACELNOSZZacelnoszz");
  EXPECT_EQ(std::string(TxTools("Zażółć gęślą jaźń").NoPl()), "Zazolc gesla jazn");
  // Other characters stay, byte for byte.
  EXPECT_EQ(TxTools::NoPl("é ß 1-2"), "é ß 1-2");
}

TEST(TxTools, UpperAndLowerCaseCoverEveryPolishLetter) {
  EXPECT_EQ(UpperCase("ąćęłńóśźż"), "ĄĆĘŁŃÓŚŹŻ");
  EXPECT_EQ(LowerCase("ĄĆĘŁŃÓŚŹŻ"), "ąćęłńóśźż");
  // The last argument true ignores case, for the Polish letters too.
  EXPECT_EQ(TxTools::Compare("ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż", true), 0);
  EXPECT_NE(TxTools::Compare("ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż", false), 0);
  EXPECT_TRUE(TxTools::ContainsStr("Stare ŁÓDŹ", "łódź", true));
  EXPECT_FALSE(TxTools::ContainsStr("Stare ŁÓDŹ", "łódź", false));
}

TEST(TxTools, NameDerivationChain) {
  const std::string allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
  // NoPl has to run before the filter. The allowed set has no Polish letters, so filtering first
  // would drop ł and ć and leave "2Zapateraz".
  std::string d = TxTools("2 Zapłać teraz!").NoPl().DelAnyOtherChar(allowed);
  EXPECT_EQ(d, "2Zaplacteraz");
  EXPECT_TRUE(TxTools::ContainsAnyOtherChar("ab c", allowed));
  EXPECT_FALSE(TxTools::ContainsAnyOtherChar("", allowed));
  // The zero that ends a C string is not part of the text, so looking for it finds nothing.
  EXPECT_FALSE(TxTools("abc").ContainsChar(U'\0'));
  EXPECT_TRUE(TxTools("żółw").ContainsChar(U'ó'));
}

TEST(TxTools, PositionsCountCharacters) {
  // Nine characters but twelve bytes, since Ł, ó and ź take two each; a search by bytes would
  // report '&' at 8, not at 5.
  TxTools t("Łódź & co");
  EXPECT_EQ(t.Length(), 9);
  EXPECT_EQ(t.FindChar(U'&'), 5);
  EXPECT_EQ(t.FindChar(U'&', 6), -1);
  EXPECT_EQ(t.FindAnyChar("co", 0), 7);
  EXPECT_EQ(t.FindStr("co"), 7);
  EXPECT_EQ(TxTools::FindChar("abc", U'x', 0), -1);
  EXPECT_EQ(std::string(TxTools("Łódź").DelCharNo(1)), "Łdź");
  // A position past the end leaves the text as it is and does not raise.
  EXPECT_EQ(TxTools::DelCharNo("abc", 7), "abc");
  EXPECT_EQ(TxTools::DelCharsFrom("ąbćd", 0, 2), "ćd");
  EXPECT_EQ(TxTools::DelChars("1;2;;3", ";"), "123");
  EXPECT_EQ(TxTools::AnyChar2Char("a,b;c", ",;", U'.'), "a.b.c");
  EXPECT_EQ(TxTools::Chars2Char("1,25", U',', U'.'), "1.25");
}

TEST(TxTools, PadAndNumbers) {
  EXPECT_EQ(TxTools::PadLeft("42", U'0', 6, 6), "000042");
  // A longer text is never cut.
  EXPECT_EQ(TxTools::PadLeft("1234567", U'0', 6, 6), "1234567");
  EXPECT_EQ(TxTools::PadRight("", U' ', 3, 3), "   ");
  // Five characters from position 2 are "00123". One more takes in the X, and a part that is not
  // all digits gives -1, as does a start past the end.
  EXPECT_EQ(TxTools("AB00123X").SubStringToUnsignedInt(2, 5), 123);
  EXPECT_EQ(TxTools("AB00123X").SubStringToUnsignedInt(2, 6), -1);
  EXPECT_EQ(TxTools("AB").SubStringToUnsignedInt(5, 1), -1);
}

TEST(TxTools, FieldsAndWords) {
  TStringList list;
  // Blanks stay in the fields, and two separators in a row make an empty field that counts.
  EXPECT_EQ(TxTools(" a;b;;ł ").ParseLineFields(&list, ';'), 4);
  EXPECT_EQ(list.Get(0), " a");
  EXPECT_EQ(list.Get(2), "");
  EXPECT_EQ(list.Get(3), "ł ");
  // An empty text has no fields, not one empty field, and the four from the call before are
  // cleared from the list. 59 is the code of ';'.
  EXPECT_EQ(TxTools::ParseLineFields("", &list, 59), 0);
  EXPECT_EQ(list.GetCount(), 0);

  // Words count from 0 and an empty one keeps its number, so "4" is word 3.
  EXPECT_EQ(TxTools::SelectWord("1;2;;4", 3, ";"), "4");
  EXPECT_EQ(TxTools::SelectWord("1;2;;4", 2, ";"), "");
  bool end = false;
  EXPECT_EQ(TxTools("x;y").SelectWordEx(1, end, ";"), "y");
  EXPECT_FALSE(end);
  // An empty word and a missing word both read as empty text, so end is what tells a caller's loop
  // to stop; it becomes true only past the last word.
  TxTools("x;y").SelectWordEx(2, end, ";");
  EXPECT_TRUE(end);
  EXPECT_EQ(TxTools::SelectWord("Jan\tKowalski z Łodzi", 1, " \t\r\n"), "Kowalski");
}

TEST(TxTools, CompareAndNCompare) {
  EXPECT_LT(TxTools::Compare("abc", "abd", false), 0);
  EXPECT_GT(TxTools("b").Compare("a", false), 0);
  // The first nine characters match without regard to case; the tenth compares X with the end of
  // the other text.
  EXPECT_EQ(TxTools::NCompare("KategorieX", "kategorie", 9, true), 0);
  EXPECT_NE(TxTools::NCompare("KategorieX", "kategorie", 10, true), 0);
}

TEST(TxTools, ToDBFieldQuotesAndCuts) {
  EXPECT_EQ(TxTools::ToDBField("O'Brien", -1), "'O''Brien'");
  EXPECT_EQ(TxTools("'; drop table Dok; --").ToDBField(), "'''; drop table Dok; --'");
  EXPECT_EQ(TxTools::ToDBField("", -1), "''");
  // The cut counts characters and happens before quoting.
  EXPECT_EQ(TxTools::ToDBField("Łódź'x", 4), "'Łódź'");
  // The cut leaves ab' and only then is the quote doubled. Cutting after the doubling could split
  // the pair and leave the literal open.
  EXPECT_EQ(TxTools::ToDBField("ab'cd", 3), "'ab'''");
}

TEST(TxTools, LikePatternEscapesWildcards) {
  EXPECT_EQ(TxTools::ToLikePattern("100%_[a]"), "100[%][_][[]a[]]");
  // The order matters: the user's text is escaped first, then the outer % signs are added as real
  // wildcards, and quoting comes last. Escaping the whole would turn the outer signs into plain
  // characters.
  EXPECT_EQ(TxTools::ToDBField("%" + TxTools::ToLikePattern("O'50%") + "%", -1), "'%O''50[%]%'");
  EXPECT_EQ(TxTools("zwykły").ToLikePattern(), "zwykły");
}

// Every character is 10 pixels wide.
class FixedMeasure : public TMTextMeasure {
public:
  int TextWidth(const std::string& text) const override { return 10 * static_cast<int>(vcl_length(text)); }
  static size_t vcl_length(const std::string& s) { return TxTools(s).Length(); }
};

TEST(TxTools, AutoBreakFitsWidth) {
  FixedMeasure m;
  TStringList lines;
  // A width of 100 holds ten characters: "Zapłać za" has nine, and the next word would pass the
  // limit. The 8 is the most lines allowed; the calls below with 0 have no limit.
  lines.SetText(TxTools("Zapłać za fakturę teraz").AutoBreak(m, 100, 8, true));
  ASSERT_EQ(lines.GetCount(), 3);
  EXPECT_EQ(lines.Get(0), "Zapłać za");
  EXPECT_EQ(lines.Get(1), "fakturę");
  EXPECT_EQ(lines.Get(2), "teraz");
  for (int i = 0; i < lines.GetCount(); ++i) EXPECT_LE(m.TextWidth(lines.Get(i)), 100);

  // A word wider than the width is cut; the line limit keeps the rest in the last line.
  EXPECT_EQ(TxTools("abcdefgh").AutoBreak(m, 30, 0, true), "abc\r\ndef\r\ngh");
  // With two lines allowed, the second takes all the rest, although "b c d" is 50 wide and the
  // limit is 10.
  EXPECT_EQ(TxTools("a b c d").AutoBreak(m, 10, 2, true), "a\r\nb c d");
  // Existing line breaks stay; accelerator marks take no room without showAmps.
  EXPECT_EQ(TxTools("ab\r\ncd").AutoBreak(m, 100, 0, true), "ab\r\ncd");
  // Without the mark the text is six characters, exactly 60, and fits; when the mark is shown it
  // is 70, so the last letter moves to a new line.
  EXPECT_EQ(TxTools("&Zapisz").AutoBreak(m, 60, 0, false), "&Zapisz");
  EXPECT_EQ(TxTools("&Zapisz").AutoBreak(m, 60, 0, true), "&Zapis\r\nz");
}

TEST(TxTools, Folders) {
  EXPECT_FALSE(TxTools::TempDirectory().empty());
  EXPECT_FALSE(TxTools::CurrentDirectory().empty());
}

}  // namespace
