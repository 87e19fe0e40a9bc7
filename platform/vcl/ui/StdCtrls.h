/*
 * Declares the standard controls as classes that keep their property values in plain fields. The
 * windowed ones build a Qt widget in CreateWidget and override SyncWidget for their own state,
 * while the label is a graphic control that paints itself. TLabel, TEdit, TMemo and the like add
 * only a constructor to their TCustom base. Edit, memo, check, combo and list controls carry a
 * pushing_ flag for the time they change their widget themselves. Memo, combo box and list box own
 * their strings and hand out a bare pointer to them.
 */
#pragma once
// The standard controls: label, edit, memo, button, check box, radio button,
// group box, combo box and list box.
#include "vcl/ui/Controls.h"

#include <memory>
#include <string>
#include <vector>

// A graphic control has no widget of its own, so this class declares neither CreateWidget nor
// SyncWidget. News of the text and the font arrives through TextChanged and FontChanged, and the
// look comes from Paint.
class TCustomLabel : public TGraphicControl {
public:
  explicit TCustomLabel(TComponent* AOwner);
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TTextLayout GetLayout() const { return layout_; }
  void SetLayout(TTextLayout v);
  // The label takes the size of its text (default on).
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  bool GetWordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  // "&x" underlines x (default on).
  bool GetShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  // The control that gets the focus for the label's accelerator.
  TWinControl* GetFocusControl() const { return focusControl_; }
  // Stores a bare pointer and takes no ownership. The control has to stay alive as long as the
  // label may use it; null leaves the label without a target.
  void SetFocusControl(TWinControl* v) { focusControl_ = v; }
  void AdjustBounds();
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

protected:
  void Paint() override;
  void TextChanged() override;
  void FontChanged() override;

private:
  UINT TextFlags() const;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
public:
  explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The text itself has no field here: SetText is overridden, but GetText is left to the base class.
class TCustomEdit : public TWinControl {
public:
  explicit TCustomEdit(TComponent* AOwner);
  void SetText(const std::string& v) override;
  int GetMaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  char32_t GetPasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char32_t v);
  TEditCharCase GetCharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase v);
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  // Where the text stands in the box (left by default).
  TAlignment GetAlignment() const { return editAlignment_; }
  void SetAlignment(TAlignment v);
  bool GetAutoSelect() const { return autoSelect_; }
  // Only the flag changes, so a selection that exists now stays; DoEnter is where the setting
  // counts.
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  bool GetModified() const { return modified_; }
  // Sets the flag and nothing more: OnChange does not fire, and the text is left alone.
  void SetModified(bool v) { modified_ = v; }
  // Caret and selection, in characters.
  int GetSelStart() const;
  void SetSelStart(int v);
  int GetSelLength() const;
  void SetSelLength(int v);
  std::string GetSelText() const;
  void SetSelText(const std::string& v);
  void SelectAll();
  // Goes through the virtual SetText, so clearing follows the same path as setting an empty text,
  // overrides in derived classes included.
  void Clear() { SetText(""); }
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;

  TNotifyEvent OnChange;

protected:
  virtual void Change();
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void TextChanged() override;
  // With AutoSelect the whole text is selected when the focus arrives.
  void DoEnter() override;

private:
  // Works on a const reference and returns a new string, so the caller's text is not altered.
  std::string Cased(const std::string& s) const;
  int maxLength_ = 0;
  bool readOnly_ = false;
  // One whole Unicode code point, not a byte of the UTF-8 text; 0 is the starting value.
  char32_t passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  TBorderStyle borderStyle_ = bsSingle;
  TAlignment editAlignment_ = taLeftJustify;
  bool autoSelect_ = true;
  bool modified_ = false;
  // Meant for a Pushing guard: while it is true, a change reported by the widget is the control's
  // own doing and not the user's. The guard puts the old value back, so nested pushes are fine.
  bool pushing_ = false;
  int selStart_ = 0;
  int selLength_ = 0;
};

