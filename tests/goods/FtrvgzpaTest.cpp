// The group change of a parameter value on a database built from schema/:
// the goods whose category uses the parameter, the one value editor driven
// through its control and the dialog's buttons, the service password, the
// batches under the progress service and the final message.
#include "framework/Ftrvhsrw.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvgzpa.h"
#include "goods/classification/Ftrvparf.h"
#include "goods/classification/Ftrvpars.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "qx7tools/Velcont.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "trvdb/Trvbuft.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace trvtest;

namespace {

const char* const kTytul = "Grupowa zmiana wartości parametru";
constexpr int kKolor = 3;
constexpr int kRozmiar = 5;
constexpr int kObuwie = 4;
constexpr int kOdziez = 6;

std::string Raport(bool koniec, int zmienione, int pominiete) {
  return std::string(koniec ? "Operacja zakończona.\r\n" : "Operacja została przerwana !\r\n") +
         "Zmieniono wartość parametru dla tylu towarów: " + std::to_string(zmienione) + ".\r\n" +
         "Tyle towarów pominięto: " + std::to_string(pominiete) + " bo już miały tą właśnie wartość.\r\n" +
         (koniec ? "" : "Pozostałych zaznaczonych towarów nie zmieniono.\r\n");
}

// Kolor: a list (zielony 2, czerwony 1, niebieski 4, in that order);
// "Rozmiar buta": a range 1..10. Obuwie holds both, Odzież only Kolor.
class WartoscParametru : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    WymagajHasla("Kelner 7");
    baza->ExecSQL("insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (3, 'Kolor', 0, 0, 0),"
                  " (5, 'Rozmiar buta', 1, 1, 10)");
    baza->ExecSQL("insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (3, 2, 1, 'zielony'),"
                  " (3, 1, 2, 'czerwony'), (3, 4, 3, 'niebieski')");
    baza->ExecSQL("insert into Kategoria (KatId, Nazwa) values (4, 'Obuwie'), (6, 'Odzież')");
    baza->ExecSQL("insert into KatParam (KatId, ParId, Kolejnosc, WartDom) values (4, 3, 1, 2), (4, 5, 2, 4),"
                  " (6, 3, 1, 1)");
  }
  void TearDown() override {
    parametr.reset();
    StockUiTest::TearDown();
  }
  // Goods od..doK of the category (0: none), new to the goods buffer.
  void Towary(int od, int doK, int katId) {
    baza->StartTransakcji();
    for (int i = od; i <= doK; ++i)
      baza->ExecSQL("insert into Towar (TowId, Nazwa, KatId, Zmiana) values (" + std::to_string(i) +
                    ", 'Półbuty skórzane " + std::to_string(i) + "', " + (katId ? std::to_string(katId) : "null") +
                    ", getdate())");
    baza->KoniecTransakcji();
  }
  // The goods' value of the parameter (a row with NULL when wartosc < 0).
  void Wartosci(int od, int doK, int parId, int wartosc) {
    baza->StartTransakcji();
    for (int i = od; i <= doK; ++i)
      baza->ExecSQL("insert into TowWartosc (TowId, ParId, Wartosc) values (" + std::to_string(i) + ", " +
                    std::to_string(parId) + ", " + (wartosc < 0 ? "null" : std::to_string(wartosc)) + ")");
    baza->KoniecTransakcji();
  }
  TDmTRVParametr* Parametr(int parId) {
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    parametr = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
    parametr->Wczytaj(parId);
    return parametr.get();
  }
  static TFmTRVGrupowaZmianaWartosciParametru* Okno(TCustomForm* f) {
    return dynamic_cast<TFmTRVGrupowaZmianaWartosciParametru*>(f);
  }
  // The person at the dialog: ustaw sets the editor, then "OK", Yes and the
  // password; the report box is confirmed.
  void Dialog(std::function<void(TFmTRVGrupowaZmianaWartosciParametru*)> ustaw) {
    script.OnModal([this, ustaw](TCustomForm* f) {
      auto* d = Okno(f);
      ASSERT_NE(d, nullptr);
      if (ustaw) ustaw(d);
      WykonajZHaslem(d, "Kelner 7");
      script.AnswerBox(IDOK);
    });
  }
  static void Pozycja(TFmTRVGrupowaZmianaWartosciParametru* d, int i) {
    auto* r = dynamic_cast<TFmTRVParametrLista*>(d->Parametry->GetParametr(0));
    ASSERT_NE(r, nullptr);
    r->CbWartosc->SetItemIndex(i);
  }
  int Ile(const std::string& warunek) { return Liczba("select count(*) from TowWartosc where " + warunek); }

  TDataModulePtr<TDmTRVParametr> parametr;
};

