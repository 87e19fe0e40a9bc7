/*
 * Lets the user store the current shop arrangement under a name, or pick a stored group and apply
 * it, with one form whose Zapis flag selects the mode. ZapiszGrupeSklepow builds the form, fills
 * the list and selects a row before ShowModal; FormShow then lays out the controls for the mode.
 * Nazwa is the working name: it comes from the edit field or from the selected grid row, and OK
 * acts on it. Enter and double clicks press the OK button through Nacisnij, so storing and reading
 * happen in one place, PrzyciskStatusu.
 */
#include "admin/Ftrvprow.h"

#include "admin/Ftrvpzcw.h"
#include "controls/Msection.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "framework/Utrvstpr.h"
#include "prices/Ftrvfmha.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <memory>
#include <string_view>

namespace {

const char* const kKlucz = "Okna\\ZapisGrupy";
// The same set that NormalizujNazweGrupy filters by. Keep the two equal, or a character accepted
// while typing would drop out of the stored name.
const char* const kZnaki = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
// The drawing code uses fixed coordinates for this size, with the shop in the upper half and the
// drawer in the lower, so a new size means new coordinates.
constexpr int kSzer = 32;
constexpr int kWys = 64;

// The first string is the name by which UstawPrzyciski, Nacisnij and PrzyciskStatusu find a
// button; the second is its caption, which UstawPrzyciski replaces for OK.
const TTRVPrzyciskPaska kPrzyciski[] = {
    {"OK", "OK", ShortCut(VK_F2, {}), true},
    {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {}), true},
    {"Usun", "Usuń grupę", ShortCut(VK_DELETE, {}), true},
};

// A shop front: an awning, a door and a window.
void RysujSklep(TCanvas* c, int y) {
  // Colours are in 0x00BBGGRR order: 0x002040C0 has red C0, green 40 and blue 20, which makes the
  // awning red. The wall is drawn first because the awning overlaps its top row.
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetColor(TColor(0x00404040));
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(TColor(0x00D8E8F0));
  c->Rectangle(4, y + 10, 28, y + 28);
  c->GetBrush()->SetColor(TColor(0x002040C0));
  c->Rectangle(2, y + 4, 30, y + 11);
  c->GetBrush()->SetColor(TColor(0x00305070));
  c->Rectangle(7, y + 15, 13, y + 28);
  c->GetBrush()->SetColor(TColor(0x00F0D0A0));
  c->Rectangle(16, y + 15, 25, y + 22);
}

// Picture 0 (read mode): shops and an arrow out of a drawer; picture 1
// (save mode): shops and an arrow into a drawer.
void RysujObrazek(TBitmap& b, TColor tlo, bool zapis) {
  TCanvas* c = b.GetCanvas();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(tlo);
  c->FillRect(Rect(0, 0, kSzer, kWys));
  RysujSklep(c, 0);
  // The drawer of stored groups.
  c->GetPen()->SetColor(TColor(0x00404040));
  c->GetBrush()->SetColor(TColor(0x0060A0C0));
  c->Rectangle(3, 50, 29, 62);
  c->GetBrush()->SetColor(TColor(0x00303030));
  c->Rectangle(12, 54, 20, 57);
  // The arrow between the shops and the drawer.
  c->GetPen()->SetColor(zapis ? TColor(0x00008000) : TColor(0x00A00000));
  c->GetPen()->SetWidth(3);
  // The shaft is the same in both pictures; the head sits at its lower end (y 46) for saving and
  // at its upper end (y 32) for reading.
  c->MoveTo(16, 32);
  c->LineTo(16, 46);
  if (zapis) {
    c->MoveTo(10, 40);
    c->LineTo(16, 46);
    c->LineTo(22, 40);
  } else {
    c->MoveTo(10, 38);
    c->LineTo(16, 32);
    c->LineTo(22, 38);
  }
  c->GetPen()->SetWidth(1);
}

}  // namespace

