/*
 * Builds the user form and moves data between its controls and the TDmTRVUzytkownik element, where
 * edits wait for the save. Most controls work on the element's set of rights: a handler copies the
 * set, changes the copy and assigns it back, and the visible pages follow from it. The grids hold
 * no data of their own and ask the element through callbacks; in the rights grid a row becomes a
 * right through KolejnoscUprawnien. Clicks, keypad keys and status bar buttons end in the same
 * setters, guarded by PrawoAdministratora. PrzedZapisem asks for a new user's password and checks
 * the cashier number.
 */
#include "admin/Ftrvfmuz.h"

#include "admin/Dtrvuzyt.h"
#include "admin/Ftrvhasl.h"
#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Cfgparam.h"
#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstrn.h"
#include "prices/Dtrvrkas.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "trvdb/Trvprawa.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

// Numbers of rights. This one is tested in the signed-in user's rights to allow editing, and in
// the edited user's set to keep administrators from taking it away from themselves.
constexpr int kAdministrator = 0;
// Shows the tills page and allows the cashier number, code and role to be changed. It has no row
// in the rights grid; CbKasy sets it.
constexpr int kKasjer = 57;
// Has no row in the rights grid either; CbTarvik sets it together with TylkoUprawnieniaKasowe.
constexpr int kLogowanie = 60;
// TColor keeps blue in the high byte and red in the low one, so 0x0000FF below is red and 0x000080
// dark red.
const TColor kSrebrny = static_cast<TColor>(0xC0C0C0);
const TColor kCzerwony = static_cast<TColor>(0x0000FF);
const TColor kBordowy = static_cast<TColor>(0x000080);

// The rights grid's rows; 44 and 45 stand between the two parts only with
// the special till rules.
const int KolejnoscPrzed[] = {0,  1,  42, 2,  79, 3,  43, 4,  41, 5,  47, 55, 6,  54, 48, 65, 7,
                              24, 53, 75, 76, 8,  9,  10, 56, 66, 11, 77, 94, 68, 90, 91, 92, 93,
                              67, 87, 88, 12, 78, 13, 26, 89, 14, 15, 81, 82, 83, 84, 85, 86};
// A row number is a position in the joined lists, not the number of a right. The first part has 50
// entries, so right 52 stands in row 50, or in row 52 when 44 and 45 come between.
const int KolejnoscPo[] = {52, 18, 64, 25, 16, 33, 27, 34, 19, 28, 35, 20, 29, 36, 21, 46, 30, 37,
                           22, 31, 38, 23, 32, 39, 40, 51, 50, 49, 63, 80, 74, 62, 61, 71, 70, 69};

// The first text is the name by which UstawPrzyciski and PrzyciskStatusu find the button, so a
// change here must be made there too. The second is the caption, which UstawPrzyciski replaces for
// the shops grid.
const TTRVPrzyciskPaska PrzyciskiPrzedZakladkami[] = {
    {"Wszystkie", "Wszystkie", ShortCut(VK_INSERT, {}), true},
    {"Zadne", "Żadne", ShortCut(VK_DELETE, {}), true},
};
// The shops page has no button of its own here; it is reached by its tab or by stepping through
// the pages.
const TTRVPrzyciskPaska Przyciski[] = {
    {"TabTarvik", "TabTarvik", ShortCut(VK_F5, {}), false},
    {"TabKasy", "TabKasy", ShortCut(VK_F6, {}), false},
    {"TabMagUz", "TabMagUz", ShortCut(VK_F7, {}), false},
    {"ZmianaHasla", "Zmiana hasła", ShortCut('H', {ssCtrl}), false},
};

// Gray for a row or cell that is off or inherited; a highlighted row takes silver instead of the
// system gray.
TColor Szary(bool podswietlony) { return podswietlony ? kSrebrny : clGrayText; }

// A 16 x 16 picture of a tab: a rounded square of the colour with a white mark.
void DodajIkoneZakladki(TImageList* lista, TColor kolor, int znak) {
  TBitmap b(16, 16);
  TCanvas* c = b.GetCanvas();
  // Fuchsia fills the whole bitmap first because AddMasked below makes that colour transparent; no
  // mark may be drawn in it.
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 16));
  c->GetBrush()->SetColor(kolor);
  c->GetPen()->SetColor(kolor);
  c->RoundRect(1, 2, 15, 14, 4, 4);
  c->GetPen()->SetColor(clWhite);
  c->GetBrush()->SetColor(clWhite);
  switch (znak) {
    case 0: c->Rectangle(4, 5, 12, 7); c->Rectangle(4, 9, 10, 11); break;  // lines of a list
    case 1: c->Rectangle(4, 5, 12, 11); break;                             // a till's display
    case 2: c->Rectangle(4, 7, 12, 12); break;                             // a box
    default: c->Rectangle(5, 5, 11, 11); break;                            // a shop window
  }
  lista->AddMasked(&b, clFuchsia);
}

}  // namespace

