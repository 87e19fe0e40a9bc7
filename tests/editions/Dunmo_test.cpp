// The Dunmo program's window on a real database: its options, the MultiCash
// file, its archive copy and the summary list byte by byte, whole runs
// driven through every modal window, and the payments in the database.
#include "tests/editions/EdycjeTestSupport.h"
#include "tests/export/ObceZapisyTestSupport.h"

#include "context/Dwykazy.h"
#include "exchange/print/Dtrvdruk.h"
#include "export/FmainLaczenie.h"
#include "qx7print/Mprinter.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/export/DzieckoTestSupport.h"
#include "tests/export/FolderPrzebieguTestSupport.h"
#include "tests/export/WydrukTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/Potomek.h"
#include "tests/export/ZachowanyTestSupport.h"
#include "export/Przebieg.h"
#include "trvdb/Trvpolacz.h"
#include "vcl/core/Registry.h"

#include <QImage>

#include <atomic>
#include <chrono>
#include <csignal>
#include <set>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

const char* const Zakonczono = "Eksport zobowiązań zakończono";
const std::string Ulica40 = "Aleja Niepodleglosci 1234567890 lokal 12";
const std::string Tytul35 = "FZ/2024/03/000123/DOSTAWA/MAGAZYN/1";

// The payer in Latin II: "Dział płatności", "Główna 1", "00-001 Łódź".
const std::string Platnik =
    "\"Dunmo Sp. z o.o.|Dzia\x88 p\x88" "atno\x98" "ci|G\x88\xa2wna 1|00-001 \x9d\xa2" "d\xab\"";
const std::string KontoFirmy = "10901014,0,\"61109010140000071219812874\"";

class Dunmo : public EdycjaTest {
protected:
  // Runs in the documents' week (their due dates lie ahead) unless a test
  // sets the clock itself.
  void SetUp() override {
    EdycjaTest::SetUp();
    Zegar(2024, 3, 1, 9, 0, 0);
  }
  // Two suppliers: 101 without a first transfer name and with a street of
  // 40 characters, 102 without a postcode; one invoice each.
  void Pojedyncze(TTRVBazaDanych& b) {
    Firma(b);
    b.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Inne', 'RozlDokDomyslnyMagazyn', '1')");
    Dostawca(b, 101, "Hurtownia Nowak", "", "NOWAK", Ulica40, "00-950", "Warszawa",
             "95 1020 1026 0000 0502 0123 4567");
    Dostawca(b, 102, "Zakład Radom", "Firma Radomska", "RADOM", "Krótka 2", "", "Radom",
             "93116022020000000012345678");
    Dokument(b, 11, 101, Tytul35, 31, -123.45);
    Dokument(b, 21, 102, "FR/7", 31, -50);
  }
  // The window over Pojedyncze and the statements sql, one transfer per
  // document.
  dunmo::TFrmMain* StartPojedynczo(const std::string& sql = "") {
    Przygotuj([&](TTRVBazaDanych& b) {
      Pojedyncze(b);
      if (!sql.empty()) b.ExecSQLSkrypt(sql);
    });
    auto* f = Start<dunmo::TFrmMain>();
    f->CBLaczZobowDostawcy->SetChecked(false);
    return f;
  }
  // A trigger that fails the settlement of document dokId in the database.
  static std::string BladRozliczenia(int dokId) {
    return "create trigger BladRozliczenia before insert on Rozlicza when new.RozliczanyDokId = " +
           std::to_string(dokId) + " begin select raise(abort, 'awaria zapisu'); end";
  }
  // Both invoices to pay in full: every supplier, 11 and 21 marked and their
  // amounts as proposed.
  void ObieFaktury() {
    Dostawca(-1);
    Oznacz({11, 21});
    Kwoty(2);
  }
  // A run of 11 and 21 over an earlier file the person agrees to replace,
  // failing before it settles anything: the questions and the message that
  // the earlier file went aside.
  void NieudanyPrzebiegPoPoprzednim(dunmo::TFrmMain* f) {
    WriteFile(wymiana + "/Dunmo.pli", "poprzedni plik");
    zachowany = NazwaZachowanego(wymiana + "/Dunmo.pli");
    ObieFaktury();
    script.AnswerBox(IDOK);  // the file exists: replace it
    EksportDoKonca(f, "Dunmo.pli");
    const std::string plik = wymiana + "/Dunmo.pli";
    EXPECT_EQ(Teksty(), (std::vector<std::string>{"Plik " + plik + " już istnieje. Czy usunąć go?",
                                                  "Eksport nie został zakończony, plik eksportu " + plik +
                                                      " nie został zapisany.\r\nWcześniejszy plik " + plik +
                                                      " zachowano pod nazwą " + zachowany +
                                                      "; nie pochodzi z tego eksportu."}));
  }
  // Where the earlier file is kept.
  std::string zachowany;
  std::string Zachowany() const { return std::filesystem::path(zachowany).filename().string(); }
};

// ---------------------------------------------------------------- one transfer per document

