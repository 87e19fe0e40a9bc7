/*
 * Edits one shop device of whatever kind: its name, number, warehouse, driver, parameters,
 * VAT-rate order and allocated assortments. The device's kind decides the title, the driver
 * category and the pages shown. The values live in TDmTRVKasa; DaneDoKontrolki copies them to the
 * controls and KontrolkaDoDanych copies edits back, if the user has the right. Allocations are
 * kept in the device and mirrored in the set of marks the tree works on. Rates are downloaded from
 * a printer in a direct session, while tests and special operations of the other kinds are stored
 * as orders for the communication window.
 */
#include "devices/Ftrvfmka.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "devices/Dtrvkasa.h"
#include "devices/Utrvopka.h"
#include "devices/Utrvurz.h"
#include "framework/Utrvform.h"
#include "framework/Utrvvat.h"
#include "framework/Utrvwder.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvdras.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Mcleanup.h"
#include "qx7tools/Mexcept.h"
#include "stock/Dtrvlimg.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int PrawoEdycji = PrawoEdycjiUrzadzen;
constexpr int PrawoPrzydzialow = PrawoPrzydzialowUrzadzen;
constexpr int UstawienieUlamkowychStawek = 52;
constexpr int UstawienieTylkoSprawdzarki = 363;
constexpr const char* SterownikVentro = "DF_VENTRO_7";

const TTRVPrzyciskPaska PrzyciskiPrzedZakladkami[] = {
    {"Ins", "Zazn. wszystkie", ShortCut(VK_INSERT, {}), true},
    {"Del", "Odzn. wszystkie", ShortCut(VK_DELETE, {}), true},
    {"SciagnijStawki", "Ściągnij stawki z urządzenia", ShortCut(VK_F7, {ssCtrl}), false},
};
const TTRVPrzyciskPaska Przyciski[] = {
    {"TabAsortymenty", "TabAsortymenty", ShortCut(VK_F5, {}), false},
    {"TabParametry", "TabParametry", ShortCut(VK_F6, {}), false},
    {"TabStawki", "TabStawki", ShortCut(VK_F7, {}), false},
    {"TestPolaczenia", "TestPolaczenia", ShortCut('1', {ssCtrl}), false},
};

// The drivers of a device kind's category.
int KategoriaFormularza(int rodzaj) {
  switch (rodzaj) {
    case 2: return 2;
    case 3: return 5;
    case 4: return 6;
    case 5: return 10;
    case 6: return 11;
    default: return 1;
  }
}

}  // namespace

