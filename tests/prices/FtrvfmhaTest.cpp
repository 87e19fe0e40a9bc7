// The price-schedule form on the screen: the pair of entries with their
// roles, caption and save; the header's status, shops and locks; the date
// rows at a fixed present moment; the scope boxes; and the price grid.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "contractors/Dtrvliko.h"
#include "goods/windows/Dtrvlitw.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/KlawiszNumeryczny.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/WyborWPolu.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Tuesday 12 May 2026, 10:20:30.

class FormularzHarmonogramu : public BazaWykazowTest {
protected:
  // The next list window: its rows counted into widoczne, then all marked
  // and picked.
  void WybierzWszystkie(int& widoczne) {
    // The handler has to be queued before the call that opens the list, because that call does not
    // return until the window closes. It keeps a reference to widoczne, so the caller's variable
    // must still be alive when the window appears. A failed ASSERT leaves this lambda alone; the
    // test itself runs on.
    script.OnModal([&widoczne](TCustomForm* okno) {
      auto* wykaz = dynamic_cast<TFmTRVWykazElementow*>(okno);
      ASSERT_NE(wykaz, nullptr);
      widoczne = wykaz->Lista->GetIlosc();
      PressKey(okno, VK_INSERT);  // mark all
      PressKey(okno, VK_F2);
    });
  }
  void SetUp() override {
    BazaWykazowTest::SetUp();
    // The order matters from here on: the clock is fixed and the goods are in the database before
    // UtworzWykazy builds the lists over them. A test that needs goods inserted later has to think
    // about the goods buffer, as the one with goods 126 does.
    BezUzytkownikaIBazyZSrodowiska();
    UstawZegar(10, 20, 30);
    TowaryHarmonogramu(*baza);
    // Goods 123 cost more than a thousand so that the grid has to group digits, and their Stawka
    // of 2300 is 23 %. The gross tests rely on both: 1967,00 gross divided by 1.23 is 1599.187
    // net.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
        "Aktywny, Zmiana) values "
        "(123, 'Ekspres do kawy Ciśnieniowy', '5900820000123', '', 1150.00, 1599.00, 1499.00, 1549.00, 1699.00, "
        "2300, 0, 1, 1)");
    UtworzWykazy();
    UstawieniaCenZwykle(wykazy.get());
  }
  void TearDown() override {
    // The clock set by UstawZegar is shared by the whole program; left in place it would freeze
    // the time for the tests that run after this one.
    SetClock(nullptr);
    BazaOknaTest::TearDown();
  }
  // The moment is worked out once and captured by value, so time stands still however long the
  // test takes. A TDateTime counts days, with the time as a fraction: 10:20:30 adds about 0.4309
  // to dzien. Calling it again replaces the earlier moment.
  static void UstawZegar(int h, int m, int s, TDateTime dzien = kDzis) {
    const TDateTime t = dzien + EncodeTime(h, m, s, 0);
    SetClock([t] { return t; });
  }
  // The tests write a setting before they open the form, so that the form is built and filled
  // under it.
  void Ustaw(int numer, int wartosc) { wykazy->GetParam(numer, true)->SetAsInteger(wartosc); }
  // A saved entry; polId pairs it with another.
  void Wpis(int id, int typ, const std::string& nazwa, int status, TDateTime od, TDateTime doDaty, int polId = -1,
            const std::string& opcje = "", int centrHarmId = -1) {
    // With polId left at -1 the entry has no partner; two entries given the same number, such as
    // 7, open together as one pair.
    WpisHarmonogramu(*baza, id, typ, nazwa, status, od, doDaty, polId, opcje, centrHarmId);
  }
  // A purchase entry has a single price and keeps it in det, with zeros in the other three places.
  // A sales entry uses all four. kolejnosc is the number from which the form works out the row
  // order.
  void Cena(int harmId, int towId, double det, double hurt, double dod, double noc, int kolejnosc) {
    CenaHarmonogramu(*baza, harmId, towId, det, hurt, dod, noc, kolejnosc);
  }
  // An id of -1 makes a new entry of type typNowego; for a saved id the type comes from the
  // database and typNowego has no effect. The form receives a bare pointer to the entry, so the
  // entry must outlive it: declare the entry first and the form second, and they are destroyed in
  // the right order.
  TDataModulePtr<TDmTRVHarmWpis> Element(int id, int typNowego = 1) {
    return ElementHarmonogramu(wykazy.get(), id, typNowego);
  }
  // The form as Edytuj makes it, filled and shown.
  std::unique_ptr<TFmTRVFormularzHarmWpisu> Formularz(TDmTRVHarmWpis* w) { return PokazFormularzHarmonogramu(w); }
  // The grid column of a section.
  static int Kolumna(TFmTRVFormularzHarmWpisu* f, const char* nazwa) {
    // Grid columns count the active sections alone, so hiding or showing one shifts those after
    // it. The number must be asked for again after each SetActive and not kept.
    return f->HdCeny->GetActiveIndexOfSection(f->HdCeny->SectionByName(nazwa)->GetIndex());
  }
  // The two texts of a cell differ: for a price of 1549 the display text is "1 549,00" and the
  // edit text "1549.00". Pass false for doWyswietlenia to get the second one.
  static std::string Komorka(TFmTRVFormularzHarmWpisu* f, const char* kolumna, int wiersz, bool doWyswietlenia = true) {
    AnsiString t;
    if (doWyswietlenia)
      f->GrCeny->DoGetText(Kolumna(f, kolumna), wiersz, t);
    else
      f->GrCeny->DoGetEditText(Kolumna(f, kolumna), wiersz, t);
    return t;
  }
  // A price typed into a cell and confirmed with Enter.
  static void Wpisz(TFmTRVFormularzHarmWpisu* f, const char* kolumna, int wiersz, const std::string& tekst) {
    // The cell must have the focus and the selection before its editor can take text. The text is
    // put straight into the in-place editor and HideEditorNoMove commits it, leaving the selection
    // on the same cell. An empty tekst clears the price.
    f->GrCeny->SetFocus();
    f->GrCeny->SetSelRow(wiersz);
    f->GrCeny->SetSelCol(Kolumna(f, kolumna));
    f->ZamknijEdytorBezRuchu();
    // If no editor is open, this ASSERT returns from the helper only and the calling test goes on,
    // so later failures in that test may merely follow from this one.
    ASSERT_TRUE(f->GrCeny->GetEditorMode());
    f->GrCeny->GetInplaceEditor()->SetText(tekst);
    f->GrCeny->HideEditorNoMove();
  }
  // The value comes back as text in the database's notation, so a price reads "2.05" here and
  // "2,05" in the grid.
  std::string Wartosc(const std::string& sql) { return PierwszaWartosc(*baza, sql); }

};

// ---------------------------------------------------------------- the pair

TEST_F(FormularzHarmonogramu, ANewSalesPromotionGetsAPurchasePromotionAndTheTypeSwitchesBoth) {
  auto w = Element(-1, 1);
  auto f = Formularz(w.get());
  EXPECT_TRUE(f->OtwartyWpisSprzedazy);
  EXPECT_EQ(f->GetWpisSprzedazy(), w.get());
  // The purchase type is the sales type plus two: a promotion is 1 and 3, a one-time change 0 and
  // 2. Picking item 0 in the type box below therefore has to turn the pair 1 and 3 into 0 and 2.
  EXPECT_EQ(f->GetWpisZakupu()->GetHarmTyp(), 3);
  EXPECT_EQ(f->GetCaption(), "Nowy wpis harmonogramu");
  EXPECT_EQ(f->PanStatus->GetCaption(), "planowana promocja");
  EXPECT_EQ(f->PanStatus->GetColor(), static_cast<TColor>(0x9FFFBF));

  WybierzWPolu(f.get(), f->CbTyp, 0);
  EXPECT_EQ(w->GetHarmTyp(), 0);
  EXPECT_EQ(f->GetWpisZakupu()->GetHarmTyp(), 2);
  EXPECT_EQ(f->PanStatus->GetCaption(), "planowana jednorazowa zmiana cen");
}

