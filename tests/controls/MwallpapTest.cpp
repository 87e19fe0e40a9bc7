/*
 * Paints wallpaper backgrounds onto small off-screen bitmaps and compares single pixels with
 * values worked out by hand. The fixture shows a form with two panels and gives the wallpaper a
 * picture whose pixels encode their own coordinates, so a wrong offset shows up as a wrong colour.
 * The paint tests pass a panel, a target rectangle, the client point shown at its top left corner
 * and a background colour, then read the surface back. The rest check the channel arithmetic, the
 * limits of the settings, the cache of prepared bitmaps and the callbacks run when the wallpaper
 * is destroyed.
 */
#include "controls/Mwallpap.h"

#include "tests/support/FormularzTest.h"
#include "vcl/ui/ExtCtrls.h"

#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// The picture's pixel (x, y): every pixel of the 10 x 10 picture differs.
TColor PicturePixel(int x, int y) { return RGB(x * 20, y * 20, 100); }

// Picture pixels have a blue part of 100 and fuchsia has 255, so a pixel that still equals the
// marker was not painted.
constexpr TColor kMarker = clFuchsia;

// Two panels side by side on a shown form, a wallpaper with a 10 x 10 picture,
// and a canvas to paint on.
class MwallpapTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(40, 40, 200, 100);
    // The width of 43 is deliberately no multiple of 10: the right panel then starts at 43 % 10 =
    // 3 pixels into a tile, which makes form-based and control-based origins tell apart.
    left = Dodaj<TPanel>(0, 0, 43, 50);
    right = Dodaj<TPanel>(43, 0, 60, 50);
    Pokaz();
    wallpaper = std::make_unique<TMWallpaper>(nullptr);
    TBitmap picture(10, 10);
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) picture.GetCanvas()->SetPixel(x, y, PicturePixel(x, y));
    wallpaper->GetPicture()->SetGraphic(&picture);
  }
  // The wallpaper goes before the form, so callbacks of controls still registered run while the
  // panels exist. A test may already have destroyed it; resetting an empty pointer does nothing.
  void TearDown() override {
    wallpaper.reset();
    form.reset();
    FormularzTest::TearDown();
  }
  // A 30 x 30 surface filled with the marker colour.
  std::unique_ptr<TBitmap> Surface() {
    auto b = std::make_unique<TBitmap>(30, 30);
    b->GetCanvas()->GetBrush()->SetColor(kMarker);
    b->GetCanvas()->FillRect(Rect(0, 0, 30, 30));
    return b;
  }
  // Converts through ColorToRGB so that the result compares equal to plain RGB values.
  TColor Pixel(TBitmap* b, int x, int y) { return ColorToRGB(b->GetCanvas()->GetPixel(x, y)); }

  TPanel* left = nullptr;
  TPanel* right = nullptr;
  std::unique_ptr<TMWallpaper> wallpaper;
};

TEST_F(MwallpapTest, MixingOneChannel) {
  struct Case {
    int intensity, treshold, background, picture, want;
  };
  // The unclamped values follow background + (picture - background) * intensity / 100: 200 + (100
  // - 200) * 50 / 100 = 150, and 250 for intensity -50. When the contrast rule applies, the value
  // is mirrored around the background: 40 lies 60 below 100 and becomes 160.
  const Case cases[] = {
      {100, 0, 200, 100, 100},  // the defaults show the picture unchanged
      {50, 0, 200, 100, 150},   {-50, 0, 200, 100, 250}, {0, 0, 200, 100, 200},
      {100, 100, 100, 40, 160},  // contrast rule on a dark background
      {100, 50, 200, 230, 170},  // and on a light one: 27 > 25, so 2 * 200 - 230
      {100, 50, 200, 220, 220},  // 27 > 35 fails: unchanged
      {-100, 0, 10, 200, 0},     // clamped at both ends
      {100, 100, 250, 255, 245},
  };
  for (const auto& c : cases) {
    wallpaper->SetIntensity(c.intensity);
    wallpaper->SetTreshold(c.treshold);
    EXPECT_EQ(wallpaper->ModifyOneColor(c.background, c.picture), c.want)
        << c.intensity << " " << c.treshold << " " << c.background << " " << c.picture;
  }
  // The last case left both settings at 100, which would bring in the contrast rule. With these
  // values red goes from 200 to 150, green from 0 to 50, and blue stays 100. The background is the
  // first argument.
  wallpaper->SetTreshold(0);
  wallpaper->SetIntensity(50);
  EXPECT_EQ(wallpaper->ModifyColor(RGB(200, 0, 100), RGB(100, 100, 100)), RGB(150, 50, 100));
}

