#pragma once
// TDmTRVDrukarka: the print module through which every printout reaches the
// printer and its preview. The caller builds the pages; the module runs its
// page builder when the printer asks for the document.
#include "framework/Dtrvwdbs.h"
#include "qx7print/Mprinter.h"

#include <cstdint>
#include <functional>

class TDmTRVWDWykazy;
class TFmTRVProgress;

// Adds the pages of a printout to the document; answers the records added.
using TTRVBudujStrony = std::function<int(TMPrintDocument* dokument, TFmTRVProgress* postep)>;

class TDmTRVDrukarka : public TDmTRVWDBase {
public:
  TDmTRVDrukarka(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVDrukarka() override;

  // Prints with the modal preview: the printer takes the output kind, both
  // titles and the copies; the closures serve the build of the document.
  // Returns when the preview has closed; the copies go back to 1 and the
  // closures are cleared also when it raises.
  void Drukuj(uint8_t rodzaj, const AnsiString& tytulPodgladu, TTRVBudujStrony budujStrony,
              const AnsiString& tytulZadania, int kopie, TNotifyEvent przedBudowa, TNotifyEvent poBudowie);

  // Reads the print settings of the user (key "Wydruki"), or when that key
  // is missing the machine's older key "Drukarka": the printers named for
  // printing and for PDF (taken only when installed), the PDF folder and its
  // options, and the special sequences. Values missing or of another type
  // keep what was there; a registry failure passes on.
  void WczytajUstawienia();

  // The build event of the printer: the hooks around the page builder, which
  // runs on the progress service's worker thread while the other windows
  // paint nothing; a failing builder leaves the document empty and its error
  // passes on.
  void DrukarkaBuildDoc(TObject* Sender, TMPrintDocument* dokument);

  TDmTRVWDWykazy* Wykazy;
  // The graphic printer with its preview.
  TMPrinter* Drukarka;
  // The document being built.
  TMPrintDocument* Dokument = nullptr;
  TTRVBudujStrony BudujStrony;
  TNotifyEvent PrzedBudowa;
  TNotifyEvent PoBudowie;
  // The Windows printer of printouts and the virtual PDF printer ("" none).
  AnsiString Driver;
  AnsiString PDFDriver;
  // Where PDF files go; the full path given, waiting for the file.
  AnsiString PDFFolder = "c:";
  bool FullPDFPath = false;
  bool WaitForPDF = false;
  // Control sequences of the port printer: 0 all, 1 no text styles, 2 none.
  int Special = 0;
};
