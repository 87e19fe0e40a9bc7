/*
 * Prepares the EDI module: its document type settings, driver list, data sets and the parsers for
 * records made of name{value} fields. WczytajUstawieniaEDI rebuilds the driver list and then lays
 * the registry values over it. WczytajPartieEDI takes field texts from WartoscPolaEDI, turns them
 * into values with the other parsers and appends a lot to DSPartie. Unreadable text is reported by
 * a false result, not by an exception. ZainstalujEDIHarmonogramu registers export and import
 * functions that build a module of their own for each call.
 */
#include "exchange/edi/Dtrvedi.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "devices/Utrvparst.h"
#include "devices/Utrvster.h"
#include "exchange/edi/DtrvediSprawdz.h"
#include "exchange/edi/Utrvtedi.h"
#include "framework/Kutil.h"
#include "prices/Ftrvfmha.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7files/Mfile.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/DateUtils.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/Dialogs.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <utility>

namespace {

void DodajUstawienie(TMConfig* zbior, const AnsiString& nazwa, const AnsiString& wartosc) {
  TMCfgParam* p = zbior->GetParams()->Add();
  p->SetName(nazwa);
  p->SetValue(wartosc);
}

const char* const KluczEDI = "SOFTWARE\\QUILLON\\TRVWin\\EDI";

// This helper and the two after it create components that belong to owner, so the module's
// destructor has no delete for them.
TMFile* Plik(TComponent* owner, const char* nazwa, bool tylkoOdczyt) {
  auto* p = new TMFile(owner);
  p->SetName(nazwa);
  p->SetReadOnly(tylkoOdczyt);
  return p;
}

TKMQuery* Zapytanie(TComponent* owner, const char* nazwa) {
  auto* q = new TKMQuery(owner);
  q->SetName(nazwa);
  q->SetCachedUpdates(true);
  return q;
}

TMDataSet* Zbior(TComponent* owner, const char* nazwa) {
  auto* d = new TMDataSet(owner);
  d->SetName(nazwa);
  return d;
}

bool CzyLiczbaCalkowita(const AnsiString& tekst, int& wartosc) { return TryStrToInt(Trim(tekst), wartosc); }

}  // namespace

// Sets up a default for each type that has a code. These entries also decide what can be loaded
// later, because Wczytaj fills existing parameters and adds none: a new setting has to be added
// here first.
TTRVUstawieniaTypowDokEDI::TTRVUstawieniaTypowDokEDI() : Ustawienia(new TMConfig(nullptr)) {
  for (int typ = 0; typ < IloscTypowEDI; ++typ) {
    const AnsiString kod = KodTypuEDI(static_cast<std::uint8_t>(typ), false);
    if (kod.empty()) continue;
    if (!CzyTypEDIHZC(static_cast<std::uint8_t>(typ))) DodajUstawienie(Ustawienia, kod + "_AutoEksportEDI", "0");
    std::uint8_t cel = 0;
    TypEDIDlaImportu(static_cast<std::uint8_t>(typ), cel);
    DodajUstawienie(Ustawienia, kod + "_ImportEDIJako", KodTypuEDI(cel, false));
  }
}

// Ustawienia was created without an owner, so nothing else frees it.
TTRVUstawieniaTypowDokEDI::~TTRVUstawieniaTypowDokEDI() { delete Ustawienia; }

// Lays the stored values over the present ones. A stored name unknown here is ignored, and a
// parameter missing from the store keeps its present value, also when the settings are loaded
// again.
void TTRVUstawieniaTypowDokEDI::Wczytaj(TDmTRVWDWykazy* wykazy) {
  auto zapisane = std::make_unique<TMConfig>(nullptr);
  wykazy->Baza->WczytajKonfiguracje(zapisane.get(), "TypyDokEDI");
  TMCfgParams* parametry = zapisane->GetParams();
  for (int i = 0; i < parametry->GetCount(); ++i) {
    TMCfgParam* z = parametry->GetParams(i);
    if (TMCfgParam* p = Ustawienia->FindParam(z->GetName())) p->SetValue(z->GetValue());
  }
}

// Gives typ back unchanged when it has no code or no parameter. Otherwise the stored code is
// turned into a type and passed through TypEDIDlaImportu, the same mapping that made the defaults.
std::uint8_t TTRVUstawieniaTypowDokEDI::ImportujJako(std::uint8_t typ) const {
  TMCfgParam* p = Ustawienia->FindParam(KodTypuEDI(typ, false) + "_ImportEDIJako");
  if (!p || KodTypuEDI(typ, false).empty()) return typ;
  bool znaleziony = false;
  std::uint8_t cel = TypEDIZKodu(Trim(p->GetAsString()), znaleziony);
  std::uint8_t wynik = cel;
  TypEDIDlaImportu(cel, wynik);
  return wynik;
}

