// The amounts dialog: the document grid and the sum grid under one header,
// the "Wypłacić" edits capped by the remaining amount, sorting by the
// header, the command bar and the window's placement.
#include "export/Orxkwoty.h"

#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "export/Cpelt1Lista.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Tdttools.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <algorithm>

namespace {

// One section of the shared header. nazwa is what the handlers compare against, so renaming a
// column here also means changing them. klucz must be positive, because a descending sort passes
// it negated.
struct TKolumna {
  const char* nazwa;
  const char* tytul;
  TMAlignment wyrownanie;
  int szerokosc;
  int maks;
  bool widoczna;
  // The sort key of a click on the section.
  int klucz;
};

// The order here is the order in which the sections are added, and the constructor's limit of 12
// counts by it. The sort keys are independent of the position: Pozostalo stands before Wyplacic
// but has key 9 against 8.
const TKolumna Kolumny[] = {
    {"Id", "Id", maRightBottom, 50, 200, true, 1},
    {"PlatneDo", "Płatne do", maCenter, 100, 400, true, 2},
    {"FormaPlat", "Forma płatności", maLeftTop, 100, 400, true, 3},
    {"DataDok", "Data dok.", maCenter, 80, 400, true, 4},
    {"NrDok", "Nr. dok", maLeftTop, 110, 400, true, 5},
    {"DoWyplaty", "Do wypłaty", maRightBottom, 80, 400, true, 6},
    {"Wyplacono", "Wypłacono", maRightBottom, 80, 400, true, 7},
    {"Pozostalo", "Pozostało", maRightBottom, 80, 400, true, 9},
    {"Wyplacic", "Wypłacić", maRightBottom, 80, 300, true, 8},
    {"Sklep", "Sklep", maLeftTop, 150, 400, false, 12},
    {"Kontrahent", "Kontrahent", maLeftTop, 330, 500, true, 10},
    {"Charakter", "Charakter", maLeftTop, 80, 300, true, 11},
    {"Konto", "Konto", maLeftTop, 220, 400, true, 14},
    {"NIP", "NIP", maLeftTop, 90, 300, true, 15},
    {"Adres", "Adres", maLeftTop, 280, 400, true, 16},
};
// Has to equal the key of Kontrahent in the table above, since the constructor marks that column
// as the sorted one.
constexpr int KluczDomyslny = 10;

// A name that is not in the table falls back to the Kontrahent key, so the result is always a key
// taken from the table.
int KluczKolumny(const AnsiString& nazwa) {
  for (const TKolumna& k : Kolumny)
    if (nazwa == k.nazwa) return k.klucz;
  return KluczDomyslny;
}

const TTRVPrzyciskPaska Przyciski[] = {
    {"OK", "OK", ShortCut(VK_F2, {})},
    {"Drukuj", "Drukuj", ShortCut(VK_F4, {})},
    {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})},
};

// The sort marks, 20 x 14: 0 a triangle pointing up (ascending), 1 down.
void RysujZnakiSortowania(TImageList* obrazki) {
  const int szer = 20, wys = 14;
  obrazki->SetSize(szer, wys);
  for (int i = 0; i < 2; ++i) {
    TBitmap b(szer, wys);
    TCanvas* c = b.GetCanvas();
    // Fuchsia fills the background and is the mask colour given to AddMasked, so only the triangle
    // shows on the header. The triangle itself must not use it.
    c->GetBrush()->SetColor(clFuchsia);
    c->FillRect(TRect(0, 0, szer, wys));
    c->GetBrush()->SetColor(clBtnShadow);
    c->GetPen()->SetColor(clBtnShadow);
    if (i == 0)
      c->Polygon({TPoint(10, 3), TPoint(15, 10), TPoint(5, 10)});
    else
      c->Polygon({TPoint(5, 4), TPoint(15, 4), TPoint(10, 11)});
    obrazki->AddMasked(&b, clFuchsia);
  }
}

