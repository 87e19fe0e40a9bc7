// The Hollin window on a real database: start-up, the own account, options
// under "Hollin", the Goniec record against bytes laid out by hand
// (Windows-1250), and whole runs driven through the window's keys with the
// table and the payment documents checked.
#include "editions/hollin/Fmain.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "exchange/print/Dtrvdruk.h"
#include "qx7print/Mprinter.h"
#include "tests/export/ZachowanyTestSupport.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/export/WydrukTestSupport.h"
#include "export/Cpelt1Plik.h"
#include "vcl/core/Utf8.h"
#include "tests/export/PeltTestSupport.h"
#include "tests/hollin/GoniecFormat.h"
#include "tests/export/ZabityTestSupport.h"
#include "tools/Trvdemo.h"

#include <QImage>

using namespace trvtest;
namespace fs = std::filesystem;
using hollin::TFrmMain;

namespace {

const char* const Zakonczono = "Eksport zobowiązań zakończono";
// Supplier 79's account of another length, asked about before its transfer.
const char* const KontoBis = "Nieprawidłowe konto kontrahenta:\r\nDostawca Bis\r\n1234 5678\r\nCzy wysyłać?";

// Fixture for the window's tests. Dane fills the database, Start opens the window on it, and
// Rekord77, Rekord79 and Tabela build the bytes a run should write, so a change in Dane must be
// matched in the two records.
class Hollin : public PeltTest {
protected:
  void SetUp() override {
    PeltTest::SetUp();
    // The table's date of creation.
    TDateTime dzien = EncodeDate(2024, 3, 1);
    // Tabela writes this day into every expected header as 24, 3, 1, so the two must change
    // together.
    SetClock([dzien] { return dzien + 0.4; });
  }

  // The firm, warehouses 1 and 2, supplier 77 with a long address and bank
  // name and an account typed with dashes, supplier 79 with a short address,
  // no transfer names and an account of another length.
  static void Dane(TTRVBazaDanych& b, bool konto = true) {
    // The account is typed with blanks around and inside it; the window is expected to hold it as
    // two digits, a blank and the other 24. Without konto the row is left out altogether.
    std::vector<std::pair<std::string, std::string>> firma{{"Nazwa1", "Hurt-Pol Sp. z o.o."}, {"Miasto", "Łódź"}};
    if (konto) firma.push_back({"Konto", " 61 1090 1014 0000 0712 1981 2874 "});
    UstawieniaFirmy(b, firma);
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (2, 'Drugi')");
    Dostawca(b, 77, "Hurtownia Żak", "ul. Długa Kolejowa 123/45", "00-950", "Warszawa",
             "Powszechna Kasa Oszczędności Bank Polski Spółka Akcyjna", "95-1020-1026-0000-0502-0123-4567",
             "Hurtownia Żak", "Spółka z o.o.");
    Dostawca(b, 79, "Dostawca Bis", "Leśna 2", "30-001", "Kraków", "ING", "PL 1234 5678");
  }
  TFrmMain* Start(bool konto = true) {
    return OtworzNaDanych<TFrmMain>([konto](TTRVBazaDanych& b) { Dane(b, konto); });
  }
  std::string plik() const { return wymiana + "/Przelewy.dbf"; }
  // A run over 101 and 201 of every supplier: 79's doubtful account sent
  // anyway (Yes), the closing message answered OK.
  // The question before a run takes the name of an existing table.
  std::string Pytanie() const { return "Plik " + plik() + " już istnieje. Czy usunąć go?"; }
  // What a run's message adds about the earlier table it kept.
  std::string Zachowany(const std::string& zachowany) const {
    return "\r\nWcześniejszy plik " + plik() + " zachowano pod nazwą " + zachowany + "; nie pochodzi z tego eksportu.";
  }
  void EksportZKontemBis(TCustomForm* f) {
    // The answers are used in the order the boxes appear: first the account question, then the
    // closing message. When a table already stands under the name, its question comes before both
    // and needs an answer of its own, so such tests call EksportOdpowiadajac directly.
    EksportOdpowiadajac(f, plik(), {101, 201}, {101, 201}, {IDYES, IDOK});
  }

