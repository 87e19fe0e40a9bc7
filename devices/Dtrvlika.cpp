#include "devices/Dtrvlika.h"
#include "framework/Ftrvprot.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Dtrvharm.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvpar.h"
#include "devices/Ftrvimpa.h"
#include "devices/Ftrvwyka.h"
#include "devices/Utrvurz.h"
#include "documents/Dtrvdok.h"
#include "documents/Dtrvlido.h"
#include "documents/Ftrvlidk.h"
#include "context/Utrvkody.h"
#include "qx7tools/Tdttools.h"
#include "devices/Utrvopka.h"
#include "devices/Utrvparst.h"
#include "devices/Utrvster.h"
#include "framework/Dtrvelem.h"
#include "framework/Ftrvwyk.h"
#include "framework/Utrvwder.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvmag.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Forms.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const CRLF = "\r\n";

// A row is described by the till's own GetOpis.
const TTRVOpisListy kOpisListyKas{
    "Kasa",
    "KasaId",
    {{"KasaId", mftInteger},
     {"MagId", mftInteger},
     {"NazwaMagazynu", mftString},
     {"Numer", mftInteger},
     {"Nazwa", mftString},
     {"Typ", mftString},
     {"NazwaTypu", mftString},
     {"Stanowisko", mftString},
     {"Aktywny", mftInteger},
     {"Rodzaj", mftInteger},
     {"PoziomCen", mftString}},
    {"KasaId", "NazwaMagazynu", "Numer", "Nazwa", "Typ", "Stanowisko", "Aktywny", "PoziomCen", "Rodzaj"},
    nullptr,
    DezaktywujKase,
    AktywujKase,
    UtworzElementListy<TDmTRVKasa>,
    UtworzWykazListy<TFmTRVWykazKas, TDmTRVListaKas>};

const char* const KodyWag[] = {"WG_Medesa", "WG_Bizerba", "WG_Dibal", "WG_MedesaUSB", "WG_Szafir",
                               "WG_DSP500", "WG_DSP800", "WG_CAS_LP", "WG_Elzab", "WG_BizES"};

// The standard parameters of the operations: name, title, default, bounds,
// the validator's kind and the list offered.
struct ParametrStandardowy {
  const char* nazwa;
  const char* tytul;
  const char* domyslna;
  const char* minimum;
  const char* maksimum;
  int rodzaj;
  int tag;
  std::vector<const char*> lista;
};

const std::vector<ParametrStandardowy>& ParametryStandardowe() {
  static const std::vector<ParametrStandardowy> p = {
      {"RodzajTransmisji", "Rodzaj transmisji", "0", "", "", 7, 1,
       {"aktualizacja - otwarta zmiana fiskalna", "aktualizacja - zamknięta zmiana fiskalna",
        "aktualizacja - wszystkie towary", "zmiana listy towarów"}},
      {"PoziomCen", "Nowy poziom cen", "0", "", "", 7, 1,
       {"ceny detaliczne", "ceny hurtowe", "ceny nocne", "ceny dodatkowe"}},
      {"SprawdzanieEksportuAutomatycznego", "Okres sprawdzania, czy jest coś do wysłania [s]", "15", "1", "9999", 4,
       1, {}},
      {"WstrzymanieEksportuAutomatycznego", "Przerwa w eksportach po wystąpieniu błędu [min]", "5", "1", "9999", 4, 1,
       {}},
      {"ProbPrzedBuforowaniemOdrzucenKasa", "KASY: Nie eksportuj kodu po ilu odrzuceniach (0 = wyłącz)", "0", "0",
       "10", 4, 1, {}},
      {"ProbPrzedBuforowaniemOdrzucenWaga", "WAGI: Nie eksportuj kodu po ilu odrzuceniach (0 = wyłącz)", "0", "0",
       "10", 4, 1, {}},
      {"ProbPrzedBuforowaniemOdrzucenSprawdzarka", "SPRAWDZARKI: Nie eksportuj kodu po ilu odrzuceniach (0 = wyłącz)",
       "0", "0", "10", 4, 1, {}},
      {"IleMinutBuforowaniaOdrzuconych", "Ponowna próba eksportu odrzuconego kodu po [min]", "15", "1", "9999", 4, 1,
       {}},
      {"OkresImportuAutomatycznego", "Czas ponawiania importu [min]", "10.0", "0.1|0", "9999.0|1", 8, 1, {}},
      {"OkresImportuLicznikow", "Czas ponawiania importu [min]", "5.0", "0.1|0", "9999.9|1", 8, 1, {}},
      {"DataParagonu", "Data paragonu", "", "", "", 5, 0, {}},
      {"IdParagonuWBazie", "Id paragonu", "", "", "", 9, 0, {}},
      {"NumerParagonu", "Nr Paragonu (opcja)", "", "", "", 9, 0, {}},
      {"NumerSystemowy", "Nr Systemowy Paragonu (opcja)", "", "", "", 9, 0, {}},
      {"DataImportu", "", "", "", "", 5, 0, {}},
  };
  return p;
}

}  // namespace

int NrKonfiguracjiOperacjiUrzadzen(int operacja) {
  switch (operacja) {
    case 6: return 103;
    case 7: return 106;
    case 8: return 104;
    case 9: return 107;
    case 10: return 105;
    case 13: return 108;
    default: return 0;
  }
}

