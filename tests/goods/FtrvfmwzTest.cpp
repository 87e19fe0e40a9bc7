// The document pattern form on the offscreen platform: adding goods through
// the goods window, quantities typed into the grid with the cursor rules,
// the move pattern's pairs and loss, the checks before a save, copying
// another carton's content into an article's sizes, and the read-only form.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvwyk.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvwzor.h"
#include "goods/classification/Ftrvfmwz.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvliha.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvmag.h"
#include "tests/support/KolorPisma.h"
#include "tests/support/Komunikat.h"
#include "tests/support/Liczba.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace trvtest;

namespace {

// Each test gets a new database and an empty pattern wz, fills the pattern by Linie or Wczytaj,
// and calls Edytuj, whose lambda plays the user while the form is open. Picks in list windows and
// answers to boxes are queued on script, so they must be placed before the key or click that opens
// the window. The checks then read wz, the grid's cells, the recorded boxes and the saved rows.
// Hooks that outlive a test are set here and put back in TearDown.
class FormularzWzorca : public UiTest {
protected:
  // The order follows the dependencies: the base set-up first, as it provides the folder for the
  // database, then the database, then wykazy built on it, and finally wz built on wykazy.
  void SetUp() override {
    UiTest::SetUp();
    PrzepuszczajPostep();
    // Clears the program-wide hook that says whether move patterns are locked, and keeps the
    // former one for TearDown.
    poprzedniaBlokada = UstawBlokadeWzorcowPrzesuniec(nullptr);
    ZainstalujJednostkiTowarow();
    baza = std::make_unique<TTRVBazaDanych>(3, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
    // The precision column decides how quantities look: 2 pieces show as "2", 1.5 kg as "1,500".
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3), (3, 'para', 0)");
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar) values (5, 'Rozmiar', 0)");
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (5, 38, 1, '38'),"
                  " (5, 39, 2, '39'), (5, 40, 3, '40')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie')");
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc) values (4, 5, 1)");
    // This row names parameter 5 as the size parameter of category 4; copying a carton's content
    // relies on it.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 4, 'ParRozmiar', '5')");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (1, 'Trzewik zimowy'), (2, 'Półbut skórzany'),"
                  " (3, 'Trzewik klasyczny')");
    // TowId, name, unit, CKU, purchase and retail price, VAT, type, sub-kind, article, category.
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, JMId, CKU, CenaEw, CenaDet, Stawka, TypTowaru, SledzPartii, ArtId, KatId,"
        " Aktywny, Zmiana) values"
        " (10, 'Mąka pszenna typ 500', 2, '', 2.5, 3.99, 500, 0, 0, null, null, 1, getdate()),"
        " (11, 'Drożdże świeże 100 g', 1, '', 1.2, 1.99, 500, 0, 0, null, null, 1, getdate()),"
        " (12, 'Chleb wiejski', 1, '000123', 3.8, 6.49, 500, 0, 0, null, null, 1, getdate()),"
        " (20, 'Karton Trzewik zimowy 6 par', 1, '', 0, 0, 2300, 0, 3, 1, null, 1, getdate()),"
        " (21, 'Trzewik zimowy 38', 3, '', 80, 149, 2300, 0, 0, 1, 4, 1, getdate()),"
        " (30, 'Karton Trzewik klasyczny', 1, '', 0, 0, 2300, 0, 3, 3, null, 1, getdate()),"
        " (31, 'Trzewik klasyczny 38', 3, '', 90, 159, 2300, 0, 0, 3, 4, 1, getdate()),"
        " (32, 'Trzewik klasyczny 39', 3, '', 90, 159, 2300, 0, 0, 3, 4, 1, getdate()),"
        " (33, 'Trzewik klasyczny 40', 3, '', 90, 159, 2300, 0, 0, 3, 4, 1, getdate()),"
        " (35, 'Karton Trzewik mieszany', 1, '', 0, 0, 2300, 0, 3, 3, null, 1, getdate()),"
        " (41, 'Półbut skórzany 38', 3, '', 70, 129, 2300, 0, 0, 2, 4, 1, getdate()),"
        " (42, 'Półbut skórzany 39', 3, '', 70, 129, 2300, 0, 0, 2, 4, 1, getdate()),"
        " (43, 'Karton Półbut skórzany', 1, '', 0, 0, 2300, 0, 3, 2, 4, 1, getdate())");
    // Carton 43 carries size 40 within article 2, while no shoe of that article does. A copy that
    // took any goods with the right size would wrongly pick the carton.
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (21, 5, 38), (31, 5, 38), (32, 5, 39),"
                  " (33, 5, 40), (41, 5, 38), (42, 5, 39), (43, 5, 40)");
    // The content of carton 30 (sizes 38, 39, 40) and of carton 35 (size 38 twice).
    baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa, Param1, Param2) values"
                  " (7, 0, 'Karton Trzewik klasyczny x -1', 0, null), (8, 0, 'Karton Trzewik mieszany x -1', 0, null)");
    // A recipe keeps an issue as a negative IloscPlus, so the carton's line is -1 with IloscMinus
    // 0. Move patterns use IloscMinus instead.
    baza->ExecSQL("insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values"
                  " (7, 1, 30, -1, 0), (7, 2, 31, 2, 0), (7, 3, 32, 3, 0), (7, 4, 33, 1, 0),"
                  " (8, 1, 35, -1, 0), (8, 2, 31, 2, 0), (8, 3, 21, 2, 0)");
    // Right 24 is the one that allows patterns to be edited; the read-only test takes it away
    // again.
    Prawa({24});
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    wykazy->WczytajUstawienia();
    // Set after WczytajUstawienia, which would otherwise overwrite these values. The tests on
    // gross prices and on articles switch 0 and 59 back on.
    for (int nr : {0, 24, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    wz = MakeDataModule<TDmTRVWzorzec>(nullptr, wykazy.get());
  }
  // Users go before what they use: wz, then wykazy, then the database. The hooks are restored once
  // no module is left that could ask them.
  void TearDown() override {
    wz.reset();
    wykazy.reset();
    baza.reset();
    UstawBlokadeWzorcowPrzesuniec(poprzedniaBlokada);
    UstawFabrykeJednostek(nullptr);
    UiTest::TearDown();
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  std::string Jedno(const std::string& sql) { return trvtest::JednoBezNull(*baza, sql); }
  // Edits the pattern in its form; the person's turn in krok.
  bool Edytuj(std::function<void(TFmTRVFormularzWzorca*)> krok) {
    // The step is queued before Edytuj, because that call opens the form and does not return until
    // it is closed. The result tells whether the pattern was saved.
    NaOknie<TFmTRVFormularzWzorca>(script, krok);
    return wz->Edytuj();
  }
  // The next list window (goods or articles) picks the row of id.
  void Wybierz(int id) {
    // The id is captured by value: the lambda runs only after Wybierz has returned.
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [id](auto* w) {
      w->Lista->Znajdz(id, -1);
      w->SetModalResult(mrOk);
    });
  }
  static std::string Komorka(TFmTRVFormularzWzorca* f, const char* kolumna, int wiersz) {
    AnsiString t;
    // Asks the grid's text handler directly, so nothing needs to be painted. The text starts
    // empty, and a cell the handler leaves alone reads as "".
    f->GrPozycjeGetText(f->GrPozycje, f->IndeksKolumny(kolumna), wiersz, t);
    return t;
  }
  // The line grid focused on the row, the line bar's state set for it.
  static TMTextGrid* NaWierszu(TFmTRVFormularzWzorca* f, int wiersz) {
    TMTextGrid* g = f->GrPozycje;
    f->AktywujKontrolke(g);
    g->SetSelRow(wiersz);
    // The row was set from code, so the state of the line buttons is refreshed by hand before it
    // is checked.
    f->UstawStan();
    return g;
  }
  // Shift+Down: the selected line (a move pattern's pair) one place down.
  static void PrzesunWDol(TMTextGrid* g) {
    PressKey(g, VK_DOWN, {ssShift});
    // The rest of the move may wait in the message queue, so it is run before the caller looks at
    // the lines.
    Application->ProcessMessages();
  }
  // A move pattern the head office does not lock, still empty.
  void NowyWzorzecPrzesuniecia() {
    // A hook that answers false means no lock; with true the form would open read-only.
    UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy*) { return false; });
    wz->UstawTypWzorca(1);
  }
  // Move pattern 9 "Mąka na drożdże": 4 of item 10 out, 4 of item 11 in, a loss of 5.
  void WzorzecMakiNaDrozdze() {
    baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa, Param1) values (9, 1, 'Mąka na drożdże', 5)");
    // A pair is two neighbouring lines: the issue first, in IloscMinus, then the receipt in
    // IloscPlus.
    baza->ExecSQL("insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (9, 1, 10, 0, 4),"
                  " (9, 2, 11, 4, 0)");
  }
  // The pattern's lines in order: the goods and its quantity (negative: issued).
  void Linie(std::initializer_list<std::pair<int, Extended>> linie) {
    // DodajPozycje returns the index of the new line, which UstawIlosci needs together with the
    // signed quantity.
    for (const auto& [towId, ilosc] : linie) wz->UstawIlosci(wz->DodajPozycje(towId, -1), ilosc);
  }
  static TColor KolorTekstu(TFmTRVFormularzWzorca* f, int wiersz, bool podswietlony) {
    return KolorPisma(f->GrPozycje, 0, wiersz, podswietlony);
  }
  // Enter on the new-line row with the picks queued.
  static void Dodaj(TFmTRVFormularzWzorca* f) {
    // The last row of the grid is the new-line row. Wybierz must have queued one pick for a
    // recipe, or two for a move pattern, before this is called.
    f->AktywujKontrolke(f->GrPozycje);
    f->GrPozycje->SetSelRow(f->GrPozycje->GetRows() - 1);
    PressKey(f, VK_RETURN);
    Application->ProcessMessages();
  }
  static void Wpisz(TFmTRVFormularzWzorca* f, const std::string& tekst) {
    // The text goes to the cell in focus; Enter then accepts it and moves the cursor on, partly
    // through posted messages.
    TypeText(f->GrPozycje, tekst);
    PressKey(f, VK_RETURN);
    Application->ProcessMessages();
  }
  static void DwukrotnieWNowejPozycji(TFmTRVFormularzWzorca* f) {
    TMTextGrid* g = f->GrPozycje;
    // Aims at the middle of the goods cell in the last row, which stands for the new line.
    const TRect r = g->CellRect(f->IndeksKolumny("Towar"), g->GetRows() - 1);
    DoubleClickAt(g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  static bool Wlaczony(TFmTRVFormularzWzorca* f, const char* przycisk) {
    return f->SBarPozycje->ButtonByName(przycisk)->GetEnabled();
  }

  // The lock hook found before the test, put back afterwards.
  TTRVBlokadaWzorcowPrzesuniec poprzedniaBlokada;
  // Members are destroyed in reverse order, which would take baza away before the modules that use
  // it. TearDown therefore resets them one by one.
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVWzorzec> wz;
  std::unique_ptr<TTRVBazaDanych> baza;
};

// Follows a recipe from the empty form through two lines, checking after each step where the
// cursor goes and what name the pattern gives itself.
TEST_F(FormularzWzorca, ANewRecipeTakesTheFirstPickAndItsQuantityIntoTheName) {
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy wzorzec receptury");
    EXPECT_EQ(f->EdNazwa->GetText(), "");
    EXPECT_FALSE(f->MEdStrata->GetVisible());
    EXPECT_FALSE(f->LblStrata->GetVisible());
    // -1 means that the column does not exist; the central code is shown at a head office only.
    EXPECT_EQ(f->IndeksKolumny("CKU"), -1);
    // An empty pattern still has one row, the one for adding.
    ASSERT_EQ(f->GrPozycje->GetRows(), 1);
    EXPECT_EQ(Komorka(f, "Towar", 0), "<nowa pozycja>");
    // Every row colour comes in two shades, the second for a highlighted row, where the darker one
    // would be hard to read.
    EXPECT_EQ(KolorTekstu(f, 0, false), clGreen);
    EXPECT_EQ(KolorTekstu(f, 0, true), clLime);

    Wybierz(12);
    Dodaj(f);
    ASSERT_EQ(wz->GetIloscPozycji(), 1);
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 0);
    // After a pick the cursor waits in the receipt cell with the editor open, so the quantity can
    // be typed at once.
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Przychod"));
    EXPECT_TRUE(f->GrPozycje->GetEditorMode());
    EXPECT_EQ(KolorTekstu(f, 0, false), clNavy);
    EXPECT_EQ(KolorTekstu(f, 0, true), clAqua);

    Wpisz(f, "2");
    EXPECT_EQ(wz->GetIlosc(0), 2);
    EXPECT_EQ(wz->GetIloscPlus(0), 2);
    // Until the user types a name, it is made from the first line and its quantity; the navy font
    // marks it as such.
    EXPECT_EQ(f->EdNazwa->GetText(), "Chleb wiejski x 2");
    EXPECT_EQ(f->EdNazwa->GetFont()->GetColor(), clNavy);
    EXPECT_EQ(Komorka(f, "LP", 0), "1");
    EXPECT_EQ(Komorka(f, "JM", 0), "szt.");
    EXPECT_EQ(Komorka(f, "Przychod", 0), "2");
    EXPECT_EQ(Komorka(f, "Rozchod", 0), "");
    // 2 × 3.80 = 7.60 at the purchase price and, on the next line, 2 × 6.49 = 12.98 at the retail
    // one.
    EXPECT_EQ(Komorka(f, "WartoscEw", 0), "7,60");
    EXPECT_EQ(Komorka(f, "WartoscDet", 0), "12,98");
    // The forward move leaves a line with quantity for the new-line row.
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 1);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Towar"));

    // The second line of a recipe whose first receives opens "Rozchód".
    Wybierz(10);
    Dodaj(f);
    ASSERT_EQ(wz->GetIloscPozycji(), 2);
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 1);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Rozchod"));
    Wpisz(f, "1,5");
    // The quantity typed as an issue is kept with a minus sign, so one signed number describes a
    // recipe line.
    EXPECT_EQ(wz->GetIlosc(1), -1.5L);
    EXPECT_EQ(Komorka(f, "Rozchod", 1), "1,500");
    EXPECT_EQ(Komorka(f, "WartoscEw", 1), "-3,75");
    // 7.60 - 3.75 = 3.85.
    EXPECT_EQ(f->MEdRazemZak->GetText(), "3,85");
    // 1.5 × 3.99 = 5.985, and 12.98 less that is 6.995, shown as 7,00.
    EXPECT_EQ(f->MEdRazemSp->GetText(), "7,00");
    EXPECT_EQ(f->LblNBSp->GetCaption(), "netto");
    // The second line has no influence on the automatic name.
    EXPECT_EQ(f->EdNazwa->GetText(), "Chleb wiejski x 2");
    CheckWindow(f, "FmTRVFormularzWzorca");

    // A typed name stays when the first line's quantity changes.
    f->AktywujKontrolke(f->EdNazwa);
    // Setting the text changes only the edit; leaving the field with Tab is what carries it over
    // to the pattern.
    f->EdNazwa->SetText("Chleb z mąki");
    PressKey(f->EdNazwa, VK_TAB);
    EXPECT_EQ(wz->GetNazwa(), "Chleb z mąki");
    EXPECT_NE(f->EdNazwa->GetFont()->GetColor(), clNavy);
    // Calls the accept handler directly for row 0, which changes the quantity without moving the
    // focus.
    f->GrPozycjeAcceptText(f->GrPozycje, f->IndeksKolumny("Przychod"), 0, "3", -1);
    EXPECT_EQ(wz->GetIlosc(0), 3);
    // Once typed, the name no longer follows the first line, although its quantity is now 3.
    EXPECT_EQ(f->EdNazwa->GetText(), "Chleb z mąki");
  });
}

