/*
 * Puts a VCL-style face on Qt's tab bar, progress bar, date edit and slider, and paints the status
 * bar itself. The controls keep their own state in fields, so setters work before a Qt widget
 * exists; SyncWidget later copies that state into the widget. In the tab, date and track bar
 * controls a pushing_ flag is raised around such writes, so that the Qt signals they cause are not
 * taken for user input. Page control and sheets point at each other: structural changes run
 * through InsertPage, RemovePage and ChangeActivePage, which end in UpdateTabs to rebuild the
 * captions.
 */
#include "vcl/ui/ComCtrls.h"

#include "vcl/core/Props.h"
#include "vcl/ui/Forms.h"
#include "vcl/ui/ImgList.h"
#include "vcl/ui/VclWidget.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QPainter>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int kDisplayInset = 4;

}  // namespace

// ---------------------------------------------------------------- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  ControlStyle << csAcceptsControls;
  SetAlign(alClient);
  // A sheet starts hidden; ChangeActivePage shows it when it becomes the active page.
  TWinControl::SetVisible(false);
}

TTabSheet::~TTabSheet() {
  // Takes the sheet out of pages_ before it dies, so the page control keeps no dangling pointer.
  // If the page control went first, its destructor has already nulled pageControl_.
  if (pageControl_) pageControl_->RemovePage(this);
}

void TTabSheet::SetPageControl(TPageControl* v) {
  if (v == pageControl_) return;
  // The old page control lets go before the parent changes. InsertPage comes last because it may
  // activate the page at once, which needs the new parent in place. With null the sheet ends up
  // with neither page control nor parent.
  if (pageControl_) pageControl_->RemovePage(this);
  SetParent(v);
  if (v) v->InsertPage(this);
}

// The position among all pages, those with hidden tabs included, or -1 without a page control.
int TTabSheet::GetPageIndex() const {
  if (!pageControl_) return -1;
  const auto& p = pageControl_->pages_;
  return static_cast<int>(std::find(p.begin(), p.end(), this) - p.begin());
}

void TTabSheet::SetPageIndex(int v) {
  if (!pageControl_) return;
  auto& p = pageControl_->pages_;
  p.erase(std::find(p.begin(), p.end(), this));
  // The clamp follows the erase, so the upper limit is the size without this page. With three
  // pages, moving page 0 to index 5 leaves two, clamps to 2 and inserts at the end. activePage_
  // stays as it was; UpdateTabs works out its new tab index.
  v = std::clamp(v, 0, static_cast<int>(p.size()));
  p.insert(p.begin() + v, this);
  pageControl_->UpdateTabs();
}

// Counts the visible tabs before this one. With pages A, B (hidden) and C, C has page index 2 but
// tab index 1, which is the index the Qt tab bar uses.
int TTabSheet::GetTabIndex() const {
  if (!pageControl_ || !tabVisible_) return -1;
  int i = 0;
  for (TTabSheet* s : pageControl_->pages_) {
    if (s == this) return i;
    if (s->tabVisible_) ++i;
  }
  return -1;
}

void TTabSheet::SetTabVisible(bool v) {
  if (!SetChanged(tabVisible_, v)) return;
  if (!pageControl_) return;
  // tabVisible_ is already false here, so the search cannot come back to this page; it gives null
  // when no other tab is visible. Showing a tab again does not activate its page.
  if (!v && pageControl_->activePage_ == this)
    pageControl_->ChangeActivePage(pageControl_->FindNextPage(this, true, true));
  pageControl_->UpdateTabs();
}

void TTabSheet::SetImageIndex(int v) {
  imageIndex_ = v;
  if (pageControl_) pageControl_->UpdateTabs();
}

void TTabSheet::TextChanged() {
  TWinControl::TextChanged();
  if (pageControl_) pageControl_->UpdateTabs();
}

void TTabSheet::VisibleChanged() {
  TWinControl::VisibleChanged();
  if (GetVisible()) {
    if (OnShow) OnShow(this);
  } else {
    if (OnHide) OnHide(this);
  }
}

// ---------------------------------------------------------------- TCustomTabControl

