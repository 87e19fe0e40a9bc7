// TFmTRVFormularzKontrahenta: the persons grid, the producer discount grids,
// the customer's goods price list with its commands, and the registration
// numbers command.
#include "contractors/Ftrvkont.h"

#include "context/Dwykazy.h"
#include "context/Utrvmod.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "contractors/Ftrvnrej.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvstpr.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "vcl/core/DataModule.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Counted in characters, not bytes; GrOsobyAcceptText cuts longer names to this length.
constexpr int kDlugoscOsoby = 60;
// The splitter takes this as its minimum, and WczytajUstawieniaDod reads it back from there to
// limit a restored width.
constexpr int kMinPanelu = 150;
// Text colours of the row for adding a person: the darker green normally, the brighter one below
// when the row is highlighted.
constexpr TColor kZielony = TColor(0x008000);
constexpr TColor kLimonka = TColor(0x00FF00);

TTRVUslugiCennika& Uslugi() {
  // A static local is built on first use, so the services can be installed before any form exists.
  // The one set is shared by the forms, and its entries may be unset, which is why some callers
  // test them first.
  static TTRVUslugiCennika uslugi;
  return uslugi;
}

// Runs f and then always g.
template <class F, class G>
void Zawsze(F f, G g) {
  // g runs once on either path: after f returns, or before f's exception is passed on. Should g
  // itself throw inside the handler, its exception replaces that of f, so g is best kept to simple
  // closing calls.
  try {
    f();
  } catch (...) {
    g();
    throw;
  }
  g();
}

// The index is the price level used by UstawPoziomCen: 1 retail, 2 wholesale, 3 night, 4
// additional. The names serve both as header section names and as fields of the goods buffer, so
// neither the order nor the spelling can change alone.
const char* const kPolaCen[] = {"CenaRef", "CenaDet", "CenaHurt", "CenaNoc", "CenaDod"};

}  // namespace

TTRVUslugiCennika UstawUslugiCennika(TTRVUslugiCennika uslugi) {
  // Returns the previous set, which lets a caller install its own services for a while and put the
  // old ones back.
  return std::exchange(Uslugi(), std::move(uslugi));
}

// ---------------------------------------------------------------- construction

