/*
 * Draws a menu bar from a TMainMenu template and opens nested drop-down panels as sibling controls
 * beside it. The selected child at a level is kept in the Tag of the item that holds it, while
 * subMenus_ lists the open panels from shallowest to deepest. Mouse, keyboard and Alt shortcuts
 * lead to DoSelectItem, which closes panels that no longer fit, moves the selection, and then
 * opens a panel or runs a command. Hit testing and painting rely on measured sizes, so measuring
 * has to come first. While a command runs, a counter blocks further input and keeps the panels
 * until it ends.
 */
#include "controls/Utrvmenu.h"

#include "controls/Mhoverwg.h"
#include "qx7tools/Mexcept.h"
#include "qx7tools/Txtools.h"
#include "vcl/core/Finally.h"
#include "vcl/core/Props.h"
#include "vcl/core/Utf8.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/VclWidget.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// The hook a bar puts into its template's OnChange; recognised when unhooking.
struct TTRVMenuChangeHook {
  // Compared with this when unhooking, so one bar never removes the hook another bar put on the
  // same template.
  TTRVMenu* bar;
  std::function<void(TObject*, TMenuItem*, bool)> call;
  void operator()(TObject* s, TMenuItem* i, bool r) const { call(s, i, r); }
};

// Underline is stripped because WriteCaption draws the accelerator line itself, and an underlined
// font would hide which letter is marked.
TFontStyles DrawingStyle(const TFont* f) {
  TFontStyles s = f->GetStyle();
  s >> fsUnderline;
  s >> fsStrikeOut;
  return s;
}

std::string CharsLeft(const std::string& text, int n) { return vcl::utf8::Left(text, static_cast<size_t>(n)); }

std::string CharAt(const std::string& text, int p) { return vcl::utf8::Mid(text, static_cast<size_t>(p), 1); }

// Writes a prepared caption at (left, top) and underlines its accelerator by hand.
void WriteCaption(TCanvas* c, int left, int top, const TTRVMenuCaption& cap, int ulTop, int ulBottom) {
  c->TextOut(left, top, cap.Text);
  // Nothing to underline when the caption has no accelerator, or when no underscore was found
  // while measuring the font.
  if (cap.AccelPos < 0 || ulTop < 0) return;
  // The line spans one character: for "File" with AccelPos 1 it starts after the width of "F" and
  // ends after the width of "i".
  int l = left + c->TextWidth(CharsLeft(cap.Text, cap.AccelPos));
  int r = l + c->TextWidth(CharAt(cap.Text, cap.AccelPos));
  TColor oldColor = c->GetBrush()->GetColor();
  TBrushStyle oldStyle = c->GetBrush()->GetStyle();
  // The brush is borrowed for the underline, so its colour and style go back on leaving, even if a
  // drawing call throws.
  Finally restore{[&] {
    c->GetBrush()->SetColor(oldColor);
    c->GetBrush()->SetStyle(oldStyle);
  }};
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(c->GetFont()->GetColor());
  c->FillRect(TRect(l, top + ulTop, r, top + ulBottom));
}

// Needs at least one point, as the first is read unconditionally. The pen stays at the last point,
// and the edge drawing carries on from there with plain LineTo calls.
void Line(TCanvas* c, std::initializer_list<TPoint> pts, TColor color) {
  c->GetPen()->SetColor(color);
  auto it = pts.begin();
  c->MoveTo(it->X, it->Y);
  for (++it; it != pts.end(); ++it) c->LineTo(it->X, it->Y);
}

// Moves the holder's Tag to the first visible child at or after it, wrapping round. With 4
// children, Tag 2 and children 2 and 3 hidden, it tries 2, 3, 0 and settles on 0. An empty holder
// gives -1; if no child is visible the clamped Tag stays.
int NextVisible(TMenuItem* holder) {
  int n = holder->GetCount();
  int tag = TTRVMenu::ClampTag(holder);
  if (tag < 0) return tag;
  for (int k = 0; k < n; ++k) {
    int i = (tag + k) % n;
    if (holder->GetItem(i)->GetVisible()) {
      holder->SetTag(i);
      return i;
    }
  }
  return tag;
}

// The hot item's index as the mouse moves over a menu at (x, y): -1 off the
// items (the start forgotten, the capture let go); with the mouse captured the
// item under it; else the item once the mouse moved from where it came on
// the items, which then captures the mouse.
int HotPodMysza(TCustomControl* menu, TMenuItem* item, int x, int y, int& startX, int& startY) {
  if (!item) {
    startX = startY = -1;
    if (menu->GetMouseCapture()) menu->SetMouseCapture(false);
    return -1;
  }
  // Once captured, the highlight follows the mouse at once and the movement test below is skipped.
  if (menu->GetMouseCapture()) return item->GetMenuIndex();
  if (startX < 0 && startY < 0) {
    startX = x;
    startY = y;
  }
  const int dx = startX - x, dy = startY - y;
  // Squared distance, so a one-pixel step, even a diagonal one (1 + 1 = 2), does not count, while
  // two pixels straight (4) do. A menu appearing under a resting mouse thus lights nothing up.
  if (dx * dx + dy * dy < 3) return -1;
  menu->SetMouseCapture(true);
  return item->GetMenuIndex();
}

}  // namespace

// Strips the ampersand markup and finds the accelerator. "&File" becomes "File" with AccelPos 0
// and Accel 'F'. The letter keeps its case here; the callers that store it lower it.
TTRVMenuCaption PrepareTRVMenuCaption(const std::string& Caption) {
  TTRVMenuCaption r;
  std::string text = Trim(Caption);
  int p = 0;
  for (;;) {
    p = TxTools::FindChar(text, U'&', p);
    if (p < 0) break;
    const int len = static_cast<int>(vcl::utf8::Length(text));
    text = TxTools::DelCharNo(text, p);
    // An ampersand at the very end marks no letter: it is dropped and the caption has no
    // accelerator.
    if (p == len - 1) break;
    std::u32string at = vcl::utf8::ToU32(CharAt(text, p));
    if (!at.empty() && at[0] != U'&') {
      r.AccelPos = p;
      r.Accel = at[0];
      break;
    }
    // A doubled ampersand stands for a literal one. In "A && B" the first is deleted at 2, the
    // second now sits at 2 and stays, and the search resumes at 3.
    ++p;
  }
  r.Text = text;
  return r;
}

// ---------------------------------------------------------------- TTRVMenu

TTRVMenu::TTRVMenu(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(GetLeft(), GetTop(), 150, 29);
  SetAlign(alTop);
  SetParentColor(true);
  SetTabStop(false);
  SetAutoSize(true);
}

// The counter is zeroed first so that nothing below sees a command as still running. The hook
// captures this, so it has to leave a template that may outlive the bar.
TTRVMenu::~TTRVMenu() {
  executing_ = 0;
  CloseUp();
  if (menuTemplate_) {
    if (auto* h = menuTemplate_->OnChange.target<TTRVMenuChangeHook>(); h && h->bar == this)
      menuTemplate_->OnChange = nullptr;
    menuTemplate_->RemoveFreeNotification(this);
  }
  if (actions_) {
    // The form owns the action list, but its handler points back to this bar, so the list is
    // deleted here. Notification is cancelled first, so the deletion does not report back to a
    // half-destroyed bar.
    actions_->RemoveFreeNotification(this);
    delete actions_;
    actions_ = nullptr;
  }
}

