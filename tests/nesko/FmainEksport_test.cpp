// Nesko's export operations on a real database: the file's bytes against
// references written by hand from the format, the skipped and combined
// documents, the payment dates, and the payment documents they leave.
#include "tests/nesko/NeskoTestDb.h"

#include "vcl/core/SysUtils.h"

#include <gtest/gtest.h>

using namespace trvtest;

namespace {

const std::string Naglowek = "1060505\r\n";
const std::string Firma = "95102010260000050201234567";
// Supplier 77 and 78 as their fields stand in a Windows-1250 line.
const std::string Zak = "61109010140000071219812874|Hurtownia \xAF" "ak|\xA3\xF3" "d\x9F|Polna 1|90-950|";
// In the order account, name, city, street, postcode. The closing bar lets the amount be joined on
// directly.
const std::string Bulka = "93116022020000000012345678|Piekarnia Bu\xB3ka|Krak\xF3w|Le\x9Cna 2|30-001|";

class NeskoEksport : public NeskoTest {};

// A debt is passed as a positive amount and stored negative: 100 is paid with -100.
TEST_F(NeskoEksport, SingleTransfersWithDatesFromTheDocumentsAndTheirSettlement) {
  Dokument(10, 77, "FV/1", 100);                            // type 31: DataDod 5 March + 14
  Dokument(11, 78, "FA/7", 250.25, 34);                      // another type: Data 10 March + 14
  Dokument(12, 77, "K/1", -5, 32);                           // below 0: neither written nor settled
  // Data is 10 March and DataDod 9 March; type 31 takes DataDod, and with 0 days the transfer is
  // dated 9 March.
  Dokument(13, 78, "FA/8", 0, 31, 45361, 45360, 0);          // 0 is written and settled
  nesko::EksportujPojedynczo(Opcje(), Zdarzenia());
  EXPECT_EQ(plik, Naglowek +
                      "1|" + Firma + "|" + Zak + "100,00|1|FV/1|19-03-2024|\r\n"
                      "1|" + Firma + "|" + Bulka + "250,25|1|FA/7|24-03-2024|\r\n"
                      "1|" + Firma + "|" + Bulka + "0,00|1|FA/8|09-03-2024|\r\n");
  EXPECT_EQ(fazy, (std::vector<std::string>{"Eksport zobowiązań do Nesko", "Rozliczanie wysłanych dokumentów"}));
  EXPECT_EQ(procenty.back(), 100);
  EXPECT_EQ(rozliczone, (std::vector<std::string>{"FV/1", "FA/7", "FA/8"}));

  const auto p = Platnosci();
  // Stops here on a wrong count, since p[0] to p[2] are read below.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(Wiersze(p[0]), (std::vector<std::string>{"10:-100.0"}));
  EXPECT_EQ(Pole(p[0], "TypDok"), "51");
  EXPECT_EQ(Pole(p[0], "Zaplacono"), "-100");
  EXPECT_EQ(Pole(p[0], "FormaPlat"), "4");
  EXPECT_EQ(Pole(p[0], "Opcja2"), "1");
  EXPECT_EQ(Pole(p[0], "Opcja1"), "1");
  EXPECT_EQ(Pole(p[0], "MagId"), "2");
  EXPECT_EQ(Pole(p[0], "Data"), "45370");  // settled on the transfer's date
  EXPECT_EQ(Wartosc("select KontrId from DokKontr where DokId = " + p[0]), "77");
  EXPECT_EQ(Tekst(p[0], 17), "Rozliczono w Nesko, dokument nr.: FV/1");
  EXPECT_EQ(Tekst(p[0], 18), "FV/1");
  EXPECT_EQ(Tekst(p[0], 1), "Hurtownia Żak");
  EXPECT_EQ(Tekst(p[0], 2), "Spółka z o.o.");
  EXPECT_EQ(Pole(p[1], "Data"), "45375");
  EXPECT_EQ(Pole(p[2], "Opcja1"), "1");  // 0 is no payment in
  EXPECT_EQ(Pole("10", "Zaplacono"), "-100");
  EXPECT_EQ(Pole("12", "Zaplacono"), "0");
}

TEST_F(NeskoEksport, DatesFromThePickersWhenTheOptionsAreOff) {
  Dokument(10, 77, "FV/1", 100);
  auto o = Opcje();
  o.DataZDokumentu = false;  // 45400: 18 April 2024
  // The two dates are independent: the file carries 18 April while the payment document is dated
  // ten days later, 45410, and the document's own 19 March is used for neither.
  o.DataZPrzelewu = false;   // 45410
  o.TypPrzelewu = 2;
  nesko::EksportujPojedynczo(o, Zdarzenia());
  EXPECT_EQ(plik, Naglowek + "1|" + Firma + "|" + Zak + "100,00|2|FV/1|18-04-2024|\r\n");
  EXPECT_EQ(Pole(Platnosci().at(0), "Data"), "45410");
}

TEST_F(NeskoEksport, AFileOfSkippedDocumentsHoldsItsHeader) {
  Dokument(12, 77, "K/1", -5, 32);
  for (bool laczac : {false, true}) {
    SCOPED_TRACE(laczac);
    // The text belongs to the fixture and is shared by both passes; cleared, it shows that the
    // header comes from the run being checked.
    plik.clear();
    laczac ? nesko::EksportujLaczac(Opcje(), Zdarzenia()) : nesko::EksportujPojedynczo(Opcje(), Zdarzenia());
    EXPECT_EQ(plik, Naglowek);
    EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
  }
}

// Supplier 77 is owed 100 - 30.5 = 69.50 and gets one transfer. For 78 the sum is 20 - 30 = -10,
// so the whole supplier is left out with a message, FB/1 included, and nothing of it is settled.
TEST_F(NeskoEksport, CombinedTransfersCompensateCorrectionsPerSupplier) {
  Dokument(10, 77, "FV/1", 100);
  Dokument(11, 78, "FB/1", 20);
  Dokument(12, 77, "K/1", -30.5, 32, 45361, 45358, 14);  // the last document gives the date: 21 March
  Dokument(13, 78, "KB/1", -30, 32);
  nesko::EksportujLaczac(Opcje(), Zdarzenia());
  EXPECT_EQ(plik, Naglowek + "1|" + Firma + "|" + Zak + "69,50|1|FV/1, K/1|21-03-2024|\r\n");
  EXPECT_EQ(komunikaty, (std::vector<std::string>{
                            "Suma płatności wybranych faktur dostawcy:\nPiekarnia Bułka\njest ujemna. Faktury nie "
                            "zostaną wysłane."}));
  EXPECT_EQ(fazy, (std::vector<std::string>{"Łączenie zobowiązań", "Eksport zobowiązań do Nesko",
                                            "Rozliczanie dokumentów"}));
  // Both of 77's documents, each with its own payment; none of 78's.
  const auto p = Platnosci();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(Wiersze(p[0]), (std::vector<std::string>{"10:-100.0"}));
  EXPECT_EQ(Wiersze(p[1]), (std::vector<std::string>{"12:30.5"}));
  // The correction's payment has the opposite sign, 30.5, and Opcja1 is 0 here where the payment
  // of a debt has 1.
  EXPECT_EQ(Pole(p[1], "Opcja1"), "0");
  EXPECT_EQ(Pole(p[1], "Zaplacono"), "30.5");
  EXPECT_EQ(rozliczone, (std::vector<std::string>{"FV/1", "K/1"}));
  EXPECT_EQ(Pole("11", "Zaplacono"), "0");
  EXPECT_EQ(Pole("13", "Zaplacono"), "0");
}

// A number has 31 characters. Four joined by ", " make 4 · 31 + 3 · 2 = 130, still under the
// limit, so a fifth is added and gives 163; the line then takes the first 140. The sixth is left
// out of the title but not of the amount: 6 · 10 = 60.
TEST_F(NeskoEksport, CombinedTitlesStopGrowingAt140Characters) {
  std::string numery;
  for (int i = 0; i < 6; ++i) {
    const std::string nr = "FV/" + std::string(26, static_cast<char>('A' + i)) + "/" + std::to_string(i);
    Dokument(20 + i, 77, nr, 10);
    if (i < 5) numery += (i ? ", " : "") + nr;  // the fifth passes 140, the sixth is not added
  }
  auto o = Opcje();
  // Without settlement the file is written all the same, and no payment documents of type 51
  // appear.
  o.Rozliczaj = false;
  nesko::EksportujLaczac(o, Zdarzenia());
  EXPECT_EQ(plik, Naglowek + "1|" + Firma + "|" + Zak + "60,00|1|" + numery.substr(0, 140) + "|19-03-2024|\r\n");
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
}

TEST_F(NeskoEksport, AStopEndsTheRunBeforeAnythingIsWritten) {
  Dokument(10, 77, "FV/1", 100);
  przerwij = true;
  EXPECT_THROW(nesko::EksportujPojedynczo(Opcje(), Zdarzenia()), EAbort);
  EXPECT_THROW(nesko::EksportujLaczac(Opcje(), Zdarzenia()), EAbort);
  // Looks for the start of a transfer rather than for an empty text, since the header may already
  // be there when the run is stopped.
  EXPECT_EQ(plik.find("1|"), std::string::npos);
  EXPECT_EQ(Ile("Dok", "TypDok = 51"), 0);
}

}  // namespace
