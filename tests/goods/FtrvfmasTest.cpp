// The assortment form and the plain assortment window on the offscreen
// platform: titles, the parent line, the modifier editors by setting 4 and
// their writes, the category assignment with and without the right, setting
// 61, and the plain window's pick title and delete question.
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvfmas.h"
#include "goods/catalogue/Ftrvwyas.h"
#include "goods/classification/Ftrvwykt.h"
#include "qx7data/Kmquery.h"
#include "tests/support/Komunikat.h"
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

// Seeds three assortments and two categories, then opens the form through a->Edytuj() with a
// queued step acting as the user. Ustawienia writes the settings and makes a new module a, and
// Edytuj loads an assortment into it or leaves it blank. The category window and the questions are
// answered from the script, so the answers are queued before the key or click that calls for them.
// What was saved is checked by SQL after the form has closed, or while it is still open to show
// that nothing has been written yet.
class FormularzAsortymentu : public BazaWykazowTest {
protected:
  void SetUp() override {
    BazaWykazowTest::SetUp();
    // Assortment 2 differs from the others in having OpcjaMarzy 1, which the test of unchanged
    // modifiers needs.
    baza->ExecSQL(
        "insert into Asort (AsId, Nazwa, Marza, OpcjaMarzy, HurtRabat, OpcjaRabatu, NocNarzut, OpcjaNarzutu)"
        " values (1, 'Napoje', 0.25, 0, 0.1, 0, 0, 0), (2, 'Soki owocowe', 0.2, 1, 0, 0, 0.05, 0),"
        " (3, 'Pieczywo', 0, 0, 0, 0, 0, 0)");
    // These rows put assortment 2 under assortment 1 and assign category 4 to it, stored as Y4.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1052, 2, 'TREE_PARENT', '1'),"
                  " (1051, 2, 'Kategorie_0', 'Y4')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Napoje gazowane'), (6, 'Soki 100%')");
    Prawa({7});
    UtworzWykazy();
    Ustawienia(false, true);
  }
  void TearDown() override {
    a.reset();
    BazaWykazowTest::TearDown();
  }
  // The module is made anew after the settings are written, so whatever it had loaded is lost and
  // Edytuj loads it again. The first argument sets 4, which decides whether the form speaks of a
  // wholesale discount or a wholesale margin; the second sets 61, which enables the category
  // button.
  void Ustawienia(bool odCenyZak, bool kategorie) {
    for (int nr : {1, 2, 3}) wykazy->GetParam(nr, true)->SetAsInteger(0);
    wykazy->GetParam(4, true)->SetAsInteger(odCenyZak ? 1 : 0);
    wykazy->GetParam(61, true)->SetAsInteger(kategorie ? 1 : 0);
    a.reset();
    a = MakeDataModule<TDmTRVAsortyment>(nullptr, wykazy.get());
  }
  bool Edytuj(int asId, std::function<void(TFmTRVFormularzAsortymentu*)> krok) {
    // A negative id skips the loading, and a freshly made module then stands for a new assortment.
    if (asId >= 0) a->Wczytaj(asId);
    NaOknie<TFmTRVFormularzAsortymentu>(script, krok);
    return a->Edytuj();
  }
  // The category window's turn: marks katId and confirms.
  void Kategoria(int katId) {
    NaNastepnymOknie<TFmTRVWykazKategorii>(script, [katId](auto* w) {
      w->Zaznaczone->Add(-1, katId);
      w->SetModalResult(mrOk);
    });
  }
  // Asks the editor for the text it displays, so the tests see its formatting, such as 30,00, and
  // an empty text for zero.
  static std::string Tekst(TMEditor* e) {
    AnsiString t;
    e->DoGetText(0, 0, t);
    return t;
  }
  TDataModulePtr<TDmTRVAsortyment> a;
};

