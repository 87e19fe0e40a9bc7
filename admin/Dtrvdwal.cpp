/*
 * Holds the foreign-currency amounts of one document or one till receipt as the rows of a query,
 * QWaluty. Both data modules work alike: the constructor opens the query without rows, a load
 * closes it and reopens it on a select for one id, the getters move the query to row i and read a
 * field, and Zapisz walks the same rows to write them out as inserts. The query's current row is
 * shared by all getters of a module. An adapter at the end puts the receipt module behind the
 * interface of the receipt element, through a factory that is registered once.
 */
#include "admin/Dtrvdwal.h"

#include "context/Dwykazy.h"
#include "devices/Dtrvpar.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "trvdb/Trvbaza.h"

#include <memory>

TDmTRVDokWaluty::TDmTRVDokWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVWDBase(owner), Wykazy(wykazy) {
  QWaluty = new TKMQuery(this);
  QWaluty->SetName("QWaluty");
  QWaluty->SetCachedUpdates(true);
  // The field pointers are kept for the life of the module, so closing the query and reopening it
  // with another select needs no new lookup by name. They must exist before OtworzPusta opens the
  // query for the first time.
  walId_ = QWaluty->GetFields()->Add("WalId", mftInteger);
  walKwota_ = QWaluty->GetFields()->Add("WalKwota", mftExtended);
  kurs_ = QWaluty->GetFields()->Add("Kurs", mftExtended);
  dokKwota_ = QWaluty->GetFields()->Add("DokKwota", mftExtended);
  OtworzPusta();
}

TDmTRVDokWaluty::~TDmTRVDokWaluty() { QWaluty->Close(); }

int TDmTRVDokWaluty::GetIlosc() { return QWaluty->GetCount(); }

// Moves the query to row i and leaves it there, as the other getters do, so code that walks
// QWaluty itself loses its place when it calls one.
int TDmTRVDokWaluty::GetWalId(int i) {
  QWaluty->SetPosition(i);
  return walId_->GetAsInteger();
}

Extended TDmTRVDokWaluty::GetWalKwota(int i) {
  QWaluty->SetPosition(i);
  return KwotaZPola(walKwota_);
}

Extended TDmTRVDokWaluty::GetKurs(int i) {
  QWaluty->SetPosition(i);
  return KursZPola(kurs_);
}

Extended TDmTRVDokWaluty::GetDokKwota(int i) {
  QWaluty->SetPosition(i);
  return KwotaZPola(dokKwota_);
}

void TDmTRVDokWaluty::OtworzPusta() {
  QWaluty->Close();
  Wykazy->Baza->PowiazQuery(QWaluty);
  // With this flag the open yields no rows, and GetIlosc gives 0 until one of the loads runs.
  QWaluty->SetOpenEmpty(true);
  QWaluty->Open();
}

void TDmTRVDokWaluty::Otworz(const AnsiString& sql) {
  QWaluty->Close();
  Wykazy->Baza->PowiazQuery(QWaluty);
  // Takes back the flag that OtworzPusta set, which the constructor has called in any case;
  // without this line a load would open without rows as well.
  QWaluty->SetOpenEmpty(false);
  QWaluty->GetSQL()->SetText(sql);
  QWaluty->Open();
}

void TDmTRVDokWaluty::Wczytaj(int dokId) {
  Otworz("select * from DokWaluta\r\n"
         "where DokId = " + IntToStr(dokId) + "\r\n"
         "order by WalId asc");
}

// The inner select turns the shop's own currency id into WalId. It matches on shop and currency
// together: a row with SklepId 3 and SklepWalId 7 takes the WalId of the SklepWaluta row for 3 and
// 7. Where no such row exists, WalId is null.
void TDmTRVDokWaluty::WczytajZeSklepu(int sklepId, int sklepDokId) {
  Otworz("select SDW.*, (select WalId from SklepWaluta SW where SW.SklepId = SDW.SklepId and SW.SklepWalId = "
         "SDW.SklepWalId) as WalId from SklepDokWaluta SDW\r\n"
         "where SDW.SklepId = " + IntToStr(sklepId) + "\r\n"
         "and   SDW.SklepDokId = " + IntToStr(sklepDokId) + "\r\n"
         "order by SDW.SklepId asc, SDW.SklepWalId asc");
}

// Writes the loaded rows under dokId, which need not be the id they were loaded for, so rows read
// from a shop's replica can be stored as a head-office document. Pass nowy only for an id without
// rows, since the delete is then skipped. The delete and the inserts are separate statements, and
// outside a transaction a failure between them would leave the document with part of its rows.
void TDmTRVDokWaluty::Zapisz(int dokId, bool nowy) {
  const int n = GetIlosc();
  const AnsiString id = IntToStr(dokId);
  if (!nowy) Wykazy->Baza->ExecSQL("delete from DokWaluta where DokId = " + id);
  for (int i = 0; i < n; ++i)
    Wykazy->Baza->ExecSQL("insert into DokWaluta (DokId, WalId, WalKwota, Kurs, DokKwota)\r\n"
                          "values (" + id + ", " + IntToStr(GetWalId(i)) + ", " + KwotaDoSQL(GetWalKwota(i)) + ", " +
                          KursDoSQL(GetKurs(i)) + ", " + KwotaDoSQL(GetDokKwota(i)) + ")");
}

