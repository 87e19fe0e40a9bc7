// The unpaid documents window over a real database, opened by its list and
// driven through its command bar and keys: the caption, the columns the list
// decides, the due-date pictures, the one-contractor check of OK, the sums
// row, printing only of active documents; and the document list window base
// over a list kind of its own.
#include "documents/Ftrvlini.h"

#include "context/Dwykazy.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvlini.h"
#include "documents/Ftrvzdat.h"
#include "vcl/ui/StdCtrls.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "tests/documents/DocOknoTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

// Offers two ways to a window: `Okno` builds and starts one without showing it, for checks of
// columns and captions, while `Pokaz` or a pick on the list runs it modally under a script.
// Filters are set on `lista` beforehand, because starting the window already reads the documents.
class OknoDokumentowTest : public DocOknoTest {
protected:
  // The due day is the document's date plus TerminPlat. With today at 15 March 2024, FZ 1 (45364 +
  // 0) fell due on the 13th, FZ 2 (45365 + 0) on the 14th, and FZ 3 (45366 + 1) is due on the
  // 16th. Payables are stored as negative amounts, so FZ 1 has -100 + 40 = -60 left.
  void SetUp() override {
    DocOknoTest::SetUp();
    // Two suppliers; purchase invoices (31) due on 14, 15 and 16 March; a
    // goods receipt (2) of supplier 5.
    Natywnie(
        "insert into Kontrahent (KontrId, Nazwa, Dostawca) values (5, 'Alfa', 1), (6, 'Beta', 1);"
        "insert into Dok (DokId, Data, DataDod, TerminPlat, KolejnyWDniu, NrDok, TypDok, DoZaplaty, Zaplacono,"
        " Aktywny, Razem) values"
        " (1, 45364, 45364, 0, 1, 'FZ 1', 31, -100, -40, 1, 0),"
        " (2, 45365, 45365, 0, 2, 'FZ 2', 31, -50, 0, 1, 0),"
        " (3, 45366, 45366, 1, 3, 'FZ 3', 31, -20, 0, 1, 0),"
        " (4, 45364, 45364, 0, 4, 'PZ 1', 2, 0, 0, 1, 30);"
        "insert into DokKontr values (1, 5), (2, 6), (3, 5), (4, 5);");
    lista = MakeDataModule<TDmTRVListaFakturNierozliczonych>(nullptr, wykazy.get());
    // Selects the payables side, on which the purchase invoices above appear; a test that wants
    // receivables switches it itself.
    lista->Naleznosci = false;
  }
  void TearDown() override {
    lista.reset();
    DocOknoTest::TearDown();
  }
  // Every date, not only what is due by today.
  void WszystkieDaty() {
    lista->ZakresDaty.JakiZakres = 0;
    lista->UstawZakresyUstalone();
  }
  std::unique_ptr<TFmTRVWykazFakturNierozliczonych> Okno(std::uint8_t tryb) {
    std::unique_ptr<TFmTRVWykazFakturNierozliczonych> okno(
        dynamic_cast<TFmTRVWykazFakturNierozliczonych*>(lista->UtworzWykaz(tryb)));
    // The function returns a value, and gtest's ASSERT macros work only in functions returning
    // void, hence EXPECT.
    EXPECT_NE(okno, nullptr);
    // Starting the window with true also loads the documents, so captions with counts can be read
    // without showing it.
    okno->Inicjuj(true);
    return okno;
  }
  int Pokaz(TFmTRVWykazElementow* okno, const std::function<void(TFmTRVWykazFakturNierozliczonych*)>& tura) {
    // The script goes in first because `ShowModal` blocks until the window closes. The script must
    // therefore end by closing it, or the call would not return.
    NaOknieListy<TFmTRVWykazFakturNierozliczonych>(script, tura);
    return okno->ShowModal();
  }
  // Marks the row of that number (mode 5).
  static void Zaznacz(TFmTRVWykazFakturNierozliczonych* o, const std::string& nr) {
    // Finds the row by moving the list's current index, then selects the same index in the grid
    // and presses Space. Space toggles, so calling this for a marked document unmarks it. A number
    // that is not shown adds a failure, but the calling script goes on.
    TDmTRVListaFakturNierozliczonych* l = o->GetLista();
    for (int i = 0; i < l->GetIlosc(); ++i) {
      l->UstawIndeks(i);
      if (l->GetNrDok() == nr) {
        o->GrDane->SetSelRow(i);
        PressKey(o->GrDane, VK_SPACE);
        return;
      }
    }
    ADD_FAILURE() << "no row " << nr;
  }
  // Lists the section names in header order, with a minus before a hidden one: a hidden DokId
  // followed by a visible Data gives "-DokId Data".
  static std::string Kolumny(TMHeader* h) {
    std::string s;
    for (int i = 0; i < h->GetSections()->GetCount(); ++i) {
      TMSection* k = h->GetSections()->GetSections(i);
      s += (s.empty() ? "" : " ") + std::string(k->GetActive() ? "" : "-") + k->GetName();
    }
    return s;
  }

