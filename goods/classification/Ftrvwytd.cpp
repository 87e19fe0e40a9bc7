/*
 * Shows the goods of one contractor in a modal window and lets the user change which goods belong
 * to him. Two entry functions build a goods list, set its supplier or its producer filter and pass
 * it to Pokaz. The filters held by that list then decide everything: CzyProducent and GetWidok
 * read them, and the colour, buttons, rights and writers follow. Adding, deleting and pasting end
 * as sets of goods ids handed to DodajDoListy and UsunZListy, which pick the writer. Copying to
 * other shops collects its source and target sets first and then works through them under a
 * progress window.
 */
#include "goods/classification/Ftrvwytd.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvkont.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvpnlt.h"
#include "framework/Utrvstpr.h"
#include "framework/Utrvwder.h"
#include "goods/Dtrvtow.h"
#include "goods/Utrvprtw.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Utrvkltw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <initializer_list>
#include <memory>

namespace {

#define CRLF "\r\n"

// The goods window's columns up to the category, without the wholesale and
// night modifiers, some narrower.
std::span<const TTRVKolumnaTowarow> Kolumny() {
  // Static, so the vector is built on the first call and the returned span stays valid after the
  // function ends. The constructor and PoZmianieKolumn both use it and must see the same columns.
  static const std::vector<TTRVKolumnaTowarow> kolumny = WybraneKolumnyTowarow(
      {"TowId", "Nazwa", "Skrot", "Kod", "Indeks1", "Indeks2", "CKU", "Marza", "MarzaEf", "CenaEw", "CenaDet",
       "CenaHurt", "CenaDod", "CenaNoc", "Stawka", "Zmiana", "IloscZBlokada", "JM", "Asortyment", "Kategoria"},
      {{"Nazwa", 250}, {"Marza", 70}, {"MarzaEf", 70}, {"CenaEw", 120}});
  return kolumny;
}

// The position is tied to the view number: entry 0 is view 1, entry 2 is view 3. KontrolkaDoDanych
// adds 1 and DaneDoKontrolki subtracts it, so reordering the texts would select the wrong view.
const char* const Widoki[] = {"towary wybranego dostawcy", "towary, którym narzucamy tego dostawcę",
                              "informację ze sklepu o towarach dostawcy"};

// View 0 is a producer list; view 1 has no case of its own and gets the white default.
TColor KolorWidoku(std::uint8_t widok) {
  switch (widok) {
    case 0: return RGB(255, 255, 224);
    case 2: return RGB(255, 224, 224);
    case 3: return RGB(224, 255, 224);
    default: return clWhite;
  }
}

// wynik: the members of a not in b (wynik may be a).
void Roznica(const TVelSetOfIntegers& a, const TVelSetOfIntegers& b, TVelSetOfIntegers& wynik) {
  // Collected in a local set because wynik may be a, which must not change while it is being
  // walked. For a = {1, 2, 3} and b = {2} the result is {1, 3}. The + 1 keeps the constructor's
  // argument above zero when a is empty.
  TVelSetOfIntegers r(a.GetCount() + 1);
  for (int i = 0; i < a.GetCount(); ++i)
    if (!b.Contains(a.GetValues(i))) r.Add(a.GetValues(i));
  wynik.CopySet(&r);
}

// The goods list of an entry operation: every status and type, no assortment.
TDataModulePtr<TDmTRVListaTowarow> UtworzListe(TDmTRVWDWykazy* wykazy) {
  // The returned pointer owns the list; the entry functions keep it until the modal window has
  // closed.
  auto lista = MakeDataModule<TDmTRVListaTowarow>(nullptr, wykazy, false);
  lista->StatusFiltru = 10;
  lista->ZmianaStatusuDozwolona = false;
  lista->AsortymentFiltru = -1;
  lista->ZmianaAsortymentuDozwolona = false;
  lista->TypyTowarow = TTRVTypyTowarow(0xF);
  lista->TypyDostepne = TTRVTypyTowarow(0xF);
  return lista;
}

// The window does not own lista. Its supplier or producer filter must be set before this call,
// because the constructor already reads it for the label and the contractor's name.
void Pokaz(TDmTRVListaTowarow* lista, bool dostawca) {
  std::unique_ptr<TFmTRVWykazTowarowDostawcy> okno(new TFmTRVWykazTowarowDostawcy(nullptr, lista));
  // The && keeps a producer window from reading the shops at all. For a supplier the shops are
  // read before Inicjuj, since reading them also sets the list's shop.
  const bool sklepy = dostawca && okno->WczytajSklepy();
  for (TControl* c : std::initializer_list<TControl*>{okno->LblRodzajF, okno->LblRodzaj, okno->CbRodzaj,
                                                      okno->LblSklepF, okno->LblSklep, okno->CbSklep})
    c->SetVisible(sklepy);
  // The filter rows start at 6, 31 and 56: a height of 81 holds all three, 33 just the
  // contractor's row.
  okno->PanFiltry->SetHeight(sklepy ? 81 : 33);
  okno->Inicjuj(true);
  okno->ShowModal();
  // Runs after the modal loop ends, however the user closed the window, and while the form still
  // exists.
  okno->ZapiszUstawieniaWykazu();
}

}  // namespace

