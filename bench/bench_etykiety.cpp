// A label run of 1,000 labels, one of each of 1,000 goods, on pages of 10,
// through the label-server peer (TRV_ETYKIETY of tests/support/peers): the
// labels queued (each row's goods read) and the queue printed (per row the
// format, the label's variables, "maluj", and "drukuj" per page). Baseline
// in the same run (Bazowy): the same reads of each label's goods with
// prepared bare sqlite3 statements and every message the program sent in
// its run (as the peer recorded it) sent again over a bare local socket,
// each reply read before the next message; `statements` counts the
// statements the program's connection prepared, `bare_statements` the
// baseline's. The run is a tick procedure of the progress window's timer,
// one row a tick, the next tick following at once while the server is idle.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "exchange/labels/Dtrvdret.h"
#include "exchange/labels/Utrvetyk.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mddecli.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/Registry.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {
using namespace trvbench;

// TRV_BENCH_ETYKIET makes a smaller run, for a profiler.
const int Etykiet = [] {
  const char* env = std::getenv("TRV_BENCH_ETYKIET");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 1000;
}();

std::string Czytaj(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The database with the goods, the peer's folders and the peer running.
struct Wzor {
  std::filesystem::path dir;
  std::string plik, zapis;
  std::unique_ptr<QProcess> peer;

  Wzor() {
    dir = std::filesystem::temp_directory_path() / ("trvbench-etyk-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "config");
    std::filesystem::create_directories(dir / "run");
    ::chmod((dir / "run").c_str(), 0700);
    setenv("TRV_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("TRV_MACHINE_CONFIG", (dir / "machine.ini").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
    zapis = (dir / "odebrane.bin").string();
    setenv("TRV_ETYKIETY_ZAPIS", zapis.c_str(), 1);
    std::ofstream(dir / "etykiety.json") << "{}";
    setenv("TRV_ETYKIETY_SKRYPT", (dir / "etykiety.json").c_str(), 1);
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    plik = (dir / "trv.db").string();
    UtworzWzor(plik, [](TTRVBazaDanych& baza) {
      Natywnie(baza,
               "insert into JM (JMId, Nazwa, Precyzja) values (1, 'szt.', 0);"
               "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
               std::to_string(Etykiet) +
               ") insert into Towar (TowId, Nazwa, Skrot, Kod, Aktywny, Stawka, JMId, CenaEw, CenaDet,"
               " CenaHurt, CenaNoc, CenaDod, Opis1) select i, 'Masło ekstra 82% 200 g nr ' || i,"
               " 'MASŁO ' || i, '590' || (1000000000 + i), 1, 2300, 1, 4.87, 6.4959 + i % 10,"
               " 5.6829, 7.3089, 6.9024, 'Produkt polski' from n;");
    });
    PostepOdRazu();
    peer = std::make_unique<QProcess>();
    peer->setProgram(TRV_ETYKIETY_PROGRAM);
    peer->setArguments({"--usluga", "TRV_ETYKIETY", "--gotowy"});
    peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer->start();
    if (!peer->waitForStarted(30000)) throw std::runtime_error("the label server did not start");
    QElapsedTimer zegar;
    zegar.start();
    while (!peer->canReadLine() && peer->state() == QProcess::Running && zegar.elapsed() < 30000)
      peer->waitForReadyRead(100);
    if (!peer->canReadLine()) throw std::runtime_error("the label server did not start listening");
    peer->readLine();
  }
  ~Wzor() {
    peer->kill();
    peer->waitForFinished(2000);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Odebrane() const {
    std::error_code ec;
    return std::filesystem::exists(zapis, ec) ? Czytaj(zapis) : std::string();
  }
};

Wzor& Dane() {
  static Wzor w;
  return w;
}

// Sends the messages of t one by one over a connection of its own, reading
// each reply; answers the messages sent.
int Powtorz(const std::string& t) {
  QLocalSocket s;
  s.connectToServer(QString::fromStdString(TMDDEClient::KatalogGniazd() + "/TRV_ETYKIETY"));
  if (!s.waitForConnected(1000)) throw std::runtime_error("no connection to the label server");
  int wiadomosci = 0;
  size_t p = 0;
  while (p < t.size()) {
    const size_t koniec = t.find('\n', p);
    if (koniec == std::string::npos) break;
    std::istringstream naglowek(t.substr(p, koniec - p));
    std::string rodzaj, nazwa;
    size_t n = 0;
    naglowek >> rodzaj;
    if (rodzaj == "POKE")
      naglowek >> nazwa >> n;
    else if (rodzaj == "EXEC")
      naglowek >> n;
    const size_t dlugosc = koniec + 1 + n - p;
    s.write(t.data() + p, static_cast<qint64>(dlugosc));
    p += dlugosc;
    ++wiadomosci;
    while (!s.canReadLine())
      if (!s.waitForReadyRead(2000)) throw std::runtime_error("the label server did not answer");
    const std::string odpowiedz = s.readLine().toStdString();
    size_t m = std::stoul(odpowiedz.substr(odpowiedz.find(' ') + 1));
    while (static_cast<size_t>(s.bytesAvailable()) < m)
      if (!s.waitForReadyRead(2000)) throw std::runtime_error("the label server cut its answer");
    s.read(static_cast<qint64>(m));
  }
  s.disconnectFromServer();
  return wiadomosci;
}

// The bare baseline: per label the three reads the program's connection
// runs (the goods card's row with its notes and pack, the buffer's row of
// the item with its unit, assortment and extra codes, the label's notes),
// each prepared once and bound, every column read; then the run's messages
// sent again. Answers the statements stepped.
int Bazowy(const Wzor& w, const std::string& rozmowa) {
  int polecen = 0;
  {
    TGolaBaza b(w.plik);
    sqlite3_stmt* karta = b.Przygotuj(
        "select T.*, (select Tekst from Notatki where TowId = ?1 and Kolejnosc = 10) as KCStatus,"
        " (select Tekst from Notatki where TowId = ?1 and Kolejnosc = 11) as KCCenySp, P.OpakId, P.IleWOpak,"
        " P.Tandem from Towar T left outer join Powiazanie P on (T.TowId = P.TowId) where T.TowId = ?1");
    sqlite3_stmt* bufor = b.Przygotuj(
        "select Towar.*, (select Nazwa from JM where JM.JMId = Towar.JMId) as NazwaJM,"
        " (select Nazwa from Asort where Asort.AsId = Towar.AsId) as NazwaAsortymentu,"
        " (select count(*) from KodDod where KodDod.TowId = Towar.TowId) as IloscKodowDod from Towar where TowId = ?");
    sqlite3_stmt* notatki =
        b.Przygotuj("select Tekst from Notatki where TowId = ? and Kolejnosc in (0,22) order by Kolejnosc asc");
    long long suma = 0;
    for (int i = 1; i <= Etykiet; ++i)
      for (sqlite3_stmt* st : {karta, bufor, notatki}) {
        sqlite3_bind_int(st, 1, i);
        CzytajWiersze(st, sqlite3_column_count(st), suma);
        sqlite3_reset(st);
        ++polecen;
      }
    benchmark::DoNotOptimize(suma);
  }
  Powtorz(rozmowa);
  return polecen;
}

void BM_WydrukEtykiet(benchmark::State& state) {
  AplikacjaBezSkryptu("bench_etykiety");
  Wzor& w = Dane();
  for (auto _ : state) {
    TCzasy program;
    int wydrukowano = 0, polecen = 0;
    const size_t znacznik = w.Odebrane().size();
    {
      TTRVBazaDanych baza(4, "bench");
      baza.Polacz(w.plik, 3, "", "", false);
      auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
      wykazy->WczytajUstawienia();
      TTRVEtykiety etykiety(wykazy.get());
      TDmTRVDrukarkaEtykiet* d = etykiety.DodajDrukarke();
      d->Nazwa = "Zebra w magazynie";
      d->Format = "Polka";
      d->Katalog = "/srv/etykiety";
      d->Sterownik = "TRV_ETYKIETY";
      d->RodzajDrukarki = 1;
      d->PortLPT = "/dev/lp0";
      d->Buforowanie = 10;
      // The statements the program's connection prepares for its labels.
      auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie());
      auto dotad = polaczenie->OnOperacja;
      polaczenie->OnOperacja = [&polecen, dotad](const std::string& sql, const std::string& blad) {
        if (dotad) dotad(sql, blad);
        if (blad.empty()) ++polecen;
      };
      program = Zmierz([&] {
        for (int i = 1; i <= Etykiet; ++i) {
          TTRVDaneEtykiety e;
          e.TowId = i;
          e.IleEtykiet = 1;
          d->DodajDoKolejki(false, nullptr, e);
        }
        d->DrukujKolejke(true);
      });
      polaczenie->OnOperacja = dotad;
      wydrukowano = d->IleWydrukowano;
      d->RozlaczZSerwerem(false);
    }
    if (wydrukowano != Etykiet) {
      state.SkipWithError(("printed " + std::to_string(wydrukowano) + " labels").c_str());
      break;
    }
    const std::string rozmowa = w.Odebrane().substr(znacznik);
    int bazowychPolecen = 0;
    const TCzasy bazowy = Zmierz([&] { bazowychPolecen = Bazowy(w, rozmowa); });
    PorownanieZBazowym(state, program, bazowy, Etykiet, "per_label_us");
    state.counters["statements"] = benchmark::Counter(polecen, benchmark::Counter::kAvgIterations);
    state.counters["bare_statements"] = benchmark::Counter(bazowychPolecen, benchmark::Counter::kAvgIterations);
  }
  Application->Script.Clear();
}
BENCHMARK(BM_WydrukEtykiet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
