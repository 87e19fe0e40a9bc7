// The second-generation editions' record writers: N BGZ ";" records built
// from a payee with Polish letters (cut, cleaned, converted to Latin II) and
// written with CR LF, against a bare baseline that joins the same texts with
// ";" and writes them unconverted. Pirrow's per-supplier settlement of the
// unpaid documents of `trvadmin demo --documents N` against a bare baseline
// running the same statements.
#include "bench/BenchPolecenia.h"
#include "bench/BenchWspolne.h"
#include "editions/feltra/Fmain.h"
#include "context/Dtrvnrdk.h"
#include "context/Dwykazy.h"
#include "editions/pirrow/Fmain.h"
#include "qx7data/Kmquery.h"
#include "qx7files/Mfile.h"
#include "tools/Trvdemo.h"
#include "trvdb/Sqlconn.h"
#include "trvdb/Trvbaza.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {
using namespace trvbench;

// The short name contains the ";" separator itself, and the other texts are long and hold Polish
// letters, so cutting, cleaning and conversion have real work in each record.
const feltra::TOdbiorcaBGZ Odbiorca{"HURT;ŻAK", "Hurtownia Spożywcza „Żak” Spółka z o.o.", "",
                                    "Aleja Niepodległości 1234 lokal 56 piętro 7", "00-950",
                                    "Konstancin-Jeziorna Wielkopolska"};
const AnsiString Konto = "95102010260000050201234567";

// The output file in the system's temporary folder, opened once per benchmark so that opening is
// not timed. Both record benchmarks use the same path.
struct Plik {
  TMFile f;
  Plik() {
    f.SetPath((std::filesystem::temp_directory_path() / "bench_bgz.csv").string());
    f.Open();
  }
  // The pointer goes to 0 before the end is set, so the cut falls at the start of the file and the
  // next iteration writes into an empty one.
  void Obetnij() {
    f.SetPointer(0);
    f.SetEof();
  }
};