  TDataModulePtr<TDmTRVListaFakturNierozliczonych> lista;
};

TEST_F(OknoDokumentowTest, TheCaptionNamesTheSideAndWhoseDocumentsShow) {
  struct Przypadek {
    bool naleznosci;
    int kontrahent;
    const char* tytul;
  };
  // A contractor of -1 means no contractor filter. On the payables side that leaves FZ 1 and FZ 2,
  // while contractor 5 leaves FZ 1 alone, as FZ 2 belongs to 6.
  const Przypadek przypadki[] = {
      {false, -1, "Zobowiązania sklepu wobec dostawców / znaleziono: 2"},
      {false, 5, "Zobowiązania sklepu wobec kontrahenta / znaleziono: 1"},
      {true, -1, "Należności odbiorców względem sklepu / znaleziono: 0"},
      {true, 5, "Należności kontrahenta względem sklepu / znaleziono: 1"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    lista->Naleznosci = p.naleznosci;
    lista->FiltrKontrahenta = p.kontrahent;
    auto okno = Okno(1);
    // By default the documents due by today: FZ 1 and FZ 2 (FZ 3 is due tomorrow).
    EXPECT_EQ(okno->GetCaption(), p.tytul);
    AnsiString nazwa;
    okno->GetNazweWykazu(nazwa);
    EXPECT_EQ(nazwa, "Dokumenty\\Rozliczenia");
    // In pick mode the OK button carries the name of what follows the pick, and it is the same for
    // both sides.
    EXPECT_EQ(okno->StatBar->ButtonByName("OK")->GetText(), "Wystaw dok. płatności");
  }
}

TEST_F(OknoDokumentowTest, TheColumnsFollowTheListAndTheDueDateIsAlwaysFetched) {
  WszystkieDaty();
  auto okno = Okno(0);
  TMSections* s = okno->Header->GetSections();
  // Head-office documents: no shop column; no till columns, no value columns
  // (the list names none); the payables side's captions.
  EXPECT_EQ(s->Find("NrSklepu"), nullptr);
  EXPECT_EQ(s->Find("NazwaKasy"), nullptr);
  EXPECT_EQ(s->Find("DoZaplaty")->GetTitle(), "Do wypłaty");
  EXPECT_EQ(s->Find("Zaplacono")->GetTitle(), "Wypłacono");
  EXPECT_EQ(s->Find("DataPlat")->GetTitle(), "Płatne do");
  EXPECT_TRUE(s->Find("FormaPlat")->GetActive());
  EXPECT_EQ(Kolumny(okno->Header),
            "-DokId -Autor DataPlat FormaPlat Data NrDok DoZaplaty Zaplacono Pozostalo NazwaKontrahenta "
            "SkrotKontrahenta CharakterKontrahenta -Zmiana");
  // The first clickable column sorts: the due date.
  EXPECT_EQ(lista->Sortowanie, "DataPlat");
  // Two columns are hidden, and `Odswiez` then makes the list build its query again. The due date
  // must remain a field of that query though no column shows it.
  s->Find("DataPlat")->SetActive(false);
  s->Find("Pozostalo")->SetActive(false);
  okno->Odswiez(true);
  EXPECT_TRUE(lista->Kolumny.test(10));
  EXPECT_TRUE(lista->Kolumny.test(9));
  EXPECT_TRUE(lista->Kolumny.test(25));
  EXPECT_FALSE(lista->Kolumny.test(1));
  ASSERT_NE(lista->Query->FindField("DataPlat"), nullptr);
  // With all dates, FZ 3 joins the other two. PZ 1 stays out, because stock documents have not
  // been asked for.
  EXPECT_EQ(okno->GetCaption(), "Zobowiązania sklepu wobec dostawców / znaleziono: 3");
}

TEST_F(OknoDokumentowTest, EachRowShowsItsDueDatePicture) {
  WszystkieDaty();
  // Brings the goods receipt PZ 1 into the list beside the invoices. With contractor 5 the rows
  // are then FZ 1, FZ 3 and PZ 1, one for each kind of picture.
  lista->DokumentyMagazynowe = 2;
  lista->FiltrKontrahenta = 5;
  auto okno = Okno(0);
  struct Obraz {
    std::string nr;
    int zwykly, podswietlony;
  };
  // The overdue FZ 1 has picture 0 whether highlighted or not. FZ 3 is not yet due and has none,
  // written as -1. PZ 1 uses 1 on a plain row and 2 on a highlighted one.
  const Obraz oczekiwane[] = {{"FZ 1", 0, 0}, {"FZ 3", -1, -1}, {"PZ 1", 1, 2}};
  for (const Obraz& o : oczekiwane) {
    SCOPED_TRACE(o.nr);
    bool jest = false;
    for (int i = 0; i < lista->GetIlosc() && !jest; ++i) {
      lista->UstawIndeks(i);
      if (lista->GetNrDok() != o.nr) continue;
      jest = true;
      // 9 is not an expected answer, so a method that left its outputs alone would fail here.
      int obraz = 9, maska = 9;
      okno->GetIkony2(obraz, maska, false);
      EXPECT_EQ(obraz, o.zwykly);
      EXPECT_EQ(maska, -1);
      okno->GetIkony2(obraz, maska, true);
      EXPECT_EQ(obraz, o.podswietlony);
    }
    EXPECT_TRUE(jest);
  }
  // Three images cover the indexes 0 to 2 that the rows use. The grid has to hold this very list,
  // since the indexes mean nothing in another one.
  EXPECT_EQ(okno->ImLPrzeterm->GetCount(), 3);
  EXPECT_EQ(okno->GrDane->GetStateImages(), static_cast<TCustomImageList*>(okno->ImLPrzeterm));
}

// The dates sort latest first in the list's ascending order; the header's
// mark points the way the rows run, down then.
TEST_F(OknoDokumentowTest, TheSortMarkPointsTheWayTheRowsRun) {
  WszystkieDaty();
  auto okno = Okno(0);
  TMSections* s = okno->Header->GetSections();
  ASSERT_EQ(lista->Sortowanie, "DataPlat");
  ASSERT_TRUE(lista->Rosnaco);
  // With fewer than two rows the first and the last would be the same, and the comparison of their
  // dates could not hold.
  ASSERT_GE(lista->GetIlosc(), 2);
  lista->UstawIndeks(0);
  const TDateTime pierwsza = lista->GetDataPlat();
  lista->UstawIndeks(lista->GetIlosc() - 1);
  EXPECT_GT(pierwsza, lista->GetDataPlat()) << "latest first";
  const struct {
    const char* kolumna;
    bool rosnaco;
    // Image 11 points down and 10 points up. The date columns run latest first when ascending, so
    // ascending gives 11 for them, whereas NrDok runs the usual way and gives 10.
    int znak;
  } przypadki[] = {
      {"DataPlat", true, 11}, {"DataPlat", false, 10}, {"Data", true, 11}, {"NrDok", true, 10}, {"NrDok", false, 11},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(p.kolumna) + (p.rosnaco ? " rosnąco" : " malejąco"));
    lista->UstawSortowanie(p.kolumna);
    lista->UstawRosnaco(p.rosnaco);
    // The sort state was changed on the list, behind the window's back, so the header has to be
    // filled from it again before its marks are read.
    okno->DaneDoKontrolki(okno->Header);
    EXPECT_EQ(s->Find(p.kolumna)->GetSecondImageIndex(), p.znak);
  }
}