namespace {

// The schedule's task kind of an operation; -1 none.
int RodzajZadaniaHarmonogramu(int operacja) {
  switch (operacja) {
    case 6: return 3;
    case 7: return 1;
    case 8: return 2;
    case 9: return 0;
    case 12: return 4;
    case 13: return 5;
    default: return -1;
  }
}

bool CzyKodWagi(const AnsiString& typ) {
  const AnsiString t = Trim(typ);
  return std::any_of(std::begin(KodyWag), std::end(KodyWag),
                     [&](const char* k) { return SameText(t, AnsiString(k)); });
}

AnsiString SlowoLiczby(int n, const char* jeden, const char* kilka, const char* wiele) {
  if (n == 1) return jeden;
  if (n < 1 || (n >= 11 && n <= 19)) return wiele;
  const int r = n % 10;
  return r >= 2 && r <= 4 ? kilka : wiele;
}

int Ostrzezenie(const AnsiString& tekst, const AnsiString& tytul) {
  return Application->MessageBox(tekst, tytul, MB_OK | MB_ICONWARNING);
}

}  // namespace

// ---------------------------------------------------------------- texts

AnsiString SlowoSekund(int n) { return SlowoLiczby(n, " sekundę", " sekundy", " sekund"); }

AnsiString SlowoMinut(long double n) {
  const long double calosc = std::trunc(n);
  if (TxfTools::Round(n - calosc, 2) != 0) return " minuty";
  return SlowoLiczby(static_cast<int>(calosc), " minutę", " minuty", " minut");
}

AnsiString TekstPodsumowaniaOperacji(std::uint8_t operacja, TMConfig* parametry, int n) {
  auto urzadzen = [n] { return AnsiString(n == 1 ? " urządzenia" : " urządzeń"); };
  switch (operacja) {
    case 7: {
      if (n <= 0) return "Nie wybrano urządzeń. Automatyczny eksport wyłączony.";
      const int s = parametry->ParamByName("SprawdzanieEksportuAutomatycznego")->GetAsInteger();
      const int m = parametry->ParamByName("WstrzymanieEksportuAutomatycznego")->GetAsInteger();
      return "Sprawdzanie co " + IntToStr(s) + SlowoSekund(s) + " dla " + IntToStr(n) + urzadzen() + "." + CRLF +
             "W razie wystąpienia błędu eksportu, sprawdzanie wstrzymane na " + IntToStr(m) + SlowoMinut(m);
    }
    case 9:
    case 13: {
      const bool liczniki = operacja == 13;
      if (n <= 0)
        return liczniki ? "Nie wybrano urządzeń. Okresowy import liczników wyłączony."
                        : "Nie wybrano urządzeń. Okresowy import wyłączony.";
      const long double p =
          parametry->ParamByName(liczniki ? "OkresImportuLicznikow" : "OkresImportuAutomatycznego")->GetAsExtended();
      const AnsiString ile = liczniki ? (n == 1 ? " licznika" : " liczników") : (n == 1 ? " kasy" : " kas");
      return "Import co " + AnsiString(TxfTools::ToString(static_cast<Extended>(p), 0, 1)) + SlowoMinut(p) + " z " +
             IntToStr(n) + ile + ".";
    }
    case 12: {
      const char* poziom;
      switch (parametry->ParamByName("PoziomCen")->GetAsInteger()) {
        case 1: poziom = "hurtowy"; break;
        case 2: poziom = "nocny"; break;
        case 3: poziom = "dodatkowy"; break;
        default: poziom = "detaliczny"; break;
      }
      return "Zmiana poziomu cen na " + AnsiString(poziom) + " dla " + IntToStr(n) + urzadzen() + ".";
    }
    default: return {};
  }
}

AnsiString KluczKontekstuUrzadzen(TDmTRVWDWykazy* wykazy) {
  return "SOFTWARE\\QUILLON\\TRVWin\\Kontekst\\" + TRegistry::EscapeKeyName(wykazy->Baza->GetNazwaPolaczenia());
}

// ---------------------------------------------------------------- construction

TDmTRVListaKas::TDmTRVListaKas(TComponent* owner, TDmTRVWDWykazy* wykazy, int operacja, bool bezCache)
    : TDmTRVListaTabeli(owner, wykazy, bezCache, kOpisListyKas) {
  UstawTekstyPol();
  UstawOperacje(static_cast<std::uint8_t>(operacja), nullptr);
}

TDmTRVListaKas::TDmTRVListaKas(TComponent* owner, TDmTRVWDWykazy* wykazy, std::uint8_t operacja,
                               TDmTRVHarmonogramSerKas* harmonogram, TDmTRVDokument* dokument,
                               TVelSetOfIntegers* zaznaczone)
    : TDmTRVListaTabeli(owner, wykazy, false, kOpisListyKas), Dokument(dokument), Zaznaczone(zaznaczone) {
  UstawTekstyPol();
  UstawOperacje(operacja, harmonogram);
}

