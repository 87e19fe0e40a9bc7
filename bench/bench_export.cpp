// The payment export's hot path on a database built from schema/: the
// transfer lines of the ".pli" file, the combined transfers of 20 suppliers
// with their settlement (one payment document per supplier) and the
// one-by-one settlement of 100 invoices. The per_doc counter is the time per
// transfer or per settled document.
#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "export/Cpelt1Platnik.h"
#include "export/FmainLaczenie.h"
#include "export/FmainPojedynczo.h"
#include "export/FmainPrzelew.h"
#include "export/FmainRozlicz.h"
#include "qx7data/Kmquery.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/DataModule.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Dostawcow = 20;
constexpr int FakturNaDostawce = 25;
// Every fourth supplier also has one correction.
constexpr int CoKtoryZKorekta = 4;
const TDateTime DataPrzelewu = 45366;  // 2024-03-15

// A valid NRB of the given 24 digits: the check digits make the account with
// "PL" (2521) at its end give 1 modulo 97.
std::string Nrb(const std::string& cyfry24) {
  int reszta = 0;
  for (char c : cyfry24 + "252100") reszta = (reszta * 10 + (c - '0')) % 97;
  const int kontrolne = 98 - reszta;
  return std::string(1, static_cast<char>('0' + kontrolne / 10)) + static_cast<char>('0' + kontrolne % 10) +
         cyfry24;
}

std::string Cyfry(int liczba, int dlugosc) {
  std::string s = std::to_string(liczba);
  return std::string(static_cast<size_t>(dlugosc) - s.size(), '0') + s;
}

struct Dokument {
  int dokId, kontrId;
  std::string nrDok;
  double kwota;  // to pay in the currency unit; a correction below 0
};

struct Database {
  std::filesystem::path dir;
  std::string file;
  TTRVBazaDanych baza{4, "bench"};
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  std::vector<Dokument> dokumenty;
  std::map<int, Extended> kwoty;  // DokId -> grosze
  TDanePlatnikow platnicy;

