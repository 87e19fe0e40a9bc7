#pragma once
// A window on a real database: TRV_DB points to a fresh database in the
// test's folder, the exceptions the window shows are recorded, and helpers
// put rows there before the window connects and read them after a run.
// Okno: the type the fixture keeps its window as.
#include "qx7data/Kmquery.h"
#include "qx7tools/Mexcept.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace trvtest {

template <class Okno>
class OknoNaBazie : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    unsetenv("TRV_USER");
    dbPath = CreateTestDatabase(tmp.Path());
    setenv("TRV_DB", dbPath.c_str(), 1);
  }
  void TearDown() override {
    delete okno;
    okno = nullptr;
    SetClock(nullptr);
    unsetenv("TRV_DB");
    UiTest::TearDown();
  }

  // The window's exception dialog takes the display; the test records it again.
  void Rejestruj() {
    EMException::SetDisplay([this](const std::exception* e) {
      EMException::Texts t = EMException::TextsOf(e);
      shown.push_back({t.title, t.code, t.message, t.description});
    });
  }

  // Creates the window and shows it: the first show connects.
  template <class T = Okno>
  T* Otworz() {
    T* f = new T(nullptr);
    okno = f;
    Rejestruj();
    f->Show();
    Application->ProcessMessages();
    return f;
  }

  // SQL on the database before the window connects.
  void Przygotuj(const std::function<void(TTRVBazaDanych&)>& krok) {
    TTRVBazaDanych baza(4, "test");
    ASSERT_TRUE(baza.Polacz(dbPath, 3, "", "", false));
    krok(baza);
    baza.Odlacz();
  }
  // f on a connection of its own to the test database; f's answer.
  template <class F>
  auto NaWlasnymPolaczeniu(F f) {
    TTRVBazaDanych baza(4, "test");
    baza.Polacz(dbPath, 3, "", "", false);
    return f(baza);
  }
  // Stores a configuration set in the test database.
  void Zapisz(const std::string& nazwa, const std::vector<std::pair<std::string, std::string>>& pary) {
    TTRVParametryKonfiguracji zbior;
    for (const auto& [k, v] : pary) zbior.DodajParametr(k, v, 0);
    NaWlasnymPolaczeniu([&](TTRVBazaDanych& baza) { baza.ZapiszKonfiguracje(&zbior, nazwa); });
  }
  // The set stored under the name, in its order.
  TTRVParametryKonfiguracji Wczytaj(const std::string& nazwa) {
    TTRVParametryKonfiguracji zbior;
    NaWlasnymPolaczeniu([&](TTRVBazaDanych& baza) { baza.WczytajKonfiguracje(&zbior, nazwa); });
    return zbior;
  }

  // ---- the database after a run, on a connection of its own
  std::string Wartosc(const std::string& sql) {
    return NaWlasnymPolaczeniu([&](TTRVBazaDanych& baza) { return trvtest::Wartosc(baza, sql); });
  }
  std::vector<std::string> Kolumna(const std::string& sql) {
    return NaWlasnymPolaczeniu([&](TTRVBazaDanych& baza) { return trvtest::Kolumna(baza, sql, ""); });
  }

  // The texts of the message boxes shown, in their order.
  std::vector<std::string> Teksty() {
    std::vector<std::string> t;
    for (const TMessageBoxInfo& b : script.boxes) t.push_back(b.Text);
    return t;
  }
  // The names of the files in a folder, sorted.
  static std::vector<std::string> Pliki(const std::string& katalog) {
    std::vector<std::string> p;
    for (const auto& e : std::filesystem::directory_iterator(katalog)) p.push_back(e.path().filename().string());
    std::sort(p.begin(), p.end());
    return p;
  }

  static void Zegar(int r, int m, int d, int h, int mi, int s) {
    TDateTime t = EncodeDateTime(r, m, d, h, mi, s, 0);
    SetClock([t] { return t; });
  }

  std::string dbPath;
  Okno* okno = nullptr;
};

}  // namespace trvtest