TEST_F(OknoDokumentowTest, OkRefusesMarkedDocumentsOfDifferentContractors) {
  // Mode 5 is the one that allows several marks. The default range is enough, as FZ 1 and FZ 2 are
  // both due by today.
  auto okno = Okno(5);
  const int wynik = Pokaz(okno.get(), [this](TFmTRVWykazFakturNierozliczonych* o) {
    Zaznacz(o, "FZ 1");
    Zaznacz(o, "FZ 2");
    EXPECT_EQ(o->Zaznaczone->GetCount(), 2);
    PressKey(o, VK_F2);
    Application->ProcessMessages();
    // The refusal is an exception raised while the key is handled. It is collected here after the
    // message loop has run, and the list must hold exactly one before its first entry is read.
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].message, "Zaznaczone dokumenty są powiązane z różnymi kontrahentami");
    // A refusal leaves the window open with both marks in place, so the person can correct them.
    // The second F2 below relies on those same marks.
    EXPECT_EQ(o->GetModalResult(), mrNone);
    EXPECT_EQ(o->Zaznaczone->GetCount(), 2);
    // Any contractors: the list's own check decides, and accepts.
    lista->DowolniKontrahenci = true;
    PressKey(o, VK_F2);
  });
  EXPECT_EQ(wynik, mrOk);
}

