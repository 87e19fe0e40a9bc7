// Jarvet's window on a real database: the first show, whole runs driven
// through the window's keys and the run's windows, the ".unl" file and the
// archive "minibank.arc" compared byte by byte with reference files, and the
// payment documents the runs leave.
#include "editions/jarvet/Fmain.h"

#include "contractors/Dtrvkont.h"

#include "export/Cpelt1Plik.h"
#include "qx7files/Mthread.h"
#include "tests/export/ZachowanyTestSupport.h"
#include "tests/export/PeltTestSupport.h"
#include "tests/export/ZabityTestSupport.h"
#include "tests/support/LimitRozmiaruPlikow.h"
#include "tests/support/OknaTestSupport.h"
#include "tools/Trvdemo.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// Text of the run's closing message. A finished run must show it as its last box; a run that was
// stopped, refused or failed must not.
const char* const Zakonczono = "Eksport zobowiązań zakończono";
// First line of the archive, ending in CRLF. The tests expect the archive to be exactly this line
// followed by the bytes of the export file, so a changed heading breaks the archive comparisons at
// once.
const std::string Naglowek = "### Archiwum danych eksportowanych do Minibanku\r\n";

// A window whose second line cannot be written.
class TFrmMainPelnyDysk : public jarvet::TFrmMain {
public:
  using jarvet::TFrmMain::TFrmMain;
  // Fails on the second call alone: the first goes to the real method and so would a third. A run
  // that ignored the failure and went on would therefore write another line, and the line count in
  // TylkoPierwszaLinia would show it.
  bool ZapiszPrzelew(TRekordMiniBank& rekord) override {
    if (++zapisy == 2) {
      // The run puts this text on the second line of the error it shows, after the name of the
      // file.
      BladZapisu = "Brak miejsca na dysku";
      return false;
    }
    return jarvet::TFrmMain::ZapiszPrzelew(rekord);
  }
  int zapisy = 0;
};

// A window whose person presses "Przerwij" right after the first line.
class TFrmMainPrzerwany : public jarvet::TFrmMain {
public:
  using jarvet::TFrmMain::TFrmMain;
  // ZapiszPrzelew is not given the progress window, so it is remembered here before the real run
  // starts. Both ways of exporting are overridden because the stop is tested in single and in
  // combined mode.
  void EksportujPojedynczo(TFmTRVProgress* o) override {
    okno = o;
    jarvet::TFrmMain::EksportujPojedynczo(o);
  }
  void EksportujLaczac(TFmTRVProgress* o) override {
    okno = o;
    jarvet::TFrmMain::EksportujLaczac(o);
  }
  bool ZapiszPrzelew(TRekordMiniBank& rekord) override {
    ++zapisy;
    // The line is written before the stop is asked for, and the real result is returned unchanged.
    // The run thus sees a successful write, settles its document and meets the stop only
    // afterwards.
    const bool wynik = jarvet::TFrmMain::ZapiszPrzelew(rekord);
    if (okno) okno->Thread->SetAlive(false);
    return wynik;
  }
  // Null until a run starts, so a line written outside a run asks for no stop.
  TFmTRVProgress* okno = nullptr;
  int zapisy = 0;
};