// Emptying the file is inside the timed loop here and in the baseline alike, so it weighs the same
// on both sides. The number and amount change with i, so no two records of an iteration are equal.
void BM_RekordBGZ(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plik plik;
  for (auto _ : state) {
    plik.Obetnij();
    for (int i = 0; i < n; ++i)
      plik.f.WriteLine(feltra::ZbudujRekordBGZ(Odbiorca, Konto, "FZ/2024/" + std::to_string(i), 12345 + i, 0, 1),
                       "\r\n");
  }
  // The rate n times iterations per second, inverted, gives the time for one record: 1000 records
  // in an iteration of 5 ms show as 5 us.
  state.counters["per_doc"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RekordBGZ)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RekordBGZBaseline(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Plik plik;
  for (auto _ : state) {
    plik.Obetnij();
    for (int i = 0; i < n; ++i)
      plik.f.WriteLine(Odbiorca.Skrot + ";" + Konto + ";" + Odbiorca.Nazwa + ";" + Odbiorca.Ulica + ";" +
                           Odbiorca.Kod + " " + Odbiorca.Miasto + ";;FZ/2024/" + std::to_string(i) + ";" +
                           std::to_string(12345 + i),
                       "\r\n");
  }
  state.counters["per_doc"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RekordBGZBaseline)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- Pirrow's per-supplier settlement

// The demo database of TRV_BENCH_DOKUMENTOW documents (1,000 unless set)
// and Pirrow's main window on it.
struct PirrowDemo : TFolderRoboczy {
  // PirrowBazowy opens this same file on a connection of its own while the window still has it
  // open.
  std::string plik;
  pirrow::TFrmMain* okno = nullptr;
  // The unpaid head-office documents and their suppliers, by DokId.
  std::map<int, int> dostawcy;
  // Each supplier once, in the order of its first document. This is the order in which both sides
  // make the payments.
  std::vector<int> kontrahenci;

  // The steps depend on each other: the database is built and TRV_DB set before the window is
  // created, and the window is shown before its Wykazy is used for the query. The numbering rows
  // are inserted last, through the window's connection, so both sides find a counter to raise.
  PirrowDemo() : TFolderRoboczy("trvbench-pirrow-") {
    plik = (dir / "demo.db").string();
    TRVUtworzBazeDemo(plik, TRV_SCHEMA_DIR, LiczbaZeSrodowiska("TRV_BENCH_DOKUMENTOW", 1000));
    setenv("TRV_DB", plik.c_str(), 1);
    Aplikacja("bench_edycje");
    okno = new pirrow::TFrmMain(nullptr);
    okno->Show();
    Application->ProcessMessages();
    TKMQuery q;
    okno->Wykazy->Baza->PowiazQuery(&q);
    q.GetSQL()->SetText("select D.DokId, K.KontrId from Dok D, DokKontr K where K.DokId = D.DokId"
                        " and D.TypDok in (31, 32) order by D.DokId");
    for (q.Open(); !q.GetEof(); q.Next()) {
      const int kontrId = q.GetField(1)->GetAsInteger();
      dostawcy[q.GetField(0)->GetAsInteger()] = kontrId;
      // The linear search keeps first-seen order, which a set would lose: documents 5, 6 and 9 of
      // suppliers 7, 3 and 7 give the list 7, 3.
      if (std::find(kontrahenci.begin(), kontrahenci.end(), kontrId) == kontrahenci.end())
        kontrahenci.push_back(kontrId);
    }
    // Asked once a session, before the runs.
    okno->Wykazy->GetNumeryDokumentow()->CzyNumeracjaMagazynowa();
    // The numbering of payments, as the first payment made it.
    Natywnie(R"(insert into NumDok (TypNumeru, Licznik, Format) values (28, 0, 'PLAT/\r\M\D/\N');)"
             "insert into NumMag (TypNumeru, MagId, Licznik, Format) select 28, MagId, 0, '' from Magazyn;");
  }
  ~PirrowDemo() {
    delete okno;
    unsetenv("TRV_DB");
  }
  // Runs on the window's own connection. The cast is unchecked, so it holds only while that
  // connection is the SQLite one.
  void Natywnie(const std::string& sql) {
    static_cast<TTRVPolaczenieSQLite*>(okno->Wykazy->Baza->GetPolaczenie())->ExecuteNative(sql);
  }
  // Removes the payments and what they settled.
  void UsunPlatnosci() {
    // This condition finds the payments through Dok, so the three deletes using it must run before
    // the payment rows leave Dok; afterwards it would match nothing and their rows would stay
    // behind.
    const std::string platnosci = " where DokId in (select DokId from Dok where TypDok = 51);";
    // One transaction, so the database is never left half cleared. Zaplacono goes to 0 on all
    // documents, and the change log loses its entries for table 3, not just those of payments. The
    // counters in NumDok and NumMag are not reset, so the baseline's payment numbers continue
    // after the program's.
    Natywnie("begin;delete from Rozlicza" + platnosci + "delete from TekstDok" + platnosci + "delete from DokKontr" +
             platnosci + "delete from RejestrZmian where Tabela = 3;delete from Dok where TypDok = 51;"
             "update Dok set Zaplacono = 0;commit;");
  }
};

// The bare baseline of Pirrow's settlement, per supplier: the two warehouse
// defaults of the new elements, then in one transaction the supplier read
// for its texts (the three column probes, its row, its persons), every
// selected document read 64 to a statement (the last id repeated), the
// upgrade and closed-period settings, the numbering read, checked and
// written, the day's order, the Dok row, DokKontr, five texts, the supplier's
// Rozlicza rows (32 or 8 to an insert, the rest one by one), the relative
// Zaplacono, the change log and the version. Prepared once, bound.
class PirrowBazowy {
public:
  explicit PirrowBazowy(const std::string& plik) : baza_(plik) {
    // SQLite keeps this setting per connection and ignores it inside a transaction, so it is set
    // here, before the first BEGIN.
    baza_.Wykonaj("PRAGMA foreign_keys=ON");
    std::string lista;
    // Builds "?1, ?2, ..., ?64" for the document query below.
    for (int k = 1; k <= 64; ++k) lista += (k > 1 ? ", ?" : "?") + std::to_string(k);
    // The position in this list is the index into p_ that Platnosc uses, from 0 for the warehouse
    // check to 18 for the version. A statement inserted in the middle shifts the later ones, and
    // Platnosc must change with it.
    const char* const teksty[] = {
        "select MagId from Magazyn where MagId = ?1",
        "select 1 from pragma_table_info(?1) where lower(name) = lower(?2)",
        "select K.*, (select Tekst from KontrOpis where KontrId = ?1 and Znaczenie = ?2) as KCStatus, S.SklepId,"
        " S.NrSklepu, S.NrSeryjny, S.MagId, S.Rola, S.KrajId, S.OstImport, S.WymImport, S.DataBO, S.KolejnyWDniuBO,"
        " S.PelnyImport, S.OstEksport, S.PotwEksport from Kontrahent K left outer join Sklep S on"
        " (K.KontrId = S.SklepId) where K.KontrId = ?3",
        "select distinct Nazwisko from Osoba where KontrId = ?1",
        "select 1 from Upgrade where Nr = ?1",
        "select ParWartosc from Konfig where ParGrupa = 'Ksiegowosc' and ParNazwa = 'KoniecOkresuZamknietego'",
        "select * from NumDok where TypNumeru = ?1",
        "select * from NumMag where TypNumeru = ?1 and MagId = ?2",
        "select TypNumeru from NumDok where TypNumeru = ?1",
        "update NumDok set Licznik = ?1 where TypNumeru = ?2",
        "select TypNumeru from NumMag where TypNumeru = ?1 and MagId = ?2",
        "update NumMag set Licznik = ?1 where TypNumeru = ?2 and MagId = ?3",
        "select max(KolejnyWDniu) as MaxKolejny from Dok where Data = ?1",
        "insert into Dok (UzId, MagId, Data, KolejnyWDniu, DataDod, DataPom, NrDok, TypDok, Aktywny, Opcja1, Opcja2,"
        " Opcja3, Opcja4, CenyZakBrutto, CenySpBrutto, FormaPlat, TerminPlat, PoziomCen, RabatProc, Netto, Podatek,"
        " NettoUslugi, PodatekUslugi, NettoDet, PodatekDet, NettoDetUslugi, PodatekDetUslugi, NettoMag, PodatekMag,"
        " NettoMagUslugi, PodatekMagUslugi, Razem, DoZaplaty, Zaplacono, Kwota1, Kwota2, Kwota3, Kwota4, Kwota5,"
        " Kwota6, Kwota7, Kwota8, Kwota9, Kwota10, Kwota11, Kwota12, Param1, Param2, Param3, Param4, Param5,"
        " Param6, EksportFK, Zmiana) select ?1, ?2, ?3, ?4, ?3, ?3, ?5, 51, 1, ?6, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,"
        " 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, null,"
        " null, 0, ?3",
        "insert into DokKontr (DokId, KontrId) values (?1, ?2)",
        "insert into TekstDok (DokId, Znaczenie, Tekst) values (?1, ?2, ?3)",
        "update Dok set Zaplacono = case when coalesce((select sum(R.Rozliczenie) from Rozlicza R"
        " where R.DokId = ?1 and R.RozliczanyDokId = Dok.DokId), 0) = 0 then Zaplacono"
        " else round(Zaplacono + (select sum(R.Rozliczenie) from Rozlicza R"
        " where R.DokId = ?1 and R.RozliczanyDokId = Dok.DokId), 4) end, Zmiana = ?2"
        " where DokId in (select RozliczanyDokId from Rozlicza where DokId = ?1)",
        "insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)"
        " values (1, 'Dokument', 3, ?1, -1, '', 1, ?2)",
        "select Wersja from Dok where DokId = ?1",
    };
    for (const char* t : teksty) p_.push_back(baza_.Przygotuj(t));
    // The list has a fixed 64 places, so one prepared statement serves any number of documents;
    // Platnosc fills the places left over.
    dokumenty_ = baza_.Przygotuj(("select D.*, DKS.KasaId, Z.PoprzedniDokId, DKH.KontrId from Dok D left outer join"
                                  " Zaleznosc Z on (D.DokId = Z.DokId) left outer join DokKontr DKH on"
                                  " (D.DokId = DKH.DokId), Dok D2 left outer join DokKasa DKS on"
                                  " (D2.DokId = DKS.DokId) where D2.DokId = D.DokId and D.DokId in (" + lista + ")")
                                     .c_str());
    // One statement per portion size. ?1 is the payment's id, shared by all rows, and row k takes
    // the three parameters from 2 + 3k on, so the 32-row insert ends at ?97. The binding loop in
    // Platnosc uses the same arithmetic.
    for (int porcja : {32, 8, 1}) {
      std::string sql = "insert into Rozlicza (DokId, Kolejnosc, RozliczanyDokId, Rozliczenie) values ";
      for (int k = 0; k < porcja; ++k)
        sql += (k ? ", (?1, ?" : "(?1, ?") + std::to_string(2 + 3 * k) + ", ?" + std::to_string(3 + 3 * k) + ", ?" +
               std::to_string(4 + 3 * k) + ")";
      rozlicza_[porcja] = baza_.Przygotuj(sql.c_str());
    }
  }

  // One payment of kontrId for its documents among the selected, dated data.
  void Platnosc(int kontrId, const std::map<int, int>& wybrane, TDateTime data) {
    Czytaj(p_[0], 1);
    Czytaj(p_[0], 1);
    // IMMEDIATE takes the write lock at the start, so the transaction does not have to upgrade
    // from a read lock halfway through.
    baza_.Wykonaj("BEGIN IMMEDIATE");
    for (const char* kolumna : {"MagId", "Rola", "KrajId"}) Czytaj(p_[1], std::string("Sklep"), std::string(kolumna));
    Czytaj(p_[2], kontrId, 10, kontrId);
    Czytaj(p_[3], kontrId);
    std::vector<int> ids, swoje;
    // The map is ordered by DokId, so both lists rise. ids takes the whole selection and swoje
    // just this supplier's documents, so the reading below grows with the selection for each
    // payment, while the writing grows with the supplier's share.
    for (const auto& [dokId, kontr] : wybrane) {
      ids.push_back(dokId);
      if (kontr == kontrId) swoje.push_back(dokId);
    }
    // With 100 ids the first pass binds positions 0 to 63; the second binds 64 to 99 and repeats
    // the last id in the remaining 28 places. The repeats add no rows, because they stand in an IN
    // list. An empty selection makes no pass, so size() - 1 is not reached.
    for (size_t i = 0; i < ids.size(); i += 64) {
      for (size_t k = 0; k < 64; ++k)
        sqlite3_bind_int(dokumenty_, static_cast<int>(k + 1), ids[std::min(i + k, ids.size() - 1)]);
      Wszystko(dokumenty_);
    }
    Czytaj(p_[4], 117);
    Czytaj(p_[5]);
    // Czytaj returns the second column of the first row, taken here as the counter, so this
    // depends on the column order of NumDok. Without a row it returns 0 and the payment gets
    // number 1.
    const int licznik = Czytaj(p_[6], 28) + 1;
    Czytaj(p_[7], 28, 1);
    Czytaj(p_[8], 28);
    baza_.Zapisz(p_[9], licznik, 28);
    Czytaj(p_[8], 28);
    Czytaj(p_[10], 28, 1);
    baza_.Zapisz(p_[11], licznik, 28, 1);
    Czytaj(p_[12], data);
    // The order in the day and the amount are constants, like the texts and the -10.0 per document
    // below. The rows have the shape of a payment for timing; their values are not meant to match
    // the program's.
    baza_.Zapisz(p_[13], 1, 1, data, 1, "PLAT/" + std::to_string(licznik), 1, -100.0);
    // Read before the next insert, which would replace the connection's last row id.
    const sqlite3_int64 id = baza_.OstatnieId();
    baza_.Zapisz(p_[14], id, kontrId);
    std::string numery;
    // Joins the DokIds, for example "12, 15", standing in for document numbers in the texts.
    for (int d : swoje) numery += (numery.empty() ? "" : ", ") + std::to_string(d);
    const std::pair<int, std::string> teksty[] = {{1, "Nazwa dostawcy"}, {2, "Sp. z o.o."}, {4, "ul. Polna 1"},
                                                  {17, "Rozliczono w w DefCom2000, dokument nr.: " + numery},
                                                  {18, numery}};
    for (const auto& [znaczenie, tekst] : teksty) baza_.Zapisz(p_[15], id, znaczenie, tekst);
    // Takes the largest portion that still fits: 45 documents go as 32, then 8, then five single
    // rows, which makes seven inserts.
    for (size_t i = 0; i < swoje.size();) {
      const size_t reszta = swoje.size() - i;
      const int porcja = reszta >= 32 ? 32 : reszta >= 8 ? 8 : 1;
      sqlite3_stmt* s = rozlicza_[porcja];
      sqlite3_bind_int64(s, 1, id);
      // i moves on inside this loop, so Kolejnosc runs from 1 without gaps across the portions.
      for (int k = 0; k < porcja; ++k, ++i) {
        sqlite3_bind_int(s, 2 + 3 * k, static_cast<int>(i + 1));
        sqlite3_bind_int(s, 3 + 3 * k, swoje[i]);
        sqlite3_bind_double(s, 4 + 3 * k, -10.0);
      }
      baza_.Krok(s);
    }
    // Has to follow the Rozlicza inserts, since it finds the settled documents and their amounts
    // through the rows of this payment. A document with Zaplacono 0 and one row of -10.0 ends at
    // -10.
    baza_.Zapisz(p_[16], id, data);
    baza_.Zapisz(p_[17], id, data);
    Czytaj(p_[18], id);
    baza_.Wykonaj("COMMIT");
  }

private:
  // Binds, steps through every row reading every column; the first row's
  // second column (or first) as a number.
  template <class... W>
  int Czytaj(sqlite3_stmt* s, const W&... wartosci) {
    // The fold over the comma operator runs from left to right, so the values land in ?1, ?2 and
    // so on in the order of the call. A call without values binds nothing.
    int i = 0;
    (Wiaz(s, ++i, wartosci), ...);
    return Wszystko(s);
  }
  int Wszystko(sqlite3_stmt* s) {
    const int kolumn = sqlite3_column_count(s);
    long long suma = 0;
    int pierwsza = 0;
    bool byl = false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      // A NULL reads as 0 here, and so does a result without rows, through the initial value.
      if (!byl) pierwsza = sqlite3_column_int(s, kolumn > 1 ? 1 : 0);
      byl = true;
      suma += CzytajWiersz(s, kolumn);
    }
    // Keeps the compiler from dropping the column reads, whose sum is not used otherwise.
    benchmark::DoNotOptimize(suma);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(baza_.Uchwyt()));
    // A statement must be reset before values can be bound to it again. The old bindings survive
    // the reset, so callers bind all parameters each time.
    sqlite3_reset(s);
    return pierwsza;
  }
  // Touches each column by its type. Text adds its length in bytes, which makes SQLite deliver the
  // value without a copy being made here; NULL and blobs add nothing.
  static long long CzytajWiersz(sqlite3_stmt* s, int kolumn) {
    long long suma = 0;
    for (int c = 0; c < kolumn; ++c) switch (sqlite3_column_type(s, c)) {
        case SQLITE_INTEGER: suma += sqlite3_column_int64(s, c); break;
        case SQLITE_FLOAT: suma += static_cast<long long>(sqlite3_column_double(s, c)); break;
        case SQLITE_TEXT: suma += sqlite3_column_bytes(s, c); break;
        default: break;
      }
    return suma;
  }

  TGolaBaza baza_;
  // Raw pointers obtained from baza_, usable only while it is open.
  std::vector<sqlite3_stmt*> p_;
  sqlite3_stmt* dokumenty_ = nullptr;
  // Keyed by rows per insert: 32, 8 or 1. Looking up another size with [] would add a null
  // statement.
  std::map<int, sqlite3_stmt*> rozlicza_;
};

