// Warehouses on a database built from schema/: the element's saves with the
// name check, the option row and the stock rows, the delete, the opening
// balances, the list's restrictions and filter, the find by name, and the
// window with its form driven through their buttons.
#include "contractors/Ftrvfntw.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "goods/windows/Dtrvlitw.h"
#include "tests/support/IdyListy.h"
#include "tests/support/KodBledu.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknoWykazu.h"
#include "tests/support/UsunKlawiszemDel.h"
#include "trvdb/Trvbuft.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvlimg.h"
#include "stock/Dtrvmag.h"
#include "stock/Ftrvfmmg.h"
#include "stock/Ftrvwymg.h"
#include "tests/stock/StockUiTest.h"
#include "vcl/core/DateUtils.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace trvtest;

namespace {

// Exercises warehouses from the single save up to the window and compares the results with Magazyn
// and the tables that hang on it: Istw, NumMag, Zasob, Kasa, Dok and RejestrZmian. The fixture
// keeps one list module; elements are built where a test needs them, so each save through Zapisz
// starts from what is stored. Windows and forms are modal: handlers and box answers are queued in
// script first, and the key press or call that opens the window uses them up. Several tests call
// the free functions for deleting, finding and opening balances directly, without a window.
class Magazyny : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    lista = MakeDataModule<TDmTRVListaMagazynow>(nullptr, wykazy.get(), false);
  }
  void TearDown() override {
    // The list was built on wykazy, so it is released before the base fixture goes.
    lista.reset();
    StockUiTest::TearDown();
  }
  std::unique_ptr<TFmTRVWykazMagazynow> Okno(std::uint8_t tryb) { return OtworzWykaz<TFmTRVWykazMagazynow>(lista.get(), tryb); }
  void Pokaz(TFmTRVWykazMagazynow* okno, const std::function<void(TFmTRVWykazMagazynow*)>& krok) { PokazWykaz(script, okno, krok); }
  // The person's turn at the next warehouse form.
  void Formularz(const std::function<void(TFmTRVFormularzMagazynu*)>& krok) {
    // The step is copied into the handler because it runs only when the form opens, after this
    // method has returned.
    NaNastepnymOknie<TFmTRVFormularzMagazynu>(script, [krok](auto* formularz) {
      krok(formularz);
    });
  }
  std::vector<int> Idy() { return IdyListy(lista.get()); }
  // Edits warehouse id (or a new one for -1) through the element's form.
  void Zapisz(int id, const std::string& nazwa, int cenySp = -1) {
    // A fresh element for each call carries nothing over from an earlier save, so the call tests
    // the stored state.
    auto m = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy.get());
    if (id >= 0) m->Wczytaj(id);
    m->UstawNazwe(nazwa);
    // The default -1 leaves the option as it was read, which differs from 0, a value that is set.
    if (cenySp >= 0) m->UstawCenySp(static_cast<std::uint8_t>(cenySp));
    m->Zapisz();
  }
  TDataModulePtr<TDmTRVListaMagazynow> lista;
};

// Through the window's "Ins" and the form's "OK": blank names refused, names
// stored trimmed, another warehouse's name refused in any letter case.
TEST_F(Magazyny, InsertThroughTheWindowChecksTheName) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Hurtownia')");
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazMagazynow* o) {
    Formularz([this](TFmTRVFormularzMagazynu* f) {
      EXPECT_EQ(f->GetCaption(), "Nowy magazyn");
      // The form is 70 high without the option box; with setting 4 on, another test finds it 84
      // high.
      EXPECT_EQ(f->GetClientHeight(), 70);
      EXPECT_FALSE(f->CbCenySp->GetVisible());
      f->EdNazwa->SetText("   ");
      script.AnswerBox(IDYES);
      // F2 brings up the question first, and the answer Yes lets the save run into the name check.
      PressKey(f, VK_F2);
      EXPECT_EQ(Blad(), "Brak nazwy magazynu | Nie można zapisać magazynu z pustą nazwą");
      // Equals 'Hurtownia' once the blanks are cut and letter case is ignored.
      f->EdNazwa->SetText(" HURTOWNIA ");
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
      EXPECT_EQ(Blad(), "Nazwa magazynu wykorzystana | Już jest w bazie magazyn o tej nazwie");
      // After two refusals the form is still open with no result, so the name can be corrected in
      // place.
      EXPECT_EQ(f->GetModalResult(), mrNone);
      f->EdNazwa->SetText("  Sklep Główny  ");
      script.AnswerBox(IDYES);
      PressKey(f, VK_F2);
      EXPECT_EQ(f->GetModalResult(), mrOk);
    });
    PressKey(o, VK_INSERT);
    EXPECT_EQ(o->GetCaption(), "Magazyny / znaleziono: 2");
  });
  EXPECT_EQ(Tekst("select Nazwa from Magazyn where MagId = 2"), "Sklep Główny");
  // The option box was hidden and nothing was picked, so the insert writes no option row.
  EXPECT_EQ(Liczba("select count(*) from Zasob"), 0);
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 121 and Tabela = 5 and Id = 2"), "Sklep Główny");
  // Renaming to its own name in other letters passes; to another's fails.
  Zapisz(2, "sklep główny");
  EXPECT_EQ(Tekst("select Nazwa from Magazyn where MagId = 2"), "sklep główny");
  EXPECT_EQ(Liczba("select count(*) from RejestrZmian where Kod = 123 and Id = 2"), 1);
  try {
    // Warehouse 1 holds this name as 'Hurtownia', so the change is refused with 2836.
    Zapisz(2, "hurtownia");
    FAIL();
  } catch (const ETRVWDError& e) {
    EXPECT_EQ(e.GetKod(), 2836);
  }
}

