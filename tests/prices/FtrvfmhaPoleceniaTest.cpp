// The price-schedule form's command bar and printout: button states, the
// commands on marked goods and on the pair, the lines of an EDI import and
// the printout to a PDF file read back with pdftotext.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/labels/Utrvetyk.h"
#include "exchange/print/Dtrvdruk.h"
#include "framework/Ftrvprgr.h"
#include "goods/windows/Ftrvfmtw.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "prices/Dtrvharm.h"
#include "prices/Dtrvliha.h"
#include "prices/Ftrvfmha.h"
#include "prices/Ftrvgczk.h"
#include "prices/Ftrvgmar.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7print/Mprdoc.h"
#include "qx7print/Mprinter.h"
#include "qx7print/Mprproj.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/support/KodBledu.h"
#include "tests/support/BezSrodowiska.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/PdfTools.h"
#include "tests/support/PrawaUzytkownika.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The PDF's text in the order it was written (pdftotext -raw), which keeps
// the blanks between short words of small print.
std::string TekstSurowy(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-raw", QString::fromStdString(pdf), "-"});
  // A timeout of 30 seconds or a failed run gives an empty text, so the caller's search for a
  // string fails instead of the helper.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().toStdString();
}

// Each test writes a price schedule into the test database, opens it with Element and Formularz,
// and drives the form through its status-bar buttons or keys. Windows and message boxes are
// answered by steps queued in script, which have to be queued before the command that opens them,
// because the command returns only after the window has closed. Printing goes to a PDF in the
// temporary directory, whose text is then searched. The clock and the number separators are fixed
// so that dates and amounts come out the same on any machine.
class PoleceniaHarmonogramu : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    // As at the program's start.
    ZainstalujEDIHarmonogramu();
    // The expected texts rely on these: a comma before the decimals, as in "3,19", and a blank
    // between thousands, as in "99 999 999 999,9999".
    UstawSystemoweSeparatory(U' ', U',');
    BezUzytkownikaIBazyZSrodowiska();
    const TDateTime t = kDzis + EncodeTime(10, 20, 30, 0);
    // The clock stands still from before the goods and entries are written, so the change times in
    // the database and the dates on paper don't depend on the day of the run. The time is captured
    // by value because t is gone once SetUp returns.
    SetClock([t] { return t; });
    TowaryHarmonogramu(*baza);
    UtworzWykazy();
    UstawieniaCenZwykle(wykazy.get());
    // The printout joins several of these parameters into one line: 209 and 210 give "Delikatesy
    // Wrzos Sp. z o.o.", 217 and 218 the account line.
    const std::pair<int, const char*> firma[] = {
        {209, "Delikatesy Wrzos"}, {210, "Sp. z o.o."}, {211, "ul. Floriańska 12"}, {212, "31-019"},
        {213, "Kraków"},           {215, "12 421 55 00"}, {217, "PKO BP"},
        {218, "61 1020 2892 0000 5402 0123 4567"}, {219, "6762345678"},
    };
    for (const auto& [nr, tekst] : firma) wykazy->GetParam(nr, true)->SetValue(tekst);
    pdf = tmp.File("harmonogram.pdf");
    // Sends the print job to a file that Drukuj and the tests read back.
    wykazy->GetDrukarka()->Drukarka->SetPdfFileName(pdf);
  }
  void TearDown() override {
    // The clock and the separators are global to the program, so they are put back for the tests
    // that follow.
    SetClock(nullptr);
    UstawSystemoweSeparatory(0, 0);
    BazaOknaTest::TearDown();
  }
  // To be called before the form is opened, as the rights test does.
  void Prawa(const std::vector<int>& prawa) { PrawaZalogowanego(*baza, prawa); }
  void Cena(int harmId, int towId, double det, double hurt, double dod, double noc, int kolejnosc) {
    CenaHarmonogramu(*baza, harmId, towId, det, hurt, dod, noc, kolejnosc);
  }
  // The spring promotion: sales entry 124 and purchase entry 125, starting
  // in two days; status 1 makes it a running one.
  void Promocja(int status = 0) {
    // The pair is created before its prices. Goods 120 has a price in both entries, goods 121 only
    // in the sales entry, and the last argument of Cena gives the row order.
    ParaHarmonogramu(*baza, "Promocja wiosenna na nabiał", status);
    Cena(125, 120, 2.05, 0, 0, 0, 0);
    Cena(124, 120, 3.19, 2.99, 3.09, 3.59, 0);
    Cena(124, 121, 7.49, 6.99, 7.19, 7.99, 1);
  }
  // An id of -1 starts a new entry of the kind typNowego: 1 is a promotion, 0 a one-off price
  // change. The form works on this module through a plain pointer, so the tests declare the module
  // first and the form second, and the form is destroyed first.
  TDataModulePtr<TDmTRVHarmWpis> Element(int id, int typNowego = 1) {
    return ElementHarmonogramu(wykazy.get(), id, typNowego);
  }
  std::unique_ptr<TFmTRVFormularzHarmWpisu> Formularz(TDmTRVHarmWpis* w) { return PokazFormularzHarmonogramu(w); }
  // The goods buttons depend on the grid having the focus, hence the focus, a short wait for
  // events and a fresh UstawStan. Rows count from 0 and the row after the last goods is an empty
  // one, so with two goods it is row 2.
  static void NaSiatke(TFmTRVFormularzHarmWpisu* f, int wiersz = 0) {
    f->GrCeny->SetFocus();
    f->GrCeny->SetSelRow(wiersz);
    Wait(5);
    f->UstawStan();
  }
  static TMStatusButton* Przycisk(TFmTRVFormularzHarmWpisu* f, const char* nazwa) {
    TMStatusButton* b = f->StatBar->FindButton(nazwa);
    // EXPECT rather than ASSERT, because the ASSERT macros can't be used in a function that
    // returns a value.
    EXPECT_NE(b, nullptr) << nazwa;
    return b;
  }
  // Runs the command behind a button and answers whether it was carried out, so a refused command
  // can be checked as false. Passing false for dozwolony stands for the state while a list is
  // open, in which printing is still accepted.
  static bool Polecenie(TFmTRVFormularzHarmWpisu* f, const char* nazwa, bool dozwolony = true) {
    return f->PrzyciskStatusu(Przycisk(f, nazwa), false, dozwolony);
  }
  // Prints through the preview's print button; answers the PDF's text.
  std::string Drukuj(TFmTRVFormularzHarmWpisu* f) {
    // Queued before the command, since the preview opens and closes inside it.
    NaNastepnymOknie<TMPrintPreview>(script, [this](auto* podglad) {
      Click(podglad->BtnDrukuj);
    });
    // Passes false for dozwolony, so every printout made this way also shows that printing isn't
    // held back.
    EXPECT_TRUE(Polecenie(f, "Drukuj", false));
    return PdfText(pdf);
  }
  std::string Wartosc(const std::string& sql) { return PierwszaWartosc(*baza, sql); }
  static bool Zawiera(const std::string& tekst, const std::string& s) { return tekst.find(s) != std::string::npos; }
  // The line of the text that holds s ("" when none).
  static std::string Linia(const std::string& tekst, const std::string& s) {
    std::istringstream in(tekst);
    std::string linia;
    // The first matching line wins, so s should be something that appears first in the goods line
    // itself, such as the goods name.
    while (std::getline(in, linia))
      if (Zawiera(linia, s)) return linia;
    return {};
  }

  std::string pdf;
};

