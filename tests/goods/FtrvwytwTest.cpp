// The goods list's window on a database built from schema/, opened through
// the list as its owners open it: the caption, the columns the buffer is
// asked for, the refresh keeping the current item, the cell colours.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Utrvkolt.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvlimg.h"
#include "tests/goods/WykazTowarowUiTest.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WzrostSterty.h"
#include "tests/support/ZapisyPliku.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Graphics.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using namespace trvtest;

namespace {

// Unlike the fixture for the commands, this one keeps the window in okno and does not show it
// modally, so a test can change the list and read the window step by step. Otworz builds the
// window from lista; the two tests on closing go through the list's modal call instead.
class WykazTowarow : public WykazTowarowUiTest {
protected:
  void SetUp() override {
    WykazTowarowUiTest::SetUp();
    OtworzBaze();
    // Two warehouses have names. Magazyny may choose more numbers than that, because from two on
    // the caption gives a count and needs no name.
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Sklep Rynek')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (50, 'Kolor', 0, 0, 0)");
    // Three of these names hold an "m" in either case (1, 2 and 4), which is the count the caption
    // test expects. Item 3 is weighed in kg, and item 5 is a service (TypTowaru 2), for which the
    // stock is not printed.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, TypTowaru, Aktywny, Stawka, CenaEw, CenaDet, Zmiana) "
        "values\r\n"
        "(1, 'Mleko UHT 3,2% 1 l', '5900820000011', 'MLEKO UHT 3,2%', 1, 0, 1, 500, 2.10, 3.29, getdate()),\r\n"
        "(2, 'Masło ekstra 200 g', '5900820000028', 'MASŁO EKSTRA', 1, 0, 1, 500, 5.40, 7.99, getdate()),\r\n"
        "(3, 'Ser żółty Gouda', '2000030000004', 'SER GOUDA', 2, 0, 1, 500, 21.00, 29.90, getdate()),\r\n"
        "(4, 'Śmietana 18% 400 g', '5900820000042', 'ŚMIETANA 18%', 1, 0, 1, 500, 2.80, 4.49, getdate()),\r\n"
        "(5, 'Usługa krojenia', 'U5', 'KROJENIE', 1, 2, 1, 2300, null, 1.00, getdate())");
    // Item 2 alone gets such a note, and it is the item whose retail and wholesale price cells the
    // colour test expects to be tinted.
    baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst) values (2, 2, '3;S;8.49;0;0;0')");
    Prawa({13, 26});
    UtworzWykazy();
    UtworzListe();
  }
  void TearDown() override {
    // The window works on lista, so it must be destroyed before the base class takes the list and
    // the database down.
    okno.reset();
    WykazTowarowUiTest::TearDown();
  }
  // The given rights replace the earlier ones: Prawa({26}) takes right 13 away and Prawa({})
  // leaves none.
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  void Otworz(std::uint8_t tryb) {
    // okno owns the window made by the list. tryb 0 opens it for browsing with the caption
    // "Towary", 1 for choosing with "Wybierz towar". The assertion leaves just this helper if the
    // list makes a window of another class.
    okno.reset(dynamic_cast<TFmTRVWykazTowarow*>(lista->UtworzWykaz(tryb)));
    ASSERT_NE(okno, nullptr);
    okno->Inicjuj(true);
  }
  void Magazyny(int n) {
    TVelSetOfIntegers m;
    for (int i = 1; i <= n; ++i) m.Add(i);
    wykazy->BuforTowarow->ZmienStanyDlaMagazynow(&m);
  }
  // This switches the column in the header and no more. The list learns which values to compute
  // when PoZmianieKolumn is called, and shows them after a refresh.
  void Pokaz(const char* sekcja, bool widoczna) { okno->Header->FindSection(sekcja)->SetActive(widoczna); }

  std::unique_ptr<TFmTRVWykazTowarow> okno;
};

