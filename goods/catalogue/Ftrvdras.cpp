/*
 * Shows the assortment tree in a grid placed inside a host panel, with type-ahead search, check
 * marks, totals and moving of branches by dragging or by mark and paste. The nodes belong to the
 * list module: OdbudujDrzewko flattens its Korzen into Wiersze, and the grid's callbacks then look
 * up their row there through WezelWiersza. A refresh is bracketed by RozpocznijOdswiezanie and
 * ZakonczOdswiezanie, which may nest; the selected place survives it as a path of ids in Sciezka.
 * Changes to expansion, marks or a pending move are made on the nodes or in the form's fields
 * first and shown by another OdbudujDrzewko. What the user does is passed on either to
 * WykazZDrzewkiem or to the host's events, and the events run inside Zdarzenie.
 */
#include "goods/catalogue/Ftrvdras.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvwyk.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Utrvform.h"
#include "framework/Utrvwnag.h"
#include "goods/catalogue/Dtrvasor.h"
#include "goods/catalogue/Dtrvlias.h"
#include "goods/catalogue/Ftrvwyad.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mfield.h"
#include "qx7tools/Mcleanup.h"
#include "trvdb/Trvbaza.h"
#include "vcl/core/Finally.h"
#include "vcl/core/SysUtils.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/Mouse.h"

#include <QImage>

#include <algorithm>
#include <exception>
#include <string>

namespace utf8 = vcl::utf8;

namespace {

// Section names of the goods counts. They have to agree with the names in the constructor's
// section table, because DaneDoKontrolki finds the columns by them when it hides the counts of a
// list without LiczTowary.
const char* const kKolumnyIlosci[] = {"Towarow", "Opakowan", "Uslug", "KodowDod", "KodowWag"};
// Stands for the root in WskazanyAsId. The root's own AsId is -1, which TmDragTimer already uses
// for "nothing pointed at", so the root needs a value of its own.
constexpr int kKorzenWskazany = -999999999;

// Red goes into the lowest byte and blue into the third: Rgb(47, 79, 95) gives 0x5F4F2F.
TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

bool CzyKolumnaIlosci(TMSection* s) {
  for (const char* n : kKolumnyIlosci)
    if (s->HasName(n)) return true;
  return false;
}

}  // namespace

// lista must not be null and has to outlive the form: it is used without a check and not freed
// here. wykazTowarow and wykazZDrzewkiem may be null; without the first, events run unlocked, and
// without the second, the host is reached through the On... events.
TFmTRVDrzewkoAsortymentow::TFmTRVDrzewkoAsortymentow(TComponent* owner, TFmTRVWykazElementow* wykazTowarow,
                                                     TFmTRVWykazAsortymentowZDrzewkiem* wykazZDrzewkiem,
                                                     TPanel* panel, TDmTRVListaAsortymentow* lista)
    : TFmTRVWDBase(owner), WykazZDrzewkiem(wykazZDrzewkiem), WykazTowarow(wykazTowarow), Lista(lista) {
  SetName("FmTRVDrzewkoAsortymentow");
  SetBorderStyle(bsNone);
  Wiersze = new TList();
  Sciezka = new TVelListOfIntegers(100);

  PanAsortymenty = NowyPanel(this, this, "PanAsortymenty", alClient, bvLowered);

  HdAsortymenty = NowyNaglowek(this, PanAsortymenty, "HdAsortymenty", alTop);
  HdAsortymenty->SetFloatingTitles(true);
  HdAsortymenty->SetLastSectionAdjust(false);
  HdAsortymenty->OnSectionClick = [this](TMMaster*, TMSection* s, TMouseButton b, TShiftState) {
    HdAsortymentySectionClick(s, b);
  };
  // The name is the key by which the rest of the code recognises a column; the title is just
  // shown. Only Nazwa and AsId can be clicked, as these are the two fields the list can sort by.
  const struct {
    const char* nazwa;
    const char* tytul;
    int szerokosc;
    TMAlignment wyrownanie;
    bool klik;
  } sekcje[] = {{"Nazwa", "Asortyment", 300, maLeftTop, true},      {"AsId", "Id", 40, maRightBottom, true},
                {"Towarow", "Towarów", 80, maRightBottom, false},   {"Opakowan", "Opakowań", 70, maRightBottom, false},
                {"Uslug", "Usług", 60, maRightBottom, false},       {"KodowDod", "K. dodatkowych", 105, maRightBottom, false},
                {"KodowWag", "K. ważonych", 85, maRightBottom, false}};
  for (const auto& k : sekcje) {
    DodajSekcje(HdAsortymenty, k.nazwa, k.tytul, k.szerokosc, k.wyrownanie, k.klik);
  }

  // The row with the typed search text, under the header. It stays hidden until there is text, see
  // DaneDoKontrolki.
  GrZnajdz = NowyWierszNaglowka(this, PanAsortymenty, "GrZnajdz", alTop, HdAsortymenty);
  GrZnajdz->SetStyle(mgsRowSelect);
  GrZnajdz->SetVisible(false);
  GrZnajdz->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { GrZnajdzGetText(c, r, t); };
  GrZnajdz->OnGetColors = [this](TMCustomGrid*, int c, int r, TColor& tlo, TColor& tekst, bool) {
    tekst = Rgb(0, 0, 255);
    TMSection* s = Kolumna(c);
    tlo = r == 0 && s && s->HasName("Nazwa") ? clWindow : clBtnFace;
  };

  // The totals of the marked assortments; DaneDoKontrolki shows the row when GetZaznaczone returns
  // a set.
  GrRazemKodow = NowyWierszNaglowka(this, PanAsortymenty, "GrRazemKodow", alBottom, HdAsortymenty);
  GrRazemKodow->SetReadOnly(true);
  GrRazemKodow->SetColor(clBtnFace);
  GrRazemKodow->SetVisible(false);
  GrRazemKodow->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { GrRazemKodowGetText(c, r, t); };
  // The selected row of this one-line grid gets its ordinary colours back, so the totals do not
  // look like a highlighted choice.
  GrRazemKodow->OnGetColors = [this](TMCustomGrid*, int, int, TColor& tlo, TColor& tekst, bool podswietlony) {
    if (!podswietlony) return;
    tlo = GrRazemKodow->GetColor();
    tekst = GrRazemKodow->GetFont()->GetColor();
  };

  GrAsortymenty = NowaSiatka<TMTextGrid>(this, PanAsortymenty, "GrAsortymenty", alClient);
  GrAsortymenty->SetHeader(HdAsortymenty);
  GrAsortymenty->SetMode(mgmStatic);
  GrAsortymenty->SetStyle(mgsRowSelect);
  GrAsortymenty->SetGridLineSize(0);
  GrAsortymenty->SetColor(clWhite);
  GrAsortymenty->SetAlwaysWantChars(true);
  GrAsortymenty->SetTabStop(true);
  GrAsortymenty->SetRows(0);
  GrAsortymenty->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) { GrAsortymentyGetText(c, r, t); };
  GrAsortymenty->OnGetTreeNodeState = [this](TMCustomGrid*, int r, int& p, bool& d, bool& rw) {
    GrAsortymentyGetTreeNodeState(r, p, d, rw);
  };
  GrAsortymenty->OnExpandOrCollapseTreeBranch = [this](TMCustomGrid*, int r, int& sel, bool rozwin) {
    GrAsortymentyExpandOrCollapseTreeBranch(r, sel, rozwin);
  };
  GrAsortymenty->OnGetImages = [this](TMCustomGrid*, int r, int& sp, int& sm, int& p, int& m, bool) {
    GrAsortymentyGetImages(r, sp, sm, p, m);
  };
  GrAsortymenty->OnSelectCell = [this](TObject*) { GrAsortymentySelectCell(); };
  GrAsortymenty->OnGetColors = [this](TMCustomGrid*, int, int r, TColor& tlo, TColor& tekst, bool podswietlony) {
    GrAsortymentyGetColors(r, tlo, tekst, podswietlony);
  };
  GrAsortymenty->OnCellClick = [this](TMCustomGrid*, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrAsortymentyCellClick(c, r, x, y, b, sh);
  };
  // A check box appears in column 0 alone, and there only while a set of marks exists.
  // UstawKolumneNazwa keeps the name in that column.
  GrAsortymenty->OnGetEditStyle = [this](TMCustomGrid*, int c, int r, TMEditStyle& es, bool&) {
    if (c == 0 && WezelWiersza(r) && GetZaznaczone()) es = mesLeftCheck;
  };
  GrAsortymenty->OnGetCheckStateEx = [this](TMCustomGrid*, int c, int r, bool& z, bool& d, bool& cz) {
    GrAsortymentyGetCheckStateEx(c, r, z, d, cz);
  };
  GrAsortymenty->OnButtonClick = [this](TMCustomGrid*, int c, int r, bool& down) {
    GrAsortymentyButtonClick(c, r, down);
  };
  GrAsortymenty->OnPaintCheckbox = [this](TMCustomGrid*, TCanvas* c, const TRect& r, int, int, bool z, bool d,
                                          bool cz) { GrAsortymentyPaintCheckbox(c, r, z, d, cz); };
  GrAsortymenty->OnPaintTreeStructure = [this](TMCustomGrid*, TCanvas* c, const TRect& rc, int r, bool up,
                                               bool down, bool right, bool dzieci, bool rozwiniety, bool podsw, bool) {
    GrAsortymentyPaintTreeStructure(c, rc, r, up, down, right, dzieci, rozwiniety, podsw);
  };
  // Once search text has been typed, Space is a character of it, as in "sok jab", so the grid must
  // not act on the key itself and GrAsortymentyKeyPress gets it.
  GrAsortymenty->OnCanProcessKeyDown = [this](TMCustomGrid*, bool& wynik, WORD klawisz, TShiftState) {
    if (klawisz == VK_SPACE && !Trim(TekstSzukany).empty()) wynik = false;
  };
  GrAsortymenty->OnKeyPress = [this](TObject*, char32_t& k) { GrAsortymentyKeyPress(k); };
  GrAsortymenty->OnExit = [this](TObject*) { KasujWyszukiwanie(false); };
  GrAsortymenty->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState sh, int x, int y) {
    GrAsortymentyMouseDown(b, sh, x, y);
  };
  // Only a drag that began in this same grid can be accepted; for other sources the answer stays
  // false.
  GrAsortymenty->OnDragOver = [this](TObject*, TObject* zrodlo, int x, int y, TDragState, bool& przyjmij) {
    przyjmij = false;
    if (zrodlo == GrAsortymenty) GrAsortymentyDragOver(x, y, przyjmij);
  };
  GrAsortymenty->OnDragDrop = [this](TObject*, TObject* zrodlo, int x, int y) {
    if (zrodlo == GrAsortymenty) GrAsortymentyDragDrop(x, y);
  };
  GrAsortymenty->OnEndDrag = [this](TObject*, TObject*, int, int) { GrAsortymentyEndDrag(); };

  ImLCheck = new TImageList(this);
  ImLCheck->SetSize(13, 13);
  {
    // Not marked, disabled, marked, partly marked.
    TBitmap pasek(13 * 4, 13);
    pasek.GetCanvas()->GetBrush()->SetColor(clFuchsia);
    pasek.GetCanvas()->FillRect(TRect(0, 0, 13 * 4, 13));
    const UINT stany[] = {DFCS_BUTTONCHECK, DFCS_BUTTONCHECK | DFCS_INACTIVE, DFCS_BUTTONCHECK | DFCS_CHECKED,
                          DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE};
    // Four 13-pixel pictures side by side, the third one at 26 to 39. Their order is the index
    // that GrAsortymentyPaintCheckbox computes, so the two must change together. Fuchsia left
    // uncovered becomes transparent in AddMasked.
    for (int i = 0; i < 4; ++i) DrawFrameControl(pasek.GetCanvas(), TRect(i * 13, 0, i * 13 + 13, 13), DFC_BUTTON, stany[i]);
    ImLCheck->AddMasked(&pasek, clFuchsia);
  }
  // One tick is 100 ms. TmDragTimer counts its scrolling and expanding delays in these ticks, so
  // another interval changes all of them.
  TmDrag = new TTimer(this);
  TmDrag->SetInterval(100);
  TmDrag->SetEnabled(false);
  TmDrag->OnTimer = [this](TObject*) { TmDragTimer(); };
  // Each tick flips the search caret and checks whether the typed text has expired.
  TimerKasowaniePrzeszukiwarki = new TTimer(this);
  TimerKasowaniePrzeszukiwarki->SetInterval(300);
  TimerKasowaniePrzeszukiwarki->SetEnabled(false);
  TimerKasowaniePrzeszukiwarki->OnTimer = [this](TObject*) { TimerKasowaniePrzeszukiwarkiTimer(); };
  OnShow = [this](TObject*) { TimerKasowaniePrzeszukiwarki->SetEnabled(true); };
  OnClose = [this](TObject*, TCloseAction&) { TimerKasowaniePrzeszukiwarki->SetEnabled(false); };

  // The form is attached to the panel last, when the controls, handlers and timers that showing it
  // may call on already exist.
  SetParent(panel);
  SetAlign(alClient);
  GetFont()->Assign(panel->GetFont());
  SetVisible(true);
  // Started here as well, so the timer runs whether or not showing the embedded form has raised
  // OnShow.
  TimerKasowaniePrzeszukiwarki->SetEnabled(true);
}