TEST_F(FormularzWzorca, AnEmptyReceiptOnALineWithoutQuantityJumpsToTheIssue) {
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    Wybierz(10);
    Dodaj(f);
    ASSERT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Przychod"));
    // Enter on an empty cell of a line with no quantity changes the column and not the row, so a
    // line is not left behind without a quantity by accident.
    PressKey(f, VK_RETURN);
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 0);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Rozchod"));
    EXPECT_TRUE(f->GrPozycje->GetEditorMode());
    EXPECT_EQ(wz->GetIlosc(0), 0);
    // And back again.
    PressKey(f, VK_RETURN);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Przychod"));
    // Cells other than the quantities never edit.
    TMEditStyle styl = mesEdit;
    // Starts as true, so the handler itself has to refuse.
    bool wolno = true;
    f->GrPozycjeGetEditStyle(f->GrPozycje, f->IndeksKolumny("Towar"), 0, styl, wolno);
    EXPECT_FALSE(wolno);
    // The pattern has a single line, so row 1 is the new-line row and even its quantity cell is
    // closed.
    f->GrPozycjeGetEditStyle(f->GrPozycje, f->IndeksKolumny("Rozchod"), 1, styl, wolno);
    EXPECT_FALSE(wolno);
  });
}

TEST_F(FormularzWzorca, AMovePatternAddsPairsAndTheIssueFillsTheReceipt) {
  NowyWzorzecPrzesuniecia();
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy wzorzec przesunięcia");
    EXPECT_TRUE(f->MEdStrata->GetVisible());
    EXPECT_TRUE(f->MEdStrata->GetEnabled());
    EXPECT_TRUE(f->LblProc->GetVisible());
    // One "add" asks for two items.
    Wybierz(10);
    Wybierz(11);
    Dodaj(f);
    ASSERT_EQ(wz->GetIloscPozycji(), 2);
    EXPECT_EQ(wz->GetTowId(0), 10);
    EXPECT_EQ(wz->GetTowId(1), 11);
    // The default name of a move pattern (its second line) is not taken by an unnamed pattern.
    EXPECT_EQ(f->EdNazwa->GetText(), "");
    // The cursor stands on the receipt line, the second of the new pair.
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 1);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Przychod"));

    // Row up: the even line's "Rozchód".
    PressKey(f->GrPozycje, VK_UP);
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 0);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Rozchod"));
    Wpisz(f, "5");
    // One typed issue sets both sides of the pair, so the quantities of a move cannot drift apart.
    EXPECT_EQ(wz->GetIloscMinus(0), 5);
    EXPECT_EQ(wz->GetIloscPlus(1), 5);
    // The same 5 appears in each line's own unit: three places for kilograms, none for pieces.
    EXPECT_EQ(Komorka(f, "Rozchod", 0), "5,000");
    EXPECT_EQ(Komorka(f, "Przychod", 1), "5");
    // The forward move on a move pattern takes the next row's column.
    EXPECT_EQ(f->GrPozycje->GetSelRow(), 1);
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Przychod"));
    TMEditStyle styl = mesStatic;
    bool wolno = false;
    // In a pair each line has one open quantity; the issue cell of a receipt line is closed.
    f->GrPozycjeGetEditStyle(f->GrPozycje, f->IndeksKolumny("Rozchod"), 1, styl, wolno);
    EXPECT_FALSE(wolno);

    // A second pair already on the pattern is refused.
    Wybierz(12);
    Wybierz(10);
    script.AnswerBox(IDOK);
    Dodaj(f);
    EXPECT_EQ(wz->GetIloscPozycji(), 2);
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_THAT(
        script.boxes.back(),
        Komunikat("Uwaga", "Wybrany towar jest już na wzorcu.\nNie można wprowadzić drugi raz tego samego towaru."));

    f->AktywujKontrolke(f->MEdStrata);
    TypeText(f->MEdStrata, "sporo");
    PressKey(f->MEdStrata, VK_TAB);
    // Text that is no number leaves the loss at 0.
    EXPECT_EQ(wz->GetParam1(), 0);
    f->AktywujKontrolke(f->MEdStrata);
    TypeText(f->MEdStrata, "7");
    PressKey(f->MEdStrata, VK_TAB);
    EXPECT_EQ(wz->GetParam1(), 7);
    f->AktywujKontrolke(f->EdNazwa);
    f->EdNazwa->SetText("Mąka na drożdże");
    PressKey(f->EdNazwa, VK_TAB);
    CheckWindow(f, "FmTRVFormularzWzorca_przesuniecie");

    // The issue is worth 5 × 2.50 = 12.50 and the receipt 5 × 1.20 = 6.00, hence the second
    // question.
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    script.AnswerBox(IDYES);  // the purchase totals differ
    PressKey(f, VK_F2);
  });
  // The fixture's patterns are 7 and 8, so a number above 8 picks out the one just saved.
  EXPECT_EQ(Jedno("select TypWzorca || '|' || Nazwa || '|' || Param1 from Wzorzec where WzId > 8"),
            "1|Mąka na drożdże|7");
  // The inner query sorts by Kolejnosc first, so the joined text shows the lines in their order on
  // the pattern.
  EXPECT_EQ(Jedno("select group_concat(TowId || ':' || IloscPlus || ':' || IloscMinus, ' ') from (select * from PozWz"
                  " where WzId > 8 order by Kolejnosc)"),
            "10:0.0:5.0 11:5.0:0.0");
}

