#pragma once
// An edition's export run (on TFPeltBase) killed in a process of its own at
// every transfer written and every settlement committed, one by one and
// combined. The next start asks about the run and Yes finishes its files:
// they hold exactly the transfers of the documents the database holds as
// settled, byte for byte as the uninterrupted run wrote them.
#include "export/Cpelt1Plik.h"
#include "export/Przebieg.h"
#include "tests/export/DzieckoTestSupport.h"
#include "tests/export/FolderPrzebieguTestSupport.h"
#include "tests/export/PeltTestSupport.h"
#include "tests/support/Potomek.h"

#include <csignal>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace trvtest {

// Baza: the edition's fixture (a PeltTest); Okno: its main window.
template <class Baza, class Okno>
class ZabityPelt : public Baza {
protected:
  void TearDown() override {
    PunktPrzebiegu = nullptr;
    ZrodloNazwyStanowiska = nullptr;
    Baza::TearDown();
  }

  // ---- what an edition gives
  // Its firm and suppliers, the unpaid documents 10 and 11 of one supplier
  // and 13 of another.
  virtual void DaneZabicia(TTRVBazaDanych& b) = 0;
  // The export file's name in the exchange folder.
  virtual std::string NazwaPliku() const = 0;
  // The file of a run that settled the documents of the first k transfers,
  // from the file of the whole run.
  virtual std::string Przytnij(const std::string& calosc, size_t k) const = 0;
  // A second file the run writes beside the export file (its name), or "".
  virtual std::string NazwaDrugiego() const { return {}; }
  virtual std::string PrzytnijDrugi(const std::string& calosc, size_t) const { return calosc; }

  // The documents of each transfer: one by one three, combined two.
  static std::vector<std::vector<int>> Grupy(bool laczac) {
    if (laczac) return {{10, 11}, {13}};
    return {{10}, {11}, {13}};
  }
  std::string Plik() const { return this->wymiana + "/" + NazwaPliku(); }

  // A fresh database and exchange folder in a folder of their own.
  void Nowy() {
    delete this->okno;
    this->okno = nullptr;
    this->script.Clear();
    NowyFolderPrzebiegu(this->tmp.Path(), ++numer_, this->dbPath, this->wymiana);
    this->Przygotuj([&](TTRVBazaDanych& b) { DaneZabicia(b); });
  }
  // The run through its windows, settling what it writes.
  void Uruchom(bool laczac) {
    auto* f = this->template Otworz<Okno>();
    f->EdKatalogWymiany->SetText(this->wymiana);
    f->CBLaczZobowDostawcy->SetChecked(laczac);
    f->CBRozliczWyslane->SetChecked(true);
    this->WybierzDostawce(-1);
    this->Oznacz({10, 11, 13}, {10, 11, 13});
    this->script.AnswerBox(IDOK);
    this->Eksport(f, Plik());
  }

  // The child's side, from its test: the run killed where the parent said.
  void Dziecko() {
    const auto z = ZlecenieRodzica();
    if (!z) GTEST_SKIP() << "started by the kill test";
    this->dbPath = z->baza;
    this->wymiana = z->wymiana;
    Uruchom(z->laczac);
    ZakonczDziecko(this->Teksty());
  }

