// The save rules of the price-schedule form, driven through its "OK" button
// at a fixed present moment: the name, the period order, starts moved to
// the present, the scope's missing and surplus prices, an empty new pair,
// and the goods that other promotions cover at the same time.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "prices/Ftrvpowp.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Classes.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Tuesday 12 May 2026; the clock stands at 10:20:30.
class ZapisHarmonogramu : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    BezUzytkownikaIBazyZSrodowiska();
    const TDateTime teraz = kDzis + EncodeTime(10, 20, 30, 0);
    SetClock([teraz] { return teraz; });
    PrzepuszczajPostep();
  }
  void Polacz(int rodzajProgramu = 4) {
    baza = std::make_unique<TTRVBazaDanych>(rodzajProgramu, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
    TowaryHarmonogramu(*baza);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    UstawieniaCenZwykle(wykazy.get());
  }
  void TearDown() override {
    SetClock(nullptr);
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  void Wpis(int id, int typ, const std::string& nazwa, TDateTime od, TDateTime doDaty, int polId = -1,
            const std::string& opcje = "") {
    WpisHarmonogramu(*baza, id, typ, nazwa, 0, od, doDaty, polId, opcje);
  }
  void Cena(int harmId, int towId, double det, double hurt = 0, double dod = 0, double noc = 0) {
    CenaHarmonogramu(*baza, harmId, towId, det, hurt, dod, noc);
  }
  std::unique_ptr<TFmTRVFormularzHarmWpisu> Formularz(int id, int typNowego = 1) {
    element = ElementHarmonogramu(wykazy.get(), id, typNowego);
    return PokazFormularzHarmonogramu(element.get());
  }
  // A new promotion pair named, with the scopes and the period given.
  std::unique_ptr<TFmTRVFormularzHarmWpisu> NowaPromocja(bool zakup, bool sprzedaz, TDateTime od, TDateTime doDaty) {
    auto f = Formularz(-1, 1);
    f->EdNazwa->SetText("Promocja majowa");
    f->ZmianaKontrolki(f->EdNazwa);
    Zakres(f.get(), zakup, sprzedaz);
    for (TDmTRVHarmWpis* w : {f->GetWpisZakupu(), f->GetWpisSprzedazy()}) {
      w->SetWaznyOd(od);
      w->SetWaznyDo(doDaty);
    }
    return f;
  }
  static void Zakres(TFmTRVFormularzHarmWpisu* f, bool zakup, bool sprzedaz) {
    f->CbZakupu->SetChecked(zakup);
    f->ZmianaKontrolki(f->CbZakupu);
    f->CbSprzedazy->SetChecked(sprzedaz);
    f->ZmianaKontrolki(f->CbSprzedazy);
  }
  // "OK" with the save confirmed; false when a rule stopped it.
  bool Zapisz(TFmTRVFormularzHarmWpisu* f, std::vector<int> odpowiedzi = {}) {
    script.AnswerBox(IDYES);
    for (int o : odpowiedzi) script.AnswerBox(o);
    try {
      f->StatBar->FindButton("OK")->DoClick();
    } catch (const EAbort&) {
      return false;
    }
    return true;
  }
  std::string Wartosc(const std::string& sql) { return PierwszaWartosc(*baza, sql); }
  // The texts of the boxes shown after the save's own question.
  std::vector<std::string> Pytania() {
    std::vector<std::string> t;
    for (size_t i = 1; i < script.boxes.size(); ++i) t.push_back(script.boxes[i].Caption);
    return t;
  }

  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVHarmWpis> element;
};

TEST_F(ZapisHarmonogramu, OkAndApplySaveTheHourStillBeingTyped) {
  Polacz();
  const struct {
    const char* przycisk;
    bool koniec;
    const char* godzina;
    TDateTime wynik;
  } przypadki[] = {{"OK", true, "18", Moment(3, 18, 0)}, {"Zastosuj", false, "14", Moment(1, 14, 0)}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przycisk);
    baza->ExecSQL("delete from HarmCeny");
    baza->ExecSQL("delete from HarmWpis");
    script.boxes.clear();
    auto f = NowaPromocja(true, false, Moment(1, 9, 0), Moment(3, 12, 0));
    f->KolejnoscTowarow->Dodaj(120, -1);
    f->GetWpisZakupu()->DodajTowar(120, -1);
    f->OdswiezKontrolki();
    f->AktywujKontrolke(p.koniec ? f->MEdDoGodz : f->MEdOdGodz);
    Application->ProcessMessages();
    for (int i = 0; i < 3; ++i) PressKey(f.get(), VK_BACK);
    for (int i = 0; i < 3; ++i) PressKey(f.get(), VK_DELETE);
    TypeText(f.get(), p.godzina);
    script.AnswerBox(IDYES);
    f->StatBar->FindButton(p.przycisk)->DoClick();
    TDmTRVHarmWpis* w = f->GetWpisZakupu();
    EXPECT_EQ(HourOf(p.koniec ? w->GetWaznyDo() : w->GetWaznyOd()), HourOf(p.wynik));
    EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "1");
  }
}

