#pragma once
// TFmTRVUstawieniaWydrukow: the form of every print setting of the print
// module: the output and the preview, the system printer with its dead
// margins, the text export, the PDF target and folder, and the port printer.
// The module changes only when the form is confirmed, and is then saved.
#include "framework/Ftrvwddg.h"

class TDmTRVDrukarka;
class TEdit;
class TLabel;
class TSpeedButton;
class TTRVComboBox;
class TTrackBar;

class TFmTRVUstawieniaWydrukow : public TFmTRVWDDlgBase {
public:
  explicit TFmTRVUstawieniaWydrukow(TComponent* owner);

  void KontrolkaDoDanych(TWinControl* kontrolka) override;
  void DaneDoKontrolki(TControl* kontrolka) override;
  void EnterWKontrolce(TWinControl* kontrolka, bool& przejdzDalej, bool ctrlEnter) override;
  bool PrzyciskStatusu(TMStatusButton* przycisk, bool dozwolonyPodczasEdycji, bool dozwolony) override;

  // The printer set-up of the printer chosen in the list of the pressed button.
  void SbMoreClick(TObject* Sender);
  // The folder dialog for the PDF folder.
  void SbPDFFolderClick(TObject* Sender);

  // A printer set-up was confirmed while the form was open.
  bool ZmienionoDrukarke = false;
  int MargL = 0, MargT = 0, MargR = 0, MargB = 0;
  int Factor = 0;
  int TextHeight = 59;
  int MinRange = 1;

  TTRVComboBox* CbPrintOutput = nullptr;
  TTrackBar* TbDiv = nullptr;
  TTRVComboBox* CbPreviewPrefersText = nullptr;
  TEdit* EdMinRange = nullptr;
  TTRVComboBox* CbDriver = nullptr;
  TSpeedButton* SbMore = nullptr;
  TEdit* EdMargL = nullptr;
  TEdit* EdMargT = nullptr;
  TEdit* EdMargR = nullptr;
  TEdit* EdMargB = nullptr;
  TTRVComboBox* CbDriverPrefersText = nullptr;
  TEdit* EdFactor = nullptr;
  TTRVComboBox* CbAvoidRasterPrinting = nullptr;
  TTRVComboBox* CbExportCharSet = nullptr;
  TTRVComboBox* CbPDFDriver = nullptr;
  TSpeedButton* SbPDFMore = nullptr;
  TEdit* EdPDFFolder = nullptr;
  TSpeedButton* SbPDFFolder = nullptr;
  TTRVComboBox* CbFullPathInPDFJob = nullptr;
  TTRVComboBox* CblZawszeCzekacNaPDF = nullptr;
  TTRVComboBox* CbPortName = nullptr;
  TTRVComboBox* CbCharSet = nullptr;
  TTRVComboBox* CbSpecial = nullptr;
  TTRVComboBox* CbFormFeed = nullptr;
  TTRVComboBox* CbSavePaper = nullptr;
  TEdit* EdTextHeight = nullptr;
  TTRVComboBox* CbIndirect = nullptr;

private:
  int& Margines(TEdit* ed);
  TEdit* Przeciwny(TEdit* ed) const;
};

// Runs the settings form for the module; true when the settings were saved
// or a printer set-up was confirmed.
bool PokazUstawieniaWydrukow(TDmTRVDrukarka* drukarka);
