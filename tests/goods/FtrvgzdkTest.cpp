// The group change of the kitchen printer on a database built from schema/:
// the head office's locks in a shop of a chain, the dialog driven through
// its controls and buttons, the service password, the batches under the
// progress service and the final message.
#include "context/Utrvrepl.h"
#include "controls/Cfgparam.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvhsrw.h"
#include "goods/catalogue/Ftrvgzdk.h"
#include "qx7tools/Velcont.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

const char* const kTytul = "Grupowa zmiana nr drukarki kuchennej";

class DrukarkaKuchenna : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    WymagajHasla("Kelner 7");
  }
  // Goods od..doK with printer nr (0: none); central ones get a CKU.
  void Towary(int od, int doK, int nr, bool centralne = false, int blokZmian = 0) {
    baza->StartTransakcji();
    for (int i = od; i <= doK; ++i)
      baza->ExecSQL("insert into Towar (TowId, Nazwa, NrDrukarki, CKU, BlokZmian) values (" + std::to_string(i) +
                    ", 'Pierogi ruskie " + std::to_string(i) + "', " + (nr ? std::to_string(nr) : "null") + ", " +
                    (centralne ? "'C" + std::to_string(i) + "'" : "''") + ", " + std::to_string(blokZmian) + ")");
    baza->KoniecTransakcji();
  }
  // This installation as shop 2 of a chain; the printer number imposed by
  // the head office always (2), on locked goods (1) or not (0).
  void SklepSieci(int narzucany) {
    wykazy->IloscSklepowWSieci = 3;
    wykazy->GetParam(220, true)->SetValue("2");
    Narzucany(narzucany);
  }
  void Narzucany(int narzucany) {
    if (!wykazy->CfgReplTow->FindParam("NrDrukarki")) wykazy->UtworzParametryReplTow();
    wykazy->CfgReplTow->FindParam("NrDrukarki")->SetValue(std::to_string(narzucany));
  }
  // The person at the dialog: looks at it (sprawdz), picks the item, presses
  // "Wykonaj", answers the question and gives the password; the report box
  // is confirmed.
  void Dialog(int pozycja, std::function<void(TFmTRVGrupowaZmianaDrukarkiKuchennej*)> sprawdz = nullptr,
              const std::string& haslo = "Kelner 7") {
    NaNastepnymOknie<TFmTRVGrupowaZmianaDrukarkiKuchennej>(script, [=, this](auto* d) {
      if (sprawdz) sprawdz(d);
      d->CbNumer->SetItemIndex(pozycja);
      WykonajZHaslem(d, haslo);
      script.AnswerBox(IDOK);
    });
  }
  // The update statements run, each as its number of ids.
  std::vector<int> Aktualizacje() { return AktualizacjeTowarow("update Towar set"); }
};

TEST_F(DrukarkaKuchenna, NothingMarkedWarnsAndNoRightShowsNothing) {
  TVelSetOfIntegers zaznaczone(10);
  script.AnswerBox(IDOK);
  EXPECT_FALSE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_THAT(script.boxes[0], Komunikat(kTytul, "Nie zaznaczono ani jednego towaru."));
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONWARNING));

  Towary(1, 3, 1);
  baza->ExecSQL("delete from Uprawnienie where Rodzaj = 11");
  baza->OdswiezDaneUzytkownika();
  TVelSetOfIntegers trzy(300);
  Zakres(trzy, 1, 3);
  EXPECT_FALSE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &trzy, 1));
  EXPECT_EQ(script.boxes.size(), 1u);
  EXPECT_TRUE(Aktualizacje().empty());
}

