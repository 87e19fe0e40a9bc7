#include "devices/Dtrvpar.h"

#include "context/Dwykazy.h"
#include "framework/Dtrvelem.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Tdttools.h"
#include "trvdb/Trvbaza.h"

#include <utility>

namespace {

const char* const CRLF = "\r\n";

const char* const KolumnyKwot[12] = {"Brutto", "OpakZwr", "OpakWyd",   "Rabat",   "Gotowka", "Bony",
                                      "Czek",   "Karta",   "InneFPlat", "Przelew", "DodFPlat", "Waluty"};

// The columns of the insert and the update, in their order.
const char* const Kolumny[21] = {"KasaId", "DataCzas", "TypPar", "Zmiana",  "Kasjer", "CechyPar", "KodKarty",
                                 "Aktywny", "IloscPoz", "Brutto", "OpakZwr", "OpakWyd", "Rabat",   "Gotowka",
                                 "Bony",   "Czek",     "Karta",  "InneFPlat", "Przelew", "DodFPlat", "Waluty"};

TTRVZaczep<TTRVTworcaKwotWalut> TworcaKwotWalut;

// Types that carry only the count of their lines.
bool BezPozycji(int typ) { return typ == 1 || (typ >= 4 && typ <= 7); }

AnsiString Numer(int n) {
  AnsiString tekst = IntToStr(n);
  while (tekst.size() < 9) tekst = "0" + tekst;
  return tekst;
}

}  // namespace

TTRVTworcaKwotWalut UstawKwotyWalutParagonu(TTRVTworcaKwotWalut tworca) {
  return TworcaKwotWalut.Ustaw(std::move(tworca));
}

// ---------------------------------------------------------------- lines

TDmTRVPozycjePar::TDmTRVPozycjePar(TComponent* owner, TDmTRVParagon* paragon)
    : TDmTRVWDBase(owner), Paragon(paragon) {
  QLinie = new TKMQuery(this);
  QLinie->SetName("QLinie");
  QLinie->SetCachedUpdates(true);
  for (const char* nazwa : {"ParId", "Kolejnosc", "TowId", "TypPozPar", "Stawka"})
    QLinie->GetFields()->Add(nazwa, mftInteger);
  for (const char* nazwa : {"Ilosc", "RabatKwot", "WartoscBrutto"}) QLinie->GetFields()->Add(nazwa, mftExtended);
  OtworzPuste();
}

TDmTRVWDWykazy* TDmTRVPozycjePar::GetWykazy() { return Paragon->Wykazy; }

void TDmTRVPozycjePar::ZapomnijPola() {
  fTowId_ = fTypPozPar_ = fStawka_ = fIlosc_ = fRabatKwot_ = fWartoscBrutto_ = nullptr;
}

TMField* TDmTRVPozycjePar::Pole(TMField*& pole, const char* nazwa) {
  if (!pole) pole = QLinie->FieldByName(nazwa);
  return pole;
}

void TDmTRVPozycjePar::OtworzPuste() {
  ZapomnijPola();
  QLinie->Close();
  GetWykazy()->Baza->PowiazQuery(QLinie);
  QLinie->SetOpenEmpty(true);
  QLinie->Open();
  odczytane_.Wyczysc();
}

void TDmTRVPozycjePar::Wczytaj() {
  ZapomnijPola();
  QLinie->Close();
  GetWykazy()->Baza->PowiazQuery(QLinie);
  QLinie->GetSQL()->SetText("select * from PozPar" + AnsiString(CRLF) + "where ParId = " +
                            IntToStr(Paragon->GetId()) + CRLF + "order by Kolejnosc");
  QLinie->SetOpenEmpty(Paragon->CzyNowy());
  QLinie->Open();
  odczytane_.Przyjmij(Wiersze(true));
}

int TDmTRVPozycjePar::GetLiczbaPozycji() { return QLinie->GetCount(); }

void TDmTRVPozycjePar::UstawPozycje(int n) {
  if (n < 0 || n >= GetLiczbaPozycji()) throw ETRVWDError(2025, IntToStr(n));
  QLinie->SetPosition(n);
}

int TDmTRVPozycjePar::GetTowId() {
  TMField* p = Pole(fTowId_, "TowId");
  return p->GetIsNull() ? -1 : p->GetAsInteger();
}

int TDmTRVPozycjePar::GetTypPozPar() {
  const int typ = Pole(fTypPozPar_, "TypPozPar")->GetAsInteger();
  return typ >= 0 && typ <= 3 ? typ : 0;
}