void PokazTowaryDostawcy(TDmTRVWDWykazy* wykazy, int kontrId) {
  auto lista = UtworzListe(wykazy);
  lista->UstawDostawceFiltru(kontrId);
  lista->RodzajFiltruDostawcy = 1;
  // -1 switches the producer filter off; the supplier filter alone makes this a supplier list.
  lista->ProducentFiltru = -1;
  Pokaz(lista.get(), true);
}

void PokazTowaryProducenta(TDmTRVWDWykazy* wykazy, int kontrId) {
  auto lista = UtworzListe(wykazy);
  // The negative supplier filter is what makes CzyProducent true, and the 0 below is what GetWidok
  // then reports.
  lista->UstawDostawceFiltru(-1);
  lista->RodzajFiltruDostawcy = 0;
  lista->ProducentFiltru = kontrId;
  Pokaz(lista.get(), false);
}

// ---------------------------------------------------------------- the window

TFmTRVWykazTowarowDostawcy::TFmTRVWykazTowarowDostawcy(TComponent* owner, TDmTRVListaTowarow* lista)
    : TFmTRVWykazZwykly(owner, lista, 0) {
  SetName("FmTRVWykazTowarowDostawcy");
  SetWidth(1000);
  SetHeight(450);
  for (const TTRVKolumnaTowarow& k : Kolumny()) DodajKolumneWykazu(Header, k.Naglowek);

  // The first text of each entry is the key by which UstawPrzyciski finds the button and
  // PrzyciskStatusu recognises it; a rename has to be made in all three places.
  const TTRVPrzyciskWykazu przyciski[] = {
      {"Rodzaj", "Rodzaj", VK_F5, {}, true},     {"Sklep", "Sklep", VK_F6, {}, true},
      {"Kopiuj", "Kopiuj", 'C', {ssCtrl}},       {"Wklej", "Wklej", 'V', {ssCtrl}},
      {"Powiel", "Powiel", 'P', {ssCtrl}, true}, {"Magazyn", "Magazyn", 'M', {ssCtrl}, true}};
  DodajPrzyciskiWykazu(StatBar->GetButtons(), przyciski);

  PanFiltry->SetVisible(true);
  PanFiltry->SetHeight(81);
  const TTRVKontrolkiFiltrow filtry(this, PanFiltry);
  LblDostawca = filtry.Etykieta("LblDostawca", lista->GetDostawceFiltru() >= 0 ? "Dostawca:" : "Producent:", 30, 9);
  StDostawca = NowyPanelTekstu(this, PanFiltry, "StDostawca", 104, 6, GetClientWidth() - 112);
  StDostawca->SetAnchors({akLeft, akTop, akRight});
  LblRodzajF = filtry.Etykieta("LblRodzajF", "F5", 6, 34, true);
  LblRodzaj = filtry.Etykieta("LblRodzaj", "Pokaż:", 30, 34);
  CbRodzaj = filtry.Lista("CbRodzaj", 104, 31, 330, 22);
  for (const char* w : Widoki) CbRodzaj->GetItems()->Add(w);
  LblSklepF = filtry.Etykieta("LblSklepF", "F6", 6, 59, true);
  LblSklep = filtry.Etykieta("LblSklep", "Sklep:", 30, 59);
  CbSklep = filtry.Lista("CbSklep", 104, 56, 330, 22);

  // The contractor whose goods these are.
  const int kontrId = lista->GetDostawceFiltru() >= 0 ? lista->GetDostawceFiltru() : lista->GetProducentFiltru();
  // With neither filter set kontrId is -1 and the panel stays without a name.
  if (kontrId >= 0) PokazNazweKontrahenta(StDostawca, lista->Wykazy, kontrId);
}

// Both modules are created without an owner, so nothing else frees them. The goods list belongs to
// the caller and is left alone.
TFmTRVWykazTowarowDostawcy::~TFmTRVWykazTowarowDostawcy() {
  FreeDataModule(Sklepy);
  Sklepy = nullptr;
  FreeDataModule(TowaryDoWyboru);
  TowaryDoWyboru = nullptr;
}

TDmTRVListaTowarow* TFmTRVWykazTowarowDostawcy::GetListaTowarow() { return static_cast<TDmTRVListaTowarow*>(Lista); }

bool TFmTRVWykazTowarowDostawcy::CzyProducent() { return GetListaTowarow()->GetDostawceFiltru() < 0; }

std::uint8_t TFmTRVWykazTowarowDostawcy::GetWidok() { return GetListaTowarow()->GetRodzajFiltruDostawcy(); }

