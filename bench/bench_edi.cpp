// The EDI import of a delivery file of 10,000 lines (each a goods item's
// EAN code, rate, quantity and net price) onto a new delivery document: the
// driver's conversion into the import file, the file read into the lines,
// the goods search, the identification (every line fits, so no window) and
// the pull through the line callback, which adds each line to the document.
// Baseline in the same run (Bazowy): the same database work with bare
// sqlite3 calls, the file read line by line and each line's code looked up
// once. The pull runs on the progress window's timer, 20 lines a tick, each
// tick following the last one as soon as the window has handled its events.
#include "bench/BenchBaza.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "documents/Dtrvdok.h"
#include "devices/Utrvster.h"
#include "documents/Dtrvpoz.h"
#include "exchange/edi/Dtrvedi.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Utrvtedi.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "trvdb/Dialekt.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/core/Registry.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {
using namespace trvbench;

// TRV_BENCH_LINII makes a smaller file, for a profiler's run.
const int Linii = [] {
  const char* env = std::getenv("TRV_BENCH_LINII");
  return env && std::atoi(env) > 0 ? std::atoi(env) : 10000;
}();

// The EAN-13 code of goods item i.
std::string Kod(int i) {
  char t[16];
  std::snprintf(t, sizeof t, "590%09d", i);
  int suma = 0;
  for (int k = 0; k < 12; ++k) suma += (t[k] - '0') * (k % 2 ? 3 : 1);
  return std::string(t) + static_cast<char>('0' + (10 - suma % 10) % 10);
}

// The database with 10,000 goods and the delivery's file.
struct Wzor {
  std::filesystem::path dir;
  std::string plik, edi;

