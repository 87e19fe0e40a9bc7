// The grid's painting and hit test: line heights and row height, grid lines
// and their continuation past the cells, the selection's highlight and
// frame, the tab and tree parts, check boxes beside one or all text lines,
// images, and CellHit reading the painted layout back. Geometry comes from
// the parts the grid paints through its hooks and from where ink lands.
#include "controls/Ucstgrid.h"

#include "tests/support/FormularzTest.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/StdCtrls.h"

#include <QImage>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// One recorded DoPaintBackground call. Tests match on rect and colour together, because a strip or
// a line of text is recognised by exactly where it was filled and with what.
struct Fill {
  TRect rect;
  TColor color;
};

// One recorded DoPaintTreeStructure call. The recorder fills it by position from a braced list, so
// the field order here must stay the same as in that push_back.
struct TreePart {
  int row;
  TRect rect;
  bool up, down, right, children, expanded;
};

// One recorded DoPaintCheckbox call, also filled by position: column, row, rectangle, checked.
struct Box {
  int col, row;
  TRect rect;
  bool checked;
};

// The grid with its painting hooks recorded (on the grid's own canvas only).
class RecordingGrid : public TMCustomGrid {
public:
  using TMCustomGrid::TMCustomGrid;
  // Tests set this member directly. DrawBorder hands it to the grid whenever the grid asks, and
  // setting it triggers no recalculation.
  bool border = false;
  bool DrawBorder() override { return border; }
  std::vector<Fill> fills;
  std::vector<std::pair<int, TRect>> tabs;
  std::vector<TreePart> tree;
  std::vector<Box> boxes;
  // Paint calls this before each grab, so earlier repaints, such as those after Show or
  // ProcessMessages, do not mix with the one under test.
  void Clear() {
    fills.clear();
    tabs.clear();
    tree.clear();
    boxes.clear();
  }
  // Returns the rectangles in the order they were painted. Tests compare the result with an
  // expected vector, so the painting order counts as well as the positions.
  std::vector<TRect> FillsOf(TColor color) const {
    std::vector<TRect> out;
    for (const Fill& f : fills)
      if (f.color == color) out.push_back(f.rect);
    return out;
  }

protected:
  // Records first and then calls the base method. Without the base call nothing would reach the
  // canvas, and the tests that read pixels from the grabbed image would fail.
  void DoPaintBackground(TCanvas* Canvas, const TRect& Rect, const TPoint& Origin, TColor Color) override {
    if (Canvas == GetCanvas()) fills.push_back({Rect, Color});
    TMCustomGrid::DoPaintBackground(Canvas, Rect, Origin, Color);
  }
  void DoPaintFirstColTab(TCanvas* Canvas, const TRect& Rect, int ARow, bool Highlighted, bool Focused) override {
    tabs.push_back({ARow, Rect});
    TMCustomGrid::DoPaintFirstColTab(Canvas, Rect, ARow, Highlighted, Focused);
  }
  void DoPaintTreeStructure(TCanvas* Canvas, const TRect& Rect, int ARow, bool BranchUp, bool BranchDown,
                            bool BranchRight, bool HasChildren, bool IsExpanded, bool Highlighted,
                            bool Focused) override {
    tree.push_back({ARow, Rect, BranchUp, BranchDown, BranchRight, HasChildren, IsExpanded});
    TMCustomGrid::DoPaintTreeStructure(Canvas, Rect, ARow, BranchUp, BranchDown, BranchRight, HasChildren,
                                       IsExpanded, Highlighted, Focused);
  }
  void DoPaintCheckbox(TCanvas* Canvas, const TRect& Rect, int ACol, int ARow, bool Checked, bool Enabled,
                       bool Grayed) override {
    boxes.push_back({ACol, ARow, Rect, Checked});
    TMCustomGrid::DoPaintCheckbox(Canvas, Rect, ACol, ARow, Checked, Enabled, Grayed);
  }
};