TEST_F(WartoscParametru, NothingMarkedWarnsAndNoRightWritesNothing) {
  Towary(1, 3, kObuwie);
  TVelSetOfIntegers pusty(10);
  script.AnswerBox(IDOK);
  EXPECT_FALSE(GrupowaZmianaWartosciParametru(wykazy.get(), &pusty, Parametr(kKolor)));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat(kTytul, "Nie zaznaczono ani jednego towaru."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));

  // Without right 11 the entry answers false before any window or write.
  baza->ExecSQL("delete from Uprawnienie where Rodzaj = 11");
  baza->OdswiezDaneUzytkownika();
  TVelSetOfIntegers trzy(10);
  Zakres(trzy, 1, 3);
  EXPECT_FALSE(GrupowaZmianaWartosciParametru(wykazy.get(), &trzy, parametr.get()));
  EXPECT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(Ile("1 = 1"), 0);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 0);
}

// Of three marked goods one has a category with the parameter; the range
// editor starts at the lower bound and its value is written for that one.
TEST_F(WartoscParametru, ThreeMarkedOneEligibleRangeStartsAtItsLowerBound) {
  Towary(1, 1, kObuwie);
  Towary(2, 2, kOdziez);
  Towary(3, 3, 0);
  baza->ExecSQL("insert into SklepFlagi (SklepId, TowId) values (1, 1), (2, 1)");
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 3);
  Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) {
    EXPECT_EQ(d->GetCaption(), kTytul);
    EXPECT_EQ(d->MEdTowarow->GetText(), "3");
    EXPECT_EQ(d->MEdBezBlokady->GetText(), "1");
    EXPECT_EQ(d->LblNowaWartosc->GetCaption(), "Nowa wartość parametru Rozmiar buta:");
    ASSERT_EQ(d->Parametry->GetIlosc(), 1);
    auto* r = dynamic_cast<TFmTRVParametrZakres*>(d->Parametry->GetParametr(0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->WartMin, 1);
    EXPECT_EQ(r->WartMax, 10);
    EXPECT_EQ(d->NowaWartosc, 1);
    EXPECT_EQ(r->MEdWartosc->GetText(), "1");
    EXPECT_TRUE(r->MEdWartosc->GetEnabled());
    CheckWindow(d, "FmTRVGrupowaZmianaWartosciParametru");
    d->AktywujKontrolke(r->MEdWartosc);
    TypeText(r->MEdWartosc, "7");
  });
  EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kRozmiar)));
  EXPECT_EQ(Liczba("select Wartosc from TowWartosc where TowId = 1 and ParId = 5"), 7);
  EXPECT_EQ(Ile("TowId <> 1"), 0);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 1);
  EXPECT_EQ(Liczba("select TowId from Towar where ZmianaIstotna is not null"), 1);
  // Not a head office: the shops' stamps stay.
  EXPECT_EQ(Liczba("select count(*) from SklepFlagi where ZmianaIstotna is not null"), 0);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[0], Komunikat(kTytul, "Czy ustawić taką wartość parametru dla 1 towaru ?", IDNO));
  EXPECT_THAT(script.boxes[1], Komunikat(kTytul, Raport(true, 1, 0)));
  EXPECT_EQ(script.boxes[1].Icon, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  TRegistry rej;
  EXPECT_TRUE(rej.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\GrupowaZmianaParametru"));
}

// 250 eligible goods of which 40 hold the value already: the others get it,
// whether they had another value, a row without a value or no row.
TEST_F(WartoscParametru, GoodsHoldingTheValueAreSkipped) {
  Towary(1, 260, kObuwie);
  Towary(261, 265, 0);
  Wartosci(1, 40, kKolor, 4);
  Wartosci(41, 100, kKolor, 2);
  Wartosci(101, 110, kKolor, -1);
  Wartosci(251, 260, kKolor, 2);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Zakres(zaznaczone, 261, 265);
  Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) {
    EXPECT_EQ(d->MEdTowarow->GetText(), "255");
    EXPECT_EQ(d->MEdBezBlokady->GetText(), "250");
    EXPECT_EQ(d->LblNowaWartosc->GetCaption(), "Nowa wartość parametru Kolor:");
    auto* r = dynamic_cast<TFmTRVParametrLista*>(d->Parametry->GetParametr(0));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->CbWartosc->GetItems()->GetCount(), 3);
    EXPECT_EQ(r->CbWartosc->GetItems()->GetStrings(0), "zielony");
    // The new value 0 is not on the list: the lowest number, czerwony.
    EXPECT_EQ(d->NowaWartosc, 1);
    EXPECT_EQ(r->CbWartosc->GetItemIndex(), 1);
    CheckWindow(d, "FmTRVGrupowaZmianaWartosciParametruLista");
    Pozycja(d, 2);
  });
  EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kKolor)));
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text, "Czy ustawić taką wartość parametru dla 250 towarów ?");
  EXPECT_EQ(script.boxes[1].Text, Raport(true, 210, 40));
  EXPECT_EQ(Ile("ParId = 3 and Wartosc = 4 and TowId <= 250"), 250);
  EXPECT_EQ(Ile("ParId = 3"), 260);
  EXPECT_EQ(Ile("ParId = 3 and TowId > 250 and Wartosc = 2"), 10);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 210);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null and (TowId <= 40 or TowId > 250)"), 0);
}

