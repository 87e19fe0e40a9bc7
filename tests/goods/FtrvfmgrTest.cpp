// The goods filter form on the offscreen platform, in both modes: the
// parameters the chosen categories share, goods without category, the
// categories' text, the conditions edited in their dialog, clearing them,
// applying the filter, saving and reading it under a name, and the plain
// mode's save of a stored filter.
#include "controls/Velstbtn.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvwyk.h"
#include "goods/catalogue/Ftrvzpfl.h"
#include "goods/classification/Dtrvgrup.h"
#include "goods/classification/Ftrvedfl.h"
#include "goods/classification/Ftrvfmgr.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Drives one filter object, filtr, through the form in two modes: WOknie opens it as the goods
// window does, and filtr->Edytuj() opens it for a stored filter. The helpers put categories and
// conditions straight into filtr, and the queued step then works on the form. The form's panel and
// the filter can differ for a while: Ramki reads the frames on the panel, ParametryWarunkow the
// conditions filtr still holds. Several tests compare the two to show when a condition really
// goes.
class FormularzGrupy : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    // Parameter 5 is a range from 30 to 50, and the other three are lists.
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar', 1, 30, 50), (7, 'Fason', 0, 0, 0), (9, 'Materiał', 0, 0, 0)");
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 4, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (3, 2, 3, 'niebieski'), (7, 0, 1, 'klasyczny'), (7, 1, 2, 'sportowy'),"
                  " (9, 0, 1, 'skóra'), (9, 1, 2, 'bawełna')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (6, 'Koszule'), (8, 'Pieczywo')");
    // Obuwie (4) has parameters 3, 5 and 7, and Koszule (6) has 3, 5 and 9, so together they share
    // 3 and 5. Pieczywo (8) has none, which empties any combination it is part of.
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 3, 1, 4), (4, 5, 2, 40),"
                  " (4, 7, 3, 0), (6, 3, 1, 1), (6, 5, 2, 38), (6, 9, 3, 1)");
    filtr = MakeDataModule<TDmTRVGrupa>(nullptr, wykazy.get());
    filtr->Nowy();
  }
  void TearDown() override {
    // filtr was made on wykazy, so it goes before the base class cleans up.
    filtr.reset();
    StockUiTest::TearDown();
  }
  void Kategorie(std::vector<int> idy) {
    TVelSetOfIntegers k(10);
    for (int id : idy) k.Add(id);
    filtr->UstawKategorie(&k);
  }
  // Goes past the dialog, so a test can put a condition on a parameter that the chosen categories
  // do not share.
  void Warunek(int parId, std::vector<int> wartosci) {
    TVelSetOfIntegers w(10);
    for (int x : wartosci) w.Add(x);
    filtr->UstawWarunek(&w, parId);
  }
  std::vector<int> ParametryWarunkow() {
    TVelSetOfIntegers p(10);
    filtr->GetParametry(&p);
    std::vector<int> w;
    for (int i = 0; i < p.GetCount(); ++i) w.push_back(p.GetValues(i));
    return w;
  }
  // The frames' names, with their condition texts.
  static std::string Ramki(TFmTRVFormularzGrupy* f) {
    // A frame without a condition ends in a space after its label, and the separator adds another,
    // hence the double space in texts like "Kolor:  | Rozmiar: ".
    std::string w;
    for (int i = 0; i < f->PanelParametrow->GetIlosc(); ++i) {
      auto* r = static_cast<TFmTRVParametrFiltr*>(f->PanelParametrow->GetParametr(i));
      w += (w.empty() ? "" : " | ") + r->LblOpis->GetCaption() + " " + r->EdFiltr->GetText();
    }
    return w;
  }
  static TMStatusButton* Przycisk(TFmTRVFormularzGrupy* f, const char* nazwa) {
    return f->StatBar->FindButton(nazwa);
  }
  // The goods-window mode on filtr; the step drives the form.
  bool WOknie(std::function<void(TFmTRVFormularzGrupy*)> krok) {
    NaOknie<TFmTRVFormularzGrupy>(script, krok);
    return filtr->EdytujWOknieTowarow();
  }
  TDataModulePtr<TDmTRVGrupa> filtr;
};

