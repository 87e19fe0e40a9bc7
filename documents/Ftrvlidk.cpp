#include "documents/Ftrvlidk.h"

#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvlini.h"
#include "framework/Utrvkolt.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"

#include <algorithm>

namespace {

constexpr TMAlignment L = maLeftTop;
constexpr TMAlignment P = maRightBottom;
constexpr TMAlignment S = maCenter;

// The optional columns by their numbers in the list's Kolumny.
const struct {
  const char* nazwa;
  int numer;
} NumeryKolumn[] = {
    {"Autor", 1},         {"Zmiana", 2},        {"DataDod", 4},        {"DataPom", 5},         {"TerminPlat", 6},
    {"DoZaplaty", 7},     {"Zaplacono", 8},     {"Pozostalo", 9},      {"DataPlat", 10},       {"FormaPlat", 11},
    {"PrzychBrutto", 12}, {"RozchBrutto", 13},  {"Netto", 14},         {"Brutto", 15},         {"NettoDet", 16},
    {"BruttoDet", 17},    {"Razem", 20},        {"NazwaKasy", 21},     {"NumerKasy", 22},      {"NazwaKontrahenta", 23},
    {"Kasjer", 26},       {"Kwota1", 27},       {"Kwota2", 28},        {"Kwota3", 29},         {"Kwota4", 30},
    {"Kwota5", 31},       {"Kwota6", 32},       {"Kwota7", 33},        {"Kwota8", 34},         {"Kwota9", 35},
    {"Kwota10", 36},      {"Kwota11", 37},      {"Kwota12", 38},       {"Gotowka", 39},        {"NrFaktury", 40},
    {"DniDoZakRekl", 41}, {"WIleDniZakRekl", 42}, {"DokPow1", 43},     {"DokPow2", 44},        {"DokPow3", 45},
    {"NazwaMagazynu", 47},
};

bool JestTekst(const AnsiString& s) { return !Trim(s).empty(); }

}  // namespace

const std::vector<TTRVKolumnaWykazu>& KolumnyWykazuDokumentow() {
  static const std::vector<TTRVKolumnaWykazu> kolumny = {
      {"DokId", "Id", 50, P, false},
      {"Autor", "Autor", 120, L, false},
      {"Data", "Data", 100, P, true},
      {"NrSklepu", "Sklep", 100, L, true},
      {"NrDok", "Nr dokumentu", 130, L, true},
      {"NrFaktury", "Nr faktury", 130, L, true},
      {"NazwaKasy", "Kasa", 120, L, false},
      {"NumerKasy", "Nr kasy", 60, P, false},
      {"NazwaKontrahenta", "Kontrahent", 200, L, true},
      {"DoZaplaty", "Do zapłaty", 90, P, false},
      {"Zaplacono", "Zapłacono", 90, P, false},
      {"Pozostalo", "Pozostało", 90, P, false},
      {"PrzychBrutto", "PrzychBrutto", 90, P, false},
      {"RozchBrutto", "RozchBrutto", 90, P, false},
      {"Netto", "Netto", 90, P, false},
      {"Brutto", "Brutto", 90, P, false},
      {"NettoDet", "NettoDet", 90, P, false},
      {"BruttoDet", "BruttoDet", 90, P, false},
      {"Razem", "Razem", 90, P, false},
      {"Opcja1", "Opcja1", 100, S, false},
      {"Opcja2", "Opcja2", 100, S, false},
      {"Opcja3", "Opcja3", 100, S, false},
      {"Opcja4", "Opcja4", 100, S, false},
      {"DataDod", "DataDod", 100, P, false},
      {"DniDoZakRekl", "Dni do zakończenia", 130, P, false},
      {"DataPom", "DataPom", 100, P, false},
      {"WIleDniZakRekl", "Dni realizacji", 130, P, false},
      {"TerminPlat", "Termin płatn.", 100, P, false},
      {"DataPlat", "Data płatn.", 100, P, false},
      {"FormaPlat", "Forma płatn.", 100, L, false},
      {"Kasjer", "Kasjer", 120, L, true},
      {"Zmiana", "Ost. zmiana", 110, P, false},
      {"NazwaMagazynu", "Magazyn", 180, L, false},
  };
  return kolumny;
}