TFmTRVFormularzKasy::TFmTRVFormularzKasy(TComponent* owner, TDmTRVKasa* kasa) : TFmTRVFormularzElementu(owner, kasa) {
  SetName("FmTRVFormularzKasy");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(TBorderIcons{biSystemMenu, biMaximize});
  SetClientWidth(622);
  SetClientHeight(420 + StatBar->GetHeight());
  GetConstraints()->SetMinWidth(630);
  GetConstraints()->SetMinHeight(480);
  // The category is fixed once for the form's life. The driver list and the later lookups must use
  // the same one, since they share positions.
  KategoriaSterownika = KategoriaFormularza(kasa->GetRodzaj());

  TMStatusButtons* lista = StatBar->GetButtons();
  lista->BeginUpdate();
  const std::pair<const char*, const char*> ukryte[] = {
      {"PrevCtrl", "Poprz. pole"}, {"NextCtrl", "Nast. pole"}, {"Enter", "Zatw. pole"}, {"CtrlEnter", "Zatw. pole"}};
  for (const auto& [nazwa, tekst] : ukryte)
    if (TMStatusButton* b = lista->Find(nazwa)) b->SetText(tekst);
  if (TMStatusButton* b = lista->Find("OK")) b->SetText("Zapisz");
  if (TMStatusButton* b = lista->Find("Zastosuj")) b->SetText("Zastosuj");
  if (TMStatusButton* b = lista->Find("Anuluj")) b->SetText("Wyjście");
  // The bar is built in this order: marking and rate download, page switching, direct page keys
  // with the connection test, then the driver's seven operations.
  DodajPrzyciskiPaska(lista, PrzyciskiPrzedZakladkami);
  DodajPrzyciskiZakladek(lista);
  DodajPrzyciskiPaska(lista, Przyciski);
  for (int i = 1; i <= 7; ++i) {
    const std::string nazwa = "Akcja" + std::to_string(i);
    // '1' + i gives "Akcja1" the key Ctrl+2 and "Akcja7" Ctrl+8, because Ctrl+1 belongs to the
    // connection test. The captions on the operation panels are counted the same way.
    DodajPrzyciskPaska(lista, nazwa.c_str(), nazwa.c_str(), ShortCut(static_cast<WORD>('1' + i), {ssCtrl}), false);
  }
  lista->EndUpdate();

  // ---- fields
  auto pole = [this](const char* nazwa, int x, int y, int w) {
    TEdit* e = NowePoleOkna(this, this, nazwa, x, y, w);
    e->OnChange = [this](TObject* s) { EdChange(s); };
    return e;
  };
  constexpr int xPola = 240;
  const int wPola = GetClientWidth() - xPola - 8;
  LblNazwa = NowaEtykietaPola(this, this, "LblNazwa", "Nazwa:", 48, 8);
  EdNazwa = pole("EdNazwa", xPola, 8, wPola);
  LblNumer = NowaEtykietaPola(this, this, "LblNumer", "Numer:", 48, 36);
  EdNumer = pole("EdNumer", xPola, 36, 80);
  LblMagazyn = NowaEtykietaPola(this, this, "LblMagazyn", "Magazyn dla dokumentów::", 48, 64);
  CbMagazyn = NowaListaOkna(this, this, "CbMagazyn", xPola, 64, wPola);
  LblTyp = NowaEtykietaPola(this, this, "LblTyp", "Typ urządzenia (sterownik):", 48, 92);
  CbTyp = NowaListaOkna(this, this, "CbTyp", xPola, 92, wPola);
  CbTyp->SetDropDownCount(16);
  LblStanowisko = NowaEtykietaPola(this, this, "LblStanowisko", "Komunikacja ze stanowiska:", 48, 120);
  EdStanowisko = pole("EdStanowisko", xPola, 120, 200);
  LblDodOpis = NowaEtykietaPola(this, this, "LblDodOpis", "Dodatkowy opis sterownika:", 48, 148);
  MemDodOpis = new TMemo(this);
  MemDodOpis->SetName("MemDodOpis");
  MemDodOpis->SetParent(this);
  MemDodOpis->SetBounds(xPola, 148, wPola, 44);
  MemDodOpis->SetReadOnly(true);
  MemDodOpis->SetColor(clInfoBk);
  MemDodOpis->SetScrollBars(ssVertical);
  MemDodOpis->SetTabStop(false);
  for (TControl* c : std::initializer_list<TControl*>{EdNazwa, CbMagazyn, CbTyp, MemDodOpis})
    c->SetAnchors(TAnchors{akLeft, akTop, akRight});

  // ---- pages
  PgCtrl = new TPageControl(this);
  PgCtrl->SetName("PgCtrl");
  PgCtrl->SetParent(this);
  PgCtrl->SetBounds(8, 200, GetClientWidth() - 16, GetClientHeight() - 200 - StatBar->GetHeight() - 6);
  PgCtrl->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
  TsAsortymenty = NowaZakladka(this, PgCtrl, "TsAsortymenty", "Asortymenty");
  TsParametry = NowaZakladka(this, PgCtrl, "TsParametry", "Parametry");
  TsStawki = NowaZakladka(this, PgCtrl, "TsStawki", "Kolejność stawek");
  TsInne = NowaZakladka(this, PgCtrl, "TsInne", "Inne ustawienia");
  PgCtrl->SetActivePage(TsAsortymenty);
  const TRect obszar = PgCtrl->GetDisplayRect();
  // The minimum sizes keep the controls laid out below from getting zero or negative sizes when
  // the page area is still very small.
  const int w = std::max(300, obszar.Width());
  const int h = std::max(160, obszar.Height());
  // The hidden pages get the shown page's place, so bottom anchors on them hold.
  for (TTabSheet* t : {TsParametry, TsStawki, TsInne}) t->SetBoundsRect(TsAsortymenty->GetBoundsRect());

  // Assortments: the tree's panel over the two counters.
  PanAsortymenty = new TPanel(this);
  PanAsortymenty->SetName("PanAsortymenty");
  PanAsortymenty->SetParent(TsAsortymenty);
  PanAsortymenty->SetBevelOuter(bvNone);
  PanAsortymenty->SetCaption("");
  PanAsortymenty->SetBounds(0, 0, w, h - 32);
  PanAsortymenty->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
  // The counters stick to the bottom edge, so the assortment panel above them takes all the growth
  // when the window is enlarged.
  auto licznik = [this](const char* nazwa, int x, int y) {
    TMEditor* e = NowyLicznik(this, TsAsortymenty, nazwa, x, y, 70, 23);
    e->SetAnchors(TAnchors{akLeft, akBottom});
    return e;
  };
  LblRazemKodow = NowaEtykietaPola(this, TsAsortymenty, "LblRazemKodow", "Razem kodów przydzielonych (z usługami):", 8, h - 28);
  LblRazemKodow->SetAnchors(TAnchors{akLeft, akBottom});
  MEdRazemKodow = licznik("MEdRazemKodow", LblRazemKodow->GetLeft() + LblRazemKodow->GetWidth() + 6, h - 28);
  LblRazemWazonych = NowaEtykietaPola(this, TsAsortymenty, "LblRazemWazonych", ", w tym kodów ważonych:", MEdRazemKodow->GetLeft() + MEdRazemKodow->GetWidth() + 4, h - 28);
  LblRazemWazonych->SetAnchors(TAnchors{akLeft, akBottom});
  MEdRazemWazonych = licznik("MEdRazemWazonych", LblRazemWazonych->GetLeft() + LblRazemWazonych->GetWidth() + 6, h - 28);
  // The counters hold no number of their own: the text is computed when it is asked for, so
  // invalidating them is enough to refresh them.
  MEdRazemKodow->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { MEdRazemKodowGetText(s, c, r, t); };
  MEdRazemWazonych->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) {
    MEdRazemWazonychGetText(s, c, r, t);
  };

  auto sekcja = [](TMHeader* naglowek, const char* nazwa, const char* tytul, int szerokosc, TMAlignment wyrownanie) {
    return DodajSekcje(naglowek, nazwa, tytul, szerokosc, wyrownanie, false);
  };

  // Driver parameters.
  HdParametry = NowyNaglowek(this, TsParametry, "HdParametry", alTop);
  sekcja(HdParametry, "ParNazwa", "Parametr", 300, maLeftTop);
  sekcja(HdParametry, "ParWartosc", "Wartość", 50, maLeftTop);
  GrParametry = NowaSiatka<TMCfgGrid>(this, TsParametry, "GrParametry", alClient);
  GrParametry->SetHeader(HdParametry);
  GrParametry->OnAfterEdit = [this](TObject* s) { ZmianaKontrolki(s); };

  // VAT-rate order.
  LblSciagnijStawki = NowaEtykietaPola(this, TsStawki, "LblSciagnijStawki", "Ściągnij stawki z urządzenia:", 8, 8);
  SbSciagnijStawki = new TSpeedButton(this);
  SbSciagnijStawki->SetName("SbSciagnijStawki");
  SbSciagnijStawki->SetParent(TsStawki);
  SbSciagnijStawki->SetCaption("Ctrl+F7");
  SbSciagnijStawki->GetFont()->SetStyle({fsBold});
  SbSciagnijStawki->SetBounds(290, 8, 80, 23);
  SbSciagnijStawki->OnClick = [this](TObject* s) { SbSciagnijStawkiClick(s); };
  LblDodawacSymbol =
      NowaEtykietaPola(this, TsStawki, "LblDodawacSymbol", "Dodawać symbol stawki do nazwy towaru:", 8, 38);
  CbDodawacSymbol = NowaListaOkna(this, TsStawki, "CbDodawacSymbol", 290, 38, 80);
  CbDodawacSymbol->GetItems()->Add("nie");
  CbDodawacSymbol->GetItems()->Add("tak");
  LblUwaga1 = NowaEtykietaPola(this, TsStawki, "LblUwaga1", "Uwaga: włączenie tej opcji wydłuża wysyłane na drukarkę", 8, 66);
  LblUwaga2 = NowaEtykietaPola(this, TsStawki, "LblUwaga2", "nazwy skrócone towarów o 1 znak.", 8, 84);
  HdStawki = NowyNaglowek(this, TsStawki, "HdStawki", alNone);
  HdStawki->SetBounds(8, 112, 200, 22);
  sekcja(HdStawki, "Pozycja", "Pozycja", 80, maLeftTop);
  sekcja(HdStawki, "Wartosc", "Wartość", 50, maRightBottom);
  GrStawki = new TMTextGrid(this);
  GrStawki->SetName("GrStawki");
  GrStawki->SetParent(TsStawki);
  GrStawki->SetBounds(8, 134, 200, h - 142);
  GrStawki->SetAnchors(TAnchors{akLeft, akTop, akBottom});
  GrStawki->SetHeader(HdStawki);
  GrStawki->SetTabStop(true);
  GrStawki->SetStyle(mgsRowSelect);
  GrStawki->SetMode(mgmPreferEdit);
  GrStawki->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrStawkiGetText(s, c, r, t); };
  GrStawki->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrStawkiGetEditText(s, c, r, t); };
  // This and the next handlers let the grid ask the device for its content; the grid itself stores
  // no rates.
  GrStawki->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrStawkiGetEditStyle(s, c, r, es, a);
  };
  GrStawki->OnGetDropList = [this](TMCustomGrid* s, int c, int r, TStrings* l, int& n) {
    GrStawkiGetDropList(s, c, r, l, n);
  };
  GrStawki->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    GrStawkiAcceptText(s, c, r, v, i);
  };
  GrStawki->OnGetAlignment = [this](TMCustomGrid* s, int c, int r, TMAlignment& a) {
    GrStawkiGetAlignment(s, c, r, a);
  };
  GrStawki->OnSelectCell = [this](TObject* s) { GrStawkiSelectCell(s); };
  GrStawki->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                  bool& hd) { GrStawkiNavigation(s, n, c, r, l, t, e, hd); };

  // Other settings: the connection test and the driver's special operations.
  auto panel = [this](const char* nazwa, const char* napis, int y, const char* klawisz, TSpeedButton*& przycisk) {
    auto* p = new TPanel(this);
    p->SetName(nazwa);
    p->SetParent(TsInne);
    p->SetBounds(8, y, 360, 28);
    p->SetCaption(napis);
    p->SetAlignment(taLeftJustify);
    przycisk = new TSpeedButton(this);
    // Skipping three characters drops "Pan" from the panel's name: "PanAkcja1" gives "SbAkcja1".
    // Names passed here must therefore begin with a prefix of three letters.
    przycisk->SetName(std::string("Sb") + (nazwa + 3));
    przycisk->SetParent(p);
    przycisk->SetCaption(klawisz);
    przycisk->GetFont()->SetStyle({fsBold});
    przycisk->SetBounds(276, 2, 80, 24);
    return p;
  };
  PanTestPolaczenia = panel("PanTestPolaczenia", "Test połączenia", 8, "Ctrl+1", SbTestPolaczenia);
  SbTestPolaczenia->OnClick = [this](TObject* s) { SbTestPolaczeniaClick(s); };
  // All seven panels are made at once and stay hidden; DaneDoKontrolki for TsInne later shows as
  // many as the driver has operations. Index i is 0-based, the names run from 1 and the keys from
  // Ctrl+2.
  for (int i = 0; i < 7; ++i) {
    const std::string nazwa = "PanAkcja" + std::to_string(i + 1);
    const std::string klawisz = "Ctrl+" + std::to_string(i + 2);
    PanAkcja[i] = panel(nazwa.c_str(), "", 44 + 32 * i, klawisz.c_str(), SbAkcja[i]);
    PanAkcja[i]->SetVisible(false);
    SbAkcja[i]->OnClick = [this, i](TObject*) {
      // The operation gets the index captured for this button, so the buttons need no other way to
      // tell themselves apart.
      SbAkcja[i]->SetTag(0);
      WykonajOperacjeSpecjalna(i);
    };
  }

  // ---- data
  StawkiVat = new TTRVStawkiVat();
  StawkiVat->Wczytaj(Wykazy->Baza);
  Wykazy->OdswiezBuforTowarow(true);

  ListaAsortymentow = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, Wykazy, true);
  ListaAsortymentow->LiczTowary = true;
  ListaAsortymentow->BezPodasortymentow = true;
  ListaAsortymentow->UstawSortowanie("Nazwa");
  ListaAsortymentow->UstawRosnaco(true);
  // The tree opens on the first level.
  ListaAsortymentow->Rozwiniete.Add(-1);
  ListaAsortymentow->Odswiez();
  {
    // Allocations to assortments that the list does not hold are dropped from the device before
    // the tree is built. With 3, 8 and 12 allocated and 8 gone, 3 and 12 remain. Otherwise the
    // device would keep ids that the tree cannot show or unmark.
    TVelSetOfIntegers istniejace(200);
    ListaAsortymentow->GetIdy(&istniejace);
    std::vector<int>& p = kasa->Przydzialy;
    p.erase(std::remove_if(p.begin(), p.end(), [&](int id) { return !istniejace.Contains(id); }), p.end());
  }

  Drzewko = new TFmTRVDrzewkoAsortymentow(nullptr, nullptr, nullptr, PanAsortymenty, ListaAsortymentow);
  // The tree works on the form's own set of marks through this pointer; after a change the second
  // callback copies the set back to the device.
  Drzewko->OnPobierzZaznaczone = [this](TFmTRVDrzewkoAsortymentow*, TVelSetOfCoords*& z) { z = PodajPrzydzialy(); };
  Drzewko->OnZmianaZaznaczenia = [this](TFmTRVDrzewkoAsortymentow*) { PoZmianiePrzydzialow(); };
  Drzewko->GrAsortymenty->SetReadOnly(!CzyPrawoPrzydzialow());

  ListaMagazynow = CreateDataModule<TDmTRVListaMagazynow>(nullptr, Wykazy, true);
  ListaMagazynow->UstawSortowanie("Nazwa");
  ListaMagazynow->UstawRosnaco(true);
  ListaMagazynow->Odswiez();
  // The combo box is filled in the order of the list, so an item's index is also the row's index
  // in ListaMagazynow. Sorting or refreshing that list later without refilling the box would make
  // it pick other warehouses.
  for (int i = 0; i < ListaMagazynow->GetIlosc(); ++i) {
    ListaMagazynow->UstawIndeks(i);
    AnsiString opis;
    ListaMagazynow->GetOpisPelny(opis);
    CbMagazyn->GetItems()->Add(opis);
  }

  // Item 0 stands for no driver, which shifts the drivers by one: driver i of the category is item
  // i + 1. Reading and writing the choice both count on this.
  CbTyp->GetItems()->Add("<nie wybrany>");
  TList* sterowniki = Wykazy->ListaSterownikow;
  for (int i = 0; i < IleSterownikow(sterowniki, KategoriaSterownika); ++i)
    CbTyp->GetItems()->Add(PodajSterownik(sterowniki, KategoriaSterownika, i)->Nazwa);

  GrParametry->SetConfig(kasa->CfgWlasne);

  const int rodzaj = kasa->GetRodzaj();
  PgCtrl->SetActivePage(TsAsortymenty);
  // A customer counter, kind 5, has no assortments, and only a fiscal printer, kind 3, has a rate
  // order. TsInne needs a communication handler and a kind other than the printer, so it is never
  // shown together with TsStawki.
  TsAsortymenty->SetTabVisible(rodzaj != 5);
  TsStawki->SetTabVisible(rodzaj == 3);
  TsInne->SetTabVisible(ZdarzenieKomunikacji() && CzyRodzajSerKas());
  // Without this a customer counter would open on a page whose tab is hidden.
  if (!TsAsortymenty->GetTabVisible()) PgCtrl->SetActivePage(TsParametry);
  Drzewko->OdbudujDrzewko();
  SetActiveControl(EdNazwa);
}

