// The goods list's group actions on a database built from schema/, driven
// through the goods window's "OK" in mark-many mode: the menu, the moves to
// an assortment or a category, hiding on tills, cloning into move patterns,
// the service password and the dialogs handed the marked goods.
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvlikt.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Dtrvwzor.h"
#include "goods/classification/Ftrvgzpa.h"
#include "goods/classification/Ftrvgzvt.h"
#include "goods/classification/Ftrvklon.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvwytw.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvexcep.h"
#include "trvdb/Trvhaslo.h"
#include "trvdb/Trvpolacz.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

using namespace trvtest;

namespace {

// Prices end in 9 hundredths (9.00 -> 8.99); the prices asked are kept.
class Koncowki : public TTRVMarzownikTowaru {
public:
  explicit Koncowki(std::vector<double>* ceny) : ceny_(ceny) {}
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override {
    ceny_->push_back(static_cast<double>(cena));
    return std::ceil(static_cast<double>(cena) * 10 - 1e-9) / 10 - 0.01;
  }

private:
  std::vector<double>* ceny_;
};

class AkcjeGrupowe : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    poprzedniMarzownik = UstawFabrykeMarzownikow(
        [this](TDmTRVWDWykazy*, std::uint8_t) -> TTRVMarzownikTowaru* { return new Koncowki(&cenyDoKoncowek); });
    poprzednieAkcje = UstawAkcjeGrupoweTowarow({});
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (1, 'Nabiał'), (2, 'Pieczywo'), (3, 'Napoje')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (1, 'Sery'), (2, 'Wędliny')");
    PrzyPostepie = [this](TFmTRVProgress* p) {
      p->PobierzKomunikaty();
      for (TLabel* l : {p->Lbl2, p->Lbl3}) {
        const std::string t = l->GetCaption();
        if (!t.empty() && (linie.empty() || linie.back() != t)) linie.push_back(t);
      }
      if (PrzyLinii) PrzyLinii(p);
    };
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    lista->RodzajWykazu = 1;
  }
  void TearDown() override {
    okno.reset();
    lista.reset();
    UstawPytanieOHaslo(nullptr);
    UstawAkcjeGrupoweTowarow(poprzednieAkcje);
    UstawFabrykeMarzownikow(poprzedniMarzownik);
    StockUiTest::TearDown();
  }
  // Goods od..doK in an assortment (0: none), hidden on tills or not.
  void Towary(int od, int doK, int asId, int ukryc = 0, int katId = 0) {
    baza->StartTransakcji();
    for (int i = od; i <= doK; ++i)
      baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, JMId, AsId, KatId, UkrycNaKasie, Aktywny, Stawka, CenaDet) "
                    "values (" +
                    std::to_string(i) + ", 'Chleb żytni " + std::to_string(i) + "', '" + std::to_string(590000 + i) +
                    "', 1, " + (asId ? std::to_string(asId) : "null") + ", " +
                    (katId ? std::to_string(katId) : "null") + ", " + std::to_string(ukryc) + ", 1, 500, 4.50)");
    baza->KoniecTransakcji();
  }
  void Otworz() {
    okno.reset(lista->UtworzWykaz(5));
    ASSERT_NE(okno, nullptr);
    okno->Inicjuj(true);
  }
  void Zaznacz(int od, int doK) {
    for (int i = od; i <= doK; ++i) okno->Zaznaczone->Add(-1, i);
  }
  void OK() {
    okno->UstawStan();
    ASSERT_TRUE(okno->StatBar->FindButton("OK")->DoClick());
  }
  // The pick list's person: goes to the row of id and confirms.
  void Wybierz(int id) {
    NaNastepnymOknie<TFmTRVWykazElementow>(script, [id](auto* w) {
      ASSERT_TRUE(w->Lista->Znajdz(id, -1));
      w->SetModalResult(mrOk);
    });
  }
  // The person moves the marked goods: the popup's command, the target
  // picked, Yes to the question, the report confirmed, then "OK".
  void Przenies(const char* polecenie, int cel) {
    script.ChoosePopup(polecenie);
    Wybierz(cel);
    script.AnswerBox(IDYES);
    script.AnswerBox(IDOK);
    OK();
  }
  // The update statements of Towar run, each as its number of ids.
  std::vector<int> Aktualizacje() { return AktualizacjeTowarow("update Towar\r\nset"); }
  bool Linia(const std::string& t) { return std::find(linie.begin(), linie.end(), t) != linie.end(); }
  // A quick step's window is never shown: the step run here on a window of
  // its own, and its lines 2 and 3 as they end.
  std::pair<std::string, std::string> Krok(void (*krok)(TDmTRVListaTowarow*, TFmTRVProgress*)) {
    TFmTRVProgress p(nullptr, true, nullptr, nullptr, wykazy.get());
    krok(lista.get(), &p);
    p.PobierzKomunikaty();
    return {p.Lbl2->GetCaption(), p.Lbl3->GetCaption()};
  }

  TTRVFabrykaMarzownikow poprzedniMarzownik;
  TTRVAkcjeGrupoweTowarow poprzednieAkcje;
  std::vector<double> cenyDoKoncowek;
  std::vector<std::string> linie;
  std::function<void(TFmTRVProgress*)> PrzyLinii;
  TDataModulePtr<TDmTRVListaTowarow> lista;
  std::unique_ptr<TFmTRVWykazElementow> okno;
};

TEST_F(AkcjeGrupowe, NothingMarkedTellsSoAndTheWindowStays) {
  Towary(1, 3, 1);
  Otworz();
  script.AnswerBox(IDOK);
  OK();
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Operacje grupowe", "Nic nie zaznaczono"));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_TRUE(script.popups.empty());
  EXPECT_EQ(okno->GetModalResult(), mrNone);
}