TFmTRVWykazDokumentowBase::TFmTRVWykazDokumentowBase(TComponent* owner, TDmTRVListaDokumentowBase* lista,
                                                     std::uint8_t tryb)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  Zbuduj(KolumnyWykazuDokumentow());
}

TFmTRVWykazDokumentowBase::TFmTRVWykazDokumentowBase(TComponent* owner, TDmTRVListaDokumentowBase* lista,
                                                     std::uint8_t tryb,
                                                     const std::vector<TTRVKolumnaWykazu>& projekt)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  Zbuduj(projekt);
}

TFmTRVWykazDokumentowBase::~TFmTRVWykazDokumentowBase() = default;

void TFmTRVWykazDokumentowBase::Zbuduj(const std::vector<TTRVKolumnaWykazu>& projekt) {
  SetName("FmTRVWykazDokumentowBase");
  SetBounds(GetLeft(), GetTop(), 1052, 350);
  // The filters have no controls in this window.
  PanFiltry->SetVisible(false);

  TMSections* sekcje = Header->GetSections();
  sekcje->BeginUpdate();
  for (const TTRVKolumnaWykazu& k : projekt) {
    TMSection* s = sekcje->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetSize(k.szerokosc);
    s->SetAlignment(k.wyrownanie);
    s->SetTitleAlignment(maCenter);
    s->SetActive(k.widoczna);
  }
  sekcje->EndUpdate();

  GrSumy = new TMTextGrid(this);
  GrSumy->SetName("GrSumy");
  GrSumy->SetParent(PanDane);
  GrSumy->SetAlign(alBottom);
  GrSumy->SetHeader(Header);
  GrSumy->SetMode(mgmStatic);
  GrSumy->SetStyle(mgsRowSelect);
  GrSumy->SetReadOnly(true);
  GrSumy->SetShowHorizontalLine(false);
  GrSumy->SetScrollBars(ssNone);
  GrSumy->SetEnabled(false);
  GrSumy->SetTabStop(false);
  GrSumy->SetColor(clBtnFace);
  GrSumy->SetRows(1);
  GrSumy->SetHeight(19);
  GrSumy->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrSumyGetText(s, c, r, t); };
  GrSumy->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    GrSumyGetColors(s, c, r, bg, fg, h);
  };

  PMISzczegoly->SetCaption("Podgląd &serwisowy");
  for (TMenuItem* m : {PMIDodaj, PMIUsun, PMIPrzywroc}) m->SetVisible(false);

  UstawKolumny();
}

TDmTRVListaDokumentowBase* TFmTRVWykazDokumentowBase::GetListaDokumentow() const {
  return static_cast<TDmTRVListaDokumentowBase*>(Lista);
}

void TFmTRVWykazDokumentowBase::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, 620), std::max(AHeight, 350));
}

// ---------------------------------------------------------------- columns

void TFmTRVWykazDokumentowBase::UsunKolumne(const char* nazwa) {
  if (TMSection* s = Header->GetSections()->Find(nazwa)) delete s;
}

void TFmTRVWykazDokumentowBase::GetKolumnyZaplaty(bool& pokazDoZaplaty, bool& pokazZaplacono, bool& pokazPozostalo,
                                                  AnsiString& tytulDoZaplaty, AnsiString& tytulZaplacono,
                                                  AnsiString& tytulPozostalo, bool& zaplaconoPrzed, bool& aktywne) {
  aktywne = false;
  GetListaDokumentow()->GetNazwyKwotRozliczen(tytulDoZaplaty, tytulZaplacono, aktywne);
  pokazDoZaplaty = JestTekst(tytulDoZaplaty);
  pokazZaplacono = JestTekst(tytulZaplacono);
  pokazPozostalo = pokazDoZaplaty && pokazZaplacono;
  tytulPozostalo = pokazPozostalo ? "Pozostało" : "";
  zaplaconoPrzed = false;
}

