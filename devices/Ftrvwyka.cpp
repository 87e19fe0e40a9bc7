#include "devices/Ftrvwyka.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvkasa.h"
#include "devices/Dtrvlika.h"
#include "devices/Fnowurz.h"
#include "devices/Utrvopka.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txtools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>

namespace {

constexpr TColor KolorOpisu = static_cast<TColor>(0xDFFFFF);
constexpr int WysokoscMin = 56;
constexpr int WysokoscMax = 180;

struct OpisOperacji {
  const char* nazwa;
  const char* przegladanie;
  const char* wybor;
  const char* inne;
  bool licznik;
  const char* krotki;
  const char* harmonogram;
};

// A group operation's pick: its one title in every mode, no count.
OpisOperacji Operacja(const char* tytul, const char* krotki, const char* harmonogram) {
  return {"Urzadzenia_operacja", tytul, tytul, tytul, false, krotki, harmonogram};
}

OpisOperacji Opis(int op, bool dokument) {
  switch (op) {
    case 0: return {"Urzadzenia_kasy", "Kasy", "Wybierz kasę", "Wybierz kasy", true, "Kasy", ""};
    case 1:
    case 2:
    case 3:
      return {"Urzadzenia_drukfisk", "Drukarki fiskalne", "Wybierz drukarkę fiskalną", "Wybierz drukarki fiskalne",
              true, "Drukarki fiskalne", ""};
    case 4:
      return {"Urzadzenia_sprzedaz", "Urządzenia fiskalne", "Wybierz urządzenie fiskalne",
              "Wybierz urządzenia fiskalne", true, "Kasy i drukarki fiskalne", ""};
    case 5:
      return {"Urzadzenia_zdalne", "Urządzenia", "Wybierz urządzenie", "Wybierz urządzenia", true, "Urządzenia", ""};
    case 6: return Operacja("Wybierz urządzenia i ustaw parametry eksportu", "Urządzenia", "EKSPORT DANYCH");
    case 7:
      return Operacja("Na zaznaczonych urządzeniach będą automatycznie aktualizowane towary", "Urządzenia",
                      "ZMIANA USTAWIEŃ AUTOMATYCZNEJ AKTUALIZACJI");
    case 8:
      return Operacja("Wybierz kasy i ustaw parametry importu danych o sprzedaży", "Kasy",
                      "IMPORT DANYCH O SPRZEDAŻY");
    case 9:
      return Operacja("Z zaznaczonych kas okresowo importowane będą dane o sprzedaży", "Kasy",
                      "ZMIANA USTAWIEŃ IMPORTÓW OKRESOWYCH");
    case 10:
      if (dokument)
        return Operacja("Wybierz kasę lub drukarkę, ustaw datę i cechy paragonu", "Kasy i drukarki fiskalne", "");
      return Operacja("Wybierz kasę, ustaw datę i cechy paragonu", "Kasy", "");
    case 11:
      return {"Urzadzenia_serkas", "Urządzenia", "Wybierz urządzenie", "Wybierz urządzenia", true, "Urządzenia", ""};
    case 12:
      return Operacja("Dla zaznaczonych urządzeń zostanie zmieniony aktualny poziom cen", "Urządzenia",
                      "ZMIANA POZIOMU CEN");
    case 13:
      return Operacja("Z zaznaczonych liczników importowane będą bieżące stany", "Liczniki klientów",
                      "ZMIANA USTAWIEŃ IMPORTU LICZNIKÓW");
    default:
      return {"Urzadzenia", "Urządzenia", "Wybierz urządzenie", "Wybierz urządzenia", true, "Urządzenia", ""};
  }
}

// Filter rows: kind, key text, box name, caption, hidden key button.
struct FiltrRodzaju {
  int rodzaj;
  const char* klawisz;
  const char* nazwa;
  const char* napis;
  const char* przycisk;
  char litera;
};

const FiltrRodzaju Filtry[6] = {
    {1, "Ctrl+K", "CbKasy", "Kasy fiskalne", "FiltrKasy", 'K'},
    {2, "Ctrl+W", "CbWagi", "Wagi metkujące", "FiltrWagi", 'W'},
    {3, "Ctrl+D", "CbDrukFisk", "Drukarki fiskalne", "FiltrDrukFisk", 'D'},
    {4, "Ctrl+S", "CbSprawdzarki", "Sprawdzarki cen", "FiltrSprawdzarki", 'S'},
    {6, "Ctrl+E", "CbElektroEtykiety", "Elektr. etykiety", "FiltrElektroEtykiety", 'E'},
    {5, "Ctrl+L", "CbLiczniki", "Liczniki klientów", "FiltrLiczniki", 'L'},
};

struct PytanieRodzaju {
  const char* usun;
  const char* tytulUsun;
  const char* przywroc;
  const char* tytulPrzywroc;
};

const PytanieRodzaju Pytania[6] = {
    {"tą kasę", "Usuwanie kasy fiskalnej", "tą kasę ?", "Przywracanie kasy fiskalnej"},
    {"tą wagę", "Usuwanie wagi metkującej", "tą wagę ?", "Przywracanie wagi metkującej"},
    {"tą drukarkę", "Usuwanie drukarki fiskalnej", "tą drukarkę ?", "Przywracanie drukarki fiskalnej"},
    {"tą sprawdzarkę", "Usuwanie sprawdzarki cen", "tą sprawdzarkę ?", "Przywracanie sprawdzarki cen"},
    {"ten licznik klientów", "Usuwanie licznika klientów", "ten licznik klientów", "Przywracanie licznika klientów"},
    {"te elektroniczne etykiety", "Usuwanie elektronicznych etykiet", "te elektroniczne etykiety",
     "Przywracanie elektronicznych etykiet"},
};

}  // namespace

