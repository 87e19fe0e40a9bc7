#include "qx7print/Mprinter.h"

#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Windows.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// PDF pages are drawn at 1200 dpi.
constexpr int kPdfDpi = 1200;

QPageSize DocumentPageSize(const TMPrintDocument* doc) {
  return QPageSize(QSizeF(doc->GetPageWidth() / 10.0, doc->GetPageHeight() / 10.0), QPageSize::Millimeter);
}

void DrawAll(QPaintDevice& device, const TMPrintDocument* doc, double scale, const std::function<bool()>& newPage,
             const std::string& failure) {
  QPainter painter;
  if (!painter.begin(&device)) throw EMPrintError(failure);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (int i = 0; i < doc->GetPageCount(); ++i) {
    if (i > 0 && !newPage()) break;
    doc->DrawPage(i, painter, scale);
  }
  painter.end();
}

}  // namespace

// ---------------------------------------------------------------- printer

TMPrinter::TMPrinter(TComponent* owner) : TComponent(owner) {}
TMPrinter::~TMPrinter() = default;

bool TMPrinter::PrinterAvailable() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::vector<std::string> TMPrinter::PrinterNames() {
  std::vector<std::string> nazwy;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) nazwy.push_back(n.toStdString());
  return nazwy;
}

std::string TMPrinter::DefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

void TMPrinter::Build() {
  document_ = std::make_unique<TMPrintDocument>();
  if (OnReadConfig) OnReadConfig(this);
  if (OnBuildDoc) OnBuildDoc(this, document_.get());
}

void TMPrinter::ModalPreview() {
  struct Drop {
    std::unique_ptr<TMPrintDocument>& d;
    ~Drop() { d.reset(); }
  } drop{document_};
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

void TMPrinter::Print() {
  if (!document_) return;
  if (!pdfFileName_.empty()) return WritePdf(pdfFileName_);
  if (PrinterAvailable()) return PrintOnPrinter();
  TSaveDialog dlg(nullptr);
  dlg.SetTitle("Zapisz wydruk w pliku PDF");
  dlg.SetFilter("Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*");
  dlg.SetDefaultExt("pdf");
  dlg.SetFileName(jobTitle_.empty() ? "Wydruk.pdf" : jobTitle_ + ".pdf");
  dlg.SetOptions(TOpenOptions{ofOverwritePrompt, ofPathMustExist, ofHideReadOnly, ofEnableSizing});
  if (!dlg.Execute() || Trim(dlg.GetFileName()).empty()) Abort();
  WritePdf(Trim(dlg.GetFileName()));
}

void TMPrinter::WritePdf(const std::string& path) {
  if (!document_) return;
  QPdfWriter pdf(QString::fromStdString(path));
  pdf.setResolution(kPdfDpi);
  pdf.setPageLayout(QPageLayout(DocumentPageSize(document_.get()), QPageLayout::Portrait, QMarginsF()));
  pdf.setTitle(QString::fromStdString(jobTitle_.empty() ? previewTitle_ : jobTitle_));
  pdf.setCreator("Tarvik 7");
  DrawAll(pdf, document_.get(), kPdfDpi / 254.0, [&] { return pdf.newPage(); },
          "Nie można zapisać pliku " + path);
  lastPdf_ = path;
}

void TMPrinter::PrintOnPrinter() {
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(jobTitle_.empty() ? previewTitle_ : jobTitle_));
  printer.setCopyCount(copies_);
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(DocumentPageSize(document_.get()), QPageLayout::Portrait, QMarginsF()));
  DrawAll(printer, document_.get(), printer.resolution() / 254.0, [&] { return printer.newPage(); },
          "Nie można drukować na drukarce " + printer.printerName().toStdString());
}

// ---------------------------------------------------------------- preview

void TMPrintPageView::SetPageIndex(int v) {
  const int count = document_ ? document_->GetPageCount() : 0;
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
  const double scale = std::max(0.01, std::min(sx, sy));
  const double w = document_->GetPageWidth() * scale, h = document_->GetPageHeight() * scale;
  const QPointF origin((r.Width() - w) / 2, (r.Height() - h) / 2);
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
  BtnZamknij = button("BtnZamknij", "Zamknij", 720, 90);
  BtnZamknij->SetModalResult(mrCancel);
  BtnZamknij->SetCancel(true);
  LblStrona = new TLabel(this);
  LblStrona->SetParent(Pasek);
  LblStrona->SetBounds(310, 12, 200, 18);

  Widok = new TMPrintPageView(this);
  Widok->SetParent(this);
  Widok->SetAlign(alClient);
  Widok->SetDocument(printer_->GetDocument());
  SetPageIndex(0);

  BtnDrukuj->OnClick = [this](TObject*) {
    printer_->Print();
    SetModalResult(mrOk);
  };
  BtnPoprzednia->OnClick = [this](TObject*) { SetPageIndex(GetPageIndex() - 1); };
  BtnNastepna->OnClick = [this](TObject*) { SetPageIndex(GetPageIndex() + 1); };
  OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    const int count = printer_->GetDocument() ? printer_->GetDocument()->GetPageCount() : 0;
    switch (key) {
      case VK_PRIOR: SetPageIndex(GetPageIndex() - 1); break;
      case VK_NEXT: SetPageIndex(GetPageIndex() + 1); break;
      case VK_HOME: SetPageIndex(0); break;
      case VK_END: SetPageIndex(count - 1); break;
      default: return;
    }
    key = 0;
  };
}

void TMPrintPreview::SetPageIndex(int v) {
  Widok->SetPageIndex(v);
  ShowPageNumber();
}

void TMPrintPreview::ShowPageNumber() {
  const int count = printer_->GetDocument() ? printer_->GetDocument()->GetPageCount() : 0;
  LblStrona->SetCaption("Strona " + std::to_string(count ? GetPageIndex() + 1 : 0) + " z " + std::to_string(count));
  BtnPoprzednia->SetEnabled(GetPageIndex() > 0);
  BtnNastepna->SetEnabled(GetPageIndex() + 1 < count);
}
