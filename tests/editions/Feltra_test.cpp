// The Feltra program's window: the BGZ ";" record byte by byte, whole runs
// through every modal window with the file named by the clock, the
// questions of "Powiadamiaj o łączeniu zobowiązań", and its options.
#include "export/Przebieg.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mthread.h"
#include "tests/editions/EdycjeTestSupport.h"
#include "tests/export/ObceZapisyTestSupport.h"
#include "tests/export/DzieckoTestSupport.h"
#include "tests/export/FolderPrzebieguTestSupport.h"
#include "tests/support/Potomek.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

// Checks the record builder by direct calls, then drives the export window over a test database. A
// run test prepares the database, starts the window, picks the supplier, marks documents, exports,
// and then compares three results: the message boxes, the bytes in the exchange and archive
// folders, and the payments stored. The fixture carries the shared state: okno, script, dbPath,
// wymiana and archiwum. Answers have to be queued on script before the call that raises the
// question, and tests that open a second window delete okno first. The last tests kill a run in a
// child process and let a later start finish it.
const char* const Zakonczono = "Eksport zobowiązań zakończono";

// ---------------------------------------------------------------- the record

TEST(RekordBGZ, FieldsAreCutCleanedAndConverted) {
  // Exactly 50 characters. The first 35 end at "Przy", so the remaining " Placu Numer 12" (15
  // characters) has to move into the next field.
  const std::string ulica50 = "Ulica Bardzo Dluga Nazwa Ulicy Przy Placu Numer 12";
  struct Przypadek {
    const char* nazwa;
    // When the third member is filled it replaces the second as the payee's name: "Hurt" gives way
    // to "Hurtownia Przelewowa" in the third case.
    feltra::TOdbiorcaBGZ odbiorca;
    std::string konto, tytul;
    // Whole grosze, not złote: 123450 becomes "1234,50", 5 becomes "0,05" and -1 becomes "-0,01".
    Extended kwota;
    // The fields are short name, account, payee, street, postal code with city, overflow, title
    // and amount. Street and city stay apart while the street fits 35 characters. A longer one is
    // joined to the code and city by a space and the whole is cut every 35, so field five of the
    // third case is " Placu Numer 12 05-520 Konstancin-J" and field six takes the rest. In the
    // last case the short name is cut to 50 characters, losing "Ł", and the payee to 35, losing
    // "ę". The empty postal code still leaves its space before the city.
    std::string rekord;
  } przypadki[] = {
      {"AmountWithDecimalComma",
       {"NOWAK", "Hurtownia Nowak", "", "Polna 1", "00-950", "Warszawa"},
       "95102010260000050201234567",
       "FA/1",
       123450,
       "NOWAK;95102010260000050201234567;Hurtownia Nowak;Polna 1;00-950 Warszawa;;FA/1;1234,50"},
      {"SemicolonsQuotesAndLineBreaksCannotEndAField",
       {"A;B \"C\"", "Nazwa\r\n;1", "", "Ul;ica", "00-001", "Mi\"asto"},
       "12;34",
       "FA \"1\";2",
       5,
       "A,B 'C';12,34;Nazwa  ,1;Ul,ica;00-001 Mi'asto;;FA '1',2;0,05"},
      {"LongStreetAndCityFillFieldsFourToSix",
       {"KONST", "Hurt", "Hurtownia Przelewowa", ulica50, "05-520", "Konstancin-Jeziorna Wielkopolska"},
       "",
       "T",
       100,
       "KONST;;Hurtownia Przelewowa;Ulica Bardzo Dluga Nazwa Ulicy Przy; Placu Numer 12 05-520 Konstancin-J;"
       "eziorna Wielkopolska;T;1,00"},
      // The title in the record's code page too.
      {"NamesAndTitleInLatinII",
       {std::string(49, 'S') + "ŻŁ", std::string(34, 'N') + "ąę", "", "Łąkowa 1", "", "Łódź"},
       "",
       "Zażółć",
       -1,
       std::string(49, 'S') + "\xbd;;" + std::string(34, 'N') + "\xa5;\x9d\xa5kowa 1; \x9d\xa2" "d\xab;;Za\xbe\xa2\x88\x86;-0,01"},
  };
  // Semicolons become commas, double quotes become apostrophes, and CR and LF each become one
  // space, which is why "Nazwa\r\n;1" comes out with two spaces before its comma. The account goes
  // through the same replacement.
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    // The last two arguments are the source and target code pages. With target 1 a Polish letter
    // takes one byte, so the widths hold for the bytes written as well as for the characters.
    EXPECT_EQ(feltra::ZbudujRekordBGZ(p.odbiorca, p.konto, p.tytul, p.kwota, 0, 1), p.rekord);
  }
}

