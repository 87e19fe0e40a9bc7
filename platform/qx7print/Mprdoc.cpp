#include "qx7print/Mprdoc.h"

#include <QPainter>

#include <algorithm>

// ---------------------------------------------------------------- page

namespace {
int SumHeights(const std::vector<std::unique_ptr<TMPrintBandImage>>& images) {
  int h = 0;
  for (const auto& i : images) h += i->GetHeight();
  return h;
}
}  // namespace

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

int TMPrintPage::GetHeaderHeight() const { return SumHeights(headers_); }
int TMPrintPage::GetFooterHeight() const { return SumHeights(footers_); }
int TMPrintPage::GetBodyHeight() const { return SumHeights(body_); }

int TMPrintPage::GetFreeHeight() const {
  return document_->GetHeight() - GetHeaderHeight() - GetFooterHeight() - GetBodyHeight();
}

int TMPrintPage::GetImageCount() const { return static_cast<int>(headers_.size() + body_.size() + footers_.size()); }

TMPrintBandImage* TMPrintPage::GetImage(int i) const {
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
  pages_.push_back(std::make_unique<TMPrintPage>(this, GetPageCount()));
  TMPrintPage* page = pages_.back().get();
  if (builder) builder(page);
  return page;
}

void TMPrintDocument::Clear() {
  pages_.clear();
  records_ = 0;
}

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
      const int need = std::max(ending->GetHeight(), going ? going->GetHeight() : 0);
      if (need <= page->GetFreeHeight() || page->body_.empty()) {
        page->body_.push_back(last ? std::move(ending) : std::move(going));
        closing = last ? nullptr : std::move(ending);
        ++k;
        ++records_;
        break;
      }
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
      image->Capture();
    }
  }
  return records_;
}

void TMPrintDocument::DrawPage(int index, QPainter& painter, double scale) const {
  GetPage(index)->Draw(painter, scale);
}
