// The file dialogs speak the program's language whatever the locale: sizes
// in Polish units, dates in the user's formats, the filters' names once with
// the patterns they apply, and the size, kind and date columns whole.
#include "tests/support/UiTestSupport.h"
#include "tests/vcl_ui/PlikiDialogu.h"

#include "vcl/core/DateUtils.h"
#include "vcl/core/SysUtils.h"
#include "vcl/ui/Dialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <utime.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace trvtest;

namespace {

// Opens real file dialogs and reads the text of their Qt widgets. SetUp puts the global format
// settings in Polish and clears the dialog hook, so the dialogs themselves appear. A test hands
// PokazIZbadaj one callback that opens a dialog and one that receives the QFileDialog while it is
// open; what is read there is checked on the spot or carried out in captured locals. Plik writes
// files of a known length and time, so the expected rows can be written as plain text.
class DialogsTexts : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    // Cleared after the base SetUp, so a hook set there cannot answer in place of the dialog.
    Application->Script.DialogHook = nullptr;
    SetFormatSettings(GetLocaleFormatSettings("pl_PL.UTF-8"));
  }
  void TearDown() override {
    // The format settings are global: left in Polish, they would change the numbers and dates of
    // the tests that follow.
    GetFormatSettings();
    UiTest::TearDown();
  }
  // A file of n bytes changed at 14:30 on 19 December 2026, local time.
  std::string Plik(const std::string& nazwa, size_t n) {
    const std::string p = tmp.File(nazwa);
    WriteFile(p, std::string(n, 'x'));
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 19;
    t.tm_hour = 14;
    t.tm_min = 30;
    // A negative value lets mktime work out daylight saving for the date; a wrong fixed value
    // could move 14:30 by an hour.
    t.tm_isdst = -1;
    const utimbuf czas{std::mktime(&t), std::mktime(&t)};
    EXPECT_EQ(::utime(p.c_str(), &czas), 0);
    return p;
  }
};

// Runs without the fixture, so it sets the format settings itself and reads them again at the end.
TEST(OpisRozmiaru, SizesAreInPolishUnitsWithTheUsersSeparators) {
  SetFormatSettings(GetLocaleFormatSettings("pl_PL.UTF-8"));
  // The noun follows the Polish plural: 22 and 1023 take "bajty", but 12 and 112 end in 12 and
  // take "bajtów". From 1024 the unit changes: 1536 / 1024 gives 1,5 KB. One decimal is shown
  // below ten, even a zero (3,0 GB), and none for 10 KB. The LL keeps 3 << 30 from overflowing a
  // 32-bit int.
  const std::map<long long, std::string> przypadki = {
      {0, "0 bajtów"},         {1, "1 bajt"},          {3, "3 bajty"},        {12, "12 bajtów"},
      {22, "22 bajty"},        {112, "112 bajtów"},    {1023, "1023 bajty"},  {1536, "1,5 KB"},
      {10 * 1024, "10 KB"},    {5 * 1024 * 1024 + 512 * 1024, "5,5 MB"},      {3LL << 30, "3,0 GB"},
  };
  for (const auto& [bajty, tekst] : przypadki) EXPECT_EQ(OpisRozmiaruPliku(bajty), tekst) << bajty;
  SetFormatSettings(GetLocaleFormatSettings("en_US.UTF-8"));
  EXPECT_EQ(OpisRozmiaruPliku(1536), "1.5 KB");
  GetFormatSettings();
}

