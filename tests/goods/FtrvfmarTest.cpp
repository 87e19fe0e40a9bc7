// The article form on the offscreen platform: its buttons for a new, a
// replicated and a saved article, the duplicate-name question, adding sizes
// from the goods list (the first as the model, the limit of 100 sizes, the
// repricing of a changed retail price), detaching a size, Ctrl+digit
// sorting and the picture of an inactive size.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk.h"
#include "goods/Dtrvtow.h"
#include "goods/catalogue/Dtrvart.h"
#include "goods/catalogue/Ftrvfmar.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "tests/support/Komunikat.h"
#include "tests/support/Liczba.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Builds a chain of database, wykazy and article module, then drives the article form that
// a->Edytuj() opens. A test loads an article into a, or leaves it blank for a new one, and passes
// Edytuj a step that works on the open form. Windows and message boxes raised by that step are
// answered from the script, so each answer is queued before the action that needs it. Results are
// read back from the form, from script.boxes and by SQL on the same database.
class FormularzArtykulu : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    PrzepuszczajPostep();
    ZainstalujWartosciTowaruDlaPozycji();
    ZainstalujUstawieniaMagazynu();
    // A program of kind 3 reprices sizes whose retail price changes.
    Polacz(3);
  }
  void TearDown() override {
    // Released in the reverse order of building: a was made on wykazy and wykazy on baza, so the
    // database goes last.
    a.reset();
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  // Can be called again for another kind of program. The modules on the old connection go first,
  // while the database path and its rows are kept, so a new connection finds the same data.
  void Polacz(int rodzajProgramu) {
    a.reset();
    wykazy.reset();
    baza = std::make_unique<TTRVBazaDanych>(rodzajProgramu, "test");
    if (sciezka.empty()) sciezka = CreateTestDatabase(tmp.Path());
    baza->Polacz(sciezka, 3, "", "", false);
    if (!dane) {
      dane = true;
      baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Sklep Rynek')");
      baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
      baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Odzież')");
      baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (1, 'Koszula flanelowa'), (2, 'Bluza')");
      // Goods 1 and 2 are sizes of article 1, and 2 is inactive. Goods 3 and 4 have no article and
      // differ in both Stawka and CenaDet (2300 and 149 against 800 and 139), so a copy from one
      // to the other shows up in both columns.
      baza->ExecSQL(
          "insert into Towar (TowId, Nazwa, Kod, Skrot, JMId, AsId, TypTowaru, ArtId, Aktywny, Stawka, CenaEw, CenaDet,"
          " CenaHurt, CenaNoc, CenaDod, Zmiana) values"
          " (1, 'Koszula flanelowa M', '2000000000015', 'KOSZULA M', 1, 1, 0, 1, 1, 2300, 60, 99.99, 99.99, 99.99,"
          " 99.99, getdate()),"
          " (2, 'Koszula flanelowa L', '2000000000022', 'KOSZULA L', 1, 1, 0, 1, 0, 2300, 60, 99.99, 99.99, 99.99,"
          " 99.99, getdate()),"
          " (3, 'Spodnie sztruksowe 32', '2000000000039', 'SPODNIE 32', 1, 1, 0, null, 1, 2300, 80, 149, 149, 149, 149,"
          " getdate()),"
          " (4, 'Spodnie sztruksowe 34', '2000000000046', 'SPODNIE 34', 1, 1, 0, null, 1, 800, 70, 139, 139, 139, 139,"
          " getdate())");
      // Goods 4, the item the repricing tests change, is the one with stock.
      baza->ExecSQL("insert into Istw (TowId, MagId, StanMag) values (4, 1, 3)");
    }
    Prawa({11, 12, 13, 26});
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    wykazy->WczytajUstawienia();
    // A known starting point for the settings; the two repricing tests raise 24 to 2 themselves.
    for (int nr : {0, 1, 24, 59}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    a = MakeDataModule<TDmTRVArtykul>(nullptr, wykazy.get());
  }
  void Prawa(const std::vector<int>& prawa) { NadajPrawa(*baza, prawa); }
  // Edits the article; krok drives the form.
  bool Edytuj(std::function<void(TFmTRVFormularzArtykulu*)> krok) {
    NaOknie<TFmTRVFormularzArtykulu>(script, krok);
    return a->Edytuj();
  }
  // The next goods list window: marks every row and confirms.
  void WybierzWszystkie() {
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      w->ZaznaczWszystkie();
      w->SetModalResult(mrOk);
    });
  }
  // A button the bar does not have counts as not visible.
  static bool Widoczny(TFmTRVFormularzArtykulu* f, const char* przycisk) {
    TMStatusButton* b = f->StatBar->FindButton(przycisk);
    return b && b->GetVisible();
  }
  std::string Jedno(const std::string& sql) { return trvtest::JednoBezNull(*baza, sql); }

  // An EAN-13 of the shop's own range for number n.
  static std::string Ean(int n) {
    // Digits at odd indexes weigh 3, the others 1. For n = 1 the twelve digits are 200000000001,
    // the sum is 2 + 3 = 5 and the check digit 5, giving 2000000000015. The outer % 10 turns a 10
    // into 0 when the sum is already a multiple of ten.
    std::string k = std::to_string(200000000000LL + n);
    int suma = 0;
    for (int i = 0; i < 12; ++i) suma += (k[i] - '0') * (i % 2 ? 3 : 1);
    return k + std::to_string((10 - suma % 10) % 10);
  }

  std::string sciezka;
  // Set once the starting rows are in, so that another Polacz does not insert them twice.
  bool dane = false;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVArtykul> a;
};