  // The records as the reference has them (Windows-1250 bytes).
  static std::string Rekord77(const std::string& tytul1, const std::string& kwota, const std::string& data,
                              const std::string& zRach = "61 109010140000071219812874") {
    // Some literals are split after a hex escape because the escape takes every hex digit that
    // follows: in "\xAFak" the "a" would join the number. The bank's name breaks after exactly 35
    // characters, in the middle of a word. Street and town make 25 + 1 + 15 = 41 characters, too
    // many for one field, so they take BENE3 and BENE4.
    return RekordGonca({{"BENE1", "Hurtownia \xAF" "ak"},
                        {"BENE2", "Sp\xF3\xB3ka z o.o."},
                        {"BENE3", "ul. D\xB3uga Kolejowa 123/45"},
                        {"BENE4", "00-950 Warszawa"},
                        {"BANK1", "Powszechna Kasa Oszcz\xEA" "dno\x9C" "ci Bank P"},
                        {"BANK2", "olski Sp\xF3\xB3ka Akcyjna"},
                        {"RACHUNEK", "95 102010260000050201234567"},
                        {"KWOTA", kwota},
                        {"WALUTA", "PLN"},
                        {"DATA_OBC", data},
                        {"TYTULEM1", tytul1},
                        {"KOSZTY", "OUR"},
                        {"Z_RACH", zRach},
                        {"KOD", "PZ"},
                        {"STAN", "0"}});
  }
  static std::string Rekord79(const std::string& tytul1, const std::string& kwota, const std::string& data) {
    // Street and town fit together here, 7 + 1 + 13 = 21 characters, so BENE3 holds both. BENE2,
    // BENE4 and the other fields not named are left blank by RekordGonca. The account has 8 digits
    // and goes out as it was typed.
    return RekordGonca({{"BENE1", "Dostawca Bis"},
                        {"BENE3", "Le\x9Cna 2 30-001 Krak\xF3w"},
                        {"BANK1", "ING"},
                        {"RACHUNEK", "PL 1234 5678"},
                        {"KWOTA", kwota},
                        {"WALUTA", "PLN"},
                        {"DATA_OBC", data},
                        {"TYTULEM1", tytul1},
                        {"KOSZTY", "OUR"},
                        {"Z_RACH", "61 109010140000071219812874"},
                        {"KOD", "PZ"},
                        {"STAN", "0"}});
  }
  static std::string Tabela(const std::vector<std::string>& rekordy) {
    // The count in the header comes from the number of records given, so comparing a file with
    // Tabela also checks that refused or cut-off transfers are not counted.
    std::string t = Naglowek(24, 3, 1, static_cast<int>(rekordy.size()), Goniec);
    for (const std::string& r : rekordy) t += r;
    return t + "\x1A";
  }

  // A payment document and the document it settles.
  void SprawdzPlatnosc(int rozliczany, const std::string& nr, const std::string& kwota, const std::string& magId,
                       const std::string& tekst1, const std::string& tekst4) {
    SCOPED_TRACE(nr);
    // rozliczany is the id of the settled document, not of the payment. kwota keeps the sign and
    // form of the database, "-50.5", while the table holds the same sum as "50.50".
    PolaPlatnosci(rozliczany, {{"TypDok", "51"}, {"FormaPlat", "4"}, {"Opcja2", "1"}});
    EXPECT_EQ(PolePlatnosci(rozliczany, "Opcja1"), "1") << "paid out";
    EXPECT_EQ(PolePlatnosci(rozliczany, "Zaplacono"), kwota);
    EXPECT_EQ(PolePlatnosci(rozliczany, "MagId"), magId);
    // The link row in Rozlicza must carry the same sum as the payment. It is read by a join of its
    // own, so a payment saved without its link fails here.
    EXPECT_EQ(Wartosc("select R.Rozliczenie from Dok D, Rozlicza R where D.DokId = R.DokId and D.TypDok = 51"
                      " and R.RozliczanyDokId = " + std::to_string(rozliczany)),
              kwota);
    TekstyPlatnosci(rozliczany, {{17, "Rozliczono w systemie Goniec, dokument nr.: " + nr}, {18, nr}, {1, tekst1},
                                 {4, tekst4}});
    // The settled document itself must show the sum as paid as well; payment, link and document
    // have to agree.
    EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = " + std::to_string(rozliczany)), kwota);
  }
};

TEST_F(Hollin, StartsWithItsDefaultsAndTheFirmsAccount) {
  TFrmMain* f = Start();
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Systemu Goniec");
  EXPECT_EQ(f->NazwaKonfiguracji, "Hollin");
  EXPECT_EQ(f->GetHeight(), 386);
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Przelewy.dbf");
  EXPECT_EQ(f->SaveDialog->GetFilter(),
            "Pliki Hollin (Przelewy*.dbf)|*.dbf|Wszystkie pliki dbf (*.dbf)|*.dbf|Wszystkie pliki (*.*)|*");
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_EQ(f->CBPolskieZnaki->GetText(), "Windows");
  // 0 goes with "Windows"; the test of stored options sees 1 go with "Latin II".
  EXPECT_EQ(f->KodDocelowy, 0);
  EXPECT_TRUE(f->CBPrzelew->GetChecked());
  for (TCheckBox* c : {f->CBGotowka, f->CBCzek, f->CBKarta, f->CBInna}) EXPECT_FALSE(c->GetChecked());
  EXPECT_FALSE(f->DateTimePicker->GetEnabled());
  EXPECT_FALSE(f->DateTimePicker1->GetEnabled());
  EXPECT_EQ(f->KontoFirmy, "61 109010140000071219812874");
}

TEST_F(Hollin, WithoutAnAccountInFirmaTheUserIsToldAndZRachStaysBlank) {
  // Queued before Start because the message comes up while the window is opening.
  script.AnswerBox(IDOK);
  TFrmMain* f = Start(false);
  ASSERT_EQ(Teksty(), std::vector<std::string>{"Nie zdefiniowano konta"});
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  EXPECT_EQ(f->KontoFirmy, "");
  // Every record then has a blank Z_RACH.
  script.AcceptFile(plik());
  ASSERT_TRUE(f->OtworzPlikEksportu());
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, f->Wykazy);
  k->Wczytaj(77);
  // Written directly, without a run, so nothing is settled and the table stays under its temporary
  // name, where it is read below.
  f->ZapiszPrzelew(k.get(), "FZ/1", EncodeDate(2024, 3, 13), 10);
  f->ZamknijPlikEksportu();
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), Tabela({Rekord77("FZ/1", "10.00", "20240313", "")}));
}

