/*
 * Shows a modal window in which the user picks, orders and resets the columns of a list. All edits
 * go to a working copy of the sections kept in a hidden header, where grid row n is section n.
 * Check box clicks, keys and the show-all or hide-all buttons change visibility through one click
 * handler, which enforces the forbidden and the fixed column. KonfigurujKolumnyWykazu prepares the
 * window, runs it and, after OK, copies the result back by section name. The search timeout is the
 * exception: the window stores it itself.
 */
#include "framework/Fkolkonf.h"

#include "controls/Msection.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Ftrvwyk1.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

// PrzyciskStatusu, UstawPrzyciski and the grid's key handler find the buttons by these names, so a
// rename has to be made there too.
const TTRVPrzyciskPaska Przyciski[] = {
    {"OK", "OK", ShortCut(VK_F2, {})},
    {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})},
    {"Blizej", "Bliżej", ShortCut(VK_UP, {ssShift})},
    {"Dalej", "Dalej", ShortCut(VK_DOWN, {ssShift})},
    {"Domyslne", "Domyślne", ShortCut(VK_F5, {})},
    {"Wszystkie", "Wszystkie", ShortCut(VK_INSERT, {}), false},
    {"Zadna", "Żadna", ShortCut(VK_DELETE, {}), false},
};

TLabel* Etykieta(TComponent* wlasciciel, TWinControl* rodzic, const char* nazwa, const char* tekst, int x, int y) {
  auto* l = new TLabel(wlasciciel);
  l->SetName(nazwa);
  l->SetParent(rodzic);
  l->SetCaption(tekst);
  l->SetBounds(x, y, 360, 16);
  l->AdjustBounds();  // as wide as its text
  return l;
}

}  // namespace

TFmTRVKonfiguracjaKolumn::TFmTRVKonfiguracjaKolumn(TComponent* AOwner) : TFmTRVWDDlgBase(AOwner) {
  SetName("FmTRVKonfiguracjaKolumn");
  SetCaption("Konfiguracja kolumn wykazu");
  SetBorderIcons({biSystemMenu});
  SetKeyPreview(true);
  SetClientWidth(460);
  SetClientHeight(330);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  DodajPrzyciskiPaska(przyciski, Przyciski);
  // The moves show their keys in Polish.
  przyciski->Find("Blizej")->SetShortCutText("Shift+Góra");
  przyciski->Find("Dalej")->SetShortCutText("Shift+Dół");
  // These buttons are not added here and may be absent, hence the null tests; the two above were
  // added just now.
  if (TMStatusButton* b = przyciski->Find("PrevCtrl")) b->SetText("Poprz. pole");
  if (TMStatusButton* b = przyciski->Find("NextCtrl")) b->SetText("Nast. pole");
  if (TMStatusButton* b = przyciski->Find("Enter")) b->SetText("Zatw. pole");
  if (TMStatusButton* b = przyciski->Find("CtrlEnter")) b->SetText("Zatw. pole");
  przyciski->EndUpdate();

  Image = NowaKontrolka<TImage>(this, this, "Image");
  Image->SetBounds(8, 8, 32, 32);

  PanKolumny = NowaKontrolka<TPanel>(this, this, "PanKolumny");
  PanKolumny->SetBevelOuter(bvNone);
  PanKolumny->SetBounds(48, 8, 404, 200);

  HdKolumny = NowaKontrolka<TMHeader>(this, PanKolumny, "HdKolumny");
  HdKolumny->SetAlign(alTop);
  TMSection* s = HdKolumny->GetSections()->Add();
  s->SetName("Kolumny");
  s->SetTitle("Dostępne kolumny wykazu");
  s->SetTitleAlignment(maCenter);
  s->SetAllowClick(false);
  s->SetSize(50);

  GrKolumny = NowaKontrolka<TMTextGrid>(this, PanKolumny, "GrKolumny");
  GrKolumny->SetAlign(alClient);
  GrKolumny->SetHeader(HdKolumny);
  GrKolumny->SetMode(mgmStatic);
  GrKolumny->SetStyle(mgsRowSelect);
  GrKolumny->SetShowHorizontalLine(false);
  GrKolumny->SetShowVerticalLine(false);
  GrKolumny->SetTabStop(true);
  GrKolumny->OnKeyDown = [this](TObject* sender, WORD& k, TShiftState sh) { GrKolumnyKeyDown(sender, k, sh); };
  GrKolumny->OnButtonClick = [this](TMCustomGrid* g, int c, int r, bool& d) { GrKolumnyButtonClick(g, c, r, d); };
  GrKolumny->OnGetCheckState = [this](TMCustomGrid* g, int c, int r, bool& ch, bool& en) {
    GrKolumnyGetCheckState(g, c, r, ch, en);
  };
  GrKolumny->OnGetEditStyle = [this](TMCustomGrid* g, int c, int r, TMEditStyle& es, bool& a) {
    GrKolumnyGetEditStyle(g, c, r, es, a);
  };
  GrKolumny->OnSelectCell = [this](TObject* sender) { GrKolumnySelectCell(sender); };
  GrKolumny->OnGetText = [this](TMCustomGrid* g, int c, int r, AnsiString& t) { GrKolumnyGetText(g, c, r, t); };

  // Not meant to be seen: this header exists to hold the working copy of the sections that
  // GetKolumnyRobocze returns.
  HdKopia = NowaKontrolka<TMHeader>(this, this, "HdKopia");
  HdKopia->SetAutoHeight(false);
  HdKopia->SetFloatingTitles(true);
  HdKopia->SetBounds(0, 0, 400, 0);
  HdKopia->SetVisible(false);

  LblTimeout1 = Etykieta(this, this, "LblTimeout1", "Automatyczne czyszczenie tekstu wyszukiwarki [1..59 sekund]:",
                         48, 218);
  LblTimeout2 = Etykieta(this, this, "LblTimeout2", "(ustawienie dotyczy wszystkich wykazów)", 48, 236);
  LblTimeout2->GetFont()->SetName("Arial");
  LblTimeout2->GetFont()->SetHeight(-11);
  EdTimeout = NowaKontrolka<TEdit>(this, this, "EdTimeout");
  EdTimeout->SetBounds(416, 214, 36, 21);
  EdTimeout->SetMaxLength(2);
  EdTimeout->OnChange = [this](TObject* sender) { EdTimeoutChange(sender); };
  EdTimeout->OnExit = [this](TObject* sender) { ZmianaKontrolki(sender); };

  LblDrzewkoAsPoLewej = Etykieta(this, this, "LblDrzewkoAsPoLewej", "Wybór asortymentu na wykazie towarów:", 48, 258);
  CbDrzewkoAsPoLewej = NowaKontrolka<TTRVComboBox>(this, this, "CbDrzewkoAsPoLewej");
  CbDrzewkoAsPoLewej->SetBounds(280, 254, 172, 21);
  // The order is relied on by KonfigurujKolumnyWykazu, which maps false to item 0 and true to item
  // 1.
  CbDrzewkoAsPoLewej->GetItems()->Add("w osobnym oknie");
  CbDrzewkoAsPoLewej->GetItems()->Add("drzewko w oknie towarów");
  CbDrzewkoAsPoLewej->SetItemIndex(0);

  SetActiveControl(GrKolumny);
}

