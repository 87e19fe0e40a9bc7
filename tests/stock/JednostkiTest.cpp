// Units of measure on a database built from schema/: the precision's codes,
// the saves with the name check, the delete, the list's display of the
// precision, and the form and window driven through their buttons.
#include "context/Utrvkcen.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "goods/Dtrvtow.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvlijm.h"
#include "stock/Ftrvfmjm.h"
#include "stock/Ftrvwyjm.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknoWykazu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>

using namespace trvtest;

namespace {

// Runs the unit element, its list, form and window over one test database and compares what they
// show with what lands in JM and RejestrZmian. SetUp builds a list module and an element module on
// the shared wykazy; the tests seed rows by SQL, then drive the modules directly or press keys in
// a window. A form opens from inside a key press or Edytuj, so its handler and the answers to its
// boxes are queued in script beforehand. Checks of stored rows use fresh queries and not the
// modules' own copies.
class Jednostki : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    // The base fixture has to run first, because both modules are built on its wykazy.
    lista = MakeDataModule<TDmTRVListaJednostek>(nullptr, wykazy.get(), false);
    j = MakeDataModule<TDmTRVJednostka>(nullptr, wykazy.get());
  }
  void TearDown() override {
    // Both modules were built on wykazy.get(), so they go before the base fixture is torn down.
    j.reset();
    lista.reset();
    StockUiTest::TearDown();
  }
  // Moves the list to the unit and returns the field's display text, not its stored value: a
  // stored -2 comes back as "0.250". A missing id is recorded with EXPECT, since ASSERT cannot be
  // used in a method that returns a value.
  std::string Pokazana(int jmId) {
    EXPECT_TRUE(lista->Znajdz(jmId, -1));
    return lista->Query->FieldByName("Precyzja")->GetDisplayText();
  }
  std::unique_ptr<TFmTRVWykazJednostek> Okno(std::uint8_t tryb) { return OtworzWykaz<TFmTRVWykazJednostek>(lista.get(), tryb); }
  void Pokaz(TFmTRVWykazJednostek* okno, const std::function<void(TFmTRVWykazJednostek*)>& krok) { PokazWykaz(script, okno, krok); }
  // Queues the handler and returns at once. The step is captured by copy because it runs later,
  // when the form opens, after this parameter is gone.
  void Formularz(const std::function<void(TFmTRVFormularzJednostki*)>& krok) {
    NaNastepnymOknie<TFmTRVFormularzJednostki>(script, [krok](auto* formularz) {
      krok(formularz);
    });
  }
  TDataModulePtr<TDmTRVListaJednostek> lista;
  TDataModulePtr<TDmTRVJednostka> j;
};

// Stored precision: places, kind, the list's step, and what a save stores.
TEST_F(Jednostki, PrecisionCodesAndTheirSteps) {
  // The columns are the stored code, the places, the kind, the displayed step and the code after
  // an unchanged save. Negative codes are fractions: -2 reads as 2 places, kind 2, step 0.250.
  // Codes out of range are brought in when read and saved that way, 7 as 3 and -5 as 0, while NULL
  // reads as 0 but stays NULL.
  const struct {
    const char* zapisana;
    int miejsca, rodzaj;
    const char* krok;
    const char* poZapisie;
  } przypadki[] = {{"-2", 2, 2, "0.250", "-2"}, {"-1", 1, 1, "0.500", "-1"}, {"0", 0, 0, "1.000", "0"},
                   {"1", 1, 0, "0.100", "1"},   {"2", 2, 0, "0.010", "2"},   {"3", 3, 0, "0.001", "3"},
                   {"NULL", 0, 0, "1.000", "NULL"}, {"7", 3, 0, "0.001", "3"}, {"-5", 0, 0, "1.000", "0"}};
  int id = 0;
  for (const auto& p : przypadki) {
    // Ids follow the position in the table, so the second loop finds its rows by counting again;
    // id 2 is the row with -1, which the end of the test uses.
    ++id;
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (" + std::to_string(id) + ", 'j" +
                  std::to_string(id) + "', " + p.zapisana + ")");
  }
  // The rows went in by SQL behind the list, which shows them only after a refresh.
  lista->Odswiez();
  id = 0;
  for (const auto& p : przypadki) {
    ++id;
    SCOPED_TRACE(p.zapisana);
    // Compared before Zapisz, so the step for 7 or -5 comes from the odd stored code and not from
    // the corrected one.
    EXPECT_EQ(Pokazana(id), p.krok);
    j->Wczytaj(id);
    EXPECT_EQ(j->GetPrecyzja(), p.miejsca);
    EXPECT_EQ(j->GetRodzajSprzedazy(), p.rodzaj);
    j->Zapisz();
    // The coalesce turns an SQL NULL into the text 'NULL', which keeps a precision left empty
    // apart from one saved as 0.
    EXPECT_EQ(trvtest::Jedno(*baza, "select coalesce(cast(Precyzja as text), 'NULL') from JM where JMId = " +
                                        std::to_string(id)),
              p.poZapisie);
  }
  // The kind of halves stays when places change; the places of halves stay
  // when the kind changes.
  j->Wczytaj(2);
  // The element holds -1, and asking for 3 places leaves it there. Kind 0 then gives 1, the same
  // single place as a plain decimal, and kind 2 gives -2. Each step works on the field the one
  // before left, with no save between.
  j->UstawPrecyzje(3);
  EXPECT_EQ(j->Query->FieldByName("Precyzja")->GetAsInteger(), -1);
  j->UstawRodzajSprzedazy(0);
  EXPECT_EQ(j->Query->FieldByName("Precyzja")->GetAsInteger(), 1);
  j->UstawRodzajSprzedazy(2);
  EXPECT_EQ(j->Query->FieldByName("Precyzja")->GetAsInteger(), -2);
}