TEST_F(Hollin, FormatujRachunekSpacesTwentySixDigitsAndKeepsAnythingElseAsTyped) {
  // The first three hold 26 digits, so blanks, dashes and the letters PL are dropped and a blank
  // follows the second digit. The fourth has 23 digits and keeps its dashes. Text that is kept can
  // still change a little: double quotes become apostrophes, and blanks alone give an empty
  // account.
  const std::pair<const char*, const char*> przypadki[] = {
      {"95-1020-1026-0000-0502-0123-4567", "95 102010260000050201234567"},
      {"  95 1020 1026 0000 0502 0123 4567 ", "95 102010260000050201234567"},
      {"PL95102010260000050201234567", "95 102010260000050201234567"},
      {"1020-1026-0000-0502-0123-456", "1020-1026-0000-0502-0123-456"},
      {"\"Konto\" 123", "'Konto' 123"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& [konto, wynik] : przypadki) EXPECT_EQ(TFrmMain::FormatujRachunek(konto), wynik) << konto;
}

TEST_F(Hollin, TheGoniecRecordMatchesTheReference) {
  TFrmMain* f = Start();
  script.AcceptFile(plik());
  ASSERT_TRUE(f->OtworzPlikEksportu());
  EXPECT_EQ(script.dialogs.at(0).FileName, wymiana + "/Przelewy.dbf");
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, f->Wykazy);
  // A title of 150 characters: TYTULEM1 to TYTULEM4 and the last 10 lost.
  std::string tytul;
  // Each round adds 10 characters, 15 rounds make 150. They are counted with utf8::Length because
  // "ł" takes two bytes here, which makes size() larger.
  for (int i = 0; i < 15; ++i) tytul += "Tytuł-" + std::to_string(i % 10) + "abc";
  ASSERT_EQ(vcl::utf8::Length(tytul), 150u);
  k->Wczytaj(77);
  f->ZapiszPrzelew(k.get(), tytul, EncodeDate(2024, 3, 13), 1234.5L);
  k->Wczytaj(79);
  // An empty title and a zero amount are still written as a record, with blank title fields and
  // "0.00".
  f->ZapiszPrzelew(k.get(), "", EncodeDate(2024, 12, 1), 0);
  f->ZamknijPlikEksportu();
  std::string t;
  // The same title in Windows-1250, one byte to a character, so it can be cut at 35 by plain
  // positions.
  for (int i = 0; i < 15; ++i) t += "Tytu\xB3-" + std::to_string(i % 10) + "abc";
  std::string r77 = Rekord77(t.substr(0, 35), "1234.50", "20240313");
  // TYTULEM2 to TYTULEM4 follow TYTULEM1 in the record.
  const size_t tytulem2 = 1 + 10 + 11 + 8 * 35 + 34 + 15 + 3 + 8 + 35;
  // The sum above is 397, where TYTULEM2 begins. 105 is three fields of 35, so characters 36 to
  // 140 of the title go here and the rest must appear nowhere.
  r77.replace(tytulem2, 105, t.substr(35, 105));
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), Tabela({r77, Rekord79("", "0.00", "20241201")}));
  EXPECT_FALSE(fs::exists(plik())) << "the chosen name only when a run ends well";
}