TEST_F(FormularzArtykulu, ANewArticleHasOnlyItsNameAndTheColumns) {
  Edytuj([](TFmTRVFormularzArtykulu* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy artykuł");
    for (const char* b : {"Dodaj", "Usun", "Szczegoly", "Odswiez"}) EXPECT_FALSE(Widoczny(f, b)) << b;
    EXPECT_TRUE(Widoczny(f, "Kolumny"));
    EXPECT_TRUE(Widoczny(f, "Zastosuj"));
    EXPECT_TRUE(f->EdArtNazwa->GetEnabled());
    // The popup's items do nothing for an article not saved yet.
    f->DodajZListyClick(nullptr);
    f->DodajNowyClick(nullptr);
    CheckWindow(f, "FmTRVFormularzArtykulu_nowy");
  });
  EXPECT_TRUE(script.boxes.empty());
  // The one modal form is the article form itself, so neither popup item opened a window.
  EXPECT_EQ(script.modalForms.size(), 1u);
}

TEST_F(FormularzArtykulu, ASavedArticleShowsItsSizesAndAnInactiveOneWithTheOverlay) {
  a->Wczytaj(1);
  Edytuj([](TFmTRVFormularzArtykulu* f) {
    EXPECT_EQ(f->GetCaption(), "Artykuł [1]");
    EXPECT_EQ(f->EdArtNazwa->GetText(), "Koszula flanelowa");
    // The buttons for sizes are checked with the focus in the grid, and UstawStan brings them up
    // to date after the focus has moved.
    f->SetActiveControl(f->GrRozmiary);
    f->UstawStan();
    for (const char* b : {"Dodaj", "Usun", "Szczegoly", "Odswiez"}) EXPECT_TRUE(Widoczny(f, b)) << b;
    TDmTRVListaTowarow* l = f->GetArtykul()->GetListaTowarow();
    ASSERT_EQ(l->GetIlosc(), 2);
    for (int wiersz = 0; wiersz < 2; ++wiersz) {
      int obraz = -1, maska = -1;
      f->GrRozmiaryGetImages(f->GrRozmiary, wiersz, obraz, maska);
      // The images are asked for by row, but the expectation depends on the goods id. The list is
      // moved to the same row so that GetId names the item drawn there, whatever the sorting.
      l->UstawIndeks(wiersz);
      EXPECT_EQ(obraz, 5);
      // Mask 0 is the overlay of the inactive goods 2, and -1 means no overlay.
      EXPECT_EQ(maska, l->GetId() == 2 ? 0 : -1) << l->GetId();
    }
    f->SetActiveControl(f->EdArtNazwa);
    f->UstawStan();
    CheckWindow(f, "FmTRVFormularzArtykulu");
  });
}

