// Goods pictures on real files in a temporary picture folder: the listing
// and its order, the stored name made current, the type-ahead with its
// time-out, the choice and the enlarged view, a file that cannot be read,
// and names or links that would lead out of the folder.
#include "context/Dwykazy.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk1.h"
#include "goods/catalogue/Ftrvzdj.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/TekstyKolumny.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// Each test gets a picture folder chosen to try the listing: three JPEGs with mixed letter case, a
// directory with a picture's extension and a text file. The Konfig row written at the end of SetUp
// points the dialog at that folder, so a test changes folders by calling Folder() again before it
// opens the window.
class ZdjeciaTowarow : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    folder = fs::path(tmp.Path()) / "zdjecia";
    // A directory named like a picture. The listing test expects no row for it, so the extension
    // alone must not be enough to be listed.
    fs::create_directories(folder / "stare.jpg");
    Jpeg("b.JPG", Qt::darkGreen);
    Jpeg("a.jpg", Qt::darkRed);
    Jpeg("C.jpg", Qt::darkBlue);
    WriteFile((folder / "cennik.txt").string(), "nie zdjęcie");
    Folder(folder.string());
  }
  // Writes a real 64 x 48 JPEG, into the fixture's folder when gdzie is empty. The tests read the
  // width of 64 back from the dialog to prove that the file was decoded. A failed save leaves this
  // helper and marks the test as failed, but does not end the calling test.
  void Jpeg(const std::string& nazwa, Qt::GlobalColor kolor, const fs::path& gdzie = {}) {
    QImage obraz(64, 48, QImage::Format_RGB32);
    obraz.fill(QColor(kolor));
    const fs::path p = (gdzie.empty() ? folder : gdzie) / nazwa;
    ASSERT_TRUE(obraz.save(QString::fromStdString(p.string()), "JPG"));
  }
  void Folder(const std::string& sciezka) {
    // The old row goes first because SetUp has already written one; a second call must replace the
    // setting, not add to it.
    baza->ExecSQL("delete from Konfig where ParGrupa = 'Baza' and ParNazwa = 'KatalogZdjec'");
    baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Baza', 'KatalogZdjec', '" + sciezka +
                  "')");
  }
  static TFmTRVZdjecie* Okno(TCustomForm* f) {
    auto* d = dynamic_cast<TFmTRVZdjecie*>(f);
    EXPECT_NE(d, nullptr);
    return d;
  }
  static std::vector<std::string> Wiersze(TFmTRVZdjecie* d) { return TekstyKolumny(d->GrLista); }
  // Takes the search text from the handler that feeds the grid, so nothing has to be painted
  // first.
  static std::string Znajdz(TFmTRVZdjecie* d) {
    AnsiString t;
    d->GrZnajdzGetText(d->GrZnajdz, 0, 0, t);
    return t;
  }
  // Sends the upper-case letter as the key code and the typed character as the text: for 'b' the
  // code is that of 'B' and the text stays "b".
  static void Klawisz(TFmTRVZdjecie* d, char c) { PressKey(d->GrLista, static_cast<WORD>(std::toupper(c)), {}, std::string(1, c)); }
  fs::path folder;
};

TEST_F(ZdjeciaTowarow, WithoutAUsableFolderNoWindowOpens) {
  // An empty setting and a path that does not exist must end alike, in both modes: false, the name
  // left as it was, and no message box.
  for (const std::string& sciezka : {std::string(""), (folder / "brak").string()}) {
    SCOPED_TRACE(sciezka);
    Folder(sciezka);
    AnsiString plik = "a.jpg";
    EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, true));
    EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, false));
    EXPECT_EQ(plik, "a.jpg");
  }
  EXPECT_TRUE(script.boxes.empty());
}

