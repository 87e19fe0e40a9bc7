#pragma once
// Image lists: images of one fixed size, drawn by index, with overlays and a
// disabled look.
#include "vcl/core/Classes.h"
#include "vcl/ui/Graphics.h"

#include <array>
#include <vector>

class QImage;

using TOverlay = uint8_t;

class TCustomImageList : public TComponent {
public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // A new size empties the list.
  void SetWidth(int v) { SetSize(v, height_); }
  void SetHeight(int v) { SetSize(width_, v); }
  void SetSize(int w, int h);
  int GetCount() const { return static_cast<int>(images_.size()); }

  // Adds the image (a strip of several when it is a multiple of Width wide);
  // the mask's white pixels, or the image's own alpha, are transparent.
  // Answers the index of the first image added.
  int Add(const TBitmap* Image, const TBitmap* Mask = nullptr);
  // As Add, with every pixel of MaskColor transparent (clDefault: the
  // bottom-left pixel's colour).
  int AddMasked(const TBitmap* Image, TColor MaskColor);
  void Replace(int Index, const TBitmap* Image, const TBitmap* Mask = nullptr);
  void Delete(int Index);
  void Clear();
  void Move(int CurIndex, int NewIndex);

  // Draws image Index with its top-left corner at (X, Y); an index outside
  // the list draws nothing. Disabled images are drawn greyed.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true) const;
  // Draws image ImageIndex and over it the image designated as overlay Overlay (0..3).
  void DrawOverlay(TCanvas* Canvas, int X, int Y, int ImageIndex, TOverlay Overlay, bool Enabled = true) const;
  // Designates image ImageIndex as overlay Overlay; false for indexes out of range.
  bool Overlay(int ImageIndex, TOverlay Overlay);
  // The image on a bitmap of the list's size.
  bool GetBitmap(int Index, TBitmap* Image) const;
  QImage GetImage(int Index) const;

  TNotifyEvent OnChange;

private:
  void Changed();
  int width_ = 16;
  int height_ = 16;
  std::vector<QImage> images_;
  std::array<int, 4> overlays_{-1, -1, -1, -1};
};

class TImageList : public TCustomImageList {
public:
  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};
