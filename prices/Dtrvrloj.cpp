/*
 * Keeps the loyalty settings in two data sets, one with a fixed row for each card type and one
 * with a row for each rule, and fills them from the configuration. The setters go through TypKarty
 * or Regula, which check the number and move the data set to that row before a field is touched.
 * Wczytaj first resets the settings, then adds each stored rule with defaults, lets WczytajRegule
 * overwrite them and deletes the rule again if its kind can't be read. Limits on values sit in the
 * setters, so configuration texts and callers meet the same ranges.
 */
#include "prices/Dtrvrloj.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "controls/Cfgparam.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"

#include <algorithm>
#include <memory>

TDmTRVRabatyLojalnosciowe::TDmTRVRabatyLojalnosciowe(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner), Wykazy(wykazy) {
  DSTypyKart = new TMDataSet(this);
  DSTypyKart->SetName("DSTypyKart");
  DSTypyKart->GetFields()->Add("Indeks", mftInteger);
  DSTypyKart->GetFields()->Add("Nazwa", mftString);
  DSTypyKart->GetFields()->Add("LimitDzienny", mftExtended);
  DSTypyKart->GetFields()->Add("LimitTygodniowy", mftExtended);
  DSTypyKart->GetFields()->Add("LimitMiesieczny", mftExtended);
  DSTypyKart->GetFields()->Add("SztukWMiesiacu", mftExtended);
  DSZmiany = new TMDataSet(this);
  DSZmiany->SetName("DSZmiany");
  DSZmiany->GetFields()->Add("TypKarty", mftInteger);
  DSZmiany->GetFields()->Add("JakaZmiana", mftInteger);
  DSZmiany->GetFields()->Add("CzasZmiany", mftInteger);
  DSZmiany->GetFields()->Add("KwotaZmiany", mftExtended);
  DSZmiany->GetFields()->Add("RabatPoZmianie", mftExtended);
  DSZmiany->GetFields()->Add("DataStartZmiany", mftDateTime);
  Query = new TKMQuery(this);
  Query->SetName("Query");
  Query->SetForwardOnly(true);
  DSTypyKart->Open();
  DSZmiany->Open();
  // The rows are made once and then only overwritten. TypKarty uses the card type as the row
  // position, so row 3 has to stay the row of type 3.
  for (int i = 0; i < IloscTypowKart; ++i) {
    DSTypyKart->Append();
    DSTypyKart->FieldByName("Indeks")->SetAsInteger(i);
    DSTypyKart->FieldByName("Nazwa")->SetAsString("");
    for (const char* pole : {"LimitDzienny", "LimitTygodniowy", "LimitMiesieczny", "SztukWMiesiacu"})
      DSTypyKart->FieldByName(pole)->SetAsExtended(0);
  }
}

TDmTRVRabatyLojalnosciowe::~TDmTRVRabatyLojalnosciowe() {
  DSTypyKart->Close();
  DSZmiany->Close();
}

// A true result also means that DSTypyKart now stands on the row of this type, which the
// FieldByName calls after it rely on.
bool TDmTRVRabatyLojalnosciowe::TypKarty(int typ) {
  if (typ < 0 || typ >= IloscTypowKart || typ >= DSTypyKart->GetCount()) return false;
  DSTypyKart->SetPosition(typ);
  return true;
}

// Selects a rule the same way. The number is just the position in DSZmiany, so deleting rule 2
// turns the former rule 3 into rule 2.
bool TDmTRVRabatyLojalnosciowe::Regula(int n) {
  if (n < 0 || n >= IloscRegul()) return false;
  DSZmiany->SetPosition(n);
  return true;
}

AnsiString TDmTRVRabatyLojalnosciowe::NazwaTypuKarty(int typ) {
  return TypKarty(typ) ? Trim(DSTypyKart->FieldByName("Nazwa")->GetAsString()) : AnsiString();
}

void TDmTRVRabatyLojalnosciowe::UstawNazweTypuKarty(int typ, const AnsiString& nazwa) {
  if (!TypKarty(typ)) return;
  // The first trim keeps leading blanks from using up the length; the outer one removes a blank
  // that the cut may leave at the end.
  DSTypyKart->FieldByName("Nazwa")->SetAsString(Trim(TxTools::DelCharsFrom(Trim(nazwa), DlugoscNazwyTypu, 0x7fffffff)));
}

void TDmTRVRabatyLojalnosciowe::UstawLimitDzienny(int typ, Extended x) {
  // A negative limit is stored as 0, here and in the three setters below.
  if (TypKarty(typ)) UstawKwote(DSTypyKart->FieldByName("LimitDzienny"), std::max<Extended>(x, 0));
}