// Fixture for the window's tests. A test calls Start, picks a supplier, marks documents, queues
// the answers to the boxes it expects and then exports. Answers are used in the order they were
// queued, so they must follow the order of the questions.
class Jarvet : public PeltTest {
protected:
  // The firm (account 218 through the group "Firma"), warehouse 1, the
  // suppliers 77, 79 and 80 and their documents dated 1 March 2024.
  void Dane(TTRVBazaDanych& b, const std::string& kontoFirmy = "61 1090 1014 0000 0712 1981 2874") {
    UstawieniaFirmy(b, {{"Nazwa1", "Hurt-Pol Sp. z o.o."},
                        {"Ulica", "Główna 1"},
                        {"Kod", "00-001"},
                        {"Miasto", "Łódź"},
                        {"Konto", kontoFirmy}});
    TrzejDostawcy(b);
    // Arguments are the document, its supplier, its number, type, amount and days to payment.
    // Invoices (31) are negative and corrections (32) positive, so supplier 77 is owed 300 + 200 -
    // 100 = 400.00.
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
    Dokument(b, 102, 77, "FZ/102", 31, -200, 21);
    Dokument(b, 103, 77, "KFZ/7", 32, 100, 14);
    Dokument(b, 105, 79, "FB/5", 31, -50, 7);
    for (int i = 1; i <= 5; ++i)
      Dokument(b, 200 + i, 79, "FB/ŻÓŁW/2024/03/" + std::string(23, '0') + std::to_string(i), 31, -10, 7);
    Dokument(b, 301, 80, "FC/1", 31, -50, 7);
    // The correction is larger than the invoice: 50 - 80 = -30.00, which gives supplier 80 the
    // negative total that a combined run refuses.
    Dokument(b, 302, 80, "KFC/1", 32, 80, 7);
  }
  template <class T = jarvet::TFrmMain>
  T* Start(const std::string& kontoFirmy = "61 1090 1014 0000 0712 1981 2874") {
    Przygotuj([&](TTRVBazaDanych& b) { Dane(b, kontoFirmy); });
    T* f = Otworz<T>();
    EXPECT_TRUE(TakeExceptions().empty());
    // Set after opening, so that the export goes to the test's own folder whatever the window
    // loaded.
    f->EdKatalogWymiany->SetText(wymiana);
    return f;
  }
  std::string plik() const { return wymiana + "/Przelewy.unl"; }
  std::string archiwum() const { return wymiana + "/minibank.arc"; }
  // A run over the earlier file and archive, which the person agrees to
  // replace, that stops or fails with only FZ/101 settled: the question,
  // then what the run says of it and no end message.
  void EksportTylkoPierwszego(TCustomForm* f) {
    // Stored in a field because TylkoPierwszaLinia looks for the kept file after the run.
    zachowany = NazwaZachowanego(plik());
    script.AnswerBox(IDOK);  // replace the earlier file
    script.AnswerBox(IDOK);  // the run's message
    Eksport(f, plik());
    script.VerifyAllUsed();
    EXPECT_EQ(Teksty(), (std::vector<std::string>{
                            "Plik " + plik() + " już istnieje. Czy usunąć go?",
                            "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " +
                                plik() + " (przelewów: 1, dokumentów: 1).\r\nKopia archiwalna: " + archiwum() +
                                ".\r\nRozliczono dokumenty: FZ/101\r\nWcześniejszy plik " + plik() +
                                " zachowano pod nazwą " + zachowany + "; nie pochodzi z tego eksportu."}))
        << "no end message";
  }
  // Where the earlier file is kept.
  std::string zachowany;
  // After such a run: the file and the archive hold FZ/101's line alone, the
  // one settled.
  void TylkoPierwszaLinia() {
    const std::string zapisany = ReadFile(plik());
    EXPECT_EQ(std::count(zapisany.begin(), zapisany.end(), '\n'), 1);
    EXPECT_NE(zapisany.find("|FZ/101|"), std::string::npos) << zapisany;
    EXPECT_EQ(ReadFile(archiwum()), Naglowek + zapisany) << "the archive takes the settled line";
    // The list is exact: a temporary file left behind would fail here, and so would a kept copy of
    // the earlier archive, which is simply replaced.
    EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Przelewy.unl",
                                                        std::filesystem::path(zachowany).filename().string(),
                                                        "minibank.arc"}));
    EXPECT_EQ(ReadFile(zachowany), "poprzedni") << "the earlier file is kept";
    EXPECT_EQ(Platnosci().size(), 1u);
  }
  // The next case of a table on a fresh database and folder.
  void Nastepny(const std::string& baza) {
    // The window goes first, before the folder and the database it worked with are replaced.
    delete okno;
    okno = nullptr;
    fs::remove_all(wymiana);
    fs::create_directories(wymiana);
    dbPath = CreateTestDatabase(tmp.Path(), baza);
    // The next window is to open this new database, so the variable must be set before the next
    // Start.
    setenv("TRV_DB", dbPath.c_str(), 1);
    // Empties the recorded boxes, so that script.boxes[0] is again the first box of the next case.
    script.Clear();
    script.Install();
    PrzepuszczajPostep([](TFmTRVProgress*) { Sleep(1); });
  }
  // Reads a reference file from the source tree. The comparison is by bytes, so encoding and line
  // ends count too.
  static std::string Wzor(const std::string& nazwa) {
    return ReadFile((SourceDir() / "tests/jarvet/data" / nazwa).string());
  }
};

