/*
 * Builds a print document through the OnBuildDoc handler and sends it to a text file, a port, a
 * PDF file or a system printer, straight away or from a preview window. Build reads the settings
 * and fixes the text mode before the handler adds pages. ModalPreview and PrintWithoutPreview hold
 * the document only for the length of their call, and Print does nothing without one. Text output
 * turns characters and attributes into bytes with control codes, while the graphic ways share one
 * page-drawing loop. The chosen printer and the orientation are kept once for the whole process,
 * not for each TMPrinter.
 */
#include "qx7print/Mprinter.h"

#include "qx7files/Mfile.h"
#include "qx7tools/Codepage.h"
#include "qx7tools/Velcont.h"
#include "vcl/core/Registry.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Windows.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// PDF pages are drawn at 1200 dpi.
constexpr int kPdfDpi = 1200;

QPageSize DocumentPageSize(const TMPrintDocument* doc) {
  // Document units are tenths of a millimetre, so 2100 becomes 210 mm.
  return QPageSize(QSizeF(doc->GetPageWidth() / 10.0, doc->GetPageHeight() / 10.0), QPageSize::Millimeter);
}

// Draws pages fromPage to toPage, counted from 0 and both included, stopping early at the
// document's end. scale is device pixels per unit; dx and dy are in units and move the contents of
// each page.
void DrawRange(QPaintDevice& device, const TMPrintDocument* doc, double scale, int fromPage, int toPage,
               const std::function<bool()>& newPage, const std::string& failure, double dx = 0, double dy = 0) {
  QPainter painter;
  // An unwritable file or a printer that cannot start shows up here, before any page is drawn.
  if (!painter.begin(&device)) throw EMPrintError(failure);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(dx * scale, dy * scale);
  for (int i = std::max(0, fromPage); i <= toPage && i < doc->GetPageCount(); ++i) {
    // The device already stands on a blank page after begin, so a new one is asked for only
    // between pages; asking before the first would leave an empty sheet.
    if (i > fromPage && !newPage()) break;
    doc->DrawPage(i, painter, scale);
  }
  painter.end();
}

}  // namespace

// ---------------------------------------------------------------- printer

namespace {

// The system printer chosen for graphic printouts ("" the default one).
std::string& CurrentPrinter() {
  // A static inside the function is created at its first use, so it is ready whenever another
  // file's start-up code sets the printer.
  static std::string name;
  return name;
}
bool& Landscape() {
  static bool landscape = false;
  return landscape;
}

TMCodePage CodePageOf(int charSet) {
  switch (charSet) {
    case mcsAscii: return TMCodePage::Ascii;
    case mcsLatin2: return TMCodePage::Latin2;
    case mcsMazovia: return TMCodePage::Mazovia;
    // A character set without a case of its own is written as Windows-1250.
    default: return TMCodePage::Windows1250;
  }
}

// Writes bytes at the end of a file or device, through the file layer.
void WriteTo(const std::string& path, const std::string& bytes, bool anew) {
  TMFile file;
  file.SetPath(path);
  file.Open();
  // Cutting the file to nothing first keeps the tail of a longer old text from staying behind the
  // new one.
  if (anew)
    file.SetSize(0);
  else
    file.SetPointer(file.GetSize());
  file.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  file.Flush();
  file.Close();
}

}  // namespace

TMPrinter::TMPrinter(TComponent* owner) : TComponent(owner) {}
TMPrinter::~TMPrinter() = default;

// Any installed printer will do: a printout goes to the chosen one, the
// default one or the first one (CurrentPrinterName), never to the PDF
// dialog while one is there.
bool TMPrinter::PrinterAvailable() { return !PrinterNames().empty(); }

std::vector<std::string> TMPrinter::PrinterNames() {
  std::vector<std::string> nazwy;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) nazwy.push_back(n.toStdString());
  return nazwy;
}

std::string TMPrinter::DefaultPrinterName() {
  return QPrinterInfo::defaultPrinterName().toStdString();
}

// Takes the chosen printer if it is still installed, then the system default, then the first in
// the list. The answer is empty only when no printer is installed.
std::string TMPrinter::CurrentPrinterName() {
  const std::vector<std::string> names = PrinterNames();
  for (const std::string& n : names)
    if (n == CurrentPrinter()) return n;
  const std::string def = DefaultPrinterName();
  for (const std::string& n : names)
    if (n == def) return n;
  return names.empty() ? std::string() : names.front();
}

