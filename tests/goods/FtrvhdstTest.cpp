// The delivery history of a goods item on a database built from schema/:
// the period (setting 40, never before the latest opening balance), what is
// left of each delivery, returns, the header's sort and gross sale prices,
// and a stop in the progress window.
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvpoz.h"
#include "framework/Utrvipcw.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Ftrvhdst.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Each test writes its documents into the database first, then has the history window opened and
// reads the displayed texts back from the grid, so a check covers selection, order and number
// format together. All checks on the window run in a callback while it is open, because the call
// that shows it returns only after it has closed. The stop test is the exception: it calls
// PokazHistorieDostaw itself and expects that window never to appear. The constant has to agree
// with the literal 7 that the fixture's SQL uses for the goods item.
constexpr int kTowId = 7;

// SetUp leaves a common baseline: one item, one warehouse, two suppliers, stock 10 and a period of
// 30 days. A test therefore states only what differs from it.
class HistoriaDostaw : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    // The expected texts, such as "6,000" and "2,60", hold only with a decimal comma, so the
    // separators are fixed before any window formats a number.
    UstawSystemoweSeparatory(U' ', U',');
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, TypTowaru) values (7, 'Mąka pszenna typ 650 1 kg', "
                  "'5900012000017', 0)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny')");
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa) values (1, 'Młyn Zbożowy Wąsosz Sp. z o.o.'),"
                  " (2, 'Hurtownia Spożywcza Żak')");
    Stan(10);
    // The period of 30 days is what the caption check and the delivery 31 days ago rely on.
    // Setting 0 at 0 shows sale prices net; the gross test switches it to 1.
    Ustaw(40, 30);
    Ustaw(0, 0);
  }
  void TearDown() override {
    // The goods module was created on wykazy, so it is released before the base class tears its
    // part down.
    towar.reset();
    UstawSystemoweSeparatory(0, 0);
    StockUiTest::TearDown();
  }
  void Ustaw(int nr, int wartosc) { wykazy->GetParam(nr, true)->SetAsInteger(wartosc); }
  // Replaces the stock instead of adding to it: the old rows go first, so a test may call this
  // again after SetUp and still leave a single row.
  void Stan(double stan) {
    baza->ExecSQL("delete from Istw");
    baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (7, 1, " + std::to_string(stan) + ")");
  }
  // One document of one line of the goods, dniTemu days ago.
  void Dokument(int dokId, int dniTemu, int kolejny, const std::string& nr, int typDok, int typPoz, double plus,
                double minus, double cena, double cenaDet, int stawka, int kontrId) {
    // A date is stored as a count of days, so subtracting dniTemu moves the document back by whole
    // days from today.
    const std::string data = std::to_string(static_cast<double>(Date()) - dniTemu);
    // Documents are always stored as active; a test that needs a cancelled one updates Aktywny
    // afterwards.
    baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) values (" +
                  std::to_string(dokId) + ", " + std::to_string(typDok) + ", 1, " + data + ", " +
                  std::to_string(kolejny) + ", '" + nr + "', 1)");
    // The rate is in hundredths of a percent: 500 is 5 % and 2300 is 23 %.
    baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                  " CenaDet, Stawka) values (" +
                  std::to_string(dokId) + ", 1, 1, 7, " + std::to_string(typPoz) + ", " + std::to_string(plus) +
                  ", " + std::to_string(minus) + ", " + std::to_string(cena) + ", " + std::to_string(cenaDet) +
                  ", " + std::to_string(stawka) + ")");
    // With kontrId 0 the document gets no counterparty row at all.
    if (kontrId > 0)
      baza->ExecSQL("insert into DokKontr (DokId, KontrId) values (" + std::to_string(dokId) + ", " +
                    std::to_string(kontrId) + ")");
  }
  // A delivery is document type 2 with line type 1 and only a plus quantity. Among deliveries of
  // one day kolejny decides the order, the higher one counting as newer.
  void Dostawa(int dokId, int dniTemu, const std::string& nr, double ilosc, double cena = 2.5, double cenaDet = 3.2,
               int stawka = 500, int kolejny = 1, int kontrId = 1) {
    Dokument(dokId, dniTemu, kolejny, nr, 2, 1, ilosc, 0, cena, cenaDet, stawka, kontrId);
  }

  // The texts of the grid, row by row, in the header's order.
  struct Okno {
    std::string tytul;
    std::string towar;
    std::vector<std::vector<std::string>> wiersze;
  };
  // Reads through the grid's own text callback, so the result has the current sort order and the
  // displayed format. The columns are date, number, invoice, quantity, what is left, purchase
  // price, sale price and supplier, numbered from 0.
  static std::vector<std::vector<std::string>> Wiersze(TFmTRVHistoriaDostaw* h) {
    std::vector<std::vector<std::string>> wynik;
    for (int r = 0; r < h->GrHistoria->GetRowCount(); ++r) {
      std::vector<std::string> w;
      for (int c = 0; c < 8; ++c) {
        AnsiString t;
        h->GrHistoria->DoGetText(c, r, t);
        w.push_back(t);
      }
      wynik.push_back(w);
    }
    return wynik;
  }
  // Reads the whole grid again at each call, so it may be used before and after a header click to
  // compare orders.
  static std::vector<std::string> Kolumna(TFmTRVHistoriaDostaw* h, int c) {
    std::vector<std::string> k;
    for (const auto& w : Wiersze(h)) k.push_back(w[c]);
    return k;
  }
  // Opens the history; w runs on the shown window, then "Powrot" closes it.
  bool Pokaz(std::function<void(TFmTRVHistoriaDostaw*)> w) {
    // Kept in the fixture and not in a local, so it outlives the window; each call replaces the
    // previous module.
    towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    towar->Wczytaj(kTowId);
    // Stays false when no history window opens. Without this result the checks in the callback
    // would be skipped and the test would still pass.
    bool pokazane = false;
    // The callback has to be registered before the history is asked for, since the window runs
    // inside that call.
    NaNastepnymOknie<TFmTRVHistoriaDostaw>(script, [&](auto* h) {
      pokazane = true;
      w(h);
      EXPECT_TRUE(h->StatBar->FindButton("Powrot")->DoClick());
    });
    PokazHistorieDostaw(towar.get());
    return pokazane;
  }
  // A left click in the middle of the header's section.
  static void KliknijSekcje(TFmTRVHistoriaDostaw* h, int nr) {
    int x = 0;
    // Adds the widths of the sections on the left. With widths 80, 100 and 60, section 2 starts at
    // 180 and is clicked at 210.
    for (int i = 0; i < nr; ++i) x += h->HdHistoria->GetSections()->GetSections(i)->GetRealSize();
    ClickAt(h->HdHistoria, x + h->HdHistoria->GetSections()->GetSections(nr)->GetRealSize() / 2,
            h->HdHistoria->GetHeight() / 2);
  }
  TDataModulePtr<TDmTRVTowar> towar;
};

