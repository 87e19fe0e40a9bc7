// The goods comparison across shops on a database built from schema/,
// opened through the goods list of kind 2 and driven through its keys on
// the offscreen platform: the shop and group columns, the two grids acting
// as one, the saved data kind, and the worker that fills the cells.
#include "context/Dwykazy.h"
#include "contractors/Ftrvfikp.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwyps.h"
#include "qx7data/Kmquery.h"
#include "qx7files/Mqueue.h"
#include "qx7files/Mthread.h"
#include "stock/Dtrvlimg.h"
#include "tests/goods/WykazTowarowUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace trvtest;

namespace {

using Okno = TFmTRVWykazTowPorownanieGrupSklepow;

class PorownanieSklepow : public WykazTowarowUiTest {
protected:
  void SetUp() override {
    WykazTowarowUiTest::SetUp();
    OtworzBaze();
    baza->StartTransakcji();
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny')");
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, TypTowaru, Aktywny, CKU, Stawka, CenaEw, CenaDet, Zmiana) "
        "values\r\n"
        "(1, 'Mleko UHT 3,2% 1 l', '5900820000011', 'MLEKO', 0, 1, '1001', 500, 2.10, 3.29, getdate()),\r\n"
        "(2, 'Masło ekstra 200 g', '5900820000028', 'MASŁO', 0, 1, '1002', 500, 5.40, 7.99, getdate()),\r\n"
        "(3, 'Ser żółty Gouda', '2000030000004', 'GOUDA', 0, 1, '1003', 500, 21.00, 29.90, getdate()),\r\n"
        "(4, 'Śmietana 18% 400 g', '5900820000042', 'ŚMIETANA', 0, 1, '1004', 500, 2.80, 4.49, getdate()),\r\n"
        "(5, 'Chleb żytni 500 g', '5900820000059', 'CHLEB', 0, 1, '1005', 500, 3.10, 4.99, getdate()),\r\n"
        "(6, 'Jogurt naturalny 180 g', '5900820000066', 'JOGURT', 0, 1, '1006', 500, 1.20, 1.89, getdate())");
    // Five shops; Łódź has no short name, Toruń no region.
    const struct {
      int nr;
      const char* nazwa;
      const char* skrot;
      int region;
    } sklepy[] = {{1, "Sklep Gdańsk Oliwa", "Gdańsk", 11},
                  {2, "Sklep Kraków Rynek", "Kraków", 12},
                  {3, "Łódź Bałuty", "", 11},
                  {4, "Sklep Poznań Jeżyce", "Poznań", 12},
                  {5, "Sklep Toruń Starówka", "Toruń", 0}};
    for (const auto& s : sklepy) DodajSklep(100 + s.nr, s.nr, s.nazwa, s.skrot, s.region);
    baza->ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (1, 0, 'Region', 0), "
                  "(2, 1, 'Format', 0)");
    baza->ExecSQL("insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values "
                  "(11, 1, 0, 'Północ'), (12, 1, 1, 'Południe'), (13, 1, 2, 'Wschód'), (21, 2, 0, 'Market')");
    // Retail prices imposed on the shops; Toruń locks nothing.
    baza->ExecSQL(
        "insert into SklepFlagi (SklepId, TowId, BlokCenSp, NarzCenaDet) values "
        "(101, 1, 1, 3.19), (102, 1, 1, 3.49), (103, 1, 1, 3.19), (104, 1, 1, 3.39), "
        "(101, 2, 1, 7.49), (102, 2, 1, 7.49), (103, 2, 1, 7.49), (104, 2, 1, 7.99), "
        "(101, 3, 1, 27.80), (103, 3, 1, 28.40), (101, 4, 1, 4.29), (102, 5, 1, 4.79)");
    baza->ExecSQL("insert into SklepTowar (SklepId, SklepTowId, TowId, TypTowaru) values "
                  "(101, 1, 1, 0), (102, 1, 1, 0), (105, 7, 1, 0)");
    baza->ExecSQL("insert into SklepIstw (SklepId, SklepTowId, StanMag) values (101, 1, 24), (102, 1, -2), "
                  "(105, 7, 120.5)");
    baza->KoniecTransakcji();
    UtworzWykazy();
    UtworzListe();
    lista->RodzajWykazu = 2;
    lista->Sortowanie = "Nazwa";
  }
  void TearDown() override {
    okno.reset();
    WykazTowarowUiTest::TearDown();
  }
  void DodajSklep(int id, int nr, const std::string& nazwa, const std::string& skrot, int region) {
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values (" + std::to_string(id) + ", '" +
                  nazwa + "', '" + skrot + "', 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (" + std::to_string(id) + ", " + std::to_string(nr) +
                  ")");
    if (region > 0)
      baza->ExecSQL("insert into KthWartosc (KontrId, KPWId) values (" + std::to_string(id) + ", " +
                    std::to_string(region) + ")");
  }
  void Otworz(std::uint8_t tryb = 0) {
    okno.reset(dynamic_cast<Okno*>(lista->UtworzWykaz(tryb)));
    ASSERT_NE(okno, nullptr);
    okno->Inicjuj(true);
  }
  std::string Komorka(int kol, int wiersz) {
    AnsiString t;
    okno->GrSklepy->OnGetText(okno->GrSklepy, kol, wiersz, t);
    return t;
  }
  std::string NadKolumna(int kol) {
    AnsiString t;
    okno->GrZnajdzSklepy->OnGetText(okno->GrZnajdzSklepy, kol, 0, t);
    return t;
  }
  std::string Tytuly() {
    std::string t;
    TMSections* s = okno->HdSklepy->GetSections();
    for (int i = 0; i < s->GetCount(); ++i) t += (i ? "|" : "") + s->GetSections(i)->GetTitle();
    return t;
  }
  // Waits until the cell no longer waits for its data (a bound of 30 s only
  // a hung worker reaches); turaGUI runs the window's turn itself instead of
  // waiting for its timer.
  std::string CzekajNaKomorke(int kol, int wiersz, bool turaGUI = true) {
    std::string t = Komorka(kol, wiersz);
    QElapsedTimer czas;
    czas.start();
    while (t == "?" && czas.elapsed() < 30000) {
      Wait(10);
      if (turaGUI) okno->ObsluzDaneSklepow(false);
      t = Komorka(kol, wiersz);
    }
    return t;
  }
  // A pick in a drop-down list as the person makes it.
  static void Wybierz(TTRVComboBox* lista, int pozycja) {
    lista->SetDroppedDown(false);
    lista->SetItemIndex(pozycja);
    lista->OnCloseUp(lista);
  }
  void Magazyny(int n) {
    TVelSetOfIntegers m;
    for (int i = 1; i <= n; ++i) m.Add(i);
    wykazy->BuforTowarow->ZmienStanyDlaMagazynow(&m);
  }

  // Requests the queues freed through a test's handler; a member (before okno), as
  // the window that calls the handler may go only in TearDown, after the test's body.
  int zwolnione = 0;
  std::unique_ptr<Okno> okno;
};

