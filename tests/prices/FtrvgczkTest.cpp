// The group purchase-price wizard of the price schedule on the offscreen
// platform, driven through its option buttons, editors and command bar: the
// page flow with its command texts, Enter and the arrows, the prices written
// into the purchase entry, and the last settings kept as strings.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvgczk.h"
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

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

const char* const kKlucz = "\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\GrupowaCenaZakHZC\\OstatnieUstawienia";

using Kreator = TFmTRVHarmWpisGrupowaCenaZak;

class CenaZakupuGrupowo : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
        "Aktywny, Zmiana) values "
        "(120, 'Mleko łaciate 3,2% 1l  ', '5900820000120', '', 12.34, 15.99, 14.99, 15.49, 16.99, 500, 0, 1, 1), "
        "(121, 'Masło extra 200g', '5900820000121', '', 5.10, 7.99, 7.49, 7.69, 8.49, 500, 0, 1, 1), "
        "(122, 'Chleb żytni 500g', '5900820000122', '', 2.40, 4.20, 3.90, 4.00, 4.60, 500, 0, 1, 1)");
    UtworzWykazy();
    UstawieniaCenZwykle(wykazy.get());
    wykazy->OdswiezBuforTowarow(false);
    wpis = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    wpis->SetHarmTyp(3);
  }
  void TearDown() override {
    wpis.reset();
    BazaOknaTest::TearDown();
  }
  // Runs the wizard; krok acts in it while it is shown, and whatever is left
  // open is closed with Esc as a person would.
  bool Uruchom(std::function<void(Kreator*)> krok) {
    NaKreatorze<Kreator>(script, krok);
    return UstalCenyZakGrupowo(wpis.get(), &towary);
  }
  static std::string Tekst(TMEditor* e) { return TekstEdytora(e); }
  // Types into the focused editor without accepting the text.
  static void Pisz(Kreator* k, const std::string& tekst) {
    for (int i = 0; i < 10; ++i) PressKey(k, VK_BACK);
    for (int i = 0; i < 10; ++i) PressKey(k, VK_DELETE);
    TypeText(k, tekst);
  }
  static std::string Ok(Kreator* k) { return k->StatBar->FindButton("OK")->GetText(); }
  static std::string Klawisz(Kreator* k) { return k->StatBar->FindButton("OK")->GetShortCutText(); }
  static std::string Anuluj(Kreator* k) { return k->StatBar->FindButton("Anuluj")->GetText(); }
  static bool Widoczna(Kreator* k, TTabSheet* s) { return k->CzyStronaWidoczna(s) && k->PgCtrl->GetActivePage() == s; }
  static void Zapisz(std::initializer_list<std::pair<const char*, const char*>> wartosci) {
    ZapiszUstawieniaOkna(kKlucz, wartosci);
  }
  static std::string Odczytaj(const char* nazwa) { return UstawienieOkna(kKlucz, nazwa); }
  double Cena(int towId) {
    Extended c = -1;
    EXPECT_TRUE(wpis->PodajCene(towId, 1, c));
    return static_cast<double>(c);
  }

  TDataModulePtr<TDmTRVHarmWpis> wpis;
  TVelSetOfIntegers towary{10};
};

TEST_F(CenaZakupuGrupowo, AnEmptySetShowsNoWindow) {
  EXPECT_FALSE(UstalCenyZakGrupowo(wpis.get(), &towary));
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_EQ(wpis->GetIloscTowarow(), 0);
}