TEST_F(FormularzHarmonogramu, ASavedPurchaseEntryWithoutAPairKeepsItsRole) {
  Wpis(17, 2, "Nowe ceny zakupu nabiału", 0, Moment(3, 8, 0), Moment(3, 8, 0));
  Cena(17, 120, 2.05, 0, 0, 0, 0);
  auto w = Element(17);
  auto f = Formularz(w.get());
  EXPECT_FALSE(f->OtwartyWpisSprzedazy);
  EXPECT_EQ(f->GetWpisZakupu(), w.get());
  // The missing half is made as a new entry: its type is the sales counterpart of 2, which is 0,
  // and it takes over the name. The caption gives the purchase id first and the sales id second,
  // with a dash for a half that has no id yet.
  EXPECT_TRUE(f->GetWpisSprzedazy()->CzyNowy());
  EXPECT_EQ(f->GetWpisSprzedazy()->GetHarmTyp(), 0);
  EXPECT_EQ(f->GetWpisSprzedazy()->GetNazwa(), "Nowe ceny zakupu nabiału");
  EXPECT_EQ(f->GetCaption(), "Wpis harmonogramu [17 / -]");
  EXPECT_TRUE(f->CzyCenyZakupu());
  EXPECT_FALSE(f->CzyCenySprzedazy());
}

TEST_F(FormularzHarmonogramu, ASavedPairWithMarkedGoodsShowsBothIdsAndTheMarks) {
  ParaHarmonogramu(*baza, "Promocja wiosenna na nabiał");
  Cena(124, 120, 3.19, 2.99, 3.09, 3.59, 0);
  Cena(124, 121, 7.49, 6.99, 7.19, 7.99, 1);
  Cena(125, 122, 2.20, 0, 0, 0, 2);
  auto w = Element(124);
  auto f = Formularz(w.get());
  // Three goods and the closing row for adding more make four rows. The goods are spread over both
  // entries, and the grid merges them.
  ASSERT_EQ(f->GrCeny->GetRows(), 4);
  f->GrCeny->SetFocus();
  f->GrCeny->SetSelRow(0);
  // Each plus marks the current row and steps down, so three presses from row 0 mark the three
  // goods and end on the add row.
  for (int i = 0; i < 3; ++i) Numeryczny(f->GrCeny->GetHandle(), Qt::Key_Plus);
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 3);
  EXPECT_EQ(f->GetCaption(), "Wpis harmonogramu [125 / 124], zaznaczono towarów: 3");
  EXPECT_FALSE(f->GrCeny->GetEditorMode());
}

// The opened entry is a new sales promotion of type 1, yet the one row in the database afterwards
// has type 3: its purchase partner got the goods, and the opened entry was left out of the scope.
TEST_F(FormularzHarmonogramu, SavingANewPairWritesOnlyTheEntryThatGotGoods) {
  auto w = Element(-1, 1);
  // Edytuj runs the form modally, so what is to be done in it has to be queued before the call.
  // Edytuj returns true once OK has closed the form.
  NaNastepnymOknie<TFmTRVFormularzHarmWpisu>(script, [this](auto* f) {
    Wait(10);
    f->EdNazwa->SetText("Nowe ceny od dostawcy Mlekpol");
    f->ZmianaKontrolki(f->EdNazwa);
    Click(f->CbZakupu);
    // Goods added to the row order get a grid row only after OdswiezSiatke; without it there would
    // be no cell for the price typed next.
    f->KolejnoscTowarow->Dodaj(120, -1);
    f->OdswiezSiatke();
    Wpisz(f, "CenaZak", 0, "2,05");
    // Sales may be unticked here because purchases were ticked above; the box of a sole remaining
    // scope is locked. Setting a control from code is followed by ZmianaKontrolki, which carries
    // the new value into the entries.
    f->CbSprzedazy->SetChecked(false);
    f->ZmianaKontrolki(f->CbSprzedazy);
    // The answer is queued first because the question appears inside DoClick.
    script.AnswerBox(IDYES);
    f->StatBar->FindButton("OK")->DoClick();
  });
  EXPECT_TRUE(w->Edytuj());
  EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "1");
  EXPECT_EQ(Wartosc("select HarmTyp from HarmWpis"), "3");
  EXPECT_EQ(Wartosc("select Nazwa from HarmWpis"), "Nowe ceny od dostawcy Mlekpol");
  EXPECT_EQ(Wartosc("select CenaDet from HarmCeny where TowId = 120"), "2.05");
}

TEST_F(FormularzHarmonogramu, TheRowOrderTakesThePurchaseNumbersAndPutsTakenNumbersLast) {
  ParaHarmonogramu(*baza, "Tydzień śniadaniowy");
  Cena(125, 120, 2.05, 0, 0, 0, 1);
  Cena(125, 121, 4.99, 0, 0, 0, 0);
  Cena(124, 120, 3.19, 2.99, 3.09, 3.59, 5);
  Cena(124, 122, 3.99, 3.79, 3.89, 4.29, 1);
  auto w = Element(124);
  auto f = Formularz(w.get());
  // The purchase numbers go first: 121 has 0 and 120 has 1. The sales number 5 of goods 120 is
  // ignored, as they already have a row. Goods 122 ask for 1, which is taken, so they go last, to
  // row 2.
  ASSERT_EQ(f->KolejnoscTowarow->GetIlosc(), 3);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(0), 121);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(1), 120);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(2), 122);
  EXPECT_EQ(Komorka(f.get(), "Nazwa", 2), "Chleb żytni 500g");

  // The save, then the current prices for the goods that miss them on either side.
  for (int i = 0; i < 3; ++i) script.AnswerBox(IDYES);
  f->StatBar->FindButton("OK")->DoClick();
  // The save writes the rows as shown, not the old numbers, as K and the row: goods 120 change
  // from 5 to K1 in the sales entry, goods 122 from 1 to K2. Goods 121 had no sales price but keep
  // K0 on the purchase side.
  EXPECT_EQ(Wartosc("select Inne from HarmCeny where HarmId = 124 and TowId = 120"), "K1");
  EXPECT_EQ(Wartosc("select Inne from HarmCeny where HarmId = 124 and TowId = 122"), "K2");
  EXPECT_EQ(Wartosc("select Inne from HarmCeny where HarmId = 125 and TowId = 121"), "K0");
}

// ---------------------------------------------------------------- header: shops, locks, status

TEST_F(FormularzHarmonogramu, TheChosenShopsReadWithTheirPluralAndALongListIsCut) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 120;
  // The shops get ids from 1001 to 1115, enough for the longest case below, which chooses 112 of
  // them and needs a name for each.
  for (int i = 1; i <= 115; ++i) {
    const std::string id = std::to_string(1000 + i);
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values (" + id + ", 'Sklep nr " +
                  std::to_string(i) + " Kraków', 'S" + std::to_string(i) + "', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (" + id + ", " + std::to_string(i) + ")");
  }
  auto w = Element(-1, 1);
  // The shop field is shown for an entry meant for chosen shops; without this flag it would be
  // hidden.
  w->SetNarzucany(true);
  auto f = Formularz(w.get());
  EXPECT_TRUE(f->EdSklepy->GetVisible());
  EXPECT_EQ(f->EdSklepy->GetText(), "<nie wybrano ani jednego sklepu>");
  // The Polish plural depends on the last digits: 2 and 22 take "wybrane", but 12 and 112 end in a
  // number from 12 to 14 and take "wybranych", like 5. "wybrany" is for exactly 1.
  struct {
    int ile;
    const char* tekst;
  } przypadki[] = {{1, "1 wybrany: "},   {2, "2 wybrane: "},   {5, "5 wybranych: "},
                   {12, "12 wybranych: "}, {22, "22 wybrane: "}, {112, "112 wybranych: "}};
  for (const auto& p : przypadki) {
    TVelSetOfIntegers sklepy;
    for (int i = 1; i <= p.ile; ++i) sklepy.Add(1000 + i);
    w->UstawSklepy(&sklepy);
    const std::string tekst = f->TekstSklepow();
    EXPECT_EQ(tekst.substr(0, std::string(p.tekst).size()), p.tekst) << p.ile;
    if (p.ile == 2) {
      EXPECT_EQ(tekst, "2 wybrane: Sklep nr 1 Kraków, Sklep nr 2 Kraków");
    }
    if (p.ile == 112) {
      // Uncut, 112 names of this kind would take well over 2000 bytes, so the limit of 700 proves
      // a real cut. The count at the front still gives the full number chosen.
      EXPECT_EQ(tekst.substr(tekst.size() - 5), ", ...");
      EXPECT_LT(tekst.size(), 700u);
    }
  }
  TVelSetOfIntegers obce;
  obce.Add(1001);
  obce.Add(999);
  w->UstawSklepy(&obce);
  EXPECT_EQ(f->TekstSklepow(), "2 wybrane: ???, Sklep nr 1 Kraków");
}

