/*
 * Edits one currency, a row of Waluta, with its dated rate history in KursWaluty, and offers
 * lookups over the same table. Inicjuj prepares the row and the history query; while the user
 * edits, DodajDateZmianyKursu marks the days whose rates changed. Dodaj or Popraw then writes the
 * row, hands those days to ZapiszHistorieKursow and records the change in the log. The kind of
 * currency and the permitted uses are bits of Znaczenie, read through the same helper by the
 * element and by the free functions. The end of the code plugs currency amounts into the receipt
 * element.
 */
#include "admin/Dtrvwal.h"

#include "admin/Ftrvfmwa.h"
#include "context/Dwykazy.h"
#include "devices/Dtrvpar.h"
#include "documents/Dtrvdwal.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kNL = "\r\n";
constexpr int kTabelaWalut = 15;
constexpr int kDomyslna = 1;
constexpr int kReszta = 2;
// The two kBez bits are inverted: a set bit bars the use. A Znaczenie of 0 or NULL therefore
// allows both sales and purchases.
constexpr int kBezSprzedazy = 4;
constexpr int kBezZakupu = 8;
constexpr int kImportSprzedazy = 16;
constexpr int kImportZakupu = 32;
constexpr int kPrawoWalut = 1;
constexpr int kPrawoKursow = 42;

// NULL counts as no bit set. With Znaczenie 18 (2 + 16), bits 2 and 16 give true and bit 4 gives
// false.
bool FlagaPola(TMField* pole, int bit) { return !pole->GetIsNull() && (pole->GetAsInteger() & bit) != 0; }

// The day number of a date (its whole days).
int Dzien(TDateTime data) { return static_cast<int>(std::floor(static_cast<double>(data))); }

// Takes a whole day number, so the Data value inserted and the one searched for in the where
// clause are the same text for the same day.
AnsiString DataSQL(int dzien) { return TdtTools::ToDBField(TDateTime(dzien), 9); }

// A text cut to n characters and trimmed.
AnsiString Utnij(const AnsiString& s, int n) { return Trim(TxTools::DelCharsFrom(Trim(s), n, 0x7fffffff)); }

// Finds a currency by one text column, deleted ones included, since Aktywny is returned and not
// filtered on. kolumna goes into the SQL as it is, so pass a fixed column name; tekst is trimmed
// and quoted. A negative pomijanyWalId skips nobody.
bool ZnajdzWalute(TDmTRVWDWykazy* wykazy, const char* kolumna, int& walId, bool& aktywny, int pomijanyWalId,
                  const AnsiString& tekst, AnsiString& kod, AnsiString& nazwa) {
  // The outputs are reset before the query, so a miss leaves -1, false and empty texts instead of
  // the caller's old values.
  walId = -1;
  aktywny = false;
  kod.clear();
  nazwa.clear();
  AnsiString sql = AnsiString("select WalId, Kod, Nazwa, Aktywny from Waluta") + kNL + "where " + kolumna + " = " +
                   TxTools::ToDBField(Trim(tekst), -1) + kNL;
  if (pomijanyWalId >= 0) sql += "and WalId <> " + std::to_string(pomijanyWalId) + kNL;
  auto q = OtworzZapytanie(wykazy->Baza, sql);
  if (q->GetIsEmpty()) return false;
  q->First();
  walId = q->FieldByName("WalId")->GetAsInteger();
  kod = Trim(q->FieldByName("Kod")->GetAsString());
  nazwa = Trim(q->FieldByName("Nazwa")->GetAsString());
  aktywny = q->FieldByName("Aktywny")->GetAsInteger() != 0;
  return true;
}

// The flag and its log entry belong to one transaction. Zatwierdz comes last, so an exception from
// either statement leaves the function before the commit.
void UstawAktywnosc(TTRVBazaDanych* baza, int walId, int aktywny, int kod) {
  TTRVTransakcja transakcja(baza);
  baza->ExecSQL("update Waluta set Aktywny = " + std::to_string(aktywny) + " where WalId = " + std::to_string(walId));
  baza->RejestrujZmiane(kod, "", kTabelaWalut, walId, -1, "");
  transakcja.Zatwierdz();
}

bool Prawo(TDmTRVWDWykazy* wykazy, int prawo) {
  // The set of rights may be null; that counts as holding no right.
  const TVelSetOfIntegers* prawa = wykazy->Baza->GetUprawnienia();
  return prawa && prawa->Contains(prawo);
}

}  // namespace