void TFmTRVFormularzKontrahenta::ZbudujRabaty() {
  // Created before the goods list, which receives a raw pointer to this set further down.
  TowaryWybrane = std::make_unique<TVelSetOfIntegers>();
  auto sekcja = [](TMHeader* h, const char* nazwa, const char* tytul, TMAlignment wyrownanie, int rozmiar) {
    DodajSekcje(h, nazwa, tytul, rozmiar, wyrownanie);
  };
  // Builds a framed grid with its header. The header is returned through naglowek because the
  // caller still has to add the sections, and their order gives the column numbers.
  auto siatka = [this](TWinControl* rodzic, const char* nazwaNaglowka, const char* nazwa, TMHeader*& naglowek) {
    auto* ramka = new TPanel(this);
    ramka->SetParent(rodzic);
    ramka->SetCaption("");
    ramka->SetBevelOuter(bvLowered);
    ramka->SetAlign(alClient);
    naglowek = NowyNaglowek(this, ramka, nazwaNaglowka, alTop);
    auto* g = NowaSiatka<TMDataGrid>(this, ramka, nazwa, alClient);
    g->SetHeader(naglowek);
    g->SetTabStop(true);
    g->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
    return g;
  };
  // The editing events of a discount grid, to the handlers of its kind (a
  // selection in any of them shows the chosen line the same way).
  using F = TFmTRVFormularzKontrahenta;
  // The handlers come in as member function pointers, so one helper wires grids of different
  // kinds. Their signatures must match the grid's events, except for the accept handler, which
  // goes through a lambda because the event has an additional last argument.
  auto zdarzenia = [this](TMDataGrid* g, auto tekst, auto tekstEdycji, auto styl, auto akceptacja, auto przycisk,
                          auto nawigacja) {
    g->OnGetText = std::bind_front(tekst, this);
    g->OnGetEditText = std::bind_front(tekstEdycji, this);
    g->OnGetEditStyle = std::bind_front(styl, this);
    g->OnAcceptText = [this, akceptacja](TMCustomGrid* s, int c, int r, const AnsiString t, int) {
      (this->*akceptacja)(s, c, r, t);
    };
    g->OnButtonClick = std::bind_front(przycisk, this);
    g->OnNavigation = std::bind_front(nawigacja, this);
    g->OnSelectCell = [this](TObject* s) { GrProducenciSelectCell(s); };
  };
  // A producers' discount grid: the discount and the producer's name.
  auto siatkaProducentow = [&](TWinControl* rodzic, const char* nazwaNaglowka, const char* nazwa, TMHeader*& naglowek,
                               int szerokoscNazwy) {
    TMDataGrid* g = siatka(rodzic, nazwaNaglowka, nazwa, naglowek);
    // The discount has to stay the first section, because the producer handlers recognise it by
    // column number 0.
    sekcja(naglowek, "RabatProd", "Rabat", maRightBottom, 60);
    sekcja(naglowek, "Nazwa", "Producent", maLeftTop, szerokoscNazwy);
    // Both producer grids get the same handlers; RabatyGridu tells them apart by the sender.
    zdarzenia(g, &F::GrProducenciGetText, &F::GrProducenciGetEditText, &F::GrProducenciGetEditStyle,
              &F::GrProducenciAcceptText, &F::GrProducenciButtonClick, &F::GrProducenciNavigation);
    return g;
  };

  // ---- supplier's producer discounts, right of the supplier tab
  TPanel* panDostProd = NowyPanel(this, TsDostawca, "PanDostProd", alNone, bvNone);
  panDostProd->SetBounds(430, 8, 300, 364);
  LblDostProdRabOpis =
      ::NowaEtykieta(this, panDostProd, "LblDostProdRabOpis", "Dod. rabat na wszystkie towary producenta", 0, 0);
  LblDostProdRabOpis->SetAlign(alTop);
  LblDostProdRabOpis->SetWordWrap(true);
  GrDostProd = siatkaProducentow(panDostProd, "HdDostProd", "GrDostProd", HdDostProd, 230);

  // ---- discounts tab: producers left, the goods price list right
  PanRabProd = NowyPanel(this, TsRabaty, "PanRabProd", alLeft, bvNone);
  PanRabProd->SetWidth(265);
  LblProdOpis = ::NowaEtykieta(this, PanRabProd, "LblProdOpis", "Dod. rabat na wszystkie towary producenta", 0, 0);
  LblProdOpis->SetAlign(alTop);
  GrProducenci = siatkaProducentow(PanRabProd, "HdProducenci", "GrProducenci", HdProducenci, 190);
  SplitRabaty = new TSplitter(this);
  SplitRabaty->SetName("SplitRabaty");
  SplitRabaty->SetParent(TsRabaty);
  SplitRabaty->SetAlign(alLeft);
  // Controls aligned to the left are arranged by their Left value. Starting at 300, beyond the 265
  // of PanRabProd, places the splitter to the right of the panel it resizes.
  SplitRabaty->SetLeft(300);
  SplitRabaty->SetWidth(4);
  SplitRabaty->SetMinSize(kMinPanelu);
  SplitRabaty->SetResizeControl(PanRabProd);
  TPanel* panTowary = NowyPanel(this, TsRabaty, "PanTowary", alClient, bvNone);
  TPanel* panFiltr = NowyPanel(this, panTowary, "PanTowFiltr", alTop, bvNone);
  panFiltr->SetHeight(50);
  LblTowOpis = ::NowaEtykieta(this, panFiltr, "LblTowOpis", "Dod. rabat / stała cena dla wybranych towarów", 4, 2, 300);
  LblTowProd = ::NowaEtykieta(this, panFiltr, "LblTowProd", "Towary producenta:", 4, 27, 120);
  CbTowProd = new TTRVComboBox(this);
  CbTowProd->SetName("CbTowProd");
  CbTowProd->SetParent(panFiltr);
  CbTowProd->SetStyle(csDropDownList);
  CbTowProd->SetBounds(130, 24, 240, 21);
  CbTowProd->OnCloseUp = [this](TObject* s) { ZmianaKontrolki(s); };
  CbTowProd->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  GrTowary = siatka(panTowary, "HdTowary", "GrTowary", HdTowary);
  sekcja(HdTowary, "RabatTow", "Rabat", maRightBottom, 60);
  sekcja(HdTowary, "StalaCena", "Stała cena", maRightBottom, 80);
  // This section is a placeholder: the UstawPoziomCen(1) call at the end of the method renames it
  // to the retail price, and later calls rename it again.
  sekcja(HdTowary, "CenaRef", "Cena ref.", maRightBottom, 80);
  sekcja(HdTowary, "Nazwa", "Towar", maLeftTop, 220);
  zdarzenia(GrTowary, &F::GrTowaryGetText, &F::GrTowaryGetEditText, &F::GrTowaryGetEditStyle, &F::GrTowaryAcceptText,
            &F::GrTowaryButtonClick, &F::GrTowaryNavigation);

  PopMenCennik = new TPopupMenu(this);
  PopMenCennik->SetName("PopMenCennik");
  PMIKopiujCennik = NewItem("&kopiuj cennik innego odbiorcy", 0, false, true,
                            [this](TObject* s) { PMIKopiujCennikClick(s); }, "PMIKopiujCennik");
  PMIWyczyscCennik = NewItem("&wyczyść cennik indywidualny", 0, false, true,
                             [this](TObject* s) { PMIWyczyscCennikClick(s); }, "PMIWyczyscCennik");
  PopMenCennik->GetItems()->Add(PMIKopiujCennik);
  PopMenCennik->GetItems()->Add(PMIWyczyscCennik);

  // ---- the commands on the bar
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // Some keys appear twice, and the page decides which command they mean. Insert belongs to CbEdit
  // on the address and TsDaneLog pages and to DodajTowary on the discounts page; Delete belongs to
  // CbDel on the address page and to Kasuj elsewhere. UstawPrzyciski enables them accordingly.
  const TTRVPrzyciskPaska polecenia[] = {
      {"TabAdresy", "TabAdresy", ShortCut(VK_F4, {}), false},
      {"TabOgolne", "TabOgolne", ShortCut(VK_F5, {}), false},
      {"TabDostawca", "TabDostawca", ShortCut(VK_F6, {}), false},
      {"TabOdbiorca", "TabOdbiorca", ShortCut(VK_F7, {}), false},
      {"TabProducent", "TabProducent", ShortCut(VK_F8, {}), false},
      {"TabSklep", "TabSklep", ShortCut(VK_F9, {}), false},
      {"TabRabaty", "TabRabaty", ShortCut(VK_F10, {}), false},
      {"TabDaneLog", "TabDaneLog", ShortCut(VK_F12, {}), false},
      {"NumeryRej", "Nry rejestracyjne", ShortCut('N', {ssCtrl}), true},
      {"TowaryDostawcy", "TowaryDostawcy", ShortCut(VK_F6, {ssCtrl}), false},
      {"FormularzStalegoKlienta", "FormularzStalegoKlienta", ShortCut(VK_F7, {ssCtrl}), false},
      {"TowaryProducenta", "TowaryProducenta", ShortCut(VK_F8, {ssCtrl}), false},
      {"CenaRef", "Cena ref.", ShortCut('R', {ssCtrl}), true},
      {"DodajTowary", "Dodaj towary", ShortCut(VK_INSERT, {}), true},
      {"UsunTowar", "Usuń towar", ShortCut(VK_DELETE, {ssCtrl}), true},
      {"Kasuj", "Kasuj", ShortCut(VK_DELETE, {}), false},
      {"Cennik", "Cennik...", ShortCut('K', {ssCtrl}), true},
      {"CbEdit", "CbEdit", ShortCut(VK_INSERT, {}), false},
      {"CbDel", "CbDel", ShortCut(VK_DELETE, {}), false},
  };
  DodajPrzyciskiZakladek(przyciski);
  DodajPrzyciskiPaska(przyciski, polecenia);
  przyciski->EndUpdate();

  // ---- the producers: active ones, and the inactive ones carrying a discount
  TDmTRVKontrahent* k = GetKontrahent();
  TTRVRabatyProducentowKth* odb = k->GetRabatyProducentowOdbiorcy();
  TTRVRabatyProducentowKth* dost = k->GetRabatyProducentowDostawcy();
  // A discount object may be missing or switched off, and both cases disable its grid.
  const bool odbAktywne = odb && odb->CzyWlaczone();
  const bool dostAktywne = dost && dost->CzyWlaczone();
  const bool towaryAktywne = RabatyNaTowaryAktywne();
  // The goods price list needs the producers as well, for its filter box, so the list is also
  // loaded when both producer grids are off.
  if (odbAktywne || dostAktywne || towaryAktywne) {
    ListaProducentow = CreateDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
    ListaProducentow->UstawRodzaj(4);
    ListaProducentow->FiltrAktywni = 0;
    ListaProducentow->TylkoStali = false;
    ListaProducentow->UstawSortowanie("Nazwa");
    ListaProducentow->UstawRosnaco(true);
    ListaProducentow->Odswiez();
    // The filter box is still empty at this point and is filled from the finished list below, so
    // the helper must not add entries to it.
    if (odb) DodajProducentowZRabatem(odb, false);
    if (dost) DodajProducentowZRabatem(dost, false);
    ListaProducentow->Query->First();
  }
  // The producer grids on their discount objects.
  GrProducenci->SetDataSet(odbAktywne ? ListaProducentow->Query : nullptr);
  GrProducenci->SetEnabled(odbAktywne);
  LblProdOpis->SetEnabled(odbAktywne);
  GrDostProd->SetDataSet(dostAktywne ? ListaProducentow->Query : nullptr);
  GrDostProd->SetEnabled(dostAktywne);
  LblDostProdRabOpis->SetEnabled(dostAktywne);
  // The producer filter and the goods of the price list.
  CbTowProd->GetItems()->Clear();
  CbTowProd->GetItems()->Add("<wszystkie towary>");
  CbTowProd->SetItemIndex(0);
  // A negative value means no producer filter, in step with entry 0 of the box selected just
  // above.
  FiltrProducenta = -1;
  if (towaryAktywne && Uslugi().ListaTowarow) {
    TMCustomDataSet* q = ListaProducentow->Query;
    q->BeginScrollUpdate();
    // The walk over the producers moves the shared query, so scroll updates are held back
    // meanwhile and released even if reading a description fails.
    Zawsze(
        [&] {
          for (q->First(); !q->GetEof(); q->Next()) {
            AnsiString opis;
            ListaProducentow->GetOpisPelny(opis);
            CbTowProd->GetItems()->Add(opis);
          }
        },
        [&] { q->EndScrollUpdate(); });
    // The list keeps working with the set handed over here: OdswiezTowary changes the set in place
    // and then refreshes the list. Replacing the set object would cut that link.
    ListaTowarow = Uslugi().ListaTowarow(Wykazy, TowaryWybrane.get());
    OdswiezTowary(-1);
    GrTowary->SetDataSet(ListaTowarow->Query);
  }
  // The goods controls follow the list rather than the discount settings, so they also stay
  // disabled when the service that creates the list is not installed.
  const bool towary = ListaTowarow != nullptr;
  for (TControl* c : std::initializer_list<TControl*>{GrTowary, LblTowOpis, LblTowProd, CbTowProd})
    c->SetEnabled(towary);
  // The reference prices start at retail.
  UstawPoziomCen(1);
}