// The option row of Zasob by the transitions of the option.
TEST_F(Magazyny, TheOptionRowFollowsTheOption) {
  // Option 0 is expressed by the absence of a row, so a new warehouse saved with it adds none.
  Zapisz(-1, "Centrala", 0);
  EXPECT_EQ(Liczba("select count(*) from Zasob"), 0);
  // The cases form a chain: each save starts from the option the one before stored, so their order
  // matters. They go through a row added, changed, kept and removed. The field z only labels a
  // failure message.
  const struct {
    int z, na;
    const char* sciezka;  // nullptr: no row
  } przypadki[] = {{0, 2, "2"}, {2, 3, "3"}, {3, 3, "3"}, {3, 0, nullptr}};
  for (const auto& p : przypadki) {
    Zapisz(1, "Centrala", p.na);
    const std::string sql = "select Sciezka from Zasob where Tabela = 1088 and Id = 1 and Typ = ''";
    // Tekst returns "<brak>" when the query finds no row, which is what the step from 3 to 0
    // expects.
    EXPECT_EQ(Tekst(sql), p.sciezka ? p.sciezka : "<brak>") << p.z << " -> " << p.na;
    EXPECT_LE(Liczba("select count(*) from Zasob"), 1);
  }
  // An unchanged option writes nothing: the row keeps a value set aside.
  Zapisz(1, "Centrala", 2);
  baza->ExecSQL("update Zasob set Sciezka = ' 2 ' where Tabela = 1088");
  // The blanks around 2 are a marker: had the save written the option again, they would be gone.
  // Reading copes with them, as GetCenySp below returns 2.
  Zapisz(1, "Centrala", 2);
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1088"), " 2 ");
  auto m = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy.get());
  m->Wczytaj(1);
  EXPECT_EQ(m->GetCenySp(), 2);
  // A warehouse without a number reports -1.
  EXPECT_EQ(m->GetNumer(), -1);
}

// The form with setting 4 on shows the option and saves the pick.
TEST_F(Magazyny, TheFormOffersTheOptionWithSetting4) {
  // The setting has to be on before the form opens, since it decides whether the option box is
  // shown.
  wykazy->GetParam(4, true)->SetAsInteger(1);
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (7, 'Magazyn hurtowy „Północ”')");
  auto m = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy.get());
  m->Wczytaj(7);
  Formularz([this](TFmTRVFormularzMagazynu* f) {
    EXPECT_EQ(f->GetCaption(), "Magazyn [7]");
    EXPECT_EQ(f->GetClientHeight(), 84);
    EXPECT_TRUE(f->CbCenySp->GetVisible());
    // No option row exists yet for warehouse 7, which the box shows as index 0.
    EXPECT_EQ(f->CbCenySp->GetItemIndex(), 0);
    f->CbCenySp->SetItemIndex(2);
    CheckWindow(f, "FmTRVFormularzMagazynu");
    script.AnswerBox(IDYES);
    PressKey(f, VK_F2);
  });
  // The form queued above runs inside this call, and its OK makes the result true.
  EXPECT_TRUE(m->Edytuj());
  EXPECT_EQ(Tekst("select Sciezka from Zasob where Tabela = 1088 and Id = 7"), "2");
}