// The two date sets belong to this object and are freed in the destructor; QKursy is created with
// this object as its owner instead.
TDmTRVWaluta::TDmTRVWaluta(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Waluta", "WalId"),
      DatyZmianSprzedazy(new TVelSetOfIntegers(100)),
      DatyZmianZakupu(new TVelSetOfIntegers(100)) {
  Query->GetFields()->Add("WalId", mftInteger);
  kod_ = Query->GetFields()->Add("Kod", mftString);
  nazwa_ = Query->GetFields()->Add("Nazwa", mftString);
  spread_ = Query->GetFields()->Add("Spread", mftExtended);
  kurs_ = Query->GetFields()->Add("Kurs", mftExtended);
  spreadZak_ = Query->GetFields()->Add("SpreadZak", mftExtended);
  kursZak_ = Query->GetFields()->Add("KursZak", mftExtended);
  znaczenie_ = Query->GetFields()->Add("Znaczenie", mftInteger);
  aktywny_ = Query->GetFields()->Add("Aktywny", mftInteger);

  QKursy = new TKMQuery(this);
  QKursy->SetName("QKursy");
  // Edits of the history stay in the data set. ZapiszHistorieKursow compares them with the stored
  // rows and writes the SQL itself.
  QKursy->SetCachedUpdates(true);
  QKursy->GetFields()->Add("WalId", mftInteger);
  QKursy->GetFields()->Add("Data", mftDateTime)->OnGetText = [this](TMField* s, AnsiString& t, bool d) {
    QKursyFieldsDataGetText(s, t, d);
  };
  for (const char* nazwa : {"KursZr", "Spread", "Kurs", "NrTabeli", "KursZakZr", "SpreadZak", "KursZak", "NrTabeliZak"}) {
    const std::string n = nazwa;
    const bool tekst = n.rfind("NrTabeli", 0) == 0;
    TMField* pole = QKursy->GetFields()->Add(nazwa, tekst ? mftString : mftExtended);
    if (n == "Spread" || n == "SpreadZak")
      pole->OnGetText = [this](TMField* s, AnsiString& t, bool d) { QKursyFieldsSpreadGetText(s, t, d); };
    else if (!tekst)
      pole->OnGetText = [this](TMField* s, AnsiString& t, bool d) { QKursyFieldsKursGetText(s, t, d); };
  }
}

TDmTRVWaluta::~TDmTRVWaluta() {
  delete DatyZmianSprzedazy;
  delete DatyZmianZakupu;
}

TFmTRVFormularzElementu* TDmTRVWaluta::UtworzFormularz() { return new TFmTRVFormularzWaluty(nullptr, this); }

// The marked days live outside the row's fields, so an edit of the history alone would go
// unnoticed without the two counts.
bool TDmTRVWaluta::CzyZmieniony() {
  return TDmTRVElement::CzyZmieniony() || DatyZmianSprzedazy->GetCount() > 0 || DatyZmianZakupu->GetCount() > 0;
}

// ---------------------------------------------------------------- the row

AnsiString TDmTRVWaluta::GetKod() { return Trim(kod_->GetAsString()); }
// The text is trimmed again after the cut, because cutting can leave a blank at the end.
void TDmTRVWaluta::SetKod(const AnsiString& kod) { kod_->SetAsString(Utnij(kod, 10)); }
AnsiString TDmTRVWaluta::GetNazwa() { return Trim(nazwa_->GetAsString()); }
void TDmTRVWaluta::SetNazwa(const AnsiString& nazwa) { nazwa_->SetAsString(Utnij(nazwa, 40)); }
// The home currency reads as rate 1 and spread 0 whatever its fields hold. The setters still store
// what they are given; KursySQL applies the fixed values on saving.
Extended TDmTRVWaluta::GetKurs() { return CzyDomyslna() ? 1 : KursZPola(kurs_); }
void TDmTRVWaluta::SetKurs(Extended kurs) { UstawKurs(kurs_, kurs); }
Extended TDmTRVWaluta::GetKursZak() { return CzyDomyslna() ? 1 : KursZPola(kursZak_); }
void TDmTRVWaluta::SetKursZak(Extended kurs) { UstawKurs(kursZak_, kurs); }
Extended TDmTRVWaluta::GetSpread() { return CzyDomyslna() ? 0 : SpreadZPola(spread_); }
void TDmTRVWaluta::SetSpread(Extended spread) { UstawSpread(spread_, spread); }
Extended TDmTRVWaluta::GetSpreadZak() { return CzyDomyslna() ? 0 : SpreadZPola(spreadZak_); }
void TDmTRVWaluta::SetSpreadZak(Extended spread) { UstawSpread(spreadZak_, spread); }

bool TDmTRVWaluta::Flaga(int bit) { return FlagaPola(znaczenie_, bit); }
void TDmTRVWaluta::UstawFlage(int bit, bool b) {
  // NULL starts from 0, and the other bits are kept. From 2, setting 16 gives 18; clearing 2 then
  // gives 16.
  const int slowo = znaczenie_->GetIsNull() ? 0 : znaczenie_->GetAsInteger();
  znaczenie_->SetAsInteger(b ? (slowo | bit) : (slowo & ~bit));
}

bool TDmTRVWaluta::CzyDomyslna() { return Flaga(kDomyslna); }
void TDmTRVWaluta::SetDomyslna(bool b) { UstawFlage(kDomyslna, b); }
bool TDmTRVWaluta::CzyReszta() { return Flaga(kReszta); }
void TDmTRVWaluta::SetReszta(bool b) { UstawFlage(kReszta, b); }
// The stored bit means "not for sale", so both the getter and the setter negate it. The purchase
// pair below does the same.
bool TDmTRVWaluta::CzyDlaSprzedazy() { return !Flaga(kBezSprzedazy); }
void TDmTRVWaluta::SetDlaSprzedazy(bool b) { UstawFlage(kBezSprzedazy, !b); }
bool TDmTRVWaluta::CzyDlaZakupu() { return !Flaga(kBezZakupu); }
void TDmTRVWaluta::SetDlaZakupu(bool b) { UstawFlage(kBezZakupu, !b); }
bool TDmTRVWaluta::CzyImportKursuSprzedazy() { return Flaga(kImportSprzedazy); }
void TDmTRVWaluta::SetImportKursuSprzedazy(bool b) { UstawFlage(kImportSprzedazy, b); }
bool TDmTRVWaluta::CzyImportKursuZakupu() { return Flaga(kImportZakupu); }
void TDmTRVWaluta::SetImportKursuZakupu(bool b) { UstawFlage(kImportZakupu, b); }
bool TDmTRVWaluta::CzyAktywny() { return aktywny_->GetAsInteger() != 0; }
void TDmTRVWaluta::SetAktywny(bool b) { aktywny_->SetAsInteger(b ? 1 : 0); }

// ---------------------------------------------------------------- history texts

void TDmTRVWaluta::QKursyFieldsDataGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString() : AnsiString(TdtTools::ToString(Sender->GetAsDateTime(), 1));
}