// ---------------------------------------------------------------- printout

TEST_F(PoleceniaHarmonogramu, ThePrintoutShowsTheFirmTheEntryEveryGoodsLineAndThePageFooter) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  const std::string tekst = Drukuj(f.get());
  ASSERT_FALSE(tekst.empty());
  // The preview is the one window that printing may open.
  EXPECT_EQ(script.modalForms, std::vector<std::string>{"TMPrintPreview"});
  for (const char* s : {"Delikatesy Wrzos Sp. z o.o.", "ul. Floriańska 12, 31-019, Kraków", "NIP: PL 6762345678",
                        "Konto: PKO BP 61 1020 2892 0000 5402 0123 4567", "Tel.: 12 421 55 00",
                        "Harmonogram zmian cen", "Promocja wiosenna na nabiał",
                        "tymczasowe ceny (promocja) ZAKUPU", "Nazwa towaru", "Ceny aktualne", "14.05.2026 00:00", "21.05.2026 23:59",
                        "Okres promocji cen zak.:"})
    EXPECT_TRUE(Zawiera(tekst, s)) << s << "\n" << tekst;
  // Lp., name, code, current purchase and retail, new purchase, margin, discount, surcharge, new prices.
  const std::string mleko = Linia(tekst, "Mleko łaciate");
  // 2,15 and 3,49 are the current prices of the goods, 2,05 comes from purchase entry 125 and the
  // remaining prices from sales entry 124, so one line draws on three sources.
  for (const char* s : {"1", "5900820000120", "2,15", "3,49", "2,05", "3,19", "2,99", "3,09", "3,59"})
    EXPECT_TRUE(Zawiera(mleko, s)) << s << " in " << mleko;
  const std::string maslo = Linia(tekst, "Masło extra");
  // Goods 121 has no row in the purchase entry. Its 7,99 is both the current retail price and the
  // new night price.
  for (const char* s : {"2", "5,10", "7,99", "7,49", "6,99", "7,19"})
    EXPECT_TRUE(Zawiera(maslo, s)) << s << " in " << maslo;
  EXPECT_FALSE(Zawiera(tekst, "Wpis nie zawiera towarów"));
  EXPECT_TRUE(Zawiera(TekstSurowy(pdf), "1 / 1"));
  // The path is passed without its last four characters, the file extension.
  ASSERT_TRUE(PdfPageToPng(pdf, 1, 80, WindowPngPath("HarmonogramWydruk").substr(0, WindowPngPath("HarmonogramWydruk").size() - 4)));
}

