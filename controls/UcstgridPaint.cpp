// TMCustomGrid: painting. A cell is laid out from left to right as the
// first-column tab and the tree parts (column 0), the left check box, the
// state image and the picture, the text, and the right check box; the grid
// lines take its last pixels. CellHit reads the same layout backwards.
#include "controls/Ucstgrid.h"

#include "controls/Mwallpap.h"
#include "vcl/core/Finally.h"
#include "vcl/ui/ImgList.h"

#include <QImage>

#include <algorithm>

namespace {

// The starting colours of a part: the selection's or the grid's.
void StartColors(bool Highlighted, TColor Color, const TFont* Font, TColor& BG, TColor& FG) {
  // A highlighted part starts from the system selection pair and ignores the grid's own colours.
  // Callers then pass both values on to DoChangeFont and DoGetColors, which can still replace
  // them.
  BG = Highlighted ? clHighlight : Color;
  FG = Highlighted ? clHighlightText : Font->GetColor();
}

// The part of r (at most Width wide) that starts at its left edge.
TRect LeftPart(const TRect& r, int Width) {
  // The result stays inside r: with r from 10 to 50, a Width of 16 gives 10 to 26, 100 gives 10 to
  // 50, and a negative one gives an empty part at 10. Callers can therefore go on from its Right
  // edge without testing for room.
  return TRect(r.Left, r.Top, std::min(r.Right, r.Left + std::max(0, Width)), r.Bottom);
}

}  // namespace

// ================================================================ the whole grid

void TMCustomGrid::Paint() {
  // A paint that starts while the base class is painting returns at once. DrawCell lowers the flag
  // for the length of a cell, so the flag tells whether the grid is between cells, not whether a
  // paint is on the stack.
  if (inPaint_) return;
  TCanvas* canvas = GetCanvas();
  TRect clip = canvas->GetClipRect();
  ComputeTextLineHeights();
  TRect client = TCustomGrid::GetClientRect();
  int rowHeight = std::max(1, GetRowHeight());
  // Right edges of the visible columns.
  std::vector<int> colRights;
  // Widths are added up until they pass the client edge, and the last edge is clamped to it.
  // Columns of 80, 90 and 60 in a client 200 wide give the edges 80, 170 and 200.
  long long colsEnd = 0;
  for (int c = GetLeftCol(); c < GetColCount() && colsEnd < client.Right; ++c) {
    colsEnd += GetColWidths(c);
    colRights.push_back(static_cast<int>(std::min<long long>(colsEnd, client.Right)));
  }
  // The product is taken in 64 bits and clamped to the client before it becomes an int. 200
  // million rows of 20 pixels would already overflow an int.
  long long rowsEnd = static_cast<long long>(GetRowCount() - GetTopRow()) * rowHeight;
  CellsRect = client;
  CellsRect.Right = static_cast<int>(std::min<long long>(client.Right, colsEnd));
  CellsRect.Bottom = static_cast<int>(std::min<long long>(client.Bottom, rowsEnd));
  // The fills after the cells work from this copy, because CellsRect is a member that code run
  // during the cell painting can reach.
  TRect cells = CellsRect;

  BeforeGroupPaint();
  inPaint_ = true;
  try {
    TCustomGrid::Paint();
  } catch (...) {
    // Both exits lower the flag and close the group opened by BeforeGroupPaint. With the flag left
    // up, later calls of Paint would return without drawing.
    inPaint_ = false;
    AfterGroupPaint();
    throw;
  }
  inPaint_ = false;
  AfterGroupPaint();

  // The lines run on into the empty area when just one kind is shown. With both kinds or none,
  // that area stays plain background.
  int size = gridLineSize_;
  bool onlyHorizontal = showHorizontalLine_ && !showVerticalLine_ && size > 0;
  bool onlyVertical = showVerticalLine_ && !showHorizontalLine_ && size > 0;
  TRect area;
  // This part ends at the bottom of the cells, while the one below the cells takes the full client
  // width. The two don't overlap, and the corner belongs to the lower one.
  if (cells.Right < client.Right && IntersectRect(area, TRect(cells.Right, 0, client.Right, cells.Bottom), clip)) {
    DoPaintBackground(canvas, area, area.TopLeft(), GetColor());
    if (onlyHorizontal) {
      // The rows' lines go on to the right edge.
      for (int row = GetTopRow(); row < GetRowCount(); ++row) {
        // The strip sits where DrawOneCell puts the row's own line: with rows of 20 pixels and a
        // line of 1, the strips are 19 to 20, 39 to 40 and so on. Leaving the loop at the last
        // cell also keeps bottom small enough for the int casts.
        long long bottom = static_cast<long long>(row - GetTopRow() + 1) * rowHeight;
        if (bottom - size >= cells.Bottom) break;
        TRect strip;
        if (IntersectRect(strip, TRect(cells.Right, static_cast<int>(bottom) - size, client.Right,
                                       static_cast<int>(bottom)), area))
          DoPaintBackground(canvas, strip, strip.TopLeft(), gridLineColor_);
      }
    }
  }
  if (cells.Bottom < client.Bottom && IntersectRect(area, TRect(0, cells.Bottom, client.Right, client.Bottom), clip)) {
    DoPaintBackground(canvas, area, area.TopLeft(), GetColor());
    if (onlyVertical) {
      // The columns' lines go on to the bottom.
      for (int right : colRights) {
        // The line covers the last pixels before the column's right edge, as vLine does inside a
        // cell.
        TRect strip;
        if (IntersectRect(strip, TRect(right - size, cells.Bottom, right, client.Bottom), area))
          DoPaintBackground(canvas, strip, strip.TopLeft(), gridLineColor_);
      }
    }
  }
}