// Creates the controls of both modes; hiding those that read mode does not need is left to
// FormShow. Grupy belongs to the form and is deleted in the destructor, while grupa is only
// borrowed and must outlive the dialog.
TFmTRVZapisGrupySklepow::TFmTRVZapisGrupySklepow(TComponent* owner, bool zapis, TTRVGrupaSklepow* grupa)
    : TFmTRVWDDlgBase(owner), Zapis(zapis), Grupa(grupa), Grupy(new TStringList()) {
  // Ignoring duplicates works only on a sorted list, and ZapiszGrupeSklepow later calls Find,
  // which needs the sorting too.
  Grupy->SetSorted(true);
  Grupy->SetDuplicates(TDuplicates::dupIgnore);
  UstawDialogStaly(this, "FmTRVZapisGrupySklepow", zapis ? "Wpisz nazwę grupy sklepów" : "Wybierz grupę sklepów",
                   330);
  SetClientHeight(250 + StatBar->GetHeight());

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskiPaska(przyciski, kPrzyciski);
  if (TMStatusButton* b = przyciski->Find("PrevCtrl")) b->SetText("Poprz. pole");
  if (TMStatusButton* b = przyciski->Find("NextCtrl")) b->SetText("Nast. pole");
  if (TMStatusButton* b = przyciski->Find("Enter")) b->SetText("Zatw. pole");
  if (TMStatusButton* b = przyciski->Find("CtrlEnter")) b->SetText("Zatw. pole");
  przyciski->EndUpdate();

  ImgList = new TImageList(this);
  ImgList->SetName("ImgList");
  ImgList->SetSize(kSzer, kWys);
  // The order fixes the picture numbers: false is added first as 0, true second as 1, and FormShow
  // picks by them.
  for (bool z : {false, true}) {
    TBitmap b(kSzer, kWys);
    RysujObrazek(b, GetColor(), z);
    ImgList->Add(&b);
  }

  Img = new TImage(this);
  Img->SetName("Img");
  Img->SetParent(this);
  Img->SetBounds(8, 8, kSzer, kWys);
  Img->SetTransparent(true);

  PanGrupy = NowyPanel(this, this, "PanGrupy", alNone, bvNone);
  PanGrupy->SetBounds(48, 8, 274, 206);
  PanGrupy->SetTabOrder(0);

  HdGrupy = NowyNaglowek(this, PanGrupy, "HdGrupy", alTop);
  DodajSekcje(HdGrupy, "Nazwa", "Zapisane grupy sklepów", 270, maLeftTop, false);

  GrGrupy = NowaSiatka<TMTextGrid>(this, PanGrupy, "GrGrupy", alClient);
  GrGrupy->SetHeader(HdGrupy);
  GrGrupy->SetMode(mgmStatic);
  GrGrupy->SetStyle(mgsRowSelect);
  GrGrupy->SetReadOnly(true);
  GrGrupy->SetShowHorizontalLine(false);
  GrGrupy->SetShowVerticalLine(false);
  GrGrupy->SetShowEmptySelection(true);
  GrGrupy->SetTabStop(true);
  GrGrupy->OnNavigation = [this](TMCustomGrid* g, TMGridNavigation n, int& c, int& r, int& lc, int& tr, bool& em,
                                 bool& h) { GrGrupyNavigation(g, n, c, r, lc, tr, em, h); };
  GrGrupy->OnSelectCell = [this](TObject* sender) { GrGrupySelectCell(sender); };
  GrGrupy->OnCellClick = [this](TMCustomGrid* g, int c, int r, int x, int y, TMouseButton b, TShiftState sh) {
    GrGrupyCellClick(g, c, r, x, y, b, sh);
  };
  // The grid is given only a row count; its text is fetched from Grupy by row index when asked
  // for.
  GrGrupy->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrGrupyGetText(g, c, r, t); };

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 48, 225, 50);

  EdNazwa = NowePole(this, this, "EdNazwa", 100, 222, 222, 21);
  EdNazwa->SetTabOrder(1);
  EdNazwa->OnChange = [this](TObject* sender) { EdNazwaChange(sender); };
  EdNazwa->OnExit = [this](TObject* sender) { ZmianaKontrolki(sender); };
  EdNazwa->OnKeyPress = [this](TObject* sender, char32_t& k) { EdNazwaKeyPress(sender, k); };

  OnShow = [this](TObject* sender) { FormShow(sender); };
}

