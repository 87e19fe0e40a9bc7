// The card history on a database built from schema/: which changes write a
// line, its numbering and the compaction of a full range.
#include "context/Dwykazy.h"
#include "prices/Utrvhkrt.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "tests/support/TestDb.h"
#include "tests/support/Wiersze.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Calls DodajHistorieKarty with a contractor's old and new card data and reads back what it stored
// in KontrOpis. A written line holds the time of the change, then the old code, active flag and
// expiry date, parted by semicolons, and is numbered from 10000 up. Linie returns the contractor's
// texts from the whole table, so texts outside the history range are counted too.
class HistoriaKarty : public trvtest::WykazyDbTest {
protected:
  // The contractor's history lines by number.
  std::map<int, std::string> Linie(int kontrId) {
    TKMQuery q;
    trvtest::Otworz(q, *baza, "select Znaczenie, Tekst from KontrOpis where KontrId = " + std::to_string(kontrId) +
                        " order by Znaczenie");
    std::map<int, std::string> linie;
    for (; !q.GetEof(); q.Next()) linie[q.GetField(0)->GetAsInteger()] = q.GetField(1)->GetAsString();
    return linie;
  }
  TDateTime Data(int r, int m, int d, int h = 0, int n = 0) { return EncodeDate(r, m, d) + EncodeTime(h, n, 0, 0); }
};

TEST_F(HistoriaKarty, EachRealChangeWritesThePreviousCardData) {
  const TDateTime czas = Data(2026, 12, 18, 10, 30);
  const TDateTime termin = Data(2027, 6, 30);
  // The code is compared without regard to case, Polish letters included, or outer spaces, and the
  // expiry by day alone: termin + 0.5 is noon of the same day. Semicolons do count as a difference
  // but are left out of the stored code, so they cannot be taken for field separators. A zero date
  // is written as 18991230.
  const struct {
    const char* staryKod;
    bool staraAktywna;
    TDateTime staryTermin;
    const char* nowyKod;
    bool nowaAktywna;
    TDateTime nowyTermin;
    const char* linia;  // nullptr: nothing written
  } przypadki[] = {
      {"ab 123", true, termin, "  AB 123 ", true, termin, nullptr},
      {"Łódź1", true, termin, "łÓdź1", true, termin + 0.5, nullptr},  // the same day
      {"AB123", true, termin, "AB124", true, termin, "20261218103000000;AB123;1;20270630000000000"},
      {" A;B;1 ", false, termin, "AB1", false, termin, "20261218103000000;AB1;0;20270630000000000"},
      {"AB123", true, termin, "AB123", false, termin, "20261218103000000;AB123;1;20270630000000000"},
      {"AB123", false, termin, "AB123", false, termin + 1, "20261218103000000;AB123;0;20270630000000000"},
      {"", false, 0, "KARTA7", true, termin, "20261218103000000;;0;18991230000000000"},
  };
  int kontrId = 100;
  for (const auto& p : przypadki) {
    // A fresh contractor for each case, 101 to 107, so that every written line is a first one and
    // gets number 10000.
    ++kontrId;
    DodajHistorieKarty(wykazy.get(), kontrId, p.staryKod, czas, p.staraAktywna, p.staryTermin, p.nowyKod,
                       p.nowaAktywna, p.nowyTermin);
    const auto linie = Linie(kontrId);
    if (p.linia == nullptr) {
      EXPECT_TRUE(linie.empty()) << p.staryKod << " -> " << p.nowyKod;
    } else {
      EXPECT_EQ(linie, (std::map<int, std::string>{{10000, p.linia}})) << p.staryKod << " -> " << p.nowyKod;
    }
  }
}

TEST_F(HistoriaKarty, LinesAreNumberedAndAFullRangeDropsItsOlderHalf) {
  const TDateTime termin = Data(2027, 1, 31);
  DodajHistorieKarty(wykazy.get(), 7, "K1", Data(2026, 1, 1), true, termin, "K2", true, termin);
  DodajHistorieKarty(wykazy.get(), 7, "K2", Data(2026, 2, 1), true, termin, "K3", true, termin);
  // another contractor's lines and texts outside the range stay apart
  baza->ExecSQL("insert into KontrOpis (KontrId, Znaczenie, Tekst) values (8, 10000, 'obcy'), (7, 10, 'uwagi')");
  auto linie = Linie(7);
  // Two history lines and the text under number 10.
  ASSERT_EQ(linie.size(), 3u);
  // The first 22 characters are 17 of time, the code and the active flag; the expiry date is cut
  // off.
  EXPECT_EQ(linie[10000].substr(0, 22), "20260101000000000;K1;1");
  EXPECT_EQ(linie[10001].substr(0, 22), "20260201000000000;K2;1");

  // Fills 10002 to 19999, which with the two lines already there leaves no free number in the
  // range.
  baza->ExecSQL(
      "with recursive n(i) as (select 10002 union all select i + 1 from n where i < 19999) "
      "insert into KontrOpis (KontrId, Znaczenie, Tekst) select 7, i, 'linia ' || i from n");
  DodajHistorieKarty(wykazy.get(), 7, "K3", Data(2026, 3, 1), true, termin, "K4", true, termin);
  linie = Linie(7);
  ASSERT_EQ(linie.size(), 5002u);
  EXPECT_EQ(linie[10], "uwagi");
  EXPECT_EQ(linie[10000], "linia 15000");
  EXPECT_EQ(linie[14999], "linia 19999");
  EXPECT_EQ(linie[15000].substr(0, 22), "20260301000000000;K3;1");
  EXPECT_EQ(linie.rbegin()->first, 15000);
  EXPECT_EQ(Linie(8).size(), 1u);
  // After the compaction numbering simply goes on from the highest line.
  DodajHistorieKarty(wykazy.get(), 7, "K4", Data(2026, 4, 1), true, termin, "K5", true, termin);
  EXPECT_EQ(Linie(7).rbegin()->first, 15001);
}

}  // namespace
