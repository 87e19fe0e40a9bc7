// The group change of a shop parameter on a database built from schema/: the
// dialog driven through its value list and keys, the shops' values after the
// change, the batches of three under the progress service, a stop and a
// failing save.
#include "contractors/Dtrvkthp.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvgzkp.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "qx7files/Mqueue.h"
#include "qx7tools/Velcont.h"
#include "tests/contractors/SklepyUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvpolacz.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class GrupowaZmianaKthPar : public SklepyUiTest {
protected:
  void SetUp() override {
    SklepyUiTest::SetUp();
    region = MakeDataModule<TDmTRVKthParam>(nullptr, wykazy.get());
    region->Wczytaj(1);
    TRegistry r;
    r.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\Instalacja", true));
    r.WriteInteger("ProgressDelay", 0);
    OpoznieniePostepu = -1;
  }
  void TearDown() override {
    region.reset();
    SklepyUiTest::TearDown();
  }
  // The person picks value i of the list and presses Enter in it.
  void WybierzIEnter(int i) {
    NaNastepnymOknie<TFmTRVGrupowaZmianaKthPar>(script, [i](auto* d) {
      d->CbWart->SetFocus();
      d->CbWart->SetItemIndex(i);
      PressKey(d->CbWart, VK_RETURN);
      EXPECT_EQ(d->GetModalResult(), mrOk);
    });
  }
  // How many saves (change code 304) each contractor had.
  std::string Zapisy() {
    return Wiersze("select Id, count(*) from RejestrZmian where Tabela = 4 and Kod = 304 group by Id order by Id");
  }
  TDataModulePtr<TDmTRVKthParam> region;
};

TEST_F(GrupowaZmianaKthPar, DescriptionLineByTheNumberMarked) {
  const struct {
    std::vector<int> idy;
    const char* opis;
  } przypadki[] = {
      {{101}, "Dla zaznaczonego kontrahenta ustaw wybraną..."},
      {{101, 102, 103, 104, 105, 106, 107}, "Dla zaznaczonych 7 kontrahentów ustaw wybraną..."},
  };
  for (const auto& p : przypadki) {
    TVelSetOfIntegers idy(100);
    for (int id : p.idy) idy.Add(id);
    TFmTRVGrupowaZmianaKthPar d(nullptr, region.get(), &idy);
    d.Wypelnij();
    d.OdswiezKontrolki();
    EXPECT_EQ(d.LblOpis1->GetCaption(), p.opis);
    EXPECT_EQ(d.EdPar->GetText(), "Region");
    ASSERT_EQ(d.CbWart->GetItems()->GetCount(), 5);
    EXPECT_EQ(d.CbWart->GetItems()->GetStrings(4), "Centrum");
    EXPECT_FALSE(d.StatBar->FindButton("OK")->GetEnabled());
    if (p.idy.size() == 7) {
      EXPECT_EQ(CheckWindow(&d, "GrupowaZmianaKthPar"), WindowPngPath("GrupowaZmianaKthPar"));
    }
  }
}

TEST_F(GrupowaZmianaKthPar, CtrlEnterAndNoValueDoNotRun) {
  TVelSetOfIntegers idy(100);
  idy.Add(102);
  NaNastepnymOknie<TFmTRVGrupowaZmianaKthPar>(script, [](auto* d) {
    d->CbWart->SetFocus();
    PressKey(d->CbWart, VK_RETURN);
    PressKey(d, VK_F2);
    EXPECT_EQ(d->GetModalResult(), mrNone);
    d->CbWart->SetItemIndex(2);
    PressKey(d->CbWart, VK_RETURN, TShiftState{ssCtrl});
    EXPECT_EQ(d->GetModalResult(), mrNone);
    EXPECT_EQ(d->StatBar->FindButton("OK")->GetShortCutText(), "F2, Enter");
    PressKey(d, VK_ESCAPE);
  });
  EXPECT_FALSE(GrupowaZmianaKthParam(region.get(), &idy));
  EXPECT_EQ(Wartosci(102), "12,22");
}