// The same goods picked as the source and the target of one pair is refused
// before anything is added: no lone issue line is left that would shift the
// following pairs (their issues would read as receipts).
TEST_F(FormularzWzorca, TheSameGoodsAsSourceAndTargetAddsNoHalfPair) {
  NowyWzorzecPrzesuniecia();
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    Wybierz(10);
    Wybierz(10);
    script.AnswerBox(IDOK);
    Dodaj(f);
    // The refusal must be the message box and not an exception from adding the line twice.
    EXPECT_EQ(TakeExceptions().size(), 0u);
    EXPECT_EQ(wz->GetIloscPozycji(), 0);
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_EQ(script.boxes.back().Text,
              "Wybrany towar jest już na wzorcu.\nNie można wprowadzić drugi raz tego samego towaru.");
    // The same item picked again, now with another target: the refusal left no trace that would
    // block it.
    Wybierz(10);
    Wybierz(11);
    Dodaj(f);
    ASSERT_EQ(wz->GetIloscPozycji(), 2);
    EXPECT_EQ(wz->GetTowId(0), 10);
    EXPECT_EQ(wz->GetTowId(1), 11);
  });
}

TEST_F(FormularzWzorca, ACartonIssuingTwoIsQuestionedAndNoKeepsTheFormOpen) {
  // The carton stands first but issues 2 instead of 1, which is the one rule broken here.
  Linie({{20, -2}, {21, 6}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    script.AnswerBox(IDNO);
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(wz->GetIloscPozycji(), 2);
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[1],
              Komunikat("Uwaga",
                        "W definicji zawartości kartonu karton powinien być w pierwszej pozycji, z rozchodem 1,\r\n"
                        "a jego zawartość - w kolejnych pozycjach jako przychód.\r\n\r\n"
                        "Karton w pierwszej pozycji wzorca nie ma rozchodu 1 !\r\n"
                        "Czy na pewno zapisać taki wzorzec receptury ?"));
  // Still the two patterns of the fixture, so nothing was written.
  EXPECT_EQ(Jedno("select count(*) from Wzorzec"), "2");
}

TEST_F(FormularzWzorca, AtAHeadOfficeEveryNonCentralLineAsksOnce) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 3;
  // Items 10 and 11 have no central code and 12 has one, so two lines give cause to ask.
  Linie({{10, -2}, {11, 1}, {12, 1}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    ASSERT_GE(f->IndeksKolumny("CKU"), 0);
    EXPECT_EQ(Komorka(f, "CKU", 2), "000123");
    // -2 × 2.50 + 1.20 + 3.80 = 0. The purchase side is even, so the question about unequal totals
    // adds no box to the count below.
    EXPECT_EQ(f->MEdRazemZak->GetText(), "0,00");
    // One answer for the save question and one for each of the two lines without a central code.
    for (int i = 0; i < 3; ++i) script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), mrOk);
  });
  ASSERT_EQ(script.boxes.size(), 3u);
  for (int i : {1, 2})
    EXPECT_EQ(script.boxes[i].Text,
              "Nie wszystkie towary w pozycjach wzorca są towarami centralnymi.\r\n"
              "Taki wzorzec nie będzie eksportowany do sklepów.\r\n"
              "Czy na pewno zapisać wzorzec ?");
  EXPECT_EQ(Jedno("select count(*) from PozWz where WzId > 8"), "3");
}