TDmTRVListaKas::TDmTRVListaKas(TComponent* owner, TVelSetOfIntegers* zaznaczone, TDmTRVDokument* dokument,
                               TDmTRVHarmonogramSerKas* harmonogram, std::uint8_t operacja, TDmTRVWDWykazy* wykazy)
    : TDmTRVListaKas(owner, wykazy, operacja, harmonogram, dokument, zaznaczone) {}

TDmTRVListaKas::~TDmTRVListaKas() { delete CfgKontekst; }

void TDmTRVListaKas::UstawTekstyPol() {
  using L = TDmTRVListaKas;
  UstawTekstPola("Aktywny", &L::QueryFieldsAktywnyGetText);
  UstawTekstPola("Typ", &L::QueryFieldsTypGetText);
  UstawTekstPola("Rodzaj", &L::QueryFieldsRodzajGetText);
  UstawTekstPola("PoziomCen", &L::QueryFieldsPoziomCenGetText);
}

void TDmTRVListaKas::UstawOperacje(std::uint8_t operacja, TDmTRVHarmonogramSerKas* harmonogram) {
  Operacja = operacja;
  const bool zHarmonogramem = (operacja >= 6 && operacja <= 9) || operacja == 12 || operacja == 13;
  Harmonogram = zHarmonogramem ? harmonogram : nullptr;
  Rodzaje = RodzajeDlaOperacji();
  UtworzKontekst();
}

std::set<int> TDmTRVListaKas::RodzajeDlaOperacji() {
  switch (Operacja) {
    case 0: return {1};
    case 1:
    case 2:
    case 3: return {3};
    case 4: return {1, 3};
    case 5: return {1, 2, 4, 5, 6};
    case 6:
    case 7:
    case 12: return {1, 2, 4, 6};
    case 8:
    case 9: return {1};
    case 10:
      if (!Dokument) return {1};
      if (Dokument->CzyOpcja3()) return {3};
      return {1, 3};
    case 11: {
      const int program = Wykazy && Wykazy->Baza ? Wykazy->Baza->RodzajProgramu() : 0;
      const bool tylko = TylkoSprawdzarki();
      if (program == 7) return tylko ? std::set<int>{4, 5, 6} : std::set<int>{1, 2, 4, 5, 6};
      if ((program == 3 || program == 13) && tylko) return {1, 2, 4, 6};
      return {};
    }
    case 13: return {5};
    default: return {1};
  }
}

bool TDmTRVListaKas::TylkoSprawdzarki() {
  if (!Wykazy) return false;
  TMCfgParam* p = Wykazy->GetParam(363, false);
  return p && p->GetAsInteger() != 0;
}

void TDmTRVListaKas::UstawDzienHarmonogramu(int dzien) { DzienTygodnia = std::clamp(dzien, 0, 6); }
void TDmTRVListaKas::UstawGodzineHarmonogramu(int godzina) { Godzina = std::clamp(godzina, 0, 23); }
void TDmTRVListaKas::UstawMinuteHarmonogramu(int minuta) { Minuta = std::clamp(minuta, 0, 59); }

bool TDmTRVListaKas::PodajZmianeTerminu(int& dzien, int& godzina, int& minuta) {
  godzina = PoprzedniaGodzina;
  minuta = PoprzedniaMinuta;
  if (PoprzedniDzien < 0) {
    dzien = DzienTygodnia;
    return false;
  }
  dzien = PoprzedniDzien;
  return PoprzedniDzien != DzienTygodnia || PoprzedniaGodzina != Godzina || PoprzedniaMinuta != Minuta;
}

int TDmTRVListaKas::GetRodzaj() { return GetIndeks() < 0 ? 0 : Query->FieldByName("Rodzaj")->GetAsInteger(); }

// ---------------------------------------------------------------- context

void TDmTRVListaKas::UtworzKontekst() {
  delete CfgKontekst;
  CfgKontekst = new TMConfig(nullptr);
  CfgKontekst->OnDeleteData = ZwolnijDaneParametru;
  auto lista = std::make_unique<TStringList>();
  for (const ParametrStandardowy& p : ParametryStandardowe()) {
    lista->Clear();
    for (const char* pozycja : p.lista) lista->Add(pozycja);
    DodajParametrSterownika(1, CfgKontekst, p.nazwa, p.tytul, p.domyslna, p.minimum, p.maksimum, p.rodzaj, p.tag,
                            lista.get());
  }
  const int nr = NrKonfiguracjiOperacjiUrzadzen(Operacja);
  if (nr != 0 && Wykazy && Wykazy->ListaSterownikow) {
    TList* sterowniki = Wykazy->ListaSterownikow;
    for (int i = 0; i < sterowniki->GetCount(); ++i) {
      auto* s = static_cast<TTRVSterownik*>(sterowniki->Get(i));
      if (s && (s->Typ() == 1 || s->Typ() == 2 || s->Typ() == 6 || s->Typ() == 11))
        WczytajParametrySterownika(s, CfgKontekst, nr);
    }
  }
  for (int i = 0; i < CfgKontekst->GetParams()->GetCount(); ++i) CfgKontekst->GetParams()->GetParams(i)->SetVisible(false);
  WczytajKontekst();
}