// ------------------------------------------------------------ TTRVSterownikEDI

TTRVSterownikEDI::TTRVSterownikEDI(TTRVSterownik* sterownik)
    : Sterownik(sterownik), Parametry(new TMConfig(nullptr)) {}

// The holder owns its parameters but not the driver, which comes from the list in Wykazy.
TTRVSterownikEDI::~TTRVSterownikEDI() { delete Parametry; }

// ------------------------------------------------------------ TDmTRVEDI

TDmTRVEDI::TDmTRVEDI(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TDmTRVWDBase(owner),
      Wykazy(wykazy),
      PlikImp(Plik(this, "PlikImp", true)),
      PlikExp(Plik(this, "PlikExp", false)),
      PlikListy(Plik(this, "PlikListy", true)),
      DSLista(Zbior(this, "DSLista")),
      DSLinie(Zbior(this, "DSLinie")),
      DSPartie(Zbior(this, "DSPartie")),
      QCenyMag(Zapytanie(this, "QCenyMag")),
      QIndeks1(Zapytanie(this, "QIndeks1")),
      CfgParametry(new TMConfig(this)),
      OpenDlg(new TOpenDialog(this)),
      SaveDlg(new TSaveDialog(this)),
      Idy(new TVelSetOfIntegers(100)),
      Lista(new TStringList) {
  CfgParametry->SetName("CfgParametry");
  TMFields* f = DSLista->GetFields();
  f->Add("Wybrany", mftInteger);
  f->Add("Sciezka", mftString);
  f->Add("NazwaZb", mftString);
  f->Add("NrDok", mftString);
  f->Add("TypDok", mftString);
  f->Add("Data", mftDateTime);
  f->Add("NrSklepu", mftString);
  f->Add("NazwaWystawcy", mftString);
  f->Add("NIPWystawcy", mftString);
  f->Add("Magazyn", mftString);
  // The choice list is ordered by file name, letter case ignored.
  auto klucz = std::make_shared<AnsiString>();
  // The two callbacks share one key: this one stores the current row's name, the next compares
  // whatever row is current then with it and answers 0 for before, 1 for equal and 2 for after.
  // The shared pointer keeps the key alive after the constructor ends.
  DSLista->OnCacheCurrentValue = [this, klucz](TMCustomDataSet*) {
    *klucz = DSLista->FieldByName("NazwaZb")->GetAsString();
  };
  DSLista->OnCompareCurrentValue = [this, klucz](TMCustomDataSet*, unsigned char& wynik) {
    const int r = PorownajTekstyPL(DSLista->FieldByName("NazwaZb")->GetAsString(), *klucz);
    wynik = r < 0 ? 0 : (r == 0 ? 1 : 2);
  };

  UtworzPolaLiniiEDI(DSLinie);

  f = DSPartie->GetFields();
  f->Add("IdxPoz", mftInteger);
  f->Add("IdxPrt", mftInteger);
  f->Add("Ilosc", mftExtended);
  f->Add("CenaZak", mftExtended);
  f->Add("CenaZakBrutto", mftInteger);
  f->Add("NrPartii", mftString);
  f->Add("DataWazn", mftDateTime);
  f->Add("Data", mftDateTime);
  f->Add("Opis1", mftString);
  f->Add("Opis2", mftString);
  f->Add("Opis3", mftString);
  f->Add("Opis4", mftString);
  f->Add("NrDostawy", mftString);
  f->Add("NrPozycji", mftInteger);
  f->Add("Dostarczono", mftExtended);
  // The lots are ordered by line, then by lot.
  auto kluczPartii = std::make_shared<std::pair<int, int>>();
  DSPartie->OnCacheCurrentValue = [this, kluczPartii](TMCustomDataSet*) {
    *kluczPartii = {DSPartie->FieldByName("IdxPoz")->GetAsInteger(), DSPartie->FieldByName("IdxPrt")->GetAsInteger()};
  };
  DSPartie->OnCompareCurrentValue = [this, kluczPartii](TMCustomDataSet*, unsigned char& wynik) {
    const std::pair<int, int> k{DSPartie->FieldByName("IdxPoz")->GetAsInteger(),
                                DSPartie->FieldByName("IdxPrt")->GetAsInteger()};
    // Pairs compare by IdxPoz first and by IdxPrt on a tie, so (1, 9) comes before (2, 0).
    wynik = k < *kluczPartii ? 0 : (k == *kluczPartii ? 1 : 2);
  };

  OpenDlg->SetName("OpenDlg");
  OpenDlg->SetFilter("Wszystkie pliki (*.*)|*.*");
  OpenDlg->SetTitle("IMPORT EDI - wskaż plik do wciągnięcia");
  OpenDlg->SetOptions(TOpenOptions{ofHideReadOnly, ofNoChangeDir, ofFileMustExist, ofEnableSizing});
  SaveDlg->SetName("SaveDlg");
  SaveDlg->SetTitle("EKSPORT EDI: podaj nazwę dla nowego pliku");
  SaveDlg->SetOptions(TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofEnableSizing});
}

