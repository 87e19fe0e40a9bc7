// The windows that save or compute take what is still being typed: for
// each control a command uses, a value typed into it and left unaccepted,
// then the command's key, and the value in the data. The goods card, the
// contractor form, the currency rate dialog, the filter condition dialog,
// the value lists of the goods and shop parameters and the price schedule's
// entry with its own sales period.
#include "admin/Dtrvwal.h"
#include "admin/Ftrvfmwa.h"
#include "admin/Ftrvkurs.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvkthp.h"
#include "contractors/Ftrvfmkp.h"
#include "contractors/Ftrvkont.h"
#include "controls/Cfgparam.h"
#include "controls/Ucstgrid.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprot.h"
#include "goods/Dtrvtow.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/classification/Ftrvedfl.h"
#include "goods/classification/Ftrvfmpa.h"
#include "goods/windows/Ftrvfmtw.h"
#include "prices/Dtrvharm.h"
#include "prices/Ftrvfmha.h"
#include "qx7data/Kmquery.h"
#include "tests/prices/HarmTestSupport.h"
#include "tests/support/BazaUiTest.h"
#include "tests/support/NaNastepnymOknie.h"
#include "tests/support/OknaTestSupport.h"
#include "tests/support/TestDb.h"
#include "tests/support/UiTestSupport.h"
#include "tests/support/Wiersze.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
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

enum class Okno { KartaTowaru, Kontrahent, KursWaluty, WarunekFiltru, ParametrTowaru, ParametrSklepow, Harmonogram };