void TDmTRVListaKas::WczytajKontekst() {
  if (!Wykazy || !Wykazy->Baza) return;
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  if (!rej.OpenKeyReadOnly(KluczKontekstuUrzadzen(Wykazy))) return;
  for (int i = 0; i < CfgKontekst->GetParams()->GetCount(); ++i) {
    TMCfgParam* p = CfgKontekst->GetParams()->GetParams(i);
    std::string wartosc;
    if (p->Tag == 1 && rej.TryReadString(p->GetName(), wartosc)) p->SetValue(wartosc);
  }
  rej.CloseKey();
}

void TDmTRVListaKas::ZapiszKontekst(TVelSetOfIntegers* zaznaczone) {
  if (Operacja == 6) {
    TMCfgParam* p = CfgKontekst->FindParam("RodzajTransmisji");
    if (p && p->GetAsInteger() > 0 &&
        Application->MessageBox(AnsiString("Wybrano inny typ transmisji niż") + CRLF +
                                    "\"aktualizacja - otwarta zmiana fiskalna\"." + CRLF +
                                    "Czy na pewno zachować takie ustawienia jako domyślne ?",
                                "Uwaga: domyślny eksport", MB_YESNO | MB_ICONQUESTION) != IDYES)
      Abort();
  }
  TRVZapiszUstawieniaUzytkownika([&] {
    TRegistry rej;
    rej.SetRootKey(HKEY_CURRENT_USER);
    if (!rej.OpenKey(KluczKontekstuUrzadzen(Wykazy), true)) return;
    for (int i = 0; i < CfgKontekst->GetParams()->GetCount(); ++i) {
      TMCfgParam* p = CfgKontekst->GetParams()->GetParams(i);
      if (p->Tag != 1 || !p->GetVisible()) continue;
      if (rej.ValueExists(p->GetName())) rej.DeleteValue(p->GetName());
      rej.WriteString(p->GetName(), p->GetValue());
    }
    const char* przedrostek = Operacja == 6 ? "EksportId" : Operacja == 8 ? "ImportId" : Dokument ? "ParagonId" : "ParDoBazyId";
    const int ile = zaznaczone ? zaznaczone->GetCount() : 0;
    for (int i = 0; i <= ile; ++i) {
      const std::string nazwa = przedrostek + std::to_string(i);
      if (rej.ValueExists(nazwa)) rej.DeleteValue(nazwa);
      if (i < ile) rej.WriteInteger(nazwa, zaznaczone->GetValues(i));
    }
    rej.CloseKey();
  });
}

// ---------------------------------------------------------------- the list framework

void TDmTRVListaKas::MigracjaWag() {
  TTRVBazaDanych* baza = Wykazy->Baza;
  if (baza->GetBlokadaMigracjiWag()) return;
  if (OtworzZapytaniePrzewijane(baza, "select count(*) as IleWag from Kasa where Rodzaj = 2")
          ->GetFields()
          ->GetField(0)
          ->GetAsInteger() > 0)
    return;
  TTRVTransakcja transakcja(baza);
  auto q = OtworzZapytaniePrzewijane(baza, "select KasaId, Typ from Kasa where Rodzaj = 1");
  for (q->First(); !q->GetEof(); q->Next())
    if (CzyKodWagi(q->GetFields()->GetField(1)->GetAsString()))
      baza->ExecSQL("update Kasa set Rodzaj = 2" + AnsiString(CRLF) + "where KasaId = " +
                    IntToStr(q->GetFields()->GetField(0)->GetAsInteger()));
  transakcja.Zatwierdz();
}

void TDmTRVListaKas::PrzygotujSQL() {
  MigracjaWag();
  const std::set<int> dozwolone = RodzajeDlaOperacji();
  AnsiString rodzaje;
  for (int r = 1; r <= 6; ++r)
    if (dozwolone.count(r) && Rodzaje.count(r)) rodzaje += (rodzaje.empty() ? "" : ", ") + IntToStr(r);
  AnsiString s = AnsiString("select K.*, M.Nazwa as NazwaMagazynu, KP.ParWartosc as PoziomCen") + CRLF +
                 "from Magazyn M, Kasa K left outer join KasPar KP on (KP.KasaId = K.KasaId and KP.ParNazwa = " +
                 TxTools::ToDBField("PoziomCen", -1) + ")" + CRLF + "where K.MagId = M.MagId" + CRLF +
                 "and   K.Rodzaj in (" + (rodzaje.empty() ? AnsiString("0") : rodzaje) + ")" + CRLF;
  if (rodzaje.empty()) Query->SetOpenEmpty(true);
  if (FiltrAktywnych == 0) s += AnsiString("and   K.Aktywny <> 0") + CRLF;
  if (FiltrAktywnych == 1) s += AnsiString("and   K.Aktywny = 0") + CRLF;
  if (TylkoTegoStanowiska)
    s += "and   K.Stanowisko = " + TxTools::ToDBField(Wykazy->Baza->GetNazwaStanowiska(), -1) + CRLF;
  const AnsiString kierunek = Kierunek();
  const AnsiString dalej = ", K.Numer asc, K.KasaId asc";
  auto jest = [this](const char* nazwa) { return TMField::IsTheSameName(Sortowanie, nazwa); };
  if (jest("KasaId"))
    s += "order by K.KasaId" + kierunek;
  else if (jest("NazwaMagazynu"))
    s += "order by NazwaMagazynu" + kierunek + dalej;
  else if (jest("Numer"))
    s += "order by K.Numer" + kierunek + ", K.KasaId asc";
  else if (jest("Nazwa"))
    s += "order by K.Nazwa" + kierunek + ", K.KasaId asc";
  else if (jest("Typ"))
    s += "order by K.Typ" + kierunek + dalej;
  else if (jest("Stanowisko"))
    s += "order by Stanowisko" + kierunek + dalej;
  else if (jest("Aktywny"))
    s += "order by K.Aktywny" + kierunek + dalej;
  else if (jest("PoziomCen"))
    s += "order by KP.ParWartosc" + kierunek + dalej;
  else
    s += "order by K.KasaId asc";
  Query->GetSQL()->SetText(s);
}