TEST_F(FormularzWzorca, CopyIsOfferedOnlyWhileTheCartonIsTheOnlyLine) {
  // Goods 20 is a carton, which the fixture marks by SledzPartii 3.
  Linie({{20, -1}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    TMStatusButton* kopiuj = f->StatBar->FindButton("Kopiuj");
    ASSERT_NE(kopiuj, nullptr);
    EXPECT_EQ(kopiuj->GetText(), "Kopiuj z innego kartonu");
    EXPECT_TRUE(kopiuj->GetVisible());
    EXPECT_TRUE(kopiuj->GetEnabled());
    // The line is added behind the form's back, so the state must be refreshed by hand on the next
    // line.
    wz->DodajPozycje(21, -1);
    f->UstawStan();
    // A second line only disables the button; it is hidden when the recipe does not start with a
    // carton.
    EXPECT_TRUE(kopiuj->GetVisible());
    EXPECT_FALSE(kopiuj->GetEnabled());
  });
  // Not for a recipe without a carton.
  wz->Nowy();
  wz->DodajPozycje(10, -1);
  Edytuj([](TFmTRVFormularzWzorca* f) { EXPECT_FALSE(f->StatBar->FindButton("Kopiuj")->GetVisible()); });
}

// Source carton 30 holds sizes 38 × 2, 39 × 3 and 40 × 1. Article 2 has 41 for size 38 and 42 for
// size 39 but no shoe of size 40, so two lines are copied and one is counted as missing.
TEST_F(FormularzWzorca, CopyTranslatesTheSizesAndCountsTheMissingOnes) {
  Linie({{20, -1}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    // The other carton: cartons of type 0 only, the own one left out.
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      // The window holds a general list; the cast reaches the filter fields of the goods list.
      auto* l = dynamic_cast<TDmTRVListaTowarow*>(w->Lista);
      ASSERT_NE(l, nullptr);
      EXPECT_EQ(l->TypyTowarow, TTRVTypyTowarow(1));
      EXPECT_TRUE(l->CzyTowaryKartony());
      EXPECT_FALSE(l->CzyTowaryZwykle());
      ASSERT_NE(l->TowaryWykluczone, nullptr);
      EXPECT_TRUE(l->TowaryWykluczone->Contains(20));
      // The pattern's own carton must not just be filtered from view: a search for it has to fail
      // as well.
      EXPECT_FALSE(l->Znajdz(20, -1));
      l->Znajdz(30, -1);
      w->SetModalResult(mrOk);
    });
    // Queued second, because the article is asked for only after the source carton has been
    // accepted.
    Wybierz(2);   // the article of the sizes
    // Answers the box that reports the missing size.
    script.AnswerBox(IDOK);
    PressKey(f, 'K', {ssCtrl});
    // The carton itself and two sizes.
    ASSERT_EQ(wz->GetIloscPozycji(), 3);
    EXPECT_EQ(wz->GetTowId(1), 41);
    EXPECT_EQ(wz->GetIlosc(1), 2);
    EXPECT_EQ(wz->GetTowId(2), 42);
    EXPECT_EQ(wz->GetIlosc(2), 3);
    // Three lines and the new-line row.
    EXPECT_EQ(f->GrPozycje->GetRows(), 4);
    EXPECT_EQ(Komorka(f, "Towar", 2), "Półbut skórzany 39");
    // The carton is no longer the only line, so a second copy is not possible.
    EXPECT_FALSE(f->StatBar->FindButton("Kopiuj")->GetEnabled());
  });
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat("Kopiowanie wzorca zawartości",
                        "Wybrany wzorzec zawartości kartonu zawiera takie rozmiary,\r\n"
                        "których (jeszcze) nie założono w wybranym artykule dla nowego kartonu.\r\n"
                        "Nie znaleziono odpowiednich rozmiarów dla 1 pozycji oryginalnego wzorca zawartości.\r\n"
                        "Te pozycje zostały pominięte."));
}

