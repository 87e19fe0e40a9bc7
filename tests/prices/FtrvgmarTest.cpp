// The group sales-price wizard of the price schedule on the offscreen
// platform, driven through its option buttons, editors and command bar: the
// four ways of pricing with the margin calculators' endings and the
// purchase entry's planned price, the captions by setting 4, Enter on the
// confirming editors, and the last settings kept as strings.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvgmar.h"
#include "qx7tools/Velcont.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

const char* const kKlucz = "\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\GrupowaMarzaHZC\\OstatnieUstawienia";

using Kreator = TFmTRVHarmWpisGrupowaMarza;

class CenySprzedazyGrupowo : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
        "Aktywny, Zmiana) values "
        "(130, 'Kawa mielona Złota 250g', '5900820000130', '', 8.00, 10.00, 9.00, 5.00, 11.00, 2300, 0, 1, 1), "
        "(131, 'Herbata ekspresowa 100 szt.', '5900820000131', '', 4.80, 10.00, 9.00, 5.00, 11.00, 800, 0, 1, 1), "
        "(132, 'Gazeta codzienna', '5900820000132', '', 2.00, 3.50, 3.20, 3.30, 3.90, -1, 0, 1, 1)");
    UtworzWykazy();
    UstawieniaCenZwykle(wykazy.get());
    wykazy->OdswiezBuforTowarow(false);
  }
  void TearDown() override {
    wpis.reset();
    wpisZakupu.reset();
    BazaOknaTest::TearDown();
  }
  void Ustaw(int numer, int wartosc) { wykazy->GetParam(numer, true)->SetAsInteger(wartosc); }
  // The new sales entry of the run (it takes setting 4 when made).
  void NowyWpis() {
    wpis = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    wpis->SetHarmTyp(1);
  }
  bool Uruchom(std::function<void(Kreator*)> krok) {
    NaKreatorze<Kreator>(script, krok);
    return UstalCenySpGrupowo(wpis.get(), &towary, wpisZakupu.get());
  }
  static std::string Tekst(TMEditor* e) { return TekstEdytora(e); }
  // Focuses the editor and types a text without accepting it.
  static void Pisz(Kreator* k, TMEditor* e, const std::string& tekst) {
    k->AktywujKontrolke(e);
    for (int i = 0; i < 10; ++i) PressKey(k, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(k, VK_DELETE);
    TypeText(k, tekst);
  }
  // The option chosen and "Dalej".
  static void Dalej(Kreator* k, TRadioButton* opcja) {
    Click(opcja);
    PressKey(k, VK_F2);
  }
  // The four prices of the goods in the entry: retail, wholesale, night, additional.
  std::array<double, 4> Ceny(int towId) {
    std::array<double, 4> c{};
    for (int poziom : {1, 2, 3, 4}) {
      Extended x = -1;
      EXPECT_TRUE(wpis->PodajCene(towId, poziom, x));
      c[poziom - 1] = static_cast<double>(x);
    }
    return c;
  }
  void ExpectCeny(int towId, double det, double hurt, double noc, double dod) {
    const auto c = Ceny(towId);
    EXPECT_NEAR(c[0], det, 1e-9) << "detaliczna";
    EXPECT_NEAR(c[1], hurt, 1e-9) << "hurtowa";
    EXPECT_NEAR(c[2], noc, 1e-9) << "nocna";
    EXPECT_NEAR(c[3], dod, 1e-9) << "dodatkowa";
  }
  static void ZapiszUstawienia(std::initializer_list<std::pair<const char*, const char*>> wartosci) {
    ZapiszUstawieniaOkna(kKlucz, wartosci);
  }
  static std::string Odczytaj(const char* nazwa) { return UstawienieOkna(kKlucz, nazwa); }
  // Rules of one level of the margin calculator: one range from 0.
  void Koncowki(const char* nazwa, const char* koncowki) {
    TTRVParametryKonfiguracji zbior;
    zbior.DodajParametr("OdCeny0", "0", 0);
    zbior.DodajParametr("Zaokraglanie0", "0", 0);
    zbior.DodajParametr("Koncowki0", koncowki, 0);
    baza->ZapiszKonfiguracje(&zbior, nazwa);
  }

  TDataModulePtr<TDmTRVHarmWpis> wpis;
  TDataModulePtr<TDmTRVHarmWpis> wpisZakupu;
  TVelSetOfIntegers towary{10};
};

