// The goods card's prices on the offscreen platform: typed into the price,
// margin and discount editors and left with Tab or Enter, the VAT rate
// changed in its combo, and the head office's margin range on its tab.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Utrvvat.h"
#include "goods/Dtrvtow.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvliha.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvmag.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Prices exactly as the modifiers give them.
class BezKoncowek : public TTRVMarzownikTowaru {
public:
  // Hands the candidate price back untouched, so the amounts expected below are plain arithmetic:
  // 7 with a 30 % markup stays 9.1 and is not pulled to another ending.
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override { return cena; }
};

// Fixture for one card on item 10. A step lambda runs while the card is open and compares three
// places: the item module t, the text an editor shows, and, through Liczba, the row in the
// database.
class KartaTowaruCeny : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    ZainstalujKarteTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
    // The factory is set through a free function, so it would outlast this fixture. The one it
    // replaces is kept for TearDown to put back, or later tests would price goods without endings
    // too.
    poprzednia = UstawFabrykeMarzownikow([](TDmTRVWDWykazy*, std::uint8_t) { return new BezKoncowek(); });
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Napoje')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500), (-1)");
    // Item 10 starts with these net prices: purchase 7, retail 10, wholesale 9, CenaDod 9.5, night
    // 11. Stawka is in hundredths of a percent, so 2300 is 23 % and the retail price is 12.30
    // gross. The expected values below are worked out from these numbers.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
        " CenaDod, CenaNoc, PoziomCen, Aktywny, Indeks2, Rezerwa2, Zmiana) values"
        " (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 9.5, 11, 0, 1, '10.32',"
        " '0;0;0.05;0.1', 45000.5)");
    Prawa({11, 12, 13, 26, 67, 68, 77, 78, 94});
    // Has to come before Ustaw, which dereferences wykazy. Of the settings below, 0 switches
    // between net and gross entry, 4 makes Enter in the margin recalculate the retail price alone,
    // and 63 is the permitted relative price change, where 0 leaves typed prices uncorrected.
    UtworzWykazy();
    // Margins as markups over the purchase price.
    Ustaw({{0, "0"}, {1, "1"}, {2, "0"}, {3, "0"}, {4, "0"}, {59, "0"}, {22, "0"}, {23, "0"}, {63, "0"}});
  }
  // Released in the reverse order of creation: the item was built on wykazy.get(), and wykazy
  // works on baza. Letting go of baza first would leave the other two with pointers to a destroyed
  // object while they shut down.
  void TearDown() override {
    t.reset();
    wykazy.reset();
    baza.reset();
    UstawFabrykeMarzownikow(poprzednia);
    BazaUiTest::TearDown();
  }
  void Ustaw(std::initializer_list<std::pair<int, const char*>> ustawienia) {
    for (const auto& [nr, wartosc] : ustawienia) wykazy->GetParam(nr, true)->SetAsString(wartosc);
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  // Takes the first column of the first row through a query of its own, so a test sees what really
  // reached the database, not what the item module still holds in memory. The statement has to
  // yield a row.
  double Liczba(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetField(0)->GetAsExtended();
  }
  // Opens the card of item 10 (the element made after the settings) through Edytuj.
  bool Edytuj(std::function<void(TFmTRVFormularzTowaru*)> krok) {
    // Replaces the item of an earlier call, so a test that loops over cases starts each one from
    // the stored row. Changes the previous case did not save are gone. SQL updates and settings
    // for a case therefore belong before this call.
    t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    t->Wczytaj(10);
    // Queued before the card opens, because Edytuj on the next line returns when the card is
    // closed. Its result tells whether the card was saved: true after a confirmed F2, false when
    // the save was stopped.
    NaOknie<TFmTRVFormularzTowaru>(script, krok);
    return t->Edytuj();
  }
  // Typed as a person does: the editor's text replaced, then the key.
  static void Wpisz(TFmTRVFormularzTowaru* f, TMEditor* e, const std::string& tekst, WORD klawisz) {
    // The messages are pumped after the focus change so that the editor has finished becoming
    // active before the first key arrives.
    f->AktywujKontrolke(e);
    Application->ProcessMessages();
    // Ten Backspaces and ten Deletes empty the editor wherever the caret landed. This covers up to
    // ten characters on each side, enough for a price such as "2 338,08"; a longer text would
    // leave a remainder in front of or behind the typed one.
    for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
    TypeText(f, tekst);
    PressKey(f, klawisz);
    Application->ProcessMessages();
  }
  // Asks the editor for the text it displays, with its separators and rounding, which can differ
  // from the stored number: 10.0049 net shows as "12,31" in gross entry. The local t is that text
  // and hides the fixture's item of the same name.
  static std::string Pokazany(TMEditor* e) {
    AnsiString t;
    e->DoGetText(0, 0, t);
    return t;
  }
  // EXPECT_DOUBLE_EQ compares doubles to within four units in the last place. Narrowing first
  // drops the extra digits of an Extended, so 0.3 computed in higher precision still equals the
  // literal 0.3.
  static double D(Extended x) { return static_cast<double>(x); }
  // The VAT rate chosen in the combo as a person closes its list.
  static void WybierzStawke(TFmTRVFormularzTowaru* f, StawkaVat stawka) {
    f->AktywujKontrolke(f->CbStawka);
    // The position is looked up from the rate, so the tests do not depend on the order in which
    // the rates are listed. No list is really opened here, hence the direct call of the close-up
    // handler on the next line.
    f->CbStawka->SetItemIndex(f->StawkiVat->Indeks(stawka));
    f->CbStawka->OnCloseUp(f->CbStawka);
  }

  TTRVFabrykaMarzownikow poprzednia;
  // Empty until the first Edytuj; a test may use it inside a step or after the card has closed,
  // but not before.
  TDataModulePtr<TDmTRVTowar> t;
};

