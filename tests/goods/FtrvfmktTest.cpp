// The category form on the offscreen platform: its parameters with their
// defaults in the panel, the list bar (adding through the pick window,
// removing, moving), the size parameter and the code format, setting 59,
// right 7, and the goods' values after the save.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "goods/classification/Dtrvkatg.h"
#include "goods/classification/Dtrvlipa.h"
#include "goods/classification/Ftrvfmkt.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "goods/classification/Ftrvwypa.h"
#include "qx7data/Kmquery.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Runs the category form against a small seeded database and checks both the open form and the
// tables left behind. Edytuj loads a category into the data module k, queues the test's lambda as
// the person's turn at the window, then opens the form. Inside the lambda the form shows what k
// holds, and the stored rows are read back with SQL. Answers to message boxes and steps for a
// further window must be queued before the key or click that brings them up.
class FormularzKategorii : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    // TypPar 0 is a parameter with a list of texts in ParWartosc, 1 a range from WartMin to
    // WartMax. There are four in all and the category takes two, so the tests count two in the
    // pick list and four in the full one.
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar buta', 1, 30, 50), (7, 'Fason', 0, 0, 0), (12, 'Długość wkładki', 1, 0, 99)");
    // Kolor's first value by KolejnoscListy is 4, not its lowest number 1. The default expected
    // after adding Kolor is 4, which tells list order from number order.
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 4, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (7, 0, 1, 'klasyczny'), (7, 1, 2, 'sportowy')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie')");
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 7, 1, 1), (4, 12, 2, 25)");
    // The format names parameters by ParId: a literal 20, two places for parameter 7, three for
    // parameter 12. With 7 as A and 12 as B the form shows 20AABBB.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1012, 4, 'Format', '20<2x7><3x12>'),"
                  " (1012, 4, 'ParRozmiar', '7')");
    baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId) values (20, 'Półbuty męskie', 4), (21, 'Trampki', 4)");
    // Only goods 20 has stored values. Goods 21 has none, so a save can be checked both for
    // keeping values and for filling in defaults.
    baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (20, 7, 0), (20, 12, 30)");
    Prawa({7});
    UtworzWykazy();
    Artykuly(true);
    k = MakeDataModule<TDmTRVKategoria>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // k was built on the raw pointer to wykazy, so it goes before the base class tears its own
    // objects down.
    k.reset();
    BazaWykazowTest::TearDown();
  }
  // Setting 59 decides whether the form has its code format, size combo and parameter letters.
  // SetUp turns it on, and a test may still switch it before opening the form.
  void Artykuly(bool wlaczone) { wykazy->GetParam(59, true)->SetAsString(wlaczone ? "1" : "0"); }
  bool Edytuj(int katId, std::function<void(TFmTRVFormularzKategorii*)> krok) {
    if (katId >= 0) k->Wczytaj(katId);
    // The step is queued first because the next call opens the form and returns once the editing
    // is over.
    NaOknie<TFmTRVFormularzKategorii>(script, krok);
    return k->Edytuj();
  }
  // Joins the letter and description of each parameter frame in panel order, so one string checks
  // both order and lettering. With setting 59 off the letters are empty and only the descriptions
  // remain.
  static std::string Litery(TFmTRVFormularzKategorii* f) {
    std::string w;
    for (int i = 0; i < f->PanelParametrow->GetIlosc(); ++i) {
      TFmTRVParametr* r = f->PanelParametrow->GetParametr(i);
      w += (w.empty() ? "" : " ") + r->LblNr->GetCaption() + r->LblOpis->GetCaption();
    }
    return w;
  }
  TDataModulePtr<TDmTRVKategoria> k;
};