TFmTRVKonfiguracjaKolumn::~TFmTRVKonfiguracjaKolumn() = default;

void TFmTRVKonfiguracjaKolumn::SetBounds(int ALeft, int ATop, int, int AHeight) {
  // The requested width is ignored, so the window stays 460 wide, and the height cannot drop below
  // 220: a request for 100 gives 220.
  TFmTRVWDDlgBase::SetBounds(ALeft, ATop, 460, std::max(AHeight, 220));
}

TMSections* TFmTRVKonfiguracjaKolumn::GetKolumnyRobocze() const { return HdKopia->GetSections(); }

TMSection* TFmTRVKonfiguracjaKolumn::Kolumna(int wiersz) const {
  TMSections* k = GetKolumnyRobocze();
  // Null for a row outside the copy, such as -1 when nothing is selected; the grid handlers use
  // that as their range check.
  return wiersz >= 0 && wiersz < k->GetCount() ? k->GetSections(wiersz) : nullptr;
}

int TFmTRVKonfiguracjaKolumn::IloscKolumn() const { return GetKolumnyRobocze()->GetCount(); }

bool TFmTRVKonfiguracjaKolumn::Niedostepna(TMSection* kolumna) const {
  // The list belongs to the caller and may be null, which forbids nothing. Blank entries are
  // skipped so that they are not compared with column names.
  if (!KolumnyNiedostepne) return false;
  for (int i = 0; i < KolumnyNiedostepne->GetCount(); ++i) {
    const AnsiString n = Trim(KolumnyNiedostepne->Get(i));
    if (!n.empty() && kolumna->HasName(n)) return true;
  }
  return false;
}

bool TFmTRVKonfiguracjaKolumn::Stala(TMSection* kolumna) const {
  // An empty KolumnaStala means that no column is fixed.
  return !KolumnaStala.empty() && kolumna->HasName(KolumnaStala);
}

