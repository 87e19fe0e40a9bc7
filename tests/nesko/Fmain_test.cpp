// Nesko's main window on a real database: its first show, options and look;
// runs driven as a person drives them and the export operations called on
// chosen documents, with the file's bytes against references written by hand
// from the format (Windows-1250 or Latin II, CR LF) and the payment documents
// they leave.
#include "editions/nesko/Fmain.h"

#include "export/Cpelt1Plik.h"
#include "tests/export/PeltTestSupport.h"
#include "tests/export/ZabityTestSupport.h"
#include "export/Przebieg.h"
#include "tools/Trvdemo.h"

#include <QImage>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace trvtest;

namespace {

const std::string Naglowek = "1060505\r\n";
const std::string Firma = "95102010260000050201234567";
// Suppliers 77 and 78 as their fields stand in a Windows-1250 line.
const std::string Zak = "61109010140000071219812874|Hurtownia \xAF" "ak|\xA3\xF3" "d\x9F|Polna 1|90-950|";
const std::string Bulka = "93116022020000000012345678|Piekarnia Bu\xB3ka|Krak\xF3w|Le\x9Cna 2|30-001|";

class Nesko : public PeltTest {
protected:
  // The firm's account, warehouse 1 and suppliers 77 and 78.
  void Dane(TTRVBazaDanych& b, bool kontoFirmy = true) {
    if (kontoFirmy)
      b.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values"
                " ('Firma', 'Konto', 'PL95 1020 1026 0000 0502 0123 4567')");
    b.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', 'Nazwa1', 'Nesko-Test Sp. z o.o.')");
    b.ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    Dostawca(b, 77, "Hurtownia Żak", "Polna 1", "90-950", "Łódź", "PKO BP", "PL61 1090 1014 0000 0712 1981 2874",
             "Hurtownia Żak", "Spółka z o.o.");
    Dostawca(b, 78, "Piekarnia Bułka", "Leśna 2", "30-001", "Kraków", "", "93116022020000000012345678");
  }
  nesko::TFrmMain* Start(bool kontoFirmy = true) {
    return OtworzNaDanych<nesko::TFrmMain>([&](TTRVBazaDanych& b) { Dane(b, kontoFirmy); });
  }
  std::string plik() const { return wymiana + "/Nesko.txt"; }
  // The operation on the chosen documents, as the run driver calls it;
  // answers the bytes written.
  std::string Uruchom(nesko::TFrmMain* f, std::vector<int> ids, bool laczac) {
    return Wykonaj(f, plik(), ids, laczac);
  }
};

TEST_F(Nesko, TheWindowAfterItsFirstShow) {
  nesko::TFrmMain* f = Start();
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Systemu Nesko");
  EXPECT_EQ(f->GetHeight(), 417);
  EXPECT_EQ(f->NazwaKonfiguracji, "Nesko");
  EXPECT_EQ(f->Label6->GetCaption(), "Typ przelewu na rachunek obcy:");
  EXPECT_EQ(f->Label6->GetParent(), f->PanPlikuEksp);
  ASSERT_EQ(f->CBTypPrzelewu->GetItems()->GetCount(), 2);
  EXPECT_EQ(f->CBTypPrzelewu->GetItems()->GetStrings(0), "Tani");
  EXPECT_EQ(f->CBTypPrzelewu->GetItems()->GetStrings(1), "Elixir");
  EXPECT_EQ(f->CBTypPrzelewu->GetItemIndex(), 0);
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Nesko.txt");
  EXPECT_EQ(f->SaveDialog->GetFilter(), "Pliki Nesko (Nesko*.txt)|Nesko*.txt|Wszystkie pliki (*.*)|*");
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 0);
  EXPECT_EQ(f->KodDocelowy, 0);
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  EXPECT_TRUE(f->CBPrzelew->GetChecked());
  EXPECT_FALSE(f->CBGotowka->GetChecked());
  EXPECT_FALSE(f->DateTimePicker->GetEnabled());
  EXPECT_FALSE(f->DateTimePicker1->GetEnabled());
  // The account part of "Konto" of the group "Firma".
  EXPECT_EQ(f->KontoFirmy, Firma);

  // The caption ends before its list begins.
  EXPECT_LT(f->Label6->GetLeft() + f->Label6->GetWidth(), f->CBTypPrzelewu->GetLeft());
  // Every caption fits; the rows lie above the command bar.
  SprawdzWyglad(f, f->Panel1);
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  EXPECT_TRUE(obraz.save("nesko_okno.png"));
}

