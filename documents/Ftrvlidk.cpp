/*
 * Runs the base window for lists of documents: its columns, filter panel, sums row, filter keys
 * and printout. The list data module says which columns and filters exist; the window removes or
 * hides the rest and, before each refresh, tells the list which columns are active. A filter
 * change goes from a combo through KontrolkaDoDanych, or from a pick button, into a field of the
 * list and then to Odswiez, while DaneDoKontrolki carries the list's state back to the controls.
 * Header sections are found by name throughout, so a section's name ties together the column, its
 * field, its sum and its print data. Columns are set up during construction, and Inicjuj arranges
 * the filters once before the base class starts.
 */
#include "documents/Ftrvlidk.h"

#include "context/Dwykazy.h"
#include "context/Utrvfpl.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "documents/Dtrvlini.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvform.h"
#include "framework/Utrvkolt.h"
#include "framework/Utrvobrz.h"
#include "framework/Utrvstpr.h"
#include "framework/Utrvzacz.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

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

// A caption of blanks counts as no caption, which is how the list says in UstawKolumny that a
// column does not exist.
bool JestTekst(const AnsiString& s) { return !Trim(s).empty(); }

TTRVZaczep<TTRVMagazynyWykazuDokumentow> MagazynyWykazu;
TTRVZaczep<TTRVKasyWykazuDokumentow> KasyWykazu;

}  // namespace

TTRVMagazynyWykazuDokumentow UstawMagazynyWykazuDokumentow(TTRVMagazynyWykazuDokumentow magazyny) {
  return MagazynyWykazu.Ustaw(std::move(magazyny));
}

TTRVKasyWykazuDokumentow UstawKasyWykazuDokumentow(TTRVKasyWykazuDokumentow kasy) {
  return KasyWykazu.Ustaw(std::move(kasy));
}

// The window's OpisSklepu as the list's event; the window is known by it.
struct TOpisSklepuOkna {
  TFmTRVWykazDokumentowBase* okno;
  void operator()(TDmTRVListaDokumentowBase* lista, AnsiString& tekst, int sklepId) const {
    okno->OpisSklepu(lista, tekst, sklepId);
  }
};

// The default design, built once and shared by the windows that use it. Its order is the order of
// the columns on screen, and the last value says whether a column starts active. Titles that look
// like field names, such as "NettoDet" or "Opcja1", are replaced by the list's captions in
// UstawKolumny, or their columns are removed.
const std::vector<TTRVKolumnaWykazu>& KolumnyWykazuDokumentow() {
  static const std::vector<TTRVKolumnaWykazu> kolumny = {
      {"DokId", "Id", 50, P, false},
      {"Autor", "Autor", 120, L, false},
      {"Data", "Data", 100, P, true},
      {"NrSklepu", "Sklep", 170, L, true},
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

TFmTRVWykazDokumentowBase::~TFmTRVWykazDokumentowBase() {
  // The list's shop descriptions stop only while they still come from here.
  if (TDmTRVListaDokumentowBase* lista = GetListaDokumentow())
    if (auto* opis = lista->OnOpisSklepu.target<TOpisSklepuOkna>(); opis && opis->okno == this)
      lista->OnOpisSklepu = nullptr;
  // The contractor and shop modules were created with a null owner, so nobody else frees them.
  FreeDataModule(ListaKas);
  FreeDataModule(ListaKontrahentow);
  FreeDataModule(Kontrahent);
  FreeDataModule(ListaSklepowOpis);
  FreeDataModule(ListaSklepowWybor);
  FreeDataModule(ListaMagazynow);
  delete FormyPlatnosci;
}

// Runs inside the constructor, where C++ does not yet call overrides from a derived window. The
// sections must exist before UstawKolumny, which only retitles or removes those of the design and
// appends the list's own.
void TFmTRVWykazDokumentowBase::Zbuduj(const std::vector<TTRVKolumnaWykazu>& projekt) {
  SetName("FmTRVWykazDokumentowBase");
  SetBounds(GetLeft(), GetTop(), 1052, 350);
  ZbudujFiltry();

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

  GrSumy = NowaSiatka<TMTextGrid>(this, PanDane, "GrSumy", alBottom);
  // Sharing the header with the data grid keeps each sum under its column when columns are
  // resized, moved or hidden. The grid only displays: it is disabled, takes no focus and has no
  // scroll bars.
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

bool TFmTRVWykazDokumentowBase::CzyRosnacoOdKonca(const AnsiString& pole) {
  for (const char* n : {"Data", "DataDod", "DataPom"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return false;
}

void TFmTRVWykazDokumentowBase::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  // A smaller request is raised and not refused: 500 by 300 becomes 620 by 350.
  TFmTRVWykazZwykly::SetBounds(ALeft, ATop, std::max(AWidth, 620), std::max(AHeight, 350));
}

// ---------------------------------------------------------------- columns

void TFmTRVWykazDokumentowBase::UsunKolumne(const char* nazwa) {
  // Deleting the section object is what takes the column out of the header. An unknown name is
  // ignored, so callers may name columns that this design does not have.
  if (TMSection* s = Header->GetSections()->Find(nazwa)) delete s;
}

// What is left to pay makes sense only beside both other amounts, so its column appears when the
// list names both. The captions alone decide here; the answer of GetNazwyKwotRozliczen is not
// used. zaplaconoPrzed stays false, which leaves the two amounts in their designed order.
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

// Matches the designed columns to what the list offers. Captions are asked for twice: with true
// for the columns active by default, with false for all that are available. A blank available
// caption deletes the column, while a blank default caption only makes it inactive. For example,
// an available caption "Netto" with an empty default one leaves a Netto column that is hidden
// until the user turns it on.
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
    // Zaplacono moves only when it stands to the right. With DoZaplaty at 9 and Zaplacono at 10 it
    // takes index 9; when it already stands to the left nothing changes.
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
    // The list is asked for entries 0, 1, 2 and so on until it answers false. A section takes the
    // entry's own section name when it has one, else the field's name, and an entry with neither
    // is passed over without ending the loop.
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
      // Works like the amount columns, except that the field's name is the only source of the
      // section's name.
      const AnsiString nazwa = Trim(pole);
      if (!nazwa.empty() && !sekcje->Find(nazwa)) dodaj(nazwa, naglowek, 120, maLeftTop, aktywna);
    }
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
  // The null in place of the definitions asks only whether there is an option filter; the heading
  // and number received are dropped.
  return GetListaDokumentow()->GetDefinicjeFiltruOpcji(naglowek, nullptr, nr);
}

bool TFmTRVWykazDokumentowBase::CzyKolumnaAktywna(AnsiString pole) {
  TMSection* s = Header->GetSections()->Find(Trim(pole));
  // A column that was removed counts as inactive, so a query is never asked to fill it.
  return s && s->GetActive();
}

// Translates the header's present state into bits for the list. It is called again at every
// refresh, so a column that the user has just shown is reported from then on.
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
  // A further date's period: none without its filter, else as the main one.
  auto okresDaty = [&](TTRVZakresDat& okres, bool filtr, const TTRVZakresDat& zListy, auto sekcjaOkresu) {
    if (!filtr) {
      okres.UstawDomyslne(false);
    } else if (ustalone) {
      okres = zListy;
    } else {
      sekcjaOkresu(sekcja);
      okres.WczytajZakres(sekcja, false);
    }
  };
  okresDaty(OkresDod, CzyFiltrDatyDod(), lista->ZakresDatyDod, [this](AnsiString& s) { GetSekcjaOkresuDod(s); });
  okresDaty(OkresPom, CzyFiltrDatyPom(), lista->ZakresDatyPom, [this](AnsiString& s) { GetSekcjaOkresuPom(s); });
  Okres.Zastosuj(lista, platnosci);
  OkresDod.Zastosuj(lista, false);
  OkresPom.Zastosuj(lista, false);
  // Set once per load of settings and withdrawn by the destructor, because the handler keeps a
  // bare pointer to this window.
  lista->OnOpisSklepu = TOpisSklepuOkna{this};
}

// The active columns and texts must be in the list before the base refresh. The sums are
// recomputed on both ways out, so after a failed refresh the bottom row does not keep values from
// before it; the exception then goes on to the caller.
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
  // The column number counts active sections only, so it must be looked up with GetActiveSections
  // and not among all the sections.
  if (ACol < 0 || ACol >= Header->GetActiveSectionCount()) return;
  if (!GetListaDokumentow()->GetSume(Txt, Header->GetActiveSections(ACol)->GetName(), true)) Txt.clear();
}