void TDmTRVWaluta::QKursyFieldsKursGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text = Sender->GetIsNull() ? AnsiString() : KursNaTekst(false, KursZPola(Sender));
  // Only the displayed text is converted for the user; the text fetched for editing stays as
  // KursNaTekst made it.
  if (DisplayText) Text = LiczbaDlaUzytkownika(Text);
}

void TDmTRVWaluta::QKursyFieldsSpreadGetText(TMField* Sender, AnsiString& Text, bool) {
  Text = Sender->GetIsNull() ? AnsiString() : SpreadNaTekst(2, SpreadZPola(Sender));
}

// ---------------------------------------------------------------- load

void TDmTRVWaluta::Wyczysc() {
  DatyZmianSprzedazy->Clear();
  DatyZmianZakupu->Clear();
  QKursy->Close();
}

void TDmTRVWaluta::Inicjuj(bool nowy, int id) {
  // Days marked for the previous currency must go before another one is loaded, or its save would
  // write them under the new WalId.
  DatyZmianSprzedazy->Clear();
  DatyZmianZakupu->Clear();
  QKursy->Close();
  Wykazy->Baza->PowiazQuery(QKursy);
  if (nowy) {
    SetKod("");
    SetNazwa("");
    SetKurs(1);
    // Starting from 0, the calls below leave Znaczenie at 2: sale and purchase allowed, no import,
    // not the home currency. KursZak is not set here; Dodaj fills it from the selling rate if it
    // is still NULL.
    znaczenie_->SetAsInteger(0);
    SetDomyslna(false);
    SetReszta(true);
    SetAktywny(true);
    // A currency without a WalId has no history to select. Both branches set this switch, since
    // the same object may load an existing currency after a new one.
    QKursy->SetOpenEmpty(true);
    QKursy->GetSQL()->SetText("");
  } else {
    QKursy->SetOpenEmpty(false);
    QKursy->GetSQL()->SetText("select * from KursWaluty" + AnsiString(kNL) + "where WalId = " + std::to_string(id) +
                              kNL + "order by WalId, Data");
  }
}