TEST_F(Jarvet, TheFirstShowSplitsTheFirmsAccountIntoTheRecord) {
  auto* f = Start();
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do systemu MiniBank");
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Przelewy.unl");
  EXPECT_EQ(f->SaveDialog->GetFilter(), "Pliki MiniBanku (Przelewy*.unl)|*.unl|Wszystkie pliki (*.*)|*");
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
  // The target code follows the item selected in the list of Polish character sets, 1 in both.
  EXPECT_EQ(f->KodDocelowy, 1);
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->CBPrzelew->GetChecked());
  for (TCheckBox* c : {f->CBGotowka, f->CBCzek, f->CBKarta, f->CBInna}) EXPECT_FALSE(c->GetChecked());
  EXPECT_TRUE(f->CBDataZDokumentu->GetChecked());
  // While the date comes from the document there is nothing to pick, so the date field is
  // disabled; the second pair below works the same way.
  EXPECT_FALSE(f->DateTimePicker->GetEnabled());
  EXPECT_TRUE(f->CBDataZPrzelewu->GetChecked());
  EXPECT_FALSE(f->DateTimePicker1->GetEnabled());
  // 61 1090 1014 0000 0712 1981 2874 is split into the bank number 10901014, the check digits as
  // PL61, and the remaining sixteen digits as twelve and four. These are fields 3 to 7 of the
  // record, the last of them empty.
  const std::vector<std::string> platnik{"10901014", "PL61", "000007121981", "2874", ""};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f->RekordMiniBank.Pole(3 + i), platnik[static_cast<size_t>(i)]) << 3 + i;
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(Jarvet, AStoredFileNameKeepsItsNamePartAndGetsTheExtension) {
  // Saved before Start, since the window reads its options while opening. The folder of the stored
  // path is dropped and ".unl" added because the name has no extension.
  Zapisz("JARVET", {{"ParNazwaPliku", "/stare/miejsce/Czerwiec"}});
  auto* f = Start();
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Czerwiec.unl");
}

TEST_F(Jarvet, TheChosenNameIsKeptAndTheArchiveStandsBesideIt) {
  auto* f = Start();
  WriteFile(archiwum(), Naglowek + "1,1,|stara linia|\r\n");
  script.AcceptFile(wymiana + "/Czerwiec");
  ASSERT_TRUE(f->OtworzPlikEksportu());
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Czerwiec") << "no extension is added";
  EXPECT_EQ(f->SciezkaPlikuEksportu, wymiana + "/Czerwiec");
  EXPECT_EQ(f->SciezkaArchiwum, archiwum());
  // The run writes under temporary names, so the old archive stays whole until the files are
  // finished.
  EXPECT_EQ(ReadFile(archiwum()), Naglowek + "1,1,|stara linia|\r\n") << "untouched while the run writes";
  // Closing comes before finishing: ZakonczPlikiEksportu(true) then puts the closed files in place
  // under their final names.
  f->ZamknijPlikEksportu();
  f->ZakonczPlikiEksportu(true);
  EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Czerwiec", "minibank.arc"}));
  // No transfer was written between opening and closing, so the file is empty and the archive has
  // its heading alone; the old line is gone.
  EXPECT_EQ(ReadFile(wymiana + "/Czerwiec"), "");
  EXPECT_EQ(ReadFile(archiwum()), Naglowek) << "a run's archive holds its header and its own lines";
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(Jarvet, AnArchiveThatCannotBeOpenedStopsBeforeTheRun) {
  auto* f = Start();
  // No byte may be written: the archive's header fails, after the export
  // file was created.
  script.AcceptFile(plik());
  script.AnswerBox(IDOK);
  LimitRozmiaruPlikow limit;
  // Set only now, so that preparing the database and opening the window are not limited. With a
  // limit of 0 an empty file can still be created, but its first byte cannot be written.
  ASSERT_NO_FATAL_FAILURE(limit.Ustaw(0));
  const bool otwarty = f->OtworzPlikEksportu();
  // Lifted before any check, because a failing check has to write its own output.
  limit.Zdejmij();
  EXPECT_FALSE(otwarty);
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Błąd otwarcia pliku " + wymiana +
                                               "/minibank.arc.\nPlik przekroczyłby rozmiar dozwolony w systemie."});
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{}) << "the export file and the archive's are removed again";
  // Both pointers are cleared even though only the archive failed, so nothing can go on writing to
  // a half-opened pair.
  EXPECT_EQ(f->PlikEksportu, nullptr);
  EXPECT_EQ(f->PlikArchiwum, nullptr);
}