void TFmTRVFormularzKontrahenta::ZwolnijRabaty() {
  // The grids let go of the queries before the lists that own them are freed. The tests allow for
  // a form whose grids were not built.
  if (GrTowary) GrTowary->SetDataSet(nullptr);
  if (GrProducenci) GrProducenci->SetDataSet(nullptr);
  if (GrDostProd) GrDostProd->SetDataSet(nullptr);
  // The member becomes null before the object is destroyed, so code running during the destruction
  // finds no half-freed list.
  FreeDataModule(std::exchange(ListaWyboruTowarow, nullptr));
  FreeDataModule(std::exchange(ListaTowarow, nullptr));
  FreeDataModule(std::exchange(ListaProducentow, nullptr));
}

void TFmTRVFormularzKontrahenta::DodajProducentowZRabatem(TTRVRabatyProducentowKth* rabaty, bool doFiltra) {
  TVelSetOfIntegers producenci;
  rabaty->PodajProducentow(&producenci);
  for (int i = 0; i < producenci.GetCount(); ++i) {
    const int id = producenci.GetValues(i);
    // Producers already listed are skipped, so calling this for both discount objects, or again
    // after copying a price list, adds no second row.
    if (ListaProducentow->Znajdz(id, -1)) continue;
    ListaProducentow->DodajWiersz(id);
    if (doFiltra) {
      AnsiString opis;
      // The description is that of the list's current row, so this relies on the row just added
      // being current.
      ListaProducentow->GetOpisPelny(opis);
      CbTowProd->GetItems()->Add(opis);
    }
  }
}

bool TFmTRVFormularzKontrahenta::RabatyNaTowaryAktywne() {
  TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary();
  // Discounts and fixed prices are switched on separately, and either one is enough to make the
  // goods list usable.
  return r && (r->CzyRabatyAktywne() || r->CzyStaleCenyAktywne());
}

bool TFmTRVFormularzKontrahenta::ZakladkaRabatow() {
  return TsRabaty->GetTabVisible() && PgCtrl->GetActivePage() == TsRabaty;
}

// ---------------------------------------------------------------- persons

void TFmTRVFormularzKontrahenta::GrOsobyGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVKontrahent* k = GetKontrahent();
  const int n = k->GetIloscOsob();
  // The grid shows one row more than there are persons. With 3 persons, rows 0 to 2 hold them and
  // row 3 is the one for adding, hence the test for greater than n.
  if (ACol != 0 || ARow < 0 || ARow > n) return;
  Txt = ARow == n ? AnsiString("<nowa osoba>") : k->GetOsoba(ARow);
}

void TFmTRVFormularzKontrahenta::GrOsobyGetEditText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVKontrahent* k = GetKontrahent();
  const int n = k->GetIloscOsob();
  if (ACol != 0 || ARow < 0 || ARow > n) return;
  // The editor of the extra row starts empty, so the placeholder shown in the grid cannot be
  // accepted as a name.
  Txt = ARow == n ? AnsiString() : k->GetOsoba(ARow);
}

void TFmTRVFormularzKontrahenta::GrOsobyGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                      bool& AllowEdit) {
  if (ACol != 0 || ARow < 0 || ARow > GetKontrahent()->GetIloscOsob()) return;
  const bool ed = CzyEdycja();
  EditStyle = ed ? mesEdit : mesStatic;
  AllowEdit = ed;
}