TEST_F(PorownanieSklepow, ShopsAndGroupsAreComparedSideBySide) {
  Otworz();
  EXPECT_EQ(okno->GetCaption(), "Porównanie towarów na grupach sklepów / znaleziono: 6");
  EXPECT_EQ(Tytuly(), "Gdańsk|Kraków|Łódź Bałuty|Poznań|Toruń");
  EXPECT_EQ(NadKolumna(0), "sklep nr 1");
  EXPECT_EQ(NadKolumna(4), "sklep nr 5");
  EXPECT_EQ(NadKolumna(5), "");
  std::string grupowanie;
  for (int i = 0; i < okno->CbGrupowanie->GetItems()->GetCount(); ++i)
    grupowanie += okno->CbGrupowanie->GetItems()->GetStrings(i) + ";";
  EXPECT_EQ(grupowanie, "<bez grupowania>;Region;Format;");
  std::string pozycje;
  for (int i = 0; i < okno->CbPole->GetItems()->GetCount(); ++i)
    pozycje += okno->CbPole->GetItems()->GetStrings(i) + ";";
  EXPECT_EQ(pozycje,
            "Blokada dostawców;Blokada ceny zakupu;Blokada cen sprzedaży;Blokada zmian innych;"
            "Narzucana cena zakupu netto;Narzucana cena det. brutto;Narzucana cena hurt. brutto;"
            "Narzucana cena dod. brutto;Narzucana cena noc. brutto;Stan w magazynach sklepów;");
  EXPECT_TRUE(okno->Header->FindSection("Nazwa")->GetActive());
  EXPECT_FALSE(okno->Header->FindSection("Skrot")->GetActive());
  // The goods columns of this window: the lots' handling last, no kitchen
  // printer nor till visibility; the grouping among the filters.
  TMSection* partie = okno->Header->FindSection("ObslugaPartii");
  ASSERT_NE(partie, nullptr);
  EXPECT_EQ(partie->GetTitle(), "Partie");
  EXPECT_EQ(partie->GetAlignment(), maCenter);
  EXPECT_FALSE(partie->GetActive());
  EXPECT_EQ(partie->GetIndex(), okno->Header->GetSections()->GetCount() - 1);
  EXPECT_EQ(okno->Header->FindSection("NrDrukarki"), nullptr);
  EXPECT_EQ(okno->Header->FindSection("UkrycNaKasie"), nullptr);
  EXPECT_EQ(okno->CbGrupowanie->GetParent(), okno->PanFiltry);
  EXPECT_EQ(okno->FindComponent("LblGrupowanie2")->GetOwner(), okno.get());
  EXPECT_EQ(static_cast<TControl*>(okno->FindComponent("LblGrupowanie2"))->GetParent(), okno->PanFiltry);
  EXPECT_FALSE(okno->ThrSklepy->GetAlive()) << "the worker starts at the first show";
  EXPECT_EQ(Komorka(0, 0), "?");

  // Retail prices gross (5 %), rows by name: Chleb, Jogurt, Masło, Mleko, Ser, Śmietana.
  okno->Show();
  EXPECT_TRUE(okno->ThrSklepy->GetAlive());
  okno->TypyDanych->UstawIndeks(0);
  PressKey(okno.get(), VK_F12);
  EXPECT_EQ(okno->GetAktywnaKontrolka(), okno->CbPole);
  Wybierz(okno->CbPole, 5);
  EXPECT_EQ(okno->TypyDanych->GetTypBiezacy(), 6);
  EXPECT_EQ(CzekajNaKomorke(0, 3), "3,35");
  EXPECT_EQ(CzekajNaKomorke(1, 3), "3,66");
  EXPECT_EQ(CzekajNaKomorke(4, 3), "");
  EXPECT_EQ(CzekajNaKomorke(1, 0), "5,03");
  TMAlignment w = maLeftTop;
  okno->GrSklepy->OnGetAlignment(okno->GrSklepy, 1, 0, w);
  EXPECT_EQ(w, maRightBottom);
  for (int k = 0; k < 5; ++k)
    for (int r = 0; r < 6; ++r) CzekajNaKomorke(k, r);
  // The command bar needs this width for all its commands.
  okno->SetWidth(1800);
  CheckWindow(okno.get(), "PorownanieSklepow");

  // Grouped by region: the shops without a region and the value without
  // shops have no column.
  PressKey(okno.get(), 'G', {ssAlt});
  EXPECT_EQ(okno->GetAktywnaKontrolka(), okno->CbGrupowanie);
  Wybierz(okno->CbGrupowanie, 1);
  EXPECT_EQ(okno->ParametrGrupowania, 1);
  EXPECT_EQ(Tytuly(), "Północ|Południe");
  EXPECT_EQ(NadKolumna(0), "2 sklepy");
  EXPECT_EQ(NadKolumna(1), "2 sklepy");
  EXPECT_EQ(CzekajNaKomorke(0, 3), "3,35");
  EXPECT_EQ(CzekajNaKomorke(1, 3), "3,56..3,66");
  EXPECT_EQ(CzekajNaKomorke(1, 2), "7,86..8,39");
  EXPECT_EQ(CzekajNaKomorke(0, 4), "29,19..29,82");
  for (int k = 0; k < 2; ++k)
    for (int r = 0; r < 6; ++r) CzekajNaKomorke(k, r);
  CheckWindow(okno.get(), "PorownanieSklepowGrupy");
}