int TMPrinter::CurrentPrinterIndex() {
  const std::vector<std::string> names = PrinterNames();
  const std::string current = CurrentPrinterName();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == current) return static_cast<int>(i);
  // With no printer installed the answer is -1.
  return -1;
}

// The name is not checked here; one that is not installed is passed over by CurrentPrinterName,
// which then falls back to the default.
void TMPrinter::SetCurrentPrinterName(const std::string& name) { CurrentPrinter() = name; }
bool TMPrinter::GetLandscape() { return Landscape(); }
void TMPrinter::SetLandscape(bool v) { Landscape() = v; }

// Names are unique: registering a known name replaces its handler and option in place, so the
// entry keeps its position in the export menu.
void TMPrinter::RegisterExportType(const std::string& name, TNotifyEvent handler, int printOption) {
  for (TMExportType& t : exportTypes_)
    if (t.Name == name) {
      t.Handler = std::move(handler);
      t.PrintOption = printOption;
      return;
    }
  exportTypes_.push_back({name, std::move(handler), printOption});
}

void TMPrinter::UnregisterExportType(const std::string& name) {
  std::erase_if(exportTypes_, [&](const TMExportType& t) { return t.Name == name; });
}

void TMPrinter::Build() {
  document_ = std::make_unique<TMPrintDocument>();
  // The handler runs before the settings are read below, so what it changes still decides the text
  // mode and the code page of this document.
  if (OnReadConfig) OnReadConfig(this);
  // The port prints text; the system printer text when asked to or when the
  // printout leaves it to the printer's preference.
  const bool text = printOutput_ == mpoPort || !textFileName_.empty() || printOptions_ == mpoText ||
                    (printOptions_ == mpoTextOrGraphic && driverPrefersText_);
  document_->SetTextMode(text, textHeight_);
  // A text file has its own character set, apart from the port's. TextOutput makes the same
  // choice, so fields are laid out in the code page they are later written in.
  document_->SetTextCodePage(CodePageOf(textFileName_.empty() ? charSet_ : exportCharSet_));
  // Last, because the text mode and code page must be set before the first page is added.
  if (OnBuildDoc) OnBuildDoc(this, document_.get());
}

void TMPrinter::ModalPreview() {
  // The guard is declared before Build and the preview, so it frees the document even when one of
  // them throws, and only after the preview, which points to it, is gone.
  struct Drop {
    std::unique_ptr<TMPrintDocument>& d;
    ~Drop() { d.reset(); }
  } drop{document_};
  // The preview takes the document in its constructor, so it has to be built by then.
  Build();
  TMPrintPreview preview(nullptr, this);
  preview.ShowModal();
}

void TMPrinter::PrintWithoutPreview() {
  struct Drop {
    std::unique_ptr<TMPrintDocument>& d;
    ~Drop() { d.reset(); }
  } drop{document_};
  Build();
  Print();
}

