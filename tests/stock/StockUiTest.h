#pragma once
// The fixture of the catalogue windows of stock: a database from schema/,
// the context object on it, the logged-in user's rights and warehouses, and
// small readers of single values.
#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvhsrw.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/Komunikat.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/PartieZapisu.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace trvtest {

class StockUiTest : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    ZainstalujUstawieniaMagazynu();
    UtworzWykazy();
  }
  void TearDown() override {
    UstawPytanieOHaslo(nullptr);
    BazaUiTest::TearDown();
  }
  // The service password is asked for; the logged-in user's is haslo.
  void WymagajHasla(const std::string& haslo) {
    ZainstalujPytanieOHaslo();
    baza->ZapiszHasloUzytkownika(baza->GetUzId(), haslo);
  }
  // Marks the goods od..doK.
  static void Zakres(TVelSetOfIntegers& z, int od, int doK) {
    for (int i = od; i <= doK; ++i) z.Add(i);
  }
  int Liczba(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetEof() || q.GetField(0)->GetIsNull() ? -999 : q.GetField(0)->GetAsInteger();
  }
  double Kwota(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetEof() ? -999 : static_cast<double>(q.GetField(0)->GetAsExtended());
  }
  std::string Tekst(const std::string& sql) { return trvtest::Tekst(*baza, sql, "<null>"); }
  // A group change that ran: its question (No the default), its summary
  // titled tytul, no transaction left and the window's place stored.
  void SprawdzZmianeGrupowa(const std::string& pytanie, const std::string& podsumowanie, const char* tytul,
                            const std::string& okno) {
    ASSERT_EQ(script.boxes.size(), 2u);
    EXPECT_EQ(script.boxes[0].Text, pytanie);
    EXPECT_EQ(script.boxes[0].DefaultButton, IDNO);
    EXPECT_THAT(script.boxes[1], Komunikat(tytul, podsumowanie));
    EXPECT_FALSE(baza->GetCzyWTransakcji());
    TRegistry r;
    EXPECT_TRUE(r.OpenKeyReadOnly("\\SOFTWARE\\QUILLON\\TRVWin\\Okna\\" + okno));
  }
  // The one exception shown since the last call: "code: message".
  std::string Blad() {
    auto w = TakeExceptions();
    if (w.size() != 1) return "shown: " + std::to_string(w.size());
    return w[0].message + " | " + w[0].description;
  }

  // The updates of Towar run so far that begin with poczatek, each as the
  // number of ids in its "where TowId in (...)".
  std::vector<int> AktualizacjeTowarow(const std::string& poczatek) {
    const std::string dump = baza->KontekstDump();
    std::vector<int> wynik;
    for (size_t i = dump.find(poczatek); i != std::string::npos; i = dump.find(poczatek, i + 1)) {
      const size_t od = dump.find("where TowId in (", i), doK = dump.find(')', od);
      const std::string idy = dump.substr(od, doK - od);
      wynik.push_back(static_cast<int>(std::count(idy.begin(), idy.end(), ',')) + 1);
    }
    return wynik;
  }
  // The last statement of the context's dump that holds poczatek goes on
  // after it with dalej.
  void SprawdzDalszyCiag(const std::string& poczatek, const std::string& dalej) {
    const std::string dump = baza->KontekstDump();
    const size_t s = dump.rfind(poczatek);
    ASSERT_NE(s, std::string::npos);
    EXPECT_EQ(dump.substr(s + poczatek.size(), dalej.size()), dalej);
  }
  // Progress windows show at once, without the installation's delay.
  void PostepOdRazu() {
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    r.WriteInteger("ProgressDelay", 0);
    OpoznieniePostepu = -1;
  }
  // The person's answer at the next password window: haslo and Enter.
  void PodajHaslo(const std::string& haslo) {
    script.OnModal([haslo](TCustomForm* h) {
      TypeText(h, haslo);
      PressKey(h, VK_RETURN);
    });
  }
  // F2 at a group change's dialog: Yes to its question and haslo given.
  void WykonajZHaslem(TCustomForm* d, const std::string& haslo) {
    script.AnswerBox(IDYES);
    PodajHaslo(haslo);
    PressKey(d, VK_F2);
  }
  // F2 at a group change's dialog answered with odpowiedz (Yes: a wrong
  // password zleHaslo): the dialog stays open.
  void OdmowaNaDialogu(TCustomForm* d, int odpowiedz, const std::string& zleHaslo) {
    script.AnswerBox(odpowiedz);
    if (odpowiedz == IDYES) PodajHaslo(zleHaslo);
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
  }
  // Another connection holding a write lock in an open transaction (an
  // update of item 1), so the worker waits at its first write.
  std::unique_ptr<TTRVBazaDanych> DrugaZBlokada() {
    auto druga = std::make_unique<TTRVBazaDanych>(4, "test");
    druga->Polacz(dbPath, 3, "", "", false);
    druga->StartTransakcji();
    druga->ExecSQL("update Towar set Nazwa = Nazwa where TowId = 1");
    return druga;
  }
  // Once the progress window shows etap the person presses "Przerwij" and
  // druga lets go of the lock it holds; przerwano tells it happened.
  void PrzerwijPrzyEtapie(const std::string& etap, TTRVBazaDanych& druga, bool& przerwano) {
    PrzyPostepie = [etap, &druga, &przerwano](TFmTRVProgress* p) {
      if (przerwano || p->Ukryte) return;
      p->PobierzKomunikaty();
      if (p->Lbl2->GetCaption() != etap) return;
      EXPECT_TRUE(p->StatBar->FindButton("Przerwij")->DoClick());
      druga.WycofTransakcji();
      przerwano = true;
    };
  }
  // A stop pressed at the stage etap while another connection holds the
  // first write (progress windows show at once).
  struct Przerwanie {
    std::unique_ptr<TTRVBazaDanych> druga;
    bool przerwano = false;
  };
  std::unique_ptr<Przerwanie> PrzerwijPrzy(const std::string& etap) {
    PostepOdRazu();
    auto p = std::make_unique<Przerwanie>();
    p->druga = DrugaZBlokada();
    PrzerwijPrzyEtapie(etap, *p->druga, p->przerwano);
    return p;
  }
};

}  // namespace trvtest