// Goods marked before a filter change that hides them stay marked: the
// caption and "OK" count them, and the action gets every marked item.
TEST_F(AkcjeGrupowe, MarksMadeBeforeAFilterChangeAllGoIntoTheAction) {
  Towary(1, 4, 1);
  Towary(5, 6, 1, 1);
  Otworz();
  auto* o = dynamic_cast<TFmTRVWykazTowarow*>(okno.get());
  ASSERT_NE(o, nullptr);
  o->AktywujKontrolke(o->GrDane);
  PressKey(o, VK_INSERT);
  EXPECT_EQ(o->Zaznaczone->GetCount(), 6);
  o->CbUkrycNaKasach->SetItemIndex(2);
  o->KontrolkaDoDanych(o->CbUkrycNaKasach);
  ASSERT_EQ(lista->WidocznoscNaKasach, 2);
  EXPECT_EQ(lista->GetIlosc(), 4);
  const std::string tytul = o->GetCaption();
  EXPECT_NE(tytul.find(" / zaznaczono: 6, w tym niewidocznych: 2"), std::string::npos) << tytul;
  o->UstawStan();
  EXPECT_EQ(o->StatBar->FindButton("OK")->GetText(), "Wykonaj dla zaznaczonych 6...");
  script.ChoosePopup("");
  OK();
  EXPECT_EQ(lista->ZaznaczoneTowary.GetCount(), 6);
  EXPECT_EQ(lista->PierwszyZaznaczony, 1);
}

// The menu under "OK": its items in order, which are enabled and shown by
// the rights, the lots and the move-pattern lock; the first marked item in
// the rows' order; the window stays open.
TEST_F(AkcjeGrupowe, TheMenuByRightsAndLots) {
  Towary(1, 6, 1);
  struct Przypadek {
    std::vector<int> prawa;
    bool partie;
    bool edycja, klonowanie;
  };
  const Przypadek przypadki[] = {
      {{11, 12, 24}, false, true, true}, {{11, 12, 24}, true, true, true}, {{11, 12}, false, true, false},
      {{11, 24}, false, true, false},    {{12, 24}, true, false, false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.prawa.size()) + (p.partie ? " partie" : ""));
    Prawa(p.prawa);
    baza->ExecSQL("delete from Upgrade where Nr = 117");
    if (p.partie) baza->ExecSQL("insert into Upgrade (Nr) values (117)");
    Otworz();
    Zaznacz(4, 5);
    script.ChoosePopup("");
    OK();
    ASSERT_EQ(script.popups.size(), 1u);
    EXPECT_EQ(script.popups[0], "PopMenAkcjeGrupowe");
    script.popups.clear();
    EXPECT_EQ(okno->GetModalResult(), mrNone);
    EXPECT_EQ(lista->PierwszyZaznaczony, 4);
    EXPECT_EQ(lista->ZaznaczoneTowary.GetCount(), 2);
    TMenuItem* pozycje = lista->PopMenAkcjeGrupowe->GetItems();
    ASSERT_EQ(pozycje->GetCount(), 9);
    const char* napisy[] = {"Zmiana &asortymentu",
                            "Zmiana &kategorii",
                            "Zmiana &wartości jednego parametru",
                            "Ustalenie &marż / przeliczenie cen sprzedaży",
                            "Zmiana stawki &VAT",
                            "Wybór &drukarki kuchennej",
                            "Zmiana &profilu obsługi partii towarów",
                            "Ukryć towary na Ventro 7",
                            "K&lonowanie kartotek do wzorców przesunięć"};
    for (int i = 0; i < 9; ++i) {
      TMenuItem* item = pozycje->GetItem(i);
      EXPECT_EQ(item->GetCaption(), napisy[i]);
      if (i == 6) {
        EXPECT_EQ(item->GetVisible(), p.partie);
        EXPECT_EQ(item->GetEnabled(), p.partie && p.edycja);
      } else if (i == 8) {
        EXPECT_TRUE(item->GetVisible());
        EXPECT_EQ(item->GetEnabled(), p.klonowanie);
      } else {
        EXPECT_TRUE(item->GetVisible());
        EXPECT_EQ(item->GetEnabled(), p.edycja);
      }
    }
  }
}

TEST_F(AkcjeGrupowe, MovingGoodsAlreadyInTheAssortmentWritesNothing) {
  Towary(1, 5, 2);
  Otworz();
  Zaznacz(1, 5);
  Przenies("Zmiana &asortymentu", 2);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat(
          "Przenoszenie towarów do asortymentu",
          "Zaznaczono towarów: 5.\r\nCzy wszystkie te towary przenieść teraz do asortymentu\r\n[id = 2] Pieczywo ?",
          IDNO));
  EXPECT_EQ(script.boxes[1].Text, "Operacja zakończona pomyślnie");
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_TRUE(Aktualizacje().empty());
  EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), 0);
  EXPECT_EQ(lista->CelAsortyment, 2);
  EXPECT_EQ(okno->GetModalResult(), mrNone);
  EXPECT_EQ(Krok(PrzeniesDoAsortymentu), (std::pair<std::string, std::string>{"Zmiana potrzebna dla 0 z zaznaczonych 5", ""}));
}

// 600 needed changes in batches of 255, 255 and 90; goods without an
// assortment are moved as well; a goods item not marked stays.
TEST_F(AkcjeGrupowe, SixHundredGoodsInThreeBatches) {
  Towary(1, 300, 1);
  Towary(301, 600, 0);
  Towary(601, 610, 3);
  Towary(611, 611, 1);
  Otworz();
  Zaznacz(1, 610);
  Przenies("Zmiana &asortymentu", 3);
  EXPECT_EQ(Aktualizacje(), (std::vector<int>{255, 255, 90}));
  EXPECT_EQ(Liczba("select count(*) from Towar where AsId = 3 and Zmiana is not null and ZmianaIstotna is not null"),
            600);
  EXPECT_EQ(Liczba("select AsId from Towar where TowId = 611"), 1);
  EXPECT_TRUE(Linia("Zmiana potrzebna dla 600 z zaznaczonych 610"));
  EXPECT_TRUE(Linia("Gotowe dla: 600 z 600"));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, "Operacja zakończona pomyślnie");
  // Without a head office no shop stamps.
  EXPECT_EQ(baza->KontekstDump().find("update SklepFlagi"), std::string::npos);
}

