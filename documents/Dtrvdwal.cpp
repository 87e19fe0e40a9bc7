#include "documents/Dtrvdwal.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvwier.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>

TDmTRVKwotyWalut::TDmTRVKwotyWalut(TComponent* owner, TDmTRVWDWykazy* wykazy, const char* kolumnaKwoty)
    : TDmTRVWDBase(owner), Wykazy(wykazy), kolumnaKwoty_(kolumnaKwoty) {
  QWaluty = NoweZapytanieWierszy(this, "QWaluty");
  walId_ = QWaluty->GetFields()->Add("WalId", mftInteger);
  walKwota_ = QWaluty->GetFields()->Add("WalKwota", mftExtended);
  kurs_ = QWaluty->GetFields()->Add("Kurs", mftExtended);
  kwota_ = QWaluty->GetFields()->Add(kolumnaKwoty, mftExtended);
  OtworzPusta();
}

TDmTRVKwotyWalut::~TDmTRVKwotyWalut() { QWaluty->Close(); }

int TDmTRVKwotyWalut::GetIlosc() { return QWaluty->GetCount(); }

int TDmTRVKwotyWalut::GetWalId(int i) {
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

void TDmTRVKwotyWalut::Otworz(const AnsiString& sql) { OtworzWiersze(QWaluty, Wykazy->Baza, sql); }

void TDmTRVKwotyWalut::WstawWiersze(const char* tabela, const char* kolumnaId, int id) {
  const int n = GetIlosc();
  const AnsiString idTekst = IntToStr(id);
  for (int i = 0; i < n; ++i)
    Wykazy->Baza->ExecSQL(AnsiString("insert into ") + tabela + " (" + kolumnaId + ", WalId, WalKwota, Kurs, " +
                          kolumnaKwoty_ + ")\r\n"
                          "values (" + idTekst + ", " + IntToStr(GetWalId(i)) + ", " + KwotaDoSQL(GetWalKwota(i)) +
                          ", " + KursDoSQL(GetKurs(i)) + ", " + KwotaDoSQL(GetKwota(i)) + ")");
}

// ---------------------------------------------------------------- documents

TDmTRVDokWaluty::TDmTRVDokWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVKwotyWalut(owner, wykazy, "DokKwota") {}

void TDmTRVDokWaluty::Wczytaj(int dokId) {
  Otworz(SQLWierszy("DokWaluta", "DokId", dokId, "WalId asc"));
}

void TDmTRVDokWaluty::WczytajZeSklepu(int sklepId, int sklepDokId) {
  Otworz(SQLWierszySklepuZWaluta("SklepDokWaluta", "SDW", sklepId, sklepDokId,
                                 "SDW.SklepId asc, SDW.SklepWalId asc"));
}

void TDmTRVDokWaluty::Zapisz(int dokId, bool nowy) {
  if (!nowy) Wykazy->Baza->ExecSQL("delete from DokWaluta where DokId = " + IntToStr(dokId));
  WstawWiersze("DokWaluta", "DokId", dokId);
}

// ---------------------------------------------------------------- receipts

TDmTRVParWaluty::TDmTRVParWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVKwotyWalut(owner, wykazy, "ParKwota") {}

void TDmTRVParWaluty::Wczytaj(int parId) {
  Otworz(SQLWierszy("ParWaluta", "ParId", parId, "WalId asc"));
}

void TDmTRVParWaluty::WczytajZeSklepu(int sklepId, int sklepParId) {
  // The replica names its currencies by the shop's own ids (no WalId column).
  Otworz(SQLWierszySklepu("SklepParWaluta", "SklepParId", sklepId, sklepParId, "SklepId asc, SklepWalId asc"));
}

void TDmTRVParWaluty::Zapisz(int parId) {
  Wykazy->Baza->ExecSQL("delete from ParWaluta where ParId = " + IntToStr(parId));
  WstawWiersze("ParWaluta", "ParId", parId);
}