TFmTRVWykazKas::TFmTRVWykazKas(TComponent* owner, std::uint8_t tryb, TDmTRVListaKas* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazKas");
  const TTRVPrzyciskWykazu przyciski[] = {
      {"ZachowajUstawienia", "Zachowaj jako domyślne", VK_F2, {ssAlt}},
      {"FiltrAktywne", "FiltrAktywne", VK_F6, {}, true},
  };
  DodajPrzyciskiWykazu(StatBar->GetButtons(), przyciski);
  for (const FiltrRodzaju& f : Filtry) {
    TMStatusButton* b = StatBar->GetButtons()->Add();
    b->SetName(f.przycisk);
    b->SetText(f.przycisk);
    b->SetShortCut(ShortCut(static_cast<unsigned short>(f.litera), {ssCtrl}));
    b->SetVisible(false);
  }

  const TTRVKolumnaNaglowka kolumny[] = {{"KasaId", "Id", 50, maRightBottom, false},
                                         {"Nazwa", "Nazwa", 180, maLeftTop, true},
                                         {"Numer", "Numer", 70, maRightBottom, true},
                                         {"Typ", "Typ", 110, maLeftTop, true},
                                         {"NazwaMagazynu", "Magazyn", 150, maLeftTop, true},
                                         {"Stanowisko", "Stanowisko", 150, maLeftTop, true},
                                         {"Aktywny", "Aktywna / usunięta", 100, maCenter, false},
                                         {"PoziomCen", "Poz. cen", 100, maCenter, false}};
  DodajKolumnyWykazu(Header, kolumny);

  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);

  // Kind filters: shown rows from 8 pixels down, 18 apart.
  const std::set<int> rodzaje = GetLista()->RodzajeDlaOperacji();
  int wiersze = 0;
  for (int i = 0; i < 6; ++i) {
    const FiltrRodzaju& f = Filtry[i];
    const bool widoczny = rodzaje.count(f.rodzaj) > 0;
    const int y = 8 + 18 * wiersze;
    LblFiltr[i] = filtry.Etykieta((std::string("LblFiltr") + f.przycisk).c_str(), f.klawisz, 8, y, true);
    TCheckBox* cb = filtry.Pole(f.nazwa, f.napis, 64, y, 150, 17, true);
    CbRodzaj[i] = cb;
    LblFiltr[i]->SetVisible(widoczny);
    cb->SetVisible(widoczny);
    if (widoczny) ++wiersze;
  }
  CbKasy = CbRodzaj[0];
  CbWagi = CbRodzaj[1];
  CbDrukFisk = CbRodzaj[2];
  CbSprawdzarki = CbRodzaj[3];
  CbElektroEtykiety = CbRodzaj[4];
  CbLiczniki = CbRodzaj[5];

  LblFiltrAktywne1 = filtry.Etykieta("LblFiltrAktywne1", "F6", 236, 8, true);
  LblFiltrAktywne2 = filtry.Etykieta("LblFiltrAktywne2", "Aktywne / nieaktywne:", 262, 8);
  CbFiltrAktywne = filtry.Lista("CbFiltrAktywne", 412, 4, 120, 21, {"aktywne", "nieaktywne", "wszystkie"});

  PanKiedy = new TPanel(this);
  PanKiedy->SetName("PanKiedy");
  PanKiedy->SetParent(PanFiltry);
  PanKiedy->SetBevelOuter(bvNone);
  PanKiedy->SetBounds(232, 2, 480, 52);
  const TTRVKontrolkiFiltrow kiedy(this, PanKiedy);
  LblDzien = kiedy.Etykieta("LblDzien", "Uwzględniać w dniach tygodnia:", 4, 6);
  CbDzienTyg = new TTRVComboBox(this);
  CbDzienTyg->SetName("CbDzienTyg");
  CbDzienTyg->SetParent(PanKiedy);
  CbDzienTyg->SetBounds(200, 2, 130, 21);
  for (const char* d : {"poniedziałki", "wtorki", "środy", "czwartki", "piątki", "soboty", "niedziele"})
    CbDzienTyg->GetItems()->Add(d);
  CbDzienTyg->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  CbDzienTyg->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblGodz = kiedy.Etykieta("LblGodz", "o godzinie (HH:MM):", 4, 30);
  auto edytor = [this](const char* nazwa, int x, bool godzina) {
    auto* e = new TMEditor(this);
    e->SetName(nazwa);
    e->SetParent(PanKiedy);
    e->SetBounds(x, 26, 44, 21);
    e->SetEditStyle(mesUpDown);
    e->SetEditLimit(2);
    e->SetAlignment(maRightBottom);
    e->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetText(s, c, r, t); };
    e->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEditorGetEditText(s, c, r, t); };
    e->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString& v, int i) {
      MEditorAcceptText(s, c, r, v, i);
    };
    e->OnButtonClick = [this, godzina](TMCustomGrid*, int, int, bool& dol) {
      if (godzina)
        MEdGodzButtonClick(!dol);
      else
        MEdMinButtonClick(!dol);
    };
    return e;
  };
  MEdGodz = edytor("MEdGodz", 200, true);
  LblDwukropek = kiedy.Etykieta("LblDwukropek", ":", 248, 30, true);
  MEdMin = edytor("MEdMin", 256, false);
  MEdGodz->OnKeyPress = [this](TObject*, char32_t& klawisz) {
    if (klawisz != U':') return;
    klawisz = 0;
    ZatwierdzBiezacaKontrolke();
    AktywujKontrolke(MEdMin);
  };

  const bool harmonogram = CzyHarmonogram();
  for (TControl* c : std::initializer_list<TControl*>{LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne})
    c->SetVisible(!harmonogram);
  PanKiedy->SetVisible(harmonogram);
  int wysokosc = 8 + 18 * wiersze;
  if (harmonogram) wysokosc = std::max(wysokosc, PanKiedy->GetTop() + PanKiedy->GetHeight());
  PanFiltry->SetHeight(std::max(wysokosc + 6, 31));

  PanOpis = new TPanel(this);
  PanOpis->SetName("PanOpis");
  PanOpis->SetParent(PanWszystko);
  PanOpis->SetAlign(alTop);
  PanOpis->SetHeight(0);
  PanOpis->SetColor(KolorOpisu);
  PanOpis->SetBevelOuter(bvNone);
  PanOpis->GetFont()->SetStyle({fsBold});

  NazwaWykazu = Opis(GetLista()->Operacja, GetLista()->Dokument != nullptr).nazwa;

  PanParametry = new TPanel(this);
  PanParametry->SetName("PanParametry");
  PanParametry->SetParent(PanWszystko);
  PanParametry->SetAlign(alBottom);
  PanParametry->SetBevelOuter(bvNone);
  PanParametry->SetHeight(120);
  PanParametry->OnResize = [this](TObject* s) { PanParametryResize(s); };
  HdParametry = new TMHeader(this);
  HdParametry->SetName("HdParametry");
  HdParametry->SetParent(PanParametry);
  HdParametry->SetAlign(alTop);
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
  } parametry[] = {{"ParNazwa", "Nazwa parametru", 300}, {"ParWartosc", "Wartość parametru", 50}};
  for (const auto& k : parametry) {
    TMSection* s = HdParametry->GetSections()->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(false);
  }
  HdParametry->GetSections()->GetSections(0)->SetMinSize(120);
  HdParametry->GetSections()->GetSections(0)->SetMaxSize(520);
  GrParametry = NowaSiatka<TMCfgGrid>(this, PanParametry, "GrParametry", alClient);
  GrParametry->SetHeader(HdParametry);
  GrParametry->SetConfig(GetLista()->CfgKontekst);
  Splitter = new TSplitter(this);
  Splitter->SetName("Splitter");
  Splitter->SetParent(PanWszystko);
  Splitter->SetAlign(alBottom);
  Splitter->SetHeight(8);
  Splitter->SetMinSize(WysokoscMin);
  Splitter->SetResizeControl(PanParametry);
  Splitter->OnCanResize = [this](TObject* s, int& n, bool& a) { SplitterCanResize(s, n, a); };
  const bool zParametrami = CzyParametry();
  Splitter->SetVisible(zParametrami);
  PanParametry->SetVisible(zParametrami);
  if (CzyHarmonogram() && GetLista()->TrybWpisu <= 1) KontrolkaFokusu = CbDzienTyg;
  SetClientWidth(1000);
  SetClientHeight(480);
  UstawTytul(false);
}