TEST_F(ZapisHarmonogramu, OkAndApplySaveTheSalesPeriodsHourStillBeingTyped) {
  Polacz();
  const struct {
    const char* przycisk;
    bool koniec;
    const char* godzina;
  } przypadki[] = {{"OK", true, "18"}, {"Zastosuj", false, "14"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przycisk);
    baza->ExecSQL("delete from HarmCeny");
    baza->ExecSQL("delete from HarmWpis");
    script.boxes.clear();
    auto f = NowaPromocja(true, true, Moment(1, 9, 0), Moment(3, 12, 0));
    f->KolejnoscTowarow->Dodaj(120, -1);
    f->GetWpisZakupu()->DodajTowar(120, -1);
    f->GetWpisSprzedazy()->DodajTowar(120, -1);
    f->OdswiezKontrolki();
    // The sales period of its own, then its hour typed and left unaccepted.
    Click(f->CbOkresCenSp);
    ASSERT_FALSE(f->CbOkresCenSp->GetChecked());
    f->AktywujKontrolke(p.koniec ? f->MEdDoGodzSp : f->MEdOdGodzSp);
    Application->ProcessMessages();
    for (int i = 0; i < 3; ++i) PressKey(f.get(), VK_BACK);
    for (int i = 0; i < 3; ++i) PressKey(f.get(), VK_DELETE);
    TypeText(f.get(), p.godzina);
    script.AnswerBox(IDYES);
    f->StatBar->FindButton(p.przycisk)->DoClick();
    TDmTRVHarmWpis* w = f->GetWpisSprzedazy();
    EXPECT_EQ(HourOf(p.koniec ? w->GetWaznyDo() : w->GetWaznyOd()), std::stoi(p.godzina));
    // The purchase period keeps its own hours.
    EXPECT_EQ(HourOf(f->GetWpisZakupu()->GetWaznyOd()), 9);
    EXPECT_EQ(HourOf(f->GetWpisZakupu()->GetWaznyDo()), 12);
    // The sales entry as written.
    const std::string zapisany = Wartosc(std::string("select ") + (p.koniec ? "WaznyDo" : "WaznyOd") +
                                         " from HarmWpis where HarmId = " + std::to_string(w->GetId()));
    EXPECT_EQ(HourOf(TDateTime(std::stod(zapisany))), std::stoi(p.godzina)) << zapisany;
  }
}

TEST_F(ZapisHarmonogramu, AnEmptyNameIsAskedAboutAndNoFocusesTheName) {
  Polacz();
  ParaHarmonogramu(*baza, "Promocja majowa");
  Cena(124, 120, 3.19, 2.99, 3.09, 3.59);
  Cena(125, 120, 2.05);
  auto f = Formularz(124);
  f->EdNazwa->SetText("  ");
  f->ZmianaKontrolki(f->EdNazwa);
  f->GrCeny->SetFocus();
  EXPECT_FALSE(Zapisz(f.get(), {IDNO}));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[1],
              Komunikat("Brak nazwy", "Nie wpisano nazwy dla wpisu harmonogramu.\r\nCzy na pewno zapisać ?", IDNO));
  EXPECT_EQ(f->GetActiveControl(), f->EdNazwa);
  EXPECT_EQ(Wartosc("select Nazwa from HarmWpis where HarmId = 124"), "Promocja majowa");
  EXPECT_TRUE(Zapisz(f.get(), {IDYES}));
  EXPECT_EQ(Wartosc("select Nazwa from HarmWpis where HarmId = 124"), "");
}