TEST_F(FormularzArtykulu, AReplicatedArticleIsReadOnly) {
  // The Zasob row, the number of shops and setting 220 together make article 1 a replicated one,
  // and all are in place before it is loaded. The title still shows the local id 1, not the 44
  // stored here.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1041, 1, 'CentrArtId', '44')");
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetAsInteger(2);
  a->Wczytaj(1);
  Edytuj([](TFmTRVFormularzArtykulu* f) {
    EXPECT_EQ(f->GetCaption(), "Artykuł [1] (replikowany z centrali)");
    EXPECT_FALSE(f->EdArtNazwa->GetEnabled());
    EXPECT_FALSE(Widoczny(f, "Dodaj"));
    EXPECT_FALSE(f->CzyEdycja());
  });
}

TEST_F(FormularzArtykulu, ASecondArticleOfTheSameNameIsAskedAbout) {
  Edytuj([this](TFmTRVFormularzArtykulu* f) {
    f->EdArtNazwa->SetText("Bluza");
    script.AnswerBox(IDYES);  // "Czy na pewno zapisać ?"
    // The answers are used in order: the first goes to the usual save question, the second to the
    // name conflict.
    script.AnswerBox(IDNO);
    PressKey(f, VK_F2);
    // No at the conflict leaves the form without a result, so it does not close and nothing is
    // written.
    EXPECT_EQ(f->GetModalResult(), 0);
  });
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Caption, "Konflikt nazwy artykułu");
  EXPECT_EQ(script.boxes[1].DefaultButton, IDNO);
  EXPECT_NE(script.boxes[1].Text.find("Czy na pewno zapisać kolejny artykuł z taką samą nazwą ?\r\n"),
            std::string::npos);
  EXPECT_EQ(Jedno("select count(*) from Artykul"), "2");

  script.Clear();
  EXPECT_TRUE(Edytuj([this](TFmTRVFormularzArtykulu* f) {
    f->EdArtNazwa->SetText("Bluza");
    script.AnswerBox(IDYES);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // The name is not a unique key: after Yes there are two articles called Bluza.
  EXPECT_EQ(Jedno("select count(*) from Artykul where ArtNazwa = 'Bluza'"), "2");
}

TEST_F(FormularzArtykulu, TheFirstSizeIsTheModelOfTheSecondWhichIsRepriced) {
  wykazy->GetParam(24, true)->SetAsInteger(2);
  a->Wczytaj(2);
  Edytuj([this](TFmTRVFormularzArtykulu* f) {
    // The first size: only attached.
    script.AnswerBox(IDOK);
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* wykaz) {
      // Nothing is marked here, so the row under the cursor is taken, goods 3 alone.
      wykaz->Lista->Znajdz(3, -1);
      wykaz->SetModalResult(mrOk);
    });
    f->DodajZListyClick(nullptr);
    // The first size keeps its own price and rate, as there is no model to copy from.
    EXPECT_EQ(Jedno("select ArtId || '|' || CenaDet || '|' || Stawka from Towar where TowId = 3"), "2|149.0|2300");
    EXPECT_EQ(f->GetArtykul()->GetListaTowarow()->GetIlosc(), 1);
    // The second takes the first one's shared fields.
    WybierzWszystkie();
    f->DodajZListyClick(nullptr);
    // From one size to three: besides goods 4 one more item came in, and it can only have belonged
    // to article 1. The list therefore also offers goods of other articles.
    EXPECT_EQ(f->GetArtykul()->GetListaTowarow()->GetIlosc(), 3);
  });
  EXPECT_EQ(script.boxes[0].Caption, "Pierwszy rozmiar");
  // Goods 4 had 139 and 800 and now has the 149 and 2300 of goods 3.
  EXPECT_EQ(Jedno("select ArtId || '|' || CenaDet || '|' || Stawka from Towar where TowId = 4"), "2|149.0|2300");
  EXPECT_EQ(Jedno("select count(*) from Dok where TypDok = 19"), "1");
  // The document line keeps both prices, the old one in CenaDet and the new one in CenaPoRab.
  EXPECT_EQ(Jedno("select P.CenaDet || '|' || P.CenaPoRab from PozDok P where P.TowId = 4"), "139.0|149.0");
}