TEST_F(FormularzHarmonogramu, AHeadOfficeEntryOpensReadOnlyInAChainShop) {
  // The chain has three shops, but CentralaSieci is not set, so the form runs as one of the shops
  // and not as the head office.
  wykazy->IloscSklepowWSieci = 3;
  Ustaw(220, 2);
  Wpis(30, 0, "Centralna zmiana cen pieczywa", 0, Moment(2, 6, 0), Moment(2, 6, 0), -1, "NB", 812);
  Cena(30, 122, 4.49, 4.19, 4.29, 4.99, 0);
  auto w = Element(30);
  auto f = Formularz(w.get());
  EXPECT_EQ(f->GetCaption(), "Centralny wpis harmonogramu [- / 30]");
  // The controls are of different classes, so they are gathered under their common base; the name
  // in the message tells which one was left enabled.
  for (TControl* c : std::vector<TControl*>{f->EdNazwa, f->CbTyp, f->DtpOdDaty, f->MEdOdGodz, f->CbZakladaBlokady,
                                            f->CbSprzedazy, f->CbZakupu})
    EXPECT_FALSE(c->GetEnabled()) << c->GetName();
  EXPECT_FALSE(f->StatBar->FindButton("OK")->GetEnabled());
  EXPECT_TRUE(f->CbZakladaBlokady->GetVisible());
  EXPECT_EQ(f->CbZakladaBlokady->GetItemIndex(), 1);
  CheckWindow(f.get(), "FormularzHarmWpisu_Centralny");
}

TEST_F(FormularzHarmonogramu, AFinishedSalesPartLeavesTheRunningPurchaseEndEditable) {
  // The pair is split in time: the sales half ended yesterday with status 2, while the purchase
  // half has status 1 and runs for five more days. The status panel speaks for the opened sales
  // half, yet the end date of the first row stays editable because it belongs to the purchase
  // half.
  Wpis(124, 1, "Promocja zimowa", 2, Moment(-10, 0, 0), Moment(-1, 23, 59), 7);
  Wpis(125, 3, "Promocja zimowa", 1, Moment(-10, 0, 0), Moment(5, 23, 59), 7);
  Cena(124, 120, 3.19, 2.99, 3.09, 3.59, 0);
  Cena(125, 120, 2.05, 0, 0, 0, 0);
  auto w = Element(124);
  auto f = Formularz(w.get());
  ASSERT_TRUE(f->CzyCenyZakupu() && f->CzyCenySprzedazy());
  EXPECT_EQ(f->PanStatus->GetCaption(), "promocja zakończona");
  EXPECT_TRUE(f->CzyEdycjaKonca());
  EXPECT_FALSE(f->CzyEdycjaKoncaSp());
  EXPECT_FALSE(f->CzyEdycjaPlanu());
  EXPECT_TRUE(f->DtpDoDaty->GetEnabled());
  EXPECT_FALSE(f->DtpDoDatySp->GetEnabled());
  EXPECT_FALSE(f->DtpOdDaty->GetEnabled());
  EXPECT_TRUE(f->StatBar->FindButton("OK")->GetEnabled());
  f->DtpDoDaty->SetDate(kDzis + 8);
  f->ZmianaKontrolki(f->DtpDoDaty);
  // The new day takes the closing time 23:59 and goes to the purchase entry alone.
  EXPECT_EQ(f->GetWpisZakupu()->GetWaznyDo(), Moment(8, 23, 59));
  // The tolerance is in days: 1e-6 is less than a tenth of a second, so a shift of even one minute
  // would fail.
  EXPECT_NEAR(w->GetWaznyDo(), Moment(-1, 23, 59), 1e-6);
}

// ---------------------------------------------------------------- dates

TEST_F(FormularzHarmonogramu, AOneTimeChangeShowsItsDateAloneAndAPromotionItsPeriod) {
  auto w = Element(-1, 0);
  auto f = Formularz(w.get());
  EXPECT_EQ(f->LblOd->GetCaption(), "Data i czas zmiany:");
  EXPECT_FALSE(f->DtpDoDaty->GetVisible());
  EXPECT_FALSE(f->MEdDoGodz->GetVisible());
  WybierzWPolu(f.get(), f->CbTyp, 1);
  EXPECT_EQ(f->LblOd->GetCaption(), "Okres promocji od:");
  EXPECT_TRUE(f->DtpDoDaty->GetVisible());
  EXPECT_TRUE(f->MEdDoMin->GetVisible());
}

TEST_F(FormularzHarmonogramu, PickedDaysGiveTheirTimes) {
  // baza is the value before the day is picked. A later day starts at midnight, whatever the old
  // hour. Today keeps the old hour if it is still ahead, as 18:00 is; 8:00 has passed at 10:20:30
  // and becomes the next full minute, 10:21. A past start also becomes 10:21, with a message. An
  // end goes to 23:59 of its day, or of today if that day is past, with no message.
  struct {
    const char* opis;
    bool od;
    TDateTime baza, dzien, wynik;
    bool komunikat;
  } przypadki[] = {
      {"start jutro", true, Moment(0, 8, 0), kDzis + 1, Moment(1, 0, 0), false},
      {"start dziś, 8:00", true, Moment(3, 8, 0), kDzis, Moment(0, 10, 21), false},
      {"start dziś, 18:00", true, Moment(3, 18, 0), kDzis, Moment(0, 18, 0), false},
      {"start tydzień temu", true, Moment(3, 8, 0), kDzis - 7, Moment(0, 10, 21), true},
      {"koniec za tydzień", false, Moment(3, 8, 0), kDzis + 7, Moment(7, 23, 59), false},
      {"koniec tydzień temu", false, Moment(3, 8, 0), kDzis - 7, Moment(0, 23, 59), false},
  };
  for (const auto& p : przypadki) {
    auto w = Element(-1, 1);
    // The edge not under test is placed so that the period stays in order: the end on day 20 when
    // the start moves, the start at noon today when the end moves.
    w->SetWaznyOd(p.od ? p.baza : Moment(0, 12, 0));
    w->SetWaznyDo(p.od ? Moment(20, 23, 59) : p.baza);
    auto f = Formularz(w.get());
    // Boxes are counted for each case separately, so those from the previous pass are dropped
    // first.
    script.boxes.clear();
    if (p.komunikat) script.AnswerBox(IDOK);
    TDateTimePicker* dtp = p.od ? f->DtpOdDaty : f->DtpDoDaty;
    dtp->SetDate(p.dzien);
    f->ZmianaKontrolki(dtp);
    EXPECT_EQ(p.od ? w->GetWaznyOd() : w->GetWaznyDo(), p.wynik) << p.opis;
    // A single period serves both entries here, so the hidden purchase entry has to get the same
    // moment.
    EXPECT_EQ(p.od ? f->GetWpisZakupu()->GetWaznyOd() : f->GetWpisZakupu()->GetWaznyDo(), p.wynik) << p.opis;
    ASSERT_EQ(script.boxes.size(), p.komunikat ? 1u : 0u) << p.opis;
    if (p.komunikat) {
      EXPECT_THAT(script.boxes[0],
                  Komunikat("Błędna data",
                            "Nie można ustawić daty początkowej w przeszłości.\nData zostanie ustawiona na aktualną."));
    }
  }
}