bool TFmTRVKonfiguracjaKolumn::CosWidoczne() const {
  TMSections* k = GetKolumnyRobocze();
  for (int i = 0; i < k->GetCount(); ++i)
    if (k->GetSections(i)->GetActive()) return true;
  return false;
}

bool TFmTRVKonfiguracjaKolumn::SiatkaAktywna() { return GetAktywnaKontrolka() == GrKolumny; }

void TFmTRVKonfiguracjaKolumn::PrzepiszKolumny(TMSections* docelowe, TMSections* zrodlo) {
  for (int i = 0; i < zrodlo->GetCount(); ++i) {
    TMSection* z = zrodlo->GetSections(i);
    // Sections are paired by name, so one that the target lacks is skipped and a target section
    // missing from the source keeps its state.
    TMSection* d = docelowe->Find(z->GetName());
    if (!d) continue;
    d->SetActive(z->GetActive());
    d->SetSize(z->GetSize());
    // Going through the source in ascending order fills the target from the front, so a later move
    // does not disturb columns already placed. Target A, B, C with source C, A, B becomes C, A, B
    // at the first move. The limit keeps the index valid when the target has fewer sections.
    d->SetIndex(std::min(z->GetIndex(), docelowe->GetCount() - 1));
  }
}

void TFmTRVKonfiguracjaKolumn::UstawKolumneStala(TMSections* kolumny) {
  if (KolumnaStala.empty() || !kolumny) return;
  TMSection* k = kolumny->Find(KolumnaStala);
  if (!k) return;
  // The fixed column is brought to the front and shown, whatever its saved state was.
  if (k->GetIndex() != 0) k->SetIndex(0);
  k->SetActive(true);
}

// ---------------------------------------------------------------- controls and data

void TFmTRVKonfiguracjaKolumn::KontrolkaDoDanych(TWinControl* kontrolka) {
  // The timeout is the one field converted here; the tree choice is read straight from its combo
  // box after OK.
  if (kontrolka != EdTimeout) {
    TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
    return;
  }
  int t = CzasCzyszczenia;
  TryStrToInt(Trim(EdTimeout->GetText()), t);
  // Keeps the value within the range the label announces: 0 becomes 1 and 75 becomes 59.
  CzasCzyszczenia = std::clamp(t, 1, 59);
}

void TFmTRVKonfiguracjaKolumn::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdTimeout) {
    EdTimeout->SetText(IntToStr(CzasCzyszczenia));
  } else if (kontrolka == GrKolumny) {
    // The row count follows the copy, since assigning the defaults may change it. The repaint is
    // needed even when the count stays the same, because titles and checks may differ.
    GrKolumny->SetRows(IloscKolumn());
    GrKolumny->Invalidate();
  } else {
    TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
  }
}

void TFmTRVKonfiguracjaKolumn::EdTimeoutChange(TObject*) {
  const AnsiString tekst = EdTimeout->GetText();
  AnsiString cyfry;
  for (char c : tekst)
    if (c >= '0' && c <= '9') cyfry += c;
  // Setting the text can raise this event again; the second pass finds digits alone and stops
  // there. Typing "7a" leaves "7".
  if (cyfry != tekst) EdTimeout->SetText(cyfry);
}

// ---------------------------------------------------------------- grid

void TFmTRVKonfiguracjaKolumn::GrKolumnyGetText(TMCustomGrid*, int ACol, int ARow, AnsiString& Txt) {
  Txt.clear();
  if (ACol != 0) return;
  if (TMSection* k = Kolumna(ARow)) Txt = k->GetTitle();
}

void TFmTRVKonfiguracjaKolumn::GrKolumnyGetEditStyle(TMCustomGrid*, int ACol, int ARow, TMEditStyle& EditStyle,
                                                     bool& AllowEdit) {
  // The title cannot be edited; the check box on its left is the way to change a row.
  AllowEdit = false;
  if (ACol == 0 && Kolumna(ARow)) EditStyle = mesLeftCheck;
}

void TFmTRVKonfiguracjaKolumn::GrKolumnySelectCell(TObject*) { UstawStan(); }

bool TFmTRVKonfiguracjaKolumn::PoleAktywne(int wiersz) {
  TMSection* k = Kolumna(wiersz);
  if (!k) return false;
  // This test also changes data: a forbidden column that is still shown gets hidden as soon as it
  // is asked about, including while the grid draws its checks.
  if (Niedostepna(k)) {
    k->SetActive(false);
    return false;
  }
  // A fixed column is locked only while shown, so one that is hidden can still be switched on.
  return !(k->GetActive() && Stala(k));
}

