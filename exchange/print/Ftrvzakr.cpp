#include "exchange/print/Ftrvzakr.h"

#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "controls/Velstbtn.h"
#include "vcl/ui/StdCtrls.h"

#include <algorithm>
#include <memory>

namespace {

const char* const kKlucz = "Okna\\ZakresStron";

// A whole number typed in the field; false for anything else.
bool Liczba(const AnsiString& tekst, int& wynik) {
  const AnsiString t = Trim(tekst);
  if (t.empty() || t.size() > 9) return false;
  size_t i = t[0] == '-' ? 1 : 0;
  if (i == t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  wynik = std::stoi(t);
  return true;
}

}  // namespace

TFmTRVPageRange::TFmTRVPageRange(TComponent* owner, int odStrony, int doStrony, int liczbaStron)
    : TFmTRVDialogEnterOK(owner) {
  UstawDialogStaly(this, "FmTRVPageRange", "Podaj zakres stron", 300);
  SetClientHeight(44);

  DodajOkIAnuluj("OK", "Anuluj");

  LblOdStrony = NowaEtykieta(this, this, "LblOdStrony", "Wydruk &od strony", 10, 12);
  EdOdStrony = NowePoleOkna(this, this, "EdOdStrony", 136, 9, 56, 23, 6);
  LblOdStrony->SetFocusControl(EdOdStrony);
  LblDoStrony = NowaEtykieta(this, this, "LblDoStrony", "&do", 204, 12);
  EdDoStrony = NowePoleOkna(this, this, "EdDoStrony", 232, 9, 56, 23, 6);
  LblDoStrony->SetFocusControl(EdDoStrony);
  SetClientHeight(44 + StatBar->GetHeight());
  EdOdStrony->SetTabOrder(0);
  EdDoStrony->SetTabOrder(1);

  LiczbaStron = std::max(1, liczbaStron);
  UstawOdStrony(odStrony);
  UstawDoStrony(doStrony);
}

void TFmTRVPageRange::UstawOdStrony(int v) {
  OdStrony = std::clamp(v, 0, LiczbaStron - 1);
  if (DoStrony < OdStrony) DoStrony = OdStrony;
}

void TFmTRVPageRange::UstawDoStrony(int v) {
  DoStrony = std::clamp(v, 0, LiczbaStron - 1);
  if (OdStrony > DoStrony) OdStrony = DoStrony;
}

void TFmTRVPageRange::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka != EdOdStrony && kontrolka != EdDoStrony) return TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
  auto* ed = static_cast<TEdit*>(kontrolka);
  int strona;
  if (Liczba(ed->GetText(), strona)) {
    if (ed == EdOdStrony)
      UstawOdStrony(strona - 1);
    else
      UstawDoStrony(strona - 1);
  }
  DaneDoKontrolki(ed);
  if (!WTrakcieZatwierdzania) DaneDoKontrolki(ed == EdOdStrony ? EdDoStrony : EdOdStrony);
}

void TFmTRVPageRange::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdOdStrony)
    EdOdStrony->SetText(std::to_string(OdStrony + 1));
  else if (kontrolka == EdDoStrony)
    EdDoStrony->SetText(std::to_string(DoStrony + 1));
  else
    TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVPageRange::EnterZatwierdza(TWinControl* kontrolka) const { return kontrolka == EdDoStrony; }

bool TFmTRVPageRange::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool ZapytajOZakresStron(int& odStrony, int& doStrony, int liczbaStron, bool eksport) {
  auto okno = std::make_unique<TFmTRVPageRange>(nullptr, odStrony, doStrony, liczbaStron);
  okno->LblOdStrony->SetCaption(eksport ? "Eksport &od strony" : "Wydruk &od strony");
  okno->WczytajUstawieniaOkna(kKlucz, nullptr);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszUstawieniaOkna(kKlucz, nullptr);
  if (!ok) return false;
  odStrony = okno->OdStrony;
  doStrony = okno->DoStrony;
  return true;
}
