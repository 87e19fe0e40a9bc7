#pragma once
// The fixture of the catalogue windows of stock: a database from schema/,
// the context object on it, the logged-in user's rights and warehouses, and
// small readers of single values.
#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvmag.h"
#include "tests/support/PartieZapisu.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace trvtest {

class StockUiTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    ZainstalujUstawieniaMagazynu();
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    // Progress windows pass by themselves.
    auto zwykly = Application->Script.ModalHook;
    Application->Script.ModalHook = [this, zwykly](TCustomForm* f) {
      if (auto* p = dynamic_cast<TFmTRVProgress*>(f)) {
        if (PrzyPostepie) PrzyPostepie(p);
        return true;
      }
      return zwykly(f);
    };
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    dbPath = CreateTestDatabase(tmp.Path());
    baza->Polacz(dbPath, 3, "", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr);
  }
  void TearDown() override {
    wykazy.reset();
    baza.reset();
    UiTest::TearDown();
  }
  void Prawa(const std::vector<int>& prawa) {
    baza->ExecSQL("delete from Uprawnienie where UzId = " + std::to_string(baza->GetUzId()));
    for (int p : prawa)
      baza->ExecSQL("insert into Uprawnienie (UzId, Rodzaj) values (" + std::to_string(baza->GetUzId()) + ", " +
                    std::to_string(p) + ")");
    baza->OdswiezDaneUzytkownika();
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
  std::string Tekst(const std::string& sql) {
    TKMQuery q;
    baza->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetEof() ? "<brak>" : q.GetField(0)->GetIsNull() ? "<null>" : q.GetField(0)->GetAsString();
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

  std::string dbPath;
  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::function<void(TFmTRVProgress*)> PrzyPostepie;
};

}  // namespace trvtest