// The database refuses the second batch: its error is shown, the warning says
// only part of the goods moved, and the first batch stays.
TEST_F(AkcjeGrupowe, ARefusedBatchKeepsTheOneBeforeIt) {
  Towary(1, 300, 1);
  baza->ExecSQLSkrypt("create trigger Odmowa before update of AsId on Towar when new.TowId = 280\r\n"
                      "begin select raise(abort, 'Towar zablokowany'); end");
  Otworz();
  Zaznacz(1, 300);
  script.ChoosePopup("Zmiana &asortymentu");
  Wybierz(3);
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  OK();
  const std::string blad = Blad();
  EXPECT_NE(blad.find("Towar zablokowany"), std::string::npos) << blad;
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text,
            "Operacja została przerwana.\r\nMogła zostać przeniesiona tylko część towarów.\r\n"
            "Zapisano zmiany dla 255 z 300.\r\nPozostałych nie zmieniono.");
  EXPECT_EQ(Liczba("select count(*) from Towar where AsId = 3"), 255);
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// At a head office every batch stamps the shops' rows of its goods too; the
// category move takes goods without a category.
TEST_F(AkcjeGrupowe, ACategoryMoveAtAHeadOfficeStampsTheShops) {
  wykazy->CentralaSieci = true;
  wykazy->IloscSklepowWSieci = 2;
  Towary(1, 3, 1, 0, 1);
  Towary(4, 6, 1, 0, 0);
  Towary(7, 8, 1, 0, 2);
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId) values (100, 1), (100, 4), (100, 7), (100, 8)");
  Otworz();
  Zaznacz(1, 7);
  Przenies("Zmiana &kategorii", 2);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(
      script.boxes[0],
      Komunikat(
          "Przenoszenie towarów do kategorii",
          "Zaznaczono towarów: 7.\r\nCzy wszystkie te towary przenieść teraz do kategorii\r\n[id = 2] Wędliny ?"));
  EXPECT_EQ(Liczba("select count(*) from Towar where KatId = 2"), 8);
  EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), 6);
  EXPECT_EQ(Liczba("select count(*) from SklepFlagi where ZmianaIstotna is not null"), 2);
  EXPECT_EQ(Liczba("select count(*) from SklepFlagi where TowId in (1, 4) and ZmianaIstotna is not null"), 2);
}

// The pick list stays for the list's life and opens on the last target; a
// cancelled pick forgets the target and asks nothing.
TEST_F(AkcjeGrupowe, ThePickListStaysAndOpensOnTheLastTarget) {
  Towary(1, 3, 1, 0, 1);
  Otworz();
  Zaznacz(1, 3);
  Przenies("Zmiana &kategorii", 2);
  ASSERT_NE(lista->KategorieAkcji, nullptr);
  TDmTRVListaElementow* kategorie = lista->KategorieAkcji;
  EXPECT_EQ(lista->CelKategoria, 2);
  script.boxes.clear();
  script.ChoosePopup("Zmiana &kategorii");
  NaNastepnymOknie<TFmTRVWykazElementow>(script, [kategorie](auto* w) {
    EXPECT_EQ(w->Lista, kategorie);
    EXPECT_EQ(w->Lista->GetId(), 2);
    w->SetModalResult(mrCancel);
  });
  OK();
  EXPECT_EQ(lista->KategorieAkcji, kategorie);
  EXPECT_EQ(lista->CelKategoria, -1);
  EXPECT_TRUE(script.boxes.empty());
}

