#include "devices/Fstaturz.h"

#include "controls/Velstbtn.h"
#include "vcl/core/Registry.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <algorithm>
#include <memory>

TFmTRVStatusListyUrzadzenSerKas* FmTRVStatusListyUrzadzenSerKas = nullptr;

namespace {
const char* const KluczTRV = "SOFTWARE\\QUILLON\\TRVWin";
}

TFmTRVStatusListyUrzadzenSerKas::TFmTRVStatusListyUrzadzenSerKas(TComponent* owner,
                                                                 TTRVTekstStatusu pobierzTekstStatusu)
    : TForm(owner), PobierzTekstStatusu(std::move(pobierzTekstStatusu)) {
  FmTRVStatusListyUrzadzenSerKas = this;
  SetName("FmTRVStatusListyUrzadzenSerKas");
  SetCaption("Status");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(TBorderIcons{biSystemMenu, biMaximize});
  GetFont()->SetName("Arial");
  GetFont()->SetHeight(-13);
  SetClientWidth(520);
  SetClientHeight(320);

  StatBar = new TMStatusButtonBar(this);
  StatBar->SetParent(this);
  StatBar->SetHelpShortCut(VK_F1);
  StatBar->OnButtonClick = [this](TMStatusButtonBar* s, TMStatusButton* b, bool& h) { StatBarButtonClick(s, b, h); };
  struct Przycisk {
    const char* nazwa;
    const char* tekst;
    TShortCut klawisz;
    bool widoczny;
  } const przyciski[] = {
      {"PrevCtrl", "Poprz. pole", VK_UP, false},
      {"NextCtrl", "Nast. pole", VK_DOWN, false},
      {"Enter", "Zatw. pole", VK_RETURN, false},
      {"CtrlEnter", "Zatw. pole", ShortCut(VK_RETURN, TShiftState{ssCtrl}), false},
      {"Wyjscie", "Wyjście", VK_ESCAPE, true},
      {"Odswiez", "Odśwież", VK_F8, true},
  };
  for (const Przycisk& p : przyciski) {
    TMStatusButton* b = StatBar->GetButtons()->Add();
    b->SetName(p.nazwa);
    b->SetText(p.tekst);
    b->SetShortCut(p.klawisz);
    b->SetVisible(p.widoczny);
  }

  MemStatus = new TMemo(this);
  MemStatus->SetName("MemStatus");
  MemStatus->SetParent(this);
  MemStatus->SetAlign(alClient);
  MemStatus->SetReadOnly(true);
  MemStatus->GetFont()->SetName("Courier New");
  MemStatus->GetFont()->SetColor(clInfoText);
  MemStatus->SetColor(clInfoBk);
  MemStatus->SetScrollBars(ssBoth);
  MemStatus->SetWordWrap(false);
  MemStatus->SetWantReturns(false);
}

TFmTRVStatusListyUrzadzenSerKas::~TFmTRVStatusListyUrzadzenSerKas() {
  if (FmTRVStatusListyUrzadzenSerKas == this) FmTRVStatusListyUrzadzenSerKas = nullptr;
}

void TFmTRVStatusListyUrzadzenSerKas::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == MemStatus) {
    AnsiString tekst;
    if (PobierzTekstStatusu) PobierzTekstStatusu(this, tekst);
    MemStatus->GetLines()->SetText(tekst);
  }
}