TEST_F(FormularzHarmonogramu, TypedHoursAndMinutesAreClampedAndKeptFromThePast) {
  // A new form is made for each case, so the table cannot hold the editors themselves; it holds
  // pointers to members, resolved against the current form below. Too large a value is cut to 23
  // or 59 and a letter changes nothing. At 14:35:10 a typed 9 is raised to the hour 14: with
  // minute 50 that gives 14:50, still ahead, but 14:20 has passed and becomes 14:36.
  struct {
    const char* opis;
    int h, m, s;        // the present moment, today
    TDateTime baza;     // the start
    TMEditor* TFmTRVFormularzHarmWpisu::*edytor;
    const char* tekst;
    TDateTime wynik;
  } przypadki[] = {
      {"30 w godzinie", 10, 20, 30, Moment(2, 7, 15), &TFmTRVFormularzHarmWpisu::MEdOdGodz, "30", Moment(2, 23, 15)},
      {"7 przy 07", 10, 20, 30, Moment(2, 7, 15), &TFmTRVFormularzHarmWpisu::MEdOdGodz, "7", Moment(2, 7, 15)},
      {"litera", 10, 20, 30, Moment(2, 7, 15), &TFmTRVFormularzHarmWpisu::MEdOdGodz, "x", Moment(2, 7, 15)},
      {"75 w minucie", 10, 20, 30, Moment(2, 7, 15), &TFmTRVFormularzHarmWpisu::MEdOdMin, "75", Moment(2, 7, 59)},
      {"9 dziś, minuta 20", 14, 35, 10, Moment(0, 16, 20), &TFmTRVFormularzHarmWpisu::MEdOdGodz, "9",
       Moment(0, 14, 36)},
      {"9 dziś, minuta 50", 14, 35, 10, Moment(0, 16, 50), &TFmTRVFormularzHarmWpisu::MEdOdGodz, "9",
       Moment(0, 14, 50)},
  };
  for (const auto& p : przypadki) {
    // The clock has to be right before the entry and the form are made, as three rows of the table
    // depend on another present moment than the one from SetUp.
    UstawZegar(p.h, p.m, p.s);
    auto w = Element(-1, 1);
    w->SetWaznyOd(p.baza);
    w->SetWaznyDo(Moment(20, 23, 59));
    auto f = Formularz(w.get());
    TMEditor* e = f.get()->*p.edytor;
    e->SetText(p.tekst);
    f->MEditorAcceptText(e, 0, 0, p.tekst, -1);
    EXPECT_EQ(w->GetWaznyOd(), p.wynik) << p.opis;
  }
}

TEST_F(FormularzHarmonogramu, TheHourEditorShowsTwoDigitsAndTheArrowsStopAtTheEnds) {
  auto w = Element(-1, 1);
  w->SetWaznyOd(Moment(2, 0, 59));
  w->SetWaznyDo(Moment(20, 7, 5));
  auto f = Formularz(w.get());
  AnsiString t;
  // The cell shows the hour in two digits, but editing starts from the bare number.
  f->MEdDoGodz->DoGetText(0, 0, t);
  EXPECT_EQ(t, "07");
  f->MEdDoGodz->DoGetEditText(0, 0, t);
  EXPECT_EQ(t, "7");
  // The flag true counts down and false counts up. Hour 0 does not wrap to 23, and minute 59
  // neither wraps to 0 nor carries into the hour; the last call shows that a step inside the range
  // does work.
  f->MEdCzasButtonClick(f->MEdOdGodz, true);
  EXPECT_EQ(w->GetWaznyOd(), Moment(2, 0, 59));
  f->MEdCzasButtonClick(f->MEdOdMin, false);
  EXPECT_EQ(w->GetWaznyOd(), Moment(2, 0, 59));
  f->MEdCzasButtonClick(f->MEdOdGodz, false);
  EXPECT_EQ(w->GetWaznyOd(), Moment(2, 1, 59));
  // ":" in an hour editor goes on to its minutes.
  f->MEdDoGodz->SetFocus();
  // The waits let the pending focus changes be handled before the key is sent and again before the
  // active control is read.
  Wait(10);
  PressKey(f->MEdDoGodz, 0, TShiftState(), ":");
  Wait(10);
  EXPECT_EQ(f->GetActiveControl(), f->MEdDoMin);
}

TEST_F(FormularzHarmonogramu, TheHourAndMinuteArrowsCountFromWhatIsTyped) {
  auto w = Element(-1, 1);
  w->SetWaznyOd(Moment(2, 9, 0));
  w->SetWaznyDo(Moment(20, 12, 30));
  auto f = Formularz(w.get());
  // The typed number differs from the stored one so that the starting point shows. Up from a typed
  // 7 gives 8:00, where the stored 9 would give 10:00; down from 40 gives 39, where the stored 30
  // would give 29.
  const struct {
    TMEditor* edytor;
    const char* tekst;
    WORD klawisz;
    bool poczatek;
    TDateTime wynik;
  } przypadki[] = {{f->MEdOdGodz, "7", VK_UP, true, Moment(2, 8, 0)},
                   {f->MEdDoMin, "40", VK_DOWN, false, Moment(20, 12, 39)}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    f->AktywujKontrolke(p.edytor);
    Application->ProcessMessages();
    // Three presses each way empty a field of two digits wherever the caret stands.
    for (int i = 0; i < 3; ++i) PressKey(f.get(), VK_BACK);
    for (int i = 0; i < 3; ++i) PressKey(f.get(), VK_DELETE);
    TypeText(f.get(), p.tekst);
    PressKey(f.get(), p.klawisz, {ssCtrl});
    EXPECT_EQ(p.poczatek ? w->GetWaznyOd() : w->GetWaznyDo(), p.wynik);
  }
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FormularzHarmonogramu, AStartMovedInTheLastMinuteOfADayLandsOnTheNextDay) {
  // Seconds are rounded up to the next full minute, which at 23:59:40 is 0:00 of the following
  // day, so the date must move too. The second call returns false because the start is now ahead
  // of the clock and nothing has to move.
  UstawZegar(23, 59, 40);
  auto w = Element(-1, 1);
  w->SetWaznyOd(Moment(0, 6, 0));
  auto f = Formularz(w.get());
  EXPECT_TRUE(f->PrzesunPoczatekNaTeraz(true));
  EXPECT_EQ(w->GetWaznyOd(), Moment(1, 0, 0));
  EXPECT_FALSE(f->PrzesunPoczatekNaTeraz(true));
}