// An amount as the grid shows it or as a person types it, as a plain
// decimal text ("-1234.56"): an optional sign, digits in groups or not, a
// comma or a point as the decimal mark. Blanks and the system's thousand
// separator part groups; with both marks the last one is the decimal mark;
// a mark that stands several times parts groups; a single mark is the
// decimal one, except the system's thousand separator before exactly three
// digits. Groups after the first hold three digits. Empty on anything else.
std::string TekstKwoty(const AnsiString& tekst) {
  const char32_t tysiace = SystemowySeparatorTysiecy();
  const char32_t dziesietny = SystemowySeparatorDziesietny();
  // Worked on as whole code points, so that a no-break space, several bytes in UTF-8, counts as
  // one character.
  std::u32string t = vcl::utf8::ToU32(tekst);
  auto odstep = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F'; };
  while (!t.empty() && odstep(t.front())) t.erase(t.begin());
  while (!t.empty() && odstep(t.back())) t.pop_back();
  std::string wynik;
  if (!t.empty() && (t.front() == U'-' || t.front() == U'+')) {
    if (t.front() == U'-') wynik = "-";
    t.erase(t.begin());
  }
  // Every character: a digit, a group mark or a mark ('.' or ',').
  std::u32string znaki;
  // Digits, point and comma are tested before the system separator. A system whose thousand
  // separator is a comma therefore keeps it as a comma here, to be judged below; other separators
  // become a plain blank.
  for (char32_t c : t) {
    if ((c >= U'0' && c <= U'9') || c == U'.' || c == U',')
      znaki += c;
    else if (odstep(c) || c == tysiace || c == U'\'')
      znaki += U' ';
    else
      return "";
  }
  const size_t kropki = std::count(znaki.begin(), znaki.end(), U'.');
  const size_t przecinki = std::count(znaki.begin(), znaki.end(), U',');
  char32_t znak = 0;  // the decimal mark, 0 for none
  if (kropki > 0 && przecinki > 0) {
    // The later of the two marks wins: in "1.234,56" it is the comma, and the point then parts
    // groups, giving "1234.56".
    znak = znaki.find_last_of(U".,") == znaki.rfind(U'.') ? U'.' : U',';
  } else if (kropki + przecinki == 1) {
    znak = kropki ? U'.' : U',';
    const size_t p = znaki.find(znak);
    const bool trzyCyfry = znaki.size() - p - 1 == 3 &&
                           znaki.find_first_not_of(U"0123456789", p + 1) == std::u32string::npos;
    // With a comma for thousands and a point for decimals, "1,234" becomes 1234. Where the comma
    // is the decimal mark, the same text stays 1.234.
    if (znak == tysiace && znak != dziesietny && trzyCyfry) znak = 0;
  }
  size_t koniec = znaki.size();
  if (znak) {
    koniec = znaki.find(znak);
    // Only a text holding both marks can get here with a repeated decimal mark, as "1.234,5,6"
    // does; it is refused.
    if (znaki.find(znak, koniec + 1) != std::u32string::npos) return "";
  }
  // The whole part: groups parted by any other mark.
  std::vector<std::string> grupy(1);
  // Stops before the decimal mark, or runs to the end when there is none. Two separators in a row
  // leave an empty group, which the length check below refuses.
  for (size_t i = 0; i < koniec; ++i) {
    if (znaki[i] >= U'0' && znaki[i] <= U'9')
      grupy.back() += static_cast<char>(znaki[i]);
    else
      grupy.emplace_back();
  }
  for (size_t g = 0; g < grupy.size(); ++g) {
    const size_t n = grupy[g].size();
    // The lengths matter only once a separator was found: "1234" passes as a single group and "12
    // 345" as two, while "12 34" is refused because its last group has two digits.
    if (grupy.size() > 1 && (g == 0 ? n < 1 || n > 3 : n != 3)) return "";
    wynik += grupy[g];
  }
  std::string ulamek;
  for (size_t i = koniec + (znak ? 1 : 0); i < znaki.size(); ++i) {
    if (znaki[i] < U'0' || znaki[i] > U'9') return "";
    ulamek += static_cast<char>(znaki[i]);
  }
  // Refuses a lone sign or a lone mark. One side may be missing: "5," gives "5" and ",5" gives
  // ".5".
  if (grupy.size() == 1 && grupy[0].empty() && ulamek.empty()) return "";
  if (!ulamek.empty()) wynik += "." + ulamek;
  return wynik;
}

}  // namespace

// Parses in two steps: TekstKwoty normalizes the text, then KwotaZTekstu converts it. kwota is
// assigned only on success, so after a false the caller's value is unchanged and the user has
// already seen a message.
bool TORXZmianaKwot::CzytajKwote(const AnsiString& tekst, Extended& kwota) {
  const std::string t = TekstKwoty(tekst);
  AnsiString powod = "Nie można odczytać kwoty „" + tekst + "”.";
  if (!t.empty()) {
    try {
      kwota = KwotaZTekstu(t);
      return true;
    } catch (const ETRVWDError& e) {
      // Error code 2406 gets the out-of-range message; any other ETRVWDError keeps the one for
      // unreadable text.
      if (e.GetKod() == 2406) powod = "Kwota „" + tekst + "” przekracza dopuszczalny zakres.";
    }
  }
  Application->MessageBox(powod + "\r\nKwota do wypłaty pozostaje bez zmian.", "Uwaga", MB_OK | MB_ICONWARNING);
  return false;
}