void TFmTRVFormularzKontrahenta::GrOsobyGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  if (ACol == 0) Al = ARow == GetKontrahent()->GetIloscOsob() ? maCenter : maLeftTop;
}

void TFmTRVFormularzKontrahenta::GrOsobyGetColors(TMCustomGrid*, int ACol, int ARow, TColor&, TColor& FGColor,
                                                   bool Highlighted) {
  if (ACol == 0 && ARow == GetKontrahent()->GetIloscOsob() && CzyEdycja())
    FGColor = Highlighted ? kLimonka : kZielony;
}

void TFmTRVFormularzKontrahenta::GrOsobyAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString& Value) {
  TDmTRVKontrahent* k = GetKontrahent();
  const int n = k->GetIloscOsob();
  if (!CzyEdycja() || ACol != 0 || ARow < 0 || ARow > n) return;
  AnsiString tekst = Trim(Value);
  // Length and cut both count UTF-8 characters, so an accented letter is not split in the middle.
  // The second Trim removes a blank that the cut may leave at the end.
  if (static_cast<int>(vcl::utf8::Length(tekst)) > kDlugoscOsoby) tekst = Trim(vcl::utf8::Left(tekst, kDlugoscOsoby));
  auto odswiez = [this] {
    DaneDoKontrolki(GrOsoby);
    UstawStan();
  };
  if (tekst.empty()) {
    // An emptied text deletes an existing person, but on the row for adding there is nothing to
    // delete.
    if (ARow == n) return;
    k->UsunOsobe(ARow);
    odswiez();
    // The same row number now shows the person that followed the deleted one, or the row for
    // adding if the last was deleted.
    PokazOsobe(ARow);
    return;
  }
  if (ARow == n) {
    k->DodajOsobe(tekst);
    odswiez();
    // Selects the row for adding again, ready for the next name. With 3 persons before the call,
    // the new one makes 4 and row 4 is selected.
    PokazOsobe(n + 1);
    return;
  }
  if (tekst == k->GetOsoba(ARow)) return;
  // A changed name is removed and added again instead of being overwritten, so it may land in
  // another row; the loop below finds it by its text.
  k->UsunOsobe(ARow);
  k->DodajOsobe(tekst);
  odswiez();
  for (int i = 0; i < k->GetIloscOsob(); ++i)
    if (k->GetOsoba(i) == tekst) {
      PokazOsobe(i);
      break;
    }
}

// ---------------------------------------------------------------- producers

TTRVRabatyProducentowKth* TFmTRVFormularzKontrahenta::RabatyGridu(TMCustomGrid* grid) {
  // The customer's discounts belong to the grid on the discounts page and the supplier's to the
  // one on the supplier page. Any other grid gets null, which the callers treat as nothing to do.
  if (grid == GrProducenci) return GetKontrahent()->GetRabatyProducentowOdbiorcy();
  if (grid == GrDostProd) return GetKontrahent()->GetRabatyProducentowDostawcy();
  return nullptr;
}

bool TFmTRVFormularzKontrahenta::RabatProducenta(TMCustomGrid* grid, int kolumna, TTRVRabatKontrahenta& rabat) {
  TTRVRabatyProducentowKth* r = RabatyGridu(grid);
  // False means the cell is not a discount, and the text handlers then leave the grid's own text
  // alone, as in the column with the producer's name.
  if (kolumna != 0 || !r || !ListaProducentow) return false;
  Extended d = 0;
  // The result is not tested: a producer without a discount goes on with the initial 0. The row
  // comes from the list's current record, not from the grid's row number.
  r->PodajRabat(ListaProducentow->GetId(), d);
  rabat.SetWartosc(d);
  return true;
}

void TFmTRVFormularzKontrahenta::GrProducenciGetText(TMCustomGrid* Sender, int ACol, int, AnsiString& Txt) {
  TTRVRabatKontrahenta m;
  if (RabatProducenta(Sender, ACol, m)) Txt = m.GetTekstZProcentem();
}

void TFmTRVFormularzKontrahenta::GrProducenciGetEditText(TMCustomGrid* Sender, int ACol, int, AnsiString& Txt) {
  TTRVRabatKontrahenta m;
  if (RabatProducenta(Sender, ACol, m)) Txt = m.GetTekst();
}

void TFmTRVFormularzKontrahenta::GrProducenciGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle,
                                                           bool& AllowEdit) {
  if (ACol != 0) return;
  const bool ed = CzyEdycja();
  EditStyle = ed ? mesUpDown : mesStatic;
  AllowEdit = ed;
}

void TFmTRVFormularzKontrahenta::GrProducenciAcceptText(TMCustomGrid* Sender, int ACol, int,
                                                         const AnsiString& Value) {
  TTRVRabatyProducentowKth* r = RabatyGridu(Sender);
  if (!CzyEdycja() || ACol != 0 || !r || !ListaProducentow) return;
  const int prodId = ListaProducentow->GetId();
  const AnsiString tekst = Trim(Value);
  // An empty text and a value not above 0 both remove the entry, so no zero discounts are stored.
  if (tekst.empty()) {
    r->UsunRabat(prodId);
  } else {
    TTRVRabatKontrahenta m;
    m.SetTekst(tekst);
    if (m.GetWartosc() > 0)
      r->UstawRabat(prodId, m.GetWartosc());
    else
      r->UsunRabat(prodId);
  }
  Sender->InvalidateRowEx(Sender->GetSelRow());
}

void TFmTRVFormularzKontrahenta::GrProducenciButtonClick(TMCustomGrid* Sender, int ACol, int, bool& Down) {
  TTRVRabatyProducentowKth* r = RabatyGridu(Sender);
  if (!CzyEdycja() || ACol != 0 || !r || !ListaProducentow) return;
  const int prodId = ListaProducentow->GetId();
  Extended d = 0;
  if (r->PodajRabat(prodId, d)) {
    TTRVRabatKontrahenta m;
    m.SetWartosc(d);
    // The discount is a fraction, so 0.01 is one percent. Rounding before and after the step keeps
    // the value on whole percents: 0.054 becomes 0.05 and then 0.06 going up, while 0.01 going
    // down gives 0 and the entry is removed.
    m.SetWartosc(TxfTools::Round(m.GetWartosc(), 2) + (Down ? -0.01L : 0.01L));
    m.SetWartosc(TxfTools::Round(m.GetWartosc(), 2));
    if (m.GetWartosc() > 0)
      r->UstawRabat(prodId, m.GetWartosc());
    else
      r->UsunRabat(prodId);
  } else if (!Down) {
    r->UstawRabat(prodId, 0.01L);
  }
  Sender->InvalidateRowEx(Sender->GetSelRow());
}