QWidget* TTRVMenu::CreateWidget(QWidget* parentWidget) { return new TMHoverWidget(this, parentWidget, false); }

void TTRVMenu::SetParent(TWinControl* AParent) {
  TCustomControl::SetParent(AParent);
  AdjustSize();
}

TCustomForm* TTRVMenu::ParentFormOf() const { return GetParentForm(const_cast<TTRVMenu*>(this)); }

// Order matters: open panels point to items of the old template and path_ holds indexes into it,
// so both are dropped before the pointer changes. The hook is set only on a template without an
// OnChange handler, leaving an existing one in place.
void TTRVMenu::SetMenuTemplate(TMainMenu* v) {
  if (v == menuTemplate_) return;
  if (menuTemplate_) {
    if (auto* h = menuTemplate_->OnChange.target<TTRVMenuChangeHook>(); h && h->bar == this)
      menuTemplate_->OnChange = nullptr;
    menuTemplate_->RemoveFreeNotification(this);
  }
  FreeSubMenusFrom(0);
  path_.clear();
  menuTemplate_ = v;
  if (v) {
    v->FreeNotification(this);
    if (!v->OnChange)
      v->OnChange = TTRVMenuChangeHook{this, [this](TObject* s, TMenuItem* i, bool r) { MenuTemplateChange(s, i, r); }};
  }
  ComputeItemWidthsAndHeights(true);
}

void TTRVMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  if (AComponent == menuTemplate_) {
    // The template's items are gone already: drop the drop-downs without reading them.
    menuTemplate_ = nullptr;
    // CloseUp would not do here, because it asks each panel's item for its menu index in order to
    // remember the path.
    FreeSubMenusFrom(0);
    path_.clear();
    hot_ = -1;
    widths_.clear();
    accels_.clear();
    if (!IsDestroying()) Invalidate();
  } else if (AComponent == actions_) {
    // The form may delete its action list before the bar goes. Forgetting the pointer keeps the
    // destructor from deleting it a second time.
    actions_ = nullptr;
  }
}

void TTRVMenu::Relayout() {
  AdjustSize();
  Invalidate();
}

// Out-of-range values are pulled to the nearest bound rather than refused: -5 becomes 0 and 5000
// becomes 1000.
void TTRVMenu::SetMargins(int v) {
  if (SetChanged(margins_, std::clamp(v, 0, 1000))) Relayout();
}

void TTRVMenu::SetIconWidth(int v) {
  if (SetChanged(iconWidth_, std::clamp(v, 1, 100))) Relayout();
}

void TTRVMenu::SetIconHeight(int v) {
  if (SetChanged(iconHeight_, std::clamp(v, 1, 100))) Relayout();
}

void TTRVMenu::FontChanged() {
  TCustomControl::FontChanged();
  Relayout();
}

void TTRVMenu::MenuTemplateChange(TObject* Sender, TMenuItem* Source, bool Rebuild) {
  (void)Sender;
  (void)Source;
  (void)Rebuild;
  Relayout();
}

// Fixes the height to one row and leaves the width to the caller. Measuring happens here, so an
// automatic resize also refreshes widths, accelerators and shortcuts.
bool TTRVMenu::CanAutoSize(int& NewWidth, int& NewHeight) {
  (void)NewWidth;
  ComputeItemWidthsAndHeights(false);
  NewHeight = itemHeight_;
  return true;
}

// Measuring and painting share this code so that they agree on the width. With margins of 10 and
// text 40 wide, the text starts at x + 11 and the item is 40 + 20 + 2 = 62 wide.
void TTRVMenu::SizeOrPaintItem(TCanvas* c, int x, int y, int& width, int height, char32_t& accel, bool paint,
                               const std::string& caption) {
  TTRVMenuCaption cap = PrepareTRVMenuCaption(caption);
  accel = cap.Accel;
  c->GetFont()->SetStyle(DrawingStyle(c->GetFont()));
  // The height comes from a fixed sample instead of the caption, so captions line up whether or
  // not they have tall or descending letters.
  const int textTop = y + (height - c->TextHeight("Wg")) / 2;
  const int textLeft = x + margins_ + 1;
  width = c->TextWidth(cap.Text) + 2 * margins_ + 2;
  if (paint) WriteCaption(c, textLeft, textTop, cap, underlineTop_, underlineBottom_);
}

// Rebuilds what the bar derives from template and font: row height, item widths, accelerators,
// underline position and the Alt shortcuts. Without forceRepaint the bar is repainted only if a
// width changed.
void TTRVMenu::ComputeItemWidthsAndHeights(bool forceRepaint) {
  std::vector<int> old = widths_;
  underlineTop_ = underlineBottom_ = -1;
  widths_.clear();
  accels_.clear();
  TCanvas measure;
  measure.SetFont(GetFont());
  itemHeight_ = measure.TextHeight("Wg") + 5;
  const int underscore = std::max(1, measure.TextWidth("_"));
  if (menuTemplate_) {
    TMenuItem* root = menuTemplate_->GetItems();
    int pos = 1;
    for (int i = 0; i < root->GetCount(); ++i) {
      TMenuItem* item = root->GetItem(i);
      int w = 0;
      char32_t a = 0;
      // A hidden item is not measured but still gets entries of 0, so widths_ and accels_ stay
      // indexed like the template's items.
      if (item->GetVisible()) SizeOrPaintItem(&measure, pos, 0, w, itemHeight_, a, false, item->GetCaption());
      widths_.push_back(w);
      accels_.push_back(a ? vcl::utf8::ToLower(a) : 0);
      pos += w;
    }
  }
  {
    // Finds where this font puts its underline by drawing an underscore off screen and scanning
    // its middle column downwards. If rows 15 and 16 are dark, underlineTop_ is 15 and
    // underlineBottom_ is 17, the first row past the line.
    TBitmap bmp(underscore, itemHeight_);
    TCanvas* bc = bmp.GetCanvas();
    bc->GetBrush()->SetColor(clWhite);
    bc->FillRect(TRect(0, 0, underscore, itemHeight_));
    bc->SetFont(GetFont());
    bc->GetFont()->SetColor(clBlack);
    bc->GetBrush()->SetStyle(bsClear);
    bc->TextOut(0, 0, "_");
    const int x = underscore / 2;
    for (int y = 0; y < itemHeight_; ++y) {
      // Text is drawn smoothed: a dark pixel counts as black.
      const TColor p = ColorToRGB(bc->GetPixel(x, y));
      // The three channels together must stay below 384, an average of 128. A grey of 120 sums to
      // 360 and counts as black; 130 sums to 390 and does not.
      const bool black = GetRValue(p) + GetGValue(p) + GetBValue(p) < 3 * 128;
      if (underlineTop_ < 0) {
        if (black) underlineTop_ = y;
      } else if (!black) {
        underlineBottom_ = y;
        break;
      }
    }
    // The ink reached the last row, so no light row below it ended the scan.
    if (underlineTop_ >= 0 && underlineBottom_ < 0) underlineBottom_ = itemHeight_;
  }
  if (!forceRepaint) forceRepaint = old != widths_;
  if (forceRepaint) Invalidate();
  TCustomForm* form = ParentFormOf();
  // Shortcuts need a living form to own them. A bar without one still has its sizes at this point
  // and only skips the actions and the move to a visible item.
  if (!form || form->IsDestroying() || IsDestroying()) return;
  if (!actions_) {
    actions_ = new TActionList(form);
    actions_->FreeNotification(this);
    actions_->OnExecute = [this](TBasicAction* a, bool& handled) { ActionExecute(a, handled); };
  }
  const int n = static_cast<int>(accels_.size());
  // Action i serves top-level item i, and ActionExecute turns the action's index back into an
  // item, so this order has to hold. Existing actions are reused, missing ones appended and
  // surplus ones deleted from the end.
  for (int i = 0; i < n; ++i) {
    TCustomAction* a = nullptr;
    if (i < actions_->GetActionCount()) {
      a = dynamic_cast<TCustomAction*>(actions_->GetAction(i));
    } else {
      a = new TCustomAction(nullptr);
      a->SetActionList(actions_);
    }
    if (!a) continue;
    // Enabled whatever the state of the menu item, since ActionExecute checks the item itself when
    // the shortcut arrives.
    a->SetEnabled(true);
    a->SetVisible(true);
    std::string key;
    if (accels_[i]) vcl::utf8::Append(key, accels_[i]);
    a->SetShortCut(accels_[i] ? TextToShortCut("Alt+" + key) : 0);
  }
  while (actions_->GetActionCount() > n) delete actions_->GetAction(actions_->GetActionCount() - 1);
  // Called for its effect on the Tag: the selection moves off an item that has been hidden.
  if (menuTemplate_) NextVisible(menuTemplate_->GetItems());
}

