#pragma once
// TFmTRVStatusListyUrzadzenSerKas: the status window of device operations. It
// shows in a read-only memo the text that its caller's callback gives, asks
// again on "Odswiez" and closes on "Wyjscie". While one exists,
// FmTRVStatusListyUrzadzenSerKas points to it.
#include "vcl/ui/Forms.h"

#include <functional>

class TMemo;
class TMStatusButton;
class TMStatusButtonBar;

// Gives the text to show; okno is the status window.
using TTRVTekstStatusu = std::function<void(TObject* okno, AnsiString& tekst)>;

// The window rests on TForm with the dialog's command bar until the dialog
// base of the framework is there; the dialog protocol it needs is kept in the
// block marked below.
class TFmTRVStatusListyUrzadzenSerKas : public TForm {
public:
  TFmTRVStatusListyUrzadzenSerKas(TComponent* owner, TTRVTekstStatusu pobierzTekstStatusu);
  ~TFmTRVStatusListyUrzadzenSerKas() override;

  // MemStatus: the callback's text (empty without a callback).
  virtual void DaneDoKontrolki(TControl* kontrolka);
  // "Wyjscie" closes the window as cancelled, "Odswiez" fills the memo again.
  virtual bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony);

  // ---- dialog protocol (until the dialog base takes it over)
  virtual void UstawStan();
  virtual void UstawPrzyciski(TMStatusButtonBar* pasek) { (void)pasek; }
  virtual void OdswiezKontrolki();
  bool WczytajUstawieniaOkna(AnsiString klucz);
  void ZapiszUstawieniaOkna(AnsiString klucz);
  void StatBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* AButton, bool& Handled);
  TMStatusButtonBar* StatBar = nullptr;
  // ---- end of the dialog protocol

  TMemo* MemStatus = nullptr;
  TTRVTekstStatusu PobierzTekstStatusu;
};

// The open status window, or null.
extern TFmTRVStatusListyUrzadzenSerKas* FmTRVStatusListyUrzadzenSerKas;

// Shows the status window modally with the caption tytul; its place is kept
// under "Okna\StatusOperacji". The window is freed also when showing raises;
// the exception passes on. wlasciciel (the progress window) owns it meanwhile.
void PokazStatusOperacjiUrzadzen(const AnsiString& tytul, TTRVTekstStatusu procedura, TComponent* wlasciciel);