// The timers belong to the form and are freed after this body, so they are stopped before the rows
// they work with go away. Wiersze and Sciezka are not components and need deleting by hand; the
// rows are cleared first because a TList frees just its array of pointers.
TFmTRVDrzewkoAsortymentow::~TFmTRVDrzewkoAsortymentow() {
  TimerKasowaniePrzeszukiwarki->SetEnabled(false);
  TmDrag->SetEnabled(false);
  WyczyscWiersze(Wiersze);
  delete Wiersze;
  delete Sciezka;
}

// Runs f with the goods window held by Zajmij, and releases it even when f throws. Calls nest:
// Przenies runs inside one and OdswiezPoPrzeniesieniu opens another, so each level has its own
// Zajmij and Zwolnij.
void TFmTRVDrzewkoAsortymentow::Zdarzenie(const std::function<void()>& f) {
  if (!WykazTowarow) {
    f();
    return;
  }
  WykazTowarow->Zajmij(true, 0);
  Finally zwolnij{[this] { WykazTowarow->Zwolnij(0); }};
  f();
}

// zNawigacji is true when the selection moved or search text was typed, and false after a click or
// Enter on a row.
void TFmTRVDrzewkoAsortymentow::ZmianaAsortymentu(bool zNawigacji) {
  if (OnZmianaAsortymentu) Zdarzenie([&] { OnZmianaAsortymentu(this, zNawigacji); });
}

// ACol counts the active sections, so hidden ones shift the numbers: with AsId hidden, column 1
// may be Towarow. Null for a column outside the header, which the callers check.
TMSection* TFmTRVDrzewkoAsortymentow::Kolumna(int ACol) {
  if (ACol < 0 || ACol >= HdAsortymenty->GetActiveSectionCount()) return nullptr;
  return HdAsortymenty->GetActiveSections(ACol);
}

// ---------------------------------------------------------------- refresh

void TFmTRVDrzewkoAsortymentow::RozpocznijOdswiezanie(bool zachowajWyszukiwanie) {
  // A drag is broken off first, since the rows it points at are about to go.
  PrzerwijPrzeciaganie();
  if (Wiersze->GetCount() > 0) {
    // The current node and its path are saved while the rows still exist and before the counter
    // goes up, because WezelWiersza gives null during a refresh. A nested call finds no rows and
    // so keeps the path saved by the first one.
    UstawAsortymentZWiersza(false);
    SciezkaWiersza(Wiersze, Sciezka, GrAsortymenty->GetSelRow());
    WyczyscWiersze(Wiersze);
    GrAsortymenty->SetRows(0);
  }
  if (Lista->PozycjaKlucz2 >= 0) {
    // The added or moved assortment goes first: the deepest place.
    TVelListOfIntegers stara;
    // With key 40 and the saved path 12, 5, -1 the result is 40, 12, 5, -1. If 40 has no visible
    // row afterwards, the old place still serves.
    for (int i = 0; i < Sciezka->GetCount(); ++i) stara.Add(Sciezka->GetValues(i));
    Sciezka->Clear();
    Sciezka->Add(Lista->PozycjaKlucz2);
    for (int i = 0; i < stara.GetCount(); ++i) Sciezka->Add(stara.GetValues(i));
    // The key is used once; left set, it would pull the selection back to that assortment at every
    // later refresh.
    Lista->PozycjaKlucz2 = -1;
  }
  ++LicznikOdswiezania;
  // Only ever switched on here, so a nested call with false cannot undo an outer true.
  // ZakonczOdswiezanie switches it off at the outermost level.
  if (zachowajWyszukiwanie) ZachowajWyszukiwanie = true;
}

