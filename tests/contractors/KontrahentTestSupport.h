#pragma once
// What the tests of the contractor element repeat: a database built from
// schema/ that the test fills with native statements, the lists' data module
// over it and the contractor element.
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "tests/support/TestDb.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DataModule.h"
#include "vcl/core/Registry.h"

#include <gtest/gtest.h>

#include <string>

namespace trvtest {

// The installation's key of the FTP passwords; empty removes it.
inline void UstawKluczHaslaFtp(const std::string& klucz) {
  TRegistry r;
  r.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
  if (klucz.empty())
    r.DeleteValue("KluczHaslaFtp");
  else
    r.WriteString("KluczHaslaFtp", klucz);
}

// The FTP data a contractor's description field holds, as read back.
struct DaneFtp {
  bool odczytane = false;
  AnsiString serwer, uzytkownik, haslo;
  int port = 0;
  bool pasywny = false;
};
inline DaneFtp CzytajDaneFtp(const AnsiString& tekst) {
  DaneFtp d;
  d.odczytane = OdczytajDaneFTP(d.serwer, d.port, d.pasywny, d.uzytkownik, d.haslo, tekst);
  return d;
}

class KontrahentBazaTest : public DbTest {
protected:
  void TearDown() override {
    k.reset();
    wykazy.reset();
    DbTest::TearDown();
  }
  // Runs the statements (several, ";"-separated) as they are.
  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }
  void UtworzWykazy() { wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr); }
  // The lists' data module and the contractor element over it.
  void UtworzKontrahenta() {
    UtworzWykazy();
    k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVKontrahent> k;
};

}  // namespace trvtest