// Puts the grid's plain colours back when the row would be drawn highlighted, so the sums never
// look like a selected row.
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

void TFmTRVWykazDokumentowBase::UstawMenu(bool naWierszu) {
  TFmTRVWykazZwykly::UstawMenu(naWierszu);
  // Set again after the base call, so this caption holds whatever the base put there.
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
  // The list's own title comes first, else the mode decides. With no title, mode 2 and 15 rows
  // found, the caption is "Wybierz dokument / znaleziono: 15"; a mode above 2 uses the plural.
  if (tytul.empty()) tytul = Tryb == 0 ? "Dokumenty" : Tryb <= 2 ? "Wybierz dokument" : "Wybierz dokumenty";
  SetCaption(tytul + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

bool TFmTRVWykazDokumentowBase::CzyKolumnaWyszukiwania(AnsiString pole) {
  for (const char* n : {"Autor", "NrDok", "NazwaKasy", "NazwaKontrahenta", "CharakterKontrahenta", "SkrotKontrahenta",
                        "NazwaMagazynu"})
    if (TMField::IsTheSameName(pole, n)) return true;
  // rfind from position 0 tests only the beginning, so all the numbered text columns qualify.
  return Trim(pole).rfind("Tekst", 0) == 0;
}

// Colours the two columns that count days and leaves the rest to the base. It reads the list
// query's current record and does not use wiersz to find it, so the query must already stand on
// the row being drawn.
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
    // Below zero the background changes; from 0 to 3 only the text turns red. So -1 gets the alarm
    // background, 2 gets red text and 4 keeps the base colours.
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
  // The difference of two dates is a number of days. With Data on the 1st and DataDod on the 15th
  // the limit is 14, so 14 days pass and 15 raise the alarm.
  if (pole->GetAsExtended() > data("DataDod") - data("Data")) tlo = alarm;
}

// ---------------------------------------------------------------- printing

bool TFmTRVWykazDokumentowBase::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  TFmTRVWykazZwykly::GetTytulyWydruku(tytul1, tytul2, nazwa);
  tytul1 = "Lista dokumentów";
  tytul2.clear();
  return true;
}

// The base fills in title, type and alignment first, then the type is replaced for columns known
// by name. A column not named here keeps what the base chose.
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
  // A column gets a summary exactly when the list has a sum for it, the same test that decides
  // whether the sums row is visible.
  return GetListaDokumentow()->GetSume(tekst, kolumna->GetName(), false);
}

void TFmTRVWykazDokumentowBase::PrzedWydrukiem() {
  TFmTRVWykazZwykly::PrzedWydrukiem();
  TKMQuery* q = Lista->Query;
  // Kept so that WartoscKolumnyWydruku can tell the payment columns by comparing pointers; any of
  // them is null when the query has no such field. They are looked up anew for every printout.
  PoleDoZaplaty = q->FindField("DoZaplaty");
  PoleZaplacono = q->FindField("Zaplacono");
  PolePozostalo = q->FindField("Pozostalo");
  // The sums now cover the rows to be printed and not the user's selection. PoWydruku brings back
  // those for the screen.
  GetListaDokumentow()->PoliczSumy(false, nullptr, WierszeDoWydruku, Header->GetSections());
}

void TFmTRVWykazDokumentowBase::WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst,
                                                      int& calkowita, long double& liczba, TDateTime& data) {
  TFmTRVWykazZwykly::WartoscKolumnyWydruku(dane, tekst, calkowita, liczba, data);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  // A print column without a field is a summary, named after its field with "_Podsumowanie" added.
  // "Brutto_Podsumowanie" therefore looks up the sum of "Brutto". When the list has no such sum,
  // the base's text stays.
  if (!dane->Pole) {
    const AnsiString nazwa = dane->GetNazwa();
    const size_t p = nazwa.find("_Podsumowanie");
    if (p == AnsiString::npos) return;
    const AnsiString pole = Trim(nazwa.substr(0, p));
    AnsiString suma;
    if (!pole.empty() && lista->GetSume(suma, pole, true)) tekst = suma;
    return;
  }
  // Pole is not null here, so a payment column absent from the query, whose kept pointer is null,
  // cannot match by accident.
  if (dane->Pole == PoleDoZaplaty || dane->Pole == PoleZaplacono || dane->Pole == PolePozostalo) {
    AnsiString a, b;
    bool aktywne = false;
    // A true answer means that the printed amount has its sign reversed; the captions are fetched
    // only because the call needs them.
    if (lista->GetNazwyKwotRozliczen(a, b, aktywne)) liczba = -liczba;
  }
}

void TFmTRVWykazDokumentowBase::PoWydruku() {
  TFmTRVWykazZwykly::PoWydruku();
  // PrzedWydrukiem replaced the sums with those of the printed rows, so they must be computed
  // again for the window.
  OdswiezSumy(false);
}

// ---------------------------------------------------------------- the filter panel

namespace {

// The rows lie 24 pixels apart, which is also the difference between the panel heights 57 and 81
// used in UlozFiltry.
constexpr int Wiersz1 = 4;
constexpr int Wiersz2 = 28;
constexpr int Wiersz3 = 52;
// Left edges of the three columns' parts.
constexpr int K1Klawisz = 4, K1Napis = 22;
// The panel fits a window of 800 pixels.
constexpr int K2Klawisz = 295, K2Napis = 321, K2Pole = 392;
// The last button of this column ends at 701 + 71 + 22 = 794, and so does the option combo at 701
// + 93. A wider control would pass the 800 limit.
constexpr int K3Klawisz = 564, K3Napis = 620, K3Pole = 701;

}  // namespace

// A 16 x 16 cross on the button face: grey, or red when highlighted.
void DodajKrzyzyk(TImageList* lista, TColor kolor) {
  DodajObrazNaTle(lista, clFuchsia, [kolor](TCanvas* c) {
    c->GetPen()->SetColor(kolor);
    c->GetPen()->SetWidth(2);
    c->MoveTo(4, 4);
    c->LineTo(12, 12);
    c->MoveTo(12, 4);
    c->LineTo(4, 12);
  });
}

