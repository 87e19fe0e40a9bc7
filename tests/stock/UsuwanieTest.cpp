// Deletes and restores of the element classes while each kind of reference to
// the element stands: each is refused naming what holds it and changes
// nothing, nothing is left pointing at a deleted element, and no restore makes
// a second holder of a unique value.
#include "admin/Dtrvkraj.h"
#include "admin/Dtrvuzyt.h"
#include "contractors/Dtrvliko.h"
#include "goods/Utrvtow.h"
#include "goods/catalogue/Dtrvasor.h"
#include "stock/Dtrvjm.h"
#include "stock/Dtrvmag.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/KodBledu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Sets up one obstacle at a time, tries the delete or restore it should stop, and checks the error
// code, the element, the change register and the transaction. Afterwards the obstacles are removed
// and operations of the same kinds must succeed. Naruszenia scans the database for broken
// references and doubled values after each refusal and once more at the end. All cases share one
// database, so the referring tables are emptied before each of them.
class UsuwanieIPrzywracanie : public StockUiTest {
protected:
  // Rows that point at an element that is gone, or a unique value held twice.
  std::vector<std::string> Naruszenia() {
    // Each query counts offending rows, so 0 means the rule holds. A shop may have no warehouse or
    // country, hence the null conditions. Goods are deleted by clearing Aktywny, so packaging
    // counts as gone when it is inactive, while a warehouse, country, unit or range counts as gone
    // when its row is missing. Pairs are joined with the lower id first, so that nobody is matched
    // with himself and a pair counts once.
    const struct {
      const char* opis;
      const char* sql;
    } sprawdzenia[] = {
        {"sklep w usuniętym magazynie",
         "select count(*) from Sklep s where s.MagId is not null and not exists (select 1 from Magazyn m where m.MagId = "
         "s.MagId)"},
        {"użytkownik w usuniętym magazynie",
         "select count(*) from PowiazanieUz p where p.RodzajPow = 2000 and not exists (select 1 from Magazyn m where "
         "m.MagId = p.Id)"},
        {"kasa w usuniętym magazynie",
         "select count(*) from Kasa k where not exists (select 1 from Magazyn m where m.MagId = k.MagId)"},
        {"dokument w usuniętym magazynie",
         "select count(*) from Dok d where not exists (select 1 from Magazyn m where m.MagId = d.MagId)"},
        {"towar z usuniętym opakowaniem",
         "select count(*) from Powiazanie p, Towar t where t.TowId = p.TowId and t.Aktywny <> 0 and p.OpakId is not "
         "null and not exists (select 1 from Towar o where o.TowId = p.OpakId and o.Aktywny <> 0)"},
        {"sklep w usuniętym kraju",
         "select count(*) from Sklep s where s.KrajId is not null and not exists (select 1 from Kraj k where k.KrajId "
         "= s.KrajId)"},
        {"towar z usuniętą jednostką",
         "select count(*) from Towar t where not exists (select 1 from JM j where j.JMId = t.JMId)"},
        {"towar w usuniętym asortymencie",
         "select count(*) from Towar t where not exists (select 1 from Asort a where a.AsId = t.AsId)"},
        {"dwie aktywne karty",
         "select count(*) from Kontrahent a, Kontrahent b where a.KontrId < b.KontrId and a.Aktywny <> 0 and b.Aktywny "
         "<> 0 and a.KodKarty = b.KodKarty and a.KodKarty <> ''"},
        {"dwóch aktywnych kasjerów z jednym numerem",
         "select count(*) from Uzytkownik a, Uzytkownik b where a.UzId < b.UzId and a.Aktywny <> 0 and b.Aktywny <> 0 "
         "and a.NrKasjera = b.NrKasjera and exists (select 1 from Uprawnienie u where u.UzId = a.UzId and u.Rodzaj = "
         "57) and exists (select 1 from Uprawnienie u where u.UzId = b.UzId and u.Rodzaj = 57)"},
    };
    std::vector<std::string> wynik;
    // Broken rules are collected by name instead of stopping at the first, so a failed comparison
    // lists them together.
    for (const auto& s : sprawdzenia)
      if (Liczba(s.sql) != 0) wynik.push_back(s.opis);
    // The fixture's settings name warehouse 4 only.
    if (Liczba("select count(*) from Konfig where ParNazwa = 'DomyslnyMagazyn' and trim(ParWartosc) = '4'") != 0 &&
        Liczba("select count(*) from Magazyn where MagId = 4") == 0)
      wynik.push_back("ustawienie z usuniętym magazynem");
    return wynik;
  }
};