// System colours such as clWindow and clHighlight are not plain RGB values. ColorToRGB resolves
// them first, so the result can be compared with an image pixel.
QRgb Rgb(TColor c) {
  TColor rgb = ColorToRGB(c);
  return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The threshold is on the sum of the three channels. Black gives 0 and counts as ink, while the
// pale image colour RGB(255, 230, 120) gives 605 and does not.
bool IsInk(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 200; }

// The leftmost column of dark pixels within r, -1 when there is none.
int InkLeft(const QImage& image, const TRect& r) {
  // Columns are the outer loop, so the first dark pixel found is in the leftmost inked column,
  // whatever its height. The right and bottom edges are exclusive, as in TRect.
  for (int x = r.Left; x < r.Right; ++x)
    for (int y = r.Top; y < r.Bottom; ++y)
      if (IsInk(image.pixel(x, y))) return x;
  return -1;
}

// An image list of solid images in the given colours.
std::unique_ptr<TImageList> SolidImages(int w, int h, std::vector<TColor> colors) {
  // The list has no owner component, so the returned unique_ptr alone frees it. Tests hand the
  // grid a raw pointer and must keep the unique_ptr alive while the grid paints.
  auto list = std::make_unique<TImageList>(nullptr);
  list->SetSize(w, h);
  // An image's index is its colour's place in the vector, so a list made from one colour has 0 as
  // its single valid index.
  for (TColor c : colors) {
    TBitmap b(w, h);
    b.GetCanvas()->GetBrush()->SetColor(c);
    b.GetCanvas()->FillRect(TRect(0, 0, w, h));
    list->Add(&b);
  }
  return list;
}

// A form with an edit and the grid: 3 columns of 64 pixels, 5 rows, on a 300 x 200 client.
class UcstgridPaintTest : public FormularzTest {
protected:
  // The columns take 3 * 64 = 192 of the 300 pixels of width. The free strip from 192 to 300 is
  // what the grid line test needs to see lines running on past the cells.
  void SetUp() override {
    ZacznijZFormularzem(0, 0, 420, 320);
    other = Dodaj<TEdit>(0, 0, 100, 21);
    grid = DodajSiatke<RecordingGrid>(0, 30, 300, 200, 3, 5, 64);
  }
  // Grabbing the grid makes it paint, which fills the recording vectors. The returned image and
  // the recorded calls therefore describe the same state of the grid.
  QImage Paint() {
    grid->Clear();
    return Grab(grid);
  }
  // A tree of rows: 0 (level 0, expanded), 1 (level 1, expanded), 2 (level 2), 3 (level 1, expanded),
  // 4 (level 2), 5 (level 0, collapsed).
  void MakeTree() {
    // The level table below has six entries and is indexed by row without a check, so the row
    // count has to stay at 6 while this handler is set.
    grid->SetRows(6);
    grid->OnGetTreeNodeState = [](TMCustomGrid*, int r, int& level, bool& children, bool& expanded) {
      static const int levels[] = {0, 1, 2, 1, 2, 0};
      level = levels[r];
      children = r == 0 || r == 1 || r == 3 || r == 5;
      expanded = r != 5;
    };
    // An empty handler: expanding or collapsing a branch changes no row count here, so the tree
    // keeps its six rows.
    grid->OnExpandOrCollapseTreeBranch = [](TMCustomGrid*, int, int&, bool) {};
  }

  TEdit* other = nullptr;
  RecordingGrid* grid = nullptr;
};

// ---------------------------------------------------------------- lines per row and row height

TEST_F(UcstgridPaintTest, LinesPerRowIsClampedAndEveryLineAddsItsTextHeight) {
  struct Case {
    int set, lines;
  };
  // Values are clamped to 1..10. 0 and -4 become 1, 25 becomes 10, and 3 and the limit 10 pass
  // unchanged.
  for (Case c : {Case{0, 1}, Case{25, 10}, Case{3, 3}, Case{-4, 1}, Case{10, 10}}) {
    grid->SetLinesPerRow(c.set);
    EXPECT_EQ(grid->GetLinesPerRow(), c.lines) << c.set;
  }

  // A font whose "Wg" is 16 pixels high.
  TCanvas measure;
  TFont font;
  int height = 0;
  // The pixel height of a given font size depends on the fonts installed, so the loop tries -8, -9
  // and so on down to -24 and stops at the first that measures 16. If none does, the ASSERT below
  // ends the test.
  for (int h = -8; h >= -24 && height == 0; --h) {
    font.SetHeight(h);
    measure.SetFont(&font);
    if (measure.TextHeight("Wg") == 16) height = h;
  }
  ASSERT_NE(height, 0);
  grid->GetFont()->SetHeight(height);
  grid->SetLinesPerRow(3);
  // Each text line takes its 16 pixels plus 3, and the horizontal grid line adds 1: 3 * 19 + 1 =
  // 58.
  EXPECT_EQ(grid->GetRowHeight(), 3 * (16 + 3) + 1);
  grid->ComputeTextLineHeights();
  // The array has ten slots, one for each line the clamp allows. Slots past the lines in use must
  // be zero, not left over from the ten-line case above.
  EXPECT_EQ((std::vector<int>(grid->LineHeights, grid->LineHeights + 10)),
            (std::vector<int>{19, 19, 19, 0, 0, 0, 0, 0, 0, 0}));

  // The line size is clamped to 0..3, so 7 becomes 3 and the row grows to 57 + 3 = 60.
  grid->SetGridLineSize(7);
  EXPECT_EQ(grid->GetGridLineSize(), 3);
  EXPECT_EQ(grid->GetRowHeight(), 3 * 19 + 3);
  // A hidden horizontal line takes no height. The row drops to 57, and changing the size while the
  // line is hidden must not move it.
  grid->SetShowHorizontalLine(false);
  EXPECT_EQ(grid->GetRowHeight(), 3 * 19);
  grid->SetGridLineSize(1);
  EXPECT_EQ(grid->GetRowHeight(), 3 * 19);
  grid->SetGridLineSize(-2);
  EXPECT_EQ(grid->GetGridLineSize(), 0);

  // A height of its own ends the automatic one until it is switched on again.
  grid->SetRowHeight(30);
  EXPECT_FALSE(grid->GetAutoRowHeight());
  EXPECT_TRUE(grid->RowHeightStored());
  // With the automatic height off, a new line count leaves the row at 30. Switching it on again
  // recalculates at once: 2 * 19 = 38, with no line added because it is still hidden.
  grid->SetLinesPerRow(2);
  EXPECT_EQ(grid->GetRowHeight(), 30);
  grid->SetAutoRowHeight(true);
  EXPECT_EQ(grid->GetRowHeight(), 2 * 19);
}

// ---------------------------------------------------------------- grid lines

TEST_F(UcstgridPaintTest, LinesGoOnPastTheCellsOnlyWhenTheyRunOneWay) {
  // A colour used for nothing else in this test, so FillsOf returns the grid line strips and no
  // cell background.
  const TColor lineColor = RGB(200, 0, 0);
  grid->SetGridLineColor(lineColor);
  grid->SetGridLineSize(2);
  int h = 0;
  struct Case {
    bool horizontal, vertical;
  };
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(std::to_string(c.horizontal) + std::to_string(c.vertical));
    grid->SetShowHorizontalLine(c.horizontal);
    grid->SetShowVerticalLine(c.vertical);
    Paint();
    // Read again on each pass, because the row height includes the horizontal line only while that
    // line is shown.
    h = grid->GetRowHeight();
    const int cellsRight = 3 * 64;
    const int cellsBottom = 5 * h;
    std::vector<TRect> outside;
    // A strip counts as outside when it starts at or beyond x = 192 or below the fifth row. Strips
    // belonging to the cells start before both limits.
    for (const TRect& r : grid->FillsOf(lineColor))
      if (r.Left >= cellsRight || r.Top >= cellsBottom) outside.push_back(r);
    std::vector<TRect> expected;
    // With horizontal lines alone, each of the 5 rows continues its 2-pixel strip from x = 192 to
    // the client edge at 300.
    if (c.horizontal && !c.vertical)
      for (int row = 1; row <= 5; ++row) expected.push_back(TRect(cellsRight, row * h - 2, 300, row * h));
    // With vertical lines alone, each column continues down to the client edge at 200. Column 1's
    // strip covers x 62 to 64. When both directions are shown neither branch runs, and nothing may
    // be painted outside.
    if (c.vertical && !c.horizontal)
      for (int col = 1; col <= 3; ++col) expected.push_back(TRect(col * 64 - 2, cellsBottom, col * 64, 200));
    EXPECT_EQ(outside, expected);
    // Inside the cells every cell has its own line strips.
    std::vector<TRect> cell;
    TRect box = grid->CellRect(1, 1);
    for (const TRect& r : grid->FillsOf(lineColor))
      if (r.Left >= box.Left && r.Right <= box.Right && r.Top >= box.Top && r.Bottom <= box.Bottom)
        cell.push_back(r);
    std::vector<TRect> cellExpected;
    // The horizontal strip spans the full cell width and the vertical one the full height, so they
    // overlap in the corner. The horizontal one is expected first, since the vectors compare in
    // order.
    if (c.horizontal) cellExpected.push_back(TRect(box.Left, box.Bottom - 2, box.Right, box.Bottom));
    if (c.vertical) cellExpected.push_back(TRect(box.Right - 2, box.Top, box.Right, box.Bottom));
    EXPECT_EQ(cell, cellExpected);
  }
}