void TFmTRVDrzewkoAsortymentow::ZakonczOdswiezanie() {
  // An end without a beginning is ignored. After two beginnings the first end brings the counter
  // from 2 to 1 and returns; the second rebuilds the tree.
  if (LicznikOdswiezania <= 0) return;
  if (--LicznikOdswiezania > 0) return;
  ZachowajWyszukiwanie = false;
  OdbudujDrzewko();
}

void TFmTRVDrzewkoAsortymentow::OdbudujDrzewko() {
  // The flag is set around PoZmianieZaznaczenia below, so a rebuild asked for from inside that
  // call returns at once instead of recursing.
  if (WTrakcieOdbudowy) return;
  // Right after a refresh there are no rows, and Sciezka still holds the path saved by
  // RozpocznijOdswiezanie. Otherwise the path is taken now, before the rows are cleared.
  if (Wiersze->GetCount() > 0) {
    UstawAsortymentZWiersza(true);
    SciezkaWiersza(Wiersze, Sciezka, GrAsortymenty->GetSelRow());
    WyczyscWiersze(Wiersze);
  }
  // The list may be replacing its nodes, so no rows are made from them; ZakonczOdswiezanie comes
  // back here when the refresh is over.
  if (CzyWTrakcieOdswiezania()) {
    GrAsortymenty->SetRows(0);
    return;
  }
  int cel = UlozWiersze(Wiersze, Lista->Korzen, Sciezka);
  // A one-time request to go to a given assortment, which takes precedence over the remembered
  // place. It is cleared as it is taken. An assortment hidden in a collapsed branch has no row, so
  // cel then stays as it was.
  if (Lista->PokazAsortyment) {
    Lista->PokazAsortyment = false;
    int znaleziony = -1, zapamietany = -1;
    for (int i = 0; i < Wiersze->GetCount() && znaleziony < 0; ++i) {
      TTRVAsTreeNode* w = WezelWiersza(i);
      if (w->Rodzaj == 0) {
        if (Lista->PokazAsId < 0) znaleziony = i;
      } else if (w->AsId == Lista->PokazAsId) {
        // An assortment and its kind-3 child may both match the id. With id 7 in row 3 and its
        // kind-3 child in row 4, PokazBezPodasortymentow picks row 4, and without it row 3. Row 3
        // is remembered in zapamietany in case no kind-3 row turns up.
        if (w->Rodzaj == 3 || !Lista->PokazBezPodasortymentow)
          znaleziony = i;
        else if (zapamietany < 0)
          zapamietany = i;
      }
    }
    if (znaleziony < 0) znaleziony = zapamietany;
    if (znaleziony >= 0) cel = znaleziony;
  }
  // The check states live in the nodes, which may be new after a read, so they are worked out
  // again before the grid repaints.
  UstalZaznaczenia();
  GrAsortymenty->SetRows(Wiersze->GetCount());
  GrAsortymenty->Invalidate();
  if (GrRazemKodow->GetVisible()) GrRazemKodow->Invalidate();
  // The row count is already set, so the clamped row exists in the grid. An empty tree selects
  // nothing.
  if (Wiersze->GetCount() > 0) GrAsortymenty->SetSelRow(std::clamp(cel, 0, Wiersze->GetCount() - 1));
  DaneDoKontrolki(HdAsortymenty);
  if (GrAsortymenty->GetImages() != Lista->Wykazy->ImLWykazy) DaneDoKontrolki(GrAsortymenty);
  if (WykazZDrzewkiem) {
    WTrakcieOdbudowy = true;
    Finally koniec{[this] { WTrakcieOdbudowy = false; }};
    WykazZDrzewkiem->PoZmianieZaznaczenia(true);
  }
}

// ---------------------------------------------------------------- current node

TTRVAsTreeNode* TFmTRVDrzewkoAsortymentow::WezelWiersza(int wiersz) {
  // The grid callbacks and commands get their nodes through here. Null during a refresh or when no
  // node belongs to the row, so every caller has to cope with it.
  if (CzyWTrakcieOdswiezania()) return nullptr;
  return ::WezelWiersza(Wiersze, wiersz);
}

TTRVAsTreeNode* TFmTRVDrzewkoAsortymentow::WezelBiezacy() { return WezelWiersza(GrAsortymenty->GetSelRow()); }

// Copies the selected row into the list's BiezacyAsId and BiezacyRodzaj and moves the list to that
// record. No selection and the root both leave -1 and 0. RozpocznijOdswiezanie passes false, as it
// needs the values saved but nobody told.
void TFmTRVDrzewkoAsortymentow::UstawAsortymentZWiersza(bool powiadom) {
  if (CzyWTrakcieOdswiezania()) return;
  Lista->BiezacyAsId = -1;
  Lista->BiezacyRodzaj = 0;
  if (TTRVAsTreeNode* w = WezelBiezacy()) {
    Lista->BiezacyAsId = w->AsId;
    Lista->BiezacyRodzaj = w->Rodzaj;
    if (w->AsId >= 0) Lista->Znajdz(w->AsId, -1);
  }
  if (!powiadom) return;
  // The background of the other rows depends on the current node too, see GrAsortymentyGetColors,
  // so the whole grid is repainted.
  GrAsortymenty->Invalidate();
  ZmianaAsortymentu(true);
}

// ---------------------------------------------------------------- columns

void TFmTRVDrzewkoAsortymentow::TylkoKolumnaNazwa() {
  // Leaves the name as the only column, without sorting by click and stretched to the full width
  // of the header.
  TMSections* sekcje = HdAsortymenty->GetSections();
  for (int i = 0; i < sekcje->GetCount(); ++i) {
    TMSection* s = sekcje->GetSections(i);
    const bool nazwa = s->HasName("Nazwa");
    s->SetActive(nazwa);
    if (nazwa) s->SetAllowClick(false);
  }
  HdAsortymenty->SetLastSectionAdjust(true);
}

void TFmTRVDrzewkoAsortymentow::UstawKolumneNazwa() {
  // Column 0 carries the check boxes and is the one in which TmDragTimer opens branches, so the
  // name has to be shown and stand first.
  TMSection* s = HdAsortymenty->FindSection("Nazwa");
  if (!s) return;
  if (s->GetIndex() != 0) s->SetIndex(0);
  if (!s->GetActive()) s->SetActive(true);
}

// ---------------------------------------------------------------- search

int TFmTRVDrzewkoAsortymentow::DlugoscZgodnosci() {
  // How many leading characters of the search text some name in the tree shares, collapsed
  // branches included. "sokx" against "Soki" gives 3. Without a tree the result is 0.
  int n = 0;
  if (Lista->Korzen) Lista->Korzen->NajdluzszaZgodnosc(n, TekstSzukany);
  return n;
}

// Extends or shortens the search text and goes to a matching node. The text is cut back to what
// some name begins with, so impossible letters are dropped as they are typed. Keys dealt with here
// are set to 0, which ends their processing.
void TFmTRVDrzewkoAsortymentow::GrAsortymentyKeyPress(char32_t& Key) {
  if (!WyszukiwanieDozwolone) return;
  // Control characters other than Backspace (8) are left for others to handle.
  if (Key < 32 && Key != 8) return;
  if (CzyWTrakcieOdswiezania() || !Lista->Korzen || !Lista->Query->GetActive() || Lista->Query->GetIsEmpty()) {
    TekstSzukany.clear();
    Key = 0;
    return;
  }
  // A name search cannot start with a space, and Backspace has nothing to remove from an empty
  // text.
  if ((Key == ' ' || Key == 8) && TekstSzukany.empty()) {
    Key = 0;
    return;
  }
  CzasOstatniegoZnaku = SteadyMs();
  const AnsiString stary = TekstSzukany;
  // Length and Left count characters and not bytes, so Backspace removes a whole "ż", which takes
  // two bytes in UTF-8.
  if (Key == 8)
    TekstSzukany = utf8::Left(TekstSzukany, utf8::Length(TekstSzukany) - 1);
  else
    TekstSzukany += utf8::FromU32(std::u32string(1, Key));
  Key = 0;
  const int n = DlugoscZgodnosci();
  // If no name begins with "sokz", the text falls back to "sok". It then equals the old text,
  // zmiana is false and the selection stays where it is.
  if (n < static_cast<int>(utf8::Length(TekstSzukany))) TekstSzukany = utf8::Left(TekstSzukany, n);
  const bool zmiana = TekstSzukany != stary;
  if (zmiana && !TekstSzukany.empty()) {
    TTRVAsTreeNode* od = nullptr;
    if (TTRVAsTreeNode* w = Lista->Korzen->Szukaj(od, TekstSzukany, true)) {
      // The match may lie in a collapsed branch, so its ancestors are expanded before the rebuild
      // gives it a row. The rebuild lists the same node objects, which is why w can be compared by
      // pointer.
      w->RozwinPrzodkow();
      OdbudujDrzewko();
      for (int i = 0; i < Wiersze->GetCount(); ++i)
        if (WezelWiersza(i) == w) GrAsortymenty->SetSelRow(i);
    } else {
      TekstSzukany.clear();
    }
  }
  // Stamped a second time, so that the time spent searching and rebuilding does not count towards
  // the timeout.
  CzasOstatniegoZnaku = SteadyMs();
  GrAsortymenty->Invalidate();
  UstawStan();
  if (zmiana) DaneDoKontrolki(GrZnajdz);
  ZmianaAsortymentu(true);
}