TCustomTabControl::TCustomTabControl(TComponent* AOwner) : TCustomControl(AOwner) {
  ControlStyle = {csAcceptsControls, csDoubleClicks, csOpaque};
  SetBounds(0, 0, 289, 193);
  SetTabStop(true);
}

void TCustomTabControl::SetImages(TCustomImageList* v) {
  images_ = v;
  Invalidate();
}

// Zero without captions, so the pages then get the whole client area less the inset. Until the tab
// bar exists the height is estimated from the font, plus 10 pixels.
int TCustomTabControl::GetTabHeight() const {
  if (captions_.empty()) return 0;
  if (tabBar_) return static_cast<QTabBar*>(tabBar_)->sizeHint().height();
  TCanvas m;
  m.SetFont(GetFont());
  return m.TextHeight("Wg") + 10;
}

// For a client area of 289 by 193 and a tab row 24 high this gives left 4, top 28, right 285,
// bottom 189.
TRect TCustomTabControl::GetDisplayRect() const {
  TRect r = GetClientRect();
  r.Top += GetTabHeight();
  r.Inflate(-kDisplayInset, -kDisplayInset);
  return r;
}

void TCustomTabControl::AdjustClientRect(TRect& Rect) { Rect = GetDisplayRect(); }

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

QWidget* TCustomTabControl::CreateWidget(QWidget* parentWidget) {
  QWidget* w = TCustomControl::CreateWidget(parentWidget);
  auto* bar = new QTabBar(w);
  bar->setDrawBase(false);
  bar->setExpanding(false);
  bar->setFocusPolicy(Qt::NoFocus);
  QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) {
    // Adding, removing or selecting tabs in SetTabs also emits currentChanged; only a change made
    // outside it counts as a click.
    if (pushing_) return;
    Application->Guard(this, [&] { TabClicked(index); });
  });
  tabBar_ = bar;
  return w;
}

void TCustomTabControl::SyncWidget() {
  TCustomControl::SyncWidget();
  widget_->setFocusPolicy(GetTabStop() ? Qt::StrongFocus : Qt::NoFocus);
  // Replays the captions and index that SetTabs kept while there was no widget to show them.
  SetTabs(captions_, current_);
}

void TCustomTabControl::TabStopChanged() {
  if (widget_) widget_->setFocusPolicy(GetTabStop() ? Qt::StrongFocus : Qt::NoFocus);
}

// Stores the captions first, so that a call before the widget exists is not lost. Existing tabs
// are reused: the surplus is removed from the end, the rest are renamed and missing ones are
// added.
void TCustomTabControl::SetTabs(const std::vector<std::string>& captions, int current) {
  captions_ = captions;
  current_ = current;
  if (!widget_ || !tabBar_) return;
  auto* bar = static_cast<QTabBar*>(tabBar_);
  Pushing p(pushing_);
  while (bar->count() > static_cast<int>(captions.size())) bar->removeTab(bar->count() - 1);
  for (size_t i = 0; i < captions.size(); ++i) {
    QString t = QString::fromStdString(captions[i]);
    if (static_cast<int>(i) < bar->count())
      bar->setTabText(static_cast<int>(i), t);
    else
      bar->addTab(t);
  }
  bar->setCurrentIndex(current);
  bar->setFont(GetFont()->ToQFont());
  // The bar is as wide as its tabs need, but no wider than the control.
  bar->setGeometry(0, 0, std::min(GetWidth(), bar->sizeHint().width()), GetTabHeight());
  bar->setVisible(!captions.empty());
}

TRect TCustomTabControl::TabRect(int index) const {
  if (!tabBar_) return TRect();
  // tabRect answers in the bar's own coordinates, so the corner is mapped to the control's widget.
  QRect r = static_cast<QTabBar*>(tabBar_)->tabRect(index);
  QPoint tl = tabBar_->mapTo(widget_, r.topLeft());
  return Bounds(tl.x(), tl.y(), r.width(), r.height());
}