TEST_F(FormularzHarmonogramu, TheFirstRowChangesBothEntriesUnlessTheSalesPeriodIsItsOwn) {
  auto w = Element(-1, 3);  // a new purchase promotion
  w->SetWaznyOd(Moment(2, 8, 0));
  w->SetWaznyDo(Moment(9, 23, 59));
  auto f = Formularz(w.get());
  ASSERT_TRUE(f->CzyCenyZakupu());
  ASSERT_FALSE(f->CzyCenySprzedazy());
  f->DtpOdDaty->SetDate(kDzis + 3);
  f->ZmianaKontrolki(f->DtpOdDaty);
  EXPECT_EQ(f->GetWpisZakupu()->GetWaznyOd(), Moment(3, 0, 0));
  // The sales entry is out of the scope but still follows the first row, so it has the right dates
  // if it is ticked later.
  EXPECT_EQ(f->GetWpisSprzedazy()->GetWaznyOd(), Moment(3, 0, 0));

  Click(f->CbSprzedazy);
  ASSERT_TRUE(f->CzyCenySprzedazy());
  // With both scopes ticked the panel grows from 153 to 177 to make room for the separate sales
  // period.
  EXPECT_EQ(f->PanOgolne->GetHeight(), 177);
  EXPECT_TRUE(f->CbOkresCenSp->GetChecked());
  EXPECT_TRUE(f->CbOkresCenSp->GetVisible());
  // Unticking the shared period frees the second row and cuts the link: the purchase start moves
  // on to day 4 while the sales start stays on day 3.
  f->CbOkresCenSp->SetChecked(false);
  f->ZmianaKontrolki(f->CbOkresCenSp);
  EXPECT_EQ(f->LblOd->GetCaption(), "Okres prom. cen zak. od:");
  EXPECT_TRUE(f->DtpOdDatySp->GetEnabled());
  f->DtpOdDaty->SetDate(kDzis + 4);
  f->ZmianaKontrolki(f->DtpOdDaty);
  EXPECT_EQ(f->GetWpisZakupu()->GetWaznyOd(), Moment(4, 0, 0));
  EXPECT_EQ(f->GetWpisSprzedazy()->GetWaznyOd(), Moment(3, 0, 0));
  CheckWindow(f.get(), "FormularzHarmWpisu_DwaOkresy");

  f->CbOkresCenSp->SetChecked(true);
  f->ZmianaKontrolki(f->CbOkresCenSp);
  // Ticking the box again copies the purchase period over the sales one, so the separate start on
  // day 3 is lost.
  EXPECT_EQ(f->GetWpisSprzedazy()->GetWaznyOd(), Moment(4, 0, 0));
  EXPECT_EQ(f->GetWpisSprzedazy()->GetWaznyDo(), Moment(9, 23, 59));
  EXPECT_FALSE(f->DtpOdDatySp->GetEnabled());
}

// ---------------------------------------------------------------- scope and shops

TEST_F(FormularzHarmonogramu, TheScopeFollowsTheContents) {
  {
    // The inner block closes this form and its entry before the saved pair is opened. With one
    // scope ticked its box is locked, so the last scope cannot be removed; the box shrinks to 16
    // and its caption is shown by a label instead.
    auto w = Element(-1, 1);
    auto f = Formularz(w.get());
    EXPECT_TRUE(f->CbSprzedazy->GetChecked());
    EXPECT_FALSE(f->CbZakupu->GetChecked());
    EXPECT_FALSE(f->CbSprzedazy->GetEnabled());
    EXPECT_EQ(f->CbSprzedazy->GetWidth(), 16);
    EXPECT_TRUE(f->LblSprzedazy->GetVisible());
    EXPECT_EQ(f->PanOgolne->GetHeight(), 153);
    EXPECT_TRUE(f->CbZakupu->GetEnabled());
  }
  ParaHarmonogramu(*baza, "Promocja dostawcy");
  // Goods are given to the purchase half alone, so that scope is ticked although the opened entry
  // 124 is the sales half. Ticking the second scope unlocks both boxes.
  Cena(125, 121, 4.99, 0, 0, 0, 0);
  auto w = Element(124);
  auto f = Formularz(w.get());
  EXPECT_TRUE(f->CbZakupu->GetChecked());
  EXPECT_FALSE(f->CbSprzedazy->GetChecked());
  Click(f->CbSprzedazy);
  EXPECT_TRUE(f->CbZakupu->GetEnabled());
  EXPECT_TRUE(f->CbSprzedazy->GetEnabled());
  EXPECT_EQ(f->CbZakupu->GetWidth(), 81);
  EXPECT_EQ(f->PanOgolne->GetHeight(), 177);
  EXPECT_TRUE(f->CbOkresCenSp->GetChecked());
}

TEST_F(FormularzHarmonogramu, TheShopButtonDoesNothingOutsideAHeadOfficeAndAnEmptyGroupKeepsTheShops) {
  auto w = Element(-1, 1);
  TVelSetOfIntegers sklepy;
  sklepy.Add(1001);
  w->UstawSklepy(&sklepy);
  auto f = Formularz(w.get());
  EXPECT_FALSE(f->KliknijPrzycisk(f->SbSklepy));
  EXPECT_EQ(f->SbSklepy->GetTag(), 0);
  EXPECT_TRUE(script.modalForms.empty());

  wykazy->CentralaModemowa = true;
  bool zapytano = false;
  // The hook is shared by the program, so the previous one is kept and put back at the end. This
  // one captures a local variable by reference and must not stay installed after the test. It
  // answers true with an empty list: a group was confirmed, but it has no shops.
  auto poprzedni = UstawWyborGrupySklepow([&zapytano](TDmTRVWDWykazy*, std::vector<int>& s) {
    zapytano = true;
    s.clear();
    return true;
  });
  f->DaneDoKontrolki(f->EdSklepy);
  EXPECT_TRUE(f->SbGrupaSklepow->GetVisible());
  f->SbGrupaSklepowClick(f->SbGrupaSklepow);
  EXPECT_TRUE(zapytano);
  TVelSetOfIntegers po;
  w->PodajSklepy(&po);
  // An empty group is not taken as a choice of no shops; shop 1001 remains.
  EXPECT_EQ(po.GetCount(), 1);
  UstawWyborGrupySklepow([](TDmTRVWDWykazy*, std::vector<int>& s) {
    s = {1002, 1003};
    return true;
  });
  f->SbGrupaSklepowClick(f->SbGrupaSklepow);
  // po still holds 1001 from the earlier read, so a count of 2 also shows that PodajSklepy
  // replaces the contents and does not add to them. The shops are read from the purchase entry
  // because a picked group goes to both halves.
  f->GetWpisZakupu()->PodajSklepy(&po);
  EXPECT_EQ(po.GetCount(), 2);
  EXPECT_TRUE(po.Contains(1003));
  UstawWyborGrupySklepow(poprzedni);
}

