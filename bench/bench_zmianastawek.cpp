// The group change of the VAT rate over 10,000 and 100,000 goods in two
// warehouses (TRV_BENCH_TOWAROW: one size of its own), as
// the goods window starts it: the analysis, the dialog (23 %, sales prices
// kept at their gross), the change on the progress worker in committed
// batches of 100 with the VAT-change documents' lines, the change log and
// the till marks, and the documents finished. Baseline in the same run: a
// bare SQLite loop on a copy of the same database writing the same rows
// (per item its goods row and change-log row, per warehouse its two document
// lines from the stock row, per batch the till marks), one transaction per
// batch of 100. `peak_mb` is the run's peak resident memory above the
// memory before it, `process_peak_mb` the process's peak during the run; the growth table at the end sets the time and the peak
// per item of each size against the smallest.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "goods/classification/Ftrvgzvt.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvrozl.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/Classes.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Forms.h"


#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {
using namespace trvbench;

constexpr int Magazynow = 2;

// The database as it stands before the change, kept as a file that every
// run copies: the goods at 22 % with four sales prices, each in stock in
// both warehouses and on the tills.
struct Wzor : TFolderRoboczy {
  std::string plik;
  int Towarow;

  explicit Wzor(int towarow) : TFolderRoboczy("trvbench-vat-"), Towarow(towarow) {
    plik = (dir / "wzor.db").string();
    UtworzWzor(plik, [towarow](TTRVBazaDanych& baza) {
      baza.ExecSQL("insert into Vat (Stawka) values (2300), (2200), (800), (500), (0), (-1)");
      baza.ExecSQL("insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep Rynek')");
      baza.ExecSQL("insert into Kasa (KasaId, MagId, Numer, Nazwa) values (1, 2, 1, 'Kasa 1')");
      baza.ExecSQL(
          "with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(towarow) +
          ")\r\ninsert into Towar (TowId, Nazwa, Kod, Aktywny, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod,"
          " CenaNoc)\r\nselect i, 'Kawa ziarnista ' || i, '590' || i, 1, 0, 2200, 10 + (i % 500) / 10.0,"
          " 15 + (i % 500) / 8.0, 14 + (i % 500) / 8.0, 16 + (i % 500) / 8.0, 17 + (i % 500) / 8.0 from n");
      baza.ExecSQL(
          "insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, MagId, 1 + TowId % 40,"
          " CenaEw from Towar, Magazyn");
      baza.ExecSQL("insert into KasTow (KasaId, TowId, ZmianyCen, ZmianyInne) select 1, TowId, 0, 0 from Towar");
    });
    PostepOdRazu();
  }
  // A fresh copy of the database before the change.
  std::string Kopia() const { return KopiaPliku(plik, dir, "zmiana.db"); }
};

// One pattern at a time: the earlier size's goes first.
Wzor& Baza(int towarow) {
  static std::unique_ptr<Wzor> w;
  if (!w || w->Towarow != towarow) {
    w.reset();
    w = std::make_unique<Wzor>(towarow);
  }
  return *w;
}

// The person at the dialog: the new rate 23 %, then "Zmieniaj stawki"; the
// question is answered yes and the report taken. Progress windows pass.
void Osoba() {
  Application->Script.ModalHook = [](TCustomForm* f) {
    if (dynamic_cast<TFmTRVProgress*>(f)) return true;
    auto* d = dynamic_cast<TFmTRVGrupowaZmianaStawkiVAT*>(f);
    if (!d) return false;
    TStrings* stawki = d->CbStawka->GetItems();
    d->CbStawka->SetItemIndex(stawki->IndexOf("23 %"));
    d->CbCenySpBrutto->SetItemIndex(1);
    d->StatBar->FindButton("OK")->DoClick();
    return true;
  };
  Application->Script.MessageBoxHook = [](const TMessageBoxInfo& b) -> int {
    for (int odpowiedz : b.Buttons)
      if (odpowiedz == IDYES) return IDYES;
    return b.Buttons.empty() ? IDOK : b.Buttons.front();
  };
}

int Liczba(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetField(0)->GetAsInteger();
}

