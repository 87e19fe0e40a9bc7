// A long session: each heavy window opened and closed 500 times in one
// process, as the person opens it (the goods list over 1,000 goods, the
// card of a goods item, the form of a contractor: each shown modally with
// its settings and data, then closed), and the heap in use measured after
// the first 20 opens and after the last (`heap_per_open_b`: its growth per
// open, in bytes). Baseline in the same run: a bare form of the layer with
// an edit and two buttons opened and closed alike.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "contractors/Dtrvkont.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwyk.h"
#include "goods/Dtrvtow.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Ftrvfmtw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QEvent>

#include <functional>
#include <memory>
#include <string>

namespace {
using namespace trvbench;

const int Otwarc = LiczbaZeSrodowiska("TRV_BENCH_OTWARC", 500);
const int Rozgrzewka = LiczbaZeSrodowiska("TRV_BENCH_ROZGRZEWKA", 20);

struct Sesja : TBazaBiegu {
  TDataModulePtr<TDmTRVWDWykazy> wykazy;

  Sesja() : TBazaBiegu("trvbench-sesja-") {
    baza.ExecSQL("insert into Vat (Stawka) values (2300), (800)");
    baza.ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000)\r\n"
        "insert into Towar (TowId, Nazwa, Kod, Aktywny, TypTowaru, JMId, Stawka, CenaEw, CenaDet, CenaHurt)\r\n"
        "select i, 'Herbata liściasta ' || i, '590' || i, 1, 0, 1, 2300, 4 + (i % 50) / 10.0,"
        " 6 + (i % 50) / 8.0, 5 + (i % 50) / 8.0 from n");
    baza.ExecSQL("insert into Kontrahent (KontrId, Nazwa, Skrot, Aktywny) values (1, 'Hurtownia Żuławy', 'ŻUŁAWY', 1)");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
  }
};

Sesja& Db() {
  static Sesja s;
  return s;
}

// Every modal window of the run closes as soon as it is shown (progress
// windows run on).
void Zamykaj() {
  Application->Script.ModalHook = [](TCustomForm* f) {
    if (dynamic_cast<TFmTRVProgress*>(f)) return true;
    f->SetModalResult(mrCancel);
    return true;
  };
}

// The windows closed are freed by the event loop, as between the person's
// actions.
void Uprzatnij() {
  Application->ProcessMessages();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Sesja500(benchmark::State& state, const char* okno, const std::function<void()>& otworz) {
  Aplikacja("bench_dlugasesja");
  // The card of a goods item, as the program installs it at its start.
  ZainstalujKarteTowaru();
  Db();
  Zamykaj();
  for (auto _ : state) {
    for (int i = 0; i < Rozgrzewka; ++i) {
      otworz();
      Uprzatnij();
    }
    QPixmapCache::clear();
    const long long przed = StertaWUzyciu();
    const auto start = std::chrono::steady_clock::now();
    for (int i = Rozgrzewka; i < Otwarc; ++i) {
      otworz();
      Uprzatnij();
    }
    const double czas = Sekundy(start);
    QPixmapCache::clear();
    const double naOtwarcie = static_cast<double>(StertaWUzyciu() - przed) / (Otwarc - Rozgrzewka);
    state.SetIterationTime(czas);
    state.counters["heap_per_open_b"] = benchmark::Counter(naOtwarcie, benchmark::Counter::kAvgIterations);
    state.counters["per_open_ms"] =
        benchmark::Counter(czas * 1000 / (Otwarc - Rozgrzewka), benchmark::Counter::kAvgIterations);
    TWzrost::Zapisz(std::string("heap per open: ") + okno, Otwarc, naOtwarcie, "B");
  }
  Application->Script.Clear();
}

void BM_ListaTowarow(benchmark::State& state) {
  Sesja500(state, "goods list", [] {
    auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, Db().wykazy.get(), false);
    TVelSetOfIntegers wybrane(10);
    lista->WybierzWiele(&wybrane, true);
  });
}
BENCHMARK(BM_ListaTowarow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KartaTowaru(benchmark::State& state) {
  Sesja500(state, "goods card", [] {
    auto towar = MakeDataModule<TDmTRVTowar>(nullptr, Db().wykazy.get());
    towar->Wczytaj(500);
    towar->Edytuj();
  });
}
BENCHMARK(BM_KartaTowaru)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FormularzKontrahenta(benchmark::State& state) {
  Sesja500(state, "contractor form", [] {
    auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, Db().wykazy.get());
    kontrahent->Wczytaj(1);
    kontrahent->Edytuj();
  });
}
BENCHMARK(BM_FormularzKontrahenta)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GolaForma(benchmark::State& state) {
  Sesja500(state, "bare form", [] {
    TForm forma(nullptr);
    forma.SetCaption("Forma");
    forma.SetBounds(100, 100, 300, 120);
    auto* edit = new TEdit(&forma);
    edit->SetParent(&forma);
    edit->SetBounds(8, 8, 200, 21);
    for (const char* napis : {"OK", "Anuluj"}) {
      auto* b = new TButton(&forma);
      b->SetParent(&forma);
      b->SetCaption(napis);
      b->SetBounds(napis[0] == 'O' ? 8 : 90, 80, 75, 25);
    }
    forma.ShowModal();
  });
}
BENCHMARK(BM_GolaForma)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
