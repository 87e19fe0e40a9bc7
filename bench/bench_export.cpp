// The payment export's hot path on a database built from schema/: the
// transfer lines of the ".pli" file, the combined transfers of 20 suppliers
// with their settlement (one payment document per supplier) and the
// one-by-one settlement of 100 invoices. The per_doc counter is the time per
// transfer or per settled document.
#include "contractors/Dtrvkont.h"
#include "context/Dtrvnrdk.h"
#include "context/Dwykazy.h"
#include "bench/BenchPolecenia.h"
#include "bench/BenchWspolne.h"
#include "export/Cpelt1Platnik.h"
#include "export/FmainLaczenie.h"
#include "export/FmainPojedynczo.h"
#include "export/FmainPrzelew.h"
#include "export/FmainRozlicz.h"
#include "export/Przebieg.h"
#include "qx7data/Kmquery.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Velcont.h"
#include "tools/Trvdemo.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvschema.h"
#include "vcl/core/DataModule.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace trvbench;

constexpr int Dostawcow = 20;
constexpr int FakturNaDostawce = 25;
// Every fourth supplier also has one correction.
constexpr int CoKtoryZKorekta = 4;
const TDateTime DataPrzelewu = 45366;  // 2024-03-15
// The invoices settled one by one.
constexpr int Faktur = 100;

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

// The database of a run in a folder of its own (removed at the end), its
// context object, the firm as payer and the amounts to pay.
struct BazaBiegu : TFolderRoboczy {
  std::string file;
  TTRVBazaDanych baza{4, "bench"};
  TDataModulePtr<TDmTRVWDWykazy> wykazy;
  TDanePlatnikow platnicy;
  std::map<int, Extended> kwoty;  // DokId -> grosze

  explicit BazaBiegu(const char* przedrostek) : TFolderRoboczy(przedrostek) {}
  ~BazaBiegu() {
    wykazy.reset();
    baza.Odlacz();
  }

  // The firm's settings as the payer of the transfers.
  void DodajFirme() {
    TOpcjePlatnikow opcje;
    opcje.KodZrodlowy = 0;
    opcje.KodDocelowy = 1;
    DodajDanePlatnikaFirmy(wykazy.get(), [&](int sklepId, const AnsiString& n1, const AnsiString& n2,
                                             const AnsiString& ulica, const AnsiString& kod,
                                             const AnsiString& miasto, const AnsiString& konto, bool komunikaty) {
      return DodajDanePlatnika(platnicy, opcje, sklepId, n1, n2, ulica, kod, miasto, konto, komunikaty);
    });
  }

  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(baza.GetPolaczenie())->ExecuteNative(sql);
  }

  // With TRV_BENCH_KOPIA set, a copy of the database as the program left it
  // (name: the variable's value and the run's name), for comparing dumps.
  void Kopia(const char* bieg) {
    const char* plik = std::getenv("TRV_BENCH_KOPIA");
    if (!plik) return;
    const std::string kopia = std::string(plik) + bieg + ".db";
    std::filesystem::remove(kopia);
    Natywnie("vacuum into '" + kopia + "'");
  }

  // Removes the payment documents and what they settled, for the next run.
  void UsunPlatnosci() {
    const std::string platnosci = " where DokId in (select DokId from Dok where TypDok = 51);";
    Natywnie("begin;delete from Rozlicza" + platnosci + "delete from TekstDok" + platnosci + "delete from DokKontr" +
             platnosci + "delete from Dok where TypDok = 51;update Dok set Zaplacono = 0;commit;");
  }

  // The number a count query gives.
  int Policz(const char* sql) {
    TKMQuery q;
    baza.PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    return q.GetField(0)->GetAsInteger();
  }

  // The payment documents made by the last run.
  int Platnosci() { return Policz("select count(*) from Dok where TypDok = 51"); }

  // Settlements on the transfer's date, of the amounts in kwoty.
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

struct Database : BazaBiegu {
  std::vector<Dokument> dokumenty;