TFmTRVZapisGrupySklepow::~TFmTRVZapisGrupySklepow() { delete Grupy; }

// The grid may have no selection, and its row can lie past the end once the list has shrunk, so
// both bounds are checked before Grupy is indexed.
bool TFmTRVZapisGrupySklepow::NaWierszu() const {
  const int w = GrGrupy->GetSelRow();
  return w >= 0 && w < Grupy->GetCount();
}

void TFmTRVZapisGrupySklepow::Nacisnij(const char* nazwa) {
  if (TMStatusButton* b = StatBar->FindButton(nazwa)) b->DoClick();
}

// The row count must follow Grupy at once, since the grid reads names by index. UstawStan comes
// last because the buttons depend on the new count and selection.
void TFmTRVZapisGrupySklepow::OdswiezListe() {
  PodajGrupySklepow(Grupa->Wykazy, Grupy);
  DaneDoKontrolki(GrGrupy);
  UstawStan();
}

// With no valid row it answers false and leaves Nazwa and the field as they were.
bool TFmTRVZapisGrupySklepow::WezNazweZSiatki() {
  if (!NaWierszu()) return false;
  Nazwa = Grupy->GetStrings(GrGrupy->GetSelRow());
  DaneDoKontrolki(EdNazwa);
  return true;
}

// Reads the stored names again instead of searching Grupy, because another workstation may have
// added or deleted a group since the list was filled.
bool TFmTRVZapisGrupySklepow::CzyGrupaIstnieje(const AnsiString& nazwa) {
  TStringList lista;
  lista.SetSorted(true);
  lista.SetDuplicates(TDuplicates::dupIgnore);
  PodajGrupySklepow(Grupa->Wykazy, &lista);
  int i = 0;
  return lista.Find(nazwa, i);
}

