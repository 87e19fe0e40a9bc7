/*
 * Implements fonts, pens, brushes, canvases, images and pictures on top of Qt. A canvas method
 * asks Painter() for a QPainter, either the one lent by BeginPaint or one the canvas opens for
 * itself, sets it up from the canvas's pen, brush or font, and draws between save and restore. A
 * bitmap's canvas keeps its painter open between calls, so code that reads or replaces the image
 * has to end that painter first, through BeforeImageAccess or ReleasePainter. A picture owns one
 * graphic and passes on its change notices. The functions at the end draw text, edges and button
 * frames on a given canvas.
 */
#include "vcl/ui/Graphics.h"

#include "vcl/core/DbFiles.h"
#include "vcl/core/Props.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include <cstdlib>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Classic values used when no application palette exists yet.
TColor ClassicSystemColor(int index) {
  // Indexed by the system colour number, so the order of the entries matters and there must be
  // exactly 31 of them to match the range check below.
  static const TColor table[31] = {
      RGB(200, 200, 200), RGB(0, 0, 0),       RGB(0, 84, 227),    RGB(122, 150, 223), RGB(240, 240, 240),
      RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
      RGB(212, 208, 200), RGB(212, 208, 200), RGB(128, 128, 128), RGB(51, 153, 255),  RGB(255, 255, 255),
      RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
      RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(51, 153, 255),
      RGB(240, 240, 240)};
  if (index < 0 || index > 30) return clBlack;
  return table[index];
}

// Maps a system colour number to a role of the application's palette, so drawings follow the
// desktop's theme. Without a QGuiApplication there is no palette to ask, and the classic table
// answers instead. Numbers without a case, such as 25, also fall back to that table, which gives
// black for 25 and for anything outside 0 to 30.
TColor PaletteColor(int index) {
  if (!qGuiApp) return ClassicSystemColor(index);
  QPalette pal = QGuiApplication::palette();
  auto c = [&](QPalette::ColorRole role) { return FromQColor(pal.color(QPalette::Active, role)); };
  switch (index) {
    case 0: return c(QPalette::Button);
    case 1: return c(QPalette::Dark);
    case 2: return c(QPalette::Highlight);
    case 3: return c(QPalette::Mid);
    case 4: return c(QPalette::Window);
    case 5: return c(QPalette::Base);
    case 6: return c(QPalette::Shadow);
    case 7: return c(QPalette::WindowText);
    case 8: return c(QPalette::Text);
    case 9: return c(QPalette::HighlightedText);
    case 10:
    case 11: return c(QPalette::Button);
    case 12: return c(QPalette::Dark);
    case 13: return c(QPalette::Highlight);
    case 14: return c(QPalette::HighlightedText);
    case 15: return c(QPalette::Button);
    case 16: return c(QPalette::Dark);
    // The one entry taken from the Disabled group: greyed text has no role of its own in the
    // Active group that the lambda reads.
    case 17: return FromQColor(pal.color(QPalette::Disabled, QPalette::Text));
    case 18: return c(QPalette::ButtonText);
    case 19: return c(QPalette::WindowText);
    case 20: return c(QPalette::Light);
    case 21: return c(QPalette::Shadow);
    case 22: return c(QPalette::Midlight);
    case 23: return c(QPalette::ToolTipText);
    case 24: return c(QPalette::ToolTipBase);
    case 26: return c(QPalette::Link);
    case 27: return c(QPalette::Highlight);
    case 28: return c(QPalette::Mid);
    case 29: return c(QPalette::Highlight);
    case 30: return c(QPalette::Window);
    default: return ClassicSystemColor(index);
  }
}

}  // namespace

// ---------------------------------------------------------------- colours

TColor ColorToRGB(TColor color) {
  // A system colour has all the clSystemColor bits set and carries its number in the low byte. Any
  // other value is taken as a plain colour and returned unchanged.
  if ((color & clSystemColor) == clSystemColor) return PaletteColor(color & 0xFF);
  return color;
}