TEST_F(PorownanieSklepow, GroupsCountTheirShopsAndSameChoicesDoNotRefresh) {
  // 20 more shops in the north, 10 more in the south.
  for (int i = 0; i < 30; ++i) DodajSklep(200 + i, 10 + i, "Sklep " + std::to_string(10 + i), "", i < 20 ? 11 : 12);
  Otworz();
  EXPECT_EQ(okno->HdSklepy->GetSections()->GetCount(), 35);
  EXPECT_EQ(NadKolumna(34), "sklep nr 39");
  EXPECT_EQ(Tytuly().rfind("Gdańsk|Kraków|Łódź Bałuty|Poznań|Toruń|Sklep 10|", 0), 0u);
  // A user's width survives a refresh that keeps the columns.
  okno->HdSklepy->GetSections()->GetSections(1)->SetSize(140);
  okno->Odswiez(true);
  EXPECT_EQ(okno->HdSklepy->GetSections()->GetSections(1)->GetSize(), 140);

  Wybierz(okno->CbGrupowanie, 1);
  EXPECT_EQ(Tytuly(), "Północ|Południe");
  EXPECT_EQ(NadKolumna(0), "22 sklepy");
  EXPECT_EQ(NadKolumna(1), "12 sklepów");
  EXPECT_EQ(okno->GrZnajdzSklepy->GetVisible(), true);
  TColor tlo = clWhite, tekst = clWhite;
  okno->GrZnajdzSklepy->OnGetColors(okno->GrZnajdzSklepy, 0, 0, tlo, tekst, false);
  EXPECT_EQ(tekst, clPurple);
  int kol = -1;
  EXPECT_FALSE(okno->KolumnaSklepu->Contains(105, kol)) << "Toruń has no region";

  // The same grouping or kind again does not refresh: a new goods item stays unseen.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, Zmiana) values (7, 'Kefir', '59007', 1, getdate())");
  Wybierz(okno->CbGrupowanie, 1);
  Wybierz(okno->CbPole, okno->TypyDanych->GetIndeks());
  EXPECT_EQ(lista->GetIlosc(), 6);
  Wybierz(okno->CbPole, 3);
  EXPECT_EQ(lista->GetIlosc(), 7);
  // A grouping parameter that has gone: a column per shop again.
  baza->ExecSQL("delete from KthParam where KthParId = 1");
  okno->FiltrSklepow->Parametry.erase(okno->FiltrSklepow->Parametry.begin());
  okno->Odswiez(true);
  EXPECT_EQ(okno->ParametrGrupowania, -1);
  EXPECT_EQ(okno->CbGrupowanie->GetItemIndex(), 0);
  EXPECT_EQ(okno->HdSklepy->GetSections()->GetCount(), 35);
}