bool TFmTRVWykazTowarowDostawcy::CzyPrawo(int numer) {
  return GetWykazy()->Baza->GetUprawnienia()->Contains(numer);
}

bool TFmTRVWykazTowarowDostawcy::CzyPrawoZmian() {
  return CzyPrawo(GetWidok() == 2 ? PrawoNarzucaniaDostawcow : PrawoEdycji);
}

// The index is also the position in CbSklep, as both are filled in one loop. -1 means no such
// shop: the combo then shows no selection and PowielListe skips the shop.
int TFmTRVWykazTowarowDostawcy::IndeksSklepu(int sklepId) const {
  for (std::size_t i = 0; i < OpisySklepow.size(); ++i)
    if (OpisySklepow[i].first == sklepId) return static_cast<int>(i);
  return -1;
}

// Begins by dropping what an earlier call read. A non-null Sklepy is the window's sign that shops
// are available, so each false exit leaves it null and the view and shop commands stay off.
bool TFmTRVWykazTowarowDostawcy::WczytajSklepy() {
  FreeDataModule(Sklepy);
  Sklepy = nullptr;
  OpisySklepow.clear();
  int ilosc = 0;
  if (!GetWykazy()->CzyCentralaSieci(ilosc, false)) return false;
  Sklepy = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
  Sklepy->UstawRodzaj(5);
  Sklepy->UstawSortowanie("Nazwa");
  Sklepy->UstawRosnaco(true);
  Sklepy->Odswiez();
  // An empty shop list is treated like having no head office; past this point there is at least
  // one row, which front() below relies on.
  if (Sklepy->GetIlosc() == 0) {
    FreeDataModule(Sklepy);
    Sklepy = nullptr;
    return false;
  }
  CbSklep->GetItems()->Clear();
  for (int i = 0; i < Sklepy->GetIlosc(); ++i) {
    Sklepy->UstawIndeks(i);
    AnsiString opis;
    Sklepy->GetOpisPelny(opis);
    // Copied out of the module row by row, so later code can look up a shop without moving the
    // current row of Sklepy.
    OpisySklepow.emplace_back(Sklepy->GetId(), opis);
    CbSklep->GetItems()->Add(opis);
  }
  Sklepy->UstawIndeks(0);
  // Just stores the shop. Pokaz opens in view 1, where the shop combo is disabled; the value is
  // ready when the user switches to view 2 or 3.
  GetListaTowarow()->SklepFiltruDostawcy = OpisySklepow.front().first;
  return true;
}

// ---------------------------------------------------------------- controls and data

void TFmTRVWykazTowarowDostawcy::ZmienFiltr(std::uint8_t rodzaj, int sklepId) {
  // Both filter fields have to be set before UstawDostawceFiltru. That call passes the supplier
  // the list already has and looks redundant, but it is what makes the list read his goods again.
  // The combos and the grid colour depend on the new view, so they are updated before the refresh.
  TDmTRVListaTowarow* l = GetListaTowarow();
  l->RodzajFiltruDostawcy = rodzaj;
  l->SklepFiltruDostawcy = sklepId;
  // The supplier's set is read again for the new view or shop.
  l->UstawDostawceFiltru(l->GetDostawceFiltru());
  DaneDoKontrolki(CbRodzaj);
  DaneDoKontrolki(CbSklep);
  DaneDoKontrolki(GrDane);
  Odswiez(true);
}

void TFmTRVWykazTowarowDostawcy::KontrolkaDoDanych(TWinControl* kontrolka) {
  // Without shops, or on a producer list, the combos choose nothing and the call goes straight to
  // the base class.
  if (Sklepy && !CzyProducent()) {
    TDmTRVListaTowarow* l = GetListaTowarow();
    if (kontrolka == CbRodzaj) {
      const int i = CbRodzaj->GetItemIndex();
      // Combo entry i stands for view i + 1, so entry 1 selects view 2. Choosing the view already
      // shown just moves the focus to the grid and spares a new read. -1, no selection, is
      // ignored.
      if (i >= 0 && i <= 2) {
        if (i + 1 == GetWidok())
          AktywujKontrolke(GrDane);
        else
          ZmienFiltr(static_cast<std::uint8_t>(i + 1), l->SklepFiltruDostawcy);
      }
    } else if (kontrolka == CbSklep && (GetWidok() == 2 || GetWidok() == 3)) {
      const int i = CbSklep->GetItemIndex();
      // An index outside the read shops becomes -1, so OpisySklepow is not indexed out of range.
      const int sklepId = i >= 0 && i < static_cast<int>(OpisySklepow.size()) ? OpisySklepow[i].first : -1;
      if (sklepId == l->SklepFiltruDostawcy)
        AktywujKontrolke(GrDane);
      else
        ZmienFiltr(GetWidok(), sklepId);
    }
  }
  TFmTRVWykazZwykly::KontrolkaDoDanych(kontrolka);
}