TEST_F(Dunmo, OneByOneWritesTheReferenceFileArchiveCopyAndSummaryListAndSettlesEachInvoice) {
  Zegar(2024, 3, 5, 9, 30, 12);
  Przygotuj([this](TTRVBazaDanych& b) { Pojedyncze(b); });
  auto* f = Start<dunmo::TFrmMain>();
  EXPECT_EQ(f->GetCaption(), "Eksport zobowiązań płatniczych do Systemu MultiCash");
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "Dunmo.pli");
  f->CBLaczZobowDostawcy->SetChecked(false);

  ObieFaktury();
  EksportDoKonca(f, "Dunmo.pli");
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_TRUE(TakeExceptions().empty());

  const std::string plik =
      // Name from Nazwa, street line 35, the other 5 and a blank before the postcode; title of 35 with "|||".
      "110,20240313,12345," + KontoFirmy + ",\"95102010260000050201234567\"," + Platnik +
      ",\"Hurtownia Nowak||Aleja Niepodleglosci 1234567890 lok|al 12 00-950 Warszawa\",0,10201026,\"" + Tytul35 +
      "|||\",\"\",\"\",\"51\"\r\n"
      // No postcode: the line starts with a blank.
      "110,20240313,5000," + KontoFirmy + ",\"93116022020000000012345678\"," + Platnik +
      ",\"Firma Radomska||Kr\xa2tka 2| Radom\",0,11602202,\"FR/7|||\",\"\",\"\",\"51\"\r\n";
  EXPECT_EQ(ReadFile(wymiana + "/Dunmo.pli"), plik);
  EXPECT_EQ(Pliki(archiwum), std::vector<std::string>{"Dunmo_20240305_093012.pli"});
  EXPECT_EQ(ReadFile(archiwum + "/Dunmo_20240305_093012.pli"), plik);
  EXPECT_EQ(ReadFile(wymiana + "/lista.txt"),
            "Kontrahent: Hurtownia Nowak\r\n"
            "13-03-2024  Zap\xb3" "ata za: " + Tytul35 + "\t123.45\r\n"
            "Razem\t\t123.45\r\n"
            "\r\n"
            "Kontrahent: Zak\xb3" "ad Radom\r\n"
            "13-03-2024  Zap\xb3" "ata za: FR/7\t50.00\r\n"
            "Razem\t\t50.00\r\n"
            "\r\n");
  EXPECT_EQ(Pliki(wymiana), (std::vector<std::string>{"Dunmo.pli", "lista.txt"}));

  // One payment per invoice, in the settled document's warehouse (setting 357).
  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Rozliczenia(p[0]), std::vector<std::string>{"11:-123.45"});
  EXPECT_EQ(Rozliczenia(p[1]), std::vector<std::string>{"21:-50.00"});
  for (const std::string& d : p) {
    EXPECT_EQ(Pole(d, "FormaPlat"), "1");
    EXPECT_EQ(Pole(d, "Opcja2"), "1");
    EXPECT_EQ(Pole(d, "Opcja1"), "1");
    EXPECT_EQ(Pole(d, "MagId"), "2");
    EXPECT_EQ(Pole(d, "Data"), "45364");
  }
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w MultiCash, dokument nr.: " + Tytul35);
  EXPECT_EQ(Tekst(p[0], 18), Tytul35);
  EXPECT_EQ(Tekst(p[0], 1), "");
  EXPECT_EQ(Tekst(p[0], 4), Ulica40 + ", 00-950 Warszawa");
  EXPECT_EQ(Tekst(p[1], 1), "Firma Radomska");
  EXPECT_EQ(Tekst(p[1], 17), "Rozliczono w MultiCash, dokument nr.: FR/7");
  EXPECT_EQ(Pole(p[0], "Zaplacono"), "-123.45");
  EXPECT_EQ(Pole("11", "round(Zaplacono, 2)"), "-123.45");
  EXPECT_EQ(Pole("21", "round(Zaplacono, 2)"), "-50");

  // A second run finds nothing left to pay.
  script.Clear();
  Dostawca(-1);
  NicDoOznaczenia();
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  EXPECT_EQ(Platnosci().size(), 2u);
  EXPECT_TRUE(TakeExceptions().empty());
}

// A file chosen in another folder than the export folder gets its list
// beside it; the list of the export folder's own file stays as it was.
TEST_F(Dunmo, TheSummaryListGoesBesideTheFileChosenInTheDialog) {
  auto* f = StartPojedynczo();
  f->EdKatalogArchiwum->SetText("");
  const std::string inny = tmp.Folder("Inny");
  WriteFile(wymiana + "/lista.txt", "lista pliku z folderu eksportu\r\n");
  WriteFile(inny + "/lista.txt", "stara lista\r\n");
  ObieFaktury();
  script.AnswerBox(IDOK);
  script.AcceptFile(inny + "/Dunmo.pli");
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  EXPECT_EQ(Pliki(inny), (std::vector<std::string>{"Dunmo.pli", "lista.txt"}));
  const std::string lista = ReadFile(inny + "/lista.txt");
  EXPECT_EQ(lista.find("Kontrahent: Hurtownia Nowak\r\n"), 0u) << lista;
  EXPECT_NE(lista.find("Zap\xb3" "ata za: FR/7\t50.00\r\n"), std::string::npos) << lista;
  EXPECT_EQ(ReadFile(wymiana + "/lista.txt"), "lista pliku z folderu eksportu\r\n");
}

// The list tells the transfers of the file beside it: a run that writes no
// file leaves the earlier file's list as it was.
TEST_F(Dunmo, ACancelledSaveDialogWritesNoListAndTheOptionsAreSaved) {
  Przygotuj([this](TTRVBazaDanych& b) { Pojedyncze(b); });
  auto* f = Start<dunmo::TFrmMain>();
  WriteFile(wymiana + "/lista.txt", "lista poprzedniego eksportu");
  Dostawca(101);
  Oznacz({11});
  Kwoty(1);
  script.CancelDialog();
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{"lista.txt"});
  EXPECT_EQ(ReadFile(wymiana + "/lista.txt"), "lista poprzedniego eksportu");
  EXPECT_TRUE(Platnosci().empty());
  EXPECT_EQ(Wartosc("select ParWartosc from Konfig where ParGrupa = 'DUNMO' and ParNazwa = 'ParEksportDir'"),
            wymiana);
}

TEST_F(Dunmo, AFirmAccountQuestionAnsweredYesEndsTheRunWithoutTheClosingMessage) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Pojedyncze(b);
    b.ExecSQL("update Konfig set ParWartosc = '' where ParGrupa = 'Firma' and ParNazwa = 'Konto'");
  });
  auto* f = Start<dunmo::TFrmMain>();
  TakeExceptions();
  script.boxes.clear();
  Dostawca(101);
  Oznacz({11});
  Kwoty(1);
  // The list of an earlier file goes with the file this run replaces.
  WriteFile(wymiana + "/lista.txt", "lista poprzedniego eksportu");
  script.AnswerBox(IDYES);  // Czy przerwać?
  Eksport(f, "Dunmo.pli");
  script.VerifyAllUsed();
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Brak konta firmy\r\nCzy przerwać?"});
  EXPECT_TRUE(Pliki(wymiana).empty()) << "no export file nor list after a stop";
  EXPECT_TRUE(Platnosci().empty());
}

// ---------------------------------------------------------------- combined

