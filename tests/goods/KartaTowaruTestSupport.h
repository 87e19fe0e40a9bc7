// The goods card's test fixture: a database with a few goods items (a juice, a
// returnable bottle, an inactive service, three sizes of an article), the user's
// rights and settings, and the card opened through the element's Edytuj.
#pragma once

#include "context/Dwykazy.h"
#include "exchange/labels/Utrvetyk.h"
#include "goods/Dtrvtow.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvliha.h"
#include "stock/Dtrvmag.h"
#include "tests/support/ListaWierszy.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/WykazOknaTestSupport.h"
#include "trvdb/Trvbaza.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace trvtest {

// The card installed and the database; a test's SetUp adds its rows, the
// rights and the settings, then makes the element with UtworzTowar.
class KartaTowaruBaza : public BazaOknaTest {
protected:
  void SetUp() override {
    BazaOknaTest::SetUp();
    ZainstalujKarteTowaru();
    ZainstalujEtykietyKartyTowaru();
    ZainstalujHarmonogramKartyTowaru();
    ZainstalujUstawieniaMagazynu();
  }
  void TearDown() override {
    t.reset();
    BazaOknaTest::TearDown();
  }
  void Ustaw(std::initializer_list<std::pair<int, const char*>> ustawienia) {
    for (const auto& [nr, wartosc] : ustawienia) wykazy->GetParam(nr, true)->SetAsString(wartosc);
  }
  void UtworzTowar() { t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get()); }
  TDataModulePtr<TDmTRVTowar> t;
};

class KartaTowaruTest : public KartaTowaruBaza {
protected:
  void SetUp() override {
    KartaTowaruBaza::SetUp();
    baza->ExecSQL("insert into Asort (AsId, Nazwa) values (3, 'Napoje')");
    baza->ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0), (2, 'kg', 3)");
    baza->ExecSQL("insert into Vat (Stawka) values (2300), (800), (500), (-1)");
    baza->ExecSQL("insert into Artykul (ArtId, ArtNazwa) values (4, 'Koszula Oxford')");
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
        " CenaDod, CenaNoc, PoziomCen, Aktywny, Indeks2, Zmiana) values"
        " (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 9.5, 11, 0, 1, '10.32',"
        " 45000.5),"
        " (12, 'Butelka zwrotna 0,5 l', 'Butelka', '5900002000013', 3, 1, 1, -1, 0.3, 0.5, 0.5, 0.5, 0.5, 0, 1,"
        " '', 45000.5),"
        " (17, 'Masaż pleców', 'Masaz', '5900003000012', 3, 1, 2, 800, 0, 80, 80, 80, 80, 0, 0, '96.02', 45000.5)");
    baza->ExecSQL(
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
        " PoziomCen, Aktywny, ArtId, Opis1, Indeks2, Zmiana) values"
        " (20, 'Koszula Oxford M', 'Koszula M', '2000000000206', 3, 1, 0, 2300, 40, 99, 90, 0, 1, 4, 'bawełna',"
        " '14.13', 45000.5),"
        " (21, 'Koszula Oxford L', 'Koszula L', '2000000000213', 3, 1, 0, 2300, 40, 99, 90, 0, 1, 4, 'bawełna',"
        " '14.13', 45000.5),"
        " (22, 'Koszula flanelowa XL', 'Koszula XL', '2000000000220', 3, 1, 0, 2300, 40, 99, 90, 0, 1, 4, '',"
        " '14.13', 45000.5)");
    Prawa({11, 12, 13, 26, 67, 68, 77, 78, 94});
    UtworzWykazy();
    Ustaw({{0, "0"}, {59, "0"}, {22, "0"}, {23, "0"}, {49, "0"}});
    UtworzTowar();
  }
  std::string Tekst(const std::string& sql) { return trvtest::Tekst(*baza, sql); }
  double Liczba(const std::string& sql) { return std::stod(Tekst(sql)); }
  // Opens the card of the item (towId -1: the element as it is) through the
  // element's Edytuj; krok drives it and may close it.
  bool Edytuj(int towId, std::function<void(TFmTRVFormularzTowaru*)> krok) {
    if (towId >= 0) t->Wczytaj(towId);
    NaOknie<TFmTRVFormularzTowaru>(script, krok);
    return t->Edytuj();
  }
  // "OK" through its key, the save confirmed; dalej answers the boxes after that.
  static void Zapisz(TFmTRVFormularzTowaru* f, UiScript& s, std::vector<int> dalej = {}) {
    s.AnswerBox(IDYES);
    for (int a : dalej) s.AnswerBox(a);
    PressKey(f, VK_F2);
    Application->ProcessMessages();
  }
};

}  // namespace trvtest
