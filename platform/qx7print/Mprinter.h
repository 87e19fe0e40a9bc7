#pragma once
// TMPrinter: builds a print document through its OnBuildDoc event, shows it
// in a modal preview and prints it: on the port printer as lines of text, or
// graphically to a PDF file when one is set, else to the current system
// printer, else to a PDF file the person names.
#include "qx7print/Mprdoc.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Menus.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The print kinds of PrintOptions: text, graphics, or text when the output
// takes it and graphics otherwise. The port prints text only.
enum : uint8_t { mpoText = 0, mpoGraphic = 1, mpoTextOrGraphic = 2 };

// Where Print sends a printout: the system printer or the port printer.
enum TMPrintOutput : uint8_t { mpoPrinter = 0, mpoPort = 1 };

// The code pages of the port and of the text export (CharSet, ExportCharSet).
enum : int { mcsAnsiWindows = 0, mcsAscii = 1, mcsLatin2 = 2, mcsMazovia = 3 };

// The request kinds of OnGetSpecialBuffer (see README.md for what the
// package sends on its own).
enum : uint8_t {
  mskPageBreak = 1,        // after a page that another page follows
  mskDocumentEnd = 2,      // after the last page
  mskStyleOn = 3,          // bold print on
  mskStyleOff = 4,         // bold print off
  mskCondensedOn = 5,      // condensed print on
  mskLineEnd = 6,          // the end of a line
  mskCondensedOff = 7,     // condensed print off
  mskPageLastLineEnd = 8,  // the end of a page's last line
  mskDocumentStart = 9,    // before the first page
  mskDocumentFinish = 10,  // after everything else
};

class TVelSetOfIntegers;

using TMBuildDocEvent = std::function<void(TObject* Sender, TMPrintDocument* Document)>;
// The settings were shown; Changed when the person changed them.
using TMConfigEvent = std::function<void(TObject* Sender, bool& Changed)>;
// Asks which pages to print (indexes from 0); Print false cancels.
using TMPageRangeEvent =
    std::function<void(TObject* Sender, bool& Print, int& FromPage, int& ToPage, int PageCount, bool Export)>;
// The bytes of a request kind for the port: Buffer and Codes (the positions
// of control bytes in it) come with the package's own sequence; Handled true
// sends what the handler left instead.
using TMSpecialBufferEvent = std::function<void(TObject* Sender, std::string& Buffer, TVelSetOfIntegers& Codes,
                                                bool& Handled, uint8_t Kind)>;

// An export type offered in the preview's export menu.
struct TMExportType {
  std::string Name;
  TNotifyEvent Handler;
  int PrintOption = 0;
};

class TMPrinter : public TComponent {
public:
  explicit TMPrinter(TComponent* owner = nullptr);
  ~TMPrinter() override;

  uint8_t GetPrintOptions() const { return printOptions_; }
  void SetPrintOptions(uint8_t v) { printOptions_ = v; }
  const std::string& GetJobTitle() const { return jobTitle_; }
  void SetJobTitle(const std::string& v) { jobTitle_ = v; }
  const std::string& GetPreviewTitle() const { return previewTitle_; }
  void SetPreviewTitle(const std::string& v) { previewTitle_ = v; }
  int GetCopies() const { return copies_; }
  void SetCopies(int v) { copies_ = v < 1 ? 1 : v; }
  // A PDF file that takes every graphic printout instead of a printer ("" none).
  const std::string& GetPdfFileName() const { return pdfFileName_; }
  void SetPdfFileName(const std::string& v) { pdfFileName_ = v; }
  // The PDF file written last ("" none).
  const std::string& GetLastPdfFile() const { return lastPdf_; }