// A source whose content lines share a size value (carton 35), use two size
// parameters (carton 36) or hold goods without a category (carton 38).
TEST_F(FormularzWzorca, ASourceThatBreaksTheSizeRulesAddsNothing) {
  baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar) values (6, 'Długość', 0)");
  baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (6, 1, 1, 'krótki')");
  baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (5, 'Cholewki')");
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc) values (5, 6, 1)");
  // Makes parameter 6 the size of category 5, so that goods of the two categories have different
  // size parameters.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 5, 'ParRozmiar', '6')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa, JMId, TypTowaru, SledzPartii, ArtId, KatId, Aktywny, Zmiana) values"
                " (36, 'Karton Trzewik z cholewką', 1, 0, 3, 3, null, 1, getdate()),"
                " (37, 'Cholewka krótka', 3, 0, 0, 3, 5, 1, getdate()),"
                " (38, 'Karton Trzewik z mąką', 1, 0, 3, 3, null, 1, getdate())");
  baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (37, 6, 1)");
  baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa) values (10, 0, 'Karton Trzewik z cholewką x -1'),"
                " (11, 0, 'Karton Trzewik z mąką x -1')");
  // Pattern 10 mixes item 31, sized by parameter 5, with 37, sized by 6. Pattern 11 mixes 32 with
  // item 10, which has no category and so no size.
  baza->ExecSQL("insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values"
                " (10, 1, 36, -1, 0), (10, 2, 31, 2, 0), (10, 3, 37, 2, 0),"
                " (11, 1, 38, -1, 0), (11, 2, 32, 1, 0), (11, 3, 10, 1, 0)");
  Linie({{20, -1}});
  const int kartony[] = {35, 36, 38};
  Edytuj([&](TFmTRVFormularzWzorca* f) {
    // One open form serves all three cases, since a refused copy leaves the carton alone on the
    // pattern and the command enabled.
    for (int karton : kartony) {
      SCOPED_TRACE(karton);
      // Only the carton is picked: the refusal comes before the article window would open.
      Wybierz(karton);
      script.AnswerBox(IDOK);
      PressKey(f, 'K', {ssCtrl});
      EXPECT_EQ(wz->GetIloscPozycji(), 1);
    }
  });
  ASSERT_EQ(script.boxes.size(), 3u);
  for (const auto& b : script.boxes) {
    EXPECT_THAT(b, Komunikat("Nie można skopiować",
                             "Wzorzec zawartości wybranego kartonu nie spełnia warunków kopiowania.\r\n"
                             "Wszystkie składniki powinny mieć ten sam parametr 'rozmiar' (wybierany w kategorii),\r\n"
                             "a każdy składnik powinien mieć inną wartość tego parametru.\r\n"));
  }
}

TEST_F(FormularzWzorca, GrossRetailPricesGiveGrossValuesAndTotals) {
  // Setting 0 at 1 turns the retail side to gross; the purchase side stays net.
  wykazy->GetParam(0, true)->SetAsInteger(1);
  Linie({{12, 2}, {10, -1}});
  Edytuj([](TFmTRVFormularzWzorca* f) {
    EXPECT_EQ(f->LblNBSp->GetCaption(), "brutto");
    EXPECT_EQ(f->LblNBZak->GetCaption(), "netto");
    // 6,49 and 3,99 net at 5 %: 6,81 and 4,19 gross.
    EXPECT_EQ(Komorka(f, "WartoscDet", 0), "13,62");
    // Prices are rounded per unit before they are multiplied: 6.49 × 1.05 = 6.8145, so 6.81, and
    // twice that is 13.62. Rounding at the end would have given 13.63.
    EXPECT_EQ(Komorka(f, "WartoscDet", 1), "-4,19");
    // 13.62 - 4.19 = 9.43.
    EXPECT_EQ(f->MEdRazemSp->GetText(), "9,43");
    EXPECT_EQ(Komorka(f, "WartoscEw", 0), "7,60");
    // 7.60 - 2.50 = 5.10, with no tax added.
    EXPECT_EQ(f->MEdRazemZak->GetText(), "5,10");
  });
}

