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

// The statement s with the values of its parameters 1, 2, ... in turn,
// stepped once.
template <class... W>
void Wykonaj(TGolaBaza& b, sqlite3_stmt* s, const W&... w) {
  int i = 0;
  (Wiaz(s, ++i, w), ...);
  b.Krok(s);
}

// The run's moment as the program's getdate() gives it (the clock the run
// sets: 2024-03-15 10:30).
constexpr double Teraz = 45366.4375;
constexpr double Dzien = 45366.0;

// The bare baseline of a new delivery: the write statements the program's
// save runs, with their texts as its connection prepares them, in the same
// order and one transaction (the number counters, the document's row and
// VAT breakdown; per line the price step's two change-log rows, warehouse
// price and purchase price; the lines; the stock; the goods' stamps; per
// line its lot's origin and quantity rows and the lot; the lines' values
// from their lots; the document's warehouse totals, stamp and change log).
// Answers its times; wiersze: the rows it wrote (total_changes, the
// schema's triggers included, as the program's count).
TCzasy Bazowy(const std::string& plik, long long& wiersze) {
  TGolaBaza b(plik);
  sqlite3_create_function(
      b.Uchwyt(), "getdate", 0, SQLITE_UTF8, nullptr,
      [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_double(c, Teraz); }, nullptr, nullptr);
  sqlite3_stmt* numDok = b.Przygotuj("insert into NumDok (TypNumeru, Licznik, Format)\r\nvalues (?1, ?2, ?3)");
  sqlite3_stmt* numMag = b.Przygotuj(
      "insert into NumMag (TypNumeru, MagId, Licznik, Format)\r\nselect 3, MagId, 0, ''\r\nfrom Magazyn\r\n"
      "where MagId not in\r\n(select MagId from NumMag where TypNumeru = 3)\r\n");
  sqlite3_stmt* licznikDok = b.Przygotuj("update NumDok set Licznik = ?1\r\nwhere TypNumeru = ?2");
  sqlite3_stmt* licznikMag =
      b.Przygotuj("update NumMag set Licznik = ?1\r\nwhere TypNumeru = ?2\r\nand   MagId = ?3");
  sqlite3_stmt* dok = b.Przygotuj(
      "insert into Dok (\r\n UzId, MagId, Data, KolejnyWDniu,\r\n DataDod, DataPom, NrDok, TypDok, Aktywny,\r\n"
      " Opcja1, Opcja2, Opcja3, Opcja4, CenyZakBrutto, CenySpBrutto,\r\n FormaPlat, TerminPlat, PoziomCen, RabatProc,\r\n"
      " Netto, Podatek, NettoUslugi, PodatekUslugi,\r\n NettoDet, PodatekDet, NettoDetUslugi, PodatekDetUslugi,\r\n"
      " NettoMag, PodatekMag, NettoMagUslugi, PodatekMagUslugi,\r\n Razem, DoZaplaty, Zaplacono,\r\n"
      " Kwota1, Kwota2, Kwota3, Kwota4, Kwota5, Kwota6, Kwota7, Kwota8, Kwota9, Kwota10, Kwota11, Kwota12,\r\n"
      " Param1, Param2, Param3, Param4, Param5, Param6, EksportFK, Zmiana)\r\nselect \r\n ?1, ?2, ?3, ?4,\r\n"
      " ?5, ?6, ?7, ?8, ?9,\r\n ?10, ?11, ?12, ?13, ?14, ?15,\r\n ?16, ?17, ?18, ?19,\r\n ?20, ?21, ?22, ?23,\r\n"
      " ?24, ?25, ?26, ?27,\r\n ?28, ?29, ?30, ?31,\r\n ?32, ?33, ?34,\r\n"
      " ?35, ?36, ?37, ?38, ?39, ?40, ?41, ?42, ?43, ?44, ?45, ?46,\r\n ?47, ?48, ?49, ?50, ?51, ?52, ?53, getdate()\r\n");
  sqlite3_stmt* rozbicie = b.Przygotuj(
      "insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)\r\nvalues (?1, ?2, ?3, ?4, ?5, ?6)");
  sqlite3_stmt* rejestr = b.Przygotuj(
      "insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)\r\n"
      "values (:Kod, :Opis, :Tabela, :Id, :Id2, :Opis2, :UzId, getdate())");
  sqlite3_stmt* cenaMag = b.Przygotuj("update ISTW set CenaMag = :CenaMag\r\nwhere MagId = :MagId and TowId = :TowId");
  sqlite3_stmt* cenaEw = b.Przygotuj(
      "update Towar set\r\n CenaEw = :CenaEw,\r\n Zmiana = getdate(), ZmianaTylkoCen = getdate()\r\nwhere TowId = :TowId");
  sqlite3_stmt* poz = b.Przygotuj(
      "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz,\r\n IloscPlus, IloscMinus, PoziomCen, Metoda, "
      "CenaDomyslna,\r\n CenaPrzedRab, RabatProc, CenaPoRab, Wartosc,\r\n CenaDet, CenaMag, Stawka, TypTowaru, "
      "IleWZgrzewce)\r\nvalues (:DokId, :Kolejnosc, :NrPozycji, :TowId, :TypPoz,\r\n :IloscPlus, :IloscMinus, "
      ":PoziomCen, :Metoda, :CenaDomyslna,\r\n :CenaPrzedRab, :RabatProc, :CenaPoRab, :Wartosc,\r\n :CenaDet, "
      ":CenaMag, :Stawka, :TypTowaru, :IleWZgrzewce)\r\n");
  sqlite3_stmt* stan = b.Przygotuj(
      "update Istw set\r\n StanMag = round(StanMag + :ZmianaStanu, 4)\r\nwhere MagId = :MagId and TowId = :TowId\r\n");
  sqlite3_stmt* zmianaTow = b.Przygotuj("update Towar set Zmiana = getdate() where TowId = :TowId\r\n");
  sqlite3_stmt* roz = b.Przygotuj(
      "insert into RozPrtMag (TowId, PMId, Znaczenie, DokId, Kolejnosc, IloscPrt, Dzien)\r\nvalues\r\n"
      " (:TowId, :PMId, 1, :DokId, :Kolejnosc, null, :Dzien),\r\n (:TowId, :PMId, 0, :DokId, :Kolejnosc, :IloscPrt, :Dzien)");
  sqlite3_stmt* prt = b.Przygotuj(
      "insert into PrtMag (\r\n TowId, PMId, MagId, Status,\r\n Data, KolejnyWDniu, NrDostawy, KontrId, NrPozycji,\r\n"
      " NrPartii, DataWazn,\r\n CenaZak, Stawka, Pozostalo, Dostarczono, Zmiana)\r\nvalues (\r\n"
      " :TowId, :PMId, :MagId, 1,\r\n :Data, :KolejnyWDniu, :NrDostawy, :KontrId, :NrPozycji,\r\n :NrPartii, :DataWazn,\r\n"
      " :CenaZak, :Stawka, :Pozostalo, :Dostarczono, getdate())");
  sqlite3_stmt* wartosci = b.Przygotuj(
      "update PozDok set CenaMag = :CenaMag, Netto = :Netto, Podatek = :Podatek\r\n"
      "where DokId = :DokId and Kolejnosc = :Kolejnosc");
  sqlite3_stmt* sumyMag = b.Przygotuj(
      "update Dok\r\nset NettoMag = ?1,\r\n    PodatekMag = ?2,\r\n    NettoMagUslugi = ?3,\r\n"
      "    PodatekMagUslugi = ?4,\r\n    Zmiana = ?5\r\nwhere DokId = ?6");
  sqlite3_stmt* zmianaDok = b.Przygotuj("update Dok set Zmiana = getdate() where DokId in (\r\n ?1)\r\n");
  const double netto = 25.0 * Linii, podatek = 5.75 * Linii;
  const sqlite3_int64 przed = sqlite3_total_changes64(b.Uchwyt());
  const TCzasy czasy = Zmierz([&] {
    b.Wykonaj("begin immediate");
    Wykonaj(b, numDok, 3, 0, "PZ/\\r/\\N");
    b.Krok(numMag);
    Wykonaj(b, licznikDok, 1, 3);
    Wykonaj(b, licznikMag, 1, 3, MagId);
    Wykonaj(b, dok, 1, MagId, Dzien, 1, Dzien, Dzien, "PZ/24/1", 2, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0.0, netto,
            podatek, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
            0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0);
    const sqlite3_int64 dokId = b.OstatnieId();
    Wykonaj(b, rozbicie, dokId, 2300, netto, podatek, 0.0, 0.0);
    for (int t = 1; t <= Linii; ++t) {
      Wykonaj(b, rejestr, 212, "MagId = 5, z 2.1 na 2.5 netto", 9, t, -1, "", 1);
      Wykonaj(b, cenaMag, 2.5, MagId, t);
      Wykonaj(b, rejestr, 211, "z 2.1 na 2.5 netto", 9, t, -1, "", 1);
      Wykonaj(b, cenaEw, 2.5, t);
    }
    for (int i = 1; i <= Linii; ++i)
      Wykonaj(b, poz, dokId, i, i, i, 2, 10.0, 0.0, 1, 1, 0.0, 2.5, 0.0, 2.5, 25.0, 0.0, 2.5, 2300, 0, 0.0);
    for (int t = 1; t <= Linii; ++t) Wykonaj(b, stan, 10.0, MagId, t);
    for (int t = 1; t <= Linii; ++t) Wykonaj(b, zmianaTow, t);
    for (int i = 1; i <= Linii; ++i) {
      Wykonaj(b, roz, i, 1, dokId, i, Null{}, 10.0);
      Wykonaj(b, prt, i, 1, MagId, Dzien, 1, "PZ/24/1", Null{}, i, Null{}, Null{}, 2.5, 2300, 10.0, 10.0);
    }
    for (int i = 1; i <= Linii; ++i) Wykonaj(b, wartosci, 2.5, 25.0, 5.75, dokId, i);
    Wykonaj(b, sumyMag, netto, podatek, 0.0, 0.0, Teraz, dokId);
    Wykonaj(b, zmianaDok, dokId);
    Wykonaj(b, rejestr, 401, "2(PZ)/'PZ/24/1'/20240315/20240315/20240315", 3, dokId, -1, "", 1);
    b.Wykonaj("commit");
  });
  wiersze = sqlite3_total_changes64(b.Uchwyt()) - przed;
  return czasy;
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
  // its times; wiersze: the rows it wrote.
  TCzasy Zapisz(long long& wiersze) {
    const long long przed = Zapisane(baza);
    const TCzasy czasy = Zmierz([this] {
      d->GetPozycje()->PrzeliczDokument(false, nullptr, 0);
      dokId = d->Zapisz();
    });
    wiersze = Zapisane(baza) - przed;
    return czasy;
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

// The runs of each benchmark whose best times are compared.
constexpr int Powtorzen = 3;

void Zapisywanie(benchmark::State& state, Zapis rodzaj) {
  Aplikacja("bench_zapisdokumentu");
  SetClock([] { return EncodeDateTime(2024, 3, 15, 10, 30, 0, 0); });
  // The lot work of a line's save, as the program installs it at its start.
  ZainstalujPartieZapisuPozycji();
  Wzor& wzor = Baza();
  for (auto _ : state) {
    // Three runs, one after the other: each side's best times.
    TNajlepsze najlepsze, najlepszeNowe;
    long long wiersze = 0, wierszeBazowe = 0;
    bool blad = false;
    for (int r = 0; r < Powtorzen && !blad; ++r) {
      TCzasy program, nowy;
      {
        Przebieg p(wzor.Kopia("zapis.db"));
        p.Nowy();
        program = nowy = p.Zapisz(wiersze);
        if (rodzaj != Zapis::Nowy) {
          p.Wczytaj();
          if (rodzaj == Zapis::JednaLinia) {
            p.d->GetPozycje()->UstawPozycje(Linii / 2);
            p.d->GetPozycje()->UstawIloscICene(2.5, 12, 0, 0);
          }
          program = p.Zapisz(wiersze);
        }
        const long long pozycji = Liczba(p.baza, "select count(*) from PozDok");
        const long long partii = Liczba(p.baza, "select count(*) from RozPrtMag");
        if (pozycji != Linii || partii != 2 * Linii) {
          state.SkipWithError(("the save wrote " + std::to_string(pozycji) + " lines and " + std::to_string(partii) +
                               " lot rows").c_str());
          blad = true;
          break;
        }
      }
      // TRV_BENCH_ZRZUT: the run's database is kept in that folder, to compare
      // the rows two builds write (and the bare baseline's, bazowy.db).
      if (const char* zrzut = std::getenv("TRV_BENCH_ZRZUT"))
        std::filesystem::copy_file(wzor.dir / "zapis.db",
                                   std::filesystem::path(zrzut) / (std::string(NazwaZapisu(rodzaj)) + ".db"),
                                   std::filesystem::copy_options::overwrite_existing);
      const TCzasy bazowy = Bazowy(wzor.Kopia("bazowy.db"), wierszeBazowe);
      if (const char* zrzut = std::getenv("TRV_BENCH_ZRZUT"))
        std::filesystem::copy_file(wzor.dir / "bazowy.db", std::filesystem::path(zrzut) / "bazowy.db",
                                   std::filesystem::copy_options::overwrite_existing);
      najlepsze.Dodaj(program, bazowy);
      najlepszeNowe.Dodaj(nowy, bazowy);
    }
    if (blad) break;
    const TCzasy program = najlepsze.program, nowy = najlepszeNowe.program;
    PorownanieZBazowym(state, program, najlepsze.bazowy, Linii, "per_line_us");
    using benchmark::Counter;
    state.counters["rows"] = Counter(static_cast<double>(wiersze), Counter::kAvgIterations);
    state.counters["bare_rows"] = Counter(static_cast<double>(wierszeBazowe), Counter::kAvgIterations);
    state.counters["new_ms"] = Counter(nowy.sciana * 1000, Counter::kAvgIterations);
    state.counters["new_cpu_ms"] = Counter(nowy.procesor * 1000, Counter::kAvgIterations);
    state.counters["repetitions"] = Powtorzen;
    // A re-save's processor time against the new save's of its runs.
    if (rodzaj != Zapis::Nowy)
      state.counters["cpu_share"] = Counter(program.procesor / nowy.procesor, Counter::kAvgIterations);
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