void TCustomTabControl::Resize() {
  if (tabBar_)
    tabBar_->setGeometry(0, 0, std::min(GetWidth(), static_cast<QTabBar*>(tabBar_)->sizeHint().width()),
                         GetTabHeight());
  TCustomControl::Resize();
}

void TCustomTabControl::Paint() {
  TCanvas* c = GetCanvas();
  TRect r = GetClientRect();
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(r);
  QPainter* p = c->Painter();
  if (!p || !widget_) return;
  int th = GetTabHeight();
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(widget_);
  int overlap = widget_->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, widget_);
  // The frame starts a little above the bottom of the tab row, so the tabs join it without a seam.
  // With tabs 24 high and an overlap of 2 it starts at 22 and is 22 shorter than the control.
  // Without tabs it fills the control.
  opt.rect = QRect(0, th > 0 ? th - overlap : 0, GetWidth(), GetHeight() - (th > 0 ? th - overlap : 0));
  opt.shape = QTabBar::RoundedNorth;
  if (tabBar_) opt.tabBarSize = static_cast<QTabBar*>(tabBar_)->sizeHint();
  opt.lineWidth = widget_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget_);
  widget_->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, p, widget_);
}

// ---------------------------------------------------------------- TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}

// Clears the back pointers, so that a sheet destroyed later does not call RemovePage on a page
// control that is gone.
TPageControl::~TPageControl() {
  for (TTabSheet* s : pages_) s->pageControl_ = nullptr;
  pages_.clear();
  activePage_ = nullptr;
}

void TPageControl::InsertPage(TTabSheet* page) {
  pages_.push_back(page);
  // Must be set before the tabs are updated, since GetTabIndex answers -1 for a sheet without a
  // page control.
  page->pageControl_ = this;
  if (!activePage_ && page->GetTabVisible())
    ChangeActivePage(page);
  else
    UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  // The successor is looked up before the erase, because FindNextPage starts from the page's place
  // in pages_. The search wraps round, so a lone page finds itself and the next line turns that
  // into null.
  TTabSheet* next = activePage_ == page ? FindNextPage(page, true, true) : activePage_;
  if (next == page) next = nullptr;
  pages_.erase(it);
  page->pageControl_ = nullptr;
  if (activePage_ == page) {
    // Cleared first so that ChangeActivePage does not hide the departing page or move the focus
    // out of it; the sheet may be in its destructor. With no successor the call then finds null
    // equal to null and only refreshes the tabs.
    activePage_ = nullptr;
    ChangeActivePage(next);
  }
  UpdateTabs();
}

void TPageControl::UpdateTabs() {
  std::vector<std::string> captions;
  for (TTabSheet* s : pages_)
    if (s->GetTabVisible()) captions.push_back(s->GetCaption());
  SetTabs(captions, activePage_ ? activePage_->GetTabIndex() : -1);
  // The tab row appears with the first visible tab and goes with the last, which changes the area
  // left for the pages.
  Realign();
}

int TPageControl::GetActivePageIndex() const { return activePage_ ? activePage_->GetPageIndex() : -1; }

// An index out of range selects no page, which hides the active one.
void TPageControl::SetActivePageIndex(int v) {
  SetActivePage(v >= 0 && v < GetPageCount() ? pages_[v] : nullptr);
}

void TPageControl::SetActivePage(TTabSheet* v) {
  // A sheet of another page control is ignored; null is let through and leaves no page active.
  if (v && v->pageControl_ != this) return;
  ChangeActivePage(v);
}