// Makes the controls of every filter, also of those that exclude one another, such as warehouse
// and shops or till and payment form. Which of them show, and in which row, is settled later by
// UlozFiltry.
void TFmTRVWykazDokumentowBase::ZbudujFiltry() {
  PanFiltry->SetHeight(81);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  auto etykieta = [this](const char* nazwa, const char* napis, int x, int y, int szerokosc, bool klawisz) {
    TLabel* l = NowaEtykieta(this, PanFiltry, nazwa, napis, x, y + 3, szerokosc);
    if (klawisz) l->GetFont()->SetStyle({fsBold});
    return l;
  };
  auto combo = [&filtry](const char* nazwa, int x, int y, int szerokosc) {
    TTRVComboBox* c = filtry.Lista(nazwa, x, y, szerokosc);
    c->SetStyle(csDropDownList);
    return c;
  };
  auto pole = [this, &filtry](const char* nazwa, int x, int y, int szerokosc) {
    TEdit* e = filtry.PoleOpisu(nazwa, x, y, szerokosc);
    ZmianaPrzyWyjsciu(this, e);
    return e;
  };
  auto przycisk = [this, &filtry](const char* nazwa, int x, int y, const char* podpowiedz,
                                  void (TFmTRVWykazDokumentowBase::*klik)(TObject*), const char* napis = "") {
    // Each button forwards to a method of the window, kept as a member pointer. KliknijPrzycisk
    // then lets keys and Enter reach the same code as the mouse.
    TSpeedButton* b = filtry.Przycisk(nazwa, napis, podpowiedz, x, y, 22, 21);
    b->OnClick = [this, klik](TObject* s) { (this->*klik)(s); };
    return b;
  };
  auto wybor = [&](const char* nazwa, int x, int y, const char* podpowiedz,
                   void (TFmTRVWykazDokumentowBase::*klik)(TObject*)) {
    return przycisk(nazwa, x, y, podpowiedz, klik, "...");
  };
  auto linia = [this](const char* nazwa, int x) {
    auto* b = new TBevel(this);
    b->SetName(nazwa);
    b->SetParent(PanFiltry);
    b->SetShape(bsLeftLine);
    b->SetBounds(x, 2, 2, 77);
    return b;
  };

  ImLKasuj = new TImageList(this);
  ImLKasuj->SetSize(16, 16);
  // The order matters: grey becomes image 0 and red image 1, and UstawPrzyciski passes these
  // numbers to UstawGlyph.
  DodajKrzyzyk(ImLKasuj, clGray);
  DodajKrzyzyk(ImLKasuj, clRed);

  // Column 1: warehouse (or shops), active / deleted.
  LblFiltrMagazyn1 = etykieta("LblFiltrMagazyn1", "F5", K1Klawisz, Wiersz1, 20, true);
  LblFiltrMagazyn2 = etykieta("LblFiltrMagazyn2", "Magazyn:", K1Napis, Wiersz1, 96, false);
  CbFiltrMagazyn = combo("CbFiltrMagazyn", 88, Wiersz1, 201);
  LblFiltrAktywne1 = etykieta("LblFiltrAktywne1", "F6", K1Klawisz, Wiersz2, 20, true);
  LblFiltrAktywne2 = etykieta("LblFiltrAktywne2", "Aktywne / usunięte:", K1Napis, Wiersz2, 120, false);
  CbFiltrAktywne = combo("CbFiltrAktywne", 152, Wiersz2, 137);
  for (const char* t : {"aktywne", "usunięte", "wszystkie"}) CbFiltrAktywne->GetItems()->Add(t);
  LblFiltrSklepy1 = etykieta("LblFiltrSklepy1", "F5", K1Klawisz, Wiersz3, 20, true);
  LblFiltrSklepy2 = etykieta("LblFiltrSklepy2", "Sklep:", K1Napis, Wiersz3, 56, false);
  EdFiltrSklepy = pole("EdFiltrSklepy", 88, Wiersz3, 153);
  SbFiltrSklepy = wybor("SbFiltrSklepy", 243, Wiersz3, "Wybierz sklepy", &TFmTRVWykazDokumentowBase::SbFiltrSklepyClick);
  SbKasujSklepy = przycisk("SbKasujSklepy", 267, Wiersz3, "Wszystkie sklepy",
                           &TFmTRVWykazDokumentowBase::SbKasujSklepyClick);
  Bevel1 = linia("Bevel1", 291);

  // Column 2: contractor, main date range, till or payment form.
  LblFiltrKontrahent1 = etykieta("LblFiltrKontrahent1", "F10", K2Klawisz, Wiersz1, 26, true);
  LblFiltrKontrahent2 = etykieta("LblFiltrKontrahent2", "Kontrahent:", K2Napis, Wiersz1, 70, false);
  EdFiltrKontrahent = pole("EdFiltrKontrahent", K2Pole, Wiersz1, 118);
  SbFiltrKontrahent = wybor("SbFiltrKontrahent", K2Pole + 119, Wiersz1, "Wybierz kontrahenta",
                            &TFmTRVWykazDokumentowBase::SbFiltrKontrahentClick);
  SbKasujKontrahenta = przycisk("SbKasujKontrahenta", K2Pole + 142, Wiersz1, "Wszyscy kontrahenci",
                                &TFmTRVWykazDokumentowBase::SbKasujKontrahentaClick);
  LblOkres1 = etykieta("LblOkres1", "F11", K2Klawisz, Wiersz2, 26, true);
  LblOkres2 = etykieta("LblOkres2", "Płatne do:", K2Napis, Wiersz2, 70, false);
  EdOkres = pole("EdOkres", K2Pole, Wiersz2, 141);
  SbOkres = wybor("SbOkres", K2Pole + 142, Wiersz2, "Wybierz okres", &TFmTRVWykazDokumentowBase::SbOkresClick);
  LblFiltrKasa1 = etykieta("LblFiltrKasa1", "F12", K2Klawisz, Wiersz3, 26, true);
  LblFiltrKasa2 = etykieta("LblFiltrKasa2", "Stanowisko", K2Napis, Wiersz3, 70, false);
  EdFiltrKasa = pole("EdFiltrKasa", K2Pole, Wiersz3, 118);
  SbFiltrKasa = wybor("SbFiltrKasa", K2Pole + 119, Wiersz3, "Wybierz urządzenie",
                      &TFmTRVWykazDokumentowBase::SbFiltrKasaClick);
  SbKasujKase = przycisk("SbKasujKase", K2Pole + 142, Wiersz3, "Wszystkie urządzenia",
                         &TFmTRVWykazDokumentowBase::SbKasujKaseClick);
  CbFiltrFormaPlat = combo("CbFiltrFormaPlat", K2Pole, Wiersz3, 164);
  Bevel2 = linia("Bevel2", 560);

  // Column 3: the second and third dates, the option.
  LblOkresDod1 = etykieta("LblOkresDod1", "Ctrl+F10", K3Klawisz, Wiersz1, 54, true);
  LblOkresDod2 = etykieta("LblOkresDod2", "Data:", K3Napis, Wiersz1, 80, false);
  EdOkresDod = pole("EdOkresDod", K3Pole, Wiersz1, 70);
  SbOkresDod = wybor("SbOkresDod", K3Pole + 71, Wiersz1, "Wybierz okres", &TFmTRVWykazDokumentowBase::SbOkresDodClick);
  LblOkresPom1 = etykieta("LblOkresPom1", "Ctrl+F11", K3Klawisz, Wiersz2, 54, true);
  LblOkresPom2 = etykieta("LblOkresPom2", "Data:", K3Napis, Wiersz2, 80, false);
  EdOkresPom = pole("EdOkresPom", K3Pole, Wiersz2, 70);
  SbOkresPom = wybor("SbOkresPom", K3Pole + 71, Wiersz2, "Wybierz okres", &TFmTRVWykazDokumentowBase::SbOkresPomClick);
  LblOpcja = etykieta("LblOpcja", "Ctrl+F12", K3Klawisz, Wiersz3, 54, true);
  LblOpcja2 = etykieta("LblOpcja2", "Status", K3Napis, Wiersz3, 80, false);
  CbFiltrOpcja = combo("CbFiltrOpcja", K3Pole, Wiersz3, 93);

  for (TSpeedButton* b : {SbKasujSklepy, SbKasujKontrahenta, SbKasujKase}) UstawGlyph(b, 0);

  // The keys of the filters, on hidden buttons.
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  const struct {
    const char* nazwa;
    const char* tekst;
    TShortCut klawisz;
  } klawisze[] = {
      {"FiltrMagazyn", "FiltrMagazyn", ShortCut(VK_F5, {})},
      {"FiltrAktywne", "FiltrAktywne", ShortCut(VK_F6, {})},
      {"FiltrKontrahent", "FiltrKontrahent", ShortCut(VK_F10, {})},
      {"FiltrOkres", "FiltrOkres", ShortCut(VK_F11, {})},
      {"FiltrKasa", "FiltrKasa", ShortCut(VK_F12, {})},
      {"Kasuj", "Kasuj", ShortCut(VK_DELETE, {})},
      {"FiltrOkresDod", "Data2", ShortCut(VK_F10, {ssCtrl})},
      {"FiltrOkresPom", "Data3", ShortCut(VK_F11, {ssCtrl})},
      {"FiltrOpcja", "Opcja", ShortCut(VK_F12, {ssCtrl})},
  };
  // The buttons are never shown; they exist to catch the shortcuts. PrzyciskStatusu recognises
  // them by name, so a name changed here must change there too. "Kasuj" shares the Delete key with
  // the list's own "Del", and UstawPrzyciski decides which of them holds it.
  for (const auto& k : klawisze) {
    TMStatusButton* b = przyciski->Add();
    b->SetName(k.nazwa);
    b->SetText(k.tekst);
    b->SetShortCut(k.klawisz);
    b->SetVisible(false);
  }
  przyciski->EndUpdate();

  // Without the hook ListaMagazynow is not created, and the methods using it test for that.
  if (MagazynyWykazu()) ListaMagazynow = MagazynyWykazu()(GetWykazy());
  Kontrahent = CreateDataModule<TDmTRVKontrahent>(nullptr, GetWykazy());
}

