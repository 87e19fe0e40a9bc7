#include "controls/Mwallpap.h"

#include "qx7tools/Mexcept.h"
#include "vcl/core/Props.h"

#include <algorithm>

namespace {

// The source part of one tile along one axis, in bitmap coordinates, and the
// destination part in canvas coordinates.
struct Span {
  int srcFrom, srcTo, dstFrom, dstTo;
};

Span TileSpan(int tile, int size, int from, int to, int rectFrom, int rectTo) {
  int tileFrom = size * tile;
  int tileTo = tileFrom + size;
  Span s;
  s.srcFrom = tileFrom < from ? from - tileFrom : 0;
  s.srcTo = tileTo > to ? size - (tileTo - to) : size;
  s.dstFrom = tileFrom > from ? rectFrom + (tileFrom - from) : rectFrom;
  s.dstTo = tileTo < to ? rectTo - (to - tileTo) : rectTo;
  return s;
}

}  // namespace

TMWallpaper::TMWallpaper(TComponent* Owner) : TComponent(Owner), picture_(std::make_unique<TPicture>()) {
  picture_->OnChange = [this](TObject* sender) { PictureChanged(sender); };
}

TMWallpaper::~TMWallpaper() {
  destroying_ = true;
  picture_->OnChange = nullptr;
  DetachControls();
  ctrls_.clear();
  DeleteBmps();
  picture_.reset();
}

void TMWallpaper::SetPicture(const TPicture* Value) { picture_->Assign(Value); }

void TMWallpaper::SetIntensity(int Value) {
  if (SetChanged(intensity_, std::clamp(Value, -100, 100))) Changed();
}

void TMWallpaper::SetTreshold(int Value) {
  if (SetChanged(treshold_, std::clamp(Value, 0, 100))) Changed();
}

void TMWallpaper::SetBmpBufferSize(int Value) {
  bmpBufferSize_ = Value <= 0 ? 1 : Value;
  TrimBmps();
}

void TMWallpaper::PictureChanged(TObject*) { Changed(); }

void TMWallpaper::Changed() {
  TGraphic* g = picture_ ? picture_->GetGraphic() : nullptr;
  if (g && !IsNameOfObjectParentClass(g, "TMetafile", true) && !IsNameOfObjectParentClass(g, "TIcon", true))
    g->SetTransparent(transparent_);
  DeleteBmps();
  InvalidateControls();
}

// ----------------------------------------------------------------- controls

void TMWallpaper::RegisterControl(TControl* Control, TMWallpaperDetachEvent Detach) {
  if (!Control || !Detach) return;
  for (const auto& c : ctrls_)
    if (c->Control == Control) return;
  ctrls_.push_back(std::make_unique<TMWPCtrl>(Control, std::move(Detach)));
  Control->Invalidate();
}

void TMWallpaper::UnregisterControl(TControl* Control) {
  std::erase_if(ctrls_, [Control](const std::unique_ptr<TMWPCtrl>& c) { return c->Control == Control; });
  if (Control) Control->Invalidate();
}

void TMWallpaper::DetachControls() {
  while (!ctrls_.empty()) {
    TMWPCtrl* first = ctrls_.front().get();
    TControl* control = first->Control;
    TMWallpaperDetachEvent detach = first->Detach;
    detach(this);
    // A callback that does not let go would keep the loop going forever.
    if (!ctrls_.empty() && ctrls_.front()->Control == control) UnregisterControl(control);
  }
}

void TMWallpaper::InvalidateControls() {
  for (const auto& c : ctrls_) c->Control->Invalidate();
}

// -------------------------------------------------------------------- cache

TBitmap* TMWallpaper::FindBmp(TColor Color) {
  for (size_t i = 0; i < bmps_.size(); ++i) {
    if (bmps_[i]->Color != Color) continue;
    TBitmap* b = bmps_[i]->Bmp.get();
    if (i + 1 < bmps_.size()) std::swap(bmps_[i], bmps_[i + 1]);
    return b;
  }
  return nullptr;
}

