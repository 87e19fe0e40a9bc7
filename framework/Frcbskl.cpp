#include "framework/Frcbskl.h"

#include "controls/Umheader.h"
#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"

#include <algorithm>
#include <memory>

// ---------------------------------------------------------------- dialog

namespace {

const TTRVPrzyciskPaska Przyciski[] = {
    {"OK", "OK", ShortCut(VK_F2, {})},
    {"Anuluj", "Anuluj", ShortCut(VK_ESCAPE, {})},
    {"Wszystkie", "Wszystkie", ShortCut(VK_INSERT, {})},
    {"Zadne", "Żadne", ShortCut(VK_DELETE, {})},
    {"Domyslne", "Domyślne", ShortCut(VK_F5, {})},
};

}  // namespace

TFmTrvRapFiltrTypowDok::TFmTrvRapFiltrTypowDok(TComponent* AOwner) : TFmTRVRapDlgBase(AOwner) {
  SetName("FmTrvRapFiltrTypowDok");
  SetCaption("Wybierz typy dokumentów");
  SetBorderIcons({biSystemMenu, biMaximize});
  // Wide enough for the six commands of the bar.
  SetBounds(0, 0, 490, 300);

  StatBar->OnButtonClick = [this](TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
    StatBarButtonClick(Sender, AButton, Handled);
  };
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  if (TMStatusButton* enter = przyciski->Find("Enter")) enter->SetVisible(true);
  DodajPrzyciskiPaska(przyciski, Przyciski);
  przyciski->EndUpdate();

  PanDok = NowaKontrolka<TPanel>(this, this, "PanDok");
  PanDok->SetBevelOuter(bvLowered);
  PanDok->SetAlign(alClient);

  HdDok = NowaKontrolka<TMHeader>(this, PanDok, "HdDok");
  HdDok->SetAlign(alTop);
  HdDok->SetFloatingTitles(true);
  TMSection* sekcja = HdDok->GetSections()->Add();
  sekcja->SetName("TypDok");
  sekcja->SetTitle("Zostaną uwzględnione dokumenty:");
  sekcja->SetAllowClick(false);
  sekcja->SetSize(50);

  GrDok = NowaKontrolka<TMTextGrid>(this, PanDok, "GrDok");
  GrDok->SetAlign(alClient);
  GrDok->SetTabStop(true);
  GrDok->SetHeader(HdDok);
  GrDok->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { GrDokKeyDown(s, k, sh); };
  GrDok->OnNavigation = [this](TMCustomGrid* s, TMGridNavigation n, int& c, int& r, int& l, int& t, bool& e,
                               bool& h) { GrDokNavigation(s, n, c, r, l, t, e, h); };
  GrDok->OnButtonClick = [this](TMCustomGrid* s, int c, int r, bool& d) { GrDokButtonClick(s, c, r, d); };
  GrDok->OnGetCheckState = [this](TMCustomGrid* s, int c, int r, bool& ch, bool& en) {
    GrDokGetCheckState(s, c, r, ch, en);
  };
  GrDok->OnGetEditStyle = [this](TMCustomGrid* s, int c, int r, TMEditStyle& es, bool& a) {
    GrDokGetEditStyle(s, c, r, es, a);
  };
  GrDok->OnGetText = [this](TMCustomGrid* s, int c, int r, AnsiString& t) { GrDokGetText(s, c, r, t); };
  SetActiveControl(GrDok);
}

TFmTrvRapFiltrTypowDok::~TFmTrvRapFiltrTypowDok() = default;

void TFmTrvRapFiltrTypowDok::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TFmTRVRapDlgBase::SetBounds(ALeft, ATop, std::max(AWidth, 385), std::max(AHeight, 150));
}

bool TFmTrvRapFiltrTypowDok::Wiersz(int wiersz, bool& zaznaczony, AnsiString& tekst) {
  bool istnieje = false;
  zaznaczony = false;
  tekst.clear();
  if (PobierzWiersz) PobierzWiersz(wiersz, istnieje, zaznaczony, tekst);
  return istnieje;
}

bool TFmTrvRapFiltrTypowDok::Wiersz(int wiersz, bool& zaznaczony) {
  AnsiString tekst;
  return Wiersz(wiersz, zaznaczony, tekst);
}

int TFmTrvRapFiltrTypowDok::IloscWierszy() {
  int n = 0;
  bool zaznaczony = false;
  while (Wiersz(n, zaznaczony)) ++n;
  return n;
}

void TFmTrvRapFiltrTypowDok::Ustaw(bool zaznaczony, int wiersz) {
  if (UstawWiersz) UstawWiersz(zaznaczony, wiersz);
}

void TFmTrvRapFiltrTypowDok::OdswiezKolumne() {
  if (GrDok) GrDok->InvalidateColEx(0);
}

void TFmTrvRapFiltrTypowDok::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka != GrDok || !GrDok) {
    TFmTRVRapDlgBase::DaneDoKontrolki(kontrolka);
    return;
  }
  GrDok->SetRows(IloscWierszy());
  GrDok->Invalidate();
}

// ---------------------------------------------------------------- grid events

void TFmTrvRapFiltrTypowDok::GrDokGetText(TMCustomGrid*, int, int ARow, AnsiString& Txt) {
  bool zaznaczony = false;
  Wiersz(ARow, zaznaczony, Txt);
}

void TFmTrvRapFiltrTypowDok::GrDokGetCheckState(TMCustomGrid*, int, int ARow, bool& Checked, bool& Enabled) {
  bool zaznaczony = false;
  Enabled = Wiersz(ARow, zaznaczony);
  Checked = Enabled && zaznaczony;
}

