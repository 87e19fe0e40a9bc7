#pragma once
// Colours, fonts, pens, brushes, the canvas over QPainter, bitmaps and
// pictures, and the standard frame, edge and text drawings.
#include "vcl/core/Classes.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Types.h"
#include "vcl/ui/Windows.h"

#include <memory>
#include <string>
#include <vector>

class QColor;
class QFont;
class QImage;
class QPainter;
class QPaintDevice;

// ---------------------------------------------------------------- colours

// 0x00BBGGRR, or a system colour (clSystemColor + the colour's index).
using TColor = int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
enum : TColor {
  clScrollBar = clSystemColor | 0,
  clBackground = clSystemColor | 1,
  clActiveCaption = clSystemColor | 2,
  clInactiveCaption = clSystemColor | 3,
  clMenu = clSystemColor | 4,
  clWindow = clSystemColor | 5,
  clWindowFrame = clSystemColor | 6,
  clMenuText = clSystemColor | 7,
  clWindowText = clSystemColor | 8,
  clCaptionText = clSystemColor | 9,
  clActiveBorder = clSystemColor | 10,
  clInactiveBorder = clSystemColor | 11,
  clAppWorkSpace = clSystemColor | 12,
  clHighlight = clSystemColor | 13,
  clHighlightText = clSystemColor | 14,
  clBtnFace = clSystemColor | 15,
  clBtnShadow = clSystemColor | 16,
  clGrayText = clSystemColor | 17,
  clBtnText = clSystemColor | 18,
  clInactiveCaptionText = clSystemColor | 19,
  clBtnHighlight = clSystemColor | 20,
  cl3DDkShadow = clSystemColor | 21,
  cl3DLight = clSystemColor | 22,
  clInfoText = clSystemColor | 23,
  clInfoBk = clSystemColor | 24,
  clHotLight = clSystemColor | 26,
  clGradientActiveCaption = clSystemColor | 27,
  clGradientInactiveCaption = clSystemColor | 28,
  clMenuHighlight = clSystemColor | 29,
  clMenuBar = clSystemColor | 30,

  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
  clLtGray = 0xC0C0C0,
  clDkGray = 0x808080,
  clMoneyGreen = 0xC0DCC0,
  clSkyBlue = 0xF0CAA6,
  clCream = 0xF0FBFF,
  clMedGray = 0xA4A0A0,
  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,
};

constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
// The RGB value of any colour; system colours come from the application's palette.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// ---------------------------------------------------------------- font, pen, brush

class TGraphicsObject : public TPersistent {
public:
  TNotifyEvent OnChange;

protected:
  void Changed();
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
enum : int { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, EASTEUROPE_CHARSET = 238 };

// Height < 0 is the character height in pixels, as the VCL has it; Size is in
// points at 96 pixels per inch.
class TFont;

// The installed font that stands in for a design font the forms name
// ("Tahoma", "MS Sans Serif", "Arial", "Courier New"...); other names as given.
std::string InstalledFontFor(const std::string& DesignName);
// Sets the stand-in of a design font (a machine without the usual fonts,
// tests); an empty name restores the table's.
void SetInstalledFontFor(const std::string& DesignName, const std::string& Installed);
// The width of the letters a..z A..Z in the design font of the font's name
// and size, as the forms were laid out for it; 0 for a font of unknown
// metrics. The dialog fonts (MS Sans Serif, Tahoma) lay out as Arial.
int DesignSampleWidth(const TFont* Font);
// The same letters in the regular face of the font that stands in here.
int SampleWidth(const TFont* Font);

class TFont : public TGraphicsObject {
public:
  TFont();
  void Assign(const TPersistent* source) override;

  const std::string& GetName() const { return name_; }
  void SetName(const std::string& v) { if (SetChanged(name_, v)) Changed(); }
  int GetHeight() const { return height_; }
  void SetHeight(int v) { if (SetChanged(height_, v)) Changed(); }
  int GetSize() const;
  void SetSize(int points);
  TFontStyles GetStyle() const { return style_; }
  void SetStyle(TFontStyles v) { if (SetChanged(style_, v)) Changed(); }
  TColor GetColor() const { return color_; }
  void SetColor(TColor v) { if (SetChanged(color_, v)) Changed(); }
  int GetCharset() const { return charset_; }
  void SetCharset(int v) { if (SetChanged(charset_, v)) Changed(); }
  TFontPitch GetPitch() const { return pitch_; }
  void SetPitch(TFontPitch v) { if (SetChanged(pitch_, v)) Changed(); }
  static constexpr int PixelsPerInch = 96;