TFmTRVFormularzKasy::~TFmTRVFormularzKasy() {
  FreeDataModule(ListaMagazynow);
  delete StawkiVat;
  // The tree goes before ListaAsortymentow, the list it was built on.
  delete Drzewko;
  FreeDataModule(ListaAsortymentow);
}

TDmTRVKasa* TFmTRVFormularzKasy::GetKasa() { return static_cast<TDmTRVKasa*>(Element); }

bool TFmTRVFormularzKasy::Prawo(int prawo) {
  const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
  // No rights loaded counts as having none.
  return prawa && prawa->Contains(prawo);
}

bool TFmTRVFormularzKasy::CzyPrawoEdycji() { return Prawo(PrawoEdycji); }
bool TFmTRVFormularzKasy::CzyPrawoPrzydzialow() { return Prawo(PrawoPrzydzialow); }
// Either right makes the form editable; the single controls then check the one that concerns them.
bool TFmTRVFormularzKasy::CzyEdycja() { return CzyPrawoPrzydzialow() || CzyPrawoEdycji(); }

TTRVSterownik* TFmTRVFormularzKasy::Sterownik() { return GetKasa()->GetSterownik(true); }
bool TFmTRVFormularzKasy::CzyDrukarka() { return GetKasa()->GetRodzaj() == 3; }
// The kinds served by stored orders: 1, 2, 4, 5 and 6. The printer, kind 3, is left out because
// the form talks to it directly.
bool TFmTRVFormularzKasy::CzyRodzajSerKas() {
  const int r = GetKasa()->GetRodzaj();
  return r == 1 || r == 2 || r == 4 || r == 5 || r == 6;
}
bool TFmTRVFormularzKasy::ZdarzenieKomunikacji() { return static_cast<bool>(Wykazy->OnOknoStatusuKomunikacji); }