// ---------------------------------------------------------------- selection

TEST_F(UcstgridPaintTest, HideSelectionTradesTheHighlightForAFrameWhenTheGridIsNotActive) {
  // The form has to be visible before a control on it can take the focus, which the active cases
  // rely on.
  form->Show();
  grid->SetSelCol(1);
  grid->SetSelRow(2);
  struct Case {
    bool hide, active, highlight, frame;
  };
  // The highlight disappears only when the selection is hidden and the grid is inactive. The frame
  // appears when exactly one of those two holds and not both or neither: hide while inactive, or
  // no hide while active.
  for (Case c : {Case{true, false, false, true}, Case{false, false, true, false}, Case{true, true, true, false},
                 Case{false, true, true, true}}) {
    SCOPED_TRACE(std::to_string(c.hide) + std::to_string(c.active));
    grid->SetHideSelection(c.hide);
    if (c.active)
      grid->SetFocus();
    else
      other->SetFocus();
    // Lets pending focus messages run before the grab, so the painting sees the new active state.
    Application->ProcessMessages();
    QImage image = Paint();
    TRect box = grid->CellRect(1, 2);
    // The last column and row of the cell belong to the 1-pixel grid line, so the content stops
    // one short on both sides.
    TRect content(box.Left, box.Top, box.Right - 1, box.Bottom - 1);
    // The cell's one line is filled in the selection colour or the grid's.
    bool highlighted = false;
    // Should the same rectangle be filled more than once, the last fill decides, as it does on
    // screen.
    for (const Fill& f : grid->fills)
      if (f.rect == content) highlighted = f.color == clHighlight;
    EXPECT_EQ(highlighted, c.highlight);
    // The dotted frame around the content: every other pixel of its top edge changed.
    QRgb bg = Rgb(c.highlight ? clHighlight : clWindow);
    int changed = 0;
    // The content is 63 pixels wide, so a dotted edge changes about 31.5 of them. The tolerance of
    // 1 accepts 31 or 32, whichever pixel the dots start on.
    for (int x = content.Left; x < content.Right; ++x) changed += image.pixel(x, content.Top) != bg;
    if (c.frame)
      EXPECT_NEAR(changed, content.Width() / 2.0, 1.0);
    else
      EXPECT_EQ(changed, 0);
    // The neighbour has neither.
    TRect next = grid->CellRect(2, 2);
    // Five pixels in on the top edge: a highlight, or a frame that reached into the next cell,
    // could show here.
    EXPECT_EQ(image.pixel(next.Left + 5, next.Top), Rgb(clWindow));
  }
}