  QFont ToQFont() const;
  bool SameAs(const TFont& other) const;

private:
  std::string name_ = "Tahoma";
  int height_ = -11;
  TFontStyles style_;
  TColor color_ = clWindowText;
  int charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};

class TPen : public TGraphicsObject {
public:
  void Assign(const TPersistent* source) override;
  TColor GetColor() const { return color_; }
  void SetColor(TColor v) { if (SetChanged(color_, v)) Changed(); }
  int GetWidth() const { return width_; }
  void SetWidth(int v);
  TPenStyle GetStyle() const { return style_; }
  void SetStyle(TPenStyle v) { if (SetChanged(style_, v)) Changed(); }
  TPenMode GetMode() const { return mode_; }
  void SetMode(TPenMode v) { if (SetChanged(mode_, v)) Changed(); }

private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBitmap;

class TBrush : public TGraphicsObject {
public:
  void Assign(const TPersistent* source) override;
  TColor GetColor() const { return color_; }
  void SetColor(TColor v);
  TBrushStyle GetStyle() const { return style_; }
  void SetStyle(TBrushStyle v) { if (SetChanged(style_, v)) Changed(); }
  // A pattern bitmap (not owned); null for none.
  TBitmap* GetBitmap() const { return bitmap_; }
  void SetBitmap(TBitmap* v);

private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  TBitmap* bitmap_ = nullptr;
};

// ---------------------------------------------------------------- canvas

class TGraphic;

// Draws with the current Pen, Brush and Font on a painter: a control's while
// it paints, a bitmap's on demand. Without a painter it still measures text.
class TCanvas : public TPersistent {
public:
  TCanvas();
  ~TCanvas() override;

  TFont* GetFont() const { return font_.get(); }
  void SetFont(const TFont* f) { font_->Assign(f); }
  TPen* GetPen() const { return pen_.get(); }
  void SetPen(const TPen* p) { pen_->Assign(p); }
  TBrush* GetBrush() const { return brush_.get(); }
  void SetBrush(const TBrush* b) { brush_->Assign(b); }
  TPoint GetPenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }

  void MoveTo(int x, int y);
  // A line from the pen position up to (x, y) without that end point.
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cx, int cy);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  // The dotted focus frame, drawn by inverting; drawing it twice removes it.
  void DrawFocusRect(const TRect& r);

  // Text at (x, y) as its top-left corner, on the brush colour unless the
  // brush is clear; the pen position moves to its right end.
  void TextOut(int x, int y, const std::string& text);
  // As TextOut, clipped to r, whose background is filled unless the brush is clear.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  TSize TextExtent(const std::string& text) const;

  void Draw(int x, int y, const TGraphic* graphic);
  void StretchDraw(const TRect& r, const TGraphic* graphic);
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);

  // clNone when the surface cannot be read (a window's canvas).
  TColor GetPixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // The area drawing reaches, in canvas coordinates.
  TRect GetClipRect() const;
  void IntersectClipRect(const TRect& r);
  // Back to the whole surface.
  void ResetClip();

  // The painter to draw on (null when nothing can be drawn now).
  QPainter* Painter();
  bool HandleAllocated() const { return painter_ != nullptr; }
  // Binds the canvas to a painter for one paint; bounds is the surface's area.
  void BeginPaint(QPainter* painter, const TRect& bounds);
  void EndPaint();
  void Lock() {}
  void Unlock() {}

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

protected:
  // Gives a painter when none is bound (a bitmap opens one on its image).
  virtual QPainter* RequirePainter() { return nullptr; }
  // The image behind the canvas, for reading pixels; null for a window.
  virtual QImage* Surface() { return nullptr; }
  // Ends the painter a derived canvas opened.
  virtual void ReleasePainter() {}
  void Changing();
  void Changed();
  void ApplyPen(QPainter& p) const;
  void ApplyBrush(QPainter& p) const;
  void ApplyFont(QPainter& p) const;
  QPainter* painter_ = nullptr;
  TRect bounds_;
  TRect clip_;
  bool clipped_ = false;

