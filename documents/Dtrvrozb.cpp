/*
 * Holds a document's totals per VAT rate as rows of an in-memory query and writes back the rows
 * that changed. Loading opens the query with the stored rows and gives odczytane_ a text image of
 * them keyed by rate; saving builds the image again and passes it to odczytane_ to be set against
 * the first. Both images come from Wiersze, so a change in the text it builds affects what counts
 * as changed. Reading or writing an amount moves the query's current row, so that position is
 * state shared by all the accessors. The rows must stay in descending order of rate, because the
 * search for a rate relies on it.
 */
#include "documents/Dtrvrozb.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvwier.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"

#include <string>

TDmTRVRozbicieDok::TDmTRVRozbicieDok(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  // The five field pointers are taken once and used through every later reopening of QSumy.
  QSumy = NoweZapytanieWierszy(this, "QSumy");
  stawka_ = QSumy->GetFields()->Add("Stawka", mftInteger);
  netto_ = QSumy->GetFields()->Add("Netto", mftExtended);
  podatek_ = QSumy->GetFields()->Add("Podatek", mftExtended);
  nettoDet_ = QSumy->GetFields()->Add("NettoDet", mftExtended);
  podatekDet_ = QSumy->GetFields()->Add("PodatekDet", mftExtended);
  Wyczysc();
  odczytane_.NieWczytany();
}

TDmTRVRozbicieDok::~TDmTRVRozbicieDok() { QSumy->Close(); }

// Moves the query to row i, so the field handed back then gives that row's value. The query stays
// on row i afterwards.
TMField* TDmTRVRozbicieDok::Na(int i, TMField* pole) {
  QSumy->SetPosition(i);
  return pole;
}

int TDmTRVRozbicieDok::GetIlosc() { return QSumy->GetCount(); }
StawkaVat TDmTRVRozbicieDok::GetStawka(int i) { return StawkaVatZPola(Na(i, stawka_)); }
Extended TDmTRVRozbicieDok::GetNetto(int i) { return KwotaZPola(Na(i, netto_)); }
Extended TDmTRVRozbicieDok::GetPodatek(int i) { return KwotaZPola(Na(i, podatek_)); }
Extended TDmTRVRozbicieDok::GetNettoDet(int i) { return KwotaZPola(Na(i, nettoDet_)); }
Extended TDmTRVRozbicieDok::GetPodatekDet(int i) { return KwotaZPola(Na(i, podatekDet_)); }
// This rounding comes on top of the caller's: a sum that Dodaj rounds to 6 places, such as
// 1.234567, goes on to the field as 1.2346.
void TDmTRVRozbicieDok::SetNetto(int i, Extended x) { UstawKwote(Na(i, netto_), TxfTools::Round(x, 4)); }
void TDmTRVRozbicieDok::SetPodatek(int i, Extended x) { UstawKwote(Na(i, podatek_), TxfTools::Round(x, 4)); }
void TDmTRVRozbicieDok::SetNettoDet(int i, Extended x) { UstawKwote(Na(i, nettoDet_), TxfTools::Round(x, 2)); }
void TDmTRVRozbicieDok::SetPodatekDet(int i, Extended x) { UstawKwote(Na(i, podatekDet_), TxfTools::Round(x, 2)); }

void TDmTRVRozbicieDok::Wyczysc() { OtworzPusteWiersze(QSumy, Wykazy->Baza); }

void TDmTRVRozbicieDok::Otworz(const AnsiString& sql) { OtworzWiersze(QSumy, Wykazy->Baza, sql); }

void TDmTRVRozbicieDok::Wczytaj(int dokId) {
  Otworz(SQLWierszy("RozbicieDok", "DokId", dokId, "Stawka desc"));
  // A stored amount the write would round reads as changed: the save
  // writes its row again.
  TTRVWierszePodzbioru wiersze = Wiersze();
  for (int i = 0; i < GetIlosc(); ++i) {
    QSumy->SetPosition(i);
    for (TMField* pole : {netto_, podatek_, nettoDet_, podatekDet_}) {
      const Extended zapisana = pole->GetIsNull() ? 0 : pole->GetAsExtended();
      // Any text added to the row's image makes it differ from what Wiersze gives later, so the
      // row counts as changed without an edit. A stored Netto of 12.5001 reads as 12.50 and is
      // marked, and so is a null. The key must be spelt as in Wiersze. Both sides are compared as
      // double because a wider Extended can differ in its last bits from the same decimal parsed
      // by stod.
      if (pole->GetIsNull() || static_cast<double>(zapisana) != std::stod(KwotaDoSQL(KwotaZPola(pole))))
        wiersze["Stawka = " + IntToStr(GetStawka(i))] += "~";
    }
  }
  odczytane_.Przyjmij(std::move(wiersze), dokId);
}

