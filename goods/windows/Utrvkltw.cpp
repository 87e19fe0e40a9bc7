/*
 * A constant table of column descriptions is the single source for the helpers here: one hands it
 * out whole as a view, another copies chosen rows from it with their own widths. A caller builds a
 * header from such rows, then passes the header and the same rows back to learn which computed
 * values the visible columns need. The remaining two helpers stand apart from the table: one picks
 * icon and mask numbers from the list's current query row, the other loads a contractor and puts
 * its name on a panel.
 */
#include "goods/windows/Utrvkltw.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Dtrvlist.h"
#include "goods/Utrvprtw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"

#include <cstring>

namespace {

// Each column wide enough for its title (the margin titles by setting 4 too).
const TTRVKolumnaTowarow KolumnyOkna[] = {
    {{"TowId", "Id", 50, maRightBottom, false}, -1, 0},
    {{"Nazwa", "Nazwa", 200, maLeftTop, true}, -1, 0},
    {{"Skrot", "Nazwa na kasie", 150, maLeftTop, true}, 0, 0},
    {{"Kod", "Kod", 120, maLeftTop, true}, -1, 0},
    {{"Indeks1", "SWW", 100, maLeftTop, false}, 1, 0},
    {{"Indeks2", "PKWiU", 100, maLeftTop, false}, 2, 0},
    {{"CKU", "CKU", 100, maLeftTop, false}, 3, 0},
    {{"Marza", "Marża zał.", 105, maRightBottom, false}, 4, PrawoCenZakupu},
    {{"MarzaEf", "Marża rz.", 95, maRightBottom, false}, 5, PrawoCenZakupu},
    {{"HurtRabat", "Rab hurt zał.", 105, maRightBottom, false}, 6, PrawoCenZakupu},
    {{"HurtRabatEf", "Rab hurt rz.", 95, maRightBottom, false}, 7, PrawoCenZakupu},
    {{"NocNarzut", "Narz noc zał.", 105, maRightBottom, false}, 8, PrawoCenZakupu},
    {{"NocNarzutEf", "Narz noc rz.", 95, maRightBottom, false}, 9, PrawoCenZakupu},
    {{"CenaEw", "Cena ewidencyjna", 130, maRightBottom, false}, 10, PrawoCenZakupu},
    {{"CenaDet", "Cena detaliczna", 120, maRightBottom, false}, 11, 0},
    {{"CenaHurt", "Cena hurtowa", 110, maRightBottom, false}, 12, 0},
    {{"CenaDod", "Cena dodatkowa", 120, maRightBottom, false}, 14, 0},
    {{"CenaNoc", "Cena nocna", 110, maRightBottom, false}, 13, 0},
    {{"Stawka", "Stawka VAT", 100, maRightBottom, false}, -1, 0},
    {{"Zmiana", "Ost. zmiana", 100, maRightBottom, false}, 15, 0},
    {{"IloscZBlokada", "Ilość", 90, maRightBottom, false}, 17, PrawoStanow},
    {{"JM", "JM", 80, maLeftTop, false}, 18, 0},
    {{"Asortyment", "Asortyment", 100, maLeftTop, false}, 22, 0},
    {{"Kategoria", "Kategoria", 100, maLeftTop, false}, 21, 0},
    {{"Opis1", "Opis1", 250, maLeftTop, false}, 23, 0},
    {{"Opis2", "Opis2", 250, maLeftTop, false}, 24, 0},
    {{"Opis3", "Opis3", 250, maLeftTop, false}, 25, 0},
    {{"Opis4", "Opis4", 250, maLeftTop, false}, 26, 0},
    {{"NazwaProducenta", "Producent", 200, maLeftTop, false}, 27, 0},
    {{"PoziomCen", "Wysyłać", 55, maCenter, false}, -1, 0},
    {{"ArtNazwa", "Artykuł", 200, maLeftTop, false}, 28, 0},
    {{"WartParam1", "Parametr 1", 90, maLeftTop, false}, 32, 0},
    {{"WartParam2", "Parametr 2", 90, maLeftTop, false}, 33, 0},
    {{"WartParam3", "Parametr 3", 90, maLeftTop, false}, 34, 0},
    {{"WartParam4", "Parametr 4", 90, maLeftTop, false}, 35, 0},
    {{"WartParam5", "Parametr 5", 90, maLeftTop, false}, 36, 0},
    {{"MinRabatZReki", "Min. rabat z ręki", 100, maRightBottom, false}, 29, 0},
    {{"MaxRabatZReki", "Max. rabat z ręki", 100, maRightBottom, false}, 29, 0},
    {{"NrDrukarki", "Nr druk. kuchennej", 120, maRightBottom, false}, 30, 0},
    {{"UkrycNaKasie", "Ukryć na Ventro 7", 120, maCenter, false}, 31, 0},
};

}  // namespace

