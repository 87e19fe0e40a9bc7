#pragma once
// TFrmMain: the main window of the Brask program, on the export base form.
// It adds the edition's configuration name, caption, defaults and file
// filter, the archive folder, the three options for shop replicas, the
// first-show sequence (connection, context, settings) and the export
// operations of the MultiCash file.
#include "export/Cpelt1.h"

class TFrmMain : public TFCPeltBase {
public:
  explicit TFrmMain(TComponent* AOwner);
  ~TFrmMain() override;

  // ---- controls
  TPanel* PanKontoSklepu = nullptr;
  TCheckBox* CBKontoSklepu = nullptr;
  TPanel* PanAdresZeSklepu = nullptr;
  TCheckBox* CBAdresSklepu = nullptr;
  TPanel* PanKontoUznawane = nullptr;
  TCheckBox* CBKontoUznawane = nullptr;
  TLabel* Label6 = nullptr;
  TEdit* EdKatalogArchiwum = nullptr;
  TSpeedButton* SBKatalogArchiwum = nullptr;
  TMExceptionDialog* ExDlg = nullptr;

  // The payee of the transfer being written, set by the export operations.
  AnsiString KontoOdbiorcy;
  AnsiString NrBankuOdbiorcy;

  void ZapiszUstawienia(TMConfig* zbior) override;
  void WczytajUstawienia(TMConfig* zbior) override;
  void KatalogArchiwum(AnsiString& katalog) override;
  void NazwaPlikuArchiwum(AnsiString& nazwa) override;
  void UstawDomyslne() override;
  void EksportujPojedynczo(TFmTRVProgress* okno) override;
  void EksportujLaczac(TFmTRVProgress* okno) override;
  void EksportujRepliki(TFmTRVProgress* okno) override;
  void EksportujReplikiLaczac(TFmTRVProgress* okno) override;
  void ZbierzParametryWydruku() override;
  bool KontoZeSklepu() override;
  bool AdresZeSklepu() override;
  bool KontoUznawaneZReplik() override;

  // The first show: connection, context, settings and the firm as payer.
  void FormShow(TObject* Sender);
  void SBKatalogArchiwumClick(TObject* Sender);
};

extern TFrmMain* FrmMain;