TEST_F(Nesko, WithoutAnAccountInTheFirmsSettingsTheFirstFieldStaysEmpty) {
  nesko::TFrmMain* f = Start(false);
  EXPECT_EQ(TakeExceptions().size(), 1u) << "the missing key is shown";
  EXPECT_EQ(f->KontoFirmy, "");
  Dok(10, 77, "FV/1", 100);
  EXPECT_EQ(Uruchom(f, {10}, false), Naglowek + "1||" + Zak + "100,00|1|FV/1|13-03-2024|\r\n");
}

TEST_F(Nesko, ASingleRunDrivenThroughTheWindows) {
  nesko::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 100);
  Dok(11, 77, "K/1", -30.5, 32);
  Dok(12, 78, "FB/1", 250.25);
  f->CBLaczZobowDostawcy->SetChecked(false);
  WybierzDostawce(-1);
  // Without combining, only what is still to pay is offered.
  Oznacz({10, 12}, {10, 12});
  EksportZakonczony(f, plik());
  EXPECT_EQ(PlikiWymiany(), std::vector<std::string>{"Nesko.txt"});
  EXPECT_EQ(ReadFile(plik()), Naglowek + "1|" + Firma + "|" + Zak + "100,00|1|FV/1|13-03-2024|\r\n" + "1|" + Firma +
                                  "|" + Bulka + "250,25|1|FB/1|13-03-2024|\r\n");
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"10", "12"}));
  PolaPlatnosci(10, {{"TypDok", "51"}, {"Zaplacono", "-100"}, {"FormaPlat", "4"}, {"Opcja1", "1"}, {"Opcja2", "1"},
                     {"MagId", "1"}});
  EXPECT_EQ(PolePlatnosci(10, "Data"), "45364") << "settled at the transfer's date";
  TekstyPlatnosci(10, {{17, "Rozliczono w Nesko, dokument nr.: FV/1"}, {18, "FV/1"}, {1, "Hurtownia Żak"},
                       {2, "Spółka z o.o."}});
  EXPECT_EQ(PolePlatnosci(12, "Zaplacono"), "-250.25");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 11"), "0");
}

// An account of 26 digits whose check digits are wrong is asked about once
// per supplier, with No as the default; No writes and settles nothing of it.
TEST_F(Nesko, AWrongPayeeAccountIsAskedOnceAndNoSkipsTheSupplier) {
  nesko::TFrmMain* f = Start();
  Przygotuj([](TTRVBazaDanych& b) {
    Dostawca(b, 79, "Zła Suma", "Polna 3", "00-001", "Radom", "", "61 1090 1014 0000 0712 1981 2875");
  });
  Dok(10, 77, "FV/1", 100);
  Dok(20, 79, "ZS/1", 40);
  Dok(21, 79, "ZS/2", 60);
  f->CBLaczZobowDostawcy->SetChecked(false);
  EksportOdpowiadajac(f, plik(), {10, 20, 21}, {10, 20, 21}, {IDNO, IDOK});
  ASSERT_EQ(Teksty(), (std::vector<std::string>{
                          "Nieprawidłowe konto kontrahenta:\r\nZła Suma\r\n61109010140000071219812875\r\nCzy wysyłać?",
                          "Eksport zobowiązań zakończono"}));
  EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
  EXPECT_EQ(script.boxes[0].Buttons, (std::vector<int>{IDYES, IDNO}));
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  EXPECT_EQ(ReadFile(plik()), Naglowek + "1|" + Firma + "|" + Zak + "100,00|1|FV/1|13-03-2024|\r\n");
  EXPECT_EQ(Platnosci(), std::vector<std::string>{"10"});
}

TEST_F(Nesko, ACombinedRunInLatinIIWithElixirCompensatesPerSupplier) {
  nesko::TFrmMain* f = Start();
  Dok(10, 77, "FV/1", 100);
  Dok(11, 77, "Korekta ółż", -30.5, 32);
  Dok(12, 78, "FB/1", 20);
  Dok(13, 78, "KB/1", -30, 32);
  f->CBPolskieZnaki->SetItemIndex(1);
  f->CBPolskieZnakiChange(f->CBPolskieZnaki);
  f->CBTypPrzelewu->SetItemIndex(1);
  WybierzDostawce(-1);
  Oznacz({10, 11, 12, 13}, {10, 11, 12, 13});
  EksportZUjemnaSuma(f, plik(), "Piekarnia Bułka");
  // One line of 100.00 − 30.50, the whole line in Latin II, "Elixir" as 2.
  EXPECT_EQ(ReadFile(plik()), Naglowek + "1|" + Firma +
                                  "|61109010140000071219812874|Hurtownia \xBD" "ak|\x9D\xA2" "d\xAB|Polna 1|90-950|"
                                  "69,50|2|FV/1, Korekta \xA2\x88\xBE|13-03-2024|\r\n");
  // Both documents of 77 settled, the correction too; none of 78's.
  EXPECT_EQ(Platnosci(), (std::vector<std::string>{"10", "11"}));
  EXPECT_EQ(PolePlatnosci(11, "Zaplacono"), "30.5");
  EXPECT_EQ(PolePlatnosci(11, "Opcja1"), "0");
  EXPECT_EQ(TekstPlatnosci(11, 17), "Rozliczono w Nesko, dokument nr.: Korekta ółż");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 12"), "0");
  EXPECT_EQ(Wartosc("select Zaplacono from Dok where DokId = 13"), "0");
}

