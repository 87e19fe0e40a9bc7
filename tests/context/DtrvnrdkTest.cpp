// Document numbering: the format escapes, the counters of NumDok and NumMag,
// and two connections numbering one type at once.
#include "context/Dtrvnrdk.h"
#include "context/Dwykazy.h"
#include "devices/Dtrvkasa.h"
#include "controls/Cfgparam.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A document as the numbering reads it.
struct Dokument : TTRVDokumentNumerowany {
  // The defaults describe a new document of type 2 with opcja1 0, which is numbered under type 3.
  // A test that sets no type therefore works on the NumDok row with TypNumeru 3. The -1 values
  // stand for no warehouse and no till.
  std::int16_t typDok = 2;
  int opcja1 = 0;
  int formaPlat = 0;
  int magId = -1;
  int kasaId = -1;
  TDateTime data = EncodeDate(2024, 3, 5);
  AnsiString nrDok, numerReczny;
  bool nowy = true;

  std::int16_t GetTypDok() override { return typDok; }
  bool CzyOpakowaniaOdbiorcy() override { return opcja1 == 1; }
  // One field steers four answers: the packaging flag, this direction and two of the invoice kinds
  // below. With opcja1 = 2 the flag is false, the direction is 1 and both kinds are 2.
  std::int8_t GetKierunek() override { return opcja1 == 0 ? 0 : 1; }
  std::int8_t GetRodzajFakturyDostawcy() override { return 0; }
  std::int8_t GetRodzajFakturyOdbiorcy() override { return static_cast<std::int8_t>(opcja1); }
  std::int8_t GetRodzajFakturyWewn() override { return static_cast<std::int8_t>(opcja1); }
  bool CzyOpcja3Korekty() override { return false; }
  int GetFormaPlat() override { return formaPlat; }
  int GetMagId() override { return magId; }
  TDateTime GetData() override { return data; }
  int GetKasaId() override { return kasaId; }
  AnsiString GetNrDok() override { return nrDok; }
  AnsiString GetNumerReczny() override { return numerReczny; }
  bool CzyNowy() override { return nowy; }
};

// Fixture with two warehouses, the context module built over the test database and a record of the
// statements that succeeded. Numer() runs one numbering and leaves its three output values in the
// members, so a test can check the text first and the outputs after it.
class Numeracja : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    ZainstalujNumerKasy();
    // Several cases count rows for both warehouses, so adding a third here would change their
    // expected numbers.
    Natywnie("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'); insert into Magazyn (MagId, Nazwa) values (2, 'Drugi');");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    // The downcast is unchecked: the fixture depends on the test database running on a
    // TTRVPolaczenieSQLite connection.
    auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
    // The handler already installed is kept and called from the new one, so what it did before
    // goes on. The hook is set after the inserts and the module's creation, so their statements
    // are not in the record.
    auto dalej = polaczenie->OnOperacja;
    polaczenie->OnOperacja = [this, dalej](const std::string& sql, const std::string& blad) {
      // An empty error text means success; a failed statement is passed on to the earlier handler
      // but not recorded.
      if (blad.empty()) polecenia.push_back(sql);
      if (dalej) dalej(sql, blad);
    };
  }
  void TearDown() override {
    // The module was built over baza, so it has to go before the base class takes the database
    // down.
    wykazy.reset();
    DbTest::TearDown();
  }
  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }
  std::string Wartosc(const std::string& sql) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, sql);
    // No row and a NULL both come back as an empty string. A test expecting "0" therefore also
    // proves that the row exists.
    return q.GetIsEmpty() || q.GetField(0)->GetIsNull() ? std::string() : q.GetField(0)->GetAsString();
  }
  TDmTRVNumeryDokumentow* Numery() { return wykazy->GetNumeryDokumentow(); }
  AnsiString Numer(Dokument& dok) {
    zTekstem = false;
    // No expectation uses 99, so a later check of -1 or 0 shows that NadajNumer really wrote the
    // output.
    pozycja = szerokosc = 99;
    return Numery()->NadajNumer(&dok, zTekstem, pozycja, szerokosc);
  }
  bool Wyslano(const std::string& fragment) {
    for (const std::string& p : polecenia)
      if (p.find(fragment) != std::string::npos) return true;
    return false;
  }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::vector<std::string> polecenia;
  bool zTekstem = false;
  int pozycja = 0, szerokosc = 0;
};