TEST_F(HistoriaDostaw, WithoutDeliveriesTheGridIsEmptyUnderTheConfiguredDays) {
  Dostawa(1, 31, "PZ 1/2026", 5);  // before the period
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    EXPECT_EQ(h->GetCaption(), "Historia dostaw towaru - ostatnich 30 dni");
    EXPECT_EQ(h->PanTowar->GetCaption(), "Mąka pszenna typ 650 1 kg");
    EXPECT_EQ(h->PozycjeDok->QLinie->GetCount(), 0);
    CheckWindow(h, "FmTRVHistoriaDostawPusta");
    TMStatusButton* powrot = h->StatBar->FindButton("Powrot");
    ASSERT_NE(powrot, nullptr);
    EXPECT_EQ(powrot->GetText(), "Powrot");
    EXPECT_EQ(powrot->GetShortCutText(), "F2, Esc");
    EXPECT_FALSE(h->StatBar->FindButton("OK")->GetVisible());
    // The hidden "OK" answers F2 as "Powrot" does.
    PressKey(h, VK_F2);
    EXPECT_EQ(h->GetModalResult(), mrCancel);
  }));
  EXPECT_TRUE(TakeExceptions().empty());
  TRegistry r;
  // The second argument forbids creating the key, so success proves that the window left it
  // behind.
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\HistoriaDostaw", false));
}