// Builds the controls in the order of their dependencies: the images before the header that shows
// them, the header before the two grids that share it. The stored window settings are read once
// all of these and Faktury exist.
TORXZmianaKwot::TORXZmianaKwot(TComponent* AOwner) : TFmTRVWDDlgBase(AOwner) {
  SetName("ORXZmianaKwot");
  SetCaption("ZmianaKwot");
  SetBounds(0, 0, 1104, 460);

  Obrazki = new TImageList(this);
  Obrazki->SetName("Obrazki");
  RysujZnakiSortowania(Obrazki);

  StatBar->OnButtonClick = [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    StatBarButtonClick(Sender, AButton, Handled);
  };
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskiPaska(przyciski, Przyciski);
  przyciski->EndUpdate();

  DokHeader = new TMHeader(this);
  DokHeader->SetName("DokHeader");
  DokHeader->SetParent(this);
  DokHeader->SetAlign(alTop);
  DokHeader->SetAutoHeight(false);
  DokHeader->SetHeight(20);
  DokHeader->SetFloatingTitles(true);
  DokHeader->SetLastSectionAdjust(false);
  DokHeader->SetImages(Obrazki);
  for (std::size_t i = 0; i < std::size(Kolumny); ++i) {
    const TKolumna& k = Kolumny[i];
    TMSection* s = DokHeader->GetSections()->Add();
    s->SetName(k.nazwa);
    s->SetTitle(k.tytul);
    s->SetTitleAlignment(std::string_view(k.nazwa) == "Adres" ? maLeftTop : maCenter);
    s->SetAlignment(k.wyrownanie);
    s->SetMaxSize(k.maks);
    // Covers the sections from Id to Charakter; Konto, NIP and Adres get no minimum of their own
    // here.
    if (i < 12) s->SetMinSize(10);
    s->SetSize(k.szerokosc);
    s->SetActive(k.widoczna);
  }
  DokHeader->SectionByName("Kontrahent")->SetSecondImageIndex(0);
  DokHeader->OnSectionClick = [this](TMMaster* Sender, TMSection* Section, TMouseButton Button, TShiftState Shift) {
    DokHeaderSectionClick(Sender, Section, Button, Shift);
  };

  SumaGrid = new TMTextGrid(this);
  SumaGrid->SetName("SumaGrid");
  SumaGrid->SetParent(this);
  SumaGrid->SetAlign(alBottom);
  SumaGrid->SetHeight(20);
  SumaGrid->SetStyle(mgsRowSelect);
  SumaGrid->SetReadOnly(true);
  SumaGrid->SetScrollBars(ssNone);
  SumaGrid->SetTabStop(false);
  SumaGrid->SetHeader(DokHeader);
  SumaGrid->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { SumaGridGetText(s, c, r, t); };
  SumaGrid->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    SumaGridGetColors(s, c, r, bg, fg, h);
  };

  PanSeparator = new TPanel(this);
  PanSeparator->SetName("PanSeparator");
  PanSeparator->SetParent(this);
  PanSeparator->SetAlign(alBottom);
  PanSeparator->SetHeight(5);
  PanSeparator->SetBevelOuter(bvNone);
  PanSeparator->SetCaption("");

  DokGrid = new TMTextGrid(this);
  DokGrid->SetName("DokGrid");
  DokGrid->SetParent(this);
  DokGrid->SetAlign(alClient);
  DokGrid->SetStyle(mgsRowSelect);
  DokGrid->SetTabStop(true);
  DokGrid->SetHeader(DokHeader);
  DokGrid->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { DokGridGetText(s, c, r, t); };
  DokGrid->OnGetColors = [this](TMCustomGrid* s, int c, int r, TColor& bg, TColor& fg, bool h) {
    DokGridGetColors(s, c, r, bg, fg, h);
  };
  DokGrid->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    DokGridGetEditStyle(s, c, r, es, a);
  };
  DokGrid->OnAcceptText = [this](TMCustomGrid* s, int c, int r, const AnsiString v, int i) {
    DokGridAcceptText(s, c, r, v, i);
  };
  DokGrid->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { DokGridKeyDown(s, k, sh); };
  // The grid's own moves do not reach OnKeyDown: its key check comes first
  // for every key.
  DokGrid->OnCanProcessKeyDown = [this](TMCustomGrid* s, bool&, WORD k, TShiftState sh) { DokGridKeyDown(s, k, sh); };
  SetActiveControl(DokGrid);

  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };

  Faktury = new ZKFakturaBuf();
  // These two fields, the mark set on the Kontrahent section above and the sort in FormShow
  // describe one state. A different default column has to be changed in all of them.
  KolumnaSortowania = "Kontrahent";
  KierunekSortowania = 1;
  KluczOkna = "Okna\\PELT\\Share\\ZmianaKwot\\";
  WczytajUstawieniaOkna(KluczOkna);
  UtworzWydruk();
}