// Lista, Idy and the driver holders are not components of this module, so they are freed by hand
// here.
TDmTRVEDI::~TDmTRVEDI() {
  DSLista->Close();
  delete Lista;
  delete Idy;
  ZwolnijSterowniki();
}

// Pointers taken from GetSterownik earlier are dead after this call. Sterownik is cleared so that
// it cannot go on pointing to a freed holder.
void TDmTRVEDI::ZwolnijSterowniki() {
  while (!sterowniki_.empty()) {
    delete sterowniki_.back();
    sterowniki_.pop_back();
  }
  Sterownik = nullptr;
}

// Starts from an empty list, so repeated calls do not add drivers twice; without a driver list in
// Wykazy it stays empty.
void TDmTRVEDI::PrzygotujSterowniki() {
  ZwolnijSterowniki();
  TList* lista = Wykazy ? Wykazy->ListaSterownikow : nullptr;
  if (!lista) return;
  const int ile = IleSterownikow(lista, 4);
  for (int i = 0; i < ile; ++i) {
    TTRVSterownik* s = PodajSterownik(lista, 4, i);
    // NazwaKodowa names the driver's registry subkey in WczytajUstawieniaEDI, so a driver without
    // one is left out.
    if (!s || Trim(s->NazwaKodowa).empty()) continue;
    // The unique_ptr frees the holder if loading its parameters throws; after release() the list
    // owns it.
    auto holder = std::make_unique<TTRVSterownikEDI>(s);
    holder->Parametry->GetParams()->Clear();
    WczytajParametrySterownika(s, holder->Parametry, 401);
    sterowniki_.push_back(holder.release());
  }
}

// The drivers must be prepared first, because the registry loop at the end sets parameters they
// already have. The plain settings are reset before reading, so a missing key or value gives the
// default and not what an earlier call left.
void TDmTRVEDI::WczytajUstawieniaEDI() {
  PrzygotujSterowniki();
  Konwerter.clear();
  KatalogImpFTP.clear();
  PokazacListe = false;
  Usuwac = 0;
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  if (reg.OpenKeyReadOnly(KluczEDI)) {
    std::string tekst;
    int liczba = 0;
    if (reg.TryReadString("Konwerter", tekst)) Konwerter = tekst;
    if (reg.TryReadInteger("PokazacListe", liczba)) PokazacListe = liczba != 0;
    // The range is tested before the cast to one byte: a stored 300 becomes 0, where a bare cast
    // would make it 44.
    if (reg.TryReadInteger("Usuwac", liczba)) Usuwac = liczba >= 1 && liczba <= 3 ? static_cast<std::uint8_t>(liczba) : 0;
    if (reg.TryReadString("KatalogImpFTP", tekst)) UstawKatalogImpFTP(tekst);
    reg.CloseKey();
  }
  for (TTRVSterownikEDI* h : sterowniki_) {
    // A driver without a subkey keeps the parameter values it was loaded with.
    if (!reg.OpenKeyReadOnly(std::string(KluczEDI) + "\\" + Trim(h->Sterownik->NazwaKodowa))) continue;
    TMCfgParams* parametry = h->Parametry->GetParams();
    for (int i = 0; i < parametry->GetCount(); ++i) {
      TMCfgParam* p = parametry->GetParams(i);
      std::string wartosc;
      if (reg.TryReadString(p->GetName(), wartosc)) p->SetValue(wartosc);
    }
    reg.CloseKey();
  }
}

TTRVSterownikEDI* TDmTRVEDI::GetSterownik(int i) const {
  if (i < 0 || i >= LiczbaSterownikow())
    throw EListError("Indeks listy poza zakresem (" + IntToStr(i) + ")");
  return sterowniki_[static_cast<std::size_t>(i)];
}