TEST_F(UcstgridPaintTest, ARowFrameIsOneFrameAcrossTheRow) {
  grid->SetStyle(mgsMultiRowSelect);
  grid->SetMode(mgmStatic);
  form->Show();
  grid->SetFocus();
  Application->ProcessMessages();
  grid->SetSelRow(1);
  QImage image = Paint();
  TRect row = grid->CellRect(0, 1);
  // The background is sampled inside the frame instead of assumed, so the dot counts below hold
  // for whatever colour the row is filled with.
  QRgb bg = image.pixel(row.Left + 5, row.Top + 3);
  // Counts the pixels in one column that differ from the background, leaving out the top edge and
  // the bottom two rows. That is Height - 3 pixels, so a dotted side changes about half of them.
  auto changedColumn = [&](int x) {
    int n = 0;
    for (int y = row.Top + 1; y < row.Bottom - 2; ++y) n += image.pixel(x, y) != bg;
    return n;
  };
  // The frame's outer sides are dotted; between the cells only the grid line shows.
  EXPECT_GE(changedColumn(0), (row.Height() - 3) / 2 - 1);
  // x = 190 is the last content column of the row, because the vertical grid line takes 191.
  EXPECT_GE(changedColumn(3 * 64 - 2), (row.Height() - 3) / 2 - 1);
  for (int col = 1; col < 3; ++col) {
    // The column just before a cell is the previous cell's grid line: x = 63 for column 1 and 127
    // for column 2. Each pixel there must have the line colour, so a frame drawn per cell over the
    // line would be noticed.
    int x = grid->CellRect(col, 1).Left - 1;
    for (int y = row.Top + 1; y < row.Bottom - 2; ++y) EXPECT_EQ(image.pixel(x, y), Rgb(clBtnFace)) << col << "," << y;
    // The top side runs through every cell.
    int top = 0;
    TRect cell = grid->CellRect(col, 1);
    for (int x2 = cell.Left + 1; x2 < cell.Right - 2; ++x2) top += image.pixel(x2, row.Top) != bg;
    // The loop covers 64 - 3 = 61 pixels, so at least 61 / 2 - 1 = 29 must be dots.
    EXPECT_GE(top, (cell.Width() - 3) / 2 - 1) << col;
  }
}

// ---------------------------------------------------------------- tab and tree

TEST_F(UcstgridPaintTest, TreeRowsDrawOnePartPerLevelAfterTheTab) {
  MakeTree();
  grid->OnGetFirstColTab = [](TMCustomGrid*, int, int& fromLeft) { fromLeft = 5; };
  grid->OnGetText = [](TMCustomGrid*, int c, int r, AnsiString& t) { t = std::to_string(c * 100 + r); };
  QImage image = Paint();
  const int h = grid->GetRowHeight();
  // Copies one row's parts in painting order, which runs from level 0 outwards, so the index in
  // the result is the level.
  auto partsOf = [&](int row) {
    std::vector<TreePart> out;
    for (const TreePart& p : grid->tree)
      if (p.row == row) out.push_back(p);
    return out;
  };
  // Row 2 (level 2): three parts of 16 pixels after the tab of 5.
  std::vector<TreePart> parts = partsOf(2);
  ASSERT_EQ(parts.size(), 3u);
  // Part 2 covers x 37 to 53. The bottom is 3 * h - 1 because the row's last pixel is the grid
  // line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(parts[i].rect, TRect(5 + 16 * i, 2 * h, 5 + 16 * (i + 1), 3 * h - 1)) << i;
  // Levels 0 and 1 go on below (rows 5 and 3), its own level does not (row 4 is under row 3).
  EXPECT_TRUE(parts[0].up && parts[0].down && !parts[0].right);
  EXPECT_TRUE(parts[1].up && parts[1].down && !parts[1].right);
  EXPECT_TRUE(parts[2].up && !parts[2].down && parts[2].right && !parts[2].children);
  // Row 0: one part with the expanded button; row 5: the last root, collapsed.
  parts = partsOf(0);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_TRUE(!parts[0].up && parts[0].down && parts[0].right && parts[0].children && parts[0].expanded);
  parts = partsOf(5);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_TRUE(parts[0].up && !parts[0].down && parts[0].children && !parts[0].expanded);
  // The tab hook runs once per row, in row order, so index 2 is row 2.
  ASSERT_EQ(grid->tabs.size(), 6u);
  EXPECT_EQ(grid->tabs[2].second, TRect(0, 2 * h, 5, 3 * h - 1));
  // The text line starts after the parts.
  bool found = false;
  // The tab takes 5 pixels and the three parts 48, so the text background starts at 53 and ends at
  // 63, just before the grid line.
  for (const Fill& f : grid->fills) found = found || f.rect == TRect(5 + 48, 2 * h, 63, 3 * h - 1);
  EXPECT_TRUE(found);
  // The triangles: expanded has its right side at cx + 5, collapsed its left side at cx - 3.
  auto inkAt = [&](int x, int y) { return IsInk(image.pixel(x, y)); };
  // A root row has a single part, from x 5 to 21, with its middle at 13. The probes are therefore
  // x = 18 for the expanded triangle and x = 10 for the collapsed one, both at the middle of the
  // row's content.
  int cx = 5 + 8;
  int cy0 = (h - 1) / 2;
  int cy5 = 5 * h + (h - 1) / 2;
  EXPECT_TRUE(inkAt(cx + 5, cy0));
  EXPECT_FALSE(inkAt(cx - 3, cy0));
  EXPECT_TRUE(inkAt(cx - 3, cy5));
  EXPECT_FALSE(inkAt(cx + 5, cy5));
}

