// The MultiCash transfer line: payer, payee, title and amount, byte by byte,
// written to the export file and its archive copy.
#include "contractors/Dtrvkont.h"
#include "export/Cpelt1Lista.h"
#include "export/FmainPrzelew.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Codepage.h"
#include "vcl/core/Utf8.h"
#include "tests/export/EksportTestDb.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace {

// Blocks of exactly one title line each: A35 + B35 ends right on a line boundary, and one letter
// more shows where the overflow goes.
const std::string A35(35, 'A'), B35(35, 'B'), C35(35, 'C'), D35(35, 'D');
// Closes the quoted title field, then adds two empty fields and "51". The opening quote is not
// here: PodzielTytul leaves it out and the line builder writes it.
const std::string kTail = "\",\"\",\"\",\"51\"";

// ------------------------------------------------------------ title

TEST(PodzielTytul, LaysTheTitleOutInFourLinesAndAppendsTheTail) {
  struct Przypadek {
    std::string tytul, wynik;
  } przypadki[] = {
      {"", "|||"},
      {"FZ/1", "FZ/1|||"},
      {A35, A35 + "|||"},
      {A35 + "B", A35 + "|B||"},
      {A35 + B35, A35 + "|" + B35 + "||"},
      {A35 + B35 + "C", A35 + "|" + B35 + "|C|"},
      {A35 + B35 + C35, A35 + "|" + B35 + "|" + C35 + "|"},
      {A35 + B35 + C35 + D35, A35 + "|" + B35 + "|" + C35 + "|" + D35},
      {A35 + B35 + C35 + D35 + "EEEEEEEEEE", A35 + "|" + B35 + "|" + C35 + "|" + D35},
      // Separators already there count.
      {"A|B", "A|B||"},
      {"A|B|C|D", "A|B|C|D"},
      {"A|", "A|||"},
      {"ŁÓDŹ" + std::string(32, 'x'), "ŁÓDŹ" + std::string(31, 'x') + "|x||"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    // PodzielTytul rewrites its argument in place, so it gets a copy and the table row stays
    // intact for the comparison.
    std::string t = p.tytul;
    PodzielTytul(t);
    EXPECT_EQ(t, p.wynik + kTail);
  }
}

// ------------------------------------------------------------ whole lines

// A line with no payer data and an empty payee, dated 2024-03-15, of 1.00.
std::string Linia(const TDanePlatnikow& dane, const TOpcjePrzelewu& opcje, int sklepId, std::string tytul,
                  const TDaneOdbiorcy& odbiorca = {}) {
  // The payee's lines come back through this argument and are dropped here. The title is taken by
  // value, because the layout is written back into the variable passed in.
  TLinieOdbiorcy linie;
  return ZbudujPrzelew(dane, opcje, EncodeDate(2024, 3, 15), sklepId, tytul, odbiorca, "", "", 100, linie);
}

TEST(ZbudujPrzelew, TitlesAreCleanedAndLaidOut) {
  struct Przypadek {
    std::string tytul, pole;
  } przypadki[] = {
      {"", "|||"},
      {A35, A35 + "|||"},
      {A35 + "B", A35 + "|B||"},
      {A35 + B35 + C35 + D35, A35 + "|" + B35 + "|" + C35 + "|" + D35},
      {A35 + B35 + C35 + D35 + "EEEEEEEEEE", A35 + "|" + B35 + "|" + C35 + "|" + D35},
      // A "|" of the title is a blank: it cannot add a fifth line.
      {"FV|12/2024", "FV 12/2024|||"},
      {"A|B|C|D|" + A35, "A B C D " + std::string(27, 'A') + "|AAAAAAAA||"},
      {"FV \"A\"\r\n1", "FV 'A'  1|||"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    // With no payee the fourth part is still one blank: it is the separator between the post code
    // and the town, both empty here.
    EXPECT_EQ(Linia({}, {}, -1, p.tytul), "110,20240315,100,,0,\"\",\"\",\"|||\",\"||| \",0,,\"" + p.pole + kTail);
  }
}

TEST(ZbudujPrzelew, ThePayerOfAReplicaByTheShopOptions) {
  TDanePlatnikow dane;
  // Key -1 is the firm itself, other keys are shop numbers. Values differ in each field, so a part
  // taken from the wrong payer shows in the line.
  dane[-1] = {"Firma", "F2", "ul. F", "00-001 F", "11111111", "01111111110000000000000000", {}};
  dane[5] = {"Sklep 5", "S2", "ul. S", "55-555 S", "55555555", "05555555550000000000000000", {}};
  const std::string poczatek = "110,20240315,100,";
  const std::string kontoFirmy = "11111111,0,\"01111111110000000000000000\",\"\",\"";
  const std::string kontoSklepu = "55555555,0,\"05555555550000000000000000\",\"\",\"";
  const std::string adresFirmy = "Firma|F2|ul. F|00-001 F";
  const std::string adresSklepu = "Sklep 5|S2|ul. S|55-555 S";
  const std::string koniec = "\",\"||| \",0,,\"|||" + kTail;
  struct Przypadek {
    // The two shop options work independently: konto moves the bank number and the account, adres
    // the name and address block. Neither has an effect while repliki is off, as the fifth row
    // shows.
    bool repliki, konto, adres;
    int sklepId;
    std::string linia;
  } przypadki[] = {
      {true, true, false, 5, poczatek + kontoSklepu + adresFirmy + koniec},
      {true, false, true, 5, poczatek + kontoFirmy + adresSklepu + koniec},
      {true, true, true, 5, poczatek + kontoSklepu + adresSklepu + koniec},
      {true, false, false, 5, poczatek + kontoFirmy + adresFirmy + koniec},
      {false, true, true, 5, poczatek + kontoFirmy + adresFirmy + koniec},
      // A shop without payer data gives empty texts.
      {true, true, true, 9, poczatek + ",0,\"\",\"\",\"|||" + koniec},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.repliki) + std::to_string(p.konto) + std::to_string(p.adres));
    TOpcjePrzelewu opcje;
    opcje.Repliki = p.repliki;
    opcje.KontoZeSklepu = p.konto;
    opcje.AdresZeSklepu = p.adres;
    EXPECT_EQ(Linia(dane, opcje, p.sklepId, ""), p.linia);
  }
  // Looking up shop 9, which has no entry, must not add one: the map still holds just -1 and 5.
  EXPECT_EQ(dane.size(), 2u);
}

