#include "vcl/ui/Dialogs.h"

#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QStyle>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace {

// The icons and types of a file dialog's entries, by their names only. Qt's
// own provider asks the MIME database, which opens a file whose name it does
// not know to read its content; closing that descriptor drops every POSIX
// lock the process holds on the file, SQLite's locks on a database and its
// -wal and -shm among them.
class TIkonyPoNazwie : public QAbstractFileIconProvider {
public:
  TIkonyPoNazwie() {
    QStyle* s = QApplication::style();
    folder_ = s->standardIcon(QStyle::SP_DirIcon);
    plik_ = s->standardIcon(QStyle::SP_FileIcon);
    dysk_ = s->standardIcon(QStyle::SP_DriveHDIcon);
    komputer_ = s->standardIcon(QStyle::SP_ComputerIcon);
    pulpit_ = s->standardIcon(QStyle::SP_DesktopIcon);
    kosz_ = s->standardIcon(QStyle::SP_TrashIcon);
    siec_ = s->standardIcon(QStyle::SP_DriveNetIcon);
    QAbstractFileIconProvider::setOptions(DontUseCustomDirectoryIcons);
  }
  QIcon icon(IconType t) const override {
    switch (t) {
      case Computer: return komputer_;
      case Desktop: return pulpit_;
      case Trashcan: return kosz_;
      case Network: return siec_;
      case Drive: return dysk_;
      case Folder: return folder_;
      default: return plik_;
    }
  }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return dysk_;
    return info.isDir() ? folder_ : plik_;
  }
  // In the program's language whatever the locale: "Folder", "Plik PLI".
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QStringLiteral("Dysk");
    if (info.isDir()) return QStringLiteral("Folder");
    const QString ext = info.suffix().toUpper();
    return ext.isEmpty() ? QStringLiteral("Plik") : QStringLiteral("Plik ") + ext;
  }
  // Custom folder icons would be read from files inside the folders.
  void setOptions(Options) override {}
  Options options() const override { return DontUseCustomDirectoryIcons; }

private:
  QIcon folder_, plik_, dysk_, komputer_, pulpit_, kosz_, siec_;
};

// Qt's file model writes sizes and dates in the system locale's words
// ("19 Dec", "bytes", "KiB"); the dialog shows them in the user's formats
// and Polish units.
class TModelPlikowPL : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
      if (auto* pliki = qobject_cast<QFileSystemModel*>(sourceModel())) {
        const QFileInfo info = pliki->fileInfo(mapToSource(index));
        if (index.column() == 1) return info.isDir() ? QString() : QString::fromStdString(OpisRozmiaruPliku(info.size()));
        const QDateTime czas = info.lastModified();
        if (!czas.isValid()) return QString();
        const QDate d = czas.date();
        const QTime t = czas.time();
        const TDateTime dt = EncodeDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), 0, 0);
        return QString::fromStdString(FormatDateTime(ShortDateFormat + " " + ShortTimeFormat, dt));
      }
    }
    return QIdentityProxyModel::data(index, role);
  }
};

// Qt's widget dialog with the names-only provider: a platform's own dialog
// would read the files' contents in this process. The name takes the room
// the size, kind and date leave.
void PrzygotujDialog(QFileDialog& dlg, TIkonyPoNazwie& ikony) {
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setIconProvider(&ikony);
  dlg.setProxyModel(new TModelPlikowPL(&dlg));
  if (auto* lista = dlg.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* h = lista->header();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c) h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
}

int ResultOf(TMsgDlgBtn b) {
  switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    default: return mrNone;
  }
}

int Show(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn* defaultButton) {
  TMessageBoxInfo box;
  box.Text = msg;
  // The caption and icon of each kind; other kinds have the program's title.
  static const struct {
    TMsgDlgType type;
    const char* caption;
    UINT icon;
  } kKinds[] = {
      {mtWarning, "Ostrzeżenie", MB_ICONWARNING},
      {mtError, "Błąd", MB_ICONERROR},
      {mtInformation, "Informacja", MB_ICONINFORMATION},
      {mtConfirmation, "Potwierdź", MB_ICONQUESTION},
  };
  const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return k.type == type; });
  if (kind != std::end(kKinds)) {
    box.Caption = kind->caption;
    box.Icon = kind->icon;
  } else {
    box.Caption = Application->GetTitle();
  }
  for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbClose})
    if (buttons.Contains(b)) box.Buttons.push_back(ResultOf(b));
  if (box.Buttons.empty()) box.Buttons.push_back(mrOk);
  if (defaultButton && buttons.Contains(*defaultButton))
    box.DefaultButton = ResultOf(*defaultButton);
  else if (buttons.Contains(mbOK))
    box.DefaultButton = mrOk;
  else if (buttons.Contains(mbYes))
    box.DefaultButton = mrYes;
  else
    box.DefaultButton = box.Buttons.front();
  return Application->ShowMessageBox(box);
}

