// The mark-many picks whose choice is stored, over a real database: for each
// caller's list and each of its filters that hides a chosen row, the row
// stays chosen through OK and the window's caption counts it. The filters
// are switched through the windows' own keys and controls, or hide a row
// by a change another program made before a refresh (F8).
#include "admin/Dtrvuzyt.h"
#include "admin/Ftrvwyuz.h"
#include "admin/Utrvuzsk.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvwyko.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Velgrid.h"
#include "framework/Dtrvlist.h"
#include "framework/Ftrvwyk.h"
#include "goods/windows/Dtrvlitw.h"
#include "stock/Dtrvlimg.h"
#include "qx7tools/Velcont.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WyborWPolu.h"
#include "trvdb/Trvbaza.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace trvtest;

namespace {

class WyborWielu : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    baza = std::make_unique<TTRVBazaDanych>();
    baza->Polacz(CreateTestDatabase(tmp.Path()), 0, "admin", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
    poprzednieUslugi = UstawUslugiUzytkownikowSklepu({});
    ZainstalujUzytkownikowSklepow();
    uslugi = UstawUslugiUzytkownikowSklepu({});
    UstawUslugiUzytkownikowSklepu(uslugi);
    poprzednieMagazyny = UstawMagazynyListyTowarow({});
    ZainstalujMagazynyListyTowarow();
    magazyny = UstawMagazynyListyTowarow({});
    UstawMagazynyListyTowarow(magazyny);
    baza->ExecSQL("insert into Kontrahent (KontrId, Nazwa, Aktywny, Staly) values (21, 'Sklep Żabka Kraków', 1, 1), "
                  "(22, 'Sklep Bałtyk Gdańsk', 1, 0), (23, 'Sklep Odra Wrocław', 0, 1), "
                  "(24, 'Sklep Wisła Toruń', 1, 1)");
    baza->ExecSQL("insert into Sklep (SklepId, NrSklepu) values (21, 1), (22, 2), (23, 3), (24, 4)");
    baza->ExecSQL("insert into Uzytkownik (UzId, Identyfikator, Nazwisko, Aktywny) values "
                  "(2, 'anowak', 'Nowak', 1), (3, 'bzielinska', 'Zielińska', 0)");
    baza->ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep Kraków')");
    wykazy->GetParam(51, true)->SetAsInteger(1);
  }
  void TearDown() override {
    UstawUslugiUzytkownikowSklepu(poprzednieUslugi);
    UstawMagazynyListyTowarow(poprzednieMagazyny);
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  // The shop list as the schedule entry's form and the copy of a supplier
  // list make it: active shops, the copy without its source shop.
  TDataModulePtr<TDmTRVListaKontrahentow> ListaSklepow(int bezSklepu) {
    auto lista = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, wykazy.get());
    lista->UstawRodzaj(5);
    lista->FiltrAktywni = 0;
    if (bezSklepu >= 0) {
      lista->FiltrAktywniDostepny = false;
      lista->OnPoOdswiezeniu = [bezSklepu](TDmTRVListaElementow* l, bool pelne) {
        if (pelne && l->Znajdz(bezSklepu, -1)) l->UsunWiersz();
      };
    }
    return lista;
  }

  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TTRVUslugiUzytkownikowSklepu poprzednieUslugi;
  TTRVUslugiUzytkownikowSklepu uslugi;
  TTRVMagazynyListyTowarow poprzednieMagazyny;
  TTRVMagazynyListyTowarow magazyny;
};

// F5 "Tylko stałe kontakty" in a contractors window; the switch is kept in
// the settings, so a window that opens with it on gets it off first.
void TylkoStali(TFmTRVWykazElementow* okno) {
  auto* w = dynamic_cast<TFmTRVWykazKontrahentow*>(okno);
  ASSERT_NE(w, nullptr);
  w->AktywujKontrolke(w->GrDane);
  if (w->CbTylkoStali->GetChecked()) PressKey(w, VK_F5);
  PressKey(w, VK_F5);
  EXPECT_TRUE(w->CbTylkoStali->GetChecked());
}