TEST(RekordBGZ, HelpersOfTheBaseForm) {
  AnsiString t = "a;b;c";
  pelt1::TFPeltBase::OczyscSrednik(t);
  EXPECT_EQ(t, "a,b,c");
  // Only the first point turns into a comma. An amount has just one, so this is enough for it.
  t = "1.2.3";
  pelt1::TFPeltBase::PrzecinekDziesietny(t);
  EXPECT_EQ(t, "1,2.3");
  EXPECT_EQ(pelt1::KwotaZGroszy(123450), "1234.50");
  EXPECT_EQ(pelt1::KwotaZGroszy(-5), "-0.05");
  EXPECT_EQ(pelt1::KwotaZGroszy(0), "0.00");
  // Fifteen nines must keep every digit: thirteen before the point and two after it.
  EXPECT_EQ(pelt1::KwotaZGroszy(-999999999999999.0L), "-9999999999999.99");
  // An amount far too long for a record has to raise an exception rather than come back as
  // shortened text.
  EXPECT_THROW(pelt1::KwotaZGroszy(1e110L), Exception);
}

// ---------------------------------------------------------------- runs

class Feltra : public EdycjaTest {
protected:
  // The quotes in the name and the semicolon in the short name are deliberate: the expected lines
  // show them as apostrophes and a comma. The account is stored with spaces and must reach the
  // file as bare digits.
  void Dostawcy(TTRVBazaDanych& b) {
    Firma(b);
    Dostawca(b, 101, "Hurtownia \"Nowak\"", "", "NOWAK;SKLEP", "Polna 1", "00-950", "Warszawa",
             "95 1020 1026 0000 0502 0123 4567");
  }
};

TEST_F(Feltra, OneByOneNamesTheFileByTheClockAndAsksNothingAboutTheFirmAccount) {
  // This moment yields the name BGZ_241205_093012.csv: year, month and day with two digits each,
  // then hour, minute and second.
  Zegar(2024, 12, 5, 9, 30, 12);
  Przygotuj([this](TTRVBazaDanych& b) {
    Dostawcy(b);
    // With the firm's account empty, the single message expected after the run proves that nothing
    // asked about it.
    b.ExecSQL("update Konfig set ParWartosc = '' where ParGrupa = 'Firma' and ParNazwa = 'Konto'");
    // Amounts to pay are stored negative and written positive: -1234.5 gives "1234,50".
    Dokument(b, 11, 101, "FA/\"1\"", 31, -1234.5);
    Dokument(b, 12, 101, "FA/2", 31, -10);
  });
  auto* f = Start<feltra::TFrmMain>();
  // Exceptions and boxes left by the start are dropped here, so the later comparison of texts sees
  // the run alone.
  TakeExceptions();
  script.boxes.clear();
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Systemu Feltra");
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "BGZ_YYMMDD_hhmmss.csv");
  EXPECT_TRUE(f->CBPowiadomLaczZob->GetChecked());
  // Unticked, each invoice gets its own line and its own payment; hence two lines and two payments
  // below.
  f->CBLaczZobowDostawcy->SetChecked(false);
  Dostawca(101);
  Oznacz({11, 12});
  Kwoty(2);
  EksportDoKonca(f, "BGZ_241205_093012.csv");
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].FileName, wymiana + "/BGZ_241205_093012.csv") << "expanded before the dialog";
  const std::string plik =
      "NOWAK,SKLEP;95102010260000050201234567;Hurtownia 'Nowak';Polna 1;00-950 Warszawa;;FA/'1';1234,50\r\n"
      "NOWAK,SKLEP;95102010260000050201234567;Hurtownia 'Nowak';Polna 1;00-950 Warszawa;;FA/2;10,00\r\n";
  EXPECT_EQ(ReadFile(wymiana + "/BGZ_241205_093012.csv"), plik);
  EXPECT_EQ(Pliki(archiwum), std::vector<std::string>{"BGZ_241205_093012.csv"});
  EXPECT_EQ(ReadFile(archiwum + "/BGZ_241205_093012.csv"), plik);
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "BGZ_YYMMDD_hhmmss.csv") << "with an archive the template stays";
  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 2u);
  // The settlement text keeps the invoice number's double quotes. Only the bank file has them
  // replaced by apostrophes.
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w Feltra, dokument nr.: FA/\"1\"");
  EXPECT_EQ(Pole(p[0], "FormaPlat"), "1");
  EXPECT_EQ(Pole(p[0], "Opcja2"), "1");
}

