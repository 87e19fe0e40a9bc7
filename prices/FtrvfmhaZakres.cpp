// The scope boxes of the schedule form with the header layout that follows
// them, the choice of shops, the form's opening and the grid's column layout.
#include "prices/Ftrvfmha.h"

#include "context/Dwykazy.h"
#include "contractors/Dtrvliko.h"
#include "controls/Trvcbox.h"
#include "controls/Umheader.h"
#include "controls/Veledit.h"
#include "controls/Velgrid.h"
#include "framework/Ftrvprot.h"
#include "framework/Ftrvwyk1.h"
#include "prices/Dtrvharm.h"
#include "qx7tools/Velcont.h"
#include "vcl/ui/Buttons.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <initializer_list>
#include <vector>

// Keeps the two scope boxes, the two entries and the header layout in step. When the form is
// shown, UstawZakresZTresci works out the boxes from the prices present, and PoZmianieZakresu then
// keeps at least one box ticked, moves the controls and reloads the period fields, with
// ZmianaZakresuTrwa barring re-entry. Both shop buttons write one set of shops to the purchase and
// the sale entry alike. Column layouts are saved and read under the same key as the base form's
// settings.
bool WybierzGrupeSklepow(TDmTRVWDWykazy* wykazy, std::vector<int>& sklepy);

void TFmTRVFormularzHarmWpisu::UstawZakresZTresci() {
  {
    // The inner block ends this flag before PoZmianieZakresu is called, which would otherwise
    // return at once and leave the layout as it was.
    TTRVFlaga trwa(ZmianaZakresuTrwa);
    bool zakup = false, sprzedaz = false;
    if (DrugiWpis) {
      TDmTRVHarmWpis* wz = GetWpisZakupu();
      TDmTRVHarmWpis* ws = GetWpisSprzedazy();
      for (int i = 0; i < KolejnoscTowarow->GetIlosc() && !(zakup && sprzedaz); ++i) {
        const int towId = KolejnoscTowarow->GetTowId(i);
        if (!zakup && wz->CzyTowarWpisany(towId)) zakup = true;
        if (!sprzedaz && ws->CzyTowarWpisany(towId)) sprzedaz = true;
      }
    }
    // Prices decide the scope when there is a pair that holds some. A single entry, or a pair
    // without prices for the listed goods, falls back on the type: 2 and 3 mean purchase, the rest
    // sale.
    if (!DrugiWpis || (!zakup && !sprzedaz)) {
      const int typ = GetWpis()->GetHarmTyp();
      zakup = typ == 2 || typ == 3;
      sprzedaz = !zakup;
    }
    TTRVFlaga zmiana(WTrakcieZmiany);
    CbZakupu->SetChecked(zakup);
    CbSprzedazy->SetChecked(sprzedaz);
  }
  PoZmianieZakresu();
}

void TFmTRVFormularzHarmWpisu::PoZmianieZakresu() {
  if (ZmianaZakresuTrwa) return;
  TTRVFlaga trwa(ZmianaZakresuTrwa);
  // An empty scope is not allowed, so the sale box is ticked again; WTrakcieZmiany marks this as
  // the program's own change.
  if (!CbZakupu->GetChecked() && !CbSprzedazy->GetChecked()) {
    TTRVFlaga zmiana(WTrakcieZmiany);
    CbSprzedazy->SetChecked(true);
  }
  const bool plan = CzyEdycjaPlanu();
  const bool zakup = CbZakupu->GetChecked(), sprzedaz = CbSprzedazy->GetChecked();
  // The last ticked box is locked so that the user can't clear both. With sale alone ticked, sale
  // is disabled and purchase stays free to be added.
  CbSprzedazy->SetEnabled(plan && !(sprzedaz && !zakup));
  CbZakupu->SetEnabled(plan && !(zakup && !sprzedaz));
  // The only ticked box that cannot change shows its caption in a label.
  auto zwez = [](TCheckBox* box, TLabel* etykieta, int szerokosc, const char* napis) {
    const bool waski = box->GetChecked() && !box->GetEnabled();
    box->SetWidth(waski ? 16 : szerokosc);
    box->SetCaption(waski ? "" : napis);
    etykieta->SetVisible(waski);
  };
  zwez(CbZakupu, LblZakupu, 81, "&ZAKUPU");
  zwez(CbSprzedazy, LblSprzedazy, 105, "&SPRZEDAŻY");

  const bool oba = zakup && sprzedaz;
  // With both scopes the header holds one more line of dates, so the controls below go down by 48
  // instead of 24 and the panel grows by the same 24, from 153 to 177.
  const int przesuniecie = oba ? 48 : 24;
  LblZakladaBlokady->SetTop(LblOd->GetTop() + przesuniecie);
  CbZakladaBlokady->SetTop(DtpOdDaty->GetTop() + przesuniecie);
  PanOgolne->SetHeight(oba ? 177 : 153);
  if (oba) {
    TDmTRVHarmWpis* drugi = GetDrugiWpis();
    TDmTRVHarmWpis* wpis = GetWpis();
    {
      TTRVFlaga zmiana(WTrakcieZmiany);
      // The box is ticked when the two entries agree on both the start and the end.
      CbOkresCenSp->SetChecked(drugi->GetWaznyOd() == wpis->GetWaznyOd() &&
                               drugi->GetWaznyDo() == wpis->GetWaznyDo());
    }
    CbOkresCenSp->SetEnabled(!SprzedazRozpoczeta && !ZakupRozpoczety && plan);
  }
  // Each top is taken from a control placed earlier, so the order matters: the shop buttons follow
  // EdSklepy, which follows CbZakladaBlokady.
  LblNarzucany->SetTop(LblZakladaBlokady->GetTop());
  LblUwagaSklepy->SetTop(LblZakladaBlokady->GetTop());
  CbNarzucany->SetTop(CbZakladaBlokady->GetTop());
  LblSklepy->SetTop(CbZakladaBlokady->GetTop() + 28);
  EdSklepy->SetTop(CbZakladaBlokady->GetTop() + 24);
  SbGrupaSklepow->SetTop(EdSklepy->GetTop());
  SbSklepy->SetTop(EdSklepy->GetTop());

  GrCeny->Invalidate();
  UstawStan();
  for (TControl* c : std::initializer_list<TControl*>{DtpOdDaty, MEdOdGodz, MEdOdMin, DtpOdDatySp, MEdOdGodzSp,
                                                      MEdOdMinSp, DtpDoDaty, MEdDoGodz, MEdDoMin, DtpDoDatySp,
                                                      MEdDoGodzSp, MEdDoMinSp})
    DaneDoKontrolki(c);
}