// Pirrow's settlement after a combined export: one payment per supplier
// (RozliczDokumentyKontrahenta) over the whole selection, as the edition
// settles, against the bare baseline of the same statements.
void BM_PirrowRozliczenieDostawcow(benchmark::State& state) {
  PirrowDemo demo;
  pirrow::TFrmMain* f = demo.okno;
  f->WybraneDokumenty.Clear();
  for (const auto& [dokId, kontrId] : demo.dostawcy) f->WybraneDokumenty.Add(dokId);
  f->Lista2.Clear();
  // Taken once, so a run over midnight still dates both sides alike.
  const TDateTime dzis = Date();
  for (auto _ : state) {
    // Runs before each side and outside the timing, so both start with no payments and nothing
    // paid.
    demo.UsunPlatnosci();
    // The check after the run compares this list's size with the selection, so entries of an
    // earlier run must not remain.
    f->Rozliczone.clear();
    TPolecenia polecenia, poleceniaBazowe;
    const TCzasy program = Zmierz([&] {
      TLiczenie liczenie(polecenia);
      for (int kontrId : demo.kontrahenci) f->RozliczDokumentyKontrahenta(kontrId, &f->WybraneDokumenty, dzis);
    });
    // SkipWithError marks the benchmark as failed but does not leave the loop, so the baseline
    // still runs.
    if (f->Rozliczone.size() != demo.dostawcy.size()) state.SkipWithError("documents left unsettled");
    demo.UsunPlatnosci();
    // The connection and the preparing of its statements are inside the measured time, but
    // liczenie starts after them, so its counting covers just the payments.
    const TCzasy bazowy = Zmierz([&] {
      PirrowBazowy b(demo.plik);
      TLiczenie liczenie(poleceniaBazowe);
      for (int kontrId : demo.kontrahenci) b.Platnosc(kontrId, demo.dostawcy, dzis);
    });
    PorownanieZBazowym(state, program, bazowy, static_cast<int>(demo.kontrahenci.size()), "per_payment_us");
    PolecenieZBazowym(state, polecenia, poleceniaBazowe);
  }
  state.counters["documents"] = static_cast<double>(demo.dostawcy.size());
  state.counters["payments"] = static_cast<double>(demo.kontrahenci.size());
}
// One iteration settles the whole selection. Manual time leaves the clearing between the two sides
// out of the reported figure.
BENCHMARK(BM_PirrowRozliczenieDostawcow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