bool TFmTRVFormularzKasy::FokusWDrzewku() {
  // Drzewko is null until the constructor has built the tree, so it is tested before its grid is
  // touched.
  return Drzewko && GetAktywnaKontrolka() == static_cast<TWinControl*>(Drzewko->GrAsortymenty);
}

// ---------------------------------------------------------------- slots

bool TFmTRVFormularzKasy::CzyPorzucicZmiany() {
  // "No" is the default button, so a hasty Enter does not discard the changes.
  return Application->MessageBox("Czy na pewno wyjść bez zapisu ?", "W oknie dokonywano zmian",
                                 MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void TFmTRVFormularzKasy::PrzedZapisem() {
  TDmTRVKasa* k = GetKasa();
  // A device without a warehouse is refused with an error, while one without a driver may be saved
  // once the user confirms. Answering no ends the save with a silent Abort.
  if (k->GetMagId() < 0) throw ETRVWDError(2845, "");
  if (Trim(k->GetTyp()).empty() &&
      Application->MessageBox("Nie wybrano sterownika (typu) urządzenia\r\nCzy na pewno zapisać ?", "Uwaga",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) != IDYES)
    Abort();
}

void TFmTRVFormularzKasy::GetIkony(int& ikona1, int& ikona2) {
  ikona1 = IkonaRodzajuUrzadzenia(GetKasa()->GetRodzaj());
  // The second icon marks a device that is not active; -1 stands for no icon.
  ikona2 = GetKasa()->GetAktywny() ? -1 : 0;
}

void TFmTRVFormularzKasy::UstawTytul() {
  TDmTRVKasa* k = GetKasa();
  struct TTytuly {
    const char* nowy;
    const char* aktywny;
    const char* usuniety;
  };
  static const TTytuly tytuly[] = {
      {"Nowa kasa fiskalna", "Kasa fiskalna", "Usunięta kasa fiskalna"},
      {"Nowa waga metkująca", "Waga metkująca", "Usunięta waga metkująca"},
      {"Nowa drukarka fiskalna", "Drukarka fiskalna", "Usunięta drukarka fiskalna"},
      {"Nowa sprawdzarka cen", "Sprawdzarka cen", "Usunięta sprawdzarka cen"},
      {"Nowy licznik klientów", "Licznik klientów", "Usunięty licznik klientów"},
      {"Nowe elektroniczne etykiety", "Elektroniczne etykiety", "Usunięte elektroniczne etykiety"},
  };
  const int rodzaj = k->GetRodzaj();
  // The rows follow the kinds 1 to 6, so kind 3 takes row 2, the printer. A kind outside 2..6
  // falls back to row 0, the till.
  const TTytuly& t = tytuly[rodzaj >= 2 && rodzaj <= 6 ? rodzaj - 1 : 0];
  if (k->CzyNowy()) {
    SetCaption(t.nowy);
    return;
  }
  // The id in brackets is added only for a stored device, as in "Waga metkująca [12]".
  SetCaption(AnsiString(k->GetAktywny() ? t.aktywny : t.usuniety) + " [" + std::to_string(k->GetId()) + "]");
}

void TFmTRVFormularzKasy::WczytajUstawieniaDod(TVelListOfIntegers*) {
  TDmTRVKasa* k = GetKasa();
  // The defaults below are for a new device only; a stored one keeps its warehouse and number.
  if (!k->CzyNowy()) {
    SetActiveControl(EdNazwa);
    return;
  }
  // A warehouse already set and present in the list is kept. Otherwise the first one by name is
  // taken, or -1 when there is none, which PrzedZapisem later refuses.
  if (!ListaMagazynow->Znajdz(k->GetMagId(), -1)) {
    if (ListaMagazynow->GetIlosc() > 0) {
      ListaMagazynow->UstawIndeks(0);
      k->UstawMagId(ListaMagazynow->GetId());
    } else {
      k->UstawMagId(-1);
    }
  }
  auto q = std::make_unique<TKMQuery>();
  Wykazy->Baza->PowiazQuery(q.get());
  // Printers are numbered apart from all other kinds. The new number is the highest one plus one:
  // after 7 comes 8, and the first device gets 1.
  q->GetSQL()->SetText(AnsiString("select max(Numer) as MaxNumer from Kasa\r\nwhere Rodzaj ") +
                       (CzyDrukarka() ? "= " : "<> ") + "3");
  q->Open();
  k->UstawNumer(q->GetIsEmpty() ? 1 : q->FieldByName("MaxNumer")->GetAsInteger() + 1);
}

bool TFmTRVFormularzKasy::CzyKontrolkaZmieniona(TWinControl* kontrolka) {
  TDmTRVKasa* k = GetKasa();
  if (kontrolka == EdNumer) {
    const int n = k->GetNumer();
    // The comparison builds the text just as DaneDoKontrolki shows it, with an empty field for
    // numbers of 0 or less. If the two differed, an untouched field would count as changed.
    return EdNumer->GetText() != (n > 0 ? std::to_string(n) : std::string());
  }
  if (kontrolka == EdNazwa) return EdNazwa->GetText() != k->GetNazwa();
  if (kontrolka == EdStanowisko) return EdStanowisko->GetText() != k->GetStanowisko();
  return TFmTRVFormularzElementu::CzyKontrolkaZmieniona(kontrolka);
}

void TFmTRVFormularzKasy::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrParametry) {
    // In both grids Enter only ends the cell's editing and does not move the focus to the next
    // control.
    GrParametry->HideEditorNoMove();
    przejdzDalej = false;
    return;
  }
  if (kontrolka == GrStawki) {
    GrStawki->HideEditorGoForward();
    przejdzDalej = false;
    return;
  }
  TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVFormularzKasy::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVKasa* k = GetKasa();
  const bool edycja = CzyPrawoEdycji();
  if (kontrolka == EdNumer) {
    EdNumer->SetText(k->GetNumer() > 0 ? std::to_string(k->GetNumer()) : std::string());
    EdNumer->SetEnabled(edycja);
  } else if (kontrolka == CbTyp) {
    int pozycja = -1;
    const AnsiString kod = Trim(k->GetTyp());
    // The search also gives the driver's position within the category. A stored code that finds no
    // driver is shown as item 0, but stays in the device.
    TTRVSterownik* s = kod.empty() ? nullptr : ZnajdzSterownik(Wykazy->ListaSterownikow, KategoriaSterownika, kod, &pozycja);
    if (!s) {
      CbTyp->SetItemIndex(0);
      MemDodOpis->GetLines()->Clear();
    } else {
      CbTyp->SetItemIndex(pozycja + 1);
      MemDodOpis->SetText(OpisSterownika(s));
    }
    // Remembered so that KontrolkaDoDanych can tell a choice made by the user from the one merely
    // shown.
    PokazanyTyp = CbTyp->GetItemIndex();
    CbTyp->SetEnabled(edycja);
  } else if (kontrolka == EdNazwa) {
    EdNazwa->SetText(k->GetNazwa());
    EdNazwa->SetEnabled(edycja);
  } else if (kontrolka == EdStanowisko) {
    EdStanowisko->SetText(k->GetStanowisko());
    EdStanowisko->SetEnabled(edycja);
  } else if (kontrolka == CbMagazyn) {
    // A warehouse missing from the list shows as no selection.
    CbMagazyn->SetItemIndex(ListaMagazynow->Znajdz(k->GetMagId(), -1) ? ListaMagazynow->GetIndeks() : -1);
    CbMagazyn->SetEnabled(edycja);
  } else if (kontrolka == CbDodawacSymbol) {
    CbDodawacSymbol->SetItemIndex(k->GetDodawacSymbolStawki() ? 1 : 0);
    CbDodawacSymbol->SetEnabled(edycja && CzyDrukarka());
  } else if (kontrolka == GrParametry) {
    GrParametry->SetReadOnly(!edycja);
  } else if (kontrolka == GrStawki) {
    GrStawki->SetReadOnly(!edycja);
    TTRVSterownik* s = CzyDrukarka() ? Sterownik() : nullptr;
    // The rows are as many as the driver has rates, held within 0..30; without a driver, or for a
    // device that is not a printer, the grid has none.
    const int n = s ? std::clamp(s->LiczbaStawek, 0, 30) : 0;
    for (int i = 0; i < n; ++i)
      if (k->CzyPozycjaKolejnosciStawek(i)) StawkiVat->Dodaj(k->GetStawkeKolejnosci(i));
    // The editor holds the text of before: closed without taking it.
    GrStawki->CancelEditor();
    GrStawki->SetRows(n);
    GrStawki->Invalidate();
    SbSciagnijStawki->SetEnabled(edycja && CzyDrukarka());
  } else if (kontrolka == TsInne) {
    if (CzyRodzajSerKas()) {
      TTRVSterownik* s = Sterownik();
      SbTestPolaczenia->SetEnabled(s != nullptr);
      // A driver with three operations shows panels 0 to 2 under its own names; the rest are
      // hidden and their captions emptied. Without a driver all seven are hidden and the test is
      // disabled.
      const int ile = s ? IleOkienSterownika(s) : 0;
      for (int i = 0; i < 7; ++i) {
        PanAkcja[i]->SetVisible(ile > i);
        PanAkcja[i]->SetCaption(ile > i ? NazwaOknaSterownika(s, i) : AnsiString());
      }
    }
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzKasy::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVKasa* k = GetKasa();
  // Without the edit right nothing typed reaches the device; the inherited handling below still
  // runs.
  if (CzyPrawoEdycji()) {
    if (kontrolka == EdNumer) {
      // Text that is not a number becomes -1, which the field then shows as empty.
      k->UstawNumer(StrToIntDef(Trim(EdNumer->GetText()), -1));
    } else if (kontrolka == CbTyp) {
      const int i = CbTyp->GetItemIndex();
      // An untouched choice keeps a stored code that finds no driver.
      if (i == PokazanyTyp) return TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
      // Item 0 leaves the code empty, which removes the driver. Item 3 is driver 2 of the
      // category.
      AnsiString kod;
      if (i > 0)
        if (TTRVSterownik* s = PodajSterownik(Wykazy->ListaSterownikow, KategoriaSterownika, i - 1)) kod = s->NazwaKodowa;
      if (kod != k->GetTyp()) {
        try {
          k->UstawTyp(kod);
        } catch (...) {
          // The rate grid and the operations depend on the driver, so they are redrawn even when
          // setting it fails; the error then goes on.
          DaneDoKontrolki(GrStawki);
          DaneDoKontrolki(TsInne);
          throw;
        }
        if (!WTrakcieZatwierdzania) {
          DaneDoKontrolki(GrStawki);
          DaneDoKontrolki(TsInne);
        }
        // The parameter grid is given the device's configuration again, since a new driver brings
        // other parameters.
        GrParametry->SetConfig(k->CfgWlasne);
      }
    } else if (kontrolka == EdNazwa) {
      k->UstawNazwe(EdNazwa->GetText());
    } else if (kontrolka == EdStanowisko) {
      k->UstawStanowisko(Trim(EdStanowisko->GetText()));
    } else if (kontrolka == CbMagazyn) {
      const int i = CbMagazyn->GetItemIndex();
      // With nothing selected the device keeps the warehouse it had.
      if (i >= 0 && i < ListaMagazynow->GetIlosc()) {
        ListaMagazynow->UstawIndeks(i);
        k->UstawMagId(ListaMagazynow->GetId());
      }
    } else if (kontrolka == CbDodawacSymbol) {
      if (CzyDrukarka()) k->UstawDodawacSymbolStawki(CbDodawacSymbol->GetItemIndex() == 1);
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzKasy::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // The driver's parameters change only with right 1, as the grid does.
  const bool ventro =
      CzyPrawoEdycji() && PgCtrl->GetActivePage() == TsParametry && GetKasa()->GetTyp() == SterownikVentro;
  // "Ins" and "Del" have two uses: marking assortments while the tree has the focus, and switching
  // parameters of one driver on their page. Each use asks for its own right.
  const bool wlacz = (CzyPrawoPrzydzialow() && FokusWDrzewku()) || ventro;
  for (const char* nazwa : {"Ins", "Del"})
    if (TMStatusButton* b = pasek->FindButton(nazwa)) b->SetEnabled(wlacz);
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

bool TFmTRVFormularzKasy::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // The buttons for rates, test and operations act only from their own page, so their keys do
  // nothing elsewhere.
  auto aktywna = [this](TTabSheet* t) { return t->GetTabVisible() && PgCtrl->GetActivePage() == t; };
  if (przycisk->HasName("PrevTab") || przycisk->HasName("NextTab")) {
    if (!dozwolonyPodczasEdycji) return false;
    // The last argument makes the search skip pages whose tabs are hidden.
    PgCtrl->SetActivePage(PgCtrl->FindNextPage(PgCtrl->GetActivePage(), przycisk->HasName("NextTab"), true));
    UstawStan();
    return true;
  }
  if (przycisk->HasName("PrevTabInaczej") || przycisk->HasName("NextTabInaczej")) {
    if (!dozwolonyPodczasEdycji) return false;
    // The alternative keys are passed on to the ordinary page buttons, so there is one way of
    // switching.
    if (TMStatusButton* b = StatBar->FindButton(przycisk->HasName("NextTabInaczej") ? "NextTab" : "PrevTab"))
      return PrzyciskStatusu(b, dozwolonyPodczasEdycji, dozwolony);
    return true;
  }
  if (przycisk->HasName("TabParametry") || przycisk->HasName("TabAsortymenty")) {
    TTabSheet* t = przycisk->HasName("TabParametry") ? TsParametry : TsAsortymenty;
    if (!dozwolonyPodczasEdycji || !PgCtrl->GetVisible() || !t->GetTabVisible()) return false;
    PgCtrl->SetActivePage(t);
    if (t == TsParametry) AktywujKontrolke(GrParametry);
    UstawStan();
    return true;
  }
  if (przycisk->HasName("TabStawki")) {
    if (!dozwolonyPodczasEdycji || !PgCtrl->GetVisible()) return false;
    // F7 opens whichever of the two pages this kind of device has; the constructor never shows
    // both.
    if (TsStawki->GetTabVisible()) {
      PgCtrl->SetActivePage(TsStawki);
      AktywujKontrolke(GrStawki);
    } else if (TsInne->GetTabVisible()) {
      PgCtrl->SetActivePage(TsInne);
    } else {
      return false;
    }
    UstawStan();
    return true;
  }
  if (przycisk->HasName("Ins") || przycisk->HasName("Del")) {
    const bool ins = przycisk->HasName("Ins");
    if (PgCtrl->GetActivePage() == TsParametry && GetKasa()->GetTyp() == SterownikVentro) {
      if (!dozwolony || !CzyPrawoEdycji()) return false;
      TMConfig* cfg = GetKasa()->CfgWlasne;
      // Only the parameters at odd indexes are set: of six, those at 1, 3 and 5. Those that
      // CzyParametrObcy reports are left alone.
      for (int i = 1; i < cfg->GetParams()->GetCount(); i += 2)
        if (!GetKasa()->CzyParametrObcy(cfg->GetParams()->GetParams(i)))
          cfg->GetParams()->GetParams(i)->SetAsString(ins ? "1" : "0");
      GrParametry->Invalidate();
      UstawStan();
      return true;
    }
    if (dozwolony && CzyPrawoPrzydzialow() && FokusWDrzewku()) {
      std::vector<int> idy;
      // "Ins" collects the ids of all assortments in the list; "Del" leaves the list empty, which
      // removes all allocations.
      if (ins) {
        TVelSetOfIntegers wszystkie(200);
        ListaAsortymentow->GetIdy(&wszystkie);
        for (int i = 0; i < wszystkie.GetCount(); ++i) idy.push_back(wszystkie.GetValues(i));
      }
      UstawPrzydzialy(idy);
      // The marks were replaced outside the tree, so it has to be rebuilt, and the counters asked
      // for anew.
      Drzewko->OdbudujDrzewko();
      OdswiezLiczniki();
      UstawStan();
      return ins;
    }
    return false;
  }
  if (przycisk->HasName("SciagnijStawki")) {
    if (!aktywna(TsStawki) || !dozwolony || !CzyPrawoEdycji() || !CzyDrukarka()) return false;
    // The key goes through the button, so the keyboard and the mouse run the same handler.
    KliknijPrzycisk(SbSciagnijStawki);
    return true;
  }
  if (przycisk->HasName("TestPolaczenia")) {
    if (!aktywna(TsInne)) return false;
    KliknijPrzycisk(SbTestPolaczenia);
    return true;
  }
  for (int i = 0; i < 7; ++i)
    if (przycisk->HasName("Akcja" + std::to_string(i + 1))) {
      if (!aktywna(TsInne)) return false;
      KliknijPrzycisk(SbAkcja[i]);
      return true;
    }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzKasy::EdChange(TObject*) {
  // Changes the form makes itself while filling the controls do not count as the user's edits.
  if (!WTrakcieZmiany) UstawStan();
}

// ---------------------------------------------------------------- assortments

void TFmTRVFormularzKasy::UstawPrzydzialy(const std::vector<int>& idy) {
  // The allocations are kept in three places that must change together: the device's list, a copy
  // of it for noticing later changes, and the set of marks the tree reads. An assortment is marked
  // as the pair (-1, id).
  GetKasa()->Przydzialy = idy;
  ZaznaczoneZKasy = idy;
  Zaznaczone.Clear();
  for (int id : idy) Zaznaczone.Add(-1, id);
}

TVelSetOfCoords* TFmTRVFormularzKasy::PodajPrzydzialy() {
  // Saved and reloaded, or changed by the form: the tree marks the device's list again.
  if (GetKasa()->Przydzialy != ZaznaczoneZKasy) UstawPrzydzialy(GetKasa()->Przydzialy);
  return &Zaznaczone;
}

void TFmTRVFormularzKasy::PoZmianiePrzydzialow() {
  std::vector<int> idy;
  for (int i = 0; i < Zaznaczone.GetCount(); ++i) {
    int x = 0, y = 0;
    Zaznaczone.GetValues(i, x, y);
    // Only pairs with -1 in front stand for whole assortments, so others are not taken over as
    // allocations.
    if (x == -1) idy.push_back(y);
  }
  GetKasa()->Przydzialy = idy;
  // The copy is brought up to date as well; otherwise PodajPrzydzialy would take the user's own
  // change for a foreign one and build the marks again.
  ZaznaczoneZKasy = idy;
  OdswiezLiczniki();
  UstawStan();
}

void TFmTRVFormularzKasy::OdswiezLiczniki() {
  MEdRazemKodow->Invalidate();
  MEdRazemWazonych->Invalidate();
}

// Walks the assortment list and adds up the columns of the allocated rows. For all codes four
// columns are added, so 10 main, 2 additional, 1 package and 3 service codes give 16; for weighed
// codes it is one column. Without allocations the sum is 0.
int TFmTRVFormularzKasy::SumaKodow(bool wazone) {
  const std::vector<int>& p = GetKasa()->Przydzialy;
  TKMQuery* q = ListaAsortymentow->Query;
  int suma = 0;
  // The walk moves the cursor of the query the tree's list uses, so scroll updates are held back
  // meanwhile. They must be released on an error too, hence the catch below.
  q->BeginScrollUpdate();
  try {
    TMField* id = q->FieldByName("AsId");
    for (q->First(); !q->GetEof(); q->Next()) {
      if (std::find(p.begin(), p.end(), id->GetAsInteger()) == p.end()) continue;
      if (wazone) {
        suma += q->FieldByName("IleWazonych")->GetAsInteger();
      } else {
        for (const char* pole : {"IleGlownych", "IleDodatkowych", "IleOpakowan", "IleUslug"})
          suma += q->FieldByName(pole)->GetAsInteger();
      }
    }
  } catch (...) {
    q->EndScrollUpdate();
    throw;
  }
  q->EndScrollUpdate();
  return suma;
}

AnsiString TFmTRVFormularzKasy::TekstSumyKodow(bool wazone) {
  try {
    return std::to_string(SumaKodow(wazone));
  } catch (...) {
    // The sum is asked for as a cell's text; an error there leaves the counter empty instead of
    // reaching the user.
    return AnsiString();
  }
}

void TFmTRVFormularzKasy::MEdRazemKodowGetText(TMCustomGrid*, int, int, AnsiString& Txt) {
  Txt = TekstSumyKodow(false);
}

void TFmTRVFormularzKasy::MEdRazemWazonychGetText(TMCustomGrid*, int, int, AnsiString& Txt) {
  Txt = TekstSumyKodow(true);
}

// ---------------------------------------------------------------- VAT-rate grid

void TFmTRVFormularzKasy::GrStawkiGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  if (ACol == 0) {
    // The positions are lettered from "A": row 0 is "A" and row 3 is "D".
    Txt = AnsiString(1, static_cast<char>(65 + ARow));
  } else if (GetKasa()->CzyPozycjaKolejnosciStawek(ARow)) {
    Txt = StawkaVatNaTekst(GetKasa()->GetStawkeKolejnosci(ARow), true);
  } else {
    Txt = "<brak>";
  }
}

void TFmTRVFormularzKasy::GrStawkiGetEditText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  if (ACol == 0)
    Txt = AnsiString(1, static_cast<char>(65 + ARow));
  else
    Txt = GetKasa()->CzyPozycjaKolejnosciStawek(ARow) ? StawkaVatNaTekst(GetKasa()->GetStawkeKolejnosci(ARow), false)
                                                       : AnsiString();
}

void TFmTRVFormularzKasy::GrStawkiGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle, bool& AllowEdit) {
  // Only the rate column can be edited, from a drop list; the letters are fixed.
  EditStyle = ACol == 1 ? mesDrop : mesStatic;
  AllowEdit = ACol == 1;
}

void TFmTRVFormularzKasy::GrStawkiGetDropList(TMCustomGrid*, int ACol, int, TStrings* Strings, int&) {
  if (ACol != 1) return;
  // The first entry clears the position; the known rates follow in the order of StawkiVat.
  Strings->Add("<brak>");
  for (int i = 0; i < StawkiVat->GetIlosc(); ++i) Strings->Add(StawkaVatNaTekst(StawkiVat->GetStawka(i), false));
}

void TFmTRVFormularzKasy::GrStawkiAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString Value, int) {
  if (ACol != 1 || !CzyPrawoEdycji()) return;
  TDmTRVKasa* k = GetKasa();
  StawkaVat stawka = 0;
  bool jest = true;
  try {
    // Setting 52 tells the conversion whether fractional rates are accepted.
    stawka = StawkaVatZTekstu(Value, Wykazy->GetParam(UstawienieUlamkowychStawek, true)->GetAsInteger() != 0);
  } catch (const ETRVWDError&) {
    // Text that is not a valid rate switches the position off instead of raising an error.
    // "<brak>" therefore needs no test of its own, but a mistyped rate clears the position as
    // well.
    jest = false;
  }
  if (jest) {
    // The position is switched on before its rate is set; GrStawkiGetText shows a rate only for
    // positions that are on.
    k->UstawPozycjeKolejnosciStawek(ARow, true);
    k->UstawStawkeKolejnosci(ARow, stawka);
  } else {
    k->UstawPozycjeKolejnosciStawek(ARow, false);
  }
  GrStawki->InvalidateRowEx(ARow);
  UstawStan();
}

