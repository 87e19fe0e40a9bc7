/*
 * Shows a modal dialog for choosing the filter values of one parameter, either as two integer
 * bounds or as a list with ticks. Both layouts are built, and the kind of the parameter decides
 * which one is visible; the handlers ask Lista() before acting. Both edit Warunek, the dialog's
 * own set of integers, which holds the two bounds in one case and the ticked values in the other.
 * EdytujWarunekParametru fills that set from the caller's and copies it back only after OK.
 */
#include "goods/classification/Ftrvedfl.h"

#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "goods/classification/Dtrvpara.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

// The text as an integer; false when it is none.
bool Liczba(const AnsiString& tekst, int& w) { return TryStrToInt(Trim(tekst), w); }

}  // namespace

// The parameter is kept as a plain pointer and read while the dialog is in use, so it must outlive
// the dialog.
TFmTRVEdycjaFiltru::TFmTRVEdycjaFiltru(TComponent* owner, TDmTRVParametr* parametr)
    : TFmTRVWDDlgBase(owner), Parametr(parametr) {
  UstawDialogStaly(this, "FmTRVEdycjaFiltru", "Wybierz wartości filtru", 290);

  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  // The first text is the name by which UstawPrzyciski, PrzyciskStatusu and GrWartosciKeyDown find
  // or recognise a button, so a renamed button has to be changed there too.
  const TTRVPrzyciskPaska polecenia[] = {{"OK", "OK", ShortCut(VK_F2, {})},
                                         {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})},
                                         {"Wszystko", "Wszystko", ShortCut(VK_INSERT, {}), false},
                                         {"Zadne", "Żadne", ShortCut(VK_DELETE, {}), false}};
  DodajPrzyciskiPaska(przyciski, polecenia);
  przyciski->EndUpdate();

  PanParametr = new TPanel(this);
  PanParametr->SetName("PanParametr");
  PanParametr->SetParent(this);
  PanParametr->SetBounds(0, 0, 290, 25);
  PanParametr->SetBevelOuter(bvNone);
  PanParametr->GetFont()->SetName("Arial");
  PanParametr->GetFont()->SetHeight(-15);
  PanParametr->GetFont()->SetStyle({fsBold});
  PanParametr->GetFont()->SetColor(clMaroon);

  PanZakres = new TPanel(this);
  PanZakres->SetName("PanZakres");
  PanZakres->SetParent(this);
  PanZakres->SetBounds(0, 25, 290, 32);
  PanZakres->SetBevelOuter(bvNone);
  PanZakres->SetCaption("");
  LblOd = NowaEtykieta(this, PanZakres, "LblOd", "Od:", 8, 4, 30);
  EdOd = NowePoleOkna(this, PanZakres, "EdOd", 40, 0, 97, 24, 9);
  LblDo = NowaEtykieta(this, PanZakres, "LblDo", "do:", 152, 4, 30);
  EdDo = NowePoleOkna(this, PanZakres, "EdDo", 184, 0, 97, 24, 9);

  PanLista = new TPanel(this);
  PanLista->SetName("PanLista");
  PanLista->SetParent(this);
  // Starts at the same height as PanZakres; the two never show together.
  PanLista->SetBounds(0, 25, 290, 232);
  PanLista->SetBevelOuter(bvNone);
  PanLista->SetCaption("");
  PanWartosci = new TPanel(this);
  PanWartosci->SetName("PanWartosci");
  PanWartosci->SetParent(PanLista);
  PanWartosci->SetBounds(8, 8, 273, 217);
  PanWartosci->SetBevelOuter(bvLowered);
  PanWartosci->SetBevelInner(bvLowered);
  PanWartosci->SetCaption("");

  HdWartosci = NowyNaglowek(this, PanWartosci, "HdWartosci", alTop);
  HdWartosci->SetFloatingTitles(true);
  DodajSekcje(HdWartosci, "Wartosci", "Dostępne wartości", 250, maLeftTop, false);

  GrWartosci = NowaSiatka<TMTextGrid>(this, PanWartosci, "GrWartosci", alClient);
  GrWartosci->SetTabStop(true);
  GrWartosci->SetStyle(mgsRowSelect);
  GrWartosci->SetThumbTracking(true);
  GrWartosci->SetShowHorizontalLine(false);
  GrWartosci->SetShowVerticalLine(false);
  GrWartosci->SetHeader(HdWartosci);
  // The grid holds no values of its own: texts come from the parameter and ticks from Warunek at
  // the moment they are asked for. After a change to Warunek a repaint is therefore enough.
  GrWartosci->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrWartosciGetText(s, c, r, t); };
  GrWartosci->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrWartosciGetEditStyle(s, c, r, es, a);
  };
  GrWartosci->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrWartosciGetCheckState(s, c, r, ch, en);
  };
  GrWartosci->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrWartosciButtonClick(s, c, r, d); };
  GrWartosci->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrWartosciKeyDown(s, k, sh); };
  GrWartosci->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                                    bool& h) { GrWartosciNavigation(s, n, c, r, l, t, e, h); };
  GrWartosci->OnSelectCell = [this](TObject*) { UstawStan(); };

  // Fitted to the parameter's kind.
  PanParametr->SetCaption(Parametr->GetNazwa());
  PanZakres->SetVisible(!Lista());
  PanLista->SetVisible(Lista());
  // Only the visible panel counts towards the height: 25 + 232 for a list or 25 + 32 for a range,
  // plus the status bar.
  SetClientHeight(PanParametr->GetHeight() + (Lista() ? PanLista->GetHeight() : PanZakres->GetHeight()) +
                  StatBar->GetHeight());
  // The cast gives both branches of the conditional a common type.
  SetActiveControl(Lista() ? static_cast<TWinControl*>(GrWartosci) : EdOd);
}