// One row of the expansion table: the format with its inputs, then the expected text and the three
// expected output values.
struct Rozwiniecie {
  const char* format;
  const char* tekstReczny;
  int licznik, licznikMag, kasa;
  const char* wynik;
  bool zTekstem;
  int pozycja, szerokosc;
};

TEST_F(Numeracja, FormatEscapes) {
  // A digit before N, L or S is a minimum width: 7 under \4N gives 0007, while 123 under \2N stays
  // 123. \P prints nothing but reports its place and width. With \Z a typed text replaces the
  // whole result, and then no place is reported. Unknown escapes vanish together with their
  // letter, and a zero is no width, so A\0N leaves AN. A doubled backslash yields one backslash,
  // which makes the r after it plain text.
  const Rozwiniecie przypadki[] = {
      {R"(PZ/\r/\N)", "", 42, 1, -1, "PZ/24/42", false, -1, 0},
      {R"(\ZFD/\r/\N)", "", 7, 1, -1, "FD/24/7", true, -1, 0},
      {R"(\ZFD/\r/\N)", "  A-1 ", 7, 1, -1, "A-1", true, -1, 0},
      {R"(X/\5P/\r)", "", 1, 1, -1, "X//24", false, 2, 5},
      {R"(\ZX/\5P/\r)", "Y", 1, 1, -1, "Y", true, -1, 0},
      {R"(\4N|\2N|\3L|\L)", "", 7, 5, -1, "0007|07|005|5", false, -1, 0},
      {R"(\2N)", "", 123, 1, -1, "123", false, -1, 0},
      {R"(A\2DB)", "", 1, 1, -1, "AB", false, -1, 0},
      {R"(A\0N)", "", 1, 1, -1, "AN", false, -1, 0},
      {R"(\R-\M-\D \r)", "", 1, 1, -1, "2024-03-05 24", false, -1, 0},
      {R"(\k|\K|\q|\ąX)", "", 1, 1, -1, "|||X", false, -1, 0},
      {R"(K\k)", "", 1, 1, 12, "K12", false, -1, 0},
      {R"(A\\B\)", "", 1, 1, -1, R"(A\B)", false, -1, 0},
      {R"(KOR_PRT/\\r\M\D/\N)", "", 3, 1, -1, R"(KOR_PRT/\r0305/3)", false, -1, 0},
      {R"(F/\B/\N)", "  x y ", 9, 1, -1, "F/x y/9", true, -1, 0},
      {R"(F/\B/\N)", "", 9, 1, -1, "F//9", true, -1, 0},
      {"   ", "  typed ", 9, 1, -1, "typed", true, -1, 0},
      {"", "", 9, 1, -1, "", true, -1, 0},
      {R"(  ZAM/\S\2S/\N  )", "", 4, 1, -1, "ZAM/000/4", false, -1, 0},
  };
  for (const Rozwiniecie& p : przypadki) {
    // The outputs start from values the row does not expect, the flag inverted and both numbers at
    // 77, so a call that leaves one of them untouched fails.
    bool zTekstemRecznym = !p.zTekstem;
    int poz = 77, szer = 77;
    const AnsiString wynik = Numery()->RozwinFormat(p.format, zTekstemRecznym, p.licznik, p.licznikMag, p.kasa,
                                                    EncodeDate(2024, 3, 5), p.tekstReczny, poz, szer);
    EXPECT_EQ(wynik, p.wynik) << p.format;
    EXPECT_EQ(zTekstemRecznym, p.zTekstem) << p.format;
    EXPECT_EQ(poz, p.pozycja) << p.format;
    EXPECT_EQ(szer, p.szerokosc) << p.format;
  }
}

