// Till receipts: which types carry lines, the count they report, the save
// that renumbers the lines, and the search of a till's receipt by its numbers.
#include "context/Dwykazy.h"
#include "devices/Dtrvpar.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "tests/support/TestDb.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Renders a moment as a number usable inside SQL text. The value counts in days and std::to_string
// keeps six decimals, so a stored time may be off by a small fraction of a second.
std::string Chwila(int r, int m, int d, int g, int n) {
  return std::to_string(static_cast<double>(EncodeDateTime(r, m, d, g, n, 0, 0)));
}

class Paragony : public trvtest::WykazyDbTest {
protected:
  // A stored receipt of the type with the count and the lines at the given positions.
  void Paragon(int parId, int typ, int iloscPoz, std::initializer_list<int> pozycje) {
    // The count is written independently of the lines, so a test can store 7 beside two lines and
    // see which of them a receipt reports. Till 3, the gross of 42.5 and the active flag are
    // fixed.
    baza->ExecSQL("insert into Paragon (ParId, KasaId, DataCzas, TypPar, CechyPar, Aktywny, IloscPoz, Brutto) values (" +
                  std::to_string(parId) + ", 3, " + Chwila(2026, 3, 14, 10, 5) + ", " + std::to_string(typ) +
                  ", 'T:000000017', 1, " + std::to_string(iloscPoz) + ", 42.5)");
    // Goods ids follow the order of the list, not the positions: {1, 3, 7} gives 101, 102, 103. A
    // line can thus be recognised after its position has changed.
    int towId = 100;
    for (int k : pozycje)
      baza->ExecSQL("insert into PozPar (ParId, Kolejnosc, TowId, TypPozPar, Stawka, Ilosc, RabatKwot, WartoscBrutto) "
                    "values (" + std::to_string(parId) + ", " + std::to_string(k) + ", " + std::to_string(++towId) +
                    ", 0, 2300, 1.5, 0.5, 12.3)");
  }
  // Only reads an already stored receipt; its lines may still be unread when it is returned.
  TDataModulePtr<TDmTRVParagon> Wczytany(int parId) {
    auto p = MakeDataModule<TDmTRVParagon>(nullptr, wykazy.get());
    p->Wczytaj(parId);
    return p;
  }
  std::string Wiersz(const std::string& sql) { return trvtest::PierwszaWartosc(*baza, sql); }
};

TEST_F(Paragony, TheTypesAndTheCountsTheyReport) {
  Paragon(1, 5, 7, {1, 2});
  Paragon(2, 8, 7, {1, 2});
  Paragon(3, 9, 7, {1, 2, 3});
  Paragon(4, 14, 7, {1});
  Paragon(5, -1, 7, {1, 2});
  auto p5 = Wczytany(1);
  // Type 5 has no lines even though two rows exist for it, so the stored 7 remains its count.
  EXPECT_EQ(p5->GetPozycje(), nullptr);
  EXPECT_EQ(p5->GetIloscPoz(), 7);
  // Type 8: the stored count until the lines are read.
  auto p8 = Wczytany(2);
  EXPECT_EQ(p8->GetIloscPoz(), 7);
  // This call reads the lines and switches the count from 7 to 2, so the check of the stored count
  // has to come first.
  ASSERT_NE(p8->GetPozycje(), nullptr);
  EXPECT_EQ(p8->GetIloscPoz(), 2);
  // Type 9: a count drops the loaded lines; a negative count is 0.
  auto p9 = Wczytany(3);
  ASSERT_NE(p9->GetPozycje(), nullptr);
  p9->SetIloscPoz(-3);
  // The field is checked directly, because GetPozycje reads lines on demand and could load them
  // again.
  EXPECT_EQ(p9->Pozycje, nullptr);
  EXPECT_EQ(p9->GetIloscPoz(), 0);
  // Types outside 0..13 read 0, which carries lines.
  for (int id : {4, 5}) {
    SCOPED_TRACE(id);
    auto p = Wczytany(id);
    EXPECT_EQ(p->GetTypPar(), 0);
    // Asking a type 0 receipt for its count is enough to get the real number of lines, 1 and 2
    // here, unlike type 8, which still gives the stored 7 at this point.
    EXPECT_EQ(p->GetIloscPoz(), id == 4 ? 1 : 2);
  }
}

