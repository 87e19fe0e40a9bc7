#include "framework/Ftrvhsrw.h"

#include "controls/Velstbtn.h"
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

  LblUzytkownik = new TLabel(this);
  LblUzytkownik->SetName("LblUzytkownik");
  LblUzytkownik->SetParent(this);
  LblUzytkownik->SetBounds(8, 10, 314, 17);
  LblHaslo = new TLabel(this);
  LblHaslo->SetName("LblHaslo");
  LblHaslo->SetParent(this);
  LblHaslo->SetBounds(8, 36, 120, 17);
  LblHaslo->SetCaption("Hasło użytkownika:");
  EdHaslo = new TEdit(this);
  EdHaslo->SetName("EdHaslo");
  EdHaslo->SetParent(this);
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