TEST_F(ZapisHarmonogramu, APastStartMovesToTheNextMinuteAndAnEndBeforeItStopsTheSave) {
  Polacz();
  struct {
    TDateTime koniec;
    bool zapisany;
  } przypadki[] = {{Moment(3, 12, 0), true}, {Moment(0, 10, 0), false}};
  for (const auto& p : przypadki) {
    baza->ExecSQL("delete from HarmCeny");
    baza->ExecSQL("delete from HarmWpis");
    script.boxes.clear();
    // Only the purchase scope, while the sales start lies in the past too: both move.
    auto f = NowaPromocja(true, false, Moment(0, 9, 0), p.koniec);
    f->KolejnoscTowarow->Dodaj(120, -1);
    f->GetWpisZakupu()->DodajTowar(120, -1);
    std::vector<int> odpowiedzi{IDYES};
    if (!p.zapisany) odpowiedzi.push_back(IDOK);
    EXPECT_EQ(Zapisz(f.get(), odpowiedzi), p.zapisany);
    ASSERT_GE(script.boxes.size(), 2u);
    EXPECT_THAT(
        script.boxes[1],
        Komunikat("Uwaga na czas zmiany",
                  "Ustawiona taki termin zmian cen, że wpis harmonogramu powinien już zostać uwzglęniony.\n"
                  "Ponieważ wprowadzanie takich wpisów jest zabronione, daty zostały przestawione na aktualne.\n\n"
                  "Czy kontynuować zapis?",
                  IDNO));
    EXPECT_EQ(f->GetWpisZakupu()->GetWaznyOd(), Moment(0, 10, 21));
    EXPECT_EQ(f->GetWpisSprzedazy()->GetWaznyOd(), Moment(0, 10, 21));
    if (p.zapisany) {
      EXPECT_EQ(script.boxes.size(), 2u);
      EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "1");
    } else {
      ASSERT_EQ(script.boxes.size(), 3u);
      EXPECT_THAT(script.boxes[2],
                  Komunikat("Nieprawidłowa data / czas",
                            "Koniec okresu promocji nie może być wcześniejszy od rozpoczącia promocji"));
      EXPECT_EQ(f->GetActiveControl(), f->DtpDoDaty);
      EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "0");
    }
  }
}

TEST_F(ZapisHarmonogramu, SalesOnlyDropsTheEarlierPurchasePricesAfterOneQuestion) {
  Polacz();
  ParaHarmonogramu(*baza, "Promocja majowa");
  for (int towId : {120, 121}) {
    Cena(124, towId, 3.19, 2.99, 3.09, 3.59);
    Cena(125, towId, 2.05);
  }
  auto f = Formularz(124);
  Zakres(f.get(), false, true);
  EXPECT_TRUE(Zapisz(f.get(), {IDYES}));
  EXPECT_EQ(Pytania(), (std::vector<std::string>{"Zapis HZC"}));
  EXPECT_EQ(script.boxes[1].Text,
            "Zapis ma dotyczyć tylko cen sprzedaży.\r\nUtracone zostaną wprowadzone wcześniej zmiany cen "
            "zakupu.\r\nCzy kontynuować ?");
  EXPECT_EQ(Wartosc("select count(*) from HarmCeny where HarmId = 125"), "0");
  EXPECT_EQ(Wartosc("select count(*) from HarmCeny where HarmId = 124"), "2");
  EXPECT_EQ(f->KolejnoscTowarow->GetIlosc(), 2);
}