// Up to 255 eligible goods are read by id; more read every goods item and
// still change only the eligible ones.
TEST_F(WartoscParametru, ManyEligibleGoodsReadEveryItem) {
  for (const int ile : {255, 300}) {
    SCOPED_TRACE(ile);
    script.boxes.clear();
    // Eligible o+1..o+ile, of which the first 20 need the change; not
    // eligible: the marked goods without a category and the goods not marked.
    const int o = ile == 255 ? 0 : 10000;
    Towary(o + 1, o + ile, kObuwie);
    Towary(o + 1001, o + 1005, 0);
    Towary(o + 2001, o + 2005, kObuwie);
    Wartosci(o + 1, o + 20, kKolor, 2);
    Wartosci(o + 21, o + ile, kKolor, 1);
    Wartosci(o + 2001, o + 2005, kKolor, 2);
    TVelSetOfIntegers zaznaczone(400);
    Zakres(zaznaczone, o + 1, o + ile);
    Zakres(zaznaczone, o + 1001, o + 1005);
    Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) { Pozycja(d, 1); });
    EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kKolor)));
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[1].Text, Raport(true, 20, ile - 20));
    const std::string w = " and TowId > " + std::to_string(o) + " and TowId < " + std::to_string(o + 10000);
    EXPECT_EQ(Ile("ParId = 3 and Wartosc = 1" + w), ile);
    EXPECT_EQ(Ile("TowId % 10000 > 1000 and TowId % 10000 < 2000"), 0);
    EXPECT_EQ(Ile("TowId % 10000 > 2000 and Wartosc = 2" + w), 5);
    EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null" + w), 20);
    const std::string zapytanie =
        "select TowId,\r\n (select Wartosc from TowWartosc where TowId = Towar.TowId and ParId = 3) as Wartosc\r\n"
        "from Towar\r\n";
    const std::string dalej = ile == 255 ? "where TowId in (\r\n 1, 2, 3," : "order by TowId\r\n";
    ASSERT_NO_FATAL_FAILURE(SprawdzDalszyCiag(zapytanie, dalej));
  }
}