// Answers false when there is no document or the user declines in OnPageRange; the preview then
// stays open. The first target that is set wins: port or text file, PDF file, system printer, and
// last a PDF file the user names.
bool TMPrinter::Print() {
  if (!document_) return false;
  const int count = document_->GetPageCount();
  int from = 0, to = count - 1;
  // The count must be above zero for the clamping below, whose upper bound would otherwise be -1.
  // Short printouts, under minPageCountToQuery_, go out whole without a question.
  if (count > 0 && OnPageRange && count >= minPageCountToQuery_) {
    bool print = true;
    OnPageRange(this, print, from, to, count, false);
    if (!print) return false;
    from = std::clamp(from, 0, count - 1);
    // Clamped after from, so the range holds at least one page: with 5 pages, an answer of 7 to 2
    // becomes 4 to 4.
    to = std::clamp(to, from, count - 1);
  }
  if (printOutput_ == mpoPort || !textFileName_.empty()) {
    PrintOnPort(from, to);
    return true;
  }
  if (!pdfFileName_.empty()) {
    WritePdf(pdfFileName_, from, to);
    return true;
  }
  if (PrinterAvailable()) {
    PrintOnPrinter(from, to);
    return true;
  }
  TSaveDialog dlg(nullptr);
  dlg.SetTitle("Zapisz wydruk w pliku PDF");
  dlg.SetFilter("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
  dlg.SetDefaultExt("pdf");
  dlg.SetFileName(jobTitle_.empty() ? "Wydruk.pdf" : jobTitle_ + ".pdf");
  dlg.SetOptions(TOpenOptions{ofOverwritePrompt, ofPathMustExist, ofHideReadOnly, ofEnableSizing});
  // A cancelled dialog or a blank name ends in Abort instead of answering false.
  if (!dlg.Execute() || Trim(dlg.GetFileName()).empty()) Abort();
  WritePdf(Trim(dlg.GetFileName()), from, to);
  return true;
}

void TMPrinter::WritePdf(const std::string& path) {
  if (document_) WritePdf(path, 0, document_->GetPageCount() - 1);
}

void TMPrinter::WritePdf(const std::string& path, int fromPage, int toPage) {
  if (!document_) return;
  QPdfWriter pdf(QString::fromStdString(path));
  pdf.setResolution(kPdfDpi);
  // The margins are zero because the document adds its own when it draws; margins here would be
  // counted twice.
  pdf.setPageLayout(QPageLayout(DocumentPageSize(document_.get()), QPageLayout::Portrait, QMarginsF()));
  pdf.setTitle(QString::fromStdString(jobTitle_.empty() ? previewTitle_ : jobTitle_));
  pdf.setCreator("Tarvik 7");
  // 1200 / 254 is about 4.72 pixels a unit, so a page 2100 units wide is about 9921 pixels wide.
  DrawRange(pdf, document_.get(), kPdfDpi / 254.0, fromPage, toPage, [&] { return pdf.newPage(); },
            "Nie można zapisać pliku " + path);
  // Reached only when drawing did not throw, so a failed attempt leaves the previous path in
  // place.
  lastPdf_ = path;
}

void TMPrinter::PrintOnPrinter(int fromPage, int toPage) {
  const std::string name = CurrentPrinterName();
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(name));
  // The printer may have been removed since its name was looked up.
  if (info.isNull()) throw EMPrintError("Brak drukarki " + name + " w systemie");
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(jobTitle_.empty() ? previewTitle_ : jobTitle_));
  printer.setCopyCount(copies_);
  // Puts the origin at the paper's corner instead of the printable area's, as the document's
  // coordinates expect.
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(DocumentPageSize(document_.get()),
                                    Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
  // The printer cannot print on its dead margins: the page moves past them.
  const double dx = -deadMargins_[mfsLeft] * document_->GetPageWidth() / 100.0;
  // Dead margins are percentages of the page: 1 on a height of 2970 gives -29.7 units, moving the
  // contents up by about 3 mm.
  const double dy = -deadMargins_[mfsTop] * document_->GetPageHeight() / 100.0;
  // The resolution is asked of the printer, since high resolution mode depends on the device; at
  // 600 dpi a unit is about 2.36 pixels.
  DrawRange(printer, document_.get(), printer.resolution() / 254.0, fromPage, toPage,
            [&] { return printer.newPage(); },
            "Nie można drukować na drukarce " + printer.printerName().toStdString(), dx, dy);
}

// Accepts LPT1 to LPT8 in either case and with spaces around, and throws on anything else. A path
// set in the registry under the port's name comes first; a blank one counts as not set.
std::string TMPrinter::PortDevice(const std::string& portName) {
  const std::string name = UpperCase(Trim(portName));
  // The length is tested first, so that the fourth character exists when it is read.
  if (name.size() != 4 || name.compare(0, 3, "LPT") != 0 || name[3] < '1' || name[3] > '8')
    throw EMPrintError("Nieznany port drukarki: " + portName);
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  std::string path;
  if (reg.OpenKeyReadOnly("SOFTWARE\\QUILLON\\TRVWin\\Porty") && reg.TryReadString(name, path) &&
      !Trim(path).empty())
    return Trim(path);
  // Line printer devices count from 0 and ports from 1: LPT1 becomes /dev/lp0.
  return std::string("/dev/lp") + static_cast<char>(name[3] - 1);
}

void TMPrinter::ConcatenateBuffer(std::string& buffer, TVelSetOfIntegers& codes, const std::string& bytes) {
  for (char c : bytes) {
    // The position is noted before the byte is added, so it is that byte's own index: two bytes
    // appended to a buffer of 5 give 5 and 6.
    codes.Add(static_cast<int>(buffer.size()));
    buffer.push_back(c);
  }
}