void TFmTRVFormularzKasy::GrStawkiGetAlignment(TMCustomGrid*, int ACol, int ARow, TMAlignment& Al) {
  if (ACol == 1 && !GetKasa()->CzyPozycjaKolejnosciStawek(ARow)) Al = maCenter;
}

void TFmTRVFormularzKasy::GrStawkiSelectCell(TObject*) { UstawStan(); }

void TFmTRVFormularzKasy::GrStawkiNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                             int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  // The default movement is worked out first and then corrected, so the cursor never rests on the
  // column of letters.
  if (ACol == 0) ACol = 1;
  Handled = true;
}

// ---------------------------------------------------------------- transmissions

bool TFmTRVFormularzKasy::ZatwierdzIZapisane(bool zatwierdz) {
  // With zatwierdz the values still being typed are first written to the device; otherwise the
  // check below would miss them.
  if (zatwierdz) {
    ZatwierdzBiezacaKontrolke();
    ZatwierdzKontrolki();
  }
  // A transmission may start only when nothing waits to be saved. The form does not save by
  // itself: it tells the user to press "Zastosuj" and answers false, so the caller has to stop.
  if (!Element->CzyDoZapisu()) return true;
  Application->MessageBox(AnsiString("Przed uruchomieniem transmisji należy zapisać ") +
                              (Element->CzyNowy() ? "dane nowego urządzenia" : "dokonane zmiany") +
                              ".\r\nMożna to zrobić nie wychodząc z okna, za pomocą przycisku \"Zastosuj\"",
                          "Najpierw zapisz", MB_OK | MB_ICONINFORMATION);
  return false;
}