// A stop, a database error and a kill in the middle of a one-by-one run of
// two documents: the ".csv" file ends up holding the first document's
// record, the only one settled, as the uninterrupted run writes it.
TEST_F(Feltra, AStopAnErrorOrAKillAfterTheFirstSettlementLeavesExactlyItsRecord) {
  namespace fs = std::filesystem;
  const std::string pierwszy =
      "NOWAK,SKLEP;95102010260000050201234567;Hurtownia 'Nowak';Polna 1;00-950 Warszawa;;FA/1;1234,50\r\n";
  enum Sposob { Przerwij, Blad, Zabicie };
  int numer = 0;
  for (Sposob sposob : {Przerwij, Blad, Zabicie}) {
    SCOPED_TRACE(static_cast<int>(sposob));
    // The window goes before the folder and database paths change, so no window of the previous
    // pass works on the new ones.
    delete okno;
    okno = nullptr;
    script.Clear();
    archiwum = NowyFolderPrzebiegu(tmp.Path(), ++numer, dbPath, wymiana);
    Zegar(2024, 12, 5, 9, 30, 12);
    // In the error pass the trigger counts the payments already stored. The first insert finds 0
    // and passes, the second finds 1 and is aborted, so exactly one invoice is settled.
    Przygotuj([&](TTRVBazaDanych& b) {
      Dostawcy(b);
      Dokument(b, 11, 101, "FA/1", 31, -1234.5);
      Dokument(b, 12, 101, "FA/2", 31, -10);
      // The second payment document cannot be written.
      if (sposob == Blad)
        b.ExecSQLSkrypt("create trigger Awaria before insert on Dok when new.TypDok = 51 and"
                  " (select count(*) from Dok where TypDok = 51) >= 1 begin select raise(abort, 'awaria'); end");
    });
    auto* f = Start<feltra::TFrmMain>();
    f->CBLaczZobowDostawcy->SetChecked(false);
    std::map<std::string, std::string> zrzut;
    // The hook is called at points throughout the run and acts only at the first settlement. For
    // the kill it does not end anything: it copies the database and both folders as they are at
    // that moment, and the run goes on to its normal end.
    PunktPrzebiegu = [&](TPunktPrzebiegu p, int i) {
      if (p != TPunktPrzebiegu::Rozliczenie || i != 1) return;
      if (sposob == Przerwij) NacisnijPrzerwij();
      // SQLite may hold committed changes in the "-wal" file that are not yet in the main one, so
      // the main file alone could miss the first settlement.
      if (sposob == Zabicie)
        for (const std::string& sciezka : {dbPath, dbPath + "-wal"})
          if (fs::exists(sciezka)) zrzut[sciezka] = ReadFile(sciezka);
      if (sposob == Zabicie)
        for (const std::string& k : {wymiana, archiwum})
          for (const auto& e : fs::directory_iterator(k)) zrzut[e.path().string()] = ReadFile(e.path().string());
    };
    Dostawca(101);
    Oznacz({11, 12});
    Kwoty(2);
    script.AnswerBox(IDOK);
    Eksport(f, "BGZ_241205_093012.csv");
    // The hook captures this pass's local variables by reference and must not outlive them.
    PunktPrzebiegu = nullptr;
    script.VerifyAllUsed();
    if (sposob == Zabicie) {
      // The program is gone at that point; its next start finishes the file.
      EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
      delete okno;
      okno = nullptr;
      fs::remove_all(wymiana);
      fs::remove_all(archiwum);
      // These files belong to the completed run. Left beside the restored database, they would not
      // match it.
      for (const std::string& sciezka : {dbPath + "-wal", dbPath + "-shm"}) fs::remove(sciezka);
      // Putting the copies back recreates the state of the kill: one settled invoice, the run's
      // record and its temporary file.
      for (const auto& [sciezka, tresc] : zrzut) {
        fs::create_directories(fs::path(sciezka).parent_path());
        WriteFile(sciezka, tresc);
      }
      // The run's record names its temporary file beside the export file.
      const fs::path tymczasowa(Wartosc("select PlikTymczasowy from EksportPrzebieg"));
      EXPECT_EQ(tymczasowa.parent_path(), fs::path(wymiana));
      ASSERT_TRUE(fs::exists(tymczasowa));
      script.Clear();
      // Yes to the question at the start lets the new window complete the interrupted file.
      script.AnswerBox(IDYES);
      Otworz<feltra::TFrmMain>();
      script.VerifyAllUsed();
      ASSERT_EQ(Teksty().size(), 1u);
      EXPECT_NE(Teksty()[0].find("Plik: " + wymiana +
                                 "/BGZ_241205_093012.csv\r\nPrzelewy rozliczonych dokumentów: 1, rozliczone dokumenty: 1."),
                std::string::npos)
          << Teksty()[0];
    } else {
      ASSERT_EQ(Teksty().size(), 1u);
      // The comparison stops before the part about the archive copy. If that part is absent, find
      // returns npos and the whole text is compared.
      EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")),
                "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " + wymiana +
                    "/BGZ_241205_093012.csv (przelewów: 1, dokumentów: 1).");
      // The database error surfaces as one exception; a stop by the user raises none.
      EXPECT_EQ(TakeExceptions().size(), sposob == Blad ? 1u : 0u);
    }
    if (sposob == Zabicie) {
      // The killed program wrote no list; its file stands alone.
      EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{"BGZ_241205_093012.csv"});
    } else {
      // The list tells the file's one transfer, not the unsettled FA/2.
      EXPECT_EQ(Pliki(wymiana), (std::vector<std::string>{"BGZ_241205_093012.csv", "lista.txt"}));
      const std::string lista = ReadFile(wymiana + "/lista.txt");
      EXPECT_NE(lista.find("FA/1\t1234.50\r\nRazem\t\t1234.50\r\n"), std::string::npos) << lista;
      EXPECT_EQ(lista.find("FA/2"), std::string::npos) << lista;
    }
    // The three ways of ending must agree to the byte, in the exchange folder and in the archive.
    EXPECT_EQ(ReadFile(wymiana + "/BGZ_241205_093012.csv"), pierwszy);
    EXPECT_EQ(ReadFile(archiwum + "/BGZ_241205_093012.csv"), pierwszy);
    EXPECT_EQ(Platnosci().size(), 1u);
    // A record left here would make the next start ask about the run again.
    EXPECT_EQ(Wartosc("select count(*) from EksportPrzebieg"), "0");
  }
}

