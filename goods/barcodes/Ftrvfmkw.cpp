/*
 * Builds the edit form in the constructor and then moves one value at a time between a control and
 * the element. KontrolkaDoDanych stores what a control holds and then has DaneDoKontrolki rewrite
 * the pattern from the element, so the pattern shows the stored state and not the typed text.
 * DaneDoKontrolki goes the other way and also enables or disables the input controls. Both compare
 * the control's pointer with the form's fields and end in the base class, whichever control it
 * was.
 */
#include "goods/barcodes/Ftrvfmkw.h"

#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Veledit.h"
#include "framework/Ftrvnowa.h"
#include "framework/Utrvform.h"
#include "goods/barcodes/Dtrvkw.h"
#include "qx7tools/Velcont.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <string>

namespace {

// Labels run from 52 to 6 pixels before the controls, which makes them 182 wide; the widest
// controls end at 450, and the client width adds a margin of 12.
constexpr int kEtykietaX = 52;
constexpr int kKontrolkaX = 240;
constexpr int kKontrolkaW = 210;

}  // namespace

TFmTRVFormularzKoduWazonego::TFmTRVFormularzKoduWazonego(TComponent* owner, TDmTRVKodWazony* element)
    : TFmTRVFormularzNazwany(owner, element, "KodWazony", 10) {
  SetName("FmTRVFormularzKoduWazonego");
  SetClientWidth(kKontrolkaX + kKontrolkaW + 12);
  SetClientHeight(330);

  Etykieta("Nazwa:", 12);
  EdNazwa = NowePoleOkna(this, this, "EdNazwa", kKontrolkaX, 10, kKontrolkaW, 21, 40);

  Etykieta("Przedrostek (21..29):", 40);
  EdPrefix = NowePoleOkna(this, this, "EdPrefix", kKontrolkaX, 38, 40, 21, 2);

  Etykieta("Długość części stałej:", 82);
  TbCzescStala = NowaKontrolka<TTrackBar>(this, this, "TbCzescStala");
  TbCzescStala->SetBounds(kKontrolkaX, 66, kKontrolkaW, 46);
  TbCzescStala->SetMin(1);
  TbCzescStala->SetMax(8);
  TbCzescStala->SetFrequency(1);
  TbCzescStala->SetShowNumbers(true);
  // Assigned after the range and the look are set, so nothing the set-up does to the position can
  // reach ZmianaKontrolki.
  TbCzescStala->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
  // Up and Down belong to the form, not to the track bar.
  TbCzescStala->OnKeyDown = [](TObject*, WORD& klawisz, TShiftState) {
    // A zeroed key counts as handled, so the track bar does not move; other keys pass unchanged.
    if (klawisz == VK_UP || klawisz == VK_DOWN) klawisz = 0;
  };

  // The item's index is the stored value, here the number of group digits, so items may not be
  // reordered or inserted without changing the data.
  CbGrupa = Combo("CbGrupa", "Identyfikator podgrupy PLU:", 120, {"brak", "1 cyfra", "2 cyfry"});
  // Items beyond the constant part's length are drawn grey; choosing one
  // stores it, and every reader lowers it to CzescStala - 1.
  CbGrupa->OnIsItemGrayed = [this](TTRVComboBox*, int indeks, bool& szary) {
    // At length 1 both digit choices are grey, at length 2 only "2 cyfry", from length 3 on none.
    const int czescStala = KodWazony()->GetCzescStala();
    szary = (czescStala == 1 && indeks > 0) || (czescStala == 2 && indeks == 2);
  };
  CbDodatkowaKontrola = Combo("CbDodatkowaKontrola", "Dodatkowa cyfra kontrolna*:", 150, {"brak", "w środku kodu"});
  CbWartoscWKodzie =
      Combo("CbWartoscWKodzie", "Część zmienna zawiera:", 180, {"ilość lub wagę towaru", "wartość towaru"});
  // The index is the number of decimal places: "1" stores 0 and "0.001" stores 3.
  CbPrecyzja = Combo("CbPrecyzja", "Precyzja części zmiennej:", 210, {"1", "0.1", "0.01", "0.001"});

  Etykieta("Format:", 242);
  MEdFormat = NowaKontrolka<TMEditor>(this, this, "MEdFormat");
  MEdFormat->SetBounds(kKontrolkaX, 240, 150, 21);
  // Output only: KontrolkaDoDanych has no branch for this control, and DaneDoKontrolki leaves it
  // out when it enables the others, so it stays disabled even for users who may edit.
  MEdFormat->SetAllowEdit(false);
  MEdFormat->SetEnabled(false);
  MEdFormat->SetTabStop(false);
  MEdFormat->SetColor(clInfoBk);
  MEdFormat->GetFont()->SetName("Courier New");
  MEdFormat->GetFont()->SetPitch(fpFixed);

  LblPrzypis =
      NowaEtykieta(this, this, "LblPrzypis", "*) cyfry kontrolne wchodzą w skład części zmiennej kodu", kEtykietaX, 276);
}

// The form owns the label, so callers may drop the returned pointer.
TLabel* TFmTRVFormularzKoduWazonego::Etykieta(const char* tekst, int y) {
  auto* l = new TLabel(this);
  l->SetParent(this);
  l->SetBounds(kEtykietaX, y, kKontrolkaX - kEtykietaX - 6, 17);
  l->SetCaption(tekst);
  return l;
}