// ------------------------------------------------------------------ TsCeny

TEST_F(KartaTowaruCeny, MarginLeftWithTabStoresItAloneAndWithEnterRecalculatesThePrices) {
  struct Przypadek {
    const char* opis;
    bool odCenyZak;
    WORD klawisz;
    double det, hurt, noc;
  };
  // A 30 % markup on the purchase price 7 gives 7 * 1.3 = 9.1. Tab stores the margin and leaves
  // 10, 9 and 11 alone. Enter recalculates all three, since no modifiers are set, and with setting
  // 4 on it moves the retail price while 9 and 11 stay.
  const Przypadek przypadki[] = {
      {"Tab", false, VK_TAB, 10, 9, 11},
      {"Enter", false, VK_RETURN, 9.1, 9.1, 9.1},
      {"Enter, ceny od ceny zakupu", true, VK_RETURN, 9.1, 9, 11},
  };
  for (const Przypadek& p : przypadki) {
    Ustaw({{4, p.odCenyZak ? "1" : "0"}});
    Edytuj([&](TFmTRVFormularzTowaru* f) {
      const std::string przed = Pokazany(f->MEdMarzaEfektywna);
      Wpisz(f, f->MEdMarza, "30", p.klawisz);
      EXPECT_TRUE(TakeExceptions().empty()) << p.opis;
      EXPECT_DOUBLE_EQ(D(t->GetMarza()), 0.3) << p.opis;
      EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), p.det) << p.opis;
      EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), p.hurt) << p.opis;
      EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), p.noc) << p.opis;
      EXPECT_DOUBLE_EQ(D(t->GetCenaEw()), 7) << p.opis;
      // After Enter the effective margin agrees with the typed one, as 9.10 over 7 is 30 %, and
      // the focus has left the editor. After Tab the prices are the old ones, so the effective
      // margin has to show its earlier text.
      if (p.klawisz == VK_RETURN) {
        EXPECT_EQ(Pokazany(f->MEdCenaDet), "9,10") << p.opis;
        EXPECT_EQ(Pokazany(f->MEdMarzaEfektywna), "30,00") << p.opis;
        EXPECT_NE(f->GetAktywnaKontrolka(), f->MEdMarza) << p.opis;
      } else {
        EXPECT_EQ(Pokazany(f->MEdMarzaEfektywna), przed) << p.opis;
      }
    });
  }
}