struct Wpis {
  Okno okno;
  const char* kontrolka;
  const char* tekst;
  WORD klawisz;
  TShiftState shift;
  // What reaches the data: a statement's first value, or the window's own result.
  const char* sql;
  const char* wynik;
  // A grid's cell typed into (row, column); -1 for other controls.
  int wiersz = -1;
  int kolumna = -1;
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
        "insert into Parametr (ParId, Nazwa, TypPar, WartMin, WartMax) values (5, 'Długość w cm', 1, 0, 100),"
        " (6, 'Kolor', 0, 0, 0);"
        "insert into ParWartosc (ParId, Wartosc, KolejnoscListy, Tekst) values (6, 0, 1, 'czarny'), (6, 2, 2, 'biały'),"
        " (6, 1, 3, 'czerwony');"
        "insert into KthParam (KthParId, Kolejnosc, Nazwa, Wymagany) values (1, 0, 'Region', 0);"
        "insert into KthParWartosc (KPWId, KthParId, Kolejnosc, Tekst) values (10, 1, 0, 'Północ'),"
        " (11, 1, 1, 'Południe');");
    Prawa({1, 7, 11, 12, 13, 14, 26, 42, 65, 67, 68, 77, 78, 94});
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
  static void Wpisz(TCustomForm* f, const char* nazwa, const std::string& tekst, int wiersz = -1, int kolumna = -1) {
    auto* k = dynamic_cast<TWinControl*>(f->FindComponent(nazwa));
    ASSERT_NE(k, nullptr) << nazwa;
    TRVAktywujKontrolke(k);
    Application->ProcessMessages();
    ASSERT_EQ(TRVAktywnaKontrolka(f), k) << nazwa;
    if (auto* g = dynamic_cast<TMCustomGrid*>(k); g && wiersz >= 0) {
      g->SetSelRow(wiersz);
      g->SetSelCol(kolumna);
      Application->ProcessMessages();
      if (!g->GetEditorMode()) g->SetEditorMode(true);
      ASSERT_TRUE(g->GetEditorMode()) << nazwa;
    }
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
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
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
        Wpisz(f.get(), w.kontrolka, w.tekst, w.wiersz, w.kolumna);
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
            Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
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
          Wpisz(d, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          PressKey(d, w.klawisz, w.shift);
        });
        EdytujWarunekParametru(&warunek, p.get());
        for (int i = 0; i < warunek.GetCount(); ++i) wynik += (i ? "," : "") + std::to_string(warunek.GetValues(i));
        break;
      }
      case Okno::ParametrTowaru: {
        auto p = MakeDataModule<TDmTRVParametr>(nullptr, wykazy.get());
        p->Wczytaj(6);
        NaOknie<TFmTRVFormularzParametru>(script, [&](TFmTRVFormularzParametru* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
        });
        p->Edytuj();
        break;
      }
      case Okno::Harmonogram: {
        // A new promotion of both scopes on milk, tomorrow 9:00 to the third day 12:00, the sales period its own.
        SetClock([] { return kDzis + EncodeTime(10, 20, 30, 0); });
        baza->ExecSQL("delete from HarmCeny");
        baza->ExecSQL("delete from HarmWpis");
        auto e = ElementHarmonogramu(wykazy.get(), -1, 1);
        auto f = PokazFormularzHarmonogramu(e.get());
        f->EdNazwa->SetText("Promocja majowa");
        f->ZmianaKontrolki(f->EdNazwa);
        for (TCheckBox* c : {f->CbZakupu, f->CbSprzedazy}) {
          c->SetChecked(true);
          f->ZmianaKontrolki(c);
        }
        for (TDmTRVHarmWpis* h : {f->GetWpisZakupu(), f->GetWpisSprzedazy()}) {
          h->SetWaznyOd(Moment(1, 9, 0));
          h->SetWaznyDo(Moment(3, 12, 0));
          h->DodajTowar(120, -1);
        }
        f->KolejnoscTowarow->Dodaj(120, -1);
        f->OdswiezKontrolki();
        Click(f->CbOkresCenSp);
        Wpisz(f.get(), w.kontrolka, w.tekst, w.wiersz, w.kolumna);
        script.AnswerBox(IDYES);
        PressKey(f.get(), w.klawisz, w.shift);
        // Purchase, then sales: the hours of the start and the end as written.
        for (TDmTRVHarmWpis* h : {f->GetWpisZakupu(), f->GetWpisSprzedazy()}) {
          const std::string id = std::to_string(h->GetId());
          const double od = std::stod(PierwszaWartosc(*baza, "select WaznyOd from HarmWpis where HarmId = " + id));
          const double d = std::stod(PierwszaWartosc(*baza, "select WaznyDo from HarmWpis where HarmId = " + id));
          wynik += (wynik.empty() ? "" : ",") + std::to_string(HourOf(TDateTime(od))) + "-" +
                   std::to_string(HourOf(TDateTime(d)));
        }
        f.reset();
        SetClock(nullptr);
        break;
      }
      case Okno::ParametrSklepow: {
        auto p = MakeDataModule<TDmTRVKthParam>(nullptr, wykazy.get());
        p->Wczytaj(1);
        NaOknie<TFmTRVFormularzKthParam>(script, [&](TFmTRVFormularzKthParam* f) {
          Wpisz(f, w.kontrolka, w.tekst, w.wiersz, w.kolumna);
          script.AnswerBox(IDYES);
          PressKey(f, w.klawisz, w.shift);
        });
        p->Edytuj();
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
  // The rows of one window follow each other on the same data.
  const char* const listaKolorow =
      "select group_concat(Tekst, ',') from (select Tekst from ParWartosc where ParId = 6 order by KolejnoscListy)";
  const char* const listaRegionow =
      "select group_concat(Tekst, ',') from (select Tekst from KthParWartosc where KthParId = 1 order by Kolejnosc)";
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
      {Okno::Kontrahent, "MEdRabatOdbiorcy", "5", VK_F2, {}, "select RabatOdb from Kontrahent where KontrId = 31",
       "0.05"},
      {Okno::Kontrahent, "MEdMaxKredyt", "1500", VK_F2, {}, "select MaxKredyt from Kontrahent where KontrId = 31",
       "1500"},
      {Okno::ParametrTowaru, "EdNazwa", "Kolor obudowy", VK_F2, {}, "select Nazwa from Parametr where ParId = 6",
       "Kolor obudowy"},
      {Okno::ParametrTowaru, "GrWartosci", "kremowy", VK_F2, {}, listaKolorow, "czarny,kremowy,czerwony", 1, 0},
      {Okno::ParametrTowaru, "GrWartosci", "zielony", VK_F2, {}, listaKolorow, "czarny,kremowy,czerwony,zielony", 3, 0},
      {Okno::ParametrSklepow, "EdNazwa", "Region kraju", VK_F2, {}, "select Nazwa from KthParam where KthParId = 1",
       "Region kraju"},
      {Okno::ParametrSklepow, "GrWartosci", "Wschód", VK_F2, {}, listaRegionow, "Północ,Wschód", 1, 0},
      {Okno::ParametrSklepow, "GrWartosci", "Zachód", VK_F2, {}, listaRegionow, "Północ,Wschód,Zachód", 2, 0},
      {Okno::Harmonogram, "MEdOdGodz", "14", VK_F2, {}, nullptr, "14-12,9-12"},
      {Okno::Harmonogram, "MEdDoGodz", "18", VK_F2, {}, nullptr, "9-18,9-12"},
      {Okno::Harmonogram, "MEdOdGodzSp", "11", VK_F2, {}, nullptr, "9-12,11-12"},
      {Okno::Harmonogram, "MEdDoGodzSp", "20", VK_F2, {}, nullptr, "9-12,9-20"},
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
