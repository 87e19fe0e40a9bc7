/*
 * Builds the rows of a parameter panel, each a borderless form with a caption and one kind of
 * value control: a combo, a bounded integer with step buttons, or a read-only condition text. No
 * row stores its value: the base class fetches and writes it through the panel's events, passing
 * its ParId, and an absent write event also makes the control uneditable. DaneDoKontrolki carries
 * the value to the control and KontrolkaDoDanych carries it back where the control can be typed in
 * or picked from. The panel must outlive its rows, since they call it even while being destroyed.
 */
#include "goods/classification/Ftrvparf.h"

#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "framework/Utrvform.h"
#include "goods/classification/Ftrvpars.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <algorithm>
#include <string>

namespace {

// The two step buttons of a range row, 12 pixels each, fill this height exactly.
constexpr int WysokoscRamki = 24;

}  // namespace

// ---------------------------------------------------------------- the frame

TFmTRVParametr::TFmTRVParametr(TComponent* owner, const AnsiString& nazwa, int parId, TFmTRVParametry* panel)
    : TFmTRVWDBase(owner), Panel(panel), ParId(parId) {
  // Frames of one panel differ by their parameter.
  SetName("FmTRVParametr" + std::to_string(parId < 0 ? 0 : parId));
  // Without border and system icons the form can sit inside the panel as a plain row.
  SetBorderStyle(bsNone);
  SetBorderIcons({});
  SetBounds(0, 0, 320, WysokoscRamki);
  LblNr = new TLabel(this);
  LblNr->SetName("LblNr");
  LblNr->SetParent(this);
  LblNr->SetBounds(4, 4, 16, 16);
  LblNr->GetFont()->SetName("Arial");
  LblNr->GetFont()->SetHeight(-13);
  LblNr->GetFont()->SetStyle({fsBold});
  LblNr->GetFont()->SetColor(clBlue);
  LblNr->SetCaption("");
  LblNr->SetVisible(false);
  LblOpis = new TLabel(this);
  LblOpis->SetName("LblOpis");
  LblOpis->SetParent(this);
  // The automatic size makes the label's width follow the caption; SzerokoscOpisu relies on it
  // when the panel works out the common column.
  LblOpis->SetAutoSize(true);
  LblOpis->SetBounds(24, 4, 0, 17);
  LblOpis->SetCaption(Trim(nazwa) + ":");
}

TFmTRVParametr::~TFmTRVParametr() {
  // The row takes itself off the panel's list, so the list keeps no pointer to a deleted row
  // whoever deletes it. The panel's UsunWszystkie also counts on this to make its list shorter.
  if (Panel) Panel->UsunZListy(this);
}

// Whether a handler is attached is the edit permission itself: a panel without OnSetWartosc shows
// its values but doesn't let them be changed.
bool TFmTRVParametr::CzyEdycja() { return static_cast<bool>(Panel->OnSetWartosc); }
bool TFmTRVParametr::CzyEdycjaWarunku() { return static_cast<bool>(Panel->OnEdytujWarunek); }

int TFmTRVParametr::GetWartosc() {
  // The result is 0 when no handler is attached, and also when the handler leaves w alone.
  int w = 0;
  if (Panel->OnGetWartosc) Panel->OnGetWartosc(Panel, ParId, w);
  return w;
}

void TFmTRVParametr::UstawWartosc(int w) {
  if (Panel->OnSetWartosc) Panel->OnSetWartosc(Panel, ParId, w);
}

AnsiString TFmTRVParametr::GetTekstWarunku() {
  AnsiString t;
  if (Panel->OnGetTekstWarunku) Panel->OnGetTekstWarunku(Panel, ParId, t);
  return t;
}

bool TFmTRVParametr::EdytujWarunek() {
  // True comes only from a handler that reports a change, and callers refresh the text only then.
  bool zmieniono = false;
  if (Panel->OnEdytujWarunek) Panel->OnEdytujWarunek(Panel, ParId, zmieniono);
  return zmieniono;
}

// The 8 pixels are the gap between the caption and the value column.
int TFmTRVParametr::SzerokoscOpisu() { return LblOpis->GetWidth() + 8; }

// ---------------------------------------------------------------- a list value

TFmTRVParametrLista::TFmTRVParametrLista(TComponent* owner, const AnsiString& nazwa, int parId,
                                         TFmTRVParametry* panel)
    : TFmTRVParametr(owner, nazwa, parId, panel) {
  CbWartosc = NowaListaOkna(this, this, "CbWartosc", 64, 0, 169, 22);
}

TWinControl* TFmTRVParametrLista::GetKontrolke() { return CbWartosc; }

