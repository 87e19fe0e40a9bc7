/*
 * Runs the export window through opening its files, whole export runs and its option handlers,
 * with dialogs and message boxes answered from a script. TFrmMainKroki replaces or wraps the steps
 * of a run and logs their names, so the tests can check the order of steps and where a run
 * stopped. The fixture gives a test an export folder, and Okno opens a window already pointed at
 * it. Scripted answers have to be queued before the call that shows the dialog or box. Rows of a
 * table share the same disc, so a test that opens several windows deletes one before opening the
 * next and allows for the files left behind.
 */
#include "export/Cpelt1.h"

#include "export/Fmain.h"
#include "framework/Ftrvprgr.h"
#include "qx7files/Mfile.h"
#include "tests/export/ZachowanyTestSupport.h"
#include "tests/export/ExportTestSupport.h"

#include <filesystem>
#include <stdexcept>

using namespace trvtest;
namespace fs = std::filesystem;

namespace {

// A window whose later run steps only report that they ran.
class TFrmMainKroki : public TFrmMain {
public:
  using TFrmMain::TFrmMain;
  // Names of the steps in the order they were entered. A name is added before the step does its
  // work, so a step that throws still ends the list.
  std::vector<std::string> kroki;
  // These four switches are set by a test before the run. The first two are the answers of the
  // choosing step and the amounts step; the other two make gathering or exporting throw.
  bool wybrano = true;
  bool kwoty = true;
  bool bladGromadzenia = false;
  bool bladEksportu = false;

