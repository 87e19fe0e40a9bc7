// The shop filter by parameter values on a database built from schema/: the
// tree driven through its check boxes, keys and mouse, the active filter, its
// index and description, the stored choice per host and database, and the
// contractor list window that filters its shops with it.
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvfikp.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/SklepyUiTest.h"
#include "tests/support/DrzewkoPodPrzyciskiem.h"
#include "tests/support/IdyListy.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaOknieDoEsc.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Rows of the whole tree: 0 Region, 1-5 its values, 6 size, 7-8 its values,
// 9 Format, 10 Market, 11 the parameter without values.
class FiltrKthParam : public SklepyUiTest {
protected:
  // The base goes first, because wykazy, which the filter is built on, comes from it.
  void SetUp() override {
    SklepyUiTest::SetUp();
    filtr = std::make_unique<TFmTRVFiltrKthParam>(nullptr, wykazy.get(), 0);
  }
  // The filter holds the pointer it got from wykazy, so it goes before the base takes its state
  // down.
  void TearDown() override {
    filtr.reset();
    SklepyUiTest::TearDown();
  }
  // Shows the filter under an opener at (500, 100, 22 x 21) with the person's turn.
  bool Pokaz(std::function<void(TFmTRVFiltrKthParam*)> krok) {
    // The person's turn is handed to the script before Pokaz is called, since Pokaz returns only
    // when the dialog has closed. The numbers fit the opener: 121 is its bottom edge (100 + 21),
    // and 300 + 222 gives its right edge (500 + 22).
    NaOknieDoEsc<TFmTRVFiltrKthParam>(script, krok);
    return filtr->Pokaz(300, 121, 222, Bounds(500, 100, 22, 21));
  }
  // The index as text, one "value id>parameter id" per entry in the index's own order: "11>1,22>2"
  // is value 11 of parameter 1 and value 22 of parameter 2. An empty index gives "".
  std::string Indeks() {
    TVelIntegerIndex indeks(100);
    filtr->PobierzIndeksFiltru(&indeks);
    std::string w;
    for (int i = 0; i < indeks.GetCount(); ++i)
      w += (i ? "," : "") + std::to_string(indeks.GetKeys(i)) + ">" + std::to_string(indeks.GetPointers(i));
    return w;
  }
  // The flag is folded into the text, so one comparison checks both the description and whether
  // the filter counts as active.
  std::string Opis() {
    bool aktywny = false;
    const std::string opis = filtr->OpisFiltru(aktywny);
    return opis + (aktywny ? " [aktywny]" : "");
  }
  // Asks the grid's own text handler. The row is counted among the rows now visible, so the same
  // value has another number once a branch above it is collapsed.
  std::string Tekst(TFmTRVFiltrKthParam* d, int wiersz) {
    AnsiString t;
    d->GrTree->OnGetText(d->GrTree, 0, wiersz, t);
    return t;
  }
  // The host "Wykazy\Test" under this database's connection name.
  std::string Klucz(TTRVBazaDanych* b = nullptr) {
    // Escaping keeps a name containing backslashes from splitting into nested keys. Without an
    // argument the key is that of the fixture's database.
    return "SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Test\\FiltrSklepy\\" +
           TRegistry::EscapeKeyName((b ? b : baza.get())->GetNazwaPolaczenia());
  }
  std::unique_ptr<TFmTRVFiltrKthParam> filtr;
};

TEST_F(FiltrKthParam, TheFirstShowingTicksEverythingAndFiltersNothing) {
  EXPECT_TRUE(Pokaz([this](TFmTRVFiltrKthParam* d) {
    EXPECT_EQ(d->GetCaption(), "Filtr sklepów");
    EXPECT_EQ(d->GrTree->GetRows(), 12);
    // Five regions, two sizes and the single Market value; the parameter without values adds
    // nothing.
    EXPECT_EQ(d->Zaznaczone.GetCount(), 8);
    EXPECT_EQ(Tekst(d, 0), "Region (wszystkie)");
    EXPECT_EQ(Tekst(d, 3), "Wschód");
    EXPECT_EQ(Tekst(d, 11), "Strefa dostaw (wszystkie)");
    EXPECT_EQ(CheckWindow(d, "FiltrKthParam"), WindowPngPath("FiltrKthParam"));
    PressKey(d, VK_F2);
  }));
  // A full choice is stored as an empty set, not as the eight ids.
  EXPECT_EQ(filtr->Filtr.GetCount(), 0);
  EXPECT_EQ(Opis(), "<bez filtrowania>");
  EXPECT_EQ(Indeks(), "");
}