QStringList QtFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString name = parts[i].trimmed();
    // A name that ends in its own "(...)" shows the patterns the filter
    // applies there instead, once.
    if (name.endsWith(QLatin1Char(')'))) {
      const qsizetype open = name.lastIndexOf(QLatin1Char('('));
      if (open >= 0) name = name.left(open).trimmed();
    }
    out << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out;
}

// From another thread: runs the dialog on the GUI thread and waits for its answer.
template <class Run>
bool AcceptedOnGuiThread(Run run) {
  bool accepted = false;
  Application->Synchronize([&] { accepted = run(); });
  return accepted;
}

}  // namespace

std::string OpisRozmiaruPliku(long long bajty) {
  if (bajty < 1024) {
    const long long n10 = bajty % 10, n100 = bajty % 100;
    const char* slowo = bajty == 1 ? "bajt" : (n10 >= 2 && n10 <= 4 && (n100 < 12 || n100 > 14)) ? "bajty" : "bajtów";
    return std::to_string(bajty) + " " + slowo;
  }
  static const char* const jednostki[] = {"KB", "MB", "GB", "TB"};
  double v = static_cast<double>(bajty) / 1024;
  int j = 0;
  while (v >= 1024 && j < 3) {
    v /= 1024;
    ++j;
  }
  return FormatFloat(v < 10 ? "0.0" : "#,##0", v) + " " + jednostki[j];
}

namespace {

std::string WithDefaultExt(const std::string& name, const std::string& ext) {
  if (ext.empty() || name.empty() || !ExtractFileExt(name).empty()) return name;
  return name + (ext[0] == '.' ? ext : "." + ext);
}

// The answer to req: the script's when it stands in for the person, else
// that of the file dialog titled req.Title that prepare sets up, run modally;
// read fills the answer from an accepted dialog.
template <class Prepare, class Read>
TDialogAnswer AskFileDialog(const TDialogRequest& req, Prepare prepare, Read read) {
  if (Application->Script.DialogHook) return Application->Script.DialogHook(req);
  TIkonyPoNazwie ikony;
  QFileDialog dlg(DialogParentWidget(), QString::fromStdString(req.Title));
  PrzygotujDialog(dlg, ikony);
  prepare(dlg);
  bool accepted;
  {
    TForeignModal modal(&dlg);
    accepted = dlg.exec() == QDialog::Accepted;
  }
  TDialogAnswer answer;
  if (accepted) read(dlg, answer);
  return answer;
}

}  // namespace

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
  (void)HelpCtx;
  return Show(Msg, DlgType, Buttons, nullptr);
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx,
               TMsgDlgBtn DefaultButton) {
  (void)HelpCtx;
  return Show(Msg, DlgType, Buttons, &DefaultButton);
}

void ShowMessage(const std::string& Msg) { Show(Msg, mtCustom, {mbOK}, nullptr); }