// The bare baseline's rows, prepared once, on a connection of its own.
class Bazowy {
public:
  Bazowy(const std::string& plik, int towarow)
      : Towarow(towarow),
        baza_(plik),
        towar_(baza_.Przygotuj(
            "update Towar set Stawka = 2300, CenaDet = round(CenaDet * 122 / 123, 4),"
            " CenaHurt = round(CenaHurt * 122 / 123, 4), CenaDod = round(CenaDod * 122 / 123, 4),"
            " CenaNoc = round(CenaNoc * 122 / 123, 4), Zmiana = ? where TowId = ?")),
        rejestr_(baza_.Przygotuj("insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)"
                                 " values (102, 'z 22 na 23 /ZN /SBA', 9, ?, -1, '', 1, ?)")),
        pozycja_(baza_.Przygotuj(
            "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, PoziomCen,"
            " Metoda, CenaDomyslna, CenaPrzedRab, RabatProc, CenaPoRab, Wartosc, CenaDet, CenaMag, Stawka,"
            " TypTowaru, IleWZgrzewce) select ?, ?, ?, TowId, ?, StanMag, 0.0, 5, 1, CenaMag, CenaMag, 0.0,"
            " CenaMag, 0.0, 0.0, CenaMag, ?, 0, 0.0 from Istw where TowId = ? and MagId = ?")),
        kasy_(baza_.Przygotuj("update KasTow set ZmianyInne = 1 where ZmianyInne = 0 and TowId between ? and ?")) {}

  void Wykonaj(double teraz) {
    int kolejnosc[Magazynow + 1] = {};
    for (int od = 1; od <= Towarow; od += 100) {
      const int doK = std::min(Towarow, od + 99);
      baza_.Wykonaj("begin");
      for (int towId = od; towId <= doK; ++towId) {
        baza_.Zapisz(towar_, teraz, towId);
        baza_.Zapisz(rejestr_, towId, teraz);
        for (int mag = 1; mag <= Magazynow; ++mag)
          for (const auto& [typPoz, stawka] : {std::pair{4, 2200}, std::pair{1, 2300}}) {
            const int k = kolejnosc[mag]++;
            baza_.Zapisz(pozycja_, 1000 + mag, k, k, typPoz, stawka, towId, mag);
          }
      }
      baza_.Zapisz(kasy_, od, doK);
      baza_.Wykonaj("commit");
    }
  }

private:
  const int Towarow;
  TGolaBaza baza_;
  sqlite3_stmt *towar_, *rejestr_, *pozycja_, *kasy_;
};

void BM_GrupowaZmianaStawkiVAT(benchmark::State& state) {
  Aplikacja("bench_zmianastawek");
  // The lot work of the lines' saves, as the program installs it at its start.
  ZainstalujPartieZapisuPozycji();
  const int Towarow = static_cast<int>(state.range(0));
  Wzor& wzor = Baza(Towarow);
  Osoba();
  TVelSetOfIntegers zaznaczone(Towarow);
  for (int i = 1; i <= Towarow; ++i) zaznaczone.Add(i);
  for (auto _ : state) {
    double program = 0, procesor = 0, bazowy = 0;
    long long szczyt = 0, calosc = 0;
    {
      TTRVBazaDanych baza(4, "bench");
      baza.Polacz(wzor.Kopia(), 3, "", "", false);
      auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
      wykazy->WczytajUstawienia();
      // The goods window holds the buffer read before the operation starts.
      wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
      const long long przed = PamiecProcesu("VmRSS:");
      ResetujSzczytPamieci();
      const auto start = std::chrono::steady_clock::now();
      const double p0 = CzasProcesora();
      const bool zmieniono = GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1);
      program = Sekundy(start);
      procesor = CzasProcesora() - p0;
      calosc = SzczytPamieci();
      szczyt = std::max(0LL, calosc - przed);
      if (!zmieniono || Liczba(baza, "select count(*) from Towar where Stawka = 2300") != Towarow ||
          Liczba(baza, "select count(*) from PozDok") != Towarow * Magazynow * 2)
        state.SkipWithError("the change did not write every item");
    }
    {
      const std::string kopia = wzor.Kopia();
      const auto start = std::chrono::steady_clock::now();
      Bazowy(kopia, Towarow).Wykonaj(46000.5);
      bazowy = Sekundy(start);
    }
    Porownanie(state, program, bazowy, Towarow, procesor, "per_item_us");
    state.counters["peak_mb"] = benchmark::Counter(static_cast<double>(szczyt) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["process_peak_mb"] =
        benchmark::Counter(static_cast<double>(calosc) / 1e6, benchmark::Counter::kAvgIterations);
    TWzrost::Zapisz("VAT change: time per item", Towarow, program * 1e6 / Towarow, "us");
    TWzrost::Zapisz("VAT change: bare time per item", Towarow, bazowy * 1e6 / Towarow, "us");
    TWzrost::Zapisz("VAT change: peak memory per item", Towarow, static_cast<double>(szczyt) / 1024 / Towarow, "KB");
  }
  Application->Script.Clear();
}
void Rozmiary(benchmark::internal::Benchmark* b) {
  // TRV_BENCH_TOWAROW: one size of its own, for a profiler's run.
  if (const int n = LiczbaZeSrodowiska("TRV_BENCH_TOWAROW", 0); n > 0)
    b->Arg(n);
  else
    b->Arg(10000)->Arg(100000);
}
BENCHMARK(BM_GrupowaZmianaStawkiVAT)->Apply(Rozmiary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
