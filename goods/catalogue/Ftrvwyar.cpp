/*
 * Builds the article list window: its columns, title, rights to add and delete, and the refresh
 * from the goods buffer. The constructor lays out the full set of columns and then takes out those
 * whose field is not shared. After a change of columns the visible computed ones are recorded as a
 * set of codes in the list object. A refresh first reads the changes into the goods buffer and
 * then lets the base class rebuild the rows. The name filter, the wanted id and the column codes
 * live in the list object, so window and list must stay paired.
 */
#include "goods/catalogue/Ftrvwyar.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "context/Utrvrepl.h"
#include "contractors/Ftrvfntw.h"
#include "framework/Ftrvwykb.h"
#include "goods/Utrvprtw.h"
#include "goods/catalogue/Dtrvart.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/Forms.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Ftrvprgr.h"
#include "goods/catalogue/Dtrvliar.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"

#include <utility>

TFmTRVWykazArtykulow::TFmTRVWykazArtykulow(TComponent* owner, std::uint8_t tryb, TDmTRVListaArtykulow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazArtykulow");
  SetWidth(800);
  PanFiltry->SetVisible(false);
  const TMAlignment P = maRightBottom, L = maLeftTop;
  const TTRVKolumnaNaglowka kolumny[] = {{"ArtId", "ID", 90, P, false},
                                         {"ArtNazwa", "Nazwa", 400, L, true},
                                         {"Indeks1", "SWW", 100, L, false},
                                         {"Indeks2", "PKWiU", 100, L, false},
                                         {"Marza", "Marża zał.", 80, P, false},
                                         {"MarzaEf", "Marża rz.", 80, P, false},
                                         {"CenaEw", "Cena ewidencyjna", 125, P, false},
                                         {"CenaDet", "Cena detaliczna", 125, P, false},
                                         {"CenaHurt", "Cena hurtowa", 125, P, false},
                                         {"CenaDod", "Cena dodatkowa", 125, P, false},
                                         {"CenaNoc", "Cena nocna", 125, P, false},
                                         {"Stawka", "Stawka VAT", 100, P, false},
                                         {"JM", "JM", 80, L, false},
                                         {"Asortyment", "Asortyment", 100, L, false},
                                         {"Kategoria", "Kategoria", 100, L, false},
                                         {"Opis1", "Opis1", 250, L, false},
                                         {"Opis2", "Opis2", 250, L, false},
                                         {"Opis3", "Opis3", 250, L, false},
                                         {"Opis4", "Opis4", 250, L, false},
                                         {"NazwaProducenta", "Producent", 200, L, false}};
  DodajKolumnyWykazu(Header, kolumny);
  // Runs after the columns are added, because it finds the ones to remove by name in Header.
  UsunKolumnyNiewspolne();
}

TDmTRVListaArtykulow* TFmTRVWykazArtykulow::GetLista() { return static_cast<TDmTRVListaArtykulow*>(Lista); }

void TFmTRVWykazArtykulow::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  // A null postep skips the text; the refresh itself still runs.
  if (postep) postep->UstawTekst1("Odświeżanie bufora towarów");
  GetWykazy()->BuforTowarow->WczytajZmiany(RaportPostepuBufora, postep);
  TDmTRVListaArtykulow* l = GetLista();
  l->UstawPostep(postep);
  // Clears the list's progress pointer on every way out, also when the base refresh throws, so the
  // list does not keep a pointer that was given for this run only.
  Finally koniec{[l] { l->UstawPostep(nullptr); }};
  TFmTRVWykazZwykly::OdswiezZPozycjonowaniem(postep);
}

void TFmTRVWykazArtykulow::UstawTytul(bool pelny) {
  if (!pelny) {
    SetCaption("Artykuły");
    return;
  }
  // Modes 1 and 2 pick one article, modes above 2 several. In mode 0 with the filter "mleko" and
  // 12 rows the title reads: Artykuły "mleko" / znaleziono: 12.
  AnsiString t = Tryb == 0 ? "Artykuły" : Tryb == 1 || Tryb == 2 ? "Wybierz artykuł" : "Wybierz artykuły";
  if (!GetLista()->FiltrNazwy.empty()) t += " \"" + GetLista()->FiltrNazwy + "\"";
  SetCaption(t + " / znaleziono: " + IntToStr(Lista->GetIlosc()));
}

// The id in k2 is sought only when k1 is negative: (-1, 57) gives 57, while (3, 57) gives -1.
void TFmTRVWykazArtykulow::PrzedOdswiezeniem(int k1, int k2) { GetLista()->SzukanyId = k1 < 0 ? k2 : -1; }

int TFmTRVWykazArtykulow::GetPozycjePoczatkowa() { return GetLista()->Warunki.WierszPozycji; }