TEST_F(FormularzHarmonogramu, AtTheHeadOfficeTheShopsAreMarkedInTheShopListOrBrowsedReadOnly) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  for (int i = 1; i <= 3; ++i) {
    const std::string id = std::to_string(1000 + i);
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny) values (" + id + ", 'Sklep " +
                  std::vector<std::string>{"", "Kraków Rynek", "Tarnów", "Wieliczka"}[i] + "', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (" + id + ", " + std::to_string(i) + ")");
  }
  auto w = Element(-1, 0);
  auto f = Formularz(w.get());
  // A new head-office entry is for chosen shops.
  EXPECT_TRUE(f->EdSklepy->GetVisible());
  EXPECT_EQ(f->EdSklepy->GetText(), "<nie wybrano ani jednego sklepu>");
  EXPECT_TRUE(f->CbNarzucany->GetVisible());
  // Item 0 stands for an entry not limited to chosen shops; it hides the shop list and the price
  // lock, and the purchase half takes over the same choice.
  WybierzWPolu(f.get(), f->CbNarzucany, 0);
  EXPECT_FALSE(f->EdSklepy->GetVisible());
  EXPECT_FALSE(f->CbZakladaBlokady->GetVisible());
  EXPECT_FALSE(f->GetWpisZakupu()->GetNarzucany());
  WybierzWPolu(f.get(), f->CbNarzucany, 1);
  EXPECT_TRUE(f->EdSklepy->GetVisible());
  EXPECT_TRUE(f->GetWpisZakupu()->GetNarzucany());
  EXPECT_TRUE(f->CbZakladaBlokady->GetVisible());
  EXPECT_TRUE(f->CbZakladaBlokady->GetEnabled());
  int widoczne = -1;
  WybierzWszystkie(widoczne);
  bool dalej = false;
  // dalej starts as false, so finding it true shows that the call set it. The call opens the shop
  // list, for which the handler is already queued.
  f->EnterWKontrolce(f->EdSklepy, dalej, false);
  EXPECT_TRUE(dalej);
  EXPECT_EQ(widoczne, 3);
  EXPECT_EQ(f->SbSklepy->GetTag(), 1);
  EXPECT_EQ(f->EdSklepy->GetText(), "3 wybrane: Sklep Kraków Rynek, Sklep Tarnów, Sklep Wieliczka");
  TVelSetOfIntegers sklepy;
  f->GetWpisZakupu()->PodajSklepy(&sklepy);
  EXPECT_EQ(sklepy.GetCount(), 3);
  CheckWindow(f.get(), "FormularzHarmWpisu_Sklepy");

  // A running entry: the chosen shops are only browsed.
  Wpis(40, 0, "Podwyżka cen pieczywa", 1, Moment(-1, 6, 0), Moment(-1, 6, 0), -1, "N");
  // The chosen shops of a saved entry are kept apart from it, in Zasob under the entry's id, and
  // must be there before Element loads it. Shop 1002 is the one chosen.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1021, 40, 'Sklepy0', '1002')");
  auto w2 = Element(40);
  TVelSetOfIntegers wybrane;
  w2->PodajSklepy(&wybrane);
  auto f2 = Formularz(w2.get());
  EXPECT_FALSE(f2->CzyEdycjaPlanu());
  // In read-only browsing the list is narrowed to the chosen shops, so one row of the three is
  // expected. Escape leaves without a choice, and the button reports false.
  script.OnModal([&widoczne](TCustomForm* okno) {
    auto* wykaz = dynamic_cast<TFmTRVWykazElementow*>(okno);
    ASSERT_NE(wykaz, nullptr);
    widoczne = wykaz->Lista->GetIlosc();
    PressKey(okno, VK_ESCAPE);
  });
  EXPECT_FALSE(f2->KliknijPrzycisk(f2->SbSklepy));
  ASSERT_EQ(wybrane.GetCount(), 1);
  EXPECT_EQ(widoczne, 1);
  // The list refers to the chosen ids by pointer while the window is open; the pointer has to be
  // cleared afterwards so that it does not reach the next use.
  EXPECT_EQ(f2->ListaSklepow->WybraneIdy, nullptr);
}

TEST_F(FormularzHarmonogramu, TheDefaultPriceLockIsGivenToANewEntryOnce) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  // Setting 287 is the default lock. Both values are tried because with 0 alone a form that
  // ignored the setting could pass. The user then picks the opposite, and a refresh that applied
  // the default again would undo it.
  for (int domyslna : {0, 1}) {
    Ustaw(287, domyslna);
    auto w = Element(-1, 0);
    auto f = Formularz(w.get());
    EXPECT_EQ(w->GetBlokadaCen(), domyslna == 1) << domyslna;
    EXPECT_EQ(f->GetWpisZakupu()->GetBlokadaCen(), domyslna == 1) << domyslna;
    EXPECT_EQ(f->CbZakladaBlokady->GetItemIndex(), domyslna) << domyslna;
    // The user's choice stays through a refresh.
    WybierzWPolu(f.get(), f->CbZakladaBlokady, 1 - domyslna);
    f->OdswiezKontrolki();
    EXPECT_EQ(f->CbZakladaBlokady->GetItemIndex(), 1 - domyslna) << domyslna;
    EXPECT_EQ(f->GetWpisZakupu()->GetBlokadaCen(), domyslna == 0) << domyslna;
  }
}

// ---------------------------------------------------------------- the grid

class SiatkaCen : public FormularzHarmonogramu {
protected:
  // The four goods are split so that none is in both entries: 120 and 122 have a purchase price,
  // 121 and 123 sales prices. Their numbers run from 0 to 3 without clashes, so the rows are 120,
  // 121, 123, 122 and the add row is 4.
  void SetUp() override {
    FormularzHarmonogramu::SetUp();
    ParaHarmonogramu(*baza, "Promocja majowa");
    Cena(125, 120, 2.05, 0, 0, 0, 0);
    Cena(124, 121, 7.49, 6.99, 7.19, 7.99, 1);
    Cena(124, 123, 1549.00, 1449.00, 1499.00, 1649.00, 2);
    Cena(125, 122, 2.30, 0, 0, 0, 3);
  }
  // A second call replaces the entry, so the form from the first call must be gone by then; the
  // tests that open twice keep each form in its own block. EXPECT is used because ASSERT cannot
  // stand in a function that returns a value.
  std::unique_ptr<TFmTRVFormularzHarmWpisu> Otworz() {
    element = Element(124);
    auto f = Formularz(element.get());
    EXPECT_TRUE(f->CzyCenyZakupu() && f->CzyCenySprzedazy());
    return f;
  }
  TDataModulePtr<TDmTRVHarmWpis> element;
};

TEST_F(SiatkaCen, TheGridShowsBothEntriesAndTheAddRow) {
  auto f = Otworz();
  ASSERT_EQ(f->GrCeny->GetRows(), 5);
  EXPECT_EQ(Komorka(f.get(), "Nazwa", 0), "Mleko łaciate 3,2% 1l");
  EXPECT_EQ(Komorka(f.get(), "CenaZak", 0), "2,05");
  // Goods with a purchase price alone show an empty sales price, not zero; the current price still
  // appears in its own column.
  EXPECT_EQ(Komorka(f.get(), "CenaDet", 0), "");
  EXPECT_EQ(Komorka(f.get(), "AktDet", 0), "3,49");
  EXPECT_EQ(Komorka(f.get(), "CenaHurt", 1), "6,99");
  EXPECT_EQ(Komorka(f.get(), "Nazwa", 4), "<dodaj towary>");
  CheckWindow(f.get(), "FormularzHarmWpisu");
}