TEST_F(Hollin, AnAmountBeyondKwotaIsRefusedAndControlCharactersBecomeBlanks) {
  TFrmMain* f = Start();
  script.AcceptFile(plik());
  ASSERT_TRUE(f->OtworzPlikEksportu());
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, f->Wykazy);
  k->Wczytaj(79);
  // 13 digits of złoty take 16 characters: the field holds 15.
  for (Extended kwota : {1e13L, 1e300L}) {
    try {
      f->ZapiszPrzelew(k.get(), "FB/1", EncodeDate(2024, 3, 1), kwota);
      // Reached only when ZapiszPrzelew did not throw, so an amount that was accepted fails the
      // test.
      ADD_FAILURE() << "written";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("przekracza zakres pola kwoty w pliku banku."), std::string::npos);
    }
  }
  // 999999999999.99 has 12 digits, a point and two decimals, 15 characters, and fills KWOTA
  // exactly. In the title the tab turns into a blank between "FB/" and "1"; the three control
  // characters at the end become blanks that run on into the padding.
  f->ZapiszPrzelew(k.get(), "FB/\t1\x01\r\n", EncodeDate(2024, 3, 1), 999999999999.99L);
  f->ZamknijPlikEksportu();
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())), Tabela({Rekord79("FB/ 1   ", "999999999999.99", "20240301")}))
      << "one record: the refused ones wrote nothing";
}

TEST_F(Hollin, OptionsRoundTripUnderHollinAndANameWithoutExtensionGetsPli) {
  TFrmMain* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  f->CBCzek->SetChecked(true);
  f->CBPolskieZnaki->SetItemIndex(1);
  // In the VCL setting the index from code does not raise the change event, so the handler is
  // called by hand, as a user's choice would do.
  f->CBPolskieZnakiChange(f->CBPolskieZnaki);
  f->EdPlikEksportu->SetText("Goniec");
  // Alt+F2 stores the options without starting a run; they are read back from the database right
  // after it.
  PressKey(f, VK_F2, TShiftState{ssAlt});
  const auto zbior = Wczytaj("Hollin");
  ASSERT_EQ(zbior.Parametry.size(), 15u);
  EXPECT_EQ(zbior.Znajdz("ParNazwaPliku")->Wartosc, "Goniec");
  EXPECT_EQ(zbior.Znajdz("ParCzek")->Wartosc, "1");
  EXPECT_EQ(zbior.Znajdz("ParPolskieZnaki")->Wartosc, "1");
  // The window is destroyed before the next one opens on the same data, so the values checked
  // below come from the stored options and not from controls left as they were.
  delete okno;
  okno = nullptr;
  auto* g = Otworz<TFrmMain>();
  EXPECT_FALSE(g->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(g->CBCzek->GetChecked());
  EXPECT_EQ(g->KodDocelowy, 1);
  EXPECT_EQ(g->CBPolskieZnaki->GetText(), "Latin II");
  // The name was stored as "Goniec"; the ending is added when the options are loaded into the new
  // window.
  EXPECT_EQ(g->EdPlikEksportu->GetText(), "Goniec.pli");
  // The save dialog proposes it; the chosen name is used as it is.
  script.AcceptFile(wymiana + "/Goniec");
  ASSERT_TRUE(g->OtworzPlikEksportu());
  EXPECT_EQ(script.dialogs.at(0).FileName, g->EdKatalogWymiany->GetText() + "/Goniec.pli");
  // The path picked in the dialog has no extension and gets none, unlike the name from the
  // options.
  EXPECT_EQ(g->SciezkaPlikuEksportu, wymiana + "/Goniec");
  g->ZamknijPlikEksportu();
}

TEST_F(Hollin, ATableThatCannotBeMadeIsReportedAndTheRunStillSavesTheOptions) {
  TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) { Dokument(b, 101, 77, "FZ/101", 31, -300, 14); });
  WybierzDostawce(77);
  Oznacz({101}, {101});
  // The folder "brak" does not exist, so the table cannot be created and the run ends before any
  // settlement.
  script.AcceptFile(wymiana + "/brak/Przelewy.dbf");
  script.AnswerBox(IDOK);
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Błąd otwarcia pliku " + wymiana + "/brak/Przelewy.dbf.\nFolder " +
                                               wymiana + "/brak nie istnieje."});
  EXPECT_TRUE(Platnosci().empty());
  // The options are stored even though no table was made.
  EXPECT_TRUE(Wczytaj("Hollin").Znajdz("ParNazwaPliku"));
}