// Forces the Tag into the range of child indexes and stores it back. The lower bound is tested
// first, so an empty holder ends at -1, which callers take as nothing to select.
int TTRVMenu::ClampTag(TMenuItem* holder) {
  int tag = holder->GetTag();
  if (tag < 0) tag = 0;
  if (tag > holder->GetCount() - 1) tag = holder->GetCount() - 1;
  holder->SetTag(tag);
  return tag;
}

// Widths are summed up to the index: with widths 40 and 50, index 1 gives 40 to 90. An index
// outside the template or the measured widths gives a rectangle of zero width.
TRect TTRVMenu::RootItemRect(int index) const {
  const int count = menuTemplate_ ? menuTemplate_->GetItems()->GetCount() : 0;
  if (index < 0 || index >= static_cast<int>(widths_.size()) || index >= count) return TRect(0, 0, 0, itemHeight_);
  int left = 0;
  for (int i = 0; i < index; ++i) left += widths_[i];
  return TRect(left, 0, left + widths_[index], itemHeight_);
}

// Walks the widths from 1, each span including its left end and excluding its right. With widths
// 40, 0 and 50, x from 1 to 40 hits item 0 and x from 41 to 90 hits item 2. Returns null during a
// command, which blocks clicks and hover.
TMenuItem* TTRVMenu::TestMouseHit(int x, int y) {
  if (GetExecuting() || x <= 0 || y <= 0 || x > GetClientWidth() - 1 || y > GetClientHeight() - 1) return nullptr;
  if (!menuTemplate_ || !HandleAllocated()) return nullptr;
  TMenuItem* root = menuTemplate_->GetItems();
  int pos = 1;
  for (int i = 0; i < root->GetCount() && i < static_cast<int>(widths_.size()); ++i) {
    int w = widths_[i];
    if (w <= 0) continue;
    if (x >= pos && x < pos + w) return root->GetItem(i);
    pos += w;
  }
  return nullptr;
}

// Follows the Tags down from the root. Level -1 is the root itself, 0 the selected bar item, 1 the
// selected entry of the first panel. Null comes back if a level on the way is empty or hidden.
// Although const, it may correct Tags through ClampTag.
TMenuItem* TTRVMenu::GetSelectedMenuItem(int level) const {
  if (!menuTemplate_) return nullptr;
  TMenuItem* holder = menuTemplate_->GetItems();
  if (!holder) return nullptr;
  if (level < 0) return holder;
  for (int j = 0;; ++j) {
    if (holder->GetCount() == 0 || !holder->GetVisible()) return nullptr;
    TMenuItem* entry = holder->GetItem(ClampTag(holder));
    if (j == level) return entry->GetVisible() ? entry : nullptr;
    holder = entry;
  }
}

// Takes coordinates of the shared parent. Panels can overlap, so the search runs from the deepest,
// which is the one on top.
TTRVSubMenu* TTRVMenu::FindMouseHitSubMenu(int x, int y) const {
  for (auto it = subMenus_.rbegin(); it != subMenus_.rend(); ++it)
    if ((*it)->GetBoundsRect().Contains(TPoint(x, y))) return *it;
  return nullptr;
}

// Called by a panel destroyed from elsewhere, so the list does not keep a dangling pointer.
void TTRVMenu::SubMenuGone(TTRVSubMenu* sub) {
  auto it = std::find(subMenus_.begin(), subMenus_.end(), sub);
  if (it != subMenus_.end()) subMenus_.erase(it);
}

// Leaves the first k panels open and deletes the rest, deepest first. A negative k closes them
// all.
void TTRVMenu::FreeSubMenusFrom(int k) {
  while (static_cast<int>(subMenus_.size()) > std::max(k, 0)) {
    TTRVSubMenu* s = subMenus_.back();
    subMenus_.pop_back();
    // With the link cut, the panel's destructor does not call back into the list being shortened.
    s->menu_ = nullptr;
    delete s;
  }
}

// Level 0 is drawn by the bar itself and level n by panel n - 1. A level without an open panel is
// ignored.
void TTRVMenu::InvalidateLevelRow(int level) {
  if (level <= 0) {
    Invalidate();
  } else if (level - 1 < static_cast<int>(subMenus_.size())) {
    subMenus_[level - 1]->Invalidate();
  }
}

void TTRVMenu::InvalidateDeepest() {
  if (subMenus_.empty())
    Invalidate();
  else
    subMenus_.back()->Invalidate();
}

// Remembers which item opened each panel before deleting it, so DropDown can restore the same
// chain when focus returns. With nothing open the remembered path becomes empty.
void TTRVMenu::CloseUp() {
  path_.clear();
  for (TTRVSubMenu* s : subMenus_) path_.push_back(s->item_->GetMenuIndex());
  FreeSubMenusFrom(0);
  if (!IsDestroying()) Invalidate();
}

// Reopens the chain saved by CloseUp, provided nothing is open now. A path of 2, 0 opens the panel
// of bar item 2 and then that of its first entry.
void TTRVMenu::DropDown() {
  if (!subMenus_.empty() || path_.empty() || !menuTemplate_ || menuTemplate_->GetItems()->GetCount() == 0) {
    if (menuTemplate_) Invalidate();
    return;
  }
  TMenuItem* holder = menuTemplate_->GetItems();
  for (size_t i = 0; i < path_.size(); ++i) {
    // The bar selection has moved since the panels were closed, so the old path no longer applies.
    if (i == 0 && path_[0] != holder->GetTag()) break;
    // The Tag must be set before the panel is created, because the panel's constructor reads it to
    // find its place. Clamping afterwards covers a template that has shrunk meanwhile.
    holder->SetTag(path_[i]);
    int tag = ClampTag(holder);
    if (tag < 0) break;
    TMenuItem* entry = holder->GetItem(tag);
    if (!TTRVSubMenu::CanDropDown(entry) || !entry->GetEnabled() || !entry->GetVisible()) break;
    subMenus_.push_back(new TTRVSubMenu(nullptr, this, static_cast<int>(i), entry));
    holder = entry;
  }
  Invalidate();
}