TORXZmianaKwot::~TORXZmianaKwot() {
  delete Faktury;
  Faktury = nullptr;
}

// Only the key is handed on, with a null second argument. The sort column and direction are not
// passed, so they are not part of what this window stores.
void TORXZmianaKwot::WczytajUstawieniaOkna(AnsiString klucz) { TFmTRVWDBase::WczytajUstawieniaOkna(klucz, nullptr); }

void TORXZmianaKwot::ZapiszUstawieniaOkna(AnsiString klucz) { TFmTRVWDBase::ZapiszUstawieniaOkna(klucz, nullptr); }

// Takes the row count from Faktury, so it has to run after the buffer is filled or its size
// changes. The sum grid has a single row whatever the count, even with no documents.
void TORXZmianaKwot::PokazLiczbeWierszy() {
  SetCaption("Zobowiązania sklepu wobec dostawców / wybrano: " + std::to_string(Faktury->GetIlosc()));
  DokGrid->SetRows(Faktury->GetIlosc());
  SumaGrid->SetRows(1);
  DopasujKolumnyKwot();
}

// Widens the amount columns to fit their longest text, totals included, and never narrows them. A
// text 95 wide needs 107 with the margins, so a section of 80 grows to 107; a text 60 wide needs
// 72 and leaves it at 80. Beyond the section's maximum the width is cut off.
void TORXZmianaKwot::DopasujKolumnyKwot() {
  // The order of these names has to match both the kwoty array below and the indexes of
  // Faktury->Sumy, because k selects from all three.
  const char* const nazwy[] = {"DoWyplaty", "Wyplacono", "Wyplacic", "Pozostalo"};
  for (int k = 0; k < 4; ++k) {
    TMSection* s = DokHeader->SectionByName(nazwy[k]);
    if (!s) continue;
    int szerokosc = CaptionTextWidth(DokGrid->GetFont(), KwotaNaTekst(true, Faktury->Sumy[k]));
    for (int i = 0; i < Faktury->GetIlosc(); ++i) {
      const ZKFakturaRec* r = Faktury->Wiersz(i);
      const Extended kwoty[] = {r->DoWyplaty, r->Wyplacono, r->Wyplacic, r->Pozostalo};
      szerokosc = std::max(szerokosc, CaptionTextWidth(DokGrid->GetFont(), KwotaNaTekst(true, kwoty[k])));
    }
    // The cell's margins on both sides.
    szerokosc = std::min(szerokosc + 12, s->GetMaxSize());
    if (szerokosc > s->GetSize()) s->SetSize(szerokosc);
  }
}

// Column numbers count the active sections only. With Sklep inactive, as the table sets it, column
// 9 is Kontrahent. The handlers therefore compare names, and the empty name for an index out of
// range matches none of them.
AnsiString TORXZmianaKwot::NazwaKolumny(int ACol) const {
  if (ACol < 0 || ACol >= DokHeader->GetActiveSectionCount()) return "";
  return DokHeader->GetActiveSections(ACol)->GetName();
}

int TORXZmianaKwot::KolumnaWyplacic() const {
  for (int c = 0; c < DokHeader->GetActiveSectionCount(); ++c)
    if (DokHeader->GetActiveSections(c)->GetName() == "Wyplacic") return c;
  return -1;
}

// ---------------------------------------------------------------- window events

void TORXZmianaKwot::FormShow(TObject*) {
  // A positive key sorts ascending, which agrees with the triangle the constructor put on
  // Kontrahent.
  Faktury->Sortuj(KluczDomyslny);
  DokGrid->Invalidate();
}

