/*
 * Asks for the loss percent of a group cloning and hands it back to the caller.
 * PodajOpcjeKlonowania builds the dialog, refreshes its controls from the fields, runs it modally
 * and copies Procent out only on OK. In between, KontrolkaDoDanych turns the edit's text into
 * Procent and DaneDoKontrolki writes Procent back as text, so the field, not the edit, holds the
 * accepted value.
 */
#include "goods/classification/Ftrvklon.h"

#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "framework/Utrvwder.h"
#include "qx7tools/Txftools.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <cmath>
#include <memory>

namespace {

// A TColor keeps blue in the high byte and red in the low one, so 0xFF0000 is pure blue and
// 0x000080 a dark red.
constexpr TColor kNiebieski = TColor(0xFF0000);
constexpr TColor kBordowy = TColor(0x000080);


}  // namespace

TFmTRVKlonowanieTowarow::TFmTRVKlonowanieTowarow(TComponent* owner, int procent, int ileTowarow)
    : TFmTRVWDDlgBase(owner), IleTowarow(ileTowarow), Procent(procent) {
  UstawDialogStaly(this, "FmTRVKlonowanieTowarow", "Klonowanie towarów", 430);
  SetClientHeight(214);

  DodajOkIAnuluj("OK", "Anuluj");

  NowaEtykieta(this, this, "LblInfo1", "Wywołano grupową operację klonowania kartotek ", 8, 8, 414);
  NowaEtykieta(this, this, "LblInfo2", "do wzorców przesunięć z towaru na towar.", 8, 25, 414);
  NowaEtykieta(this, this, "LblInfo3", "Wybrano towarów.", 8, 50, 120);
  LblTowarow = NowaEtykieta(this, this, "LblTowarow", "", 132, 50, 100);
  LblTowarow->GetFont()->SetColor(kNiebieski);
  LblOpisProcCeny =
      NowaEtykieta(this, this, "LblOpisProcCeny", "Proszę podać procent straty ceny det. klonowanego towaru:", 8, 78, 414);
  LblStrata = NowaEtykieta(this, this, "LblStrata", "Strata:", 8, 105, 60);
  EdProcent = new TEdit(this);
  EdProcent->SetName("EdProcent");
  EdProcent->SetParent(this);
  EdProcent->SetBounds(72, 101, 64, 21);
  EdProcent->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  LblStrata->SetFocusControl(EdProcent);
  LblProc = NowaEtykieta(this, this, "LblProc", "%", 142, 105, 20);
  LblUwaga = NowaEtykieta(this, this, "LblUwaga", "UWAGA: Operacja zostanie wykonana tylko dla towarów,", 8, 136, 414);
  Label2 = NowaEtykieta(this, this, "Label2", "które jeszcze nigdy nie były klonowane.", 8, 153, 414);
  for (TLabel* l : {LblUwaga, Label2}) l->GetFont()->SetColor(kBordowy);
  SetActiveControl(EdProcent);
}

TFmTRVKlonowanieTowarow::~TFmTRVKlonowanieTowarow() = default;

void TFmTRVKlonowanieTowarow::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == EdProcent) {
    Extended strata = 0;
    try {
      strata = LiczbaZZakresu(EdProcent->GetText(), TTRVRodzajLiczby::Procent, "Strata");
    } catch (const ETRVWDError& e) {
      // Only the error with code 2415 is answered here; any other goes on to the caller. The edit
      // gets the last accepted percent back, and Abort leaves by a silent exception, so neither
      // Procent nor the base class sees the rejected text.
      if (e.GetKod() != 2415) throw;
      Application->MessageBox("Błędna wartość straty.", "Błędna wartość", MB_OK | MB_ICONWARNING);
      EdProcent->SetText(IntToStr(Procent));
      Abort();
    }
    // Within the percent's range the whole part always fits.
    Procent = static_cast<int>(std::trunc(strata));
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVKlonowanieTowarow::DaneDoKontrolki(TControl* kontrolka) {
  // Procent is a whole number, so an entry of 12.75 is kept as 12 and appears as 12 at the next
  // refresh.
  if (kontrolka == EdProcent) EdProcent->SetText(IntToStr(Procent));
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVKlonowanieTowarow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                              bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool PodajOpcjeKlonowania(int& procent, int ileTowarow) {
  const AnsiString klucz = "Okna\\KlonowanieTowarow";
  // The dialog has no owner; the unique_ptr frees it on each way out, an exception included.
  auto okno = std::make_unique<TFmTRVKlonowanieTowarow>(nullptr, procent, ileTowarow);
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->OdswiezKontrolki();
  // DaneDoKontrolki doesn't cover this label, so its caption is set here by hand.
  okno->LblTowarow->SetCaption(IntToStr(ileTowarow));
  const bool ok = okno->ShowModal() == mrOk;
  if (ok) procent = okno->Procent;
  // The window settings are saved after Cancel as well as after OK; only procent depends on the
  // result.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  return ok;
}
