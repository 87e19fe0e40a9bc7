// Lutmar's window on a real database: the payer from the settings group
// "Firma", whole runs driven through the window's keys and the run's
// windows, the ".pli" file compared byte by byte with reference files, and
// the payment documents the runs leave.
#include "editions/lutmar/Fmain.h"

#include "tests/export/PeltTestSupport.h"
#include "tests/export/ObceZapisyTestSupport.h"
#include "tests/export/ZabityTestSupport.h"
#include "tools/Trvdemo.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

const char* const Zakonczono = "Eksport zobowiązań zakończono";

class Lutmar : public PeltTest {
protected:
  // The firm in the group "Firma", warehouse 1, the suppliers 77, 79 and 80
  // and their documents dated 1 March 2024, received 28 February.
  void Dane(TTRVBazaDanych& b, bool zKontem) {
    std::vector<std::pair<std::string, std::string>> firma{
        {"Nazwa1", "Hurt-Pol Sp. z o.o."}, {"Ulica", "Główna 1"}, {"Kod", "00-001"}, {"Miasto", "Łódź"}};
    if (zKontem) firma.push_back({"Konto", " 61 1090 1014 0000 0712 1981 2874 "});
    UstawieniaFirmy(b, firma);
    TrzejDostawcy(b);
    Dokument(b, 101, 77, "FZ/101", 31, -123.45, 14);
    Dokument(b, 102, 77, "FZ/102", 31, -200, 21);
    Dokument(b, 103, 77, "KFZ/7", 32, 100, 14);
    Dokument(b, 105, 79, "FB/5", 31, -50, 7);
    Dokument(b, 106, 79, "FV/ŚRODKI/2024/03/" + std::string(29, '0') + "106", 31, -10, 0);
    for (int i = 1; i <= 5; ++i)
      Dokument(b, 200 + i, 79, "FB/ŻÓŁW/2024/03/" + std::string(23, '0') + std::to_string(i), 31, -10, 7);
    Dokument(b, 301, 80, "FC/1", 31, -50, 7);
    Dokument(b, 302, 80, "KFC/1", 32, 80, 7);
  }
  lutmar::TFrmMain* Start(bool zKontem = true) {
    return OtworzNaDanych<lutmar::TFrmMain>([&](TTRVBazaDanych& b) { Dane(b, zKontem); });
  }
  std::string plik() const { return wymiana + "/HomeCash.pli"; }
  static std::string Wzor(const std::string& nazwa) {
    return ReadFile((SourceDir() / "tests/lutmar/data" / nazwa).string());
  }
};

TEST_F(Lutmar, TheFirstShowTakesThePayerFromTheGroupFirma) {
  auto* f = Start();
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Systemu HomeCash");
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "HomeCash.pli");
  EXPECT_EQ(f->SaveDialog->GetFilter(), "Pliki Lutmar (Lutmar*.pli)|*.pli|Wszystkie pliki (*.*)|*");
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->CBPrzelew->GetChecked());
  EXPECT_FALSE(f->DateTimePicker->GetEnabled());
  EXPECT_FALSE(f->DateTimePicker1->GetEnabled());
  // Name, street, postcode and two blanks before the city; longer than 35,
  // so the name and the address on two lines; Latin II.
  EXPECT_EQ(f->NazwaFirmy, "Hurt-Pol Sp. z o.o.|G\x88\xA2wna 1 00-001  \x9D\xA2" "d\xAB");
  EXPECT_EQ(f->BankFirmy, "10901014");
  EXPECT_EQ(f->KontoFirmy, "61109010140000071219812874");
  // Another code page builds the name anew.
  f->CBPolskieZnaki->SetItemIndex(3);
  f->CBPolskieZnakiChange(f->CBPolskieZnaki);
  EXPECT_EQ(f->NazwaFirmy, "Hurt-Pol Sp. z o.o.|Glowna 1 00-001  Lodz");
}

TEST_F(Lutmar, AFirmWithoutAnAccountIsShownAtTheStart) {
  auto* f = Start(false);
  const std::vector<ShownException> bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].code, "CTRLS/526");
  EXPECT_EQ(bledy[0].description, "Nie znaleziono parametru konfiguracji o nazwie 'Konto'");
  EXPECT_EQ(f->NazwaFirmy, "Hurt-Pol Sp. z o.o.|G\x88\xA2wna 1 00-001  \x9D\xA2" "d\xAB");
  EXPECT_EQ(f->KontoFirmy, "");
}

