// Pirrow's main window on a real database: its first show and look; runs
// driven as a person drives them and the export operations called on chosen
// documents: the order file's bytes against references written by hand
// (Latin II, CR LF), the own and payee account questions, and the payments
// of the single and the combined settlement, dated today.
#include "editions/pirrow/Fmain.h"

#include "export/Cpelt1Plik.h"
#include "qx7files/Mthread.h"
#include "tests/export/PeltTestSupport.h"
#include "tests/export/ZabityTestSupport.h"
#include "export/Przebieg.h"
#include "tools/Trvdemo.h"
#include "trvdb/Trvpolacz.h"

#include <QImage>

#include <algorithm>
#include <map>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace trvtest;

namespace {

const std::string Naglowek = "Zlecenia|IBM_LATIN2\r\n";
const std::string Firma = "95102010260000050201234567";
const std::string Zak = "61109010140000071219812874";
const TDateTime Dzis = 45352;  // 1 March 2024, the documents' day

class Pirrow : public PeltTest {
protected:
  void SetUp() override {
    PeltTest::SetUp();
    SetClock([] { return Dzis + 0.4; });
  }
  // The firm's account, warehouse 1 and the suppliers: 77 and 78 with right
  // accounts, 79 without one, 80 with 20 digits, 81 with wrong check digits.
  void Dane(TTRVBazaDanych& b, const std::string& kontoFirmy) {
    UstawieniaFirmy(b, {{"Konto", kontoFirmy}, {"Nazwa1", "Pirrow-Test S.A."}});
    Dostawca(b, 77, "Hurtownia Żak", "Polna 1", "90-950", "Łódź", "PKO BP", "PL 61 1090 1014 0000 0712 1981 2874",
             "Hurtownia Żak", "Spółka z o.o.");
    Dostawca(b, 78, "Piekarnia Bułka", "Leśna 2", "30-001", "Kraków", "", "93116022020000000012345678");
    Dostawca(b, 79, "Bez Konta", "", "", "", "", "");
    Dostawca(b, 80, "Krótkie Konto", "", "", "", "", "1090 1014 0000 0712 1981");
    Dostawca(b, 81, "Zła Suma", "", "", "", "", "62109010140000071219812874");
  }
  pirrow::TFrmMain* Start(const std::string& kontoFirmy = "95 1020 1026 0000 0502 0123 4567") {
    return OtworzNaDanych<pirrow::TFrmMain>([&](TTRVBazaDanych& b) { Dane(b, kontoFirmy); });
  }
  std::string plik() const { return wymiana + "/Przelewy.txt"; }
  // The operation on the chosen documents as the run driver calls it;
  // answers the bytes written, "stop" after the silent abort.
  std::string Uruchom(pirrow::TFrmMain* f, std::vector<int> ids, bool laczac) {
    return Wykonaj(f, plik(), ids, laczac);
  }
  // The settled rows of the payments: "RozliczanyDokId:Rozliczenie".
  std::vector<std::string> Rozliczenia() {
    return Kolumna("select R.RozliczanyDokId || ':' || R.Rozliczenie from Dok D, Rozlicza R"
                   " where D.DokId = R.DokId and D.TypDok = 51 order by D.DokId, R.Kolejnosc");
  }
  int IlePlatnosci() { return std::stoi(Wartosc("select count(*) from Dok where TypDok = 51")); }
};

TEST_F(Pirrow, TheWindowAfterItsFirstShowWritesLatinIIWhateverWasStored) {
  Zapisz("Pirrow", {{"ParPolskieZnaki", "0"}, {"ParNazwaPliku", "Zlecenia"}});
  pirrow::TFrmMain* f = Start();
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do systemu DefCom 2000");
  EXPECT_EQ(f->GetHeight(), 386);
  EXPECT_EQ(f->NazwaKonfiguracji, "Pirrow");
  EXPECT_FALSE(f->Label3->GetVisible());
  EXPECT_FALSE(f->CBPolskieZnaki->GetVisible());
  EXPECT_EQ(f->KodDocelowy, 1);
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
  EXPECT_FALSE(f->GBDataRozliczeniaDok->GetEnabled()) << "settled today whatever it says";
  // The base's start-up gives a name without an extension ".pli".
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Zlecenia.pli");
  EXPECT_EQ(f->SaveDialog->GetFilter(),
            "Pliki DefCom (Przelewy*.txt)|Przelewy*.txt|Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*");
  // The own account: this edition's split keeps the digits in the sort-code text.
  EXPECT_EQ(f->PlatnikNumerBanku, Firma);
  EXPECT_EQ(f->PlatnikKonto, "");

  SprawdzWyglad(f, f->Panel1);
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  EXPECT_TRUE(obraz.save("pirrow_okno.png"));
}

TEST_F(Pirrow, TheOwnAccountQuestion) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 100);
  f->CBRozliczWyslane->SetChecked(false);
  const struct {
    const char* konto;
    const char* pytanie;  // "" when none is asked
  } konta[] = {
      {"9510201026000005020123456", "Nieprawidłowe konto firmy: 9510201026000005020123456\r\nCzy przerwać?"},
      {"", "Brak konta firmy\r\nCzy przerwać?"},
      // 26 digits whose check digits are wrong.
      {"96102010260000050201234567", "Nieprawidłowe konto firmy: 96102010260000050201234567\r\nCzy przerwać?"},
      {"95102010260000050201234567", ""},
  };
  for (const auto& c : konta) {
    for (bool laczac : {false, true}) {
      SCOPED_TRACE(std::string(c.konto) + (laczac ? " combined" : " single"));
      f->PlatnikNumerBanku = c.konto;
      script.boxes.clear();
      if (*c.pytanie) {
        // Yes: nothing is written.
        script.AnswerBox(IDYES);
        EXPECT_EQ(Uruchom(f, {10}, laczac), "stop:");
        EXPECT_EQ(Teksty(), std::vector<std::string>{c.pytanie});
        EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
        script.boxes.clear();
        script.AnswerBox(IDNO);
      }
      // No: the file is written with that account.
      EXPECT_EQ(Uruchom(f, {10}, laczac), Naglowek + "24/03/13|100.00|" + c.konto + "|" + Zak + "|FV/1| \r\n");
      EXPECT_EQ(Teksty().size(), *c.pytanie ? 1u : 0u);
    }
  }
}