void TFmTRVFormularzHarmWpisu::SbSklepyClick(TObject*) {
  // Tag carries the outcome of the click: 0 covers the early returns and a cancelled choice, and 1
  // is set only after both entries have received the shops.
  SbSklepy->SetTag(0);
  if (!((CentralaSieci() && GetWpis()->GetNarzucany()) || Wykazy->CentralaModemowa)) return;
  TVelSetOfIntegers sklepy;
  GetWpis()->PodajSklepy(&sklepy);
  TDmTRVListaKontrahentow* lista = GetListaSklepow();
  if (CzyEdycjaPlanu()) {
    if (!lista->WybierzWiele(&sklepy, false)) return;
    GetWpisZakupu()->UstawSklepy(&sklepy);
    GetWpisSprzedazy()->UstawSklepy(&sklepy);
    DaneDoKontrolki(EdSklepy);
    UstawStan();
    SbSklepy->SetTag(1);
    return;
  }
  // Read only: the chosen shops browsed.
  struct Ograniczenie {
    // The list points at the local set while it is being browsed. The destructor takes the pointer
    // back even when Przegladaj throws, and it runs before sklepy is destroyed because it was
    // declared later.
    TDmTRVListaKontrahentow* l;
    ~Ograniczenie() { l->WybraneIdy = nullptr; }
  } ograniczenie{lista};
  lista->WybraneIdy = &sklepy;
  lista->Przegladaj();
}

void TFmTRVFormularzHarmWpisu::SbGrupaSklepowClick(TObject*) {
  if (!Wykazy->CentralaModemowa || !CzyEdycjaPlanu()) return;
  std::vector<int> wybrane;
  // A cancelled choice and an empty group both leave the shops as they were, so this button can't
  // clear them.
  if (!WybierzGrupeSklepow(Wykazy, wybrane) || wybrane.empty()) return;
  TVelSetOfIntegers sklepy;
  for (int id : wybrane) sklepy.Add(id);
  GetWpisZakupu()->UstawSklepy(&sklepy);
  GetWpisSprzedazy()->UstawSklepy(&sklepy);
  DaneDoKontrolki(EdSklepy);
  UstawStan();
}

void TFmTRVFormularzHarmWpisu::FormShow(TObject*) { UstawZakresZTresci(); }

void TFmTRVFormularzHarmWpisu::OdswiezKontrolki() {
  Wykazy->OdswiezBuforTowarow(true);
  TFmTRVFormularzElementu::OdswiezKontrolki();
  // The rows are known once the pair is set up by the refresh above.
  WczytajBrakujaceTowary();
  GrCeny->Invalidate();
}

bool TFmTRVFormularzHarmWpisu::CzyZastosujWidoczny(bool& zmieniony) {
  // A change of the paired entry is something to save too.
  if (DrugiWpis && DrugiWpis->CzyDoZapisu()) zmieniony = true;
  return true;
}

void TFmTRVFormularzHarmWpisu::ZapiszUstawieniaTxt(AnsiString klucz) {
  TFmTRVFormularzElementu::ZapiszUstawieniaTxt(klucz);
  ZapiszUkladKolumn(HdCeny, klucz, "", true, nullptr);
}

void TFmTRVFormularzHarmWpisu::WczytajUstawieniaTxt(AnsiString klucz) {
  TFmTRVFormularzElementu::WczytajUstawieniaTxt(klucz);
  // Placeholders for the call: the matching save writes an empty sort column, and the values read
  // back are not used.
  AnsiString sortowanie;
  bool rosnaco = true;
  WczytajUkladKolumn(HdCeny, klucz, sortowanie, rosnaco, false);
}