// Each entry pairs the condition that picks the rate's row with its values. The values follow the
// column list given to odczytane_ in the header, so the two must change together.
TTRVWierszePodzbioru TDmTRVRozbicieDok::Wiersze() {
  TTRVWierszePodzbioru wiersze;
  for (int i = 0; i < GetIlosc(); ++i) {
    const AnsiString stawka = IntToStr(GetStawka(i));
    DodajWierszPodzbioru(wiersze, "Stawka = " + stawka,
                         stawka + ", " + KwotaDoSQL(GetNetto(i)) + ", " + KwotaDoSQL(GetPodatek(i)) + ", " +
                             KwotaDoSQL(GetNettoDet(i)) + ", " + KwotaDoSQL(GetPodatekDet(i)));
  }
  return wiersze;
}

void TDmTRVRozbicieDok::WczytajKopie(int sklepId, int sklepDokId) {
  Otworz(SQLWierszySklepu("SklepRozbicieDok", "SklepDokId", sklepId, sklepDokId, "Stawka desc"));
  // These rows belong to a shop's replica, so they must not count as the stored rows of a document
  // saved here.
  odczytane_.NieWczytany();
}

void TDmTRVRozbicieDok::Zapisz(int dokId, bool nowy) { odczytane_.Zapisz(Wykazy->Baza, dokId, Wiersze(), nowy); }

int TDmTRVRozbicieDok::ZnajdzLubDodajStawke(StawkaVat stawka) {
  if (stawka < -1 || stawka > 10000) return -1;
  int p = 0;
  for (; p < GetIlosc(); ++p) {
    const StawkaVat s = GetStawka(p);
    if (s == stawka) return p;
    // The order is descending, so the first smaller rate ends the search and marks the place for
    // the new row. With rates 23, 8 and -1, asking for 10 stops at index 1 and inserts before 8.
    if (s < stawka) break;
  }
  if (p < GetIlosc()) {
    QSumy->SetPosition(p);
    QSumy->Insert();
  } else {
    QSumy->Append();
    p = GetIlosc() - 1;
  }
  stawka_->SetAsInteger(stawka);
  for (TMField* pole : {netto_, podatek_, nettoDet_, podatekDet_}) pole->SetAsExtended(0);
  return p;
}

void TDmTRVRozbicieDok::Dodaj(StawkaVat stawka, bool dwaMiejsca, Extended netto, Extended podatek, Extended nettoDet,
                              Extended podatekDet) {
  const int p = ZnajdzLubDodajStawke(stawka);
  // A rate out of range has no row to add to.
  if (p < 0) return;
  const int d = dwaMiejsca ? 2 : 6;
  SetNetto(p, TxfTools::Round(netto + GetNetto(p), d));
  SetPodatek(p, TxfTools::Round(podatek + GetPodatek(p), d));
  SetNettoDet(p, TxfTools::Round(nettoDet + GetNettoDet(p), 2));
  SetPodatekDet(p, TxfTools::Round(podatekDet + GetPodatekDet(p), 2));
}

void TDmTRVRozbicieDok::Sumuj(Extended& netto, Extended& podatek, Extended& nettoDet, Extended& podatekDet,
                              bool dwaMiejsca) {
  // Zeroed first, so a document with no rows gives four zeros. Rounding follows every addition,
  // not just the last.
  netto = podatek = nettoDet = podatekDet = 0;
  const int d = dwaMiejsca ? 2 : 6;
  for (int i = 0; i < GetIlosc(); ++i) {
    netto = TxfTools::Round(netto + GetNetto(i), d);
    podatek = TxfTools::Round(podatek + GetPodatek(i), d);
    nettoDet = TxfTools::Round(nettoDet + GetNettoDet(i), 2);
    podatekDet = TxfTools::Round(podatekDet + GetPodatekDet(i), 2);
  }
}
