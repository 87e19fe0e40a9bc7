// DbfCtrl against tables laid out by hand from the dBase III format: header,
// descriptors, terminator, records and the end byte, little-endian.
#include "editions/hollin/Dbfctrl.h"

#include "tests/hollin/GoniecFormat.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Turns the hand-written fields into what Utworz takes: each name cut or padded to ten characters
// with blanks, and a date passed with width 0. Naglowek still lays a date out 8 wide, so the bytes
// agree only when DbfCtrl supplies that width itself.
std::vector<DbfCtrl::TPole> Wywolanie(const std::vector<Pole>& pola) {
  std::vector<DbfCtrl::TPole> w;
  for (const Pole& p : pola) {
    std::string n = p.nazwa;
    n.resize(10, ' ');
    w.push_back({n, p.typ, p.typ == 'D' ? 0 : p.szerokosc, p.dziesietne});
  }
  return w;
}

class Dbf : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    TDateTime dzien = EncodeDate(2026, 12, 18);
    // Noon of the day, and the lambda copies dzien because the local is gone by the time the test
    // body runs.
    SetClock([dzien] { return dzien + 0.5; });
  }
  void TearDown() override {
    SetClock(nullptr);
    UiTest::TearDown();
  }
  std::string plik() { return tmp.File("Przelewy.dbf"); }
};

TEST_F(Dbf, ANewGonciecTableHasItsHeaderDescriptorsAndEnd) {
  DbfCtrl d;
  d.Utworz(plik(), Wywolanie(Goniec));
  const std::string b = ReadFile(plik());
  ASSERT_EQ(b.size(), 1122u);
  EXPECT_EQ(b, Naglowek(26, 12, 18, 0, Goniec) + "\x1A");
  // 34 descriptors give 32 + 34 * 32 + 1 = 1121, or 0x0461, stored low byte first; 1114 is 0x045A.
  EXPECT_EQ(b.substr(8, 4), std::string("\x61\x04\x5A\x04", 4)) << "header 1121, record 1114";
  EXPECT_EQ(b.substr(1120), "\x0D\x1A");
  ASSERT_TRUE(d.Otworz(plik()));
  EXPECT_EQ(d.GetIloscPol(), 34);
  EXPECT_EQ(d.GetDlugoscNaglowka(), 1121);
  EXPECT_EQ(d.GetDlugoscRekordu(), 1114);
  d.Zamknij();
  // Made again over the same path: the old content is gone.
  d.Utworz(plik(), Wywolanie({{"A", 'C', 3, 0}}));
  EXPECT_EQ(ReadFile(plik()).size(), 32u + 32 + 2);
}

TEST_F(Dbf, AppendedRecordsCountAndKeepOneEndByte) {
  DbfCtrl d;
  d.Utworz(plik(), Wywolanie(Goniec));
  ASSERT_TRUE(d.Otworz(plik()));
  // Number 0 is passed every time, yet three records result: with false as the second argument
  // ZapiszRekord appends, whatever the number.
  for (const char* bene : {"Jeden", "Dwa", "Trzy"}) {
    d.WyczyscRekord();
    d.UstawPole("BENE1", bene);
    d.ZapiszRekord(0, false);
  }
  d.Zamknij();
  const std::string b = ReadFile(plik());
  ASSERT_EQ(b.size(), 1121u + 3 * 1114 + 1);
  EXPECT_EQ(b.substr(4, 4), Le32(3));
  // After the date (whose year 2026 is itself 0x1A).
  EXPECT_EQ(std::count(b.begin() + 4, b.end(), '\x1A'), 1);
  // With the count of one above, this shows that each append wrote over the former end byte and
  // put a new one after itself.
  EXPECT_EQ(b.back(), '\x1A');
  // Record 2 (from 0) begins with the deletion flag, NR_KOM and REFERENCJE blank.
  const std::string r2 = b.substr(1121 + 2 * 1114, 1114);
  EXPECT_EQ(r2.substr(0, 1 + 10 + 11), std::string(22, ' '));
  // BENE1 starts at 1 + 10 + 11 = 22, behind the flag and two fields.
  EXPECT_EQ(r2.substr(22, 35), "Trzy" + std::string(31, ' '));
  EXPECT_EQ(b.substr(0, 4), std::string("\x03\x1A\x0C\x12", 4)) << "the date stays";
}

TEST_F(Dbf, FieldsAreFilledByTheirTypeAndName) {
  const std::vector<Pole> pola = {{"NAZWA", 'C', 35, 0}, {"KWOTA", 'N', 15, 2}, {"DATA", 'D', 8, 0}, {"F", 'L', 1, 0}};
  struct Przypadek {
    const char* nazwa;
    std::string pole, wartosc;
    std::string nazwaPola, oczekiwane;  // the field's bytes after the record is written
  } const przypadki[] = {
      {"N right-aligned", "KWOTA", "123.45", "KWOTA", std::string(9, ' ') + "123.45"},
      {"C left, longer value cut", "NAZWA", std::string(40, 'x'), "NAZWA", std::string(35, 'x')},
      {"C left, shorter padded", "NAZWA", "Żak", "NAZWA", "Żak" + std::string(31, ' ')},
      {"D exactly", "DATA", "20240313", "DATA", "20240313"},
      {"lower-case name", "kwota", "1.00", "KWOTA", std::string(11, ' ') + "1.00"},
      {"unknown name changes nothing", "INNE", "zzz", "NAZWA", std::string(35, ' ')},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    DbfCtrl d;
    d.Utworz(plik(), Wywolanie(pola));
    ASSERT_TRUE(d.Otworz(plik()));
    d.WyczyscRekord();
    d.UstawPole(p.pole, p.wartosc);
    d.ZapiszRekord(0, false);
    d.Zamknij();
    const std::string b = ReadFile(plik());
    const int naglowek = 32 * 4 + 33;
    ASSERT_EQ(b.size(), static_cast<size_t>(naglowek + 1 + 35 + 15 + 8 + 1 + 1));
    // Offset and width within the record, where 0 is the deletion flag: 1 + 35 = 36, 36 + 15 = 51,
    // 51 + 8 = 59. A field added to pola moves all those after it.
    const std::map<std::string, std::pair<int, int>> miejsca = {
        {"NAZWA", {1, 35}}, {"KWOTA", {36, 15}}, {"DATA", {51, 8}}, {"F", {59, 1}}};
    const auto [od, ile] = miejsca.at(p.nazwaPola);
    EXPECT_EQ(b.substr(naglowek + od, ile), p.oczekiwane);
    EXPECT_EQ(b[naglowek], ' ') << "the deletion flag";
  }
}

