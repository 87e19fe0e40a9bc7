// The goods card's editor texts and the price-change margin check, driven
// directly on goods records of a database built from schema/: rights 13 and
// 26, gross and net columns, both price sets, the head-office tab, the
// modifiers' forms, and the band of setting 63 with its warning.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/windows/Utrvtktw.h"
#include "stock/Dtrvjm.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// A text that no editor shows. It tells an editor that was not answered from one answered with an
// empty text.
const char* const Brak = "<brak>";

// Rights and settings have to be set before Otworz, which reads the settings into the state of the
// texts. Item 20 is sold by weight and has stock in two warehouses; item 21 is a service.
class TekstyKarty : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    // Texts for display follow these separators, as in "10,00", while texts for editing use a dot,
    // as in "10.00".
    UstawSystemoweSeparatory(' ', ',');
    ZainstalujJednostkiTowarow();
    baza->ExecSQLSkrypt(
        "insert into Magazyn (MagId, Nazwa) values (1, 'Sklep Rynek');"
        "insert into Magazyn (MagId, Nazwa) values (2, 'Hurtownia Kraków');"
        "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0);"
        "insert into JM (JMId, Nazwa, Precyzja) values (2, 'kg', 3);"
        // Net prices at 23 %: retail 10.00 (12.30 gross), wholesale 9.00,
        // night 11.00, extra 9.50; purchase 6.50; margin 35 %.
        "insert into Towar (TowId, Nazwa, Kod, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod,"
        " Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu, NocNarzut, OpcjaNarzutu, IleWZgrzewce, IleWCalosci, Waga,"
        " Szerokosc, Rezerwa1, Rezerwa2, Aktywny)"
        " values (20, 'Kawa ziarnista Złota 1 kg', '5900001000210', 2, 0, 2300, 6.5, 10, 9, 11, 9.5, 0.35, 0, 0.1, 0,"
        " 0.1, 0, 0, 0, 1250, 300, '0;40;', '0.015;0.05;0.02;0.1', 1);"
        "insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag) values (20, 1, 12.5, 2, 7);"
        "insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag) values (20, 2, 3, 0, 7.5);"
        "insert into Towar (TowId, Nazwa, JMId, TypTowaru, Stawka, CenaEw, CenaDet, Aktywny)"
        " values (21, 'Mielenie kawy', 1, 2, 2300, 0, 2, 1);"
        "insert into Istw (TowId, MagId, StanMag) values (21, 1, 4)");
    UtworzWykazy();
    // Settings 0 to 4 and 63 are put to "0", so a test names just the ones it changes.
    for (int nr : {0, 1, 2, 3, 4}) Ustaw(nr, "0");
    Ustaw(63, "0");
  }
  void TearDown() override {
    // The texts hold a pointer to the goods record, and the record was made with wykazy, so the
    // objects are released in the reverse order of their making.
    teksty.reset();
    t.reset();
    wykazy.reset();
    baza.reset();
    UstawFabrykeJednostek(nullptr);
    UstawSystemoweSeparatory(0, 0);
    BazaUiTest::TearDown();
  }
  void Ustaw(int nr, const char* wartosc) { wykazy->GetParam(nr, true)->SetAsString(wartosc); }
  // The card's texts of item towId (-1: a new item) as it opens.
  TTRVTekstyKartyTowaru* Otworz(int towId) {
    // The old texts go first, because the next line replaces the record they point to.
    teksty.reset();
    t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    if (towId >= 0)
      t->Wczytaj(towId);
    else
      t->Nowy();
    TTRVStanTekstowKarty stan;
    stan.WczytajUstawienia(wykazy.get());
    // The opening prices can be noted only once the record is loaded. The margin check later
    // compares against them and not against the record's current prices.
    stan.ZapamietajCenyPrzyOtwarciu(t.get());
    teksty = std::make_unique<TTRVTekstyKartyTowaru>(t.get(), stan);
    return teksty.get();
  }
  // Brak for an editor the texts do not answer.
  std::string Tekst(const char* nazwa, bool doWyswietlenia = true) {
    AnsiString tekst = Brak;
    if (!teksty->GetTekst(tekst, nazwa, doWyswietlenia)) {
      EXPECT_EQ(tekst, Brak) << nazwa;
    }
    return tekst;
  }

  TDataModulePtr<TDmTRVTowar> t;
  std::unique_ptr<TTRVTekstyKartyTowaru> teksty;
};