// ---------------------------------------------------------------- check boxes and images

TEST_F(UcstgridPaintTest, ALeftCheckShiftsItsEditedLineOrEveryLineWhenTheCellShowsImages) {
  // A pale colour on purpose: IsInk ignores it, so the image takes up space without being mistaken
  // for the start of the text.
  auto images = SolidImages(16, 16, {RGB(255, 230, 120)});
  grid->SetLinesPerRow(2);
  grid->SetCheckboxWidth(20);
  grid->OnGetEditStyle = [](TMCustomGrid*, int c, int, TMEditStyle& s, bool&) {
    if (c == 1) s = mesLeftCheck;
  };
  grid->OnGetEditedLine = [](TMCustomGrid*, int, int, int& line) { line = 1; };
  // Two solid block characters. They fill their place from the left edge, so the first inked
  // column is where the text begins.
  grid->OnGetText = [](TMCustomGrid*, int, int, AnsiString& t) { t = "\u2588\u2588"; };
  grid->OnGetCheckState = [](TMCustomGrid*, int, int r, bool& checked, bool& enabled) {
    checked = r % 2 == 0;
    enabled = true;
  };
  // The check box paints nothing here, so only the text leaves ink.
  grid->OnPaintCheckbox = [](TMCustomGrid*, TCanvas*, const TRect&, int, int, bool, bool, bool) {};
  bool withImages = false;
  // Captures withImages by reference, so changing the variable in the loop takes effect at the
  // next paint without setting the handler again.
  grid->OnGetImagesEx = [&](TMCustomGrid*, int c, int, bool&, bool& showPic, int&, int&, int& pic, int&, bool) {
    showPic = withImages && c == 1;
    pic = 0;
  };
  grid->SetImages(images.get());
  for (bool imagesShown : {false, true}) {
    SCOPED_TRACE(imagesShown);
    withImages = imagesShown;
    QImage image = Paint();
    grid->ComputeTextLineHeights();
    TRect box = grid->CellRect(1, 3);
    int line0Bottom = box.Top + grid->LineHeights[0];
    TRect line0(box.Left, box.Top, box.Right - 1, line0Bottom);
    TRect line1(box.Left, line0Bottom, box.Right - 1, box.Bottom - 1);
    int imageSpace = imagesShown ? 16 : 0;
    EXPECT_EQ(InkLeft(image, line0), box.Left + (imagesShown ? 20 : 0) + imageSpace + 3);
    EXPECT_EQ(InkLeft(image, line1), box.Left + 20 + imageSpace + 3);
    // The box sits at the start of the edited line only.
    std::vector<TRect> rects;
    for (const Box& b : grid->boxes)
      if (b.row == 3) rects.push_back(b.rect);
    EXPECT_EQ(rects, (std::vector<TRect>{TRect(box.Left, line0Bottom, box.Left + 20, box.Bottom - 1)}));
    // A cell without a check box starts its text at once.
    TRect plain = grid->CellRect(2, 3);
    EXPECT_EQ(InkLeft(image, TRect(plain.Left, plain.Top, plain.Right - 1, plain.Bottom - 1)), plain.Left + 3);
  }
}