TEST_F(ZdjeciaTowarow, TheFolderIsListedInOrderAndTheStoredNameIsCurrent) {
  script.OnModal([](TCustomForm* f) {
    auto* d = Okno(f);
    EXPECT_EQ(d->GetCaption(), "Zdjęcie towaru");
    EXPECT_EQ(Wiersze(d), (std::vector<std::string>{"<nie wybrano>", "a.jpg", "b.JPG", "C.jpg"}));
    // Row 0 is "<nie wybrano>", so a file's row is its list index plus one. The stored " A.JPG "
    // finds a.jpg at index 0, hence row 1: blanks around the name and letter case do not count.
    EXPECT_EQ(d->GrLista->GetSelRow(), 1);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "a.jpg");
    EXPECT_TRUE(d->Image->GetVisible());
    EXPECT_FALSE(d->LblBlad->GetVisible());
    EXPECT_EQ(d->Image->GetPicture()->GetWidth(), 64);
    EXPECT_EQ(d->StatBar->FindButton("Anuluj")->GetText(), "Bez zmian");
    CheckWindow(d, "FmTRVZdjecie");
    // Not smaller than 345 x 239.
    const int szer = d->GetWidth(), wys = d->GetHeight();
    d->SetBounds(d->GetLeft(), d->GetTop(), 200, 100);
    EXPECT_GE(d->GetWidth(), 345);
    EXPECT_GE(d->GetHeight(), 239);
    // The first size is put back so that the steps below do not run in the shrunken window.
    d->SetBounds(d->GetLeft(), d->GetTop(), szer, wys);
    d->GrLista->SetFocus();
    PressKey(d->GrLista, VK_DOWN);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "b.JPG");
    // Enter in the list is OK.
    PressKey(d->GrLista, VK_RETURN);
  });
  AnsiString plik = " A.JPG ";
  EXPECT_TRUE(WybierzZdjecie(wykazy.get(), plik, true));
  // The answer is the name as it is spelled on disk, capitals included.
  EXPECT_EQ(plik, "b.JPG");
  TRegistry r;
  // With false as the second argument OpenKey does not create the key, so it succeeds only if the
  // key is already there after the dialog has closed.
  EXPECT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Okna\\ZdjecieWybor", false));

  // "<nie wybrano>" and OK: true with no name; "Bez zmian": false.
  script.OnModal([](TCustomForm* f) {
    auto* d = Okno(f);
    d->GrLista->SetFocus();
    d->GrLista->SetSelRow(0);
    // Row 0 stands for no file, which the dialog keeps as index -1.
    EXPECT_EQ(d->Biezacy, -1);
    EXPECT_FALSE(d->Image->GetVisible());
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "");
    PressKey(d, VK_F2);
  });
  EXPECT_TRUE(WybierzZdjecie(wykazy.get(), plik, true));
  EXPECT_EQ(plik, "");
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_ESCAPE); });
  plik = "C.jpg";
  EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, true));
  EXPECT_EQ(plik, "C.jpg");
}

TEST_F(ZdjeciaTowarow, TypeAheadKeepsWhatMatchesAndClearsAfterTheTimeout) {
  // The time-out is a global shared with other tests, so its value is saved here and put back at
  // the end.
  const int stary = TimeoutWyszukiwania;
  TimeoutWyszukiwania = 10;
  script.OnModal([](TCustomForm* f) {
    auto* d = Okno(f);
    d->GrLista->SetFocus();
    EXPECT_EQ(d->GrLista->GetSelRow(), 0);
    Klawisz(d, 'b');
    Klawisz(d, 'x');
    // "b" matches b.JPG at index 1, row 2. Adding 'x' would give "bx", which matches nothing, so
    // the letter is dropped and both the text and the row stay.
    EXPECT_EQ(d->Szukany, "b");
    EXPECT_EQ(d->GrLista->GetSelRow(), 2);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "b.JPG");
    // Set by hand so that the expected text, with the cursor mark after it, is fixed.
    d->Kursor = true;
    EXPECT_EQ(Znajdz(d), "b|");
    // A space or Backspace with no search text does nothing.
    PressKey(d->GrLista, VK_BACK, {}, "\b");
    EXPECT_EQ(d->Szukany, "");
    EXPECT_EQ(d->GrLista->GetSelRow(), 2);
    Klawisz(d, 'c');
    EXPECT_EQ(d->GrLista->GetSelRow(), 3);

    ASSERT_EQ(Screen->GetActiveForm(), d);
    // The time of the last key is moved back instead of waiting. With a limit of 10 seconds, 9000
    // ms keeps the text and 11000 ms clears it.
    d->OstatniKlawisz = SteadyMs() - 9000;
    d->TimerKasowaniePrzeszukiwarkiTimer(nullptr);
    EXPECT_EQ(d->Szukany, "c");
    d->OstatniKlawisz = SteadyMs() - 11000;
    d->TimerKasowaniePrzeszukiwarkiTimer(nullptr);
    EXPECT_EQ(d->Szukany, "");
    EXPECT_EQ(d->GrLista->GetSelRow(), 3);
    PressKey(d, VK_ESCAPE);
  });
  AnsiString plik;
  EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, true));
  TimeoutWyszukiwania = stary;
}