TEST_F(Pirrow, YesToTheOwnAccountQuestionEndsTheRunWithoutAFile) {
  pirrow::TFrmMain* f = Start("9510201026000005020123456");
  Dok(10, 77, "FV/1", 100);
  EksportOdpowiadajac(f, plik(), {10}, {10}, {IDYES});
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Nieprawidłowe konto firmy: 9510201026000005020123456\r\nCzy przerwać?"});
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{});
  EXPECT_EQ(IlePlatnosci(), 0);
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(Pirrow, ASingleExportAsksPerSupplierUntilTheUserSaysYes) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 79, "FA/1", 10);
  Dok(11, 79, "FA/2", 20);
  f->CBLaczZobowDostawcy->SetChecked(false);
  const std::string pytanie = "Brak konta kontrahenta:\r\nBez Konta\r\nCzy wysyłać?";
  // No, twice: asked for each document; nothing written or settled.
  script.AnswerBox(IDNO);
  script.AnswerBox(IDNO);
  EXPECT_EQ(Uruchom(f, {10, 11}, false), Naglowek);
  EXPECT_EQ(Teksty(), (std::vector<std::string>{pytanie, pytanie}));
  EXPECT_EQ(IlePlatnosci(), 0);
  // Yes: asked once; both written with the empty account and settled.
  script.boxes.clear();
  script.AnswerBox(IDYES);
  EXPECT_EQ(Uruchom(f, {10, 11}, false),
            Naglowek + "24/03/13|10.00|" + Firma + "||FA/1| \r\n" + "24/03/13|20.00|" + Firma + "||FA/2| \r\n");
  EXPECT_EQ(Teksty(), std::vector<std::string>{pytanie});
  EXPECT_EQ(Rozliczenia(), (std::vector<std::string>{"10:-10.0", "11:-20.0"}));
  script.VerifyAllUsed();
}

TEST_F(Pirrow, SingleOrdersInLatinIISettledOneByOneToday) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 77, "Faktura źródłowa|12", 100);
  Dok(11, 77, "K/1", -5, 32);  // below 0: no order
  Dok(12, 78, "FB/1", 50.5, 34);
  f->CBDataZPrzelewu->SetChecked(false);
  f->DateTimePicker1->SetDate(EncodeDate(2024, 1, 2));
  EXPECT_EQ(Uruchom(f, {10, 11, 12}, false),
            Naglowek + "24/03/13|100.00|" + Firma + "|" + Zak + "|Faktura \xAB" "r\xA2" "d\x88" "owa/12| \r\n" +
                "24/03/15|50.50|" + Firma + "|93116022020000000012345678|FB/1| \r\n");
  EXPECT_EQ(Rozliczenia(), (std::vector<std::string>{"10:-100.0", "12:-50.5"}));
  PolaPlatnosci(10, {{"Data", std::to_string(static_cast<int>(Dzis))}, {"FormaPlat", "1"}, {"Opcja1", "1"},
                     {"Opcja2", "1"}});
  TekstyPlatnosci(10, {{17, "Rozliczono w DefCom2000, dokument nr.: Faktura źródłowa|12"}, {18, "Faktura źródłowa|12"},
                       {1, "Hurtownia Żak"}});
  EXPECT_EQ(f->Rozliczone, (std::vector<AnsiString>{"Faktura źródłowa|12", "FB/1"}));
}