// The new price sits only in the cell editor when F4 is pressed, so the command has to take it
// over before the print data is gathered. Finding 3,29 and no 3,19 in the line shows that it did.
TEST_F(PoleceniaHarmonogramu, F4PrintsThePriceStillBeingTyped) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  f->GrCeny->SetFocus();
  f->GrCeny->SetSelRow(0);
  // The grid counts only the active columns, so the section's own index is translated first.
  f->GrCeny->SetSelCol(f->HdCeny->GetActiveIndexOfSection(f->HdCeny->SectionByName("CenaDet")->GetIndex()));
  f->ZamknijEdytorBezRuchu();
  Wait(5);
  // The price can be typed only if the cell editor is open on the chosen cell, so the test stops
  // here when it is not.
  ASSERT_TRUE(f->GrCeny->GetEditorMode());
  f->GrCeny->GetInplaceEditor()->SetText("3,29");
  NaNastepnymOknie<TMPrintPreview>(script, [](auto* podglad) { Click(podglad->BtnDrukuj); });
  PressKey(f.get(), VK_F4);
  const std::string mleko = Linia(PdfText(pdf), "Mleko łaciate");
  EXPECT_TRUE(Zawiera(mleko, "3,29")) << mleko;
  EXPECT_FALSE(Zawiera(mleko, "3,19")) << mleko;
}

TEST_F(PoleceniaHarmonogramu, AnEntryWithoutGoodsPrintsHeadingDescriptionAndFooter) {
  auto w = Element(-1, 0);
  auto f = Formularz(w.get());
  f->EdNazwa->SetText("Nowe ceny pieczywa");
  // Reports the new text to the form in the way an edited control does.
  f->ZmianaKontrolki(f->EdNazwa);
  const std::string tekst = Drukuj(f.get());
  for (const char* s : {"Delikatesy Wrzos Sp. z o.o.", "Nowe ceny pieczywa", "jednorazowa zmiana cen",
                        "Data i godzina zmiany cen:"})
    EXPECT_TRUE(Zawiera(tekst, s)) << s << "\n" << tekst;
  // No goods line, no column titles, and the empty-list row stays off.
  for (const char* s : {"Nazwa towaru", "Wpis nie zawiera towarów", "Okres promocji"})
    EXPECT_FALSE(Zawiera(tekst, s)) << s;
  EXPECT_TRUE(Zawiera(TekstSurowy(pdf), "1 / 1"));
}

// Goods the buffer lacks (written with an older change time than its last
// refresh) are named and priced from the database, on the grid and on paper.
TEST_F(PoleceniaHarmonogramu, GoodsTheBufferLacksShowAndPrintWithTheirNameAndPrices) {
  Promocja();
  // The refresh has to come before the insert. The new row carries a change time of 0.5, far older
  // than this refresh, so the buffer doesn't pick it up later.
  wykazy->OdswiezBuforTowarow(false);
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, Kod, CKU, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc, Stawka, TypTowaru, "
      "Aktywny, Zmiana) values "
      "(126, 'Ser żółty 150g', '5900820000126', '', 4.10, 5.99, 5.49, 5.69, 6.49, 500, 0, 1, 0.5)");
  Cena(124, 126, 5.79, 5.29, 5.49, 6.29, 2);
  auto w = Element(124);
  auto f = Formularz(w.get());
  ASSERT_EQ(f->KolejnoscTowarow->GetIlosc(), 3);
  // The entry itself keeps the goods in its order, as the third row, whether or not the buffer
  // knows it.
  ASSERT_EQ(f->KolejnoscTowarow->GetTowId(2), 126);
  AnsiString nazwa, aktualna;
  // Column 0 is the name and column 4 the current retail price.
  f->TekstCeny(0, 126, nazwa, true);
  f->TekstCeny(4, 126, aktualna, true);
  EXPECT_EQ(nazwa, "Ser żółty 150g");
  EXPECT_EQ(aktualna, "5,99");
  CheckWindow(f.get(), "FormularzHarmWpisu_TowarSpozaBufora");
  const std::string ser = Linia(Drukuj(f.get()), "Ser żółty");
  ASSERT_FALSE(ser.empty());
  // The 3 is the row number, 4,10 and 5,99 are read from the inserted goods, 5,79 and 6,29 from
  // its row in the entry.
  for (const char* s : {"3", "5900820000126", "4,10", "5,99", "5,79", "6,29"})
    EXPECT_TRUE(Zawiera(ser, s)) << s << " in " << ser;
}