// ================================================================ one cell

void TMCustomGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState) {
  if (updateCount_ > 0 || ARect.IsEmpty()) return;
  bool savedPaint = inPaint_;
  // A paint raised by a handler while it draws this cell must not be stopped by the guard in
  // Paint. The old value is put back even when the drawing throws, and it may be false, as a cell
  // can also be drawn outside Paint.
  inPaint_ = false;
  Finally restore{[&] { inPaint_ = savedPaint; }};
  DrawOneCell(ACol, ARow, ARect);
}

// The cell is drawn by shrinking r: border, grid lines, tab and tree parts each take their share,
// and DrawCellLines gets what is left. A new part has to be cut off r before that call, or the
// text will run under it.
void TMCustomGrid::DrawOneCell(int ACol, int ARow, const TRect& ARect) {
  TCanvas* canvas = GetCanvas();
  int size = gridLineSize_;
  bool onlyHorizontal = showHorizontalLine_ && !showVerticalLine_ && size > 0;
  bool onlyVertical = showVerticalLine_ && !showHorizontalLine_ && size > 0;

  if (ACol >= cols_ || ARow >= rows_) {
    // The one cell the grid base shows while the grid is empty.
    TColor color = showEmptySelection_ && MIsActiveControl() ? clHighlight : GetColor();
    DoPaintBackground(canvas, ARect, ARect.TopLeft(), color);
    TRect line;
    if (onlyHorizontal)
      line = TRect(ARect.Left, std::max(ARect.Top, ARect.Bottom - size), ARect.Right, ARect.Bottom);
    else if (onlyVertical)
      line = TRect(std::max(ARect.Left, ARect.Right - size), ARect.Top, ARect.Right, ARect.Bottom);
    // The rectangle stays empty when both kinds of line are on or both are off, and then no line
    // is drawn.
    if (!line.IsEmpty()) DoPaintBackground(canvas, line, line.TopLeft(), gridLineColor_);
    return;
  }
  if (TMCustomHeader* h = GetHeader(); h && ACol >= h->GetActiveSectionCount()) {
    // The columns are stale: they follow the header first.
    AdjustToHeader();
    return;
  }

  bool highlighted = false;
  bool focused = false;
  bool rowFrame = false;
  DoGetCellStatus(ACol, ARow, highlighted, focused, rowFrame);
  // The tab and the tree parts light up with the selection in the two row styles. In the other
  // styles a selected cell in column 0 highlights its content and leaves these parts in the normal
  // colours.
  bool highlightRow = highlighted && (style_ == mgsRowSelect || style_ == mgsMultiRowSelect);
  bool partFocused = focused && rowFrame;

  TRect r = ARect;
  bool border = DrawBorder();
  if (border) {
    TRect edge = r;
    DrawEdge(canvas, edge, EDGE_SUNKEN, BF_RECT);
    // A sunken edge is two pixels thick on each side, so the content moves in by two.
    r.Inflate(-2, -2);
  }
  // The lines are cut from r but measured on this rectangle, so that both reach the corner. For a
  // cell of 100 by 20 without border and with lines of 1 pixel, r becomes 99 by 19, vLine covers x
  // 99 over the full height and hLine covers y 19 over the full width.
  TRect bordered = r;
  TRect hLine;
  TRect vLine;
  if (showVerticalLine_ && size > 0) {
    // In a cell narrower than the line, the line takes all of the width and r becomes empty.
    int x = std::max(r.Left, r.Right - size);
    vLine = TRect(x, bordered.Top, bordered.Right, bordered.Bottom);
    r.Right = x;
  }
  if (showHorizontalLine_ && size > 0) {
    int y = std::max(r.Top, r.Bottom - size);
    hLine = TRect(bordered.Left, y, bordered.Right, bordered.Bottom);
    r.Bottom = y;
  }

  if (ACol == 0) {
    TRect tab = LeftPart(r, GetFirstColTab(ARow));
    if (!tab.IsEmpty()) DoPaintFirstColTab(canvas, tab, ARow, highlightRow, partFocused);
    r.Left = tab.Right;
    // R goes by reference: the call moves r.Left past the tree parts, so the focus frame further
    // down starts at the content as well.
    DrawTreeParts(canvas, r, ARow, highlightRow, partFocused);
  }

  // This value serves the focus frame when the tab and the tree leave no room and DrawCellLines is
  // skipped.
  TColor lastBG = highlighted ? clHighlight : GetColor();
  if (!r.IsEmpty()) lastBG = DrawCellLines(canvas, r, ACol, ARow, highlighted);

  // The grid lines come after the content, which covers anything a handler drew over those pixels.
  if (!hLine.IsEmpty()) DoPaintBackground(canvas, hLine, hLine.TopLeft(), gridLineColor_);
  if (!vLine.IsEmpty()) DoPaintBackground(canvas, vLine, vLine.TopLeft(), gridLineColor_);

  if (focused) {
    TRect frame = r;
    if (rowFrame) {
      // One piece of a frame around the whole row: it meets its neighbours.
      if (ACol > GetLeftCol()) frame.Left -= 1;
      // Inside the row the frame spans the grid line up to the cell's edge, less the border. In
      // the last column it stops before the line and so closes the frame.
      if (ACol != cols_ - 1) frame.Right = border ? ARect.Right - 2 : ARect.Right;
    }
    if (!frame.IsEmpty()) {
      canvas->GetBrush()->SetStyle(bsSolid);
      canvas->GetBrush()->SetColor(lastBG);
      canvas->DrawFocusRect(frame);
    }
  }
}