bool TDmTRVListaKas::CzyWierszZostaje(int rodzaj, TTRVSterownik* s, bool tegoStanowiska) {
  const bool tylko = TylkoSprawdzarki();
  switch (Operacja) {
    case 1: return !s || !s->FlagaDrukarki;
    case 2: return s && s->FlagaDrukarki;
    case 6: return s && CzyBezWlasciwosci601(s) && (!tylko || tegoStanowiska);
    case 7: return !tylko && s && CzyBezWlasciwosci601(s);
    case 8: return CzySterownikSerKas(s) && (!tylko || tegoStanowiska);
    case 9: return !tylko && CzySerKasWlasciwosc103(s);
    case 10:
      if (rodzaj == 3 && Dokument) return true;
      if (!s) return false;
      if (!(Dokument && CzySterownikSzukaParagonu(s)) && !CzySerKasWlasciwosc102(s)) return false;
      return !tylko || tegoStanowiska;
    case 11: {
      if (!s || !tegoStanowiska) return false;
      const int program = Wykazy->Baza->RodzajProgramu();
      if (program == 7 && !tylko) return rodzaj >= 1 && rodzaj <= 6 && rodzaj != 3;
      if (program == 7) return rodzaj == 5 || ((rodzaj == 4 || rodzaj == 6) && CzyWlasciwosc601(s));
      if ((program == 3 || program == 13) && tylko)
        return rodzaj == 1 || rodzaj == 2 || ((rodzaj == 4 || rodzaj == 6) && !CzyWlasciwosc601(s));
      return false;
    }
    case 12: return CzyWlasciwosc105(s);
    case 13: return s && rodzaj == 5;
    default: return true;
  }
}

void TDmTRVListaKas::PoOdswiezeniu(bool pelne) {
  TMField* fRodzaj = Query->FieldByName("Rodzaj");
  TMField* fTyp = Query->FieldByName("Typ");
  TMField* fNazwaTypu = Query->FieldByName("NazwaTypu");
  TMField* fStanowisko = Query->FieldByName("Stanowisko");
  TList* sterowniki = Wykazy ? Wykazy->ListaSterownikow : nullptr;
  const AnsiString stanowisko = Wykazy && Wykazy->Baza ? Trim(Wykazy->Baza->GetNazwaStanowiska()) : AnsiString();
  Query->First();
  while (!Query->GetEof()) {
    const int rodzaj = fRodzaj->GetAsInteger();
    if (fRodzaj->GetIsNull() || rodzaj < 1 || rodzaj > 6) {
      UsunWiersz();
      continue;
    }
    const AnsiString kod = UpperCase(Trim(fTyp->GetAsString()));
    TTRVSterownik* s = nullptr;
    if (kod.empty() || !sterowniki) {
      fNazwaTypu->SetNull();
    } else {
      s = ZnajdzSterownik(sterowniki, KategoriaSterownikaUrzadzenia(rodzaj), kod, nullptr);
      if (s) {
        fNazwaTypu->SetAsString(s->Nazwa);
      } else {
        fTyp->SetAsString("");
        fNazwaTypu->SetNull();
      }
    }
    const bool tegoStanowiska =
        TTRVBazaDanych::PorownajNazwyStanowisk(stanowisko, fStanowisko->GetAsString()) == 0;
    if (!CzyWierszZostaje(rodzaj, s, tegoStanowiska)) {
      UsunWiersz();
      continue;
    }
    Query->Next();
  }
  Query->First();
  TDmTRVListaElementow::PoOdswiezeniu(pelne);
}

void TDmTRVListaKas::GetOpis(AnsiString& opis) {
  opis = GetIndeks() < 0 ? AnsiString()
                         : "[" + IntToStr(Query->FieldByName("Numer")->GetAsInteger()) + "] " +
                               Trim(Query->FieldByName("Nazwa")->GetAsString());
}