void TFmTrvRapFiltrTypowDok::GrDokGetEditStyle(TMCustomGrid*, int, int, TMEditStyle& EditStyle, bool& AllowEdit) {
  EditStyle = mesLeftCheck;
  AllowEdit = false;
}

void TFmTrvRapFiltrTypowDok::GrDokButtonClick(TMCustomGrid*, int, int ARow, bool& Down) { Ustaw(Down, ARow); }

void TFmTrvRapFiltrTypowDok::GrDokNavigation(TMCustomGrid*, TMGridNavigation Nav, int&, int&, int&, int&, bool&,
                                             bool& Handled) {
  // Enter does not move the cell.
  if (Nav == mgnReturn) Handled = true;
}

void TFmTrvRapFiltrTypowDok::GrDokKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  const bool shift = Shift.Contains(ssShift);
  if ((Key == VK_ADD || Key == VK_SUBTRACT) && !shift) {
    const int wiersz = GrDok->GetSelRow();
    Ustaw(Key == VK_ADD, wiersz);
    GrDok->InvalidateRowEx(wiersz);
    if (wiersz + 1 < GrDok->GetRows()) GrDok->SetSelRow(wiersz + 1);
    Key = 0;
  } else if ((Key == VK_ADD || Key == VK_SUBTRACT) && shift) {
    if (TMStatusButton* b = StatBar->FindButton(Key == VK_ADD ? "Wszystkie" : "Zadne")) b->DoClick();
    Key = 0;
  } else if (Key == VK_MULTIPLY && !shift) {
    bool zaznaczony = false;
    for (int w = 0; Wiersz(w, zaznaczony); ++w) Ustaw(!zaznaczony, w);
    OdswiezKolumne();
    Key = 0;
  }
}

// ---------------------------------------------------------------- commands

void TFmTrvRapFiltrTypowDok::StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled) {
  if (AButton && AButton->HasName("Enter")) {
    Handled = PrzyciskStatusu(AButton, true, true);
    return;
  }
  TFmTRVRapDlgBase::StatBarButtonClick(Sender, AButton, Handled);
}

bool TFmTrvRapFiltrTypowDok::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                             bool dozwolony) {
  if (przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  const bool enter = przycisk->HasName("Enter");
  if (przycisk->HasName("OK") || enter) {
    if (!dozwolony) return false;
    if (enter) {
      // Enter chooses the current row alone; on that single choice it confirms.
      const int biezacy = GrDok->GetSelRow();
      int zaznaczone = 0;
      bool biezacyZaznaczony = false;
      bool zaznaczony = false;
      for (int w = 0; Wiersz(w, zaznaczony); ++w) {
        if (!zaznaczony) continue;
        ++zaznaczone;
        if (w == biezacy) biezacyZaznaczony = true;
      }
      if (!biezacyZaznaczony || zaznaczone != 1) {
        Ustaw(true, biezacy);
        for (int w = 0; Wiersz(w, zaznaczony); ++w)
          if (w != biezacy) Ustaw(false, w);
        OdswiezKolumne();
        return false;
      }
    }
    ZatwierdzKontrolki();
    bool zaznaczony = false;
    bool cos = false;
    for (int w = 0; !cos && Wiersz(w, zaznaczony); ++w) cos = zaznaczony;
    if (cos)
      SetModalResult(mrOk);
    else
      Application->MessageBox("Należy wybrać przynajmniej jeden składnik", "Uwaga", MB_OK);
    return true;
  }
  if (przycisk->HasName("Wszystkie") || przycisk->HasName("Zadne")) {
    const bool zaznacz = przycisk->HasName("Wszystkie");
    bool zaznaczony = false;
    for (int w = 0; Wiersz(w, zaznaczony); ++w) Ustaw(zaznacz, w);
    OdswiezKolumne();
    return true;
  }
  if (przycisk->HasName("Domyslne")) {
    if (PrzywrocDomyslne) PrzywrocDomyslne();
    OdswiezKolumne();
    return true;
  }
  return TFmTRVRapDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

void TFmTrvRapFiltrTypowDok::UstawPrzyciski(TMStatusButtonBar* pasek) {
  TFmTRVRapDlgBase::UstawPrzyciski(pasek);
  if (TMStatusButton* enter = pasek->FindButton("Enter")) enter->SetVisible(true);
}

// ---------------------------------------------------------------- the call

bool PokazWyborSkladnikow(TLkSkladniki& lista) {
  const AnsiString klucz = "Okna\\FiltrTypyDok";
  auto okno = std::make_unique<TFmTrvRapFiltrTypowDok>(nullptr);
  okno->Skladniki.Kopiuj(lista);
  okno->WczytajUstawienia(klucz, nullptr);
  okno->SetCaption("Wybierz składniki");
  okno->HdDok->GetSections()->GetSections(0)->SetTitle("Zostaną uwzględnione składniki");
  TLkSkladniki* kopia = &okno->Skladniki;
  okno->PobierzWiersz = [kopia](int w, bool& istnieje, bool& zaznaczony, AnsiString& tekst) {
    kopia->GetWiersz(w, istnieje, zaznaczony, tekst);
  };
  okno->UstawWiersz = [kopia](bool zaznaczony, int w) { kopia->UstawWiersz(zaznaczony, w); };
  okno->PrzywrocDomyslne = [kopia] { kopia->PrzywrocDomyslne(); };
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  if (ok) lista.Kopiuj(okno->Skladniki);
  okno->ZapiszUstawienia(klucz, nullptr);
  return ok;
}