TEST_F(TekstyKarty, Right13AndSetting4DecideThePurchasePriceAndModifierTexts) {
  // The expected texts of each case stand in this same order, so a name added here needs a text at
  // the same place in all four cases.
  const char* const edytory[] = {"MEdCenaEw",    "MEdMarza",     "MEdMarzaEfektywna",     "MEdHurtRabat",
                                 "MEdHurtRabatEfektywny", "MEdNocNarzut", "MEdNocNarzutEfektywny", "MEdMinCenaSprzed"};
  struct Przypadek {
    std::vector<int> prawa;
    const char* ustawienie4;
    std::vector<std::string> teksty;  // in the order of edytory
  };
  // The effective figures are shares of the resulting price. Night at 11.00 over retail at 10.00
  // is 1 / 11 = 9.09 %. With setting 4 on, the purchase price 6.50 is the base: (9 - 6.5) / 9 =
  // 27.78 % and (11 - 6.5) / 11 = 40.91 %. The lowest sale price equals 7.50 / (1 - 0.35) = 11.54,
  // with 7.50 the price in warehouse 2.
  const Przypadek przypadki[] = {
      {{13}, "0", {"6,50", "35,00", "35,00", "10,00", "10,00", "10,00", "9,09", "11,54"}},
      // Discount and surcharge need no right; the lowest sale price is shown.
      {{}, "0", {"", "", "", "10,00", "10,00", "10,00", "9,09", "11,54"}},
      // All sale prices from the purchase price: margins over it.
      {{13}, "1", {"6,50", "35,00", "35,00", "10,00", "27,78", "10,00", "40,91", "11,54"}},
      {{}, "1", {"", "", "", "", "", "", "", "11,54"}},
  };
  for (const auto& p : przypadki) {
    Prawa(p.prawa);
    Ustaw(4, p.ustawienie4);
    Otworz(20);
    for (size_t i = 0; i < std::size(edytory); ++i)
      EXPECT_EQ(Tekst(edytory[i]), p.teksty[i]) << edytory[i] << " rights " << p.prawa.size() << " setting 4 "
                                                << p.ustawienie4;
  }
}

TEST_F(TekstyKarty, TheFirstSalePriceColumnShowsPricesAsTheyAreEntered) {
  // The fields hold net and gross prices whatever the column. Which one belongs to the first
  // column depends on setting 0, and the loop picks it.
  struct Przypadek {
    const char* nazwa;
    const char* netto;
    const char* brutto;
    const char* nettoDoEdycji;
    const char* bruttoDoEdycji;
  };
  const Przypadek ceny[] = {
      {"MEdCenaDet", "10,00", "12,30", "10.00", "12.30"},   {"MEdCenaHurt", "9,00", "11,07", "9.00", "11.07"},
      {"MEdCenaDod", "9,50", "11,69", "9.50", "11.69"},     {"MEdCenaNoc", "11,00", "13,53", "11.00", "13.53"},
      {"MEdMinCenaSprzed", "11,54", "14,19", "11.54", "14.19"},
  };
  for (bool brutto : {true, false}) {
    Ustaw(0, brutto ? "1" : "0");
    Otworz(20);
    for (const auto& c : ceny) {
      // The second column's editor has the same name with a 2 added, and it shows the other of the
      // two prices.
      const std::string druga = std::string(c.nazwa) + "2";
      EXPECT_EQ(Tekst(c.nazwa), brutto ? c.brutto : c.netto) << c.nazwa << " gross " << brutto;
      EXPECT_EQ(Tekst(druga.c_str()), brutto ? c.netto : c.brutto) << druga << " gross " << brutto;
      EXPECT_EQ(Tekst(c.nazwa, false), brutto ? c.bruttoDoEdycji : c.nettoDoEdycji) << c.nazwa << " gross " << brutto;
      EXPECT_EQ(Tekst(druga.c_str(), false), brutto ? c.nettoDoEdycji : c.bruttoDoEdycji) << druga;
    }
  }
}

TEST_F(TekstyKarty, TotalStockNeedsRight26AndGoodsOrPackages) {
  struct Przypadek {
    std::vector<int> prawa;
    int towId;
    const char* tekst;
  };
  // The second case has a right, but not number 26. Item 21 has a stock row of 4 pieces, so its
  // empty text comes from the goods type and not from missing data.
  const Przypadek przypadki[] = {
      // 12.5 - 2 reserved + 3, with the decimals of "kg".
      {{26}, 20, "13,500"},
      {{13}, 20, ""},
      // A service has no stock even with the right.
      {{26}, 21, ""},
  };
  for (const auto& p : przypadki) {
    Prawa(p.prawa);
    Otworz(p.towId);
    EXPECT_EQ(Tekst("MEdIloscOgolem"), p.tekst) << p.towId;
    EXPECT_EQ(Tekst("MEdEmpIloscOgolem"), p.tekst) << p.towId;
  }
}

