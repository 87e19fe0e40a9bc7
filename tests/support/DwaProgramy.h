#pragma once
// Two programs on one database, each with its own connection and lists' data
// module: on a database file, or on a database of the throwaway PostgreSQL
// cluster. A test parameterised on the engine runs the same steps on both.
#include "context/Dwykazy.h"
#include "tests/support/PgKlaster.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvexcep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace trvtest {

enum class Silnik { Plik, Serwer };

inline std::string NazwaSilnika(const ::testing::TestParamInfo<Silnik>& p) {
  return p.param == Silnik::Plik ? "Plik" : "Serwer";
}

struct Program {
  explicit Program(const std::string& adres) : baza(std::make_unique<TTRVBazaDanych>(4, "test")) {
    baza->Polacz(adres, 3, "", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  ~Program() { wykazy.reset(); }
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

class DwaProgramyBaza : public TrvTest {
protected:
  // Both programs on a new database of the engine; skips the test when the
  // server does not run.
  void Uruchom(Silnik silnik) {
    if (silnik == Silnik::Serwer) {
      unsetenv("TRV_USER");
      if (!PgKlaster::Wspolny().Dziala()) GTEST_SKIP() << "PostgreSQL: " << PgKlaster::Wspolny().Powod();
      adres = PgKlaster::Wspolny().NowaBazaZeSchematem("trv_dwa");
    } else {
      adres = CreateTestDatabase(tmp.Path());
    }
    a = std::make_unique<Program>(adres);
    b = std::make_unique<Program>(adres);
  }
  void TearDown() override {
    a.reset();
    b.reset();
    TrvTest::TearDown();
  }
  // Statements of the fixture, run by program A.
  void Wstaw(const std::string& sql) { a->baza->ExecSQLSkrypt(sql); }
  std::string Wartosc(const std::string& sql) { return trvtest::Wartosc(*a->baza, sql); }
  // The message of the write conflict the step raised, "" when it raised none.
  static std::string Odmowa(const std::function<void()>& krok) {
    try {
      krok();
    } catch (const ETRVBladBazy& e) {
      if (e.GetKod() == ETRVBladBazy::KonfliktZapisu) return e.VelMessage();
      throw;
    }
    return {};
  }
  static constexpr const char* kKonflikt = "Te same dane zmienił w tym samym czasie inny program";

  std::string adres;
  std::unique_ptr<Program> a, b;
};

// The same steps on both engines: INSTANTIATE_TEST_SUITE_P(..., DwaSilniki).
class DwaProgramyTest : public DwaProgramyBaza, public ::testing::WithParamInterface<Silnik> {
protected:
  void SetUp() override {
    DwaProgramyBaza::SetUp();
    Uruchom(GetParam());
  }
};

#define TRV_DWA_SILNIKI ::testing::Values(::trvtest::Silnik::Plik, ::trvtest::Silnik::Serwer), ::trvtest::NazwaSilnika

}  // namespace trvtest