// Without right 1 the form's controls are disabled and nothing is offered.
TEST_F(Magazyny, WithoutRight1NothingChanges) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Hurtownia')");
  // Only right 60 is left, so what is refused below is due to the missing right 1.
  Prawa({60});
  auto m = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy.get());
  m->Wczytaj(1);
  Formularz([](TFmTRVFormularzMagazynu* f) {
    EXPECT_FALSE(f->EdNazwa->GetEnabled());
    EXPECT_FALSE(f->StatBar->ButtonByName("OK")->GetEnabled());
    // With OK disabled the form is left by Esc, and Edytuj reports that nothing was saved.
    PressKey(f, VK_ESCAPE);
  });
  EXPECT_FALSE(m->Edytuj());
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazMagazynow* o) {
    o->UstawStan();
    EXPECT_FALSE(o->CzyMoznaDodac());
    EXPECT_FALSE(o->CzyMoznaUsunac());
  });
}

// Stock rows: one per goods item for a new warehouse, one per warehouse for
// an item; running either again adds nothing.
TEST_F(Magazyny, StockRowsKeepOnePerWarehouseAndItem) {
  // An inactive item and an item without a price are among the goods; both must get a stock row,
  // hence the count of 3.
  baza->ExecSQL(
      "insert into Towar (TowId, Nazwa, CenaEw, Aktywny) values (1, 'Mąka', 2.45, 1), (2, 'Cukier', 3.1, 0),"
      " (3, 'Sól', NULL, 1)");
  Zapisz(-1, "Główny");
  EXPECT_EQ(Liczba("select count(*) from Istw where MagId = 1"), 3);
  EXPECT_DOUBLE_EQ(Kwota("select CenaMag from Istw where MagId = 1 and TowId = 1"), 2.45);
  EXPECT_DOUBLE_EQ(Kwota("select CenaMag from Istw where MagId = 1 and TowId = 2"), 3.1);
  // Only the price is taken from the goods; stock, blocked quantity and both limits start at 0.
  EXPECT_EQ(Liczba("select count(*) from Istw where StanMag <> 0 or BlokadaMag <> 0 or StanMin <> 0 or StanMax <> 0"),
            0);
  DodajStanyMagazynu(wykazy.get(), 1);
  EXPECT_EQ(Liczba("select count(*) from Istw"), 3);

  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (2, 'Sklep'), (3, 'Hala')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa) values (4, 'Olej')");
  // Warehouse 2 already has a row for the new item, at price 9, and that row must survive the next
  // call unchanged.
  baza->ExecSQL("insert into Istw (MagId, TowId, CenaMag) values (2, 4, 9)");
  // Warehouses 1 and 3 get the missing rows with the price rounded to four places, 7.12345 to
  // 7.1235, and with the limits 1.5 and 10.
  DodajStanyTowaruWMagazynach(wykazy.get(), 4, 7.12345, 1.5, 10);
  EXPECT_EQ(Liczba("select count(*) from Istw where TowId = 4"), 3);
  EXPECT_DOUBLE_EQ(Kwota("select CenaMag from Istw where TowId = 4 and MagId = 2"), 9);
  EXPECT_DOUBLE_EQ(Kwota("select CenaMag from Istw where TowId = 4 and MagId = 3"), 7.1235);
  EXPECT_DOUBLE_EQ(Kwota("select StanMin from Istw where TowId = 4 and MagId = 1"), 1.5);
  EXPECT_DOUBLE_EQ(Kwota("select StanMax from Istw where TowId = 4 and MagId = 1"), 10);
  // Called again with other values, it finds a row in each of the three warehouses and adds none.
  DodajStanyTowaruWMagazynach(wykazy.get(), 4, 1, 0, 0);
  EXPECT_EQ(Liczba("select count(*) from Istw where TowId = 4"), 3);
}