TFmTRVFormularzUzytkownika::TFmTRVFormularzUzytkownika(TComponent* owner, TDmTRVUzytkownik* uzytkownik)
    : TFmTRVFormularzElementu(owner, uzytkownik), KolejnoscUprawnien(new TVelListOfIntegers(100)) {
  SetName("FmTRVFormularzUzytkownika");
  SetClientWidth(560);
  SetClientHeight(560);

  // Remembers whether the user was a cashier when the form opened; KontrolkaDoDanych proposes a
  // number only the first time the right is added.
  BylKasjerem = uzytkownik->Uprawnienia.test(kKasjer);
  KolejnoscUprawnien->Clear();
  for (int r : KolejnoscPrzed) KolejnoscUprawnien->Add(r);
  {
    bool specjalne = false;
    // An exception here leaves the constructor, so the destructor of this class will not run and
    // the list has to be deleted by hand before the exception goes on.
    try {
      auto rabaty = MakeDataModule<TDmTRVRabatyKasowe>(nullptr, Wykazy);
      specjalne = rabaty->ZasadySpecjalne;
    } catch (...) {
      delete KolejnoscUprawnien;
      throw;
    }
    if (specjalne) {
      KolejnoscUprawnien->Add(44);
      KolejnoscUprawnien->Add(45);
    }
  }
  // The second part has to come after the optional pair, as the order of adding is the order of
  // the rows.
  for (int r : KolejnoscPo) KolejnoscUprawnien->Add(r);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskiPaska(przyciski, PrzyciskiPrzedZakladkami);
  DodajPrzyciskiZakladek(przyciski);
  DodajPrzyciskiPaska(przyciski, Przyciski);
  przyciski->EndUpdate();

  auto wybor = [this](const char* nazwa, const char* napis, int x, int y) {
    TCheckBox* c = NowyWyborNaTekst(this, this, nazwa, napis, x, y);
    // A click reports the change at once through ZmianaKontrolki.
    c->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    ZmianaPrzyWyjsciu(this, c);
    return c;
  };
  // A header over a text grid, both filling the rectangle.
  auto siatka = [this](TWinControl* rodzic, const char* nazwaNaglowka, const char* nazwaSiatki, int x, int y, int w,
                       int h, TMHeader*& naglowek) {
    naglowek = NowyNaglowek(this, rodzic, nazwaNaglowka, alNone);
    naglowek->SetFloatingTitles(true);
    naglowek->SetBounds(x, y, w, 22);
    auto* g = NowaSiatka<TMTextGrid>(this, rodzic, nazwaSiatki, alNone);
    // The header takes the top 22 pixels of the rectangle and the grid the rest.
    g->SetBounds(x, y + 22, w, h - 22);
    g->SetTabStop(true);
    g->SetHeader(naglowek);
    g->SetStyle(mgsRowSelect);
    g->OnSelectCell = [this](TObject* s) { ZmianaKontrolki(s); };
    return g;
  };
  auto sekcja = [](TMHeader* naglowek, const char* nazwa, const char* tytul, int szerokosc, TMAlignment wyrownanie,
                   bool stala) {
    TMSection* s = DodajSekcje(naglowek, nazwa, tytul, szerokosc, wyrownanie, false);
    if (stala) {
      // Equal minimum and maximum keep the user from resizing a fixed section.
      s->SetMinSize(szerokosc);
      s->SetMaxSize(szerokosc);
    }
    return s;
  };

  // ---- the user
  LblIdentyfikator = NowaEtykietaPola(this, this, "LblIdentyfikator", "Identyfikator:", 52, 10);
  EdIdentyfikator = NowePoleOkna(this, this, "EdIdentyfikator", 150, 10, 170, 23, 0);
  LblNazwisko = NowaEtykietaPola(this, this, "LblNazwisko", "Nazwisko:", 52, 40);
  EdNazwisko = NowePoleOkna(this, this, "EdNazwisko", 150, 40, 400, 23, 0);
  LblZmianaHasla = NowaEtykietaPola(this, this, "LblZmianaHasla", "Zmiana hasła:", 360, 10);
  SbZmianaHasla = new TSpeedButton(this);
  SbZmianaHasla->SetName("SbZmianaHasla");
  SbZmianaHasla->SetParent(this);
  SbZmianaHasla->SetCaption("Ctrl+H");
  SbZmianaHasla->GetFont()->SetStyle({fsBold});
  // The button is placed by the measured width of its label, so the label has to exist first.
  SbZmianaHasla->SetBounds(LblZmianaHasla->GetLeft() + LblZmianaHasla->GetWidth() + 8, 10, 70, 23);
  SbZmianaHasla->OnClick = [this](TObject* s) { SbZmianaHaslaClick(s); };
  CbTarvik = wybor("CbTarvik", "Logowanie do programów Tarvik", 150, 72);
  CbKasy = wybor("CbKasy", "Obsługa na kasach", 400, 72);

  // ---- the pages
  ImLTabs = new TImageList(this);
  ImLTabs->SetName("ImLTabs");
  ImLTabs->SetSize(16, 16);
  // The order in which the pictures are added gives their indexes, 0 to 3, which strona receives
  // below.
  RysujZakladki();
  PgCtrl = new TPageControl(this);
  PgCtrl->SetName("PgCtrl");
  PgCtrl->SetParent(this);
  PgCtrl->SetBounds(8, 102, 544, GetClientHeight() - 102 - StatBar->GetHeight() - 6);
  PgCtrl->SetImages(ImLTabs);
  PgCtrl->OnChange = [this](TObject* s) { PgCtrlChange(s); };
  auto strona = [this](const char* nazwa, const char* napis, int obraz) {
    TTabSheet* t = NowaZakladka(this, PgCtrl, nazwa, napis);
    t->SetImageIndex(obraz);
    return t;
  };
  TsTarvik = strona("TsTarvik", "Tarvik", 0);
  TsKasy = strona("TsKasy", "Kasy", 1);
  TsMagUz = strona("TsMagUz", "Magazyny", 2);
  TSSklepy = strona("TSSklepy", "Sklepy", 3);
  PgCtrl->SetActivePage(TsKasy);
  const TRect obszar = PgCtrl->GetDisplayRect();
  // The controls are laid out for at least 300 by 200. An inner width of 536 gives w = 520, while
  // one of 250 still gives 300.
  const int w = std::max(300, obszar.Width() - 16);
  const int h = std::max(200, obszar.Height());

  LblRolaUzytkownika = NowaEtykietaPola(this, TsTarvik, "LblRolaUzytkownika", "Rola (szablon dostępnych opcji menu):", 8, 8);
  // The width makes the list end at the right edge of the grid below it: with w = 520 it is 228
  // wide and ends at 300 + 228 = 528 = 8 + 520.
  CbRolaUzytkownika = NowaListaOkna(this, TsTarvik, "CbRolaUzytkownika", 300, 8, w + 8 - 300);
  GrUprawnienia = siatka(TsTarvik, "HdUprawnienia", "GrUprawnienia", 8, 40, w, h - 48, HdUprawnienia);
  sekcja(HdUprawnienia, "Uprawnienia", "Uprawnienia", 50, maLeftTop, false);
  GrUprawnienia->SetShowHorizontalLine(false);
  GrUprawnienia->SetShowVerticalLine(false);

  LblNrKasjera = NowaEtykietaPola(this, TsKasy, "LblNrKasjera", "Numer kasjera:", 8, 8);
  EdNrKasjera = NowePoleOkna(this, TsKasy, "EdNrKasjera", 300, 8, 60, 23, 3);
  LblKodKasjera = NowaEtykietaPola(this, TsKasy, "LblKodKasjera", "Kod karty identyfikacyjnej:", 8, 38);
  EdKodKasjera = NowePoleOkna(this, TsKasy, "EdKodKasjera", 300, 38, 200, 23, 20);
  LblRolaKasjera = NowaEtykietaPola(this, TsKasy, "LblRolaKasjera", "Rola kasjera (poziom uprawnień na kasie):", 8, 68);
  CbRolaKasjera = NowaListaOkna(this, TsKasy, "CbRolaKasjera", 300, 68, 200);
  LblKasy = NowaEtykietaPola(this, TsKasy, "LblKasy", "Przydział kasjera do kas fiskalnych:", 8, 100);
  PanKasy = NowyPanel(this, TsKasy, "PanKasy", alNone, bvNone);
  PanKasy->SetBounds(8, 124, w, h - 132);
  // The coordinates are those of PanKasy, which DaneDoKontrolki hides together with this grid.
  GrKasy = siatka(PanKasy, "HdKasy", "GrKasy", 0, 0, w, h - 132, HdKasy);
  sekcja(HdKasy, "NrKasy", "Nr kasy", 100, maRightBottom, true);
  sekcja(HdKasy, "NazwaKasy", "Nazwa kasy", 220, maLeftTop, true);
  sekcja(HdKasy, "NrKasjera", "Nr kasjera na tej kasie", 150, maRightBottom, true);
  HdKasy->SetLastSectionAdjust(false);
  // Only this grid has cells to type in; GrKasyGetEditStyle narrows that to the cashier number of
  // an assigned till.
  GrKasy->SetMode(mgmPreferEdit);

  LblMagUz = NowaEtykietaPola(this, TsMagUz, "LblMagUz", "Przydział użytkownika do magazynów:", 8, 8);
  GrMagUz = siatka(TsMagUz, "HdMagUz", "GrMagUz", 8, 32, w, h - 40, HdMagUz);
  sekcja(HdMagUz, "MUNazwa", "Nazwa magazynu", 50, maLeftTop, false);
  GrMagUz->SetMode(mgmStatic);

  Label1 = NowaEtykietaPola(this, TSSklepy, "Label1", "Przydział użytkownika do sklepów:", 8, 8);
  GRSklepUz = siatka(TSSklepy, "MHeader1", "GRSklepUz", 8, 32, w, h - 40, MHeader1);
  sekcja(MHeader1, "SklepNazwa", "Nazwa Sklepu", 250, maLeftTop, false);
  GRSklepUz->SetMode(mgmStatic);

  // ---- the grids' events
  GrUprawnienia->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrUprawnieniaGetText(s, c, r, t); };
  GrUprawnienia->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrUprawnieniaGetEditStyle(s, c, r, es, a);
  };
  GrUprawnienia->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrUprawnieniaGetCheckState(s, c, r, ch, en);
  };
  GrUprawnienia->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrUprawnieniaButtonClick(s, c, r, d); };
  GrUprawnienia->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrUprawnieniaKeyDown(s, k, sh); };
  GrUprawnienia->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                       bool& hd) { GrUprawnieniaNavigation(s, n, c, r, l, t, e, hd); };
  GrUprawnienia->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrUprawnieniaGetImages(s, r, sp, sm, p, m, hl);
  };
  GrUprawnienia->OnGetFirstColTab = [this](TMCustomGrid* s, int r, int& x) { GrUprawnieniaGetFirstColTab(s, r, x); };

  GrKasy->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrKasyGetText(s, c, r, t); };
  GrKasy->OnGetEditText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrKasyGetEditText(s, c, r, t); };
  GrKasy->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrKasyGetEditStyle(s, c, r, es, a);
  };
  GrKasy->OnGetEditLimit = [this](TMCustomGrid* s, int c, int r, int& l) { GrKasyGetEditLimit(s, c, r, l); };
  GrKasy->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    GrKasyAcceptText(s, c, r, v, i);
  };
  GrKasy->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrKasyGetCheckState(s, c, r, ch, en);
  };
  GrKasy->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrKasyButtonClick(s, c, r, d); };
  GrKasy->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrKasyKeyDown(s, k, sh); };
  GrKasy->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool hl) {
    GrKasyGetColors(s, c, r, bg, fg, hl);
  };
  GrKasy->OnChangeFont = [this](TMCustomGrid* s, int c, int r, TFont* f) { GrKasyChangeFont(s, c, r, f); };
  GrKasy->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrKasyGetImages(s, r, sp, sm, p, m, hl);
  };

  GrMagUz->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrMagUzGetText(s, c, r, t); };
  GrMagUz->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrMagUzGetEditStyle(s, c, r, es, a);
  };
  GrMagUz->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrMagUzGetCheckState(s, c, r, ch, en);
  };
  GrMagUz->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrMagUzButtonClick(s, c, r, d); };
  GrMagUz->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrMagUzKeyDown(s, k, sh); };
  GrMagUz->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool hl) {
    GrMagUzGetColors(s, c, r, bg, fg, hl);
  };
  GrMagUz->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrMagUzGetImages(s, r, sp, sm, p, m, hl);
  };

  // This grid gets no check state callback, as its cells are plain text without check boxes.
  GRSklepUz->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrSklepUzGetText(s, c, r, t); };
  GRSklepUz->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrSklepUzGetEditStyle(s, c, r, es, a);
  };
  GRSklepUz->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrSklepUzButtonClick(s, c, r, d); };
  GRSklepUz->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrSklepUzKeyDown(s, k, sh); };
  GRSklepUz->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool hl) {
    GrSklepUzGetColors(s, c, r, bg, fg, hl);
  };
  GRSklepUz->OnGetImages = [this](TMCustomGrid* s, int r, int& sp, int& sm, int& p, int& m, bool hl) {
    GrSklepUzGetImages(s, r, sp, sm, p, m, hl);
  };

  SetActiveControl(EdIdentyfikator);
}

