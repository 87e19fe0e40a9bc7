/*
 * Builds the goods list window around a goods list: the filter panels above the grid, an optional
 * assortment tree at its left, titles, colours, printing and the settings kept in the registry.
 * The constructor creates the controls and then lets UstawDrzewko build or remove the tree, which
 * is repeated on each refresh. A choice in the tree does not filter at once: it is stored as
 * pending with its time, and a timer that runs while the tree has the focus, or the loss of that
 * focus, copies it into the goods list and refreshes. The goods list holds the filter state that
 * the controls, the tree and the settings share, so it must be set before Odswiez is called.
 */
#include "goods/windows/Ftrvwytw.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "framework/Ftrvprgr.h"
#include "framework/Ftrvwykb.h"
#include "framework/Utrvkolt.h"
#include "contractors/Dtrvkont.h"
#include "contractors/Dtrvliko.h"
#include "documents/Ftrvlidk.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvpnlt.h"
#include "framework/Utrvvat.h"
#include "goods/Utrvprtw.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Dtrvliar.h"
#include "goods/catalogue/Ftrvdras.h"
#include "goods/catalogue/Ftrvwyad.h"
#include "goods/classification/Dtrvpara.h"
#include "goods/windows/Dtrvlitw.h"
#include "goods/windows/Utrvkltw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvbuft.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Registry.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Splitter.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <algorithm>
#include <vector>

namespace {

// Indexed by StatusFiltru, 0 to 10, and written to the registry as text, so the order must follow
// the codes and a changed word no longer matches stored settings. The reader lowercases the stored
// text and strips Polish letters before comparing, so the words here must be lowercase and plain.
const char* const SlowaStatusow[] = {"aktywne",        "stan_dodatni",    "stan_zerowy",    "stan_ujemny",
                                     "zmiany_cen_det", "zmiany_cen_hurt", "zmiany_cen_noc", "w_promocji_zak",
                                     "w_promocji_sp",  "usuniete",        "wszystkie"};
// Registry value names indexed by the goods type, in the order of the bits in TypyTowarow and
// TypyDostepne.
const char* const WartosciTypow[] = {"FiltrTowary", "FiltrOpakowania", "FiltrUslugi", "FiltrPrePaidy"};
// Registry value names of the six kinds within type 0. The order must match both rodzaje arrays,
// in CzytajUstawienia and in ZapiszUstawieniaDod, which are walked with the same index.
const char* const WartosciRodzajow[] = {"FiltrTowaryZwykle",  "FiltrTowaryPrasa",   "FiltrTowaryPaliwa",
                                        "FiltrTowaryKartony", "FiltrTowaryWiniety", "FiltrTowaryZestawy"};

}  // namespace

TTRVDrukEtykietyZWykazuTowarow DrukujEtykieteZWykazuTowarow;

// The window's own key (from its settings name, whatever key it was given).
static AnsiString KluczWykazuTowarow(TFmTRVWykazTowarow* okno) {
  // GetNazweWykazu is virtual, so a derived window keeps its settings apart: the shop comparison
  // window gets a key ending in its own name, "TowaryNaGrupachSklepow".
  AnsiString nazwa;
  okno->GetNazweWykazu(nazwa);
  return "\\" + TFmTRVWDBase::KluczUstawien("Wykazy\\" + nazwa);
}

// ZbudujFiltry has to run before the supplier section and UstawDrzewko, which use the controls it
// creates. Virtual calls made from here reach this class's versions, not those of a derived
// window; overrides such as CzyFiltrAsortymentuStaly take effect when Odswiez calls UstawDrzewko
// again.
TFmTRVWykazTowarow::TFmTRVWykazTowarow(TComponent* owner, std::uint8_t tryb, TDmTRVListaTowarow* lista)
    : TFmTRVWykazZwykly(owner, lista, tryb) {
  SetName("FmTRVWykazTowarow");
  SetWidth(1000);
  SetHeight(400);
  GetConstraints()->SetMinWidth(800);
  GetConstraints()->SetMinHeight(400);
  // Only the name, the short name and the code at first.
  for (const TTRVKolumnaTowarow& k : KolumnyOknaTowarow()) DodajKolumneWykazu(Header, k.Naglowek);
  ZbudujFiltry();
  {
    TMStatusButtons* przyciski = StatBar->GetButtons();
    przyciski->BeginUpdate();
    TMStatusButton* porownanie = przyciski->Add();
    porownanie->SetName("Porownanie");
    porownanie->SetText("Porównaj sklepy");
    porownanie->SetShortCut(ShortCut(VK_F11, {ssCtrl}));
    // Added hidden; nothing in this constructor shows it.
    porownanie->SetVisible(false);
    przyciski->EndUpdate();
  }
  DodajPrzyciski();

  StawkiVat = new TTRVStawkiVat();
  CbDostawca->GetItems()->Clear();
  // A negative id means the list has no supplier to filter by: the panel is hidden and the variant
  // is 0. Otherwise the variant tells which set of choices the combo box holds: 1 has two entries,
  // 2 and 3 have three, and the first entry is in each case the goods of all suppliers.
  const int dostawca = lista->GetDostawceFiltru();
  if (dostawca < 0) {
    PanDostawca->SetVisible(false);
    WariantFiltruDostawcy = 0;
  } else {
    PanDostawca->SetVisible(true);
    PokazNazweKontrahenta(StDostawca, GetWykazy(), dostawca);
    int nr = 0, ilosc = 0;
    std::vector<const char*> pozycje;
    if (GetWykazy()->CzySklepSieci(nr, ilosc, false)) {
      WariantFiltruDostawcy = 2;
      pozycje = {"Towary wszystkich dostawców", "Co wolno zamówić u dostawcy:", "Tylko towary dostawcy:"};
    } else if (GetWykazy()->CzyCentralaSieci(ilosc, false)) {
      WariantFiltruDostawcy = 3;
      pozycje = {"Towary wszystkich dostawców", "Towary dostawcy sklepów:", "Towary dostawcy centrali:"};
    } else {
      WariantFiltruDostawcy = 1;
      pozycje = {"Towary wszystkich dostawców", "Tylko towary dostawcy:"};
    }
    for (const char* p : pozycje) CbDostawca->GetItems()->Add(p);
  }
  UstawDrzewko();
}