TEST_F(Numeracja, TheShopNumberComesFromTheChain) {
  // The shop number is limited by the size of the chain, so the size has to be at least 7 for the
  // 7 below to come through.
  wykazy->IloscSklepowWSieci = 20;
  wykazy->GetParam(220, true)->SetAsInteger(7);
  bool z;
  int poz, szer;
  // The same number is printed plain by \S and padded to three digits by \3S.
  EXPECT_EQ(Numery()->RozwinFormat(R"(S\S/\3S)", z, 1, 1, -1, EncodeDate(2024, 1, 1), "", poz, szer), "S7/007");
}

TEST_F(Numeracja, TheIdGoesIntoItsPlace) {
  // Position 2 lies after "X/", and 123 is padded to the width of 5, which gives 00123 between the
  // two slashes.
  EXPECT_EQ(WstawLicznikWNumer("X//24", 123, 2, 5), "X/00123/24");
  // The position counts letters, not bytes: Ż takes two bytes in UTF-8 and still counts as one. A
  // number longer than the width is written in full.
  EXPECT_EQ(WstawLicznikWNumer("Ż//24", 123456, 2, 5), "Ż/123456/24");
  // A position past the end appends the number, here 9 in a text of two letters.
  EXPECT_EQ(WstawLicznikWNumer("AB", 5, 9, 0), "AB5");
  // -1 is what RozwinFormat reports for a format without \P, and it leaves the text as it is.
  EXPECT_EQ(WstawLicznikWNumer("AB", 5, -1, 3), "AB");
}

TEST_F(Numeracja, TypesNamesAndDefaultFormats) {
  EXPECT_EQ(NazwaTypuNumeru(28), "Dokument Płatności");
  EXPECT_EQ(DomyslnyFormatNumeru(28), R"(PLAT/\r\M\D/\N)");
  EXPECT_EQ(DomyslnyFormatNumeru(80), R"(KOR_PRT/\\r\M\D/\N)");
  EXPECT_EQ(NazwaTypuNumeru(81), "Cennik dostawcy");
  // The types run from 0 to 81. A number beyond them gives an empty name or format, not an
  // exception.
  EXPECT_EQ(NazwaTypuNumeru(82), "");
  EXPECT_EQ(DomyslnyFormatNumeru(255), "");

  TMDataSet* ds = Numery()->DSNumery;
  // One record for each type from 0 to 81. The records do not follow the type numbers: 0 is
  // followed by 5, and 71 comes last.
  ASSERT_EQ(ds->GetCount(), 82);
  EXPECT_EQ(ds->GetPosition(), 0);
  EXPECT_EQ(ds->FieldByName("TypNumeru")->GetAsInteger(), 0);
  ds->SetPosition(1);
  EXPECT_EQ(ds->FieldByName("TypNumeru")->GetAsInteger(), 5);
  // The field holds the number but displays the name of the type.
  EXPECT_EQ(ds->FieldByName("TypNumeru")->GetDisplayText(), "Faktura VAT RR");
  EXPECT_EQ(ds->FieldByName("Format")->GetAsString(), R"(VATRR/\r/\N)");
  EXPECT_EQ(ds->FieldByName("Licznik")->GetAsInteger(), 0);
  ds->Last();
  EXPECT_EQ(ds->FieldByName("TypNumeru")->GetAsInteger(), 71);
}