TEST_F(FiltrKthParam, TwoOfFiveValuesFilterByTheirParameter) {
  EXPECT_TRUE(Pokaz([this](TFmTRVFiltrKthParam* d) {
    // Toggling a fully ticked parameter unticks its values, 5 to 0. The two toggles after it then
    // tick values 11 and 13 alone.
    Przelacz(d, 0);
    EXPECT_EQ(Tekst(d, 0), "Region (0 z 5)");
    Przelacz(d, 1);
    Przelacz(d, 3);
    EXPECT_EQ(Tekst(d, 0), "Region (2 z 5)");
    bool z = false, dost = false, czesc = false;
    d->GrTree->OnGetCheckStateEx(d->GrTree, 0, 0, z, dost, czesc);
    EXPECT_TRUE(z && dost && czesc);
    // The parameter without values also reports czesc as true, so that flag alone does not mean
    // that some values are ticked; the other two tell the cases apart.
    d->GrTree->OnGetCheckStateEx(d->GrTree, 0, 11, z, dost, czesc);
    EXPECT_TRUE(!z && !dost && czesc);
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(Indeks(), "11>1,13>1");
  EXPECT_EQ(Opis(), "Północ, Wschód [aktywny]");
  // The next showing ticks the filter's values only.
  Pokaz([](TFmTRVFiltrKthParam* d) { EXPECT_EQ(d->Zaznaczone.GetCount(), 5); });
  // The five ticks were the two regions plus the full sets of the parameters that do not filter:
  // two sizes and Market. That turn pressed no F2, so the filter stays as it was.
  EXPECT_EQ(Indeks(), "11>1,13>1");
}

// Ids go straight into Filtr, so text and index are worked out from it without showing the dialog.
// Two of the five regions are still listed by name, three become "3/5", and parameters are parted
// by a semicolon. A parameter with its whole set chosen, such as all five regions or 31 alone,
// does not filter.
TEST_F(FiltrKthParam, DescriptionAndIndexTableOfCases) {
  const struct {
    std::vector<int> filtr;
    const char* opis;
    const char* indeks;
  } przypadki[] = {
      {{}, "<bez filtrowania>", ""},
      {{12}, "Południe [aktywny]", "12>1"},
      {{11, 12, 13}, "Region: 3/5 [aktywny]", "11>1,12>1,13>1"},
      {{11, 12, 13, 14, 15}, "<bez filtrowania>", ""},
      {{11, 22}, "Północ; Mały [aktywny]", "11>1,22>2"},
      {{31}, "<bez filtrowania>", ""},
  };
  for (const auto& p : przypadki) {
    // One filter object serves the whole table, so the ids of the previous case have to go first.
    filtr->Filtr.Clear();
    for (int id : p.filtr) filtr->Filtr.Add(id);
    EXPECT_EQ(Opis(), p.opis);
    EXPECT_EQ(Indeks(), p.indeks);
  }
}

TEST_F(FiltrKthParam, ASingleValueParameterIsTickedInFullAndNeverFilters) {
  filtr->Filtr.Add(11);
  EXPECT_TRUE(Pokaz([](TFmTRVFiltrKthParam* d) {
    // Only 11 is in the filter, yet 31 is ticked, because a parameter with no value in the filter
    // is shown with its full set.
    EXPECT_TRUE(d->Zaznaczone.Contains(31));
    // Unticked, Market stays out of the filter.
    Przelacz(d, 10);
    EXPECT_FALSE(d->Zaznaczone.Contains(31));
    Przelacz(d, 10);
    PressKey(d, VK_F2);
  }));
  // Market and both sizes were ticked in full at F2, so only the region reaches the index.
  EXPECT_EQ(Indeks(), "11>1");
}

TEST_F(FiltrKthParam, NoValueOfAParameterIsRefusedWithTheWarning) {
  // Zwiniete holds parameter ids. With parameter 2 collapsed before the showing, its two value
  // rows are hidden: 12 - 2 = 10.
  filtr->Zwiniete.Add(2);
  EXPECT_FALSE(Pokaz([this](TFmTRVFiltrKthParam* d) {
    EXPECT_EQ(d->GrTree->GetRows(), 10);
    Przelacz(d, 6);
    EXPECT_EQ(Tekst(d, 6), "Wielkość sklepu (0 z 2)");
    // The answer and the next turn are both queued before F2 is pressed, because the warning opens
    // while that key is still being handled.
    script.AnswerBox(IDOK);
    // The dialog stays: the next turn sees the parameter expanded and selected.
    script.OnModal([this](TCustomForm* f) {
      auto* d = static_cast<TFmTRVFiltrKthParam*>(f);
      EXPECT_EQ(d->GetModalResult(), mrNone);
      ASSERT_EQ(script.boxes.size(), 1u);
      EXPECT_THAT(script.boxes[0], Komunikat("Wybór wartości parametrów",
                                             "Nie wybrano ani jednej wartości parametru Wielkość sklepu.\t\n"));
      EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
      // The refusal opened the collapsed parameter again, which brings back its two rows.
      EXPECT_EQ(d->GrTree->GetRows(), 12);
      EXPECT_EQ(d->GrTree->GetSelRow(), 6);
      PressKey(d, VK_ESCAPE);
    });
    PressKey(d, VK_F2);
  }));
  EXPECT_EQ(filtr->Filtr.GetCount(), 0);
}

TEST_F(FiltrKthParam, CollapsingKeepsTheSelectedValue) {
  Pokaz([this](TFmTRVFiltrKthParam* d) {
    d->GrTree->SetSelRow(8);
    // Closing Region removes five rows above the selection: 12 becomes 7 and selected row 8
    // becomes 3, still the same value.
    d->GrTree->ExpandOrCollapseTreeBranch(0, false);
    EXPECT_EQ(d->GrTree->GetRows(), 7);
    EXPECT_EQ(d->GrTree->GetSelRow(), 3);
    EXPECT_EQ(Tekst(d, 3), "Mały");
    // Its own parameter collapsed: the parameter's row.
    d->GrTree->ExpandOrCollapseTreeBranch(1, false);
    EXPECT_EQ(d->GrTree->GetSelRow(), 1);
    // -1 stands for all branches at once: opened they give 12 rows, closed only the four
    // parameters remain.
    d->GrTree->ExpandOrCollapseTreeBranch(-1, true);
    EXPECT_EQ(d->GrTree->GetRows(), 12);
    d->GrTree->ExpandOrCollapseTreeBranch(-1, false);
    EXPECT_EQ(d->GrTree->GetRows(), 4);
    EXPECT_EQ(d->LiczbaWierszy(), 4);
  });
  // The collapsed branches stay with the object.
  Pokaz([](TFmTRVFiltrKthParam* d) { EXPECT_EQ(d->GrTree->GetRows(), 4); });
}

TEST_F(FiltrKthParam, PressingAndReleasingOverTheOpenerApplies) {
  EXPECT_TRUE(Pokaz([](TFmTRVFiltrKthParam* d) {
    Przelacz(d, 0);
    Przelacz(d, 2);
    KliknijNaOtwierajacym(d);
  }));
  EXPECT_EQ(Indeks(), "12>1");
  // A press elsewhere and a release over it do nothing.
  Pokaz([](TFmTRVFiltrKthParam* d) {
    WcisnijObokPuscNaOtwierajacym(d);
    EXPECT_EQ(d->GetModalResult(), mrNone);
  });
  // The opener's rectangle given to Pokaz is held only for the showing.
  EXPECT_FALSE(filtr->ObszarPrzycisku.has_value());
}

TEST_F(FiltrKthParam, TheStoredFilterIsWrittenOnceAndShrinksToNothing) {
  filtr->Filtr.Add(11);
  filtr->Filtr.Add(13);
  filtr->ZapiszFiltr("Wykazy\\Test");
  {
    // The inner block closes this registry object before the filter is written again.
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz(), false));
    EXPECT_EQ(r.ReadInteger("KPWId_0"), 11);
    EXPECT_EQ(r.ReadInteger("KPWId_1"), 13);
    // A mark the next write would delete.
    r.WriteString("Znacznik", "jest");
  }
  // The filter has not changed, so this call must leave the key untouched; the surviving mark
  // proves that nothing was rewritten.
  filtr->ZapiszFiltr("Wykazy\\Test");
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz(), false));
    EXPECT_TRUE(r.ValueExists("Znacznik"));
  }
  filtr->Filtr.Clear();
  filtr->ZapiszFiltr("Wykazy\\Test");
  TRegistry r;
  // Opened without permission to create, so the key itself has outlived the emptied filter. Its
  // values are gone, the foreign mark included.
  ASSERT_TRUE(r.OpenKey(Klucz(), false));
  TStringList nazwy;
  r.GetValueNames(&nazwy);
  EXPECT_EQ(nazwy.GetCount(), 0);
}