void TFmTRVKonfiguracjaKolumn::GrKolumnyGetCheckState(TMCustomGrid*, int ACol, int ARow, bool& Checked, bool& Enabled) {
  if (ACol != 0) return;
  TMSection* k = Kolumna(ARow);
  if (!k) return;
  // Must come before Checked is read, because PoleAktywne may hide the column.
  Enabled = PoleAktywne(ARow);
  Checked = k->GetActive();
}

void TFmTRVKonfiguracjaKolumn::GrKolumnyButtonClick(TMCustomGrid*, int ACol, int ARow, bool& Down) {
  TMSection* k = Kolumna(ARow);
  if (ACol != 0 || !k) return;
  // Down is the wanted state and is passed by reference, so the grid also sees the refusal for a
  // forbidden column.
  if (Down && Niedostepna(k)) Down = false;
  // A request to hide the fixed column is ignored; every other request is applied.
  if (!(!Down && Stala(k))) k->SetActive(Down);
  UstawStan();
}

void TFmTRVKonfiguracjaKolumn::GrKolumnyKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Combinations with Ctrl or Alt are left unhandled for others.
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  const bool shift = Shift.Contains(ssShift);
  // Plus shows and minus hides the selected column, then the selection moves one row down, so
  // repeated presses work through the list. On the last row it stays put.
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && !shift) {
    const int wiersz = GrKolumny->GetSelRow();
    bool down = Key == VK_ADD;
    GrKolumnyButtonClick(GrKolumny, 0, wiersz, down);
    GrKolumny->InvalidateRowEx(wiersz);
    if (wiersz + 1 < GrKolumny->GetRows()) GrKolumny->SetSelRow(wiersz + 1);
    UstawStan();
    Key = 0;
  } else if (Key == VK_ADD || Key == VK_SUBTRACT) {
    // With Shift, plus and minus act on all columns by pressing the matching button, so the
    // button's own rules apply.
    if (TMStatusButton* b = StatBar->FindButton(Key == VK_ADD ? "Wszystkie" : "Zadna")) b->DoClick();
    Key = 0;
  } else if (Key == VK_MULTIPLY && !shift) {
    for (int w = 0; w < IloscKolumn(); ++w) {
      // Multiply inverts each column that may change: A shown and B hidden become A hidden and B
      // shown. A fixed column already shown and the forbidden ones are passed over.
      if (!PoleAktywne(w)) continue;
      bool down = !Kolumna(w)->GetActive();
      GrKolumnyButtonClick(GrKolumny, 0, w, down);
    }
    DaneDoKontrolki(GrKolumny);
    UstawStan();
    Key = 0;
  }
}

// ---------------------------------------------------------------- commands

void TFmTRVKonfiguracjaKolumn::UstawPrzyciski(TMStatusButtonBar* pasek) {
  const int r = GrKolumny->GetSelRow();
  const int ile = IloscKolumn();
  const bool siatka = SiatkaAktywna();
  // At least one column has to stay visible, so hiding all of them disables OK until one is shown
  // again.
  if (TMStatusButton* b = pasek->FindButton("OK")) b->SetEnabled(CosWidoczne());
  if (TMStatusButton* b = pasek->FindButton("Blizej")) b->SetEnabled(siatka && r > 0 && r < ile);
  // The fixed column cannot be moved down, and the last row has nowhere to go. The range tests
  // come first, so Stala does not receive a null column.
  if (TMStatusButton* b = pasek->FindButton("Dalej"))
    b->SetEnabled(siatka && r >= 0 && r < ile - 1 && !Stala(Kolumna(r)));
  if (TMStatusButton* b = pasek->FindButton("Domyslne")) b->SetEnabled(KolumnyDomyslne != nullptr);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

void TFmTRVKonfiguracjaKolumn::Przesun(int wiersz, int o) {
  // The caller must have checked both rows, as the section is used without a null test. The
  // selection follows the column: row 3 with o = -1 ends on row 2, so the next press moves the
  // same column again.
  Kolumna(wiersz)->SetIndex(wiersz + o);
  GrKolumny->InvalidateRowEx(wiersz);
  GrKolumny->InvalidateRowEx(wiersz + o);
  GrKolumny->SetSelRow(wiersz + o);
}

bool TFmTRVKonfiguracjaKolumn::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                               bool dozwolony) {
  const int r = GrKolumny->GetSelRow();
  const int ile = IloscKolumn();
  if (przycisk->HasName("Blizej")) {
    // Applies the same limits as UstawPrzyciski, so Przesun is not reached with a row outside the
    // copy even if the button state is out of date.
    if (!SiatkaAktywna() || r < 1 || r >= ile) return false;
    Przesun(r, -1);
    UstawStan();
    return true;
  }
  if (przycisk->HasName("Dalej")) {
    if (!SiatkaAktywna() || r < 0 || r >= ile - 1 || Stala(Kolumna(r))) return false;
    Przesun(r, 1);
    UstawStan();
    return true;
  }
  if (przycisk->HasName("Domyslne")) {
    if (!KolumnyDomyslne) return false;
    // Replaces the working copy alone; the caller's columns stay as they were until OK.
    GetKolumnyRobocze()->Assign(KolumnyDomyslne);
    DaneDoKontrolki(GrKolumny);
    UstawStan();
    return true;
  }
  if (przycisk->HasName("Wszystkie") || przycisk->HasName("Zadna")) {
    const bool widoczne = przycisk->HasName("Wszystkie");
    for (int w = 0; w < ile; ++w) {
      if (!PoleAktywne(w)) continue;
      // Set anew for each row because the click handler may change it through its reference
      // parameter.
      bool down = widoczne;
      GrKolumnyButtonClick(GrKolumny, 0, w, down);
    }
    DaneDoKontrolki(GrKolumny);
    UstawStan();
    return true;
  }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    // Checked again at acceptance, independently of the button state. When a column is visible,
    // the edited time becomes the shared timeout and is saved at once, without the caller's help.
    if (!CosWidoczne()) {
      UstawStan();
      return false;
    }
    TimeoutWyszukiwania = CzasCzyszczenia;
    ZapiszTimeoutWyszukiwania();
    return true;
  });
}