TEST_F(Paragony, TheLinesAndTheirRange) {
  Paragon(1, 0, 0, {1, 2, 3});
  auto p = Wczytany(1);
  TDmTRVPozycjePar* linie = p->GetPozycje();
  ASSERT_EQ(linie->GetLiczbaPozycji(), 3);
  // Positions count from 0, so 2 is the third line, with goods 103.
  linie->UstawPozycje(2);
  EXPECT_EQ(linie->GetTowId(), 103);
  EXPECT_EQ(linie->GetStawka(), 2300);
  EXPECT_EQ(linie->GetIlosc(), 1.5);
  EXPECT_EQ(linie->GetRabatKwot(), 0.5);
  EXPECT_NEAR(static_cast<double>(linie->GetWartoscBrutto()), 12.3, 1e-9);
  try {
    // With three lines the valid positions are 0 to 2. The rejected index travels in the error
    // both as extra text and within the message.
    linie->UstawPozycje(5);
    FAIL() << "no error";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2025);
    EXPECT_EQ(e.TekstDodatkowy, "5");
    EXPECT_NE(std::string(e.what()).find("Przekroczony zakres listy linii paragonu.\r\nWartość indeksu: 5"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(Paragony, TheSaveRenumbersTheLinesAndCountsThem) {
  // Gaps in the positions and a wrong count of 9 make both corrections visible.
  Paragon(1, 0, 9, {1, 3, 7});
  {
    // Lines never read: counting them reads them, and the update rewrites them.
    auto p = Wczytany(1);
    p->SetKasjer("  Anna Kowalczyk ");
    p->Zapisz();
  }
  // Positions 3 and 7 become 2 and 3 while each line keeps its goods id. The inner select sorts
  // the rows before they are joined.
  EXPECT_EQ(Wiersz("select group_concat(Kolejnosc || ':' || TowId, ' ') from (select * from PozPar where ParId = 1 "
                   "order by Kolejnosc)"),
            "1:101 2:102 3:103");
  EXPECT_EQ(Wiersz("select IloscPoz || '/' || Kasjer || '/' || Brutto from Paragon where ParId = 1"),
            "3/Anna Kowalczyk/42.5");
  EXPECT_NE(Wiersz("select Zmiana from Paragon where ParId = 1"), "");
  // A new receipt takes its lines' count and gets its own id.
  auto nowy = MakeDataModule<TDmTRVParagon>(nullptr, wykazy.get());
  nowy->Nowy();
  nowy->SetKasaId(3);
  nowy->SetDataCzas(EncodeDateTime(2026, 3, 14, 12, 0, 0, 0));
  nowy->SetCechyPar(" T:000000018 ");
  nowy->SetBrutto(19.99);
  const int id = nowy->Zapisz();
  EXPECT_GT(id, 1);
  // Type, count, active flag and cash were not set, so these are the values a new receipt starts
  // with; the features text is stored trimmed.
  EXPECT_EQ(Wiersz("select TypPar || '/' || IloscPoz || '/' || CechyPar || '/' || Aktywny || '/' || Gotowka "
                   "from Paragon where ParId = " +
                   std::to_string(id)),
            "0/0/T:000000018/1/0.0");
}

TEST_F(Paragony, TheSearchOfATillsReceipt) {
  auto paragon = [this](int id, int kasaId, const std::string& czas, int typ, int aktywny, const char* cechy) {
    baza->ExecSQL("insert into Paragon (ParId, KasaId, DataCzas, TypPar, CechyPar, Aktywny) values (" +
                  std::to_string(id) + ", " + std::to_string(kasaId) + ", " + czas + ", " + std::to_string(typ) +
                  ", '" + cechy + "', " + std::to_string(aktywny) + ")");
  };
  // For till 3 on 14 March only receipts 1 and 2 qualify. Receipt 3 has type 1, 4 is inactive, 5
  // is from the next day and 6 belongs to till 4.
  paragon(1, 3, Chwila(2026, 3, 14, 18, 30), 0, 1, "T:000000123 Z:000000004 P:000000077");
  paragon(2, 3, Chwila(2026, 3, 14, 9, 15), 3, 1, "T:000000123 Z:000000004");
  paragon(3, 3, Chwila(2026, 3, 14, 8, 0), 1, 1, "T:000000123 Z:000000004");
  paragon(4, 3, Chwila(2026, 3, 14, 7, 0), 0, 0, "T:000000123 Z:000000004");
  paragon(5, 3, Chwila(2026, 3, 15, 7, 0), 0, 1, "T:000000123");
  paragon(6, 4, Chwila(2026, 3, 14, 7, 0), 0, 1, "T:000000123");
  // Only the day counts: receipts at 9:15 and 18:30 are both found from 13:00.
  const TDateTime dzien = EncodeDateTime(2026, 3, 14, 13, 0, 0, 0);
  const struct {
    int t, p, z;
    int wynik;
  } przypadki[] = {
      {123, -1, -1, 2}, {123, 77, 4, 1}, {123, -1, 4, 2}, {-1, 78, -1, -1}, {-1, -1, 4, 2},
  };
  // A number of -1 is left out of the search, and the given ones must all match. T 123 alone fits
  // receipts 1 and 2 and yields 2; adding P 77 leaves only 1, and P 78 fits none, giving -1.
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::to_string(c.t) + " " + std::to_string(c.p) + " " + std::to_string(c.z));
    EXPECT_EQ(ZnajdzParagonKasy(wykazy.get(), 3, c.t, c.p, c.z, dzien), c.wynik);
  }
  // The number is padded to nine digits and matched anywhere in the features text.
  EXPECT_NE(baza->KontekstDump().find("CechyPar like '%T:000000123%'"), std::string::npos);
  // Nothing to look for: no query at all.
  const std::string przed = baza->KontekstDump();
  EXPECT_EQ(ZnajdzParagonKasy(wykazy.get(), 3, -1, -1, -1, dzien), -1);
  EXPECT_EQ(baza->KontekstDump(), przed);
}

}  // namespace