TEST_F(Jarvet, AFirmsAccountWithoutTwentySixDigitsIsWarnedAboutAtTheStart) {
  // Queued before Start because the warning appears while the window is opening.
  script.AnswerBox(IDOK);
  // 25 digits, one short. The fields must then all stay empty: a partly split account would end up
  // in the transfers.
  auto* f = Start("61 1090 1014 0000 0712 1981 287");
  ASSERT_EQ(Teksty(), std::vector<std::string>{"Konto własne nie zawiera 26 cyfr (61 1090 1014 0000 0712 1981 287)."});
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  for (int i = 3; i <= 7; ++i) EXPECT_EQ(f->RekordMiniBank.Pole(i), "") << i;
}

TEST_F(Jarvet, SingleRunWritesTheFileAndTheArchiveAndSettlesEachDocument) {
  auto* f = Start();
  // The archive of an earlier run is replaced.
  WriteFile(archiwum(), Naglowek + "1,1,|stara linia|\r\n1,2,|stara linia|\r\n1,3,|stara linia|\r\n");
  // In single mode corrections are not offered, so 103 and 302 are missing from the list expected
  // below; each marked invoice gets its own line.
  f->CBLaczZobowDostawcy->SetChecked(false);
  WybierzDostawce(-1);
  // After the choice what is left of FB/5 is taken by Kwota12: open amount 0.00.
  OznaczIZmien({101, 102, 105, 201, 202, 203, 204, 205, 301}, {101, 105},
               "update Dok set Kwota12 = -50 where DokId = 105");
  EksportZakonczony(f, plik());

  EXPECT_EQ(ReadFile(plik()), Wzor("pojedynczo.unl"));
  EXPECT_EQ(ReadFile(archiwum()), Naglowek + Wzor("pojedynczo.unl"));
  EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Przelewy.unl", "minibank.arc"})) << "no temporary file stays";

  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "105"}));
  PolaPlatnosci(101, {{"TypDok", "51"}, {"FormaPlat", "1"}, {"Opcja2", "1"}, {"Zaplacono", "-300"}, {"Opcja1", "1"},
                      {"MagId", "1"}});
  // Dates are day numbers counted from 30 December 1899. 2024 is a leap year, so 28 February plus
  // 14 days is 13 March, day 45364.
  EXPECT_EQ(PolePlatnosci(101, "Data"), "45364") << "settled at its payment date, 28 February + 14 days";
  TekstyPlatnosci(101, {{17, "Rozliczono w MultiCash, dokument nr.: FZ/101"}, {18, "FZ/101"}, {1, "Hurtownia Żak"},
                        {2, "Spółka z o.o."}, {4, "Polna 1, 00-950 Warszawa"}});
  // The payment is also added to the document itself, with the document's sign.
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 101"), "-300");
  // 0.00 is written and settled with 0, which pays out.
  EXPECT_EQ(PolePlatnosci(105, "Zaplacono"), "0");
  EXPECT_EQ(PolePlatnosci(105, "Opcja1"), "1");
  EXPECT_EQ(Wczytaj("JARVET").Znajdz("ParLaczZobowDostawcy")->Wartosc, "0") << "the run saves the options";
}