TEST_F(Dunmo, CombinedCompensatesAndSettlesOnePaymentPerContractor) {
  Zegar(2024, 3, 5, 9, 30, 12);
  Przygotuj([this](TTRVBazaDanych& b) {
    Firma(b);
    b.ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'DomyslnyMagazyn', '1')");
    Dostawca(b, 101, "Hurtownia Nowak", "Hurtownia Nowak", "NOWAK", "Polna 1", "00-950", "Warszawa",
             "95 1020 1026 0000 0502 0123 4567");
    // Correction -100 with invoices 60, 50 and 40.
    Dokument(b, 11, 101, "FA/1", 31, -60);
    Dokument(b, 12, 101, "FA/2", 31, -50);
    Dokument(b, 13, 101, "FA/3", 31, -40, 20);
    Dokument(b, 14, 101, "KO/1", 32, 100);
  });
  auto* f = Start<dunmo::TFrmMain>();
  EXPECT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  EXPECT_TRUE(f->GBPoleTresc->GetVisible());
  Dostawca(101);
  Oznacz({11, 12, 13, 14});
  Kwoty(4);
  EksportDoKonca(f, "Dunmo.pli");
  EXPECT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  // One transfer of 50.00 carrying the invoice of 40 (due 28 February + 20 days).
  EXPECT_EQ(ReadFile(wymiana + "/Dunmo.pli"),
            "110,20240319,5000," + KontoFirmy + ",\"95102010260000050201234567\"," + Platnik +
                ",\"Hurtownia Nowak||Polna 1|00-950 Warszawa\",0,10201026,\"KO/1,FA/1,FA/2,FA/3|||\",\"\",\"\",\"51\"\r\n");
  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Rozliczenia(p[0]), (std::vector<std::string>{"11:-60.00", "12:-50.00", "13:-40.00", "14:100.00"}));
  EXPECT_EQ(Pole(p[0], "MagId"), "1") << "the default warehouse (setting 28)";
  EXPECT_EQ(Pole(p[0], "Opcja1"), "1");
  EXPECT_EQ(Pole(p[0], "Zaplacono"), "-50");
  // "zgodnie z datą na przelewie": the transfer's 20240319, not the due date
  // of the last settled document (KO/1, 13 March).
  EXPECT_EQ(Pole(p[0], "Data"), "45370");
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w MultiCash, dokument nr.: FA/1, FA/2, FA/3, KO/1");
  EXPECT_EQ(Tekst(p[0], 18), "FA/1, FA/2, FA/3, KO/1");
  EXPECT_EQ(Tekst(p[0], 1), "Hurtownia Nowak");
  EXPECT_EQ(Tekst(p[0], 4), "Polna 1, 00-950 Warszawa");
}

// The list is written after the run from the transfers written: a
// correction combined into a transfer is listed (the total is the
// transfer's), a declined supplier is not.
TEST_F(Dunmo, TheSummaryListTellsTheTransfersWrittenWithTheirCorrectionsAndNotTheDeclined) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Firma(b);
    Dostawca(b, 101, "Hurtownia Nowak", "Hurtownia Nowak", "NOWAK", "Polna 1", "00-950", "Warszawa",
             "95 1020 1026 0000 0502 0123 4567");
    Dostawca(b, 102, "Zły Numer", "", "ZLY", "Krótka 2", "26-600", "Radom", "95102010260000050201234568");
    Dokument(b, 11, 101, "FA/1", 31, -60);
    Dokument(b, 12, 101, "FA/2", 31, -50);
    Dokument(b, 13, 101, "FA/3", 31, -40, 20);
    Dokument(b, 14, 101, "KO/1", 32, 100);
    Dokument(b, 21, 102, "FR/7", 31, -70);
  });
  auto* f = Start<dunmo::TFrmMain>();
  ASSERT_TRUE(f->CBLaczZobowDostawcy->GetChecked());
  Dostawca(-1);
  Oznacz({11, 12, 13, 14, 21});
  Kwoty(5);
  script.AnswerBox(IDNO);  // Czy wysyłać? for 102
  EksportDoKonca(f, "Dunmo.pli");
  EXPECT_EQ(Teksty().back(), Zakonczono);
  const std::string plik = ReadFile(wymiana + "/Dunmo.pli");
  EXPECT_EQ(std::count(plik.begin(), plik.end(), '\n'), 1);
  EXPECT_NE(plik.find(",5000,"), std::string::npos);
  EXPECT_EQ(ReadFile(wymiana + "/lista.txt"),
            "Kontrahent: Hurtownia Nowak\r\n"
            "13-03-2024  Zap\xb3" "ata za: KO/1\t-100.00\r\n"
            "13-03-2024  Zap\xb3" "ata za: FA/1\t60.00\r\n"
            "13-03-2024  Zap\xb3" "ata za: FA/2\t50.00\r\n"
            "19-03-2024  Zap\xb3" "ata za: FA/3\t40.00\r\n"
            "Razem\t\t50.00\r\n"
            "\r\n");
}

// ---------------------------------------------------------------- options