// Steps to the next or previous match from the current node. With tylkoSprawdz it just answers
// whether there is one, without moving or expanding anything.
bool TFmTRVDrzewkoAsortymentow::ZnajdzNastepny(bool tylkoSprawdz, bool naprzod) {
  if (TekstSzukany.empty() || !Lista->Korzen) return false;
  TTRVAsTreeNode* od = WezelBiezacy();
  TTRVAsTreeNode* w = Lista->Korzen->Szukaj(od, TekstSzukany, naprzod);
  if (!w) return false;
  if (tylkoSprawdz || CzyWTrakcieOdswiezania()) return true;
  w->RozwinPrzodkow();
  OdbudujDrzewko();
  for (int i = 0; i < Wiersze->GetCount(); ++i)
    if (WezelWiersza(i) == w) GrAsortymenty->SetSelRow(i);
  // Stepping counts as activity and keeps the search text from expiring.
  CzasOstatniegoZnaku = SteadyMs();
  return true;
}

void TFmTRVDrzewkoAsortymentow::OdswiezWzdluzSciezki(const std::function<void()>& odswiez,
                                                     const std::function<void()>& zakoncz) {
  // odswiez runs with WezlyWskazane naming the nodes on the saved path. zakoncz runs once on
  // either way out: before the rethrow after an error, or after the try block, where its own
  // exception is not caught and so cannot run it again.
  try {
    Lista->WezlyWskazane.Clear();
    for (int i = 0; i < Sciezka->GetCount(); ++i) {
      const int asId = Sciezka->GetValues(i);
      // The path leads from the node up to the root, whose negative id ends it: 12, 5, -1 adds 12
      // and 5.
      if (asId < 0) break;
      Lista->WezlyWskazane.Add(asId, nullptr);
    }
    odswiez();
    PrzytnijWyszukiwanie();
  } catch (...) {
    KasujWyszukiwanie(true);
    zakoncz();
    throw;
  }
  zakoncz();
}

// A read can remove or rename the assortment that matched. With "soki" typed and only "Sok" left,
// the text shrinks to "sok"; with no tree at all it becomes empty.
void TFmTRVDrzewkoAsortymentow::PrzytnijWyszukiwanie() {
  Zdarzenie([this] {
    const int n = DlugoscZgodnosci();
    if (n >= static_cast<int>(utf8::Length(TekstSzukany))) return;
    TekstSzukany = utf8::Left(TekstSzukany, n);
    GrAsortymenty->Invalidate();
    UstawStan();
    DaneDoKontrolki(GrZnajdz);
  });
}

// With zCzasem the timestamp and caret are reset too, and the display is refreshed even if nothing
// had been typed. Without it an empty text returns early, so calling it on every loss of focus
// costs next to nothing.
void TFmTRVDrzewkoAsortymentow::KasujWyszukiwanie(bool zCzasem) {
  const bool bylo = !TekstSzukany.empty();
  TekstSzukany.clear();
  if (zCzasem) {
    CzasOstatniegoZnaku = 0;
    Mrugniecie = false;
  }
  if (!bylo && !zCzasem) return;
  DaneDoKontrolki(GrZnajdz);
  GrAsortymenty->Invalidate();
  UstawStan();
}

void TFmTRVDrzewkoAsortymentow::TimerKasowaniePrzeszukiwarkiTimer() {
  // A form that is already closing with a modal result is left alone.
  if (TekstSzukany.empty() || GetModalResult() != 0) return;
  TCustomForm* forma = GetParentForm(this);
  if (forma && Screen->GetActiveForm() == forma) {
    // The timeout is in seconds, held within 1 to 59. With 5, a text last changed at 10000 ms is
    // cleared by the first tick after 15000 ms.
    const int t = std::clamp(TimeoutWyszukiwania, 1, 59);
    Mrugniecie = !Mrugniecie;
    if (GetAktywnaKontrolka() == GrAsortymenty) {
      if (CzasOstatniegoZnaku + t * std::int64_t{1000} < SteadyMs()) KasujWyszukiwanie(false);
    } else {
      // Focus has moved to another control of the same window, so the text goes at once.
      KasujWyszukiwanie(false);
    }
  } else if (!ZachowajWyszukiwanie) {
    KasujWyszukiwanie(false);
    Mrugniecie = false;
  }
  GrZnajdz->InvalidateRowEx(0);
}

// ---------------------------------------------------------------- marks and actions

TVelSetOfCoords* TFmTRVDrzewkoAsortymentow::GetZaznaczone() {
  // Null means that nothing can be marked here, and the callers then show no check boxes or
  // totals. A window with the tree allows marking in mode 5 only; elsewhere the host supplies the
  // set, which stays its property.
  if (WykazZDrzewkiem) return WykazZDrzewkiem->Tryb == 5 ? WykazZDrzewkiem->Zaznaczone : nullptr;
  TVelSetOfCoords* zbior = nullptr;
  if (OnPobierzZaznaczone) Zdarzenie([&] { OnPobierzZaznaczone(this, zbior); });
  return zbior;
}

void TFmTRVDrzewkoAsortymentow::UstalZaznaczenia() {
  if (CzyWTrakcieOdswiezania() || !Lista->Korzen) return;
  if (TVelSetOfCoords* z = GetZaznaczone()) Lista->Korzen->UstalZaznaczenie(z);
}

void TFmTRVDrzewkoAsortymentow::ZglosZmianeZaznaczenia() {
  if (OnZmianaZaznaczenia) Zdarzenie([this] { OnZmianaZaznaczenia(this); });
}

// Performs what Enter or a double click on a row means by choosing a button and pressing it:
// details when asked for or in mode 0, OK in the other modes except 5. In mode 5 the row first
// becomes the only marked one, and OK follows only if that changed nothing.
void TFmTRVDrzewkoAsortymentow::WykonajAkcjeWiersza(int wiersz, bool szczegoly) {
  if (CzyWTrakcieOdswiezania()) return;
  PrzerwijPrzenoszenie();
  TTRVAsTreeNode* w = WezelWiersza(wiersz);
  if (!w) return;
  if (w->AsId >= 0) Lista->Znajdz(w->AsId, -1);
  TMStatusButton* przycisk = nullptr;
  if (WykazZDrzewkiem) {
    const int tryb = WykazZDrzewkiem->Tryb;
    const char* nazwa = nullptr;
    if (szczegoly || tryb == 0) {
      nazwa = "Szczegoly";
    } else if (tryb != 5) {
      nazwa = "OK";
    } else if (TVelSetOfCoords* z = GetZaznaczone()) {
      // The old marks are copied because z itself is rewritten. With 7 marked, Enter on 7 leaves
      // the same set and presses OK; Enter on 9 just moves the mark to 9, and a second Enter
      // confirms it. An empty old set does not count as the same.
      TVelSetOfCoords stare(200);
      stare.CopySet(z);
      z->Clear();
      w->Zaznacz(z, true);
      OdbudujDrzewko();
      ZglosZmianeZaznaczenia();
      bool teSame = !stare.GetIsEmpty() && stare.GetCount() == z->GetCount();
      for (int i = 0; teSame && i < stare.GetCount(); ++i) {
        int x = 0, y = 0;
        stare.GetValues(i, x, y);
        teSame = z->Contains(x, y);
      }
      if (teSame) nazwa = "OK";
    }
    if (nazwa) przycisk = WykazZDrzewkiem->StatBar->FindButton(nazwa);
  } else if (OnPrzyciskEnter) {
    Zdarzenie([&] { OnPrzyciskEnter(this, przycisk); });
  }
  // Pressed after Zdarzenie has returned, so the lock it took on the goods window has been
  // released.
  if (przycisk) przycisk->DoClick();
}