  Database() : BazaBiegu("trvbench-") {
    file = (dir / "bench.db").string();
    TRVUtworzBaze(file, TRV_SCHEMA_DIR);
    baza.Polacz(file, 3, "admin", "", false);
    Wypelnij();
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    DodajFirme();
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

  // The first n invoices.
  std::vector<const Dokument*> Faktury(size_t n) const {
    std::vector<const Dokument*> f;
    for (const Dokument& d : dokumenty)
      if (d.kwota > 0 && f.size() < n) f.push_back(&d);
    return f;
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

// The gathered documents per supplier (invoices by falling amount,
// corrections by rising) and the main window's events over them: each
// group's transfers written to the files and its documents settled with
// opcje, one payment document per group.
class Laczenie {
public:
  Laczenie(BazaBiegu& db, Pliki& pliki, TOpcjeRozliczenia opcjeRozliczenia)
      : opcje(std::move(opcjeRozliczenia)), db_(db), pliki_(pliki),
        kontrahent_(MakeDataModule<TDmTRVKontrahent>(nullptr, db.wykazy.get())) {
    z_.Pytaj = [](const AnsiString&) { return true; };
    z_.Ostrzez = [](const AnsiString&) {};
    z_.WczytajKontrahenta = [this](TRekordPomocniczy* rekord) {
      pierwszy_ = rekord;
      kontrahent_->Wczytaj(rekord->KontrId);
      return kontrahent_->GetNazwa();
    };
    z_.SprawdzKontoKontrahenta = [this] {
      RozbijKonto(kontrahent_->GetKonto(), nrBanku_, konto_);
      return SprawdzKontoKontrahenta(kontrahent_->GetNazwa(), nrBanku_, konto_,
                                     [](const AnsiString&) { return true; });
    };
    z_.ZapiszPrzelew = [this](const AnsiString& tytul, Extended kwota, TRekordPomocniczy* rekord) {
      AnsiString t = tytul;
      TLinieOdbiorcy linie;
      ZapiszPrzelew(&pliki_.eksport, &pliki_.archiwum, db_.platnicy, opcjePrzelewu_, rekord->DataPlatnosci,
                    rekord->SklepId, t, DaneOdbiorcy(kontrahent_.get()), konto_, nrBanku_, kwota, linie);
      ++przelewow_;
    };
    z_.DodajRozliczony = [this](TRekordPomocniczy* rekord) { wybrane_.Add(rekord->DokId); };
    z_.Rozlicz = [this] {
      RozliczDokumentyKontrahenta(db_.wykazy.get(), opcje, pierwszy_->KontrId, &wybrane_, &repliki_, -1, -1);
      wybrane_.Clear();
    };
  }
  Laczenie(const Laczenie&) = delete;
  Laczenie& operator=(const Laczenie&) = delete;

  // A gathered document; its amount in grosze.
  void Dodaj(int kontrId, int dokId, const std::string& nrDok, Extended grosze, TDateTime platneDo) {
    auto& [f, k] = listy_[kontrId];
    if (!f) {
      f = std::make_unique<TListaDokumentow>();
      k = std::make_unique<TListaDokumentow>();
    }
    auto* r = new TRekordPomocniczy;
    r->Kwota = grosze;
    r->Tytul = nrDok;
    r->DataPlatnosci = platneDo;
    r->KontrId = kontrId;
    r->DokId = dokId;
    (r->Kwota > 0 ? f : k)->Add(r);
  }
  // After the last Dodaj.
  void Posortuj() {
    for (auto& [id, l] : listy_) {
      l.first->Sort(PorownajKwotyMalejaco);
      l.second->Sort(PorownajKwotyRosnaco);
    }
  }
  // ObsluzGrupe over every supplier's lists; the transfers written.
  int Obsluz() {
    przelewow_ = 0;
    for (auto& [id, l] : listy_) ObsluzGrupe(l.first.get(), l.second.get(), z_);
    return przelewow_;
  }
  size_t Dostawcow() const { return listy_.size(); }

  TOpcjeRozliczenia opcje;

private:
  BazaBiegu& db_;
  Pliki& pliki_;
  TDataModulePtr<TDmTRVKontrahent> kontrahent_;
  const TOpcjePrzelewu opcjePrzelewu_ = OpcjePrzelewu();
  AnsiString nrBanku_, konto_;
  TVelSetOfIntegers wybrane_;
  TVelSetOfCoords repliki_;
  TRekordPomocniczy* pierwszy_ = nullptr;
  int przelewow_ = 0;
  TZdarzeniaLaczenia z_;
  std::map<int, std::pair<std::unique_ptr<TListaDokumentow>, std::unique_ptr<TListaDokumentow>>> listy_;
};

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
  Laczenie laczenie(db, pliki, db.OpcjeRozliczenia());
  for (const Dokument& d : db.dokumenty)
    laczenie.Dodaj(d.kontrId, d.dokId, d.nrDok, static_cast<Extended>(d.kwota) * 100, DataPrzelewu);
  laczenie.Posortuj();
  int przelewow = 0;
  for (auto _ : state) {
    state.PauseTiming();
    db.UsunPlatnosci();
    pliki.Obetnij();
    state.ResumeTiming();
    przelewow = laczenie.Obsluz();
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
  const std::vector<const Dokument*> faktury = db.Faktury(Faktur);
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

// The same 100 settlements as a run makes them: a transfer line written
// before each, the file flushed and the run's record written in the
// settlement's transaction (TPrzebiegEksportu::Rozlicz).
void BM_RozliczZPrzebiegiem(benchmark::State& state) {
  Database& db = Db();
  const std::vector<const Dokument*> faktury = db.Faktury(Faktur);
  const std::string sciezka = (db.dir / "przebieg.pli").string();
  for (auto _ : state) {
    state.PauseTiming();
    db.UsunPlatnosci();
    db.Natywnie("delete from EksportPrzebieg;");
    UsunPlikTymczasowy(sciezka);
    const std::unique_ptr<TMFile> zapis = UtworzPlikTymczasowy(sciezka);
    TMFile& plik = *zapis;
    TPrzebiegEksportu przebieg;
    przebieg.Rozpocznij(&db.baza, "BENCH", sciezka, "");
    int rozliczone = 0;
    state.ResumeTiming();
    for (const Dokument* d : faktury) {
      plik.WriteLine("110,20240315,10000,\"61109010140000071219812874\",\"95102010260000050201234567\"");
      przebieg.Zapisano();
      przebieg.Rozlicz(&plik, nullptr, [&] {
        RozliczDokument(db.wykazy.get(), db.OpcjeRozliczenia(), -1, d->dokId, DataPrzelewu, -d->kwota);
        return ++rozliczone;
      });
    }
  }
  NaDokument(state, Faktur);
  state.counters["payments"] = db.Platnosci();
}
BENCHMARK(BM_RozliczZPrzebiegiem)->Unit(benchmark::kMillisecond);

// ---- 10,000 documents of `trvadmin demo --documents 10000`

// TRV_BENCH_DOKUMENTOW makes a smaller database, for a profiler's run.
int DokumentowDemo() {
  static const int n = [] {
    const char* env = std::getenv("TRV_BENCH_DOKUMENTOW");
    int v = 0;
    if (env) std::from_chars(env, env + std::strlen(env), v);
    return v > 0 ? v : 10000;
  }();
  return n;
}

struct DemoDatabase : BazaBiegu {
  // Every unpaid document: its contractor, number, amount in grosze (an
  // invoice above 0) and due date, in the order of the contractors.
  struct Dok {
    int dokId, kontrId, typ;
    std::string nrDok;
    Extended grosze;
    TDateTime platneDo;
  };
  std::vector<Dok> dokumenty;

  int ile;

  explicit DemoDatabase(int n) : BazaBiegu("trvbench-demo-"), ile(n) {
    file = (dir / "demo.db").string();
    TRVUtworzBazeDemo(file, TRV_SCHEMA_DIR, n);
    // The demo database knows the user who made it.
    baza.Polacz(file, 3, "", "", false);
    // The payments' numbering as the first payment made it, so that every
    // run (and its baseline) finds its counters.
    Natywnie(R"(insert into NumDok (TypNumeru, Licznik, Format) values (28, 0, 'PLAT/\r\M\D/\N');)"
             "insert into NumMag (TypNumeru, MagId, Licznik, Format) select 28, MagId, 0, '' from Magazyn;");
    wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
    wykazy->WczytajUstawienia();
    // Asked once a session, before the runs.
    wykazy->GetNumeryDokumentow()->CzyNumeracjaMagazynowa();
    DodajFirme();
    TKMQuery q;
    baza.PowiazQuery(&q);
    q.GetSQL()->SetText(
        "select D.DokId, K.KontrId, D.TypDok, D.NrDok, D.DoZaplaty - D.Zaplacono, D.DataDod + D.TerminPlat"
        " from Dok D, DokKontr K where K.DokId = D.DokId and D.TypDok in (31, 32) order by K.KontrId, D.DokId");
    for (q.Open(); !q.GetEof(); q.Next()) {
      Dok d{q.GetField(0)->GetAsInteger(), q.GetField(1)->GetAsInteger(), q.GetField(2)->GetAsInteger(),
            q.GetField(3)->GetAsString(), -q.GetField(4)->GetAsFloat() * 100, q.GetField(5)->GetAsFloat()};
      kwoty[d.dokId] = d.grosze;
      dokumenty.push_back(d);
    }
  }
  // Documents not fully paid.
  int Nierozliczone() {
    return Policz("select count(*) from Dok where TypDok in (31, 32) and round(DoZaplaty - Zaplacono, 2) <> 0");
  }
  // Dated from the transfer and the document.
  TOpcjeRozliczenia OpcjeRozliczenia() {
    TOpcjeRozliczenia o = BazaBiegu::OpcjeRozliczenia();
    o.DataZPrzelewu = true;
    o.DataZDokumentu = true;
    return o;
  }
};

// The demo database of n documents; one at a time, the earlier size's goes
// first.
DemoDatabase& Demo(int n = DokumentowDemo()) {
  static std::unique_ptr<DemoDatabase> db;
  if (!db || db->ile != n) {
    db.reset();
    db = std::make_unique<DemoDatabase>(n);
  }
  return *db;
}

// The bare baseline: the statements the export and its settlement run, in
// their order, prepared once on a connection of its own (synchronous FULL,
// foreign keys on, as the program's) and bound. Per supplier the export's
// read of it (its row, its persons); per payment document the two warehouse
// checks, then in one transaction: the supplier read again for its texts
// (at the run's first with the three column probes of its element), the settled
// documents read (up to 64 to a statement, or the one), the upgrade and
// closed-period settings, the numbering counters read, checked and
// written, the day's order, the Dok row, DokKontr, its six texts, the
// Rozlicza rows (32 or 8 to an insert, the rest one by one), the settled
// documents' relative Zaplacono (one statement summing each one's rows), the
// change log and the row's version.
class Bazowy {
public:
  explicit Bazowy(const std::string& plik)
      : baza_(plik),
        kontrahent_(baza_.Przygotuj(
            "select K.*,\n (select Tekst from KontrOpis\n  where KontrId = ?1 and Znaczenie = ?2) as KCStatus,\n"
            " S.SklepId, S.NrSklepu, S.NrSeryjny, S.MagId, S.Rola, S.KrajId,\n"
            " S.OstImport, S.WymImport, S.DataBO, S.KolejnyWDniuBO, S.PelnyImport, S.OstEksport, S.PotwEksport\n"
            "from Kontrahent K left outer join Sklep S on (K.KontrId = S.SklepId)\nwhere K.KontrId = ?3")),
        osoby_(baza_.Przygotuj("select distinct Nazwisko from Osoba where KontrId = ?1")),
        magazyn_(baza_.Przygotuj("select MagId from Magazyn where MagId = ?1")),
        kolumna_(baza_.Przygotuj("select 1 from pragma_table_info(?1) where lower(name) = lower(?2)")),
        dokument_(baza_.Przygotuj(SqlDokumentow("= ?1").c_str())),
        dokumenty_(baza_.Przygotuj(SqlDokumentow("in (", true).c_str())),
        upgrade_(baza_.Przygotuj("select 1 from Upgrade where Nr = ?1")),
        okres_(baza_.Przygotuj("select ParWartosc from Konfig where ParGrupa = 'Ksiegowosc'"
                               " and ParNazwa = 'KoniecOkresuZamknietego'")),
        numDok_(baza_.Przygotuj("select * from NumDok where TypNumeru = ?1")),
        numMag_(baza_.Przygotuj("select * from NumMag\nwhere TypNumeru = ?1\nand   MagId = ?2")),
        jestNumDok_(baza_.Przygotuj("select TypNumeru from NumDok where TypNumeru = ?1")),
        licznikDok_(baza_.Przygotuj("update NumDok set Licznik = ?1\nwhere TypNumeru = ?2")),
        jestNumMag_(baza_.Przygotuj("select TypNumeru from NumMag\nwhere TypNumeru = ?1\nand   MagId = ?2")),
        licznikMag_(baza_.Przygotuj("update NumMag set Licznik = ?1\nwhere TypNumeru = ?2\nand   MagId = ?3")),
        kolejny_(baza_.Przygotuj("select max(KolejnyWDniu) as MaxKolejny from Dok where Data = ?1")),
        dok_(baza_.Przygotuj(
            "insert into Dok (UzId, MagId, Data, KolejnyWDniu, DataDod, DataPom, NrDok, TypDok, Aktywny,"
            " Opcja1, Opcja2, Opcja3, Opcja4, CenyZakBrutto, CenySpBrutto, FormaPlat, TerminPlat, PoziomCen,"
            " RabatProc, Netto, Podatek, NettoUslugi, PodatekUslugi, NettoDet, PodatekDet, NettoDetUslugi,"
            " PodatekDetUslugi, NettoMag, PodatekMag, NettoMagUslugi, PodatekMagUslugi, Razem, DoZaplaty,"
            " Zaplacono, Kwota1, Kwota2, Kwota3, Kwota4, Kwota5, Kwota6, Kwota7, Kwota8, Kwota9, Kwota10,"
            " Kwota11, Kwota12, Param1, Param2, Param3, Param4, Param5, Param6, EksportFK, Zmiana)"
            " select ?1, ?2, ?3, ?4, ?5, ?6, ?7, 51, 1, ?8, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
            " 0, 0, 0, 0, 0, 0, ?9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, null, null, 0,"
            " ?10")),
        dokKontr_(baza_.Przygotuj("insert into DokKontr (DokId, KontrId)\nvalues (?1, ?2)")),
        tekst_(baza_.Przygotuj("insert into TekstDok (DokId, Znaczenie, Tekst)\nvalues (?1, ?2, ?3)")),
        rozlicza32_(baza_.Przygotuj(SqlRozlicza(32).c_str())),
        rozlicza8_(baza_.Przygotuj(SqlRozlicza(8).c_str())),
        rozlicza1_(baza_.Przygotuj(SqlRozlicza(1).c_str())),
        zaplacono_(baza_.Przygotuj(
            "update Dok set\n Zaplacono = case when coalesce((select sum(R.Rozliczenie) from Rozlicza R\n"
            "  where R.DokId = ?1 and R.RozliczanyDokId = Dok.DokId), 0) = 0 then Zaplacono\n"
            "  else round(Zaplacono + (select sum(R.Rozliczenie) from Rozlicza R\n"
            "  where R.DokId = ?1 and R.RozliczanyDokId = Dok.DokId), 4) end,\n"
            " Zmiana = ?2\nwhere DokId in (select RozliczanyDokId from Rozlicza where DokId = ?1)")),
        rejestr_(baza_.Przygotuj("insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)\n"
                                 "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")),
        wersja_(baza_.Przygotuj("select Wersja from Dok where DokId = ?1")) {
    baza_.Wykonaj("PRAGMA foreign_keys=ON");
  }

  // The export's read of a supplier before its transfers.
  void Kontrahent(int kontrId) {
    Czytaj(kontrahent_, kontrId, 10, kontrId);
    Czytaj(osoby_, kontrId);
  }

  // One payment document of kontrId settling the documents: porcjami reads
  // them as the combined settlement does (else one by one); the supplier's
  // texts are read when its element is made for this payment (a combined
  // payment, or the first of a supplier in a run).
  void Platnosc(int kontrId, const std::vector<const DemoDatabase::Dok*>& dokumenty, TDateTime data, bool porcjami) {
    // The settlement's warehouse rule and the new payment's default (and
    // at the run's first the default of the element it keeps for the
    // settled documents).
    for (int i = pierwsza_ ? 0 : 1; i < 3; ++i) Czytaj(magazyn_, 1);
    pierwsza_ = false;
    baza_.Wykonaj("BEGIN IMMEDIATE");
    const bool teksty = czytani_.insert(kontrId).second || porcjami;
    if (teksty && porcjami) TekstyKontrahenta(kontrId);
    if (porcjami) {
      // Always 64 ids, the last one repeated, as the program binds them.
      for (size_t i = 0; i < dokumenty.size(); i += Porcja) {
        for (size_t k = 0; k < Porcja; ++k)
          sqlite3_bind_int(dokumenty_, static_cast<int>(k + 1), dokumenty[std::min(i + k, dokumenty.size() - 1)]->dokId);
        CzytajWszystko(dokumenty_);
      }
    } else {
      Czytaj(dokument_, dokumenty.front()->dokId);
      if (teksty) TekstyKontrahenta(kontrId);
    }
    Czytaj(upgrade_, 117);
    Czytaj(okres_);
    Czytaj(numDok_, 28);
    const int licznik = pierwszy_[1] + 1;
    Czytaj(numMag_, 28, 1);
    Czytaj(jestNumDok_, 28);
    baza_.Zapisz(licznikDok_, licznik, 28);
    Czytaj(jestNumDok_, 28);
    Czytaj(jestNumMag_, 28, 1);
    baza_.Zapisz(licznikMag_, licznik, 28, 1);
    Czytaj(kolejny_, data);
    const int kolejny = pierwszy_[0] + 1;
    double suma = 0;
    std::string numery;
    for (const auto* d : dokumenty) {
      suma += static_cast<double>(-d->grosze / 100);
      numery += (numery.empty() ? "" : ", ") + d->nrDok;
    }
    baza_.Zapisz(dok_, 1, 1, data, kolejny, data, data, "PLAT/" + std::to_string(licznik), suma > 0 ? 0 : 1, suma,
                 data);
    const sqlite3_int64 id = baza_.OstatnieId();
    baza_.Zapisz(dokKontr_, id, kontrId);
    const std::string teksty6[] = {"Nazwa dostawcy", "Sp. z o.o.", "ul. Polna 1", "00-950 Warszawa",
                                   "Rozliczono w MultiCash, dokument nr.: " + numery, numery};
    const int znaczenia[] = {1, 2, 4, 6, 17, 18};
    for (int i = 0; i < 6; ++i) baza_.Zapisz(tekst_, id, znaczenia[i], teksty6[i]);
    for (size_t i = 0; i < dokumenty.size();) {
      const size_t reszta = dokumenty.size() - i;
      const int porcja = reszta >= 32 ? 32 : reszta >= 8 ? 8 : 1;
      sqlite3_stmt* s = porcja == 32 ? rozlicza32_ : porcja == 8 ? rozlicza8_ : rozlicza1_;
      sqlite3_bind_int64(s, 1, id);
      for (int k = 0; k < porcja; ++k, ++i) {
        sqlite3_bind_int(s, 2 + 3 * k, static_cast<int>(i + 1));
        sqlite3_bind_int(s, 3 + 3 * k, dokumenty[i]->dokId);
        sqlite3_bind_double(s, 4 + 3 * k, static_cast<double>(-dokumenty[i]->grosze / 100));
      }
      baza_.Krok(s);
    }
    baza_.Zapisz(zaplacono_, id, data);
    baza_.Zapisz(rejestr_, 1, std::string("Dokument"), 1, id, -1, std::string(""), 1, data);
    Czytaj(wersja_, id);
    baza_.Wykonaj("COMMIT");
  }

private:
  static constexpr size_t Porcja = 64;
  static std::string SqlDokumentow(const std::string& warunek, bool lista = false) {
    std::string sql = "select D.*, DKS.KasaId, Z.PoprzedniDokId, DKH.KontrId\n"
                      "from Dok D left outer join Zaleznosc Z on (D.DokId = Z.DokId)\n"
                      "     left outer join DokKontr DKH on (D.DokId = DKH.DokId),\n"
                      "     Dok D2 left outer join DokKasa DKS on (D2.DokId = DKS.DokId)\n"
                      "where D2.DokId = D.DokId and D.DokId " + warunek;
    if (lista) {
      for (size_t k = 1; k <= Porcja; ++k) sql += (k > 1 ? ", ?" : "?") + std::to_string(k);
      sql += ")";
    }
    return sql;
  }
  static std::string SqlRozlicza(int porcja) {
    std::string sql = "insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie)\nvalues ";
    for (int k = 0; k < porcja; ++k)
      sql += (k ? ",\n       (?1, ?" : "(?1, ?") + std::to_string(2 + 3 * k) + ", ?" + std::to_string(3 + 3 * k) +
             ", ?" + std::to_string(4 + 3 * k) + ")";
    return sql;
  }
  // The supplier read inside the transaction for its texts: its row and
  // its persons (at the run's first, the three column probes of the element
  // the run keeps for it).
  void TekstyKontrahenta(int kontrId) {
    if (!sondy_)
      for (const char* kolumna : {"MagId", "Rola", "KrajId"})
        Czytaj(kolumna_, std::string("Sklep"), std::string(kolumna));
    sondy_ = true;
    Kontrahent(kontrId);
  }
  // Binds the values and steps through every row, reading every column.
  template <class... W>
  void Czytaj(sqlite3_stmt* s, const W&... wartosci) {
    int i = 0;
    (Wiaz(s, ++i, wartosci), ...);
    CzytajWszystko(s);
  }
  // Every row and column of s, the first row's first two numbers kept in
  // pierwszy_; s reset.
  void CzytajWszystko(sqlite3_stmt* s) {
    const int kolumn = sqlite3_column_count(s);
    long long suma = 0;
    pierwszy_[0] = pierwszy_[1] = 0;
    bool wiersz = false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      if (!wiersz)
        for (int c = 0; c < 2 && c < kolumn; ++c) pierwszy_[c] = sqlite3_column_int(s, c);
      wiersz = true;
      for (int c = 0; c < kolumn; ++c) {
        switch (sqlite3_column_type(s, c)) {
          case SQLITE_INTEGER: suma += sqlite3_column_int64(s, c); break;
          case SQLITE_FLOAT: suma += static_cast<long long>(sqlite3_column_double(s, c)); break;
          case SQLITE_TEXT: suma += sqlite3_column_bytes(s, c); break;
          default: break;
        }
      }
    }
    benchmark::DoNotOptimize(suma);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(baza_.Uchwyt()));
    sqlite3_reset(s);
  }

  TGolaBaza baza_;
  sqlite3_stmt *kontrahent_, *osoby_, *magazyn_, *kolumna_, *dokument_, *dokumenty_, *upgrade_, *okres_, *numDok_, *numMag_,
      *jestNumDok_, *licznikDok_, *jestNumMag_, *licznikMag_, *kolejny_, *dok_, *dokKontr_, *tekst_, *rozlicza32_,
      *rozlicza8_, *rozlicza1_, *zaplacono_, *rejestr_, *wersja_;
  std::set<int> czytani_;
  bool pierwsza_ = true;
  bool sondy_ = false;
  int pierwszy_[2] = {0, 0};
};

// The combined export with settlement of all 10,000 documents: per
// supplier its transfers with the corrections compensated, and one payment
// document settling them. Against the bare baseline of the same rows; with
// powtorzen repetitions each side's best times.
void DemoLaczenie(benchmark::State& state, int dokumentow, int powtorzen = 1) {
  DemoDatabase& db = Demo(dokumentow);
  Pliki pliki(db.dir);
  Laczenie laczenie(db, pliki, db.OpcjeRozliczenia());
  for (const auto& d : db.dokumenty) laczenie.Dodaj(d.kontrId, d.dokId, d.nrDok, d.grosze, d.platneDo);
  laczenie.Posortuj();
  std::map<int, std::vector<const DemoDatabase::Dok*>> poKontrahentach;
  for (const auto& d : db.dokumenty) poKontrahentach[d.kontrId].push_back(&d);

  for (auto _ : state) {
    TNajlepsze najlepsze;
    TPolecenia polecenia, poleceniaBazowe;
    for (int r = 0; r < powtorzen; ++r) {
      db.UsunPlatnosci();
      pliki.Obetnij();
      polecenia = poleceniaBazowe = TPolecenia{};
      const TCzasy program = Zmierz([&] {
        // What the main window gives every run.
        laczenie.opcje.Pamiec = std::make_shared<TPamiecRozliczenia>();
        TLiczenie liczenie(polecenia);
        laczenie.Obsluz();
      });
      if (db.Nierozliczone() != 0) state.SkipWithError("documents left unsettled");
      db.Kopia("laczenie");
      db.UsunPlatnosci();
      const TCzasy bazowy = Zmierz([&] {
        Bazowy b(db.file);
        TLiczenie liczenie(poleceniaBazowe);
        for (const auto& [kontrId, d] : poKontrahentach) {
          b.Kontrahent(kontrId);
          b.Platnosc(kontrId, d, DataPrzelewu, true);
        }
      });
      najlepsze.Dodaj(program, bazowy);
    }
    const TCzasy program = najlepsze.program, bazowy = najlepsze.bazowy;
    PorownanieZBazowym(state, program, bazowy, dokumentow, "per_doc_us");
    PolecenieZBazowym(state, polecenia, poleceniaBazowe);
    TWzrost::Zapisz("export combined: time per document", dokumentow, program.sciana * 1e6 / dokumentow, "us");
    TWzrost::Zapisz("export combined: bare time per document", dokumentow, bazowy.sciana * 1e6 / dokumentow, "us");
  }
  state.counters["payments"] = static_cast<double>(laczenie.Dostawcow());
  state.counters["repetitions"] = powtorzen;
}
void BM_Demo10000Laczenie(benchmark::State& state) { DemoLaczenie(state, DokumentowDemo(), 3); }
BENCHMARK(BM_Demo10000Laczenie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The same at 10,000, 100,000 and 1,000,000 documents, for the growth table.
void BM_DemoLaczenieSkala(benchmark::State& state) { DemoLaczenie(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_DemoLaczenieSkala)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every invoice of the 10,000 settled by its own payment document, each in
// its own transaction, with its transfer written. Against the bare
// baseline of one payment per invoice.
void BM_Demo10000Pojedynczo(benchmark::State& state) {
  DemoDatabase& db = Demo();
  Pliki pliki(db.dir);
  std::vector<const DemoDatabase::Dok*> faktury;
  for (const auto& d : db.dokumenty)
    if (d.grosze > 0) faktury.push_back(&d);
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, db.wykazy.get());
  const TOpcjePrzelewu opcje = OpcjePrzelewu();
  TOpcjeRozliczenia opcjeRozliczenia = db.OpcjeRozliczenia();
  for (auto _ : state) {
    db.UsunPlatnosci();
    pliki.Obetnij();
    TPolecenia polecenia, poleceniaBazowe;
    const TCzasy program = Zmierz([&] {
      opcjeRozliczenia.Pamiec = std::make_shared<TPamiecRozliczenia>();
      TLiczenie liczenie(polecenia);
      int kontrId = -1;
      AnsiString nrBanku, konto;
      for (const auto* d : faktury) {
        if (d->kontrId != kontrId) {
          kontrId = d->kontrId;
          kontrahent->Wczytaj(kontrId);
          RozbijKonto(kontrahent->GetKonto(), nrBanku, konto);
        }
        AnsiString tytul = d->nrDok;
        TLinieOdbiorcy linie;
        ZapiszPrzelew(&pliki.eksport, &pliki.archiwum, db.platnicy, opcje, d->platneDo, -1, tytul,
                      DaneOdbiorcy(kontrahent.get()), konto, nrBanku, d->grosze, linie);
        RozliczDokument(db.wykazy.get(), opcjeRozliczenia, -1, d->dokId, d->platneDo, -d->grosze * 0.01L);
      }
    });
    db.Kopia("pojedynczo");
    db.UsunPlatnosci();
    const TCzasy bazowy = Zmierz([&] {
      Bazowy b(db.file);
      TLiczenie liczenie(poleceniaBazowe);
      int kontrId = -1;
      for (const auto* d : faktury) {
        if (d->kontrId != kontrId) b.Kontrahent(kontrId = d->kontrId);
        b.Platnosc(d->kontrId, {d}, d->platneDo, false);
      }
    });
    PorownanieZBazowym(state, program, bazowy, static_cast<int>(faktury.size()), "per_doc_us");
    PolecenieZBazowym(state, polecenia, poleceniaBazowe);
    state.counters["payments"] = static_cast<double>(faktury.size());
  }
}
BENCHMARK(BM_Demo10000Pojedynczo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