// A fixed file name gives the archive copy the same name at every run: a
// run stopped before anything is settled leaves the earlier copy as it was,
// and a run that ends well replaces it.
TEST_F(Feltra, AStoppedRunLeavesTheEarlierArchiveCopyOfTheSameName) {
  namespace fs = std::filesystem;
  Przygotuj([this](TTRVBazaDanych& b) {
    Dostawcy(b);
    Dokument(b, 11, 101, "FA/1", 31, -1234.5);
    // The first settlement fails: the run settles nothing.
    b.ExecSQLSkrypt("create trigger Awaria before insert on Dok when new.TypDok = 51"
                    " begin select raise(abort, 'awaria'); end");
  });
  auto* f = Start<feltra::TFrmMain>();
  f->CBLaczZobowDostawcy->SetChecked(false);
  // The name has no date or time pattern, so nothing in it varies between runs.
  f->EdPlikEksportu->SetText("BGZ.csv");
  fs::create_directories(archiwum);
  // Contents no export could produce, so any overwriting shows.
  WriteFile(archiwum + "/BGZ.csv", "poprzednia kopia\r\n");
  Dostawca(101);
  Oznacz({11});
  Kwoty(1);
  Eksport(f, "BGZ.csv");
  script.VerifyAllUsed();
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_TRUE(Platnosci().empty());
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{}) << "no file of the stopped run";
  EXPECT_EQ(Pliki(archiwum), std::vector<std::string>{"BGZ.csv"});
  EXPECT_EQ(ReadFile(archiwum + "/BGZ.csv"), "poprzednia kopia\r\n");

  // The same window runs again once the trigger is gone; the invoice is still unsettled and can be
  // marked a second time.
  Przygotuj([](TTRVBazaDanych& b) { b.ExecSQLSkrypt("drop trigger Awaria"); });
  script.Clear();
  Dostawca(101);
  Oznacz({11});
  Kwoty(1);
  EksportDoKonca(f, "BGZ.csv");
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_EQ(Pliki(archiwum), std::vector<std::string>{"BGZ.csv"});
  EXPECT_EQ(ReadFile(archiwum + "/BGZ.csv"), ReadFile(wymiana + "/BGZ.csv"));
  EXPECT_NE(ReadFile(archiwum + "/BGZ.csv").find(";FA/1;1234,50\r\n"), std::string::npos);
}