TEST_F(UcstgridPaintTest, ImagesAreCentredInTheRowAndAnIndexOutsideTheListKeepsItsSpace) {
  auto state = SolidImages(8, 8, {RGB(0, 0, 160)});
  auto pics = SolidImages(12, 12, {RGB(0, 90, 0)});
  grid->SetLinesPerRow(2);
  grid->SetStateImages(state.get());
  grid->SetImages(pics.get());
  // Each list holds one image, so index 5 for row 1 lies outside the state list while index 0 is
  // valid for both lists.
  grid->OnGetImages = [](TMCustomGrid*, int r, int& statPic, int&, int& pic, int&, bool) {
    statPic = r == 1 ? 5 : 0;
    pic = 0;
  };
  QImage image = Paint();
  const int h = grid->GetRowHeight();
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    TRect box = grid->CellRect(0, row);
    // Each image is centred by its own height in the full row, so the 8-pixel state image starts 2
    // pixels lower than the 12-pixel picture.
    int stateTop = box.Top + (h - 8) / 2;
    int picTop = box.Top + (h - 12) / 2;
    int x = box.Left + 1;
    // The state image (or its empty place), then the picture.
    EXPECT_EQ(image.pixel(x, stateTop), row == 0 ? qRgb(0, 0, 160) : Rgb(clWindow));
    // Opposite corners are checked, so both place and size are covered. In row 1 the same two
    // points must show the window colour.
    EXPECT_EQ(image.pixel(x + 7, stateTop + 7), row == 0 ? qRgb(0, 0, 160) : Rgb(clWindow));
    EXPECT_NE(image.pixel(x, stateTop - 1), qRgb(0, 0, 160));
    // The picture covers x + 8 to x + 19 in both rows. In row 1 this shows that the missing state
    // image still holds its 8 pixels.
    EXPECT_EQ(image.pixel(x + 8, picTop), qRgb(0, 90, 0));
    EXPECT_EQ(image.pixel(x + 19, picTop + 11), qRgb(0, 90, 0));
    // One pixel below the picture must not be green, which fixes its bottom edge, just as the
    // pixel above the state image fixes that one's top.
    EXPECT_NE(image.pixel(x + 8, picTop + 12), qRgb(0, 90, 0));
  }
}

// ---------------------------------------------------------------- hit test

TEST_F(UcstgridPaintTest, CellHitReadsThePaintedLayoutBack) {
  MakeTree();
  auto state = SolidImages(10, 10, {RGB(0, 0, 160)});
  auto pics = SolidImages(12, 12, {RGB(0, 90, 0)});
  grid->SetStateImages(state.get());
  grid->SetImages(pics.get());
  grid->SetColWidths(0, 160);
  grid->SetCheckboxWidth(14);
  grid->SetLinesPerRow(2);
  grid->OnGetFirstColTab = [](TMCustomGrid*, int, int& fromLeft) { fromLeft = 4; };
  grid->OnGetEditStyle = [](TMCustomGrid*, int c, int, TMEditStyle& s, bool&) {
    s = c == 0 ? mesLeftCheck : c == 1 ? mesRightCheck : mesStatic;
  };
  Paint();
  grid->ComputeTextLineHeights();
  const int h = grid->GetRowHeight();
  // Where the second text line starts, counted from the top of the row: the row height less the
  // grid line and the second line's own height.
  const int line1 = h - 1 - grid->LineHeights[1];
  // Row 1 (level 1): tab 0..4, tree 4..36 (button 20..36), check 36..50, state image 50..60,
  // picture 60..72, text from 72 to the line at 159.
  struct Case {
    int x, y;
    const char* what;
  };
  // Turns a hit into one string naming each flag that is set, so a single comparison also catches
  // flags that should be off. Coordinates are the grid's, not the cell's.
  auto hit = [&](int col, int x, int y) {
    TMCellHitInfo i;
    bool inside = grid->CellHit(x, y, col, 1, i);
    std::string s = inside ? "" : "outside";
    if (i.OnBorder) s += "border ";
    if (i.OnVertLine) s += "vline ";
    if (i.OnHorzLine) s += "hline ";
    if (i.OnFirstColTab) s += "tab ";
    if (i.OnTree) s += "tree ";
    if (i.OnTreeButton) s += "button ";
    if (i.OnCheckbox) s += "check ";
    if (i.CheckboxActive) s += "active ";
    if (i.OnStateImage) s += "state ";
    if (i.OnImage) s += "image ";
    if (i.Line >= 0) s += "line" + std::to_string(i.Line);
    bool clickable = grid->IsClickableCellArea(i.OnBorder, i.OnVertLine, i.OnHorzLine, i.OnFirstColTab, i.OnTree,
                                               i.OnTreeButton, i.OnCheckbox, i.CheckboxActive, i.OnStateImage,
                                               i.OnImage, i.Line);
    // The mark " +" follows words that already end in a space, so "tab" gives two spaces before
    // the plus but "line0" gives one. The expected strings depend on this.
    return s + (clickable ? " +" : "");
  };
  const int top = h;
  // Most areas are probed at their first and last pixel. The widths add up as 4 + 2 * 16 = 36,
  // then 14, 10 and 12 to reach 72. Tab, images and text are clickable areas, while tree, check
  // box and grid lines are not.
  for (Case c : std::vector<Case>{{0, 2, "tab  +"},
                                  {3, 2, "tab  +"},
                                  {4, 2, "tree "},
                                  {19, 2, "tree "},
                                  {20, 2, "tree button "},
                                  {35, 2, "tree button "},
                                  {36, 2, "check active "},
                                  {49, 2, "check active "},
                                  {50, 2, "state  +"},
                                  {59, 2, "state  +"},
                                  {60, 2, "image  +"},
                                  {71, 2, "image  +"},
                                  {72, 2, "line0 +"},
                                  {158, line1, "line1 +"},
                                  {158, line1 - 1, "line0 +"},
                                  {159, 2, "vline "},
                                  {40, h - 1, "hline "},
                                  {159, h - 1, "vline hline "},
                                  {160, 2, "outside"}}) {
    EXPECT_EQ(hit(0, c.x, top + c.y), c.what) << c.x << "," << c.y;
  }
  // The painted parts of row 1 agree.
  std::vector<TRect> tree;
  for (const TreePart& p : grid->tree)
    if (p.row == 1) tree.push_back(p.rect);
  // The tree parts fill the content height and stop above the grid line, at the same x limits the
  // hit test reported.
  EXPECT_EQ(tree, (std::vector<TRect>{TRect(4, top, 20, top + h - 1), TRect(20, top, 36, top + h - 1)}));
  for (const Box& b : grid->boxes)
    if (b.row == 1 && b.col == 0) {
      EXPECT_EQ(b.rect, TRect(36, top, 50, top + line1));
    }
  // A right check box on the edited line 0 takes the last pixels before the line.
  TRect box1 = grid->CellRect(1, 1);
  // Column 1 ends at x = 224, with its grid line at 223. The 14-pixel box therefore covers 209 to
  // 222, and 208 is already text.
  EXPECT_EQ(hit(1, box1.Right - 2, top + 2), "check active ");
  EXPECT_EQ(hit(1, box1.Right - 1, top + 2), "vline ");
  EXPECT_EQ(hit(1, box1.Right - 15, top + 2), "check active ");
  EXPECT_EQ(hit(1, box1.Right - 16, top + 2), "line0 +");
  // The same x one line lower is text, because the right check box takes space on its own line and
  // no other.
  EXPECT_EQ(hit(1, box1.Right - 2, top + line1), "line1 +");
  for (const Box& b : grid->boxes)
    if (b.row == 1 && b.col == 1) {
      EXPECT_EQ(b.rect, TRect(box1.Right - 15, top, box1.Right - 1, top + line1));
    }
}