// ---------------------------------------------------------------- save

void TDmTRVWaluta::Sprawdz(int pomijanyWalId) {
  // Shared by Dodaj and Popraw. An update passes its own id to be skipped, otherwise it would find
  // itself as the duplicate; an insert passes -1.
  const AnsiString kod = GetKod();
  if (kod.empty()) throw ETRVWDError(2918);
  int walId = -1;
  bool aktywny = false;
  AnsiString kodZ, nazwaZ;
  // Deleted currencies block the code too, which is why the message gives the status of the one
  // found.
  if (ZnajdzWaluteOKodzie(Wykazy, walId, aktywny, pomijanyWalId, kod, kodZ, nazwaZ))
    throw ETRVWDError(2919, OpisWaluty(walId, aktywny, nazwaZ, kodZ));
  if (CzyDomyslna() && ZnajdzInnaWaluteDomyslna(Wykazy, walId, aktywny, pomijanyWalId, kodZ, nazwaZ))
    throw ETRVWDError(2920, OpisWaluty(walId, aktywny, nazwaZ, kodZ));
}

// Fills the values in the order Kurs, KursZak, Spread, SpreadZak. Dodaj's column list and Popraw's
// arrays pair with them by position, so a change of order must be made in all three.
void TDmTRVWaluta::KursySQL(AnsiString wartosci[4]) {
  if (CzyDomyslna()) {
    wartosci[0] = "1.0";
    wartosci[1] = "1.0";
    wartosci[2] = "0.0";
    wartosci[3] = "0.0";
    return;
  }
  TMField* pola[] = {kurs_, kursZak_, spread_, spreadZak_};
  for (int i = 0; i < 4; ++i) wartosci[i] = pola[i]->ToExtendedSQL(1, 10);
}

// The log text is code/selling rate/buying rate. The variant with a parameter lets Popraw name the
// stored code when an edited one is not being saved.
AnsiString TDmTRVWaluta::OpisZmiany() { return OpisZmiany(GetKod()); }

AnsiString TDmTRVWaluta::OpisZmiany(const AnsiString& kod) {
  // The point whatever the user's decimal separator.
  return kod + "/" + TxfTools::ToDBField(GetKurs(), 4, 4) + "/" + TxfTools::ToDBField(GetKursZak(), 4, 4);
}

int TDmTRVWaluta::Dodaj() {
  Sprawdz(-1);
  // A new currency without a buying rate buys at its selling rate.
  if (kursZak_->GetIsNull() && !kurs_->GetIsNull()) kursZak_->SetAsExtended(kurs_->GetAsExtended());
  AnsiString kursy[4];
  KursySQL(kursy);
  TTRVBazaDanych* baza = Wykazy->Baza;
  baza->ExecSQL("insert into Waluta (Kod, Nazwa, Kurs, KursZak, Spread, SpreadZak, Znaczenie, Aktywny)" +
                AnsiString(kNL) + "values (" + kod_->ToStringSQL(-1) + ", " + nazwa_->ToStringSQL(-1) + ", " + kursy[0] +
                ", " + kursy[1] + ", " + kursy[2] + ", " + kursy[3] + ", " + znaczenie_->ToIntegerSQL() + ", " +
                aktywny_->ToIntegerSQL() + ")");
  // The id is taken straight after the insert, because the history rows and the log entries below
  // refer to it.
  const int id = baza->PobierzAutoId();
  if (QKursy->GetActive()) ZapiszHistorieKursow(id, true);
  baza->RejestrujZmiane(185, OpisZmiany(), kTabelaWalut, id, -1, "");
  // A currency that is saved inactive from the start gets the deactivation entry as well as the
  // one for adding.
  if (!CzyAktywny()) baza->RejestrujZmiane(186, "", kTabelaWalut, id, -1, "");
  return id;
}