// The timer is stopped first because its handler works on the tree and the goods list. The tree
// goes before ListaDrzewka, the list it was built on.
TFmTRVWykazTowarow::~TFmTRVWykazTowarow() {
  TmZmianaAs->SetEnabled(false);
  delete Producent;
  Producent = nullptr;
  delete StawkiVat;
  StawkiVat = nullptr;
  FreeDataModule(ListaArtykulowOkna);
  ListaArtykulowOkna = nullptr;
  FreeDataModule(ListaProducentow);
  ListaProducentow = nullptr;
  FreeDataModule(ListaWyboruAsortymentu);
  ListaWyboruAsortymentu = nullptr;
  delete Drzewko;
  Drzewko = nullptr;
  FreeDataModule(ListaDrzewka);
  ListaDrzewka = nullptr;
}

// The filter panels above the grid, the tree's host and the splitter.
void TFmTRVWykazTowarow::ZbudujFiltry() {
  // Positions are computed from the client width at this moment and the anchors then carry them
  // through resizing. For a client width of 1000, prawa is 948, and the two buttons of a row start
  // at 949 and 971, each 21 wide.
  const int szerokosc = GetClientWidth();
  auto na = [this](TWinControl* rodzic) { return TTRVKontrolkiFiltrow(this, rodzic); };
  auto pole = [&na](TWinControl* rodzic, const char* nazwa, int x, int y, int w) {
    TEdit* e = na(rodzic).PoleOpisu(nazwa, x, y, w);
    e->SetColor(clBtnFace);
    return e;
  };
  // Makes a full-width strip docked to the top. The tops passed below continue one another, so the
  // strips start in the right order: PanFiltry is 53 high, then 53 + 26 = 79, 105 and 131.
  auto panel = [this](const char* nazwa, int gora, int wysokosc) {
    auto* p = new TPanel(this);
    p->SetName(nazwa);
    p->SetParent(this);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetBounds(0, gora, GetClientWidth(), wysokosc);
    p->SetAlign(alTop);
    return p;
  };
  const TAnchors lewoGora{akLeft, akTop}, lewoGoraPrawo{akLeft, akTop, akRight}, goraPrawo{akTop, akRight};
  // The fields reach to prawa; their buttons lie right of it.
  const int prawa = szerokosc - 52;

  PanFiltry->SetVisible(true);
  PanFiltry->SetHeight(53);
  LblFiltrTpTKlawisz = na(PanFiltry).Etykieta("LblFiltrTpTKlawisz", "F10", 4, 6);
  LblFiltrTpT = na(PanFiltry).Etykieta("LblFiltrTpT", "Typy towarów:", 32, 6);
  EdFiltrTpT = pole(PanFiltry, "EdFiltrTpT", 120, 3, 156);
  SbFiltrTpT = na(PanFiltry).Przycisk("SbFiltrTpT", "...", "Wybór typów towaru", 277, 3, 21, 21);
  LblCentralneKlawisz = na(PanFiltry).Etykieta("LblCentralneKlawisz", "Alt+C", 302, 6);
  CbCentralne = na(PanFiltry).Pole("CbCentralne", "Centralne", 338, 4, 84, 19, true);
  LblStawkaKlawisz = na(PanFiltry).Etykieta("LblStawkaKlawisz", "Alt+V", 428, 6);
  LblStawka = na(PanFiltry).Etykieta("LblStawka", "Stawka:", 464, 6);
  CbStawka = na(PanFiltry).ListaStala("CbStawka", 514, 3, 86);
  LblUkrycNaKasachKlawisz = na(PanFiltry).Etykieta("LblUkrycNaKasachKlawisz", "Alt+P", 608, 6);
  LblUkrycNaKasach = na(PanFiltry).Etykieta("LblUkrycNaKasach", "w Ventro 7:", 644, 6);
  CbUkrycNaKasach = na(PanFiltry).ListaStala("CbUkrycNaKasach", 714, 3, 94);
  for (const char* p : {"Wszystkie", "Ukryte", "Widoczne"}) CbUkrycNaKasach->GetItems()->Add(p);

  LblFiltrStatusyKlawisz = na(PanFiltry).Etykieta("LblFiltrStatusyKlawisz", "F6", 4, 31);
  LblFiltrStatusy = na(PanFiltry).Etykieta("LblFiltrStatusy", "Status towaru:", 28, 31);
  CbFiltrStatusy = na(PanFiltry).ListaStala("CbFiltrStatusy", 120, 28, 176);
  // Eleven rows, as many as there are status words in SlowaStatusow.
  CbFiltrStatusy->SetDropDownCount(11);
  PanArtykul = new TPanel(this);
  PanArtykul->SetName("PanArtykul");
  PanArtykul->SetParent(PanFiltry);
  PanArtykul->SetCaption("");
  PanArtykul->SetBevelOuter(bvNone);
  // The panel starts at 300 inside PanFiltry, hence the "- 300" in the positions of its children.
  // With prawa 948 the field runs from 100 for 548 pixels and ends at 648, which is 948 in the
  // window, in line with the fields of the strips below.
  PanArtykul->SetBounds(300, 26, szerokosc - 300, 25);
  PanArtykul->SetAnchors(lewoGoraPrawo);
  LblFiltrArtykulKlawisz = na(PanArtykul).Etykieta("LblFiltrArtykulKlawisz", "Ctrl+F6", 4, 5);
  LblFiltrArtykul = na(PanArtykul).Etykieta("LblFiltrArtykul", "Artykuł:", 52, 5);
  EdFiltrArtykul = pole(PanArtykul, "EdFiltrArtykul", 100, 2, prawa - 300 - 100);
  EdFiltrArtykul->SetAnchors(lewoGoraPrawo);
  SbFiltrArtykul = na(PanArtykul).Przycisk("SbFiltrArtykul", "...", "Wybierz artykuł", prawa - 300 + 1, 2, 21, 21);
  SbFiltrBezArtykulu =
      na(PanArtykul).Przycisk("SbFiltrBezArtykulu", "X", "Nie filtruj po artykule", prawa - 300 + 23, 2, 21, 21);
  SbFiltrArtykul->SetAnchors(goraPrawo);
  SbFiltrBezArtykulu->SetAnchors(goraPrawo);

  PanGrupa = panel("PanGrupa", 53, 26);
  LblFiltrGrupaKlawisz = na(PanGrupa).Etykieta("LblFiltrGrupaKlawisz", "Ctrl+F5", 4, 5);
  LblFiltrGrupa = na(PanGrupa).Etykieta("LblFiltrGrupa", "Filtry kategorie / parametry:", 52, 5);
  EdFiltrGrupa = pole(PanGrupa, "EdFiltrGrupa", 214, 2, prawa - 214);
  EdFiltrGrupa->SetAnchors(lewoGoraPrawo);
  SbFiltrGrupa = na(PanGrupa).Przycisk("SbFiltrGrupa", "...", "Zmień ustawienia filtru po kategoriach i parametrach",
                                       prawa + 1, 2, 21, 21);
  SbFiltrBezGrupy = na(PanGrupa).Przycisk("SbFiltrBezGrupy", "X", "Bez filtrowania po kategoriach lub parametrach",
                                          prawa + 23, 2, 21, 21);
  SbFiltrGrupa->SetAnchors(goraPrawo);
  SbFiltrBezGrupy->SetAnchors(goraPrawo);

  PanProducent = panel("PanProducent", 79, 26);
  LblFiltrProducentKlawisz = na(PanProducent).Etykieta("LblFiltrProducentKlawisz", "Ctrl+F7", 4, 5);
  LblFiltrProducent = na(PanProducent).Etykieta("LblFiltrProducent", "Tylko towary producenta:", 52, 5);
  EdFiltrProducent = pole(PanProducent, "EdFiltrProducent", 214, 2, prawa - 214);
  EdFiltrProducent->SetAnchors(lewoGoraPrawo);
  SbFiltrProducent = na(PanProducent).Przycisk("SbFiltrProducent", "...", "", prawa + 1, 2, 21, 21);
  SbFiltrBezProducenta = na(PanProducent).Przycisk("SbFiltrBezProducenta", "X", "", prawa + 23, 2, 21, 21);
  SbFiltrProducent->SetAnchors(goraPrawo);
  SbFiltrBezProducenta->SetAnchors(goraPrawo);

  PanDostawca = panel("PanDostawca", 105, 26);
  LblDostawcaKlawisz = na(PanDostawca).Etykieta("LblDostawcaKlawisz", "Ctrl+F2", 4, 5);
  CbDostawca = na(PanDostawca).ListaStala("CbDostawca", 52, 2, 220);
  StDostawca = NowyPanelTekstu(this, PanDostawca, "StDostawca", 276, 2, prawa + 44 - 276);
  StDostawca->SetAnchors(lewoGoraPrawo);

  PanAsortyment = panel("PanAsortyment", 131, 26);
  LblFiltrAsortymentKlawisz = na(PanAsortyment).Etykieta("LblFiltrAsortymentKlawisz", "F5", 4, 5);
  LblFiltrAsortyment = na(PanAsortyment).Etykieta("LblFiltrAsortyment", "Asortyment:", 28, 5);
  EdFiltrAsortyment = pole(PanAsortyment, "EdFiltrAsortyment", 104, 2, 300);
  SbFiltrAsortyment =
      na(PanAsortyment).Przycisk("SbFiltrAsortyment", "...", "Pokaż drzewko asortymentów", 406, 2, 21, 21);
  LblBezPodasortymentowKlawisz = na(PanAsortyment).Etykieta("LblBezPodasortymentowKlawisz", "Shift+F5", 440, 5);
  CbBezPodasortymentow = na(PanAsortyment).Pole("CbBezPodasortymentow", "Bez podasortymentów", 492, 3, 150, 19, true);
  (void)lewoGora;

  PanAsortymenty = new TPanel(this);
  PanAsortymenty->SetName("PanAsortymenty");
  PanAsortymenty->SetParent(PanWszystko);
  PanAsortymenty->SetCaption("");
  PanAsortymenty->SetBevelOuter(bvNone);
  PanAsortymenty->SetBounds(0, 0, 220, PanWszystko->GetHeight());
  PanAsortymenty->SetAlign(alLeft);
  Splitter = new TSplitter(this);
  Splitter->SetName("Splitter");
  Splitter->SetAlign(alLeft);
  Splitter->SetParent(PanWszystko);
  Splitter->SetBounds(220, 0, 5, PanWszystko->GetHeight());
  // CzytajUstawienia uses the same minimum for the stored tree width, both for the tree and for
  // the room left to the grid.
  Splitter->SetMinSize(200);
  Splitter->SetResizeControl(PanAsortymenty);

  // The clear buttons' pictures: 0 grey, 1 red (a focused field with a value).
  ImLKasuj = new TImageList(this);
  ImLKasuj->SetSize(16, 16);
  for (TColor kolor : {clGray, clRed}) DodajKrzyzyk(ImLKasuj, kolor);
  for (TSpeedButton* b : {SbFiltrBezArtykulu, SbFiltrBezGrupy, SbFiltrBezProducenta}) b->SetCaption("");
  // Pairs of a button and the method its click runs. The loop below copies the method pointer into
  // each handler, because this table is gone when the function returns.
  const std::pair<TSpeedButton*, void (TFmTRVWykazTowarow::*)(TObject*)> klikniecia[] = {
      {SbFiltrTpT, &TFmTRVWykazTowarow::SbFiltrTpTClick},
      {SbFiltrArtykul, &TFmTRVWykazTowarow::SbFiltrArtykulClick},
      {SbFiltrBezArtykulu, &TFmTRVWykazTowarow::SbFiltrBezArtykuluClick},
      {SbFiltrGrupa, &TFmTRVWykazTowarow::SbFiltrGrupaClick},
      {SbFiltrBezGrupy, &TFmTRVWykazTowarow::SbFiltrBezGrupyClick},
      {SbFiltrProducent, &TFmTRVWykazTowarow::SbFiltrProducentClick},
      {SbFiltrBezProducenta, &TFmTRVWykazTowarow::SbFiltrBezProducentaClick},
      {SbFiltrAsortyment, &TFmTRVWykazTowarow::SbFiltrAsortymentClick}};
  for (const auto& [b, klik] : klikniecia) b->OnClick = [this, klik](TObject* s) { (this->*klik)(s); };
  SbFiltrTpT->SetTag(12);
  TmZmianaAs = new TTimer(this);
  TmZmianaAs->SetInterval(100);
  // Stays off until the tree's grid gets the focus; ZapamietajFokus switches it on and off.
  TmZmianaAs->SetEnabled(false);
  TmZmianaAs->OnTimer = [this](TObject* s) { TmZmianaAsTimer(s); };
}