// A marked document the contractor filter hides still counts: marking
// another contractor's document after the filter changed is refused too.
TEST_F(OknoDokumentowTest, OkRefusesAHiddenMarkedDocumentOfAnotherContractor) {
  WszystkieDaty();
  auto okno = Okno(5);
  const int wynik = Pokaz(okno.get(), [this](TFmTRVWykazFakturNierozliczonych* o) {
    Zaznacz(o, "FZ 1");
    // F10 opens the contractor picker, so its handler has to be registered first. It finds
    // contractor 6 by key and takes over the row index the list then stands on.
    script.OnModal([](TCustomForm* k) {
      auto* w = dynamic_cast<TFmTRVWykazZwykly*>(k);
      ASSERT_NE(w, nullptr);
      ASSERT_TRUE(w->Lista->Znajdz(6, -1));
      w->GrDane->SetSelRow(w->Lista->GetIndeks());
      PressKey(w, VK_F2);
    });
    PressKey(o, VK_F10);
    // From here the list shows just FZ 2, while the mark on FZ 1 lives on. The caption counts it
    // apart: 1 found, 1 marked, 1 of the marked not visible.
    ASSERT_EQ(lista->FiltrKontrahenta, 6);
    EXPECT_EQ(o->GetCaption(), "Zobowiązania sklepu wobec kontrahenta / znaleziono: 1 / zaznaczono: 1, w tym "
                               "niewidocznych: 1");
    o->GrDane->SetFocus();
    Zaznacz(o, "FZ 2");
    PressKey(o, VK_F2);
    Application->ProcessMessages();
    auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].message, "Zaznaczone dokumenty są powiązane z różnymi kontrahentami");
    EXPECT_EQ(o->GetModalResult(), mrNone);
    // FZ 1 unmarked where it shows again: FZ 2 alone is accepted.
    lista->FiltrKontrahenta = -1;
    PressKey(o, VK_F8);
    // This second call takes the mark off, as Space toggles. It needs the row to be visible, hence
    // the filter cleared and the list refreshed before it.
    Zaznacz(o, "FZ 1");
    EXPECT_EQ(o->Zaznaczone->GetCount(), 1);
    PressKey(o, VK_F2);
  });
  EXPECT_EQ(wynik, mrOk);
}

