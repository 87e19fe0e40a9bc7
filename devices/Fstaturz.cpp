/*
 * Shows a text about device operations in a modal window, asking a callback for it each time the
 * memo is filled. PokazStatusOperacjiUrzadzen creates the window, restores its placement, runs it
 * and stores the placement again; ZainstalujStatusOperacji hands that function to the progress
 * window. A global pointer tells other code which status window exists.
 */
#include "devices/Fstaturz.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvprgr.h"
#include "vcl/ui/StdCtrls.h"
#include "vcl/ui/Windows.h"

#include <algorithm>
#include <memory>

TFmTRVStatusListyUrzadzenSerKas::TFmTRVStatusListyUrzadzenSerKas(TComponent* owner,
                                                                 TTRVTekstStatusu pobierzTekstStatusu)
    : TFmTRVWDDlgBase(owner), PobierzTekstStatusu(std::move(pobierzTekstStatusu)) {
  FmTRVStatusListyUrzadzenSerKas = this;
  SetName("FmTRVStatusListyUrzadzenSerKas");
  SetCaption("Status");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(TBorderIcons{biSystemMenu, biMaximize});
  GetConstraints()->SetMinWidth(250);
  GetConstraints()->SetMinHeight(150);
  SetClientWidth(520);
  SetClientHeight(320);

  StatBar->GetButtons()->AddRows(
      {{"Wyjscie", "Wyjście", VK_ESCAPE, "", true}, {"Odswiez", "Odśwież", VK_F8, "", true}});

  MemStatus = new TMemo(this);
  MemStatus->SetName("MemStatus");
  MemStatus->SetParent(this);
  MemStatus->SetAlign(alClient);
  MemStatus->SetReadOnly(true);
  // A fixed-pitch font with wrapping off keeps columns in the text aligned; long lines are reached
  // with the scroll bars.
  MemStatus->GetFont()->SetName("Courier New");
  MemStatus->GetFont()->SetColor(clInfoText);
  MemStatus->SetColor(clInfoBk);
  MemStatus->SetScrollBars(ssBoth);
  MemStatus->SetWordWrap(false);
  MemStatus->SetWantReturns(false);
}

TFmTRVStatusListyUrzadzenSerKas::~TFmTRVStatusListyUrzadzenSerKas() {
  // The pointer is cleared only if it still names this window, so destroying an older window does
  // not lose a newer one.
  if (FmTRVStatusListyUrzadzenSerKas == this) FmTRVStatusListyUrzadzenSerKas = nullptr;
}

void TFmTRVStatusListyUrzadzenSerKas::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == MemStatus) {
    AnsiString tekst;
    // Without a callback the text stays empty and the memo is cleared.
    if (PobierzTekstStatusu) PobierzTekstStatusu(this, tekst);
    MemStatus->GetLines()->SetText(tekst);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVStatusListyUrzadzenSerKas::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                      bool dozwolony) {
  if (przycisk->HasName("Wyjscie")) {
    if (!dozwolony) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("Odswiez")) {
    if (!dozwolony) return false;
    // Filling the memo again calls the callback again, so the text is as of now.
    DaneDoKontrolki(MemStatus);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// ---------------------------------------------------------------- showing

void PokazStatusOperacjiUrzadzen(const AnsiString& tytul, TTRVTekstStatusu procedura, TComponent* wlasciciel) {
  // The window also has an owner, but the unique_ptr frees it here; a destroyed component takes
  // itself off its owner's list, so it is not freed twice.
  std::unique_ptr<TFmTRVStatusListyUrzadzenSerKas> okno(
      new TFmTRVStatusListyUrzadzenSerKas(wlasciciel, std::move(procedura)));
  okno->SetCaption(tytul);
  okno->WczytajUstawieniaOkna("Okna\\StatusOperacji", nullptr);
  okno->OdswiezKontrolki();
  okno->ShowModal();
  // Reached only when ShowModal returns normally; after an exception the old placement stays
  // stored.
  okno->ZapiszUstawieniaOkna("Okna\\StatusOperacji", nullptr);
}

void ZainstalujStatusOperacji() { UstawPokazStatusuOperacji(PokazStatusOperacjiUrzadzen); }