TEST_F(PorownanieSklepow, AShopFilterMatchingNoShopLeavesOnlyTheGoods) {
  Otworz();
  okno->Show();
  // F11 opens the shops' filter; the person keeps only the east (and the one format).
  NaNastepnymOknie<TFmTRVFiltrKthParam>(script, [](auto* d) {
    d->Zaznaczone.Clear();
    d->Zaznaczone.Add(13);
    d->Zaznaczone.Add(21);
    d->SetModalResult(mrOk);
  });
  PressKey(okno.get(), VK_F11);
  EXPECT_EQ(okno->EdFiltrParametrySklepow->GetText(), "Wschód");
  EXPECT_EQ(okno->EdFiltrParametrySklepow->GetFont()->GetColor(), clRed);
  EXPECT_EQ(okno->HdSklepy->GetSections()->GetCount(), 0);
  Wait(20);  // the grid follows its header by a posted message
  EXPECT_EQ(okno->GrSklepy->GetCols(), 0);
  EXPECT_EQ(okno->KolumnaSklepu->GetCount(), 0);
  EXPECT_EQ(lista->GetIlosc(), 6);
  okno->GrDane->SetFocus();
  okno->GrDane->SetSelRow(0);
  PressKey(okno->GrDane, VK_DOWN);
  EXPECT_EQ(okno->GrDane->GetSelRow(), 1);
  EXPECT_EQ(lista->GetId(), 6);
  okno->TimerSklepyTimer(okno->TimerSklepy);
  EXPECT_EQ(okno->QReq->CountAll(), 0) << "nothing ordered at a timer tick without shops";
}