// The cast holds because the constructor accepts only a TDmTRVListaTowarow and hands it to the
// base as its list.
TDmTRVListaTowarow* TFmTRVWykazTowarow::GetListaTowarow() { return static_cast<TDmTRVListaTowarow*>(Lista); }

void TFmTRVWykazTowarow::Inicjuj(bool odswiez) {
  // Set before the base initialisation, so that whatever the base does with the list already finds
  // the detailed types on.
  GetListaTowarow()->UstawTypySzczegolowe(true);
  TFmTRVWykazZwykly::Inicjuj(odswiez);
  if (odswiez)
    PanArtykul->SetAnchors(CzyPanelArtykuluStaly() ? TAnchors{akLeft, akTop} : TAnchors{akLeft, akTop, akRight});
}

void TFmTRVWykazTowarow::GetIkony(int& obraz, int& maska) { IkonyWierszaTowaru(Lista, obraz, maska); }

// Builds the part of the caption after the window's name. With the context text "mleko", a blank
// PKWiU and 12 rows it gives ' "mleko" / znaleziono: 12', followed by what MagazynyWTytule
// returns. A PKWiU made only of spaces counts as empty.
AnsiString TFmTRVWykazTowarow::KontekstTytulu() {
  TDmTRVListaTowarow* l = GetListaTowarow();
  AnsiString t;
  if (!l->TekstKontekstu.empty()) t += " \"" + l->TekstKontekstu + "\"";
  if (!Trim(l->TekstKontekstuPKWiU).empty()) t += " PKWiU: " + Trim(l->TekstKontekstuPKWiU) + "...";
  t += " / znaleziono: " + IntToStr(Lista->GetIlosc());
  return t + MagazynyWTytule(GetWykazy());
}

