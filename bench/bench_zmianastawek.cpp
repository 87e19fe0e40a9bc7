// The group change of the VAT rate over 10,000 and 100,000 goods in two
// warehouses (TRV_BENCH_TOWAROW: one size of its own), as the goods window
// starts it: the analysis, the dialog (23 %, sales prices kept at their
// gross), the change on the progress worker in committed batches of 100 with
// the VAT-change documents' lines, the change log and the till marks, and
// the documents finished. Baseline in the same run (Bazowy): the same
// database work with bare sqlite3 statements on a copy of the same database,
// one transaction per batch of 100; `rows` and `bare_rows` count the rows
// each side's statements wrote. `peak_mb` is the run's peak resident memory
// above the memory before it, `process_peak_mb` the process's peak during
// the run; the growth table at the end sets the times and the peak per item
// of each size against the smallest.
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


#include <QCoreApplication>
#include <QEventLoop>

#include <cmath>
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
// question is answered yes and the report taken. A progress window's turn
// waits for its next event (the worker's lines, its end, the timer), as the
// window's own loop would, so the GUI thread does not spin beside the worker.
void Osoba() {
  Application->Script.ModalHook = [](TCustomForm* f) {
    if (dynamic_cast<TFmTRVProgress*>(f)) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      return true;
    }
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

// The net price at 23 % whose gross at 22 %, rounded to 2 decimals, stays
// (to 4 decimals, as the program stores it).
double ZachowajBrutto(double netto) {
  const double brutto = std::round(netto * 122.0) / 100.0;
  return std::round(brutto / 1.23 * 10000.0) / 10000.0;
}

// The bare baseline: the database work of the change on a connection of its
// own, every statement prepared once. The analysis's two reads; the two
// documents made (their numbering, row and change-log row); per batch of
// 100 in one transaction the batch's goods rows read (with their two notes)
// and their shops' rows, per item its goods row and change-log row and per
// warehouse its two document lines from the stock row, per document the
// batch's lines read back for the totals and the document's row updated
// after the reads of its save (its stored row, its version, the closed
// period), the till marks; at the end the two documents finished after the
// same reads.
class Bazowy {
public:
  Bazowy(const std::string& plik, int towarow)
      : Towarow(towarow),
        baza_(plik),
        numDok_(baza_.Przygotuj("insert into NumDok (TypNumeru, Licznik) values (71, 0)")),
        numMag_(baza_.Przygotuj("insert into NumMag (TypNumeru, MagId, Licznik) select 71, MagId, 0 from Magazyn")),
        licznikDok_(baza_.Przygotuj("update NumDok set Licznik = Licznik + 1 where TypNumeru = 71")),
        licznikMag_(baza_.Przygotuj("update NumMag set Licznik = Licznik + 1 where TypNumeru = 71 and MagId = ?")),
        dokument_(baza_.Przygotuj(
            "insert into Dok (Zmiana, UzId, MagId, Data, KolejnyWDniu, DataDod, NrDok, TypDok, Aktywny, Opcja2,"
            " PoziomCen, Netto, Podatek, Razem) values (?, 1, ?, ?, ?, ?, ?, 100, 1, 1, 5, 0, 0, 0)")),
        rejestrDok_(baza_.Przygotuj("insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)"
                                    " values (1, ?, 1, ?, -1, '', 1, ?)")),
        towary_(baza_.Przygotuj(
            "select TowId, Nazwa, TypTowaru, Stawka, CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc,"
            " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = 2) as StareCeny,"
            " (select Tekst from Notatki where TowId = Towar.TowId and Kolejnosc = 4) as StaraCenaZak"
            " from Towar where TowId between ? and ? order by TowId")),
        sklepy_(baza_.Przygotuj(
            "select TowId, SklepId, NarzCenaZak, NarzCenaDet, NarzCenaHurt, NarzCenaDod, NarzCenaNoc"
            " from SklepFlagi where TowId between ? and ? order by TowId, SklepId")),
        towar_(baza_.Przygotuj("update Towar set Stawka = 2300, CenaDet = ?, CenaHurt = ?, CenaDod = ?, CenaNoc = ?,"
                               " Zmiana = ? where TowId = ?")),
        rejestr_(baza_.Przygotuj("insert into RejestrZmian (Kod, Opis, Tabela, Id, Id2, Opis2, UzId, Czas)"
                                 " values (102, 'z 22 na 23 /ZN /SBA', 9, ?, -1, '', 1, ?)")),
        pozycja_(baza_.Przygotuj(
            "insert into PozDok (DokId, Kolejnosc, NrPozycji, TowId, TypPoz, IloscPlus, IloscMinus, PoziomCen,"
            " Metoda, CenaDomyslna, CenaPrzedRab, RabatProc, CenaPoRab, Wartosc, CenaDet, CenaMag, Stawka,"
            " TypTowaru, IleWZgrzewce) select ?, ?, ?, TowId, ?, StanMag, 0.0, 5, 1, ?, ?, 0.0,"
            " ?, 0.0, ?, CenaMag, ?, 0, 0.0 from Istw where TowId = ? and MagId = ?")),
        linie_(baza_.Przygotuj("select * from PozDok where DokId = ? and Kolejnosc >= ? order by NrPozycji")),
        sumy_(baza_.Przygotuj("update Dok set Netto = ?, Podatek = ?, Razem = ?, Zmiana = ?"
                              " where DokId = ?")),
        koniec_(baza_.Przygotuj("update Dok set Opcja2 = 0, Zmiana = ? where DokId = ?")),
        kasy_(baza_.Przygotuj("update KasTow set ZmianyInne = 1 where ZmianyInne = 0 and TowId between ? and ?")),
        idy_(baza_.Przygotuj("select TowId from Towar order by TowId")),
        wyslane_(baza_.Przygotuj("select distinct TowId from KasTow where FlagaExp <> -1 order by TowId")),
        zapisany_(baza_.Przygotuj("select Aktywny, MagId, Data, NrDok, TypDok,"
                                  " (select PoprzedniDokId from Zaleznosc where DokId = ?1) as PoprzedniDokId"
                                  " from Dok where DokId = ?1")),
        wersja_(baza_.Przygotuj("select Wersja from Dok where DokId = ?")),
        okres_(baza_.Przygotuj(
            "select ParWartosc from Konfig where ParGrupa = 'Ksiegowosc' and ParNazwa = 'KoniecOkresuZamknietego'")) {}

  // Answers the rows written.
  long long Wykonaj(double teraz) {
    const double data = std::floor(teraz);
    sqlite3_int64 dokumenty[Magazynow + 1] = {};
    double netto[Magazynow + 1] = {}, podatek[Magazynow + 1] = {};
    long long suma = 0;
    // The analysis's reads: the goods' ids and the goods sent to the tills.
    for (sqlite3_stmt* st : {idy_, wyslane_}) {
      CzytajWiersze(st, 1, suma);
      sqlite3_reset(st);
    }
    Pisz(numDok_);
    Pisz(numMag_);
    for (int mag = 1; mag <= Magazynow; ++mag) {
      baza_.Wykonaj("begin");
      Pisz(licznikDok_);
      Pisz(licznikMag_, mag);
      Pisz(dokument_, teraz, mag, data, mag, teraz, "ZSV " + std::to_string(mag) + "/2026");
      dokumenty[mag] = baza_.OstatnieId();
      Pisz(rejestrDok_, std::string("ZSV"), dokumenty[mag], teraz);
      baza_.Wykonaj("commit");
    }
    int kolejnosc = 0;
    for (int od = 1; od <= Towarow; od += 100) {
      const int doK = std::min(Towarow, od + 99);
      const int odKolejnosci = kolejnosc;
      baza_.Wykonaj("begin");
      sqlite3_bind_int(sklepy_, 1, od);
      sqlite3_bind_int(sklepy_, 2, doK);
      CzytajWiersze(sklepy_, 7, suma);
      sqlite3_reset(sklepy_);
      sqlite3_bind_int(towary_, 1, od);
      sqlite3_bind_int(towary_, 2, doK);
      while (sqlite3_step(towary_) == SQLITE_ROW) {
        const int towId = sqlite3_column_int(towary_, 0);
        benchmark::DoNotOptimize(sqlite3_column_text(towary_, 1));
        benchmark::DoNotOptimize(sqlite3_column_text(towary_, 9));
        benchmark::DoNotOptimize(sqlite3_column_text(towary_, 10));
        const double ew = sqlite3_column_double(towary_, 4), det = sqlite3_column_double(towary_, 5);
        const double nowaDet = ZachowajBrutto(det);
        Pisz(towar_, nowaDet, ZachowajBrutto(sqlite3_column_double(towary_, 6)),
                     ZachowajBrutto(sqlite3_column_double(towary_, 7)),
                     ZachowajBrutto(sqlite3_column_double(towary_, 8)), teraz, towId);
        Pisz(rejestr_, towId, teraz);
        for (int mag = 1; mag <= Magazynow; ++mag) {
          Pisz(pozycja_, dokumenty[mag], kolejnosc, kolejnosc, 4, ew, ew, ew, det, 2200, towId, mag);
          Pisz(pozycja_, dokumenty[mag], kolejnosc + 1, kolejnosc + 1, 1, ew, ew, ew, nowaDet, 2300, towId,
                       mag);
        }
        kolejnosc += 2;
      }
      sqlite3_reset(towary_);
      for (int mag = 1; mag <= Magazynow; ++mag) {
        // The totals of the batch's stored lines: quantity times price at
        // the line's rate.
        sqlite3_bind_int64(linie_, 1, dokumenty[mag]);
        sqlite3_bind_int(linie_, 2, odKolejnosci);
        const int kolumn = sqlite3_column_count(linie_);
        while (sqlite3_step(linie_) == SQLITE_ROW) {
          CzytajKolumny(linie_, kolumn, suma);
          const double wartosc = sqlite3_column_double(linie_, 8) * sqlite3_column_double(linie_, 6);
          const double znak = sqlite3_column_int(linie_, 4) == 4 ? -1.0 : 1.0;
          netto[mag] += znak * wartosc;
          podatek[mag] += znak * wartosc * sqlite3_column_int(linie_, 5) / 10000.0;
        }
        sqlite3_reset(linie_);
        Sprawdz(dokumenty[mag], suma);
        Pisz(sumy_, netto[mag], podatek[mag], netto[mag] + podatek[mag], teraz, dokumenty[mag]);
      }
      Pisz(kasy_, od, doK);
      baza_.Wykonaj("commit");
    }
    for (int mag = 1; mag <= Magazynow; ++mag) {
      Sprawdz(dokumenty[mag], suma);
      Pisz(koniec_, teraz, dokumenty[mag]);
    }
    benchmark::DoNotOptimize(suma);
    return wierszy_;
  }

private:
  // What a save of a stored document reads before it writes: the stored
  // row, its version and the end of the closed period.
  void Sprawdz(sqlite3_int64 dokId, long long& suma) {
    for (sqlite3_stmt* st : {zapisany_, wersja_, okres_}) {
      if (st != okres_) sqlite3_bind_int64(st, 1, dokId);
      CzytajWiersze(st, sqlite3_column_count(st), suma);
      sqlite3_reset(st);
    }
  }
  // A write with its values; its rows counted (the statement's own, as the
  // program's connection counts them: no trigger's).
  template <class... W>
  void Pisz(sqlite3_stmt* st, const W&... wartosci) {
    baza_.Zapisz(st, wartosci...);
    wierszy_ += sqlite3_changes(baza_.Uchwyt());
  }
  // Reads the row's columns as a program would.
  static void CzytajKolumny(sqlite3_stmt* st, int kolumn, long long& suma) {
    for (int c = 0; c < kolumn; ++c)
      if (sqlite3_column_type(st, c) == SQLITE_TEXT)
        suma += sqlite3_column_bytes(st, c);
      else
        suma += sqlite3_column_int64(st, c);
  }

  const int Towarow;
  long long wierszy_ = 0;
  TGolaBaza baza_;
  sqlite3_stmt *numDok_, *numMag_, *licznikDok_, *licznikMag_, *dokument_, *rejestrDok_, *towary_, *sklepy_,
      *towar_, *rejestr_, *pozycja_, *linie_, *sumy_, *koniec_, *kasy_, *idy_, *wyslane_, *zapisany_, *wersja_,
      *okres_;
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
    TCzasy program, bazowy;
    long long szczyt = 0, calosc = 0, wierszy = 0, bazowychWierszy = 0;
    {
      TTRVBazaDanych baza(4, "bench");
      baza.Polacz(wzor.Kopia(), 3, "", "", false);
      auto wykazy = MakeDataModule<TDmTRVWDWykazy>(nullptr, nullptr, &baza, nullptr);
      wykazy->WczytajUstawienia();
      // The goods window holds the buffer read before the operation starts.
      wykazy->BuforTowarow->WczytajZmiany(nullptr, nullptr);
      const long long przed = PamiecProcesu("VmRSS:");
      const long long zapisanePrzed = baza.ZapisaneWiersze();
      ResetujSzczytPamieci();
      bool zmieniono = false;
      program = Zmierz([&] { zmieniono = GrupowaZmianaStawkiVAT(wykazy.get(), &zaznaczone, 1); });
      calosc = SzczytPamieci();
      szczyt = std::max(0LL, calosc - przed);
      wierszy = baza.ZapisaneWiersze() - zapisanePrzed;
      if (!zmieniono || Liczba(baza, "select count(*) from Towar where Stawka = 2300") != Towarow ||
          Liczba(baza, "select count(*) from PozDok") != Towarow * Magazynow * 2)
        state.SkipWithError("the change did not write every item");
    }
    {
      const std::string kopia = wzor.Kopia();
      bazowy = Zmierz([&] { bazowychWierszy = Bazowy(kopia, Towarow).Wykonaj(46000.5); });
    }
    PorownanieZBazowym(state, program, bazowy, Towarow, "per_item_us");
    state.counters["rows"] = benchmark::Counter(static_cast<double>(wierszy), benchmark::Counter::kAvgIterations);
    state.counters["bare_rows"] =
        benchmark::Counter(static_cast<double>(bazowychWierszy), benchmark::Counter::kAvgIterations);
    state.counters["peak_mb"] = benchmark::Counter(static_cast<double>(szczyt) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["process_peak_mb"] =
        benchmark::Counter(static_cast<double>(calosc) / 1e6, benchmark::Counter::kAvgIterations);
    TWzrost::Zapisz("VAT change: time per item", Towarow, program.sciana * 1e6 / Towarow, "us");
    TWzrost::Zapisz("VAT change: bare time per item", Towarow, bazowy.sciana * 1e6 / Towarow, "us");
    TWzrost::Zapisz("VAT change: processor time per item", Towarow, program.procesor * 1e6 / Towarow, "us");
    TWzrost::Zapisz("VAT change: bare processor time per item", Towarow, bazowy.procesor * 1e6 / Towarow, "us");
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
