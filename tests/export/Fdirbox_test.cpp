/*
 * Plays a person's turns in the folder chooser and checks three things: what its fields and tree
 * show, which message boxes appear, and what is left on disk. ShowModal does not return until the
 * window closes, so the turns and the message-box answers are queued in script beforehand. Answers
 * are used up in the order they were queued, and script.boxes keeps the boxes for checking
 * afterwards. The last test reaches the chooser through the export form's folder buttons instead
 * of creating it itself.
 */
#include "export/Fdirbox.h"

#include "export/Fmain.h"
#include "tests/export/ExportTestSupport.h"

#include <QImage>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <vector>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

class FrmDirBoxTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    dane = tmp.Folder("Dane");
    // No owner is passed, so the unique_ptr alone deletes the window. One window serves the whole
    // test, and a second Pokaz shows the same object again.
    okno = std::make_unique<TFrmDirBox>(nullptr);
  }
  void TearDown() override {
    // The window goes before the base fixture is torn down. Left to the member's destructor, it
    // would outlive UiTest::TearDown.
    okno.reset();
    UiTest::TearDown();
  }
  // Shows the chooser with a preset folder; krok is the person's turn.
  TModalResult Pokaz(const std::string& katalog, std::function<void(TFrmDirBox*)> krok) {
    okno->EdtDir->SetText(katalog);
    // The cast is unchecked, so the next modal form must be the chooser. krok has to close the
    // window, or another turn must be queued to do it.
    script.OnModal([krok](TCustomForm* f) { krok(static_cast<TFrmDirBox*>(f)); });
    return okno->ShowModal();
  }
  std::string dane;
  std::unique_ptr<TFrmDirBox> okno;
};

TEST_F(FrmDirBoxTest, AnExistingFolderIsPickedWithOK) {
  EXPECT_EQ(okno->GetCaption(), "Wskaż folder źródłowy");
  EXPECT_EQ(Pokaz(dane, [](TFrmDirBox* f) { f->BtnOK->Click(); }), mrOk);
  // A caller reads the picked folder from DirListBox once OK has closed the window.
  EXPECT_EQ(okno->DirListBox->GetDirectory(), dane);
}

TEST_F(FrmDirBoxTest, SubfoldersAreListedInThePolishOrder) {
  // The names separate Polish order from byte order. By bytes, "ceny" would come after "Zakupy",
  // and the names starting with Ć, Ł and Ż would come last of all.
  for (const char* n : {"Zakupy", "Łódź", "Apteka", "Ćwiczenia", "Lato", "Żuraw", "ceny"}) fs::create_directories(dane + "/" + n);
  auto* drzewo = dynamic_cast<QTreeWidget*>(okno->DirListBox->GetHandle());
  okno->DirListBox->SetDirectory(dane);
  ASSERT_NE(drzewo, nullptr);
  // SetDirectory makes the folder itself the current item, so its children are the subfolders to
  // compare.
  QTreeWidgetItem* e = drzewo->currentItem();
  ASSERT_NE(e, nullptr);
  std::vector<std::string> nazwy;
  for (int i = 0; i < e->childCount(); ++i) nazwy.push_back(e->child(i)->text(0).toStdString());
  EXPECT_EQ(nazwy, (std::vector<std::string>{"Apteka", "ceny", "Ćwiczenia", "Lato", "Łódź", "Zakupy", "Żuraw"}));
  const QImage obraz = Grab(okno.get());
  ASSERT_FALSE(obraz.isNull());
  obraz.save(QString::fromStdString((fs::current_path() / "fdirbox.png").string()));
}

TEST_F(FrmDirBoxTest, ATypedPathIsChosenAsItsFullPath) {
  fs::create_directories(dane + "/Stare");
  // Three spellings of one folder: relative to the working directory, with a detour through Stare
  // and back, and with a trailing slash.
  const std::string przypadki[] = {
      fs::relative(dane, fs::current_path()).string(),
      dane + "/./Stare/..",
      dane + "/",
  };
  for (const std::string& wpisany : przypadki) {
    SCOPED_TRACE(wpisany);
    // The window opens on Stare, so a result of dane can only come from the typed text and not
    // from the folder the tree already had.
    EXPECT_EQ(Pokaz(dane + "/Stare",
                    [&](TFrmDirBox* f) {
                      f->EdtDir->SetText(wpisany);
                      f->BtnOK->Click();
                    }),
              mrOk);
    EXPECT_EQ(okno->DirListBox->GetDirectory(), dane);
  }
}