void TDmTRVListaKas::KopiujZElementu(TDmTRVElement* element) {
  auto* kasa = static_cast<TDmTRVKasa*>(element);
  const int magId = kasa->GetMagId();
  Query->FieldByName("MagId")->SetAsInteger(magId);
  TMField* nazwaMagazynu = Query->FieldByName("NazwaMagazynu");
  nazwaMagazynu->SetAsString("");
  try {
    auto magazyn = MakeDataModule<TDmTRVMagazyn>(nullptr, Wykazy);
    magazyn->Wczytaj(magId);
    nazwaMagazynu->SetAsString(magazyn->GetNazwa());
  } catch (const std::exception&) {
    nazwaMagazynu->SetAsString("");
  }
  Query->FieldByName("Numer")->SetAsInteger(kasa->GetNumer());
  Query->FieldByName("Nazwa")->SetAsString(kasa->GetNazwa());
  Query->FieldByName("Typ")->SetAsString(kasa->GetTyp());
  Query->FieldByName("Stanowisko")->SetAsString(kasa->GetStanowisko());
  Query->FieldByName("Aktywny")->SetAsInteger(kasa->GetAktywny() ? 1 : 0);
}

// ---------------------------------------------------------------- column texts

void TDmTRVListaKas::QueryFieldsAktywnyGetText(TMField* Sender, AnsiString& Text, bool) {
  if (Sender->GetIsNull()) return;
  Text = Sender->GetAsInteger() != 0 ? "aktywna" : "usunięta";
}

void TDmTRVListaKas::QueryFieldsTypGetText(TMField* Sender, AnsiString& Text, bool) {
  if (Sender->GetIsNull()) return;
  const AnsiString kod = Trim(Sender->GetAsString());
  if (kod.empty()) {
    Text = "<nie wybrany>";
    return;
  }
  TMField* nazwa = Query->FieldByName("NazwaTypu");
  const AnsiString n = nazwa->GetIsNull() ? AnsiString() : Trim(nazwa->GetAsString());
  Text = n.empty() ? kod : n;
}

void TDmTRVListaKas::QueryFieldsRodzajGetText(TMField* Sender, AnsiString& Text, bool) {
  if (Sender->GetIsNull()) return;
  Text = NazwaRodzajuUrzadzenia(Sender->GetAsInteger());
}

void TDmTRVListaKas::QueryFieldsPoziomCenGetText(TMField* Sender, AnsiString& Text, bool) {
  if (Sender->GetIsNull()) {
    Text = "";
    return;
  }
  switch (StrToIntDef(Trim(Sender->GetAsString()), 0)) {
    case 1: Text = "hurt."; break;
    case 2: Text = "noc."; break;
    case 3: Text = "dod."; break;
    default: Text = "det."; break;
  }
}

// ---------------------------------------------------------------- confirmation