  bool WybierzDokumenty() override {
    kroki.push_back("WybierzDokumenty");
    return wybrano;
  }
  void KatalogArchiwum(AnsiString& katalog) override {
    kroki.push_back("KatalogArchiwum");
    TFrmMain::KatalogArchiwum(katalog);
  }
  void ZbierzParametryWydruku() override {
    kroki.push_back("ZbierzParametryWydruku");
    TFrmMain::ZbierzParametryWydruku();
  }
  bool ZmienKwoty() override {
    kroki.push_back("ZmienKwoty");
    // A cancelled step returns before any amount is added to either container.
    if (!kwoty) return false;
    if (Repliki) {
      // A replica's amount sits two levels deep, under 3 and then 7, while a head-office
      // document's amount below is stored directly under 11.
      auto* wewn = new TVelPointerIndex(10);
      wewn->Add(7, new double(12345));
      KwotyReplik->Add(3, wewn);
    } else {
      KwotyDokumentow->Add(11, new double(12345));
    }
    return true;
  }
  bool OtworzPlikEksportu(const AnsiString& katalog) override {
    kroki.push_back("OtworzPlikEksportu");
    // The real opening runs here, so the save dialog, the overwrite question and the files on disc
    // take part in the run even though the steps after it are replaced.
    return TFrmMain::OtworzPlikEksportu(katalog);
  }
  void GromadzDokumenty(TFmTRVProgress*) override { Gromadz("GromadzDokumenty"); }
  void GromadzRepliki(TFmTRVProgress*) override { Gromadz("GromadzRepliki"); }
  void EksportujPojedynczo(TFmTRVProgress*) override { Eksportuj("EksportujPojedynczo"); }
  void EksportujLaczac(TFmTRVProgress*) override { Eksportuj("EksportujLaczac"); }
  void EksportujRepliki(TFmTRVProgress*) override { Eksportuj("EksportujRepliki"); }
  void EksportujReplikiLaczac(TFmTRVProgress*) override { Eksportuj("EksportujReplikiLaczac"); }

private:
  void Gromadz(const char* nazwa) {
    kroki.push_back(nazwa);
    if (bladGromadzenia) throw Exception("Przerwano zbieranie");
  }
  void Eksportuj(const char* nazwa) {
    kroki.push_back(nazwa);
    // The files are open while the export operation runs.
    if (!PlikEksportu || !PlikEksportu->GetActive()) throw Exception("Plik eksportu zamknięty");
    // One line goes to each open file, so a run that ends well leaves exactly "rekord\r\n" in the
    // export file and the same in the copy.
    PlikEksportu->WriteLine("rekord");
    // Without an archive folder there is no copy and the pointer stays null.
    if (PlikArchiwum) PlikArchiwum->WriteLine("rekord");
    // As every writer: the run hears of each transfer written.
    Przebieg.Zapisano();
    // The failure comes after a transfer has been written and reported, which is what sets this
    // case apart from a failure while gathering.
    if (bladEksportu) throw Exception("Błąd zapisu");
  }
};

// Fixture for the window tests: it keeps the export folder's path, from which the tests build the
// expected file names by appending to it.
class FCPeltBaseTest : public BraskTest {
protected:
  void SetUp() override {
    BraskTest::SetUp();
    wymiana = tmp.Folder("Wymiana");
  }
  // The window with its export folder and file name set.
  template <class T = TFrmMain>
  T* Okno(const std::string& plik = "przelewy.pli", const std::string& archiwum = "") {
    T* f = Otworz<T>();
    f->EdKatalogWymiany->SetText(wymiana);
    f->EdPlikEksportu->SetText(plik);
    // Empty by default, so a test that wants the archive folder in the field has to pass it. Tests
    // that call OtworzPlikEksportu directly give the folder as its argument as well.
    f->EdKatalogArchiwum->SetText(archiwum);
    return f;
  }
  bool Zapisano() {
    TTRVParametryKonfiguracji z = Wczytaj("BRASK");
    // One parameter stands for the whole save. It proves a save by the current run only if the
    // stored settings lacked it beforehand.
    return z.Znajdz("ParNazwaPliku") != nullptr;
  }
  std::string wymiana;
};

// ---------------------------------------------------------------- export file and archive copy

TEST_F(FCPeltBaseTest, TheArchiveCopyGoesBesideOrIntoItsFolder) {
  // Neither level exists at first, so the second row makes the window create both, and the third
  // row then finds the folder in place. The rows therefore depend on their order.
  const fs::path arch = tmp.Path() / "Archiwum" / "2024";
  struct Przypadek {
    const char* opis;
    std::string katalog;
    // In the export folder itself the copy gets the prefix Arch_; in another folder the name and
    // the time stamp are enough. With the clock at 2 May 2024, 9:30:05 the stamp is
    // 20240502_093005.
    std::string kopia;
  } const przypadki[] = {
      {"the export folder itself", wymiana, wymiana + "/Arch_przelewy_20240502_093005.pli"},
      {"a folder created with its parents", arch.string(), (arch / "przelewy_20240502_093005.pli").string()},
      {"an existing folder", arch.string(), (arch / "przelewy_20240502_093005.pli").string()},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TFrmMain* f = Okno("przelewy.pli", p.katalog);
    Zegar(2024, 5, 2, 9, 30, 5);
    script.AcceptFile(wymiana + "/przelewy.pli");
    // The overwrite question appears only when the chosen file exists, so its answer is queued
    // only then.
    if (fs::exists(wymiana + "/przelewy.pli")) script.AnswerBox(IDOK);
    ASSERT_TRUE(f->OtworzPlikEksportu(p.katalog));
    ASSERT_NE(f->PlikArchiwum, nullptr);
    EXPECT_EQ(f->PlikArchiwum->GetPath(), p.kopia);
    EXPECT_EQ(f->PlikEksportu->GetPath(), NazwaTymczasowa(wymiana + "/przelewy.pli"))
        << "a temporary name until the run ends well";
    // Checked without the naming helper: the temporary file lies in the export folder itself, not
    // in some other place for temporary files.
    EXPECT_EQ(fs::path(f->PlikEksportu->GetPath()).parent_path(), fs::path(wymiana));
    EXPECT_EQ(f->SciezkaPlikuEksportu, wymiana + "/przelewy.pli");
    EXPECT_EQ(f->SciezkaPlikuArchiwum, p.kopia);
    EXPECT_TRUE(fs::exists(p.kopia));
    ASSERT_FALSE(script.dialogs.empty());
    // The dialog must open with the folder and name taken from the window's fields, not with the
    // temporary name.
    EXPECT_EQ(script.dialogs.back().FileName, wymiana + "/przelewy.pli");
    EXPECT_EQ(script.dialogs.back().InitialDir, wymiana);
    f->ZamknijPliki();
    delete okno;
    // The fixture's pointer is cleared by hand after the delete, so that it does not go on
    // pointing at a destroyed window.
    okno = nullptr;
  }
}

TEST_F(FCPeltBaseTest, AnArchiveFolderThatCannotBeMadeFallsBackToTheExportFolder) {
  // An ordinary file stands where a parent folder would be needed, so creating the folder fails
  // whatever rights the test runs with.
  WriteFile(tmp.File("plik"), "x");
  const std::string zly = tmp.File("plik") + "/archiwum";
  TFrmMain* f = Okno("przelewy.pli", zly);
  Zegar(2024, 5, 2, 9, 30, 5);
  script.AcceptFile(wymiana + "/przelewy.pli");
  script.AnswerBox(IDOK);
  // The failed folder does not stop the opening: after the message the answer is still true and
  // only the place of the copy changes.
  ASSERT_TRUE(f->OtworzPlikEksportu(zly));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text,
            "Błąd tworzenia folderu archiwum " + zly + "\narchiwa zostaną zapisane do: " + wymiana);
  EXPECT_EQ(script.boxes[0].Caption, "Informacja");
  ASSERT_NE(f->PlikArchiwum, nullptr);
  // Falling back to the export folder also brings the Arch_ prefix, as if that folder had been
  // chosen for the archive.
  EXPECT_EQ(f->PlikArchiwum->GetPath(), wymiana + "/Arch_przelewy_20240502_093005.pli");
}

