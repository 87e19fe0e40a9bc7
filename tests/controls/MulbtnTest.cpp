// The multi-line button on a real form: the caption broken into centred
// lines, the pressed and disabled looks, double clicks and colour changes,
// read from rendered images.
#include "controls/Mulbtn.h"

#include "qx7tools/Txtools.h"
#include "tests/support/FormularzTest.h"

#include <QImage>
#include <QPushButton>

#include <filesystem>
#include <memory>

using namespace trvtest;

namespace {

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
  void Add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
};

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class MulbtnTest : public FormularzTest {
protected:
  void SetUp() override {
    ZacznijZFormularzem(30, 30, 260, 140, -12);
    button = Dodaj<TMulBtn>(10, 10, 90, 80);
    button->SetCaption("Zatwierdź wszystkie pozycje dokumentu");
    other = Dodaj<TMulBtn>(120, 10, 120, 40);
    other->SetCaption("Anuluj");
    Pokaz();
  }
  QImage Shot() { return Grab(button); }
  // The text rectangle of a button that is not the default one.
  TRect TextRect() const {
    TRect t = button->GetClientRect();
    t.Inflate(-4, -4);
    return t;
  }
  // The pixels inside the text rectangle that are far from the face colour.
  Box TextPixels(const QImage& img, QRgb face, TRect t) {
    Box b;
    for (int y = t.Top; y < t.Bottom; ++y)
      for (int x = t.Left; x < t.Right; ++x)
        if (Distance(img.pixel(x, y), face) > 150) b.Add(x, y);
    return b;
  }
  TMulBtn* button = nullptr;
  TMulBtn* other = nullptr;
};

TEST_F(MulbtnTest, LongCaptionIsBrokenIntoCentredLinesCentredAsABlock) {
  QImage img = Shot();
  img.save(QString::fromStdString((std::filesystem::current_path() / "mulbtn.png").string()), "PNG");
  TCanvas measure;
  measure.SetFont(button->GetFont());
  const TRect t = TextRect();
  std::string broken = TxTools(button->GetCaption()).AutoBreak(
      [&](const std::string& s) { return measure.TextWidth(s); }, t.Width(), 8, true);
  TStringList lines;
  lines.SetText(broken);
  const int n = lines.GetCount();
  ASSERT_GE(n, 3);
  const int h = measure.TextHeight("Wg");
  const int y0 = (t.Top + t.Bottom - n * h) / 2;
  const QRgb face = Rgb(clBtnFace);
  for (int i = 0; i < n; ++i) {
    // Every line fits the button and stands centred in its own band.
    EXPECT_LE(measure.TextWidth(lines.GetStrings(i)), t.Width()) << lines.GetStrings(i);
    Box b = TextPixels(img, face, TRect(t.Left, y0 + i * h, t.Right, y0 + i * h + h));
    ASSERT_FALSE(b.Empty()) << i;
    const int leftGap = b.left - t.Left, rightGap = t.Right - 1 - b.right;
    EXPECT_LE(std::abs(leftGap - rightGap), 3) << lines.GetStrings(i);
  }
  // No text above the first band or below the last.
  EXPECT_TRUE(TextPixels(img, face, TRect(t.Left, t.Top, t.Right, y0)).Empty());
  EXPECT_TRUE(TextPixels(img, face, TRect(t.Left, y0 + n * h, t.Right, t.Bottom)).Empty());
}

TEST_F(MulbtnTest, PressedShowsTheSunkenFrameAndTheTextOnePixelDownAndRight) {
  QImage up = Shot();
  auto* qb = qobject_cast<QPushButton*>(button->Widget());
  ASSERT_NE(qb, nullptr);
  qb->setDown(true);
  EXPECT_TRUE(button->DrawItemRequest().itemState & ODS_SELECTED);
  QImage down = Shot();
  qb->setDown(false);
  const int w = button->GetWidth(), mid = button->GetHeight() / 2;
  // Raised: light left edge, dark right edge; sunken: dark left edge, light inner right edge.
  EXPECT_EQ(up.pixel(0, mid), Rgb(clBtnHighlight));
  EXPECT_EQ(up.pixel(w - 1, mid), Rgb(clWindowFrame));
  EXPECT_EQ(down.pixel(0, mid), Rgb(clWindowFrame));
  EXPECT_EQ(down.pixel(1, mid), Rgb(clBtnShadow));
  EXPECT_EQ(down.pixel(w - 1, mid), Rgb(clBtnHighlight));
  Box a = TextPixels(up, Rgb(clBtnFace), TextRect());
  Box b = TextPixels(down, Rgb(clBtnFace), TextRect());
  ASSERT_FALSE(a.Empty());
  EXPECT_EQ(b.left, a.left + 1);
  EXPECT_EQ(b.top, a.top + 1);
  EXPECT_EQ(b.right, a.right + 1);
  EXPECT_EQ(b.bottom, a.bottom + 1);
}

