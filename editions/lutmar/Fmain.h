#pragma once
// lutmar::TFrmMain: the main window of the Lutmar program, on the
// first-generation export base form. It writes one HomeCash ".pli" line per
// transfer into the base's export file and settles the exported documents;
// the payer comes from the settings group "Firma".
#include "export/Pelt.h"

namespace lutmar {

class TFrmMain : public pelt::TFPeltBase {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // The payer's name and address on one line (in the file's code page), its
  // bank sort code and its account.
  AnsiString NazwaFirmy;
  AnsiString BankFirmy;
  AnsiString KontoFirmy;

  void UstawDomyslne() override;
  void WczytajDaneFirmy() override;
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;

  // Passes every click on to the base's handler.
  void MStatusButtonBarButtonClick(TMStatusButtonBar* Sender, TMStatusButton* Button, bool& Handled);

private:
  // One line of grosze to the loaded payee, dated data, under the title.
  bool ZapiszPrzelew(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, TDateTime data, Extended grosze);
};

extern TFrmMain* FrmMain;

}  // namespace lutmar