bool TDmTRVWaluta::ZmianyPozaRekordem() {
  if (DatyZmianSprzedazy->GetCount() > 0 || DatyZmianZakupu->GetCount() > 0) return true;
  // The home currency shows its fixed rates: a stored other one is written.
  if (!CzyDomyslna()) return false;
  // The first two fields are compared with 1 and the last two with 0. A stored Kurs of 1.05
  // differs by 0.05 and forces a save; NULL does not.
  TMField* pola[] = {kurs_, kursZak_, spread_, spreadZak_};
  for (int i = 0; i < 4; ++i)
    if (!pola[i]->GetIsNull() && TxfTools::Round(pola[i]->GetAsExtended() - (i < 2 ? 1 : 0), 10) != 0) return true;
  return false;
}

void TDmTRVWaluta::Popraw(int id) {
  TTRVBazaDanych* baza = Wykazy->Baza;
  // These start values serve only when the row can't be read below.
  bool byl = CzyAktywny();
  const bool prawo = CzyPrawoEdycjiWalut(Wykazy);
  AnsiString kodZapisany = GetKod();
  {
    // Read before the update: the fields already hold the edited values, while the log needs the
    // stored flag and code.
    auto q = OtworzZapytanie(baza, "select Aktywny, Kod from Waluta where WalId = " + std::to_string(id));
    if (!q->GetIsEmpty()) {
      byl = q->GetField(0)->GetAsInteger() != 0;
      kodZapisany = q->GetField(1)->GetAsString();
    }
  }
  // Without right 1 only the rates are written: the code, the name and the
  // flags are neither checked nor named in the log.
  if (prawo)
    Sprawdz(id);
  else if (kursZak_->GetIsNull() && !kurs_->GetIsNull())
    kursZak_->SetAsExtended(kurs_->GetAsExtended());
  AnsiString kursy[4];
  KursySQL(kursy);
  std::vector<AnsiString> przypisania;
  if (prawo) {
    przypisania.push_back(" Kod = " + kod_->ToStringSQL(-1));
    przypisania.push_back(" Nazwa = " + nazwa_->ToStringSQL(-1));
    przypisania.push_back(" Znaczenie = " + znaczenie_->ToIntegerSQL());
    przypisania.push_back(" Aktywny = " + aktywny_->ToIntegerSQL());
  }
  // A rate column the save leaves unchanged stays as stored, NULL included;
  // the home currency's fixed rates replace only other stored values.
  TMField* pola[] = {kurs_, kursZak_, spread_, spreadZak_};
  // Same order as pola and kursy, which the loop uses with the same index.
  static const char* const nazwy[] = {" Kurs = ", " KursZak = ", " Spread = ", " SpreadZak = "};
  // An ordinary currency's rate is written when it became NULL, stopped being NULL, or differs
  // after rounding to 10 decimals. Going from 4.25 to 4.25 writes nothing; from NULL to 4.25
  // writes the column.
  for (int i = 0; i < 4; ++i) {
    TMField* p = pola[i];
    bool pisz;
    if (CzyDomyslna())
      pisz = !p->GetIsNull() && TxfTools::Round(p->GetAsExtended() - (i < 2 ? 1 : 0), 10) != 0;
    else
      pisz = p->GetIsNull() != p->GetWasNull() ||
             (!p->GetIsNull() && TxfTools::Round(p->GetAsExtended() - p->GetPreviousExtended(), 10) != 0);
    if (pisz) przypisania.push_back(nazwy[i] + kursy[i]);
  }
  // The list can be empty, for instance when a user without right 1 changed only the history. The
  // update is then skipped, but the history and log entry 188 are still written.
  if (!przypisania.empty()) {
    AnsiString sql = AnsiString("update Waluta set") + kNL;
    for (size_t i = 0; i < przypisania.size(); ++i)
      sql += przypisania[i] + (i + 1 < przypisania.size() ? "," : "") + kNL;
    sql += "where WalId = " + std::to_string(id);
    baza->ExecSQL(sql);
  }
  if (QKursy->GetActive()) ZapiszHistorieKursow(id, false);
  baza->RejestrujZmiane(188, prawo ? OpisZmiany() : OpisZmiany(kodZapisany), kTabelaWalut, id, -1, "");
  // Without right 1 the stored flag stays, so nothing changes there.
  const bool jest = prawo ? CzyAktywny() : byl;
  if (byl && !jest)
    baza->RejestrujZmiane(186, "", kTabelaWalut, id, -1, "");
  else if (!byl && jest)
    baza->RejestrujZmiane(187, "", kTabelaWalut, id, -1, "");
}

