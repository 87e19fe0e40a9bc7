/*
 * Shows the file system as a Qt tree that reads folders on demand, and builds the folder chooser
 * around it. SetDirectory normalizes a path, moves the tree to it and fires OnChange, which the
 * form uses to copy the folder into EdtDir; a click in the tree reaches the same event through
 * currentItemChanged. While the code itself moves the tree, pushing_ mutes that signal. A typed
 * path travels back to the tree when the form is shown, when a subfolder is created or when OK is
 * pressed.
 */
#include "export/Fdirbox.h"

#include "framework/Ftrvnowa.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/VclWidget.h"

#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The path without one trailing "/" (the root stays "/").
std::string BezSeparatora(std::string s) {
  if (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Creates missing parents too. create_directories answers false for a folder that already exists,
// so success is judged by the error code and by the folder being there.
bool UtworzKatalogi(const std::string& sciezka) {
  if (sciezka.empty()) return false;
  std::error_code blad;
  std::filesystem::create_directories(sciezka, blad);
  return !blad && DirectoryExists(sciezka);
}

}  // namespace

// ---------------------------------------------------------------- folder tree

namespace {

// Each tree item carries its full path and a flag telling that its subfolders have been read.
constexpr int kRolaSciezki = Qt::UserRole;
constexpr int kRolaWczytany = Qt::UserRole + 1;

std::string SciezkaElementu(QTreeWidgetItem* e) { return e->data(0, kRolaSciezki).toString().toStdString(); }

// The item's subfolders in name order (hidden ones left out), read once; a
// folder that may hold subfolders gets an empty child so it can be expanded.
void WczytajPodfoldery(QTreeWidgetItem* e) {
  if (e->data(0, kRolaWczytany).toBool()) return;
  // The flag is set before reading, so a folder that cannot be read is not tried again until the
  // tree is cleared.
  e->setData(0, kRolaWczytany, true);
  // takeChildren hands the detached items over to the caller, so they have to be deleted here.
  qDeleteAll(e->takeChildren());
  const std::string sciezka = SciezkaElementu(e);
  std::vector<std::string> nazwy;
  std::error_code blad;
  // The error-code forms make a failure end the loop without an exception; the names gathered so
  // far are still shown.
  for (fs::directory_iterator i(sciezka, fs::directory_options::skip_permission_denied, blad), koniec;
       !blad && i != koniec; i.increment(blad)) {
    // A separate error code for the entry: one whose type cannot be read is skipped without ending
    // the whole loop.
    std::error_code b2;
    const std::string nazwa = i->path().filename().string();
    if (nazwa.empty() || nazwa[0] == '.' || !i->is_directory(b2)) continue;
    nazwy.push_back(nazwa);
  }
  std::sort(nazwy.begin(), nazwy.end(),
            [](const std::string& a, const std::string& b) { return AnsiCompareStr(a, b) < 0; });
  for (const std::string& nazwa : nazwy) {
    auto* d = new QTreeWidgetItem(e, QStringList(QString::fromStdString(nazwa)));
    // The root needs its own case: "/" and "home" give "/home", not "//home".
    d->setData(0, kRolaSciezki, QString::fromStdString(sciezka == "/" ? "/" + nazwa : sciezka + "/" + nazwa));
    // A new item shows the expand mark without its folder being looked into. The mark is corrected
    // below once that folder is read itself.
    d->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
  e->setChildIndicatorPolicy(nazwy.empty() ? QTreeWidgetItem::DontShowIndicator : QTreeWidgetItem::ShowIndicator);
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  std::error_code blad;
  // If the current folder cannot be read, directory_ stays empty and the tree stops at the root.
  directory_ = BezSeparatora(fs::current_path(blad).string());
}

TDirectoryListBox::~TDirectoryListBox() = default;

void TDirectoryListBox::SetDirectory(const std::string& v) {
  // Always the full path, as the tree reads it.
  std::string nowy = v;
  // An empty path is kept empty. Otherwise "/home/a/../b/" becomes "/home/b/" and then "/home/b";
  // ".." is resolved in the text alone, without following links. Existence is not tested, so a
  // missing folder is accepted.
  if (!nowy.empty()) {
    std::error_code blad;
    fs::path pelna = fs::absolute(fs::path(v), blad);
    if (!blad) nowy = pelna.lexically_normal().string();
  }
  nowy = BezSeparatora(nowy);
  // Setting the same folder again fires no OnChange, which also stops handlers that set each other
  // from going round in circles.
  if (nowy == directory_) return;
  directory_ = nowy;
  PushDirectory();
  if (OnChange) OnChange(this);
}

void TDirectoryListBox::Odswiez() {
  if (!widget_) return;
  Pushing p(pushing_);
  // Clearing drops the items together with their read flags, so PushDirectory reads the disk
  // again. It is done under the guard, so that the change of current item does not overwrite
  // directory_.
  static_cast<QTreeWidget*>(widget_)->clear();
  PushDirectory();
}

void TDirectoryListBox::PushDirectory() {
  // Without a widget the folder is just remembered; SyncWidget shows it later.
  if (!widget_) return;
  auto* drzewo = static_cast<QTreeWidget*>(widget_);
  Pushing p(pushing_);
  if (drzewo->topLevelItemCount() == 0) {
    auto* korzen = new QTreeWidgetItem(drzewo, QStringList(QStringLiteral("/")));
    korzen->setData(0, kRolaSciezki, QStringLiteral("/"));
  }
  // Down from the root along the current folder's path.
  QTreeWidgetItem* e = drzewo->topLevelItem(0);
  // Children must be read before they are searched, at the root and at each level below.
  WczytajPodfoldery(e);
  e->setExpanded(true);
  if (!directory_.empty() && directory_[0] == '/') {
    for (const fs::path& czesc : fs::path(directory_).relative_path()) {
      QTreeWidgetItem* dalej = nullptr;
      for (int i = 0; i < e->childCount() && !dalej; ++i)
        if (e->child(i)->text(0).toStdString() == czesc.string()) dalej = e->child(i);
      // A part that is missing or hidden ends the walk at the nearest shown ancestor, while
      // directory_ keeps the full path, because selecting that ancestor happens under the guard.
      if (!dalej) break;
      e = dalej;
      WczytajPodfoldery(e);
      e->setExpanded(true);
    }
  }
  drzewo->setCurrentItem(e);
  drzewo->scrollToItem(e);
}

QWidget* TDirectoryListBox::CreateWidget(QWidget* parentWidget) {
  auto* w = new TVclWidget<QTreeWidget>(this, parentWidget);
  w->setColumnCount(1);
  w->header()->hide();
  w->setAnimated(false);
  w->setUniformRowHeights(true);
  // Using w as the context object ends the connection together with the widget.
  QObject::connect(w, &QTreeWidget::itemExpanded, w, [this](QTreeWidgetItem* e) {
    Pushing p(pushing_);
    WczytajPodfoldery(e);
  });
  QObject::connect(w, &QTreeWidget::currentItemChanged, w, [this](QTreeWidgetItem* e, QTreeWidgetItem*) {
    if (pushing_ || !e) return;
    Application->Guard(this, [&] {
      directory_ = SciezkaElementu(e);
      if (OnChange) OnChange(this);
    });
  });
  return w;
}

void TDirectoryListBox::SyncWidget() {
  TWinControl::SyncWidget();
  static_cast<QTreeWidget*>(widget_)->clear();
  PushDirectory();
}

// ---------------------------------------------------------------- the chooser

TFrmDirBox* FrmDirBox = nullptr;

TFrmDirBox::TFrmDirBox(TComponent* AOwner) : TForm(AOwner) {
  SetName("FrmDirBox");
  SetCaption("Wskaż folder źródłowy");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(392);

  Label1 = NowaKontrolka<TLabel>(this, this, "Label1");
  Label1->SetCaption("Dysk:");
  Label1->SetLeft(8);
  Label1->SetTop(11);

  DriveComboBox = NowaKontrolka<TComboBox>(this, this, "DriveComboBox");
  DriveComboBox->SetStyle(csDropDownList);
  DriveComboBox->SetBounds(56, 6, 356, 23);
  DriveComboBox->GetItems()->Add("/");
  const std::string dom = BezSeparatora(QDir::homePath().toStdString());
  // Skipped when the home folder is the root, which is already listed.
  if (dom != "/") DriveComboBox->GetItems()->Add(dom);
  DriveComboBox->SetItemIndex(0);

  DirListBox = NowaKontrolka<TDirectoryListBox>(this, this, "DirListBox");
  DirListBox->SetBounds(8, 36, 404, 252);

  EdtDir = NowaKontrolka<TEdit>(this, this, "EdtDir");
  EdtDir->SetBounds(8, 296, 404, 23);
  // Unless the caller puts in a path, or a folder with this name exists, FormShow replaces this
  // text with the tree's folder.
  EdtDir->SetText("EdtDir");

  EdPodFolder = NowaKontrolka<TEdit>(this, this, "EdPodFolder");
  EdPodFolder->SetBounds(8, 327, 250, 23);
  EdPodFolder->SetText("");

  BtnPodFolder = NowaKontrolka<TButton>(this, this, "BtnPodFolder");
  BtnPodFolder->SetCaption("Utwórz podfolder");
  BtnPodFolder->SetBounds(264, 326, 148, 25);
  BtnPodFolder->SetEnabled(false);

  BtnUsun = NowaKontrolka<TButton>(this, this, "BtnUsun");
  BtnUsun->SetCaption("Usuń (pusty) folder");
  BtnUsun->SetBounds(8, 360, 160, 25);

  BtnOK = NowaKontrolka<TButton>(this, this, "BtnOK");
  BtnOK->SetCaption("OK");
  BtnOK->SetDefault(true);
  BtnOK->SetBounds(252, 360, 76, 25);

  BtnCancel = NowaKontrolka<TButton>(this, this, "BtnCancel");
  BtnCancel->SetCaption("Anuluj");
  BtnCancel->SetCancel(true);
  BtnCancel->SetBounds(336, 360, 76, 25);

  // The handlers are attached last, so the initial values set above do not run them.
  OnShow = [this](TObject* s) { FormShow(s); };
  DriveComboBox->OnChange = [this](TObject* s) { DriveComboBoxChange(s); };
  DirListBox->OnChange = [this](TObject* s) { DirListBoxChange(s); };
  EdPodFolder->OnChange = [this](TObject* s) { EdPodFolderChange(s); };
  BtnPodFolder->OnClick = [this](TObject* s) { BtnPodFolderClick(s); };
  BtnUsun->OnClick = [this](TObject* s) { BtnUsunClick(s); };
  BtnOK->OnClick = [this](TObject* s) { BtnOKClick(s); };
  BtnCancel->OnClick = [this](TObject* s) { BtnCancelClick(s); };
}

void TFrmDirBox::FormShow(TObject*) {
  // A caller may put a starting folder into EdtDir before showing the form; if it does not exist,
  // the tree's folder is used.
  if (DirectoryExists(EdtDir->GetText()))
    DirListBox->SetDirectory(EdtDir->GetText());
  else
    EdtDir->SetText(DirListBox->GetDirectory());
}

void TFrmDirBox::DriveComboBoxChange(TObject*) {
  const int i = DriveComboBox->GetItemIndex();
  if (i >= 0) DirListBox->SetDirectory(DriveComboBox->GetItems()->Get(i));
}

void TFrmDirBox::DirListBoxChange(TObject*) { EdtDir->SetText(DirListBox->GetDirectory()); }

void TFrmDirBox::EdPodFolderChange(TObject*) { BtnPodFolder->SetEnabled(!EdPodFolder->GetText().empty()); }

void TFrmDirBox::BtnPodFolderClick(TObject*) {
  if (EdPodFolder->GetText().empty()) return;
  // The parent is the path in EdtDir, which may have been typed and differ from the tree. Dropping
  // the final "/" turns the root into an empty text, so "x" still gives "/x".
  std::string katalog = EdtDir->GetText();
  if (!katalog.empty() && katalog.back() == '/') katalog.pop_back();
  const std::string nowy = katalog + "/" + EdPodFolder->GetText();
  if (DirectoryExists(nowy)) {
    Application->MessageBox("Wskazany folder już istnieje", "Informacja", MB_OK);
    return;
  }
  if (!UtworzKatalogi(nowy)) {
    Application->MessageBox("Błąd tworzenia folderu " + nowy, "Informacja", MB_OK);
    return;
  }
  EdtDir->SetText(nowy);
  DirListBox->SetDirectory(nowy);
  // The parent's subfolders may have been read before the new one existed, so the tree is read
  // again to show and select it.
  DirListBox->Odswiez();
  EdPodFolder->SetText("");
}

void TFrmDirBox::BtnUsunClick(TObject*) {
  // Acts on the tree's folder, not on the text in EdtDir. The root becomes empty here and is
  // refused below.
  std::string folder = DirListBox->GetDirectory();
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  const size_t p = folder.find_last_of('/');
  if (folder.empty() || p == std::string::npos) return;
  // "/home/anna/x" splits into "/home/anna" and "x"; for "/x" the slash is at 0 and the parent is
  // "/".
  const std::string rodzic = p == 0 ? "/" : folder.substr(0, p);
  const std::string nazwa = folder.substr(p + 1);
  // The tree leaves the folder before it is removed, and goes back to it if removal fails.
  DirListBox->SetDirectory(rodzic);
  // rmdir removes only an empty folder.
  if (::rmdir(folder.c_str()) == 0) {
    EdtDir->SetText(DirListBox->GetDirectory());
    DirListBox->Odswiez();
  } else {
    Application->MessageBox("Nie można usunąć podfolderu " + nazwa, "Informacja", MB_OK);
    DirListBox->SetDirectory(folder);
  }
}

void TFrmDirBox::BtnOKClick(TObject*) {
  const std::string katalog = EdtDir->GetText();
  if (DirectoryExists(katalog)) {
    // The caller takes the result from DirListBox, so a typed path has to reach it before the form
    // closes.
    DirListBox->SetDirectory(katalog);
    SetModalResult(mrOk);
    return;
  }
  if (Application->MessageBox("Podany katalog jeszcze nie istnieje. Czy chcesz, aby został założony ?", "Uwaga",
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // After a refusal or a failed creation no modal result is set, so the form stays open for
  // another path.
  if (!UtworzKatalogi(katalog)) {
    ShowMessage("Nie można założyć katalogu o takiej nazwie");
    return;
  }
  DirListBox->SetDirectory(katalog);
  SetModalResult(mrOk);
}

// The tree keeps the folder it last stood on, so the caller has to check the modal result before
// using it.
void TFrmDirBox::BtnCancelClick(TObject*) { SetModalResult(mrCancel); }