TEST_F(Pirrow, ASingleRunDrivenThroughTheWindows) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 100);
  Dok(11, 79, "FA/1", 20);
  Dok(12, 78, "FB/1", 50.5);
  f->CBLaczZobowDostawcy->SetChecked(false);
  // No order to the supplier without an account (No), then the end (OK).
  EksportOdpowiadajac(f, plik(), {10, 11, 12}, {10, 11, 12}, {IDNO, IDOK});
  EXPECT_EQ(Teksty(), (std::vector<std::string>{"Brak konta kontrahenta:\r\nBez Konta\r\nCzy wysyłać?",
                                                "Eksport zobowiązań zakończono"}));
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Przelewy.txt"});
  EXPECT_EQ(ReadFile(plik()), Naglowek + "24/03/13|100.00|" + Firma + "|" + Zak + "|FV/1| \r\n" +
                                  "24/03/13|50.50|" + Firma + "|93116022020000000012345678|FB/1| \r\n");
  EXPECT_EQ(Rozliczenia(), (std::vector<std::string>{"10:-100.0", "12:-50.5"}));
  EXPECT_EQ(PolePlatnosci(12, "Data"), std::to_string(static_cast<int>(Dzis)));
  EXPECT_EQ(TekstPlatnosci(12, 17), "Rozliczono w DefCom2000, dokument nr.: FB/1");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 11"), "0");
}

TEST_F(Pirrow, PayeeQuestionsForShortAndWrongAccountsInACombinedExport) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 80, "FA/1", 10);
  Dok(11, 81, "FA/2", 20);
  script.AnswerBox(IDYES);
  script.AnswerBox(IDNO);
  // The accepted one is written with its 20 digits and settled; the refused
  // one is neither.
  EXPECT_EQ(Uruchom(f, {10, 11}, true), Naglowek + "24/03/13|10.00|" + Firma + "|10901014000007121981|FA/1| \r\n");
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Nieprawidłowe konto kontrahenta:\r\nKrótkie Konto\r\n10901014000007121981\r\nCzy wysyłać?",
                          "Nieprawidłowe konto kontrahenta:\r\nZła Suma\r\n62109010140000071219812874\r\nCzy wysyłać?"}));
  for (const TMessageBoxInfo& b : script.boxes) EXPECT_EQ(b.DefaultButton, IDNO) << "sending is not the default";
  EXPECT_EQ(Rozliczenia(), std::vector<std::string>{"10:-10.0"});
}

TEST_F(Pirrow, AStopDuringTheCombinedOrdersWritesNothingMoreAndKeepsTheSettledOrderInTheFile) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 80, "FA/1", 10);
  Dok(11, 81, "FA/2", 20);
  // "Przerwij" is pressed while the first supplier's account is asked about.
  auto pytanie = Application->Script.MessageBoxHook;
  Application->Script.MessageBoxHook = [pytanie](const TMessageBoxInfo& b) {
    const int odpowiedz = pytanie(b);
    if (b.Text.rfind("Nieprawidłowe konto kontrahenta", 0) == 0)
      for (int i = 0; i < Screen->GetFormCount(); ++i)
        if (auto* postep = dynamic_cast<TFmTRVProgress*>(Screen->GetForms(i))) postep->Thread->SetAlive(false);
    return odpowiedz;
  };
  EksportOdpowiadajac(f, plik(), {10, 11}, {10, 11}, {IDYES, IDOK});
  // Asked once: the first supplier's order is written and settled before
  // the stop is taken, the second supplier is never reached.
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Nieprawidłowe konto kontrahenta:\r\nKrótkie Konto\r\n10901014000007121981\r\nCzy wysyłać?",
                          "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " +
                              plik() + " (przelewów: 1, dokumentów: 1).\r\nRozliczono dokumenty: FA/1"}));
  EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Przelewy.txt"});
  const std::string zapisany = ReadFile(plik());
  EXPECT_EQ(zapisany.rfind("Zlecenia|IBM_LATIN2", 0), 0u);
  EXPECT_EQ(std::count(zapisany.begin(), zapisany.end(), '\n'), 2) << "the heading and one order";
  EXPECT_EQ(IlePlatnosci(), 1);
}