// The list is not a component and has no owner; the controls were created with the form as their
// owner and go with it.
TFmTRVFormularzUzytkownika::~TFmTRVFormularzUzytkownika() { delete KolejnoscUprawnien; }

void TFmTRVFormularzUzytkownika::RysujZakladki() {
  // The bytes are blue, green and red: 0x8B4513 is blue 8B, green 45 and red 13, hence a blue and
  // not a brown.
  DodajIkoneZakladki(ImLTabs, static_cast<TColor>(0x8B4513), 0);  // rights: blue
  DodajIkoneZakladki(ImLTabs, static_cast<TColor>(0x228B22), 1);  // tills: green
  DodajIkoneZakladki(ImLTabs, static_cast<TColor>(0x2F6B9A), 2);  // warehouses: brown
  DodajIkoneZakladki(ImLTabs, static_cast<TColor>(0x8B008B), 3);  // shops: purple
}

TDmTRVUzytkownik* TFmTRVFormularzUzytkownika::GetUzytkownik() { return static_cast<TDmTRVUzytkownik*>(Element); }

// Looks at the rights of the signed-in user, not at those being edited. With ZarzUzytK set in the
// central control nobody may edit here, and missing rights count as none.
bool TFmTRVFormularzUzytkownika::PrawoAdministratora() {
  if (Wykazy->KontrolaCentralna && Wykazy->KontrolaCentralna->ZarzUzytK) return false;
  const TVelSetOfIntegers* prawa = Wykazy->Baza->GetUprawnienia();
  return prawa && prawa->Contains(kAdministrator);
}

bool TFmTRVFormularzUzytkownika::CzyEdycja() { return PrawoAdministratora(); }

// A new user has no id to compare yet, so it is never one's own record. For one's own record the
// login, the access to Tarvik, the administrator right and the password change are locked.
bool TFmTRVFormularzUzytkownika::WlasnyRekord() {
  return !Element->CzyNowy() && Element->GetId() == Wykazy->Baza->GetUzId();
}

// With 0 the assignment to tills is hidden, with 2 each assigned till may also have its own
// cashier number, and with other values only the assignment is shown.
int TFmTRVFormularzUzytkownika::Przydzial158() { return Wykazy->GetParam(158, true)->GetAsInteger(); }

// ---------------------------------------------------------------- caption, icons, pages

void TFmTRVFormularzUzytkownika::UstawTytul() {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (u->CzyNowy()) {
    SetCaption("Nowy użytkownik");
    return;
  }
  // The AnsiString around the choice of literals is needed for the + to join texts; user 12 gives
  // "Użytkownik [12]".
  SetCaption(AnsiString(u->GetAktywny() ? "Użytkownik [" : "Usunięty użytkownik [") + std::to_string(u->GetId()) +
             "]");
}

void TFmTRVFormularzUzytkownika::GetIkony(int& ikona1, int& ikona2) {
  // The first icon marks one's own record, the second a deleted user; -1 stands in the second for
  // an active one.
  ikona1 = WlasnyRekord() ? 2 : 1;
  ikona2 = GetUzytkownik()->GetAktywny() ? -1 : 0;
}

void TFmTRVFormularzUzytkownika::OdswiezKontrolki() {
  // The role names come from four consecutive parameters each: 154 to 157 for the cashier and 55
  // to 58 for the user. They are loaded before the base class refreshes the controls, since
  // DaneDoKontrolki limits the selected index to the items present.
  const std::pair<TTRVComboBox*, int> role[] = {{CbRolaKasjera, 154}, {CbRolaUzytkownika, 55}};
  for (const auto& [combo, pierwszy] : role) {
    combo->GetItems()->Clear();
    for (int i = 0; i < 4; ++i) combo->GetItems()->Add(Wykazy->GetParam(pierwszy + i, true)->GetAsString());
  }
  TFmTRVFormularzElementu::OdswiezKontrolki();
  // Runs after the refresh, when the visibility of the tabs is settled. The tills page is chosen
  // if the focus is on it or the Tarvik page is hidden, otherwise the Tarvik page if visible; with
  // both hidden the active page stays.
  TTabSheet* strona = StronaKontrolki(GetAktywnaKontrolka());
  if (TsKasy->GetTabVisible() && (strona == TsKasy || !TsTarvik->GetTabVisible()))
    PgCtrl->SetActivePage(TsKasy);
  else if (TsTarvik->GetTabVisible())
    PgCtrl->SetActivePage(TsTarvik);
}