// The right is set before the form opens, and the form then reports the missing one in
// BrakPrawaCenZakupu. The margin has to disappear with the purchase prices because they could be
// worked out from it: (3,19 - 2,05) / 3,19 is 35,74 %. The sales prices stay.
TEST_F(PoleceniaHarmonogramu, WithoutTheRightToPurchasePricesTheirColumnsPrintEmpty) {
  Prawa({65});
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  ASSERT_TRUE(f->BrakPrawaCenZakupu);
  const std::string mleko = Linia(Drukuj(f.get()), "Mleko łaciate");
  ASSERT_FALSE(mleko.empty());
  for (const char* s : {"3,49", "3,19", "2,99", "3,59"}) EXPECT_TRUE(Zawiera(mleko, s)) << s << " in " << mleko;
  // Current and new purchase price and the retail margin.
  for (const char* s : {"2,15", "2,05", "35,74"}) EXPECT_FALSE(Zawiera(mleko, s)) << s << " in " << mleko;
}

TEST_F(PoleceniaHarmonogramu, ATemplateWithoutAFieldFillsTheOthersOfEveryLine) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  std::ifstream in(TFmTRVFormularzHarmWpisu::SciezkaSzablonuWydruku());
  ASSERT_TRUE(in.good());
  std::string szablon, linia;
  // Copies the template line by line and leaves out the one that defines MDet. The blank after the
  // name keeps fields with a longer name beginning the same way.
  while (std::getline(in, linia))
    if (linia.find("field MDet ") == std::string::npos) szablon += linia + "\n";
  auto pasma = TMPrintProject::Parse(szablon, "HarmZmC.q7p");
  // Puts the shortened band into the form before PrzygotujWydruk, so the preparation already meets
  // the missing field.
  f->BLinia->CopyFrom(pasma.at("BLinia").get());
  ASSERT_EQ(f->BLinia->FindField("MDet"), nullptr);
  f->PrzygotujWydruk();
  std::map<int, std::string> ceny;
  // This handler takes the place of the form's own, so it calls BLiniaPlacement first and reads
  // the fields once they are filled. The map is keyed by record, so a line placed more than once
  // still counts as one.
  f->BLinia->OnPlacement = [&](TMPrintBand* b, const TMPrintPlacement& p) {
    f->BLiniaPlacement(b, p);
    auto pole = [b](const char* n) { return Trim(b->FindField(n)->GetLines()->GetText()); };
    ceny[p.Record] = pole("LP") + "|" + pole("CDet") + "|" + pole("RHurt");
  };
  TMPrintDocument doc;
  f->BudujWydruk(&doc);
  EXPECT_EQ(ceny.size(), 2u);
  // Has to hold before ceny[0] and ceny[1] are used, because indexing a map with a missing key
  // would quietly add an empty text.
  ASSERT_EQ(ceny.size(), 2u);
  EXPECT_TRUE(Zawiera(ceny[0], "1|3,19|")) << ceny[0];
  EXPECT_TRUE(Zawiera(ceny[1], "2|7,49|")) << ceny[1];
  // RHurt is the last part of each text, so a trailing bar would mean that it stayed empty after
  // the missing field was met.
  for (const auto& [nr, c] : ceny) EXPECT_NE(c.back(), '|') << c;
}

// ---------------------------------------------------------------- button states

TEST_F(PoleceniaHarmonogramu, OnAnEmptyPairEdiImportsAndAfterGoodsArriveItExports) {
  // The main EDI button changes its meaning with the list: without goods it imports, with goods it
  // exports and the import moves to the second button, WiecejEDI, which is hidden until then.
  auto w = Element(-1, 1);
  auto f = Formularz(w.get());
  f->UstawStan();
  EXPECT_EQ(Przycisk(f.get(), "EDI")->GetText(), "Import EDI");
  EXPECT_TRUE(Przycisk(f.get(), "EDI")->GetEnabled());
  EXPECT_FALSE(Przycisk(f.get(), "WiecejEDI")->GetVisible());
  EXPECT_FALSE(Przycisk(f.get(), "WiecejEDI")->GetEnabled());

  TTRVCenyLiniiEDI linia;
  // Each price of an EDI line has its own flag telling that the file gave it; here only the retail
  // price is given.
  linia.CenaSpPodana = true;
  linia.CenaSp = 3.29;
  f->DodajTowarZEDI(120, linia);
  // UstawStan is called again so that the texts and states are checked against the list that now
  // has goods.
  f->UstawStan();
  EXPECT_EQ(Przycisk(f.get(), "EDI")->GetText(), "Eksport EDI");
  EXPECT_TRUE(Przycisk(f.get(), "WiecejEDI")->GetVisible());
  EXPECT_TRUE(Przycisk(f.get(), "WiecejEDI")->GetEnabled());
  EXPECT_EQ(Przycisk(f.get(), "WiecejEDI")->GetText(), "Import EDI");
  // With the grid active the goods commands join the bar.
  NaSiatke(f.get());
  ASSERT_TRUE(Polecenie(f.get(), "Wszystko"));
  CheckWindow(f.get(), "FormularzHarmWpisu_Polecenia");
}