// Stock 10 is spread from the newest delivery on; a return uses none.
TEST_F(HistoriaDostaw, WhatIsLeftIsSpreadFromTheNewestDeliveryAndReturnsUseNoStock) {
  // The expected split of stock 10, newest first: PZ 3 takes 6 and leaves 4, PZ 4 takes 1 and
  // leaves 3, the return is passed over, PZ 2 gets the last 3 of its 6 and PZ 1 gets 0.
  Dostawa(1, 20, "PZ 1/2026", 6, 2.45);
  Dostawa(2, 10, "PZ 2/2026", 6, 2.5);
  Dokument(3, 5, 1, "ZW 1/2026", 4, 7, 0, 2, 2.5, 3.2, 500, 1);
  Dostawa(4, 2, "PZ 3/2026", 6, 2.6);
  Dostawa(5, 2, "PZ 4/2026", 1, 2.6, 3.2, 500, 0);  // earlier the same day
  // Both invoices carry yesterday's date and settle delivery 4, but its row has one invoice cell.
  // The test expects FZ 12, the one with the higher sequence in the day.
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) values"
                " (20, 5, 1, " + std::to_string(static_cast<double>(Date()) - 1) + ", 1, 'FZ 14/2026', 1),"
                " (21, 5, 1, " + std::to_string(static_cast<double>(Date()) - 1) + ", 2, 'FZ 12/2026', 1)");
  baza->ExecSQL("insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId) values (20, 1, 4), (21, 1, 4)");
  Dokument(6, 3, 1, "PZ 9/2026", 2, 1, 50, 0, 2.5, 3.2, 500, 2);
  // Were it counted, this delivery of 50 would add a sixth row and take the 3 units that belong to
  // PZ 2.
  baza->ExecSQL("update Dok set Aktywny = 0 where DokId = 6");  // cancelled
  Stan(10);
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    const auto w = Wiersze(h);
    // Stops the callback when the count differs, because the lines below index the rows directly.
    ASSERT_EQ(w.size(), 5u);
    const std::string dzis2 = TdtTools::ToString(Date() - 2, 1);
    EXPECT_EQ(w[0], (std::vector<std::string>{dzis2, "PZ 3/2026", "FZ 12/2026", "6,000", "6,000", "2,60", "3,20",
                                              "Młyn Zbożowy Wąsosz Sp. z o.o."}));
    EXPECT_EQ(w[1][1], "PZ 4/2026");
    EXPECT_EQ(w[1][4], "1,000");
    EXPECT_EQ(w[2][1], "ZW 1/2026");
    EXPECT_EQ(w[2][3], "-2,000");
    EXPECT_EQ(w[2][4], "");
    EXPECT_EQ(Kolumna(h, 4), (std::vector<std::string>{"6,000", "1,000", "", "3,000", "0,000"}));
    CheckWindow(h, "FmTRVHistoriaDostaw");
  }));
}

TEST_F(HistoriaDostaw, StockTenOverThreeDeliveriesOfSix) {
  Dostawa(1, 9, "PZ 1/2026", 6);
  Dostawa(2, 6, "PZ 2/2026", 6);
  Dostawa(3, 3, "PZ 3/2026", 6);
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    EXPECT_EQ(Kolumna(h, 1), (std::vector<std::string>{"PZ 3/2026", "PZ 2/2026", "PZ 1/2026"}));
    EXPECT_EQ(Kolumna(h, 4), (std::vector<std::string>{"6,000", "4,000", "0,000"}));
  }));
}