// Twelve titles with eleven commas take 131 characters; a thirteenth would make 142. The amounts
// fall from 100 to 89 over the first line, so its total is 1200 - 66 = 1134. No to the second line
// leaves the other eight invoices unpaid but keeps the line already accepted.
TEST_F(Feltra, CombinedAsksBeforeEachFurtherLineAndStopsOnNo) {
  Zegar(2024, 12, 5, 9, 30, 12);
  Przygotuj([this](TTRVBazaDanych& b) {
    Dostawcy(b);
    // Twenty invoices with titles of 10 characters: 12 fit one line.
    for (int i = 0; i < 20; ++i) {
      char nr[16];
      std::snprintf(nr, sizeof nr, "FA/%07d", i);
      Dokument(b, 100 + i, 101, nr, 31, -(100.0 - i));
    }
  });
  auto* f = Start<feltra::TFrmMain>();
  // Without an archive folder the edit box ends up with the expanded name, unlike the one-by-one
  // run above, where the pattern stays.
  f->EdKatalogArchiwum->SetText("");
  Dostawca(101);
  std::set<int> wszystkie;
  for (int i = 0; i < 20; ++i) wszystkie.insert(100 + i);
  Oznacz(wszystkie);
  Kwoty(20);
  script.AnswerBox(IDNO);  // Zapisać 2 linię rozliczenia?
  EksportDoKonca(f, "BGZ_241205_093012.csv");
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[0],
            "Opis kontrahenta: \r\n  Hurtownia \"Nowak\"\r\nprzekracza maksymalną ilość znaków\n\nZapisać 2 linię "
            "rozliczenia?");
  EXPECT_EQ(Teksty()[1], Zakonczono);
  // Only the first line went out, and only its invoices are settled.
  std::string tytul;
  Extended suma = 0;
  for (int i = 0; i < 12; ++i) {
    char nr[16];
    std::snprintf(nr, sizeof nr, "FA/%07d", i);
    tytul += (i ? "," : "") + std::string(nr);
    suma += 100 - i;
  }
  EXPECT_EQ(ReadFile(wymiana + "/BGZ_241205_093012.csv"),
            "NOWAK,SKLEP;95102010260000050201234567;Hurtownia 'Nowak';Polna 1;00-950 Warszawa;;" + tytul + ";" +
                std::to_string(static_cast<int>(suma)) + ",00\r\n");
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "BGZ_241205_093012.csv") << "without an archive the chosen name stays";
  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Rozliczenia(p[0]).size(), 12u);
}