void TFmTRVWykazKas::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, 1000), AHeight);
}

TDmTRVListaKas* TFmTRVWykazKas::GetLista() { return static_cast<TDmTRVListaKas*>(Lista); }

bool TFmTRVWykazKas::CzyParametry() {
  const int op = GetLista()->Operacja;
  return (op >= 6 && op <= 10) || op == 12 || op == 13;
}

bool TFmTRVWykazKas::CzyHarmonogram() { return GetLista()->Harmonogram != nullptr; }

bool TFmTRVWykazKas::Prawo(int prawo) {
  const TVelSetOfIntegers* prawa = GetWykazy()->Baza->GetUprawnienia();
  return prawa && prawa->Contains(prawo);
}

bool TFmTRVWykazKas::CzyFokusWDanych() {
  TWinControl* a = GetActiveControl();
  return a == GrDane || a == GrParametry || a == CbDzienTyg || a == MEdGodz || a == MEdMin;
}

void TFmTRVWykazKas::ZamknijEdytoryTerminu() {
  if (!CzyHarmonogram()) return;
  TWinControl* a = GetActiveControl();
  if (a == MEdGodz) MEdGodz->HideEditorNoMove();
  if (a == MEdMin) MEdMin->HideEditorNoMove();
}

int TFmTRVWykazKas::RodzajFiltru(int i) { return Filtry[i].rodzaj; }