TEST_F(FCPeltBaseTest, TheChosenNameGetsTheFiltersExtensionAndKeepsTheArchiveName) {
  struct Przypadek {
    const char* wybrany;
    // A name without an extension and one ending in a bare dot both get .pli; an extension typed
    // by the user, such as .txt, stays.
    const char* plik;
  } const przypadki[] = {
      {"inny", "inny.pli"},
      {"inny.", "inny.pli"},
      {"inny.txt", "inny.txt"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wybrany);
    TFrmMain* f = Okno("przelewy.pli", wymiana);
    Zegar(2024, 5, 2, 9, 30, 5);
    // Empties the folder of what the former row left, because this test queues no answer for an
    // overwrite question.
    for (const auto& e : fs::directory_iterator(wymiana)) fs::remove(e.path());
    script.AcceptFile(wymiana + "/" + p.wybrany);
    ASSERT_TRUE(f->OtworzPlikEksportu(wymiana));
    EXPECT_EQ(f->SciezkaPlikuEksportu, wymiana + "/" + p.plik);
    EXPECT_EQ(f->EdPlikEksportu->GetText(), p.plik);
    EXPECT_EQ(f->PlikArchiwum->GetPath(), wymiana + "/Arch_przelewy_20240502_093005.pli")
        << "the copy keeps the name the field had before the dialog";
    delete okno;
    okno = nullptr;
  }
}

TEST_F(FCPeltBaseTest, AnExistingFileLeavesTheNameOnlyWhenTheUserAgrees) {
  const std::string plik = wymiana + "/przelewy.pli";
  // The old text is longer than the new record, so writing over it in place would leave a visible
  // tail.
  WriteFile(plik, "stara zawartość, dłuższa niż nowy rekord\r\n");
  TFrmMain* f = Okno();

  script.AcceptFile(plik);
  script.AnswerBox(IDCANCEL);
  EXPECT_FALSE(f->OtworzPlikEksportu(""));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Plik " + plik + " już istnieje. Czy usunąć go?");
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  EXPECT_EQ(script.boxes[0].Buttons, (std::vector<int>{IDOK, IDCANCEL}));
  // Refusing stops the step before any file is opened, and the old file keeps its content.
  EXPECT_EQ(f->PlikEksportu, nullptr);
  EXPECT_EQ(ReadFile(plik), "stara zawartość, dłuższa niż nowy rekord\r\n");

  script.AcceptFile(plik);
  script.AnswerBox(IDOK);
  // The name has to be worked out before the opening, while the old file is still there under its
  // own name, since it carries the time that file was written.
  const std::string zachowany = NazwaZachowanego(plik);
  ASSERT_TRUE(f->OtworzPlikEksportu(""));
  EXPECT_EQ(f->PlikArchiwum, nullptr) << "no archive folder, no copy";
  f->PlikEksportu->WriteLine("nowy");
  f->ZamknijPliki();
  EXPECT_FALSE(fs::exists(plik)) << "the old file left the name; the new one waits for the run's end";
  EXPECT_EQ(ReadFile(zachowany), "stara zawartość, dłuższa niż nowy rekord\r\n")
      << "kept under the time it was written";
  EXPECT_EQ(ReadFile(NazwaTymczasowa(plik)), "nowy\r\n");

  // Without an extension the question is about the file that will be written.
  WriteFile(plik, "nowy\r\n");
  script.AcceptFile(wymiana + "/przelewy");
  script.AnswerBox(IDCANCEL);
  EXPECT_FALSE(f->OtworzPlikEksportu(""));
  EXPECT_EQ(script.boxes.back().Text, "Plik " + plik + " już istnieje. Czy usunąć go?");
}