// The one place where activePage_ moves to another page. It does not ask OnChanging or fire
// OnChange; SelectNextPage and TabClicked do that around it. The switch is given up if the focus
// will not leave the old page.
void TPageControl::ChangeActivePage(TTabSheet* page) {
  if (page == activePage_) {
    // The page is the same, but its tab index or the captions may not be, so the bar is still
    // refreshed.
    UpdateTabs();
    return;
  }
  TCustomForm* form = GetParentForm(this);
  // Worked out before anything is hidden, while the active control can still be traced to the old
  // page.
  bool focusWasInside = form && activePage_ && form->GetActiveControl() &&
                        activePage_->ContainsControl(form->GetActiveControl());
  if (focusWasInside && form->GetActive() && activePage_->CanFocus()) {
    // The focus leaves the old page first; a control that keeps it (its
    // exit refused) keeps its page too.
    form->SetActiveControl(activePage_);
    if (form->GetActiveControl() != activePage_) {
      // Puts the tab bar back on the page that stays, since a click has already moved the bar.
      UpdateTabs();
      return;
    }
  }
  if (page) {
    page->BringToFront();
    page->SetVisible(true);
  }
  TTabSheet* old = activePage_;
  // Set after the new page is shown and before the old one is hidden: code run by the showing
  // still sees the old active page, code run by the hiding sees the new one.
  activePage_ = page;
  if (old) old->SetVisible(false);
  UpdateTabs();
  if (focusWasInside && form) {
    // The focus follows onto the new page, or stays on the page control.
    TWinControl* next = page ? page->FindNextControl(nullptr, true, true, false) : nullptr;
    if (next && next->CanFocus())
      form->SetActiveControl(next);
    else if (CanFocus())
      form->SetActiveControl(this);
  }
}

// Walks round the pages in a circle and tests CurPage itself last, so it can return CurPage when
// nothing else fits. Backwards from page 0 of three, (0 + 3 - 1) % 3 gives page 2. An unknown or
// null CurPage starts so that the first page tested is 0 going forward and the last page going
// back.
TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const {
  if (pages_.empty()) return nullptr;
  int n = GetPageCount();
  auto it = std::find(pages_.begin(), pages_.end(), CurPage);
  int start = it == pages_.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - pages_.begin());
  int i = start;
  do {
    i = GoForward ? (i + 1) % n : (i + n - 1) % n;
    TTabSheet* s = pages_[i];
    if (!CheckTabVisible || s->GetTabVisible()) return s;
  } while (i != start);
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
  TTabSheet* page = FindNextPage(activePage_, GoForward, CheckTabVisible);
  // OnChanging is asked only when there is another page to go to.
  if (page && page != activePage_ && CanChange()) {
    ChangeActivePage(page);
    Change();
  }
}

void TPageControl::TabClicked(int index) {
  TTabSheet* page = nullptr;
  // Translates the index among visible tabs back into a page, since hidden pages have no tab in
  // the bar.
  for (TTabSheet* s : pages_)
    if (s->GetTabIndex() == index) page = s;
  if (!page || page == activePage_) return;
  if (!CanChange()) {
    // Qt has already moved its current tab when the signal arrives, so a refusal must set the bar
    // back to the active page.
    UpdateTabs();
    return;
  }
  ChangeActivePage(page);
  Change();
}

// ---------------------------------------------------------------- TStatusBar

void TStatusPanel::SetWidth(int v) {
  width_ = std::max(0, v);
  Changed(true);
}
void TStatusPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Changed(false);
}
void TStatusPanel::SetBevel(TStatusPanelBevel v) {
  bevel_ = v;
  Changed(false);
}
void TStatusPanel::SetStyle(TStatusPanelStyle v) {
  style_ = v;
  Changed(false);
}
void TStatusPanel::Assign(const TPersistent* source) {
  // Copies the fields directly instead of through the setters, so the collection is notified once
  // and not for each property.
  if (auto p = dynamic_cast<const TStatusPanel*>(source)) {
    text_ = p->text_;
    width_ = p->width_;
    alignment_ = p->alignment_;
    bevel_ = p->bevel_;
    style_ = p->style_;
    Changed(true);
    return;
  }
  TCollectionItem::Assign(source);
}