// The focus is moved by a posted message, after the page control has finished changing the page.
void TFmTRVFormularzUzytkownika::PgCtrlChange(TObject*) { PostMessage(this, WM_AKTYWUJ_ZAKLADKE, 0, 0); }

void TFmTRVFormularzUzytkownika::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_AKTYWUJ_ZAKLADKE) {
    WMAktywujZakladke(Message);
    return;
  }
  TFmTRVFormularzElementu::Dispatch(Message);
}

void TFmTRVFormularzUzytkownika::WMAktywujZakladke(TMessage&) {
  TTabSheet* strona = PgCtrl->GetActivePage();
  // If the focus is already on the page it stays where it is, so a late message does not throw the
  // user back to the first control.
  if (!strona || StronaKontrolki(GetAktywnaKontrolka()) == strona) return;
  if (TWinControl* k = PierwszaKontrolkaStrony(strona)) AktywujKontrolke(k);
}

// ---------------------------------------------------------------- data and controls

void TFmTRVFormularzUzytkownika::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  const bool prawo = PrawoAdministratora();
  const TTRVUprawnienia& p = u->Uprawnienia;
  // The login right alone is not enough: a user limited to till rights keeps it in the set but is
  // shown here without access to Tarvik.
  const bool tarvik = p.test(kLogowanie) && !u->TylkoUprawnieniaKasowe;
  if (kontrolka == EdIdentyfikator) {
    EdIdentyfikator->SetText(u->GetIdentyfikator());
    // The login one is signed in with stays as it is (the save refuses it too).
    EdIdentyfikator->SetEnabled(prawo && !WlasnyRekord());
  } else if (kontrolka == EdNazwisko) {
    EdNazwisko->SetText(u->GetNazwisko());
    EdNazwisko->SetEnabled(prawo);
  } else if (kontrolka == EdKodKasjera) {
    EdKodKasjera->SetText(u->GetKodKasjera());
    EdKodKasjera->SetEnabled(prawo);
  } else if (kontrolka == EdNrKasjera) {
    EdNrKasjera->SetText(std::to_string(u->GetNrKasjera()));
    EdNrKasjera->SetEnabled(prawo);
  } else if (kontrolka == CbTarvik) {
    CbTarvik->SetChecked(tarvik);
    CbTarvik->SetEnabled(prawo && !WlasnyRekord());
  } else if (kontrolka == CbKasy) {
    CbKasy->SetChecked(p.test(kKasjer));
    CbKasy->SetEnabled(prawo);
  } else if (kontrolka == CbRolaKasjera || kontrolka == CbRolaUzytkownika) {
    auto* combo = static_cast<TTRVComboBox*>(kontrolka);
    // Roles count from 1 and list items from 0, so role 3 selects item 2. A role of 0 or less
    // falls to the first item and one too high to the last; an empty list gives -1, no selection.
    const int rola = kontrolka == CbRolaKasjera ? DekodujRoleKasjeraZUprawnien(p) : DekodujRoleUzytkownikaZUprawnien(p);
    const int ostatni = combo->GetItems()->GetCount() - 1;
    combo->SetItemIndex(std::min(std::max(rola - 1, 0), ostatni));
    combo->SetEnabled(prawo);
  } else if (kontrolka == PgCtrl) {
    // The warehouses page needs both access to Tarvik and parameter 51, the tills page only the
    // cashier right.
    TsTarvik->SetTabVisible(tarvik);
    TsKasy->SetTabVisible(p.test(kKasjer));
    TsMagUz->SetTabVisible(tarvik && Wykazy->GetParam(51, true)->GetAsInteger() != 0);
    TSSklepy->SetTabVisible(true);
  } else if (auto* g = dynamic_cast<TMTextGrid*>(kontrolka);
             g && (g == GrUprawnienia || g == GrKasy || g == GrMagUz || g == GRSklepUz)) {
    g->SetReadOnly(!prawo);
    g->SetImages(Wykazy->ImLWykazy);
    int ilosc = 0;
    if (g == GrUprawnienia) {
      ilosc = KolejnoscUprawnien->GetCount();
      // Copying the form's font first removes the gray that an earlier call may have set.
      g->GetFont()->Assign(GetFont());
      if (!prawo) g->GetFont()->SetColor(clGrayText);
    } else if (g == GrKasy) {
      const int przydzial = Przydzial158();
      LblKasy->SetVisible(przydzial != 0);
      PanKasy->SetVisible(przydzial != 0);
      // The column of separate cashier numbers is active only with setting 2, the same condition
      // under which GrKasyAcceptText takes a number.
      if (TMSection* s = HdKasy->FindSection("NrKasjera")) s->SetActive(przydzial == 2);
      ilosc = u->GetIloscKas();
    } else if (g == GrMagUz) {
      ilosc = u->GetIloscMagazynow();
    } else {
      ilosc = u->GetIloscSklepow();
    }
    // The count comes from the element on each call, because the assignment buttons can add or
    // remove shops while the form is open.
    g->SetRows(ilosc);
    g->Invalidate();
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzUzytkownika::KontrolkaDoDanych(TWinControl* kontrolka) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (PrawoAdministratora()) {
    // Changes are made on a copy and assigned back only in the branches that touch the rights.
    TTRVUprawnienia kopia = u->Uprawnienia;
    if (kontrolka == EdIdentyfikator) {
      if (!WlasnyRekord()) u->SetIdentyfikator(EdIdentyfikator->GetText());
    } else if (kontrolka == EdNazwisko) {
      u->SetNazwisko(EdNazwisko->GetText());
    } else if (kontrolka == CbTarvik) {
      // One's own access to Tarvik cannot be switched off: for one's own record the right is set
      // whatever the box shows.
      if (CbTarvik->GetChecked() || WlasnyRekord()) {
        kopia.set(kLogowanie);
        u->TylkoUprawnieniaKasowe = false;
      } else {
        // The login right stays in the set; only till rights are written.
        u->TylkoUprawnieniaKasowe = true;
      }
      u->Uprawnienia = kopia;
      // The pages follow the right at once, except while the form is being confirmed.
      if (!WTrakcieZatwierdzania) DaneDoKontrolki(PgCtrl);
    } else if (kontrolka == CbKasy) {
      kopia.set(kKasjer, CbKasy->GetChecked());
      u->Uprawnienia = kopia;
      bool nowyKasjer = false;
      // The flag stays set afterwards, so unchecking and checking the box again does not propose a
      // number a second time.
      if (kopia.test(kKasjer) && !BylKasjerem) {
        BylKasjerem = true;
        nowyKasjer = true;
      }
      if (!WTrakcieZatwierdzania) {
        if (nowyKasjer) {
          // The search must not find the edited user; a new one has no id yet, so -1 skips nobody.
          const int pomin = u->CzyNowy() ? -1 : u->GetId();
          int nr = u->GetNrKasjera();
          int uzId = -1;
          AnsiString login, nazwisko;
          bool aktywny = false;
          // The present number is kept if no other cashier has it. If the user has 7, someone else
          // has 7 too and the first free number is 12, the user gets 12.
          if (ZnajdzKasjera(Wykazy, uzId, login, nazwisko, aktywny, nr, pomin)) nr = PierwszyWolnyNrKasjera(Wykazy, pomin);
          u->SetNrKasjera(nr);
          DaneDoKontrolki(EdNrKasjera);
        }
        // Comes after the number is set, so the tills page appears with the right value.
        DaneDoKontrolki(PgCtrl);
      }
    } else if (kontrolka == EdKodKasjera) {
      // Without the cashier right the code, the role and the number are not written, and the
      // element keeps what it had.
      if (kopia.test(kKasjer)) u->SetKodKasjera(EdKodKasjera->GetText());
    } else if (kontrolka == CbRolaKasjera) {
      if (kopia.test(kKasjer)) {
        // The reverse of DaneDoKontrolki: item 2 is role 3.
        ZakodujRoleKasjeraDoUprawnien(kopia, CbRolaKasjera->GetItemIndex() + 1);
        u->Uprawnienia = kopia;
      }
    } else if (kontrolka == CbRolaUzytkownika) {
      ZakodujRoleUzytkownikaDoUprawnien(kopia, CbRolaUzytkownika->GetItemIndex() + 1);
      u->Uprawnienia = kopia;
    } else if (kontrolka == EdNrKasjera) {
      if (kopia.test(kKasjer)) {
        // A text that is no number becomes 0 and fails the range test, so the element keeps its
        // earlier number.
        const int nr = StrToIntDef(Trim(EdNrKasjera->GetText()), 0);
        if (nr >= 1 && nr <= 999) {
          u->SetNrKasjera(nr);
          // Assigned tills without a number of their own show this one, so the column has to be
          // repainted.
          GrKasy->InvalidateColEx(2);
        }
      }
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

// ---------------------------------------------------------------- commands

void TFmTRVFormularzUzytkownika::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TWinControl* aktywna = GetAktywnaKontrolka();
  // The two mass buttons act on the grid with the focus and are hidden when no grid has it.
  const bool wSiatce = aktywna && (aktywna == GrUprawnienia || aktywna == GrKasy || aktywna == GrMagUz ||
                                   aktywna == GRSklepUz);
  const bool sklepy = aktywna && aktywna == GRSklepUz;
  const bool prawo = PrawoAdministratora();
  if (TMStatusButton* b = pasek->FindButton("Wszystkie")) {
    b->SetVisible(wSiatce);
    b->SetEnabled(wSiatce && prawo);
    // On the shops grid the same two buttons open the choice of shops and remove one, so their
    // captions change with the focus.
    b->SetText(sklepy ? "Ustaw" : "Wszystkie");
  }
  if (TMStatusButton* b = pasek->FindButton("Zadne")) {
    b->SetVisible(wSiatce);
    b->SetEnabled(wSiatce && prawo);
    b->SetText(sklepy ? "Usuń" : "Żadne");
  }
  TDmTRVUzytkownik* u = GetUzytkownik();
  // A password cannot be changed here for a copy from a shop, for a new user, who gets one in
  // PrzedZapisem, or for oneself.
  const bool haslo = !u->CzyKopiaZeSklepu() && !u->CzyNowy() && !WlasnyRekord();
  SbZmianaHasla->SetVisible(haslo);
  SbZmianaHasla->SetEnabled(prawo);
  LblZmianaHasla->SetVisible(haslo);
  LblZmianaHasla->SetEnabled(prawo);
  TFmTRVFormularzElementu::UstawPrzyciski(pasek);
}

// Carries out a status bar button and returns true if it was handled; false means it was refused
// in the present state. Names not known here go to the base class.
bool TFmTRVFormularzUzytkownika::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                 bool dozwolony) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  const bool wszystkie = przycisk->HasName("Wszystkie");
  if (wszystkie || przycisk->HasName("Zadne")) {
    if (!dozwolony || !PrawoAdministratora()) return false;
    TWinControl* aktywna = GetAktywnaKontrolka();
    if (aktywna == GrUprawnienia) {
      // The availability is asked again for each row, since a click higher up can make the
      // correction take over a right further down.
      for (int w = 0; w < KolejnoscUprawnien->GetCount(); ++w)
        if (UprawnienieDostepne(w)) KliknijWiersz(GrUprawnienia, w, wszystkie);
      GrUprawnienia->InvalidateColEx(0);
    } else if (aktywna == GrKasy) {
      // An open cell editor blocks the mass change, as its text belongs to a row about to be
      // changed.
      if (GrKasy->GetEditorMode()) return false;
      GrKasy->DiscardEditor();
      // The element is set directly and the grid redrawn once, instead of going through a click
      // for each row.
      for (int w = 0; w < u->GetIloscKas(); ++w) u->SetKasaPrzydzielona(w, wszystkie);
      DaneDoKontrolki(GrKasy);
    } else if (aktywna == GrMagUz) {
      for (int w = 0; w < u->GetIloscMagazynow(); ++w) u->SetMagazynPrzydzielony(w, wszystkie);
      DaneDoKontrolki(GrMagUz);
    } else if (aktywna == GRSklepUz) {
      // For shops the buttons do not mean all and none: one opens the choice of shops, the other
      // removes the selected row.
      if (wszystkie)
        u->WybierzSklepy();
      else
        u->UsunSklep(GRSklepUz->GetSelRow());
      DaneDoKontrolki(GRSklepUz);
    }
    UstawStan();
    return true;
  }
  const bool poprzednia = przycisk->HasName("PrevTab");
  if (poprzednia || przycisk->HasName("NextTab")) {
    if (!dozwolonyPodczasEdycji) return false;
    // The last argument makes the search skip pages whose tab is hidden.
    PgCtrl->SetActivePage(PgCtrl->FindNextPage(PgCtrl->GetActivePage(), !poprzednia, true));
    // Setting the page from code does not raise OnChange, so the handler that moves the focus is
    // called by hand.
    PgCtrlChange(PgCtrl);
    return true;
  }
  const bool poprzedniaInaczej = przycisk->HasName("PrevTabInaczej");
  if (poprzedniaInaczej || przycisk->HasName("NextTabInaczej")) {
    if (!dozwolonyPodczasEdycji) return false;
    // The second pair of names only passes the click on to the first, so the page change is
    // written once.
    if (TMStatusButton* b = StatBar->FindButton(poprzedniaInaczej ? "PrevTab" : "NextTab")) b->DoClick();
    return true;
  }
  const std::pair<const char*, TTabSheet*> zakladki[] = {{"TabTarvik", TsTarvik}, {"TabKasy", TsKasy},
                                                          {"TabMagUz", TsMagUz}};
  for (const auto& [nazwa, strona] : zakladki) {
    if (!przycisk->HasName(nazwa)) continue;
    // A shortcut must not open a page whose tab the user's rights hide.
    if (!dozwolonyPodczasEdycji || !strona->GetTabVisible()) return false;
    PgCtrl->SetActivePage(strona);
    PgCtrlChange(PgCtrl);
    return true;
  }
  if (przycisk->HasName("ZmianaHasla")) {
    // The same conditions as in SbZmianaHaslaClick, tested here so that the button is reported as
    // refused.
    if (!dozwolony || !PrawoAdministratora() || u->CzyKopiaZeSklepu() || u->CzyNowy() || WlasnyRekord()) return false;
    KliknijPrzycisk(SbZmianaHasla);
    return true;
  }
  return TFmTRVFormularzElementu::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVFormularzUzytkownika::PrzedZapisem() {
  TDmTRVUzytkownik* u = GetUzytkownik();
  // A new user cannot be saved without a first password; giving up the dialog raises EAbort, which
  // ends the save without an error message.
  if (u->CzyNowy() && !PodajPierwszeHaslo(u->HasloPoczatkowe, false)) throw EAbort();
  if (!u->Uprawnienia.test(kKasjer)) return;
  // Only cashiers reach this point; with nobody else on the number there is nothing to ask. A
  // shared number is a warning and not an error, so the user may still save it.
  const int nr = u->GetNrKasjera();
  int uzId = -1;
  AnsiString login, nazwisko;
  bool aktywny = false;
  if (!ZnajdzKasjera(Wykazy, uzId, login, nazwisko, aktywny, nr, u->CzyNowy() ? -1 : u->GetId())) return;
  AnsiString tekst = "Uwaga !\r\nNumer kasjera " + std::to_string(nr) + " jest już używany przez innego kasjera:\r\n[" +
                     std::to_string(uzId) + "] " + login;
  if (!aktywny) tekst += " USUNIĘTY";
  if (!nazwisko.empty()) tekst += " (" + nazwisko + ")";
  tekst +=
      "\r\nMoże to powodować błędne transmisje listy kasjerów na kasy, np. pominięcie któregoś kasjera.\r\n"
      "Czy pomimo to zapisać dane użytkownika ?";
  // The default answer is No. The focus is put on the number before the exception, as nothing
  // after the throw would run.
  if (Application->MessageBox(tekst, "Używany numer kasjera", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
    AktywujKontrolke(EdNrKasjera);
    throw EAbort();
  }
}

void TFmTRVFormularzUzytkownika::SbZmianaHaslaClick(TObject*) {
  // The Tag becomes 1 only at the very end, so each early exit, and an exception too, leaves 0 for
  // an unfinished change.
  SbZmianaHasla->SetTag(0);
  TDmTRVUzytkownik* u = GetUzytkownik();
  // Repeats the tests of UstawPrzyciski, so the handler does not depend on the button being hidden
  // or disabled.
  if (!PrawoAdministratora() || u->CzyKopiaZeSklepu() || u->CzyNowy() || WlasnyRekord()) return;
  const char* const tytul = "Awaryjna zmiana hasła";
  if (Application->MessageBox("Uwaga: Zmiana hasła została przewidziana jako awaryjna operacja,\r\n"
                              "na wypadek gdyby któryś z użytkowników zapomniał swojego dotychczasowgo hasła.\r\n"
                              "Czy kontynuować ?",
                              tytul, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  AnsiString nowe;
  // Overwrites the typed password with zeros on each way out, exceptions included. It has to be
  // declared after nowe: locals are destroyed in reverse order, so the text still exists when the
  // destructor runs.
  struct Wymaz {
    AnsiString& s;
    ~Wymaz() { std::fill(s.begin(), s.end(), '\0'); }
  } wymaz{nowe};
  if (!PodajPierwszeHaslo(nowe, true)) return;
  // Has to stay before ZmienHaslo: an exception from this verification leaves the old password in
  // place.
  Wykazy->Baza->WeryfikacjaHaslaPrzedOperacjaSerwisowa(3);
  u->ZmienHaslo(nowe);
  Application->MessageBox("Hasło wybranego użytkownika zostało zmienione", tytul, MB_OK | MB_ICONINFORMATION);
  SbZmianaHasla->SetTag(1);
}

// ---------------------------------------------------------------- Enter and the keypad

void TFmTRVFormularzUzytkownika::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrMagUz) {
    przejdzDalej = false;
    return;
  }
  if (kontrolka != GrKasy) {
    TFmTRVFormularzElementu::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  przejdzDalej = false;
  if (ctrlEnter) return;
  TDmTRVUzytkownik* u = GetUzytkownik();
  const int wiersz = GrKasy->GetSelRow();
  if (GrKasy->GetEditorMode()) {
    // The editor closes without a move of its own; the next line does the moving, so the selection
    // advances by one row only.
    GrKasy->HideEditorNoMove();
    KasyNastepnyWiersz();
    return;
  }
  // Without a number column to visit, Enter has nothing to do in this grid.
  if (!PrawoAdministratora() || Przydzial158() != 2 || wiersz < 0) return;
  // The first Enter on an assigned till goes to its number; from there, or on a till not assigned,
  // it goes one row down.
  if (u->GetKasaPrzydzielona(wiersz) && GrKasy->GetSelCol() != 2) {
    GrKasy->SetSelCol(2);
    GrKasy->HideEditorNoMove();
  } else {
    KasyNastepnyWiersz();
  }
}

void TFmTRVFormularzUzytkownika::KasyNastepnyWiersz() {
  const int wiersz = GrKasy->GetSelRow();
  // After the last till the focus leaves the grid for the first field: with 3 rows this happens on
  // row 2.
  if (wiersz + 1 >= GrKasy->GetRows()) {
    AktywujKontrolke(EdIdentyfikator);
    return;
  }
  GrKasy->SetSelRow(wiersz + 1);
  GrKasy->SetSelCol(2);
  GrKasy->HideEditorNoMove();
}

// Sets a row to a given state through the grid's own click handler, so the checks and the
// correction of rights are the same as for the mouse. The shops grid has no branch and is left
// unchanged.
void TFmTRVFormularzUzytkownika::KliknijWiersz(TMTextGrid* siatka, int wiersz, bool stan) {
  // The handlers take the state by reference, so they get a local copy.
  bool down = stan;
  if (siatka == GrUprawnienia)
    GrUprawnieniaButtonClick(siatka, 0, wiersz, down);
  else if (siatka == GrKasy)
    GrKasyButtonClick(siatka, 0, wiersz, down);
  else if (siatka == GrMagUz)
    GrMagUzButtonClick(siatka, 0, wiersz, down);
}

// Keypad commands shared by the grids: plus and minus set or clear the row and go one down, with
// Shift they press the mass buttons, and the star inverts all rows. A handled key is zeroed so
// that the grid does not use it again; other keys pass unchanged.
void TFmTRVFormularzUzytkownika::KlawiszSiatki(TMTextGrid* siatka, WORD& Key, TShiftState Shift) {
  if (!PrawoAdministratora() || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  if (Key != VK_ADD && Key != VK_SUBTRACT && Key != VK_MULTIPLY) return;
  const bool shift = Shift.Contains(ssShift);
  const bool sklepy = siatka == GRSklepUz;
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && !shift) {
    const int wiersz = siatka->GetSelRow();
    // In the shops grid plus and minus only move the selection, as its rows have no state to
    // switch.
    if (!sklepy && wiersz >= 0) KliknijWiersz(siatka, wiersz, Key == VK_ADD);
    siatka->InvalidateRowEx(wiersz);
    if (wiersz + 1 < siatka->GetRows()) siatka->SetSelRow(wiersz + 1);
    UstawStan();
  } else if (Key == VK_ADD || Key == VK_SUBTRACT) {
    // Goes through the button, so a disabled or refused mass change is decided in one place.
    if (TMStatusButton* b = StatBar->FindButton(Key == VK_ADD ? "Wszystkie" : "Zadne")) b->DoClick();
  } else if (!shift && !sklepy) {
    // Every row at its turn: a change made through the correction counts for the rows below.
    TDmTRVUzytkownik* u = GetUzytkownik();
    const bool prawo = PrawoAdministratora();
    for (int w = 0; w < siatka->GetRows(); ++w) {
      if (siatka == GrUprawnienia) {
        // The new state is read from the element at this moment, not from a copy made before the
        // loop, and rows that cannot be switched are left out.
        if (UprawnienieDostepne(w)) KliknijWiersz(siatka, w, !u->Uprawnienia.test(PrawoWiersza(w)));
      } else if (siatka == GrKasy) {
        if (prawo) KliknijWiersz(siatka, w, !u->GetKasaPrzydzielona(w));
      } else if (prawo) {
        KliknijWiersz(siatka, w, !u->GetMagazynPrzydzielony(w));
      }
    }
    if (siatka == GrUprawnienia)
      siatka->InvalidateColEx(0);
    else
      DaneDoKontrolki(siatka);
    UstawStan();
  } else {
    // The star with Shift or in the shops grid is no command, so the key is left for the grid.
    return;
  }
  Key = 0;
}

// ---------------------------------------------------------------- rights grid

int TFmTRVFormularzUzytkownika::PrawoWiersza(int wiersz) {
  // Gives -1 for a row outside the list; the callbacks test for it before they use the number as
  // an index of the set.
  return wiersz >= 0 && wiersz < KolejnoscUprawnien->GetCount() ? KolejnoscUprawnien->GetValues(wiersz) : -1;
}

// Tells whether the row's check box may be switched. The correction runs on a throwaway copy and
// the element is not touched; a right in the set it returns is locked, because the correction
// decides it.
bool TFmTRVFormularzUzytkownika::UprawnienieDostepne(int wiersz) {
  const int prawo = PrawoWiersza(wiersz);
  if (prawo < 0 || !PrawoAdministratora()) return false;
  TTRVUprawnienia kopia = GetUzytkownik()->Uprawnienia;
  const TTRVUprawnienia poprawione = LogiczniePoprawUprawnienia(kopia, nullptr);
  if (poprawione.test(prawo)) return false;
  // Administrators cannot take this right away from themselves.
  return !(prawo == kAdministrator && WlasnyRekord());
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaGetText(TMCustomGrid*, int, int ARow, AnsiString& Txt) {
  const int prawo = PrawoWiersza(ARow);
  if (prawo >= 0) Txt = NazwaUprawnienia(prawo);
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaGetEditStyle(TMCustomGrid*, int, int, TMEditStyle& EditStyle,
                                                           bool& AllowEdit) {
  // A check box at the left of the text; the text itself cannot be edited.
  EditStyle = mesLeftCheck;
  AllowEdit = false;
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaGetCheckState(TMCustomGrid*, int, int ARow, bool& Checked,
                                                            bool& Enabled) {
  const int prawo = PrawoWiersza(ARow);
  Checked = prawo >= 0 && GetUzytkownik()->Uprawnienia.test(prawo);
  Enabled = UprawnienieDostepne(ARow);
}

// Sets one right and lets the correction adjust the others that depend on it before the set goes
// back to the element.
void TFmTRVFormularzUzytkownika::GrUprawnieniaButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  const int prawo = PrawoWiersza(ARow);
  if (prawo < 0 || !PrawoAdministratora()) return;
  TDmTRVUzytkownik* u = GetUzytkownik();
  TTRVUprawnienia kopia = u->Uprawnienia;
  // The correction also gets the set from before the click, so it can tell what has just changed;
  // the copy must be made before the right is set.
  const TTRVUprawnienia poprzednie = kopia;
  // For one's own administrator right the requested state is ignored and the right stays set.
  kopia.set(prawo, Down || (prawo == kAdministrator && WlasnyRekord()));
  LogiczniePoprawUprawnienia(kopia, &poprzednie);
  u->Uprawnienia = kopia;
  // The whole grid is repainted, since the correction may have changed rights in other rows.
  GrUprawnienia->Invalidate();
  UstawStan();
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  KlawiszSiatki(GrUprawnienia, Key, Shift);
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaNavigation(TMCustomGrid*, TMGridNavigation Nav, int&, int&, int&, int&,
                                                         bool&, bool& Handled) {
  // Enter is marked as handled, so the grid makes no move of its own.
  if (Nav == mgnReturn) Handled = true;
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaGetImages(TMCustomGrid*, int ARow, int&, int&, int& Pic, int&, bool) {
  if (PrawoWiersza(ARow) >= 0) Pic = 3;
}

void TFmTRVFormularzUzytkownika::GrUprawnieniaGetFirstColTab(TMCustomGrid*, int ARow, int& FromLeft) {
  const int prawo = PrawoWiersza(ARow);
  // The indent depends on the right and not on the row, so it stays correct when the optional pair
  // shifts the rows.
  if (prawo >= 0) FromLeft = WciecieUprawnienia(prawo);
}

// ---------------------------------------------------------------- tills grid

void TFmTRVFormularzUzytkownika::GrKasyGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (ARow < 0 || ARow >= u->GetIloscKas()) return;
  if (ACol == 0) {
    Txt = std::to_string(u->GetNrKasy(ARow));
  } else if (ACol == 1) {
    Txt = u->GetNazweKasy(ARow);
  } else if (ACol == 2 && u->GetKasaPrzydzielona(ARow)) {
    const int wlasny = u->GetNrKasjeraDlaKasy(ARow);
    // The till's own number counts only from 1 to 999, otherwise the user's general one is shown:
    // with general number 7, an own number of 0 shows 7 and one of 15 shows 15.
    Txt = std::to_string(wlasny >= 1 && wlasny <= 999 ? wlasny : u->GetNrKasjera());
  }
}

void TFmTRVFormularzUzytkownika::GrKasyGetEditText(TMCustomGrid* Sender, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  // A till without its own number opens an empty editor, although the cell shows the general
  // number. Otherwise closing the editor untouched would store the general number as the till's
  // own.
  if (ACol == 2 && ARow >= 0 && ARow < u->GetIloscKas() && u->GetKasaPrzydzielona(ARow) &&
      u->GetNrKasjeraDlaKasy(ARow) == 0) {
    Txt.clear();
    return;
  }
  GrKasyGetText(Sender, ACol, ARow, Txt);
}

void TFmTRVFormularzUzytkownika::GrKasyGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                    bool& AllowEdit) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  EditStyle = mesStatic;
  AllowEdit = false;
  if (ARow < 0 || ARow >= u->GetIloscKas()) return;
  if (ACol == 0) {
    // Column 0 carries the check box of the assignment; only the number of an assigned till can be
    // typed or changed with the arrows.
    EditStyle = mesLeftCheck;
  } else if (ACol == 2 && u->GetKasaPrzydzielona(ARow)) {
    EditStyle = mesUpDown;
    AllowEdit = true;
  }
}

void TFmTRVFormularzUzytkownika::GrKasyGetEditLimit(TMCustomGrid*, int ACol, int, int& Limit) {
  // Three digits, enough for the highest cashier number, 999.
  if (ACol == 2) Limit = 3;
}

void TFmTRVFormularzUzytkownika::GrKasyAcceptText(TMCustomGrid*, int ACol, int ARow, const AnsiString Value, int) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  // The conditions are tested again at acceptance, so a number never reaches a till that is not
  // assigned or a setting other than 2.
  if (ACol != 2 || ARow < 0 || ARow >= u->GetIloscKas() || !PrawoAdministratora() || Przydzial158() != 2 ||
      !u->GetKasaPrzydzielona(ARow))
    return;
  const AnsiString tekst = Trim(Value);
  if (tekst.empty()) {
    // An empty text, like a typed 0, returns the till to the user's general number.
    u->SetNrKasjeraDlaKasy(ARow, 0);
  } else {
    // A text that is no number becomes -1 and is dropped by the range test; the earlier number
    // stays, and the repaint shows it again.
    const int nr = StrToIntDef(tekst, -1);
    if (nr >= 0 && nr <= 999) u->SetNrKasjeraDlaKasy(ARow, nr);
  }
  GrKasy->InvalidateRowEx(ARow);
}

void TFmTRVFormularzUzytkownika::GrKasyGetCheckState(TMCustomGrid*, int ACol, int ARow, bool& Checked,
                                                     bool& Enabled) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  const bool wiersz = ACol == 0 && ARow >= 0 && ARow < u->GetIloscKas();
  Checked = wiersz && u->GetKasaPrzydzielona(ARow);
  Enabled = wiersz && PrawoAdministratora();
}

// Down means two things: in the check box column the new state, in the number column the direction
// of the arrow. From 5 the lower arrow gives 4 and the upper 6.
void TFmTRVFormularzUzytkownika::GrKasyButtonClick(TMCustomGrid*, int ACol, int ARow, bool& Down) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (ARow < 0 || ARow >= u->GetIloscKas() || !PrawoAdministratora()) return;
  if (ACol == 0) {
    u->SetKasaPrzydzielona(ARow, Down);
  } else if (ACol == 2 && Przydzial158() == 2) {
    const int nr = u->GetNrKasjeraDlaKasy(ARow);
    u->SetNrKasjeraDlaKasy(ARow, Down ? nr - 1 : nr + 1);
    // An open editor shows its own text and would keep the old number after an arrow click.
    if (GrKasy->GetEditorMode()) GrKasy->UpdateEditorContents();
  } else {
    return;
  }
  GrKasy->InvalidateRowEx(ARow);
}

void TFmTRVFormularzUzytkownika::GrKasyKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // While a number is being typed, the keypad signs must not switch tills.
  if (GrKasy->GetEditorMode()) return;
  KlawiszSiatki(GrKasy, Key, Shift);
}