class TEdit : public TCustomEdit {
public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Multi-line text. Text joins the lines with CR LF; SelStart counts a line
// break as two characters, as the VCL's memo does.
class TCustomMemo : public TWinControl {
public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;
  TStrings* GetLines() const { return lines_.get(); }
  // Assigns into the memo's own list and does not take over v. The list object stays the same, so
  // a pointer got earlier from GetLines remains valid.
  void SetLines(const TStrings* v) { lines_->Assign(v); }
  std::string GetText() const override;
  void SetText(const std::string& v) override;
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool GetWordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool GetWantReturns() const { return wantReturns_; }
  // Only the flag is stored; the widget is not touched here.
  void SetWantReturns(bool v) { wantReturns_ = v; }
  bool GetWantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v);
  TScrollStyle GetScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  int GetMaxLength() const { return maxLength_; }
  // Only the limit is stored. A text that is already longer is not cut by this call.
  void SetMaxLength(int v) { maxLength_ = v; }
  // With the lines "ab" and "c", the second line starts at 4: two letters, then CR and LF.
  int GetSelStart() const;
  void SetSelStart(int v);
  int GetSelLength() const;
  void SetSelLength(int v);
  std::string GetSelText() const;
  void SelectAll();
  void Clear() { SetText(""); }
  bool GetModified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;

  TNotifyEvent OnChange;

protected:
  virtual void Change();
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void KeyPress(char32_t& Key) override;

private:
  void LinesChanged();
  void PushText();
  // Owned by the memo. GetLines hands out the bare pointer, which is good only as long as the memo
  // lives, and callers must not delete it.
  std::unique_ptr<TStringList> lines_;
  bool readOnly_ = false;
  // On by default, unlike the label's flag of the same name.
  bool wordWrap_ = true;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  TScrollStyle scrollBars_ = ssNone;
  int maxLength_ = 0;
  bool modified_ = false;
  bool pushing_ = false;
  int selStart_ = 0;
  int selLength_ = 0;
};

class TMemo : public TCustomMemo {
public:
  explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};

// Common base of the push button, the check box and the radio button. What they share here is the
// answer of ClicksFromMouse.
class TButtonControl : public TWinControl {
public:
  explicit TButtonControl(TComponent* AOwner);

protected:
  // Derived buttons inherit this false, so a click must not be expected from the base class's
  // mouse handling.
  bool ClicksFromMouse() const override { return false; }
};

class TButton : public TButtonControl {
public:
  explicit TButton(TComponent* AOwner);
  // Sets the parent form's ModalResult (when the button has one), then OnClick.
  void Click() override;
  // 0, the VCL's mrNone, is the starting value and means that the button has no result to pass on.
  int GetModalResult() const { return modalResult_; }
  void SetModalResult(int v) { modalResult_ = v; }
  // Enter presses the default button, Esc the cancel button.
  bool GetDefault() const { return default_; }
  void SetDefault(bool v);
  bool GetCancel() const { return cancel_; }
  // Changes this button alone; the flag of another cancel button on the same form is not cleared.
  void SetCancel(bool v) { cancel_ = v; }
  bool DialogChar(WORD Key, TShiftState Shift) override;
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void TextChanged() override;
  // The width of the glyph beside the caption, with its gap.
  virtual int GlyphSpace() const { return 0; }

private:
  int modalResult_ = 0;
  bool default_ = false;
  bool cancel_ = false;
};

// cbGrayed is a third state of its own and not a kind of checked.
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box or a radio button: a box beside its caption.
class TCheckControl : public TButtonControl {
public:
  using TButtonControl::TButtonControl;
  // taRightJustify (default): the box left of the caption.
  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);

protected:
  // The caption and the side of the box.
  void SyncWidget() override;
  void TextChanged() override;

  // Set while the control itself changes its widget.
  bool pushing_ = false;

private:
  TAlignment alignment_ = taRightJustify;
};

class TCustomCheckBox : public TCheckControl {
public:
  explicit TCustomCheckBox(TComponent* AOwner);
  // A grayed box answers false here, just as an unchecked one does; use GetState to tell the two
  // apart.
  bool GetChecked() const { return state_ == cbChecked; }
  // Can reach only two of the three states. False turns a grayed box into an unchecked one, and
  // since it goes through SetState, a change made this way fires OnClick too.
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return state_; }
  // A change of state fires OnClick, whoever made it.
  void SetState(TCheckBoxState v);
  bool GetAllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v);
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  TCheckBoxState state_ = cbUnchecked;
  // Kept apart from state_: the flag and the current state are two fields, and SetState takes any
  // of the three values as its argument.
  bool allowGrayed_ = false;
};