// Delete through the window: asked first; tills and documents refuse it;
// otherwise the stock rows, counters and option row go too.
TEST_F(Magazyny, DeleteAsksAndRefusesWarehousesInUse) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Hurtownia'), (2, 'Sklep'), (3, 'Hala')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa) values (1, 'Mąka')");
  baza->ExecSQL("insert into Istw (MagId, TowId) values (1, 1), (2, 1), (3, 1)");
  // The till is inactive, and so is the document below; both still block the delete.
  baza->ExecSQL("insert into Kasa (KasaId, MagId, Aktywny) values (1, 1, 0)");
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Aktywny) values (1, 2, 2, 0)");
  baza->ExecSQL("insert into NumMag (TypNumeru, MagId, Licznik) values (2, 3, 5)");
  // The option row of warehouse 2 is there to show that deleting warehouse 3 removes its own row
  // only.
  baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values (1088, 3, '', '1'), (1088, 2, '', '1')");
  auto okno = Okno(0);
  Pokaz(okno.get(), [this](TFmTRVWykazMagazynow* o) {
    // A declined question comes first, then the two refusals, so all three warehouses and stock
    // rows are still there after each case. The delete that succeeds waits until after the loop.
    const struct {
      int id, odpowiedz;
      const char* blad;
    } przypadki[] = {
        {3, IDNO, nullptr},
        {1, IDYES,
         "Do usuwanego magazynu są przydzielone urządzenia kasowe | Nie można usunąć magazynu, do którego są "
         "przypisane jakiekolwiek urządzenia kasowe, w tym również nieaktywne"},
        {2, IDYES,
         "Dla usuwanego magazynu znaleziono dokumenty | Nie można usunąć magazynu, dla którego w bazie danych "
         "zostały zapisane jakiekolwiek dokumenty"},
    };
    for (const auto& p : przypadki) {
      ASSERT_TRUE(lista->Znajdz(p.id, -1));
      o->UstawStan();
      script.AnswerBox(p.odpowiedz);
      PressKey(o, VK_DELETE);
      // The declined question raises no error, so there is none to read.
      if (p.blad) {
        EXPECT_EQ(Blad(), p.blad);
      }
      EXPECT_EQ(Liczba("select count(*) from Magazyn"), 3);
      EXPECT_EQ(Liczba("select count(*) from Istw"), 3);
    }
    // Neither a declined nor a refused delete may leave an entry in the change log.
    EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), 0);
    ASSERT_TRUE(lista->Znajdz(3, -1));
    UsunKlawiszemDel(script, o, {IDYES});
    EXPECT_EQ(o->GetCaption(), "Magazyny / znaleziono: 2");
  });
  // Four presses of Del gave four questions, so the question comes before the checks for tills and
  // documents.
  ASSERT_EQ(script.boxes.size(), 4u);
  EXPECT_THAT(script.boxes[0], Komunikat("Magazyny", "Czy na pewno chcesz usunąć ten magazyn ?", IDNO));
  EXPECT_EQ(Liczba("select count(*) from Istw where MagId = 3"), 0);
  EXPECT_EQ(Liczba("select count(*) from NumMag"), 0);
  EXPECT_EQ(Liczba("select count(*) from Zasob where Id = 3"), 0);
  EXPECT_EQ(Liczba("select count(*) from Zasob where Id = 2"), 1);
  // An empty text and not "<brak>": the entry exists and has no description.
  EXPECT_EQ(Tekst("select Opis from RejestrZmian where Kod = 122 and Tabela = 5 and Id = 3"), "");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A setting, a user's assignment or a shop that still names the warehouse
