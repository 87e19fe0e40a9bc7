/*
 * Changes one integer column of Towar for a set of goods. A single ordered read finds the goods
 * whose value differs, and their ids gather in a batch that is written and committed when full or
 * at the end of the rows. A transaction is open throughout the loop, so each commit is followed at
 * once by a new start.
 */
#include "goods/classification/Utrvgrzm.h"

#include "context/Dwykazy.h"
#include "framework/Ftrvprgr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

namespace {

// Goods per update and per transaction.
constexpr int kPartia = 100;
// A read of more goods takes the whole table.
constexpr int kNajwiecejIdow = 255;

}  // namespace

AnsiString ListaIdowTowarow(const TVelSetOfIntegers* idy) { return "\r\n" + ListaIdowNaTekst(idy, 1, 16); }

void ZmienKolumneTowarow(TTRVBazaDanych* baza, TFmTRVProgress* postep, const TVelSetOfIntegers& idy,
                         const TTRVZmianaKolumnyTowarow& zmiana, int& zmienionych, int& pominietych) {
  const AnsiString kolumna = zmiana.Kolumna;
  postep->UstawTekst2(zmiana.TekstOdczytu);
  TKMQuery q;
  baza->PowiazQuery(&q);
  AnsiString sql = "select TowId, " + kolumna + "\r\nfrom Towar\r\n";
  if (idy.GetCount() <= kNajwiecejIdow) sql += "where TowId in (" + ListaIdowTowarow(&idy) + ")\r\n";
  q.GetSQL()->SetText(sql + "order by TowId");
  q.Open();
  if (postep->CzyPrzerwano()) Abort();

  postep->UstawTekst2(zmiana.TekstZmiany);
  postep->UstawProcent(0);
  const AnsiString ustaw = " " + kolumna + " = " + zmiana.WartoscSql + ",\r\n";
  const int wierszy = q.GetCount();
  TVelSetOfIntegers partia(kPartia);
  baza->StartTransakcji();
  try {
    q.First();
    for (int i = 0;; ++i) {
      const bool koniec = q.GetEof();
      // A full batch is written before the current row is examined, so i counts the rows already
      // handled. With 250 differing rows the writes come at i = 100, 200 and 250, showing 40, 80
      // and 100 percent.
      if (partia.GetCount() >= kPartia || (koniec && partia.GetCount() > 0)) {
        baza->ExecSQL("update Towar set\r\n" + ustaw + " Zmiana = getdate(), ZmianaIstotna = getdate()\r\n" +
                      "where TowId in (" + ListaIdowTowarow(&partia) + ")\r\n");
        postep->UstawProcent(wierszy > 0 ? i * 100 / wierszy : 100);
        baza->KoniecTransakcji();
        zmienionych += partia.GetCount();
        partia.Clear();
        baza->StartTransakcji();
        if (postep->CzyPrzerwano()) Abort();
      }
      if (koniec) break;
      const int towId = q.FieldByName("TowId")->GetAsInteger();
      // Needed when the read took the whole table.
      if (idy.Contains(towId)) {
        if (q.FieldByName(kolumna)->GetAsInteger() == zmiana.Wartosc)
          ++pominietych;
        else
          partia.Add(towId);
      }
      q.Next();
    }
    baza->KoniecTransakcji();
  } catch (...) {
    // Only the open batch is undone; zmienionych already counts just the committed ones.
    if (baza->GetCzyWTransakcji()) baza->WycofTransakcji();
    throw;
  }
}