// ---------------------------------------------------------------- file dialogs

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner), files_(std::make_unique<TStringList>()) {}
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  if (!Application->InGuiThread()) return AcceptedOnGuiThread([this] { return Execute(); });
  TDialogRequest req;
  req.Kind = Kind();
  req.Title = title_;
  req.InitialDir = initialDir_;
  req.FileName = fileName_;
  req.Filter = filter_;
  req.DefaultExt = defaultExt_;
  req.FilterIndex = filterIndex_;
  req.MultiSelect = options_.Contains(ofAllowMultiSelect);
  if (OnShow) OnShow(this);
  const QStringList filters = QtFilters(filter_);
  TDialogAnswer answer = AskFileDialog(
      req,
      [&](QFileDialog& dlg) {
        dlg.setAcceptMode(req.Kind == TDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Qt's catalogue says "Zachowaj"; the program's word is "Zapisz".
        if (req.Kind == TDialogKind::Save) dlg.setLabelText(QFileDialog::Accept, QStringLiteral("&Zapisz"));
        if (req.Kind == TDialogKind::Save)
          dlg.setFileMode(QFileDialog::AnyFile);
        else
          dlg.setFileMode(req.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        if (!options_.Contains(ofOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
        if (!filters.isEmpty()) {
          dlg.setNameFilters(filters);
          if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) dlg.selectNameFilter(filters[filterIndex_ - 1]);
        }
        // A folder that does not exist: the dialog opens in the nearest one
        // that does, the rest of the real path kept in the name.
        std::string katalog = initialDir_, plik = fileName_;
        if (!plik.empty() && plik[0] == '/') {
          const std::filesystem::path sciezka(plik);
          std::error_code blad;
          if (!std::filesystem::is_directory(sciezka.parent_path(), blad)) {
            std::filesystem::path istniejacy = sciezka.parent_path();
            while (!istniejacy.empty() && istniejacy != istniejacy.root_path() &&
                   !std::filesystem::is_directory(istniejacy, blad))
              istniejacy = istniejacy.parent_path();
            katalog = istniejacy.string();
            plik = sciezka.lexically_relative(istniejacy).string();
          }
        } else if (!katalog.empty()) {
          std::error_code blad;
          std::filesystem::path istniejacy(katalog);
          while (!istniejacy.empty() && istniejacy != istniejacy.root_path() &&
                 !std::filesystem::is_directory(istniejacy, blad))
            istniejacy = istniejacy.parent_path();
          if (istniejacy.string() != katalog && !plik.empty() && plik.find('/') == std::string::npos) {
            plik = (std::filesystem::path(katalog) / plik).lexically_relative(istniejacy).string();
            katalog = istniejacy.string();
          }
        }
        if (!katalog.empty()) dlg.setDirectory(QString::fromStdString(katalog));
        if (!plik.empty()) dlg.selectFile(QString::fromStdString(plik));
      },
      [&](QFileDialog& dlg, TDialogAnswer& a) {
        a.Accepted = true;
        for (const QString& f : dlg.selectedFiles()) a.Files.push_back(f.toStdString());
        a.FilterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
      });
  if (answer.Accepted && !answer.Files.empty()) {
    files_->Clear();
    for (const std::string& f : answer.Files) files_->Add(WithDefaultExt(f, defaultExt_));
    fileName_ = files_->Get(0);
    if (answer.FilterIndex > 0) filterIndex_ = answer.FilterIndex;
  } else {
    answer.Accepted = false;
  }
  if (OnClose) OnClose(this);
  return answer.Accepted;
}

bool SelectDirectory(const std::string& Caption, const std::string& Root, std::string& Directory) {
  if (!Application->InGuiThread())
    return AcceptedOnGuiThread([&] { return SelectDirectory(Caption, Root, Directory); });
  TDialogRequest req;
  req.Kind = TDialogKind::Folder;
  req.Title = Caption;
  req.InitialDir = Directory.empty() ? Root : Directory;
  const TDialogAnswer answer = AskFileDialog(
      req,
      [&](QFileDialog& dlg) {
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        if (!req.InitialDir.empty()) dlg.setDirectory(QString::fromStdString(req.InitialDir));
      },
      [](QFileDialog& dlg, TDialogAnswer& a) {
        if (dlg.selectedFiles().isEmpty()) return;
        a.Accepted = true;
        a.Files.push_back(dlg.selectedFiles().first().toStdString());
      });
  if (!answer.Accepted || answer.Files.empty()) return false;
  Directory = answer.Files.front();
  return true;
}

bool TPrinterSetupDialog::Execute() {
  if (!Application->InGuiThread()) return AcceptedOnGuiThread([this] { return Execute(); });
  TDialogRequest req;
  req.Kind = TDialogKind::PrinterSetup;
  if (OnShow) OnShow(this);
  bool accepted;
  if (Application->Script.DialogHook) {
    accepted = Application->Script.DialogHook(req).Accepted;
  } else {
    static QPrinter printer;
    QPrintDialog dlg(&printer, DialogParentWidget());
    TForeignModal modal(&dlg);
    accepted = dlg.exec() == QDialog::Accepted;
  }
  if (OnClose) OnClose(this);
  return accepted;
}