QColor ToQColor(TColor color) {
  // clNone must be tested before ColorToRGB sees it, because only here does it turn into a
  // transparent colour; everything after this line comes out opaque.
  if (color == clNone) return QColor(Qt::transparent);
  TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The alpha is dropped, so a half transparent QColor comes back as its plain red, green and blue.
TColor FromQColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

// ---------------------------------------------------------------- font, pen, brush

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

TFont::TFont() = default;

void TFont::Assign(const TPersistent* source) {
  if (auto f = dynamic_cast<const TFont*>(source)) {
    // Assigning an equal font raises no notice, so an OnChange handler that assigns the same font
    // again does not start another round.
    if (SameAs(*f)) return;
    name_ = f->name_;
    height_ = f->height_;
    style_ = f->style_;
    color_ = f->color_;
    charset_ = f->charset_;
    pitch_ = f->pitch_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}

bool TFont::SameAs(const TFont& o) const {
  return name_ == o.name_ && height_ == o.height_ && style_ == o.style_ && color_ == o.color_ &&
         charset_ == o.charset_ && pitch_ == o.pitch_;
}

// Pixels to points, rounded to the nearest. The sign of the height is ignored. At 96 pixels per
// inch a height of -11 gives (792 + 48) / 96 = 8 points.
int TFont::GetSize() const {
  int h = std::abs(height_);
  return (h * 72 + PixelsPerInch / 2) / PixelsPerInch;
}
// The inverse of GetSize, stored as a negative height. At 96 pixels per inch 8 points give (768 +
// 36) / 72 = 11, so the height becomes -11 and GetSize answers 8 again.
void TFont::SetSize(int points) { SetHeight(-((points * PixelsPerInch + 36) / 72)); }
namespace {
// A function-local static, built on first use, so it is ready even when another static initialiser
// registers a font. It has no lock.
std::vector<std::pair<std::string, std::string>>& Overrides() {
  static std::vector<std::pair<std::string, std::string>> o;
  return o;
}
}  // namespace

std::string InstalledFontFor(const std::string& DesignName) {
  // The design fonts of the system's forms and the installed fonts of the
  // closest metrics: Liberation Sans has Arial's widths, and is no wider
  // than the dialog fonts (MS Sans Serif, Tahoma) that stood beside it.
  static const struct {
    const char* design;
    const char* installed;
  } kFonts[] = {
      {"MS Sans Serif", "Liberation Sans"},   {"Microsoft Sans Serif", "Liberation Sans"},
      {"MS Shell Dlg", "Liberation Sans"},    {"MS Shell Dlg 2", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},          {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},       {"Small Fonts", "Liberation Sans"},
      {"Segoe UI", "Liberation Sans"},        {"Verdana", "DejaVu Sans"},
      {"Courier New", "Liberation Mono"},     {"Courier", "Liberation Mono"},
      {"Lucida Console", "Liberation Mono"},  {"Fixedsys", "Liberation Mono"},
      {"Terminal", "Liberation Mono"},        {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},          {"MS Serif", "Liberation Serif"},
  };
  // Overrides come before the built-in table, so a program can redirect a font that the table
  // already knows. The result is not looked up again, so replacements do not chain, and a name
  // found in neither list is returned as it is.
  for (const auto& [design, installed] : Overrides())
    if (SameText(DesignName, design)) return installed;
  for (const auto& f : kFonts)
    if (SameText(DesignName, f.design)) return f.installed;
  return DesignName;
}

void SetInstalledFontFor(const std::string& DesignName, const std::string& Installed) {
  auto& o = Overrides();
  // The old entry is removed first, which keeps at most one override per name, compared with
  // SameText. An empty Installed therefore only removes the override, and the built-in table
  // applies again.
  o.erase(std::remove_if(o.begin(), o.end(), [&](const auto& p) { return SameText(p.first, DesignName); }), o.end());
  if (!Installed.empty()) o.emplace_back(DesignName, Installed);
}

namespace {
const char* const kSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The pixel size used for measuring, by the same rule as TFont::ToQFont: a height of 0 means 11,
// the sign is ignored, and the result is at least 1 because Qt refuses a pixel size of 0. Change
// both together, or measured and drawn text will differ.
int PixelHeight(const TFont* f) { return std::max(1, std::abs(f->GetHeight() == 0 ? 11 : f->GetHeight())); }
}  // namespace

// The width the sample would have in the design font, computed without that font being installed.
// At a height of 11 it is 62138 * 11 / 2048 = 333 pixels. A font whose widths are not known here
// gives 0, which a caller must treat as no answer and not divide by.
int DesignSampleWidth(const TFont* Font) {
  // Arial's advance widths of the sample: 62138 units of a 2048-unit em.
  for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma", "Arial",
                           "Helvetica"})
    if (SameText(Font->GetName(), name)) return 62138 * PixelHeight(Font) / 2048;
  return 0;
}

// The measured counterpart of DesignSampleWidth: the same letters in the font that stands in on
// this machine. Only name and height are used; bold and italic do not enter the measurement.
int SampleWidth(const TFont* Font) {
  QFont f(Q(InstalledFontFor(Font->GetName())));
  f.setPixelSize(PixelHeight(Font));
  return QFontMetrics(f).horizontalAdvance(QString::fromLatin1(kSample));
}

// Every canvas measurement and text drawing builds its font here, so measured widths agree with
// what is painted. The size is set in pixels, which keeps it independent of the resolution Qt
// assumes for the device.
QFont TFont::ToQFont() const {
  QFont f(Q(InstalledFontFor(name_)));
  f.setPixelSize(std::max(1, std::abs(height_ == 0 ? 11 : height_)));
  f.setBold(style_.Contains(fsBold));
  f.setItalic(style_.Contains(fsItalic));
  f.setUnderline(style_.Contains(fsUnderline));
  f.setStrikeOut(style_.Contains(fsStrikeOut));
  if (pitch_ == fpFixed) f.setFixedPitch(true);
  return f;
}