// A marked document of a type no payment settles is left out on OK also
// when the filter hides it.
TEST_F(OknoDokumentowTest, OkLeavesOutAHiddenMarkedDocumentOfATypeNotSettled) {
  WszystkieDaty();
  // Moves PZ 1 to contractor 6 and leaves it an amount to settle. The later filter on contractor 5
  // then hides it while FZ 1 stays visible.
  Natywnie("update DokKontr set KontrId = 6 where DokId = 4; update Dok set DoZaplaty = -30 where DokId = 4");
  // The two marked documents belong to contractors 5 and 6, so without this the check for
  // different contractors would stand in the way of the one on types.
  lista->DowolniKontrahenci = true;
  lista->DokumentyMagazynowe = 2;
  TVelSetOfCoords klucze;
  script.OnModal([&](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazFakturNierozliczonych*>(f);
    ASSERT_NE(o, nullptr);
    o->GrDane->SetFocus();
    Application->ProcessMessages();
    Zaznacz(o, "PZ 1");
    Zaznacz(o, "FZ 1");
    lista->FiltrKontrahenta = 5;
    PressKey(o, VK_F8);
    EXPECT_EQ(o->Zaznaczone->GetCount(), 2);
    // The message box appears while F2 is handled, so its answer has to be waiting beforehand.
    script.AnswerBox(IDOK);
    PressKey(o, VK_F2);
  });
  ASSERT_TRUE(lista->WybierzWieleKluczy(&klucze, false));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Nie wszystkie z zaznaczonych dokumentów można rozliczać dokumentem zapłaty.\r\n"
                                  "Z grupy zaznaczonych dokumentów wykluczono: 1");
  // Of two marks one is excluded, PZ 1, and FZ 1 remains under the key (-1, 1). The first part,
  // -1, stands for a head-office document and the second is its DokId.
  EXPECT_EQ(klucze.GetCount(), 1);
  EXPECT_TRUE(klucze.Contains(-1, 1));
}

// The stored contractor and type of documents by key: head-office documents
// by their link, replicas by their shop contractor's; a key that is not
// stored gives nothing.
TEST_F(OknoDokumentowTest, TheStoredDataOfDocumentsByKey) {
  // Shop contractor 7 of shop 12 leads to contractor 6, while 8 has a null link. Shop 13 uses the
  // numbers 40 and 7 as well but has no shop contractor row, so a lookup that ignored the shop
  // would wrongly give it 6.
  Natywnie(
      "insert into SklepKontr (SklepId, SklepKontrId, KontrId) values (12, 7, 6), (12, 8, null);"
      "insert into SklepDok (SklepId, SklepDokId, SklepKontrId, TypDok) values (12, 40, 7, 31), (12, 41, 8, 2),"
      " (13, 40, 7, 33);");
  TVelSetOfCoords klucze;
  for (const auto& [k1, k2] : std::vector<std::pair<int, int>>{{-1, 2}, {-1, 4}, {-1, 99}, {12, 40}, {12, 41}, {13, 40}})
    klucze.Add(k1, k2);
  const auto dane = DaneDokumentow(wykazy->Baza, klucze);
  std::vector<std::string> opisy;
  for (const auto& [k, d] : dane)
    opisy.push_back(std::to_string(k.first) + "/" + std::to_string(k.second) + ": " + std::to_string(d.KontrId) +
                    " " + std::to_string(d.TypDok));
  // A missing link, either null or without a row, comes back as contractor -1 with the type still
  // filled in. The key -1/99 is not stored and yields no entry at all. The entries are expected in
  // key order.
  EXPECT_EQ(opisy, (std::vector<std::string>{"-1/2: 6 31", "-1/4: 5 2", "12/40: 6 31", "12/41: -1 2", "13/40: -1 33"}));
}