TEST_F(SiatkaCen, EditTextsOfPricesHaveNoThousandGroupsSoAConfirmedPriceStays) {
  auto f = Otworz();
  f->HdCeny->SectionByName("MarzaDet")->SetActive(true);
  EXPECT_EQ(Komorka(f.get(), "CenaDet", 2), "1 549,00");
  EXPECT_EQ(Komorka(f.get(), "CenaDet", 2, false), "1549.00");
  EXPECT_EQ(Komorka(f.get(), "AktZak", 2), "1 150,00");
  EXPECT_EQ(Komorka(f.get(), "AktZak", 2, false), "1150.00");
  // The grouped text is not a price the reader takes.
  EXPECT_THROW(CenaZTekstu(Komorka(f.get(), "CenaDet", 2)), ETRVWDError);
  // Opening a cell and confirming it unchanged is imitated by typing its own edit text back. If
  // the edit text were grouped, the reader would reject it, as the line above shows.
  Wpisz(f.get(), "CenaDet", 2, Komorka(f.get(), "CenaDet", 2, false));
  Extended cena = 0;
  element->PodajCene(123, 1, cena);
  EXPECT_EQ(cena, 1549.0L);
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(SiatkaCen, ClearingOnePriceTakesTheGoodsOutOfTheSalesEntry) {
  auto f = Otworz();
  // The sales entry keeps goods with all four prices or not at all. Clearing the wholesale price
  // therefore removes the other three as well, and the row survives because of its purchase price.
  for (const char* k : {"CenaDet", "CenaHurt", "CenaDod", "CenaNoc"}) Wpisz(f.get(), k, 0, "3,09");
  EXPECT_TRUE(element->CzyTowarWpisany(120));
  Wpisz(f.get(), "CenaHurt", 0, "");
  EXPECT_FALSE(element->CzyTowarWpisany(120));
  EXPECT_EQ(f->GrCeny->GetRows(), 5);
  EXPECT_EQ(Komorka(f.get(), "CenaDet", 0), "");
  EXPECT_EQ(Komorka(f.get(), "CenaZak", 0), "2,05");
}

TEST_F(SiatkaCen, ARetailPriceBringsTheCurrentOtherPrices) {
  auto f = Otworz();
  Wpisz(f.get(), "CenaDet", 0, "3,19");
  Extended det, hurt, dod, noc;
  ASSERT_TRUE(element->PodajCeny(120, det, hurt, dod, noc));
  // The suffix L keeps the expected values in long double; a plain 3.19 is a slightly different
  // number where long double is wider, and an exact comparison would fail.
  EXPECT_EQ(det, 3.19L);
  EXPECT_EQ(hurt, 3.29L);
  EXPECT_EQ(dod, 3.39L);
  EXPECT_EQ(noc, 3.99L);
}

TEST_F(SiatkaCen, GrossPricesAreTypedGrossAndStoredNet) {
  // Setting 0 switches the form to gross prices. 1967,00 / 1.23 is stored as 1599.187, rounded to
  // three places. Goods 120 are at 5 %: 3,15 / 1.05 is 3.00, and the current net 3.49 is shown as
  // 3.49 x 1.05 = 3,66.
  Ustaw(0, 1);
  auto f = Otworz();
  Wpisz(f.get(), "CenaDet", 2, "1967,00");
  Extended cena = 0;
  element->PodajCene(123, 1, cena);
  EXPECT_NEAR(static_cast<double>(cena), 1599.187, 1e-6);
  EXPECT_EQ(Komorka(f.get(), "CenaDet", 2), "1 967,00");
  Wpisz(f.get(), "CenaHurt", 0, "3,15");
  element->PodajCene(120, 2, cena);
  EXPECT_NEAR(static_cast<double>(cena), 3.0, 1e-9);
  EXPECT_EQ(Komorka(f.get(), "CenaHurt", 0), "3,15");
  EXPECT_EQ(Komorka(f.get(), "AktDet", 0), "3,66");
}

// A gross price typed for goods the buffer missed at its refresh (an older
// change time) is stored net at the goods' rate in the database, not at 0 %.
TEST_F(SiatkaCen, AGrossPriceOfGoodsTheBufferLacksIsStoredNetAtTheirRate) {
  Ustaw(0, 1);
  // The buffer is filled before the goods exist, and their change time of 0.5 is older than the 1
  // it has already seen, so a later refresh by change time passes them over. At 23 % the typed
  // 12,30 is 10.00 net; at 0 % it would stay 12.30.
  wykazy->OdswiezBuforTowarow(false);
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
      "Aktywny, Zmiana) values "
      "(126, 'Ser żółty 150g', '5900820000126', '', 4.10, 5.99, 5.49, 5.69, 6.49, 2300, 0, 1, 0.5)");
  Cena(124, 126, 5.79, 5.29, 5.49, 6.29, 4);
  auto f = Otworz();
  ASSERT_EQ(f->GrCeny->GetRows(), 6);
  Wpisz(f.get(), "CenaDet", 4, "12,30");
  Extended cena = 0;
  element->PodajCene(126, 1, cena);
  EXPECT_NEAR(static_cast<double>(cena), 10.0, 1e-9);
}

TEST_F(SiatkaCen, MarginsAndDiscountsOfTheNewPrices) {
  // Both texts come from the retail price 7,49 and the wholesale price 6,99. The discount is 0,50
  // / 7,49 = 6,68 %, and the margin is -0,50 / 6,99 = -7,15 %. The setting is written before the
  // form opens because it also decides the column title.
  struct {
    int ustawienie4;
    const char* tytul;
    const char* rabat;
  } przypadki[] = {{0, "Rabat hurt.", "6,68"}, {1, "Marża hurt.", "-7,15"}};
  for (const auto& p : przypadki) {
    Ustaw(4, p.ustawienie4);
    auto f = Otworz();
    f->HdCeny->SectionByName("MarzaDet")->SetActive(true);
    f->HdCeny->SectionByName("RabatHurt")->SetActive(true);
    EXPECT_EQ(f->HdCeny->SectionByName("RabatHurt")->GetTitle(), p.tytul);
    EXPECT_EQ(Komorka(f.get(), "RabatHurt", 1), p.rabat);
    EXPECT_EQ(Komorka(f.get(), "MarzaDet", 1), "31,91");
    // A retail price of zero leaves nothing to divide by, so the margin is empty. The typed zero
    // is not saved, and the next pass loads the entry afresh.
    Wpisz(f.get(), "CenaDet", 1, "0");
    EXPECT_EQ(Komorka(f.get(), "MarzaDet", 1), "");
  }
}

TEST_F(SiatkaCen, EnterOnTheNameOpensTheFirstPriceEditorWhenOneIsShown) {
  auto f = Otworz();
  f->GrCeny->SetFocus();
  f->GrCeny->SetSelRow(1);
  f->GrCeny->SetSelCol(0);
  Wait(10);
  PressKey(f.get(), VK_RETURN);
  EXPECT_TRUE(f->GrCeny->GetEditorMode());
  EXPECT_EQ(f->GrCeny->GetSelCol(), Kolumna(f.get(), "CenaZak"));
  f->GrCeny->HideEditorNoMove();

  // With the five price columns hidden Enter has nowhere to go: the selection stays on the name
  // and the focus on the grid.
  for (const char* s : {"CenaZak", "CenaDet", "CenaHurt", "CenaDod", "CenaNoc"})
    f->HdCeny->SectionByName(s)->SetActive(false);
  f->GrCeny->SetSelCol(0);
  PressKey(f.get(), VK_RETURN);
  EXPECT_FALSE(f->GrCeny->GetEditorMode());
  EXPECT_EQ(f->GrCeny->GetSelCol(), 0);
  EXPECT_EQ(f->GetActiveControl(), f->GrCeny);
}

TEST_F(SiatkaCen, MarkingAndMovingKeys) {
  auto f = Otworz();
  f->GrCeny->SetFocus();
  // Shift+Down on the last goods row moves nothing.
  f->GrCeny->SetSelRow(3);
  // Row 3 holds the last goods and row 4 is the add row, which must stay at the bottom, so no swap
  // takes place.
  PressKey(f->GrCeny, VK_DOWN, TShiftState{ssShift});
  EXPECT_EQ(f->GrCeny->GetSelRow(), 3);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(3), 122);
  // Shift+Up swaps with the row above.
  PressKey(f->GrCeny, VK_UP, TShiftState{ssShift});
  EXPECT_EQ(f->GrCeny->GetSelRow(), 2);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(2), 122);
  // Numeric-pad + on the add row marks nothing and stays.
  f->GrCeny->SetSelRow(4);
  Numeryczny(f->GrCeny->GetHandle(), Qt::Key_Plus);
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 0);
  EXPECT_EQ(f->GrCeny->GetSelRow(), 4);
  // On a price cell of a goods row it marks and moves down, no editor opens.
  f->GrCeny->SetSelRow(0);
  f->GrCeny->SetSelCol(Kolumna(f.get(), "CenaDet"));
  Numeryczny(f->GrCeny->GetHandle(), Qt::Key_Plus);
  EXPECT_TRUE(f->ZaznaczoneTowary->Contains(120));
  EXPECT_EQ(f->GrCeny->GetSelRow(), 1);
  EXPECT_FALSE(f->GrCeny->GetEditorMode());
  // The asterisk inverts the marks: with 120 marked out of four goods, the other three become
  // marked and 120 does not. Shift with minus then clears them all.
  Numeryczny(f->GrCeny->GetHandle(), Qt::Key_Asterisk);
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 3);
  EXPECT_FALSE(f->ZaznaczoneTowary->Contains(120));
  Numeryczny(f->GrCeny->GetHandle(), Qt::Key_Minus, Qt::ShiftModifier);
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 0);
  EXPECT_FALSE(f->GrCeny->GetEditorMode());
}

