// The canvas, colours, fonts, bitmaps, pictures, image lists and standard drawings.
#include "tests/support/FormularzTest.h"
#include "tests/support/UiTestSupport.h"

#include "vcl/ui/Graphics.h"
#include "vcl/ui/ExtCtrls.h"
#include "vcl/ui/ImgList.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>

using namespace trvtest;

namespace {

// Draws on small off-screen bitmaps through their canvases and reads single pixels back, so a
// drawing rule is checked by exact position. Sheet hands a test a fresh bitmap, and the test then
// sets pen, brush or font, draws, and compares pixels just inside and just outside the expected
// edge. Measuring tests use a bare canvas with no bitmap at all. The later tests put a control on
// a shown form and grab the form as an image, which adds the control's position to the
// coordinates.
class GraphicsTest : public UiTest {
protected:
  // A white bitmap with a black pen and a white brush.
  std::unique_ptr<TBitmap> Sheet(int w = 20, int h = 20) {
    // The white background is what a new bitmap starts with; the two calls below set the drawing
    // tools and paint nothing. The canvas belongs to the bitmap, so a test has to keep the
    // returned pointer alive as long as it uses the canvas.
    auto b = std::make_unique<TBitmap>(w, h);
    b->GetCanvas()->GetPen()->SetColor(clBlack);
    b->GetCanvas()->GetBrush()->SetColor(clWhite);
    return b;
  }
};

// One line to draw and the pixels it must paint: the start is listed, the end is not. From (2,5)
// to (6,5) that is four pixels, x = 2 to 5.
struct LineCase {
  TPoint from, to;
  std::vector<TPoint> painted;
};

TEST_F(GraphicsTest, LineToLeavesTheEndPointUnpainted) {
  const LineCase cases[] = {
      {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {{4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{7, 7}, {8, 7}, {{7, 7}}},
  };
  for (const LineCase& c : cases) {
    // A new sheet for every case, since the count below covers the whole bitmap and would include
    // lines left by earlier cases.
    auto b = Sheet(10, 10);
    TCanvas* cv = b->GetCanvas();
    cv->MoveTo(c.from.X, c.from.Y);
    cv->LineTo(c.to.X, c.to.Y);
    // The pen arrives at the end point although that pixel stays unpainted. A following LineTo
    // would start there and paint it, so joined lines leave no gap and paint no corner twice.
    EXPECT_EQ(cv->GetPenPos(), c.to);
    int black = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        if (cv->GetPixel(x, y) == clBlack) ++black;
    // The count and the list work together: when four pixels are black and the four listed ones
    // are black, there can be no stray pixel elsewhere.
    EXPECT_EQ(black, static_cast<int>(c.painted.size())) << c.to.X << "," << c.to.Y;
    for (TPoint p : c.painted) EXPECT_EQ(cv->GetPixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;
    EXPECT_EQ(cv->GetPixel(c.to.X, c.to.Y), clWhite);
  }
}

TEST_F(GraphicsTest, RectangleAndFillRectStopBeforeRightAndBottom) {
  auto b = Sheet();
  TCanvas* c = b->GetCanvas();
  c->GetBrush()->SetColor(clRed);
  // Columns 2 to 7 and rows 2 to 5 are painted, with the black pen on the border and the red brush
  // inside. Column 8 and row 6 are the first ones left white.
  c->Rectangle(2, 2, 8, 6);
  EXPECT_EQ(c->GetPixel(2, 2), clBlack);
  EXPECT_EQ(c->GetPixel(7, 5), clBlack);
  EXPECT_EQ(c->GetPixel(4, 3), clRed);
  EXPECT_EQ(c->GetPixel(8, 3), clWhite);
  EXPECT_EQ(c->GetPixel(4, 6), clWhite);

  c->GetBrush()->SetColor(clBlue);
  // Covers columns 10 to 12 and rows 10 to 11, without a pen border: the corner pixels already
  // have the brush colour.
  c->FillRect(Rect(10, 10, 13, 12));
  EXPECT_EQ(c->GetPixel(10, 10), clBlue);
  EXPECT_EQ(c->GetPixel(12, 11), clBlue);
  EXPECT_EQ(c->GetPixel(13, 11), clWhite);
  EXPECT_EQ(c->GetPixel(12, 12), clWhite);

  // A clear brush fills nothing; the frame takes the brush colour.
  c->GetBrush()->SetStyle(bsClear);
  c->FillRect(Rect(0, 14, 5, 18));
  EXPECT_EQ(c->GetPixel(1, 15), clWhite);
  c->GetBrush()->SetColor(clGreen);
  // The frame is one pixel thick and lies inside the rectangle, on columns 0 and 4 and rows 14 and
  // 17. That is why (4,17) is green while (2,15), inside it, remains white.
  c->FrameRect(Rect(0, 14, 5, 18));
  EXPECT_EQ(c->GetPixel(0, 14), clGreen);
  EXPECT_EQ(c->GetPixel(4, 17), clGreen);
  EXPECT_EQ(c->GetPixel(2, 15), clWhite);
}

TEST_F(GraphicsTest, PolygonFillsAndPixelsReadBack) {
  auto b = Sheet();
  TCanvas* c = b->GetCanvas();
  c->GetBrush()->SetColor(clYellow);
  c->GetPen()->SetColor(clNavy);
  // The four points are not closed by repeating the first. The pixel (2,10) lies on the side from
  // (2,17) back to (2,2), so it shows that the polygon closes itself.
  c->Polygon({{2, 2}, {17, 2}, {17, 17}, {2, 17}});
  EXPECT_EQ(c->GetPixel(2, 10), clNavy);
  EXPECT_EQ(c->GetPixel(10, 10), clYellow);
  c->SetPixel(10, 10, clMaroon);
  EXPECT_EQ(c->GetPixel(10, 10), clMaroon);
  // A position outside the 20 x 20 bitmap reads as clNone, a value that differs from the drawn
  // colours, instead of failing.
  EXPECT_EQ(c->GetPixel(100, 100), clNone);
}

TEST_F(GraphicsTest, TextIsMeasuredWithoutAWindowAndDrawnOnTheBrush) {
  TCanvas measure;
  // A negative height asks for the size of the characters themselves, without the extra space
  // above them, so the measured cell may be taller than 13 but not lower.
  measure.GetFont()->SetHeight(-13);
  int w = measure.TextWidth("Wg"), h = measure.TextHeight("Wg");
  EXPECT_GT(w, 10);
  EXPECT_GE(h, 13);
  EXPECT_GT(measure.TextWidth("WWWW"), measure.TextWidth("W"));
  // TextExtent has to agree with the two separate measurements, because code that lays out text
  // may mix the three calls.
  EXPECT_EQ(measure.TextExtent("ab"), TSize(measure.TextWidth("ab"), measure.TextHeight("ab")));
  measure.GetFont()->SetStyle({fsBold});
  EXPECT_GE(measure.TextWidth("WWWW"), measure.TextWidth("WWWW") - 1);

  auto b = Sheet(60, 30);
  TCanvas* c = b->GetCanvas();
  c->GetFont()->SetHeight(-13);
  c->GetBrush()->SetColor(clRed);
  c->TextOut(5, 5, "ii");
  // TextOut moves the pen to the right end of the text and keeps the given top, so a second piece
  // of text can go on from the pen position.
  EXPECT_EQ(c->GetPenPos(), TPoint(5 + c->TextWidth("ii"), 5));
  // The whole text cell is on the brush colour.
  EXPECT_EQ(c->GetPixel(5, 5), clRed);
  // The last pixel of the cell, hence the two subtractions of one. The check after it looks one
  // column further right, where the background must be untouched.
  EXPECT_EQ(c->GetPixel(5 + c->TextWidth("ii") - 1, 5 + c->TextHeight("ii") - 1), clRed);
  EXPECT_EQ(c->GetPixel(5 + c->TextWidth("ii"), 5), clWhite);

  // A clear brush leaves the background; TextRect clips to its rectangle.
  auto b2 = Sheet(60, 30);
  TCanvas* c2 = b2->GetCanvas();
  c2->GetBrush()->SetStyle(bsClear);
  c2->GetFont()->SetHeight(-20);
  // Four capital Ms at height 20 are much wider than the 10 pixels of the rectangle, so without
  // clipping the text would run into column 10 and beyond.
  c2->TextRect(Rect(0, 0, 10, 30), 0, 0, "MMMM");
  int dark = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x)
      if (c2->GetPixel(x, y) != clWhite) {
        ++dark;
        EXPECT_LT(x, 10);
      }
  // Guards the loop above: with no ink at all its comparison would never run and the test would
  // pass without having checked the clipping.
  EXPECT_GT(dark, 0);
}

TEST_F(GraphicsTest, DrawFocusRectTwiceRestoresThePicture) {
  auto b = Sheet();
  TCanvas* c = b->GetCanvas();
  c->GetBrush()->SetColor(clTeal);
  c->FillRect(Rect(0, 0, 20, 20));
  // The focus rectangle is dotted: on its top edge (2,2) changes while its neighbour (3,2) keeps
  // the teal. The inside, such as (5,5), is not filled.
  c->DrawFocusRect(Rect(2, 2, 12, 10));
  EXPECT_NE(c->GetPixel(2, 2), clTeal);
  EXPECT_EQ(c->GetPixel(3, 2), clTeal);
  EXPECT_EQ(c->GetPixel(5, 5), clTeal);
  // The same rectangle again must undo the first one, so a caller can remove a focus mark without
  // repainting. Both calls need identical coordinates for this to work.
  c->DrawFocusRect(Rect(2, 2, 12, 10));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(c->GetPixel(x, y), clTeal);
}

TEST_F(GraphicsTest, ClippingLimitsDrawing) {
  auto b = Sheet();
  TCanvas* c = b->GetCanvas();
  c->GetBrush()->SetColor(clBlack);
  c->FillRect(Rect(0, 0, 1, 1));  // opens the painter
  c->IntersectClipRect(Rect(5, 5, 10, 10));
  EXPECT_EQ(c->GetClipRect(), Rect(5, 5, 10, 10));
  // The fill asks for the whole sheet but reaches only columns and rows 5 to 9. The pixel (0,0) is
  // black from the earlier fill and would prove nothing, so (4,7) is tested instead.
  c->FillRect(Rect(0, 0, 20, 20));
  EXPECT_EQ(c->GetPixel(5, 5), clBlack);
  EXPECT_EQ(c->GetPixel(9, 9), clBlack);
  EXPECT_EQ(c->GetPixel(10, 10), clWhite);
  EXPECT_EQ(c->GetPixel(4, 7), clWhite);
}

TEST_F(GraphicsTest, TransparentBitmapsAndStretching) {
  TBitmap src(4, 4);
  src.GetCanvas()->GetBrush()->SetColor(clFuchsia);
  src.GetCanvas()->FillRect(Rect(0, 0, 4, 4));
  src.GetCanvas()->SetPixel(1, 1, clBlack);
  src.SetTransparent(true);
  // No transparent colour has been set, so it is derived from the picture itself. The one black
  // pixel sits at (1,1), away from the corners, and does not influence it.
  EXPECT_EQ(src.GetTransparentColor(), clFuchsia);

  auto dst = Sheet(10, 10);
  TCanvas* c = dst->GetCanvas();
  c->GetBrush()->SetColor(clGreen);
  c->FillRect(Rect(0, 0, 10, 10));
  // Source pixel (1,1) lands on (3,3) and is black. Source pixel (0,0) lands on (2,2), where the
  // fuchsia is left out and the green shows through.
  c->Draw(2, 2, &src);
  EXPECT_EQ(c->GetPixel(3, 3), clBlack);
  EXPECT_EQ(c->GetPixel(2, 2), clGreen);

  src.SetTransparent(false);
  // Twice the size: source pixel (1,1) becomes the block from (2,2) to (3,3). Both ends of it are
  // exactly black, so the colours are not blended. Column and row 9 lie outside the target and
  // stay green.
  c->StretchDraw(Rect(0, 0, 8, 8), &src);
  EXPECT_EQ(c->GetPixel(0, 0), clFuchsia);
  EXPECT_EQ(c->GetPixel(2, 2), clBlack);
  EXPECT_EQ(c->GetPixel(3, 3), clBlack);
  EXPECT_EQ(c->GetPixel(9, 9), clGreen);
}

TEST_F(GraphicsTest, PicturesLoadAndSavePngAndJpeg) {
  TBitmap b(8, 6);
  b.GetCanvas()->GetBrush()->SetColor(clRed);
  b.GetCanvas()->FillRect(Rect(0, 0, 8, 6));
  TPngImage png;
  png.Assign(&b);
  png.SaveToFile(tmp.File("a.png"));
  TJPEGImage jpg;
  jpg.Assign(&b);
  jpg.SaveToFile(tmp.File("a.jpg"));

  TPicture p;
  int changes = 0;
  p.OnChange = [&](TObject*) { ++changes; };
  p.LoadFromFile(tmp.File("a.png"));
  // The picture chooses the class of its graphic from the file it loads: a PNG image here, and a
  // JPEG image after the next load replaces it.
  EXPECT_NE(dynamic_cast<TPngImage*>(p.GetGraphic()), nullptr);
  EXPECT_EQ(p.GetWidth(), 8);
  EXPECT_EQ(p.GetHeight(), 6);
  // One load reports one change, although both the graphic and its size are new. More calls would
  // make a control that listens repaint needlessly.
  EXPECT_EQ(changes, 1);
  p.LoadFromFile(tmp.File("a.jpg"));
  EXPECT_NE(dynamic_cast<TJPEGImage*>(p.GetGraphic()), nullptr);
  TColor c = FromQColor(p.GetGraphic()->Image().pixelColor(3, 3));
  // JPEG does not keep colours exactly, so the red is tested by range and not by equality.
  EXPECT_GT(GetRValue(c), 200);
  EXPECT_LT(GetGValue(c), 60);

  // Asking for the bitmap of a JPEG picture gives an empty bitmap, as in the VCL.
  EXPECT_TRUE(p.GetBitmap()->GetEmpty());

  // No such file was written, yet the error is about the format and not about a missing file: the
  // extension is judged before the file is opened. The next line has a known extension and
  // therefore gets the file error.
  EXPECT_THROW(p.LoadFromFile(tmp.File("a.gif")), EInvalidGraphic);
  EXPECT_THROW(p.LoadFromFile(tmp.File("none.png")), EInOutError);
}

TEST_F(GraphicsTest, ImageListsDrawByIndexWithOverlaysAndDisabled) {
  TImageList list(nullptr);
  // The size must be set before adding, because it decides how a strip is cut: 12 pixels of width
  // at 4 per image give three images.
  list.SetSize(4, 4);
  TBitmap strip(12, 4);
  TCanvas* sc = strip.GetCanvas();
  sc->GetBrush()->SetColor(clRed);
  sc->FillRect(Rect(0, 0, 4, 4));
  sc->GetBrush()->SetColor(clBlue);
  sc->FillRect(Rect(4, 0, 8, 4));
  sc->GetBrush()->SetColor(clFuchsia);
  sc->FillRect(Rect(8, 0, 12, 4));
  // Strip pixel (9,1) is (1,1) within the third image. All the rest of that image has the mask
  // colour, so this single pixel is what remains of it.
  sc->SetPixel(9, 1, clLime);
  // The result is the index of the first image added, not the number of images; the count is asked
  // for separately.
  EXPECT_EQ(list.AddMasked(&strip, clFuchsia), 0);
  EXPECT_EQ(list.GetCount(), 3);

  auto dst = Sheet(10, 10);
  TCanvas* c = dst->GetCanvas();
  list.Draw(c, 0, 0, 1);
  EXPECT_EQ(c->GetPixel(0, 0), clBlue);
  EXPECT_EQ(c->GetPixel(4, 4), clWhite);
  list.Draw(c, 0, 0, 7);  // outside the list: nothing
  EXPECT_EQ(c->GetPixel(0, 0), clBlue);

  // The third image is an overlay with one green pixel.
  EXPECT_TRUE(list.Overlay(2, 0));
  EXPECT_FALSE(list.Overlay(5, 1));
  // Image 0 is drawn at (5,5), then overlay slot 0 on top of it. The overlay's pixel (1,1) falls
  // on (6,6); elsewhere its masked part lets the red show.
  list.DrawOverlay(c, 5, 5, 0, 0);
  EXPECT_EQ(c->GetPixel(5, 5), clRed);
  EXPECT_EQ(c->GetPixel(6, 6), clLime);

  auto grey = Sheet(4, 4);
  list.Draw(grey->GetCanvas(), 0, 0, 0, false);
  TColor g = grey->GetCanvas()->GetPixel(1, 1);
  EXPECT_NE(g, clRed);
  // A grey has nearly equal channels. Pure red would give a difference of 255, so the limit of 40
  // tells a greyed image from a coloured one without fixing the exact shade.
  EXPECT_LT(std::abs(GetRValue(g) - GetGValue(g)), 40);

  TBitmap one;
  // The target starts empty and takes its size from the list, so the caller need not prepare it.
  EXPECT_TRUE(list.GetBitmap(1, &one));
  EXPECT_EQ(one.GetWidth(), 4);
  EXPECT_EQ(one.GetCanvas()->GetPixel(2, 2), clBlue);

  // A new size empties the list.
  list.SetWidth(16);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(GraphicsTest, SystemColoursComeFromThePalette) {
  QPalette pal = QApplication::palette();
  EXPECT_EQ(ColorToRGB(clBtnFace), FromQColor(pal.color(QPalette::Active, QPalette::Button)));
  EXPECT_EQ(ColorToRGB(clHighlight), FromQColor(pal.color(QPalette::Active, QPalette::Highlight)));
  EXPECT_EQ(ColorToRGB(clWindow), FromQColor(pal.color(QPalette::Active, QPalette::Base)));
  // A plain colour passes through unchanged, so ColorToRGB may be called on a value without first
  // asking whether it is a system colour.
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  // Red is in the lowest byte: 1 + 2 * 256 + 3 * 65536 is 0x030201. Qt packs its colours the other
  // way round, which is why FromQColor is used for comparisons.
  EXPECT_EQ(RGB(1, 2, 3), 0x030201);
  EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
}

TEST_F(GraphicsTest, FontSizeAndHeight) {
  TFont f;
  f.SetSize(8);
  // Points become pixels at 96 per inch: 8 * 96 / 72 is 10.67, rounded to 11, and negative because
  // it is a character height. Going back, 13 * 72 / 96 is 9.75, which rounds to 10.
  EXPECT_EQ(f.GetHeight(), -11);
  f.SetHeight(-13);
  EXPECT_EQ(f.GetSize(), 10);
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  f.SetStyle({fsBold, fsItalic});
  f.SetStyle({fsBold, fsItalic});
  // The second call sets the style the font already has and must not report a change. The handler
  // was attached after the size and height calls, so those are not counted.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(f.GetStyle().Contains(fsItalic));
  EXPECT_TRUE(f.ToQFont().bold());
}

TEST_F(GraphicsTest, StandardFramesEdgesAndArrows) {
  auto unchecked = Sheet(13, 13);
  auto checked = Sheet(13, 13);
  DrawFrameControl(unchecked->GetCanvas(), Rect(0, 0, 13, 13), DFC_BUTTON, DFCS_BUTTONCHECK);
  DrawFrameControl(checked->GetCanvas(), Rect(0, 0, 13, 13), DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  int differ = 0;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 13; ++x)
      if (unchecked->GetCanvas()->GetPixel(x, y) != checked->GetCanvas()->GetPixel(x, y)) ++differ;
  // Both boxes were drawn on identical sheets with the same rectangle, so the pixels that differ
  // can come only from the check mark.
  EXPECT_GT(differ, 5);
  EXPECT_EQ(unchecked->GetCanvas()->GetPixel(6, 6), ColorToRGB(clWindow));
  auto inactive = Sheet(13, 13);
  DrawFrameControl(inactive->GetCanvas(), Rect(0, 0, 13, 13), DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE);
  EXPECT_EQ(inactive->GetCanvas()->GetPixel(6, 6), ColorToRGB(clBtnFace));

  auto e = Sheet(10, 10);
  TRect r(0, 0, 10, 10);
  DrawEdge(e->GetCanvas(), r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  // BF_ADJUST writes the remaining inner area back into r: the sunken edge takes two pixels on
  // each side, so 0 to 10 becomes 2 to 8.
  EXPECT_EQ(r, Rect(2, 2, 8, 8));
  EXPECT_EQ(e->GetCanvas()->GetPixel(0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(e->GetCanvas()->GetPixel(9, 9), ColorToRGB(clBtnHighlight));

  auto f = Sheet(10, 10);
  TRect fr(0, 0, 10, 10);
  Frame3D(f->GetCanvas(), fr, clRed, clBlue, 1);
  // Like the edge above, the frame shrinks the rectangle passed to it, here by its width of 1, so
  // frames can be nested by calling it again. The first colour goes to the left side, the second
  // to the right and bottom.
  EXPECT_EQ(fr, Rect(1, 1, 9, 9));
  EXPECT_EQ(f->GetCanvas()->GetPixel(0, 5), clRed);
  EXPECT_EQ(f->GetCanvas()->GetPixel(9, 5), clBlue);
  EXPECT_EQ(f->GetCanvas()->GetPixel(5, 9), clBlue);

  auto a = Sheet(16, 16);
  DrawFrameControl(a->GetCanvas(), Rect(0, 0, 16, 16), DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  // The centre lies in the arrow; (8,3) is above it and shows the face of the button.
  EXPECT_EQ(a->GetCanvas()->GetPixel(8, 8), ColorToRGB(clBtnText));
  EXPECT_EQ(a->GetCanvas()->GetPixel(8, 3), ColorToRGB(clBtnFace));
}

TEST_F(GraphicsTest, DrawTextAlignsAndMeasures) {
  TCanvas m;
  TRect calc(0, 0, 0, 0);
  // With DT_CALCRECT the text is only measured: the empty rectangle is enlarged to fit it and the
  // height comes back as the result. A canvas without a window is enough for that.
  int h = DrawText(&m, "Ab", calc, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(calc.Width(), m.TextWidth("Ab"));
  EXPECT_EQ(h, calc.Height());
  // Room for one word and two pixels more, so a second word cannot fit and the text breaks into
  // three lines.
  TRect wrap(0, 0, m.TextWidth("word") + 2, 0);
  int h2 = DrawText(&m, "word word word", wrap, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_GE(h2, 3 * m.TextHeight("W") - 2);
  // "&" marks the underlined letter and is not drawn.
  TRect pref(0, 0, 0, 0);
  DrawText(&m, "&Zapis", pref, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(pref.Width(), m.TextWidth("Zapis"));

  auto b = Sheet(60, 20);
  TCanvas* c = b->GetCanvas();
  c->GetFont()->SetColor(clBlack);
  TRect r(0, 0, 60, 20);
  DrawText(c, "x", r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  // Ends as the leftmost column with ink. The white brush of the sheet keeps the text's own
  // background out of the search.
  int minX = 60;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x)
      if (c->GetPixel(x, y) != clWhite) minX = std::min(minX, x);
  EXPECT_GT(minX, 45);
}

}  // namespace

// A control whose widget is a scroll area (as grids are built): it paints
// its viewport through the canvas and gets mouse positions and keys there.
#include "vcl/ui/Forms.h"
#include "vcl/ui/VclWidget.h"

#include <QScrollBar>

namespace {

class TScrolled : public TCustomControl {
public:
  explicit TScrolled(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
  // Null until CreateWidget has run and again after DestroyWnd. In between, the viewport and not
  // the scroll area itself is the surface for painting and mouse positions.
  QWidget* ClientWidget() const override { return area_ ? area_->Viewport() : nullptr; }
  std::vector<TPoint> downs;
  std::vector<WORD> keys;
  // Arrows are the control's own, as a grid's are.
  bool WantsSpecialKey(WORD key, TShiftState) const override { return key >= VK_LEFT && key <= VK_DOWN; }

protected:
  QWidget* CreateWidget(QWidget* parent) override {
    area_ = new TVclScrollArea<>(this, parent);
    // Without a frame the viewport begins at the control's corner, so canvas position (0,0) is
    // also the control's (0,0), as the test below assumes.
    area_->setFrameShape(QFrame::NoFrame);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return area_;
  }
  void DestroyWnd() override {
    // Cleared before the base class does its part, so that ClientWidget answers null from here on
    // and does not follow an outdated pointer.
    area_ = nullptr;
    TCustomControl::DestroyWnd();
  }
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(clMaroon);
    GetCanvas()->FillRect(GetCanvas()->GetClipRect());
    GetCanvas()->GetPen()->SetColor(clWhite);
    GetCanvas()->MoveTo(0, 0);
    // Paints x = 0 to 4 and leaves 5 out. With the control at (10,10) on the form, (10,10) is
    // therefore white and (15,10) already maroon.
    GetCanvas()->LineTo(5, 0);
  }
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    downs.push_back(TPoint(x, y));
    TCustomControl::MouseDown(b, s, x, y);
  }
  void KeyDown(WORD& key, TShiftState s) override {
    keys.push_back(key);
    TCustomControl::KeyDown(key, s);
  }

private:
  TVclScrollArea<>* area_ = nullptr;
};

class ScrollAreaTest : public UiTest {};

TEST_F(ScrollAreaTest, AScrollAreaControlPaintsAndHearsThroughItsViewport) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 150);
  auto* s = NaFormie<TScrolled>(form, 10, 10, 120, 80);
  form.Show();
  s->SetFocus();
  QWidget* vp = s->ClientWidget();
  ASSERT_NE(vp, nullptr);
  EXPECT_LT(vp->width(), 120);  // the scroll bar takes its part
  QImage img = Grab(&form);
  EXPECT_EQ(FromQColor(img.pixelColor(10, 10)), clWhite);
  EXPECT_EQ(FromQColor(img.pixelColor(15, 10)), clMaroon);
  EXPECT_EQ(FromQColor(img.pixelColor(40, 40)), clMaroon);
  ClickAt(s, 7, 9);
  ASSERT_EQ(s->downs.size(), 1u);
  EXPECT_EQ(s->downs[0], TPoint(7, 9));
  PressKey(&form, VK_DOWN);
  // The arrow reaches the control exactly once. WantsSpecialKey claims it, so it is not spent on
  // moving the focus within the form.
  EXPECT_EQ(s->keys, std::vector<WORD>{VK_DOWN});
}

}  // namespace

namespace {

// A shape paints its brush inside its pen; a change of either repaints it, and
// a circle leaves the corners to its parent.
TEST_F(GraphicsTest, ShapeFillsWithItsBrushAndRepaintsOnChange) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 150);
  form.SetColor(clWhite);
  auto* s = NaFormie<TShape>(form, 10, 10, 60, 40);
  // Red is the low byte of a TColor, so 0x0000FF is red and matches QColor(255, 0, 0) below.
  s->GetBrush()->SetColor(TColor(0x0000FF));
  form.Show();
  QImage img = Grab(&form);
  EXPECT_EQ(img.pixelColor(40, 30), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(10, 10), QColor(0, 0, 0));
  s->GetBrush()->SetColor(TColor(207 | (207 << 8) | (239 << 16)));
  s->GetPen()->SetStyle(psClear);
  // Nothing asks for a repaint between the two grabs; the changes of brush and pen must cause it
  // themselves. With the pen cleared, the fill reaches the left edge at x = 10.
  img = Grab(&form);
  EXPECT_EQ(img.pixelColor(40, 30), QColor(207, 207, 239));
  EXPECT_EQ(img.pixelColor(10, 30), QColor(207, 207, 239));
  s->SetShape(stCircle);
  img = Grab(&form);
  // The circle fits into the 60 x 40 area without touching its corners, so (11,11) shows the
  // form's white while the centre (40,30) keeps the fill.
  EXPECT_EQ(img.pixelColor(11, 11), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(40, 30), QColor(207, 207, 239));
}

}  // namespace