TEST_F(Dunmo, OptionsRoundTripUnderTheConfigurationName) {
  auto* f = Start<dunmo::TFrmMain>();
  f->EdPlikEksportu->SetText("/tmp/inny/Przelewy.pli");
  f->EdKatalogArchiwum->SetText("/srv/archiwum");
  f->CBLaczZobowDostawcy->SetChecked(false);
  f->CBRozliczWyslane->SetChecked(false);
  f->CBKompensaty->SetChecked(false);
  f->CBPolskieZnaki->SetItemIndex(2);
  f->CBDataZDokumentu->SetChecked(false);
  f->CBDataZPrzelewu->SetChecked(false);
  f->CBWPoluTrescCzescBNumeruDok->SetChecked(true);
  f->FiltrFormPlatnosci.UstawStan(0, 1);
  PressKey(f, VK_F2, TShiftState{ssAlt});  // "Zap. konfig."
  EXPECT_TRUE(script.modalForms.empty()) << "the options are saved without a run";
  Application->ProcessMessages();
  const std::vector<std::pair<std::string, std::string>> oczekiwane = {
      {"ParArchiwumDir", "/srv/archiwum"}, {"ParNazwaPliku", "Przelewy.pli"}, {"ParEksportDir", wymiana},
      {"ParLaczZobowDostawcy", "0"},       {"ParRozliczWyslane", "0"},        {"ParKompensaty", "0"},
      {"ParPolskieZnaki", "2"},            {"ParDataZDok", "0"},              {"ParDataZPrzelewu", "0"},
      {"ParWPoluTrescSekB", "1"},          {"FormyPlatDunmo_FPL_0", "1"},     {"FormyPlatDunmo_FPL_1", "1"},
      {"FormyPlatDunmo_FPL_2", "0"},
  };
  for (const auto& [klucz, wartosc] : oczekiwane)
    EXPECT_EQ(Wartosc("select ParWartosc from Konfig where ParGrupa = 'DUNMO' and ParNazwa = '" + klucz + "'"),
              wartosc)
        << klucz;

  // A new window reads them back; a stored state outside the list's states
  // takes the item's default, a name without an extension gets ".pli".
  Przygotuj([](TTRVBazaDanych& b) {
    b.ExecSQL("update Konfig set ParWartosc = '7' where ParGrupa = 'DUNMO' and ParNazwa = 'FormyPlatDunmo_FPL_0'");
    b.ExecSQL("update Konfig set ParWartosc = '-1' where ParGrupa = 'DUNMO' and ParNazwa = 'FormyPlatDunmo_FPL_2'");
    b.ExecSQL("update Konfig set ParWartosc = 'Przelewy' where ParGrupa = 'DUNMO' and ParNazwa = 'ParNazwaPliku'");
  });
  delete okno;
  okno = nullptr;
  auto* g = Otworz<dunmo::TFrmMain>();
  EXPECT_EQ(g->EdPlikEksportu->GetText(), "Przelewy.pli");
  EXPECT_EQ(g->EdKatalogArchiwum->GetText(), "/srv/archiwum");
  EXPECT_EQ(g->EdKatalogWymiany->GetText(), wymiana);
  EXPECT_FALSE(g->CBLaczZobowDostawcy->GetChecked());
  EXPECT_FALSE(g->CBRozliczWyslane->GetChecked());
  EXPECT_FALSE(g->CBKompensaty->GetChecked());
  EXPECT_EQ(g->CBPolskieZnaki->GetItemIndex(), 2);
  EXPECT_EQ(g->KodDocelowy, 2);
  EXPECT_FALSE(g->CBDataZDokumentu->GetChecked());
  EXPECT_TRUE(g->DateTimePicker->GetEnabled());
  EXPECT_TRUE(g->CBWPoluTrescCzescBNumeruDok->GetChecked());
  EXPECT_EQ(g->FiltrFormPlatnosci.GetStan(0), 0) << "7 names no state: the default";
  EXPECT_EQ(g->FiltrFormPlatnosci.GetStan(1), 1);
  EXPECT_EQ(g->FiltrFormPlatnosci.GetStan(2), 0);

  // "Wyjście" closes without saving.
  g->EdKatalogArchiwum->SetText("/inne");
  PressKey(g, VK_ESCAPE);
  Application->ProcessMessages();
  EXPECT_FALSE(g->GetVisible());
  EXPECT_EQ(Wartosc("select ParWartosc from Konfig where ParGrupa = 'DUNMO' and ParNazwa = 'ParArchiwumDir'"),
            "/srv/archiwum");
}

TEST_F(Dunmo, DefaultsAndTheArchiveNameTakeTheClock) {
  Zegar(2024, 1, 5, 9, 30, 12);
  auto* f = Otworz<dunmo::TFrmMain>();
  EXPECT_TRUE(f->CBRozliczWyslane->GetChecked());
  EXPECT_TRUE(f->CBKompensaty->GetChecked());
  EXPECT_EQ(f->CBPolskieZnaki->GetItemIndex(), 1);
  EXPECT_FALSE(f->DateTimePicker->GetEnabled());
  EXPECT_EQ(f->EdKatalogArchiwum->GetText(), f->EdKatalogWymiany->GetText() + "/Arch");
  struct Przypadek {
    const char* nazwa;
    const char* wynik;
  } przypadki[] = {{"Dunmo.pli", "Dunmo_20240105_093012.pli"},
                   {"a.b.c", "a_20240105_093012.b.c"},
                   {"Przelewy", "Przelewy_20240105_093012"}};
  for (const auto& p : przypadki) {
    AnsiString n = p.nazwa;
    f->NazwaPlikuArchiwum(n);
    EXPECT_EQ(n, p.wynik);
  }
  AnsiString n = "BGZ_YYMMDD_hhmmss.csv";
  f->RozwinZnacznikiDaty(n);
  EXPECT_EQ(n, "BGZ_240105_093012.csv");
  n = "X_YYYY.txt";
  f->RozwinZnacznikiDaty(n);
  EXPECT_EQ(n, "X_2024.txt");
}

// A first start with nothing stored pays by transfer, as the filter's
// default says: the unpaid list shows the transfer invoices, not nothing.
TEST_F(Dunmo, AFirstStartChoosesTransfersAndTheUnpaidListShowsThem) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Pojedyncze(b);
    Dokument(b, 31, 101, "FG/1", 31, -10);
    b.ExecSQL("update Dok set FormaPlat = 0 where DokId = 31");
  });
  auto* f = Otworz<dunmo::TFrmMain>();
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(f->EdFormyPlatnosci->GetText(), "wybranych: 1 z 5");
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(1), 1);
  EXPECT_EQ(f->FiltrFormPlatnosci.GetStan(0), 0);
  Dostawca(-1);
  script.OnModal([](TCustomForm* o) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(o);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Wiersze(w), (std::set<int>{11, 21})) << "the cash invoice 31 is not offered";
    PressKey(w, VK_ESCAPE);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
}

TEST_F(Dunmo, TheMainWindowLooksFinished) {
  auto* f = Start<dunmo::TFrmMain>();
  QImage obraz = Grab(f);
  ASSERT_FALSE(obraz.isNull());
  NapisyMieszczaSie(f);
  NadPaskiemPolecen(f->Panel1);
  obraz.save(QString::fromStdString((std::filesystem::current_path() / "dunmo_okno.png").string()));
}

// A CR LF or tab inside a contractor's name or a number stays in its line
// of "lista.txt" as blanks: every line of the list is one line of the file.
TEST(DunmoLista, ControlCharactersInANameOrNumberBecomeBlanks) {
  TListaDokumentow f;
  auto* r = new TRekordPomocniczy;
  r->NrDok = "FV\t7/\r\n2024";
  r->Kwota = 12345;
  r->DataPlatnosci = EncodeDate(2024, 3, 13);
  f.Add(r);
  EXPECT_EQ(dunmo::TekstListyPrzelewow({"Hurtownia\r\nNowak"}, {&f}),
            "Kontrahent: Hurtownia  Nowak\r\n"
            "13-03-2024  Zapłata za: FV 7/  2024\t123.45\r\n"
            "Razem\t\t123.45\r\n"
            "\r\n");
}

// ---------------------------------------------------------------- compensation