void TFmTRVParametrLista::UstawKolumny(int lewa, int szerokosc) {
  CbWartosc->SetBounds(lewa, CbWartosc->GetTop(), szerokosc, CbWartosc->GetHeight());
}

void TFmTRVParametrLista::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == CbWartosc) {
    const int w = GetWartosc();
    // The value number is looked up in Wartosci, whose positions match the combo's items; the
    // first match wins. A value that isn't listed leaves the selection as it was.
    for (int i = 0; i < Wartosci.GetCount(); ++i)
      if (Wartosci.GetValues(i) == w) {
        CbWartosc->SetItemIndex(i);
        break;
      }
    CbWartosc->SetEnabled(CzyEdycja());
  }
  TFmTRVParametr::DaneDoKontrolki(kontrolka);
}

void TFmTRVParametrLista::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == CbWartosc && CzyEdycja()) {
    const int i = CbWartosc->GetItemIndex();
    // With nothing selected the index is -1, and then no value is written.
    if (i >= 0 && i < Wartosci.GetCount()) UstawWartosc(Wartosci.GetValues(i));
  }
  TFmTRVParametr::KontrolkaDoDanych(kontrolka);
}

// ---------------------------------------------------------------- a range

TFmTRVParametrZakres::TFmTRVParametrZakres(TComponent* owner, const AnsiString& nazwa, int parId,
                                           TFmTRVParametry* panel)
    : TFmTRVParametr(owner, nazwa, parId, panel) {
  MEdWartosc = new TMEditor(this);
  MEdWartosc->SetName("MEdWartosc");
  MEdWartosc->SetParent(this);
  MEdWartosc->SetBounds(64, 0, 177, 23);
  MEdWartosc->SetAlignment(maRightBottom);
  MEdWartosc->SetTabStop(true);
  PodlaczTekstyEdytora(this, MEdWartosc);
  MEdWartosc->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { MEdWartoscKeyDown(s, k, sh); };
  auto przycisk = [this](const char* nazwa, int top, const char* napis) {
    auto* b = new TSpeedButton(this);
    b->SetName(nazwa);
    b->SetParent(this);
    b->SetBounds(240, top, 18, 12);
    b->SetCaption(napis);
    b->GetFont()->SetHeight(-7);
    // The range row's step buttons and the condition row's button carry the same tag of 1.
    b->SetTag(1);
    return b;
  };
  SbUp = przycisk("SbUp", 0, "▲");
  SbDown = przycisk("SbDown", 12, "▼");
  SbUp->OnClick = [this](TObject* s) { SbUpClick(s); };
  SbDown->OnClick = [this](TObject* s) { SbDownClick(s); };
}

TWinControl* TFmTRVParametrZakres::GetKontrolke() { return MEdWartosc; }

void TFmTRVParametrZakres::UstawKolumny(int lewa, int szerokosc) {
  const int przycisk = GetSystemMetrics(SM_CXVSCROLL);
  // The column is shared between the editor, an edge-wide gap and the buttons. With a 17-pixel
  // scroll bar and a 2-pixel edge, a 200-pixel column gives an editor of 200 - 2 - 17 = 181
  // pixels. The lower limit of 0 keeps a very narrow column from giving a negative width.
  const int edycja = std::max(0, szerokosc - GetSystemMetrics(SM_CXEDGE) - przycisk);
  MEdWartosc->SetBounds(lewa, MEdWartosc->GetTop(), edycja, MEdWartosc->GetHeight());
  SbUp->SetBounds(lewa + edycja, SbUp->GetTop(), przycisk, SbUp->GetHeight());
  SbDown->SetBounds(SbUp->GetLeft(), SbDown->GetTop(), przycisk, SbDown->GetHeight());
}

void TFmTRVParametrZakres::GetTekstKontrolki(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (kontrolka == MEdWartosc) {
    // The text comes from the stored value, not from what the editor holds at the moment.
    tekst = IntToStr(GetWartosc());
    return;
  }
  TFmTRVParametr::GetTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmTRVParametrZakres::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == MEdWartosc) {
    // An edit in progress is cancelled before the stored value is put in.
    MEdWartosc->CancelEditor();
    MEdWartosc->SetText(IntToStr(GetWartosc()));
    MEdWartosc->Invalidate();
    for (TControl* c : {static_cast<TControl*>(MEdWartosc), static_cast<TControl*>(SbUp),
                        static_cast<TControl*>(SbDown)})
      c->SetEnabled(CzyEdycja());
  }
  TFmTRVParametr::DaneDoKontrolki(kontrolka);
}

