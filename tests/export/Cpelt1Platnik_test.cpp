// Payers of an export run: registration, the account split, the cleaning of
// quoted texts and the title from a document number.
#include "documents/Dtrvdok.h"
#include "export/Cpelt1Platnik.h"
#include "tests/export/EksportTestDb.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/ui/Forms.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Exactly as long as one line of a payer's data, so whatever a case adds behind it is overflow.
const std::string A35(35, 'A');

// ------------------------------------------------------------ cleaning

TEST(OczyscTekstPola, QuoteBecomesApostropheSeparatorsAndLineEndsBlanks) {
  // Each replaced character gives one blank and none are merged: the separator with its two
  // neighbours makes three blanks, and CR LF makes two. The length of the text stays the same.
  std::string t = "Firma \"Kłos\" | dział\r\nB";
  OczyscTekstPola(t);
  EXPECT_EQ(t, "Firma 'Kłos'   dział  B");
}

TEST(OczyscTekstPola, EveryControlCharacterBecomesABlank) {
  // The loop starts at 0, so a zero byte inside the text is covered too. It must become a blank
  // and not end the text.
  for (int c = 0; c < 0x20; ++c) {
    std::string t = std::string("Kłos") + static_cast<char>(c) + "ż";
    OczyscTekstPola(t);
    EXPECT_EQ(t, "Kłos ż") << c;
  }
  // Above the controls everything stays, the code page's letters too.
  std::string t = "~\x7F\xA5\xFF ";
  OczyscTekstPola(t);
  EXPECT_EQ(t, "~\x7F\xA5\xFF ");
}

// ------------------------------------------------------------ account split

TEST(RozbijKonto, Cases) {
  // A text holding anything besides digits, blanks, dashes and the country prefix stays as typed,
  // apart from the cleaning, and its first digits, at most 8, serve as the bank number: 12"34
  // gives 1234 and 12'34. A prefix directly followed by a letter, as in "PLUS 12", or with nothing
  // behind it is kept.
  struct Przypadek {
    const char* konto;
    const char* numerBanku;
    const char* rachunek;
  } przypadki[] = {
      // 26 digits with blanks: the digits, the sort code digits 3 to 10.
      {"61 1090 1014 0000 0712 1981 2874", "10901014", "61109010140000071219812874"},
      {" 61-1090-1014-0000-0712-1981-2874 ", "10901014", "61109010140000071219812874"},
      // The country prefix is dropped.
      {"PL61 1090 1014 0000 0712 1981 2874", "10901014", "61109010140000071219812874"},
      {"PL 61109010140000071219812874", "10901014", "61109010140000071219812874"},
      // 8 digits, a blank and 18 digits: 26 digits, split as above.
      {"10901014 610000071219812874", "90101461", "10901014610000071219812874"},
      // 18 digits as 8, a blank and 10: sort code, dash, the rest.
      {"10901014 0000071219", "10901014", "10901014-0000071219"},
      {"10901014 -0000071219", "10901014", "10901014-0000071219"},
      {"10901014", "10901014", "10901014"},
      // 26 digits among other characters: first 8 digits, the text as typed.
      {"61 1090 1014 0000 0712 1981 2874 (PKO)", "61109010", "61 1090 1014 0000 0712 1981 2874 (PKO)"},
      {"PLUS 12", "12", "PLUS 12"},
      {"nr 1234", "1234", "nr 1234"},
      {"brak", "", "brak"},
      {"12\"34", "1234", "12'34"},
      {"", "", ""},
      {"   ", "", ""},
      {"PL", "", "PL"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.konto);
    // Both results start as "x", so the cases that expect an empty text prove that the function
    // really clears them.
    AnsiString numerBanku = "x", rachunek = "x";
    RozbijKonto(p.konto, numerBanku, rachunek);
    EXPECT_EQ(numerBanku, p.numerBanku);
    EXPECT_EQ(rachunek, p.rachunek);
  }
}

// ------------------------------------------------------------ registration

struct Komunikat {
  std::string tekst, tytul;
};