TEST_F(KartaTowaruCeny, F2SavesTheRetailPriceStillBeingTyped) {
  EXPECT_TRUE(Edytuj([&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->MEdCenaDet);
    Application->ProcessMessages();
    for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
    TypeText(f, "10,40");
    // The answer is queued before F2 because the save asks for confirmation while the key is still
    // being handled. The focus has not left the price editor at that moment, so the typed 10,40
    // gets stored only if the save commits the active editor first.
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }));
  EXPECT_DOUBLE_EQ(Liczba("select CenaDet from Towar where TowId = 10"), 10.4);
}

TEST_F(KartaTowaruCeny, TheShownOnlyPricesTakeNoTyping) {
  Edytuj([&](TFmTRVFormularzTowaru* f) {
    for (TMEditor* e : {f->MEdCenaDet2, f->MEdCenaHurt2, f->MEdCenaDod2, f->MEdCenaNoc2, f->MEdMinCenaSprzed,
                        f->MEdMinCenaSprzed2, f->MEdMarzaEfektywna, f->MEdIloscOgolem}) {
      SCOPED_TRACE(e->GetName());
      EXPECT_TRUE(e->GetReadOnly());
    }
    // Being marked read-only is not enough for this test: real keys are sent as well, and neither
    // the shown text nor the retail price behind it may move.
    const std::string przed = Pokazany(f->MEdCenaDet2);
    f->AktywujKontrolke(f->MEdCenaDet2);
    Application->ProcessMessages();
    TypeText(f, "99");
    PressKey(f, VK_TAB);
    EXPECT_EQ(Pokazany(f->MEdCenaDet2), przed);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10);
  });
}

TEST_F(KartaTowaruCeny, EnterInTheWholesaleOrNightPriceChangesNoOtherPrice) {
  Edytuj([&](TFmTRVFormularzTowaru* f) {
    const std::string rabat = Pokazany(f->MEdHurtRabatEfektywny);
    // Each Enter stores its own price and refreshes the effective figure beside it. 8.50 against
    // the retail price 10 is 15 % off, where the earlier 9 was 10 % off, so the shown discount has
    // to change.
    Wpisz(f, f->MEdCenaHurt, "8,50", VK_RETURN);
    Wpisz(f, f->MEdCenaNoc, "12", VK_RETURN);
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 8.5);
    EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), 12);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDod()), 9.5);
    EXPECT_NE(Pokazany(f->MEdHurtRabatEfektywny), rabat);
    // 12 over 10 as a margin of the night price.
    EXPECT_EQ(Pokazany(f->MEdNocNarzutEfektywny), "16,67");
    // Enter in the retail price moves the wholesale and night prices along
    // their modifiers (none here).
    Wpisz(f, f->MEdCenaDet, "10,40", VK_RETURN);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10.4);
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 10.4);
    EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), 10.4);
    // CenaDod stays at 9.5 although the retail, wholesale and night prices all moved to 10.4; a
    // new retail price does not carry it along.
    EXPECT_DOUBLE_EQ(D(t->GetCenaDod()), 9.5);
  });
}