TEST_F(Jarvet, CombinedRunSumsEachSupplierAndRefusesANegativeTotal) {
  auto* f = Start();
  WybierzDostawce(-1);
  const std::vector<int> wszystkie{101, 102, 103, 105, 201, 202, 203, 204, 205, 301, 302};
  // Everything listed is marked except 105, which must therefore be missing from the payments
  // below.
  Oznacz({wszystkie.begin(), wszystkie.end()}, {101, 102, 103, 201, 202, 203, 204, 205, 301, 302});
  // Młyn Kłos comes to 50 - 80 = -30.00. It is refused alone; the other two suppliers are still
  // written and settled.
  EksportZUjemnaSuma(f, plik(), "Młyn Kłos");
  EXPECT_TRUE(TakeExceptions().empty());
  // 300.00 + 200.00 - 100.00 under three numbers; five numbers of 40
  // characters stop growing at 140 (the fourth cut, the fifth left out).
  EXPECT_EQ(ReadFile(plik()), Wzor("laczone.unl"));
  EXPECT_EQ(ReadFile(archiwum()), Naglowek + Wzor("laczone.unl"));
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "102", "103", "201", "202", "203", "204", "205"}));
  // A correction is settled with its own positive sign: -300 - 200 + 100 = -400, which matches the
  // 400.00 in the file. Its Opcja1 is 0, where the invoices settled in the single run have 1.
  EXPECT_EQ(PolePlatnosci(103, "Zaplacono"), "100");
  EXPECT_EQ(PolePlatnosci(103, "Opcja1"), "0");
  EXPECT_EQ(PolePlatnosci(205, "Zaplacono"), "-10");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 301"), "0") << "a refused supplier is not settled";
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 302"), "0");
}

// Invoices and a correction that cancel out to the grosz.
TEST_F(Jarvet, ACombinedTotalThatCancelsOutToTheGroszIsWrittenAsZeroAndSettled) {
  auto* f = Start();
  // Added after the window opened; choosing the supplier below lists the new documents with the
  // old ones.
  Przygotuj([](TTRVBazaDanych& b) { ZeroWGroszach(b, 77, "FZ"); });
  WybierzDostawce(77);
  Oznacz({101, 102, 103, 121, 122, 123}, {121, 122, 123});
  script.AnswerBox(IDOK);
  Eksport(f, plik());
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  const std::string t = ReadFile(plik());
  // Zero is not a negative total, so the supplier is not refused. The commas on both sides make
  // "-0.00" fail as well.
  EXPECT_NE(t.find(",|FZ/121, FZ/122, KFZ/123|,0.00,|PLN|,"), std::string::npos) << t;
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1) << t;
  ZeroWGroszachRozliczone();
}