void TFmTRVWykazTowarowDostawcy::DaneDoKontrolki(TControl* kontrolka) {
  const std::uint8_t widok = GetWidok();
  if (kontrolka == GrDane) {
    GrDane->SetColor(KolorWidoku(widok));
  } else if (kontrolka == CbRodzaj) {
    // View 0 has no entry in the combo and gives -1, no selection.
    CbRodzaj->SetItemIndex(widok >= 1 && widok <= 3 ? widok - 1 : -1);
  } else if (kontrolka == CbSklep) {
    // View 1 does not depend on a shop, so label, key hint and combo are greyed out together.
    const bool sklep = Sklepy && (widok == 2 || widok == 3);
    for (TControl* c : std::initializer_list<TControl*>{LblSklepF, LblSklep, CbSklep}) c->SetEnabled(sklep);
    CbSklep->SetItemIndex(IndeksSklepu(GetListaTowarow()->SklepFiltruDostawcy));
  }
  TFmTRVWykazZwykly::DaneDoKontrolki(kontrolka);
}

// ---------------------------------------------------------------- commands

void TFmTRVWykazTowarowDostawcy::Activate() {
  TFmTRVWykazZwykly::Activate();
  UstawStan();
}

bool TFmTRVWykazTowarowDostawcy::CzyDodawanieDozwolone() { return CzyDodawanie() && CzyMoznaDodac(); }

// Recomputes the state of this window's buttons from the view, the rights and the grid's focus;
// the base class then does its own. Results of FindButton used directly here are checked for null
// first.
void TFmTRVWykazTowarowDostawcy::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const std::uint8_t widok = GetWidok();
  const bool siatka = CzySiatkaAktywna(false);
  UstawPrzycisk(pasek->FindButton("Rodzaj"), false, Sklepy && !CzyProducent());
  UstawPrzycisk(pasek->FindButton("Sklep"), false, Sklepy && (widok == 2 || widok == 3));
  if (TMStatusButton* b = pasek->FindButton("Kopiuj")) b->SetEnabled(siatka);
  // View 3 is read only, so there "Wklej" fails the enabling condition and the visibility one.
  // Elsewhere it also needs the right to add and a clipboard the list accepts.
  UstawPrzyciskPaska(pasek, "Wklej", widok != 3 && siatka && CzyDodawanieDozwolone() && Lista->CzyMoznaWkleic(),
                     widok != 3);
  if (TMStatusButton* b = pasek->FindButton("Powiel")) {
    const bool widoczny = widok == 2 && Sklepy;
    b->SetVisible(widoczny);
    b->SetEnabled(widoczny && siatka && CzyDodawanieDozwolone());
  }
  if (TMStatusButton* b = pasek->FindButton("Magazyn")) {
    const bool widoczny = CzyPrawo(PrawoStanow);
    b->SetVisible(widoczny);
    b->SetEnabled(widoczny && siatka);
  }
  TFmTRVWykazZwykly::UstawPrzyciski(pasek);
}

// Tests view, shops and rights again instead of relying on the button state alone. True means the
// command was handled, false that it was refused; names not known here go to the base class.
bool TFmTRVWykazTowarowDostawcy::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                 bool dozwolony) {
  const std::uint8_t widok = GetWidok();
  if (przycisk->HasName("Rodzaj")) {
    if (!dozwolony || !Sklepy || CzyProducent() || !CzySiatkaAktywna(false)) return false;
    return RozwinListe(CbRodzaj);
  }
  if (przycisk->HasName("Sklep")) {
    if (!dozwolony || !Sklepy || (widok != 2 && widok != 3) || !CzySiatkaAktywna(false)) return false;
    return RozwinListe(CbSklep);
  }
  if (przycisk->HasName("Kopiuj")) {
    if (!dozwolony || !przycisk->GetEnabled()) return false;
    KopiujListe();
    return true;
  }
  if (przycisk->HasName("Wklej")) {
    if (!dozwolony || !przycisk->GetEnabled() || widok == 3) return false;
    // The result is ignored: the command counts as handled even if the user cancels, and
    // WklejListe does its own refresh.
    WklejListe();
    return true;
  }
  if (przycisk->HasName("Powiel")) {
    if (!dozwolony || !przycisk->GetEnabled() || widok != 2 || !Sklepy) return false;
    PowielListeNaSklepy();
    return true;
  }
  if (przycisk->HasName("Magazyn")) {
    if (!dozwolony || !przycisk->GetEnabled() || !CzyPrawo(PrawoStanow)) return false;
    if (WybierzMagazynyStanow(GetListaTowarow())) Odswiez(true);
    return true;
  }
  return TFmTRVWykazZwykly::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- refresh, title, columns

void TFmTRVWykazTowarowDostawcy::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  // The list's buffer is refreshed first; the base class's refresh then runs as a callback inside
  // OdswiezZPostepem, so both report to the same progress window.
  l->OdswiezBufor(postep);
  l->OdswiezZPostepem(postep, [&] { TFmTRVWykazZwykly::OdswiezZPozycjonowaniem(postep); });
}

