#pragma once
// The fixture of the documents' window tests: a database from schema/, the
// context object on it, progress windows that pass by themselves and the
// clock at 15 March 2024, 10:30.
#include "context/Dwykazy.h"
#include "devices/Dtrvlika.h"
#include "framework/Utrvwder.h"
#include "stock/Dtrvlimg.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"
#include "tests/support/TuraOkna.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace trvtest {

// The list window TOkno the next modal show opens: its grid focused, the
// person's turn tura, and a window tura leaves open cancelled.
template <class TOkno>
void NaOknieListy(UiScript& script, std::function<void(TOkno*)> tura) {
  TuraNaOknie<TOkno>(script, &TOkno::GrDane, tura, true);
}

class DocOknoTest : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    // As at the program's start.
    ZainstalujMagazynyWykazuDokumentow();
    ZainstalujKasyWykazuDokumentow();
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    // 45366 is 2024-03-15.
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
    UtworzWykazy();
  }
  void TearDown() override {
    SetClock(nullptr);
    BazaOknaTest::TearDown();
  }
  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }

};

}  // namespace trvtest