// The list's window opened and closed many times leaves nothing behind it in
// the heap.
TEST_F(WykazTowarow, TheWindowOpenedAndClosedManyTimesLeavesTheHeapAsItWas) {
  int otwarc = 0;
  auto otworz = [&] {
    // A handler is given for each opening, and it must be there before WybierzWiele, which does
    // not return until the window is closed. The set of chosen items is local, so it does not add
    // to what stays in the heap.
    script.OnModal([&](TCustomForm* f) {
      ++otwarc;
      f->SetModalResult(mrCancel);
    });
    TVelSetOfIntegers wybrane(10);
    lista->WybierzWiele(&wybrane, true);
  };
  // Its close writes the window's settings, each synced to the disk: few
  // rounds, each long enough that a block the heap takes once in a round
  // does not read as growth of every open.
  const double naOtwarcie = WzrostStertyNaOtwarcie(otworz, 10, 3, 10);
  // The arguments make 10 + 3 * 10 openings. Without this count a window that failed to open would
  // pass as one that leaves nothing behind.
  EXPECT_EQ(otwarc, 40);
  EXPECT_LT(naOtwarcie, 1024.0);
}

// Closing the window saves its settings (placement, columns, filters, the
// tree) as one write of the user's file, not one per value.
TEST_F(WykazTowarow, ClosingTheWindowWritesTheUsersFileOnce) {
  auto otworzIZamknij = [&] {
    script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    TVelSetOfIntegers wybrane(10);
    lista->WybierzWiele(&wybrane, true);
  };
  otworzIZamknij();  // the file and its folder now stand
  const std::string plik = TRegistry::RootFile(HKEY_CURRENT_USER);
  ASSERT_TRUE(std::filesystem::exists(plik));
  // The watch starts after the first closing, so creating the folder and the file is not counted.
  // What is counted is one opening and closing with the file already there.
  ZapisyPliku zapisy(plik);
  otworzIZamknij();
  EXPECT_EQ(zapisy.Policz(), 1);
  TRegistry r;
  ASSERT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Towary"));
  // One write could also be a write of too little, so a value that the closing saves is looked up
  // as well.
  EXPECT_TRUE(r.ValueExists("DrzewkoZLewej"));
}

