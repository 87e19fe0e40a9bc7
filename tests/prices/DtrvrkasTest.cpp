// Whether the customer company's special till rules are on, as read from
// its stored configuration.
#include "context/Dwykazy.h"
#include "prices/Dtrvrkas.h"
#include "tests/support/KodIDodatekBledu.h"
#include "tests/support/TestDb.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

namespace {

class RabatyKasowe : public trvtest::DbTest {};

// The flag is read when the module is made, so each case stores its value and makes a new module.
// With nothing stored the rules are off. Spaces and a minus sign are accepted; a word, an empty
// text or 0 leaves the rules off.
TEST_F(RabatyKasowe, TheSpecialRulesAreOnForANonZeroInteger) {
  auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  EXPECT_FALSE(MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get())->ZasadySpecjalne);
  const struct {
    const char* wartosc;
    bool wlaczone;
  } przypadki[] = {{"1", true}, {" 2 ", true}, {"-1", true}, {"0", false}, {"tak", false}, {"", false}};
  for (const auto& p : przypadki) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("ZasadySpecjalne", p.wartosc, 0);
    baza->ZapiszKonfiguracje(&zbior, "Harvellin");
    EXPECT_EQ(MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get())->ZasadySpecjalne, p.wlaczone) << p.wartosc;
  }
}

}  // namespace

// ---------------------------------------------------------------- the rules and the card check

#include "controls/Cfgparam.h"
#include "framework/Utrvwder.h"
#include "goods/barcodes/Utrvean.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Sqlconn.h"
#include "contractors/Dtrvkont.h"
#include "tests/support/Wiersze.h"
#include "vcl/core/Registry.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Twelve digits and their EAN-13 check digit; zly: a wrong one instead.
AnsiString Kod(const AnsiString& dwanascie, bool zly = false) {
  AnsiString kod = dwanascie;
  // Appends the check digit to the string in place.
  UzupelnijEAN13(kod);
  // Moves the last digit up by one, with 9 going round to 0. It stays a digit and always differs
  // from the correct one.
  if (zly) kod.back() = kod.back() == '9' ? '0' : kod.back() + 1;
  return kod;
}

// Four customers cover the outcomes of a card check. 20 is active without an expiry date, 21 has
// an inactive card, and 22 and 23 have dated cards. Today is fixed at 2026-05-15, which is day
// 46157, so 46500 lies ahead and 46000 has passed. Errors sent to the display are kept in pokazane
// as code and extra text.
class KartaStalegoKlienta : public trvtest::DbTest {
protected:
  void SetUp() override {
    DbTest::SetUp();
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, KodKarty, KartaAktywna, PoziomRabatu, TermWaznKarty) values"
        " (20, 'Anna Nowak', '42', 1, 4, 0),"
        " (21, 'Jan Kowalczyk', '77', 0, 2, 0),"
        " (22, 'Ewa Lis', '12345670', 1, 6, 46500),"
        " (23, 'Piotr Zając', '11112228', 1, 3, 46000);");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    UstawDzisiejszaDate(EncodeDate(2026, 5, 15));
    // The handler captures this and is set for the whole program, so TearDown must remove it
    // before the fixture is gone. An exception that isn't an ETRVWDError is recorded as a question
    // mark.
    EMException::SetDisplay([this](const std::exception* e) {
      const auto* w = dynamic_cast<const ETRVWDError*>(e);
      pokazane.push_back(w ? std::to_string(w->GetKod()) + ":" + w->TekstDodatkowy : "?");
    });
  }
  void TearDown() override {
    // The clock, the display handler and the fixed date are global; left in place, they would
    // change the tests that run afterwards.
    SetClock(nullptr);
    EMException::SetDisplay(nullptr);
    UstawDzisiejszaDate(0);
    wykazy.reset();
    DbTest::TearDown();
  }
  void Natywnie(const std::string& sql) {
    trvtest::Natywnie(*baza, sql);
  }
  // Writes the whole block 180 to 189, with 0 for the numbers not given, so a table row starts
  // without the settings of the row before. The map is taken by value because its operator[] isn't
  // const.
  void Ustawienia(std::map<int, int> wartosci) {
    for (int n = 180; n <= 189; ++n) wykazy->GetParam(n, true)->SetAsInteger(wartosci.count(n) ? wartosci[n] : 0);
  }
  // Stores the pairs as they are, so tests can leave names out or give values outside their range.
  void Konfiguracja(const std::vector<std::pair<std::string, std::string>>& pary) {
    TTRVParametryKonfiguracji zbior;
    for (const auto& [n, w] : pary) zbior.DodajParametr(n, w, 0);
    baza->ZapiszKonfiguracje(&zbior, "Harvellin");
  }
  // Makes a new rules object, which reads the stored configuration and the current limit period as
  // they are now. The numbered parameters also reach an existing object, as the end of
  // ErrorsOfTheCardCheck shows.
  TDataModulePtr<TDmTRVRabatyKasowe> Reguly() { return MakeDataModule<TDmTRVRabatyKasowe>(nullptr, wykazy.get()); }

  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::vector<std::string> pokazane;
};

