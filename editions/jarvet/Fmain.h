#pragma once
// jarvet::TFrmMain: the main window of the Jarvet program, on the
// first-generation export base form. It writes one MiniBank ".unl" line per
// transfer, each also into the archive file "minibank.arc" beside the export
// file, and settles the exported documents.
#include "editions/jarvet/FmainMiniBank.h"
#include "export/Pelt.h"

class TDmTRVKontrahent;

namespace jarvet {

class TFrmMain : public pelt::TFPeltBase {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // The archive file of a run, written under its temporary name; owned.
  TMFile* PlikArchiwum = nullptr;
  // The archive's own name: "minibank.arc" in the export file's folder.
  AnsiString SciezkaArchiwum;
  // The transfer record; its payer fields are filled by FormShow.
  TRekordMiniBank RekordMiniBank;
  // The control sum's weight counter, one for the program run.
  int WagaSumy = 1;

  void UstawDomyslne() override;
  bool OtworzPlikEksportu() override;
  void ZamknijPlikEksportu() override;
  void ZakonczPlikiEksportu(bool udany) override;
  // The run's record follows the export file and the archive: a run that
  // stops or is killed leaves its settled transfers in both.
  TPlikiPrzebiegu PlikiPrzebiegu() override;
  bool RozliczDokument(int dokId, Extended kwota, TDateTime data) override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;

  // The first show of the base, then the firm's account (setting 218)
  // split into the record's payer fields.
  void FormShow(TObject* Sender);

  // ---- the record (FmainMiniBank), with the window's messages
  void RozbijKontoWlasne(const AnsiString& konto, TRekordMiniBank& rekord);
  bool RozbijKontoKontrahenta(const AnsiString& nazwa, const AnsiString& konto, TRekordMiniBank& rekord);
  void ObliczSumeKontrolna(TRekordMiniBank& rekord);
  void DodajDoSumyKontrolnej(const AnsiString& tekst, double& suma);
  // Writes the record's line to both files; false, with the reason in
  // BladZapisu, when a write fails.
  virtual bool ZapiszPrzelew(TRekordMiniBank& rekord);
  AnsiString BladZapisu;

private:
  // One transfer of kwota złoty to the loaded payee under the title (already
  // in the file's code page). Cancel at the payee's account aborts the run;
  // a line that cannot be written, or a 1000th line, fails it.
  bool ZapiszTransfer(TDmTRVKontrahent* kontrahent, const AnsiString& tytul, Extended kwota);

  // The running number of the last line written to the export file.
  int NumerPrzelewu = 0;
};

extern TFrmMain* FrmMain;

}  // namespace jarvet