TEST_F(ZapisHarmonogramu, ANewPairWithoutGoodsIsRefusedASavedOneIsSaved) {
  Polacz();
  auto f = NowaPromocja(true, true, Moment(1, 8, 0), Moment(5, 8, 0));
  EXPECT_FALSE(Zapisz(f.get(), {IDOK}));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[1],
      Komunikat("Brak zmian cen", "Nie wprowadzono ani jednej zmiany cen.\r\nNie można zapisać nowego wpisu HZC"));
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(f->GetActiveControl(), f->GrCeny);
  EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "0");

  // A saved promotion emptied of goods is saved (its overlap check has no goods to look for).
  f.reset();
  ParaHarmonogramu(*baza, "Promocja majowa");
  script.boxes.clear();
  f = Formularz(124);
  Zakres(f.get(), true, true);
  f->EdNazwa->SetText("Promocja czerwcowa");
  f->ZmianaKontrolki(f->EdNazwa);
  EXPECT_TRUE(Zapisz(f.get()));
  EXPECT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(Wartosc("select Nazwa from HarmWpis where HarmId = 124"), "Promocja czerwcowa");
}

TEST_F(ZapisHarmonogramu, TheGoodsListOfTheOverlapQueryAndThePeriods) {
  Polacz();
  baza->ExecSQL(
      "with recursive n(i) as (select 1000 union all select i + 1 from n where i < 1254) "
      "insert into Towar (TowId, Nazwa, Kod, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, Aktywny, "
      "Zmiana) select i, 'Towar ' || i, '59' || i, 1, 2, 2, 2, 2, 2300, 0, 1, 1 from n");
  auto f = NowaPromocja(true, true, Moment(1, 8, 0), Moment(5, 8, 0));
  for (int i = 0; i < 254; ++i) f->KolejnoscTowarow->Dodaj(1000 + i, -1);
  const std::string z254 = f->ZapytaniePowtorzonychPromocji(true, true);
  EXPECT_NE(z254.find(" and C.TowId in (1000, 1001, "), std::string::npos);
  EXPECT_NE(z254.find(", 1253) \r\n"), std::string::npos);
  f->KolejnoscTowarow->Dodaj(1254, -1);
  EXPECT_EQ(f->ZapytaniePowtorzonychPromocji(true, true).find("C.TowId in"), std::string::npos);

  // One period when the starts differ but the ends agree: the purchase one, both kinds.
  f->CbOkresCenSp->SetChecked(false);
  f->ZmianaKontrolki(f->CbOkresCenSp);
  ASSERT_FALSE(f->CbOkresCenSp->GetChecked());
  f->GetWpisSprzedazy()->SetWaznyOd(Moment(3, 8, 0));
  std::string z = f->ZapytaniePowtorzonychPromocji(true, true);
  EXPECT_NE(z.find(" and W.HarmTyp in (3, 1)\r\n and W.WaznyOd <= {ts '2026-05-17 08:00:00'}\r\n"
                   " and W.WaznyDo >= {ts '2026-05-13 08:00:00'}\r\n"),
            std::string::npos)
      << z;
  // Both differing: a period for each kind.
  f->GetWpisSprzedazy()->SetWaznyDo(Moment(6, 8, 0));
  z = f->ZapytaniePowtorzonychPromocji(true, true);
  EXPECT_NE(z.find(" and ((\r\n   W.HarmTyp = 3\r\n   and W.WaznyOd <= {ts '2026-05-17 08:00:00'}\r\n"
                   "   and W.WaznyDo >= {ts '2026-05-13 08:00:00'}\r\n ) or ( \r\n   W.HarmTyp = 1\r\n"
                   "   and W.WaznyOd <= {ts '2026-05-18 08:00:00'}\r\n   and W.WaznyDo >= {ts '2026-05-15 08:00:00'}\r\n"
                   " )) \r\n"),
            std::string::npos)
      << z;
  EXPECT_NE(f->ZapytaniePowtorzonychPromocji(false, true).find(" and W.HarmTyp in (1)\r\n"), std::string::npos);
}

