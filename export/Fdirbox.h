#pragma once
// TFrmDirBox: the folder chooser. The user picks a folder in the folder tree
// or types its path, and may create a subfolder or remove an empty folder on
// the way; the chosen folder is the current folder of DirListBox.
#include "vcl/ui/Forms.h"
#include "vcl/ui/StdCtrls.h"

#include <string>

// A folder tree whose current folder can be read and set.
class TDirectoryListBox : public TWinControl {
public:
  explicit TDirectoryListBox(TComponent* AOwner);
  ~TDirectoryListBox() override;
  // The current folder as a full path, without a trailing "/" (except the
  // root); a relative folder is taken from the current directory.
  std::string GetDirectory() const { return directory_; }
  void SetDirectory(const std::string& v);
  // Reads the folders from the disk again.
  void Odswiez();

  TNotifyEvent OnChange;

protected:
  QWidget* CreateWidget(QWidget* parentWidget) override;
  void SyncWidget() override;

private:
  void PushDirectory();
  std::string directory_;
  bool pushing_ = false;
};

class TFrmDirBox : public TForm {
public:
  explicit TFrmDirBox(TComponent* AOwner);

  TLabel* Label1 = nullptr;
  // The places the tree can start from ("/" and the user's home folder).
  TComboBox* DriveComboBox = nullptr;
  TDirectoryListBox* DirListBox = nullptr;
  TEdit* EdtDir = nullptr;
  TButton* BtnOK = nullptr;
  TButton* BtnCancel = nullptr;
  TEdit* EdPodFolder = nullptr;
  TButton* BtnPodFolder = nullptr;
  TButton* BtnUsun = nullptr;

  void FormShow(TObject* Sender);
  void DriveComboBoxChange(TObject* Sender);
  void DirListBoxChange(TObject* Sender);
  void EdPodFolderChange(TObject* Sender);
  void BtnPodFolderClick(TObject* Sender);
  void BtnUsunClick(TObject* Sender);
  void BtnOKClick(TObject* Sender);
  void BtnCancelClick(TObject* Sender);
};
extern TFrmDirBox* FrmDirBox;