void TFmTRVWykazDokumentowBase::Inicjuj(bool odswiez) {
  // Comes before the base call, so the columns deleted here are already gone when that call
  // refreshes the list.
  UlozFiltry();
  TFmTRVWykazZwykly::Inicjuj(odswiez);
}

// Hides the filters the list does not have, moves the remaining ones into free rows and removes
// the columns that belong to missing filters. FiltryUlozone lets it run once: controls are moved
// to the places of others, and sections it deletes are not made again.
void TFmTRVWykazDokumentowBase::UlozFiltry() {
  if (FiltryUlozone) return;
  FiltryUlozone = true;
  auto pokaz = [](std::initializer_list<TControl*> kontrolki, bool widoczne) {
    for (TControl* k : kontrolki) k->SetVisible(widoczne);
  };
  TMSections* sekcje = Header->GetSections();
  sekcje->BeginUpdate();

  // 1. Contractor.
  std::uint8_t rodzaj = 0;
  const bool kontrahenci = GetRodzajKontrahentow(rodzaj);
  if (!kontrahenci)
    for (const char* n : {"NazwaKontrahenta", "CharakterKontrahenta", "SkrotKontrahenta"}) UsunKolumne(n);
  pokaz({LblFiltrKontrahent1, LblFiltrKontrahent2, EdFiltrKontrahent, SbFiltrKontrahent, SbKasujKontrahenta},
        kontrahenci);

  // 2. Shops in the warehouse row.
  LblFiltrSklepy1->SetTop(LblFiltrMagazyn1->GetTop());
  LblFiltrSklepy2->SetTop(LblFiltrMagazyn2->GetTop());
  EdFiltrSklepy->SetTop(CbFiltrMagazyn->GetTop());
  SbFiltrSklepy->SetTop(EdFiltrSklepy->GetTop());
  SbKasujSklepy->SetTop(EdFiltrSklepy->GetTop());
  const bool repliki = CzyRepliki();
  if (!repliki) UsunKolumne("NrSklepu");
  pokaz({LblFiltrSklepy1, LblFiltrSklepy2, EdFiltrSklepy, SbFiltrSklepy, SbKasujSklepy}, repliki);
  pokaz({LblFiltrMagazyn1, LblFiltrMagazyn2, CbFiltrMagazyn}, !repliki);

  // 3.
  const bool dataDod = CzyFiltrDatyDod();
  const bool dataPom = CzyFiltrDatyPom();
  pokaz({LblOkresDod1, LblOkresDod2, EdOkresDod, SbOkresDod}, dataDod);
  pokaz({LblOkresPom1, LblOkresPom2, EdOkresPom, SbOkresPom}, dataPom);

  // 4. The option filter takes the third date's row when that one is absent.
  const bool opcja = CzyFiltrOpcji();
  pokaz({LblOpcja, LblOpcja2, CbFiltrOpcja}, opcja);
  const bool trzyWiersze = opcja && dataPom;
  if (opcja && !dataPom) {
    LblOpcja->SetTop(LblOkresPom1->GetTop());
    LblOpcja2->SetTop(LblOkresPom2->GetTop());
    CbFiltrOpcja->SetTop(EdOkresPom->GetTop());
  }

  // 5. Till columns.
  rodzaj = 1;
  if (CzyKolumnyKasy(rodzaj)) {
    if (TMSection* s = sekcje->Find("NazwaKasy")) s->SetTitle(rodzaj == 3 ? "Drukarka" : "Kasa");
    if (TMSection* s = sekcje->Find("NumerKasy")) s->SetTitle(rodzaj == 3 ? "Nr drukarki" : "Nr kasy");
  } else {
    UsunKolumne("NazwaKasy");
    UsunKolumne("NumerKasy");
  }
  sekcje->EndUpdate();

  // 6. The middle column's third row: till, payment form or nothing.
  rodzaj = 1;
  // The height of two rows; 81 gives three. The third row is needed for a till, for payment forms,
  // or for an option filter beside a third date. With an option but no third date the option moves
  // up to row two, so the panel can stay at 57.
  int wysokosc = 57;
  if (CzyFiltrStanowiska(rodzaj)) {
    LblFiltrKasa2->SetCaption(rodzaj == 3 ? "Drukarka:" : "Kasa:");
    pokaz({LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa, SbFiltrKasa, SbKasujKase}, true);
    pokaz({CbFiltrFormaPlat}, false);
    wysokosc = 81;
  } else if (CzyPokazacFormyPlatnosci()) {
    LblFiltrKasa2->SetCaption("Forma płat.:");
    pokaz({LblFiltrKasa1, LblFiltrKasa2, CbFiltrFormaPlat}, true);
    pokaz({EdFiltrKasa, SbFiltrKasa, SbKasujKase}, false);
    CbFiltrFormaPlat->SetTop(EdFiltrKasa->GetTop());
    wysokosc = 81;
  } else {
    pokaz({LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa, SbFiltrKasa, SbKasujKase, CbFiltrFormaPlat}, false);
  }
  // 7.
  if (trzyWiersze) wysokosc = 81;
  PanFiltry->SetHeight(wysokosc);
  // The dividing lines start 2 pixels from the top, so this leaves 2 pixels free below as well.
  Bevel1->SetHeight(wysokosc - 4);
  Bevel2->SetHeight(wysokosc - 4);
}

// Loaded at the first request and kept until the window closes. Positions in this list serve as
// the filter's codes, so the combo and the filter must use the same object.
TTRVFormyPlatnosci* TFmTRVWykazDokumentowBase::GetFormyPlatnosci() {
  if (!FormyPlatnosci) {
    FormyPlatnosci = new TTRVFormyPlatnosci(GetWykazy());
    FormyPlatnosci->Wczytaj();
  }
  return FormyPlatnosci;
}

// The combo shares its row with the till filter, so it appears only when neither the window nor
// the list has one and the list can filter by payment form.
bool TFmTRVWykazDokumentowBase::CzyPokazacFormyPlatnosci() {
  std::uint8_t rodzaj = 1;
  if (CzyFiltrStanowiska(rodzaj) || GetListaDokumentow()->CzyFiltrKasy()) return false;
  return GetListaDokumentow()->CzyFiltrFormyPlatnosci();
}