// A stop after the first batch keeps it: the worker waits for another
// connection's write lock at its first update while the person presses
// "Przerwij".
TEST_F(AkcjeGrupowe, AStopAfterTheFirstBatchKeepsIt) {
  PostepOdRazu();
  Towary(1, 600, 1);
  Otworz();
  Zaznacz(1, 600);
  auto druga = DrugaZBlokada();
  bool przerwano = false;
  PrzyLinii = [&](TFmTRVProgress* p) {
    if (przerwano || p->Ukryte || p->Lbl2->GetCaption() != "Zmiana potrzebna dla 600 z zaznaczonych 600") return;
    // The worker is past its pause and waits at the first update.
    QThread::msleep(1500);
    EXPECT_TRUE(p->StatBar->FindButton("Przerwij")->DoClick());
    druga->WycofTransakcji();
    przerwano = true;
  };
  Przenies("Zmiana &asortymentu", 2);
  EXPECT_TRUE(przerwano);
  EXPECT_EQ(Liczba("select count(*) from Towar where AsId = 2"), 255);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text,
            "Operacja została przerwana.\r\nMogła zostać przeniesiona tylko część towarów.\r\n"
            "Zapisano zmiany dla 255 z 600.\r\nPozostałych nie zmieniono.");
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A stop or a failure in the second batch of 255: the first batch stays, the
// report names how many of the 600 were changed and that the rest were not;
// the retry changes only the rest, no goods item is written twice. The stop:
// the worker is held at its second batch's update until the person has
// pressed "Przerwij"; it asks for a stop only before a batch, so the second
// batch is committed too.
TEST_F(AkcjeGrupowe, AStopOrFailureInTheSecondBatchIsReportedWithItsCountsAndTheRetryWritesTheRest) {
  struct Przypadek {
    const char* polecenie;
    bool przerwij;  // else the failure
    const char* zmienione;
    const char* przerwana;
  };
  const char* const przeniesienie = "Operacja została przerwana.\r\nMogła zostać przeniesiona tylko część towarów.\r\n";
  const char* const ukrycie =
      "Operacja została przerwana.\r\nParametr mógł zostać zmieniony tylko dla części towarów.\r\n";
  const std::vector<Przypadek> przypadki = {
      {"Zmiana &asortymentu", true, "AsId = 2", przeniesienie},
      {"Zmiana &asortymentu", false, "AsId = 2", przeniesienie},
      {"Zmiana &kategorii", true, "KatId = 2", przeniesienie},
      {"Zmiana &kategorii", false, "KatId = 2", przeniesienie},
      {"Ukryć towary na Ventro 7", true, "UkrycNaKasie = 1", ukrycie},
      {"Ukryć towary na Ventro 7", false, "UkrycNaKasie = 1", ukrycie},
  };
  PostepOdRazu();
  auto* polaczenie = dynamic_cast<TTRVPolaczenie*>(baza->GetPolaczenie());
  ASSERT_NE(polaczenie, nullptr);
  auto zwykla = polaczenie->OnOperacja;
  Finally przywroc{[&] { polaczenie->OnOperacja = zwykla; }};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.polecenie) + (p.przerwij ? " przerwana" : " z błędem"));
    baza->ExecSQL("delete from Towar");
    Towary(1, 600, 1);
    const bool ukryj = std::string(p.polecenie).rfind("Ukryć", 0) == 0;
    std::atomic<int> partie{0};
    std::atomic<bool> przerwano{false};
    polaczenie->OnOperacja = [&](const std::string& sql, const std::string& blad) {
      if (zwykla) zwykla(sql, blad);
      if (!p.przerwij || sql.rfind("update Towar\r\nset", 0) != 0 || ++partie != 2) return;
      const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!przerwano && std::chrono::steady_clock::now() < koniec)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    PrzyLinii = [&](TFmTRVProgress* okno) {
      if (przerwano || okno->Ukryte || partie < 2) return;
      EXPECT_TRUE(okno->StatBar->FindButton("Przerwij")->DoClick());
      przerwano = true;
    };
    if (!p.przerwij)
      baza->ExecSQLSkrypt("create trigger Odmowa before update on Towar when new.TowId = 300 begin "
                          "select raise(abort, 'Odmowa zapisu'); end;");
    const auto uruchom = [&] {
      Otworz();
      Zaznacz(1, 600);
      script.boxes.clear();
      if (ukryj) {
        script.ChoosePopup(p.polecenie);
        script.AnswerBox(IDYES);
        script.AnswerBox(IDOK);
        OK();
      } else {
        Przenies(p.polecenie, 2);
      }
    };
    uruchom();
    const int zmienione = p.przerwij ? 510 : 255;
    EXPECT_EQ(Liczba(std::string("select count(*) from Towar where ") + p.zmienione), zmienione);
    EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), zmienione);
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_EQ(script.boxes.back().Text, std::string(p.przerwana) + "Zapisano zmiany dla " +
                                            std::to_string(zmienione) + " z 600.\r\nPozostałych nie zmieniono.");
    EXPECT_EQ(script.boxes.back().Icon, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(TakeExceptions().size(), p.przerwij ? 0u : 1u);
    EXPECT_FALSE(baza->GetCzyWTransakcji());

    // The retry: only the goods still to change are written.
    if (!p.przerwij) baza->ExecSQL("drop trigger Odmowa");
    polaczenie->OnOperacja = zwykla;
    PrzyLinii = nullptr;
    baza->ExecSQL("update Towar set Zmiana = null");
    uruchom();
    EXPECT_EQ(Liczba(std::string("select count(*) from Towar where ") + p.zmienione), 600);
    EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), 600 - zmienione);
    EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null and TowId <= " + std::to_string(zmienione)), 0);
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_EQ(script.boxes.back().Text, "Operacja zakończona pomyślnie");
  }
}

// Hiding writes only the goods not hidden yet, showing only the hidden ones;
// Cancel changes nothing.
TEST_F(AkcjeGrupowe, HidingOnTillsWritesOnlyTheGoodsThatChange) {
  struct Przypadek {
    int odpowiedz;
    int zmienione;
    int ukryte;
  };
  for (const Przypadek& p : {Przypadek{IDYES, 4, 6}, Przypadek{IDNO, 2, 0}, Przypadek{IDCANCEL, 0, 2}}) {
    SCOPED_TRACE(p.odpowiedz);
    baza->ExecSQL("delete from Towar");
    Towary(1, 4, 1, 0);
    Towary(5, 6, 1, 1);
    Otworz();
    Zaznacz(1, 6);
    script.boxes.clear();
    script.ChoosePopup("Ukryć towary na Ventro 7");
    script.AnswerBox(p.odpowiedz);
    if (p.odpowiedz != IDCANCEL) script.AnswerBox(IDOK);
    OK();
    EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), p.zmienione);
    EXPECT_EQ(Liczba("select count(*) from Towar where UkrycNaKasie = 1"), p.ukryte);
    ASSERT_FALSE(script.boxes.empty());
    EXPECT_THAT(script.boxes[0],
                Komunikat("Zmiana parametru: ukryć na kasach",
                          "Zaznaczono towarów: 6.\r\nCzy zmienić ustawienie parametru \"ukryć na Ventro 7\":\r\n\r\n"
                          " TAK - ukrywać wybrane towary na kasach\r\n"
                          " NIE - wyłączyć ukrywanie wybranych towarów na kasach\r\n"
                          " ANULUJ - anulowanie operacji\r\n"));
    EXPECT_EQ(script.boxes.size(), p.odpowiedz == IDCANCEL ? 1u : 2u);
    if (p.odpowiedz != IDCANCEL) {
      EXPECT_EQ(script.boxes[1].Text, "Operacja zakończona pomyślnie");
    }
  }
}