bool TFmTRVEdycjaFiltru::Lista() { return !Parametr->CzyZakres(); }

// Gives the bounds in force: the parameter's limits, or the first and last value of Warunek cut to
// those limits. With limits 1 to 10 and Warunek holding 3 and 20, the result is 3 and 10.
void TFmTRVEdycjaFiltru::Granice(int& od, int& doW) {
  od = Parametr->GetWartMin();
  doW = Parametr->GetWartMax();
  if (Warunek.GetCount() > 0) {
    od = Warunek.GetValues(0);
    doW = Warunek.GetValues(Warunek.GetCount() - 1);
  }
  od = std::max(od, Parametr->GetWartMin());
  doW = std::min(doW, Parametr->GetWartMax());
}

void TFmTRVEdycjaFiltru::DaneDoKontrolki(TControl* kontrolka) {
  if ((kontrolka == EdOd || kontrolka == EdDo) && !Lista()) {
    const bool od = kontrolka == EdOd;
    int w = od ? Parametr->GetWartMin() : Parametr->GetWartMax();
    // An empty Warunek means no restriction, so the fields then show the parameter's full range.
    if (Warunek.GetCount() > 0) w = Warunek.GetValues(od ? 0 : Warunek.GetCount() - 1);
    static_cast<TEdit*>(kontrolka)->SetText(IntToStr(w));
  } else if (kontrolka == GrWartosci && Lista()) {
    GrWartosci->SetRows(Parametr->IleWartosci());
    GrWartosci->Invalidate();
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

void TFmTRVEdycjaFiltru::KontrolkaDoDanych(TWinControl* kontrolka) {
  if ((kontrolka == EdOd || kontrolka == EdDo) && !Lista()) {
    int od = 0, doW = 0;
    Granice(od, doW);
    const bool zOd = kontrolka == EdOd;
    // Starts from the bound in force, because the result of Liczba is not looked at.
    int c = zOd ? od : doW;
    Liczba(static_cast<TEdit*>(kontrolka)->GetText(), c);
    // std::clamp is undefined when its upper limit lies below the lower one; the inner max rules
    // that out for a parameter whose maximum is under its minimum.
    c = std::clamp(c, Parametr->GetWartMin(), std::max(Parametr->GetWartMin(), Parametr->GetWartMax()));
    // The set is rebuilt from both bounds, and the edited one pushes the other along if they would
    // cross. From 3 to 5, typing 8 in EdOd gives 8 to 8, and typing 2 in EdDo gives 2 to 2.
    Warunek.Clear();
    if (zOd) {
      Warunek.Add(c);
      Warunek.Add(std::max(doW, c));
    } else {
      Warunek.Add(std::min(c, od));
      Warunek.Add(c);
    }
    Parametr->NormalizujWarunek(&Warunek);
    // Both fields are refreshed, since the bound that was not edited may have moved too. This is
    // skipped while the dialog is being confirmed.
    if (!WTrakcieZatwierdzania) {
      DaneDoKontrolki(EdOd);
      DaneDoKontrolki(EdDo);
    }
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVEdycjaFiltru::UstawPrzyciski(TMStatusButtonBar* pasek) {
  // The two buttons act on the ticks, so they are enabled only while the grid of a list parameter
  // has the focus.
  const bool naLiscie = Lista() && GetAktywnaKontrolka() == GrWartosci;
  for (const char* nazwa : {"Wszystko", "Zadne"})
    if (TMStatusButton* b = pasek->FindButton(nazwa)) b->SetEnabled(naLiscie);
  TFmTRVWDDlgBase::UstawPrzyciski(pasek);
}

bool TFmTRVEdycjaFiltru::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  // These two are handled here and return true when they acted; other buttons go on to
  // PrzyciskOkAnuluj.
  if (przycisk->HasName("Wszystko") || przycisk->HasName("Zadne")) {
    if (!Lista()) return false;
    if (przycisk->HasName("Wszystko"))
      Parametr->GetWartosci(&Warunek);
    else
      Warunek.Clear();
    // Column 0 carries the ticks, so it is repainted as a whole.
    GrWartosci->InvalidateColEx(0);
    UstawStan();
    return true;
  }
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- the grid

void TFmTRVEdycjaFiltru::GrWartosciGetText(TMCustomGrid*, int, int ARow, AnsiString& Txt) {
  Txt = Lista() ? Parametr->GetTekstWartosci(ARow) : AnsiString();
}

void TFmTRVEdycjaFiltru::GrWartosciGetEditStyle(TMCustomGrid*, int, int, TMEditStyle& EditStyle, bool& AllowEdit) {
  if (!Lista()) return;
  // The cell offers a check box on the left, and its text cannot be edited.
  EditStyle = mesLeftCheck;
  AllowEdit = false;
}

void TFmTRVEdycjaFiltru::GrWartosciGetCheckState(TMCustomGrid*, int, int ARow, bool& Checked, bool& Enabled) {
  if (!Lista()) return;
  Enabled = ARow >= 0 && ARow < Parametr->IleWartosci();
  // The row test comes first, so GetWartosc is not asked for a row beyond the parameter's values.
  Checked = Enabled && Warunek.Contains(Parametr->GetWartosc(ARow));
}

// Shared by the mouse and the keyboard. A row outside the list is ignored, and repainting is left
// to the caller.
void TFmTRVEdycjaFiltru::Zaznacz(int wiersz, bool zaznacz) {
  if (wiersz < 0 || wiersz >= Parametr->IleWartosci()) return;
  const int w = Parametr->GetWartosc(wiersz);
  if (zaznacz)
    Warunek.Add(w);
  else
    Warunek.Remove(w);
}

void TFmTRVEdycjaFiltru::GrWartosciButtonClick(TMCustomGrid*, int, int ARow, bool& Down) {
  if (!Lista()) return;
  Zaznacz(ARow, Down);
  UstawStan();
}

void TFmTRVEdycjaFiltru::GrWartosciNavigation(TMCustomGrid*, TMGridNavigation Nav, int&, int&, int&, int&, bool&,
                                              bool& Handled) {
  // Reports Return as dealt with, so it does not count as a move within the grid.
  if (Lista() && Nav == mgnReturn) Handled = true;
}

void TFmTRVEdycjaFiltru::GrWartosciKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  // Combinations with Ctrl or Alt are left untouched for whoever handles them next.
  if (!Lista() || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  const bool shift = Shift.Contains(ssShift);
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && !shift) {
    const int wiersz = GrWartosci->GetSelRow();
    Zaznacz(wiersz, Key == VK_ADD);
    GrWartosci->InvalidateRowEx(wiersz);
    // Ticking moves on to the next row, so a run of values can be marked by repeating the key; on
    // the last row the selection stays.
    if (wiersz + 1 < GrWartosci->GetRows()) GrWartosci->SetSelRow(wiersz + 1);
    UstawStan();
    // Zeroing the key marks it as consumed, so it is not processed further.
    Key = 0;
  } else if ((Key == VK_ADD || Key == VK_SUBTRACT) && shift) {
    // Goes through the status button, so the key and the button share the code in PrzyciskStatusu.
    if (TMStatusButton* b = StatBar->FindButton(Key == VK_ADD ? "Wszystko" : "Zadne")) b->DoClick();
    Key = 0;
  } else if (Key == VK_MULTIPLY && !shift) {
    // Inverts the ticks: of 1, 2, 3 and 4 with 2 and 4 ticked, 1 and 3 remain. The result is built
    // in a separate set because Warunek is still being read in the loop, and it can hold only
    // values the parameter offers.
    TVelSetOfIntegers wszystkie;
    Parametr->GetWartosci(&wszystkie);
    TVelSetOfIntegers odwrotne;
    for (int i = 0; i < wszystkie.GetCount(); ++i)
      if (!Warunek.Contains(wszystkie.GetValues(i))) odwrotne.Add(wszystkie.GetValues(i));
    Warunek.CopySet(&odwrotne);
    GrWartosci->InvalidateColEx(0);
    UstawStan();
    Key = 0;
  }
}

// ---------------------------------------------------------------- the call

bool EdytujWarunekParametru(TVelSetOfIntegers* warunek, TDmTRVParametr* parametr) {
  auto okno = std::make_unique<TFmTRVEdycjaFiltru>(nullptr, parametr);
  // This normalises the caller's own set in place, so that effect remains even when the dialog is
  // cancelled.
  parametr->NormalizujWarunek(warunek);
  okno->Warunek.CopySet(warunek);
  const AnsiString klucz = "Okna\\FiltrGrupy";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  // The controls are filled after Warunek has been copied, otherwise they would show an empty
  // condition.
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // The window settings are stored whichever way the dialog was closed.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) {
    warunek->Clear();
    warunek->CopySet(&okno->Warunek);
  }
  return ok;
}