void TFmTRVWykazDokumentowBase::UstawGlyph(TSpeedButton* przycisk, int nr) {
  UstawObrazZListy(przycisk, ImLKasuj, nr);
}

// ---------------------------------------------------------------- controls and data

void TFmTRVWykazDokumentowBase::WypelnijMagazyny() {
  if (MagazynyWypelnione || CzyRepliki()) return;
  MagazynyWypelnione = true;
  if (!ListaMagazynow) return;
  ListaMagazynow->UstawSortowanie("Nazwa");
  ListaMagazynow->UstawRosnaco(true);
  ListaMagazynow->Odswiez();
  TStrings* pozycje = CbFiltrMagazyn->GetItems();
  pozycje->Clear();
  pozycje->Add("<wszystkie>");
  for (int i = 0; i < ListaMagazynow->GetIlosc(); ++i) {
    ListaMagazynow->UstawIndeks(i);
    AnsiString opis;
    ListaMagazynow->GetOpisPelny(opis);
    pozycje->Add(opis);
  }
}

// Opens, or reads again, the active shops ordered by number. The field pointers are fetched after
// each refresh, and OpisSklepu reads the found shop through them.
void TFmTRVWykazDokumentowBase::OtworzListeSklepow() {
  if (!ListaSklepowOpis) ListaSklepowOpis = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
  ListaSklepowOpis->UstawRodzaj(5);
  ListaSklepowOpis->UstawSortowanie("NrSklepu");
  ListaSklepowOpis->UstawRosnaco(true);
  ListaSklepowOpis->FiltrAktywni = 0;
  ListaSklepowOpis->Odswiez();
  PoleNrSklepu = ListaSklepowOpis->Query->FieldByName("NrSklepu");
  PoleNazwaSklepu = ListaSklepowOpis->Query->FieldByName("Nazwa");
}

void TFmTRVWykazDokumentowBase::OpisSklepu(TDmTRVListaDokumentowBase* lista, AnsiString& tekst, int sklepId) {
  (void)lista;
  tekst.clear();
  if (!CzyRepliki() || sklepId < 0) return;
  // A fallback for a shop that is not among the active ones: shop 7 then shows as "id = 7". When
  // Znajdz succeeds it has moved the list to that shop, so the two fields hold its number and
  // name.
  tekst = "id = " + IntToStr(sklepId);
  if (!ListaSklepowOpis) OtworzListeSklepow();
  if (ListaSklepowOpis->Znajdz(sklepId, -1))
    tekst = IntToStr(PoleNrSklepu->GetAsInteger()) + " " + Trim(PoleNazwaSklepu->GetAsString());
}