  Database() {
    dir = std::filesystem::temp_directory_path() / ("trvbench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "config");
    // Nothing of the run reaches the real settings.
    setenv("TRV_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("TRV_MACHINE_CONFIG", (dir / "machine.ini").c_str(), 1);
    unsetenv("TRV_USER");
    unsetenv("TRV_DB");
    file = (dir / "bench.db").string();
    TRVUtworzBaze(file, TRV_SCHEMA_DIR);
    baza.Polacz(file, 3, "", "", false);
    Wypelnij();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    TOpcjePlatnikow opcje;
    opcje.KodZrodlowy = 0;
    opcje.KodDocelowy = 1;
    DodajDanePlatnikaFirmy(wykazy.get(), [&](int sklepId, const AnsiString& n1, const AnsiString& n2,
                                             const AnsiString& ulica, const AnsiString& kod,
                                             const AnsiString& miasto, const AnsiString& konto, bool komunikaty) {
      return DodajDanePlatnika(platnicy, opcje, sklepId, n1, n2, ulica, kod, miasto, konto, komunikaty);
    });
  }
  ~Database() {
    wykazy.reset();
    baza.Odlacz();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie())->ExecuteNative(sql);
  }

  // The firm, one warehouse, the suppliers with valid accounts and their
  // unpaid invoices (obligations negative) and corrections.
  void Wypelnij() {
    std::string sql = "begin;";
    for (auto [nazwa, wartosc] : {std::pair{"Nazwa1", "Brask Sp. z o.o."},
                                  {"Nazwa2", "Dział płatności"},
                                  {"Ulica", "Główna 1"},
                                  {"Kod", "00-001"},
                                  {"Miasto", "Warszawa"},
                                  {"Konto", "61 1090 1014 0000 0712 1981 2874"}})
      sql += std::string("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('Firma', '") + nazwa +
             "', '" + wartosc + "');";
    sql += "insert into Magazyn (MagId, Nazwa) values (1, 'Główny');";
    int dokId = 1000;
    for (int d = 0; d < Dostawcow; ++d) {
      const int kontrId = 100 + d;
      const std::string nr = std::to_string(d + 1);
      sql += "insert into Kontrahent (KontrId, Nazwa, NaPrzelewie1, NaPrzelewie2, Ulica, Kod, Miasto, Bank, Konto,"
             " Dostawca, Aktywny, Staly) values (" +
             std::to_string(kontrId) + ", 'Hurtownia Żak " + nr + "', 'Hurtownia Żak " + nr +
             "', 'Spółka z o.o.', 'Polna " + nr + "', '00-950', 'Warszawa', 'PKO BP', '" +
             Nrb("1020" + Cyfry(1026, 4) + Cyfry(kontrId, 16)) + "', 1, 1, 1);";
      for (int f = 0; f < FakturNaDostawce; ++f)
        dokumenty.push_back({++dokId, kontrId, "FZ/" + nr + "/" + std::to_string(f + 1) + "/2024",
                             100 + 7.25 * f + d});
      if (d % CoKtoryZKorekta == 0) dokumenty.push_back({++dokId, kontrId, "KFZ/" + nr + "/2024", -45.5});
    }
    for (const Dokument& k : dokumenty) {
      const std::string id = std::to_string(k.dokId);
      const bool korekta = k.kwota < 0;
      sql += "insert into Dok (DokId, UzId, MagId, Data, DataDod, KolejnyWDniu, TerminPlat, NrDok, TypDok,"
             " FormaPlat, Aktywny, DoZaplaty, Zaplacono) values (" +
             id + ", 1, 1, 45352, 45350, " + id + ", 14, '" + k.nrDok + "', " + (korekta ? "32" : "31") +
             ", 1, 1, " + std::to_string(-k.kwota) + ", 0);";
      sql += "insert into DokKontr (DokId, KontrId) values (" + id + ", " + std::to_string(k.kontrId) + ");";
      kwoty[k.dokId] = static_cast<Extended>(k.kwota) * 100;
    }
    Natywnie(sql + "commit;");
  }

  // Removes the payment documents and what they settled, for the next run.
  void UsunPlatnosci() {
    const std::string platnosci = " where DokId in (select DokId from Dok where TypDok = 51);";
    Natywnie("begin;delete from Rozlicza" + platnosci + "delete from TekstDok" + platnosci + "delete from DokKontr" +
             platnosci + "delete from Dok where TypDok = 51;update Dok set Zaplacono = 0;commit;");
  }

  // The payment documents made by the last run.
  int Platnosci() {
    TKMQuery q;
    baza.PowiazQuery(&q);
    q.GetSQL()->SetText("select count(*) from Dok where TypDok = 51");
    q.Open();
    return q.GetField(0)->GetAsInteger();
  }

  TOpcjeRozliczenia OpcjeRozliczenia() {
    TOpcjeRozliczenia o;
    o.DataPrzelewu = DataPrzelewu;
    o.DataRozliczenia = DataPrzelewu;
    o.KwotaDoZaplaty = [this](int sklepId, int dokId, Extended& kwota) {
      if (sklepId >= 0) return false;
      const auto it = kwoty.find(dokId);
      if (it == kwoty.end()) return false;
      kwota = it->second;
      return true;
    };
    return o;
  }
};

Database& Db() {
  static Database db;
  return db;
}

struct Pliki {
  TMFile eksport, archiwum;
  explicit Pliki(const std::filesystem::path& dir) {
    eksport.SetPath((dir / "przelewy.pli").string());
    archiwum.SetPath((dir / "archiwum.pli").string());
    eksport.Open();
    archiwum.Open();
  }
  void Obetnij() {
    for (TMFile* f : {&eksport, &archiwum}) {
      f->SetPointer(0);
      f->SetEof();
    }
  }
};

TOpcjePrzelewu OpcjePrzelewu() {
  TOpcjePrzelewu o;
  o.KodZrodlowy = 0;
  o.KodDocelowy = 1;
  return o;
}

void NaDokument(benchmark::State& state, int dokumentow) {
  state.counters["per_doc"] = benchmark::Counter(
      dokumentow, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// N transfer lines of one loaded supplier, written to the export file and
// its archive copy as the main window writes them.
void BM_ZapiszPrzelew(benchmark::State& state) {
  Database& db = Db();
  const int n = static_cast<int>(state.range(0));
  Pliki pliki(db.dir);
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, db.wykazy.get());
  kontrahent->Wczytaj(100);
  AnsiString nrBanku, konto;
  RozbijKonto(kontrahent->GetKonto(), nrBanku, konto);
  const TOpcjePrzelewu opcje = OpcjePrzelewu();
  for (auto _ : state) {
    pliki.Obetnij();
    for (int i = 0; i < n; ++i) {
      const Dokument& d = db.dokumenty[static_cast<size_t>(i) % db.dokumenty.size()];
      AnsiString tytul = d.nrDok;
      TLinieOdbiorcy linie;
      ZapiszPrzelew(&pliki.eksport, &pliki.archiwum, db.platnicy, opcje, DataPrzelewu, -1, tytul,
                    DaneOdbiorcy(kontrahent.get()), konto, nrBanku, d.kwota * 100, linie);
    }
  }
  NaDokument(state, n);
  state.counters["bytes"] = static_cast<double>(pliki.eksport.GetSize());
}
BENCHMARK(BM_ZapiszPrzelew)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The combined export with settlement of every supplier's invoices and
// corrections: ObsluzGrupe per supplier with the main window's events, one
// payment document per supplier.
void BM_LaczenieZRozliczeniem(benchmark::State& state) {
  Database& db = Db();
  Pliki pliki(db.dir);
  // The gathered lists: invoices by falling amount, corrections by rising.
  std::map<int, std::pair<std::unique_ptr<TListaDokumentow>, std::unique_ptr<TListaDokumentow>>> listy;
  for (const Dokument& d : db.dokumenty) {
    auto& [f, k] = listy[d.kontrId];
    if (!f) {
      f = std::make_unique<TListaDokumentow>();
      k = std::make_unique<TListaDokumentow>();
    }
    auto* r = new TRekordPomocniczy;
    r->Kwota = static_cast<Extended>(d.kwota) * 100;
    r->Tytul = d.nrDok;
    r->DataPlatnosci = DataPrzelewu;
    r->KontrId = d.kontrId;
    r->DokId = d.dokId;
    (r->Kwota > 0 ? f : k)->Add(r);
  }
  for (auto& [id, l] : listy) {
    l.first->Sort(PorownajKwotyMalejaco);
    l.second->Sort(PorownajKwotyRosnaco);
  }

  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, db.wykazy.get());
  AnsiString nrBanku, konto;
  TVelSetOfIntegers wybrane;
  TVelSetOfCoords repliki;
  TRekordPomocniczy* pierwszy = nullptr;
  const TOpcjePrzelewu opcje = OpcjePrzelewu();
  int przelewow = 0;
  TZdarzeniaLaczenia z;
  z.Pytaj = [](const AnsiString&) { return true; };
  z.Ostrzez = [](const AnsiString&) {};
  z.WczytajKontrahenta = [&](TRekordPomocniczy* rekord) {
    pierwszy = rekord;
    kontrahent->Wczytaj(rekord->KontrId);
    return kontrahent->GetNazwa();
  };
  z.SprawdzKontoKontrahenta = [&] {
    RozbijKonto(kontrahent->GetKonto(), nrBanku, konto);
    return SprawdzKontoKontrahenta(kontrahent->GetNazwa(), nrBanku, konto, [](const AnsiString&) { return true; });
  };
  z.ZapiszPrzelew = [&](const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord) {
    AnsiString t = tytul;
    TLinieOdbiorcy linie;
    ZapiszPrzelew(&pliki.eksport, &pliki.archiwum, db.platnicy, opcje, rekord->DataPlatnosci, rekord->SklepId, t,
                  DaneOdbiorcy(kontrahent.get()), konto, nrBanku, kwota, linie);
    ++przelewow;
  };
  z.DodajRozliczony = [&](TRekordPomocniczy* rekord) { wybrane.Add(rekord->DokId); };
  z.Rozlicz = [&] {
    RozliczDokumentyKontrahenta(db.wykazy.get(), db.OpcjeRozliczenia(), pierwszy->KontrId, &wybrane, &repliki, -1,
                                -1);
    wybrane.Clear();
  };

  for (auto _ : state) {
    state.PauseTiming();
    db.UsunPlatnosci();
    pliki.Obetnij();
    przelewow = 0;
    state.ResumeTiming();
    for (auto& [id, l] : listy) ObsluzGrupe(l.first.get(), l.second.get(), z);
  }
  NaDokument(state, static_cast<int>(db.dokumenty.size()));
  state.counters["documents"] = static_cast<double>(db.dokumenty.size());
  state.counters["transfers"] = przelewow;
  state.counters["payments"] = db.Platnosci();
}
BENCHMARK(BM_LaczenieZRozliczeniem)->Unit(benchmark::kMillisecond);

// One payment document per invoice for 100 invoices (RozliczDokument).
void BM_RozliczDokument(benchmark::State& state) {
  Database& db = Db();
  constexpr int Faktur = 100;
  std::vector<const Dokument*> faktury;
  for (const Dokument& d : db.dokumenty)
    if (d.kwota > 0 && faktury.size() < Faktur) faktury.push_back(&d);
  for (auto _ : state) {
    state.PauseTiming();
    db.UsunPlatnosci();
    state.ResumeTiming();
    for (const Dokument* d : faktury)
      RozliczDokument(db.wykazy.get(), db.OpcjeRozliczenia(), -1, d->dokId, DataPrzelewu, -d->kwota);
  }
  NaDokument(state, Faktur);
  state.counters["payments"] = db.Platnosci();
}
BENCHMARK(BM_RozliczDokument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