// Looks through all code names before any Nazwa, so a driver whose Nazwa equals another's code
// name does not win over it. Case and outer blanks are ignored; −1 means nothing chosen or no
// match.
int TDmTRVEDI::NumerKonwertera() const {
  const AnsiString szukany = UpperCase(Trim(Konwerter));
  if (szukany.empty()) return -1;
  for (int i = 0; i < LiczbaSterownikow(); ++i)
    if (UpperCase(Trim(sterowniki_[i]->Sterownik->NazwaKodowa)) == szukany) return i;
  for (int i = 0; i < LiczbaSterownikow(); ++i)
    if (UpperCase(Trim(sterowniki_[i]->Sterownik->Nazwa)) == szukany) return i;
  return -1;
}

// An index outside the list, such as the −1 of NumerKonwertera, clears the choice.
void TDmTRVEDI::UstawKonwerter(int i) {
  Konwerter = i >= 0 && i < LiczbaSterownikow() ? sterowniki_[i]->Sterownik->NazwaKodowa : AnsiString();
}

void TDmTRVEDI::UstawKatalogImpFTP(const AnsiString& katalog) {
  AnsiString k = Trim(katalog);
  if (!k.empty() && k.back() == '\\') k.pop_back();
  // Trimmed a second time, as removing the backslash may bare a blank that stood before it.
  KatalogImpFTP = Trim(k);
}

// ------------------------------------------------------------ parsers

bool TDmTRVEDI::WartoscPolaEDI(AnsiString& wartosc, const AnsiString& pole, const AnsiString& rekord) const {
  // The brace belongs to the searched text, so "Data" is not found in "DataWazn{...}". From
  // "IdxLinii{ 3 }" comes "3". An empty pair of braces still returns true with an empty text,
  // which callers have to test for themselves.
  const std::size_t poczatek = rekord.find(pole + "{");
  if (poczatek == AnsiString::npos) return false;
  const std::size_t od = poczatek + pole.size() + 1;
  const std::size_t koniec = rekord.find('}', od);
  if (koniec == AnsiString::npos) return false;
  wartosc = Trim(rekord.substr(od, koniec - od));
  return true;
}

// Separators become blanks and the first three words are read as day, month and year, so
// "19.03.2024" and "19-03-2024" are the same date. Words after the third are ignored. data is
// written on success alone.
bool TDmTRVEDI::DataZEDI(TDateTime& data, const AnsiString& tekst) const {
  AnsiString t = tekst;
  for (char& c : t)
    if (AnsiString("-_=+.,/\\|").find(c) != AnsiString::npos || c == '\t' || c == '\r' || c == '\n') c = ' ';
  std::istringstream we(Trim(t));
  std::string slowa[3];
  int liczby[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!(we >> slowa[i]) || !TryStrToInt(slowa[i], liczby[i])) return false;
  const int dzien = liczby[0], miesiac = liczby[1], rok = liczby[2];
  if (dzien < 1 || dzien > 31 || miesiac < 1 || miesiac > 12 || rok < 1900 || rok > 2100) return false;
  TDateTime d;
  // The ranges above let 31.02.2024 through; the encoding turns it down.
  if (!TryEncodeDate(rok, miesiac, dzien, d)) return false;
  data = d;
  return true;
}

AnsiString TDmTRVEDI::NieczytelnaDataEDI(const AnsiString& pole, const AnsiString& tekst) {
  return pole + " '" + tekst + "' nie jest datą w postaci dzień.miesiąc.rok";
}

