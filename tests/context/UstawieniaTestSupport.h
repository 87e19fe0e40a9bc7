#pragma once
// The fixture of the settings editors' tests: a database from schema/, the
// services the program installs at its start, progress windows that pass by
// themselves, the context object on the database (UtworzWykazy, once the
// case has put in what it reads), and the settings' events raised as a
// settings grid raises them.
#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "controls/Cfgparam.h"
#include "framework/Ftrvprgr.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/classification/Ftrvzvat.h"
#include "stock/Dtrvmag.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Forms.h"

#include <initializer_list>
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
    ZainstalujKontrahentaUstawien();
    ZainstalujListeUstawienAsortymentow();
    baza = std::make_unique<TTRVBazaDanych>(4, "test");
    baza->Polacz(CreateTestDatabase(tmp.Path()), 3, "", "", false);
    PrzepuszczajPostep();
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
  // A stored value, the number the parameter reads it as and the text it shows.
  struct Odczyt {
    const char* zapisany;
    int czytany;
    const char* pokazany;
  };
  // Each stored value of odczyty read back and shown by the parameter.
  static void SprawdzOdczyty(TMCfgParam* p, std::initializer_list<Odczyt> odczyty) {
    for (const Odczyt& o : odczyty) {
      p->SetValue(o.zapisany);
      EXPECT_EQ(p->GetAsInteger(), o.czytany) << o.zapisany;
      EXPECT_EQ(Pokaz(p), o.pokazany) << o.zapisany;
    }
  }
  static void Przycisk(TMCfgParam* p) {
    bool dol = false;
    p->RiseBtnClickEvent(dol);
  }

  std::unique_ptr<TTRVBazaDanych> baza;
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::unique_ptr<TForm> form;
};

}  // namespace trvtest