void TFmTRVDrzewkoAsortymentow::PokazMenuWiersza(int wiersz, int x, int y) {
  if (!WykazZDrzewkiem) return;
  TTRVAsTreeNode* w = WezelWiersza(wiersz);
  // Stays -1 for the root or for an assortment the list no longer finds; the menu then opens
  // without a record. GetIndeks is read after Znajdz has moved the list to the record.
  int pozycja = -1;
  if (w && w->AsId >= 0 && Lista->Znajdz(w->AsId, -1)) pozycja = Lista->GetIndeks();
  WykazZDrzewkiem->PokazMenu(pozycja, x, y);
}

// ---------------------------------------------------------------- moving

bool TFmTRVDrzewkoAsortymentow::CzyPrzenoszenie() { return WykazZDrzewkiem || OnOdswiez; }

// The resting state: -1 for nothing dragged or pointed at, and a scrolling period of four ticks.
void TFmTRVDrzewkoAsortymentow::ZerujPrzeciaganie() {
  PrzeciaganyAsId = -1;
  PoczatekPrzeciagania = 0;
  LicznikTaktow = 0;
  OkresPrzewijania = 4;
  KierunekPrzewijania = 0;
  WskazanyAsId = -1;
  TmDrag->SetEnabled(false);
}

void TFmTRVDrzewkoAsortymentow::PrzerwijPrzeciaganie() {
  if (GrAsortymenty->Dragging()) GrAsortymenty->EndDrag(false);
  // Done even when the grid reports no drag, so that no leftover id makes a later move look as if
  // it were in progress.
  ZerujPrzeciaganie();
}

// Gives up both kinds of pending move. The result tells whether a mark for pasting was removed; a
// broken-off drag does not show in it.
bool TFmTRVDrzewkoAsortymentow::PrzerwijPrzenoszenie() {
  PrzerwijPrzeciaganie();
  return AnulujPrzeniesienie(false);
}

bool TFmTRVDrzewkoAsortymentow::CzyWolnoPrzenosic() {
  if (!CzyPrzenoszenie()) return false;
  TDmTRVWDWykazy* wykazy = Lista->Wykazy;
  // A missing KontrolaCentralna forbids nothing; the test for null has to come before its flag is
  // read.
  return wykazy->Baza->GetUprawnienia()->Contains(7) &&
         !(wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK);
}

// The first half of moving by mark and paste; PrzeniesTu is the second. Refused while a drag or
// another mark is pending, so one move is in hand at a time. The root and kind-3 rows cannot be
// marked.
bool TFmTRVDrzewkoAsortymentow::OznaczDoPrzeniesienia(bool tylkoSprawdz) {
  if (CzyWTrakcieOdswiezania() || PrzeciaganyAsId >= 0 || DoPrzeniesieniaAsId >= 0 || !CzyWolnoPrzenosic())
    return false;
  TTRVAsTreeNode* w = WezelBiezacy();
  if (!w || (w->Rodzaj != 1 && w->Rodzaj != 2)) return false;
  if (tylkoSprawdz) return true;
  DoPrzeniesieniaAsId = w->AsId;
  OdbudujDrzewko();
  return true;
}

bool TFmTRVDrzewkoAsortymentow::AnulujPrzeniesienie(bool tylkoSprawdz) {
  if (DoPrzeniesieniaAsId < 0) return false;
  if (tylkoSprawdz) return true;
  DoPrzeniesieniaAsId = -1;
  OdbudujDrzewko();
  return true;
}

// Take Napoje (5) with Soki (12) below it and Jabłkowe (30) below that. Soki may not go to itself,
// nor to 30, which would close a cycle, nor to 5, where it already is. The root is allowed, as
// Soki is not its direct child; for Napoje it is refused.
bool TFmTRVDrzewkoAsortymentow::CzyCelPrzeniesienia(int asId, TTRVAsTreeNode* cel) {
  if (!cel || asId < 0 || cel->Rodzaj == 3) return false;
  if (cel->Rodzaj != 0 && cel->AsId == asId) return false;
  if (cel->CzyPrzodek(asId, false)) return false;
  if (cel->CzyPotomek(asId, true)) return false;
  return true;
}

bool TFmTRVDrzewkoAsortymentow::PrzeniesTu(bool tylkoSprawdz) {
  if (CzyWTrakcieOdswiezania() || !CzyPrzenoszenie() || PrzeciaganyAsId >= 0 || DoPrzeniesieniaAsId < 0)
    return false;
  TTRVAsTreeNode* cel = WezelBiezacy();
  if (!CzyCelPrzeniesienia(DoPrzeniesieniaAsId, cel)) return false;
  if (!tylkoSprawdz) Przenies(DoPrzeniesieniaAsId, cel->Rodzaj == 0 ? -1 : cel->AsId);
  return true;
}

