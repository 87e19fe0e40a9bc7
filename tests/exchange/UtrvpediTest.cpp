// The internal EDI exchange file: value forms, the contractor block and the
// entry file compared byte by byte with files written by hand.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/edi/Dtrvedi.h"
#include "documents/Dtrvdok.h"
#include "exchange/edi/Utrvpedi.h"
#include "prices/Dtrvharm.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Velcont.h"
#include "stock/Utrvprtm.h"
#include "tests/support/WykazyNaBazie.h"
#include "vcl/core/DateUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using trvtest::ReadFile;
using trvtest::SourceDir;

// Rates are held in hundredths of a percent and lose trailing zeros: 2300 gives "23" and 550 gives
// "5.5". A rate of 0 is still a number, while -1 gives the text "zw".
TEST(WartosciEDI, TextForms) {
  EXPECT_EQ(DataEDI(EncodeDate(2026, 3, 5)), "05.03.2026");
  EXPECT_EQ(KwotaEDI(2, 1234.5), "1234.50");
  // Amounts take two decimals with a first argument of 5 just as with 2, rounded and not cut:
  // 2.345678 gives "2.35". Exchange rates keep four decimals, so 4.31 gives "4.3100".
  EXPECT_EQ(KwotaEDI(5, 2.345678), "2.35");
  EXPECT_EQ(KwotaEDI(2, -0.5), "-0.50");
  EXPECT_EQ(KursEDI(4.31), "4.3100");
  EXPECT_EQ(StawkaVatEDI(2300), "23");
  EXPECT_EQ(StawkaVatEDI(550), "5.5");
  EXPECT_EQ(StawkaVatEDI(0), "0");
  EXPECT_EQ(StawkaVatEDI(-1), "zw");
  EXPECT_EQ(LiczbaEDI(2.5), "2.5");
  EXPECT_EQ(LiczbaEDI(3), "3");
}