// A price below zero from an EDI file is refused before the goods joins the
// entry, naming the price; nothing of the line stays.
TEST_F(PoleceniaHarmonogramu, ANegativePriceFromAnEdiLineIsRefused) {
  // The line has a good purchase price of 2.5 and a bad sales price of -5. Both entries are
  // checked afterwards, because a purchase price stored before the sales price was refused would
  // leave half a line behind.
  auto w = Element(-1, 1);
  auto f = Formularz(w.get());
  TTRVCenyLiniiEDI linia;
  linia.CenaPodana = true;
  linia.Cena = 2.5;
  linia.CenaSpPodana = true;
  linia.CenaSp = -5;
  AnsiString opis;
  EXPECT_EQ(trvtest::KodBledu([&] { f->DodajTowarZEDI(120, linia); }, &opis), 2058);
  EXPECT_EQ(opis, "Cena sprzedaży towaru [120]: -5,0000 (dopuszczalne wartości od 0,0000 do 99 999 999 999,9999).");
  EXPECT_FALSE(f->GetWpisSprzedazy()->CzyTowarWpisany(120));
  EXPECT_FALSE(f->GetWpisZakupu()->CzyTowarWpisany(120));
  // The entry itself refuses it too.
  f->GetWpisSprzedazy()->DodajTowar(120, -1);
  // Goes round the form straight to the entry, which gives the same error code on its own.
  EXPECT_EQ(trvtest::KodBledu([&] { f->GetWpisSprzedazy()->UstawCene(120, 1, -5); }), 2058);
  // Starts below zero, so the last check passes only if PodajCene has written a price of 0 or
  // more.
  Extended cena = -1;
  ASSERT_TRUE(f->GetWpisSprzedazy()->PodajCene(120, 1, cena));
  EXPECT_GE(cena, 0);
}

// A button's visibility and its enabled state are separate. With the grid active, Usun is shown
// but stays disabled until goods are marked, while Wszystko is hidden yet enabled, so its command
// can run.
TEST_F(PoleceniaHarmonogramu, TheGoodsButtonsFollowTheGridTheMarksAndTheScope) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  // Any control outside the grid will do; the goods buttons then disappear.
  f->EdNazwa->SetFocus();
  f->UstawStan();
  for (const char* n : {"Usun", "UstalCenyZak", "UstalCenySp", "Karta"})
    EXPECT_FALSE(Przycisk(f.get(), n)->GetVisible()) << n;

  NaSiatke(f.get());
  EXPECT_TRUE(Przycisk(f.get(), "Usun")->GetVisible());
  EXPECT_FALSE(Przycisk(f.get(), "Usun")->GetEnabled());
  EXPECT_TRUE(Przycisk(f.get(), "Karta")->GetEnabled());
  EXPECT_TRUE(Przycisk(f.get(), "Wszystko")->GetEnabled());
  EXPECT_FALSE(Przycisk(f.get(), "Wszystko")->GetVisible());

  ASSERT_TRUE(Polecenie(f.get(), "Wszystko"));
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 2);
  // The caption names the purchase entry first and the sales entry second, followed by the number
  // of marked goods.
  EXPECT_EQ(f->GetCaption(), "Wpis harmonogramu [125 / 124], zaznaczono towarów: 2");
  for (const char* n : {"Usun", "UstalCenyZak", "UstalCenySp"}) {
    EXPECT_TRUE(Przycisk(f.get(), n)->GetVisible()) << n;
    EXPECT_TRUE(Przycisk(f.get(), n)->GetEnabled()) << n;
  }

  // Only sales prices in scope.
  f->CbZakupu->SetChecked(false);
  f->ZmianaKontrolki(f->CbZakupu);
  // Switching the check box moves nothing back to the grid, so the grid is made active again
  // before the goods buttons are looked at.
  NaSiatke(f.get());
  EXPECT_FALSE(Przycisk(f.get(), "UstalCenyZak")->GetVisible());
  // Being hidden also blocks the command: it is refused even when called directly.
  EXPECT_FALSE(Polecenie(f.get(), "UstalCenyZak"));
  EXPECT_TRUE(Przycisk(f.get(), "UstalCenySp")->GetVisible());

  ASSERT_TRUE(Polecenie(f.get(), "Nic"));
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 0);
  EXPECT_EQ(f->GetCaption(), "Wpis harmonogramu [125 / 124]");
  EXPECT_FALSE(Przycisk(f.get(), "Usun")->GetEnabled());
}

