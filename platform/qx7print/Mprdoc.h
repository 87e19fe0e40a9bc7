#pragma once
// The print document: pages of band images. A page holds header images at
// its top, records below them and footer images at its bottom; the document
// lays records out on pages and draws a page on any Qt paint device.
#include "qx7print/Mprband.h"

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TMPrintDocument;

class TMPrintPage {
public:
  TMPrintPage(TMPrintDocument* document, int index) : document_(document), index_(index) {}

  TMPrintDocument* GetDocument() const { return document_; }
  // From 0.
  int GetPageIndex() const { return index_; }
  // Places the band (its OnPlacement runs) under the headers added before.
  void AddHeaderBandImage(TMPrintBand* band);
  // Places the band under the footers added before; the footers stand
  // together at the bottom of the page.
  void AddFooterBandImage(TMPrintBand* band);

  // Units, or lines in text mode.
  int GetHeaderHeight() const;
  int GetFooterHeight() const;
  int GetBodyHeight() const;
  // The height left for records.
  int GetFreeHeight() const;

  int GetImageCount() const;
  // Headers, records, then footers.
  TMPrintBandImage* GetImage(int i) const;

  // Draws the page's contents; scale is the device's pixels per unit, (0, 0)
  // the page's top left corner.
  void Draw(QPainter& painter, double scale) const;

private:
  friend class TMPrintDocument;
  int Extent(const std::vector<std::unique_ptr<TMPrintBandImage>>& images) const;
  TMPrintDocument* document_;
  int index_;
  std::vector<std::unique_ptr<TMPrintBandImage>> headers_, body_, footers_;
};

// Builds the headers and footers of a new page.
using TMPrintPageBuilder = std::function<void(TMPrintPage* Page)>;

class TMPrintDocument {
public:
  // Page size and margins in units (0.1 mm); A4 by default.
  TMPrintDocument(int pageWidth = 2100, int pageHeight = 2970, int marginLeft = 75, int marginTop = 100,
                  int marginRight = 75, int marginBottom = 100);
  ~TMPrintDocument();

  int GetPageWidth() const { return pageWidth_; }
  int GetPageHeight() const { return pageHeight_; }
  int GetMarginLeft() const { return marginLeft_; }
  int GetMarginTop() const { return marginTop_; }
  // The printable width and height.
  int GetWidth() const { return pageWidth_ - marginLeft_ - marginRight_; }
  int GetHeight() const { return pageHeight_ - marginTop_ - marginBottom_; }
  // Built for a printer's text mode: pages are laid out in lines of text
  // (page heights and free heights count lines) and printed as characters.
  bool GetTextMode() const { return textMode_; }
  // Lines of text on a page in text mode.
  int GetTextPageHeight() const { return textPageHeight_; }
  // Set before the first page is added.
  void SetTextMode(bool textMode, int textPageHeight);
  // The code page the text is printed in: its fields are laid out as the
  // page holds their characters. Set before the first page is added.
  TMCodePage GetTextCodePage() const { return textCodePage_; }
  void SetTextCodePage(TMCodePage page) { textCodePage_ = page; }
  // A page in text mode: header lines, record lines, blank lines down to the
  // footers (none when savePaper) and the footer lines.
  std::vector<TMPrintTextLine> TextPage(int index, bool savePaper) const;

  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  TMPrintPage* GetPage(int index) const { return pages_.at(index).get(); }
  // A new page at the end; builder adds its headers and footers.
  TMPrintPage* NewPage(const TMPrintPageBuilder& builder);
  // Removes every page.
  void Clear();

  // Adds count records of band, one under the other, starting a page with
  // builder whenever a record does not fit. Each record is placed with its
  // number, its place among the run's records on the page, whether it ends
  // the page and the run's key text; a record that ends a page always keeps
  // room for its closing rows. The last record ends its page. An empty
  // document gets its first page here.
  void AddRecordsInOneColumnEx(TMPrintBand* band, int count, const TMPrintPageBuilder& builder,
                               const std::string& key = {});
  // Runs the band's OnModification for every image of it in the document
  // (the band holds the image's state meanwhile) and answers the number of
  // records added to the document.
  int CountAndModifyRecords(TMPrintBand* band);
  int GetRecordCount() const { return records_; }

  void DrawPage(int index, QPainter& painter, double scale) const;

private:
  int pageWidth_, pageHeight_, marginLeft_, marginTop_, marginRight_, marginBottom_;
  std::vector<std::unique_ptr<TMPrintPage>> pages_;
  int records_ = 0;
  bool textMode_ = false;
  int textPageHeight_ = 60;
  TMCodePage textCodePage_ = TMCodePage::Windows1250;
};