  TMPrintOutput GetPrintOutput() const { return printOutput_; }
  void SetPrintOutput(TMPrintOutput v) { printOutput_ = v; }
  // "LPT1" to "LPT8": the port's device is the machine value of that name
  // under SOFTWARE\QUILLON\TRVWin\Porty, else /dev/lp0 to /dev/lp7.
  const std::string& GetPortName() const { return portName_; }
  void SetPortName(const std::string& v) { portName_ = v; }
  // A file that takes the text output instead of the port ("" none); it is
  // written anew.
  const std::string& GetTextFileName() const { return textFileName_; }
  void SetTextFileName(const std::string& v) { textFileName_ = v; }
  // mcs... code pages of the port and of the text export.
  int GetCharSet() const { return charSet_; }
  void SetCharSet(int v) { charSet_ = v < 0 || v > 3 ? 0 : v; }
  int GetExportCharSet() const { return exportCharSet_; }
  void SetExportCharSet(int v) { exportCharSet_ = v < 0 || v > 3 ? 0 : v; }
  // Page feeds on the port: 0 none, 1 after the last page, 2 after every
  // page, 3 after every page but the last.
  int GetFormFeed() const { return formFeed_; }
  void SetFormFeed(int v) { formFeed_ = v < 0 || v > 3 ? 0 : v; }
  // Blank lines left out at a page's end: 0 never, 1 on the last page, 2 on all.
  int GetSavePaper() const { return savePaper_; }
  void SetSavePaper(int v) { savePaper_ = v < 0 || v > 2 ? 0 : v; }
  // Lines of text on a page.
  int GetTextHeight() const { return textHeight_; }
  void SetTextHeight(int v) { textHeight_ = v < 1 ? 1 : v; }
  // The port gets the whole printout from a file written first.
  bool GetIndirect() const { return indirect_; }
  void SetIndirect(bool v) { indirect_ = v; }
  // Dead margins (mfsLeft..mfsBottom) in percent of the page width or height.
  int GetDeadMargin(int side) const { return deadMargins_[side & 3]; }
  void SetDeadMargin(int side, int v) { deadMargins_[side & 3] = v < 0 ? 0 : v > 99 ? 99 : v; }
  // Enlargement of condensed characters in percent.
  int GetFactor() const { return factor_; }
  void SetFactor(int v) { factor_ = v; }
  // Smoothness of the preview's scrolling.
  int GetScrollDiv() const { return scrollDiv_; }
  void SetScrollDiv(int v) { scrollDiv_ = v; }
  // The page range is asked for from this page count on.
  int GetMinPageCountToQuery() const { return minPageCountToQuery_; }
  void SetMinPageCountToQuery(int v) { minPageCountToQuery_ = v; }
  // Characters on a line in normal and in condensed print.
  int GetTextNormalWidth() const { return textNormalWidth_; }
  void SetTextNormalWidth(int v) { textNormalWidth_ = v; }
  int GetTextCondensedWidth() const { return textCondensedWidth_; }
  void SetTextCondensedWidth(int v) { textCondensedWidth_ = v; }
  bool GetPreviewPrefersText() const { return previewPrefersText_; }
  void SetPreviewPrefersText(bool v) { previewPrefersText_ = v; }
  bool GetDriverPrefersText() const { return driverPrefersText_; }
  void SetDriverPrefersText(bool v) { driverPrefersText_ = v; }
  bool GetAvoidRasterPrinting() const { return avoidRasterPrinting_; }
  void SetAvoidRasterPrinting(bool v) { avoidRasterPrinting_ = v; }
  // The line between pages of a text export.
  const std::string& GetExportPageBreak() const { return exportPageBreak_; }
  void SetExportPageBreak(const std::string& v) { exportPageBreak_ = v; }

  // Asked before each document is built.
  TNotifyEvent OnReadConfig;
  // Fills the document with pages.
  TMBuildDocEvent OnBuildDoc;
  // The preview's "Ustawienia".
  TMConfigEvent OnConfig;
  // Asked before printing when the page count reaches MinPageCountToQuery.
  TMPageRangeEvent OnPageRange;
  TMSpecialBufferEvent OnGetSpecialBuffer;

  // The preview's export menu: a type of that name is replaced; removing an
  // unknown name does nothing.
  void RegisterExportType(const std::string& name, TNotifyEvent handler, int printOption);
  void UnregisterExportType(const std::string& name);
  const std::vector<TMExportType>& GetExportTypes() const { return exportTypes_; }