TEST_F(WykazTowarow, TheCaptionTellsTheContextTheCountAndTheWarehouses) {
  Magazyny(1);
  lista->TekstKontekstu = "m";
  // A context of blanks counts as none, so the caption has no PKWiU part. Further down " 10.51 "
  // appears trimmed.
  lista->TekstKontekstuPKWiU = "   ";
  Otworz(0);
  EXPECT_EQ(okno->GetCaption(), "Towary \"m\" / znaleziono: 3 / mag: Główny");
  EXPECT_EQ(lista->GetIlosc(), 3);
  struct Przypadek {
    // The ending follows Polish plural rules: 4 and 22 take "wybrane", while 12, 21 and 112 take
    // "wybranych". A last digit of 2 to 4 is not enough, as 12 and 112 show. With no warehouse
    // chosen the caption ends after the count of goods.
    int magazyny;
    const char* koniec;
  } przypadki[] = {{0, "znaleziono: 3"},          {4, "mag: 4 wybrane"},   {12, "mag: 12 wybranych"},
                   {21, "mag: 21 wybranych"},     {22, "mag: 22 wybrane"}, {112, "mag: 112 wybranych"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.magazyny);
    Magazyny(p.magazyny);
    okno->UstawTytul(true);
    const std::string t = okno->GetCaption();
    EXPECT_EQ(t.substr(t.size() - std::string(p.koniec).size()), p.koniec);
  }
  // A warehouse no longer there.
  TVelSetOfIntegers m;
  m.Add(9);
  wykazy->BuforTowarow->ZmienStanyDlaMagazynow(&m);
  lista->TekstKontekstuPKWiU = " 10.51 ";
  okno->UstawTytul(true);
  EXPECT_EQ(okno->GetCaption(), "Towary \"m\" PKWiU: 10.51... / znaleziono: 3 / mag: ???");

  // Parameter columns by the buffer's parameters; margin titles by setting 4.
  wykazy->BuforTowarow->ZmienWartosciKtoregoParametru(0, 50);
  okno->UstawTytul(false);
  EXPECT_EQ(okno->GetCaption(), "Towary");
  EXPECT_EQ(okno->Header->FindSection("WartParam1")->GetTitle(), "Kolor");
  EXPECT_EQ(okno->Header->FindSection("WartParam3")->GetTitle(), "<parametr 3>");
  EXPECT_EQ(okno->Header->FindSection("MarzaEf")->GetTitle(), "Marża rz.");
  wykazy->GetParam(4, true)->SetAsInteger(1);
  // A changed setting does not reach the titles by itself. The list takes it over here, and the
  // next call writes the titles, turning "Marża rz." into "Marża det rz.".
  lista->PoOdswiezeniu(false);
  okno->UstawTytul(true);
  EXPECT_EQ(okno->Header->FindSection("MarzaEf")->GetTitle(), "Marża det rz.");
  EXPECT_EQ(okno->Header->FindSection("NocNarzut")->GetTitle(), "Marża noc zał.");

  Magazyny(1);
  lista->TekstKontekstu = "";
  lista->TekstKontekstuPKWiU = "";
  for (const char* s : {"CenaEw", "CenaDet", "CenaHurt", "CenaDod", "CenaNoc", "IloscZBlokada", "JM", "Stawka"})
    Pokaz(s, true);
  okno->PoZmianieKolumn();
  // The contexts were cleared directly on the list, so a real refresh is needed here: the count
  // goes from 3 back to 5.
  okno->Odswiez(true);
  EXPECT_EQ(okno->GetCaption(), "Towary / znaleziono: 5 / mag: Główny");
  // The command bar needs this width for all its commands.
  okno->SetWidth(1700);
  CheckWindow(okno.get(), "WykazTowarow");
  // Every column's title fits its column, with both sets of margin titles.
  for (int i = 0; i < okno->Header->GetSections()->GetCount(); ++i) okno->Header->GetSections()->GetSections(i)->SetActive(true);
  okno->PoZmianieKolumn();
  okno->SetWidth(5300);
  for (int ustawienie : {1, 0}) {
    wykazy->GetParam(4, true)->SetAsInteger(ustawienie);
    lista->PoOdswiezeniu(false);
    okno->Odswiez(true);
    CheckWindow(okno.get(), ustawienie ? "WykazTowarowWszystkieKolumny-marze" : "WykazTowarowWszystkieKolumny");
  }
}

// Each key label stands apart from its caption, and each caption from its
// control, so that "F10" and "Typy towarów:" do not read as one word.
TEST_F(WykazTowarow, KeyLabelsCaptionsAndFieldsOfTheFiltersStandApart) {
  Otworz(0);
  okno->SetWidth(1700);
  // Positions are read after the window has been drawn at its new width.
  Grab(okno.get());
  const std::pair<TControl*, TControl*> pary[] = {
      {okno->LblFiltrTpTKlawisz, okno->LblFiltrTpT},         {okno->LblFiltrTpT, okno->EdFiltrTpT},
      {okno->LblCentralneKlawisz, okno->CbCentralne},        {okno->LblStawkaKlawisz, okno->LblStawka},
      {okno->LblStawka, okno->CbStawka},                     {okno->LblUkrycNaKasachKlawisz, okno->LblUkrycNaKasach},
      {okno->LblUkrycNaKasach, okno->CbUkrycNaKasach},       {okno->LblFiltrStatusyKlawisz, okno->LblFiltrStatusy},
      {okno->LblFiltrStatusy, okno->CbFiltrStatusy},         {okno->LblFiltrArtykulKlawisz, okno->LblFiltrArtykul},
      {okno->LblFiltrArtykul, okno->EdFiltrArtykul},         {okno->LblFiltrGrupaKlawisz, okno->LblFiltrGrupa},
      {okno->LblFiltrGrupa, okno->EdFiltrGrupa},             {okno->LblFiltrProducentKlawisz, okno->LblFiltrProducent},
      {okno->LblFiltrProducent, okno->EdFiltrProducent},     {okno->LblDostawcaKlawisz, okno->CbDostawca},
      {okno->LblFiltrAsortymentKlawisz, okno->LblFiltrAsortyment}, {okno->LblFiltrAsortyment, okno->EdFiltrAsortyment},
  };
  // The gap is the left edge of the second control less the right edge of the first. A label at 10
  // that is 22 wide needs its neighbour at 36 or further. Left is counted from the parent, so a
  // new pair must share one, and a pair with a hidden control is skipped because its place means
  // nothing.
  for (const auto& [lewy, prawy] : pary) {
    if (!lewy->GetVisible() || !prawy->GetVisible()) continue;
    EXPECT_GE(prawy->GetLeft() - (lewy->GetLeft() + lewy->GetWidth()), 4) << lewy->GetName() << " " << prawy->GetName();
  }
}