// pelny affects only the caption; the column titles below are set on both paths, since they depend
// on the chosen parameters and the price mode.
void TFmTRVWykazTowarow::UstawTytul(bool pelny) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (!pelny) {
    SetCaption("Towary");
  } else {
    SetCaption(AnsiString(Tryb == 0                ? "Towary"
                          : Tryb == 1 || Tryb == 2 ? "Wybierz towar"
                                                   : "Wybierz towary") +
               KontekstTytulu());
  }
  // The list counts parameters from 0 and the column names from 1, so index 0 feeds "WartParam1".
  // A column without a saved parameter gets a placeholder such as "<parametr 1>", and a column
  // missing from the header is skipped.
  for (int i = 0; i < 5; ++i) {
    TMSection* s = Header->FindSection("WartParam" + IntToStr(i + 1));
    if (!s) continue;
    TDmTRVParametr* p = l->GetParametrKolumny(i);
    s->SetTitle(p && !p->CzyNowy() ? p->GetNazwa() : "<parametr " + IntToStr(i + 1) + ">");
  }
  // Each row holds a column name, its title when CenySpOdCenyZak is set and its title otherwise.
  // The same column thus reads as a margin or as a discount or markup, depending on the price
  // mode.
  static const char* const marze[6][3] = {
      {"Marza", "Marża det zał.", "Marża zał."},          {"MarzaEf", "Marża det rz.", "Marża rz."},
      {"HurtRabat", "Marża hurt zał.", "Rab hurt zał."},  {"HurtRabatEf", "Marża hurt rz.", "Rab hurt rz."},
      {"NocNarzut", "Marża noc zał.", "Narz noc zał."},   {"NocNarzutEf", "Marża noc rz.", "Narz noc rz."}};
  for (const auto& m : marze)
    if (TMSection* s = Header->FindSection(m[0])) s->SetTitle(l->CenySpOdCenyZak ? m[1] : m[2]);
}

// Tells the goods list which columns to calculate, from the visible columns and the user's rights.
// The result of UstawKolumnyDoWyliczenia is passed on to the caller.
bool TFmTRVWykazTowarow::PoZmianieKolumn() {
  TTRVKolumnyListyTowarow kody =
      KodyWidocznychKolumn(Header, KolumnyOknaTowarow(), GetWykazy()->Baza->GetUprawnienia());
  int ilosc = 0;
  // Code 3 is added here even if no visible column asks for it.
  if (GetWykazy()->CzyCentralaSieci(ilosc, false)) kody.set(3);
  return GetListaTowarow()->UstawKolumnyDoWyliczenia(kody);
}

// The buffer is refreshed first, then the tree's list if it reports a need, and the goods last.
// The base refresh, which also positions the grid, is not called directly: it is handed to
// OdswiezZPostepem as the step to run inside it. postep may be null.
void TFmTRVWykazTowarow::OdswiezZPozycjonowaniem(TFmTRVProgress* postep) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  l->OdswiezBufor(postep);
  // Testing Drzewko is enough to use ListaDrzewka, because UstawDrzewko creates the list before
  // the tree and deletes it after the tree.
  if (Drzewko && ListaDrzewka->CzyOdswiezac()) {
    if (postep) postep->UstawTekst1("Odświeżanie drzewka asortymentów");
    ListaDrzewka->Odswiez();
  }
  if (postep) postep->UstawTekst1("Odświeżanie listy towarów");
  l->OdswiezZPostepem(postep, [&] { TFmTRVWykazZwykly::OdswiezZPozycjonowaniem(postep); });
}

// The second key is used only when the first is negative: (-1, 57) sets the position to goods 57,
// while (12, 57) clears it to -1.
void TFmTRVWykazTowarow::PrzedOdswiezeniem(int k1, int k2) { GetListaTowarow()->PozycjaTowId = k1 < 0 ? k2 : -1; }

int TFmTRVWykazTowarow::GetPozycjePoczatkowa() { return GetListaTowarow()->Warunki.WierszPozycji; }

// A fixed list of field names. A column added to the window counts as a search column only once
// its name is added here.
bool TFmTRVWykazTowarow::CzyKolumnaWyszukiwania(AnsiString pole) {
  for (const char* n : {"Nazwa", "Skrot", "Kod", "Indeks1", "Indeks2", "CKU", "Opis1", "Opis2", "Opis3", "Opis4",
                        "NazwaProducenta", "Asortyment", "Kategoria", "ArtNazwa"})
    if (TMField::IsTheSameName(pole, n)) return true;
  return false;
}