// Marks by day number, dropping the time: 45000.75 marks day 45000. A day left unmarked is not
// written by ZapiszHistorieKursow, even if its row was edited.
void TDmTRVWaluta::DodajDateZmianyKursu(bool sprzedaz, TDateTime data) {
  (sprzedaz ? DatyZmianSprzedazy : DatyZmianZakupu)->Add(Dzien(data));
}

void TDmTRVWaluta::ZapiszHistorieKursow(int walId, bool nowa) {
  // Without an open history there are no rows to compare with, and marked days would look like
  // removed ones.
  if (walId < 0 || !QKursy->GetActive()) return;
  // The changed days in index order, each with its row of the history (-1: none).
  std::vector<int> dni;
  std::vector<int> wiersze;
  // A day marked for both sale and purchase is entered once, so its single row gets one statement
  // covering both sides.
  const auto dodaj = [&](int dzien) {
    for (int d : dni)
      if (d == dzien) return;
    dni.push_back(dzien);
    wiersze.push_back(-1);
  };
  for (int i = 0; i < DatyZmianSprzedazy->GetCount(); ++i) dodaj(DatyZmianSprzedazy->GetValues(i));
  for (int i = 0; i < DatyZmianZakupu->GetCount(); ++i) dodaj(DatyZmianZakupu->GetValues(i));
  TMField* data = QKursy->FieldByName("Data");
  // The search moves the data set's position. The catch is there to close the scroll update before
  // the exception goes on.
  QKursy->BeginScrollUpdate();
  try {
    for (int r = 0; r < QKursy->GetCount(); ++r) {
      QKursy->SetPosition(r);
      if (data->GetIsNull()) continue;
      const int dzien = Dzien(data->GetAsDateTime());
      // If several rows carry the same day, the last one is taken.
      for (size_t k = 0; k < dni.size(); ++k)
        if (dni[k] == dzien) wiersze[k] = r;
    }
  } catch (...) {
    QKursy->EndScrollUpdate();
    throw;
  }
  QKursy->EndScrollUpdate();

  TTRVBazaDanych* baza = Wykazy->Baza;
  const AnsiString id = std::to_string(walId);
  // Row 0 is the sale side, row 1 the purchase side. The fourth column is text, which is why
  // wartosci converts it separately.
  const char* const strona[2][4] = {{"KursZr", "Spread", "Kurs", "NrTabeli"},
                                    {"KursZakZr", "SpreadZak", "KursZak", "NrTabeliZak"}};
  // The four values of a side of the current history row.
  const auto wartosci = [&](int s) {
    // Reads the current row, so QKursy must already stand on the day's row.
    AnsiString w[4];
    for (int i = 0; i < 3; ++i) w[i] = QKursy->FieldByName(strona[s][i])->ToExtendedSQL(1, 10);
    w[3] = QKursy->FieldByName(strona[s][3])->ToStringSQL(-1);
    return std::vector<AnsiString>(w, w + 4);
  };
  for (size_t k = 0; k < dni.size(); ++k) {
    const int dzien = dni[k];
    // These tell which sides the user changed; the unmarked side's stored values are not touched
    // by the update below.
    const bool sp = DatyZmianSprzedazy->Contains(dzien);
    const bool zk = DatyZmianZakupu->Contains(dzien);
    const AnsiString warunek = "where WalId = " + id + " and Data = " + DataSQL(dzien);
    bool zapisany = false, zapisanySp = false, zapisanyZk = false;
    // What is stored is asked of the database, not of the data set, which holds the edits. A side
    // counts as present when its Kurs or KursZak is not NULL; the other columns don't matter.
    if (!nowa) {
      auto q = OtworzZapytanie(baza, "select * from KursWaluty" + AnsiString(kNL) + warunek);
      zapisany = !q->GetIsEmpty();
      if (zapisany) {
        zapisanySp = !q->FieldByName("Kurs")->GetIsNull();
        zapisanyZk = !q->FieldByName("KursZak")->GetIsNull();
      }
    }
    const bool wiersz = wiersze[k] >= 0;
    bool jestSp = false, jestZk = false;
    if (wiersz) {
      QKursy->SetPosition(wiersze[k]);
      jestSp = !QKursy->FieldByName("Kurs")->GetIsNull();
      jestZk = !QKursy->FieldByName("KursZak")->GetIsNull();
    }
    // Nothing stored for the day yet: insert the changed sides that have a rate, and skip the day
    // when neither has one.
    if (wiersz && (nowa || !zapisany)) {
      const bool zSp = sp && jestSp;
      const bool zZk = zk && jestZk;
      if (!zSp && !zZk) continue;
      AnsiString sql = "insert into KursWaluty (WalId, Data, KursZr, Spread, Kurs, NrTabeli, KursZakZr, SpreadZak, "
                       "KursZak, NrTabeliZak)" +
                       AnsiString(kNL) + "values (" + id + ", " + DataSQL(dzien);
      // Each side adds four values in the order of the column list, so a side left out must still
      // add four nulls.
      for (int s = 0; s < 2; ++s) {
        if (s == 0 ? zSp : zZk)
          for (const AnsiString& w : wartosci(s)) sql += ", " + w;
        else
          sql += ", null, null, null, null";
      }
      baza->ExecSQL(sql + ")");
    } else if (wiersz) {
      // The row stays while one side still has a rate: an unmarked side by what is stored, a
      // marked one by what was edited. If the sale rate is cleared and a purchase rate is stored,
      // the sale columns become NULL; without a purchase rate the row is deleted.
      const bool zostaje = (!sp && zapisanySp) || (!zk && zapisanyZk) || (sp && jestSp) || (zk && jestZk);
      if (!zostaje) {
        baza->ExecSQL("delete from KursWaluty" + AnsiString(kNL) + warunek);
      } else if (sp || zk) {
        std::vector<AnsiString> przypisania;
        for (int s = 0; s < 2; ++s) {
          if (!(s == 0 ? sp : zk)) continue;
          const std::vector<AnsiString> w = wartosci(s);
          for (int i = 0; i < 4; ++i) przypisania.push_back(AnsiString(" ") + strona[s][i] + " = " + w[i]);
        }
        AnsiString sql = AnsiString("update KursWaluty set") + kNL;
        for (size_t i = 0; i < przypisania.size(); ++i)
          sql += przypisania[i] + (i + 1 < przypisania.size() ? "," : "") + kNL;
        baza->ExecSQL(sql + warunek);
      }
    } else if (zapisany) {
      // The day's row is gone from the data set. The stored row is deleted unless an unmarked side
      // holds a rate in it.
      if (!((!sp && zapisanySp) || (!zk && zapisanyZk))) baza->ExecSQL("delete from KursWaluty" + AnsiString(kNL) + warunek);
    }
  }
}