// The combining of one contractor through the plain code: transfers written
// (title and amount in grosze), questions asked with their answers.
struct Przebieg {
  std::vector<std::string> przelewy;
  std::vector<std::string> pytania;
  std::vector<std::string> rozliczone;
};

Przebieg Polacz(const std::vector<std::pair<std::string, double>>& faktury,
                const std::vector<std::pair<std::string, double>>& korekty, std::vector<bool> odpowiedzi) {
  TListaDokumentow f, k;
  int id = 1;
  // Titled by their numbers, the ids counted on from the invoices.
  auto dodaj = [&id](TListaDokumentow& lista, const std::vector<std::pair<std::string, double>>& dokumenty) {
    for (const auto& [t, kw] : dokumenty) {
      auto* r = new TRekordPomocniczy;
      r->Tytul = r->NrDok = t;
      r->Kwota = kw * 100;
      r->DokId = id++;
      lista.Add(r);
    }
  };
  dodaj(f, faktury);
  dodaj(k, korekty);
  f.Sort(PorownajKwotyMalejaco);
  k.Sort(PorownajKwotyRosnaco);
  Przebieg p;
  TZdarzeniaLaczenia z;
  z.ZapiszPrzelew = [&](const AnsiString& t, Extended kw, TRekordPomocniczy* r) {
    p.przelewy.push_back(t + "=" + std::to_string(static_cast<long long>(kw)) + "@" + r->NrDok);
  };
  z.DodajRozliczony = [&](TRekordPomocniczy* r) { p.rozliczone.push_back(r->NrDok); };
  z.Pytaj = [&](const AnsiString& t) {
    p.pytania.push_back(t.substr(0, t.find(" dla")));
    EXPECT_FALSE(odpowiedzi.empty()) << t;
    if (odpowiedzi.empty()) return false;
    const bool o = odpowiedzi.front();
    odpowiedzi.erase(odpowiedzi.begin());
    return o;
  };
  z.Ostrzez = [&](const AnsiString& t) { p.pytania.push_back(t.substr(0, t.find(" kontrahenta"))); };
  z.WczytajKontrahenta = [](TRekordPomocniczy*) { return AnsiString("Hurtownia"); };
  ObsluzGrupe(&f, &k, z);
  EXPECT_TRUE(odpowiedzi.empty());
  return p;
}

TEST(Kompensata, TheExamplesGoOutAsTheyShould) {
  const std::string placa = "Płatności na fakturach ", korekt = "Niektórych korekt";
  struct Przypadek {
    const char* nazwa;
    std::vector<std::pair<std::string, double>> faktury, korekty;
    std::vector<bool> odpowiedzi;
    std::vector<std::string> przelewy, pytania;
    size_t rozliczone;
  } przypadki[] = {
      {"OneCorrectionThreeInvoices", {{"F60", 60}, {"F50", 50}, {"F40", 40}}, {{"K100", -100}}, {},
       {"K100,F60,F50,F40=5000@F40"}, {}, 4},
      {"InvoicesTooSmallYes", {{"F30", 30}, {"F20", 20}}, {{"K100", -100}}, {true}, {"F30,F20=5000@F20"}, {placa},
       2},
      {"InvoicesTooSmallNo", {{"F30", 30}, {"F20", 20}}, {{"K100", -100}}, {false}, {}, {placa}, 0},
      {"SecondCorrectionFailsOnce", {{"F100", 100}, {"F90", 90}}, {{"K150", -150}, {"K120", -120}}, {true},
       {"K150,F100,F90=4000@F90"}, {korekt}, 3},
      {"SixDocumentsInOne", {{"F300", 300}, {"F200", 200}, {"F10", 10}}, {{"K250", -250}, {"K100", -100}, {"K5", -5}},
       {}, {"K250,K100,K5,F300,F200,F10=15500@F10"}, {}, 6},
      {"CorrectionsOnly", {}, {{"K20", -20}}, {}, {}, {"Dla"}, 0},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    const Przebieg p = Polacz(c.faktury, c.korekty, c.odpowiedzi);
    EXPECT_EQ(p.przelewy, c.przelewy);
    EXPECT_EQ(p.pytania, c.pytania);
    EXPECT_EQ(p.rozliczone.size(), c.rozliczone);
  }
}

TEST(Kompensata, TwentyShortTitlesSplitIntoTransfersOfAtMost140Characters) {
  std::vector<std::pair<std::string, double>> faktury;
  for (int i = 0; i < 20; ++i) {
    char t[16];
    std::snprintf(t, sizeof t, "FA/%07d", i);  // 10 characters
    faktury.push_back({t, 100.0 - i});
  }
  const Przebieg p = Polacz(faktury, {}, {});
  ASSERT_EQ(p.przelewy.size(), 2u);
  size_t tytuly = 0;
  for (const std::string& przelew : p.przelewy) {
    const std::string tytul = przelew.substr(0, przelew.find('='));
    EXPECT_LE(tytul.size(), 140u);
    tytuly += std::count(tytul.begin(), tytul.end(), ',') + 1;
  }
  EXPECT_EQ(tytuly, 20u);
  EXPECT_EQ(p.rozliczone.size(), 20u);
  // 12 titles of 10 with 11 commas make 131; a 13th would reach 141.
  EXPECT_EQ(std::count(p.przelewy[0].begin(), p.przelewy[0].end(), ','), 11);
}

TEST(Kompensata, ASingleTitleOf140CharactersGoesAloneWithoutAnEmptyTransfer) {
  const std::string dlugi(140, 'T');
  const Przebieg p = Polacz({{"F1", 10}, {dlugi, 5}}, {}, {});
  EXPECT_EQ(p.przelewy, (std::vector<std::string>{"F1=1000@F1", dlugi + "=500@" + dlugi}));
  const Przebieg q = Polacz({{dlugi, 10}, {"F2", 5}}, {}, {});
  EXPECT_EQ(q.przelewy, (std::vector<std::string>{dlugi + "=1000@" + dlugi, "F2=500@F2"}));
}

// The start trusts no other workstation's record and no file a record
// names outside its run.
TEST_F(Dunmo, TheStartTellsAnotherWorkstationsRunAndRefusesARecordNamingOtherFiles) {
  Przygotuj([this](TTRVBazaDanych& b) { Pojedyncze(b); });
  ObceZapisyNaStarcie(
      script, [this](const std::string& sql) { Przygotuj([&](TTRVBazaDanych& b) { b.ExecSQL(sql); }); },
      [this](const std::string& sql) { return Wartosc(sql); }, [this] { Start<dunmo::TFrmMain>(); }, "DUNMO", wymiana + "/Dunmo.pli");
}

}  // namespace