// A discount or a mark-up of 10 % in either form on a purchase price of
// 12.34, chosen with the arrows, typed and saved with Enter.
TEST_F(CenaZakupuGrupowo, DiscountAndMarkUpInBothForms) {
  struct Przypadek {
    bool narzut;
    int forma;
    double cena;
    const char* rachunek;
  };
  const Przypadek przypadki[] = {
      {false, 0, 11.106, "W_100"},
      {false, 1, 11.2182, "Od_100"},
      {true, 0, 13.7111, "W_100"},
      {true, 1, 13.574, "Od_100"},
  };
  towary.Add(120);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.narzut ? "narzut " : "rabat ") + std::to_string(p.forma));
    wpis = MakeDataModule<TDmTRVHarmWpis>(nullptr, wykazy.get());
    wpis->SetHarmTyp(3);
    wykazy->GetParam(p.narzut ? 3 : 2, true)->SetAsInteger(p.forma);
    EXPECT_TRUE(Uruchom([&](Kreator* k) {
      EXPECT_EQ(k->EdTowary->GetText(), "[120] Mleko łaciate 3,2% 1l");
      // Up to the first option (the walk stops there), then down to the mark-up.
      for (int i = 0; i < 3; ++i) PressKey(k, VK_UP);
      if (p.narzut) PressKey(k, VK_DOWN);
      EXPECT_TRUE((p.narzut ? k->RbNarzut : k->RbRabat)->GetChecked());
      PressKey(k, VK_RETURN);
      TMEditor* e = p.narzut ? k->MEdNarzut : k->MEdRabat;
      ASSERT_TRUE(Widoczna(k, p.narzut ? k->TsNarzut : k->TsRabat));
      EXPECT_EQ(k->GetActiveControl(), e);
      Pisz(k, "10");
      PressKey(k, VK_RETURN);
    }));
    EXPECT_NEAR(Cena(120), p.cena, 1e-9);
    EXPECT_EQ(Odczytaj("Opcja"), p.narzut ? "Narzut" : "Rabat");
    EXPECT_EQ(Odczytaj(p.narzut ? "RachunekNarzutu" : "RachunekRabatu"), p.rachunek);
    EXPECT_EQ(Odczytaj(p.narzut ? "Narzut" : "Rabat"), "0.1");
    EXPECT_EQ(Odczytaj("KtoreCeny"), "Netto");
    wykazy->GetParam(p.narzut ? 3 : 2, true)->SetAsInteger(0);
  }
}

TEST_F(CenaZakupuGrupowo, OkTakesTheDiscountStillBeingTyped) {
  towary.Add(120);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    for (int i = 0; i < 3; ++i) PressKey(k, VK_UP);
    PressKey(k, VK_RETURN);
    ASSERT_EQ(k->GetActiveControl(), k->MEdRabat);
    Pisz(k, "10");
    WORD klawisz = 0;
    TShiftState shift;
    ShortCutToKey(k->StatBar->FindButton("OK")->GetShortCut(), klawisz, shift);
    ASSERT_NE(klawisz, VK_RETURN);
    PressKey(k, klawisz, shift);
  }));
  EXPECT_NEAR(Cena(120), 11.106, 1e-9);
  EXPECT_EQ(Odczytaj("Rabat"), "0.1");
}

// A goods item the buffer missed at its refresh (an older change time) is
// priced from its purchase price in the database, not from 0.
TEST_F(CenaZakupuGrupowo, GoodsTheBufferLacksArePricedFromTheDatabase) {
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
      "Aktywny, Zmiana) values "
      "(123, 'Jogurt naturalny 400g', '5900820000123', '', 12.34, 15.99, 14.99, 15.49, 16.99, 500, 0, 1, 0.5)");
  towary.Add(123);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    EXPECT_EQ(k->EdTowary->GetText(), "[123] Jogurt naturalny 400g");
    for (int i = 0; i < 3; ++i) PressKey(k, VK_UP);
    PressKey(k, VK_RETURN);
    ASSERT_TRUE(Widoczna(k, k->TsRabat));
    Pisz(k, "10");
    PressKey(k, VK_RETURN);
  }));
  EXPECT_NEAR(Cena(123), 11.106, 1e-9);
}