int TFmTRVWykazKas::IndeksFiltru(TControl* kontrolka) {
  for (int i = 0; i < 6; ++i)
    if (CbRodzaj[i] == kontrolka) return i;
  return -1;
}

void TFmTRVWykazKas::GetIkony(int& obraz, int& maska) {
  obraz = 13;
  maska = -1;
  if (Lista->GetIndeks() < 0) return;
  obraz = IkonaRodzajuUrzadzenia(GetLista()->GetRodzaj());
  maska = Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0 ? -1 : 0;
}

void TFmTRVWykazKas::UstawTytul(bool pelny) {
  TDmTRVListaKas* l = GetLista();
  const OpisOperacji o = Opis(l->Operacja, l->Dokument != nullptr);
  PanOpis->SetHeight(0);
  AnsiString tytul;
  if (CzyHarmonogram()) {
    PanOpis->SetHeight(23);
    PanOpis->SetColor(KolorOpisu);
    PanKiedy->SetColor(KolorOpisu);
    for (TLabel* e : {LblDzien, LblGodz, LblDwukropek}) e->GetFont()->SetColor(static_cast<TColor>(0x1F000F));
    AnsiString przedrostek;
    TColor kolor;
    if (l->TrybWpisu == 2 || l->TrybWpisu == 3) {
      przedrostek = l->TrybWpisu == 3 ? "NIEAKTYWNY: " : "";
      tytul = AnsiString(CzyZaznaczanie() ? "Edycja" : "Szczegóły") + " wpisu w harmonogramie Serwera Kasowego";
      kolor = static_cast<TColor>(l->TrybWpisu == 3 ? 0x7F7F7F : 0xBF3F00);
    } else {
      przedrostek = "NOWY: ";
      tytul = "Nowy wpis w harmonogramie Serwera Kasowego";
      kolor = static_cast<TColor>(0x5F2FBF);
    }
    PanOpis->GetFont()->SetColor(kolor);
    PanOpis->SetCaption(przedrostek + o.harmonogram);
  } else if (pelny) {
    tytul = Tryb == 0 ? o.przegladanie : (Tryb == 1 || Tryb == 2) ? o.wybor : o.inne;
    if (o.licznik) tytul += " / znaleziono: " + IntToStr(Lista->GetIlosc());
  } else {
    tytul = o.krotki;
  }
  SetCaption(tytul);
}