namespace {

TEST_F(Dunmo, QuotedFieldsAreCleanedAccountsWithPrefixOrDashesSplitAndWrongCheckDigitsAsked) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Firma(b);
    b.ExecSQL("update Konfig set ParWartosc = '00\"001' where ParGrupa = 'Firma' and ParNazwa = 'Kod'");
    b.ExecSQL("update Konfig set ParWartosc = 'Łódź|\"Bałuty\"' where ParGrupa = 'Firma' and ParNazwa = 'Miasto'");
    Dostawca(b, 103, "Hurt|ownia \"As\"", "", "AS", "Polna 1", "00-950", "Warszawa",
             "PL95 1020-1026-0000-0502-0123-4567");
    // One digit off: the check digits are wrong.
    Dostawca(b, 104, "Zły Numer", "", "ZLY", "Boczna 3", "00-100", "Radom", "95102010260000050201234568");
    Dokument(b, 31, 103, "FA|\"9\"", 31, -10);
    Dokument(b, 41, 104, "FZ/4", 31, -20);
  });
  auto* f = Start<dunmo::TFrmMain>();
  f->CBLaczZobowDostawcy->SetChecked(false);
  Dostawca(-1);
  Oznacz({31, 41});
  Kwoty(2);
  script.AnswerBox(IDNO);  // Czy wysyłać? for 104
  EksportDoKonca(f, "Dunmo.pli");
  EXPECT_EQ(Teksty(), (std::vector<std::string>{
                          "Nieprawidłowe konto kontrahenta:\r\nZły Numer\r\n95102010260000050201234568\r\nCzy wysyłać?",
                          Zakonczono}));
  EXPECT_EQ(script.boxes[0].DefaultButton, IDNO) << "sending is not the default";
  EXPECT_EQ(ReadFile(wymiana + "/Dunmo.pli"),
            "110,20240313,1000," + KontoFirmy +
                ",\"95102010260000050201234567\",\"Dunmo Sp. z o.o.|Dzia\x88 p\x88" "atno\x98" "ci|G\x88\xa2"
                "wna 1|00'001 \x9d\xa2" "d\xab 'Ba\x88uty'\",\"Hurt ownia 'As'||Polna 1|00-950 Warszawa\",0,10201026,"
                "\"FA '9'|||\",\"\",\"\",\"51\"\r\n");
  const std::vector<std::string> p = Platnosci();
  ASSERT_EQ(p.size(), 1u) << "the refused contractor is neither written nor settled";
  EXPECT_EQ(Rozliczenia(p[0]), std::vector<std::string>{"31:-10.00"});
}

}  // namespace

namespace {

// A run of 2,000 documents under the installation's usual delay of the
// progress window: the gathering's window is seen at once, its bar moves
// while the documents are read, and "Przerwij" stops it within a second;
// the run ends there, before the summary list and the file.
TEST_F(Dunmo, PrzerwijDuringTheGatheringOf2000DocumentsStopsItWithinASecond) {
  Przygotuj([this](TTRVBazaDanych& b) {
    Pojedyncze(b);
    static_cast<TTRVPolaczenie*>(b.GetPolaczenie())
        ->ExecuteNative(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 2000)"
            " insert into Dok (DokId, UzId, MagId, Data, DataDod, KolejnyWDniu, TerminPlat, NrDok, TypDok, FormaPlat,"
            " Aktywny, DoZaplaty, Zaplacono) select 5000 + i, 1, 2, 45352, 45350, 5000 + i, 14, 'FM/' || i, 31, 1, 1,"
            " -10, 0 from n;"
            "insert into DokKontr (DokId, KontrId) select DokId, 101 + DokId % 2 from Dok where DokId > 5000;");
  });
  PostepJakPoUruchomieniu();
  auto* f = Start<dunmo::TFrmMain>();
  f->CBLaczZobowDostawcy->SetChecked(false);
  // Once the amounts are set, each statement of the worker takes a moment more.
  std::atomic<bool> wolniej{false};
  const std::thread::id gui = std::this_thread::get_id();
  auto* polaczenie = static_cast<TTRVPolaczenie*>(f->Baza->GetPolaczenie());
  polaczenie->OnOperacja = [&wolniej, gui](const std::string&, const std::string&) {
    if (wolniej && std::this_thread::get_id() != gui) Sleep(1);
  };
  TFmTRVProgress* biezace = nullptr;
  bool ukrytaNaPoczatku = false, przerwano = false;
  std::vector<int> procenty;
  std::chrono::steady_clock::time_point nacisniecie;
  auto zwykly = Application->Script.ModalHook;
  PrzepuszczajPostep([&](TFmTRVProgress* postep) {
    if (postep != biezace) {
      biezace = postep;
      ukrytaNaPoczatku = postep->Ukryte;
    }
    Sleep(2);
    if (postep->Lbl1->GetCaption() != "Gromadzenie i porządkowanie danych" || przerwano) return;
    EXPECT_FALSE(ukrytaNaPoczatku) << "the gathering's window is seen at once";
    if (postep->Ukryte || !postep->PrBar->GetVisible()) return;
    if (procenty.empty() || procenty.back() != postep->PrBar->GetPosition())
      procenty.push_back(postep->PrBar->GetPosition());
    if (postep->PrBar->GetPosition() == 0) return;
    nacisniecie = std::chrono::steady_clock::now();
    PressKey(postep, 'P', TShiftState{ssCtrl});
    przerwano = postep->Przerwano;
  });
  Dostawca(-1);
  script.OnModal([](TCustomForm* o) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(o);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Lista->GetIlosc(), 2002);
    w->GrDane->SetFocus();
    PressKey(w->GrDane, VK_MULTIPLY, TShiftState(), "*");
    PressKey(w, VK_F2);
  });
  // The amounts as proposed; from here on the worker is slowed.
  script.OnModal([&wolniej](TCustomForm* o) {
    auto* d = dynamic_cast<TORXZmianaKwot*>(o);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DokGrid->GetRows(), 2002);
    wolniej = true;
    PressKey(d, VK_F2);
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  const auto koniec = std::chrono::steady_clock::now();
  Application->Script.ModalHook = zwykly;
  polaczenie->OnOperacja = nullptr;
  script.VerifyAllUsed();
  ASSERT_TRUE(przerwano) << "the bar moved while the documents were read";
  EXPECT_LT(koniec - nacisniecie, std::chrono::seconds(1));
  EXPECT_LT(procenty.back(), 100);
  EXPECT_TRUE(Teksty().empty());
  EXPECT_TRUE(Pliki(wymiana).empty()) << "no summary list, no file";
  EXPECT_TRUE(Platnosci().empty());
  EXPECT_TRUE(TakeExceptions().empty()) << "a stop is silent";
}