// A line whose goods the buffer does not hold: its cells are empty, it adds
// nothing to the totals, and the buffer is free for another thread afterwards.
TEST_F(FormularzWzorca, ALineTheBufferDoesNotHoldShowsEmptyAndLeavesTheBufferUnlocked) {
  // No goods 99 exist in the database, so the buffer has nothing to give for the second line.
  Linie({{12, 2}, {99, -1}});
  // The form is built without being shown, which is enough for the handlers and keeps the buffer
  // calls to those made here.
  std::unique_ptr<TFmTRVFormularzWzorca> f(new TFmTRVFormularzWzorca(nullptr, wz.get()));
  EXPECT_EQ(Komorka(f.get(), "Towar", 0), "Chleb wiejski");
  for (const char* k : {"Towar", "JM", "WartoscEw", "WartoscDet"}) EXPECT_EQ(Komorka(f.get(), k, 1), "") << k;
  // -1 is the answer for no article, given here for goods that cannot be found.
  EXPECT_EQ(f->GetArtIdPozycji(1), -1);
  EXPECT_FALSE(f->CzyKarton(1));
  Extended zak = 0, sp = 0;
  f->ObliczSumy(zak, sp);
  // Only the first line counts: 2 × 3.80.
  EXPECT_EQ(zak, 7.6L);

  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  // A lock left by this thread has to be tried from another one, as the owner might be let through
  // again. launch::async guarantees that a new thread is used.
  auto inny = std::async(std::launch::async, [bufor] {
    const bool jest = bufor->ZablokujNaTowarze(12);
    bufor->Odblokuj();
    return jest;
  });
  // The wait is limited, so a lock left behind fails the check instead of hanging the run.
  const bool wolny = inny.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  EXPECT_TRUE(wolny);
  // A lock left behind: let the other thread finish.
  for (int i = 0; !wolny && i < 10; ++i) bufor->Odblokuj();
  // This call blocks until the other thread ends, which is why a lock still held is released
  // first.
  EXPECT_TRUE(inny.get());
}

TEST_F(FormularzWzorca, TheLineBarDeletesAndMovesLines) {
  Linie({{10, -1}, {11, 2}, {12, 3}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    // The first line can go down but not up.
    TMTextGrid* g = NaWierszu(f, 0);
    EXPECT_TRUE(Wlaczony(f, "Usun"));
    EXPECT_TRUE(Wlaczony(f, "Przesun"));
    EXPECT_FALSE(Wlaczony(f, "WGore"));
    EXPECT_TRUE(Wlaczony(f, "WDol"));
    EXPECT_TRUE(Wlaczony(f, "KartaTowaru"));
    PrzesunWDol(g);
    EXPECT_EQ(wz->GetTowId(0), 11);
    EXPECT_EQ(wz->GetTowId(1), 10);
    // The selection stays with the line that was moved, so the next Ctrl+Del hits item 10 in its
    // new place.
    EXPECT_EQ(g->GetSelRow(), 1);
    // The name followed the new first line.
    EXPECT_EQ(f->EdNazwa->GetText(), "Drożdże świeże 100 g x 2");
    PressKey(g, VK_DELETE, {ssCtrl});
    EXPECT_EQ(wz->GetIloscPozycji(), 2);
    EXPECT_EQ(wz->GetTowId(1), 12);
    // Two lines and the new-line row.
    EXPECT_EQ(g->GetRows(), 3);
    // The new-line row has no line commands but "Przesun"'s hint.
    g->SetSelRow(2);
    f->UstawStan();
    EXPECT_FALSE(Wlaczony(f, "Usun"));
    EXPECT_FALSE(Wlaczony(f, "KartaTowaru"));
  });
}

TEST_F(FormularzWzorca, AMoveAndF2TakeTheQuantityStillBeingTyped) {
  Linie({{10, -1}, {11, 2}, {12, 3}});
  EXPECT_TRUE(Edytuj([this](TFmTRVFormularzWzorca* f) {
    TMTextGrid* g = NaWierszu(f, 1);
    // Moving to the cell may open the editor by a posted message, so the queue is run first and
    // the editor is forced only if it is still closed.
    g->SetSelCol(f->IndeksKolumny("Przychod"));
    Application->ProcessMessages();
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    // Selects the old 2, so that the typed 7 replaces it and does not join it.
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "7");
    // No Enter was pressed: the move has to accept the open editor first, or the 7 would be lost
    // or land on the line that took its place.
    PrzesunWDol(g);
    EXPECT_EQ(wz->GetTowId(2), 11);
    EXPECT_EQ(wz->GetIlosc(2), 7);
    g->SetSelRow(0);
    g->SetSelCol(f->IndeksKolumny("Rozchod"));
    Application->ProcessMessages();
    if (!g->GetEditorMode()) g->SetEditorMode(true);
    ASSERT_TRUE(g->GetEditorMode());
    PressKey(g, 'A', TShiftState{ssCtrl});
    TypeText(g, "4");
    // The save, then its question about the unequal sums.
    script.AnswerBox(IDYES);
    // -4 × 2.50 + 3 × 3.80 + 7 × 1.20 = 9.80 and not 0, hence the second question.
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // The issue typed as 4 is read back as -4 from IloscPlus, since this is a recipe. The cast drops
  // the decimal part for the comparison.
  EXPECT_EQ(Jedno("select group_concat(TowId || ':' || cast(IloscPlus as integer), ' ') from (select * from PozWz"
                  " where WzId = " + std::to_string(wz->GetId()) + " order by Kolejnosc)"),
            "10:-4 12:3 11:7");
  EXPECT_TRUE(TakeExceptions().empty());
}

TEST_F(FormularzWzorca, WithoutRight24ThePatternIsReadOnly) {
  WzorzecMakiNaDrozdze();
  // The lock is switched off, so the missing right is the only cause of what follows.
  UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy*) { return false; });
  Prawa({});
  wz->Wczytaj(9);
  Edytuj([](TFmTRVFormularzWzorca* f) {
    EXPECT_EQ(f->GetCaption(), "Wzorzec przesunięcia [9]");
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
    EXPECT_TRUE(f->MEdStrata->GetVisible());
    EXPECT_FALSE(f->MEdStrata->GetEnabled());
    EXPECT_EQ(f->MEdStrata->GetText(), "5.0");
    // Two rows for two lines: without editing there is no new-line row.
    EXPECT_EQ(f->GrPozycje->GetRows(), 2);
    EXPECT_EQ(Komorka(f, "Rozchod", 0), "4,000");
    NaWierszu(f, 0);
    for (const char* b : {"Usun", "Przesun", "WGore", "WDol", "KartaTowaru"})
      EXPECT_FALSE(f->SBarPozycje->ButtonByName(b)->GetEnabled()) << b;
    TMEditStyle styl = mesEdit;
    bool wolno = true;
    f->GrPozycjeGetEditStyle(f->GrPozycje, f->IndeksKolumny("Rozchod"), 0, styl, wolno);
    EXPECT_FALSE(wolno);
    // With OK disabled the form can be looked at but not saved.
    EXPECT_FALSE(f->StatBar->ButtonByName("OK")->GetEnabled());
  });
}