bool TFmTRVWykazKas::CzyDodawanie() { return GetLista()->Operacja == 5; }

bool TFmTRVWykazKas::CzyMoznaDodac() { return TFmTRVWykazZwykly::CzyMoznaDodac() && Prawo(1); }

bool TFmTRVWykazKas::CzyDodacElement(TDmTRVElement* e) {
  std::uint8_t rodzaj = 2;
  if (!WybierzRodzajNowegoUrzadzenia(rodzaj, GetWykazy())) return false;
  if (rodzaj != 2 && rodzaj != 4 && rodzaj != 5 && rodzaj != 6) return false;
  static_cast<TDmTRVKasa*>(e)->UstawRodzaj(rodzaj);
  return true;
}

bool TFmTRVWykazKas::CzyUsuwanie() {
  const int op = GetLista()->Operacja;
  return op == 1 || op == 2 || op == 3 || op == 5;
}

bool TFmTRVWykazKas::CzyPrzywracanie() { return CzyUsuwanie(); }

bool TFmTRVWykazKas::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && Lista->GetIndeks() >= 0 &&
         Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0 && Prawo(1);
}

bool TFmTRVWykazKas::CzyMoznaPrzywrocic() {
  return TFmTRVWykazZwykly::CzyMoznaPrzywrocic() && Lista->GetIndeks() >= 0 &&
         Lista->Query->FieldByName("Aktywny")->GetAsInteger() == 0 && Prawo(1);
}