// The common end of a drop and a paste: asks the user, stores the new parent in a transaction and
// refreshes the tree. A nowyRodzicAsId of -1 makes the assortment one of the main ones.
void TFmTRVDrzewkoAsortymentow::Przenies(int asId, int nowyRodzicAsId) {
  LicznikTaktow = 0;
  OkresPrzewijania = 4;
  KierunekPrzewijania = 0;
  WskazanyAsId = -1;
  TmDrag->SetEnabled(false);
  // Nothing sensible to move: the pending marks are dropped and the tree is redrawn without their
  // colour.
  if (asId < 0 || asId == nowyRodzicAsId || !CzyPrzenoszenie()) {
    PrzeciaganyAsId = -1;
    PoczatekPrzeciagania = 0;
    DoPrzeniesieniaAsId = -1;
    OdbudujDrzewko();
    return;
  }
  TDataModulePtr<TDmTRVAsortyment> element = MakeDataModule<TDmTRVAsortyment>(nullptr, Lista->Wykazy);
  Zdarzenie([&] {
    // The mark goes first: whatever fails below, the next paste does not repeat it.
    const int pozycja = DoPrzeniesieniaAsId >= 0 ? DoPrzeniesieniaAsId : PrzeciaganyAsId;
    PrzeciaganyAsId = -1;
    PoczatekPrzeciagania = 0;
    DoPrzeniesieniaAsId = -1;
    TTRVBazaDanych* baza = Lista->Wykazy->Baza;
    // Every error refreshes the tree (also when the rollback fails); the
    // move's error stays the one shown.
    const auto poBledzie = [&] {
      // Rethrows the error being handled after the clean-up, so it may be called from a catch
      // block only.
      CleanUpAndRethrow([&] {
        std::exception_ptr wycofanie;
        try {
          // The same handler serves errors from before StartTransakcji, when the names are being
          // read and there is nothing to roll back.
          if (baza->GetCzyWTransakcji()) baza->WycofTransakcji();
        } catch (...) {
          wycofanie = std::current_exception();
        }
        OdswiezPoPrzeniesieniu(pozycja);
        if (wycofanie) std::rethrow_exception(wycofanie);
      });
    };
    AnsiString pytanie;
    try {
      AnsiString nazwaRodzica;
      if (nowyRodzicAsId >= 0) {
        // The one element object is loaded twice, so the parent's name is copied out before the
        // moved assortment replaces it.
        element->Wczytaj(nowyRodzicAsId);
        nazwaRodzica = element->GetNazwa();
      }
      element->Wczytaj(asId);
      pytanie = "Czy na pewno chcesz przenieść asortyment \"" + element->GetNazwa() + "\"\r\n" +
                "wraz z całą zawartością - wszystkimi jego towarami i podasortymentami\r\n";
      if (nowyRodzicAsId < 0)
        pytanie += "tak, żeby się stał jednym z głównych asortymentów ?";
      else
        pytanie += "do asortymentu \"" + nazwaRodzica + "\" ?\r\n";
    } catch (...) {
      poBledzie();
    }
    // The question comes before the transaction, so none stays open while the user thinks. "No" is
    // the default button. A refusal just redraws, as the marks are already gone.
    if (Application->MessageBox(pytanie, "Przenoszenie asortymentu", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES) {
      OdbudujDrzewko();
      return;
    }
    baza->StartTransakcji();
    try {
      // Read again inside the transaction, because the record may have changed while the question
      // was on screen. If it already has the wanted parent, nothing is saved.
      element->Wczytaj(asId);
      if (element->GetRodzic() != nowyRodzicAsId) {
        element->UstawRodzica(nowyRodzicAsId);
        element->Zapisz();
      }
      baza->KoniecTransakcji();
    } catch (...) {
      poBledzie();
    }
    OdswiezPoPrzeniesieniu(pozycja);
  });
}

// Null outside the cells or during a refresh; kolumna is written only when the point lies in a
// cell.
TTRVAsTreeNode* TFmTRVDrzewkoAsortymentow::WezelPunktu(int X, int Y, int* kolumna) {
  if (CzyWTrakcieOdswiezania()) return nullptr;
  const TGridCoord k = GrAsortymenty->MouseCoord(X, Y);
  if (k.X < 0 || k.Y < 0 || k.X >= GrAsortymenty->GetCols() || k.Y >= GrAsortymenty->GetRows())
    return nullptr;
  if (kolumna) *kolumna = k.X;
  return WezelWiersza(k.Y);
}

// Prepares a drag on a plain left press over the icon or text of an assortment. Modifier keys,
// double clicks and a mark waiting to be pasted rule it out.
void TFmTRVDrzewkoAsortymentow::GrAsortymentyMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button != mbLeft) return;
  for (TShiftStateItem i : {ssDouble, ssMiddle, ssRight, ssCtrl, ssAlt, ssShift})
    if (Shift.Contains(i)) return;
  if (GrAsortymenty->Dragging() || GrAsortymenty->GetEditorMode() || CzyWTrakcieOdswiezania() ||
      DoPrzeniesieniaAsId >= 0 || !CzyWolnoPrzenosic())
    return;
  int kolumna = -1;
  TTRVAsTreeNode* w = WezelPunktu(X, Y, &kolumna);
  if (!w || (w->Rodzaj != 1 && w->Rodzaj != 2)) return;
  const TGridCoord k = GrAsortymenty->MouseCoord(X, Y);
  TMCellHitInfo traf;
  if (!GrAsortymenty->CellHit(X, Y, k.X, k.Y, traf)) return;
  // The tree lines, borders and check boxes have their own meaning for a click, so a press on them
  // does not start a drag.
  if (traf.OnBorder || traf.OnVertLine || traf.OnHorzLine || traf.OnFirstColTab || traf.OnTree || traf.OnCheckbox)
    return;
  if (!traf.OnStateImage && !traf.OnImage && traf.Line < 0) return;
  // With false and 3 the drag begins only once the pointer has moved that many pixels, so a simple
  // click remains a click.
  GrAsortymenty->BeginDrag(false, 3);
  PrzeciaganyAsId = w->AsId;
  // GrAsortymentyDragDrop measures the half second it demands from this moment.
  PoczatekPrzeciagania = SteadyMs();
  LicznikTaktow = 0;
  OkresPrzewijania = 4;
  KierunekPrzewijania = 0;
  WskazanyAsId = -1;
  TmDrag->SetEnabled(true);
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyDragOver(int X, int Y, bool& Accept) {
  Accept = false;
  if (CzyWTrakcieOdswiezania() || !GrAsortymenty->Dragging() || PrzeciaganyAsId < 0 || !CzyPrzenoszenie() ||
      DoPrzeniesieniaAsId >= 0)
    return;
  Accept = CzyCelPrzeniesienia(PrzeciaganyAsId, WezelPunktu(X, Y));
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyDragDrop(int X, int Y) {
  if (CzyWTrakcieOdswiezania() || PrzeciaganyAsId < 0 || !CzyPrzenoszenie() || DoPrzeniesieniaAsId >= 0) return;
  if (X < 1 || Y < 1) return;
  // A quick click and release never moves anything.
  if (PoczatekPrzeciagania == 0 || SteadyMs() - PoczatekPrzeciagania < 500) return;
  TTRVAsTreeNode* cel = WezelPunktu(X, Y);
  if (!CzyCelPrzeniesienia(PrzeciaganyAsId, cel)) return;
  Przenies(PrzeciaganyAsId, cel->Rodzaj == 0 ? -1 : cel->AsId);
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyEndDrag() { ZerujPrzeciaganie(); }

// Scrolls the grid while the pointer is above or below it during a drag, and expands a collapsed
// branch on which the pointer rests.
void TFmTRVDrzewkoAsortymentow::TmDragTimer() {
  if (PrzeciaganyAsId < 0) {
    LicznikTaktow = 0;
    OkresPrzewijania = 4;
    KierunekPrzewijania = 0;
    WskazanyAsId = -1;
    TmDrag->SetEnabled(false);
    return;
  }
  TPoint p;
  GetCursorPos(&p);
  p = GrAsortymenty->ScreenToClient(p);
  if (p.Y < 0) {
    WskazanyAsId = -1;
    // Entering the zone sets the counter to 0, which scrolls one row at once. The next row follows
    // after four ticks, and from then on there is one on every tick.
    if (KierunekPrzewijania != -1) {
      KierunekPrzewijania = -1;
      LicznikTaktow = 0;
      OkresPrzewijania = 4;
    } else if (++LicznikTaktow >= OkresPrzewijania) {
      LicznikTaktow = 0;
      OkresPrzewijania = 1;
    }
    if (LicznikTaktow == 0 && GrAsortymenty->GetTopRow() > 0) GrAsortymenty->SetTopRow(GrAsortymenty->GetTopRow() - 1);
    return;
  }
  if (p.Y >= GrAsortymenty->GetClientHeight()) {
    WskazanyAsId = -1;
    // Downwards the period shrinks step by step from 4 to 1: rows move at ticks 0, 4, 7, 9, 10, 11
    // and so on, until the last row is in view.
    if (KierunekPrzewijania != 1) {
      KierunekPrzewijania = 1;
      LicznikTaktow = 0;
      OkresPrzewijania = 4;
    } else if (++LicznikTaktow >= OkresPrzewijania) {
      LicznikTaktow = 0;
      OkresPrzewijania = std::max(1, OkresPrzewijania - 1);
    }
    const int gora = GrAsortymenty->GetTopRow();
    if (LicznikTaktow == 0 && gora + GrAsortymenty->GetVisibleRowCount() < GrAsortymenty->GetRows())
      GrAsortymenty->SetTopRow(gora + 1);
    return;
  }
  // Back inside the grid the scrolling state is reset, so leaving it again starts slowly.
  KierunekPrzewijania = 0;
  OkresPrzewijania = 4;
  int cel = -1;
  const TGridCoord k = GrAsortymenty->MouseCoord(p.X, p.Y);
  TTRVAsTreeNode* w = k.X == 0 ? WezelPunktu(p.X, p.Y) : nullptr;
  TMCellHitInfo traf;
  // Only a collapsed root or kind-1 node can be waited on, with the pointer on its tree part,
  // check box or icon. The dragged branch and the nodes below it are left out, as they cannot take
  // the drop anyway.
  if (w && GrAsortymenty->CellHit(p.X, p.Y, k.X, k.Y, traf) &&
      (traf.OnTree || traf.OnTreeButton || traf.OnCheckbox || traf.OnStateImage || traf.OnImage) &&
      (w->Rodzaj == 0 || w->Rodzaj == 1) && !w->Rozwiniety && (w->Rodzaj == 0 || w->AsId != PrzeciaganyAsId) &&
      !w->CzyPrzodek(PrzeciaganyAsId, false))
    cel = w->Rodzaj == 0 ? kKorzenWskazany : w->AsId;
  if (cel == -1) {
    LicznikTaktow = 0;
    WskazanyAsId = -1;
  } else if (cel != WskazanyAsId) {
    LicznikTaktow = 0;
    WskazanyAsId = cel;
  } else if (++LicznikTaktow >= 7) {
    w->Rozwiniety = true;
    LicznikTaktow = 0;
    WskazanyAsId = -1;
    OdbudujDrzewko();
  }
}

void TFmTRVDrzewkoAsortymentow::OdswiezPoPrzeniesieniu(int asId) {
  // Set before the refresh, so that RozpocznijOdswiezanie puts this id at the head of the path and
  // the moved assortment is selected in its new place.
  Lista->PozycjaKlucz2 = asId;
  if (WykazZDrzewkiem) WykazZDrzewkiem->Odswiez(true);
  if (OnOdswiez) Zdarzenie([this] { OnOdswiez(this); });
}

// ---------------------------------------------------------------- window base

void TFmTRVDrzewkoAsortymentow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrAsortymenty) {
    // Enter acts on the row instead of moving the focus on, and Ctrl+Enter asks for the details.
    przejdzDalej = false;
    WykonajAkcjeWiersza(GrAsortymenty->GetSelRow(), ctrlEnter);
    ZmianaAsortymentu(false);
    return;
  }
  TFmTRVWDBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVDrzewkoAsortymentow::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVWDWykazy* wykazy = Lista->Wykazy;
  if (kontrolka == GrAsortymenty) {
    GrAsortymenty->SetImages(wykazy->ImLWykazy);
    GrAsortymenty->Invalidate();
  } else if (kontrolka == GrZnajdz) {
    GrZnajdz->SetVisible(!TekstSzukany.empty());
    GrZnajdz->InvalidateRowEx(0);
  } else if (kontrolka == GrRazemKodow) {
    GrRazemKodow->SetVisible(GetZaznaczone() != nullptr);
    if (GrRazemKodow->GetVisible()) GrRazemKodow->Invalidate();
  } else if (kontrolka == HdAsortymenty) {
    if (wykazy->ImLSort) HdAsortymenty->SetImages(wykazy->ImLSort);
    TMSections* sekcje = HdAsortymenty->GetSections();
    // The count columns are switched off when nothing was counted; this code does not switch them
    // back on.
    if (!Lista->LiczTowary)
      for (int i = 0; i < sekcje->GetCount(); ++i)
        if (CzyKolumnaIlosci(sekcje->GetSections(i))) sekcje->GetSections(i)->SetActive(false);
    if (WykazZDrzewkiem) {
      TMSection* sortowana = nullptr;
      for (int k = 0; k < HdAsortymenty->GetActiveSectionCount(); ++k) {
        TMSection* s = HdAsortymenty->GetActiveSections(k);
        const int miejsce = k + 1;
        // The clickable sections among the first ten get the number of their place: the third gets
        // picture 3 and the tenth picture 0. The others get none.
        s->SetFirstImageIndex(s->GetAllowClick() && miejsce <= 10 ? miejsce % 10 : -1);
      }
      for (int i = 0; i < sekcje->GetCount(); ++i) {
        TMSection* s = sekcje->GetSections(i);
        const bool sort = TMField::IsTheSameName(s->GetName(), Lista->Sortowanie);
        // Picture 10 marks ascending order and 11 descending, on the sorted section alone.
        s->SetSecondImageIndex(sort ? (Lista->Rosnaco ? 10 : 11) : -1);
        if (sort) sortowana = s;
      }
      if (sortowana && sortowana->GetActive()) {
        // One section at a time, left or right, until the sorted one is
        // fully visible or the header no longer moves.
        const int indeks = sortowana->GetIndex();
        for (;;) {
          const int przed = HdAsortymenty->GetFirstVisibleSection();
          const int pozycja = indeks < przed ? -1 : HdAsortymenty->GetSectionPositions(indeks);
          if (pozycja >= 0 && pozycja + sortowana->GetRealSize() <= HdAsortymenty->GetWidth()) break;
          HdAsortymenty->SetFirstVisibleActiveSection(HdAsortymenty->GetFirstVisibleActiveSection() +
                                                      (pozycja >= 0 ? 1 : -1));
          if (HdAsortymenty->GetFirstVisibleSection() == przed) break;
        }
      }
    }
  }
  TFmTRVWDBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVDrzewkoAsortymentow::WndProc(TMessage& Message) {
  // Posted by GrAsortymentyCellClick: WParam is the row, and a non-zero LParam asks for the
  // details.
  if (Message.Msg == WM_AKCJAWIERSZA) {
    Message.Result = 0;
    WykonajAkcjeWiersza(static_cast<int>(Message.WParam), Message.LParam != 0);
    return;
  }
  TFmTRVWDBase::WndProc(Message);
}

// ---------------------------------------------------------------- grid events

void TFmTRVDrzewkoAsortymentow::GrAsortymentyGetText(int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  TTRVAsTreeNode* w = WezelWiersza(ARow);
  TMSection* s = Kolumna(ACol);
  if (!w || !s) return;
  // Columns are recognised by name, since their numbers depend on which ones are active. The id
  // stays blank for the root and for kind-3 rows.
  if (s->HasName("Nazwa"))
    Txt = w->Nazwa;
  else if (s->HasName("AsId"))
    Txt = w->Rodzaj == 1 || w->Rodzaj == 2 ? IntToStr(w->AsId) : AnsiString();
  else if (s->HasName("Towarow"))
    Txt = IntToStr(w->IleGlownych);
  else if (s->HasName("Opakowan"))
    Txt = IntToStr(w->IleOpakowan);
  else if (s->HasName("Uslug"))
    Txt = IntToStr(w->IleUslug);
  else if (s->HasName("KodowDod"))
    Txt = IntToStr(w->IleDodatkowych);
  else if (s->HasName("KodowWag"))
    Txt = IntToStr(w->IleWazonych);
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyGetTreeNodeState(int ARow, int& ATreeLevel, bool& AHasChildren,
                                                              bool& AIsExpanded) {
  TTRVAsTreeNode* w = WezelWiersza(ARow);
  if (!w) return;
  ATreeLevel = PoziomWiersza(Wiersze, ARow);
  // The kind alone decides, without looking at the children, so the root has an expand button even
  // when it is empty.
  AHasChildren = w->Rodzaj == 0 || w->Rodzaj == 1;
  AIsExpanded = AHasChildren && w->Rozwiniety;
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyExpandOrCollapseTreeBranch(int ARow, int& ASelRow, bool AExpand) {
  if (CzyWTrakcieOdswiezania()) return;
  // A negative row means the whole tree.
  if (ARow < 0) {
    if (Lista->Korzen) Lista->Korzen->UstawRozwiniecie(AExpand);
  } else {
    TTRVAsTreeNode* w = WezelWiersza(ARow);
    if (!w || (w->Rodzaj != 0 && w->Rodzaj != 1)) return;
    w->Rozwiniety = AExpand;
  }
  // The rebuild can hide the selected row. Collapsing "Napoje" while "Jabłkowe" below it is
  // selected moves the selection to "Napoje", and the grid learns the new row through ASelRow.
  OdbudujDrzewko();
  ASelRow = GrAsortymenty->GetSelRow();
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyGetImages(int ARow, int& StatPic, int& StatMask, int& Pic, int& Mask) {
  StatPic = StatMask = Pic = Mask = -1;
  TTRVAsTreeNode* w = WezelWiersza(ARow);
  if (!w || w->Rodzaj == 0) return;
  // An open branch and a kind-3 row have pictures of their own; a closed branch and an assortment
  // without children share number 4.
  Pic = w->Rodzaj == 1 && w->Rozwiniety ? 27 : w->Rodzaj == 3 ? 28 : 4;
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentySelectCell() {
  if (CzyWTrakcieOdswiezania()) return;
  UstawAsortymentZWiersza(true);
  UstawStan();
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyGetColors(int ARow, TColor& BGColor, TColor& FGColor,
                                                       bool Highlighted) {
  if (CzyWTrakcieOdswiezania()) {
    if (Highlighted) BGColor = Rgb(47, 79, 95);
    return;
  }
  TTRVAsTreeNode* w = WezelWiersza(ARow);
  if (!w) return;
  const bool szary = w->Rodzaj == 0 || w->Rodzaj == 3;
  const bool doPrzeniesienia = DoPrzeniesieniaAsId >= 0 && (w->Rodzaj == 1 || w->Rodzaj == 2) &&
                               w->AsId == DoPrzeniesieniaAsId;
  // A row matches when its name begins with the whole typed text, not just with part of it.
  const bool pasuje = !TekstSzukany.empty() && w->DlugoscZgodnosci(TekstSzukany) ==
                                                   static_cast<int>(utf8::Length(TekstSzukany));
  if (Highlighted) {
    BGColor = Rgb(47, 79, 95);
    // The first condition that holds wins: grey for the root and kind 3, then green for the branch
    // to be moved, then the search match. The unhighlighted colours below keep the same order.
    FGColor = szary             ? Rgb(175, 175, 175)
              : doPrzeniesienia ? Rgb(127, 255, 127)
              : pasuje          ? Rgb(0, 255, 255)
                                : Rgb(255, 255, 255);
    return;
  }
  FGColor = szary ? Rgb(79, 79, 79) : doPrzeniesienia ? Rgb(63, 159, 63) : pasuje ? Rgb(0, 0, 255) : Rgb(0, 0, 0);
  const bool pasek = PasekWiersza(Wiersze, ARow);
  bool wPoddrzewie = false;
  // Walks from the row up to the root looking for the current node. The current row and everything
  // below it therefore get the darker shade, and with the root selected the whole tree does.
  if (TTRVAsTreeNode* b = WezelBiezacy())
    for (TTRVAsTreeNode* n = w; n && !wPoddrzewie; n = n->Rodzic) wPoddrzewie = n == b;
  if (wPoddrzewie)
    BGColor = pasek ? Rgb(223, 223, 183) : Rgb(223, 223, 255);
  else
    BGColor = pasek ? Rgb(255, 255, 183) : Rgb(255, 255, 255);
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyCellClick(int, int ARow, int X, int Y, TMouseButton Button,
                                                       TShiftState Shift) {
  if (CzyWTrakcieOdswiezania()) return;
  if (Button == mbLeft && Shift.Contains(ssDouble)) {
    // Posted instead of called, so that the action runs after the grid has finished handling the
    // click.
    PostMessage(this, WM_AKCJAWIERSZA, static_cast<WPARAM>(ARow), Shift.Contains(ssCtrl) ? 1 : 0);
  } else if (Button == mbRight) {
    PrzerwijPrzenoszenie();
    // The clicked row is selected before the menu opens, so the current node and the menu concern
    // the same assortment.
    GrAsortymenty->SetSelRow(ARow);
    PokazMenuWiersza(ARow, X, Y);
  }
  ZmianaAsortymentu(false);
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyGetCheckStateEx(int ACol, int ARow, bool& Checked, bool& Enabled,
                                                             bool& Grayed) {
  Checked = Enabled = Grayed = false;
  TTRVAsTreeNode* w = WezelWiersza(ARow);
  if (ACol != 0 || !w || !GetZaznaczone()) return;
  // A Zaznaczenie of 2 is drawn as a checked box and 3 as an empty one; the other values give the
  // grey box of a partly marked branch.
  Checked = w->Zaznaczenie == 2;
  Enabled = true;
  Grayed = w->Zaznaczenie != 2 && w->Zaznaczenie != 3;
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyPaintCheckbox(TCanvas* CDest, const TRect& RDest, bool AChecked,
                                                           bool AEnabled, bool AGrayed) {
  const int obraz = !AEnabled ? 1 : AGrayed ? 3 : AChecked ? 2 : 0;
  const int sz = ImLCheck->GetWidth();
  const int wys = ImLCheck->GetHeight();
  // Made at first use and kept for later cells. It is filled with the background each time,
  // because the transparent parts of the next picture would otherwise show the previous box.
  if (!BitmapaCheck) BitmapaCheck = std::make_unique<TBitmap>(sz, wys);
  TCanvas* c = BitmapaCheck->GetCanvas();
  c->GetBrush()->SetColor(GrAsortymenty->GetColor());
  c->GetBrush()->SetStyle(bsSolid);
  c->FillRect(TRect(0, 0, sz, wys));
  ImLCheck->Draw(c, 0, 0, obraz);
  // Centred in the cell: a width of 20 leaves (20 - 13) / 2 = 3 pixels on the left.
  CDest->Draw(RDest.Left + (RDest.Width() - sz) / 2, RDest.Top + (RDest.Height() - wys) / 2, BitmapaCheck.get());
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyButtonClick(int ACol, int ARow, bool& Down) {
  PrzerwijPrzenoszenie();
  TVelSetOfCoords* z = GetZaznaczone();
  TTRVAsTreeNode* w = WezelWiersza(ARow);
  if (ACol != 0 || !z || !w || GrAsortymenty->GetReadOnly()) return;
  w->Zaznacz(z, Down);
  // One click can change the boxes of other rows as well, and the rebuild works them all out again
  // through UstalZaznaczenia. The host is told after that, when the tree already shows the new
  // state.
  OdbudujDrzewko();
  ZglosZmianeZaznaczenia();
}

void TFmTRVDrzewkoAsortymentow::GrAsortymentyPaintTreeStructure(TCanvas* CDest, const TRect& RDest, int ARow,
                                                                bool ABranchUp, bool ABranchDown, bool ABranchRight,
                                                                bool AHasChildren, bool AIsExpanded,
                                                                bool AHighlighted) {
  TPen* pioro = CDest->GetPen();
  TBrush* pedzel = CDest->GetBrush();
  const TColor kolorPiora = pioro->GetColor();
  const TPenStyle stylPiora = pioro->GetStyle();
  const TColor kolorPedzla = pedzel->GetColor();
  // The canvas is shared with the rest of the grid's painting, so the pen and brush get their
  // colours and style back on leaving.
  Finally przywroc{[&] {
    pioro->SetColor(kolorPiora);
    pioro->SetStyle(stylPiora);
    pedzel->SetColor(kolorPedzla);
  }};
  // The branch area on the row's own background.
  TColor tlo = GrAsortymenty->GetColor(), tekst = clBlack;
  GrAsortymentyGetColors(ARow, tlo, tekst, AHighlighted);
  pedzel->SetColor(tlo);
  CDest->FillRect(RDest);
  pioro->SetStyle(psSolid);
  const int x = RDest.Left + 8;
  const int srodek = (RDest.Top + RDest.Bottom) / 2;
  pioro->SetColor(Rgb(255, 143, 143));
  // The vertical line goes through the middle of the row: a last child has just the upper half,
  // from the top edge to srodek.
  if (ABranchUp || ABranchDown) {
    CDest->MoveTo(x, ABranchUp ? RDest.Top : srodek);
    CDest->LineTo(x, ABranchDown ? RDest.Bottom : srodek);
  }
  // The short line to the right ends at the vertical one, or just before the triangle when the
  // node has children.
  if (ABranchRight) {
    CDest->MoveTo(RDest.Left + 14, srodek);
    CDest->LineTo(RDest.Left + (AHasChildren ? 13 : 8), srodek);
  }
  if (AHasChildren) {
    if (AIsExpanded) {
      pioro->SetColor(Rgb(143, 143, 47));
      pedzel->SetColor(Rgb(143, 143, 47));
      CDest->Polygon({{x - 4, srodek + 4}, {x + 4, srodek + 4}, {x + 4, srodek - 4}});
    } else {
      pioro->SetColor(Rgb(127, 127, 35));
      pedzel->SetColor(Rgb(239, 239, 159));
      CDest->Polygon({{x - 2, srodek + 6}, {x + 4, srodek}, {x - 2, srodek - 6}});
    }
  }
}

void TFmTRVDrzewkoAsortymentow::GrZnajdzGetText(int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  TMSection* s = Kolumna(ACol);
  if (ARow != 0 || !s || !s->HasName("Nazwa")) return;
  Txt = TekstSzukany;
  // The caret follows Mrugniecie, flipped by the search timer, and is shown only while the tree
  // has the focus.
  if (Mrugniecie && GrAsortymenty->Focused()) Txt += "|";
}

void TFmTRVDrzewkoAsortymentow::GrRazemKodowGetText(int ACol, int, AnsiString& Txt) {
  Txt.clear();
  TVelSetOfCoords* z = GetZaznaczone();
  TMSection* s = Kolumna(ACol);
  if (!z || !s || CzyWTrakcieOdswiezania()) return;
  if (s->HasName("Nazwa")) {
    Txt = "Asortymentów " + IntToStr(z->GetCount()) + ", kodów:";
    return;
  }
  // Ids are not added up, so that column stays blank. The count in the name column comes from the
  // set itself, while the sums below come from the marks held in the nodes.
  if (s->HasName("AsId") || !Lista->Korzen) return;
  int glownych = 0, dodatkowych = 0, opakowan = 0, uslug = 0, wazonych = 0;
  Lista->Korzen->SumujZaznaczone(glownych, dodatkowych, opakowan, uslug, wazonych);
  if (s->HasName("Towarow"))
    Txt = IntToStr(glownych);
  else if (s->HasName("Opakowan"))
    Txt = IntToStr(opakowan);
  else if (s->HasName("Uslug"))
    Txt = IntToStr(uslug);
  else if (s->HasName("KodowDod"))
    Txt = IntToStr(dodatkowych);
  else if (s->HasName("KodowWag"))
    Txt = IntToStr(wazonych);
}

// A click on the sorted column reverses the order; a click on another sorts by it, ascending.
// Search text is cleared in either case, even where there is no window to refresh.
void TFmTRVDrzewkoAsortymentow::HdAsortymentySectionClick(TMSection* Section, TMouseButton Button) {
  if (Button != mbLeft || !Section) return;
  KasujWyszukiwanie(true);
  if (!WykazZDrzewkiem) return;
  const AnsiString stare = Trim(Lista->Sortowanie);
  const bool staraKolejnosc = Lista->Rosnaco;
  if (TMField::IsTheSameName(Section->GetName(), stare)) {
    Lista->UstawRosnaco(!Lista->Rosnaco);
  } else {
    Lista->UstawSortowanie(Section->GetName());
    // The direction is reset only if the list has accepted the new field; otherwise both settings
    // stay and no refresh follows.
    if (TMField::IsTheSameName(Lista->Sortowanie, Section->GetName())) Lista->UstawRosnaco(true);
  }
  if (!TMField::IsTheSameName(stare, Lista->Sortowanie) || staraKolejnosc != Lista->Rosnaco)
    WykazZDrzewkiem->Odswiez(false);
}