void TFmTRVParametrZakres::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == MEdWartosc && CzyEdycja()) {
    int w = GetWartosc();
    TryStrToInt(Trim(MEdWartosc->GetText()), w);
    // std::clamp requires the lower bound not to exceed the upper one, so a reversed range shrinks
    // to WartMin: 5..3 is treated as 5..5. Within 1..10 a typed 25 is stored as 10, and the
    // refresh that follows shows the 10 in the editor.
    UstawWartosc(std::clamp(w, WartMin, std::max(WartMin, WartMax)));
    DaneDoKontrolki(MEdWartosc);
  }
  TFmTRVParametr::KontrolkaDoDanych(kontrolka);
}

void TFmTRVParametrZakres::Krok(int o) {
  if (!CzyEdycja()) return;
  // The step starts from the value the panel returns and stops at the limits: in 1..10, a step up
  // from 10 gives 10 again. The editor is refreshed afterwards and made the active control, so
  // typing can go on there.
  UstawWartosc(std::clamp(GetWartosc() + o, WartMin, std::max(WartMin, WartMax)));
  DaneDoKontrolki(MEdWartosc);
  UstawStan();
  AktywujKontrolke(MEdWartosc);
}

void TFmTRVParametrZakres::SbUpClick(TObject*) { Krok(1); }
void TFmTRVParametrZakres::SbDownClick(TObject*) { Krok(-1); }

void TFmTRVParametrZakres::MEdWartoscKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Only Ctrl without Shift or Alt steps the value; other combinations are left to the editor.
  if (!Shift.Contains(ssCtrl) || Shift.Contains(ssShift) || Shift.Contains(ssAlt)) return;
  if (Key == VK_UP) {
    KliknijPrzycisk(SbUp);
    // Zeroing the key marks it as used, so the editor doesn't act on the same arrow again.
    Key = 0;
  } else if (Key == VK_DOWN) {
    KliknijPrzycisk(SbDown);
    Key = 0;
  }
}

// ---------------------------------------------------------------- a condition

TFmTRVParametrFiltr::TFmTRVParametrFiltr(TComponent* owner, const AnsiString& nazwa, int parId,
                                         TFmTRVParametry* panel)
    : TFmTRVParametr(owner, nazwa, parId, panel) {
  EdFiltr = new TEdit(this);
  EdFiltr->SetName("EdFiltr");
  EdFiltr->SetParent(this);
  EdFiltr->SetBounds(56, 0, 241, 24);
  // The text can't be typed over; it changes only through EdytujWarunek, which is why this row has
  // no KontrolkaDoDanych of its own.
  EdFiltr->SetReadOnly(true);
  EdFiltr->SetTabStop(true);
  SbFiltr = new TSpeedButton(this);
  SbFiltr->SetName("SbFiltr");
  SbFiltr->SetParent(this);
  SbFiltr->SetBounds(296, 0, 23, 23);
  SbFiltr->SetCaption("...");
  SbFiltr->SetTag(1);
  SbFiltr->OnClick = [this](TObject* s) { SbFiltrClick(s); };
}

TWinControl* TFmTRVParametrFiltr::GetKontrolke() { return EdFiltr; }

void TFmTRVParametrFiltr::UstawKolumny(int lewa, int szerokosc) {
  // The button keeps its width and the edit takes the rest: a 200-pixel column with the 23-pixel
  // button leaves 177.
  const int edycja = std::max(0, szerokosc - SbFiltr->GetWidth());
  EdFiltr->SetBounds(lewa, EdFiltr->GetTop(), edycja, EdFiltr->GetHeight());
  SbFiltr->SetBounds(lewa + edycja, SbFiltr->GetTop(), SbFiltr->GetWidth(), SbFiltr->GetHeight());
}

void TFmTRVParametrFiltr::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdFiltr) {
    SbFiltr->SetEnabled(CzyEdycjaWarunku());
    EdFiltr->SetText(GetTekstWarunku());
  }
  TFmTRVParametr::DaneDoKontrolki(kontrolka);
}

void TFmTRVParametrFiltr::SbFiltrClick(TObject*) {
  if (CzyEdycjaWarunku() && EdytujWarunek()) DaneDoKontrolki(EdFiltr);
}

void TFmTRVParametrFiltr::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdFiltr) {
    // Enter opens the condition for editing instead of just moving on. The focus may go to the
    // next control only after a real change and without Ctrl; a cancelled edit stays on this row.
    // The base handling is skipped for this control.
    const bool zmieniono = EdytujWarunek();
    if (zmieniono) DaneDoKontrolki(EdFiltr);
    przejdzDalej = zmieniono && !ctrlEnter;
    return;
  }
  TFmTRVParametr::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}