// The central step for mouse and keys: selects child index at the given level, or keeps the
// current one if index is negative. With open set, it also drops down the entry or runs its
// command. Example: level 0, index 2, open closes every panel, selects bar item 2 and opens its
// panel.
void TTRVMenu::DoSelectItem(int level, int index, bool open) {
  if (level < 0) level = 0;
  int k = 0;
  // Counts the panels above the level that still belong to the selected items. The first mismatch
  // and what lies deeper is closed, as are panels at or below the level itself.
  while (k < level && k < static_cast<int>(subMenus_.size())) {
    TMenuItem* sel = GetSelectedMenuItem(k);
    if (!sel || !sel->GetVisible() || subMenus_[k]->item_ != sel) break;
    ++k;
  }
  FreeSubMenusFrom(k);
  if (!menuTemplate_ || menuTemplate_->GetItems()->GetCount() == 0) {
    Invalidate();
    return;
  }
  TMenuItem* holder = menuTemplate_->GetItems();
  for (int j = 0; j <= level; ++j) {
    if (j == level && index >= 0) {
      int tag = holder->GetTag();
      if (tag != index && tag >= 0 && tag < holder->GetCount()) InvalidateLevelRow(j);
      holder->SetTag(index);
    }
    int tag = ClampTag(holder);
    if (tag < 0) return;
    TMenuItem* entry = holder->GetItem(tag);
    // The level above is redrawn too, because its highlight depends on whether a deeper panel is
    // open.
    if (j == level || j + 1 == level) InvalidateLevelRow(j);
    if (j == level && !open) return;
    if (!entry->GetEnabled() || !entry->GetVisible()) return;
    if (entry->GetCount() == 0) {
      if (j == level && entry->OnClick) {
        // From here until EndExecuting, hit tests and keys do nothing, and losing focus does not
        // close the panels the command was started from.
        BeginExecuting();
        // Repainted at once rather than invalidated, so the highlight is already gone while a long
        // command runs.
        if (subMenus_.empty())
          Repaint();
        else
          subMenus_.back()->Repaint();
        // Exceptions are shown here and go no further, so EndExecuting is reached and the menu
        // does not stay blocked.
        try {
          // The window takes what its focused control holds first; a refusal stops the command.
          if (TCustomForm* form = ParentFormOf()) form->BeforeCommand();
          entry->OnClick(entry);
        } catch (const std::exception& e) {
          EMException::ShowExceptionNow(&e);
        } catch (...) {
          EMException::ShowExceptionNow(nullptr);
        }
        EndExecuting();
      }
      return;
    }
    if (!TTRVSubMenu::CanDropDown(entry)) return;
    // A panel already open at this depth passed the check at the top and is kept. Otherwise one is
    // added, in depth order, since a deeper panel positions itself by the one before it.
    if (static_cast<int>(subMenus_.size()) < j + 1) subMenus_.push_back(new TTRVSubMenu(nullptr, this, j, entry));
    holder = entry;
  }
}

// Only the outermost of nested commands acts. DoExit left the panels alone during the command, so
// if focus has moved away they are closed now; otherwise they are raised and repainted.
void TTRVMenu::EndExecuting() {
  if (executing_ > 0) --executing_;
  if (executing_ > 0) return;
  if (!Focused()) {
    CloseUp();
  } else {
    BringSubMenusToTop(true);
    InvalidateDeepest();
  }
}

void TTRVMenu::BringSubMenusToTop(bool show) {
  if (!show) return;
  for (TTRVSubMenu* s : subMenus_) {
    s->BringToFront();
    s->Show();
  }
}

// Draws left and top in one colour, then right and bottom in the other, which looks raised or
// sunken. Lines run on R.Right and R.Bottom themselves, so callers first shrink the frame by one
// pixel.
void TTRVMenu::DrawMenuItemEdge(TCanvas* c, const TRect& R, bool raised) {
  c->GetPen()->SetStyle(psSolid);
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetMode(pmCopy);
  Line(c, {TPoint(R.Left, R.Bottom), TPoint(R.Left, R.Top), TPoint(R.Right, R.Top)}, raised ? clWhite : clBlack);
  c->GetPen()->SetColor(raised ? clBlack : clWhite);
  c->LineTo(R.Right, R.Bottom);
  c->LineTo(R.Left, R.Bottom);
}

void TTRVMenu::DrawMenuItemRoundedEdge(TCanvas* c, const TRect& R, bool raised) {
  constexpr TColor dark = static_cast<TColor>(0x7F7F7F);
  constexpr TColor mid = static_cast<TColor>(0xBFBFBF);
  c->GetPen()->SetStyle(psSolid);
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetMode(pmCopy);
  Line(c, {TPoint(R.Left, R.Bottom), TPoint(R.Left, R.Top), TPoint(R.Right, R.Top)}, raised ? clWhite : dark);
  c->GetPen()->SetColor(raised ? dark : clWhite);
  c->LineTo(R.Right, R.Bottom);
  c->LineTo(R.Left, R.Bottom);
  // The corners are erased in the current brush colour, so the caller has to set the brush to the
  // background beforehand.
  const TColor back = c->GetBrush()->GetColor();
  const int L = R.Left, T = R.Top, Rr = R.Right, B = R.Bottom;
  // Rounds one corner in three steps: rub out the square angle, clear the 2 by 2 pixels inside it,
  // then stroke the cut. With L and T at 0 the new line runs 1,4 to 1,3 to 3,1 to 5,1.
  auto corner = [&](std::initializer_list<TPoint> rub, TRect square, std::initializer_list<TPoint> stroke, TColor sc) {
    Line(c, rub, back);
    c->FillRect(square);
    Line(c, stroke, sc);
  };
  corner({TPoint(L, T + 4), TPoint(L, T), TPoint(L + 5, T)}, TRect(L + 1, T + 1, L + 3, T + 3),
         {TPoint(L + 1, T + 4), TPoint(L + 1, T + 3), TPoint(L + 3, T + 1), TPoint(L + 5, T + 1)},
         raised ? clWhite : dark);
  // Light and dark sides meet at this corner and the one opposite, so both use the grey halfway
  // between 0x7F7F7F and white.
  corner({TPoint(Rr, T + 4), TPoint(Rr, T), TPoint(Rr - 5, T)}, TRect(Rr - 2, T + 1, Rr, T + 3),
         {TPoint(Rr - 1, T + 4), TPoint(Rr - 1, T + 3), TPoint(Rr - 3, T + 1), TPoint(Rr - 5, T + 1)}, mid);
  corner({TPoint(Rr, B - 4), TPoint(Rr, B), TPoint(Rr - 5, B)}, TRect(Rr - 2, B - 2, Rr, B),
         {TPoint(Rr - 1, B - 4), TPoint(Rr - 1, B - 3), TPoint(Rr - 3, B - 1), TPoint(Rr - 5, B - 1)},
         raised ? dark : clWhite);
  corner({TPoint(L, B - 4), TPoint(L, B), TPoint(L + 5, B)}, TRect(L + 1, B - 2, L + 3, B),
         {TPoint(L + 1, B - 4), TPoint(L + 1, B - 3), TPoint(L + 3, B - 1), TPoint(L + 5, B - 1)}, mid);
}