// ---------------------------------------------------------------- receipts

TDmTRVParWaluty::TDmTRVParWaluty(TComponent* owner, TDmTRVWDWykazy* wykazy) : TDmTRVWDBase(owner), Wykazy(wykazy) {
  QWaluty = new TKMQuery(this);
  QWaluty->SetName("QWaluty");
  QWaluty->SetCachedUpdates(true);
  walId_ = QWaluty->GetFields()->Add("WalId", mftInteger);
  walKwota_ = QWaluty->GetFields()->Add("WalKwota", mftExtended);
  kurs_ = QWaluty->GetFields()->Add("Kurs", mftExtended);
  parKwota_ = QWaluty->GetFields()->Add("ParKwota", mftExtended);
  OtworzPusta();
}

TDmTRVParWaluty::~TDmTRVParWaluty() { QWaluty->Close(); }

int TDmTRVParWaluty::GetIlosc() { return QWaluty->GetCount(); }

int TDmTRVParWaluty::GetWalId(int i) {
  QWaluty->SetPosition(i);
  return walId_->GetAsInteger();
}

Extended TDmTRVParWaluty::GetWalKwota(int i) {
  QWaluty->SetPosition(i);
  return KwotaZPola(walKwota_);
}

Extended TDmTRVParWaluty::GetKurs(int i) {
  QWaluty->SetPosition(i);
  return KursZPola(kurs_);
}

Extended TDmTRVParWaluty::GetParKwota(int i) {
  QWaluty->SetPosition(i);
  return KwotaZPola(parKwota_);
}

void TDmTRVParWaluty::OtworzPusta() {
  QWaluty->Close();
  Wykazy->Baza->PowiazQuery(QWaluty);
  QWaluty->SetOpenEmpty(true);
  QWaluty->Open();
}

void TDmTRVParWaluty::Otworz(const AnsiString& sql) {
  QWaluty->Close();
  Wykazy->Baza->PowiazQuery(QWaluty);
  QWaluty->SetOpenEmpty(false);
  QWaluty->GetSQL()->SetText(sql);
  QWaluty->Open();
}

void TDmTRVParWaluty::Wczytaj(int parId) {
  Otworz("select * from ParWaluta\r\n"
         "where ParId = " + IntToStr(parId) + "\r\n"
         "order by WalId asc");
}

void TDmTRVParWaluty::WczytajZeSklepu(int sklepId, int sklepParId) {
  // The replica names its currencies by the shop's own ids (no WalId column).
  Otworz("select * from SklepParWaluta\r\n"
         "where SklepId = " + IntToStr(sklepId) + "\r\n"
         "and   SklepParId = " + IntToStr(sklepParId) + "\r\n"
         "order by SklepId asc, SklepWalId asc");
}

// There is no flag for a new receipt here: the delete runs on each save and finds nothing when the
// receipt has no rows yet. Two loaded rows thus make three statements, and saving with no rows
// loaded just clears the receipt's amounts.
void TDmTRVParWaluty::Zapisz(int parId) {
  const int n = GetIlosc();
  const AnsiString id = IntToStr(parId);
  Wykazy->Baza->ExecSQL("delete from ParWaluta where ParId = " + id);
  for (int i = 0; i < n; ++i)
    Wykazy->Baza->ExecSQL("insert into ParWaluta (ParId, WalId, WalKwota, Kurs, ParKwota)\r\n"
                          "values (" + id + ", " + IntToStr(GetWalId(i)) + ", " + KwotaDoSQL(GetWalKwota(i)) + ", " +
                          KursDoSQL(GetKurs(i)) + ", " + KwotaDoSQL(GetParKwota(i)) + ")");
}

namespace {

// A receipt's currency amounts as the receipt element sees them.
class TKwotyWalutParagonu : public TTRVKwotyWalutParagonu {
public:
  // The module is created without an owner; the pointer member holds it for as long as the adapter
  // lives.
  explicit TKwotyWalutParagonu(TDmTRVWDWykazy* wykazy) : waluty_(MakeDataModule<TDmTRVParWaluty>(nullptr, wykazy)) {}
  void Wczytaj(int parId) override { waluty_->Wczytaj(parId); }
  void Zapisz(int parId) override { waluty_->Zapisz(parId); }

private:
  TDataModulePtr<TDmTRVParWaluty> waluty_;
};

}  // namespace

// Registers a factory and not an object: each call of it makes a separate adapter with its own
// query, so two receipts do not disturb each other's rows.
void ZainstalujKwotyWalutParagonu() {
  UstawKwotyWalutParagonu([](TDmTRVWDWykazy* wykazy) -> std::unique_ptr<TTRVKwotyWalutParagonu> {
    return std::make_unique<TKwotyWalutParagonu>(wykazy);
  });
}