TEST_F(HistoriaDostaw, TheLatestOpeningBalanceBoundsThePeriod) {
  Dostawa(1, 10, "PZ 1/2026", 4);
  Dostawa(2, 6, "PZ 2/2026", 4);
  Dostawa(3, 5, "PZ 3/2026", 4);
  Dostawa(4, 1, "PZ 4/2026", 4);
  // Of the active balances the one 5 days ago is the latest, so the period starts there. PZ 3 from
  // that very day still belongs to it and PZ 2, a day older, does not. The inactive balance 2 days
  // ago must not count, or only PZ 4 would remain.
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) values"
                " (30, 14, 1, " + std::to_string(static_cast<double>(Date()) - 5) + ", 1, 'BO 1/2026', 1),"
                " (31, 14, 1, " + std::to_string(static_cast<double>(Date()) - 8) + ", 1, 'BO 0/2026', 1),"
                " (32, 14, 1, " + std::to_string(static_cast<double>(Date()) - 2) + ", 1, 'BO 2/2026', 0)");
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    EXPECT_EQ(Kolumna(h, 1), (std::vector<std::string>{"PZ 4/2026", "PZ 3/2026"}));
    EXPECT_EQ(h->DataPoczatkowa, Date() - 5);
  }));
}

// "Data" is already newest first: a click reverses it; another column sorts
// ascending and a second click reverses it; equal values newest first.
TEST_F(HistoriaDostaw, AHeaderClickSortsAndASecondClickReverses) {
  Dostawa(1, 9, "PZ 1/2026", 3, 2.5);
  Dostawa(2, 6, "PZ 2/2026", 8, 2.5);
  // Shares its day with PZ 2 but has sequence 2, so it is listed first of the two. Its price 2.499
  // is shown as 2,50.
  Dostawa(3, 6, "PZ 3/2026", 1, 2.499, 3.2, 500, 2, 2);
  Dostawa(4, 3, "PZ 4/2026", 5, 1.99);
  Stan(100);
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Kolumna(h, 1), (V{"PZ 4/2026", "PZ 3/2026", "PZ 2/2026", "PZ 1/2026"}));
    // Image 10 marks a column in its first order and 11 the reversed one. For the date the first
    // order is newest first, for the other columns lowest first; -1 means the column is not the
    // sorted one.
    EXPECT_EQ(h->HdHistoria->GetSections()->GetSections(0)->GetSecondImageIndex(), 10);
    KliknijSekcje(h, 0);
    EXPECT_EQ(Kolumna(h, 1), (V{"PZ 1/2026", "PZ 2/2026", "PZ 3/2026", "PZ 4/2026"}));
    EXPECT_EQ(h->HdHistoria->GetSections()->GetSections(0)->GetSecondImageIndex(), 11);
    KliknijSekcje(h, 3);  // Ilość
    EXPECT_EQ(Kolumna(h, 3), (V{"1,000", "3,000", "5,000", "8,000"}));
    EXPECT_EQ(h->HdHistoria->GetSections()->GetSections(0)->GetSecondImageIndex(), -1);
    EXPECT_EQ(h->HdHistoria->GetSections()->GetSections(3)->GetSecondImageIndex(), 10);
    KliknijSekcje(h, 3);
    EXPECT_EQ(Kolumna(h, 3), (V{"8,000", "5,000", "3,000", "1,000"}));
    // Prices equal at 2 decimals: the later date, then the higher sequence first.
    KliknijSekcje(h, 5);
    // PZ 4 leads with 1,99. The other three all show 2,50, so PZ 3 and PZ 2 from 6 days ago
    // precede PZ 1 from 9 days ago.
    EXPECT_EQ(Kolumna(h, 1), (V{"PZ 4/2026", "PZ 3/2026", "PZ 2/2026", "PZ 1/2026"}));
    KliknijSekcje(h, 7);  // Dostawca

    EXPECT_EQ(Kolumna(h, 7).front(), "Hurtownia Spożywcza Żak");
    KliknijSekcje(h, 7);
    EXPECT_EQ(Kolumna(h, 7).back(), "Hurtownia Spożywcza Żak");
  }));
}