// ---------------------------------------------------------------- commands

TEST_F(PoleceniaHarmonogramu, TheRemovalQuestionCountsTheMarkedGoodsInPolish) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  NaSiatke(f.get());
  // Polish has three forms. 1 stands alone; numbers ending in 2 to 4 take "zaznaczone towary", as
  // 3 and 22 do; the others take "zaznaczonych towarów". Numbers ending in 12 to 14 belong to the
  // last group in spite of their final digit, which 12 and 112 check.
  const std::pair<int, const char*> przypadki[] = {
      {1, "zaznaczony towar ?\r\n"},        {3, "3 zaznaczone towary ?\r\n"},
      {22, "22 zaznaczone towary ?\r\n"},   {5, "5 zaznaczonych towarów ?\r\n"},
      {12, "12 zaznaczonych towarów ?\r\n"}, {112, "112 zaznaczonych towarów ?\r\n"},
  };
  for (const auto& [n, koniec] : przypadki) {
    f->ZaznaczoneTowary->Clear();
    // Only the count matters for the question, so the ids needn't be goods of the entry.
    for (int i = 0; i < n; ++i) f->ZaznaczoneTowary->Add(1000 + i);
    // Cleared on each pass so that the single box found below belongs to this count.
    script.boxes.clear();
    script.AnswerBox(IDNO);
    ASSERT_TRUE(Polecenie(f.get(), "Usun")) << n;
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Text, std::string("Czy na pewno usunąć z listy ") + koniec) << n;
    EXPECT_EQ(script.boxes[0].Caption, "Usuwanie towarów z listy zmian cen");
    // No is the default button, so a careless Enter removes nothing.
    EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
  }
  // After six answers of No both goods are still listed.
  EXPECT_EQ(f->KolejnoscTowarow->GetIlosc(), 2);
}

TEST_F(PoleceniaHarmonogramu, YesRemovesTheMarkedGoodsFromTheRowsAndBothEntries) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  NaSiatke(f.get());
  f->ZaznaczoneTowary->Add(120);
  // The mark was added straight to the list, so the state is refreshed to enable the button before
  // it is clicked.
  f->UstawStan();
  script.AnswerBox(IDYES);
  Przycisk(f.get(), "Usun")->DoClick();
  EXPECT_EQ(f->KolejnoscTowarow->GetIlosc(), 1);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(0), 121);
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 0);
  // One goods row and the empty last row.
  EXPECT_EQ(f->GrCeny->GetRows(), 2);
  script.AnswerBox(IDYES);  // the purchase prices not typed take the card's
  script.AnswerBox(IDYES);
  Przycisk(f.get(), "OK")->DoClick();
  // Goods 120 had a row in each entry, so 0 shows that saving removed both. The 1 below is goods
  // 121, left alone.
  EXPECT_EQ(Wartosc("select count(*) from HarmCeny where TowId = 120"), "0");
  EXPECT_EQ(Wartosc("select count(*) from HarmCeny where HarmId = 124"), "1");
}

// The purchase wizard works on the purchase entry alone, while the sales wizard gets the sales
// entry and the purchase entry beside it. Both receive all marked goods.
TEST_F(PoleceniaHarmonogramu, TheWizardsGetTheirEntryAndTheMarkedGoods) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  NaSiatke(f.get());
  ASSERT_TRUE(Polecenie(f.get(), "Wszystko"));
  TFmTRVHarmWpisGrupowaCenaZak* zakup = nullptr;
  script.OnModal([&](TCustomForm* okno) {
    zakup = dynamic_cast<TFmTRVHarmWpisGrupowaCenaZak*>(okno);
    ASSERT_NE(zakup, nullptr);
    EXPECT_EQ(zakup->Wpis, f->GetWpisZakupu());
    EXPECT_EQ(zakup->Towary->GetCount(), 2);
    // The scripted step has to set a result, as that is what ends the modal window.
    okno->SetModalResult(2);
  });
  // Later only compared with null: the pointer shows that the wizard opened, and its form is not
  // used after closing.
  Przycisk(f.get(), "UstalCenyZak")->DoClick();
  EXPECT_NE(zakup, nullptr);
  TFmTRVHarmWpisGrupowaMarza* sprzedaz = nullptr;
  script.OnModal([&](TCustomForm* okno) {
    sprzedaz = dynamic_cast<TFmTRVHarmWpisGrupowaMarza*>(okno);
    ASSERT_NE(sprzedaz, nullptr);
    EXPECT_EQ(sprzedaz->Wpis, w.get());
    EXPECT_EQ(sprzedaz->WpisZakupu, f->GetWpisZakupu());
    EXPECT_EQ(sprzedaz->Towary->GetCount(), 2);
    okno->SetModalResult(2);
  });
  Przycisk(f.get(), "UstalCenySp")->DoClick();
  EXPECT_NE(sprzedaz, nullptr);
  EXPECT_EQ(script.modalForms.size(), 2u);
  // Closing the wizards this way leaves the marks in place.
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 2);
}