void TStatusPanels::Update(TCollectionItem* item) {
  (void)item;
  // Repaints the whole bar whichever panel changed, because a new width also shifts the panels to
  // its right.
  if (owner_) owner_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner), panels_(std::make_unique<TStatusPanels>(this)) {
  ControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  SetColor(clBtnFace);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

void TStatusBar::SetSimplePanel(bool v) {
  simplePanel_ = v;
  Invalidate();
}
void TStatusBar::SetSimpleText(const std::string& v) {
  simpleText_ = v;
  Invalidate();
}
void TStatusBar::SetSizeGrip(bool v) {
  sizeGrip_ = v;
  Invalidate();
}

// With widths 50, 80 and 50 in a bar 200 wide, panel 1 spans 50 to 128 and the last one 130 to
// 198: it runs to the bar's edge whatever its own width. The 2 pixels taken off the right form the
// gap between panels. An index out of range gives an empty rectangle.
TRect TStatusBar::PanelRect(int index) const {
  int x = 0;
  int n = panels_->GetCount();
  if (index < 0 || index >= n) return TRect();
  for (int i = 0; i < index; ++i) x += panels_->GetItem(i)->GetWidth();
  int right = index == n - 1 ? std::max(x, GetWidth()) : x + panels_->GetItem(index)->GetWidth();
  return TRect(x, 2, right - 2, GetHeight());
}

void TStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
  if (OnDrawPanel) OnDrawPanel(this, Panel, Rect);
}

void TStatusBar::Paint() {
  TCanvas* c = GetCanvas();
  // Set on each paint because the text drawing below leaves the brush clear, which would keep the
  // background from being filled.
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(GetClientRect());
  auto text = [&](const std::string& s, TRect r, TAlignment a) {
    // A clear brush lets the background show behind the letters. The rectangle is a copy, so the
    // inset does not reach the caller's one.
    c->GetBrush()->SetStyle(bsClear);
    c->SetFont(GetFont());
    r.Inflate(-2, 0);
    UINT f = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (a == taCenter) f |= DT_CENTER;
    if (a == taRightJustify) f |= DT_RIGHT;
    DrawText(c, s, r, f);
  };
  if (simplePanel_) {
    TRect r(0, 2, GetWidth(), GetHeight());
    TRect inner = r;
    // BF_ADJUST shrinks inner to the area inside the edge, so the text does not run over the
    // bevel.
    DrawEdge(c, inner, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    text(simpleText_, inner, taLeftJustify);
  } else {
    for (int i = 0; i < panels_->GetCount(); ++i) {
      TStatusPanel* p = panels_->GetItem(i);
      TRect r = PanelRect(i);
      TRect inner = r;
      if (p->GetBevel() != pbNone)
        DrawEdge(c, inner, p->GetBevel() == pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
      if (p->GetStyle() == psOwnerDraw)
        DrawPanel(p, inner);
      else
        text(p->GetText(), inner, p->GetAlignment());
    }
  }
  TCustomForm* form = GetParentForm(this);
  if (sizeGrip_ && form && form->GetBorderStyle() == bsSizeable && GetAlign() == alBottom) {
    int w = GetWidth(), h = GetHeight();
    // Three diagonal ridges, at 3, 7 and 11 pixels from the corner, each a highlight line with a
    // shadow line one pixel nearer the corner. For k = 3 the highlight runs from (w - 3, h - 1) to
    // (w, h - 4).
    for (int k = 3; k <= 11; k += 4) {
      c->GetPen()->SetColor(clBtnHighlight);
      c->MoveTo(w - k, h - 1);
      c->LineTo(w, h - k - 1);
      c->GetPen()->SetColor(clBtnShadow);
      c->MoveTo(w - k + 1, h - 1);
      c->LineTo(w, h - k);
    }
  }
}

// ---------------------------------------------------------------- TProgressBar

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 150, 16); }

QWidget* TProgressBar::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QProgressBar>(this, parentWidget);
  w->setTextVisible(false);
  w->setFocusPolicy(Qt::NoFocus);
  return w;
}

void TProgressBar::SyncWidget() {
  TWinControl::SyncWidget();
  auto* b = static_cast<QProgressBar*>(widget_);
  // The range goes in before the value, because QProgressBar ignores a value outside its range.
  b->setRange(min_, max_);
  b->setValue(position_);
  b->setOrientation(orientation_ == pbVertical ? Qt::Vertical : Qt::Horizontal);
}

// Drags the other limit along, so min_ never exceeds max_, as std::clamp requires. SetMin(150) on
// 0..100 gives 150..150 and position 150. SyncWidget runs after SetPosition because the widget's
// old range may have refused the value.
void TProgressBar::SetMin(int v) {
  min_ = v;
  if (max_ < min_) max_ = min_;
  SetPosition(position_);
  if (widget_) SyncWidget();
}