TEST_F(Hollin, ASingleRunWritesTheTableAndSettlesEachDocument) {
  TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
    // The last argument puts this document in warehouse 2, which its payment must take over;
    // SprawdzPlatnosc is given "2" for it below.
    Dokument(b, 201, 79, "FB/1", 31, -50.5, 7, 1, 2);
  });
  // Without joining, each document gets its own record, its own number as title and its own date.
  f->CBLaczZobowDostawcy->SetChecked(false);
  EksportZKontemBis(f);
  ASSERT_EQ(Teksty(), (std::vector<std::string>{KontoBis, Zakonczono}));
  EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
  // No is the default for a doubtful account, so a hasty Enter does not send the transfer.
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Przelewy.dbf"});
  EXPECT_EQ(ReadFile(plik()),
            Tabela({Rekord77("FZ/101", "300.00", "20240313"), Rekord79("FB/1", "50.50", "20240306")}));
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "201"}));
  SprawdzPlatnosc(101, "FZ/101", "-300", "1", "Hurtownia Żak", "ul. Długa Kolejowa 123/45, 00-950 Warszawa");
  // Supplier 79 has no transfer names, so the first text is empty, although its table record
  // carries the supplier's name in BENE1.
  SprawdzPlatnosc(201, "FB/1", "-50.5", "2", "", "Leśna 2, 30-001 Kraków");
  EXPECT_EQ(TekstPlatnosci(101, 2), "Spółka z o.o.");
  // 45364 is 13 March 2024 as a TDateTime day number, that is 28 February and the 14 days of the
  // document.
  EXPECT_EQ(PolePlatnosci(101, "Data"), "45364") << "settled at the transfer's date";
  EXPECT_EQ(Wartosc("select KontrId from DokKontr D, Rozlicza R where D.DokId = R.DokId"
                    " and R.RozliczanyDokId = 201"),
            "79");
}

TEST_F(Hollin, ACombinedRunJoinsASuppliersNumbersWhileShortAndRefusesANegativeTotal) {
  TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    // The terms are out of order on purpose: 113 with 40 days falls due last, but 114 comes last
    // in the list with 30, and the joined transfer takes its date from 114. Supplier 79 has 50 to
    // pay and a correction of 80, so its total is -30 and none of it may be sent.
    Dokument(b, 111, 77, "FV/2024/0000001", 31, -100, 10);
    Dokument(b, 112, 77, "FV/2024/0000002", 31, -100, 20);
    Dokument(b, 113, 77, "FV/2024/0000003", 31, -100, 40);
    Dokument(b, 114, 77, "FV/2024/0000004", 31, -100, 30);
    Dokument(b, 201, 79, "FB/1", 31, -50, 7);
    Dokument(b, 202, 79, "KFB/1", 32, 80, 7);
  });
  WybierzDostawce(-1);
  Oznacz({111, 112, 113, 114, 201, 202}, {111, 112, 113, 114, 201, 202});
  EksportZUjemnaSuma(f, plik(), "Dostawca Bis");
  // 49 characters: the third number still joins, the fourth not; dated by
  // the last document (28 February + 30 days).
  const std::string tytul = "FV/2024/0000001, FV/2024/0000002, FV/2024/0000003";
  // Each number has 15 characters: three with two separators make 3 * 15 + 2 * 2 = 49, a fourth
  // would make 66. The title leaves the fourth number out, but the amount of 400.00 still includes
  // it.
  ASSERT_EQ(tytul.size(), 49u);
  std::string r = Rekord77(tytul.substr(0, 35), "400.00", "20240329");
  const size_t tytulem2 = 1 + 10 + 11 + 8 * 35 + 34 + 15 + 3 + 8 + 35;
  // 35 characters fill TYTULEM1 and the other 14 start TYTULEM2, at the same offset 397 as in the
  // record test.
  r.replace(tytulem2, 14, tytul.substr(35));
  EXPECT_EQ(ReadFile(plik()), Tabela({r}));
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"111", "112", "113", "114"}));
  // id - 110 gives the last digit of the number, 111 ending in 1. Every document gets its own
  // payment of -100, also the one whose number did not fit into the title.
  for (int id : {111, 112, 113, 114})
    SprawdzPlatnosc(id, "FV/2024/000000" + std::to_string(id - 110), "-100", "1", "Hurtownia Żak",
                    "ul. Długa Kolejowa 123/45, 00-950 Warszawa");
  // "zgodnie z datą na przelewie": each on the date its transfer carries
  // (29 March), not its own due date (113's is 8 April).
  for (int id : {111, 112, 113, 114}) EXPECT_EQ(PolePlatnosci(id, "Data"), "45380") << id;
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 202"), "0");
}

// Invoices and a correction that cancel out to the grosz.
TEST_F(Hollin, ACombinedTotalThatCancelsOutToTheGroszIsWrittenAsZeroAndSettled) {
  TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) { ZeroWGroszach(b, 79, "FB"); });
  WybierzDostawce(79);
  Oznacz({121, 122, 123}, {121, 122, 123});
  // Yes lets supplier 79's account through, OK closes the final message; a zero total brings up no
  // question of its own.
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  Eksport(f, plik());
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty(), (std::vector<std::string>{KontoBis, Zakonczono}));
  // All three numbers stand in the title and the amount is exactly "0.00", with no sign left over
  // from adding fractions.
  EXPECT_EQ(ReadFile(plik()), Tabela({Rekord79("FB/121, FB/122, KFB/123", "0.00", "20240306")}));
  ZeroWGroszachRozliczone();
}