// Header sections are matched to columns by field name, so the spans passed here and the sections
// in the header must use the same names.
TTRVKolumnyListyTowarow KodyWidocznychKolumn(TMHeader* naglowek, std::span<const TTRVKolumnaTowarow> kolumny,
                                              const TVelSetOfIntegers* prawa) {
  TTRVKolumnyListyTowarow kody;
  for (const TTRVKolumnaTowarow& k : kolumny) {
    // Columns with -1 add no code, so they are skipped before the header is searched.
    if (k.Kod < 0) continue;
    TMSection* s = naglowek->FindSection(k.Naglowek.nazwa);
    if (!s || !s->GetActive()) continue;
    // A right of 0 means no check, so prawa is read only for columns that name a right.
    if (k.Prawo && !prawa->Contains(k.Prawo)) continue;
    // Setting a code twice is harmless: MinRabatZReki and MaxRabatZReki share 29, and either one
    // being visible is enough to set it.
    kody.set(k.Kod);
  }
  return kody;
}

// The view points at a constant with static storage, so it stays valid for the whole run.
std::span<const TTRVKolumnaTowarow> KolumnyOknaTowarow() { return KolumnyOkna; }

std::vector<TTRVKolumnaTowarow> WybraneKolumnyTowarow(std::initializer_list<const char*> pola,
                                                      std::initializer_list<TTRVSzerokoscKolumny> szerokosci) {
  std::vector<TTRVKolumnaTowarow> wynik;
  // The outer loop runs over the requested names, which gives the result their order; a name
  // missing from the table adds nothing, and a repeated name adds its column again.
  for (const char* pole : pola)
    for (const TTRVKolumnaTowarow& k : KolumnyOkna)
      if (std::strcmp(k.Naglowek.nazwa, pole) == 0) wynik.push_back(k);
  // Widths are changed in the copies only, so the goods window's own table keeps its values. A
  // width for a column not chosen has no effect, and the last one wins if a name is given twice.
  for (TTRVKolumnaTowarow& k : wynik)
    for (const TTRVSzerokoscKolumny& s : szerokosci)
      if (std::strcmp(k.Naglowek.nazwa, s.Pole) == 0) k.Naglowek.szerokosc = s.Szerokosc;
  return wynik;
}

void IkonyWierszaTowaru(TDmTRVListaElementow* lista, int& obraz, int& maska) {
  // Both outputs get their values before the early return, so a caller has usable numbers even
  // without a current row.
  obraz = 5;
  maska = -1;
  if (lista->GetIndeks() < 0) return;
  const int typ = lista->Query->FieldByName("TypTowaru")->GetAsInteger();
  // Type 1 gives 6, types 2 and 3 give 7, and any other value falls back to 5.
  obraz = typ == 1 ? 6 : typ == 2 || typ == 3 ? 7 : 5;
  maska = lista->Query->FieldByName("Aktywny")->GetAsInteger() != 0 ? -1 : 0;
}

void PokazNazweKontrahenta(TPanel* panel, TDmTRVWDWykazy* wykazy, int kontrId) {
  auto kontrahent = MakeDataModule<TDmTRVKontrahent>(nullptr, wykazy);
  try {
    // Loading and reading the name share one try block, so a failure in either ends in the
    // placeholder caption; creating the module sits outside it, and an exception there goes to the
    // caller.
    kontrahent->Wczytaj(kontrId);
    panel->SetCaption(" " + kontrahent->GetNazwa());
  } catch (const std::exception& e) {
    Application->ShowException(&e);
    panel->SetCaption(" ???");
  }
}