void TProgressBar::SetMax(int v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  SetPosition(position_);
  if (widget_) SyncWidget();
}

void TProgressBar::SetPosition(int v) {
  position_ = std::clamp(v, min_, max_);
  if (widget_) static_cast<QProgressBar*>(widget_)->setValue(position_);
}

void TProgressBar::StepIt() {
  // As the common control does: past the maximum it starts again from the minimum.
  int next = position_ + step_;
  // With 0..100, position 95 and step 10, next is 105 and wraps to 5; landing exactly on 100 stays
  // there. The max_ > min_ test also prevents a division by zero.
  if (next > max_ && max_ > min_) next = min_ + (next - min_) % (max_ - min_);
  SetPosition(next);
}

// Unlike StepIt this stops at the limits: 10 more from 95 gives 100.
void TProgressBar::StepBy(int delta) { SetPosition(position_ + delta); }

void TProgressBar::SetOrientation(TProgressBarOrientation v) {
  orientation_ = v;
  if (widget_) SyncWidget();
}

// ---------------------------------------------------------------- date picker

namespace {

QDate QDateOf(TDateTime d) {
  int y, m, dd;
  DecodeDate(d, y, m, dd);
  return QDate(y, m, dd);
}

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  // The whole part of a TDateTime is the day and the fraction the time, so the cast to an integer
  // drops the time.
  date_ = Ogranicz(static_cast<double>(static_cast<long long>(Date())));
  SetBounds(0, 0, 110, 23);
}

// The upper limit is applied last, so it wins if the two limits cross.
TDateTime TDateTimePicker::Ogranicz(TDateTime v) const {
  if (minDate_ != 0 && v < minDate_) v = minDate_;
  if (maxDate_ != 0 && v > maxDate_) v = maxDate_;
  return v;
}

TDateTime TDateTimePicker::GetDate() const {
  if (followsToday_) {
    const TDateTime dzis = Ogranicz(static_cast<double>(static_cast<long long>(Date())));
    // A worker (a run's step) is answered the day; the kept date and the
    // widget are the GUI thread's, which catches up at its next reading.
    if (Application && !Application->InGuiThread()) return dzis;
    if (dzis != date_) {
      date_ = dzis;
      if (widget_) {
        // Without this the dateChanged handler would take the new day for a user's choice, end the
        // following of today and call OnChange.
        Pushing p(pushing_);
        static_cast<QDateEdit*>(widget_)->setDate(QDateOf(date_));
      }
    }
  }
  return date_;
}

// Drops the time of day from the limit. A date outside it is moved by Put, while followsToday_ is
// left alone, so a limit does not stop the picker from following the day.
void TDateTimePicker::SetMinDate(TDateTime v) {
  minDate_ = static_cast<double>(static_cast<long long>(v));
  if (widget_) SyncWidget();
  if (Put(date_) && OnChange) OnChange(this);
}

void TDateTimePicker::SetMaxDate(TDateTime v) {
  maxDate_ = static_cast<double>(static_cast<long long>(v));
  if (widget_) SyncWidget();
  if (Put(date_) && OnChange) OnChange(this);
}

// Leaves the notice to the callers, which fire OnChange only on true. The comparison is made after
// the time is dropped and the limits applied, so another hour of the same day is no change.
bool TDateTimePicker::Put(TDateTime v) {
  v = Ogranicz(static_cast<double>(static_cast<long long>(v)));
  if (!SetChanged(date_, v)) return false;
  if (widget_) {
    Pushing p(pushing_);
    static_cast<QDateEdit*>(widget_)->setDate(QDateOf(date_));
  }
  return true;
}

void TDateTimePicker::SetDate(TDateTime v) {
  // Cleared even if the date turns out the same: setting today's date explicitly pins it, and it
  // will not move on at midnight.
  followsToday_ = false;
  if (Put(v) && OnChange) OnChange(this);
}