TEST_F(UcstgridPaintTest, ABorderedCellKeepsItsContentAndLinesInsideTheEdge) {
  grid->border = true;
  // The border member was changed without the grid being told, so this call comes before the
  // heights are read.
  grid->SetAutoRowHeight(true);
  grid->ComputeTextLineHeights();
  const int h = grid->GetRowHeight();
  // The edge takes 2 pixels above and 2 below the text line, and the grid line adds 1.
  EXPECT_EQ(h, grid->LineHeights[0] + 4 + 1);
  grid->OnGetText = [](TMCustomGrid*, int, int, AnsiString& t) { t = "x"; };
  Paint();
  TRect box = grid->CellRect(1, 1);
  bool content = false;
  bool line = false;
  for (const Fill& f : grid->fills) {
    // For the cell at x 64 to 128 the content runs from 66 to 125: 2 pixels of edge on the left,
    // and on the right 2 of edge plus the vertical grid line.
    content = content || (f.rect == TRect(box.Left + 2, box.Top + 2, box.Right - 3, box.Bottom - 3) && f.color == clWindow);
    // The horizontal line lies inside the edge too, just above its bottom 2 pixels, and stops at
    // the edge on both sides.
    line = line || (f.rect == TRect(box.Left + 2, box.Bottom - 3, box.Right - 2, box.Bottom - 2) &&
                    f.color == grid->GetGridLineColor());
  }
  EXPECT_TRUE(content);
  EXPECT_TRUE(line);
  TMCellHitInfo i;
  EXPECT_TRUE(grid->CellHit(box.Left + 1, box.Top + 5, 1, 1, i));
  EXPECT_TRUE(i.OnBorder);
  EXPECT_TRUE(grid->CellHit(box.Left + 2, box.Top + 5, 1, 1, i));
  EXPECT_EQ(i.Line, 0);
  // x = 125 is the vertical line, inside the edge. The info record is reused from the first call,
  // which set OnBorder, so the last check also needs a later call to have cleared it.
  EXPECT_TRUE(grid->CellHit(box.Right - 3, box.Top + 5, 1, 1, i));
  EXPECT_TRUE(i.OnVertLine);
  EXPECT_FALSE(i.OnBorder);
}

// ---------------------------------------------------------------- the whole control