TEST_F(WykazTowarow, VisibleColumnsDecideWhatTheBufferComputes) {
  Otworz(1);
  EXPECT_EQ(okno->GetCaption(), "Wybierz towar / znaleziono: 5");
  // "Skrot" (code 0) is shown at first.
  TTRVKolumnyListyTowarow kody;
  kody.set(0);
  EXPECT_EQ(lista->KolumnyDoWyliczenia, kody);
  Pokaz("MaxRabatZReki", true);
  // The result says whether the set of codes changed, not whether a column did. Code 29 is new
  // here, so it is true; the second discount column adds the same code and gives false.
  EXPECT_TRUE(okno->PoZmianieKolumn());
  Pokaz("MinRabatZReki", true);
  EXPECT_FALSE(okno->PoZmianieKolumn()) << "both share code 29";
  // Without right 13 a margin column may be shown but is not asked for.
  Prawa({26});
  Pokaz("Marza", true);
  Pokaz("IloscZBlokada", true);
  // True comes from the stock column's code 17 alone. The margin's code 4 stays out for want of
  // right 13, although its column is shown.
  EXPECT_TRUE(okno->PoZmianieKolumn());
  EXPECT_FALSE(lista->KolumnyDoWyliczenia[4]);
  EXPECT_TRUE(lista->KolumnyDoWyliczenia[17]);
  // A head office always asks for the central code.
  wykazy->CentralaSieci = true;
  EXPECT_TRUE(okno->PoZmianieKolumn());
  EXPECT_TRUE(lista->KolumnyDoWyliczenia[3]);

  // The column name is accepted in small letters, so the comparison must go on ignoring case.
  EXPECT_TRUE(okno->CzyKolumnaWyszukiwania("nazwaproducenta"));
  EXPECT_FALSE(okno->CzyKolumnaWyszukiwania("CenaDet"));
  EXPECT_EQ(okno->ZnakiPomijane(), nullptr);
}

TEST_F(WykazTowarow, ARefreshKeepsTheCurrentItemThroughTheBuffer) {
  lista->Sortowanie = "Nazwa";
  Otworz(0);
  // The new item sorts before the current one and moves it down by a row. Keeping the row number
  // would land on another item, so the refresh has to find item 4 again by its TowId.
  ASSERT_TRUE(lista->Znajdz(4, -1));
  // A new item that sorts before it.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, Aktywny, Zmiana) values (6, 'Jogurt naturalny', '59006', 1, "
                "getdate())");
  okno->Odswiez(true);
  EXPECT_EQ(lista->GetIlosc(), 6);
  EXPECT_EQ(lista->GetId(), 4);
  EXPECT_EQ(okno->GetPozycjePoczatkowa(), lista->GetIndeks());
  EXPECT_EQ(lista->PozycjaTowId, 4);

  // A failing refresh leaves no progress callback behind.
  lista->OnPrzygotujSQL = [](TDmTRVListaElementow*, TKMQuery*) { throw std::runtime_error("awaria odczytu"); };
  EXPECT_ANY_THROW(okno->Odswiez(true));
  TakeExceptions();
  EXPECT_FALSE(lista->Warunki.PostepWczytywania);
  EXPECT_EQ(lista->Warunki.OknoPostepu, nullptr);
}