// Fixture that records messages and questions in place of showing them. Tests register payers
// through Dodaj and then look at three things: the returned flag, the stored entry and what was
// shown or asked.
class Platnicy : public ::testing::Test {
protected:
  void SetUp() override {
    opcje.Pokaz = [this](const AnsiString& tekst, const AnsiString& tytul) { pokazane.push_back({tekst, tytul}); };
    // The answer is read at the moment of the question, so a test can change odpowiedz between two
    // calls. True means "yes, stop".
    opcje.Pytaj = [this](const AnsiString& tekst, const AnsiString& tytul) {
      pytania.push_back({tekst, tytul});
      return odpowiedz;
    };
  }
  bool Dodaj(int sklepId, const std::string& nazwa1, const std::string& nazwa2, const std::string& ulica,
             const std::string& kod, const std::string& miasto, const std::string& konto, bool komunikaty = true) {
    return DodajDanePlatnika(dane, opcje, sklepId, nazwa1, nazwa2, ulica, kod, miasto, konto, komunikaty);
  }

  // Keyed by shop id, with -1 for the own firm. Registering an id again replaces its entry, so
  // loops over cases can reuse -1.
  TDanePlatnikow dane;
  TOpcjePlatnikow opcje;
  std::vector<Komunikat> pokazane, pytania;
  bool odpowiedz = false;
};

// Gives 26 digits once its blanks are gone, so registering with it raises neither a message nor a
// question.
const char* const kKonto = "61 1090 1014 0000 0712 1981 2874";

// What the first name has beyond 35 characters moves to the front of the second line, followed by
// a blank and the second name, cut at 35 again: "BBBBB " takes 6 places and leaves 29 for the C's.
// Before a second name the overflow itself is cut to 34 to keep room for the blank. With no second
// name no blank is added.
TEST_F(Platnicy, NameLines) {
  struct Przypadek {
    std::string nazwa1, nazwa2, linia1, linia2;
  } przypadki[] = {
      {"Hurtownia", "Sp. z o.o.", "Hurtownia", "Sp. z o.o."},
      {A35 + std::string(15, 'B'), "", A35, std::string(15, 'B')},
      {A35 + "BBBBB", std::string(30, 'C'), A35, "BBBBB " + std::string(29, 'C')},
      {A35 + std::string(40, 'B'), "Sp. j.", A35, std::string(34, 'B') + " "},
      {"Krótka", std::string(40, 'C'), "Krótka", std::string(35, 'C')},
      {"Piekarnia \"Kłos\" | Nowak", "ul.\r\n", "Piekarnia 'Kłos'   Nowak", "ul.  "},
  };
  opcje.KodDocelowy = 7;  // the text itself, to read the lines as they are
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa1);
    EXPECT_TRUE(Dodaj(-1, p.nazwa1, p.nazwa2, "", "", "", kKonto));
    EXPECT_EQ(dane[-1].Nazwa1, p.linia1);
    EXPECT_EQ(dane[-1].Nazwa2, p.linia2);
  }
}

// The street's overflow goes in front of the postcode and the joined line is cut at 35: "lok. 5
// klatka B 00-950 " takes 23 places, so 12 characters of the city remain, "Kędzierzyn-K". The
// letter ę counts as one. An empty postcode leaves no blank before the city.
TEST_F(Platnicy, AddressLines) {
  struct Przypadek {
    std::string ulica, kod, miasto, linia3, linia4;
  } przypadki[] = {
      {"ul. Długa 1", "00-950", "Warszawa", "ul. Długa 1", "00-950 Warszawa"},
      {"ul. Długa 1", "", "Warszawa", "ul. Długa 1", "Warszawa"},
      {A35 + "lok. 5 klatka B", "00-950", "Warszawa", A35, "lok. 5 klatka B 00-950 Warszawa"},
      {A35 + "lok. 5 klatka B", "00-950", "Kędzierzyn-Koźle", A35, "lok. 5 klatka B 00-950 Kędzierzyn-K"},
      // Postcode and city are cleaned like the rest.
      {"Polna \"3\"", "00\"950", "War|sza\r\nwa", "Polna '3'", "00'950 War sza  wa"},
  };
  opcje.KodDocelowy = 7;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.ulica);
    EXPECT_TRUE(Dodaj(-1, "Firma", "", p.ulica, p.kod, p.miasto, kKonto));
    EXPECT_EQ(dane[-1].Ulica, p.linia3);
    EXPECT_EQ(dane[-1].KodMiasto, p.linia4);
  }
}