// A user with a password is asked for it; a wrong one or none given ends
// the action before anything changes. A user without one is not asked.
TEST_F(AkcjeGrupowe, ARefusedServicePasswordChangesNothing) {
  Towary(1, 5, 1);
  baza->ZapiszHasloUzytkownika(baza->GetUzId(), "Piekarz 5");
  std::vector<int> operacje;
  struct Przypadek {
    bool odpowiada;
    const char* haslo;
    int przeniesione;
  };
  for (const Przypadek& p :
       {Przypadek{true, "piekarz 5", 0}, Przypadek{false, "", 0}, Przypadek{true, "Piekarz 5", 5}}) {
    SCOPED_TRACE(p.haslo);
    UstawPytanieOHaslo([&](int operacja, const AnsiString& login, AnsiString& haslo) {
      operacje.push_back(operacja);
      EXPECT_EQ(login, baza->GetIdentyfikatorUzytkownika());
      haslo = p.haslo;
      return p.odpowiada;
    });
    Otworz();
    Zaznacz(1, 5);
    script.boxes.clear();
    script.ChoosePopup("Zmiana &asortymentu");
    Wybierz(3);
    script.AnswerBox(IDYES);
    if (p.przeniesione) {
      script.AnswerBox(IDOK);
      OK();
    } else if (p.odpowiada) {
      EXPECT_THROW(OK(), ETRVBladBazy);
    } else {
      EXPECT_THROW(OK(), EAbort);
    }
    EXPECT_EQ(Liczba("select count(*) from Towar where AsId = 3"), p.przeniesione);
    EXPECT_EQ(script.boxes.size(), p.przeniesione ? 2u : 1u);
  }
  EXPECT_EQ(operacje, (std::vector<int>{3, 3, 3}));
}

// Without right 11 the handlers do nothing at all: no pick list, question or
// dialog.
TEST_F(AkcjeGrupowe, WithoutRightElevenTheHandlersDoNothing) {
  Towary(1, 3, 1);
  int dialogi = 0;
  TTRVAkcjeGrupoweTowarow akcje;
  akcje.NarzucanieWarunkowSprzedazy = [&](TDmTRVWDWykazy*, TVelSetOfIntegers*) { return ++dialogi, true; };
  akcje.ZmianaProfiluPrtMag = [&](TDmTRVWDWykazy*, TVelSetOfIntegers*, int) { return ++dialogi, true; };
  UstawAkcjeGrupoweTowarow(akcje);
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  Prawa({12, 24});
  Otworz();
  Zaznacz(1, 3);
  script.ChoosePopup("");
  OK();
  using H = void (TDmTRVListaTowarow::*)(TObject*);
  for (H h : {&TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaAsortymentuClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaKategoriiClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaParametruClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaMarzaRabatNarzutClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaStawkiVATClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaDrukarkiKuchennejClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaZmianaProfiluPrtMagClick,
              &TDmTRVListaTowarow::PMIAkcjaGrupowaUkrycNaKasieClick, &TDmTRVListaTowarow::PMIAkcjaGrupowaKlonowanieClick})
    (lista.get()->*h)(nullptr);
  EXPECT_EQ(dialogi, 0);
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_TRUE(script.modalForms.empty());
  EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), 0);
}

// The dialog actions get the marked goods and the first marked item; a
// true answer refreshes the window; the parameter action hands over the
// picked parameter loaded.
TEST_F(AkcjeGrupowe, TheDialogActionsGetTheMarkedGoods) {
  Towary(1, 6, 1, 0, 1);
  baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (7, 'Rozmiar', 1, 1, 10)");
  baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (1, 7, 1, 1)");
  baza->ExecSQL("insert into Upgrade (Nr) values (117)");
  std::vector<std::string> wywolania;
  auto zapisz = [&](const char* co, TVelSetOfIntegers* z, int pierwszy) {
    wywolania.push_back(std::string(co) + " " + std::to_string(z->GetCount()) + " " + std::to_string(pierwszy));
    return true;
  };
  TTRVAkcjeGrupoweTowarow akcje;
  akcje.NarzucanieWarunkowSprzedazy = [&](TDmTRVWDWykazy*, TVelSetOfIntegers* z) { return zapisz("marże", z, -9); };
  akcje.ZmianaProfiluPrtMag = [&](TDmTRVWDWykazy*, TVelSetOfIntegers* z, int p) { return zapisz("partie", z, p); };
  UstawAkcjeGrupoweTowarow(akcje);
  Otworz();
  Zaznacz(3, 5);
  for (const char* pozycja :
       {"Ustalenie &marż / przeliczenie cen sprzedaży", "Zmiana &profilu obsługi partii towarów"}) {
    script.ChoosePopup(pozycja);
    OK();
  }
  EXPECT_EQ(wywolania, (std::vector<std::string>{"marże 3 -9", "partie 3 3"}));

  // The VAT rate's dialog gets the marked goods and the first of them.
  script.ChoosePopup("Zmiana stawki &VAT");
  NaNastepnymOknie<TFmTRVGrupowaZmianaStawkiVAT>(script, [](auto* d) {
    EXPECT_EQ(d->Zaznaczone->GetCount(), 3);
    EXPECT_EQ(d->TowarBiezacy, 3);
    d->SetModalResult(mrCancel);
  });
  OK();

  // The parameter picked goes to the group change of its value, loaded.
  script.ChoosePopup("Zmiana &wartości jednego parametru");
  Wybierz(7);
  NaNastepnymOknie<TFmTRVGrupowaZmianaWartosciParametru>(script, [](auto* d) {
    EXPECT_EQ(d->Parametr->GetId(), 7);
    EXPECT_EQ(d->Parametr->GetNazwa(), "Rozmiar");
    EXPECT_EQ(d->Zaznaczone->GetCount(), 3);
    d->SetModalResult(mrCancel);
  });
  OK();
  EXPECT_EQ(lista->CelParametr, 7);
}

// ---------------------------------------------------------------- cloning

