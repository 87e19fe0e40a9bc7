#pragma once
// Message dialogs, the open and save dialogs, the folder choice and the
// printer set-up. Under a test script each of them is answered by the
// script's hooks instead of a person.
#include "vcl/ui/Forms.h"

#include <memory>
#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// A message box of a type, with the buttons in the VCL's order; the default
// button is OK, else Yes, else the first, unless the caller names it.
// Answers mrYes, mrNo, mrOk, ...
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
               TMsgDlgBtn DefaultButton);
void ShowMessage(const std::string& Msg);

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing,
  ofDontAddToRecent,
  ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption>;

class TCommonDialog : public TComponent {
public:
  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
  // Shows the dialog; true when the person accepted it.
  virtual bool Execute() = 0;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;
};

// Filter: "Description|*.txt;*.csv|All files|*.*"; FilterIndex counts from 1.
class TOpenDialog : public TCommonDialog {
public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;
  std::string GetFileName() const { return fileName_; }
  void SetFileName(const std::string& v) { fileName_ = v; }
  // Every chosen file (several with ofAllowMultiSelect).
  TStrings* GetFiles() const { return files_.get(); }
  std::string GetFilter() const { return filter_; }
  void SetFilter(const std::string& v) { filter_ = v; }
  int GetFilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int v) { filterIndex_ = v; }
  std::string GetInitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& v) { initialDir_ = v; }
  // Added to a chosen name that has no extension.
  std::string GetDefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& v) { defaultExt_ = v; }
  std::string GetTitle() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  TOpenOptions GetOptions() const { return options_; }
  void SetOptions(TOpenOptions v) { options_ = v; }
  bool Execute() override;

protected:
  virtual TDialogKind Kind() const { return TDialogKind::Open; }

private:
  std::string fileName_;
  std::unique_ptr<TStringList> files_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string initialDir_;
  std::string defaultExt_;
  std::string title_;
  TOpenOptions options_{ofHideReadOnly, ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
public:
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

protected:
  TDialogKind Kind() const override { return TDialogKind::Save; }
};

// A file's size as the file dialogs show it: "1 bajt", "3 bajty", "512 bajtów",
// "1,5 KB", "12 MB" (1024 to the unit, the user's separators).
std::string OpisRozmiaruPliku(long long bajty);

// Lets the person choose a folder, starting at Directory; true and the
// chosen folder in Directory when accepted.
bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory);

// The printer set-up; until printing exists it only asks the person.
class TPrinterSetupDialog : public TCommonDialog {
public:
  explicit TPrinterSetupDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
  bool Execute() override;
};