void TPen::Assign(const TPersistent* source) {
  if (auto p = dynamic_cast<const TPen*>(source)) {
    color_ = p->color_;
    width_ = p->width_;
    style_ = p->style_;
    mode_ = p->mode_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}
void TPen::SetWidth(int v) {
  // Widths below 1 are raised to 1, and a notice goes out only when the stored value really
  // changes.
  if (SetChanged(width_, std::max(v, 1))) Changed();
}
void TBrush::Assign(const TPersistent* source) {
  if (auto b = dynamic_cast<const TBrush*>(source)) {
    color_ = b->color_;
    style_ = b->style_;
    bitmap_ = b->bitmap_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(source);
}
void TBrush::SetColor(TColor v) {
  // Setting the same colour is skipped only when the brush is not clear; on a clear brush it still
  // has to go through, because it turns the brush solid.
  if (v == color_ && style_ != bsClear) return;
  color_ = v;
  // A colour makes a clear brush solid, as in the VCL.
  if (style_ == bsClear) style_ = bsSolid;
  Changed();
}
void TBrush::SetBitmap(TBitmap* v) {
  bitmap_ = v;
  Changed();
}

// ---------------------------------------------------------------- canvas

namespace {

// The raster modes combine the pen with the pixels already there. Modes without a case, among them
// pmBlack and pmWhite, paint normally, and PenColorOf supplies their fixed colour.
QPainter::CompositionMode ModeOf(TPenMode m) {
  switch (m) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

QColor PenColorOf(const TPen& pen) {
  if (pen.GetMode() == pmBlack) return Qt::black;
  if (pen.GetMode() == pmWhite) return Qt::white;
  // Inverting the destination does not depend on the pen's colour, so a fixed opaque white stands
  // in for it.
  if (pen.GetMode() == pmNot) return Qt::white;
  return ToQColor(pen.GetColor());
}

// Uses width and height because a TRect's Right and Bottom lie one past the last pixel, while
// QRect's own corner constructor takes the last pixel itself.
QRect QR(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

}  // namespace

TCanvas::TCanvas() : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}
void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

// A painter that is already there is reused; otherwise RequirePainter is asked for one. It may
// answer null, for instance for an empty bitmap, so callers have to check before drawing.
QPainter* TCanvas::Painter() {
  if (painter_) return painter_;
  return RequirePainter();
}

// The painter is borrowed: the canvas neither ends nor deletes it, and the caller must call
// EndPaint before the painter goes away, or Painter() would keep handing out a dead pointer.
// bounds is kept so that ResetClip can return to it.
void TCanvas::BeginPaint(QPainter* painter, const TRect& bounds) {
  painter_ = painter;
  bounds_ = bounds;
  clip_ = bounds;
  clipped_ = false;
}

void TCanvas::EndPaint() {
  painter_ = nullptr;
  clipped_ = false;
}

void TCanvas::ApplyPen(QPainter& p) const {
  // Returns without touching the composition mode, so whatever mode was set before, such as the
  // one from ApplyBrush, stays in force.
  if (pen_->GetStyle() == psClear || pen_->GetMode() == pmNop) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen qp(PenColorOf(*pen_));
  qp.setWidth(pen_->GetWidth());
  switch (pen_->GetStyle()) {
    case psDash: qp.setStyle(Qt::DashLine); break;
    case psDot: qp.setStyle(Qt::DotLine); break;
    case psDashDot: qp.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: qp.setStyle(Qt::DashDotDotLine); break;
    default: qp.setStyle(Qt::SolidLine); break;
  }
  // Flat caps end a wide line exactly at its end points, and mitred joins keep the corners of wide
  // frames square.
  qp.setCapStyle(Qt::FlatCap);
  qp.setJoinStyle(Qt::MiterJoin);
  p.setPen(qp);
  p.setCompositionMode(ModeOf(pen_->GetMode()));
}

// Resets the composition mode to normal painting. Where one shape needs both, call this before
// ApplyPen; the other way round it would wipe out the pen's raster mode.
void TCanvas::ApplyBrush(QPainter& p) const {
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (brush_->GetStyle() == bsClear) {
    p.setBrush(Qt::NoBrush);
    return;
  }
  Qt::BrushStyle s = Qt::SolidPattern;
  switch (brush_->GetStyle()) {
    case bsHorizontal: s = Qt::HorPattern; break;
    case bsVertical: s = Qt::VerPattern; break;
    case bsFDiagonal: s = Qt::FDiagPattern; break;
    case bsBDiagonal: s = Qt::BDiagPattern; break;
    case bsCross: s = Qt::CrossPattern; break;
    case bsDiagCross: s = Qt::DiagCrossPattern; break;
    default: break;
  }
  p.setBrush(QBrush(ToQColor(brush_->GetColor()), s));
}

void TCanvas::ApplyFont(QPainter& p) const {
  p.setFont(font_->ToQFont());
  // Text takes the font's colour through the painter's pen, so this overwrites what ApplyPen has
  // set. Callers undo it with restore.
  p.setPen(ToQColor(font_->GetColor()));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = TPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  TPoint from = penPos_;
  // The position moves before any early return, so a chain of LineTo calls keeps its place even
  // when there is nothing to paint on.
  penPos_ = TPoint(x, y);
  QPainter* p = Painter();
  if (!p || (from.X == x && from.Y == y)) return;
  Changing();
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  ApplyPen(*p);
  if (pen_->GetWidth() > 1 || pen_->GetStyle() != psSolid) {
    p->drawLine(from.X, from.Y, x, y);
  } else {
    // The pixels of the line without its end point, as the VCL's LineTo draws them.
    QPolygon pts;
    // Bresenham's algorithm in whole pixels, with err holding the distance from the true line.
    // From (0,0) to (3,1), dx is 3, dy is -1 and err starts at 2; the pixels are (0,0), (1,0) and
    // (2,1), and the loop stops on reaching (3,1) without painting it. Leaving the end out lets
    // the next line start there without painting that pixel twice, which would cancel it in pmXor.
    int dx = std::abs(x - from.X), dy = -std::abs(y - from.Y);
    int sx = from.X < x ? 1 : -1, sy = from.Y < y ? 1 : -1;
    int err = dx + dy, px = from.X, py = from.Y;
    while (px != x || py != y) {
      pts << QPoint(px, py);
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        px += sx;
      }
      if (e2 <= dx) {
        err += dx;
        py += sy;
      }
    }
    p->drawPoints(pts);
  }
  p->restore();
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QPainter* p = Painter();
  if (!p) return;
  // Corners may come in any order; a rectangle without width or height paints nothing and raises
  // no notice.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1) return;
  Changing();
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  // The fill comes first, in normal mode, and the outline goes over it in the pen's mode.
  if (brush_->GetStyle() != bsClear) {
    ApplyBrush(*p);
    p->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), p->brush());
  }
  if (pen_->GetStyle() != psClear) {
    ApplyPen(*p);
    p->setBrush(Qt::NoBrush);
    // Qt's outline reaches one pixel beyond the given width and height, hence the - 1.
    // Rectangle(0, 0, 10, 10) fills pixels 0 to 9, and an outline one pixel wide also runs from 0
    // to 9.
    p->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  }
  p->restore();
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  QPainter* p = Painter();
  if (!p || r.IsEmpty() || brush_->GetStyle() == bsClear) return;
  Changing();
  p->save();
  ApplyBrush(*p);
  p->fillRect(QR(r), p->brush());
  p->restore();
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  QPainter* p = Painter();
  if (!p || r.IsEmpty()) return;
  Changing();
  p->save();
  // The frame takes the brush's colour, not the pen's, and is always one pixel wide and inside r.
  // The brush's style plays no part, so a clear brush frames too.
  QColor c = ToQColor(brush_->GetColor());
  p->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
  p->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
  p->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
  p->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
  p->restore();
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  QPainter* p = Painter();
  if (!p || x2 - x1 < 1 || y2 - y1 < 1) return;
  Changing();
  p->save();
  // One Qt call draws both fill and outline, so the order matters: ApplyPen comes last and its
  // raster mode holds for the whole shape.
  ApplyBrush(*p);
  ApplyPen(*p);
  p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  p->restore();
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cx, int cy) {
  QPainter* p = Painter();
  if (!p || x2 - x1 < 1 || y2 - y1 < 1) return;
  Changing();
  p->save();
  ApplyBrush(*p);
  ApplyPen(*p);
  // cx and cy are the full width and height of the corner ellipse, while Qt wants radii, hence the
  // halves.
  p->drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), cx / 2.0, cy / 2.0);
  p->restore();
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  QPainter* p = Painter();
  if (!p || points.empty()) return;
  Changing();
  QPolygon poly;
  for (const TPoint& pt : points) poly << QPoint(pt.X, pt.Y);
  p->save();
  ApplyBrush(*p);
  ApplyPen(*p);
  p->drawPolygon(poly);
  p->restore();
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  // Polyline leaves the pen position as it found it, though it draws by moving it. Each segment
  // goes through LineTo and so raises its own OnChanging and OnChange.
  TPoint keep = penPos_;
  MoveTo(points[0].X, points[0].Y);
  for (size_t i = 1; i < points.size(); ++i) {
    // Each segment leaves its end for the next one; the last end stays unpainted.
    LineTo(points[i].X, points[i].Y);
  }
  penPos_ = keep;
}

