/*
 * Lays bands out as images on pages and draws those pages, as graphics or as a grid of characters.
 * The text mode has to be settled first, because it decides whether page heights count units or
 * lines. AddRecordsInOneColumnEx then places records and calls NewPage, whose builder fills in
 * headers and footers before the free height is read. The document owns its pages and a page its
 * images, so pointers handed out last until Clear or the document's end. DrawPage paints a graphic
 * page through the page itself and a text page from the lines of TextPage.
 */
#include "qx7print/Mprdoc.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

// ---------------------------------------------------------------- page

int TMPrintPage::Extent(const std::vector<std::unique_ptr<TMPrintBandImage>>& images) const {
  const bool text = document_->GetTextMode();
  int h = 0;
  for (const auto& i : images) h += text ? i->GetTextHeight() : i->GetHeight();
  return h;
}

void TMPrintPage::AddHeaderBandImage(TMPrintBand* band) {
  TMPrintPlacement p;
  p.Page = this;
  headers_.push_back(band->Place(p));
}

void TMPrintPage::AddFooterBandImage(TMPrintBand* band) {
  TMPrintPlacement p;
  p.Page = this;
  footers_.push_back(band->Place(p));
}

int TMPrintPage::GetHeaderHeight() const { return Extent(headers_); }
int TMPrintPage::GetFooterHeight() const { return Extent(footers_); }
int TMPrintPage::GetBodyHeight() const { return Extent(body_); }

int TMPrintPage::GetFreeHeight() const {
  // Goes below zero once an empty page has taken an oversized record: 2770 units with 200 of
  // headers, 100 of footers and a record of 2600 leave -130.
  const int height = document_->GetTextMode() ? document_->GetTextPageHeight() : document_->GetHeight();
  return height - GetHeaderHeight() - GetFooterHeight() - GetBodyHeight();
}

int TMPrintPage::GetImageCount() const { return static_cast<int>(headers_.size() + body_.size() + footers_.size()); }

TMPrintBandImage* TMPrintPage::GetImage(int i) const {
  // The index runs through the three lists as if they were one: with 2 headers and 5 records, 4 is
  // the third record and 7 the first footer. An index outside them gives null.
  if (i < 0) return nullptr;
  if (i < static_cast<int>(headers_.size())) return headers_[i].get();
  i -= static_cast<int>(headers_.size());
  if (i < static_cast<int>(body_.size())) return body_[i].get();
  i -= static_cast<int>(body_.size());
  if (i < static_cast<int>(footers_.size())) return footers_[i].get();
  return nullptr;
}

void TMPrintPage::Draw(QPainter& painter, double scale) const {
  const double x = document_->GetMarginLeft();
  double y = document_->GetMarginTop();
  for (const auto& i : headers_) {
    i->Draw(painter, x, y, scale);
    y += i->GetHeight();
  }
  for (const auto& i : body_) {
    i->Draw(painter, x, y, scale);
    y += i->GetHeight();
  }
  // Footers hang from the bottom of the printable area, wherever the records stopped: on the
  // default page with 150 units of footers, y is 100 + 2770 - 150 = 2720.
  y = document_->GetMarginTop() + document_->GetHeight() - GetFooterHeight();
  for (const auto& i : footers_) {
    i->Draw(painter, x, y, scale);
    y += i->GetHeight();
  }
}

// ---------------------------------------------------------------- document

TMPrintDocument::TMPrintDocument(int pageWidth, int pageHeight, int marginLeft, int marginTop, int marginRight,
                                 int marginBottom)
    : pageWidth_(pageWidth),
      pageHeight_(pageHeight),
      marginLeft_(marginLeft),
      marginTop_(marginTop),
      marginRight_(marginRight),
      marginBottom_(marginBottom) {}

TMPrintDocument::~TMPrintDocument() = default;

TMPrintPage* TMPrintDocument::NewPage(const TMPrintPageBuilder& builder) {
  // The count is read before the page joins the list, so the first page gets index 0. The page is
  // already listed when the builder runs.
  pages_.push_back(std::make_unique<TMPrintPage>(this, GetPageCount()));
  TMPrintPage* page = pages_.back().get();
  if (builder) builder(page);
  return page;
}

void TMPrintDocument::Clear() {
  pages_.clear();
  records_ = 0;
}