TEST_F(FCPeltBaseTest, ACancelledDialogOrAFileThatCannotBeOpenedAnswersFalse) {
  TFrmMain* f = Okno();
  script.CancelDialog();
  EXPECT_FALSE(f->OtworzPlikEksportu(wymiana));
  EXPECT_TRUE(script.boxes.empty());

  // The folder is missing, so the dialog's choice is accepted but the opening fails and a box has
  // to name both the path and that folder.
  script.AcceptFile(tmp.File("brak/folder/przelewy.pli"));
  script.AnswerBox(IDOK);
  EXPECT_FALSE(f->OtworzPlikEksportu(wymiana));
  ASSERT_EQ(script.boxes.size(), 1u);
  // The chosen path and the cause, not the default name and a guess.
  EXPECT_EQ(script.boxes[0].Text, "Błąd otwarcia pliku " + tmp.File("brak/folder/przelewy.pli") + ".\nFolder " +
                                      tmp.File("brak/folder") + " nie istnieje.");
  EXPECT_EQ(f->PlikEksportu, nullptr);
  EXPECT_EQ(f->PlikArchiwum, nullptr);

  // An archive copy that cannot be opened: the export file opened before it
  // is closed again and leaves nothing behind.
  const fs::path arch = tmp.Path() / "Archiwum";
  // A folder takes the exact name the copy will get, so the archive folder is usable but the copy
  // cannot be opened.
  fs::create_directories(arch / "przelewy_20240502_093005.pli");
  Zegar(2024, 5, 2, 9, 30, 5);
  // Drops the box of the former attempt, so the count and index below refer to this attempt alone.
  script.boxes.clear();
  script.AcceptFile(wymiana + "/przelewy.pli");
  script.AnswerBox(IDOK);
  EXPECT_FALSE(f->OtworzPlikEksportu(arch.string()));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Błąd otwarcia pliku " + (arch / "przelewy_20240502_093005.pli").string() +
                                      ".\nPod tą nazwą jest folder.");
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  EXPECT_EQ(f->PlikEksportu, nullptr);
  EXPECT_EQ(f->PlikArchiwum, nullptr);
  // An empty folder rules out both the final name and the temporary one.
  EXPECT_TRUE(fs::is_empty(wymiana)) << "no file is left in the export folder";
}

// ---------------------------------------------------------------- the run

