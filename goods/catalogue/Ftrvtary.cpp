/*
 * Turns an item's tare text into a single number, asking the user only when there is a real
 * choice. WybierzTare reads the text, and WczytajTary splits it into rows of DSTary even when the
 * dialog is never shown. The current position of DSTary is the shared state: the grid moves it,
 * and both "OK" and the one-tare shortcut read the tare from it.
 */
#include "goods/catalogue/Ftrvtary.h"

#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Umheader.h"
#include "controls/Velgrid.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvform.h"
#include "framework/Utrvipcw.h"
#include "qx7data/Kmquery.h"
#include "qx7data/Mdataset.h"
#include "qx7tools/Txftools.h"
#include "qx7tools/Txtools.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/ExtCtrls.h"

#include <memory>

namespace {

const char* const kKlucz = "Okna\\WyborTary";
// SprzedazWyborTary: which Opis column holds the tare list.
constexpr int kUstawienieTary = 144;

// A word that is no number reads as 0.
Extended Tara(const AnsiString& slowo) {
  TxfTools liczba;
  // The exception stops here so that one bad word doesn't abort the whole list. WczytajTary still
  // appends its row, so "abc;2" counts as two tares and opens the dialog.
  try {
    liczba.FromString(slowo, 3, false);
  } catch (const Exception&) {
  }
  return liczba.Value();
}

}  // namespace

TFmTRVTary::TFmTRVTary(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  SetName("FmTRVTary");
  SetCaption("Wybór tary");
  SetBorderIcons({biSystemMenu, biMaximize});
  SetWidth(200);
  SetHeight(150);
  GetConstraints()->SetMinWidth(200);
  GetConstraints()->SetMinHeight(150);

  DodajOkIAnuluj("OK", "Anuluj", "F2, Enter");

  PanTary = NowyPanel(this, this, "PanTary", alClient, bvLowered);

  HdTary = NowyNaglowek(this, PanTary, "HdTary", alTop);
  HdTary->SetFlat(true);
  HdTary->SetFloatingTitles(true);
  TMSection* sekcja = HdTary->GetSections()->Add();
  sekcja->SetName("Tara");
  sekcja->SetTitle("Wybierz tarę:");
  sekcja->SetSize(50);
  sekcja->SetAlignment(maRightBottom);
  sekcja->SetAllowClick(false);

  DSTary = new TMDataSet(this);
  DSTary->SetName("DSTary");
  DSTaryTara = DSTary->GetFields()->Add("Tara", mftExtended);
  DSTaryTara->OnGetText = [this](TMField* f, AnsiString& t, bool d) { DSTaryFieldsTaraGetText(f, t, d); };
  DSTary->Open();

  GrTary = NowaSiatka<TMDataGrid>(this, PanTary, "GrTary", alClient);
  GrTary->SetTabStop(true);
  GrTary->SetHeader(HdTary);
  GrTary->SetStyle(mgsRowSelect);
  GrTary->SetMode(mgmStatic);
  GrTary->SetDataSet(DSTary);
  SetActiveControl(GrTary);
}

int TFmTRVTary::WczytajTary(const AnsiString& tekst) {
  DSTary->Close();
  DSTary->Open();
  bool koniec = false;
  for (int i = 0;; ++i) {
    const AnsiString slowo = TxTools::SelectWordEx(tekst, i, koniec, ";");
    // The only way out of the loop. It is tested before Append, so the pass that finds no further
    // word adds no row.
    if (koniec) break;
    DSTary->Append();
    UstawIlosc(DSTaryTara, Tara(slowo));
  }
  return DSTary->GetCount();
}

void TFmTRVTary::DSTaryFieldsTaraGetText(TMField* Sender, AnsiString& Text, bool DisplayText) {
  Text = IloscNaTekst(3, true, IloscZPola(Sender, true));
  // The user's number format is applied for display only; other readers of the text get the plain
  // form.
  if (DisplayText) Text = LiczbaDlaUzytkownika(Text);
}

void TFmTRVTary::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka != GrTary) {
    TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
    return;
  }
  // Focus stays in the grid. Ctrl+Enter is swallowed, while plain Enter clicks the "OK" button and
  // so takes the same path as the mouse.
  przejdzDalej = false;
  if (ctrlEnter) return;
  if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
}

void TFmTRVTary::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == GrTary) GrTary->Invalidate();
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVTary::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony, [this] {
    // Runs for "OK", while the dataset still stands on the chosen row; an empty dataset gives 0.
    WybranaTara = DSTary->GetCount() > 0 ? IloscZPola(DSTaryTara, false) : 0;
    return true;
  });
}

bool WybierzTare(TDmTRVWDWykazy* wykazy, int towId, Extended& tara) {
  const int n = wykazy->GetParam(kUstawienieTary, true)->GetAsInteger();
  // The number becomes part of a column name below, so only Opis1 to Opis4 can be asked for.
  if (n < 1 || n > 4) {
    tara = 0;
    return true;
  }
  AnsiString lista;
  {
    // The inner block destroys the query before any dialog waits for the user.
    TKMQuery q;
    wykazy->Baza->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText("select Opis" + IntToStr(n) + " from Towar where TowId = " + IntToStr(towId));
    q.Open();
    if (!q.GetEof()) lista = Trim(q.GetField(0)->GetAsString());
  }
  if (lista.empty()) {
    tara = 0;
    return true;
  }
  std::unique_ptr<TFmTRVTary> dialog(new TFmTRVTary(nullptr));
  const int ile = dialog->WczytajTary(lista);
  if (ile == 0) {
    tara = 0;
    return true;
  }
  if (ile == 1) {
    // The field reads the current row, so the position is set before the value is taken.
    dialog->DSTary->SetPosition(0);
    tara = IloscZPola(dialog->DSTaryTara, false);
    return true;
  }
  dialog->WczytajUstawieniaOkna(kKlucz, nullptr);
  dialog->OdswiezKontrolki();
  dialog->DSTary->SetPosition(0);
  dialog->GrTary->SetSelRow(0);
  const bool ok = dialog->ShowModal() == mrOk;
  if (ok) tara = dialog->WybranaTara;
  // Window settings are saved after a cancel too.
  dialog->ZapiszUstawieniaOkna(kKlucz, nullptr);
  return ok;
}