TEST_F(KartaTowaruCeny, EnterInThePurchasePriceOrAModifierRecalculatesWhatFollowsIt) {
  // Written to the row before the card is opened, because the item reads its margin when it is
  // loaded. Half of the purchase price on top is what turns 8 into 12 further down.
  baza->ExecSQL("update Towar set Marza = 0.5, OpcjaMarzy = 1 where TowId = 10");
  Edytuj([&](TFmTRVFormularzTowaru* f) {
    // The wholesale discount alone moves the wholesale price.
    Wpisz(f, f->MEdHurtRabat, "10", VK_RETURN);
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 9);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10);
    EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), 11);
    Wpisz(f, f->MEdNocNarzut, "20", VK_RETURN);
    // The surcharge is a share of the resulting price, so the retail price is divided: 10 / (1 -
    // 0.2) = 12.5, not 10 * 1.2 = 12.
    EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), 12.5);
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 9);
    // The purchase price: every sale price from it and the modifiers.
    Wpisz(f, f->MEdCenaEw, "8", VK_RETURN);
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_DOUBLE_EQ(D(t->GetCenaEw()), 8);
    // The chain starts at the new purchase price: retail 8 * 1.5 = 12, then wholesale 12 * 0.9 =
    // 10.8 with the 10 % discount and night 12 / 0.8 = 15 with the 20 % surcharge, both typed
    // above.
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 12);
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 10.8);
    EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), 15);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDod()), 9.5);
    EXPECT_EQ(Pokazany(f->MEdCenaHurt), "10,80");
  });
}

TEST_F(KartaTowaruCeny, RetailPriceOutsideTheBandIsCorrectedAndStopsTheSave) {
  // A band of 10 % around the stored price: the retail price 10 may rise to 11 and the wholesale
  // price 9 may fall to 8.1. A typed 20 or 5 is pulled to the nearer limit.
  Ustaw({{63, "0.1"}});
  EXPECT_FALSE(Edytuj([&](TFmTRVFormularzTowaru* f) {
    script.AnswerBox(IDOK);
    Wpisz(f, f->MEdCenaDet, "20", VK_TAB);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Za duża zmiana ceny sprzedaży");
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 11);
    EXPECT_EQ(Pokazany(f->MEdCenaDet), "11,00");
    // A price typed and saved at once: corrected, and the card stays open.
    f->AktywujKontrolke(f->MEdCenaHurt);
    Application->ProcessMessages();
    for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
    TypeText(f, "5");
    // The commit comes before the save is confirmed, and stops it.
    script.AnswerBox(IDOK);
    // Just one answer is waiting, the one for the correction message. Had the save gone on to its
    // own question, a third box would have appeared; the count of two and the result mrNone show
    // that it stopped.
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Caption, "Za duża zmiana ceny sprzedaży");
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 8.1);
    EXPECT_EQ(f->GetModalResult(), mrNone);
  }));
  EXPECT_DOUBLE_EQ(Liczba("select CenaHurt from Towar where TowId = 10"), 9);
}

TEST_F(KartaTowaruCeny, VatChangeKeepsGrossPricesWhenTheyAreEnteredGross) {
  struct Przypadek {
    bool brutto;
    bool promocja;
    double det, noc, aktualnaDet;
    const char* pokazanaDet;
  };
  // Going from 23 % to 8 % with gross entry keeps the gross amount, so the net price grows: 10 *
  // 1.23 / 1.08 = 11.3889 and 11 * 1.23 / 1.08 = 12.5278. With net entry nothing moves. In the
  // promotion case the regular price 12 becomes 13.6667, still 14.76 gross.
  const Przypadek przypadki[] = {
      {true, false, 11.3889, 12.5278, 10, "12,30"},
      {false, false, 10, 11, 10, "10,00"},
      // The regular set is edited; the current one kept aside follows too.
      {true, true, 13.6667, 12.5278, 11.3889, "14,76"},
  };
  for (const Przypadek& p : przypadki) {
    Ustaw({{0, p.brutto ? "1" : "0"}});
    // The cases share item 10, so a promotion note from one must not reach the next. The row
    // itself needs no reset, because the step never saves and the rate in the database stays 2300.
    baza->ExecSQL("delete from Notatki where TowId = 10");
    if (p.promocja) baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 2, '1;S;12;9;9.5;11')");
    Edytuj([&](TFmTRVFormularzTowaru* f) {
      if (p.promocja) Click(f->SbCenyZwykle);
      WybierzStawke(f, 800);
      EXPECT_TRUE(TakeExceptions().empty());
      EXPECT_EQ(t->GetStawka(), 800);
      // The tight tolerance against 11.3889 shows that the net price is rounded to four decimals
      // when it is stored; the raw quotient 11.38888... would miss it.
      EXPECT_NEAR(D(t->GetCenaDet()), p.det, 1e-9) << p.brutto << p.promocja;
      EXPECT_NEAR(D(t->GetCenaNoc()), p.noc, 1e-9) << p.brutto << p.promocja;
      EXPECT_NEAR(D(f->AktualnaCenaDet), p.aktualnaDet, 1e-4) << p.brutto << p.promocja;
      EXPECT_EQ(Pokazany(f->MEdCenaDet), p.pokazanaDet);
      if (!p.brutto) {
        EXPECT_EQ(Pokazany(f->MEdCenaDet2), "10,80");
      }
    });
  }
}