TEST_F(FiltrKthParam, ReadingIgnoresWhatIsNoIdAndKeepsEachDatabasesOwn) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz(), true));
    r.WriteInteger("KPWId_0", 12);
    r.WriteInteger("KPWId_1", -14);
    r.WriteString("KPWId_2", "13");
    r.WriteInteger("Cokolwiek", 22);
    r.WriteInteger("KPWId_3", 999);
  }
  // Another database's connection with its own choice.
  const std::string innaSciezka = CreateTestDatabase(tmp.Path(), "inna.db");
  // The connection name differs from the fixture's, and with it the registry key, although the
  // host is the same.
  TTRVBazaDanych inna(4, "inna");
  inna.Polacz(innaSciezka, 3, "", "", false);
  inna.ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (1, 0, 'Region', 0)");
  inna.ExecSQL("insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values "
               "(11, 1, 0, 'Północ'), (15, 1, 1, 'Centrum')");
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz(&inna), true));
    r.WriteInteger("KPWId_0", 15);
  }
  TVelSetOfIntegers zapisane(100);
  // Three are taken: 12, 22 and 999. The value's name does not matter, but a negative number and a
  // text are passed over, even the text "13".
  EXPECT_EQ(filtr->WczytajZapisaneWartosci("Wykazy\\Test", &zapisane), 3);
  filtr->WczytajFiltr("Wykazy\\Test");
  // 999 was read but belongs to no value in this database, so it drops out when the filter is
  // loaded.
  EXPECT_EQ(Indeks(), "12>1,22>2");
  // The same host under the other connection reads its own.
  auto wykazyInnej = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &inna, nullptr);
  TFmTRVFiltrKthParam drugi(nullptr, wykazyInnej.get(), 0);
  drugi.WczytajFiltr("Wykazy\\Test");
  bool aktywny = false;
  EXPECT_EQ(drugi.OpisFiltru(aktywny), "Centrum");
}