void TDmTRVRabatyLojalnosciowe::UstawLimitTygodniowy(int typ, Extended x) {
  if (TypKarty(typ)) UstawKwote(DSTypyKart->FieldByName("LimitTygodniowy"), std::max<Extended>(x, 0));
}

void TDmTRVRabatyLojalnosciowe::UstawLimitMiesieczny(int typ, Extended x) {
  if (TypKarty(typ)) UstawKwote(DSTypyKart->FieldByName("LimitMiesieczny"), std::max<Extended>(x, 0));
}

void TDmTRVRabatyLojalnosciowe::UstawSztukWMiesiacu(int typ, Extended x) {
  if (TypKarty(typ)) UstawIlosc(DSTypyKart->FieldByName("SztukWMiesiacu"), std::max<Extended>(x, 0));
}

int TDmTRVRabatyLojalnosciowe::IloscRegul() const { return DSZmiany->GetCount(); }

// Appends a rule that is complete at once, because WczytajRegule sets only the fields its text
// contains: kind 3, the smallest amount 0.01, no discount and today as the start. The returned
// position is the rule number for the setters.
int TDmTRVRabatyLojalnosciowe::DodajRegule() {
  DSZmiany->Append();
  DSZmiany->FieldByName("TypKarty")->SetAsInteger(0);
  DSZmiany->FieldByName("JakaZmiana")->SetAsInteger(3);
  DSZmiany->FieldByName("CzasZmiany")->SetAsInteger(0);
  UstawKwote(DSZmiany->FieldByName("KwotaZmiany"), 0.01L);
  DSZmiany->FieldByName("RabatPoZmianie")->SetAsExtended(0);
  DSZmiany->FieldByName("DataStartZmiany")->SetAsDateTime(TdtTools::Date(Now()));
  return DSZmiany->GetPosition();
}

void TDmTRVRabatyLojalnosciowe::UsunRegule(int n) {
  if (Regula(n)) DSZmiany->Delete();
}

void TDmTRVRabatyLojalnosciowe::WyczyscReguly() {
  DSZmiany->Close();
  DSZmiany->Open();
}

void TDmTRVRabatyLojalnosciowe::UstawTypKartyReguly(int n, int t) {
  if (Regula(n)) DSZmiany->FieldByName("TypKarty")->SetAsInteger(std::clamp(t, 0, IloscTypowKart - 1));
}

void TDmTRVRabatyLojalnosciowe::UstawJakaZmiana(int n, int k) {
  if (Regula(n)) DSZmiany->FieldByName("JakaZmiana")->SetAsInteger(std::clamp(k, 0, 5));
}

void TDmTRVRabatyLojalnosciowe::UstawCzasZmiany(int n, int d) {
  if (Regula(n)) DSZmiany->FieldByName("CzasZmiany")->SetAsInteger(std::clamp(d, 0, 999));
}

void TDmTRVRabatyLojalnosciowe::UstawKwoteZmiany(int n, Extended x) {
  // The amount of a rule can't fall below 0.01, so zero and negative amounts become 0.01.
  if (Regula(n)) UstawKwote(DSZmiany->FieldByName("KwotaZmiany"), x < 0.01L ? 0.01L : x);
}

void TDmTRVRabatyLojalnosciowe::UstawRabatPoZmianie(int n, Extended x) {
  if (!Regula(n)) return;
  TTRVRabatKontrahenta rabat;
  // The discount passes through TTRVRabatKontrahenta, so the field holds what that type gives back
  // and not the raw argument.
  rabat.SetWartosc(x);
  DSZmiany->FieldByName("RabatPoZmianie")->SetAsExtended(rabat.GetWartosc());
}

void TDmTRVRabatyLojalnosciowe::UstawDateStartuZmiany(int n, TDateTime d) {
  if (Regula(n)) DSZmiany->FieldByName("DataStartZmiany")->SetAsDateTime(TdtTools::Date(d));
}