TEST_F(KartaStalegoKlienta, PrefixFormatsBySettings) {
  // Each row turns on card formats through the settings and gives the expected split of the code.
  // 2011 7 13 0042 3 is the prefix, year digit, month, number and kind. Month 13 is taken as 12
  // and month 00 as 1, so the first card runs to 2027-12-31 and the second ended on 2023-01-31.
  struct Przypadek {
    const char* opis;
    std::map<int, int> ustawienia;
    AnsiString kod;
    TWynikKarty wynik;
    // The number keeps its leading zeros. After a wrong check digit, a wrong chain or a code that
    // isn't a card it is empty, with kind 0.
    const char* numer;
    int rodzaj;
    // 0 means that the format carries no expiry date.
    TDateTime termin;
  } przypadki[] = {
      {"2011, y 7, mm 13", {{184, 1}}, Kod("201171300423"), wkPoprawna, "0042", 3, EncodeDate(2027, 12, 31)},
      {"2011, y 3, mm 00", {{184, 1}}, Kod("201130000425"), wkPrzeterminowana, "0042", 5, EncodeDate(2023, 1, 31)},
      {"2011, wrong check digit, 187 off", {{184, 1}}, Kod("201171300423", true), wkPoprawna, "0042", 3,
       EncodeDate(2027, 12, 31)},
      {"2011, wrong check digit, 187 on", {{184, 1}, {187, 1}}, Kod("201171300423", true), wkZlaSuma, "", 0, 0},
      {"2011 off", {{180, 1}}, Kod("201171300423"), wkNieKarta, "", 0, 0},
      {"chain 05", {{181, 1}, {182, 1}, {185, 5}, {186, 12}}, Kod("990500000421"), wkPoprawna, "0000042", 1, 0},
      {"chain 12", {{181, 1}, {182, 1}, {185, 5}, {186, 12}}, Kod("991212345672"), wkPoprawna, "1234567", 2, 0},
      {"chain 07", {{181, 1}, {182, 1}, {185, 5}, {186, 12}}, Kod("990712345672"), wkZlaSiec, "", 0, 0},
      {"993 before the chains", {{181, 1}, {182, 1}, {185, 93}}, Kod("993000000774"), wkZablokowana, "00000077", 4,
       0},
      {"180 before 183", {{180, 1}, {183, 1}}, Kod("991234567051"), wkPoprawna, "123456", 1,
       EncodeDate(2027, 5, 31)},
      {"183 alone", {{183, 1}}, Kod("990000000429"), wkPoprawna, "000000042", 9, 0},
      {"EAN-8 in a prefix format", {{180, 1}, {183, 1}, {184, 1}}, "12345670", wkNieKarta, "", 0, 0},
  };
  for (auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Ustawienia(p.ustawienia);
    auto r = Reguly();
    // The spaces check that the code is trimmed in the caller's own variable, which is why it is
    // passed as a non-const reference.
    AnsiString kod = " " + p.kod + " ";
    EXPECT_EQ(r->RozpoznajKarte(kod, false), p.wynik);
    EXPECT_EQ(kod, p.kod);
    EXPECT_EQ(r->NumerKarty, p.numer);
    EXPECT_EQ(r->RodzajKarty, p.rodzaj);
    EXPECT_EQ(r->TermWaznKarty, p.termin);
  }
}

