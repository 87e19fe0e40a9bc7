/*
 * Main window of the Lutmar edition, a thin layer over the walks of pelt::TFPeltBase.
 * WczytajDaneFirmy fills the payer fields that ZapiszPrzelew copies into each line, so it has to
 * run before an export. Both exports hand the base a callback that ends in ZapiszPrzelew, whose
 * answer tells whether a line was written. Amounts reach it in grosze on either path.
 */
#include "editions/lutmar/Fmain.h"

#include "contractors/Dtrvkont.h"
#include "context/Dwykazy.h"
#include "controls/Cfgparam.h"
#include "controls/Velstbtn.h"
#include "editions/lutmar/FmainHomeCash.h"
#include "qx7tools/Mexcept.h"
#include "trvdb/Trvbaza.h"
#include "vcl/ui/Dialogs.h"

#include <memory>

namespace lutmar {

TFrmMain* FrmMain = nullptr;

TFrmMain::TFrmMain(TComponent* AOwner) : pelt::TFPeltBase(AOwner, "LUTMAR") {
  SetName("FrmMain");
  MStatusButtonBar->OnButtonClick = [this](TMStatusButtonBar* s, TMStatusButton* b, bool& h) {
    MStatusButtonBarButtonClick(s, b, h);
  };
}

TFrmMain::~TFrmMain() {
  // Cleared only when it points at this object, so destroying another instance leaves the global
  // alone.
  if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::MStatusButtonBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* Button, bool& Handled) {
  // The qualified name keeps this method from calling itself.
  pelt::TFPeltBase::MStatusButtonBarButtonClick(Sender, Button, Handled);
}

void TFrmMain::UstawDomyslne() {
  SetCaption("Eksport zobowiązań płatniczych do Systemu HomeCash");
  UstawDomyslnePrzelewow("HomeCash.pli", "Pliki Lutmar (Lutmar*.pli)|*.pli|Wszystkie pliki (*.*)|*", 1);
}

void TFrmMain::WczytajDaneFirmy() {
  WczytajDaneFirmyLutmar(
      Baza, KodZrodlowy, KodDocelowy,
      [this](const AnsiString& konto, AnsiString& bank, AnsiString& rachunek) { RozbijKonto(konto, bank, rachunek); },
      NazwaFirmy, BankFirmy, KontoFirmy);
}

bool TFrmMain::ZapiszPrzelew(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, TDateTime data,
                             Extended grosze) {
  // A refused account leaves before anything is written, and the walk receives false.
  if (!KontoOdbiorcyPrzyjete(kontrahent)) return false;
  TPrzelewHomeCash p;
  p.DataPlatnosci = data;
  p.Grosze = grosze;
  p.BankFirmy = BankFirmy;
  p.KontoFirmy = KontoFirmy;
  p.NazwaFirmy = NazwaFirmy;
  RozbijKonto(kontrahent->GetKonto(), p.BankOdbiorcy, p.KontoOdbiorcy);
  // The payee text comes back fully converted and LiniaHomeCash writes it as it is; the title gets
  // its last conversion there.
  p.Odbiorca = OdbiorcaLinii(kontrahent->GetNazwa(), kontrahent->GetAdres(), Opcje.KodZrodlowy, Opcje.KodDocelowy);
  p.Tytul = TytulLinii(tytul, Opcje.KodZrodlowy, Opcje.KodDocelowy);
  ZapiszPrzelewHomeCash(PlikEksportu, p, Opcje.KodZrodlowy, Opcje.KodDocelowy);
  return true;
}

void TFrmMain::EksportujPojedynczo(TFmTRVProgress* okno) {
  EksportPojedynczy(okno, "Eksport zobowiązań do HomeCash", "Rozliczanie wysłanych dokumentów",
                    [this](TDmTRVKontrahent* k, const AnsiString& nrDok, TDateTime data, Extended kwota) {
                      // The walk gives złoty here: 123.45 becomes 12345, and LiniaHomeCash rounds
                      // off any fraction the multiplication leaves.
                      return ZapiszPrzelew(k, nrDok, data, kwota * 100);
                    });
}

void TFrmMain::EksportujLaczac(TFmTRVProgress* okno) {
  pelt::TZasadyLaczenia zasady;
  // Totals arrive in grosze, so the callback below passes them on without the * 100 of the single
  // export.
  zasady.WGroszach = true;
  zasady.Limit = 140;
  zasady.Obciecie = 140;
  zasady.KonwertujNumery = false;
  EksportLaczony(okno, zasady, "Eksport zobowiązań do HomeCash",
                 "Suma płatności wybranych faktur dostawcy:\n%s\njest ujemna. Faktury nie zostaną wysłane.",
                 [this](TDmTRVKontrahent* k, const AnsiString& tytul, TDateTime data, Extended grosze) {
                   return ZapiszPrzelew(k, tytul, data, grosze);
                 });
}

bool TFrmMain::RozliczDokument(int dokId, Extended kwota, TDateTime data) {
  return Rozlicz(OpcjeRozliczeniaPelt("Rozliczono w HomeCash, dokument nr.: ", 4), dokId, kwota, data);
}

}  // namespace lutmar