bool TDmTRVRabatyLojalnosciowe::WczytajRegule(int n, const AnsiString& tekst) {
  TStringList pola;
  const int ilosc = TxTools::ParseLineFields(Trim(tekst), &pola, U';');
  bool wynik = true;
  if (ilosc > 0) UstawTypKartyReguly(n, StrToIntDef(Trim(pola[0]), 0));
  if (ilosc > 1) {
    const AnsiString litera = UpperCase(Trim(pola[1]).substr(0, 1));
    static const char litery[] = "NPOSDM";
    // The place of the letter in the string is the stored kind: N gives 0, s gives 3 after
    // UpperCase, M gives 5. Reordering the letters would change the meaning of saved rules.
    const std::size_t k = litera.empty() ? AnsiString::npos : AnsiString(litery).find(litera);
    if (k == AnsiString::npos) {
      // The rule still gets a valid kind, but the false result makes Wczytaj drop it.
      UstawJakaZmiana(n, 3);
      wynik = false;
    } else {
      UstawJakaZmiana(n, static_cast<int>(k));
    }
  }
  if (ilosc > 2) UstawCzasZmiany(n, StrToIntDef(Trim(pola[2]), 0));
  if (ilosc > 3) {
    Extended kwota = 0.01L;
    try {
      kwota = TxfTools::ParseDBField(Trim(pola[3]));
    } catch (const EConvertError&) {
    }
    // Stored hundredths become an amount: 1250 gives 12.50. After an unreadable field kwota is
    // still 0.01, which rounds to 0 here and is raised to 0.01 again by the setter.
    UstawKwoteZmiany(n, TxfTools::Round(kwota * 0.01L, 2));
  }
  if (ilosc > 4) {
    Extended rabat = 0;
    try {
      rabat = TxfTools::ParseDBField(Trim(pola[4]));
    } catch (const EConvertError&) {
    }
    // Hundredths of a percent become a fraction: 550 is 5.5 percent and gives 0.055.
    UstawRabatPoZmianie(n, TxfTools::Round(rabat * 0.0001L, 4));
  }
  if (ilosc > 5) {
    try {
      TdtTools data;
      // If the date can't be read, the rule keeps the start it had, which is today for one fresh
      // from DodajRegule.
      data.FromString(Trim(pola[5]), 13);
      UstawDateStartuZmiany(n, data.Value());
    } catch (const EConvertError&) {
    }
  }
  return wynik;
}

void TDmTRVRabatyLojalnosciowe::Wczytaj() {
  WyczyscReguly();
  for (int typ = 0; typ < IloscTypowKart; ++typ) {
    UstawNazweTypuKarty(typ, "");
    UstawLimitDzienny(typ, 0);
    UstawLimitTygodniowy(typ, 0);
    UstawLimitMiesieczny(typ, 0);
    UstawSztukWMiesiacu(typ, 0);
  }
  BlokadaKonfiguracji = false;
  auto config = std::make_unique<TMConfig>(nullptr);
  Wykazy->Baza->WczytajKonfiguracje(config.get(), "RabatyLojalnosciowe");
  for (int i = 0;; ++i) {
    TMCfgParam* p = config->FindParam("Zmiana" + std::to_string(i));
    if (p == nullptr) break;
    const AnsiString tekst = Trim(p->GetAsString());
    // The numbering must have no gaps: with Zmiana0, Zmiana1 and Zmiana3 stored, reading ends
    // after two rules.
    if (tekst.empty()) break;
    const int n = DodajRegule();
    // The rejected rule is the last one, so the earlier numbers stay. Later rules close up, and
    // rule n need not come from the parameter with number n.
    if (!WczytajRegule(n, tekst)) UsunRegule(n);
  }
  const auto liczba = [](TMCfgParam* p, int miejsca) {
    const Extended x = TxfTools::Round(TxfTools::ParseDBField(Trim(p->GetAsString())), miejsca);
    return x < 0 ? Extended(0) : x;
  };
  for (int typ = 0; typ < IloscTypowKart; ++typ) {
    const std::string nr = std::to_string(typ);
    if (TMCfgParam* p = config->FindParam("TypKarty" + nr)) UstawNazweTypuKarty(typ, Trim(p->GetAsString()));
    if (TMCfgParam* p = config->FindParam("LimitDziennyKarty" + nr)) UstawLimitDzienny(typ, liczba(p, 2));
    if (TMCfgParam* p = config->FindParam("LimitTygodniowyKarty" + nr)) UstawLimitTygodniowy(typ, liczba(p, 2));
    if (TMCfgParam* p = config->FindParam("LimitMiesiecznyKarty" + nr)) UstawLimitMiesieczny(typ, liczba(p, 2));
    if (TMCfgParam* p = config->FindParam("SztukWMiesiacuDlaKarty" + nr)) UstawSztukWMiesiacu(typ, liczba(p, 3));
  }
  int nrSklepu = 0, iloscSklepow = 0;
  // The lock counts only in a shop of the chain; elsewhere it stays false even if the parameter is
  // set.
  if (Wykazy->CzySklepSieci(nrSklepu, iloscSklepow, false))
    if (TMCfgParam* p = config->FindParam("BlokadaKonfiguracji")) BlokadaKonfiguracji = p->GetAsInteger() != 0;
}