TEST_F(Nesko, ANegativeDocumentIsNeitherWrittenNorSettledAndTheHeaderAlwaysStands) {
  nesko::TFrmMain* f = Start();
  Dok(10, 77, "K/1", -5, 32);
  script.AnswerBox(IDOK);
  for (bool laczac : {false, true}) {
    SCOPED_TRACE(laczac);
    EXPECT_EQ(Uruchom(f, {10}, laczac), Naglowek);
    EXPECT_EQ(Platnosci(), std::vector<std::string>{});
  }
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Suma płatności wybranych faktur dostawcy:\nHurtownia Żak\njest "
                                               "ujemna. Faktury nie zostaną wysłane."});
}

TEST_F(Nesko, PaymentDatesFromTheDocumentOrThePickers) {
  nesko::TFrmMain* f = Start();
  // Data 10 March, DataDod 5 March, 14 days: a supplier invoice counts from
  // DataDod, another type from Data.
  Dok(10, 77, "FV/1", 100, 31);
  Dok(11, 78, "FW/1", 10, 34);
  Sql("update Dok set Data = 45361, DataDod = 45356");
  f->CBRozliczWyslane->SetChecked(false);
  EXPECT_EQ(Uruchom(f, {10, 11}, false), Naglowek + "1|" + Firma + "|" + Zak + "100,00|1|FV/1|19-03-2024|\r\n" +
                                             "1|" + Firma + "|" + Bulka + "10,00|1|FW/1|24-03-2024|\r\n");
  // With the option cleared every line carries the picker's date, and the
  // settlement its own picker's.
  f->CBDataZDokumentu->SetChecked(false);
  f->DateTimePicker->SetDate(EncodeDate(2024, 4, 18));
  f->CBDataZPrzelewu->SetChecked(false);
  f->DateTimePicker1->SetDate(EncodeDate(2024, 4, 30));
  f->CBRozliczWyslane->SetChecked(true);
  EXPECT_EQ(Uruchom(f, {10}, false), Naglowek + "1|" + Firma + "|" + Zak + "100,00|1|FV/1|18-04-2024|\r\n");
  EXPECT_EQ(PolePlatnosci(10, "Data"), std::to_string(static_cast<int>(EncodeDate(2024, 4, 30))));
}

TEST_F(Nesko, TitlesAreCutNeverSplitAndBarsInTextsBecomeSlashes) {
  nesko::TFrmMain* f = Start();
  Sql("update Kontrahent set Nazwa = 'Żak|Syn', Ulica = 'Polna|1' where KontrId = 77");
  const std::string n140(140, 'N');
  Dok(10, 77, n140 + "XYZ", 1);  // 143 characters: cut to 140
  Dok(11, 77, "FV|2", 2);
  f->CBRozliczWyslane->SetChecked(false);
  const std::string odbiorca = "61109010140000071219812874|\xAF" "ak/Syn|\xA3\xF3" "d\x9F|Polna/1|90-950|";
  EXPECT_EQ(Uruchom(f, {10, 11}, false), Naglowek + "1|" + Firma + "|" + odbiorca + "1,00|1|" + n140 +
                                             "|13-03-2024|\r\n" + "1|" + Firma + "|" + odbiorca +
                                             "2,00|1|FV/2|13-03-2024|\r\n");
  // Joined numbers stop growing once the title reaches 140 characters.
  Sql("delete from Dok; delete from DokKontr;");
  std::string numery;
  std::vector<int> ids;
  for (int i = 0; i < 6; ++i) {
    const std::string nr = "FV/" + std::string(26, static_cast<char>('A' + i)) + "/" + std::to_string(i);
    Dok(20 + i, 77, nr, 10);
    ids.push_back(20 + i);
    if (i < 5) numery += (i ? ", " : "") + nr;  // the fifth passes 140, the sixth is not added
  }
  EXPECT_EQ(Uruchom(f, ids, true),
            Naglowek + "1|" + Firma + "|" + odbiorca + "60,00|1|" + numery.substr(0, 140) + "|13-03-2024|\r\n");
}