// refuses its delete, naming what holds it; nothing is deleted.
TEST_F(Magazyny, DeleteRefusesWarehousesStillNamedElsewhere) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (4, 'Hala')");
  baza->ExecSQL("insert into Towar (TowId, Nazwa) values (1, 'Mąka')");
  baza->ExecSQL("insert into Istw (MagId, TowId) values (4, 1)");
  // Each case holds the statements that tie something to warehouse 4, the expected code and the
  // whole message. Code 2946 stands for a setting, 2947 for users and 2948 for a shop. The setting
  // ' 4' counts in spite of its blank. The users are named in alphabetical order, adam before ewa
  // although ewa has the lower id, and ewa is listed although inactive.
  const struct {
    std::vector<const char*> wstaw;
    int kod;
    const char* opis;
  } przypadki[] = {
      {{"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'DomyslnyMagazyn', '4')"}, 2946,
       "Nie można usunąć magazynu wybranego w ustawieniach: Domyślny magazyn.\r\nNależy w nich najpierw wybrać "
       "inny magazyn."},
      {{"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'DomyslnyMagazynDocelowyMM', ' 4')"},
       2946,
       "Nie można usunąć magazynu wybranego w ustawieniach: Domyślny magazyn docelowy dokumentu MM.\r\nNależy w "
       "nich najpierw wybrać inny magazyn."},
      {{"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Sprzedaz', 'ZbijanieSpDetDoMagazynu', '4')"},
       2946,
       "Nie można usunąć magazynu wybranego w ustawieniach: Zbijanie sp. det. do magazynu.\r\nNależy w nich "
       "najpierw wybrać inny magazyn."},
      {{"insert into Uzytkownik (UzId, Identyfikator, Aktywny) values (7, 'ewa', 0), (8, 'adam', 1)",
        "insert into PowiazanieUz (UzId, RodzajPow, Id) values (7, 2000, 4), (8, 2000, 4), (8, 2000, 5)"},
       2947,
       "Nie można usunąć magazynu przydzielonego użytkownikom: adam, ewa.\r\nNależy najpierw odebrać im ten "
       "magazyn."},
      {{"insert into Kontrahent (KontrId, Nazwa) values (9, 'Sklep Rynek')",
        "insert into Sklep (SklepId, NrSklepu, MagId) values (9, 3, 4)"},
       2948,
       "Nie można usunąć magazynu, który jest magazynem sklepu: Sklep Rynek.\r\nNależy najpierw wybrać dla sklepu "
       "inny magazyn."},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.wstaw.back());
    // What earlier cases inserted is removed first, so only the current case's tie can refuse the
    // delete. Users are removed by id to leave any others in place.
    baza->ExecSQL("delete from Konfig");
    baza->ExecSQL("delete from PowiazanieUz");
    baza->ExecSQL("delete from Uzytkownik where UzId in (7, 8)");
    baza->ExecSQL("delete from Sklep");
    baza->ExecSQL("delete from Kontrahent where KontrId = 9");
    for (const char* zdanie : p.wstaw) baza->ExecSQL(zdanie);
    AnsiString opis;
    // The code and the message come from the same refused call: the helper returns one and fills
    // opis with the other.
    EXPECT_EQ(trvtest::KodBledu([&] { UsunMagazyn(baza.get(), 4); }, &opis), p.kod);
    EXPECT_EQ(opis, p.opis);
    EXPECT_EQ(Liczba("select count(*) from Magazyn"), 1);
    // The stock row is still there, so a refusal does not stop halfway through the delete.
    EXPECT_EQ(Liczba("select count(*) from Istw"), 1);
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  }
  // A link to another warehouse and another setting's value hold nothing.
  baza->ExecSQL("delete from Sklep");
  // The first link has kind 2000 but names warehouse 5; the second names 4 but has another kind. A
  // tie needs both to match.
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (8, 2000, 5), (8, 2001, 4)");
  baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'SortowanieMagazynow', '4')");
  UsunMagazyn(baza.get(), 4);
  EXPECT_EQ(Liczba("select count(*) from Magazyn"), 0);
  // Links that do not tie the warehouse are left in the table by its delete.
  EXPECT_EQ(Liczba("select count(*) from PowiazanieUz"), 2);
}

TEST_F(Magazyny, ChangeLogDescriptions) {
  EXPECT_EQ(OpisZmianyMagazynu("Główny", 5), "[nr 5] Główny");
  // Number 0 is written like any other; only -1, which means no number, leaves the prefix out.
  EXPECT_EQ(OpisZmianyMagazynu("Główny", 0), "[nr 0] Główny");
  EXPECT_EQ(OpisZmianyMagazynu("Główny", -1), "Główny");
}