TEST_F(FCPeltBaseTest, TheRunWalksItsStepsInOrderAndEndsWithTheMessage) {
  auto* f = Okno<TFrmMainKroki>("przelewy.pli", wymiana);
  Zegar(2024, 5, 2, 9, 30, 5);
  script.AcceptFile(wymiana + "/przelewy.pli");
  // This answers the closing message. The folder is empty, so no overwrite question comes before
  // it.
  script.AnswerBox(IDOK);
  PressKey(f, VK_F2);
  Application->ProcessMessages();
  // With the option box untouched and Repliki not set, the run combines: EksportujLaczac comes
  // last.
  EXPECT_EQ(f->kroki, (std::vector<std::string>{"WybierzDokumenty", "KatalogArchiwum", "ZbierzParametryWydruku",
                                                "ZmienKwoty", "OtworzPlikEksportu", "GromadzDokumenty",
                                                "EksportujLaczac"}));
  ASSERT_EQ(script.boxes.size(), 1u);
  EXPECT_EQ(script.boxes[0].Text, "Eksport zobowiązań zakończono");
  EXPECT_EQ(script.boxes[0].Caption, "UWAGA");
  EXPECT_EQ(f->PlikEksportu, nullptr);
  EXPECT_EQ(f->PlikArchiwum, nullptr);
  // The content is now under the chosen name, so the temporary name was given up when the run
  // ended well.
  EXPECT_EQ(ReadFile(wymiana + "/przelewy.pli"), "rekord\r\n");
  EXPECT_EQ(ReadFile(wymiana + "/Arch_przelewy_20240502_093005.pli"), "rekord\r\n");
  EXPECT_EQ(f->ParametryWydruku.size(), 10u);
  EXPECT_TRUE(Zapisano());
}

TEST_F(FCPeltBaseTest, TheOptionAndTheSourceChooseTheExportOperation) {
  struct Przypadek {
    bool laczac, repliki;
    const char* gromadzenie;
    const char* operacja;
  } const przypadki[] = {
      {true, true, "GromadzRepliki", "EksportujReplikiLaczac"},
      {true, false, "GromadzDokumenty", "EksportujLaczac"},
      {false, true, "GromadzRepliki", "EksportujRepliki"},
      {false, false, "GromadzDokumenty", "EksportujPojedynczo"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.operacja);
    auto* f = Okno<TFrmMainKroki>();
    f->CBLaczZobowDostawcy->SetChecked(p.laczac);
    f->Repliki = p.repliki;
    script.AcceptFile(wymiana + "/przelewy.pli");
    // The first row leaves przelewy.pli behind, so later rows need two answers in this order: the
    // overwrite question, then the closing message.
    if (fs::exists(wymiana + "/przelewy.pli")) script.AnswerBox(IDOK);
    script.AnswerBox(IDOK);
    f->Eksport();
    // Five steps are common to all rows; index 5 is the gathering, which depends on the source,
    // and index 6 the operation, which depends on both settings.
    ASSERT_EQ(f->kroki.size(), 7u);
    EXPECT_EQ(f->kroki[5], p.gromadzenie);
    EXPECT_EQ(f->kroki[6], p.operacja);
    delete okno;
    okno = nullptr;
  }
}