// Fixture with a small goods table, the issuer's settings and the exchange module. Tests build
// their entries with Wpis, write them with Zapisz and compare or search the returned bytes, so
// what is checked is the finished file and not the module's state.
class PlikEDI : public trvtest::WykazyNaBazieTest {
protected:
  void SetUp() override {
    WykazyNaBazieTest::SetUp();
    // The module is built on wykazy, so the base SetUp has to run first. TearDown goes the other
    // way round and frees edi while wykazy still exists.
    edi = MakeDataModule<TDmTRVEDI>(nullptr, wykazy.get());
    Firma("00-950", "Warszawa", "Prosta 1");
    Sql("insert into JM (JMId, Nazwa) values (1, 'l'), (2, 'szt.')");
    Sql("insert into Asort (AsId, Nazwa) values (1, 'Napoje'), (2, 'Drobiazgi')");
    // The three goods differ on purpose: goods 1 has braces in its name, blanks round its index
    // and three codes, goods 2 has empty code and index texts, goods 3 has the rate -1 and a
    // fractional pack of 2.5. The third field of Rezerwa1, 222, is also the second additional
    // code, and the code test expects 222 first.
    Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, JMId, AsId, Indeks1, Indeks2, IleWZgrzewce, Rezerwa1, "
        "CenaDet, Zmiana) values (1, 'Sok {jabłkowy}', '590123', 2300, 1, 1, ' SWW-01 ', '10.32', 6, '0;0;222', 9, 1), "
        "(2, 'Woda mineralna', '', 550, 1, 1, '', '', 0, '', 3, 1), "
        "(3, 'Zapałki', '5900001', -1, 2, 2, '', '', 2.5, '', 0.4, 1)");
    Sql("insert into KodDod (TowId, Kod, Kolejnosc) values (1, '111', 1), (1, ' 222 ', 2)");
    // The buffer is filled after the inserts. A test that adds goods later has to refresh it
    // again, and the refresh picks up rows by their change time, here 1 for all three goods.
    wykazy->OdswiezBuforTowarow(false);
    plik = tmp.Path() / "EDI.exp";
  }
  void TearDown() override {
    edi.reset();
    WykazyNaBazieTest::TearDown();
  }
  void Sql(const std::string& s) { baza->ExecSQL(s); }
  // Sets the issuer's parameters through the shared wykazy. A later call overwrites the earlier
  // values, which is how the address test goes through its variants after SetUp has already set
  // one address.
  void Firma(const std::string& kod, const std::string& miasto, const std::string& ulica) {
    wykazy->GetParam(209, true)->SetAsString("Hurtownia Żbik");
    wykazy->GetParam(210, true)->SetAsString("");
    wykazy->GetParam(211, true)->SetAsString(ulica);
    wykazy->GetParam(212, true)->SetAsString(kod);
    wykazy->GetParam(213, true)->SetAsString(miasto);
    wykazy->GetParam(215, true)->SetAsString("22 628 00 00");
    wykazy->GetParam(217, true)->SetAsString("Bank Śląski");
    wykazy->GetParam(218, true)->SetAsString("12 1050 0000 0000 0000 0000 0001");
    wykazy->GetParam(219, true)->SetAsString("526-000-12-46");
  }
  // Builds an entry of the given type, valid from 20 to 31 December 2026. Each pair holds a goods
  // id and its prices from level 1 up, so {2, {2, 4, 8, 6}} gives goods 2 the price 2 at level 1
  // and 6 at level 4. An empty list makes an entry without goods.
  TDataModulePtr<TDmTRVHarmWpis> Wpis(int typ, const std::vector<std::pair<int, std::vector<Extended>>>& ceny) {
    auto w = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    w->SetHarmTyp(static_cast<std::uint8_t>(typ));
    w->SetWaznyOd(EncodeDate(2026, 12, 20));
    w->SetWaznyDo(EncodeDate(2026, 12, 31));
    for (const auto& [towId, c] : ceny) {
      EXPECT_TRUE(w->DodajTowar(towId, -1));
      // The vector counts from 0 and the price levels from 1, hence the added one.
      for (std::size_t poziom = 0; poziom < c.size(); ++poziom)
        EXPECT_TRUE(w->UstawCene(towId, static_cast<int>(poziom) + 1, c[poziom]));
    }
    return w;
  }
  // The entry file of the goods ids written to EDI.exp; its bytes.
  std::string Zapisz(TDmTRVHarmWpis* zak, TDmTRVHarmWpis* sp, const std::vector<int>& towary) {
    // The module gets a pointer to this local list, so the pointer is cleared again before the
    // function returns and the list is gone.
    TVelListOfIntegers lista;
    for (int t : towary) lista.Add(t);
    // The purchase entry may be null: the tests that look at single lines pass just a sales entry.
    edi->WpisZak = zak;
    edi->WpisSp = sp;
    edi->Towary = &lista;
    edi->PlikExp->SetPath(plik.string());
    edi->PlikExp->Open();
    // Every call uses the same path, and the address test writes three times within one test, so
    // from its second round on the file already exists. SetEof therefore stands between opening
    // and writing.
    edi->PlikExp->SetEof();
    ZapiszPlikWpisuEDI(edi.get());
    // The file is closed before it is read back, so that the comparison sees all the bytes
    // written.
    edi->PlikExp->Close();
    edi->Towary = nullptr;
    return ReadFile(plik.string());
  }
  // Reads a reference file from the source tree. The comparison covers every byte, so a change in
  // encoding, line ends or field order fails the test as a wrong value does.
  static std::string Wzorzec(const char* nazwa) {
    return ReadFile((SourceDir() / "tests/exchange/data/edi" / nazwa).string());
  }
  TDataModulePtr<TDmTRVEDI> edi;
  std::filesystem::path plik;
};

TEST_F(PlikEDI, PromotionEntryMatchesTheReferenceFile) {
  wykazy->GetParam(0, true)->SetAsInteger(1);
  // Levels: 1 retail, 2 wholesale, 3 night, 4 additional.
  auto zak = Wpis(3, {{1, {1234.5}}});
  // Goods 1 has purchase and sales prices, goods 2 has sales prices alone, and 99 is an id that is
  // in neither entry nor in the goods table. The reference file fixes what is written for all
  // three.
  auto sp = Wpis(1, {{1, {10, 9, 12, 11}}, {2, {2, 4, 8, 6}}});
  EXPECT_EQ(Zapisz(zak.get(), sp.get(), {1, 2, 99}), Wzorzec("wpis_promocja.exp"));
}