void TDateTimePicker::SetDateToday() {
  followsToday_ = true;
  if (Put(Date()) && OnChange) OnChange(this);
}

// OnChange comes before OnCloseUp, and OnCloseUp comes even when the chosen day was already set.
void TDateTimePicker::ChooseInCalendar(TDateTime v) {
  SetDate(v);
  if (OnCloseUp) OnCloseUp(this);
}

QWidget* TDateTimePicker::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QDateEdit>(this, parentWidget);
  w->setCalendarPopup(true);
  w->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  QObject::connect(w, &QDateEdit::dateChanged, w, [this](const QDate& d) {
    if (pushing_) return;
    Application->Guard(this, [&] {
      followsToday_ = false;
      // Written directly and not through Put, because the widget already shows this date.
      date_ = Ogranicz(EncodeDate(d.year(), d.month(), d.day()));
      if (OnChange) OnChange(this);
    });
  });
  // The calendar's choice has set the date by the time these run.
  auto zamkniety = [this](const QDate&) {
    Application->Guard(this, [&] {
      if (OnCloseUp) OnCloseUp(this);
    });
  };
  // QDateEdit has a calendar to hand out only with the popup turned on, so this follows
  // setCalendarPopup.
  if (QCalendarWidget* kalendarz = w->calendarWidget()) {
    QObject::connect(kalendarz, &QCalendarWidget::clicked, w, zamkniety);
    QObject::connect(kalendarz, &QCalendarWidget::activated, w, zamkniety);
  }
  return w;
}

void TDateTimePicker::SyncWidget() {
  TWinControl::SyncWidget();
  // Called for its effect: it brings date_ up to today when the picker follows the day.
  GetDate();
  Pushing p(pushing_);
  auto* w = static_cast<QDateEdit*>(widget_);
  // Both old limits go first, because Qt moves the opposite limit when a new one crosses it. This
  // also removes a limit that has been set back to 0.
  w->clearMinimumDate();
  w->clearMaximumDate();
  if (minDate_ != 0) w->setMinimumDate(QDateOf(minDate_));
  if (maxDate_ != 0) w->setMaximumDate(QDateOf(maxDate_));
  w->setDate(QDateOf(date_));
}

// ---------------------------------------------------------------- track bar

