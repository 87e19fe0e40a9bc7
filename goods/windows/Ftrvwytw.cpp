#include "goods/windows/Ftrvwytw.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvkolt.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"

namespace {

constexpr int PrawoCenZakupu = 13;
constexpr int PrawoStanow = 26;

struct TKolumna {
  const char* Nazwa;
  const char* Tytul;
  TMAlignment Wyrownanie;
  int Szerokosc;
  // The code it asks of the buffer; -1 none.
  int Kod;
  int Prawo;
};

const TKolumna Kolumny[] = {
    {"TowId", "Id", maRightBottom, 50, -1, 0},
    {"Nazwa", "Nazwa", maLeftTop, 200, -1, 0},
    {"Skrot", "Nazwa na kasie", maLeftTop, 150, 0, 0},
    {"Kod", "Kod", maLeftTop, 120, -1, 0},
    {"Indeks1", "SWW", maLeftTop, 100, 1, 0},
    {"Indeks2", "PKWiU", maLeftTop, 100, 2, 0},
    {"CKU", "CKU", maLeftTop, 100, 3, 0},
    {"Marza", "Marża zał.", maRightBottom, 70, 4, PrawoCenZakupu},
    {"MarzaEf", "Marża rz.", maRightBottom, 70, 5, PrawoCenZakupu},
    {"HurtRabat", "Rab hurt zał.", maRightBottom, 70, 6, PrawoCenZakupu},
    {"HurtRabatEf", "Rab hurt rz.", maRightBottom, 70, 7, PrawoCenZakupu},
    {"NocNarzut", "Narz noc zał.", maRightBottom, 70, 8, PrawoCenZakupu},
    {"NocNarzutEf", "Narz noc rz.", maRightBottom, 70, 9, PrawoCenZakupu},
    {"CenaEw", "Cena ewidencyjna", maRightBottom, 120, 10, PrawoCenZakupu},
    {"CenaDet", "Cena detaliczna", maRightBottom, 120, 11, 0},
    {"CenaHurt", "Cena hurtowa", maRightBottom, 110, 12, 0},
    {"CenaDod", "Cena dodatkowa", maRightBottom, 120, 14, 0},
    {"CenaNoc", "Cena nocna", maRightBottom, 110, 13, 0},
    {"Stawka", "Stawka VAT", maRightBottom, 100, -1, 0},
    {"Zmiana", "Ost. zmiana", maRightBottom, 100, 15, 0},
    {"IloscZBlokada", "Ilość", maRightBottom, 90, 17, PrawoStanow},
    {"JM", "JM", maLeftTop, 80, 18, 0},
    {"Asortyment", "Asortyment", maLeftTop, 100, 22, 0},
    {"Kategoria", "Kategoria", maLeftTop, 100, 21, 0},
    {"Opis1", "Opis1", maLeftTop, 250, 23, 0},
    {"Opis2", "Opis2", maLeftTop, 250, 24, 0},
    {"Opis3", "Opis3", maLeftTop, 250, 25, 0},
    {"Opis4", "Opis4", maLeftTop, 250, 26, 0},
    {"NazwaProducenta", "Producent", maLeftTop, 200, 27, 0},
    {"PoziomCen", "Wysyłać", maCenter, 50, -1, 0},
    {"ArtNazwa", "Artykuł", maLeftTop, 200, 28, 0},
    {"WartParam1", "Parametr 1", maLeftTop, 90, 32, 0},
    {"WartParam2", "Parametr 2", maLeftTop, 90, 33, 0},
    {"WartParam3", "Parametr 3", maLeftTop, 90, 34, 0},
    {"WartParam4", "Parametr 4", maLeftTop, 90, 35, 0},
    {"WartParam5", "Parametr 5", maLeftTop, 90, 36, 0},
    {"MinRabatZReki", "Min. rabat z ręki", maRightBottom, 80, 29, 0},
    {"MaxRabatZReki", "Max. rabat z ręki", maRightBottom, 80, 29, 0},
    {"NrDrukarki", "Nr druk. kuchennej", maRightBottom, 120, 30, 0},
    {"UkrycNaKasie", "Ukryć na Ventro 7", maCenter, 120, 31, 0},
};

const char* const SlowaStatusow[] = {"aktywne",        "stan_dodatni",    "stan_zerowy",    "stan_ujemny",
                                     "zmiany_cen_det", "zmiany_cen_hurt", "zmiany_cen_noc", "w_promocji_zak",
                                     "w_promocji_sp",  "usuniete",        "wszystkie"};
const char* const WartosciTypow[] = {"FiltrTowary", "FiltrOpakowania", "FiltrUslugi", "FiltrPrePaidy"};
const char* const WartosciRodzajow[] = {"FiltrTowaryZwykle",  "FiltrTowaryPrasa",   "FiltrTowaryPaliwa",
                                        "FiltrTowaryKartony", "FiltrTowaryWiniety", "FiltrTowaryZestawy"};

}  // namespace