// The base colours come first and only the background is replaced afterwards. wiersz is passed
// only to the base; the tests below read the list's current record, so that record must be the one
// being painted.
void TFmTRVWykazTowarow::KoloryKomorki(int kol, int wiersz, TColor& tlo, TColor& tekst, bool podswietlony) {
  TFmTRVWykazZwykly::KoloryKomorki(kol, wiersz, tlo, tekst, podswietlony);
  // kol counts the active sections only, and a cell outside them keeps the base colours.
  if (kol < 0 || kol >= Header->GetActiveSectionCount()) return;
  const AnsiString n = Header->GetActiveSections(kol)->GetName();
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (TMField::IsTheSameName(n, "CenaDet") || TMField::IsTheSameName(n, "CenaHurt") ||
      TMField::IsTheSameName(n, "CenaDod") || TMField::IsTheSameName(n, "CenaNoc")) {
    if (l->CzyStareCenyTowaru()) tlo = podswietlony ? RGB(127, 0, 79) : RGB(239, 199, 199);
  } else if (TMField::IsTheSameName(n, "Kod")) {
    TMField* ktory = Lista->Query->FindField("KtoryKod");
    // The code cell is tinted only while the list is sorted by code and KtoryKod holds a number
    // from 0 up; a missing field, a null or a negative value leaves the cell alone.
    if (TMField::IsTheSameName(l->Sortowanie, "Kod") && ktory && !ktory->GetIsNull() && ktory->GetAsInteger() >= 0)
      tlo = podswietlony ? RGB(111, 79, 79) : RGB(255, 231, 231);
  }
}

bool TFmTRVWykazTowarow::GetTytulyWydruku(AnsiString& tytul1, AnsiString& tytul2, AnsiString& nazwa) {
  // The base is called for nazwa, which stays as it sets it; both titles are replaced and its
  // result is not used.
  TFmTRVWykazZwykly::GetTytulyWydruku(tytul1, tytul2, nazwa);
  tytul1 = "Lista towarów";
  tytul2.clear();
  return true;
}

// Returns false when the base rejects the column, and then changes nothing more. Otherwise the
// base's title and type stand unless a table below names the column.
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
  // This must follow the type table, which would otherwise put back 4 or 3. Type 0 also makes
  // WartoscKolumnyWydruku return early, so no number is worked out for a hidden column.
  if ((TMField::IsTheSameName(n, "CenaEw") && !prawa->Contains(PrawoCenZakupu)) ||
      (TMField::IsTheSameName(n, "IloscZBlokada") && !prawa->Contains(PrawoStanow)))
    typ = 0;
  return true;
}

void TFmTRVWykazTowarow::WartoscKolumnyWydruku(TTRVDaneKolumnyTabeli* dane, AnsiString& tekst, int& calkowita,
                                               long double& liczba, TDateTime& data) {
  TFmTRVWykazZwykly::WartoscKolumnyWydruku(dane, tekst, calkowita, liczba, data);
  auto* pole = static_cast<TMField*>(dane->Pole);
  // Columns without a field, and those KolumnaWydruku set to type 0, keep what the base gave.
  if (!pole || dane->Typ == 0) return;
  const std::string& n = pole->GetName();
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (l->CenyBrutto && (TMField::IsTheSameName(n, "CenaDet") || TMField::IsTheSameName(n, "CenaHurt") ||
                        TMField::IsTheSameName(n, "CenaDod") || TMField::IsTheSameName(n, "CenaNoc"))) {
    // The rate is in hundredths of a percent: 2300 stands for 23%, so 10.00 becomes 10.00 * (1 +
    // 0.23) = 12.30. A rate of zero or below leaves the price unchanged.
    const int s = l->GetStawkaVat();
    if (s > 0) liczba = liczba * (1 + s / 10000.0L);
    return;
  }
  if (TMField::IsTheSameName(n, "IloscZBlokada")) {
    // Goods of types other than 0 and 1 print a zero quantity, whatever the field holds.
    const int typ = l->GetTypTowaru();
    if (typ != 0 && typ != 1) liczba = 0;
  }
}

// ---------------------------------------------------------------- settings

void TFmTRVWykazTowarow::WczytajUstawieniaDod(AnsiString klucz) {
  // klucz serves only the base; this class reads from the key made by KluczWykazuTowarow. The
  // registry object lives in its own block, so it is closed before the article choice can open. If
  // no article is chosen, Abort raises its silent exception and the opening of the window stops.
  TFmTRVWykazZwykly::WczytajUstawieniaDod(klucz);
  TDmTRVListaTowarow* l = GetListaTowarow();
  {
    TRegistry rejestr;
    rejestr.SetRootKey(HKEY_CURRENT_USER);
    if (rejestr.OpenKeyReadOnly(KluczWykazuTowarow(this))) CzytajUstawienia(rejestr);
  }
  // The article the window opens on.
  if (l->WyborArtykuluPrzyOtwarciu && !WybierzArtykulFiltru()) Abort();
}

