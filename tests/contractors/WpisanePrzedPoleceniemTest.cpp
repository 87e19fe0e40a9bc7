// The windows that save or compute take what is still being typed: for
// each control a command uses, a value typed into it and left unaccepted,
// then the command's key, and the value in the data. The goods card, the
// contractor form, the currency rate dialog and the filter condition dialog.
#include "admin/Dtrvwal.h"
#include "admin/Ftrvfmwa.h"
#include "admin/Ftrvkurs.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Ftrvkont.h"
#include "controls/Cfgparam.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvedfl.h"
#include "goods/windows/Ftrvfmtw.h"
#include "qx7data/Kmquery.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Prices exactly as typed.
class BezKoncowek : public TTRVMarzownikTowaru {
public:
  Extended DociagnijCene(StawkaVat, Extended cena, Extended) override { return cena; }
};

enum class Okno { KartaTowaru, Kontrahent, KursWaluty, WarunekFiltru };

struct Wpis {
  Okno okno;
  const char* kontrolka;
  const char* tekst;
  WORD klawisz;
  TShiftState shift;
  // What reaches the data: a statement's first value, or the window's own result.
  const char* sql;
  const char* wynik;
};

class WpisanePrzedPoleceniem : public BazaUiTest {
protected:
  void SetUp() override {
    BazaUiTest::SetUp();
    ZainstalujKarteTowaru();
    poprzednia = UstawFabrykeMarzownikow([](TDmTRVWDWykazy*, std::uint8_t) { return new BezKoncowek(); });
    baza->ExecSQLSkrypt(
        "insert into Asort (AsId, Nazwa) values (3, 'Napoje');"
        "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0);"
        "insert into Vat (Stawka) values (2300), (800), (500), (-1);"
        "insert into Towar (TowId, Nazwa, Skrot, Kod, AsId, JMId, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt,"
        " CenaDod, CenaNoc, PoziomCen, Aktywny, Indeks2, Rezerwa2, Zmiana) values"
        " (10, 'Sok jabłkowy 1 l', 'Sok jab 1l', '5900001000014', 3, 1, 0, 2300, 7, 10, 9, 9.5, 11, 0, 1, '10.32',"
        " '0;0;0.05;0.1', 45000.5);"
        "insert into Kontrahent (KontrId, Nazwa, NIP, Dostawca, Odbiorca, Aktywny, KodKarty, Staly, TermWaznKarty,"
        " PoziomRabatu) values (31, 'Jan Kowalski', '', 0, 1, 1, '123', 0, 46752, 2);"
        "insert into Waluta (WalId, Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny) values"
        " (1, 'PLN', 'Złoty polski', 1, 1, 0, 0, 1, 1), (2, 'USD', 'Dolar amerykański', 3.95, 3.9, 0.01, 0, 2, 1);"
        "insert into KursWaluty (WalId, Data, KursZr, Spread, Kurs, NrTabeli) values"
        " (2, 45004, 3.92, 0.02, 3.9984, '003/A/NBP/2023');"
        "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (5, 'Długość w cm', 1, 0, 100);");
    Prawa({1, 11, 12, 13, 14, 26, 42, 67, 68, 77, 78, 94});
    UtworzWykazy();
    for (const auto& [nr, wartosc] : std::initializer_list<std::pair<int, const char*>>{
             {0, "0"}, {1, "1"}, {2, "0"}, {3, "0"}, {4, "0"}, {59, "0"}, {22, "0"}, {23, "0"}, {63, "0"}, {322, "1"}})
      wykazy->GetParam(nr, true)->SetAsString(wartosc);
    poprzednieKarty = UstawNazwyTypowKart([](TDmTRVWDWykazy*, std::vector<AnsiString>& n) {
      n = {"Brązowa", "Srebrna", "Złota"};
    });
  }
  void TearDown() override {
    UstawNazwyTypowKart(poprzednieKarty);
    UstawFabrykeMarzownikow(poprzednia);
    BazaUiTest::TearDown();
  }
  // The text typed into the window's control as a person does, not accepted.
  static void Wpisz(TCustomForm* f, const char* nazwa, const std::string& tekst) {
    auto* k = dynamic_cast<TWinControl*>(f->FindComponent(nazwa));
    ASSERT_NE(k, nullptr) << nazwa;
    TRVAktywujKontrolke(k);
    Application->ProcessMessages();
    ASSERT_EQ(TRVAktywnaKontrolka(f), k) << nazwa;
    if (auto* e = dynamic_cast<TCustomEdit*>(k)) {
      e->SelectAll();
    } else {
      for (int i = 0; i < 12; ++i) PressKey(f, VK_BACK);
      for (int i = 0; i < 12; ++i) PressKey(f, VK_DELETE);
    }
    TypeText(f, tekst);
  }
  // The window of the row opened, typed into and given the key; what it keeps of its own.
  std::string Wykonaj(const Wpis& w) {
    std::string wynik;
    switch (w.okno) {
      case Okno::KartaTowaru: {
        auto t = MakeDataModule<TDmTRVTowar>(nullptr, wykazy.get());
        t->Wczytaj(10);
        NaOknie<TFmTRVFormularzTowaru>(script, [&](TFmTRVFormularzTowaru* f) {
          Wpisz(f, w.kontrolka, w.tekst);
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
          Application->ProcessMessages();
        });
        t->Edytuj();
        break;
      }
      case Okno::Kontrahent: {
        auto k = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy.get());
        k->Wczytaj(31);
        auto f = std::make_unique<TFmTRVFormularzKontrahenta>(nullptr, k.get());
        f->OdswiezKontrolki();
        f->Show();
        f->PgCtrl->SetActivePage(f->TsOdbiorca);
        Wpisz(f.get(), w.kontrolka, w.tekst);
        if (w.klawisz == VK_F2) script.AnswerBox(IDYES);
        PressKey(f.get(), w.klawisz, w.shift);
        wynik = std::string(k->GetOpis(5)) + "|" + std::string(k->GetOpis(6));
        f.reset();
        break;
      }
      case Okno::KursWaluty: {
        baza->ExecSQL("delete from KursWaluty where cast(Data as integer) = 45002");
        auto usd = MakeDataModule<TDmTRVWaluta>(nullptr, wykazy.get());
        usd->Wczytaj(2);
        NaOknie<TFmTRVFormularzWaluty>(script, [&](TFmTRVFormularzWaluty* f) {
          f->AktywujKontrolke(f->GrKursy);
          NaNastepnymOknie<TFmTRVKursWaluty>(script, [&](TFmTRVKursWaluty* d) {
            d->DtpData->SetDate(TDateTime(45002));
            PressKey(d, VK_F2);
            Wpisz(d, w.kontrolka, w.tekst);
            PressKey(d, w.klawisz, w.shift);
          });
          PressKey(f, 'S', TShiftState{ssCtrl});
          script.AnswerBox(IDYES);
          PressKey(f, VK_F2);
        });
        usd->Edytuj();
        break;
      }
      case Okno::WarunekFiltru: {
        auto p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
        p->Wczytaj(5);
        TVelSetOfIntegers warunek;
        warunek.Add(50);
        warunek.Add(80);
        NaNastepnymOknie<TFmTRVEdycjaFiltru>(script, [&](TFmTRVEdycjaFiltru* d) {
          Wpisz(d, w.kontrolka, w.tekst);
          PressKey(d, w.klawisz, w.shift);
        });
        EdytujWarunekParametru(&warunek, p.get());
        for (int i = 0; i < warunek.GetCount(); ++i) wynik += (i ? "," : "") + std::to_string(warunek.GetValues(i));
        break;
      }
    }
    return wynik;
  }

  TTRVFabrykaMarzownikow poprzednia;
  TTRVNazwyTypowKart poprzednieKarty;
};