TEST_F(KartaTowaruCeny, EnterInTheVatRateRecalculatesAllSalePricesFromThePurchasePrice) {
  baza->ExecSQL("update Towar set Marza = 0.5, OpcjaMarzy = 1 where TowId = 10");
  Edytuj([&](TFmTRVFormularzTowaru* f) {
    f->AktywujKontrolke(f->CbStawka);
    // The rate is changed without calling OnCloseUp, so what follows comes from Enter. It prices
    // everything from the purchase price, 7 * 1.5 = 10.5 net, whatever the rate, whereas closing
    // the list only converts the existing prices.
    f->CbStawka->SetItemIndex(f->StawkiVat->Indeks(500));
    PressKey(f, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_TRUE(TakeExceptions().empty());
    EXPECT_EQ(t->GetStawka(), 500);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10.5);
    EXPECT_DOUBLE_EQ(D(t->GetCenaHurt()), 10.5);
    EXPECT_DOUBLE_EQ(D(t->GetCenaNoc()), 10.5);
    EXPECT_EQ(Pokazany(f->MEdCenaDet), "10,50");
  });
}

TEST_F(KartaTowaruCeny, EditorLeftWithItsShownTextStoresNothing) {
  // Gross 12.31 read back would be 10.0081 net.
  baza->ExecSQL("update Towar set CenaDet = 10.0049 where TowId = 10");
  Ustaw({{0, "1"}});
  EXPECT_TRUE(Edytuj([&](TFmTRVFormularzTowaru* f) {
    // 10.0049 * 1.23 = 12.306, shown as 12,31. Leaving the editor untouched must not read that
    // rounded text back, or merely walking through the card would shift the price to 10.0081.
    EXPECT_EQ(Pokazany(f->MEdCenaDet), "12,31");
    f->AktywujKontrolke(f->MEdCenaDet);
    Application->ProcessMessages();
    PressKey(f, VK_TAB);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10.0049);
    // A text that is no percentage is refused and the stored margin stays.
    Wpisz(f, f->MEdMarza, "dużo", VK_TAB);
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2402");
    EXPECT_DOUBLE_EQ(D(t->GetMarza()), 0);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }));
  EXPECT_DOUBLE_EQ(Liczba("select CenaDet from Towar where TowId = 10"), 10.0049);
}