void TTRVMenu::Paint() {
  TCanvas* c = GetCanvas();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(c->GetClipRect());
  if (!menuTemplate_) return;
  TMenuItem* root = menuTemplate_->GetItems();
  const TRect clip = c->GetClipRect();
  // Clamped locally, without writing the Tag, so painting does not change the selection.
  const int selected = root->GetCount() > 0 ? std::clamp(root->GetTag(), 0, root->GetCount() - 1) : -1;
  int pos = 1;
  for (int i = 0; i < root->GetCount() && i < static_cast<int>(widths_.size()); ++i) {
    TMenuItem* item = root->GetItem(i);
    if (!item->GetVisible()) continue;
    int w = widths_[i];
    const int start = pos;
    // The position advances before the clip test, so items skipped there still push the later ones
    // to the right.
    pos += w;
    if (start + w <= clip.Left || start >= clip.Right) continue;
    c->GetBrush()->SetStyle(bsSolid);
    c->SetFont(GetFont());
    const TColor fontColor = c->GetFont()->GetColor();
    // The filled highlight shows where the keyboard acts. Once a panel is open it belongs there,
    // and the bar item keeps just its sunken frame.
    const bool highlight = i == selected && Focused() && subMenus_.empty() && !GetExecuting();
    if (highlight) {
      c->GetBrush()->SetColor(clHighlight);
      c->GetFont()->SetColor(item->GetEnabled() ? clHighlightText : clGrayText);
      c->FillRect(RootItemRect(i));
    } else {
      c->GetBrush()->SetColor(GetColor());
      c->GetFont()->SetColor(item->GetEnabled() ? fontColor : clGrayText);
    }
    char32_t a = 0;
    SizeOrPaintItem(c, start, 0, w, itemHeight_, a, true, item->GetCaption());
    widths_[i] = w;
    TRect frame = RootItemRect(i);
    frame.Right -= 1;
    frame.Bottom -= 1;
    // Font and brush colours are put back before the frame, as the rounded edge takes its
    // background from the brush.
    c->GetFont()->SetColor(fontColor);
    c->GetBrush()->SetColor(GetColor());
    if (!item->GetEnabled()) continue;
    if (i == selected) {
      if (roundedEdges_)
        DrawMenuItemRoundedEdge(c, frame, false);
      else
        DrawMenuItemEdge(c, frame, false);
    } else if (i == hot_ && GetMouseCapture()) {
      if (roundedEdges_)
        DrawMenuItemRoundedEdge(c, frame, true);
      else
        DrawMenuItemEdge(c, frame, true);
    }
  }
}

void TTRVMenu::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  TMenuItem* item = TestMouseHit(X, Y);
  const int old = hot_;
  hot_ = HotPodMysza(this, item, X, Y, mouseStartX_, mouseStartY_);
  if (hot_ != old) Invalidate();
}

void TTRVMenu::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  TMenuItem* item = TestMouseHit(X, Y);
  if (!item || !item->GetEnabled() || !item->GetVisible()) return;
  const int index = item->GetMenuIndex();
  if (!Focused()) {
    // Taking focus runs DoEnter, which may reopen the remembered panels. The selection that
    // follows closes them again and opens the clicked item.
    SetFocus();
    DoSelectItem(0, index, true);
  } else if (!subMenus_.empty() && subMenus_[0]->item_ == item) {
    // A click on the item whose panel is already open closes that panel and keeps the item
    // selected.
    DoSelectItem(0, index, false);
  } else {
    DoSelectItem(0, index, true);
  }
}

// Claims the special keys for the bar, since KeyDown gives Tab, Enter, Escape and the arrows a
// meaning of their own.
bool TTRVMenu::WantsSpecialKey(WORD Key, TShiftState Shift) const {
  (void)Key;
  (void)Shift;
  return true;
}

// Closes the deepest panel by selecting, one level up, the item that opened it. With 2 panels open
// this selects at level 1 and leaves the first panel.
void TTRVMenu::BackOneLevel() {
  const int n = static_cast<int>(subMenus_.size());
  if (n == 0 || !GetSelectedMenuItem(n)) return;
  DoSelectItem(n - 1, subMenus_.back()->item_->GetMenuIndex(), false);
}

void TTRVMenu::KeyDown(WORD& Key, TShiftState Shift) {
  if (!GetExecuting()) {
    const bool items = menuTemplate_ && menuTemplate_->GetItems()->GetCount() > 0;
    const int n = static_cast<int>(subMenus_.size());
    switch (Key) {
      case VK_BACK:
      case VK_ESCAPE:
        // Both keys go back one panel while any is open. On the bare bar Escape gives up the focus
        // and Backspace does nothing.
        if (items && n > 0) {
          BackOneLevel();
          Key = 0;
        } else if (Key == VK_ESCAPE) {
          RefocusPrevControl();
        }
        break;
      case VK_TAB:
        RefocusPrevControl();
        Key = 0;
        break;
      case VK_RETURN:
      case VK_SPACE:
        if (items) {
          if (TMenuItem* sel = GetSelectedMenuItem(n)) DoSelectItem(n, sel->GetMenuIndex(), true);
          Key = 0;
        }
        break;
      case VK_LEFT:
      case VK_RIGHT:
        if (!items) break;
        // Inside nested panels both arrows step back one level; with one panel or none they move
        // along the bar.
        if (n >= 2) {
          BackOneLevel();
        } else {
          TMenuItem* root = menuTemplate_->GetItems();
          const int count = root->GetCount();
          const int start = ClampTag(root);
          // A step of count - 1 is one step left modulo count: with 5 items and start 0, the first
          // try is (0 + 4) % 5 = 4, the last item.
          const int step = Key == VK_RIGHT ? 1 : count - 1;
          for (int k = 1; k < count; ++k) {
            int i = (start + k * step) % count;
            TMenuItem* it = root->GetItem(i);
            if (it->GetEnabled() && it->GetVisible()) {
              // The neighbour's panel opens only if one was open before, so arrows on a closed bar
              // move just the selection.
              DoSelectItem(0, i, n > 0);
              break;
            }
          }
        }
        Key = 0;
        break;
      case VK_UP:
      case VK_DOWN: {
        if (!items || n == 0) break;
        TMenuItem* holder = subMenus_.back()->item_;
        const int count = holder->GetCount();
        if (count == 0) break;
        const int start = ClampTag(holder);
        const int step = Key == VK_DOWN ? 1 : count - 1;
        for (int k = 1; k <= count; ++k) {
          int i = (start + k * step) % count;
          TMenuItem* it = holder->GetItem(i);
          // Disabled, hidden and separator rows are passed over. The loop runs up to count itself,
          // so a lone usable row is found again.
          if (it->GetEnabled() && it->GetVisible() && it->GetCaption() != "-") {
            DoSelectItem(n, i, false);
            break;
          }
        }
        Key = 0;
        break;
      }
      default: break;
    }
  }
  TCustomControl::KeyDown(Key, Shift);
}

