// The save of a delivery (TypDok 2) of 1,000 lines, each of its own goods
// item whose profile settles lots: the new document (every line makes its
// lot), its re-save unchanged after a reload, and a re-save after a reload
// with one line's quantity changed. `rows` counts the rows the save wrote
// (sqlite3's changes: inserts, updates and deletes). Baseline in the same
// run (`bare_ms`): a bare SQLite loop on a connection of its own writing the
// rows a new delivery with lots needs (the document's row, per line its
// PozDok row, its lot, the lot's origin and quantity rows and the stock update), one
// transaction.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvpoz.h"
#include "qx7data/Kmquery.h"
#include "stock/Dtrvrozl.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/DateUtils.h"

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {
using namespace trvbench;

constexpr int MagId = 5;

// The document's lines; TRV_BENCH_LINII makes a smaller one, for a profiler's run.
const int Linii = LiczbaZeSrodowiska("TRV_BENCH_LINII", 1000);

// The database before the save: 1,000 goods with lots (profile 0 settles
// them), their stock rows in warehouse 5, kept as a file every run copies.
struct Wzor : TFolderRoboczy {
  std::string plik;

  Wzor() : TFolderRoboczy("trvbench-dok-") {
    plik = (dir / "wzor.db").string();
    UtworzWzor(plik, [](TTRVBazaDanych& baza) {
      Natywnie(baza,
               "insert into Magazyn (MagId, Nazwa) values (5, 'Główny');"
               "insert into Upgrade (Nr) values (117);"
               "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('ProfilePrtMag', 'A00_Nazwa', 'Partie'),"
               " ('ProfilePrtMag', 'A00_PartieWOkresieOtwartym', '1'), ('ProfilePrtMag', 'A01_Nazwa', 'Bez partii');"
               "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
               std::to_string(Linii) +
               ") insert into Towar (TowId, Nazwa, Kod, Aktywny, TypTowaru, Stawka, CenaEw, ObslugaPartii)"
               " select i, 'Mleko UHT 3,2% ' || i, '590' || i, 1, 0, 2300, 2.1, 0 from n;"
               "insert into Istw (TowId, MagId, StanMag, CenaMag) select TowId, 5, 0, 2.1 from Towar;");
    });
  }
  std::string Kopia(const char* nazwa) const { return KopiaPliku(plik, dir, nazwa); }
};

Wzor& Baza() {
  static Wzor w;
  return w;
}

long long Liczba(TTRVBazaDanych& baza, const std::string& sql) {
  TKMQuery q;
  baza.PowiazQuery(&q);
  q.GetSQL()->SetText(sql);
  q.Open();
  return q.GetField(0)->GetAsInteger();
}

// The rows written on the connection so far.
long long Zapisane(TTRVBazaDanych& baza) { return Liczba(baza, "select total_changes()"); }

// The bare rows of a new delivery with lots, one transaction.
double Bazowy(const std::string& plik) {
  TGolaBaza b(plik);
  sqlite3_stmt* dok = b.Przygotuj(
      "insert into Dok (UzId, MagId, Data, KolejnyWDniu, NrDok, TypDok, Aktywny, Netto, Podatek, DoZaplaty,"
      " Zaplacono) values (1, 5, 45366, 1, 'PZ 1/2024', 2, 1, 2500, 575, 3075, 0)");
  sqlite3_stmt* poz = b.Przygotuj(
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, Stawka, CenaPoRab, CenaPrzedRab, CenaDet,"
      " CenaMag, IloscPlus, IloscMinus, PoziomCen, Metoda, Wartosc, TypTowaru) values (?, ?, ?, ?, 2, 2300, 2.5,"
      " 2.5, 0, 2.5, 10, 0, 1, 1, 25, 0)");
  sqlite3_stmt* prt = b.Przygotuj(
      "insert into PrtMag (TowId, PMId, MagId, Status, Data, KolejnyWDniu, CenaZak, Stawka, Pozostalo,"
      " Dostarczono) values (?, 1, 5, 1, 45366, 1, 2.5, 2300, 10, 10)");
  sqlite3_stmt* roz = b.Przygotuj(
      "insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt) values (?1, 1, 1, ?2, ?3, null),"
      " (?1, 1, 0, ?2, ?3, 10)");
  sqlite3_stmt* istw = b.Przygotuj("update Istw set StanMag = round(StanMag + 10, 4) where MagId = 5 and TowId = ?");
  const auto start = std::chrono::steady_clock::now();
  b.Wykonaj("begin immediate");
  b.Krok(dok);
  const sqlite3_int64 dokId = b.OstatnieId();
  for (int i = 1; i <= Linii; ++i) {
    b.Zapisz(poz, dokId, i, i, i);
    b.Zapisz(prt, i);
    b.Zapisz(roz, i, dokId, i);
    b.Zapisz(istw, i);
  }
  b.Wykonaj("commit");
  return Sekundy(start);
}

// One document of the run: its database, context and document object.
struct Przebieg {
  TTRVBazaDanych baza{4, "bench"};
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDataModulePtr<TDmTRVDokument> d;
  int dokId = -1;

  explicit Przebieg(const std::string& plik) {
    baza.Polacz(plik, 3, "", "", false);
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
    wykazy->OdswiezBuforTowarow(false);
  }
  ~Przebieg() {
    d.reset();
    wykazy.reset();
  }
  void Nowy() {
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    d->Nowy();
    d->SetTypDok(2);
    d->SetMagId(MagId);
    TDmTRVPozycjeDok* p = d->GetPozycje();
    for (int towId = 1; towId <= Linii; ++towId) {
      p->DodajPozycje(towId);
      p->SetTypPoz(2);
      p->UstawIloscICene(2.5, 10, 0, 0);
      p->SetStawka(2300);
      p->SetTypTowaru(0);
    }
  }
  void Wczytaj() {
    d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
    d->Wczytaj(dokId);
    d->GetPozycje();
  }
  // As the document's window saves: the totals, then the save. Answers
  // the seconds and the rows written.
  std::pair<double, long long> Zapisz(double& procesor) {
    const long long przed = Zapisane(baza);
    const auto start = std::chrono::steady_clock::now();
    const double p0 = CzasProcesora();
    d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
    dokId = d->Zapisz();
    const double czas = Sekundy(start);
    procesor = CzasProcesora() - p0;
    return {czas, Zapisane(baza) - przed};
  }
};

enum class Zapis { Nowy, BezZmian, JednaLinia };

const char* NazwaZapisu(Zapis z) {
  switch (z) {
    case Zapis::Nowy: return "nowy";
    case Zapis::BezZmian: return "bez_zmian";
    case Zapis::JednaLinia: return "jedna_linia";
  }
  return "";
}

void Zapisywanie(benchmark::State& state, Zapis rodzaj) {
  Aplikacja("bench_zapisdokumentu");
  SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
  // The lot work of a line's save, as the program installs it at its start.
  ZainstalujPartieZapisuPozycji();
  Wzor& wzor = Baza();
  for (auto _ : state) {
    double program = 0, procesor = 0, nowy = 0;
    long long wiersze = 0;
    {
      Przebieg p(wzor.Kopia("zapis.db"));
      p.Nowy();
      double pn = 0;
      auto [czasNowego, wierszeNowego] = p.Zapisz(pn);
      nowy = czasNowego;
      program = czasNowego;
      procesor = pn;
      wiersze = wierszeNowego;
      if (rodzaj != Zapis::Nowy) {
        p.Wczytaj();
        if (rodzaj == Zapis::JednaLinia) {
          p.d->GetPozycje()->UstawPozycje(Linii / 2);
          p.d->GetPozycje()->UstawIloscICene(2.5, 12, 0, 0);
        }
        auto [czas, w] = p.Zapisz(procesor);
        program = czas;
        wiersze = w;
      }
      const long long pozycji = Liczba(p.baza, "select count(*) from PozDok");
      const long long partii = Liczba(p.baza, "select count(*) from RozPrtMag");
      if (pozycji != Linii || partii != 2 * Linii) {
        state.SkipWithError(("the save wrote " + std::to_string(pozycji) + " lines and " + std::to_string(partii) +
                             " lot rows").c_str());
        break;
      }
    }
    // TRV_BENCH_ZRZUT: the run's database is kept in that folder, to compare
    // the rows two builds write.
    if (const char* zrzut = std::getenv("TRV_BENCH_ZRZUT"))
      std::filesystem::copy_file(wzor.dir / "zapis.db", std::filesystem::path(zrzut) / (std::string(NazwaZapisu(rodzaj)) + ".db"),
                                 std::filesystem::copy_options::overwrite_existing);
    const double bazowy = Bazowy(wzor.Kopia("bazowy.db"));
    Porownanie(state, program, bazowy, Linii, procesor, "per_line_us");
    state.counters["rows"] = benchmark::Counter(static_cast<double>(wiersze), benchmark::Counter::kAvgIterations);
    state.counters["new_ms"] = benchmark::Counter(nowy * 1000, benchmark::Counter::kAvgIterations);
  }
  SetClock(nullptr);
}

void BM_ZapisNowejDostawy(benchmark::State& state) { Zapisywanie(state, Zapis::Nowy); }
void BM_ZapisBezZmian(benchmark::State& state) { Zapisywanie(state, Zapis::BezZmian); }
void BM_ZapisJednejZmienionejLinii(benchmark::State& state) { Zapisywanie(state, Zapis::JednaLinia); }
BENCHMARK(BM_ZapisNowejDostawy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZapisBezZmian)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ZapisJednejZmienionejLinii)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