class TCheckBox : public TCustomCheckBox {
public:
  explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
};

// Checking a radio button unchecks the others of its parent and fires OnClick.
class TRadioButton : public TCheckControl {
public:
  explicit TRadioButton(TComponent* AOwner);
  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  bool checked_ = false;
};

// Holds no fields of its own; the caption comes from the base classes, and TextChanged tells the
// box when it changes.
class TCustomGroupBox : public TCustomControl {
public:
  explicit TCustomGroupBox(TComponent* AOwner);
  void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const override;

protected:
  // Works on the caller's rectangle in place, so whatever the base class or a derived class did to
  // it before is kept as the starting point.
  void AdjustClientRect(TRect& Rect) override;
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void TextChanged() override;
  // The answer matters to TVclWidget::paintEvent: true means the control has painted and Qt's own
  // painting is skipped, false lets the widget class paint as usual.
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;
};

class TGroupBox : public TCustomGroupBox {
public:
  explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
// How an owner-drawn item of a list or combo box is to be painted.
enum TOwnerDrawStateItem { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

// The chosen item and the text are two separate pieces of state, since an editable combo box may
// hold a text that is not in its list.
class TCustomComboBox : public TWinControl {
public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;
  TStrings* GetItems() const { return items_.get(); }
  void SetItems(const TStrings* v) { items_->Assign(v); }
  int GetItemIndex() const { return itemIndex_; }
  // Selects an item without firing events (as the VCL does).
  void SetItemIndex(int v);
  std::string GetText() const override;
  void SetText(const std::string& v) override;
  TComboBoxStyle GetStyle() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  int GetDropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int v);
  bool GetSorted() const { return items_->GetSorted(); }
  // The list keeps the sorted flag and the combo box has no copy, so the two cannot disagree.
  void SetSorted(bool v) { items_->SetSorted(v); }
  int GetMaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool GetDroppedDown() const;
  void SetDroppedDown(bool v);
  void Clear();
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;

  // The widget's entries (a list opens or closes; the user picked or typed).
  void WidgetDropDown();
  void WidgetCloseUp();

protected:
  virtual void Change();
  virtual void Select();
  virtual void DropDown();
  virtual void CloseUp();
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  void PushItems();
  std::unique_ptr<TStringList> items_;
  // -1 stands for no chosen item; valid items count from 0.
  int itemIndex_ = -1;
  std::string text_;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  // Has the same role as in the edit: true while the control fills or changes its widget, so that
  // the echo is not reported as the user's choice.
  bool pushing_ = false;
  bool dropped_ = false;
};

class TComboBox : public TCustomComboBox {
public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};

// The selection lives in two fields: itemIndex_ for the current item and selected_ with a flag for
// single items, which multiple selection needs.
class TCustomListBox : public TWinControl {
public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;
  TStrings* GetItems() const { return items_.get(); }
  // Fills the list box's own list from v; v stays with the caller.
  void SetItems(const TStrings* v) { items_->Assign(v); }
  int GetItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  bool GetMultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool GetSelected(int index) const;
  void SetSelected(int index, bool v);
  int GetSelCount() const;
  bool GetSorted() const { return items_->GetSorted(); }
  void SetSorted(bool v) { items_->SetSorted(v); }
  int GetTopIndex() const;
  void SetTopIndex(int v);
  int GetItemHeight() const;
  void Clear() { items_->Clear(); }
  bool WantsSpecialKey(WORD Key, TShiftState Shift) const override;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  void PushItems();
  void PushSelection();
  std::unique_ptr<TStringList> items_;
  // Positions match those of items_, so a change in the number or order of the strings concerns
  // this vector as well.
  std::vector<bool> selected_;
  int itemIndex_ = -1;
  bool multiSelect_ = false;
  bool pushing_ = false;
};

class TListBox : public TCustomListBox {
public:
  explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};