TEST_F(OknoDokumentowTest, PickingThroughTheListOpensTheWindowAndSumsTheMarks) {
  WszystkieDaty();
  TVelSetOfCoords klucze;
  std::string sumy;
  int wysokosc = -1;
  script.OnModal([&](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazFakturNierozliczonych*>(f);
    ASSERT_NE(o, nullptr);
    o->GrDane->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(o->Tryb, 5);
    Zaznacz(o, "FZ 1");
    Zaznacz(o, "FZ 3");
    // The sums row shows the marked rows' remainder, as a positive amount.
    const int kol = o->Header->GetActiveIndexOfSection(o->Header->GetSections()->Find("Pozostalo")->GetIndex());
    AnsiString tekst;
    o->GrSumy->DoGetText(kol, 0, tekst);
    sumy = tekst;
    wysokosc = o->GrSumy->GetHeight();
    PressKey(o, VK_F2);
  });
  ASSERT_TRUE(lista->WybierzWieleKluczy(&klucze, false));
  // FZ 1 has -100 + 40 = -60 left and FZ 3 has -20. Together that is -80, shown with the sign
  // turned.
  EXPECT_EQ(sumy, "80,00");
  EXPECT_GT(wysokosc, 0);
  EXPECT_EQ(klucze.GetCount(), 2);
  EXPECT_TRUE(klucze.Contains(-1, 1));
  EXPECT_TRUE(klucze.Contains(-1, 3));
}

TEST_F(OknoDokumentowTest, TheSumsRowGoesWithoutAColumnThatHasASum) {
  WszystkieDaty();
  auto okno = Okno(5);
  EXPECT_GT(okno->GrSumy->GetHeight(), 0);
  // These three columns carry the sums. With all of them hidden the row shrinks to height 0 after
  // the refresh, and bringing back one is enough to restore it.
  for (const char* n : {"DoZaplaty", "Zaplacono", "Pozostalo"}) okno->Header->GetSections()->Find(n)->SetActive(false);
  okno->Odswiez(true);
  EXPECT_EQ(okno->GrSumy->GetHeight(), 0);
  okno->Header->GetSections()->Find("Pozostalo")->SetActive(true);
  okno->Odswiez(true);
  EXPECT_GT(okno->GrSumy->GetHeight(), 0);
}

TEST_F(OknoDokumentowTest, OnlyActiveDocumentsMayBePrinted) {
  for (std::uint8_t filtr : {0, 1, 2}) {
    SCOPED_TRACE(filtr);
    lista->FiltrAktywne = filtr;
    auto okno = Okno(0);
    okno->UstawStan();
    TMStatusButton* drukuj = okno->StatBar->ButtonByName("Drukuj");
    EXPECT_TRUE(drukuj->GetVisible());
    // The button stays visible under all three filters and is merely disabled for 1 and 2, so a
    // hidden button would fail the check above.
    EXPECT_EQ(drukuj->GetEnabled(), filtr == 0);
  }
}

TEST_F(OknoDokumentowTest, TheTextExportShowsThePayablesAsPositiveAmounts) {
  lista->FiltrKontrahenta = 5;
  auto okno = Okno(0);
  const std::string plik = (tmp.Path() / "lista.txt").string();
  Pokaz(okno.get(), [&](TFmTRVWykazFakturNierozliczonych* o) {
    // Five columns are switched off because the export follows the visible ones; what is left
    // matches the header line expected in the file.
    for (const char* n : {"FormaPlat", "Data", "SkrotKontrahenta", "CharakterKontrahenta", "DoZaplaty"})
      o->Header->GetSections()->Find(n)->SetActive(false);
    // The popup choice and the file name are queued before F4, which opens the export menu and
    // then asks for the file. Escape afterwards ends the modal run.
    script.ChoosePopup("Eksport do pliku TXT");
    script.AcceptFile(plik);
    PressKey(o, VK_F4);
    PressKey(o, VK_ESCAPE);
  });
  // The stored amounts are negative on the payables side; the summary line
  // holds the window's sums of the printed rows.
  EXPECT_EQ(ReadFile(plik),
            "Lista dokumentów\r\n"
            "Płatne do\tNr dokumentu\tWypłacono\tPozostało\tKontrahent\r\n"
            "2024-03-13\tFZ 1\t40,00\t60,00\tAlfa\r\n"
            "\t\t40,00\t60,00\t\r\n");
}