TEST_F(Dunmo, AFailedRunLeavesTheSettledTransfersUnderTheFilesNameAndNamesTheDocuments) {
  // The second settlement fails in the database.
  auto* f = StartPojedynczo(BladRozliczenia(21));
  ObieFaktury();
  EksportDoKonca(f, "Dunmo.pli");
  ASSERT_EQ(Teksty().size(), 1u);
  EXPECT_EQ(Teksty()[0].substr(0, Teksty()[0].find("\r\nKopia")),
            "Eksport nie został zakończony.\r\nPrzelewy rozliczonych dokumentów zapisano w pliku " + wymiana +
                "/Dunmo.pli (przelewów: 1, dokumentów: 1).");
  EXPECT_NE(Teksty()[0].find("\r\nRozliczono dokumenty: " + Tytul35), std::string::npos);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(Pliki(wymiana), (std::vector<std::string>{"Dunmo.pli", "lista.txt"})) << "no temporary file is left";
  const std::string plik = ReadFile(wymiana + "/Dunmo.pli");
  EXPECT_EQ(std::count(plik.begin(), plik.end(), '\n'), 1) << "only the settled document's transfer";
  EXPECT_EQ(Platnosci().size(), 1u);
}

}  // namespace

namespace {

// A run that settles nothing leaves no file; the earlier file the user
// agreed to replace is moved aside, not left under the name as this run's.
TEST_F(Dunmo, AFailedFirstSettlementMovesTheEarlierFileAsideAndSaysSo) {
  auto* f = StartPojedynczo(BladRozliczenia(11));
  NieudanyPrzebiegPoPoprzednim(f);
  const std::string plik = wymiana + "/Dunmo.pli";
  EXPECT_EQ(TakeExceptions().size(), 1u);
  // No file, no list.
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{Zachowany()});
  EXPECT_EQ(ReadFile(zachowany), "poprzedni plik");
  EXPECT_TRUE(Platnosci().empty());
}

// The run's record cannot be written when the files are open: the error is
// the one shown, the user is told where the earlier file went, and the
// options are saved as after any run whose file was opened.
TEST_F(Dunmo, ARunWhoseRecordCannotBeWrittenSaysWhereTheEarlierFileIs) {
  auto* f = StartPojedynczo(
      "create trigger BladPrzebiegu before insert on EksportPrzebieg begin select raise(abort, 'awaria zapisu'); end");
  f->EdKatalogArchiwum->SetText("");
  NieudanyPrzebiegPoPoprzednim(f);
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].message.find("awaria zapisu"), std::string::npos) << bledy[0].message;
  EXPECT_EQ(Pliki(wymiana), std::vector<std::string>{Zachowany()}) << "no temporary file is left";
  EXPECT_TRUE(Platnosci().empty());
  EXPECT_EQ(Wartosc("select ParWartosc from Konfig where ParGrupa = 'DUNMO' and ParNazwa = 'ParLaczZobowDostawcy'"),
            "0")
      << "the options are saved";
}

TEST_F(Dunmo, TheUnpaidWindowsPrintMenuPrintsTheSettlementsByTemplate) {
  Przygotuj([this](TTRVBazaDanych& b) { Pojedyncze(b); });
  auto* f = Start<dunmo::TFrmMain>();
  std::vector<Obraz> o;
  Dostawca(-1);
  script.OnModal([&](TCustomForm* okno) {
    auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(okno);
    ASSERT_NE(w, nullptr);
    // Nothing marked: "Drukuj" offers the print menu.
    DrukujWgSzablonu(script, w, IDNO, f->Wykazy, o);  // the whole list
  });
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  script.VerifyAllUsed();
  const auto linie = Pasma(o, "BRozliczenia");
  ASSERT_EQ(linie.size(), 2u);
  std::vector<std::string> numery{linie[0].Pole("NrDok"), linie[1].Pole("NrDok")};
  std::sort(numery.begin(), numery.end());
  EXPECT_EQ(numery, (std::vector<std::string>{"FR/7", Tytul35}));
  EXPECT_TRUE(Platnosci().empty());
}

// Half a grosz: the line and the settlement hold the same whole grosz.
TEST_F(Dunmo, HalfAGroszIsWrittenAndSettledAsTheSameWholeGrosz) {
  Zegar(2024, 3, 5, 9, 30, 12);
  Przygotuj([this](TTRVBazaDanych& b) {
    Firma(b);
    Dostawca(b, 101, "Hurtownia Nowak", "", "NOWAK", "Polna 1", "00-950", "Warszawa",
             "95 1020 1026 0000 0502 0123 4567");
    for (const TPolGrosza& p : PolGrosza()) Dokument(b, p.id, 101, "FG/" + std::to_string(p.id), 31, -p.kwota);
  });
  auto* f = Start<dunmo::TFrmMain>();
  SprawdzPolGrosza(f, "Dunmo.pli", [](const TPolGrosza& p) { return "," + std::string(p.grosze) + ","; });
}

}  // namespace

// ---------------------------------------------------------------- a run killed in its own process