void TMCustomGrid::DrawTreeParts(TCanvas* Canvas, TRect& R, int ARow, bool Highlighted, bool Focused) {
  bool hasChildren = false;
  bool expanded = false;
  int level = GetTreeNodeLevelAndState(ARow, hasChildren, expanded);
  // A negative level means that the row has no tree parts, and R stays as it is.
  if (level < 0) return;
  GrantTreeBranches(level + 1);
  // TreeBranches is shared by the rows and still holds the flags of the row drawn before, so
  // entries 0 to level are cleared first.
  std::fill(TreeBranches.begin(), TreeBranches.begin() + level + 1, std::uint8_t(0));
  // Which levels a later row continues.
  int open = level;
  // open is the deepest level not yet decided. Deeper rows are skipped; a row at level k marks k,
  // and the levels between k and open stay unmarked because their branch has ended. For a row at
  // level 2 followed by levels 3, 1, 2 and 0, the 3 is skipped, 1 is marked, the 2 is skipped, and
  // 0 is marked and ends the search. The row is thus the last one on its own level.
  for (int row = ARow + 1; row < rows_; ++row) {
    bool c = false;
    bool e = false;
    int k = GetTreeNodeLevelAndState(row, c, e);
    if (k < 0) break;
    if (k > open) continue;
    TreeBranches[k] = 1;
    if (k == 0) break;
    open = k - 1;
  }
  int width = GetTreeButtonSize();
  for (int i = 0; i <= level; ++i) {
    TRect part = LeftPart(R, width);
    if (!part.IsEmpty()) {
      bool down = TreeBranches[i] != 0;
      // On an outer level the branch passes straight through or is absent. On the row's own level
      // it comes from above in any row but the first, turns right and carries the button.
      if (i < level)
        DoPaintTreeStructure(Canvas, part, ARow, down && ARow > 0, down, false, false, false, Highlighted, Focused);
      else
        DoPaintTreeStructure(Canvas, part, ARow, ARow > 0, down, true, hasChildren, expanded, Highlighted, Focused);
    }
    R.Left = part.Right;
  }
}