// One element goes through its whole life here: a new row logged under 141, a change logged under
// 143, then two refused saves.
TEST_F(Jednostki, SavesCheckTheNameAndLogTheChange) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
  j->UstawNazwe("  kg ");
  j->UstawPrecyzje(3);
  // Nothing was loaded into the element, so this save inserts a row and returns its new id.
  const int id = j->Zapisz();
  EXPECT_EQ(Tekst("select Nazwa from JM where JMId = " + std::to_string(id)), "kg");
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 141 and Tabela = 10"), "'kg'/3");
  EXPECT_EQ(OpisZmianyJednostki("kg", 3), "'kg'/3");
  j->UstawPrecyzje(2);
  // No Wczytaj is needed between the saves: after the insert the element stays on its row, so this
  // one is logged as a change.
  j->Zapisz();
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 143 and Tabela = 10"), "'kg'/2");
  // Blanks alone give 2837. "SZT" gives 2838 because it meets the seeded 'szt' with letter case
  // ignored.
  const struct {
    const char* nazwa;
    int kod;
  } bledy[] = {{"   ", 2837}, {"SZT", 2838}};
  for (const auto& b : bledy) {
    j->UstawNazwe(b.nazwa);
    try {
      j->Zapisz();
      // Reached only if the save went through; FAIL then leaves the test body.
      FAIL() << b.nazwa;
    } catch (const ETRVWDError& e) {
      EXPECT_EQ(e.GetKod(), b.kod);
    }
  }
  // Neither the good saves nor the refused ones may leave a transaction open.
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// Delete through the window: asked first; a unit that goods use stays.
TEST_F(Jednostki, DeleteAsksAndRefusesUnitsInUse) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0), (2, 'kg', 3)");
  // The goods item is inactive and still keeps its unit from being deleted.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, JMId, Aktywny) values (1, 'Mąka', 1, 0)");
  auto okno = Okno(0);
  EXPECT_EQ(okno->GetCaption(), "Jednostki miary / znaleziono: 2");
  Pokaz(okno.get(), [this](TFmTRVWykazJednostek* o) {
    ASSERT_TRUE(lista->Znajdz(1, -1));
    o->UstawStan();
    // The question is answered with Yes, so the refusal read by Blad comes from the delete itself
    // and not from a declined question.
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(Blad(),
              "Jednostka miary jest używana | Nie można usunąć jednostki miary, która jest używana dla "
              "któregokolwiek towaru lub kodu");
    ASSERT_TRUE(lista->Znajdz(2, -1));
    UsunKlawiszemDel(script, o, {IDNO});
    EXPECT_EQ(Liczba("select count(*) from JM"), 2);
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(o->GetCaption(), "Jednostki miary / znaleziono: 1");
  });
  EXPECT_EQ(Liczba("select count(*) from JM where JMId = 2"), 0);
  // Tekst gives "<brak>" when there is no row, so an empty text means the delete was logged, with
  // no description.
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 142 and Tabela = 10 and Id = 2"), "");
  // One question for each of the three presses of Del; the refusal adds no fourth box.
  ASSERT_EQ(script.boxes.size(), 3u);
  EXPECT_THAT(script.boxes[0], Komunikat("Jednostki miary", "Czy na pewno chcesz usunąć tą jednostkę miary ?", IDNO));
}