void TFmTRVFormularzKasy::SbSciagnijStawkiClick(TObject*) {
  SbSciagnijStawki->SetTag(0);
  if (!CzyPrawoEdycji() || !CzyDrukarka()) return;
  // Right, kind, unsaved data and station are all checked before the session opens, so a refusal
  // leaves the printer untouched.
  if (!ZatwierdzIZapisane(true)) return;
  TDmTRVKasa* k = GetKasa();
  SprawdzStanowiskoUrzadzenia(Wykazy, k->GetStanowisko(), true);
  TTRVSterownik* s = k->GetSterownik(false);
  GrStawki->HideEditorNoMove();
  // Opened outside the try block: when opening fails, the error goes straight on and no close is
  // attempted.
  OtworzSesjeDrukarkiFiskalnej(s, k);
  try {
    SciagnijStawkiZDrukarki(s, k);
  } catch (...) {
    // A close that fails too is added to the download's error.
    CleanUpAndRethrow([&] {
      // The grid is redrawn even after a failed download, since some rates may already have been
      // changed.
      DaneDoKontrolki(GrStawki);
      ZamknijSesjeDrukarkiFiskalnej(s, k);
    });
  }
  ZamknijSesjeDrukarkiFiskalnej(s, k);
  // The downloaded rates are in the device by now; this shows them and adds them to the drop
  // list's rates.
  DaneDoKontrolki(GrStawki);
  UstawStan();
}