// The year digit is the year nearest to today, the same on both sides of a
// decade's turn: four years back to five ahead.
TEST_F(KartaStalegoKlienta, TheYearDigitIsTheNearestYearAcrossADecadesTurn) {
  Ustawienia({{184, 1}});
  const struct {
    TDateTime dzis;
    // One year digit and two month digits. On 2026-05-15 the digit 1 means 2031, five years ahead,
    // and 2 means 2022, four years back. When both years are five away, as 2030 and 2040 are from
    // 2035, the later one is taken. A card is valid through the last day of its month, including
    // February 29 in 2032.
    const char* cyfraIMiesiac;
    TWynikKarty wynik;
    TDateTime termin;
  } przypadki[] = {
      {EncodeDate(2029, 12, 15), "001", wkPoprawna, EncodeDate(2030, 1, 31)},
      {EncodeDate(2030, 1, 5), "912", wkPrzeterminowana, EncodeDate(2029, 12, 31)},
      {EncodeDate(2029, 12, 31), "912", wkPoprawna, EncodeDate(2029, 12, 31)},
      {EncodeDate(2030, 1, 1), "912", wkPrzeterminowana, EncodeDate(2029, 12, 31)},
      {EncodeDate(2026, 5, 15), "102", wkPoprawna, EncodeDate(2031, 2, 28)},
      {EncodeDate(2026, 5, 15), "202", wkPrzeterminowana, EncodeDate(2022, 2, 28)},
      {EncodeDate(2027, 2, 1), "202", wkPoprawna, EncodeDate(2032, 2, 29)},
      {EncodeDate(2035, 6, 30), "006", wkPoprawna, EncodeDate(2040, 6, 30)},
      {EncodeDate(2035, 6, 30), "106", wkPrzeterminowana, EncodeDate(2031, 6, 30)},
      {EncodeDate(2099, 12, 31), "301", wkPoprawna, EncodeDate(2103, 1, 31)},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(TdtTools::ToString(p.dzis, 1) + " " + p.cyfraIMiesiac);
    // Must come before the check, since both the choice of year and the expiry depend on today.
    UstawDzisiejszaDate(p.dzis);
    auto r = Reguly();
    // The prefix, the three digits from the table, then number 0042 and kind 3 make the twelve
    // digits that Kod needs.
    AnsiString kod = Kod(AnsiString("2011") + p.cyfraIMiesiac + "00423");
    EXPECT_EQ(r->RozpoznajKarte(kod, false), p.wynik);
    EXPECT_EQ(r->TermWaznKarty, p.termin);
  }
}

// A card made for a new customer is valid ahead of today, so the till takes
// it at once; a stored card keeps its date.
TEST_F(KartaStalegoKlienta, ANewCustomersCardIsValidAheadOfToday) {
  Ustawienia({{189, 1}});
  // Removes the date fixed in SetUp, so that today follows the clock set in the loop.
  UstawDzisiejszaDate(0);
  // The moments lie around the turn of a year, the last two just one second from midnight, where a
  // wrong year would show at once.
  const TDateTime dni[] = {EncodeDateTime(2026, 12, 29, 10, 0, 0, 0), EncodeDateTime(2029, 12, 31, 23, 59, 59, 0),
                           EncodeDateTime(2030, 1, 1, 0, 0, 1, 0)};
  int n = 0;
  for (const TDateTime dzien : dni) {
    SCOPED_TRACE(DateTimeToIso(dzien));
    SetClock([dzien] { return dzien; });
    auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
    k->Nowy();
    k->SetNazwa("Klient " + IntToStr(++n));
    k->SetOdbiorca(true);
    // A different number for each customer, since all three are saved in the same database and
    // looked up by card.
    const AnsiString karta = "5550" + IntToStr(n);
    k->SetKodKarty(karta);
    // The expiry comes with the card number; the test never sets it. It must lie more than 365
    // days after today.
    EXPECT_GT(k->GetTermWaznKarty(), DateOf(dzien) + 365);
    const int id = k->Zapisz();
    AnsiString kod = karta;
    auto r = Reguly();
    // This is a free-form card, so it is recognised only with setting 189 on and the second
    // argument true.
    EXPECT_EQ(r->RozpoznajKarte(kod, true), wkPoprawna);
    EXPECT_EQ(r->KontrIdKarty, id);
  }
  SetClock(nullptr);
  // A stored card, read and saved again, keeps its date.
  auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
  k->Wczytaj(23);
  k->SetNazwa("Piotr Zając-Nowak");
  k->Zapisz();
  EXPECT_EQ(trvtest::Wartosc(*baza, "select TermWaznKarty from Kontrahent where KontrId = 23"), "46000");
}