void TFmTRVWykazTowarowDostawcy::GetIkony(int& obraz, int& maska) { IkonyWierszaTowaru(Lista, obraz, maska); }

void TFmTRVWykazTowarowDostawcy::UstawTytul(bool pelny) {
  const bool producent = CzyProducent();
  // The short title returns before the row count is asked for.
  if (!pelny) {
    SetCaption(producent ? "Towary producenta" : "Towary dostawcy");
    return;
  }
  SetCaption(AnsiString(producent ? "Lista towarów producenta" : "Lista towarów dostawcy") +
             " / znaleziono: " + IntToStr(Lista->GetIlosc()) + MagazynyWTytule(GetWykazy()));
}

bool TFmTRVWykazTowarowDostawcy::PoZmianieKolumn() {
  // Passes the list the codes of the columns now visible, limited by the user's rights, and
  // returns the list's own answer.
  return GetListaTowarow()->UstawKolumnyDoWyliczenia(
      KodyWidocznychKolumn(Header, Kolumny(), GetWykazy()->Baza->GetUprawnienia()));
}

void TFmTRVWykazTowarowDostawcy::PrzedOdswiezeniem(int k1, int k2) {
  // The second key is used as the goods id just when the first is negative: k1 = -1, k2 = 57
  // positions on 57, while k1 = 3 gives -1, no position.
  GetListaTowarow()->PozycjaTowId = k1 < 0 ? k2 : -1;
}

int TFmTRVWykazTowarowDostawcy::GetPozycjePoczatkowa() { return GetListaTowarow()->Warunki.WierszPozycji; }

bool TFmTRVWykazTowarowDostawcy::CzyKolumnaWyszukiwania(AnsiString pole) {
  for (const char* n : {"Nazwa", "Skrot", "Kod", "Indeks1", "Indeks2", "CKU", "Asortyment", "Kategoria"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return false;
}

// ---------------------------------------------------------------- adding and removing

bool TFmTRVWykazTowarowDostawcy::CzyDodawanie() { return GetWidok() != 3; }

bool TFmTRVWykazTowarowDostawcy::CzyMoznaDodac() {
  if (!TFmTRVWykazZwykly::CzyMoznaDodac() || GetWidok() == 3) return false;
  TDmTRVWDWykazy* w = GetWykazy();
  // A producer list can also be closed to adding by the central control settings; the pointer may
  // be null, hence the test before reading it. Supplier lists are not affected.
  if (CzyProducent() && w->KontrolaCentralna && w->KontrolaCentralna->ZarzTowK) return false;
  return CzyPrawoZmian();
}

bool TFmTRVWykazTowarowDostawcy::CzyUsuwanie() { return GetWidok() != 3; }

bool TFmTRVWykazTowarowDostawcy::CzyMoznaUsunac() {
  return TFmTRVWykazZwykly::CzyMoznaUsunac() && GetWidok() != 3 && CzyPrawoZmian();
}

// Expects a set already reduced to goods missing from the list. The producer test must come first,
// because a producer list has no supplier id to pass to the other two writers.
void TFmTRVWykazTowarowDostawcy::DodajDoListy(const TVelSetOfIntegers& towary) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (CzyProducent())
    UstawProducentaTowarow(GetWykazy(), l->GetProducentFiltru(), towary);
  else if (GetWidok() == 2)
    DodajBlokadyDostawcyWSklepie(l->SklepFiltruDostawcy, GetWykazy(), l->GetDostawceFiltru(), towary);
  else
    DodajTowaryDostawcy(GetWykazy(), l->GetDostawceFiltru(), towary);
}

// Same choice as in DodajDoListy. odblokuj, lifting the supplier lock, reaches just the view 2
// writer; in the other cases it has no effect.
void TFmTRVWykazTowarowDostawcy::UsunZListy(const TVelSetOfIntegers& towary, bool odblokuj) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (CzyProducent())
    UsunProducentaTowarow(GetWykazy(), l->GetProducentFiltru(), towary);
  else if (GetWidok() == 2)
    UsunBlokadyDostawcyWSklepie(l->SklepFiltruDostawcy, GetWykazy(), l->GetDostawceFiltru(), towary, odblokuj);
  else
    UsunTowaryDostawcy(GetWykazy(), l->GetDostawceFiltru(), towary);
}