TEST_F(FormularzArtykulu, ASizeWhoseRepricingFailsIsNotAttachedWithItsNewPrice) {
  wykazy->GetParam(24, true)->SetAsInteger(2);
  // With goods 3 already attached there is a model from the start, so goods 4 is repriced at once
  // and no first-size message comes.
  baza->ExecSQL("update Towar set ArtId = 2 where TowId = 3");
  // The trigger makes the database refuse the document line for goods 4, which breaks the
  // operation in the middle of its writes.
  baza->ExecSQLSkrypt("create trigger AwariaPrzeceny before insert on PozDok when new.TowId = 4"
                " begin select raise(abort, 'awaria zapisu przeceny'); end");
  a->Wczytaj(2);
  Edytuj([this](TFmTRVFormularzArtykulu* f) {
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* wykaz) {
      wykaz->Lista->Znajdz(4, -1);
      // Goods 4 must be added alone, as another item in the selection would change the count
      // below.
      wykaz->ZaznaczTylkoBiezacy();
      wykaz->SetModalResult(mrOk);
    });
    // The error reaches the caller, and the form's list still shows goods 3 alone.
    EXPECT_ANY_THROW(f->DodajZListyClick(nullptr));
    EXPECT_EQ(f->GetArtykul()->GetListaTowarow()->GetIlosc(), 1);
  });
  // The price change and the attachment go with the repricing that failed,
  // so adding the item again reprices it.
  EXPECT_EQ(Jedno("select coalesce(ArtId, -1) || '|' || CenaDet || '|' || Stawka from Towar where TowId = 4"),
            "-1|139.0|800");
  // The document header is gone too, not just the line that was refused.
  EXPECT_EQ(Jedno("select count(*) from Dok where TypDok = 19") + "|" + Jedno("select count(*) from PozDok"), "0|0");
}

TEST_F(FormularzArtykulu, AHundredSizesAreTheLimit) {
  baza->ExecSQL("delete from Towar");
  // Sizes 1 to 98 belong to article 1 and 99 to 101 are free. Adding all three would make 101, one
  // over the limit.
  for (int i = 1; i <= 101; ++i)
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Skrot, Kod, JMId, AsId, ArtId, Aktywny, Stawka, CenaDet, Zmiana) values (" +
                  std::to_string(i) + ", 'Skarpety " + std::to_string(i) + "', 'SKARPETY " + std::to_string(i) + "', '" + Ean(i) + "', 1, 1, " +
                  (i <= 98 ? "1" : "null") + ", 1, 2300, 9.99, getdate())");
  a->Wczytaj(1);
  Edytuj([this](TFmTRVFormularzArtykulu* f) {
    WybierzWszystkie();
    script.AnswerBox(IDOK);
    f->DodajZListyClick(nullptr);
    // The selection is refused as a whole: the two sizes that would still have fitted are not
    // added either.
    EXPECT_EQ(Jedno("select count(*) from Towar where ArtId = 1"), "98");
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Za dużo towarów");

    // One goods item is withdrawn, so the goods list offers two.
    TDataModulePtr<TDmTRVTowar> t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
    t->Wczytaj(101);
    t->SetAktywny(false);
    t->Zapisz();
    // Now 99 and 100 are offered, and 98 + 2 = 100 is still allowed.
    WybierzWszystkie();
    f->DodajZListyClick(nullptr);
    EXPECT_EQ(Jedno("select count(*) from Towar where ArtId = 1"), "100");
    EXPECT_EQ(script.boxes.size(), 1u);
  });
}