// The group comes to 60 + 50 - 100 = 10. The question here precedes the first line, so No leaves
// the supplier with no transfer at all, and the file is not created.
TEST_F(Feltra, CombinedAsksBeforeACompensationGroupAndNoWritesNothingForTheContractor) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Dostawcy(b);
    Dokument(b, 11, 101, "FA/1", 31, -60);
    Dokument(b, 12, 101, "FA/2", 31, -50);
    Dokument(b, 13, 101, "KO/1", 32, 100);
  });
  auto* f = Start<feltra::TFrmMain>();
  Dostawca(101);
  Oznacz({11, 12, 13});
  Kwoty(3);
  script.AnswerBox(IDNO);  // Zpisać 1 linie rozliczenia?
  EksportDoKonca(f, "wynik.csv");
  ASSERT_EQ(Teksty().size(), 2u);
  EXPECT_EQ(Teksty()[0],
            "Opis kontrahenta: \r\n  Hurtownia \"Nowak\"\r\nprzekracza maksymalną ilość znaków\n\n Zpisać 1 linie "
            "rozliczenia?");
  // No transfer: no empty file under the name.
  EXPECT_EQ(Teksty()[1], "Nie wyeksportowano żadnego przelewu, plik eksportu " + wymiana + "/wynik.csv nie został zapisany.");
  EXPECT_FALSE(std::filesystem::exists(wymiana + "/wynik.csv"));
  EXPECT_TRUE(Platnosci().empty());

  // Unticked, the same run asks nothing and writes the group.
  script.Clear();
  f->CBPowiadomLaczZob->SetChecked(false);
  // The supplier and the documents are chosen afresh for the second run in the same window.
  Dostawca(101);
  Oznacz({11, 12, 13});
  Kwoty(3);
  EksportDoKonca(f, "wynik.csv");
  EXPECT_EQ(ReadFile(wymiana + "/wynik.csv"),
            "NOWAK,SKLEP;95102010260000050201234567;Hurtownia 'Nowak';Polna 1;00-950 Warszawa;;KO/1,FA/1,FA/2;10,00\r\n");
  ASSERT_EQ(Platnosci().size(), 1u);
  // The file puts the compensating document first, while the settlement text puts it last.
  EXPECT_EQ(Tekst(Platnosci()[0], 17), "Rozliczono w Feltra, dokument nr.: FA/1, FA/2, KO/1");
}

TEST_F(Feltra, OptionsRoundTripUnderFeltra) {
  auto* f = Start<feltra::TFrmMain>();
  f->CBPowiadomLaczZob->SetChecked(false);
  f->EdKatalogArchiwum->SetText("/srv/bgz");
  f->EdPlikEksportu->SetText("BGZ_stale");
  PressKey(f, VK_F2, TShiftState{ssAlt});
  Application->ProcessMessages();
  // Sorting by KonfigId gives the order in which the options were stored, so the test pins that
  // order as well as the names.
  const std::vector<std::string> klucze = Kolumna(
      "select ParNazwa from Konfig where ParGrupa = 'FELTRA' and ParNazwa not like 'FormyPlat%' order by KonfigId");
  EXPECT_EQ(klucze, (std::vector<std::string>{"ParArchiwumDir", "ParPowiadomLaczZob", "ParNazwaPliku", "ParEksportDir",
                                              "ParLaczZobowDostawcy", "ParRozliczWyslane", "ParKompensaty",
                                              "ParPolskieZnaki", "ParDataZDok", "ParDataZPrzelewu",
                                              "ParWPoluTrescSekB"}));
  EXPECT_EQ(Wartosc("select ParWartosc from Konfig where ParGrupa = 'FELTRA' and ParNazwa = 'ParPowiadomLaczZob'"),
            "0");
  // A new window has to read the options from the database; the old one would merely show what was
  // typed into it.
  delete okno;
  okno = nullptr;
  auto* g = Otworz<feltra::TFrmMain>();
  EXPECT_FALSE(g->CBPowiadomLaczZob->GetChecked());
  EXPECT_EQ(g->EdKatalogArchiwum->GetText(), "/srv/bgz");
  // A name stored without an extension comes back with ".pli" added.
  EXPECT_EQ(g->EdPlikEksportu->GetText(), "BGZ_stale.pli") << "the start-up is Dunmo's";
}