// Inverts every second pixel of the frame, so drawing the same rectangle a second time removes it.
// That works only if no pixel is listed twice in one call, because a doubled point would cancel
// itself.
void TCanvas::DrawFocusRect(const TRect& r) {
  QPainter* p = Painter();
  if (!p || r.IsEmpty()) return;
  Changing();
  QPolygon pts;
  auto add = [&](int x, int y) {
    if (((x + y) & 1) == 0) pts << QPoint(x, y);
  };
  for (int x = r.Left; x < r.Right; ++x) add(x, r.Top);
  // A rectangle one pixel high has the same top and bottom row, so the row is added once. The loop
  // over the sides skips the corner rows and checks the width for the same reason.
  if (r.Height() > 1)
    for (int x = r.Left; x < r.Right; ++x) add(x, r.Bottom - 1);
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    add(r.Left, y);
    if (r.Width() > 1) add(r.Right - 1, y);
  }
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p->setPen(QPen(Qt::white, 1));
  p->drawPoints(pts);
  p->restore();
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  QFontMetrics fm(font_->ToQFont());
  QString s = Q(text);
  int w = fm.horizontalAdvance(s);
  // The position moves past the text even without a painter, so several TextOut calls in a row can
  // still be laid out.
  penPos_ = TPoint(x + w, y);
  QPainter* p = Painter();
  if (!p) return;
  Changing();
  p->save();
  if (brush_->GetStyle() != bsClear) p->fillRect(QRect(x, y, w, fm.height()), ToQColor(brush_->GetColor()));
  ApplyFont(*p);
  // y is the top of the line, but Qt places text by its baseline, so the ascent is added.
  p->drawText(QPoint(x, y + fm.ascent()), s);
  p->restore();
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  QPainter* p = Painter();
  if (!p) return;
  Changing();
  QFontMetrics fm(font_->ToQFont());
  p->save();
  // Intersecting keeps a clip that is already set on the painter, and restore below brings that
  // clip back. The background then fills all of r, not only the part behind the text, and the pen
  // position does not move.
  p->setClipRect(QR(r), Qt::IntersectClip);
  if (brush_->GetStyle() != bsClear) p->fillRect(QR(r), ToQColor(brush_->GetColor()));
  ApplyFont(*p);
  p->drawText(QPoint(x, y + fm.ascent()), Q(text));
  p->restore();
  Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
  return QFontMetrics(font_->ToQFont()).horizontalAdvance(Q(text));
}

int TCanvas::TextHeight(const std::string& text) const {
  (void)text;
  // One line's height in the current font, whatever the text holds; line breaks are not counted.
  return QFontMetrics(font_->ToQFont()).height();
}

TSize TCanvas::TextExtent(const std::string& text) const { return TSize(TextWidth(text), TextHeight(text)); }

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
  QPainter* p = Painter();
  // An empty graphic is skipped before OnChanging, so handlers hear only of drawings that take
  // place.
  if (!p || !graphic || graphic->GetEmpty()) return;
  Changing();
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->drawImage(QPoint(x, y), graphic->ToImage());
  p->restore();
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic) {
  QPainter* p = Painter();
  if (!p || !graphic || graphic->GetEmpty() || r.IsEmpty()) return;
  Changing();
  p->save();
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->drawImage(QR(r), graphic->ToImage());
  p->restore();
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
  if (!source) return;
  // Ends the source's open painter so that its drawing is finished before the pixels are read.
  // This has to come before Painter() below: when source is this very canvas, a later release
  // would end the painter about to be used.
  source->ReleasePainter();
  QImage* src = source->Surface();
  QPainter* p = Painter();
  if (!p || !src) return;
  Changing();
  p->save();
  // Source mode replaces the target's pixels, alpha included, instead of blending over them.
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(QR(dest), *src, QR(sourceRect));
  p->restore();
  Changed();
}

