// The date readers and completers at their boundaries: the card's year digit
// and month, a typed date with a two-digit year, the exchange file's dates
// and the date a run's transfer carries, each read on the last day of a
// month, on 29 February of a leap and of a common year, at the turn of a year
// and of a decade and on the two nights the clocks change in Warsaw.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/edi/Dtrvedi.h"
#include "export/Cpelt1Lista.h"
#include "goods/barcodes/Utrvean.h"
#include "prices/Dtrvrkas.h"
#include "tests/support/TestDb.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Finally.h"
#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

class DatyNaGranicach : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    const char* tz = std::getenv("TZ");
    staraStrefa = tz ? tz : "";
    mialaStrefe = tz != nullptr;
    setenv("TZ", "Europe/Warsaw", 1);
    tzset();
    formaty = CurrentFormatSettings();
    SetFormatSettings(GetLocaleFormatSettings("pl_PL"));
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    for (int n = 180; n <= 189; ++n) wykazy->GetParam(n, true)->SetAsInteger(n == 184 ? 1 : 0);
    edi = MakeDataModule<TDmTRVEDI>(nullptr, wykazy.get());
  }
  void TearDown() override {
    SetClock(nullptr);
    edi.reset();
    wykazy.reset();
    SetFormatSettings(formaty);
    if (mialaStrefe)
      setenv("TZ", staraStrefa.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
    DbTest::TearDown();
  }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVEDI> edi;
  TFormatSettings formaty;
  std::string staraStrefa;
  bool mialaStrefe = false;
};

TDateTime D(int r, int m, int d) { return EncodeDate(r, m, d); }

TEST_F(DatyNaGranicach, ReadersAndCompletersOverTheBoundaries) {
  struct Przypadek {
    const char* opis;
    TDateTime teraz;
    // The card "2011" + digit and month + holder and kind.
    const char* karta;
    TDateTime waznaDo;
    bool wazna;
    // A typed date with a two-digit year (0: refused).
    const char* wpisana;
    TDateTime odczytana;
    // A date of the exchange file (0: refused).
    const char* edi;
    TDateTime zEdi;
    // A supplier invoice's second date and term, the transfer's date.
    TDateTime dataDod;
    int termin;
    TDateTime przelew;
  } const przypadki[] = {
      {"the last day of January", EncodeDateTime(2024, 1, 31, 23, 59, 59, 0), "401", D(2024, 1, 31), true,
       "31.1.24", D(2024, 1, 31), "31.01.2024", D(2024, 1, 31), D(2024, 1, 17), 14, D(2024, 1, 31)},
      {"29 February of a leap year", EncodeDateTime(2024, 2, 29, 12, 0, 0, 0), "402", D(2024, 2, 29), true,
       "29.2.24", D(2024, 2, 29), "29.02.2024", D(2024, 2, 29), D(2024, 1, 30), 30, D(2024, 2, 29)},
      {"28 February of a common year", EncodeDateTime(2023, 2, 28, 8, 0, 0, 0), "302", D(2023, 2, 28), true,
       "29.2.23", 0, "29.02.2023", 0, D(2023, 1, 30), 30, D(2023, 3, 1)},
      {"the year's last second", EncodeDateTime(2025, 12, 31, 23, 59, 59, 0), "512", D(2025, 12, 31), true, "1.1.26",
       D(2026, 1, 1), "31.12.25", 0, D(2025, 12, 1), 14, D(2025, 12, 31)},
      {"the new year's first second", EncodeDateTime(2026, 1, 1, 0, 0, 0, 0), "512", D(2025, 12, 31), false,
       "31.12.25", D(2025, 12, 31), "2026-01-01", 0, D(2025, 12, 1), 30, D(2026, 1, 1)},
      {"the decade's last minute", EncodeDateTime(2029, 12, 31, 23, 59, 0, 0), "001", D(2030, 1, 31), true, "1.1.30",
       D(2030, 1, 1), "01.01.2030", D(2030, 1, 1), D(2029, 12, 1), 31, D(2030, 1, 1)},
      {"the new decade's first second", EncodeDateTime(2030, 1, 1, 0, 0, 1, 0), "912", D(2029, 12, 31), false,
       "31.12.29", D(2029, 12, 31), "31.12.2029", D(2029, 12, 31), D(2029, 12, 1), 30, D(2030, 1, 1)},
      {"the night summer time begins", EncodeDateTime(2026, 3, 29, 3, 0, 0, 0), "603", D(2026, 3, 31), true,
       "29.3.26", D(2026, 3, 29), "29.03.2026", D(2026, 3, 29), D(2026, 3, 15), 14, D(2026, 3, 29)},
      {"the hour repeated when summer time ends", EncodeDateTime(2026, 10, 25, 2, 30, 0, 0), "610", D(2026, 10, 31),
       true, "25.10.26", D(2026, 10, 25), "25/10/2026", D(2026, 10, 25), D(2026, 10, 1), 23, D(2026, 10, 25)},
      {"a card a year back and one five years ahead", EncodeDateTime(2026, 6, 15, 12, 0, 0, 0), "112", D(2031, 12, 31),
       true, "15.6.76", D(1976, 6, 15), "31.06.2026", 0, D(2026, 6, 1), 60, D(2026, 7, 31)},
  };
  UstawDzisiejszaDate(0);
  Finally dzis{[] { UstawDzisiejszaDate(0); }};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const TDateTime teraz = p.teraz;
    SetClock([teraz] { return teraz; });

    auto reguly = MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get());
    AnsiString kod = AnsiString("2011") + p.karta + "00423";
    UzupelnijEAN13(kod);
    EXPECT_EQ(reguly->RozpoznajKarte(kod, false), p.wazna ? wkPoprawna : wkPrzeterminowana);
    EXPECT_EQ(reguly->TermWaznKarty, p.waznaDo);

    TDateTime wpisana = 0;
    EXPECT_EQ(TryStrToDate(p.wpisana, wpisana), p.odczytana != 0);
    EXPECT_EQ(wpisana, p.odczytana);

    TDateTime zEdi = 0;
    EXPECT_EQ(edi->DataZEDI(zEdi, p.edi), p.zEdi != 0);
    EXPECT_EQ(zEdi, p.zEdi);

    EXPECT_EQ(DataWBiegu(DataPlatnosciDokumentu(31, p.dataDod - 2, p.dataDod, p.termin), Date()), p.przelew);
  }
}

}  // namespace