// Offers what may be added and is not on the list yet: with candidates {1, 2, 3, 4} and a list of
// {2, 4} the user picks from {1, 3}. The candidates come from a different source for a producer,
// for view 2 and for view 1.
bool TFmTRVWykazTowarowDostawcy::Dodaj() {
  TDmTRVWDWykazy* w = GetWykazy();
  TVelSetOfIntegers kandydaci(1000);
  if (CzyProducent())
    TowaryBezBlokadyZmian(w, &kandydaci);
  else if (GetWidok() == 2)
    WszystkieTowary(w, &kandydaci);
  else
    TowaryBezBlokadyDostawcow(w, &kandydaci);
  TVelSetOfIntegers naLiscie(1000);
  Lista->GetIdy(&naLiscie);
  Roznica(kandydaci, naLiscie, kandydaci);

  // Created on first use and kept for later additions; Usun shares it.
  if (!TowaryDoWyboru) TowaryDoWyboru = CreateDataModule<TDmTRVListaTowarow>(nullptr, w, false);
  TVelSetOfIntegers wybrane(100);
  bool wybrano = false;
  // The pointer refers to a local set while the list outlives this call. It therefore has to be
  // cleared after the pick and also when the pick throws, or the next use would read a destroyed
  // set.
  TowaryDoWyboru->TowaryDozwolone = &kandydaci;
  try {
    wybrano = TowaryDoWyboru->WybierzWiele(&wybrane, false);
  } catch (...) {
    TowaryDoWyboru->TowaryDozwolone = nullptr;
    throw;
  }
  TowaryDoWyboru->TowaryDozwolone = nullptr;
  // An accepted but empty pick counts as no change.
  if (!wybrano || wybrane.GetIsEmpty()) return false;
  DodajDoListy(wybrane);
  return true;
}