TEST_F(DialogsTexts, TheSaveDialogShowsSizesDatesAndFiltersInPolishAndItsColumnsWhole) {
  const std::string maly = Plik("Dunmo.pli", 3);
  const std::string duzy = Plik("Nesko.txt", 1536);
  // A filter string alternates names and patterns between bars. The brackets shown must hold the
  // pattern applied: "Brask*.pli" in the first name gives way to *.pli, and *.* to *. A name
  // without brackets gains them, with the semicolons between patterns turned into spaces.
  const struct {
    const char* filtr;
    std::vector<std::string> filtry;
  } przypadki[] = {
      {"Pliki Brask (Brask*.pli)|*.pli|Wszystkie pliki (*.*)|*", {"Pliki Brask (*.pli)", "Wszystkie pliki (*)"}},
      {"Pliki Nesko (Nesko*.txt)|Nesko*.txt|Wszystkie pliki (*.*)|*",
       {"Pliki Nesko (Nesko*.txt)", "Wszystkie pliki (*)"}},
      {"Pliki tekstowe|*.txt;*.csv", {"Pliki tekstowe (*.txt *.csv)"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.filtr);
    PokazIZbadaj(
        {maly, duzy},
        [&] {
          TSaveDialog d(nullptr);
          d.SetFilter(p.filtr);
          // The index counts from 1. Choosing 2 applies "Wszystkie pliki", so the .pli and the
          // .txt file are both listed for the row checks.
          d.SetFilterIndex(p.filtry.size() > 1 ? 2 : 1);
          d.SetInitialDir(tmp.Path().string());
          d.SetFileName("Dunmo.pli");
          d.Execute();
        },
        [&](QFileDialog* d) {
          std::vector<std::string> filtry;
          for (const QString& f : d->nameFilters()) filtry.push_back(f.toStdString());
          EXPECT_EQ(filtry, p.filtry);
          // The case with one filter ends here: its patterns do not match Dunmo.pli, which the
          // rows below need.
          if (p.filtry.size() < 2) return;
          // The view is found by the object name Qt's own dialog gives it. A null result leaves
          // this callback at once, before the model is touched.
          auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
          ASSERT_NE(lista, nullptr);
          QAbstractItemModel* m = lista->model();
          std::map<std::string, std::vector<std::string>> wiersze;
          for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r) {
            std::vector<std::string> w;
            for (int c = 0; c < 4; ++c) {
              const QString t = m->index(r, c, lista->rootIndex()).data().toString();
              w.push_back(t.toStdString());
              // Each column's text fits its width (the name column is checked by its own room).
              const int potrzeba = QFontMetrics(lista->font()).horizontalAdvance(t) + 8;
              if (c > 0) {
                EXPECT_LE(potrzeba, lista->header()->sectionSize(c)) << t.toStdString();
              }
            }
            wiersze[w[0]] = w;
          }
          // The date is built from the same format settings as the dialog's, and the next line
          // pins it to literal text, so a wrong format cannot pass by being wrong on both sides.
          const std::string data = FormatDateTime(ShortDateFormat + " " + ShortTimeFormat, EncodeDateTime(2026, 12, 19, 14, 30, 0, 0));
          EXPECT_EQ(data, "19.12.2026 14:30");
          // Rows are looked up by file name, so their order does not matter. A file missing from
          // the list yields an empty row and a failed comparison.
          EXPECT_EQ(wiersze["Dunmo.pli"], (std::vector<std::string>{"Dunmo.pli", "3 bajty", "Plik PLI", data}));
          EXPECT_EQ(wiersze["Nesko.txt"], (std::vector<std::string>{"Nesko.txt", "1,5 KB", "Plik TXT", data}));
          std::vector<std::string> naglowki;
          for (int c = 0; c < 4; ++c) naglowki.push_back(m->headerData(c, Qt::Horizontal).toString().toStdString());
          EXPECT_EQ(naglowki, (std::vector<std::string>{"Nazwa", "Rozmiar", "Rodzaj", "Data modyfikacji"}));
          d->grab().save(QString::fromStdString(WindowPngPath("dialog_zapisu")));
        });
  }
}

// A file proposed in a folder that does not exist: the dialog opens in the
// nearest folder that does and keeps the rest of the real path in the name,
// so accepting it names the file where it was proposed.
TEST_F(DialogsTexts, AFileInAMissingFolderKeepsItsRealPath) {
  const std::string brak = tmp.File("brak/folder");
  std::string katalog, nazwa;
  PokazIZbadaj(
      {tmp.Path().string()},
      [&] {
        TSaveDialog d(nullptr);
        d.SetFilter("Pliki (*.pli)|*.pli");
        d.SetInitialDir(brak);
        d.SetFileName(brak + "/Dunmo.pli");
        d.Execute();
      },
      [&](QFileDialog* d) {
        katalog = d->directory().absolutePath().toStdString();
        // If the field is not found, nazwa stays empty and the comparison after the dialog fails.
        if (auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nazwa = pole->text().toStdString();
      });
  EXPECT_EQ(katalog, tmp.Path().string());
  EXPECT_EQ(nazwa, "brak/folder/Dunmo.pli");
}

TEST_F(DialogsTexts, TheFolderDialogShowsItsFoldersInPolish) {
  const std::string folder = tmp.File("Archiwum");
  std::filesystem::create_directories(folder);
  PokazIZbadaj(
      {folder},
      [&] {
        // The variable goes in holding the folder to start from; the list is expected to show
        // Archiwum, which lies directly in it.
        std::string wybrany = tmp.Path().string();
        SelectDirectory("Katalog", "", wybrany);
      },
      [&](QFileDialog* d) {
        auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        QAbstractItemModel* m = lista->model();
        bool jest = false;
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r) {
          if (m->index(r, 0, lista->rootIndex()).data().toString() != QStringLiteral("Archiwum")) continue;
          jest = true;
          // A folder has no size, so its column must be empty rather than show zero bytes.
          EXPECT_EQ(m->index(r, 1, lista->rootIndex()).data().toString().toStdString(), "");
          EXPECT_EQ(m->index(r, 2, lista->rootIndex()).data().toString().toStdString(), "Folder");
        }
        // Without this check a list that lacks Archiwum would pass, as the loop would compare
        // nothing.
        EXPECT_TRUE(jest);
        d->grab().save(QString::fromStdString(WindowPngPath("dialog_folderu")));
      });
}

}  // namespace