TColor TCanvas::GetPixel(int x, int y) {
  // The pixels can be read only once the bitmap's painter has ended; the next drawing call opens a
  // new one. A canvas without a surface, or a point outside the image, gives clNone.
  ReleasePainter();
  QImage* img = Surface();
  if (!img || !img->valid(x, y)) return clNone;
  return FromQColor(img->pixelColor(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  Changing();
  // With an image behind the canvas the pixel is written straight into it, past any clip, after
  // the open painter has ended. Without one, a point is drawn through the painter.
  if (QImage* img = Surface()) {
    ReleasePainter();
    if (img->valid(x, y)) img->setPixelColor(x, y, ToQColor(color));
  } else if (QPainter* p = Painter()) {
    p->save();
    p->setPen(ToQColor(color));
    p->drawPoint(x, y);
    p->restore();
  }
  Changed();
}

TRect TCanvas::GetClipRect() const { return clip_; }

void TCanvas::IntersectClipRect(const TRect& r) {
  // Must come before clip_ is read: opening a bitmap's painter resets clip_ to the whole image.
  // The clip can only shrink here: with a clip from 0 to 100, an r from 50 to 150 leaves 50 to
  // 100.
  QPainter* p = Painter();
  TRect base = clip_;
  IntersectRect(clip_, base, r);
  clipped_ = true;
  if (p) p->setClipRect(QR(clip_), Qt::ReplaceClip);
}

void TCanvas::ResetClip() {
  clip_ = bounds_;
  clipped_ = false;
  // Only a painter that is already open needs telling; a new one starts unclipped, so none is
  // opened just for this.
  if (painter_) painter_->setClipping(false);
}

// ---------------------------------------------------------------- graphics

TGraphic::TGraphic() : image_(std::make_unique<QImage>()) {}
TGraphic::~TGraphic() = default;

const QImage& TGraphic::Image() const {
  // Gives a derived class the chance to finish pending drawing, as TBitmap does by ending its
  // canvas's painter. Read the pixels through Image() and not through image_, or the latest
  // strokes may still be held by an open painter.
  BeforeImageAccess();
  return *image_;
}

void TGraphic::SetImage(const QImage& image) {
  // The image must not be replaced while a painter is open on it. Every picture is then kept in
  // one premultiplied format, whatever format it came in.
  BeforeImageAccess();
  *image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Changed();
}

// The size is read without BeforeImageAccess because drawing cannot change it, so asking for it
// leaves a bitmap's painter open.
int TGraphic::GetWidth() const { return image_->width(); }
int TGraphic::GetHeight() const { return image_->height(); }
bool TGraphic::GetEmpty() const { return image_->isNull() || image_->width() == 0 || image_->height() == 0; }

void TGraphic::SetTransparent(bool v) {
  if (SetChanged(transparent_, v)) Changed();
}

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

QImage TGraphic::ToImage() const { return Image(); }

void TGraphic::LoadFromFile(const std::string& path) {
  // Its descriptor, once closed, would take the database's locks with it.
  if (IsDatabaseFile(path)) throw EInOutError("To jest plik bazy danych programu: \"" + path + "\"");
  // Read as bytes: a file name that is not UTF-8 opens too.
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  if (!in) throw EInOutError("Cannot open file \"" + path + "\"");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QImage img;
  if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), FileFormat()))
    throw EInvalidGraphic("Invalid image in \"" + path + "\"");
  // Reached only after the data has been decoded, so a file that cannot be opened or read as
  // FileFormat() raises an exception and leaves the present picture as it was.
  SetImage(img);
}

void TGraphic::SaveToFile(const std::string& path) const {
  if (!Image().save(Q(path), FileFormat())) throw EInOutError("Cannot write file \"" + path + "\"");
}

void TGraphic::Assign(const TPersistent* source) {
  if (!source) {
    // Assigning null empties the graphic. Another graphic is taken through ToImage, so a
    // transparent bitmap arrives with its key colour already cut out.
    SetImage(QImage());
    return;
  }
  if (auto g = dynamic_cast<const TGraphic*>(source)) {
    SetImage(g->ToImage());
    return;
  }
  TPersistent::Assign(source);
}

// A bitmap's own canvas. It opens a QPainter on the bitmap's image at the first drawing call and
// keeps it for the following ones, which spares starting a painter for every line. Qt allows one
// active painter per image, so anything else that touches the image must call ReleasePainter
// first.
class TBitmap::BitmapCanvas : public TCanvas {
public:
  explicit BitmapCanvas(TBitmap* owner) : owner_(owner) {}
  ~BitmapCanvas() override { ReleasePainter(); }
  void ReleasePainter() override {
    if (own_) {
      own_->end();
      own_.reset();
      // painter_ points into own_, so it has to be cleared with it; the next call to Painter()
      // then opens a new one.
      painter_ = nullptr;
    }
  }

protected:
  QPainter* RequirePainter() override {
    QImage* img = owner_->image_.get();
    // An empty bitmap has nothing to paint on; the null answer makes the canvas's drawing calls do
    // nothing.
    if (img->isNull()) return nullptr;
    own_ = std::make_unique<QPainter>(img);
    painter_ = own_.get();
    // Each new painter starts with the whole image as its bounds and clip, so a clip set earlier
    // does not outlive a ReleasePainter.
    bounds_ = clip_ = TRect(0, 0, img->width(), img->height());
    clipped_ = false;
    return painter_;
  }
  QImage* Surface() override { return owner_->image_.get(); }

private:
  friend class TBitmap;
  TBitmap* owner_;
  std::unique_ptr<QPainter> own_;
};

TBitmap::TBitmap() : canvas_(std::make_unique<BitmapCanvas>(this)) {}
// The canvas goes first, so that a painter still open ends while image_, which belongs to the base
// class, still exists.
TBitmap::~TBitmap() { canvas_.reset(); }

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

void TBitmap::BeforeImageAccess() const { canvas_->ReleasePainter(); }

TCanvas* TBitmap::GetCanvas() { return canvas_.get(); }

void TBitmap::SetWidth(int w) { SetSize(w, GetHeight()); }
void TBitmap::SetHeight(int h) { SetSize(GetWidth(), h); }

// Resizing keeps the old picture at the top left: a larger size adds white, a smaller one cuts off
// the right and the bottom. Negative sizes count as 0, and a size with a zero side leaves a null
// image.
void TBitmap::SetSize(int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == GetWidth() && h == GetHeight()) return;
  // An open painter works on the old pixels and must end before they are copied and replaced.
  canvas_->ReleasePainter();
  QImage next;
  if (w > 0 && h > 0) {
    next = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::white);
    if (!image_->isNull()) {
      QPainter p(&next);
      // Copies the old pixels with their alpha as they are; normal painting would blend
      // see-through parts with the white fill.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, *image_);
    }
  }
  *image_ = next;
  Changed();
}