  // Builds the document and shows it in the modal preview; returns when the
  // preview is closed. Exceptions of the build pass on.
  void ModalPreview();
  // Builds the document and prints it at once.
  void PrintWithoutPreview();
  // The document being previewed or printed (null otherwise).
  TMPrintDocument* GetDocument() const { return document_.get(); }
  // Prints the built document (nothing when none is built) after asking for
  // the page range; false when the range was refused. On the printer a
  // cancelled choice of the PDF file ends with the silent abort.
  bool Print();
  // Writes the built document to a PDF file; raises EMPrintError when the file
  // cannot be written.
  void WritePdf(const std::string& path);
  void WritePdf(const std::string& path, int fromPage, int toPage);
  // The bytes the port gets for pages from..to of the built document.
  std::string TextOutput(int fromPage, int toPage);
  // Appends bytes to a buffer of OnGetSpecialBuffer, marking them as control bytes.
  static void ConcatenateBuffer(std::string& buffer, TVelSetOfIntegers& codes, const std::string& bytes);
  // The device path of a port name; raises EMPrintError for another name.
  static std::string PortDevice(const std::string& portName);

  // Whether the system has a printer to print on (any installed one).
  static bool PrinterAvailable();
  // The names of the system's installed printers; the default printer's
  // ("" none).
  static std::vector<std::string> PrinterNames();
  static std::string DefaultPrinterName();
  // The current system printer that graphic printouts go to (the chosen
  // one while it is installed, else the default, else the first installed
  // one) and its index in PrinterNames (-1 none).
  static std::string CurrentPrinterName();
  static int CurrentPrinterIndex();
  static void SetCurrentPrinterName(const std::string& name);
  // The orientation of the system printer.
  static bool GetLandscape();
  static void SetLandscape(bool v);

private:
  void Build();
  void PrintOnPrinter(int fromPage, int toPage);
  void PrintOnPort(int fromPage, int toPage);
  std::string Special(uint8_t kind);
  uint8_t printOptions_ = mpoTextOrGraphic;
  std::string jobTitle_;
  std::string previewTitle_;
  int copies_ = 1;
  std::string pdfFileName_;
  std::string lastPdf_;
  TMPrintOutput printOutput_ = mpoPrinter;
  std::string portName_ = "LPT1";
  std::string textFileName_;
  int charSet_ = mcsAnsiWindows;
  int exportCharSet_ = mcsAnsiWindows;
  int formFeed_ = 2;
  int savePaper_ = 0;
  int textHeight_ = 60;
  bool indirect_ = false;
  int deadMargins_[4] = {0, 0, 0, 0};
  int factor_ = 40;
  int scrollDiv_ = 2;
  int minPageCountToQuery_ = 2;
  int textNormalWidth_ = 80;
  int textCondensedWidth_ = 132;
  bool previewPrefersText_ = false;
  bool driverPrefersText_ = false;
  bool avoidRasterPrinting_ = false;
  std::string exportPageBreak_;
  std::vector<TMExportType> exportTypes_;
  std::unique_ptr<TMPrintDocument> document_;
};

// One page of a document, scaled to fit the control.
class TMPrintPageView : public TCustomControl {
public:
  explicit TMPrintPageView(TComponent* owner) : TCustomControl(owner) {}
  void SetDocument(TMPrintDocument* doc) {
    document_ = doc;
    Invalidate();
  }
  int GetPageIndex() const { return page_; }
  void SetPageIndex(int v);

protected:
  void Paint() override;

private:
  TMPrintDocument* document_ = nullptr;
  int page_ = 0;
};

// The modal preview: the page with buttons to turn pages, print and close.
class TMPrintPreview : public TForm {
public:
  TMPrintPreview(TComponent* owner, TMPrinter* printer);

  TPanel* Pasek;
  TButton* BtnDrukuj;
  TButton* BtnPoprzednia;
  TButton* BtnNastepna;
  // The export menu (shown when export types are registered) and the settings.
  TButton* BtnEksport;
  TButton* BtnUstawienia;
  TButton* BtnZamknij;
  TPopupMenu* MenuEksportu;
  TLabel* LblStrona;
  TMPrintPageView* Widok;

  int GetPageIndex() const { return Widok->GetPageIndex(); }
  void SetPageIndex(int v);

  // Fills the export menu from the printer's export types.
  void UpdateExportMenu();

private:
  void ShowPageNumber();
  TMPrinter* printer_;
};