// 250 changed goods go in three committed batches; goods that already have
// the number are skipped and a goods item not marked stays.
TEST_F(DrukarkaKuchenna, BatchesOfAHundredAndTheReport) {
  Towary(1, 250, 2);
  Towary(251, 260, 5);
  Towary(261, 261, 2);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 260);
  Dialog(5, [](TFmTRVGrupowaZmianaDrukarkiKuchennej* d) {
    EXPECT_EQ(d->GetCaption(), "Grupowa zmiana numeru drukarki kuchennej");
    EXPECT_EQ(d->MEdTowarow->GetText(), "260");
    EXPECT_EQ(d->MEdBezBlokady->GetText(), "260");
    ASSERT_EQ(d->CbNumer->GetItems()->GetCount(), 9);
    EXPECT_EQ(d->CbNumer->GetItems()->GetStrings(0), "nie wybrano");
    EXPECT_EQ(d->CbNumer->GetItems()->GetStrings(8), "8");
    EXPECT_EQ(d->CbNumer->GetItemIndex(), 1);
    CheckWindow(d, "FmTRVGrupowaZmianaDrukarkiKuchennej");
  });
  EXPECT_TRUE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 17));
  EXPECT_EQ(Aktualizacje(), (std::vector<int>{100, 100, 50}));
  EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki = 5 and Zmiana is not null and "
                   "ZmianaIstotna is not null"),
            250);
  EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki = 5"), 260);
  EXPECT_EQ(Liczba("select NrDrukarki from Towar where TowId = 261"), 2);
  SprawdzZmianeGrupowa("Czy ustawić teraz numer drukarki kuchennej na wartość \"5\"\r\ndla 260 towarów ?",
                       "Operacja zakończona.\r\nZmieniono numer drukarki na \"5\" dla tylu towarów: 250.\r\n"
                       "Tyle towarów pominięto: 10 bo już miały taki numer drukarki kuchennej.\r\n",
                       kTytul, "GrupowaZmianaDrukarkiKuchennej");
}

// "nie wybrano" writes NULL; goods without a number are skipped; one goods
// item is asked about in the singular.
TEST_F(DrukarkaKuchenna, NoNumberWritesNullAndOneGoodsItemIsSingular) {
  Towary(1, 3, 4);
  Towary(4, 5, 0);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 5);
  Dialog(0);
  EXPECT_TRUE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0));
  EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki is null"), 5);
  EXPECT_EQ(Liczba("select count(*) from Towar where Zmiana is not null"), 3);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text,
            "Czy ustawić teraz numer drukarki kuchennej na wartość \"nie wybrano\"\r\ndla 5 towarów ?");
  EXPECT_EQ(script.boxes[1].Text,
            "Operacja zakończona.\r\nZmieniono numer drukarki na \"nie wybrano\" dla tylu towarów: 3.\r\n"
            "Tyle towarów pominięto: 2 bo już miały taki numer drukarki kuchennej.\r\n");

  script.boxes.clear();
  TVelSetOfIntegers jeden(300);
  Zakres(jeden, 2, 2);
  Dialog(8);
  EXPECT_TRUE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &jeden, 2));
  EXPECT_EQ(Liczba("select NrDrukarki from Towar where TowId = 2"), 8);
  ASSERT_FALSE(script.boxes.empty());
  EXPECT_EQ(script.boxes[0].Text, "Czy ustawić teraz numer drukarki kuchennej na wartość \"8\"\r\ndla 1 towaru ?");
}

// No to the question, or a wrong password: the dialog stays open and
// nothing is written.
TEST_F(DrukarkaKuchenna, NoOrWrongPasswordWritesNothing) {
  Towary(1, 4, 1);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 4);
  for (const int odpowiedz : {IDNO, IDYES}) {
    NaNastepnymOknie<TFmTRVGrupowaZmianaDrukarkiKuchennej>(script, [=, this](auto* d) {
      d->CbNumer->SetItemIndex(3);
      OdmowaNaDialogu(d, odpowiedz, "Kucharz 1");
      PressKey(d, VK_ESCAPE);
    });
    EXPECT_FALSE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0));
  }
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki <> 1 or Zmiana is not null"), 0);
  EXPECT_TRUE(Aktualizacje().empty());
}

