/*
 * Holds a document's exchange rates as query rows plus an index from meaning code to row number.
 * Each load replaces the rows and rebuilds the index; the readers then look a meaning up and move
 * the query to its row before they take a field. A save turns the indexed meanings into literal
 * rows and hands them to odczytane_, which knows what was read. Because every lookup moves the
 * query's position, a loop over QKursy must set its own position on each turn.
 */
#include "documents/Dtrvdkur.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvwier.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

TDmTRVDokKursy::TDmTRVDokKursy(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy), Znaczenia(new TVelIntegerIndex(100)) {
  QKursy = NoweZapytanieWierszy(this, "QKursy");
  znaczenie_ = QKursy->GetFields()->Add("Znaczenie", mftInteger);
  walId_ = QKursy->GetFields()->Add("WalId", mftInteger);
  kurs_ = QKursy->GetFields()->Add("Kurs", mftExtended);
  data_ = QKursy->GetFields()->Add("Data", mftDateTime);
  nrTabeli_ = QKursy->GetFields()->Add("NrTabeli", mftString);
  OtworzPusta();
  odczytane_.NieWczytany();
}

TDmTRVDokKursy::~TDmTRVDokKursy() {
  QKursy->Close();
  delete Znaczenia;
}

// The index stores row positions, so it holds good just for the rows it was built from and has to
// be rebuilt after each open.
void TDmTRVDokKursy::Indeksuj() {
  Znaczenia->Clear();
  for (int i = 0; i < QKursy->GetCount(); ++i) {
    QKursy->SetPosition(i);
    Znaczenia->Add(znaczenie_->GetAsInteger(), i);
  }
}

bool TDmTRVDokKursy::Na(int znaczenie) {
  int wiersz;
  if (!Znaczenia->Contains(znaczenie, wiersz)) return false;
  QKursy->SetPosition(wiersz);
  return true;
}

int TDmTRVDokKursy::GetIlosc() { return Znaczenia->GetCount(); }

int TDmTRVDokKursy::GetZnaczenie(int i) { return i >= 0 && i < GetIlosc() ? Znaczenia->GetKeys(i) : 0; }

int TDmTRVDokKursy::PodajWalute(int znaczenie) {
  return Na(znaczenie) ? walId_->GetAsInteger() : -1;
}

Extended TDmTRVDokKursy::PodajKurs(int znaczenie) { return Na(znaczenie) ? KursZPola(kurs_) : 1; }

TDateTime TDmTRVDokKursy::PodajDate(int znaczenie) {
  return Na(znaczenie) && !data_->GetIsNull() ? data_->GetAsDateTime() : 0;
}

AnsiString TDmTRVDokKursy::PodajNrTabeli(int znaczenie) { return Na(znaczenie) ? Trim(nrTabeli_->GetAsString()) : ""; }

void TDmTRVDokKursy::OtworzPusta() {
  OtworzPusteWiersze(QKursy, Wykazy->Baza);
  Indeksuj();
}

void TDmTRVDokKursy::Otworz(const AnsiString& sql) {
  // Emptied before the open: if the statement fails, no lookup can land on a position of the old
  // rows.
  Znaczenia->Clear();
  OtworzWiersze(QKursy, Wykazy->Baza, sql);
  Indeksuj();
}

void TDmTRVDokKursy::Wczytaj(int dokId) {
  Otworz(SQLWierszy("DokKurs", "DokId", dokId, "DokId, Znaczenie"));
  // A meaning stored twice is written again as one row.
  TTRVWierszePodzbioru odczytane;
  // Built once ahead of the loop, since building it moves the query's position.
  const TTRVWierszePodzbioru wiersze = Wiersze();
  for (int i = 0; i < QKursy->GetCount(); ++i) {
    QKursy->SetPosition(i);
    const AnsiString klucz = "Znaczenie = " + IntToStr(znaczenie_->GetAsInteger());
    DodajWierszPodzbioru(odczytane, klucz, wiersze.at(klucz));
  }
  odczytane_.Przyjmij(std::move(odczytane), dokId);
}

void TDmTRVDokKursy::WczytajZeSklepu(int sklepId, int sklepDokId) {
  Otworz(SQLWierszySklepuZWaluta("SklepDokKurs", "SDK", sklepId, sklepDokId,
                                 "SDK.SklepId, SDK.SklepDokId, SDK.Znaczenie"));
  // These rows came from SklepDokKurs, so they cannot serve as the stored DokKurs rows a later
  // save compares with.
  odczytane_.NieWczytany();
}

// Each value follows the column order given to odczytane_. Meaning 1 in currency 5 with neither
// date nor table number becomes "1, 5, rate, null, null" under the key "Znaczenie = 1".
TTRVWierszePodzbioru TDmTRVDokKursy::Wiersze() {
  TTRVWierszePodzbioru wiersze;
  for (int i = 0; i < GetIlosc(); ++i) {
    const int z = GetZnaczenie(i);
    const TDateTime data = PodajDate(z);
    const AnsiString nrTabeli = PodajNrTabeli(z);
    wiersze["Znaczenie = " + IntToStr(z)] =
        IntToStr(z) + ", " + IntToStr(PodajWalute(z)) + ", " + KursDoSQL(PodajKurs(z)) + ", " +
        (data < 0.1 ? AnsiString("null") : TdtTools::ToDBField(data, 9)) + ", " +
        (nrTabeli.empty() ? AnsiString("null") : TxTools::ToDBField(nrTabeli, 60));
  }
  return wiersze;
}

void TDmTRVDokKursy::Zapisz(int dokId, bool nowy) { odczytane_.Zapisz(Wykazy->Baza, dokId, Wiersze(), nowy); }
