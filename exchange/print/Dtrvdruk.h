#pragma once
// TDmTRVDrukarka: the print module through which every printout reaches the
// printer and its preview, the port printer or a PDF file. The caller builds
// the pages; the module runs its page builder when a printer asks for the
// document, and keeps the user's print settings in the registry.
#include "framework/Dtrvwdbs.h"
#include "qx7print/Mprinter.h"

#include <cstdint>
#include <filesystem>
#include <functional>

class TDmTRVWDWykazy;
class TFmTRVProgress;
class TVelSetOfIntegers;

// Adds the pages of a printout to the document; answers the records added.
using TTRVBudujStrony = std::function<int(TMPrintDocument* dokument, TFmTRVProgress* postep)>;

// The PDF target that writes the file itself, offered beside the installed printers.
extern const char* const SterownikPDFWbudowany;

class TDmTRVDrukarka : public TDmTRVWDBase {
public:
  TDmTRVDrukarka(TComponent* owner, TDmTRVWDWykazy* wykazy);
  ~TDmTRVDrukarka() override;

  // Prints with the modal preview: the printer takes the output kind, both
  // titles and the copies; the closures serve the build of the document.
  // Returns when the preview has closed; the copies go back to 1, the
  // closures are cleared and a port output switched for this printout is
  // back, also when it raises.
  void Drukuj(uint8_t rodzaj, const AnsiString& tytulPodgladu, TTRVBudujStrony budujStrony,
              const AnsiString& tytulZadania, int kopie, TNotifyEvent przedBudowa, TNotifyEvent poBudowie);
  // Writes the printout to a PDF file in PDFFolder and answers its path; ""
  // (nothing printed) when PDF export is off. Waits for the file when czekaj
  // or WaitForPDF.
  AnsiString EksportujDoPDF(uint8_t rodzaj, const AnsiString& tytulPodgladu, TTRVBudujStrony budujStrony,
                            const AnsiString& tytulZadania, int kopie, TNotifyEvent przedBudowa,
                            TNotifyEvent poBudowie, bool czekaj, bool dodajRozszerzenie);
  // The preview's export type "PDF": the running preview's printout to PDF.
  void EksportujPDFZPodgladu(TObject* Sender);

  // Reads the print settings of the user (key "Wydruki"), or when that key
  // is missing the machine's older key "Drukarka". Values missing or of
  // another type keep what was there; a registry failure passes on.
  void WczytajUstawienia();
  // Writes every value of the key "Wydruki"; the saved output then stands.
  void ZapiszUstawienia();
  bool CzyJestSterownikPDF() const;
  // Makes the printer named by PDFDriver (pdf) or Driver the current one;
  // raises the PDF configuration error when pdf and no such target exists.
  void UstawDrukarke(bool pdf);
  // The print settings form; true when saved or a printer set-up was confirmed.
  bool PokazUstawienia();
  // Offers "PDF" in the preview exactly while a PDF target is set.
  void UstawEksportPDF();

  // The printers' events.
  void DrukarkaReadConfig(TObject* Sender);
  void DrukarkaPDFReadConfig(TObject* Sender);
  void DrukarkaConfig(TObject* Sender, bool& zmieniono);
  // The hooks around the page builder, which runs as the step ZbudujStrony
  // on the progress service's worker thread; a failing builder leaves the
  // document empty, the after-build hook runs and the error passes on.
  void DrukarkaBuildDoc(TObject* Sender, TMPrintDocument* dokument);
  void DrukarkaPageRange(TObject* Sender, bool& drukowac, int& odStrony, int& doStrony, int liczbaStron,
                         bool eksport);
  void DrukarkaPDFPageRange(TObject* Sender, bool& drukowac, int& odStrony, int& doStrony, int liczbaStron,
                            bool eksport);
  void DrukarkaDoPlikuTxtPageRange(TObject* Sender, bool& drukowac, int& odStrony, int& doStrony,
                                   int liczbaStron, bool eksport);
  // The port's control sequences by Special and the page feed.
  void DrukarkaGetSpecialBuffer(TObject* Sender, AnsiString& bufor, TVelSetOfIntegers& kody, bool& obsluzono,
                                uint8_t rodzajSekwencji);

  // The PDF file name of a printout's titles (before the extension).
  static AnsiString NazwaPlikuPDF(const AnsiString& tytulZadania, const AnsiString& tytulPodgladu);
  // Waits on the progress service until SciezkaPDF is a file written since
  // od that can be opened; an abort of the person ends it silently.
  void CzekajNaPlikPDF(std::filesystem::file_time_type od);

  TDmTRVWDWykazy* Wykazy;
  // The graphic printer with its preview, the PDF printer and the text export.
  TMPrinter* Drukarka;
  TMPrinter* DrukarkaPDF;
  TMPrinter* DrukarkaDoPlikuTxt;
  // The document being built.
  TMPrintDocument* Dokument = nullptr;
  TTRVBudujStrony BudujStrony;
  TNotifyEvent PrzedBudowa;
  TNotifyEvent PoBudowie;
  // The system printer of printouts and the PDF target ("" none).
  AnsiString Driver;
  AnsiString PDFDriver;
  // Where PDF files go (the user's documents folder until set), without a
  // trailing separator; the full path given as the job's title; waiting for the file.
  AnsiString PDFFolder;
  bool FullPDFPath = false;
  bool WaitForPDF = false;
  // How long the PDF wait looks for the file before it gives up.
  int SekundyCzekaniaNaPDF = 60;
  // Control sequences of the port printer: 0 all, 1 no text styles, 2 none.
  int Special = 0;
  // The full path of the last PDF file.
  AnsiString SciezkaPDF;
  // The graphic printer's port output was switched to the system printer
  // for this printout.
  bool PortPrzelaczony = false;

private:
  void ZbudujStrony(TFmTRVProgress* postep);
};