TEST_F(OknoDokumentowTest, TheContractorChosenByF10NamesTheCaptionAndTheRangeOffersPayables) {
  lista->ZakresDaty.JakiZakres = 0;
  lista->UstawZakresyUstalone();
  // Several windows follow one another inside this script. The handler for each is registered just
  // before the key that opens it, first the contractor picker for F10, then the range window for
  // F11.
  script.OnModal([this](TCustomForm* f) {
    auto* o = dynamic_cast<TFmTRVWykazFakturNierozliczonych*>(f);
    ASSERT_NE(o, nullptr);
    o->GrDane->SetFocus();
    Application->ProcessMessages();
    EXPECT_EQ(o->GetCaption(), "Zobowiązania sklepu wobec dostawców / znaleziono: 3");
    EXPECT_EQ(o->EdFiltrKasa->GetColor(), clSilver);
    EXPECT_EQ(o->EdFiltrKasa->GetFont()->GetColor(), clGreen);
    EXPECT_EQ(o->LblOkres2->GetCaption(), "Data:");
    // The suppliers' pick: Alfa.
    script.OnModal([](TCustomForm* k) {
      auto* w = dynamic_cast<TFmTRVWykazZwykly*>(k);
      ASSERT_NE(w, nullptr);
      TDmTRVListaElementow* l = w->Lista;
      int alfa = -1;
      for (int i = 0; i < l->GetIlosc(); ++i) {
        l->UstawIndeks(i);
        // Looks the supplier up by name, since the order of the picker's rows is not fixed here.
        // The whole list is walked, and -1 left at the end means that the name was not found.
        if (l->Query->FieldByName("Nazwa")->GetAsString() == "Alfa") alfa = i;
      }
      ASSERT_GE(alfa, 0);
      w->GrDane->SetSelRow(alfa);
      PressKey(w, VK_F2);
    });
    PressKey(o, VK_F10);
    EXPECT_EQ(lista->FiltrKontrahenta, 5);
    EXPECT_EQ(o->EdFiltrKontrahent->GetText(), "Alfa");
    EXPECT_EQ(o->GetCaption(), "Zobowiązania sklepu wobec kontrahenta / znaleziono: 2");
    // Payable until today: FZ 1 only of Alfa's (FZ 3 is due tomorrow).
    script.OnModal([](TCustomForm* k) {
      auto* d = dynamic_cast<TFmTRVZakresDat*>(k);
      ASSERT_NE(d, nullptr);
      EXPECT_TRUE(d->RbPlatneDoTerminu->GetVisible());
      EXPECT_EQ(d->RbPlatneDoTerminu->GetCaption(), "PŁATNE DO DZISIAJ");
      PressKey(d, 'P', {ssCtrl});
      PressKey(d, VK_F2);
    });
    // Cleared first, so that finding it true afterwards proves that the range window set it.
    lista->FiltrTerminu = false;
    o->GrDane->SetFocus();
    PressKey(o, VK_F11);
    EXPECT_TRUE(lista->FiltrTerminu);
    EXPECT_EQ(o->LblOkres2->GetCaption(), "Płatne do:");
    EXPECT_EQ(o->EdOkres->GetText(), "2024-03-15");
    EXPECT_EQ(o->GetCaption(), "Zobowiązania sklepu wobec kontrahenta / znaleziono: 1");
    // The window is closed without a pick; what matters was checked inside the script, so the
    // result of the call below is not examined.
    o->SetModalResult(mrCancel);
  });
  TVelSetOfCoords klucze;
  lista->WybierzWieleKluczy(&klucze, true);
}

// ---------------------------------------------------------------- the base window