void TFmTRVFormularzUzytkownika::GrKasyGetColors(TMCustomGrid*, int ACol, int ARow, TColor&, TColor& FGColor,
                                                 bool Highlighted) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (ARow < 0 || ARow >= u->GetIloscKas()) return;
  if (!u->GetKasaPrzydzielona(ARow))
    FGColor = Szary(Highlighted);
  else if (ACol == 2)
    FGColor = u->GetNrKasjeraDlaKasy(ARow) != 0 ? (Highlighted ? kCzerwony : kBordowy) : Szary(Highlighted);
}

void TFmTRVFormularzUzytkownika::GrKasyChangeFont(TMCustomGrid*, int ACol, int ARow, TFont* AFont) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  // The same condition as for the red colour: bold marks a till with its own number.
  if (ACol == 2 && ARow >= 0 && ARow < u->GetIloscKas() && u->GetKasaPrzydzielona(ARow) &&
      u->GetNrKasjeraDlaKasy(ARow) != 0)
    AFont->SetStyle({fsBold});
}

void TFmTRVFormularzUzytkownika::GrKasyGetImages(TMCustomGrid*, int ARow, int&, int&, int& Pic, int&, bool) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (ARow < 0 || ARow >= u->GetIloscKas()) return;
  // The picture follows the kind of till; kinds 4 and 6 share one, and an unlisted kind gets 13.
  switch (u->GetRodzajKasy(ARow)) {
    case 2: Pic = 14; break;
    case 3: Pic = 15; break;
    case 4:
    case 6: Pic = 21; break;
    default: Pic = 13; break;
  }
}