void TFmTRVWykazDokumentowBase::UstawKolumny() {
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  TMSections* sekcje = Header->GetSections();
  auto sekcja = [sekcje](const char* nazwa) { return sekcje->Find(nazwa); };
  // Shows a column with its title and state, or removes it.
  auto ustaw = [&](const char* nazwa, bool jest, const AnsiString* tytul, bool aktywna) {
    TMSection* s = sekcja(nazwa);
    if (!s) return;
    if (!jest) {
      delete s;
      return;
    }
    if (tytul) s->SetTitle(*tytul);
    s->SetActive(aktywna);
  };
  sekcje->BeginUpdate();

  // 1. Payment columns.
  bool pokazD = false, pokazZ = false, pokazP = false, przed = false, aktywne = false;
  AnsiString tD, tZ, tP;
  GetKolumnyZaplaty(pokazD, pokazZ, pokazP, tD, tZ, tP, przed, aktywne);

  // 2 and 3. Captions of the default state and of all available columns.
  AnsiString kwotyD[6], kwotyW[6], datyD[2], datyW[2], dniD[2], dniW[2];
  bool roznica = false;
  lista->GetNazwyKwot(true, kwotyD[0], kwotyD[1], kwotyD[2], kwotyD[3], kwotyD[4], kwotyD[5], roznica);
  lista->GetNazwyKwot(false, kwotyW[0], kwotyW[1], kwotyW[2], kwotyW[3], kwotyW[4], kwotyW[5], roznica);
  lista->GetNazwyDat(true, datyD[0], datyD[1]);
  lista->GetNazwyDat(false, datyW[0], datyW[1]);
  lista->GetNazwyDni(true, dniD[0], dniD[1]);
  lista->GetNazwyDni(false, dniW[0], dniW[1]);
  const bool terminD = lista->CzyTerminPlat(true);
  const bool terminW = lista->CzyTerminPlat(false);
  bool wariant = false;
  const bool platnoscD = lista->CzyDanePlatnosci(wariant, true);
  const bool platnoscW = lista->CzyDanePlatnosci(wariant, false);

  // 4. Options and the total.
  AnsiString opcje[4];
  bool opcjeAktywne[4] = {};
  for (int n = 0; n < 4; ++n) opcje[n] = lista->GetNazweOpcji(n + 1, opcjeAktywne[n]);
  bool razemAktywne = false;
  const AnsiString razem = lista->GetNazweRazem(razemAktywne);

  // 5.
  if (CzyRepliki())
    if (TMSection* s = sekcja("DokId")) s->SetName("SklepDokId");

  // 6.
  ustaw("DoZaplaty", pokazD, &tD, aktywne);
  ustaw("Zaplacono", pokazZ, &tZ, aktywne);
  ustaw("Pozostalo", pokazP, &tP, aktywne);
  if (pokazD && pokazZ && przed) {
    TMSection* d = sekcja("DoZaplaty");
    TMSection* z = sekcja("Zaplacono");
    if (d && z && z->GetIndex() > d->GetIndex()) z->SetIndex(d->GetIndex());
  }

  // 7.
  const char* kwoty[6] = {"PrzychBrutto", "RozchBrutto", "Netto", "Brutto", "NettoDet", "BruttoDet"};
  for (int i = 0; i < 6; ++i) ustaw(kwoty[i], JestTekst(kwotyW[i]), &kwotyW[i], JestTekst(kwotyD[i]));
  ustaw("DataDod", JestTekst(datyW[0]), &datyW[0], JestTekst(datyD[0]));
  ustaw("DataPom", JestTekst(datyW[1]), &datyW[1], JestTekst(datyD[1]));
  ustaw("DniDoZakRekl", JestTekst(dniW[0]), &dniW[0], JestTekst(dniD[0]));
  ustaw("WIleDniZakRekl", JestTekst(dniW[1]), &dniW[1], JestTekst(dniD[1]));

  // 8.
  ustaw("TerminPlat", terminW, nullptr, terminD);

  // 9. The unpaid documents keep both as designed.
  if (!dynamic_cast<TDmTRVListaFakturNierozliczonych*>(lista)) {
    ustaw("DataPlat", platnoscW, nullptr, platnoscD);
    ustaw("FormaPlat", platnoscW, nullptr, platnoscD);
  }

  // 10.
  short typKasjera = 0;
  ustaw("Kasjer", lista->GetTypDokumentuKasjera(typKasjera), nullptr, true);

  // 11.
  for (int n = 0; n < 4; ++n) {
    const AnsiString nazwa = "Opcja" + IntToStr(n + 1);
    ustaw(nazwa.c_str(), JestTekst(opcje[n]), &opcje[n], opcjeAktywne[n]);
  }
  ustaw("Razem", JestTekst(razem), &razem, razemAktywne);

  // 12.
  if (!lista->CzyNrFaktury()) UsunKolumne("NrFaktury");

  auto dodaj = [sekcje](const AnsiString& nazwa, const AnsiString& tytul, int szerokosc, TMAlignment w,
                        bool aktywna) {
    TMSection* s = sekcje->Add();
    s->SetName(nazwa);
    s->SetTitle(tytul);
    s->SetSize(szerokosc);
    s->SetAlignment(w);
    s->SetTitleAlignment(maCenter);
    s->SetActive(aktywna);
  };
  // 13. Text columns.
  for (int n = 1; n <= 127; ++n) {
    bool aktywna = false;
    const AnsiString tytul = lista->GetNazweTekstu(static_cast<std::uint8_t>(n), aktywna);
    const AnsiString nazwa = "Tekst" + IntToStr(n);
    if (JestTekst(tytul) && !sekcje->Find(nazwa)) dodaj(nazwa, tytul, 160, maLeftTop, aktywna);
  }
  // 14. Amount columns.
  {
    bool aktywna = false;
    AnsiString wyrazenie, pole, nazwaSekcji, naglowek;
    std::uint8_t nr = 0;
    for (int i = 0; lista->GetKolumneKwoty(i, aktywna, wyrazenie, pole, nazwaSekcji, naglowek, nr); ++i) {
      const AnsiString nazwa = JestTekst(nazwaSekcji) ? Trim(nazwaSekcji) : Trim(pole);
      if (!nazwa.empty() && !sekcje->Find(nazwa)) dodaj(nazwa, naglowek, 100, maRightBottom, aktywna);
    }
  }
  // 15. Related documents.
  {
    bool aktywna = false, odStrony = false, przezPoprzednika = false;
    TVelSetOfIntegers typy(100);
    AnsiString naglowek, pole, tabela, prefiks;
    std::uint8_t nr = 0;
    for (int i = 0; lista->GetDokumentPowiazany(i, aktywna, &typy, naglowek, pole, nr, tabela, prefiks, odStrony,
                                                przezPoprzednika);
         ++i) {
      const AnsiString nazwa = Trim(pole);
      if (!nazwa.empty() && !sekcje->Find(nazwa)) dodaj(nazwa, naglowek, 120, maLeftTop, aktywna);
    }
  }

  // The columns that go with the filters: contractors, shops, tills.
  std::uint8_t rodzaj = 0;
  if (!GetRodzajKontrahentow(rodzaj))
    for (const char* n : {"NazwaKontrahenta", "CharakterKontrahenta", "SkrotKontrahenta"}) UsunKolumne(n);
  if (!CzyRepliki()) UsunKolumne("NrSklepu");
  rodzaj = 1;
  if (CzyKolumnyKasy(rodzaj)) {
    if (TMSection* s = sekcja("NazwaKasy")) s->SetTitle(rodzaj == 3 ? "Drukarka" : "Kasa");
    if (TMSection* s = sekcja("NumerKasy")) s->SetTitle(rodzaj == 3 ? "Nr drukarki" : "Nr kasy");
  } else {
    UsunKolumne("NazwaKasy");
    UsunKolumne("NumerKasy");
  }
  sekcje->EndUpdate();
}