TEST_F(HistoriaDostaw, GrossSalePricesAreShownAndSortedGross) {
  Ustaw(0, 1);
  // Net 10.00 at 23 % is 12.30 gross; net 11.00 at 5 % is 11.55 gross.
  Dostawa(1, 4, "PZ 1/2026", 1, 8, 10, 2300);
  Dostawa(2, 2, "PZ 2/2026", 1, 9, 11, 500);
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Kolumna(h, 6), (V{"11,55", "12,30"}));
    EXPECT_EQ(Kolumna(h, 5), (V{"9,00", "8,00"}));
    KliknijSekcje(h, 6);
    // The net values 10 and 11 would give the opposite order, so this result shows that the sort
    // uses the gross price.
    EXPECT_EQ(Kolumna(h, 6), (V{"11,55", "12,30"}));
    KliknijSekcje(h, 6);
    EXPECT_EQ(Kolumna(h, 6), (V{"12,30", "11,55"}));
  }));
}

TEST_F(HistoriaDostaw, ANetSalePriceSortsByTheNetValue) {
  Dostawa(1, 4, "PZ 1/2026", 1, 8, 10, 2300);
  Dostawa(2, 2, "PZ 2/2026", 1, 9, 11, 500);
  EXPECT_TRUE(Pokaz([](TFmTRVHistoriaDostaw* h) {
    KliknijSekcje(h, 6);
    EXPECT_EQ(Kolumna(h, 6), (std::vector<std::string>{"10,00", "11,00"}));
  }));
}

// A long gathering (many deliveries) stopped with "Przerwij" as soon as the
// progress window shows: nothing is shown and no message.
TEST_F(HistoriaDostaw, AStopShowsNothingAndNoMessage) {
  PostepOdRazu();
  const std::string dzis = std::to_string(static_cast<double>(Date()));
  // Creates 60000 documents numbered from 1001. The remainder of 25 spreads them over today and
  // the 24 days before, all inside the 30-day period.
  baza->ExecSQL("with recursive n(i) as (select 1 union all select i + 1 from n where i < 60000)"
                " insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny)"
                " select 1000 + i, 2, 1, " + dzis + " - (i % 25), i, 'PZ ' || i || '/2026', 1 from n");
  baza->ExecSQL("insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, CenaPoRab,"
                " CenaDet, Stawka) select DokId, 1, 1, 7, 1, 2, 0, 2.5, 3.2, 500 from Dok where DokId > 1000");
  // Pokaz is not used here, as it would wait for a history window to press "Powrot" in.
  towar = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  towar->Wczytaj(kTowId);
  // The gathering waits until "Przerwij" is pressed in the shown window, so
  // it can never end first.
  std::promise<void> nacisniety;
  // A shared future can be copied into the hook, which a plain one cannot. Once the value is set,
  // every later wait returns at once, so only steps before the press are held. The limit of 60
  // seconds keeps a failed test from hanging.
  std::shared_future<void> brama = nacisniety.get_future().share();
  auto poprzedni = UstawPrzedKrokiemPostepu(
      [brama](TFmTRVProgress*) { brama.wait_for(std::chrono::seconds(60)); });
  bool przerwano = false;
  PrzyPostepie = [&](TFmTRVProgress* p) {
    // Setting a promise twice throws, so the flag lets the press happen once; calls made while the
    // window is still hidden are ignored.
    if (przerwano || p->Ukryte) return;
    EXPECT_TRUE(p->StatBar->FindButton("Przerwij")->DoClick());
    przerwano = true;
    nacisniety.set_value();
  };
  PokazHistorieDostaw(towar.get());
  // The hook is put back so that it does not hold the steps of later tests.
  UstawPrzedKrokiemPostepu(poprzedni);
  EXPECT_TRUE(przerwano);
  for (const std::string& nazwa : script.modalForms) EXPECT_NE(nazwa, "FmTRVHistoriaDostaw");
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_TRUE(TakeExceptions().empty());
}

}  // namespace
