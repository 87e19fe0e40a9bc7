#pragma once
// TMWallpaper: a picture painted as the background of other controls, copied
// or mixed with each control's background colour, once or tiled, anchored to
// the control or to its form. Prepared bitmaps are cached per colour.
#include "vcl/core/Classes.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"
#include "vcl/ui/Graphics.h"

#include <functional>
#include <memory>
#include <vector>

class TMWallpaper;

enum TMWallpaperMethod {
  wpNone,  // paint nothing
  wpFill,  // the background colour only
  wpCopy,  // the picture over the background colour
  wpMix    // the picture mixed with the background colour
};

using TMWallpaperDetachEvent = std::function<void(TMWallpaper* Wallpaper)>;

// One registered control and the callback that makes it let go.
class TMWPCtrl : public TObject {
public:
  TMWPCtrl(TControl* Control, TMWallpaperDetachEvent Detach) : Control(Control), Detach(std::move(Detach)) {}
  TControl* Control;
  TMWallpaperDetachEvent Detach;
};

// One prepared bitmap and the background colour (RGB) it was made for.
class TMWPBmp : public TObject {
public:
  explicit TMWPBmp(TColor Color) : Color(Color), Bmp(std::make_unique<TBitmap>()) {}
  TColor Color;
  std::unique_ptr<TBitmap> Bmp;
};

class TMWallpaper : public TComponent {
public:
  explicit TMWallpaper(TComponent* Owner);
  ~TMWallpaper() override;

  TPicture* GetPicture() const { return picture_.get(); }
  void SetPicture(const TPicture* Value);
  bool GetFormPosition() const { return formPosition_; }
  void SetFormPosition(bool Value) { if (SetChanged(formPosition_, Value)) Changed(); }
  bool GetTile() const { return tile_; }
  void SetTile(bool Value) { if (SetChanged(tile_, Value)) Changed(); }
  TMWallpaperMethod GetMethod() const { return method_; }
  void SetMethod(TMWallpaperMethod Value) { if (SetChanged(method_, Value)) Changed(); }
  // At least 1.
  int GetBmpBufferSize() const { return bmpBufferSize_ <= 0 ? 1 : bmpBufferSize_; }
  void SetBmpBufferSize(int Value);
  int GetIntensity() const { return intensity_; }
  void SetIntensity(int Value);  // -100 .. 100
  int GetTreshold() const { return treshold_; }
  void SetTreshold(int Value);  // 0 .. 100
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool Value) { if (SetChanged(transparent_, Value)) Changed(); }

  void PictureChanged(TObject* Sender);
  // Passes Transparent to the graphic, drops the cache, repaints the controls.
  void Changed();

  void RegisterControl(TControl* Control, TMWallpaperDetachEvent Detach);
  void UnregisterControl(TControl* Control);
  // Asks every registered control to let go, until none is left.
  void DetachControls();
  void InvalidateControls();
  int GetControlCount() const { return static_cast<int>(ctrls_.size()); }

  TBitmap* FindBmp(TColor Color);
  TBitmap* CreateBmp(TColor Color);
  void DeleteBmps();
  int GetBmpCount() const { return static_cast<int>(bmps_.size()); }

  // One channel (0..255) of the background mixed with the picture's.
  int ModifyOneColor(int Background, int Picture) const;
  TColor ModifyColor(TColor Background, TColor Pixel) const;

  // Paints Rect (canvas coordinates) of Control's background; Point is the
  // position in the control's client area that Rect's top-left shows, Color
  // the background the control would fill with.
  void PaintControlBackground(TControl* Control, TCanvas* Canvas, const TRect& Rect, const TPoint& Point,
                              TColor Color);

private:
  void TrimBmps();
  std::vector<std::unique_ptr<TMWPCtrl>> ctrls_;
  std::vector<std::unique_ptr<TMWPBmp>> bmps_;
  int bmpBufferSize_ = 10;
  int intensity_ = 100;
  int treshold_ = 0;
  TMWallpaperMethod method_ = wpCopy;
  bool transparent_ = false;
  bool formPosition_ = false;
  bool tile_ = false;
  std::unique_ptr<TPicture> picture_;
  bool destroying_ = false;
};