  Wzor() {
    dir = FolderBiegu("trvbench-edi-");
    plik = (dir / "trv.db").string();
    UtworzWzor(plik, [](TTRVBazaDanych& baza) {
      std::string sql =
          "begin;insert into Magazyn (MagId, Nazwa) values (5, 'Główny');"
          "insert into JM (JMId, Nazwa) values (1, 'szt.');"
          "insert into Asort (AsId, Nazwa) values (1, 'Spożywcze');";
      // Each card saved at its own moment, a minute after the one before
      // (all of them stamped with one moment would make every refresh of
      // the goods buffer read them all again: it rereads the last second).
      for (int i = 1; i <= Linii; ++i)
        sql += "insert into Towar (TowId, Nazwa, Kod, Stawka, Aktywny, TypTowaru, JMId, AsId, CenaEw, Zmiana)"
               " values (" + std::to_string(i) + ", 'Sok jabłkowy ' || " + std::to_string(i) + ", '" + Kod(i) +
               "', 2300, 1, 0, 1, 1, 2.1, 46000 + " + std::to_string(i) + " / 1440.0);";
      Natywnie(baza, sql + "commit;");
    });
    edi = (dir / "dostawa.txt").string();
    std::ofstream f(edi, std::ios::binary);
    f << "TypDok:PZ\r\nNrDok:FV 1024/2026\r\nIloscLinii:" << Linii << "\r\n";
    for (int i = 1; i <= Linii; ++i)
      f << "Linia:Nazwa{Sok jab\xb3kowy " << i << "}Kod{" << Kod(i) << "}Vat{23}Jm{szt.}Ilosc{" << 1 + i % 24
        << "}Cena{n" << 1 + i % 7 << "." << 10 + i % 90 << "}\r\n";
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (reg.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\EDI", true)) reg.WriteString("Katalog", (dir / "EDI").string());
    reg.CloseKey();
    PostepOdRazu();
  }
  ~Wzor() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Wzor& Dane() {
  static Wzor w;
  return w;
}

// The value in braces after a key of a line ("" when missing).
std::string Wartosc(const std::string& linia, const char* klucz) {
  const std::size_t k = linia.find(klucz);
  if (k == std::string::npos) return {};
  const std::size_t od = linia.find('{', k), doK = linia.find('}', od);
  return od == std::string::npos || doK == std::string::npos ? std::string() : linia.substr(od + 1, doK - od - 1);
}

struct LiniaBazowa {
  int towId;
  int stawka;
  double ilosc, cena;
};

// The bare baseline: the import's database work on a connection of its
// own. The statements the program's connection ran besides the code's
// look-up (the goods buffer's two refreshes), translated as the connection
// translates them and stepped reading every column; then the file read line
// by line, each line's code, rate, quantity and price taken out of its
// braces and the code looked up with one prepared statement of the
// program's columns. Answers the statements stepped.
int Bazowy(const Wzor& w, const std::vector<std::string>& inne, std::vector<LiniaBazowa>& linie) {
  TGolaBaza b(w.plik);
  int polecen = 0;
  long long suma = 0;
  for (const std::string& sql : inne) {
    sqlite3_stmt* s = b.Przygotuj(TRVTlumaczSQL(sql, false).c_str());
    CzytajWiersze(s, sqlite3_column_count(s), suma);
    ++polecen;
  }
  sqlite3_stmt* towar = b.Przygotuj("select TowId, AsId, TypTowaru, Indeks1, Nazwa, Aktywny from Towar where Kod = ?");
  std::FILE* f = std::fopen(w.edi.c_str(), "rb");
  char bufor[4096];
  while (std::fgets(bufor, sizeof bufor, f)) {
    const std::string linia(bufor);
    if (linia.compare(0, 6, "Linia:") != 0) continue;
    const std::string kod = Wartosc(linia, "Kod{");
    sqlite3_bind_text(towar, 1, kod.c_str(), static_cast<int>(kod.size()), SQLITE_TRANSIENT);
    ++polecen;
    if (sqlite3_step(towar) == SQLITE_ROW && sqlite3_column_int(towar, 5) != 0) {
      for (int c = 1; c < 5; ++c) benchmark::DoNotOptimize(sqlite3_column_text(towar, c));
      linie.push_back({sqlite3_column_int(towar, 0), std::stoi(Wartosc(linia, "Vat{")) * 100,
                       std::stod(Wartosc(linia, "Ilosc{")), std::stod(Wartosc(linia, "Cena{").substr(1))});
    }
    sqlite3_reset(towar);
  }
  std::fclose(f);
  benchmark::DoNotOptimize(suma);
  return polecen;
}

void BM_ImportEDI10000(benchmark::State& state) {
  AplikacjaBezSkryptu("bench_edi");
  Wzor& w = Dane();
  for (auto _ : state) {
    TCzasy program;
    int pozycji = 0;
    // The statements the program's connection prepared during the import.
    std::vector<std::string> polecenia;
    {
      TTRVBazaDanych baza(4, "bench");
      baza.Polacz(w.plik, 3, "", "", false);
      // A driver whose conversion copies the chosen file.
      TTRVSterownik sterownik(4);
      sterownik.Nazwa = "EDI Plus";
      sterownik.NazwaKodowa = "EDIPLUS";
      sterownik.KontekstBiblioteki = 1;
      sterownik.TRVDLLEdiImportujDokument = [](TTRVUchwyt, TObject*, const AnsiString& wewnetrzny,
                                               const AnsiString& zrodlowy) {
        std::filesystem::copy_file(zrodlowy, wewnetrzny, std::filesystem::copy_options::overwrite_existing);
        return 1;
      };
      TList sterowniki;
      sterowniki.Add(&sterownik);
      auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, &sterowniki, &baza, nullptr);
      wykazy->WczytajUstawienia();
      // Lines whose goods fit go on without the identification window.
      wykazy->GetParam(294, true)->SetAsInteger(1);
      // The document window holds the goods buffer read before the import.
      wykazy->OdswiezBuforTowarow(false);
      auto d = MakeDataModule<TDmTRVDokument>(nullptr, wykazy.get());
      d->Nowy();
      d->SetTypDok(2);
      d->SetMagId(5);
      auto edi = MakeDataModule<TDmTRVEDI>(nullptr, wykazy.get());
      edi->WczytajUstawieniaEDI();
      edi->Sterownik = edi->GetSterownik(0);
      edi->OpenDlg->SetFileName(w.edi);
      edi->PlikImp->SetPath((w.dir / "Edi.imp").string());
      bool znaleziony = false;
      const std::uint8_t typ = TypEDIZKodu("PZ", znaleziony);
      TDmTRVPozycjeDok* p = d->GetPozycje();
      AnsiString komunikat;
      auto* polaczenie = static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie());
      auto dotad = polaczenie->OnOperacja;
      polaczenie->OnOperacja = [&polecenia, dotad](const std::string& sql, const std::string& blad) {
        if (dotad) dotad(sql, blad);
        if (blad.empty()) polecenia.push_back(sql);
      };
      program = Zmierz([&] {
        UruchomZPostepem(wykazy.get(), true, nullptr, [&](TFmTRVProgress* okno) { edi->WczytajDokumentEDI(okno); });
        edi->SprawdzImport(typ, nullptr,
                           [p](TTRVImportLiniiEDI*, TTRVTowarEDI* towar, TTRVPozycjaEDI* poz) {
                             p->DodajPozycje(towar->TowId);
                             p->SetTypPoz(2);
                             p->UstawIloscICene(poz->Cena, poz->Ilosc, 0, 0);
                             p->SetStawka(poz->Stawka);
                           },
                           false, komunikat);
      });
      polaczenie->OnOperacja = dotad;
      pozycji = p->GetLiczbaPozycji();
    }
    // The code's look-up is the one statement with a parameter; the bare
    // loop runs it per line.
    std::vector<std::string> inne;
    for (const std::string& sql : polecenia)
      if (sql.find(":Kod") == std::string::npos) inne.push_back(sql);
    std::vector<LiniaBazowa> linie;
    int polecen = 0;
    const TCzasy bazowy = Zmierz([&] { polecen = Bazowy(w, inne, linie); });
    if (pozycji != Linii || static_cast<int>(linie.size()) != Linii) {
      state.SkipWithError(("pulled " + std::to_string(pozycji) + " lines").c_str());
      break;
    }
    PorownanieZBazowym(state, program, bazowy, Linii, "per_line_us");
    state.counters["bare_statements"] = benchmark::Counter(polecen, benchmark::Counter::kAvgIterations);
  }
  Application->Script.Clear();
}
BENCHMARK(BM_ImportEDI10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
