/*
 * Gives window tests a known set of rows and short ways to look at a dialog. SetUp fills the
 * tables after the base fixture has made the database and context. The static helpers then read a
 * status bar button by its name, and Opisy reads the goods back, so a test can compare what the
 * window shows with what was stored.
 */
#pragma once
// The fixture of the goods sets' windows: three sets (one of two rows), goods
// naming them in Opis2 (setting 49 at 2), and the right to change sets.
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvwder.h"
#include "tests/stock/StockUiTest.h"
#include "tests/support/KodBledu.h"

#include <functional>
#include <string>

namespace trvtest {

class KompletyUiTest : public StockUiTest {
protected:
  void SetUp() override {
    StockUiTest::SetUp();
    wykazy->GetParam(49, true)->SetValue("2");
    Prawa({11});
    // Rows with the same Typ form one set, ordered by Id. The last set has an empty text but still
    // exists through its row.
    baza->ExecSQL("insert into Zasob (Tabela, Id, Typ, Sciezka) values"
                  " (1001, 1, 'Zestaw kawowy', 'Zaproponuj filiżanki i spodeczki.' || char(13, 10) || 'Cukier gratis'),"
                  " (1001, 2, 'Zestaw kawowy', 'Łyżeczki w promocji'),"
                  " (1001, 1, 'Grill ogrodowy', 'Węgiel drzewny, rozpałka i tacki aluminiowe'),"
                  " (1001, 1, 'Śniadanie szkolne', '')");
    // Item 2 names its set in another letter case and item 4 names none, so matching must ignore
    // case and cope with null.
    baza->ExecSQL("insert into Towar (TowId, Nazwa, Opis2) values"
                  " (1, 'Kawa mielona 250 g', 'Zestaw kawowy'),"
                  " (2, 'Ekspres przelewowy', 'zestaw KAWOWY'),"
                  " (3, 'Kiełbasa śląska', 'Grill ogrodowy'),"
                  " (4, 'Herbata czarna', null)");
  }
  static bool Dostepny(TFmTRVWDDlgBase* okno, const char* nazwa) {
    return okno->StatBar->FindButton(nazwa)->GetEnabled();
  }
  static bool Widoczny(TFmTRVWDDlgBase* okno, const char* nazwa) {
    return okno->StatBar->FindButton(nazwa)->GetVisible();
  }
  static std::string Napis(TFmTRVWDDlgBase* okno, const char* nazwa) {
    return okno->StatBar->FindButton(nazwa)->GetText();
  }
  static int Kod(const std::function<void()>& f) { return KodBledu(f); }
  std::string Opisy() {
    std::string wynik;
    for (int id = 1; id <= 4; ++id)
      wynik += (id > 1 ? "|" : "") + Tekst("select Opis2 from Towar where TowId = " + std::to_string(id));
    return wynik;
  }
};

}  // namespace trvtest
