#pragma once
// TMPrinter: builds a print document through its OnBuildDoc event, shows it
// in a modal preview and prints it: to a PDF file when one is set, else to
// the system's default printer, else to a PDF file the person names.
#include "qx7print/Mprdoc.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The print kinds of PrintOptions: text, graphics, or text when the output
// takes it and graphics otherwise. This package prints graphics in each.
enum : uint8_t { mpoText = 0, mpoGraphic = 1, mpoTextOrGraphic = 2 };

using TMBuildDocEvent = std::function<void(TObject* Sender, TMPrintDocument* Document)>;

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
  // A PDF file that takes every printout instead of a printer ("" none).
  const std::string& GetPdfFileName() const { return pdfFileName_; }
  void SetPdfFileName(const std::string& v) { pdfFileName_ = v; }
  // The PDF file written last ("" none).
  const std::string& GetLastPdfFile() const { return lastPdf_; }

  // Asked before each document is built.
  TNotifyEvent OnReadConfig;
  // Fills the document with pages.
  TMBuildDocEvent OnBuildDoc;

  // Builds the document and shows it in the modal preview; returns when the
  // preview is closed. Exceptions of the build pass on.
  void ModalPreview();
  // Builds the document and prints it at once.
  void PrintWithoutPreview();
  // The document being previewed or printed (null otherwise).
  TMPrintDocument* GetDocument() const { return document_.get(); }
  // Prints the built document (nothing when none is built); a cancelled
  // choice of the PDF file ends with the silent abort.
  void Print();
  // Writes the built document to a PDF file; raises EMPrintError when the file
  // cannot be written.
  void WritePdf(const std::string& path);

  // Whether the system has a printer to print on.
  static bool PrinterAvailable();
  // The names of the installed printers; the default printer's ("" none).
  static std::vector<std::string> PrinterNames();
  static std::string DefaultPrinterName();

private:
  void Build();
  void PrintOnPrinter();
  uint8_t printOptions_ = mpoTextOrGraphic;
  std::string jobTitle_;
  std::string previewTitle_;
  int copies_ = 1;
  std::string pdfFileName_;
  std::string lastPdf_;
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
  TButton* BtnZamknij;
  TLabel* LblStrona;
  TMPrintPageView* Widok;

  int GetPageIndex() const { return Widok->GetPageIndex(); }
  void SetPageIndex(int v);

private:
  void ShowPageNumber();
  TMPrinter* printer_;
};