TEST_F(PorownanieSklepow, TheTwoGridsActAsOne) {
  baza->StartTransakcji();
  for (int i = 10; i < 70; ++i)
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, CKU, Zmiana) values (" + std::to_string(i) +
                  ", 'Woda źródlana " + std::to_string(i) + "', '59' , 1, 'C', getdate())");
  baza->KoniecTransakcji();
  Otworz();
  for (const char* s : {"Kod", "CenaDet", "Stawka", "Opis1", "Opis2"}) okno->Header->FindSection(s)->SetActive(true);
  okno->Show();
  Wait(50);
  TMDataGrid* dane = okno->GrDane;
  TMTextGrid* sklepy = okno->GrSklepy;
  EXPECT_EQ(sklepy->GetRows(), dane->GetRows());
  dane->SetFocus();
  // Selecting in one grid selects in the other.
  PressKey(dane, VK_DOWN);
  PressKey(dane, VK_DOWN);
  EXPECT_EQ(sklepy->GetSelRow(), 2);
  // Right at the last goods column goes into the first shop column.
  dane->SetSelCol(dane->GetCols() - 1);
  PressKey(dane, VK_RIGHT);
  EXPECT_EQ(okno->GetAktywnaKontrolka(), sklepy);
  EXPECT_EQ(sklepy->GetSelCol(), 0);
  PressKey(sklepy, VK_DOWN);
  EXPECT_EQ(dane->GetSelRow(), 3);
  // Left in the first shop column: back to the goods, scrolled to their end.
  PressKey(sklepy, VK_LEFT);
  EXPECT_EQ(okno->GetAktywnaKontrolka(), dane);
  EXPECT_EQ(dane->GetLeftCol(), std::max(0, okno->Header->GetActiveSectionCount() - dane->GetVisibleColCount()));
  // End in the goods jumps to the last shop column, Home back to the first goods column.
  PressKey(dane, VK_END);
  EXPECT_EQ(okno->GetAktywnaKontrolka(), sklepy);
  EXPECT_EQ(sklepy->GetSelCol(), sklepy->GetCols() - 1);
  PressKey(sklepy, VK_HOME);
  EXPECT_EQ(okno->GetAktywnaKontrolka(), dane);
  EXPECT_EQ(dane->GetSelCol(), 0);
  // Up and down never leave the shop grid.
  bool pozwol = true;
  okno->CzyOpuscicSiatke(pozwol, sklepy, true);
  EXPECT_FALSE(pozwol);
  // Scrolling one grid scrolls the other once the deferred action arrives.
  sklepy->SetTopRow(20);
  Wait(50);
  EXPECT_EQ(dane->GetTopRow(), 20);
  dane->SetTopRow(7);
  Wait(50);
  EXPECT_EQ(sklepy->GetTopRow(), 7);
}