// Answers the control bytes for one event of the printout. The handler is also asked about kinds
// that have no bytes of their own, such as the document's start, and by setting handled it
// replaces the bytes, even with none.
std::string TMPrinter::Special(uint8_t kind) {
  std::string own;
  switch (kind) {
    case mskPageBreak:
      // formFeed_ 1 ejects only after the last page, 2 after each page and 3 only between pages;
      // other values send no form feed. Three pages thus get 1, 3 or 2 of them.
      if (formFeed_ == 2 || formFeed_ == 3) own = "\x0C";
      break;
    case mskDocumentEnd:
      if (formFeed_ == 1 || formFeed_ == 2) own = "\x0C";
      break;
    // The literal is split because E and F are hexadecimal digits and would otherwise be read as
    // part of the escape.
    case mskStyleOn: own = "\x1B" "E"; break;
    case mskStyleOff: own = "\x1B" "F"; break;
    case mskCondensedOn: own = "\x0F"; break;
    case mskCondensedOff: own = "\x12"; break;
    case mskLineEnd:
    case mskPageLastLineEnd: own = "\r\n"; break;
    default: break;
  }
  if (!OnGetSpecialBuffer) return own;
  std::string buffer;
  TVelSetOfIntegers codes;
  ConcatenateBuffer(buffer, codes, own);
  bool handled = false;
  OnGetSpecialBuffer(this, buffer, codes, handled, kind);
  return handled ? buffer : own;
}

// Makes the bytes for a port or a text file. A file gets plain text with page break text between
// pages and no control codes. toPage must be a page of the document; Print sees to that.
std::string TMPrinter::TextOutput(int fromPage, int toPage) {
  std::string out;
  if (!document_ || fromPage > toPage) return out;
  const bool file = !textFileName_.empty();
  const TMCodePage page = CodePageOf(file ? exportCharSet_ : charSet_);
  if (!file) out += Special(mskDocumentStart);
  for (int p = fromPage; p <= toPage; ++p) {
    if (file && p > fromPage) out += Utf8ToCodePage(exportPageBreak_, page) + "\r\n";
    // 2 leaves out the blank lines above the footers on each page, 1 only on the last page
    // printed. A text file never has them.
    const bool save = savePaper_ == 2 || (savePaper_ == 1 && p == toPage);
    const std::vector<TMPrintTextLine> lines = document_->TextPage(p, save || file);
    for (size_t i = 0; i < lines.size(); ++i) {
      const TMPrintTextLine& line = lines[i];
      // Trailing spaces are dropped together with their attributes, so they cause no style codes.
      size_t end = line.Chars.size();
      while (end > 0 && line.Chars[end - 1] == U' ') --end;
      uint8_t current = 0;
      std::u32string run;
      // Text is converted run by run, so control codes go into the output as they are and never
      // pass through the code page conversion.
      auto flush = [&] {
        out += Utf8ToCodePage(vcl::utf8::FromU32(run), page);
        run.clear();
      };
      for (size_t c = 0; c < end; ++c) {
        const uint8_t a = file ? 0 : line.Attrs[c];
        if (a != current) {
          // The text collected so far belongs to the old attributes and has to go out before the
          // codes that change them.
          flush();
          // Styles that end are switched off before new ones are switched on. Plain ab followed by
          // bold CD gives ab, style on, CD, and style off at the line's end.
          if ((current & mtaBold) && !(a & mtaBold)) out += Special(mskStyleOff);
          if ((current & mtaCondensed) && !(a & mtaCondensed)) out += Special(mskCondensedOff);
          if (!(current & mtaBold) && (a & mtaBold)) out += Special(mskStyleOn);
          if (!(current & mtaCondensed) && (a & mtaCondensed)) out += Special(mskCondensedOn);
          current = a;
        }
        run.push_back(line.Chars[c]);
      }
      flush();
      // Each line closes its own styles, which is why current can start at 0 on the next one.
      if (current & mtaBold) out += Special(mskStyleOff);
      if (current & mtaCondensed) out += Special(mskCondensedOff);
      if (file)
        out += "\r\n";
      else
        out += Special(i + 1 == lines.size() ? mskPageLastLineEnd : mskLineEnd);
    }
    // The last page printed gets the document end instead of a page break, so formFeed_ can treat
    // the two differently.
    if (!file) out += Special(p < toPage ? mskPageBreak : mskDocumentEnd);
  }
  if (!file) out += Special(mskDocumentFinish);
  return out;
}