TEST_F(Lutmar, SingleRunWritesEachDocumentAndSettlesIt) {
  auto* f = Start();
  f->CBLaczZobowDostawcy->SetChecked(false);
  WybierzDostawce(-1);
  // After the choice what is left of FB/5 is taken by Kwota12: open amount 0.
  OznaczIZmien({101, 102, 105, 106, 201, 202, 203, 204, 205, 301}, {101, 105, 106},
               "update Dok set Kwota12 = -50 where DokId = 105");
  EksportZakonczony(f, plik());
  // 123.45 is 12345; 0 is written; a number of 50 characters is its first
  // 35, "|" and its last 15; that one, due 28 February, is paid on the
  // run's day.
  EXPECT_EQ(ReadFile(plik()), Wzor("pojedynczo.pli"));
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"HomeCash.pli"}) << "no temporary file stays";

  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "105", "106"}));
  PolaPlatnosci(101, {{"TypDok", "51"}, {"FormaPlat", "4"}, {"Opcja2", "1"}, {"Zaplacono", "-123.45"}, {"Opcja1", "1"},
                      {"Data", "45364"}});
  TekstyPlatnosci(101, {{17, "Rozliczono w HomeCash, dokument nr.: FZ/101"}, {18, "FZ/101"}, {1, "Hurtownia Żak"},
                        {2, "Spółka z o.o."}, {4, "Polna 1, 00-950 Warszawa"}});
  EXPECT_EQ(PolePlatnosci(105, "Zaplacono"), "0");
  EXPECT_EQ(PolePlatnosci(105, "Opcja1"), "1");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 106"), "-10");
}

TEST_F(Lutmar, CombinedRunSplitsTheJoinedTitleAndSettlesEveryDocumentOfTheGroup) {
  auto* f = Start();
  WybierzDostawce(-1);
  Oznacz({101, 102, 103, 105, 106, 201, 202, 203, 204, 205, 301, 302},
         {101, 102, 103, 201, 202, 203, 204, 205, 301, 302});
  EksportZUjemnaSuma(f, plik(), "Młyn Kłos");
  // 12345 + 20000 - 10000 grosze dated by KFZ/7; five numbers split after 35
  // and cut at 71, dated by the last.
  EXPECT_EQ(ReadFile(plik()), Wzor("laczone.pli"));
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "102", "103", "201", "202", "203", "204", "205"}))
      << "every document of a written group, also those whose numbers do not reach the file";
  EXPECT_EQ(PolePlatnosci(101, "Zaplacono"), "-123.45");
  EXPECT_EQ(PolePlatnosci(103, "Zaplacono"), "100");
  EXPECT_EQ(PolePlatnosci(103, "Opcja1"), "0");
  EXPECT_EQ(TekstPlatnosci(205, 17), "Rozliczono w HomeCash, dokument nr.: FB/ŻÓŁW/2024/03/" + std::string(23, '0') + "5");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 301"), "0");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 302"), "0");
}

// Accounts are tested as in every edition: one of 26 digits with wrong check
// digits and a short one are asked about (No the default); No skips the
// supplier, Yes writes its transfer with the account as split.
TEST_F(Lutmar, APayeeAccountThatFailsTheCheckIsAskedAbout) {
  auto* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    Dostawca(b, 81, "Zła Suma", "Polna 3", "00-001", "Radom", "", "61 1090 1014 0000 0712 1981 2875");
    Dostawca(b, 82, "Krótkie Konto", "Polna 4", "00-001", "Radom", "", "1090 1014 1234");
    Dokument(b, 401, 81, "ZS/1", 31, -40, 7);
    Dokument(b, 402, 82, "KK/1", 31, -60, 7);
  });
  EksportOdpowiadajac(f, plik(), {101, 102, 103, 105, 106, 201, 202, 203, 204, 205, 301, 302, 401, 402},
                      {101, 401, 402}, {IDNO, IDYES, IDOK});
  ASSERT_EQ(Teksty(), (std::vector<std::string>{
                          "Nieprawidłowe konto kontrahenta:\r\nZła Suma\r\n61109010140000071219812875\r\nCzy wysyłać?",
                          "Nieprawidłowe konto kontrahenta:\r\nKrótkie Konto\r\n1090 1014 1234\r\nCzy wysyłać?",
                          Zakonczono}));
  for (int i : {0, 1}) {
    EXPECT_EQ(script.boxes[i].Caption, "Uwaga");
    EXPECT_EQ(script.boxes[i].DefaultButton, IDNO);
  }
  const std::string plikTekst = ReadFile(plik());
  EXPECT_EQ(plikTekst.find("Z\xB3" "a Suma"), std::string::npos);
  EXPECT_NE(plikTekst.find(",\"1090 1014 1234\","), std::string::npos) << plikTekst;
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"101", "402"}));
}

