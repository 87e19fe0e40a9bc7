#pragma once
// TTRVComboBox: the pick-from-a-list box of the windows. A drop-down list
// without free text whose items it paints itself (chosen items grayed through
// an event); Left and Right close and open the list; OnCloseUp comes from a
// message the control posts to itself, so it fires after the closing and the
// change of selection have been handled. With ShowLongTextAsHint the open
// list is widened to its longest item and a selected text that does not fit
// is shown as the control's hint.
#include "vcl/ui/StdCtrls.h"

#include <functional>
#include <memory>

class QObject;
class QPainter;
class TTRVComboBox;

// The combo box's own close-up message, posted to itself.
constexpr UINT WM_USER_TRVCOMBOCLOSEUP = WM_USER + 499;

using TTRVIsItemGrayedEvent = std::function<void(TTRVComboBox* Sender, int Index, bool& Grayed)>;

class TTRVComboBox : public TCustomComboBox {
public:
  explicit TTRVComboBox(TComponent* AOwner);
  ~TTRVComboBox() override;

  // The selected item's text; "" without a selection.
  AnsiString GetTRVText() const;
  // Selects the first item equal to Value; failing that, the first whose
  // trimmed upper-case form equals Value's; else the selection stays.
  void SetTRVText(const AnsiString& Value);
  // Widen the control for the open list and restore its width (only with ShowLongTextAsHint).
  void TRVAdjustDropDown();
  void TRVAdjustCloseUp();
  // Runs the control's key handling; true when it consumed the key.
  bool ProcessKeyDown(WORD& Key, TShiftState Shift);

  bool GetShowLongTextAsHint() const { return showLongTextAsHint_; }
  void SetShowLongTextAsHint(bool v) { showLongTextAsHint_ = v; }
  // The fixed height of one item of the list.
  int GetItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v);
  // True while the selected text is shown as the hint.
  bool GetLongTextHintActive() const { return longTextHintActive_; }
  // The canvas items are painted on.
  TCanvas* GetCanvas() const { return canvas_.get(); }
  // The size the list was opened with at the last widening (width, height).
  TSize GetDropDownExtent() const { return dropDownExtent_; }

  TTRVIsItemGrayedEvent OnIsItemGrayed;
  // Fired after the list has closed (from the posted message).
  TNotifyEvent OnCloseUp;

  void Dispatch(TMessage& Message) override;
  // The closed box: its frame and button, and the selected item through DrawItem.
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;

protected:
  // Paints one item on the Canvas with its brush and font as they stand.
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DropDown() override;
  void CloseUp() override;
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  friend class TRVComboItemDelegate;
  friend class TRVComboEventFilter;
  // Paints item Index into r of a widget's painter (the list's delegate).
  void PaintListItem(QPainter& painter, const TRect& r, int Index, bool Selected);
  // The point lies over the text, not over the drop button.
  bool InTextArea(int X, int Y) const;
  void EndLongTextHint();

  std::unique_ptr<TCanvas> canvas_;
  int savedHintHidePause_ = 2500;
  bool savedShowHint_ = false;
  AnsiString savedHint_;
  bool showLongTextAsHint_ = false;
  bool longTextHintActive_ = false;
  int widthBeforeDropDown_ = 0;
  int itemHeight_ = 16;
  TSize dropDownExtent_;
  QObject* eventFilter_ = nullptr;
};