TEST_F(Platnicy, TextsAreStoredInTheExportCodePageTheAccountSplit) {
  opcje.KodDocelowy = 1;  // Latin II
  EXPECT_TRUE(Dodaj(-1, "Hurtownia \"Łódź\"", "Sp. z o.o.", "ul. Długa 1", "00-950", "Łódź",
                    "PL61 1090 1014 0000 0712 1981 2874"));
  const TDaneSklepu& e = dane[-1];
  // In Latin II Ł is 9D, ó is A2 and ź is AB. The literal is broken before the d because a hex
  // escape would otherwise take that letter as one more digit.
  EXPECT_EQ(e.Nazwa1, "Hurtownia '\x9D\xA2" "d\xAB'");
  EXPECT_EQ(e.Nazwa2, "Sp. z o.o.");
  EXPECT_EQ(e.Ulica, "ul. D\x88" "uga 1");
  EXPECT_EQ(e.KodMiasto, "00-950 \x9D\xA2" "d\xAB");
  EXPECT_EQ(e.NumerBanku, "10901014");
  EXPECT_EQ(e.Konto, "61109010140000071219812874");
  EXPECT_TRUE(pokazane.empty());
  EXPECT_TRUE(pytania.empty());
}

TEST_F(Platnicy, LinesAreCutAsTheCodePageHoldsTheirCharacters) {
  // ASCII spells ß as "ss" and … as "...": the name of 35 characters becomes
  // 36 and its last "s" moves to the second line; the street's overflow goes
  // in front of the postcode.
  opcje.KodDocelowy = 3;
  EXPECT_TRUE(Dodaj(-1, std::string(34, 'A') + "ß", "Sp. z o.o.", std::string(33, 'U') + "…", "00-950", "Łódź",
                    kKonto));
  const TDaneSklepu& e = dane[-1];
  EXPECT_EQ(e.Nazwa1, std::string(34, 'A') + "s");
  EXPECT_EQ(e.Nazwa2, "s Sp. z o.o.");
  EXPECT_EQ(e.Ulica, std::string(33, 'U') + "..");
  EXPECT_EQ(e.KodMiasto, ". 00-950 Lodz");
  // The system's own copy keeps its letters.
  EXPECT_EQ(e.Tekst.Nazwa1, std::string(34, 'A') + "ß");
  // The system's copy is cut by its own lengths: here the name has exactly 35 characters, so
  // nothing spills into the second line as it does in the export copy.
  EXPECT_EQ(e.Tekst.Nazwa2, "Sp. z o.o.");
  EXPECT_EQ(e.Tekst.Ulica, std::string(33, 'U') + "…");
  EXPECT_EQ(e.Tekst.KodMiasto, "00-950 Łódź");

  // Latin II has no euro sign.
  opcje.KodDocelowy = 1;
  // The sign is spelled "EUR", which makes 36 characters out of 34. The cut falls inside the
  // spelling: "EU" ends the first line and "R" starts the second.
  EXPECT_TRUE(Dodaj(-1, std::string(33, 'K') + "€", "", "", "", "", kKonto));
  EXPECT_EQ(dane[-1].Nazwa1, std::string(33, 'K') + "EU");
  EXPECT_EQ(dane[-1].Nazwa2, "R");
}

TEST_F(Platnicy, AFailingSplitLeavesTheBankDataEmpty) {
  // The replacement fills both results before it throws. Neither value may reach the stored entry,
  // and the exception must not leave the registration.
  opcje.Rozbij = [](const AnsiString&, AnsiString& numerBanku, AnsiString& rachunek) {
    numerBanku = "1";
    rachunek = "2";
    throw std::runtime_error("split");
  };
  // With messages on, a failed split gives a message, no question, and the result false. The
  // shop's id is named for shops but not for the own firm.
  EXPECT_FALSE(Dodaj(-1, "Firma", "", "", "", "", "x"));
  EXPECT_FALSE(Dodaj(5, "Sklep", "", "", "", "", "x"));
  ASSERT_EQ(pokazane.size(), 2u);
  EXPECT_EQ(pokazane[0].tekst, "Nie zdefiniowano konta");
  EXPECT_EQ(pokazane[0].tytul, "UWAGA");
  EXPECT_EQ(pokazane[1].tekst, "Nie zdefiniowano konta dla sklepu o SklepId: 5");
  EXPECT_TRUE(pytania.empty());
  for (int id : {-1, 5}) {
    EXPECT_EQ(dane[id].NumerBanku, "");
    EXPECT_EQ(dane[id].Konto, "");
  }
  // The entry is stored in spite of the result false, with its name lines filled and the bank data
  // empty.
  EXPECT_EQ(dane[5].Nazwa1, "Sklep");

  // Without messages the shop's empty account is asked about instead.
  pokazane.clear();
  // The question shows an empty account after the id. The answer is still "no", so the
  // registration goes on and returns true.
  EXPECT_TRUE(Dodaj(6, "Sklep", "", "", "", "", "x", false));
  EXPECT_TRUE(pokazane.empty());
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0].tekst, "Nieprawidłowe konto sklepu o id: 6: \r\nCzy przerwać?");
}