TEST_F(PlikEDI, ChangeEntryMatchesTheReferenceFile) {
  wykazy->GetParam(0, true)->SetAsInteger(0);
  auto zak = Wpis(2, {{1, {1234.5}}});
  // The two entries share no goods: 1 is in the purchase entry and 3 in the sales entry, so each
  // line has prices from one side. Goods 3 also brings the rate -1 and prices below 1.
  auto sp = Wpis(0, {{3, {0.4, 0.35, 0.45, 0.38}}});
  EXPECT_EQ(Zapisz(zak.get(), sp.get(), {1, 3}), Wzorzec("wpis_zmiana.exp"));
}

// The separators depend on what is filled in: without a postcode its blank goes too, and without
// postcode and city the comma goes as well, so the line begins directly with the street.
TEST_F(PlikEDI, IssuerAddressVariants) {
  const struct {
    const char* kod;
    const char* miasto;
    const char* adres;
  } przypadki[] = {{"00-950", "Warszawa", "AdresWystawcy:00-950 Warszawa, Prosta 1"},
                   {"", "Warszawa", "AdresWystawcy:Warszawa, Prosta 1"},
                   {"", "", "AdresWystawcy:Prosta 1"}};
  for (const auto& p : przypadki) {
    Firma(p.kod, p.miasto, "Prosta 1");
    auto sp = Wpis(0, {});
    const std::string tekst = Zapisz(nullptr, sp.get(), {});
    // The line ends on both sides are part of the searched text, so the whole line has to match. A
    // leftover blank or comma before the street would fail here.
    EXPECT_NE(tekst.find(std::string("\r\n") + p.adres + "\r\n"), std::string::npos) << p.adres;
    EXPECT_NE(tekst.find("\r\nIloscLinii:0\r\n"), std::string::npos);
  }
}

TEST_F(PlikEDI, GoodsWithoutCodesHasNoCodeField) {
  // The change time 2 is above the 1 of the other goods, so the refresh below reads this row. It
  // has a null code and no unit.
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Zmiana) values (4, 'Bez kodu', NULL, 800, 2)");
  wykazy->OdswiezBuforTowarow(false);
  EXPECT_TRUE(KodyTowaruEDI(edi.get(), 4).empty());
  // The expected order is 222, then the goods' own code, then 111. The code stored as ' 222 '
  // comes back trimmed and is listed once.
  const std::vector<AnsiString> kody = KodyTowaruEDI(edi.get(), 1);
  ASSERT_EQ(kody.size(), 3u);
  EXPECT_EQ(kody[0], "222");
  EXPECT_EQ(kody[1], "590123");
  EXPECT_EQ(kody[2], "111");
  auto sp = Wpis(0, {{4, {5}}});
  const std::string tekst = Zapisz(nullptr, sp.get(), {4});
  // A missing code drops the whole Kod field, while a missing unit stays as an empty Jm{}. Readers
  // of the file can count on the second field but not on the first.
  EXPECT_NE(tekst.find("Linia:Nazwa{Bez kodu}Vat{8}Jm{}"), std::string::npos) << tekst;
}

// A goods item the buffer never read (a replica's, with an older change time)
// is written with its own name, code and rate, read from the database.
TEST_F(PlikEDI, AnItemTheBufferLacksIsReadFromTheDatabase) {
  // The change time 0.5 is below the 1 already read in SetUp, so the refresh on the next line
  // passes this row over and the name has to come from the database.
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, JMId, Zmiana) values (5, 'Herbata Lipton', '5900042', 800, 2, 0.5)");
  wykazy->OdswiezBuforTowarow(false);
  auto sp = Wpis(0, {{5, {5}}});
  const std::string tekst = Zapisz(nullptr, sp.get(), {5});
  EXPECT_NE(tekst.find("Linia:Nazwa{Herbata Lipton}Kod{5900042}Vat{8}Jm{szt.}"), std::string::npos) << tekst;
}