// The latest opening balance of a warehouse and over warehouses.
TEST_F(Magazyny, OpeningBalances) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Hurtownia'), (2, 'Sklep'), (3, 'Hala')");
  const double marzec = EncodeDate(2024, 3, 1), kwiecien = EncodeDate(2024, 4, 1);
  auto data = [](double d) { return std::to_string(d); };
  // Type 14 marks the opening balances. Warehouse 1 has its newest in document 2, with half a day
  // added to the date. Warehouse 2 counts document 3, as the later document 4 is inactive.
  // Warehouse 3 has none, since document 5 is of another type and document 6 is inactive.
  baza->ExecSQL("insert into Dok (DokId, TypDok, MagId, Data, KolejnyWDniu, NrDok, Aktywny) values "
                "(1, 14, 1, " + data(marzec) + ", 2, ' BO/1 ', 1),"
                "(2, 14, 1, " + data(kwiecien + 0.5) + ", 5, 'BO/2', 1),"
                "(3, 14, 2, " + data(kwiecien) + ", 3, 'BO/3', 1),"
                "(4, 14, 2, " + data(kwiecien + 1) + ", 1, 'BO/4', 0),"
                "(5, 2, 3, " + data(kwiecien + 2) + ", 1, 'PZ/1', 1),"
                "(6, 14, 3, " + data(marzec) + ", 9, 'BO/6', 0),"
                // an undated balance is older than every dated one
                "(7, 14, 1, null, 1, 'BO/0', 1)");
  auto m = MakeDataModule<TDmTRVMagazyn>(nullptr, wykazy.get());
  m->Wczytaj(1);
  // Starts at a value the function does not return here, so both the date found and the 0 for no
  // balance show that it was written.
  TDateTime d = -1;
  int kolejny = 0;
  AnsiString nr;
  EXPECT_EQ(OstatniBilansOtwarcia(m.get(), d, kolejny, nr), 2);
  // Document 2 is stored at 1 April plus 0.5; the time of day is cut off.
  EXPECT_EQ(d, kwiecien);
  EXPECT_EQ(kolejny, 5);
  EXPECT_EQ(nr, "BO/2");
  m->Wczytaj(3);
  // With no active balance the result is -1 and the outputs are reset to 0, -1 and an empty text,
  // so nothing of warehouse 1 remains in them.
  EXPECT_EQ(OstatniBilansOtwarcia(m.get(), d, kolejny, nr), -1);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(kolejny, -1);
  EXPECT_EQ(nr, "");

  int od = 0, doK = 0;
  // No set means all warehouses. The latest day is 1 April, with document 3 at order 3 and
  // document 2 at order 5, so the range is 3 to 5.
  EXPECT_TRUE(DataBilansuOtwarcia(wykazy.get(), d, od, nullptr, doK));
  EXPECT_EQ(d, kwiecien);
  EXPECT_EQ(od, 3);
  EXPECT_EQ(doK, 5);
  EXPECT_EQ(wykazy->GetDataBilansuOtwarcia(), kwiecien);
  TVelSetOfIntegers zbior(10);
  // An empty set differs from a null one: it admits no warehouse, so there is no balance and the
  // outputs are reset.
  EXPECT_FALSE(DataBilansuOtwarcia(wykazy.get(), d, od, &zbior, doK));
  EXPECT_EQ(d, 0);
  EXPECT_EQ(od, -1);
  EXPECT_EQ(doK, -1);
  zbior.Add(3);
  // The set now holds only warehouse 3, which has no active balance.
  EXPECT_FALSE(DataBilansuOtwarcia(wykazy.get(), d, od, &zbior, doK));
  zbior.Add(2);
  // Warehouse 2 adds document 3 alone, so the range both begins and ends at 3.
  EXPECT_TRUE(DataBilansuOtwarcia(wykazy.get(), d, od, &zbior, doK));
  EXPECT_EQ(od, 3);
  EXPECT_EQ(doK, 3);
}

// The list restricted to the user's warehouses, and the name fragment.
TEST_F(Magazyny, TheListRestrictsToTheUsersWarehouses) {
  for (int i = 1; i <= 300; ++i)
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (" + std::to_string(i) + ", 'Magazyn " +
                  std::to_string(i) + "')");
  // Replaces all links by the given ones and reads the user's data again, without which the list
  // would go on using the earlier links.
  auto przydziel = [this](std::vector<int> idy) {
    baza->ExecSQL("delete from PowiazanieUz");
    for (int id : idy)
      baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, " + std::to_string(id) + ")");
    baza->OdswiezDaneUzytkownika();
  };
  lista->TylkoMagazynyUzytkownika = true;
  wykazy->GetParam(51, true)->SetAsInteger(1);
  przydziel({7, 3, 250});
  lista->Odswiez();
  EXPECT_EQ(Idy(), (std::vector<int>{3, 7, 250}));
  // The flag stays on while the setting is off, and the list shows all 300: both are needed to
  // restrict.
  wykazy->GetParam(51, true)->SetAsInteger(0);
  lista->Odswiez();
  EXPECT_EQ(lista->GetIlosc(), 300);
  wykazy->GetParam(51, true)->SetAsInteger(1);
  przydziel({401, 402});
  lista->Odswiez();
  // The user is linked only to warehouses that do not exist. The list must come out empty and not
  // fall back to showing everything.
  EXPECT_EQ(lista->GetIlosc(), 0);
  // More than 255 warehouses still restrict.
  std::vector<int> wiele;
  // 260 of the 300 warehouses are linked, so a lost restriction would show up as 300.
  for (int i = 1; i <= 260; ++i) wiele.push_back(i);
  przydziel(wiele);
  lista->Odswiez();
  EXPECT_EQ(lista->GetIlosc(), 260);
  lista->TylkoMagazynyUzytkownika = false;
  lista->Odswiez();
  EXPECT_EQ(lista->GetIlosc(), 300);
}