TEST_F(Platnicy, AShopAccountNotOf26CharactersIsAskedAbout) {
  odpowiedz = false;
  // The 18 digits become 19 characters with the dash. This is not 26, so the user is asked, and
  // the account is stored as split.
  EXPECT_TRUE(Dodaj(5, "Sklep 5", "", "", "", "", "10901014 0000071219"));
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0].tekst, "Nieprawidłowe konto sklepu o id: 5: 10901014-0000071219\r\nCzy przerwać?");
  EXPECT_EQ(pytania[0].tytul, "Uwaga");
  EXPECT_EQ(dane[5].Konto, "10901014-0000071219");

  // Yes stops, and the entry is stored all the same, replacing the old one.
  odpowiedz = true;
  EXPECT_FALSE(Dodaj(5, "Sklep 5 nowy", "", "", "", "", "123"));
  EXPECT_EQ(dane[5].Nazwa1, "Sklep 5 nowy");
  EXPECT_EQ(dane[5].Konto, "123");

  // A valid shop account and the own firm are never asked about.
  pytania.clear();
  EXPECT_TRUE(Dodaj(6, "Sklep 6", "", "", "", "", kKonto));
  EXPECT_TRUE(Dodaj(-1, "Firma", "", "", "", "", "123"));
  // An empty account of the firm is no failed split, so it brings no message and returns true.
  EXPECT_TRUE(Dodaj(-1, "Firma", "", "", "", "", ""));
  EXPECT_TRUE(pytania.empty());
  // Six registrations leave three entries, 5, 6 and -1, as repeated ids replace each other.
  EXPECT_EQ(dane.size(), 3u);
}

TEST(TDaneSklepu, WyczyscEmptiesEveryText) {
  TDaneSklepu d{"a", "b", "c", "d", "e", "f", {}};
  d.Wyczysc();
  // The joined text is empty only if each of the six fields is, so one comparison covers them all.
  EXPECT_EQ(d.Nazwa1 + d.Nazwa2 + d.Ulica + d.KodMiasto + d.NumerBanku + d.Konto, "");
}

// ------------------------------------------------------------ from the database

class PlatnicyZBazy : public trvtest::EksportTest {
protected:
  void SetUp() override {
    EksportTest::SetUp();
    // The same parameter numbers hold the firm's data in the program: two name lines, street,
    // postcode, city and account.
    Ustaw(209, "Hurtownia Łódź");
    Ustaw(210, "Sp. z o.o.");
    Ustaw(211, "ul. Długa 1");
    Ustaw(212, "00-950");
    Ustaw(213, "Warszawa");
    Ustaw(218, kKonto);
    // Shops 5 and 6 with their own contractor rows; shop 6 also holds the
    // supplier 7, which is no payer.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa) values (5, 'Sklep 5'), (6, 'Sklep 6'), (7, 'Dostawca');"
        "insert into Sklep (SklepId, NrSklepu) values (5, 1), (6, 2);"
        "insert into SklepKontr (SklepId, SklepKontrId, KontrId, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto,"
        "  Konto) values"
        "  (5, 1, 5, 'Sklep \"Pod Lipą\"', 'Kraków', 'Rynek 1', '30-001', 'Kraków', '10901014 0000071219'),"
        "  (6, 1, 6, 'Sklep Sześć', '', 'Polna 6', '', 'Opole', 'PL27 1140 2004 0000 3002 0135 5387'),"
        "  (6, 2, 7, 'Dostawca', '', '', '', '', '');");
    opcje.KodDocelowy = 7;
    opcje.Pytaj = [this](const AnsiString& tekst, const AnsiString&) {
      pytania.push_back(tekst);
      return odpowiedz;
    };
    // Stands between the loader and the real registration: it notes the shop id and the message
    // flag, then passes everything on. The loader's own choices can so be checked apart from what
    // the registration makes of them.
    dodaj = [this](int sklepId, const AnsiString& nazwa1, const AnsiString& nazwa2, const AnsiString& ulica,
                   const AnsiString& kod, const AnsiString& miasto, const AnsiString& konto, bool komunikaty) {
      wywolania.push_back(std::to_string(sklepId) + (komunikaty ? " z komunikatami" : ""));
      return DodajDanePlatnika(dane, opcje, sklepId, nazwa1, nazwa2, ulica, kod, miasto, konto, komunikaty);
    };
  }

  TDanePlatnikow dane;
  TOpcjePlatnikow opcje;
  TDodajDanePlatnikaFn dodaj;
  std::vector<std::string> wywolania, pytania;
  // The answer to the question about an account: false goes on to the next shop, true stops the
  // loading.
  bool odpowiedz = false;
};