bool TFmTRVStatusListyUrzadzenSerKas::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                      bool dozwolony) {
  (void)dozwolonyPodczasEdycji;
  if (przycisk->HasName("Wyjscie")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("Odswiez")) {
    if (!dozwolony) return false;
    DaneDoKontrolki(MemStatus);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- dialog protocol

void TFmTRVStatusListyUrzadzenSerKas::UstawStan() {
  TMStatusButtons* przyciski = StatBar->GetButtons();
  przyciski->BeginUpdate();
  try {
    for (const char* nazwa : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"})
      if (TMStatusButton* b = przyciski->Find(nazwa)) {
        b->SetEnabled(true);
        b->SetVisible(false);
      }
    UstawPrzyciski(StatBar);
  } catch (...) {
    przyciski->EndUpdate();
    throw;
  }
  przyciski->EndUpdate();
}

void TFmTRVStatusListyUrzadzenSerKas::OdswiezKontrolki() {
  DaneDoKontrolki(MemStatus);
  UstawStan();
}

void TFmTRVStatusListyUrzadzenSerKas::StatBarButtonClick(TMStatusButtonBar*, TMStatusButton* AButton,
                                                         bool& Handled) {
  Handled = false;
  for (const char* nazwa : {"PrevCtrl", "NextCtrl", "Enter", "CtrlEnter"})
    if (AButton->HasName(nazwa)) return;  // the memo is the only field
  Handled = PrzyciskStatusu(AButton, true, true);
}

bool TFmTRVStatusListyUrzadzenSerKas::WczytajUstawieniaOkna(AnsiString klucz) {
  const int ekranSzer = Screen->GetWidth(), ekranWys = Screen->GetHeight();
  int szer = std::clamp(GetWidth(), 0, ekranSzer);
  int wys = std::clamp(GetHeight(), 0, ekranWys);
  int lewa = (ekranSzer - szer) / 2;
  int gora = (ekranWys - wys) / 2;
  bool maks = false, znaleziono = false;
  TRegistry rejestr;
  if (rejestr.OpenKeyReadOnly(std::string(KluczTRV) + "\\" + klucz)) {
    int m, l, g, s, w;
    if (rejestr.TryReadInteger("Maximized", m)) {
      maks = m != 0;
      znaleziono = znaleziono || maks;
    }
    if (rejestr.TryReadInteger("Left", l) && rejestr.TryReadInteger("Top", g)) {
      if (rejestr.TryReadInteger("Width", s) && rejestr.TryReadInteger("Height", w)) {
        szer = std::clamp(s, 0, ekranSzer);
        wys = std::clamp(w, 0, ekranWys);
      }
      lewa = std::max(0, std::min(l, ekranSzer - szer));
      gora = std::max(0, std::min(g, ekranWys - wys));
      znaleziono = true;
    }
    rejestr.CloseKey();
  }
  SetBounds(lewa, gora, szer, wys);
  SetWindowState(maks ? wsMaximized : wsNormal);
  return znaleziono;
}

void TFmTRVStatusListyUrzadzenSerKas::ZapiszUstawieniaOkna(AnsiString klucz) {
  TRegistry rejestr;
  if (!rejestr.OpenKey(std::string(KluczTRV) + "\\" + klucz, true)) return;
  rejestr.DeleteValue("Maximized");
  rejestr.WriteInteger("Maximized", GetWindowState() == wsMaximized ? 1 : 0);
  if (GetWindowState() == wsNormal) {
    for (const char* nazwa : {"Left", "Top", "Width", "Height"}) rejestr.DeleteValue(nazwa);
    rejestr.WriteInteger("Left", GetLeft());
    rejestr.WriteInteger("Top", GetTop());
    rejestr.WriteInteger("Width", GetWidth());
    rejestr.WriteInteger("Height", GetHeight());
  }
  rejestr.CloseKey();
}

// ---------------------------------------------------------------- showing

void PokazStatusOperacjiUrzadzen(const AnsiString& tytul, TTRVTekstStatusu procedura, TComponent* wlasciciel) {
  std::unique_ptr<TFmTRVStatusListyUrzadzenSerKas> okno(
      new TFmTRVStatusListyUrzadzenSerKas(wlasciciel, std::move(procedura)));
  okno->SetCaption(tytul);
  okno->WczytajUstawieniaOkna("Okna\\StatusOperacji");
  okno->OdswiezKontrolki();
  okno->ShowModal();
  okno->ZapiszUstawieniaOkna("Okna\\StatusOperacji");
}