TEST_F(TekstyKarty, QuantitiesPercentsAndDimensions) {
  Otworz(20);
  struct Przypadek {
    const char* nazwa;
    const char* doWyswietlenia;
    const char* doEdycji;
  };
  // Percents are stored as fractions: 0.015 is shown as "1,50 %" and edited as 1.5. The 40 on a
  // pallet and these percents come from the lists in Rezerwa1 and Rezerwa2 of item 20.
  const Przypadek przypadki[] = {
      // Nothing to show, but editing starts from the value.
      {"MEdIleWZgrzewce", "", "0"},
      {"MEdIleWCalosci", "", "0"},
      {"MEdIleWOpak", "", "1"},
      // Grams and millimetres as kilograms and metres.
      {"MEdWaga", "1,250", "1.25"},
      {"MEdSzerokosc", "0,300", "0.3"},
      {"MEdWysokosc", "0,000", "0"},
      {"MEdIleNaPalecie", "40,000", "40"},
      {"MEdUbytki", "1,50 %", "1.5"},
      {"MEdRabatKasowy", "5,00 %", "5"},
      {"MEdEmpRabatKasowy", "5,00 %", "5"},
      {"MEdMinRb", "2,0 %", "2"},
      {"MEdMaxRb", "10,0 %", "10"},
      {"MEdKosztTransportu", "0,00", "0.00"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(Tekst(p.nazwa), p.doWyswietlenia) << p.nazwa;
    EXPECT_EQ(Tekst(p.nazwa, false), p.doEdycji) << p.nazwa;
  }

  // The record is changed behind the texts and nothing is opened again: GetTekst reads the record
  // at each call.
  t->SetIleWZgrzewce(12);
  t->SetIleWCalosci(0.25L);
  // 0.00004 is 0.004 %, which rounds to 0.00 at two decimals.
  t->SetRabatNaKasach(0.00004L);
  EXPECT_EQ(Tekst("MEdIleWZgrzewce"), "12,000");
  EXPECT_EQ(Tekst("MEdIleWCalosci"), "0,250");
  // A percent that rounds to 0 shows nothing.
  EXPECT_EQ(Tekst("MEdRabatKasowy"), "");
}

TEST_F(TekstyKarty, APromotionShowsTheCurrentPricesUntilTheRegularOnesAreChosen) {
  Prawa({13});
  Otworz(20);
  // The card swapped the regular prices into the element.
  teksty->Stan.SaStareCeny = true;
  teksty->Stan.AktualnaCenaDet = 8;
  teksty->Stan.AktualnaCenaHurt = 7.5L;
  teksty->Stan.JestStaraCenaZak = true;
  teksty->Stan.AktualnaCenaEw = 5.2L;
  struct Przypadek {
    bool promocyjne;
    const char *det, *hurt2, *ew;
  };
  // The gross wholesale price follows the chosen set: 7.50 x 1.23 = 9.225 is shown as 9,23, and
  // 9.00 x 1.23 as 11,07.
  for (const auto& p : {Przypadek{true, "8,00", "9,23", "5,20"}, Przypadek{false, "10,00", "11,07", "6,50"}}) {
    // Sale prices and the purchase price have a switch each; the cases turn both the same way. The
    // switches act on the next GetTekst, without opening the item again.
    teksty->Stan.PokazCenyPromocyjne = p.promocyjne;
    teksty->Stan.PokazCeneEwPromocyjna = p.promocyjne;
    EXPECT_EQ(Tekst("MEdCenaDet"), p.det) << p.promocyjne;
    EXPECT_EQ(Tekst("MEdCenaHurt2"), p.hurt2) << p.promocyjne;
    EXPECT_EQ(Tekst("MEdCenaEw"), p.ew) << p.promocyjne;
  }
}

// The flag in the state decides which set of price editors is answered. The prices after a
// promotion also need SaStareCeny, since without it there is no second price to show.
TEST_F(TekstyKarty, TheHeadOfficeTabAnswersOnlyWhileTheHeadOfficeManagesGoods) {
  Prawa({13});
  Otworz(20);
  EXPECT_EQ(Tekst("MEdEmpCenaSpNetto"), Brak);
  EXPECT_EQ(Tekst("MEdEmpMarza"), Brak);

  teksty->Stan.CentralaZarzadzaTowarami = true;
  for (const char* n : {"MEdCenaDet", "MEdCenaDet2", "MEdMarza", "MEdHurtRabat", "MEdMinCenaSprzed",
                        "MEdEmpCenaPoPromNetto"})
    EXPECT_EQ(Tekst(n), Brak) << n;
  EXPECT_EQ(Tekst("MEdEmpCenaSpNetto"), "10,00");
  EXPECT_EQ(Tekst("MEdEmpCenaSpBrutto"), "12,30");
  EXPECT_EQ(Tekst("MEdEmpMarza"), "35,00");
  EXPECT_EQ(Tekst("MEdEmpMarzaEfektywna"), "35,00");
  // Without a head-office record the limits are answered, but with an empty text, unlike the
  // editors that keep Brak.
  EXPECT_EQ(Tekst("MEdEmpMarzaMin"), "");
  EXPECT_EQ(Tekst("MEdEmpCenaMaxBrutto"), "");

  teksty->Stan.SaStareCeny = true;
  teksty->Stan.AktualnaCenaDet = 8;
  // During a promotion the sale price is the current 8.00, and the regular 10.00 of the record is
  // what returns afterwards.
  EXPECT_EQ(Tekst("MEdEmpCenaSpNetto"), "8,00");
  EXPECT_EQ(Tekst("MEdEmpCenaPoPromNetto"), "10,00");
  EXPECT_EQ(Tekst("MEdEmpCenaPoPromBrutto"), "12,30");

  // The head office's sale-price record: in force (3) with margins 10 % to
  // 30 %, or imposing the price (2).
  struct Przypadek {
    const char* rekord;
    const char *min, *max, *marza, *cenaMin, *cenaMaxBrutto;
  };
  // The price limits follow from the purchase price and the margins: 6.50 / (1 - 0.10) = 7.22 net
  // at the least, and 6.50 / (1 - 0.30) x 1.23 = 11.42 gross at the most. With an imposed price
  // there is no margin to show at all.
  const Przypadek przypadki[] = {
      {"3;0;10;30;T;20;N", "10,00", "30,00", "35,00", "7,22", "11,42"},
      {"2;0;10;30;T;20;N", "", "", "", "", ""},
  };
  for (const auto& p : przypadki) {
    // The previous case's record is deleted first, so the item has one record at a time.
    baza->ExecSQL("delete from Notatki where TowId = 20");
    baza->ExecSQL(std::string("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (20, 11, '") +
                  p.rekord + "', 0)");
    Otworz(20);
    // Otworz builds a new state, so the flag has to be set again after each opening.
    teksty->Stan.CentralaZarzadzaTowarami = true;
    EXPECT_EQ(Tekst("MEdEmpMarzaMin"), p.min) << p.rekord;
    EXPECT_EQ(Tekst("MEdEmpMarzaMax"), p.max) << p.rekord;
    EXPECT_EQ(Tekst("MEdEmpMarza"), p.marza) << p.rekord;
    EXPECT_EQ(Tekst("MEdEmpCenaMinNetto"), p.cenaMin) << p.rekord;
    EXPECT_EQ(Tekst("MEdEmpCenaMaxBrutto"), p.cenaMaxBrutto) << p.rekord;
  }
}

TEST_F(TekstyKarty, AnotherControlKeepsItsText) {
  Otworz(20);
  AnsiString tekst = "Kawa";
  EXPECT_FALSE(teksty->GetTekst(tekst, "EdNazwa", true));
  EXPECT_EQ(tekst, "Kawa");
  // The same variable is passed again, now to an editor that is answered, and its old text is
  // replaced.
  EXPECT_TRUE(teksty->GetTekst(tekst, "MEdCenaDet", true));
  EXPECT_EQ(tekst, "10,00");
}

// ---- the price-change margin

const char* const TytulMarginesu = "Za duża zmiana ceny sprzedaży";

// Builds the whole expected warning. cena carries the formatted price together with the word
// "netto" or "brutto".
std::string TekstMarginesu(const std::string& cena) {
  return "UWAGA: Wprowadzona cena " + cena +
         "\r\nwykracza poza dozwolony margines zmian w stosunku do ceny z chwili otwarcia karty towaru.\r\n"
         "Cena zostaje poprawiona.";
}

TEST_F(TekstyKarty, APriceOutsideTheBandBecomesItsEdgeAfterAWarning) {
  // Setting 63 at 0.1; at opening retail 10.00, wholesale 9.00, night 11.00,
  // extra 9.50 net, 23 %.
  Ustaw(63, "0.1");
  // ktora picks the price: 1 retail, 2 wholesale, 3 night, 4 extra. wpisana and wynik are net even
  // when prices are entered gross, which is why the gross case divides 14.4 by 1.23.
  struct Przypadek {
    const char* opis;
    bool brutto;
    StawkaVat stawkaPoOtwarciu;
    std::uint8_t ktora;
    Extended wpisana;
    Extended wynik;
    const char* wpisanaWKomunikacie;  // nullptr: no warning
  };
  // The band is a tenth to either side of the opening price: 9.00 to 11.00 for retail, up to 9.90
  // for wholesale, up to 12.10 for night and from 8.55 for extra. In the last case 13 net at 8 %
  // is 14.04 gross, above 13.53, so the result is 13.53 / 1.08 = 12.53 net.
  const Przypadek przypadki[] = {
      {"above", false, 2300, 1, 11.5L, 11, "11,50 netto"},
      {"below", false, 2300, 1, 8, 9, "8,00 netto"},
      {"within", false, 2300, 1, 10.9L, 10.9L, nullptr},
      {"at the lower edge", false, 2300, 1, 9, 9, nullptr},
      {"wholesale", false, 2300, 2, 10, 9.9L, "10,00 netto"},
      {"night", false, 2300, 3, 13, 12.1L, "13,00 netto"},
      {"extra", false, 2300, 4, 8, 8.55L, "8,00 netto"},
      // Gross entry: the band around 12.30 gross is 11.07 to 13.53.
      {"gross above", true, 2300, 1, 14.4L / 1.23L, 11, "14,40 brutto"},
      {"gross within", true, 2300, 1, 10.9L, 10.9L, nullptr},
      // The rate changed since opening: the band stays on the gross price at
      // opening, the result goes back to net at the current rate.
      {"gross, rate changed", true, 800, 1, 13, 13.53L / 1.08L, "14,04 brutto"},
  };
  for (const auto& p : przypadki) {
    Ustaw(0, p.brutto ? "1" : "0");
    Otworz(20);
    // The rate is set after opening, so the opening gross price stays at the 23 % the item was
    // loaded with.
    t->SetStawka(p.stawkaPoOtwarciu);
    script.boxes.clear();
    // An answer is prepared just for the cases that warn; in the others the list of boxes has to
    // stay empty.
    if (p.wpisanaWKomunikacie) script.AnswerBox(IDOK);
    Extended cena = p.wpisana;
    // The price is passed by reference and corrected in place. The result tells whether it was
    // changed.
    EXPECT_EQ(teksty->SprawdzMarginesZmianyCeny(cena, p.ktora), p.wpisanaWKomunikacie != nullptr) << p.opis;
    EXPECT_NEAR(static_cast<double>(cena), static_cast<double>(p.wynik), 1e-9) << p.opis;
    if (!p.wpisanaWKomunikacie) {
      EXPECT_TRUE(script.boxes.empty()) << p.opis;
      // Without a warning there is no first box for the checks below to read.
      continue;
    }
    ASSERT_EQ(script.boxes.size(), 1u) << p.opis;
    EXPECT_EQ(script.boxes[0].Caption, TytulMarginesu);
    EXPECT_EQ(script.boxes[0].Text, TekstMarginesu(p.wpisanaWKomunikacie)) << p.opis;
    EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  }
}

// Each case lacks one condition of the check. The price of 25 is far outside a band around 10, so
// it would be corrected if the check ran.
TEST_F(TekstyKarty, TheMarginCheckDoesNothingWithoutAnOpeningPriceOrABand) {
  struct Przypadek {
    const char* opis;
    const char* ustawienie63;
    int towId;
    std::uint8_t ktora;
  };
  // The last case passes 5, which is past the four sale prices that can be checked.
  const Przypadek przypadki[] = {
      {"setting 63 at 0", "0", 20, 1},
      {"a new item", "0.1", -1, 1},
      // Item 21 has no wholesale price.
      {"no price at opening", "0.1", 21, 2},
      {"not a sale price", "0.1", 20, 5},
  };
  for (const auto& p : przypadki) {
    Ustaw(63, p.ustawienie63);
    Otworz(p.towId);
    // Even with an opening price set by hand, a new item is not checked.
    if (p.towId < 0) teksty->Stan.CenaDetPrzyOtwarciu = 10;
    Extended cena = 25;
    EXPECT_FALSE(teksty->SprawdzMarginesZmianyCeny(cena, p.ktora)) << p.opis;
    EXPECT_EQ(static_cast<double>(cena), 25.0) << p.opis;
  }
  // The boxes are not cleared between the cases, so this one line covers all four.
  EXPECT_TRUE(script.boxes.empty());
}

}  // namespace