TEST_F(PlatnicyZBazy, TheFirmFromItsSettings) {
  EXPECT_TRUE(DodajDanePlatnikaFirmy(wykazy.get(), dodaj));
  EXPECT_EQ(wywolania, std::vector<std::string>{"-1 z komunikatami"});
  const TDaneSklepu& f = dane[-1];
  EXPECT_EQ(f.Nazwa1, "Hurtownia Łódź");
  EXPECT_EQ(f.Nazwa2, "Sp. z o.o.");
  EXPECT_EQ(f.Ulica, "ul. Długa 1");
  EXPECT_EQ(f.KodMiasto, "00-950 Warszawa");
  EXPECT_EQ(f.NumerBanku, "10901014");
  EXPECT_EQ(f.Konto, "61109010140000071219812874");
}

TEST_F(PlatnicyZBazy, EveryShopAsItHoldsItself) {
  // A leftover from an earlier run. The loader has to empty the map first, or the count below
  // would be 4.
  dane[9].Nazwa1 = "stary wpis";
  odpowiedz = false;  // keep shop 5 with its 18-digit account
  EXPECT_TRUE(WczytajDaneSklepow(dane, wykazy.get(), false, dodaj));
  // The firm comes first and gets messages in both loading tests. For the shops the flag is the
  // reverse of the loader's argument: false here gives messages, true in the next test gives none.
  EXPECT_EQ(wywolania, (std::vector<std::string>{"-1 z komunikatami", "5 z komunikatami", "6 z komunikatami"}));
  // The firm and the two shops. The supplier's row, although listed under shop 6, must not add a
  // payer or replace the shop's own data.
  ASSERT_EQ(dane.size(), 3u);
  EXPECT_EQ(dane[5].Nazwa1, "Sklep 'Pod Lipą'");
  EXPECT_EQ(dane[5].Nazwa2, "Kraków");
  EXPECT_EQ(dane[5].Ulica, "Rynek 1");
  EXPECT_EQ(dane[5].KodMiasto, "30-001 Kraków");
  EXPECT_EQ(dane[5].Konto, "10901014-0000071219");
  EXPECT_EQ(dane[6].KodMiasto, "Opole");
  EXPECT_EQ(dane[6].NumerBanku, "11402004");
  EXPECT_EQ(dane[6].Konto, "27114020040000300201355387");
  EXPECT_EQ(pytania, std::vector<std::string>{"Nieprawidłowe konto sklepu o id: 5: 10901014-0000071219\r\nCzy przerwać?"});
}

TEST_F(PlatnicyZBazy, StoppingAtAShopLeavesTheRestUnread) {
  odpowiedz = true;
  EXPECT_FALSE(WczytajDaneSklepow(dane, wykazy.get(), true, dodaj));
  // Shop 5 has an account of 19 characters with the dash, so it is asked about and the answer
  // stops the loop. Its entry is stored already, but shop 6 is not even passed to the
  // registration.
  EXPECT_EQ(wywolania, (std::vector<std::string>{"-1 z komunikatami", "5"}));
  EXPECT_EQ(dane.count(5), 1u);
  EXPECT_EQ(dane.count(6), 0u);
}