TEST_F(WyborWielu, AChosenRowEachFilterOfTheCallerHidesSurvivesOk) {
  struct Przypadek {
    const char* opis;
    int ukryty, inny;
    std::function<void(TTRVBazaDanych*)> przygotuj;
    // The person's filter change in the open window.
    std::function<void(TFmTRVWykazElementow*)> ukryj;
    // The caller's pick with the ids chosen before it; the ids after it.
    std::function<bool(TVelSetOfIntegers*)> wybierz;
  };
  TDataModulePtr<TDmTRVListaKontrahentow> sklepy;
  auto sklepyWpisu = [&](TVelSetOfIntegers* idy) {
    sklepy = ListaSklepow(-1);
    return sklepy->WybierzWiele(idy, false);
  };
  auto sklepyDocelowe = [&](TVelSetOfIntegers* idy) {
    sklepy = ListaSklepow(24);
    return sklepy->WybierzWiele(idy, false);
  };
  auto sklepyUzytkownika = [&](TVelSetOfIntegers* idy) {
    auto u = MakeDataModule<TDmTRVUzytkownik>(nullptr, wykazy.get());
    u->Wczytaj(1);
    u->UstawSklepy(idy);
    u->WybierzSklepy();
    u->GetSklepy(idy);
    return true;
  };
  auto uzytkownicySklepu = [&](TVelSetOfIntegers* idy) {
    return uslugi.Wybierz(wykazy.get(), idy);
  };
  // The goods list's warehouses to sum, in the user's warehouses only: the
  // user loses warehouse 2 while holding it chosen.
  auto magazynyListy = [&](TVelSetOfIntegers* idy) { return magazyny.Wybierz(wykazy.get(), idy, -1); };
  auto magazynyUzytkownika = [](TTRVBazaDanych* b) {
    b->ExecSQL("insert into PowiazanieUz (UzId, RodzajPow, Id) values (1, 2000, 1)");
    b->OdswiezDaneUzytkownika();
  };
  auto odswiez = [](TFmTRVWykazElementow* w) { PressKey(w, VK_F8); };
  auto nieaktywny = [](int id) {
    return [id](TTRVBazaDanych* b) {
      b->ExecSQL("update Kontrahent set Aktywny = 0 where KontrId = " + std::to_string(id));
    };
  };
  const Przypadek przypadki[] = {
      {"sklepy wpisu harmonogramu: nieaktywny sklep", 23, 21, nullptr, odswiez, sklepyWpisu},
      {"sklepy wpisu harmonogramu: tylko stałe kontakty", 22, 21, nullptr, TylkoStali, sklepyWpisu},
      {"sklepy wpisu harmonogramu: usunięty przez inny program", 24, 21, nieaktywny(24), odswiez, sklepyWpisu},
      {"sklepy docelowe listy dostawcy: tylko stałe kontakty", 22, 21, nullptr, TylkoStali, sklepyDocelowe},
      {"sklepy docelowe listy dostawcy: nieaktywny sklep", 23, 21, nullptr, odswiez, sklepyDocelowe},
      {"sklepy użytkownika: tylko stałe kontakty", 22, 21, nullptr, TylkoStali, sklepyUzytkownika},
      {"sklepy użytkownika: aktywni / usunięci", 21, 23, nullptr,
       [](TFmTRVWykazElementow* w) {
         auto* o = dynamic_cast<TFmTRVWykazKontrahentow*>(w);
         ASSERT_NE(o, nullptr);
         WybierzWPolu(o, o->CbFiltrAktywni, 1);
       },
       sklepyUzytkownika},
      {"użytkownicy sklepu: aktywni", 3, 2, nullptr,
       [](TFmTRVWykazElementow* w) {
         auto* o = dynamic_cast<TFmTRVWykazUzytkownikow*>(w);
         ASSERT_NE(o, nullptr);
         WybierzWPolu(o, o->CbFiltrAktywni, 0);
       },
       uzytkownicySklepu},
      {"magazyny listy towarów: magazyny użytkownika", 2, 1, magazynyUzytkownika, odswiez, magazynyListy},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    if (p.przygotuj) p.przygotuj(baza.get());
    TVelSetOfIntegers idy;
    idy.Add(p.ukryty);
    idy.Add(p.inny);
    bool widoczny = true;
    std::string tytul;
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [&](TFmTRVWykazElementow* w) {
      p.ukryj(w);
      widoczny = w->Lista->Znajdz(p.ukryty, -1);
      tytul = w->GetCaption();
      PressKey(w, VK_F2);
      EXPECT_EQ(w->GetModalResult(), mrOk);
    });
    EXPECT_TRUE(p.wybierz(&idy));
    EXPECT_FALSE(widoczny);
    EXPECT_NE(tytul.find(" / zaznaczono: 2, w tym niewidocznych: 1"), std::string::npos) << tytul;
    EXPECT_EQ(idy.GetCount(), 2);
    EXPECT_TRUE(idy.Contains(p.ukryty));
    EXPECT_TRUE(idy.Contains(p.inny));
    sklepy.reset();
    baza->ExecSQL("update Kontrahent set Aktywny = 1 where KontrId = 24");
  }
}

}  // namespace
