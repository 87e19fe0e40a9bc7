/*
 * Gives the dialogs of a group change their common frame: counters, separating lines, the "OK"
 * check and the modal run. A derived constructor lays out the counters with DodajLiczniki;
 * BezBlokady is then filled from outside, and Pokaz puts the numbers in and shows the dialog.
 * Pressing "OK" leads through PrzyciskStatusu to the derived PotwierdzZmiane, which can end in
 * PotwierdzHaslem. The free functions supply the empty-selection warning and the report texts.
 */
#include "goods/classification/Ftrvgztw.h"

#include "context/Dwykazy.h"
#include "controls/Veledit.h"
#include "framework/Utrvform.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

namespace {

// The operation kind of the service password check.
constexpr int kOperacjaSerwisowa = 3;

}  // namespace

TFmTRVGrupowaZmianaTowarow::TFmTRVGrupowaZmianaTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy,
                                                       TVelSetOfIntegers* zaznaczone)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy), Zaznaczone(zaznaczone) {}

bool TFmTRVGrupowaZmianaTowarow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                 bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] { return PotwierdzZmiane(); });
}

// DodajLiczniki must have run before, because MEdTowarow is used without a test. The window
// settings are saved after "Anuluj" as well as after "OK".
bool TFmTRVGrupowaZmianaTowarow::Pokaz(const char* klucz) {
  WczytajUstawieniaOkna(klucz, nullptr);
  MEdTowarow->SetText(IntToStr(Zaznaczone->GetCount()));
  if (MEdBezBlokady) MEdBezBlokady->SetText(IntToStr(BezBlokady.GetCount()));
  OdswiezKontrolki();
  const bool ok = ShowModal() == mrOk;
  ZapiszUstawieniaOkna(klucz, nullptr);
  return ok;
}

void TFmTRVGrupowaZmianaTowarow::DodajLiczniki(int szerokoscEtykiety, int xLicznika, int szerokoscLicznika,
                                               const char* nazwaBezBlokady, const AnsiString& tekstBezBlokady) {
  LblTowarow = NowaEtykieta(this, this, "LblTowarow", "Zaznaczono towarów:", 8, 12, szerokoscEtykiety);
  MEdTowarow = NowyLicznik(this, this, "MEdTowarow", xLicznika, 8, szerokoscLicznika, 21);
  // Without a name the second counter stays null, and Pokaz then leaves it out.
  if (!nazwaBezBlokady) return;
  LblBezBlokady = NowaEtykieta(this, this, nazwaBezBlokady, tekstBezBlokady, 8, 38, szerokoscEtykiety);
  MEdBezBlokady = NowyLicznik(this, this, "MEdBezBlokady", xLicznika, 34, szerokoscLicznika, 21);
}

void TFmTRVGrupowaZmianaTowarow::DodajLinie(const char* nazwa, int top) {
  auto* b = new TBevel(this);
  b->SetName(nazwa);
  b->SetParent(this);
  b->SetShape(bsTopLine);
  // The width is taken at the time of the call: a client width of 520 gives a line of 504.
  b->SetBounds(8, top, GetClientWidth() - 16, 4);
}

bool TFmTRVGrupowaZmianaTowarow::PotwierdzHaslem(const AnsiString& pytanie, const AnsiString& tytul) {
  return PotwierdzOperacjeSerwisowa(Wykazy->Baza, kOperacjaSerwisowa, pytanie, tytul);
}

bool ZaznaczonoTowary(const TVelSetOfIntegers* zaznaczone, const AnsiString& tytul) {
  if (zaznaczone && zaznaczone->GetCount() > 0) return true;
  Application->MessageBox("Nie zaznaczono ani jednego towaru.", tytul, MB_OK | MB_ICONWARNING);
  return false;
}

AnsiString WynikZmianyGrupowej(bool koniec) {
  return koniec ? "Operacja zakończona.\r\n" : "Operacja została przerwana !\r\n";
}

AnsiString ResztaZmianyGrupowej(bool koniec) {
  return koniec ? "" : "Pozostałych zaznaczonych towarów nie zmieniono.\r\n";
}