TEST_F(MulbtnTest, DisabledTextIsEmbossedInARaisedFrame) {
  button->SetFaceColor(clNavy);
  button->SetEnabled(false);
  QImage img = Shot();
  const int w = button->GetWidth(), mid = button->GetHeight() / 2;
  EXPECT_EQ(img.pixel(0, mid), Rgb(clBtnHighlight));
  EXPECT_EQ(img.pixel(w - 1, mid), Rgb(clWindowFrame));
  // The same text enabled, in place, for comparison.
  button->SetEnabled(true);
  button->GetFont()->SetColor(clWhite);
  QImage enabled = Shot();
  const TRect t = TextRect();
  const QRgb face = Rgb(clNavy);
  Box plain = TextPixels(enabled, face, t);
  Box all = TextPixels(img, face, t);
  ASSERT_FALSE(plain.Empty());
  // Shadow in place plus highlight one pixel down and right.
  EXPECT_NEAR(all.left, plain.left, 1);
  EXPECT_NEAR(all.top, plain.top, 1);
  EXPECT_NEAR(all.right, plain.right + 1, 1);
  EXPECT_NEAR(all.bottom, plain.bottom + 1, 1);
  Box light, shadow;
  for (int y = t.Top; y < t.Bottom; ++y)
    for (int x = t.Left; x < t.Right; ++x) {
      QRgb p = img.pixel(x, y);
      if (Distance(p, Rgb(clBtnHighlight)) < 60) light.Add(x, y);
      if (Distance(p, Rgb(clBtnShadow)) < 40) shadow.Add(x, y);
    }
  ASSERT_FALSE(light.Empty());
  ASSERT_FALSE(shadow.Empty());
  // The grey copy starts where the text starts.
  EXPECT_NEAR(shadow.left, plain.left, 1);
  EXPECT_NEAR(shadow.top, plain.top, 1);
  img.save(QString::fromStdString((std::filesystem::current_path() / "mulbtn-disabled.png").string()), "PNG");
}

TEST_F(MulbtnTest, DoubleClickGivesTwoClicks) {
  int clicks = 0;
  int doubles = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  button->OnDblClick = [&](TObject*) { ++doubles; };
  DoubleClickAt(button, 20, 20);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 0);
}

TEST_F(MulbtnTest, ColourAndStyleSettersRepaint) {
  QImage before = Shot();
  const QPoint inside(6, 6);
  EXPECT_EQ(before.pixel(inside), Rgb(clBtnFace));
  button->SetFaceColor(clLime);
  EXPECT_EQ(Shot().pixel(inside), Rgb(clLime));
  button->SetHighlightColor(clRed);
  EXPECT_EQ(Shot().pixel(0, button->GetHeight() / 2), Rgb(clRed));
  // The style is kept and changes nothing of the look.
  QImage a = Shot();
  button->SetStyle(bsWin31);
  EXPECT_EQ(button->GetStyle(), bsWin31);
  EXPECT_EQ(Shot(), a);
  // The default role draws the outer frame in the dark shadow colour.
  button->SetDkShadowColor(clPurple);
  button->SetButtonStyle(true);
  EXPECT_TRUE(button->GetActiveDefault());
  QImage d = Shot();
  EXPECT_EQ(d.pixel(0, button->GetHeight() / 2), Rgb(clPurple));
  EXPECT_EQ(d.pixel(1, button->GetHeight() / 2), Rgb(clRed));
}

}  // namespace