// The lines are drawn first and the images last, because an image needs the rectangle and
// background of the lines it lies on. The returned colour is the last line's background, which
// DrawOneCell sets on the brush before it draws the focus frame.
TColor TMCustomGrid::DrawCellLines(TCanvas* Canvas, const TRect& R, int ACol, int ARow, bool Highlighted) {
  int edited = GetEditedLine(ACol, ARow);
  int rowHeight = GetRowHeight();

  // Images: owner-drawn, or the state image and the picture of the two lists.
  bool showState = false;
  bool showPic = false;
  int statPic = -1, statMask = -1, pic = -1, mask = -1;
  int imageSpace = 0;
  bool ownerDrawn = DoOwnerDrawImagesGetSpace(imageSpace, ACol, ARow);
  if (!ownerDrawn) {
    // A handler may have written a width before it declined, so the space is counted afresh.
    imageSpace = 0;
    if (stateImages_ || images_) {
      showState = ACol == 0 && stateImages_;
      showPic = ACol == 0 && images_;
      DoGetImages(ACol, ARow, showState, showPic, statPic, statMask, pic, mask, Highlighted);
      // DoGetImages has its say on both flags, but an image is shown only if its list exists, as
      // drawImage uses the list without a test.
      showState = showState && stateImages_;
      showPic = showPic && images_;
      if (showState) imageSpace += stateImages_->GetWidth();
      if (showPic) imageSpace += images_->GetWidth();
    }
  }

  TMEditStyle es = mesStatic;
  bool allow = false;
  GetEditStyle(ACol, ARow, es, allow);
  int rightCheck = es == mesRightCheck ? checkboxWidth_ : 0;
  int leftCheck = es == mesLeftCheck ? checkboxWidth_ : 0;
  bool hasCheck = es == mesRightCheck || es == mesLeftCheck;

  // The arrays hold ten lines and the return reads entry lines - 1, so linesPerRow_ has to lie
  // between 1 and 10 here.
  TColor lineBG[10] = {};
  TRect lineRect[10];
  int lines = linesPerRow_;
  int top = R.Top;
  for (int line = 0; line < lines; ++line) {
    // The font, colour, text and alignment calls below get no line number; CurrentLine is where
    // their handlers can find it. It must be set before the first of them.
    CurrentLine = line;
    TColor bg;
    TColor fg;
    StartColors(Highlighted, GetColor(), GetFont(), bg, fg);
    // The font starts from the grid's own for each line, so a change made for one line doesn't
    // carry over. DoChangeFont comes before DoGetColors, which receives the font's colour as its
    // starting value and has the last word.
    Canvas->SetFont(GetFont());
    Canvas->GetFont()->SetColor(fg);
    DoChangeFont(ACol, ARow, Canvas->GetFont());
    fg = Canvas->GetFont()->GetColor();
    DoGetColors(ACol, ARow, bg, fg, Highlighted);
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(bg);
    Canvas->GetFont()->SetColor(fg);
    lineBG[line] = bg;

    TRect lr = R;
    if (lines > 1) {
      lr.Top = std::min(top, R.Bottom);
      // The last line takes the rest of the cell. With R from 0 to 39 and two heights of 18, the
      // lines are 0 to 18 and 18 to 39; in a shorter cell the later lines become empty.
      if (line < lines - 1) lr.Bottom = std::min(R.Bottom, lr.Top + LineHeights[line]);
      top += LineHeights[line];
    }
    lineRect[line] = lr;
    if (!lr.IsEmpty()) DoPaintBackground(Canvas, lr, lr.TopLeft(), bg);

    TRect area = lr;
    // A right check box narrows just the line that carries it. A left one moves the other lines
    // too when there are images, since these stand to the right of the box over the full height of
    // the cell.
    if (line == edited && rightCheck > 0)
      area.Right -= rightCheck;
    else if (leftCheck > 0 && (line == edited || imageSpace > 0))
      area.Left += leftCheck;

    if (line == edited && hasCheck) {
      TRect box = rightCheck > 0 ? TRect(lr.Right - rightCheck, lr.Top, lr.Right, lr.Bottom)
                                 : TRect(lr.Left, lr.Top, lr.Left + leftCheck, lr.Bottom);
      bool checked = false;
      bool enabled = false;
      bool grayed = false;
      GetCheckState(ACol, ARow, checked, enabled, grayed);
      DoPaintCheckbox(Canvas, box, ACol, ARow, checked, enabled, grayed);
      // The drawing may have changed the tools of the line.
      Canvas->GetBrush()->SetStyle(bsSolid);
      Canvas->GetBrush()->SetColor(bg);
      Canvas->GetFont()->SetColor(fg);
    }

    area.Left += imageSpace;
    // Without room for text the line ends here; its background and check box are already drawn.
    if (area.IsEmpty()) continue;
    int textHeight = Canvas->TextHeight("Wg");
    // A single line is centred in the row and raised by one pixel: a row of 20 with text of 13
    // puts it 2 pixels down. With several lines the text starts one pixel below the top of its
    // line.
    area.Top = lines == 1 ? lr.Top + (rowHeight - textHeight) / 2 - 1 : lr.Top + 1;
    AnsiString text;
    DoGetText(ACol, ARow, text);
    TMAlignment al = maLeftTop;
    DoGetAlignment(ACol, ARow, al);
    int textWidth = Canvas->TextWidth(text);
    // 3 pixels of margin and the one the clip leaves at the left.
    const auto key = std::make_tuple(ACol, ARow, line);
    // The entry is renewed with each drawing of the line and dropped once the text fits, so
    // GetCaptionBoxes can report cut texts without measuring again. A text of 97 pixels in an area
    // of 100 counts as cut, because it needs 101.
    if (textWidth + 4 > area.Right - area.Left)
      cutCells_[key] = TCaptionBox{text, textWidth + 4, area.Right - area.Left, false, true};
    else
      cutCells_.erase(key);
    int x = area.Left + 3;
    if (al == maRightBottom)
      x = area.Right - textWidth - 3;
    else if (al == maCenter)
      x = area.Left + (area.Right - area.Left - textWidth) / 2;
    // The clear brush keeps the background, which may be a wallpaper, visible behind the letters.
    Canvas->GetBrush()->SetStyle(bsClear);
    Canvas->TextRect(TRect(area.Left + 1, area.Top, area.Right, area.Bottom), x, area.Top, text);
    Canvas->GetBrush()->SetStyle(bsSolid);
  }

  TRect imageRect(R.Left + leftCheck + 1, R.Top, R.Left + leftCheck + 1 + imageSpace, R.Bottom);
  if (ownerDrawn) {
    DoOwnerDrawImagesPaint(Canvas, imageRect, ACol, ARow, Highlighted);
  } else if (showState || showPic) {
    // x is shared with the lambda, which moves it on by the image's width. The state image
    // therefore has to be drawn before the picture.
    int x = leftCheck + 1;
    auto drawImage = [&](TCustomImageList* list, std::unique_ptr<TBitmap>& cache, int index, int overlay) {
      int w = list->GetWidth();
      int h = list->GetHeight();
      if (!cache) cache = std::make_unique<TBitmap>();
      // The bitmap is kept between cells and resized when the list's image size differs. Its old
      // content is covered by the line backgrounds.
      if (cache->GetWidth() != w || cache->GetHeight() != h) cache->SetSize(w, h);
      TCanvas* bc = cache->GetCanvas();
      TPoint at(R.Left + x, R.Top + (rowHeight - h) / 2);
      // Each line's background behind the image, as the grid shows it there.
      for (int line = 0; line < lines; ++line) {
        TRect part;
        if (!IntersectRect(part, lineRect[line], TRect(at.X, at.Y, at.X + w, at.Y + h))) continue;
        // The origin is kept in grid coordinates before the part is moved into the bitmap, so a
        // wallpaper continues without a seam. With the image at 5, 2 a part starting there goes to
        // 0, 0 but still has the origin 5, 2.
        TPoint origin = part.TopLeft();
        part.Offset(-at.X, -at.Y);
        DoPaintBackground(bc, part, origin, lineBG[line]);
      }
      // An index outside the list leaves plain background, and the space is still used up. The
      // overlay is drawn over a valid image, not alone.
      if (index >= 0 && index < list->GetCount()) {
        list->Draw(bc, 0, 0, index);
        if (overlay >= 0 && overlay < list->GetCount()) list->Draw(bc, 0, 0, overlay);
      }
      Canvas->Draw(at.X, at.Y, cache.get());
      x += w;
    };
    if (showState) drawImage(stateImages_, statePicCache_, statPic, statMask);
    if (showPic) drawImage(images_, picCache_, pic, mask);
  }
  return lineBG[lines - 1];
}