TEST_F(Hollin, TheUnpaidWindowPrintsTheSettlementsOfTheMarkedRows) {
  TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
    Dokument(b, 201, 79, "FB/1", 31, -50.5, 7);
  });
  std::vector<Obraz> o;
  WybierzDostawce(-1);
  // Set before F2 is pressed, because the unpaid window is modal: the key press does not return
  // until this handler has dealt with it.
  script.OnModal([&](TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
    // A fatal assertion leaves just this lambda, not the test, so the pointer is not used when the
    // window is of another class.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Centrala, 0) << "the list window keeps its ordinary printout";
    ZaznaczIdy(w, {201});
    DrukujWgSzablonu(script, w, IDYES, f->Wykazy, o);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  for (const auto& e : TakeExceptions()) ADD_FAILURE() << e.title << ": " << e.message << " " << e.description;
  const auto linie = Pasma(o, "BRozliczenia");
  // Both documents are listed but 201 alone was marked, so one line is printed and it is FB/1.
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].Pole("NrDok"), "FB/1");
  EXPECT_TRUE(Platnosci().empty()) << "printing exports nothing";
}

TEST_F(Hollin, ASingleExportSkipsANegativeAmountAndWritesAndSettlesAZeroOne) {
  TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    // Paid to the last grosz since it was chosen; overpaid; still open.
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14, 1, 1, -300);
    // The last argument is what has been paid already: 300 of 300 leaves zero for 101, 250 of 200
    // leaves -50 for 102. Zero is written and settled, a negative rest is passed over.
    Dokument(b, 102, 77, "FZ/102", 31, -200, 14, 1, 1, -250);
    Dokument(b, 201, 79, "FB/1", 31, -50.5, 7);
  });
  // The ids go straight into the run's list, past the unpaid window, so documents that are already
  // paid can reach the export as well.
  for (int id : {101, 102, 201}) f->WybraneDokumenty.Add(id);
  script.AnswerBox(IDYES);
  // A fatal failure inside the helper returns from the helper alone; the macro stops the test here
  // too, before files are compared.
  ASSERT_NO_FATAL_FAILURE(EksportBezOkien(f, plik(), false));
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik())),
            Tabela({Rekord77("FZ/101", "0.00", "20240313"), Rekord79("FB/1", "50.50", "20240306")}));
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "201"}));
  // The payment made for 101 is of zero, since nothing was left to pay.
  EXPECT_EQ(PolePlatnosci(101, "Zaplacono"), "0");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 102"), "-250") << "not settled";
}