TEST_F(Lutmar, TheCommandBarReachesTheBase) {
  auto* f = Start();
  EXPECT_TRUE(Wczytaj("LUTMAR").Parametry.empty());
  PressKey(f, VK_F2, TShiftState{ssAlt});
  Application->ProcessMessages();
  EXPECT_EQ(Wczytaj("LUTMAR").Znajdz("ParNazwaPliku")->Wartosc, "HomeCash.pli");
}

TEST_F(Lutmar, TheDemoRunOverAllSuppliersLeavesNothingToPayForTheSecondRun) {
  auto* f = OtworzDemo<lutmar::TFrmMain>();
  EXPECT_EQ(EksportWszystkich(f, plik()), DemoPrzelewy());
  script.VerifyAllUsed();
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());

  // One line per supplier; the names' typographic quotes never end a field.
  const std::string plikTekst = ReadFile(plik());
  const std::vector<std::string> linie = Linie(plikTekst);
  ASSERT_EQ(linie.size(), 4u);
  const std::vector<std::string> kwoty{"515867", "850039", "199260", "1286317"};
  for (size_t i = 0; i < linie.size(); ++i) {
    SCOPED_TRACE(linie[i]);
    EXPECT_EQ(std::count(linie[i].begin(), linie[i].end(), '"'), 16);
    EXPECT_EQ(linie[i].substr(0, 4), "110,");
    EXPECT_EQ(linie[i].substr(13, kwoty[i].size() + 1), kwoty[i] + ",");
    EXPECT_NE(linie[i].find(",\"\",\"\",\"51\""), std::string::npos);
  }
  DemoRozliczoneWCalosci(f, plik(), plikTekst);
}

TEST_F(Lutmar, TheWindowLooksFinished) {
  auto* f = Start();
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  EXPECT_EQ(Przyciete(f), std::vector<std::string>{});
  EXPECT_TRUE(obraz.save(QString::fromStdString((fs::current_path() / "lutmar_okno.png").string())));
}

// Half a grosz: the record and the settlement hold the same whole grosz.
TEST_F(Lutmar, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  auto* f = Start();
  // HomeCash writes grosze.
  SprawdzPolGrosza(f, plik(), 77, [](const TPolGrosza& p) { return std::string(",") + p.grosze + ","; });
}

// The start trusts no other workstation's record and no file a record
// names outside its run.
TEST_F(Lutmar, TheStartTellsAnotherWorkstationsRunAndRefusesARecordNamingOtherFiles) {
  ObceZapisyNaStarcie(
      script, [this](const std::string& sql) { Przygotuj([&](TTRVBazaDanych& b) { b.ExecSQL(sql); }); },
      [this](const std::string& sql) { return Wartosc(sql); }, [this] { Start(); }, "LUTMAR", plik());
}

// ---------------------------------------------------------------- a run killed in its own process

// Three documents of two suppliers: one by one three transfers.
class LutmarZabity : public ZabityPelt<Lutmar, lutmar::TFrmMain> {
protected:
  void DaneZabicia(TTRVBazaDanych& b) override {
    UstawieniaFirmy(b, {{"Nazwa1", "Hurt-Pol Sp. z o.o."}, {"Konto", "61 1090 1014 0000 0712 1981 2874"}});
    TrzejDostawcy(b);
    Dokument(b, 10, 77, "FV/1", 31, -100, 14);
    Dokument(b, 11, 77, "FV/2", 31, -50, 14);
    Dokument(b, 13, 79, "FB/1", 31, -20, 14);
  }
  std::string NazwaPliku() const override { return "HomeCash.pli"; }
  // The first k lines.
  std::string Przytnij(const std::string& calosc, size_t k) const override { return PierwszeLinie(calosc, 0, k); }
};

// The child's side of the test below; skipped when run on its own.
TEST_F(LutmarZabity, RunInAChildProcess) { Dziecko(); }

TEST_F(LutmarZabity, AnotherWorkstationsRunStaysForeignFilesStayAndALaterRunsFileIsKept) {
  StanowiskaIObcePliki("LutmarZabity.RunInAChildProcess");
}

}  // namespace