TEST_F(MwallpapTest, SettingsAreClamped) {
  wallpaper->SetIntensity(250);
  EXPECT_EQ(wallpaper->GetIntensity(), 100);
  wallpaper->SetIntensity(-250);
  EXPECT_EQ(wallpaper->GetIntensity(), -100);
  wallpaper->SetTreshold(101);
  EXPECT_EQ(wallpaper->GetTreshold(), 100);
  wallpaper->SetTreshold(-1);
  EXPECT_EQ(wallpaper->GetTreshold(), 0);
  wallpaper->SetBmpBufferSize(0);
  EXPECT_EQ(wallpaper->GetBmpBufferSize(), 1);
  wallpaper->SetBmpBufferSize(-4);
  EXPECT_EQ(wallpaper->GetBmpBufferSize(), 1);
  // The paint tests that never call SetMethod depend on this default.
  EXPECT_EQ(wallpaper->GetMethod(), wpCopy);
}

TEST_F(MwallpapTest, MethodsNoneAndFill) {
  auto s = Surface();
  wallpaper->SetMethod(wpNone);
  wallpaper->PaintControlBackground(left, s->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  EXPECT_EQ(Pixel(s.get(), 5, 5), kMarker) << "wpNone paints nothing, not even the colour";
  wallpaper->SetMethod(wpFill);
  // The rectangle ends before x = 20, so the pixel at 25 must keep the marker.
  wallpaper->PaintControlBackground(left, s->GetCanvas(), Rect(0, 0, 20, 30), TPoint(0, 0), clYellow);
  EXPECT_EQ(Pixel(s.get(), 5, 5), clYellow);
  EXPECT_EQ(Pixel(s.get(), 25, 5), kMarker);
  // Neither method prepares a picture, so nothing enters the cache.
  EXPECT_EQ(wallpaper->GetBmpCount(), 0);
}

TEST_F(MwallpapTest, CopyWithoutTileDrawsThePictureOnceAtTheOrigin) {
  auto s = Surface();
  wallpaper->PaintControlBackground(left, s->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  EXPECT_EQ(Pixel(s.get(), 0, 0), PicturePixel(0, 0));
  EXPECT_EQ(Pixel(s.get(), 9, 7), PicturePixel(9, 7));
  EXPECT_EQ(Pixel(s.get(), 10, 7), clYellow);
  EXPECT_EQ(Pixel(s.get(), 29, 29), clYellow);

  // A rectangle that shows client point (4, 2) starts inside the picture.
  auto t = Surface();
  // Surface point (x, y) shows client point (x - 6, y - 8). So (15, 17) is the picture's last
  // pixel (9, 9), while (16, 10) maps to column 10, just past the picture.
  wallpaper->PaintControlBackground(left, t->GetCanvas(), Rect(10, 10, 30, 30), TPoint(4, 2), clYellow);
  EXPECT_EQ(Pixel(t.get(), 10, 10), PicturePixel(4, 2));
  EXPECT_EQ(Pixel(t.get(), 15, 17), PicturePixel(9, 9));
  EXPECT_EQ(Pixel(t.get(), 16, 10), clYellow);
  EXPECT_EQ(Pixel(t.get(), 5, 5), kMarker);

  // One that starts to the right of the first copy gets only the colour.
  auto u = Surface();
  wallpaper->PaintControlBackground(left, u->GetCanvas(), Rect(0, 0, 30, 30), TPoint(12, 0), clYellow);
  EXPECT_EQ(Pixel(u.get(), 0, 0), clYellow);
  EXPECT_EQ(Pixel(u.get(), 29, 29), clYellow);
}

TEST_F(MwallpapTest, TilesAreSeamlessAcrossRectanglesAndControls) {
  wallpaper->SetTile(true);
  auto whole = Surface();
  wallpaper->PaintControlBackground(left, whole->GetCanvas(), Rect(0, 0, 30, 30), TPoint(3, 0), clYellow);
  auto halves = Surface();
  wallpaper->PaintControlBackground(left, halves->GetCanvas(), Rect(0, 0, 13, 30), TPoint(3, 0), clYellow);
  // The second half starts 13 pixels further right, so its client point moves along as well: 3 +
  // 13 = 16. Keeping 3 here would restart the pattern and leave a seam.
  wallpaper->PaintControlBackground(left, halves->GetCanvas(), Rect(13, 0, 30, 30), TPoint(16, 0), clYellow);
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 30; ++y) {
      ASSERT_EQ(Pixel(whole.get(), x, y), PicturePixel((x + 3) % 10, y % 10)) << x << "," << y;
      ASSERT_EQ(Pixel(halves.get(), x, y), Pixel(whole.get(), x, y)) << x << "," << y;
    }

  // Each control has its own origin; with FormPosition the form's is shared.
  auto s = Surface();
  wallpaper->PaintControlBackground(right, s->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  EXPECT_EQ(Pixel(s.get(), 0, 0), PicturePixel(0, 0));
  wallpaper->SetFormPosition(true);
  // Client x = 0 of the right panel is now form x = 43, which is tile column 3. Surface x = 7 is
  // form x = 50 and wraps to column 0.
  wallpaper->PaintControlBackground(right, s->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  EXPECT_EQ(Pixel(s.get(), 0, 0), PicturePixel(3, 0)) << "the right panel starts 43 pixels into the form";
  EXPECT_EQ(Pixel(s.get(), 7, 4), PicturePixel(0, 4));
}

TEST_F(MwallpapTest, MixUsesTheBackgroundOfEachCall) {
  wallpaper->SetMethod(wpMix);
  wallpaper->SetIntensity(50);
  auto s = Surface();
  wallpaper->PaintControlBackground(left, s->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clWhite);
  EXPECT_EQ(Pixel(s.get(), 5, 5), wallpaper->ModifyColor(clWhite, PicturePixel(5, 5)));
  // Halfway between 255 and 100 is 177.5, and the fraction is dropped. The fixed number guards
  // against ModifyColor and the painting being wrong in the same way.
  EXPECT_EQ(Pixel(s.get(), 5, 5), RGB(177, 177, 177));
  EXPECT_EQ(Pixel(s.get(), 20, 20), clWhite);
}

TEST_F(MwallpapTest, TheCacheKeepsOneBitmapPerColour) {
  // The bottom-left pixel's colour becomes transparent and shows the background.
  wallpaper->SetTransparent(true);
  EXPECT_TRUE(wallpaper->GetPicture()->GetGraphic()->GetTransparent());
  auto a = Surface();
  // Pixel (0, 9) carries the transparent colour. Its neighbour (1, 9) differs in red, so it stays
  // opaque.
  wallpaper->PaintControlBackground(left, a->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  auto b = Surface();
  wallpaper->PaintControlBackground(left, b->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clAqua);
  // The prepared bitmap depends on the background colour, so one picture on two colours takes two
  // entries.
  EXPECT_EQ(wallpaper->GetBmpCount(), 2);
  EXPECT_EQ(Pixel(a.get(), 0, 9), clYellow);
  EXPECT_EQ(Pixel(b.get(), 0, 9), clAqua);
  EXPECT_EQ(Pixel(a.get(), 1, 9), PicturePixel(1, 9));

  // Any change drops the cache.
  wallpaper->SetTile(true);
  EXPECT_EQ(wallpaper->GetBmpCount(), 0);

  // With room for one bitmap, painting A, B, A prepares A twice.
  wallpaper->SetBmpBufferSize(1);
  wallpaper->PaintControlBackground(left, a->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  EXPECT_NE(wallpaper->FindBmp(ColorToRGB(clYellow)), nullptr);
  wallpaper->PaintControlBackground(left, a->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clAqua);
  EXPECT_EQ(wallpaper->GetBmpCount(), 1);
  EXPECT_EQ(wallpaper->FindBmp(ColorToRGB(clYellow)), nullptr);
  wallpaper->PaintControlBackground(left, a->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clYellow);
  EXPECT_NE(wallpaper->FindBmp(ColorToRGB(clYellow)), nullptr);

  // Shrinking the capacity trims the oldest entries.
  wallpaper->SetBmpBufferSize(5);
  // Raising the capacity does not empty the cache: yellow is still there, and aqua and white bring
  // the count to 3.
  wallpaper->PaintControlBackground(left, a->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clAqua);
  wallpaper->PaintControlBackground(left, a->GetCanvas(), Rect(0, 0, 30, 30), TPoint(0, 0), clWhite);
  EXPECT_EQ(wallpaper->GetBmpCount(), 3);
  wallpaper->SetBmpBufferSize(1);
  EXPECT_EQ(wallpaper->GetBmpCount(), 1);
  // White was painted last, so it is the one that survives the trimming.
  EXPECT_NE(wallpaper->FindBmp(ColorToRGB(clWhite)), nullptr);
}

TEST_F(MwallpapTest, RegisteredControlsLetGoWhenTheWallpaperGoes) {
  std::vector<TMWallpaper*> detached;
  // Builds the callback for one control. It unregisters the control while the wallpaper is being
  // destroyed, so the wallpaper's walk over its controls must cope with the list shrinking under
  // it.
  auto detach = [&](TControl* c) {
    return [&, c](TMWallpaper* w) {
      detached.push_back(w);
      w->UnregisterControl(c);
    };
  };
  // A registration without a control or without a callback is refused.
  wallpaper->RegisterControl(nullptr, detach(nullptr));
  wallpaper->RegisterControl(left, nullptr);
  EXPECT_EQ(wallpaper->GetControlCount(), 0);
  wallpaper->RegisterControl(left, detach(left));
  // Registering the same control again does not add a second entry, so the count below is 2 and
  // left is called back once.
  wallpaper->RegisterControl(left, detach(left));
  wallpaper->RegisterControl(right, detach(right));
  EXPECT_EQ(wallpaper->GetControlCount(), 2);
  wallpaper->UnregisterControl(form.get());  // not registered: nothing changes
  EXPECT_EQ(wallpaper->GetControlCount(), 2);

  TMWallpaper* gone = wallpaper.get();
  // Must happen inside the test: the callbacks hold a reference to the local vector, which no
  // longer exists when TearDown runs. The saved pointer is only compared afterwards, never
  // followed.
  wallpaper.reset();
  EXPECT_EQ(detached, (std::vector<TMWallpaper*>{gone, gone}));
}

}  // namespace