TEST_F(CenySprzedazyGrupowo, AnEmptySetShowsNoWindow) {
  NowyWpis();
  EXPECT_FALSE(UstalCenySpGrupowo(wpis.get(), &towary, nullptr));
  EXPECT_TRUE(script.modalForms.empty());
}

// Setting 4 off: margin 25 % "od 100", wholesale discount 10 % "w 100",
// night mark-up 20 % "od 100" on a purchase price of 8.00 without endings;
// the additional price stays. Enter in the first editors moves on, in the
// night editor it saves.
TEST_F(CenySprzedazyGrupowo, MarginWithWholesaleDiscountAndNightMarkUp) {
  Ustaw(1, 1);
  Ustaw(3, 1);
  NowyWpis();
  towary.Add(130);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    EXPECT_EQ(k->GetCaption(), "Ustalanie cen sprzedazy dla harmonogramu");
    EXPECT_EQ(k->EdTowary->GetText(), "[130] Kawa mielona Złota 250g");
    EXPECT_EQ(k->RbMarza->GetCaption(),
              "wg marży od cen zakupu, oraz rabatu hurtowego i narzutu nocnego od ceny det.");
    EXPECT_TRUE(k->RbMarza->GetChecked());
    EXPECT_EQ(k->GetActiveControl(), k->RbMarza);
    CheckWindow(k, "FmTRVHarmWpisGrupowaMarza");
    PressKey(k, VK_RETURN);
    ASSERT_TRUE(k->CzyStronaWidoczna(k->TsMarza));
    EXPECT_EQ(k->LblHurtRabat->GetCaption(), "Rabat hurtowy:");
    EXPECT_EQ(k->LblNocNarzut->GetCaption(), "Narzut nocny:");
    EXPECT_EQ(k->GetActiveControl(), k->MEdMarza);
    EXPECT_EQ(k->StatBar->FindButton("OK")->GetShortCutText(), "");
    Pisz(k, k->MEdMarza, "25");
    PressKey(k, VK_RETURN);
    EXPECT_EQ(k->GetActiveControl(), k->MEdHurtRabat);
    EXPECT_EQ(k->GetModalResult(), mrNone);
    Pisz(k, k->MEdHurtRabat, "10");
    PressKey(k, VK_RETURN);
    EXPECT_EQ(k->GetActiveControl(), k->MEdNocNarzut);
    EXPECT_EQ(k->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
    Pisz(k, k->MEdNocNarzut, "20");
    CheckWindow(k, "FmTRVHarmWpisGrupowaMarzaMarza");
    PressKey(k, VK_RETURN);
  }));
  ExpectCeny(130, 10.00, 9.00, 12.00, 5.00);
  EXPECT_EQ(Odczytaj("Opcja"), "Marza");
  EXPECT_EQ(Odczytaj("KtoreCeny"), "Netto");
  EXPECT_EQ(Odczytaj("RachunekMarzy"), "Od_100");
  EXPECT_EQ(Odczytaj("RachunekRabatuHurtowego"), "W_100");
  EXPECT_EQ(Odczytaj("RachunekNarzutuNocnego"), "Od_100");
  EXPECT_EQ(Odczytaj("Marza"), "0.25");
  EXPECT_EQ(Odczytaj("MarzaHurtowa"), "0");
  EXPECT_EQ(Odczytaj("RabatHurtowy"), "0.1");
  EXPECT_EQ(Odczytaj("NarzutNocny"), "0.2");
  EXPECT_EQ(Odczytaj("Rabat"), "<brak>");
}

// Setting 4 on: three margins from the purchase price; the captions follow.
TEST_F(CenySprzedazyGrupowo, ThreeMarginsWhenAllPricesFollowThePurchasePrice) {
  Ustaw(1, 1);
  Ustaw(4, 1);
  NowyWpis();
  towary.Add(130);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    EXPECT_EQ(k->RbMarza->GetCaption(), "wg odpowiedniej marży (detalicznej, hurtowej, nocnej) od cen zakupu");
    EXPECT_EQ(k->LblHurtRabat->GetCaption(), "Marża hurtowa:");
    EXPECT_EQ(k->LblNocNarzut->GetCaption(), "Marża nocna:");
    Dalej(k, k->RbMarza);
    Pisz(k, k->MEdMarza, "25");
    PressKey(k, VK_RETURN);
    Pisz(k, k->MEdHurtRabat, "15");
    PressKey(k, VK_RETURN);
    Pisz(k, k->MEdNocNarzut, "30");
    CheckWindow(k, "FmTRVHarmWpisGrupowaMarzaTrzyMarze");
    PressKey(k, VK_RETURN);
  }));
  ExpectCeny(130, 10.00, 9.20, 10.40, 5.00);
  EXPECT_EQ(Odczytaj("MarzaHurtowa"), "0.15");
  EXPECT_EQ(Odczytaj("MarzaNocna"), "0.3");
  EXPECT_EQ(Odczytaj("RabatHurtowy"), "0");
}