// The page flow: the command texts and keys on each page, the arrows
// stopping at both ends, a beep without an option, and "Wstecz" dropping a
// typed value that was not accepted.
TEST_F(CenaZakupuGrupowo, PagesCommandsArrowsAndBack) {
  towary.Add(120);
  towary.Add(121);
  Zapisz({{"Opcja", "Rabat"}, {"Rabat", "0.05"}, {"RachunekRabatu", "W_100"}});
  EXPECT_FALSE(Uruchom([&](Kreator* k) {
    EXPECT_EQ(k->GetCaption(), "Ustalanie cen zakupu dla harmonogramu");
    EXPECT_EQ(k->EdTowary->GetText(), "zaznaczonych: 2");
    ASSERT_TRUE(Widoczna(k, k->TsWybor));
    EXPECT_FALSE(k->CzyStronaWidoczna(k->TsRabat));
    EXPECT_EQ(k->GetActiveControl(), k->RbRabat);
    EXPECT_EQ(Ok(k), "Dalej");
    EXPECT_EQ(Klawisz(k), "F2, Enter");
    EXPECT_EQ(Anuluj(k), "Rezygnacja");
    CheckWindow(k, "FmTRVHarmWpisGrupowaCenaZak");

    PressKey(k, VK_UP);
    EXPECT_EQ(k->GetActiveControl(), k->RbRabat);
    for (int i = 0; i < 3; ++i) PressKey(k, VK_DOWN);
    EXPECT_EQ(k->GetActiveControl(), k->RbCeny);
    EXPECT_TRUE(k->RbCeny->GetChecked());
    EXPECT_FALSE(k->RbRabat->GetChecked());
    PressKey(k, VK_UP);
    EXPECT_EQ(k->GetActiveControl(), k->RbNarzut);
    PressKey(k, VK_UP);
    EXPECT_EQ(k->GetActiveControl(), k->RbRabat);

    // No option checked: a beep, the page stays.
    k->RbRabat->SetChecked(false);
    PressKey(k, VK_F2);
    EXPECT_EQ(script.beeps, 1);
    EXPECT_TRUE(Widoczna(k, k->TsWybor));

    Click(k->RbRabat);
    PressKey(k, VK_F2);
    ASSERT_TRUE(Widoczna(k, k->TsRabat));
    EXPECT_EQ(Tekst(k->MEdRabat), "5,00");
    EXPECT_EQ(Ok(k), "Zapisz");
    EXPECT_EQ(Klawisz(k), "F2, Enter");
    EXPECT_EQ(Anuluj(k), "Wstecz");
    Pisz(k, "15");
    PressKey(k, VK_ESCAPE);
    ASSERT_TRUE(Widoczna(k, k->TsWybor));
    EXPECT_EQ(k->GetModalResult(), mrNone);
    EXPECT_NEAR(static_cast<double>(k->Rabat.GetWartosc()), 0.05, 1e-9);
    PressKey(k, VK_F2);
    ASSERT_TRUE(Widoczna(k, k->TsRabat));
    EXPECT_EQ(Tekst(k->MEdRabat), "5,00");
    PressKey(k, VK_ESCAPE);
    PressKey(k, VK_ESCAPE);
    EXPECT_EQ(k->GetModalResult(), mrCancel);
  }));
  EXPECT_EQ(wpis->GetIloscTowarow(), 0);
  // Cancelled: nothing written back.
  EXPECT_EQ(Odczytaj("Rabat"), "0.05");
  EXPECT_EQ(Odczytaj("KtoreCeny"), "<brak>");
}

// What the registry holds decides the option and the values: the option by
// its first letter in either case, a fraction in its stored form, and the
// price only for net prices.
TEST_F(CenaZakupuGrupowo, LastSettingsAreRead) {
  towary.Add(121);
  Zapisz({{"Opcja", "narzut"}, {"Rabat", "0.1"}, {"RachunekRabatu", "Od_100"}, {"KtoreCeny", "Brutto"},
          {"CenaZak", "5.55"}, {"Narzut", "abc"}});
  EXPECT_FALSE(Uruchom([&](Kreator* k) {
    EXPECT_TRUE(k->RbNarzut->GetChecked());
    EXPECT_FALSE(k->RbCeny->GetChecked());
    EXPECT_EQ(k->GetActiveControl(), k->RbNarzut);
    EXPECT_EQ(k->CenaZak, 0);
    EXPECT_EQ(k->Narzut.GetWartosc(), 0);
    EXPECT_NEAR(static_cast<double>(k->Rabat.GetWartosc()), 0.0909, 1e-9);
    Click(k->RbRabat);
    PressKey(k, VK_RETURN);
    EXPECT_EQ(Tekst(k->MEdRabat), "9,09");
    CheckWindow(k, "FmTRVHarmWpisGrupowaCenaZakRabat");
  }));
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(kKlucz, false));
    r.DeleteValue("KtoreCeny");
    r.DeleteValue("Opcja");
    r.WriteInteger("Opcja", 1);
  }
  EXPECT_FALSE(Uruchom([&](Kreator* k) {
    // An option of another type is no option: the equal price.
    EXPECT_TRUE(k->RbCeny->GetChecked());
    EXPECT_NEAR(static_cast<double>(k->CenaZak), 5.55, 1e-9);
  }));
}