// The window's own key (from its settings name, whatever key it was given).
static AnsiString KluczWykazuTowarow(TFmTRVWykazTowarow* okno) {
  AnsiString nazwa;
  okno->GetNazweWykazu(nazwa);
  return "\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\" + nazwa);
}

namespace {

AnsiString LiczbaMagazynow(int n) {
  const int jednosci = n % 10, dziesiatki = (n % 100) / 10;
  return IntToStr(n) + (jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? " wybrane" : " wybranych");
}

}  // namespace

TFmTRVWykazTowarow::TFmTRVWykazTowarow(TComponent* owner, std::uint8_t tryb, TDmTRVListaTowarow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazTowarow");
  SetWidth(1000);
  SetHeight(400);
  PanFiltry->SetVisible(false);
  TMSections* sekcje = Header->GetSections();
  for (const TKolumna& k : Kolumny) {
    TMSection* s = sekcje->Add();
    s->SetName(k.Nazwa);
    s->SetTitle(k.Tytul);
    s->SetSize(k.Szerokosc);
    s->SetAlignment(k.Wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetAllowClick(true);
    const std::string n = k.Nazwa;
    s->SetActive(n == "Nazwa" || n == "Skrot" || n == "Kod");
  }
}

TDmTRVListaTowarow* TFmTRVWykazTowarow::GetListaTowarow() { return static_cast<TDmTRVListaTowarow*>(Lista); }

void TFmTRVWykazTowarow::Inicjuj(bool odswiez) {
  GetListaTowarow()->UstawTypySzczegolowe(true);
  TFmTRVWykazZwykly::Inicjuj(odswiez);
}

void TFmTRVWykazTowarow::GetIkony(int& obraz, int& maska) {
  obraz = 5;
  maska = -1;
  if (Lista->GetIndeks() < 0) return;
  const int typ = Lista->Query->FieldByName("TypTowaru")->GetAsInteger();
  obraz = typ == 1 ? 6 : typ == 2 || typ == 3 ? 7 : 5;
  maska = Lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0 ? -1 : 0;
}

void TFmTRVWykazTowarow::UstawTytul(bool pelny) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (!pelny) {
    SetCaption("Towary");
  } else {
    AnsiString t = Tryb == 0 ? "Towary" : Tryb == 1 || Tryb == 2 ? "Wybierz towar" : "Wybierz towary";
    if (!l->TekstKontekstu.empty()) t += " \"" + l->TekstKontekstu + "\"";
    if (!Trim(l->TekstKontekstuPKWiU).empty()) t += " PKWiU: " + Trim(l->TekstKontekstuPKWiU) + "...";
    t += " / znaleziono: " + IntToStr(Lista->GetIlosc());
    TVelSetOfIntegers magazyny(20);
    const int n = GetWykazy()->BuforTowarow->SpiszStanyDlaMagazynow(&magazyny, true);
    if (n == 1) {
      AnsiString nazwa;
      const bool jest = NazwaMagazynuListyTowarow(GetWykazy(), magazyny.GetValues(0), nazwa);
      t += " / mag: " + (jest ? nazwa : AnsiString("???"));
    } else if (n > 1) {
      t += " / mag: " + LiczbaMagazynow(n);
    }
    SetCaption(t);
  }
  for (int i = 0; i < 5; ++i) {
    TMSection* s = Header->FindSection("WartParam" + IntToStr(i + 1));
    if (!s) continue;
    TDmTRVParametr* p = l->GetParametrKolumny(i);
    s->SetTitle(p && !p->CzyNowy() ? p->GetNazwa() : "<parametr " + IntToStr(i + 1) + ">");
  }
  static const char* const marze[6][3] = {
      {"Marza", "Marża det zał.", "Marża zał."},          {"MarzaEf", "Marża det rz.", "Marża rz."},
      {"HurtRabat", "Marża hurt zał.", "Rab hurt zał."},  {"HurtRabatEf", "Marża hurt rz.", "Rab hurt rz."},
      {"NocNarzut", "Marża noc zał.", "Narz noc zał."},   {"NocNarzutEf", "Marża noc rz.", "Narz noc rz."}};
  for (const auto& m : marze)
    if (TMSection* s = Header->FindSection(m[0])) s->SetTitle(l->CenySpOdCenyZak ? m[1] : m[2]);
}