// A connection name with key separators stays one key of its own; a key
// that cannot be written is told, not passed over.
TEST_F(FiltrKthParam, TheConnectionNameIsOneKeyAndAFailedWriteIsTold) {
  const std::string sciezka = CreateTestDatabase(tmp.Path(), "druga.db");
  TTRVBazaDanych druga(4, "Sklep\\Kasa 1/zapas");
  druga.Polacz(sciezka, 3, "", "", false);
  druga.ExecSQL("insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (1, 0, 'Region', 0)");
  druga.ExecSQL("insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values "
                "(11, 1, 0, 'Północ'), (15, 1, 1, 'Centrum')");
  auto wykazyDrugiej = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &druga, nullptr);
  TFmTRVFiltrKthParam drugi(nullptr, wykazyDrugiej.get(), 0);
  drugi.Filtr.Add(15);
  drugi.ZapiszFiltr("Wykazy\\Test");
  TRegistry r;
  // An unescaped name would have made a key "Sklep" with the rest of the name beneath it.
  EXPECT_FALSE(r.KeyExists("SOFTWARE\\QUILLON\\TRVWin\\Wykazy\\Test\\FiltrSklepy\\Sklep"));
  ASSERT_TRUE(r.OpenKey(Klucz(&druga), false));
  EXPECT_EQ(r.ReadInteger("KPWId_0"), 15);
  TVelSetOfIntegers zapisane(100);
  EXPECT_EQ(drugi.WczytajZapisaneWartosci("Wykazy\\Test", &zapisane), 1);

  // The user's settings folder cannot be made: a file stands in its way.
  const std::string plik = (tmp.Path() / "zajete").string();
  WriteFile(plik, "x");
  // Copied into a string, because the pointer from getenv may not survive the setenv below; the
  // last line of the test puts the value back.
  const std::string dawny = std::getenv("TRV_CONFIG_HOME");
  // The folder would have to lie beneath a regular file, so it cannot be created.
  setenv("TRV_CONFIG_HOME", (plik + "/config").c_str(), 1);
  filtr->Filtr.Add(13);
  try {
    filtr->ZapiszFiltr("Wykazy\\Test");
    // Records the failure without leaving the test, so the variable is still restored.
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.Message()).find("Nie można zapisać filtra sklepów"), std::string::npos) << e.Message();
  }
  setenv("TRV_CONFIG_HOME", dawny.c_str(), 1);
}