TEST_F(KartaStalegoKlienta, TheHolderOfAPrefixCard) {
  Ustawienia({{184, 1}});
  auto r = Reguly();
  AnsiString kod = Kod("201171300423");
  // The card gives number 0042 while customer 20 has 42 stored, so the leading zeros don't count
  // in the search for the holder.
  EXPECT_TRUE(r->SprawdzKarte(kod, true, false));
  EXPECT_EQ(r->KontrIdKarty, 20);
  EXPECT_EQ(r->NazwaKlienta, "Anna Nowak");
  // A well-formed card nobody holds is valid too.
  kod = Kod("201171399993");
  EXPECT_TRUE(r->SprawdzKarte(kod, false, false));
  // The same object found customer 20 just before, so this also proves that the former holder is
  // cleared.
  EXPECT_EQ(r->KontrIdKarty, -1);
  EXPECT_EQ(r->NazwaKlienta, "");
}

// Each failed check raises its own error, with extra text for the cashier: 2889 carries the code,
// 2891 the holder's name and 2892 the expiry date. These are raised even when no card is required.
TEST_F(KartaStalegoKlienta, ErrorsOfTheCardCheck) {
  AnsiString tekst;
  Ustawienia({{184, 1}, {187, 1}});
  auto r = Reguly();
  AnsiString kod = Kod("201171300423", true);
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { r->SprawdzKarte(kod, false, false); }, &tekst), 2889);
  EXPECT_EQ(tekst, kod);
  // Number 0077 belongs to customer 21, whose card is inactive.
  kod = Kod("201171300773");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { r->SprawdzKarte(kod, false, false); }, &tekst), 2891);
  EXPECT_EQ(tekst, "Jan Kowalczyk");
  kod = Kod("201130000423");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { r->SprawdzKarte(kod, false, false); }, &tekst), 2892);
  EXPECT_EQ(tekst, TdtTools::ToString(EncodeDate(2023, 1, 31), 1));
  kod = "5900000000001";
  // A code in no known format isn't an error by itself. The same code raises 2888 only when a card
  // is required.
  EXPECT_FALSE(r->SprawdzKarte(kod, false, false));
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { r->SprawdzKarte(kod, true, false); }, &tekst), 2888);
  // The existing object must follow the changed settings: only chain 5 is now accepted, and the
  // code names chain 07.
  Ustawienia({{182, 1}, {185, 5}});
  kod = Kod("990712345672");
  EXPECT_EQ(trvtest::KodIDodatekBledu([&] { r->SprawdzKarte(kod, false, false); }, &tekst), 2890);
}

TEST_F(KartaStalegoKlienta, FreeFormCardsOnlyWhenRequired) {
  Ustawienia({{189, 1}});
  auto r = Reguly();
  AnsiString kod = "12345670";
  // An optional check must not take an ordinary code for a card, even when a customer holds it.
  EXPECT_FALSE(r->SprawdzKarte(kod, false, false));
  EXPECT_TRUE(r->SprawdzKarte(kod, true, false));
  EXPECT_EQ(r->KontrIdKarty, 22);
  // A free-form code carries neither kind nor date, so both come from the customer: PoziomRabatu 6
  // and the stored 46500.
  EXPECT_EQ(r->RodzajKarty, 6);
  EXPECT_EQ(r->TermWaznKarty, 46500);
  kod = "11112228";
  EXPECT_EQ(r->RozpoznajKarte(kod, true), wkPrzeterminowana);
  // No holder and no new card wanted: 2898 shown at once, then the silent abort.
  kod = "00099";
  // The abort carries no message of its own. The cashier has already been told through the display
  // handler, which is why the test looks into pokazane.
  EXPECT_THROW(r->SprawdzKarte(kod, true, false), EAbort);
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_EQ(pokazane[0], "2898:00099");
}

TEST_F(KartaStalegoKlienta, NoCardWhileTheSpecialRulesAreOn) {
  Konfiguracja({{"ZasadySpecjalne", "1"}});
  Ustawienia({{184, 1}, {189, 1}});
  auto r = Reguly();
  // Tries a prefix card and a free-form card that would both be accepted without the special
  // rules. Here each is treated as no card: false when optional, 2888 when required. The loop
  // copies each code because the check needs a variable it can change.
  for (AnsiString kod : {Kod("201171300423"), AnsiString("12345670")}) {
    SCOPED_TRACE(kod);
    EXPECT_FALSE(r->SprawdzKarte(kod, false, false));
    EXPECT_EQ(trvtest::KodIDodatekBledu([&] { r->SprawdzKarte(kod, true, false); }), 2888);
  }
}