TEST_F(FormularzWzorca, MovePatternsLockedByTheHeadOfficeAreReadOnlyRecipesAreNot) {
  WzorzecMakiNaDrozdze();
  // The right to edit is still there; only the hook's answer closes the form.
  UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy*) { return true; });
  wykazy->IloscSklepowWSieci = 3;
  // Shop number 2 in a chain of three: a place that receives its patterns from a head office.
  wykazy->GetParam(220, true)->SetAsInteger(2);
  wz->Wczytaj(9);
  Edytuj([](TFmTRVFormularzWzorca* f) {
    EXPECT_FALSE(f->CzyEdycja());
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
    EXPECT_EQ(f->GrPozycje->GetRows(), 2);
  });
  // Pattern 7 is a recipe, and the lock concerns move patterns alone.
  wz->Wczytaj(7);
  Edytuj([](TFmTRVFormularzWzorca* f) {
    EXPECT_TRUE(f->CzyEdycja());
    // Four lines and the new-line row, which shows that editing is on.
    EXPECT_EQ(f->GrPozycje->GetRows(), 5);
  });
}

TEST_F(FormularzWzorca, TheCartonRulesAskBeforeTheSave) {
  struct Przypadek {
    std::vector<std::pair<int, Extended>> linie;
    std::string pytanie;
  };
  // The opening shared by the first two questions; the third has a text of its own.
  const std::string poczatek =
      "W definicji zawartości kartonu karton powinien być w pierwszej pozycji, z rozchodem 1,\r\n"
      "a jego zawartość - w kolejnych pozycjach jako przychód.\r\n\r\n";
  // In turn: the carton in second place, a content line that issues, and contents from two
  // articles (21 belongs to article 1, 41 to article 2).
  const std::vector<Przypadek> przypadki = {
      {{{10, 1}, {20, -1}}, poczatek + "Znaleziono karton w pozycji 2 !\r\nCzy na pewno zapisać taki wzorzec ?"},
      {{{20, -1}, {21, 2}, {31, -1}},
       poczatek + "Towar w pozycji 3 wzorca ma wpisany rozchód a nie przychód !\r\nCzy na pewno zapisać taki wzorzec ?"},
      {{{20, -1}, {21, 1}, {41, 1}},
       "Nie wszystkie pozycje zawartości kartonu należą do tego samego artykułu.\r\n"
       "Czy na pewno zapisać taki wzorzec z zawartością w różnych artykułach ?"},
  };
  for (const Przypadek& p : przypadki) {
    // Only the recorded boxes are dropped, so that the count of two holds for each case.
    script.boxes.clear();
    wz->Nowy();
    for (const auto& [towId, ilosc] : p.linie) wz->UstawIlosci(wz->DodajPozycje(towId, -1), ilosc);
    Edytuj([this](TFmTRVFormularzWzorca* f) {
      script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
      // No to the rule's question; the form must then stay open.
      script.AnswerBox(IDNO);
      PressKey(f, VK_F2);
      EXPECT_EQ(f->GetModalResult(), mrNone);
    });
    ASSERT_EQ(script.boxes.size(), 2u) << p.pytanie;
    EXPECT_THAT(script.boxes[1], Komunikat("Uwaga", p.pytanie));
  }
  // None of the three refused patterns was written.
  EXPECT_EQ(Jedno("select count(*) from Wzorzec"), "2");
}

TEST_F(FormularzWzorca, PairsOfAMovePatternMoveTogetherAndTheCardOpensOnF7) {
  // F7 opens the goods card from here, so the parts it is built with have to be installed first.
  ZainstalujKarteTowaru();
  ZainstalujEtykietyKartyTowaru();
  ZainstalujHarmonogramKartyTowaru();
  ZainstalujUstawieniaMagazynu();
  NowyWzorzecPrzesuniecia();
  // Four lines make two pairs: 10 with 11 and 12 with 31.
  for (int towId : {10, 11, 12, 31}) wz->DodajPozycje(towId, -1);
  // Given for the issue line alone; the 2 expected on the receipt after the move shows that it was
  // copied across.
  wz->UstawIloscMinus(0, 2);
  wz->UstawIloscMinus(2, 3);
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    TMTextGrid* g = NaWierszu(f, 1);
    // Row 1 is the second line of the first pair, so there is no pair above to change places with.
    EXPECT_FALSE(Wlaczony(f, "WGore"));
    EXPECT_TRUE(Wlaczony(f, "WDol"));
    PrzesunWDol(g);
    EXPECT_EQ(wz->GetTowId(0), 12);
    EXPECT_EQ(wz->GetTowId(1), 31);
    EXPECT_EQ(wz->GetTowId(2), 10);
    EXPECT_EQ(wz->GetIloscPlus(3), 2);
    // From row 1 to row 3: the selection jumps two rows with the pair and keeps its place in it.
    EXPECT_EQ(g->GetSelRow(), 3);
    EXPECT_EQ(g->GetSelCol(), f->IndeksKolumny("Przychod"));

    script.AnswerBox(IDOK);
    // The button moves nothing; it only tells which keys to use.
    f->SBarPozycje->ButtonByName("Przesun")->DoClick();
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_THAT(
        script.boxes.back(),
        Komunikat("Wzorzec dokumentu",
                  "Użyj klawiatury: SHIFT + strzałka w górę lub w dół\r\naby zmienić kolejność pozycji wzorca"));

    // Row up from a receipt line lands on the issue of the line above.
    PressKey(g, VK_UP);
    EXPECT_EQ(g->GetSelRow(), 2);
    EXPECT_EQ(g->GetSelCol(), f->IndeksKolumny("Rozchod"));

    std::string karta;
    script.OnModal([&karta](TCustomForm* k) {
      karta = k->GetCaption();
      // Closes the card at once; only its caption is of interest.
      k->SetModalResult(mrCancel);
    });
    PressKey(g, VK_F7);
    // Row 2 now holds item 10, so the card opened must be that item's.
    EXPECT_NE(karta.find("[10]"), std::string::npos) << karta;

    // Ctrl+Del on a receipt line takes its issue along.
    PressKey(g, VK_DELETE, {ssCtrl});
    // The pair of 10 and 11 went as a whole, since a single line left over would upset the pairs
    // after it.
    ASSERT_EQ(wz->GetIloscPozycji(), 2);
    EXPECT_EQ(wz->GetTowId(0), 12);
    EXPECT_EQ(wz->GetTowId(1), 31);
  });
  // The constructor is set for the whole program, so it is taken back before other tests run.
  UstawKonstruktorKartyTowaru(nullptr);
}