TEST_F(Feltra, TheMainWindowLooksFinished) {
  auto* f = Start<feltra::TFrmMain>();
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  NapisyMieszczaSie(f);
  EXPECT_GT(f->Panel2->GetTop(), f->PanKompensaty->GetTop());
  NadPaskiemPolecen(f->Panel1);
  // The picture is left in the working directory for viewing; no expectation depends on it.
  obraz.save(QString::fromStdString((std::filesystem::current_path() / "feltra_okno.png").string()));
}

// Half a grosz: the line and the settlement hold the same whole grosz.
TEST_F(Feltra, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  Zegar(2024, 12, 5, 9, 30, 12);
  Przygotuj([this](TTRVBazaDanych& b) {
    Dostawcy(b);
    // Each sample amount becomes an invoice of its own, negated because amounts to pay are stored
    // that way.
    for (const TPolGrosza& p : PolGrosza()) Dokument(b, p.id, 101, "FG/" + std::to_string(p.id), 31, -p.kwota);
  });
  auto* f = Start<feltra::TFrmMain>();
  // The amount is the last field, so the semicolon before it and the line end after it keep a
  // longer number from matching by accident.
  SprawdzPolGrosza(f, "BGZ_241205_093012.csv",
                   [](const TPolGrosza& p) { return ";" + std::string(p.zloteZPrzecinkiem) + "\r\n"; });
}

// The start trusts no other workstation's record and no file a record
// names outside its run.
TEST_F(Feltra, TheStartTellsAnotherWorkstationsRunAndRefusesARecordNamingOtherFiles) {
  Przygotuj([this](TTRVBazaDanych& b) { Dostawcy(b); });
  // The shared check knows no edition. It gets functions that change the database, read one value
  // and start this window, plus the settings group and a file path.
  ObceZapisyNaStarcie(
      script, [this](const std::string& sql) { Przygotuj([&](TTRVBazaDanych& b) { b.ExecSQL(sql); }); },
      [this](const std::string& sql) { return Wartosc(sql); }, [this] { Start<feltra::TFrmMain>(); }, "FELTRA", wymiana + "/Feltra.txt");
}

// ---------------------------------------------------------------- a run killed in its own process

// Two invoices of one supplier, one by one, under the fixed name "BGZ.csv".
class FeltraZabity : public Feltra {
protected:
  // A failed ASSERT leaves the test body early, but TearDown still runs, so the hook is cleared
  // here before the fixture is taken apart.
  void TearDown() override {
    PunktPrzebiegu = nullptr;
    Feltra::TearDown();
  }
  void Nowy() {
    delete okno;
    okno = nullptr;
    script.Clear();
    // A new number gives each call its own folder, so files of an earlier run in the same test
    // cannot be mistaken for the next one's.
    archiwum = NowyFolderPrzebiegu(tmp.Path(), ++numer, dbPath, wymiana);
    Przygotuj([this](TTRVBazaDanych& b) {
      Dostawcy(b);
      Dokument(b, 11, 101, "FA/1", 31, -1234.5);
      Dokument(b, 12, 101, "FA/2", 31, -10);
    });
  }
  feltra::TFrmMain* Okno() {
    auto* f = Start<feltra::TFrmMain>();
    f->CBLaczZobowDostawcy->SetChecked(false);
    f->EdPlikEksportu->SetText("BGZ.csv");
    return f;
  }
  // The run of the documents ids; the closing message answered OK.
  void Uruchom(feltra::TFrmMain* f, std::set<int> ids) {
    Dostawca(101);
    Oznacz(ids);
    Kwoty(static_cast<int>(ids.size()));
    EksportDoKonca(f, "BGZ.csv");
  }
  static std::map<std::string, std::string> Zawartosc(const std::string& katalog) { return trvtest::FolderContents(katalog); }
  int numer = 0;
};