bool TFmTRVWykazTowarowDostawcy::Usun() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  const int towId = Lista->GetId();
  if (towId < 0) return false;
  const bool producent = CzyProducent();
  const std::uint8_t widok = GetWidok();
  {
    // Locks on the goods are checked before the user is asked anything, and the block releases the
    // module before the message box opens.
    auto towar = MakeDataModule<TDmTRVTowar>(nullptr, GetWykazy());
    towar->Wczytaj(towId);
    if (widok == 1 && towar->GetBlokDostawcow()) throw ETRVWDError(2869);
    if (producent && towar->GetBlokZmian()) throw ETRVWDError(2864);
  }
  // "No" is the default button, and anything but an explicit Yes leaves the list as it is.
  if (Application->MessageBox(producent ? "Czy na pewno usunąć towar z listy towarów producenta ?"
                                        : "Czy na pewno usunąć towar z listy towarów dostawcy ?",
                              producent ? "Towary producenta" : "Towary dostawcy",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return false;
  if (!TowaryDoWyboru) TowaryDoWyboru = CreateDataModule<TDmTRVListaTowarow>(nullptr, GetWykazy(), false);
  // Gives the adding list the id of the goods being removed as its position, using the same pair
  // of keys as PrzedOdswiezeniem: first negative, second the id.
  TowaryDoWyboru->PozycjaKlucz1 = -1;
  TowaryDoWyboru->PozycjaKlucz2 = towId;
  TVelSetOfIntegers towary(1);
  towary.Add(towId);
  // Just view 2 has to find out whether this is the last imposed supplier; the other lists delete
  // at once.
  if (widok != 2) {
    UsunZListy(towary, false);
    return true;
  }
  TKMQuery q;
  GetWykazy()->Baza->PowiazQuery(&q);
  // Looks for another supplier imposed for the same goods in the same shop. With suppliers 5 and 9
  // recorded and 5 being removed, the row for 9 comes back and inny is true.
  q.GetSQL()->SetText(AnsiString("select KontrId from SklepNarzDost") + CRLF +
                      "where SklepId = " + IntToStr(l->SklepFiltruDostawcy) + CRLF +
                      "and   TowId = " + IntToStr(towId) + CRLF +
                      "and   KontrId <> " + IntToStr(l->GetDostawceFiltru()));
  q.Open();
  const bool inny = !q.GetEof();
  q.Close();
  // Another supplier remains, so the goods can still be received and the lock stays without a
  // question.
  if (inny) {
    UsunZListy(towary, false);
    return true;
  }
  // Yes removes the entry and the lock, No the entry alone, Cancel neither. The default is No,
  // which keeps the lock.
  switch (Application->MessageBox("Towar ma w tym sklepie tylko tego jednego dostawcę." CRLF
                                  "Pozostawienie blokady dostawców uniemożliwi w tym sklepie przyjmowanie tego "
                                  "towaru." CRLF "Czy usunąć również blokadę dostawców ?",
                                  "Jedyny dostawca", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2)) {
    case IDYES: UsunZListy(towary, true); break;
    case IDNO: UsunZListy(towary, false); break;
    default: break;
  }
  return true;
}

// ---------------------------------------------------------------- the clipboard

void TFmTRVWykazTowarowDostawcy::KopiujListe() {
  TVelSetOfIntegers idy(1000);
  // Takes the ids of the whole list, not just the current row.
  Lista->GetIdy(&idy);
  Lista->KopiujDoSchowka(&idy);
  // The clipboard has just changed and "Wklej" depends on its content, so the button states are
  // recomputed at once.
  UstawStan();
  Application->MessageBox("Identyfikatory towarów skopiowano do schowka Windows" CRLF
                          "Przejdź do wykazu docelowego i użyj polecenia 'Ctrl+V Wklej'.",
                          "Skopiowano listę", MB_OK | MB_ICONINFORMATION);
}

// Compares the clipboard with the list in both directions. A clipboard of {1, 2, 3} over a list of
// {2, 3, 4} gives nowe = {1} and stare = {4}; 2 and 3 are not written at all. Nothing is changed
// until the questions are answered.
bool TFmTRVWykazTowarowDostawcy::WklejListe() {
  TVelSetOfIntegers wklejone(1000), obecne(1000);
  AnsiString komunikat;
  // Unusable clipboard content ends here as an exception carrying the list's own explanation.
  if (!Lista->WklejZeSchowka(&wklejone, komunikat)) throw ETRVWDError(2893, komunikat);
  Lista->GetIdy(&obecne);
  TVelSetOfIntegers nowe(1000), stare(1000);
  Roznica(wklejone, obecne, nowe);
  Roznica(obecne, wklejone, stare);
  AnsiString tekst = "Nowych towarów, których nie ma na liście: " + IntToStr(nowe.GetCount()) + "," CRLF +
                     "dotychczasowych towarów, których nie ma wśród nowych: " + IntToStr(stare.GetCount()) + "." CRLF;
  const char* const tytul = "Kopiowanie listy";
  bool usunStare = false;
  // Nothing would have to be removed, so the question is only about adding; if nothing is new
  // either, there is no work.
  if (stare.GetIsEmpty()) {
    if (nowe.GetIsEmpty()) {
      Application->MessageBox(tekst + "Brak zmian.", tytul, MB_OK | MB_ICONINFORMATION);
      return false;
    }
    if (Application->MessageBox(tekst + "Czy wpisać nowe towary na listę ?", tytul,
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) != IDYES)
      return false;
  } else {
    const int odp = Application->MessageBox(tekst + "Czy przed dodaniem nowych towarów wyczyścić listę ?", tytul,
                                            MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1);
    // Yes replaces the list, No adds and keeps the old goods, and Cancel leaves before the first
    // write.
    if (odp != IDYES && odp != IDNO) return false;
    usunStare = odp == IDYES;
  }
  bool odblokuj = false;
  if (usunStare) {
    // The lock question matters just for goods imposed on a shop. The answer is kept in
    // ZdejmowacBlokady and becomes the default button next time, also in "Powiel".
    if (!CzyProducent() && GetWidok() == 2) {
      const int odp = Application->MessageBox(
          "Towarów usuwanych z listy: " + IntToStr(stare.GetCount()) + CRLF +
              "Czy w przypadku, gdy to był jedyny narzucany dostawca któregoś towaru," CRLF
              "zdjąć takiemu towarowi blokadę dostawców," CRLF
              "co umożliwi dalsze przyjmowanie towaru na tym sklepie ?",
          "Czyszczenie listy", MB_YESNOCANCEL | MB_ICONQUESTION | (ZdejmowacBlokady ? MB_DEFBUTTON1 : MB_DEFBUTTON2));
      if (odp != IDYES && odp != IDNO) return false;
      ZdejmowacBlokady = odp == IDYES;
      odblokuj = ZdejmowacBlokady;
    }
  }
  {
    // The clearing and the adding commit together, or neither.
    TTRVTransakcja transakcja(GetWykazy()->Baza);
    if (usunStare) UsunZListy(stare, odblokuj);
    if (!nowe.GetIsEmpty()) DodajDoListy(nowe);
    transakcja.Zatwierdz();
  }
  // Placed after the block, so the rows are read when the transaction is already closed.
  Odswiez(true);
  return true;
}

// ---------------------------------------------------------------- copying to other shops

bool TFmTRVWykazTowarowDostawcy::PowielListeNaSklepy() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  const int sklepId = l->SklepFiltruDostawcy;
  // Read by shop and supplier rather than taken from the displayed rows, and kept in a member
  // because PowielListe needs it later.
  PobierzBlokadyDostawcyWSklepie(sklepId, GetWykazy(), l->GetDostawceFiltru(), TowaryZrodlowe);
  const int odp = Application->MessageBox(
      "Towarów w wyświetlanej liście: " + IntToStr(TowaryZrodlowe.GetCount()) + "." CRLF +
          "Lista zostanie skopiowana na inne sklepy." CRLF
          "Na listach w innych sklepach mogą się znajdować towary, które zostaną z tych list usunięte." CRLF
          "Czy towarom, dla których był to jedyny narzucany dostawca, zdejmować blokady dostawców," CRLF
          "co umożliwi dalsze przyjmowanie towarów na danym sklepie ?",
      "Powielanie listy na inne sklepy",
      MB_YESNOCANCEL | MB_ICONQUESTION | (ZdejmowacBlokady ? MB_DEFBUTTON1 : MB_DEFBUTTON2));
  if (odp != IDYES && odp != IDNO) return false;
  ZdejmowacBlokady = odp == IDYES;

  // Cleared first, so that cancelling the choice of shops leaves the set empty and the method ends
  // below without copying a previous selection.
  SklepyDocelowe.Clear();
  {
    auto cele = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, GetWykazy());
    cele->UstawRodzaj(5);
    cele->FiltrAktywni = 0;
    cele->FiltrAktywniDostepny = false;
    // Removes the source shop after each full refresh, so it cannot be picked as its own target.
    // The id is captured by value.
    cele->OnPoOdswiezeniu = [sklepId](TDmTRVListaElementow* lista, bool pelne) {
      if (pelne && lista->Znajdz(sklepId, -1)) lista->UsunWiersz();
    };
    TVelSetOfIntegers wybrane(100);
    // The other shops start out selected; the user narrows the choice.
    for (const auto& [id, opis] : OpisySklepow)
      if (id != sklepId) wybrane.Add(id);
    if (cele->WybierzWiele(&wybrane, false)) SklepyDocelowe.CopySet(&wybrane);
  }
  if (SklepyDocelowe.GetIsEmpty()) return false;
  // The source goods, the target shops and the lock answer are in members by now; the worker asks
  // the user nothing.
  UruchomZPostepem(GetWykazy(), true, nullptr, [this](TFmTRVProgress* postep) { PowielListe(postep); });
  Odswiez(true);
  return true;
}