TBitmap* TMWallpaper::CreateBmp(TColor Color) {
  auto entry = std::make_unique<TMWPBmp>(Color);
  try {
    TGraphic* g = picture_->GetGraphic();
    TBitmap* bmp = entry->Bmp.get();
    bmp->SetSize(g->GetWidth(), g->GetHeight());
    TCanvas* c = bmp->GetCanvas();
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(Color);
    c->FillRect(Rect(0, 0, bmp->GetWidth(), bmp->GetHeight()));
    c->Draw(0, 0, g);
    if (method_ == wpMix) {
      for (int x = 0; x < bmp->GetWidth(); ++x) {
        TColor last = clNone, mixed = clNone;
        for (int y = 0; y < bmp->GetHeight(); ++y) {
          TColor p = ColorToRGB(c->GetPixel(x, y));
          if (p != last) {
            last = p;
            mixed = ModifyColor(Color, p);
          }
          c->SetPixel(x, y, mixed);
        }
      }
    }
  } catch (const std::exception&) {
    return nullptr;
  }
  TBitmap* result = entry->Bmp.get();
  bmps_.push_back(std::move(entry));
  TrimBmps();
  return result;
}

void TMWallpaper::TrimBmps() {
  while (static_cast<int>(bmps_.size()) > GetBmpBufferSize()) bmps_.erase(bmps_.begin());
}

void TMWallpaper::DeleteBmps() { bmps_.clear(); }

// ------------------------------------------------------------------- mixing

int TMWallpaper::ModifyOneColor(int Background, int Picture) const {
  const int b = Background;
  int d = (b * 100 + (Picture - b) * intensity_) / 100;
  d = std::clamp(d, 0, 255);
  if (b < 128) {
    if (treshold_ * b / 100 > d) d = 2 * b - d;
  } else if ((255 - b) * treshold_ / 100 > 255 - d) {
    d = 2 * b - d;
  }
  return std::clamp(d, 0, 255);
}

TColor TMWallpaper::ModifyColor(TColor Background, TColor Pixel) const {
  return RGB(ModifyOneColor(GetRValue(Background), GetRValue(Pixel)),
             ModifyOneColor(GetGValue(Background), GetGValue(Pixel)),
             ModifyOneColor(GetBValue(Background), GetBValue(Pixel)));
}

// ----------------------------------------------------------------- painting

void TMWallpaper::PaintControlBackground(TControl* Control, TCanvas* Canvas, const TRect& R, const TPoint& Point,
                                         TColor Color) {
  if (destroying_ || !Control || Control->IsDestroying() || method_ == wpNone || R.Width() <= 0 ||
      R.Height() <= 0)
    return;
  TGraphic* g = picture_->GetGraphic();
  if (method_ == wpFill || !g || g->GetWidth() == 0 || g->GetHeight() == 0) {
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(Color);
    Canvas->FillRect(R);
    return;
  }
  TColor rgb = ColorToRGB(Color);
  TBitmap* bmp = FindBmp(rgb);
  if (!bmp) bmp = CreateBmp(rgb);
  if (!bmp) return;

  TPoint origin = Control->ClientToScreen(TPoint(0, 0));
  if (formPosition_) {
    try {
      TControl* top = Control;
      while (top->GetParent()) top = top->GetParent();
      origin = top->ClientToScreen(TPoint(0, 0));
    } catch (const std::exception&) {
      // The control's own origin stays.
    }
  }
  TPoint at = Control->ClientToScreen(Point);
  const int x0 = at.X - origin.X, y0 = at.Y - origin.Y;
  const int x1 = x0 + R.Width(), y1 = y0 + R.Height();
  const int w = bmp->GetWidth(), h = bmp->GetHeight();

  auto copyTile = [&](int i, int j) {
    Span sx = TileSpan(i, w, x0, x1, R.Left, R.Right);
    Span sy = TileSpan(j, h, y0, y1, R.Top, R.Bottom);
    if (sx.srcTo < sx.srcFrom || sx.dstTo < sx.dstFrom || sy.srcTo < sy.srcFrom || sy.dstTo < sy.dstFrom) return;
    if (sx.dstTo == sx.dstFrom || sy.dstTo == sy.dstFrom) return;  // nothing to copy
    Canvas->CopyRect(Rect(sx.dstFrom, sy.dstFrom, sx.dstTo, sy.dstTo), bmp->GetCanvas(),
                     Rect(sx.srcFrom, sy.srcFrom, sx.srcTo, sy.srcTo));
  };

  if (tile_) {
    for (int i = x0 / w; i <= x1 / w; ++i)
      for (int j = y0 / h; j <= y1 / h; ++j) copyTile(i, j);
    return;
  }
  Canvas->GetBrush()->SetStyle(bsSolid);
  Canvas->GetBrush()->SetColor(Color);
  Canvas->FillRect(R);
  if (x0 / w == 0 && y0 / h == 0) copyTile(0, 0);
}