TEST_F(FormularzAsortymentu, ANewAssortmentAndItsTitleAfterTheSave) {
  EXPECT_TRUE(Edytuj(-1, [this](TFmTRVFormularzAsortymentu* f) {
    EXPECT_EQ(f->GetCaption(), "Nowy asortyment");
    EXPECT_EQ(f->LblRodzic->GetCaption(), "To będzie jeden z głównych asortymentów.");
    EXPECT_FALSE(f->EdRodzic->GetVisible());
    EXPECT_EQ(f->LblHurtRabat->GetCaption(), "Domyślny rabat hurtowy:");
    EXPECT_EQ(Tekst(f->MEdMarza), "");  // zero shows nothing
    f->AktywujKontrolke(f->EdNazwa);
    f->EdNazwa->SetText("Słodycze");
    PressKey(f->EdNazwa, VK_TAB);
    // Typed as a person does: the editor's text replaced, then Tab.
    f->AktywujKontrolke(f->MEdMarza);
    // Messages left over from the change of focus are handled before the keys arrive.
    Application->ProcessMessages();
    // Backspace and Delete four times each clear up to four characters on either side of the
    // caret, so its position in the editor does not matter.
    for (int i = 0; i < 4; ++i) PressKey(f, VK_BACK);
    for (int i = 0; i < 4; ++i) PressKey(f, VK_DELETE);
    TypeText(f, "30");
    PressKey(f, VK_TAB);
    // The editor works in percent and the database in fractions: 30 is shown as 30,00 and stored
    // as 0.3.
    EXPECT_EQ(Tekst(f->MEdMarza), "30,00");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // The id exists once the save has given the new row one, so it is read after the form has
  // closed.
  const std::string id = std::to_string(a->GetId());
  EXPECT_EQ(Jedno("select Nazwa || '|' || Marza from Asort where AsId = " + id), "Słodycze|0.3");
  Edytuj(a->GetId(), [&](TFmTRVFormularzAsortymentu* f) {
    EXPECT_EQ(f->GetCaption(), "Asortyment [" + id + "]");
    EXPECT_EQ(f->LblRodzic->GetCaption(), "To jest jeden z głównych asortymentów.");
    EXPECT_EQ(Tekst(f->MEdMarza), "30,00");
  });
}

TEST_F(FormularzAsortymentu, ModifiersAreWrittenOnlyWhenChanged) {
  Ustawienia(true, true);
  EXPECT_TRUE(Edytuj(2, [this](TFmTRVFormularzAsortymentu* f) {
    EXPECT_EQ(f->LblHurtRabat->GetCaption(), "Domyślna marża hurtowa:");
    EXPECT_EQ(f->LblNocNarzut->GetCaption(), "Domyślna marża nocna:");
    EXPECT_EQ(f->LblRodzic->GetCaption(), "W asortymencie:");
    EXPECT_EQ(f->EdRodzic->GetText(), "Napoje");
    CheckWindow(f, "FmTRVFormularzAsortymentu");
    // The margin stored as a markup stays untouched when its text is accepted unchanged.
    AnsiString tekst;
    // Takes the text the editor shows now and hands the same text back as accepted, which must not
    // count as a change.
    f->GetTekstKontrolki(tekst, f->MEdMarza, false);
    f->MEdMarza->OnAcceptText(f->MEdMarza, 0, 0, tekst, -1);
    // A cleared editor writes 0.
    f->MEdNocNarzut->OnAcceptText(f->MEdNocNarzut, 0, 0, "", -1);
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  }));
  // Marza and OpcjaMarzy are as seeded, while NocNarzut went from 0.05 to 0.
  EXPECT_EQ(Jedno("select Marza || '|' || OpcjaMarzy || '|' || NocNarzut from Asort where AsId = 2"), "0.2|1|0.0");
}

TEST_F(FormularzAsortymentu, TheCategoryAssignmentReachesTheDatabaseOnlyWithOk) {
  Edytuj(2, [this](TFmTRVFormularzAsortymentu* f) {
    Kategoria(6);
    // Answers the message that the new assignment still waits for the form to be confirmed.
    script.AnswerBox(IDOK);
    PressKey(f, 'K', {ssCtrl});
    ASSERT_EQ(script.boxes.size(), 1u);
    EXPECT_EQ(script.boxes[0].Caption, "Zmiany jeszcze nie zatwierdzone");
    EXPECT_EQ(Jedno("select Sciezka from Zasob where Tabela = 1051 and Id = 2"), "Y4");
  });
  // The step ended without F2, so the choice of category 6 was dropped with the form.
  EXPECT_EQ(Jedno("select Sciezka from Zasob where Tabela = 1051 and Id = 2"), "Y4");
  script.boxes.clear();
  Edytuj(2, [this](TFmTRVFormularzAsortymentu* f) {
    Kategoria(6);
    script.AnswerBox(IDOK);
    f->SbPrzydzialKategorii->Click();
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  // An assignment can take more than one Zasob row, so the rows are joined before looking for Y6.
  EXPECT_NE(Jedno("select group_concat(Sciezka, ';') from Zasob where Tabela = 1051 and Id = 2").find("Y6"),
            std::string::npos);
}

TEST_F(FormularzAsortymentu, WithoutTheRightTheCategoriesAreOnlyShown) {
  // There are two ways to lose the editing: case 0 lacks right 7, while case 1 has the right but
  // the central control flag ZarzTowK is on.
  for (int przypadek = 0; przypadek < 2; ++przypadek) {
    SCOPED_TRACE(przypadek);
    script.boxes.clear();
    if (przypadek == 0) {
      Prawa({});
    } else {
      Prawa({7});
      wykazy->KontrolaCentralna->ZarzTowK = true;
    }
    Edytuj(2, [this](TFmTRVFormularzAsortymentu* f) {
      for (TControl* c : std::initializer_list<TControl*>{f->EdNazwa, f->EdRodzic, f->MEdMarza, f->MEdHurtRabat,
                                                          f->MEdNocNarzut})
        EXPECT_FALSE(c->GetEnabled()) << c->GetName();
      EXPECT_EQ(f->MEdMarza->GetFont()->GetColor(), clGrayText);
      PressKey(f, 'K', {ssCtrl});  // nothing
      EXPECT_TRUE(script.boxes.empty());
      // Unlike Ctrl+K, the button still opens the category window. Category 6 is marked and
      // confirmed there, and the choice must be ignored.
      Kategoria(6);
      script.AnswerBox(IDOK);
      f->SbPrzydzialKategorii->Click();
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_THAT(
          script.boxes[0],
          Komunikat(
              "Brak uprawnień",
              "Nie modyfikowano przydziału kategorii do asortymentu.\r\nLista kategorii była wyświetlona tylko do "
              "wglądu."));
      TVelSetOfIntegers k;
      a->GetPrzydzialKategorii()->PobierzKategorie(&k);
      // Still one category, so 6 was not added to the seeded one.
      EXPECT_EQ(k.GetCount(), 1);
    });
  }
  // With the flag off again and right 7 kept from case 1, setting 61 alone can disable the button
  // below.
  wykazy->KontrolaCentralna->ZarzTowK = false;
  // Setting 61 off: the button is disabled and Ctrl+K does nothing.
  Ustawienia(false, false);
  script.boxes.clear();
  Edytuj(2, [this](TFmTRVFormularzAsortymentu* f) {
    EXPECT_FALSE(f->SbPrzydzialKategorii->GetEnabled());
    EXPECT_FALSE(f->LblPrzydzialKategorii->GetEnabled());
    PressKey(f, 'K', {ssCtrl});
    EXPECT_TRUE(script.boxes.empty());
  });
}

TEST_F(FormularzAsortymentu, ThePlainWindowPicksSeveralAndAsksBeforeDeleting) {
  // The list is declared before both windows that use it, so it is destroyed after them.
  auto lista = MakeDataModule<TDmTRVListaAsortymentow>(nullptr, wykazy.get(), false);
  // Mode 3 opens the window for picking several, and mode 0 below is the plain one; the titles
  // tell them apart.
  std::unique_ptr<TFmTRVWykazElementow> okno(lista->UtworzWykaz(3));
  auto* w = dynamic_cast<TFmTRVWykazAsortymentow*>(okno.get());
  ASSERT_NE(w, nullptr);
  w->Inicjuj(true);
  EXPECT_EQ(w->GetCaption(), "Wybierz asortymenty / znaleziono: 3");
  std::unique_ptr<TFmTRVWykazElementow> okno0(new TFmTRVWykazAsortymentow(nullptr, 0, lista.get()));
  okno0->Inicjuj(true);
  EXPECT_EQ(okno0->GetCaption(), "Asortymenty / znaleziono: 3");
  // The step is queued for ShowModal below. Capturing by reference works because the locals
  // outlive that call.
  script.OnModal([&](TCustomForm*) {
    ASSERT_TRUE(lista->Znajdz(3, -1));
    const int pozycja = lista->GetIndeks();
    script.AnswerBox(IDNO);
    PressKey(okno0.get(), VK_DELETE);
    // After No the cursor must stay on the same row and the same assortment.
    EXPECT_EQ(lista->GetIndeks(), pozycja);
    EXPECT_EQ(lista->GetId(), 3);
    CheckWindow(okno0.get(), "FmTRVWykazAsortymentow");
    okno0->SetModalResult(mrCancel);
  });
  okno0->ShowModal();
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Asortymenty", "Czy na pewno chcesz usunąć ten asortyment ?"));
  EXPECT_EQ(Jedno("select count(*) from Asort"), "3");
  // The window was made while the right was held, so this shows that the right is looked up at the
  // moment of asking.
  Prawa({});
  EXPECT_FALSE(w->CzyMoznaDodac());
  EXPECT_FALSE(w->CzyMoznaUsunac());
}

}  // namespace