// Shows the list's state in one control: whether it can be used, and its text or selected item. A
// control whose filter does not exist here matches no branch or does nothing in it. The base is
// called in every case. The controls are kept out of the Tab order and are reached by their keys
// or the mouse.
void TFmTRVWykazDokumentowBase::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  auto wlacz = [](std::initializer_list<TControl*> kontrolki, bool wlaczone) {
    for (TControl* k : kontrolki) k->SetEnabled(wlaczone);
  };
  if (kontrolka == CbFiltrMagazyn && !CzyRepliki()) {
    wlacz({LblFiltrMagazyn1, LblFiltrMagazyn2, CbFiltrMagazyn}, lista->FiltrMagazynuDostepny);
    CbFiltrMagazyn->SetTabStop(false);
    WypelnijMagazyny();
    int pozycja = 0;
    if (lista->FiltrMagazynu >= 0 && ListaMagazynow && ListaMagazynow->Znajdz(lista->FiltrMagazynu, -1))
      pozycja = ListaMagazynow->GetIndeks() + 1;
    CbFiltrMagazyn->SetItemIndex(pozycja);
  } else if (kontrolka == EdFiltrSklepy && CzyRepliki()) {
    wlacz({LblFiltrSklepy1, LblFiltrSklepy2, EdFiltrSklepy, SbFiltrSklepy}, true);
    SbKasujSklepy->SetEnabled(!lista->CzyWszystkieSklepy());
    EdFiltrSklepy->SetTabStop(false);
    TVelSetOfIntegers* sklepy = lista->GetFiltrSklepow();
    AnsiString tekst = "<wszystkie>";
    if (sklepy->GetCount() == 1)
      OpisSklepu(lista, tekst, sklepy->GetValues(0));
    else if (sklepy->GetCount() > 1)
      tekst = "<wybrano " + IntToStr(sklepy->GetCount()) + ">";
    EdFiltrSklepy->SetText(tekst);
  } else if (kontrolka == CbFiltrAktywne) {
    wlacz({LblFiltrAktywne1, LblFiltrAktywne2, CbFiltrAktywne}, lista->FiltrAktywneDostepny);
    CbFiltrAktywne->SetTabStop(false);
    CbFiltrAktywne->SetItemIndex(lista->FiltrAktywne <= 1 ? lista->FiltrAktywne : 2);
  } else if (kontrolka == EdFiltrKontrahent) {
    const bool jest = lista->CzyFiltrKontrahenta();
    const int id = lista->GetFiltrKontrahenta();
    wlacz({LblFiltrKontrahent1, LblFiltrKontrahent2, EdFiltrKontrahent, SbFiltrKontrahent}, jest);
    SbKasujKontrahenta->SetEnabled(jest && id >= 0);
    EdFiltrKontrahent->SetTabStop(false);
    AnsiString tekst;
    if (id >= 0) {
      try {
        // The contractor is read only when the one held is new or has another id, so redrawing the
        // control does not read it each time.
        if (Kontrahent->CzyNowy() || Kontrahent->GetId() != id) Kontrahent->Wczytaj(id);
        tekst = Kontrahent->GetNazwa();
      } catch (...) {
        // The name stands in for a contractor that cannot be read.
        tekst = "???";
        // The placeholder is left as a new contractor, so the CzyNowy test above makes the next
        // call try the reading again. An error in this step is dropped, since the control already
        // has its text to show.
        try {
          Kontrahent->Nowy();
          Kontrahent->SetNazwa(tekst);
        } catch (...) {
        }
      }
    }
    EdFiltrKontrahent->SetText(tekst);
  } else if (kontrolka == EdFiltrKasa) {
    std::uint8_t rodzaj = 1;
    if (CzyFiltrStanowiska(rodzaj)) {
      const bool jest = lista->CzyFiltrKasy();
      const int id = lista->GetFiltrKasy();
      wlacz({LblFiltrKasa1, LblFiltrKasa2, EdFiltrKasa, SbFiltrKasa}, jest);
      SbKasujKase->SetEnabled(jest && id >= 0);
      EdFiltrKasa->SetTabStop(false);
      AnsiString tekst;
      if (id >= 0) tekst = KasyWykazu().Opis ? KasyWykazu().Opis(GetWykazy(), id) : AnsiString("???");
      EdFiltrKasa->SetText(tekst);
    }
  } else if (kontrolka == CbFiltrFormaPlat) {
    if (CzyPokazacFormyPlatnosci()) {
      wlacz({LblFiltrKasa1, LblFiltrKasa2, CbFiltrFormaPlat}, true);
      CbFiltrFormaPlat->SetTabStop(false);
      TTRVFormyPlatnosci* formy = GetFormyPlatnosci();
      TStrings* pozycje = CbFiltrFormaPlat->GetItems();
      pozycje->Clear();
      pozycje->Add("<wszystkie>");
      for (int k = 0; k < formy->GetIlosc(); ++k) pozycje->Add(formy->GetNazweSkrocona(k));
      // Code -1, no filter, becomes item 0 and code 2 becomes item 3. A code beyond the list, or
      // below -1, falls back to "<wszystkie>".
      int pozycja = lista->GetFiltrFormyPlatnosci() + 1;
      if (pozycja < 0 || pozycja >= pozycje->GetCount()) pozycja = 0;
      CbFiltrFormaPlat->SetItemIndex(pozycja);
    }
  } else if (kontrolka == EdOkres) {
    AnsiString etykieta, tekst;
    Okres.GetOpisZakresu(etykieta, tekst, CzyOkresPlatnosci());
    LblOkres2->SetCaption(etykieta);
    EdOkres->SetText(tekst);
    EdOkres->SetTabStop(false);
  } else if ((kontrolka == EdOkresDod && CzyFiltrDatyDod()) || (kontrolka == EdOkresPom && CzyFiltrDatyPom())) {
    const bool dod = kontrolka == EdOkresDod;
    const bool jest = dod ? lista->CzyFiltrDatyDod() : lista->CzyFiltrDatyPom();
    if (dod)
      wlacz({LblOkresDod1, LblOkresDod2, EdOkresDod, SbOkresDod}, jest);
    else
      wlacz({LblOkresPom1, LblOkresPom2, EdOkresPom, SbOkresPom}, jest);
    AnsiString etykieta, tekst, dataDod, dataPom;
    (dod ? OkresDod : OkresPom).GetOpisZakresu(etykieta, tekst, false);
    // The label shows the list's own name for the date, not the heading given by GetOpisZakresu.
    // Asking with false gives the name even when the date column is inactive by default.
    lista->GetNazwyDat(false, dataDod, dataPom);
    TEdit* e = dod ? EdOkresDod : EdOkresPom;
    e->SetText(tekst);
    e->SetTabStop(false);
    (dod ? LblOkresDod2 : LblOkresPom2)->SetCaption(dod ? dataDod : dataPom);
  } else if (kontrolka == CbFiltrOpcja && CzyFiltrOpcji()) {
    wlacz({LblOpcja, LblOpcja2, CbFiltrOpcja}, true);
    CbFiltrOpcja->SetTabStop(false);
    TStringList definicje;
    AnsiString naglowek;
    int nr = 0;
    lista->GetDefinicjeFiltruOpcji(naglowek, &definicje, nr);
    LblOpcja2->SetCaption(naglowek);
    TStrings* pozycje = CbFiltrOpcja->GetItems();
    pozycje->Clear();
    int wybrana = -1;
    for (int i = 0; i < definicje.GetCount(); ++i) {
      pozycje->Add(definicje.GetName(i));
      // Each definition is a name and a value: the name is shown, the value is the option's
      // number. A value that is not a number counts as -1. With no match nothing is selected.
      if (StrToIntDef(definicje.GetValueFromIndex(i), -1) == lista->GetFiltrOpcji()) wybrana = i;
    }
    CbFiltrOpcja->SetItemIndex(wybrana);
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

// Takes the list's field by reference and refreshes only when the value differs. Choosing the same
// item again just returns the focus to the grid.
void TFmTRVWykazDokumentowBase::ZmienFiltr(int& filtr, int wartosc) {
  if (wartosc == filtr) {
    DoSiatki();
    return;
  }
  filtr = wartosc;
  Odswiez(true);
}

void TFmTRVWykazDokumentowBase::DoSiatki() {
  // Leaving a combo for another control keeps that control's focus.
  if (dynamic_cast<TTRVComboBox*>(GetAktywnaKontrolka())) AktywujKontrolke(GrDane);
}

// Carries a combo's choice into the list's filter, the reverse of DaneDoKontrolki. The conditions
// repeat those under which the filter can be used, so a disabled or hidden combo changes nothing.
// An unchanged choice costs no query.
void TFmTRVWykazDokumentowBase::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  if (kontrolka == CbFiltrMagazyn && !CzyRepliki() && lista->FiltrMagazynuDostepny) {
    const int k = CbFiltrMagazyn->GetItemIndex();
    int id = -1;
    // Item 0, or no item at all, leaves id at -1, which means all warehouses.
    if (ListaMagazynow && k >= 1 && k <= ListaMagazynow->GetIlosc()) {
      ListaMagazynow->UstawIndeks(k - 1);
      id = ListaMagazynow->GetId();
    }
    ZmienFiltr(lista->FiltrMagazynu, id);
  } else if (kontrolka == CbFiltrAktywne && lista->FiltrAktywneDostepny) {
    const int k = CbFiltrAktywne->GetItemIndex();
    const std::uint8_t wartosc = k == 0 ? 0 : k == 1 ? 1 : 2;
    if (wartosc == lista->FiltrAktywne) {
      DoSiatki();
    } else {
      lista->FiltrAktywne = wartosc;
      Odswiez(true);
    }
  } else if (kontrolka == CbFiltrFormaPlat && CzyPokazacFormyPlatnosci()) {
    int kod = CbFiltrFormaPlat->GetItemIndex() - 1;
    // A position outside the list of payment forms counts as no filter, so the code stored is -1
    // or a valid index.
    if (kod < -1 || kod >= GetFormyPlatnosci()->GetIlosc()) kod = -1;
    if (kod == lista->GetFiltrFormyPlatnosci()) {
      DoSiatki();
    } else {
      lista->FiltrFormyPlatnosci = kod;
      Odswiez(true);
    }
  } else if (kontrolka == CbFiltrOpcja && CzyFiltrOpcji()) {
    TStringList definicje;
    AnsiString naglowek;
    int nr = 0;
    lista->GetDefinicjeFiltruOpcji(naglowek, &definicje, nr);
    // No selection is taken as the first definition. With no definitions at all the value is -1.
    const int k = std::max(CbFiltrOpcja->GetItemIndex(), 0);
    const int wartosc = k < definicje.GetCount() ? StrToIntDef(definicje.GetValueFromIndex(k), -1) : -1;
    if (wartosc == lista->GetFiltrOpcji()) {
      DoSiatki();
    } else {
      lista->FiltrOpcji = wartosc;
      Odswiez(true);
    }
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazDokumentowBase::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  const struct {
    TEdit* pole;
    TSpeedButton* przycisk;
  } wybory[] = {{EdFiltrKontrahent, SbFiltrKontrahent},
                {EdFiltrKasa, SbFiltrKasa},
                {EdOkres, SbOkres},
                {EdOkresDod, SbOkresDod},
                {EdOkresPom, SbOkresPom}};
  for (const auto& w : wybory)
    if (kontrolka == w.pole) {
      // Enter in these fields opens the choice in place of moving on to the next control. The base
      // is still called, with przejdzDalej already false.
      przejdzDalej = false;
      KliknijPrzycisk(w.przycisk);
    }
  TFmTRVWykazZwykly::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

// ---------------------------------------------------------------- keys

void TFmTRVWykazDokumentowBase::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  // The filter keys stay on hidden buttons.
  auto wlacz = [pasek](const char* nazwa, bool wlaczony) { UstawPrzyciskPaska(pasek, nazwa, wlaczony, false); };
  wlacz("FiltrMagazyn", CzyRepliki() || lista->FiltrMagazynuDostepny);
  wlacz("FiltrAktywne", lista->FiltrAktywneDostepny);
  wlacz("FiltrKontrahent", lista->CzyFiltrKontrahenta());
  wlacz("FiltrKasa", lista->CzyFiltrKasy() || CzyPokazacFormyPlatnosci());

  // Del clears the filter of the focused filter edit, else it is the list's.
  TWinControl* aktywna = GetAktywnaKontrolka();
  // Null when the focus is elsewhere, which gives the Delete key back to the list.
  TSpeedButton* kasuj = aktywna == EdFiltrSklepy       ? SbKasujSklepy
                        : aktywna == EdFiltrKontrahent ? SbKasujKontrahenta
                        : aktywna == EdFiltrKasa       ? SbKasujKase
                                                       : nullptr;
  TMStatusButton* del = pasek->FindButton("Del");
  TMStatusButton* kas = pasek->FindButton("Kasuj");
  // The Delete key must work for one button at a time. The one that gives it up gets shortcut 0
  // but keeps "Del" as its visible text, while the one that takes it has that text cleared.
  if (kasuj) {
    if (del) {
      del->SetShortCut(0);
      del->SetShortCutText("Del");
    }
    if (kas) {
      kas->SetShortCut(ShortCut(VK_DELETE, {}));
      kas->SetShortCutText("");
    }
  } else {
    if (del) {
      del->SetShortCut(ShortCut(VK_DELETE, {}));
      del->SetShortCutText("");
    }
    if (kas) {
      kas->SetShortCut(0);
      kas->SetShortCutText("Del");
    }
  }
  for (TSpeedButton* b : {SbKasujSklepy, SbKasujKontrahenta, SbKasujKase}) {
    const int nr = b == kasuj ? 1 : 0;
    // The stored value is the image number plus one, so the 0 of a button not seen before differs
    // from both images and its picture is set the first time. Afterwards the picture is changed
    // only when needed.
    if (GlyphyKasowania[b] != nr + 1) {
      GlyphyKasowania[b] = nr + 1;
      UstawGlyph(b, nr);
    }
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

void TFmTRVWykazDokumentowBase::OtworzCombo(TTRVComboBox* combo) {
  AktywujKontrolke(combo);
  combo->SetDroppedDown(true);
}

// Carries out a filter key and answers whether it was used. Names not handled here go to the base.
// Most filter keys need the focus in the grid, so they do nothing while the user is in another
// control.
bool TFmTRVWykazDokumentowBase::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  TWinControl* aktywna = GetAktywnaKontrolka();
  const bool siatka = aktywna == GrDane;
  if (przycisk->HasName("FiltrMagazyn")) {
    if (!siatka) return false;
    if (CzyRepliki()) {
      // With a filter set the key goes to its field, where Delete can clear it; without one it
      // opens the choice at once.
      if (!lista->CzyWszystkieSklepy())
        AktywujKontrolke(EdFiltrSklepy);
      else
        KliknijPrzycisk(SbFiltrSklepy);
      return true;
    }
    if (!lista->FiltrMagazynuDostepny) return false;
    OtworzCombo(CbFiltrMagazyn);
    return true;
  }
  if (przycisk->HasName("FiltrAktywne")) {
    if (!siatka || !lista->FiltrAktywneDostepny) return false;
    OtworzCombo(CbFiltrAktywne);
    return true;
  }
  if (przycisk->HasName("FiltrKontrahent")) {
    if (!lista->CzyFiltrKontrahenta()) return false;
    // Works from any control. With a contractor set, the first press moves to the field and a
    // second press, from within it, opens the choice.
    if (aktywna != EdFiltrKontrahent && lista->GetFiltrKontrahenta() >= 0)
      AktywujKontrolke(EdFiltrKontrahent);
    else
      KliknijPrzycisk(SbFiltrKontrahent);
    return true;
  }
  if (przycisk->HasName("FiltrOkres")) {
    if (!siatka) return false;
    KliknijPrzycisk(SbOkres);
    return true;
  }
  if (przycisk->HasName("FiltrKasa")) {
    // One key serves both filters of this row: the till when the list has that filter, else the
    // payment form. The till follows the rule of the contractor key, while the combo opens only
    // from the grid.
    if (lista->CzyFiltrKasy()) {
      if (aktywna != EdFiltrKasa && lista->GetFiltrKasy() >= 0)
        AktywujKontrolke(EdFiltrKasa);
      else
        KliknijPrzycisk(SbFiltrKasa);
      return true;
    }
    if (!CzyPokazacFormyPlatnosci() || !siatka) return false;
    OtworzCombo(CbFiltrFormaPlat);
    return true;
  }
  if (przycisk->HasName("Kasuj")) {
    // The clearing button is pressed only when its field has the focus and its filter is set.
    // Otherwise the answer is false.
    if (aktywna == EdFiltrSklepy && CzyRepliki() && !lista->CzyWszystkieSklepy()) {
      KliknijPrzycisk(SbKasujSklepy);
      return true;
    }
    if (aktywna == EdFiltrKontrahent && lista->CzyFiltrKontrahenta() && lista->GetFiltrKontrahenta() >= 0) {
      KliknijPrzycisk(SbKasujKontrahenta);
      return true;
    }
    if (aktywna == EdFiltrKasa && lista->CzyFiltrKasy() && lista->GetFiltrKasy() >= 0) {
      KliknijPrzycisk(SbKasujKase);
      return true;
    }
    return false;
  }
  if (przycisk->HasName("FiltrOpcja")) {
    if (!CzyFiltrOpcji() || !siatka) return false;
    OtworzCombo(CbFiltrOpcja);
    return true;
  }
  for (auto [nazwa, wybor] : {std::pair{"FiltrOkresDod", SbOkresDod}, {"FiltrOkresPom", SbOkresPom}}) {
    if (!przycisk->HasName(nazwa)) continue;
    if (!siatka) return false;
    KliknijPrzycisk(wybor);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- the pick buttons

void TFmTRVWykazDokumentowBase::SbFiltrKontrahentClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbFiltrKontrahent->SetTag(0);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  std::uint8_t rodzaj = 0;
  if (!lista->CzyFiltrKontrahenta() || !GetRodzajKontrahentow(rodzaj)) return;
  if (!ListaKontrahentow) {
    ListaKontrahentow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
    ListaKontrahentow->FiltrAktywni = 0;
    ListaKontrahentow->FiltrAktywniDostepny = true;
    ListaKontrahentow->TylkoStali = false;
    ListaKontrahentow->UstawRodzaj(rodzaj);
  }
  const int obecny = lista->GetFiltrKontrahenta();
  if (obecny >= 0) ListaKontrahentow->PozycjaKlucz2 = obecny;
  WybierzDoFiltra(ListaKontrahentow, "Wszyscy kontrahenci", obecny, lista->FiltrKontrahenta, EdFiltrKontrahent);
}

// Runs a choice from a list and stores it through filtr, a reference to the list's own filter
// field. The control is redrawn after a choice, a cancel and an error alike, but documents are
// read again only after a real change. With 7 in force, picking 7 changes nothing and picking all
// gives -1; with -1 in force, picking all changes nothing.
void TFmTRVWykazDokumentowBase::WybierzDoFiltra(TDmTRVListaElementow* wybor, const AnsiString& napisWszystko,
                                                int obecny, int& filtr, TControl* edycja) {
  bool wszystko = false;
  int id = -1;
  bool wybrano = false;
  try {
    wybrano = wybor->WybierzZWyszukaniem(wszystko, napisWszystko, nullptr, &id);
  } catch (...) {
    DaneDoKontrolki(edycja);
    throw;
  }
  const bool zmiana = wybrano && (wszystko ? obecny >= 0 : id >= 0 && id != obecny);
  if (zmiana) filtr = wszystko ? -1 : id;
  DaneDoKontrolki(edycja);
  if (zmiana) Odswiez(true);
}

void TFmTRVWykazDokumentowBase::SbKasujKontrahentaClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbKasujKontrahenta->SetTag(0);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  std::uint8_t rodzaj = 0;
  const int obecny = lista->GetFiltrKontrahenta();
  if (!lista->CzyFiltrKontrahenta() || !GetRodzajKontrahentow(rodzaj) || obecny < 0) return;
  if (!ListaKontrahentow) {
    ListaKontrahentow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
    ListaKontrahentow->FiltrAktywni = 0;
    ListaKontrahentow->FiltrAktywniDostepny = true;
    ListaKontrahentow->TylkoStali = false;
    ListaKontrahentow->UstawRodzaj(rodzaj);
  }
  // Remembers the contractor just cleared, so the next choice can start from it. The list is
  // created for this even when it has not been opened yet.
  ListaKontrahentow->PozycjaKlucz2 = obecny;
  lista->FiltrKontrahenta = -1;
  DaneDoKontrolki(EdFiltrKontrahent);
  Odswiez(true);
}

void TFmTRVWykazDokumentowBase::SbFiltrKasaClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbFiltrKasa->SetTag(0);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  std::uint8_t rodzaj = 1;
  if (!lista->CzyFiltrKasy() || !CzyFiltrStanowiska(rodzaj)) return;
  const AnsiString napis = rodzaj == 3 ? "Wszystkie drukarki" : "Wszystkie kasy";
  // Choosing needs both functions: one makes the list, the other prepares it for the given kind
  // before each choice.
  if (!KasyWykazu().Utworz || !KasyWykazu().DoWyboru) return;
  if (!ListaKas) ListaKas = KasyWykazu().Utworz(GetWykazy(), rodzaj);
  KasyWykazu().DoWyboru(ListaKas, rodzaj);
  const int obecny = lista->GetFiltrKasy();
  if (obecny >= 0) ListaKas->PozycjaKlucz2 = obecny;
  WybierzDoFiltra(ListaKas, napis, obecny, lista->FiltrKasy, EdFiltrKasa);
}

void TFmTRVWykazDokumentowBase::SbKasujKaseClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbKasujKase->SetTag(0);
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  std::uint8_t rodzaj = 1;
  const int obecny = lista->GetFiltrKasy();
  if (!lista->CzyFiltrKasy() || !CzyFiltrStanowiska(rodzaj) || obecny < 0) return;
  // Unlike choosing, clearing works without the hook; then only the remembered position is
  // missing.
  if (!ListaKas && KasyWykazu().Utworz) ListaKas = KasyWykazu().Utworz(GetWykazy(), rodzaj);
  if (ListaKas) ListaKas->PozycjaKlucz2 = obecny;
  lista->FiltrKasy = -1;
  DaneDoKontrolki(EdFiltrKasa);
  Odswiez(true);
}