void TFmTRVFormularzKontrahenta::GrProducenciNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol,
                                                         int& ARow, int& ALeftCol, int& ATopRow, bool& EdMode,
                                                         bool& Handled) {
  Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  // The default movement is kept for the rows, but the selection is forced back to the discount,
  // the one column that can be edited.
  ACol = 0;
  Handled = true;
}

void TFmTRVFormularzKontrahenta::GrProducenciSelectCell(TObject*) { UstawStan(); }

// ---------------------------------------------------------------- the goods price list

void TFmTRVFormularzKontrahenta::UstawPoziomCen(std::uint8_t poziom) {
  PoziomCenRef = poziom;
  TMSection* s = nullptr;
  // The section bears the name of the level shown last, so it is looked for under each possible
  // name. A new level needs its name in kPolaCen, or the next call no longer finds the section.
  for (const char* nazwa : kPolaCen)
    if ((s = HdTowary->FindSection(nazwa))) break;
  if (!s) return;
  switch (poziom) {
    case 2:
      s->SetName("CenaHurt");
      s->SetTitle("Cena hurt.");
      break;
    case 3:
      s->SetName("CenaNoc");
      s->SetTitle("Cena noc.");
      break;
    case 4:
      s->SetName("CenaDod");
      s->SetTitle("Cena dod.");
      break;
    // Level 1 and any value without a case of its own are shown as retail, though PoziomCenRef
    // keeps the number it was given.
    default:
      s->SetName("CenaDet");
      s->SetTitle("Cena det.");
  }
  GrTowary->Invalidate();
}

void TFmTRVFormularzKontrahenta::NastepnyPoziomCen() {
  // The levels go 1, 2, 3, 4 and back to 1; a value outside that range also starts again at 1.
  UstawPoziomCen(PoziomCenRef >= 1 && PoziomCenRef <= 3 ? PoziomCenRef + 1 : 1);
}

void TFmTRVFormularzKontrahenta::OdswiezTowary(int towId) {
  if (!ListaTowarow) return;
  // The position is noted before the refresh, as the row may be gone afterwards. An empty list has
  // no current row to ask, hence the -1 values.
  const bool wiersze = ListaTowarow->GetIlosc() > 0;
  const int staryId = wiersze ? ListaTowarow->GetId() : -1;
  const int staryIndeks = wiersze ? ListaTowarow->GetIndeks() : -1;
  // An open editor belongs to a row that may disappear, so its text is dropped before the set
  // changes.
  GrTowary->DiscardEditor();
  TowaryWybrane->Clear();
  if (TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary()) r->PodajTowary(TowaryWybrane.get());
  if (FiltrProducenta >= 0) {
    TVelSetOfIntegers producenta;
    PobierzTowaryProducenta(Wykazy, FiltrProducenta, producenta);
    TVelSetOfIntegers wybrane;
    // Keeps the goods that are both on the price list and made by the chosen producer: {3, 5, 8}
    // against {5, 8, 9} leaves {5, 8}. The result is built aside, so the loop does not alter the
    // set it walks, and is then copied into the shared one.
    for (int i = 0; i < TowaryWybrane->GetCount(); ++i)
      if (producenta.Contains(TowaryWybrane->GetValues(i))) wybrane.Add(TowaryWybrane->GetValues(i));
    TowaryWybrane->CopySet(&wybrane);
  }
  TMCustomDataSet* q = ListaTowarow->Query;
  q->BeginUpdate();
  Zawsze(
      [&] {
        ListaTowarow->Odswiez();
        const int n = ListaTowarow->GetIlosc();
        if (n <= 0) return;
        // The row to select is chosen in this order: the goods asked for, the goods selected
        // before, then the old position. If the last of 5 rows at index 4 was removed, 4 rows
        // remain and index 3 is selected. These returns leave the lambda alone, so the update is
        // still closed.
        if (towId >= 0 && ListaTowarow->Znajdz(towId, -1)) return;
        if (staryId >= 0 && ListaTowarow->Znajdz(staryId, -1)) return;
        ListaTowarow->UstawIndeks(staryIndeks < 0 ? 0 : std::min(staryIndeks, n - 1));
      },
      [&] { q->EndUpdate(); });
  GrTowary->HideEditorNoMove();
}

AnsiString TFmTRVFormularzKontrahenta::SekcjaTowarow(int kolumna) {
  // Column numbers count the active sections, so they shift when a section is hidden or moved. The
  // goods handlers therefore compare names, and the empty name stands for a column that does not
  // exist.
  if (kolumna < 0 || kolumna >= HdTowary->GetActiveSectionCount()) return "";
  return HdTowary->GetActiveSections(kolumna)->GetName();
}

int TFmTRVFormularzKontrahenta::KolumnaTowarow(const AnsiString& sekcja) {
  for (int i = 0; i < HdTowary->GetActiveSectionCount(); ++i)
    if (HdTowary->GetActiveSections(i)->GetName() == sekcja) return i;
  return -1;
}

namespace {

// The discount rounded to whole percents in the modifier.
AnsiString TekstRabatu(Extended d, bool doWyswietlenia) {
  TTRVRabatKontrahenta m;
  // The rounding affects the text alone; the stored discount keeps its precision until the user
  // changes it.
  m.SetWartosc(TxfTools::Round(d, 2));
  return doWyswietlenia ? m.GetTekstZProcentem() : m.GetTekst();
}

}  // namespace

void TFmTRVFormularzKontrahenta::GrTowaryGetText(TMCustomGrid*, int ACol, int, AnsiString& Txt) {
  TekstTowaru(ACol, true, Txt);
}

void TFmTRVFormularzKontrahenta::GrTowaryGetEditText(TMCustomGrid*, int ACol, int, AnsiString& Txt) {
  TekstTowaru(ACol, false, Txt);
}