// ------------------------------------------------------------ titles from numbers

TEST(SekcjaBNumeru, FromTheNumberAndItsFormat) {
  // In these cases the title is what follows the last occurrence, in the number, of the character
  // standing before \B in the format: with "\N-\B" the number "FZ-24-ŁÓDŹ" gives "ŁÓDŹ". The whole
  // number comes back when the format has no \B, when \B stands first, or when the number lacks
  // that character. A number ending with the separator gives an empty title.
  struct Przypadek {
    const char* nr;
    const char* format;
    const char* tytul;
  } przypadki[] = {
      {"FZ/24/125/ABC", "FZ/\\r/\\N/\\B", "ABC"},
      {"FZ/24/125/ABC", "\\ZFD/\\r/\\N", "FZ/24/125/ABC"},
      {"FZ/24/125/ABC", "", "FZ/24/125/ABC"},
      {"FZ/24/125/ABC", "\\B/\\N", "FZ/24/125/ABC"},
      {"FZ 125", "FZ/\\N/\\B", "FZ 125"},
      {"FZ/24/125/", "FZ/\\r/\\N/\\B", ""},
      {"FZ-24-ŁÓDŹ", "\\N-\\B", "ŁÓDŹ"},
      {"FZ·24·X", "\\N·\\B", "X"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.nr) + " " + p.format);
    EXPECT_EQ(SekcjaBNumeru(p.nr, p.format), p.tytul);
  }
}

class NumeryZBazy : public trvtest::EksportTest {
protected:
  void SetUp() override {
    EksportTest::SetUp();
    dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // The document is built on wykazy, so it is freed before the base fixture takes that down.
    dok.reset();
    EksportTest::TearDown();
  }
  TDataModulePtr<TDmTRVDokument> dok;
};

// The option matters for some types: types 1, 51 and 54 change their number when it goes from 0 to
// 1. The result 255 stands for types without numbering, such as 15, 39 and 43.
TEST_F(NumeryZBazy, TypNumeruDokByDocumentType) {
  struct Przypadek {
    int typDok, opcja1, typNumeru;
  } przypadki[] = {
      {1, 0, 14}, {1, 1, 15}, {2, 0, 3},   {3, 0, 4},   {4, 0, 2},   {5, 0, 12},  {6, 0, 13},
      {7, 0, 10}, {8, 0, 11}, {9, 0, 18},  {10, 0, 18}, {11, 0, 21}, {12, 0, 21}, {18, 0, 19},
      {23, 0, 16}, {31, 3, 0}, {32, 0, 1}, {33, 2, 6},  {34, 0, 8},  {51, 0, 26}, {51, 1, 27},
      {54, 0, 26}, {54, 1, 27}, {52, 0, 29}, {53, 0, 32}, {81, 0, 56}, {82, 0, 57}, {15, 0, 255},
      {39, 0, 255}, {43, 0, 255},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.typDok) + "/" + std::to_string(p.opcja1));
    dok->SetTypDok(static_cast<std::int16_t>(p.typDok));
    // One document object serves all cases, so both inputs are set every time and nothing carries
    // over from the case before.
    dok->SetOpcja1(p.opcja1);
    EXPECT_EQ(int(TypNumeruDok(dok.get())), p.typNumeru);
  }
}