namespace {

// The two invoices of two suppliers: one transfer each, one by one and
// combined, settled 11 first.
class DunmoZabity : public Dunmo {
protected:
  void TearDown() override {
    PunktPrzebiegu = nullptr;
    Dunmo::TearDown();
  }
  // A fresh database and folders in a folder of their own.
  void Nowy() {
    delete okno;
    okno = nullptr;
    script.Clear();
    archiwum = NowyFolderPrzebiegu(tmp.Path(), ++numer, dbPath, wymiana);
    Przygotuj([this](TTRVBazaDanych& b) { Pojedyncze(b); });
  }
  // The run through its windows; the closing message answered OK.
  void Uruchom(bool laczac) {
    auto* f = Start<dunmo::TFrmMain>();
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    ObieFaktury();
    script.AnswerBox(IDOK);
    Eksport(f, "Dunmo.pli");
  }
  static std::map<std::string, std::string> Zawartosc(const std::string& katalog) { return trvtest::FolderContents(katalog); }
  int numer = 0;
};

// The child's side of the test below; skipped when run on its own.
TEST_F(DunmoZabity, RunInAChildProcess) {
  const auto z = ZlecenieRodzica();
  if (!z) GTEST_SKIP() << "started by the kill test";
  dbPath = z->baza;
  wymiana = z->wymiana;
  archiwum = z->archiwum;
  Uruchom(z->laczac);
  ZakonczDziecko(Teksty());
}

TEST_F(DunmoZabity, AProcessKilledAtEveryWriteAndCommitIsFinishedAtItsNextStart) {
  const int dokumenty[] = {11, 21};
  for (bool laczac : {false, true}) {
    // The uninterrupted run's lines.
    Nowy();
    Uruchom(laczac);
    ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
    const std::string calosc = ReadFile(wymiana + "/Dunmo.pli");
    std::vector<std::string> linie;
    for (size_t p = 0, k; (k = calosc.find("\r\n", p)) != std::string::npos; p = k + 2)
      linie.push_back(calosc.substr(p, k + 2 - p));
    ASSERT_EQ(linie.size(), 2u);

    KazdyPunktPrzebiegu(laczac, 2, [&](TPunktPrzebiegu punkt, int n) {
      Nowy();
      const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
      const int stan =
          UruchomDziecko("DunmoZabity.RunInAChildProcess", {punkt, n, laczac, dbPath, wymiana, archiwum}, dziennik);
      ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);

      // The next start asks about the run when a settlement committed;
      // Yes finishes the file and its archive copy.
      const size_t k = RozliczonePrzedZabiciem(punkt, n);
      SprawdzStartPoZabiciu(script, k, wymiana + "/Dunmo.pli", [this] { Otworz<dunmo::TFrmMain>(); });
      if (k == 0) {
        EXPECT_EQ(Platnosci().size(), 0u);
      }
      std::string oczekiwany;
      for (size_t i = 0; i < k; ++i) oczekiwany += linie[i];
      const auto wymianaPo = Zawartosc(wymiana);
      const auto archiwumPo = Zawartosc(archiwum);
      for (const auto& [nazwa, tresc] : wymianaPo)
        EXPECT_EQ(nazwa.find(".tmp"), std::string::npos) << nazwa << ": the start leaves no temporary file";
      if (k == 0) {
        EXPECT_EQ(wymianaPo.count("Dunmo.pli"), 0u);
        EXPECT_TRUE(archiwumPo.empty());
      } else {
        EXPECT_EQ(wymianaPo.count("Dunmo.pli") ? wymianaPo.at("Dunmo.pli") : "", oczekiwany);
        ASSERT_EQ(archiwumPo.size(), 1u);
        EXPECT_EQ(archiwumPo.begin()->second, oczekiwany) << archiwumPo.begin()->first;
      }
      EXPECT_EQ(Platnosci().size(), k);
      for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Pole(std::to_string(dokumenty[i]), "round(Zaplacono, 2)") != "0", i < k) << dokumenty[i];
      EXPECT_EQ(Wartosc("select count(*) from EksportPrzebieg"), "0");
    });
  }
}

// A run killed after its first settlement, kept by No; a later run writes
// the same file name for the other invoice. Yes then gives the killed run's
// file its name and keeps the later file under a dated name.
TEST_F(DunmoZabity, AKilledRunFinishedAfterALaterRunKeepsTheLaterFile) {
  Nowy();
  Uruchom(false);
  ASSERT_EQ(Teksty(), std::vector<std::string>{Zakonczono});
  const std::string calosc = ReadFile(wymiana + "/Dunmo.pli");
  const std::string pierwsza = calosc.substr(0, calosc.find("\r\n") + 2);

  Nowy();
  delete okno;
  okno = nullptr;
  const std::string dziennik = (tmp.Path() / "dziecko.txt").string();
  const int stan = UruchomDziecko("DunmoZabity.RunInAChildProcess",
                                  {TPunktPrzebiegu::Zapis, 2, false, dbPath, wymiana, archiwum}, dziennik);
  ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);

  // No at the start and before the run; the later run pays the other invoice.
  script.Clear();
  script.AnswerBox(IDNO);
  auto* f = Start<dunmo::TFrmMain>();
  f->CBLaczZobowDostawcy->SetChecked(false);
  script.AnswerBox(IDNO);
  Dostawca(-1);
  Oznacz({21});
  Kwoty(1);
  EksportDoKonca(f, "Dunmo.pli");
  ASSERT_EQ(Teksty().back(), Zakonczono);
  const std::string plik = wymiana + "/Dunmo.pli", pozniejszy = ReadFile(plik);
  const auto kopie = Zawartosc(archiwum);

  delete okno;
  okno = nullptr;
  script.Clear();
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  Otworz<dunmo::TFrmMain>();
  script.VerifyAllUsed();
  EXPECT_EQ(ReadFile(plik), pierwsza);
  std::string odsuniety;
  for (const auto& [nazwa, tresc] : Zawartosc(wymiana))
    if (nazwa.rfind("Dunmo.pli.2", 0) == 0) odsuniety = wymiana + "/" + nazwa;
  ASSERT_FALSE(odsuniety.empty());
  EXPECT_EQ(ReadFile(odsuniety), pozniejszy);
  EXPECT_NE(script.boxes[1].Text.find("Plik, który był pod nazwą " + plik +
                                      ", nie pochodzi z tego eksportu; przeniesiono go do " + odsuniety + "."),
            std::string::npos)
      << script.boxes[1].Text;
  // The later run's archive copy stays whole (under its name, or under a
  // dated name when the killed run's copy has the same name), beside the
  // killed run's.
  std::multiset<std::string> tresci;
  for (const auto& [nazwa, tresc] : Zawartosc(archiwum)) tresci.insert(tresc);
  for (const auto& [nazwa, tresc] : kopie)
    if (nazwa.find(".tmp") == std::string::npos) {
      EXPECT_EQ(tresci.count(tresc), 1u) << nazwa;
    }
  EXPECT_EQ(tresci.count(pierwsza), 1u) << "the killed run's archive copy";
  for (int id : {11, 21}) EXPECT_NE(Pole(std::to_string(id), "round(Zaplacono, 2)"), "0") << id;
  EXPECT_EQ(Platnosci().size(), 2u);
  EXPECT_EQ(Wartosc("select count(*) from EksportPrzebieg"), "0");
}

}  // namespace
