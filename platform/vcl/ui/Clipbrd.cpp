/*
 * Gives access to the Qt clipboard for text and pictures; the calls go straight to
 * QGuiApplication::clipboard(), so no content is cached here.
 */
#include "vcl/ui/Clipbrd.h"

#include "vcl/ui/Graphics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

std::string TClipboard::GetAsText() const {
  // Copied text may hold letters with separate accents; composing them lets equal text compare
  // equal byte by byte.
  return QGuiApplication::clipboard()->text().normalized(QString::NormalizationForm_C).toStdString();
}

void TClipboard::SetAsText(const std::string& v) { QGuiApplication::clipboard()->setText(QString::fromStdString(v)); }

bool TClipboard::HasFormat(UINT Format) const {
  const QMimeData* m = QGuiApplication::clipboard()->mimeData();
  if (!m) return false;
  switch (Format) {
    case CF_TEXT:
    case CF_UNICODETEXT: return m->hasText();
    case CF_BITMAP:
    case CF_PICTURE: return m->hasImage();
    default: return false;
  }
}

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void TClipboard::Assign(const TPersistent* source) {
  if (auto p = dynamic_cast<const TPicture*>(source)) {
    // A picture without a graphic leaves the clipboard as it was.
    if (p->GetGraphic()) QGuiApplication::clipboard()->setImage(p->GetGraphic()->ToImage());
    return;
  }
  if (auto g = dynamic_cast<const TGraphic*>(source)) {
    QGuiApplication::clipboard()->setImage(g->ToImage());
    return;
  }
  // Sources that are neither pictures nor graphics are left to the base class.
  TPersistent::Assign(source);
}

void TClipboard::AssignTo(TPersistent* dest) const {
  QImage img = QGuiApplication::clipboard()->image();
  if (auto p = dynamic_cast<TPicture*>(dest)) {
    TBitmap b;
    b.SetImage(img);
    // With no image on the clipboard SetGraphic gets null instead of an empty bitmap.
    p->SetGraphic(img.isNull() ? nullptr : &b);
    return;
  }
  if (auto g = dynamic_cast<TGraphic*>(dest)) {
    g->SetImage(img);
    return;
  }
  TPersistent::AssignTo(dest);
}