// ================================================================ the parts' defaults

void TMCustomGrid::DoPaintBackground(TCanvas* Canvas, const TRect& Rect, const TPoint& Origin, TColor Color) {
  Canvas->GetBrush()->SetStyle(bsSolid);
  Canvas->GetBrush()->SetColor(Color);
  if (!wallpaper_) {
    Canvas->FillRect(Rect);
    return;
  }
  // The wallpaper scrolls with the cells.
  TPoint p = Origin;
  // The origin is turned from the visible area to the whole grid: with columns of 50 and 60
  // scrolled out, top row 3 and rows of 20, the point 10, 5 becomes 120, 65. Fixing it to the
  // visible area would make the pattern stand still under moving cells.
  for (int c = 0; c < GetLeftCol() && c < GetColCount(); ++c) p.X += GetColWidths(c);
  p.Y += GetRowHeight() * GetTopRow();
  wallpaper_->PaintControlBackground(this, Canvas, Rect, p, Color);
}

void TMCustomGrid::PartColors(TCanvas* Canvas, int ARow, bool Highlighted, TColor& BG, TColor& FG) {
  StartColors(Highlighted, GetColor(), GetFont(), BG, FG);
  CurrentLine = 0;
  Canvas->SetFont(GetFont());
  Canvas->GetFont()->SetColor(FG);
  DoChangeFont(0, ARow, Canvas->GetFont());
  FG = Canvas->GetFont()->GetColor();
  DoGetColors(0, ARow, BG, FG, Highlighted);
}