// A control character inside a text never breaks a record or starts a line
// of its own: each becomes a blank.
TEST_F(PlikEDI, ControlCharactersInTextsBecomeBlanks) {
  wykazy->GetParam(209, true)->SetAsString("Hurtownia\r\nTypDok:FW");
  // The tab inside becomes a blank, but the \x01 at the end leaves nothing behind: the expected
  // line is "Prosta 1" with no trailing blank.
  wykazy->GetParam(211, true)->SetAsString("Prosta\t1\x01");
  Sql("insert into Towar (TowId, Nazwa, Kod, Stawka, Zmiana) values "
      "(4, 'Sok' || char(13) || char(10) || 'Linia:Nazwa{Obcy}', '59' || char(31) || char(7) || '01', 800, 1)");
  wykazy->OdswiezBuforTowarow(false);
  auto sp = Wpis(0, {{4, {5}}});
  const std::string tekst = Zapisz(nullptr, sp.get(), {4});
  EXPECT_NE(tekst.find("\r\nNazwaWystawcy:Hurtownia  TypDok:FW\r\n"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("\r\nUlicaWystawcy:Prosta 1\r\n"), std::string::npos) << tekst;
  // CR and LF turn into two separate blanks, as do the two control characters in the code. The
  // braces inside the name are dropped, because braces delimit the fields of a line.
  EXPECT_NE(tekst.find("\r\nLinia:Nazwa{Sok  Linia:NazwaObcy}Kod{59  01}Vat{8}"), std::string::npos) << tekst;
  // Every line ends with CR LF and holds no other control character.
  size_t linie = 0;
  for (size_t i = 0; i < tekst.size(); ++i) {
    // Without the cast, letters above 0x7F could be negative where char is signed and would fail
    // the comparison with 0x20.
    const unsigned char c = static_cast<unsigned char>(tekst[i]);
    if (c == '\r') {
      ASSERT_LT(i + 1, tekst.size());
      EXPECT_EQ(tekst[i + 1], '\n') << i;
      ++linie;
      // Skips the LF that belongs to this CR. An LF standing alone is therefore met by the other
      // branch, where 0x0A is below 0x20 and fails.
      ++i;
    } else {
      EXPECT_GE(c, 0x20) << i;
    }
  }
  EXPECT_EQ(linie, 15u);
}

// Adds stored documents to the goods fixture. A test inserts the rows of a document, then
// ZapiszDokument loads it from the database and writes it out.
class DokumentEDI : public PlikEDI {
protected:
  void SetUp() override {
    PlikEDI::SetUp();
    // As at the program's start.
    ZainstalujPartieRozPrtMag();
    Sql("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny')");
  }
  std::string ZapiszDokument(int dokId) {
    auto dok = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    dok->Wczytaj(dokId);
    edi->Dokument = dok.get();
    edi->PlikExp->SetPath(plik.string());
    edi->PlikExp->Open();
    edi->PlikExp->SetEof();
    ZapiszPlikDokumentuEDI(edi.get());
    edi->PlikExp->Close();
    // dok is local and is freed when the function returns, so the module must not keep its
    // address.
    edi->Dokument = nullptr;
    return ReadFile(plik.string());
  }
  // A line: (document, number, goods, kind, rate, price, retail price, in, out, pack).
  void Linia(int dokId, int kolejnosc, int towId, int typPoz, int stawka, double cena, double det, double plus,
             double minus, const char* opak = "NULL") {
    // One price fills both the column before and the column after the discount, and one number
    // fills both Kolejnosc and NrPozycji. The pack is pasted in as SQL text, so the default gives
    // a null and "12" gives a number.
    Sql("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaPrzedRab, CenaDet, "
        "IloscPlus, IloscMinus, PoziomCen, Metoda, IleWZgrzewce) values (" +
        std::to_string(dokId) + ", " + std::to_string(kolejnosc) + ", " + std::to_string(kolejnosc) + ", " +
        std::to_string(towId) + ", " + std::to_string(typPoz) + ", " + std::to_string(stawka) + ", " +
        std::to_string(cena) + ", " + std::to_string(cena) + ", " + std::to_string(det) + ", " +
        std::to_string(plus) + ", " + std::to_string(minus) + ", 1, 0, " + opak + ")");
  }
};

TEST_F(DokumentEDI, SalesInvoiceCorrectionMatchesTheReferenceFile) {
  Sql("insert into Kontrahent (KontrId, Nazwa, Ulica, Kod, Miasto, Telefon, Bank, Konto, NIP) values "
      "(5, 'Sklep Pod Lipą', 'Rynek 2', '30-001', 'Kraków', '12 422 00 00', 'PKO BP', "
      "'34 1020 0000 0000 0000 0000 0002', '676-000-00-01')");
  Sql("insert into Sklep (SklepId, NrSklepu) values (5, 4)");
  Sql("insert into KontrOpis values (5, 92, 'ZEW-5')");
  // Dates are stored as the day number inside TDateTime, so they are cast to double before
  // becoming SQL text.
  Sql("insert into Dok (DokId, TypDok, NrDok, Data, Opcja1) values (9, 33, 'F/17/2026', " +
      std::to_string(static_cast<double>(EncodeDate(2026, 12, 1))) + ", 0)");
  Sql("insert into Dok (DokId, TypDok, NrDok, Data, MagId, FormaPlat, TerminPlat, Opcja1, CenyZakBrutto, CenySpBrutto) "
      "values (10, 34, 'FK/3/2026', " +
      std::to_string(static_cast<double>(EncodeDate(2026, 12, 10))) + ", 1, 1, 14, 0, 0, 0)");
  // Ties the correction, document 10, to the invoice it corrects, document 9, which is stored
  // without lines of its own.
  Sql("insert into Zaleznosc (DokId, PoprzedniDokId) values (10, 9)");
  Sql("insert into DokKontr (DokId, KontrId) values (10, 5)");
  Sql("insert into TekstDok (DokId, Znaczenie, Tekst) values (10, 28, ' Reklamacja 5/2026 ')");
  Linia(10, 1, 1, 0, 2300, 10, 12, 2.5, 0);
  Linia(10, 2, 2, 0, 550, 2, 2.5, 3, 0);
  EXPECT_EQ(ZapiszDokument(10), Wzorzec("korekta.exp"));
}

TEST_F(DokumentEDI, DeliveryFromOutsideTheEuWithLotsMatchesTheReferenceFile) {
  Sql("insert into Upgrade (Nr) values (117)");
  wykazy->GetParam(361, true)->SetAsInteger(1);
  wykazy->GetParam(44, true)->SetAsInteger(1);
  Sql("insert into Kontrahent (KontrId, Nazwa, Ulica, NIP) values (6, 'Fruit Export GmbH', 'Hauptstr. 5', "
      "'DE123456789')");
  Sql("insert into Waluta (WalId, Kod, Nazwa) values (2, 'USD', 'dolar amerykański'), (3, 'EUR', 'euro')");
  const std::string grudnia4 = std::to_string(static_cast<double>(EncodeDate(2026, 12, 4)));
  const std::string grudnia5 = std::to_string(static_cast<double>(EncodeDate(2026, 12, 5)));
  Sql("insert into Dok (DokId, TypDok, NrDok, Data, MagId, FormaPlat, TerminPlat, Opcja1, CenyZakBrutto, CenySpBrutto, "
      "Kwota1, Kwota2) values (20, 2, 'PZ/8/2026', " + grudnia5 + ", 1, 0, 0, 5, 0, 1, 100, 50)");
  Sql("insert into DokKontr (DokId, KontrId) values (20, 6)");
  // The document has two rates with different meanings, 0 in dollars and 1 in euro, both dated a
  // day before the document itself.
  Sql("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values "
      "(20, 0, 2, 4.1234, " + grudnia4 + ", '235/A/NBP/2026'), (20, 1, 3, 4.3, " + grudnia4 + ", '235/A/NBP/2026')");
  Linia(20, 1, 1, 0, 2300, 30, 45, 4, 0);
  // The line brings its own pack of 12, while goods 2 has 0 in the goods table.
  Linia(20, 2, 2, 0, 550, 2, 3, 40, 0, "12");
  Linia(20, 3, 3, 4, -1, 0.2, 0.5, 10, 0);
  // Lot 11: its origin in the details; lot 12: from its own row.
  Sql("insert into PrtMag (TowId, PMId, MagId, Data, NrPozycji, NrDostawy, NrPartii, DataWazn, CenaZak, Dostarczono) "
      "values (1, 11, 1, " + grudnia5 + ", 1, 'PZ/8/2026', 'L{1}', " +
      std::to_string(static_cast<double>(EncodeDate(2027, 6, 30))) + ", 30, 4), "
      "(2, 12, 1, " + grudnia5 + ", 2, ' PZ/8/2026 ', '  ', 0, 2, 40)");
  // Lot 11 has all four origin entries, 1101 to 1104. Lot 12 has two, and its 1101 holds a word
  // where lot 11 holds a date.
  Sql("insert into SzczegPrtMag (TowId, PMId, TypDanych, Tekst) values (1, 11, 101, ' Półka A '), "
      "(1, 11, 1101, '2026-11-20'), (1, 11, 1102, ' D-77 '), (1, 11, 1103, '3'), (1, 11, 1104, '48'), "
      "(2, 12, 1101, 'wczoraj'), (2, 12, 1102, 'X')");
  // Goods 3 has the lot number -1, for which PrtMag has no row. Lot 11 appears twice for the same
  // line, the second time with the meaning 1 and a null quantity.
  Sql("insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (1, 11, 0, 20, 1, 4), "
      "(2, 12, 0, 20, 2, 40), (3, -1, 0, 20, 3, 10), (1, 11, 1, 20, 1, NULL)");
  EXPECT_EQ(ZapiszDokument(20), Wzorzec("dostawa_import.exp"));
}

// A stocktaking document: "Ilosc" is the counted stock, "StanPocz" the goods'
// book stock the document holds (its lines' IloscMinus), 0 for a line without goods.
TEST_F(DokumentEDI, StocktakingLinesCarryTheBookStock) {
  Sql("insert into Dok (DokId, TypDok, NrDok, Data, MagId, Opcja1, PoziomCen) values (30, 16, 'REM/1/2026', " +
      std::to_string(static_cast<double>(EncodeDate(2026, 12, 31))) + ", 1, 0, 2)");
  Linia(30, 1, 1, 0, 2300, 10, 12, 7, 5.5);
  Linia(30, 2, 2, 0, 550, 2, 2.5, 3, 0);
  Linia(30, 3, 3, 0, -1, 0.2, 0.4, 10, 12.125);
  Linia(30, 4, 1, 0, 2300, 10, 12, 1, 0.25);
  const std::string tekst = ZapiszDokument(30);
  // The beginnings "Sok jab" and "Zapa" stop just before a Polish letter, so the search does not
  // depend on how the file encodes it.
  const struct {
    const char* poczatek;
    const char* pola;
  } linie[] = {{"Linia:Nazwa{Sok jab", "Ilosc{7}"},   {"Linia:Nazwa{Woda mineralna}", "Ilosc{3}"},
               {"Linia:Nazwa{Zapa", "Ilosc{10}"},    {"Linia:Nazwa{Sok jab", "Ilosc{1}"}};
  const char* stany[] = {"StanPocz{5.75}", "StanPocz{0}", "StanPocz{12.125}", "StanPocz{5.75}"};
  std::size_t od = 0;
  for (std::size_t i = 0; i < std::size(linie); ++i) {
    // The search goes on from the previous hit, which checks the order of the lines too: the
    // second "Sok jab" must come after the line of goods 3.
    od = tekst.find(std::string("\r\n") + linie[i].poczatek, od);
    ASSERT_NE(od, std::string::npos) << i << tekst;
    const std::string linia = tekst.substr(od + 2, tekst.find("\r\n", od + 2) - od - 2);
    EXPECT_NE(linia.find(linie[i].pola), std::string::npos) << linia;
    EXPECT_NE(linia.find(stany[i]), std::string::npos) << linia;
    // Steps over the line end just found, or the next search could hit the same line again.
    od += 2;
  }
  EXPECT_NE(tekst.find("\r\nPoziomCen:"), std::string::npos) << tekst;
}

}  // namespace