TEST_F(SiatkaCen, ClickingThePurchasePriceTitleSortsAscendingEveryTime) {
  auto f = Otworz();
  // The prices are now 2,05 for 120, 5,10 for 121, 0,50 for 123 and 2,30 for 122, which gives 123,
  // 120, 122, 121. The second pass must give the same order, since another click does not reverse
  // it.
  Wpisz(f.get(), "CenaZak", 1, "5,10");
  Wpisz(f.get(), "CenaZak", 2, "0,50");
  TMSection* s = f->HdCeny->SectionByName("CenaZak");
  for (int i = 0; i < 2; ++i) {
    f->HdCenySectionClick(f->HdCeny, s, mbLeft, TShiftState());
    std::vector<int> kolejnosc;
    for (int r = 0; r < f->KolejnoscTowarow->GetIlosc(); ++r) kolejnosc.push_back(f->KolejnoscTowarow->GetTowId(r));
    EXPECT_EQ(kolejnosc, (std::vector<int>{123, 120, 122, 121})) << i;
  }
}

TEST_F(SiatkaCen, EnterOnTheAddRowAddsTheGoodsPickedFromTheGoodsListAndMarksThem) {
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, CenaEw, CenaDet, Stawka, TypTowaru, Aktywny, Zmiana) values "
                "(130, 'Jogurt naturalny 400g', '5900820000130', 1.60, 2.79, 500, 0, 1, 1)");
  auto f = Otworz();
  int widoczne = -1;
  WybierzWszystkie(widoczne);
  f->GrCeny->SetFocus();
  f->GrCeny->SetSelRow(4);
  f->GrCeny->SetSelCol(0);
  // dalej starts as true so that the false below is known to come from the call; the focus is to
  // stay in the grid after adding.
  bool dalej = true;
  f->EnterWKontrolce(f->GrCeny, dalej, false);
  EXPECT_FALSE(dalej);
  // The goods already in the grid are left out of the list.
  EXPECT_EQ(widoczne, 1);
  ASSERT_EQ(f->KolejnoscTowarow->GetIlosc(), 5);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(4), 130);
  EXPECT_EQ(f->GrCeny->GetRows(), 6);
  EXPECT_EQ(f->GetCaption(), "Wpis harmonogramu [125 / 124], zaznaczono towarów: 1");
  // The list gets the excluded goods by pointer for the time of the choice, and it must be
  // released once the window has closed.
  EXPECT_EQ(f->GetListaTowarow()->TowaryWykluczone, nullptr);
  // Only a typed price brings it into an entry.
  EXPECT_FALSE(element->CzyTowarWpisany(130));
}

TEST_F(SiatkaCen, ColoursAndPicturesOfTheRows) {
  baza->ExecSQL("update Towar set Aktywny = 0 where TowId = 121");
  auto f = Otworz();
  // The handler changes the colours passed in and leaves alone those it has no rule for, so bg is
  // reset before each call. A TColor has blue in the high byte: 0xCFFFFF is a light yellow.
  TColor bg = clWindow, fg = clWindowText;
  f->GrCenyGetColors(f->GrCeny, 0, 4, bg, fg, false);
  EXPECT_EQ(fg, static_cast<TColor>(0x008000));
  bg = clWindow;
  f->GrCenyGetColors(f->GrCeny, Kolumna(f.get(), "Kod"), 0, bg, fg, false);
  EXPECT_EQ(bg, static_cast<TColor>(0xCFFFFF));
  bg = clWindow;
  f->GrCenyGetColors(f->GrCeny, Kolumna(f.get(), "CenaDet"), 0, bg, fg, false);
  EXPECT_EQ(bg, clWindow);
  // Row 1 holds goods 121, made inactive above, and it is the one with mask 0. The add row has no
  // picture, given as -1; the variables start at 0 so that an untouched one would show.
  struct {
    int wiersz, obraz, maska;
  } przypadki[] = {{0, 5, -1}, {1, 5, 0}, {3, 6, -1}, {4, -1, -1}};
  for (const auto& p : przypadki) {
    int sp = 0, sm = 0, pic = 0, mask = 0;
    f->GrCenyGetImages(f->GrCeny, p.wiersz, sp, sm, pic, mask, false);
    EXPECT_EQ(pic, p.obraz) << p.wiersz;
    EXPECT_EQ(mask, p.maska) << p.wiersz;
  }
}

TEST_F(SiatkaCen, TheColumnLayoutIsKeptPerUser) {
  {
    // One column is switched on and another off, so both directions are checked. The first form is
    // closed before the second opens with a newly loaded entry, so the layout can come only from
    // the saved settings.
    auto f = Otworz();
    f->HdCeny->SectionByName("CKU")->SetActive(true);
    f->HdCeny->SectionByName("CenaNoc")->SetActive(false);
    f->ZapiszUstawienia();
  }
  auto f = Otworz();
  f->WczytajUstawienia();
  EXPECT_TRUE(f->HdCeny->SectionByName("CKU")->GetActive());
  EXPECT_FALSE(f->HdCeny->SectionByName("CenaNoc")->GetActive());
}

}  // namespace

namespace {

TEST_F(FormularzHarmonogramu, SaveOnlyStaysOnTheWrittenEntryAndAFailedSaveKeepsThePairNew) {
  auto w = Element(-1, 1);
  auto f = Formularz(w.get());
  f->EdNazwa->SetText("Promocja na mleko");
  f->ZmianaKontrolki(f->EdNazwa);
  Click(f->CbZakupu);
  f->KolejnoscTowarow->Dodaj(120, -1);
  f->OdswiezSiatke();
  Wpisz(f.get(), "CenaZak", 0, "2,05");
  Wpisz(f.get(), "CenaDet", 0, "3,19");
  // The sales entry's insert fails: nothing is written and both entries stay new.
  baza->ExecSQLSkrypt("create trigger NieWolno before insert on HarmWpis when new.HarmTyp = 1 "
                "begin select raise(abort, 'zablokowane'); end");
  script.AnswerBox(IDYES);
  // The button's state is brought up to date first, because the prices were put in from code.
  f->UstawStan();
  ASSERT_TRUE(f->StatBar->FindButton("Zastosuj")->GetEnabled());
  // The trigger stops type 1 only, so the purchase half of type 3 could be inserted by itself. A
  // count of 0 shows that both halves are written together or not at all, and neither keeps an id
  // from the failed attempt.
  EXPECT_ANY_THROW(f->StatBar->FindButton("Zastosuj")->DoClick());
  // The errors gathered by the failed save are thrown away here, so that the later check for none
  // covers the second save alone.
  TakeExceptions();
  EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "0");
  EXPECT_TRUE(f->GetWpisZakupu()->CzyNowy());
  EXPECT_TRUE(w->CzyNowy());
  // Without the sales prices only the purchase entry is written, and the form stays on it.
  baza->ExecSQL("drop trigger NieWolno");
  Wpisz(f.get(), "CenaDet", 0, "");
  f->CbSprzedazy->SetChecked(false);
  f->ZmianaKontrolki(f->CbSprzedazy);
  // The first answer was used up by the failed attempt; this save asks again.
  script.AnswerBox(IDYES);
  f->StatBar->FindButton("Zastosuj")->DoClick();
  EXPECT_TRUE(TakeExceptions().empty());
  EXPECT_EQ(Wartosc("select count(*) from HarmWpis"), "1");
  // The id is read back and not assumed, since the database gives it. The caption must show it in
  // the purchase place, with a dash for the sales half that was not written.
  const std::string id = Wartosc("select HarmId from HarmWpis");
  EXPECT_EQ(f->GetCaption(), "Wpis harmonogramu [" + id + " / -]");
  EXPECT_EQ(Komorka(f.get(), "CenaZak", 0), "2,05");
}

}  // namespace