// The margin counts from the price a saved purchase entry plans; a new
// purchase entry plans nothing. The retail endings come before the
// wholesale discount.
TEST_F(CenySprzedazyGrupowo, PlannedPurchasePriceAndEndings) {
  Ustaw(1, 1);
  baza->ExecSQL("insert into HarmWpis (HarmId, HarmTyp, Nazwa, Opcje, Aktywny, Uwzgledniony, WaznyOd, WaznyDo) "
                "values (40, 3, 'Promocja zakupu kawy', '', 1, 0, 46160, 46170)");
  baza->ExecSQL("insert into HarmCeny (HarmId, TowId, CenaDet, CenaHurt, CenaDod, CenaNoc, Inne) "
                "values (40, 130, 9.00, 0, 0, 0, 'K0')");
  struct Przypadek {
    bool zapisany;
    double det;
  };
  for (const Przypadek p : {Przypadek{true, 11.25}, Przypadek{false, 10.00}}) {
    SCOPED_TRACE(p.zapisany ? "zapisany" : "nowy");
    NowyWpis();
    towary.Clear();
    towary.Add(130);
    wpisZakupu = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    if (p.zapisany) {
      wpisZakupu->Wczytaj(40);
    } else {
      wpisZakupu->SetHarmTyp(3);
      wpisZakupu->DodajTowar(130, -1);
      wpisZakupu->UstawCene(130, 1, 9.00);
    }
    EXPECT_TRUE(Uruchom([&](Kreator* k) {
      EXPECT_EQ(k->WpisZakupu != nullptr, p.zapisany);
      Dalej(k, k->RbMarza);
      Pisz(k, k->MEdMarza, "25");
      PressKey(k, VK_F2);
    }));
    EXPECT_NEAR(Ceny(130)[0], p.det, 1e-9);
  }

  Koncowki("MarzownikDet", "X.99");
  NowyWpis();
  wpisZakupu.reset();
  ZapiszUstawienia({{"RabatHurtowy", "0.1"}});
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    Dalej(k, k->RbMarza);
    EXPECT_EQ(Tekst(k->MEdMarza), "25,00");
    EXPECT_EQ(Tekst(k->MEdHurtRabat), "10,00");
    PressKey(k, VK_F2);
  }));
  // 10.00 brought to 9.99, less 10 % is 8.991, at 2 decimals 8.99.
  EXPECT_NEAR(Ceny(130)[0], 9.99, 1e-9);
  EXPECT_NEAR(Ceny(130)[1], 8.99, 1e-9);
}

// A discount and a mark-up on all four current prices; the additional
// price is raised to the purchase price and gets no endings.
TEST_F(CenySprzedazyGrupowo, DiscountAndMarkUpOnTheCurrentPrices) {
  Koncowki("MarzownikNoc", "X.X9");
  NowyWpis();
  towary.Add(131);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    Dalej(k, k->RbRabat);
    ASSERT_TRUE(k->CzyStronaWidoczna(k->TsRabat));
    EXPECT_EQ(k->GetActiveControl(), k->MEdRabat);
    Pisz(k, k->MEdRabat, "10");
    CheckWindow(k, "FmTRVHarmWpisGrupowaMarzaRabat");
    PressKey(k, VK_RETURN);
  }));
  // Night 9.90 has the ending X.X9 at the night level: 9.89 and 9.99 lie
  // 0.01 and 0.09 away.
  ExpectCeny(131, 9.00, 8.10, 9.89, 4.80);
  EXPECT_EQ(Odczytaj("Opcja"), "Rabat");
  EXPECT_EQ(Odczytaj("Rabat"), "0.1");

  NowyWpis();
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    EXPECT_TRUE(k->RbRabat->GetChecked());
    Dalej(k, k->RbNarzut);
    Pisz(k, k->MEdNarzut, "20");
    CheckWindow(k, "FmTRVHarmWpisGrupowaMarzaNarzut");
    PressKey(k, VK_RETURN);
  }));
  // "w 100": x / 0.8.
  ExpectCeny(131, 12.50, 11.25, 13.79, 6.25);
  EXPECT_EQ(Odczytaj("Narzut"), "0.2");
}