// A fixed colour wins unless it is clDefault; otherwise the bottom left pixel decides, so drawing
// over that corner changes which colour is see-through. An empty bitmap gives clDefault.
TColor TBitmap::GetTransparentColor() const {
  if (transparentMode_ == tmFixed && transparentColor_ != clDefault) return transparentColor_;
  const QImage& img = Image();
  if (img.isNull()) return clDefault;
  return FromQColor(img.pixelColor(0, img.height() - 1));
}

void TBitmap::SetTransparentColor(TColor c) {
  transparentColor_ = c;
  // clDefault switches back to taking the colour from the picture; anything else fixes it.
  transparentMode_ = c == clDefault ? tmAuto : tmFixed;
  Changed();
}

QImage TBitmap::ToImage() const {
  const QImage& img = Image();
  if (!transparent_ || img.isNull()) return img;
  // Works on a copy, so the stored picture keeps its key colour. The format without premultiplied
  // alpha holds plain colour values, which the comparison below needs.
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  TColor key = ColorToRGB(GetTransparentColor());
  QRgb k = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
  // Compares red, green and blue only, ignoring alpha, and clears each match to 0, which is fully
  // transparent. The match is exact: a pixel that differs from the key by one step stays visible.
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (k & 0xFFFFFF)) line[x] = 0;
  }
  return out;
}

void TBitmap::Assign(const TPersistent* source) {
  if (auto b = dynamic_cast<const TBitmap*>(source)) {
    // Between bitmaps the raw pixels are copied together with the transparency settings, so the
    // copy can still change its key colour. The base class's way through ToImage would have cut
    // that colour out for good.
    SetImage(b->Image());
    transparent_ = b->transparent_;
    transparentColor_ = b->transparentColor_;
    transparentMode_ = b->transparentMode_;
    return;
  }
  TGraphic::Assign(source);
}

// ---------------------------------------------------------------- picture

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

// Takes ownership of g, or empties the picture when g is null, and reports one change. The former
// graphic is destroyed, so a pointer got earlier from GetBitmap must not be used afterwards.
void TPicture::Take(std::unique_ptr<TGraphic> g) {
  graphic_ = std::move(g);
  if (graphic_)
    graphic_->OnChange = [this](TObject*) {
      if (OnChange) OnChange(this);
    };
  if (OnChange) OnChange(this);
}

// Stores a copy and leaves the argument with its owner. A bitmap or a JPEG keeps its type; any
// other graphic becomes a PNG. The copy is complete before Take destroys the old graphic, so the
// picture's own graphic may be passed in.
void TPicture::SetGraphic(const TGraphic* graphic) {
  if (!graphic) {
    Take(nullptr);
    return;
  }
  std::unique_ptr<TGraphic> copy;
  if (dynamic_cast<const TBitmap*>(graphic))
    copy = std::make_unique<TBitmap>();
  else if (dynamic_cast<const TJPEGImage*>(graphic))
    copy = std::make_unique<TJPEGImage>();
  else
    copy = std::make_unique<TPngImage>();
  copy->Assign(graphic);
  // TGraphic::Assign carries over only the image, so the transparency flag is set separately,
  // before Take connects the change notice.
  copy->SetTransparent(graphic->GetTransparent());
  Take(std::move(copy));
}

