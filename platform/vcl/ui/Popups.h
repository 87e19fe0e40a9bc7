#pragma once
// Popup windows that drop down under a control which keeps the keyboard
// focus (a cell editor, say): a list and a month calendar. A popup is a
// frameless top-level window that never takes the focus; the control that
// keeps it forwards keys to it, and it closes when the focus leaves that
// control. The month calendar also serves as an ordinary control.
#include "vcl/core/DateUtils.h"
#include "vcl/ui/StdCtrls.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// The popup side shared by the list and the calendar.
class TPopupWindow {
public:
  explicit TPopupWindow(TWinControl* control) : control_(control) {}
  virtual ~TPopupWindow() = default;
  // Shows the control as a popup with its top-left corner at a screen point,
  // at its current size. FocusKeeper keeps the focus while it is open.
  void Popup(TWinControl* FocusKeeper, int ScreenX, int ScreenY);
  // Hides the popup (nothing when it is closed).
  void ClosePopup();
  bool GetPoppedUp() const { return poppedUp_; }
  TWinControl* GetFocusKeeper() const { return keeper_; }
  // A key typed in the focus keeper, handled as if typed in the popup (its
  // key events, then its own key handling); Text is what the key types.
  void ForwardKey(WORD Key, TShiftState Shift, const std::string& Text = "");

  // After the popup closed because the focus left its keeper.
  TNotifyEvent OnPopupClosed;

protected:
  // Turns a freshly made widget into a popup window.
  void MakePopupWidget(QWidget* w);
  // The focus went to a widget outside the keeper: closes the popup.
  virtual void FocusLeft();

private:
  TWinControl* control_;
  TWinControl* keeper_ = nullptr;
  bool poppedUp_ = false;
};

// A list that drops down: the current item shows as selected in the focused
// look while the focus stays with its keeper.
class TPopupListBox : public TCustomListBox, public TPopupWindow {
public:
  explicit TPopupListBox(TComponent* AOwner);
  // The index of the item at a client point; -1 (or, when Existing is false,
  // the item count) below the last item.
  int ItemAtPos(const TPoint& Pos, bool Existing) const;
  // The client height that shows Rows items.
  int HeightForRows(int Rows) const;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void PushGeometry() override;
};

enum TCalDayOfWeek { dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday, dowLocaleDefault };

// What a point of a month calendar shows.
enum TCalHitTest {
  chtNowhere,
  chtTitle,
  chtTitleBtnPrev,
  chtTitleBtnNext,
  chtDayOfWeek,
  chtWeekNumber,
  // A day of the month shown.
  chtDate,
  // A greyed day of the month before or after it.
  chtDatePrev,
  chtDateNext,
  chtTodayLink
};

struct TMonthCalColors {
  TColor BackColor = clWindow;
  TColor TextColor = clWindowText;
  TColor TitleBackColor = clActiveCaption;
  TColor TitleTextColor = clCaptionText;
  TColor MonthBackColor = clWindow;
  TColor TrailingTextColor = clGrayText;
};

class ECommonCalendarError : public Exception {
public:
  using Exception::Exception;
};

// Bit d-1 set: day d of the month is shown bold.
using TGetMonthBoldInfoEvent = std::function<void(TObject* Sender, int Year, int Month, uint32_t& MonthBoldInfo)>;

// One month of days in weeks, with the month and year over it and arrows to
// the neighbouring months; greyed days of those months fill the six weeks.
// The days to show bold are asked for the month shown and its two
// neighbours whenever the month shown changes.
class TCommonCalendar : public TCustomControl, public TPopupWindow {
public:
  explicit TCommonCalendar(TComponent* AOwner);

  TDateTime GetDate() const { return date_; }
  // The date (its day) becomes the selection and its month is shown; outside
  // the limits CheckValidDate raises.
  void SetDate(TDateTime v);
  TDateTime GetEndDate() const { return endDate_; }
  void SetEndDate(TDateTime v);
  // 0: no limit. A minimum after the maximum (or the reverse) raises; the
  // selection moves inside the new limit.
  TDateTime GetMinDate() const { return minDate_; }
  void SetMinDate(TDateTime v);
  TDateTime GetMaxDate() const { return maxDate_; }
  void SetMaxDate(TDateTime v);
  TCalDayOfWeek GetFirstDayOfWeek() const { return firstDayOfWeek_; }
  void SetFirstDayOfWeek(TCalDayOfWeek v);
  // The line with today's date under the days.
  bool GetShowToday() const { return showToday_; }
  void SetShowToday(bool v);
  // Today's day is circled.
  bool GetShowTodayCircle() const { return showTodayCircle_; }
  void SetShowTodayCircle(bool v);
  // A column of week numbers before the days.
  bool GetWeekNumbers() const { return weekNumbers_; }
  void SetWeekNumbers(bool v);
  bool GetMultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  int GetMaxSelectRange() const { return maxSelectRange_; }
  void SetMaxSelectRange(int v);
  const TMonthCalColors& GetCalColors() const { return colors_; }
  void SetCalColors(const TMonthCalColors& v);
  // The control takes its natural size (GetMinReqRect).
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  // A day of the month shown under the mouse becomes the selection.
  bool GetHoverSelect() const { return hoverSelect_; }
  void SetHoverSelect(bool v) { hoverSelect_ = v; }

  // The month shown.
  int GetShownYear() const { return shownYear_; }
  int GetShownMonth() const { return shownMonth_; }
  // Shows another month; the selection stays.
  void ShowMonth(int Year, int Month);
  // The size that shows everything at the current font.
  TRect GetMinReqRect() const;
  // What lies at a client point; Date is the day there for the date kinds.
  TCalHitTest HitTest(int X, int Y, TDateTime& Date) const;
  // The bold days last asked for that month (0 when it was not asked for).
  uint32_t BoldDaysOf(int Year, int Month) const;
  // Asks the bold days of the month shown and its neighbours again.
  void RefreshBoldDays();

  TGetMonthBoldInfoEvent OnGetMonthBoldInfo;

protected:
  // Raises ECommonCalendarError for a date outside the limits.
  virtual void CheckValidDate(TDateTime Value);
  // The day-state request for one month; the default asks OnGetMonthBoldInfo.
  virtual void GetMonthBoldInfo(int Year, int Month, uint32_t& MonthBoldInfo);
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;
  void FontChanged() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void PushGeometry() override;
  // The user picked a day (mouse or keys): it is selected and OnClick fires.
  void UserSelect(TDateTime d);

private:
  struct Layout {
    int margin, cellW, cellH, titleH, headH, weekW, todayH, width, height;
  };
  Layout ComputeLayout() const;
  TDateTime FirstShownDay() const;
  int FirstDayIndex() const;
  TDateTime Clamp(TDateTime d) const;
  void Resized();

  TDateTime date_;
  TDateTime endDate_;
  TDateTime minDate_ = 0;
  TDateTime maxDate_ = 0;
  TCalDayOfWeek firstDayOfWeek_ = dowLocaleDefault;
  bool showToday_ = true;
  bool showTodayCircle_ = true;
  bool weekNumbers_ = false;
  bool multiSelect_ = false;
  int maxSelectRange_ = 31;
  bool autoSize_ = false;
  bool hoverSelect_ = false;
  TMonthCalColors colors_;
  int shownYear_ = 0;
  int shownMonth_ = 0;
  std::map<int, uint32_t> bold_;
};

class TMonthCalendar : public TCommonCalendar {
public:
  explicit TMonthCalendar(TComponent* AOwner) : TCommonCalendar(AOwner) {}
};
