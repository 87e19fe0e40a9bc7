#pragma once
// The documents' fixture: a database from schema/, the context object on it,
// native SQL for setting rows up, a reader of single values and a recorder
// of the statements the connection runs.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/KodBledu.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace trvtest {

class DocTest : public WykazyDbTest {
protected:
  void SetUp() override {
    WykazyDbTest::SetUp();
    auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
    auto dalej = polaczenie->OnOperacja;
    polaczenie->OnOperacja = [this, dalej](const std::string& sql, const std::string& blad) {
      if (blad.empty()) Polecenia.push_back(sql);
      if (dalej) dalej(sql, blad);
    };
  }

  // Numbered setting numer set to the value.
  void Ustaw(int numer, const std::string& wartosc) { wykazy->GetParam(numer, true)->SetValue(wartosc); }
  // The rows of the table that meet the condition.
  int Ile(const std::string& tabela, const std::string& warunek = "1 = 1") {
    return std::stoi(Wartosc("select count(*) from " + tabela + " where " + warunek));
  }
  // Runs f and answers the code of the ETRVWDError it raised (0: none).
  static int KodBledu(const std::function<void()>& f) { return trvtest::KodBledu(f); }

  // Runs the save zapis while every insert into tabela fails: the save must
  // throw; the failure is taken away after it.
  void ZapisNieudanyNa(const std::string& tabela, const std::function<void()>& zapis) {
    Natywnie("create trigger Blad before insert on " + tabela + " begin select raise(abort, 'awaria'); end;");
    EXPECT_ANY_THROW(zapis()) << tabela;
    Natywnie("drop trigger Blad;");
  }

  std::vector<std::string> Polecenia;
};

// The same on 15 March 2024 at 10:30 (45366), the day the documents' dates
// and terms are read against.
class DocTestNaDzien : public DocTest {
protected:
  void SetUp() override {
    DocTest::SetUp();
    SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
  }
  void TearDown() override {
    SetClock(nullptr);
    DocTest::TearDown();
  }
};

// The same with a document module d, made by the test's SetUp, and its
// lines added as a person adds them.
class DokumentNaDzien : public DocTestNaDzien {
protected:
  void TearDown() override {
    d.reset();
    DocTestNaDzien::TearDown();
  }
  // A new document of the type in the warehouse.
  void Nowy(int typDok, int magId = 5) {
    d->Nowy();
    d->SetTypDok(static_cast<std::int16_t>(typDok));
    d->SetMagId(magId);
  }
  // A line made current: goods, kind, quantities and price.
  void Linia(int towId, int typPoz, double plus, double minus = 0, double cena = 2.5, int typTowaru = 0) {
    TDmTRVPozycjeDok* p = d->GetPozycje();
    p->DodajPozycje(towId);
    p->SetTypPoz(static_cast<std::int8_t>(typPoz));
    p->UstawIloscICene(cena, plus, 0, minus);
    p->SetStawka(2300);
    p->SetTypTowaru(static_cast<std::uint8_t>(typTowaru));
  }
  TDataModulePtr<TDmTRVDokument> d;
};

}  // namespace trvtest