TEST_F(KartaStalegoKlienta, TheRulesAndTheCurrentLimitPeriod) {
  // Writes a date in the text form in which the configuration keeps period starts.
  const auto data = [](int r, int m, int d) { return TdtTools(EncodeDate(r, m, d)).ToString(13); };
  Konfiguracja({{"ZasadySpecjalne", "1"},
                {"SprawdzacLimit", "1"},
                {"WymuszacKarte", "1"},
                {"PozCenBezKarty", "2"},
                {"PozCenPrac", "1"},
                {"PozCenCzas", "7"},
                {"SprzedawacPrac", "1"},
                {"SprzedawacCzas", "0"},
                {"SprzedawacWydz", "0"},
                {"WZKontrId", "-5"},
                {"Okres1Od", data(2026, 1, 1)},
                {"Okres2Od", data(2026, 7, 1)},
                {"Limit1P", "150.456"},
                {"Limit1K", "-3"},
                {"Limit1W", "80"}});
  UstawDzisiejszaDate(EncodeDate(2026, 6, 30));
  // The object is made on the last day of the first period, after the date is set, because the
  // period is chosen when the configuration is read.
  auto r = Reguly();
  EXPECT_TRUE(r->SprawdzacLimit && r->WymuszacKarte);
  // Price levels are stored from 0 and used from 1, so 2 becomes 3. The 7 is outside the range and
  // gives 1, as does PozCenKontr, which isn't stored at all.
  EXPECT_EQ(r->PozCenBezKarty, 3);
  EXPECT_EQ(r->PozCenPrac, 2);
  EXPECT_EQ(r->PozCenCzas, 1);
  EXPECT_EQ(r->PozCenKontr, 1);
  // Only a stored 0 forbids sales. The two zeros give the two members, and the group whose setting
  // is absent stays allowed.
  EXPECT_EQ(r->ZakazSprzedazy.GetCount(), 2);
  EXPECT_TRUE(r->ZakazSprzedazy.Contains(2) && r->ZakazSprzedazy.Contains(4));
  // A negative customer id becomes -1. In the same way the negative limit below becomes 0, and
  // 150.456 is rounded to 150.46.
  EXPECT_EQ(r->WZKontrId, -1);
  EXPECT_EQ(r->OkresOd, EncodeDate(2026, 1, 1));
  // The end is the start of the next period and no longer belongs to this one.
  EXPECT_EQ(r->OkresDo, EncodeDate(2026, 7, 1));
  EXPECT_NEAR(static_cast<double>(r->LimitP), 150.46, 1e-9);
  EXPECT_EQ(r->LimitK, 0);
  EXPECT_EQ(r->LimitW, 80);

  // July 1 is already outside the first period. The second has a start but no next start to close
  // it, so the dates and the limit are all 0.
  UstawDzisiejszaDate(EncodeDate(2026, 7, 1));
  auto lipiec = Reguly();
  EXPECT_EQ(lipiec->OkresOd, 0);
  EXPECT_EQ(lipiec->OkresDo, 0);
  EXPECT_EQ(lipiec->LimitP, 0);
}

TEST_F(KartaStalegoKlienta, TheReadersPortIsTakenOnlyAsAString) {
  Konfiguracja({{"ZasadySpecjalne", "1"}});
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_LOCAL_MACHINE);
  // Fatal, because the writes below need the open key; true creates it when it is missing.
  ASSERT_TRUE(rejestr.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Harvellin", true));
  rejestr.WriteString("PortCzytnika", " COM3 ");
  EXPECT_EQ(Reguly()->PortCzytnika, "COM3");
  // Replaces the text under the same name with a number, which must read as no port instead of
  // being converted.
  rejestr.WriteInteger("PortCzytnika", 3);
  EXPECT_EQ(Reguly()->PortCzytnika, "");
  // With the special rules off the machine value is not read.
  rejestr.WriteString("PortCzytnika", "COM4");
  Konfiguracja({{"ZasadySpecjalne", "0"}});
  EXPECT_EQ(Reguly()->PortCzytnika, "");
}

}  // namespace