class Klonowanie : public AkcjeGrupowe {
protected:
  void SetUp() override {
    AkcjeGrupowe::SetUp();
    wykazy->GetParam(65, true)->SetValue("-W");
  }
  void Towar(int id, const std::string& nazwa, double cena, const std::string& kod) {
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Kod, CKU, JMId, AsId, Aktywny, Stawka, CenaDet) values (" +
                  std::to_string(id) + ", '" + nazwa + "', '" + kod + "', '', 1, 1, 1, 2300, " +
                  std::to_string(cena) + ")");
  }
  void Wzorzec(const std::string& nazwa, int typ = 1) {
    baza->ExecSQL("insert into Wzorzec (TypWzorca, Nazwa) values (" + std::to_string(typ) + ", '" + nazwa + "')");
  }
  // Marks the goods, chooses cloning, gives the percent and confirms the
  // result box.
  void Klonuj(int od, int doK, const std::string& procent) {
    Otworz();
    Zaznacz(od, doK);
    script.ChoosePopup("K&lonowanie kartotek do wzorców przesunięć");
    NaNastepnymOknie<TFmTRVKlonowanieTowarow>(script, [procent](auto* d) {
      d->EdProcent->SetText(procent);
      ASSERT_TRUE(d->StatBar->FindButton("OK")->DoClick());
    });
    script.AnswerBox(IDOK);
    OK();
  }
};

// An item cloned before and a clone are skipped; the clone of 10.00 with a
// loss of 10 % is priced from 9.00 brought to the endings; both get row 23
// naming the pattern, which moves one unit of the source into one of the
// clone and keeps the percent.
TEST_F(Klonowanie, ClonesOnlyGoodsNeverClonedIntoAMovePattern) {
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  Towar(2, "Herbata czarna", 5.00, "5901234123464");
  Towar(3, "Herbata czarna-W", 4.49, "2001002");
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (2, 23, '9', 0), (3, 23, '9', 0)");
  Klonuj(1, 3, "10");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Klonowanie kartotek", "Operacja zakończona pomyślnie"));
  EXPECT_EQ(Liczba("select count(*) from Towar"), 4);
  const int klon = Liczba("select TowId from Towar where Nazwa = 'Kawa ziarnista-W'");
  ASSERT_GT(klon, 3);
  ASSERT_EQ(cenyDoKoncowek.size(), 1u);
  EXPECT_DOUBLE_EQ(cenyDoKoncowek[0], 9.00);
  EXPECT_NEAR(Kwota("select CenaDet from Towar where TowId = " + std::to_string(klon)), 8.99, 1e-9);
  EXPECT_NE(Tekst("select Kod from Towar where TowId = " + std::to_string(klon)), "5901234123457");
  const int wzId = Liczba("select WzId from Wzorzec where Nazwa = 'Kawa ziarnista-W'");
  ASSERT_GT(wzId, 0);
  EXPECT_EQ(Liczba("select TypWzorca from Wzorzec where WzId = " + std::to_string(wzId)), 1);
  EXPECT_EQ(Liczba("select Param1 from Wzorzec where WzId = " + std::to_string(wzId)), 10);
  for (const int id : {1, klon})
    EXPECT_EQ(Tekst("select Tekst from Notatki where Kolejnosc = 23 and TowId = " + std::to_string(id)),
              std::to_string(wzId));
  EXPECT_EQ(Liczba("select IloscMinus from PozWz where WzId = " + std::to_string(wzId) + " and TowId = 1"), 1);
  EXPECT_EQ(Liczba("select IloscPlus from PozWz where WzId = " + std::to_string(wzId) + " and TowId = 1"), 0);
  EXPECT_EQ(Liczba("select IloscPlus from PozWz where WzId = " + std::to_string(wzId) +
                   " and TowId = " + std::to_string(klon)),
            1);
  EXPECT_EQ(Liczba("select count(*) from Towar where TowId in (1, " + std::to_string(klon) +
                   ") and Zmiana is not null"),
            2);
  // Marked again: the three are all skipped now.
  EXPECT_EQ(Krok(KlonujKartoteki), (std::pair<std::string, std::string>{"Można wykonać operację dla 0 z zaznaczonych 3", ""}));
}

// A pattern name another move pattern has gets a digit in place of its last
// character (of its last five from the tenth try); a recipe of that name
// does not count; from the tenth try a name of five characters or fewer is
// cut at nothing ("10" is taken by then, so "Oś-W" gets "11").
TEST_F(Klonowanie, APatternNameTakenGetsATrailingDigit) {
  struct Przypadek {
    const char* zrodlo;
    std::vector<std::string> zajete;
    const char* oczekiwana;
  };
  const Przypadek przypadki[] = {
      {"Kawa ziarnista", {"Kawa ziarnista-W"}, "Kawa ziarnista-1"},
      {"Kawa mielona", {"Kawa mielona-W", "Kawa mielona-1"}, "Kawa mielona-2"},
      {"Sok", {"Sok-W", "Sok-1", "Sok-2", "Sok-3", "Sok-4", "Sok-5", "Sok-6", "Sok-7", "Sok-8", "Sok-9"}, "10"},
      {"Oś", {"Oś-W", "Oś-1", "Oś-2", "Oś-3", "Oś-4", "Oś-5", "Oś-6", "Oś-7", "Oś-8", "Oś-9"}, "11"},
  };
  int id = 100;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.zrodlo);
    for (const std::string& z : p.zajete) Wzorzec(z);
    Wzorzec(p.oczekiwana, 0);
    Towar(id, p.zrodlo, 3.00, std::to_string(5901234000000LL + id));
    script.boxes.clear();
    Klonuj(id, id, "0");
    id += 100;
    EXPECT_EQ(Liczba(std::string("select count(*) from Wzorzec where TypWzorca = 1 and Nazwa = '") + p.oczekiwana +
                     "'"),
              1);
  }
}