TEST_F(UcstgridPaintTest, AFinishedGridWithTreeImagesCheckBoxesAndTwoLineRows) {
  auto state = SolidImages(16, 16, {RGB(220, 60, 60), RGB(60, 160, 60)});
  auto pics = SolidImages(16, 16, {RGB(70, 110, 200), RGB(230, 180, 40)});
  grid->SetBounds(0, 30, 400, 240);
  grid->SetCols(4);
  grid->SetRows(7);
  grid->SetColWidths(0, 150);
  grid->SetColWidths(1, 90);
  grid->SetColWidths(2, 60);
  grid->SetColWidths(3, 90);
  grid->SetLinesPerRow(2);
  grid->SetGridLineColor(clSilver);
  grid->SetStateImages(state.get());
  grid->SetImages(pics.get());
  // Seven levels for the seven rows set above; the two counts must change together. Row 6 is the
  // one collapsed node.
  grid->OnGetTreeNodeState = [](TMCustomGrid*, int r, int& level, bool& children, bool& expanded) {
    static const int levels[] = {0, 1, 1, 2, 2, 0, 0};
    level = levels[r];
    children = r == 0 || r == 2 || r == 6;
    expanded = r != 6;
  };
  grid->OnExpandOrCollapseTreeBranch = [](TMCustomGrid*, int, int&, bool) {};
  grid->OnGetImages = [](TMCustomGrid*, int r, int& statPic, int&, int& pic, int&, bool) {
    statPic = r % 2;
    pic = r % 3 == 0 ? 0 : 1;
  };
  grid->OnGetText = [this](TMCustomGrid*, int c, int r, AnsiString& t) {
    static const char* names[] = {"Dostawcy", "Hurtownia", "Sklep", "Kasa 1", "Kasa 2", "Odbiorcy", "Bank"};
    if (grid->CurrentLine == 0)
      t = c == 0 ? names[r] : c == 1 ? std::to_string(100 * (r + 1)) + ",00" : c == 3 ? "Warszawa" : "";
    else
      t = c == 0 ? "konto " + std::to_string(r + 1) : c == 1 ? "zł" : c == 3 ? "ul. Polna" : "";
  };
  grid->OnGetAlignment = [](TMCustomGrid*, int c, int, TMAlignment& al) {
    if (c == 1) al = maRightBottom;
  };
  grid->OnGetEditStyle = [](TMCustomGrid*, int c, int, TMEditStyle& s, bool&) {
    if (c == 2) s = mesLeftCheck;
  };
  grid->OnGetCheckState = [](TMCustomGrid*, int, int r, bool& checked, bool& enabled) {
    checked = r % 2 == 0;
    enabled = r != 4;
  };
  // Greys the second line but leaves highlighted cells alone, so selected text keeps the colour
  // the grid chose for it.
  grid->OnGetColors = [this](TMCustomGrid*, int, int, TColor&, TColor& fg, bool highlighted) {
    if (grid->CurrentLine == 1 && !highlighted) fg = clGray;
  };
  // The handler paints the whole part, so the background fill has to come first or it would cover
  // the branch lines.
  grid->OnPaintTreeStructure = [](TMCustomGrid*, TCanvas* cv, const TRect& r, int, bool up, bool down, bool right,
                                  bool children, bool expanded, bool highlighted, bool) {
    cv->GetBrush()->SetStyle(bsSolid);
    cv->GetBrush()->SetColor(highlighted ? clHighlight : clWindow);
    cv->FillRect(r);
    int cx = r.Left + 8;
    int cy = r.Top + r.Height() / 2;
    cv->GetPen()->SetColor(clGray);
    if (up) cv->Polyline({TPoint(cx, r.Top), TPoint(cx, cy)});
    if (down) cv->Polyline({TPoint(cx, cy), TPoint(cx, r.Bottom)});
    if (right) cv->Polyline({TPoint(cx, cy), TPoint(r.Right, cy)});
    // The button is drawn after the branch lines so that its filled square covers the point where
    // they meet. A horizontal stroke makes a minus, and a collapsed node gets a vertical one as
    // well, making a plus.
    if (children) {
      cv->GetBrush()->SetColor(clWindow);
      cv->Rectangle(cx - 4, cy - 4, cx + 5, cy + 5);
      cv->Polyline({TPoint(cx - 2, cy), TPoint(cx + 3, cy)});
      if (!expanded) cv->Polyline({TPoint(cx, cy - 2), TPoint(cx, cy + 3)});
    }
  };
  grid->SetStyle(mgsRowSelect);
  form->Show();
  grid->SetFocus();
  grid->SetSelRow(2);
  Application->ProcessMessages();
  QImage image = Paint();
  ASSERT_FALSE(image.isNull());
  std::string png = tmp.File("grid.png");
  ASSERT_TRUE(image.save(QString::fromStdString(png), "PNG"));
  // The extra copy is written only when the variable is set, and its result is not checked, so it
  // cannot fail the test.
  if (const char* dir = std::getenv("TRV_SCREENSHOT_DIR"))
    image.save(QString::fromStdString(std::string(dir) + "/ucstgrid-paint.png"), "PNG");
  // Every row shows its two lines, its check box and its parts.
  EXPECT_EQ(grid->boxes.size(), 7u);
  // A row paints its level plus one parts: levels 0, 1, 1, 2, 2, 0, 0 give 13.
  EXPECT_EQ(grid->tree.size(), 1u + 2 + 2 + 3 + 3 + 1 + 1);
}

}  // namespace