// Looks for the typed accelerator in the deepest open panel, or on the bar if none is open. A
// unique match is opened or run. If several share the letter, the next one is only selected, so
// repeated presses cycle through them.
void TTRVMenu::KeyPress(char32_t& Key) {
  if (!GetExecuting() && menuTemplate_ && menuTemplate_->GetItems()->GetCount() > 0 && Key != 0) {
    const int n = static_cast<int>(subMenus_.size());
    TMenuItem* holder = n > 0 ? subMenus_.back()->item_ : menuTemplate_->GetItems();
    const int count = holder->GetCount();
    int start = holder->GetTag();
    if (start < 0 || start >= count) start = 0;
    int first = -1;
    for (int k = 1; k <= count; ++k) {
      // Starts after the current item and comes to it last. With 4 items, 1 and 3 sharing a letter
      // and 1 selected, the order is 2, 3, 0, 1, so 3 is chosen.
      const int i = (start + k) % count;
      const char32_t a = n > 0 ? subMenus_.back()->GetItemAccel(i) : GetItemAccel(i);
      if (a == 0 || a != Key) continue;
      if (first >= 0) {
        DoSelectItem(n, first, false);
        Key = 0;
        break;
      }
      first = i;
    }
    if (Key != 0 && first >= 0) {
      Key = 0;
      DoSelectItem(n, first, true);
    }
  }
  TCustomControl::KeyPress(Key);
}

// Runs when an Alt shortcut fires and applies the same rule as KeyPress to the bar items: one
// match opens, several cycle. Handled ends up false when no enabled, visible item fits, leaving
// the shortcut to others.
void TTRVMenu::ActionExecute(TBasicAction* Action, bool& Handled) {
  Handled = false;
  auto* action = dynamic_cast<TCustomAction*>(Action);
  if (!action || !IsNameOfObjectParentClass(Action, "TCustomAction") || GetExecuting() || !CanFocus()) return;
  TCustomForm* form = ParentFormOf();
  if (!form || form->IsDestroying() || IsDestroying() || !menuTemplate_) return;
  const int i = action->GetIndex();
  const char32_t accel = GetItemAccel(i);
  if (!accel) return;
  TMenuItem* root = menuTemplate_->GetItems();
  const int count = root->GetCount();
  int start = root->GetTag();
  if (start < 0 || start >= count) start = 0;
  Handled = true;
  int first = -1;
  for (int k = 1; k <= count; ++k) {
    const int j = (start + k) % count;
    TMenuItem* it = root->GetItem(j);
    if (GetItemAccel(j) != accel || !it->GetEnabled() || !it->GetVisible()) continue;
    // Focus comes before the selection, because gaining it stores the control to return to and may
    // reopen old panels.
    if (!Focused()) SetFocus();
    if (first >= 0) {
      DoSelectItem(0, first, false);
      return;
    }
    first = j;
  }
  if (first < 0)
    Handled = false;
  else
    DoSelectItem(0, first, true);
}

// While a command runs, focus coming back changes neither the remembered control nor the panels;
// EndExecuting settles them afterwards.
void TTRVMenu::DoEnter() {
  if (!GetExecuting() && !IsDestroying()) {
    TCustomForm* form = ParentFormOf();
    StorePrevControl(form ? form->GetPreviousFocus() : nullptr);
    DropDown();
  }
  TCustomControl::DoEnter();
}

void TTRVMenu::DoExit() {
  // Panels stay during a command even though focus has left, unless the bar is being destroyed.
  if (!(GetExecuting() && !IsDestroying())) CloseUp();
  TCustomControl::DoExit();
}

void TTRVMenu::StorePrevControl(TWinControl* leaving) {
  TCustomForm* form = ParentFormOf();
  if (!form || !leaving) return;
  for (TWinControl* c : form->TabOrderList()) {
    if (c != this && c == leaving) {
      prevControl_ = c;
      return;
    }
  }
}

void TTRVMenu::RefocusPrevControl() {
  TCustomForm* form = ParentFormOf();
  TWinControl* target = nullptr;
  if (form) {
    std::vector<TWinControl*> list = form->TabOrderList();
    // The stored pointer may belong to a control that no longer exists. It is first looked up by
    // value in the form's current list, and CanFocus is called only if it is found there.
    if (prevControl_ && prevControl_ != this && std::find(list.begin(), list.end(), prevControl_) != list.end() &&
        prevControl_->CanFocus())
      target = prevControl_;
    if (!target)
      for (TWinControl* c : list)
        if (c != this && c->GetTabStop() && c->CanFocus()) {
          target = c;
          break;
        }
  }
  // A handler replaces the default focus change entirely. It can receive a null target when no
  // control qualifies.
  if (OnDefocus) {
    OnDefocus(this, target);
    return;
  }
  if (target && form) form->SetActiveControl(target);
}

// ---------------------------------------------------------------- TTRVSubMenu

TTRVSubMenu::TTRVSubMenu(TComponent* AOwner, TTRVMenu* AMenu, int ALevel, TMenuItem* AItem)
    : TCustomControl(AOwner), menu_(AMenu), level_(ALevel), item_(AItem) {
  SetTabStop(false);
  SetVisible(false);
  SetParent(AMenu->GetParent());
  SetColor(AMenu->GetColor());
  SetFont(AMenu->GetFont());
  int w = GetWidth(), h = GetHeight();
  ComputeMenuSize();
  CanAutoSize(w, h);
  TPoint anchor;
  if (level_ == 0) {
    TRect r = menu_->RootItemRect(TTRVMenu::ClampTag(AMenu->GetMenuTemplate()->GetItems()));
    anchor = menu_->ClientToParent(TPoint(r.Left, r.Bottom), GetParent());
  } else {
    TTRVSubMenu* above = menu_->GetSubMenu(level_ - 1);
    TRect r = above->ItemRect(TTRVMenu::ClampTag(above->item_));
    // Row rectangles count from the client area, which begins 3 pixels inside the frame, hence the
    // 3 added in both directions.
    anchor = above->ClientToParent(TPoint(r.Right + 3, r.Top + 3), GetParent());
  }
  // Shifts the panel back inside the parent: with a parent 400 wide, a panel 150 wide and an
  // anchor at 300, it goes to 250.
  if (anchor.X < 0)
    anchor.X = 0;
  else if (GetParent() && anchor.X > GetParent()->GetClientWidth() - w)
    anchor.X = GetParent()->GetClientWidth() - w;
  if (anchor.Y < 0)
    anchor.Y = 0;
  else if (GetParent() && anchor.Y > GetParent()->GetClientHeight() - h)
    anchor.Y = GetParent()->GetClientHeight() - h;
  SetBounds(anchor.X, anchor.Y, w, h);
  BringToFront();
  SetVisible(true);
}

// menu_ is already null when the bar itself is deleting the panel, so the bar is told only about
// other deletions.
TTRVSubMenu::~TTRVSubMenu() {
  DetachClient();
  if (menu_) menu_->SubMenuGone(this);
}

void TTRVSubMenu::DetachClient() {
  // The client widget goes later with the outer one, hearing nothing more:
  // a command run from its own click may close the drop-down.
  if (auto* link = dynamic_cast<TVclWidgetLink*>(client_)) link->Detach();
  client_ = nullptr;
}

