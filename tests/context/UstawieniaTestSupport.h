#pragma once
// The fixture of the settings editors' tests: a database from schema/, the
// services the program installs at its start, progress windows that pass by
// themselves, the context object on the database (UtworzWykazy, once the
// case has put in what it reads), and the settings' events raised as a
// settings grid raises them.
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "framework/Ftrvprgr.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Ftrvzvat.h"
#include "stock/Dtrvmag.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

#include <memory>
#include <string>

namespace trvtest {

class UstawieniaTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // As at the program's start.
    ZainstalujDateZmianyStawekVAT();
    ZainstalujUstawieniaMagazynu();
    ZainstalujListeUstawienAsortymentow();
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
    auto zwykly = Application->Script.ModalHook;
    Application->Script.ModalHook = [zwykly](TCustomForm* f) {
      if (dynamic_cast<TFmTRVProgress*>(f)) return true;
      return zwykly(f);
    };
  }
  void TearDown() override {
    form.reset();
    wykazy.reset();
    baza.reset();
    SetClock(nullptr);
    UiTest::TearDown();
  }
  void UtworzWykazy() { wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, baza.get(), nullptr); }
  void Sql(const std::string& sql) { baza->ExecSQL(sql); }
  TMCfgParam* P(int numer) { return wykazy->GetParam(numer, true); }

  // ---- the events as the grid raises them
  static std::string Pokaz(TMCfgParam* p) { return p->GetDisplayText(); }
  static std::string Edycja(TMCfgParam* p) { return p->GetEditText(); }
  static void Wpisz(TMCfgParam* p, const std::string& t) { p->SetFromDropList(t, -1); }
  // The entry at pozycja chosen (an empty text past the list's end).
  static void Wybierz(TMCfgParam* p, int pozycja) {
    TStringList lista;
    int wiersze = 0;
    p->GetDropList(&lista, wiersze);
    p->SetFromDropList(pozycja < lista.GetCount() ? lista.GetStrings(pozycja) : "", pozycja);
  }
  static void Strzalka(TMCfgParam* p, bool dol) { p->RiseBtnClickEvent(dol); }
  static void Przycisk(TMCfgParam* p) {
    bool dol = false;
    p->RiseBtnClickEvent(dol);
  }

  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::unique_ptr<TForm> form;
};

}  // namespace trvtest