TEST_F(Numeracja, NumberingTypeOfADocument) {
  struct Przypadek {
    std::int16_t typDok;
    int opcja1, formaPlat;
    int typ;  // -1: not numbered
  };
  // The options split some document types further. Type 51 gives 28 for formaPlat 1, 27 for opcja1
  // 1 and 26 when both are 0.
  const Przypadek przypadki[] = {
      {2, 0, 0, 3},   {4, 0, 0, 2},   {100, 0, 0, 71}, {1, 1, 0, 15}, {1, 0, 0, 14}, {15, 1, 0, 74}, {15, 0, 0, 73},
      {33, 2, 0, 44}, {33, 0, 0, 6},  {39, 4, 0, 75},  {39, 0, 0, 45}, {43, 1, 0, 60}, {51, 0, 1, 28}, {51, 1, 0, 27},
      {51, 0, 0, 26}, {54, 0, 0, 33}, {22, 0, 0, -1},  {999, 0, 0, -1}, {101, 0, 0, -1}, {0, 0, 0, -1},
  };
  for (const Przypadek& p : przypadki) {
    Dokument dok;
    dok.typDok = p.typDok;
    dok.opcja1 = p.opcja1;
    dok.formaPlat = p.formaPlat;
    // 255 is no expected type, so a match below shows that the function set it. For a type without
    // numbering just the returned false is checked, not the output.
    std::uint8_t typ = 255;
    EXPECT_EQ(TypNumeruDokumentu(typ, &dok), p.typ >= 0) << p.typDok;
    if (p.typ >= 0) {
      EXPECT_EQ(typ, p.typ) << p.typDok;
    }
  }
}

TEST_F(Numeracja, TheCounterRowGivesTheNextNumberAndKeepsIt) {
  Natywnie(R"(insert into NumDok (TypNumeru, Licznik, Format) values (3, 41, 'PZ/\r/\N'))");
  Dokument dok;
  dok.data = EncodeDate(2024, 6, 30);
  // The stored 41 is the last number given, so the document gets 42 and the row keeps 42.
  EXPECT_EQ(Numer(dok), "PZ/24/42");
  EXPECT_FALSE(zTekstem);
  EXPECT_EQ(pozycja, -1);
  EXPECT_EQ(szerokosc, 0);
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 3"), "42");
  // The call must not leave a transaction of its own open.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  // The second call goes on from the stored counter.
  EXPECT_EQ(Numer(dok), "PZ/24/43");
}

TEST_F(Numeracja, AMissingRowIsCreatedWithTheDefaultFormat) {
  Dokument dok;
  dok.typDok = 51;
  dok.formaPlat = 1;
  dok.magId = 2;
  dok.data = EncodeDate(2024, 3, 15);
  // Type 51 with formaPlat 1 is numbered under 28. Its default format prints year, month and day
  // without separators, then the counter, which starts at 1 in a new row.
  EXPECT_EQ(Numer(dok), "PLAT/240315/1");
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 28"), "1");
  EXPECT_EQ(Wartosc("select Format from NumDok where TypNumeru = 28"), R"(PLAT/\r\M\D/\N)");
  // Every warehouse gets its row; the document's warehouse counts.
  EXPECT_EQ(Wartosc("select count(*) from NumMag where TypNumeru = 28 and Format = ''"), "2");
  EXPECT_EQ(Wartosc("select Licznik from NumMag where TypNumeru = 28 and MagId = 2"), "1");
  EXPECT_EQ(Wartosc("select Licznik from NumMag where TypNumeru = 28 and MagId = 1"), "0");
  EXPECT_EQ(Numer(dok), "PLAT/240315/2");
}

// The type's row missing while its warehouse rows are there: the warehouse
// counter goes on from where it stands, it does not start again at 1.
TEST_F(Numeracja, AMissingTypeRowKeepsTheWarehouseCounters) {
  // The values are the type, the warehouse, the counter and the format.
  Natywnie("insert into NumMag values (3, 1, 50, '');");
  Dokument dok;
  dok.magId = 1;
  dok.data = EncodeDate(2024, 6, 30);
  // The two counters are independent: the new type row starts at 1 while the warehouse goes from
  // 50 to 51.
  EXPECT_EQ(Numer(dok), "PZ/24/1");
  EXPECT_EQ(Wartosc("select Licznik from NumMag where TypNumeru = 3 and MagId = 1"), "51");
  EXPECT_EQ(Wartosc("select Licznik from NumMag where TypNumeru = 3 and MagId = 2"), "0");
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 3"), "1");
}