TEST_F(Hollin, TheDemoRunOverAllSuppliersLeavesNothingToPayByTransferForTheSecondRun) {
  auto* f = OtworzDemo<TFrmMain>();
  EXPECT_TRUE(script.boxes.empty()) << "the demo firm has its account";
  ASSERT_EQ(f->KontoFirmy.size(), 27u) << f->KontoFirmy;
  const std::set<int> pokazane = EksportWszystkich(f, plik());
  script.VerifyAllUsed();
  ASSERT_EQ(pokazane, DemoPrzelewy()) << "the demo's unpaid transfer documents";
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());
  const std::string t = ReadFile(plik());
  ASSERT_GE(t.size(), 1122u);
  // The low two bytes of the count, enough for up to 65535 records. The casts to unsigned char
  // keep a byte above 0x7F from turning negative; the header comparison below covers all four
  // bytes.
  const int rekordow = static_cast<unsigned char>(t[4]) | (static_cast<unsigned char>(t[5]) << 8);
  EXPECT_GE(rekordow, 1);
  EXPECT_EQ(t.size(), 1121u + static_cast<size_t>(rekordow) * 1114 + 1);
  EXPECT_EQ(t.substr(0, 1121), Naglowek(24, 3, 1, rekordow, Goniec));
  for (int r = 0; r < rekordow; ++r) {
    const std::string rekord = t.substr(1121 + static_cast<size_t>(r) * 1114, 1114);
    // WALUTA begins at 351, right after KWOTA.
    EXPECT_EQ(rekord.substr(1 + 10 + 11 + 8 * 35 + 34 + 15, 3), "PLN");
    // Counted back from the end of the record, this gives 700, the start of Z_RACH. The account
    // has 27 characters and the field 34, hence 7 blanks.
    EXPECT_EQ(rekord.substr(1114 - 1 - 35 - 16 - 1 - 255 - 35 - 35 - 2 - 34, 34), f->KontoFirmy + std::string(7, ' '));
  }
  // Every document shown is settled.
  const std::vector<std::string> platnosci = Platnosci();
  std::set<int> rozliczone;
  for (const std::string& id : platnosci) rozliczone.insert(std::stoi(id));
  // Payments are compared as a set of settled ids with the rows shown, so a document left out or
  // one settled besides them would both be noticed.
  EXPECT_EQ(rozliczone, pokazane);
  // The second run offers no transfer of an accepted supplier again.
  script.Clear();
  script.Install();
  std::set<int> drugi;
  WybierzDostawce(-1);
  script.OnModal([&drugi](TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
    ASSERT_NE(w, nullptr);
    drugi = Wiersze(w);
    PressKey(w, VK_ESCAPE);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  EXPECT_TRUE(drugi.empty());
}

// Hollin whose second settlement fails.
class THollinZBledem : public TFrmMain {
public:
  using TFrmMain::TFrmMain;
  // Throws before the base class is called, so the second document gets no payment at all, while
  // the first goes through the real settlement.
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override {
    if (++rozliczen == 2) throw Exception("Błąd zapisu płatności");
    return TFrmMain::RozliczDokument(dokId, kwota, data);
  }
  // Public so that a test can choose the failing call: 0 fails the second, 1 the first, and from 2
  // upwards none fails, as the counter has passed 2.
  int rozliczen = 0;
};

TEST_F(Hollin, AFailedRunLeavesATableOfTheSettledTransfersAndSaysSo) {
  auto* f = OtworzNaDanych<THollinZBledem>([](TTRVBazaDanych& b) {
    Dane(b);
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
    Dokument(b, 201, 79, "FB/1", 31, -50.5, 7);
  });
  f->CBLaczZobowDostawcy->SetChecked(false);
  WriteFile(plik(), "poprzednia tabela");
  // The kept name is worked out before the run, while the earlier table still stands under its own
  // name.
  const std::string zachowany = NazwaZachowanego(plik());
  // OK to the question about the existing table, Yes to the doubtful account, OK to the message
  // about the unfinished run.
  EksportOdpowiadajac(f, plik(), {101, 201}, {101, 201}, {IDOK, IDYES, IDOK});
  // The message names what was really settled: both records were written, but one transfer and one
  // document are reported, followed by where the earlier table went.
  ASSERT_EQ(Teksty(), (std::vector<std::string>{Pytanie(), KontoBis, "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów "
                                               "zapisano w pliku " + plik() + " (przelewów: 1, dokumentów: 1)."
                                               "\r\nRozliczono dokumenty: FZ/101" + Zachowany(zachowany)}));
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].message, "Błąd zapisu płatności");
  EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Przelewy.dbf", fs::path(zachowany).filename().string()}))
      << "no temporary table stays";
  EXPECT_EQ(ReadFile(zachowany), "poprzednia tabela");
  // The second record, written but never settled, is cut off and the
  // header counts the one that stays.
  EXPECT_EQ(ReadFile(plik()), Tabela({Rekord77("FZ/101", "300.00", "20240313")}));
  EXPECT_EQ(Platnosci(), std::vector<std::string>{"101"});
  // A failed run that has been cleared up leaves no row in EksportPrzebieg.
  EXPECT_EQ(Wartosc("select count(*) from EksportPrzebieg"), "0");
}

// A run that settles nothing leaves no table, and the earlier table of the
// name is moved aside, not left as if it were this run's.
TEST_F(Hollin, AFailedFirstSettlementMovesTheEarlierTableAsideAndSaysSo) {
  auto* f = OtworzNaDanych<THollinZBledem>([](TTRVBazaDanych& b) {
    Dane(b);
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
  });
  f->CBLaczZobowDostawcy->SetChecked(false);
  // Starting from 1, the first settlement is already the one that throws, so nothing at all is
  // settled.
  f->rozliczen = 1;
  WriteFile(plik(), "poprzednia tabela");
  const std::string zachowany = NazwaZachowanego(plik()), kopia = fs::path(zachowany).filename().string();
  EksportOdpowiadajac(f, plik(), {101}, {101}, {IDOK, IDOK});
  EXPECT_EQ(Teksty(), (std::vector<std::string>{Pytanie(), "Eksport nie został zakończony, plik eksportu " + plik() +
                                                               " nie został zapisany." + Zachowany(zachowany)}));
  ASSERT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{kopia});
  EXPECT_EQ(ReadFile(zachowany), "poprzednia tabela");
  EXPECT_TRUE(Platnosci().empty());
  // The next run that writes its table leaves only it.
  f->rozliczen = 5;
  script.Clear();
  script.Install();
  // A single answer is enough: the earlier table was moved aside by the failed run, so no file has
  // the name and no question about it comes up.
  EksportOdpowiadajac(f, plik(), {101}, {101}, {IDOK});
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Przelewy.dbf", kopia})) << "a kept file stays";
  EXPECT_EQ(ReadFile(zachowany), "poprzednia tabela");
}