TEST_F(Magazyny, TheContextFilterMatchesLiterally) {
  // The names tell literal text from a pattern. As a wildcard "a_b" would also find 'axb', "%"
  // would find every row and "[a]" would find any name with an a.
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'a_b'), (2, 'axb'), (3, 'X[a]%'), (4, 'Xa%'),"
                " (5, 'Główny A_B')");
  const struct {
    const char* tekst;
    std::vector<int> idy;
  } przypadki[] = {{"a_b", {1, 5}}, {"[a]", {3}}, {"%", {3, 4}}, {"GŁÓW", {5}}, {"", {1, 2, 3, 4, 5}}};
  // The fragment ignores letter case, Polish letters included: "GŁÓW" finds 'Główny A_B', and
  // "a_b" finds it too. An empty text filters nothing.
  for (const auto& p : przypadki) {
    lista->TekstWNazwie = p.tekst;
    lista->Odswiez();
    EXPECT_EQ(Idy(), p.idy) << p.tekst;
  }
  // Through the window's "Kontekst": the dialog edits the text.
  lista->TekstWNazwie = "";
  auto okno = Okno(1);
  EXPECT_EQ(okno->GetCaption(), "Wybierz magazyn / znaleziono: 5");
  Pokaz(okno.get(), [this](TFmTRVWykazMagazynow* o) {
    // Queued before F9, which opens the dialog modally and returns only after it closes.
    script.OnModal([](TCustomForm* f) {
      auto* d = dynamic_cast<TFmTRVFiltrNazwyTowaru*>(f);
      ASSERT_NE(d, nullptr);
      d->EdFragment->SetText("a_b");
      f->SetModalResult(mrOk);
    });
    PressKey(o, VK_F9);
    EXPECT_EQ(o->GetCaption(), "Wybierz magazyn / znaleziono: 2");
  });
  // The dialog's text ends up in the list itself, so later refreshes keep using it.
  EXPECT_EQ(lista->TekstWNazwie, "a_b");
}

TEST_F(Magazyny, FindByName) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (4, ' GŁÓWNY'), (2, 'Sklep'), (9, 'Hala')");
  // An id that no warehouse has, used to see that a failed search leaves the argument alone.
  int magId = -5;
  // Blanks are cut from both names and letter case is ignored, so ' GŁÓWNY' matches.
  EXPECT_TRUE(ZnajdzMagazynWgNazwy(wykazy.get(), magId, " główny ", false));
  EXPECT_EQ(magId, 4);
  magId = -5;
  // A blank name matches nothing and opens no window when picking is off.
  EXPECT_FALSE(ZnajdzMagazynWgNazwy(wykazy.get(), magId, "  ", false));
  EXPECT_FALSE(ZnajdzMagazynWgNazwy(wykazy.get(), magId, "Hurtownia", false));
  EXPECT_EQ(magId, -5);
  // Missing with wybierz: the pick window opens on magId.
  magId = 9;
  NaNastepnymOknie<TFmTRVWykazMagazynow>(script, [](auto* o) {
    EXPECT_EQ(o->GetCaption(), "Wybierz magazyn / znaleziono: 3");
    EXPECT_EQ(o->Lista->GetId(), 9);
    ASSERT_TRUE(o->Lista->Znajdz(2, -1));
    PressKey(o, VK_RETURN);
    // If Return has not closed the window by itself, the result is set here so that the modal loop
    // ends.
    if (o->GetModalResult() == 0) o->SetModalResult(mrOk);
  });
  EXPECT_TRUE(ZnajdzMagazynWgNazwy(wykazy.get(), magId, "Hurtownia", true));
  EXPECT_EQ(magId, 2);
  // Cancelling the pick returns false and keeps the id from the call before.
  script.OnModal([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(ZnajdzMagazynWgNazwy(wykazy.get(), magId, "Hurtownia", true));
  EXPECT_EQ(magId, 2);
}

// The window with realistic warehouses: every text fits.
TEST_F(Magazyny, TheWindowShowsItsTextsWhole) {
  // Long names with Polish letters, a dash and typographic quotes put the column widths to the
  // test.
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny – Łódź, ul. Piotrkowska 104'),"
                " (2, 'Sklep „Pod Żurawiem”'), (3, 'Hurtownia spożywcza Śródmieście')");
  auto okno = Okno(0);
  Pokaz(okno.get(), [](TFmTRVWykazMagazynow* o) {
    EXPECT_EQ(o->GetCaption(), "Magazyny / znaleziono: 3");
    CheckWindow(o, "FmTRVWykazMagazynow");
  });
}

