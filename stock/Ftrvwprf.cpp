/*
 * Assigns one lot-handling profile to a set of marked goods. GrupowaZmianaProfiluPrtMag checks the
 * selection, shows the dialog, runs ZmienProfileTowarow under the progress runner and reports the
 * totals. The dialog object carries the choice and both counters between these steps, so it has to
 * outlive the run. A profile's number is its position in the combo, and that number goes into the
 * goods' ObslugaPartii column.
 */
#include "stock/Ftrvwprf.h"

#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "controls/Veledit.h"
#include "documents/Utrvprof.h"
#include "framework/Ftrvprgr.h"
#include "framework/Utrvform.h"
#include "goods/classification/Utrvgrzm.h"
#include "goods/windows/Dtrvlitw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {

const char* const kTytul = "Grupowa zmiana profilu obsługi partii towarów";
const char* const kKlucz = "Okna\\GrupowaZmianaProfilu";

}  // namespace

TFmTRVWyborProfiluPrtMag::TFmTRVWyborProfiluPrtMag(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                   TVelSetOfIntegers* zaznaczone)
    : TFmTRVGrupowaZmianaTowarow(owner, wykazy, zaznaczone) {
  SetName("FmTRVWyborProfiluPrtMag");
  SetCaption(kTytul);
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(400);
  SetClientHeight(86);

  DodajOkIAnuluj("Wykonaj", "Rezygnacja");

  DodajLiczniki(180, 192, 80);

  LblProfil = NowaEtykieta(this, this, "LblProfil", "Przypisz towary do profilu:", 8, 38, 180);
  CbProfil = NowaListaOkna(this, this, "CbProfil", 192, 34, 200, 21);
  CbProfil->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  LblProfil->SetFocusControl(CbProfil);
  SetActiveControl(CbProfil);
}

// The dialog owns the list; Profile is still null here when GetProfile was never called.
TFmTRVWyborProfiluPrtMag::~TFmTRVWyborProfiluPrtMag() { ZwolnijListeProfiliPrtMag(Profile); }

TList* TFmTRVWyborProfiluPrtMag::GetProfile() {
  // If no list comes back, Profile stays null and the next call tries again.
  if (!Profile) Profile = UtworzListeProfiliPrtMag(Wykazy);
  return Profile;
}

void TFmTRVWyborProfiluPrtMag::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka != CbProfil) {
    TFmTRVGrupowaZmianaTowarow::DaneDoKontrolki(kontrolka);
    return;
  }
  TList* profile = GetProfile();
  const int ile = profile ? profile->GetCount() : 0;
  CbProfil->GetItems()->Clear();
  // The loop runs at least once, so a null or empty list still gives one item, the default
  // profile's name; a list of 3 gives items 0, 1 and 2.
  for (int i = 0; i == 0 || i < ile; ++i) {
    const TTRVProfilPrtMag* p = PodajProfilPrtMag(profile, i);
    CbProfil->GetItems()->Add(p ? p->Nazwa : AnsiString(NazwaDomyslnegoProfiluPrtMag));
  }
  // A choice that does not fit the refilled list goes back to 0, which keeps Profil a valid index.
  if (Profil < 0 || Profil >= CbProfil->GetItems()->GetCount()) Profil = 0;
  CbProfil->SetItemIndex(Profil);
}

void TFmTRVWyborProfiluPrtMag::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka != CbProfil) {
    TFmTRVGrupowaZmianaTowarow::KontrolkaDoDanych(kontrolka);
    return;
  }
  Profil = CbProfil->GetItemIndex();
  // No selection (-1) becomes 0, the first item.
  if (Profil < 0 || Profil >= CbProfil->GetItems()->GetCount()) Profil = 0;
}

bool TFmTRVWyborProfiluPrtMag::PotwierdzZmiane() {
  return PotwierdzHaslem("Czy dla zaznaczonych towarów ustawić teraz wybrany profil obsługi partii ?", kTytul);
}

void ZmienProfileTowarow(TFmTRVWyborProfiluPrtMag* dialog, TFmTRVProgress* postep) {
  // Cleared ahead of the early return, so an empty selection reports zero for both.
  dialog->Zmienionych = dialog->Pominietych = 0;
  postep->RozpocznijEtap(kTytul);
  TVelSetOfIntegers* zaznaczone = dialog->Zaznaczone;
  if (!zaznaczone || zaznaczone->GetCount() == 0) return;

  ZmienKolumneTowarow(dialog->Wykazy->Baza, postep, *zaznaczone,
                      {"ObslugaPartii", dialog->Profil, IntToStr(dialog->Profil), "Odczyt aktualnych profili...",
                       "Aktualizacja profili..."},
                      dialog->Zmienionych, dialog->Pominietych);
}

bool GrupowaZmianaProfiluPrtMag(TDmTRVWDWykazy* wykazy, TVelSetOfIntegers* zaznaczone) {
  if (!ZaznaczonoTowary(zaznaczone, kTytul)) return false;
  auto dialog = std::make_unique<TFmTRVWyborProfiluPrtMag>(nullptr, wykazy, zaznaczone);
  if (!dialog->Pokaz(kKlucz)) return false;
  dialog->Zmienionych = dialog->Pominietych = 0;
  // The lambda borrows the dialog; the unique_ptr keeps it until the message has been built from
  // its counters.
  TFmTRVWyborProfiluPrtMag* d = dialog.get();
  const bool koniec =
      UruchomZPostepem(wykazy, true, nullptr, [d](TFmTRVProgress* postep) { ZmienProfileTowarow(d, postep); });
  AnsiString komunikat = WynikZmianyGrupowej(koniec);
  komunikat += "Zmieniono profil dla tylu towarów: " + IntToStr(d->Zmienionych) + ".\r\n";
  if (d->Pominietych > 0)
    komunikat +=
        "Tyle towarów pominięto: " + IntToStr(d->Pominietych) + " bo już wcześniej miały wybrany ten profil.\r\n";
  komunikat += ResztaZmianyGrupowej(koniec);
  Application->MessageBox(komunikat, kTytul, MB_OK | MB_ICONINFORMATION);
  // True means that the dialog was accepted, whatever koniec says; koniec shapes only the message.
  return true;
}

void ZainstalujProfilePrtMagListyTowarow() {
  // The goods list gets the profiles as three functions: create the list, name a profile by
  // number, release the list. A number without a profile gives an empty name here, where the
  // dialog shows the default one.
  UstawProfilePrtMagListyTowarow({UtworzListeProfiliPrtMag,
                                  [](TList* lista, int nr) -> AnsiString {
                                    const TTRVProfilPrtMag* p = PodajProfilPrtMag(lista, nr);
                                    return p ? p->Nazwa : AnsiString();
                                  },
                                  ZwolnijListeProfiliPrtMag});
}