TBitmap* TPicture::GetBitmap() {
  if (auto b = dynamic_cast<TBitmap*>(graphic_.get())) return b;
  // Asking for the bitmap of a picture that holds something else, or nothing, replaces the content
  // with an empty bitmap and reports a change. The picture owns the result.
  Take(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

int TPicture::GetWidth() const { return graphic_ ? graphic_->GetWidth() : 0; }
int TPicture::GetHeight() const { return graphic_ ? graphic_->GetHeight() : 0; }

void TPicture::LoadFromFile(const std::string& path) {
  std::string ext = LowerCase(ExtractFileExt(path));
  std::unique_ptr<TGraphic> g;
  if (ext == ".bmp")
    g = std::make_unique<TBitmap>();
  else if (ext == ".png")
    g = std::make_unique<TPngImage>();
  else if (ext == ".jpg" || ext == ".jpeg")
    g = std::make_unique<TJPEGImage>();
  else
    throw EInvalidGraphic("Unknown picture file extension (" + ext + ")");
  // The type comes from the file's extension, whatever its case, not from its content. Loading
  // happens before Take, so a failure leaves the old graphic in place.
  g->LoadFromFile(path);
  Take(std::move(g));
}

void TPicture::SaveToFile(const std::string& path) const {
  if (graphic_) graphic_->SaveToFile(path);
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) {
    Take(nullptr);
    return;
  }
  if (auto p = dynamic_cast<const TPicture*>(source)) {
    SetGraphic(p->GetGraphic());
    return;
  }
  if (auto g = dynamic_cast<const TGraphic*>(source)) {
    SetGraphic(g);
    return;
  }
  TPersistent::Assign(source);
}

// ---------------------------------------------------------------- standard drawings

int DrawText(TCanvas* canvas, const std::string& text, TRect& r, UINT format) {
  // Draws text in r, or with DT_CALCRECT only fits r to the text. Both ways the answer is the
  // text's height.
  if (!canvas) return 0;
  QFont font = canvas->GetFont()->ToQFont();
  QFontMetrics fm(font);
  QString s = Q(text);
  bool single = format & DT_SINGLELINE;
  int flags = 0;
  if (format & DT_CENTER)
    flags |= Qt::AlignHCenter;
  else if (format & DT_RIGHT)
    flags |= Qt::AlignRight;
  else
    flags |= Qt::AlignLeft;
  // Vertical centring and bottom alignment count only together with DT_SINGLELINE; otherwise the
  // text starts at the top.
  if (single && (format & DT_VCENTER))
    flags |= Qt::AlignVCenter;
  else if (single && (format & DT_BOTTOM))
    flags |= Qt::AlignBottom;
  else
    flags |= Qt::AlignTop;
  if (single) flags |= Qt::TextSingleLine;
  if (format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
  if (!(format & DT_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
  if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) {
    QString plain = s;
    if (!(format & DT_NOPREFIX)) {
      // Elide the visible text; the prefix marks are dropped with it.
      plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
      // Doubled marks were parked as character 1 so that removing the single ones cannot touch
      // them. "&Save && exit" becomes "Save & exit".
      plain.remove(QLatin1Char('&'));
      plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
      flags &= ~Qt::TextShowMnemonic;
    }
    s = fm.elidedText(plain, (format & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight, std::max(0, r.Width()));
  }
  if (format & DT_CALCRECT) {
    // Text that can only be one line is measured by its advance width and the font's line height,
    // without its prefix marks, since they take no room on screen.
    if (single || (!(format & DT_WORDBREAK) && !s.contains(QLatin1Char('\n')))) {
      QString shown = s;
      if (flags & Qt::TextShowMnemonic) {
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        shown.remove(QLatin1Char('&'));
        shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
      }
      r.Right = r.Left + fm.horizontalAdvance(shown);
      r.Bottom = r.Top + fm.height();
      return fm.height();
    }
    // With word wrap the caller's width is the limit, at least 1; without it, 100000 stands for no
    // limit.
    int w = (format & DT_WORDBREAK) ? std::max(1, r.Width()) : 100000;
    // Only the size is used, so horizontal alignment is left out of the measurement.
    QRect br = fm.boundingRect(QRect(r.Left, r.Top, w, 100000), flags & ~(Qt::AlignHCenter | Qt::AlignRight), s);
    r.Right = r.Left + br.width();
    r.Bottom = r.Top + br.height();
    return br.height();
  }
  QRect qr = QR(r);
  QRect br = fm.boundingRect(qr, flags, s);
  if (QPainter* p = canvas->Painter()) {
    p->save();
    p->setFont(font);
    p->setPen(ToQColor(canvas->GetFont()->GetColor()));
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawText(qr, flags, s);
    p->restore();
  }
  return br.height();
}

namespace {

void Line(TCanvas* c, int x1, int y1, int x2, int y2, TColor color) {
  c->GetPen()->SetColor(color);
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// Keeps a canvas's pen, brush and position and puts them back when the scope ends, on every return
// path. The drawing helpers below may therefore change them freely. The font is not kept.
struct CanvasState {
  TCanvas* c;
  TPen pen;
  TBrush brush;
  TPoint pos;
  explicit CanvasState(TCanvas* canvas) : c(canvas), pos(canvas->GetPenPos()) {
    pen.Assign(c->GetPen());
    brush.Assign(c->GetBrush());
  }
  ~CanvasState() {
    c->GetPen()->Assign(&pen);
    c->GetBrush()->Assign(&brush);
    c->SetPenPos(pos);
  }
};

// One ring of an edge: top-left and bottom-right colours.
void EdgeRing(TCanvas* c, TRect& r, TColor tl, TColor br, UINT flags) {
  if (r.IsEmpty()) return;
  c->GetPen()->SetStyle(psSolid);
  c->GetPen()->SetWidth(1);
  // Right and bottom are drawn after top and left, so the top right and bottom left corners take
  // the bottom-right colour. The end coordinates lie one past the edge because LineTo leaves its
  // last point out.
  if (flags & BF_TOP) Line(c, r.Left, r.Top, r.Right, r.Top, tl);
  if (flags & BF_LEFT) Line(c, r.Left, r.Top, r.Left, r.Bottom, tl);
  if (flags & BF_BOTTOM) Line(c, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1, br);
  if (flags & BF_RIGHT) Line(c, r.Right - 1, r.Top, r.Right - 1, r.Bottom, br);
  // Shrinks r only on the sides that were drawn, so the next ring lies directly inside this one.
  if (flags & BF_LEFT) ++r.Left;
  if (flags & BF_TOP) ++r.Top;
  if (flags & BF_RIGHT) --r.Right;
  if (flags & BF_BOTTOM) --r.Bottom;
}

}  // namespace

bool DrawEdge(TCanvas* canvas, TRect& r, UINT edge, UINT flags) {
  if (!canvas) return false;
  CanvasState keep(canvas);
  // The rings eat into a copy; the caller's r changes only with BF_ADJUST. EDGE_RAISED on (0, 0,
  // 20, 20) with all four sides draws two rings and leaves (2, 2, 18, 18).
  TRect work = r;
  // Flat and mono edges use one colour for all sides of a ring: the outer one is in shadow colour,
  // the inner one in face colour, or in shadow colour too for BF_MONO.
  if (flags & (BF_FLAT | BF_MONO)) {
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) EdgeRing(canvas, work, clBtnShadow, clBtnShadow, flags);
    if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER))
      EdgeRing(canvas, work, (flags & BF_MONO) ? clBtnShadow : clBtnFace, (flags & BF_MONO) ? clBtnShadow : clBtnFace,
               flags);
  } else {
    if (edge & BDR_RAISEDOUTER)
      EdgeRing(canvas, work, cl3DLight, cl3DDkShadow, flags);
    else if (edge & BDR_SUNKENOUTER)
      EdgeRing(canvas, work, clBtnShadow, clBtnHighlight, flags);
    if (edge & BDR_RAISEDINNER)
      EdgeRing(canvas, work, clBtnHighlight, clBtnShadow, flags);
    else if (edge & BDR_SUNKENINNER)
      EdgeRing(canvas, work, cl3DDkShadow, cl3DLight, flags);
  }
  if ((flags & BF_MIDDLE) && !work.IsEmpty()) {
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(clBtnFace);
    canvas->FillRect(work);
  }
  if (flags & BF_ADJUST) r = work;
  return true;
}

void Frame3D(TCanvas* canvas, TRect& r, TColor topColor, TColor bottomColor, int width) {
  CanvasState keep(canvas);
  canvas->GetPen()->SetWidth(1);
  canvas->GetPen()->SetStyle(psSolid);
  // Makes Right and Bottom name the last pixel for the loop; they are set back at the end. With
  // width 1, (0, 0, 10, 10) comes back as (1, 1, 9, 9), the room left inside the frame.
  --r.Bottom;
  --r.Right;
  while (width-- > 0) {
    canvas->GetPen()->SetColor(topColor);
    canvas->Polyline({TPoint(r.Left, r.Bottom), TPoint(r.Left, r.Top), TPoint(r.Right, r.Top)});
    canvas->GetPen()->SetColor(bottomColor);
    // Starts at the top right corner, which the line before left unpainted, and runs to Left - 1
    // so that the bottom left pixel is painted as well.
    canvas->Polyline({TPoint(r.Right, r.Top), TPoint(r.Right, r.Bottom), TPoint(r.Left - 1, r.Bottom)});
    r.Inflate(-1, -1);
  }
  ++r.Bottom;
  ++r.Right;
}

void DrawArrow(TCanvas* canvas, const TRect& r, UINT direction, TColor color) {
  CanvasState keep(canvas);
  int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  // Half the arrow's base: a quarter of the shorter side, at least 2. A 16 by 16 square at the
  // origin gives centre (8, 8) and s = 4, so a down arrow has the corners (4, 6), (12, 6) and (8,
  // 11). Directions without a case point down.
  int s = std::max(2, std::min(r.Width(), r.Height()) / 4);
  std::vector<TPoint> pts;
  switch (direction) {
    case DFCS_SCROLLUP: pts = {{cx - s, cy + s / 2}, {cx + s, cy + s / 2}, {cx, cy - s / 2 - 1}}; break;
    case DFCS_SCROLLLEFT: pts = {{cx + s / 2, cy - s}, {cx + s / 2, cy + s}, {cx - s / 2 - 1, cy}}; break;
    case DFCS_SCROLLRIGHT: pts = {{cx - s / 2, cy - s}, {cx - s / 2, cy + s}, {cx + s / 2 + 1, cy}}; break;
    default: pts = {{cx - s, cy - s / 2}, {cx + s, cy - s / 2}, {cx, cy + s / 2 + 1}}; break;
  }
  canvas->GetPen()->SetStyle(psSolid);
  canvas->GetPen()->SetWidth(1);
  canvas->GetPen()->SetColor(color);
  canvas->GetBrush()->SetStyle(bsSolid);
  canvas->GetBrush()->SetColor(color);
  canvas->Polygon(pts);
}

// Draws a push button, radio button, check box or scroll button inside r. Answers false, with
// nothing drawn, for any other type, a null canvas or an empty r.
bool DrawFrameControl(TCanvas* canvas, const TRect& r, UINT type, UINT state) {
  if (!canvas || r.IsEmpty()) return false;
  CanvasState keep(canvas);
  bool inactive = state & DFCS_INACTIVE;
  bool pushed = state & DFCS_PUSHED;
  bool flat = state & (DFCS_FLAT | DFCS_MONO);
  if (type == DFC_BUTTON) {
    // The low five bits hold the button's kind. What is neither a push button nor a radio button
    // is drawn as a check box.
    UINT kind = state & 0x1F;
    if (kind == DFCS_BUTTONPUSH) {
      TRect w = r;
      if (flat)
        DrawEdge(canvas, w, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_FLAT);
      else
        DrawEdge(canvas, w, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
      return true;
    }
    // The mark's box is at most 13 pixels and centred in r. An r of 20 by 16 gives 13, placed 3
    // from the left and 1 from the top.
    int size = std::min({r.Width(), r.Height(), 13});
    TRect box = Bounds(r.Left + (r.Width() - size) / 2, r.Top + (r.Height() - size) / 2, size, size);
    TColor face = (inactive || pushed) ? clBtnFace : clWindow;
    TColor mark = inactive ? clGrayText : clWindowText;
    if (kind == DFCS_BUTTONRADIO) {
      canvas->GetPen()->SetColor(clBtnShadow);
      canvas->GetBrush()->SetStyle(bsSolid);
      canvas->GetBrush()->SetColor(face);
      canvas->Ellipse(box);
      if (state & DFCS_CHECKED) {
        TRect dot = box;
        // Leaves about the middle third: a box of 13 shrinks by 4 on each side to a dot of 5.
        dot.Inflate(-size / 3, -size / 3);
        canvas->GetPen()->SetColor(mark);
        canvas->GetBrush()->SetColor(mark);
        canvas->Ellipse(dot);
      }
      return true;
    }
    // Check box: a frame, the face and the tick.
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->GetBrush()->SetColor(face);
    canvas->FillRect(box);
    TRect frame = box;
    if (flat) {
      canvas->GetBrush()->SetColor(clBtnShadow);
      canvas->FrameRect(frame);
    } else {
      DrawEdge(canvas, frame, EDGE_SUNKEN, BF_RECT);
    }
    if (state & DFCS_CHECKED) {
      canvas->GetPen()->SetColor(mark);
      canvas->GetPen()->SetWidth(1);
      // The tick is a short stroke down and a longer one up, drawn three times, one pixel lower
      // each time, for thickness. In a box of 13 at the origin it starts at (3, 5), turns at (5,
      // 7) and runs towards (10, 2).
      int x = box.Left + std::max(2, size / 4), y = box.Top + size / 2 - 1;
      int len1 = std::max(2, size / 5), len2 = std::max(3, size / 3);
      for (int k = 0; k < 3; ++k) {
        canvas->MoveTo(x, y + k);
        canvas->LineTo(x + len1, y + len1 + k);
        canvas->LineTo(x + len1 + len2 + 1, y + len1 - len2 - 1 + k);
      }
    }
    return true;
  }
  if (type == DFC_SCROLL) {
    TRect w = r;
    if (flat)
      DrawEdge(canvas, w, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_FLAT);
    else
      DrawEdge(canvas, w, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    // Moves only the arrow, as the button is already drawn, so that it seems to sink with the
    // press.
    if (pushed) w.Offset(1, 1);
    UINT dir = state & 0xF;
    // The low four bits hold the direction; a combo box button shows the down arrow.
    DrawArrow(canvas, w, dir == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : dir, inactive ? clGrayText : clBtnText);
    return true;
  }
  return false;
}