// The rate is kept in hundredths of a percent: "23" gives 2300, and "ZW" in either letter case
// gives −1. Rates below 0 or above 100 percent are refused.
bool TDmTRVEDI::StawkaVatZEDI(StawkaVat& stawka, const AnsiString& tekst) const {
  const AnsiString t = Trim(tekst);
  if (UpperCase(t) == "ZW") {
    stawka = -1;
    return true;
  }
  try {
    TxfTools liczba;
    liczba.FromString(t, 2, true);
    // The tiny addition keeps trunc from losing a hundredth when the product falls just short of a
    // whole number, as 804.9999... would for 8.05.
    const long double setne = std::trunc(liczba.Value() * 100 + (liczba.Value() >= 0 ? 1e-9L : -1e-9L));
    if (setne < 0 || setne > 10000) return false;
    stawka = static_cast<StawkaVat>(setne);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// A negative number is refused unless ujemne is set, and wartosc then stays untouched.
bool TDmTRVEDI::LiczbaZEDI(Extended& wartosc, const AnsiString& tekst, bool ujemne) const {
  try {
    TxfTools liczba;
    liczba.FromString(Trim(tekst), 3, true);
    if (liczba.Value() < 0 && !ujemne) return false;
    wartosc = liczba.Value();
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// The first letter tells whether the price is net (n) or gross (b), and a text without it is
// refused. "n12,50" gives net 12.50 and "b1,234.50" gives gross 1234.50.
bool TDmTRVEDI::CenaZEDI(Extended& wartosc, bool& brutto, int miejsc, const AnsiString& tekst) const {
  const AnsiString t = Trim(tekst);
  if (t.empty()) return false;
  bool b;
  if (t[0] == 'n' || t[0] == 'N')
    b = false;
  else if (t[0] == 'b' || t[0] == 'B')
    b = true;
  else
    return false;
  // A comma is the decimal point of a text without "."; with a "." present
  // every comma is a thousands mark and is dropped.
  const bool przecinekDziesietny = t.find('.') == AnsiString::npos;
  AnsiString liczba;
  // Characters other than digits, commas, points and minus signs are skipped, so blanks or a
  // currency mark after the number do no harm.
  for (char c : t.substr(1)) {
    if (c == ',' && przecinekDziesietny)
      liczba += '.';
    else if ((c >= '0' && c <= '9') || c == '-' || c == '.')
      liczba += c;
  }
  // The decimal places are held between 2 and 5, whatever the caller asks for.
  miejsc = miejsc < 2 ? 2 : (miejsc > 5 ? 5 : miejsc);
  try {
    TxfTools w;
    w.FromString(liczba, miejsc, false);
    wartosc = w.Value();
    brutto = b;
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TDmTRVEDI::PoziomCenZNazwy(int& poziom, const AnsiString& nazwa) const {
  static const char* const nazwy[] = {"DET", "HURT", "NOC", "DOD", "EW", "MAG", "FIFO"};
  const AnsiString n = UpperCase(Trim(nazwa));
  for (int i = 0; i < 7; ++i)
    if (n == nazwy[i]) {
      // The level is the place in nazwy counted from 1: "DET" is 1 and "FIFO" is 7. Reordering the
      // table would change the levels.
      poziom = i + 1;
      return true;
    }
  return false;
}

// Does every check that can refuse the lot before Append, so a false result leaves no half-filled
// row. Both indexes must be present and not negative, and Ilosc must be readable but may be
// negative. nieczytelne is filled for an unreadable date alone; other refusals leave it as it was.
bool TDmTRVEDI::WczytajPartieEDI(const AnsiString& rekord, AnsiString* nieczytelne) {
  AnsiString w;
  int idxPoz = 0, idxPrt = 0;
  Extended ilosc = 0;
  if (!WartoscPolaEDI(w, "IdxLinii", rekord) || !CzyLiczbaCalkowita(w, idxPoz) || idxPoz < 0) return false;
  if (!WartoscPolaEDI(w, "IdxPartii", rekord) || !CzyLiczbaCalkowita(w, idxPrt) || idxPrt < 0) return false;
  if (!WartoscPolaEDI(w, "Ilosc", rekord) || !LiczbaZEDI(ilosc, w, true)) return false;
  // The dates first: a lot whose date cannot be read is not taken without it.
  const char* const polaDat[] = {"DataWazn", "Data"};
  TDateTime daty[2] = {};
  bool sa[2] = {};
  for (int i = 0; i < 2; ++i) {
    // A missing or empty date does not refuse the lot; its field is just not set.
    if (!WartoscPolaEDI(w, polaDat[i], rekord) || w.empty()) continue;
    if (!DataZEDI(daty[i], w)) {
      if (nieczytelne) *nieczytelne = NieczytelnaDataEDI(polaDat[i], w);
      return false;
    }
    sa[i] = true;
  }
  if (!DSPartie->GetActive()) DSPartie->Open();
  DSPartie->Append();
  DSPartie->FieldByName("IdxPoz")->SetAsInteger(idxPoz);
  DSPartie->FieldByName("IdxPrt")->SetAsInteger(idxPrt);
  DSPartie->FieldByName("Ilosc")->SetAsExtended(ilosc);
  Extended cena = 0;
  bool brutto = false;
  // The price and its gross mark are set together or not at all. From here on an unreadable
  // optional field is left unset and the lot is still taken.
  if (WartoscPolaEDI(w, "CenaZak", rekord) && CenaZEDI(cena, brutto, 5, w)) {
    DSPartie->FieldByName("CenaZak")->SetAsExtended(cena);
    DSPartie->FieldByName("CenaZakBrutto")->SetAsInteger(brutto ? 1 : 0);
  }
  for (const char* pole : {"NrPartii", "Opis1", "Opis2", "Opis3", "Opis4", "NrDostawy"})
    if (WartoscPolaEDI(w, pole, rekord) && !w.empty()) DSPartie->FieldByName(pole)->SetAsString(w);
  for (int i = 0; i < 2; ++i)
    if (sa[i]) DSPartie->FieldByName(polaDat[i])->SetAsDateTime(daty[i]);
  int nr = 0;
  if (WartoscPolaEDI(w, "NrPozycji", rekord) && CzyLiczbaCalkowita(w, nr) && nr >= 0)
    DSPartie->FieldByName("NrPozycji")->SetAsInteger(nr);
  Extended dostarczono = 0;
  if (WartoscPolaEDI(w, "Dostarczono", rekord) && LiczbaZEDI(dostarczono, w, true))
    DSPartie->FieldByName("Dostarczono")->SetAsExtended(dostarczono);
  return true;
}

// Created on first use and kept for later calls. The member is set after loading succeeds, so a
// load that throws leaves it null and the next call tries again.
TTRVUstawieniaTypowDokEDI* TDmTRVWDWykazy::GetUstawieniaTypowDokEDI() {
  if (!UstawieniaTypowDokEDI) {
    auto ustawienia = std::make_unique<TTRVUstawieniaTypowDokEDI>();
    ustawienia->Wczytaj(this);
    UstawieniaTypowDokEDI = ustawienia.release();
    ZachowajObiektUstawien(
        [this] {
          // Clearing the pointer after the delete makes the next call build the settings anew. The
          // second function instead reloads the same object, so pointers to it stay valid.
          delete UstawieniaTypowDokEDI;
          UstawieniaTypowDokEDI = nullptr;
        },
        [this] { UstawieniaTypowDokEDI->Wczytaj(this); });
  }
  return UstawieniaTypowDokEDI;
}

void ZainstalujEDIHarmonogramu() {
  TTRVEDIHarmonogramu edi;
  edi.Eksportuj = [](TDmTRVWDWykazy* wykazy, TDmTRVHarmWpis* zakup, TDmTRVHarmWpis* sprzedaz,
                     TVelListOfIntegers* towary) {
    // The module lives for this one call, so the registry settings are read each time and nothing
    // is carried over to the next export.
    TDataModulePtr<TDmTRVEDI> e = MakeDataModule<TDmTRVEDI>(nullptr, wykazy);
    e->WczytajUstawieniaEDI();
    e->EksportujWpisHarmonogramu(zakup, sprzedaz, towary);
  };
  edi.Importuj = [](TDmTRVWDWykazy* wykazy, TStringList* pobrane, bool dopisz, TDmTRVHarmWpis* wpis,
                    const std::function<void(int towId, const TTRVCenyLiniiEDI& ceny)>& dodaj,
                    AnsiString& komunikat) {
    TDataModulePtr<TDmTRVEDI> e = MakeDataModule<TDmTRVEDI>(nullptr, wykazy);
    e->WczytajUstawieniaEDI();
    e->ImportujWpisHarmonogramu(
        pobrane, dopisz,
        [&dodaj](TTRVImportLiniiEDI*, TTRVTowarEDI* towar, TTRVPozycjaEDI* p) {
          // Each price travels with its Podana flag, so the receiver can tell a price that was not
          // given from a price of 0. dodaj is held by reference and is valid only while Importuj
          // runs.
          TTRVCenyLiniiEDI ceny;
          ceny.CenaPodana = p->CenaPodana;
          ceny.Cena = p->Cena;
          ceny.CenaSpPodana = p->CenaSpPodana;
          ceny.CenaSp = p->CenaSp;
          ceny.CenaHurtPodana = p->CenaHurtPodana;
          ceny.CenaHurt = p->CenaHurt;
          ceny.CenaDodPodana = p->CenaDodPodana;
          ceny.CenaDod = p->CenaDod;
          ceny.CenaNocPodana = p->CenaNocPodana;
          ceny.CenaNoc = p->CenaNoc;
          dodaj(towar->TowId, ceny);
        },
        TypEDIWpisuHarmonogramu(wpis), komunikat);
  };
  UstawEDIHarmonogramu(std::move(edi));
}