int TDmTRVPozycjePar::GetStawka() { return StawkaVatZPola(Pole(fStawka_, "Stawka")); }
Extended TDmTRVPozycjePar::GetIlosc() { return IloscZPola(Pole(fIlosc_, "Ilosc"), true); }
Extended TDmTRVPozycjePar::GetRabatKwot() { return KwotaZPola(Pole(fRabatKwot_, "RabatKwot")); }
Extended TDmTRVPozycjePar::GetWartoscBrutto() { return KwotaZPola(Pole(fWartoscBrutto_, "WartoscBrutto")); }

bool TDmTRVPozycjePar::CzyZmienione() { return QLinie->GetUpdatesPending(); }

TTRVWierszePodzbioru TDmTRVPozycjePar::Wiersze(bool odczytane) {
  TTRVWierszePodzbioru wiersze;
  const int biezaca = QLinie->GetCount() > 0 ? QLinie->GetPosition() : -1;
  for (int i = 0; i < GetLiczbaPozycji(); ++i) {
    UstawPozycje(i);
    TMField* kolejnosc = odczytane ? QLinie->FindField("Kolejnosc") : nullptr;
    const AnsiString nr = IntToStr(kolejnosc && !kolejnosc->GetIsNull() ? kolejnosc->GetAsInteger() : i + 1);
    DodajWierszPodzbioru(wiersze, "Kolejnosc = " + nr,
                         nr + ", " + Pole(fTowId_, "TowId")->ToIntegerSQL() + ", " +
                             Pole(fTypPozPar_, "TypPozPar")->ToIntegerSQL() + ", " +
                             Pole(fStawka_, "Stawka")->ToIntegerSQL() + ", " + Pole(fIlosc_, "Ilosc")->ToExtendedSQL(0, 3) +
                             ", " + Pole(fRabatKwot_, "RabatKwot")->ToExtendedSQL(0, 4) + ", " +
                             Pole(fWartoscBrutto_, "WartoscBrutto")->ToExtendedSQL(0, 4));
  }
  if (biezaca >= 0 && biezaca < GetLiczbaPozycji()) UstawPozycje(biezaca);
  return wiersze;
}

void TDmTRVPozycjePar::Zapisz(int parId) {
  odczytane_.Zapisz(GetWykazy()->Baza, parId, Wiersze(false), Paragon->CzyNowy());
}

void TDmTRVPozycjePar::PrzyjmijZapisane() {
  odczytane_.PrzyjmijZapisane();
  QLinie->CommitUpdates();
}

// ---------------------------------------------------------------- receipt

