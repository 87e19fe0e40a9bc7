#include "framework/Ftrvhsrw.h"

#include "controls/Velstbtn.h"
#include "framework/Ftrvnowa.h"
#include "trvdb/Trvhaslo.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

namespace {
const char* const kKlucz = "Okna\\HasloSerwisowe";
}

TFmTRVHasloSerwisowe::TFmTRVHasloSerwisowe(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVHasloSerwisowe");
  SetCaption("Potwierdzenie operacji serwisowej");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetClientWidth(330);
  SetClientHeight(81);

  DodajOkIAnuluj("OK", "Anuluj", "F2, Enter");

  LblUzytkownik = NowaKontrolka<TLabel>(this, this, "LblUzytkownik");
  LblUzytkownik->SetBounds(8, 10, 314, 17);
  LblHaslo = NowaKontrolka<TLabel>(this, this, "LblHaslo");
  LblHaslo->SetBounds(8, 36, 120, 17);
  LblHaslo->SetCaption("Hasło użytkownika:");
  EdHaslo = NowaKontrolka<TEdit>(this, this, "EdHaslo");
  EdHaslo->SetBounds(135, 32, 187, 21);
  EdHaslo->SetMaxLength(16);
  EdHaslo->SetPasswordChar(U'*');
}

void TFmTRVHasloSerwisowe::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdHaslo) {
    przejdzDalej = false;
    if (!ctrlEnter && StatBar)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
    return;
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

bool TFmTRVHasloSerwisowe::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  if (przycisk->HasName("OK") || przycisk->HasName("Anuluj")) {
    if (!dozwolony) return false;
    SetModalResult(przycisk->HasName("OK") ? mrOk : mrCancel);
    return true;
  }
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool PodajHasloSerwisowe(int operacja, const AnsiString& login, AnsiString& haslo) {
  (void)operacja;
  auto okno = std::make_unique<TFmTRVHasloSerwisowe>(nullptr);
  okno->LblUzytkownik->SetCaption("Operacja wymaga hasła użytkownika " + Trim(login) + ".");
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->EdHaslo->SetText("");
  okno->OdswiezKontrolki();
  okno->SetActiveControl(okno->EdHaslo);
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  // Trimmed as when it was set.
  if (ok) haslo = Trim(okno->EdHaslo->GetText());
  okno->EdHaslo->SetText("");
  return ok;
}

void ZainstalujPytanieOHaslo() { UstawPytanieOHaslo(PodajHasloSerwisowe); }