// Every number the card shows has the user's decimal separator, as its
// prices do: margins, quantities, stock, logistic data. A shown number typed
// back reads as it is shown.
TEST_F(KartaTowaruCeny, NumbersShowTheUsersDecimalSeparatorAndTypedBackRead) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (2, 'kg', 3)");
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny')");
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag, BlokadaMag, CenaMag) values (10, 1, 14.25, 1.5, 2338.08)");
  baza->ExecSQL(
      "update Towar set JMId = 2, CenaEw = 2338.08, CenaDet = 2888.03, CenaHurt = 2744, CenaDod = 2800,"
      " CenaNoc = 3100, Marza = 0.235, OpcjaMarzy = 1, IleWZgrzewce = 1.5, Waga = 1250 where TowId = 10");
  EXPECT_TRUE(Edytuj([&](TFmTRVFormularzTowaru* f) {
    // Amounts have two decimals and a space between thousands. Quantities take three decimals from
    // the unit's Precyzja of 3. The overall quantity is the stock less the blocked part, 14.25 -
    // 1.5 = 12.75, and a stored weight of 1250 is shown as a thousandth of that, 1,250.
    EXPECT_EQ(Pokazany(f->MEdCenaEw), "2 338,08");
    EXPECT_EQ(Pokazany(f->MEdCenaDet), "2 888,03");
    EXPECT_EQ(Pokazany(f->MEdMarza), "23,50");
    EXPECT_EQ(Pokazany(f->MEdIloscOgolem), "12,750");
    EXPECT_EQ(Pokazany(f->MEdIleWZgrzewce), "1,500");
    EXPECT_EQ(Pokazany(f->MEdWaga), "1,250");
    AnsiString razem;
    f->GrStanyRazemGetText(nullptr, 1, 0, razem);
    EXPECT_EQ(razem, "14,250");
    CheckWindow(f, "FmTRVFormularzTowaru-liczby");

    Wpisz(f, f->MEdMarza, "24,5", VK_TAB);
    EXPECT_DOUBLE_EQ(D(t->GetMarza()), 0.245);
    EXPECT_EQ(Pokazany(f->MEdMarza), "24,50");
    // The multipack quantity is edited on another tab, so that page is brought to the front before
    // its editor is given the focus.
    f->PgCtrl->SetActivePage(f->TsOpisDodatkowy);
    Application->ProcessMessages();
    Wpisz(f, f->MEdIleWZgrzewce, "2,25", VK_TAB);
    EXPECT_DOUBLE_EQ(D(t->GetIleWZgrzewce()), 2.25);
    EXPECT_EQ(Pokazany(f->MEdIleWZgrzewce), "2,250");
    CheckWindow(f, "FmTRVFormularzTowaru-liczby-opis");
    EXPECT_TRUE(TakeExceptions().empty());
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }));
  EXPECT_DOUBLE_EQ(Liczba("select Marza from Towar where TowId = 10"), 0.245);
  EXPECT_DOUBLE_EQ(Liczba("select IleWZgrzewce from Towar where TowId = 10"), 2.25);
}

TEST_F(KartaTowaruCeny, LowestManualDiscountAboveTheHighestRaisesItAndShowsItAtOnce) {
  Edytuj([&](TFmTRVFormularzTowaru* f) {
    const std::string przed = Pokazany(f->MEdMaxRb);
    // The two limits push each other to keep the lowest at or below the highest: a lowest of 15 %
    // lifts the highest to 15 %, and emptying the highest, read as 0, later pulls the lowest down
    // to 0.
    Wpisz(f, f->MEdMinRb, "15", VK_TAB);
    EXPECT_DOUBLE_EQ(D(t->GetMinRabatZReki()), 0.15);
    EXPECT_DOUBLE_EQ(D(t->GetMaxRabatZReki()), 0.15);
    EXPECT_NE(Pokazany(f->MEdMaxRb), przed);
    EXPECT_EQ(Pokazany(f->MEdMaxRb), Pokazany(f->MEdMinRb));
    // An emptied till discount is 0.
    Wpisz(f, f->MEdMaxRb, "", VK_TAB);
    EXPECT_DOUBLE_EQ(D(t->GetMaxRabatZReki()), 0);
    EXPECT_DOUBLE_EQ(D(t->GetMinRabatZReki()), 0);
  });
}

// ------------------------------------------------------------------ TsCenyEmp

