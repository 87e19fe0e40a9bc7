/*
 * Runs the table printout from end to end and checks what comes out: the PDF's text and pixels,
 * the tab-separated text file, and the file handed to a spreadsheet program. Tabela supplies the
 * data through callbacks that share its current row, and DrukujTabele calls them while the
 * scripted answers stand in for the person at the dialogs. Answers must therefore be queued before
 * the call that opens the dialog. The spreadsheet tests build on the same fixture, but swap
 * environment variables and start small shell scripts that record their arguments in a file, which
 * the tests wait for.
 */
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "exchange/print/Dtrvdruk.h"
#include "framework/Dtrvdrwy.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7print/Mprinter.h"
#include "qx7print/Mprproj.h"
#include "tests/support/PdfTools.h"
#include "tests/support/UiTestSupport.h"
#include "vcl/core/Registry.h"

#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

struct Wiersz {
  int lp;
  std::string nazwa;
  Extended kwota;
};

// A list window's side of the printout: three columns (number, name and
// amount with its total) over rows in memory.
struct Tabela {
  std::vector<Wiersz> wiersze;
  // The row set by Pozycjonuj and read by Wartosc. It is -1 until the first positioning, and
  // at(-1) throws, so a row value asked for too early ends in an exception and not in a wrong row.
  int biezacy = -1;
  // Widths in percent, one for each of the three columns. They are read when the columns are
  // defined, so a test changes them before it prints.
  std::vector<int> szerokosci{10, 60, 30};
  std::vector<std::string> powiazane;

  explicit Tabela(int n) {
    for (int i = 0; i < n; ++i)
      wiersze.push_back({i + 1, "Odbiorca nr " + std::to_string(1000 + i) + " Łódź", 1000.5L + i * 7.25L});
  }
  // Adds the amounts in Extended from the first row on. The tests format this sum themselves and
  // compare it with the printed total.
  Extended Suma() const {
    Extended s = 0;
    for (const auto& w : wiersze) s += w.kwota;
    return s;
  }
  // Offers four values and builds three columns that take theirs by name; the fourth value,
  // SumaKwot, becomes the total of the amount column. Like the other callbacks it captures this,
  // so the Tabela must outlive the printout.
  TTRVDefiniujKolumnyTabeli Definiuj() {
    return [this](TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny, uint8_t) {
      dane->Dodaj("Lp", "Lp.", tktLiczba, mpaRightBottom, nullptr);
      dane->Dodaj("Nazwa", "Kontrahent", tktTekst, mpaLeftTop, nullptr);
      dane->Dodaj("Kwota", "Kwota do zapłaty", tktKwota, mpaRightBottom, nullptr);
      dane->Dodaj("SumaKwot", "Razem", tktKwota, mpaRightBottom, nullptr);
      const char* nazwy[] = {"Lp", "Nazwa", "Kwota"};
      for (int i = 0; i < 3; ++i) {
        // DodajKolumne returns the index of the new column, which GetKolumne turns into the column
        // to fill.
        TTRVKolumnaTabeli* k = kolumny->GetKolumne(kolumny->DodajKolumne(""));
        k->DodajZListy(nazwy[i], dane);
        k->UstawSzerokosc(szerokosci[i]);
      }
      kolumny->GetKolumne(2)->UstawSumeZListy("SumaKwot", dane);
    };
  }
  TTRVPozycjonujWierszTabeli Pozycjonuj() {
    return [this](int r, TDmTRVWydrukTabeli*) { biezacy = r; };
  }
  TTRVWartoscKolumnyTabeli Wartosc() {
    return [this](TTRVDaneKolumnyTabeli* d, AnsiString& tekst, int& liczba, Extended& wartosc, TDateTime&) {
      // The total is answered before the row is looked up, because it belongs to no row: with an
      // empty list biezacy can still be -1 and at() would throw.
      if (d->MaNazwe("SumaKwot")) {
        wartosc = Suma();
        return;
      }
      const Wiersz& w = wiersze.at(biezacy);
      if (d->MaNazwe("Lp")) liczba = w.lp;
      if (d->MaNazwe("Nazwa")) tekst = w.nazwa;
      if (d->MaNazwe("Kwota")) wartosc = w.kwota;
    };
  }
  // Notes the name of each value it is called with, so a test can check which values were bound
  // and in what order.
  TTRVPowiazKolumneTabeli Powiaz() {
    return [this](TTRVDaneKolumnyTabeli* d) { powiazane.push_back(d->GetNazwa()); };
  }
};

// Splits the text into lines at CR LF and each line into fields at tabs. Text after the last CR LF
// fails the test and ends the loop, since there is no line end to move on from.
std::vector<std::vector<std::string>> CzytajTsv(const std::string& tekst) {
  std::vector<std::vector<std::string>> wynik;
  size_t pos = 0;
  while (pos < tekst.size()) {
    size_t koniec = tekst.find("\r\n", pos);
    EXPECT_NE(koniec, std::string::npos) << "a line without CR LF";
    if (koniec == std::string::npos) break;
    std::vector<std::string> pola;
    std::stringstream linia(tekst.substr(pos, koniec - pos));
    std::string pole;
    while (std::getline(linia, pole, '\t')) pola.push_back(pole);
    // getline gives no field after a closing tab: "a\t" reads as just "a". The missing empty field
    // is added here, so the number of fields is the number of tabs plus one.
    if (!tekst.empty() && koniec > pos && tekst[koniec - 1] == '\t') pola.emplace_back();
    wynik.push_back(pola);
    pos = koniec + 2;
  }
  return wynik;
}

class DtrvdrwyTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    EnsureApplication();
    // A blank between thousands and a comma before the decimals, set here so that the expected
    // amounts do not depend on the machine's settings.
    UstawSystemoweSeparatory(U' ', U',');
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, nullptr, nullptr);
    pdf = tmp.File("wydruk.pdf");
    // Sends the print job to a file in the test's folder, which PdfText and PdfPageToPng read
    // afterwards.
    wykazy->GetDrukarka()->Drukarka->SetPdfFileName(pdf);
  }
  void TearDown() override {
    // The separators are not part of the fixture, so the test's own values are taken back here and
    // do not carry over into later tests.
    UstawSystemoweSeparatory(0, 0);
    UiTest::TearDown();
  }
  void UstawFirme() {
    const std::pair<int, const char*> firma[] = {
        {209, "Hurtownia Zbyszko"}, {210, "Sp. z o.o."},       {211, "ul. Długa 5"},
        {212, "30-001"},            {213, "Kraków"},           {215, "12 345 67 89"},
        {217, "Bank Pekao S.A."},   {218, "12 1240 0000 1111 2222 3333 4444"}, {219, "676-00-11-222"},
    };
    // The expected texts show where these land: 209 and 210 share the line of the name, 211 to 213
    // make the address, 215 is the telephone, 217 and 218 the bank line and 219 the NIP.
    for (const auto& [nr, tekst] : firma) wykazy->GetParam(nr, true)->SetValue(tekst);
  }
  // Prints through the preview, pressing its print button; a long printout
  // asks for the page range first, confirmed as it comes (every page).
  void Drukuj(Tabela& t, const std::string& tytul1, const std::string& tytul2) {
    // Queued before DrukujTabele, which opens the preview. The page range window opens during the
    // click on the print button, so its handler has to be queued before that click, and only when
    // the page count reaches the limit for asking.
    script.OnModal([this](TCustomForm* f) {
      auto* podglad = dynamic_cast<TMPrintPreview*>(f);
      ASSERT_NE(podglad, nullptr);
      TMPrinter* drukarka = wykazy->GetDrukarka()->Drukarka;
      if (drukarka->GetDocument()->GetPageCount() >= drukarka->GetMinPageCountToQuery())
        script.OnModal([](TCustomForm* zakres) { PressKey(zakres, VK_F2); });
      Click(podglad->BtnDrukuj);
    });
    // The row count passed on is the size of wiersze, so each row number handed to Pozycjonuj has
    // a row behind it.
    DrukujTabele(wykazy.get(), tytul1, tytul2, tcWydruk, static_cast<int>(t.wiersze.size()), t.Definiuj(),
                 t.Pozycjonuj(), t.Wartosc(), t.Powiaz());
  }
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::string pdf;
};

TEST_F(DtrvdrwyTest, TheShippedTemplateHasTheBandsAndFieldsOfTheListPrintout) {
  TMPrintProject projekt;
  // Reads the template from the path that the printout module itself gives, so the test looks at
  // the file the printouts use.
  projekt.SetPath(TDmTRVWydrukTabeli::SciezkaSzablonu());
  const std::pair<const char*, std::vector<const char*>> pasma[] = {
      {"Firma", {"Nazwa", "Adres", "NIP", "Tel", "BankKonto"}},
      {"Tytul", {"Tytul", "Data", "ParNazwa", "ParWartosc"}},
      {"Strona", {"NrStrony", "LiczbaStron"}},
  };
  for (const auto& [nazwa, pola] : pasma) {
    TMPrintBand band;
    ASSERT_TRUE(projekt.ReadBand(&band, nazwa, true)) << nazwa;
    // All three bands share one width. The column test below holds the table to the same 1950
    // units.
    EXPECT_EQ(band.GetWidth(), 1950) << nazwa;
    for (const char* pole : pola) {
      TMPrintField* f = band.FindField(pole);
      ASSERT_NE(f, nullptr) << nazwa << "." << pole;
      EXPECT_TRUE(f->GetStoreDetails()) << nazwa << "." << pole;
    }
  }
}

