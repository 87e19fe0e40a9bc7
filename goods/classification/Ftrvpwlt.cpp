/*
 * Lets the user pick a parameter for five columns and writes changed picks to the goods buffer.
 * WypelnijListy must run before the dialog is shown: it fills the combo boxes and Idy in step, so
 * one entry number stands for both a name and its id. PrzyciskStatusu turns the entries back into
 * ids on OK, and its modal result tells WybierzParametryWLiscieTowarow whether a column changed.
 */
#include "goods/classification/Ftrvpwlt.h"

#include "context/Dwykazy.h"
#include "controls/Trvcbox.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "goods/classification/Dtrvlipa.h"
#include "trvdb/Trvbuft.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>
#include <string>

TFmTRVParametryWWykazieTowarow::TFmTRVParametryWWykazieTowarow(TComponent* owner, TDmTRVWDWykazy* wykazy)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy) {
  UstawDialogStaly(this, "FmTRVParametryWWykazieTowarow", "Wartości parametrów wyświetlane w kolumnach listy towarów",
                   440);
  SetClientHeight(190);
  DodajOkIAnuluj("Zapis nowych ustawień", "Wyjście bez zapisu");
  for (int i = 0; i < 5; ++i) {
    const std::string nr = std::to_string(i + 1);
    auto* l = new TLabel(this);
    l->SetName("LblParam" + nr);
    l->SetParent(this);
    l->SetBounds(12, 15 + 30 * i, 90, 17);
    l->SetCaption("Parametr " + nr + ":");
    LblParam[i] = l;
    auto* cb = new TTRVComboBox(this);
    cb->SetName("CbParam" + nr);
    cb->SetParent(this);
    cb->SetBounds(108, 12 + 30 * i, 320, 22);
    CbParam[i] = cb;
  }
}

TFmTRVParametryWWykazieTowarow::~TFmTRVParametryWWykazieTowarow() = default;

TTRVComboBox* TFmTRVParametryWWykazieTowarow::GetListeKolumny(int i) const {
  return i >= 0 && i < 5 ? CbParam[i] : nullptr;
}

void TFmTRVParametryWWykazieTowarow::WypelnijListy() {
  TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
  Idy.Clear();
  Idy.Add(-1);
  // A column whose stored id does not turn up in the list stays at entry 0, so a later OK stores
  // -1 for it.
  int wybrane[5] = {0, 0, 0, 0, 0};
  for (TTRVComboBox* cb : CbParam) {
    cb->GetItems()->Clear();
    cb->GetItems()->Add("<nie wybrano>");
  }
  TDataModulePtr<TDmTRVListaParametrow> lista = MakeDataModule<TDmTRVListaParametrow>(nullptr, Wykazy, false);
  lista->UstawSortowanie("Nazwa");
  lista->UstawRosnaco(true);
  lista->Odswiez();
  for (int k = 0; k < lista->GetIlosc(); ++k) {
    lista->UstawIndeks(k);
    const int id = lista->GetId();
    // Skipping happens before Idy and the combo boxes grow, which keeps their positions equal: ids
    // 12, -1, 15 give entries 1 and 2 for 12 and 15.
    if (id < 0) continue;
    const int wpis = Idy.Add(id);
    const AnsiString nazwa = Trim(lista->GetNazwa());
    for (int i = 0; i < 5; ++i) {
      CbParam[i]->GetItems()->Add(nazwa);
      if (bufor && bufor->WartosciKtoregoParametru(i) == id) wybrane[i] = wpis;
    }
  }
  for (int i = 0; i < 5; ++i) CbParam[i]->SetItemIndex(wybrane[i]);
}

bool TFmTRVParametryWWykazieTowarow::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                     bool dozwolony) {
  bool obsluzony = false;
  if (przycisk->HasName("OK") && dozwolony) {
    obsluzony = true;
    TTRVBuforTowarow* bufor = Wykazy->BuforTowarow;
    bool zmiana = false;
    for (int i = 0; i < 5 && bufor; ++i) {
      int wpis = CbParam[i]->GetItemIndex();
      // A combo box without a usable selection counts as entry 0, that is id -1.
      if (wpis < 0 || wpis >= Idy.GetCount()) wpis = 0;
      const int id = Idy.GetValues(wpis);
      if (id != bufor->WartosciKtoregoParametru(i)) {
        bufor->ZmienWartosciKtoregoParametru(i, id);
        zmiana = true;
      }
    }
    // OK without a change, or without a buffer, ends as mrCancel, so the caller gets false.
    SetModalResult(zmiana ? mrOk : mrCancel);
  } else if (przycisk->HasName("Anuluj") && dozwolony) {
    obsluzony = true;
    SetModalResult(mrCancel);
  }
  // The base handler is called first, so it also runs for buttons handled above.
  return TFmTRVWDDlgBase::PrzyciskStatusu(przycisk, dozwolonyPodczasEdycji, dozwolony) || obsluzony;
}

bool WybierzParametryWLiscieTowarow(TDmTRVWDWykazy* Wykazy) {
  auto okno = std::make_unique<TFmTRVParametryWWykazieTowarow>(nullptr, Wykazy);
  const AnsiString klucz = "Okna\\ParametryWLiscieTowarow";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->WypelnijListy();
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // Window settings are stored after a cancel too.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  return ok;
}