namespace {

// The slider drawn in the lower part of its widget with the tick values
// above it; mouse positions are moved by the same offset, so the handle is
// caught where it is drawn.
class TrackBarSlider : public TVclWidget<QSlider> {
public:
  TrackBarSlider(TControl* control, QWidget* parent) : TVclWidget<QSlider>(control, Qt::Horizontal, parent) {}
  bool numbers = false;

protected:
  int NumbersHeight() const { return numbers ? fontMetrics().height() : 0; }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != QSlider::NoTicks) opt.subControls |= QStyle::SC_SliderTickmarks;
    const int top = NumbersHeight();
    // Only the top edge moves, so the slider is drawn in the height left under the numbers.
    opt.rect.setTop(top);
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
    if (!numbers || maximum() <= minimum()) return;
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // The handle's centre travels the groove's width less one handle. With a groove of 140 and a
    // handle of 10 the values spread over 130 pixels, starting 5 in from the left.
    const int span = groove.width() - handle.width();
    // An interval of 0 would keep the loop below from ever advancing.
    const int step = std::max(1, tickInterval());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    for (int v = minimum(); v <= maximum(); v += step) {
      const int x = groove.left() + handle.width() / 2 +
                    QStyle::sliderPositionFromValue(minimum(), maximum(), v, span);
      const QString t = QString::number(v);
      const int w = fontMetrics().horizontalAdvance(t);
      // The rectangle is twice the text's width and centred on x, so the number stands over its
      // tick.
      p.drawText(QRect(x - w, 0, 2 * w, top), Qt::AlignCenter, t);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    Shifted(e, [this](QMouseEvent* m) { QSlider::mousePressEvent(m); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Shifted(e, [this](QMouseEvent* m) { QSlider::mouseMoveEvent(m); });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Shifted(e, [this](QMouseEvent* m) { QSlider::mouseReleaseEvent(m); });
  }

private:
  // Cutting the top off moves the centre of the drawn slider by half of what is cut. In a widget
  // 45 high with numbers 16 high it goes from 22.5 to 30.5, so the mouse is moved up by 8. The
  // handler works on a moved copy, and its accepted flag is carried back to the real event.
  template <class F>
  void Shifted(QMouseEvent* e, F handler) {
    const QPointF d(0, NumbersHeight() / 2.0);
    QMouseEvent moved(e->type(), e->position() - d, e->scenePosition() - d, e->globalPosition(), e->button(),
                      e->buttons(), e->modifiers());
    handler(&moved);
    e->setAccepted(moved.isAccepted());
  }
};

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetBounds(0, 0, 150, 45);
}

void TTrackBar::SetMin(int v) {
  min_ = v;
  if (max_ < min_) max_ = min_;
  // The widget gets the new range before SetPosition writes a value into it. SetPosition then
  // calls OnChange only if the new limit moved the position.
  if (widget_) SyncWidget();
  SetPosition(position_);
}

void TTrackBar::SetMax(int v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  if (widget_) SyncWidget();
  SetPosition(position_);
}

// Program, keyboard and mouse changes meet here. An unchanged position ends the call, so OnChange
// fires once per real move; when the change came from the slider, setValue repeats what it already
// holds.
void TTrackBar::SetPosition(int v) {
  if (!SetChanged(position_, std::clamp(v, min_, max_))) return;
  if (widget_) {
    Pushing p(pushing_);
    static_cast<QSlider*>(widget_)->setValue(position_);
  }
  if (OnChange) OnChange(this);
}

void TTrackBar::SetFrequency(int v) {
  // At least 1, since it serves as tick interval, single step and arrow key step.
  frequency_ = std::max(1, v);
  if (widget_) SyncWidget();
}

void TTrackBar::SetShowNumbers(bool v) {
  showNumbers_ = v;
  if (widget_) SyncWidget();
}

QWidget* TTrackBar::CreateWidget(QWidget* parentWidget) {
  auto* w = new TrackBarSlider(this, parentWidget);
  w->setTickPosition(QSlider::TicksBelow);
  w->setPageStep(1);
  QObject::connect(w, &QSlider::valueChanged, w, [this](int v) {
    if (pushing_) return;
    Application->Guard(this, [&] { SetPosition(v); });
  });
  return w;
}

void TTrackBar::SyncWidget() {
  TWinControl::SyncWidget();
  // Changing the range can make Qt clamp the slider's value and emit valueChanged, which must not
  // come back as a user's move.
  Pushing p(pushing_);
  auto* w = static_cast<TrackBarSlider*>(widget_);
  w->numbers = showNumbers_;
  w->setRange(min_, max_);
  w->setTickInterval(frequency_);
  w->setSingleStep(frequency_);
  w->setValue(position_);
  // numbers is a plain field, so changing it does not repaint the slider by itself.
  w->update();
}

void TTrackBar::KeyDown(WORD& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  // On 0..10 with frequency 1 a page is 2, so Page Down goes from 4 to 6. On 0..3 the division
  // gives 0 and the frequency is used instead. SetPosition stops moves that would pass an end.
  const int page = std::max(frequency_, (max_ - min_) / 5);
  switch (Key) {
    case VK_LEFT: SetPosition(position_ - frequency_); break;
    case VK_RIGHT: SetPosition(position_ + frequency_); break;
    case VK_PRIOR: SetPosition(position_ - page); break;
    case VK_NEXT: SetPosition(position_ + page); break;
    case VK_HOME: SetPosition(min_); break;
    case VK_END: SetPosition(max_); break;
    default: return;
  }
  // Zero marks the key as used. If the inherited KeyDown has already zeroed it, the switch takes
  // the default branch and the position stays.
  Key = 0;
}

// These are the six keys that KeyDown acts on; the two lists have to change together.
bool TTrackBar::WantsSpecialKey(WORD Key, TShiftState) const {
  return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_PRIOR || Key == VK_NEXT || Key == VK_HOME || Key == VK_END;
}