// ---------------------------------------------------------------- free functions

bool ZnaczenieDomyslna(TMField* pole) { return FlagaPola(pole, kDomyslna); }
bool ZnaczenieReszta(TMField* pole) { return FlagaPola(pole, kReszta); }
// Negated like the element's getter, so a NULL field means the currency may be sold.
bool ZnaczenieDlaSprzedazy(TMField* pole) { return !FlagaPola(pole, kBezSprzedazy); }
bool ZnaczenieDlaZakupu(TMField* pole) { return !FlagaPola(pole, kBezZakupu); }
bool ZnaczenieImportKursuSprzedazy(TMField* pole) { return FlagaPola(pole, kImportSprzedazy); }
bool ZnaczenieImportKursuZakupu(TMField* pole) { return FlagaPola(pole, kImportZakupu); }

bool ZnajdzWaluteOKodzie(TDmTRVWDWykazy* wykazy, int& walId, bool& aktywny, int pomijanyWalId, const AnsiString& kod,
                         AnsiString& kodZnaleziony, AnsiString& nazwaZnaleziona) {
  return ZnajdzWalute(wykazy, "Kod", walId, aktywny, pomijanyWalId, kod, kodZnaleziony, nazwaZnaleziona);
}

bool ZnajdzWaluteONazwie(TDmTRVWDWykazy* wykazy, int& walId, bool& aktywny, int pomijanyWalId,
                         const AnsiString& nazwa, AnsiString& kodZnaleziony, AnsiString& nazwaZnaleziona) {
  return ZnajdzWalute(wykazy, "Nazwa", walId, aktywny, pomijanyWalId, nazwa, kodZnaleziony, nazwaZnaleziona);
}