void TFmTRVZapisGrupySklepow::KontrolkaDoDanych(TWinControl* kontrolka) {
  // In read mode the field is hidden and Nazwa may come only from the grid. In save mode Nazwa
  // gets the normalised name while the field keeps its text, so the two can differ: a pasted
  // "Grupa 1" gives "Grupa1".
  if (Zapis && kontrolka == EdNazwa) {
    AnsiString n = Trim(EdNazwa->GetText());
    NormalizujNazweGrupy(n);
    Nazwa = n;
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVZapisGrupySklepow::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrGrupy) {
    GrGrupy->SetRows(Grupy->GetCount());
    GrGrupy->Invalidate();
  } else if (kontrolka == EdNazwa) {
    EdNazwa->SetText(Nazwa);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVZapisGrupySklepow::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TWinControl* aktywna = GetAktywnaKontrolka();
  if (TMStatusButton* ok = pasek->FindButton("OK")) {
    if (Zapis) {
      ok->SetText("Zapisz");
      ok->SetShortCutText(aktywna == EdNazwa ? "F2, Enter" : "");
      // Saving is offered only from the name field, so that Enter in the grid can mean taking over
      // a name.
      ok->SetEnabled(aktywna == EdNazwa && !Trim(Nazwa).empty());
    } else {
      ok->SetText("Odczytaj");
      ok->SetShortCutText("F2, Enter");
      ok->SetEnabled(Grupy->GetCount() > 0);
    }
  }
  UstawPrzyciskPaska(pasek, "Usun", aktywna == GrGrupy && NaWierszu(), aktywna == GrGrupy);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVZapisGrupySklepow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                             bool dozwolony) {
  if (przycisk->HasName("OK")) {
    if (!dozwolony) return false;
    // Must run before Nazwa is read, so that text still pending in the active field counts.
    ZatwierdzKontrolki();
    // Read mode takes the name from the selected row; with no row selected the click is answered
    // and the dialog stays open.
    if (!Zapis && !WezNazweZSiatki()) return true;
    if (Trim(Nazwa).empty()) return false;
    const bool istnieje = CzyGrupaIstnieje(Nazwa);
    if (Zapis && istnieje) {
      if (Application->MessageBox("Grupa o nazwie '" + Nazwa + "' już istnieje.\r\n" +
                                      "Czy nadpisać istniejącą grupę o tej nazwie ?",
                                  "Zapis grupy sklepów", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // After a refusal the list is read again, so a group that appeared in the meantime becomes
        // visible.
        OdswiezListe();
        return true;
      }
    }
    if (!Zapis && !istnieje) {
      Application->MessageBox("Nie znaleziono grupy o nazwie '" + Nazwa + "'.\r\n" +
                                  "Należy wybrać jedną z istniejących grup",
                              "Odczyt grupy sklepów", MB_OK | MB_ICONWARNING);
      OdswiezListe();
      return true;
    }
    if (Zapis)
      Grupa->Zapisz(Nazwa);
    else
      WczytajGrupeSklepow(Grupa, Nazwa);
    // Set only after storing or reading has returned, so an exception from either leaves the
    // dialog open.
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Usun")) {
    if (!dozwolony || GetAktywnaKontrolka() != GrGrupy || !NaWierszu()) return false;
    // Copied before the deletion, because OdswiezListe rebuilds Grupy.
    const AnsiString nazwa = Grupy->GetStrings(GrGrupy->GetSelRow());
    if (Application->MessageBox("Czy na pewno usunąć grupę '" + nazwa + "' ?", "Usuwanie grupy sklepów",
                                MB_YESNO | MB_ICONQUESTION) == IDYES) {
      UsunGrupeSklepow(Grupa->Wykazy, nazwa);
      OdswiezListe();
    }
    return true;
  }
  // "Anuluj" and the rest as in any dialog ("OK" is answered above).
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTRVZapisGrupySklepow::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == GrGrupy) {
    if (Zapis) {
      // In save mode Enter copies the row's name and moves on to the name field; Ctrl+Enter copies
      // it and stays in the grid.
      przejdzDalej = !ctrlEnter;
      WezNazweZSiatki();
    } else {
      przejdzDalej = false;
      if (Grupy->GetCount() > 0) Nacisnij("OK");
    }
  } else if (kontrolka == EdNazwa && Zapis && !ctrlEnter) {
    if (Trim(Nazwa).empty()) {
      przejdzDalej = EdNazwa->GetText().empty();
      if (!przejdzDalej) {
        KontrolkaDoDanych(EdNazwa);
        UstawStan();
      }
    } else {
      przejdzDalej = false;
      Nacisnij("OK");
    }
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

void TFmTRVZapisGrupySklepow::GrGrupyGetText(TMCustomGrid*, int, int ARow, AnsiString& Txt) {
  Txt = ARow >= 0 && ARow < Grupy->GetCount() ? Grupy->GetStrings(ARow) : AnsiString();
}

void TFmTRVZapisGrupySklepow::GrGrupySelectCell(TObject*) { UstawStan(); }

void TFmTRVZapisGrupySklepow::GrGrupyNavigation(TMCustomGrid* Sender, TMGridNavigation Nav, int& ACol, int& ARow,
                                                int& ALeftCol, int& ATopRow, bool& EdMode, bool& Handled) {
  Handled = true;
  // Enter is held back from the grid's own navigation, which leaves its meaning to
  // EnterWKontrolce. Every other move is done here explicitly, because Handled is already true.
  if (Nav != mgnReturn) Sender->DefaultNavigation(Nav, ACol, ARow, ALeftCol, ATopRow, EdMode);
  UstawStan();
}

void TFmTRVZapisGrupySklepow::GrGrupyCellClick(TMCustomGrid*, int, int ARow, int, int, TMouseButton Button,
                                               TShiftState Shift) {
  if (Button != mbLeft || !Shift.Contains(ssDouble)) return;
  // Select the row first: both WezNazweZSiatki and the OK handler read the grid's selected row,
  // not ARow.
  GrGrupy->SetSelRow(ARow);
  if (Zapis)
    WezNazweZSiatki();
  else
    Nacisnij("OK");
}

void TFmTRVZapisGrupySklepow::EdNazwaKeyPress(TObject*, char32_t& Key) {
  if (Key == U' ') {
    Key = U'_';
    return;
  }
  if (Key == U'\b') return;
  // The range test must precede the cast: U+0141 cut to one byte is 0x41, the letter A, and would
  // pass the search. A zero Key discards the keystroke.
  if (Key > 0x7F || std::string_view(kZnaki).find(static_cast<char>(Key)) == std::string_view::npos) Key = 0;
}

void TFmTRVZapisGrupySklepow::EdNazwaChange(TObject*) {
  // When the grid is active, the change comes from WezNazweZSiatki writing the field, and Nazwa
  // already holds that name.
  if (Zapis && GetAktywnaKontrolka() == EdNazwa) {
    KontrolkaDoDanych(EdNazwa);
    UstawStan();
  }
}

void TFmTRVZapisGrupySklepow::FormShow(TObject*) {
  if (!PierwszePokazanie) return;
  PierwszePokazanie = false;
  if (Zapis) {
    SetCaption("Wpisz nazwę grupy sklepów");
    LblNazwa->SetVisible(true);
    EdNazwa->SetVisible(true);
    // With the constructor's bounds this gives 222 - 8 - 8 = 206, ending above the name field.
    // Read mode has 222 + 21 - 8 = 235, because the list takes over the hidden field's space.
    PanGrupy->SetHeight(EdNazwa->GetTop() - 8 - PanGrupy->GetTop());
    AktywujKontrolke(EdNazwa);
  } else {
    SetCaption("Wybierz grupę sklepów");
    LblNazwa->SetVisible(false);
    EdNazwa->SetVisible(false);
    PanGrupy->SetHeight(EdNazwa->GetTop() + EdNazwa->GetHeight() - PanGrupy->GetTop());
    AktywujKontrolke(GrGrupy);
  }
  TBitmap obraz(Img->GetWidth(), Img->GetHeight());
  TCanvas* c = obraz.GetCanvas();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(Rect(0, 0, Img->GetWidth(), Img->GetHeight()));
  ImgList->Draw(c, 0, 0, Zapis ? 1 : 0);
  Img->GetPicture()->SetGraphic(&obraz);
  UstawStan();
}

bool ZapiszGrupeSklepow(AnsiString& nazwa, TTRVGrupaSklepow* grupa, bool zapis) {
  auto okno = std::make_unique<TFmTRVZapisGrupySklepow>(nullptr, zapis, grupa);
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  NormalizujNazweGrupy(nazwa);
  okno->Nazwa = nazwa;
  okno->OdswiezListe();
  // Tested after OdswiezListe, since listing may itself bring in groups from the registry.
  if (!zapis && okno->Grupy->GetCount() == 0) {
    nazwa.clear();
    return true;
  }
  int i = 0;
  // On a miss Find leaves the insertion point in i, which can equal the count, so the first row is
  // selected instead.
  if (!okno->Grupy->Find(okno->Nazwa, i)) i = 0;
  if (i >= 0 && i < okno->Grupy->GetCount()) okno->GrGrupy->SetSelRow(i);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // The placement is kept after a cancel too.
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  if (ok) nazwa = okno->Nazwa;
  return ok;
}

void ZainstalujWyborGrupySklepow() {
  UstawWyborGrupySklepow([](TDmTRVWDWykazy* wykazy, std::vector<int>& sklepy) {
    sklepy.clear();
    TTRVGrupaSklepow grupa(wykazy);
    // The shops must be loaded first, because reading a group only reorders and marks rows already
    // in the list. Odswiez marks them all as shown, so when no group is stored the choice is every
    // listed shop.
    grupa.Odswiez();
    AnsiString nazwa;
    if (!ZapiszGrupeSklepow(nazwa, &grupa, false)) return false;
    for (int i = 0; i < grupa.IleWybranych(); ++i) sklepy.push_back(grupa.PodajWybrany(i));
    return true;
  });
}