TEST_F(GrupowaZmianaKthPar, ShopsEndWithTheChosenValueAndKeepOthers) {
  TVelSetOfIntegers idy(100);
  for (int id : {101, 102, 103, 106, 120}) idy.Add(id);
  WybierzIEnter(0);
  EXPECT_TRUE(GrupowaZmianaKthParam(region.get(), &idy));
  // Gdańsk carried north already: not saved again.
  EXPECT_EQ(Wartosci(101), "11,21");
  // Kraków: south replaced, size kept; Łódź: both values become north.
  EXPECT_EQ(Wartosci(102), "11,22");
  EXPECT_EQ(Wartosci(103), "11");
  EXPECT_EQ(Wartosci(106), "11");
  // The wholesaler is no shop.
  EXPECT_EQ(Wartosci(120), "");
  EXPECT_EQ(Zapisy(), "102|1; 103|1; 106|1");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// The step on this thread: its messages stay queued in the window.
TEST_F(GrupowaZmianaKthPar, TenShopsGoInFourBatchesWithTheirPercents) {
  TVelSetOfIntegers idy(100);
  for (int id = 101; id <= 110; ++id) idy.Add(id);
  TFmTRVGrupowaZmianaKthPar d(nullptr, region.get(), &idy);
  d.WybranyKPWId = 15;
  TFmTRVProgress postep(nullptr, true, [](TFmTRVProgress*) {}, nullptr, wykazy.get());
  postep.Queue->Clear(0);
  ZmienWartoscParametruGrupowo(&d, &postep);
  std::vector<std::string> linie;
  std::vector<int> procenty;
  while (postep.Queue->Count(0) > 0) {
    std::unique_ptr<TTRVProgressMessage> k(static_cast<TTRVProgressMessage*>(postep.Queue->Get(0)));
    if (k->Rodzaj == 3)
      procenty.push_back(std::stoi(k->Tekst));
    else
      linie.push_back(std::to_string(k->Rodzaj) + ":" + k->Tekst);
  }
  EXPECT_EQ(linie, (std::vector<std::string>{"0:Grupowa zmiana wartości parametru", "1:Region = Centrum", "2:"}));
  EXPECT_EQ(procenty, (std::vector<int>{-1, 0, 30, 60, 90, 100}));
  for (int id = 101; id <= 110; ++id) EXPECT_NE(Wartosci(id).find("15"), std::string::npos) << id;
  EXPECT_EQ(Wartosci(101), "15,21");
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A save failing at the eighth shop rolls back the batch of shops 7-9 only;
// the change still answers true, the error is shown once and the warning
// after it names the six shops done and the rest not; the retry saves only
// the rest.
TEST_F(GrupowaZmianaKthPar, AFailingSaveRollsBackOnlyItsBatch) {
  static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())
      ->ExecuteNative("create trigger NieSklep108 before update on Kontrahent when new.KontrId = 108 "
                      "begin select raise(abort, 'zablokowany'); end;");
  TVelSetOfIntegers idy(100);
  for (int id = 101; id <= 110; ++id) idy.Add(id);
  WybierzIEnter(4);
  script.AnswerBox(IDOK);
  EXPECT_TRUE(GrupowaZmianaKthParam(region.get(), &idy));
  EXPECT_EQ(TakeExceptions().size(), 1u);
  for (int id = 101; id <= 106; ++id) EXPECT_NE(Wartosci(id).find("15"), std::string::npos) << id;
  for (int id = 107; id <= 110; ++id) EXPECT_EQ(Wartosci(id).find("15"), std::string::npos) << id;
  EXPECT_FALSE(baza->GetCzyWTransakcji());
  ASSERT_FALSE(script.boxes.empty());
  EXPECT_EQ(script.boxes.back().Text,
            "Operacja została przerwana.\r\nZapisano zmiany dla 6 z 10.\r\nPozostałych nie zmieniono.");
  EXPECT_EQ(script.boxes.back().Caption, "Grupowa zmiana wartości parametru");

  static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())->ExecuteNative("drop trigger NieSklep108;");
  const std::string wczesniejsze = "select count(*) from RejestrZmian where Tabela = 4 and Kod = 304 and Id <= 106";
  const std::string przed = Wiersze(wczesniejsze);
  script.boxes.clear();
  WybierzIEnter(4);
  EXPECT_TRUE(GrupowaZmianaKthParam(region.get(), &idy));
  EXPECT_TRUE(script.boxes.empty());
  for (int id = 101; id <= 110; ++id) EXPECT_NE(Wartosci(id).find("15"), std::string::npos) << id;
  // The shops done before are not saved again.
  EXPECT_EQ(Wiersze(wczesniejsze), przed);
}