bool TFmTRVWykazTowarow::PoZmianieKolumn() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  const TVelSetOfIntegers* prawa = GetWykazy()->Baza->GetUprawnienia();
  TTRVKolumnyListyTowarow kody;
  for (const TKolumna& k : Kolumny) {
    if (k.Kod < 0) continue;
    TMSection* s = Header->FindSection(k.Nazwa);
    if (!s || !s->GetActive()) continue;
    if (k.Prawo && !prawa->Contains(k.Prawo)) continue;
    kody.set(k.Kod);
  }
  int ilosc = 0;
  if (GetWykazy()->CzyCentralaSieci(ilosc, false)) kody.set(3);
  if (kody == l->KolumnyDoWyliczenia) return false;
  l->KolumnyDoWyliczenia = kody;
  return true;
}

void TFmTRVWykazTowarow::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  TDmTRVWDWykazy* wykazy = GetWykazy();
  TTRVBuforTowarow* bufor = wykazy->BuforTowarow;
  if (postep) postep->UstawTekst1("Odświeżanie bufora towarów");
  TVelSetOfIntegers magazyny(20), uzytkownika(20);
  bufor->SpiszStanyDlaMagazynow(&magazyny, false);
  if (wykazy->GetMagazynyUzytkownika(&uzytkownika))
    bufor->ZmienStanyDlaMagazynow(&magazyny, &uzytkownika);
  else
    bufor->ZmienStanyDlaMagazynow(&magazyny, nullptr);
  bufor->WczytajZmiany(RaportPostepuBufora, postep);
  if (postep) postep->UstawTekst1("Odświeżanie listy towarów");
  TDmTRVListaTowarow* l = GetListaTowarow();
  l->UstawPostep(postep);
  try {
    TFmTRVWykazZwykly::OdswiezZPozycjonowaniem(postep);
  } catch (...) {
    l->UstawPostep(nullptr);
    throw;
  }
  l->UstawPostep(nullptr);
}

void TFmTRVWykazTowarow::PrzedOdswiezeniem(int k1, int k2) { GetListaTowarow()->PozycjaTowId = k1 < 0 ? k2 : -1; }

int TFmTRVWykazTowarow::GetPozycjePoczatkowa() { return GetListaTowarow()->Warunki.WierszPozycji; }