TEST_F(Jarvet, PayeeAccountQuestionWritesOnOkAndAbortsOnCancel) {
  struct Przypadek {
    const char* nazwa;
    std::string konto;
    int odpowiedz;
    std::string pytanie;
  } const przypadki[] = {
      {"short, OK", "89 1140 2004 0000 3502 1234 567", IDOK,
       "Konto kontrahenta:\rMłyn Kłos\rnie zawiera 26 cyfr (89 1140 2004 0000 3502 1234 567). Czy kontynować?"},
      {"empty, OK", "", IDOK, "Brak konta kontrahenta\rMłyn Kłos"},
      {"wrong check digits, Cancel", "88 1140 2004 0000 3502 1234 5678", IDCANCEL,
       "Konto kontrahenta:\rMłyn Kłos\rma błędne cyfry kontrolne (88 1140 2004 0000 3502 1234 5678). Czy "
       "kontynować?"},
      {"short, Cancel", "89 1140 2004 0000 3502 1234 567", IDCANCEL,
       "Konto kontrahenta:\rMłyn Kłos\rnie zawiera 26 cyfr (89 1140 2004 0000 3502 1234 567). Czy kontynować?"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    auto* f = Start();
    // Changed behind the open window, so the account is the one found in the database at the time
    // of the run.
    Sql("update Kontrahent set Konto = '" + p.konto + "' where KontrId = 80");
    f->CBLaczZobowDostawcy->SetChecked(false);
    WybierzDostawce(80);
    Oznacz({301}, {301});
    script.AnswerBox(p.odpowiedz);
    // After OK the run goes on to its end message, a second box. After Cancel there is none, and
    // an unused answer would fail VerifyAllUsed.
    if (p.odpowiedz == IDOK) script.AnswerBox(IDOK);
    Eksport(f, plik());
    script.VerifyAllUsed();
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_EQ(script.boxes[0].Text, p.pytanie);
    EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
    EXPECT_EQ(script.boxes[0].DefaultButton, IDCANCEL) << "going on is not the default";
    EXPECT_TRUE(TakeExceptions().empty()) << "a cancel is silent";
    if (p.odpowiedz == IDOK) {
      EXPECT_EQ(Teksty().back(), Zakonczono);
      // With empty payee fields and settled.
      EXPECT_EQ(ReadFile(plik()), Wzor("konto_brak.unl"));
      EXPECT_EQ(Platnosci(), std::vector<std::string>{"301"});
    } else {
      EXPECT_EQ(Teksty().size(), 1u) << "no end message";
      EXPECT_TRUE(PlikiWymiany().empty()) << "neither the file nor the archive nor a temporary file";
      EXPECT_TRUE(Platnosci().empty());
    }
    // The position in the table names the next database, trv0.db, trv1.db and so on, so that no
    // case meets documents settled by the one before.
    Nastepny(std::string("trv") + std::to_string(&p - przypadki) + ".db");
  }
}

TEST_F(Jarvet, TheFirmsAccountIsAskedAboutAndYesStopsTheRun) {
  // Here Yes stops the run, the opposite of the payee's question, where OK continues it.
  for (int odpowiedz : {IDYES, IDNO}) {
    SCOPED_TRACE(odpowiedz == IDYES ? "Yes" : "No");
    script.AnswerBox(IDOK);  // the warning at the start
    auto* f = Start("1090 1014");
    f->CBLaczZobowDostawcy->SetChecked(false);
    WybierzDostawce(77);
    Oznacz({101, 102}, {101});
    script.AnswerBox(odpowiedz);
    if (odpowiedz == IDNO) script.AnswerBox(IDOK);
    Eksport(f, plik());
    script.VerifyAllUsed();
    // Guards the index below: box 0 is the warning from opening, box 1 the question of the run.
    ASSERT_GE(Teksty().size(), 2u);
    EXPECT_EQ(Teksty()[1], "Nieprawidłowe konto firmy: 1090 1014\r\nCzy przerwać?");
    EXPECT_EQ(script.boxes[1].Caption, "Uwaga");
    if (odpowiedz == IDYES) {
      EXPECT_EQ(Teksty().size(), 2u) << "no end message";
      EXPECT_TRUE(PlikiWymiany().empty());
      EXPECT_TRUE(Platnosci().empty());
    } else {
      EXPECT_EQ(Teksty().back(), Zakonczono);
      EXPECT_EQ(Platnosci(), std::vector<std::string>{"101"});
      const std::string linia = ReadFile(plik());
      // 21 bytes: "1,1," is 4, five empty fields "||," are 15, and "|1" opens field 8. The first
      // five barred fields are the payer's.
      EXPECT_EQ(linia.substr(0, 21), "1,1,||,||,||,||,||,|1") << "the payer's fields stay empty";
    }
    Nastepny(odpowiedz == IDYES ? "a.db" : "b.db");
  }
}

TEST_F(Jarvet, ALineThatCannotBeWrittenEndsTheRunWithTheSettledTransfersInTheFile) {
  auto* f = Start<TFrmMainPelnyDysk>();
  WriteFile(plik(), "poprzedni");
  WriteFile(archiwum(), "poprzednie archiwum");
  f->CBLaczZobowDostawcy->SetChecked(false);
  WybierzDostawce(-1);
  // Two documents are marked in single mode, so two lines are due and the second meets the
  // failure.
  Oznacz({101, 102, 105, 201, 202, 203, 204, 205, 301}, {101, 102});
  EksportTylkoPierwszego(f);
  const std::vector<ShownException> bledy = TakeExceptions();
  // The failure is shown once as an exception, apart from the run's own message about what was
  // settled.
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Nie można zapisać przelewu do pliku Przelewy.unl.\nBrak miejsca na dysku");
  // The first line was written and settled before the second failed.
  TylkoPierwszaLinia();
}

namespace {

// Field nr (1 to 12) of a MiniBank line: the fields before the title hold no comma.
std::string Pole(const std::string& linia, int nr) {
  // Skips nr - 1 commas and takes the text up to the next one, bars included. For "1,2,|A|" and nr
  // 2, p moves to 2 and the result is "2". The line must have at least nr - 1 commas; for the last
  // field substr stops at the end of the line.
  size_t p = 0;
  for (int i = 1; i < nr; ++i) p = linia.find(',', p) + 1;
  return linia.substr(p, linia.find(',', p) - p);
}

}  // namespace

TEST_F(Jarvet, TheDemoRunOverAllSuppliersLeavesNothingToPayForTheSecondRun) {
  auto* f = OtworzDemo<jarvet::TFrmMain>();
  EXPECT_TRUE(script.boxes.empty()) << "the demo firm's account has 26 digits";
  // All suppliers, every transfer document shown marked with "*".
  const std::set<int> pokazane = EksportWszystkich(f, plik());
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());
  // The demo's unpaid transfer documents; 6 is paid, 7, 8 and 10 are paid otherwise.
  EXPECT_EQ(pokazane, DemoPrzelewy());

  // One line per supplier, numbered from 1; the names with their quotes and
  // Polish letters never break the barred fields.
  const std::string plikTekst = ReadFile(plik());
  const std::vector<std::string> linie = Linie(plikTekst);
  // Must stop the test on a mismatch, since kwoty is read with the same index.
  ASSERT_EQ(linie.size(), 4u);
  const std::vector<std::string> kwoty{"5158.67", "8500.39", "1992.60", "12863.17"};
  for (size_t i = 0; i < linie.size(); ++i) {
    SCOPED_TRACE(linie[i]);
    // 26 bars are 13 fields in bars. A quote or a bar in a name that broke a field would change
    // the count.
    EXPECT_EQ(std::count(linie[i].begin(), linie[i].end(), '|'), 26);
    EXPECT_EQ(Pole(linie[i], 2), std::to_string(i + 1));
    // Field 4 reads like "|PL61|", so the two characters from position 3 are the check digits.
    // Comparing with the first line also shows that each line has the same payer.
    EXPECT_EQ(Pole(linie[i], 4), "|PL" + Pole(linie[0], 4).substr(3, 2) + "|") << "the firm's check digits";
    // The amount stands bare in front of the currency.
    const size_t waluta = linie[i].find(",|PLN|,");
    ASSERT_NE(waluta, std::string::npos);
    const size_t kwota = linie[i].rfind(',', waluta - 1) + 1;
    EXPECT_EQ(linie[i].substr(kwota, waluta - kwota), kwoty[i]);
  }
  EXPECT_EQ(ReadFile(archiwum()), Naglowek + plikTekst);

  // Takes the text of the first run to check that a second one finds nothing left to pay.
  DemoRozliczoneWCalosci(f, plik(), plikTekst);
}