TEST_F(FrmDirBoxTest, AFolderThatDoesNotExistIsReplacedOnShowAndCancelKeepsIt) {
  // Gives the window a real folder to fall back on. On show, the missing "/brak" in the field is
  // replaced by this one.
  okno->DirListBox->SetDirectory(dane);
  std::string pokazany;
  EXPECT_EQ(Pokaz(dane + "/brak", [&](TFrmDirBox* f) {
              pokazany = f->EdtDir->GetText();
              f->BtnCancel->Click();
            }),
            mrCancel);
  EXPECT_EQ(pokazany, dane);
}

TEST_F(FrmDirBoxTest, OKOnANewPathAsksAndCreatesTheWholePath) {
  const std::string nowy = dane + "/a/b/c";
  // No: the window stays open.
  script.AnswerBox(IDNO);
  script.AnswerBox(IDYES);
  int tury = 0;
  // Two turns are played within a single ShowModal. The first ends with the window still open, so
  // the second runs on the same window with the typed path still in the field.
  script.OnModal([&](TCustomForm* f) {
    auto* d = static_cast<TFrmDirBox*>(f);
    d->EdtDir->SetText(nowy);
    d->BtnOK->Click();
    ++tury;
    EXPECT_EQ(d->GetModalResult(), mrNone);
    EXPECT_FALSE(fs::exists(nowy));
  });
  script.OnModal([&](TCustomForm* f) {
    // This click gets the queued IDYES. None of a, b and c exists yet, so one confirmation has to
    // create three levels.
    static_cast<TFrmDirBox*>(f)->BtnOK->Click();
    ++tury;
  });
  okno->EdtDir->SetText(dane);
  EXPECT_EQ(okno->ShowModal(), mrOk);
  EXPECT_EQ(tury, 2);
  ASSERT_EQ(script.boxes.size(), 2u);
  EXPECT_EQ(script.boxes[0].Text, "Podany katalog jeszcze nie istnieje. Czy chcesz, aby został założony ?");
  EXPECT_EQ(script.boxes[0].Caption, "Uwaga");
  EXPECT_EQ(script.boxes[0].Icon, static_cast<UINT>(MB_ICONQUESTION));
  EXPECT_TRUE(fs::is_directory(nowy));
  EXPECT_EQ(okno->DirListBox->GetDirectory(), nowy);
}

TEST_F(FrmDirBoxTest, ASubfolderIsCreatedOnceAndChosen) {
  // The preset path ends in a slash, yet the new folder must come out as dane + "/Arch".
  EXPECT_EQ(Pokaz(dane + "/", [](TFrmDirBox* f) {
              EXPECT_FALSE(f->BtnPodFolder->GetEnabled());
              f->EdPodFolder->SetText("Arch");
              EXPECT_TRUE(f->BtnPodFolder->GetEnabled());
              f->BtnPodFolder->Click();
              // A successful creation empties the name field, which disables the button again. The
              // tree has moved to the new folder, so OK picks Arch.
              EXPECT_EQ(f->EdPodFolder->GetText(), "");
              EXPECT_FALSE(f->BtnPodFolder->GetEnabled());
              f->BtnOK->Click();
            }),
            mrOk);
  EXPECT_TRUE(fs::is_directory(dane + "/Arch"));
  EXPECT_EQ(okno->DirListBox->GetDirectory(), dane + "/Arch");

  // The second attempt finds Arch already there and reports it. The size check below also shows
  // that the first, successful creation raised no box.
  script.AnswerBox(IDOK);
  Pokaz(dane, [](TFrmDirBox* f) {
    f->EdPodFolder->SetText("Arch");
    f->BtnPodFolder->Click();
    EXPECT_EQ(f->EdtDir->GetText(), f->DirListBox->GetDirectory());
    f->BtnCancel->Click();
  });
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Wskazany folder już istnieje");
  EXPECT_EQ(script.boxes[0].Caption, "Informacja");
}