void TFmTRVWykazTowarow::CzytajUstawienia(TRegistry& rejestr) {
  TDmTRVListaTowarow* l = GetListaTowarow();
  int v = 0;
  // A missing value leaves the member as it was, so the defaults set earlier hold on a first run.
  if (rejestr.TryReadInteger("DrzewkoZLewej", v)) DrzewkoZLewej = v != 0;
  if (DrzewkoZLewej) {
    if (rejestr.TryReadInteger("SzerokoscDrzewka", v)) {
      // The room for the tree once the grid has its minimum. For a panel of 1000, a minimum of 200
      // and a splitter of 5 it is 795, so a stored 900 becomes 795 and a stored 50 becomes 200. In
      // a panel of 350 the room is 145, yet the tree still gets 200, because the minimum is
      // applied last.
      const int miejsce = PanWszystko->GetWidth() - Splitter->GetMinSize() - Splitter->GetWidth();
      PanAsortymenty->SetWidth(std::max(std::min(v, miejsce), Splitter->GetMinSize()));
    }
    if (ListaDrzewka) {
      TVelSetOfIntegers& rozwiniete = ListaDrzewka->Rozwiniete;
      rozwiniete.Clear();
      int ile = 0;
      // The expanded nodes are stored as a count and numbered values; a missing count means none,
      // and the first missing number ends the reading.
      if (!rejestr.TryReadInteger(NazwaRozwinietychAsortymentow(GetWykazy(), "cnt"), ile)) ile = 0;
      for (int i = 0; i < ile; ++i) {
        int asId = 0;
        if (!rejestr.TryReadInteger(NazwaRozwinietychAsortymentow(GetWykazy(), IntToStr(i)), asId)) break;
        rozwiniete.Add(asId);
      }
    }
  }
  // With parameter 54 absent or zero the method ends here, and the type, status and remaining
  // filters stay as the list has them.
  TMCfgParam* zachowuj = GetWykazy()->GetParam(54, false);
  if (!zachowuj || zachowuj->GetAsInteger() == 0) return;
  TTRVTypyTowarow typy = l->TypyTowarow;
  // A type that is not available is switched off even if the registry has it on. An available type
  // without a stored value keeps its present setting.
  for (int t = 0; t < 4; ++t) {
    if (!l->TypyDostepne[t])
      typy.reset(t);
    else if (rejestr.TryReadInteger(WartosciTypow[t], v))
      typy.set(t, v != 0);
  }
  l->TypyTowarow = typy;
  bool* rodzaje[] = {&l->TowaryZwykle,  &l->TowaryPrasa,   &l->TowaryPaliwa,
                     &l->TowaryKartony, &l->TowaryWiniety, &l->TowaryZestawy};
  // A stored value decides a kind when type 0 is available; in the other cases the kind follows
  // type 0 itself. With type 0 unavailable its bit was cleared above, so all six kinds become
  // false.
  for (int i = 0; i < 6; ++i)
    *rodzaje[i] = l->TypyDostepne[0] && rejestr.TryReadInteger(WartosciRodzajow[i], v) ? v != 0 : typy[0];
  std::string slowo;
  // Code 0 is the fallback, which is why the loop below starts at 1: a missing value, one that is
  // not a string, or an unknown word leaves 0.
  l->StatusFiltru = 0;
  if (rejestr.GetDataType("Status") == TRegDataType::rdString && rejestr.TryReadString("Status", slowo)) {
    slowo = Trim(TxTools::NoPl(vcl::utf8::Lower(slowo)));
    for (int kod = 1; kod <= 10; ++kod)
      if (slowo == SlowaStatusow[kod]) l->StatusFiltru = static_cast<std::uint8_t>(kod);
  }
  // A filter that is not offered is not restored, since the user would have no control to turn it
  // off.
  if (l->CzyFiltrCentralnychDostepny() && rejestr.TryReadInteger("Centralne", v)) l->TylkoCentralne = v != 0;
  if (l->FiltrUkrycNaKasieDostepny && rejestr.TryReadInteger("UkrycNaKasie", v))
    l->WidocznoscNaKasach = static_cast<std::uint8_t>(v);
}

void TFmTRVWykazTowarow::ZapiszUstawieniaDod(AnsiString klucz) {
  TFmTRVWykazZwykly::ZapiszUstawieniaDod(klucz);
  TDmTRVListaTowarow* l = GetListaTowarow();
  // An article chosen on opening belongs to that opening only, so the list does not keep it.
  if (l->WyborArtykuluPrzyOtwarciu) l->ArtykulFiltru = -1;
  TRegistry rejestr;
  rejestr.SetRootKey(HKEY_CURRENT_USER);
  if (!rejestr.OpenKey(KluczWykazuTowarow(this), true)) return;
  // Removes an existing value before writing, so one stored under the same name with another type
  // does not matter.
  auto liczba = [&rejestr](const AnsiString& nazwa, int v) {
    if (rejestr.ValueExists(nazwa)) rejestr.DeleteValue(nazwa);
    rejestr.WriteInteger(nazwa, v);
  };
  liczba("DrzewkoZLewej", DrzewkoZLewej ? 1 : 0);
  if (Drzewko) {
    liczba("SzerokoscDrzewka", PanAsortymenty->GetWidth());
    TVelSetOfIntegers& rozwiniete = ListaDrzewka->Rozwiniete;
    // The set is rebuilt from the nodes expanded now, so a node collapsed since the last save is
    // dropped.
    rozwiniete.Clear();
    if (ListaDrzewka->Korzen) ListaDrzewka->Korzen->ZbierzRozwiniete(&rozwiniete);
    // After a smaller count the higher numbered values of an earlier save remain in the registry,
    // but CzytajUstawienia reads only up to this count.
    liczba(NazwaRozwinietychAsortymentow(GetWykazy(), "cnt"), rozwiniete.GetCount());
    for (int i = 0; i < rozwiniete.GetCount(); ++i)
      liczba(NazwaRozwinietychAsortymentow(GetWykazy(), IntToStr(i)), rozwiniete.GetValues(i));
  }
  TMCfgParam* zachowuj = GetWykazy()->GetParam(54, false);
  if (zachowuj && zachowuj->GetAsInteger() != 0) {
    // Starts at 1 because type 0 is written through its six kinds below. Types that are not
    // available are not written, so their stored values survive.
    for (int t = 1; t < 4; ++t)
      if (l->TypyDostepne[t]) liczba(WartosciTypow[t], l->TypyTowarow[t] ? 1 : 0);
    if (l->TypyDostepne[0]) {
      const bool rodzaje[] = {l->CzyTowaryZwykle(),  l->CzyTowaryPrasa(),   l->CzyTowaryPaliwa(),
                              l->CzyTowaryKartony(), l->CzyTowaryWiniety(), l->CzyTowaryZestawy()};
      for (int i = 0; i < 6; ++i) liczba(WartosciRodzajow[i], rodzaje[i] ? 1 : 0);
    }
  }
  if (rejestr.ValueExists("Status")) rejestr.DeleteValue("Status");
  // Any code above 9 is written as the last word, "wszystkie", which also keeps the index inside
  // the table.
  rejestr.WriteString("Status", SlowaStatusow[l->StatusFiltru <= 9 ? l->StatusFiltru : 10]);
  if (l->CzyFiltrCentralnychDostepny()) liczba("Centralne", l->CzyTylkoCentralne() ? 1 : 0);
  if (l->FiltrUkrycNaKasieDostepny) liczba("UkrycNaKasie", l->WidocznoscNaKasach);
}

// ---------------------------------------------------------------- the side tree

int TFmTRVWykazTowarow::GetPrawaKrawedzFiltrow() { return EdFiltrGrupa->GetLeft() + EdFiltrGrupa->GetWidth(); }