// The equal price for two goods: one already in the entry keeps its row,
// the other is added first; an invalid price keeps the page.
TEST_F(CenaZakupuGrupowo, EqualPriceForGoodsInAndOutOfTheEntry) {
  wpis->DodajTowar(121, 7);
  wpis->UstawCene(121, 1, 5.00);
  towary.Add(121);
  towary.Add(122);
  EXPECT_TRUE(Uruchom([&](Kreator* k) {
    EXPECT_TRUE(k->RbCeny->GetChecked());
    PressKey(k, VK_F2);
    ASSERT_TRUE(Widoczna(k, k->TsCeny));
    EXPECT_EQ(k->GetActiveControl(), k->MEdCenaZak);
    EXPECT_EQ(k->LblZakBrutto->GetCaption(), "NETTO");
    Pisz(k, "-3");
    PressKey(k, VK_F2);
    EXPECT_EQ(k->GetModalResult(), mrNone);
    EXPECT_TRUE(Widoczna(k, k->TsCeny));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(wpis->GetIloscTowarow(), 1);
    Pisz(k, "1234,5");
    PressKey(k, VK_TAB);
    EXPECT_EQ(Tekst(k->MEdCenaZak), "1 234,50");
    CheckWindow(k, "FmTRVHarmWpisGrupowaCenaZakCeny");
    PressKey(k, VK_F2);
  }));
  EXPECT_EQ(wpis->GetIloscTowarow(), 2);
  EXPECT_EQ(wpis->GetKolejnosc(0), 7);
  EXPECT_EQ(wpis->GetKolejnosc(1), 8);
  EXPECT_NEAR(Cena(121), 1234.5, 1e-9);
  EXPECT_NEAR(Cena(122), 1234.5, 1e-9);
  EXPECT_EQ(Odczytaj("Opcja"), "Ceny");
  EXPECT_EQ(Odczytaj("CenaZak"), "1234.5");
  EXPECT_EQ(Odczytaj("Rabat"), "<brak>");
}

// The mark-up page as a person sees it; a value outside the bounds is
// refused with its error and nothing is written.
TEST_F(CenaZakupuGrupowo, MarkUpPageRefusesAValueOutOfBounds) {
  towary.Add(120);
  EXPECT_FALSE(Uruchom([&](Kreator* k) {
    Click(k->RbNarzut);
    PressKey(k, VK_F2);
    ASSERT_TRUE(Widoczna(k, k->TsNarzut));
    Pisz(k, "100");
    PressKey(k, VK_RETURN);
    EXPECT_EQ(k->GetModalResult(), mrNone);
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2402");
    Pisz(k, "12,5");
    PressKey(k, VK_TAB);
    CheckWindow(k, "FmTRVHarmWpisGrupowaCenaZakNarzut");
  }));
  EXPECT_EQ(wpis->GetIloscTowarow(), 0);
}

// A price the entry cannot hold ends the run: the goods before it keep
// their new prices, the rest are untouched and the window stays open.
TEST_F(CenaZakupuGrupowo, APriceOutOfRangeStopsTheRunAndKeepsTheWindow) {
  baza->ExecSQL("update Towar set CenaEw = 50000000000, Zmiana = 2 where TowId = 121");
  towary.Add(120);
  towary.Add(121);
  towary.Add(122);
  EXPECT_FALSE(Uruchom([&](Kreator* k) {
    Click(k->RbNarzut);
    PressKey(k, VK_F2);
    Pisz(k, "90");
    PressKey(k, VK_F2);
    EXPECT_EQ(k->GetModalResult(), mrNone);
    EXPECT_TRUE(Widoczna(k, k->TsNarzut));
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].code, "WD2006");
  }));
  EXPECT_NEAR(Cena(120), 123.4, 1e-9);
  EXPECT_FALSE(wpis->CzyTowarWpisany(122));
  EXPECT_EQ(Odczytaj("Opcja"), "<brak klucza>");
}

}  // namespace