// The child's side of the test below; skipped when run on its own.
TEST_F(FeltraZabity, RunInAChildProcess) {
  const auto z = ZlecenieRodzica();
  if (!z) GTEST_SKIP() << "started by the kill test";
  // The child works on the parent's database and folders, already filled there. Calling Nowy here
  // would build others, and the parent would find no trace of the run.
  dbPath = z->baza;
  wymiana = z->wymiana;
  archiwum = z->archiwum;
  Dostawca(101);
  Oznacz({11, 12});
  Kwoty(2);
  script.AnswerBox(IDOK);
  Eksport(Okno(), "BGZ.csv");
  // Reached only if the kill did not happen; the parent then sees a status other than SIGKILL.
  ZakonczDziecko(Teksty());
}

// A run killed after its first settlement, kept by No; a later run writes
// the same name for the other invoice. Yes then gives the killed run's file
// its name, keeps the later file under a dated name and the later archive
// copy whole: each invoice settled once, its record in one of the files.
TEST_F(FeltraZabity, AKilledRunFinishedAfterALaterRunKeepsTheLaterFile) {
  Nowy();
  Uruchom(Okno(), {11, 12});
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  const std::string calosc = ReadFile(wymiana + "/BGZ.csv");
  // The uninterrupted run supplies the reference: its first line, including the two bytes of the
  // line end, is what the killed run's file must hold.
  const std::string pierwsza = calosc.substr(0, calosc.find("\r\n") + 2);

  Nowy();
  delete okno;
  okno = nullptr;
  const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
  const int stan = UruchomDziecko("FeltraZabity.RunInAChildProcess",
                                  {TPunktPrzebiegu::Zapis, 2, false, dbPath, wymiana, archiwum}, dziennik);
  // Any other status means the child ended in a different way, and the rest would test nothing;
  // its log is printed instead.
  ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);

  // No at the start and before the run; the later run pays the other invoice.
  script.Clear();
  // One No has to be waiting when the window opens and a second when the run begins, so they are
  // queued separately.
  script.AnswerBox(IDNO);
  auto* f = Okno();
  script.AnswerBox(IDNO);
  Uruchom(f, {12});
  ASSERT_EQ(Teksty().back(), Zakonczono);
  const std::string plik = wymiana + "/BGZ.csv", pozniejszy = ReadFile(plik);
  EXPECT_EQ(pozniejszy.find(";FA/1;"), std::string::npos) << pozniejszy;
  // The archive as the later run left it, taken before the recovery can touch it.
  const auto kopie = Zawartosc(archiwum);

  delete okno;
  okno = nullptr;
  script.Clear();
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  Otworz<feltra::TFrmMain>();
  script.VerifyAllUsed();
  EXPECT_EQ(ReadFile(plik), pierwsza);
  std::string odsuniety;
  // The moved file's name continues with a date, whose year begins with 2.
  for (const auto& [nazwa, tresc] : Zawartosc(wymiana))
    if (nazwa.rfind("BGZ.csv.2", 0) == 0) odsuniety = wymiana + "/" + nazwa;
  ASSERT_FALSE(odsuniety.empty());
  EXPECT_EQ(ReadFile(odsuniety), pozniejszy);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_NE(script.boxes[1].Text.find("Plik, który był pod nazwą " + plik +
                                      ", nie pochodzi z tego eksportu; przeniesiono go do " + odsuniety + "."),
            std::string::npos)
      << script.boxes[1].Text;
  // Archive copies are compared by content because the recovery may give them other names. Names
  // with ".tmp" are left out, as a temporary file need not survive the recovery.
  std::multiset<std::string> tresci;
  for (const auto& [nazwa, tresc] : Zawartosc(archiwum)) tresci.insert(tresc);
  for (const auto& [nazwa, tresc] : kopie)
    if (nazwa.find(".tmp") == std::string::npos) {
      EXPECT_EQ(tresci.count(tresc), 1u) << nazwa << ": the later run's archive copy stays whole";
    }
  EXPECT_EQ(tresci.count(pierwsza), 1u) << "the killed run's archive copy";
  EXPECT_EQ(Platnosci().size(), 2u);
  // Two rows for two invoices: the recovery added no second settlement to the one made before the
  // kill.
  EXPECT_EQ(Wartosc("select count(*) from Rozlicza where RozliczanyDokId in (11, 12)"), "2");
  EXPECT_EQ(Wartosc("select count(*) from EksportPrzebieg"), "0");
}

}  // namespace