// Builds two nested widgets: the outer one paints the raised frame, the inner one holds the rows
// with 3 pixels left on each side. Neither takes focus, so the keyboard stays with the bar and its
// panels do not close.
QWidget* TTRVSubMenu::CreateWidget(QWidget* parentWidget) {
  auto* outer = new TVclWidget<QWidget>(this, parentWidget);
  outer->setFocusPolicy(Qt::NoFocus);
  client_ = new TMHoverWidget(this, outer, false);
  client_->setFocusPolicy(Qt::NoFocus);
  client_->setGeometry(3, 3, std::max(0, GetWidth() - 6), std::max(0, GetHeight() - 6));
  client_->show();
  return outer;
}

void TTRVSubMenu::DestroyWnd() {
  DetachClient();
  TCustomControl::DestroyWnd();
}

// The inner widget is placed by hand, so it has to follow each size change with the same inset as
// at creation.
void TTRVSubMenu::PushGeometry() {
  TCustomControl::PushGeometry();
  if (client_) client_->setGeometry(3, 3, std::max(0, GetWidth() - 6), std::max(0, GetHeight() - 6));
}

TRect TTRVSubMenu::GetClientRect() const { return TRect(0, 0, std::max(0, GetWidth() - 6), std::max(0, GetHeight() - 6)); }

// Serves both widgets: the client goes the usual way to Paint, while the outer one gets only its
// frame.
bool TTRVSubMenu::PaintWidget(QWidget* w, QPaintEvent* e) {
  if (w == client_) return TCustomControl::PaintWidget(w, e);
  // The dialog frame around the client area.
  QPainter p(w);
  TCanvas c;
  c.BeginPaint(&p, TRect(0, 0, GetWidth(), GetHeight()));
  c.GetBrush()->SetColor(clBtnFace);
  c.FillRect(TRect(0, 0, GetWidth(), GetHeight()));
  TRect r(0, 0, GetWidth(), GetHeight());
  DrawEdge(&c, r, EDGE_RAISED, BF_RECT);
  c.EndPaint();
  return true;
}

// Hidden children do not count, so an item whose children are all hidden opens no panel and shows
// no arrow. Disabled ones do count.
bool TTRVSubMenu::CanDropDown(const TMenuItem* item) {
  if (!item) return false;
  for (int i = 0; i < item->GetCount(); ++i)
    if (item->GetItem(i)->GetVisible()) return true;
  return false;
}

// Climbs from this panel's item towards the root, so the nearest image list wins over one set
// further up.
TCustomImageList* TTRVSubMenu::GetParentImages() const {
  for (TMenuItem* it = item_; it; it = it->GetParent())
    if (it->GetSubMenuImages()) return it->GetSubMenuImages();
  return nullptr;
}

void TTRVSubMenu::SizeOrPaintItem(TCanvas* c, int x, int y, int& width, int height, char32_t& accel, bool paint,
                                  const std::string& caption, int imageIndex, bool grayed, TCustomImageList* images) {
  const int margins = menu_ ? menu_->GetMargins() : 16;
  const int iconW = menu_ ? menu_->GetIconWidth() : 16;
  const int iconH = menu_ ? menu_->GetIconHeight() : 16;
  int textLeft;
  if (iconColumn_) {
    // The column is at least one icon wide. With margins 30 and icons of 16 it is 23, and the text
    // starts at x + 31, just where it would without icons.
    const int iconWidth = std::max(margins - 7, iconW);
    textLeft = x + iconWidth + 8;
    if (paint && images && imageIndex >= 0 && imageIndex < images->GetCount()) {
      TRect ir(x + 3 + (iconWidth - iconW) / 2, y + (height - iconH) / 2, 0, 0);
      ir.Right = ir.Left + iconW;
      ir.Bottom = ir.Top + iconH;
      // The image is first drawn on a bitmap filled with the row's background, so it can be greyed
      // and scaled without touching the screen canvas.
      auto bmp = std::make_unique<TBitmap>(images->GetWidth(), images->GetHeight());
      const TColor back = c->GetBrush()->GetColor();
      bmp->GetCanvas()->GetBrush()->SetColor(back);
      bmp->GetCanvas()->FillRect(TRect(0, 0, images->GetWidth(), images->GetHeight()));
      images->Draw(bmp->GetCanvas(), 0, 0, imageIndex);
      if (grayed) {
        const TColor b = ColorToRGB(back);
        for (int px = 0; px < bmp->GetWidth(); ++px)
          for (int py = 0; py < bmp->GetHeight(); ++py) {
            TColor p = ColorToRGB(bmp->GetCanvas()->GetPixel(px, py));
            // Pixels equal to the background are taken as empty and stay, so the greyed icon still
            // blends into the row. Others become their average: 200, 100, 0 turns into 100 in each
            // channel.
            if (p == b) continue;
            int g = (GetRValue(p) + GetGValue(p) + GetBValue(p)) / 3;
            bmp->GetCanvas()->SetPixel(px, py, RGB(g, g, g));
          }
      }
      if (bmp->GetWidth() == ir.Width() && bmp->GetHeight() == ir.Height())
        c->Draw(ir.Left, ir.Top, bmp.get());
      else
        c->StretchDraw(ir, bmp.get());
    }
  } else {
    textLeft = x + margins + 1;
  }
  c->GetFont()->SetStyle(DrawingStyle(c->GetFont()));
  const int th = c->TextHeight("Wg");
  const int textTop = y + (height - th) / 2;
  TTRVMenuCaption cap = PrepareTRVMenuCaption(caption);
  accel = cap.Accel;
  // A lone dash is a separator: it gets no accelerator, and a grey line over a white one makes a
  // groove.
  if (Trim(caption) == "-") {
    accel = 0;
    if (paint) {
      c->GetPen()->SetStyle(psSolid);
      c->GetPen()->SetMode(pmCopy);
      c->GetPen()->SetWidth(1);
      Line(c, {TPoint(x, y + height / 2), TPoint(GetClientWidth() - x, y + height / 2)}, clGray);
      Line(c, {TPoint(x, y + height / 2 + 1), TPoint(GetClientWidth() - x, y + height / 2 + 1)}, clWhite);
    }
  } else {
    if (paint)
      WriteCaption(c, textLeft, textTop, cap, menu_ ? menu_->GetUnderlineTop() : -1,
                   menu_ ? menu_->GetUnderlineBottom() : -1);
    textLeft += c->TextWidth(cap.Text);
  }
  // Half a text height is reserved for the arrow. With x 0, no icons, margins 16, text 60 and
  // height 16, the width is 77 + 8 + 16 + 1 = 102.
  width = textLeft + th / 2 + margins + 1 - x;
}