bool TFmTRVWykazDokumentowBase::CzyKolumnyKasy(std::uint8_t& rodzaj) {
  return GetListaDokumentow()->CzyKolumnyKasy(rodzaj);
}
bool TFmTRVWykazDokumentowBase::CzyFiltrStanowiska(std::uint8_t& rodzaj) {
  return GetListaDokumentow()->CzyFiltrStanowiska(rodzaj);
}
bool TFmTRVWykazDokumentowBase::CzyRepliki() { return GetListaDokumentow()->CzyRepliki(); }
bool TFmTRVWykazDokumentowBase::CzyFiltrDatyDod() { return GetListaDokumentow()->CzyFiltrDatyDod(); }
bool TFmTRVWykazDokumentowBase::CzyFiltrDatyPom() { return GetListaDokumentow()->CzyFiltrDatyPom(); }
bool TFmTRVWykazDokumentowBase::CzyFiltrOpcji() {
  AnsiString naglowek;
  int nr = 0;
  return GetListaDokumentow()->GetDefinicjeFiltruOpcji(naglowek, nullptr, nr);
}

bool TFmTRVWykazDokumentowBase::CzyKolumnaAktywna(AnsiString pole) {
  TMSection* s = Header->GetSections()->Find(Trim(pole));
  return s && s->GetActive();
}