TDmTRVParagon::TDmTRVParagon(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVElementTabeli(owner, wykazy, "Paragon", "ParId") {
  Query->GetFields()->Add("ParId", mftInteger);
  fKasaId_ = Query->GetFields()->Add("KasaId", mftInteger);
  fDataCzas_ = Query->GetFields()->Add("DataCzas", mftDateTime);
  fTypPar_ = Query->GetFields()->Add("TypPar", mftInteger);
  Query->GetFields()->Add("Zmiana", mftDateTime);
  fKasjer_ = Query->GetFields()->Add("Kasjer", mftString);
  fCechyPar_ = Query->GetFields()->Add("CechyPar", mftString);
  fKodKarty_ = Query->GetFields()->Add("KodKarty", mftString);
  fAktywny_ = Query->GetFields()->Add("Aktywny", mftInteger);
  fIloscPoz_ = Query->GetFields()->Add("IloscPoz", mftInteger);
  for (int i = 0; i < 12; ++i) fKwoty_[i] = Query->GetFields()->Add(KolumnyKwot[i], mftExtended);
}

TDmTRVParagon::~TDmTRVParagon() { Wyczysc(); }

void TDmTRVParagon::Wyczysc() {
  kwotyWalut_.reset();
  delete Pozycje;
  Pozycje = nullptr;
}

bool TDmTRVParagon::CzyZmieniony() {
  if (Pozycje && Pozycje->CzyZmienione()) return true;
  return TDmTRVElement::CzyZmieniony();
}

void TDmTRVParagon::Inicjuj(bool nowy, int) {
  Wyczysc();
  if (!nowy) return;
  fTypPar_->SetAsInteger(0);
  fKasjer_->SetAsString("");
  fCechyPar_->SetAsString("");
  fKodKarty_->SetAsString("");
  fAktywny_->SetAsInteger(1);
  fIloscPoz_->SetAsInteger(0);
  for (TMField* p : fKwoty_) UstawKwote(p, 0);
}

TDmTRVPozycjePar* TDmTRVParagon::GetPozycje() {
  if (BezPozycji(GetTypPar())) return nullptr;
  if (!Pozycje) {
    Pozycje = new TDmTRVPozycjePar(nullptr, this);
    if (!CzyNowy()) Pozycje->Wczytaj();
  }
  return Pozycje;
}

TTRVKwotyWalutParagonu* TDmTRVParagon::GetKwotyWalut() {
  if (!kwotyWalut_ && TworcaKwotWalut()) {
    kwotyWalut_ = TworcaKwotWalut()(Wykazy);
    if (kwotyWalut_ && !CzyNowy()) kwotyWalut_->Wczytaj(GetId());
  }
  return kwotyWalut_.get();
}

TDateTime TDmTRVParagon::GetDataCzas() { return fDataCzas_->GetIsNull() ? Now() : fDataCzas_->GetAsDateTime(); }
void TDmTRVParagon::SetDataCzas(TDateTime data) { fDataCzas_->SetAsDateTime(data); }
int TDmTRVParagon::GetKasaId() { return fKasaId_->GetIsNull() ? -1 : fKasaId_->GetAsInteger(); }
void TDmTRVParagon::SetKasaId(int id) { fKasaId_->SetAsInteger(id); }

std::uint8_t TDmTRVParagon::GetTypPar() {
  const int typ = fTypPar_->GetAsInteger();
  return static_cast<std::uint8_t>(typ >= 0 && typ <= 13 ? typ : 0);
}

void TDmTRVParagon::SetTypPar(std::uint8_t typ) { fTypPar_->SetAsInteger(typ); }
void TDmTRVParagon::SetKasjer(const AnsiString& tekst) { fKasjer_->SetAsString(Trim(tekst)); }
AnsiString TDmTRVParagon::GetCechyPar() { return fCechyPar_->GetAsString(); }
void TDmTRVParagon::SetCechyPar(const AnsiString& tekst) { fCechyPar_->SetAsString(Trim(tekst)); }
AnsiString TDmTRVParagon::GetKodKarty() { return fKodKarty_->GetAsString(); }
void TDmTRVParagon::SetKodKarty(const AnsiString& tekst) { fKodKarty_->SetAsString(Trim(tekst)); }
void TDmTRVParagon::SetAktywny(bool b) { fAktywny_->SetAsInteger(b ? 1 : 0); }

int TDmTRVParagon::GetIloscPoz() {
  const int typ = GetTypPar();
  if (BezPozycji(typ)) return fIloscPoz_->GetAsInteger();
  if (typ == 8 || typ == 9) return Pozycje ? Pozycje->GetLiczbaPozycji() : fIloscPoz_->GetAsInteger();
  return GetPozycje()->GetLiczbaPozycji();
}

void TDmTRVParagon::SetIloscPoz(int n) {
  fIloscPoz_->SetAsInteger(n < 0 ? 0 : n);
  const int typ = GetTypPar();
  if (BezPozycji(typ) || typ == 8 || typ == 9) {
    delete Pozycje;
    Pozycje = nullptr;
  }
}

void TDmTRVParagon::SetBrutto(Extended x) { UstawKwote(fKwoty_[0], x); }
void TDmTRVParagon::SetOpakZwr(Extended x) { UstawKwote(fKwoty_[1], x); }
void TDmTRVParagon::SetOpakWyd(Extended x) { UstawKwote(fKwoty_[2], x); }
void TDmTRVParagon::SetRabat(Extended x) { UstawKwote(fKwoty_[3], x); }
void TDmTRVParagon::SetGotowka(Extended x) { UstawKwote(fKwoty_[4], x); }
void TDmTRVParagon::SetBony(Extended x) { UstawKwote(fKwoty_[5], x); }
void TDmTRVParagon::SetCzek(Extended x) { UstawKwote(fKwoty_[6], x); }
void TDmTRVParagon::SetKarta(Extended x) { UstawKwote(fKwoty_[7], x); }
void TDmTRVParagon::SetInneFPlat(Extended x) { UstawKwote(fKwoty_[8], x); }
void TDmTRVParagon::SetPrzelew(Extended x) { UstawKwote(fKwoty_[9], x); }
void TDmTRVParagon::SetDodFPlat(Extended x) { UstawKwote(fKwoty_[10], x); }
void TDmTRVParagon::SetWaluty(Extended x) { UstawKwote(fKwoty_[11], x); }

AnsiString TDmTRVParagon::Wartosc(int kolumna) {
  switch (kolumna) {
    case 0:
      return fKasaId_->ToIntegerSQL();
    case 1:
      return fDataCzas_->ToDateTimeSQL();
    case 2:
      return fTypPar_->ToIntegerSQL();
    case 3:
      return "getdate()";
    case 4:
      return fKasjer_->ToStringSQL();
    case 5:
      return fCechyPar_->ToStringSQL();
    case 6:
      return fKodKarty_->ToStringSQL();
    case 7:
      return fAktywny_->ToIntegerSQL();
    case 8:
      return IntToStr(GetIloscPoz());
    default:
      return fKwoty_[kolumna - 9]->ToExtendedSQL(0, 4);
  }
}

void TDmTRVParagon::ZapiszSzczegoly(int id) {
  if (kwotyWalut_) kwotyWalut_->Zapisz(id);
  if (Pozycje) Pozycje->Zapisz(id);
}

void TDmTRVParagon::PoZapisaniu() {
  TDmTRVElementTabeli::PoZapisaniu();
  if (kwotyWalut_) kwotyWalut_->PoZapisaniu();
  if (Pozycje) Pozycje->PrzyjmijZapisane();
}

int TDmTRVParagon::Dodaj() {
  AnsiString kolumny, wartosci;
  for (int i = 0; i < 21; ++i) {
    kolumny += AnsiString(i ? ", " : "") + Kolumny[i];
    wartosci += (i ? ", " : "") + Wartosc(i);
  }
  Wykazy->Baza->ExecSQL("insert into Paragon (" + kolumny + ")" + CRLF + "values (" + wartosci + ")");
  const int id = Wykazy->Baza->PobierzAutoId();
  ZapiszSzczegoly(id);
  return id;
}

bool TDmTRVParagon::ZmianyPozaRekordem() {
  return (Pozycje && Pozycje->CzyZmienione()) || (kwotyWalut_ && kwotyWalut_->CzyZmienione());
}

void TDmTRVParagon::Popraw(int id) {
  // A column left as read keeps its stored value (a time to the
  // millisecond too); the change stamp and the count of the lines are set
  // by every write.
  AnsiString sql = "update Paragon set";
  bool pierwsza = true;
  for (int i = 0; i < 21; ++i) {
    const TMField* pole = i == 3 || i == 8 ? nullptr : Query->FindField(Kolumny[i]);
    if (pole && pole->GetValue() == pole->GetPreviousValue()) continue;
    sql += AnsiString(pierwsza ? "" : ",") + CRLF + "  " + Kolumny[i] + " = " + Wartosc(i);
    pierwsza = false;
  }
  Wykazy->Baza->ExecSQL(sql + CRLF + "where ParId = " + IntToStr(id));
  ZapiszSzczegoly(id);
}

// ---------------------------------------------------------------- search

int ZnajdzParagonKasy(TDmTRVWDWykazy* wykazy, int kasaId, int nrT, int nrP, int nrZ, TDateTime dzien) {
  if (nrT < 0 && nrP < 0 && nrZ < 0) return -1;
  const TDateTime poczatek = TdtTools::Date(dzien);
  AnsiString sql = "select ParId from Paragon" + AnsiString(CRLF) + "where KasaId = " + IntToStr(kasaId) + CRLF +
                   "and   Aktywny <> 0" + CRLF + "and   DataCzas >= " + TdtTools::ToDBField(poczatek, 10) + CRLF +
                   "and   DataCzas < " + TdtTools::ToDBField(poczatek + 1, 10) + CRLF + "and   TypPar in (0, 3)" +
                   CRLF;
  const std::pair<const char*, int> numery[] = {{"T:", nrT}, {"Z:", nrZ}, {"P:", nrP}};
  for (const auto& [znacznik, nr] : numery)
    if (nr >= 0) sql += "and   CechyPar like '%" + AnsiString(znacznik) + Numer(nr) + "%'" + CRLF;
  sql += "order by DataCzas";
  auto q = OtworzZapytaniePrzewijane(wykazy->Baza, sql);
  if (q->GetIsEmpty()) return -1;
  q->First();
  return q->GetField(0)->GetAsInteger();
}