bool TFmTRVWykazArtykulow::CzyKolumnaWyszukiwania(AnsiString pole) {
  // Text columns only; the id, the prices, the margins, the rate and JM are not searched.
  for (const char* n : {"ArtNazwa", "Indeks1", "Indeks2", "Opis1", "Opis2", "Opis3", "Opis4", "NazwaProducenta",
                        "Asortyment", "Kategoria"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return false;
}

// ---------------------------------------------------------------- columns

namespace {

// Sections and their computed columns of the goods buffer.
struct TKolumnaWyliczana {
  const char* Nazwa;
  // The bit this column takes in the list's KolumnyWyliczane.
  int Kod;
  // True for columns that show or derive from the purchase price; they are left out for a user
  // without PrawoCenZakupu.
  bool ZPrawem;
};

const TKolumnaWyliczana KolumnyWyliczane[] = {
    {"Indeks1", 1, false},  {"Indeks2", 2, false},    {"Marza", 4, true},      {"MarzaEf", 5, true},
    {"CenaEw", 10, true},   {"CenaDet", 11, false},   {"CenaHurt", 12, false}, {"CenaNoc", 13, false},
    {"CenaDod", 14, false}, {"JM", 18, false},        {"Kategoria", 21, false}, {"Asortyment", 22, false},
    {"Opis1", 23, false},   {"Opis2", 24, false},     {"Opis3", 25, false},    {"Opis4", 26, false},
    {"NazwaProducenta", 27, false},
};

}  // namespace

bool TFmTRVWykazArtykulow::CzyPrawo(int numer) { return GetWykazy()->Baza->GetUprawnienia()->Contains(numer); }

void TFmTRVWykazArtykulow::UsunKolumne(const AnsiString& nazwa) {
  if (TMSection* s = Header->FindSection(Trim(nazwa))) Header->GetSections()->Delete(s->GetIndex());
}

void TFmTRVWykazArtykulow::UsunKolumnyNiewspolne() {
  const TTRVPolaArtykulu pola = PolaWspolneArtykulu(GetWykazy());
  // The margins need the purchase and the retail price shared, the rate either.
  if (!pola.Zawiera(0) || !pola.Zawiera(1)) {
    UsunKolumne("Marza");
    UsunKolumne("MarzaEf");
  }
  // The rate stays while at least one of the two prices is shared. With field 1 shared and field 0
  // not, both margins and "CenaEw" go, but "Stawka" and "CenaDet" stay.
  if (!pola.Zawiera(0) && !pola.Zawiera(1)) UsunKolumne("Stawka");
  // The column of each other field.
  const std::pair<int, const char*> kolumnyPol[] = {
      {6, "Indeks1"}, {7, "Indeks2"}, {0, "CenaEw"},      {1, "CenaDet"},    {2, "CenaHurt"}, {3, "CenaDod"},
      {4, "CenaNoc"}, {8, "JM"},      {9, "Asortyment"},  {10, "Kategoria"}, {16, "Opis1"},   {17, "Opis2"},
      {18, "Opis3"},  {19, "Opis4"},  {23, "NazwaProducenta"}};
  for (const auto& [pole, kolumna] : kolumnyPol)
    if (!pola.Zawiera(pole)) UsunKolumne(kolumna);
}

bool TFmTRVWykazArtykulow::PoZmianieKolumn() {
  TTRVKolumnyListyTowarow kody;
  const bool zakupy = CzyPrawo(PrawoCenZakupu);
  for (const TKolumnaWyliczana& k : KolumnyWyliczane) {
    TMSection* s = Header->FindSection(k.Nazwa);
    // A section that was removed, is inactive or needs a right the user lacks adds no code. With
    // only "Indeks1" and "JM" active the set holds the bits 1 and 18.
    if (!s || !s->GetActive() || (k.ZPrawem && !zakupy)) continue;
    kody.set(k.Kod);
  }
  TDmTRVListaArtykulow* l = GetLista();
  // An unchanged set reports false and leaves the list as it was; the comparison must come before
  // the assignment below.
  if (kody == l->KolumnyWyliczane) return false;
  l->KolumnyWyliczane = kody;
  return true;
}

// ---------------------------------------------------------------- commands

bool TFmTRVWykazArtykulow::EdytujKontekst() {
  AnsiString tekst = GetLista()->FiltrNazwy;
  AnsiString nazwa;
  GetNazweWykazu(nazwa);
  // The dialog works on a copy of the filter, so a cancelled one leaves FiltrNazwy unchanged.
  if (!PodajTekstKontekstu(tekst, nazwa, 0)) return false;
  GetLista()->FiltrNazwy = tekst;
  return true;
}

bool TFmTRVWykazArtykulow::CzyMoznaDodac() {
  TDmTRVWDWykazy* w = GetWykazy();
  // KontrolaCentralna may be null, which counts as goods not managed centrally; the null test has
  // to stay in front of ZarzTowK.
  return TFmTRVWykazZwykly::CzyMoznaDodac() && !(w->KontrolaCentralna && w->KontrolaCentralna->ZarzTowK) &&
         CzyPrawo(PrawoDodawania);
}

// Checks the right only. Whether the current article comes from the head office is tested in Usun,
// so the command can be available and still be refused for that row.
bool TFmTRVWykazArtykulow::CzyMoznaUsunac() { return TFmTRVWykazZwykly::CzyMoznaUsunac() && CzyPrawo(PrawoEdycji); }

bool TFmTRVWykazArtykulow::Usun() {
  // "No" is the default button, so a stray Enter deletes nothing.
  if (Application->MessageBox("Czy na pewno chcesz usunąć ten artykuł ?", "Artykuły",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  // Tested before the base class deletes; false tells the caller that the article is still there.
  if (CzyArtykulCentralny(GetWykazy(), Lista->GetId())) {
    Application->MessageBox("To jest artykuł replikowany z centrali. Nie można usunąć.", "Artykuły",
                            MB_OK | MB_ICONWARNING);
    return false;
  }
  return TFmTRVWykazZwykly::Usun();
}