TEST_F(Jarvet, AStopAfterTheFirstLineWritesNothingMoreAndLeavesItsSettledLineInTheFile) {
  for (bool laczac : {false, true}) {
    SCOPED_TRACE(laczac ? "combined" : "single");
    auto* f = Start<TFrmMainPrzerwany>();
    WriteFile(plik(), "poprzedni");
    WriteFile(archiwum(), "poprzednie archiwum");
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    WybierzDostawce(-1);
    // The combined list also shows the corrections 103 and 302. The marked documents belong to two
    // suppliers, so a second line is due in both modes; two documents of one supplier would give a
    // single combined line and leave nothing to stop.
    Oznacz(laczac ? std::set<int>{101, 102, 103, 105, 201, 202, 203, 204, 205, 301, 302}
                  : std::set<int>{101, 102, 105, 201, 202, 203, 204, 205, 301},
           {101, 201});
    EksportTylkoPierwszego(f);
    EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
    // Read before Nastepny deletes the window.
    EXPECT_EQ(f->zapisy, 1) << "the stop is taken before the next line";
    // The written line's document was settled before the stop was taken.
    TylkoPierwszaLinia();
    Nastepny(laczac ? "c.db" : "d.db");
  }
}

TEST_F(Jarvet, AnAmountBeyondTheBanksFieldIsRefusedBeforeAnythingIsWritten) {
  auto* f = Start();
  script.AcceptFile(plik());
  ASSERT_TRUE(f->OtworzPlikEksportu());
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, f->Wykazy);
  k->Wczytaj(77);
  // The number must not move when a transfer is refused, or the next line would leave a gap in the
  // numbering.
  const int numer = f->NumerPrzelewu;
  // 1e13 zł is 1e15 grosz, which still fits a 64-bit integer, so it is the width of the field that
  // refuses it. 1e300 fits no such integer and must be refused before any conversion to whole
  // grosz.
  for (Extended kwota : {1e13L, 1e300L}) {
    try {
      f->ZapiszTransfer(k.get(), "FZ/1", kwota);
      ADD_FAILURE() << "written";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("przekracza zakres pola kwoty w pliku banku."), std::string::npos);
    }
  }
  EXPECT_EQ(f->NumerPrzelewu, numer) << "no number taken";
  // Closed but not finished, so both files are still under their temporary names. Neither holds a
  // transfer: the export file is empty and the archive has just its heading.
  f->ZamknijPlikEksportu();
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), "");
  EXPECT_EQ(ReadFile(NazwaTymczasowa(archiwum())), Naglowek);
}

