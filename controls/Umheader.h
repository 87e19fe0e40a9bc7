#pragma once
// TMHeader: the visible column header over the grids. It draws the titles and
// images of its active sections, lets the user resize and reorder them with
// the mouse, reports title clicks and scrolls with its grids. The mouse
// tracking lives in an inner header control kept in step with the active
// sections: its n-th section stands for the n-th active section and carries
// that section's collection index as its (never shown) text.
#include "controls/Msection.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/HeaderCtrl.h"

class TMWallpaper;

// The inner header control: owner-drawn sections get the control's own
// button frame before the owner draws inside it.
class TMHeaderControl : public THeaderControl {
public:
  explicit TMHeaderControl(TComponent* AOwner) : THeaderControl(AOwner) {}

protected:
  void DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed) override;
};

class TMHeader : public TMCustomHeader {
public:
  explicit TMHeader(TComponent* Owner);
  ~TMHeader() override;
  void AfterConstruction() override;

  TMWallpaper* GetWallpaper() const { return wallpaper_; }
  void SetWallpaper(TMWallpaper* Value);
  // Called by a wallpaper that goes away.
  void WallpaperDetach(TMWallpaper* Wallpaper);

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // Paints Rect in Color, or lets the wallpaper paint it; Point is Rect's
  // top-left in the header's own coordinates.
  void DoPaintBackground(TCanvas* Canvas, const TRect& Rect, const TPoint& Point, TColor Color);
  // The built-in title: first image, title, second image, aligned and cut to fit.
  void DefaultDrawSection(TCanvas* Canvas, TMSection* Section, const TRect& Rect, bool Pressed);
  // Keeps the inner control in step with the sections (-1: all of them).
  void RedrawSection(int Index) override;
  int GetBeginPos() const override { return 0; }
  int GetFullSize() const override { return GetWidth(); }

  TMHeaderControl* GetHeaderControl() const { return hctrl_; }
  // The titles of the active sections that draw their own.
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

  // The inner control's handlers.
  void HCtrlSectionResize(THeaderControl* HeaderControl, THeaderSection* Section);
  void HCtrlMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void HCtrlMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void HCtrlSectionDrag(TObject* Sender, THeaderSection* FromSection, THeaderSection* ToSection, bool& AllowDrag);
  void HCtrlSectionEndDrag(TObject* Sender);
  void HCtrlSectionTrack(THeaderControl* HeaderControl, THeaderSection* Section, int Width, TSectionTrackState State);
  void HCtrlDrawSection(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect, bool Pressed);
  void HCtrlFontChange(TObject* Sender);

private:
  // The section an inner section stands for, or null.
  TMSection* SectionOfInner(const THeaderSection* Inner) const;
  void ReapplyBounds() { SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight()); }

  TMWallpaper* wallpaper_ = nullptr;
  TNotifyEvent savedFontChange_;
  TMHeaderControl* hctrl_ = nullptr;
  int pressX_ = -1;
  int pressY_ = -1;
};