TEST_F(NumeryZBazy, FormatFromNumDokElseFromTheWarehouse) {
  // Type 0 has a format in both tables, types 1 and 3 have an empty and a null one in NumDok, and
  // type 4 has no row there. The format in NumDok wins when it holds text, otherwise the
  // warehouse's row is used.
  Natywnie(
      "insert into NumDok (TypNumeru, Format) values (0, ' FZ/\\r/\\N/\\B '), (1, ''), (3, null);"
      "insert into NumMag (TypNumeru, MagId, Format) values (1, 2, 'KFZ-\\N-\\B'), (1, 3, 'inny'),"
      "  (0, 2, 'nieużywany'), (4, 2, 'WZ.\\B');");
  // Blanks round the stored format are trimmed. The warehouse's format for the same type is
  // ignored.
  EXPECT_EQ(FormatNumeru(baza.get(), 0, 2), "FZ/\\r/\\N/\\B");
  EXPECT_EQ(FormatNumeru(baza.get(), 1, 2), "KFZ-\\N-\\B");
  // The null format sends the search on to the warehouse, which has no row for type 3 either, so
  // the result is an empty text and no error.
  EXPECT_EQ(FormatNumeru(baza.get(), 3, 2), "");
  EXPECT_EQ(FormatNumeru(baza.get(), 4, 2), "WZ.\\B");  // no NumDok row
  EXPECT_EQ(FormatNumeru(baza.get(), 200, 2), "");
  EXPECT_EQ(FormatNumeru(baza.get(), 255, 2), "");

  // Runs the whole path from document type to number type, format and title. Type 32 has number
  // type 1: warehouse 2 supplies a format with \B and the title is "X/1", while warehouse 3
  // supplies "inny", without \B, and the whole number stays. Type 15 has no format at all and also
  // keeps its number.
  struct Przypadek {
    int typDok, magId;
    const char* nr;
    const char* tytul;
  } przypadki[] = {
      {31, 2, "FZ/24/125/ABC", "ABC"},
      {32, 2, "KFZ-7-X/1", "X/1"},
      {32, 3, "KFZ-7-X/1", "KFZ-7-X/1"},
      {15, 2, "FZ/24/125/ABC", "FZ/24/125/ABC"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nr);
    dok->SetTypDok(static_cast<std::int16_t>(p.typDok));
    dok->SetMagId(p.magId);
    dok->SetNrDok(p.nr);
    EXPECT_EQ(SekcjaBNumeru(dok.get(), baza.get()), p.tytul);
  }
}

// ------------------------------------------------------------ messages

TEST(KomunikatyAplikacji, PokazAndPytajAreMessageBoxes) {
  trvtest::EnsureApplication();
  trvtest::UiScript osoba;
  osoba.Install();
  // The answers are queued in the order of the boxes below: OK for the message, then yes and no
  // for the two questions.
  osoba.AnswerBox(IDOK);
  osoba.AnswerBox(IDYES);
  osoba.AnswerBox(IDNO);
  TOpcjePlatnikow opcje;
  UstawKomunikatyAplikacji(opcje);
  opcje.Pokaz("a", "UWAGA");
  EXPECT_TRUE(opcje.Pytaj("b", "Uwaga"));
  EXPECT_FALSE(opcje.Pytaj("c", "Uwaga"));
  // Fails if an answer is left over, that is, if one of the calls showed no box.
  osoba.VerifyAllUsed();
  ASSERT_EQ(osoba.boxes.size(), 3u);
  EXPECT_EQ(osoba.boxes[0].Text, "a");
  EXPECT_EQ(osoba.boxes[0].Caption, "UWAGA");
  EXPECT_EQ(osoba.boxes[0].Buttons, std::vector<int>{IDOK});
  EXPECT_EQ(osoba.boxes[1].Caption, "Uwaga");
  EXPECT_EQ(osoba.boxes[1].Buttons, (std::vector<int>{IDYES, IDNO}));
  // The script belongs to the application object, which outlives this test, so it is emptied for
  // the tests that follow.
  Application->Script.Clear();
}

}  // namespace

TEST(TDaneSklepu, TheLinesAreKeptInTheSystemsOwnTextBesideTheFilesCodePage) {
  TDanePlatnikow dane;
  TOpcjePlatnikow opcje;
  opcje.KodDocelowy = 1;
  // The account has 26 digits and messages are off, so the call needs neither of the two
  // callbacks, which are not set here.
  ASSERT_TRUE(DodajDanePlatnika(dane, opcje, 5, "Sklep \"Łódź\"", "", "ul. Żółta 1", "90-001", "Łódź",
                                "61109010140000071219812874", false));
  const TDaneSklepu& d = dane.at(5);
  // The system's copy is cleaned like the export copy, with apostrophes for the quotes, but keeps
  // its Polish letters.
  EXPECT_EQ(d.Tekst.Nazwa1, "Sklep 'Łódź'");
  EXPECT_EQ(d.Tekst.Ulica, "ul. Żółta 1");
  EXPECT_EQ(d.Tekst.KodMiasto, "90-001 Łódź");
  EXPECT_NE(d.Nazwa1, d.Tekst.Nazwa1);  // Latin II bytes in the file's copy
}