// The dialog's sales findings of one save; the save ends as the dialog is closed.
class PowtorzoneWZapisie : public ZapisHarmonogramu {
protected:
  std::vector<std::pair<int, int>> Znalezione(TFmTRVFormularzHarmWpisu* f, bool& zapisany,
                                              const char* zamkniecie = "Anuluj", std::vector<int> przed = {},
                                              std::vector<int> po = {}) {
    std::vector<std::pair<int, int>> wynik;
    NaNastepnymOknie<TFmTRVPowtorzonePromocje>(script, [&wynik, zamkniecie, po, this](auto* d) {
      for (TList* l : {d->ListaZak, d->ListaSp})
        for (int i = 0; l && i < l->GetCount(); ++i) {
          auto* p = static_cast<TTRVPromocjaTowaru*>(l->Get(i));
          wynik.emplace_back(p->HarmId, p->TowId);
        }
      if (std::string(zamkniecie) == "OK") d->ZaznaczWszystkie(false, true);
      script.AnswerBox(IDYES);
      for (int o : po) script.AnswerBox(o);
      d->StatBar->FindButton(zamkniecie)->DoClick();
    });
    zapisany = Zapisz(f, przed);
    return wynik;
  }
};

TEST_F(PowtorzoneWZapisie, With255GoodsOtherGoodsAreSkippedAndGoingBackDropsNothing) {
  Polacz();
  baza->ExecSQL(
      "with recursive n(i) as (select 1000 union all select i + 1 from n where i < 1253) "
      "insert into Towar (TowId, Nazwa, Kod, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, Aktywny, "
      "Zmiana) select i, 'Towar ' || i, '59' || i, 1, 2, 2, 2, 2, 2300, 0, 1, 1 from n");
  Wpis(301, 1, "Promocja konkurencyjna", Moment(0, 0, 0), Moment(3, 0, 0));
  Cena(301, 120, 3.09, 2.89, 2.99, 3.49);
  Cena(301, 121, 6.99, 6.49, 6.59, 7.49);
  auto f = NowaPromocja(false, true, Moment(1, 8, 0), Moment(5, 8, 0));
  f->KolejnoscTowarow->Dodaj(120, -1);
  for (int i = 0; i < 254; ++i) f->KolejnoscTowarow->Dodaj(1000 + i, -1);
  ASSERT_EQ(f->KolejnoscTowarow->GetIlosc(), 255);
  bool zapisany = true;
  // Yes to the current sales prices for the goods without them.
  EXPECT_EQ(Znalezione(f.get(), zapisany, "Anuluj", {IDYES}), (std::vector<std::pair<int, int>>{{301, 120}}));
  EXPECT_FALSE(zapisany);
  EXPECT_EQ(Pytania().back(), "Pytanie");
  EXPECT_TRUE(f->GetWpisSprzedazy()->CzyTowarWpisany(120));
  EXPECT_EQ(f->KolejnoscTowarow->GetIlosc(), 255);
  EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "1");
}

TEST_F(PowtorzoneWZapisie, OtherPromotionsForOtherShopsAreNotReported) {
  Polacz();
  for (int id : {301, 302, 303}) Wpis(id, 1, "Promocja " + std::to_string(id), Moment(0, 0, 0), Moment(3, 0, 0));
  for (int id : {301, 302, 303}) Cena(id, 120, 3.09, 2.89, 2.99, 3.49);
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, 301, 'Sklepy1', '5;6'), "
                "(1021, 303, 'Sklepy1', '4;7')");
  auto f = NowaPromocja(false, true, Moment(1, 8, 0), Moment(5, 8, 0));
  TVelSetOfIntegers sklepy;
  sklepy.Add(3);
  sklepy.Add(4);
  f->GetWpisSprzedazy()->UstawSklepy(&sklepy);
  f->KolejnoscTowarow->Dodaj(120, -1);
  f->GetWpisSprzedazy()->DodajTowar(120, -1);
  bool zapisany = false;
  const auto znalezione = Znalezione(f.get(), zapisany, "OK", {}, {IDOK});
  EXPECT_EQ(znalezione, (std::vector<std::pair<int, int>>{{302, 120}, {303, 120}}));
  // "OK" with the goods marked: dropped from the sales entry and, sales alone in scope, from the grid;
  // the pair is then empty and new.
  EXPECT_FALSE(zapisany);
  EXPECT_FALSE(f->GetWpisSprzedazy()->CzyTowarWpisany(120));
  EXPECT_EQ(f->KolejnoscTowarow->GetIlosc(), 0);
  EXPECT_EQ(script.boxes.back().Caption, "Brak zmian cen");
}

