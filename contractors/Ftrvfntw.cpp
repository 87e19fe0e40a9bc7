/*
 * Asks for one text in a modal dialog and gives it back through PodajTekstKontekstu. The mode is
 * set after construction, so UstawNapisy runs twice: in the constructor for the default name mode,
 * then for the mode asked for.
 */
#include "contractors/Ftrvfntw.h"

#include "framework/Utrvdlst.h"
#include "framework/Utrvform.h"
#include "controls/Velstbtn.h"
#include "vcl/ui/StdCtrls.h"

#include <memory>

TFmTRVFiltrNazwyTowaru::TFmTRVFiltrNazwyTowaru(TComponent* owner) : TFmTRVWDDlgBase(owner) {
  UstawDialogStaly(this, "FmTRVFiltrNazwyTowaru", "Wyszukiwanie kontekstowe po nazwie", 330);
  SetClientHeight(80);

  DodajOkIAnuluj("OK", "Anuluj", "F2, Enter");

  // The label's text comes with UstawNapisy.
  LblFragment = NowaEtykieta(this, this, "LblFragment", "", 8, 14);
  EdFragment = NowePole(this, this, "EdFragment", 110, 10, 210, 21);
  UstawNapisy();
}

void TFmTRVFiltrNazwyTowaru::UstawNapisy() {
  const bool pkwiu = PoPKWiU == 1;
  SetCaption(pkwiu ? "Wyszukiwanie kontekstowe po PKWiU" : "Wyszukiwanie kontekstowe po nazwie");
  LblFragment->SetCaption(pkwiu ? "Początek kodu:" : "Tekst w nazwie:");
}

void TFmTRVFiltrNazwyTowaru::EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) {
  if (kontrolka == EdFragment) {
    // Both kinds of Enter keep the focus in the field, but only the one without Ctrl presses OK.
    przejdzDalej = false;
    if (!ctrlEnter && StatBar)
      if (TMStatusButton* ok = StatBar->FindButton("OK")) ok->DoClick();
  }
  TFmTRVWDDlgBase::EnterWKontrolce(kontrolka, przejdzDalej, ctrlEnter);
}

bool TFmTRVFiltrNazwyTowaru::PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji,
                                             bool dozwolony) {
  return PrzyciskOkAnuluj(przycisk, dozwolonyPodczasEdycji, dozwolony);
}

bool PodajTekstKontekstu(AnsiString& tekst, AnsiString nazwaWykazu, std::uint8_t poPKWiU) {
  auto okno = std::make_unique<TFmTRVFiltrNazwyTowaru>(nullptr);
  okno->PoPKWiU = poPKWiU;
  // The list's name is part of the key, so lists with different names keep separate window
  // settings.
  const AnsiString klucz = "Wykazy\\" + nazwaWykazu + "\\Kontekst";
  okno->WczytajUstawieniaOkna(klucz, nullptr);
  okno->EdFragment->SetText(tekst);
  okno->UstawNapisy();
  okno->OdswiezKontrolki();
  const bool ok = okno->ShowModal() == mrOk;
  if (ok) tekst = okno->EdFragment->GetText();
  // The window settings are stored after a cancelled dialog too; only the text depends on OK.
  okno->ZapiszUstawieniaOkna(klucz, nullptr);
  return ok;
}