void TMCustomGrid::DoPaintFirstColTab(TCanvas* Canvas, const TRect& Rect, int ARow, bool Highlighted, bool) {
  TColor bg;
  TColor fg;
  PartColors(Canvas, ARow, Highlighted, bg, fg);
  DoPaintBackground(Canvas, Rect, Rect.TopLeft(), bg);
}

void TMCustomGrid::DoPaintTreeStructure(TCanvas* Canvas, const TRect& Rect, int ARow, bool BranchUp,
                                        bool BranchDown, bool BranchRight, bool HasChildren, bool IsExpanded,
                                        bool Highlighted, bool Focused) {
  // A handler replaces the whole part, background included.
  if (OnPaintTreeStructure) {
    OnPaintTreeStructure(this, Canvas, Rect, ARow, BranchUp, BranchDown, BranchRight, HasChildren, IsExpanded,
                         Highlighted, Focused);
    return;
  }
  TColor bg;
  TColor fg;
  PartColors(Canvas, ARow, Highlighted, bg, fg);
  Canvas->GetFont()->SetColor(fg);
  DoPaintBackground(Canvas, Rect, Rect.TopLeft(), bg);
  if (!HasChildren) return;
  // The branch lines are left to the owner; the button is a triangle outline.
  int cx = Rect.Left + 8;
  // The triangle is fixed in size and starts from a point 8 pixels from the left and halfway down.
  // In a part of 16 by 20 the expanded form has its corners at 3, 15 and 13, 15 and 13, 5; the
  // collapsed one points to the right.
  int cy = Rect.Top + Rect.Height() / 2;
  Canvas->GetPen()->SetColor(fg);
  Canvas->GetPen()->SetStyle(psSolid);
  Canvas->GetBrush()->SetStyle(bsClear);
  if (IsExpanded)
    Canvas->Polygon({TPoint(cx - 5, cy + 5), TPoint(cx + 5, cy + 5), TPoint(cx + 5, cy - 5)});
  else
    Canvas->Polygon({TPoint(cx - 3, cy + 6), TPoint(cx + 3, cy), TPoint(cx - 3, cy - 6)});
  Canvas->GetBrush()->SetStyle(bsSolid);
}