void TORXZmianaKwot::FormClose(TObject*, TCloseAction&) { ZapiszUstawieniaOkna(KluczOkna); }

void TORXZmianaKwot::StatBarButtonClick(TMStatusButtonBar*, TMStatusButton* AButton, bool& Handled) {
  if (!AButton) return;
  // A command taken here is done: its key goes to no other handler.
  if (AButton->HasName("OK")) {
    Handled = true;
    // An amount that was refused or capped stops the OK, so the user sees the value that was kept
    // before confirming it. A second OK finds the editor closed and goes through.
    if (!ZatwierdzEdycje()) return;
    ZbierzWynik();
    SetModalResult(mrOk);
  } else if (AButton->HasName("Anuluj")) {
    Handled = true;
    SetModalResult(mrCancel);
  } else if (AButton->HasName("Drukuj")) {
    Handled = true;
    // The result is ignored on purpose of order alone: the edit has to reach the buffer before
    // printing, and a refused or capped amount does not stop the print.
    ZatwierdzEdycje();
    Drukuj();
  }
}

// Closes an open editor and tells whether its text was taken as typed. The answer comes back
// through KwotaPoprawiona, which DokGridAcceptText sets, so the flag must be cleared before the
// editor is hidden. Without an open editor there is nothing to check and the answer is true.
bool TORXZmianaKwot::ZatwierdzEdycje() {
  if (!DokGrid->GetEditorMode()) return true;
  KwotaPoprawiona = false;
  DokGrid->HideEditorNoMove();
  return !KwotaPoprawiona;
}

// ---------------------------------------------------------------- document grid

void TORXZmianaKwot::DokGridGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  // A row outside the buffer gives null, and its cells stay empty.
  const ZKFakturaRec* r = Faktury->Wiersz(ARow);
  if (!r) return;
  const AnsiString n = NazwaKolumny(ACol);
  if (n == "Id")
    Txt = std::to_string(r->DokId);
  else if (n == "PlatneDo")
    Txt = TdtTools::ToString(r->PlatneDo, 1);
  else if (n == "DataDok")
    Txt = TdtTools::ToString(r->DataDok, 1);
  else if (n == "FormaPlat")
    Txt = r->FormaPlat;
  else if (n == "NrDok")
    Txt = r->NrDok;
  else if (n == "Kontrahent")
    Txt = r->Kontrahent;
  else if (n == "Sklep")
    Txt = r->Sklep;
  else if (n == "Charakter")
    Txt = r->Charakter;
  else if (n == "Konto")
    Txt = r->Konto;
  else if (n == "NIP")
    Txt = r->NIP;
  else if (n == "Adres")
    Txt = r->Adres;
  else if (n == "DoWyplaty")
    Txt = KwotaNaTekst(true, r->DoWyplaty);
  else if (n == "Wyplacono")
    Txt = KwotaNaTekst(true, r->Wyplacono);
  else if (n == "Pozostalo")
    Txt = KwotaNaTekst(true, r->Pozostalo);
  else if (n == "Wyplacic")
    Txt = KwotaNaTekst(true, r->Wyplacic);
}

// Shared by both grids so that their columns look alike. Highlighting takes precedence, so the
// Wyplacic column loses its own background in a highlighted row.
void TORXZmianaKwot::Koloruj(int ACol, TColor& BGColor, bool Highlighted) const {
  if (!Highlighted && NazwaKolumny(ACol) == "Wyplacic")
    BGColor = clInfoBk;
  else
    BGColor = Highlighted ? clHighlight : clWindow;
}

void TORXZmianaKwot::DokGridGetColors(TMCustomGrid*, int ACol, int, TColor& BGColor, TColor&, bool Highlighted) {
  Koloruj(ACol, BGColor, Highlighted);
}

// Wyplacic is the one column that can be edited, so DokGridAcceptText does not look at the column
// it is given.
void TORXZmianaKwot::DokGridGetEditStyle(TMCustomGrid*, int ACol, int, TMEditStyle& EditStyle, bool& AllowEdit) {
  const bool wyplacic = NazwaKolumny(ACol) == "Wyplacic";
  EditStyle = wyplacic ? mesEdit : mesStatic;
  AllowEdit = wyplacic;
}