// A chain shop does not clone central goods; elsewhere a central item's
// clone gets a central code of its own.
TEST_F(Klonowanie, CentralGoodsAtAShopAndElsewhere) {
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  Towar(2, "Herbata czarna", 5.00, "5901234123464");
  baza->ExecSQL("update Towar set CKU = '000001' where TowId = 1");
  wykazy->IloscSklepowWSieci = 3;
  wykazy->GetParam(220, true)->SetValue("2");
  // This shop's head office does not lock move patterns.
  auto blokada = UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy*) { return false; });
  Klonuj(1, 2, "0");
  UstawBlokadeWzorcowPrzesuniec(blokada);
  EXPECT_EQ(Liczba("select count(*) from Towar"), 3);
  EXPECT_EQ(Liczba("select count(*) from Towar where Nazwa = 'Herbata czarna-W' and CKU = ''"), 1);
  EXPECT_EQ(Liczba("select count(*) from Notatki where TowId = 1"), 0);

  wykazy->GetParam(220, true)->SetValue("0");
  wykazy->IloscSklepowWSieci = 0;
  script.boxes.clear();
  Klonuj(1, 2, "0");
  EXPECT_EQ(Liczba("select count(*) from Towar"), 4);
  EXPECT_EQ(Tekst("select CKU from Towar where Nazwa = 'Kawa ziarnista-W'"), "000002");
}

// The cloning handler, reached without its menu item, asks all the item
// asks: rights 11, 24 and 12, and move patterns allowed at this shop.
TEST_F(Klonowanie, TheHandlerAsksWhatItsMenuItemAsks) {
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  struct Przypadek {
    const char* opis;
    std::vector<int> prawa;
    bool zablokowane;  // a shop whose head office locks move patterns
  } przypadki[] = {
      {"without right 12", {11, 24}, false},
      {"without right 24", {11, 12}, false},
      {"patterns locked at this shop", {11, 12, 24}, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Prawa(p.prawa);
    wykazy->IloscSklepowWSieci = p.zablokowane ? 3 : 0;
    wykazy->GetParam(220, true)->SetValue(p.zablokowane ? "2" : "0");
    auto blokada = UstawBlokadeWzorcowPrzesuniec([](TDmTRVWDWykazy*) { return true; });
    Otworz();
    Zaznacz(1, 1);
    script.ChoosePopup("");
    OK();
    EXPECT_FALSE(lista->PMIAkcjaGrupowaKlonowanie->GetEnabled());
    lista->PMIAkcjaGrupowaKlonowanieClick(nullptr);
    UstawBlokadeWzorcowPrzesuniec(blokada);
    EXPECT_TRUE(script.modalForms.empty());
    EXPECT_TRUE(script.boxes.empty());
    EXPECT_EQ(Liczba("select count(*) from Towar"), 1);
    EXPECT_EQ(Liczba("select count(*) from Wzorzec"), 0);
    script.Clear();
    script.Install();
  }
  wykazy->GetParam(220, true)->SetValue("0");
  wykazy->IloscSklepowWSieci = 0;
}

// A weighed pattern code gets a new own weighed code on the first format's
// prefix; any other code the next free own code.
TEST_F(Klonowanie, AWeighedCodeGetsANewWeighedCode) {
  baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (21, 'Wędliny na wagę', 5, 0, 0, 3)");
  wykazy->GetParam(17, true)->SetAsInteger(2);
  wykazy->CzasWczytania = SteadyMs();
  Towar(1, "Szynka wiejska", 39.90, "2112345??????");
  Towar(2, "Kawa ziarnista", 10.00, "5901234123457");
  Klonuj(1, 2, "0");
  EXPECT_EQ(Tekst("select Kod from Towar where Nazwa = 'Szynka wiejska-W'"), "2100001??????");
  const std::string kod = Tekst("select Kod from Towar where Nazwa = 'Kawa ziarnista-W'");
  EXPECT_NE(kod, "<brak>");
  EXPECT_NE(kod, "5901234123457");
  EXPECT_EQ(kod.find('?'), std::string::npos);
}

// Without own weighed codes (setting 17 = 0), or when the person declines a
// new one, a weighed item gets no clone: never the bare prefix as its code.
TEST_F(Klonowanie, AWeighedCodeThatCannotBeNumberedStopsBeforeTheClone) {
  baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (21, 'Wędliny na wagę', 5, 0, 0, 3)");
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  Towar(2, "Szynka wiejska", 39.90, "2112345??????");
  Towar(3, "Kiełbasa krakowska", 29.90, "2112346??????");
  for (const int ustawienie : {0, 1}) {
    SCOPED_TRACE(ustawienie);
    wykazy->GetParam(17, true)->SetAsInteger(ustawienie);
    wykazy->CzasWczytania = SteadyMs();
    script.boxes.clear();
    if (ustawienie == 1) script.AnswerBox(IDNO);
    Klonuj(1, 3, "0");
    const std::string blad = Blad();
    EXPECT_NE(blad.find("Szynka wiejska"), std::string::npos) << blad;
    EXPECT_NE(blad.find("21"), std::string::npos) << blad;
    EXPECT_EQ(Liczba("select count(*) from Towar where Kod = '21'"), 0);
    EXPECT_EQ(Liczba("select count(*) from Towar where Nazwa like 'Szynka wiejska-W%'"), 0);
    EXPECT_EQ(Liczba("select count(*) from Towar where Nazwa = 'Kawa ziarnista-W'"), 1);
    // The first run clones the coffee before the ham; the second finds it cloned.
    EXPECT_THAT(script.boxes.back(),
                Komunikat("Klonowanie kartotek", std::string("Operacja została przerwana\r\nZapisano zmiany dla ") +
                                                     (ustawienie == 0 ? "1 z 3" : "0 z 2") +
                                                     ".\r\nPozostałych nie zmieniono."));
    EXPECT_FALSE(baza->GetCzyWTransakcji());
  }
}

// With own weighed codes set to ask (setting 17 = 1) the clone's question
// comes from the progress worker: the person gets it on the GUI thread while
// the progress window waits, and the Yes goes back to the step.
TEST_F(Klonowanie, TheWorkersWeighedCodeQuestionIsAnsweredOnTheGuiThread) {
  baza->ExecSQL("insert into KodWazony (Prefix, Nazwa, CzescStala, WartoscWKodzie, DodKontrola, PrecyzjaWKodzie)"
                " values (21, 'Wędliny na wagę', 5, 0, 0, 3)");
  wykazy->GetParam(17, true)->SetAsInteger(1);
  wykazy->CzasWczytania = SteadyMs();
  Towar(1, "Szynka wiejska", 39.90, "2112345??????");
  const std::thread::id gui = std::this_thread::get_id();
  std::vector<std::pair<std::thread::id, int>> pytania;
  auto odpowiedz = Application->Script.MessageBoxHook;
  Application->Script.MessageBoxHook = [&](const TMessageBoxInfo& box) {
    pytania.emplace_back(std::this_thread::get_id(), Application->ModalLevel());
    return odpowiedz(box);
  };
  script.AnswerBox(IDYES);
  Klonuj(1, 1, "0");
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat("Początek kodu ważonego", "Czy założyć nowy kod ważony ?"));
  EXPECT_EQ(script.boxes[1].Text, "Operacja zakończona pomyślnie");
  ASSERT_EQ(pytania.size(), 2u);
  EXPECT_EQ(pytania[0].first, gui);
  EXPECT_GE(pytania[0].second, 1) << "asked while the progress window runs";
  EXPECT_EQ(Tekst("select Kod from Towar where Nazwa = 'Szynka wiejska-W'"), "2100001??????");
}