// Edits a period, and on cancel leaves the list and the window as they were. The new range must be
// applied to the list before the refresh, which would otherwise read documents for the old one.
void TFmTRVWykazDokumentowBase::ZmienOkres(TTRVZakresDat& okres, const AnsiString& sekcja, bool platnosci,
                                           TEdit* pole) {
  if (!okres.EdytujZakres(sekcja, platnosci)) return;
  okres.Zastosuj(GetListaDokumentow(), platnosci);
  DaneDoKontrolki(pole);
  Odswiez(true);
}

void TFmTRVWykazDokumentowBase::SbOkresClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbOkres->SetTag(0);
  AnsiString sekcja;
  GetSekcjaOkresu(sekcja);
  ZmienOkres(Okres, sekcja, CzyOkresPlatnosci(), EdOkres);
}

void TFmTRVWykazDokumentowBase::SbOkresDodClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbOkresDod->SetTag(0);
  if (!GetListaDokumentow()->CzyFiltrDatyDod() || !CzyFiltrDatyDod()) return;
  ZmienOkresDaty(OkresDod, [this](AnsiString& s) { GetSekcjaOkresuDod(s); }, EdOkresDod);
}

void TFmTRVWykazDokumentowBase::SbOkresPomClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbOkresPom->SetTag(0);
  if (!GetListaDokumentow()->CzyFiltrDatyPom() || !CzyFiltrDatyPom()) return;
  ZmienOkresDaty(OkresPom, [this](AnsiString& s) { GetSekcjaOkresuPom(s); }, EdOkresPom);
}