// An earlier table under the name may hold settled transfers not yet sent
// to the bank: the run asks as every edition does; Cancel leaves it as it
// is, OK keeps it beside the new table under the time it was written.
TEST_F(Hollin, AnEarlierTableIsAskedAboutAndKeptBesideTheNewOne) {
  auto* f = OtworzNaDanych<TFrmMain>([](TTRVBazaDanych& b) {
    Dane(b);
    Dokument(b, 101, 77, "FZ/101", 31, -300, 14);
  });
  f->CBLaczZobowDostawcy->SetChecked(false);
  WriteFile(plik(), "tabela wcześniejszego eksportu");
  const std::string zachowany = NazwaZachowanego(plik());
  // Cancel at the first question ends the run, with no account question and no closing message
  // after it.
  EksportOdpowiadajac(f, plik(), {101}, {101}, {IDCANCEL});
  EXPECT_EQ(Teksty(), std::vector<std::string>{Pytanie()});
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Przelewy.dbf"});
  EXPECT_EQ(ReadFile(plik()), "tabela wcześniejszego eksportu");
  EXPECT_TRUE(Platnosci().empty());

  script.Clear();
  script.Install();
  // The same document can be exported now, because the cancelled run settled nothing.
  EksportOdpowiadajac(f, plik(), {101}, {101}, {IDOK, IDOK});
  EXPECT_EQ(Teksty(), (std::vector<std::string>{Pytanie(), Zakonczono + Zachowany(zachowany)}));
  EXPECT_EQ(PlikiWymiany(), (std::vector<std::string>{"Przelewy.dbf", fs::path(zachowany).filename().string()}));
  EXPECT_EQ(ReadFile(zachowany), "tabela wcześniejszego eksportu");
  EXPECT_EQ(ReadFile(plik()), Tabela({Rekord77("FZ/101", "300.00", "20240313")}));
  EXPECT_EQ(Platnosci(), std::vector<std::string>{"101"});
}

TEST_F(Hollin, TheWindowLooksFinished) {
  TFrmMain* f = Start();
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  SprawdzWyglad(f, f->Panel1);
  // The picture is saved in the working directory for someone to look at; the checks are made by
  // the lines above.
  obraz.save(QString::fromStdString((fs::current_path() / "hollin.png").string()));
}

// Half a grosz: the record and the settlement hold the same whole grosz.
TEST_F(Hollin, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  // The helper gets a function that picks the expected text of the amount, here the form in złoty.
  TFrmMain* f = Start();
  // Goniec writes złoty with a point.
  SprawdzPolGrosza(f, plik(), 77, [](const TPolGrosza& p) { return p.zlote; });
}

// ---------------------------------------------------------------- a run killed in its own process

class HollinZabity : public ZabityPelt<Hollin, TFrmMain> {
protected:
  // The run in the child process must not stop at a question, so supplier 79 has no documents
  // here. Two suppliers with three documents give a run with several writes and commits to be
  // killed at.
  void DaneZabicia(TTRVBazaDanych& b) override {
    Dane(b);
    Dokument(b, 10, 77, "FZ/10", 31, -100, 14);
    Dokument(b, 11, 77, "FZ/11", 31, -50, 14);
    // A supplier whose account passes the check: the run asks nothing.
    Dostawca(b, 78, "Dostawca Ter", "Leśna 3", "30-001", "Kraków", "ING", "93116022020000000012345678");
    Dokument(b, 13, 78, "FB/13", 31, -20.5, 7);
  }
  std::string NazwaPliku() const override { return "Przelewy.dbf"; }
  // The first k records, the end mark and the header counting them.
  std::string Przytnij(const std::string& calosc, size_t k) const override {
    // Reads two bytes, low byte first: the header's length at 8 and the record's at 10.
    const auto liczba16 = [&](size_t p) {
      return static_cast<size_t>(static_cast<unsigned char>(calosc[p]) | (static_cast<unsigned char>(calosc[p + 1]) << 8));
    };
    // For k = 1 this keeps 1121 + 1114 = 2235 bytes and adds the end byte; the count in bytes 4 to
    // 7 is then set to 1. With k = 0 just the header and the end byte remain.
    std::string t = calosc.substr(0, liczba16(8) + k * liczba16(10)) + "\x1A";
    t.replace(4, 4, Le32(static_cast<int>(k)));
    return t;
  }
};

// The child's side of the test below; skipped when run on its own.
TEST_F(HollinZabity, RunInAChildProcess) { Dziecko(); }

TEST_F(HollinZabity, AProcessKilledAtEveryWriteAndCommitIsFinishedAtItsNextStart) {
  // The child is chosen by this text, so it must follow any renaming of the fixture or of the test
  // above; the compiler will not notice a difference.
  ZabijWKazdymPunkcie("HollinZabity.RunInAChildProcess");
}

TEST_F(HollinZabity, AnotherWorkstationsRunStaysForeignFilesStayAndALaterRunsFileIsKept) {
  StanowiskaIObcePliki("HollinZabity.RunInAChildProcess");
}

}  // namespace
