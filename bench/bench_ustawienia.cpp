// Closing the goods list over 1,000 goods writes the window's settings (its
// placement, the 40 columns' order, widths and visibility, the sort, the
// filters and the tree): the save as the window runs it when it closes; the
// same values each written by a registry object of its own, one write of the
// file a value, as every value was written before the registry collected
// them; and as the bare baseline the same file's bytes written once (a
// temporary file, synced and renamed into place). The file's writes of each
// are counted.
#include "bench/BenchBaza.h"
#include "tests/support/LicznikZapisow.h"
#include "context/Dwykazy.h"
#include "framework/Ftrvwyk.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/Registry.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {
using namespace trvbench;

const int Zapisow = LiczbaZeSrodowiska("TRV_BENCH_ZAPISOW", 20);

struct Lista : TBazaBiegu {
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVListaTowarow> lista;
  std::unique_ptr<TFmTRVWykazElementow> okno;

  Lista() : TBazaBiegu("trvbench-ustawienia-") {
    baza.ExecSQL("insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0)");
    baza.ExecSQL(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 1000)\r\n"
        "insert into Towar (TowId, Nazwa, Kod, Aktywny, TypTowaru, JMId, Stawka, CenaEw, CenaDet, CenaHurt)\r\n"
        "select i, 'Herbata liściasta ' || i, '590' || i, 1, 0, 1, 2300, 4 + (i % 50) / 10.0,"
        " 6 + (i % 50) / 8.0, 5 + (i % 50) / 8.0 from n");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
    wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
    lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy.get(), false);
    okno.reset(lista->UtworzWykaz(0));
    okno->Inicjuj(true);
    okno->ZapiszUstawieniaWykazu();  // the file stands
    Zbierz("\\SOFTWARE");
  }

  // Every value the save wrote: key, name, and its integer or text.
  struct Wartosc {
    std::string klucz, nazwa, tekst;
    int liczba = 0;
    bool calkowita = false;
  };
  std::vector<Wartosc> wartosci;

  void Zbierz(const std::string& klucz) {
    TRegistry r;
    if (!r.OpenKeyReadOnly(klucz)) return;
    TStringList nazwy;
    r.GetValueNames(&nazwy);
    for (int i = 0; i < nazwy.GetCount(); ++i) {
      Wartosc w{klucz, nazwy.GetStrings(i), "", 0, false};
      w.calkowita = r.GetDataType(w.nazwa) == TRegDataType::rdInteger;
      if (w.calkowita)
        w.liczba = r.ReadInteger(w.nazwa);
      else if (!r.TryReadString(w.nazwa, w.tekst))
        continue;
      wartosci.push_back(w);
    }
    TStringList klucze;
    r.GetKeyNames(&klucze);
    for (int i = 0; i < klucze.GetCount(); ++i) Zbierz(klucz + "\\" + TRegistry::EscapeKeyName(klucze.GetStrings(i)));
  }
  // As before: a value, a write of the file.
  void ZapiszPoWartosci() {
    for (const Wartosc& w : wartosci) {
      TRegistry r;
      r.OpenKey(w.klucz, true);
      if (w.calkowita)
        r.WriteInteger(w.nazwa, w.liczba);
      else
        r.WriteString(w.nazwa, w.tekst);
    }
  }
};

// The bare baseline: the bytes written once, synced, renamed into place.
void ZapiszRaz(const std::string& plik, const std::string& tresc) {
  const std::string tymczasowy = plik + ".tmp";
  const int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, tresc.data(), tresc.size()) != static_cast<ssize_t>(tresc.size()) || ::fsync(fd) != 0)
    throw std::runtime_error("cannot write " + tymczasowy);
  ::close(fd);
  if (::rename(tymczasowy.c_str(), plik.c_str()) != 0) throw std::runtime_error("cannot rename " + tymczasowy);
}

void Zapis(benchmark::State& state, bool pakiet) {
  Aplikacja("bench_ustawienia");
  static Lista l;
  const std::string plik = TRegistry::RootFile(HKEY_CURRENT_USER);
  std::string tresc;
  {
    std::ifstream we(plik, std::ios::binary);
    std::ostringstream bufor;
    bufor << we.rdbuf();
    tresc = bufor.str();
  }
  const std::string kopia = plik + ".kopia";
  trvtest::LicznikZapisow zapisy(TRegistry::RootFile(HKEY_CURRENT_USER));
  int ile = 0;
  for (auto _ : state) {
    zapisy.Policz();
    const TCzasy program = Zmierz([&] {
      for (int i = 0; i < Zapisow; ++i) {
        if (pakiet)
          l.okno->ZapiszUstawieniaWykazu();
        else
          l.ZapiszPoWartosci();
      }
    });
    ile = zapisy.Policz() / Zapisow;
    const TCzasy bazowy = Zmierz([&] {
      for (int i = 0; i < Zapisow; ++i) ZapiszRaz(kopia, tresc);
    });
    PorownanieZBazowym(state, program, bazowy, Zapisow, "per_save_us");
  }
  state.counters["file_writes"] = ile;
  state.counters["values"] = static_cast<double>(l.wartosci.size());
}

void BM_ZamkniecieListyTowarow(benchmark::State& state) { Zapis(state, true); }
BENCHMARK(BM_ZamkniecieListyTowarow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ZapisPoWartosci(benchmark::State& state) { Zapis(state, false); }
BENCHMARK(BM_ZapisPoWartosci)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