TEST_F(KartaTowaruCeny, HeadOfficeRangeHoldsTheTypedMarginAndPrice) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  Ustaw({{0, "1"}});
  // The record sets a range from 20 % to 30 % with the item's margin at 25 %. It is written with
  // the program's own encoder, so the test does not repeat the note's text format.
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 11, '" +
                ZakodujKCCenySp(3, false, false, 0, 0.2, 0.3, 0.25) + "')");
  Edytuj([&](TFmTRVFormularzTowaru* f) {
    Wpisz(f, f->MEdEmpMarza, "35", VK_TAB);
    EXPECT_DOUBLE_EQ(D(t->GetMarza()), 0.3);
    // The lowest price is the purchase price with 20 %: 8.40 net, 10.33 gross.
    Wpisz(f, f->MEdEmpCenaSpBrutto, "9", VK_TAB);
    EXPECT_TRUE(TakeExceptions().empty());
    // The price is held to the range as a gross amount and then turned back: 8.40 * 1.23 = 10.332
    // is rounded to 10.33, and 10.33 / 1.23 gives 8.3984. That is why the net price is not an even
    // 8.4.
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 8.3984);
    EXPECT_EQ(Pokazany(f->MEdEmpCenaSpBrutto), "10,33");
    // Gross entry: the net editor takes nothing.
    f->MEdEmpCenaSpNetto->OnAcceptText(f->MEdEmpCenaSpNetto, 0, 0, "9,00", -1);
    EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 8.3984);
    // A lowest margin above the highest raises the highest; the item's margin follows.
    Wpisz(f, f->MEdEmpMarzaMin, "40", VK_TAB);
    bool narzucone = true, czescT = true, czescNieT = false;
    Extended mMin = 0, mMax = 0, marza = 0;
    EXPECT_TRUE(t->GetKCCenySp(narzucone, mMin, mMax, czescT, marza, czescNieT));
    EXPECT_DOUBLE_EQ(D(mMin), 0.4);
    EXPECT_DOUBLE_EQ(D(mMax), 0.4);
    EXPECT_DOUBLE_EQ(D(t->GetMarza()), 0.4);
    EXPECT_DOUBLE_EQ(D(marza), 0.4);
    CheckWindow(f, "FmTRVFormularzTowaru-zakres-centrali");
  });
}

TEST_F(KartaTowaruCeny, F2SavesTheHeadOfficeRangeStillBeingTyped) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  Ustaw({{0, "1"}});
  // The same steps run for three editors, picked through a pointer to the card's member. 35 is
  // held at the highest margin 0.3, 22 becomes the new lowest while the margin 0.25 still fits,
  // and 11 gross is 11 / 1.23 = 8.9431 net. A margin saved by F2 leaves the price 9.1 alone.
  const struct {
    TMEditor* TFmTRVFormularzTowaru::*pole;
    const char* tekst;
    double marza, marzaMin, cenaDet;
  } przypadki[] = {{&TFmTRVFormularzTowaru::MEdEmpMarza, "35", 0.3, 0.2, 9.1},
                   {&TFmTRVFormularzTowaru::MEdEmpMarzaMin, "22", 0.25, 0.22, 9.1},
                   {&TFmTRVFormularzTowaru::MEdEmpCenaSpBrutto, "11", 0.25, 0.2, 8.9431}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    // Each case ends with a save, so the price, the margin and the head office's note are put back
    // before the next one.
    baza->ExecSQL("update Towar set CenaDet = 9.1, Marza = 0.25 where TowId = 10");
    baza->ExecSQL("delete from Notatki where TowId = 10");
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 11, '" +
                  ZakodujKCCenySp(3, false, false, 0, 0.2, 0.3, 0.25) + "')");
    EXPECT_TRUE(Edytuj([&](TFmTRVFormularzTowaru* f) {
      TMEditor* e = f->*p.pole;
      f->AktywujKontrolke(e);
      Application->ProcessMessages();
      for (int i = 0; i < 10; ++i) PressKey(f, VK_BACK);
      for (int i = 0; i < 10; ++i) PressKey(f, VK_DELETE);
      TypeText(f, p.tekst);
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
      Application->ProcessMessages();
    }));
    // A second item module reads the row afresh. Checking t would only show what the card had in
    // memory, not whether both the item and the note were saved.
    auto zapisany = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    zapisany->Wczytaj(10);
    bool narzucone = false, czescT = false, czescNieT = false;
    Extended mMin = 0, mMax = 0, marza = 0;
    ASSERT_TRUE(zapisany->GetKCCenySp(narzucone, mMin, mMax, czescT, marza, czescNieT));
    EXPECT_NEAR(D(zapisany->GetMarza()), p.marza, 1e-4);
    EXPECT_NEAR(D(mMin), p.marzaMin, 1e-9);
    EXPECT_NEAR(D(zapisany->GetCenaDet()), p.cenaDet, 1e-4);
  }
}