// Without automatic settlement nothing a run writes is settled, so nothing
// can be paid twice: a stop keeps the orders written before it in the file,
// and the message says so.
TEST_F(Pirrow, WithoutSettlementAStopKeepsTheOrdersWrittenBeforeIt) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 80, "FA/1", 10);
  Dok(11, 81, "FA/2", 20);
  f->CBRozliczWyslane->SetChecked(false);
  auto pytanie = Application->Script.MessageBoxHook;
  Application->Script.MessageBoxHook = [pytanie](const TMessageBoxInfo& b) {
    const int odpowiedz = pytanie(b);
    if (b.Text.rfind("Nieprawidłowe konto kontrahenta", 0) == 0)
      for (int i = 0; i < Screen->GetFormCount(); ++i)
        if (auto* postep = dynamic_cast<TFmTRVProgress*>(Screen->GetForms(i))) postep->Thread->SetAlive(false);
    return odpowiedz;
  };
  EksportOdpowiadajac(f, plik(), {10, 11}, {10, 11}, {IDYES, IDOK});
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Nieprawidłowe konto kontrahenta:\r\nKrótkie Konto\r\n10901014000007121981\r\nCzy wysyłać?",
                          "Eksport nie został zakończony.\r\nPrzelewy zapisane przed przerwaniem są w pliku " + plik() +
                              " (przelewów: 1); żadnego dokumentu nie rozliczono."}));
  EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Przelewy.txt"});
  EXPECT_EQ(ReadFile(plik()), Naglowek + "24/03/13|10.00|" + Firma + "|10901014000007121981|FA/1| \r\n");
  EXPECT_EQ(IlePlatnosci(), 0);
}

TEST_F(Pirrow, ACombinedRunDrivenThroughTheWindowsSettlesASupplierByOnePaymentToday) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 100);
  Dok(11, 77, "FV/2", 50);
  Dok(12, 77, "K/1", -20, 32);
  Dok(13, 78, "FB/1", 20);
  Dok(14, 78, "KB/1", -30, 32);
  // The settlement's own date plays no part in this edition.
  f->CBDataZPrzelewu->SetChecked(false);
  f->DateTimePicker1->SetDate(EncodeDate(2024, 1, 2));
  WybierzDostawce(-1);
  Oznacz({10, 11, 12, 13, 14}, {10, 11, 12, 13, 14});
  EksportZUjemnaSuma(f, plik(), "Piekarnia Bułka");
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Przelewy.txt"});
  EXPECT_EQ(ReadFile(plik()), Naglowek + "24/03/13|130.00|" + Firma + "|" + Zak + "|FV/1, FV/2, K/1| \r\n");
  EXPECT_EQ(IlePlatnosci(), 1);
  EXPECT_EQ(Rozliczenia(), (std::vector<std::string>{"10:-100.0", "11:-50.0", "12:20.0"}));
  PolaPlatnosci(10, {{"Zaplacono", "-130"}, {"Opcja1", "1"}, {"Opcja2", "1"}, {"FormaPlat", "1"}, {"MagId", "1"},
                     {"Data", std::to_string(static_cast<int>(Dzis))}});
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = (select DokId from Dok where TypDok = 51)"), "77");
  TekstyPlatnosci(10, {{17, "Rozliczono w w DefCom2000, dokument nr.: FV/1, FV/2, K/1"}, {18, "FV/1, FV/2, K/1"},
                       {1, "Hurtownia Żak"}, {2, "Spółka z o.o."}});
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 13"), "0");
}

// The per-supplier settlement takes each document's open amount from the
// read the shared settlement made in its transaction: a document is read on
// its own once (the gathering), and the payment is the same.
TEST_F(Pirrow, TheCombinedSettlementReadsEachDocumentOnce) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 100);
  Dok(11, 77, "FV/2", 50);
  Dok(12, 77, "K/1", -20, 32);
  auto* polaczenie = dynamic_cast<TTRVPolaczenie*>(f->Wykazy->Baza->GetPolaczenie());
  ASSERT_NE(polaczenie, nullptr);
  std::map<int, int> odczyty;
  polaczenie->OnOperacja = [&](const std::string& sql, const std::string&) {
    for (int id : {10, 11, 12})
      if (sql.find("and D.DokId = " + std::to_string(id) + "\r\n") != std::string::npos) ++odczyty[id];
  };
  EXPECT_EQ(Uruchom(f, {10, 11, 12}, true),
            Naglowek + "24/03/13|130.00|" + Firma + "|" + Zak + "|FV/1, FV/2, K/1| \r\n");
  polaczenie->OnOperacja = nullptr;
  EXPECT_EQ(odczyty, (std::map<int, int>{{10, 1}, {11, 1}, {12, 1}}));
  // In grosze, alike on both engines.
  EXPECT_EQ(Kolumna("select R.RozliczanyDokId || ':' || cast(round(R.Rozliczenie * 100) as integer) from Rozlicza R"
                    " order by R.Kolejnosc"),
            (std::vector<std::string>{"10:-10000", "11:-5000", "12:2000"}));
  PolaPlatnosci(10, {{"Zaplacono", "-130"}, {"Opcja1", "1"}});
}