// The goods list's choice of the warehouses summed into its stock column,
// through the warehouse list the stock installs: the only chosen one named
// in the question, the marks starting from the chosen ones, a user limited
// to some warehouses getting only those summed.
TEST_F(Magazyny, TheGoodsListsWarehouseChoiceMarksInTheWarehouseList) {
  // The hooks installed before the test are kept and put back at its end, because this setting
  // outlives the fixture.
  const TTRVMagazynyListyTowarow poprzednie = UstawMagazynyListyTowarow({});
  ZainstalujMagazynyListyTowarow();
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Główny'), (2, 'Sklep Rynek'), (3, 'Hurtownia')");
  auto towary = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
  // The chosen warehouses live in the goods buffer and not in the goods list, so the checks read
  // them from there.
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  TVelSetOfIntegers wybrane;
  wybrane.Add(1);
  bufor->ZmienStanyDlaMagazynow(&wybrane);

  // The call below first shows a question and then the pick window, so the answer and the handler
  // are both queued before it.
  script.AnswerBox(IDOK);
  NaNastepnymOknie<TFmTRVWykazMagazynow>(script, [](auto* okno) {
    EXPECT_EQ(okno->Tryb, 5);
    EXPECT_TRUE(okno->Zaznaczone->Contains(-1, 1));
    // Warehouse 1 was marked when the window opened; adding 3 makes the two warehouses counted
    // below.
    okno->Zaznaczone->Add(-1, 3);
    PressKey(okno, VK_F2);
  });
  EXPECT_TRUE(WybierzMagazynyStanow(towary.get()));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_NE(script.boxes[0].Text.find("Teraz jest wybrany magazyn \"Główny\" (id: 1)."), std::string::npos);
  TVelSetOfIntegers sumowane;
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&sumowane), 2);
  EXPECT_TRUE(sumowane.Contains(3));

  // A user limited to warehouses 1 and 2: the list offers only those, and
  // only those are summed.
  wykazy->GetParam(51, true)->SetAsInteger(1);
  baza->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, 1), (1, 2000, 2)");
  // Both the setting and the user's links must be in force before the next pick, or the window
  // would offer all three warehouses.
  baza->OdswiezDaneUzytkownika();
  script.AnswerBox(IDOK);
  NaNastepnymOknie<TFmTRVWykazMagazynow>(script, [](auto* okno) {
    EXPECT_EQ(okno->Lista->GetIlosc(), 2);
    // The marks already hold 1 and 3 from the first pick; warehouse 3 is not in the shortened list
    // but stays chosen.
    okno->Zaznaczone->Add(-1, 2);
    PressKey(okno, VK_F2);
  });
  EXPECT_TRUE(WybierzMagazynyStanow(towary.get()));
  // The question describes the choice before this pick, warehouses 1 and 3, hence two.
  EXPECT_NE(script.boxes[1].Text.find("Teraz są wybrane 2 magazyny."), std::string::npos);
  // With false the whole choice is counted, 1, 2 and 3. The default leaves out what the user may
  // not see, so 3 drops out and two remain.
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&sumowane, false), 3);
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(&sumowane), 2);
  EXPECT_FALSE(sumowane.Contains(3));

  // A name that cannot be read, and a pick left with Esc.
  wybrane.Clear();
  wybrane.Add(9);
  bufor->ZmienStanyDlaMagazynow(&wybrane);
  script.AnswerBox(IDOK);
  script.OnModal([](TCustomForm* f) { PressKey(f, VK_ESCAPE); });
  EXPECT_FALSE(WybierzMagazynyStanow(towary.get()));
  EXPECT_NE(script.boxes[2].Text.find("magazyn \"???\" (id: 9)."), std::string::npos);
  // Esc leaves the choice as it was, the single warehouse 9. A null set asks for the count alone.
  EXPECT_EQ(bufor->SpiszStanyDlaMagazynow(nullptr), 1);
  UstawMagazynyListyTowarow(poprzednie);
}

}  // namespace