void TORXZmianaKwot::DokGridAcceptText(TMCustomGrid*, int, int ARow, const AnsiString Value, int) {
  ZKFakturaRec* r = Faktury->Wiersz(ARow);
  if (!r) return;
  Extended kwota = 0;
  if (!CzytajKwote(Value, kwota)) {
    // Tells ZatwierdzEdycje that the typed text was not taken. The row and the sums stay as they
    // were.
    KwotaPoprawiona = true;
    return;
  }
  // Capped by the remaining amount, both compared in whole grosze.
  const Extended reszta = r->Pozostalo;
  const Extended grosze = GroszeKwoty(kwota), groszeReszty = GroszeKwoty(reszta);
  // The remaining amount can be negative, and the comparison then turns round: with -50.00 left,
  // -60.00 becomes -50.00 while -40.00 is kept. With 100.00 left, 150.00 becomes 100.00.
  if ((groszeReszty > 0 && grosze > groszeReszty) || (groszeReszty < 0 && grosze < groszeReszty)) {
    kwota = reszta;
    KwotaPoprawiona = true;
    Application->MessageBox("Kwota „" + Value + "” przekracza kwotę pozostałą do wypłaty.\r\nDo wypłaty przyjęto " +
                                KwotaNaTekst(true, reszta) + ".",
                            "Uwaga", MB_OK | MB_ICONWARNING);
  }
  // The total moves by the difference, so the old row amount must still be in place: changing
  // 100.00 to 80.00 takes a total of 500.00 to 480.00. Assigning the row first would make the
  // difference zero.
  Faktury->Sumy[ZKFakturaBuf::SumaWyplacic] += kwota - r->Wyplacic;
  r->Wyplacic = kwota;
  DopasujKolumnyKwot();
  SumaGrid->Invalidate();
}

void TORXZmianaKwot::DokGridKeyDown(TObject*, WORD&, TShiftState) {
  // Any key first brings the selection to the Wyplacic column, so typing lands in the editable
  // cell. The call can come from two events for one key; once the column is right, the second
  // changes nothing. A hidden column gives -1 and leaves the selection alone.
  const int c = KolumnaWyplacic();
  if (c >= 0 && DokGrid->GetSelCol() != c) DokGrid->SetSelCol(c);
}

void TORXZmianaKwot::DokHeaderSectionClick(TMMaster*, TMSection* Section, TMouseButton, TShiftState) {
  if (!Section) return;
  // The grid is read-only while rows change places. DokGridAcceptText finds its document by row
  // number, so a text accepted after the sort would go to another document.
  DokGrid->SetReadOnly(true);
  // A click on the sorted column reverses it, and any other column starts ascending. NrDok clicked
  // twice sorts by 5 and then by -5; Kontrahent, sorted from the start, goes to -10 on its first
  // click.
  const int kierunek = Section->GetName() == KolumnaSortowania ? -KierunekSortowania : 1;
  Faktury->Sortuj(kierunek * KluczKolumny(Section->GetName()));
  KolumnaSortowania = Section->GetName();
  KierunekSortowania = kierunek;
  TMSections* sekcje = DokHeader->GetSections();
  // The marks are cleared on all sections, inactive ones included, before the clicked one gets its
  // own, so just one section carries a mark.
  for (int i = 0; i < sekcje->GetCount(); ++i) sekcje->GetSections(i)->SetSecondImageIndex(-1);
  Section->SetSecondImageIndex(kierunek > 0 ? 0 : 1);
  DokGrid->Invalidate();
  DokGrid->SetReadOnly(false);
}

// ---------------------------------------------------------------- sum grid

void TORXZmianaKwot::SumaGridGetText(TMCustomGrid*, int ACol, int, AnsiString& Txt) {
  const AnsiString n = NazwaKolumny(ACol);
  // -1 stands for a column without a total, whose cell stays empty. The row number is not needed,
  // as this grid has one row.
  int suma = -1;
  if (n == "DoWyplaty")
    suma = ZKFakturaBuf::SumaDoWyplaty;
  else if (n == "Wyplacono")
    suma = ZKFakturaBuf::SumaWyplacono;
  else if (n == "Pozostalo")
    suma = ZKFakturaBuf::SumaPozostalo;
  else if (n == "Wyplacic")
    suma = ZKFakturaBuf::SumaWyplacic;
  Txt = suma < 0 ? AnsiString() : KwotaNaTekst(true, Faktury->Sumy[suma]);
}

void TORXZmianaKwot::SumaGridGetColors(TMCustomGrid*, int ACol, int, TColor& BGColor, TColor&, bool Highlighted) {
  Koloruj(ACol, BGColor, Highlighted);
}