TEST_F(WykazTowarow, PriceCellsOfOldPricesAndCodeCellsSortedByCodeAreColoured) {
  Otworz(0);
  for (const char* s : {"CenaDet", "CenaHurt"}) Pokaz(s, true);
  auto kolor = [this](const char* sekcja, int towId) {
    int kol = -1;
    // KoloryKomorki takes the position among the visible columns, so hidden ones must not be
    // counted. A column that is not shown leaves kol at -1 and fails the test.
    for (int i = 0; i < okno->Header->GetActiveSectionCount(); ++i)
      if (okno->Header->GetActiveSections(i)->GetName() == sekcja) kol = i;
    EXPECT_GE(kol, 0) << sekcja;
    EXPECT_TRUE(lista->Znajdz(towId, -1));
    // Both colours go in as the defaults and are changed in place. An untinted cell therefore
    // comes back as clWindow, and the text colour must come back untouched.
    TColor tlo = clWindow, tekst = clWindowText;
    okno->KoloryKomorki(kol, lista->GetIndeks(), tlo, tekst, false);
    EXPECT_EQ(tekst, clWindowText);
    return tlo;
  };
  EXPECT_EQ(kolor("CenaDet", 2), RGB(239, 199, 199));
  EXPECT_EQ(kolor("CenaHurt", 2), RGB(239, 199, 199));
  EXPECT_EQ(kolor("CenaDet", 1), clWindow);
  EXPECT_EQ(kolor("Nazwa", 2), clWindow);
  // A row found by another of its codes, coloured only while sorted by "Kod".
  ASSERT_TRUE(lista->Znajdz(3, -1));
  // The value is written to the row the query stands on, which is why item 3 is found first. Item
  // 1 keeps its own value and stays untinted under the same sorting.
  lista->Query->FieldByName("KtoryKod")->SetAsInteger(2);
  EXPECT_EQ(kolor("Kod", 3), clWindow);
  // Written in small letters on purpose: the sorted column must be recognised whatever the case.
  lista->Sortowanie = "kod";
  EXPECT_EQ(kolor("Kod", 3), RGB(255, 231, 231));
  EXPECT_EQ(kolor("Kod", 1), clWindow) << "the main code";

  int obraz, maska;
  ASSERT_TRUE(lista->Znajdz(5, -1));
  okno->GetIkony(obraz, maska);
  EXPECT_EQ(obraz, 7);
  EXPECT_EQ(maska, -1);
}