bool ZnajdzInnaWaluteDomyslna(TDmTRVWDWykazy* wykazy, int& walId, bool& aktywny, int pomijanyWalId, AnsiString& kod,
                              AnsiString& nazwa) {
  walId = -1;
  aktywny = false;
  kod.clear();
  nazwa.clear();
  AnsiString sql = AnsiString("select WalId, Kod, Nazwa, Aktywny, Znaczenie from Waluta") + kNL;
  if (pomijanyWalId >= 0) sql += "where WalId <> " + std::to_string(pomijanyWalId) + kNL;
  sql += "order by WalId";
  auto q = OtworzZapytanie(wykazy->Baza, sql);
  // The bit is tested here, not in the SQL. The loop runs to the end, so with several home
  // currencies the highest WalId is returned; inactive ones count too.
  for (q->First(); !q->GetEof(); q->Next()) {
    if (!ZnaczenieDomyslna(q->FieldByName("Znaczenie"))) continue;
    walId = q->FieldByName("WalId")->GetAsInteger();
    kod = Trim(q->FieldByName("Kod")->GetAsString());
    nazwa = Trim(q->FieldByName("Nazwa")->GetAsString());
    aktywny = q->FieldByName("Aktywny")->GetAsInteger() != 0;
  }
  return walId >= 0;
}

// Gives for example "Euro" (id: 3, status: aktywna, kod: EUR), used as the detail of errors 2919
// and 2920.
AnsiString OpisWaluty(int walId, bool aktywny, const AnsiString& nazwa, const AnsiString& kod) {
  return "\"" + nazwa + "\" (id: " + std::to_string(walId) + ", status: " + (aktywny ? "aktywna" : "usunięta") +
         ", kod: " + kod + ")";
}

// Only the flag is cleared: the row and its rate history stay, so PrzywrocWalute can bring the
// currency back. Log codes 186 and 187 are the ones Popraw uses when an edit switches the flag.
void UsunWalute(TTRVBazaDanych* baza, int walId) { UstawAktywnosc(baza, walId, 0, 186); }

void PrzywrocWalute(TTRVBazaDanych* baza, int walId) { UstawAktywnosc(baza, walId, 1, 187); }

// In Popraw this right decides whether the code, name and flags are written, or just the rates.
bool CzyPrawoEdycjiWalut(TDmTRVWDWykazy* wykazy) { return Prawo(wykazy, kPrawoWalut); }

bool CzyPrawoEdycjiKursow(TDmTRVWDWykazy* wykazy) { return Prawo(wykazy, kPrawoKursow); }

namespace {

// A receipt's currency amounts as the receipt element sees them.
class TKwotyWalutParagonu : public TTRVKwotyWalutParagonu {
public:
  explicit TKwotyWalutParagonu(TDmTRVWDWykazy* wykazy) : waluty_(MakeDataModule<TDmTRVParWaluty>(nullptr, wykazy)) {}
  void Wczytaj(int parId) override { waluty_->Wczytaj(parId); }
  void Zapisz(int parId) override { waluty_->Zapisz(parId); }
  bool CzyZmienione() override { return waluty_->QWaluty->GetUpdatesPending(); }
  void PoZapisaniu() override {
    // Once the receipt is saved, the cached edits are accepted, so they stop counting as pending
    // in CzyZmienione. A data set that was not opened has nothing to accept.
    if (waluty_->QWaluty->GetActive()) waluty_->QWaluty->CommitUpdates();
  }

private:
  TDataModulePtr<TDmTRVParWaluty> waluty_;
};

}  // namespace

void ZainstalujKwotyWalutParagonu() {
  // The factory makes a separate object per call and passes its ownership to the caller, so
  // receipts don't share currency amounts.
  UstawKwotyWalutParagonu([](TDmTRVWDWykazy* wykazy) -> std::unique_ptr<TTRVKwotyWalutParagonu> {
    return std::make_unique<TKwotyWalutParagonu>(wykazy);
  });
}
