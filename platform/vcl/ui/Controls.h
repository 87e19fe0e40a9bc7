#pragma once
// The control hierarchy over QWidget: TControl, TWinControl, TCustomControl
// and TGraphicControl, with bounds and alignment, focus and tab order, keys,
// mouse, painting and message dispatch.
//
// Our object owns its state; the widget mirrors it. Setters store the value
// and push it to the widget when the widget exists; the widget is created on
// demand (HandleNeeded, a shown form, a parent that has one) and replays
// everything then, so controls built in code behave alike with or without it.
#include "vcl/core/Classes.h"
#include "vcl/core/Props.h"
#include "vcl/ui/Graphics.h"
#include "vcl/ui/Messages.h"
#include "vcl/ui/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QObject;
class QPainter;
class QPaintEvent;
class QWidget;

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
// Borders of forms and of bordered controls (edits, list boxes: bsNone or bsSingle).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;
enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoStdEvents,
  csReplicatable
};
using TControlStyle = TSet<TControlStyleItem>;

using TCursor = int;
enum : TCursor {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22
};

using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
// Key is the typed character (a code point); 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
// Dragging within the program: the pointer entered, left or moved over a control.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
// Target is the control dropped on, or null for a cancelled drag.
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;

// Limits of a control's size; 0 is no limit. Bounds set on the control are
// kept inside them, and a window's frame does not let the person size it
// beyond them.
class TSizeConstraints {
public:
  int GetMinWidth() const { return minWidth_; }
  void SetMinWidth(int v) { Set(minWidth_, v); }
  int GetMinHeight() const { return minHeight_; }
  void SetMinHeight(int v) { Set(minHeight_, v); }
  int GetMaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int v) { Set(maxWidth_, v); }
  int GetMaxHeight() const { return maxHeight_; }
  void SetMaxHeight(int v) { Set(maxHeight_, v); }
  // The width and height kept inside the limits.
  void Constrain(int& Width, int& Height) const;
  TNotifyEvent OnChange;

private:
  void Set(int& field, int v);
  int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 0, maxHeight_ = 0;
};

class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

// A text that a control shows in room of its own (a caption, a button's
// text, a column title), for the check that every text fits: the width its
// font needs and the width the control gives it (heights for a text that
// wraps). A text that scrolls with its control (a column title) is not cut
// by a parent that shows only part of the control.
struct TCaptionBox {
  std::string Text;
  int Needed = 0;
  int Available = 0;
  bool Heights = false;
  bool Scrolls = false;
};

class TControl : public TComponent {
public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* GetParent() const { return parent_; }
  virtual void SetParent(TWinControl* AParent);

  int GetLeft() const { return left_; }
  int GetTop() const { return top_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect GetBoundsRect() const { return Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  int GetClientWidth() const { return GetClientRect().Width(); }
  int GetClientHeight() const { return GetClientRect().Height(); }
  void SetClientWidth(int v);
  void SetClientHeight(int v);
  // (0, 0, client width, client height).
  virtual TRect GetClientRect() const;
  TPoint ClientToScreen(const TPoint& p) const;
  TPoint ScreenToClient(const TPoint& p) const;
  // A point of this control's client area in the client coordinates of an ancestor.
  TPoint ClientToParent(const TPoint& p, const TWinControl* AParent = nullptr) const;

  TAlign GetAlign() const { return align_; }
  void SetAlign(TAlign v);
  TAnchors GetAnchors() const { return anchors_; }
  void SetAnchors(TAnchors v);

  bool GetVisible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible with every parent up to a shown form.
  bool Showing() const;
  bool GetEnabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  // Caption and Text are one value, as in the VCL.
  virtual std::string GetText() const { return text_; }
  virtual void SetText(const std::string& v);
  std::string GetCaption() const { return GetText(); }
  void SetCaption(const std::string& v) { SetText(v); }

  TFont* GetFont() const { return font_.get(); }
  void SetFont(const TFont* f) { font_->Assign(f); }
  bool GetParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  TColor GetColor() const { return color_; }
  void SetColor(TColor v);
  bool GetParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  std::string GetHint() const { return hint_; }
  void SetHint(const std::string& v);
  bool GetShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor v);
  TPopupMenu* GetPopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* v);
  void Notification(TComponent* c, TOperation op) override;
  bool GetMouseCapture() const { return mouseCapture_; }
  void SetMouseCapture(bool v);
  // With AutoSize on, AdjustSize takes the size CanAutoSize answers.
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  void AdjustSize();
  TSizeConstraints* GetConstraints() const { return constraints_.get(); }