// The runs are found by jumps of 64, 8 and 1 over a long list; Polish
// letters follow their place in the alphabet, letter case aside.
TEST_F(ZdjeciaTowarow, SearchNarrowsByRunsInTheLetterOrder) {
  // A separate folder keeps the fixture's own files from shifting the indexes expected below.
  const fs::path duzy = fs::path(tmp.Path()) / "duzy";
  fs::create_directories(duzy);
  // The files are made from the highest number down, so the expected order cannot come from the
  // order of creation.
  for (int i = 299; i >= 0; --i) {
    char nazwa[16];
    std::snprintf(nazwa, sizeof nazwa, "p%03d.jpg", i);
    WriteFile((duzy / nazwa).string(), "");
  }
  for (const char* n : {"Zupa.jpg", "łódź.jpg", "lody.jpg", "Łąka.jpg", "kawa.jpg"}) WriteFile((duzy / n).string(), "");
  Folder(duzy.string());
  // The dialog is built without being shown, since only the list and the search are tested; the
  // empty files are therefore enough.
  TFmTRVZdjecie d(nullptr, true, wykazy.get());
  ASSERT_TRUE(d.WczytajListePlikow(""));
  ASSERT_EQ(d.Pliki.size(), 305u);
  // Four names come before the p files, so the file numbered n has index n + 4: p150 is at 154 and
  // p299 at 303. With Zupa.jpg last at 304 that makes 305 entries.
  const std::vector<std::string> poczatek(d.Pliki.begin(), d.Pliki.begin() + 5);
  EXPECT_EQ(poczatek, (std::vector<std::string>{"kawa.jpg", "lody.jpg", "Łąka.jpg", "łódź.jpg", "p000.jpg"}));
  EXPECT_EQ(d.Pliki.back(), "Zupa.jpg");
  const struct {
    const char* tekst;
    int indeks;
    const char* zostaje;
  } przypadki[] = {{"p15", 154, "p15"},   {"P2995", 303, "P299"}, {"ŁÓ", 3, "ŁÓ"},
                   {"l", 1, "l"},         {"zupy", 304, "zup"},   {"x", -7, ""}};
  for (const auto& p : przypadki) {
    AnsiString tekst = p.tekst;
    // Szukaj shortens the text in place to the longest beginning that matches and returns the
    // first index of that run. "zupy" becomes "zup" and gives 304. For "x" nothing is left, and
    // the second argument comes back; -7 cannot be mistaken for a real index.
    EXPECT_EQ(d.Szukaj(tekst, -7), p.indeks) << p.tekst;
    EXPECT_EQ(tekst, p.zostaje) << p.tekst;
  }
}