bool TDmTRVListaKas::ZatwierdzWybor(TFmTRVWykazElementow* okno, TVelSetOfCoords* zaznaczone) {
  if (!TDmTRVListaElementow::ZatwierdzWybor(okno, zaznaczone)) return false;
  TVelSetOfIntegers urzadzenia;
  int pierwsze = -1;
  for (int i = 0; zaznaczone && i < zaznaczone->GetCount(); ++i) {
    int x, y;
    zaznaczone->GetValues(i, x, y);
    urzadzenia.Add(y);
    if (i == 0) pierwsze = y;
  }
  const int n = urzadzenia.GetCount();
  const bool wiele = okno && okno->Tryb == 5;
  if (wiele && (Operacja == 7 || Operacja == 9 || Operacja == 12 || Operacja == 13)) {
    AnsiString tytul = Operacja == 7    ? "Automatyczna aktualizacja towarów"
                       : Operacja == 9  ? "Okresowy import danych o sprzedaży"
                       : Operacja == 13 ? "Okresowy import liczników"
                                        : "Zmiana poziomu cen";
    if (Harmonogram) tytul += " (planowanie)";
    if (Application->MessageBox(TekstPodsumowaniaOperacji(Operacja, CfgKontekst, n), tytul,
                                MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
      return false;
  }
  if (wiele && Harmonogram) {
    const int zadanie = RodzajZadaniaHarmonogramu(Operacja);
    if (zadanie < 0) return false;
    if (TrybWpisu <= 1) {
      DodajWpisHarmonogramu(Harmonogram, DzienTygodnia, Godzina, Minuta, zadanie, true, &urzadzenia, CfgKontekst);
    } else {
      const bool aktywny = TrybWpisu == 2;
      int dzien, godzina, minuta;
      if (PodajZmianeTerminu(dzien, godzina, minuta)) {
        // Moved as a whole: never left at both times.
        TTRVTransakcja transakcja(Wykazy->Baza);
        DodajWpisHarmonogramu(Harmonogram, DzienTygodnia, Godzina, Minuta, zadanie, aktywny, &urzadzenia,
                              CfgKontekst);
        UsunWpisHarmonogramu(Harmonogram, dzien, godzina, minuta, zadanie, false);
        transakcja.Zatwierdz();
      } else {
        ZmienWpisHarmonogramu(Harmonogram, DzienTygodnia, Godzina, Minuta, zadanie, aktywny, &urzadzenia,
                              CfgKontekst);
      }
    }
    return true;
  }
  if (Operacja == 8 && wiele) {
    TMCfgParam* p = CfgKontekst->FindParam("DataImportu");
    if (p && !Trim(p->GetValue()).empty() && TdtTools::Date(p->GetAsDateTime()) != Date() &&
        Application->MessageBox(AnsiString("Data importu inna niż dzisiejsza !") + CRLF + "Czy na pewno kontynuować ?",
                                "Import danych o sprzedaży", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return false;
  }
  if (!wiele || Operacja != 10 || n == 0) return true;
  return ImportParagonu(pierwsze);
}

bool TDmTRVListaKas::ImportParagonu(int kasaId) {
  TVelSetOfIntegers jedno;
  jedno.Add(kasaId);
  TVelSetOfIntegers* urzadzenia = &jedno;
  ZapiszKontekst(urzadzenia);
  auto kasa = MakeDataModule<TDmTRVKasa>(nullptr, Wykazy);
  kasa->Wczytaj(kasaId);
  const TDateTime dzien = TdtTools::Date(CfgKontekst->ParamByName("DataParagonu")->GetAsDateTime());
  const int rodzaj = kasa->GetRodzaj();

  if (rodzaj == 3 && Dokument) {
    int id = CfgKontekst->ParamByName("IdParagonuWBazie")->GetAsInteger();
    const int nr = CfgKontekst->ParamByName("NumerParagonu")->GetAsInteger();
    const int nrSys = CfgKontekst->ParamByName("NumerSystemowy")->GetAsInteger();
    bool wgNumeru = false;
    TVelSetOfIntegers kandydaci;
    if (id < 0 && nr < 0 && nrSys >= 0) {
      wgNumeru = true;
      ZnajdzParagonyWgNumeruSystemowego(Wykazy, nrSys, &kandydaci, kasa->GetNumer(), dzien);
      if (kandydaci.GetCount() == 1)
        id = kandydaci.GetValues(0);
      else if (kandydaci.GetIsEmpty())
        Ostrzezenie("Nie znaleziono paragonu o numerze systemowym " + IntToStr(nrSys) + " dnia " +
                        AnsiString(DateToStr(dzien)) + ".",
                    "Błąd lub zły numer systemowy paragonu");
    }
    if (id < 0 && nr >= 0) {
      wgNumeru = true;
      ZnajdzParagonyWgNumeru(Wykazy, nr, &kandydaci, dzien);
      if (kandydaci.GetCount() == 1)
        id = kandydaci.GetValues(0);
      else if (kandydaci.GetIsEmpty())
        Ostrzezenie("Nie znaleziono paragonu o numerze " + IntToStr(nr) + " dnia " + AnsiString(DateToStr(dzien)) +
                        ".",
                    "Błąd lub zły numer paragonu");
    }
    if (id >= 0) {
      const AnsiString jak = wgNumeru ? "numer " : "id ";
      auto paragon = MakeDataModule<TDmTRVDokument>(nullptr, Wykazy);
      AnsiString przyczyna;
      try {
        paragon->Wczytaj(id);
      } catch (const std::exception&) {
        przyczyna = "Nie znaleziono dokumentu o podanym id.";
      }
      if (przyczyna.empty()) {
        if (paragon->GetTypDok() != 21)
          przyczyna = "Dokument o podanym id nie jest paragonem.";
        else if (!paragon->CzyAktywny())
          przyczyna = "Paragon jest oznaczony jako usunięty.";
        else if (paragon->GetOpcja1() != 0)
          przyczyna = "Paragon nie został prawidłowo wydrukowany, najpierw napraw błąd.";
      }
      if (!przyczyna.empty()) {
        Ostrzezenie("Nie można wciągnąć paragonu o podanym " + AnsiString(wgNumeru ? "numerze" : "id") + "." + CRLF +
                        "Przyczyna: " + przyczyna,
                    "Błąd lub zły " + jak + "paragonu");
        return false;
      }
      AnsiString watpliwosci;
      if (paragon->GetKasaId() != kasaId)
        watpliwosci += AnsiString(CRLF) + "Paragon nie został wydrukowany na wybranej drukarce/kasie !";
      if (TdtTools::Date(paragon->GetData()) != dzien)
        watpliwosci += AnsiString(CRLF) + "Paragon ma datę " + AnsiString(TdtTools::ToString(paragon->GetData(), 1)) +
                       ", inną niż wskazana !";
      if (!watpliwosci.empty() &&
          Application->MessageBox("Czy na pewno wciągnąć paragon o wpisanym " +
                                      AnsiString(wgNumeru ? "numerze ?" : "id ?") + watpliwosci,
                                  "Być może zły " + jak + "paragonu",
                                  MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return false;
      const bool wynik = ImportujParagonNaDokumentZKasy(Dokument, id, true, paragon->GetKasaId());
      if (wynik) {
        if (Zaznaczone) Zaznaczone->Add(id);
        DataParagonu = TdtTools::Date(paragon->GetData());
      }
      return wynik;
    }
    if (!wgNumeru || kandydaci.GetCount() > 1) {
      auto lista = MakeDataModule<TDmTRVListaDokumentow>(nullptr, Wykazy);
      lista->TypDok = 21;
      lista->FiltrKasy = kasaId;
      lista->FiltrAktywne = 0;
      lista->ZakresDaty.JakiZakres = 4;
      lista->ZakresDaty.PoczatekZakresu = dzien;
      lista->ZakresDaty.KoniecZakresu = dzien;
      lista->ZakresDaty.Zastosuj(lista.get(), false);
      lista->ZakresyUstalone = true;
      lista->DokumentDocelowy = Dokument;
      if (kandydaci.GetCount() > 1) lista->IdyDokumentow = &kandydaci;
      TVelSetOfIntegers wybrane;
      bool wynik;
      if (Dokument->CzyOpcja3() && TrybBrumel(Wykazy) != 0) {
        int wybrany = -1;
        wynik = lista->Wybierz(nullptr, &wybrany);
        if (wynik && wybrany >= 0) wybrane.Add(wybrany);
      } else {
        wynik = lista->WybierzWiele(&wybrane, false);
      }
      if (wynik) {
        for (int i = 0; Zaznaczone && i < wybrane.GetCount(); ++i) Zaznaczone->Add(wybrane.GetValues(i));
        DataParagonu = dzien;
      }
      return wynik;
    }
    return false;
  }

  if (rodzaj == 1) {
    TTRVSterownik* s = kasa->GetSterownik(false);
    int id = -1;
    bool wynik = false;
    if (CzySterownikSzukaParagonu(s)) {
      TTRVKonwerterFiltrowParagonuSerKas konwerter(kasa.get(), CfgKontekst, s);
      int t = -1, p = -1, z = -1;
      if (!JakSzukacParagonu(s, &konwerter, t, p, z) || (t < 0 && p < 0 && z < 0))
        throw ETRVWDError(2901);
      id = ZnajdzParagonKasy(Wykazy, kasaId, t, p, z, dzien);
      wynik = id >= 0;
    }
    if (id >= 0 && !Dokument) {
      Ostrzezenie(AnsiString("Paragon jest już w bazie danych") + CRLF +
                      "dlatego nie będzie ponownie importowany z kasy fiskalnej.",
                  "Znaleziono paragon");
      return true;
    }
    if (id < 0) {
      if (!CzySerKasWlasciwosc102(s)) {
        Ostrzezenie(AnsiString("Nie znaleziono paragonu w bazie danych") + CRLF +
                        "a sterownik kasy nie obsługuje importu paragonu na dokument.",
                    "Nie znaleziono paragonu");
        return true;
      }
      if (TylkoSprawdzarki() && !Wykazy->Baza->CzyNazwaStanowiskaJest(kasa->GetStanowisko())) {
        Ostrzezenie(AnsiString("Nie znaleziono paragonu w bazie danych") + CRLF +
                        "a nie można na tym stanowisku wykonać importu paragonu na dokument," + CRLF +
                        "bo wybrana kasa jest obsługiwana z innego stanowiska.",
                    "Nie znaleziono paragonu");
        return true;
      }
      if (!Wykazy->OnOknoStatusuKomunikacji) throw ETRVWDError(2035);
      TStringList zlecenia;
      UtworzZleceniaSerKas(Wykazy, 3, urzadzenia, "", 0, CfgKontekst, &zlecenia);
      Wykazy->ZapamietajZlecenia(urzadzenia, &zlecenia, "IMPORT PARAGONU");
      if (!Dokument) {
        Wykazy->OnOknoStatusuKomunikacji(Wykazy, 1, nullptr);
        return true;
      }
      int zaimportowany = -1;
      Wykazy->OnOknoStatusuKomunikacji(Wykazy, 1, &zaimportowany);
      if (zaimportowany < 0) {
        Ostrzezenie("Nie udało się zaimportować paragonu z kasy.", "Import paragonu z kasy");
        return false;
      }
      id = zaimportowany;
      wynik = true;
    }
    if (id >= 0 && Dokument) {
      if (!ImportujParagonNaDokumentZKasy(Dokument, id, false, kasaId)) return false;
      auto paragon = MakeDataModule<TDmTRVParagon>(nullptr, Wykazy);
      paragon->Wczytaj(id);
      DataParagonu = TdtTools::Date(paragon->GetDataCzas());
    }
    return wynik;
  }
  return false;
}

void ZainstalujKasyWykazuDokumentow() {
  UstawKasyWykazuDokumentow(
      {[](TDmTRVWDWykazy* wykazy, std::uint8_t rodzaj) -> TDmTRVListaElementow* {
         return CreateDataModule<TDmTRVListaKas>(nullptr, nullptr, nullptr, nullptr,
                                                 static_cast<std::uint8_t>(rodzaj == 3 ? 3 : 0), wykazy);
       },
       [](TDmTRVListaElementow* lista, std::uint8_t rodzaj) {
         auto* kasy = static_cast<TDmTRVListaKas*>(lista);
         kasy->FiltrAktywnych = 0;
         kasy->ZmianaFiltruAktywnych = true;
         kasy->Rodzaje = {rodzaj};
       },
       [](TDmTRVWDWykazy* wykazy, int kasaId) -> AnsiString {
         auto kasa = MakeDataModule<TDmTRVKasa>(nullptr, wykazy);
         try {
           kasa->Wczytaj(kasaId);
           return kasa->GetOpis();
         } catch (...) {
           // The device that cannot be read is described by the name "???".
           AnsiString tekst = "???";
           try {
             kasa->Nowy();
             kasa->UstawNazwe(tekst);
             tekst = kasa->GetOpis();
           } catch (...) {
           }
           return tekst;
         }
       }});
}