TEST_F(PorownanieSklepow, MarksMadeInTheShopGridMarkTheGoodsRow) {
  Otworz(5);
  okno->Show();
  okno->GrSklepy->SetFocus();
  okno->GrSklepy->SetSelRow(2);
  EXPECT_EQ(okno->GrDane->GetSelRow(), 2);
  const int towId = lista->GetId();
  PressKey(okno->GrSklepy, VK_SPACE);
  EXPECT_TRUE(okno->Zaznaczone->Contains(-1, towId));
  EXPECT_TRUE(okno->CzyBiezacyZaznaczony());
  // The marked row is painted black in both grids, the others grey.
  auto kolory = [this](TMCustomGrid* g, int kol, int wiersz) {
    TColor tlo = clWhite, tekst = clWhite;
    g->OnGetColors(g, kol, wiersz, tlo, tekst, false);
    return std::make_pair(tlo, tekst);
  };
  EXPECT_EQ(kolory(okno->GrSklepy, 1, 2), std::make_pair(TColor(RGB(255, 224, 224)), TColor(RGB(0, 0, 0))));
  EXPECT_EQ(kolory(okno->GrSklepy, 1, 1).second, TColor(RGB(128, 128, 128)));
  EXPECT_EQ(kolory(okno->GrDane, 1, 2), std::make_pair(TColor(RGB(224, 224, 255)), TColor(RGB(0, 0, 0))));
  // The focused cell: navy.
  TColor tlo = clWhite, tekst = clWhite;
  okno->GrSklepy->OnGetColors(okno->GrSklepy, okno->GrSklepy->GetSelCol(), 2, tlo, tekst, true);
  EXPECT_EQ(tlo, TColor(RGB(0, 0, 128)));
  EXPECT_EQ(tekst, TColor(RGB(255, 255, 255)));
  PressKey(okno->GrSklepy, VK_SPACE);
  EXPECT_FALSE(okno->Zaznaczone->Contains(-1, towId));
  // OK does nothing in the comparison's mark-many mode.
  EXPECT_FALSE(lista->ZatwierdzWybor(okno.get(), okno->Zaznaczone));
}

TEST_F(PorownanieSklepow, TheTitleCountsTheWarehousesAndTheKindIsKept) {
  Magazyny(3);
  Otworz();
  EXPECT_EQ(okno->GetCaption(), "Porównanie towarów na grupach sklepów / znaleziono: 6 / mag: 3 wybrane");
  Magazyny(5);
  okno->UstawTytul(true);
  EXPECT_EQ(okno->GetCaption(), "Porównanie towarów na grupach sklepów / znaleziono: 6 / mag: 5 wybranych");
  Magazyny(1);
  lista->TekstKontekstu = "ser";
  okno->UstawTytul(true);
  EXPECT_EQ(okno->GetCaption(), "Porównanie towarów na grupach sklepów \"ser\" / znaleziono: 6 / mag: Główny");
  lista->TekstKontekstu = "";
  AnsiString t1 = "x", t2 = "x", nazwa;
  EXPECT_FALSE(okno->GetTytulyWydruku(t1, t2, nazwa));
  EXPECT_EQ(nazwa, "TowaryNaGrupachSklepow");

  okno->Show();
  PressKey(okno.get(), VK_F12);
  Wybierz(okno->CbPole, 9);
  EXPECT_EQ(CzekajNaKomorke(0, 3), "24");
  EXPECT_EQ(CzekajNaKomorke(1, 3), "-2");
  EXPECT_EQ(CzekajNaKomorke(4, 3), "120,5");
  EXPECT_EQ(CzekajNaKomorke(2, 3), "");
  TColor tlo = clWhite, tekst = clWhite;
  okno->GrSklepy->OnGetColors(okno->GrSklepy, 0, 3, tlo, tekst, false);
  EXPECT_EQ(tlo, TColor(RGB(224, 255, 224)));
  okno->PrzedZamknieciem();
  // The window's own values, as the close stores them (the column layout
  // the framework stores with them is left out: it is slow to write).
  okno->ZapiszUstawieniaDod("");
  okno.reset();
  Otworz();
  EXPECT_EQ(okno->TypyDanych->GetIndeks(), 9);
  EXPECT_EQ(okno->CbPole->GetItemIndex(), 9);
  EXPECT_EQ(okno->TypyDanych->GetTypBiezacy(), PGSStanMag);
}