TEST_F(Nesko, TheTransferTypeIsSavedAndRestoredAtTheNextStart) {
  nesko::TFrmMain* f = Start();
  f->CBTypPrzelewu->SetItemIndex(1);
  PressKey(f, VK_F2, TShiftState{ssAlt});
  const auto zbior = Wczytaj("Nesko");
  ASSERT_NE(zbior.Znajdz("ParTypPrzelewu"), nullptr);
  EXPECT_EQ(zbior.Znajdz("ParTypPrzelewu")->Wartosc, "1");
  EXPECT_EQ(zbior.Parametry.back().Nazwa, "ParTypPrzelewu") << "after the base's keys";
  delete okno;
  okno = nullptr;
  auto* g = Otworz<nesko::TFrmMain>();
  EXPECT_EQ(g->CBTypPrzelewu->GetItemIndex(), 1);
  // A stored value that is no index leaves the option as it is; a file name
  // without an extension gets ".txt".
  Zapisz("Nesko", {{"ParNazwaPliku", "Wyplaty"}, {"ParTypPrzelewu", "x"}});
  delete okno;
  okno = nullptr;
  auto* h = Otworz<nesko::TFrmMain>();
  EXPECT_EQ(h->CBTypPrzelewu->GetItemIndex(), 0);
  EXPECT_EQ(h->EdPlikEksportu->GetText(), "Wyplaty.txt");
}

}  // namespace

namespace {

// The demo database as scripts/demo gives it: a combined run over every
// supplier's documents.
TEST_F(Nesko, ACombinedRunOverTheDemoDatabase) {
  auto* f = OtworzDemo<nesko::TFrmMain>();
  EXPECT_EQ(f->KontoFirmy.size(), 26u);
  const std::set<int> pokazane = EksportWszystkich(f, plik());
  EXPECT_FALSE(pokazane.empty());
  ASSERT_FALSE(Teksty().empty());
  EXPECT_EQ(Teksty().back(), "Eksport zobowiązań zakończono");
  EXPECT_TRUE(TakeExceptions().empty());
  const std::string tresc = ReadFile(plik());
  EXPECT_EQ(tresc.substr(0, 9), Naglowek);
  // One line of ten fields per supplier, every document settled.
  const std::vector<std::string> linie = Linie(tresc);
  ASSERT_GE(linie.size(), 2u);
  for (size_t i = 1; i < linie.size(); ++i) EXPECT_EQ(std::count(linie[i].begin(), linie[i].end(), '|'), 11) << linie[i];
  EXPECT_EQ(Platnosci().size(), pokazane.size());
}

// Half a grosz: the line and the settlement hold the same whole grosz.
TEST_F(Nesko, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  nesko::TFrmMain* f = Start();
  SprawdzPolGrosza(f, plik(), 77, [](const TPolGrosza& p) {
    // Nesko writes a comma as the decimal mark.
    std::string zlote = p.zlote;
    zlote[zlote.find('.')] = ',';
    return "|" + zlote + "|";
  });
}

// ---------------------------------------------------------------- a run killed in its own process

// Three documents of two suppliers: one by one three transfers, combined two.
class NeskoZabity : public ZabityPelt<Nesko, nesko::TFrmMain> {
protected:
  void DaneZabicia(TTRVBazaDanych& b) override {
    Dane(b);
    Dokument(b, 10, 77, "FV/1", 31, -100, 14);
    Dokument(b, 11, 77, "FV/2", 31, -50, 14);
    Dokument(b, 13, 78, "FB/1", 31, -20.5, 14);
  }
  std::string NazwaPliku() const override { return "Nesko.txt"; }
  // The heading, then the first k lines.
  std::string Przytnij(const std::string& calosc, size_t k) const override { return PierwszeLinie(calosc, 1, k); }
};

// The child's side of the test below; skipped when run on its own.
TEST_F(NeskoZabity, RunInAChildProcess) { Dziecko(); }

TEST_F(NeskoZabity, AProcessKilledAtEveryWriteAndCommitIsFinishedAtItsNextStart) {
  ZabijWKazdymPunkcie("NeskoZabity.RunInAChildProcess");
}

TEST_F(NeskoZabity, AnotherWorkstationsRunStaysForeignFilesStayAndALaterRunsFileIsKept) {
  StanowiskaIObcePliki("NeskoZabity.RunInAChildProcess");
}

}  // namespace