// Goods the buffer missed at its refresh (an older change time) are priced
// from their prices in the database, not from the empty row's zeros.
TEST_F(CenySprzedazyGrupowo, GoodsTheBufferLacksArePricedFromTheDatabase) {
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
      "Aktywny, Zmiana) values "
      "(133, 'Herbata zielona 100 szt.', '5900820000133', '', 4.80, 10.00, 9.00, 5.00, 11.00, 800, 0, 1, 0.5)");
  NowyWpis();
  towary.Add(133);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    Dalej(k, k->RbRabat);
    Pisz(k, k->MEdRabat, "10");
    PressKey(k, VK_RETURN);
  }));
  // The additional price 4.50 is raised to the purchase price 4.80.
  ExpectCeny(133, 9.00, 8.10, 9.90, 4.80);
}

// Equal prices typed gross are stored net at each goods' own rate; an
// exempt goods keeps them as typed.
TEST_F(CenySprzedazyGrupowo, EqualGrossPricesAreStoredNet) {
  Ustaw(0, 1);
  NowyWpis();
  towary.Add(130);
  towary.Add(132);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    EXPECT_EQ(k->EdTowary->GetText(), "zaznaczonych: 2");
    Dalej(k, k->RbCeny);
    ASSERT_TRUE(k->CzyStronaWidoczna(k->TsCeny));
    EXPECT_EQ(k->LblDetBrutto->GetCaption(), "BRUTTO");
    EXPECT_EQ(k->GetActiveControl(), k->MEdCenaDet);
    Pisz(k, k->MEdCenaDet, "12,30");
    PressKey(k, VK_RETURN);
    EXPECT_EQ(k->GetActiveControl(), k->MEdCenaHurt);
    Pisz(k, k->MEdCenaHurt, "12.3");
    PressKey(k, VK_RETURN);
    Pisz(k, k->MEdCenaDod, "6,15");
    PressKey(k, VK_RETURN);
    Pisz(k, k->MEdCenaNoc, "24,60");
    CheckWindow(k, "FmTRVHarmWpisGrupowaMarzaCeny");
    PressKey(k, VK_RETURN);
  }));
  ExpectCeny(130, 10.00, 10.00, 20.00, 5.00);
  ExpectCeny(132, 12.30, 12.30, 24.60, 6.15);
  EXPECT_EQ(Odczytaj("Opcja"), "Ceny");
  EXPECT_EQ(Odczytaj("KtoreCeny"), "Brutto");
  EXPECT_EQ(Odczytaj("CenaDet"), "12.3");
  EXPECT_EQ(Odczytaj("CenaNoc"), "24.6");
}

// The option by the first letter of "Opcja"; prices kept for the other kind
// of prices are not read.
TEST_F(CenySprzedazyGrupowo, OptionAndPricesFromTheRegistry) {
  NowyWpis();
  towary.Add(130);
  struct Przypadek {
    const char* opcja;
    const char* ktoreCeny;
    int wybrana;
    double cenaDet;
  };
  const Przypadek przypadki[] = {
      {"ceny", "Netto", 3, 7.5}, {"Narzut", "", 2, 7.5}, {"rabat", "Brutto", 1, 0}, {"xyz", "netto", 0, 7.5},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opcja);
    ZapiszUstawienia({{"Opcja", p.opcja}, {"KtoreCeny", p.ktoreCeny}, {"CenaDet", "7.5"}});
    EXPECT_FALSE(Uruchom([&](Kreator* k) {
      TRadioButton* opcje[] = {k->RbMarza, k->RbRabat, k->RbNarzut, k->RbCeny};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(opcje[i]->GetChecked(), i == p.wybrana) << i;
      EXPECT_NEAR(static_cast<double>(k->CenaDet), p.cenaDet, 1e-9);
    }));
  }
}

}  // namespace