void TMCustomGrid::DoPaintCheckbox(TCanvas* Canvas, const TRect& Rect, int ACol, int ARow, bool Checked,
                                   bool Enabled, bool Grayed) {
  if (OnPaintCheckbox) {
    OnPaintCheckbox(this, Canvas, Rect, ACol, ARow, Checked, Enabled, Grayed);
    return;
  }
  UINT state = DFCS_BUTTONCHECK;
  if (Grayed) state |= DFCS_INACTIVE;
  if (Checked) state |= DFCS_CHECKED;
  DrawFrameControl(Canvas, Rect, DFC_BUTTON, state);
}

void TMCustomGrid::GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const {
  // The column and row just past the fully visible ones are included, since they may show in part.
  // With left column 2 and three visible columns, 2 to 5 are taken.
  const int lastCol = GetLeftCol() + GetVisibleColCount();
  const int lastRow = GetTopRow() + GetVisibleRowCount();
  for (const auto& [cell, box] : cutCells_) {
    const auto [c, r, line] = cell;
    (void)line;
    // Entries of columns or rows that no longer exist can still be in the map, so they are passed
    // over here.
    if (c >= cols_ || r >= rows_) continue;
    if (c >= GetLeftCol() && c <= lastCol && r >= GetTopRow() && r <= lastRow) Boxes.push_back(box);
  }
}