TEST_F(WykazTowarow, PrintedValuesArePricesGrossByTheSettingAndNoStockForServices) {
  // The two items cost the same and differ in the rate. With setting 0 on, item 1 prints 10 * 1.23
  // = 12.30, while the exempt item 4 prints 10.00, as -1 must not be reckoned as a percentage.
  baza->ExecSQL("update Towar set CenaDet = 10, Stawka = 2300, Zmiana = getdate() where TowId = 1");
  baza->ExecSQL("update Towar set CenaDet = 10, Stawka = -1, Zmiana = getdate() where TowId = 4");
  // The service gets a stock row as well, so the 0 printed for it comes from its type and not from
  // missing data.
  baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (1, 1, 7), (5, 1, 3)");
  Otworz(0);
  for (const char* s : {"CenaDet", "IloscZBlokada", "CenaEw", "Marza"}) Pokaz(s, true);
  okno->PoZmianieKolumn();
  okno->Odswiez(true);
  AnsiString t1, t2, nazwa;
  EXPECT_TRUE(okno->GetTytulyWydruku(t1, t2, nazwa));
  EXPECT_EQ(t1, "Lista towarów");
  EXPECT_EQ(t2, "");
  auto kolumna = [this](const char* n, std::uint8_t& typ) {
    AnsiString tytul;
    std::uint8_t wyrownanie;
    EXPECT_TRUE(okno->KolumnaWydruku(okno->Header->FindSection(n), tytul, typ, wyrownanie, 0));
    return tytul;
  };
  auto wartosc = [&](const char* n, int towId, AnsiString* tekst = nullptr) {
    std::uint8_t typ = 0;
    kolumna(n, typ);
    TTRVDaneKolumnyTabeli dane(n, n, typ, 0, nullptr);
    dane.Pole = lista->Query->FieldByName(n);
    EXPECT_TRUE(lista->Znajdz(towId, -1));
    AnsiString t;
    int calkowita = 0;
    // Starting at -1 shows whether the window filled the number in: the service must give a real
    // 0, and an untouched variable would fail.
    long double liczba = -1;
    TDateTime data = 0;
    okno->WartoscKolumnyWydruku(&dane, t, calkowita, liczba, data);
    if (tekst) *tekst = t;
    return static_cast<double>(liczba);
  };
  std::uint8_t typ;
  EXPECT_EQ(kolumna("CenaDet", typ), "Cena det.");
  EXPECT_EQ(typ, 4);
  EXPECT_EQ(kolumna("Stawka", typ), "VAT %");
  EXPECT_EQ(typ, 2);
  wykazy->GetParam(0, true)->SetAsInteger(1);
  // The list has to take the changed setting over before prices are asked for, otherwise the
  // earlier choice of net or gross would still apply.
  lista->PoOdswiezeniu(false);
  EXPECT_NEAR(wartosc("CenaDet", 1), 12.30, 1e-9);
  EXPECT_NEAR(wartosc("CenaDet", 4), 10.00, 1e-9) << "VAT exempt";
  wykazy->GetParam(0, true)->SetAsInteger(0);
  lista->PoOdswiezeniu(false);
  EXPECT_NEAR(wartosc("CenaDet", 1), 10.00, 1e-9);
  EXPECT_NEAR(wartosc("IloscZBlokada", 1), 7, 1e-9);
  EXPECT_NEAR(wartosc("IloscZBlokada", 5), 0, 1e-9) << "a service";
  AnsiString tekst;
  EXPECT_NEAR(wartosc("CenaEw", 1), 2.10, 1e-9);

  // Without rights 13 and 26 the purchase price, margins and stock print empty.
  Prawa({});
  okno->Odswiez(true);
  kolumna("CenaEw", typ);
  EXPECT_EQ(typ, 0);
  wartosc("CenaEw", 1, &tekst);
  EXPECT_EQ(tekst, "");
  wartosc("Marza", 1, &tekst);
  EXPECT_EQ(tekst, "");
  kolumna("IloscZBlokada", typ);
  EXPECT_EQ(typ, 0);
  wartosc("IloscZBlokada", 1, &tekst);
  EXPECT_EQ(tekst, "");
}