TEST(ZbudujPrzelew, PayeeAndTitleInTheExportCodePage) {
  // One line, one code page: the title is converted like the names.
  TDaneOdbiorcy odbiorca;
  odbiorca.Nazwa = "Łódź";
  odbiorca.Kod = "90-001";
  odbiorca.Miasto = "Łódź";
  struct Przypadek {
    std::uint8_t cel;
    // The literals are split before "d" because a hex escape in C++ takes as many hex digits as
    // follow: "\xF3d" would be read as one character code.
    std::string lodz;
  } przypadki[] = {
      {0, "\xA3\xF3" "d\x9F"},
      {1, "\x9D\xA2" "d\xAB"},
      {2, "\x9C\xA2" "d\xA6"},
      {3, "Lodz"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.cel));
    TOpcjePrzelewu opcje;
    opcje.KodDocelowy = p.cel;
    // The same word stands in the payee name, the town and the title, so a part left unconverted
    // would differ from the others.
    EXPECT_EQ(Linia({}, opcje, -1, "Łódź/1", odbiorca),
              "110,20240315,100,,0,\"\",\"\",\"|||\",\"" + p.lodz + "|||90-001 " + p.lodz + "\",0,,\"" + p.lodz +
                  "/1|||" + kTail);
  }
}

TEST(ZbudujPrzelew, LinesAreCutAsTheFileHoldsTheirCharacters) {
  // Latin II spells … as "...": the name of 35 characters becomes 37, line 1
  // keeps 35 of them and line 2 starts with the rest.
  TDaneOdbiorcy odbiorca;
  odbiorca.Nazwa = std::string(34, 'N') + "…";
  odbiorca.NaPrzelewie2 = "Łódź";
  odbiorca.Ulica = "Polna 3";
  odbiorca.Kod = "90-001";
  odbiorca.Miasto = "Łódź";
  TOpcjePrzelewu opcje;
  opcje.KodDocelowy = 1;
  // The title in Latin II: Æ is written AE before the cut, the high quote ‟
  // as a double quote, which becomes an apostrophe.
  struct Przypadek {
    std::string tytul, pole;
  } przypadki[] = {
      {std::string(34, 'T') + "ÆX", std::string(34, 'T') + "A|EX||"},
      {"FV‟1/24", "FV'1/24|||"},
      {"KOR/1342/Gołębiewski", "KOR/1342/Go\x88\xA9" "biewski|||"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    EXPECT_EQ(Linia({}, opcje, -1, p.tytul, odbiorca),
              "110,20240315,100,,0,\"\",\"\",\"|||\",\"" + std::string(34, 'N') + ".|.. \x9D\xA2" "d\xAB|Polna 3|90-001 \x9D\xA2" "d\xAB\",0,,\"" +
                  p.pole + kTail);
  }
}

TEST(ZbudujPrzelew, AQuoteTheCodePageGivesAnAccountBecomesAnApostrophe) {
  // Windows-1250 has no high quote ‟: written as a double quote, cleaned.
  TDanePlatnikow dane;
  dane[-1].NumerBanku = "1";
  dane[-1].Konto = "F‟1";
  std::string tytul;
  TLinieOdbiorcy linie;
  // Order matters: quotes are replaced after the conversion, since the conversion itself can
  // produce one, and a double quote inside a field would end that field early. The payee's bank
  // number "2" goes to the unquoted field before the title.
  EXPECT_EQ(ZbudujPrzelew(dane, {}, EncodeDate(2024, 3, 15), -1, tytul, {}, "O‟2", "2", 100, linie),
            "110,20240315,100,1,0,\"F'1\",\"O'2\",\"|||\",\"||| \",0,2,\"|||" + kTail);
}

TEST(ZbudujPrzelew, AmountInWholeGrosze) {
  struct Przypadek {
    // The amount is already in grosze but is a floating value: 99.99L * 100 may land slightly
    // beside 9999, so it has to be rounded, not truncated. 1e9 must come out as plain digits,
    // without an exponent.
    Extended kwota;
    const char* tekst;
  } przypadki[] = {{1234.50L * 100, "123450"}, {99.99L * 100, "9999"}, {1, "1"}, {0, "0"}, {1e9L, "1000000000"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    std::string tytul;
    TLinieOdbiorcy linie;
    EXPECT_EQ(ZbudujPrzelew({}, {}, EncodeDate(2024, 1, 2), -1, tytul, {}, "", "", p.kwota, linie),
              std::string("110,20240102,") + p.tekst + ",,0,\"\",\"\",\"|||\",\"||| \",0,,\"|||" + kTail);
  }
}

TEST(ZbudujPrzelew, AnAmountBeyondTheFieldIsRefusedBeforeTheLine) {
  std::string tytul;
  TLinieOdbiorcy linie;
  // The limit itself still passes. The first 29 characters cover the prefix (13), the 15 digits of
  // the amount and the comma after it, which proves that the number ends there.
  EXPECT_EQ(ZbudujPrzelew({}, {}, EncodeDate(2024, 1, 2), -1, tytul, {}, "", "", MaksGroszyPrzelewu, linie)
                .substr(0, 29),
            "110,20240102,999999999999999,");
  // The limit plus one is the smallest value refused, and large negative amounts are refused too.
  // NaN needs its own row because comparisons with it are false, so a plain "greater than the
  // limit" test would let it pass.
  const Extended zaDuze[] = {1e110L, -1e110L, MaksGroszyPrzelewu + 1, 1e15L, std::numeric_limits<Extended>::infinity(),
                             std::numeric_limits<Extended>::quiet_NaN()};
  for (Extended kwota : zaDuze) {
    // A try block instead of EXPECT_THROW, because the message is checked as well.
    try {
      ZbudujPrzelew({}, {}, EncodeDate(2024, 1, 2), -1, tytul, {}, "", "", kwota, linie);
      ADD_FAILURE() << static_cast<double>(kwota);
    } catch (const Exception& e) {
      // rfind with position 0 looks at the start of the text only, so this is a "begins with"
      // test.
      EXPECT_EQ(std::string(e.what()).rfind("Kwota przelewu ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find("przekracza zakres pola kwoty w pliku banku."), std::string::npos);
    }
  }
}

// ------------------------------------------------------------ the file

class Przelewy : public trvtest::EksportTest {
protected:
  // The base fixture goes first: the insert needs its database and the paths below its temporary
  // folder.
  void SetUp() override {
    EksportTest::SetUp();
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Konto, Dostawca)"
        "  values (7, 'Przedsiębiorstwo Handlowo-Usługowe ABCDE', '', 'Oddział Kędzierzyn-Koźle Zachód',"
        "  'ul. Generała Władysława Andersa 123 lok. 45 klatka', '47-200', 'Kędzierzyn-Koźle',"
        "  '10901014 0000071219', 1);");
    // The payer data and the transfer line take their target page from separate options. Both are
    // set to 1 here, so that the whole line is in one page.
    opcje.KodDocelowy = 1;
    TOpcjePlatnikow platnicy;
    platnicy.KodDocelowy = 1;
    DodajDanePlatnika(dane, platnicy, -1, "Hurtownia \"Łódź\"", "Sp. z o.o.", "ul. Długa 1", "00-950", "Warszawa",
                      "PL61 1090 1014 0000 0712 1981 2874", true);
    // Paths are only set, not opened: the tests decide which file is open, and the closed-archive
    // and failing-write cases depend on that.
    eksport.SetPath(tmp.File("przelewy.pli"));
    archiwum.SetPath(tmp.File("przelewy_20240315_101500.pli"));
  }

  // The two transfers of the reference file.
  void ZapiszDwa(TMFile* plikArchiwum) {
    // The caller must have opened the export file; the archive may be null or closed.
    auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    kontrahent->Wczytaj(7);
    AnsiString konto, nrBanku;
    // The bank number comes back first and the account second, while ZapiszPrzelew takes the
    // account first. Both are strings, so a swap would still compile.
    RozbijKonto(kontrahent->GetKonto(), nrBanku, konto);
    // Set anew on each call, since ZapiszPrzelew leaves the laid-out title with its tail in this
    // variable.
    tytul = "FZ/24/125/ABC";
    ZapiszPrzelew(&eksport, plikArchiwum, dane, opcje, EncodeDate(2024, 3, 15), -1, tytul, DaneOdbiorcy(kontrahent.get()),
                  konto, nrBanku, 1234.50L * 100, linie);

    TDaneOdbiorcy piekarnia;
    // NaPrzelewie1 is filled in below and takes precedence, so this name must not reach the file.
    piekarnia.Nazwa = "Ignorowana";
    piekarnia.NaPrzelewie1 = "Piekarnia \"Pod Kłosem\"";
    piekarnia.Ulica = "Polna 3";
    piekarnia.Miasto = "Kłodzko";
    // 36 digits, one more than a line holds.
    AnsiString tytul2 = "123456789012345678901234567890123456";
    TLinieOdbiorcy linie2;
    // Shop 5 has no entry in the payer data, which holds just -1.
    ZapiszPrzelew(&eksport, plikArchiwum, dane, opcje, EncodeDate(2024, 12, 31), 5, tytul2, piekarnia,
                  "61109010140000071219812874", "10901014", 99.99L * 100, linie2);
  }

  TDanePlatnikow dane;
  TOpcjePrzelewu opcje;
  TMFile eksport, archiwum;
  // Members, not locals of ZapiszDwa, so that a test can look at what the first transfer wrote
  // back into them.
  AnsiString tytul;
  TLinieOdbiorcy linie;
};

TEST_F(Przelewy, ExportFileAndArchiveCopyMatchTheReference) {
  const std::string wzor = trvtest::ReadFile((trvtest::SourceDir() / "tests/export/data/przelewy_latin2.pli").string());
  eksport.Open();
  archiwum.Open();
  ZapiszDwa(&archiwum);
  eksport.Close();
  archiwum.Close();
  // A byte comparison, so code page, separators and line ends are all covered by the reference.
  EXPECT_EQ(trvtest::ReadFile(eksport.GetPath()), wzor);
  EXPECT_EQ(trvtest::ReadFile(archiwum.GetPath()), wzor);

  // The caller's title is left laid out; the payee's lines are the form's.
  EXPECT_EQ(tytul, "FZ/24/125/ABC|||" + kTail);
  EXPECT_EQ(linie.Linia1, "Przedsi\xA9" "biorstwo Handlowo-Us\x88" "ugowe ");
  EXPECT_EQ(linie.Linia4, " lok. 45 klatka 47-200 K\xA9" "dzierzyn-K");
}

TEST_F(Przelewy, EveryCodePageHoldsTheWholeLineAtItsWidths) {
  // Payer, payee and title full of Polish letters and signs the page lacks,
  // written and read back in the page: every byte is the page's, and every
  // part of the payee and the title fits its 35 characters.
  const std::string kTytul = "KOR/1342/Gołębiewski € „Żółć” " + std::string(20, 'x') + "ŹĆŃ…";
  struct Przypadek {
    std::uint8_t cel;
    std::string tytul;
  } przypadki[] = {
      {0, "KOR/1342/Gołębiewski € „Żółć” xxxxx|xxxxxxxxxxxxxxxŹĆŃ…||"},
      {1, "KOR/1342/Gołębiewski EUR 'Żółć' xxx|xxxxxxxxxxxxxxxxxŹĆŃ...||"},
      {2, "KOR/1342/Gołębiewski EUR 'Żółć' xxx|xxxxxxxxxxxxxxxxxŹĆŃ...||"},
      {3, "KOR/1342/Golebiewski EUR 'Zolc' xxx|xxxxxxxxxxxxxxxxxZCN...||"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(int(p.cel));
    const TMCodePage strona = static_cast<TMCodePage>(p.cel);
    TDanePlatnikow platnicy;
    TOpcjePlatnikow op;
    op.KodDocelowy = p.cel;
    DodajDanePlatnika(platnicy, op, -1, "Hurtownia „Łódź” €", "Sp. z o.o.", "ul. Długa 1", "00-950", "Warszawa",
                      "PL61 1090 1014 0000 0712 1981 2874", true);
    opcje.KodDocelowy = p.cel;
    auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    kontrahent->Wczytaj(7);
    AnsiString konto, nrBanku;
    RozbijKonto(kontrahent->GetKonto(), nrBanku, konto);
    const std::string sciezka = tmp.File("strona" + std::to_string(p.cel) + ".pli");
    TMFile plik;
    plik.SetPath(sciezka);
    plik.Open();
    AnsiString t = kTytul;
    ZapiszPrzelew(&plik, nullptr, platnicy, opcje, EncodeDate(2024, 3, 15), -1, t, DaneOdbiorcy(kontrahent.get()),
                  konto, nrBanku, 100, linie);
    plik.Close();

    const std::string bajty = trvtest::ReadFile(sciezka);
    const std::string tekst = CodePageToUtf8(bajty, strona);
    // Converting back to the same bytes shows that the page knows each of them; the absence of "?"
    // shows that no character was lost to a replacement sign.
    EXPECT_EQ(Utf8ToCodePage(tekst, strona), bajty);
    EXPECT_EQ(tekst.find('?'), std::string::npos) << tekst;
    EXPECT_NE(tekst.find(",\"" + p.tytul + kTail + "\r\n"), std::string::npos) << tekst;
    // Fields 5, 6 and 10 (payer, payee, title): four parts of at most 35.
    std::vector<std::string> pola;
    // Collects the quoted fields and skips the unquoted ones between them. It relies on no field
    // holding a double quote, which the replacement by apostrophes ensures.
    for (size_t i = 0; i < tekst.size();) {
      const size_t od = tekst.find('"', i);
      if (od == std::string::npos) break;
      const size_t doo = tekst.find('"', od + 1);
      pola.push_back(tekst.substr(od + 1, doo - od - 1));
      i = doo + 1;
    }
    // Guards the indexing below: among the quoted fields 0 and 1 are the accounts, 2 the payer, 3
    // the payee and 4 the title.
    ASSERT_GE(pola.size(), 5u);
    for (size_t n : {2u, 3u, 4u}) {
      // Starts with one empty part, so three separators give four parts even when the field is
      // just "|||".
      std::vector<std::string> czesci(1);
      for (char c : pola[n])
        if (c == '|')
          czesci.emplace_back();
        else
          czesci.back().push_back(c);
      EXPECT_EQ(czesci.size(), 4u) << pola[n];
      for (const auto& c : czesci) EXPECT_LE(vcl::utf8::Length(c), 35u) << c;
    }
  }
}

TEST_F(Przelewy, AClosedOrMissingArchiveIsLeftAlone) {
  const std::string wzor = trvtest::ReadFile((trvtest::SourceDir() / "tests/export/data/przelewy_latin2.pli").string());
  eksport.Open();
  // The archive object has a path but was not opened; the second call passes none. The export must
  // get both pairs of lines, and no archive file may appear on disk.
  ZapiszDwa(&archiwum);
  ZapiszDwa(nullptr);
  eksport.Close();
  EXPECT_EQ(trvtest::ReadFile(eksport.GetPath()), wzor + wzor);
  EXPECT_FALSE(std::filesystem::exists(archiwum.GetPath()));
}

TEST_F(Przelewy, AnAmountBeyondTheFieldWritesNothing) {
  eksport.Open();
  archiwum.Open();
  AnsiString t = "FZ/24/125";
  // The amount is checked before anything is written. A refusal halfway could leave a broken line
  // in the export, or a line in one file and not the other.
  EXPECT_THROW(ZapiszPrzelew(&eksport, &archiwum, dane, opcje, EncodeDate(2024, 3, 15), -1, t, {}, "1", "2",
                             1e110L, linie),
               Exception);
  EXPECT_EQ(eksport.GetSize(), 0);
  EXPECT_EQ(archiwum.GetSize(), 0);
}

TEST_F(Przelewy, AFailingWriteRaises) {
  // The export file was never opened.
  EXPECT_THROW(ZapiszDwa(nullptr), EMFileError);
}

}  // namespace
