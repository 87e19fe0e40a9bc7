/*
 * Looks up a command-bar button and sets both states, doing nothing when it is absent.
 */
#include "framework/Utrvstpr.h"

#include "controls/Velstbtn.h"

void UstawPrzyciskPaska(TMStatusButtonBar* pasek, const char* nazwa, bool wlaczony, bool widoczny) {
  TMStatusButton* przycisk = pasek->FindButton(nazwa);
  if (!przycisk) return;
  przycisk->SetEnabled(wlaczony);
  przycisk->SetVisible(widoczny);
}