// A record other than the last is placed twice, once as ending its page and once as going on,
// because which one holds is known only when the next record is tried. The going form is stored
// and the ending form waits in closing.
void TMPrintDocument::AddRecordsInOneColumnEx(TMPrintBand* band, int count, const TMPrintPageBuilder& builder,
                                              const std::string& key) {
  TMPrintPage* page = pages_.empty() ? NewPage(builder) : pages_.back().get();
  // The record's place among the run's records on its page.
  int k = 0;
  // The previous record as it looks when it ends its page.
  std::unique_ptr<TMPrintBandImage> closing;
  for (int r = 0; r < count; ++r) {
    const bool last = r == count - 1;
    for (;;) {
      TMPrintPlacement p;
      p.Page = page;
      p.Key = key;
      p.Record = r;
      p.PageRecord = k;
      p.RecordCount = count;
      p.EndOfPage = true;
      auto ending = band->Place(p);
      std::unique_ptr<TMPrintBandImage> going;
      if (!last) {
        p.EndOfPage = false;
        going = band->Place(p);
      }
      auto extent = [this](const TMPrintBandImage* i) { return textMode_ ? i->GetTextHeight() : i->GetHeight(); };
      // Room is kept for the taller form, so that swapping in the ending form later still fits:
      // with 20 for going on and 30 for ending, the record needs 30.
      const int need = std::max(extent(ending.get()), going ? extent(going.get()) : 0);
      // An empty body takes even a record that is too tall; otherwise the loop would open new
      // pages without end.
      if (need <= page->GetFreeHeight() || page->body_.empty()) {
        page->body_.push_back(last ? std::move(ending) : std::move(going));
        closing = last ? nullptr : std::move(ending);
        ++k;
        ++records_;
        break;
      }
      // At the first record of a run closing is null, so an image left on the page by an earlier
      // run stays as it is.
      if (closing) page->body_.back() = std::move(closing);
      page = NewPage(builder);
      k = 0;
    }
  }
}

int TMPrintDocument::CountAndModifyRecords(TMPrintBand* band) {
  for (const auto& page : pages_) {
    for (int i = 0; i < page->GetImageCount(); ++i) {
      TMPrintBandImage* image = page->GetImage(i);
      if (image->GetBand() != band) continue;
      image->Restore();
      if (band->OnModification) band->OnModification(band, page.get());
      // Without this the handler's change would stay in the band and be overwritten by the next
      // Restore. Pages are not laid out again afterwards.
      image->Capture();
    }
  }
  return records_;
}

void TMPrintDocument::DrawPage(int index, QPainter& painter, double scale) const {
  if (!textMode_) return GetPage(index)->Draw(painter, scale);
  // Text pages as a line printer prints them: 10 characters an inch and 6
  // lines an inch, narrower when the widest line or the page's lines need it.
  const std::vector<TMPrintTextLine> lines = TextPage(index, false);
  // Starting at 1 avoids a division by zero on a page without characters. On the default page 80
  // characters narrow the cell from 25.4 to 1950 / 80 = 24.375 units.
  size_t widest = 1;
  for (const TMPrintTextLine& l : lines) widest = std::max(widest, l.Chars.size());
  const double cellW = std::min(25.4, GetWidth() / static_cast<double>(widest));
  const double cellH =
      std::min(42.3, GetHeight() / static_cast<double>(std::max<size_t>(lines.size(), textPageHeight_)));
  QFont font("Courier New");
  font.setStyleHint(QFont::Monospace);
  // The tighter of the cell's height and width sets the size: a full cell gives min(38.07, 42.33)
  // units. Qt does not accept a pixel size below 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::min(cellH * 0.9, cellW / 0.6) * scale)));
  QFont bold = font;
  bold.setBold(true);
  painter.setPen(Qt::black);
  for (size_t y = 0; y < lines.size(); ++y) {
    const TMPrintTextLine& l = lines[y];
    const double baseline = (marginTop_ + y * cellH + cellH * 0.78) * scale;
    // Characters are drawn one by one so that columns line up even if the font found has another
    // advance width.
    for (size_t x = 0; x < l.Chars.size(); ++x) {
      if (l.Chars[x] == U' ') continue;
      painter.setFont(l.Attrs[x] & mtaBold ? bold : font);
      painter.drawText(QPointF((marginLeft_ + x * cellW) * scale, baseline), QString::fromUcs4(&l.Chars[x], 1));
    }
  }
}

void TMPrintDocument::SetTextMode(bool textMode, int textPageHeight) {
  textMode_ = textMode;
  textPageHeight_ = textPageHeight < 1 ? 1 : textPageHeight;
}

std::vector<TMPrintTextLine> TMPrintDocument::TextPage(int index, bool savePaper) const {
  const TMPrintPage* page = GetPage(index);
  std::vector<TMPrintTextLine> out;
  auto add = [&out](const std::vector<std::unique_ptr<TMPrintBandImage>>& images) {
    for (const auto& i : images)
      for (TMPrintTextLine& l : i->TextLines()) out.push_back(std::move(l));
  };
  add(page->headers_);
  add(page->body_);
  // Blank lines reach down to where the footers start: with 60 lines a page, 50 used and 2 of
  // footers, 8 are added.
  if (!savePaper)
    while (static_cast<int>(out.size()) < textPageHeight_ - page->GetFooterHeight()) out.emplace_back();
  add(page->footers_);
  return out;
}