// Invoices and a correction that cancel out to the grosz (0.01 + 0.53 -
// 0.54, a little off 0 as floating sums): an order of 0.00 and one payment
// that pays out, as a sum of 0 does.
TEST_F(Pirrow, ACombinedTotalThatCancelsOutToTheGroszIsOrderedAsZeroAndPaysOut) {
  pirrow::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 0.01);
  Dok(11, 77, "FV/2", 0.53);
  Dok(12, 77, "K/1", -0.54, 32);
  EXPECT_EQ(Uruchom(f, {10, 11, 12}, true),
            Naglowek + "24/03/13|0.00|" + Firma + "|" + Zak + "|FV/1, FV/2, K/1| \r\n");
  EXPECT_EQ(IlePlatnosci(), 1);
  EXPECT_EQ(Rozliczenia(), (std::vector<std::string>{"10:-0.01", "11:-0.53", "12:0.54"}));
  EXPECT_EQ(PolePlatnosci(10, "Zaplacono"), "0");
  EXPECT_EQ(PolePlatnosci(10, "Opcja1"), "1");
}

}  // namespace

namespace {

// The demo database as scripts/demo gives it: a combined run over every
// supplier's documents, one payment per supplier.
TEST_F(Pirrow, ACombinedRunOverTheDemoDatabase) {
  auto* f = OtworzDemo<pirrow::TFrmMain>();
  EXPECT_EQ(f->PlatnikNumerBanku.size(), 26u);
  const std::set<int> pokazane = EksportWszystkich(f, plik());
  script.VerifyAllUsed();
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Eksport zobowiązań zakończono"});
  EXPECT_TRUE(TakeExceptions().empty());
  const std::string tresc = ReadFile(plik());
  EXPECT_EQ(tresc.substr(0, Naglowek.size()), Naglowek);
  const std::vector<std::string> linie = Linie(tresc);
  ASSERT_GE(linie.size(), 2u);
  // One payment per supplier line, settling every shown document.
  EXPECT_EQ(IlePlatnosci(), static_cast<int>(linie.size()) - 1);
  EXPECT_EQ(Rozliczenia().size(), pokazane.size());
}

// Half a grosz: the line and the settlement hold the same whole grosz.
TEST_F(Pirrow, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  pirrow::TFrmMain* f = Start();
  SprawdzPolGrosza(f, plik(), 77, [](const TPolGrosza& p) { return p.zlote; });
}

// ---------------------------------------------------------------- a run killed in its own process

// Three documents of two suppliers: one by one three orders, combined two.
class PirrowZabity : public ZabityPelt<Pirrow, pirrow::TFrmMain> {
protected:
  void DaneZabicia(TTRVBazaDanych& b) override {
    Dane(b, "95 1020 1026 0000 0502 0123 4567");
    Dokument(b, 10, 77, "FV/1", 31, -100, 14);
    Dokument(b, 11, 77, "FV/2", 31, -50, 14);
    Dokument(b, 13, 78, "FB/1", 31, -20, 14);
  }
  std::string NazwaPliku() const override { return "Przelewy.txt"; }
  // The heading, then the first k lines.
  std::string Przytnij(const std::string& calosc, size_t k) const override { return PierwszeLinie(calosc, 1, k); }
};

// The child's side of the test below; skipped when run on its own.
TEST_F(PirrowZabity, RunInAChildProcess) { Dziecko(); }

TEST_F(PirrowZabity, AProcessKilledAtEveryWriteAndCommitIsFinishedAtItsNextStart) {
  ZabijWKazdymPunkcie("PirrowZabity.RunInAChildProcess");
}

TEST_F(PirrowZabity, AnotherWorkstationsRunStaysForeignFilesStayAndALaterRunsFileIsKept) {
  StanowiskaIObcePliki("PirrowZabity.RunInAChildProcess");
}

}  // namespace