TEST_F(PorownanieSklepow, TheHeadOfficesGoodsWindowOpensTheComparison) {
  auto towary = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
  std::unique_ptr<TFmTRVWykazTowarow> zwykle(dynamic_cast<TFmTRVWykazTowarow*>(towary->UtworzWykaz(0)));
  ASSERT_NE(zwykle, nullptr);
  ASSERT_EQ(dynamic_cast<Okno*>(zwykle.get()), nullptr);
  zwykle->Inicjuj(true);
  zwykle->Show();
  TMStatusButton* porownanie = zwykle->StatBar->FindButton("Porownanie");
  ASSERT_NE(porownanie, nullptr);
  EXPECT_FALSE(porownanie->GetVisible()) << "not a head office";
  wykazy->CentralaSieci = true;
  zwykle->UstawStan();
  EXPECT_TRUE(porownanie->GetVisible());
  std::string tytul;
  bool pracowal = false;
  NaNastepnymOknie<Okno>(script, [&](auto* p) {
    tytul = p->GetCaption();
    pracowal = p->ThrSklepy->GetAlive();
    PressKey(p, VK_ESCAPE);
  });
  PressKey(zwykle.get(), VK_F11, {ssCtrl});
  EXPECT_EQ(tytul, "Porównanie towarów na grupach sklepów / znaleziono: 6");
  EXPECT_TRUE(pracowal);
  zwykle.reset();
}

TEST_F(PorownanieSklepow, TheOfferedKindsAndTheirPosition) {
  TTRVPGSTypyDanych typy;
  EXPECT_EQ(typy.GetIndeks(), -1);
  EXPECT_EQ(typy.GetTyp(0), 6);
  typy.Wypelnij(true, false);
  std::string t;
  for (int i = 0; i < typy.GetIlosc(); ++i) t += std::to_string(typy.GetTyp(i)) + ",";
  EXPECT_EQ(t, "0,1,2,3,4,7,9,11,13,14,");
  typy.UstawIndeks(40);
  EXPECT_EQ(typy.GetIndeks(), 9);
  typy.UstawIndeks(-3);
  EXPECT_EQ(typy.GetIndeks(), 0);
  EXPECT_EQ(typy.GetNazwe(10), "");
  EXPECT_EQ(typy.GetNazwe(5), "Narzucana cena det. netto");
}

TEST_F(PorownanieSklepow, TheWorkerFillsTheCellsAndARefreshStartsAfresh) {
  Otworz();
  okno->TypyDanych->UstawIndeks(2);
  // Before the first show nothing runs and nothing is ordered.
  EXPECT_FALSE(okno->ThrSklepy->GetAlive());
  EXPECT_FALSE(okno->TimerSklepy->GetEnabled());
  okno->Show();
  EXPECT_TRUE(okno->ThrSklepy->GetAlive());
  EXPECT_TRUE(okno->TimerSklepy->GetEnabled());
  // The answers come in at the timer's tick.
  EXPECT_EQ(CzekajNaKomorke(0, 3, false), "blokada");
  EXPECT_EQ(Komorka(4, 3), "");

  // The guard held by the window: the worker waits, requests stay queued.
  okno->Zajmij(true, 0);
  okno->Bufor->Wyczysc();
  okno->ObsluzDaneSklepow(false);
  EXPECT_GT(okno->QReq->CountAll(), 0);
  Wait(120);
  EXPECT_GT(okno->QReq->CountAll(), 0);
  EXPECT_EQ(Komorka(0, 3), "?");
  // A refresh drops what waits and what was answered, and empties the buffer.
  for (TMQueue* q : {okno->QReq, okno->QRsp})
    q->OnDeleteData = [this](TObject*, void* d) {
      ++zwolnione;
      delete static_cast<TTRVPGSKwerenda*>(d);
    };
  const int czekajace = okno->QReq->CountAll() + okno->QRsp->CountAll();
  okno->QRsp->Put(new TTRVPGSKwerenda, 0);
  okno->Zwolnij(0);
  okno->Odswiez(true);
  EXPECT_EQ(zwolnione, czekajace + 1);
  EXPECT_EQ(CzekajNaKomorke(0, 3), "blokada");

  // A worker that ended runs again after the next refresh, not before.
  okno->ThrSklepy->SetAlive(false);
  WaitUntil([&] { return !okno->ThrSklepy->GetAlive(); });
  ASSERT_FALSE(okno->ThrSklepy->GetAlive());
  okno->ObsluzDaneSklepow(false);
  EXPECT_FALSE(okno->ThrSklepy->GetAlive());
  okno->Odswiez(false);
  EXPECT_TRUE(okno->ThrSklepy->GetAlive());
  EXPECT_EQ(CzekajNaKomorke(0, 3), "blokada");
}

