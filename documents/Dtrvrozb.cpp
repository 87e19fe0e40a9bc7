#include "documents/Dtrvrozb.h"

#include "context/Dwykazy.h"
#include "documents/Dtrvwier.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "trvdb/Trvbaza.h"

#include <charconv>
#include <cstdio>
#include <vector>

TDmTRVRozbicieDok::TDmTRVRozbicieDok(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  QSumy = NoweZapytanieWierszy(this, "QSumy");
  stawka_ = QSumy->GetFields()->Add("Stawka", mftInteger);
  netto_ = QSumy->GetFields()->Add("Netto", mftExtended);
  podatek_ = QSumy->GetFields()->Add("Podatek", mftExtended);
  nettoDet_ = QSumy->GetFields()->Add("NettoDet", mftExtended);
  podatekDet_ = QSumy->GetFields()->Add("PodatekDet", mftExtended);
  Wyczysc();
}

TDmTRVRozbicieDok::~TDmTRVRozbicieDok() { QSumy->Close(); }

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
void TDmTRVRozbicieDok::SetNetto(int i, Extended x) { UstawKwote(Na(i, netto_), TxfTools::Round(x, 4)); }
void TDmTRVRozbicieDok::SetPodatek(int i, Extended x) { UstawKwote(Na(i, podatek_), TxfTools::Round(x, 4)); }
void TDmTRVRozbicieDok::SetNettoDet(int i, Extended x) { UstawKwote(Na(i, nettoDet_), TxfTools::Round(x, 2)); }
void TDmTRVRozbicieDok::SetPodatekDet(int i, Extended x) { UstawKwote(Na(i, podatekDet_), TxfTools::Round(x, 2)); }

void TDmTRVRozbicieDok::Wyczysc() { OtworzPusteWiersze(QSumy, Wykazy->Baza); }

void TDmTRVRozbicieDok::Otworz(const AnsiString& sql) { OtworzWiersze(QSumy, Wykazy->Baza, sql); }

void TDmTRVRozbicieDok::Wczytaj(int dokId) {
  Otworz(SQLWierszy("RozbicieDok", "DokId", dokId, "Stawka desc"));
  zapisaneDokId_ = dokId;
  zapisane_ = ZapisaneWiersze();
}

std::string TDmTRVRozbicieDok::ZapisaneWiersze() {
  std::string w;
  for (int i = 0; i < GetIlosc(); ++i) {
    QSumy->SetPosition(i);
    for (TMField* pole : {stawka_, netto_, podatek_, nettoDet_, podatekDet_}) {
      char t[40] = "N";
      if (!pole->GetIsNull()) std::snprintf(t, sizeof t, "%.17g", static_cast<double>(pole->GetAsExtended()));
      w += t;
      w += '|';
    }
    w += '\n';
  }
  return w;
}

void TDmTRVRozbicieDok::WczytajKopie(int sklepId, int sklepDokId) {
  Otworz(SQLWierszySklepu("SklepRozbicieDok", "SklepDokId", sklepId, sklepDokId, "Stawka desc"));
}

void TDmTRVRozbicieDok::Zapisz(int dokId, bool nowy) {
  const int n = GetIlosc();
  const AnsiString id = IntToStr(dokId);
  // The rows as they will be stored: the values of the literals written.
  std::vector<AnsiString> wartosci;
  std::string wiersze;
  for (int i = 0; i < n; ++i) {
    const AnsiString pola[] = {IntToStr(GetStawka(i)), KwotaDoSQL(GetNetto(i)), KwotaDoSQL(GetPodatek(i)),
                               KwotaDoSQL(GetNettoDet(i)), KwotaDoSQL(GetPodatekDet(i))};
    AnsiString v;
    for (const AnsiString& p : pola) {
      double x = 0;
      std::from_chars(p.data(), p.data() + p.size(), x);
      char t[40];
      std::snprintf(t, sizeof t, "%.17g", x);
      wiersze += t;
      wiersze += '|';
      v += (v.empty() ? "" : ", ") + p;
    }
    wiersze += '\n';
    wartosci.push_back(v);
  }
  // Saved back unchanged: the stored rows are these already.
  if (!nowy && zapisaneDokId_ == dokId && wiersze == zapisane_) return;
  if (!nowy) Wykazy->Baza->ExecSQL("delete from RozbicieDok where DokId = " + id);
  for (const AnsiString& v : wartosci)
    Wykazy->Baza->ExecSQL("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet)\r\n"
                          "values (" + id + ", " + v + ")");
  // A new document's write adds to whatever rows the table held.
  zapisaneDokId_ = nowy ? -1 : dokId;
  zapisane_ = std::move(wiersze);
}

int TDmTRVRozbicieDok::ZnajdzLubDodajStawke(StawkaVat stawka) {
  if (stawka < -1 || stawka > 10000) return -1;
  int p = 0;
  for (; p < GetIlosc(); ++p) {
    const StawkaVat s = GetStawka(p);
    if (s == stawka) return p;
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
  netto = podatek = nettoDet = podatekDet = 0;
  const int d = dwaMiejsca ? 2 : 6;
  for (int i = 0; i < GetIlosc(); ++i) {
    netto = TxfTools::Round(netto + GetNetto(i), d);
    podatek = TxfTools::Round(podatek + GetPodatek(i), d);
    nettoDet = TxfTools::Round(nettoDet + GetNettoDet(i), 2);
    podatekDet = TxfTools::Round(podatekDet + GetPodatekDet(i), 2);
  }
}
