/*
 * Keeps images of one common size in a vector and draws them by index, plain, greyed or with an
 * overlay on top. Pieces cuts incoming bitmaps to size and turns masks into alpha, so drawing
 * needs no separate mask. Overlays are indexes into the same vector, which is why Delete and Clear
 * adjust them too. Edits to the images end in Changed, which fires OnChange.
 */
#include "vcl/ui/ImgList.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QImage Greyed(const QImage& src) {
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  // Each colour channel becomes the average of the pixel's grey and this colour's channel: grey
  // 200 with a channel of 100 gives 150.
  TColor face = ColorToRGB(clBtnShadow);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb p = line[x];
      int a = qAlpha(p);
      if (a == 0) continue;
      int g = qGray(p);
      // Light pixels fade into the face, dark ones take the shadow's tone.
      int r = (g + GetRValue(face)) / 2, gg = (g + GetGValue(face)) / 2, b = (g + GetBValue(face)) / 2;
      // Three quarters of the alpha in integer steps: 255 becomes 127 + 63 = 190.
      line[x] = qRgba(r, gg, b, a / 2 + a / 4);
    }
  }
  return out;
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}
// Defined here, where QImage is complete; the header itself only forward-declares it, and
// destroying the vector needs the full type.
TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::Changed() {
  if (OnChange) OnChange(this);
}

void TCustomImageList::SetSize(int w, int h) {
  // At least 1 by 1, as Pieces divides by the width.
  w = std::max(1, w);
  h = std::max(1, h);
  // Setting the current size again keeps the images.
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  Clear();
}

namespace {

// The pieces of a strip, each of the list's size, with transparency applied.
std::vector<QImage> Pieces(const QImage& src, const QImage* mask, int w, int h) {
  std::vector<QImage> out;
  if (src.isNull()) return out;
  QImage img = src.convertToFormat(QImage::Format_ARGB32);
  if (mask && !mask->isNull()) {
    QImage m = mask->convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height() && y < m.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      auto* mline = reinterpret_cast<const QRgb*>(m.constScanLine(y));
      // Mask pixels lighter than mid-grey clear the image pixel, alpha included. Pixels beyond a
      // smaller mask keep their own alpha.
      for (int x = 0; x < img.width() && x < m.width(); ++x)
        if (qGray(mline[x]) > 127) line[x] = 0;
    }
  }
  // At width 16 a strip of 70 pixels gives 4 pieces and the last 6 pixels are dropped. An image 10
  // wide still gives one piece, transparent on the right.
  int n = std::max(1, img.width() / w);
  for (int i = 0; i < n; ++i) {
    QImage piece(w, h, QImage::Format_ARGB32);
    piece.fill(Qt::transparent);
    QPainter p(&piece);
    // Source mode copies colour and alpha as they are instead of blending them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), img, QRect(i * w, 0, w, h));
    // Painting ends before the piece is copied into the result, so the copy takes finished pixels.
    p.end();
    out.push_back(piece);
  }
  return out;
}

}  // namespace

int TCustomImageList::Add(const TBitmap* Image, const TBitmap* Mask) {
  if (!Image || Image->GetEmpty()) return -1;
  QImage m = Mask ? Mask->Image() : QImage();
  std::vector<QImage> pieces = Pieces(Image->ToImage(), Mask ? &m : nullptr, width_, height_);
  // Taken before the insert, so it is the index of the first new piece: a strip of three added to
  // a list of 3 returns 3 and fills 3 to 5.
  int first = GetCount();
  images_.insert(images_.end(), pieces.begin(), pieces.end());
  Changed();
  return first;
}

int TCustomImageList::AddMasked(const TBitmap* Image, TColor MaskColor) {
  if (!Image || Image->GetEmpty()) return -1;
  // The transparency settings go on a copy, leaving the caller's bitmap unchanged.
  TBitmap copy;
  copy.Assign(Image);
  copy.SetTransparent(true);
  if (MaskColor != clDefault) copy.SetTransparentColor(MaskColor);
  return Add(&copy);
}

void TCustomImageList::Replace(int Index, const TBitmap* Image, const TBitmap* Mask) {
  if (Index < 0 || Index >= GetCount()) throw EListError("Invalid image list index");
  QImage m = Mask ? Mask->Image() : QImage();
  std::vector<QImage> pieces = Pieces(Image ? Image->ToImage() : QImage(), Mask ? &m : nullptr, width_, height_);
  if (pieces.empty()) return;
  // Just the first piece of a strip is used. A null Image yields no pieces and leaves the old
  // image in place without a notification.
  images_[Index] = pieces.front();
  Changed();
}

void TCustomImageList::Delete(int Index) {
  if (Index < 0 || Index >= GetCount()) throw EListError("Invalid image list index");
  images_.erase(images_.begin() + Index);
  // Overlays follow their images down: after deleting 2, overlays 2 and 5 become -1 and 4.
  for (int& o : overlays_) {
    if (o == Index)
      o = -1;
    else if (o > Index)
      --o;
  }
  Changed();
}

void TCustomImageList::Clear() {
  images_.clear();
  overlays_.fill(-1);
  Changed();
}

void TCustomImageList::Move(int CurIndex, int NewIndex) {
  if (CurIndex < 0 || CurIndex >= GetCount() || NewIndex < 0 || NewIndex >= GetCount())
    throw EListError("Invalid image list index");
  QImage img = images_[CurIndex];
  images_.erase(images_.begin() + CurIndex);
  // NewIndex is the final position, counted with the image already taken out: Move(0, 2) turns A B
  // C D into B C A D.
  images_.insert(images_.begin() + NewIndex, img);
  Changed();
}

QImage TCustomImageList::GetImage(int Index) const {
  if (Index < 0 || Index >= GetCount()) return QImage();
  return images_[Index];
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) const {
  if (!Canvas || Index < 0 || Index >= GetCount()) return;
  QPainter* p = Canvas->Painter();
  if (!p) return;
  // The painter belongs to the canvas, so its composition mode is put back afterwards.
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->drawImage(QPoint(X, Y), Enabled ? images_[Index] : Greyed(images_[Index]));
  p->restore();
}

void TCustomImageList::DrawOverlay(TCanvas* Canvas, int X, int Y, int ImageIndex, TOverlay Ov, bool Enabled) const {
  Draw(Canvas, X, Y, ImageIndex, Enabled);
  // An overlay not yet designated is -1, which Draw ignores.
  if (Ov < overlays_.size()) Draw(Canvas, X, Y, overlays_[Ov], Enabled);
}

bool TCustomImageList::Overlay(int ImageIndex, TOverlay Ov) {
  if (ImageIndex < 0 || ImageIndex >= GetCount() || Ov >= overlays_.size()) return false;
  overlays_[Ov] = ImageIndex;
  return true;
}

bool TCustomImageList::GetBitmap(int Index, TBitmap* Image) const {
  if (!Image || Index < 0 || Index >= GetCount()) return false;
  Image->SetSize(width_, height_);
  Draw(Image->GetCanvas(), 0, 0, Index);
  return true;
}