TEST_F(DtrvdrwyTest, FiveHundredRowsPrintWithFirmTitleEveryRowSummaryAndPageNumbers) {
  UstawFirme();
  Tabela t(500);
  Drukuj(t, "  Wykaz kontrahentów ", " stan na 2024-05-31 ");
  // The names are in the order of opening. The second window appears because 500 rows fill enough
  // pages for the range to be asked.
  EXPECT_EQ(script.modalForms, (std::vector<std::string>{"TMPrintPreview", "TFmTRVPageRange"}));
  // Each value is bound once, the total after the three row values.
  EXPECT_EQ(t.powiazane, (std::vector<std::string>{"Lp", "Nazwa", "Kwota", "SumaKwot"}));

  const std::string tekst = PdfText(pdf);
  ASSERT_FALSE(tekst.empty());
  for (const char* s : {"Hurtownia Zbyszko Sp. z o.o.", "ul. Długa 5, 30-001 Kraków", "NIP: 676-00-11-222",
                        "Tel: 12 345 67 89", "Bank Pekao S.A. 12 1240 0000 1111 2222 3333 4444",
                        "Wykaz kontrahentów", "stan na 2024-05-31", "Lp.", "Kontrahent", "Kwota do zapłaty"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s;
  // The firm and the title stand on the first page only.
  const size_t stronaDruga = tekst.find('\f');
  EXPECT_EQ(tekst.find("Hurtownia", stronaDruga), std::string::npos);
  EXPECT_EQ(tekst.find("Wykaz kontrahentów", stronaDruga), std::string::npos);

  // Every row on a line of its own: number, name and amount.
  std::istringstream linie(tekst);
  std::vector<std::string> wiersze;
  for (std::string l; std::getline(linie, l);) wiersze.push_back(l);
  // Moves past each line that matched. The rows must thus appear in their own order, and one
  // printed line cannot count for two rows.
  size_t szukajOd = 0;
  for (const Wiersz& w : t.wiersze) {
    const std::string kwota = KwotaNaTekst(true, w.kwota);
    bool jest = false;
    for (size_t i = szukajOd; i < wiersze.size() && !jest; ++i) {
      const std::string& l = wiersze[i];
      const size_t n = l.find(w.nazwa);
      if (n == std::string::npos) continue;
      // The amount is looked for only after the name, and what stands before the name must be the
      // row number alone: for the first row "1", then the name, then 1 000,50.
      EXPECT_NE(l.find(kwota, n), std::string::npos) << l;
      EXPECT_EQ(Trim(l.substr(0, n)), std::to_string(w.lp)) << l;
      jest = true;
      szukajOd = i + 1;
    }
    EXPECT_TRUE(jest) << w.nazwa;
  }
  // The total under the amounts, after the last row.
  const std::string suma = KwotaNaTekst(true, t.Suma());
  // The search starts at the last row's name, so an equal amount higher up cannot pass for the
  // total.
  EXPECT_NE(tekst.find(suma, tekst.find(t.wiersze.back().nazwa)), std::string::npos) << suma;

  const int strony = static_cast<int>(std::count(tekst.begin(), tekst.end(), '\f'));
  // The number of form feeds is the number of pages. Eight pages for 500 rows means no more than
  // about 62 rows on each.
  EXPECT_GE(strony, 8);
  for (int s = 1; s <= strony; ++s) {
    // The word boundary keeps "STRONA 1" from being satisfied by "STRONA 10".
    EXPECT_TRUE(std::regex_search(tekst, std::regex("STRONA " + std::to_string(s) + "\\b"))) << s;
  }
  const std::string wszystkich = "WSZYSTKICH STRON " + std::to_string(strony);
  size_t ile = 0;
  // Counts the places where the page total is printed. It must stand once on each page, so with 9
  // pages "WSZYSTKICH STRON 9" has to be found 9 times.
  for (size_t p = tekst.find(wszystkich); p != std::string::npos; p = tekst.find(wszystkich, p + 1)) ++ile;
  EXPECT_EQ(ile, static_cast<size_t>(strony));
  // The header repeats on every page.
  size_t naglowki = 0;
  for (size_t p = tekst.find("Kwota do zapłaty"); p != std::string::npos; p = tekst.find("Kwota do zapłaty", p + 1))
    ++naglowki;
  EXPECT_EQ(naglowki, static_cast<size_t>(strony));

  // The first page as a picture: a white sheet with dark text and lines and
  // the light grey of every second row.
  ASSERT_TRUE(PdfPageToPng(pdf, 1, 60, tmp.File("strona1")));
  QImage obraz(QString::fromStdString(tmp.File("strona1.png")));
  ASSERT_FALSE(obraz.isNull());
  // The proportions of A4: a picture 496 pixels wide should be about 701.5 high, and 3 pixels are
  // allowed for rounding.
  EXPECT_NEAR(obraz.width() * 297.0 / 210.0, obraz.height(), 3);
  int biale = 0, ciemne = 0, szare = 0;
  for (int y = 0; y < obraz.height(); ++y) {
    for (int x = 0; x < obraz.width(); ++x) {
      const QColor c = obraz.pixelColor(x, y);
      // Each pixel falls into one group at most, and the blurred edges of letters into none. Grey
      // means equal red, green and blue within 3 of 224.
      if (c.red() > 250 && c.green() > 250 && c.blue() > 250) ++biale;
      else if (c.red() < 100) ++ciemne;
      else if (std::abs(c.red() - 224) < 4 && c.red() == c.green() && c.green() == c.blue()) ++szare;
    }
  }
  const int wszystkie = obraz.width() * obraz.height();
  // The limits are loose on purpose of the sheet's general look: over half white, over 1% dark and
  // over 5% grey. A blank page fails the last two, a black one the first.
  EXPECT_GT(biale, wszystkie / 2);
  EXPECT_GT(ciemne, wszystkie / 100);
  EXPECT_GT(szare, wszystkie / 20);
  // TRV_PRINTOUT_PNG=prefix keeps the page as prefix.png and the printout as prefix.pdf to look at.
  if (const char* kopia = std::getenv("TRV_PRINTOUT_PNG")) {
    ASSERT_TRUE(PdfPageToPng(pdf, 1, 110, kopia));
    fs::copy_file(pdf, std::string(kopia) + ".pdf", fs::copy_options::overwrite_existing);
  }
}

// A narrow amount column: every amount stays whole on its row's line, its
// thousands blank no place to break, and one too wide for the cell is drawn
// narrower, never cut.
TEST_F(DtrvdrwyTest, AnAmountStaysOnOneLineInANarrowColumn) {
  UstawFirme();
  Tabela t(0);
  // The widths still add up to 100, so the amount column really gets its 6 percent and no
  // correction hides the narrow case.
  t.szerokosci = {10, 84, 6};
  // Amounts of growing length and a negative one; 1 234 567,89 has two blanks at which a line
  // could break.
  const Extended kwoty[] = {1302.53L, 45.1L, 12345.67L, 1234567.89L, -2000L};
  for (int i = 0; i < 5; ++i) t.wiersze.push_back({i + 1, "Dostawca " + std::to_string(i + 1), kwoty[i]});
  Drukuj(t, "Zobowiązania", "");
  const std::string tekst = PdfText(pdf);
  ASSERT_FALSE(tekst.empty());
  std::istringstream linie(tekst);
  std::vector<std::string> wiersze;
  for (std::string l; std::getline(linie, l);) wiersze.push_back(l);
  for (const Wiersz& w : t.wiersze) {
    const std::string kwota = KwotaNaTekst(true, w.kwota);
    // Takes the first line with the row's name. With five rows no name is the beginning of
    // another, as "Dostawca 1" would be of "Dostawca 10".
    const auto l = std::find_if(wiersze.begin(), wiersze.end(),
                                [&](const std::string& x) { return x.find(w.nazwa) != std::string::npos; });
    ASSERT_NE(l, wiersze.end()) << w.nazwa << "\n" << tekst;
    EXPECT_NE(l->find(kwota), std::string::npos) << *l << "\n" << tekst;
    // The next line is the next row or the total, nothing of this amount.
    ASSERT_NE(l + 1, wiersze.end());
    // If part of the amount had wrapped, it would stand on this line in place of the next
    // supplier. After the fifth row only the total may follow.
    EXPECT_TRUE((l + 1)->find("Dostawca") != std::string::npos || Trim(*(l + 1)) == KwotaNaTekst(true, t.Suma()))
        << *(l + 1);
  }
  EXPECT_NE(tekst.find(KwotaNaTekst(true, t.Suma())), std::string::npos) << tekst;
  // Saved in the working directory and not in the test's temporary folder, so the picture can be
  // looked at after the run.
  ASSERT_TRUE(PdfPageToPng(pdf, 1, 100, (fs::current_path() / "wydruk_tabeli_waska_kwota").string()));
}

// With no rows the printout still has one page. The two position checks fix the order on it:
// column header, the line saying there is no data, then a total of 0,00.
TEST_F(DtrvdrwyTest, AnEmptyListPrintsTheHeaderNoDataAndTheSummary) {
  UstawFirme();
  Tabela t(0);
  Drukuj(t, "Wykaz pusty", "");
  const std::string tekst = PdfText(pdf);
  EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 1);
  for (const char* s : {"Wykaz pusty", "Kontrahent", "brak danych", "0,00", "STRONA 1", "WSZYSTKICH STRON 1"})
    EXPECT_NE(tekst.find(s), std::string::npos) << s;
  EXPECT_LT(tekst.find("Kontrahent"), tekst.find("brak danych"));
  EXPECT_LT(tekst.find("brak danych"), tekst.find("0,00"));
}

TEST_F(DtrvdrwyTest, ColumnPercentagesBecomeUnitsAndCharacters) {
  // The first case asks for 120 percent: the middle column gives up 20 and drops from 30 to 10, so
  // the model adds up to 100. In units, 968 + 193 + 774 and two separators of 3 make 1941, which
  // leaves 9 of the 1950 for the outer columns.
  const struct {
    std::vector<int> procenty;
    std::vector<int> model, jednostki, znaki;
  } przypadki[] = {
      {{50, 30, 40}, {50, 10, 40}, {968, 193, 774}, {63, 12, 50}},
      {{25, 25, 25, 25}, {25, 25, 25, 25}, {483, 483, 483, 483}, {31, 31, 31, 31}},
  };
  for (const auto& p : przypadki) {
    Tabela t(1);
    t.szerokosci = p.procenty;
    const size_t n = p.procenty.size();
    auto definiuj = [&](TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny, uint8_t) {
      dane->Dodaj("Nazwa", "", tktTekst, 0, nullptr);
      for (size_t i = 0; i < n; ++i) {
        TTRVKolumnaTabeli* k = kolumny->GetKolumne(kolumny->DodajKolumne("K" + std::to_string(i)));
        k->DodajZListy("Nazwa", dane);
        k->UstawSzerokosc(p.procenty[i]);
      }
    };
    // The module is made directly, without DrukujTabele, so that the steps can be run one by one:
    // the widths in Kolumny are read before BudujTabele turns them into table columns.
    auto wydruk = MakeDataModule<TDmTRVWydrukTabeli>(nullptr, wykazy.get(), "", "", tcWydruk, 1, definiuj,
                                                    t.Pozycjonuj(), t.Wartosc(), nullptr);
    wydruk->PrzygotujKolumny();
    wydruk->Kolumny.Kopiuj(&wydruk->KolumnyWybrane);
    std::vector<int> model;
    for (int i = 0; i < wydruk->Kolumny.GetIlosc(); ++i) model.push_back(wydruk->Kolumny.GetKolumne(i)->GetSzerokosc());
    EXPECT_EQ(model, p.model);
    wydruk->BudujTabele();
    const TMPrintColumns* kol = wydruk->BTabela->GetColumns();
    // The table holds the n value columns at the odd indexes, separators between them at the even
    // ones, and an opening and a closing column. Three values give 7 columns, with the values at
    // 1, 3 and 5.
    ASSERT_EQ(kol->GetCount(), static_cast<int>(2 * n + 1));
    EXPECT_EQ(kol->GetItems(0)->GetName(), "ICPoczatek");
    EXPECT_EQ(kol->GetItems(kol->GetCount() - 1)->GetName(), "ICKoniec");
    std::vector<int> jednostki, znaki;
    for (size_t i = 0; i < n; ++i) {
      jednostki.push_back(kol->GetItems(static_cast<int>(2 * i + 1))->GetWidth());
      znaki.push_back(kol->GetItems(static_cast<int>(2 * i + 1))->GetTextWidth());
      if (i > 0) {
        EXPECT_EQ(kol->GetItems(static_cast<int>(2 * i))->GetWidth(), 3);
      }
    }
    EXPECT_EQ(jednostki, p.jednostki);
    EXPECT_EQ(znaki, p.znaki);
    EXPECT_LE(wydruk->BTabela->GetWidth(), 1950);
  }
}

TEST_F(DtrvdrwyTest, TheTextFileReadsBackAsTheSameTable) {
  // A decimal point this time, though the file is expected to hold commas. It shows that the
  // file's format does not follow the separator in use.
  UstawSystemoweSeparatory(U' ', U'.');
  Tabela t(40);
  // Tabs and line ends inside a name would split the row. Each such character becomes one blank,
  // so CR LF leaves two: "Tab w nazwie  i dwie linie ".
  t.wiersze[3].nazwa = "Tab\tw nazwie\r\ni dwie linie\n";
  t.wiersze[4].kwota = 1234.5L;
  script.AcceptFile(tmp.File("lista.txt"));
  DrukujTabele(wykazy.get(), " Wykaz ", " maj ", tcPlikTekstowy, 40, t.Definiuj(), t.Pozycjonuj(), t.Wartosc());
  ASSERT_EQ(script.dialogs.size(), 1u);
  EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Save);
  EXPECT_EQ(script.dialogs[0].Title, "Podaj nazwę pliku");
  EXPECT_EQ(script.dialogs[0].DefaultExt, "txt");
  EXPECT_EQ(script.dialogs[0].Filter, "Pliki tekstowe (*.TXT)|*.txt|Wszystkie pliki (*.*)|*.*");
  EXPECT_EQ(script.dialogs[0].FileName, "");

  const auto tabela = CzytajTsv(ReadFile(tmp.File("lista.txt")));
  // One title line, one header line, 40 rows and the total. Row r is therefore at index 2 + r, and
  // the rows changed above, 3 and 4, are read back at 5 and 6.
  ASSERT_EQ(tabela.size(), 2u + 40u + 1u);
  // Both titles lose their outer blanks and are joined by " / ".
  EXPECT_EQ(tabela[0], (std::vector<std::string>{"Wykaz / maj"}));
  EXPECT_EQ(tabela[1], (std::vector<std::string>{"Lp.", "Kontrahent", "Kwota do zapłaty"}));
  for (int r = 0; r < 40; ++r) {
    std::string nazwa = t.wiersze[r].nazwa;
    std::replace_if(nazwa.begin(), nazwa.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    std::string kwota = KwotaNaTekst(true, t.wiersze[r].kwota);
    // KwotaNaTekst uses the point set above, so the expected text is turned to commas before it is
    // compared.
    std::replace(kwota.begin(), kwota.end(), '.', ',');
    EXPECT_EQ(tabela[2 + r], (std::vector<std::string>{std::to_string(r + 1), nazwa, kwota})) << r;
  }
  EXPECT_EQ(tabela[5][1], "Tab w nazwie  i dwie linie ");
  EXPECT_EQ(tabela[6][2], "1 234,50");
  std::string suma = KwotaNaTekst(true, t.Suma());
  std::replace(suma.begin(), suma.end(), '.', ',');
  EXPECT_EQ(tabela.back(), (std::vector<std::string>{"", "", suma}));
}

TEST_F(DtrvdrwyTest, AnEmptyListWritesTitleHeaderAndSummaryOnly) {
  Tabela t(0);
  script.AcceptFile(tmp.File("pusta.txt"));
  // A negative row count is taken as no rows. The empty second title leaves out the " / ", and the
  // total keeps its place in the third column behind two tabs.
  DrukujTabele(wykazy.get(), "Wykaz", "", tcPlikTekstowy, -3, t.Definiuj(), t.Pozycjonuj(), t.Wartosc());
  EXPECT_EQ(ReadFile(tmp.File("pusta.txt")), "Wykaz\r\nLp.\tKontrahent\tKwota do zapłaty\r\n\t\t0,00\r\n");
}

TEST_F(DtrvdrwyTest, AFailedExportKeepsTheEarlierFileAndLeavesNoPartOfItsOwn) {
  fs::create_directories(tmp.Path() / "eksport");
  const std::string plik = (tmp.Path() / "eksport" / "lista.txt").string();
  WriteFile(plik, "Wykaz z wczoraj\r\n");
  Tabela t(5);
  auto wartosc = t.Wartosc();
  // The third row's value cannot be read.
  auto psujaca = [&](TTRVDaneKolumnyTabeli* d, AnsiString& tekst, int& liczba, Extended& kwota, TDateTime& data) {
    // Fails at row index 2, when two rows have already been read, so the export breaks off in the
    // middle of its work.
    if (t.biezacy == 2) throw Exception("Błąd odczytu wiersza");
    wartosc(d, tekst, liczba, kwota, data);
  };
  script.AcceptFile(plik);
  EXPECT_THROW(DrukujTabele(wykazy.get(), "Wykaz", "", tcPlikTekstowy, 5, t.Definiuj(), t.Pozycjonuj(), psujaca),
               Exception);
  EXPECT_EQ(ReadFile(plik), "Wykaz z wczoraj\r\n");
  // The folder is listed as a whole: a partly written file left under any other name would show up
  // next to lista.txt.
  std::vector<std::string> pliki;
  for (const auto& p : fs::directory_iterator(tmp.Path() / "eksport")) pliki.push_back(p.path().filename().string());
  EXPECT_EQ(pliki, std::vector<std::string>{"lista.txt"});

  // Written whole, the new list takes the name.
  script.AcceptFile(plik);
  DrukujTabele(wykazy.get(), "Wykaz", "", tcPlikTekstowy, 5, t.Definiuj(), t.Pozycjonuj(), t.Wartosc());
  EXPECT_EQ(CzytajTsv(ReadFile(plik)).size(), 2u + 5u + 1u);
}

TEST_F(DtrvdrwyTest, CancelledOrImpossibleOutputsEndSilently) {
  Tabela t(2);
  // Only the first call has a scripted answer to the file dialog. The three calls after it each
  // lack one callback and end in the same silent EAbort.
  script.CancelDialog();
  EXPECT_THROW(DrukujTabele(wykazy.get(), "W", "", tcPlikTekstowy, 2, t.Definiuj(), t.Pozycjonuj(), t.Wartosc()),
               EAbort);
  EXPECT_THROW(DrukujTabele(wykazy.get(), "W", "", tcPlikTekstowy, 2, nullptr, t.Pozycjonuj(), t.Wartosc()), EAbort);
  EXPECT_THROW(DrukujTabele(wykazy.get(), "W", "", tcPlikTekstowy, 2, t.Definiuj(), nullptr, t.Wartosc()), EAbort);
  EXPECT_THROW(DrukujTabele(wykazy.get(), "W", "", tcPlikTekstowy, 2, t.Definiuj(), t.Pozycjonuj(), nullptr), EAbort);
  // Columns of values the window does not offer leave nothing to print.
  auto nic = [](TTRVListaDanychKolumnyTabeli* dane, TTRVListaKolumnTabeli* kolumny, uint8_t) {
    dane->Dodaj("A", "", 0, 0, nullptr);
    kolumny->GetKolumne(kolumny->DodajKolumne("X"))->Dodaj("B", "", 0, 0, nullptr);
  };
  EXPECT_THROW(DrukujTabele(wykazy.get(), "W", "", tcWydruk, 2, nic, t.Pozycjonuj(), t.Wartosc()), EAbort);
  EXPECT_TRUE(script.modalForms.empty());
}

// ---------------------------------------------------------------- office suite

// Writes at plik a program that writes down its arguments, after przedrostek,
// to the file "argumenty" of tmp, whole or not at all.
void ProgramArgumentow(TempDir& tmp, const std::string& plik, const std::string& przedrostek) {
  // For one argument the script writes two lines, "1" and the argument, with przedrostek ahead of
  // the count if given. The rename at the end makes the file appear complete, so a waiting test
  // never reads half of it. mv is called by its full path because the tests replace PATH.
  WriteFile(plik, "#!/bin/sh\nprintf '%s\\n' " + przedrostek + "\"$#\" \"$@\" > \"" + tmp.File("argumenty") +
                      ".tmp\"\n/bin/mv \"" + tmp.File("argumenty") + ".tmp\" \"" + tmp.File("argumenty") + "\"\n");
  // The file needs the execute permission to be started as a program.
  fs::permissions(plik, fs::perms::owner_all);
}

class ArkuszTest : public DtrvdrwyTest {
protected:
  void SetUp() override {
    DtrvdrwyTest::SetUp();
    for (const char* v : {"TMPDIR", "PATH"}) {
      const char* s = std::getenv(v);
      // An unset variable is kept as nullopt, apart from one set to an empty text, so that
      // TearDown can unset it again.
      stare.emplace_back(v, s ? std::optional<std::string>(s) : std::nullopt);
    }
    fs::create_directories(tmp.Path() / "temp");
    // The folder starts empty, so the files counted in it later are those the exports made.
    setenv("TMPDIR", (tmp.Path() / "temp").c_str(), 1);
    program = tmp.File("arkusz");
    ProgramArgumentow(tmp, program, "");
  }
  void TearDown() override {
    for (const auto& [v, s] : stare) {
      if (s) setenv(v.c_str(), s->c_str(), 1);
      else unsetenv(v.c_str());
    }
    DtrvdrwyTest::TearDown();
  }
  // Stores the program's path under the given root: HKEY_CURRENT_USER for the person,
  // HKEY_LOCAL_MACHINE for the installation.
  void Zapisz(HKEY korzen, const std::string& sciezka) {
    TRegistry reg;
    reg.SetRootKey(korzen);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\QUILLON\\TRVWin\\OpenOffice", true));
    reg.WriteString("Sciezka", sciezka);
  }
  // The text starts empty, so a key that is not there reads as "".
  std::string Zapisana(HKEY korzen) {
    TRegistry reg;
    reg.SetRootKey(korzen);
    std::string s;
    if (reg.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\OpenOffice")) reg.TryReadString("Sciezka", s);
    return s;
  }
  // The table to the spreadsheet, every row of it.
  void Eksportuj(Tabela& t) {
    DrukujTabele(wykazy.get(), "Wykaz", "", tcArkuszOO, static_cast<int>(t.wiersze.size()), t.Definiuj(),
                 t.Pozycjonuj(), t.Wartosc());
  }
  // The text of the error a one-row export raises; no error, or a silent
  // abort, fails the test.
  std::string BladEksportu() {
    Tabela t(1);
    try {
      Eksportuj(t);
      ADD_FAILURE() << "no error";
    } catch (const EAbort&) {
      ADD_FAILURE() << "a silent abort";
    } catch (const Exception& e) {
      return e.what();
    }
    return "";
  }
  // A new run: the last program's arguments and the person's answers go.
  void NowaProba() {
    // Argumenty waits only until the file exists, so one left by the last run would be read at
    // once as the new answer.
    fs::remove(tmp.File("argumenty"));
    script.Clear();
  }
  // The program runs on its own after the export returns, so this polls for its file for up to ten
  // seconds. If none comes the result is empty, and callers check the size or use at() before they
  // read a line.
  std::vector<std::string> Argumenty() {
    QElapsedTimer zegar;
    zegar.start();
    while (!fs::exists(tmp.File("argumenty")) && zegar.elapsed() < 10000) Wait(20);
    std::vector<std::string> a;
    if (!fs::exists(tmp.File("argumenty"))) return a;
    std::istringstream in(ReadFile(tmp.File("argumenty")));
    for (std::string l; std::getline(in, l);) a.push_back(l);
    return a;
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> stare;
  std::string program;
};

TEST_F(ArkuszTest, TheFileIsMadeInTheUsersTemporaryFolderAndOpenedAsTheProgramsOneArgument) {
  for (uint8_t cel : {tcArkuszOO, tcExcel}) {
    fs::remove(tmp.File("argumenty"));
    // The blanks around the path must be dropped before the program is looked for.
    Zapisz(HKEY_CURRENT_USER, "  " + program + " ");
    Tabela t(5);
    DrukujTabele(wykazy.get(), "Wykaz", "", cel, 5, t.Definiuj(), t.Pozycjonuj(), t.Wartosc());
    const auto a = Argumenty();
    // Two lines: the count of arguments and the one argument, the path of the file.
    ASSERT_EQ(a.size(), 2u) << int(cel);
    EXPECT_EQ(a[0], "1");
    const fs::path plik = a[1];
    EXPECT_EQ(plik.parent_path(), tmp.Path() / "temp");
    // Fourteen digits and six random letters or digits keep the names of two exports apart.
    EXPECT_TRUE(std::regex_match(plik.filename().string(), std::regex("WykazTRV_[0-9]{14}_[A-Za-z0-9]{6}\\.txt")))
        << plik;
    struct stat st {};
    ASSERT_EQ(::stat(plik.c_str(), &st), 0);
    // Only the owner may read or write the list, as the temporary folder may be shared with other
    // users.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const auto tabela = CzytajTsv(ReadFile(plik));
    ASSERT_EQ(tabela.size(), 2u + 5u + 1u);
    EXPECT_EQ(tabela[2][1], t.wiersze[0].nazwa);
    EXPECT_TRUE(script.boxes.empty());
  }
  // Each export made a file of its own.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path() / "temp"), fs::directory_iterator()), 2);
}

TEST_F(ArkuszTest, WithoutAKnownProgramThePersonChoosesOneAndItIsKeptForThemAlone) {
  fs::create_directories(tmp.Path() / "pustaSciezka");
  // An empty folder as the whole PATH means no desktop handler can be found, so the person is not
  // offered one and goes straight to the open dialog.
  setenv("PATH", (tmp.Path() / "pustaSciezka").c_str(), 1);
  Zapisz(HKEY_CURRENT_USER, tmp.File("nie-ma-takiego"));
  WriteFile(tmp.File("dokument.txt"), "nie program");
  // The answers follow the course of the dialogue: the notice is confirmed, the text document is
  // turned down without a question, the program is picked and refused with No, then picked again
  // and accepted. That makes three boxes and three dialogs.
  script.AnswerBox(IDOK);
  script.AcceptFile(tmp.File("dokument.txt"));
  script.AcceptFile(program);
  script.AnswerBox(IDNO);
  script.AcceptFile(program);
  script.AnswerBox(IDYES);
  Tabela t(2);
  Eksportuj(t);
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_EQ(script.boxes[0].Text, "Nie znaleziono arkusza kalkulacyjnego OpenOffice!");
  EXPECT_EQ(script.boxes[0].Caption, "Nie można wyeksportować");
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(script.boxes[1].Text, "Wybrano:\r\n " + program + "\r\nZaakceptować ?");
  EXPECT_EQ(script.boxes[1].Caption, "Lokalizacja OpenOffice");
  ASSERT_EQ(script.dialogs.size(), 3u);
  EXPECT_EQ(script.dialogs[0].Title, "Wskaż arkusz kalkulacyjny OpenOffice");
  EXPECT_EQ(script.dialogs[0].Kind, TDialogKind::Open);
  EXPECT_EQ(Argumenty().size(), 2u);
  // The choice is written to the person's own settings, and the installation's stay empty.
  EXPECT_EQ(Zapisana(HKEY_CURRENT_USER), program);
  EXPECT_EQ(Zapisana(HKEY_LOCAL_MACHINE), "");

  // Next time the choice is used without asking.
  NowaProba();
  Eksportuj(t);
  EXPECT_EQ(Argumenty().size(), 2u);
  EXPECT_TRUE(script.boxes.empty());

  // A cancelled choice ends silently and writes no file.
  Zapisz(HKEY_CURRENT_USER, "");
  script.Clear();
  script.AnswerBox(IDOK);
  script.CancelDialog();
  EXPECT_THROW(Eksportuj(t), EAbort);
  // Still the two files of the earlier exports: the cancelled one added none.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.Path() / "temp"), fs::directory_iterator()), 2);
}

// The desktop's handler of files (xdg-open on the PATH) that writes down
// its arguments after its own name.
void DesktopHandler(TempDir& tmp) {
  const fs::path bin = tmp.Path() / "bin";
  fs::create_directories(bin);
  // The name as the first line tells the handler from the configured program, whose first line is
  // the argument count.
  ProgramArgumentow(tmp, (bin / "xdg-open").string(), "xdg-open ");
  // The folder becomes the whole PATH, so a real xdg-open of the machine cannot be started.
  // ArkuszTest restores the variable at the end.
  setenv("PATH", bin.c_str(), 1);
}

// The configured program comes first; only without one the person hears that
// none was found and is offered the desktop's handler or a program of their
// choice.
TEST_F(ArkuszTest, TheConfiguredProgramComesFirstThenTheQuestionOffersTheDesktopsHandler) {
  DesktopHandler(tmp);
  struct Przypadek {
    const char* opis;
    std::string zapisany;          // the person's stored program
    std::vector<int> odpowiedzi;   // to the message boxes, in order
    bool wskazuje;                 // the person points to the program in the open dialog
    std::string uruchomiony;       // the first argument line: program's own name or the file count
    std::vector<std::string> pytania;
  };
  const std::string nieZnaleziono = "Nie znaleziono arkusza kalkulacyjnego OpenOffice!";
  const std::string oferta = "Otworzyć plik programem, który system przypisał do plików tekstowych ?";
  // Case by case: a usable stored program asks nothing; an empty path leads to the notice and the
  // offer, which is taken; a path that does not exist leads through the refused offer to the open
  // dialog and its confirmation.
  const std::vector<Przypadek> przypadki{
      {"configured program", program, {}, false, "1", {}},
      {"desktop's handler taken", "", {IDOK, IDYES}, false, "xdg-open", {nieZnaleziono, oferta}},
      {"a program of the person's choice",
       tmp.File("nie-ma-takiego"),
       {IDOK, IDNO, IDYES},
       true,
       "1",
       {nieZnaleziono, oferta, "Wybrano:\r\n " + program + "\r\nZaakceptować ?"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    NowaProba();
    Zapisz(HKEY_CURRENT_USER, p.zapisany);
    for (int o : p.odpowiedzi) script.AnswerBox(o);
    if (p.wskazuje) script.AcceptFile(program);
    Tabela t(3);
    Eksportuj(t);
    std::vector<std::string> pytania;
    for (const TMessageBoxInfo& b : script.boxes) pytania.push_back(b.Text);
    EXPECT_EQ(pytania, p.pytania);
    // The boxes are read by index only when the expected ones have come, so a wrong course is
    // reported as a failed comparison and not by reading past the end.
    if (pytania == p.pytania && p.pytania.size() > 1) {
      EXPECT_EQ(script.boxes[0].Caption, "Nie można wyeksportować");
      EXPECT_EQ(script.boxes[1].Caption, "Lokalizacja OpenOffice");
    }
    EXPECT_EQ(script.dialogs.size(), p.wskazuje ? 1u : 0u);
    const auto a = Argumenty();
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a[0], p.uruchomiony);
    // The path is the last line in both layouts, with or without the name in front.
    EXPECT_EQ(fs::path(a.back()).parent_path(), tmp.Path() / "temp");
    // Fails the case if an answer was queued for a question that never came.
    script.VerifyAllUsed();
  }
  // The handler, once taken, is the person's program from then on.
  NowaProba();
  Zapisz(HKEY_CURRENT_USER, "");
  script.AnswerBox(IDOK);
  script.AnswerBox(IDYES);
  Tabela t(1);
  Eksportuj(t);
  EXPECT_EQ(Zapisana(HKEY_CURRENT_USER), (tmp.Path() / "bin" / "xdg-open").string());
  EXPECT_EQ(Argumenty().at(0), "xdg-open");
  NowaProba();
  Eksportuj(t);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(Argumenty().at(0), "xdg-open");
}

TEST_F(ArkuszTest, TheInstallationsProgramServesWhenThePersonHasNone) {
  // Stored for the installation only. The export takes it without any scripted answer, so no
  // question may be asked on the way.
  Zapisz(HKEY_LOCAL_MACHINE, program);
  Tabela t(1);
  Eksportuj(t);
  EXPECT_EQ(Argumenty().size(), 2u);
}

TEST_F(ArkuszTest, ATemporaryFolderThatCannotTakeTheFileIsReportedInPolish) {
  // The kernel's own folder takes no file, whoever asks.
  const std::string brak = "/sys";
  setenv("TMPDIR", brak.c_str(), 1);
  Zapisz(HKEY_CURRENT_USER, program);
  const std::string tekst = BladEksportu();
  // The file name ends in a part that changes with each export, so the message is compared in two
  // pieces, its beginning here and its cause below.
  EXPECT_EQ(tekst.rfind("Nie można utworzyć pliku " + brak + "/WykazTRV_", 0), 0u) << tekst;
  const std::string przyczyna = ": brak prawa zapisu (tylko do odczytu).";
  // Has to hold before the subtraction: the sizes are unsigned, and a shorter message would wrap
  // round to a huge position.
  ASSERT_GT(tekst.size(), przyczyna.size());
  EXPECT_EQ(tekst.substr(tekst.size() - przyczyna.size()), przyczyna) << tekst;
}

TEST_F(ArkuszTest, AFailedExportOpensNothingAndLeavesNoFileInTheTemporaryFolder) {
  Zapisz(HKEY_CURRENT_USER, program);
  Tabela t(3);
  auto wartosc = t.Wartosc();
  auto psujaca = [&](TTRVDaneKolumnyTabeli* d, AnsiString& tekst, int& liczba, Extended& kwota, TDateTime& data) {
    // Breaks off at the second row, after the first has been read.
    if (t.biezacy == 1) throw Exception("Błąd odczytu wiersza");
    wartosc(d, tekst, liczba, kwota, data);
  };
  EXPECT_THROW(DrukujTabele(wykazy.get(), "Wykaz", "", tcArkuszOO, 3, t.Definiuj(), t.Pozycjonuj(), psujaca),
               Exception);
  EXPECT_TRUE(fs::is_empty(tmp.Path() / "temp"));
  // A program started by mistake would write its file a little later, so looking at once could
  // miss it.
  Wait(200);
  EXPECT_FALSE(fs::exists(tmp.File("argumenty")));
}

TEST_F(ArkuszTest, AProgramThatCannotStartIsReported) {
  const std::string zepsuty = tmp.File("zepsuty");
  // The file exists and may be executed, so it can pass for a program, but the start itself fails
  // because the interpreter named in its first line does not exist.
  WriteFile(zepsuty, "#!/nie/ma/takiego/interpretera\n");
  fs::permissions(zepsuty, fs::perms::owner_all);
  Zapisz(HKEY_CURRENT_USER, zepsuty);
  const std::string tekst = BladEksportu();
  EXPECT_NE(tekst.find("Nie można uruchomić programu " + zepsuty), std::string::npos) << tekst;
}

}  // namespace