// The shops' stamps are written at a head office only.
TEST_F(WartoscParametru, HeadOfficeStampsTheShops) {
  for (const bool centrala : {false, true}) {
    SCOPED_TRACE(centrala);
    baza->ExecSQL("delete from Towar");
    baza->ExecSQL("delete from TowWartosc");
    baza->ExecSQL("delete from SklepFlagi");
    script.boxes.clear();
    wykazy->CentralaSieci = centrala;
    Towary(1, 4, kOdziez);
    Wartosci(4, 4, kKolor, 4);
    baza->ExecSQL("insert into SklepFlagi (SklepId, TowId) values (1, 1), (2, 1), (1, 2), (1, 4), (1, 5)");
    TVelSetOfIntegers zaznaczone(10);
    Zakres(zaznaczone, 1, 4);
    Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) { Pozycja(d, 2); });
    EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kKolor)));
    EXPECT_EQ(Ile("Wartosc = 4"), 4);
    EXPECT_EQ(Liczba("select count(*) from SklepFlagi where ZmianaIstotna is not null"), centrala ? 3 : 0);
    EXPECT_EQ(Liczba("select count(*) from SklepFlagi where ZmianaIstotna is not null and TowId in (4, 5)"), 0);
  }
}

// No to the question, a wrong password or Cancel: nothing is written.
TEST_F(WartoscParametru, NoWrongPasswordOrCancelWritesNothing) {
  Towary(1, 4, kObuwie);
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 4);
  Parametr(kKolor);
  for (const int odpowiedz : {IDNO, IDYES, IDCANCEL}) {
    SCOPED_TRACE(odpowiedz);
    script.OnModal([=, this](TCustomForm* f) {
      auto* d = Okno(f);
      ASSERT_NE(d, nullptr);
      Pozycja(d, 2);
      if (odpowiedz != IDCANCEL) OdmowaNaDialogu(d, odpowiedz, "Kucharz 1");
      PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, parametr.get()));
  }
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(Ile("1 = 1"), 0);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 0);
}

// No marked goods item has a category with the parameter: the warning and
// a silent abort.
TEST_F(WartoscParametru, NoEligibleGoodsWarnsAndAborts) {
  Towary(1, 2, kOdziez);
  Towary(3, 3, 0);
  TVelSetOfIntegers zaznaczone(10);
  Zakres(zaznaczone, 1, 3);
  script.AnswerBox(IDOK);
  EXPECT_THROW(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kRozmiar)), EAbort);
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0],
              Komunikat(kTytul, "Żaden z zaznaczonych towarów nie ma w swej kategorii parametru wskazanego."));
  EXPECT_EQ(Ile("1 = 1"), 0);
}

// A stop after the first batch keeps it: the worker waits for a write lock
// of another connection at its first write while the person presses
// "Przerwij", so the stop is seen right after that batch.
TEST_F(WartoscParametru, AStopKeepsTheFirstBatch) {
  Towary(1, 250, kObuwie);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Parametr(kKolor);
  auto stop = PrzerwijPrzy("Modyfikacja wartości parametru...");
  Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) { Pozycja(d, 0); });
  EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, parametr.get()));
  EXPECT_TRUE(stop->przerwano);
  EXPECT_EQ(Ile("ParId = 3 and Wartosc = 2"), 100);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 100);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, Raport(false, 100, 0));
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A statement failing in the second batch rolls that batch back; the first
// stays written and is the one counted; the retry writes only the rest and
// counts the first batch as already holding the value.
TEST_F(WartoscParametru, AFailureKeepsTheCommittedBatches) {
  Towary(1, 250, kObuwie);
  baza->ExecSQLSkrypt("create trigger Blokada before insert on TowWartosc when new.TowId = 150\r\n"
                "begin select raise(abort, 'Towar zablokowany'); end");
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) { Pozycja(d, 1); });
  EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kKolor)));
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(Ile("1 = 1"), 100);
  EXPECT_EQ(Ile("TowId > 100"), 0);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 100);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, Raport(false, 100, 0));
  EXPECT_FALSE(baza->GetCzyWTransakcji());

  baza->ExecSQL("drop trigger Blokada");
  baza->ExecSQL("update Towar set ZmianaIstotna = null");
  script.boxes.clear();
  Dialog([](TFmTRVGrupowaZmianaWartosciParametru* d) { Pozycja(d, 1); });
  EXPECT_TRUE(GrupowaZmianaWartosciParametru(wykazy.get(), &zaznaczone, Parametr(kKolor)));
  EXPECT_EQ(Ile("1 = 1"), 250);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null"), 150);
  EXPECT_EQ(Liczba("select count(*) from Towar where ZmianaIstotna is not null and TowId <= 100"), 0);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text, Raport(true, 150, 100));
}

}  // namespace