// The step's own lines: the count of candidates leaves out the goods cloned
// before and the clones; the report after the first item.
TEST_F(Klonowanie, TheCountLineLeavesOutClonedGoods) {
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  Towar(2, "Herbata czarna", 5.00, "5901234123464");
  Towar(3, "Herbata czarna-W", 4.49, "2001002");
  Towar(4, "Kakao", 8.00, "5901234123471");
  baza->ExecSQL("insert into Notatki (TowId, Kolejnosc, Tekst, KoniecLinii) values (2, 23, '9', 0), (3, 23, '9', 0)");
  for (int id = 1; id <= 3; ++id) lista->ZaznaczoneTowary.Add(id);
  EXPECT_EQ(Krok(KlonujKartoteki),
            (std::pair<std::string, std::string>{"Można wykonać operację dla 1 z zaznaczonych 3", "Gotowe dla: 1 z 1"}));
  EXPECT_EQ(Liczba("select count(*) from Towar where Nazwa = 'Kawa ziarnista-W'"), 1);
  EXPECT_EQ(Liczba("select count(*) from Towar"), 5);
}

// An error ends the cloning: the failing item's transaction is rolled back,
// the items cloned before stay, and the warning names how many were cloned
// and that the rest were not; the retry clones only the rest.
TEST_F(Klonowanie, AnErrorKeepsTheItemsClonedBefore) {
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  Towar(2, "Herbata czarna", 5.00, "5901234123464");
  Towar(3, "Kakao", 8.00, "5901234123471");
  baza->ExecSQLSkrypt("create trigger Odmowa before insert on Notatki when new.TowId = 2\r\n"
                      "begin select raise(abort, 'Odmowa zapisu'); end");
  Klonuj(1, 3, "0");
  EXPECT_NE(Blad().find("Odmowa zapisu"), std::string::npos);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Klonowanie kartotek", "Operacja została przerwana\r\n"
                                                                 "Zapisano zmiany dla 1 z 3.\r\n"
                                                                 "Pozostałych nie zmieniono."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(Liczba("select count(*) from Towar"), 4);
  EXPECT_EQ(Liczba("select count(*) from Towar where Nazwa = 'Kawa ziarnista-W'"), 1);
  EXPECT_EQ(Liczba("select count(*) from Wzorzec"), 1);
  EXPECT_EQ(Liczba("select count(*) from Notatki where Kolejnosc = 23"), 2);
  EXPECT_EQ(Liczba("select count(*) from Notatki where TowId in (2, 3)"), 0);
  EXPECT_FALSE(baza->GetCzyWTransakcji());

  baza->ExecSQL("drop trigger Odmowa");
  script.boxes.clear();
  Klonuj(1, 3, "0");
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat("Klonowanie kartotek", "Operacja zakończona pomyślnie"));
  EXPECT_EQ(Liczba("select count(*) from Towar"), 6);
  EXPECT_EQ(Liczba("select count(*) from Towar where Nazwa = 'Kawa ziarnista-W'"), 1);
  EXPECT_EQ(Liczba("select count(*) from Wzorzec"), 3);
  EXPECT_EQ(Liczba("select count(*) from Notatki where Kolejnosc = 23"), 6);
}

TEST_F(Klonowanie, CancellingTheOptionsChangesNothing) {
  Towar(1, "Kawa ziarnista", 10.00, "5901234123457");
  Otworz();
  Zaznacz(1, 1);
  script.ChoosePopup("K&lonowanie kartotek do wzorców przesunięć");
  NaNastepnymOknie<TFmTRVKlonowanieTowarow>(script, [](auto* d) {
    EXPECT_EQ(d->LblTowarow->GetCaption(), "1");
    d->EdProcent->SetText("25");
    ASSERT_TRUE(d->StatBar->FindButton("Anuluj")->DoClick());
  });
  OK();
  EXPECT_TRUE(script.boxes.empty());
  EXPECT_EQ(lista->ProcentStraty, 0);
  EXPECT_EQ(Liczba("select count(*) from Towar"), 1);
  EXPECT_EQ(Liczba("select count(*) from Wzorzec"), 0);
}

}  // namespace