void TFmTRVFormularzKasy::SprawdzStanowiskoTestu(TTRVSterownik* s) {
  TMCfgParam* p = Wykazy->GetParam(UstawienieTylkoSprawdzarki, false);
  // The station is checked only when setting 363 is present and not 0. Even then customer
  // counters, kind 5, are exempt, and so are kinds 4 and 6 when the driver has property 601. A
  // scale, kind 2, is checked.
  if (!p || p->GetAsInteger() == 0) return;
  const int rodzaj = GetKasa()->GetRodzaj();
  if (rodzaj == 5) return;
  if ((rodzaj == 4 || rodzaj == 6) && CzyWlasciwosc601(s)) return;
  SprawdzStanowiskoUrzadzenia(Wykazy, GetKasa()->GetStanowisko(), true);
}

void TFmTRVFormularzKasy::ZapiszZlecenie(std::uint8_t typ, const AnsiString& tekst, int numer,
                                         const AnsiString& tytul) {
  // An order can name many devices; here the set holds this one alone. Its id must be a stored
  // one, which is why unsaved data is turned down beforehand.
  TVelSetOfIntegers urzadzenia(1);
  urzadzenia.Add(GetKasa()->GetId());
  auto zlecenia = std::make_unique<TStringList>();
  UtworzZleceniaSerKas(Wykazy, typ, &urzadzenia, tekst, numer, nullptr, zlecenia.get());
  Wykazy->ZapamietajZlecenia(&urzadzenia, zlecenia.get(), tytul);
  // Called without a test here, so callers must first make sure through ZdarzenieKomunikacji that
  // a handler is set. The orders are stored before the window opens.
  Wykazy->OnOknoStatusuKomunikacji(Wykazy, 1, nullptr);
}