// Adds the items in the order given, which fixes the index each one is stored under. The label
// sits 2 pixels lower than the box to line up with its text.
TTRVComboBox* TFmTRVFormularzKoduWazonego::Combo(const char* nazwa, const char* etykieta, int y,
                                                 std::initializer_list<const char*> pozycje) {
  Etykieta(etykieta, y + 2);
  TTRVComboBox* c = NowaListaOkna(this, this, nazwa, kKontrolkaX, y, kKontrolkaW, 21);
  for (const char* p : pozycje) c->GetItems()->Add(p);
  return c;
}

// The cast holds because the constructor takes only a TDmTRVKodWazony and passes it on as the
// element.
TDmTRVKodWazony* TFmTRVFormularzKoduWazonego::KodWazony() const { return static_cast<TDmTRVKodWazony*>(Element); }

bool TFmTRVFormularzKoduWazonego::CzyEdycja() { return Wykazy->Baza->GetUprawnienia()->Contains(1); }

void TFmTRVFormularzKoduWazonego::UstawTytul() {
  if (Element->CzyNowy())
    SetCaption("Nowy format kodu ważonego");
  else
    SetCaption("Format kodu ważonego [" + std::to_string(Element->GetId()) + "]");
}

void TFmTRVFormularzKoduWazonego::OdswiezFormat() { DaneDoKontrolki(MEdFormat); }

void TFmTRVFormularzKoduWazonego::KontrolkaDoDanych(TWinControl* kontrolka) {
  // Without the right nothing is written to the element, but the base class still gets the call
  // below.
  if (CzyEdycja()) {
    TDmTRVKodWazony* kw = KodWazony();
    if (kontrolka == EdNazwa) {
      kw->SetNazwa(EdNazwa->GetText());
    } else if (kontrolka == EdPrefix) {
      int prefix = -1;
      // Text that is no number, such as an empty field or "2x", and negative numbers leave the
      // element's prefix as it was; the pattern is then redrawn with that older prefix.
      if (!TryStrToInt(Trim(EdPrefix->GetText()), prefix)) prefix = -1;
      if (prefix >= 0) kw->SetPrefix(prefix);
      OdswiezFormat();
    } else if (kontrolka == TbCzescStala) {
      kw->SetCzescStala(TbCzescStala->GetPosition());
      // The group box depends on the new length, both for its grey items and for the lowering of a
      // stored choice, so it is reloaded before the pattern is.
      DaneDoKontrolki(CbGrupa);
      OdswiezFormat();
    } else if (kontrolka == CbGrupa) {
      kw->SetCyfryGrupy(CbGrupa->GetItemIndex());
      OdswiezFormat();
    } else if (kontrolka == CbDodatkowaKontrola) {
      kw->SetDodatkowaKontrola(CbDodatkowaKontrola->GetItemIndex() != 0);
      OdswiezFormat();
    } else if (kontrolka == CbWartoscWKodzie) {
      kw->SetWartoscWKodzie(CbWartoscWKodzie->GetItemIndex() != 0);
      OdswiezFormat();
    } else if (kontrolka == CbPrecyzja) {
      kw->SetPrecyzjaWKodzie(CbPrecyzja->GetItemIndex());
      OdswiezFormat();
    }
  }
  TFmTRVFormularzElementu::KontrolkaDoDanych(kontrolka);
}

void TFmTRVFormularzKoduWazonego::DaneDoKontrolki(TControl* kontrolka) {
  TDmTRVKodWazony* kw = KodWazony();
  const bool edycja = CzyEdycja();
  if (kontrolka == EdNazwa) {
    EdNazwa->SetText(kw->GetNazwa());
  } else if (kontrolka == EdPrefix) {
    EdPrefix->SetText(std::to_string(kw->GetPrefix()));
  } else if (kontrolka == TbCzescStala) {
    TbCzescStala->SetPosition(kw->GetCzescStala());
  } else if (kontrolka == CbGrupa) {
    CbGrupa->SetItemIndex(kw->GetCyfryGrupy());
    // The grey items follow the constant part's length, not the index, so the box must be redrawn
    // even when its index stays the same.
    CbGrupa->Invalidate();
  } else if (kontrolka == CbDodatkowaKontrola) {
    CbDodatkowaKontrola->SetItemIndex(kw->GetDodatkowaKontrola() ? 1 : 0);
  } else if (kontrolka == CbWartoscWKodzie) {
    CbWartoscWKodzie->SetItemIndex(kw->GetWartoscWKodzie() ? 1 : 0);
  } else if (kontrolka == CbPrecyzja) {
    CbPrecyzja->SetItemIndex(kw->GetPrecyzjaWKodzie());
  } else if (kontrolka == MEdFormat) {
    MEdFormat->SetText(kw->GetWzorzec());
  }
  if (kontrolka == EdNazwa || kontrolka == EdPrefix || kontrolka == TbCzescStala || kontrolka == CbGrupa ||
      kontrolka == CbDodatkowaKontrola || kontrolka == CbWartoscWKodzie || kontrolka == CbPrecyzja)
    kontrolka->SetEnabled(edycja);
  TFmTRVFormularzElementu::DaneDoKontrolki(kontrolka);
}