TTRVKolumnyDok TFmTRVWykazDokumentowBase::GetKolumnyZapytania() {
  TTRVKolumnyDok kolumny;
  for (const auto& k : NumeryKolumn)
    if (CzyKolumnaAktywna(k.nazwa)) kolumny.set(k.numer);
  return kolumny;
}

TTRVTekstyDok TFmTRVWykazDokumentowBase::GetTekstyZapytania() {
  TTRVTekstyDok teksty;
  for (int n = 1; n <= 127; ++n)
    if (CzyKolumnaAktywna("Tekst" + IntToStr(n))) teksty.set(n);
  return teksty;
}

// ---------------------------------------------------------------- settings and refresh

void TFmTRVWykazDokumentowBase::WczytajUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazZwykly::WczytajUstawieniaDod(klucz);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  const bool ustalone = lista->ZakresyUstalone;
  const bool platnosci = CzyOkresPlatnosci();
  AnsiString sekcja;
  if (ustalone) {
    Okres = lista->ZakresDaty;
  } else {
    GetSekcjaOkresu(sekcja);
    Okres.WczytajZakres(sekcja, platnosci);
  }
  if (!CzyFiltrDatyDod()) {
    OkresDod.UstawDomyslne(false);
  } else if (ustalone) {
    OkresDod = lista->ZakresDatyDod;
  } else {
    GetSekcjaOkresuDod(sekcja);
    OkresDod.WczytajZakres(sekcja, false);
  }
  if (!CzyFiltrDatyPom()) {
    OkresPom.UstawDomyslne(false);
  } else if (ustalone) {
    OkresPom = lista->ZakresDatyPom;
  } else {
    GetSekcjaOkresuPom(sekcja);
    OkresPom.WczytajZakres(sekcja, false);
  }
  Okres.Zastosuj(lista, platnosci);
  OkresDod.Zastosuj(lista, false);
  OkresPom.Zastosuj(lista, false);
}

void TFmTRVWykazDokumentowBase::Odswiez(bool pozycjonuj) {
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  lista->Kolumny = GetKolumnyZapytania();
  lista->Teksty = GetTekstyZapytania();
  lista->KomentarzSQL = true;
  try {
    TFmTRVWykazZwykly::Odswiez(pozycjonuj);
  } catch (...) {
    OdswiezSumy(true);
    throw;
  }
  OdswiezSumy(true);
}