// Brings the window into line with DrzewkoZLewej and may be called repeatedly: the tree and its
// list are created only if absent, while positions and visibility are set each time. Without the
// tree, the filter row gets back its button and checkbox, and the tree and its list are deleted.
void TFmTRVWykazTowarow::UstawDrzewko() {
  const bool staly = CzyFiltrAsortymentuStaly();
  const int prawa = GetPrawaKrawedzFiltrow();
  if (DrzewkoZLewej) {
    if (!ListaDrzewka) {
      // Created without an owner, so this class has to free it: in the other branch below or in
      // the destructor.
      ListaDrzewka = CreateDataModule<TDmTRVListaAsortymentow>(nullptr, GetWykazy(), false);
      // A tree: each assortment with sub-assortments offers its own goods too.
      ListaDrzewka->BezPodasortymentow = true;
      ListaDrzewka->UstawSortowanie("Nazwa");
      ListaDrzewka->UstawRosnaco(true);
    }
    if (!Drzewko) {
      // The tree works on ListaDrzewka, so the list must outlive it. Its callbacks capture this
      // window, which deletes the tree in its own destructor.
      Drzewko = new TFmTRVDrzewkoAsortymentow(nullptr, this, nullptr, PanAsortymenty, ListaDrzewka);
      Drzewko->WyszukiwanieDozwolone = true;
      Drzewko->OnZmianaAsortymentu = [this](TFmTRVDrzewkoAsortymentow* d, bool zNawigacji) {
        PoZmianieAsortymentuDrzewka(d, zNawigacji);
      };
      Drzewko->OnOdswiez = [this](TFmTRVDrzewkoAsortymentow* d) { OdswiezNaZyczenieDrzewka(d); };
      Drzewko->OnPrzyciskEnter = [this](TFmTRVDrzewkoAsortymentow* d, TMStatusButton*& p) {
        PodajPrzyciskSzczegolow(d, p);
      };
      Drzewko->TylkoKolumnaNazwa();
    }
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrAsortymentKlawisz, SbFiltrAsortyment,
                                                        LblBezPodasortymentowKlawisz, CbBezPodasortymentow})
      c->SetVisible(false);
    // The button and the checkbox are hidden in this mode, so the field takes the whole row from
    // 80 to the right edge of the filters.
    EdFiltrAsortyment->SetLeft(80);
    LblFiltrAsortyment->SetLeft(4);
    EdFiltrAsortyment->SetWidth(prawa - 80);
    PanAsortymenty->SetVisible(true);
    Splitter->SetVisible(true);
    // Both are docked to the left, so the splitter is put at the panel's right edge to stay
    // between the tree and the grid.
    Splitter->SetLeft(PanAsortymenty->GetLeft() + PanAsortymenty->GetWidth());
    Drzewko->DaneDoKontrolki(Drzewko->HdAsortymenty);
    Drzewko->DaneDoKontrolki(Drzewko->GrAsortymenty);
    Drzewko->DaneDoKontrolki(Drzewko->GrRazemKodow);
    OdswiezWyszukiwarke();
  } else {
    Splitter->SetVisible(false);
    PanAsortymenty->SetVisible(false);
    for (TControl* c : std::initializer_list<TControl*>{LblFiltrAsortymentKlawisz, SbFiltrAsortyment,
                                                        LblBezPodasortymentowKlawisz, CbBezPodasortymentow})
      c->SetVisible(true);
    EdFiltrAsortyment->SetLeft(104);
    LblFiltrAsortyment->SetLeft(28);
    // Laid out from right to left, each control from the one before, so the order matters. With
    // prawa 948 and a checkbox 150 wide, the checkbox starts at 798, the key label at 750 if its
    // text is at most 44 wide, the button at 718, and the field gets 718 - 104 = 614.
    CbBezPodasortymentow->SetLeft(prawa - CbBezPodasortymentow->GetWidth());
    // 48 to the left, or more where the key's text is wider.
    LblBezPodasortymentowKlawisz->SetLeft(CbBezPodasortymentow->GetLeft() -
                                          std::max(48, LblBezPodasortymentowKlawisz->GetWidth() + 4));
    SbFiltrAsortyment->SetLeft(LblBezPodasortymentowKlawisz->GetLeft() - 32);
    EdFiltrAsortyment->SetWidth(SbFiltrAsortyment->GetLeft() - EdFiltrAsortyment->GetLeft());
    // The tree is deleted before the list it shows. Both pointers are cleared because other
    // methods test Drzewko to learn whether there is a tree.
    delete Drzewko;
    Drzewko = nullptr;
    FreeDataModule(ListaDrzewka);
    ListaDrzewka = nullptr;
  }
  // Anchors come after the positions, so they hold the margins of the new layout. With a fixed
  // assortment filter the controls stay at the left; otherwise the field stretches and the rest
  // follow the right edge.
  EdFiltrAsortyment->SetAnchors(staly ? TAnchors{akLeft, akTop} : TAnchors{akLeft, akTop, akRight});
  const TAnchors obok = staly ? TAnchors{akLeft, akTop} : TAnchors{akTop, akRight};
  SbFiltrAsortyment->SetAnchors(obok);
  LblBezPodasortymentowKlawisz->SetAnchors(obok);
  CbBezPodasortymentow->SetAnchors(obok);
}

namespace {

// The filter a node stands for; a negative id is "all assortments".
void FiltrWezla(TTRVAsTreeNode* w, int& id, bool& bez) {
  id = -1;
  bez = false;
  if (!w || w->Rodzaj == 0) return;
  // A node of kind 3 stands for its parent's own goods without the sub-assortments. Under a parent
  // with AsId 40 it gives 40 and true, while the node 40 itself gives 40 and false.
  if (w->Rodzaj == 3) {
    id = w->Rodzic ? w->Rodzic->AsId : -1;
    bez = true;
  } else {
    id = w->AsId;
  }
  // "All assortments" never carries the flag, so that choice has a single form.
  if (id < 0) bez = false;
}

// Negative ids are all the same filter and their flag is ignored: (-5, true) equals (-1, false),
// but (40, true) differs from (40, false).
bool TenSamFiltr(int id1, bool bez1, int id2, bool bez2) {
  if (id1 < 0) bez1 = false, id1 = -1;
  if (id2 < 0) bez2 = false, id2 = -1;
  return id1 == id2 && bez1 == bez2;
}

}  // namespace