TEST_F(Numeracja, AnUnnumberedTypeKeepsItsNumberOrTakesTheTypedOne) {
  Dokument dok;
  dok.typDok = 22;
  dok.nrDok = "REM 5";
  dok.numerReczny = "A-1";
  EXPECT_EQ(Numer(dok), "A-1");
  EXPECT_TRUE(zTekstem);
  EXPECT_EQ(pozycja, -1);
  // For a document that is not new the typed text is ignored and the number it has stays.
  dok.nowy = false;
  EXPECT_EQ(Numer(dok), "REM 5");
  dok.nowy = true;
  dok.typDok = 999;
  // A typed text of spaces counts as none, so the present number is kept.
  dok.numerReczny = "  ";
  EXPECT_EQ(Numer(dok), "REM 5");
  // Asking for a number of an unnumbered type must not create a counter row.
  EXPECT_EQ(Wartosc("select count(*) from NumDok"), "0");
}

TEST_F(Numeracja, TheWarehouseFormatStandsInForAnEmptyOne) {
  // A format of two spaces counts as empty, so the warehouse's own format is used. Both counters
  // still advance: \L prints 5 after 4, and \N prints 11 after 10.
  Natywnie("insert into NumDok values (3, 10, '  ');"
           R"(insert into NumMag values (3, 1, 4, 'M1/\L/\N');)");
  Dokument dok;
  dok.magId = 1;
  EXPECT_EQ(Numer(dok), "M1/5/11");
  EXPECT_FALSE(zTekstem);
  EXPECT_EQ(Wartosc("select Licznik from NumMag where TypNumeru = 3 and MagId = 1"), "5");
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 3"), "11");

  // Neither format: the typed text is the number. A warehouse without its
  // row gets the rows of every warehouse.
  dok.magId = 2;
  dok.numerReczny = "  R/7 ";
  EXPECT_EQ(Numer(dok), "R/7");
  EXPECT_TRUE(zTekstem);
  EXPECT_EQ(Wartosc("select Licznik from NumMag where TypNumeru = 3 and MagId = 2"), "1");
  dok.numerReczny = "";
  // With no format and nothing typed the number is empty.
  EXPECT_EQ(Numer(dok), "");
}

TEST_F(Numeracja, WithoutTableNumMagTheWarehouseCounterIsOne) {
  // A stored counter below zero does not go on to -4; the next number is 1.
  Natywnie("drop table NumMag;"
           R"(insert into NumDok values (3, -5, 'PZ/\L/\N');)");
  // The DROP above names the table itself, so it is cleared from the record before the statements
  // are counted.
  polecenia.clear();
  Dokument dok;
  dok.magId = 1;
  EXPECT_EQ(Numer(dok), "PZ/1/1");
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 3"), "1");
  EXPECT_FALSE(Numery()->CzyNumeracjaMagazynowa());
  EXPECT_TRUE(Numery()->CzyJestLicznik(3, 1));
  // Only the probe named the table, and its failure went to no log.
  int nazwane = 0;
  // Adds one for each recorded statement that names NumMag without beginning with the probe's
  // text.
  for (const std::string& p : polecenia)
    nazwane += p.find("NumMag") != std::string::npos && p.find("select min(TypNumeru) from NumMag") != 0;
  EXPECT_EQ(nazwane, 0) << ::testing::PrintToString(polecenia);
  EXPECT_EQ(baza->KontekstDump().find("BŁĄD"), std::string::npos);
}