// The further dates are never payment periods, hence the false, in the same way as
// WczytajUstawieniaDod reads and applies them.
void TFmTRVWykazDokumentowBase::ZmienOkresDaty(TTRVZakresDat& okres, const std::function<void(AnsiString&)>& sekcjaOkresu,
                                               TEdit* pole) {
  AnsiString sekcja;
  sekcjaOkresu(sekcja);
  ZmienOkres(okres, sekcja, false, pole);
}

void TFmTRVWykazDokumentowBase::SbFiltrSklepyClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbFiltrSklepy->SetTag(0);
  if (!CzyRepliki()) return;
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  if (!ListaSklepowWybor) ListaSklepowWybor = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
  ListaSklepowWybor->UstawRodzaj(5);
  ListaSklepowWybor->UstawSortowanie("NrSklepu");
  ListaSklepowWybor->UstawRosnaco(true);
  ListaSklepowWybor->FiltrAktywni = 0;
  ListaSklepowWybor->FiltrAktywniDostepny = false;

  // The choice is made on a copy, so a cancel or an error leaves the list's filter untouched.
  TVelSetOfIntegers sklepy(100);
  if (!lista->CzyWszystkieSklepy()) {
    TVelSetOfIntegers* filtr = lista->GetFiltrSklepow();
    ListaSklepowWybor->PozycjaKlucz2 = filtr->GetValues(0);
    sklepy.CopySet(filtr);
  }
  bool wybrano = false;
  try {
    // In this mode the set ends with one shop at most. Choosing all shops leaves it empty, which
    // stands for no restriction.
    if (lista->JedenSklep) {
      bool wszystko = false;
      int id = -1;
      wybrano = ListaSklepowWybor->WybierzZWyszukaniem(wszystko, "Wszystkie sklepy", nullptr, &id);
      sklepy.Clear();
      if (wybrano && !wszystko && id >= 0) sklepy.Add(id);
    } else {
      wybrano = ListaSklepowWybor->WybierzWiele(&sklepy, true);
    }
  } catch (...) {
    DaneDoKontrolki(EdFiltrSklepy);
    throw;
  }
  if (!wybrano) return;

  // Only active shops stay; all of them, or none, is no restriction.
  OtworzListeSklepow();
  // Goes from the end, because deleting an entry moves the later ones down and a forward loop
  // would skip some. The list was read again just before, so a shop that is no longer active drops
  // out.
  for (int i = sklepy.GetCount() - 1; i >= 0; --i)
    if (!ListaSklepowOpis->Znajdz(sklepy.GetValues(i), -1)) sklepy.Delete(i);
  // When all 12 of 12 active shops are ticked the set is emptied, and documents are then not
  // limited by shop at all.
  if (sklepy.GetCount() == ListaSklepowOpis->GetIlosc()) sklepy.Clear();
  // More than 255 shops cannot be used as a filter, so the user is told and the filter is turned
  // off; the list is not cut to the first 255.
  if (sklepy.GetCount() > 255) {
    Application->MessageBox("Nie można zaznaczyć więcej sklepów niż 255.\r\n"
                            "Filtr zostaje wyłączony. Pokazane zostaną dokumenty wszystkich sklepów.",
                            "Ograniczenie technologiczne", MB_OK | MB_ICONWARNING);
    sklepy.Clear();
  }
  lista->GetFiltrSklepow()->CopySet(&sklepy);
  DaneDoKontrolki(EdFiltrSklepy);
  Odswiez(true);
}

void TFmTRVWykazDokumentowBase::SbKasujSklepyClick(TObject*) {
  AktywujKontrolke(GrDane);
  SbKasujSklepy->SetTag(0);
  if (!CzyRepliki()) return;
  TDmTRVListaDokumentowBase* lista = GetListaDokumentow();
  // An empty set means all shops, so clearing it is enough. The control and the documents are
  // refreshed even when it was already empty.
  if (!lista->CzyWszystkieSklepy()) lista->GetFiltrSklepow()->Clear();
  DaneDoKontrolki(EdFiltrSklepy);
  Odswiez(true);
}