TEST_F(WpisanePrzedPoleceniem, EveryCommandTakesTheValueStillBeingTyped) {
  const char* const kurs =
      "select cast(Data as integer) || ':' || KursZr || ':' || Spread || ':' || Kurs || ':' || NrTabeli from "
      "KursWaluty where cast(Data as integer) = 45002";
  const Wpis wpisy[] = {
      {Okno::KartaTowaru, "EdNazwa", "Sok jabłkowy 2 l", VK_F2, {}, "select Nazwa from Towar where TowId = 10",
       "Sok jabłkowy 2 l"},
      {Okno::KartaTowaru, "MEdCenaEw", "7,50", VK_F2, {}, "select CenaEw from Towar where TowId = 10", "7.5"},
      {Okno::KartaTowaru, "MEdCenaDet", "10,40", VK_F2, {}, "select CenaDet from Towar where TowId = 10", "10.4"},
      {Okno::KartaTowaru, "MEdCenaHurt", "8,50", VK_F2, {}, "select CenaHurt from Towar where TowId = 10", "8.5"},
      {Okno::KartaTowaru, "MEdCenaDod", "9,90", VK_F2, {}, "select CenaDod from Towar where TowId = 10", "9.9"},
      {Okno::KartaTowaru, "MEdCenaNoc", "12", VK_F2, {}, "select CenaNoc from Towar where TowId = 10", "12"},
      {Okno::Kontrahent, "EdNazwa", "Jan Kowalski-Nowak", VK_F2, {}, "select Nazwa from Kontrahent where KontrId = 31",
       "Jan Kowalski-Nowak"},
      {Okno::Kontrahent, "EdWiek", "42", VK_F7, {ssCtrl}, nullptr, "42|"},
      {Okno::Kontrahent, "EdKartaMatka", "2900000012345", VK_F7, {ssCtrl}, nullptr, "|2900000012345"},
      {Okno::KursWaluty, "MEdKursZr", "3.9", VK_F2, {}, kurs, "45002:3.9:0.02:3.978:003/A/NBP/2023"},
      {Okno::KursWaluty, "MEdSpread", "1", VK_F2, {}, kurs, "45002:3.92:0.01:3.9592:003/A/NBP/2023"},
      {Okno::KursWaluty, "MEdKurs", "3.95", VK_F2, {}, kurs, "45002:3.8725:0.02:3.95:003/A/NBP/2023"},
      {Okno::KursWaluty, "EdNrTabeli", "077/A/NBP/2023", VK_F2, {}, kurs, "45002:3.92:0.02:3.9984:077/A/NBP/2023"},
      {Okno::WarunekFiltru, "EdOd", "90", VK_F2, {}, nullptr, "90"},
      {Okno::WarunekFiltru, "EdDo", "60", VK_F2, {}, nullptr, "50,60"},
  };
  for (const Wpis& w : wpisy) {
    SCOPED_TRACE(std::string(w.kontrolka) + " " + w.tekst);
    const std::string wynik = Wykonaj(w);
    EXPECT_EQ(w.sql ? PierwszaWartosc(*baza, w.sql) : wynik, w.wynik);
    EXPECT_TRUE(TakeExceptions().empty());
    script.boxes.clear();
  }
}

}  // namespace