// Draws a triangle pointing right at the row's end, sized by the font. For a text height of 16 and
// R.Right 100, its base is at 91 and its tip at 95. The brush is restored; the pen is not.
void TTRVSubMenu::DrawArrow(TCanvas* c, const TRect& R) {
  const int h = c->TextHeight("Wg") / 2;
  if (h < 2) return;
  const int w = std::max(h / 2, 2);
  const int x = R.Right - h - 1;
  const int y = R.Top + (R.Bottom - R.Top - h) / 2;
  const TColor color = c->GetFont()->GetColor();
  c->GetPen()->SetStyle(psSolid);
  c->GetPen()->SetWidth(1);
  c->GetPen()->SetColor(color);
  const TColor oldBrush = c->GetBrush()->GetColor();
  const TBrushStyle oldStyle = c->GetBrush()->GetStyle();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(color);
  c->Polygon({TPoint(x, y), TPoint(x, y + h), TPoint(x + w, y + h / 2)});
  c->GetBrush()->SetColor(oldBrush);
  c->GetBrush()->SetStyle(oldStyle);
}

// Hidden rows take no height. With rows of 20 and item 1 hidden, item 2 spans 20 to 40, while item
// 1 gets an empty rectangle at 20.
TRect TTRVSubMenu::ItemRect(int index) const {
  int top = 0;
  for (int i = 0; i < index && i < item_->GetCount(); ++i)
    if (item_->GetItem(i)->GetVisible()) top += rowHeight_;
  const bool visible = index >= 0 && index < item_->GetCount() && item_->GetItem(index)->GetVisible();
  return TRect(0, top, GetClientWidth(), visible ? top + rowHeight_ : top);
}

// Whether icons are shown is decided first, because both the row height and the measured widths
// depend on it. One usable image index is enough to give the whole panel an icon column.
void TTRVSubMenu::ComputeMenuSize() {
  TCanvas measure;
  measure.SetFont(GetFont());
  TCustomImageList* images = GetParentImages();
  iconColumn_ = false;
  if (images)
    for (int i = 0; i < item_->GetCount(); ++i) {
      TMenuItem* it = item_->GetItem(i);
      if (it->GetVisible() && it->GetImageIndex() >= 0 && it->GetImageIndex() < images->GetCount()) iconColumn_ = true;
    }
  rowHeight_ = measure.TextHeight("Wg") + 5;
  if (iconColumn_) rowHeight_ = std::max(rowHeight_, (menu_ ? menu_->GetIconHeight() : 16) + 2);
  widest_ = 0;
  accels_.clear();
  for (int i = 0; i < item_->GetCount(); ++i) {
    TMenuItem* it = item_->GetItem(i);
    char32_t a = 0;
    if (it->GetVisible()) {
      int w = 0;
      SizeOrPaintItem(&measure, 0, 0, w, rowHeight_, a, false, it->GetCaption(), it->GetImageIndex(), false,
                      iconColumn_ ? images : nullptr);
      widest_ = std::max(widest_, w);
    }
    accels_.push_back(a ? vcl::utf8::ToLower(a) : 0);
  }
  NextVisible(item_);
}

// Adds the frame, 3 pixels on each side: a widest row of 102 and 4 visible rows of 21 make 108 by
// 90.
bool TTRVSubMenu::CanAutoSize(int& NewWidth, int& NewHeight) {
  int visible = 0;
  for (int i = 0; i < item_->GetCount(); ++i)
    if (item_->GetItem(i)->GetVisible()) ++visible;
  NewWidth = widest_ + 6;
  NewHeight = 6 + rowHeight_ * visible;
  return true;
}

void TTRVSubMenu::Paint() {
  TCanvas* c = GetCanvas();
  const TRect clip = c->GetClipRect();
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(clip);
  if (!menu_) return;
  TCustomImageList* images = iconColumn_ ? GetParentImages() : nullptr;
  const int selected = item_->GetCount() > 0 ? std::clamp(item_->GetTag(), 0, item_->GetCount() - 1) : -1;
  // Just the deepest panel highlights its row; those above show the open path by a sunken frame.
  const bool deepest = level_ + 1 == menu_->GetSubMenuCount();
  int y = 0;
  for (int i = 0; i < item_->GetCount(); ++i) {
    TMenuItem* child = item_->GetItem(i);
    if (!child->GetVisible()) continue;
    const int top = y;
    y += rowHeight_;
    if (top + rowHeight_ <= clip.Top || top >= clip.Bottom) continue;
    TRect frame = ItemRect(i);
    frame.Right -= 1;
    frame.Bottom -= 1;
    c->GetBrush()->SetStyle(bsSolid);
    c->SetFont(GetFont());
    const TColor fontColor = c->GetFont()->GetColor();
    if (i == selected && deepest && !menu_->GetExecuting()) {
      c->GetBrush()->SetColor(clHighlight);
      c->GetFont()->SetColor(child->GetEnabled() ? clHighlightText : clGrayText);
      c->FillRect(ItemRect(i));
    } else {
      c->GetBrush()->SetColor(GetColor());
      c->GetFont()->SetColor(child->GetEnabled() ? fontColor : clGrayText);
    }
    int w = 0;
    char32_t a = 0;
    SizeOrPaintItem(c, 1, top, w, rowHeight_, a, true, child->GetCaption(), child->GetImageIndex(),
                    !child->GetEnabled(), images);
    if (CanDropDown(child)) DrawArrow(c, frame);
    c->GetFont()->SetColor(fontColor);
    c->GetBrush()->SetColor(GetColor());
    if (!child->GetEnabled() || child->GetCaption() == "-") continue;
    if (i == selected) {
      if (menu_->GetRoundedEdges())
        TTRVMenu::DrawMenuItemRoundedEdge(c, frame, false);
      else
        TTRVMenu::DrawMenuItemEdge(c, frame, false);
    } else if (i == hot_ && GetMouseCapture()) {
      if (menu_->GetRoundedEdges())
        TTRVMenu::DrawMenuItemRoundedEdge(c, frame, true);
      else
        TTRVMenu::DrawMenuItemEdge(c, frame, true);
    }
  }
}

// Converts the point to the parent's coordinates and asks the bar which panel lies on top there,
// so a covered part of this panel does not react.
bool TTRVSubMenu::IsMouseHitSubMenu(int x, int y) const {
  if (!menu_ || !GetClientRect().Contains(TPoint(x, y)) || !GetParent()) return false;
  TPoint p = ClientToParent(TPoint(x + 3, y + 3), GetParent());
  return menu_->FindMouseHitSubMenu(p.X, p.Y) == this;
}

TMenuItem* TTRVSubMenu::TestMouseHitSubMenu(int x, int y) {
  if (!menu_ || menu_->GetExecuting() || !IsMouseHitSubMenu(x, y)) return nullptr;
  int total = 0;
  for (int i = 0; i < item_->GetCount(); ++i) {
    TMenuItem* it = item_->GetItem(i);
    if (!it->GetVisible()) continue;
    total += rowHeight_;
    // Adds up row heights until they pass y: with rows of 20, y 25 stops at 40, the second visible
    // row. Disabled rows and separators are returned too; MouseDown filters them.
    if (total > y) return it;
  }
  return nullptr;
}

void TTRVSubMenu::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  TMenuItem* child = TestMouseHitSubMenu(X, Y);
  const int old = hot_;
  hot_ = HotPodMysza(this, child, X, Y, mouseStartX_, mouseStartY_);
  if (hot_ != old) Invalidate();
}

void TTRVSubMenu::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !menu_) return;
  TMenuItem* child = TestMouseHitSubMenu(X, Y);
  if (child && child->GetEnabled() && child->GetCaption() != "-")
    menu_->DoSelectItem(level_ + 1, child->GetMenuIndex(), true);
}