TEST_F(Jarvet, TheWindowLooksFinished) {
  auto* f = Start();
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  SprawdzWyglad(f, f->Panel1);
  // The picture is left in the current folder for a person to look at; the checks themselves are
  // in SprawdzWyglad.
  EXPECT_TRUE(obraz.save(QString::fromStdString((fs::current_path() / "jarvet_okno.png").string())));
}

// Half a grosz: the record and the settlement hold the same whole grosz.
TEST_F(Jarvet, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  auto* f = Start();
  // MiniBank writes złoty with a point.
  SprawdzPolGrosza(f, plik(), 77, [](const TPolGrosza& p) { return p.zlote; });
}

// ---------------------------------------------------------------- a run killed in its own process

class JarvetZabity : public ZabityPelt<Jarvet, jarvet::TFrmMain> {
protected:
  // A small set of its own instead of Dane: three invoices of two suppliers. The run is repeated
  // for each point of killing, so every further document would add both points and time.
  void DaneZabicia(TTRVBazaDanych& b) override {
    UstawieniaFirmy(b, {{"Nazwa1", "Hurt-Pol Sp. z o.o."}, {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
    Dostawca(b, 77, "Hurtownia Żak", "Polna 1", "00-950", "Warszawa", "PKO BP", "95 1020 1026 0000 0502 0123 4567",
             "Hurtownia Żak", "Spółka z o.o.");
    Dostawca(b, 80, "Młyn Kłos", "Zbożowa 3", "62-800", "Kalisz", "", "89 1140 2004 0000 3502 1234 5678");
    Dokument(b, 10, 77, "FZ/10", 31, -100, 14);
    Dokument(b, 11, 77, "FZ/11", 31, -50, 14);
    Dokument(b, 13, 80, "FC/13", 31, -20.5, 7);
  }
  std::string NazwaPliku() const override { return "Przelewy.unl"; }
  // The export file has no heading, so k transfers are its first k lines.
  std::string Przytnij(const std::string& calosc, size_t k) const override { return PierwszeLinie(calosc, 0, k); }
  // The archive: its heading, then the same lines.
  std::string NazwaDrugiego() const override { return "minibank.arc"; }
  // One line more than the export file: after two transfers the file has two lines and the archive
  // three.
  std::string PrzytnijDrugi(const std::string& calosc, size_t k) const override {
    return PierwszeLinie(calosc, 1, k);
  }
};

// The child's side of the test below; skipped when run on its own.
TEST_F(JarvetZabity, RunInAChildProcess) { Dziecko(); }

TEST_F(JarvetZabity, AProcessKilledAtEveryWriteAndCommitIsFinishedAtItsNextStart) {
  // Names the test above as suite and test, for the child process to run. Renaming that test means
  // changing this text and the one in the next test.
  ZabijWKazdymPunkcie("JarvetZabity.RunInAChildProcess");
}

TEST_F(JarvetZabity, AnotherWorkstationsRunStaysForeignFilesStayAndALaterRunsFileIsKept) {
  StanowiskaIObcePliki("JarvetZabity.RunInAChildProcess");
}

}  // namespace
