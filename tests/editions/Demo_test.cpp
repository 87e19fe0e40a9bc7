// The demo database serves every edition in turn: each of the eight, run
// over all suppliers on the same demo after the others, finds unpaid
// documents, exports one of them and settles it.
#include "editions/dunmo/Fmain.h"
#include "editions/feltra/Fmain.h"
#include "editions/hollin/Fmain.h"
#include "editions/jarvet/Fmain.h"
#include "editions/lutmar/Fmain.h"
#include "editions/nesko/Fmain.h"
#include "editions/pirrow/Fmain.h"
#include "export/Fmain.h"
#include "export/Ftrvlifk.h"
#include "export/Orxkwoty.h"
#include "tests/export/PrzebiegOknaTestSupport.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/OknoNaBazie.h"
#include "tools/Trvdemo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

using namespace trvtest;

namespace {

class DemoEdycji : public OknoNaBazie<TCustomForm> {
protected:
  void SetUp() override {
    OknoNaBazie::SetUp();
    PrzepuszczajPostep([](TFmTRVProgress*) { Sleep(2); });
    Przygotuj([](TTRVBazaDanych& b) { TRVWypelnijDemo(&b); });
  }

  // One edition's turn, as a person tries it: its window on the demo, every
  // supplier (Brask: its own documents first), the unpaid documents shown,
  // dokId marked, the amounts as proposed where the edition asks, the file
  // accepted under its proposed name in a folder of the edition's own and the
  // end acknowledged. Answers the documents shown.
  template <class T>
  std::set<int> Proba(const std::string& nazwa, int dokId, bool zrodlo, bool kwoty,
                      const std::function<void(T*)>& ustaw = nullptr) {
    delete okno;
    okno = nullptr;
    script.Clear();
    script.Install();
    T* f = Otworz<T>();
    EXPECT_TRUE(TakeExceptions().empty());
    const std::string folder = tmp.Folder(nazwa);
    f->EdKatalogWymiany->SetText(folder);
    if (ustaw) ustaw(f);
    std::set<int> pokazane;
    if (zrodlo) NaPytanieOZrodlo(script, false);
    NaWykazDostawcow(script, -1);
    script.OnModal([&pokazane, dokId](TCustomForm* o) {
      auto* w = dynamic_cast<TFmTRVWykazFakturNierozliczonychFK*>(o);
      ASSERT_NE(w, nullptr);
      pokazane = IdyWierszy(w);
      ASSERT_EQ(pokazane.count(dokId), 1u) << "an unpaid invoice no earlier edition took";
      ZaznaczIdy(w, {dokId});
      PressKey(w, VK_F2);
    });
    if (kwoty)
      script.OnModal([](TCustomForm* o) {
        ASSERT_NE(dynamic_cast<TORXZmianaKwot*>(o), nullptr);
        PressKey(o, VK_F2);
      });
    script.AnswerBox(IDOK);
    script.AcceptFile(folder + "/" + f->EdPlikEksportu->GetText());
    PressKey(f, VK_F2);
    Application->ProcessMessages();
    script.VerifyAllUsed();
    EXPECT_EQ(Teksty(), std::vector<std::string>{"Eksport zobowiązań zakończono"});
    EXPECT_TRUE(TakeExceptions().empty());
    return pokazane;
  }
  // What is left to pay of the document.
  std::string DoZaplaty(int dokId) {
    return NaWlasnymPolaczeniu([&](TTRVBazaDanych& b) {
      return trvtest::Wartosc(b, "select round(Zaplacono - DoZaplaty, 2) from Dok where DokId = " + std::to_string(dokId));
    });
  }
};

TEST_F(DemoEdycji, EveryEditionTriedInTurnOverAllSuppliersFindsUnpaidDocuments) {
  const std::string archiwum = tmp.Folder("archiwum");
  std::vector<std::set<int>> pokazane;
  pokazane.push_back(Proba<TFrmMain>("brask", 1, true, true, [&](TFrmMain* f) {
    f->EdKatalogArchiwum->SetText(archiwum);
  }));
  pokazane.push_back(Proba<dunmo::TFrmMain>("dunmo", 2, false, true, [&](dunmo::TFrmMain* f) {
    f->EdKatalogArchiwum->SetText(archiwum);
    f->FiltrFormPlatnosci.UstawStan(1, 1);
  }));
  pokazane.push_back(Proba<feltra::TFrmMain>("feltra", 4, false, true, [&](feltra::TFrmMain* f) {
    f->EdKatalogArchiwum->SetText(archiwum);
    f->FiltrFormPlatnosci.UstawStan(1, 1);
  }));
  pokazane.push_back(Proba<hollin::TFrmMain>("hollin", 5, false, false));
  pokazane.push_back(Proba<jarvet::TFrmMain>("jarvet", 9, false, false));
  pokazane.push_back(Proba<lutmar::TFrmMain>("lutmar", 11, false, false));
  pokazane.push_back(Proba<nesko::TFrmMain>("nesko", 12, false, false));
  pokazane.push_back(Proba<pirrow::TFrmMain>("pirrow", 13, false, false));
  // What an edition settled is no longer offered to the next ones, and
  // documents are left after the last.
  const int wzieto[] = {1, 2, 4, 5, 9, 11, 12, 13};
  for (size_t i = 0; i < pokazane.size(); ++i) {
    for (size_t j = 0; j < i; ++j) EXPECT_EQ(pokazane[i].count(wzieto[j]), 0u) << i << ": " << wzieto[j];
    EXPECT_GE(pokazane[i].size(), 8u - i) << i;
  }
  for (int dokId : {1, 2, 4, 5, 9, 11, 12, 13}) EXPECT_EQ(DoZaplaty(dokId), "0") << dokId << " paid in full";
}

}  // namespace