TEST_F(Dbf, FieldNamesAreTrimmedJoinedByUnderscoreAndKeptToTenCharacters) {
  DbfCtrl d;
  d.Utworz(plik(), {{"NR_KOM    ", 'C', 10, 0}, {"  A B  ", 'C', 2, 0}, {"ABCDEFGHIJKL", 'C', 3, 0}, {"I", 'I', 99, 0},
                    {"L", 'L', 99, 0}});
  const std::string b = ReadFile(plik());
  // The length 12 is spelled out because a string built from the bare literal would stop at its
  // first zero byte.
  EXPECT_EQ(b.substr(32, 12), std::string("NR_KOM\0\0\0\0\0C", 12));
  EXPECT_EQ(b.substr(64, 12), std::string("A_B\0\0\0\0\0\0\0\0C", 12));
  EXPECT_EQ(b.substr(96, 12), std::string("ABCDEFGHIJ\0C", 12)) << "the 11th byte ends the name";
  // The fourth descriptor starts at 32 + 3 * 32 = 128, and its width lies 16 bytes in, after an
  // 11-byte name, the type and 4 zeros.
  EXPECT_EQ(b[128 + 16], 4) << "I is 4 wide";
  EXPECT_EQ(b[160 + 16], 1) << "L is 1 wide";
  EXPECT_EQ(b.substr(10, 2), Le16(1 + 10 + 2 + 3 + 4 + 1));
  ASSERT_TRUE(d.Otworz(plik()));
  d.WyczyscRekord();
  // Filled out of order and by the shortened name: the place in the record comes from the field,
  // not from the order of the calls.
  d.UstawPole("abcdefghij", "xyz");
  d.UstawPole("a_b", "12");
  d.ZapiszRekord(0, false);
  d.Zamknij();
  EXPECT_EQ(ReadFile(plik()).substr(32 * 5 + 33, 21), " " + std::string(10, ' ') + "12xyz" + std::string(5, ' '));
}

TEST_F(Dbf, ARecordIsOverwrittenInPlace) {
  DbfCtrl d;
  d.Utworz(plik(), Wywolanie({{"A", 'C', 4, 0}}));
  ASSERT_TRUE(d.Otworz(plik()));
  for (const char* w : {"raz", "dwa", "trzy"}) {
    d.WyczyscRekord();
    d.UstawPole("A", w);
    d.ZapiszRekord(0, false);
  }
  d.WyczyscRekord();
  d.UstawPole("A", "DWA!");
  // With true the number counts from 0, so 1 replaces "dwa" and the count stays 3.
  d.ZapiszRekord(1, true);
  d.Zamknij();
  const std::string b = ReadFile(plik());
  EXPECT_EQ(b.substr(65), " raz  DWA! trzy\x1A");
  EXPECT_EQ(b.substr(4, 4), Le32(3));
}

TEST_F(Dbf, TablesTheBuffersCannotHoldAreRefused) {
  DbfCtrl d;
  // More than 100 fields: nothing is written.
  std::vector<DbfCtrl::TPole> pola(101, {"P", 'C', 1, 0});
  EXPECT_THROW(d.Utworz(plik(), pola), Exception);
  EXPECT_FALSE(std::filesystem::exists(plik()));
  // A table written elsewhere with 101 fields, or a record of 2001 bytes.
  std::vector<Pole> duzo;
  for (int i = 0; i < 101; ++i) duzo.push_back({"P" + std::to_string(i), 'C', 1, 0});
  WriteFile(plik(), Naglowek(26, 1, 1, 0, duzo) + "\x1A");
  EXPECT_FALSE(d.Otworz(plik()));
  std::vector<Pole> dlugi = {{"A", 'C', 250, 0}};
  for (int i = 0; i < 7; ++i) dlugi.push_back({"B" + std::to_string(i), 'C', 250, 0});
  ASSERT_EQ(1 + 8 * 250, 2001);
  WriteFile(plik(), Naglowek(26, 1, 1, 0, dlugi) + "\x1A");
  script.AnswerBox(IDOK);
  EXPECT_FALSE(d.Otworz(plik()));
  // One box in all: the table with 101 fields was refused silently, the long record with a
  // message.
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Za długi rekord");
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  d.Zamknij();
  EXPECT_FALSE(d.Otworz(tmp.File("brak.dbf")));
}

}  // namespace