TEST_F(FormularzKategorii, AddingMovingAndRemovingParameters) {
  EXPECT_TRUE(Edytuj(4, [this](TFmTRVFormularzKategorii* f) {
    EXPECT_EQ(f->GetCaption(), "Kategoria [4]");
    EXPECT_EQ(f->GetHeight(), 480);
    EXPECT_EQ(Litery(f), "AFason: BDługość wkładki:");
    EXPECT_EQ(f->EdFormatKodu->GetText(), "20AABBB");
    EXPECT_EQ(f->CbParRozmiar->GetTRVText(), "Fason");
    // The cast holds because parameter 7 has TypPar 0; a range parameter has a
    // TFmTRVParametrZakres frame instead.
    auto* fason = static_cast<TFmTRVParametrLista*>(f->PanelParametrow->GetParametr(0));
    EXPECT_EQ(fason->CbWartosc->GetTRVText(), "sportowy");
    CheckWindow(f, "FmTRVFormularzKategorii");

    // The pick list offers only the parameters the category lacks.
    NaNastepnymOknie<TFmTRVWykazParametrow>(script, [](auto* w) {
      TDmTRVListaParametrow* l = w->GetLista();
      EXPECT_EQ(l->GetIlosc(), 2);
      EXPECT_FALSE(l->Znajdz(7, -1));
      // Znajdz also leaves the list standing on parameter 3, and that row is what mrOk takes back
      // to the category.
      ASSERT_TRUE(l->Znajdz(3, -1));
      w->SetModalResult(mrOk);
    });
    f->SBarLista->ButtonByName("Dodaj")->DoClick();
    EXPECT_EQ(Litery(f), "AFason: BDługość wkładki: CKolor:");
    EXPECT_EQ(f->PanelParametrow->IndeksAktywnego(), 2);

    // Moving the length up: the letters and the shown format change, the stored one not.
    f->PanelParametrow->PokazParametr(1);
    // Showing another parameter is followed by UstawStan, so that the buttons' state is worked out
    // for the new position before it is read.
    f->UstawStan();
    EXPECT_TRUE(f->SBarLista->ButtonByName("WGore")->GetEnabled());
    f->SBarLista->ButtonByName("WGore")->DoClick();
    EXPECT_EQ(Litery(f), "ADługość wkładki: BFason: CKolor:");
    // The letters follow position while the format follows ParId: 12 is now A and 7 is B, so two
    // places of 7 give BB and three of 12 give AAA.
    EXPECT_EQ(f->EdFormatKodu->GetText(), "20BBAAA");
    EXPECT_EQ(k->FormatKodu, "20<2x7><3x12>");
    EXPECT_EQ(f->PanelParametrow->IndeksAktywnego(), 0);

    // The default of the length through its frame.
    auto* dlugosc = static_cast<TFmTRVParametrZakres*>(f->PanelParametrow->GetParametr(0));
    // One step up from 25; the 26 turns up in the saved rows below.
    dlugosc->SbUp->Click();

    // Removing the size parameter empties the size combo.
    f->PanelParametrow->PokazParametr(1);
    f->SBarLista->ButtonByName("Usun")->DoClick();
    EXPECT_EQ(Litery(f), "ADługość wkładki: BKolor:");
    EXPECT_EQ(f->CbParRozmiar->GetItemIndex(), -1);
    EXPECT_EQ(k->GetParRozmiarId(), -1);
    EXPECT_EQ(f->CbParRozmiar->GetItems()->GetCount(), 1);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // The inner select sorts the rows because group_concat promises no order by itself. The
  // positions are numbered again from 1 after the removal.
  EXPECT_EQ(Jedno("select group_concat(ParId || ':' || Kolejnosc || ':' || WartDom, ' ') from (select * from KatParam"
                  " where KatId = 4 order by Kolejnosc)"),
            "12:1:26 3:2:4");
  // The goods follow: the dropped Fason goes, Kolor comes with its default, values kept.
  EXPECT_EQ(Jedno("select group_concat(TowId || ':' || ParId || '=' || Wartosc, ' ') from (select * from TowWartosc"
                  " order by TowId, ParId)"),
            "20:3=4 20:12=30 21:3=4 21:12=26");
}

// A typed default is not yet in the data while the caret is still in the field. Both the arrow and
// the move have to take it over first, or the typed number would be lost.
TEST_F(FormularzKategorii, TheArrowButtonAndAMoveTakeTheDefaultStillBeingTyped) {
  EXPECT_TRUE(Edytuj(4, [this](TFmTRVFormularzKategorii* f) {
    auto* dlugosc = static_cast<TFmTRVParametrZakres*>(f->PanelParametrow->GetParametr(1));
    auto wpisz = [&](const char* tekst) {
      f->AktywujKontrolke(dlugosc->MEdWartosc);
      Application->ProcessMessages();
      // Four deletions on each side of the caret empty the field wherever the caret stands, as the
      // values here have two digits.
      for (int i = 0; i < 4; ++i) PressKey(f, VK_BACK);
      for (int i = 0; i < 4; ++i) PressKey(f, VK_DELETE);
      TypeText(f, tekst);
    };
    wpisz("40");
    Click(dlugosc->SbUp);
    // The step starts from the typed 40. Had it started from the stored 25, this would be 26.
    EXPECT_EQ(dlugosc->GetWartosc(), 41);
    wpisz("60");
    f->UstawStan();
    PressKey(f, VK_UP, {ssShift});
    EXPECT_EQ(Litery(f), "ADługość wkładki: BFason:");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(Jedno("select group_concat(ParId || ':' || Kolejnosc || ':' || WartDom, ' ') from (select * from KatParam"
                  " where KatId = 4 order by Kolejnosc)"),
            "12:1:60 7:2:1");
}

// With setting 59 off the format and size are hidden, yet saving a new name must leave their Zasob
// rows as they were.
TEST_F(FormularzKategorii, WithoutArticlesTheFormIsLowAndKeepsTheFormat) {
  Artykuly(false);
  Edytuj(4, [this](TFmTRVFormularzKategorii* f) {
    EXPECT_EQ(f->GetHeight(), 280);
    EXPECT_FALSE(f->EdFormatKodu->GetVisible());
    EXPECT_FALSE(f->CbParRozmiar->GetVisible());
    EXPECT_EQ(Litery(f), "Fason: Długość wkładki:");
    CheckWindow(f, "FmTRVFormularzKategorii_bez_artykulow");
    f->EdNazwa->SetText("Obuwie skórzane");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_EQ(Jedno("select Nazwa from Kategoria where KatId = 4"), "Obuwie skórzane");
  EXPECT_EQ(Jedno("select group_concat(Typ || '=' || Sciezka, ' ') from (select * from Zasob where Tabela = 1012"
                  " order by Typ)"),
            "Format=20<2x7><3x12> ParRozmiar=7");
}

TEST_F(FormularzKategorii, WithoutRightSevenItIsReadOnly) {
  Prawa({});
  Edytuj(4, [this](TFmTRVFormularzKategorii* f) {
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
    EXPECT_FALSE(f->EdFormatKodu->GetEnabled());
    // The second parameter has a neighbour above it, so its place alone would not turn WGore off;
    // the missing right does.
    f->PanelParametrow->PokazParametr(1);
    f->UstawStan();
    for (const char* b : {"Dodaj", "Usun", "Przesun", "WGore", "WDol"})
      EXPECT_FALSE(f->SBarLista->ButtonByName(b)->GetEnabled()) << b;
    // Starts as true so that the false below must come from the handler. The direct call also
    // shows that removal is refused even when the disabled button is bypassed.
    bool obsluzony = true;
    f->SBarListaButtonClick(f->SBarLista, f->SBarLista->ButtonByName("Usun"), obsluzony);
    EXPECT_FALSE(obsluzony);
    EXPECT_EQ(f->PanelParametrow->GetIlosc(), 2);
    auto* dlugosc = static_cast<TFmTRVParametrZakres*>(f->PanelParametrow->GetParametr(1));
    EXPECT_FALSE(dlugosc->MEdWartosc->GetEnabled());
    dlugosc->SbUp->Click();
    // Moves the list to parameter 12, since the field read next belongs to the current row.
    k->GetListaParametrow()->Znajdz(12, -1);
    EXPECT_EQ(k->GetListaParametrow()->Query->FieldByName("WartDom")->GetAsInteger(), 25);
  });
}

TEST_F(FormularzKategorii, F5BrowsesAllParametersWithTheCategoryFilter) {
  Edytuj(4, [this](TFmTRVFormularzKategorii* f) {
    // The checks in the inner lambda run only if the window opens, so the flag proves that F5
    // opened it.
    bool pokazane = false;
    NaNastepnymOknie<TFmTRVWykazParametrow>(script, [&pokazane](auto* w) {
      pokazane = true;
      EXPECT_EQ(w->GetCaption(), "Parametry / znaleziono: 4");
      EXPECT_TRUE(w->CbFiltrKategoria->GetEnabled());
      w->SetModalResult(mrCancel);
    });
    PressKey(f, VK_F5);
    EXPECT_TRUE(pokazane);
    EXPECT_EQ(f->GetModalResult(), mrNone);
  });
}

TEST_F(FormularzKategorii, AWrongFormatIsRefusedAndTheFieldKeepsTheStoredOne) {
  Edytuj(4, [this](TFmTRVFormularzKategorii* f) {
    f->AktywujKontrolke(f->EdFormatKodu);
    // Two parameters give the letters A and B; D would need a fourth.
    f->EdFormatKodu->SetText("AAD");
    // Leaving the field is what triggers the check of the typed format.
    PressKey(f->EdFormatKodu, VK_TAB);
    const auto bledy = TakeExceptions();
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].description.find("użyto litery D a nie ma tylu parametrów"), std::string::npos)
        << bledy[0].description;
    EXPECT_EQ(f->EdFormatKodu->GetText(), "20AABBB");
    EXPECT_EQ(k->FormatKodu, "20<2x7><3x12>");
  });
}

// The goods' values are rebuilt in the save's transaction: when the rebuild
// fails, the category's parameters stay as stored and the form stays open
// with the change; the retry writes both.
TEST_F(FormularzKategorii, AFailedRebuildOfTheGoodsValuesTakesTheSaveBack) {
  // Both queries run inside the lambda after the failed save and again at the end, so the two
  // states are compared in the same form.
  const std::string parametry =
      "select group_concat(ParId || ':' || Kolejnosc, ' ') from (select * from KatParam where KatId = 4"
      " order by Kolejnosc)";
  const std::string wartosci =
      "select group_concat(TowId || ':' || ParId || '=' || Wartosc, ' ') from (select * from TowWartosc"
      " order by TowId, ParId)";
  EXPECT_TRUE(Edytuj(4, [&](TFmTRVFormularzKategorii* f) {
    NaNastepnymOknie<TFmTRVWykazParametrow>(script, [](auto* w) {
      ASSERT_TRUE(w->GetLista()->Znajdz(3, -1));
      w->SetModalResult(mrOk);
    });
    f->SBarLista->ButtonByName("Dodaj")->DoClick();
    ASSERT_EQ(Litery(f), "AFason: BDługość wkładki: CKolor:");
    // Without this table the goods' part of the save fails while KatParam can still be written, so
    // unchanged parameters afterwards mean that the write was taken back.
    baza->ExecSQL("alter table TowWartosc rename to TowWartoscX");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(f->GetModalResult(), mrNone);
    // The name has to return before the goods' values can be read and the save tried again.
    baza->ExecSQL("alter table TowWartoscX rename to TowWartosc");
    EXPECT_EQ(Jedno(parametry), "7:1 12:2");
    EXPECT_EQ(Jedno(wartosci), "20:7=0 20:12=30");
    EXPECT_EQ(Litery(f), "AFason: BDługość wkładki: CKolor:");
    // The retry asks for confirmation anew, so it needs its own answer.
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  EXPECT_EQ(Jedno(parametry), "7:1 12:2 3:3");
  // Goods 20 keeps 0 and 30 and gains only Kolor; goods 21 gets all three defaults: 4, 1 and 25.
  EXPECT_EQ(Jedno(wartosci), "20:3=4 20:7=0 20:12=30 21:3=4 21:7=1 21:12=25");
}

}  // namespace