class ListaDokumentow : public TDmTRVListaDokumentowBase {
public:
  explicit ListaDokumentow(TDmTRVWDWykazy* wykazy) : TDmTRVListaDokumentowBase(nullptr, wykazy, false) {}
  // Defined further down, after the window class, because it creates an object of a type not yet
  // declared here.
  TFmTRVWykazElementow* UtworzWykaz(std::uint8_t tryb) override;
  bool CzyWszystkieTypy() override { return true; }
  void GetTypyDok(TTRVTypyDok& typy) override { typy.reset(); }
  bool CzyRepliki() override { return Repliki; }
  AnsiString GetNazweTekstu(std::uint8_t nr, bool& aktywna) override {
    aktywna = nr == 5;
    // Text 5 has a name and is active, text 6 has only blanks, the others are empty. A blank name
    // counts as none, so just Tekst5 may become a column.
    return nr == 5 ? "Uwagi" : nr == 6 ? "  " : "";
  }
  AnsiString GetNazweOpcji(int nr, bool& aktywna) override {
    aktywna = true;
    // The leading space is kept on purpose as data: the column title is expected to show the name
    // unchanged.
    return nr == 2 ? " Pilne" : "";
  }
  bool Repliki = false;
};

class OknoDokumentow : public TFmTRVWykazDokumentowBase {
public:
  using TFmTRVWykazDokumentowBase::TFmTRVWykazDokumentowBase;
  void GetNazweWykazu(AnsiString& nazwa) override { nazwa = "Dokumenty\\Test"; }
};

TFmTRVWykazElementow* ListaDokumentow::UtworzWykaz(std::uint8_t tryb) { return new OknoDokumentow(nullptr, this, tryb); }

TEST_F(OknoDokumentowTest, TheBaseWindowTakesItsColumnsAndCaptionFromTheList) {
  for (bool repliki : {false, true}) {
    SCOPED_TRACE(repliki);
    auto l = MakeDataModule<ListaDokumentow>(wykazy.get());
    l->Repliki = repliki;
    // The window is declared after its list and so destroyed before it, which matters because it
    // was built on that list.
    std::unique_ptr<TFmTRVWykazElementow> okno(l->UtworzWykaz(1));
    auto* o = static_cast<OknoDokumentow*>(okno.get());
    // The filter panel and its columns follow the list once the window starts.
    o->Inicjuj(false);
    TMSections* s = o->Header->GetSections();
    EXPECT_EQ(s->Find("SklepDokId") != nullptr, repliki);
    EXPECT_EQ(s->Find("DokId") != nullptr, !repliki);
    EXPECT_EQ(s->Find("NrSklepu") != nullptr, repliki);
    // No captions: no payment, amount, date, till or cashier columns.
    for (const char* n : {"DoZaplaty", "Netto", "DataDod", "TerminPlat", "DataPlat", "NazwaKasy", "Kasjer", "NrFaktury",
                          "Opcja1", "Razem"})
      EXPECT_EQ(s->Find(n), nullptr) << n;
    ASSERT_NE(s->Find("Tekst5"), nullptr);
    EXPECT_EQ(s->Find("Tekst5")->GetTitle(), "Uwagi");
    EXPECT_TRUE(s->Find("Tekst5")->GetActive());
    EXPECT_EQ(s->Find("Tekst6"), nullptr);
    EXPECT_EQ(s->Find("Opcja2")->GetTitle(), " Pilne");
    // Only the named text is requested from the query, matching the single text column found
    // above.
    EXPECT_EQ(o->GetTekstyZapytania().count(), 1u);
    EXPECT_TRUE(o->CzyKolumnaWyszukiwania("NrDok"));
    EXPECT_TRUE(o->CzyKolumnaWyszukiwania("Tekst5"));
    EXPECT_FALSE(o->CzyKolumnaWyszukiwania("Data"));
    if (!repliki) {
      // Continued for head-office documents alone. Of the four rows just FZ 3 has today's date,
      // 45366, so one is found.
      o->Inicjuj(true);
      // The range of the document date starts as today: FZ 3 only.
      EXPECT_EQ(o->GetCaption(), "Wybierz dokument / znaleziono: 1");
      EXPECT_FALSE(o->CzyMoznaSzczegoly());
    }
  }
}

}  // namespace
