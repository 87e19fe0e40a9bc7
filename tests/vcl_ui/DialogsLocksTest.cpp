// The file dialogs list a folder without opening its files: a POSIX lock is
// the process's, and closing any descriptor of a file drops every lock the
// process holds on it (a database's locks among them).
#include "tests/support/UiTestSupport.h"
#include "tests/support/ZamkiPlikow.h"
#include "tests/vcl_ui/DialogiQt.h"
#include "tests/vcl_ui/PlikiDialogu.h"

#include "vcl/core/DbFiles.h"
#include "vcl/ui/Dialogs.h"
#include "vcl/ui/Graphics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

class DialogsLocks : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    PrawdziweDialogi();
  }
  void TearDown() override {
    for (int fd : fds_) ::close(fd);
    UiTest::TearDown();
  }
  // A file of SQLite's look (names no MIME glob knows: its type is read from
  // its content) held open with a read lock, as SQLite holds its files.
  std::string ZablokowanyPlik(const std::string& nazwa) {
    const std::string plik = tmp.File(nazwa);
    std::string tresc("SQLite format 3", 16);
    tresc += std::string(4096 - tresc.size(), '\x01');
    WriteFile(plik, tresc);
    const int fd = ::open(plik.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    fds_.push_back(fd);
    return plik;
  }
  // Takes (again) the read lock on every file held.
  void Zablokuj() {
    for (int fd : fds_) {
      struct flock l = {};
      l.l_type = F_RDLCK;
      l.l_whence = SEEK_SET;
      l.l_start = 0;
      l.l_len = 1;
      EXPECT_EQ(::fcntl(fd, F_SETLK, &l), 0);
    }
  }
  // Runs pokaz and, once its file dialog has listed the folder, closes the dialog.
  static void PokazIZamknij(const std::vector<std::string>& pliki, const std::function<void()>& pokaz) {
    PokazIZbadaj(pliki, pokaz, [](QFileDialog*) {});
  }
  std::vector<int> fds_;
};

TEST_F(DialogsLocks, TheSaveOpenAndFolderDialogsLeaveTheLocksOfTheFilesTheyList) {
  const std::vector<std::string> pliki = {ZablokowanyPlik("x.db"), ZablokowanyPlik("x.db-wal"),
                                          ZablokowanyPlik("x.db-shm")};
  // The folder dialog shows folders only (it reads the files all the same).
  const std::string podfolder = tmp.File("archiwum");
  std::filesystem::create_directories(podfolder);
  const struct {
    const char* nazwa;
    std::function<void()> pokaz;
  } okna[] = {
      {"zapis",
       [&] {
         TSaveDialog d(nullptr);
         d.SetFilter("Wszystkie pliki|*.*");
         d.SetInitialDir(tmp.Path().string());
         d.Execute();
       }},
      {"otwarcie",
       [&] {
         TOpenDialog d(nullptr);
         d.SetFilter("Wszystkie pliki|*.*");
         d.SetInitialDir(tmp.Path().string());
         d.Execute();
       }},
      {"folder",
       [&] {
         std::string folder = tmp.Path().string();
         SelectDirectory("Katalog", "", folder);
       }},
  };
  for (const auto& o : okna) {
    Zablokuj();
    for (const std::string& p : pliki) ASSERT_EQ(trvtest::ZamkiProcesuNaPliku(p), 1) << p;
    PokazIZamknij(std::string(o.nazwa) == "folder" ? std::vector<std::string>{podfolder} : pliki, o.pokaz);
    for (const std::string& p : pliki) EXPECT_EQ(trvtest::ZamkiProcesuNaPliku(p), 1) << o.nazwa << ": " << p;
  }
}

TEST_F(DialogsLocks, NoPictureOrTextIsReadFromOrWrittenToAnOpenDatabasesFile) {
  // A picture's or a list's name may come from the database or the person.
  QImage obraz(4, 4, QImage::Format_RGB32);
  obraz.fill(Qt::red);
  const std::string plik = tmp.File("trv.db");
  ASSERT_TRUE(obraz.save(QString::fromStdString(plik), "JPG"));
  fds_.push_back(::open(plik.c_str(), O_RDWR | O_CLOEXEC));
  Zablokuj();
  RegisterDatabaseFile(plik);
  std::filesystem::create_symlink(plik, tmp.File("zdjecie.jpg"));
  for (const std::string& n : {plik, tmp.File("zdjecie.jpg")}) {
    TJPEGImage j;
    try {
      j.LoadFromFile(n);
      ADD_FAILURE() << "read " << n;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "To jest plik bazy danych programu: \"" + n + "\"");
    }
    TPicture p;
    if (ExtractFileExt(n) == ".jpg") {
      EXPECT_THROW(p.LoadFromFile(n), EInOutError);
    }
    TStringList t;
    EXPECT_THROW(t.LoadFromFile(n), EInOutError);
    EXPECT_THROW(t.SaveToFile(n), EInOutError);
  }
  EXPECT_EQ(trvtest::ZamkiProcesuNaPliku(plik), 1);
  UnregisterDatabaseFile(plik);
  TPicture p;
  p.LoadFromFile(tmp.File("zdjecie.jpg"));
  EXPECT_EQ(p.GetWidth(), 4) << "once the database is closed";
}

}  // namespace