// ---------------------------------------------------------------- sums row

void TFmTRVWykazDokumentowBase::OdswiezSumy(bool poOdswiezeniu) {
  if (!GrSumy) return;
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  lista->PoliczSumy(poOdswiezeniu, Zaznaczone, nullptr, Header->GetSections());
  bool jest = false;
  for (int i = 0; i < Header->GetActiveSectionCount() && !jest; ++i) {
    AnsiString tekst;
    jest = lista->GetSume(tekst, Header->GetActiveSections(i)->GetName(), false);
  }
  if (jest) {
    GrSumy->SetHeight(GrSumy->GetRowHeight());
    GrSumy->Invalidate();
  } else {
    GrSumy->SetHeight(0);
  }
}

void TFmTRVWykazDokumentowBase::GrSumyGetText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt) {
  (void)Sender;
  (void)ARow;
  Txt.clear();
  if (ACol < 0 || ACol >= Header->GetActiveSectionCount()) return;
  if (!GetListaDokumentow()->GetSume(Txt, Header->GetActiveSections(ACol)->GetName(), true)) Txt.clear();
}

void TFmTRVWykazDokumentowBase::GrSumyGetColors(TMCustomGrid* Sender, int ACol, int ARow, TColor& BGColor,
                                                TColor& FGColor, bool Highlighted) {
  (void)Sender;
  (void)ACol;
  (void)ARow;
  if (!Highlighted) return;
  BGColor = GrSumy->GetColor();
  FGColor = GrSumy->GetFont()->GetColor();
}

// ---------------------------------------------------------------- commands and look

void TFmTRVWykazDokumentowBase::UstawPrzyciski(TMStatusButtonBar* pasek) { TFmTRVWykazZwykly::UstawPrzyciski(pasek); }

bool TFmTRVWykazDokumentowBase::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVWykazDokumentowBase::UstawMenu(bool naWierszu) {
  TFmTRVWykazZwykly::UstawMenu(naWierszu);
  PMISzczegoly->SetCaption("Podgląd &serwisowy");
}

void TFmTRVWykazDokumentowBase::GetIkony(int& obraz, int& maska) {
  obraz = 12;
  maska = GetListaDokumentow()->CzyAktywny() ? -1 : 0;
}