// ---------------------------------------------------------------- warehouses grid

void TFmTRVFormularzUzytkownika::GrMagUzGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (ACol == 0 && ARow >= 0 && ARow < u->GetIloscMagazynow()) Txt = u->GetNazweMagazynu(ARow);
}

void TFmTRVFormularzUzytkownika::GrMagUzGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle,
                                                     bool& AllowEdit) {
  // The check box shows the assignment; warehouse names cannot be edited.
  EditStyle = ACol == 0 ? mesLeftCheck : mesStatic;
  AllowEdit = false;
}

void TFmTRVFormularzUzytkownika::GrMagUzGetCheckState(TMCustomGrid*, int ACol, int ARow, bool& Checked,
                                                      bool& Enabled) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  const bool wiersz = ACol == 0 && ARow >= 0 && ARow < u->GetIloscMagazynow();
  Checked = wiersz && u->GetMagazynPrzydzielony(ARow);
  Enabled = wiersz && PrawoAdministratora();
}

void TFmTRVFormularzUzytkownika::GrMagUzButtonClick(TMCustomGrid*, int ACol, int ARow, bool& Down) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  // Clicks outside the check box column or the list are ignored, and so are those of a user
  // without the right.
  if (ACol != 0 || ARow < 0 || ARow >= u->GetIloscMagazynow() || !PrawoAdministratora()) return;
  u->SetMagazynPrzydzielony(ARow, Down);
  GrMagUz->InvalidateRowEx(ARow);
}