// The row after the two goods stands for no goods, so Karta is both disabled and refused when
// called directly.
TEST_F(PoleceniaHarmonogramu, DetailsOnTheEmptyLastRowDoNothing) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  NaSiatke(f.get(), 2);
  ASSERT_EQ(f->GrCeny->GetSelRow(), 2);
  EXPECT_FALSE(Przycisk(f.get(), "Karta")->GetEnabled());
  EXPECT_FALSE(Polecenie(f.get(), "Karta"));
  EXPECT_TRUE(script.modalForms.empty());
}

TEST_F(PoleceniaHarmonogramu, DetailsOpenTheGoodsCardAndSettingsTheColumnDialog) {
  // Installs the card and the windows it works with before any command asks for them.
  ZainstalujKarteTowaru();
  ZainstalujEtykietyKartyTowaru();
  ZainstalujHarmonogramKartyTowaru();
  ZainstalujUstawieniaMagazynu();
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  NaSiatke(f.get(), 1);
  TCustomForm* karta = nullptr;
  script.OnModal([&](TCustomForm* okno) {
    karta = okno;
    okno->SetModalResult(mrCancel);
  });
  ASSERT_TRUE(Polecenie(f.get(), "Karta"));
  // Proves that the scripted step ran, since a command that opened nothing would leave the pointer
  // null.
  ASSERT_NE(karta, nullptr);
  EXPECT_EQ(script.modalForms.size(), 1u);

  bool kolumny = false;
  script.OnModal([&](TCustomForm* okno) {
    kolumny = true;
    okno->SetModalResult(mrCancel);
  });
  ASSERT_TRUE(Polecenie(f.get(), "Kolumny"));
  EXPECT_TRUE(kolumny);
  EXPECT_EQ(script.modalForms.size(), 2u);
  // Cancelling the column dialog leaves the grid with all 13 sections.
  EXPECT_EQ(f->HdCeny->GetSections()->GetCount(), 13);
}

TEST_F(PoleceniaHarmonogramu, ARunningPromotionRefusesBothImportsAndStillExports) {
  Promocja(1);
  auto w = Element(124);
  auto f = Formularz(w.get());
  // A running promotion doesn't count as a plan that can be edited, and this is what turns both
  // imports off while the export stays.
  ASSERT_FALSE(f->CzyEdycjaPlanu());
  f->UstawStan();
  EXPECT_EQ(Przycisk(f.get(), "EDI")->GetText(), "Eksport EDI");
  EXPECT_TRUE(Przycisk(f.get(), "EDI")->GetEnabled());
  EXPECT_TRUE(Przycisk(f.get(), "WiecejEDI")->GetVisible());
  EXPECT_FALSE(Przycisk(f.get(), "WiecejEDI")->GetEnabled());
  EXPECT_FALSE(Polecenie(f.get(), "WiecejEDI"));
  // The export runs: without EDI drivers the module says so.
  try {
    // Reaching error 2856 is the proof that the export was started. A return without an exception
    // counts as a failure, hence the line after it.
    Polecenie(f.get(), "EDI");
    ADD_FAILURE() << "the export ran without drivers";
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2856);
  }
  EXPECT_TRUE(f->PanCeny->GetVisible());

  // The same promotion without goods: the import is refused.
  f->KolejnoscTowarow->Wyczysc();
  // With the list empty the button's text goes back to the import, but the promotion is still
  // running, so the button is disabled and the command refused.
  f->UstawStan();
  EXPECT_EQ(Przycisk(f.get(), "EDI")->GetText(), "Import EDI");
  EXPECT_FALSE(Przycisk(f.get(), "EDI")->GetEnabled());
  EXPECT_FALSE(Polecenie(f.get(), "EDI"));
}