// The database ends the transaction itself at the eighth shop, so the
// rollback after it fails too: the error shown is the shop's own.
TEST_F(GrupowaZmianaKthPar, ASaveWhoseRollbackFailsShowsItsOwnError) {
  static_cast<TTRVPolaczenieSQLite*>(baza->GetPolaczenie())
      ->ExecuteNative("create trigger NieSklep108 before update on Kontrahent when new.KontrId = 108 "
                      "begin select raise(rollback, 'sklep zablokowany'); end;");
  TVelSetOfIntegers idy(100);
  for (int id = 101; id <= 110; ++id) idy.Add(id);
  WybierzIEnter(4);
  script.AnswerBox(IDOK);
  EXPECT_TRUE(GrupowaZmianaKthParam(region.get(), &idy));
  const auto bledy = TakeExceptions();
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_NE((bledy[0].message + bledy[0].description).find("sklep zablokowany"), std::string::npos)
      << bledy[0].message << " / " << bledy[0].description;
  for (int id = 101; id <= 106; ++id) EXPECT_NE(Wartosci(id).find("15"), std::string::npos) << id;
  for (int id = 107; id <= 110; ++id) EXPECT_EQ(Wartosci(id).find("15"), std::string::npos) << id;
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// A stop asked while the third shop is saved is seen after the first batch:
// the step runs on this thread under a window whose stop flag the person's
// "Przerwij" sets; the flag is raised as the third shop's values are written.
TEST_F(GrupowaZmianaKthPar, AStopAfterTheFirstBatchKeepsIt) {
  TVelSetOfIntegers idy(100);
  for (int id = 101; id <= 110; ++id) idy.Add(id);
  TFmTRVGrupowaZmianaKthPar d(nullptr, region.get(), &idy);
  d.WybranyKPWId = 14;
  TFmTRVProgress postep(nullptr, true, nullptr, [](TFmTRVProgress*, bool&) {}, wykazy.get());
  TTRVPolaczenie* polaczenie = static_cast<TTRVPolaczenie*>(baza->GetPolaczenie());
  const auto zwykla = polaczenie->OnOperacja;
  polaczenie->OnOperacja = [&](const std::string& sql, const std::string& blad) {
    if (zwykla) zwykla(sql, blad);
    if (sql.find("insert into KthWartosc (KontrId, KPWId)\r\nvalues (103") != std::string::npos)
      postep.Przerwano = true;
  };
  EXPECT_THROW(ZmienWartoscParametruGrupowo(&d, &postep), EAbort);
  polaczenie->OnOperacja = zwykla;
  for (int id = 101; id <= 103; ++id) EXPECT_NE(Wartosci(id).find("14"), std::string::npos) << id;
  EXPECT_EQ(Wartosci(104), "13");
  for (int id = 106; id <= 110; ++id) EXPECT_EQ(Wartosci(id), "") << id;
  EXPECT_FALSE(baza->GetCzyWTransakcji());
}

// Installed, the change runs behind the contractor list's entry.
TEST_F(GrupowaZmianaKthPar, InstalledBehindTheListsEntry) {
  const TGrupowaZmianaParametruKth poprzednia = UstawGrupowaZmianeParametruKth(nullptr);
  ZainstalujGrupowaZmianeKthParam();
  TVelSetOfIntegers idy(100);
  idy.Add(107);
  WybierzIEnter(1);
  EXPECT_TRUE(GrupowaZmianaParametruKth(region.get(), &idy));
  EXPECT_EQ(Wartosci(107), "12");
  UstawGrupowaZmianeParametruKth(poprzednia);
}

}  // namespace