void TFmTRVWykazTowarowDostawcy::PowielListe(TFmTRVProgress* postep) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  // Uses the descriptions copied by WczytajSklepy; if the shop is not found the title just omits
  // its name.
  const int biezacy = IndeksSklepu(l->SklepFiltruDostawcy);
  const int dostawca = l->GetDostawceFiltru();
  postep->UstawTekst1("Powielanie listy sklepu " + (biezacy >= 0 ? OpisySklepow[biezacy].second + " " : "") +
                      "na inne sklepy");
  postep->UstawTekst2("");
  postep->UstawTekst3("");
  postep->UstawProcent(-1);
  const int n = SklepyDocelowe.GetCount();
  for (int i = 0; i < n; ++i) {
    const int sklepId = SklepyDocelowe.GetValues(i);
    const int indeks = IndeksSklepu(sklepId);
    // A target without a stored description is skipped, not copied.
    if (indeks < 0) continue;
    const AnsiString& opis = OpisySklepow[indeks].second;
    // Counts finished shops: with n = 4 and i = 2 it shows 50. n cannot be zero inside the loop.
    postep->UstawProcent(i * 100 / n);
    postep->UstawTekst2(opis + " - analiza sytuacji...");
    // Asked before the shop's transaction opens. Stopping here keeps the shops already done and
    // leaves the rest untouched.
    if (postep->CzyPrzerwano()) return;
    TVelSetOfIntegers obecne(1000);
    PobierzBlokadyDostawcyWSklepie(sklepId, GetWykazy(), dostawca, obecne);
    TVelSetOfIntegers doDodania(1000), doUsuniecia(1000);
    // Just the differences are written: for a source {1, 2} and a shop holding {2, 3}, 1 is added,
    // 3 removed and 2 left alone.
    Roznica(TowaryZrodlowe, obecne, doDodania);
    Roznica(obecne, TowaryZrodlowe, doUsuniecia);
    // A shop's removal and adding commit together: a stop or a failure
    // never leaves it between the two.
    TTRVTransakcja transakcja(GetWykazy()->Baza);
    postep->UstawTekst2(opis + " - usuwanie...");
    UsunBlokadyDostawcyWSklepie(sklepId, GetWykazy(), dostawca, doUsuniecia, ZdejmowacBlokady);
    postep->UstawTekst3(opis + " - dodawanie...");
    DodajBlokadyDostawcyWSklepie(sklepId, GetWykazy(), dostawca, doDodania);
    // One commit per shop, so a failure at the third shop leaves the first two copied.
    transakcja.Zatwierdz();
  }
}

// Hands the two entry functions over as callbacks, so other windows can open these lists without
// including this one.
void ZainstalujTowaryKontrahenta() {
  TTRVTowaryKontrahenta towary;
  towary.Dostawcy = [](TDmTRVWDWykazy* wykazy, int kontrId) { PokazTowaryDostawcy(wykazy, kontrId); };
  towary.Producenta = [](TDmTRVWDWykazy* wykazy, int kontrId) { PokazTowaryProducenta(wykazy, kontrId); };
  UstawTowaryKontrahenta(std::move(towary));
}
