#pragma once
// Forms, the application and the screen: the message loop, modal windows,
// the exception boundary, message boxes, and the scriptable side that lets
// tests stand in for the person at the keyboard.
#include "vcl/ui/Controls.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

class QApplication;
class TMenuItem;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = int;
enum : TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10,
  mrClose = 11
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TShortCutEvent = std::function<void(WORD Key, TShiftState Shift, bool& Handled)>;

class TCustomForm : public TWinControl {
public:
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  // The second phase of creation: runs OnCreate once, after every
  // constructor. CreateForm, Show and ShowModal call it; a creator that
  // needs OnCreate earlier calls it itself.
  void AfterConstruction();
  // Where the font that stands in for the form's design font is wider than
  // the design font (a machine without a font of the same metrics), widens
  // the form and everything on it by the ratio of the two fonts' text
  // widths, as the VCL scales a form. Done once, when the form is created;
  // answers whether it scaled.
  bool ScaleToFont();
  // Runs OnDestroy once; a derived form whose handler uses its own members
  // calls it from its destructor.
  void BeforeDestruction();

  void Show();
  // Runs until ModalResult is set (the close box gives mrCancel) and the
  // form agrees to close; answers ModalResult. Under a test script the
  // modal hook takes the person's turns instead of the message loop.
  TModalResult ShowModal();
  void Close();
  // Frees the form once the current handler has returned.
  void Release();
  virtual bool CloseQuery();

  TModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v);
  bool IsModal() const { return modal_; }
  bool GetActive() const { return active_; }

  TWinControl* GetActiveControl() const { return activeControl_; }
  // Raises EInvalidOperation for a control that cannot take the focus.
  void SetActiveControl(TWinControl* v);
  void FocusControl(TWinControl* c);
  // Moves the focus bookkeeping to c: OnExit up from the old control, OnEnter
  // down to the new one. False when a handler moved the focus elsewhere.
  bool SetFocusedControl(TWinControl* c);
  // The control that held the focus before the latest change (the handle a
  // window gaining the focus is told about), or null.
  TWinControl* GetPreviousFocus() const { return previousFocus_; }
  // c is going away or can no longer hold the focus: the focus leaves it.
  void DefocusControl(TControl* c, bool Removing);
  // The window's shortcut handlers: OnShortCut, then its action lists;
  // true when one of them handled the key.
  virtual bool IsShortCut(WORD Key, TShiftState Shift);
  // The dialog keys the focused control left alone: Tab moves the focus,
  // arrows move between controls, the others go to the children (Enter and
  // Esc press the default and the cancel button). True when used.
  virtual bool DialogKey(WORD Key, TShiftState Shift);
  // A command is about to run from a control that does not take the focus
  // (a speed button, a popup menu's item, a button pressed by its key): the
  // form takes what its focused control holds first, and raises to stop it.
  virtual void BeforeCommand() {}

  bool GetKeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  TFormBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v);
  TBorderIcons GetBorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v);
  TFormStyle GetFormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle v);
  TPosition GetPosition() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  TWindowState GetWindowState() const { return windowState_; }
  void SetWindowState(TWindowState v);
  TCanvas* GetCanvas() const { return canvas_.get(); }
  bool PaintWidget(QWidget* w, QPaintEvent* e) override;
  void SetVisible(bool v) override;
  void SetFocus() override;
  bool CanFocus() const override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnPaint;
  TShortCutEvent OnShortCut;

  // The layer's own entries: the close box, window activation.
  void CloseBoxClicked();
  void Activated();

protected:
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  virtual void Activate();
  virtual void Deactivate();
  virtual void Paint();
  // After the focus moved to another control (the VCL's focus-changed notice).
  virtual void FocusChanged(TWinControl* Control);
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;
  void PushGeometry() override;
  void TextChanged() override;

private:
  friend class TScreen;
  friend class TApplication;
  void CloseModal();
  void ApplyPosition();
  void PushWindowFlags();
  void SetActive(bool v);
  void ShowWindow();
  void HideWindow();

  bool created_ = false;
  bool destroyed_ = false;
  bool modal_ = false;
  bool active_ = false;
  bool positioned_ = false;
  bool releasing_ = false;
  TModalResult modalResult_ = mrNone;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
  TWinControl* previousFocus_ = nullptr;
  int focusCount_ = 0;
  bool keyPreview_ = false;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState windowState_ = wsNormal;
  std::unique_ptr<TCanvas> canvas_;
  std::function<void()> quitModal_;
};

class TForm : public TCustomForm {
public:
  using TCustomForm::TCustomForm;
};

// The outermost form around a control (the nearest one when TopForm is false).
TCustomForm* GetParentForm(const TControl* Control, bool TopForm = true);
// As GetParentForm; raises EInvalidOperation when there is none.
TCustomForm* ValidParentForm(const TControl* Control, bool TopForm = true);

// ---------------------------------------------------------------- scriptable side

// A message box as it was asked for.
struct TMessageBoxInfo {
  std::string Text;
  std::string Caption;
  // The answers the buttons give (IDYES, IDNO, ...; the same numbers as mrYes, mrNo, ...).
  std::vector<int> Buttons;
  int DefaultButton = 0;
  // MB_ICONQUESTION, MB_ICONWARNING, MB_ICONERROR, MB_ICONINFORMATION or 0.
  UINT Icon = 0;
};

enum class TDialogKind { Open, Save, Folder, PrinterSetup };

// A file, folder or printer dialog as it was asked for.
struct TDialogRequest {
  TDialogKind Kind = TDialogKind::Open;
  std::string Title;
  std::string InitialDir;
  std::string FileName;
  std::string Filter;
  std::string DefaultExt;
  int FilterIndex = 1;
  bool MultiSelect = false;
};