TEST_F(Numeracja, TheTillNumberIsTheNumberOfTheDocumentsDevice) {
  // \k prints Numer, not KasaId: device 4 gives 40. A Numer of 0 is printed as 0, which differs
  // from the empty text for no device.
  Natywnie(R"(insert into NumDok values (31, 0, 'DF/\N/\k');)"
           "insert into Kasa (KasaId, MagId, Numer, Nazwa, Stanowisko) values (4, 1, 40, 'Kasa 4', 'KASA-01');"
           "insert into Kasa (KasaId, MagId, Numer, Nazwa, Rodzaj) values (5, 2, 0, 'Drukarka', 3);");
  // The cases share one counter row, so the middle number grows from 1 to 5 and their order
  // matters.
  const struct {
    int kasaId;
    const char* numer;
  } przypadki[] = {
      {4, "DF/1/40"},
      {5, "DF/2/0"},
      // No device, and a device that cannot be loaded: no till number.
      {-1, "DF/3/"},
      {9, "DF/4/"},
      // A parameter written by another program under a name the device's
      // configuration cannot take does not hide the number.
      {6, "DF/5/41"},
  };
  Natywnie("insert into Kasa (KasaId, MagId, Numer, Nazwa) values (6, 1, 41, 'Kasa 6');"
           "insert into KasPar (KasaId, ParNazwa, ParWartosc) values (6, 'Port COM', 'COM1');");
  for (const auto& p : przypadki) {
    Dokument dok;
    dok.typDok = 21;
    dok.kasaId = p.kasaId;
    EXPECT_EQ(Numer(dok), p.numer) << p.kasaId;
  }
}

TEST_F(Numeracja, InsideACallersTransactionTheCounterGoesWithIt) {
  Natywnie(R"(insert into NumDok values (3, 41, 'PZ/\N');)");
  Dokument dok;
  baza->StartTransakcji();
  EXPECT_EQ(Numer(dok), "PZ/42");
  // NadajNumer joins the caller's transaction and leaves it open. The rollback then takes the
  // counter back to 41, so 42 is free to be given again.
  EXPECT_TRUE(baza->GetCzyWTransakcji());
  baza->WycofTransakcji();
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 3"), "41");
}

TEST_F(Numeracja, TwoConnectionsNeverShareANumber) {
  Natywnie(R"(insert into NumDok values (3, 0, 'PZ/\N');)");
  // A second connection to the same database file with its own module, so the threads share no
  // connection object. The statement recorder hangs on the first connection, so just one thread
  // writes to it.
  auto baza2 = std::make_unique<TTRVBazaDanych>();
  ASSERT_TRUE(baza2->Polacz(dbPath, 0, "", "", false));
  auto wykazy2 = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza2.get(), nullptr);
  TDmTRVNumeryDokumentow* numery[] = {wykazy->GetNumeryDokumentow(), wykazy2->GetNumeryDokumentow()};
  constexpr int naWatek = 40;
  // Each thread fills its own vector, which is why no lock is needed here.
  std::vector<AnsiString> wyniki[2];
  std::vector<std::thread> watki;
  for (int w = 0; w < 2; ++w)
    watki.emplace_back([&, w] {
      Dokument dok;
      for (int i = 0; i < naWatek; ++i) {
        bool z;
        int poz, szer;
        // An exception that left the thread's function would end the whole test program, not just
        // fail this case.
        wyniki[w].push_back(numery[w]->NadajNumer(&dok, z, poz, szer));
      }
    });
  for (std::thread& t : watki) t.join();
  std::set<AnsiString> wszystkie(wyniki[0].begin(), wyniki[0].end());
  wszystkie.insert(wyniki[1].begin(), wyniki[1].end());
  // The set drops duplicates, so 80 entries mean 80 different numbers. The counter standing at 80
  // then shows that none was skipped.
  EXPECT_EQ(wszystkie.size(), 2u * naWatek);
  EXPECT_EQ(Wartosc("select Licznik from NumDok where TypNumeru = 3"), IntToStr(2 * naWatek));
  wykazy2.reset();
}

}  // namespace