TEST_F(FormularzArtykulu, DetachingAsksAndThePickListOffersTheGoodsAgain) {
  a->Wczytaj(1);
  Edytuj([this](TFmTRVFormularzArtykulu* f) {
    TDmTRVListaTowarow* l = f->GetArtykul()->GetListaTowarow();
    ASSERT_TRUE(l->Znajdz(1, -1));
    f->SetActiveControl(f->GrRozmiary);
    f->UstawStan();
    script.AnswerBox(IDNO);
    PressKey(f->GrRozmiary, VK_DELETE);
    EXPECT_EQ(Jedno("select ArtId from Towar where TowId = 1"), "1");
    // The item is looked up again so that the second Delete is certain to act on goods 1.
    ASSERT_TRUE(l->Znajdz(1, -1));
    script.AnswerBox(IDYES);
    PressKey(f->GrRozmiary, VK_DELETE);
    // A null comes back from Jedno as "<brak>"; detaching empties ArtId.
    EXPECT_EQ(Jedno("select ArtId from Towar where TowId = 1"), "<brak>");
    EXPECT_EQ(l->GetIlosc(), 1);
    // The pick list is on the detached item.
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* wykaz) {
      EXPECT_EQ(wykaz->Lista->GetId(), 1);
      wykaz->SetModalResult(mrCancel);
    });
    f->DodajZListyClick(nullptr);
  });
  ASSERT_GE(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat(
          "Usuwanie rozmiaru z listy",
          "Czy na pewno usunąć ten towar z listy rozmiarów artykułu ?\r\nUwaga: towar pozostanie w liście towarów !"));
  // Detaching removes the link to the article and leaves the goods row itself.
  EXPECT_EQ(Jedno("select count(*) from Towar where TowId = 1"), "1");
}

TEST_F(FormularzArtykulu, CtrlZeroSortsByTheTenthActiveColumn) {
  a->Wczytaj(1);
  Edytuj([](TFmTRVFormularzArtykulu* f) {
    // The extra columns bring the header to at least ten active sections, without which the digit
    // 0 would have no column to sort by.
    for (const char* n : {"TowId", "Indeks1", "Indeks2", "CKU", "CenaDet", "CenaHurt", "Stawka"})
      f->HdRozmiary->FindSection(n)->SetActive(true);
    ASSERT_GE(f->HdRozmiary->GetActiveSectionCount(), 10);
    // Index 9 is the tenth active section. Its name is read from the header, so the test does not
    // depend on which column stands there.
    const AnsiString dziesiata = f->HdRozmiary->GetActiveSections(9)->GetName();
    TDmTRVListaTowarow* l = f->GetArtykul()->GetListaTowarow();
    f->SetActiveControl(f->GrRozmiary);
    // Ctrl with Shift is not the shortcut and must leave the sorting alone.
    PressKey(f->GrRozmiary, '0', TShiftState{ssCtrl, ssShift});
    EXPECT_NE(l->Sortowanie, dziesiata);
    PressKey(f->GrRozmiary, '0', TShiftState{ssCtrl});
    EXPECT_EQ(l->Sortowanie, dziesiata);
    EXPECT_TRUE(l->Rosnaco);
    // The same column a second time reverses the direction.
    PressKey(f->GrRozmiary, '0', TShiftState{ssCtrl});
    EXPECT_FALSE(l->Rosnaco);
  });
}

}  // namespace
