#pragma once
// TFmTRVStatusListyUrzadzenSerKas: the status window of device operations. It
// shows in a read-only memo the text that its caller's callback gives, asks
// again on "Odswiez" and closes on "Wyjscie". While one exists,
// FmTRVStatusListyUrzadzenSerKas points to it.
#include "framework/Ftrvwddg.h"

#include <functional>

class TMemo;

// Gives the text to show; okno is the status window.
using TTRVTekstStatusu = std::function<void(TObject* okno, AnsiString& tekst)>;

class TFmTRVStatusListyUrzadzenSerKas : public TFmTRVWDDlgBase {
public:
  TFmTRVStatusListyUrzadzenSerKas(TComponent* owner, TTRVTekstStatusu pobierzTekstStatusu);
  ~TFmTRVStatusListyUrzadzenSerKas() override;

  // MemStatus: the callback's text (empty without a callback).
  void DaneDoKontrolki(TControl* kontrolka) override;
  // "Wyjscie" closes the window as cancelled, "Odswiez" fills the memo again.
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  TMemo* MemStatus = nullptr;
  TTRVTekstStatusu PobierzTekstStatusu;
};

// The open status window, or null (kept by the framework's progress window).
extern TFmTRVStatusListyUrzadzenSerKas* FmTRVStatusListyUrzadzenSerKas;

// Shows the status window modally with the caption tytul; its place is kept
// under "Okna\StatusOperacji". The window is freed also when showing raises;
// the exception passes on. wlasciciel (the progress window) owns it meanwhile.
void PokazStatusOperacjiUrzadzen(const AnsiString& tytul, TTRVTekstStatusu procedura, TComponent* wlasciciel);
// Installs PokazStatusOperacjiUrzadzen as the progress window's status display.
void ZainstalujStatusOperacji();