TEST_F(FiltrKthParam, ADamagedStoredIdIsPassedOverAndTheRestIsRead) {
  {
    TRegistry r;
    ASSERT_TRUE(r.OpenKey(Klucz(), true));
    r.WriteInteger("KPWId_0", 12);
    // Numbers easy to find in the file's text stand in for the damaged entries, so the test need
    // not know how the file lays out its values.
    r.WriteInteger("KPWId_1", 777001);
    r.WriteInteger("KPWId_2", 777002);
  }
  // The file mended by hand: a text and an overflow where ids were.
  const std::string plik = TRegistry::RootFile(HKEY_CURRENT_USER);
  std::string tekst;
  {
    std::ifstream we(plik);
    tekst.assign(std::istreambuf_iterator<char>(we), {});
  }
  for (const auto& [stare, nowe] : {std::pair<std::string, std::string>{"777001", "abc"}, {"777002", "99999999999"}}) {
    const size_t gdzie = tekst.find(stare);
    ASSERT_NE(gdzie, std::string::npos) << tekst;
    tekst.replace(gdzie, stare.size(), nowe);
  }
  // The temporary stream is closed at the end of this statement, so the text is on disk before it
  // is read back. 99999999999 is beyond a 32-bit integer.
  std::ofstream(plik) << tekst;
  TVelSetOfIntegers zapisane(100);
  EXPECT_EQ(filtr->WczytajZapisaneWartosci("Wykazy\\Test", &zapisane), 1);
  EXPECT_TRUE(zapisane.Contains(12));
}

// The contractor list window: the filter box only for shops alone, red
// while it filters, F10 opening the filter and the list narrowed by it.
TEST_F(FiltrKthParam, TheContractorListFiltersItsShops) {
  filtr.reset();
  // Declared ahead of the windows, so it is destroyed after them.
  auto lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
  {
    lista->UstawRodzaj(0);
    std::unique_ptr<TFmTRVWykazKontrahentow> okno(dynamic_cast<TFmTRVWykazKontrahentow*>(lista->UtworzWykaz(0)));
    okno->Inicjuj(true);
    EXPECT_FALSE(okno->SbFiltrParametry->GetVisible());
    EXPECT_EQ(okno->GetFiltrParametrow(), nullptr);
  }
  // The first window is already gone when the list switches to shops, for which the filter box is
  // shown.
  lista->UstawRodzaj(5);
  std::unique_ptr<TFmTRVWykazKontrahentow> okno(dynamic_cast<TFmTRVWykazKontrahentow*>(lista->UtworzWykaz(0)));
  okno->Inicjuj(true);
  ASSERT_TRUE(okno->SbFiltrParametry->GetVisible());
  EXPECT_EQ(okno->EdFiltrParametry->GetText(), "<bez filtrowania>");
  EXPECT_EQ(lista->GetIlosc(), 10);
  // Two nested turns: the outer one runs in the list window and queues the inner one before F10
  // opens the filter over it.
  script.OnModal([this, &okno, &lista](TCustomForm*) {
    script.OnModal([](TCustomForm* f) {
      auto* d = static_cast<TFmTRVFiltrKthParam*>(f);
      Przelacz(d, 0);
      Przelacz(d, 1);
      Przelacz(d, 3);
      PressKey(d, VK_F2);
    });
    okno->GrDane->SetFocus();
    PressKey(okno.get(), VK_F10);
    EXPECT_EQ(okno->EdFiltrParametry->GetText(), "Północ, Wschód");
    EXPECT_EQ(okno->EdFiltrParametry->GetFont()->GetColor(), clRed);
    std::vector<int> idy = IdyListy(lista.get());
    // Sorted because only the set of shops matters. A shop with either region passes: values of
    // one parameter widen the choice.
    std::sort(idy.begin(), idy.end());
    EXPECT_EQ(idy, (std::vector<int>{101, 103, 104}));
    EXPECT_EQ(CheckWindow(okno.get(), "WykazKontrahentowFiltrSklepow"), WindowPngPath("WykazKontrahentowFiltrSklepow"));
    okno->SetModalResult(mrCancel);
  });
  okno->ShowModal();
  // The settings are saved before the next window is made, so that its Inicjuj can find the
  // filter.
  okno->ZapiszUstawieniaWykazu();
  // The next window of shops starts with the stored filter.
  std::unique_ptr<TFmTRVWykazKontrahentow> nastepne(dynamic_cast<TFmTRVWykazKontrahentow*>(lista->UtworzWykaz(0)));
  nastepne->Inicjuj(true);
  EXPECT_EQ(nastepne->EdFiltrParametry->GetText(), "Północ, Wschód");
}

}  // namespace