// The form: the name and the precision picked as a step, stored together.
TEST_F(Jednostki, TheFormStoresThePickedStep) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (4, 'opakowanie zbiorcze', -2)");
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazJednostek* o) {
    Formularz([this](TFmTRVFormularzJednostki* f) {
      EXPECT_EQ(f->GetCaption(), "Nowa jednostka miary");
      // The index in the box is the stored code plus two wherever this test checks both: -2 sits
      // at 0, 1 at 3 and 2 at 4.
      EXPECT_EQ(f->CbPrecyzja->GetItemIndex(), 2);
      f->EdNazwa->SetText("litr");
      f->CbPrecyzja->SetItemIndex(4);
      // The answer is queued before F2, because the box comes up while the key is being handled.
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    });
    PressKey(o, VK_INSERT);
    CheckWindow(o, "FmTRVWykazJednostek");
    // Quarters to "0.1".
    ASSERT_TRUE(lista->Znajdz(4, -1));
    Formularz([this](TFmTRVFormularzJednostki* f) {
      EXPECT_EQ(f->GetCaption(), "Jednostka miary [4]");
      EXPECT_EQ(f->CbPrecyzja->GetItemIndex(), 0);
      EXPECT_EQ(f->CbPrecyzja->GetTRVText(), "1, sprzedaż na ćwiartki");
      CheckWindow(f, "FmTRVFormularzJednostki");
      // Index 3 stores 1, so the unit leaves quarters for tenths.
      f->CbPrecyzja->SetItemIndex(3);
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
    });
    PressKey(o, VK_F7);
  });
  EXPECT_EQ(Liczba("select Precyzja from JM where Nazwa = 'litr'"), 2);
  EXPECT_EQ(Liczba("select Precyzja from JM where JMId = 4"), 1);
}

// While the head office manages goods, units are only viewed.
TEST_F(Jednostki, TheHeadOfficeManagingGoodsLocksUnits) {
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt', 0)");
  // Editing needs both conditions, right 1 held and ZarzTowK off; the second and third rows each
  // break one of them.
  const struct {
    bool zarzTowK;
    std::vector<int> prawa;
    bool edycja;
  } przypadki[] = {{false, {1, 60}, true}, {true, {1, 60}, false}, {false, {60}, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.zarzTowK) + " " + std::to_string(p.prawa.size()));
    ASSERT_NE(wykazy->KontrolaCentralna, nullptr);
    // Set before the window and the form are opened, so both are built under the case's setting
    // and rights.
    wykazy->KontrolaCentralna->ZarzTowK = p.zarzTowK;
    Prawa(p.prawa);
    auto okno = Okno(0);
    Pokaz(okno.get(), [&](TFmTRVWykazJednostek* o) {
      ASSERT_TRUE(lista->Znajdz(1, -1));
      o->UstawStan();
      EXPECT_EQ(o->CzyMoznaDodac(), p.edycja);
      EXPECT_EQ(o->CzyMoznaUsunac(), p.edycja);
      EXPECT_EQ(o->StatBar->ButtonByName("Del")->GetEnabled(), p.edycja);
    });
    j->Wczytaj(1);
    Formularz([&](TFmTRVFormularzJednostki* f) {
      EXPECT_EQ(f->EdNazwa->GetEnabled(), p.edycja);
      EXPECT_EQ(f->CbPrecyzja->GetEnabled(), p.edycja);
      // The form is left with Esc, so Edytuj below returns false even in the case where editing is
      // allowed.
      PressKey(f, VK_ESCAPE);
    });
    EXPECT_FALSE(j->Edytuj());
  }
}

}  // namespace

namespace {

// The goods record looks its unit up through the element installed here.
TEST_F(Jednostki, GoodsRecordReadsItsUnit) {
  ZainstalujJednostkiTowarow();
  struct Sprzatanie {
    // The destructor takes the installed factory away however the test body is left, so later
    // tests do not look units up through it.
    ~Sprzatanie() { UstawFabrykeJednostek(nullptr); }
  } sprzatanie;
  baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (41, 'kg', 3), (42, 'opak.', 0)");
  // Goods 12 names unit 99, which has no row in JM; its name then reads "<błąd odczytu>" and its
  // precision 3.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, JMId) values (10, 'Ser gouda', '2812345', 41),"
                " (11, 'Pierogi ruskie', '2812346', 42), (12, 'Chleb wiejski', '2812347', 99)");
  TDataModulePtr<TDmTRVTowar> t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
  struct Przypadek {
    int towId;
    const char* nazwa;
    int precyzja;
  };
  for (const auto& p : {Przypadek{10, "kg", 3}, Przypadek{11, "opak.", 0}, Przypadek{12, "<błąd odczytu>", 3}}) {
    t->Wczytaj(p.towId);
    AnsiString nazwa;
    t->GetNazweJM(nazwa);
    EXPECT_EQ(nazwa, p.nazwa) << p.towId;
    EXPECT_EQ(t->GetPrecyzjeJM(), p.precyzja) << p.towId;
  }
}

}  // namespace
