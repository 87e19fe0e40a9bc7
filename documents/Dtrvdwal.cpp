/*
 * Keeps the foreign-currency rows of a document or a till receipt in one query and saves them by
 * difference against the rows last read. The shared base does the work over a table and columns
 * named to its constructor; the derived kinds add the selects for their own table and for a shop's
 * replica. Otworz fills the query and tells odczytane_ whose rows they are, and ZapiszWiersze
 * hands it the current rows to compare. PrzyjmijZapisane belongs after the commit.
 */
#include "documents/Dtrvdwal.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvwier.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>

TDmTRVKwotyWalut::TDmTRVKwotyWalut(TComponent* owner, TDmTRVWDWykazy* wykazy, const char* tabela,
                                   const char* kolumnaId, const char* kolumnaKwoty)
    : TDmTRVWDBase(owner),
      Wykazy(wykazy),
      kolumnaKwoty_(kolumnaKwoty),
      odczytane_(tabela, kolumnaId, (AnsiString("WalId, WalKwota, Kurs, ") + kolumnaKwoty).c_str()) {
  QWaluty = NoweZapytanieWierszy(this, "QWaluty");
  walId_ = QWaluty->GetFields()->Add("WalId", mftInteger);
  walKwota_ = QWaluty->GetFields()->Add("WalKwota", mftExtended);
  kurs_ = QWaluty->GetFields()->Add("Kurs", mftExtended);
  kwota_ = QWaluty->GetFields()->Add(kolumnaKwoty, mftExtended);
  OtworzPusta();
  odczytane_.NieWczytany();
}

TDmTRVKwotyWalut::~TDmTRVKwotyWalut() { QWaluty->Close(); }

int TDmTRVKwotyWalut::GetIlosc() { return QWaluty->GetCount(); }

int TDmTRVKwotyWalut::GetWalId(int i) {
  // Reading a value moves the query to row i and leaves it there, so the current row of QWaluty is
  // not kept across a getter.
  QWaluty->SetPosition(i);
  return walId_->GetAsInteger();
}

Extended TDmTRVKwotyWalut::GetWalKwota(int i) {
  QWaluty->SetPosition(i);
  return KwotaZPola(walKwota_);
}

Extended TDmTRVKwotyWalut::GetKurs(int i) {
  QWaluty->SetPosition(i);
  return KursZPola(kurs_);
}

Extended TDmTRVKwotyWalut::GetKwota(int i) {
  QWaluty->SetPosition(i);
  return KwotaZPola(kwota_);
}

void TDmTRVKwotyWalut::OtworzPusta() { OtworzPusteWiersze(QWaluty, Wykazy->Baza); }

void TDmTRVKwotyWalut::Otworz(const AnsiString& sql, int wlasciciel) {
  OtworzWiersze(QWaluty, Wykazy->Baza, sql);
  // Rows taken from a shop's replica come with -1: they are not the stored rows of an owner here,
  // so nothing is kept for a later save to compare with.
  if (wlasciciel >= 0)
    odczytane_.Przyjmij(Wiersze(), wlasciciel);
  else
    odczytane_.NieWczytany();
}

TTRVWierszePodzbioru TDmTRVKwotyWalut::Wiersze() {
  TTRVWierszePodzbioru wiersze;
  for (int i = 0; i < GetIlosc(); ++i) {
    const AnsiString walId = IntToStr(GetWalId(i));
    // The values must stand in the order of the column list given to odczytane_ in the
    // constructor. For currency 3 the key is "WalId = 3" and the values are 3, the foreign amount,
    // the rate and the home amount.
    DodajWierszPodzbioru(wiersze, "WalId = " + walId,
                         walId + ", " + KwotaDoSQL(GetWalKwota(i)) + ", " + KursDoSQL(GetKurs(i)) + ", " +
                             KwotaDoSQL(GetKwota(i)));
  }
  return wiersze;
}

void TDmTRVKwotyWalut::ZapiszWiersze(int id, bool nowy) { odczytane_.Zapisz(Wykazy->Baza, id, Wiersze(), nowy); }

// ---------------------------------------------------------------- documents

TDmTRVDokWaluty::TDmTRVDokWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVKwotyWalut(owner, wykazy, "DokWaluta", "DokId", "DokKwota") {}

void TDmTRVDokWaluty::Wczytaj(int dokId) {
  Otworz(SQLWierszy("DokWaluta", "DokId", dokId, "WalId asc"), dokId);
}

void TDmTRVDokWaluty::WczytajZeSklepu(int sklepId, int sklepDokId) {
  Otworz(SQLWierszySklepuZWaluta("SklepDokWaluta", "SDW", sklepId, sklepDokId,
                                 "SDW.SklepId asc, SDW.SklepWalId asc"),
         -1);
}

void TDmTRVDokWaluty::Zapisz(int dokId, bool nowy) { ZapiszWiersze(dokId, nowy); }

// ---------------------------------------------------------------- receipts

TDmTRVParWaluty::TDmTRVParWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVKwotyWalut(owner, wykazy, "ParWaluta", "ParId", "ParKwota") {}

void TDmTRVParWaluty::Wczytaj(int parId) {
  Otworz(SQLWierszy("ParWaluta", "ParId", parId, "WalId asc"), parId);
}

void TDmTRVParWaluty::WczytajZeSklepu(int sklepId, int sklepParId) {
  // The replica names its currencies by the shop's own ids (no WalId column).
  Otworz(SQLWierszySklepu("SklepParWaluta", "SklepParId", sklepId, sklepParId, "SklepId asc, SklepWalId asc"),
         -1);
}

void TDmTRVParWaluty::Zapisz(int parId) { ZapiszWiersze(parId, false); }