TEST_F(PowtorzoneWZapisie, ProgramKindFiveComparesTheChosenShopsFlag) {
  Polacz(5);
  Wpis(301, 1, "Promocja sklepowa", Moment(0, 0, 0), Moment(3, 0, 0), -1, "N");
  Wpis(302, 1, "Promocja centralna", Moment(0, 0, 0), Moment(3, 0, 0));
  for (int id : {301, 302}) Cena(id, 120, 3.09, 2.89, 2.99, 3.49);
  auto f = NowaPromocja(false, true, Moment(1, 8, 0), Moment(5, 8, 0));
  f->KolejnoscTowarow->Dodaj(120, -1);
  f->GetWpisSprzedazy()->DodajTowar(120, -1);
  bool zapisany = true;
  EXPECT_EQ(Znalezione(f.get(), zapisany), (std::vector<std::pair<int, int>>{{302, 120}}));
  EXPECT_FALSE(zapisany);
}

}  // namespace

namespace {

// A deleted goods item the buffer missed at its refresh (an older change
// time) is found deleted in the database.
TEST_F(ZapisHarmonogramu, DeletedGoodsTheBufferLacksAreAskedAbout) {
  Polacz();
  wykazy->OdswiezBuforTowarow(false);
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
      "Aktywny, Zmiana) values "
      "(123, 'Ser żółty 150g', '5900820000123', '', 4.10, 5.99, 5.49, 5.69, 6.49, 500, 0, 0, 0.5)");
  Wpis(124, 0, "Nowe ceny nabiału", Moment(2, 0, 0), Moment(2, 0, 0), 7);
  Wpis(125, 2, "Nowe ceny nabiału", Moment(2, 0, 0), Moment(2, 0, 0), 7);
  Cena(124, 123, 5.79, 5.29, 5.49, 6.29);
  Cena(125, 123, 3.95);
  auto f = Formularz(124);
  Zakres(f.get(), true, true);
  EXPECT_FALSE(Zapisz(f.get(), {IDNO}));
  EXPECT_EQ(Pytania(), (std::vector<std::string>{"Towary usnięte"}));
}