void TMPrinter::PrintOnPort(int fromPage, int toPage) {
  std::string bytes = TextOutput(fromPage, toPage);
  if (!textFileName_.empty()) {
    // A text file is written once, whatever the number of copies, and replaces what was there.
    WriteTo(textFileName_, bytes, true);
    return;
  }
  std::string all;
  // Copies are whole printouts one after another, each with its own start and finish codes.
  for (int i = 0; i < copies_; ++i) all += bytes;
  // An unknown port throws here, before anything is written.
  const std::string device = PortDevice(portName_);
  if (!indirect_) {
    WriteTo(device, all, false);
    return;
  }
  // Indirectly: the whole printout goes to a file first, then from it to the port.
  QTemporaryDir dir;
  if (!dir.isValid()) throw EMPrintError("Nie można utworzyć pliku pośredniego wydruku");
  const std::string temp = dir.filePath("wydruk.prn").toStdString();
  WriteTo(temp, all, true);
  TMFile file;
  file.SetPath(temp);
  file.SetReadOnly(true);
  file.Open();
  std::string read(static_cast<size_t>(file.GetSize()), '\0');
  const int64_t n = file.Read(read.data(), static_cast<int64_t>(read.size()));
  // A read may bring fewer bytes than asked for; the unread rest would otherwise go to the port as
  // zero bytes.
  read.resize(static_cast<size_t>(n));
  // Closed before dir goes out of scope, which removes the directory and the file in it.
  file.Close();
  WriteTo(device, read, false);
}

// ---------------------------------------------------------------- preview

void TMPrintPageView::SetPageIndex(int v) {
  const int count = document_ ? document_->GetPageCount() : 0;
  // The upper limit comes first: without pages it makes v -1, and the next test brings that to 0.
  // Paint therefore checks the page count before it draws.
  if (v >= count) v = count - 1;
  if (v < 0) v = 0;
  page_ = v;
  Invalidate();
}

void TMPrintPageView::Paint() {
  QPainter* p = GetCanvas()->Painter();
  if (!p) return;
  const TRect r = GetClientRect();
  p->fillRect(QRect(0, 0, r.Width(), r.Height()), QColor(128, 128, 128));
  if (!document_ || document_->GetPageCount() == 0) return;
  const int margin = 12;
  const double sx = (r.Width() - 2.0 * margin) / document_->GetPageWidth();
  const double sy = (r.Height() - 2.0 * margin) / document_->GetPageHeight();
  // The smaller ratio shows the whole page: an area of 820 by 900 gives min(0.379, 0.295), a page
  // of about 619 by 876 pixels. The lower limit keeps the scale positive in a window smaller than
  // its margins.
  const double scale = std::max(0.01, std::min(sx, sy));
  const double w = document_->GetPageWidth() * scale, h = document_->GetPageHeight() * scale;
  const QPointF origin((r.Width() - w) / 2, (r.Height() - h) / 2);
  // The painter belongs to the canvas, so the shift to the page's corner must be undone after
  // drawing.
  p->save();
  p->setRenderHint(QPainter::Antialiasing);
  p->setRenderHint(QPainter::TextAntialiasing);
  p->fillRect(QRectF(origin + QPointF(3, 3), QSizeF(w, h)), QColor(64, 64, 64));
  p->fillRect(QRectF(origin, QSizeF(w, h)), Qt::white);
  p->translate(origin);
  document_->DrawPage(page_, *p, scale);
  p->restore();
}