TEST_F(PoleceniaHarmonogramu, ARetailPriceOnlyPutsTheGoodsIntoTheSalesEntryAlone) {
  auto w = Element(-1, 1);
  auto f = Formularz(w.get());
  // Only the retail price is given, so goods 120 must not get a row in the purchase entry.
  TTRVCenyLiniiEDI tylkoDet;
  tylkoDet.CenaSpPodana = true;
  tylkoDet.CenaSp = 3.29;
  f->DodajTowarZEDI(120, tylkoDet);
  TTRVCenyLiniiEDI wszystko;
  wszystko.CenaPodana = true;
  wszystko.Cena = 4.90;
  wszystko.CenaHurtPodana = true;
  wszystko.CenaHurt = 7.29;
  wszystko.CenaNocPodana = true;
  wszystko.CenaNoc = 8.99;
  f->DodajTowarZEDI(121, wszystko);
  // The same goods a second time: the list still has two rows and 120 keeps its first place.
  f->DodajTowarZEDI(120, tylkoDet);

  EXPECT_TRUE(f->GetWpisSprzedazy()->CzyTowarWpisany(120));
  EXPECT_FALSE(f->GetWpisZakupu()->CzyTowarWpisany(120));
  ASSERT_EQ(f->KolejnoscTowarow->GetIlosc(), 2);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(0), 120);
  EXPECT_EQ(f->KolejnoscTowarow->GetTowId(1), 121);
  Extended c = 0;
  ASSERT_TRUE(f->GetWpisSprzedazy()->PodajCene(120, 1, c));
  EXPECT_NEAR(c, 3.29, 1e-9);
  ASSERT_TRUE(f->GetWpisZakupu()->PodajCene(121, 1, c));
  EXPECT_NEAR(c, 4.90, 1e-9);
  // Levels the line does not give keep the goods' current prices.
  struct {
    int poziom;
    double cena;
  } sp[] = {{1, 7.99}, {2, 7.29}, {3, 8.99}, {4, 7.69}};
  // Levels 2 and 3 take 7.29 and 8.99 from the line; 1 and 4 weren't given and keep 7.99 and 7.69.
  // The level numbers don't follow the argument order of the Cena helper: 3 is the night price
  // here.
  for (const auto& p : sp) {
    ASSERT_TRUE(f->GetWpisSprzedazy()->PodajCene(121, p.poziom, c));
    EXPECT_NEAR(c, p.cena, 1e-9) << p.poziom;
  }
}

TEST_F(PoleceniaHarmonogramu, EscClosesAReadOnlyPairAtOnceAndAfterSaveOnlyWithOk) {
  // Status 2 makes the pair read-only, so there is nothing to lose and Anuluj closes it without a
  // question.
  Promocja(2);
  {
    auto w = Element(124);
    auto f = Formularz(w.get());
    ASSERT_FALSE(f->CzyEdycja());
    ASSERT_TRUE(Polecenie(f.get(), "Anuluj"));
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_EQ(f->GetModalResult(), mrCancel);
    // "Drukuj" prints a read-only pair as well.
    EXPECT_TRUE(Zawiera(Drukuj(f.get()), "Promocja wiosenna na nabiał"));
  }
  // Makes the pair editable again. The first form and its module went out of scope with the block
  // above, so the ones opened next read the changed status.
  baza->ExecSQL("update HarmWpis set Uwzgledniony = 0");
  auto w = Element(124);
  auto f = Formularz(w.get());
  ASSERT_TRUE(f->CzyEdycja());
  script.AnswerBox(IDNO);
  ASSERT_TRUE(Polecenie(f.get(), "Anuluj"));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat(f->GetCaption(), "Czy na pewno wyjść bez zapisu ?", IDNO));
  // Answering No keeps the form open, yet the command itself still counts as carried out.
  EXPECT_EQ(f->GetModalResult(), mrNone);

  f->EdNazwa->SetText("Promocja majowa na nabiał");
  f->ZmianaKontrolki(f->EdNazwa);
  script.AnswerBox(IDYES);  // the purchase prices not typed take the card's
  script.AnswerBox(IDYES);
  ASSERT_TRUE(Polecenie(f.get(), "Zastosuj"));
  // Zastosuj saves and leaves the form open. From then on leaving through Anuluj answers mrOk
  // instead of mrCancel, which tells the caller that something was saved.
  ASSERT_TRUE(f->Zapisano);
  script.AnswerBox(IDYES);
  ASSERT_TRUE(Polecenie(f.get(), "Anuluj"));
  EXPECT_EQ(f->GetModalResult(), mrOk);
}

TEST_F(PoleceniaHarmonogramu, CommandsOtherThanPrintWaitWhileAListIsOpen) {
  Promocja();
  auto w = Element(124);
  auto f = Formularz(w.get());
  NaSiatke(f.get());
  // Goods could be marked and the grid is active, so it is the false argument that stops these
  // commands. The count of 0 below confirms that Wszystko had no effect.
  for (const char* n : {"Wszystko", "Kolumny", "EDI", "Anuluj", "Usun"}) EXPECT_FALSE(Polecenie(f.get(), n, false)) << n;
  EXPECT_EQ(f->ZaznaczoneTowary->GetCount(), 0);
}

}  // namespace