TEST_F(WykazTowarow, SettingsRoundTripAndWithoutSetting54OnlyTheWritingHappens) {
  const std::string klucz = "\\SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Towary";
  // Each step opens and closes its own registry object, so what one step writes is in place before
  // the window reads it.
  auto rejestr = [&](const std::function<void(TRegistry&)>& krok) {
    TRegistry r;
    r.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(r.OpenKey(klucz, true));
    krok(r);
  };
  wykazy->GetParam(54, true)->SetAsInteger(1);
  wykazy->CentralaSieci = true;
  lista->StatusFiltru = 9;
  lista->TylkoCentralne = true;
  lista->WidocznoscNaKasach = 2;
  // Bit 1 stands for packaging, bit 2 for services and bit 3 for PrePaid. 0b0101 lets services
  // through and not packaging, and 0b0111 does not offer PrePaid at all. Hence FiltrUslugi is 1,
  // FiltrOpakowania is 0 and FiltrPrePaidy is not written.
  lista->TypyTowarow = TTRVTypyTowarow(0b0101);
  lista->TypyDostepne = TTRVTypyTowarow(0b0111);
  Otworz(0);
  lista->TowaryPrasa = false;
  okno->DrzewkoZLewej = false;
  okno->ZapiszUstawieniaDod("Wykazy\\Towary");
  rejestr([](TRegistry& r) {
    EXPECT_EQ(r.ReadString("Status"), "usuniete");
    EXPECT_EQ(r.ReadInteger("Centralne"), 1);
    EXPECT_EQ(r.ReadInteger("UkrycNaKasie"), 2);
    EXPECT_EQ(r.ReadInteger("FiltrUslugi"), 1);
    EXPECT_EQ(r.ReadInteger("FiltrOpakowania"), 0);
    EXPECT_FALSE(r.ValueExists("FiltrPrePaidy")) << "not offered";
    EXPECT_FALSE(r.ValueExists("FiltrTowary"));
    EXPECT_EQ(r.ReadInteger("FiltrTowaryPrasa"), 0);
    EXPECT_EQ(r.ReadInteger("FiltrTowaryZwykle"), 1);
    EXPECT_EQ(r.ReadInteger("DrzewkoZLewej"), 0);
  });

  // Read back by a new window on a fresh list; "Usunięte" in other letters is 9.
  rejestr([](TRegistry& r) { r.WriteString("Status", " Usunięte "); });
  // The old window goes before its list is replaced. The new list starts with its own defaults, so
  // the values checked below can only have come from the registry.
  okno.reset();
  UtworzListe();
  lista->TypyDostepne = TTRVTypyTowarow(0b0111);
  Otworz(0);
  EXPECT_EQ(lista->StatusFiltru, 9);
  EXPECT_TRUE(lista->TylkoCentralne);
  EXPECT_EQ(lista->WidocznoscNaKasach, 2);
  EXPECT_EQ(lista->TypyTowarow, TTRVTypyTowarow(0b0101)) << "PrePaid is not offered";
  EXPECT_FALSE(lista->TowaryPrasa);
  EXPECT_TRUE(lista->TowaryZwykle);
  EXPECT_FALSE(okno->DrzewkoZLewej);

  // A missing status word is 0; a number is no status word.
  rejestr([](TRegistry& r) { r.DeleteValue("Status"); });
  // A status other than 0 is set first, so that the 0 afterwards proves the reading put it there.
  lista->StatusFiltru = 3;
  okno->WczytajUstawieniaDod("Wykazy\\Towary");
  EXPECT_EQ(lista->StatusFiltru, 0);
  rejestr([](TRegistry& r) { r.WriteInteger("Status", 9); });
  okno->WczytajUstawieniaDod("Wykazy\\Towary");
  EXPECT_EQ(lista->StatusFiltru, 0);

  // Setting 54 off: written on closing, not read on opening.
  wykazy->GetParam(54, true)->SetAsInteger(0);
  lista->StatusFiltru = 2;
  lista->WidocznoscNaKasach = 1;
  okno->ZapiszUstawieniaDod("Wykazy\\Towary");
  rejestr([](TRegistry& r) {
    EXPECT_EQ(r.ReadString("Status"), "stan_zerowy");
    EXPECT_EQ(r.ReadInteger("UkrycNaKasie"), 1);
  });
  // The registry now holds "stan_zerowy" and 1. With the fields set to 0, any reading would show
  // as 2 and 1, so zeros mean that nothing was read.
  lista->StatusFiltru = 0;
  lista->WidocznoscNaKasach = 0;
  okno->WczytajUstawieniaDod("Wykazy\\Towary");
  EXPECT_EQ(lista->StatusFiltru, 0);
  EXPECT_EQ(lista->WidocznoscNaKasach, 0);
}

}  // namespace