bool TFmTRVWykazKas::Usun() {
  const int rodzaj = GetLista()->GetRodzaj();
  if (rodzaj < 1 || rodzaj > 6) return false;
  const PytanieRodzaju& p = Pytania[rodzaj - 1];
  if (Application->MessageBox("Czy na pewno usunąć " + AnsiString(p.usun) + " z listy aktywnych ?", p.tytulUsun,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Usun();
}

bool TFmTRVWykazKas::Przywroc() {
  const int rodzaj = GetLista()->GetRodzaj();
  if (rodzaj < 1 || rodzaj > 6) return false;
  const PytanieRodzaju& p = Pytania[rodzaj - 1];
  if (Application->MessageBox("Czy na pewno przywrócić " + AnsiString(p.przywroc), p.tytulPrzywroc,
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  return TFmTRVWykazZwykly::Przywroc();
}

void TFmTRVWykazKas::WczytajUstawienia(AnsiString klucz) {
  TFmTRVWykazZwykly::WczytajUstawienia(klucz);
  if (!Splitter->GetVisible()) return;
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  if (!rej.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\" + klucz)) return;
  int v;
  if (rej.TryReadInteger("Splitter", v)) PanParametry->SetHeight(std::clamp(v, WysokoscMin, WysokoscMax));
  if (rej.TryReadInteger("ParNazwa", v)) HdParametry->GetSections()->GetSections(0)->SetSize(v);
  rej.CloseKey();
}

void TFmTRVWykazKas::ZapiszUstawienia(AnsiString klucz) {
  TFmTRVWykazZwykly::ZapiszUstawienia(klucz);
  if (!Splitter->GetVisible()) return;
  TRegistry rej;
  rej.SetRootKey(HKEY_CURRENT_USER);
  if (!rej.OpenKey("SOFTWARE\\QUILLON\\TRVWin\\" + klucz, true)) return;
  for (const char* n : {"Splitter", "ParNazwa"})
    if (rej.ValueExists(n)) rej.DeleteValue(n);
  rej.WriteInteger("Splitter", PanParametry->GetHeight());
  rej.WriteInteger("ParNazwa", HdParametry->GetSections()->GetSections(0)->GetSize());
  rej.CloseKey();
}

void TFmTRVWykazKas::Zaznaczone(TVelSetOfIntegers* idy) {
  idy->Clear();
  if (Tryb == 5) TFmTRVWykazElementow::Zaznaczone->ExtractSetOfY(-1, idy);
}

void TFmTRVWykazKas::PokazParametry() {
  if (!CzyParametry()) return;
  TVelSetOfIntegers idy;
  Zaznaczone(&idy);
  PokazParametryOperacji(GetLista(), GrParametry, &idy);
  GrParametry->SetEnabled(GetActiveControl() == GrParametry ||
                          GetLista()->CfgKontekst->GetParams()->GetVisibleCount() > 0);
}

void TFmTRVWykazKas::UstawStan() {
  TFmTRVWykazZwykly::UstawStan();
  PokazParametry();
}

void TFmTRVWykazKas::PoZmianieZaznaczenia(bool odswiezSiatke) {
  TFmTRVWykazZwykly::PoZmianieZaznaczenia(odswiezSiatke);
  PokazParametry();
}

void TFmTRVWykazKas::UstawPrzyciski(TMStatusButtonBar* pasek) {
  UstawPrzyciskPaska(pasek, "FiltrAktywne", GetLista()->ZmianaFiltruAktywnych, false);
  if (TMStatusButton* b = pasek->FindButton("ZachowajUstawienia"))
    b->SetEnabled(GetLista()->Operacja == 6 || GetLista()->Operacja == 8);
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

void TFmTRVWykazKas::ZmienRodzaj(int rodzaj, bool zaznaczony) {
  std::set<int> nowe = GetLista()->Rodzaje;
  if (zaznaczony)
    nowe.insert(rodzaj);
  else
    nowe.erase(rodzaj);
  if (WTrakcieZatwierdzania) {
    GetLista()->Rodzaje = nowe;
    return;
  }
  ZamknijEdytoryTerminu();
  if (nowe == GetLista()->Rodzaje) {
    AktywujKontrolke(GrDane);
    return;
  }
  GetLista()->Rodzaje = nowe;
  Odswiez(true);
}

bool TFmTRVWykazKas::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  TDmTRVListaKas* l = GetLista();
  if (przycisk->HasName("ZachowajUstawienia")) {
    if (!dozwolony || (l->Operacja != 6 && l->Operacja != 8)) return false;
    ZatwierdzKontrolki();
    TVelSetOfIntegers idy;
    Zaznaczone(&idy);
    l->ZapiszKontekst(&idy);
    return true;
  }
  if (przycisk->HasName("FiltrAktywne")) {
    if (!dozwolony || CzyHarmonogram() || !CzyFokusWDanych() || !l->ZmianaFiltruAktywnych) return false;
    ZamknijEdytoryTerminu();
    return RozwinListe(CbFiltrAktywne);
  }
  for (int i = 0; i < 6; ++i) {
    if (!przycisk->HasName(Filtry[i].przycisk)) continue;
    if (!dozwolony || !CzyFokusWDanych() || !l->RodzajeDlaOperacji().count(Filtry[i].rodzaj)) return false;
    CbRodzaj[i]->SetChecked(!CbRodzaj[i]->GetChecked());
    ZmienRodzaj(Filtry[i].rodzaj, CbRodzaj[i]->GetChecked());
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazKas::AktywujWiersz(int wiersz, bool szczegoly) {
  if (wiersz < 0 || wiersz >= Lista->GetIlosc()) return;
  Lista->UstawIndeks(wiersz);
  UstawStan();
  const char* nazwa = nullptr;
  if (szczegoly || Tryb == 0) {
    nazwa = "Szczegoly";
  } else if (Tryb != 5) {
    nazwa = "OK";
  } else if (Lista->GetIndeks() >= 0) {
    if (TFmTRVWykazElementow::Zaznaczone->GetCount() == 1 && CzyBiezacyZaznaczony())
      nazwa = "OK";
    else
      ZaznaczTylkoBiezacy();
  }
  if (!nazwa) return;
  if (CzyParametry() && std::string(nazwa) == "OK") {
    AktywujKontrolke(GrParametry);
    return;
  }
  TMStatusButton* b = StatBar->FindButton(nazwa);
  if (b && b->GetEnabled()) b->DoClick();
}

void TFmTRVWykazKas::UstawSkrotyPrzyciskow() {
  if (!CzyParametry()) TFmTRVWykazZwykly::UstawSkrotyPrzyciskow();
}

void TFmTRVWykazKas::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVListaKas* l = GetLista();
  if (kontrolka == CbDzienTyg) {
    CbDzienTyg->SetItemIndex(l->DzienTygodnia);
    CbDzienTyg->SetEnabled(CzyZaznaczanie());
  } else if (kontrolka == MEdGodz || kontrolka == MEdMin) {
    auto* e = static_cast<TMEditor*>(kontrolka);
    e->ResetView();
    e->SetEnabled(CzyZaznaczanie());
  } else if (kontrolka == CbFiltrAktywne) {
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne})
      c->SetEnabled(l->ZmianaFiltruAktywnych);
    CbFiltrAktywne->SetTabStop(false);
    CbFiltrAktywne->SetItemIndex(l->FiltrAktywnych <= 1 ? l->FiltrAktywnych : 2);
  } else if (const int i = IndeksFiltru(kontrolka); i >= 0) {
    const bool dostepny = l->RodzajeDlaOperacji().count(Filtry[i].rodzaj) > 0;
    LblFiltr[i]->SetEnabled(dostepny);
    CbRodzaj[i]->SetEnabled(dostepny);
    CbRodzaj[i]->SetTabStop(false);
    CbRodzaj[i]->SetChecked(l->Rodzaje.count(Filtry[i].rodzaj) > 0);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

void TFmTRVWykazKas::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaKas* l = GetLista();
  if (CzyHarmonogram() && CzyZaznaczanie()) {
    if (kontrolka == CbDzienTyg) l->UstawDzienHarmonogramu(CbDzienTyg->GetItemIndex());
    if (kontrolka == MEdGodz) l->UstawGodzineHarmonogramu(StrToIntDef(Trim(MEdGodz->GetText()), l->Godzina));
    if (kontrolka == MEdMin) l->UstawMinuteHarmonogramu(StrToIntDef(Trim(MEdMin->GetText()), l->Minuta));
  }
  if (kontrolka == CbFiltrAktywne && l->ZmianaFiltruAktywnych && !CzyHarmonogram()) {
    const int i = CbFiltrAktywne->GetItemIndex();
    const std::uint8_t nowy = i == 0 ? 0 : i == 1 ? 1 : 2;
    if (WTrakcieZatwierdzania) {
      l->FiltrAktywnych = nowy;
    } else {
      ZamknijEdytoryTerminu();
      ZmienFiltr(l->FiltrAktywnych, nowy);
    }
  }
  if (const int i = IndeksFiltru(kontrolka); i >= 0 && l->RodzajeDlaOperacji().count(Filtry[i].rodzaj))
    ZmienRodzaj(Filtry[i].rodzaj, CbRodzaj[i]->GetChecked());
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazKas::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (kontrolka == MEdGodz || kontrolka == MEdMin) {
    tekst = IntToStr(kontrolka == MEdGodz ? GetLista()->Godzina : GetLista()->Minuta);
    if (doWyswietlenia) tekst = TxTools::PadLeft(tekst, U'0', 2, 2);
  }
  TFmTRVWykazZwykly::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVWykazKas::CzyOpuscicSiatke(bool& pozwol, TWinControl* siatka, bool naprzod) {
  if (siatka == GrDane) pozwol = naprzod || CzyHarmonogram();
  if (siatka == GrParametry) pozwol = !naprzod || CzyHarmonogram();
  TFmTRVWykazZwykly::CzyOpuscicSiatke(pozwol, siatka, naprzod);
}

bool TFmTRVWykazKas::CzyZaznaczanie() {
  const int op = GetLista()->Operacja;
  const bool prawo48 = CzyHarmonogram() || op == 7 || op == 9 || op == 13;
  return TFmTRVWykazZwykly::CzyZaznaczanie() && (!prawo48 || Prawo(48));
}

bool TFmTRVWykazKas::CzyZaznaczanieJednego() { return GetLista()->Operacja == 10; }

void TFmTRVWykazKas::Odswiez(bool pozycjonuj) {
  const bool pierwsze = Lista->WTrakcieOdswiezania;
  if (!pierwsze) ZamknijEdytoryTerminu();
  TFmTRVWykazZwykly::Odswiez(pozycjonuj);
  if (pierwsze && CzyHarmonogram() && GetLista()->TrybWpisu <= 1) AktywujKontrolke(CbDzienTyg);
}

void TFmTRVWykazKas::SplitterCanResize(TObject*, int& NewSize, bool&) {
  NewSize = std::clamp(NewSize, WysokoscMin, WysokoscMax);
}

void TFmTRVWykazKas::PanParametryResize(TObject*) {
  TMSection* s = HdParametry->GetSections()->GetSections(0);
  const int najwyzej = PanParametry->GetWidth() - 30;
  if (najwyzej > 0 && s->GetSize() > najwyzej) s->SetSize(najwyzej);
}

void TFmTRVWykazKas::MEdGodzButtonClick(bool gora) {
  if (!CzyHarmonogram() || !CzyZaznaczanie()) return;
  GetLista()->UstawGodzineHarmonogramu(GetLista()->Godzina + (gora ? 1 : -1));
  DaneDoKontrolki(MEdGodz);
}

void TFmTRVWykazKas::MEdMinButtonClick(bool gora) {
  if (!CzyHarmonogram() || !CzyZaznaczanie()) return;
  GetLista()->UstawMinuteHarmonogramu(GetLista()->Minuta + (gora ? 1 : -1));
  DaneDoKontrolki(MEdMin);
}