// Only records the choice as pending; TmZmianaAsTimer applies it. A CzasZmianyAsortymentu of 0
// means nothing is pending.
void TFmTRVWykazTowarow::PoZmianieAsortymentuDrzewka(TFmTRVDrzewkoAsortymentow* drzewko, bool zNawigacji) {
  (void)drzewko;
  if (!Drzewko) return;
  int id;
  bool bez;
  FiltrWezla(Drzewko->WezelBiezacy(), id, bez);
  const std::int64_t teraz = SteadyMs();
  // The time of a choice made other than by navigation; the timer lets such a choice through
  // without the long wait.
  if (!zNawigacji) CzasWskazaniaAsortymentu = teraz;
  TDmTRVListaTowarow* l = GetListaTowarow();
  // A choice equal to the present filter is ignored only when nothing is pending. If the user
  // moves away and back, the return must be recorded to replace the pending choice, and the timer
  // then finds no difference and drops it.
  if (CzasZmianyAsortymentu == 0 &&
      TenSamFiltr(id, bez, l->AsortymentFiltru, l->BezPodasortymentow))
    return;
  CzasZmianyAsortymentu = teraz;
  NowyAsortyment = id;
  NowyBezPodasortymentow = bez;
}

void TFmTRVWykazTowarow::OdswiezNaZyczenieDrzewka(TFmTRVDrzewkoAsortymentow* drzewko) {
  (void)drzewko;
  Odswiez(true);
}

void TFmTRVWykazTowarow::PodajPrzyciskSzczegolow(TFmTRVDrzewkoAsortymentow* drzewko, TMStatusButton*& przycisk) {
  (void)drzewko;
  przycisk = StatBar->FindButton("Szczegoly");
}

// Applies the pending choice. While the tree refreshes, a confirmation runs or the window is
// closing, it returns with the choice still pending, so a later call can take it.
void TFmTRVWykazTowarow::TmZmianaAsTimer(TObject* Sender) {
  (void)Sender;
  if (!Drzewko || CzasZmianyAsortymentu == 0 || Drzewko->CzyWTrakcieOdswiezania() ||
      WTrakcieZatwierdzania || GetModalResult() != mrNone)
    return;
  // With the focus in the tree, a choice made by navigation waits until 700 ms pass without a new
  // one, so running through the nodes does not refresh at every step. A change at 1000 is applied
  // from 1700. A pointed one at 5000 sets both times, so a tick at 5100 is within its 300 ms and
  // goes on at once. Outside the tree there is no wait.
  if (GetAktywnaKontrolka() == Drzewko->GrAsortymenty) {
    const std::int64_t teraz = SteadyMs();
    if (teraz < CzasZmianyAsortymentu + 700 && teraz > CzasWskazaniaAsortymentu + 300) return;
  }
  // Cleared before the refresh, so a tick or a tree event during it does not find the same choice
  // pending again.
  CzasZmianyAsortymentu = 0;
  TDmTRVListaTowarow* l = GetListaTowarow();
  if (TenSamFiltr(NowyAsortyment, NowyBezPodasortymentow, l->AsortymentFiltru, l->BezPodasortymentow)) return;
  // The filter is written to the list before Odswiez, which reads it both for the goods and for
  // the node to show in the tree.
  l->AsortymentFiltru = NowyAsortyment < 0 ? -1 : NowyAsortyment;
  l->BezPodasortymentow = NowyAsortyment >= 0 && NowyBezPodasortymentow;
  DaneDoKontrolki(EdFiltrAsortyment);
  Odswiez(true);
}

void TFmTRVWykazTowarow::ZapamietajFokus() {
  // The timer runs only while the tree's grid has the focus. When the focus leaves, it is stopped
  // and its handler called once by hand; otherwise a choice still waiting out its delay would not
  // be applied.
  if (Drzewko && GetAktywnaKontrolka() == Drzewko->GrAsortymenty) {
    KontrolkaFokusu = Drzewko->GrAsortymenty;
    if (!TmZmianaAs->GetEnabled()) TmZmianaAs->SetEnabled(true);
  } else {
    if (TmZmianaAs->GetEnabled()) {
      TmZmianaAs->SetEnabled(false);
      TmZmianaAsTimer(TmZmianaAs);
    }
    if (Drzewko) Drzewko->PrzerwijPrzenoszenie();
  }
  TFmTRVWykazZwykly::ZapamietajFokus();
}

bool TFmTRVWykazTowarow::CzyAktywny() {
  // The tree's grid counts as part of the list, so the window stays active while the focus is
  // there.
  if (Drzewko && GetAktywnaKontrolka() == Drzewko->GrAsortymenty) return true;
  return TFmTRVWykazZwykly::CzyAktywny();
}

void TFmTRVWykazTowarow::PrzywrocFokus() {
  // The focus returns to the goods grid rather than to the tree. Without a tree the remembered
  // control is replaced as well, since it may be the grid of a tree already deleted.
  if (!Drzewko || KontrolkaFokusu == Drzewko->GrAsortymenty) KontrolkaFokusu = GrDane;
  TFmTRVWykazZwykly::PrzywrocFokus();
}

void TFmTRVWykazTowarow::Odswiez(bool pozycjonuj) {
  // Comes first because it can create or delete the tree, and the rest of the method depends on
  // whether there is one.
  UstawDrzewko();
  DaneDoKontrolki(CbBezPodasortymentow);
  if (!Drzewko) {
    TFmTRVWykazZwykly::Odswiez(pozycjonuj);
    return;
  }
  // Marks the window busy until this method ends, by whatever path.
  TZajety zajety(this);
  TDmTRVListaTowarow* l = GetListaTowarow();
  Drzewko->PrzerwijPrzeciaganie();
  // Tells the tree's list which node to show, from the present filter; a negative id is passed as
  // -1 without the flag, the same form FiltrWezla gives.
  ListaDrzewka->PokazAsortyment = true;
  ListaDrzewka->PokazAsId = l->AsortymentFiltru < 0 ? -1 : l->AsortymentFiltru;
  ListaDrzewka->PokazBezPodasortymentow = l->AsortymentFiltru >= 0 && l->BezPodasortymentow;
  Drzewko->RozpocznijOdswiezanie(true);
  // The closing step: it ends what RozpocznijOdswiezanie began, forgets the indicated nodes and
  // updates the window's state. It is handed over together with the goods refresh instead of being
  // called here, so the tree's refresh wraps that of the goods.
  auto koniec = [this] {
    Drzewko->ZakonczOdswiezanie();
    ListaDrzewka->WezlyWskazane.Clear();
    UstawStan();
  };
  Drzewko->OdswiezWzdluzSciezki([this, pozycjonuj] { TFmTRVWykazZwykly::Odswiez(pozycjonuj); }, koniec);
}