  // The parent's side: dziecko names the test that calls Dziecko().
  void ZabijWKazdymPunkcie(const std::string& dziecko) {
    for (bool laczac : {false, true}) {
      const auto grupy = Grupy(laczac);
      // The uninterrupted run's files.
      Nowy();
      const std::string drugi = NazwaDrugiego().empty() ? std::string() : this->wymiana + "/" + NazwaDrugiego();
      Uruchom(laczac);
      ASSERT_EQ(this->Teksty(), std::vector<std::string>{"Eksport zobowiązań zakończono"});
      const std::string calosc = ReadFile(Plik());
      const std::string calyDrugi = drugi.empty() ? std::string() : ReadFile(drugi);
      ASSERT_EQ(Przytnij(calosc, grupy.size()), calosc) << "the cut of every transfer is the whole file";

      KazdyPunktPrzebiegu(laczac, grupy.size(), [&](TPunktPrzebiegu punkt, int n) {
        Nowy();
        const std::string drugiTu = drugi.empty() ? std::string() : this->wymiana + "/" + NazwaDrugiego();
        const std::string dziennik = (this->tmp.Path() / "dziecko.txt").string();
        const int stan = UruchomDziecko(dziecko, {punkt, n, laczac, this->dbPath, this->wymiana, ""}, dziennik);
        ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);

        // The killed run's record names its temporary file, beside the
        // export file under a name of its own.
        const std::string tymczasowa = this->Wartosc("select PlikTymczasowy from EksportPrzebieg");
        EXPECT_EQ(std::filesystem::path(tymczasowa).parent_path(), std::filesystem::path(this->wymiana));
        EXPECT_NE(tymczasowa, Plik() + ".tmp");
        EXPECT_TRUE(std::filesystem::exists(tymczasowa)) << tymczasowa;
        // The next start asks when a settlement committed; Yes finishes the files.
        const size_t k = RozliczonePrzedZabiciem(punkt, n);
        SprawdzStartPoZabiciu(this->script, k, Plik(), [this] { this->template Otworz<Okno>(); });
        if (k > 0) {
          EXPECT_EQ(ReadFile(Plik()), Przytnij(calosc, k));
          if (!drugiTu.empty()) {
            EXPECT_EQ(ReadFile(drugiTu), PrzytnijDrugi(calyDrugi, k));
          }
        } else {
          EXPECT_FALSE(std::filesystem::exists(Plik())) << "no final file without a settled document";
        }
        // Either way no temporary file stays behind.
        EXPECT_FALSE(std::filesystem::exists(tymczasowa)) << tymczasowa;
        for (const auto& e : std::filesystem::directory_iterator(this->wymiana))
          EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        // The settled documents are exactly those of the first k transfers.
        for (size_t g = 0; g < grupy.size(); ++g)
          for (int id : grupy[g])
            EXPECT_EQ(this->Wartosc("select count(*) from Rozlicza R, Dok D where D.DokId = R.DokId"
                                    " and D.TypDok = 51 and R.RozliczanyDokId = " + std::to_string(id)),
                      g < k ? "1" : "0")
                << id;
        EXPECT_EQ(this->Wartosc("select count(*) from EksportPrzebieg"), "0");
      });
    }
  }

  // The recovery trusts no record but its own workstation's and no file but
  // its run's, in every edition: a run killed on workstation A after its
  // first settlement is only told on B and stays; A keeps it once (No), a
  // later run writes the file's name, and then Yes finishes the killed run's
  // file with the later file kept beside it; records naming other files are
  // refused with those files untouched.
  void StanowiskaIObcePliki(const std::string& dziecko) {
    // The uninterrupted run's file.
    Nowy();
    Uruchom(false);
    ASSERT_EQ(this->Teksty(), std::vector<std::string>{"Eksport zobowiązań zakończono"});
    const std::string calosc = ReadFile(Plik());

    Nowy();
    delete this->okno;
    this->okno = nullptr;
    const std::string dziennik = (this->tmp.Path() / "dziecko.txt").string();
    const int stan = UruchomDziecko(
        dziecko, {TPunktPrzebiegu::Zapis, 2, false, this->dbPath, this->wymiana, "", "stanowisko-a"}, dziennik);
    ASSERT_TRUE(ZabityPrzezSigkill(stan)) << "status " << stan << "\n" << ReadFile(dziennik);
    const std::string program = this->Wartosc("select Program from EksportPrzebieg");
    EXPECT_EQ(this->Wartosc("select Stanowisko || '|' || Uzytkownik from EksportPrzebieg"),
              "stanowisko-a|" + std::string(UzytkownikSystemu()));
    const auto pliki = Zawartosc(this->wymiana);

    // Workstation B: told whose run it is; nothing asked, moved or removed.
    Start("stanowisko-b", {IDOK});
    ASSERT_EQ(this->script.boxes.size(), 1u);
    const std::string obcy = this->script.boxes[0].Text;
    EXPECT_NE(obcy.find(" na stanowisku stanowisko-a (użytkownik: " + std::string(UzytkownikSystemu()) + ", proces "),
              std::string::npos) << obcy;
    EXPECT_NE(obcy.find(") nie został zakończony.\r\nPlik: " + Plik() +
                        "\r\nPrzelewy rozliczonych dokumentów: 1, rozliczone dokumenty: 1.\r\n"
                        "Zapis tego eksportu pozostaje, dopóki nie dokończy go program na stanowisku stanowisko-a;"),
              std::string::npos) << obcy;
    EXPECT_EQ(obcy.find("ręcznie"), std::string::npos) << obcy;
    EXPECT_EQ(Zawartosc(this->wymiana), pliki) << "A's files stay as they are";
    EXPECT_EQ(this->Wartosc("select count(*) from EksportPrzebieg"), "1");

    // A keeps it (No); a later run writes the file's name and settles the rest.
    Start("stanowisko-a", {IDNO});
    auto* f = static_cast<Okno*>(this->okno);
    f->EdKatalogWymiany->SetText(this->wymiana);
    f->CBLaczZobowDostawcy->SetChecked(false);
    f->CBRozliczWyslane->SetChecked(true);
    this->script.Clear();
    this->script.AnswerBox(IDNO);
    this->WybierzDostawce(-1);
    this->Oznacz({11, 13}, {11, 13});
    this->script.AnswerBox(IDOK);
    this->Eksport(f, Plik());
    ASSERT_EQ(this->Teksty().back(), "Eksport zobowiązań zakończono");
    const std::string pozniejszy = ReadFile(Plik());

    // Yes: the killed run's file takes the name, the later one is kept.
    Start("stanowisko-a", {IDYES, IDOK});
    ASSERT_EQ(this->script.boxes.size(), 2u);
    EXPECT_EQ(ReadFile(Plik()), Przytnij(calosc, 1));
    std::string odsuniety;
    for (const auto& [nazwa, tresc] : Zawartosc(this->wymiana))
      if (nazwa.rfind(NazwaPliku() + ".2", 0) == 0) odsuniety = this->wymiana + "/" + nazwa;
    ASSERT_FALSE(odsuniety.empty()) << "the later file is kept under a dated name";
    EXPECT_EQ(ReadFile(odsuniety), pozniejszy);
    EXPECT_NE(this->script.boxes[1].Text.find("są w pliku " + Plik() + ".\r\nPlik, który był pod nazwą " + Plik() +
                                              ", nie pochodzi z tego eksportu; przeniesiono go do " + odsuniety + "."),
              std::string::npos)
        << this->script.boxes[1].Text;
    for (int id : {10, 11, 13})
      EXPECT_EQ(this->Wartosc("select count(*) from Rozlicza R, Dok D where D.DokId = R.DokId"
                              " and D.TypDok = 51 and R.RozliczanyDokId = " + std::to_string(id)),
                "1")
          << id << " settled once, its transfer in one of the two files";
    EXPECT_EQ(this->Wartosc("select count(*) from EksportPrzebieg"), "0");

    // Records naming files outside their runs.
    const std::string umowa = this->wymiana + "/umowa.odt", notatki = this->wymiana + "/notatki.txt";
    WriteFile(umowa, "umowa\r\n");
    WriteFile(notatki, "notatki\r\n");
    const std::string wlasna = Plik() + ".abcdefghij12.tmp";
    WriteFile(wlasna, "110\r\n");
    this->Przygotuj([&](TTRVBazaDanych& b) {
      auto zapis = [&](const std::string& plik, const std::string& tymczasowa, const std::string& archiwum,
                       const std::string& archiwumTymczasowe, int dokumenty) {
        b.ExecSQL("insert into EksportPrzebieg (Program, Plik, Archiwum, Rozpoczety, Przelewy, Dokumenty,"
                  " PlikTymczasowy, ArchiwumTymczasowe, Stanowisko, Uzytkownik, Proces) values ('" + program +
                  "', '" + plik + "', '" + archiwum + "', 45371.5, " + std::to_string(dokumenty) + ", " +
                  std::to_string(dokumenty) + ", '" + tymczasowa + "', '" + archiwumTymczasowe +
                  "', 'stanowisko-a', 'ktos', 1)");
      };
      zapis(Plik(), umowa, notatki, "", 0);
      zapis(notatki, umowa, "", "", 2);
      zapis(Plik(), wlasna, this->wymiana + "/archiwum.txt", umowa, 0);
      // The run's own temporary file beside an archive in place that is not its.
      zapis(Plik(), wlasna, notatki, "", 0);
    });
    const std::string koniec = ReadFile(Plik());
    Start("stanowisko-a", {IDOK, IDOK, IDOK});
    ASSERT_EQ(this->script.boxes.size(), 3u);
    for (const auto& b : this->script.boxes)
      EXPECT_NE(b.Text.find(" wskazuje plik " + umowa + ", który nie jest plikiem tymczasowym "), std::string::npos)
          << b.Text;
    EXPECT_NE(this->script.boxes[0].Text.find(
                  "który nie jest plikiem tymczasowym pliku " + Plik() +
                  ".\r\nNie usunięto, nie skrócono ani nie przemianowano żadnego pliku; zapis eksportu pozostaje."),
              std::string::npos)
        << this->script.boxes[0].Text;
    EXPECT_EQ(ReadFile(umowa), "umowa\r\n");
    EXPECT_EQ(ReadFile(notatki), "notatki\r\n");
    EXPECT_EQ(ReadFile(Plik()), koniec);
    EXPECT_FALSE(std::filesystem::exists(wlasna)) << "the run's own temporary file, nothing settled, goes";
    EXPECT_EQ(this->Wartosc("select count(*) from EksportPrzebieg"), "3") << "refused records stay";
  }

private:
  // The program started again as workstation stanowisko, the start's
  // questions answered in order.
  void Start(const std::string& stanowisko, std::initializer_list<int> odpowiedzi) {
    delete this->okno;
    this->okno = nullptr;
    ZrodloNazwyStanowiska = [stanowisko] { return AnsiString(stanowisko); };
    this->script.Clear();
    for (int o : odpowiedzi) this->script.AnswerBox(o);
    this->template Otworz<Okno>();
    this->script.VerifyAllUsed();
  }
  static std::map<std::string, std::string> Zawartosc(const std::string& katalog) { return trvtest::FolderContents(katalog); }

  int numer_ = 0;
};

// The first k lines (CR LF ended) after the first naglowek lines of a text file.
inline std::string PierwszeLinie(const std::string& calosc, size_t naglowek, size_t k) {
  size_t p = 0;
  for (size_t i = 0; i < naglowek + k; ++i) {
    const size_t koniec = calosc.find("\r\n", p);
    if (koniec == std::string::npos) return calosc;
    p = koniec + 2;
  }
  return calosc.substr(0, p);
}

}  // namespace trvtest
