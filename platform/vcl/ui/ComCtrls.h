#pragma once
// The common controls: page control with tab sheets, status bar, progress bar,
// date picker, track bar.
#include "vcl/core/DateUtils.h"
#include "vcl/core/OwnedItems.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Controls.h"

#include <functional>
#include <memory>
#include <vector>

class TCustomImageList;
class TPageControl;

using TTabChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// A page of a page control; it fills the page control's display area and
// only the active page is visible.
class TTabSheet : public TWinControl {
public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  TPageControl* GetPageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* v);
  int GetPageIndex() const;
  void SetPageIndex(int v);
  // The index among the visible tabs; -1 when the tab is hidden.
  int GetTabIndex() const;
  bool GetTabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int GetImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

protected:
  void TextChanged() override;
  void VisibleChanged() override;

private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
  int imageIndex_ = -1;
};

class TCustomTabControl : public TCustomControl {
public:
  explicit TCustomTabControl(TComponent* AOwner);
  TCustomImageList* GetImages() const { return images_; }
  void SetImages(TCustomImageList* v);
  // The height of the row of tabs.
  int GetTabHeight() const;
  // The area the pages fill, in client coordinates.
  TRect GetDisplayRect() const;
  // The rectangle of the tab of visible index i (empty before the widget exists).
  TRect TabRect(int index) const;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

protected:
  virtual bool CanChange();
  virtual void Change();
  void AdjustClientRect(TRect& Rect) override;
  void Paint() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void TabStopChanged() override;
  void Resize() override;
  // The tab of visible index i was chosen by the user.
  virtual void TabClicked(int index) = 0;
  void SetTabs(const std::vector<std::string>& captions, int current);
  QWidget* TabBar() const { return tabBar_; }

private:
  friend class TPageControl;
  QWidget* tabBar_ = nullptr;
  TCustomImageList* images_ = nullptr;
  std::vector<std::string> captions_;
  int current_ = -1;
  bool pushing_ = false;
};

class TPageControl : public TCustomTabControl {
public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* GetPages(int index) const { return pages_.at(index); }
  TTabSheet* GetActivePage() const { return activePage_; }
  // Shows the page; the focus leaves the page that goes. No OnChange (as in the VCL).
  void SetActivePage(TTabSheet* v);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int v);
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
  // As a person does: asks OnChanging, moves, fires OnChange.
  void SelectNextPage(bool GoForward, bool CheckTabVisible = true);

protected:
  void TabClicked(int index) override;

private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void UpdateTabs();
  void ChangeActivePage(TTabSheet* page);
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusBar;

class TStatusPanel : public TCollectionItem {
public:
  explicit TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}
  std::string GetText() const { return text_; }
  void SetText(const std::string& v) { if (SetChanged(text_, v)) Changed(false); }
  int GetWidth() const { return width_; }
  void SetWidth(int v);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TStatusPanelBevel GetBevel() const { return bevel_; }
  void SetBevel(TStatusPanelBevel v);
  TStatusPanelStyle GetStyle() const { return style_; }
  void SetStyle(TStatusPanelStyle v);
  void Assign(const TPersistent* source) override;

private:
  std::string text_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
  TStatusPanelBevel bevel_ = pbLowered;
  TStatusPanelStyle style_ = psText;
};

class TStatusPanels : public TOwnedItems<TStatusPanel, TStatusBar> {
public:
  using TOwnedItems::TOwnedItems;
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
  TStatusPanel* GetItem(int index) const { return static_cast<TStatusPanel*>(TCollection::GetItem(index)); }
  TStatusPanel* operator[](int index) const { return GetItem(index); }

protected:
  void Update(TCollectionItem* item) override;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

// Panels of text along the bottom of a window; the last one reaches the right edge.
class TStatusBar : public TCustomControl {
public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;
  TStatusPanels* GetPanels() const { return panels_.get(); }
  bool GetSimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool v);
  std::string GetSimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& v);
  bool GetSizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool v);
  // The rectangle of a panel, bevel included.
  TRect PanelRect(int index) const;

  TDrawPanelEvent OnDrawPanel;

protected:
  void Paint() override;
  virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);

private:
  std::unique_ptr<TStatusPanels> panels_;
  bool simplePanel_ = false;
  std::string simpleText_;
  bool sizeGrip_ = true;
};

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
public:
  explicit TProgressBar(TComponent* AOwner);
  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  // Kept within Min..Max.
  int GetPosition() const { return position_; }
  void SetPosition(int v);
  int GetStep() const { return step_; }
  void SetStep(int v) { step_ = v; }
  void StepIt();
  void StepBy(int delta);
  bool GetSmooth() const { return smooth_; }
  void SetSmooth(bool v) { smooth_ = v; }
  TProgressBarOrientation GetOrientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation v);

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int step_ = 10;
  bool smooth_ = false;
  TProgressBarOrientation orientation_ = pbHorizontal;
};

// A date picker: the date as a short date with a drop-down calendar.
class TDateTimePicker : public TWinControl {
public:
  explicit TDateTimePicker(TComponent* AOwner);
  // The date without the time of day. A picker whose date neither the
  // program nor the user has set shows today and follows the day: read after
  // midnight it answers (and shows) the new day. Read off the GUI thread it
  // answers the day and leaves the widget alone.
  TDateTime GetDate() const;
  // Kept within MinDate .. MaxDate (0: no limit); the picker then keeps it.
  void SetDate(TDateTime v);
  // Today, followed as above until the program or the user sets a date.
  void SetDateToday();
  bool GetFollowsToday() const { return followsToday_; }
  TDateTime GetMinDate() const { return minDate_; }
  void SetMinDate(TDateTime v);
  TDateTime GetMaxDate() const { return maxDate_; }
  void SetMaxDate(TDateTime v);

  // Every change of the date, typed part by part or chosen.
  TNotifyEvent OnChange;
  // The calendar closed on a chosen date.
  TNotifyEvent OnCloseUp;

  // The layer's own entry: a day chosen in the calendar, which then closes.
  void ChooseInCalendar(TDateTime v);

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  TDateTime Ogranicz(TDateTime v) const;
  // Puts v (limited) in place; false when it was there already.
  bool Put(TDateTime v);
  mutable TDateTime date_ = 0;
  TDateTime minDate_ = 0;
  TDateTime maxDate_ = 0;
  mutable bool pushing_ = false;
  bool followsToday_ = true;
};

// A horizontal track bar over Qt's slider: a position within Min..Max moved by
// the mouse or the arrow keys, a tick every Frequency steps below the groove
// and, with ShowNumbers, the tick values written above it.
class TTrackBar : public TWinControl {
public:
  explicit TTrackBar(TComponent* AOwner);
  int GetMin() const { return min_; }
  void SetMin(int v);
  int GetMax() const { return max_; }
  void SetMax(int v);
  // Kept within Min..Max; a change calls OnChange.
  int GetPosition() const { return position_; }
  void SetPosition(int v);
  int GetFrequency() const { return frequency_; }
  void SetFrequency(int v);
  bool GetShowNumbers() const { return showNumbers_; }
  void SetShowNumbers(bool v);

  TNotifyEvent OnChange;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  // Left and Right move by Frequency, Page Up and Page Down by a fifth,
  // Home and End to the ends.
  void KeyDown(WORD& Key, TShiftState Shift) override;
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;

private:
  int min_ = 0;
  int max_ = 10;
  int position_ = 0;
  int frequency_ = 1;
  bool showNumbers_ = false;
  bool pushing_ = false;
};
