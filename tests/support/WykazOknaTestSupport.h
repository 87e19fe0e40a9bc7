#pragma once
// What the tests of the lists and their windows repeat: a fresh database
// with the administrator signed in, progress windows that pass by
// themselves, the user's rights, the lists' data module, and the list's
// window opened and shown modally with the person's turn.
#include "context/Dwykazy.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/OknoWykazu.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazyNaBazie.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trvtest {

// A fresh database and the lists' data module on it, for tests without
// windows, with native SQL and single values.
class WykazyDbTest : public WykazyNaBazieTest {
protected:
  // Runs SQL on the connection itself, past the database object.
  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }
  std::string Wartosc(const std::string& sql) { return trvtest::Wartosc(*baza, sql); }
};

// The database and the lists' data module; a test's SetUp fills the database,
// sets the rights and then calls UtworzWykazy.
class BazaOknaTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
  }
  void TearDown() override {
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  void UtworzWykazy() { wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr); }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  std::string Jedno(const std::string& sql) { return trvtest::Jedno(*baza, sql); }
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
};

// The same, and progress windows pass by themselves.
class BazaWykazowTest : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    PrzepuszczajPostep();
  }
};

// With the list TLista, made by the test's SetUp.
template <class TLista>
class ListaTest : public BazaWykazowTest {
protected:
  void TearDown() override {
    lista.reset();
    BazaOknaTest::TearDown();
  }
  TDataModulePtr<TLista> lista;
};

// With the list TLista and its window TOkno.
template <class TLista, class TOkno>
class WykazOknaTest : public ListaTest<TLista> {
protected:
  // A window of the list in the mode, set up and refreshed as the list does.
  std::unique_ptr<TOkno> Okno(std::uint8_t tryb = 0) { return OtworzWykaz<TOkno>(this->lista.get(), tryb); }
  // Shows the window modally with the person's turn; a window krok leaves
  // open is cancelled.
  void Pokaz(TOkno* okno, std::function<void(TOkno*)> krok) { PokazWykaz(this->script, okno, krok); }
};

}  // namespace trvtest