  // Dragging within the program (the VCL's manual drag). BeginDrag starts
  // dragging this control: at once, or, with Immediate false, once the
  // pointer has moved Threshold pixels (-1: the layer's default) with the
  // button held; a release before that stays an ordinary click. The layer
  // then follows the pointer: the control under it is asked through
  // DragOver, a release over a control that accepts drops there (DragDrop),
  // Esc or EndDrag(false) cancels; the source hears DoEndDrag at the end.
  void BeginDrag(bool Immediate, int Threshold = -1);
  // A drag of this control is prepared or running.
  bool Dragging() const;
  // Ends this control's drag: drops where the pointer was last accepted (Drop) or cancels.
  void EndDrag(bool Drop);
  // The layer's entries of a drag: may the source be dropped at (X, Y) of
  // this control (the default accepts when OnDragOver is set and lets it
  // decide), the drop, and the source's end of the drag.
  virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
  virtual void DragDrop(TObject* Source, int X, int Y);
  virtual void DoEndDrag(TObject* Target, int X, int Y);

  TControlStyle ControlStyle;

  virtual void Invalidate();
  // Paints what is invalid now.
  void Update();
  void Repaint();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();

  // Delivers a message to WndProc at once and answers its Result.
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
  // Every message arrives here; the default hands it to Dispatch.
  virtual void WndProc(TMessage& Message);
  // The control's message table: a derived class handles its numbers and
  // passes the others to the inherited Dispatch, which ends in DefaultHandler.
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  // The widget, created when needed.
  QWidget* GetHandle();
  // The widget or null.
  QWidget* Widget() const { return widget_; }
  bool HandleAllocated() const { return widget_ != nullptr; }
  void HandleNeeded();
  // The widget whose coordinates are this control's client coordinates.
  virtual QWidget* ClientWidget() const { return widget_; }
  // The control a widget belongs to: the widget's own, or its nearest ancestor's.
  static TControl* FromWidget(const QObject* widget);

  // Fires the click as the VCL does (OnClick); buttons add their own effect.
  virtual void Click();

  // The texts the control shows in room of its own; none by default.
  virtual void GetCaptionBoxes(std::vector<TCaptionBox>& Boxes) const { (void)Boxes; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TContextPopupEvent OnContextPopup;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TEndDragEvent OnEndDrag;

  // Event routing from the widgets (any widget of the control, e.g. a
  // scroll area's viewport): before the widget's own handling (true stops
  // it) and painting (false lets the widget paint itself). Exceptions stop here.
  bool HandleWidgetEvent(QWidget* w, QEvent* e);
  virtual bool PaintWidget(QWidget* w, QPaintEvent* e);

  // The message receiver and geometry helpers of the layer.
  QObject* MessageTarget() const;

protected:
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void Resize();
  // The size the control wants (both by reference); false keeps the current one.
  virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
  // True for controls whose clicks come from the mouse (press and release
  // over the control); native buttons report their own clicks.
  virtual bool ClicksFromMouse() const { return ControlStyle.Contains(csClickEvents); }

  // Widget life: CreateWidget makes the widget under the parent's;
  // SyncWidget replays the state onto it (a derived class adds its own and
  // calls the inherited one).
  virtual QWidget* CreateWidget(QWidget* parentWidget);
  virtual void CreateWnd();
  virtual void DestroyWnd();
  virtual void SyncWidget();
  // Hooks after a change of the stored state.
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void TextChanged();
  virtual void EnabledChanged();
  virtual void VisibleChanged();
  // Geometry to the widget.
  virtual void PushGeometry();
  void PushPalette();
  void PushToolTip();
  // Asks the parent to lay out its children again.
  void RequestAlign();
  // Bounds set by the layout, not by the program (kept anchors untouched).
  void SetAlignedBounds(int ALeft, int ATop, int AWidth, int AHeight);
  // Remembers where the control stands for its anchors.
  void UpdateAnchorRules();
  // Sets the widget's cursor from Cursor.
  void PushCursor();
  TPoint ClientPosOf(QWidget* w, QEvent* e) const;

  QWidget* widget_ = nullptr;

private:
  friend class TWinControl;
  friend class TCustomForm;
  void ParentFontChanged();
  void ParentColorChanged();
  bool DoWidgetEvent(QWidget* w, QEvent* e);
  class Receiver;

  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  TRect anchorRules_;
  TSize anchorParentSize_;
  bool anchorRulesSet_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::unique_ptr<TFont> font_;
  bool parentFont_ = true;
  bool syncingFont_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = true;
  std::string hint_;
  bool showHint_ = false;
  TCursor cursor_ = crDefault;
  TPopupMenu* popupMenu_ = nullptr;
  bool mouseCapture_ = false;
  bool autoSize_ = false;
  bool clickPending_ = false;
  std::unique_ptr<TSizeConstraints> constraints_;
  std::unique_ptr<Receiver> receiver_;
};

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int GetControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* GetControls(int index) const { return controls_.at(index); }
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  // The control is this one or lies inside it.
  bool ContainsControl(const TControl* AControl) const;
  TControl* FindChildControl(const std::string& ControlName) const;