void TFmTRVFormularzKasy::SbTestPolaczeniaClick(TObject*) {
  SbTestPolaczenia->SetTag(0);
  if (!CzyRodzajSerKas()) return;
  const bool prawo = CzyPrawoEdycji();
  // Pending changes stop the test only for users with the edit right; others go straight to the
  // driver check.
  if (prawo && !ZatwierdzIZapisane(true)) return;
  TTRVSterownik* s = Sterownik();
  if (!s || !CzySterownikTestujePolaczenie(s)) {
    Application->MessageBox("Nie wybrano sterownika lub brak obsługi testu połączenia", "Operacja niemożliwa",
                            MB_OK | MB_ICONWARNING);
    return;
  }
  SprawdzStanowiskoTestu(s);
  if (!ZdarzenieKomunikacji()) return;
  // The test is an order of type 0 without text or number; special operations use type 7.
  ZapiszZlecenie(0, "", 0, "TEST POŁĄCZENIA");
}

void TFmTRVFormularzKasy::WykonajOperacjeSpecjalna(int nr) {
  if (!CzyRodzajSerKas()) return;
  TTRVSterownik* s = Sterownik();
  // The index counts from 0 and must lie below the driver's number of operations, since a changed
  // driver may have fewer.
  if (!s || nr < 0 || nr >= IleOkienSterownika(s)) return;
  AnsiString tekst;
  int liczba = 0;
  bool dalej = false;
  {
    auto okno = std::make_unique<TTRVOknoUrzadzeniaSerKas>(GetKasa(), s);
    // The driver's own window fills in the text and number of the order and tells whether to go
    // on. It also learns whether the user may edit.
    dalej = PokazOknoSterownika(s, okno.get(), nr, tekst, liczba, CzyPrawoEdycji());
  }
  // Refreshed even when the user backs out, because the driver's window was given the device and
  // may have changed it.
  UstawStan();
  if (!dalej || !ZdarzenieKomunikacji()) return;
  // Checked after the window closes, so that changes made in it must be saved before the order
  // goes out.
  if (CzyPrawoEdycji() && !ZatwierdzIZapisane(true)) return;
  SprawdzStanowiskoTestu(s);
  // The text from the driver's window serves twice, as the order's content and as the end of its
  // title.
  ZapiszZlecenie(7, tekst, liczba, "OPERACJA SPECJALNA: " + tekst);
}