// The discount or fixed price of the current goods row: shown (with " %" and
// thousand groups) or as edited.
void TFmTRVFormularzKontrahenta::TekstTowaru(int ACol, bool doWyswietlenia, AnsiString& Txt) {
  TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary();
  const AnsiString sekcja = SekcjaTowarow(ACol);
  // Returning without touching Txt leaves the cell to the grid, as also happens for the goods name
  // and the reference price.
  if (!r || !ListaTowarow || sekcja.empty()) return;
  const int towId = ListaTowarow->GetId();
  Extended x = 0;
  if (sekcja == "RabatTow" && r->CzyRabatyAktywne()) {
    Txt = r->PodajRabat(towId, x) ? TekstRabatu(x, doWyswietlenia) : AnsiString();
  } else if (sekcja == "StalaCena" && r->CzyStaleCenyAktywne()) {
    // A row may have a discount but no fixed price, or the reverse; the missing one is shown as an
    // empty cell.
    if (!r->PodajStalaCene(towId, x))
      Txt.clear();
    else if (Uslugi().CenyBrutto(ListaTowarow))
      Txt = CenaBruttoNaTekst(Uslugi().Stawka(ListaTowarow), doWyswietlenia, x);
    else
      Txt = CenaNaTekst(doWyswietlenia, x);
  }
}

void TFmTRVFormularzKontrahenta::GrTowaryGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle,
                                                       bool& AllowEdit) {
  TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary();
  const AnsiString sekcja = SekcjaTowarow(ACol);
  if (sekcja.empty()) return;
  // Known columns start as read-only, and the two branches below open just the discount and the
  // fixed price, in edit mode and while that kind is switched on.
  EditStyle = mesStatic;
  AllowEdit = false;
  if (!r || !CzyEdycja()) return;
  if (sekcja == "RabatTow" && r->CzyRabatyAktywne()) {
    EditStyle = mesUpDown;
    AllowEdit = true;
  } else if (sekcja == "StalaCena" && r->CzyStaleCenyAktywne()) {
    EditStyle = mesEdit;
    AllowEdit = true;
  }
}