  int GetTabOrder() const;
  void SetTabOrder(int v);
  bool GetTabStop() const { return tabStop_; }
  void SetTabStop(bool v) { if (SetChanged(tabStop_, v)) TabStopChanged(); }
  int GetBorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);

  // Visible and enabled up to the parent form.
  virtual bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  void SelectFirst();
  void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
  TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent) const;
  // Every windowed control inside, in tab order, nested ones after their parent.
  void GetTabOrderList(TList* List) const;
  std::vector<TWinControl*> TabOrderList() const;

  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();
  bool AlignDisabled() const { return alignDisabled_ > 0; }
  void Realign() { AlignControl(nullptr); }
  // Moves the children and the painted content by (DeltaX, DeltaY); the
  // uncovered strip is repainted.
  void ScrollBy(int DeltaX, int DeltaY);

  // The key path, as the VCL runs it: the form's preview first, then the
  // control's own event; true when the key was consumed (Key set to 0).
  bool DoKeyDown(WORD& Key, TShiftState Shift);
  bool DoKeyUp(WORD& Key, TShiftState Shift);
  bool DoKeyPress(char32_t& Key);
  // The character message: by default DoKeyPress; a control may take the
  // character before the key-press path sees it. True when consumed.
  virtual bool WMChar(char32_t& Key) { return DoKeyPress(Key); }
  // The control processes the key itself (Tab, arrows, Enter, Esc), so the
  // form must not use it to move the focus or press a default button.
  virtual bool WantsSpecialKey(WORD Key, TShiftState Shift) const;
  // The dialog keys offered to the children (buttons answer Enter and Esc).
  virtual bool DialogChar(WORD Key, TShiftState Shift);
  // The control the form takes as focused while this one has the keyboard
  // focus: itself, or the control it edits for (a grid's in-place editor).
  virtual TWinControl* FocusOwner() { return this; }

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

protected:
  friend class TCustomForm;
  friend class TControl;
  virtual void KeyDown(WORD& Key, TShiftState Shift);
  virtual void KeyUp(WORD& Key, TShiftState Shift);
  virtual void KeyPress(char32_t& Key);
  virtual void DoEnter();
  virtual void DoExit();
  // Lays out the aligned and anchored children in Rect (the client area);
  // AControl, when given, is the child whose change caused it.
  virtual void AlignControls(TControl* AControl, TRect& Rect);
  // The part of the client area the children are aligned in.
  virtual void AdjustClientRect(TRect& Rect);
  // The widget the children's widgets live in.
  virtual QWidget* ChildParentWidget() const { return widget_; }
  void AlignControl(TControl* AControl);
  // TabStop changed: a control whose focus policy follows it pushes it.
  virtual void TabStopChanged() {}
  void CreateWnd() override;
  void DestroyWnd() override;
  void SyncWidget() override;
  void FontChanged() override;
  void ColorChanged() override;
  void Resize() override;

private:
  void AnchorControl(TControl* c, const TRect& client);
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  int borderWidth_ = 0;
  int alignDisabled_ = 0;
  bool alignPending_ = false;
  bool aligning_ = false;
};

// A windowed control that paints itself on its Canvas in Paint().
class TCustomControl : public TWinControl {
public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* GetCanvas() const { return canvas_.get(); }
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;

protected:
  virtual void Paint();
  // Binds the canvas to the painter (font and brush from the control) and runs Paint.
  void PaintOn(QPainter& painter, const TRect& clip);
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void TabStopChanged() override;

private:
  std::unique_ptr<TCanvas> canvas_;
};

// A control without focus that paints itself on its Canvas in Paint().
class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* GetCanvas() const { return canvas_.get(); }
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;

protected:
  virtual void Paint();
  QWidget* CreateWidget(QWidget* parentWidget) override;

private:
  std::unique_ptr<TCanvas> canvas_;
};

// A canvas bound to a control: it measures at any time and draws while the control paints.
class TControlCanvas : public TCanvas {
public:
  TControl* GetControl() const { return control_; }
  void SetControl(TControl* c);

private:
  TControl* control_ = nullptr;
};

// The key and the shift state of a shortcut.
TShiftState ShiftStateOfModifiers(int qtModifiers);
// The virtual-key code of a Qt key (0 when it has none).
WORD VirtualKeyOfQtKey(int qtKey, int qtModifiers);
// The Qt key of a virtual-key code.
int QtKeyOfVirtualKey(WORD vk);

// A text that does not fit its room: too wide for its control, cut by a
// parent that shows only part of the control, or covered by a sibling that
// shows a text of its own (Overlaps).
struct TCaptionMisfit {
  const TControl* Control = nullptr;
  TCaptionBox Box;
  const TControl* Overlaps = nullptr;
  // "Form.Control: \"text\" needs 120 px, has 96 px" or
  // "Form.Control: \"text\" overlaps Form.Other".
  std::string Describe() const;
};
// Walks Root and every visible control inside it and answers the texts that
// do not fit.
std::vector<TCaptionMisfit> CaptionsThatDoNotFit(const TControl* Root);
// The least width at which the control's own texts fit (its width when they do).
int CaptionsFitWidth(const TControl* Control);
// The width of a text drawn in the font, without the accelerator marks (&).
int CaptionTextWidth(const TFont* Font, const std::string& Text);