TEST_F(ZdjeciaTowarow, TheEnlargedViewHasNoListAndOnlyReturns) {
  script.OnModal([](TCustomForm* f) {
    auto* d = Okno(f);
    EXPECT_FALSE(d->PanLista->GetVisible());
    EXPECT_FALSE(d->StatBar->FindButton("OK")->GetVisible());
    EXPECT_EQ(d->StatBar->FindButton("Anuluj")->GetText(), "Powrót");
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "C.jpg");
    EXPECT_TRUE(d->Image->GetVisible());
    // The picture takes the width the list leaves (16 pixels margin).
    d->SetClientHeight(900);
    // Called directly so that the layout is worked out for the new height before the width is
    // measured.
    d->FormResize(d);
    EXPECT_EQ(d->Image->GetWidth(), d->GetClientWidth() - d->Image->GetLeft() - 16);
    d->SetClientHeight(400);
    d->FormResize(d);
    CheckWindow(d, "FmTRVZdjeciePowiekszenie");
    // F2 confirms in the choosing mode; here it must leave the modal result at 0, so the window
    // stays open.
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), 0);
    PressKey(d, VK_ESCAPE);
  });
  AnsiString plik = "c.JPG";
  EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, false));
  // The stored spelling is kept even though the window showed the file as C.jpg.
  EXPECT_EQ(plik, "c.JPG");
}

TEST_F(ZdjeciaTowarow, AFileThatCannotBeReadShowsTheErrorAndTheDialogStaysUsable) {
  // The extension gets the file listed, while the content makes loading fail. The name sorts right
  // after C.jpg, so one step up reaches a good picture.
  WriteFile((folder / "d_uszkodzony.jpg").string(), "to nie jest JPEG");
  script.OnModal([this](TCustomForm* f) {
    auto* d = Okno(f);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "d_uszkodzony.jpg");
    EXPECT_TRUE(d->LblBlad->GetVisible());
    EXPECT_FALSE(d->Image->GetVisible());
    EXPECT_EQ(TakeExceptions().size(), 1u);
    CheckWindow(d, "FmTRVZdjecieBlad");
    d->GrLista->SetFocus();
    PressKey(d->GrLista, VK_UP);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "C.jpg");
    EXPECT_FALSE(d->LblBlad->GetVisible());
    EXPECT_TRUE(d->Image->GetVisible());
    PressKey(d->GrLista, VK_RETURN);
  });
  AnsiString plik = "d_uszkodzony.jpg";
  EXPECT_TRUE(WybierzZdjecie(wykazy.get(), plik, true));
  EXPECT_EQ(plik, "C.jpg");
}

// Stored names with a path never make an entry current; a link in the
// folder that leads out of it is listed but never read.
TEST_F(ZdjeciaTowarow, NamesAndLinksThatLeadOutOfTheFolderOpenNothing) {
  const fs::path obok = fs::path(tmp.Path()) / "prywatne";
  fs::create_directories(obok);
  Jpeg("a.jpg", Qt::yellow, obok);
  fs::create_symlink(obok / "a.jpg", folder / "e_link.jpg");
  // Apart from "..", these names end in a.jpg, which the folder itself holds. Cutting the path off
  // before the search would therefore select row 1, and the test would see it.
  for (const std::string& nazwa : {std::string("../prywatne/a.jpg"), std::string("..\\prywatne\\a.jpg"),
                                   (obok / "a.jpg").string(), std::string("stare.jpg/a.jpg"), std::string("..")}) {
    SCOPED_TRACE(nazwa);
    script.OnModal([](TCustomForm* f) {
      auto* d = Okno(f);
      EXPECT_EQ(d->Biezacy, -1);
      EXPECT_EQ(d->GrLista->GetSelRow(), 0);
      EXPECT_FALSE(d->Image->GetVisible());
      PressKey(d, VK_ESCAPE);
    });
    AnsiString plik = nazwa;
    EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, false));
  }
  // A refused name is treated as no choice, without any error being reported.
  EXPECT_TRUE(TakeExceptions().empty());

  script.OnModal([this](TCustomForm* f) {
    auto* d = Okno(f);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "e_link.jpg");
    EXPECT_TRUE(d->LblBlad->GetVisible());
    EXPECT_FALSE(d->Image->GetVisible());
    // A position of 0 means that the message begins with this text.
    EXPECT_EQ(Blad().find("Nie znaleziono pliku zdjęcia"), 0u);
    PressKey(d, VK_ESCAPE);
  });
  AnsiString plik = "e_link.jpg";
  EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, true));

  AnsiString sciezka;
  // The same rule without the window: the link yields no path, a plain file in the folder yields
  // its full one.
  EXPECT_FALSE(wykazy->SciezkaZdjecia("e_link.jpg", false, "", sciezka));
  EXPECT_TRUE(wykazy->SciezkaZdjecia("a.jpg", false, "", sciezka));
  EXPECT_EQ(sciezka, (folder / "a.jpg").string());
}

