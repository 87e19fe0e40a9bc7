#include "devices/Utrvparst.h"

#include "framework/Utrvipcw.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Dialogs.h"

#include "vcl/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int MaksOpcjonalnej = 999999999;

bool DataZTekstu(const AnsiString& tekst, TDateTime& d) {
  try {
    d = TdtTools::Date(TdtTools().FromString(Trim(tekst), 13).Value());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A number's distance from its nearest whole, to 6 decimals.
long double Ulamek(long double x) {
  return TxfTools::Round(x - TxfTools::Round(x, 0), 6);
}

}  // namespace

TTRVWalidatorParametru::TTRVWalidatorParametru(int rodzaj, const AnsiString& domyslna, const AnsiString& minimum,
                                               const AnsiString& maksimum)
    : Rodzaj(rodzaj), Domyslna(Trim(domyslna)), Minimum(Trim(minimum)), Maksimum(Trim(maksimum)) {}

void TTRVWalidatorParametru::Podlacz(TMCfgParam* p) {
  p->OnEncode = [this](TMCfgParam* s, TMFieldType t, const AnsiString& a, int i, double f, long double x,
                       TDateTime d) { Koduj(s, t, a, i, f, x, d); };
  p->OnDecode = [this](TMCfgParam* s, TMFieldType t, AnsiString& a, int& i, double& f, long double& x,
                       TDateTime& d) { Dekoduj(s, t, a, i, f, x, d); };
  p->OnBtnClick = [this](TMCfgParam* s, bool& down) { Przycisk(s, down); };
  p->OnPrepareCalendar = [this](TMCfgParam* s, TMCalendarData& c) { PrzygotujKalendarz(s, c); };
  p->OnGetText = [this](TMCfgParam* s, AnsiString& t, bool display) { PodajTekst(s, t, display); };
  p->OnSetText = [this](TMCfgParam* s, const AnsiString& t, int pos) { UstawTekst(s, t, pos); };
}

AnsiString TTRVWalidatorParametru::Granica(const AnsiString& tekst) {
  const size_t bar = tekst.find('|');
  return bar == AnsiString::npos ? tekst : Trim(tekst.substr(0, bar));
}

void TTRVWalidatorParametru::MiejscaDziesietne(int& minimum, int& maksimum) const {
  auto liczba = [](const AnsiString& tekst, int domyslna) {
    const size_t bar = tekst.find('|');
    return bar == AnsiString::npos ? domyslna : StrToIntDef(Trim(tekst.substr(bar + 1)), domyslna);
  };
  minimum = std::clamp(liczba(Minimum, 1), 0, 12);
  maksimum = std::clamp(liczba(Maksimum, 4), 0, 12);
  if (maksimum < minimum) maksimum = minimum;
}

bool TTRVWalidatorParametru::WartoscZTekstu(long double& wynik, const AnsiString& tekst) {
  try {
    wynik = TxfTools().FromString(Trim(tekst), 12, true).Value();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TTRVWalidatorParametru::KlamrujCalkowita(int& v) const {
  const int lo = StrToIntDef(Minimum, v);
  const int hi = StrToIntDef(Maksimum, v);
  if (v < lo)
    v = lo;
  else if (v > hi)
    v = hi;
}

void TTRVWalidatorParametru::KlamrujDate(TDateTime& d) const {
  TDateTime lo = d, hi = d;
  DataZTekstu(Minimum, lo);
  DataZTekstu(Maksimum, hi);
  if (d < lo)
    d = lo;
  else if (d > hi)
    d = hi;
}

void TTRVWalidatorParametru::KlamrujLiczbe(long double& x) const {
  long double granica;
  if (WartoscZTekstu(granica, Granica(Minimum)) && x < granica)
    x = granica;
  else if (WartoscZTekstu(granica, Granica(Maksimum)) && x > granica)
    x = granica;
}

namespace {
// A parameter's number as a 32-bit integer, refused beyond that range.
int CalkowitaParametru(long double x, TMCfgParam* p) {
  return static_cast<int>(WartoscZZakresu(std::trunc(x), TTRVZakresLiczby{0, -2147483648.0L, 2147483647.0L},
                                          "Parametr „" + p->GetTitle() + "”"));
}
}  // namespace

void TTRVWalidatorParametru::Koduj(TMCfgParam* Sender, TMFieldType DataType, const AnsiString& AString, int AInteger,
                                   double AFloat, long double AExtended, TDateTime ADateTime) {
  switch (Rodzaj) {
    case 4:
    case 9: {
      const int brak = Rodzaj == 9 ? -1 : 0;
      int v = 0;
      switch (DataType) {
        case mftInteger: v = AInteger; break;
        case mftFloat: v = CalkowitaParametru(TfTools::Round(AFloat, 0), Sender); break;
        case mftExtended: v = CalkowitaParametru(TxfTools::Round(AExtended, 0), Sender); break;
        case mftDateTime: v = static_cast<int>(std::trunc(ADateTime)); break;
        default: {
          const AnsiString t = Trim(AString);
          if (t.empty())
            v = Rodzaj == 9 ? -1 : StrToIntDef(Domyslna, 0);
          else
            v = StrToIntDef(t, StrToIntDef(Trim(Sender->GetValue()), brak));
        }
      }
      if (Rodzaj == 9)
        v = std::clamp(v, -1, MaksOpcjonalnej);
      else
        KlamrujCalkowita(v);
      Sender->SetValue(IntToStr(v));
      return;
    }
    case 5: {
      TDateTime d;
      try {
        switch (DataType) {
          case mftInteger: d = AInteger; break;
          case mftFloat: d = AFloat; break;
          case mftExtended: d = static_cast<TDateTime>(AExtended); break;
          case mftDateTime: d = ADateTime; break;
          default: d = TdtTools().FromString(Trim(AString), 13).Value();
        }
      } catch (const std::exception&) {
        d = Date();
      }
      d = TdtTools::Date(d);
      KlamrujDate(d);
      Sender->SetValue(TdtTools::ToString(d, 13));
      return;
    }
    case 6:
      if (DataType == mftString) {
        AnsiString t = Trim(AString);
        if (t.empty()) t = Trim(Domyslna);
        if (!t.empty() && (t.back() == '\\' || t.back() == '/')) t.pop_back();
        Sender->SetValue(Trim(t));
      } else {
        Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
      }
      return;
    case 8: {
      int minDec, maxDec;
      MiejscaDziesietne(minDec, maxDec);
      long double x = 0;
      switch (DataType) {
        case mftInteger: x = AInteger; break;
        case mftFloat: x = AFloat; break;
        case mftExtended: x = AExtended; break;
        case mftDateTime: x = ADateTime; break;
        default: {
          if (!WartoscZTekstu(x, Sender->GetValue())) x = 0;
          const AnsiString t = Trim(AString);
          WartoscZTekstu(x, t.empty() ? Domyslna : t);
        }
      }
      KlamrujLiczbe(x);
      Sender->SetValue(TxfTools::ToDBField(x, minDec, maxDec));
      return;
    }
    default: Sender->DefaultEncode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  }
}

void TTRVWalidatorParametru::Dekoduj(TMCfgParam* Sender, TMFieldType DataType, AnsiString& AString, int& AInteger,
                                     double& AFloat, long double& AExtended, TDateTime& ADateTime) {
  switch (Rodzaj) {
    case 4:
    case 9: {
      int v;
      if (Rodzaj == 9) {
        v = std::clamp(StrToIntDef(Trim(Sender->GetValue()), -1), -1, MaksOpcjonalnej);
      } else {
        v = StrToIntDef(Trim(Sender->GetValue()), 0);
        KlamrujCalkowita(v);
      }
      switch (DataType) {
        case mftInteger: AInteger = v; break;
        case mftFloat: AFloat = v; break;
        case mftExtended: AExtended = v; break;
        case mftDateTime: ADateTime = v; break;
        default: AString = Rodzaj == 9 && v < 0 ? AnsiString() : IntToStr(v);
      }
      return;
    }
    case 5: {
      TDateTime d;
      if (!DataZTekstu(Sender->GetValue(), d)) d = Date();
      KlamrujDate(d);
      switch (DataType) {
        case mftInteger: AInteger = static_cast<int>(std::trunc(d)); break;
        case mftFloat: AFloat = d; break;
        case mftExtended: AExtended = d; break;
        case mftDateTime: ADateTime = d; break;
        default: AString = TdtTools::ToString(d, 13);
      }
      return;
    }
    case 8: {
      int minDec, maxDec;
      MiejscaDziesietne(minDec, maxDec);
      long double x;
      if (!WartoscZTekstu(x, Sender->GetValue())) x = 0;
      KlamrujLiczbe(x);
      switch (DataType) {
        case mftInteger: AInteger = CalkowitaParametru(x, Sender); break;
        case mftFloat: AFloat = static_cast<double>(x); break;
        case mftExtended: AExtended = x; break;
        case mftDateTime: ADateTime = static_cast<TDateTime>(x); break;
        default: AString = TxfTools::ToString(x, minDec, maxDec);
      }
      return;
    }
    default: Sender->DefaultDecode(DataType, AString, AInteger, AFloat, AExtended, ADateTime);
  }
}

void TTRVWalidatorParametru::Przycisk(TMCfgParam* Sender, bool& Down) {
  switch (Rodzaj) {
    case 4: Sender->SetAsInteger(Sender->GetAsInteger() + (Down ? -1 : 1)); break;
    case 8: {
      const long double x = Sender->GetAsExtended();
      const long double r = TxfTools::Round(x, 0);
      const long double f = Ulamek(x);
      long double y = r;
      if (Down && f <= 0) y = r - 1;
      if (!Down && f >= 0) y = r + 1;
      Sender->SetAsExtended(y);
      long double zapisana;
      if (WartoscZTekstu(zapisana, Sender->GetValue()) && Ulamek(zapisana) != 0) Sender->SetAsExtended(x);
      break;
    }
    case 6: {
      std::string folder = Sender->GetAsString();
      Down = SelectDirectory("", "", folder);
      if (Down) Sender->SetAsString(Trim(folder));
      break;
    }
    default: break;
  }
}

void TTRVWalidatorParametru::PrzygotujKalendarz(TMCfgParam* Sender, TMCalendarData& CalData) {
  if (Rodzaj != 5) return;
  TDateTime d;
  if (DataZTekstu(Minimum, d)) CalData.MinDate = d;
  if (DataZTekstu(Maksimum, d)) CalData.MaxDate = d;
  CalData.Date = Sender->GetAsDateTime();
}

void TTRVWalidatorParametru::PodajTekst(TMCfgParam* Sender, AnsiString& Text, bool) {
  if (Rodzaj == 5) {
    Text = TdtTools::ToString(Sender->GetAsDateTime(), 1);
  } else if (Rodzaj == 7) {
    const int ostatni = Sender->GetDropList()->GetCount() - 1;
    if (ostatni < 0) {
      Text.clear();
      return;
    }
    Text = Sender->GetDropList()->GetStrings(std::clamp(Sender->GetAsInteger(), 0, ostatni));
  } else {
    Text = Sender->GetAsString();
  }
}

void TTRVWalidatorParametru::UstawTekst(TMCfgParam* Sender, const AnsiString& Text, int DropPos) {
  if (Rodzaj == 5) {
    Sender->SetAsDateTime(TdtTools().FromString(Text, 1).Value());
  } else if (Rodzaj == 7) {
    if (DropPos >= 0 && DropPos < Sender->GetDropList()->GetCount()) Sender->SetAsInteger(DropPos);
  } else {
    Sender->SetAsString(Text);
  }
}

// ---- The set

AnsiString NormalizujNazweParametru(const AnsiString& nazwa) {
  AnsiString wynik = Trim(TxTools::DelAnyOtherChar(
      TxTools::NoPl(nazwa), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"));
  if (!wynik.empty() && wynik[0] >= '0' && wynik[0] <= '9') wynik = "_" + wynik;
  return wynik;
}

void ZwolnijDaneParametru(TMConfig*, void* dane) { delete static_cast<TTRVWalidatorParametru*>(dane); }

void DodajParametrSterownika(TTRVUchwyt uchwyt, TMConfig* config, const AnsiString& nazwa, const AnsiString& tytul,
                             const AnsiString& domyslna, const AnsiString& minimum, const AnsiString& maksimum,
                             int rodzaj, int tag, TStrings* lista) {
  const AnsiString nazwaParametru = NormalizujNazweParametru(nazwa);
  if (uchwyt == 0 || rodzaj == 0 || nazwaParametru.empty() || config->FindParam(nazwaParametru)) return;
  config->OnDeleteData = ZwolnijDaneParametru;
  TMCfgParam* p = config->GetParams()->Add();
  p->SetName(nazwaParametru);
  if (!Trim(tytul).empty()) p->SetTitle(Trim(tytul));
  p->Tag = tag;
  auto* walidator = new TTRVWalidatorParametru(rodzaj, domyslna, minimum, maksimum);
  p->Data = walidator;
  p->SetValue(walidator->Domyslna);
  walidator->Podlacz(p);
  p->GetDropList()->Clear();
  if (lista) p->GetDropList()->AddStrings(lista);
  TMEditStyle styl = mesEdit;
  bool pisanie = true;
  switch (rodzaj) {
    case 2: styl = mesDrop; pisanie = false; break;
    case 3: styl = mesDrop; break;
    case 4: styl = mesUpDown; break;
    case 5: styl = mesCalendar; break;
    case 6: styl = mesButton; break;
    case 7: styl = mesDrop; pisanie = false; break;
    case 8: styl = mesUpDown; break;
    default: break;
  }
  p->SetEditStyle(styl);
  p->SetAllowEdit(pisanie);
}

namespace {

struct OpisParametru {
  AnsiString nazwa, tytul, domyslna, minimum, maksimum;
  int tag = 0;
};

// The most parameters of a configuration and items of a list parameter a
// driver may give: a driver that never answers 0 is stopped there.
constexpr int kMaksParametrow = 256;
constexpr int kMaksPozycjiListy = 1000;

// Asks the driver for its parameters of the configuration, one by one.
template <typename Dzialanie>
void PrzejdzParametry(TTRVSterownik* s, int nrKonfiguracji, Dzialanie dzialanie) {
  if (!s || s->KontekstBiblioteki == 0 || !s->TRVDLLParametr) return;
  for (int nr = 0;; ++nr) {
    if (nr >= kMaksParametrow)
      PrzekroczonyLimitOdpowiedzi("Sterownik „" + s->Nazwa + "” podał więcej niż " + IntToStr(kMaksParametrow) +
                                  " parametrów.");
    OpisParametru o;
    const int rodzaj = s->TRVDLLParametr(nrKonfiguracji, nr, o.nazwa, o.tytul, o.domyslna, o.minimum, o.maksimum,
                                         o.tag);
    if (rodzaj == 0) break;
    auto przytnij = [](AnsiString& t) {
      if (vcl::utf8::Length(t) > static_cast<size_t>(DlugoscTekstuSterownika))
        t = vcl::utf8::Left(t, DlugoscTekstuSterownika);
    };
    przytnij(o.nazwa);
    przytnij(o.tytul);
    przytnij(o.domyslna);
    przytnij(o.minimum);
    przytnij(o.maksimum);
    dzialanie(rodzaj, o);
  }
}

}  // namespace

void WczytajParametrySterownika(TTRVSterownik* sterownik, TMConfig* config, int nrKonfiguracji) {
  config->SetTag(nrKonfiguracji);
  config->OnDeleteData = ZwolnijDaneParametru;
  auto lista = std::make_unique<TStringList>();
  PrzejdzParametry(sterownik, nrKonfiguracji, [&](int rodzaj, const OpisParametru& o) {
    const AnsiString nazwa = NormalizujNazweParametru(o.nazwa);
    if (nazwa.empty() || config->FindParam(nazwa)) return;
    lista->Clear();
    if (rodzaj == 2 || rodzaj == 3 || rodzaj == 7) {
      if (!sterownik->TRVDLLTekstListyParametru) return;
      for (int i = 0;; ++i) {
        if (i >= kMaksPozycjiListy)
          PrzekroczonyLimitOdpowiedzi("Sterownik „" + sterownik->Nazwa + "” podał więcej niż " +
                                      IntToStr(kMaksPozycjiListy) + " pozycji listy parametru „" + o.nazwa + "”.");
        AnsiString tekst;
        if (sterownik->TRVDLLTekstListyParametru(o.nazwa, i, tekst) == 0) break;
        lista->Add(vcl::utf8::Left(tekst, DlugoscTekstuSterownika));
      }
    }
    DodajParametrSterownika(sterownik->KontekstBiblioteki, config, o.nazwa, o.tytul, o.domyslna, o.minimum,
                            o.maksimum, rodzaj, o.tag, lista.get());
  });
}

void PokazParametrySterownika(TTRVSterownik* sterownik, TMConfig* config, int nrKonfiguracji) {
  PrzejdzParametry(sterownik, nrKonfiguracji, [&](int, const OpisParametru& o) {
    if (TMCfgParam* p = config->FindParam(NormalizujNazweParametru(o.nazwa))) p->SetVisible(true);
  });
}

TTRVSterownik* SterownikZRejestru(TRegistry& reg, TList* sterowniki, int typ) {
  AnsiString nazwa;
  if (!reg.TryReadString("TypUrzadzenia", nazwa)) nazwa.clear();
  return sterowniki ? ZnajdzSterownikWgNazwy(sterowniki, typ, Trim(nazwa), nullptr) : nullptr;
}

void WczytajWartosciParametrow(TTRVSterownik* sterownik, TMConfig* config, const AnsiString& klucz) {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  const AnsiString kod = Trim(sterownik->NazwaKodowa);
  if (!reg.OpenKeyReadOnly(kod.empty() ? klucz : klucz + ("\\" + kod))) return;
  for (int i = 0; i < config->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = config->GetParams()->GetParams(i);
    AnsiString wartosc;
    if (reg.TryReadString(p->GetName(), wartosc)) p->SetValue(Trim(wartosc));
  }
  reg.CloseKey();
}
