/*
 * Asks for the date before which documents use the old VAT rates, or for switching that mechanism
 * off. The dialog works on two fields, Wlaczony and DataZmiany: KontrolkaDoDanych fills them from
 * the controls and DaneDoKontrolki writes them back. PodajDateZmianyStawekVAT wraps it for
 * callers, for whom a date of 0 means off.
 */
#include "goods/classification/Ftrvzvat.h"

#include "context/Dwykazy.h"
#include "controls/Velstbtn.h"
#include "framework/Utrvdlst.h"
#include "vcl/ui/ComCtrls.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

TFmTRVDataZmianyStawekVAT::TFmTRVDataZmianyStawekVAT(TComponent* owner, TDmTRVWDWykazy* wykazy, TDateTime data)
    : TFmTRVWDDlgBase(owner), Wykazy(wykazy) {
  UstawDialogStaly(this, "FmTRVDataZmianyStawekVAT", "Data grupowej zmiany stawek VAT", 520);
  SetClientHeight(196);
  // A TDateTime counts days, so a value under 0.1 is no real date and stands for off.
  if (data < 0.1) {
    // Switched on without a pick, the change is dated today, never a fixed
    // day long past.
    Wlaczony = false;
    DataZmiany = Date();
  } else {
    Wlaczony = true;
    DataZmiany = data;
  }

  DodajOkIAnuluj("OK", "Rezygnacja ze zmiany");

  const char* const opisy[] = {"Włączenie tego parametru spowoduje, że podczas wprowadzania / poprawy",
                               "dokumentów o dacie wcześniejszej niż tutaj podana, dla nowych pozycji",
                               "program użyje starych stawek VAT. Warunkiem poprawnego działania jest,",
                               "by zmiany stawki VAT były zapisane w dokumencie Zmiany Stawek VAT",
                               "i żeby ten dokument nosił datę taką, jak tutaj podana."};
  // The bound must match the number of texts. The last line starts at 8 + 17 * 4 = 76 and ends at
  // 93, just above the first radio button at 100.
  for (int i = 0; i < 5; ++i) {
    TLabel* l = new TLabel(this);
    l->SetName("LblOpis" + std::to_string(i + 1));
    l->SetParent(this);
    l->SetBounds(8, 8 + 17 * i, 504, 17);
    l->SetCaption(opisy[i]);
  }
  RbOFF = new TRadioButton(this);
  RbOFF->SetName("RbOFF");
  RbOFF->SetParent(this);
  RbOFF->SetBounds(8, 100, 504, 21);
  RbOFF->SetCaption("mechanizm wyłączony - program zawsze bierze aktualną stawkę towaru");
  RbOFF->SetChecked(true);
  RbON = new TRadioButton(this);
  RbON->SetName("RbON");
  RbON->SetParent(this);
  RbON->SetBounds(8, 128, 330, 21);
  RbON->SetCaption("włączona analiza stawek VAT przed datą");
  DtpData = new TDateTimePicker(this);
  DtpData->SetName("DtpData");
  DtpData->SetParent(this);
  DtpData->SetBounds(344, 128, 120, 21);
  // Click and exit share one handler, so a choice reaches the data either way.
  for (TRadioButton* rb : {RbOFF, RbON}) {
    rb->OnClick = [this](TObject* s) { ZmianaKontrolki(s); };
    rb->OnExit = [this](TObject* s) { ZmianaKontrolki(s); };
  }
  DtpData->OnChange = [this](TObject* s) { ZmianaKontrolki(s); };
}

bool TFmTRVDataZmianyStawekVAT::PrzejdzDoKontrolki(TWinControl* kontrolka, bool naprzod) {
  // Forward from the first radio button goes to the second, and backward from the second to the
  // first.
  if (kontrolka == RbOFF && naprzod) {
    AktywujKontrolke(RbON);
    return true;
  }
  if (kontrolka == RbON && !naprzod) {
    AktywujKontrolke(RbOFF);
    return true;
  }
  if (kontrolka == RbOFF || kontrolka == RbON || kontrolka == DtpData) return true;
  return TFmTRVWDDlgBase::PrzejdzDoKontrolki(kontrolka, naprzod);
}

void TFmTRVDataZmianyStawekVAT::KontrolkaDoDanych(TWinControl* kontrolka) {
  if (kontrolka == RbOFF || kontrolka == RbON) {
    Wlaczony = RbON->GetChecked();
    // Skipped while the dialog is being confirmed; otherwise the refresh enables or disables the
    // date field to match the choice.
    if (!WTrakcieZatwierdzania) OdswiezKontrolki();
  } else if (kontrolka == DtpData) {
    // With the mechanism off the picker's date is ignored and the previous one kept.
    if (Wlaczony) DataZmiany = DtpData->GetDate();
  }
  TFmTRVWDDlgBase::KontrolkaDoDanych(kontrolka);
}

void TFmTRVDataZmianyStawekVAT::DaneDoKontrolki(TControl* kontrolka) {
  if (kontrolka == RbOFF) {
    RbOFF->SetChecked(!Wlaczony);
  } else if (kontrolka == RbON) {
    RbON->SetChecked(Wlaczony);
  } else if (kontrolka == DtpData) {
    DtpData->SetDate(DataZmiany);
    DtpData->SetEnabled(Wlaczony);
  }
  TFmTRVWDDlgBase::DaneDoKontrolki(kontrolka);
}

bool TFmTRVDataZmianyStawekVAT::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                                bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

// data changes just on OK. Called with 0, the dialog opens switched off with today's date; OK then
// gives back 0, while switching it on first gives today.
bool PodajDateZmianyStawekVAT(TDmTRVWDWykazy* wykazy, TDateTime& data) {
  auto okno = std::make_unique<TFmTRVDataZmianyStawekVAT>(nullptr, wykazy, data);
  const AnsiString klucz = "Okna\\DataZmianyStawekVAT";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  // The window's settings are saved after a cancel too.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  if (ok) data = okno->Wlaczony && okno->DataZmiany >= 0.1 ? okno->DataZmiany : 0;
  return ok;
}

void ZainstalujDateZmianyStawekVAT() { UstawDialogDatyZmianyStawekVAT(PodajDateZmianyStawekVAT); }
