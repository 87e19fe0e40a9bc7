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

private:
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