TMPrintPreview::TMPrintPreview(TComponent* owner, TMPrinter* printer) : TForm(owner), printer_(printer) {
  SetName("MPrintPreview");
  SetCaption(printer->GetPreviewTitle().empty() ? "Podgląd wydruku" : printer->GetPreviewTitle());
  SetBounds(0, 0, 820, 1000);
  SetPosition(poScreenCenter);
  // The form sees keys before the focused button does, so the paging keys work wherever the focus
  // is.
  SetKeyPreview(true);

  Pasek = new TPanel(this);
  Pasek->SetParent(this);
  Pasek->SetAlign(alTop);
  Pasek->SetHeight(40);
  Pasek->SetCaption("");
  auto button = [this](const char* name, const char* caption, int left, int width) {
    auto* b = new TButton(this);
    b->SetName(name);
    b->SetParent(Pasek);
    b->SetCaption(caption);
    b->SetBounds(left, 7, width, 26);
    return b;
  };
  BtnDrukuj = button("BtnDrukuj", "Drukuj", 8, 90);
  BtnPoprzednia = button("BtnPoprzednia", "Poprzednia", 110, 90);
  BtnNastepna = button("BtnNastepna", "Następna", 204, 90);
  BtnEksport = button("BtnEksport", "Eksport", 430, 90);
  BtnUstawienia = button("BtnUstawienia", "Ustawienia", 524, 90);
  BtnZamknij = button("BtnZamknij", "Zamknij", 720, 90);
  BtnUstawienia->SetVisible(static_cast<bool>(printer_->OnConfig));
  MenuEksportu = new TPopupMenu(this);
  MenuEksportu->SetName("MenuEksportu");
  // Needs both the menu and BtnEksport, as it fills the one and shows or hides the other.
  UpdateExportMenu();
  BtnZamknij->SetModalResult(mrCancel);
  BtnZamknij->SetCancel(true);
  LblStrona = new TLabel(this);
  LblStrona->SetParent(Pasek);
  LblStrona->SetBounds(306, 12, 120, 18);

  Widok = new TMPrintPageView(this);
  Widok->SetParent(this);
  Widok->SetAlign(alClient);
  Widok->SetDocument(printer_->GetDocument());
  // Comes after the label, the buttons and the view are made, because it updates all of them.
  SetPageIndex(0);

  BtnDrukuj->OnClick = [this](TObject*) {
    // The preview closes only after a printout; a declined page range leaves it open.
    if (printer_->Print()) SetModalResult(mrOk);
  };
  BtnEksport->OnClick = [this](TObject*) {
    const TPoint p = BtnEksport->ClientToScreen(Point(0, BtnEksport->GetHeight()));
    MenuEksportu->Popup(p.X, p.Y);
  };
  BtnUstawienia->OnClick = [this](TObject*) {
    bool changed = false;
    if (printer_->OnConfig) printer_->OnConfig(printer_, changed);
    // The settings handler may have added or removed export types.
    if (changed) UpdateExportMenu();
  };
  BtnPoprzednia->OnClick = [this](TObject*) { SetPageIndex(GetPageIndex() - 1); };
  BtnNastepna->OnClick = [this](TObject*) { SetPageIndex(GetPageIndex() + 1); };
  OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    const int count = printer_->GetDocument() ? printer_->GetDocument()->GetPageCount() : 0;
    switch (key) {
      case VK_PRIOR: SetPageIndex(GetPageIndex() - 1); break;
      case VK_NEXT: SetPageIndex(GetPageIndex() + 1); break;
      case VK_HOME: SetPageIndex(0); break;
      // An empty document passes -1 here, which the view turns into 0.
      case VK_END: SetPageIndex(count - 1); break;
      default: return;
    }
    // Zero marks the key as used, so no other control acts on it; other keys have returned above
    // unchanged.
    key = 0;
  };
}

void TMPrintPreview::UpdateExportMenu() {
  MenuEksportu->GetItems()->Clear();
  for (const TMExportType& t : printer_->GetExportTypes()) {
    auto* item = new TMenuItem(this);
    item->SetCaption(t.Name);
    // A copy, because the list entry may be gone or moved by the time the item is clicked.
    const std::string name = t.Name;
    item->OnClick = [this, name](TObject*) {
      // The handler may change the list; it is looked up when chosen.
      for (const TMExportType& e : printer_->GetExportTypes())
        if (e.Name == name && e.Handler) {
          // The handler is copied before the call, since it may change the list and destroy the
          // stored one while it runs. For the same reason the loop ends right after it.
          TNotifyEvent handler = e.Handler;
          handler(printer_);
          break;
        }
    };
    MenuEksportu->GetItems()->Add(item);
  }
  BtnEksport->SetVisible(!printer_->GetExportTypes().empty());
}

void TMPrintPreview::SetPageIndex(int v) {
  // The view goes first, as it brings v into range; the label and buttons then follow the page
  // really shown.
  Widok->SetPageIndex(v);
  ShowPageNumber();
}

void TMPrintPreview::ShowPageNumber() {
  const int count = printer_->GetDocument() ? printer_->GetDocument()->GetPageCount() : 0;
  // Pages are shown from 1: the first of three reads 1 z 3, with only the next button enabled. An
  // empty document reads 0 z 0 and both buttons are off.
  LblStrona->SetCaption("Strona " + std::to_string(count ? GetPageIndex() + 1 : 0) + " z " + std::to_string(count));
  BtnPoprzednia->SetEnabled(GetPageIndex() > 0);
  BtnNastepna->SetEnabled(GetPageIndex() + 1 < count);
}