void TFmTRVWykazDokumentowBase::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Dokumenty");
    return;
  }
  AnsiString tytul = Trim(GetListaDokumentow()->TytulOkna);
  if (tytul.empty()) tytul = Tryb == 0 ? "Dokumenty" : Tryb <= 2 ? "Wybierz dokument" : "Wybierz dokumenty";
  SetCaption(tytul + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

bool TFmTRVWykazDokumentowBase::CzyKolumnaWyszukiwania(AnsiString pole) {
  for (const char* n : {"Autor", "NrDok", "NazwaKasy", "NazwaKontrahenta", "CharakterKontrahenta", "SkrotKontrahenta",
                        "NazwaMagazynu"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return Trim(pole).rfind("Tekst", 0) == 0;
}

void TFmTRVWykazDokumentowBase::KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) {
  TFmTRVWykazZwykly::KoloryKomorki(kol, wiersz, tlo, tekst, podswietlony);
  if (kol < 0 || kol >= Header->GetActiveSectionCount()) return;
  const AnsiString nazwa = Header->GetActiveSections(kol)->GetName();
  const bool dniDo = TMField::IsTheSameName(nazwa, "DniDoZakRekl");
  const bool wIle = TMField::IsTheSameName(nazwa, "WIleDniZakRekl");
  if (!dniDo && !wIle) return;
  TKMQuery* q = Lista->Query;
  TMField* pole = q->FindField(nazwa);
  if (!pole || pole->GetIsNull()) return;
  const TColor alarm = podswietlony ? RGB(127, 0, 79) : RGB(239, 199, 199);
  if (dniDo) {
    const int dni = pole->GetAsInteger();
    if (dni < 0)
      tlo = alarm;
    else if (dni <= 3)
      tekst = RGB(255, 0, 0);
    return;
  }
  auto data = [q](const char* n) {
    TMField* f = q->FindField(n);
    return f && !f->GetIsNull() ? f->GetAsDateTime() : 0.0;
  };
  if (pole->GetAsExtended() > data("DataDod") - data("Data")) tlo = alarm;
}

// ---------------------------------------------------------------- printing

bool TFmTRVWykazDokumentowBase::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  TFmTRVWykazZwykly::GetTytulyWydruku(tytul1, tytul2, nazwa);
  tytul1 = "Lista dokumentów";
  tytul2.clear();
  return true;
}

bool TFmTRVWykazDokumentowBase::KolumnaWydruku(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                               std::uint8_t& wyrownanie, std::uint8_t cel) {
  TFmTRVWykazZwykly::KolumnaWydruku(kolumna, tytul, typ, wyrownanie, cel);
  const AnsiString n = kolumna->GetName();
  auto jest = [&n](std::initializer_list<const char*> nazwy) {
    for (const char* x : nazwy)
      if (TMField::IsTheSameName(n, x)) return true;
    return false;
  };
  if (jest({"NrSklepu"}))
    typ = tktTekst;
  else if (jest({"DokId"}))
    typ = 1;
  else if (jest({"Zmiana"}))
    typ = 7;
  else if (jest({"DoZaplaty", "Zaplacono", "Pozostalo", "PrzychBrutto", "RozchBrutto", "Netto", "Brutto", "NettoDet",
                 "BruttoDet", "Razem"}))
    typ = 4;
  return true;
}

bool TFmTRVWykazDokumentowBase::KolumnaPodsumowania(TMSection* kolumna, AnsiString& tytul, std::uint8_t& typ,
                                                    std::uint8_t& wyrownanie, std::uint8_t cel) {
  TFmTRVWykazZwykly::KolumnaPodsumowania(kolumna, tytul, typ, wyrownanie, cel);
  AnsiString tekst;
  return GetListaDokumentow()->GetSume(tekst, kolumna->GetName(), false);
}

void TFmTRVWykazDokumentowBase::PrzedWydrukiem() {
  TFmTRVWykazZwykly::PrzedWydrukiem();
  TKMQuery* q = Lista->Query;
  PoleDoZaplaty = q->FindField("DoZaplaty");
  PoleZaplacono = q->FindField("Zaplacono");
  PolePozostalo = q->FindField("Pozostalo");
  GetListaDokumentow()->PoliczSumy(false, nullptr, WierszeDoWydruku, Header->GetSections());
}

void TFmTRVWykazDokumentowBase::WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst,
                                                      int& calkowita, long double& liczba, TDateTime& data) {
  TFmTRVWykazZwykly::WartoscKolumnyWydruku(dane, tekst, calkowita, liczba, data);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  if (!dane->Pole) {
    const AnsiString nazwa = dane->GetNazwa();
    const size_t p = nazwa.find("_Podsumowanie");
    if (p == AnsiString::npos) return;
    const AnsiString pole = Trim(nazwa.substr(0, p));
    AnsiString suma;
    if (!pole.empty() && lista->GetSume(suma, pole, true)) tekst = suma;
    return;
  }
  if (dane->Pole == PoleDoZaplaty || dane->Pole == PoleZaplacono || dane->Pole == PolePozostalo) {
    AnsiString a, b;
    bool aktywne = false;
    if (lista->GetNazwyKwotRozliczen(a, b, aktywne)) liczba = -liczba;
  }
}

void TFmTRVWykazDokumentowBase::PoWydruku() {
  TFmTRVWykazZwykly::PoWydruku();
  OdswiezSumy(false);
}