void TFmTRVFormularzUzytkownika::GrMagUzKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  KlawiszSiatki(GrMagUz, Key, Shift);
}

void TFmTRVFormularzUzytkownika::GrMagUzGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FGColor,
                                                  bool Highlighted) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  // Warehouses not assigned are grayed; the others keep the grid's colour.
  if (ARow >= 0 && ARow < u->GetIloscMagazynow() && !u->GetMagazynPrzydzielony(ARow)) FGColor = Szary(Highlighted);
}

void TFmTRVFormularzUzytkownika::GrMagUzGetImages(TMCustomGrid*, int ARow, int&, int&, int& Pic, int&, bool) {
  if (ARow >= 0 && ARow < GetUzytkownik()->GetIloscMagazynow()) Pic = 9;
}

// ---------------------------------------------------------------- shops grid

void TFmTRVFormularzUzytkownika::GrSklepUzGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  TDmTRVUzytkownik* u = GetUzytkownik();
  if (ACol == 0 && ARow >= 0 && ARow < u->GetIloscSklepow()) Txt = u->GetNazweSklepu(ARow);
}

void TFmTRVFormularzUzytkownika::GrSklepUzGetEditStyle(TMCustomGrid*, int, int, TMEditStyle& EditStyle,
                                                       bool& AllowEdit) {
  // No check box: a shop is in the list or it is not, and that is changed with the two status bar
  // buttons.
  EditStyle = mesStatic;
  AllowEdit = false;
}

// Empty because a row has no state to switch; shops come and go through WybierzSklepy and
// UsunSklep in PrzyciskStatusu.
void TFmTRVFormularzUzytkownika::GrSklepUzButtonClick(TMCustomGrid*, int, int, bool&) {}

void TFmTRVFormularzUzytkownika::GrSklepUzKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Of the keypad commands only the moves by plus and minus and, with Shift, the two buttons work
  // here.
  KlawiszSiatki(GRSklepUz, Key, Shift);
}

void TFmTRVFormularzUzytkownika::GrSklepUzGetColors(TMCustomGrid*, int, int ARow, TColor&, TColor& FGColor,
                                                    bool Highlighted) {
  // Shop rows are gray whatever their content, unlike warehouses, where gray marks a missing
  // assignment.
  if (ARow >= 0 && ARow < GetUzytkownik()->GetIloscSklepow()) FGColor = Szary(Highlighted);
}

void TFmTRVFormularzUzytkownika::GrSklepUzGetImages(TMCustomGrid*, int ARow, int&, int&, int& Pic, int&, bool) {
  if (ARow >= 0 && ARow < GetUzytkownik()->GetIloscSklepow()) Pic = 9;
}