bool TFmTRVWykazTowarow::CzyKolumnaWyszukiwania(AnsiString pole) {
  for (const char* n : {"Nazwa", "Skrot", "Kod", "Indeks1", "Indeks2", "CKU", "Opis1", "Opis2", "Opis3", "Opis4",
                        "NazwaProducenta", "Asortyment", "Kategoria", "ArtNazwa"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return false;
}

void TFmTRVWykazTowarow::KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) {
  TFmTRVWykazZwykly::KoloryKomorki(kol, wiersz, tlo, tekst, podswietlony);
  if (kol < 0 || kol >= Header->GetActiveSectionCount()) return;
  const AnsiString n = Header->GetActiveSections(kol)->GetName();
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (TMField::IsTheSameName(n, "CenaDet") || TMField::IsTheSameName(n, "CenaHurt") ||
      TMField::IsTheSameName(n, "CenaDod") || TMField::IsTheSameName(n, "CenaNoc")) {
    if (l->CzyStareCenyTowaru()) tlo = podswietlony ? RGB(127, 0, 79) : RGB(239, 199, 199);
  } else if (TMField::IsTheSameName(n, "Kod")) {
    TMField* ktory = Lista->Query->FindField("KtoryKod");
    if (TMField::IsTheSameName(l->Sortowanie, "Kod") && ktory && !ktory->GetIsNull() && ktory->GetAsInteger() >= 0)
      tlo = podswietlony ? RGB(111, 79, 79) : RGB(255, 231, 231);
  }
}

bool TFmTRVWykazTowarow::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  TFmTRVWykazZwykly::GetTytulyWydruku(tytul1, tytul2, nazwa);
  tytul1 = "Lista towarów";
  tytul2.clear();
  return true;
}

bool TFmTRVWykazTowarow::KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                        std::uint8_t& wyrownanie, std::uint8_t cel) {
  if (!TFmTRVWykazZwykly::KolumnaWydruku(kolumna, tytul, typ, wyrownanie, cel)) return false;
  static const std::pair<const char*, const char*> tytuly[] = {
      {"Skrot", "Na kasie"},    {"CenaEw", "Cena ew."},     {"CenaDet", "Cena det."}, {"CenaHurt", "Cena hurt."},
      {"CenaDod", "Cena dod."}, {"CenaNoc", "Cena noc."},   {"Stawka", "VAT %"}};
  const AnsiString n = kolumna->GetName();
  for (auto& [nazwa, t] : tytuly)
    if (TMField::IsTheSameName(n, nazwa)) tytul = t;
  static const std::pair<const char*, std::uint8_t> typy[] = {
      {"TowId", 1},    {"CenaEw", 4}, {"CenaDet", 4}, {"CenaHurt", 4},      {"CenaDod", 4},
      {"CenaNoc", 4},  {"Stawka", 2}, {"Zmiana", 7},  {"IloscZBlokada", 3}};
  for (auto& [nazwa, t] : typy)
    if (TMField::IsTheSameName(n, nazwa)) typ = t;
  // Hidden by the rights: the column's text, which is empty then.
  const TVelSetOfIntegers* prawa = GetWykazy()->Baza->GetUprawnienia();
  if ((TMField::IsTheSameName(n, "CenaEw") && !prawa->Contains(PrawoCenZakupu)) ||
      (TMField::IsTheSameName(n, "IloscZBlokada") && !prawa->Contains(PrawoStanow)))
    typ = 0;
  return true;
}

void TFmTRVWykazTowarow::WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita,
                                               long double& liczba, TDateTime& data) {
  TFmTRVWykazZwykly::WartoscKolumnyWydruku(dane, tekst, calkowita, liczba, data);
  auto* pole = static_cast<TMField*>(dane->Pole);
  if (!pole || dane->Typ == 0) return;
  const std::string& n = pole->GetName();
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (l->CenyBrutto && (TMField::IsTheSameName(n, "CenaDet") || TMField::IsTheSameName(n, "CenaHurt") ||
                        TMField::IsTheSameName(n, "CenaDod") || TMField::IsTheSameName(n, "CenaNoc"))) {
    const int s = l->GetStawkaVat();
    if (s > 0) liczba = liczba * (1 + s / 10000.0L);
    return;
  }
  if (TMField::IsTheSameName(n, "IloscZBlokada")) {
    const int typ = l->GetTypTowaru();
    if (typ != 0 && typ != 1) liczba = 0;
  }
}

// ---------------------------------------------------------------- settings