private:
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  TPoint penPos_;
};

// ---------------------------------------------------------------- graphics

class EInvalidGraphic : public Exception {
public:
  using Exception::Exception;
};

// An image with a size; drawn by a canvas.
class TGraphic : public TPersistent {
public:
  TGraphic();
  ~TGraphic() override;
  int GetWidth() const;
  int GetHeight() const;
  bool GetEmpty() const;
  bool GetTransparent() const { return transparent_; }
  virtual void SetTransparent(bool v);
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  void Assign(const TPersistent* source) override;
  // The pixels as drawn (transparency applied).
  virtual QImage ToImage() const;
  // The stored pixels.
  const QImage& Image() const;
  void SetImage(const QImage& image);
  TNotifyEvent OnChange;

protected:
  virtual const char* FileFormat() const = 0;
  virtual void BeforeImageAccess() const {}
  void Changed();
  std::unique_ptr<QImage> image_;
  bool transparent_ = false;
};

enum TTransparentMode { tmAuto, tmFixed };
enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class TBitmap : public TGraphic {
public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(int width, int height);
  void SetWidth(int w);
  void SetHeight(int h);
  void SetSize(int w, int h);
  TCanvas* GetCanvas();
  // With tmAuto the colour of the bottom-left pixel.
  TColor GetTransparentColor() const;
  void SetTransparentColor(TColor c);
  TTransparentMode GetTransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode m) { transparentMode_ = m; }
  TPixelFormat GetPixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat f) { pixelFormat_ = f; }
  QImage ToImage() const override;
  void Assign(const TPersistent* source) override;

protected:
  const char* FileFormat() const override { return "BMP"; }
  void BeforeImageAccess() const override;

private:
  class BitmapCanvas;
  std::unique_ptr<BitmapCanvas> canvas_;
  TColor transparentColor_ = clDefault;
  TTransparentMode transparentMode_ = tmAuto;
  TPixelFormat pixelFormat_ = pfDevice;
};

class TPngImage : public TGraphic {
protected:
  const char* FileFormat() const override { return "PNG"; }
};

class TJPEGImage : public TGraphic {
public:
  int GetCompressionQuality() const { return quality_; }
  void SetCompressionQuality(int q) { quality_ = q; }

protected:
  const char* FileFormat() const override { return "JPEG"; }

private:
  int quality_ = 90;
};

// Holds one graphic of any kind; loads by the file's extension (BMP, PNG, JPEG).
class TPicture : public TPersistent {
public:
  TPicture();
  ~TPicture() override;
  TGraphic* GetGraphic() const { return graphic_.get(); }
  // Keeps a copy of graphic (null empties the picture).
  void SetGraphic(const TGraphic* graphic);
  // The picture as a bitmap; a picture of another kind is replaced by an empty bitmap.
  TBitmap* GetBitmap();
  int GetWidth() const;
  int GetHeight() const;
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  void Assign(const TPersistent* source) override;
  TNotifyEvent OnChange;

private:
  void Take(std::unique_ptr<TGraphic> g);
  std::unique_ptr<TGraphic> graphic_;
};

// ---------------------------------------------------------------- standard drawings

// Text in r by DT_ flags: alignment, single line or word breaks, '&' prefixes,
// ellipsis; DT_CALCRECT only measures (r's right and bottom are set). Answers
// the height of the text.
int DrawText(TCanvas* canvas, const std::string& text, TRect& r, UINT format);
// The standard frame controls: check box, radio button, push button (DFC_BUTTON);
// scroll and combo-box arrows (DFC_SCROLL).
bool DrawFrameControl(TCanvas* canvas, const TRect& r, UINT type, UINT state);
// The 3-D edges of a rectangle; BF_ADJUST shrinks r by what was drawn.
bool DrawEdge(TCanvas* canvas, TRect& r, UINT edge, UINT flags);
// A frame of width lines: top and left in topColor, bottom and right in
// bottomColor; r shrinks by width.
void Frame3D(TCanvas* canvas, TRect& r, TColor topColor, TColor bottomColor, int width);
// A filled triangle arrow pointing in the direction of a DFCS_SCROLL* value.
void DrawArrow(TCanvas* canvas, const TRect& r, UINT direction, TColor color);