TEST_F(FCPeltBaseTest, RunsThatEndEarlySaveOnlyOnceTheFileWasAskedFor) {
  struct Przypadek {
    const char* opis;
    std::function<void(TFrmMainKroki*, UiScript&)> ustaw;
    std::vector<std::string> kroki;
    // Saved when the save dialog is cancelled or the export itself fails, but not when gathering
    // fails, although that comes after the dialog.
    bool zapisano;
    int bledy;
  } const przypadki[] = {
      {"nothing chosen", [](TFrmMainKroki* f, UiScript&) { f->wybrano = false; }, {"WybierzDokumenty"}, false, 0},
      {"amounts cancelled",
       [](TFrmMainKroki* f, UiScript&) { f->kwoty = false; },
       {"WybierzDokumenty", "KatalogArchiwum", "ZbierzParametryWydruku", "ZmienKwoty"},
       false,
       0},
      {"save dialog cancelled",
       [](TFrmMainKroki*, UiScript& s) { s.CancelDialog(); },
       {"WybierzDokumenty", "KatalogArchiwum", "ZbierzParametryWydruku", "ZmienKwoty", "OtworzPlikEksportu"},
       true,
       0},
      {"gathering failed",
       [this](TFrmMainKroki* f, UiScript& s) {
         f->bladGromadzenia = true;
         s.AcceptFile(wymiana + "/przelewy.pli");
       },
       {"WybierzDokumenty", "KatalogArchiwum", "ZbierzParametryWydruku", "ZmienKwoty", "OtworzPlikEksportu",
        "GromadzDokumenty"},
       false,
       1},
      {"export failed",
       [this](TFrmMainKroki* f, UiScript& s) {
         f->bladEksportu = true;
         s.AcceptFile(wymiana + "/przelewy.pli");
       },
       {"WybierzDokumenty", "KatalogArchiwum", "ZbierzParametryWydruku", "ZmienKwoty", "OtworzPlikEksportu",
        "GromadzDokumenty", "EksportujLaczac"},
       true,
       1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Clears the stored settings, so that what Zapisano finds was written by this row's run.
    Zapisz("BRASK", {});
    auto* f = Okno<TFrmMainKroki>();
    p.ustaw(f, script);
    f->Eksport();
    EXPECT_EQ(f->kroki, p.kroki);
    EXPECT_EQ(Zapisano(), p.zapisano);
    // An error inside a step does not escape from Eksport; it is collected, and the row tells how
    // many to expect.
    EXPECT_EQ(static_cast<int>(TakeExceptions().size()), p.bledy);
    EXPECT_EQ(f->PlikEksportu, nullptr) << "no file stays open";
    for (const TMessageBoxInfo& b : script.boxes) EXPECT_NE(b.Text, "Eksport zobowiązań zakończono");
    script.boxes.clear();
    delete okno;
    okno = nullptr;
    // A file left under the final name would bring an overwrite question that the next row does
    // not answer.
    if (fs::exists(wymiana + "/przelewy.pli")) fs::remove(wymiana + "/przelewy.pli");
  }
}

// ---------------------------------------------------------------- option handlers

// The root folder stays the root folder: its separator is not a trailing
// one, the dialog proposes the name in it and a file chosen there names it.
TEST_F(FCPeltBaseTest, TheRootFolderStaysAndTheDialogProposesTheNameInIt) {
  TFrmMain* f = Okno();
  for (const char* wpisany : {"/", "//"}) {
    SCOPED_TRACE(wpisany);
    f->EdKatalogWymiany->SetText(wpisany);
    EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/");
    f->EdPlikEksportu->SetText("przelewy.pli");
    script.dialogs.clear();
    script.CancelDialog();
    EXPECT_FALSE(f->OtworzPlikEksportu(""));
    ASSERT_EQ(script.dialogs.size(), 1u);
    // The root already ends in a separator, so joining must not add another: "/przelewy.pli", not
    // "//przelewy.pli".
    EXPECT_EQ(script.dialogs[0].FileName, "/przelewy.pli");
    EXPECT_EQ(script.dialogs[0].InitialDir, "/");
  }
  // Starts from another folder, so that the "/" expected below can only come from the chosen file.
  f->EdKatalogWymiany->SetText("/dane");
  script.AcceptFile("/wyciag.pli");
  f->SBPlikEksportu->Click();
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "wyciag.pli");
  EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/");
}

TEST_F(FCPeltBaseTest, TheOptionHandlersNormaliseTheFolderAndFollowTheBoxes) {
  TFrmMain* f = Okno();
  // Both trailing separators go, not just the last one.
  f->EdKatalogWymiany->SetText("/dane//");
  EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/dane");

  script.AcceptFile("/dane/eksport/wyciag.pli");
  f->SBPlikEksportu->Click();
  EXPECT_EQ(f->EdPlikEksportu->GetText(), "wyciag.pli");
  EXPECT_EQ(f->EdKatalogWymiany->GetText(), "/dane/eksport");
  EXPECT_FALSE(fs::exists("/dane/eksport/wyciag.pli")) << "nothing is written";

  f->CBDataZPrzelewu->SetChecked(false);
  EXPECT_TRUE(f->DateTimePicker1->GetEnabled());
  f->CBDataZPrzelewu->SetChecked(true);
  // The date field is open for input only while the box is cleared.
  EXPECT_FALSE(f->DateTimePicker1->GetEnabled());

  f->CBPolskieZnaki->SetItemIndex(3);
  // The handler is called directly after the index is set, and the target code is then the index
  // itself, here 3.
  f->CBPolskieZnakiChange(f->CBPolskieZnaki);
  EXPECT_EQ(f->KodDocelowy, 3);
}

}  // namespace