TEST_F(FrmDirBoxTest, AFolderThatCannotBeCreatedIsReportedAndTheWindowStaysOpen) {
  // Under a file no folder can be made.
  const std::string plik = dane + "/plik.txt";
  WriteFile(plik, "x");
  // The order matches the turn below: the failed subfolder message, the question about creating
  // the path, then the message that it could not be created.
  script.AnswerBox(IDOK);
  script.AnswerBox(IDYES);
  script.AnswerBox(IDOK);
  Pokaz(dane, [&](TFrmDirBox* f) {
    f->EdtDir->SetText(plik);
    f->EdPodFolder->SetText("Arch");
    f->BtnPodFolder->Click();
    // After a failure both fields keep their text, so the person can correct it.
    EXPECT_EQ(f->EdtDir->GetText(), plik);
    EXPECT_EQ(f->EdPodFolder->GetText(), "Arch");
    f->EdtDir->SetText(plik + "/nowy");
    f->BtnOK->Click();
    EXPECT_EQ(f->GetModalResult(), mrNone);
    f->BtnCancel->Click();
  });
  ASSERT_EQ(script.boxes.size(), 3u);
  // The path in the message is built from the typed text in EdtDir plus the subfolder name.
  EXPECT_EQ(script.boxes[0].Text, "Błąd tworzenia folderu " + plik + "/Arch");
  EXPECT_EQ(script.boxes[0].Caption, "Informacja");
  EXPECT_EQ(script.boxes[1].Text, "Podany katalog jeszcze nie istnieje. Czy chcesz, aby został założony ?");
  EXPECT_EQ(script.boxes[2].Text, "Nie można założyć katalogu o takiej nazwie");
}

TEST_F(FrmDirBoxTest, OnlyAnEmptyFolderIsRemoved) {
  fs::create_directories(dane + "/Stare");
  fs::create_directories(dane + "/Pelne");
  WriteFile(dane + "/Pelne/plik.txt", "x");
  // One answer is enough, because removing the empty Stare shows no box. Only the refusal for
  // Pelne does.
  script.AnswerBox(IDOK);
  Pokaz(dane + "/Stare", [&](TFrmDirBox* f) {
    f->BtnUsun->Click();
    // Once the folder is gone, the tree and the path field both move up to its parent.
    EXPECT_EQ(f->DirListBox->GetDirectory(), dane);
    EXPECT_EQ(f->EdtDir->GetText(), dane);
    f->DirListBox->SetDirectory(dane + "/Pelne");
    f->BtnUsun->Click();
    EXPECT_EQ(f->DirListBox->GetDirectory(), dane + "/Pelne") << "the tree stays on it";
    f->BtnCancel->Click();
  });
  EXPECT_FALSE(fs::exists(dane + "/Stare"));
  EXPECT_TRUE(fs::exists(dane + "/Pelne/plik.txt"));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Nie można usunąć podfolderu Pelne");
}

TEST_F(FrmDirBoxTest, AtTheRootRemoveDoesNothing) {
  Pokaz("/", [](TFrmDirBox* f) {
    f->BtnUsun->Click();
    EXPECT_EQ(f->DirListBox->GetDirectory(), "/");
    f->BtnCancel->Click();
  });
  // No answer was queued, and the empty list shows that the click neither asked nor reported
  // anything.
  EXPECT_TRUE(script.boxes.empty());
}

// The export form's folder buttons use their own chooser.
class FolderButtonsTest : public BraskTest {};

TEST_F(FolderButtonsTest, TheFolderButtonsTakeTheChosenFolder) {
  const std::string dane = tmp.Folder("Dane");
  const std::string arch = tmp.Folder("Arch");
  TFrmMain* f = Otworz();
  std::string tytul;
  script.OnModal([&](TCustomForm* d) {
    auto* o = static_cast<TFrmDirBox*>(d);
    o->EdtDir->SetText(dane);
    o->BtnOK->Click();
  });
  f->SBKatalogWymiany->Click();
  EXPECT_EQ(f->EdKatalogWymiany->GetText(), dane);

  script.OnModal([&](TCustomForm* d) {
    auto* o = static_cast<TFrmDirBox*>(d);
    // The title is read during the turn, while the chooser is open. The archive button gives it a
    // title of its own in place of the default one.
    tytul = o->GetCaption();
    o->EdtDir->SetText(arch);
    o->BtnOK->Click();
  });
  f->SBKatalogArchiwum->Click();
  EXPECT_EQ(f->EdKatalogArchiwum->GetText(), arch);
  EXPECT_EQ(tytul, "Wskaż folder archiwum");

  // Cancel must leave the archive folder chosen a moment ago in the field.
  script.OnModal([&](TCustomForm* d) { static_cast<TFrmDirBox*>(d)->BtnCancel->Click(); });
  f->SBKatalogArchiwum->Click();
  EXPECT_EQ(f->EdKatalogArchiwum->GetText(), arch);
}

}  // namespace