// Which marked goods a shop of a chain may change.
TEST_F(DrukarkaKuchenna, HeadOfficeLocksInAChainShop) {
  struct Przypadek {
    int narzucany;
    bool sklepSieci;
    int bezBlokady;
  };
  // Goods 1..4 local, 5..7 central unlocked, 8..10 central locked.
  for (const Przypadek& p : {Przypadek{2, true, 4}, Przypadek{1, true, 7}, Przypadek{0, true, 10},
                             Przypadek{2, false, 10}}) {
    SCOPED_TRACE(std::to_string(p.narzucany) + (p.sklepSieci ? " sklep" : " centrala"));
    baza->ExecSQL("delete from Towar");
    Towary(1, 4, 1);
    Towary(5, 7, 1, true, 0);
    Towary(8, 10, 1, true, 1);
    if (p.sklepSieci) SklepSieci(p.narzucany);
    else {
      wykazy->IloscSklepowWSieci = 0;
      Narzucany(2);
    }
    script.boxes.clear();
    TVelSetOfIntegers zaznaczone(300);
    Zakres(zaznaczone, 1, 10);
    Dialog(6, [&](TFmTRVGrupowaZmianaDrukarkiKuchennej* d) {
      EXPECT_EQ(d->MEdTowarow->GetText(), "10");
      EXPECT_EQ(d->MEdBezBlokady->GetText(), std::to_string(p.bezBlokady));
    });
    if (p.bezBlokady < 10) script.AnswerBox(IDOK);
    EXPECT_TRUE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0));
    EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki = 6"), p.bezBlokady);
    if (p.bezBlokady < 10) {
      ASSERT_EQ(script.boxes.size(), 3u);
      EXPECT_THAT(script.boxes[0],
                  Komunikat("Towary z centralną blokadą numeru drukarki kuchennej",
                            "Zaznaczono towary, dla których centrala sieci narzuca numer drukarki kuchennej.\r\n"
                            "Dla takich towarów zmiana w sklepie jest zablokowana.\r\n"
                            "Zmiana powinna zostać przeprowadzona w centrali i przereplikowana na sklepy.\r\n"));
      EXPECT_EQ(script.boxes[1].Text, "Czy ustawić teraz numer drukarki kuchennej na wartość \"6\"\r\ndla " +
                                          std::to_string(p.bezBlokady) + " towarów ?");
    } else {
      EXPECT_EQ(script.boxes.size(), 2u);
    }
  }
}

// Up to 255 marked goods the analysis reads them by id; from 256 on it
// reads every central goods item.
TEST_F(DrukarkaKuchenna, ManyMarkedGoodsReadEveryCentralItem) {
  SklepSieci(2);
  Towary(1, 300, 3, true);
  Towary(301, 301, 3);
  for (const int ile : {255, 256}) {
    SCOPED_TRACE(ile);
    TVelSetOfIntegers zaznaczone(300);
    Zakres(zaznaczone, 46, 44 + ile);
    zaznaczone.Add(301);
    script.boxes.clear();
    script.AnswerBox(IDOK);
    Dialog(7);
    EXPECT_TRUE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0));
    const std::string zapytanie = "select TowId, BlokZmian from Towar where CKU <> ''\r\n";
    const std::string dalej = ile == 255 ? "and TowId in (\r\n 46, 47," : "order by TowId\r\n";
    ASSERT_NO_FATAL_FAILURE(SprawdzDalszyCiag(zapytanie, dalej));
    EXPECT_EQ(Liczba("select NrDrukarki from Towar where TowId = 301"), 7);
    EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki = 7"), 1);
    ASSERT_EQ(script.boxes.size(), 3u);
    EXPECT_EQ(script.boxes[1].Text, "Czy ustawić teraz numer drukarki kuchennej na wartość \"7\"\r\ndla 1 towaru ?");
    baza->ExecSQL("update Towar set NrDrukarki = 3");
  }
}

// Every marked goods item locked: the two warnings, a silent abort and
// nothing written.
TEST_F(DrukarkaKuchenna, AllMarkedGoodsLocked) {
  SklepSieci(1);
  Towary(1, 5, 2, true, 1);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 5);
  script.AnswerBox(IDOK);
  script.AnswerBox(IDOK);
  EXPECT_THROW(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0), EAbort);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_THAT(script.boxes[1],
              Komunikat(kTytul, "Wszystkie zaznaczone towary mają zablokowaną zmianę numeru drukarki."));
  EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki <> 2 or Zmiana is not null"), 0);
}

// A stop after the first batch keeps it: the worker waits for a write lock
// of another connection at the first update while the person presses
// "Przerwij", so the stop is seen right after that batch.
TEST_F(DrukarkaKuchenna, AStopKeepsTheCommittedBatches) {
  Towary(1, 250, 0);
  TVelSetOfIntegers zaznaczone(300);
  Zakres(zaznaczone, 1, 250);
  auto stop = PrzerwijPrzy("Aktualizacja numerów...");
  Dialog(4);
  EXPECT_TRUE(GrupowaZmianaDrukarkiKuchennej(wykazy.get(), &zaznaczone, 0));
  EXPECT_TRUE(stop->przerwano);
  EXPECT_EQ(Liczba("select count(*) from Towar where NrDrukarki = 4"), 100);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[1].Text,
            "Operacja została przerwana !\r\nZmieniono numer drukarki na \"4\" dla tylu towarów: 100.\r\n"
            "Tyle towarów pominięto: 0 bo już miały taki numer drukarki kuchennej.\r\n"
            "Pozostałych zaznaczonych towarów nie zmieniono.\r\n");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

}  // namespace