// A picture copied with its name in an old 8-bit encoding (Windows-1250
// "jabłko.jpg") is listed under the name it reads as, shown, chosen and
// shown enlarged under that name.
TEST_F(ZdjeciaTowarow, AFileNamedInAnOld8BitEncodingIsListedAndShown) {
  Jpeg("tymczasowe.jpg", Qt::darkYellow);
  // The picture is saved under a plain name and renamed, because the byte B3 alone is not valid
  // UTF-8 and could not pass through QString. The escape ends before 'k', which is no hexadecimal
  // digit.
  fs::rename(folder / "tymczasowe.jpg", folder / std::string("jab\xB3ko.jpg"));
  script.OnModal([](TCustomForm* f) {
    auto* d = Okno(f);
    EXPECT_EQ(Wiersze(d), (std::vector<std::string>{"<nie wybrano>", "a.jpg", "b.JPG", "C.jpg", "jabłko.jpg"}));
    d->GrLista->SetFocus();
    d->GrLista->SetSelRow(4);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "jabłko.jpg");
    EXPECT_TRUE(d->Image->GetVisible());
    EXPECT_FALSE(d->LblBlad->GetVisible());
    EXPECT_EQ(d->Image->GetPicture()->GetWidth(), 64);
    CheckWindow(d, "FmTRVZdjecieNazwa8bit");
    PressKey(d->GrLista, VK_RETURN);
  });
  AnsiString plik;
  EXPECT_TRUE(WybierzZdjecie(wykazy.get(), plik, true));
  EXPECT_EQ(plik, "jabłko.jpg");
  script.OnModal([](TCustomForm* f) {
    auto* d = Okno(f);
    EXPECT_EQ(d->LblZdjecie->GetCaption(), "jabłko.jpg");
    EXPECT_TRUE(d->Image->GetVisible());
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(WybierzZdjecie(wykazy.get(), plik, false));
  EXPECT_TRUE(TakeExceptions().empty());
  AnsiString sciezka;
  EXPECT_TRUE(wykazy->SciezkaZdjecia("jabłko.jpg", false, "", sciezka));
  // The readable name leads back to the file's real path, with the original byte in it.
  EXPECT_EQ(sciezka, (folder / std::string("jab\xB3ko.jpg")).string());
}

TEST(NazwaPlikuBezSciezki, KeepsOnlyTheBareName) {
  // Either kind of slash ends a directory part, and the last one counts even when they are mixed.
  // Blanks around the text are dropped, and a text ending in a slash leaves an empty name.
  const std::pair<const char*, const char*> przypadki[] = {
      {" C:\\Zdjęcia\\Sklep\\jabłka.jpg ", "jabłka.jpg"}, {"towary/2026/gruszki.jpg", "gruszki.jpg"},
      {"a\\b/c.jpg", "c.jpg"}, {"  śliwki.jpg  ", "śliwki.jpg"}, {"katalog\\", ""}, {"", ""}};
  for (const auto& [tekst, nazwa] : przypadki) EXPECT_EQ(NazwaPlikuBezSciezki(tekst), nazwa) << tekst;
}

}  // namespace