TEST_F(ZapisHarmonogramu, DeletedGoodsAndEntriesForChosenShopsAreAskedAbout) {
  Polacz();
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 120;
  Wpis(124, 0, "Nowe ceny nabiału", Moment(2, 0, 0), Moment(2, 0, 0), 7, "N");
  Wpis(125, 2, "Nowe ceny nabiału", Moment(2, 0, 0), Moment(2, 0, 0), 7, "N");
  Cena(124, 120, 3.19, 2.99, 3.09, 3.59);
  Cena(125, 120, 2.05);
  Cena(124, 121, 7.49, 6.99, 7.19, 7.99);
  Cena(125, 121, 4.99);
  baza->ExecSQL("update Towar set Aktywny = 0 where TowId = 121");
  baza->ExecSQL("update Towar set CKU = 'C-120' where TowId = 120");
  auto f = Formularz(124);
  Zakres(f.get(), true, true);
  f->EdNazwa->SetFocus();
  EXPECT_FALSE(Zapisz(f.get(), {IDNO}));
  EXPECT_EQ(Pytania(), (std::vector<std::string>{"Towary usnięte"}));
  EXPECT_EQ(script.boxes[1].Text, "Na liście są towary usunięte. Czy na pewno zapisać wpis HZC ?");
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(f->GetActiveControl(), f->GrCeny);

  script.boxes.clear();
  EXPECT_FALSE(Zapisz(f.get(), {IDYES, IDNO}));
  EXPECT_EQ(Pytania(), (std::vector<std::string>{"Towary usnięte", "Nie wybrano sklepów"}));
  EXPECT_EQ(f->GetActiveControl(), f->EdSklepy);

  // Goods 121 has no CKU: both sides hold changes of a goods outside the head office's list.
  script.boxes.clear();
  EXPECT_TRUE(Zapisz(f.get(), {IDYES, IDYES, IDYES, IDYES}));
  EXPECT_EQ(Pytania(), (std::vector<std::string>{"Towary usnięte", "Nie wybrano sklepów", "Towary niecentralne",
                                                 "Towary niecentralne"}));
  EXPECT_EQ(script.boxes[3].Text,
            "Wpis harmonogramu narzucany na sklepy zawiera zmiany cen zakupu dla towarów niecentralnych.\r\n"
            "Zmiany cen tych towarów nie będą uwzględnione na sklepie.\r\nCzy na pewno zapisać ?");
  EXPECT_NE(script.boxes[4].Text.find("zmiany cen sprzedaży dla towarów niecentralnych"), std::string::npos);
}

// A head office's pair for chosen shops: a shop the shop list leaves out (an
// inactive one) stays chosen in both entries through a refresh and OK, and
// the save stores it for both.
TEST_F(ZapisHarmonogramu, AChosenShopTheShopListHidesStaysChosenInBothEntries) {
  Polacz();
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (1001, 'Sklep Kraków Rynek', 1), "
                "(1002, 'Sklep Tarnów', 0), (1003, 'Sklep Wieliczka', 1)");
  baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (1001, 1), (1002, 2), (1003, 3)");
  baza->ExecSQL("update Towar set CKU = 'C-120' where TowId = 120");
  Wpis(124, 0, "Nowe ceny nabiału", Moment(2, 0, 0), Moment(2, 0, 0), 7, "N");
  Wpis(125, 2, "Nowe ceny nabiału", Moment(2, 0, 0), Moment(2, 0, 0), 7, "N");
  Cena(124, 120, 3.19, 2.99, 3.09, 3.59);
  Cena(125, 120, 2.05);
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, 124, 'Sklepy0', '1001;1002'), "
                "(1021, 125, 'Sklepy0', '1001;1002')");
  auto f = Formularz(124);
  Zakres(f.get(), true, true);
  std::vector<int> widoczne;
  NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](auto* w) {
    for (w->Lista->Query->First(); !w->Lista->Query->GetEof(); w->Lista->Query->Next())
      widoczne.push_back(w->Lista->GetId());
    PressKey(w, VK_F8);
    PressKey(w, VK_F2);
  });
  f->SbSklepyClick(f->SbSklepy);
  EXPECT_EQ(widoczne, (std::vector<int>{1001, 1003}));
  EXPECT_EQ(f->SbSklepy->GetTag(), 1);
  for (TDmTRVHarmWpis* w : {f->GetWpisZakupu(), f->GetWpisSprzedazy()}) {
    TVelSetOfIntegers sklepy;
    w->PodajSklepy(&sklepy);
    EXPECT_EQ(sklepy.GetCount(), 2);
    EXPECT_TRUE(sklepy.Contains(1002));
  }
  EXPECT_TRUE(Zapisz(f.get()));
  EXPECT_EQ(Wartosc("select count(*) from Zasob where Tabela = 1021 and Id = 124"), "1");
  EXPECT_EQ(Wartosc("select Sciezka from Zasob where Tabela = 1021 and Id = 124"), "1001;1002");
  EXPECT_EQ(Wartosc("select count(*) from Zasob where Tabela = 1021 and Id = 125"), "1");
  EXPECT_EQ(Wartosc("select Sciezka from Zasob where Tabela = 1021 and Id = 125"), "1001;1002");
}

}  // namespace