TEST_F(FormularzGrupy, SharedParametersOnlyAndConditionsOffTheListGo) {
  Kategorie({4, 6});
  Warunek(3, {1, 4});
  // Fason belongs to Obuwie but not to Koszule, so this condition has no frame to show it and goes
  // when the form opens.
  Warunek(7, {1});
  Warunek(5, {35, 40});
  EXPECT_FALSE(WOknie([this](TFmTRVFormularzGrupy* f) {
    EXPECT_EQ(f->GetCaption(), "Filtr towarów");
    EXPECT_TRUE(f->RbKat->GetVisible() && f->RbKat->GetChecked());
    EXPECT_FALSE(f->EdNazwa->GetVisible());
    EXPECT_TRUE(f->SbZapis->GetVisible() && f->SbOdczyt->GetVisible());
    EXPECT_EQ(Przycisk(f, "OK")->GetText(), "Zastosuj filtr");
    EXPECT_EQ(Przycisk(f, "Anuluj")->GetText(), "Rezygnacja ze zmian");
    EXPECT_FALSE(Przycisk(f, "Zastosuj")->GetVisible());
    // Obuwie and Koszule share the colour and the size; Fason's condition went.
    EXPECT_EQ(Ramki(f), "Kolor: 2/3: czerwony, zielony | Rozmiar: od 35 do 40");
    EXPECT_EQ(ParametryWarunkow(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(f->LblParWspolne1->GetVisible());
    EXPECT_FALSE(f->LblParWszystkie->GetVisible());
    // Two categories are chosen out of the three in the database.
    EXPECT_EQ(f->EdKategorie->GetText(), "2 z 3: Obuwie, Koszule");
    EXPECT_TRUE(Przycisk(f, "WyczyscParametry")->GetEnabled());
    CheckWindow(f, "FmTRVFormularzGrupy");

    // A category with no parameters leaves none in common.
    script.OnModal([](TCustomForm* okno) {
      auto* w = static_cast<TFmTRVWykazElementow*>(okno);
      w->Zaznaczone->Clear();
      w->Zaznaczone->Add(-1, 4);
      w->Zaznaczone->Add(-1, 8);
      w->SetModalResult(mrOk);
    });
    Click(f->SbKategorie);
    EXPECT_EQ(f->SbKategorie->GetTag(), 1);
    EXPECT_EQ(f->EdKategorie->GetText(), "2 z 3: Obuwie, Pieczywo");
    // The panel follows the new choice at once, while the filter keeps its conditions until the
    // refresh further down.
    EXPECT_EQ(f->PanelParametrow->GetIlosc(), 0);
    // No condition is on an offered parameter now: nothing to clear.
    EXPECT_FALSE(Przycisk(f, "WyczyscParametry")->GetEnabled());
    // The conditions go at the next refresh.
    EXPECT_EQ(ParametryWarunkow(), (std::vector<int>{3, 5}));
    f->OdswiezKontrolki();
    EXPECT_TRUE(ParametryWarunkow().empty());
  }));
}

TEST_F(FormularzGrupy, ConditionsOffTheListGoBeforeTheFilterIsApplied) {
  Kategorie({6});
  Warunek(9, {0});
  EXPECT_TRUE(WOknie([this](TFmTRVFormularzGrupy* f) {
    // The frames stand in order of name, not of Kolejnosc, which would put Rozmiar before
    // Materiał.
    EXPECT_EQ(Ramki(f), "Kolor:  | Materiał: 1/2: skóra | Rozmiar: ");
    EXPECT_EQ(f->EdKategorie->GetText(), "Koszule");
    // Koszule for Obuwie, the list condition of Materiał stays until the filter is applied.
    script.OnModal([](TCustomForm* okno) {
      auto* w = static_cast<TFmTRVWykazElementow*>(okno);
      w->Zaznaczone->Clear();
      w->Zaznaczone->Add(-1, 4);
      w->SetModalResult(mrOk);
    });
    f->EdKategorie->SetFocus();
    // Enter in the categories field opens the same window as the button.
    PressKey(f->EdKategorie, VK_RETURN);
    EXPECT_EQ(Ramki(f), "Fason:  | Kolor:  | Rozmiar: ");
    // Materiał has lost its frame, yet its condition is still in the filter.
    EXPECT_EQ(ParametryWarunkow(), (std::vector<int>{9}));
    PressKey(f, VK_F2);
    EXPECT_EQ(f->GetModalResult(), TFmTRVFormularzGrupy::WynikZastosuj);
  }));
  // F2 dropped the condition on parameter 9, which Obuwie does not have, so the caller gets a
  // filter that matches its categories.
  EXPECT_TRUE(ParametryWarunkow().empty());
  EXPECT_EQ(filtr->IleKategorii(), 1);
  EXPECT_EQ(filtr->GetKategoria(0), 4);
}

TEST_F(FormularzGrupy, GoodsWithoutCategoryEmptyThePanelAndSwitchingBackOffersTheSharedOnes) {
  Kategorie({4, 6});
  EXPECT_TRUE(WOknie([this](TFmTRVFormularzGrupy* f) {
    Click(f->RbNieKat);
    // The choice is written to filtr on the click, not when the filter is applied.
    EXPECT_TRUE(filtr->TowaryBezKategorii);
    EXPECT_FALSE(f->LblKategorie->GetEnabled());
    EXPECT_FALSE(f->EdKategorie->GetEnabled());
    EXPECT_FALSE(f->SbKategorie->GetEnabled());
    EXPECT_FALSE(f->LblParametry->GetEnabled());
    for (TLabel* l : {f->LblParWszystkie, f->LblParWspolne1, f->LblParWspolne2, f->LblParWspolne3})
      EXPECT_FALSE(l->GetVisible());
    EXPECT_EQ(f->PanelParametrow->GetIlosc(), 0);
    CheckWindow(f, "FmTRVFormularzGrupyBezKategorii");
    Click(f->RbKat);
    EXPECT_FALSE(filtr->TowaryBezKategorii);
    EXPECT_TRUE(f->EdKategorie->GetEnabled());
    // Switching back finds categories 4 and 6 still chosen and offers their shared parameters
    // again.
    EXPECT_EQ(Ramki(f), "Kolor:  | Rozmiar: ");
    // Ends on goods without category, so that this is the state F2 applies.
    Click(f->RbNieKat);
    PressKey(f, VK_F2);
  }));
  // The categories are dropped with goods without category.
  EXPECT_TRUE(filtr->TowaryBezKategorii);
}

TEST_F(FormularzGrupy, TheCategoriesText) {
  baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (10, 'Akcesoria turystyczne'),"
                " (11, 'Bielizna damska i męska'), (12, 'Czapki zimowe')");
  baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (13, 'Drobne artykuły gospodarstwa domowego')");
  // The names come in order of category id, whatever order they were added in: 8, 6, 4 reads
  // Obuwie, Koszule, Pieczywo. The count is out of seven, the three seeded categories and the four
  // added above. Three short names fit in full, while with longer ones the third gives way to
  // "...".
  const struct {
    std::vector<int> kategorie;
    const char* tekst;
  } przypadki[] = {
      {{}, "<bez filtrowania>"},
      {{6}, "Koszule"},
      {{8, 6, 4}, "3 z 7: Obuwie, Koszule, Pieczywo"},
      {{10, 11, 12}, "3 z 7: Akcesoria turystyczne, Bielizna damska i męska, ..."},
      {{13, 8}, "2 z 7: Pieczywo, Drobne artykuły gospodarstwa domowego"},
  };
  for (const auto& p : przypadki) {
    // Each case replaces the categories directly in the filter, because the same filtr serves the
    // whole loop.
    filtr->Kategorie.Clear();
    for (int k : p.kategorie) filtr->Kategorie.Add(k);
    WOknie([&](TFmTRVFormularzGrupy* f) {
      EXPECT_EQ(f->EdKategorie->GetText(), p.tekst);
      // With no category chosen nothing has to be shared, so the label for all parameters shows
      // instead.
      EXPECT_EQ(f->LblParWszystkie->GetVisible(), p.kategorie.empty());
    });
  }
}

TEST_F(FormularzGrupy, ClearingTheConditionsAsksFirst) {
  Kategorie({4});
  EXPECT_FALSE(WOknie([this](TFmTRVFormularzGrupy* f) {
    EXPECT_FALSE(Przycisk(f, "WyczyscParametry")->GetEnabled());
    // With no condition set F8 does nothing, not even ask.
    PressKey(f, VK_F8);
    EXPECT_TRUE(script.boxes.empty());

    // A condition set in its dialog enables the command.
    NaNastepnymOknie<TFmTRVEdycjaFiltru>(script, [](auto* d) {
      // Value 1 of Fason is sportowy. The step sets the dialog's condition itself and closes with
      // mrOk, since the dialog's own controls are not the subject here.
      d->Warunek.Clear();
      d->Warunek.Add(1);
      d->SetModalResult(mrOk);
    });
    // Index 0 is Fason because the frames are ordered by name.
    auto* fason = static_cast<TFmTRVParametrFiltr*>(f->PanelParametrow->GetParametr(0));
    Click(fason->SbFiltr);
    EXPECT_EQ(Ramki(f), "Fason: 1/2: sportowy | Kolor:  | Rozmiar: ");
    EXPECT_TRUE(Przycisk(f, "WyczyscParametry")->GetEnabled());

    script.AnswerBox(IDNO);
    PressKey(f, VK_F8);
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_THAT(script.boxes[0],
                Komunikat("Czyszczenie filtra", "Czy na pewno wyczyścić warunki wyszukiwania po parametrach ?"));
    // After No the condition on Fason is untouched.
    EXPECT_EQ(ParametryWarunkow(), (std::vector<int>{7}));
    script.AnswerBox(IDYES);
    PressKey(f, VK_F8);
    EXPECT_TRUE(ParametryWarunkow().empty());
    EXPECT_EQ(Ramki(f), "Fason:  | Kolor:  | Rozmiar: ");
    EXPECT_FALSE(Przycisk(f, "WyczyscParametry")->GetEnabled());
  }));
}

TEST_F(FormularzGrupy, F5SavesUnderANameAndF6ReadsASavedFilter) {
  baza->ExecSQL("insert into GrupaTow (GrId, Nazwa, Opis) values (1, 'Zimowe', 'buty na zimę')");
  // A range is stored as two rows, one for each limit.
  baza->ExecSQL("insert into GrWartosc (GrId, ParId, Wartosc) values (1, 5, 42), (1, 5, 46)");
  // The categories of a saved filter are kept in Zasob, next to the flag for goods without
  // category.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, 1, 'TowaryBezKategorii', '0'),"
                " (1011, 1, 'Kategorie000000000', '4')");
  Kategorie({6});
  EXPECT_TRUE(WOknie([this](TFmTRVFormularzGrupy* f) {
    f->EdOpis->SetText("koszule na wiosnę");
    NaNastepnymOknie<TFmTRVZapisFiltraTowarow>(script, [](auto* d) {
      d->EdNazwa->SetText("Wiosna");
      PressKey(d, VK_F2);
    });
    PressKey(f, VK_F5);
    EXPECT_EQ(Tekst("select Opis from GrupaTow where Nazwa = 'Wiosna'"), "koszule na wiosnę");
    // Saving gives the filter an id, and the title shows it from then on.
    EXPECT_EQ(f->GetCaption(), "Filtr towarów [" + std::to_string(filtr->GetId()) + "]");

    NaNastepnymOknie<TFmTRVWykazElementow>(script, [](auto* w) {
      ASSERT_TRUE(w->Lista->Znajdz(1, -1));
      w->SetModalResult(mrOk);
    });
    PressKey(f, VK_F6);
    EXPECT_EQ(f->GetCaption(), "Filtr towarów [1]");
    // Reading replaces the description, the categories and the conditions together, so nothing of
    // Wiosna is left in the form.
    EXPECT_EQ(f->EdOpis->GetText(), "buty na zimę");
    EXPECT_EQ(f->EdKategorie->GetText(), "Obuwie");
    EXPECT_EQ(Ramki(f), "Fason:  | Kolor:  | Rozmiar: od 42 do 46");
    PressKey(f, VK_F2);
  }));
  // F6 read the stored filter into the object the caller passed, and F2 left it there.
  EXPECT_EQ(filtr->GetOpis(), "buty na zimę");
}