TEST_F(FormularzWzorca, ADoubleClickOnTheNewLineRowPicksAndGoodsAlreadyThereRaise2885) {
  Linie({{10, -1}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    TMTextGrid* g = f->GrPozycje;
    f->AktywujKontrolke(g);
    Wybierz(11);
    DwukrotnieWNowejPozycji(f);
    Application->ProcessMessages();
    ASSERT_EQ(wz->GetIloscPozycji(), 2);
    // Two lines, the first issuing: "Przychód".
    EXPECT_EQ(g->GetSelCol(), f->IndeksKolumny("Przychod"));
    EXPECT_EQ(f->GetArtIdPozycji(1), -1);
    // An index past the last line gets the same -1 as a line without an article.
    EXPECT_EQ(f->GetArtIdPozycji(5), -1);
    EXPECT_FALSE(f->CzyKarton(1));

    // Item 10 is already on the recipe. Here the second pick ends in exception 2885, while a move
    // pattern answers with a message box.
    Wybierz(10);
    DwukrotnieWNowejPozycji(f);
    Application->ProcessMessages();
    EXPECT_EQ(wz->GetIloscPozycji(), 2);
  });
  const std::vector<ShownException> bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE(bledy[0].code.find("2885"), std::string::npos) << bledy[0].code;
}

TEST_F(FormularzWzorca, ThePickOpensOnTheLastPickWithTheLastLinesArticle) {
  // Articles are switched on, which lets the pick window start with a filter.
  wykazy->GetParam(59, true)->SetAsInteger(1);
  Linie({{20, -1}});
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      auto* l = dynamic_cast<TDmTRVListaTowarow*>(w->Lista);
      ASSERT_NE(l, nullptr);
      // Article 1 is that of carton 20, the last line, so the list opens on the goods most likely
      // to follow.
      EXPECT_EQ(l->GetArtykulFiltru(), 1);
      EXPECT_EQ(l->GetStatusFiltru(), 0);
      EXPECT_TRUE(l->ZmianaStatusuDozwolona);
      l->Znajdz(21, -1);
      w->SetModalResult(mrOk);
    });
    Dodaj(f);
    ASSERT_EQ(wz->GetIloscPozycji(), 2);
    EXPECT_EQ(wz->GetTowId(1), 21);
    // A content line after the carton: "Przychód".
    EXPECT_EQ(f->GrPozycje->GetSelCol(), f->IndeksKolumny("Przychod"));
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      // The second window stands on the item picked last, although a new window was opened.
      EXPECT_EQ(w->Lista->GetId(), 21);
      w->SetModalResult(mrCancel);
    });
    Dodaj(f);
    // Cancelling the pick adds no line.
    EXPECT_EQ(wz->GetIloscPozycji(), 2);
  });
}

}  // namespace

// A pattern whose loss percent is NULL, saved by OK with nothing touched,
// keeps it NULL and its row unwritten; a typed loss is written.
TEST_F(FormularzWzorca, AnUnchangedOkKeepsANullLossAndATypedOneIsWritten) {
  UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy*) { return false; });
  // Pattern 9 is a move pattern and shows the loss field, 10 is a recipe and hides it; both start
  // with a null loss.
  baza->ExecSQL("insert into Wzorzec (WzId, TypWzorca, Nazwa, Param1) values (9, 1, 'Mąka na drożdże', null),"
                " (10, 0, 'Chleb wiejski x 1', null)");
  baza->ExecSQL("insert into PozWz (WzId, Kolejnosc, TowId, IloscPlus, IloscMinus) values (9, 1, 10, 0, 4),"
                " (9, 2, 11, 4, 0), (10, 1, 12, 1, 0)");
  for (const int wzId : {9, 10}) {
    // Packs two facts into one number: version 3 with a null loss gives 31. A raised version or a
    // loss turned into 0 would both change it.
    const std::string wiersz = "select Wersja * 10 + (case when Param1 is null then 1 else 0 end) from Wzorzec"
                               " where WzId = " + std::to_string(wzId);
    const std::string przed = Jedno(wiersz);
    wz->Wczytaj(wzId);
    Edytuj([this](TFmTRVFormularzWzorca* f) {
      if (f->MEdStrata->GetVisible()) {
        // Null is displayed as 0.0, so writing the field back unchecked would turn null into 0.
        EXPECT_EQ(f->MEdStrata->GetText(), "0.0");
      }
      script.AnswerBox(IDYES);
      // The second Yes is for unequal purchase sums: pattern 9 issues 4 × 2.50 = 10.00 and
      // receives 4 × 1.20 = 4.80.
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    });
    EXPECT_EQ(Jedno(wiersz), przed) << wzId;
  }
  wz->Wczytaj(9);
  Edytuj([this](TFmTRVFormularzWzorca* f) {
    f->AktywujKontrolke(f->MEdStrata);
    // The field is not left before F2, so the save must take over the typed 3 itself.
    TypeText(f->MEdStrata, "3");
    script.AnswerBox(IDYES);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_EQ(Jedno("select Param1 from Wzorzec where WzId = 9"), "3");
  EXPECT_TRUE(TakeExceptions().empty());
}