struct TDialogAnswer {
  bool Accepted = false;
  std::vector<std::string> Files;
  // 0 keeps the dialog's filter index.
  int FilterIndex = 0;
};

// Test hooks: each one, when set, stands in for the person.
struct TApplicationScript {
  // One turn of the person at a modal form: drives its controls and may set
  // ModalResult. ShowModal calls it again while the form stays open; false
  // abandons the form (it ends as mrCancel without asking it).
  std::function<bool(TCustomForm* Form)> ModalHook;
  // Answers a message box with one of its buttons.
  std::function<int(const TMessageBoxInfo& Box)> MessageBoxHook;
  // Answers a file, folder or printer dialog.
  std::function<TDialogAnswer(const TDialogRequest& Request)> DialogHook;
  // Chooses an item of a popup menu (null: none).
  std::function<TMenuItem*(TPopupMenu* Menu, TPoint ScreenPos)> PopupHook;
  // Hears MessageBeep instead of the speaker.
  std::function<void(UINT Type)> BeepHook;
  void Clear() { *this = TApplicationScript(); }
};

// ---------------------------------------------------------------- application

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception* E)>;

class TApplication : public TComponent {
public:
  // One per program; it makes the QApplication when none exists yet.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  void Initialize();
  std::string GetTitle() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  std::string GetExeName() const;
  // How long a hint stays up, in milliseconds.
  int GetHintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int v) { hintHidePause_ = v; }
  // Hides a hint that is shown.
  void CancelHint();
  TCustomForm* GetMainForm() const { return mainForm_; }

  template <class T>
  void CreateForm(T*& Reference) {
    Reference = new T(this);
    FormCreated(Reference);
  }
  // Shows the main form and runs the message loop until Terminate.
  void Run();
  void Terminate();
  bool GetTerminated() const { return terminated_; }
  // Handles every pending event and posted message, then returns.
  void ProcessMessages();
  // Waits for events and handles them once.
  void HandleMessage();

  // Call inside a catch block: EAbort is swallowed; any other exception goes
  // to OnException when set, else to the exception display.
  void HandleException(TObject* Sender);
  void ShowException(const std::exception* E);
  // Runs f and handles what it throws (the boundary of events, timers and queued calls).
  void Guard(TObject* Sender, const std::function<void()>& f);

  // A message box (MB_ flags); answers IDOK, IDYES, ...
  int MessageBox(const std::string& Text, const std::string& Caption, UINT Flags = MB_OK);
  // The general box behind MessageBox and MessageDlg.
  int ShowMessageBox(const TMessageBoxInfo& Box);

  // Runs f on the GUI thread and waits; an exception comes back to the caller.
  void Synchronize(const std::function<void()>& f);
  // Runs f from the event loop once no modal loop begun after the call is
  // running: a notice that comes after the messages of the operation that
  // asked for it (their boxes are modal loops of their own).
  void QueueAfterModal(std::function<void()> f);
  bool InGuiThread() const;

  TExceptionEvent OnException;
  TApplicationScript Script;

  QApplication* QtApplication() const { return qapp_; }
  // The number of modal loops running.
  int ModalLevel() const { return modalLevel_; }

private:
  friend class TCustomForm;
  friend class TForeignModal;
  void FormCreated(TCustomForm* form);
  void LoadQtTranslations();
  void ScheduleAfterModal();
  void RunAfterModal();
  std::vector<std::pair<int, std::function<void()>>> afterModal_;
  bool afterModalScheduled_ = false;
  std::string title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool ownsQApp_ = false;
  int modalLevel_ = 0;
  int hintHidePause_ = 2500;
  QApplication* qapp_ = nullptr;
};

extern TApplication* Application;

// The system's sound of a refused action (Type as MessageBeep's: -1 the plain beep).
void MessageBeep(UINT Type);

class TScreen : public TComponent {
public:
  TScreen();
  // crHourGlass shows the busy cursor over the whole application.
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor v);
  TCustomForm* GetActiveForm() const { return activeForm_; }
  TWinControl* GetActiveControl() const;
  int GetFormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* GetForms(int i) const { return forms_.at(i); }
  int GetWidth() const;
  int GetHeight() const;
  int GetPixelsPerInch() const { return 96; }
  // The form a message box or a file dialog belongs to and is centred on:
  // the active form, else the one activated last, shown at a size (a
  // progress window still waiting to show itself is none); else the main form.
  TCustomForm* GetDialogOwner() const;

private:
  friend class TCustomForm;
  void AddForm(TCustomForm* f);
  void RemoveForm(TCustomForm* f);
  void Activate(TCustomForm* f);
  void FormHidden(TCustomForm* f);
  TCursor cursor_ = crDefault;
  TCustomForm* activeForm_ = nullptr;
  std::vector<TCustomForm*> forms_;
  std::vector<TCustomForm*> order_;
};

extern TScreen* Screen;

// Qt's own modal window (a message box, a file or printer dialog) while it
// runs: counted in ModalLevel and kept above any form that stays on top.
class TForeignModal {
public:
  explicit TForeignModal(QWidget* Dialog);
  ~TForeignModal();
  TForeignModal(const TForeignModal&) = delete;
  TForeignModal& operator=(const TForeignModal&) = delete;
};
// The widget of GetDialogOwner, or null.
QWidget* DialogParentWidget();

// Renders a control (a form with all it holds) into a PNG file.
void SaveControlToPng(TControl* Control, const std::string& Path);