TEST_F(UsuwanieIPrzywracanie, EachReferenceRefusesItsDeleteOrRestoreAndNothingPointsAtNothing) {
  baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (4, 'Hala'), (5, 'Skład')");
  baza->ExecSQL("insert into JM (JMId, Nazwa) values (21, 'skrz')");
  baza->ExecSQL("insert into Asort (AsId, Nazwa) values (31, 'Opakowania')");
  baza->ExecSQL("insert into Kraj (KrajId, Kod, Nazwa) values (2, 'DE', 'Niemcy')");
  // Customer 7 is inactive and has the same card 1234 as the active customer 3, so the data breaks
  // no rule until 7 is restored.
  baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny, KodKarty) values (9, 'Sklep Rynek', 1, ''),"
                " (3, 'Jan', 1, '1234'), (7, 'Anna', 0, '1234')");
  // Both goods use unit 21 and range 31, so the deletes of those two are blocked without any
  // further insert.
  baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, AsId, JMId, TypTowaru, CKU, Aktywny) values"
                " (40, 'Skrzynka', 'A40', 31, 21, 3, '', 1), (41, 'Piwo', 'A41', 31, 21, 0, '', 1)");
  baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny, NrKasjera) values"
                " (17, 'marek', 'Nowak', 0, 12), (18, 'ola', 'Kowal', 1, 12)");
  // Naruszenia compares NrKasjera among users holding right 57, so both need it for their common
  // number 12 to clash once user 17 is active.
  baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (17, 57), (18, 57)");
  // wstaw creates the obstacle and stays empty where the rows above already form it. zostaje must
  // count 1 after the refusal: goods still with Aktywny = 1, since their delete keeps the row, and
  // a customer or user still with Aktywny = 0, since the restore must not have happened.
  const struct {
    const char* opis;
    std::vector<const char*> wstaw;
    std::function<void()> operacja;
    int kod;
    const char* zostaje;  // the element is still there (a count of 1)
  } przypadki[] = {
      {"magazyn domyślny w ustawieniach",
       {"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Wykazy', 'DomyslnyMagazyn', '4')"},
       [&] { UsunMagazyn(baza.get(), 4); }, 2946, "select count(*) from Magazyn where MagId = 4"},
      {"magazyn przydzielony użytkownikowi",
       {"insert into PowiazanieUz (UzId, RodzajPow, Id) values (18, 2000, 4)"}, [&] { UsunMagazyn(baza.get(), 4); },
       2947, "select count(*) from Magazyn where MagId = 4"},
      {"magazyn sklepu", {"insert into Sklep (SklepId, NrSklepu, MagId) values (9, 3, 4)"},
       [&] { UsunMagazyn(baza.get(), 4); }, 2948, "select count(*) from Magazyn where MagId = 4"},
      {"magazyn kasy", {"insert into Kasa (KasaId, MagId, Numer, Nazwa) values (1, 4, 1, 'Kasa 1')"},
       [&] { UsunMagazyn(baza.get(), 4); }, 2805, "select count(*) from Magazyn where MagId = 4"},
      {"magazyn dokumentu", {"insert into Dok (DokId, MagId, TypDok, Aktywny) values (1, 4, 1, 1)"},
       [&] { UsunMagazyn(baza.get(), 4); }, 2806, "select count(*) from Magazyn where MagId = 4"},
      {"opakowanie towaru", {"insert into Powiazanie (TowId, OpakId, IleWOpak, Tandem) values (41, 40, 20, 0)"},
       [&] { UsunTowar(wykazy.get(), 40); }, 2951, "select count(*) from Towar where TowId = 40 and Aktywny = 1"},
      {"kraj sklepu", {"insert into Sklep (SklepId, NrSklepu, KrajId) values (9, 3, 2)"},
       [&] { UsunKraj(baza.get(), 2); }, 2939, "select count(*) from Kraj where KrajId = 2"},
      {"jednostka towaru", {}, [&] { UsunJednostke(baza.get(), 21); }, 2810, "select count(*) from JM where JMId = 21"},
      {"asortyment towaru", {}, [&] { UsunAsortyment(baza.get(), 31); }, 2809,
       "select count(*) from Asort where AsId = 31"},
      {"karta stałego klienta u innego", {}, [&] { AktywujKontrahenta(baza.get(), 7); }, 2949,
       "select count(*) from Kontrahent where KontrId = 7 and Aktywny = 0"},
      {"numer kasjera u innego", {}, [&] { PrzywrocUzytkownika(baza.get(), 17); }, 2950,
       "select count(*) from Uzytkownik where UzId = 17 and Aktywny = 0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Removes the obstacle of the previous case; otherwise warehouse 4 would be held by two things
    // at once and the code returned could belong to the other one.
    for (const char* tabela : {"Konfig", "PowiazanieUz", "Sklep", "Kasa", "Dok", "Powiazanie"})
      baza->ExecSQL(std::string("delete from ") + tabela);
    for (const char* zdanie : p.wstaw) baza->ExecSQL(zdanie);
    // Read after the inserts, so that a later difference can come from the refused operation
    // alone.
    const int zmian = Liczba("select count(*) from RejestrZmian");
    AnsiString opis;
    EXPECT_EQ(KodBledu(p.operacja, &opis), p.kod);
    EXPECT_FALSE(opis.empty()) << "the refusal names what holds the element";
    EXPECT_EQ(Liczba(p.zostaje), 1);
    EXPECT_EQ(Liczba("select count(*) from RejestrZmian"), zmian);
    // A transaction left open by the refusal would also take in the statements of the next case.
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    // The obstacle is still in place here, so an element removed in spite of the error would show
    // up as a broken reference.
    EXPECT_EQ(Naruszenia(), std::vector<std::string>{});
  }
  // Without the references each goes through and leaves nothing behind.
  for (const char* tabela : {"Konfig", "PowiazanieUz", "Sklep", "Kasa", "Dok", "Powiazanie"})
    baza->ExecSQL(std::string("delete from ") + tabela);
  // The card and the cashier number are not in the emptied tables. They are freed by giving the
  // active holders 5678 and 13, so that 7 can come back with 1234 and 17 with 12.
  baza->ExecSQL("update Kontrahent set KodKarty = '5678' where KontrId = 3");
  baza->ExecSQL("update Uzytkownik set NrKasjera = 13 where UzId = 18");
  // Unit 21 and range 31 are not deleted here: both goods still point at them, and goods 40 keep
  // their row after the delete.
  UsunMagazyn(baza.get(), 4);
  UsunTowar(wykazy.get(), 40);
  UsunKraj(baza.get(), 2);
  AktywujKontrahenta(baza.get(), 7);
  PrzywrocUzytkownika(baza.get(), 17);
  // A deleted warehouse loses its row, while deleted goods stay in Towar with Aktywny 0.
  EXPECT_EQ(Liczba("select count(*) from Magazyn where MagId = 4"), 0);
  EXPECT_EQ(Liczba("select count(*) from Towar where TowId = 40 and Aktywny = 0"), 1);
  // The count of 2 shows that restoring customer 7 did not switch off customer 3.
  EXPECT_EQ(Liczba("select count(*) from Kontrahent where Aktywny = 1 and KontrId in (3, 7)"), 2);
  EXPECT_EQ(Naruszenia(), std::vector<std::string>{});
}

}  // namespace