TEST_F(KartaTowaruCeny, HeadOfficeRecordDecidesWhatMayBeTyped) {
  wykazy->KontrolaCentralna->ZarzTowK = true;
  struct Przypadek {
    const char* opis;
    int rodzaj;
    bool flaga1, flaga2;
    bool marza, granice, cena;
  };
  // The last three columns say whether the margin, the limits and the price may be changed. An
  // imposed price (2) blocks all of them. In a range (3) the price is open; the margin is closed
  // when both flags are set, and the limits open only with the first set and the second clear.
  const Przypadek przypadki[] = {
      {"cena narzucona", 2, false, false, false, false, false},
      {"zakres, część 4 T, część 6 T", 3, true, true, false, false, true},
      {"zakres, część 4 T, część 6 N", 3, true, false, true, true, true},
      {"zakres, część 4 N, część 6 T", 3, false, true, true, false, true},
  };
  for (const Przypadek& p : przypadki) {
    baza->ExecSQL("delete from Notatki where TowId = 10");
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (10, 11, '" +
                  ZakodujKCCenySp(p.rodzaj, p.flaga1, p.flaga2, 10, 0.2, 0.5, 0.25) + "')");
    Edytuj([&](TFmTRVFormularzTowaru* f) {
      const Extended marzaPrzed = t->GetMarza();
      // The accept handlers are called directly, so the refusal has to come from the handler
      // itself and not from an editor that takes no keys. 33 lies between 20 % and 50 %, so an
      // accepted margin is not held at a limit.
      f->MEdEmpMarza->OnAcceptText(f->MEdEmpMarza, 0, 0, "33", -1);
      EXPECT_EQ(t->GetMarza() != marzaPrzed, p.marza) << p.opis;
      f->MEdEmpMarzaMax->OnAcceptText(f->MEdEmpMarzaMax, 0, 0, "45", -1);
      bool narzucone = false, czescT = false, czescNieT = false;
      Extended mMin = 0, mMax = 0, marza = 0;
      t->GetKCCenySp(narzucone, mMin, mMax, czescT, marza, czescNieT);
      EXPECT_EQ(std::fabs(D(mMax) - 0.45) < 1e-9, p.granice) << p.opis;
      // Entry is net here, so the net editor is the one that counts. 9.80 lies above the lowest
      // price 7 * 1.2 = 8.40 and below 7 * 1.45 = 10.15, so an unchanged price means a refusal and
      // not a correction.
      f->MEdEmpCenaSpNetto->OnAcceptText(f->MEdEmpCenaSpNetto, 0, 0, "9,80", -1);
      EXPECT_EQ(std::fabs(D(t->GetCenaDet()) - 9.8) < 1e-9, p.cena) << p.opis;
      EXPECT_TRUE(TakeExceptions().empty()) << p.opis;
      // Enter in the margin keeps a price the head office imposed.
      if (p.rodzaj == 2) {
        f->AktywujKontrolke(f->MEdEmpMarza);
        Application->ProcessMessages();
        PressKey(f, VK_RETURN);
        Application->ProcessMessages();
        EXPECT_DOUBLE_EQ(D(t->GetCenaDet()), 10) << p.opis;
      }
    });
  }
}

}  // namespace