TEST_F(FormularzGrupy, PlainModeSavesAStoredFilterWithItsName) {
  baza->ExecSQL("insert into GrupaTow (GrId, Nazwa, Opis) values (1, 'Zimowe', 'buty na zimę'),"
                " (2, 'Letnie', '')");
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1011, 1, 'TowaryBezKategorii', '0'),"
                " (1011, 1, 'Kategorie000000000', '4')");
  filtr->Wczytaj(1);
  // Queued well before the form opens: filtr->Edytuj() at the end of the test starts it.
  NaNastepnymOknie<TFmTRVFormularzGrupy>(script, [this](auto* f) {
    EXPECT_EQ(f->GetCaption(), "Filtr towarów [1]");
    EXPECT_TRUE(f->EdNazwa->GetVisible());
    EXPECT_FALSE(f->RbKat->GetVisible() || f->RbNieKat->GetVisible() || f->SbZapis->GetVisible() ||
                 f->SbOdczyt->GetVisible());
    EXPECT_EQ(f->EdNazwa->GetText(), "Zimowe");
    EXPECT_EQ(Przycisk(f, "OK")->GetText(), "Zapis i wyjście");
    EXPECT_EQ(Przycisk(f, "Anuluj")->GetText(), "Wyjście bez zapisu");
    CheckWindow(f, "FmTRVFormularzGrupyZwykly");
    // F5 and F6 open nothing here.
    PressKey(f, VK_F5);
    PressKey(f, VK_F6);
    // The one modal form is the filter form itself.
    EXPECT_EQ(script.modalForms.size(), 1u);
    // A name another filter has is refused and the form stays.
    f->EdNazwa->SetText("letnie");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
    // The save question was answered Yes, but the name is checked after it, and the refusal keeps
    // the form open for another try.
    EXPECT_EQ(f->GetModalResult(), mrNone);
    EXPECT_EQ(Blad(), "Nazwa grupy towarowej nie jest unikalna | Któraś z innych grup towarowych w konfiguracji już "
                      "ma taką nazwę. Id = 2");
    f->EdNazwa->SetText("Zimowe obuwie");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  EXPECT_TRUE(filtr->Edytuj());
  EXPECT_EQ(Tekst("select Nazwa from GrupaTow where GrId = 1"), "Zimowe obuwie");
  // The category is still there exactly once, so saving again did not double its row.
  EXPECT_EQ(Liczba("select count(*) from Zasob where Tabela = 1011 and Id = 1 and Sciezka = '4'"), 1);
}

}  // namespace
