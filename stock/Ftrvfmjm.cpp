/*
 * Moves one unit of measure between its record object and two controls. DaneDoKontrolki fills the
 * control it is given from the record and KontrolkaDoDanych takes the value back, and both then
 * pass the call on to the base class. The combo's index is a row number in Precyzje, while
 * PozycjaPrecyzji maps a stored value back to such a row. The order of the table and that function
 * must therefore change together.
 */
#include "stock/Ftrvfmjm.h"

#include "context/Dwykazy.h"
#include "context/Utrvkcen.h"
#include "controls/Trvcbox.h"
#include "framework/Utrvform.h"
#include "qx7data/Kmquery.h"
#include "qx7tools/Velcont.h"
#include "stock/Dtrvjm.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/StdCtrls.h"

namespace {

// The combo's items in order: kind of sale and decimal places.
const struct {
  const char* tekst;
  std::uint8_t rodzaj;
  int miejsca;
} Precyzje[] = {{"1, sprzedaż na ćwiartki", 2, 2}, {"1, sprzedaż na połówki", 1, 1}, {"1", 0, 0},
                {"0.1", 0, 1},
                {"0.01", 0, 2},
                {"0.001", 0, 3}};

}  // namespace

// A null KontrolaCentralna counts as no central control, and right 1 alone then decides.
bool CzyEdycjaJednostek(TDmTRVWDWykazy* wykazy) {
  return wykazy->Baza->GetUprawnienia()->Contains(1) &&
         !(wykazy->KontrolaCentralna && wykazy->KontrolaCentralna->ZarzTowK);
}

TFmTRVFormularzJednostki::TFmTRVFormularzJednostki(TComponent* owner, TDmTRVJednostka* jednostka)
    : TFmTRVFormularzNazwany(owner, jednostka, "Jednostka", 8), Jednostka(jednostka) {
  SetName("FmTRVFormularzJednostki");
  SetClientWidth(308);
  SetClientHeight(81);

  LblNazwa = NowaEtykieta(this, this, "LblNazwa", "Nazwa:", 52, 11, 60);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", 118, 8, 182, 21);
  LblNazwa->SetFocusControl(EdNazwa);

  LblPrecyzja = NowaEtykieta(this, this, "LblPrecyzja", "Precyzja:", 52, 37, 60);
  CbPrecyzja = NowaListaOkna(this, this, "CbPrecyzja", 118, 34, 182, 21);
  for (const auto& p : Precyzje) CbPrecyzja->GetItems()->Add(p.tekst);
  LblPrecyzja->SetFocusControl(CbPrecyzja);
  SetActiveControl(EdNazwa);
}

bool TFmTRVFormularzJednostki::CzyEdycja() { return CzyEdycjaJednostek(Wykazy); }

void TFmTRVFormularzJednostki::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == EdNazwa) {
    // The typed text is trimmed for the comparison, so blanks added at its ends alone are no
    // change; UstawNazwe gets the text as typed.
    if (CzyEdycja() && Trim(EdNazwa->GetText()) != Jednostka->GetNazwa()) Jednostka->UstawNazwe(EdNazwa->GetText());
  } else if (kontrolka == CbPrecyzja) {
    if (CzyEdycja()) {
      int i = CbPrecyzja->GetItemIndex();
      // No selection (-1) falls back to item 2, whole units, before the index is used on Precyzje.
      if (i < 0 || i > 5) i = 2;
      // The item shown for the stored value, left as it is, keeps the value
      // (NULL included).
      if (i != PozycjaPrecyzji())
        ZakodujPrecyzje(Jednostka->Query->FieldByName("Precyzja"), Precyzje[i].miejsca, Precyzje[i].rodzaj);
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

int TFmTRVFormularzJednostki::PozycjaPrecyzji() {
  const std::uint8_t rodzaj = Jednostka->GetRodzajSprzedazy();
  const int miejsca = Jednostka->GetPrecyzja();
  if (rodzaj == 2) return 0;
  if (rodzaj == 1) return 1;
  // Two decimal places give item 4, "0.01"; 0 or anything outside 1 to 3 gives item 2, "1".
  return miejsca >= 1 && miejsca <= 3 ? 2 + miejsca : 2;
}

void TFmTRVFormularzJednostki::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(Jednostka->GetNazwa());
    EdNazwa->SetEnabled(CzyEdycja());
  } else if (kontrolka == CbPrecyzja) {
    CbPrecyzja->SetItemIndex(PozycjaPrecyzji());
    CbPrecyzja->SetEnabled(CzyEdycja());
  }
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}

void TFmTRVFormularzJednostki::UstawTytul() {
  SetCaption(Jednostka->CzyNowy() ? AnsiString("Nowa jednostka miary")
                                  : "Jednostka miary [" + IntToStr(Jednostka->GetId()) + "]");
}