TEST_F(PorownanieSklepow, ClosingDuringALongQueryWaitsForItAndLeavesNothing) {
  Otworz();
  okno->TypyDanych->UstawIndeks(2);
  okno->Show();
  EXPECT_EQ(CzekajNaKomorke(0, 3), "blokada");
  // Let the worker finish what the first show ordered: a request it holds when the
  // connection is taken below would keep it from the new ones.
  for (int cisza = 0, i = 0; cisza < 3 && i < 200; ++i) {
    okno->ObsluzDaneSklepow(false);
    cisza = okno->QReq->CountAll() == 0 && okno->QRsp->CountAll() == 0 ? cisza + 1 : 0;
    Wait(100);
  }
  for (TMQueue* q : {okno->QReq, okno->QRsp})
    q->OnDeleteData = [this](TObject*, void* d) {
      ++zwolnione;
      delete static_cast<TTRVPGSKwerenda*>(d);
    };
  // Another user of the connection holds it: the worker's next query waits.
  auto* polaczenie = dynamic_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie());
  ASSERT_NE(polaczenie, nullptr);
  std::atomic<bool> trzyma{false}, zwolnij{false}, zwolnione_polaczenie{false};
  std::thread inny([&] {
    std::lock_guard<std::recursive_mutex> brama(polaczenie->Gate());
    trzyma = true;
    while (!zwolnij) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    zwolnione_polaczenie = true;
  });
  // A failed assertion below must not leave the thread joinable.
  struct Dolacz {
    std::thread& t;
    std::atomic<bool>& zwolnij;
    ~Dolacz() {
      zwolnij = true;
      if (t.joinable()) t.join();
    }
  } dolacz{inny, zwolnij};
  while (!trzyma) std::this_thread::yield();
  okno->TimerSklepy->SetEnabled(false);
  okno->Bufor->Wyczysc();
  okno->ObsluzDaneSklepow(false);
  const int zamowione = okno->QReq->CountAll();
  ASSERT_GT(zamowione, 1);
  // The worker has taken one request and waits inside its query.
  // A loaded machine may take a while to schedule the worker.
  for (int i = 0; i < 2000 && okno->QReq->CountAll() == zamowione; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(okno->QReq->CountAll(), zamowione - 1);
  zwolnij = true;
  okno->PrzedZamknieciem();
  EXPECT_TRUE(zwolnione_polaczenie) << "the close returned before the query ended";
  EXPECT_FALSE(okno->ThrSklepy->GetAlive());
  if (inny.joinable()) inny.join();
  EXPECT_EQ(okno->QReq->CountAll(), 0);
  EXPECT_EQ(okno->QRsp->CountAll(), 0);
  // The waiting requests and the answered one were freed.
  EXPECT_EQ(zwolnione, zamowione);
  okno.reset();
}

}  // namespace