// ---------------------------------------------------------------- the call

bool KonfigurujKolumnyWykazu(TMSections* kolumny, TMSections* domyslne, AnsiString kolumnaStala,
                             TStringList* niedostepne, bool* drzewkoPoLewej) {
  // The same key serves loading before the window is shown and saving after it closes, whichever
  // way it closes.
  const AnsiString klucz = "Formularze\\UstawieniaKolumnWykazu";
  auto okno = std::make_unique<TFmTRVKonfiguracjaKolumn>(nullptr);
  // The window edits its own copy of the timeout, so cancelling leaves the shared value unchanged.
  okno->CzasCzyszczenia = TimeoutWyszukiwania;
  okno->KolumnaStala = Trim(kolumnaStala);
  okno->KolumnyNiedostepne = niedostepne;
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  // This acts on the caller's own sections, so the fixed column is first and visible there even
  // after a cancel. It has to precede the Assign, so that the working copy starts in the same
  // order. A null domyslne is accepted.
  okno->UstawKolumneStala(kolumny);
  okno->UstawKolumneStala(domyslne);
  okno->GetKolumnyRobocze()->Assign(kolumny);
  okno->KolumnyDomyslne = domyslne;
  if (drzewkoPoLewej) {
    okno->CbDrzewkoAsPoLewej->SetItemIndex(*drzewkoPoLewej ? 1 : 0);
  } else {
    // Without a tree choice its row is hidden and the 32 pixels go to the column grid: the panel
    // grows from 200 to 232 and the timeout controls move down by the same amount.
    okno->LblDrzewkoAsPoLewej->SetVisible(false);
    okno->CbDrzewkoAsPoLewej->SetVisible(false);
    for (TControl* c : {static_cast<TControl*>(okno->LblTimeout1), static_cast<TControl*>(okno->LblTimeout2),
                        static_cast<TControl*>(okno->EdTimeout)})
      c->SetTop(c->GetTop() + 32);
    okno->PanKolumny->SetHeight(okno->PanKolumny->GetHeight() + 32);
  }
  okno->OdswiezKontrolki();
  const int wynik = okno->ShowModal();
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  bool zmienione = false;
  if (wynik == mrOk) {
    TMSections* kopia = okno->GetKolumnyRobocze();
    bool widoczna = false;
    for (int i = 0; i < kopia->GetCount() && !widoczna; ++i) widoczna = kopia->GetSections(i)->GetActive();
    if (widoczna) {
      // Moving row 1 up in the window can push the fixed column off the first place, so it is
      // restored before the copy is written back.
      okno->UstawKolumneStala(kopia);
      okno->PrzepiszKolumny(kolumny, kopia);
      zmienione = true;
    }
    // Written on every OK, apart from the columns, and not reflected in the result, which speaks
    // of the columns alone.
    if (drzewkoPoLewej) *drzewkoPoLewej = okno->CbDrzewkoAsPoLewej->GetItemIndex() == 1;
  }
  return zmienione;
}