void TFmTRVWykazTowarow::WczytajUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazZwykly::WczytajUstawieniaDod(klucz);
  TDmTRVListaTowarow* l = GetListaTowarow();
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKeyReadOnly(KluczWykazuTowarow(this))) return;
  int v = 0;
  if (rejestr.TryReadInteger("DrzewkoZLewej", v)) DrzewkoZLewej = v != 0;
  TMCfgParam* zachowuj = GetWykazy()->GetParam(54, false);
  if (!zachowuj || zachowuj->GetAsInteger() == 0) return;
  TTRVTypyTowarow typy = l->TypyTowarow;
  for (int t = 0; t < 4; ++t) {
    if (!l->TypyDostepne[t])
      typy.reset(t);
    else if (rejestr.TryReadInteger(WartosciTypow[t], v))
      typy.set(t, v != 0);
  }
  l->TypyTowarow = typy;
  bool* rodzaje[] = {&l->TowaryZwykle,  &l->TowaryPrasa,   &l->TowaryPaliwa,
                     &l->TowaryKartony, &l->TowaryWiniety, &l->TowaryZestawy};
  for (int i = 0; i < 6; ++i)
    *rodzaje[i] = l->TypyDostepne[0] && rejestr.TryReadInteger(WartosciRodzajow[i], v) ? v != 0 : typy[0];
  std::string slowo;
  l->StatusFiltru = 0;
  if (rejestr.GetDataType("Status") == TRegDataType::rdString && rejestr.TryReadString("Status", slowo)) {
    slowo = Trim(TxTools::NoPl(vcl::utf8::Lower(slowo)));
    for (int kod = 1; kod <= 10; ++kod)
      if (slowo == SlowaStatusow[kod]) l->StatusFiltru = static_cast<std::uint8_t>(kod);
  }
  if (l->CzyFiltrCentralnychDostepny() && rejestr.TryReadInteger("Centralne", v)) l->TylkoCentralne = v != 0;
  if (l->FiltrUkrycNaKasieDostepny && rejestr.TryReadInteger("UkrycNaKasie", v))
    l->WidocznoscNaKasach = static_cast<std::uint8_t>(v);
}

void TFmTRVWykazTowarow::ZapiszUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazZwykly::ZapiszUstawieniaDod(klucz);
  TDmTRVListaTowarow* l = GetListaTowarow();
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKey(KluczWykazuTowarow(this), true)) return;
  auto liczba = [&rejestr](const char* nazwa, int v) {
    if (rejestr.ValueExists(nazwa)) rejestr.DeleteValue(nazwa);
    rejestr.WriteInteger(nazwa, v);
  };
  liczba("DrzewkoZLewej", DrzewkoZLewej ? 1 : 0);
  TMCfgParam* zachowuj = GetWykazy()->GetParam(54, false);
  if (zachowuj && zachowuj->GetAsInteger() != 0) {
    for (int t = 1; t < 4; ++t)
      if (l->TypyDostepne[t]) liczba(WartosciTypow[t], l->TypyTowarow[t] ? 1 : 0);
    if (l->TypyDostepne[0]) {
      const bool rodzaje[] = {l->CzyTowaryZwykle(),  l->CzyTowaryPrasa(),   l->CzyTowaryPaliwa(),
                              l->CzyTowaryKartony(), l->CzyTowaryWiniety(), l->CzyTowaryZestawy()};
      for (int i = 0; i < 6; ++i) liczba(WartosciRodzajow[i], rodzaje[i] ? 1 : 0);
    }
  }
  if (rejestr.ValueExists("Status")) rejestr.DeleteValue("Status");
  rejestr.WriteString("Status", SlowaStatusow[l->StatusFiltru <= 9 ? l->StatusFiltru : 10]);
  if (l->CzyFiltrCentralnychDostepny()) liczba("Centralne", l->CzyTylkoCentralne() ? 1 : 0);
  if (l->FiltrUkrycNaKasieDostepny) liczba("UkrycNaKasie", l->WidocznoscNaKasach);
}