void TFmTRVFormularzKontrahenta::UsunTowarZCennika(int towId) {
  if (Application->MessageBox("Czy usunąć towar z listy wybranych towarów ?", "Wybrane towary",
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The price list is used without a test, so callers must have made sure it exists. After a No
  // nothing has been changed, and the old discount or price remains.
  GetKontrahent()->GetRabatyNaTowary()->UsunTowar(towId);
  // With no goods asked for, the selection falls to the row that takes the removed one's place.
  OdswiezTowary(-1);
}

void TFmTRVFormularzKontrahenta::GrTowaryAcceptText(TMCustomGrid* Sender, int ACol, int, const AnsiString& Value) {
  TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary();
  const AnsiString sekcja = SekcjaTowarow(ACol);
  if (!r || !ListaTowarow || sekcja.empty() || !CzyEdycja()) return;
  const int towId = ListaTowarow->GetId();
  const AnsiString tekst = Trim(Value);
  if (sekcja == "RabatTow" && r->CzyRabatyAktywne()) {
    TTRVRabatKontrahenta m;
    if (!tekst.empty()) m.SetTekst(tekst);
    // An empty text leaves the modifier at its initial value. Whatever is not above 0 is not
    // stored but leads to the question whether to remove the goods from the list.
    if (m.GetWartosc() > 0) {
      r->UstawRabat(towId, m.GetWartosc());
      Sender->InvalidateRowEx(Sender->GetSelRow());
    } else {
      UsunTowarZCennika(towId);
    }
  } else if (sekcja == "StalaCena" && r->CzyStaleCenyAktywne()) {
    // Unlike a discount, a fixed price leads to removal just when the text is empty; a text that
    // parses is stored without a test for being above zero.
    if (tekst.empty()) {
      UsunTowarZCennika(towId);
      return;
    }
    const Extended cena = Uslugi().CenyBrutto(ListaTowarow)
                              ? CenaNettoZTekstuBrutto(tekst, Uslugi().Stawka(ListaTowarow))
                              : CenaZTekstu(tekst);
    r->UstawStalaCene(towId, cena);
    Sender->InvalidateRowEx(Sender->GetSelRow());
  }
}

void TFmTRVFormularzKontrahenta::GrTowaryButtonClick(TMCustomGrid* Sender, int ACol, int, bool& Down) {
  TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary();
  if (!r || !ListaTowarow || !CzyEdycja() || SekcjaTowarow(ACol) != "RabatTow" || !r->CzyRabatyAktywne()) return;
  const int towId = ListaTowarow->GetId();
  Extended d = 0;
  const bool jest = r->PodajRabat(towId, d);
  // A step down needs an existing discount, while a step up may start from none, with d still 0,
  // and gives one percent.
  if (!jest && Down) return;
  TTRVRabatKontrahenta m;
  m.SetWartosc(TxfTools::Round(d, 2));
  if (!Down)
    m.SetWartosc(m.GetWartosc() + 0.01L);
  else if (m.GetWartosc() > 0)
    m.SetWartosc(m.GetWartosc() - 0.01L);
  m.SetWartosc(TxfTools::Round(m.GetWartosc(), 2));
  if (m.GetWartosc() > 0) {
    r->UstawRabat(towId, m.GetWartosc());
    Sender->InvalidateRowEx(Sender->GetSelRow());
  } else {
    // Stepping down from 0.01 reaches 0 and asks about removal. The stored discount has not been
    // touched yet, so No leaves it at one percent.
    UsunTowarZCennika(towId);
  }
}

void TFmTRVFormularzKontrahenta::GrTowaryNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                                     int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  // Taken before the default movement, because the direction of the jump below depends on the
  // column being left.
  const int poprzednia = Sender->GetSelCol();
  Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  Handled = true;
  const int r = KolumnaTowarow("RabatTow");
  const int s = KolumnaTowarow("StalaCena");
  if (r < 0 && s < 0) return;
  // With one of the two editable columns hidden, the selection stays in the other.
  if (r < 0 || s < 0) {
    ACol = r < 0 ? s : r;
    return;
  }
  // Columns between the two editable ones are jumped over. With the discount in 0 and the fixed
  // price in 2, moving right from 0 lands on 1 and goes on to 2, and moving left from 2 goes on to
  // 0. Outside that span the nearer one is taken: in the initial layout column 3 leads to the
  // fixed price in 1.
  if (ACol > std::min(r, s) && ACol < std::max(r, s))
    ACol = poprzednia == s ? r : s;
  else if (ACol != r && ACol != s)
    ACol = std::abs(ACol - r) <= std::abs(ACol - s) ? r : s;
}

void TFmTRVFormularzKontrahenta::DodajTowaryDoCennika() {
  TTRVUslugiCennika& u = Uslugi();
  TTRVRabatyTowarowKth* r = GetKontrahent()->GetRabatyNaTowary();
  if (!r || !u.ListaWyboru) return;
  // Created on first use and kept for later choices; ZwolnijRabaty frees it.
  if (!ListaWyboruTowarow) ListaWyboruTowarow = u.ListaWyboru(Wykazy);
  TVelSetOfIntegers pominiete;
  if (SklepSieci && u.TowaryZBlokadaCen) u.TowaryZBlokadaCen(Wykazy, &pominiete);
  // Goods already on the list are not offered again. With a producer filter on, the set holds that
  // producer's goods alone, which is enough because the choice is given the same filter.
  for (int i = 0; i < TowaryWybrane->GetCount(); ++i) pominiete.Add(TowaryWybrane->GetValues(i));
  TVelSetOfIntegers wybrane;
  bool ok = false;
  u.FiltryWyboru(ListaWyboruTowarow, FiltrProducenta, &pominiete);
  // The choice list outlives this call, whereas pominiete is a local variable. The filters are
  // therefore set again with null even if the choice fails, so no pointer to the dead set remains.
  Zawsze([&] { ok = ListaWyboruTowarow->WybierzWiele(&wybrane, false); },
         [&] { u.FiltryWyboru(ListaWyboruTowarow, FiltrProducenta, nullptr); });
  if (!ok || wybrane.GetCount() == 0) return;
  std::uint8_t rodzaj = 0;
  Extended wartosc = 0;
  if (!u.RabatLubStalaCena(rodzaj, wartosc, wybrane.GetCount(), r->CzyRabatyAktywne(), r->CzyStaleCenyAktywne()))
    return;
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  int pierwszy = -1;
  for (int i = 0; i < wybrane.GetCount(); ++i) {
    const int towId = wybrane.GetValues(i);
    if (pierwszy < 0) pierwszy = towId;
    // Kinds 1 to 4 give a fixed price taken from the goods' own price field of that level, and
    // kind 5 gives the chosen goods one common discount. For kind 2 the field is CenaHurt.
    if (rodzaj >= 1 && rodzaj <= 4) {
      Extended cena = 0;
      auto czytaj = [&] {
        // The lock lives as long as this lambda call, so the field is read under it and it is
        // released before WczytajTowar fills the buffer.
        TTRVBlokadaTowaru blokada(bufor, towId);
        if (blokada.Jest()) cena = CenaZPola(bufor->FieldByName(kPolaCen[rodzaj]));
        return blokada.Jest();
      };
      // Goods the buffer does not hold are read into it from the database;
      // goods no longer stored get no price.
      if (!czytaj()) {
        bufor->WczytajTowar(towId, 0);
        // Leaves out this one item; the goods after it are still added.
        if (!czytaj()) continue;
      }
      r->UstawStalaCene(towId, cena);
    } else if (rodzaj == 5) {
      r->UstawRabat(towId, wartosc);
    }
  }
  const int kolumna = KolumnaTowarow(rodzaj == 5 ? "RabatTow" : "StalaCena");
  if (kolumna >= 0) GrTowary->SetSelCol(kolumna);
  OdswiezTowary(pierwszy);
}

void TFmTRVFormularzKontrahenta::PoOdswiezeniuListyOdbiorcow(TDmTRVListaElementow* lista, bool) {
  if (Element->CzyNowy()) return;
  // Takes the contractor being edited off the list of customers, so its price list cannot be
  // copied onto itself. A new contractor has no row there yet.
  if (lista->Znajdz(Element->GetId(), -1)) lista->UsunWiersz();
}

void TFmTRVFormularzKontrahenta::PMIKopiujCennikClick(TObject*) {
  if (!ZakladkaRabatow() || !CzyEdycja()) return;
  TDmTRVKontrahent* k = GetKontrahent();
  int id = -1;
  {
    // The inner block frees the list of customers before the copying starts; the chosen id is all
    // that is carried over.
    TDataModulePtr<TDmTRVListaKontrahentow> odbiorcy = MakeDataModule<TDmTRVListaKontrahentow>(nullptr, false, Wykazy);
    odbiorcy->UstawRodzaj(2);
    odbiorcy->FiltrAktywni = 0;
    odbiorcy->FiltrAktywniDostepny = false;
    odbiorcy->OnPoOdswiezeniu = [this](TDmTRVListaElementow* l, bool p) { PoOdswiezeniuListyOdbiorcow(l, p); };
    if (!odbiorcy->Wybierz(nullptr, &id) || id < 0) return;
  }
  // Remembered because the copying may add producers to the filter box; the user's choice is set
  // again afterwards.
  const int indeks = CbTowProd->GetItemIndex();
  TMCustomDataSet* qp = ListaProducentow ? ListaProducentow->Query : nullptr;
  TMCustomDataSet* qt = ListaTowarow ? ListaTowarow->Query : nullptr;
  if (qp) qp->BeginUpdate();
  if (qt) qt->BeginUpdate();
  Zawsze(
      [&] {
        {
          TDataModulePtr<TDmTRVKontrahent> inny = MakeDataModule<TDmTRVKontrahent>(nullptr, Wykazy);
          inny->Wczytaj(id);
          // Both of the other price lists are read before either of this one
          // is replaced, so a failed read changes nothing here.
          TTRVRabatyProducentowKth* zrodloOdb = inny->GetRabatyProducentowOdbiorcy();
          TTRVRabatyTowarowKth* zrodloTowary = inny->GetRabatyNaTowary();
          TTRVRabatyProducentowKth* odb = k->GetRabatyProducentowOdbiorcy();
          TTRVRabatyTowarowKth* towary = k->GetRabatyNaTowary();
          // A part missing on either side is skipped, leaving this contractor's own discounts of
          // that kind unchanged.
          if (odb && zrodloOdb) odb->KopiujZ(zrodloOdb);
          if (towary && zrodloTowary) towary->KopiujZ(zrodloTowary);
        }
        if (ListaProducentow) {
          if (TTRVRabatyProducentowKth* odb = k->GetRabatyProducentowOdbiorcy())
            DodajProducentowZRabatem(odb, RabatyNaTowaryAktywne() && ListaTowarow);
          ListaProducentow->Query->First();
        }
        CbTowProd->SetItemIndex(indeks);
        OdswiezTowary(-1);
      },
      [&] {
        // The updates are closed in the reverse order of opening, also when reading or copying
        // failed.
        if (qt) qt->EndUpdate();
        if (qp) qp->EndUpdate();
      });
  GrProducenci->Invalidate();
  UstawStan();
}

void TFmTRVFormularzKontrahenta::PMIWyczyscCennikClick(TObject*) {
  if (!ZakladkaRabatow() || !CzyEdycja()) return;
  if (Application->MessageBox("Czy na pewno wyczyścić cały indywidualny cennik odbiorcy ?", "Czyszczenie cennika",
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  TDmTRVKontrahent* k = GetKontrahent();
  if (TTRVRabatyProducentowKth* odb = k->GetRabatyProducentowOdbiorcy()) odb->Wyczysc();
  if (TTRVRabatyTowarowKth* towary = k->GetRabatyNaTowary()) towary->Wyczysc();
  // The editor is dropped before the redraw, so a discount still being typed is not written into
  // the cleared list.
  GrProducenci->DiscardEditor();
  GrProducenci->Invalidate();
  GrTowary->DiscardEditor();
  OdswiezTowary(-1);
  UstawStan();
}

// ---------------------------------------------------------------- commands

void TFmTRVFormularzKontrahenta::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TDmTRVKontrahent* k = GetKontrahent();
  const bool rabaty = ZakladkaRabatow();
  const bool towary = RabatyNaTowaryAktywne();
  const bool ed = CzyEdycja();
  const bool wSiatce = GetAktywnaKontrolka() == GrTowary;
  TTRVRabatyProducentowKth* odb = k->GetRabatyProducentowOdbiorcy();
  UstawPrzyciskPaska(pasek, "CenaRef", rabaty && towary, rabaty && towary);
  // The first condition includes edit mode and enables the button, the second shows it. Outside
  // edit mode the command thus stays visible but disabled.
  UstawPrzyciskPaska(pasek, "DodajTowary", rabaty && wSiatce && towary && ed, rabaty && wSiatce && towary);
  UstawPrzyciskPaska(pasek, "UsunTowar",
                     rabaty && wSiatce && towary && ed && ListaTowarow && ListaTowarow->GetIlosc() > 0,
                     rabaty && wSiatce && towary);
  if (TMStatusButton* b = pasek->FindButton("Cennik")) {
    // The menu works on both the producer discounts and the goods list, so one of them being
    // switched on is enough to show the button.
    const bool widoczny = rabaty && ((odb && odb->CzyWlaczone()) || towary);
    b->SetVisible(widoczny);
    b->SetEnabled(widoczny && ed);
  }
  UstawPrzyciskPaska(pasek, "NumeryRej", true, true);
  TTabSheet* strona = PgCtrl->GetActivePage();
  if (TMStatusButton* b = pasek->FindButton("CbEdit")) b->SetEnabled(strona == TsAdresy || strona == TsDaneLog);
  if (TMStatusButton* b = pasek->FindButton("CbDel")) b->SetEnabled(strona == TsAdresy);
  if (TMStatusButton* b = pasek->FindButton("Kasuj")) b->SetEnabled(strona != TsAdresy);
  // The pictures depend on the focused control, so they are brought up to date together with the
  // buttons.
  UstawGlify(pasek);
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

bool TFmTRVFormularzKontrahenta::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                 bool dozwolony) {
  bool wynik = false;
  // Tab and key commands go first, and for a name known there wynik is the final answer. The
  // commands below test their conditions again instead of relying on the state of the button.
  if (PrzyciskZakladki(przycisk, dozwolonyPodczasEdycji, dozwolony, wynik)) return wynik;
  TDmTRVKontrahent* k = GetKontrahent();
  const bool rabaty = ZakladkaRabatow();
  const bool towary = RabatyNaTowaryAktywne();
  const bool dodawanie = dozwolony && rabaty && GetAktywnaKontrolka() == GrTowary && CzyEdycja() && towary;
  if (przycisk->HasName("CenaRef")) {
    if (!dozwolony || !rabaty || !towary) return false;
    NastepnyPoziomCen();
    return true;
  }
  if (przycisk->HasName("DodajTowary")) {
    if (!dodawanie) return false;
    DodajTowaryDoCennika();
    return true;
  }
  if (przycisk->HasName("UsunTowar")) {
    // An empty list has no current goods to remove, so its id is not asked for.
    if (!dodawanie || !ListaTowarow || ListaTowarow->GetIlosc() <= 0) return false;
    UsunTowarZCennika(ListaTowarow->GetId());
    return true;
  }
  if (przycisk->HasName("Cennik")) {
    TTRVRabatyProducentowKth* odb = k->GetRabatyProducentowOdbiorcy();
    if (!dozwolony || !rabaty || !CzyEdycja() || !((odb && odb->CzyWlaczone()) || towary)) return false;
    przycisk->DoPopupMenu(PopMenCennik);
    return true;
  }
  if (przycisk->HasName("NumeryRej")) {
    if (!dozwolony) return false;
    // Open outside edit mode too; the second argument tells the editor whether changes are
    // allowed.
    EdytujNumeryRejestracyjne(k, CzyEdycja());
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzKontrahenta::ZapiszUstawieniaDod(TVelListOfIntegers* parametry) {
  parametry->Clear();
  // The position in the list is the format: WczytajUstawieniaDod reads the width from index 0, so
  // further values belong after it.
  parametry->Add(PanRabProd->GetWidth());
}

void TFmTRVFormularzKontrahenta::WczytajUstawieniaDod(TVelListOfIntegers* parametry) {
  // Without saved settings the panel keeps the width given by ZbudujRabaty.
  if (parametry->GetCount() < 1) return;
  const int m = SplitRabaty->GetMinSize();
  const int v = parametry->GetValues(0);
  // A page not shown yet has no width of its own: the page control's then.
  const int strona = TsRabaty->GetWidth() > 0 ? TsRabaty->GetWidth() : PgCtrl->GetClientWidth();
  // Leaves at least the minimum for the goods side. With a minimum of 150 and a page of 700 the
  // limit is 550, so a saved 600 becomes 550 and a saved 100 becomes 150. On a page of 200 the
  // limit would be 50, and the outer max raises it to 150.
  const int max = std::max(m, strona - m);
  PanRabProd->SetWidth(v < m ? m : v > max ? max : v);
}
